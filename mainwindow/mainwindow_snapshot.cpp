// MainWindow: the snapshot of the settings in set_file.ini and the change check.
// Both walk one table (settingsTable), built once from the form's widgets.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "app/listvalues.h"
#include "app/logfile.h"
#include "app/setfile.h"
#include "app/setfilekeys.h"
#include "dialogs/clientstash.h"
#include "dialogs/eventrecord.h"
#include "dialogs/serveraccesssettings.h"
#include "link/modemidentity.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimeEdit>

namespace Key = SetFileKey;

namespace {

using SnapshotValue::checked;
using SnapshotValue::of;

// A widget of the form named by a pattern with up to two numbers ("%1").
template<typename Widget>
Widget *formWidget(const QObject *form, const QByteArray &pattern, int first, int second = 0)
{
    QString name = QString::fromLatin1(pattern).arg(first);
    if (second)
        name = name.arg(second);
    auto *widget = form->findChild<Widget *>(name);
    if (!widget)
        qFatal("The settings table names a widget the form does not have: %s", qPrintable(name));
    return widget;
}

// The command set the writer uses for the model: OrvMi and OrvNu have their
// own, every other model (and no modem) that of OrvKa.
int commandSetOf(int modelCode)
{
    return modelCode == ModelOrvMi || modelCode == ModelOrvNu ? modelCode : int(ModelOrvKa);
}

// The schedule text of an event row as the stored numbers describe it, in
// the language now installed.
QString storedScheduleDescription(const QSettings &settings, int row)
{
    const auto number = [&](const char *pattern) { return settings.value(Key::numbered(pattern, row)).toInt(); };
    return scheduleDescription(number(Key::eventScheduleWeek), number(Key::eventScheduleDay),
                               number(Key::eventScheduleHours), number(Key::eventScheduleMinutes));
}

} // namespace

SnapshotTable &MainWindow::settingsTable()
{
    if (!m_settingsTable) {
        m_settingsTable = std::make_unique<SnapshotTable>();
        buildSettingsTable(*m_settingsTable);
    }
    return *m_settingsTable;
}

