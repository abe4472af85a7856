// The real main window against a device that misbehaves on the line itself:
// one that never echoes, one that floods its output without a line end, one
// that sends random bytes. Figures are judged generously here, so that they
// hold on a loaded machine; tests/benchmarks/bench_liveinput prints them exactly.
#include "liveoutputscenes.h"
#include "loadprobe.h"
#include "mainwindowharness.h"
#include "simulatedmodem.h"

#include "link/liveinput.h"

#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>

using namespace LiveOutputScenes;

namespace {

const int connectTimeoutMs = 90000;

QByteArray digits(int count)
{
    QByteArray bytes;
    bytes.reserve(count);
    while (bytes.size() < count)
        bytes += QByteArray("0123456789").left(count - bytes.size());
    return bytes;
}

int longestLine(const QStringList &lines)
{
    int longest = 0;
    for (const QString &line : lines)
        longest = std::max(longest, line.size());
    return longest;
}

// Bytes in the simulator's escaped form.
QString escaped(const QByteArray &bytes)
{
    QString text;
    for (const char byte : bytes)
        text += QStringLiteral("\\x%1").arg(uchar(byte), 2, 16, QLatin1Char('0'));
    return text;
}

// How many characters of the flood's digits the lines hold, marks aside.
int floodDigits(const QStringList &lines)
{
    int count = 0;
    for (QString line : lines) {
        if (line.endsWith(LiveInputSplitter::continuedMark))
            line.chop(1);
        if (!line.isEmpty() && std::all_of(line.cbegin(), line.cend(), [](QChar c) { return c.isDigit(); }))
            count += line.size();
    }
    return count;
}

// The longest line a view may hold: the stamp, a full piece and its mark.
const int longestShownLine = stampLength + LiveInputSplitter::pieceLength + 1;

} // namespace

class HostileLineTest : public QObject
{
    Q_OBJECT

private slots:
    void probingADeviceWithoutEchoSleeps()
    {
        TestEnvironment environment;
        SimulatedModem modem(environment);
        modem.addMisbehaviour(QStringLiteral("* noecho"));
        QVERIFY(modem.start());
        MainWindow *window = startMainWindow(environment);
        WindowScene scene{window};
        QVERIFY(modem.waitForCommand("at$orv_name?", 10000));

        const double cpuBefore = LoadProbe::processCpuMs();
        QElapsedTimer wall;
        wall.start();
        QTest::qWait(6000);
        const double share = (LoadProbe::processCpuMs() - cpuBefore) / double(wall.elapsed());
        std::fprintf(stderr, "CPU while probing a device without echo: %.1f%% of one core\n", share * 100);
        // The probe sleeps between bytes and timers; a spinning wait takes half
        // a core and more.
        QVERIFY2(share < 0.15, qPrintable(QString::number(share * 100)));
        // Probed again and again, never taken for a modem.
        QVERIFY(modem.receivedCommands().count("at$orv_name?") >= 3);
        QVERIFY(!probe(window).connected());
    }

