// MainWindow: what the window offers by connection state and modem model. A
// disconnected window shows every optional group until the next modem tells
// which of them apply; the tool-bar actions' cursors and the reduced window
// size belong here too.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "link/modemidentity.h"

#include <QLabel>
#include <QSpinBox>

namespace {

// Leader byte and the gap before the data, as the modem's documentation proposes.
constexpr int leaderByteDefault = 153;
constexpr int leaderByteDelayDefaultMs = 250;

} // namespace

void MainWindow::setDisconnectedUi()
{
    moveConnectionState(ConnectionState::Awaiting);
    modelPrefix.clear();
    for (QWidget *action : std::initializer_list<QWidget *>{ui->pushButton_read_settings, ui->pushButton_write_settings,
                                                            ui->toolButton_read_logs_from_modem,
                                                            ui->toolButton_update_firmware,
                                                            ui->pushButton_activate_interface_converter})
        action->setEnabled(false);
    for (QLineEdit *identity : {ui->lineEdit_device_name, ui->lineEdit_hard_version, ui->lineEdit_soft_version})
        identity->setText(QStringLiteral("-"));
    csqBreak();
    ui->lineEdit_imei->setText(QStringLiteral("-"));
    for (QWidget *lamp : std::initializer_list<QWidget *>{ui->label_dcd, ui->label_dsr, ui->label_cts, ui->label_ring})
        lamp->setEnabled(false);
    setNetworkModeWidgets(true, 0);
    enableBluetoothWidgets(true);
    setUpsVisible(true);
    setLeaderByteVisible(true);
    ui->pushButton_read_settings->setToolTip(tr("Read settings from modem\n(Modem is not connected)"));
    ui->pushButton_write_settings->setToolTip(tr("Write settings to modem\n(Modem is not connected)"));
    rebootOperatorData();
}

// Runs once the identity is read. The leader byte follows the software
// version, which sets it itself.
void MainWindow::applyModelFeatures()
{
    switch (modelCode) {
    case ModelOrvKa:
        setNetworkModeWidgets(false, 0);
        break;
    case ModelOrvLo:
        enableBluetoothWidgets(true);
        setNetworkModeWidgets(true, 1);
        break;
    case ModelOrvMi:
    case ModelOrvNu:
        enableBluetoothWidgets(true);
        setNetworkModeWidgets(true, 0);
        break;
    default:
        setNetworkModeWidgets(true, 0);
        break;
    }
    // A modem whose model is not known gets no UPS settings; upsApplies keeps
    // them for the case without a modem, which this is not.
    setUpsVisible(modelCode != NoModel && upsApplies(modelCode, hardwareVersion));
}

void MainWindow::enableBluetoothWidgets(bool present)
{
    setLabelEnabledStyle(ui->label_bluetooth_enabled, present);
    ui->pushButton_bluetoorh_enabled->setEnabled(present);
}

void MainWindow::setUpsVisible(bool visible)
{
    for (QWidget *widget : std::initializer_list<QWidget *>{
                 ui->label_name_ups, ui->label_auto_send_status_ups, ui->comboBox_auto_send_status_ups,
                 ui->label_enable_sms_ups, ui->checkBox_enable_sms_ups, ui->label_phone_number_ups,
                 ui->comboBox_phone_number_ups, ui->line_ups})
        widget->setVisible(visible);
}

// A hidden group is also switched off and zeroed, so it shows so when it
// comes back.
void MainWindow::setLeaderByteVisible(bool visible)
{
    ui->label_leader_byte->setEnabled(visible);
    ui->checkBox_enable_leader_byte->setEnabled(visible);
    if (!visible) {
        ui->checkBox_enable_leader_byte->setChecked(false);
        ui->spinBox_leader_byte_value->setValue(0);
        ui->spinBox_leader_byte_delay->setValue(0);
    }
    setLeaderByteEnabled(ui->checkBox_enable_leader_byte->isChecked());
    for (QWidget *widget : std::initializer_list<QWidget *>{
                 ui->label_leader_byte, ui->line_leader_byte, ui->checkBox_enable_leader_byte,
                 ui->label_leader_byte_value, ui->spinBox_leader_byte_value, ui->label_leader_byte_delay,
                 ui->spinBox_leader_byte_delay})
        widget->setVisible(visible);
}

void MainWindow::setLeaderByteEnabled(bool on)
{
    for (QWidget *widget : std::initializer_list<QWidget *>{ui->label_leader_byte_value, ui->spinBox_leader_byte_value,
                                                            ui->label_leader_byte_delay, ui->spinBox_leader_byte_delay})
        widget->setEnabled(on);
    ui->checkBox_enable_leader_byte->setChecked(on);
}

void MainWindow::on_checkBox_enable_leader_byte_clicked(bool checked)
{
    setLeaderByteEnabled(checked);
    ui->spinBox_leader_byte_value->setValue(checked ? leaderByteDefault : 0);
    ui->spinBox_leader_byte_delay->setValue(checked ? leaderByteDelayDefaultMs : 0);
}

void MainWindow::setActionCursors(bool connected)
{
    if (connected) {
        for (QWidget *action : std::initializer_list<QWidget *>{ui->toolButton_update_firmware,
                                                                ui->pushButton_write_settings,
                                                                ui->pushButton_read_settings,
                                                                ui->toolButton_read_logs_from_modem})
            action->setCursor(Qt::PointingHandCursor);
        return;
    }
    ui->toolButton_update_firmware->setCursor(ui->pushButton_switch_hint->isChecked() ? Qt::WhatsThisCursor
                                                                                      : Qt::ArrowCursor);
}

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
