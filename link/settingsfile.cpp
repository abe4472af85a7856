/*
 * Writes the records and trailer of a settings file and reads such a file back into keys and
 * values. Reading goes from read, which checks the path and size, to parse, which picks the text
 * encoding, and on to parseAs, which runs Parser over the text. Parser fills the SettingsFile it
 * was given and stops at the first fault; parseAs then empties the records, so a refused file
 * offers no values. Lookups go through m_firstByKey, which holds indexes into m_records and is
 * filled as records are appended.
 */
#include "settingsfile.h"

#include <QFile>
#include <QTextCodec>

namespace {

const QString endMarkText = QStringLiteral("%%%OK^^^");
const QString commandStart = QStringLiteral("at$");
const QString errorStandIn = QStringLiteral("Error");
// The end record, whose end mark lacks "^^^".
const QString bootEnd = QStringLiteral("0011at$boot_end%%%OK");
const QString versionMark = QStringLiteral(" | api_ver=");
const QString softwareKey = QStringLiteral("orv_soft");
constexpr int lengthDigits = 4;

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isKeyCharacter(QChar c)
{
    const ushort u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_';
}

// A value must not hold what would end or split an AT command.
bool holdsControlCharacter(const QStringRef &text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return true;
    }
    return false;
}

// White space an editor may leave at the end of a file.
bool isTrailingSpace(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

int decimalNumber(const QString &text)
{
    bool isNumber = false;
    const int number = text.trimmed().toInt(&isNumber, 10);
    return isNumber ? number : 0;
}

// Where a record's head (four digits, "at$", a key and "=") or the end record
// begins in text, from `from` on; -1 when nowhere.
int recordHeadIn(const QStringRef &text, int from = 0)
{
    // In "abc0011at$x=" the command starts at 7 and its four digits at 3, so 3 is returned. An
    // "at$" without such a head is passed over and the search goes on behind it.
    for (int at = text.indexOf(commandStart, from); at >= 0; at = text.indexOf(commandStart, at + 1)) {
        if (at < lengthDigits)
            continue;
        bool digits = true;
        for (int i = at - lengthDigits; i < at; ++i)
            digits = digits && isDigit(text.at(i));
        if (!digits)
            continue;
        int end = at + commandStart.size();
        while (end < text.size() && isKeyCharacter(text.at(end)))
            ++end;
        if (end == at + commandStart.size() || end >= text.size())
            continue;
        // The end record has "%" after its key instead of "=", so it is compared as a whole.
        if (text.at(end) == QLatin1Char('=') || text.mid(at - lengthDigits).startsWith(bootEnd))
            return at - lengthDigits;
    }
    return -1;
}

} // namespace

namespace SettingsFileFormat {

QString endMark()
{
    return endMarkText;
}

QString record(const QString &command, bool *tooLong)
{
    // The end mark is not counted: "at$x=1" has length 6 and becomes "0006at$x=1%%%OK^^^".
    const int length = command.size();
    if (tooLong)
        *tooLong = length >= maximumCommandLength;
    if (length >= maximumCommandLength)
        return errorStandIn;
    return QStringLiteral("%1").arg(length, lengthDigits, 10, QLatin1Char('0')) + command + endMarkText;
}

QString trailer()
{
    return bootEnd + versionMark + QString::number(version);
}

} // namespace SettingsFileFormat

// Reads the records one after another. Each record is taken by its structure:
// the length field is trusted when it ends on an end mark; otherwise (a value
// edited by hand) the value runs to the next end mark, unless another record
// begins before it, which means an end mark is missing.
class SettingsFile::Parser
{
public:
    // Strict: every record's length must hold, as it does in a file the program
    // wrote; a reading in another code page is trusted only then.
    Parser(const QString &text, SettingsFile &file, bool strict) : t(text), f(file), strict(strict) {}

    void run()
    {
        if (t.startsWith(QChar(0xfeff)))
            pos = 1;
        bool ended = false;
        while (!ended && !atEnd()) {
            ++recordNumber;
            // The order of these tests matters. A whole end record would also pass as the
            // beginning of itself and be taken for a cut one, and readRecord would refuse it for
            // having no "=" after its key.
            if (t.midRef(pos).startsWith(bootEnd))
                ended = readTrailer();
            else if (bootEnd.startsWith(t.midRef(pos)))
                return void(fail(Problem::Truncated));
            else if (t.midRef(pos).startsWith(errorStandIn))
                pos += errorStandIn.size();
            else if (!readRecord())
                return;
            // readTrailer reports a fault through the problem, since its false result alone would
            // let the loop go on.
            if (f.m_problem != Problem::None)
                return;
        }
        if (f.m_problem != Problem::None)
            return;
        // Without an end record the file still passes when it has an orv_soft record. Without a
        // stored record it is refused, even with a whole end record.
        if (!ended && !f.contains(softwareKey))
            fail(Problem::Truncated);
        else if (f.m_records.isEmpty())
            fail(Problem::NotSettingsFile);
    }

private:
    // The records are over once only white space remains; white space with
    // more text after it is stray text.
    bool atEnd()
    {
        int end = pos;
        while (end < t.size() && isTrailingSpace(t.at(end)))
            ++end;
        if (end == t.size())
            return true;
        // The true result stops the loop but is no success here: the problem is set, and run looks
        // at it after the loop. The stray text gets a record number of its own.
        if (end != pos) {
            ++recordNumber;
            notARecord();
        }
        return end != pos;
    }

