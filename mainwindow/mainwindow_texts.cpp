// MainWindow: the window's texts and their re-translation on a language switch.
//
// The form's text routine rewrites the form-filled line edits and labels, and
// the page styles refill the operator and GPIO action lists; a switch must
// leave every value the user sees as it was. So the values are taken before
// the texts are applied and put back afterwards, in an order in which each
// page rule finds what it depends on already in place.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "dialogs/dialogwindow.h"
#include "dialogs/servicemodeaccess.h"
#include "dialogs/settingsdialogs.h"
#include "dialogs/tarvelosettings.h"
#include "dialogs/updateinfowindow.h"
#include "dialogs/waitwindow.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVariant>

namespace {

enum class Kept { Index, Text, LabelText, ScrollPosition, PageAndEnabled, EnabledState, SwitchState };

// One widget, or a numbered series of them ("%1" from first to last).
struct KeptSeries
{
    const char *name;
    Kept kind;
    int first = 0;
    int last = 0;
};

// Every value a switch keeps. The last two are not rewritten by the form's
// texts alone: a new service-mode password being typed and the SMS counter
// read from the modem would otherwise show the form's empty field and "0".
const KeptSeries keptValues[] = {
    {"plainTextEdit_logs", Kept::ScrollPosition},
    {"plainTextEdit_translated_logs", Kept::ScrollPosition},
    {"label_current_csq", Kept::LabelText},
    {"lineEdit_device_name", Kept::Text},
    {"lineEdit_imei", Kept::Text},
    {"lineEdit_hard_version", Kept::Text},
    {"lineEdit_soft_version", Kept::Text},
    // SIM page.
    {"comboBox_operator_sim1", Kept::Index},
    {"comboBox_operator_sim2", Kept::Index},
    {"comboBox_change_sim_on_gpio", Kept::Index},
    {"comboBox_network_mode_3G", Kept::Index},
    {"comboBox_network_mode_4G", Kept::Index},
    {"stackedWidget_net_range", Kept::PageAndEnabled},
    {"lineEdit_pin_sim1", Kept::Text},
    {"lineEdit_pin_sim2", Kept::Text},
    // Server, connection control, identification and CSD pages.
    {"comboBox_phone_group_server", Kept::Index},
    {"comboBox_server_interface_all", Kept::Index},
    {"lineEdit_server_clients_enabled", Kept::Text},
    {"lineEdit_ping_ip1", Kept::Text},
    {"lineEdit_ping_ip2", Kept::Text},
    {"comboBox_phone_disconnect_interval_send_sms", Kept::Index},
    {"lineEdit_id_protocol", Kept::Text},
    {"lineEdit_id_server_string", Kept::Text},
    {"lineEdit_keep_alive_text", Kept::Text},
    {"lineEdit_qel_protocol_password", Kept::Text},
    {"comboBox_phone_number_csd", Kept::Index},
    {"comboBox_csd_interface", Kept::Index},
    {"comboBox_csd_interface_2", Kept::Index},
    // GPIO page.
    {"comboBox_direction_gpio%1", Kept::Index, 1, 3},
    {"comboBox_pull_up_down_gpio%1", Kept::Index, 1, 3},
    {"comboBox_front_trigger_gpio%1", Kept::Index, 1, 3},
    {"comboBox_auto_send_status_gpio%1", Kept::Index, 1, 3},
    {"comboBox_phone_number_gpio%1", Kept::Index, 1, 3},
    {"comboBox_gpio%1_oper_alg_in", Kept::Index, 1, 3},
    {"comboBox_active_level_gpio%1", Kept::Index, 1, 8},
    {"comboBox_output_type_gpio%1", Kept::Index, 1, 8},
    {"comboBox_status_save_gpio%1", Kept::Index, 1, 8},
    {"comboBox_gpio%1_oper_alg_out", Kept::Index, 1, 8},
    {"comboBox_adc_voltage_current", Kept::Index},
    {"comboBox_vcc_gpio4", Kept::Index},
    {"lineEdit_sms_gpio%1", Kept::Text, 1, 3},
    {"lineEdit_pulse_counter_gpio%1_reset", Kept::Text, 1, 3},
    // Event schedule page.
    {"lineEdit_schedule_event_%1", Kept::Text, 1, 32},
    {"comboBox_schedule_event_type_%1", Kept::Index, 1, 32},
    {"comboBox_schedule_event_sim_%1", Kept::Index, 1, 32},
    {"comboBox_schedule_server_number_on_%1", Kept::Index, 1, 32},
    {"comboBox_schedule_server_number_off_%1", Kept::Index, 1, 32},
    {"comboBox_schedule_event_gpio_%1", Kept::Index, 1, 32},
    {"comboBox_schedule_event_sleep_mode_%1", Kept::Index, 1, 32},
    // Serial ports page.
    {"comboBox_baud_rate_232", Kept::Index},
    {"comboBox_data_bits_232", Kept::Index},
    {"comboBox_stop_bits_232", Kept::Index},
    {"comboBox_parity_232", Kept::Index},
    {"comboBox_flow_232", Kept::Index},
    {"comboBox_baud_rate_485", Kept::Index},
    {"comboBox_data_bits_485", Kept::Index},
    {"comboBox_stop_bits_485", Kept::Index},
    {"comboBox_parity_485", Kept::Index},
    // Phone book, SMS and sleep mode pages.
    {"lineEdit_phone_number_%1", Kept::Text, 1, 14},
    {"lineEdit_phone_number_name_%1", Kept::Text, 1, 14},
    {"lineEdit_sms_password", Kept::Text},
    {"lineEdit_sms_text", Kept::Text},
    {"lineEdit_wait_word", Kept::Text},
    {"comboBox_wait_on_call_%1", Kept::Index, 1, 6},
    {"comboBox_wait_off_call_%1", Kept::Index, 1, 6},
    {"comboBox_wait_gpio1_active_%1", Kept::Index, 1, 6},
    {"comboBox_wait_gpio1_passive_%1", Kept::Index, 1, 6},
    {"comboBox_wait_gpio2_active_%1", Kept::Index, 1, 6},
    {"comboBox_wait_gpio2_passive_%1", Kept::Index, 1, 6},
    {"comboBox_wait_gpio3_active_%1", Kept::Index, 1, 6},
    {"comboBox_wait_gpio3_passive_%1", Kept::Index, 1, 6},
    // Watchdog, work modes and help pages.
    {"comboBox_phone_group_reboot", Kept::Index},
    {"comboBox_auto_send_status_ups", Kept::Index},
    {"comboBox_phone_number_ups", Kept::Index},
    {"lineEdit_build_version", Kept::Text},
    {"lineEdit_build_date", Kept::Text},
    {"pushButton_bluetoorh_enabled", Kept::EnabledState},
    {"checkBox_enable_sms_ups", Kept::SwitchState},
    // Beyond the form's own fields.
    {"lineEdit_service_mode_password", Kept::Text},
    {"lineEdit_sms_counter_value", Kept::Text},
};

QString seriesName(const char *pattern, int number)
{
    const QString name = QString::fromLatin1(pattern);
    return name.contains(QLatin1String("%1")) ? name.arg(number) : name;
}

// The event row's parameter box that belongs to each type; the watchdog type
// has a box of one item that nothing moves.
const char *const eventParameterBoxes[] = {
    "comboBox_schedule_event_sim_%1",         "comboBox_schedule_server_number_on_%1",
    "comboBox_schedule_server_number_off_%1", nullptr,
    "comboBox_schedule_event_gpio_%1",        "comboBox_schedule_event_sleep_mode_%1",
};

} // namespace