void MainWindow::buildSettingsTable(SnapshotTable &t)
{
    Ui_MainWindow *u = ui;
    QWidget *form = u->centralWidget;

    // The modem's identity, for the writer.
    t.keyNotCompared(Key::apiCmdVer, [this] { return QVariant(commandSetOf(modelCode)); });
    t.keyNotCompared(Key::apiCmdHard, [this] { return QVariant(hardwareVersion); });

    // Clock. The time fields follow the PC's clock and never count as an edit.
    t.key(Key::syncTimeWithPc, of(u->pushButton_sync_time_with_pc));
    t.step(QStringLiteral("service-mode password"), nullptr, [u](const QSettings &) {
        return u->pushButton_change_service_mode_password->isChecked()
                && !u->lineEdit_service_mode_password->text().isEmpty();
    });
    t.keyNotCompared(Key::currentTimeHh, of(u->timeEdit_current_time_hh));
    t.keyNotCompared(Key::currentTimeMm, of(u->timeEdit_current_time_mm));
    t.keyNotCompared(Key::currentDate, SnapshotValue::dateOf(u->dateTimeEdit_current_date));

    // SIM. Only a stored "1" or "2" names a SIM; anything else never counts.
    t.keyComparedBy(
            Key::simMain,
            [u] { return QVariant(u->radioButton_main_sim1->isChecked() ? QStringLiteral("1") : QStringLiteral("2")); },
            [u](const QVariant &stored) {
                const int sim = stored.toInt();
                return (sim == 1 && !u->radioButton_main_sim1->isChecked())
                        || (sim == 2 && !u->radioButton_main_sim2->isChecked());
            });
    t.key(Key::numbered(Key::simOperator, 1), of(u->comboBox_operator_sim1));
    t.key(Key::numbered(Key::simOperator, 2), of(u->comboBox_operator_sim2));
    t.key(Key::simRtn, of(u->spinBox_main_sim_return_interval));
    t.key(Key::simChg, of(u->spinBox_sim_change_interval));
    t.key(Key::numbered(Key::simRoam, 1), of(u->pushButton_roaming_sim1));
    t.key(Key::numbered(Key::simRoam, 2), of(u->pushButton_roaming_sim2));
    // The PINs stay in memory; the file holds the marker that leaves them
    // unchanged until the start of a write stores the PIN to send.
    for (int sim = 1; sim <= 2; ++sim) {
        const auto *pin = formWidget<QLineEdit>(form, "lineEdit_pin_sim%1", sim);
        const auto *change = formWidget<QAbstractButton>(form, "pushButton_not_change_pin%1", sim);
        QString *atSnapshot = &simPinsAtSnapshot[sim - 1];
        t.keyNotCompared(Key::numbered(Key::simPin, sim), [] { return QVariant(QLatin1String(simPinUnchanged)); });
        t.step(Key::numbered(Key::simPin, sim), [pin, atSnapshot](QSettings &) { *atSnapshot = pin->text(); },
               [pin, change, atSnapshot](const QSettings &) { return change->isChecked() && pin->text() != *atSnapshot; });
    }
    t.key(Key::simGpio, of(u->comboBox_change_sim_on_gpio));
    t.key(Key::gsmRange, [u] {
        const QComboBox *shown = u->stackedWidget_net_range->currentIndex() == 1 ? u->comboBox_network_mode_3G
                                                                                 : u->comboBox_network_mode_4G;
        return QVariant(shown->currentIndex());
    });

    // Connections, clients and server.
    t.key(Key::servClntEn, of(u->lineEdit_server_clients_enabled));
    for (int n = 1; n <= 5; ++n)
        t.key(Key::numbered(Key::connection, n), of(formWidget<QAbstractButton>(form, "checkBox_connections_connection_%1", n)));
    // A client switched on or off shows in serv_clnt_en.
    for (int n = 1; n <= 5; ++n)
        t.keyNotCompared(Key::numbered(Key::clientEn, n), of(formWidget<QAbstractButton>(form, "pushButton_enable_client_%1", n)));
    // The client dialog edits a working copy; a client counts once it differs
    // from the copy last read or written.
    t.step(QStringLiteral("clients"), nullptr, [](const QSettings &settings) {
        for (int client = 1; client <= ClientKeys::clientCount; ++client) {
            if (isClientChanged(settings, client))
                return true;
        }
        return false;
    });
    t.key(Key::srvPort, of(u->spinBox_server_port));
    t.key(Key::numbered(Key::srvIntf, 0), of(u->comboBox_server_interface_all));
    t.key(Key::srvIpsms, of(u->comboBox_phone_group_server));
    t.step(
            QStringLiteral("server access"),
            [this](QSettings &settings) { serverAccessSettings->saveSettings(settings); },
            [this](const QSettings &settings) { return serverAccessSettings->isSettingsChanged(settings); });

    // Connection check.
    for (int n = 1; n <= 2; ++n)
        t.key(Key::numbered(Key::pingSet, n), of(formWidget<QAbstractButton>(form, "checkBox_ping_ipp%1", n)));
    for (int n = 1; n <= 2; ++n)
        t.keyComparedWhen(Key::numbered(Key::pingIp, n), of(formWidget<QLineEdit>(form, "lineEdit_ping_ip%1", n)),
                          checked(formWidget<QAbstractButton>(form, "checkBox_ping_ipp%1", n)));
    t.key(Key::errCheck, of(u->spinBox_connect_check_interval));
    t.key(Key::errAtp, of(u->spinBox_connect_attempt_interval));
    t.key(Key::pingSmsEn, of(u->checkBox_disconnect_interval_send_sms));
    t.key(Key::pingSmsIntv, of(u->spinBox_disconnect_interval_send_sms));
    t.key(Key::pingSmsNum, of(u->comboBox_phone_disconnect_interval_send_sms));

    // Collector password, identification and keep-alive.
    t.key(Key::qelPwdText, of(u->lineEdit_qel_protocol_password));
    t.key(Key::idEn, of(u->checkBox_enable_id_protocol));
    t.key(Key::numbered(Key::idText, 1), of(u->lineEdit_id_protocol));
    t.key(Key::waitSrvMsgOn, of(u->checkBox_wait_server_msg));
    t.key(Key::waitSrvMsgFirstId, of(u->radioButton_wait_server_msg_first_id));
    t.key(Key::waitSrvMsgFirstSrvMsg, of(u->radioButton_wait_server_msg_first_server_msg));
    t.keyNotCompared(Key::idSrvAnyStr, of(u->radioButton_id_server_any_string));
    t.key(Key::idSrvCustomStr, of(u->radioButton_id_server_custom_string));
    t.keyComparedWhen(Key::numbered(Key::idText, 2), of(u->lineEdit_id_server_string),
                      checked(u->radioButton_id_server_custom_string));
    t.key(Key::keepAliveEn, of(u->checkBox_enable_keep_alive));
    const auto keepAlive = checked(u->checkBox_enable_keep_alive);
    t.keyComparedWhen(Key::keepAliveMm, of(u->spinBox_period_send_keep_alive_mm), keepAlive);
    t.keyComparedWhen(Key::keepAliveSs, of(u->spinBox_period_send_keep_alive_ss), keepAlive);
    t.keyComparedWhen(Key::keepAliveText, of(u->lineEdit_keep_alive_text), keepAlive);

    // GPIO 1 to 3: a full block each; their SMS settings count only while the
    // SMS is on.
    // Every pin's output: level, type, state kept, pulse width; later its
    // output function and data-absence time.
    const auto addOutputRows = [&](int n) {
        t.key(Key::numbered(Key::gpioLvl, n), of(formWidget<QComboBox>(form, "comboBox_active_level_gpio%1", n)));
        t.key(Key::numbered(Key::gpioOutputType, n), of(formWidget<QComboBox>(form, "comboBox_output_type_gpio%1", n)));
        t.key(Key::numbered(Key::gpioSave, n), of(formWidget<QComboBox>(form, "comboBox_status_save_gpio%1", n)));
        t.key(Key::numbered(Key::gpioPulseWidth, n), of(formWidget<QTimeEdit>(form, "timeEdit_pulse_width_gpio%1", n)));
    };
    const auto addOutputFunctionRows = [&](int n) {
        t.key(Key::numbered(Key::gpioAlgOut, n), of(formWidget<QComboBox>(form, "comboBox_gpio%1_oper_alg_out", n)));
        t.key(Key::numbered(Key::gpioDataAbsence, n), of(formWidget<QTimeEdit>(form, "timeEdit_data_absence_gpio%1", n)));
    };
    const bool *pulseCounterResets[] = {&resetPulseCounter1, &resetPulseCounter2, &resetPulseCounter3};
    for (int n = 1; n <= 3; ++n) {
        t.key(Key::numbered(Key::gpioDir, n), of(formWidget<QComboBox>(form, "comboBox_direction_gpio%1", n)));
        t.key(Key::numbered(Key::gpioPull, n), of(formWidget<QComboBox>(form, "comboBox_pull_up_down_gpio%1", n)));
        addOutputRows(n);
        t.key(Key::numbered(Key::gpioStatusSend, n), of(formWidget<QComboBox>(form, "comboBox_auto_send_status_gpio%1", n)));
        t.key(Key::numbered(Key::gpioMinPulseSsWidth, n), of(formWidget<QSpinBox>(form, "spinBox_pulse_counter_ss_gpio%1", n)));
        t.key(Key::numbered(Key::gpioMinPulseMsWidth, n), of(formWidget<QSpinBox>(form, "spinBox_pulse_counter_ms_gpio%1", n)));
        const auto *smsOn = formWidget<QAbstractButton>(form, "checkBox_enable_sms_gpio%1", n);
        t.key(Key::numbered(Key::gpioSmsEn, n), of(smsOn));
        t.keyComparedWhen(Key::numbered(Key::gpioTrigger, n), of(formWidget<QComboBox>(form, "comboBox_front_trigger_gpio%1", n)),
                          checked(smsOn));
        t.keyComparedWhen(Key::numbered(Key::gpioSmsText, n), of(formWidget<QLineEdit>(form, "lineEdit_sms_gpio%1", n)),
                          checked(smsOn));
        t.keyComparedWhen(Key::numbered(Key::gpioSmsNum, n), of(formWidget<QComboBox>(form, "comboBox_phone_number_gpio%1", n)),
                          checked(smsOn));
        const auto *input = formWidget<QComboBox>(form, "comboBox_gpio%1_oper_alg_in", n);
        if (n == 1)
            t.key(Key::numbered(Key::gpioAlgIn, 1), [input] { return QVariant(ListValues::gpio1InputValue(input->currentIndex())); });
        else
            t.key(Key::numbered(Key::gpioAlgIn, n), of(input));
        addOutputFunctionRows(n);
        // A counter reset waits for the next write.
        t.key(Key::numbered(Key::gpioPulseCounter, n), of(pulseCounterResets[n - 1]));
    }
    t.key(Key::gpioVcc4, of(u->comboBox_vcc_gpio4));
    // GPIO 4 to 8: outputs only.
    for (int n = 4; n <= 8; ++n) {
        addOutputRows(n);
        addOutputFunctionRows(n);
    }

    // ADC.
    t.key(Key::adcSet, of(u->comboBox_adc_voltage_current));
    t.key(Key::adcVol, of(u->spinBox_adc_voltage));
    t.key(Key::adcCurr, of(u->spinBox_adc_current));
    t.key(Key::adcPeriodHh, of(u->spinBox_adc_period_hh));
    t.key(Key::adcPeriodMm, of(u->spinBox_adc_period_mm));
    t.key(Key::adcPeriodSs, of(u->spinBox_adc_period_ss));
    t.key(Key::adcPeriodCount, of(u->spinBox_adc_period_count));

    // Serial ports: the framing keys number RS485 1 and RS232 2, the others 0 and 1.
    t.key(Key::numbered(Key::portBaud, 1), of(u->comboBox_baud_rate_485));
    t.key(Key::numbered(Key::portDataB, 1), of(u->comboBox_data_bits_485));
    t.key(Key::numbered(Key::portStopB, 1), of(u->comboBox_stop_bits_485));
    t.key(Key::numbered(Key::portParity, 1), of(u->comboBox_parity_485));
    t.key(Key::numbered(Key::portBaud, 2), of(u->comboBox_baud_rate_232));
    t.key(Key::numbered(Key::portDataB, 2), of(u->comboBox_data_bits_232));
    t.key(Key::numbered(Key::portStopB, 2), of(u->comboBox_stop_bits_232));
    t.key(Key::numbered(Key::portParity, 2), of(u->comboBox_parity_232));
    t.key(Key::numbered(Key::portFlow, 2), of(u->comboBox_flow_232));
    t.key(Key::portMode, of(u->checkBox_parallel_mode));
    t.key(Key::numbered(Key::portCapt, 0), of(u->spinBox_cap_time_485));
    t.key(Key::numbered(Key::portCapt, 1), of(u->spinBox_cap_time_232));
    t.key(Key::numbered(Key::portDsize, 0), of(u->spinBox_com_packet_size_485));
    t.key(Key::numbered(Key::portDsize, 1), of(u->spinBox_com_packet_size_232));
    t.key(Key::modbusSet0, of(u->checkBox_modbus_rtu_485));

    // Event schedule: every row, in use or not.
    t.key(Key::eventAmount, of(&eventCount));
    for (int n = 1; n <= 32; ++n) {
        t.key(Key::numbered(Key::eventType, n), of(formWidget<QComboBox>(form, "comboBox_schedule_event_type_%1", n)));
        t.key(Key::numbered(Key::eventSim, n), of(formWidget<QComboBox>(form, "comboBox_schedule_event_sim_%1", n)));
        t.key(Key::numbered(Key::eventSrvOn, n), of(formWidget<QComboBox>(form, "comboBox_schedule_server_number_on_%1", n)));
        t.key(Key::numbered(Key::eventSrvOff, n), of(formWidget<QComboBox>(form, "comboBox_schedule_server_number_off_%1", n)));
        t.key(Key::numbered(Key::eventWdt, n), of(formWidget<QComboBox>(form, "comboBox_schedule_wdt_%1", n)));
        t.key(Key::numbered(Key::eventGpio, n), of(formWidget<QComboBox>(form, "comboBox_schedule_event_gpio_%1", n)));
        t.key(Key::numbered(Key::eventSleepMode, n), of(formWidget<QComboBox>(form, "comboBox_schedule_event_sleep_mode_%1", n)));
        // The row's text shows the schedule, so a change of schedule counts
        // through it.
        t.key(Key::numbered(Key::eventSchedule, n), of(formWidget<QLineEdit>(form, "lineEdit_schedule_event_%1", n)));
        // The writer's numbers, from the row's record.
        const EventRecord *record = &eventRecords[n - 1];
        const auto scheduleNumber = [record](int EventRecord::*member) {
            return [record, member] { return QVariant(record->*member); };
        };
        t.keyNotCompared(Key::numbered(Key::eventScheduleWeek, n), scheduleNumber(&EventRecord::scheduleMode));
        t.keyNotCompared(Key::numbered(Key::eventScheduleDay, n), scheduleNumber(&EventRecord::scheduleDays));
        t.keyNotCompared(Key::numbered(Key::eventScheduleHours, n), scheduleNumber(&EventRecord::scheduleHour));
        t.keyNotCompared(Key::numbered(Key::eventScheduleMinutes, n), scheduleNumber(&EventRecord::scheduleMinute));
    }

    // Phone book.
    for (int number = 1; number <= 14; ++number) {
        for (int group = 1; group <= 14; ++group)
            t.key(Key::numbered(Key::telGroup, number, group),
                  of(formWidget<QAbstractButton>(form, "checkBox_tel%1_group_%2", number, group)));
    }
    for (int n = 1; n <= 14; ++n)
        t.key(Key::numbered(Key::phoneNumber, n), of(formWidget<QLineEdit>(form, "lineEdit_phone_number_%1", n)));
    for (int n = 1; n <= 14; ++n)
        t.key(Key::numbered(Key::phoneNumberNote, n), of(formWidget<QLineEdit>(form, "lineEdit_phone_number_name_%1", n)));

    // CSD.
    const auto csdOn = checked(u->checkBox_csd_enable);
    const auto *anyNumber = u->checkBox_phone_number_any;
    t.key(Key::csdEnable, of(u->checkBox_csd_enable));
    t.keyComparedWhen(Key::csdAnyNumber, of(anyNumber), csdOn);
    t.keyComparedWhen(Key::csdNumber, of(u->comboBox_phone_number_csd),
                      [csdOn, anyNumber] { return csdOn() && !anyNumber->isChecked(); });
    t.keyComparedWhen(Key::csdInterface, of(u->comboBox_csd_interface), csdOn);

    // SMS. The new SMS password stays in memory, never in the file.
    t.key(Key::smsPassword, of(u->checkBox_sms_password_change));
    t.step(
            QStringLiteral("SMS password"),
            [this, u](QSettings &) {
                smsPassword = u->checkBox_sms_password_change->isChecked() ? u->lineEdit_sms_password->text().toUtf8()
                                                                           : QByteArray();
            },
            [this, u](const QSettings &) {
                return u->checkBox_sms_password_change->isChecked()
                        && u->lineEdit_sms_password->text().toUtf8() != smsPassword;
            });
    t.key(Key::smsText, of(u->lineEdit_sms_text));
    const QSpinBox *resending = u->lineEdit_sms_resending_timeout;
    t.keyComparedBy(Key::smsResendingTimeout, of(resending),
                    [resending](const QVariant &stored) { return !(stored == QVariant(resending->text())); });
    t.key(Key::smsCounterValueReset, of(&resetSmsCounter));
    t.key(Key::smsAddTime, of(u->checkBox_sms_add_time));
    t.key(Key::smsCounter, of(u->checkBox_add_sms_counter));
    t.key(Key::smsExtForGpio, of(u->checkBox_add_extention_for_gpio));

    // Sleep mode: profiles 1 to 5, then the server profile (widgets numbered 6).
    t.key(Key::waitWord, of(u->lineEdit_wait_word));
    t.key(Key::waitIntervalEnable, of(u->checkBox_wait_interval));
    t.keyComparedWhen(Key::waitInterval, SnapshotValue::textOf(u->lineEdit_wait_interval),
                      checked(u->checkBox_wait_interval));
    for (int w = 1; w <= 6; ++w) {
        const int profile = w == 6 ? 0 : w;
        t.key(Key::waitPowerKey(profile), of(formWidget<QAbstractButton>(form, "checkBox_wait_power_%1", w)));
        struct CallRule {
            const char *widgetName;
            const char *enableKey;
            const char *groupKey;
        };
        for (const CallRule &call : {CallRule{"_wait_on_call_%1", Key::waitOnCallEnable, Key::waitOnCall},
                                     CallRule{"_wait_off_call_%1", Key::waitOffCallEnable, Key::waitOffCall}}) {
            const QByteArray widgetName = call.widgetName;
            const auto *enable = formWidget<QAbstractButton>(form, "checkBox" + widgetName, w);
            t.key(Key::waitProfileKey(call.enableKey, profile), of(enable));
            t.keyComparedWhen(Key::waitProfileKey(call.groupKey, profile),
                              of(formWidget<QComboBox>(form, "comboBox" + widgetName, w)), checked(enable));
        }
        t.key(Key::waitProfileKey(Key::waitRuntimeHh, profile), of(formWidget<QSpinBox>(form, "spinBox_wait_runtime_hh_%1", w)));
        t.key(Key::waitProfileKey(Key::waitRuntimeMm, profile), of(formWidget<QSpinBox>(form, "spinBox_wait_runtime_mm_%1", w)));
        t.key(Key::waitProfileKey(Key::waitPeriodHh, profile), of(formWidget<QSpinBox>(form, "spinBox_wait_period_hh_%1", w)));
        t.key(Key::waitProfileKey(Key::waitPeriodMm, profile), of(formWidget<QSpinBox>(form, "spinBox_wait_period_mm_%1", w)));
        for (int g = 1; g <= 3; ++g) {
            t.key(Key::waitGpioKey(Key::waitGpioActive, g, profile),
                  of(formWidget<QComboBox>(form, "comboBox_wait_gpio%1_active_%2", g, w)));
            t.key(Key::waitGpioKey(Key::waitGpioPassive, g, profile),
                  of(formWidget<QComboBox>(form, "comboBox_wait_gpio%1_passive_%2", g, w)));
        }
    }

    // Watchdog, reboot group, Bluetooth.
    t.key(Key::wdtInterval, of(u->lineEdit_wdt_interval));
    t.key(Key::phoneGroupReboot, of(u->comboBox_phone_group_reboot));
    t.key(Key::btSet, of(u->pushButton_bluetoorh_enabled));

    // External supply and leader byte, only where the modem has them (and
    // with no modem, so a file loaded without one keeps them).
    t.onlyWhen([this] { return upsApplies(modelCode, hardwareVersion); }, [&] {
        t.key(Key::upsSmsEn, of(u->checkBox_enable_sms_ups));
        t.keyComparedWhen(Key::upsSmsNum, of(u->comboBox_phone_number_ups),
                          checked(u->checkBox_enable_sms_ups));
        t.key(Key::upsStatusSend, of(u->comboBox_auto_send_status_ups));
    });
    t.onlyWhen([this] { return leaderByteApplies(modelCode, softwareBuild); }, [&] {
        t.key(Key::lbCode, of(u->spinBox_leader_byte_value));
        t.key(Key::lbDelay, of(u->spinBox_leader_byte_delay));
    });
}

