// The log panel with the modem simulator: live and control-channel lines in
// both views and languages, the translation table on disk, the port-traffic
// recording and the download of the modem's stored event log.
#include "logwindow.h"
#include "toolbarwindow.h"

#include "dialogs/translucentwindow.h"
#include "dialogs/waitwindow.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

#include <sys/stat.h>

namespace {

// The saved .bin copy begins with the command itself, carriage return included, so the download
// test puts these bytes in front of the stored log when it compares that copy.
const QByteArray flashCommand = "at$flash_read\r";

// Every kind of line the stored log can hold.
const QByteArray storedLog = "161020123045/01260006/01 02 C0 A8 00 01 00 00\r\n"
                             "Block: 1\r\n"
                             "161020123046/09000003/34 12\r\n"
                             "modem noise line\r\n"
                             "161020123047/00000001/01 02 03 04 20 10 16 20\r\n"
                             "161020123048/00000004/78 56 34 12\r\n"
                             "161020123049/01260002/01 02 03 04 05 06 07 08\r\n"
                             "161020123050/01C00007/01 03 03 00\r\n"
                             "161020123051/0200000F/01\r\n"
                             "161020123052/0200000F/02\r\n"
                             "161020123053/00000002/\r\n";

// What storedLog must turn into. Multi-byte numbers are read low byte first: 34 12 is 0x1234, or
// 4660, and 78 56 34 12 is 305419896, while C0 A8 00 01 stays in order as 192.168.0.1. The "Block:
// 1" and noise lines leave nothing behind, so eleven stored lines give nine event lines. The
// identifier without a description prints NULL both times it occurs but is listed once after the
// end mark. That closing list ends its lines with \r\n, the rest with \n.
const char *const convertedLog =
        "[Start log]\n"
        "[2016-10-20 12:30:45] (0x01260006) GSM: открытие соединения | Номер потока: 1. Тип операции: 2. IP: 192.168.0.1.\n"
        "[2016-10-20 12:30:46] (0x09000003) GPIO: Чтение АЦП | Значение на входе: 4660. \n"
        "[2016-10-20 12:30:47] (0x00000001) Версия | Версия железа и ПO: 01020304. Дата сборки: 20161020. \n"
        "[2016-10-20 12:30:48] (0x00000004) Объём свободного пространства в ОЗУ | Объём: 305419896. \n"
        "[2016-10-20 12:30:49] (0x01260002) GSM: принят вызов c телефонного номера | Номер: 08 07 06 05 04 03 02 01 . \n"
        "[2016-10-20 12:30:50] (0x01C00007) SIM: вставлен лоток SIM-1 | Номер текущей симкарты: 1. "
        "Маска установленных лотков: 3. Маска готовых к работе симкарт: 3. Маска ошибки при работе симкарты: 0. \n"
        "[2016-10-20 12:30:51] (0x0200000F) NULL\n"
        "[2016-10-20 12:30:52] (0x0200000F) NULL\n"
        "[2016-10-20 12:30:53] (0x00000002) Поток управления GSM не отвечает\n"
        "[End log]\n"
        "Logs ID without description: \r\n"
        "0x0200000F\r\n";

// A file that cannot be opened gives an empty array, the same as an empty file, so a missing
// result shows up as a failed comparison in the caller.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A message as the window shows it in its current language.
QString windowText(const char *source)
{
    return QCoreApplication::translate("MainWindow", source);
}

// The untranslated source text, shared by the recording and the download. It has to go through
// windowText() before it is compared with a message, because the window starts in Russian.
const char *const cannotWrite = "The file cannot be opened for writing.\nChoose another file.";

// Takes the whole text afresh on each call, so it can stand inside a QTRY_ macro and see lines
// that arrive while the macro waits. readableView() does the same for the translated panel.
QString rawView(MainWindow *window)
{
    return probe(window).ui()->plainTextEdit_logs->toPlainText();
}

QString readableView(MainWindow *window)
{
    return probe(window).ui()->plainTextEdit_translated_logs->toPlainText();
}

// Where the commands of interest stand in the transcript, in order.
QList<QByteArray> commandsAmong(const QList<QByteArray> &commands, const QList<QByteArray> &wanted)
{
    // Repeats are kept, so the result shows how often a command was sent as well as its place
    // among the wanted ones.
    QList<QByteArray> found;
    for (const QByteArray &command : commands) {
        if (wanted.contains(command))
            found << command;
    }
    return found;
}

} // namespace

