// MainWindow: service-mode login, the modem's identity and status, and the
// connection state machine with the live input of the port.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "app/logfile.h"
#include "app/programsettings.h"
#include "link/commandnames.h"
#include "link/modemidentity.h"
#include "dialogs/dialogwindow.h"
#include "dialogs/servicemodeaccess.h"
#include "dialogs/translucentwindow.h"
#include "writer/workerthread.h"

#include <QDateTime>
#include <QScopedValueRollback>
#include <QSerialPort>
#include <QTimer>

namespace {

// The search timer is stopped at the start of a tick and re-armed by the path the tick takes, so
// this is the pause after a tick and not a fixed period.
const int searchIntervalMs = 1000;
// Used for the first status and signal polls after a connect or after the modem is back on-line;
// getDeviceStatus then re-arms its own timer with the longer interval.
const int firstPollDelayMs = 5000;
const int statusPollIntervalMs = 30000;
const int loginTryMs = 10000;
const int loginDrainMs = 5000;
const int identityTimeoutMs = 3000;
const int bluetoothTimeoutMs = 4000;
const int bulkReadBudgetMs = 10000;
const int bulkModelsDelayMs = 500;

// Bit flags kept together in pendingRequests, so the values must stay distinct powers of two: 3
// means that both requests are waiting.
enum PendingRequest { ImeiRequest = 1, BluetoothRequest = 2 };

} // namespace

// Login.

bool MainWindow::drainPortInput()
{
    // Bounds the drain, so a modem that never stops sending cannot hold the loop for good.
    command_wait_timeout_start(loginDrainMs);
    while (serialPort->bytesAvailable() > 0 && !commandWaitExpired) {
        serialPort->readAll();
        delay(1);
    }
    // Tells whether the modem is still there, not whether the input ran empty: time running out
    // with bytes left still counts as success.
    return connected && isConnectedPortPresent();
}

// Makes at most two tries: a user password that differs from the factory one goes first, and its
// refusal leads to the factory one; without such a password only the factory one is sent. Every
// failure leaves communicationError set.
bool MainWindow::serviceModeLogin()
{
    if (!connected) {
        communicationError = true;
        return false;
    }
    if (!drainPortInput()) {
        communicationError = true;
        return false;
    }
    const QByteArray factoryDefault = factoryServicePassword();
    QByteArray password;
    if (!servicePassword.isEmpty() && servicePassword != factoryDefault) {
        password = servicePassword;
        defaultPasswordUsed = false;
    } else {
        // A stored password equal to the factory one is dropped, so the login counts as one with
        // the default and is not repeated with the same bytes after a refusal.
        servicePassword.clear();
        password = factoryDefault;
        defaultPasswordUsed = true;
    }
    for (;;) {
        const QByteArray command = QByteArrayLiteral("at$") + CommandName::orvPwd + '=' + password + '\r';
        const AtPort::Reply reply = sendAndWait(command, command, loginTryMs);
        if (reply.outcome == AtPort::Outcome::Ok)
            return true;
        // Only an answered failure earns the second try. Silence ends the login at once, so a mute
        // modem costs one ten-second wait and not two. The flag also ends the loop once the
        // default itself is refused.
        if (reply.isAnswered() && !defaultPasswordUsed) {
            // A refused user password is followed at once by the factory default.
            defaultPasswordUsed = true;
            // Only the local copy changes: servicePassword keeps the user's value, and the next
            // login tries it first again.
            password = factoryDefault;
            continue;
        }
        communicationError = true;
        return false;
    }
}

// Identity.

QString MainWindow::readIdentityValue(const char *command, const char *marker, int timeoutMs, bool *answered)
{
    // Success is reported apart from the value, because an empty string alone could not tell an
    // empty answer from a missing one. Callers leave their field as it was when no OK came.
    const AtPort::Reply reply = sendAndWait(QByteArray(command), QByteArray(marker), timeoutMs);
    *answered = reply.outcome == AtPort::Outcome::Ok;
    return *answered ? valueAfterMarker(reply.text(), QString::fromLatin1(marker)) : QString();
}

