/*
 * Appends a stamp and then an XXH3 checksum to a file, and later tests the file against them. The
 * stamp must go first, because the checksum covers it too. SealedFile notes size and time on
 * opening and reads the whole file once; checkUntouched then merely compares the noted state with
 * the present one.
 */
#include "seal.h"

#include "connection.h"

#include <QDateTime>
#include <QtEndian>

#include <array>

#include <xxhash.h>

namespace ads {
namespace {

constexpr qint64 wordSize = sizeof(quint64);

std::optional<quint64> checksum(QFile& file, qint64 length)
{
    XXH3_state_t state;
    XXH3_64bits_reset(&state);
    const QByteArray name = QFileInfo(file).fileName().toUtf8();
    XXH3_64bits_update(&state, name.constData(), name.size());

    std::array<char, 65536> block{};
    file.seek(0);
    // The last step may take left below zero, which ends the loop: 100,000 bytes are read as
    // 65,536 and 34,464.
    for (qint64 left = length; left > 0; left -= std::ssize(block)) {
        const qint64 wanted = std::min<qint64>(left, std::ssize(block));
        if (file.read(block.data(), wanted) != wanted)
            return std::nullopt;
        XXH3_64bits_update(&state, block.data(), wanted);
    }
    return XXH3_64bits_digest(&state);
}

bool append(QFile& file, std::optional<quint64> word)
{
    // Little-endian on every machine, so the file's bytes do not depend on where it was sealed.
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

SealedFile::SealedFile(const QString& path) : file_(path)
{
    if (!file_.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw damagedFile(path);
    // Noted before the file is read, so that a change made during the check is still seen by
    // checkUntouched.
    opened_ = state();
    checkSeal();
}

void SealedFile::checkSeal()
{
    std::array<quint64_le, 2> stampAndSum{};
    const qint64 sealSize = sizeof stampAndSum;
    const qint64 size = file_.size();
    // Of a 1,016-byte file the last 16 are the seal, and the checksum covers the first 1,008,
    // stamp included. A failed read gives no checksum, which equals no number.
    const bool sound = size > sealSize && file_.seek(size - sealSize) &&
                       file_.read(reinterpret_cast<char*>(stampAndSum.data()), sealSize) == sealSize &&
                       checksum(file_, size - wordSize) == quint64(stampAndSum[1]);
    if (!sound)
        throw damagedFile(path());
    stamp_ = stampAndSum[0];
}

void SealedFile::checkUntouched() const
{
    if (state() != opened_)
        throw damagedFile(path());
}

SealedFile::State SealedFile::state() const
{
    const qint64 size = file_.size(); // First: only this makes Qt ask the system anew.
    return {size, file_.fileTime(QFile::FileModificationTime).toMSecsSinceEpoch()};
}

} // namespace ads
