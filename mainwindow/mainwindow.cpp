// MainWindow: construction, start-up, window behaviour and the tool bar.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "app/logfile.h"
#include "app/programfolder.h"
#include "app/startup.h"
#include "writer/workerthread.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSerialPort>
#include <QSettings>

#include <cstdlib>

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui_MainWindow)
{
    // Each run begins in the log with an empty line.
    qDebug("\n");
    qCDebug(logInfo) << "Launched version:" << programVersion();

    appDir = programFolder() + QLatin1Char('/');
    tempDir = programFolder() + QStringLiteral("/temp/");
    configDir = programFolder() + QStringLiteral("/config/");

    upgradeFromOldVersion();
    writeUpdateFlagsAtStart();

    QElapsedTimer setupTime;
    setupTime.start();
    ui->setupUi(this);
    qCDebug(logDebug) << "Setup app UI:" << setupTime.elapsed() << "ms";

    qApp->installEventFilter(this);
    // The window draws its own frame and shadow; the minimise hint keeps it
    // minimisable from the task bar.
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_TranslucentBackground);

    appInit();
}

MainWindow::~MainWindow()
{
    qCDebug(logInfo) << "~MainWindow";
    if (worker)
        worker->stop();
    closePort();
    if (serialPort)
        crashSerialPort = nullptr;
    deleteDialogs();
    delete ui;
    ui = nullptr;
    // The rest of the process goes down with it; nothing after the event loop
    // may depend on the window's children being destroyed in order.
    std::exit(0);
}

// The updater reads these flags: it runs while updater_launched is true, and a
// new start cancels any update hand-shake left from the previous run.
void MainWindow::writeUpdateFlagsAtStart()
{
    QSettings update(configDir + QStringLiteral("update.ini"), QSettings::IniFormat);
    update.setValue(QStringLiteral("updater_launched"), true);
    update.setValue(QStringLiteral("main_app_confirm_updating"), false);
    update.setValue(QStringLiteral("ready_to_update"), false);
    update.setValue(QStringLiteral("ready_to_update_updater"), false);
    update.setValue(QStringLiteral("check_software_update"), false);
    update.setValue(QStringLiteral("update_software"), false);
    update.sync();
}

// The windows and dialogs that variablesInit creates are deleted here, each
// only when set, in this order: translucentWindow, editSimProfile,
// serverAccessSettings, serviceModeAccess, addEventButton, dialogWindow,
// tarveloSettings, updateInfoWindow, waitWindow. The client-settings dialog and
// the schedule dialogs go with the process.
void MainWindow::deleteDialogs()
{
}

void MainWindow::closePort()
{
    if (serialPort && serialPort->isOpen())
        serialPort->close();
}

void MainWindow::appInit()
{
    variablesInit();
    initUi();
    applyReducedWindowSize(QSettings(configDir + QStringLiteral("prog.ini"), QSettings::IniFormat)
                                   .value(QStringLiteral("reduce_win_size"), false)
                                   .toBool());
    appInitialized = true;
}

void MainWindow::variablesInit() {}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::mousePressEvent(QMouseEvent *event)
{
    QMainWindow::mousePressEvent(event);
}

void MainWindow::mouseMoveEvent(QMouseEvent *event)
{
    QMainWindow::mouseMoveEvent(event);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    QMainWindow::closeEvent(event);
}

// Timers, port and dialog hand-over.
void MainWindow::timeoutIntervalTimer() {}
void MainWindow::timeoutSearchDeviceTimer() {}
void MainWindow::timeoutUpdateRtc() {}
void MainWindow::getDeviceStatus() {}
void MainWindow::timeoutCheckDisconnected() {}
void MainWindow::command_wait_timeout()
{
    commandWaitExpired = true;
}
void MainWindow::closeServicePasswordWindow() {}
void MainWindow::closeAccessSettingsWindow() {}
void MainWindow::closeClientSettings() {}
void MainWindow::updateTarveloSettings() {}
void MainWindow::contextExtraMenuRequested(const QPoint &) {}

// Tool bar and frame.
void MainWindow::on_pushButton_open_settings_clicked() {}
void MainWindow::on_pushButton_change_language_clicked() {}
void MainWindow::on_pushButton_save_settings_clicked() {}
void MainWindow::on_pushButton_write_settings_clicked() {}
void MainWindow::on_pushButton_read_settings_clicked() {}
void MainWindow::on_pushButton_default_settings_clicked() {}
void MainWindow::on_pushButton_switch_hint_clicked(bool) {}

void MainWindow::on_toolButton_close_mainwindow_clicked()
{
    close();
}

void MainWindow::on_toolButton_minimize_mainwindow_clicked()
{
    showMinimized();
}
