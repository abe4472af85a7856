// The settings write as the user starts it, against its floor. On a simulated
// OrvMi the write button of the shown main window is clicked, with its
// overlay, wait window, progress and log, and timed from the click to the line
// "Write settings operation is completed" in the log view (the wait window has
// closed; the result message follows); in alternating rounds a bare client on
// the same simulator (the window's port closed meanwhile) sends the write's
// commands (its login to the debug output switched on again), taken from the
// simulator's transcript, in order and waits for each answer. Goal: the median
// write at most 1.5 times the median floor.
//
// An operator profile is chosen before the first round, so no question stands
// between the click and the write: the time a question waits for its answer
// is the user's, not the program's. What the window does after the line (the
// result message, the port taken back with a login and the output states) is
// outside the figure, and its commands outside the floor.
//
// The writer sends each command once the previous one is answered, with no
// pause of its own between them: the floor's client does the same.
#include "settingswritebench.h"

#include "connectedwindow.h"
#include "median.h"
#include "messagecatcher.h"
#include "writer/workerthread.h"

#include <cstdio>

namespace {

constexpr int rounds = 7;
constexpr double goal = 1.5;
const QString completedLine = QStringLiteral("Write settings operation is completed");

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
    ConnectedWindow fixture(SimulatedModemIdentity::ofModel(QStringLiteral("OrvMi")), answerDelayArguments());
    if (!fixture.start())
        return fail("the window did not connect to the simulator");
    MainWindow *window = fixture.window;
    if (!probe(window).worker())
        return fail("the window has no writer");
    MessageCatcher messages(window);

    int result = -1;
    QObject::connect(probe(window).worker(), &WorkerThread::request, window, [&](int code) { result = code; },
                     Qt::DirectConnection);
    probe(window).ui()->comboBox_operator_sim1->setCurrentIndex(1);

    QList<qint64> writes;
    QList<qint64> floors;
    QList<QByteArray> commands;
    for (int round = 0; round < rounds; ++round) {
        if (round > 0 && !fixture.takePortBack())
            return fail("the window could not open its port again");
        const int before = fixture.modem.receivedCommands().size();
        result = -1;
        const int shown = messages.messages.size();
        const qint64 write = fixture.timeUntilLogLine(completedLine, [window] {
            probe(window).ui()->pushButton_write_settings->click();
        });
        if (result != 0 || write < 0 || messages.messages.size() != shown + 1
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
        writes << write;
        floors << floor;
    }
    const double write = median(writes);
    const double floor = median(floors);
    const double ratio = write / floor;
    std::printf("settings write through the window, %d commands, %d rounds, answers after %d ms\n",
                int(commands.size()), rounds, answerDelayMs());
    std::printf("  click to \"completed\": median %.0f ms\n", write);
    std::printf("  floor (bare client):  median %.0f ms\n", floor);
    std::printf("  ratio: %.2f (goal: at most %.2f) %s\n", ratio, goal, ratio <= goal ? "ok" : "OVER");
    return ratio <= goal ? 0 : 1;
}
