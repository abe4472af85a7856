// The configuration program as it runs, driven to the point where the user
// presses "UPDATE APP": the updater has announced a new version, the update
// check shows the button, and the button is pressed. The program must end by
// itself (exit code 0); if it does not, this one ends with 7.
#include "app/formfonts.h"
#include "app/logfile.h"
#include "app/programfolder.h"
#include "update/updatefiles.h"
#include "mainwindow/mainwindow.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <cstdlib>

int main(int argc, char **argv)
{
    prepareFormFonts();
    QApplication application(argc, argv);
    initLogFile(programFolder() + QStringLiteral("/logs/"));
    qInstallMessageHandler(messageHandler);
    auto *window = new MainWindow;
    window->show();
    QTimer::singleShot(500, window, [window] {
        UpdateFiles::writeValues(UpdateFiles::updateIni, {{QLatin1String(UpdateFiles::readyToUpdateKey), true}});
        window->checkForUpdates();
        auto *updateApp = window->findChild<QPushButton *>(QStringLiteral("pushButton_update_app"));
        if (updateApp->isVisible())
            updateApp->click();
    });
    QTimer::singleShot(20000, [] { std::exit(7); });
    return application.exec();
}
