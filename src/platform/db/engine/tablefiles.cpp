/*
 * Admits a table's files to a connection only when their stamps agree, and supplies the two checks
 * that the header's read() makes after a successful reading and after a failed one.
 */
#include "tablefiles.h"

#include "tablewriter.h"

namespace ads {

void TableFiles::add(const QString& basePath)
{
    std::optional<quint64> first;
    for (const char* ending : tableFileEndings) {
        const quint64 stamp = files_.emplace_back(basePath + '.' + ending).stamp();
        // The first file is compared with itself through value_or, each later one with the file
        // before.
        if (stamp != first.value_or(stamp)) {
            throw std::runtime_error("Os arquivos da tabela " + QFileInfo(basePath).fileName().toStdString() +
                                     " são de versões diferentes. Reinstale este software.");
        }
        first = stamp;
    }
}

void TableFiles::checkUntouched() const
{
    for (const SealedFile& file : files_)
        file.checkUntouched();
}

void TableFiles::reportDamage()
{
    // SQLite does not say which file it means.
    checkUntouched();
    for (SealedFile& file : files_)
        file.checkSeal();
    throw damagedFile(files_.front().path());
}

} // namespace ads
