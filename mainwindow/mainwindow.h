#pragma once

#include "app/testseams.h"
#include "update/programinstaller.h"
#include "link/xmodemsender.h"
#include "dialogs/eventrecord.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QPoint>
#include <QSerialPort>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <QVariantMap>

#include "link/commandvalues.h"
#include "link/eventlog.h"
#include "link/atport.h"
#include "link/jsontable.h"
#include "link/liveinput.h"
#include "link/logtranslator.h"
#include "mainwindow/builtonfirstuse.h"
#include "mainwindow/snapshottable.h"
#include "link/settingsfile.h"

#include <functional>
#include <memory>
#include <optional>

class QAbstractButton;
class QComboBox;
class QCursor;
class QFile;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QKeyEvent;
class QPushButton;
class QSettings;
class QSerialPort;
class QSpinBox;
class QUrl;
class QStackedWidget;
class QTimer;
class QToolButton;
class QTranslator;

class Ui_MainWindow;
class Downloader;

// Windows and dialogs the window owns; their classes live in dialogs/.
class AddEventButton;
class ClientSettings;
class DialogWindow;
enum class MessageKind;
class EditSimProfile;
class EventSchedule;
class ServerAccessSettings;
class ServiceModeAccess;
class TarveloSettings;
class TranslucentWindow;
class UpdateInfoWindow;
class WaitWindow;

// The settings writer and its thread (writer/).
class RunThread;
class WorkerThread;

// A page of the maker's help (app/helplinks.h).
enum class HelpPage;

// The program's one main window. It carries the form, the modem connection, the
// timers, the dialogs, the current long operation and the settings writer. Its
// code is split by concern: mainwindow.cpp (construction, start-up, window
// behaviour, preferences, closing, language), mainwindow_toolbar.cpp (the tool
// bar, the log view buttons, the help links, the save-file dialog),
// mainwindow_texts.cpp, mainwindow_reading.cpp,
// mainwindow_snapshot.cpp, mainwindow_writing.cpp, mainwindow_pages.cpp (with
// one file per page or concern beside it: events, hints, smscsd, servers,
// connectionstate, serialports, workmodes ...), mainwindow_settingsfiles.cpp,
// mainwindow_logs.cpp, mainwindow_firmware.cpp (firmware upload),
// mainwindow_offers.cpp (the modem's software offers) and
// mainwindow_selfupdate.cpp (the program's own update).
class MainWindow : public QMainWindow
{
    Q_OBJECT
    // The tests look at private state through it (tests/support/).
    friend class MainWindowProbe;

public:
    // The seams shorten its waits in unattended runs (app/testseams.h).
    explicit MainWindow(const TestSeams &seams = TestSeams(), QWidget *parent = nullptr);
    // Ends the process (exit code 0): the base class's destruction never runs.
    ~MainWindow() override;

    // The build's version text (app/programversion.h).
    static const char *programVersion();

    // The window's one long operation at a time (currentOperation).
    enum class Operation {
        None = 0,
        Write = 1,
        Read = 2,
        OpenFile = 3,
        SaveFile = 4,
        DefaultSettings = 5,
        ChangeLanguage = 6,
        UpdateProgram = 7,
        ReadModemLog = 8,
        LoadDefaults = 9,
        SoftwareVersion = 10,
    };

    // Sets the current operation for as long as it lives, and clears it on
    // every way out of the scope.
    class OperationScope
    {
    public:
        OperationScope(MainWindow *window, Operation operation) : m_window(window)
        {
            m_window->currentOperation = operation;
        }
        ~OperationScope()
        {
            if (m_window)
                m_window->currentOperation = Operation::None;
        }
        OperationScope(const OperationScope &) = delete;
        OperationScope &operator=(const OperationScope &) = delete;
        // The window closes with the operation still set.
        void keep() { m_window = nullptr; }

    private:
        MainWindow *m_window;
    };

    // How far the connection has come since the modem was last lost; whether
    // a modem is connected at all is `connected`, which the port's closing
    // clears on its own.
    enum class ConnectionState {
        Awaiting, // no connect sequence has completed since the modem was last lost
        Complete, // the connect sequence completed: live input attached, polls started
        Ready,    // from the next tick on: the modem is free for the user's actions
    };
    // Where the values a parser puts on the pages come from.
    enum class ValueSource {
        ModemAnswers, // a read from the modem
        SettingsFile, // a settings file the user opened
        Defaults,     // the default settings file
    };

    bool awaitingConnection() const { return connectionState == ConnectionState::Awaiting; }
    bool sessionReady() const { return connectionState == ConnectionState::Ready; }

    // The functions from here to the signals are public because code outside
    // the class calls them: the tests, and the GPIO page's fold helpers
    // (mainwindow_gpio.cpp). The rest of the window's work is private.
    // Texts (mainwindow_texts.cpp).
    void retranslateAll();

    // Reading (mainwindow_reading.cpp).
    void refreshOutputStates();
    void parseGpioOutputStates();

    // The value of a setting from the modem's answers or the settings file
    // being loaded (mainwindow_reading.cpp).
    QString getCommandValue(const QString &command);
    QString getCommandValueOrDefault(const QString &command, bool useDefaults);
    void checkSettingsApiVersion();

    // The settings parsers, shared by the read and the settings files
    // (mainwindow_parsers.cpp).
    void applySimSettings(ValueSource source);
    void applySimProfile(int sim, ValueSource source);
    void applyClientSettings();
    void applyServerSettings();
    void applyPingSettings();
    void applyIdSettings();
    void applyPortSettings();
    void applyEvents();
    void applyGpioDirection(int line);
    void applyGpioInputFunction(int line, bool fromDefaults);
    void applyPulseCounterTime(int line, bool fromDefaults);
    void applyPulseCounterState(int line, ValueSource source, bool fromDefaults);
    void applyGpioOutputMode(int line, bool fromDefaults);
    void applyGpioImpulse(int line, bool fromDefaults);
    void applyAdcSettings(ValueSource source, bool fromDefaults);
    void readGpioOutputState(int output);
    void applyPhoneBook();
    void applyCsdSettings();
    void applySmsSettings(ValueSource source);
    void applyWaitSettings();
    void applyBtSettings(ValueSource source);
    void applyUpsSettings();
    void applyLbSettings();

    // Snapshot and change tracking (mainwindow_snapshot.cpp).
    void checkChangedSet();
    // Whether set_file.ini took the snapshot (a Warning names the file when not),
    // with whatever alsoStore puts beside it in the same write of the file.
    bool saveUiToSetFile(const std::function<void(QSettings &)> &alsoStore = {});
    // False when the snapshot could not be stored; alsoStore as for saveUiToSetFile.
    bool activateCheckChangedSet(const std::function<void(QSettings &)> &alsoStore = {});
    // The one table of the snapshot's keys and the check's comparisons.
    SnapshotTable &settingsTable();
    // A lost modem stops the tracking; when the modem the snapshot was taken
    // from (by its IMEI) is connected again, it resumes against that snapshot.
    void pauseTrackingForLostModem();

