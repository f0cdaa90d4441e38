/*
 * Builds, saves and loads a table of 256 bytes in which the code is the index and the byte its
 * upper case. save seals what it wrote, and load checks that seal before it takes the bytes.
 */
#include "casetable.h"

#include "connection.h"
#include "seal.h"
#include "windows1252.h"

#include <QFile>

#include <numeric>

namespace ads {
namespace {

constexpr int codeCount = 256;

} // namespace

CaseTable::CaseTable() : codes_(codeCount, 0)
{
    std::iota(codes_.begin(), codes_.end(), 0);
}

CaseTable CaseTable::windows1252()
{
    CaseTable table;
    for (int code = 0; code < codeCount; ++code) {
        const QChar upper = windows1252::toUpper(windows1252::decode(code)).front();
        // A capital that the code page lacks leaves the code mapped to itself.
        table.setUpper(code, windows1252::encode(upper).value_or(code));
    }
    return table;
}

CaseTable CaseTable::load(const QString& path)
{
    const SealedFile verified(path);
    QFile file(path);
    CaseTable table;
    if (!file.open(QIODevice::ReadOnly) || file.read(table.codes_.data(), codeCount) != codeCount)
        throw damagedFile(path);
    return table;
}

void CaseTable::save(const QString& path) const
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(codes_) != codeCount)
        throw std::runtime_error("cannot write " + path.toStdString());
    // Closed first, because seal opens the file anew by its path and appends to it.
    file.close();
    seal(path, 0);
}

} // namespace ads
