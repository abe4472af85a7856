// The signal-strength plot with the modem simulator answering its polls: the
// minute of samples, the state codes, the switch, and a poll never written
// into an exchange.
#include "logwindow.h"

#include "app/globals.h"

#include <QtTest>

namespace {

QString rawView(MainWindow *window)
{
    return probe(window).ui()->plainTextEdit_logs->toPlainText();
}

int csqQueries(SimulatedModem &modem)
{
    return modem.receivedCommands().count("at$orv_csq?");
}

} // namespace

class SignalPlotTest : public QObject
{
    Q_OBJECT

private:
    // No poll of the window's own timers between the answers a test asks for.
    static void quiet(MainWindow *window)
    {
        probe(window).arrangeSchedule(Schedule::SignalPoll, 0);
        probe(window).arrangeSchedule(Schedule::StatusPoll, 0);
    }

    // The modem answers value to one poll of the window.
    static bool answer(ConnectedWindow &bench, int value)
    {
        MainWindow *window = bench.window;
        if (!bench.modem.setCsq(value))
            return false;
        const QString line = QStringLiteral("> ^ORV_CSQ:%1").arg(value);
        const int before = countOf(rawView(window), line);
        window->getCsq();
        const bool answered = runUntil([&] { return countOf(rawView(window), line) > before; }, 5000);
        quiet(window);
        return answered;
    }

    // A live line that brings the modem back on-line.
    static bool backOnline(ConnectedWindow &bench)
    {
        const bool online = bench.modem.sendLiveLine(QStringLiteral("GSM: ON"))
                && runUntil([&] { return probe(bench.window).modemOnline(); }, 5000);
        quiet(bench.window);
        return online;
    }

    // A status poll of the window's own reaching the modem: the line is in
    // order, so whatever the window wrote before it has arrived too.
    static bool nextPollArrived(ConnectedWindow &bench)
    {
        const auto polls = [&bench] { return bench.modem.receivedCommands().count("at$orv_status?"); };
        const int before = polls();
        bench.window->getDeviceStatus();
        // The poll re-arms the status timer; the signal timer is the test's.
        probe(bench.window).arrangeSchedule(Schedule::StatusPoll, 0);
        return runUntil([&] { return polls() > before; }, 30000);
    }

    static bool startQuiet(ConnectedWindow &bench)
    {
        if (!bench.start())
            return false;
        quiet(bench.window);
        // Answers still on their way land before the plot is cleared: the modem
        // answers in turn, so they come before the answer to one more poll, told
        // apart by a value of its own.
        if (!answer(bench, 16))
            return false;
        bench.window->clearGraph();
        return true;
    }

private slots:
    void aMinuteOfSamples()
    {
        ConnectedWindow bench;
        QVERIFY(startQuiet(bench));
        MainWindow *window = bench.window;
        for (int value = 1; value <= 15; ++value)
            QVERIFY(answer(bench, value));

        QCOMPARE(probe(window).csqPointCount(), 13);
        QCOMPARE(probe(window).csqPlotTime(), 60);
        QVector<double> keys{0.01};
        QVector<double> values;
        for (int i = 1; i <= 12; ++i)
            keys << 5.0 * i;
        keys << 0 << 0;
        for (int value = 15; value >= 1; --value)
            values << value;
        QCOMPARE(csqKeys, keys);
        QCOMPARE(csqValues, values);
        QCOMPARE(probe(window).ui()->customPlot->graph(0)->data()->size(), 15);
        QCOMPARE(probe(window).ui()->label_current_csq->text(), QStringLiteral("15 (48%)"));
        // The same value twice is plotted twice.
        QVERIFY(answer(bench, 15));
        QCOMPARE(csqValues.mid(0, 2), QVector<double>({15, 15}));
        QVERIFY(answer(bench, 31));
        QCOMPARE(probe(window).ui()->label_current_csq->text(), QStringLiteral("31 (100%)"));
        QVERIFY(answer(bench, 1));
        QCOMPARE(probe(window).ui()->label_current_csq->text(), QStringLiteral("1 (3%)"));
    }

    // "^ORV_CSQ:1" in one piece and "7" in the next are one answer.
    void splitAnswer()
    {
        ConnectedWindow bench;
        QVERIFY(startQuiet(bench));
        QVERIFY(bench.modem.misbehave(QStringLiteral("at$orv_csq? count=1 split 10 60")));
        QVERIFY(answer(bench, 17));
        QCOMPARE(probe(bench.window).ui()->label_current_csq->text(), QStringLiteral("17 (54%)"));
        QCOMPARE(csqValues.at(0), 17.0);
        QCOMPARE(probe(bench.window).csqPointCount(), 1);
    }

