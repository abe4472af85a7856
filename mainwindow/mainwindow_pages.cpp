// MainWindow: the behaviour of the pages: start-up state, styles, navigation,
// field rules, checks before a write and the hint panels.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "dialogs/settingsdialogs.h"
#include "app/logfile.h"
#include "app/setfile.h"
#include "dialogs/operatorprofiles.h"
#include "dialogs/translucentwindow.h"

#include <QColor>
#include <QDate>
#include <QElapsedTimer>
#include <QStandardItemModel>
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

QObject *MainWindow::formObject(const QString &name) const
{
    if (formObjects.isEmpty()) {
        const QList<QObject *> objects = ui->centralWidget->findChildren<QObject *>();
        for (QObject *object : objects) {
            if (!object->objectName().isEmpty())
                formObjects.insert(object->objectName(), object);
        }
    }
    QObject *object = formObjects.value(name);
    return object ? object : findChild<QObject *>(name);
}

void MainWindow::initUi()
{
    connectGpioPage();
    connectWaitModePage();
    connectSimPage();
    connectConnectControlPage();
    connectPhoneBookPage();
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
    QElapsedTimer styling;
    styling.start();
    setupStyles();
    qCDebug(logDebug) << "Setup styles:" << styling.nsecsElapsed() / 1000 << "us";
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

void MainWindow::setToolTips() {}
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


void MainWindow::command_wait_timeout_start(int ms)
{
    if (!commandWaitTimer)
        return;
    commandWaitTimer->stop();
    commandWaitExpired = false;
    commandWaitTimer->start(ms);
}

void MainWindow::setDisconnectedUi()
{
    csqBreak();
    rebootOperatorData();
}
void MainWindow::setActionCursors(bool) {}
void MainWindow::applyModelFeatures() {}

bool MainWindow::event_filtr_hover(QObject *, QEvent *)
{
    return false;
}

void MainWindow::tool_tip_timeout()
{
    for (QWidget *panel : {static_cast<QWidget *>(ui->tool_tip_update_groupBox),
                           static_cast<QWidget *>(ui->tool_tip_log_groupBox)}) {
        panel->setEnabled(false);
        panel->hide();
    }
}
void MainWindow::tool_tip_timeout_start() {}
// Device page.
void MainWindow::on_pushButton_change_service_mode_password_clicked(bool checked)
{
    setNewServicePasswordFieldEnabled(checked);
}
void MainWindow::on_tool_tip_update_pushButton_clicked() {}
void MainWindow::on_pushButton_ask_question_3_clicked() {}

// Server page: each connection is off, or on as a client or as a server. One
// of the two mode buttons is always checked; the number of server connections
// is counted from the buttons, so no click sequence can leave it wrong.

void MainWindow::on_checkBox_connections_connection_1_clicked(bool checked)
{
    connectionSwitched(1, checked);
}

void MainWindow::on_checkBox_connections_connection_2_clicked(bool checked)
{
    connectionSwitched(2, checked);
}

void MainWindow::on_checkBox_connections_connection_3_clicked(bool checked)
{
    connectionSwitched(3, checked);
}

void MainWindow::on_checkBox_connections_connection_4_clicked(bool checked)
{
    connectionSwitched(4, checked);
}

void MainWindow::on_checkBox_connections_connection_5_clicked(bool checked)
{
    connectionSwitched(5, checked);
}

void MainWindow::on_pushButton_enable_client_1_clicked(bool checked)
{
    clientModeSwitched(1, checked);
}

void MainWindow::on_pushButton_enable_client_2_clicked(bool checked)
{
    clientModeSwitched(2, checked);
}

void MainWindow::on_pushButton_enable_client_3_clicked(bool checked)
{
    clientModeSwitched(3, checked);
}

void MainWindow::on_pushButton_enable_client_4_clicked(bool checked)
{
    clientModeSwitched(4, checked);
}

void MainWindow::on_pushButton_enable_client_5_clicked(bool checked)
{
    clientModeSwitched(5, checked);
}

void MainWindow::on_pushButton_enable_server_1_clicked(bool checked)
{
    serverModeSwitched(1, checked);
}

void MainWindow::on_pushButton_enable_server_2_clicked(bool checked)
{
    serverModeSwitched(2, checked);
}

void MainWindow::on_pushButton_enable_server_3_clicked(bool checked)
{
    serverModeSwitched(3, checked);
}

void MainWindow::on_pushButton_enable_server_4_clicked(bool checked)
{
    serverModeSwitched(4, checked);
}

void MainWindow::on_pushButton_enable_server_5_clicked(bool checked)
{
    serverModeSwitched(5, checked);
}

void MainWindow::connectionSwitched(int connection, bool checked)
{
    for (const char *button : {"pushButton_enable_client_", "pushButton_settings_client_", "pushButton_enable_server_"})
        numbered<QWidget>(button, connection)->setEnabled(checked);
    countServerConnections();
    updateServerClientsEnabled();
    checkChangedSet();
}

namespace {

// The client-settings button shows beside the client button in client mode.
void placeClientButtons(QWidget *settingsButton, QWidget *clientButton, bool clientMode)
{
    settingsButton->move(clientMode ? 96 : 132, 35);
    clientButton->move(clientMode ? 8 : 21, 28);
}

} // namespace

void MainWindow::clientModeSwitched(int connection, bool checked)
{
    QAbstractButton *client = numbered<QAbstractButton>("pushButton_enable_client_", connection);
    QAbstractButton *server = numbered<QAbstractButton>("pushButton_enable_server_", connection);
    if (!checked && !server->isChecked()) {
        // The mode that is on cannot be switched off, only the other one on.
        client->setChecked(true);
        checkChangedSet();
        return;
    }
    client->setChecked(checked);
    server->setChecked(!checked);
    placeClientButtons(numbered<QWidget>("pushButton_settings_client_", connection), client, checked);
    countServerConnections();
    updateServerClientsEnabled();
    checkChangedSet();
}

void MainWindow::serverModeSwitched(int connection, bool checked)
{
    QAbstractButton *client = numbered<QAbstractButton>("pushButton_enable_client_", connection);
    QAbstractButton *server = numbered<QAbstractButton>("pushButton_enable_server_", connection);
    if (!checked && !client->isChecked()) {
        server->setChecked(true);
        return;
    }
    server->setChecked(checked);
    client->setChecked(!checked);
    placeClientButtons(numbered<QWidget>("pushButton_settings_client_", connection), client, !checked);
    countServerConnections();
    updateServerClientsEnabled();
    checkChangedSet();
}

void MainWindow::countServerConnections()
{
    serverConnectionCount = 0;
    for (int connection = 1; connection <= 5; ++connection) {
        if (numbered<QAbstractButton>("checkBox_connections_connection_", connection)->isChecked()
            && numbered<QAbstractButton>("pushButton_enable_server_", connection)->isChecked())
            ++serverConnectionCount;
    }
}

void MainWindow::updateServerClientsEnabled()
{
    ui->lineEdit_server_clients_enabled->setText(QString::number(serverConnectionCount));
    const bool on = serverConnectionCount != 0;
    for (QWidget *widget : std::initializer_list<QWidget *>{ui->spinBox_server_port, ui->comboBox_phone_group_server,
                                                            ui->stackedWidget_interfaces_server,
                                                            ui->pushButton_access_settigns})
        widget->setEnabled(on);
    for (QLabel *label : {ui->label_server_port, ui->label_phone_group_server, ui->label_server_access_settings})
        setLabelEnabledStyle(label, on);
    const QWidget *interface = ui->stackedWidget_interfaces_server->currentIndex() != 0
            ? static_cast<QWidget *>(ui->comboBox_server_interface_all_2)
            : static_cast<QWidget *>(ui->comboBox_server_interface_all);
    setLabelEnabledStyle(ui->label_server_interface_all, interface->isEnabled());
}

// A connection that is not in client mode is put into it, the connection
// switch itself left as it was.
void MainWindow::resetClientSwitches()
{
    for (int connection = 1; connection <= 5; ++connection) {
        if (numbered<QAbstractButton>("pushButton_enable_client_", connection)->isChecked())
            continue;
        connectionSwitched(connection, true);
        clientModeSwitched(connection, true);
        connectionSwitched(connection, false);
    }
}








void MainWindow::enableBluetoothWidgets(bool present)
{
    setLabelEnabledStyle(ui->label_bluetooth_enabled, present);
    ui->pushButton_bluetoorh_enabled->setEnabled(present);
}

void MainWindow::setLeaderByteEnabled(bool on)
{
    for (QWidget *widget : std::initializer_list<QWidget *>{ui->label_leader_byte_value, ui->spinBox_leader_byte_value,
                                                            ui->label_leader_byte_delay, ui->spinBox_leader_byte_delay})
        widget->setEnabled(on);
    ui->checkBox_enable_leader_byte->setChecked(on);
}



// The server page's common interface is fixed while an identifier of the
// chosen kind is in force.
void MainWindow::updateServerInterfaceAll()
{
    bool inForce = false;
    for (int i = 0; i < ServerAccess::connectionCount; ++i) {
        if (serverAccessSettings->identifierType == ServerAccess::ByIp)
            inForce = inForce || serverAccessSettings->ipCheckEnabled[i];
        else if (serverAccessSettings->identifierType == ServerAccess::ByPassword)
            inForce = inForce || serverAccessSettings->passwordCheckEnabled[i];
    }
    ui->comboBox_server_interface_all->setEnabled(!inForce);
    const QWidget *interface = ui->stackedWidget_interfaces_server->currentIndex() != 0
            ? static_cast<QWidget *>(ui->comboBox_server_interface_all_2)
            : static_cast<QWidget *>(ui->comboBox_server_interface_all);
    setLabelEnabledStyle(ui->label_server_interface_all, interface->isEnabled());
}

void MainWindow::on_pushButton_access_settigns_clicked()
{
    translucentWindow->showOverlay();
    serverAccessSettings->prepareWindow(ui->checkBox_parallel_mode->isChecked(),
                                        ui->lineEdit_server_clients_enabled->text().toInt());
    serverAccessSettings->show();
}
