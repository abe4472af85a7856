/*
 * Turns a downloaded event log into readable text under the same file name, and tells from
 * arriving bytes when a download has ended. convertEventLogFile first makes the raw copy, then
 * parses the event table, then lets EventLogConverter read the copy through LineReader and write
 * to a QSaveFile that takes the download's place on commit. A record is split at its slashes,
 * looked up by ID and given its arguments as the description's kind directs. The converter keeps a
 * reference to the table, which must outlive it. FlashReadWatch works apart from this and shares
 * no state with it.
 */
#include "eventlog.h"

#include "app/configcopy.h"
#include "app/logfile.h"
#include "link/jsontable.h"

#include <QFile>
#include <QIODevice>
#include <QJsonArray>
#include <QSaveFile>

namespace {

// Counted in a row: a converted record sets the count back to 0, a "Block:" line leaves it as it
// is.
const int mostSkippedLines = 24;
const int dataDigits = 16;

const QByteArray startLine("[Start log]\n");
const QByteArray completeLine("[End log]");
const QByteArray truncatedLine("[Aborted log: unexpected end of file]");
const QByteArray notTheFormatLine("[Aborted log: the file does not match the format]");
const QByteArray undescribedHeader("Logs ID without description: \r\n");

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Lines of the download, ended by CR, LF or CR LF: the echo of the command
// ends with its CR alone, and the first record follows it at once. A line
// longer than longestLine keeps its beginning; the rest is read and dropped.
class LineReader
{
public:
    explicit LineReader(QIODevice *input) : m_input(input) {}

    // False at the end of the input.
    bool next(QByteArray *line)
    {
        line->clear();
        // The CR may have been the last byte of its block, so the LF that belongs to it is looked
        // for only now, in the next block if need be. Without this, CR LF would yield an extra
        // empty line, which convert would count as skipped.
        if (m_afterCarriageReturn) {
            m_afterCarriageReturn = false;
            if ((m_at < m_buffer.size() || refill()) && m_buffer.at(m_at) == '\n')
                ++m_at;
        }
        bool started = false;
        for (;;) {
            if (m_at >= m_buffer.size() && !refill())
                return started;
            started = true;
            const char *bytes = m_buffer.constData();
            int end = m_at;
            while (end < m_buffer.size() && bytes[end] != '\n' && bytes[end] != '\r')
                ++end;
            // A line can span several blocks. Once room is used up the loop goes on consuming
            // bytes but stores none, so memory stays bounded.
            const int room = EventLogConverter::longestLine - line->size();
            if (room > 0)
                line->append(bytes + m_at, qMin(end - m_at, room));
            m_at = end;
            if (end < m_buffer.size()) {
                m_afterCarriageReturn = bytes[end] == '\r';
                ++m_at;
                return true;
            }
        }
    }

private:
    bool refill()
    {
        // This discards the old block, so it may run only when m_at has reached the end. A failed
        // read gives an empty block too and ends the input like the end of the file.
        m_buffer = m_input->read(1 << 16);
        m_at = 0;
        return !m_buffer.isEmpty();
    }

    QIODevice *m_input;
    QByteArray m_buffer;
    int m_at = 0;
    bool m_afterCarriageReturn = false;
};

// The line as text: up to its first zero byte, and as valid UTF-8.
QByteArray cleanLine(QByteArray line)
{
    const int zero = line.indexOf('\0');
    if (zero >= 0)
        line.truncate(zero);
    // Plain ASCII goes back untouched. A byte of 0x80 or more causes the round trip through
    // QString, which puts replacement characters for invalid sequences.
    for (const char c : qAsConst(line)) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return QString::fromUtf8(line).toUtf8();
    }
    return line;
}

EventDescription::Kind kindOf(const QJsonObject &entry, QList<QByteArray> *captions)
{
    static const struct
    {
        const char *key;
        EventDescription::Kind kind;
    } kinds[] = {
        {"arg8", EventDescription::Kind::Arg8},
        {"arg16", EventDescription::Kind::Arg16},
        {"arg32", EventDescription::Kind::Arg32},
        {"array", EventDescription::Kind::Array},
    };
    // The first key in this order with a non-empty array decides the kind, and captions under the
    // others are ignored. With none, the event has no arguments to show.
    for (const auto &kind : kinds) {
        const QJsonArray array = entry.value(QLatin1String(kind.key)).toArray();
        if (array.isEmpty())
            continue;
        for (const QJsonValue &caption : array)
            captions->append(caption.toString().toUtf8());
        return kind.kind;
    }
    return EventDescription::Kind::None;
}

