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

bool MainWindow::isModemSoftwareSupported(const QString &)
{
    return false;
}

void MainWindow::showWarning(const QString &, int) {}
void MainWindow::openFirmwareFile() {}

void MainWindow::on_pushButton_update_app_clicked() {}
void MainWindow::on_toolButton_update_firmware_clicked() {}
