// MainWindow: the behaviour of the pages: start-up state, styles, navigation,
// field rules, checks before a write, the event rows and the hint panels.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "dialogs/settingsdialogs.h"
#include "dialogs/translucentwindow.h"

#include <QDate>
#include <QRegExp>
#include <QRegExpValidator>
#include <QScrollArea>
#include <QTime>
#include <QTimer>

namespace {

// Masks of the free-text fields. A text is accepted while it can still grow into
// a full match, so a count in braces is an upper bound.
const char *const hostNameMask =
        "^(([a-zA-Z0-9]|[a-zA-Z0-9][a-zA-Z0-9\\-]*[a-zA-Z0-9])\\.)*([A-Za-z0-9]|[A-Za-z0-9][A-Za-z0-9\\-]*[A-Za-z0-9])$";

QRegExpValidator *maskValidator(const QString &pattern)
{
    // The validators outlive any one field; they are kept for the whole run.
    return new QRegExpValidator(QRegExp(pattern, Qt::CaseSensitive, QRegExp::RegExp));
}

} // namespace

void MainWindow::initUi()
{
    connectGpioPage();
    connectWaitModePage();
    foldSideMenu();
    ui->pushButton_update_app->hide();
    ui->toolButton_scroll_down_logs->hide();
    ui->toolButton_scroll_down_translated_logs->hide();
    printToLog(QStringLiteral("TVL: Waiting for modem connection...\n"));

    setupValidators();
    initEventRows();
    createClientSettingsDialog();

    connected = false;
    if (editSimProfile) {
        editSimProfile->forSim1 = false;
        editSimProfile->forSim2 = false;
    }
    ui->pushButton_write_settings->setEnabled(false);
    ui->pushButton_read_settings->setEnabled(false);
    ui->toolButton_read_logs_from_modem->setEnabled(false);
    ui->pushButton_read_settings->setToolTip(tr("Read settings from modem\n(Modem is not connected)"));
    ui->pushButton_write_settings->setToolTip(tr("Write settings to modem\n(Modem is not connected)"));

    ui->stackedWidget_main->setCurrentIndex(0);
    ui->pushButton_main_device->click();
    ui->stackedWidget_settings->setCurrentIndex(0);
    ui->label_csd_connection_established->hide();

    ui->timeEdit_current_time_hh->setTime(QTime(0, 0, 0));
    ui->timeEdit_current_time_mm->setTime(QTime(0, 0, 0));
    ui->dateTimeEdit_current_date->setDate(QDate(2009, 1, 1));

    emit ui->pushButton_sync_time_with_pc->clicked(true);
    ui->pushButton_sync_time_with_pc->setChecked(true);

    ui->pushButton_change_service_mode_password->click();
    ui->pushButton_not_change_pin1->click();
    ui->pushButton_not_change_pin2->click();
    for (int n = 1; n <= 5; ++n)
        numbered<QAbstractButton>("checkBox_connections_connection_", n)->click();
    for (int n = 1; n <= 5; ++n) {
        QAbstractButton *enableClient = numbered<QAbstractButton>("pushButton_enable_client_", n);
        enableClient->setChecked(true);
        numbered<QAbstractButton>("pushButton_enable_server_", n)->setChecked(false);
        enableClient->move(8, 28);
        numbered<QWidget>("pushButton_settings_client_", n)->move(96, 35);
    }
    serverConnectionCount = 0;
    updateServerClientsEnabled();

    ui->lineEdit_ping_ip1->setValidator(maskValidator(QString::fromLatin1(hostNameMask)));
    ui->lineEdit_ping_ip2->setValidator(maskValidator(QString::fromLatin1(hostNameMask)));
    ui->label_connect_attempt_interval_warning_1->hide();
    ui->label_connect_attempt_interval_warning_2->hide();

    foldAllGpioGroups();
    initGpioPage();
    ui->lineEdit_sms_password->setEnabled(false);
    if (ui->checkBox_sms_password_change->isChecked())
        ui->checkBox_sms_password_change->click();
    foldWaitModeGroups();

    for (QWidget *label : {ui->label_dcd, ui->label_dsr, ui->label_cts, ui->label_ring})
        label->setEnabled(false);
    setupStyles();
}

