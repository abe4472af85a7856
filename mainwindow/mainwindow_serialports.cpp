// MainWindow: the serial ports page: the parity items the data bits allow, and
// the parallel mode, in which the modem serves RS485 and RS232 at once.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QAbstractItemModel>
#include <QColor>
#include <QComboBox>

namespace {

const int parityNone = 0;
const int parityEven = 1;
const int parityOdd = 2;

// Item flags as the combo box's model stores them: none for an item that can
// be neither selected nor chosen.
const int unavailableItemFlags = 0;
const int availableItemFlags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;

} // namespace

// Seven data bits leave only even parity; eight allow all three. A change of
// the data bits moves the parity to the one that fits, unless the choice is
// kept (a language switch has just put the kept choice back).
void MainWindow::restrictParityItems(QComboBox *parity, bool restrict, bool keepIndex)
{
    if (!keepIndex)
        parity->setCurrentIndex(restrict ? parityEven : parityNone);
    QAbstractItemModel *model = parity->model();
    for (int item : {parityNone, parityOdd})
        model->setData(model->index(item, 0), restrict ? unavailableItemFlags : availableItemFlags, Qt::UserRole - 1);
    const QColor text = restrict ? QColor(207, 207, 207) : QColor(51, 51, 51);
    for (int item : {parityNone, parityOdd})
        model->setData(model->index(item, 0), text, Qt::ForegroundRole);
}

void MainWindow::dataBitsChanged(QComboBox *parity, int index)
{
    // A list emptied for refilling says -1: there is nothing to follow.
    if (index < 0)
        return;
    restrictParityItems(parity, index == 0, false);
    checkChangedSet();
}

void MainWindow::on_comboBox_data_bits_485_currentIndexChanged(int index)
{
    dataBitsChanged(ui->comboBox_parity_485, index);
}

void MainWindow::on_comboBox_data_bits_232_currentIndexChanged(int index)
{
    dataBitsChanged(ui->comboBox_parity_232, index);
}

void MainWindow::on_comboBox_baud_rate_485_currentIndexChanged(int)
{
    checkChangedSet();
}

void MainWindow::on_comboBox_baud_rate_232_currentIndexChanged(int)
{
    checkChangedSet();
}

void MainWindow::on_comboBox_stop_bits_485_currentIndexChanged(int)
{
    checkChangedSet();
}

void MainWindow::on_comboBox_stop_bits_232_currentIndexChanged(int)
{
    checkChangedSet();
}

void MainWindow::on_comboBox_parity_485_currentIndexChanged(int)
{
    checkChangedSet();
}

void MainWindow::on_comboBox_parity_232_currentIndexChanged(int)
{
    checkChangedSet();
}

void MainWindow::on_comboBox_flow_232_currentIndexChanged(int)
{
    checkChangedSet();
}

void MainWindow::on_spinBox_cap_time_485_valueChanged(int)
{
    checkChangedSet();
}

void MainWindow::on_spinBox_cap_time_232_valueChanged(int)
{
    checkChangedSet();
}

void MainWindow::on_spinBox_com_packet_size_485_valueChanged(int)
{
    checkChangedSet();
}

void MainWindow::on_spinBox_com_packet_size_232_valueChanged(int)
{
    checkChangedSet();
}

void MainWindow::on_checkBox_modbus_rtu_485_clicked()
{
    checkChangedSet();
}

// In parallel mode RS232 takes the capture time of RS485, and the server and
// CSD pages offer the combined interface instead of one port.
void MainWindow::on_checkBox_parallel_mode_clicked(bool checked)
{
    setLabelEnabledStyle(ui->label_cap_time_232, !checked);
    ui->spinBox_cap_time_232->setEnabled(!checked);
    const int interfacePage = checked ? 1 : 0;
    ui->stackedWidget_interfaces_server->setCurrentIndex(interfacePage);
    ui->stackedWidget_csd_interfaces->setCurrentIndex(interfacePage);
    const QWidget *shown = checked ? static_cast<QWidget *>(ui->comboBox_server_interface_all_2)
                                   : static_cast<QWidget *>(ui->comboBox_server_interface_all);
    setLabelEnabledStyle(ui->label_server_interface_all, shown->isEnabled());
    checkChangedSet();
}
