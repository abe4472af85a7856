// The end of a settings write gives the port back: after a successful write
// the window reopens its port, logs in, reads the live state of outputs 5 to 8
// and polls again; after a failed one it shows the error and leaves the
// reconnection to the device search.
#include "readingbench.h"

#include "dialogs/waitwindow.h"

#include <QPlainTextEdit>

namespace {

// As the write leaves it: the main window's port closed, the write running,
// the writer's reports of `errors` failed commands taken.
void writeHasRun(MainWindow *window, int errors)
{
    probe(window).arrangeWriteWithoutWriter();
    for (int n = 0; n < errors; ++n)
        window->wrThreadCommandResult(QByteArrayLiteral("at$sim_chg=45\r\nERROR\r\n"), false);
}

} // namespace

class EndWritingTest : public QObject
{
    Q_OBJECT

private slots:
    void successReopensThePort_data()
    {
        QTest::addColumn<int>("errors");
        QTest::addColumn<QString>("message");
        QTest::newRow("no errors") << 0 << "Settings were successfully written";
        QTest::newRow("three errors") << 3
                                      << "Settings are written with errors\n(number of errors: 3).\n"
                                         "Error information is in the\nLOG section.";
    }

    void successReopensThePort()
    {
        QFETCH(int, errors);
        QFETCH(QString, message);
        ReadingBench bench;
        QVERIFY(bench.start(SimulatedModemIdentity::ofModel(QStringLiteral("OrvMi")),
                            {{"gpio_state5", "0,1"}, {"gpio_state6", "0,0"}, {"gpio_state7", "1,1"}}));
        MainWindow *window = bench.window;
        writeHasRun(window, errors);
        QVERIFY(!probe(window).serialPort()->isOpen());
        const int before = bench.modem.receivedCommands().size();

        MessageRecorder recorder(probe(window).dialogWindow());
        window->endWritingSettingsToModem(0);
        QCOMPARE(recorder.messages.size(), 1);
        QCOMPARE(recorder.messages.first().title, QStringLiteral("Writing settings"));
        QCOMPARE(recorder.messages.first().text, message);
        QCOMPARE(probe(window).writeErrorCount(), 0);
        QVERIFY(!probe(window).writingSettings());
        QVERIFY(!probe(window).waitWindow()->isVisible());

        QVERIFY(probe(window).connected());
        QVERIFY(probe(window).serialPort()->isOpen());
        const QList<QByteArray> commands = bench.modem.receivedCommands().mid(before);
        QCOMPARE(commands, (QList<QByteArray>{"at$orv_pwd=1738", "at$gpio_state5?", "at$gpio_state6?",
                                              "at$gpio_state7?", "at$gpio_state8?"}));
        QVERIFY(probe(window).ui()->label_dcd->isEnabled());
        QVERIFY(!probe(window).ui()->label_dsr->isEnabled());
        QVERIFY(probe(window).ui()->label_cts->isEnabled());
        QVERIFY(probe(window).schedule(Schedule::StatusPoll).running);
        QVERIFY(probe(window).schedule(Schedule::ModemSearch).running);
        QVERIFY(probe(window).schedule(Schedule::UpdateCheck).running);
        // The live log reader has the port again.
        QVERIFY(bench.modem.sendLiveLine(QStringLiteral("LIVE AFTER WRITE")));
        QTRY_VERIFY_WITH_TIMEOUT(
                probe(window).ui()->plainTextEdit_logs->toPlainText().contains(QStringLiteral("LIVE AFTER WRITE")), 30000);
    }

    void failureLeavesTheReconnectionToTheSearch()
    {
        ReadingBench bench;
        QVERIFY(bench.start(SimulatedModemIdentity::ofModel(QStringLiteral("OrvMi"))));
        MainWindow *window = bench.window;
        writeHasRun(window, 0);
        const int before = bench.modem.receivedCommands().size();

        MessageRecorder recorder(probe(window).dialogWindow());
        window->endWritingSettingsToModem(1);
        QCOMPARE(recorder.messages.size(), 1);
        QCOMPARE(recorder.messages.first().text, QStringLiteral("Error writing settings\nNo answer from device"));
        QVERIFY(!probe(window).serialPort()->isOpen());
        QCOMPARE(bench.modem.receivedCommands().size(), before);
        QVERIFY(probe(window).schedule(Schedule::ModemSearch).running);
        QVERIFY(!probe(window).writingSettings());
        // The device search finds the modem again.
        QTRY_VERIFY_WITH_TIMEOUT(probe(window).connected() && probe(window).serialPort()->isOpen(), ReadingBench::connectTimeoutMs);
    }
};

TARVELO_MAIN_WINDOW_TEST_MAIN(EndWritingTest)
#include "tst_endwriting.moc"
