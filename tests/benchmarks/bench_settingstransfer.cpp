// Settings transfer between the program and the simulated modem, each part
// beside a floor measured in the same run: the write, then the read.
#include "settingsreadbench.h"
#include "settingswritebench.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    const int write = runSettingsWriteBenchmark();
    const int read = runSettingsReadBenchmark();
    std::fflush(stdout);
    std::fflush(stderr);
    // The read leaves a main window behind, whose destruction would end the
    // process on its own terms.
    std::_Exit(write != 0 || read != 0 ? 1 : 0);
}
