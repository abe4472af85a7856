// Feeds the event-log converter arbitrary stored logs with the shipped
// event.json, and the watch of the "at$flash_read" answer the same bytes whole
// and cut into pieces. The converted text always opens with "[Start log]" and
// has exactly one closing line; the watch gives the same verdict however the
// answer is cut.
#include "link/eventlog.h"

#include <QBuffer>
#include <QFile>
#include <QJsonDocument>

#include <cstdint>
#include <cstdlib>

namespace {

EventTable loadTable()
{
    QFile file(QStringLiteral(TABLES_DIR "/event.json"));
    if (!file.open(QIODevice::ReadOnly))
        abort();
    QByteArray bytes = file.readAll();
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    const EventTable table = EventTable::fromJson(QJsonDocument::fromJson(bytes).object());
    if (table.size() != 245)
        abort();
    return table;
}

const QByteArray closings[] = {
    "\n[End log]\n", "\n[Aborted log: unexpected end of file]\n", "\n[Aborted log: the file does not match the format]\n",
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const EventTable table = loadTable();
    const QByteArray download(reinterpret_cast<const char *>(data), int(size));

    QBuffer input;
    input.setData(download);
    input.open(QIODevice::ReadOnly);
    QBuffer output;
    output.open(QIODevice::WriteOnly);
    EventLogConverter converter(table);
    const EventLogConverter::Ending ending = converter.convert(&input, &output);
    const QByteArray converted = output.data();
    if (!converted.startsWith("[Start log]\n"))
        abort();
    const QByteArray &closing = closings[int(ending)];
    const int at = converted.indexOf(closing);
    if (at < 0)
        abort();
    const QByteArray after = converted.mid(at + closing.size());
    if (!after.isEmpty() && !after.startsWith("Logs ID without description: \r\n"))
        abort();

    FlashReadWatch whole;
    whole.feed(download);
    FlashReadWatch pieces;
    const int step = size > 0 ? 1 + data[0] % 7 : 1;
    for (int offset = 0; offset < download.size(); offset += step)
        pieces.feed(download.mid(offset, step));
    if (whole.state() != pieces.state())
        abort();
    return 0;
}
