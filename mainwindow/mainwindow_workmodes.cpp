// MainWindow: the watchdog and work modes pages, and the switch of the modem
// into the interface converter mode, after which the program releases the port
// until the modem has been power-cycled.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "app/logfile.h"
#include "dialogs/dialogwindow.h"
#include "dialogs/translucentwindow.h"

#include <QTimer>

namespace {

const QByteArray converterCommand("at$spec_conv=3\r");
const int converterAnswerMs = 4000;
// After a refusal the connection goes on; its polls come back slowly.
const int refusedUpdateCheckMs = 15000;
const int refusedStatusPollMs = 30000;
const int csqPollMs = 5000;
const int statusPollMs = 5000;
const int clockTickMs = 60000;

// Message kinds of the converter exchange (DialogWindow).
const int converterQuestion = 8;
const int converterModeNotice = 9;
const int warningMessage = 5;

} // namespace

void MainWindow::on_lineEdit_wdt_interval_valueChanged(int)
{
    checkChangedSet();
}

void MainWindow::on_comboBox_phone_group_reboot_currentIndexChanged(int)
{
    checkChangedSet();
}

void MainWindow::on_pushButton_bluetoorh_enabled_clicked()
{
    checkChangedSet();
}

void MainWindow::on_checkBox_enable_sms_ups_clicked(bool checked)
{
    ui->comboBox_phone_number_ups->setEnabled(checked);
    setLabelEnabledStyle(ui->label_phone_number_ups, checked);
    checkChangedSet();
}

void MainWindow::on_comboBox_auto_send_status_ups_currentIndexChanged(int)
{
    checkChangedSet();
}

void MainWindow::on_comboBox_phone_number_ups_currentIndexChanged(int)
{
    checkChangedSet();
}

void MainWindow::stopSessionTimers()
{
    disconnect(searchDeviceTimer, &QTimer::timeout, this, &MainWindow::timeoutSearchDeviceTimer);
    for (QTimer *timer : {intervalTimer, searchDeviceTimer, rtcTimer, csqTimer, statusTimer, updateCheckTimer,
                          disconnectCheckTimer})
        timer->stop();
}

void MainWindow::startSessionTimers()
{
    connect(searchDeviceTimer, &QTimer::timeout, this, &MainWindow::timeoutSearchDeviceTimer, Qt::UniqueConnection);
    attachPortReader();
    searchDeviceTimer->start();
    rtcTimer->start(clockTickMs);
    if (ui->pushButton_enable_csq_plot->isChecked())
        csqTimer->start(csqPollMs);
    statusTimer->start(statusPollMs);
    updateCheckTimer->start(updateCheckInterval);
}

// In converter mode the modem passes data between its USB port and its serial
// ports, and answers no command until its power is switched off and on. The
// overlay stays up for the whole exchange.
void MainWindow::on_pushButton_activate_interface_converter_clicked()
{
    translucentWindow->showOverlay();
    if (!dialogWindow->showDialog(converterQuestion, QString(), QString())) {
        translucentWindow->hide();
        return;
    }
    statusTimer->stop();
    csqTimer->stop();
    updateCheckTimer->stop();
    detachPortReader();
    if (serialPort->isOpen())
        serialPort->readAll();

    // Any final line ends the wait: a modem that refuses with ERROR or ACCESS
    // ERROR says nothing else, and taking its silence for consent would close
    // the port of a modem that still works normally.
    const AtPort::Reply reply = sendAndWait(converterCommand, QByteArray(), converterAnswerMs);
    if (reply.isAnswered() && reply.outcome != AtPort::Outcome::Ok) {
        const QString answer = reply.text();
        updateCheckTimer->start(refusedUpdateCheckMs);
        attachPortReader();
        qCDebug(logWarning) << "Error switching mode. Device answer:" << answer;
        dialogWindow->showDialog(warningMessage, tr("Warning"), tr("Error switching mode"));
        translucentWindow->hide();
        if (ui->pushButton_enable_csq_plot->isChecked())
            csqTimer->start(csqPollMs);
        statusTimer->start(refusedStatusPollMs);
        return;
    }
    // The confirmation and OK, or no answer at all: the modem has switched.
    waitForPowerCycledModem();
}

void MainWindow::waitForPowerCycledModem()
{
    stopSessionTimers();
    closePort();
    QString failureNotice = QStringLiteral("invisible");
    for (;;) {
        if (!dialogWindow->showDialog(converterModeNotice, failureNotice, portName)) {
            // Closed without the find-device button: the search takes over.
            break;
        }
        timeoutSearchDeviceTimer();
        if (connected)
            break;
        failureNotice = QStringLiteral("visible");
    }
    startSessionTimers();
    translucentWindow->hide();
}