    // Pages (mainwindow_pages.cpp).
    // The form's widgets by object name (formObject).
    template<typename Widget>
    Widget *formChild(const QString &name) const
    {
        auto *widget = qobject_cast<Widget *>(formObject(name));
        Q_ASSERT_X(widget, "MainWindow::formChild", qPrintable(name));
        return widget;
    }
    // The form's widgets that come in numbered series (gpio1 … gpio8).
    template<typename Widget>
    Widget *numbered(const char *prefix, int number) const
    {
        return formChild<Widget>(QString::fromLatin1(prefix) + QString::number(number));
    }

    // What the connected model offers, and the disconnected window
    // (mainwindow_connectionstate.cpp).
    void setUpsVisible(bool visible);
    void setLeaderByteVisible(bool visible);
    void setLeaderByteEnabled(bool on);
    void applyReducedWindowSize(bool reduce);
    void applyModelFeatures();
    void enableBluetoothWidgets(bool present);

    // SIM page: operator profiles and PINs (mainwindow_sim.cpp).
    bool createOperatorsFile();
    bool loadOperators();
    void enableSimPinChangeButtons(bool enabled);
    bool isSimPinValid();

    // Server page (mainwindow_servers.cpp).
    void updateServerInterfaceAll();
    void clientModeSwitched(int connection, bool checked);
    void serverModeSwitched(int connection, bool checked);
    void resetClientSwitches();

    // The new service-mode password's format (mainwindow_connectcontrol.cpp).
    bool pwd_format_check();

    // Phone-book fields (mainwindow_phonebook.cpp).
    bool hasDuplicatePhoneNumbers();

    // Event page (mainwindow_events.cpp): the rows, their controls (each kind
    // of control told its row, 1 to 32), the add button and the trash bins.
    void deleteEvent(int row);
    void refreshEventScheduleTexts();
    EventSchedule *scheduleDialog();
    void updateAddEventButton();

    // Feedback of reads and writes (mainwindow_reading.cpp).
    void clearCounterResetFlags();
    void setReadProgress(int value);

    // Serial ports page (mainwindow_serialports.cpp).
    static void restrictParityItems(QComboBox *parity, bool restrict, bool keepIndex);

    // Looks and styles (mainwindow_styles.cpp).
    static void setLabelEnabledStyle(QLabel *label, bool enabled);
    static void setComboItemEnabled(QComboBox *combo, int index, bool enabled);
    void setMenuButtonStyle(int section);
    void selectMenuEntry(int entry);
    void setConnectionSwitchImages();
    void setServicePasswordStyle(int state);
    void setNetworkModeItemDisabled(bool disabled, int row);

    // The log views' search bar (mainwindow_logsearch.cpp).
    void showSearchBar(bool show);
    static int searchBarKeyState();
    void handleSearchKeys(QKeyEvent *event);
    void findPreviousInLog();

    // Folding sections of the GPIO and wait-mode pages (mainwindow_folding.cpp).
    void adjustScrollAreaHeight(int page, bool grow);

    // SIM page (mainwindow_sim.cpp).
    void setNetworkModeWidgets(bool enabled, int page);

    // GPIO page (mainwindow_gpio.cpp).
    void foldAllGpioGroups();
    void animateGpioGroupHeight(QWidget *groupBox, bool fold);
    void syncGpioDirection(int line, bool restore);
    void resetGpioSmsPhone(int line);

    // ADC and pulse counters (mainwindow_gpio.cpp).
    void period_enable_form(int server_nb);
    void adc_format_check(bool F_READ);

    // Settings files (mainwindow_settingsfiles.cpp).
    // False (and, when asked, what to tell the user) when the file was refused;
    // nothing has changed then.
    bool loadSettingsFile(const QString &path, ValueSource source, QString *problem = nullptr);
    // Writes the file of the pages as they are now, replacing a file there only
    // once the new one is complete; false (and why in *error) when it could not.
    bool writeSettingsFile(const QString &path, QString *error = nullptr);
    // The whole file of the pages as they are now.
    QString settingsFileContent();
    QString proposedSettingsFilePath();
    // The pages' settings as the snapshot would store them now (with the server
    // access and each SIM's operator profile); nothing is stored.
    QVariantMap pageValues();

    // Logs and plot (mainwindow_logs.cpp).
    void printToLog(QString text);
    // Everything the port-traffic recording holds goes through here, masked.
    void writeToRecording(const QString &text);

    // The program's own update (mainwindow_selfupdate.cpp).
    void showProgramVersion(QString version);
    bool checkInternetConnection();
    bool isUpdaterRunning() const;

    // The modem's software checks and offers (mainwindow_offers.cpp).
    void storeModemSoftwareVersion(QString version);
    bool isModemSoftwareSupported(const QString &version);
    void offerSoftwareUpdate();
    QString serverSoftwareId(const QString &prefix);

    // The firmware upload (mainwindow_firmware.cpp).
    void updateDeviceSoftware(const QString &fileName);

    // Tool bar (mainwindow_toolbar.cpp).
    QString getSaveFilePath(const QString &caption, const QString &dir, const QString &filter);
    // The widgets of the main window that show the hint cursor in hint mode.
    QList<QWidget *> hintWidgets() const;
    // The new service-mode password field follows its toggle.
    void setNewServicePasswordFieldEnabled(bool checked);
    void detachPort();
    void reattachPort();

    // AT primitives and the port (mainwindow_port.cpp).
    void sendQuery(const QByteArray &command);
    AtPort::Reply sendAndWait(const QByteArray &command, const QByteArray &marker, int timeoutMs);
    bool disableDebugMode();
    bool enableDebugMode();
    static void delay(int ms);
    void setReadingFromModem(bool reading);
    bool openPort(const QString &name);
    void closePort();
    void setModelCode(int code);
    void attachPortReader();
    // True when it was attached.
    bool detachPortReader();

    // Login, identity, status and the connection (mainwindow_connection.cpp).
    void applySoftwareVersion(const QString &version);

public slots:
    // The connection's timers and the port's input (mainwindow_connection.cpp).
    void timeoutSearchDeviceTimer();
    void getDeviceStatus();

    // The server page's dialogs (mainwindow_servers.cpp).
    void openClientSettingsWindow(int client);

    // The end of a write (mainwindow_writing.cpp).
    void endWritingSettingsToModem(int code);

    // Looks and styles (mainwindow_styles.cpp).
    void addHeaderShadow(int value);

    // Event page (mainwindow_events.cpp).
    void addEvent();
    bool check_w_up();

    // One write command with the modem's answer (mainwindow_writing.cpp).
    void wrThreadCommandResult(const QByteArray &command, bool succeeded);

    // Logs and plot (mainwindow_logs.cpp).
    void clearGraph();
    void getCsq();
    void csqBreak();
    void showHideScrollDownTrLogsButton(int value);

