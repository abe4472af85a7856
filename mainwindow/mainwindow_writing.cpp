// MainWindow: the start of a settings write, handed to the settings writer,
// and its end: what the writer's report changes on the window, the end of a
// firmware change, and the port back to the window.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "app/programsettings.h"
#include "app/setfile.h"
#include "app/setfilekeys.h"
#include "dialogs/clientstash.h"
#include "dialogs/dialogwindow.h"
#include "dialogs/editsimprofile.h"
#include "dialogs/operatorprofiles.h"
#include "dialogs/translucentwindow.h"
#include "dialogs/waitwindow.h"
#include "link/commandnames.h"
#include "link/liveinput.h"
#include "link/secrets.h"
#include "passwordlineedit.h"
#include "writer/settingscommands.h"
#include "writer/workerthread.h"

#include <QDateTime>
#include <QSettings>

namespace {

const int searchIntervalMs = 1000;
const int searchAfterFirmwareMs = 10000;
const int pollAfterWriteMs = 5000;
const int disconnectCheckMs = 1000;

// What the write does with a SIM's PIN: keep it, empty it or set the typed one.
QString simPinValue(bool change, const QString &typed)
{
    if (!change)
        return QLatin1String(simPinUnchanged);
    return typed.isEmpty() ? QLatin1String(simPinReset) : typed;
}

} // namespace

void MainWindow::startWritingSettingsToModem()
{
    if (!worker) {
        endWritingSettingsToModem(1);
        return;
    }
    writingSettings = true;
    writeFailure = WriteFailure::None;
    searchDeviceTimer->stop();
    updateCheckTimer->stop();
    // The writer opens the same port by name; a port is open only once.
    closePort();
    writeStartTime = QDateTime::currentMSecsSinceEpoch();
    if (!update1xTo2x)
        emit setProgress(0);
    answerBuffer.clear();
    printToLog(QStringLiteral("TVL: ") + tr("Start writing settings\n"));
    processUiEventsAtWaitPace();

    if (!saveUiToSetFile([this](QSettings &setFile) { storeWriteHandOver(setFile); })) {
        // Stale values must not go out as if they were the pages.
        writeFailure = WriteFailure::SnapshotNotStored;
        endWritingSettingsToModem(1);
        return;
    }

    // The login of the write uses the password of the last login, or the
    // factory default when that one was used.
    const QByteArray password =
            defaultPasswordUsed || servicePassword.isEmpty() ? factoryServicePassword() : servicePassword;
    // A new password is adopted only once the modem has taken it.
    pendingNewServicePassword.clear();
    if (ui->pushButton_change_service_mode_password->isChecked())
        pendingNewServicePassword = ui->lineEdit_service_mode_password->text().toUtf8();
    writeErrorCount = 0;
    emit workerWriteProcess(portName, portDescription, password, pendingNewServicePassword, update1xTo2x,
                            smsPassword);
}

// What the writer sends besides the snapshot: the client dialog's working
// copy, the SMS-command password (in memory), the PINs or what to do with
// them, and the access data of each SIM's operator profile.
void MainWindow::storeWriteHandOver(QSettings &setFile)
{
    unstashClients(setFile);
    smsPassword = ui->checkBox_sms_password_change->isChecked() ? ui->lineEdit_sms_password->text().toUtf8()
                                                                 : QByteArray();
    setFile.setValue(SetFileKey::numbered(SetFileKey::simPin, 1),
                     simPinValue(ui->pushButton_not_change_pin1->isChecked(), ui->lineEdit_pin_sim1->text()));
    setFile.setValue(SetFileKey::numbered(SetFileKey::simPin, 2),
                     simPinValue(ui->pushButton_not_change_pin2->isChecked(), ui->lineEdit_pin_sim2->text()));
    storeOperatorProfiles([&setFile](const QString &key, const QVariant &value) { setFile.setValue(key, value); });
}

// The access data of each SIM's operator profile. An index outside the
// operator list (no current item) stands for no operator.
void MainWindow::storeOperatorProfiles(const std::function<void(const QString &, const QVariant &)> &store) const
{
    const QVector<OperatorProfile> &operators = editSimProfile->operators;
    const QComboBox *const boxes[] = {ui->comboBox_operator_sim1, ui->comboBox_operator_sim2};
    for (int sim = 1; sim <= 2; ++sim) {
        const int index = boxes[sim - 1]->currentIndex();
        const OperatorProfile profile = index > 0 && index < operators.size() ? operators.at(index) : OperatorProfile();
        store(SetFileKey::numbered(SetFileKey::simApn, sim), profile.apn);
        store(SetFileKey::numbered(SetFileKey::simPwd, sim), profile.password);
        store(SetFileKey::numbered(SetFileKey::simUser, sim), profile.user);
    }
}

