/*
 * Gives access to set_file.ini through openSetFile(), which prepares the folder and file before
 * QSettings touches them. Changes stay pending in the returned object until syncSettingsFile()
 * writes them and logs a failure.
 */
#include "setfile.h"

#include "app/configfile.h"
#include "app/logfile.h"
#include "app/programfolder.h"
#include "app/setfilekeys.h"
#include "app/textfile.h"

#include <QDir>
#include <QFile>

QString setFilePath()
{
    return configFilePath(QStringLiteral("set_file.ini"));
}

std::unique_ptr<QSettings> openSetFile()
{
    const QString path = setFilePath();
    // The folder has to exist first, or creating the file below would fail.
    QDir().mkpath(configFolder());
    // Only a file made here gets its mode set: an existing one (or a link's
    // target) keeps the mode its owner gave it.
    if (fileKind(path) == FileKind::Missing) {
        QFile file(path);
        // NewOnly fails if the file has appeared since the check, so its mode is then left alone.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            file.close();
            restrictToOwner(path);
        }
    }
    auto settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
    // The codec must be set before any value is read or written.
    settings->setIniCodec("UTF-8");
    return settings;
}

bool syncSettingsFile(QSettings &settings)
{
    if (ConfigFile::sync(settings))
        return true;
    qCDebug(logWarning) << "Settings file was not written:" << QDir::toNativeSeparators(settings.fileName());
    return false;
}

const char simPinUnchanged[] = "do_not_change_sim_pin";
const char simPinReset[] = "reset_sim_pin";

void restoreSimPinMarkers(QSettings &settings)
{
    settings.setValue(SetFileKey::numbered(SetFileKey::simPin, 1), QLatin1String(simPinUnchanged));
    settings.setValue(SetFileKey::numbered(SetFileKey::simPin, 2), QLatin1String(simPinUnchanged));
}

bool restoreSimPinMarkers()
{
    const auto settings = openSetFile();
    // This overload only changes values in memory; the sync after it puts them in the file.
    restoreSimPinMarkers(*settings);
    return syncSettingsFile(*settings);
}
