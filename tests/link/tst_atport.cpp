// The modem's port and its exchanges over a pseudo-terminal that the test
// plays as the modem: commands judged by their final line after the echo,
// attempts, slices, polls written only while the port is free, and the
// unsolicited input handed on between exchanges.
#include "link/atport.h"
#include "pseudoterminal.h"
#include "testenvironment.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QtTest>

#include <limits>

namespace {

const QString portName = QStringLiteral("COM9");

// Wait slices run a hundred times faster than on a real line, unless told
// otherwise. The modem's answers come after real milliseconds, so a wait that
// is to take them runs at the line's pace: it ends at the answer instead of
// racing it, which a ten-millisecond slice loses on a busy machine. Silent
// slices may still run fast: the first fastSlices of them.
const int linePace = 1;

struct FastSlices
{
    explicit FastSlices(int speedUp = 100, int fastSlices = std::numeric_limits<int>::max())
        : speedUp(speedUp), fastSlices(fastSlices)
    {
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, [this] { expired = true; });
    }

    int speedUp;
    int fastSlices;
    QTimer timer;
    bool expired = false;
    bool present = true;
    QList<int> slices;
    int pumps = 0;

    std::unique_ptr<EventLoopSlices> waiting()
    {
        return std::make_unique<EventLoopSlices>(EventLoopSlices::Hooks{
                [this](int ms) {
                    slices << ms;
                    expired = false;
                    timer.start(slices.size() <= fastSlices ? ms / speedUp : ms);
                },
                [this] { return expired; },
                [this] { return present; },
                [this] { ++pumps; QCoreApplication::processEvents(QEventLoop::AllEvents, 5); }});
    }
};

// The writer's slices, with the ones begun noted.
class NotedBlockingSlices : public BlockingSlices
{
public:
    NotedBlockingSlices(QList<int> *slices, std::function<bool()> mayGoOn)
        : BlockingSlices(std::move(mayGoOn)), m_slices(slices)
    {
    }

    void startSlice(int ms) override
    {
        *m_slices << ms;
        BlockingSlices::startSlice(ms);
    }

private:
    QList<int> *m_slices;
};

// A modem on a pseudo-terminal and the program's port on its other end.
struct Line
{
    TestEnvironment environment;
    PseudoTerminal modem;
    std::unique_ptr<AtPort> port;

    explicit Line(std::unique_ptr<AtWaiting> waiting)
    {
        environment.applyToThisProcess();
        if (modem.isValid() && modem.publish(environment.ports(), portName)) {
            port = std::make_unique<AtPort>(std::move(waiting));
            port->open(portName);
        }
    }

    bool isOpen() const { return port && port->isOpen(); }

    // What the modem sent has reached the port.
    bool arrived(const QByteArray &bytes)
    {
        return modem.send(bytes) && QTest::qWaitFor([this, &bytes] { return port->bytesAvailable() >= bytes.size(); }, 30000);
    }
};

} // namespace

class AtPortTest : public QObject
{
    Q_OBJECT

private slots:
    void queryCollectsEchoAnswerAndFinalLine()
    {
        FastSlices slices(linePace);
        Line line(slices.waiting());
        QVERIFY(line.isOpen());
        QVERIFY(line.arrived("stale\r\nOK\r\n")); // left over from an earlier exchange
        line.modem.answers = {{{2, "at$sim_apn1?"}, {4, "\r^SIM_APN1:internet.OK\r\n"}, {6, "\r\nOK\r\nGSM: ON\r\n"}}};
        const AtPort::Reply reply = line.port->command("at$sim_apn1?\r", QByteArray(), 5000, 2);
        QCOMPARE(reply.outcome, AtPort::Outcome::Ok);
        QCOMPARE(reply.bytes, QByteArray("at$sim_apn1?\r^SIM_APN1:internet.OK\r\n\r\nOK\r\n"));
        QCOMPARE(line.modem.written, QList<QByteArray>{"at$sim_apn1?\r"});
        // The live line after the answer is left for the live-input reader.
        QVERIFY(QTest::qWaitFor([&line] { return line.port->bytesAvailable() >= 9; }, 30000));
        QCOMPARE(line.port->readAll(), QByteArray("GSM: ON\r\n"));
    }