// Run by the end of every write before its snapshot (which takes the PINs out
// of set_file.ini): a new service password the modem took becomes the
// window's, and a counter reset the modem did not accept stays requested.
void MainWindow::takeWriteReport(int code)
{
    const WriteReport report = worker ? worker->lastReport() : WriteReport();
    if (writeFailure == WriteFailure::None) {
        if (report.failure == WriteReport::Failure::LoginRefused)
            writeFailure = WriteFailure::LoginRefused;
        else if (report.failure == WriteReport::Failure::InvalidValue)
            writeFailure = WriteFailure::InvalidValue;
    }
    if (!pendingNewServicePassword.isEmpty() && report.accepted(QString::fromLatin1(CommandName::orvNewpwd))) {
        servicePassword = pendingNewServicePassword;
        ui->lineEdit_service_mode_password->clear();
        if (ui->pushButton_change_service_mode_password->isChecked())
            ui->pushButton_change_service_mode_password->click();
    }
    pendingNewServicePassword.clear();

    if (report.accepted(QString::fromLatin1(CommandName::smsCount)))
        resetSmsCounter = false;
    bool *const pulseCounterResets[] = {&resetPulseCounter1, &resetPulseCounter2, &resetPulseCounter3};
    for (int line = 1; line <= 3; ++line) {
        if (report.accepted(CommandName::numbered(CommandName::countState, line)))
            *pulseCounterResets[line - 1] = false;
    }
    // Until a write gets through, the pages are not what the modem holds.
    settingsUnwritten = code != 0 || writeErrorCount > 0;
}

// The second line of the message of a failed write.
QString MainWindow::writeFailureText() const
{
    switch (writeFailure) {
    case WriteFailure::LoginRefused:
        return tr("Error writing settings\nWrong service mode password");
    case WriteFailure::InvalidValue: {
        const WriteReport &report = worker->lastReport();
        return tr("Error writing settings\nControl character in the setting\n%1: %2")
                .arg(report.failedSetting, report.failedValue);
    }
    case WriteFailure::SnapshotNotStored:
        return tr("Error writing settings\nThe settings could not be stored in\n%1").arg(setFilePath());
    case WriteFailure::None:
        break;
    }
    return tr("Error writing settings\nNo answer from device");
}

// The end of a settings write: its result for the user (or the end of the
// firmware change it belonged to), then the port back to the main window.
void MainWindow::endWritingSettingsToModem(int code)
{
    recordWriteResult(code);
    const PortReturn portReturn = firmwareUploading ? endFirmwareChangeWrite(code) : reportWriteResult(code);
    // The counter resets the modem took were cleared by the write's report;
    // the others stay requested for the next write.
    updateCheckTimer->start(updateCheckInterval);
    writingSettings = false;
    takePortBackAfterWrite(portReturn);
}

// What every write leaves behind, whatever its result: the writer's report on
// the window, a new snapshot, the clock fields and the log's closing line.
void MainWindow::recordWriteResult(int code)
{
    // What the writer reported changes the window before its snapshot.
    takeWriteReport(code);
    waitWindow->close();
    // The PINs the write took leave set_file.ini with the snapshot.
    activateCheckChangedSet([](QSettings &setFile) { restoreSimPinMarkers(setFile); });
    if (ui->pushButton_sync_time_with_pc->isChecked()) {
        const QDateTime now = QDateTime::currentDateTime();
        ui->timeEdit_current_time_hh->setTime(now.time());
        ui->timeEdit_current_time_mm->setTime(now.time());
        ui->dateTimeEdit_current_date->setDate(now.date());
    }
    answerBuffer.clear();
    const qint64 elapsed = QDateTime::currentMSecsSinceEpoch() - writeStartTime;
    printToLog(QStringLiteral("TVL: Write settings operation is completed (%1 ms)\n").arg(elapsed));
    printOwnEvent(QStringLiteral("Write settings operation is completed"));
    processUiEventsIfIdle();
}

