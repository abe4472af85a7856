// MainWindow: the main tool bar (read, write, save, open, firmware, hints), the
// log view buttons, the new service-mode password toggle, the help links and
// the save-file dialog.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "app/helplinks.h"
#include "app/logfile.h"
#include "app/savelocation.h"
#include "app/textfile.h"
#include "dialogs/dialogwindow.h"
#include "dialogs/settingsdialogs.h"
#include "dialogs/translucentwindow.h"
#include "dialogs/waitwindow.h"
#include "mainwindow/passwordlineedit.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QScrollBar>
#include <QSerialPort>
#include <QSet>
#include <QTimer>
#include <QUrl>

namespace {

const int searchIntervalMs = 1000;
const int pollAfterReadMs = 5000;
const int csqPollMs = 5000;
const int statusPollMs = 30000;
const int disconnectCheckMs = 1000;
const int updateCheckAfterFirmwareMs = 15000;

// Widgets with a tool tip that keep their own cursor in hint mode.
const QSet<QString> &hintCursorExceptions()
{
    static const QSet<QString> names = [] {
        QSet<QString> set = {
                QStringLiteral("checkBox_enable_leader_byte"),
                QStringLiteral("groupBox_update_firmware"),
                QStringLiteral("label_CSQ_plot"),
                QStringLiteral("label_direction_gpio8_2"),
                QStringLiteral("label_help_header"),
                QStringLiteral("label_leader_byte"),
                QStringLiteral("label_leader_byte_delay"),
                QStringLiteral("label_leader_byte_value"),
                QStringLiteral("lineEdit_pulse_counter_gpio1_reset"),
                QStringLiteral("lineEdit_pulse_counter_gpio2_reset"),
                QStringLiteral("lineEdit_pulse_counter_gpio3_reset"),
                QStringLiteral("page_parallel_7"),
                QStringLiteral("page_parallel_csd"),
                QStringLiteral("pushButton_ask_question"),
                QStringLiteral("pushButton_ask_question_3"),
                QStringLiteral("pushButton_change_language"),
                QStringLiteral("pushButton_default_settings"),
                QStringLiteral("pushButton_download_center"),
                QStringLiteral("pushButton_open_settings"),
                QStringLiteral("pushButton_save_settings"),
                QStringLiteral("pushButton_search"),
                QStringLiteral("pushButton_switch_hint"),
                QStringLiteral("pushButton_user_guide"),
                QStringLiteral("pushButton_write_settings"),
                QStringLiteral("spinBox_leader_byte_delay"),
                QStringLiteral("spinBox_leader_byte_value"),
                QStringLiteral("stackedWidget_pull_up_down_label_gpio3"),
                QStringLiteral("toolButton_clear_logs"),
                QStringLiteral("toolButton_read_logs_from_modem"),
                QStringLiteral("toolButton_scroll_down_logs"),
                QStringLiteral("toolButton_scroll_down_translated_logs"),
                QStringLiteral("toolButton_start_logging_to_file"),
                QStringLiteral("toolButton_switch_logs_mode"),
                QStringLiteral("toolButton_update_firmware"),
        };
        for (int gpio = 1; gpio <= 3; ++gpio) {
            for (int row = 1; row <= 6; ++row)
                set.insert(QStringLiteral("label_wait_gpio%1_%2").arg(gpio).arg(row));
        }
        for (int number = 1; number <= 5; ++number) {
            set.insert(QStringLiteral("pushButton_enable_client_%1").arg(number));
            set.insert(QStringLiteral("pushButton_enable_server_%1").arg(number));
        }
        return set;
    }();
    return names;
}

} // namespace

// The port's input belongs to one reader at a time: the live log reader, or
// the query primitives of a long operation.
void MainWindow::detachPort()
{
    blockPortSignals(true);
    detachPortReader();
}

void MainWindow::reattachPort()
{
    blockPortSignals(false);
    attachPortReader();
}

