#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

class QIODevice;

// What event.json says about one event ID: its comment and the captions of
// its arguments, with the kind that decides how the argument bytes are cut.
struct EventDescription
{
    enum class Kind { None, Arg8, Arg16, Arg32, Array };

    // UTF-8, as they go into the converted text.
    QByteArray comment;
    Kind kind = Kind::None;
    QList<QByteArray> captions;
};

// The table of event.json, parsed once: "0x" + eight upper-case hexadecimal
// digits to the event's description.
class EventTable
{
public:
    static EventTable fromJson(const QJsonObject &root);
    const EventDescription *find(const QByteArray &id) const;
    int size() const { return m_entries.size(); }

private:
    QHash<QByteArray, EventDescription> m_entries;
};

// Turns the modem's stored event log, as "at$flash_read" sends it, into one
// readable line per event. Lines end with CR, LF or both. Records look like
// "YYMMDDhhmmss/IIIIIIII/hh hh ..." (time, event ID, argument bytes least
// significant first); "Block:" lines between blocks are skipped, other lines
// (the echo, empty lines, noise) are tolerated up to 24 in a row, and a line
// containing "OK" ends the log.
class EventLogConverter
{
public:
    enum class Ending { Complete, Truncated, NotTheFormat };

    explicit EventLogConverter(const EventTable &table) : m_table(table) {}

    // Reads the download from input line by line and writes the converted text
    // to output as it goes, so neither is held in memory whole.
    Ending convert(QIODevice *input, QIODevice *output);

    // One record line (without its line end) as its converted line (without
    // "\n"); IDs without a description are noted for the list at the end.
    // False when the line has fewer than three fields: it is no record.
    bool convertRecord(const QByteArray &line, QByteArray *converted);

    // Hexadecimal bytes, least significant first, as an unsigned decimal:
    // "3412" gives 4660. An empty or invalid text gives 0.
    static QByteArray decimalFromHex(const QByteArray &hexLittleEndian);
    // The pairs of the text in reverse order ("78563412" gives "12345678"),
    // each followed by the separator; a leading odd character is dropped.
    static QByteArray reverseBytes(const QByteArray &hex, const QByteArray &separator = QByteArray());

    // The longest line kept; the rest of a longer line is read and dropped.
    static constexpr int longestLine = 65536;

private:
    QByteArray argumentText(const QByteArray &id, const EventDescription &entry, const QByteArray &data) const;
    void noteUndescribed(const QByteArray &id);

    const EventTable &m_table;
    QList<QByteArray> m_undescribed;
    QSet<QByteArray> m_undescribedSet;
};

// The file of a download: the raw copy beside it keeps the download as it came
// ("name.log" gives "name.bin"), and the download is replaced by the converted
// text. Every step that fails is logged and leaves the raw download in place.
enum class EventLogResult {
    Converted,      // "[End log]"
    Truncated,      // converted up to the end of the file, which held no end
    NotTheFormat,   // too many lines that are no records
    CopyFailed,     // the raw copy could not be written
    TableFailed,    // event.json could not be restored, read or parsed
    OutputFailed,   // the converted text could not be written
};

QString rawCopyPath(const QString &downloadPath);
EventLogResult convertEventLogFile(const QString &downloadPath, const QString &tablePath,
                                   const QString &tableResourcePath);

// Follows the answer to "at$flash_read" as it arrives in pieces, without
// keeping it: after the command's echo, a line that is exactly "OK" ends it,
// one that is exactly "ERROR" or "ACCESS ERROR" ends it as refused. The
// letters inside a record or a log line end nothing.
class FlashReadWatch
{
public:
    enum class State { Pending, Ok, Refused };

    explicit FlashReadWatch(const QByteArray &command = QByteArrayLiteral("at$flash_read\r"));
    State feed(const QByteArray &bytes);
    State state() const { return m_state; }

private:
    void endLine();

    QByteArray m_command;
    QByteArray m_tail;     // before the echo: the last bytes, as long as the command
    QByteArray m_line;     // after it: the start of the current line
    bool m_echoSeen = false;
    bool m_lineTooLong = false;
    State m_state = State::Pending;
};
