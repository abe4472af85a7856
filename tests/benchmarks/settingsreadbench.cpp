// The settings read against its floor. On a simulated OrvKa 8.0 of build
// 98000 (260 read queries) it times readSettingsFromModem on the connected
// window, and in alternating rounds a bare client on the same simulator (the
// window's port closed meanwhile) that sends the read's commands, taken from
// the simulator's transcript, in order and waits for each answer. Prints the
// medians and their ratio; the goal is at most 1.5 times the floor.
//
// BENCH_ROUNDS sets the number of rounds (default 7). For comparison, as many
// rounds follow with the window hidden, so that nothing is painted.
#include "settingsreadbench.h"

#include "mainwindowharness.h"
#include "median.h"
#include "modemport.h"
#include "simulatedmodem.h"
#include "ui_mainwindow.h"

#include <QElapsedTimer>

#include <cstdio>

namespace {

constexpr double goal = 1.5;

int fail(const char *what)
{
    std::fprintf(stderr, "bench_settingstransfer (read): %s\n", what);
    return 1;
}

int runRead()
{
    TestEnvironment environment;
    SimulatedModem modem(environment);
    SimulatedModemIdentity identity = SimulatedModemIdentity::ofModel(QStringLiteral("OrvKa"));
    identity.hardware = QStringLiteral("8.0");
    identity.software = QStringLiteral("2.2-0.098000");
    modem.setIdentity(identity);
    // No live output between the rounds.
    modem.setLiveInterval(600000);
    if (!modem.start())
        return fail("the simulator did not start");
    MainWindow *window = startMainWindow(environment);
    QElapsedTimer connecting;
    connecting.start();
    while (!(window->connected && !window->awaitingConnection && window->ui->pushButton_read_settings->isEnabled())) {
        if (connecting.elapsed() > 30000)
            return fail("the window did not connect");
        QTest::qWait(20);
    }
    // The window's own timers would poll and search between the rounds.
    const QList<QTimer *> timers = window->findChildren<QTimer *>();
    for (QTimer *timer : timers)
        timer->stop();
    window->detachPort();

    const int rounds = qMax(1, qEnvironmentVariableIntValue("BENCH_ROUNDS") ? qEnvironmentVariableIntValue("BENCH_ROUNDS") : 7);
    QList<qint64> readTimes;
    QList<qint64> hiddenReadTimes;
    QList<qint64> floorTimes;
    QList<QByteArray> commands;
    // The last rounds read with the window hidden: what the read costs beside
    // painting the window.
    for (int round = 0; round < 2 * rounds; ++round) {
        const bool hidden = round >= rounds;
        window->setVisible(!hidden);
        if (!window->serialPort->isOpen()) {
            if (!window->openPort(window->portName))
                return fail("the window could not open its port again");
            window->connected = true;
            window->blockPortSignals(true);
        }
        const int before = commands.isEmpty() ? modem.receivedCommands().size() : 0;
        QElapsedTimer timer;
        timer.start();
        if (window->readSettingsFromModem() != 0)
            return fail("the read failed");
        (hidden ? hiddenReadTimes : readTimes) << timer.elapsed();
        if (commands.isEmpty())
            commands = modem.receivedCommands().mid(before);
        if (commands.size() != 263)
            return fail("the read did not send 260 queries between the debug switches and the clock");

        window->closePort();
        ModemPort client;
        if (!client.open(modem.portName()))
            return fail("the bare client could not open the port");
        timer.start();
        for (const QByteArray &command : qAsConst(commands)) {
            const QByteArray wire = command + '\r';
            if (!ModemPort::isComplete(client.exchange(wire), wire))
                return fail("the bare client got no answer");
        }
        if (!hidden)
            floorTimes << timer.elapsed();
        client.port.close();
    }
    const double read = median(readTimes);
    const double floor = median(floorTimes);
    std::printf("settings read, %d queries, %d rounds\n", int(commands.size()) - 3, rounds);
    std::printf("  readSettingsFromModem: median %.0f ms\n", read);
    std::printf("  floor (bare client):   median %.0f ms\n", floor);
    std::printf("  (the same read on the hidden window: median %.0f ms, ratio %.2f)\n", median(hiddenReadTimes),
                floor > 0 ? median(hiddenReadTimes) / floor : 0.0);
    const double ratio = floor > 0 ? read / floor : 0.0;
    std::printf("  ratio: %.2f (goal: at most %.2f)\n", ratio, goal);
    retireMainWindow(window);
    return ratio <= goal ? 0 : 1;
}

} // namespace

int runSettingsReadBenchmark()
{
    return runRead();
}
