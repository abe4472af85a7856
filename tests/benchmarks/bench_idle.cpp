// What the program costs while nobody uses it, measured through /proc/PID/stat
// over the same 60 s for three processes running side by side:
//  - the program with no modem (it looks for one every second);
//  - the program connected to the simulated modem, whose debug output brings a
//    live line every 2 s as a modem's does;
//  - the floor: an empty frameless Qt window of the main window's size.
// Goal: each program at most 0.3 % of one core above the floor. Arguments: the
// measuring time in seconds, and another build of the program to measure (to
// compare two builds). Run by scripts/run-benchmarks.sh.
#include "loadprobe.h"
#include "simulatedmodem.h"
#include "testenvironment.h"

#include "ui_mainwindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QProcess>
#include <QTest>
#include <QWidget>

#include <cstdio>
#include <cstring>

namespace {

const char emptyWindowArgument[] = "--empty-window";
const double goalPercent = 0.3;
const int defaultMeasureSeconds = 60;
// Past the start-up and the first polls of a connection.
const int settleMs = 10000;
const int connectTimeoutMs = 60000;
// The live line interval of a modem left to itself.
const int liveLineIntervalMs = 2000;

int runEmptyWindow(int width, int height)
{
    QWidget window;
    window.setWindowFlags(Qt::FramelessWindowHint);
    window.resize(width, height);
    window.show();
    return qApp->exec();
}

QSize mainWindowSize()
{
    QMainWindow scratch;
    Ui_MainWindow form;
    form.setupUi(&scratch);
    return scratch.size();
}

struct Measured
{
    const char *what;
    QProcess *process;
    double startMs = 0;
    double percent = 0;
};

void stopProcess(QProcess *process)
{
    process->terminate();
    if (!process->waitForFinished(5000)) {
        process->kill();
        process->waitForFinished(5000);
    }
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    if (argc == 4 && std::strcmp(argv[1], emptyWindowArgument) == 0)
        return runEmptyWindow(std::atoi(argv[2]), std::atoi(argv[3]));
    const int measureSeconds = argc >= 2 ? std::max(1, std::atoi(argv[1])) : defaultMeasureSeconds;
    const QString program = argc >= 3 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral(TARVELO_BINARY);

    const QSize size = mainWindowSize();
    TestEnvironment floorEnvironment;
    QProcess emptyWindow;
    floorEnvironment.start(emptyWindow, QCoreApplication::applicationFilePath(),
                           {QString::fromLatin1(emptyWindowArgument), QString::number(size.width()),
                            QString::number(size.height())});

    TestEnvironment aloneEnvironment;
    QProcess alone;
    aloneEnvironment.start(alone, program);

    TestEnvironment modemEnvironment;
    SimulatedModem modem(modemEnvironment);
    modem.setLiveInterval(liveLineIntervalMs);
    QProcess connected;
    if (!modem.start()) {
        std::printf("the simulated modem did not start\n");
        return 1;
    }
    modemEnvironment.start(connected, program);
    if (!emptyWindow.waitForStarted() || !alone.waitForStarted() || !connected.waitForStarted()) {
        std::printf("a program did not start\n");
        return 1;
    }
    if (!modem.waitForCommand("at$orv_dbg=1", connectTimeoutMs)) {
        std::printf("the program did not connect to the simulated modem\n");
        return 1;
    }
    QTest::qWait(settleMs);

    Measured runs[] = {{"the program with no modem", &alone},
                       {"the program connected to a modem", &connected},
                       {"floor, an empty Qt window of the same size", &emptyWindow}};
    for (Measured &run : runs)
        run.startMs = LoadProbe::processCpuMs(run.process->processId());
    QElapsedTimer wall;
    wall.start();
    QTest::qWait(measureSeconds * 1000);
    const double wallMs = double(wall.elapsed());
    for (Measured &run : runs) {
        const double endMs = LoadProbe::processCpuMs(run.process->processId());
        if (run.startMs < 0 || endMs < 0 || run.process->state() != QProcess::Running) {
            std::printf("%s ended before the measurement did\n", run.what);
            return 1;
        }
        run.percent = (endMs - run.startMs) / wallMs * 100.0;
    }
    for (QProcess *process : {&alone, &connected, &emptyWindow})
        stopProcess(process);
    modem.stop();

    const double floor = runs[2].percent;
    std::printf("idle CPU over %d s, share of one core:\n", measureSeconds);
    std::printf("   %s: %.3f %%\n", runs[2].what, floor);
    bool met = true;
    for (int i = 0; i < 2; ++i) {
        const double above = runs[i].percent - floor;
        const bool ok = above <= goalPercent;
        met = met && ok;
        if (floor > 0)
            std::printf("   %s: %.3f %% (%.3f %% above the floor, ratio %.1f); goal at most %.1f %% above: %s\n",
                        runs[i].what, runs[i].percent, above, runs[i].percent / floor, goalPercent,
                        ok ? "ok" : "FAILED");
        else
            std::printf("   %s: %.3f %% (%.3f %% above the floor, ratio -); goal at most %.1f %% above: %s\n",
                        runs[i].what, runs[i].percent, above, goalPercent, ok ? "ok" : "FAILED");
    }
    std::fflush(stdout);
    return met ? 0 : 1;
}