    // The program's own update (mainwindow_selfupdate.cpp).
    void checkForUpdates();
    void showUpdateInfo();

signals:
    void workerStop();
    void workerWriteProcess(QString portName, QString portDesc, QByteArray servicePassword,
                            QByteArray newServicePassword, bool update_1x_to_2x, QByteArray smsPassword);
    void addProgress(float value);
    void setProgress(int value);
    void connectionStateMoved(MainWindow::ConnectionState state);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    // Closing ends the process; while a long operation runs it waits for its end.
    void closeEvent(QCloseEvent *event) override;
    // The last step of closing: the form goes and the process ends with code 0.
    virtual void endProcess();

private slots:
    // Start-up (mainwindow.cpp).
    void appInit();
    void variablesInit();

    // The connection's timers and the port's input (mainwindow_connection.cpp).
    void timeoutIntervalTimer();
    void timeoutUpdateRtc();
    void timeoutCheckDisconnected();
    void readPortData(const QByteArray &chunk);

    // The port's errors and its presence (mainwindow_port.cpp).
    bool checkComPortIsExist();
    void handleSerialPortError(QSerialPort::SerialPortError error);
    void portHungUp();

    // The server page's dialogs (mainwindow_servers.cpp).
    void closeAccessSettingsWindow();
    void closeClientSettings();

    // An answer's time-out, dialog hand-over, the extra menu (mainwindow.cpp).
    void command_wait_timeout();
    void closeServicePasswordWindow();
    void updateTarveloSettings();
    void contextExtraMenuRequested(const QPoint &position);

    // Hint panels (mainwindow_hints.cpp).
    void tool_tip_timeout();
    void tool_tip_timeout_start();
    // SIM page (mainwindow_sim.cpp).
    void updateSimProfileSettings();

    // Event page (mainwindow_events.cpp).
    void creat_main_comboboxes();
    void style_sheet_garbridg();
    void size_main_comboboxes();
    void openEventSchedule(int row);
    bool compare_event_timers();
    bool checkIfSleep_mode_eventIsEnabled();

    // The client-settings button of a connection slides out in client mode
    // (mainwindow_servers.cpp).
    void showSetClientButton(QWidget *setButton, QWidget *clientButton);
    void hideSetClientButton(QWidget *setButton, QWidget *clientButton);

    // Logs and plot (mainwindow_logs.cpp).
    void csqDataProcessing(QString logs);
    void rebootOperatorData();
    void CSDclearOperatorData();
    // The log views' scroll-down buttons (mainwindow_logsearch.cpp).
    void showHideScrollDownLogsButton(int value);

    // The program's own update (mainwindow_selfupdate.cpp).
    void replaceUpdaterFile();
    void httpDownloadFinished(bool taken);
    void cancelDownload();

    // Tool bar (mainwindow_toolbar.cpp).
    void on_pushButton_open_settings_clicked();
    void on_pushButton_save_settings_clicked();
    void on_pushButton_write_settings_clicked();
    void on_pushButton_read_settings_clicked();
    void on_pushButton_switch_hint_clicked(bool checked);
    // The default settings (mainwindow_reading.cpp).
    void on_pushButton_default_settings_clicked();
    // Language and frame (mainwindow.cpp).
    void on_pushButton_change_language_clicked();
    void on_toolButton_close_mainwindow_clicked();
    void on_toolButton_minimize_mainwindow_clicked();

    // Help page (mainwindow_toolbar.cpp).
    void on_pushButton_ask_question_clicked();
    void on_pushButton_ask_question_2_clicked();
    void on_pushButton_download_center_clicked();
    void on_pushButton_download_center_2_clicked();
    void on_pushButton_user_guide_clicked();
    void on_pushButton_user_guide_2_clicked();

    // Menu panel (mainwindow_navigation.cpp).
    void on_pushButton_main_device_clicked();
    void on_pushButton_main_settings_clicked();
    void on_pushButton_main_extra_clicked();
    void on_pushButton_main_help_clicked();
    void on_pushButton_extra_work_modes_clicked();
    void on_pushButton_settings_sim_clicked();
    void on_pushButton_settings_server_settings_clicked();
    void on_pushButton_settings_id_settings_clicked();
    void on_pushButton_settings_connect_control_clicked();
    void on_pushButton_settings_phone_no_clicked();
    void on_pushButton_settings_csd_clicked();
    void on_pushButton_settings_sms_clicked();
    void on_pushButton_settings_com_clicked();
    void on_pushButton_settings_wait_mode_clicked();
    void on_pushButton_settings_wdt_clicked();
    void on_pushButton_settings_gpio_clicked();
    void on_pushButton_settings_events_clicked();

    // Server page: the client-connection dialogs (mainwindow_servers.cpp).
    void on_pushButton_settings_client_1_clicked();
    void on_pushButton_settings_client_2_clicked();
    void on_pushButton_settings_client_3_clicked();
    void on_pushButton_settings_client_4_clicked();
    void on_pushButton_settings_client_5_clicked();

    // Device page: the new password's colour (mainwindow_connectcontrol.cpp),
    // its toggle (mainwindow_pages.cpp) and the clock (mainwindow_navigation.cpp).
    void on_lineEdit_service_mode_password_textChanged();
    void on_lineEdit_service_mode_password_textChanged(const QString &text);
    void on_pushButton_change_service_mode_password_clicked(bool checked);
    void on_pushButton_sync_time_with_pc_clicked(bool checked);
    void on_timeEdit_current_time_hh_editingFinished();
    void on_timeEdit_current_time_mm_editingFinished();
    // Hint panels and their buttons (mainwindow_hints.cpp).
    void on_tool_tip_update_pushButton_clicked();
    void on_pushButton_ask_question_3_clicked();
    void messedge_toolTip(int type);
    void slotClipText(QString text);

    // Device page: log views and plot (mainwindow_logs.cpp).
    void on_pushButton_enable_csq_plot_clicked(bool checked);
    void on_toolButton_start_logging_to_file_clicked(bool checked);
    void on_toolButton_read_logs_from_modem_clicked();
    // The log views' buttons (mainwindow_toolbar.cpp).
    void on_toolButton_clear_logs_clicked();
    void on_toolButton_switch_logs_mode_clicked(bool checked);
    void on_toolButton_scroll_down_translated_logs_clicked();
    void on_toolButton_scroll_down_logs_clicked();
    // The log views' search (mainwindow_logsearch.cpp).
    void on_pushButton_search_clicked();

    // The program's own update (mainwindow_selfupdate.cpp) and the firmware
    // upload's button (mainwindow_toolbar.cpp).
    void on_pushButton_update_app_clicked();
    // The firmware button (mainwindow_toolbar.cpp).
    void on_toolButton_update_firmware_clicked();

