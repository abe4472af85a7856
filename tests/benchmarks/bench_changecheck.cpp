// The change check runs after every edit: on an unchanged full snapshot (the
// case that walks every comparison) it should cost little more than reading
// the same keys from one open QSettings object.
#include "mainwindowharness.h"
#include "ui_mainwindow.h"

#include "app/setfile.h"
#include "dialogs/clientstash.h"
#include "dialogs/serveraccessvalues.h"

#include <QElapsedTimer>
#include <QPushButton>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const int rounds = 15;
const int checksPerRound = 40;

// Median of the rounds, in microseconds per call.
template<typename Work>
double medianMicroseconds(Work work)
{
    std::vector<double> perCall;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < checksPerRound; ++i)
            work();
        perCall.push_back(timer.nsecsElapsed() / 1000.0 / checksPerRound);
    }
    std::sort(perCall.begin(), perCall.end());
    return perCall[perCall.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestEnvironment environment;
    MainWindow *window = startMainWindow(environment);
    window->activateCheckChangedSet();

    // The check as the program runs it, with nothing else holding the file.
    int sink = 0;
    const double check = medianMicroseconds([&] {
        window->checkChangedSet();
        sink += probe(window).settingsChanged();
    });

    // The table's keys and those the two dialogs compare: both copies of the
    // client keys and the server-access switches (their texts are off).
    QStringList keys = window->settingsTable().keysCompared();
    for (const QString &key : ClientKeys::allNames())
        keys << key << ClientKeys::stashGroup() + QLatin1Char('/') + key;
    keys << ServerAccess::identifierKey();
    for (int n = 1; n <= ServerAccess::connectionCount; ++n)
        keys << ServerAccess::interfaceKey(n) << ServerAccess::ipSwitchKey(n) << ServerAccess::passwordSwitchKey(n);
    const auto settings = openSetFile();
    const double floor = medianMicroseconds([&] {
        for (const QString &key : keys)
            sink += settings->value(key).isValid();
    });
    if (probe(window).settingsChanged()) {
        std::fprintf(stderr, "The unchanged pages were found changed: %s\n",
                     qPrintable(window->settingsTable().firstDifference(*openSetFile())));
        std::_Exit(2);
    }
    const double ratio = check / floor;
    std::printf("checkChangedSet, unchanged full snapshot: %.0f us per check\n", check);
    std::printf("floor, QSettings::value of the same %d keys from one open object: %.0f us\n", int(keys.size()), floor);
    std::printf("ratio %.2f (at most 3)%s\n", ratio, sink < 0 ? " " : "");
    std::fflush(stdout);
    retireMainWindow(window);
    std::_Exit(ratio <= 3.0 ? 0 : 1);
}
