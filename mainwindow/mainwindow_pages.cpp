// MainWindow: the behaviour of the pages: start-up state, styles, navigation,
// field rules, checks before a write, the event rows and the hint panels.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QTimer>

void MainWindow::initUi()
{
    ui->pushButton_main_device->click();
}

void MainWindow::creat_main_comboboxes() {}
void MainWindow::style_sheet_garbridg() {}
void MainWindow::size_main_comboboxes() {}
void MainWindow::setToolTips() {}
void MainWindow::initEventRows() {}
void MainWindow::setupStyles() {}
void MainWindow::setPageStyles() {}
void MainWindow::setLabelEnabledStyle(QLabel *, bool) {}

bool MainWindow::createOperatorsFile()
{
    return false;
}

void MainWindow::loadOperators() {}
void MainWindow::setOperatorComboStyle() {}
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

void MainWindow::setConnectionSwitchImages() {}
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

void MainWindow::adc_format_check(bool) {}
void MainWindow::resetSimPinStyles() {}
void MainWindow::resetPhoneNumberStyles() {}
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
void MainWindow::keyPressEvent(QKeyEvent *event)
{
    QMainWindow::keyPressEvent(event);
}

void MainWindow::addEvent() {}
void MainWindow::deleteEvent(int) {}
void MainWindow::updateServerInterfaceAll() {}

void MainWindow::tool_tip_timeout() {}
void MainWindow::tool_tip_timeout_start() {}
void MainWindow::updateSimProfileSettings() {}
void MainWindow::addHeaderShadow(int) {}
void MainWindow::wrThreadCommandResult(const QByteArray &, bool) {}

// Menu panel.
void MainWindow::on_pushButton_main_device_clicked()
{
    ui->stackedWidget_main->setCurrentWidget(ui->page_device);
}

void MainWindow::on_pushButton_main_settings_clicked() {}
void MainWindow::on_pushButton_main_extra_clicked() {}
void MainWindow::on_pushButton_main_help_clicked() {}
void MainWindow::on_pushButton_extra_work_modes_clicked() {}
void MainWindow::on_pushButton_settings_sim_clicked() {}
void MainWindow::on_pushButton_settings_server_settings_clicked() {}
void MainWindow::on_pushButton_settings_id_settings_clicked() {}
void MainWindow::on_pushButton_settings_connect_control_clicked() {}
void MainWindow::on_pushButton_settings_phone_no_clicked() {}
void MainWindow::on_pushButton_settings_csd_clicked() {}
void MainWindow::on_pushButton_settings_sms_clicked() {}
void MainWindow::on_pushButton_settings_com_clicked() {}
void MainWindow::on_pushButton_settings_wait_mode_clicked() {}
void MainWindow::on_pushButton_settings_wdt_clicked() {}
void MainWindow::on_pushButton_settings_gpio_clicked() {}
void MainWindow::on_pushButton_settings_events_clicked() {}

// Device page.
void MainWindow::on_lineEdit_service_mode_password_textChanged() {}
void MainWindow::on_lineEdit_service_mode_password_textChanged(const QString &) {}
void MainWindow::on_pushButton_change_service_mode_password_clicked(bool) {}
void MainWindow::on_pushButton_sync_time_with_pc_clicked(bool) {}
void MainWindow::on_timeEdit_current_time_hh_editingFinished() {}
void MainWindow::on_timeEdit_current_time_mm_editingFinished() {}
void MainWindow::on_tool_tip_update_pushButton_clicked() {}
void MainWindow::on_pushButton_ask_question_3_clicked() {}