void MainWindow::readImei()
{
    // Drops leftover input so it cannot be mixed with the answer to the first identity request.
    serialPort->readAll();
    bool answered = false;
    const QString value = readIdentityValue("at$orv_imei?\r", "^ORV_IMEI:", identityTimeoutMs, &answered);
    if (answered)
        ui->lineEdit_imei->setText(value);
}

void MainWindow::readHardwareVersion()
{
    bool answered = false;
    const QString value = readIdentityValue("at$orv_hard?\r", "^ORV_HARD:", identityTimeoutMs, &answered);
    if (answered) {
        ui->lineEdit_hard_version->setText(value);
        // Text that is not a number gives 0 here, while the field still shows it as received.
        hardwareVersion = value.toFloat();
    }
}

void MainWindow::readSoftwareVersion()
{
    bool answered = false;
    const QString value = readIdentityValue("at$orv_soft?\r", "^ORV_SOFT:", identityTimeoutMs, &answered);
    if (answered) {
        ui->lineEdit_soft_version->setText(value);
        applySoftwareVersion(value);
    }
}

void MainWindow::readBuildNumber()
{
    bool answered = false;
    const QString value = readIdentityValue("at$orv_build?\r", "^ORV_BUILD:", identityTimeoutMs, &answered);
    if (answered)
        printToLog(value);
}

bool MainWindow::readBluetoothCheck()
{
    bool answered = false;
    const QString value = readIdentityValue("at$bt_check?\r", "^BT_CHECK:", bluetoothTimeoutMs, &answered);
    // The answer is used twice: "2" or "3" enables the Bluetooth widgets, and "0" makes the method
    // return true, which readDeviceInfo keeps in btCheckPending. Any other value, or no answer,
    // disables the widgets and returns false.
    enableBluetoothWidgets(answered && (value == QLatin1String("2") || value == QLatin1String("3")));
    return answered && value == QLatin1String("0");
}

void MainWindow::applySoftwareVersion(const QString &version)
{
    // Must come first, since the comparison below and the build are both taken from this number.
    // The comparison is strict: a version equal to the minimum leaves the button disabled.
    softwareVersionNumber = softwareVersionNumberFrom(version);
    ui->pushButton_activate_interface_converter->setEnabled(softwareVersionNumber > interfaceConverterMinVersion);
    softwareBuild = softwareBuildOf(softwareVersionNumber);
    if (worker)
        worker->set_version(softwareBuild);
    // Depends on the model as well as the build, so modelCode has to be known before the software
    // version is applied.
    setLeaderByteVisible(leaderByteApplies(modelCode, softwareBuild));
}

void MainWindow::readDeviceInfo()
{
    ui->lineEdit_device_name->setText(deviceName);
    operatorName.clear();
    readImei();
    // Has to precede applyModelFeatures, which decides on the UPS group from hardwareVersion.
    readHardwareVersion();
    readSoftwareVersion();
    readBuildNumber();
    applyModelFeatures();
    if (ui->lineEdit_imei->text() == QLatin1String("000000000000000"))
        imeiMissing = true;
    const QString software = ui->lineEdit_soft_version->text();
    // For ModelOrvKa the first character of the version decides: "1.5" skips the check and "2.0"
    // runs it. An empty version skips it too, and testing for that first keeps at(0) within the
    // string. Other models are always asked.
    const bool bluetoothCheckApplies = modelCode != ModelOrvKa
            || (!software.isEmpty() && software.at(0) != QLatin1Char('1'));
    if (bluetoothCheckApplies)
        btCheckPending = readBluetoothCheck();
    printOwnEvent(QStringLiteral("Modem is connected"));
}

