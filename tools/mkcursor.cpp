// Draws the animated search cursor: an hourglass crossed by a bar that fills from the left, yellow turning red.

#include "tool.h"

#include <QDataStream>
#include <QSaveFile>
#include <QtEndian>

#include <array>

namespace {

constexpr int side = 32;
constexpr int frameCount = 10;
constexpr int jiffiesPerFrame = 2;

// A picture is rows of letters: a blank is transparent, any other letter one of these 16 colours.
using Picture = std::array<std::string, side>;
constexpr std::string_view letters = "#wgns0123456789-";
constexpr std::array<quint32, 16> palette{0x000000, 0xFFFFFF, 0xD9A62E, 0x1F3864, 0xE9C46A, 0xFFEB00,
                                          0xFFD500, 0xFFBE00, 0xFFA600, 0xFF8C00, 0xFA7200, 0xF45800,
                                          0xEE3E00, 0xE62200, 0xDC0000, 0xDDE6F2};

/// The upper half of the hourglass, from its left edge to its middle. The other quarters mirror it.
constexpr std::array<std::string_view, side / 2> quarter{
    "                ", "     wwwwwwwwwww", "     wnnnnnnnnnn", "     wnggggggggg",
    "     wnnnnnnnnnn", "     wwwn-------", "       wn-------", "       wn-------",
    "       wn-------", "        wn------", "        wn------", "         wn-----",
    "          wn----", "           wn---", "            wn--", "             wn-",
};

Picture drawFrame(int frame)
{
    Picture picture;
    for (int y = 0; y < side; ++y) {
        const std::string_view half = quarter[std::min(y, side - 1 - y)];
        picture[y] = std::string(half) + std::string(half.rbegin(), half.rend());
        const bool sand = y < side / 2 ? y >= 7 + frame / 2 : y >= 26 - frame / 2;
        if (sand)
            std::replace(picture[y].begin(), picture[y].end(), '-', 's');
    }

    std::string bar;
    for (int step = 0; step < frameCount; ++step)
        bar.append(3, step <= frame ? char('0' + step) : 'w');
    picture[13] = picture[18] = std::string(side, 'n');
    std::fill_n(&picture[14], 4, 'n' + bar + 'n');
    return picture;
}

template <class... Numbers>
QByteArray littleEndian(Numbers... numbers)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setByteOrder(QDataStream::LittleEndian);
    (stream << ... << numbers);
    return bytes;
}

QByteArray chunk(const char* id, const QByteArray& data)
{
    return id + littleEndian(quint32(data.size())) + data;
}

/// A cursor file of one image, with its hot spot at the top left.
QByteArray cursorFile(const Picture& picture)
{
    QByteArray colours;
    QByteArray mask;
    for (auto row = picture.rbegin(); row != picture.rend(); ++row) {
        const auto colour = [&](int x) { return row->at(x) == ' ' ? 0 : letters.find(row->at(x)); };
        quint32 transparent = 0;
        for (int x = 0; x < side; ++x)
            transparent = transparent << 1 | (row->at(x) == ' ');
        for (int x = 0; x < side; x += 2)
            colours += char(colour(x) << 4 | colour(x + 1));
        mask += littleEndian(qbswap(transparent));
    }

    QByteArray image = littleEndian(40, side, 2 * side, quint16(1), quint16(4), 0, 0, 0, 0, 0, 0);
    for (const quint32 colour : palette)
        image += littleEndian(colour);
    image += colours + mask;

    const QByteArray directory = littleEndian(quint16(0), quint16(2), quint16(1));
    const QByteArray entry =
        littleEndian(quint8(side), quint8(side), quint8(16), quint8(0), quint16(0), quint16(0), int(image.size()), 22);
    return directory + entry + image;
}

QByteArray animatedCursor()
{
    QByteArray frames = "fram";
    for (int frame = 0; frame < frameCount; ++frame)
        frames += chunk("icon", cursorFile(drawFrame(frame)));

    constexpr int framesAreIcons = 1;
    const QByteArray body =
        "ACON" + chunk("anih", littleEndian(36, frameCount, frameCount, 0, 0, 0, 0, jiffiesPerFrame, framesAreIcons)) +
        chunk("rate", littleEndian(jiffiesPerFrame).repeated(frameCount)) + chunk("LIST", frames);
    // As is common in cursor files, the RIFF size counts the whole file, its own header included.
    return "RIFF" + littleEndian(quint32(body.size() + 8)) + body;
}

} // namespace

int main(int argc, char** argv)
{
    return runTool(argc, argv, {"OUTPUT.ani"}, [](const QStringList& arguments) {
        QSaveFile file(arguments[0]);
        if (!file.open(QIODevice::WriteOnly) || file.write(animatedCursor()) < 0 || !file.commit())
            throw std::runtime_error("cannot write " + arguments[0].toStdString());
    });
}
