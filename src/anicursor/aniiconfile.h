#pragma once

#include "os.h"

#include <QIODevice>
#include <QObject>

#include <array>

class QPainter;

/// An animated-cursor file (RIFF "ACON"), kept byte for byte, with its frames and a clock that steps through them.
///
/// It reads the layout that ordinary cursors have and is no general RIFF parser: the chunks must come in their
/// usual order. A load throws "Stream read error" when the data ends too soon; what was read until then stays.
class TAniIconFile : public QObject {
    Q_OBJECT

public:
    static constexpr int maxFrames = 64;
    static constexpr int maxEntries = 128;
    /// Frames are drawn at this size, whatever their own.
    static constexpr QSize size{32, 32};

    /// The "anih" record.
    struct Header {
        qint32 HeaderSize, FrameCount, StepCount, ImageWidth, ImageHeight, BitCount, Planes, DisplayRate, Flags;
    };
    using Entries = std::array<qint32, maxEntries>;

    /// Runs after ReadData and LoadFromFile, and whenever Step advances.
    std::function<void()> FOnFrame;

    /// Loads the data that a form carries.
    void ReadData(QIODevice* stream);
    void WriteData(QIODevice* stream) const { SaveToStream(stream); }
    /// Loads the whole stream, wherever it stands. A null stream is ignored, here as everywhere.
    void LoadFromStream(QIODevice* stream);
    void SaveToStream(QIODevice* stream) const;
    /// Ignores a file that is missing or not named "*.ani".
    void LoadFromFile(const QString& fileName);
    void SaveToFile(const QString& fileName) const;
    /// Like SaveToFile, but makes no file when there is no data.
    void SaveDataToFile(const QString& fileName) const;
    /// Copies another TAniIconFile; null empties this one; any other object is refused.
    void Assign(const QObject* source);

    /// Null when there is no data, or the system refuses it.
    std::unique_ptr<os::Cursor> CreateCursor() const;

    /// An index without a frame gives frame 0.
    void SetFrame(int index);
    /// One tick of the clock, worth two units of a frame's rate.
    void Step();
    void Draw(QPainter& painter, QPoint topLeft) const;

    int DataSize() const { return int(FData.size()); }
    bool loaded() const { return FLoaded; }
    int frame() const { return FFrame; }
    int ticks() const { return FTicks; }
    /// The frames before the first empty slot, at which the animation starts over.
    int frameCount() const;
    const Header& header() const { return FHeader; }
    /// Each frame's display time in jiffies (1/60 s).
    const Entries& rates() const { return FRates; }
    /// The "seq " chunk. Playback does not follow it.
    const Entries& sequence() const { return FSeq; }

private:
    class Reader;

    struct Icon {
        QImage image;
        QPoint hotSpot;
    };

    void load(const QByteArray& data);
    void ParseAni();
    void parseFrames(Reader& reader);
    void frameEvent() const;

    std::array<Icon, maxFrames> FIcons;
    Entries FRates{};
    Entries FSeq{};
    Header FHeader{};
    QByteArray FData;
    bool FLoaded = false;
    int FFrame = 0;
    int FTicks = 0;
};
