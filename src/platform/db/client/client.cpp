// ace32.dll: reads the engine's settings, loads the engine and connects to it.

#include "connection.h"

#include <QSettings>

namespace {

ads::Settings readSettings(const QString& path)
{
    QSettings file(path, QSettings::IniFormat);
    file.beginGroup("SETTINGS");
    // A missing key reads as an empty list or 0, and text that is no number as 0, so the test
    // below catches these too.
    ads::Settings settings{file.value("TABLES").toStringList(), file.value("CACHE_SIZE").toInt()};
    if (settings.tables.isEmpty() || settings.cacheSizeKiB <= 0)
        throw ads::damagedFile(path);
    return settings;
}

} // namespace

// The settings are checked before the engine is loaded, so a damaged file stops the connection
// early.
extern "C" Q_DECL_EXPORT ads::Connection* connectClient(const QString& folder)
{
    const ads::Settings settings = readSettings(QDir(folder).absoluteFilePath("adslocal.cfg"));
    return ads::loadEntry<ads::EngineEntry>(folder, "adsloc32.dll", "connectEngine")(folder, settings);
}
