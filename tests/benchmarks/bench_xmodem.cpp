// One MiB of firmware into the simulator's loader through the program, as the
// user uploads it: the shown main window's firmware flow with its overlay,
// wait window, progress and log, against lrzsz's sx -k into the same loader,
// in turns, each run on a simulator of its own. The figure is the data rate
// from the first block's arrival to the last block's ACK, as the loader
// measures it, the best of three runs each; the goal is at least 0.9 times
// sx's rate. Whole times are printed too: the program's runs from the start of
// its flow to its success message, less the protocol's one-second pause
// before EOT, and also hold the debug switch, the loader command's echo and
// the apply command, which sx does not send.
#include "connectedwindow.h"
#include "messagecatcher.h"
#include "xmodemline.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

const int imageSize = 1024 * 1024;
const int rounds = 3;
constexpr double goal = 0.9;

struct Run
{
    bool ok = false;
    qint64 dataUs = 0;
    qint64 wholeMs = 0;

    double rate() const { return dataUs > 0 ? double(imageSize) / 1024.0 / (double(dataUs) / 1e6) : 0.0; }
};

// What the loader measured of its one transfer.
Run measured(const SimulatedModem &modem, qint64 wholeMs)
{
    Run run;
    run.wholeMs = wholeMs;
    if (!modem.waitForLoaderTransfers(1))
        return run;
    const LoaderTransfer transfer = modem.loaderTransfers().first();
    run.dataUs = transfer.dataUs;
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

    QElapsedTimer whole;
    qint64 reportedAt = -1;
    MessageCatcher messages(window);
    messages.whileShown = [&](const MessageCatcher::Message &) {
        if (reportedAt < 0)
            reportedAt = whole.elapsed();
    };
    // What the firmware button does around the flow.
    window->connectionStateChanged = false;
    window->detachPort();
    whole.start();
    window->updateDeviceSoftware(path);
    if (messages.messages.isEmpty() || messages.messages.first().text != QLatin1String("Software were successfully written"))
        return Run();
    return measured(fixture.modem, reportedAt - window->xmodemTiming.eotPauseMs);
}

Run sx(const QByteArray &image)
{
    TestEnvironment environment;
    SimulatedModem modem(environment);
    QTemporaryDir folder;
    environment.writeFile(folder.filePath(QStringLiteral("image.bin")), image);
    if (!modem.start() || !modem.openLoader())
        return Run();
    QElapsedTimer whole;
    whole.start();
    LrzszOnLine sender(folder.path(), QStringLiteral("sx -k -q image.bin"), modem.devicePath());
    if (!sender.finished(120000))
        return Run();
    return measured(modem, whole.elapsed());
}

void keepBest(Run *best, const Run &run)
{
    if (run.ok && (!best->ok || run.dataUs < best->dataUs))
        *best = run;
}

int runBenchmark()
{
    if (!haveProgram("sx") || !haveProgram("socat")) {
        std::printf("bench_xmodem: sx (lrzsz) and socat are needed: scripts/install-deps.sh\n");
        return 1;
    }
    const QByteArray image = randomImage(imageSize, 3);
    Run reference;
    Run candidate;
    for (int round = 0; round < rounds; ++round) {
        keepBest(&reference, sx(image));
        keepBest(&candidate, program(image));
    }
    if (!reference.ok || !candidate.ok) {
        std::printf("bench_xmodem: a transfer failed (sx %s, the program %s)\n", reference.ok ? "ok" : "failed",
                    candidate.ok ? "ok" : "failed");
        return 1;
    }
    const double ratio = candidate.rate() / reference.rate();
    std::printf("firmware upload, 1 MiB, XMODEM-1K into the simulator's loader (first block to last ACK, best of %d):\n",
                rounds);
    std::printf("  the program  %8.1f KiB/s  (%.1f ms; whole flow to its message %lld ms, less the 1 s pause before EOT)\n",
                candidate.rate(), double(candidate.dataUs) / 1000.0, static_cast<long long>(candidate.wholeMs));
    std::printf("  floor: sx -k %8.1f KiB/s  (%.1f ms; whole transfer %lld ms)\n", reference.rate(),
                double(reference.dataUs) / 1000.0, static_cast<long long>(reference.wholeMs));
    std::printf("  ratio: %.2f (goal: at least %.2f) %s\n", ratio, goal, ratio >= goal ? "ok" : "BELOW");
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