    void attemptsAfterSilence_data()
    {
        QTest::addColumn<int>("silentAttempts");
        QTest::addColumn<int>("outcome");
        QTest::newRow("answered on the second attempt") << 1 << int(AtPort::Outcome::Ok);
        QTest::newRow("silent twice") << 2 << int(AtPort::Outcome::NoAnswer);
    }

    void attemptsAfterSilence()
    {
        QFETCH(int, silentAttempts);
        QFETCH(int, outcome);
        FastSlices slices(100, 5 * silentAttempts);
        Line line(slices.waiting());
        QVERIFY(line.isOpen());
        for (int i = 0; i < silentAttempts; ++i)
            line.modem.answers.append(QList<PseudoTerminal::Piece>{});
        line.modem.answers.append({{1, "at$gsm_band?\r^GSM_BAND:3\r\n\r\nOK\r\n"}});
        const AtPort::Reply reply = line.port->command("at$gsm_band?\r", QByteArray(), 5000, 2);
        QCOMPARE(int(reply.outcome), outcome);
        QCOMPARE(line.modem.written.size(), 2);
        // Each silent attempt waits five one-second slices.
        QCOMPARE(slices.slices.size(), 5 * silentAttempts + (silentAttempts < 2 ? 1 : 0));
    }

    // A refusal is an answer: no second attempt follows it.
    void refusalEndsTheAttempts()
    {
        FastSlices slices(linePace);
        Line line(slices.waiting());
        QVERIFY(line.isOpen());
        line.modem.answers = {{{1, "at$orv_pwd=1\r\r\nERROR\r\n"}}};
        QCOMPARE(line.port->command("at$orv_pwd=1\r", "at$orv_pwd=1\r", 5000, 2).outcome, AtPort::Outcome::Error);
        QCOMPARE(line.modem.written.size(), 1);
    }

    void portVanishingEndsTheWaitAtTheSliceEnd()
    {
        FastSlices slices;
        Line line(slices.waiting());
        QVERIFY(line.isOpen());
        slices.present = false;
        QCOMPARE(line.port->command("at$orv_soft?\r", QByteArray(), 5000, 2).outcome, AtPort::Outcome::Abandoned);
        QCOMPARE(slices.slices, QList<int>{1000});
        QCOMPARE(line.modem.written.size(), 1);
    }

    // A port closed under the wait (the window's loss handling ran inside it)
    // ends the wait whatever the presence check says.
    void portClosedUnderTheWaitEndsIt()
    {
        FastSlices slices(linePace);
        Line line(slices.waiting());
        QVERIFY(line.isOpen());
        line.modem.onCommand = [&line](const QByteArray &) { line.port->close(); };
        QCOMPARE(line.port->command("at$orv_soft?\r", "^ORV_SOFT:", 5000).outcome, AtPort::Outcome::Abandoned);
        QCOMPARE(slices.slices, QList<int>{1000});
    }

