// Settings transfer between the shown main window and the simulated modem,
// each part beside a floor measured in the same run: the write, then the
// read (ten times in a row). Arguments "write" or "read" run one part only.
#include "settingsreadbench.h"
#include "settingswritebench.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    const QStringList parts = application.arguments().mid(1);
    const bool all = parts.isEmpty();
    const int write = all || parts.contains(QStringLiteral("write")) ? runSettingsWriteBenchmark() : 0;
    const int read = all || parts.contains(QStringLiteral("read")) ? runSettingsReadBenchmark() : 0;
    std::fflush(stdout);
    std::fflush(stderr);
    // The windows are retired, never destroyed: their destruction would end
    // the process on its own terms.
    std::_Exit(write != 0 || read != 0 ? 1 : 0);
}