int MainWindow::readAllSettingsBulk()
{
    // Ends at its final OK line, or with whatever came within ten seconds.
    const AtPort::Reply reply = sendAndWait(QByteArrayLiteral("at$orv_all?\r"), QByteArray(), bulkReadBudgetMs);
    // Silence is an error only if the connection went with it. A modem that is still connected but
    // gave no answer yields 0, and the connect sequence goes on without the bulk data.
    if (!reply.isAnswered() && !connected)
        return -1;
    const QString answer = reply.text();
    if (!answer.isEmpty()) {
        appendToRawLog(answer);
        answerBuffer = answer.toUtf8();
        parseGpioOutputStates();
    }
    return 0;
}

// Polls and clock.

void MainWindow::getDeviceStatus()
{
    if (!connected)
        return;
    // Versions up to and including the minimum are not polled: the timer stops instead of being
    // re-armed.
    if (softwareVersionNumber <= statusPollMinVersion) {
        statusTimer->stop();
        return;
    }
    // Re-armed before the check for a running operation, so a poll skipped because the port is
    // busy is followed by another one 30 seconds later.
    statusTimer->start(statusPollIntervalMs);
    // Never in the middle of another exchange on the port.
    if (currentOperation == Operation::None)
        serialPort->send("at$orv_status?\r");
}

void MainWindow::timeoutUpdateRtc()
{
    // The three widgets together hold one clock: hours, minutes and date are joined first so that
    // the added minute carries through them. 23:59 on 31 December becomes 00:00 on 1 January.
    QDateTime clock(ui->dateTimeEdit_current_date->date(),
                    QTime(ui->timeEdit_current_time_hh->time().hour(), ui->timeEdit_current_time_mm->time().minute()));
    clock = clock.addSecs(60);
    ui->timeEdit_current_time_hh->setTime(QTime(clock.time().hour(), clock.time().minute()));
    ui->timeEdit_current_time_mm->setTime(QTime(clock.time().hour(), clock.time().minute()));
    ui->dateTimeEdit_current_date->setDate(clock.date());
}

void MainWindow::timeoutIntervalTimer()
{
    intervalElapsed = true;
}

// The connection state machine.

void MainWindow::applyConnectionStateChange()
{
    // Acts on a change only, so the ticks can call it each time without resetting the buttons or
    // the model.
    if (int(connected) == lastConnectedState)
        return;
    lastConnectedState = int(connected);
    connectionStateChanged = true;
    if (connected) {
        ui->pushButton_read_settings->setEnabled(true);
        ui->pushButton_write_settings->setEnabled(true);
        ui->toolButton_read_logs_from_modem->setEnabled(true);
        ui->pushButton_read_settings->setToolTip(tr("Read settings from modem"));
        ui->pushButton_write_settings->setToolTip(tr("Write settings to modem"));
    } else {
        setModelCode(NoModel);
        softwareBuild = 0;
        statusTimer->stop();
        csqTimer->stop();
        ui->pushButton_read_settings->setToolTip(tr("Read settings from modem\n(Modem is not connected)"));
        ui->pushButton_write_settings->setToolTip(tr("Write settings to modem\n(Modem is not connected)"));
        // Pages a write did not get through to stay marked while the modem is away.
        ui->pushButton_write_settings->setChecked(settingsUnwritten);
        ui->toolButton_update_firmware->setEnabled(false);
        moveConnectionState(ConnectionState::Awaiting);
        pauseTrackingForLostModem();
        // Requests meant for the lost modem must not be sent to the next one.
        pendingRequests = 0;
        settingsChanged = settingsUnwritten;
    }
    setActionCursors(connected);
    delay(1);
}

void MainWindow::timeoutSearchDeviceTimer()
{
    // Stopped for the length of the tick; each path that wants another tick has to start the timer
    // again, or the search ends there.
    searchDeviceTimer->stop();
    if (testSeams.noModemSearch)
        return;
    // A tick can last many seconds and processes events while it waits; a timer
    // re-armed meanwhile must not start a second connect sequence inside it.
    if (tickRunning) {
        searchDeviceTimer->start(searchIntervalMs);
        return;
    }
    // Clears the flag on every way out of the tick, including the early returns of the connect
    // sequence.
    const QScopedValueRollback<bool> running(tickRunning, true);
    runConnectionTick();
}