void MainWindow::on_pushButton_read_settings_clicked()
{
    if (currentOperation != Operation::None) {
        // The click has toggled the checkable button; a refused click changes nothing.
        ui->pushButton_read_settings->setChecked(!ui->pushButton_read_settings->isChecked());
        return;
    }
    const OperationScope operation(this, Operation::Read);
    detachPort();
    if (!isModemSoftwareSupported(ui->lineEdit_soft_version->text())) {
        ui->pushButton_read_settings->setChecked(false);
        reattachPort();
        return;
    }

    const bool wasTracking = checkChangedEnabled;
    checkChangedEnabled = false;
    translucentWindow->showOverlay();
    waitWindow->showWait(tr("Reading settings..."));
    for (QTimer *timer : {searchDeviceTimer, statusTimer, csqTimer, updateCheckTimer})
        timer->stop();
    // The port's signals are blocked for the read: the watchdog notices a
    // modem unplugged meanwhile, a question on the screen included, and
    // closes its port.
    abortOperation = false;
    disconnectCheckTimer->start(disconnectCheckMs);

    const int result = readSettingsFromModem();
    bool snapshotTaken = true;
    if (result == 0) {
        // The pages now show what the modem holds; the PINs read are shown as
        // the ones to write back.
        settingsUnwritten = false;
        if (ui->pushButton_not_change_pin1->isChecked())
            ui->pushButton_not_change_pin1->click();
        if (ui->pushButton_not_change_pin2->isChecked())
            ui->pushButton_not_change_pin2->click();
        resetSimPinStyles();
        resetPhoneNumberStyles();
        snapshotTaken = activateCheckChangedSet();
    } else {
        // A failed read changed no page: the snapshot and the marker stay.
        checkChangedEnabled = wasTracking;
    }
    waitWindow->close();

    // A read cut short because the modem's port went away says so, and the
    // device page shows the loss at once, not once the message is closed.
    const bool modemLost = result != 0 && !(connected && checkComPortIsExist());
    if (modemLost) {
        connected = true;
        onModemDisconnected();
    }
    // The watch goes on while the result is up.
    abortOperation = !connected;
    // Without its snapshot the read is of no use to the change check and the
    // writer: it failed, whatever the modem answered.
    // Three lines need the taller message.
    if (result == 0 && !snapshotTaken)
        dialogWindow->showDialog(MessageKind::ExtendedInfo, tr("Reading settings"),
                                 tr("Error reading settings\nThe settings cannot be stored:\nset_file.ini was not written"));
    else if (result == 0 && readErrorCount > 0)
        dialogWindow->showDialog(MessageKind::ExtendedInfo, tr("Reading settings"),
                                 tr("Settings are read with errors\n(number of errors: %1).\nError information is in "
                                    "the\nLOG section.")
                                         .arg(readErrorCount));
    else if (result == 0)
        dialogWindow->showDialog(MessageKind::Success, tr("Reading settings"), tr("Settings were successfully read"));
    else if (modemLost)
        dialogWindow->showDialog(MessageKind::Warning, tr("Reading settings"), tr("Error reading settings\nThe modem was disconnected"));
    else
        dialogWindow->showDialog(MessageKind::Warning, tr("Reading settings"), tr("Error reading settings\nNo answer from device"));
    translucentWindow->hide();
    disconnectCheckTimer->stop();

    if (abortOperation) {
        // Handled as the loss of a connected modem: the not-connected state
        // and its log line (once: a loss the read met is handled already).
        if (!modemLost) {
            connected = true;
            onModemDisconnected();
        }
    } else if (serialPort->isOpen()) {
        restartPollingAfterRead();
        reattachPort();
    }
    searchDeviceTimer->start(searchIntervalMs);
    updateCheckTimer->start(updateCheckInterval);
    updateAddEventButton();
    adc_format_check(true);
}

void MainWindow::restartPollingAfterRead()
{
    if (ui->pushButton_enable_csq_plot->isChecked())
        csqTimer->start(csqPollMs);
    statusTimer->start(pollAfterReadMs);
}

// The first refusing check shows its own message and page.
bool MainWindow::passesChecksBeforeWrite()
{
    return isModemSoftwareSupported(ui->lineEdit_soft_version->text()) && pwd_format_check() && check_w_up()
            && isOperatorProfileSet() && !hasDuplicatePhoneNumbers() && isSimPinValid();
}

// The read and write buttons are checked and unchecked with every read, write
// and change check. Qt unchecks a button outside any group only after looking
// through every button beneath its parent for an exclusive sibling, and their
// parent holds the whole window: a group of their own (not exclusive, so it
// changes nothing else) answers that question at once.
void MainWindow::keepMarkerButtonsCheap()
{
    for (QAbstractButton *button : {static_cast<QAbstractButton *>(ui->pushButton_write_settings),
                                    static_cast<QAbstractButton *>(ui->pushButton_read_settings)}) {
        auto *group = new QButtonGroup(this);
        group->setExclusive(false);
        group->addButton(button);
    }
}