    bool fail(Problem problem)
    {
        f.m_problem = problem;
        f.m_problemRecord = recordNumber;
        return false;
    }

    // Text where a record should begin. A file that does not even begin like a
    // settings file is not one.
    bool notARecord()
    {
        return fail(f.m_records.isEmpty() ? Problem::NotSettingsFile : Problem::Malformed);
    }

    // The head runs out with the text: the file breaks off inside the record.
    bool failAtHead(int at)
    {
        return at >= t.size() ? fail(Problem::Truncated) : notARecord();
    }

    bool readRecord()
    {
        const int start = pos;
        int at = start;
        for (; at < start + lengthDigits; ++at) {
            if (at >= t.size() || !isDigit(t.at(at)))
                return failAtHead(at);
        }
        const int length = t.midRef(start, lengthDigits).toInt();
        const int commandBegin = at;
        for (const QChar c : commandStart) {
            if (at >= t.size() || t.at(at) != c)
                return failAtHead(at);
            ++at;
        }
        const int keyBegin = at;
        while (at < t.size() && isKeyCharacter(t.at(at)))
            ++at;
        if (at >= t.size())
            return fail(Problem::Truncated);
        if (at == keyBegin || t.at(at) != QLatin1Char('='))
            return notARecord();
        const QString key = t.mid(keyBegin, at - keyBegin);
        const int valueBegin = at + 1;

        // For "0006at$x=1%%%OK^^^" the command begins at 4, so the value ends at 10, where the end
        // mark must stand. A length that ends before the value begins does not hold either.
        int valueEnd = commandBegin + length;
        const bool lengthHolds = valueEnd >= valueBegin && t.midRef(valueEnd, endMarkText.size()) == endMarkText;
        if (!lengthHolds) {
            if (strict)
                return fail(Problem::Malformed);
            // If that value was edited to 12 while 0006 stayed, position 10 holds the "2"; the
            // search from the value's start finds the mark at 11, and 12 is read.
            valueEnd = t.indexOf(endMarkText, valueBegin);
            const int stop = valueEnd < 0 ? t.size() : valueEnd;
            // A record head in this stretch means that the mark found belongs to a later record,
            // and using it would swallow that record into the value. This test comes before the
            // one for no mark at all, so a lost mark followed by more records is Malformed, not
            // Truncated.
            if (recordHeadIn(t.midRef(valueBegin, stop - valueBegin)) >= 0)
                return fail(Problem::Malformed);
            if (valueEnd < 0)
                return fail(Problem::Truncated);
        }
        const QStringRef value = t.midRef(valueBegin, valueEnd - valueBegin);
        // The measured length is tested, not the length field, which a hand edit may have left out
        // of date.
        if (valueEnd - commandBegin >= SettingsFileFormat::maximumCommandLength || holdsControlCharacter(value))
            return fail(Problem::Malformed);
        // The size before the append is the index this record will get. A key already present
        // keeps its old index, so the first of several records with one key wins in lookups, while
        // all of them stay in m_records.
        f.m_firstByKey.insert(key, f.m_firstByKey.value(key, f.m_records.size()));
        f.m_records.append({key, value.toString()});
        pos = valueEnd + endMarkText.size();
        return true;
    }

    // The end record, then the settings version and nothing but white space.
    bool readTrailer()
    {
        pos += bootEnd.size();
        if (t.midRef(pos).startsWith(QLatin1String("^^^")))
            pos += 3;
        const QStringRef rest = t.midRef(pos);
        if (rest.startsWith(versionMark)) {
            QStringRef version = rest.mid(versionMark.size());
            // The trim comes before the control character test, which would otherwise refuse a
            // version followed by a line break.
            while (!version.isEmpty() && isTrailingSpace(version.at(version.size() - 1)))
                version.chop(1);
            if (version.isEmpty())
                return fail(Problem::Truncated);
            if (holdsControlCharacter(version))
                return fail(Problem::Malformed);
            f.m_hasVersion = true;
            f.m_versionText = version.toString();
            pos = t.size();
            return true;
        }
        // A rest such as " | api" is a version mark cut short. A lone space also begins the mark
        // but counts as trailing white space, hence the trimmed test.
        if (!rest.trimmed().isEmpty() && versionMark.startsWith(rest))
            return fail(Problem::Truncated);
        for (const QChar c : rest) {
            if (!isTrailingSpace(c))
                return fail(Problem::Malformed);
        }
        pos = t.size();
        return true;
    }

