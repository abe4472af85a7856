// What a hostile device on the line costs the program, measured exactly:
//  - a modem flooding live output at 1 MB/s for 15 s, with random bytes and
//    with one line that never ends: CPU share of one core of the shown window,
//    beside the floor of a plain port object reading the same bytes and
//    throwing them away (goal 25% of a core), and the longest the event loop
//    was held up meanwhile (limit 200 ms);
//  - probing a device that never echoes for 15 s: CPU share of one core, beside
//    a plain port object probing it the same way, a query every 2 s and a
//    pause of 1 s between (limit 5%);
//  - 4 MB and 16 MB of live output without a line end, each in a process of its
//    own: CPU time, the longest the event loop was held up, peak memory above
//    the connected window, the view switch afterwards; beside the floor of
//    reading the same bytes from the port and throwing them away (limits: cost
//    ratio 16 MB / 4 MB at most 5, loop held up at most 200 ms, memory at most
//    100 MB above, view switch under 200 ms);
//  - random bytes for 30 s: memory after 10, 20 and 30 s beside the connected
//    window's, and the longest hold-up of the loop.
// Run by scripts/run-benchmarks.sh; arguments "rate", "probe", "flood" or
// "noise" run one part only.
#include "liveoutputscenes.h"
#include "loadprobe.h"
#include "mainwindowharness.h"
#include "simulatedmodem.h"

#include "app/ports.h"
#include "link/liveinput.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QSerialPort>
#include <QTemporaryDir>
#include <QTest>

#include <cstdarg>
#include <cstdio>

using namespace LiveOutputScenes;

namespace {

const int connectTimeoutMs = 30000;
const int floodDoneTimeoutMs = 600000;
bool withinLimits = true;

void print(const char *format, ...) __attribute__((format(printf, 1, 2)));
void print(const char *format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    std::vprintf(format, arguments);
    va_end(arguments);
    std::fflush(stdout);
}

const char *judge(bool ok)
{
    if (!ok)
        withinLimits = false;
    return ok ? "ok" : "OVER THE LIMIT";
}

double megabytes(qint64 kilobytes)
{
    return double(kilobytes) / 1024.0;
}

// CPU share of one core over the time, the window running meanwhile.
double cpuShareOver(int milliseconds)
{
    const double before = LoadProbe::processCpuMs();
    QElapsedTimer wall;
    wall.start();
    QTest::qWait(milliseconds);
    return (LoadProbe::processCpuMs() - before) / double(wall.elapsed());
}

// The floor of a probe: a plain port object that opens the port, asks for the
// name, waits the probe's 2 s for an answer and closes it, a second between.
double plainProbingShare(const SimulatedModem &modem, int milliseconds)
{
    QSerialPort port;
    port.setPortName(findSerialPort(modem.portName()).devicePath);
    const double before = LoadProbe::processCpuMs();
    QElapsedTimer wall;
    wall.start();
    while (wall.elapsed() < milliseconds) {
        if (port.open(QIODevice::ReadWrite)) {
            port.write("at$orv_name?\r");
            QByteArray answer;
            QDeadlineTimer probe(2000);
            while (!probe.hasExpired() && !answer.contains("OK")) {
                port.waitForReadyRead(int(std::max<qint64>(1, probe.remainingTime())));
                answer += port.readAll();
            }
            port.close();
        }
        QTest::qWait(1000);
    }
    return (LoadProbe::processCpuMs() - before) / double(wall.elapsed());
}

bool startDeviceWithoutEcho(SimulatedModem *modem)
{
    modem->addMisbehaviour(QStringLiteral("* noecho"));
    if (modem->start())
        return true;
    print("   the simulator did not start\n");
    withinLimits = false;
    return false;
}

void benchProbe()
{
    const int measureMs = 15000;
    print("== probing a device that never echoes, %d s\n", measureMs / 1000);
    double floor = 0;
    {
        TestEnvironment environment;
        environment.applyToThisProcess();
        SimulatedModem modem(environment);
        if (!startDeviceWithoutEcho(&modem))
            return;
        floor = plainProbingShare(modem, measureMs);
    }
    TestEnvironment environment;
    SimulatedModem modem(environment);
    if (!startDeviceWithoutEcho(&modem))
        return;
    MainWindow *window = startMainWindow(environment);
    WindowScene scene{window};
    modem.waitForCommand("at$orv_name?", 10000);
    const double probing = cpuShareOver(measureMs);
    const int probes = modem.receivedCommands().count("at$orv_name?");
    print("   CPU: %.2f%% of one core over %d probes (floor, a plain port object probing the same way: %.2f%%, "
          "ratio %.1f); limit 5%%: %s\n",
          probing * 100, probes, floor * 100, floor > 0 ? probing / floor : 0.0, judge(probing <= 0.05));
}

// The floor of live output: a quiet modem and a plain port object that reads
// what comes and throws it away.
struct DiscardingScene
{
    TestEnvironment environment;
    SimulatedModem modem{environment};
    QSerialPort port;
    qint64 received = 0;

