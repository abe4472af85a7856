#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVector>

#include "app/textfile.h"

// A settings file (.orv2): one line of records, each the length of its command
// in four digits (UTF-16 code units), the command "at$" + key + "=" + value and
// the end mark "%%%OK^^^", then the trailer "0011at$boot_end%%%OK" and
// " | api_ver=" with the settings version. Files of older versions end without
// the version and carry the modem software in an "at$orv_soft=" record.
// The file is UTF-8. The earlier program wrote non-ASCII text in the system's
// 8-bit code page, for the Russian systems it served Windows-1251: a file that
// is no UTF-8 is read in that code page when every record, its length and its
// end mark hold in that reading.
namespace SettingsFileFormat {

// The settings version this program writes and supports.
constexpr int version = 22;
// No settings file comes near it (a full one is about 8 KiB): a larger file is
// refused before it is read.
constexpr qint64 maximumSize = 1024 * 1024;
// A command of this many code units or more cannot be a record.
constexpr int maximumCommandLength = 1000;

// "%%%OK^^^"
QString endMark();
// The record of a command text, or the stand-in "Error" (and tooLong set) for a
// command of maximumCommandLength code units or more.
QString record(const QString &command, bool *tooLong = nullptr);
// "0011at$boot_end%%%OK | api_ver=" + version.
QString trailer();

} // namespace SettingsFileFormat

// What a settings file holds, read by its structure: every record's key and
// value, and the settings version of its trailer. Nothing is taken from a file
// that is not a whole, well-formed settings file.
class SettingsFile
{
public:
    enum class Problem {
        None,
        Unreadable,      // cannot be opened or read
        NotAFile,        // a folder, pipe, device or socket: not opened at all
        Oversized,       // larger than SettingsFileFormat::maximumSize
        NotSettingsFile, // binary (a NUL byte, no UTF-8), or text that is no record
        Truncated,       // ends inside a record, or before its end record
        Malformed,       // an end mark missing, stray text between records
    };

    struct Record
    {
        QString key;
        QString value;
        bool operator==(const Record &other) const { return key == other.key && value == other.value; }
    };

    // Reads the file at path; a file larger than the limit is not read, and a
    // path that holds no regular file is not even opened.
    static SettingsFile read(const QString &path);
    // Reads the bytes of a file.
    static SettingsFile parse(const QByteArray &bytes);
    bool isValid() const { return m_problem == Problem::None; }
    Problem problem() const { return m_problem; }
    // For Unreadable: the system's reason. For Malformed: the number of the
    // record (counted from 1) where the file goes wrong.
    QString problemReason() const { return m_reason; }
    int problemRecord() const { return m_problemRecord; }
    // For NotAFile: what the path holds.
    FileKind problemFileKind() const { return m_fileKind; }

    // The file is no UTF-8 and was read as one of the earlier program
    // (Windows-1251).
    bool readAsEarlierProgram() const { return m_earlierProgram; }

    // Every record in file order ("Error" stand-ins are skipped).
    const QVector<Record> &records() const { return m_records; }
    // The value of the first record of the key; found tells whether there is one.
    QString value(const QString &key, bool *found = nullptr) const;
    bool contains(const QString &key) const { return m_firstByKey.contains(key); }

    // The file's settings version is the one this program writes: its version
    // read as a decimal number or, without one, the software of an older file's
    // orv_soft record (the digits before its first "-", dots removed).
    bool versionSupported() const;

    // The value a lookup by write command ("at$sim_main=") finds, as the value
    // lookup asks for it; the trailer's " | api_ver=" and an older file's
    // "orv_soft=" are asked for that way too.
    QString lookUp(const QString &command, bool *found = nullptr) const;

    // For tests: the program builds its files elsewhere and asks for the
    // version only through versionSupported() and lookUp().
    // The text of a file with these records and, when given, this version after
    // the end record.
    static QString compose(const QVector<Record> &records, const QString *versionText);
    // The text after " | api_ver=", when the file has one.
    bool hasVersion() const { return m_hasVersion; }
    QString versionText() const { return m_versionText; }

private:
    static SettingsFile refused(Problem problem, const QString &reason = QString());

    class Parser;
    friend class Parser;

    static SettingsFile parseAs(const QString &text, bool earlierProgram);

    Problem m_problem = Problem::None;
    FileKind m_fileKind = FileKind::Regular;
    bool m_earlierProgram = false;
    QString m_reason;
    int m_problemRecord = 0;
    QVector<Record> m_records;
    QHash<QString, int> m_firstByKey;
    bool m_hasVersion = false;
    QString m_versionText;
};