    void splitLinesAndCharactersArriveWhole()
    {
        TestEnvironment environment;
        SimulatedModem modem(environment);
        keepQuiet(&modem);
        QVERIFY(modem.start());
        MainWindow *window = startMainWindow(environment);
        WindowScene scene{window};
        QVERIFY(waitUntilConnected(window, connectTimeoutMs));
        stopPolls(window);

        // The modem's sign of being on-line, cut in two: the line still counts.
        // Off-line, as a broken signal poll leaves the window.
        window->csqBreak();
        QVERIFY(!probe(window).modemOnline());
        QVERIFY(modem.sendRaw(QStringLiteral("GSM: O")));
        // Taken in and held as the beginning of a line: neither shown nor on
        // its way to the views with the next delivery.
        QTRY_COMPARE_WITH_TIMEOUT(probe(window).liveInput().pending(), QStringLiteral("GSM: O"), 30000);
        QVERIFY(probe(window).liveLines().isEmpty());
        QVERIFY(viewLines(window, true).filter(QStringLiteral("GSM: O")).isEmpty());
        const auto statusLines = [window] { return viewLines(window, true).filter(QStringLiteral("^ORV_STATUS:")).size(); };
        const int statusBefore = statusLines();
        QVERIFY(modem.sendRaw(QStringLiteral("N\\r\\n")));
        QTRY_VERIFY_WITH_TIMEOUT(probe(window).modemOnline(), 30000);
        // Back on-line, the window asks for the status at once: let it answer.
        stopPolls(window);
        QTRY_VERIFY_WITH_TIMEOUT(statusLines() > statusBefore, 30000);
        QVERIFY(viewLines(window, true).filter(QStringLiteral("GSM: O")).size() == 1);
        QCOMPARE(afterStamp(viewLines(window, true).filter(QStringLiteral("GSM: O")).first()), QStringLiteral("GSM: ON"));

        // A character cut between two reads of the port arrives whole.
        const QByteArray word = QStringLiteral("SMS: Привет").toUtf8();
        QVERIFY(modem.sendRaw(escaped(word.left(6))));
        QTest::qWait(300);
        QVERIFY(modem.sendRaw(escaped(word.mid(6) + "\r\n")));
        QTRY_VERIFY_WITH_TIMEOUT(viewLines(window, true).filter(QStringLiteral("SMS: ")).size() == 1, 30000);
        QCOMPARE(afterStamp(viewLines(window, true).filter(QStringLiteral("SMS: ")).first()), QStringLiteral("SMS: Привет"));
    }

    // Lines that come faster than a view could show them one by one: each is
    // recorded, in order, and translated; the views end with the newest.
    void linesOfAFloodAllArrive()
    {
        ConnectedScene scene;
        QVERIFY(scene.start(connectTimeoutMs));
        MainWindow *window = scene.window;
        QTemporaryDir folder;
        Recording recording(window, folder.filePath(QStringLiteral("traffic.log")));
        const QString translated = QStringLiteral("GSM-модуль включен");
        const int translatedBefore = viewLines(window, false).filter(translated).size();

        // More lines than a view keeps, in a few bursts; every 500th is one the
        // readable view translates.
        const int lineCount = 12000;
        const int burst = 2400;
        QStringList sent;
        for (int first = 1; first <= lineCount; first += burst) {
            QString text;
            for (int n = first; n < first + burst; ++n) {
                const QString line = n % 500 == 0 ? QStringLiteral("GSM: ON") : QStringLiteral("LINE %1").arg(n, 5, 10, QLatin1Char('0'));
                sent << line;
                text += line + QStringLiteral("\\r\\n");
            }
            QVERIFY(scene.modem.sendRaw(text));
        }
        QTRY_VERIFY_WITH_TIMEOUT(viewLines(window, true).constLast().endsWith(sent.constLast()), 60000);

        QStringList recorded;
        for (const QString &line : recording.lines()) {
            const QString text = afterStamp(line);
            if (text.startsWith(QLatin1String("LINE ")) || text == QLatin1String("GSM: ON"))
                recorded << text;
        }
        QCOMPARE(recorded, sent);

        QStringList shown;
        for (const QString &line : viewLines(window, true))
            shown << afterStamp(line);
        QVERIFY2(shown.size() <= 10000, qPrintable(QString::number(shown.size())));
        const QStringList newest = sent.mid(sent.indexOf(shown.first()));
        QVERIFY2(newest.size() > 9000, qPrintable(shown.first()));
        QCOMPARE(shown, newest);

        QTRY_COMPARE_WITH_TIMEOUT(viewLines(window, false).filter(translated).size(),
                                  translatedBefore + lineCount / 500, 30000);
    }

    // A full view drops its oldest lines a hundred at a time: never more than
    // the form's 10,000, never fewer than 9,900, the newest always there.
    void viewsKeepTheirNewestLines()
    {
        TestEnvironment environment;
        MainWindow *window = startMainWindow(environment);
        WindowScene scene{window};
        for (const bool raw : {true, false}) {
            for (int i = 1; i <= 10250; ++i)
                logView(window, raw)->appendPlainText(QStringLiteral("line %1").arg(i));
            const QStringList lines = viewLines(window, raw);
            QVERIFY2(lines.size() <= 10000 && lines.size() > 9900, qPrintable(QString::number(lines.size())));
            QCOMPARE(lines.last(), QStringLiteral("line 10250"));
            QCOMPARE(lines.first(), QStringLiteral("line %1").arg(10251 - lines.size()));
        }
    }