    // Server page: each connection's switch and its client and server modes
    // (mainwindow_servers.cpp).
    void on_checkBox_connections_connection_1_clicked(bool checked);
    void on_checkBox_connections_connection_2_clicked(bool checked);
    void on_checkBox_connections_connection_3_clicked(bool checked);
    void on_checkBox_connections_connection_4_clicked(bool checked);
    void on_checkBox_connections_connection_5_clicked(bool checked);
    void on_pushButton_enable_client_1_clicked(bool checked);
    void on_pushButton_enable_client_2_clicked(bool checked);
    void on_pushButton_enable_client_3_clicked(bool checked);
    void on_pushButton_enable_client_4_clicked(bool checked);
    void on_pushButton_enable_client_5_clicked(bool checked);
    void on_pushButton_enable_server_1_clicked(bool checked);
    void on_pushButton_enable_server_2_clicked(bool checked);
    void on_pushButton_enable_server_3_clicked(bool checked);
    void on_pushButton_enable_server_4_clicked(bool checked);
    void on_pushButton_enable_server_5_clicked(bool checked);

    void on_pushButton_access_settigns_clicked();
    void on_spinBox_server_port_valueChanged(int value);
    void on_comboBox_server_interface_all_currentIndexChanged(int index);
    void on_comboBox_phone_group_server_currentIndexChanged(int index);

    // Work modes page: the leader byte (mainwindow_connectionstate.cpp).
    void on_checkBox_enable_leader_byte_clicked(bool checked);

    // CSD and SMS pages (mainwindow_smscsd.cpp).
    void on_checkBox_csd_enable_clicked(bool checked);
    void on_checkBox_phone_number_any_clicked(bool checked);
    void on_comboBox_phone_number_csd_currentIndexChanged(int index);
    void on_comboBox_csd_interface_currentIndexChanged(int index);
    void on_checkBox_sms_password_change_clicked(bool checked);
    void on_pushButton_reset_sms_counter_value_clicked();
    void on_lineEdit_sms_password_textChanged();
    void on_lineEdit_sms_text_textChanged();
    void on_lineEdit_sms_resending_timeout_valueChanged(int value);
    void on_lineEdit_sms_counter_value_textChanged();
    void on_checkBox_sms_add_time_clicked();
    void on_checkBox_add_sms_counter_clicked();
    void on_checkBox_add_extention_for_gpio_clicked();

    // Serial ports page (mainwindow_serialports.cpp).
    void on_comboBox_baud_rate_485_currentIndexChanged(int index);
    void on_comboBox_baud_rate_232_currentIndexChanged(int index);
    void on_comboBox_data_bits_485_currentIndexChanged(int index);
    void on_comboBox_data_bits_232_currentIndexChanged(int index);
    void on_comboBox_stop_bits_485_currentIndexChanged(int index);
    void on_comboBox_stop_bits_232_currentIndexChanged(int index);
    void on_comboBox_parity_485_currentIndexChanged(int index);
    void on_comboBox_parity_232_currentIndexChanged(int index);
    void on_comboBox_flow_232_currentIndexChanged(int index);
    void on_spinBox_cap_time_485_valueChanged(int value);
    void on_spinBox_cap_time_232_valueChanged(int value);
    void on_spinBox_com_packet_size_485_valueChanged(int value);
    void on_spinBox_com_packet_size_232_valueChanged(int value);
    void on_checkBox_modbus_rtu_485_clicked();
    void on_checkBox_parallel_mode_clicked(bool checked);

    // Watchdog and work modes pages, the interface converter
    // (mainwindow_workmodes.cpp).
    void on_lineEdit_wdt_interval_valueChanged(int value);
    void on_comboBox_phone_group_reboot_currentIndexChanged(int index);
    void on_pushButton_bluetoorh_enabled_clicked();
    void on_checkBox_enable_sms_ups_clicked(bool checked);
    void on_comboBox_auto_send_status_ups_currentIndexChanged(int index);
    void on_comboBox_phone_number_ups_currentIndexChanged(int index);
    void on_pushButton_activate_interface_converter_clicked();

private:
    // Texts (mainwindow_texts.cpp).
    class KeptPageValues;
    void putBackPageValues(const KeptPageValues &kept);
    void setTextsOfConnectionState();
    void retranslateDialogs();

    // Reading (mainwindow_reading.cpp).
    int readSettingsFromModem();
    int readSettingsFailed();
    bool askWhatTheAnswersRaise();
    int readRtc();
    int checkErrorAnswers(const QString &text);
    void restoreDefaultSettingsFile();
    void loadDefaultSettings();
    void storeAdcPeriod();
    void normalizeAdcPeriod(int hours, QSpinBox *minutes, QSpinBox *seconds);

    // The value of a setting from the modem's answers or the settings file
    // being loaded (mainwindow_reading.cpp).
    QString extractCommandValue(const QString &text, const QString &key, const QString &endMarker);
    QString extractLineValue(const QString &text, const QString &key);
    bool getCommandIntValues(const QString &command, const QString &separator, int *values, int count,
                             bool useDefaults);
    // The lookup, pointed at the answers or the file and told whether the
    // defaults are being loaded.
    CommandValues &valueSource();
    void switchConnectionsOff();
    void showRawAnswer();

    // The settings parsers, shared by the read and the settings files
    // (mainwindow_parsers.cpp).
    void takeSimProfile(int sim, const std::function<QString(const QString &)> &valueOf);
    void offerNewOperatorProfiles();
    void selectSimOperatorProfile(int sim, ValueSource source);
    int knownOperatorProfile() const;
    bool offerOperatorProfile(int sim, ValueSource source);
    void applyClientAddress(int client, bool reserve, QSettings &settings);
    void applyClientProtocol(int client, QSettings &settings);
    void applyClientOptions(int client, QSettings &settings);
    void updateAutoSendStatusItems(QComboBox *combo);
    void applyEvent(int event);
    void applyGpioSettings(ValueSource source);
    void applyGpioSms(int line, bool fromDefaults);
    void applyGpioSmsText(int line, bool fromDefaults);
    void applyGpioStatusSending(int line, bool fromDefaults);
    void applyGpioOutputFunction(int line, bool fromDefaults);
    void readGpioOutputStates();
    void applyPhoneGroup(int group);
    void applyWdtSettings();
    void applyWaitCallSettings();
    void applyWaitCallSetting(const QString &command, QAbstractButton *onOff, QComboBox *group);

    // Snapshot and change tracking (mainwindow_snapshot.cpp).
    // Change tracking pauses while a language switch translates the window
    // again; the end of the switch needs what the start found.
    struct TrackingPause
    {
        bool wasTracking = false;
        QList<int> describedEventRows;   // stored schedule texts that describe the stored numbers
    };
    TrackingPause pauseTrackingForLanguageSwitch();
    void resumeTrackingAfterLanguageSwitch(const TrackingPause &pause);
    void resumeTrackingIfSameModem();