// The values of a switch, by widget name, and the writing back of each.
class MainWindow::KeptPageValues
{
public:
    explicit KeptPageValues(MainWindow *window) : m_window(window) {}

    void takeAll()
    {
        for (const KeptSeries &series : keptValues) {
            for (int number = series.first; number <= series.last; ++number)
                take(seriesName(series.name, number), series.kind);
        }
    }

    int keptIndex(const QString &name) const { return m_values.value(name).toInt(); }
    QVariant kept(const QString &name) const { return m_values.value(name); }

    // Back as a user's choice would come, so the page rules follow it; an index
    // the list no longer has falls back to its first item.
    void index(const QString &name) const
    {
        auto *combo = m_window->formChild<QComboBox>(name);
        const int index = keptIndex(name);
        combo->setCurrentIndex(index < combo->count() ? index : 0);
    }

    void text(const QString &name) const
    {
        m_window->formChild<QLineEdit>(name)->setText(m_values.value(name).toString());
    }

    void indexes(std::initializer_list<const char *> names, int number = 0) const
    {
        for (const char *name : names)
            index(seriesName(name, number));
    }

    void texts(std::initializer_list<const char *> names, int number = 0) const
    {
        for (const char *name : names)
            text(seriesName(name, number));
    }

    void labelText(const QString &name) const
    {
        m_window->formChild<QLabel>(name)->setText(m_values.value(name).toString());
    }

