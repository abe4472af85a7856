// MainWindow: firmware upload, from the file chosen or the image the offer
// fetched, over XMODEM to the modem's loader, then its apply and the report.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "app/configfile.h"
#include "app/globals.h"
#include "app/logfile.h"
#include "app/programfolder.h"
#include "app/textfile.h"
#include "dialogs/dialogwindow.h"
#include "dialogs/translucentwindow.h"
#include "dialogs/waitwindow.h"
#include "link/firmwareimage.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileDialog>
#include <QSettings>
#include <QTimer>

namespace {

const int applyTimeoutMs = 30000;
const int searchIntervalMs = 1000;
const int searchAfterUpdateMs = 5000;
const int pollIntervalMs = 5000;
const int disconnectCheckMs = 1000;
const QByteArray loadCommand("at$frm_load=u\r");
const QByteArray applyCommand("at$frm_apply=u\r");

} // namespace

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
    ConfigFile::writeValues(configFilePath(QStringLiteral("prog.ini")),
                            {{QStringLiteral("software_file_path"), softwareFilePath}});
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