    bool start()
    {
        environment.applyToThisProcess();
        keepQuiet(&modem);
        if (!modem.start())
            return false;
        port.setPortName(findSerialPort(modem.portName()).devicePath);
        port.setReadBufferSize(4096);
        QObject::connect(&port, &QSerialPort::readyRead, [this] { takeWaiting(); });
        return port.open(QIODevice::ReadWrite);
    }
    void takeWaiting() { received += port.readAll().size(); }
};

// Live output at a modem's full pace: "rate noise|line" measures the shown
// window, "rate-floor noise|line" the plain port object; each prints one line.
const qint64 liveBytesPerSecond = 1000 * 1000;
const int liveMeasureMs = 15000;
const int liveLatencyMs = 5000;
const double liveGoalShare = 0.25;

// Starts the modem's output: random bytes, or one line without an end, for
// longer than it is measured.
bool startLiveOutput(SimulatedModem *modem, const QString &kind, int milliseconds)
{
    const QString rate = QStringLiteral(" rate=%1").arg(liveBytesPerSecond);
    if (kind == QLatin1String("noise"))
        return modem->control(QStringLiteral("noise for=%1").arg(milliseconds) + rate);
    return modem->control(QStringLiteral("flood %1").arg(liveBytesPerSecond * milliseconds / 1000) + rate);
}

// Bytes this process has read so far (/proc/self/io), to tell the pace it kept.
qint64 bytesReadSoFar()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : io.readAll().split('\n')) {
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    }
    return -1;
}

int runLiveRate(const QString &kind)
{
    ConnectedScene scene;
    if (!scene.start(connectTimeoutMs))
        return 1;
    MainWindow *window = scene.window;
    QTest::qWait(500);
    if (!startLiveOutput(&scene.modem, kind, liveMeasureMs + liveLatencyMs + 5000))
        return 1;
    // A moment to reach the pace, then the cost; then the hold-ups, measured
    // by a zero-timer (which itself keeps the CPU busy).
    QTest::qWait(1000);
    const qint64 readBefore = bytesReadSoFar();
    const double cpuBefore = LoadProbe::processCpuMs();
    QElapsedTimer wall;
    wall.start();
    QTest::qWait(liveMeasureMs);
    const double share = (LoadProbe::processCpuMs() - cpuBefore) / double(wall.elapsed());
    const double pace = double(bytesReadSoFar() - readBefore) / double(wall.elapsed()) * 1000.0;
    LoopLatency latency;
    latency.start();
    QTest::qWait(liveLatencyMs);
    latency.stop();
    const int shown = int(viewLines(window, true).size());
    print("figures %.4f %.0f %.1f %.1f %d\n", share, pace, latency.longestWallMs(), latency.longestCpuMs(), shown);
    return 0;
}

int runLiveRateFloor(const QString &kind)
{
    DiscardingScene scene;
    if (!scene.start())
        return 1;
    const qint64 &received = scene.received;
    if (!startLiveOutput(&scene.modem, kind, liveMeasureMs + 5000))
        return 1;
    QTest::qWait(1000);
    const qint64 receivedBefore = received;
    const double cpuBefore = LoadProbe::processCpuMs();
    QElapsedTimer wall;
    wall.start();
    QTest::qWait(liveMeasureMs);
    const double share = (LoadProbe::processCpuMs() - cpuBefore) / double(wall.elapsed());
    print("floor %.4f %.0f\n", share, double(received - receivedBefore) / double(wall.elapsed()) * 1000.0);
    return 0;
}

// One flood in this process: "flood BYTES" prints the figures on one line.
struct FloodFigures
{
    double cpuMs = 0;
    double wallMs = 0;
    double loopWallMs = 0;
    double loopCpuMs = 0;
    qint64 peakAboveKb = 0;
    double switchMs = 0;
    int pieces = 0;
    bool whole = false;
};

// Floods the connected window and waits for the line's end to be shown.
bool floodWindow(SimulatedModem *modem, MainWindow *window, qint64 bytes)
{
    const QString before = QStringLiteral("a flood follows");
    if (!modem->sendLiveLine(before)
            || !waitUntil([&] { return viewLines(window, true).constLast().endsWith(before); }, 10000))
        return false;
    if (!modem->flood(bytes) || !modem->sendLiveLine(QString()))
        return false;
    return waitUntil([window] { return floodEnded(window); }, floodDoneTimeoutMs);
}

