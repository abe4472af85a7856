// MainWindow: the live log views, the port-traffic recording, the modem's event
// log and the signal-strength plot.
#include "mainwindow.h"
#include "ui_mainwindow.h"

void MainWindow::printToLog(QString) {}
void MainWindow::printOwnEvent(QString) {}
void MainWindow::appendPortText(const QString &, const QString &) {}
void MainWindow::convertEventLog() {}
void MainWindow::statusDataProcessing(QString) {}
void MainWindow::csqDataProcessing(QString) {}
void MainWindow::setupCsqPlot() {}
void MainWindow::getCsq() {}
void MainWindow::showHideScrollDownLogsButton(int) {}
void MainWindow::showHideScrollDownTrLogsButton(int) {}

void MainWindow::on_pushButton_enable_csq_plot_clicked(bool) {}
void MainWindow::on_toolButton_start_logging_to_file_clicked(bool) {}
void MainWindow::on_toolButton_read_logs_from_modem_clicked() {}
void MainWindow::on_toolButton_clear_logs_clicked() {}
void MainWindow::on_toolButton_switch_logs_mode_clicked(bool) {}
void MainWindow::on_toolButton_scroll_down_translated_logs_clicked() {}
void MainWindow::on_toolButton_scroll_down_logs_clicked() {}
void MainWindow::on_pushButton_search_clicked() {}
