// Qt's ICO reader does not serve here: it does not decode images of 16 bits a pixel.

#include "iconimage.h"

#include <QtEndian>

#include <array>
#include <bit>
#include <optional>

namespace {

// Also keeps the sums for rows and offsets far within an int.
constexpr int largestSide = 256;

// Does not check the offset; the caller must know that the number lies within the bytes.
template <class Number>
Number numberAt(QByteArrayView bytes, qsizetype offset)
{
    return qFromLittleEndian<Number>(bytes.data() + offset);
}

/// A device-independent bitmap whose parts are known to lie within the data. Rows are stored bottom up.
struct Bitmap {
    int width = 0;
    int height = 0;
    int depth = 0;
    // Eight bits a channel, as in uncompressed images of 24 and 32 bits.
    std::array<quint32, 3> channelMasks{0xFF0000, 0x00FF00, 0x0000FF};
    QByteArrayView palette;
    QByteArrayView colours;
    QByteArrayView mask;

    // Rows are padded to whole groups of four bytes: at 1 bit, 32 pixels take 4 bytes and 33 take
    // 8.
    qsizetype stride(int bitsPerPixel) const { return (width * bitsPerPixel + 31) / 32 * 4; }

    quint32 valueAt(QByteArrayView plane, int bitsPerPixel, int x, int y) const
    {
        // Row 0 of the picture is the last one stored.
        const qsizetype offset = (height - 1 - y) * stride(bitsPerPixel) + x * bitsPerPixel / 8;
        // The leftmost pixel has the highest bits. At 4 bits, x = 1 shifts by 8 - 4 - 4 = 0 and
        // takes the low half of the byte.
        if (bitsPerPixel < 8)
            return uchar(plane[offset]) >> (8 - bitsPerPixel - x * bitsPerPixel % 8) & ((1U << bitsPerPixel) - 1);
        quint32 value = 0;
        for (int byte = 0; byte < bitsPerPixel / 8; ++byte)
            value |= quint32(uchar(plane[offset + byte])) << 8 * byte;
        return value;
    }

