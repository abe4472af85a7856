// The settings write as the user starts it, against its floor. On a simulated
// OrvMi the write button of the shown main window is clicked, with its
// overlay, wait window, progress and log, and timed from the click to the
// writer's result; in alternating rounds a bare client on the same simulator
// (the window's port closed meanwhile) sends the write's commands (its login
// to the debug output switched on again), taken from the simulator's
// transcript, in order and waits for each answer. Goal: the median write at
// most 1.5 times the median floor.
#include "settingswritebench.h"

#include "connectedwindow.h"
#include "median.h"
#include "messagecatcher.h"
#include "writer/workerthread.h"

#include <cstdio>

namespace {

constexpr int rounds = 7;
constexpr double goal = 1.5;

int fail(const char *what)
{
    std::fprintf(stderr, "bench_settingstransfer (write): %s\n", what);
    return 1;
}

// The writer's commands: from its login to the debug output switched on again.
QList<QByteArray> writersCommands(const QList<QByteArray> &received)
{
    const int start = received.indexOf(QByteArray("at$orv_pwd=1738"));
    const int end = received.indexOf(QByteArray("at$orv_dbg=1"), start);
    return start >= 0 && end > start ? received.mid(start, end - start + 1) : QList<QByteArray>();
}

} // namespace

int runSettingsWriteBenchmark()
{
    ConnectedWindow fixture(SimulatedModemIdentity::ofModel(QStringLiteral("OrvMi")));
    if (!fixture.start())
        return fail("the window did not connect to the simulator");
    MainWindow *window = fixture.window;
    if (!window->worker)
        return fail("the window has no writer");
    MessageCatcher messages(window);

    QElapsedTimer clock;
    qint64 resultAt = -1;
    int result = -1;
    QObject::connect(window->worker, &WorkerThread::request, window, [&](int code) {
        resultAt = clock.elapsed();
        result = code;
    }, Qt::DirectConnection);

    QList<qint64> writes;
    QList<qint64> floors;
    QList<QByteArray> commands;
    for (int round = 0; round < rounds; ++round) {
        if (round > 0 && !fixture.takePortBack())
            return fail("the window could not open its port again");
        const int before = fixture.modem.receivedCommands().size();
        resultAt = -1;
        clock.start();
        window->ui->pushButton_write_settings->click();
        if (result != 0 || resultAt < 0 || messages.messages.isEmpty()
            || messages.messages.last().text != QLatin1String("Settings were successfully written"))
            return fail("the write failed");
        if (commands.isEmpty()) {
            commands = writersCommands(fixture.modem.receivedCommands().mid(before));
            if (commands.size() < 200)
                return fail("the write's commands were not found in the transcript");
        }
        const qint64 floor = fixture.floorOf(commands);
        if (floor <= 0)
            return fail("the bare client got no answer");
        writes << resultAt;
        floors << floor;
    }
    const double write = median(writes);
    const double floor = median(floors);
    const double ratio = write / floor;
    std::printf("settings write through the window, %d commands, %d rounds\n", int(commands.size()), rounds);
    std::printf("  click to the writer's result: median %.0f ms\n", write);
    std::printf("  floor (bare client):          median %.0f ms\n", floor);
    std::printf("  ratio: %.2f (goal: at most %.2f) %s\n", ratio, goal, ratio <= goal ? "ok" : "OVER");
    return ratio <= goal ? 0 : 1;
}
