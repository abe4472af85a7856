// The settings read as the user starts it, against its floor. On a simulated
// OrvKa 8.0 of build 98000 (260 read queries) the read button of the shown
// main window is clicked, with its overlay, wait window, progress and log,
// and timed from the click to the line "Read settings operation is completed"
// in the log view; in alternating rounds a bare client on the same simulator
// (the window's port closed meanwhile) sends the read's commands, taken from
// the simulator's transcript, in order and waits for each answer.
//
// Two figures: the median read against the median floor (goal: at most 1.5
// times), and the reads in a row since the program started (goal: the last
// three at most 1.1 times the first three). The reads in a row are compared by
// the processor time the program spent on each, which the load of a shared
// machine does not stretch as it stretches the elapsed times; the elapsed
// times are printed beside them. BENCH_ROUNDS sets the number of rounds
// (default 10).
#include "settingsreadbench.h"

#include "connectedwindow.h"
#include "median.h"
#include "messagecatcher.h"

#include <cstdio>
#include <ctime>

namespace {

constexpr double goal = 1.5;
constexpr double growthGoal = 1.1;
const QString completedLine = QStringLiteral("Read settings operation is completed");

double processorMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
}

int fail(const char *what)
{
    std::fprintf(stderr, "bench_settingstransfer (read): %s\n", what);
    return 1;
}

} // namespace

int runSettingsReadBenchmark()
{
    SimulatedModemIdentity identity = SimulatedModemIdentity::ofModel(QStringLiteral("OrvKa"));
    identity.hardware = QStringLiteral("8.0");
    identity.software = QStringLiteral("2.2-0.098000");
    ConnectedWindow fixture(identity, answerDelayArguments());
    if (!fixture.start())
        return fail("the window did not connect to the simulator");
    MainWindow *window = fixture.window;
    MessageCatcher messages(window);

    const int rounds = qMax(3, qEnvironmentVariableIntValue("BENCH_ROUNDS") ? qEnvironmentVariableIntValue("BENCH_ROUNDS") : 10);
    QList<qint64> readTimes;
    QList<qint64> floorTimes;
    QList<double> processorTimes;
    QList<QByteArray> commands;
    for (int round = 0; round < rounds; ++round) {
        if (round > 0 && !fixture.takePortBack())
            return fail("the window could not open its port again");
        const int before = fixture.modem.receivedCommands().size();
        double processor = 0;
        const qint64 read = fixture.timeUntilLogLine(completedLine, [window, &processor] {
            processor = processorMs();
            probe(window).ui()->pushButton_read_settings->click();
            processor = processorMs() - processor;
        });
        if (read < 0 || messages.messages.isEmpty()
            || messages.messages.last().text != QLatin1String("Settings were successfully read"))
            return fail("the read failed");
        if (commands.isEmpty()) {
            // From the debug output switched off to the clock read at the end.
            commands = fixture.modem.receivedCommands().mid(before, 263);
            if (commands.size() != 263 || commands.first() != "at$orv_dbg=0" || commands.last() != "at$rtc_set?")
                return fail("the read did not send 260 queries between the debug switches and the clock");
        }
        const qint64 floor = fixture.floorOf(commands);
        if (floor <= 0)
            return fail("the bare client got no answer");
        readTimes << read;
        floorTimes << floor;
        processorTimes << processor;
    }

    const double read = median(readTimes);
    const double floor = median(floorTimes);
    const double ratio = read / floor;
    std::printf("settings read through the window, %d queries, %d rounds, answers after %d ms\n",
                int(commands.size()) - 3, rounds, answerDelayMs());
    std::printf("  click to \"completed\": median %.0f ms\n", read);
    std::printf("  floor (bare client):  median %.0f ms\n", floor);
    std::printf("  ratio: %.2f (goal: at most %.2f) %s\n", ratio, goal, ratio <= goal ? "ok" : "OVER");

    std::printf("reads in a row since the start (processor ms / elapsed ms / floor ms):");
    for (int round = 0; round < rounds; ++round)
        std::printf(" %.0f/%lld/%lld", processorTimes[round], static_cast<long long>(readTimes[round]),
                    static_cast<long long>(floorTimes[round]));
    std::printf("\n");
    const double first = median(processorTimes.mid(0, 3));
    const double last = median(processorTimes.mid(rounds - 3));
    const double growth = last / first;
    std::printf("  last three %.0f ms, first three %.0f ms of processor time: growth %.2f (goal: at most %.2f) %s\n",
                last, first, growth, growthGoal, growth <= growthGoal ? "ok" : "OVER");
    return ratio <= goal && growth <= growthGoal ? 0 : 1;
}
