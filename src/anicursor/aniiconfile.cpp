/*
 * Holds the bytes of an animated cursor, the frames decoded from them and the playback clock.
 * Loading ends in load(), which stores the bytes and has ParseAni walk the chunks in order through
 * a Reader, while parseFrames fills the icon slots. Step advances the clock and SetFrame picks the
 * slot that Draw paints. FOnFrame is called by ReadData, and so by LoadFromFile, and by Step;
 * LoadFromStream, Assign and SetFrame leave repainting to their caller.
 */
#include "aniiconfile.h"

#include "iconimage.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QtEndian>

namespace {

// The sum is 22 bytes of directory, 40 of header, 64 of palette, 512 of colours and 128 of mask.
constexpr int smallestFrame = 766; // 32 by 32 pixels in 16 colours.
// Limits the image and the gap before it. A 32 by 32 image of 24 bits takes 40 + 3072 + 128 = 3240
// bytes and fits; one of 32 bits takes 4264 and does not.
constexpr int frameBufferSize = 4096;
constexpr int iconDirectorySize = 22; // With its first entry.

std::runtime_error fileError(const char* text, const QString& fileName)
{
    return std::runtime_error(text + QDir::toNativeSeparators(fileName).toStdString());
}

QByteArray ChunkIdToStr(QByteArrayView id)
{
    // Turns "seq " into "seq". The cast matters where char is signed: bytes from 0x80 up would be
    // negative and be dropped too.
    return id.toByteArray().removeIf([](char byte) { return uchar(byte) <= ' '; });
}

struct Chunk {
    QByteArray id;
    // Wider than the file's 32 bits, so that adding a padding byte cannot overflow. A negative
    // size stays negative, and read() refuses it.
    qint64 size;

    bool is(const char* name) const { return id.contains(name); }
};

/// Takes as many entries as fit. A last, incomplete one gets the bytes that there are.
void readEntries(QByteArrayView data, TAniIconFile::Entries& entries)
{
    // The old entries go to file order first, so that those the data does not reach survive the
    // conversion back. With 6 bytes, entry 0 is replaced, entry 1 gets two new bytes and keeps
    // two, and the rest stay as they were.
    qToLittleEndian<qint32>(entries.data(), qsizetype(entries.size()), entries.data());
    std::memcpy(entries.data(), data.data(), std::min(size_t(data.size()), sizeof entries));
    qFromLittleEndian<qint32>(entries.data(), qsizetype(entries.size()), entries.data());
}

} // namespace

/// Hands out views of the data, so no size field makes it allocate.
class TAniIconFile::Reader {
public:
    explicit Reader(QByteArrayView data) : rest_(data) {}

    QByteArrayView read(qint64 count)
    {
        if (count < 0 || count > rest_.size())
            throw std::runtime_error("Stream read error");
        // The arguments are evaluated before the exchange, so rest_ moves on while the result is
        // cut from the old view.
        return std::exchange(rest_, rest_.sliced(count)).first(count);
    }

    // Braces evaluate from left to right, which reads the id before the size. Function arguments
    // would not promise that order.
    Chunk chunk() { return {ChunkIdToStr(read(4)), qFromLittleEndian<qint32>(read(4).data())}; }

    /// Passes the information list, if there is one, and the header of the "anih" chunk.
    void skipToHeader()
    {
        read(12); // "RIFF", a size, "ACON".
        if (chunk().is("anih"))
            return;
        read(4); // "INFO".
        Chunk text = chunk();
        if (text.is("anih"))
            return;
        // Passes two texts, each with its padding: a text of 5 bytes takes 6. The chunk read after
        // the second is taken as "anih".
        for (int count = 0; count < 2; ++count) {
            read(text.size + (text.size & 1));
            text = chunk();
        }
    }

private:
    QByteArrayView rest_;
};

void TAniIconFile::ReadData(QIODevice* stream)
{
    if (!stream)
        return;
    LoadFromStream(stream);
    frameEvent();
}

void TAniIconFile::LoadFromStream(QIODevice* stream)
{
    if (!stream)
        return;
    stream->seek(0);
    load(stream->readAll());
}

void TAniIconFile::SaveToStream(QIODevice* stream) const
{
    // A short write counts as a failure.
    if (stream && stream->write(FData) != FData.size())
        throw std::runtime_error("Stream write error");
}

void TAniIconFile::LoadFromFile(const QString& fileName)
{
    if (!fileName.endsWith(".ani", Qt::CaseInsensitive) || !QFileInfo(fileName).isFile())
        return;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw fileError("Cannot open file ", fileName);
    ReadData(&file);
}

void TAniIconFile::SaveToFile(const QString& fileName) const
{
    QFile file(fileName);
    // Unbuffered, the write reaches the system at once and SaveToStream sees it fail. A buffered
    // one could fail on closing, where nobody checks.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw fileError("Cannot create file ", fileName);
    SaveToStream(&file);
}

void TAniIconFile::SaveDataToFile(const QString& fileName) const
{
    if (DataSize() > 0)
        SaveToFile(fileName);
}

void TAniIconFile::Assign(const QObject* source)
{
    if (!source) {
        // Header, rates and clock keep their values; without icons Draw has nothing to paint.
        FData.clear();
        FIcons = {};
        FLoaded = false;
    } else if (const auto* other = qobject_cast<const TAniIconFile*>(source)) {
        load(other->FData);
    } else {
        throw std::runtime_error(std::string("Cannot assign a ") + source->metaObject()->className() +
                                 " to a TAniIconFile");
    }
}

