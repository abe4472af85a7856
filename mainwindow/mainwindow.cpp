// MainWindow: construction, start-up, window behaviour and the tool bar.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "app/logfile.h"
#include "app/programfolder.h"
#include "app/startup.h"
#include "app/programsettings.h"
#include "app/startup.h"
#include "dialogs/dialogwindow.h"
#include "dialogs/extramenu.h"
#include "dialogs/servicemodeaccess.h"
#include "dialogs/settingsdialogs.h"
#include "dialogs/tarvelosettings.h"
#include "dialogs/translucentwindow.h"
#include "dialogs/waitwindow.h"
#include "writer/runthread.h"
#include "writer/workerthread.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSerialPort>
#include <QScrollBar>
#include <QSettings>
#include <QTimer>
#include <QTranslator>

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
    setupForm();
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
    delete translucentWindow;
    delete editSimProfile;
    delete serverAccessSettings;
    delete serviceModeAccess;
    delete addEventButton;
    delete dialogWindow;
    delete tarveloSettings;
    delete waitWindow;
    translucentWindow = nullptr;
    editSimProfile = nullptr;
    serverAccessSettings = nullptr;
    serviceModeAccess = nullptr;
    addEventButton = nullptr;
    dialogWindow = nullptr;
    tarveloSettings = nullptr;
    waitWindow = nullptr;
}

void MainWindow::appInit()
{
    variablesInit();
    translator = new QTranslator(this);
    connectTimersAndWindows();

    csqTimer->start(5000);
    statusTimer->start(5000);
    rtcTimer->start(60000);

    QSettings prog(configDir + QStringLiteral("prog.ini"), QSettings::IniFormat);
    language = prog.value(QStringLiteral("language")).toString() == QLatin1String("en") ? QStringLiteral("en")
                                                                                       : QStringLiteral("ru");
    creat_main_comboboxes();
    size_main_comboboxes();
    setToolTips();
    initUi();

    ui->label_program_ver_type->hide();
    ui->toolButton_update_firmware->setEnabled(false);
    ui->toolButton_update_firmware->setIcon(QIcon(QStringLiteral(":/resources/images/update_firmware.png")));
    if (createOperatorsFile())
        loadOperators();
    setOperatorComboStyle();
    setUpsVisible(true);
    setLeaderByteVisible(true);
    setupCsqPlot();
    ui->toolButton_read_logs_from_modem->hide();

    readPreferences(prog);

    const TranslationFiles translations = findTranslationFiles();
    ruTranslationPath = translations.russian;
    enTranslationPath = translations.english;
    showProgramVersion(QString::fromLatin1(programVersion()));
    startUpdater();
    updateCheckTimer->start(updateCheckInterval / 3);
    searchDeviceTimer->start(1000);
    setConnectionSwitchImages();
    loadDefaultSettings();
    QTimer::singleShot(2000, this, &MainWindow::showUpdateInfo);
    appInitialized = true;
    storeAdcPeriod();

    runThread = new RunThread;
    worker = new WorkerThread(programFolder(), 5000);
    worker->moveToThread(runThread);
    connectWorker();
    runThread->start(QThread::InheritPriority);
    prog.sync();
}

// Each preference is created with its default when missing.
void MainWindow::readPreferences(QSettings &prog)
{
    const auto preference = [&prog](const char *key, bool fallback) {
        const QString name = QString::fromLatin1(key);
        if (!prog.contains(name))
            prog.setValue(name, fallback);
        return prog.value(name).toBool();
    };
    const bool hints = preference("hints", true);
    ui->pushButton_switch_hint->setChecked(hints);
    on_pushButton_switch_hint_clicked(hints);
    preference("animated_ui", false);
    applyReducedWindowSize(preference("reduce_win_size", false));
    if (preference("readable_log", true))
        ui->stackedWidget_logs->setCurrentIndex(0);
    else
        ui->toolButton_switch_logs_mode->click();
}

void MainWindow::variablesInit()
{
    intervalTimer = new QTimer(this);
    searchDeviceTimer = new QTimer(this);
    rtcTimer = new QTimer(this);
    csqTimer = new QTimer(this);
    statusTimer = new QTimer(this);
    updateCheckTimer = new QTimer(this);
    toolTipTimer = new QTimer(this);
    toolTipStartTimer = new QTimer(this);
    commandWaitTimer = new QTimer(this);
    disconnectCheckTimer = new QTimer(this);
    searchDeviceTimer->setSingleShot(true);
    statusTimer->setSingleShot(true);
    updateCheckTimer->setSingleShot(true);

    serialPort = new QSerialPort;
    crashSerialPort = serialPort;

    // The overlay first: siblings stack in creation order, so it lies above the
    // pages and below every dialog created after it.
    translucentWindow = new TranslucentWindow(this);
    editSimProfile = new EditSimProfile(this);
    serverAccessSettings = new ServerAccessSettings(this);
    serviceModeAccess = new ServiceModeAccess(this);
    addEventButton = new AddEventButton(ui->groupBox_events);
    dialogWindow = new DialogWindow(this);
    tarveloSettings = new TarveloSettings(this);
    waitWindow = new WaitWindow(this);
    for (QWidget *window : std::initializer_list<QWidget *>{translucentWindow, editSimProfile, serverAccessSettings,
                                                             serviceModeAccess, addEventButton, dialogWindow,
                                                             tarveloSettings, waitWindow})
        window->hide();
}