    // Start and end of a write and its report (mainwindow_writing.cpp).
    void startWritingSettingsToModem();
    void storeWriteHandOver(QSettings &setFile);
    void storeOperatorProfiles(const std::function<void(const QString &, const QVariant &)> &store) const;
    void takeWriteReport(int code);
    QString writeFailureText() const;
    // The steps of the end of a write, and what they decide about the port.
    struct PortReturn
    {
        bool reopen;          // log in again and restart the polls
        int searchDelayMs;    // else the next search, after this long
    };
    void recordWriteResult(int code);
    PortReturn reportWriteResult(int code);
    PortReturn endFirmwareChangeWrite(int code);
    void takePortBackAfterWrite(const PortReturn &portReturn);

    // Pages (mainwindow_pages.cpp).
    void initUi();
    void setupValidators();
    void foldSideMenu();
    // The form's widgets by object name, from a table of the form built once
    // (a search of the window's two thousand widgets per call is slow).
    QObject *formObject(const QString &name) const;
    void command_wait_timeout_start(int ms);

    // Hints (mainwindow_hints.cpp).
    void setToolTips();
    static void setRichToolTip(QWidget *widget, const QString &text);
    static QString clientLabel(int n);
    static QString clientLabelGenitive(int n);
    void setOperatorButtonToolTips();
    void setEventScheduleToolTips();
    void setWaitModeToolTips();
    void setSelectAllToolTips();
    void enableHintPanelHover();
    bool event_filtr_hover(QObject *obj, QEvent *event);

    // What the connected model offers, and the disconnected window
    // (mainwindow_connectionstate.cpp).
    void setDisconnectedUi();
    void setActionCursors(bool connected);

    // SIM page: operator profiles and PINs (mainwindow_sim.cpp).
    bool isOperatorProfileSet();
    void resetSimPinFields();

    // Server page (mainwindow_servers.cpp).
    void createClientSettingsDialog();
    void updateServerClientsEnabled();
    void connectionSwitched(int connection, bool checked);
    void countServerConnections();
    void slideClientButtons(QWidget *setButton, QWidget *clientButton, QPoint setTo, QPoint clientTo);
    void styleServerInterfaceLabel();

    // Phone-book fields (mainwindow_phonebook.cpp).
    void updatePhoneNumberPrefix(QObject *obj, bool focusIn);
    void phoneNameCursorToStart(QObject *obj);

    // Wait-mode page's groups (mainwindow_waitmode.cpp).
    void foldWaitModeGroups();

    // Event page (mainwindow_events.cpp): the rows, their controls (each kind
    // of control told its row, 1 to 32), the add button and the trash bins.
    void initEventRows();
    void connectEventRow(int row);
    void refreshEventRows(bool modemEncoding);
    // Row 0 to 31 from its record, in the modem's coding or the rows' own.
    void fillEventRow(bool modemEncoding, int row);
    void showEventScheduleText(int row);
    void eventTypeChanged(int row, int index);
    void eventParameterChanged(int row, int index);
    void eventGpioActionChanged(int row, int index);
    void showAddEventButton();
    void hideAddEventButton();
    void click_garbridg();
    bool events_recycle_hover(QObject *obj, QEvent *event);
    // The rules of the events: the GPIO an event sets, the sleep-mode warnings,
    // and the SIM page's switching while events switch SIMs.
    void checkEventGpioDirection(QComboBox *gpioAction);
    void showEventGpioWarning(const QString &gpio);
    void showEqualEventTimesWarning();
    void showWakeupMissingWarning();
    void updateSimSwitchControls();
    void updateSimIntervalControls(int gpioIndex);
    static int isComboIndexSet(QComboBox *combo, bool *set);

    // A counter reset for the next write, asked for only while a modem is
    // connected (with the notice); false when nothing was armed
    // (mainwindow_smscsd.cpp).
    bool armCounterReset(bool &request);

    // Serial ports page (mainwindow_serialports.cpp).
    void dataBitsChanged(QComboBox *parity, int index);

    // The interface converter (mainwindow_workmodes.cpp).
    void stopSessionTimers();
    void startSessionTimers();
    // After the converter mode was confirmed: the port is released and the
    // user finds the modem again once it has been power-cycled.
    void waitForPowerCycledModem();

    // Looks and styles (mainwindow_styles.cpp).
    static void setComboBoxStyle(QComboBox *combo, const QString &styleSheet);
    static void replaceComboItems(QComboBox *combo, const QStringList &items);
    static void setSubMenuNormalStyle(QPushButton *button);
    static void setSubMenuSelectedStyle(QPushButton *button);
    void setupStyles();
    struct PageSheet
    {
        QWidget *widget;
        QString sheet;
    };
    QVector<PageSheet> pageSheets() const;
    // The looks the window's code gives other widgets as it starts (the side
    // menu's buttons but the chosen one, the fold buttons, the window's
    // shadow, the search field, the operator lists).
    QVector<PageSheet> startSheets() const;
    void setPageSheets();
    void setPageStyles();
    void setOperatorComboStyle();
    void fillEventGpioActionLists();
    void addDropShadow(QWidget *widget);
    void addDropShadows();
    void setWindowShadowStyles();
    void setFoldButtonStyles();
    void resetSimPinStyles();
    void resetPhoneNumberStyles();

    // The log views' search bar (mainwindow_logsearch.cpp).
    void setSearchFieldStyle();
    void findInLog(bool backward, bool caseSensitive, bool wholeWords);
    void showStringNotFound();

    // The side menu and the clock group (mainwindow_navigation.cpp).
    void showSettingsPage(int page);
    void enterGpioPage();
    void fillPcDateTime();

    // Folding sections of the GPIO and wait-mode pages (mainwindow_folding.cpp).
    void beginFoldAnimation();
    void endFoldAnimation();
    void foldSection(const QList<QWidget *> &column, int index, QAbstractButton *header, bool unfold,
                     int unfoldedHeight, int page);

    // SIM page (mainwindow_sim.cpp).
    void connectSimPage();
    void editOperatorProfile(int sim);
    void addOperatorProfile(int sim);

    // Connection-control and identification pages (mainwindow_connectcontrol.cpp).
    void connectConnectControlPage();
    void setWaitOrderWidgetsEnabled(bool enabled);
    void applyWaitServerMessage(bool waiting);

    // Phone-book page (mainwindow_phonebook.cpp).
    void connectPhoneBookPage();
    QLineEdit *phoneNumberField(int number) const;
    QAbstractButton *phoneGroupBox(int number, int group) const;
    void setPhoneGroupRow(int number, bool checked);
    void setPhoneGroupColumn(int group, bool checked);
    static void alignPhoneNumber(QLineEdit *field);
    static void keepCursorAfterPlus(QLineEdit *field);
    static void setPhoneNumberPrefix(QLineEdit *field, bool focusIn);