    /// The pixel's colour. Only at 32 bits can it have an alpha other than 0.
    QRgb colourAt(int x, int y) const
    {
        const quint32 value = valueAt(colours, depth, x, y);
        // The mask clears the entry's fourth byte, which would otherwise pass for alpha. An index
        // beyond the palette gives black.
        if (depth <= 8)
            return value * 4 < palette.size() ? numberAt<quint32>(palette, value * 4) & RGB_MASK : 0;
        // Dividing by the mask scales any channel to 0..255 wherever its bits lie. With 0x7C00,
        // the value 0x4000 is 16 of 31 and gives 131. The product needs 64 bits, and an empty mask
        // gives 0 instead of a division by zero.
        const auto channel = [value](quint32 bits) { return bits ? int(quint64(value & bits) * 255 / bits) : 0; };
        return qRgba(channel(channelMasks[0]), channel(channelMasks[1]), channel(channelMasks[2]), int(value >> 24));
    }
};

std::optional<Bitmap> readBitmap(QByteArrayView bytes)
{
    constexpr quint32 plainHeaderSize = 40;
    constexpr quint32 uncompressed = 0;
    constexpr quint32 bitFields = 3;
    // Room for the header and three masks, so the reads at fixed offsets below stay within the
    // bytes.
    if (bytes.size() < plainHeaderSize + 12)
        return std::nullopt;

    Bitmap bitmap;
    const auto headerSize = numberAt<quint32>(bytes, 0);
    bitmap.width = numberAt<qint32>(bytes, 4);
    bitmap.height = numberAt<qint32>(bytes, 8) / 2; // The stated height counts the mask as well.
    bitmap.depth = numberAt<quint16>(bytes, 14);
    const auto compression = numberAt<quint32>(bytes, 16);
    const auto coloursUsed = numberAt<quint32>(bytes, 32);

    // A single bit admits 1, 2, 4, 8, 16 and 32, and rejects 0.
    const bool knownDepth = bitmap.depth == 24 || (std::has_single_bit(uint(bitmap.depth)) && bitmap.depth <= 32);
    const bool hasMasks = compression == bitFields && (bitmap.depth == 16 || bitmap.depth == 32);
    // Must come before stride() is used. A negative height, which marks rows stored top down,
    // fails here as well.
    if (headerSize < plainHeaderSize || !knownDepth || (compression != uncompressed && !hasMasks) ||
        std::min(bitmap.width, bitmap.height) < 1 || std::max(bitmap.width, bitmap.height) > largestSide)
        return std::nullopt;

    if (hasMasks)
        bitmap.channelMasks = {numberAt<quint32>(bytes, 40), numberAt<quint32>(bytes, 44),
                               numberAt<quint32>(bytes, 48)};
    else if (bitmap.depth == 16)
        bitmap.channelMasks = {0x7C00, 0x03E0, 0x001F};

    // After a plain header the masks take bytes 40 to 51, so the palette starts at 52. A longer
    // header contains them.
    const qint64 paletteStart = std::max(headerSize, hasMasks ? plainHeaderSize + 12 : 0);
    // No stated count means a full palette: 16 entries, or 64 bytes, at 4 bits. Deeper images may
    // state one too, and it has to be skipped. The sums are in 64 bits because the count comes
    // unchecked from the data.
    const qint64 paletteSize = 4 * (coloursUsed == 0 && bitmap.depth <= 8 ? qint64(1) << bitmap.depth : coloursUsed);
    const qint64 coloursSize = bitmap.stride(bitmap.depth) * bitmap.height;
    const qint64 maskSize = bitmap.stride(1) * bitmap.height;
    // This check is what lets valueAt read without one of its own. For 32 by 32 pixels at 4 bits
    // it asks for 40 + 64 + 512 + 128 = 744 bytes.
    if (paletteStart + paletteSize + coloursSize + maskSize > bytes.size())
        return std::nullopt;
    bitmap.palette = bytes.sliced(paletteStart, paletteSize);
    bitmap.colours = bytes.sliced(paletteStart + paletteSize, coloursSize);
    bitmap.mask = bytes.sliced(paletteStart + paletteSize + coloursSize, maskSize);
    return bitmap;
}

// Whether the alpha counts is known after the last pixel, so both pictures are made in one pass. A
// single pixel with alpha selects the first, and the mask is then ignored. The second is returned
// when each alpha is 0, so there a colour of 0 means black.
QImage decodeBitmap(const Bitmap& bitmap)
{
    QImage withAlpha(bitmap.width, bitmap.height, QImage::Format_ARGB32);
    QImage masked = withAlpha.copy();
    bool usesAlpha = false;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const QRgb colour = bitmap.colourAt(x, y);
            usesAlpha = usesAlpha || qAlpha(colour) != 0;
            withAlpha.setPixel(x, y, colour);
            // A coloured pixel under the mask inverts the screen; black is the nearest that a picture has.
            const QRgb underMask = colour == 0 ? qRgba(0, 0, 0, 0) : qRgb(0, 0, 0);
            masked.setPixel(x, y, bitmap.valueAt(bitmap.mask, 1, x, y) ? underMask : colour | ~RGB_MASK);
        }
    }
    return usesAlpha ? withAlpha : masked;
}

/// Whether a PNG has an icon's size, and chunks that all lie within the data.
bool isPlausiblePng(QByteArrayView bytes)
{
    // Widened to 64 bits, so that a chunk length near 4 GiB cannot wrap the offset.
    const auto bigEndianAt = [bytes](qint64 offset) { return qint64(qFromBigEndian<quint32>(bytes.data() + offset)); };
    constexpr qint64 chunkFrame = 12;
    // The first chunk starts after 8 bytes of signature: its length at 8, its name at 12, then
    // width and height at 16 and 20.
    if (bytes.size() < 24 || !bytes.sliced(12).startsWith("IHDR") ||
        std::max(bigEndianAt(16), bigEndianAt(20)) > largestSide)
        return false;
    // Length, name and checksum take 12 bytes around the chunk's data, so a header chunk of 13
    // bytes leads from 8 to 33. Each step moves on by at least 12, so the loop ends.
    for (qint64 chunk = 8; chunk + chunkFrame <= bytes.size(); chunk += chunkFrame + bigEndianAt(chunk)) {
        if (bytes.sliced(chunk + 4).startsWith("IEND"))
            return true;
    }
    return false;
}

} // namespace

// The first bytes choose between PNG and bitmap. Data that is refused gives a null image, which
// TAniIconFile treats as an empty slot.
QImage decodeIconImage(QByteArrayView bytes)
{
    if (bytes.startsWith("\x89PNG"))
        return isPlausiblePng(bytes) ? QImage::fromData(bytes, "PNG") : QImage();
    const std::optional<Bitmap> bitmap = readBitmap(bytes);
    return bitmap ? decodeBitmap(*bitmap) : QImage();
}