void MainWindow::on_pushButton_write_settings_clicked()
{
    if (currentOperation != Operation::None) {
        // The click has toggled the marker button; put the marker back.
        ui->pushButton_write_settings->setChecked(settingsChanged);
        return;
    }
    const OperationScope operation(this, Operation::Write);
    detachPort();
    if (!passesChecksBeforeWrite()) {
        reattachPort();
        ui->pushButton_write_settings->setChecked(settingsChanged);
        return;
    }
    adc_format_check(false);
    translucentWindow->showOverlay();
    waitWindow->showWait(tr("Writing settings..."));
    // Runs the whole write; its end closes the wait window and the overlay,
    // shows the result and hands the port back to the live log reader.
    startWritingSettingsToModem();
}

void MainWindow::on_pushButton_save_settings_clicked()
{
    if (currentOperation != Operation::None)
        return;
    const OperationScope operation(this, Operation::SaveFile);
    // A refused save leaves the settings-changed marker as it was: nothing has
    // been saved or written, so the pages still differ from the modem.
    if (!pwd_format_check() || !check_w_up() || hasDuplicatePhoneNumbers()) {
        ui->pushButton_write_settings->setChecked(settingsChanged);
        return;
    }
    adc_format_check(false);
    resetSimPinStyles();
    resetPhoneNumberStyles();
    csqTimer->stop();
    statusTimer->stop();

    // The port stays attached: the modem link goes on while the file dialog is open.
    const bool saved = saveSettingsToFile();

    if (ui->pushButton_enable_csq_plot->isChecked())
        csqTimer->start(csqPollMs);
    statusTimer->start(statusPollMs);
    if (saved)
        showMessage(MessageKind::Success, tr("Save settings"), tr("Settings were successfully saved"));
}

void MainWindow::on_pushButton_open_settings_clicked()
{
    if (currentOperation != Operation::None)
        return;
    const OperationScope operation(this, Operation::OpenFile);
    statusTimer->stop();
    csqTimer->stop();
    resetSimPinStyles();
    resetPhoneNumberStyles();

    const bool loaded = openSettingsFile();

    if (serialPort->isOpen()) {
        if (ui->pushButton_enable_csq_plot->isChecked())
            csqTimer->start(csqPollMs);
        statusTimer->start(statusPollMs);
    }
    if (loaded) {
        // An older file has been loaded all the same; the user is warned.
        if (settingsApiSupported)
            showMessage(MessageKind::Success, tr("Open settings"), tr("The configuration file is successfully\nloaded into the program"));
        else
            showMessage(MessageKind::Warning, tr("Warning"), tr("Unsupported version of the set\nfile. Errors may occurred"));
        QCoreApplication::processEvents();
        updateAddEventButton();
    }
    adc_format_check(true);
}

void MainWindow::on_toolButton_update_firmware_clicked()
{
    if (!connected || awaitingConnection())
        return;
    connectionStateChanged = false;
    firmwareUpdateRequested = true;
    ui->toolButton_update_firmware->setEnabled(false);
    tool_tip_timeout();
    updateCheckTimer->stop();
    detachPort();

    openFirmwareFile();

    if (connected)
        reattachPort();
    firmwareUpdateRequested = false;
    // The next connection tick that finds the modem opens the session again
    // and enables the button.
    if (sessionReady())
        moveConnectionState(ConnectionState::Complete);
    updateCheckTimer->start(updateCheckAfterFirmwareMs);
}

void MainWindow::setNewServicePasswordFieldEnabled(bool checked)
{
    ui->lineEdit_service_mode_password->setEnabled(checked);
    if (!checked)
        ui->lineEdit_service_mode_password->onClicked(true);
    checkChangedSet();
}

// Hint mode.

