#pragma once

#include <QByteArrayView>
#include <QImage>

/// Decodes one image of an icon or cursor file: a bitmap of 1 to 32 bits a pixel with its mask, or a PNG.
/// Gives a null image for anything garbled, and allocates nothing by a size above an icon's 256 by 256 pixels.
QImage decodeIconImage(QByteArrayView bytes);
