#pragma once

#include <QString>
#include <QVector>

// One mobile-operator profile of opr.ini: what the modem needs to reach the
// packet network, under a name the user picks.
struct OperatorProfile
{
    QString operatorName;
    QString user;
    QString password;
    QString apn;

    bool operator==(const OperatorProfile &other) const
    {
        return operatorName == other.operatorName && user == other.user && password == other.password
                && apn == other.apn;
    }
    bool operator!=(const OperatorProfile &other) const { return !(*this == other); }
};

// opr.ini in config/: one profile a line,
//   "operator:" name ";user:" user ";password:" password ";apn:" APN ";"
// in UTF-8, each line ended by "\n" (a "\r" before it is read as part of the
// line end). It holds APN passwords, so every writer leaves it readable by its
// owner only. The editor dialog writes it, the SIM page's loader reads it; both
// go through these functions.
namespace OperatorProfiles {

QString filePath();   // config/opr.ini
// The list to load: opr.ini, or, while it cannot be read (no regular file
// there, or none could be made), the built-in list, which is used without
// writing over what is there; the log says so once.
QString listPath();

// The line of a profile, without its line end.
QString line(const OperatorProfile &profile);

// Reads one line as the loader does: the four values in this order, each from
// after the next ":" up to the next ";" (or the line's end). False when the
// line lacks one of the four keys, which ends the list.
bool parseLine(const QString &line, OperatorProfile *profile);

// A value can be stored when it holds no ";" (which would end it) and no
// control character (a line break would split the line).
bool isStorableValue(const QString &value);
bool isStorable(const OperatorProfile &profile);

// Copies the built-in list to path when no file is there; true when the file
// exists afterwards. The copy is readable by its owner only.
bool ensureFile(const QString &path);

// The number of lines of the file, empty ones included (a last line without
// a line end counts too); -1 when it cannot be read.
int countLines(const QString &path);

// The profiles of the file in order; a line that is no profile is skipped
// with a Warning (blank lines quietly). False (and no profiles) when the file
// cannot be read.
bool readProfiles(const QString &path, QVector<OperatorProfile> *profiles);

// Appends one profile line. A last line without a line end is ended first, so
// the new profile starts a line of its own. A file created here is readable by
// its owner only. On failure errorText says why.
bool appendProfile(const QString &path, const OperatorProfile &profile, QString *errorText = nullptr);

// Replaces the file with these profiles, one line each, in order. The old
// content stays whole until the new one is complete on disk.
bool rewriteProfiles(const QString &path, const QVector<OperatorProfile> &profiles, QString *errorText = nullptr);

} // namespace OperatorProfiles