    // The status report cut inside its marker and inside its value is one
    // report: the operator comes from the whole line.
    void splitStatusReport()
    {
        ConnectedWindow bench;
        QVERIFY(startQuiet(bench));
        MainWindow *window = bench.window;
        // An operator code without a name shows as the number, in both languages.
        const QString unnamed = QStringLiteral("65535");
        QVERIFY(probe(window).ui()->label_current_operator->text() != unnamed);
        QVERIFY(bench.modem.setStatus(QStringLiteral("0100FFFF0004")));
        QVERIFY(bench.modem.misbehave(QStringLiteral("at$orv_status? count=1 split 7 60")));
        window->getDeviceStatus();
        QVERIFY(runUntil([&] { return probe(window).ui()->label_current_operator->text() == unnamed; }, 5000));
        // The line reaches the view with the next delivery of live lines.
        QVERIFY(runUntil([&] { return rawView(window).contains(QStringLiteral("> ^ORV_STATUS:0100FFFF0004")); }, 5000));
    }

    // Every value of 31 or below is a signal, the lowest int included: its
    // percentage is cut towards zero and never overflows.
    void negativeValuesShowTheirPercentage()
    {
        ConnectedWindow bench;
        QVERIFY(startQuiet(bench));
        const QList<QPair<int, QString>> cases{
                {-1, "-1 (-3%)"},
                {-21474837, "-21474837 (-69273667%)"},
                {-2147483647 - 1, "-2147483648 (-6927366606%)"},
        };
        for (const auto &shown : cases) {
            QVERIFY(answer(bench, shown.first));
            QCOMPARE(probe(bench.window).ui()->label_current_csq->text(), shown.second);
        }
    }

    void stateCodes()
    {
        ConnectedWindow bench;
        QVERIFY(startQuiet(bench));
        MainWindow *window = bench.window;
        QLabel *marker = probe(window).ui()->label_csd_connection_established;
        const auto messages = [window](const char *text) {
            return countOf(rawView(window), QStringLiteral("> TVL: ") + QLatin1String(text));
        };

        QVERIFY(answer(bench, 20));
        QCOMPARE(probe(window).ui()->label_current_csq->text(), QStringLiteral("20 (64%)"));
        QVERIFY(answer(bench, 50));
        QCOMPARE(messages("CSD connection established"), 1);
        QVERIFY(marker->isVisible());
        QCOMPARE(probe(window).csdModeOn(), 1);
        QCOMPARE(probe(window).ui()->label_current_csq->text(), QStringLiteral("0 (0%)"));
        QCOMPARE(probe(window).csqPointCount(), 1);
        QVERIFY(answer(bench, 50));
        QCOMPARE(messages("CSD connection established"), 1);
        QVERIFY(marker->isVisible());
        QCOMPARE(probe(window).csqPointCount(), 2);

        QVERIFY(answer(bench, 52));
        QCOMPARE(messages("Waiting for external supply voltage..."), 1);
        QVERIFY(!marker->isVisible());
        QVERIFY(!probe(window).modemOnline());
        QCOMPARE(probe(window).ui()->label_current_operator->text(), QStringLiteral("No data"));
        QCOMPARE(probe(window).csqPointCount(), 1);
        QCOMPARE(csqValues.at(0), 0.0);
        // Off-line, an answer changes nothing.
        QVERIFY(answer(bench, 25));
        QCOMPARE(probe(window).ui()->label_current_csq->text(), QStringLiteral("0 (0%)"));

        const char *const noSim[] = {"No SIM tray 1", "No SIM tray 2", "No SIM 1", "No SIM 2"};
        for (int code = 53; code <= 56; ++code) {
            QVERIFY(backOnline(bench));
            QVERIFY(answer(bench, code));
            QCOMPARE(messages(noSim[code - 53]), 1);
            QVERIFY(!probe(window).modemOnline());
        }

        QVERIFY(backOnline(bench));
        QVERIFY(answer(bench, 17));
        QVERIFY(answer(bench, 60));
        QVERIFY(answer(bench, 60));
        QCOMPARE(messages("Unknown error(^ORV_CSQ:)"), 1);
        QCOMPARE(probe(window).ui()->label_current_csq->text(), QStringLiteral("0 (0%)"));
        QVERIFY(!marker->isVisible());
        // The repeat repeats the last point.
        QCOMPARE(csqValues.mid(0, 3), QVector<double>({17, 17, 17}));

        QVERIFY(answer(bench, 17));
        QVERIFY(answer(bench, 99));
        QCOMPARE(probe(window).ui()->label_current_csq->text(), QStringLiteral("0 (0%)"));
        QCOMPARE(probe(window).csqPointCount(), 1);
        QCOMPARE(csqValues.at(0), 0.0);
        QVERIFY(probe(window).modemOnline());
        // Not one of these codes was taken for a signal in the log.
        QCOMPARE(messages("Unknown error(^ORV_CSQ:)"), 1);
    }