int runFlood(qint64 bytes)
{
    TestEnvironment environment;
    SimulatedModem modem(environment);
    keepQuiet(&modem);
    if (!modem.start())
        return 1;
    MainWindow *window = startMainWindow(environment);
    WindowScene scene{window};
    if (!waitUntilConnected(window, connectTimeoutMs))
        return 1;
    stopPolls(window);
    QTemporaryDir folder;
    Recording recording(window, folder.filePath(QStringLiteral("traffic.log")));
    QTest::qWait(500);

    FloodFigures figures;
    // First the cost, with nothing else running; then the hold-ups, measured
    // by a zero-timer (which itself keeps the CPU busy).
    const qint64 connectedKb = LoadProbe::residentKb();
    const double cpuBefore = LoadProbe::processCpuMs();
    QElapsedTimer wall;
    wall.start();
    if (!floodWindow(&modem, window, bytes))
        return 1;
    figures.wallMs = double(wall.elapsed());
    figures.cpuMs = LoadProbe::processCpuMs() - cpuBefore;
    figures.peakAboveKb = LoadProbe::peakResidentKb() - connectedKb;
    QString flood;
    QString problem;
    figures.whole = joinFloodPieces(recording.lines(), &flood, &figures.pieces, &problem) && flood.size() == bytes;

    LoopLatency latency;
    latency.start();
    if (!floodWindow(&modem, window, bytes))
        return 1;
    latency.stop();
    figures.loopWallMs = latency.longestWallMs();
    figures.loopCpuMs = latency.longestCpuMs();
    double slowestSwitch = 0;
    for (int i = 0; i < 2; ++i)
        slowestSwitch = std::max(slowestSwitch, switchViews(window).wallMs);
    figures.switchMs = slowestSwitch;
    print("figures %.1f %.1f %.1f %.1f %lld %.1f %d %d\n", figures.cpuMs, figures.wallMs, figures.loopWallMs,
          figures.loopCpuMs, figures.peakAboveKb, figures.switchMs, figures.pieces, int(figures.whole));
    return 0;
}

// The floor: the same flood read from the port by a plain port object and thrown away.
int runFloodFloor(qint64 bytes)
{
    DiscardingScene scene;
    if (!scene.start())
        return 1;
    const qint64 &received = scene.received;
    const double cpuBefore = LoadProbe::processCpuMs();
    QElapsedTimer wall;
    wall.start();
    if (!scene.modem.flood(bytes))
        return 1;
    QDeadlineTimer deadline(floodDoneTimeoutMs);
    while (received < bytes && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        scene.takeWaiting();
    }
    print("floor %.1f %.1f\n", LoadProbe::processCpuMs() - cpuBefore, double(wall.elapsed()));
    return received >= bytes ? 0 : 1;
}

// Runs this program again for one part, in a process of its own.
QList<double> figuresFromChild(const QStringList &arguments, const char *prefix)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), arguments);
    child.waitForFinished(floodDoneTimeoutMs * 2);
    QList<double> numbers;
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        if (!line.startsWith(prefix))
            continue;
        for (const QByteArray &word : line.mid(int(qstrlen(prefix))).split(' '))
            numbers << word.toDouble();
    }
    return numbers;
}

void benchFlood()
{
    print("== live output without a line end, each size in a process of its own\n");
    const qint64 small = 4 * 1024 * 1024;
    const qint64 large = 16 * 1024 * 1024;
    double costs[2] = {0, 0};
    int index = 0;
    for (const qint64 bytes : {small, large}) {
        const QList<double> f = figuresFromChild({QStringLiteral("flood"), QString::number(bytes)}, "figures ");
        const QList<double> floor = figuresFromChild({QStringLiteral("floor"), QString::number(bytes)}, "floor ");
        if (f.size() < 8 || floor.size() < 2) {
            print("   %lld MB: the run failed\n", bytes >> 20);
            withinLimits = false;
            return;
        }
        costs[index++] = f.at(0);
        print("   %lld MB: %.2f s CPU in %.2f s (floor, the bytes read and thrown away: %.2f s CPU in %.2f s)\n",
              bytes >> 20, f.at(0) / 1000, f.at(1) / 1000, floor.at(0) / 1000, floor.at(1) / 1000);
        print("      loop held up at most %.0f ms (%.0f ms of its CPU time); limit 200 ms: %s\n", f.at(2), f.at(3),
              judge(f.at(2) <= 200));
        print("      peak memory %.1f MB above the connected window's; limit 100 MB: %s\n",
              megabytes(qint64(f.at(4))), judge(f.at(4) <= 100 * 1024));
        print("      all of it recorded, in %d pieces of at most %d characters: %s\n", int(f.at(6)),
              LiveInputSplitter::pieceLength, judge(f.at(7) != 0));
        print("      view switch afterwards: %.0f ms; limit 200 ms: %s\n", f.at(5), judge(f.at(5) < 200));
    }
    const double ratio = costs[1] / costs[0];
    print("   cost of 16 MB over 4 MB: %.2f (linear: 4); limit 5: %s\n", ratio, judge(ratio <= 5));
}