// The value of the hexadecimal bytes at text (least significant first) as a
// decimal; a leading odd character is dropped, and an empty, invalid or
// longer than 32-bit text gives 0.
void appendDecimal(QByteArray *out, const char *text, int length)
{
    // Nine characters pass because the odd one is dropped, leaving eight digits, which is 32 bits.
    if (length < 2 || length > 9) {
        out->append('0');
        return;
    }
    quint32 value = 0;
    // "3412" is read from its end: "12" gives 0x12, then "34" gives 0x1234, which is 4660. With an
    // odd length the last index used is 1, so character 0 is never read.
    for (int at = length - 2; at >= 0; at -= 2) {
        const int high = hexDigit(text[at]);
        const int low = hexDigit(text[at + 1]);
        if (high < 0 || low < 0) {
            out->append('0');
            return;
        }
        value = value << 8 | quint32(high << 4 | low);
    }
    out->append(QByteArray::number(value));
}

void appendSliceDecimal(QByteArray *out, const QByteArray &data, int at, int width)
{
    // Data that ends early shortens the slice: with four digits, a slice at 2 of width 4 gets two
    // digits, and one at 4 gets none and prints 0.
    const int length = qBound(0, data.size() - at, width);
    appendDecimal(out, data.constData() + qMin(at, data.size()), length);
}

// caption + ": " + value + ". " for each caption, the values cut from the data
// at the given width.
void appendSlices(QByteArray *text, const QByteArray &data, int width, const QList<QByteArray> &captions)
{
    const int values = dataDigits / width;
    for (int i = 0; i < captions.size(); ++i) {
        text->append(captions.at(i)).append(": ");
        // Width 8 yields two values, so a third caption is written with its colon but no value,
        // and any further ones are left out.
        if (i >= values)
            return;
        appendSliceDecimal(text, data, i * width, width);
        text->append(". ");
    }
}

} // namespace

EventTable EventTable::fromJson(const QJsonObject &root)
{
    EventTable table;
    for (auto it = root.constBegin(); it != root.constEnd(); ++it) {
        const QJsonObject entry = it.value().toObject();
        EventDescription description;
        description.comment = entry.value(QLatin1String("comment")).toString().toUtf8();
        description.kind = kindOf(entry, &description.captions);
        table.m_entries.insert(it.key().toUtf8(), description);
    }
    return table;
}

const EventDescription *EventTable::find(const QByteArray &id) const
{
    const auto it = m_entries.constFind(id);
    // The pointer leads into the table's own hash and holds only as long as the table lives
    // unchanged.
    return it == m_entries.constEnd() ? nullptr : &it.value();
}

QByteArray EventLogConverter::reverseBytes(const QByteArray &hex, const QByteArray &separator)
{
    QByteArray reversed;
    reversed.reserve(hex.size() + hex.size() / 2 * separator.size());
    for (int at = hex.size() - 2; at >= 0; at -= 2)
        reversed.append(hex.constData() + at, 2).append(separator);
    return reversed;
}

QByteArray EventLogConverter::decimalFromHex(const QByteArray &hexLittleEndian)
{
    QByteArray decimal;
    appendDecimal(&decimal, hexLittleEndian.constData(), hexLittleEndian.size());
    return decimal;
}

QByteArray EventLogConverter::argumentText(const QByteArray &id, const EventDescription &entry,
                                           const QByteArray &data) const
{
    QByteArray text;
    const QList<QByteArray> &captions = entry.captions;
    switch (entry.kind) {
    case EventDescription::Kind::None:
        break;
    case EventDescription::Kind::Arg8:
        // Opening and closing a connection name its address as one IP.
        if (id == "0x01260006" || id == "0x01250001") {
            for (int i = 0; i < 2 && i < captions.size(); ++i) {
                text.append(captions.at(i)).append(": ");
                appendSliceDecimal(&text, data, i * 2, 2);
                text.append(". ");
            }
            text.append("IP: ");
            // Bytes 2 to 5 are digits 4 to 11: "C0A80001" there gives "192.168.0.1.", the last dot
            // ending the sentence.
            for (int i = 2; i <= 5; ++i) {
                appendSliceDecimal(&text, data, i * 2, 2);
                text.append('.');
            }
        } else {
            appendSlices(&text, data, 2, captions);
        }
        break;
    case EventDescription::Kind::Arg16:
        appendSlices(&text, data, 4, captions);
        break;
    case EventDescription::Kind::Arg32:
        // The version event: hardware and software as the modem wrote them,
        // then the build date as a number read the right way round.
        if (id == "0x00000001") {
            // value() gives an empty caption when the table has fewer, so no bounds check is
            // needed. The second number is only turned round and stays hexadecimal.
            text.append(captions.value(0)).append(": ").append(data.mid(0, 8)).append(". ");
            text.append(captions.value(1)).append(": ").append(reverseBytes(data.mid(8, 8))).append(". ");
        } else {
            appendSlices(&text, data, 8, captions);
        }
        break;
    case EventDescription::Kind::Array:
        // Each byte is followed by a space, the last one too: "0102" gives "02 01 . ".
        text.append(captions.value(0)).append(": ").append(reverseBytes(data.mid(0, dataDigits), " ")).append(". ");
        break;
    }
    return text;
}

