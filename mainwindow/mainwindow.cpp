// MainWindow: construction, start-up, window behaviour (drag, event filter),
// preferences, closing and the language switch.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "app/configfile.h"
#include "app/logfile.h"
#include "app/programfolder.h"
#include "app/programversion.h"
#include "app/qtcatalogue.h"
#include "app/startup.h"
#include "app/programsettings.h"
#include "dialogs/dialogwindow.h"
#include "dialogs/extramenu.h"
#include "dialogs/servicemodeaccess.h"
#include "dialogs/settingsdialogs.h"
#include "dialogs/tarvelosettings.h"
#include "dialogs/translucentwindow.h"
#include "dialogs/updateinfowindow.h"
#include "dialogs/waitwindow.h"
#include "writer/runthread.h"
#include "writer/workerthread.h"

#include <QApplication>
#include <QComboBox>
#include <QCloseEvent>
#include <QDateTime>
#include <QDateTimeEdit>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSerialPort>
#include <QScrollBar>
#include <QSettings>
#include <QSpinBox>
#include <QTimer>
#include <QTranslator>

#include <cstdlib>
#include <utility>

namespace {

// The protocol's shipped waits, each shortened where a seam asks for it.
XmodemSender::Timing shortenedXmodemTiming(const TestSeams::XmodemWaits &seams)
{
    XmodemSender::Timing timing;
    const std::pair<int *, int> waits[] = {
            {&timing.startWaitMs, seams.startWaitMs},   {&timing.answerWaitMs, seams.answerWaitMs},
            {&timing.cancelWaitMs, seams.cancelWaitMs}, {&timing.eotPauseMs, seams.eotPauseMs},
            {&timing.eotWaitMs, seams.eotWaitMs},       {&timing.settleMs, seams.settleMs},
            {&timing.echoWaitMs, seams.echoWaitMs},     {&timing.finalAnswerMs, seams.finalAnswerMs}};
    for (const auto &[wait, seam] : waits)
        *wait = TestSeams::shorter(*wait, seam);
    return timing;
}

} // namespace

const char *MainWindow::programVersion()
{
    return programVersionText();
}

MainWindow::MainWindow(const TestSeams &seams, QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui_MainWindow)
    , testSeams(seams)
    , xmodemTiming(shortenedXmodemTiming(seams.xmodemWaits))
{
    // Each run begins in the log with an empty line.
    qDebug("\n");
    qCDebug(logInfo) << "Launched version:" << programVersion();

    appDir = programFolder() + QLatin1Char('/');
    tempDir = programFolder() + QStringLiteral("/temp/");
    configDir = programFolder() + QStringLiteral("/config/");

    upgradeFromOldVersion();
    writeUpdateFlagsAtStart();

    // The window draws its own frame and shadow; the minimise hint keeps it
    // minimisable from the task bar. The flags come before the form: taking
    // them later makes the window restyle every widget it holds.
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);

    QElapsedTimer setupTime;
    setupTime.start();
    setupForm();
    qCDebug(logDebug) << "Setup app UI:" << setupTime.elapsed() << "ms";

    qApp->installEventFilter(this);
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
    ConfigFile::writeValues(configFilePath(QStringLiteral("update.ini")),
                            {{QStringLiteral("updater_launched"), true},
                             {QStringLiteral("main_app_confirm_updating"), false},
                             {QStringLiteral("ready_to_update"), false},
                             {QStringLiteral("ready_to_update_updater"), false},
                             {QStringLiteral("check_software_update"), false},
                             {QStringLiteral("update_software"), false}});
}

// The windows and dialogs that variablesInit creates are deleted here, each
// only when set, in this order: translucentWindow, editSimProfile,
// serverAccessSettings, serviceModeAccess, addEventButton, dialogWindow,
// tarveloSettings, updateInfoWindow, waitWindow. The client-settings dialog and
// the schedule dialog go with the process.
void MainWindow::deleteDialogs()
{
    delete translucentWindow;
    delete editSimProfile;
    delete serverAccessSettings;
    serviceModeAccess.destroy();
    delete addEventButton;
    dialogWindow.destroy();
    tarveloSettings.destroy();
    updateInfoWindow.destroy();
    waitWindow.destroy();
    translucentWindow = nullptr;
    editSimProfile = nullptr;
    serverAccessSettings = nullptr;
    addEventButton = nullptr;
}

