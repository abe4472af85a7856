// MainWindow: the CSD page (data calls: from whom, on which interface) and the
// SMS page (what the modem's messages carry, its message counter and the
// password of incoming SMS commands). The slots keep dependent fields enabled
// and end with the change check.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "dialogs/dialogwindow.h"
#include "mainwindow/passwordlineedit.h"

#include <QLabel>

// CSD page.

void MainWindow::on_checkBox_csd_enable_clicked(bool checked)
{
    for (QWidget *widget : std::initializer_list<QWidget *>{ui->comboBox_phone_number_csd, ui->comboBox_csd_interface,
                                                            ui->checkBox_phone_number_any,
                                                            ui->stackedWidget_csd_interfaces})
        widget->setEnabled(checked);
    for (QLabel *label : {ui->label_phone_number_csd, ui->label_csd_interface, ui->label_phone_number_any})
        setLabelEnabledStyle(label, checked);
    // A call from any number needs no group.
    if (checked && ui->checkBox_phone_number_any->isChecked()) {
        ui->comboBox_phone_number_csd->setEnabled(false);
        setLabelEnabledStyle(ui->label_phone_number_csd, false);
    }
    checkChangedSet();
}

void MainWindow::on_checkBox_phone_number_any_clicked(bool checked)
{
    ui->comboBox_phone_number_csd->setEnabled(!checked);
    setLabelEnabledStyle(ui->label_phone_number_csd, !checked);
    checkChangedSet();
}

void MainWindow::on_comboBox_phone_number_csd_currentIndexChanged(int index)
{
    if (index < 0)
        return;
    checkChangedSet();
}

void MainWindow::on_comboBox_csd_interface_currentIndexChanged(int index)
{
    if (index < 0)
        return;
    checkChangedSet();
}

// SMS page.

void MainWindow::on_checkBox_sms_password_change_clicked(bool checked)
{
    ui->lineEdit_sms_password->setEnabled(checked);
    if (!checked)
        ui->lineEdit_sms_password->onClicked(true);
    checkChangedSet();
}

// The field shows 0 at once; the modem's counter is reset by the next write,
// and only a connected modem can be promised that.
void MainWindow::on_pushButton_reset_sms_counter_value_clicked()
{
    ui->lineEdit_sms_counter_value->setText(QStringLiteral("0"));
    armCounterReset(resetSmsCounter);
}

bool MainWindow::armCounterReset(bool &request)
{
    if (!connected)
        return false;
    request = true;
    showMessage(MessageKind::Warning, tr("Counter reset"), tr("Counter will be reset after writing\nthe settings to modem"));
    checkChangedSet();
    return true;
}

void MainWindow::on_lineEdit_sms_password_textChanged()
{
    checkChangedSet();
}

void MainWindow::on_lineEdit_sms_text_textChanged()
{
    checkChangedSet();
}

void MainWindow::on_lineEdit_sms_resending_timeout_valueChanged(int)
{
    checkChangedSet();
}

void MainWindow::on_lineEdit_sms_counter_value_textChanged()
{
    checkChangedSet();
}

void MainWindow::on_checkBox_sms_add_time_clicked()
{
    checkChangedSet();
}

void MainWindow::on_checkBox_add_sms_counter_clicked()
{
    checkChangedSet();
}

void MainWindow::on_checkBox_add_extention_for_gpio_clicked()
{
    checkChangedSet();
}
