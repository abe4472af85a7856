// MainWindow: the snapshot of the settings in set_file.ini and the change check.
#include "mainwindow.h"
#include "ui_mainwindow.h"

void MainWindow::checkChangedSet() {}
void MainWindow::saveUiToSetFile() {}

void MainWindow::activateCheckChangedSet()
{
    checkChangedEnabled = true;
    saveUiToSetFile();
    ui->pushButton_write_settings->setChecked(false);
    settingsChanged = false;
}
