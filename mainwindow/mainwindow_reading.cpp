// MainWindow: reading the configuration from the modem, the defaults, and the
// end of a settings write.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "app/logfile.h"
#include "app/setfile.h"
#include "link/modemidentity.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDate>
#include <QSerialPort>
#include <QSpinBox>
#include <QTime>

// Nothing is read yet: report the missing answer rather than a success.
int MainWindow::readSettingsFromModem()
{
    communicationError = true;
    return 1;
}

// The modem's clock onto the device page: "^RTC_SET:year,month,day,hour,minute,second".
int MainWindow::readRtc()
{
    const QString marker = QStringLiteral("^RTC_SET:");
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (attempt > 0)
            delay(1000);
        QString answer;
        serialPort->readAll();
        const int result = sendAndWait("at$rtc_set?\r", marker.toLatin1(), answer, 3000);
        if (result < 0)
            return -1;
        if (result != 1)
            continue;
        const QString value = valueAfterMarker(answer, marker);
        if (value.isEmpty())
            continue;
        printToLog(value);
        const QStringList parts = value.split(QLatin1Char(','));
        if (parts.size() != 6)
            continue;
        const QDate date(parts.at(0).toInt(), parts.at(1).toInt(), parts.at(2).toInt());
        const QTime time(parts.at(3).toInt(), parts.at(4).toInt(), 0);
        if (date.isValid() && time.isValid()) {
            ui->timeEdit_current_time_hh->setTime(time);
            ui->timeEdit_current_time_mm->setTime(time);
            ui->dateTimeEdit_current_date->setDate(date);
            return 1;
        }
        if (!date.isValid())
            qCDebug(logWarning) << "ERROR: RTC Date " << parts.at(2).toInt() << "." << parts.at(1).toInt() << "."
                                << parts.at(0).toInt();
        if (!time.isValid())
            qCDebug(logWarning) << "ERROR: RTC Time " << parts.at(3).toInt() << ":" << parts.at(4).toInt();
    }
    return 0;
}

void MainWindow::parseGpioOutputStates() {}
void MainWindow::loadDefaultSettings() {}
void MainWindow::storeAdcPeriod()
{
    const std::unique_ptr<QSettings> settings = openSetFile();
    settings->setValue(QStringLiteral("adc_period_hh_t"), ui->spinBox_adc_period_hh->value());
    settings->setValue(QStringLiteral("adc_period_mm_t"), ui->spinBox_adc_period_mm->value());
    settings->setValue(QStringLiteral("adc_period_ss_t"), ui->spinBox_adc_period_ss->value());
    settings->setValue(QStringLiteral("adc_period_count_t"), ui->spinBox_adc_period_count->value());
    syncSettingsFile(*settings);
}

// The period ends at 24:00:00; one chosen from a stored 0:00:00 with no count
// starts with one report.
void MainWindow::normalizeAdcPeriod(int hours, QSpinBox *minutes, QSpinBox *seconds)
{
    const int count = ui->spinBox_adc_period_count->value();
    if (hours == 24) {
        minutes->setValue(0);
        seconds->setValue(0);
    }
    const std::unique_ptr<QSettings> settings = openSetFile();
    for (const char *key : {"adc_period_hh_t", "adc_period_mm_t", "adc_period_ss_t"}) {
        if (settings->value(QLatin1String(key), 0).toInt() != 0)
            return;
    }
    if (count == 0)
        ui->spinBox_adc_period_count->setValue(1);
}

// A status-sending combo box offers server N only while connection N is an
// enabled client with the encapsulation protocol.
void MainWindow::updateAutoSendStatusItems(QComboBox *combo)
{
    const std::unique_ptr<QSettings> settings = openSetFile();
    settings->beginGroup(QStringLiteral("ClientStashed"));
    for (int connection = 1; connection <= 5; ++connection) {
        const bool carries = numbered<QAbstractButton>("checkBox_connections_connection_", connection)->isChecked()
                && numbered<QAbstractButton>("pushButton_enable_client_", connection)->isChecked()
                && settings->value(QStringLiteral("clnt_enc%1").arg(connection), false).toBool();
        setComboItemEnabled(combo, connection, carries);
    }
    settings->endGroup();
}
void MainWindow::endWritingSettingsToModem(int) {}