void MainWindow::connectTimersAndWindows()
{
    connect(intervalTimer, &QTimer::timeout, this, &MainWindow::timeoutIntervalTimer);
    connect(searchDeviceTimer, &QTimer::timeout, this, &MainWindow::timeoutSearchDeviceTimer);
    connect(updateCheckTimer, &QTimer::timeout, this, &MainWindow::checkForUpdates);
    connect(csqTimer, &QTimer::timeout, this, &MainWindow::getCsq);
    connect(statusTimer, &QTimer::timeout, this, &MainWindow::getDeviceStatus);
    connect(rtcTimer, &QTimer::timeout, this, &MainWindow::timeoutUpdateRtc);
    connect(toolTipTimer, &QTimer::timeout, this, &MainWindow::tool_tip_timeout);
    connect(toolTipStartTimer, &QTimer::timeout, this, &MainWindow::tool_tip_timeout_start);
    connect(commandWaitTimer, &QTimer::timeout, this, &MainWindow::command_wait_timeout);
    connect(disconnectCheckTimer, &QTimer::timeout, this, &MainWindow::timeoutCheckDisconnected);
    connect(editSimProfile, &QDialog::finished, this, &MainWindow::updateSimProfileSettings);
    connect(serviceModeAccess, &QDialog::finished, this, &MainWindow::closeServicePasswordWindow);
    connect(addEventButton, &AddEventButton::pressed, this, &MainWindow::addEvent);
    connect(serialPort, &QSerialPort::errorOccurred, this, &MainWindow::handleSerialPortError);
    connect(serverAccessSettings, &QDialog::finished, this, &MainWindow::closeAccessSettingsWindow);
    connect(tarveloSettings, &QDialog::finished, this, &MainWindow::updateTarveloSettings);
    connect(ui->scrollArea_main_contents->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &MainWindow::addHeaderShadow);
    connect(ui->plainTextEdit_logs->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &MainWindow::showHideScrollDownLogsButton);
    connect(ui->plainTextEdit_translated_logs->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &MainWindow::showHideScrollDownTrLogsButton);
    connect(ui->label_help_logo, &QWidget::customContextMenuRequested, this, &MainWindow::contextExtraMenuRequested);
    connect(this, &MainWindow::addProgress, waitWindow, &WaitWindow::addProgress);
    connect(this, &MainWindow::setProgress, waitWindow, &WaitWindow::setProgress);
}

void MainWindow::connectWorker()
{
    connect(worker, &WorkerThread::request, this, &MainWindow::endWritingSettingsToModem);
    connect(worker, &WorkerThread::changeProgress, waitWindow, &WaitWindow::setProgress);
    connect(worker, &WorkerThread::sendCommandResult, this, &MainWindow::wrThreadCommandResult);
    connect(worker, &WorkerThread::finished, runThread, &QThread::quit);
    connect(worker, &WorkerThread::finished, worker, &QObject::deleteLater);
    connect(runThread, &QThread::finished, runThread, &QObject::deleteLater);
    connect(this, &MainWindow::workerStop, worker, &WorkerThread::stop, Qt::DirectConnection);
    connect(this, &MainWindow::workerWriteProcess, worker, &WorkerThread::writeSettings, Qt::DirectConnection);
}

bool MainWindow::showMessage(int kind, const QString &title, const QString &text)
{
    translucentWindow->showOverlay();
    const bool answer = dialogWindow->showDialog(kind, title, text);
    translucentWindow->hide();
    return answer;
}

void MainWindow::showOperationResult(const QString &title, const QString &text, bool succeeded)
{
    waitWindow->close();
    dialogWindow->showDialog(succeeded ? 1 : 0, title, text);
    translucentWindow->hide();
}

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
void MainWindow::command_wait_timeout()
{
    commandWaitExpired = true;
}
void MainWindow::closeServicePasswordWindow()
{
    translucentWindow->hide();
    serviceModeAccess->hide();
}
void MainWindow::updateTarveloSettings()
{
    applyReducedWindowSize(reducedWindowSize());
    if (!loadingSettings)
        translucentWindow->hide();
}

void MainWindow::contextExtraMenuRequested(const QPoint &position)
{
    execExtraMenu(this, ui->label_help_logo, position, [this] { openAppExtraSettings(); });
}

void MainWindow::openAppExtraSettings()
{
    translucentWindow->showOverlay();
    tarveloSettings->prepareWindow();
    tarveloSettings->show();
}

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
