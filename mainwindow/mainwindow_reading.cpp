// MainWindow: reading the configuration from the modem, the defaults, and the
// end of a settings write.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "app/logfile.h"
#include "link/modemidentity.h"

#include <QDate>
#include <QSerialPort>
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
void MainWindow::storeAdcPeriod() {}
void MainWindow::endWritingSettingsToModem(int) {}
