// MainWindow: firmware upload, the modem's software checks and offers, the
// program-update checks, the hand-over to the updater and the change list.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "app/crashsignals.h"
#include "app/globals.h"
#include "app/helplinks.h"
#include "app/instanceguard.h"
#include "app/logfile.h"
#include "app/process.h"
#include "app/programfolder.h"
#include "app/textfile.h"
#include "update/downloader.h"
#include "update/filereplacement.h"
#include "update/publishersignature.h"
#include "update/serverversions.h"
#include "update/updatefiles.h"
#include "dialogs/dialogwindow.h"
#include "dialogs/translucentwindow.h"
#include "dialogs/updateinfowindow.h"
#include "dialogs/waitwindow.h"
#include "link/firmwareimage.h"
#include "link/modemidentity.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSerialPort>
#include <QSettings>
#include <QTimer>
#include <QUrl>

using namespace UpdateFiles;

namespace {

const int supportedInterface = 22;
const int applyTimeoutMs = 30000;
const int searchIntervalMs = 1000;
const int searchAfterUpdateMs = 5000;
const int pollIntervalMs = 5000;
const int disconnectCheckMs = 1000;
const int updateCheckAfterStoreMs = 15000;
const int updateCheckAfterSwapMs = 15000;
const int oldGenerationLastVersion = 111221;
const QByteArray loadCommand("at$frm_load=u\r");
const QByteArray applyCommand("at$frm_apply=u\r");

} // namespace

// ---------------------------------------------------------------------------
// Firmware upload

quint16 MainWindow::crc16(const char *data, int length)
{
    return XmodemSender::crc16(data, length);
}

// The sender waits on the port itself and lets the window's events through
// between its waits at a bounded rate, so the window stays painted while the
// blocks go at the line's pace.
XmodemSender MainWindow::xmodemSender(std::function<void(int sent)> acknowledged)
{
    return serialPort->xmodemSender({[] { QCoreApplication::processEvents(); },
                                     [this] { return isConnectedPortPresent(); }, [](int ms) { delay(ms); },
                                     std::move(acknowledged)},
                                    xmodemTiming);
}

int MainWindow::waitForByte(int *byte, int timeoutMs)
{
    return xmodemSender().waitForByte(byte, timeoutMs);
}

bool MainWindow::sendAndWaitEcho(const QByteArray &command, int timeoutMs)
{
    if (!connected)
        return false;
    return xmodemSender().sendAndWaitEcho(command, timeoutMs);
}

int MainWindow::xmodemTransmit(const QByteArray &image, int size)
{
    // A conversion leaves the rest of the progress to the settings written back.
    const int scale = update1xTo2x ? 94 : 100;
    serialPort->readAll();
    if (!sendAndWaitEcho(loadCommand, xmodemTiming.echoWaitMs))
        return XmodemSender::EndRefused;
    // A line per block: written as they come, pushed to the disk in bursts.
    const LogFlushHold blockLines;
    // The wait window hears of each new percentage once; the blocks in
    // between would only set the same text again.
    int shownProgress = -1;
    return xmodemSender([this, scale, size, &shownProgress](int sent) {
               qCDebug(logDebug) << "Sent bytes: " << sent;
               // An empty image is all fill: it is done with its one block.
               const int progress = size > 0 ? int(qint64(sent) * scale / size) : scale;
               if (progress != shownProgress) {
                   shownProgress = progress;
                   emit setProgress(progress);
               }
           }).send(image.left(size));
}

bool MainWindow::applyDeviceSoftware()
{
    qCDebug(logDebug) << "Perform applying software...";
    const AtPort::Reply reply = sendAndWait(applyCommand, applyCommand, applyTimeoutMs);
    const QString answer = reply.text();
    // A modem that restarts at once takes its port away before its OK.
    const bool applied = reply.outcome == AtPort::Outcome::Ok
            || (!connected && answer.contains(QString::fromLatin1(applyCommand)));
    if (applied)
        qCDebug(logDebug) << "Applying software answer: " << "OK";
    else if (reply.isAnswered())
        qCDebug(logDebug) << "Applying software answer: " << "ERROR";
    else
        qCDebug(logDebug) << "Applying software answer: " << answer;
    return applied;
}