    // GPIO page (mainwindow_gpio.cpp).
    void connectGpioPage();
    void initGpioPage();
    QList<QWidget *> gpioGroups() const;
    int gpioUnfoldedHeight(int line) const;
    void gpioDirectionChanged(int line, int index);
    void gpioInputFunctionChanged(int line, int index);
    void gpioOutputFunctionChanged(int line, int index);
    void gpioOutputTypeChanged(int line, int index);
    void gpioSmsClicked(int line, bool checked);
    void gpioFoldClicked(int line, bool checked);
    void gpio1_sleep_mode_enable_form(int str_nb);
    void setGpioSmsAvailable(int line, bool input);
    static void setPulseOutputItemEnabled(QComboBox *outputType, bool offered);

    // ADC and pulse counters (mainwindow_gpio.cpp).
    void pulseCounterResetClicked(int line);
    static void clampPulseCounterMs(int seconds, QSpinBox *milliseconds);
    void front_adc_enable_form();
    void enable_widget_form();
    void adcPeriodEnableClicked(bool checked);
    void adcPeriodChanged(const char *key, int value);
    void adcPeriodCountChanged(int value);

    // Wait-mode page (mainwindow_waitmode.cpp).
    void connectWaitModePage();
    static void zeroMinutesAtMaxHours(int hours, QSpinBox *minutes);
    void waitFoldClicked(int profile, bool checked);

    // Settings files (mainwindow_settingsfiles.cpp).
    bool saveSettingsToFile();
    bool openSettingsFile();
    void endUnwrittenMarking();
    QString settingsFileProblem(const QString &path, const SettingsFile &file) const;
    static QString shownFileName(const QString &path);
    // The name a save proposes, by the connected modem, without a folder.
    QString proposedSettingsFileName() const;
    QString settingsFileFilter() const;
    void readSettingsFilePath();
    void storeSettingsFilePath(const QString &path);
    // The groups of a settings file, in the order the file holds them.
    QString formSimCommands();
    QString formClientCommands();
    QString formServerCommands();
    QString formPingCommands();
    QString formIdCommands();
    QString formGpioCommands();
    QString formPortCommands();
    QString formEventCommands();
    QString formCsdCommands();
    QString formPhoneBookCommands();
    QString formWdtCommands();
    QString formSmsCommands();
    QString formWaitCommands();
    QString formBtCommands();
    QString formUpsCommands();
    QString formLbCommands();

    // Logs and plot (mainwindow_logs.cpp).
    void printOwnEvent(QString text);
    void translateLogLine(const QString &line);
    const QJsonObject *currentDeviceLogTable();
    QString translatedLine(const QString &line, const QJsonObject *table);
    void deliverLiveLines();
    void emitLogLine(const QString &line);
    void writeRawLog(const QString &shown);
    QString appendToRawLog(const QString &text);
    void gatherRawLogLine(const QString &shown);
    void appendPortText(const QString &stamp, const QString &text);
    void boundLogViews();
    // Every complete line of the modem's live output (or piece of an over-long
    // one) arrives here, with the stamp of the chunk that completed it.
    void takeLiveLine(const QString &stamp, const LiveLine &line, const QJsonObject *table);
    EventLogResult convertEventLog();
    void statusDataProcessing(QString text);
    void setupCsqPlot();
    void setLogToFileToolTip();
    // The tool bar's marker buttons while lines pour in (mainwindow_toolbar.cpp).
    void keepMarkerButtonsCheap();
    // The window's events while a long operation waits (mainwindow_port.cpp).
    void processUiEventsAtWaitPace();
    // A progress step for the wait window, when it has been built (mainwindow.cpp).
    void showWaitProgress(int percent);

    // The program's own update (mainwindow_selfupdate.cpp).
    void upgradeFromOldVersion();
    void startUpdater();
    void removeConfigResourceCopies();
    // Moves the folder's files into a new backup folder beside it; returns
    // that folder.
    static QString clearDirectory(const QString &folder);
    bool startDownload(const QUrl &url, const QString &filePath, const QString &fileName);
    // The user's confirmation for the updater, then the close.
    bool confirmProgramUpdate();

    // The modem's software checks and offers (mainwindow_offers.cpp).
    bool isSoftwareUpdateAvailable(const QString &version);
    void startDownloadedSoftwareUpdate();
    static bool isVersionUpToDate(const QString &local, const QString &serverId);
    static bool isSoftwareIdValid(const QString &id);
    bool isFirmwareFileDownloaded(const QString &id);
    QString firmwareFilePath(const QString &id);
    // True when the user pressed the notice's update button.
    bool showWarning(const QString &text, MessageKind kind);

    // The firmware upload (mainwindow_firmware.cpp).
    void openFirmwareFile();
    int xmodemTransmit(const QByteArray &image, int size);
    int waitForByte(int *byte, int timeoutMs);
    bool sendAndWaitEcho(const QByteArray &command, int timeoutMs);
    bool applyDeviceSoftware();
    void softwareUpdateSucceeded(int byteCount);
    void softwareUpdateFailed(int status);
    void reportSoftwareUpdate(bool succeeded, const QString &logLine);
    static quint16 crc16(const char *data, int length);

    // Start-up's own steps (mainwindow.cpp; the form in mainwindow_form.cpp).
    void writeUpdateFlagsAtStart();
    void setupForm();
    void deleteDialogs();

    // Preferences and closing (mainwindow.cpp).
    void saveProgramSettings();
    // Every step of closing but the end of the process: the writer stopped, the
    // preferences saved, the port closed, a port-traffic recording ended.
    void finishClosing();
    // A long operation is under way that must not be cut short: a read, write,
    // file, language or update operation, a settings write or firmware upload,
    // or a connection sequence that has switched the modem's debug output off.
    bool longOperationRunning() const;

    // AT primitives and the port (mainwindow_port.cpp).
    static QString toUcs2Hex(const QString &text);
    static QString fromUcs2Hex(const QString &hex);
    void processUiEvents();
    void processUiEventsIfIdle();
    void addReadProgress();
    void onModemDisconnected();
    bool findModemPort();
    bool probePort(const QString &name);
    bool isConnectedPortPresent();
    void blockPortSignals(bool block);
    void clearDeviceInfo();
    // The modem's stored log, when a read of it is cut short (mainwindow_logs.cpp).
    void abortModemLogRead();

    // Login, identity, status and the connection (mainwindow_connection.cpp).
    bool serviceModeLogin();
    void readDeviceInfo();
    void readImei();
    void readHardwareVersion();
    void readSoftwareVersion();
    void readBuildNumber();
    bool readBluetoothCheck();
    int readAllSettingsBulk();

    // Common windows (mainwindow.cpp): the overlay under a message, and the end
    // of a long operation (wait window closed, result shown, overlay hidden).
    bool showMessage(MessageKind kind, const QString &title, const QString &text);
    void showOperationResult(const QString &title, const QString &text, bool succeeded);

private:
    // What the modem's log lines have told; the members below from
    // operatorName to connectionAddresses are its fields under their own names.
    LogTranslator logTranslator;