void MainWindow::runConnectionTick()
{
    // Comes before the branch so that a lost connection is cleared from the window before the
    // search for a port begins. A modem found later in the same tick gets its buttons enabled by
    // the next one.
    applyConnectionStateChange();
    if (connected) {
        lastCsqCode = 57;
        // Complete turns into Ready on a later tick than the one that connected, and is held for
        // as long as a modem log is being read. Firmware update is offered only from then on.
        if (!readingModemLog && connectionState == ConnectionState::Complete) {
            moveConnectionState(ConnectionState::Ready);
            ui->toolButton_update_firmware->setEnabled(true);
        }
        isConnectedPortPresent();
        searchDeviceTimer->start(searchIntervalMs);
        return;
    }
    runConnectSequence();
}

void MainWindow::runConnectSequence()
{
    if (!findModemPort()) {
        searchDeviceTimer->start(searchIntervalMs);
        return;
    }
    const bool loggedIn = serviceModeLogin();
    if (loggedIn && update1xTo2x) {
        // The write takes over here, and this path leaves the search timer stopped.
        startWritingSettingsToModem();
        return;
    }
    QCoreApplication::processEvents();
    disableDebugMode();
    // Runs after a refused login too, because the model and port checks below come before the
    // password dialog.
    readDeviceInfo();
    if (!connected || !isConnectedPortPresent()) {
        setDisconnectedUi();
        searchDeviceTimer->start(searchIntervalMs);
        return;
    }
    if (!loggedIn) {
        // On false the loop has already reset the window and re-armed the search timer, so nothing
        // is left to do here.
        if (!runPasswordDialogLoop())
            return;
        // Read before the login, the identity answers were refused: ask again.
        readDeviceInfo();
        if (!connected || !isConnectedPortPresent()) {
            setDisconnectedUi();
            searchDeviceTimer->start(searchIntervalMs);
            return;
        }
    } else if (modelCode == ModelOrvMi || modelCode == ModelOrvNu) {
        delay(bulkModelsDelayMs);
    }
    completeConnection();
}

void MainWindow::completeConnection()
{
    // Evaluated from left to right: the first step that fails keeps the later ones from being
    // sent, and the polls, the port reader and the move to Complete are skipped.
    if (readAllSettingsBulk() < 0 || readRtc() < 0 || !enableDebugMode()) {
        searchDeviceTimer->start(searchIntervalMs);
        return;
    }
    storeModemSoftwareVersion(ui->lineEdit_soft_version->text());
    if (ui->pushButton_enable_csq_plot->isChecked())
        csqTimer->start(firstPollDelayMs);
    statusTimer->start(firstPollDelayMs);
    searchDeviceTimer->start(searchIntervalMs);
    // Attached only after the question-and-answer exchanges above are over; from here on input is
    // handled as live output.
    attachPortReader();
    if (awaitingConnection())
        moveConnectionState(ConnectionState::Complete);
    resumeTrackingIfSameModem();
}

void MainWindow::moveConnectionState(ConnectionState state)
{
    if (connectionState == state)
        return;
    // Stored before the signal goes out, so a slot that reads the state sees the new one. Setting
    // the same state again emits nothing.
    connectionState = state;
    emit connectionStateMoved(state);
}

void MainWindow::timeoutCheckDisconnected()
{
    if (checkComPortIsExist())
        return;
    disconnectCheckTimer->stop();
    // Set before the port is closed: runPasswordDialogLoop looks at it when its dialog returns and
    // then gives up instead of trying a login.
    abortOperation = true;
    closePort();
}

// Live input.