// The outcome of a firmware update, reported at the end of its flow or of the
// settings write that closes a conversion. While the message is up, a modem
// unplugged meanwhile is noticed.
void MainWindow::reportSoftwareUpdate(bool succeeded, const QString &logLine)
{
    if (!abortOperation)
        disconnectCheckTimer->start(disconnectCheckMs);
    printToLog(tr("TVL: ") + logLine);
    if (succeeded)
        dialogWindow->showDialog(1, tr("Software update"), tr("Software were successfully written"));
    else
        dialogWindow->showDialog(0, tr("Software update"), tr("Error writing software"));
    translucentWindow->hide();
    if (succeeded) {
        // The modem restarts into its new software: the search resumes once
        // its port has gone.
        const QDeadlineTimer restart(modemRestartWaitMs);
        while (!abortOperation && !restart.hasExpired())
            delay(int(qMin<qint64>(1000, qMax<qint64>(1, restart.remainingTime()))));
    }
    disconnectCheckTimer->stop();
}

void MainWindow::softwareUpdateSucceeded(int byteCount)
{
    qCDebug(logInfo) << "Xmodem successfully transmitted" << byteCount << "bytes\n";
    reportSoftwareUpdate(true, tr("Device software was successfully updated\n"));
}

void MainWindow::softwareUpdateFailed(int status)
{
    qCDebug(logWarning) << "Xmodem transmit error: status:" << status << "\n";
    reportSoftwareUpdate(false, tr("Error updating device software\n"));
}

void MainWindow::openFirmwareFile()
{
    {
        const QSettings prog(configFilePath(QStringLiteral("prog.ini")), QSettings::IniFormat);
        softwareFilePath = prog.value(QStringLiteral("software_file_path")).toString();
    }
    fileDialogOpen = true;
    const QString path = QFileDialog::getOpenFileName(this, tr("Open software file"), softwareFilePath,
                                                      QStringLiteral("orv_se") + QStringLiteral(" (*.bin);;"));
    fileDialogOpen = false;
    if (path.isEmpty())
        return;
    if (!isRegularFileOrMissing(path)) {
        showMessage(10, tr("Open software file"), notRegularFileMessage(shownFileName(path), fileKind(path)));
        return;
    }
    softwareFilePath = path;
    {
        QSettings prog(configFilePath(QStringLiteral("prog.ini")), QSettings::IniFormat);
        prog.setValue(QStringLiteral("software_file_path"), softwareFilePath);
        prog.sync();
    }
    updateDeviceSoftware(softwareFilePath);
}

// The conversion mask is agreed with the modem's loader; it is a setting
// because no value can be built in.
bool MainWindow::readConversionMask(quint32 *mask)
{
    const QSettings prog(configFilePath(QStringLiteral("prog.ini")), QSettings::IniFormat);
    const QString text = prog.value(QStringLiteral("software_conversion_mask")).toString();
    if (FirmwareImage::parseConversionMask(text, mask))
        return true;
    qCDebug(logWarning) << "The image needs the conversion from software 1.x to 2.x, and prog.ini holds no "
                           "software_conversion_mask of 8 hexadecimal digits: nothing is sent";
    return false;
}

// Nothing was sent: the modem goes on as before.
void MainWindow::abandonUploadBeforeSending(int kind, const QString &text)
{
    waitWindow->close();
    dialogWindow->showDialog(kind, tr("Software update"), text);
    translucentWindow->hide();
    firmwareUploading = false;
    if (connected && serialPort->isOpen()) {
        if (ui->pushButton_enable_csq_plot->isChecked())
            csqTimer->start(pollIntervalMs);
        statusTimer->start(pollIntervalMs);
        reattachPort();
    }
    searchDeviceTimer->start(searchIntervalMs);
}

void MainWindow::endUploadWithFailure(int status)
{
    waitWindow->close();
    firmwareUploading = false;
    update1xTo2x = false;
    abortOperation = !connected;
    softwareUpdateFailed(status);
    searchDeviceTimer->start(searchIntervalMs);
    if (abortOperation) {
        onModemDisconnected();
        return;
    }
    reattachPort();
    if (ui->pushButton_enable_csq_plot->isChecked())
        csqTimer->start(pollIntervalMs);
    statusTimer->start(pollIntervalMs);
}