    // Data members in the order of their declaration; each is explained with
    // the code that uses it.
    TranslucentWindow *translucentWindow = nullptr;
    EditSimProfile *editSimProfile = nullptr;
    ServerAccessSettings *serverAccessSettings = nullptr;
    // No pixel of the first window needs the message, password, program
    // settings, change-list and wait windows: each is built when first used.
    BuiltOnFirstUse<ServiceModeAccess> serviceModeAccess;
    AddEventButton *addEventButton = nullptr;
    BuiltOnFirstUse<DialogWindow> dialogWindow;
    BuiltOnFirstUse<TarveloSettings> tarveloSettings;
    BuiltOnFirstUse<UpdateInfoWindow> updateInfoWindow;
    BuiltOnFirstUse<WaitWindow> waitWindow;
    ClientSettings *clientSettings = nullptr;
    QString language;
    // Each event row's record, rows 1 to 32.
    EventRecord eventRecords[32];
    // Built when a row's schedule is first opened; serves every row.
    EventSchedule *eventScheduleDialog = nullptr;
    int writeErrorCount = 0;
    // Queries of the last read that the modem answered with ERROR.
    int readErrorCount = 0;
    RunThread *runThread = nullptr;
    WorkerThread *worker = nullptr;
    int animationDelay = 100;
    int menuAnimationDuration = 0;
    int settingsMenuAnimationDuration = 0;
    int foldAnimationDuration = 0;
    int buttonAnimationDuration = 200;
    int &operatorCode = logTranslator.state().operatorCode;
    int cursorNudge = 1;
    QString modelPrefix;
    int updateCheckInterval = 15000;
    int updateCheckStep = 1;
    int softwareVersionNumber = 0;
    int softwareBuild = 0;
    Ui_MainWindow *ui;
    const TestSeams testSeams;
    QString appDir;
    QString tempDir;
    QString configDir;
    // The program's own download (the new updater of the migration from the
    // earlier generation); it keeps the reply and the file.
    Downloader *downloader = nullptr;
    bool aborted = false;
    bool downloading = false;
    int programVersionNumber = 0;
    QString enTranslationPath;
    QString ruTranslationPath;
    QTimer *intervalTimer = nullptr;
    QTimer *searchDeviceTimer = nullptr;
    QTimer *rtcTimer = nullptr;
    QTimer *csqTimer = nullptr;
    QTimer *statusTimer = nullptr;
    QTimer *updateCheckTimer = nullptr;
    QTimer *toolTipTimer = nullptr;
    QTimer *toolTipStartTimer = nullptr;
    QTimer *commandWaitTimer = nullptr;
    QTimer *disconnectCheckTimer = nullptr;
    QString deviceName;
    QString portName;
    QString portDescription;
    AtPort *serialPort = nullptr;
    QByteArray answerBuffer;
    QByteArray servicePassword;
    bool defaultPasswordUsed = true;
    QString simUser;
    QString simPassword;
    QString simApn;
    int operatorProfilesOffered = 0; // bit n: the read has asked about SIM n's new profile
    QString &operatorName = logTranslator.state().operatorName;
    QString &networkType = logTranslator.state().networkType;
    QByteArray smsPassword;
    // The SIM PIN fields at the last snapshot: set_file.ini holds only the
    // marker that leaves the PINs unchanged.
    QString simPinsAtSnapshot[2];
    int &networkStatus = logTranslator.state().networkStatus;
    int &csdModeOn = logTranslator.state().csdModeOn;
    int &externalPowerOn = logTranslator.state().externalPowerOn;
    int eventCount = 0;
    int serverConnectionCount = 0;
    int modelCode = 0;
    float hardwareVersion = 0;
    QTranslator *translator = nullptr;
    int shadowOffsetX = 1;
    int shadowOffsetY = 0;
    int shadowBlurRadius = 7;
    qint64 writeStartTime = 0;
    QFile *modemLogFile = nullptr;
    QTextStream modemLogStream;
    QFile *sessionLogFile = nullptr;
    QTextStream sessionLogStream;
    int csqPlotTime = 0;
    int csqPointCount = 0;
    int &lastCsqCode = logTranslator.state().lastCsqCode;
    double csqXMin = 0.1;
    int csqXMax = 60;
    int csqYMin = 0;
    int csqYMax = 40;
    QString settingsFilePath;
    QString softwareFilePath;
    QString sessionLogPath;
    QString modemLogPath;
    // The settings file last loaded, read by its structure; the value lookup
    // asks it while no read from the modem runs.
    SettingsFile settingsFile;
    // The lookup of setting values and the defaults map.
    CommandValues commandValues;
    bool settingsMenuOpen = false;
    bool intervalElapsed = false;
    bool update1xTo2x = false;
    bool firmwareUploading = false;
    bool loadingSettings = false;
    bool writingSettings = false;
    bool readingFromModem = false;
    bool retranslating = false;
    bool connected = false;
    ConnectionState connectionState = ConnectionState::Awaiting;
    int lastConnectedState = 2;
    bool connectionStateChanged = false;
    bool communicationError = false;
    bool settingsApiSupported = false;
    bool dragging = false;
    bool modemOnline = true;
    bool checkChangedEnabled = false;
    bool logToFile = false;
    bool readingModemLog = false;
    bool modemSoftwareSupported = false;
    bool resetSmsCounter = false;
    bool resetPulseCounter1 = false;
    bool resetPulseCounter2 = false;
    bool resetPulseCounter3 = false;
    bool deletingEvent = false;
    bool appInitialized = false;
    bool fileDialogOpen = false;
    bool connecting = false;
    bool abortOperation = false;
    bool firmwareUpdateRequested = false;
    Operation currentOperation = Operation::None;
    bool &imeiMissing = logTranslator.state().imeiMissing;
    bool &btCheckPending = logTranslator.state().btCheckPending;
    bool settingsChanged = false;
    // The last write failed or met errors: the pages still differ from the
    // modem until a write gets through or new settings are read or loaded.
    bool settingsUnwritten = false;
    // The IMEI of the modem the snapshot was taken from (empty when unknown),
    // and whether the tracking was on when that modem was lost.
    QString snapshotModemImei;
    bool trackingPausedByLoss = false;
    // Why the last write failed, as far as its message tells.
    enum class WriteFailure { None, SnapshotNotStored, LoginRefused, InvalidValue };
    WriteFailure writeFailure = WriteFailure::None;
    // The new service-mode password of the write under way.
    QByteArray pendingNewServicePassword;
    int pendingRequests = 0;
    bool commandWaitExpired = false;
    bool handlingCommandResult = false;
    bool processingEvents = false;
    float readProgressStep = 100.0f;
    SocketState (&connectionStates)[ModemLogState::socketCount] = logTranslator.state().connectionStates;
    QString (&connectionAddresses)[ModemLogState::socketCount] = logTranslator.state().connectionAddresses;
    int &currentSim = logTranslator.state().currentSim;
    QComboBox *eventTypeCombos[32] = {};
    QStackedWidget *eventParamStacks[32] = {};
    QComboBox *eventSimCombos[32] = {};
    QComboBox *eventServerOnCombos[32] = {};
    QComboBox *eventServerOffCombos[32] = {};
    QComboBox *eventWdtCombos[32] = {};
    QComboBox *eventGpioCombos[32] = {};
    QComboBox *eventSleepModeCombos[32] = {};
    QFrame *eventSeparators1[32] = {};
    QGroupBox *eventGroupBoxes[32] = {};
    QFrame *eventSeparators2[32] = {};
    QFrame *eventSeparators3[32] = {};
    QLineEdit *eventScheduleEdits[32] = {};
    QToolButton *eventScheduleButtons[32] = {};
    QToolButton *eventDeleteButtons[32] = {};
    QPoint dragPosition;
    // The protocol's waits of a firmware transfer (set in the constructor:
    // the shipped ones, or the seams' shorter ones).
    const XmodemSender::Timing xmodemTiming;
    // After a firmware update: how long the modem may take to go away for its
    // restart before the search resumes; before the updater is swapped: how
    // long the old one has to end, and how long it may take to release its
    // instance lock.
    const int modemRestartWaitMs = TestSeams::shorter(60000, testSeams.modemRestartWaitMs);
    const int updaterSwapDelayMs = TestSeams::shorter(4000, testSeams.updaterSwapDelayMs);
    const int updaterReleaseWaitMs = TestSeams::shorter(3000, testSeams.updaterReleaseWaitMs);
    // An updater swap waits for the old updater to end; the next check retries.
    bool updaterSwapPending = false;
    // The user confirmed the program update: the close goes through at once.
    bool programUpdateConfirmed = false;
    // Where the first start over the earlier generation fetches the updater.
    QString migrationAddress;

private:
    AtPort *createModemPort();
    bool switchDebugMode(bool on);
    bool isPortListed() const;
    bool drainPortInput();
    QString readIdentityValue(const char *command, const char *marker, int timeoutMs, bool *answered);
    void applyConnectionStateChange();
    void moveConnectionState(ConnectionState state);
    void runConnectionTick();
    void runConnectSequence();
    bool runPasswordDialogLoop();
    void completeConnection();
    void serveOnePendingRequest();
    void takeLiveReport(const QString &line);
    void takeModemLogChunk(const QByteArray &chunk, const QString &stamp);
    enum class ModemLogEnd { Complete, Refused, Silent, WriteFailed };
    void finishModemLogRead(ModemLogEnd end, const QString &stamp);
    void setupLogs();
    bool startPortTrafficRecording();
    void showCurrentCsq(int value);
    void hideCsdMarker();
    void plotCsqSample();
    void shiftCsqSamples();
    void openAppExtraSettings();
    QVariantMap readPreferences(const QSettings &prog);
    void closeWhenIdle();
    void endPortTrafficRecording();
    bool passesChecksBeforeWrite();
    void restartPollingAfterRead();
    void openHelpPage(HelpPage page);
    void openUserGuide();
    void connectTimersAndWindows();
    void connectWorker();
    // Row 0 to 31's parameter box of that row type; null for a type the rows
    // do not know.
    QComboBox *eventParameterCombo(int row, int type) const;
    // The sender on the main window's port; acknowledged hears of every block.
    XmodemSender xmodemSender(std::function<void(int sent)> acknowledged = [](int) {});
    void abandonUploadBeforeSending(MessageKind kind, const QString &text);
    void endUploadWithFailure(int status);
    bool readConversionMask(quint32 *mask);
    bool swapInUpdater();
    bool isPublishersUpdater(const QString &path);
    void fetchMigrationFile(const QString &name);
    // The change list in temp/, when the publisher signed it for this version.
    bool readChangeList(const QString &path, int ownVersion, QByteArray *json);
    // Starts the updater file as it is; a new one goes on trial.
    void launchUpdater();
    void judgeUpdaterTrial(ProgramTrial::Verdict verdict);
    // A swapped-in updater keeps its place once it has shown that it runs;
    // the window goes on meanwhile and looks again on a timer.
    std::unique_ptr<ProgramInstaller> updaterOnTrial;
    TimerTrialWait *updaterTrialWait = nullptr;
    // The start of this run has come (appInit): a swap starts the updater
    // only after it, so that a run starts it once.
    bool updaterStartReached = false;

