// MainWindow: firmware upload, program-update checks and the hand-over to the
// updater.
#include "mainwindow.h"
#include "ui_mainwindow.h"

void MainWindow::upgradeFromOldVersion() {}
void MainWindow::checkForUpdates() {}
void MainWindow::startUpdater() {}
void MainWindow::showProgramVersion(QString) {}
void MainWindow::showUpdateInfo() {}

bool MainWindow::checkInternetConnection()
{
    return false;
}

void MainWindow::storeModemSoftwareVersion(QString) {}

// Until the interface version is checked, any known modem software passes.
bool MainWindow::isModemSoftwareSupported(const QString &version)
{
    return !version.isEmpty() && version != QLatin1String("-");
}

void MainWindow::showWarning(const QString &, int) {}
void MainWindow::openFirmwareFile() {}

void MainWindow::on_pushButton_update_app_clicked() {}