void MainWindow::updateDeviceSoftware(const QString &fileName)
{
    if (connectionStateChanged) {
        endUploadWithFailure(XmodemSender::Cancelled);
        return;
    }
    translucentWindow->showOverlay();
    waitWindow->showWait(tr("Uploading software..."));
    emit setProgress(0);

    QFile file(fileName);
    QString error;
    if (!openRegularFile(file, &error)) {
        qCDebug(logWarning) << "TVL: Can't open file(" << fileName << "):" << error;
        showOperationResult(tr("Software update"), tr("Error writing software"), false);
        return;
    }
    QByteArray image = file.readAll();
    file.close();
    firmwareUploading = true;
    for (QTimer *timer : {searchDeviceTimer, statusTimer, csqTimer})
        timer->stop();

    if (FirmwareImage::needsConversion(image, modelCode, ui->lineEdit_soft_version->text())) {
        quint32 mask = 0;
        if (!readConversionMask(&mask)) {
            abandonUploadBeforeSending(0, tr("Error writing software"));
            return;
        }
        if (readSettingsFromModem() != 0) {
            abandonUploadBeforeSending(5, tr("Error reading settings\nNo answer from device"));
            return;
        }
        update1xTo2x = true;
        FirmwareImage::markForConversion(&image, mask);
    }

    int result = 0;
    {
        // The upload keeps the port to itself: polls that come due meanwhile wait.
        const AtPort::Hold upload(*serialPort);
        disableDebugMode();
        printToLog(QStringLiteral("TVL: ") + tr("Start updating device software\n"));
        result = xmodemTransmit(image, image.size());
        // An ERROR may have come in one piece with the EOT's ACK: what is
        // waiting is part of the answer.
        const AtAnswer answer = xmodemSender().collectAnswer(xmodemTiming.finalAnswerMs);
        qCDebug(logInfo) << "Device answer(upload software):" << answer.text();
        if (answer.outcome() == AtAnswer::Outcome::Error)
            result = -6;
    }
    if (result <= 0) {
        endUploadWithFailure(result);
        return;
    }

    const bool applied = applyDeviceSoftware();
    abortOperation = !connected;
    if (!applied) {
        waitWindow->close();
        firmwareUploading = false;
        update1xTo2x = false;
        softwareUpdateFailed(result);
        if (abortOperation) {
            onModemDisconnected();
        } else {
            if (ui->pushButton_enable_csq_plot->isChecked())
                csqTimer->start(pollIntervalMs);
            statusTimer->start(pollIntervalMs);
        }
        searchDeviceTimer->start(searchIntervalMs);
        return;
    }
    // The modem restarts; a connected one is let go here, which tells the log.
    const bool wasConnected = connected;
    onModemDisconnected();
    if (update1xTo2x) {
        // The settings are written back once the modem is found again.
        emit setProgress(95);
    } else {
        waitWindow->close();
        firmwareUploading = false;
        softwareUpdateSucceeded(result);
    }
    if (!wasConnected)
        printToLog(QStringLiteral("TVL: Waiting for modem connection...\n"));
    searchDeviceTimer->start(abortOperation ? searchIntervalMs : searchAfterUpdateMs);
}

// ---------------------------------------------------------------------------
// The modem's software checks and offers

void MainWindow::storeModemSoftwareVersion(QString version)
{
    updateCheckTimer->stop();
    modemSoftwareSupported = true;
    writeValues(updateIni, {{QLatin1String(checkSoftwareUpdateKey), true}});
    writeValues(versionsIni, {{QLatin1String(softwareVersionKey),
                               QStringList{modelPrefix + QLatin1Char('_') + version + QStringLiteral("_H")
                                           + ui->lineEdit_hard_version->text()}}});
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
    currentOperation = SoftwareVersionOperation;
    if (number < supportedInterface) {
        // A modem lost or found while the notice is up ends the upload it offers.
        connectionStateChanged = false;
        const QString text = tr("The modem software is not\nsupported by this version\nof Tarvelo. Update the\n"
                                "modem software or use the\nappropriate version\nof Tarvelo");
        if (isSoftwareUpdateAvailable(version)) {
            if (showWarning(text, 7) && !abortOperation)
                startDownloadedSoftwareUpdate();
        } else {
            showWarning(text, 6);
        }
    } else {
        const QString text = tr("The modem software is not\nsupported by this version\nof Tarvelo. Update\nTarvelo");
        if (readFlag(updateIni, readyToUpdateKey)) {
            // The new program is waiting: the confirmation goes to the updater
            // and this program ends.
            if (showWarning(text, 7) && !abortOperation)
                confirmProgramUpdate();
        } else {
            showWarning(text, 6);
        }
    }
    currentOperation = NoOperation;
    if (abortOperation)
        onModemDisconnected();
    return false;
}