    void scrollPosition(const QString &name) const
    {
        m_window->formChild<QPlainTextEdit>(name)->verticalScrollBar()->setValue(keptIndex(name));
    }

private:
    void take(const QString &name, Kept kind)
    {
        switch (kind) {
        case Kept::Index:
            m_values.insert(name, m_window->formChild<QComboBox>(name)->currentIndex());
            break;
        case Kept::Text:
            m_values.insert(name, m_window->formChild<QLineEdit>(name)->text());
            break;
        case Kept::LabelText:
            m_values.insert(name, m_window->formChild<QLabel>(name)->text());
            break;
        case Kept::ScrollPosition:
            m_values.insert(name, m_window->formChild<QPlainTextEdit>(name)->verticalScrollBar()->value());
            break;
        case Kept::PageAndEnabled: {
            const auto *stack = m_window->formChild<QStackedWidget>(name);
            m_values.insert(name, QVariantList{stack->currentIndex(), stack->isEnabled()});
            break;
        }
        case Kept::EnabledState:
            m_values.insert(name, m_window->formChild<QWidget>(name)->isEnabled());
            break;
        case Kept::SwitchState:
            m_values.insert(name, m_window->formChild<QAbstractButton>(name)->isChecked());
            break;
        }
    }

    MainWindow *m_window;
    QHash<QString, QVariant> m_values;
};

void MainWindow::retranslateAll()
{
    // Change tracking is paused around the switch by the language button.
    retranslating = true;
    KeptPageValues kept(this);
    kept.takeAll();

    ui->retranslateUi(this);
    if (createOperatorsFile())
        loadOperators();
    setOperatorComboStyle();
    setPageStyles();
    setLogToFileToolTip();

    kept.scrollPosition(QStringLiteral("plainTextEdit_logs"));
    kept.scrollPosition(QStringLiteral("plainTextEdit_translated_logs"));
    kept.labelText(QStringLiteral("label_current_csq"));
    ui->label_current_operator->setText(logTranslator.operatorNameFromCode(operatorCode));
    putBackPageValues(kept);

    delay(animationDelay);
    foldAllGpioGroups();
    ui->customPlot->xAxis->setLabel(tr("Time, s"));
    ui->customPlot->replot();
    setConnectionSwitchImages();
    setTextsOfConnectionState();
    retranslateDialogs();
    refreshEventScheduleTexts();
    retranslating = false;
}