// Each test builds its own ConnectedWindow, so the window, the simulated modem and the
// configuration folder start afresh and no test relies on another. Whatever the program must find
// at start-up, such as a planted file or a shorter silence limit, is set between constructing the
// bench and calling start(). The download tests share download(), which returns the messages
// shown, and verifyDownloadEnded(), which checks that the window is idle again.
class ModemLogsTest : public QObject
{
    Q_OBJECT

private:
    // Reads the stored log into path; returns the messages the read showed.
    static QStringList download(ConnectedWindow &bench, const QString &path, int timeoutMs = 30000)
    {
        // The driver must exist before the click, as it supplies the path for the file dialog that
        // the click opens and collects the messages. An empty path stands for a cancelled dialog.
        LogModalDriver driver(bench.window, {path});
        probe(bench.window).ui()->toolButton_read_logs_from_modem->click();
        // Running out of time is not a failure here: the list simply comes back empty and the
        // caller's comparison decides. A cancelled download therefore waits out its whole timeout.
        runUntil([&] { return !driver.messages.isEmpty(); }, timeoutMs);
        // The message can be seen before the dialog window has gone, so a short extra wait lets
        // the window settle before the caller checks its state.
        runUntil([&] { return !probe(bench.window).dialogWindow()->isVisible(); }, 2000);
        return driver.messages;
    }