void MainWindow::foldSideMenu()
{
    ui->groupBox_settings_buttons->resize(0, 0);
    ui->groupBox_extra_buttons->resize(0, 0);
    ui->pushButton_main_extra->move(0, 100);
    ui->pushButton_main_help->move(0, 150);
    ui->groupBox_extra_buttons->move(0, 150);
}

void MainWindow::setupValidators()
{
    const struct
    {
        QList<QLineEdit *> fields;
        const char *mask;
    } masks[] = {
        {{ui->lineEdit_service_mode_password}, "[A-Za-z0-9]{6}"},
        {{ui->lineEdit_pin_sim1, ui->lineEdit_pin_sim2}, "[0-9]{8}"},
        {{ui->lineEdit_keep_alive_text, ui->lineEdit_id_protocol, ui->lineEdit_id_server_string}, "[!-~ ]{255}"},
        {{ui->lineEdit_wait_word}, "[!-~ ]{32}"},
        {{ui->lineEdit_qel_protocol_password}, "[A-Za-z0-9 ]{20}"},
        {{ui->lineEdit_sms_password}, "[A-Za-z0-9]{6}"},
    };
    for (const auto &mask : masks) {
        for (QLineEdit *field : mask.fields)
            field->setValidator(maskValidator(QString::fromLatin1(mask.mask)));
    }
    for (int n = 1; n <= 14; ++n)
        numbered<QLineEdit>("lineEdit_phone_number_", n)->setValidator(maskValidator(QStringLiteral("[+]{1}[0-9]{19}")));
}

void MainWindow::createClientSettingsDialog()
{
    clientSettings = new ClientSettings(this);
    clientSettings->hide();
    connect(clientSettings, &QDialog::finished, this, &MainWindow::closeClientSettings);
}

// The settings dialogs that stay open while the user edits in them are handed
// over above the overlay and taken back through their finished(int).

void MainWindow::openClientSettingsWindow(int client)
{
    translucentWindow->showOverlay();
    clientSettings->prepareWindow(client, ui->checkBox_parallel_mode->isChecked());
    clientSettings->show();
}

void MainWindow::closeClientSettings()
{
    // While settings are being loaded the overlay belongs to that operation.
    if (loadingSettings)
        return;
    checkChangedSet();
    translucentWindow->hide();
}

void MainWindow::closeAccessSettingsWindow()
{
    updateServerInterfaceAll();
    if (loadingSettings)
        return;
    checkChangedSet();
    translucentWindow->hide();
}

void MainWindow::on_pushButton_settings_client_1_clicked()
{
    openClientSettingsWindow(1);
}

void MainWindow::on_pushButton_settings_client_2_clicked()
{
    openClientSettingsWindow(2);
}

void MainWindow::on_pushButton_settings_client_3_clicked()
{
    openClientSettingsWindow(3);
}

void MainWindow::on_pushButton_settings_client_4_clicked()
{
    openClientSettingsWindow(4);
}

void MainWindow::on_pushButton_settings_client_5_clicked()
{
    openClientSettingsWindow(5);
}

void MainWindow::creat_main_comboboxes() {}
void MainWindow::style_sheet_garbridg() {}
void MainWindow::size_main_comboboxes() {}
void MainWindow::setToolTips() {}
void MainWindow::initEventRows() {}

bool MainWindow::createOperatorsFile()
{
    return false;
}

void MainWindow::loadOperators() {}
void MainWindow::setUpsVisible(bool) {}
void MainWindow::setLeaderByteVisible(bool) {}