bool MainWindow::showWarning(const QString &text, int kind)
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

// The first entry of the server's list for this model and hardware that
// speaks the supported interface.
QString MainWindow::serverSoftwareId(const QString &prefix)
{
    ServerVersions versions;
    versions.load(configFile(serverVersionsIni));
    const QStringList entries = versions.list(QLatin1String(softwareVersionKey));
    const int modemHardware = hardwareTenths(ui->lineEdit_hard_version->text());
    int hardware = 0;
    for (const QString &entry : entries) {
        if (entryModel(entry).toUpper() != prefix.toUpper())
            continue;
        if (!isSafeEntry(entry)) {
            qCDebug(logWarning) << "Firmware entry skipped, it is no file name:" << entry;
            continue;
        }
        const int marker = entry.indexOf(QLatin1Char('H'));
        if (marker >= 0)
            hardware = hardwareTenths(entry.mid(marker + 1).section(QLatin1Char('H'), 0, 0));
        else if (modelCode == ModelOrvMi || modelCode == ModelOrvNu)
            hardware = 0;
        else if (modelCode == ModelOrvKa)
            hardware = 20;
        if (hardware != modemHardware)
            continue;
        if (interfaceNumber(entryVersion(entry)) == supportedInterface)
            return entry;
    }
    return QString();
}

bool MainWindow::isVersionUpToDate(const QString &local, const QString &serverId)
{
    return firmwareNumber(local) >= firmwareNumber(entryVersion(serverId));
}

