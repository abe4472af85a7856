/*
 * Compares what is installed with what the server offers, and picks firmware from the server's
 * list, without fetching or installing anything. The installed and the offered numbers come in the
 * same PartNumbers form, so a caller can compare them field by field. Both firmware choices take
 * their candidates from firmwareEntriesOf, but one wants the last entry of the exact model and the
 * other the first that fits the connected modem.
 */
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
    // Read as text first, so that 2245400 and "2.2.4540.0" both give 2245400.
    return versionNumber(settings.value(QLatin1String(key)).toString());
}

// The number in an installed catalogue's name ("tarvelo_en_5.qm" gives 5).
int installedNumber(const QString &fileName, const QString &languageCode)
{
    // The suffix has to go first: translationFileNumber reads up to the next "_" or the end, and
    // "5.qm" would count as no number and give 0.
    return translationFileNumber(QString(fileName).remove(QStringLiteral(".qm")), languageCode);
}

// In any letter case: equal once both are in upper case.
bool isSameModel(const QString &entryModel, const QString &model, Qt::CaseSensitivity modelCase)
{
    return modelCase == Qt::CaseSensitive ? entryModel == model : entryModel.toUpper() == model.toUpper();
}

// The entries of a model, in list order, that can become file names.
QStringList firmwareEntriesOf(const QString &model, Qt::CaseSensitivity modelCase, const QStringList &entries)
{
    QStringList ofModel;
    for (const QString &entry : entries) {
        if (!isSameModel(entryModel(entry), model, modelCase))
            continue;
        // Tested after the model, so that an unusable entry of some other model causes no warning
        // here.
        if (!isSafeEntry(entry)) {
            qCDebug(logWarning) << "Firmware entry skipped, it is no file name:" << entry;
            continue;
        }
        ofModel << entry;
    }
    return ofModel;
}

} // namespace

PartNumbers installedNumbers(const InstalledTranslations &installed)
{
    const QSettings versions(configFile(versionsIni), QSettings::IniFormat);
    PartNumbers numbers;
    numbers.program = storedNumber(versions, programVersionKey);
    numbers.updater = storedNumber(versions, updaterVersionKey);
    // The key's presence decides, not its value: a recorded 0 stays 0 and the file name is not
    // asked.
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
    const QStringList ofModel = firmwareEntriesOf(model, Qt::CaseSensitive, entries);
    // No versions are compared; the choice relies on the server listing newer entries after older
    // ones.
    return ofModel.isEmpty() ? QString() : ofModel.last();
}

QString offeredFirmwareEntry(const OfferedModem &modem, const QStringList &entries)
{
    // Kept outside the loop because an entry without "H" can inherit it. With no
    // unmarkedHardwareTenths, "M_2.2-0.1_H2.1" sets 21, and a following "M_2.2-0.2" counts as 21
    // too.
    int hardware = 0;
    for (const QString &entry : firmwareEntriesOf(modem.model, Qt::CaseInsensitive, entries)) {
        const int marker = entry.indexOf(QLatin1Char('H'));
        if (marker >= 0)
            hardware = hardwareTenths(entry.mid(marker + 1).section(QLatin1Char('H'), 0, 0));
        else if (modem.unmarkedHardwareTenths)
            hardware = *modem.unmarkedHardwareTenths;
        // The interface comes from the version field: "2.2-0.1" gives 22, whatever follows the
        // "-".
        if (hardware == modem.hardwareTenths && interfaceNumber(entryVersion(entry)) == modem.interfaceNumber)
            return entry;
    }
    return QString();
}

bool isFirmwareEntryValid(const QString &entry)
{
    return !entry.isEmpty() && entry.split(QLatin1Char('_')).size() > 1;
}

bool isNewerFirmware(const QString &installedVersion, const QString &serverEntry)
{
    // Both sides are reduced to plain numbers first: "1.3-22.15" becomes 132215 and "1.3-22.16"
    // becomes 132216, so the second is newer. Equal numbers are not.
    return firmwareNumber(installedVersion) < firmwareNumber(entryVersion(serverEntry));
}

QString programFolderProblem(const QString &folder)
{
    // Gathered instead of returned at the first one, so that a single log line names them all.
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
    // A missing key reads as 0, so without a recorded updater any version number above 0 counts as
    // newer.
    const int installed = versionNumber(readValue(versionsIni, updaterVersionKey).toString());
    if (migration)
        return SignedFor::newerThanNumber(name, installed);
    ServerVersions listed;
    listed.load(configFile(serverVersionsIni));
    return SignedFor::exactly(name, listed.number(QLatin1String(updaterVersionKey))).above(installed);
}

} // namespace UpdateCheck