QList<QWidget *> MainWindow::hintWidgets() const
{
    QList<QWidget *> widgets;
    const QList<QWidget *> all = ui->centralWidget->findChildren<QWidget *>();
    for (QWidget *widget : all) {
        // Only the form's own widgets: they carry object names, the parts that
        // widgets make for themselves do not.
        if (widget->objectName().isEmpty() || widget->toolTip().isEmpty())
            continue;
        if (!hintCursorExceptions().contains(widget->objectName()))
            widgets << widget;
    }
    const auto addOnce = [&widgets](QWidget *widget) {
        if (widget && !widgets.contains(widget))
            widgets << widget;
    };
    addOnce(ui->log_name_groupBox);
    for (int row = 0; row < 32; ++row) {
        addOnce(eventScheduleButtons[row]);
        addOnce(eventDeleteButtons[row]);
    }
    return widgets;
}

void MainWindow::on_pushButton_switch_hint_clicked(bool checked)
{
    const QCursor cursor(checked ? Qt::WhatsThisCursor : Qt::ArrowCursor);
    // The settings dialogs put it on their own hint widgets.
    if (editSimProfile)
        editSimProfile->setHintCursor(cursor);
    if (serverAccessSettings)
        serverAccessSettings->setHintCursor(cursor);
    if (clientSettings)
        clientSettings->setHintCursor(cursor);
    const QList<QWidget *> widgets = hintWidgets();
    for (QWidget *widget : widgets)
        widget->setCursor(cursor);
}

// Log views: page 0 the readable log, page 1 the raw one.

void MainWindow::on_toolButton_clear_logs_clicked()
{
    // Lines that arrived before the click go with the rest.
    deliverLiveLines();
    if (ui->stackedWidget_logs->currentIndex() == 0)
        ui->plainTextEdit_translated_logs->clear();
    else
        ui->plainTextEdit_logs->clear();
}

void MainWindow::on_toolButton_switch_logs_mode_clicked(bool checked)
{
    ui->stackedWidget_logs->setCurrentIndex(checked ? 1 : 0);
}

void MainWindow::on_toolButton_scroll_down_logs_clicked()
{
    QScrollBar *bar = ui->plainTextEdit_logs->verticalScrollBar();
    bar->setValue(bar->maximum());
}

void MainWindow::on_toolButton_scroll_down_translated_logs_clicked()
{
    QScrollBar *bar = ui->plainTextEdit_translated_logs->verticalScrollBar();
    bar->setValue(bar->maximum());
}

// Help links.

void MainWindow::openHelpPage(HelpPage page)
{
    const QUrl address = helpPageAddress(page);
    qCDebug(logInfo) << "Open help page:" << address.toString();
    QDesktopServices::openUrl(address);
}

void MainWindow::openUserGuide()
{
    if (checkInternetConnection()) {
        openHelpPage(HelpPage::UserGuide);
        return;
    }
    const QString local = appDir + localUserGuideFileName();
    if (QFileInfo::exists(local))
        QDesktopServices::openUrl(QUrl::fromLocalFile(local));
}

void MainWindow::on_pushButton_ask_question_clicked()
{
    openHelpPage(HelpPage::QuestionForm);
}

void MainWindow::on_pushButton_ask_question_2_clicked()
{
    openHelpPage(HelpPage::QuestionForm);
}

void MainWindow::on_pushButton_download_center_clicked()
{
    openHelpPage(HelpPage::DownloadCenter);
}

void MainWindow::on_pushButton_download_center_2_clicked()
{
    openHelpPage(HelpPage::DownloadCenter);
}

void MainWindow::on_pushButton_user_guide_clicked()
{
    openUserGuide();
}

void MainWindow::on_pushButton_user_guide_2_clicked()
{
    openUserGuide();
}

// The save-file dialog asks again when the chosen folder belongs to the system.
// A path that holds no regular file (a pipe, a device) is refused: nothing is
// written to it or put in its place.
QString MainWindow::getSaveFilePath(const QString &caption, const QString &dir, const QString &filter)
{
    for (;;) {
        fileDialogOpen = true;
        const QString path = QFileDialog::getSaveFileName(this, caption, dir, filter);
        fileDialogOpen = false;
        if (!path.isEmpty() && !isRegularFileOrMissing(path)) {
            showMessage(MessageKind::ExtendedInfo, caption, notRegularFileMessage(shownFileName(path), fileKind(path)));
            return QString();
        }
        if (path.isEmpty() || !isSystemFolder(folderOfPath(path)))
            return path;
        if (!showMessage(MessageKind::WidePassQuestion, tr("Warning"), tr("You save the file to\nthe system directory.\nChange file path?")))
            return path;
    }
}
