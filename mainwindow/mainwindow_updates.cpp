// MainWindow: firmware upload, program-update checks and the hand-over to the
// updater.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "app/logfile.h"
#include "app/process.h"
#include "app/programfolder.h"
#include "app/startup.h"
#include "dialogs/dialogwindow.h"
#include "dialogs/translucentwindow.h"

#include <QFile>
#include <QProcess>

void MainWindow::upgradeFromOldVersion() {}
void MainWindow::checkForUpdates() {}
// The updater runs beside the program for its whole life; a new start replaces
// a copy that is still running from an earlier hand-over.
void MainWindow::startUpdater()
{
    if (downloading)
        return;
    if (updaterProcess && updaterProcess->state() != QProcess::NotRunning)
        updaterProcess->kill();
    updaterProcess = nullptr;
    const QString path = programPath(QStringLiteral("updater"));
    if (!QFile::exists(path)) {
        qCDebug(logWarning) << "Error runnig updater.exe: " << QStringLiteral("No such file: %1").arg(path);
        return;
    }
    QProcess updater;
    updater.setProgram(path);
    updater.setWorkingDirectory(programFolder());
    if (!updater.startDetached())
        qCDebug(logWarning) << "Error runnig updater.exe: " << updater.errorString();
}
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

// The outcome of a firmware update, reported when its closing settings write
// has ended. While the message is up, a modem unplugged meanwhile is noticed.
void MainWindow::reportSoftwareUpdate(bool succeeded, const QString &logLine)
{
    if (!abortOperation)
        disconnectCheckTimer->start(1000);
    printToLog(tr("TVL: ") + logLine);
    if (succeeded)
        dialogWindow->showDialog(1, tr("Software update"), tr("Software were successfully written"));
    else
        dialogWindow->showDialog(0, tr("Software update"), tr("Error writing software"));
    translucentWindow->hide();
    disconnectCheckTimer->stop();
}

void MainWindow::softwareUpdateFailed(int status)
{
    qCDebug(logWarning) << "Xmodem transmit error: status:" << status << "\n";
    reportSoftwareUpdate(false, tr("Error updating device software\n"));
}

void MainWindow::softwareUpdateSucceeded(int byteCount)
{
    qCDebug(logInfo) << "Xmodem successfully transmitted" << byteCount << "bytes\n";
    reportSoftwareUpdate(true, tr("Device software was successfully updated\n"));
}
