#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

// The files through which the configuration program and the updater hand
// updates to each other, shared by both programs. Every read or write opens
// the file anew (one settings object per operation), so each program sees
// what the other wrote last; a missing file or key reads as false, 0 or empty.
namespace UpdateFiles {

// In config/.
inline const char updateIni[] = "update.ini";                 // the hand-shake flags
inline const char versionsIni[] = "versions.ini";             // what is installed
inline const char serverVersionsIni[] = "server_versions.ini"; // the server's versions.ini
inline const char versionsNewIni[] = "versions_new.ini";      // left by the earlier generation
// In temp/.
inline const char changeListJson[] = "changeList.json";
inline const char programDownload[] = "tarvelo.tmp";
inline const char updaterDownload[] = "updater.tmp";
// On the server.
inline const char serverVersionsFile[] = "versions.ini";

// Keys of update.ini.
inline const char serverUrlKey[] = "server_url";
inline const char updaterLaunchedKey[] = "updater_launched";
inline const char confirmUpdatingKey[] = "main_app_confirm_updating";
inline const char readyToUpdateKey[] = "ready_to_update";
inline const char readyToUpdateUpdaterKey[] = "ready_to_update_updater";
inline const char checkSoftwareUpdateKey[] = "check_software_update";
inline const char updateSoftwareKey[] = "update_software";
inline const char showChangeListKey[] = "show_change_list";
inline const char lastAppVersionKey[] = "last_app_version";
// Keys of versions.ini and server_versions.ini.
inline const char programVersionKey[] = "tarvelo";
inline const char englishVersionKey[] = "tarvelo_en";
inline const char russianVersionKey[] = "tarvelo_ru";
inline const char updaterVersionKey[] = "updater";
inline const char softwareVersionKey[] = "software_version";
// The section of the server's versions.ini that old readers ignore: the
// SHA-256 of a file on the server, keyed by its name there. It shows that a
// download is whole; who made a program only its signature shows.
inline const char sha256Section[] = "sha256";

// The updater's single-instance lock, which it holds while it runs.
inline const char updaterInstanceName[] = "updater";
// The configuration program's: the updater replaces its files only once it
// is free, and the restarted program could not start while it is held.
inline const char programInstanceName[] = "{F75646FC-F211-4BC6-9FFE-0AE22B1DC9FB}";

QString configFile(const char *name);   // program folder + "/config/" + name
QString tempFile(const QString &name);  // program folder + "/temp/" + name

QVariant readValue(const char *file, const char *key);
bool readFlag(const char *file, const char *key);
// Writes the keys; false (logged) when the file did not take them whole, in
// which case it holds what it held before.
bool writeValues(const char *file, const QVariantMap &values);

// A version text with its dots removed, read as a decimal number; 0 when it is
// none ("2.2.4530.0" gives 2245300).
int versionNumber(const QString &text);

// Firmware entries: model + "_" + firmware version [+ "_H" + hardware version].
QString entryModel(const QString &entry);    // before the first "_"
QString entryVersion(const QString &entry);  // the second "_" field, or empty
// Every "." or "-" between two word characters removed, the rest read as a
// decimal number; 0 when it is none ("1.3-22.15" gives 132215).
int firmwareNumber(const QString &version);
// An entry becomes a file name (entry + ".bin" in temp/): only letters,
// digits, ".", "_" and "-", and no "..".
bool isSafeEntry(const QString &entry);
// A software version text's interface number: the part before the first "-"
// with its dots removed ("2.2-0.100512" gives 22); 0 when it is no number.
int interfaceNumber(const QString &softwareVersion);
// A hardware version in tenths ("2.1" gives 21), so that versions compare
// exactly; -1 when it is no number.
int hardwareTenths(const QString &hardwareVersion);

// The SHA-256 (lower-case hex) listed in server_versions.ini for a file of
// the server, or empty when none is.
QByteArray listedSha256(const QString &serverFileName, const QString &versionsFile = QString());
QByteArray fileSha256(const QString &path);
// A file that may be used: its listed hash matches, or none is listed. With
// a listed hash it must be a regular file with this one name (a link, or
// anything else under it, is removed and does not match). Logs why it may
// not.
bool matchesListedHash(const QString &path, const QString &serverFileName);

// A line the program writes about the updater (why a new one was refused):
// logged as a warning, and written to the updater's own log (logs/logs_u/)
// too, where a look into the updates begins.
void logForTheUpdater(const QString &message);

} // namespace UpdateFiles
