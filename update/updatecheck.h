#pragma once

#include "serverversions.h"
#include "signaturefile.h"
#include "translationnames.h"

#include <QString>
#include <QStringList>

// What the updater compares, by the rules of the exchange files: the parts
// it keeps up to date against the server's versions.ini, and the modem's
// firmware against the server's list.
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

// The newest firmware of a model on the server: the last entry whose text
// before the first "_" equals the model exactly. Entries that could not be
// file names are passed over (with a warning); empty when none matches.
QString serverFirmwareEntry(const QString &model, const QStringList &entries);
// Compared by the firmware numbers of the two entries' versions.
bool isNewerFirmware(const QString &localEntry, const QString &serverEntry);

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
