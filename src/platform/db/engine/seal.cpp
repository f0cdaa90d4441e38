#include "seal.h"

#include "connection.h"

#include <QFile>
#include <QtEndian>

#include <array>
#include <bit>

namespace ads {
namespace {

constexpr qint64 wordSize = sizeof(quint64);

/// One-to-one in each argument, so a change of any single word always changes the checksum.
quint64 mix(quint64 state, quint64 word)
{
    return std::rotl((state ^ word) * 0x9E3779B97F4A7C15, 29);
}

/// Runs at every start over some megabytes, hence four independent lanes in place of a CRC.
std::optional<quint64> checksum(QFile& file, qint64 length)
{
    std::array<quint64, 4> lanes{1, 2, 3, 4};
    std::array<quint64_le, 8192> block{};
    file.seek(0);
    for (qint64 left = length; left > 0; left -= qint64(sizeof block)) {
        const qint64 wanted = std::min(left, qint64(sizeof block));
        if (file.read(reinterpret_cast<char*>(block.data()), wanted) != wanted)
            return std::nullopt;
        for (size_t word = 0; word < block.size(); word += lanes.size()) {
            lanes = {mix(lanes[0], block[word]), mix(lanes[1], block[word + 1]), mix(lanes[2], block[word + 2]),
                     mix(lanes[3], block[word + 3])};
        }
    }
    auto sum = quint64(length);
    for (const quint64 lane : lanes)
        sum = mix(sum, lane);
    return sum;
}

bool append(QFile& file, std::optional<quint64> word)
{
    const quint64_le bytes(word.value_or(0));
    return word && file.seek(file.size()) && file.write(reinterpret_cast<const char*>(&bytes), wordSize) == wordSize;
}

} // namespace

void seal(const QString& path, quint64 stamp)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered) || !append(file, stamp) ||
        !append(file, checksum(file, file.size())))
        throw std::runtime_error("cannot write " + path.toStdString());
}

quint64 verifySeal(const QString& path)
{
    QFile file(path);
    std::array<quint64_le, 2> stampAndSum{};
    const qint64 sealSize = sizeof stampAndSum;
    const bool sound = file.open(QIODevice::ReadOnly | QIODevice::Unbuffered) && file.size() > sealSize &&
                       file.seek(file.size() - sealSize) &&
                       file.read(reinterpret_cast<char*>(stampAndSum.data()), sealSize) == sealSize &&
                       checksum(file, file.size() - wordSize) == quint64(stampAndSum[1]);
    if (!sound)
        throw damagedFile(path);
    return stampAndSum[0];
}

} // namespace ads
