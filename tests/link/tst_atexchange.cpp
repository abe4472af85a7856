/*
 * Runs blocking AT exchanges over a scripted line and checks their results, what they write and
 * how they slice their waits. A test scripts the replies, hands the exchange the hooks of a
 * FastSlices and calls query or command, which return once an answer is judged, the bound is
 * outgrown, the time is used up or the port is gone. query makes up to two attempts of five
 * one-second slices; command cuts its own timeout into slices of at most a second. The slice clock
 * is a Qt timer, so a slice can expire only while events are processed.
 */
#include "link/atexchange.h"
#include "scriptedline.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QtTest>

namespace {

// Wait slices run a hundred times faster than on a real line.
struct FastSlices
{
    QTimer timer;
    bool expired = false;
    // A test clears this to play a port that has vanished.
    bool present = true;
    // The lengths as the exchange asked for them, before they are shortened, so tests compare them
    // in real milliseconds.
    QList<int> slices;

    FastSlices()
    {
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, [this] { expired = true; });
    }

    // The lambdas hold this object's address, so it must outlive the exchange and stay where it
    // is. In order they start a slice, tell whether it is over, tell whether the port is there,
    // and pump events.
    AtExchange::Hooks hooks()
    {
        // expired is cleared before the timer restarts, or the end of an earlier slice would end
        // the new one at once. A slice of 1000 ms lasts 10 ms here, one of 800 ms lasts 8.
        return {[this](int ms) { slices << ms; expired = false; timer.start(ms / 100); },
                [this] { return expired; },
                [this] { return present; },
                [] { QCoreApplication::processEvents(QEventLoop::AllEvents, 5); }};
    }
};

} // namespace

class AtExchangeTest : public QObject
{
    Q_OBJECT

private slots:
    void queryCollectsEchoAnswerAndFinalLine()
    {
        ScriptedLine line;
        line.arrive("stale\r\nOK\r\n");   // left over from an earlier exchange
        // The pieces come at 2, 4 and 6 ms, within one shortened slice. The value ends in OK, and
        // the last piece carries a live line behind the final one, so both ends of the judging are
        // tried.
        line.answers = {{{2, "at$sim_apn1?"}, {4, "\r^SIM_APN1:internet.OK\r\n"}, {6, "\r\nOK\r\nGSM: ON\r\n"}}};
        FastSlices slices;
        AtExchange exchange(&line, slices.hooks());
        // query appends to what the caller already holds: the prefix survives, and the stale lines
        // are not added.
        QByteArray collected("before|");
        QCOMPARE(exchange.query("at$sim_apn1?\r", &collected), AtExchange::QueryResult::Answered);
        QCOMPARE(collected, QByteArray("before|at$sim_apn1?\r^SIM_APN1:internet.OK\r\n\r\nOK\r\n"));
        // The live line after the answer is left for the live-input reader.
        QCOMPARE(line.readAll(), QByteArray("GSM: ON\r\n"));
        QCOMPARE(line.written, QList<QByteArray>{"at$sim_apn1?\r"});
    }

    void querySilence_data()
    {
        QTest::addColumn<int>("silentAttempts");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("writes");
        QTest::newRow("answered on the second attempt") << 1 << int(AtExchange::QueryResult::Answered) << 2;
        QTest::newRow("silent twice") << 2 << int(AtExchange::QueryResult::NoAnswer) << 2;
    }

    void querySilence()
    {
        QFETCH(int, silentAttempts);
        QFETCH(int, result);
        QFETCH(int, writes);
        ScriptedLine line;
        for (int i = 0; i < silentAttempts; ++i)
            line.answers.append(QList<ScriptedLine::Piece>{});
        // After two silent attempts this reply is third in the script and stays unused, because
        // query writes twice at most.
        line.answers.append({{1, "at$gsm_band?\r^GSM_BAND:3\r\n\r\nOK\r\n"}});
        FastSlices slices;
        AtExchange exchange(&line, slices.hooks());
        QByteArray collected;
        QCOMPARE(int(exchange.query("at$gsm_band?\r", &collected)), result);
        QCOMPARE(line.written.size(), writes);
        // Each silent attempt waits five one-second slices.
        QCOMPARE(slices.slices.size(), 5 * silentAttempts + (silentAttempts < 2 ? 1 : 0));
        QCOMPARE(collected.isEmpty(), silentAttempts >= 2);
    }

