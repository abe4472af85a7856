#include "mainwindow.h"

#include "app/formfonts.h"
#include "app/instanceguard.h"
#include "app/logfile.h"
#include "app/programfolder.h"
#include "app/updatefiles.h"

#include <QDebug>
#include <QApplication>
#include <QByteArray>

#include <vector>

int main(int argc, char **argv)
{
    prepareFormFonts();
    // The window is never shown, so no display is needed. The platform is
    // chosen on the command line, not in the environment, which the program
    // started from here inherits.
    std::vector<char *> arguments(argv, argv + argc);
    char platformOption[] = "-platform";
    char offscreen[] = "offscreen";
    arguments.push_back(platformOption);
    arguments.push_back(offscreen);
    arguments.push_back(nullptr);
    int count = argc + 2;
    QApplication app(count, arguments.data());

    initLogFile(programFolder() + QStringLiteral("/logs/logs_u/"));
    qInstallMessageHandler(messageHandler);

    // One updater at a time writes the exchange files; the program swaps in a
    // new updater only once this lock is free.
    InstanceGuard guard(QString::fromLatin1(UpdateFiles::updaterInstanceName));
    if (!guard.tryAcquire()) {
        qDebug() << "Another updater is running, this one ends";
        closeLogFile();
        return 0;
    }

    MainWindow window(&guard);
    if (!window.isClosed())
        app.exec();
    closeLogFile();
    // Every way out ends with 0.
    return 0;
}
