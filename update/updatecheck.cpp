#include "updatecheck.h"

#include "app/logfile.h"
#include "updatefiles.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace UpdateCheck {

using namespace UpdateFiles;

namespace {

// Numbers may be stored as integers or as version texts with their dots.
int storedNumber(const QSettings &settings, const char *key)
{
    return versionNumber(settings.value(QLatin1String(key)).toString());
}

// The number in an installed catalogue's name ("tarvelo_en_5.qm" gives 5).
int installedNumber(const QString &fileName, const QString &languageCode)
{
    return translationFileNumber(QString(fileName).remove(QStringLiteral(".qm")), languageCode);
}

} // namespace

PartNumbers installedNumbers(const InstalledTranslations &installed)
{
    const QSettings versions(configFile(versionsIni), QSettings::IniFormat);
    PartNumbers numbers;
    numbers.program = storedNumber(versions, programVersionKey);
    numbers.updater = storedNumber(versions, updaterVersionKey);
    numbers.english = versions.contains(QLatin1String(englishVersionKey))
            ? storedNumber(versions, englishVersionKey)
            : installedNumber(installed.english, QStringLiteral("en"));
    numbers.russian = versions.contains(QLatin1String(russianVersionKey))
            ? storedNumber(versions, russianVersionKey)
            : installedNumber(installed.russian, QStringLiteral("ru"));
    return numbers;
}

PartNumbers serverNumbers(const ServerVersions &versions)
{
    PartNumbers numbers;
    numbers.program = versions.number(QLatin1String(programVersionKey));
    numbers.english = versions.number(QLatin1String(englishVersionKey));
    numbers.russian = versions.number(QLatin1String(russianVersionKey));
    numbers.updater = versions.number(QLatin1String(updaterVersionKey));
    return numbers;
}

QString serverFirmwareEntry(const QString &model, const QStringList &entries)
{
    QString found;
    for (const QString &entry : entries) {
        if (entryModel(entry) != model)
            continue;
        if (!isSafeEntry(entry)) {
            qCDebug(logWarning) << "Firmware entry skipped, it is no file name:" << entry;
            continue;
        }
        found = entry;
    }
    return found;
}

bool isNewerFirmware(const QString &localEntry, const QString &serverEntry)
{
    return firmwareNumber(entryVersion(localEntry)) < firmwareNumber(entryVersion(serverEntry));
}

QString programFolderProblem(const QString &folder)
{
    QStringList problems;
    if (!QFileInfo(folder).isWritable())
        problems << QStringLiteral("the folder is not writable");
    for (const char *program : {"tarvelo", "updater"}) {
        const QFileInfo file(QDir(folder).filePath(QLatin1String(program)));
        if (file.exists() && !file.isWritable())
            problems << QStringLiteral("%1 is not writable").arg(QLatin1String(program));
    }
    return problems.join(QStringLiteral(", "));
}

SignedFor updaterRelease(bool migration)
{
    const QString name = QLatin1String(updaterDownload);
    const int installed = versionNumber(readValue(versionsIni, updaterVersionKey).toString());
    if (migration)
        return SignedFor::newerThanNumber(name, installed);
    ServerVersions listed;
    listed.load(configFile(serverVersionsIni));
    return SignedFor::exactly(name, listed.number(QLatin1String(updaterVersionKey))).above(installed);
}

} // namespace UpdateCheck