// A write of its own: the user learns how it went, and the port is taken
// back unless the modem went away or the write could not start.
MainWindow::PortReturn MainWindow::reportWriteResult(int code)
{
    PortReturn portReturn{false, searchIntervalMs};
    if (code == 0) {
        if (checkComPortIsExist()) {
            abortOperation = false;
            disconnectCheckTimer->start(disconnectCheckMs);
        } else {
            abortOperation = true;
        }
        if (writeErrorCount <= 0) {
            dialogWindow->showDialog(MessageKind::Success, tr("Writing settings"), tr("Settings were successfully written"));
        } else {
            dialogWindow->showDialog(MessageKind::ExtendedInfo, tr("Writing settings"),
                                     tr("Settings are written with errors\n(number of errors: %1).\nError "
                                        "information is in the\nLOG section.")
                                             .arg(writeErrorCount));
            writeErrorCount = 0;
        }
        disconnectCheckTimer->stop();
        portReturn.reopen = !abortOperation;
    } else if (code == 1) {
        dialogWindow->showDialog(MessageKind::Warning, tr("Writing settings"), writeFailureText());
    } else {
        portReturn.reopen = true;
    }
    translucentWindow->hide();
    return portReturn;
}

// The write that ends a firmware upload (and, from 1.x, the change to 2.x):
// the firmware flow reports, and the search waits for the modem's restart.
MainWindow::PortReturn MainWindow::endFirmwareChangeWrite(int code)
{
    PortReturn portReturn{false, searchIntervalMs};
    if (code == 0) {
        abortOperation = false;
        softwareUpdateSucceeded(0);
        portReturn.searchDelayMs = abortOperation ? searchIntervalMs : searchAfterFirmwareMs;
    } else if (code == 1) {
        softwareUpdateFailed(XmodemSender::ConversionWriteFailed);
    }
    firmwareUploading = false;
    if (update1xTo2x) {
        update1xTo2x = false;
        if (awaitingConnection())
            moveConnectionState(ConnectionState::Complete);
    }
    return portReturn;
}

// The port goes back to the window: opened again with a new login and the
// polls restarted, or, where that fails or is not wanted, the window shows
// the modem as gone and the search starts over.
void MainWindow::takePortBackAfterWrite(const PortReturn &portReturn)
{
    if (!portReturn.reopen) {
        if (connected && !serialPort->isOpen())
            onModemDisconnected();
        if (!connected)
            setDisconnectedUi();
    } else if (checkComPortIsExist() && openPort(portName)) {
        connected = true;
        if (serviceModeLogin()) {
            refreshOutputStates();
            if (!communicationError) {
                reattachPort();
                searchDeviceTimer->start(searchIntervalMs);
                if (ui->pushButton_enable_csq_plot->isChecked())
                    csqTimer->start(pollAfterWriteMs);
                statusTimer->start(pollAfterWriteMs);
                return;
            }
        }
        onModemDisconnected();
    }
    searchDeviceTimer->start(portReturn.searchDelayMs);
}

// One command of a write with the modem's answer, reported by the writer from
// inside its write: counted when it failed, shown (secrets masked) without its
// trailing line end. A result that arrives while one is being shown is dropped,
// so no two lines interleave.
void MainWindow::wrThreadCommandResult(const QByteArray &command, bool succeeded)
{
    if (handlingCommandResult)
        return;
    handlingCommandResult = true;
    if (!succeeded)
        ++writeErrorCount;
    if (!command.isEmpty()) {
        const int zero = command.indexOf('\0');
        QString text = QString::fromUtf8(zero < 0 ? command : command.left(zero));
        text.replace(QStringLiteral("\r\r\n"), QStringLiteral("\r\n"));
        if (text.size() > 1 && text.endsWith(QLatin1String("\r\n")))
            text.chop(2);
        // The raw view and the port-traffic recording alike, gathered with
        // the live lines: laid out one by one, the answers of a write would
        // cost more than their exchanges. Whatever else is written to the view
        // or the recording hands them on first, so every line keeps its place.
        gatherRawLogLine(LiveInputSplitter::breakLongLines(maskSecrets(text)));
        // The screen shows them at the wait window's pace, not one repaint per
        // command.
        if (ui->stackedWidget_main->currentIndex() == 0 && !processingEvents && waitWindow->takeRepaintTurn()) {
            deliverLiveLines();
            processUiEvents();
        }
    }
    handlingCommandResult = false;
}
