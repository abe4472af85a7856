// The stored event log: record conversion with the shipped event.json, the
// line kinds of a download, the files of one conversion, and the end of the
// "at$flash_read" answer.
#include "link/eventlog.h"
#include "link/jsontable.h"
#include "resources/initresources.h"

#include <QBuffer>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Can be opened once initTestCase() has called initTarveloResources().
const QString tableResource = QStringLiteral(":/resources/config/event.json");

// Runs one conversion entirely in memory and returns what was written. The ending is stored only
// if the caller passes a pointer for it.
QByteArray convertText(const EventTable &table, const QByteArray &download, EventLogConverter::Ending *ending = nullptr)
{
    QBuffer input;
    input.setData(download);
    input.open(QIODevice::ReadOnly);
    QBuffer output;
    output.open(QIODevice::WriteOnly);
    // A new converter for each call, so the count of unrecognised lines and the list of unknown
    // IDs start empty.
    EventLogConverter converter(table);
    const EventLogConverter::Ending end = converter.convert(&input, &output);
    if (ending)
        *ending = end;
    return output.data();
}

// Builds repeated CRLF lines to reach the limit on unrecognised ones: lines(2, "a") gives
// "a\r\na\r\n".
QByteArray lines(int count, const QByteArray &line)
{
    QByteArray text;
    for (int i = 0; i < count; ++i)
        text += line + "\r\n";
    return text;
}

} // namespace

