#pragma once

// The tests' one way into a MainWindow's private state. A test drives the
// window as a user would (its widgets, the simulated modem) and looks through
// this probe at what a user cannot see. It only reads: where a test must put
// the window into a state no user action reaches cheaply, it does so through
// a named arrangement below that says why, never by writing a field.
#include "mainwindow/mainwindow.h"

#include "dialogs/servicemodeaccess.h"
#include "dialogs/translucentwindow.h"
#include "dialogs/waitwindow.h"

#include <QSignalBlocker>
#include <QTimer>

// The window's work that runs on a timer of its own.
enum class Schedule {
    ModemSearch, // the search for a modem and the connection's ticks
    StatusPoll,  // at$orv_status?
    SignalPoll,  // at$orv_csq?
    Clock,       // the minute steps of the clock on the pages
    UpdateCheck, // the program's look at update.ini
};

struct ScheduleState
{
    bool running = false;
    int intervalMs = 0;
    int remainingMs = -1;
};

class MainWindowProbe
{
public:
    explicit MainWindowProbe(MainWindow *window) : m_window(window) {}
    explicit MainWindowProbe(MainWindow &window) : m_window(&window) {}

    // The window's widgets, as the user sees and uses them.
    Ui_MainWindow *ui() const { return m_window->ui; }