// QSettings keeps a file's content in memory only while an object holds it,
// and not at all for a file as large as this one once none does: without this
// object every check would parse the whole file again. Every object on the
// file shares that content, so the holder sees each value written since.
void MainWindow::holdSetFile()
{
    if (!m_setFileHold)
        m_setFileHold = openSetFile();
}

// Each write of the file is a whole new copy, made safe on the disk and read
// back: what goes in together is written together.
bool MainWindow::saveUiToSetFile(const std::function<void(QSettings &)> &alsoStore)
{
    holdSetFile();
    const auto settings = openSetFile();
    settingsTable().write(*settings);
    if (alsoStore)
        alsoStore(*settings);
    return syncSettingsFile(*settings);
}

void MainWindow::checkChangedSet()
{
    if (loadingSettings || !checkChangedEnabled)
        return;
    // The check only reads: the object that holds the file serves it.
    holdSetFile();
    // After a failed write the pages differ from the modem whatever they hold.
    const bool changed = settingsUnwritten || settingsTable().differs(*m_setFileHold);
    ui->pushButton_write_settings->setChecked(changed);
    settingsChanged = changed;
}

bool MainWindow::activateCheckChangedSet(const std::function<void(QSettings &)> &alsoStore)
{
    checkChangedEnabled = true;
    trackingPausedByLoss = false;
    // The IMEI shown is the connected modem's, or "-" once it is lost.
    const QString imei = ui->lineEdit_imei->text();
    const bool imeiKnown = connected && imei != QLatin1String("-") && !imei.isEmpty()
            && imei != QLatin1String("000000000000000");
    snapshotModemImei = imeiKnown ? imei : QString();
    // The client dialog's working copy starts from the snapshot, in the same
    // write of the file. A snapshot the file did not take is no reference: the
    // marker stays as it is, and pages a write did not get through to are marked.
    const bool written = saveUiToSetFile([&alsoStore](QSettings &setFile) {
        stashClients(setFile);
        if (alsoStore)
            alsoStore(setFile);
    });
    if (!written) {
        if (settingsUnwritten) {
            ui->pushButton_write_settings->setChecked(true);
            settingsChanged = true;
        }
        return false;
    }
    ui->pushButton_write_settings->setChecked(settingsUnwritten);
    settingsChanged = settingsUnwritten;
    return true;
}

