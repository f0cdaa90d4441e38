/*
 * Assembles animated-cursor files in memory, from the inside out: integers become little-endian
 * bytes, chunk() puts an id and a byte count before its data, and the other builders nest such
 * chunks until file() wraps the whole. load() then passes the bytes to a TAniIconFile through a
 * stream.
 */
#include "anibuilder.h"

#include <QBuffer>
#include <QtEndian>

namespace ani {

QByteArray numbers(const QList<qint32>& values)
{
    QByteArray bytes(values.size() * 4, 0);
    qToLittleEndian<qint32>(values.constData(), values.size(), bytes.data());
    return bytes;
}

QByteArray chunk(const QByteArray& id, const QByteArray& data)
{
    return id + numbers({int(data.size())}) + data;
}

QByteArray header(int frameCount, int displayRate)
{
    return chunk("anih", numbers({36, frameCount, frameCount, 0, 0, 0, 0, displayRate, 1}));
}

QByteArray bitmap(QRgb colour, int depth, int side)
{
    // Bytes in a row, rounded up to a multiple of four: 32 pixels take 16 bytes at 4 bits and 4
    // bytes at 1 bit.
    const auto stride = [side](int bits) { return (side * bits + 31) / 32 * 4; };
    const auto rgb = qint32(colour & RGB_MASK);
    // The height is doubled because the mask's rows follow the colour rows.
    QByteArray image = numbers({40, side, 2 * side, depth << 16 | 1, 0, 0, 0, 0, 0, 0});

    // Rows run from the bottom up. A palette is black but for its last entry.
    QByteArray row(stride(depth), '\xFF');
    if (depth <= 8) {
        // At 4 bits the palette has 64 bytes, of which the last four hold the colour, so a row of
        // 0xFF selects entry 15.
        image += QByteArray((4 << depth) - 4, 0) + numbers({rgb});
    } else {
        const int packed = (qRed(colour) >> 3) << 10 | (qGreen(colour) >> 3) << 5 | qBlue(colour) >> 3;
        row = numbers({depth == 16 ? packed : rgb}).left(depth / 8).repeated(side).leftJustified(stride(depth), 0);
    }
    image += row.repeated(side - 1);
    // The top row comes last. At 4 bits its first byte becomes 0x0F, which turns only the first
    // pixel to entry 0.
    image += depth < 8 ? row.replace(0, 1, QByteArray(1, char(0xFF >> depth)))
                       : row.replace(0, depth / 8, QByteArray(depth / 8, 0));
    return image + QByteArray(stride(1) * (side - 1), 0) + QByteArray("\x80").leftJustified(stride(1), 0);
}

QByteArray frame(const QByteArray& image, int gap)
{
    // These 14 bytes and the two numbers after them make 22, hence the image's offset of 22 plus
    // the gap.
    const QByteArray directory = QByteArray::fromHex("0000 0200 0100  20 20 10 00 0000 0000");
    return chunk("icon", directory + numbers({int(image.size()), 22 + gap}) + QByteArray(gap, 0) + image);
}

QByteArray frameList(const QByteArray& frames)
{
    return chunk("LIST", "fram" + frames);
}

QByteArray frames(int count)
{
    QByteArray all;
    for (int index = 0; index < count; ++index)
        all += frame(bitmap(qRgb(255, 0, index)));
    return all;
}

QByteArray file(const QByteArray& chunks)
{
    return chunk("RIFF", "ACON" + chunks);
}

void load(TAniIconFile& graphic, QByteArray data)
{
    QBuffer stream(&data);
    stream.open(QIODevice::ReadOnly);
    stream.seek(data.size()); // A load must not depend on where the stream stands.
    graphic.LoadFromStream(&stream);
}

} // namespace ani