std::unique_ptr<os::Cursor> TAniIconFile::CreateCursor() const
{
    if (DataSize() == 0)
        return nullptr;
    // In a folder of its own, the file cannot overwrite someone else's "0.ani", or what a link of that name leads to.
    const QTemporaryDir folder;
    if (!folder.isValid())
        throw fileError("Cannot create file ", QDir::temp().filePath("0.ani"));
    // The folder and its file are deleted on return, so os::Cursor::load must have finished with
    // the file by then.
    const QString file = folder.filePath("0.ani");
    SaveDataToFile(file);

    // Parsed afresh: this object may still hold the frames of earlier data.
    TAniIconFile parsed;
    QList<os::Cursor::Frame> frames;
    try {
        parsed.load(FData);
    } catch (const std::runtime_error&) {
        // Data that does not parse still goes to the system, with an empty list of frames.
        return os::Cursor::load(file, frames);
    }
    for (int index = 0; index < parsed.frameCount(); ++index) {
        // A rate of 10 gives 10 * 1000 / 60 = 166 ms. Rates below 1 count as 1, and 64 bits keep
        // the product from overflowing.
        const std::chrono::milliseconds duration(std::max<qint64>(parsed.FRates[index], 1) * 1000 / 60);
        frames.append({parsed.FIcons[index].image, parsed.FIcons[index].hotSpot, duration});
    }
    return os::Cursor::load(file, frames);
}

void TAniIconFile::SetFrame(int index)
{
    // Step relies on the fall back to 0: the index after the last frame has no image, so the
    // animation starts over.
    FFrame = index >= 0 && index < maxFrames && !FIcons[index].image.isNull() ? index : 0;
    FTicks = 0;
}

void TAniIconFile::Step()
{
    // Stops counting near the largest int, so that a huge rate cannot make the sum overflow.
    if (FTicks <= std::numeric_limits<int>::max() - 2)
        FTicks += 2;
    // The frame changes once the ticks exceed its rate. At a rate of 10 the ticks 2 to 10 keep it,
    // and the sixth call, with 12, moves on.
    if (FRates[FFrame] < FTicks) {
        SetFrame(FFrame + 1);
        frameEvent();
    }
}

void TAniIconFile::Draw(QPainter& painter, QPoint topLeft) const
{
    painter.drawImage(QRect(topLeft, size), FIcons[FFrame].image);
}

int TAniIconFile::frameCount() const
{
    return int(std::ranges::find_if(FIcons, [](const Icon& icon) { return icon.image.isNull(); }) - FIcons.begin());
}

void TAniIconFile::load(const QByteArray& data)
{
    // Stored before parsing: if that throws, the new bytes are here beside whatever frames were
    // there, and FLoaded keeps its value.
    FData = data;
    ParseAni();
    FLoaded = true;
}

void TAniIconFile::ParseAni()
{
    if (FData.isEmpty())
        return;
    Reader reader(FData);
    reader.skipToHeader();
    qFromLittleEndian<qint32>(reader.read(sizeof FHeader).data(), sizeof FHeader / sizeof(qint32), &FHeader);
    // The default for each frame. A "rate" chunk then overwrites as many as it holds, and a short
    // one leaves the rest.
    std::fill_n(FRates.begin(), maxFrames, FHeader.DisplayRate);

    Chunk chunk = reader.chunk();
    if (chunk.is("rate")) {
        readEntries(reader.read(chunk.size), FRates);
        chunk = reader.chunk();
    }
    if (chunk.is("seq")) {
        readEntries(reader.read(chunk.size), FSeq);
        chunk = reader.chunk();
    }
    // Returns before the icons are cleared, so data without a frame list leaves the earlier frames
    // in place.
    if (!chunk.is("LIST"))
        return;

    reader.read(4); // "fram".
    FIcons = {};
    // Keeps parseFrames within the array. A negative count reads no frames.
    FHeader.FrameCount = std::min(FHeader.FrameCount, maxFrames);
    parseFrames(reader);
    SetFrame(0);
}

// A frame that is too small or too large ends the reading, and those before it stay. One that fits
// but cannot be decoded leaves an empty slot, where playback starts over.
void TAniIconFile::parseFrames(Reader& reader)
{
    for (int index = 0; index < FHeader.FrameCount; ++index) {
        const qint64 chunkSize = reader.chunk().size;
        if (chunkSize < smallestFrame)
            return;

        const QByteArrayView directory = reader.read(iconDirectorySize);
        const auto wordAt = [directory](int offset) { return qFromLittleEndian<quint16>(directory.data() + offset); };
        // Type 2 is a cursor, whose words at 10 and 12 are the hot spot. In an icon they mean
        // something else.
        const bool isCursor = wordAt(2) == 2;
        // The image's place as the directory states it, but not before the directory's end, so the
        // gap cannot be negative. In a chunk of 766 bytes with the image at 22, the gap is 0 and
        // the image takes 744. An offset past the chunk makes the image size negative, and read()
        // throws.
        const qint64 imageOffset = std::max(qFromLittleEndian<qint32>(directory.data() + 18), iconDirectorySize);
        const qint64 gap = imageOffset - iconDirectorySize;
        const qint64 imageSize = chunkSize - imageOffset;
        if (gap > frameBufferSize || imageSize > frameBufferSize)
            return;

        reader.read(gap);
        FIcons[index] = {decodeIconImage(reader.read(imageSize)), isCursor ? QPoint(wordAt(10), wordAt(12)) : QPoint()};
    }
}

void TAniIconFile::frameEvent() const
{
    if (FOnFrame)
        FOnFrame();
}