    mutable QHash<QString, QObject *> formObjects;
    // The modem's live output: its decoder and the line not yet ended.
    LiveInputSplitter liveInput;
    // Its lines until the next delivery to the views and the recording.
    LiveLineBatch liveLines;
    QTimer *liveLinesTimer = nullptr;
    // What the fold preparation found, for the completion to restore: the live
    // reader attached and which polls were running.
    struct FoldPause
    {
        bool readerAttached = false;
        bool searchRunning = false;
        bool csqRunning = false;
        bool statusRunning = false;
    } foldPause;

    // A connection tick is running; its waits may fire the search timer again.
    bool tickRunning = false;
    // The window was asked to close while a long operation ran; it closes once
    // the operation has ended.
    bool closeRequested = false;
    QTimer *closeWaitTimer = nullptr;
    std::unique_ptr<SnapshotTable> m_settingsTable;
    void buildSettingsTable(SnapshotTable &table);
    // Keeps set_file.ini's content in memory between the snapshot and the checks.
    void holdSetFile();
    std::unique_ptr<QSettings> m_setFileHold;
    // device_log.json, read again only when it changes.
    std::unique_ptr<JsonTableFile> deviceLogTable;
    // The download of the modem's stored log ends at a final line after the
    // command's echo, or after modemLogSilenceMs without a byte (a failure).
    FlashReadWatch modemLogWatch;
    std::optional<AtPort::Hold> modemLogHold;
    QTimer *modemLogSilenceTimer = nullptr;

    const int modemLogSilenceMs = TestSeams::shorter(10000, testSeams.modemLogSilenceMs);

    // One of the window's long passes under way for as long as the scope
    // lives: while a settings load or a language switch sets the pages, they
    // hold back their own reactions; during an upload the progress is the
    // upload's own. The passes set their flags themselves; the tests' probe
    // stands in the middle of one through this scope.
    enum class Pass { SettingsLoad, LanguageSwitch, FirmwareUpload };
    class PassScope
    {
    public:
        PassScope(MainWindow *window, Pass pass) : m_flag(flagOf(window, pass)), m_wasSet(m_flag) { m_flag = true; }
        ~PassScope() { m_flag = m_wasSet; }
        PassScope(const PassScope &) = delete;
        PassScope &operator=(const PassScope &) = delete;

    private:
        static bool &flagOf(MainWindow *window, Pass pass)
        {
            switch (pass) {
            case Pass::SettingsLoad:
                return window->loadingSettings;
            case Pass::LanguageSwitch:
                return window->retranslating;
            case Pass::FirmwareUpload:
                break;
            }
            return window->firmwareUploading;
        }
        bool &m_flag;
        bool m_wasSet;
    };
};