    void portVanishingEndsTheWaitAtTheSliceEnd()
    {
        ScriptedLine line;
        FastSlices slices;
        slices.present = false;
        AtExchange exchange(&line, slices.hooks());
        QByteArray collected;
        QCOMPARE(exchange.query("at$orv_soft?\r", &collected), AtExchange::QueryResult::PortGone);
        // The missing port is noticed after the first slice, so neither the other four nor a
        // second attempt follow.
        QCOMPARE(slices.slices, QList<int>{1000});
        QString answer;
        // command returns -1 for a vanished port as it does for silence; only query tells the two
        // apart.
        QCOMPARE(exchange.command("at$orv_dbg=0\r", "at$orv_dbg=0\r", &answer, 5000), -1);
    }

    // 1 means OK, 0 either kind of refusal, and -1 that no answer was recognised before the time
    // ran out.
    void commandResults_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("result");
        QTest::newRow("OK") << QByteArray("at$orv_dbg=0\r\r\nOK\r\n") << 1;
        QTest::newRow("ERROR") << QByteArray("at$orv_dbg=0\r\r\nERROR\r\n") << 0;
        QTest::newRow("ACCESS ERROR") << QByteArray("at$orv_dbg=0\r\r\nACCESS ERROR\r\n") << 0;
        QTest::newRow("no final line") << QByteArray("at$orv_dbg=0\r") << -1;
        QTest::newRow("no echo") << QByteArray("\r\nOK\r\n") << -1;
    }

    void commandResults()
    {
        QFETCH(QByteArray, reply);
        QFETCH(int, result);
        ScriptedLine line;
        line.answers = {{{1, reply}}};
        FastSlices slices;
        AtExchange exchange(&line, slices.hooks());
        QString answer;
        // The marker is the echo itself, so once the echo has come the next final line counts.
        QCOMPARE(exchange.command("at$orv_dbg=0\r", "at$orv_dbg=0\r", &answer, 1000), result);
        // The received text is handed back on -1 as well, which lets a caller see what came
        // instead of an answer.
        QCOMPARE(answer, QString::fromLatin1(reply));
    }

    // A flood without a final line ends the exchange where it outgrows the
    // bound, long before its time is up: no second attempt, nothing handed on,
    // the rest left on the line.
    void floodEndsTheExchange()
    {
        // The echo and the prefix add 21 bytes to a value that fills the bound by itself, so the
        // flood cannot fit and a rest must stay on the line.
        const QByteArray flood = "at$orv_all?\r^ORV_ALL:" + QByteArray(AtAnswer::maxLength, '7');
        ScriptedLine line;
        line.answers = {{{1, flood}}, {{1, flood}}};
        FastSlices slices;
        AtExchange exchange(&line, slices.hooks());
        QByteArray collected("before|");
        QCOMPARE(exchange.query("at$orv_all?\r", &collected), AtExchange::QueryResult::TooLong);
        QCOMPARE(collected, QByteArray("before|"));
        QCOMPARE(line.written.size(), 1);
        QCOMPARE(slices.slices, QList<int>{1000});
        QVERIFY(line.bytesAvailable() > 0);

        QString answer;
        QCOMPARE(exchange.command("at$orv_all?\r", QByteArray(), &answer, 10000), -1);
        QVERIFY(answer.isEmpty());
        // The list continues from the query above: the command added one slice, although 10000 ms
        // would have allowed ten.
        QCOMPARE(slices.slices, (QList<int>{1000, 1000}));
    }

    // Full seconds come first and the last slice is the remainder: 2500 ms gives 1000, 1000 and
    // 500.
    void commandSlices_data()
    {
        QTest::addColumn<int>("timeoutMs");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("below a second") << 800 << QList<int>{800};
        QTest::newRow("one second") << 1000 << QList<int>{1000};
        QTest::newRow("three seconds") << 3000 << QList<int>{1000, 1000, 1000};
        QTest::newRow("two and a half") << 2500 << QList<int>{1000, 1000, 500};
    }

    void commandSlices()
    {
        QFETCH(int, timeoutMs);
        QFETCH(QList<int>, expected);
        ScriptedLine line;
        FastSlices slices;
        AtExchange exchange(&line, slices.hooks());
        QString answer;
        // Nothing is scripted to answer, so the slices run out and the list shows the whole
        // division of the timeout.
        QCOMPARE(exchange.command("at$orv_build?\r", "^ORV_BUILD:", &answer, timeoutMs), -1);
        QCOMPARE(slices.slices, expected);
    }

    void commandWaitsForTheMarker()
    {
        ScriptedLine line;
        // The OK at 1 ms comes before the marker and does not end the wait; the one at 3 ms
        // follows ^ORV_IMEI: and does.
        line.answers = {{{1, "at$orv_imei?\r\r\nOK\r\n"}, {3, "^ORV_IMEI:356938035643809\r\n\r\nOK\r\n"}}};
        FastSlices slices;
        AtExchange exchange(&line, slices.hooks());
        QString answer;
        QCOMPARE(exchange.command("at$orv_imei?\r", "^ORV_IMEI:", &answer, 3000), 1);
        QVERIFY(answer.endsWith(QStringLiteral("^ORV_IMEI:356938035643809\r\n\r\nOK\r\n")));
    }

    void emptyCommandIsNotWritten()
    {
        ScriptedLine line;
        FastSlices slices;
        AtExchange exchange(&line, slices.hooks());
        // The text arrives 2 ms later from the event loop, while command is already waiting. With
        // no command there is no echo to look for, so the OK line is enough.
        QTimer::singleShot(2, &line, [&line] { line.arrive("progress 100%\r\nOK\r\n"); });
        QString answer;
        QCOMPARE(exchange.command(QByteArray(), QByteArray(), &answer, 1000), 1);
        QVERIFY(line.written.isEmpty());
    }

    // Between the things that can end it, a wait sleeps: the window's events
    // are pumped once per wake-up, not thousands of times a second.
    void waitsSleepUntilSomethingHappens_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("result");
        QTest::newRow("silence through three slices") << QByteArray() << -1;
        // Without its echo the reply is not accepted and the slices run out, yet its text is still
        // handed back.
        QTest::newRow("answer without echo") << QByteArray("^ORV_NAME:OrvMi.A_B\r\n\r\nOK\r\n") << -1;
        QTest::newRow("answer in the second slice")
                << QByteArray("at$orv_name?\r^ORV_NAME:OrvMi.A_B\r\n\r\nOK\r\n") << 1;
    }

    void waitsSleepUntilSomethingHappens()
    {
        QFETCH(QByteArray, reply);
        QFETCH(int, result);
        ScriptedLine line;
        // An empty reply leaves the script empty. Any other comes at 15 ms, in the second slice,
        // which runs from 10 to 20 ms.
        if (!reply.isEmpty())
            line.answers = {{{15, reply}}};
        FastSlices slices;
        int pumps = 0;
        AtExchange::Hooks hooks = slices.hooks();
        // Replaced before the exchange is built, because the constructor is where it receives its
        // hooks.
        hooks.processEvents = [&pumps] {
            ++pumps;
            QCoreApplication::processEvents();
        };
        AtExchange exchange(&line, hooks);
        QString answer;
        QCOMPARE(exchange.command("at$orv_name?\r", "^ORV_NAME:", &answer, 3000), result);
        QCOMPARE(answer, QString::fromLatin1(reply));
        // Thirty milliseconds at most: a spinning wait pumps thousands of times in them.
        QVERIFY2(pumps <= 20, qPrintable(QString::number(pumps)));
    }

    // A modem that keeps sending without ever ending its answer cannot hold
    // the wait open: both attempts run out their slices while the bytes come.
    void chatterDoesNotHoldTheWaitOpen()
    {
        QList<ScriptedLine::Piece> chatter;
        // One byte every 5 ms from 1 to 4996 ms makes 1000 pieces, enough to reach into each slice
        // of 10 ms.
        for (int ms = 1; ms <= 5000; ms += 5)
            chatter.append({ms, "x"});
        ScriptedLine line;
        line.answers = {chatter, chatter};
        FastSlices slices;
        AtExchange exchange(&line, slices.hooks());
        QByteArray collected;
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(exchange.query("at$gsm_band?\r", &collected), AtExchange::QueryResult::NoAnswer);
        // Two attempts of five slices: arriving bytes neither lengthen an attempt nor save the
        // second one.
        QCOMPARE(slices.slices.size(), 10);
        QCOMPARE(line.written.size(), 2);
        // Two attempts of 50 ms; the chatter would last ten seconds.
        QVERIFY2(clock.elapsed() < 4000, qPrintable(QString::number(clock.elapsed())));
    }

    void wireFormStopsAtAZeroByte()
    {
        // The length is passed because the constructor would otherwise stop at the zero byte
        // itself, and wireForm would have nothing to cut.
        QCOMPARE(AtExchange::wireForm(QByteArray("at$x=1\r\0junk", 12)), QByteArray("at$x=1\r"));
    }
};

// The timers need an application object and its event dispatcher; QCoreApplication provides both
// without a display.
QTEST_GUILESS_MAIN(AtExchangeTest)
#include "tst_atexchange.moc"