bool MainWindow::isSoftwareIdValid(const QString &id)
{
    return !id.isEmpty() && id.split(QLatin1Char('_')).size() > 1;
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
    const bool accepted = dialogWindow->showDialog(2, tr("Update software"),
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
    // A hash the server lists for the image must match, or it is not used.
    if (!matchesListedHash(image, id + QStringLiteral(".bin"))) {
        QFile::remove(image);
        qCDebug(logWarning) << "Firmware image deleted, not uploaded:" << image;
        return;
    }
    updateDeviceSoftware(image);
}

// ---------------------------------------------------------------------------
// The program's own update

void MainWindow::checkForUpdates()
{
    updateCheckTimer->stop();
    if (readFlag(updateIni, readyToUpdateUpdaterKey) || updaterSwapPending) {
        // The running updater ends at its next poll; then its file is swapped.
        writeValues(updateIni, {{QLatin1String(updaterLaunchedKey), false},
                                {QLatin1String(readyToUpdateUpdaterKey), false}});
        delay(1);
        updaterSwapPending = true;
        QTimer::singleShot(updaterSwapDelayMs, this, &MainWindow::replaceUpdaterFile);
        return;
    }
    if (readFlag(updateIni, readyToUpdateKey))
        ui->pushButton_update_app->setVisible(true);
    if (readFlag(updateIni, updateSoftwareKey)) {
        if (modemSoftwareSupported && currentOperation == NoOperation && !fileDialogOpen && !firmwareUpdateRequested
            && !connecting) {
            if (isSoftwareUpdateAvailable(ui->lineEdit_soft_version->text()))
                offerSoftwareUpdate();
            updateCheckStep = 4;
            updateCheckInterval = 60000;
        } else {
            // Back soon, until the program is free for the offer.
            updateCheckStep = 1;
            updateCheckInterval = 10000;
        }
    } else {
        static const int intervals[] = {10000, 15000, 30000};
        updateCheckInterval = updateCheckStep >= 1 && updateCheckStep <= 3 ? intervals[updateCheckStep - 1] : 60000;
    }
    updateCheckTimer->start(updateCheckInterval);
    if (updateCheckStep <= 3)
        ++updateCheckStep;
}

bool MainWindow::isUpdaterRunning() const
{
    return InstanceGuard(updaterInstanceIdentifier()).isHeldElsewhere();
}

// On Linux the file of a running program can be renamed over, but the old
// updater is let go first: the new one could not take its lock.
bool MainWindow::swapInUpdater()
{
    const QString downloaded = tempDir + QLatin1String(updaterDownload);
    if (!QFile::exists(downloaded)) {
        updaterSwapPending = false;
        return true;
    }
    if (!isPublishersUpdater(downloaded)) {
        updaterSwapPending = false;
        return true;
    }
    const QDeadlineTimer release(updaterReleaseWaitMs);
    while (isUpdaterRunning() && !release.hasExpired())
        delay(100);
    if (isUpdaterRunning()) {
        qCDebug(logInfo) << "The updater still runs; it is replaced at the next check";
        return false;
    }
    updaterSwapPending = false;
    makeExecutable(downloaded);
    FileReplacement updater(appDir + QStringLiteral("updater"));
    if (!updater.replaceWith(downloaded)) {
        qCDebug(logWarning) << "Can't install the new updater:" << updater.errorText();
        return true;
    }
    // The signature has done its work; the previous updater stays as the
    // backup until the new one shows that it runs.
    QFile::remove(PublisherSignature::signaturePath(downloaded));
    qCDebug(logInfo) << "Updater replaced with" << downloaded;
    updaterOnTrial = updater;
    return true;
}

// Checked just before it is put in place: the signature fetched with it,
// kept beside it in temp/, must prove it the publisher's. Else both go.
bool MainWindow::isPublishersUpdater(const QString &path)
{
    PublisherSignature publisher = PublisherSignature::ofInstallation();
    if (publisher.isValid() && publisher.verify(path, PublisherSignature::signaturePath(path)))
        return true;
    qCDebug(logWarning).noquote() << QStringLiteral("New updater refused and deleted, it is not the publisher's: %1")
                                             .arg(publisher.problem());
    removeWithSignature(path);
    return false;
}

void MainWindow::replaceUpdaterFile()
{
    qCDebug(logDebug) << "Perform update update.exe";
    if (!swapInUpdater()) {
        updateCheckTimer->start(updateCheckInterval);
        return;
    }
    writeValues(updateIni, {{QLatin1String(readyToUpdateUpdaterKey), false},
                            {QLatin1String(updaterLaunchedKey), true}});
    // The migration's updater may arrive before this run's start, which
    // then starts it.
    if (updaterStartReached)
        launchUpdater();
    updateCheckTimer->start(updateCheckAfterSwapMs);
}

bool MainWindow::confirmProgramUpdate()
{
    // The updater replaces this program only once it finds the confirmation:
    // without it, ending now would leave the user with no program running.
    if (!writeValues(updateIni, {{QLatin1String(confirmUpdatingKey), true}})) {
        showMessage(5, tr("Warning"), tr("The update cannot be started:\nupdate.ini was not written"));
        return false;
    }
    programUpdateConfirmed = true;
    processUiEvents();
    close();
    return true;
}

void MainWindow::on_pushButton_update_app_clicked()
{
    if (currentOperation != NoOperation)
        return;
    currentOperation = UpdateProgramOperation;
    // Once confirmed, the window closes with its operation still set.
    if (readFlag(updateIni, readyToUpdateKey) && confirmProgramUpdate())
        return;
    currentOperation = NoOperation;
}

// Once per run; while the migration fetches the new updater, its arrival
// starts it instead.
void MainWindow::startUpdater()
{
    updaterStartReached = true;
    if (downloading)
        return;
    launchUpdater();
}

// The updater runs beside the program; the crash path ends it by its id.
void MainWindow::launchUpdater()
{
    const QString path = programPath(QStringLiteral("updater"));
    if (!QFile::exists(path)) {
        qCDebug(logWarning) << "Error runnig updater.exe: " << QStringLiteral("No such file: %1").arg(path);
        return;
    }
    if (updaterOnTrial) {
        updaterTrial.emplace(QStringLiteral("updater"), ProgramTrial::limitFromEnvironment());
        updaterTrial->prepare();
    }
    QProcess updater;
    updater.setProgram(path);
    updater.setWorkingDirectory(programFolder());
    qint64 pid = 0;
    const bool started = updater.startDetached(&pid);
    if (!started)
        qCDebug(logWarning) << "Error runnig updater.exe: " << updater.errorString();
    else
        CrashSignals::setUpdaterPid(pid);
    if (!updaterTrial)
        return;
    updaterTrial->started(started ? pid : 0);
    if (!updaterTrialTimer) {
        updaterTrialTimer = new QTimer(this);
        updaterTrialTimer->setInterval(100);
        connect(updaterTrialTimer, &QTimer::timeout, this, &MainWindow::judgeUpdaterTrial);
    }
    updaterTrialTimer->start();
    judgeUpdaterTrial();
}

// A new updater that ends or stays silent before it has shown that it runs
// gives its place back to the previous one, which is started again.
void MainWindow::judgeUpdaterTrial()
{
    const ProgramTrial::Verdict verdict = updaterTrial->look();
    if (verdict == ProgramTrial::Pending)
        return;
    updaterTrialTimer->stop();
    updaterTrial->clear();
    FileReplacement updater = *updaterOnTrial;
    updaterOnTrial.reset();
    if (verdict == ProgramTrial::Runs) {
        updater.commit();
        qCDebug(logInfo) << "The new updater runs, the previous one is removed";
        updaterTrial.reset();
        return;
    }
    if (verdict == ProgramTrial::Silent)
        updaterTrial->endSilentProgram();
    qCDebug(logWarning).noquote() << QStringLiteral("The new updater is not kept: %1; the previous one is put back "
                                                    "and started").arg(updaterTrial->failureText(verdict));
    updaterTrial.reset();
    if (!updater.restore()) {
        qCDebug(logCritical) << "The previous updater cannot be put back:" << updater.errorText();
        return;
    }
    launchUpdater();
}

void MainWindow::showProgramVersion(QString version)
{
    // Characters 5 and 6 count months from January 2022, 7 and 8 are the day.
    const int months = version.mid(4, 2).toInt();
    const QString day = version.mid(6, 2);
    int month = months;
    int year = 2022;
    if (months > 12) {
        month = months % 12;
        year = 2022 + months / 12;
        if (month == 0) {
            month = 12;
            year = 2021 + months / 12;
        }
    }
    ui->lineEdit_build_version->setText(version);
    ui->lineEdit_build_date->setText(QStringLiteral("%1.%2.%3").arg(day).arg(month, 2, 10, QLatin1Char('0')).arg(year));
    programVersionNumber = versionNumber(version);

    const int stored = versionNumber(readValue(versionsIni, programVersionKey).toString());
    if (stored < programVersionNumber)
        removeConfigResourceCopies();
    writeValues(versionsIni, {{QLatin1String(programVersionKey), programVersionNumber}});
    delay(5);
}

// A new version brings its own copies of these; they are made again from the
// resources when next needed. Only the program's own copies go: a link (the
// user keeps the file elsewhere) and what is no regular file are left alone.
void MainWindow::removeConfigResourceCopies()
{
    for (const char *name : {"default_settings.orv2", "event.json", "device_log.json"}) {
        const QString path = configDir + QLatin1String(name);
        if (!QFileInfo(path).isSymLink() && fileKind(path) == FileKind::Regular)
            QFile::remove(path);
    }
}

QString MainWindow::clearDirectory(const QString &folder)
{
    QDir source(folder);
    const QString backup = QDir::cleanPath(folder) + QStringLiteral("_backup_")
            + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    qCDebug(logDebug) << "Move files from directory:" << folder << "to:" << backup;
    QDir().mkpath(backup);
    const QStringList files = source.entryList(QDir::Files | QDir::Hidden);
    for (const QString &name : files) {
        if (!QFile::rename(source.filePath(name), QDir(backup).filePath(name)))
            qCDebug(logWarning) << "Can't move" << source.filePath(name) << "to" << backup;
    }
    return backup;
}

// The first start over the earlier generation: its configuration goes to a
// backup folder (the update server's address stays), and the new updater is
// fetched with its signature from the migration address. Without the
// publisher's key no updater is fetched and the installed one runs on.
void MainWindow::upgradeFromOldVersion()
{
    const QString stored = readValue(versionsNewIni, programVersionKey).toString();
    if (stored.isEmpty() || stored.toInt() > oldGenerationLastVersion)
        return;
    qCDebug(logInfo) << "App was updated from old version (1.1.111221)." << "Initialize updating updater.exe";
    // Read before prog.ini goes with the rest.
    migrationAddress = updateMigrationAddress().toString();
    const QVariant serverUrl = readValue(updateIni, serverUrlKey);
    clearDirectory(configDir);
    writeValues(updateIni, {{QLatin1String(serverUrlKey), serverUrl.isValid() ? serverUrl : QVariant(migrationAddress)}});
    const PublisherSignature publisher = PublisherSignature::ofInstallation();
    if (!publisher.isValid()) {
        qCDebug(logWarning).noquote()
                << QStringLiteral("Publisher key: %1; program and updater updates are off").arg(publisher.problem());
        return;
    }
    // Until the new updater is in place, none is started.
    downloading = true;
    fetchMigrationFile(QLatin1String(updaterDownload));
}

// The migration ends with the new updater in place, or with none started
// until the program starts again.
void MainWindow::fetchMigrationFile(const QString &name)
{
    const QUrl address = QUrl(migrationAddress).resolved(QUrl(name));
    QDir().mkpath(tempDir);
    startDownload(address, tempDir + name, name);
}

bool MainWindow::startDownload(const QUrl &url, const QString &filePath, const QString &fileName)
{
    downloadFileName = fileName;
    if (fileName == QLatin1String(updaterDownload))
        downloading = true;
    aborted = false;
    if (!downloader) {
        downloader = new Downloader(this);
        downloader->applyLimitsFromEnvironment();
        connect(downloader, &Downloader::finished, this, &MainWindow::httpDownloadFinished);
    }
    return downloader->startDownload(url, filePath, Downloader::kindOfFile(fileName), listedSha256(fileName));
}

void MainWindow::cancelDownload()
{
    aborted = true;
    if (downloader)
        downloader->cancelDownload();
}

void MainWindow::httpDownloadFinished(bool taken)
{
    if (aborted) {
        qDebug() << "Downloading aborted: " << downloadFileName;
        close();
        return;
    }
    const QString updaterSignature = QLatin1String(updaterDownload) + QLatin1String(PublisherSignature::signatureSuffix);
    if (downloadFileName == QLatin1String(updaterDownload)) {
        // Its signature comes next; the swap checks the two together.
        if (taken)
            fetchMigrationFile(updaterSignature);
        return;
    }
    if (downloadFileName != updaterSignature)
        return;
    // A download that did not arrive whole and verified changes nothing, and
    // no updater is started until the program starts again.
    if (!taken) {
        removeWithSignature(tempDir + QLatin1String(updaterDownload));
        return;
    }
    downloading = false;
    replaceUpdaterFile();
}

bool MainWindow::checkInternetConnection()
{
    if (addressAnswers(helpPageAddress(HelpPage::UserGuide), 1000))
        return true;
    qCDebug(logDebug) << "No internet connetion";
    return false;
}

// ---------------------------------------------------------------------------
// The change list after an update

void MainWindow::showUpdateInfo()
{
    if (!readFlag(updateIni, showChangeListKey))
        return;
    writeValues(updateIni, {{QLatin1String(showChangeListKey), false}});
    const int last = readValue(updateIni, lastAppVersionKey).toString().toInt();
    const int own = versionNumber(QString::fromLatin1(programVersion()));

    QFile file(tempDir + QLatin1String(changeListJson));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        logFileOpenError(file);
        return;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    file.close();
    if (error.error != QJsonParseError::NoError) {
        qCDebug(logWarning) << "Can't parse json document(" << file.fileName() << "):" << error.errorString();
        return;
    }
    const QJsonObject versions = document.object();
    const QString textKey = language == QLatin1String("ru") ? QStringLiteral("changeListRu")
                                                           : QStringLiteral("changeListEn");
    const QStringList keys = versions.keys();
    QString text;
    QStringList shown;
    for (auto key = keys.crbegin(); key != keys.crend(); ++key) {
        const int number = versionNumber(*key);
        if (number <= last || number > own)
            continue;
        shown << *key;
        text += QStringLiteral("<html><p><b>") + *key + QStringLiteral(":</b></p></html>")
                + versions.value(*key).toObject().value(textKey).toString();
    }
    qCDebug(logInfo) << "Change list of the versions:" << (shown.isEmpty() ? QStringLiteral("none") : shown.join(QStringLiteral(", ")));
    if (!text.isEmpty()) {
        translucentWindow->showOverlay();
        updateInfoWindow->retranslate();
        updateInfoWindow->showChangeList(text);
        translucentWindow->hide();
    }
    QFile::remove(file.fileName());
}