    void missingImeiIsAskedAgain()
    {
        // The modem's first IMEI answer is the all-zero one of a modem that
        // has not read its own yet.
        ConnectedWindow bench;
        bench.modem.setIdentity(SimulatedModemIdentity::ofModel(QStringLiteral("OrvMi")));
        bench.modem.setLiveInterval(600000);
        QVERIFY(bench.modem.start());
        QVERIFY(bench.modem.misbehave(QStringLiteral("at$orv_imei? count=1 value 000000000000000")));
        bench.window = startMainWindow(bench.environment);
        QVERIFY(runUntil([&] { return isFullyConnected(bench.window); }, connectTimeoutMs));
        MainWindow *window = bench.window;
        quiet(window);
        QVERIFY(probe(window).imeiMissing());
        QCOMPARE(probe(window).ui()->lineEdit_imei->text(), QStringLiteral("000000000000000"));
        QVERIFY(answer(bench, 18));
        QVERIFY(runUntil([&] { return probe(window).ui()->lineEdit_imei->text() == QLatin1String("861234050012345"); }, 5000));
        QVERIFY(!probe(window).imeiMissing());
        QVERIFY(bench.modem.receivedCommands().contains("at$orv_imei?"));
    }

    void theSwitch()
    {
        ConnectedWindow bench;
        QVERIFY(startQuiet(bench));
        MainWindow *window = bench.window;
        QVERIFY(answer(bench, 22));
        QVERIFY(answer(bench, 23));

        probe(window).ui()->pushButton_enable_csq_plot->click();
        QVERIFY(!probe(window).ui()->pushButton_enable_csq_plot->isChecked());
        QVERIFY(!probe(window).schedule(Schedule::SignalPoll).running);
        QCOMPARE(probe(window).csqPointCount(), 0);
        QCOMPARE(csqValues, QVector<double>(15, 0.0));
        QCOMPARE(probe(window).ui()->label_current_csq->text(), QStringLiteral("0 (0%)"));
        // What the timer would run asks nothing while the plot is off.
        const int queries = csqQueries(bench.modem);
        window->getCsq();
        QVERIFY(nextPollArrived(bench));
        QCOMPARE(csqQueries(bench.modem), queries);
        QVERIFY(!probe(window).schedule(Schedule::SignalPoll).running);

        // On again: a status report at once, the signal a second later.
        const int statusQueries = bench.modem.receivedCommands().count("at$orv_status?");
        probe(window).ui()->pushButton_enable_csq_plot->click();
        QVERIFY(probe(window).schedule(Schedule::SignalPoll).running);
        QCOMPARE(probe(window).schedule(Schedule::SignalPoll).intervalMs, 1000);
        QVERIFY(runUntil([&] { return bench.modem.receivedCommands().count("at$orv_status?") > statusQueries; }, 3000));
        QVERIFY(runUntil([&] { return csqQueries(bench.modem) > queries; }, 3000));
    }

    void noQueryInsideAnExchange()
    {
        ConnectedWindow bench;
        QVERIFY(startQuiet(bench));
        MainWindow *window = bench.window;
        QVERIFY(bench.modem.misbehave(QStringLiteral("at$orv_dbg=1 count=1 delay 1500")));
        const int queries = csqQueries(bench.modem);
        QTimer::singleShot(400, window, &MainWindow::getCsq);
        // As every exchange runs: with the live reader detached.
        window->detachPortReader();
        QVERIFY(window->enableDebugMode());
        window->attachPortReader();
        QVERIFY(nextPollArrived(bench));
        QCOMPARE(csqQueries(bench.modem), queries);
        // It keeps its rhythm, and asks once the exchange is over.
        QVERIFY(probe(window).schedule(Schedule::SignalPoll).running);
        window->getCsq();
        QVERIFY(runUntil([&] { return csqQueries(bench.modem) == queries + 1; }, 3000));
    }
};

TARVELO_MAIN_WINDOW_TEST_MAIN(SignalPlotTest)
#include "tst_signalplot.moc"
