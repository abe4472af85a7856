// What a hostile device on the line costs the program, measured exactly:
//  - probing a device that never echoes for 15 s: CPU share of one core, beside
//    the same window idle without any port (limit 5%);
//  - 4 MB and 16 MB of live output without a line end, each in a process of its
//    own: CPU time, the longest the event loop was held up, peak memory above
//    the connected window, the view switch afterwards; beside the floor of
//    reading the same bytes from the port and throwing them away (limits: cost
//    ratio 16 MB / 4 MB at most 5, loop held up at most 200 ms, memory at most
//    100 MB above, view switch under 200 ms);
//  - random bytes for 30 s: memory after 10, 20 and 30 s beside the connected
//    window's, and the longest hold-up of the loop.
// Run by scripts/run-benchmarks.sh; arguments "probe", "flood" or "noise" run
// one part only.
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

void benchProbe()
{
    const int measureMs = 15000;
    print("== probing a device that never echoes, %d s\n", measureMs / 1000);
    double idle = 0;
    {
        TestEnvironment environment;
        MainWindow *window = startMainWindow(environment);
        WindowScene scene{window};
        // Past its start-up, as the probing window is past its first probe.
        QTest::qWait(5000);
        idle = cpuShareOver(measureMs);
    }
    TestEnvironment environment;
    SimulatedModem modem(environment);
    modem.addMisbehaviour(QStringLiteral("* noecho"));
    if (!modem.start()) {
        print("   the simulator did not start\n");
        withinLimits = false;
        return;
    }
    MainWindow *window = startMainWindow(environment);
    WindowScene scene{window};
    modem.waitForCommand("at$orv_name?", 10000);
    const double probing = cpuShareOver(measureMs);
    const int probes = modem.receivedCommands().count("at$orv_name?");
    print("   CPU: %.2f%% of one core over %d probes (floor, the window idle without a port: %.2f%%); "
          "limit 5%%: %s\n",
          probing * 100, probes, idle * 100, judge(probing <= 0.05));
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
    TestEnvironment environment;
    environment.applyToThisProcess();
    SimulatedModem modem(environment);
    keepQuiet(&modem);
    if (!modem.start())
        return 1;
    QSerialPort port;
    port.setPortName(findSerialPort(modem.portName()).devicePath);
    port.setReadBufferSize(4096);
    if (!port.open(QIODevice::ReadWrite))
        return 1;
    qint64 received = 0;
    QObject::connect(&port, &QSerialPort::readyRead, [&port, &received] { received += port.readAll().size(); });
    const double cpuBefore = LoadProbe::processCpuMs();
    QElapsedTimer wall;
    wall.start();
    if (!modem.flood(bytes))
        return 1;
    QDeadlineTimer deadline(floodDoneTimeoutMs);
    while (received < bytes && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        if (port.bytesAvailable() > 0)
            received += port.readAll().size();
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
    else {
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