    // Every trace of the running state has to be gone after success, failure and cancelling alike:
    // the flag, both overlay windows, the checked button and the current operation. A failed check
    // returns from this helper only; the calling test is marked as failed but runs on.
    static void verifyDownloadEnded(MainWindow *window)
    {
        const MainWindowProbe look = probe(window);
        QVERIFY(!look.readingModemLog());
        QVERIFY(!look.translucentWindow()->isVisible());
        QVERIFY(!look.waitWindow()->isVisible());
        QVERIFY(!look.ui()->toolButton_read_logs_from_modem->isChecked());
        QCOMPARE(look.currentOperation(), MainWindow::Operation::None);
    }

private slots:
    void liveLinesInBothViewsAndLanguages_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("followed");
        QTest::newRow("OrvMi") << "OrvMi" << "Сокет 1 (10.0.0.5:5009) подключение установлено";
        QTest::newRow("OrvKa") << "OrvKa" << "Сокет 0 (10.0.0.9:5009) подключение установлено";
    }

    void liveLinesInBothViewsAndLanguages()
    {
        QFETCH(QString, model);
        QFETCH(QString, followed);
        ConnectedWindow bench;
        QVERIFY(bench.start(model, 100));
        MainWindow *window = bench.window;

        // The modem's own live output, in the model's module lines.
        QTRY_VERIFY_WITH_TIMEOUT(readableView(window).contains(followed), 30000);
        // These checks do not wait. They count on the socket line awaited above coming after the
        // module and port lines.
        QVERIFY(readableView(window).contains(QStringLiteral("GSM-модуль включен")));
        QVERIFY(readableView(window).contains(QStringLiteral("Модем подключен (COM7)")));
        QVERIFY(rawView(window).contains(QStringLiteral("> GSM: ON")));

        // A line through the control channel, stamped in the raw view.
        QVERIFY(bench.modem.sendLiveLine(QStringLiteral("LOG: 0x01260002: 79 16 12 34 56 7F")));
        // The data bytes are the digits of the number as written, with a closing F as filler: 79
        // 16 12 34 56 7F becomes +79161234567.
        QTRY_VERIFY_WITH_TIMEOUT(readableView(window).contains(
                                         QStringLiteral("Принят входящий вызов с номера: +79161234567")), 30000);
        // The pattern is tied to both ends of a line, so the raw view must hold exactly a time
        // with milliseconds, "> " and the line as sent, with nothing translated or added.
        const QRegularExpression stamped(QStringLiteral("(^|\\n)\\d\\d:\\d\\d:\\d\\d\\.\\d\\d\\d> LOG: 0x01260002: 79 16 12 34 56 7F(\\n|$)"));
        QVERIFY(stamped.match(rawView(window)).hasMatch());

        probe(window).ui()->pushButton_change_language->click();
        // The switch is awaited before the next line is sent, so that the same bytes are
        // translated with the English wording.
        QTRY_COMPARE_WITH_TIMEOUT(probe(window).language(), QStringLiteral("en"), 30000);
        QVERIFY(bench.modem.sendLiveLine(QStringLiteral("LOG: 0x01260002: 79 16 12 34 56 7F")));
        QTRY_VERIFY_WITH_TIMEOUT(readableView(window).contains(
                                         QStringLiteral("Received an incoming call from the number: +79161234567")), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(readableView(window).contains(QStringLiteral("The GSM module is on")), 30000);

        // Back in Russian, the operator and the plot's axis are renamed at once.
        probe(window).ui()->pushButton_change_language->click();
        QTRY_COMPARE_WITH_TIMEOUT(probe(window).language(), QStringLiteral("ru"), 30000);
        QCOMPARE(probe(window).ui()->customPlot->xAxis->label(), QStringLiteral("Время, сек"));
        const QHash<int, QString> russianNames = {{25001, "МТС"}, {25002, "Мегафон"}};
        // The simulated modem may be on either operator, so both codes are accepted. This check
        // has to come before the comparison: value() gives an empty string for an unknown code,
        // which would match an empty label.
        QVERIFY(russianNames.contains(probe(window).operatorCode()));
        QCOMPARE(probe(window).ui()->label_current_operator->text(), russianNames.value(probe(window).operatorCode()));
    }

    void translationTableOnDisk()
    {
        ConnectedWindow bench;
        // The path is taken and checked before start(), which proves that the file found
        // afterwards was put there by the program.
        const QString tablePath = bench.environment.config(QStringLiteral("device_log.json"));
        QVERIFY(!QFile::exists(tablePath));
        QVERIFY(bench.start());
        MainWindow *window = bench.window;

        // Restored from the program's own copy, readable and writable by its owner.
        QVERIFY(QFile::exists(tablePath));
        const QFileDevice::Permissions permissions = QFile::permissions(tablePath);
        QVERIFY(permissions & QFileDevice::ReadOwner);
        QVERIFY(permissions & QFileDevice::WriteOwner);
        // These bytes are the reference for the rest of the test: they mend the broken table,
        // serve as the base of the edit and are compared with the table that comes back.
        const QByteArray shipped = readAll(tablePath);

        // Broken: the readable view stays silent, and it is said once.
        bench.environment.writeFile(tablePath, "{ \"GSM: ON\": ");
        // Three lines arrive while the table is broken, yet the log may hold a single complaint.
        // Each line in this test carries its own digits, 11, 22, 33 and so on, so a match cannot
        // come from an earlier line.
        for (const char *line : {"LOG: 0x01260002: 11 F1", "SMS: ERR", "LOG: 0x01260002: 22 F2"})
            QVERIFY(bench.modem.sendLiveLine(QString::fromLatin1(line)));
        // The views take a line's raw and readable forms in one delivery: once
        // the raw view has the last line, the readable view has had all three.
        QTRY_VERIFY_WITH_TIMEOUT(rawView(window).contains(QStringLiteral("LOG: 0x01260002: 22 F2")), 30000);
        QVERIFY(!readableView(window).contains(QStringLiteral("+11")));
        QVERIFY(!readableView(window).contains(QStringLiteral("+22")));
        QCOMPARE(countOf(todaysLog(bench.environment), QStringLiteral("Can't parse json document(")), 1);

        // Mended while the program runs: the next line is translated.
        bench.environment.writeFile(tablePath, shipped);
        QVERIFY(bench.modem.sendLiveLine(QStringLiteral("LOG: 0x01260002: 33 F3")));
        QTRY_VERIFY_WITH_TIMEOUT(readableView(window).contains(QStringLiteral("+33")), 30000);

        // An edit applies from the next line; a removed table comes back.
        QByteArray edited = shipped;
        // The replacement works on the raw bytes of the file. If the shipped wording were no
        // longer in the table it would change nothing, and the wait for the new wording below
        // would time out.
        edited.replace("Принят входящий вызов с номера: %1", "Звонок от %1");
        bench.environment.writeFile(tablePath, edited);
        QVERIFY(bench.modem.sendLiveLine(QStringLiteral("LOG: 0x01260002: 44 F4")));
        QTRY_VERIFY_WITH_TIMEOUT(readableView(window).contains(QStringLiteral("Звонок от +44")), 30000);
        QVERIFY(QFile::remove(tablePath));
        QVERIFY(bench.modem.sendLiveLine(QStringLiteral("LOG: 0x01260002: 55 F5")));
        // The original wording instead of the edited one shows that the table was read again after
        // its removal and not kept from memory.
        QTRY_VERIFY_WITH_TIMEOUT(readableView(window).contains(QStringLiteral("Принят входящий вызов с номера: +55")),
                                 30000);
        QCOMPARE(readAll(tablePath), shipped);
        // Still one: mending, editing and removing the table must not add another parse complaint.
        QCOMPARE(countOf(todaysLog(bench.environment), QStringLiteral("Can't parse json document(")), 1);
    }

    // A table or an operator list that cannot be used (no regular file, or a
    // file far past its size) is left as it is; the program's own serve in
    // their place, and the log says why, once each.
    void unusableFilesGiveWayToTheShippedOnes_data()
    {
        // Each row puts both files, the operator list and the translation table, into the same
        // unusable state before the program starts.
        QTest::addColumn<QString>("kind");
        for (const char *kind : {"pipe", "folder", "oversized"})
            QTest::newRow(kind) << kind;
    }

    void unusableFilesGiveWayToTheShippedOnes()
    {
        QFETCH(QString, kind);
        ConnectedWindow bench;
        QStringList before;
        const QStringList names{QStringLiteral("opr.ini"), QStringLiteral("device_log.json")};
        for (const QString &name : names) {
            const QString path = bench.environment.config(name);
            if (kind == QLatin1String("pipe")) {
                // Opening a pipe for reading blocks until something opens it for writing, and
                // nothing here does. A program that opened it as an ordinary file would hang in
                // start().
                QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
            } else if (kind == QLatin1String("folder")) {
                QVERIFY(QDir().mkpath(path));
            } else {
                QFile file(path);
                QVERIFY(file.open(QIODevice::WriteOnly));
                // Growing the file with resize() gives it 64 MiB, or 67108864 bytes, without the
                // test writing any content itself.
                QVERIFY(file.resize(64 * 1024 * 1024));
            }
            // The state is recorded before start() and compared once the table has been needed, so
            // replacing, shortening or removing either file would be noticed.
            before << pathStatus(path);
        }
        QVERIFY(bench.start());
        MainWindow *window = bench.window;

        // "Not choosen" and the built-in profiles.
        QCOMPARE(probe(window).ui()->comboBox_operator_sim1->count(), 7);
        // Both SIM lists fall back to the same profiles: one unset entry and six operators make
        // seven.
        QCOMPARE(probe(window).ui()->comboBox_operator_sim2->count(), 7);
        QTRY_VERIFY_WITH_TIMEOUT(readableView(window).contains(QStringLiteral("Модем подключен (COM7)")), 30000);
        QVERIFY(bench.modem.sendLiveLine(QStringLiteral("LOG: 0x01260002: 66 F6")));
        QTRY_VERIFY_WITH_TIMEOUT(readableView(window).contains(QStringLiteral("Принят входящий вызов с номера: +66")),
                                 30000);

        QStringList after;
        for (const QString &name : names)
            after << pathStatus(bench.environment.config(name));
        QCOMPARE(after, before);
        // Several live lines have needed the table by now, so a count of one also shows that the
        // reason is not repeated for each line.
        const QString log = todaysLog(bench.environment);
        QCOMPARE(countOf(log, QStringLiteral("the built-in operator profiles are used")), 1);
        QCOMPARE(countOf(log, QStringLiteral("the program's own table is used")), 1);
    }

    void recordingKeepsTheFileAndMasksSecrets()
    {
        ConnectedWindow bench;
        QVERIFY(bench.start());
        MainWindow *window = bench.window;
        const QString path = bench.environment.home() + QStringLiteral("/session.log");
        // The chosen file already has a line in it. The recording must be added after that line,
        // which the layout pattern below requires as the first line of the file.
        bench.environment.writeFile(path, "earlier recording\n");
        QVERIFY(probe(window).ui()->toolButton_start_logging_to_file->toolTip().contains(QStringLiteral("Начать запись")));

        // Without a path in prog.ini the name alone is proposed, made of the time.
        const QRegularExpression proposedName(QStringLiteral("/\\d{14}\\.log$"));
        {
            LogModalDriver driver(window, {path});
            probe(window).ui()->toolButton_start_logging_to_file->click();
            // No message means that the file was opened. The single proposal shows that the user
            // was asked for a name once.
            QVERIFY(driver.messages.isEmpty());
            QCOMPARE(driver.proposals.size(), 1);
            QVERIFY2(proposedName.match(driver.proposals.first()).hasMatch(), qPrintable(driver.proposals.first()));
        }
        QVERIFY(probe(window).logToFile());
        QVERIFY(probe(window).ui()->toolButton_start_logging_to_file->isChecked());
        QVERIFY(probe(window).ui()->toolButton_start_logging_to_file->toolTip().contains(QStringLiteral("Закончить запись")));
        // The chosen path is remembered, and the later proposal in this test takes its folder from
        // it.
        QCOMPARE(iniValue(bench.environment, QStringLiteral("prog.ini"), QStringLiteral("file_logs_path")).toString(), path);

        QVERIFY(bench.modem.sendLiveLine(QStringLiteral("at$orv_pwd=1738")));
        QVERIFY(bench.modem.sendLiveLine(QStringLiteral("^SIM_PIN1:4321")));
        QVERIFY(bench.modem.sendLiveLine(QStringLiteral("GSM: ON")));
        // Lines arrive in the order they were sent, so once the last one is in the raw view the
        // two with secrets have been handled as well and the recording can be stopped.
        QTRY_VERIFY_WITH_TIMEOUT(rawView(window).contains(QStringLiteral("> GSM: ON")), 30000);
        // This line comes from the program and not from the port, and it must be masked in the
        // file in the same way.
        window->printToLog(QStringLiteral("TVL: at$sim_pin2=9999\n"));
        probe(window).ui()->toolButton_start_logging_to_file->click();
        QVERIFY(!probe(window).logToFile());

        const QString text = QString::fromUtf8(readAll(path));
        // The pattern covers the file from the earlier line to the closing mark: a header with the
        // date and a rule of 47 dashes, one or more time-stamped lines, then the same rule, date
        // and end mark in reverse order. An unstamped or stray line between the two rules breaks
        // the match.
        const QRegularExpression layout(QStringLiteral(
                "^earlier recording\\n"
                "Start log file\\nDate: \\d\\d\\.\\d\\d\\.\\d{4} - \\d\\d:\\d\\d:\\d\\d\\n-{47}\\n\\n"
                "(\\d\\d:\\d\\d:\\d\\d\\.\\d\\d\\d> [^\\n]*\\n)+"
                "\\n-{47}\\nDate: \\d\\d\\.\\d\\d\\.\\d{4} - \\d\\d:\\d\\d:\\d\\d\\nEnd log file\\n$"));
        QVERIFY2(layout.match(text).hasMatch(), qPrintable(text));
        // Only the value behind the "=" or ":" is replaced. The command name stays readable, so
        // the recording still shows what was sent.
        QVERIFY(text.contains(QStringLiteral("> at$orv_pwd=****\n")));
        QVERIFY(text.contains(QStringLiteral("> ^SIM_PIN1:****\n")));
        QVERIFY(text.contains(QStringLiteral("> TVL: at$sim_pin2=****\n")));
        QVERIFY(text.contains(QStringLiteral("> GSM: ON\n")));
        for (const char *secret : {"1738", "4321", "9999"})
            QVERIFY2(!text.contains(QLatin1String(secret)), secret);

        // The next proposal is in the folder of the last recording.
        {
            // The empty path cancels the dialog, so the proposal can be examined without starting
            // a second recording.
            LogModalDriver driver(window, {QString()});
            probe(window).ui()->toolButton_start_logging_to_file->click();
            QCOMPARE(driver.proposals.size(), 1);
            QVERIFY(driver.proposals.first().startsWith(bench.environment.home() + QLatin1Char('/')));
            QVERIFY(proposedName.match(driver.proposals.first()).hasMatch());
            // The click itself checks the button, so a cancelled dialog has to uncheck it again.
            QVERIFY(!probe(window).ui()->toolButton_start_logging_to_file->isChecked());
            QVERIFY(!probe(window).logToFile());
        }

        // A file that cannot be opened: said, and the button is not left on.
        const QString folder = bench.environment.home() + QStringLiteral("/folder.log");
        QVERIFY(QDir().mkpath(folder));
        // The folder "x" does not exist below folder.log, so opening a file in it for writing must
        // fail.
        LogModalDriver driver(window, {folder + QStringLiteral("/x/cannot.log")});
        probe(window).ui()->toolButton_start_logging_to_file->click();
        QCOMPARE(driver.messages, QStringList({windowText(cannotWrite)}));
        QVERIFY(!probe(window).logToFile());
        QVERIFY(!probe(window).ui()->toolButton_start_logging_to_file->isChecked());
    }

    void downloadConvertsTheStoredLog()
    {
        ConnectedWindow bench;
        QVERIFY(bench.start());
        MainWindow *window = bench.window;
        const QString stored = bench.environment.home() + QStringLiteral("/flash.bin");
        bench.environment.writeFile(stored, storedLog);
        QVERIFY(bench.modem.setFlashLog(stored));
        const QString path = bench.environment.home() + QStringLiteral("/20161020123045.log");

        QCOMPARE(download(bench, path), QStringList({windowText("Logs were successfully read")}));
        verifyDownloadEnded(window);
        // The raw copy lies beside the converted file under the same base name. It holds the
        // exchange byte for byte: the command, the stored log, and the final OK with its line
        // breaks.
        QCOMPARE(readAll(bench.environment.home() + QStringLiteral("/20161020123045.bin")),
                 flashCommand + storedLog + "\r\nOK\r\n");
        QCOMPARE(QString::fromUtf8(readAll(path)), QString::fromUtf8(convertedLog));
        // The download remembers its path under a key of its own, apart from the file_logs_path
        // that the recording uses.
        QCOMPARE(iniValue(bench.environment, QStringLiteral("prog.ini"), QStringLiteral("file_flash_logs_path")).toString(),
                 path);

        // The debug output was off during the read and is on again.
        const QList<QByteArray> order = commandsAmong(bench.modem.receivedCommands(),
                                                      {"at$orv_dbg=0", "at$flash_read", "at$orv_dbg=1"});
        // Connecting may have sent these commands too, so only the last three are compared. The
        // size is checked first so that the position given to mid() cannot be negative.
        QVERIFY(order.size() >= 3);
        QCOMPARE(order.mid(order.size() - 3), QList<QByteArray>({"at$orv_dbg=0", "at$flash_read", "at$orv_dbg=1"}));
        // The polls resume, and the port is the live reader's again.
        QVERIFY(probe(window).schedule(Schedule::StatusPoll).running);
        QVERIFY(probe(window).schedule(Schedule::SignalPoll).running);
        // The line is sent only after the read has ended, so seeing it proves that port data
        // reaches the panel again. The stored lines themselves must not have been shown there.
        QVERIFY(bench.modem.sendLiveLine(QStringLiteral("AFTER THE READ")));
        QTRY_VERIFY_WITH_TIMEOUT(rawView(window).contains(QStringLiteral("AFTER THE READ")), 30000);
        QVERIFY(!rawView(window).contains(QStringLiteral("161020123045/")));
    }

    void downloadEnds_data()
    {
        // Each row gives one way for a read to end, with the message it must show, a piece of text
        // the converted file must contain, and whether the modem is still connected afterwards.
        QTest::addColumn<QString>("rule");
        QTest::addColumn<int>("events");
        QTest::addColumn<int>("silenceMs");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QByteArray>("closing");
        QTest::addColumn<bool>("modemStays");
        QTest::newRow("final OK split over pieces") << "at$flash_read split 1 2" << 20 << 10000
                                                     << "Logs were successfully read" << QByteArray("[End log]\n") << true;
        QTest::newRow("refused") << "at$flash_read error" << 2000 << 10000 << "Error reading logs\nThe modem refused the request"
                                 << QByteArray("[Aborted log: unexpected end of file]\n") << true;
        // The limit is cut to 1500 ms to keep the wait short; the other rows allow 10000 ms so
        // that something else ends the read first. The start and abort marks stand next to each
        // other, as no event arrived between them.
        QTest::newRow("silence") << "at$flash_read silent" << 2000 << 1500 << "Error reading logs\nNo answer from device"
                                 << QByteArray("[Start log]\n[Aborted log: unexpected end of file]\n") << true;
        // The message is the same as for silence, but here the connection is lost, so the checks
        // on debug output, polls and live lines do not apply.
        QTest::newRow("cut mid-transfer") << "at$flash_read cut 20000" << 2000 << 10000 << "Error reading logs\nNo answer from device"
                                          << QByteArray("[Aborted log: unexpected end of file]\n") << false;
    }

    void downloadEnds()
    {
        QFETCH(QString, rule);
        QFETCH(int, events);
        QFETCH(int, silenceMs);
        QFETCH(QString, message);
        QFETCH(QByteArray, closing);
        QFETCH(bool, modemStays);
        ConnectedWindow bench;
        // Set before start(), so that the window runs with this limit from the beginning.
        bench.seams.modemLogSilenceMs = silenceMs;
        QVERIFY(bench.start());
        MainWindow *window = bench.window;
        QVERIFY(bench.modem.setFlashEvents(events));
        QVERIFY(bench.modem.misbehave(rule));
        const QString path = bench.environment.home() + QStringLiteral("/ends.log");

        // The row holds the source text, which is translated into the window's language before the
        // comparison.
        QCOMPARE(download(bench, path), QStringList({windowText(qPrintable(message))}));
        verifyDownloadEnded(window);
        const QByteArray converted = readAll(path);
        // A failed read still leaves a file with its start mark. Only the first or last 200 bytes
        // are printed on failure, since the file can hold thousands of events.
        QVERIFY2(converted.startsWith("[Start log]\n"), converted.left(200).constData());
        QVERIFY2(converted.contains(closing), converted.right(200).constData());
        QCOMPARE(probe(window).connected(), modemStays);
        if (modemStays) {
            // The debug output must be switched on again after a failed read too, or the modem
            // would stay quiet for the live panel.
            QCOMPARE(bench.modem.receivedCommands().last(), QByteArray("at$orv_dbg=1"));
            QVERIFY(probe(window).schedule(Schedule::StatusPoll).running);
            QVERIFY(bench.modem.sendLiveLine(QStringLiteral("STILL HERE")));
            QTRY_VERIFY_WITH_TIMEOUT(rawView(window).contains(QStringLiteral("STILL HERE")), 30000);
        }
    }

    void secondDownloadIntoTheSameName()
    {
        ConnectedWindow bench;
        QVERIFY(bench.start());
        const QString path = bench.environment.home() + QStringLiteral("/again.log");
        QVERIFY(bench.modem.setFlashEvents(10));
        QCOMPARE(download(bench, path), QStringList({windowText("Logs were successfully read")}));
        const QByteArray firstCopy = readAll(bench.environment.home() + QStringLiteral("/again.bin"));
        // The second log is shorter than the first, 3 events against 10, so anything left over
        // from the first download would show up in the counts below.
        QVERIFY(bench.modem.control(QStringLiteral("flash-events 3 seed=7")));
        QCOMPARE(download(bench, path), QStringList({windowText("Logs were successfully read")}));
        verifyDownloadEnded(bench.window);
        const QByteArray secondCopy = readAll(bench.environment.home() + QStringLiteral("/again.bin"));
        QVERIFY(secondCopy != firstCopy);
        // Each of the 3 stored lines ends in \r\n, and the closing "\r\nOK\r\n" adds 2 more, which
        // makes 5.
        QCOMPARE(secondCopy.count("\r\n"), 3 + 2);
        const QByteArray converted = readAll(path);
        // One start mark and 3 event lines come before the end mark. Had the new text been added
        // to the old, the first end mark would come after 1 + 10 lines.
        QCOMPARE(converted.left(converted.indexOf("[End log]")).count('\n'), 1 + 3);
    }

    void downloadRefusedOrCancelled()
    {
        ConnectedWindow bench;
        QVERIFY(bench.start());
        MainWindow *window = bench.window;
        // Cancelled: nothing is sent.
        QCOMPARE(download(bench, QString(), 1000), QStringList());
        verifyDownloadEnded(window);
        // A file that cannot be written: said, nothing is sent.
        QCOMPARE(download(bench, bench.environment.home() + QStringLiteral("/no/such/folder.log")),
                 QStringList({windowText(cannotWrite)}));
        verifyDownloadEnded(window);
        // Another operation runs: the click changes nothing.
        {
            // The scope object holds the read operation until the end of the block, so the click
            // falls inside another operation.
            const MainWindow::OperationScope reading(window, MainWindow::Operation::Read);
            probe(window).ui()->toolButton_read_logs_from_modem->click();
            QVERIFY(!probe(window).ui()->toolButton_read_logs_from_modem->isChecked());
        }
        // Checked once at the end for all three cases: the read command never reached the modem.
        QVERIFY(!bench.modem.receivedCommands().contains("at$flash_read"));
    }

    void largeDownload()
    {
        ConnectedWindow bench;
        QVERIFY(bench.start());
        QVERIFY(bench.modem.setFlashEvents(100000));
        const QString path = bench.environment.home() + QStringLiteral("/large.log");
        QCOMPARE(download(bench, path, 60000), QStringList({windowText("Logs were successfully read")}));
        const QByteArray converted = readAll(path);
        QVERIFY(converted.startsWith("[Start log]\n"));
        QVERIFY(converted.contains("\n[End log]\n"));
        // The start mark and one line for each event make 100001 line breaks, so a lost or doubled
        // event changes the count even in a transfer of this size.
        QCOMPARE(converted.left(converted.indexOf("[End log]")).count('\n'), 1 + 100000);
    }
};

TARVELO_MAIN_WINDOW_TEST_MAIN(ModemLogsTest)
#include "tst_modemlogs.moc"
