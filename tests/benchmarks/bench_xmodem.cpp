// One MiB of firmware into the simulator's loader through the program, as the
// user uploads it: the shown main window's firmware flow with its overlay,
// wait window, progress and log, against lrzsz's sx -k into the same loader.
// The two take turns (sx first in one round, the program first in the next),
// each run on a simulator of its own, and every figure is the median of its
// runs, so that a moment of load on the machine moves no figure.
//
// The figure is the data rate from the first block's arrival to the last
// block's ACK, as the loader measures it; the goal is at least 0.9 times
// sx's rate. The whole transfer, also as the loader measures it, runs from
// the start request the sender answered to the EOT's ACK; the program's is
// given less the protocol's fixed one-second pause before EOT, which sx does
// not make. The program's flow, from its start to its success message, also
// holds the debug switch, the loader command's echo and the apply command,
// and its processor time is that of the thread that runs the window.
#include "connectedwindow.h"
#include "median.h"
#include "messagecatcher.h"
#include "xmodemline.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

const int imageSize = 1024 * 1024;
const int defaultRounds = 7;
constexpr double goal = 0.9;

struct Run
{
    bool ok = false;
    qint64 dataUs = 0;
    qint64 wholeUs = 0;
    qint64 flowMs = 0;   // the program's flow to its message
    qint64 cpuUs = 0;    // the program's processor time in its flow
};

double rate(double dataUs)
{
    return dataUs > 0 ? double(imageSize) / 1024.0 / (dataUs / 1e6) : 0.0;
}

qint64 threadCpuUs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

// What the loader measured of its one transfer.
Run measured(const SimulatedModem &modem)
{
    Run run;
    if (!modem.waitForLoaderTransfers(1))
        return run;
    const LoaderTransfer transfer = modem.loaderTransfers().first();
    run.dataUs = transfer.dataUs;
    run.wholeUs = transfer.wholeUs;
    run.ok = transfer.end == QLatin1String("ok");
    return run;
}

Run program(const QByteArray &image)
{
    ConnectedWindow fixture(SimulatedModemIdentity::ofModel(QStringLiteral("OrvMi")),
                            {QStringLiteral("--apply-restart-ms"), QStringLiteral("500")});
    if (!fixture.start())
        return Run();
    MainWindow *window = fixture.window;
    const QString path = fixture.environment.home() + QStringLiteral("/image.bin");
    fixture.environment.writeFile(path, image);

    QElapsedTimer flow;
    qint64 reportedAt = -1;
    qint64 cpuAtStart = 0;
    qint64 cpuAtReport = 0;
    MessageCatcher messages(window);
    messages.whileShown = [&](const MessageCatcher::Message &) {
        if (reportedAt < 0) {
            reportedAt = flow.elapsed();
            cpuAtReport = threadCpuUs();
        }
    };
    // The firmware button and its file dialog; the flow is timed from the
    // dialog's acceptance, the user's last step.
    QTimer answer;
    answer.setInterval(20);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        answer.stop();
        // Typed, as a user would: selectFile depends on the folder's listing,
        // which the dialog loads in the background.
        dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(path);
        cpuAtStart = threadCpuUs();
        flow.start();
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    });
    answer.start();
    probe(window).ui()->toolButton_update_firmware->click();
    if (messages.messages.isEmpty() || messages.messages.first().text != QLatin1String("Software were successfully written"))
        return Run();
    Run run = measured(fixture.modem);
    const int fixedPauseMs = probe(window).xmodemTiming().eotPauseMs;
    run.wholeUs -= qint64(fixedPauseMs) * 1000;
    run.flowMs = reportedAt - fixedPauseMs;
    run.cpuUs = cpuAtReport - cpuAtStart;
    return run;
}

Run sx(const QByteArray &image)
{
    TestEnvironment environment;
    SimulatedModem modem(environment);
    QTemporaryDir folder;
    environment.writeFile(folder.filePath(QStringLiteral("image.bin")), image);
    if (!modem.start() || !modem.openLoader())
        return Run();
    LrzszOnLine sender(folder.path(), QStringLiteral("sx -k -q image.bin"), modem.devicePath());
    if (!sender.finished(120000))
        return Run();
    return measured(modem);
}

int roundsToRun()
{
    const int rounds = qEnvironmentVariableIntValue("BENCH_ROUNDS");
    return rounds > 0 ? rounds : defaultRounds;
}

int runBenchmark()
{
    if (!haveProgram("sx") || !haveProgram("socat")) {
        std::printf("bench_xmodem: sx (lrzsz) and socat are needed: scripts/install-deps.sh\n");
        return 1;
    }
    const QByteArray image = randomImage(imageSize, 3);
    const int rounds = roundsToRun();
    QList<Run> references;
    QList<Run> candidates;
    for (int round = 0; round < rounds; ++round) {
        if (round % 2 == 0) {
            references << sx(image);
            candidates << program(image);
        } else {
            candidates << program(image);
            references << sx(image);
        }
        if (!references.last().ok || !candidates.last().ok) {
            std::printf("bench_xmodem: a transfer failed in round %d (sx %s, the program %s)\n", round + 1,
                        references.last().ok ? "ok" : "failed", candidates.last().ok ? "ok" : "failed");
            return 1;
        }
    }
    const auto medianOf = [](const QList<Run> &runs, qint64 Run::*field) {
        QList<qint64> values;
        for (const Run &run : runs)
            values << run.*field;
        return median(values);
    };
    const double programData = medianOf(candidates, &Run::dataUs);
    const double sxData = medianOf(references, &Run::dataUs);
    const double programWhole = medianOf(candidates, &Run::wholeUs);
    const double sxWhole = medianOf(references, &Run::wholeUs);
    const double ratio = rate(programData) / rate(sxData);

    std::printf("firmware upload, 1 MiB, XMODEM-1K into the simulator's loader (medians of %d alternating runs each):\n",
                rounds);
    std::printf("  first to last block (the loader's first block to its last ACK):\n");
    std::printf("    the program  %8.1f KiB/s  (%.1f ms)\n", rate(programData), programData / 1000.0);
    std::printf("    floor: sx -k %8.1f KiB/s  (%.1f ms)\n", rate(sxData), sxData / 1000.0);
    std::printf("  whole transfer (the answered start request to the EOT's ACK):\n");
    std::printf("    the program  %8.1f ms  (less the protocol's fixed 1000 ms pause before EOT)\n",
                programWhole / 1000.0);
    std::printf("    floor: sx -k %8.1f ms  (ratio of times %.2f)\n", sxWhole / 1000.0, programWhole / sxWhole);
    std::printf("  the program's flow to its message %.0f ms (less the 1000 ms pause; with the debug switch, the "
                "loader command and the apply), processor time %.1f ms\n",
                medianOf(candidates, &Run::flowMs), medianOf(candidates, &Run::cpuUs) / 1000.0);
    std::printf("  ratio: %.2f of sx's rate (goal: at least %.2f) %s\n", ratio, goal, ratio >= goal ? "ok" : "BELOW");
    return ratio >= goal ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    const int result = runBenchmark();
    std::fflush(stdout);
    std::fflush(stderr);
    // The program's windows are retired, never destroyed: their destruction
    // would end the process on its own terms.
    std::_Exit(result);
}