void MainWindow::putBackPageValues(const KeptPageValues &kept)
{
    kept.texts({"lineEdit_device_name", "lineEdit_imei", "lineEdit_hard_version", "lineEdit_soft_version",
                "lineEdit_build_version", "lineEdit_build_date"});

    kept.indexes({"comboBox_operator_sim1", "comboBox_operator_sim2", "comboBox_change_sim_on_gpio"});
    const QVariantList netRange = kept.kept(QStringLiteral("stackedWidget_net_range")).toList();
    setNetworkModeWidgets(netRange.value(1).toBool(), netRange.value(0).toInt());
    kept.indexes({"comboBox_network_mode_3G", "comboBox_network_mode_4G"});
    kept.texts({"lineEdit_pin_sim1", "lineEdit_pin_sim2"});

    kept.indexes({"comboBox_phone_group_server", "comboBox_server_interface_all"});
    kept.texts({"lineEdit_server_clients_enabled", "lineEdit_ping_ip1", "lineEdit_ping_ip2"});
    kept.indexes({"comboBox_phone_disconnect_interval_send_sms"});
    kept.texts({"lineEdit_id_protocol", "lineEdit_id_server_string", "lineEdit_keep_alive_text",
                "lineEdit_qel_protocol_password"});
    kept.indexes({"comboBox_phone_number_csd", "comboBox_csd_interface", "comboBox_csd_interface_2"});

    for (int line = 1; line <= 3; ++line) {
        kept.indexes({"comboBox_direction_gpio%1", "comboBox_pull_up_down_gpio%1"}, line);
        const bool input = kept.keptIndex(seriesName("comboBox_direction_gpio%1", line)) == 0;
        kept.indexes({input ? "comboBox_gpio%1_oper_alg_in" : "comboBox_gpio%1_oper_alg_out"}, line);
        kept.indexes({"comboBox_front_trigger_gpio%1", "comboBox_auto_send_status_gpio%1",
                      "comboBox_phone_number_gpio%1", "comboBox_active_level_gpio%1", "comboBox_output_type_gpio%1",
                      "comboBox_status_save_gpio%1"},
                     line);
        if (line == 3)
            kept.indexes({"comboBox_adc_voltage_current"});
        kept.texts({"lineEdit_sms_gpio%1", "lineEdit_pulse_counter_gpio%1_reset"}, line);
    }
    for (int line = 1; line <= 3; ++line)
        syncGpioDirection(line, true);
    for (int line = 4; line <= 8; ++line) {
        kept.indexes({"comboBox_active_level_gpio%1", "comboBox_output_type_gpio%1", "comboBox_status_save_gpio%1",
                      "comboBox_gpio%1_oper_alg_out"},
                     line);
        if (line == 4)
            kept.indexes({"comboBox_vcc_gpio4"});
    }

    for (int row = 1; row <= 32; ++row) {
        kept.indexes({"comboBox_schedule_event_type_%1"}, row);
        const int type = kept.keptIndex(seriesName("comboBox_schedule_event_type_%1", row));
        if (type >= 0 && type < int(sizeof eventParameterBoxes / sizeof *eventParameterBoxes) && eventParameterBoxes[type])
            kept.indexes({eventParameterBoxes[type]}, row);
        // The GPIO action lists are refilled whatever the row's type; the
        // snapshot holds every row's action, so each comes back.
        kept.indexes({"comboBox_schedule_event_gpio_%1"}, row);
        kept.texts({"lineEdit_schedule_event_%1"}, row);
    }

    kept.indexes({"comboBox_flow_232", "comboBox_data_bits_232", "comboBox_stop_bits_232", "comboBox_parity_232",
                  "comboBox_baud_rate_232"});
    restrictParityItems(ui->comboBox_parity_232, kept.keptIndex(QStringLiteral("comboBox_data_bits_232")) == 0, true);
    kept.indexes({"comboBox_data_bits_485", "comboBox_stop_bits_485", "comboBox_parity_485", "comboBox_baud_rate_485"});
    restrictParityItems(ui->comboBox_parity_485, kept.keptIndex(QStringLiteral("comboBox_data_bits_485")) == 0, true);

    for (int number = 1; number <= 14; ++number)
        kept.texts({"lineEdit_phone_number_%1"}, number);
    for (int number = 1; number <= 14; ++number)
        kept.texts({"lineEdit_phone_number_name_%1"}, number);
    kept.texts({"lineEdit_sms_password", "lineEdit_sms_text", "lineEdit_wait_word"});

    for (int profile = 1; profile <= 6; ++profile)
        kept.indexes({"comboBox_wait_on_call_%1", "comboBox_wait_off_call_%1"}, profile);
    for (int profile = 1; profile <= 6; ++profile)
        kept.indexes({"comboBox_wait_gpio1_active_%1", "comboBox_wait_gpio1_passive_%1", "comboBox_wait_gpio2_active_%1",
                      "comboBox_wait_gpio2_passive_%1", "comboBox_wait_gpio3_active_%1",
                      "comboBox_wait_gpio3_passive_%1"},
                     profile);

    kept.indexes({"comboBox_phone_group_reboot"});
    enableBluetoothWidgets(kept.kept(QStringLiteral("pushButton_bluetoorh_enabled")).toBool());
    // The connections offered for status sending are greyed again first: the
    // refresh would move a choice it greys to "Off", and a switch changes no
    // value (the choice is checked again when the page is entered).
    updateAutoSendStatusItems(ui->comboBox_auto_send_status_ups);
    kept.indexes({"comboBox_auto_send_status_ups", "comboBox_phone_number_ups"});
    ui->checkBox_enable_sms_ups->setChecked(kept.kept(QStringLiteral("checkBox_enable_sms_ups")).toBool());

    kept.texts({"lineEdit_service_mode_password", "lineEdit_sms_counter_value"});
}

// Texts the connection handling and the hints set from the program's state,
// which the form's texts replaced with its own or emptied.
void MainWindow::setTextsOfConnectionState()
{
    const bool on = connected;
    ui->pushButton_read_settings->setToolTip(on ? tr("Read settings from modem")
                                                : tr("Read settings from modem\n(Modem is not connected)"));
    ui->pushButton_write_settings->setToolTip(on ? tr("Write settings to modem")
                                                 : tr("Write settings to modem\n(Modem is not connected)"));
    // The rich tips (operator buttons, event rows, wait mode, phone groups)
    // were set over the form's at start-up; they go over it again.
    setToolTips();
}

void MainWindow::retranslateDialogs()
{
    // A window not built yet is built in the language then in use.
    if (DialogWindow *dialog = dialogWindow.built())
        dialog->retranslate();
    editSimProfile->retranslate();
    if (ServiceModeAccess *dialog = serviceModeAccess.built())
        dialog->retranslate();
    serverAccessSettings->retranslate();
    if (TarveloSettings *dialog = tarveloSettings.built())
        dialog->retranslate();
    clientSettings->retranslate();
    if (WaitWindow *dialog = waitWindow.built())
        dialog->retranslate();
    if (UpdateInfoWindow *dialog = updateInfoWindow.built())
        dialog->retranslate();
    if (eventScheduleDialog)
        eventScheduleDialog->retranslate();
}
