// MainWindow: the modem's software checks against the server's list and the
// offers of a newer modem software.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "app/globals.h"
#include "app/logfile.h"
#include "app/programfolder.h"
#include "update/publishersignature.h"
#include "update/serverversions.h"
#include "update/updatecheck.h"
#include "update/updatefiles.h"
#include "dialogs/dialogwindow.h"
#include "dialogs/translucentwindow.h"
#include "link/modemidentity.h"

#include <QDir>
#include <QFile>
#include <QTimer>

using namespace UpdateFiles;

namespace {

const int supportedInterface = 22;
const int disconnectCheckMs = 1000;
const int updateCheckAfterStoreMs = 15000;

} // namespace

void MainWindow::storeModemSoftwareVersion(QString version)
{
    updateCheckTimer->stop();
    modemSoftwareSupported = true;
    // The firmware first, then the request: the updater, which may look at
    // once, checks for the modem as it is now, not as it was before an upload.
    writeValues(versionsIni, {{QLatin1String(softwareVersionKey),
                               QStringList{modelPrefix + QLatin1Char('_') + version + QStringLiteral("_H")
                                           + ui->lineEdit_hard_version->text()}}});
    writeValues(updateIni, {{QLatin1String(checkSoftwareUpdateKey), true}});
    updateCheckStep = 1;
    isModemSoftwareSupported(ui->lineEdit_soft_version->text());
    updateCheckTimer->start(updateCheckAfterStoreMs);
}

bool MainWindow::isModemSoftwareSupported(const QString &version)
{
    if (version == QLatin1String("-")) {
        modemSoftwareSupported = false;
        return false;
    }
    const int number = interfaceNumber(version);
    if (number == supportedInterface) {
        modemSoftwareSupported = true;
        return true;
    }
    abortOperation = false;
    {
        const OperationScope operation(this, Operation::SoftwareVersion);
        if (number < supportedInterface) {
            // A modem lost or found while the notice is up ends the upload it offers.
            connectionStateChanged = false;
            const QString text = tr("The modem software is not\nsupported by this version\nof Tarvelo. Update the\n"
                                    "modem software or use the\nappropriate version\nof Tarvelo");
            if (isSoftwareUpdateAvailable(version)) {
                if (showWarning(text, MessageKind::NotSupportedUpdate) && !abortOperation)
                    startDownloadedSoftwareUpdate();
            } else {
                showWarning(text, MessageKind::NotSupported);
            }
        } else {
            const QString text = tr("The modem software is not\nsupported by this version\nof Tarvelo. Update\nTarvelo");
            if (readFlag(updateIni, readyToUpdateKey)) {
                // The new program is waiting: the confirmation goes to the updater
                // and this program ends.
                if (showWarning(text, MessageKind::NotSupportedUpdate) && !abortOperation)
                    confirmProgramUpdate();
            } else {
                showWarning(text, MessageKind::NotSupported);
            }
        }
    }
    if (abortOperation)
        onModemDisconnected();
    return false;
}

bool MainWindow::showWarning(const QString &text, MessageKind kind)
{
    if (translucentWindow->isVisible() || fileDialogOpen)
        return false;
    disconnectCheckTimer->start(disconnectCheckMs);
    translucentWindow->showOverlay();
    const bool answer = dialogWindow->showDialog(kind, tr("Warning"), text);
    translucentWindow->hide();
    disconnectCheckTimer->stop();
    return answer;
}

bool MainWindow::isSoftwareUpdateAvailable(const QString &version)
{
    const QString id = serverSoftwareId(modelPrefix);
    return isSoftwareIdValid(id) && !isVersionUpToDate(version, id) && isFirmwareFileDownloaded(id);
}

QString MainWindow::serverSoftwareId(const QString &prefix)
{
    ServerVersions versions;
    versions.load(configFile(serverVersionsIni));
    UpdateCheck::OfferedModem modem;
    modem.model = prefix;
    modem.hardwareTenths = hardwareTenths(ui->lineEdit_hard_version->text());
    modem.interfaceNumber = supportedInterface;
    // On these models an entry without "_H" stands for a fixed hardware; on
    // the others for the hardware of the entry before it.
    if (modelCode == ModelOrvMi || modelCode == ModelOrvNu)
        modem.unmarkedHardwareTenths = 0;
    else if (modelCode == ModelOrvKa)
        modem.unmarkedHardwareTenths = 20;
    return UpdateCheck::offeredFirmwareEntry(modem, versions.list(QLatin1String(softwareVersionKey)));
}

bool MainWindow::isVersionUpToDate(const QString &local, const QString &serverId)
{
    return !UpdateCheck::isNewerFirmware(local, serverId);
}

bool MainWindow::isSoftwareIdValid(const QString &id)
{
    return UpdateCheck::isFirmwareEntryValid(id);
}

bool MainWindow::isFirmwareFileDownloaded(const QString &id)
{
    const QStringList images = QDir(tempDir).entryList({QStringLiteral("*.bin")}, QDir::Files);
    for (QString name : images) {
        if (name.remove(QStringLiteral(".bin")) == id)
            return true;
    }
    return false;
}

QString MainWindow::firmwareFilePath(const QString &id)
{
    return tempDir + id + QStringLiteral(".bin");
}

void MainWindow::offerSoftwareUpdate()
{
    // Another dialog is up; the next check comes back.
    if (translucentWindow->isVisible())
        return;
    connectionStateChanged = false;
    translucentWindow->showOverlay();
    const bool accepted = dialogWindow->showDialog(MessageKind::Question, tr("Update software"),
                                                   tr("A new version of the software\nwas found. Do you want to update?"));
    translucentWindow->hide();
    if (!accepted) {
        modemSoftwareSupported = false;
        return;
    }
    detachPort();
    startDownloadedSoftwareUpdate();
    reattachPort();
}

void MainWindow::startDownloadedSoftwareUpdate()
{
    const QString id = serverSoftwareId(modelPrefix);
    if (!isSoftwareIdValid(id))
        return;
    const QString image = firmwareFilePath(id);
    // A hash the server lists for the image must match, or it is not used;
    // where the installation has the publisher's key, its signature must
    // name the image and its version too.
    QString problem;
    const bool signedForIt = !PublisherSignature::ofInstallation().isValid()
            || isPublishersRelease(image, SignedFor::exactly(id + QStringLiteral(".bin"), entryVersion(id)), &problem);
    if (!matchesListedHash(image, id + QStringLiteral(".bin")) || !signedForIt) {
        removeWithSignature(image);
        qCDebug(logWarning).noquote() << "Firmware image deleted, not uploaded:" << image << problem;
        return;
    }
    updateDeviceSoftware(image);
    // Read whole before the transfer; once used it is not kept.
    removeWithSignature(image);
}
