// MainWindow: reading the configuration from the modem, the defaults, and the
// end of a settings write.
#include "mainwindow.h"
#include "ui_mainwindow.h"

// Nothing is read yet: report the missing answer rather than a success.
int MainWindow::readSettingsFromModem()
{
    communicationError = true;
    return 1;
}

int MainWindow::readRtc()
{
    return -1;
}

void MainWindow::parseGpioOutputStates() {}
void MainWindow::loadDefaultSettings() {}
void MainWindow::storeAdcPeriod() {}
void MainWindow::endWritingSettingsToModem(int) {}
