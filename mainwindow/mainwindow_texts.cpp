// MainWindow: the window's texts and their re-translation on a language switch.
#include "mainwindow.h"
#include "ui_mainwindow.h"

void MainWindow::retranslateAll()
{
    ui->retranslateUi(this);
}
