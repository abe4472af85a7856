#pragma once

#include "serverversions.h"
#include "signaturefile.h"
#include "translationnames.h"

#include <QString>
#include <QStringList>

#include <optional>

// What the two programs compare, by the rules of the exchange files: the
// parts the updater keeps up to date against the server's versions.ini, and
// the modem's firmware against the server's list.
namespace UpdateCheck {

// Version numbers of the program, its two translations and the updater.
struct PartNumbers
{
    int program = 0;
    int english = 0;
    int russian = 0;
    int updater = 0;
};

// What is installed, from versions.ini. A translation whose number was never
// recorded there counts with the number in its installed file's name, so an
// installed catalogue is not fetched again at every start.
PartNumbers installedNumbers(const InstalledTranslations &installed);
// What the server offers; all 0 when it was not fetched.
PartNumbers serverNumbers(const ServerVersions &versions);

// The firmware choice of both programs, over the entries of the server's
// software_version list (model + "_" + firmware version [+ "_H" + hardware
// version]). Entries that could not be file names are passed over (with a
// warning) by both.

// The updater's: the newest firmware of a model, the last entry whose text
// before the first "_" equals the model exactly; empty when none does.
QString serverFirmwareEntry(const QString &model, const QStringList &entries);

// The connected modem, as the program's offer matches it.
struct OfferedModem
{
    QString model;            // matched in any letter case
    int hardwareTenths = -1;  // see UpdateFiles::hardwareTenths
    int interfaceNumber = 0;  // the one this program speaks
    // The hardware an entry without "_H" stands for; none: the hardware of
    // the model's entry before it (0 before the first).
    std::optional<int> unmarkedHardwareTenths;
};
// The program's: the first entry for the modem's model and hardware whose
// version speaks its interface; empty when none does.
QString offeredFirmwareEntry(const OfferedModem &modem, const QStringList &entries);

// An entry that names a model and a version: not empty, and more than one
// "_"-field.
bool isFirmwareEntryValid(const QString &entry);
// The server's entry is newer than the installed firmware version (a
// version text, not an entry) when its firmware number is strictly greater;
// otherwise the installed one is up to date.
bool isNewerFirmware(const QString &installedVersion, const QString &serverEntry);

// What keeps the program folder from taking an update, for the log: it must
// be writable, and so must the program and the updater in it (a missing one
// can be put there). Empty when nothing does.
QString programFolderProblem(const QString &folder);

// What the new updater in temp/ must be signed for when the program swaps
// it in: the number the server's versions.ini (its copy in config/) lists,
// above the installed updater's; the migration's updater, which no
// versions.ini lists, any number above the installed one's.
SignedFor updaterRelease(bool migration);

} // namespace UpdateCheck