void MainWindow::readPortData(const QByteArray &chunk)
{
    if (loadingSettings)
        qCDebug(logWarning) << "Caught unexpected case:" << "disconnected slot(read_port_data) was "
                            << "called while reading settings process";
    const QString stamp = QTime::currentTime().toString(QStringLiteral("HH:mm:ss.zzz")) + QStringLiteral("> ");
    // While a modem log is being read the whole chunk belongs to it and never reaches the live
    // text or the reports.
    if (readingModemLog) {
        takeModemLogChunk(chunk, stamp);
        return;
    }
    // Reports are taken from the complete lines (takeLiveReport), so one split
    // between two chunks still arrives whole.
    const bool online = modemOnline;
    // Taken before the text is handled, because takeLiveReport may set modemOnline meanwhile. The
    // timers are stopped first for the same reason, or the polls it restarts would be stopped
    // again. The chunk that brings the modem back serves no pending request yet.
    if (!online) {
        csqTimer->stop();
        statusTimer->stop();
    }
    appendPortText(stamp, liveInput.decode(chunk));
    if (online)
        serveOnePendingRequest();
}

// One whole line of live output: the status and signal reports, and the sign
// that the modem is on-line again.
void MainWindow::takeLiveReport(const QString &line)
{
    // Status lines are handled whether or not the modem is on-line; signal lines only while it is.
    if (line.contains(QLatin1String("^ORV_STATUS:")))
        statusDataProcessing(line);
    if (modemOnline) {
        if (line.contains(QLatin1String("^ORV_CSQ:")))
            csqDataProcessing(line);
        return;
    }
    if (!line.contains(QLatin1String("GSM: ON")) && !line.contains(QLatin1String("at+")))
        return;
    // Above the minimum version the status poll restarts in any case, and with the signal plot
    // open a status is also requested at once. Older versions restart only the signal poll, and
    // only for the plot.
    if (softwareVersionNumber > statusPollMinVersion) {
        statusTimer->start(firstPollDelayMs);
        if (ui->pushButton_enable_csq_plot->isChecked()) {
            serialPort->send("at$orv_status?\r");
            csqTimer->start(firstPollDelayMs);
        }
    } else if (ui->pushButton_enable_csq_plot->isChecked()) {
        csqTimer->start(firstPollDelayMs);
    }
    modemOnline = true;
}

void MainWindow::serveOnePendingRequest()
{
    // One request for each chunk received, so two questions are not sent back to back. With both
    // bits set, one chunk sends the IMEI request and the next chunk, often its answer, sends the
    // Bluetooth one.
    if (pendingRequests & ImeiRequest) {
        pendingRequests &= ~ImeiRequest;
        serialPort->send("at$orv_imei?\r");
    } else if (pendingRequests & BluetoothRequest) {
        pendingRequests &= ~BluetoothRequest;
        serialPort->send("at$bt_check?\r");
    }
}

// The password dialog: the user stays in it until a password is accepted or
// the modem's port disappears.
bool MainWindow::runPasswordDialogLoop()
{
    // Cleared so that an abort left from an earlier operation does not end the loop after the
    // first dialog.
    abortOperation = false;
    const QScopedValueRollback<bool> dialogLoop(connecting, true);
    const auto giveUp = [this] {
        setDisconnectedUi();
        translucentWindow->hide();
        searchDeviceTimer->start(searchIntervalMs);
        return false;
    };
    for (;;) {
        // exec() blocks this method, so a timer has to watch the port once a second while the
        // dialog is open.
        disconnectCheckTimer->start(1000);
        translucentWindow->showOverlay();
        serviceModeAccess->setPosition();
        serviceModeAccess->exec();
        // An empty entry keeps the earlier password, which the login below then tries again.
        if (!serviceModeAccess->password.isEmpty())
            servicePassword = serviceModeAccess->password;
        // Stopped before the login, so that the check does not close the port in the middle of the
        // exchange.
        disconnectCheckTimer->stop();
        if (abortOperation || !connected)
            return giveUp();
        if (serviceModeLogin()) {
            translucentWindow->hide();
            return true;
        }
        if (!connected)
            return giveUp();
        // The error message blocks as well, so the port is watched again until it is closed.
        disconnectCheckTimer->start(1000);
        translucentWindow->showOverlay();
        dialogWindow->showDialog(MessageKind::Error, QStringLiteral("error"), tr("WARNING:\nWrong service mode password"));
        translucentWindow->hide();
        disconnectCheckTimer->stop();
        if (abortOperation || !connected)
            return giveUp();
    }
}