void MainWindow::appInit()
{
    variablesInit();
    translator = new QTranslator(this);
    connectTimersAndWindows();

    csqTimer->start(5000);
    statusTimer->start(5000);
    rtcTimer->start(60000);

    const QString progPath = configFilePath(QStringLiteral("prog.ini"));
    const QSettings prog(progPath, QSettings::IniFormat);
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
    setupLogs();
    boundLogViews();
    keepMarkerButtonsCheap();
    ui->toolButton_read_logs_from_modem->hide();

    const QVariantMap missingPreferences = readPreferences(prog);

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
    // An unattended run may shorten the writer's waits for a silent modem.
    worker = new WorkerThread(programFolder(), TestSeams::shorter(5000, testSeams.writeTimeoutMs));
    worker->moveToThread(runThread);
    connectWorker();
    runThread->start(QThread::InheritPriority);
    if (!missingPreferences.isEmpty())
        ConfigFile::writeValues(progPath, missingPreferences);

    // Lets an unattended run (tests, scripts) close the window as the user does.
    if (testSeams.closeAfterMs > 0)
        QTimer::singleShot(testSeams.closeAfterMs, ui->toolButton_close_mainwindow, &QAbstractButton::click);
}

// Each preference is created with its default when missing: the defaults
// that are missing are returned, for prog.ini.
QVariantMap MainWindow::readPreferences(const QSettings &prog)
{
    QVariantMap missing;
    const auto preference = [&prog, &missing](const char *key, bool fallback) {
        const QString name = QString::fromLatin1(key);
        if (prog.contains(name))
            return prog.value(name).toBool();
        missing.insert(name, fallback);
        return fallback;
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
    return missing;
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
    closeWaitTimer = new QTimer(this);
    closeWaitTimer->setInterval(100);
    searchDeviceTimer->setSingleShot(true);
    statusTimer->setSingleShot(true);
    updateCheckTimer->setSingleShot(true);

    serialPort = createModemPort();
    crashSerialPort = serialPort;

    // The overlay first: siblings stack in creation order, so it lies above the
    // pages and below every dialog created after it.
    translucentWindow = new TranslucentWindow(this);
    editSimProfile = new EditSimProfile(this);
    serverAccessSettings = new ServerAccessSettings(this);
    addEventButton = new AddEventButton(ui->groupBox_events);
    for (QWidget *window : std::initializer_list<QWidget *>{translucentWindow, editSimProfile, serverAccessSettings,
                                                             addEventButton})
        window->hide();

    // The windows no pixel of the first one needs come when first used, each
    // with its connections and its shadow, in the language then in use. Built
    // after the overlay, they stack above it.
    serviceModeAccess.setBuilder([this] {
        auto *dialog = new ServiceModeAccess(this);
        dialog->hide();
        addDropShadow(dialog);
        connect(dialog, &QDialog::finished, this, &MainWindow::closeServicePasswordWindow);
        return dialog;
    });
    dialogWindow.setBuilder([this] {
        auto *dialog = new DialogWindow(this);
        dialog->hide();
        addDropShadow(dialog);
        return dialog;
    });
    tarveloSettings.setBuilder([this] {
        auto *dialog = new TarveloSettings(this);
        dialog->hide();
        addDropShadow(dialog);
        connect(dialog, &QDialog::finished, this, &MainWindow::updateTarveloSettings);
        return dialog;
    });
    updateInfoWindow.setBuilder([this] {
        auto *dialog = new UpdateInfoWindow(this);
        dialog->hide();
        return dialog;
    });
    waitWindow.setBuilder([this] {
        auto *dialog = new WaitWindow(this);
        dialog->hide();
        addDropShadow(dialog);
        return dialog;
    });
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
    connect(closeWaitTimer, &QTimer::timeout, this, &MainWindow::closeWhenIdle);
    connect(editSimProfile, &QDialog::finished, this, &MainWindow::updateSimProfileSettings);
    connect(addEventButton, &AddEventButton::pressed, this, &MainWindow::addEvent);
    connect(serialPort, &AtPort::errorOccurred, this, &MainWindow::handleSerialPortError);
    connect(serialPort, &AtPort::hungUp, this, &MainWindow::portHungUp);
    connect(serverAccessSettings, &QDialog::finished, this, &MainWindow::closeAccessSettingsWindow);
    connect(ui->scrollArea_main_contents->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &MainWindow::addHeaderShadow);
    connect(ui->plainTextEdit_logs->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &MainWindow::showHideScrollDownLogsButton);
    connect(ui->plainTextEdit_translated_logs->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &MainWindow::showHideScrollDownTrLogsButton);
    connect(ui->label_help_logo, &QWidget::customContextMenuRequested, this, &MainWindow::contextExtraMenuRequested);
    // The wait window takes every progress step once it exists; the steps of
    // work that shows no wait window (the defaults loaded at start) build none.
    connect(this, &MainWindow::addProgress, this, [this](float value) {
        if (WaitWindow *wait = waitWindow.built())
            wait->addProgress(value);
    });
    connect(this, &MainWindow::setProgress, this, &MainWindow::showWaitProgress);
}

void MainWindow::showWaitProgress(int percent)
{
    if (WaitWindow *wait = waitWindow.built())
        wait->setProgress(percent);
}

void MainWindow::connectWorker()
{
    connect(worker, &WorkerThread::request, this, &MainWindow::endWritingSettingsToModem);
    connect(worker, &WorkerThread::changeProgress, this, &MainWindow::showWaitProgress);
    connect(worker, &WorkerThread::sendCommandResult, this, &MainWindow::wrThreadCommandResult);
    connect(worker, &WorkerThread::finished, runThread, &QThread::quit);
    connect(worker, &WorkerThread::finished, worker, &QObject::deleteLater);
    connect(runThread, &QThread::finished, runThread, &QObject::deleteLater);
    connect(this, &MainWindow::workerStop, worker, &WorkerThread::stop, Qt::DirectConnection);
    connect(this, &MainWindow::workerWriteProcess, worker, &WorkerThread::writeSettings, Qt::DirectConnection);
}

bool MainWindow::showMessage(MessageKind kind, const QString &title, const QString &text)
{
    translucentWindow->showOverlay();
    const bool answer = dialogWindow->showDialog(kind, title, text);
    translucentWindow->hide();
    return answer;
}

void MainWindow::showOperationResult(const QString &title, const QString &text, bool succeeded)
{
    waitWindow->close();
    dialogWindow->showDialog(succeeded ? MessageKind::Success : MessageKind::Error, title, text);
    translucentWindow->hide();
}

namespace {

// Selection and number fields that the mouse wheel must not change.
bool ignoresWheel(QObject *watched)
{
    return qobject_cast<QComboBox *>(watched) || qobject_cast<QSpinBox *>(watched)
            || qobject_cast<QDateTimeEdit *>(watched);
}

// A typed "+" sign is accepted: "+5" is 5. Only a whole number within the
// field's range is taken, so an entry on its way to a valid number ("-", or
// "5" on the way to 50 in a field from 10) is left to the field's own checks.
void applyTypedSpinBoxValue(QSpinBox *spinBox)
{
    QString typed = spinBox->cleanText();
    if (typed.isEmpty())
        return;
    typed.remove(QLatin1Char('+'));
    bool isNumber = false;
    const int value = typed.toInt(&isNumber, 10);
    if (isNumber && value >= spinBox->minimum() && value <= spinBox->maximum())
        spinBox->setValue(value);
}

} // namespace

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (!ui)
        return QMainWindow::eventFilter(watched, event);
    if (event_filtr_hover(watched, event) || events_recycle_hover(watched, event))
        return true;

    if (event->type() == QEvent::Wheel) {
        if (ignoresWheel(watched))
            return true;
        if (watched == ui->scrollAreaWidgetContents_events) {
            // The nudge makes the delete buttons under the cursor see it again.
            click_garbridg();
            QCursor::setPos(QCursor::pos() + QPoint(0, -cursorNudge));
            setCursor(cursor());
            cursorNudge = -cursorNudge;
            return true;
        }
        return QMainWindow::eventFilter(watched, event);
    }
    if (event->type() == QEvent::ToolTip) {
        if (ui->pushButton_switch_hint->isChecked() || watched == ui->pushButton_switch_hint)
            return QMainWindow::eventFilter(watched, event);
        return true;
    }

    if (auto *spinBox = qobject_cast<QSpinBox *>(watched)) {
        if (spinBox == ui->spinBox_connect_attempt_interval
            && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
            const bool focused = event->type() == QEvent::FocusIn;
            ui->label_connect_attempt_interval_warning_1->setVisible(focused);
            ui->label_connect_attempt_interval_warning_2->setVisible(focused);
        }
        if (event->type() == QEvent::KeyRelease)
            applyTypedSpinBoxValue(spinBox);
    } else if (watched == ui->label_toolBar) {
        if (event->type() == QEvent::MouseButtonPress)
            dragging = true;
        else if (event->type() == QEvent::MouseButtonRelease)
            dragging = false;
    } else if (qobject_cast<QLineEdit *>(watched)) {
        if (event->type() == QEvent::FocusIn) {
            updatePhoneNumberPrefix(watched, true);
        } else if (event->type() == QEvent::FocusOut) {
            updatePhoneNumberPrefix(watched, false);
            phoneNameCursorToStart(watched);
        }
    } else if ((watched == ui->plainTextEdit_logs || watched == ui->plainTextEdit_translated_logs)
               && event->type() == QEvent::FontChange) {
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// The frameless window moves while the left button drags its title band.
void MainWindow::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    dragPosition = event->globalPos() - frameGeometry().topLeft();
    event->accept();
}

void MainWindow::mouseMoveEvent(QMouseEvent *event)
{
    if (!dragging || !(event->buttons() & Qt::LeftButton))
        return;
    move(event->globalPos() - dragPosition);
    event->accept();
}

// Preferences and closing.

void MainWindow::saveProgramSettings()
{
    ConfigFile::writeValues(configFilePath(QStringLiteral("prog.ini")),
                            {{QStringLiteral("language"), language},
                             {QStringLiteral("hints"), ui->pushButton_switch_hint->isChecked()},
                             {QStringLiteral("readable_log"), !ui->toolButton_switch_logs_mode->isChecked()}});
    // The updater ends itself when it reads this.
    ConfigFile::writeValues(configFilePath(QStringLiteral("update.ini")),
                            {{QStringLiteral("updater_launched"), false}});
    delay(1);
}

bool MainWindow::longOperationRunning() const
{
    // Once the user has confirmed the program update, the updater waits for
    // this program to end; nothing is left to finish.
    if (programUpdateConfirmed)
        return false;
    // Inside the password dialog the connection waits for the user, who has
    // chosen to close instead; the rest of a connection tick is bounded.
    return currentOperation != Operation::None || writingSettings || firmwareUpdateRequested || firmwareUploading
            || (tickRunning && !connecting);
}

// A close during a long operation (a settings write, a read with the modem's
// debug output off ...) would cut it short and leave the modem half-written
// or silent. The window stays until the operation has ended, then closes.
void MainWindow::closeEvent(QCloseEvent *event)
{
    event->ignore();
    if (longOperationRunning()) {
        if (!closeRequested) {
            qCDebug(logInfo) << "Close program: waiting for the running operation to end";
            closeRequested = true;
            closeWaitTimer->start();
        }
        return;
    }
    qCDebug(logInfo) << "Close program:" << event;
    finishClosing();
    endProcess();
}

void MainWindow::closeWhenIdle()
{
    if (longOperationRunning())
        return;
    closeWaitTimer->stop();
    closeRequested = false;
    close();
}

void MainWindow::finishClosing()
{
    if (worker) {
        // It deletes itself once its thread has finished.
        worker->stop();
        worker = nullptr;
    }
    saveProgramSettings();
    closePort();
    endPortTrafficRecording();
    for (QTimer *timer : {intervalTimer, searchDeviceTimer, rtcTimer, closeWaitTimer})
        timer->stop();
}

void MainWindow::endProcess()
{
    delete ui;
    ui = nullptr;
    std::exit(0);
}

// Language switch: exactly one translator is installed at a time.
void MainWindow::on_pushButton_change_language_clicked()
{
    if (currentOperation != Operation::None)
        return;
    const OperationScope operation(this, Operation::ChangeLanguage);
    // Change tracking pauses for the switch; what it needs of the snapshot is
    // found while the old language is still in force.
    const TrackingPause tracking = pauseTrackingForLanguageSwitch();
    csqTimer->stop();
    statusTimer->stop();
    searchDeviceTimer->stop();
    translucentWindow->showOverlay();
    waitWindow->showWait(tr("Changing language..."));

    language = language == QLatin1String("ru") ? QStringLiteral("en") : QStringLiteral("ru");
    if (installedTranslator)
        qApp->removeTranslator(installedTranslator);
    // A catalogue that cannot be loaded leaves the translator empty: the
    // forms' own texts show.
    translator->load(language == QLatin1String("en") ? enTranslationPath : ruTranslationPath);
    ConfigFile::writeValues(configFilePath(QStringLiteral("prog.ini")), {{QStringLiteral("language"), language}});
    qApp->installTranslator(translator);
    installedTranslator = translator;
    QtCatalogue::install(language);
    retranslateAll();
    resumeTrackingAfterLanguageSwitch(tracking);

    waitWindow->close();
    translucentWindow->hide();
    searchDeviceTimer->start(1000);
    if (ui->pushButton_enable_csq_plot->isChecked())
        csqTimer->start(5000);
    statusTimer->start(30000);
    ui->scrollAreaWidgetContents_gpio->setMinimumHeight(681);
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

// Tool bar and frame (the rest of the tool bar: mainwindow_toolbar.cpp; the
// default settings: mainwindow_reading.cpp).
void MainWindow::on_toolButton_close_mainwindow_clicked()
{
    close();
}

void MainWindow::on_toolButton_minimize_mainwindow_clicked()
{
    showMinimized();
}