MainWindow::TrackingPause MainWindow::pauseTrackingForLanguageSwitch()
{
    TrackingPause pause;
    pause.wasTracking = checkChangedEnabled;
    checkChangedEnabled = false;
    if (pause.wasTracking && settingsChanged) {
        const auto settings = openSetFile();
        for (int row = 1; row <= 32; ++row) {
            if (settings->value(Key::numbered(Key::eventSchedule, row)).toString() == storedScheduleDescription(*settings, row))
                pause.describedEventRows << row;
        }
    }
    return pause;
}

// Only the event rows' schedule texts depend on the language. Pages that equal
// the snapshot are simply taken again. Pages with edits not yet written keep
// their snapshot (a new one would pass the edits off as written and drop the
// client dialog's working copy); its schedule texts follow the language.
void MainWindow::resumeTrackingAfterLanguageSwitch(const TrackingPause &pause)
{
    if (!pause.wasTracking)
        return;
    if (settingsChanged) {
        const auto settings = openSetFile();
        for (int row : pause.describedEventRows)
            settings->setValue(Key::numbered(Key::eventSchedule, row), storedScheduleDescription(*settings, row));
        syncSettingsFile(*settings);
    } else if (saveUiToSetFile()) {
        stashClients();
    }
    checkChangedEnabled = true;
}

void MainWindow::pauseTrackingForLostModem()
{
    trackingPausedByLoss = checkChangedEnabled && !snapshotModemImei.isEmpty();
    checkChangedEnabled = false;
}

// Another modem holds other settings: against it the snapshot tells nothing,
// and the tracking stays off until the next read or write.
void MainWindow::resumeTrackingIfSameModem()
{
    const bool sameModem = trackingPausedByLoss && ui->lineEdit_imei->text() == snapshotModemImei;
    trackingPausedByLoss = false;
    if (!sameModem)
        return;
    checkChangedEnabled = true;
    checkChangedSet();
}