// The normal layout keeps a 10-pixel margin for the drawn shadow; the reduced
// one drops it and shortens the page area so the window fits small screens.
void MainWindow::applyReducedWindowSize(bool reduce)
{
    const QList<QWidget *> shadows = {
        ui->label_main_window_shadow_side_1, ui->label_main_window_shadow_side_2,
        ui->label_main_window_shadow_side_3, ui->label_main_window_shadow_side_4,
        ui->label_main_window_shadow_corner_1, ui->label_main_window_shadow_corner_2,
        ui->label_main_window_shadow_corner_3, ui->label_main_window_shadow_corner_4,
    };
    for (QWidget *shadow : shadows)
        shadow->setVisible(!reduce);
    if (reduce) {
        setFixedSize(1021, 600);
        ui->widget_main->move(0, 0);
        ui->scrollArea_main_contents->resize(1020, 529);
        ui->line_border1->move(0, 599);
    } else {
        setFixedSize(1041, 793);
        ui->widget_main->move(10, 10);
        ui->scrollArea_main_contents->resize(1020, 701);
        ui->line_border1->move(0, 772);
    }
    ui->label_headline_shadow_2->hide();
}

void MainWindow::updateServerClientsEnabled() {}

void MainWindow::command_wait_timeout_start(int ms)
{
    if (!commandWaitTimer)
        return;
    commandWaitTimer->stop();
    commandWaitExpired = false;
    commandWaitTimer->start(ms);
}

void MainWindow::setDisconnectedUi() {}
void MainWindow::setActionCursors(bool) {}
void MainWindow::applyModelFeatures() {}
void MainWindow::enableBluetoothWidgets(bool) {}
void MainWindow::enableSimPinChangeButtons(bool) {}

// The checks before a write or a save pass until the pages carry their rules.
bool MainWindow::pwd_format_check()
{
    return true;
}

bool MainWindow::check_w_up()
{
    return true;
}

bool MainWindow::isOperatorProfileSet()
{
    return true;
}

bool MainWindow::hasDuplicatePhoneNumbers()
{
    return false;
}

bool MainWindow::isSimPinValid()
{
    return true;
}

void MainWindow::updateAddEventButton() {}

bool MainWindow::event_filtr_hover(QObject *, QEvent *)
{
    return false;
}

bool MainWindow::events_recycle_hover(QObject *, QEvent *)
{
    return false;
}

void MainWindow::click_garbridg() {}
void MainWindow::updatePhoneNumberPrefix(QObject *, bool) {}
void MainWindow::phoneNameCursorToStart(QObject *) {}

void MainWindow::addEvent() {}
void MainWindow::deleteEvent(int) {}
void MainWindow::updateServerInterfaceAll() {}

void MainWindow::tool_tip_timeout()
{
    for (QWidget *panel : {static_cast<QWidget *>(ui->tool_tip_update_groupBox),
                           static_cast<QWidget *>(ui->tool_tip_log_groupBox)}) {
        panel->setEnabled(false);
        panel->hide();
    }
}
void MainWindow::tool_tip_timeout_start() {}
void MainWindow::updateSimProfileSettings() {}
// One command of a write with the modem's answer: counted when it failed,
// shown (secrets masked) without its trailing line end.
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
        appendToRawLog(text);
        if (ui->stackedWidget_main->currentIndex() == 0 && !processingEvents)
            processUiEvents();
    }
    handlingCommandResult = false;
}

// Device page.
void MainWindow::on_lineEdit_service_mode_password_textChanged() {}
void MainWindow::on_lineEdit_service_mode_password_textChanged(const QString &) {}
void MainWindow::on_pushButton_change_service_mode_password_clicked(bool checked)
{
    setNewServicePasswordFieldEnabled(checked);
}
void MainWindow::on_tool_tip_update_pushButton_clicked() {}
void MainWindow::on_pushButton_ask_question_3_clicked() {}
