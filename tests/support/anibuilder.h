#pragma once

// Builds animated-cursor files, sound and otherwise.

#include "aniiconfile.h"

#include <QList>

namespace ani {

QByteArray numbers(const QList<qint32>& values);
QByteArray chunk(const QByteArray& id, const QByteArray& data);
QByteArray header(int frameCount, int displayRate = 2);

/// A square of one colour whose top left pixel is masked out. 16 bits keep only pure colours.
QByteArray bitmap(QRgb colour, int depth = 4, int side = 32);
/// An "icon" chunk with `gap` bytes between its directory and its image.
QByteArray frame(const QByteArray& image, int gap = 0);
QByteArray frameList(const QByteArray& frames);
/// Frames whose blue rises with their index.
QByteArray frames(int count);

QByteArray file(const QByteArray& chunks);
inline QByteArray plainFile(int count, int rate = 2)
{
    return file(header(count, rate) + frameList(frames(count)));
}

void load(TAniIconFile& graphic, QByteArray data);

} // namespace ani