    // State a user cannot see.
    AddEventButton *addEventButton() const { return m_window->addEventButton; }
    const auto &answerBuffer() const { return m_window->answerBuffer; }
    bool checkChangedEnabled() const { return m_window->checkChangedEnabled; }
    ClientSettings *clientSettings() const { return m_window->clientSettings; }
    const auto &commandValues() const { return m_window->commandValues; }
    bool communicationError() const { return m_window->communicationError; }
    bool connected() const { return m_window->connected; }
    int csdModeOn() const { return m_window->csdModeOn; }
    int csqPlotTime() const { return m_window->csqPlotTime; }
    int csqPointCount() const { return m_window->csqPointCount; }
    const auto &currentOperation() const { return m_window->currentOperation; }
    int cursorNudge() const { return m_window->cursorNudge; }
    bool defaultPasswordUsed() const { return m_window->defaultPasswordUsed; }
    const auto &deviceName() const { return m_window->deviceName; }
    DialogWindow *dialogWindow() const { return m_window->dialogWindow.get(); }
    bool downloading() const { return m_window->downloading; }
    bool dragging() const { return m_window->dragging; }
    EditSimProfile *editSimProfile() const { return m_window->editSimProfile; }
    const auto &enTranslationPath() const { return m_window->enTranslationPath; }
    int eventCount() const { return m_window->eventCount; }
    const auto &eventDeleteButtons() const { return m_window->eventDeleteButtons; }
    const auto &eventGpioCombos() const { return m_window->eventGpioCombos; }
    const auto &eventGroupBoxes() const { return m_window->eventGroupBoxes; }
    const auto &eventParamStacks() const { return m_window->eventParamStacks; }
    const auto &eventRecords() const { return m_window->eventRecords; }
    const auto &eventScheduleButtons() const { return m_window->eventScheduleButtons; }
    EventSchedule *eventScheduleDialog() const { return m_window->eventScheduleDialog; }
    const auto &eventScheduleEdits() const { return m_window->eventScheduleEdits; }
    const auto &eventServerOffCombos() const { return m_window->eventServerOffCombos; }
    const auto &eventServerOnCombos() const { return m_window->eventServerOnCombos; }
    const auto &eventSimCombos() const { return m_window->eventSimCombos; }
    const auto &eventSleepModeCombos() const { return m_window->eventSleepModeCombos; }
    const auto &eventTypeCombos() const { return m_window->eventTypeCombos; }
    const auto &eventWdtCombos() const { return m_window->eventWdtCombos; }
    bool fileDialogOpen() const { return m_window->fileDialogOpen; }
    bool firmwareUploading() const { return m_window->firmwareUploading; }
    float hardwareVersion() const { return m_window->hardwareVersion; }
    bool imeiMissing() const { return m_window->imeiMissing; }
    const auto &language() const { return m_window->language; }
    const auto &liveInput() const { return m_window->liveInput; }
    const auto &liveLines() const { return m_window->liveLines; }
    bool loadingSettings() const { return m_window->loadingSettings; }
    bool logToFile() const { return m_window->logToFile; }
    int modelCode() const { return m_window->modelCode; }
    const auto &modelPrefix() const { return m_window->modelPrefix; }
    bool modemOnline() const { return m_window->modemOnline; }
    bool modemSoftwareSupported() const { return m_window->modemSoftwareSupported; }
    int operatorCode() const { return m_window->operatorCode; }
    const auto &portName() const { return m_window->portName; }
    int programVersionNumber() const { return m_window->programVersionNumber; }
    int readErrorCount() const { return m_window->readErrorCount; }
    bool readingFromModem() const { return m_window->readingFromModem; }
    bool readingModemLog() const { return m_window->readingModemLog; }
    bool resetPulseCounter1() const { return m_window->resetPulseCounter1; }
    bool resetPulseCounter2() const { return m_window->resetPulseCounter2; }
    bool resetSmsCounter() const { return m_window->resetSmsCounter; }
    bool retranslating() const { return m_window->retranslating; }
    const auto &ruTranslationPath() const { return m_window->ruTranslationPath; }
    AtPort *serialPort() const { return m_window->serialPort; }
    ServerAccessSettings *serverAccessSettings() const { return m_window->serverAccessSettings; }
    int serverConnectionCount() const { return m_window->serverConnectionCount; }
    ServiceModeAccess *serviceModeAccess() const { return m_window->serviceModeAccess.get(); }
    const auto &servicePassword() const { return m_window->servicePassword; }
    bool settingsApiSupported() const { return m_window->settingsApiSupported; }
    bool settingsChanged() const { return m_window->settingsChanged; }
    const auto &settingsFile() const { return m_window->settingsFile; }
    bool settingsMenuOpen() const { return m_window->settingsMenuOpen; }
    int softwareBuild() const { return m_window->softwareBuild; }
    int softwareVersionNumber() const { return m_window->softwareVersionNumber; }
    TarveloSettings *tarveloSettings() const { return m_window->tarveloSettings.get(); }
    TranslucentWindow *translucentWindow() const { return m_window->translucentWindow; }
    bool update1xTo2x() const { return m_window->update1xTo2x; }
    int updateCheckInterval() const { return m_window->updateCheckInterval; }
    int updateCheckStep() const { return m_window->updateCheckStep; }
    UpdateInfoWindow *updateInfoWindow() const { return m_window->updateInfoWindow.get(); }
    bool updaterSwapPending() const { return m_window->updaterSwapPending; }
    WaitWindow *waitWindow() const { return m_window->waitWindow.get(); }
    WorkerThread *worker() const { return m_window->worker; }
    int writeErrorCount() const { return m_window->writeErrorCount; }
    bool writingSettings() const { return m_window->writingSettings; }
    const auto &xmodemTiming() const { return m_window->xmodemTiming; }
    // Where one of the window's timed schedules stands: a copy to read.
    ScheduleState schedule(Schedule which) const
    {
        const QTimer *timer = timerOf(which);
        return {timer->isActive(), timer->interval(), timer->remainingTime()};
    }
    // Whether a window built on first use has been built, without building it.
    bool dialogWindowBuilt() const { return m_window->dialogWindow.built() != nullptr; }
    bool serviceModeAccessBuilt() const { return m_window->serviceModeAccess.built() != nullptr; }
    bool tarveloSettingsBuilt() const { return m_window->tarveloSettings.built() != nullptr; }
    bool updateInfoWindowBuilt() const { return m_window->updateInfoWindow.built() != nullptr; }
    bool waitWindowBuilt() const { return m_window->waitWindow.built() != nullptr; }

    // Arrangements: states a test needs that no user action reaches cheaply.
    // Each calls the window's own code where it can and says why it exists.

    // One of the schedules set going on an interval the window never uses, or
    // stopped (0): a test sees whether what it does leaves the schedule alone
    // or starts it afresh, or keeps a poll out of what it watches. No user
    // action gets there: the user has no switch for the search, the status
    // poll or the clock, and the signal plot's switch changes what a test of
    // the live output or of the plot watches.
    void arrangeSchedule(Schedule which, int intervalMs) const
    {
        QTimer *timer = timerOf(which);
        if (intervalMs > 0)
            timer->start(intervalMs);
        else
            timer->stop();
    }

