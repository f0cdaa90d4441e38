/*
 * Checks a folder by the presence of each listed file and, for the help file alone, by its size in
 * bytes.
 */
#include "installation.h"

#include "helpfilesize.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array installationFiles{"ace32.dll", "adsloc32.dll", "adslocal.cfg", "vd.adt",    "vd.adi",
                                       "vd.adm",    "extend.chr",   "ansi.chr",     helpFileName};

/// A file's size, or -1 when it cannot be read.
qint64 TamanArq(const QString& path)
{
    QFile file(path);
    // No file has size -1, so an unreadable help file fails the comparison with the expected size.
    return file.open(QIODevice::ReadOnly) ? file.size() : -1;
}

} // namespace

bool installationIsComplete(const QDir& folder)
{
    // The size is looked at only once all the names are found.
    return std::ranges::all_of(installationFiles, [&](const char* name) { return QFileInfo(folder, name).isFile(); }) &&
           TamanArq(folder.filePath(helpFileName)) == expectedHelpFileSize;
}