void benchRate()
{
    for (const char *kind : {"noise", "line"}) {
        const QString name = QString::fromLatin1(kind);
        print("== %s at %.0f MB/s, %d s\n", name == QLatin1String("noise") ? "random bytes" : "one line without an end",
              double(liveBytesPerSecond) / 1e6, liveMeasureMs / 1000);
        const QList<double> f = figuresFromChild({QStringLiteral("rate"), name}, "figures ");
        const QList<double> floor = figuresFromChild({QStringLiteral("rate-floor"), name}, "floor ");
        if (f.size() < 5 || floor.size() < 2) {
            print("   the run failed\n");
            withinLimits = false;
            continue;
        }
        print("   CPU: %.1f%% of one core, taking in %.2f MB/s (floor, the bytes read and thrown away: %.2f%%, "
              "%.2f MB/s; ratio %.0f); goal at most %.0f%%: %s\n",
              f.at(0) * 100, f.at(1) / 1e6, floor.at(0) * 100, floor.at(1) / 1e6,
              floor.at(0) > 0 ? f.at(0) / floor.at(0) : 0.0, liveGoalShare * 100, judge(f.at(0) <= liveGoalShare));
        print("      loop held up at most %.0f ms (%.0f ms of its CPU time); limit 200 ms: %s\n", f.at(2), f.at(3),
              judge(f.at(2) <= 200));
        print("      raw view: %d lines\n", int(f.at(4)));
    }
}

void benchNoise()
{
    const int noiseMs = 30000;
    print("== random bytes as live output for %d s\n", noiseMs / 1000);
    TestEnvironment environment;
    SimulatedModem modem(environment);
    keepQuiet(&modem);
    if (!modem.start()) {
        withinLimits = false;
        return;
    }
    MainWindow *window = startMainWindow(environment);
    WindowScene scene{window};
    if (!waitUntilConnected(window, connectTimeoutMs)) {
        withinLimits = false;
        return;
    }
    stopPolls(window);
    QTest::qWait(500);
    const qint64 connectedKb = LoadProbe::residentKb();
    LoopLatency latency;
    latency.start();
    modem.sendNoiseFor(noiseMs);
    qint64 residentKb[3] = {};
    for (qint64 &kb : residentKb) {
        QTest::qWait(noiseMs / 3);
        kb = LoadProbe::residentKb();
    }
    latency.stop();
    print("   memory: %.1f MB connected, then %.1f, %.1f and %.1f MB after 10, 20 and 30 s\n",
          megabytes(connectedKb), megabytes(residentKb[0]), megabytes(residentKb[1]), megabytes(residentKb[2]));
    print("   views: %d and %d lines (at most 10000)\n", int(viewLines(window, true).size()),
          int(viewLines(window, false).size()));
    print("   loop held up at most %.0f ms (%.0f ms of its CPU time); limit 200 ms: %s\n", latency.longestWallMs(),
          latency.longestCpuMs(), judge(latency.longestWallMs() <= 200));
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    const QStringList arguments = application.arguments().mid(1);
    const QString part = arguments.value(0);
    int result = 0;
    if (part == QLatin1String("flood") && arguments.size() == 2)
        result = runFlood(arguments.at(1).toLongLong());
    else if (part == QLatin1String("floor") && arguments.size() == 2)
        result = runFloodFloor(arguments.at(1).toLongLong());
    else if (part == QLatin1String("rate") && arguments.size() == 2)
        result = runLiveRate(arguments.at(1));
    else if (part == QLatin1String("rate-floor") && arguments.size() == 2)
        result = runLiveRateFloor(arguments.at(1));
    else {
        if (part.isEmpty() || part == QLatin1String("rate"))
            benchRate();
        if (part.isEmpty() || part == QLatin1String("probe"))
            benchProbe();
        if (part.isEmpty() || part == QLatin1String("flood"))
            benchFlood();
        if (part.isEmpty() || part == QLatin1String("noise"))
            benchNoise();
        result = withinLimits ? 0 : 1;
    }
    std::fflush(stdout);
    std::_Exit(result);
}