    void floodWithoutLineEnd()
    {
        TestEnvironment environment;
        SimulatedModem modem(environment);
        keepQuiet(&modem);
        QVERIFY(modem.start());
        MainWindow *window = startMainWindow(environment);
        WindowScene scene{window};
        QVERIFY(waitUntilConnected(window, connectTimeoutMs));
        stopPolls(window);
        QTemporaryDir folder;
        Recording recording(window, folder.filePath(QStringLiteral("traffic.log")));

        const int floodSize = 4 * 1024 * 1024;
        const qint64 residentBefore = LoadProbe::residentKb();
        LoopLatency latency;
        latency.start();
        QVERIFY(modem.flood(floodSize));
        QVERIFY(modem.sendLiveLine(QString()));
        QTRY_VERIFY_WITH_TIMEOUT(floodEnded(window), 120000);
        latency.stop();
        const qint64 growthKb = LoadProbe::peakResidentKb() - residentBefore;
        std::fprintf(stderr, "4 MB without a line end: loop held up %.0f ms at most (%.0f ms of its CPU time), memory +%lld kB\n",
              latency.longestWallMs(), latency.longestCpuMs(), growthKb);
        QVERIFY2(latency.longestCpuMs() < 200, qPrintable(QString::number(latency.longestCpuMs())));
        QVERIFY2(growthKb < 100 * 1024, qPrintable(QString::number(growthKb)));

        // All of it in the recording and in the raw view, in marked pieces.
        const QByteArray expected = digits(floodSize);
        for (const QStringList &lines : {recording.lines(), viewLines(window, true)}) {
            QString flood;
            int pieces = 0;
            QString problem;
            QVERIFY2(joinFloodPieces(lines, &flood, &pieces, &problem), qPrintable(problem));
            QCOMPARE(flood.size(), expected.size());
            QVERIFY(flood == QString::fromLatin1(expected));
            QCOMPARE(pieces, floodSize / LiveInputSplitter::pieceLength);
            QVERIFY(longestLine(lines) <= longestShownLine);
        }

        // Showing the other view costs what it shows, not what ever came.
        for (int i = 0; i < 2; ++i) {
            const ViewSwitch shown = switchViews(window);
            std::fprintf(stderr, "view switch: %.0f ms (%.0f ms of CPU time)\n", shown.wallMs, shown.cpuMs);
            QVERIFY2(shown.cpuMs < 200, qPrintable(QString::number(shown.cpuMs)));
        }
    }

    // A bulk answer that never ends its line nor says OK: the connection goes
    // on after the read's budget, and the answer lands in the view in pieces.
    void bulkAnswerWithoutLineEnd()
    {
        TestEnvironment environment;
        SimulatedModem modem(environment);
        keepQuiet(&modem);
        modem.addMisbehaviour(QStringLiteral("at$orv_all? count=1 flood 2000000"));
        QVERIFY(modem.start());
        MainWindow *window = startMainWindow(environment);
        WindowScene scene{window};
        LoopLatency latency;
        latency.start();
        QVERIFY(waitUntilConnected(window, connectTimeoutMs));
        latency.stop();
        std::fprintf(stderr, "bulk answer of 2 MB: loop held up %.0f ms at most (%.0f ms of its CPU time)\n", latency.longestWallMs(),
              latency.longestCpuMs());
        QVERIFY2(latency.longestCpuMs() < 500, qPrintable(QString::number(latency.longestCpuMs())));
        const QStringList lines = viewLines(window, true);
        QVERIFY(longestLine(lines) <= longestShownLine);
        QCOMPARE(floodDigits(lines), 2000000);
    }

