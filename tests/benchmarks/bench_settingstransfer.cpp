// Settings transfer between the program and the simulated modem, each part
// beside a floor measured in the same run.
#include "settingswritebench.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    return runSettingsWriteBenchmark();
}