    // The modem lost as the window notices a loss: its port closed, the
    // pages back to waiting for one. A benchmark lends the port to a bare
    // client between its rounds; an unplugged modem would be noticed only
    // by the polls it has stopped.
    void arrangeModemLost() const { m_window->onModemDisconnected(); }

    // -- tests/mainwindow/tst_[a-f]*, tests/support

    // The service-mode password dialog over its overlay, as the connect
    // sequence shows it for a modem whose password is not known, until it
    // closes; a real connect would go on to log in with what it was given.
    void arrangePasswordDialogShown() const
    {
        m_window->translucentWindow->showOverlay();
        m_window->serviceModeAccess->setPosition();
        m_window->serviceModeAccess->exec();
    }

    // A write started as its button starts it, but handed to no writer: the
    // tests of a write's end play the writer's reports and result themselves,
    // which a writer on its own thread would not wait for.
    void arrangeWriteWithoutWriter() const
    {
        m_window->waitWindow->showWait(QStringLiteral("Writing settings..."));
        const QSignalBlocker noWriter(m_window);
        m_window->startWritingSettingsToModem();
    }

    // The upload of a firmware file as the offer of a downloaded update starts
    // it, without the update server that would offer it: a connection change
    // seen before the upload must not end it.
    void arrangeUploadAsOffered(const QString &path) const
    {
        m_window->connectionStateChanged = false;
        m_window->detachPort();
        m_window->updateDeviceSoftware(path);
        if (m_window->connected)
            m_window->reattachPort();
    }


    // -- tests/mainwindow/tst_[g-r]*

    // The parsers one group at a time: a read or an open runs them all at
    // once, so a test hands them what a read collected or a file held (with
    // the load marked under way, below).
    void arrangeModemAnswers(const QByteArray &answers) const { m_window->answerBuffer = answers; }
    void arrangeOpenedSettingsFile(const SettingsFile &file) const { m_window->settingsFile = file; }

    // -- tests/mainwindow/tst_[s-z]*, tests/benchmarks, dialogs, forms, link, texts, updater, writer

    // What the connect sequence reads from a modem, for the rules that
    // follow it in tests that run without one.
    void arrangeModemIdentity(int model, float hardware, int build) const
    {
        m_window->setModelCode(model);
        m_window->hardwareVersion = hardware;
        m_window->softwareBuild = build;
    }

    // A load of settings, a language switch or a firmware upload under way
    // while the scope lives: each runs in one call (an upload needs a modem
    // taking its blocks for minutes), and a step in the middle of one is
    // reached only from inside.
    MainWindow::PassScope loadingScope() const { return {m_window, MainWindow::Pass::SettingsLoad}; }
    MainWindow::PassScope languageSwitchScope() const { return {m_window, MainWindow::Pass::LanguageSwitch}; }
    MainWindow::PassScope firmwareUploadScope() const { return {m_window, MainWindow::Pass::FirmwareUpload}; }

    // The prefix of the connected modem's file names, which the connect
    // sequence takes from the name the modem gives.
    void arrangeModelPrefix(const QString &prefix) const { m_window->modelPrefix = prefix; }

    // The catalogues a language switch loads (the build's own are compiled
    // in and found first).
    void arrangeTranslationCatalogues(const QString &russian, const QString &english) const
    {
        m_window->ruTranslationPath = russian;
        m_window->enTranslationPath = english;
    }

    // An upload of 2.x over 1.x software has just restarted the modem: the
    // settings read before it wait to be written back. The upload itself
    // takes minutes on the simulator.
    void arrangeFirmwareChangeFrom1x() const
    {
        m_window->firmwareUploading = true;
        m_window->update1xTo2x = true;
    }


private:
    QTimer *timerOf(Schedule which) const
    {
        switch (which) {
        case Schedule::ModemSearch:
            return m_window->searchDeviceTimer;
        case Schedule::StatusPoll:
            return m_window->statusTimer;
        case Schedule::SignalPoll:
            return m_window->csqTimer;
        case Schedule::Clock:
            return m_window->rtcTimer;
        case Schedule::UpdateCheck:
            break;
        }
        return m_window->updateCheckTimer;
    }

    MainWindow *m_window;
};

// Shorthand: probe(m_window).ui()->pushButton_read_settings->click();
inline MainWindowProbe probe(MainWindow *window) { return MainWindowProbe(window); }