    // Text and file are borrowed from parseAs, which runs the parser as a temporary, so both
    // outlive it.
    const QString &t;
    SettingsFile &f;
    const bool strict;
    int pos = 0;
    int recordNumber = 0;
};

SettingsFile SettingsFile::refused(Problem problem, const QString &reason)
{
    SettingsFile file;
    file.m_problem = problem;
    file.m_reason = reason;
    return file;
}

SettingsFile SettingsFile::read(const QString &path)
{
    const FileKind kind = fileKind(path);
    // A missing path is let through to the open, so that a failure there is reported as Unreadable
    // together with its error text.
    if (kind != FileKind::Regular && kind != FileKind::Missing) {
        SettingsFile file = refused(Problem::NotAFile);
        file.m_fileKind = kind;
        return file;
    }
    QFile device(path);
    QString error;
    if (!openRegularFile(device, &error))
        return refused(Problem::Unreadable, error);
    if (device.size() > SettingsFileFormat::maximumSize)
        return refused(Problem::Oversized);
    // Not every file knows its size beforehand (a pipe, a device).
    const QByteArray bytes = device.read(SettingsFileFormat::maximumSize + 1);
    if (device.error() != QFileDevice::NoError)
        return refused(Problem::Unreadable, device.errorString());
    // The read asked for one byte more than the limit, which is enough for parse to answer
    // Oversized when size() had told too little.
    return parse(bytes);
}

SettingsFile SettingsFile::parse(const QByteArray &bytes)
{
    if (bytes.size() > SettingsFileFormat::maximumSize)
        return refused(Problem::Oversized);
    if (bytes.isEmpty())
        return refused(Problem::Truncated);
    if (bytes.contains('\0'))
        return refused(Problem::NotSettingsFile);
    QTextCodec::ConverterState state;
    const QString text = QTextCodec::codecForMib(106)->toUnicode(bytes.constData(), bytes.size(), &state);
    // Invalid bytes and a character cut off at the end are counted apart. With neither, the UTF-8
    // reading is final, even when its records turn out wrong.
    if (state.invalidChars == 0 && state.remainingChars == 0)
        return parseAs(text, false);
    const SettingsFile earlier = parseAs(QTextCodec::codecForName("Windows-1251")->toUnicode(bytes), true);
    if (earlier.isValid())
        return earlier;
    // The second reading's own fault is dropped. Invalid bytes mean that this is no settings file;
    // a character merely cut off at the end means a truncated one.
    return refused(state.invalidChars > 0 ? Problem::NotSettingsFile : Problem::Truncated);
}

SettingsFile SettingsFile::parseAs(const QString &text, bool earlierProgram)
{
    SettingsFile file;
    file.m_earlierProgram = earlierProgram;
    Parser(text, file, earlierProgram).run();
    if (!file.isValid()) {
        file.m_records.clear();
        file.m_firstByKey.clear();
        file.m_hasVersion = false;
        file.m_versionText.clear();
    }
    return file;
}

QString SettingsFile::compose(const QVector<Record> &records, const QString *versionText)
{
    QString text;
    for (const Record &record : records)
        text += SettingsFileFormat::record(commandStart + record.key + QLatin1Char('=') + record.value);
    text += bootEnd;
    // A null pointer leaves the version mark out. An empty text still writes the mark with nothing
    // after it, which parse reads as truncated.
    if (versionText)
        text += versionMark + *versionText;
    return text;
}

QString SettingsFile::value(const QString &key, bool *found) const
{
    const auto at = m_firstByKey.constFind(key);
    if (found)
        *found = at != m_firstByKey.constEnd();
    return at == m_firstByKey.constEnd() ? QString() : m_records.at(*at).value;
}

bool SettingsFile::versionSupported() const
{
    if (m_hasVersion && decimalNumber(m_versionText) == SettingsFileFormat::version)
        return true;
    // For "2.2-001" the dots go first, giving "22-001", and the part before the dash is 22, which
    // equals the version.
    QString software = value(softwareKey);
    software.remove(QLatin1Char('.'));
    return decimalNumber(software.section(QLatin1Char('-'), 0, 0)) == SettingsFileFormat::version;
}

QString SettingsFile::lookUp(const QString &command, bool *found) const
{
    // Compared before the key handling, since the mark also ends in "=" and would be looked up as
    // a key.
    if (command == versionMark) {
        if (found)
            *found = m_hasVersion;
        return m_versionText;
    }
    QString key = command;
    // The prefix is optional, the "=" is not: "at$sim_main=" and "sim_main=" both look up
    // sim_main.
    if (key.startsWith(commandStart))
        key.remove(0, commandStart.size());
    if (!key.endsWith(QLatin1Char('='))) {
        if (found)
            *found = false;
        return QString();
    }
    key.chop(1);
    return value(key, found);
}