void EventLogConverter::noteUndescribed(const QByteArray &id)
{
    if (m_undescribedSet.contains(id))
        return;
    m_undescribedSet.insert(id);
    m_undescribed << id;
}

bool EventLogConverter::convertRecord(const QByteArray &line, QByteArray *converted)
{
    const int first = line.indexOf('/');
    const int second = first < 0 ? -1 : line.indexOf('/', first + 1);
    if (second < 0)
        return false;
    const int third = line.indexOf('/', second + 1);
    const QByteArray stamp = line.left(first);
    const QByteArray id = "0x" + line.mid(first + 1, second - first - 1);
    // A length of -1 takes the rest of the line; a third slash ends the data and what follows it
    // is ignored.
    QByteArray data = line.mid(second + 1, third < 0 ? -1 : third - second - 1);
    // The arguments are cut at fixed digit positions, so the spaces between the bytes have to go
    // first.
    data.replace(' ', QByteArray());

    QByteArray &out = *converted;
    // resize(0) keeps the capacity convert reserved, which clear() would release for each record.
    out.resize(0);
    // "240131235907" gives "[2024-01-31 23:59:07]". The digits are not checked, and a short stamp
    // leaves empty places.
    out.append("[20").append(stamp.mid(0, 2)).append('-').append(stamp.mid(2, 2)).append('-').append(stamp.mid(4, 2));
    out.append(' ').append(stamp.mid(6, 2)).append(':').append(stamp.mid(8, 2)).append(':').append(stamp.mid(10, 2));
    out.append("] (").append(id).append(") ");

    const EventDescription *entry = m_table.find(id);
    if (!entry || entry->comment.isEmpty()) {
        out.append("NULL");
        noteUndescribed(id);
        // An unknown ID still makes a valid record, so it does not count towards the skipped
        // lines.
        return true;
    }
    out.append(entry->comment);
    const QByteArray arguments = argumentText(id, *entry, data);
    if (!arguments.isEmpty())
        out.append(" | ").append(arguments);
    return true;
}

EventLogConverter::Ending EventLogConverter::convert(QIODevice *input, QIODevice *output)
{
    m_undescribed.clear();
    m_undescribedSet.clear();
    output->write(startLine);
    // Stays so when the input runs out before a line with "OK" or too many skipped lines.
    Ending ending = Ending::Truncated;
    int skipped = 0;
    QByteArray raw;
    QByteArray converted;
    converted.reserve(512);
    LineReader reader(input);
    while (reader.next(&raw)) {
        const QByteArray line = cleanLine(raw);
        if (line.contains("OK")) {
            ending = Ending::Complete;
            break;
        }
        // A line with a slash but fewer than three fields falls through and is counted as skipped.
        if (line.contains('/') && convertRecord(line, &converted)) {
            converted.append('\n');
            output->write(converted);
            skipped = 0;
            continue;
        }
        if (line.contains("Block:"))
            continue;
        if (++skipped > mostSkippedLines) {
            ending = Ending::NotTheFormat;
            break;
        }
    }
    switch (ending) {
    case Ending::Complete: output->write(completeLine); break;
    case Ending::Truncated: output->write(truncatedLine); break;
    case Ending::NotTheFormat: output->write(notTheFormatLine); break;
    }
    output->write("\n");
    if (!m_undescribed.isEmpty()) {
        output->write(undescribedHeader);
        for (const QByteArray &id : qAsConst(m_undescribed))
            output->write(id + "\r\n");
    }
    return ending;
}

QString rawCopyPath(const QString &downloadPath)
{
    const QString replaced = downloadPath.left(downloadPath.size() - 3) + QStringLiteral("bin");
    // A download chosen as "name.bin" must not become its own copy.
    return replaced == downloadPath ? downloadPath + QStringLiteral(".bin") : replaced;
}

