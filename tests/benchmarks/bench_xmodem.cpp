// One MiB into the simulator's firmware loader, from the program's XMODEM
// sender and from lrzsz's sx -k, in one run. The figure is the data rate from
// the first block's arrival to the last block's ACK, as the loader measures
// it, the best of three transfers each, taken in turns; the floor is 0.9 times
// sx's rate. Whole times are printed too: ours holds the one-second pause
// before EOT.
#include "simulatedmodem.h"
#include "xmodemline.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

const int imageSize = 1024 * 1024;
const int rounds = 3;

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

Run ours(const QByteArray &image)
{
    TestEnvironment environment;
    SimulatedModem modem(environment);
    if (!modem.start())
        return Run();
    XmodemLine line(modem.linkPath());
    if (!line.open() || !modem.openLoader())
        return Run();
    XmodemSender sender(&line.port, line.hooks());
    QElapsedTimer whole;
    whole.start();
    if (sender.send(image) <= 0)
        return Run();
    return measured(modem, whole.elapsed());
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

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    if (!haveProgram("sx") || !haveProgram("socat")) {
        std::printf("bench_xmodem: sx (lrzsz) and socat are needed: scripts/install-deps.sh\n");
        return 1;
    }
    const QByteArray image = randomImage(imageSize, 3);
    Run reference;
    Run candidate;
    for (int round = 0; round < rounds; ++round) {
        keepBest(&reference, sx(image));
        keepBest(&candidate, ours(image));
    }
    if (!reference.ok || !candidate.ok) {
        std::printf("bench_xmodem: a transfer failed (sx %s, ours %s)\n", reference.ok ? "ok" : "failed",
                    candidate.ok ? "ok" : "failed");
        return 1;
    }
    const double floor = 0.9 * reference.rate();
    std::printf("XMODEM-1K, 1 MiB into the simulator's loader (first block to last data ACK, best of %d):\n", rounds);
    std::printf("  ours   %8.1f KiB/s  (%.1f ms; whole transfer %lld ms, with the 1 s pause before EOT)\n",
                candidate.rate(), double(candidate.dataUs) / 1000.0, static_cast<long long>(candidate.wholeMs));
    std::printf("  sx -k  %8.1f KiB/s  (%.1f ms; whole transfer %lld ms)\n", reference.rate(),
                double(reference.dataUs) / 1000.0, static_cast<long long>(reference.wholeMs));
    std::printf("  floor  %8.1f KiB/s  (0.9 x sx)  ratio ours/sx %.2f  %s\n", floor, candidate.rate() / reference.rate(),
                candidate.rate() >= floor ? "PASS" : "BELOW FLOOR");
    return candidate.rate() >= floor ? 0 : 1;
}
