// MainWindow: the start of a settings write, handed to the settings writer.
#include "mainwindow.h"
#include "ui_mainwindow.h"

// Without a writer every path ends in a failed write.
void MainWindow::startWritingSettingsToModem()
{
    endWritingSettingsToModem(1);
}