namespace {

// The raw copy replaces an older one of the same name only once it is whole.
bool copyWhole(const QString &from, const QString &to)
{
    QFile source(from);
    QSaveFile copy(to);
    if (!source.open(QIODevice::ReadOnly)) {
        qCDebug(logWarning) << "Error copying file:" << source.errorString();
        return false;
    }
    if (!copy.open(QIODevice::WriteOnly)) {
        qCDebug(logWarning) << "Error copying file:" << copy.errorString();
        return false;
    }
    while (!source.atEnd()) {
        const QByteArray block = source.read(1 << 16);
        // Before the end of the file an empty block means a failed read, so the message comes from
        // the source then and from the copy otherwise.
        if (block.isEmpty() || copy.write(block) != block.size()) {
            qCDebug(logWarning) << "Error copying file:"
                                << (block.isEmpty() ? source.errorString() : copy.errorString());
            copy.cancelWriting();
            return false;
        }
    }
    if (!copy.commit()) {
        qCDebug(logWarning) << "Error copying file:" << copy.errorString();
        return false;
    }
    return true;
}

} // namespace

EventLogResult convertEventLogFile(const QString &downloadPath, const QString &tablePath,
                                   const QString &tableResourcePath)
{
    const QString copyPath = rawCopyPath(downloadPath);
    if (!copyWhole(downloadPath, copyPath))
        return EventLogResult::CopyFailed;

    // The table before anything is rewritten: without it the download stays.
    restoreFromResource(tablePath, tableResourcePath);
    QJsonObject root;
    if (!readJsonObject(tablePath, &root))
        return EventLogResult::TableFailed;
    const EventTable table = EventTable::fromJson(root);

    QFile raw(copyPath);
    if (!raw.open(QIODevice::ReadOnly)) {
        logFileOpenError(raw);
        return EventLogResult::OutputFailed;
    }
    // The converted text replaces the download only once it is whole.
    QSaveFile output(downloadPath);
    if (!output.open(QIODevice::WriteOnly)) {
        qCDebug(logWarning) << "TVL: Can't open file(" << downloadPath << "):" << output.errorString();
        return EventLogResult::OutputFailed;
    }
    EventLogConverter converter(table);
    const EventLogConverter::Ending ending = converter.convert(&raw, &output);
    // QSaveFile remembers a failed write and refuses the commit, so the unchecked writes of
    // convert are caught here. A truncated or mismatched log is committed too, with its closing
    // line telling which.
    if (!output.commit()) {
        qCDebug(logWarning) << "TVL: Can't write file(" << downloadPath << "):" << output.errorString();
        return EventLogResult::OutputFailed;
    }
    switch (ending) {
    case EventLogConverter::Ending::Complete: return EventLogResult::Converted;
    case EventLogConverter::Ending::Truncated: return EventLogResult::Truncated;
    case EventLogConverter::Ending::NotTheFormat: return EventLogResult::NotTheFormat;
    }
    return EventLogResult::Converted;
}

FlashReadWatch::FlashReadWatch(const QByteArray &command) : m_command(command)
{
}

FlashReadWatch::State FlashReadWatch::feed(const QByteArray &bytes)
{
    // "ACCESS ERROR" is the longest line that can end the answer.
    static const int longestFinalLine = 12;
    for (const char byte : bytes) {
        // The first final line settles the state for good; later bytes change nothing.
        if (m_state != State::Pending)
            break;
        if (!m_echoSeen) {
            // A sliding window as long as the command, so the echo is found even when it is split
            // between pieces or follows other bytes.
            m_tail.append(byte);
            if (m_tail.size() > m_command.size())
                m_tail.remove(0, 1);
            m_echoSeen = m_tail == m_command;
            continue;
        }
        if (byte == '\r' || byte == '\n') {
            endLine();
        } else if (m_line.size() < longestFinalLine) {
            m_line.append(byte);
        } else {
            // The flag keeps "ACCESS ERRORS" from matching by the twelve characters that were
            // kept.
            m_lineTooLong = true;
        }
    }
    return m_state;
}

void FlashReadWatch::endLine()
{
    if (!m_lineTooLong) {
        if (m_line == "OK")
            m_state = State::Ok;
        else if (m_line == "ERROR" || m_line == "ACCESS ERROR")
            m_state = State::Refused;
    }
    // Both are reset together, or a long line would spoil the one after it.
    m_line.clear();
    m_lineTooLong = false;
}