    void commandOutcomes_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("outcome");
        QTest::newRow("OK") << QByteArray("at$orv_dbg=0\r\r\nOK\r\n") << int(AtPort::Outcome::Ok);
        QTest::newRow("ERROR") << QByteArray("at$orv_dbg=0\r\r\nERROR\r\n") << int(AtPort::Outcome::Error);
        QTest::newRow("ACCESS ERROR") << QByteArray("at$orv_dbg=0\r\r\nACCESS ERROR\r\n")
                                      << int(AtPort::Outcome::AccessError);
        QTest::newRow("no final line") << QByteArray("at$orv_dbg=0\r") << int(AtPort::Outcome::NoAnswer);
        QTest::newRow("no echo") << QByteArray("\r\nOK\r\n") << int(AtPort::Outcome::NoAnswer);
    }

    void commandOutcomes()
    {
        QFETCH(QByteArray, reply);
        QFETCH(int, outcome);
        FastSlices slices(linePace);
        Line line(slices.waiting());
        QVERIFY(line.isOpen());
        line.modem.answers = {{{1, reply}}};
        const AtPort::Reply answer = line.port->command("at$orv_dbg=0\r", "at$orv_dbg=0\r", 1000);
        QCOMPARE(int(answer.outcome), outcome);
        QCOMPARE(answer.bytes, reply);
    }

    // A flood without a final line ends the exchange where it outgrows the
    // bound, long before its time is up: no second attempt, the rest left on
    // the line.
    void floodEndsTheExchange()
    {
        FastSlices slices(1);
        Line line(slices.waiting());
        QVERIFY(line.isOpen());
        const QByteArray flood = "at$orv_all?\r^ORV_ALL:" + QByteArray(AtAnswer::maxLength + 4096, '7');
        // The line takes the flood only as the port reads it: it comes from a thread.
        std::unique_ptr<QThread> sender;
        line.modem.onCommand = [&](const QByteArray &) {
            sender.reset(QThread::create([&line, &flood] { line.modem.send(flood); }));
            sender->start();
        };
        const AtPort::Reply reply = line.port->command("at$orv_all?\r", QByteArray(), 30000, 2);
        QCOMPARE(reply.outcome, AtPort::Outcome::TooLong);
        QCOMPARE(line.modem.written.size(), 1);
        QVERIFY(line.port->bytesAvailable() > 0);
        // The rest of the flood is taken so that its sender can end.
        QVERIFY(QTest::qWaitFor([&] {
            line.port->readAll();
            return sender->isFinished();
        }, 30000));
    }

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
        FastSlices slices;
        Line line(slices.waiting());
        QVERIFY(line.isOpen());
        QCOMPARE(line.port->command("at$orv_build?\r", "^ORV_BUILD:", timeoutMs).outcome, AtPort::Outcome::NoAnswer);
        QCOMPARE(slices.slices, expected);
    }

    void commandWaitsForTheMarker()
    {
        FastSlices slices(linePace);
        Line line(slices.waiting());
        QVERIFY(line.isOpen());
        line.modem.answers = {{{1, "at$orv_imei?\r\r\nOK\r\n"}, {3, "^ORV_IMEI:356938035643809\r\n\r\nOK\r\n"}}};
        const AtPort::Reply reply = line.port->command("at$orv_imei?\r", "^ORV_IMEI:", 3000);
        QCOMPARE(reply.outcome, AtPort::Outcome::Ok);
        QVERIFY(reply.text().endsWith(QStringLiteral("^ORV_IMEI:356938035643809\r\n\r\nOK\r\n")));
    }

    void emptyCommandIsNotWritten()
    {
        FastSlices slices(linePace);
        Line line(slices.waiting());
        QVERIFY(line.isOpen());
        line.modem.sendLater("progress 100%\r\nOK\r\n", 2);
        QCOMPARE(line.port->command(QByteArray(), QByteArray(), 1000).outcome, AtPort::Outcome::Ok);
        QVERIFY(line.modem.written.isEmpty());
    }

    void wireFormStopsAtAZeroByte()
    {
        QCOMPARE(AtPort::wireForm(QByteArray("at$x=1\r\0junk", 12)), QByteArray("at$x=1\r"));
    }

    // Between the things that can end it, a wait sleeps: the window's events
    // are pumped once per wake-up, not thousands of times a second.
    void waitsSleepUntilSomethingHappens_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("outcome");
        QTest::newRow("silence through three slices") << QByteArray() << int(AtPort::Outcome::NoAnswer);
        QTest::newRow("answer without echo") << QByteArray("^ORV_NAME:OrvMi.A_B\r\n\r\nOK\r\n")
                                             << int(AtPort::Outcome::NoAnswer);
        QTest::newRow("answer after a pause")
                << QByteArray("at$orv_name?\r^ORV_NAME:OrvMi.A_B\r\n\r\nOK\r\n") << int(AtPort::Outcome::Ok);
    }

    void waitsSleepUntilSomethingHappens()
    {
        QFETCH(QByteArray, reply);
        QFETCH(int, outcome);
        FastSlices slices(reply.isEmpty() ? 100 : linePace);
        Line line(slices.waiting());
        QVERIFY(line.isOpen());
        if (!reply.isEmpty())
            line.modem.answers = {{{15, reply}}};
        const AtPort::Reply answer = line.port->command("at$orv_name?\r", "^ORV_NAME:", 3000);
        QCOMPARE(int(answer.outcome), outcome);
        QCOMPARE(answer.bytes, reply);
        // A spinning wait pumps thousands of times in even the thirty
        // milliseconds of the silent row.
        QVERIFY2(slices.pumps <= 20, qPrintable(QString::number(slices.pumps)));
    }

    // A modem that keeps sending without ever ending its answer cannot hold
    // the wait open: both attempts run out their slices while the bytes come.
    void chatterDoesNotHoldTheWaitOpen()
    {
        FastSlices slices;
        Line line(slices.waiting());
        QVERIFY(line.isOpen());
        QTimer chatter;
        QObject::connect(&chatter, &QTimer::timeout, [&line] { line.modem.send("x"); });
        chatter.start(5);
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(line.port->command("at$gsm_band?\r", QByteArray(), 5000, 2).outcome, AtPort::Outcome::NoAnswer);
        QCOMPARE(slices.slices.size(), 10);
        QCOMPARE(line.modem.written.size(), 2);
        // Two attempts of 50 ms; the chatter would go on for ever.
        QVERIFY2(clock.elapsed() < 4000, qPrintable(QString::number(clock.elapsed())));
    }

    // The writer's slices block on the port, slice by slice as the window's
    // do; a stop is seen after the next silent slice.
    void blockingSlices()
    {
        QList<int> slices;
        bool goOn = true;
        Line line(std::make_unique<NotedBlockingSlices>(&slices, [&goOn] { return goOn; }));
        QVERIFY(line.isOpen());
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(line.port->command("at$orv_dbg=0\r", "at$orv_dbg=0\r", 1500, 2).outcome, AtPort::Outcome::NoAnswer);
        QCOMPARE(slices, (QList<int>{1000, 500, 1000, 500}));
        QVERIFY2(clock.elapsed() >= 3000, qPrintable(QString::number(clock.elapsed())));

        slices.clear();
        goOn = false;
        QCOMPARE(line.port->command("at$orv_soft?\r", QByteArray(), 5000, 2).outcome, AtPort::Outcome::Abandoned);
        QCOMPARE(slices, QList<int>{1000});
    }

    // A wait that brings data spends none of the time, yet data that trickles
    // in without an answer ends the attempt at twice its time.
    void blockingSlicesBoundATrickle()
    {
        QList<int> slices;
        Line line(std::make_unique<NotedBlockingSlices>(&slices, [] { return true; }));
        QVERIFY(line.isOpen());
        // A byte every 100 ms: every wait brings data, none is silent. The
        // blocking wait lets no timer through: the bytes come from a thread.
        QThread *sender = QThread::create([&line] {
            for (int i = 0; i < 40; ++i) {
                line.modem.send("x");
                QThread::msleep(100);
            }
        });
        sender->start();
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(line.port->command("at$orv_soft?\r", QByteArray(), 1000).outcome, AtPort::Outcome::NoAnswer);
        QVERIFY2(clock.elapsed() >= 2000 && clock.elapsed() < 3500, qPrintable(QString::number(clock.elapsed())));
        sender->wait();
        delete sender;
    }

    // Polls go out only while the port is free: not while a command waits
    // for its answer, not while a stream holds it, not when it is closed.
    void pollsWaitForAFreePort()
    {
        FastSlices slices(linePace);
        Line line(slices.waiting());
        QVERIFY(line.isOpen());
        QVERIFY(line.port->isFree());

        bool sentDuringCommand = true;
        QTimer::singleShot(0, [&line, &sentDuringCommand] { sentDuringCommand = line.port->send("at$orv_csq?\r"); });
        line.modem.answers = {{{20, "at$orv_hard?\r^ORV_HARD:2.1\r\n\r\nOK\r\n"}}};
        QCOMPARE(line.port->command("at$orv_hard?\r", "^ORV_HARD:", 3000).outcome, AtPort::Outcome::Ok);
        QVERIFY(!sentDuringCommand);

        {
            const AtPort::Hold download(*line.port);
            QVERIFY(!line.port->isFree());
            QVERIFY(!line.port->send("at$orv_csq?\r"));
        }
        QVERIFY(line.port->send("at$orv_status?\r"));
        QVERIFY(QTest::qWaitFor([&line] { return line.modem.written.size() == 2; }, 30000));
        QCOMPARE(line.modem.written.last(), QByteArray("at$orv_status?\r"));

        line.port->close();
        QVERIFY(!line.port->isFree());
        QVERIFY(!line.port->send("at$orv_status?\r"));
    }

    // What the modem sends between exchanges reaches the callback while it is
    // attached; what arrives during a command is the command's.
    void unsolicitedInputBetweenExchanges()
    {
        FastSlices slices(linePace);
        Line line(slices.waiting());
        QVERIFY(line.isOpen());
        QByteArray taken;
        line.port->setUnsolicitedInput([&taken](const QByteArray &chunk) { taken += chunk; });

        // Detached, the bytes wait on the port.
        QVERIFY(line.arrived("GSM: ON\r\n"));
        QCoreApplication::processEvents();
        QVERIFY(taken.isEmpty());
        line.port->readAll();

        line.port->attachUnsolicitedInput();
        QVERIFY(line.modem.send("TVL: live\r\n"));
        QTRY_COMPARE_WITH_TIMEOUT(taken, QByteArray("TVL: live\r\n"), 30000);

        line.modem.answers = {{{1, "at$orv_hard?\r"}, {5, "^ORV_HARD:2.1\r\n\r\nOK\r\nGSM: OFF\r\n"}}};
        const AtPort::Reply reply = line.port->command("at$orv_hard?\r", "^ORV_HARD:", 3000);
        QCOMPARE(reply.outcome, AtPort::Outcome::Ok);
        QCOMPARE(reply.bytes, QByteArray("at$orv_hard?\r^ORV_HARD:2.1\r\n\r\nOK\r\n"));
        // The line after the final one is unsolicited again, told once the port hears more.
        QVERIFY(line.modem.send("TVL: next\r\n"));
        QTRY_COMPARE_WITH_TIMEOUT(taken, QByteArray("TVL: live\r\nGSM: OFF\r\nTVL: next\r\n"), 30000);

        QVERIFY(line.port->detachUnsolicitedInput());
        QVERIFY(!line.port->detachUnsolicitedInput());
    }

    // Bytes that arrive while the callback runs (it processes events) are
    // handed on too, without the modem sending anything more.
    void inputArrivingDuringTheCallbackIsHandedOn()
    {
        FastSlices slices;
        Line line(slices.waiting());
        QVERIFY(line.isOpen());
        QByteArray taken;
        int calls = 0;
        line.port->setUnsolicitedInput([&](const QByteArray &chunk) {
            taken += chunk;
            if (++calls == 1) {
                line.modem.send("second\r\n");
                QTest::qWaitFor([&line] { return line.port->bytesAvailable() > 0; }, 30000);
            }
        });
        line.port->attachUnsolicitedInput();
        QVERIFY(line.modem.send("first\r\n"));
        QTRY_COMPARE_WITH_TIMEOUT(taken, QByteArray("first\r\nsecond\r\n"), 30000);
    }

    // Blocked, the port tells nothing, neither input nor errors; the hang-up
    // of its line is told all the same, once.
    void blockedPortTellsOnlyItsHangUp()
    {
        FastSlices slices;
        Line line(slices.waiting());
        QVERIFY(line.isOpen());
        QByteArray taken;
        line.port->setUnsolicitedInput([&taken](const QByteArray &chunk) { taken += chunk; });
        line.port->attachUnsolicitedInput();
        QSignalSpy hungUp(line.port.get(), &AtPort::hungUp);
        line.port->blockPortSignals(true);
        QVERIFY(line.port->portSignalsBlocked());
        QVERIFY(line.modem.send("GSM: ON\r\n"));
        line.modem.hangUp();
        QVERIFY(hungUp.wait(30000));
        QVERIFY(taken.isEmpty());
        QCOMPARE(hungUp.count(), 1);
    }
};

QTEST_GUILESS_MAIN(AtPortTest)
#include "tst_atport.moc"