class EventLogTest : public QObject
{
    Q_OBJECT

private:
    // Filled once in initTestCase() and only read afterwards. If that function fails, Qt Test does
    // not run the tests that rely on it.
    EventTable table;

private slots:
    void initTestCase()
    {
        initTarveloResources();
        // The resource is copied to disk and read from there by path. The folder is deleted when
        // this function ends; by then the table has been built and no longer needs the file.
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("event.json"));
        QVERIFY(QFile::copy(tableResource, path));
        QJsonObject root;
        QVERIFY(readJsonObject(path, &root));
        table = EventTable::fromJson(root);
    }

    // The shipped table: its keys in order, the kinds of the telling IDs.
    void shippedTable()
    {
        QFile file(tableResource);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The shipped file begins with the UTF-8 byte order mark. initTestCase() has read a copy
        // of this same file, so readJsonObject() must cope with the mark.
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        QCOMPARE(table.size(), 245);
        // Three bytes belong to the mark; the other six are the opening brace and the layout
        // before the first key.
        QCOMPARE(bytes.indexOf("\"0x00000001\""), 9);
        QVERIFY(bytes.indexOf("\"0x01C5E009\"") > bytes.indexOf("\"0x01C1E00A\""));
        // find() gives a null pointer for an unknown ID and this helper does not check for it, so
        // use it only with IDs the table holds.
        const auto kindOf = [this](const char *id) { return table.find(QByteArray(id))->kind; };
        using Kind = EventDescription::Kind;
        for (const char *id : {"0x09000003", "0x01C1E023"})
            QCOMPARE(kindOf(id), Kind::Arg16);
        for (const char *id : {"0x01260002", "0x01C50002"})
            QCOMPARE(kindOf(id), Kind::Array);
        for (const char *id : {"0x00000001", "0x00000004", "0x01130001", "0x01320005", "0x0132E005", "0x0136B003",
                               "0x01360003", "0x01470005", "0x0147E005", "0x01470007", "0x01660003", "0x01570003"})
            QCOMPARE(kindOf(id), Kind::Arg32);
        // Four neighbouring IDs have to carry the same captions, each compared with the first of
        // them.
        for (const char *id : {"0x01C00007", "0x01C00008", "0x01C00009", "0x01C0000A"})
            QCOMPARE(table.find(QByteArray(id))->captions, table.find("0x01C00007")->captions);
        // The tests below use this ID as their unknown one, so it must stay out of the table.
        QCOMPARE(table.find("0x0200000F"), nullptr);
        // Comments are held as UTF-8 bytes, hence the conversion of the expected text.
        QCOMPARE(table.find("0x02000004")->comment, QStringLiteral("Ждущий режим: событие").toUtf8());
        // An entry without arguments is still an entry: its kind is None, whereas an unknown ID
        // has no entry at all.
        QCOMPARE(table.find("0x01C00002")->kind, Kind::None);
    }

    // A record has three fields parted by slashes: time, ID and hex data. The time 161020123045
    // reads as 2016-10-20 12:30:45, and the ID is printed with 0x in front. Blanks between the
    // data bytes are optional, as the rows show.
    void records_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QString>("converted");
        // The bytes C0 and A8 become 192 and 168, and the four address bytes are joined by dots
        // under one caption. The last two bytes are not printed, and the line ends without a
        // blank.
        QTest::newRow("connection opened: the address as one IP")
                << QByteArray("161020123045/01260006/01 02 C0 A8 00 01 00 00")
                << "[2016-10-20 12:30:45] (0x01260006) GSM: открытие соединения | Номер потока: 1. Тип операции: 2. "
                   "IP: 192.168.0.1.";
        // Only the ID differs from the row above. Here each byte gets its own caption, and a blank
        // follows the last full stop.
        QTest::newRow("the same data printed the general way")
                << QByteArray("161020123045/01250002/01 02 C0 A8 00 01 00 00")
                << "[2016-10-20 12:30:45] (0x01250002) GSM: закрытие соединения | Номер соединения: 1. "
                   "Тип операции: 2. IP[1]: 192. IP[2]: 168. IP[3]: 0. IP[4]: 1. ";
        // The low byte comes first: 34 12 is 0x1234, which is 4660.
        QTest::newRow("arg16") << QByteArray("170101000000/09000003/3412")
                               << "[2017-01-01 00:00:00] (0x09000003) GPIO: Чтение АЦП | Значение на входе: 4660. ";
        // The version's two words are not turned into decimals. The first is printed as it stands;
        // the second has its bytes reversed, so 20 10 16 20 reads 20161020.
        QTest::newRow("arg32 of the version") << QByteArray("170101000000/00000001/01020304 20101620")
                                              << "[2017-01-01 00:00:00] (0x00000001) Версия | Версия железа и ПO: "
                                                 "01020304. Дата сборки: 20161020. ";
        // Four bytes in the same low-first order: 78 56 34 12 is 0x12345678, or 305419896.
        QTest::newRow("arg32") << QByteArray("170101000000/00000004/78563412")
                               << "[2017-01-01 00:00:00] (0x00000004) Объём свободного пространства в ОЗУ | Объём: "
                                  "305419896. ";
        // Bytes are printed as hex in reverse order, each followed by a blank, which explains the
        // blank before the full stop.
        QTest::newRow("array") << QByteArray("170101000000/01260002/0102030405060708")
                               << "[2017-01-01 00:00:00] (0x01260002) GSM: принят вызов c телефонного номера | "
                                  "Номер: 08 07 06 05 04 03 02 01 . ";
        // Four captions meet eight bytes: 01, 03, 03 and 00 are printed and AA to DD are left out.
        QTest::newRow("arg8 with fewer captions than bytes")
                << QByteArray("170101000000/01C00007/01 03 03 00 AA BB CC DD")
                << "[2017-01-01 00:00:00] (0x01C00007) SIM: вставлен лоток SIM-1 | Номер текущей симкарты: 1. "
                   "Маска установленных лотков: 3. Маска готовых к работе симкарт: 3. Маска ошибки при работе симкарты: 0. ";
        // With an empty data field the line ends after the comment, without the bar that would
        // introduce values.
        QTest::newRow("comment only") << QByteArray("170101000000/00000002/")
                                      << "[2017-01-01 00:00:00] (0x00000002) Поток управления GSM не отвечает";
        // A time of four digits fills year and month; the missing parts stay blank while their
        // separators are still printed. The invalid digit Z turns the whole value into 0.
        QTest::newRow("short and malformed data")
                << QByteArray("1701/09000003/3Z")
                << "[2017-01- ::] (0x09000003) GPIO: Чтение АЦП | Значение на входе: 0. ";
        // Missing bytes count as zero, both for the single value and for the four parts of the
        // address.
        QTest::newRow("short arg8") << QByteArray("170101000000/01260006/05")
                                    << "[2017-01-01 00:00:00] (0x01260006) GSM: открытие соединения | Номер потока: 5. "
                                       "Тип операции: 0. IP: 0.0.0.0.";
        // The data byte is dropped along with the missing description; only the time and the ID
        // remain.
        QTest::newRow("unknown ID") << QByteArray("170101000000/0200000F/01")
                                    << "[2017-01-01 00:00:00] (0x0200000F) NULL";
    }

    void records()
    {
        QFETCH(QByteArray, record);
        QFETCH(QString, converted);
        EventLogConverter converter(table);
        QByteArray line;
        // Must succeed for every row, the malformed and the unknown one included: such a record
        // still yields a line.
        QVERIFY(converter.convertRecord(record, &line));
        // Compared as text and not as bytes, so that a failure shows readable Cyrillic.
        QCOMPARE(QString::fromUtf8(line), converted);
    }

    void hexValues()
    {
        // Takes the bytes in reverse order before converting: 3412 becomes 0x1234.
        QCOMPARE(EventLogConverter::decimalFromHex("3412"), QByteArray("4660"));
        QCOMPARE(EventLogConverter::decimalFromHex("78563412"), QByteArray("305419896"));
        // The largest 32-bit value must come out unsigned, not as -1.
        QCOMPARE(EventLogConverter::decimalFromHex("FFFFFFFF"), QByteArray("4294967295"));
        // With an odd number of digits the leading one does not count: 123 gives 0x23, which is
        // 35.
        QCOMPARE(EventLogConverter::decimalFromHex("123"), QByteArray("35"));
        // Empty input and, in the next check, an invalid digit both give 0 instead of an error.
        QCOMPARE(EventLogConverter::decimalFromHex(""), QByteArray("0"));
        QCOMPARE(EventLogConverter::decimalFromHex("G1"), QByteArray("0"));
        // Pairs of digits change places, while the two digits inside a pair keep their order.
        QCOMPARE(EventLogConverter::reverseBytes("78563412"), QByteArray("12345678"));
    }

    void downloads_data()
    {
        QTest::addColumn<QByteArray>("download");
        QTest::addColumn<QByteArray>("converted");
        QTest::addColumn<int>("ending");
        const QByteArray echo = "at$flash_read\r";
        const QByteArray one = "161020123045/01260006/01 02 C0 A8 00 01 00 00\r\n";
        // Records arrive with CRLF but are written with a plain line feed.
        const QByteArray oneText = "[2016-10-20 12:30:45] (0x01260006) GSM: открытие соединения | Номер потока: 1. "
                                   "Тип операции: 2. IP: 192.168.0.1.\n";
        const QByteArray two = "161020123046/00000002/\r\n";
        const QByteArray twoText = "[2016-10-20 12:30:46] (0x00000002) Поток управления GSM не отвечает\n";
        // The endings travel as int, so the enum need not be registered as a meta type for the
        // data table.
        const int complete = int(EventLogConverter::Ending::Complete);
        const int truncated = int(EventLogConverter::Ending::Truncated);
        const int notTheFormat = int(EventLogConverter::Ending::NotTheFormat);

        // The echo ends in a bare carriage return and runs straight into the block line; neither
        // leaves a trace in the output.
        QTest::newRow("echo, block, two records, OK")
                << echo + "Block: 1\r\n" + one + two + "\r\nOK\r\n"
                << "[Start log]\n" + oneText + twoText + "[End log]\n" << complete;
        // Without an OK the records converted so far are kept, and the closing line says that the
        // end is missing.
        QTest::newRow("no end") << echo + one << "[Start log]\n" + oneText + "[Aborted log: unexpected end of file]\n"
                                << truncated;
        // The search for OK is looser here than in FlashReadWatch: BOOK ends the log, and the
        // record after it is not converted.
        QTest::newRow("OK anywhere ends it") << one + "BOOK\r\n" + two << "[Start log]\n" + oneText + "[End log]\n"
                                             << complete;
        QTest::newRow("24 unrecognised lines are tolerated")
                << lines(24, "noise") + one + "OK\r\n" << "[Start log]\n" + oneText + "[End log]\n" << complete;
        // The 25th line stops the conversion, so the valid record behind it does not appear in the
        // output.
        QTest::newRow("25 are not")
                << lines(25, "noise") + one + "OK\r\n"
                << QByteArray("[Start log]\n[Aborted log: the file does not match the format]\n")
                << notTheFormat;
        // Two times 12 makes 24, just within the limit. Were the 30 block lines counted, the sum
        // would be 54 and the log would be given up.
        QTest::newRow("block lines neither count nor reset the count")
                << lines(12, "noise") + lines(30, "Block: 7") + lines(12, "noise") + one + "OK\r\n"
                << "[Start log]\n" + oneText + "[End log]\n" << complete;
        // 24 lines of noise and this one make 25, so the limit is reached before the record.
        QTest::newRow("a slash without three fields is no record")
                << lines(24, "noise") + "a/b\r\n" + one
                << QByteArray("[Start log]\n[Aborted log: the file does not match the format]\n")
                << notTheFormat;
        // The first ID occurs twice but is listed once, in the order of first appearance. The list
        // follows the end line and uses CRLF, unlike the log lines above it.
        QTest::newRow("unknown IDs listed once, in order")
                << QByteArray("170101000000/0200000F/\r\n170101000001/0000ABCD/\r\n170101000002/0200000F/\r\nOK\r\n")
                << QByteArray("[Start log]\n[2017-01-01 00:00:00] (0x0200000F) NULL\n[2017-01-01 00:00:01] (0x0000ABCD) NULL\n"
                              "[2017-01-01 00:00:02] (0x0200000F) NULL\n[End log]\nLogs ID without description: \r\n"
                              "0x0200000F\r\n0x0000ABCD\r\n")
                << complete;
        // The length of 3 is given because a plain literal would end at its zero byte. The OK
        // behind that byte is not seen, so the log counts as truncated although the record itself
        // is converted.
        QTest::newRow("a zero byte ends the line") << two.left(two.size() - 2) + QByteArray("\0OK", 3) + "\r\n"
                                                   << "[Start log]\n" + twoText + "[Aborted log: unexpected end of file]\n"
                                                   << truncated;
        // The OK at the tail of the long line must not end the log. The record on the next line is
        // still converted, so reading picks up again at the line break.
        QTest::newRow("an endless line is cut") << QByteArray(200000, 'x') + "OK\r\n" + one
                                                << "[Start log]\n" + oneText + "[Aborted log: unexpected end of file]\n"
                                                << truncated;
    }

    void downloads()
    {
        QFETCH(QByteArray, download);
        QFETCH(QByteArray, converted);
        QFETCH(int, ending);
        EventLogConverter::Ending end;
        // convertText() sets end before the texts are compared, so it is valid in the next check.
        QCOMPARE(convertText(table, download, &end), converted);
        QCOMPARE(int(end), ending);
    }

    // The steps build on one another in one folder: each starts from the files and permissions the
    // previous one left, so their order matters.
    void conversionFiles()
    {
        QTemporaryDir folder;
        const QString download = folder.filePath(QStringLiteral("20161020123045.log"));
        const QString eventTable = folder.filePath(QStringLiteral("config/event.json"));
        // Only the folder is made here; event.json is left out on purpose, so that the first
        // conversion has to supply it.
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("config")));
        const QByteArray raw = "at$flash_read\r170101000000/00000002/\r\n\r\nOK\r\n";
        // Returns false on a failed open or a short write. The file is closed when the lambda
        // returns, so the bytes are on disk before the conversion reads them.
        const auto writeDownload = [&download](const QByteArray &bytes) {
            QFile file(download);
            return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
        };

        // Without event.json in the folder, the shipped one is written there,
        // readable and writable by its owner alone.
        QVERIFY(writeDownload(raw));
        QCOMPARE(convertEventLogFile(download, eventTable, tableResource), EventLogResult::Converted);
        QCOMPARE(rawCopyPath(download), folder.filePath(QStringLiteral("20161020123045.bin")));
        // The same two QFile objects are reopened after later conversions, so each is closed
        // before the next one rewrites its file.
        QFile copy(rawCopyPath(download));
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), raw);
        copy.close();
        // The converted text takes the download's own name; the bytes as received survive only in
        // the .bin copy.
        QFile converted(download);
        QVERIFY(converted.open(QIODevice::ReadOnly));
        QVERIFY(converted.readAll().startsWith("[Start log]\n[2017-01-01 00:00:00] (0x00000002)"));
        converted.close();
        // Tested with a mask, not for an exact value, because Qt may also report flags for the
        // current user next to those of the owner.
        const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup
                | QFileDevice::ReadOther | QFileDevice::WriteOther;
        const QFileDevice::Permissions permissions = QFile::permissions(eventTable);
        QVERIFY(permissions & QFileDevice::ReadOwner);
        QVERIFY(permissions & QFileDevice::WriteOwner);
        QCOMPARE(permissions & others, QFileDevice::Permissions());

        // A second download into the same name replaces both files. A table
        // others may write is used as it is, and the log says so.
        const QByteArray second = "at$flash_read\r170101000009/0200000F/\r\nOK\r\n";
        QVERIFY(writeDownload(second));
        QVERIFY(QFile::setPermissions(eventTable, permissions | QFileDevice::WriteOther));
        // Has to be set before the conversion that logs the message. Qt Test also fails the test
        // if the announced message does not come.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("writable by other users.*event")));
        QCOMPARE(convertEventLogFile(download, eventTable, tableResource), EventLogResult::Converted);
        // The loose permissions are reported but left as they were.
        QCOMPARE(QFile::permissions(eventTable), permissions | QFileDevice::WriteOther);
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), second);
        copy.close();

        // A broken table leaves the download as it came; the copy is made.
        QVERIFY(writeDownload(raw));
        {
            // The inner block closes the file, so the cut-off JSON is written out before the
            // conversion opens it.
            QFile broken(eventTable);
            QVERIFY(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
            broken.write("{ \"0x00000001\": ");
        }
        QCOMPARE(convertEventLogFile(download, eventTable, tableResource), EventLogResult::TableFailed);
        QVERIFY(converted.open(QIODevice::ReadOnly));
        // The table is needed before the download is overwritten; a failure there must leave the
        // received bytes in place.
        QCOMPARE(converted.readAll(), raw);
        converted.close();

        // The copy cannot be written: nothing else is touched.
        QVERIFY(QFile::remove(eventTable));
        QVERIFY(QFile::remove(rawCopyPath(download)));
        // A folder under the copy's name makes writing the copy fail.
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("20161020123045.bin")));
        QCOMPARE(convertEventLogFile(download, eventTable, tableResource), EventLogResult::CopyFailed);
        QVERIFY(converted.open(QIODevice::ReadOnly));
        // Without a copy, converting in place would destroy the only record of the received bytes,
        // so the download must be unchanged.
        QCOMPARE(converted.readAll(), raw);
    }

    // The suffix is replaced by .bin. A download already called .bin gets a second one, because
    // otherwise the copy and the download would be the same file.
    void rawCopyNeverReplacesTheDownload()
    {
        QCOMPARE(rawCopyPath(QStringLiteral("/tmp/a.log")), QStringLiteral("/tmp/a.bin"));
        QCOMPARE(rawCopyPath(QStringLiteral("/tmp/a.txt")), QStringLiteral("/tmp/a.bin"));
        QCOMPARE(rawCopyPath(QStringLiteral("/tmp/a.bin")), QStringLiteral("/tmp/a.bin.bin"));
    }

    // Each row lists the pieces in the order they arrive from the port. The state is checked after
    // the last piece, so Pending means that none of them ended the answer.
    void endOfTheAnswer_data()
    {
        QTest::addColumn<QList<QByteArray>>("pieces");
        QTest::addColumn<int>("state");
        const int pending = int(FlashReadWatch::State::Pending);
        const int ok = int(FlashReadWatch::State::Ok);
        const int refused = int(FlashReadWatch::State::Refused);
        const QByteArray echo = "at$flash_read\r";
        // The closing line is spread over two pieces, so the watch must remember an unfinished
        // line between calls.
        QTest::newRow("OK split in two") << QList<QByteArray>{echo + "1/2/3\r\n\r\nO", "K\r\n"} << ok;
        // The echo may be split as well; it has to be recognised before an OK counts.
        QTest::newRow("echo split") << QList<QByteArray>{"at$fla", "sh_read\r", "\r\nOK\r\n"} << ok;
        QTest::newRow("ERROR") << QList<QByteArray>{echo + "\r\nERR", "OR\r\n"} << refused;
        QTest::newRow("ACCESS ERROR") << QList<QByteArray>{echo, "\r\nACCESS ERROR\r\n"} << refused;
        // Only a line consisting of nothing but OK ends the answer; text before or after it on the
        // line, as in SMS: OK or OK1, does not count.
        QTest::newRow("OK inside lines") << QList<QByteArray>{echo + "SMS: OK\r\nOK1\r\n170101000000/0000000B/OK\r\n"} << pending;
        // An OK that arrives ahead of the echo does not belong to this command and is passed over.
        QTest::newRow("OK before the echo") << QList<QByteArray>{"\r\nOK\r\n", echo, "1/2/3"} << pending;
        // The line could still go on, as OK1 does above, so it is not judged before its line end.
        QTest::newRow("no line end yet") << QList<QByteArray>{echo + "\r\nOK"} << pending;
        // The second piece starts with OK, but the line began with 40 other characters. The start
        // of a piece must not be taken for the start of a line.
        QTest::newRow("a long line ending in OK") << QList<QByteArray>{echo + QByteArray(40, 'x'), "OK\r\n"} << pending;
    }

    void endOfTheAnswer()
    {
        QFETCH(QList<QByteArray>, pieces);
        QFETCH(int, state);
        // One watch takes all the pieces of a row, since what it remembers between calls is what
        // is being tested.
        FlashReadWatch watch;
        for (const QByteArray &piece : pieces)
            watch.feed(piece);
        QCOMPARE(int(watch.state()), state);
    }
};

// Runs without a GUI application, as these tests only use files, buffers and the table.
QTEST_GUILESS_MAIN(EventLogTest)
#include "tst_eventlog.moc"
