// MainWindow: saving and loading settings files (.orv2).
#include "mainwindow.h"
#include "ui_mainwindow.h"

bool MainWindow::saveSettingsToFile()
{
    return false;
}

bool MainWindow::openSettingsFile()
{
    return false;
}
