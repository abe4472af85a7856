// MainWindow: the form's set-up. Kept apart because the generated set-up of
// some two thousand widgets is slow to optimise and runs once.
#include "mainwindow.h"
#include "ui_mainwindow.h"

void MainWindow::setupForm()
{
    ui->setupUi(this);
}
