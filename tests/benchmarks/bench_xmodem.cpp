// One MiB into the simulator's firmware loader, from the program's XMODEM
// sender and from lrzsz's sx -k, in one run. The figure is the data rate from
// the first block's arrival to the last block's ACK, as the loader measures
// it; the floor is 0.9 times sx's rate. Whole times are printed too: ours
// holds the one-second pause before EOT.
#include "simulatedmodem.h"
#include "xmodemline.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

namespace {

const int imageSize = 1024 * 1024;

struct Run
{
    bool ok = false;
    qint64 dataMs = 0;
    qint64 wholeMs = 0;
};

double rate(const Run &run)
{
    return run.dataMs > 0 ? double(imageSize) / 1024.0 / (double(run.dataMs) / 1000.0) : 0.0;
}

Run ours(const QByteArray &image)
{
    TestEnvironment environment;
    SimulatedModem modem(environment);
    Run run;
    if (!modem.start())
        return run;
    XmodemLine line(modem.linkPath());
    if (!line.open() || !modem.openLoader())
        return run;
    XmodemSender sender(&line.port, line.hooks());
    QElapsedTimer whole;
    whole.start();
    const int sent = sender.send(image);
    run.wholeMs = whole.elapsed();
    if (sent <= 0 || !modem.waitForLoaderTransfers(1))
        return run;
    run.dataMs = modem.loaderTransfers().first().dataMs;
    run.ok = modem.loaderTransfers().first().end == QLatin1String("ok");
    return run;
}

Run sx(const QByteArray &image)
{
    TestEnvironment environment;
    SimulatedModem modem(environment);
    QTemporaryDir folder;
    Run run;
    environment.writeFile(folder.filePath(QStringLiteral("image.bin")), image);
    if (!modem.start() || !modem.openLoader())
        return run;
    QElapsedTimer whole;
    whole.start();
    LrzszOnLine sender(folder.path(), QStringLiteral("sx -k -q image.bin"), modem.devicePath());
    if (!sender.finished(120000))
        return run;
    run.wholeMs = whole.elapsed();
    if (!modem.waitForLoaderTransfers(1))
        return run;
    run.dataMs = modem.loaderTransfers().first().dataMs;
    run.ok = modem.loaderTransfers().first().end == QLatin1String("ok");
    return run;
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
    const Run reference = sx(image);
    const Run measured = ours(image);
    if (!reference.ok || !measured.ok) {
        std::printf("bench_xmodem: a transfer failed (sx %s, ours %s)\n", reference.ok ? "ok" : "failed",
                    measured.ok ? "ok" : "failed");
        return 1;
    }
    const double floor = 0.9 * rate(reference);
    std::printf("XMODEM-1K, 1 MiB into the simulator's loader (first block to last data ACK):\n");
    std::printf("  ours   %8.1f KiB/s  (%lld ms; whole transfer %lld ms, with the 1 s pause before EOT)\n",
                rate(measured), static_cast<long long>(measured.dataMs), static_cast<long long>(measured.wholeMs));
    std::printf("  sx -k  %8.1f KiB/s  (%lld ms; whole transfer %lld ms)\n", rate(reference),
                static_cast<long long>(reference.dataMs), static_cast<long long>(reference.wholeMs));
    std::printf("  floor  %8.1f KiB/s  (0.9 x sx)  ratio ours/sx %.2f  %s\n", floor,
                rate(measured) / rate(reference), rate(measured) >= floor ? "PASS" : "BELOW FLOOR");
    return rate(measured) >= floor ? 0 : 1;
}