    // A bulk answer of 100 MB that never ends (a device flooding the line
    // instead of answering): the exchange ends where the answer outgrows its
    // bound, as a failed one, and the program's memory stays near what it
    // held connected.
    void endlessBulkAnswerIsCutShort()
    {
        TestEnvironment environment;
        SimulatedModem modem(environment);
        keepQuiet(&modem);
        // The first connection is an ordinary one; the next bulk answer floods.
        modem.addMisbehaviour(QStringLiteral("at$orv_all? skip=1 count=1 flood 100000000"));
        QVERIFY(modem.start());
        MainWindow *window = startMainWindow(environment);
        WindowScene scene{window};
        QVERIFY(waitUntilConnected(window, connectTimeoutMs));
        const qint64 connectedPeakKb = LoadProbe::peakResidentKb();
        QVERIFY(modem.unplug());
        QTRY_VERIFY_WITH_TIMEOUT(!probe(window).connected(), 30000);
        QVERIFY(modem.plug());

        // Once the clock is asked for, the bulk exchange is over; the window
        // sees the modem go again only between its exchanges.
        QTRY_VERIFY_WITH_TIMEOUT(modem.receivedCommands().count("at$rtc_set?") == 2, 120000);
        QVERIFY(modem.receivedCommands().count("at$orv_all?") == 2);
        QVERIFY(modem.unplug());
        QTRY_VERIFY_WITH_TIMEOUT(!probe(window).connected(), 60000);
        const qint64 growthKb = LoadProbe::peakResidentKb() - connectedPeakKb;
        std::fprintf(stderr, "bulk answer of 100 MB without its final line: peak memory +%lld kB\n", growthKb);
        QVERIFY2(growthKb < 100 * 1024, qPrintable(QString::number(growthKb)));
        // Nothing of the flood was taken as the modem's state.
        QCOMPARE(floodDigits(viewLines(window, true)), 0);
    }

    void randomBytesForAWhile()
    {
        TestEnvironment environment;
        SimulatedModem modem(environment);
        keepQuiet(&modem);
        QVERIFY(modem.start());
        MainWindow *window = startMainWindow(environment);
        WindowScene scene{window};
        QVERIFY(waitUntilConnected(window, connectTimeoutMs));
        stopPolls(window);

        const int noiseMs = qEnvironmentVariableIntValue("TARVELO_NOISE_MS") > 0
                ? qEnvironmentVariableIntValue("TARVELO_NOISE_MS") : 15000;
        LoopLatency latency;
        latency.start();
        QVERIFY(modem.sendNoiseFor(noiseMs));
        QTest::qWait(noiseMs / 3);
        const qint64 residentEarly = LoadProbe::residentKb();
        QTest::qWait(noiseMs - noiseMs / 3 + 1000);
        const qint64 residentLate = LoadProbe::residentKb();
        latency.stop();
        std::fprintf(stderr, "random bytes for %d ms: loop held up %.0f ms at most (%.0f ms of its CPU time), memory %lld kB then %lld kB\n",
              noiseMs, latency.longestWallMs(), latency.longestCpuMs(), residentEarly, residentLate);
        QVERIFY2(latency.longestCpuMs() < 200, qPrintable(QString::number(latency.longestCpuMs())));
        // Flat: the views are full early on and keep their newest lines.
        QVERIFY2(residentLate - residentEarly < 30 * 1024, qPrintable(QString::number(residentLate - residentEarly)));
        for (const bool raw : {true, false}) {
            const QStringList lines = viewLines(window, raw);
            QVERIFY(lines.size() <= 10000);
            QVERIFY(longestLine(lines) <= longestShownLine);
        }

        // Still listening: a line after the noise arrives whole.
        QVERIFY(modem.sendRaw(QStringLiteral("\\r\\nstill here\\r\\n")));
        QTRY_VERIFY_WITH_TIMEOUT(viewLines(window, true).last().endsWith(QLatin1String("> still here")), 30000);
        QVERIFY(probe(window).connected());
    }
};

TARVELO_MAIN_WINDOW_TEST_MAIN(HostileLineTest)
#include "tst_hostileline.moc"
