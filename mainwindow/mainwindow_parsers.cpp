// MainWindow: the settings parsers. Each fills its page (and its dialogs, and
// the client keys of set_file.ini) from the values of its commands, which come
// from the modem's answers after a read or from a settings file being loaded.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "app/logfile.h"
#include "app/programsettings.h"
#include "app/setfile.h"
#include "dialogs/settingsdialogs.h"
#include "link/commandnames.h"
#include "link/modemidentity.h"
#include "link/phonegroupmask.h"
#include "link/ucs2hex.h"
#include "mainwindow/passwordlineedit.h"
#include "dialogs/dialogwindow.h"
#include "dialogs/translucentwindow.h"
#include "dialogs/waitwindow.h"

#include <QSettings>
#include <QTime>

namespace {

// Separates the fields of the settings that hold several values in one answer.
const QString comma = QStringLiteral(",");

namespace Name = CommandName;

// "at$" + name + "=": the write command that names a setting.
QString command(const QString &name)
{
    return QStringLiteral("at$") + name + QLatin1Char('=');
}

QString command(const char *name)
{
    return command(QString::fromLatin1(name));
}

// For settings that exist once per SIM, client, line or profile: the index is put into the name
// before the command is built.
QString command(const char *pattern, int index)
{
    return command(Name::numbered(pattern, index));
}

// The button is clicked only when it must change, so its page reaction runs
// exactly when its state changes.
void clickSet(QAbstractButton *button, bool wanted)
{
    // click() does nothing on a disabled button, so the wanted state is reached only if the button
    // is enabled at this moment.
    if (button->isChecked() != wanted)
        button->click();
}

// The page reaction runs in every case, then the button takes the state.
void signalSet(QAbstractButton *button, bool wanted)
{
    // The reaction gets the wanted state as its argument, but the button still holds the old one:
    // a slot that asks isChecked() instead of using its argument would see that. setChecked then
    // sends no second clicked.
    emit button->clicked(wanted);
    button->setChecked(wanted);
}

// The combo box is set even when it shows the value already, so that its
// change reaction runs: first to an index the list does not have.
void setIndexAfresh(QComboBox *combo, int index)
{
    // An index past the end leaves the combo box with no selection, so its change reaction runs
    // twice in this case: for -1 and then for the wanted index.
    if (combo->currentIndex() == index)
        combo->setCurrentIndex(combo->count());
    combo->setCurrentIndex(index);
}

} // namespace

// SIM page.

void MainWindow::applySimSettings(ValueSource source)
{
    // Anything but 2 selects SIM 1, so a missing or odd answer still leaves one of the two chosen;
    // it is logged unless it is 1.
    const QString main = getCommandValue(command(Name::simMain));
    if (main == QLatin1String("2")) {
        ui->radioButton_main_sim2->setChecked(true);
    } else {
        if (main != QLatin1String("1"))
            qCDebug(logWarning) << "Wrong answer on command: " << qUtf8Printable(command(Name::simMain)) << ". Answer: " << main
                                << " | Expected answer: " << "1 or 2";
        ui->radioButton_main_sim1->setChecked(true);
    }
    // Both calls go through the same members simUser, simPassword and simApn, so the profiles are
    // handled one after the other, and SIM 2's values remain in them.
    applySimProfile(1, source);
    applySimProfile(2, source);
    ui->spinBox_main_sim_return_interval->setValue(decimalValue(getCommandValue(command(Name::simRtn))));
    ui->spinBox_sim_change_interval->setValue(decimalValue(getCommandValue(command(Name::simChg))));
    ui->pushButton_roaming_sim1->setChecked(getCommandValue(command(Name::simRoam, 1)) == QLatin1String("1"));
    ui->pushButton_roaming_sim2->setChecked(getCommandValue(command(Name::simRoam, 2)) == QLatin1String("1"));
    // Only a read from the modem shows PINs; a file or the defaults never do.
    if (source == ValueSource::ModemAnswers) {
        ui->lineEdit_pin_sim1->setText(getCommandValue(command(Name::simPin, 1)));
        ui->lineEdit_pin_sim2->setText(getCommandValue(command(Name::simPin, 2)));
    } else {
        ui->lineEdit_pin_sim1->clear();
        ui->lineEdit_pin_sim2->clear();
    }
    ui->comboBox_change_sim_on_gpio->setCurrentIndex(decimalValue(getCommandValue(command(Name::simGpio))));
    // The visible page of the stack tells which list of network modes this modem has. The 3G list
    // takes 0 to 3 directly and a larger value falls back to item 1; the 4G list takes the value
    // as it is.
    const int range = decimalValue(getCommandValue(command(Name::gsmRange)));
    if (ui->stackedWidget_net_range->currentIndex() == 1)
        ui->comboBox_network_mode_3G->setCurrentIndex(range < 4 ? range : 1);
    else
        ui->comboBox_network_mode_4G->setCurrentIndex(range);
}

void MainWindow::applySimProfile(int sim, ValueSource source)
{
    // The members are emptied first, so that default settings, which bring no profile, count as
    // the empty profile and do not keep the previous SIM's values.
    simUser.clear();
    simPassword.clear();
    simApn.clear();
    if (source != ValueSource::Defaults && (sim == 1 || sim == 2))
        takeSimProfile(sim, [this](const QString &key) { return getCommandValue(key); });
    selectSimOperatorProfile(sim, source);
}

// The lookup is passed in because the two callers read differently: the parser through
// getCommandValue, the early question straight from the collected answers. Both leave the result
// in the three members that knownOperatorProfile compares.
void MainWindow::takeSimProfile(int sim, const std::function<QString(const QString &)> &valueOf)
{
    simUser = valueOf(command(Name::simUser, sim));
    simPassword = valueOf(command(Name::simPwd, sim));
    simApn = valueOf(command(Name::simApn, sim));
}

// A read asks about the new operator profiles among its answers before any
// page changes: a modem lost while the question is up then leaves the pages
// as they were. The SIM page's parser does not ask again.
void MainWindow::offerNewOperatorProfiles()
{
    // One bit per SIM, 1 << sim: SIM 1 is 2 and SIM 2 is 4. Cleared first, so that an offer from
    // an earlier read does not suppress the question in this one.
    operatorProfilesOffered = 0;
    // Nobody is asked during a firmware update; the profiles are added later, when the SIM page is
    // filled.
    if (firmwareUploading)
        return;
    CommandValues &values = valueSource();
    for (int sim = 1; sim <= 2; ++sim) {
        takeSimProfile(sim, [&values](const QString &key) { return values.value(key); });
        // The order of the conditions matters: the question is asked only if the profile just
        // taken matches no record.
        if (knownOperatorProfile() < 0 && offerOperatorProfile(sim, ValueSource::ModemAnswers))
            operatorProfilesOffered |= 1 << sim;
    }
}

// The SIM's APN profile in its operator box: a known profile is selected; a
// new one is offered for adding (unless the read offered it already), or added
// silently during a firmware update.
void MainWindow::selectSimOperatorProfile(int sim, ValueSource source)
{
    QComboBox *combo = sim == 1 ? ui->comboBox_operator_sim1 : ui->comboBox_operator_sim2;
    // Looked up again even after an early offer, since the operator list may have changed in the
    // meantime.
    const int known = knownOperatorProfile();
    if (known >= 0) {
        combo->setCurrentIndex(known);
        return;
    }
    // Set when offerNewOperatorProfiles has asked about this SIM during the read. The bits are
    // looked at for modem answers alone, so those left from a read do not silence the question for
    // a settings file.
    const bool offered = source == ValueSource::ModemAnswers && (operatorProfilesOffered & (1 << sim));
    // An early offer skips the second question, but its outcome still counts: a cancelled add
    // selects item 0. During a firmware update the offer returns false and the selection is left
    // alone here.
    if ((offered || offerOperatorProfile(sim, source)) && editSimProfile->addCancelled)
        combo->setCurrentIndex(0);
}

// The index of the operator record that matches simUser, simPassword and
// simApn (the first one; "Without operator" for an empty profile), or -1 for
// a new profile.
int MainWindow::knownOperatorProfile() const
{
    const EditSimProfile *profiles = editSimProfile;
    // Bounded by the number of loaded records and by the size of the list, so that neither running
    // ahead of the other leads past the end.
    for (int i = 0; i < profiles->loadedCount && i < profiles->operators.size(); ++i) {
        const OperatorProfile &known = profiles->operators.at(i);
        // All three values must be equal, including case; a record that differs only in its
        // password is another profile.
        if (known.apn == simApn && known.password == simPassword && known.user == simUser)
            return i;
    }
    if (simApn.isEmpty() && simPassword.isEmpty() && simUser.isEmpty())
        return 0;
    return -1;
}

// The new profile of simUser, simPassword and simApn for the SIM: added at
// once during a firmware update, else the user is asked. True when the
// question was asked, and a cancelled add then leaves the SIM without operator.
bool MainWindow::offerOperatorProfile(int sim, ValueSource source)
{
    EditSimProfile *profiles = editSimProfile;
    // Set before the user answers, together with the mark for the SIM concerned, so they are set
    // after a cancelled add as well.
    profiles->operatorsChanged = true;
    if (sim == 1)
        profiles->forSim1 = true;
    else
        profiles->forSim2 = true;
    const bool fromTheModem = source == ValueSource::ModemAnswers;
    if (fromTheModem && firmwareUploading) {
        // This call takes the password last, while offerAddOperator takes it first. All arguments
        // are strings, so a mix-up compiles without a complaint.
        profiles->appendOperatorToFile(simUser, simUser, simApn, simPassword);
        updateSimProfileSettings();
        translucentWindow->showOverlay();
        return false;
    }
    if (fromTheModem) {
        // The wait window gives way to the question and is opened again afterwards, because the
        // read goes on. With a file or the defaults there is no read to wait for, and just the
        // overlay is restored.
        waitWindow->close();
        profiles->offerAddOperator(simPassword, simUser, simApn);
        profiles->hide();
        translucentWindow->showOverlay();
        waitWindow->showWait(tr("Reading settings..."));
    } else {
        translucentWindow->showOverlay();
        profiles->offerAddOperator(simPassword, simUser, simApn);
        profiles->hide();
    }
    return true;
}

// Clients and server. The client settings live in set_file.ini (the main copy,
// then copied into the client dialog's working copy); the page shows which
// connection is a client and which a server.

namespace {

// set_file.ini is rewritten (and flushed to disk) whenever a key is set, even
// to the value it holds: only changes are set.
void setChanged(QSettings &settings, const QString &key, const QVariant &value)
{
    // Compared as text, because an INI file gives back strings: a stored "2" equals the number 2.
    // A missing key also reads as empty text, so validity is tested first; otherwise an empty
    // value would never be written.
    const QVariant stored = settings.value(key);
    if (!stored.isValid() || stored.toString() != value.toString())
        settings.setValue(key, value);
}

// Compares each client key with the same key in the stash group. A key present on one side and
// absent on the other is a difference even when its text is empty.
bool stashEqualsMainCopy(const QSettings &settings)
{
    const QStringList names = ClientKeys::allNames();
    for (const QString &name : names) {
        const QVariant main = settings.value(name);
        const QVariant stashed = settings.value(ClientKeys::stashGroup() + QLatin1Char('/') + name);
        if (main.isValid() != stashed.isValid() || main.toString() != stashed.toString())
            return false;
    }
    return true;
}

} // namespace

// A read that finds the clients as they were leaves the file alone: each
// write of it is a whole new copy, made safe on the disk and read back.
void MainWindow::applyClientSettings()
{
    // Works on one open settings object throughout: remember the old values, apply the answers for
    // each client, compare, copy to the working copy if that differs, and sync if anything
    // changed.
    const std::unique_ptr<QSettings> settings = openSetFile();
    const QStringList names = ClientKeys::allNames();
    // Holds the values in the order of names; the comparison below relies on equal positions.
    QVariantList before;
    for (const QString &name : names)
        before << settings->value(name);
    // Within a client the protocol must come before the options, because applyClientOptions reads
    // the stored protocol to decide on encapsulation. In the other order it would judge by the
    // previous protocol.
    for (int client = 1; client <= ClientKeys::clientCount; ++client) {
        applyClientAddress(client, false, *settings);
        applyClientAddress(client, true, *settings);
        applyClientProtocol(client, *settings);
        applyClientOptions(client, *settings);
    }
    bool changed = false;
    for (int at = 0; at < names.size() && !changed; ++at) {
        // As setChanged compares.
        const QVariant now = settings->value(names.at(at));
        changed = now.isValid() != before.at(at).isValid() || now.toString() != before.at(at).toString();
    }
    // Tested even when the main copy did not change: the working copy can differ from it by
    // itself, for instance after edits in the dialog, and is then replaced.
    if (!stashEqualsMainCopy(*settings)) {
        stashClients(*settings);
        changed = true;
    }
    if (changed)
        syncSettingsFile(*settings);
}

void MainWindow::applyClientAddress(int client, bool reserve, QSettings &settings)
{
    if (client < 1 || client > ClientKeys::clientCount)
        return;
    // The expected form is "host,port". Any other number of parts, including an empty answer,
    // clears both keys, so half an address is never stored.
    const QStringList parts = getCommandValue(command(reserve ? Name::clntRsv : Name::clntIpp, client)).split(comma);
    const bool valid = parts.size() == 2;
    setChanged(settings, ClientKeys::name(reserve ? ClientKeys::ReserveHost : ClientKeys::Host, client),
               valid ? parts.at(0) : QString());
    setChanged(settings, ClientKeys::name(reserve ? ClientKeys::ReservePort : ClientKeys::Port, client),
               valid ? parts.at(1) : QString());
}

void MainWindow::applyClientProtocol(int client, QSettings &settings)
{
    if (client < 1 || client > ClientKeys::clientCount)
        return;
    // Stored as the text of the answer; applyClientOptions turns it into a number when it needs
    // one.
    setChanged(settings, ClientKeys::name(ClientKeys::Protocol, client), getCommandValue(command(Name::clntPrtcl, client)));
}

void MainWindow::applyClientOptions(int client, QSettings &settings)
{
    if (client < 1 || client > ClientKeys::clientCount)
        return;
    // In order: client on, serial interface, reserve address on, encapsulation.
    int options[4];
    getCommandIntValues(command(Name::clntSet, client), comma, options, 4, false);
    QAbstractButton *onOff = numbered<QAbstractButton>("checkBox_connections_connection_", client);
    QAbstractButton *clientMode = numbered<QAbstractButton>("pushButton_enable_client_", client);
    // Any value but 1 leaves the connection off and not a client. applyServerSettings later takes
    // such free connections for servers, so the clients have to be applied before the server.
    if (options[0] == 1) {
        clickSet(onOff, true);
        // Its reaction leaves the connection a client whatever it was.
        clientMode->click();
    } else {
        clickSet(onOff, false);
        if (clientMode->isChecked())
            clientMode->click();
    }
    // 0 RS485, 1 RS232, 2 both.
    const int interface = options[1] == 1 || options[1] == 2 ? options[1] : 0;
    // A value outside the list is stored as 0, so an unexpected answer gives RS485.
    setChanged(settings, ClientKeys::name(ClientKeys::Interface, client), interface);
    setChanged(settings, ClientKeys::name(ClientKeys::ReserveOn, client), options[2] == 1);
    const int protocol = settings.value(ClientKeys::name(ClientKeys::Protocol, client), 0).toInt();
    // Encapsulation is kept for protocols 1 and 2 alone: with the option at 1 and protocol 0,
    // false is stored. updateAutoSendStatusItems relies on this key.
    setChanged(settings, ClientKeys::name(ClientKeys::Encapsulation, client),
               options[3] == 1 && (protocol == 1 || protocol == 2));
}

void MainWindow::applyServerSettings()
{
    // The modem counts 0 to 5 server connections; a negative count is none.
    const int read = qMax(0, decimalValue(getCommandValue(command(Name::srvRccnt))));
    // Counted from the buttons, not from the answers, so the client settings must already be on
    // the page.
    int clients = 0;
    for (int connection = 1; connection <= 5; ++connection) {
        if (numbered<QAbstractButton>("checkBox_connections_connection_", connection)->isChecked()
            && numbered<QAbstractButton>("pushButton_enable_client_", connection)->isChecked())
            ++clients;
    }
    int servers = read;
    // Five connections are shared between clients and servers. With 3 clients and a reported count
    // of 4, servers becomes 2; the identifier checks below still get the 4 the modem reported.
    if (servers > 5 - clients) {
        qCDebug(logWarning) << "Unexpected case: server > (5 - clients)";
        servers = 5 - clients;
    }
    // Every connection still off is free.
    for (int connection = 1; connection <= 5 && servers > 0; ++connection) {
        // Servers fill the gaps from the lowest number up: with clients on 1 and 3 and two
        // servers, connections 2 and 4 become servers. The connection is switched on before its
        // mode is chosen.
        QAbstractButton *onOff = numbered<QAbstractButton>("checkBox_connections_connection_", connection);
        if (onOff->isChecked())
            continue;
        onOff->click();
        numbered<QAbstractButton>("pushButton_enable_server_", connection)->click();
        --servers;
    }

    ServerAccessSettings *access = serverAccessSettings;
    ui->spinBox_server_port->setValue(decimalValue(getCommandValue(command(Name::srvPort))));
    // Set before the identifiers are parsed, since it decides which of the two kinds gets the
    // connection count.
    access->identifierType = decimalValue(getCommandValue(command(Name::srvIdent)));
    ui->comboBox_phone_group_server->setCurrentIndex(decimalValue(getCommandValue(command(Name::srvIpsms))));
    // Index 0 is the interface for the server as a whole, and 1 upwards belong to single
    // connections, stored from 0 in the array.
    ui->comboBox_server_interface_all->setCurrentIndex(decimalValue(getCommandValue(command(Name::srvIntf, 0))));
    for (int n = 1; n <= ServerAccess::connectionCount; ++n)
        access->interfaces[n - 1] = decimalValue(getCommandValue(command(Name::srvIntf, n)));
    // The kind of check not in use gets a count of 0, the one in use the count read from the
    // modem. At most one of the two can therefore be above zero.
    const int acceptIp = access->identifierType == ServerAccess::ByIp ? read : 0;
    for (int n = 1; n <= ServerAccess::connectionCount; ++n)
        access->ipCheckEnabled[n - 1] =
                access->parseIpIdentifier(getCommandValue(command(Name::srvRcip, n)), &access->ipAddresses[n - 1], acceptIp);
    const int acceptPassword = access->identifierType == ServerAccess::ByPassword ? read : 0;
    for (int n = 1; n <= ServerAccess::connectionCount; ++n)
        access->passwordCheckEnabled[n - 1] = ServerAccessSettings::parsePasswordIdentifier(
                getCommandValue(command(Name::srvRcpwd, n)), &access->passwords[n - 1], acceptPassword);
    // The widgets are refreshed once, after all the fields they show have been filled.
    access->updateWidgets();
    updateServerInterfaceAll();
    updateServerClientsEnabled();
}

// Connection check, identification, serial ports.

void MainWindow::applyPingSettings()
{
    // The reaction runs even when the state stays the same, so the fields that depend on the box
    // are put right on each load.
    signalSet(ui->checkBox_ping_ipp1, getCommandValue(command(Name::pingSet, 1)) == QLatin1String("1"));
    signalSet(ui->checkBox_ping_ipp2, getCommandValue(command(Name::pingSet, 2)) == QLatin1String("1"));
    QLineEdit *const hosts[] = {ui->lineEdit_ping_ip1, ui->lineEdit_ping_ip2};
    for (int n = 1; n <= 2; ++n) {
        // Of "host,port" the page shows the host alone. An answer without exactly two parts leaves
        // the field as it was.
        const QStringList parts = getCommandValue(command(Name::pingIpp, n)).split(comma);
        if (parts.size() == 2)
            hosts[n - 1]->setText(parts.at(0));
    }
    const QString check = getCommandValue(command(Name::errCheck));
    // A missing answer keeps the shown interval; without the test it would be converted to a
    // number and overwrite the box. The attempt interval below follows the same rule.
    if (!check.isEmpty())
        ui->spinBox_connect_check_interval->setValue(decimalValue(check));
    const QString attempt = getCommandValue(command(Name::errAtp));
    if (!attempt.isEmpty())
        ui->spinBox_connect_attempt_interval->setValue(decimalValue(attempt));

    // The first value is the phone entry counted from 1, with 0 for no SMS; the second is the
    // interval. An entry of 3 selects item 2 of the list.
    int sms[2];
    getCommandIntValues(command(Name::errSms), comma, sms, 2, false);
    if (sms[0] != 0) {
        clickSet(ui->checkBox_disconnect_interval_send_sms, true);
        ui->comboBox_phone_disconnect_interval_send_sms->setCurrentIndex(sms[0] - 1);
    } else if (ui->checkBox_disconnect_interval_send_sms->isChecked()) {
        // The selection goes back to the first item only when the box was on; if it was off
        // already, nothing there is touched.
        ui->checkBox_disconnect_interval_send_sms->click();
        ui->comboBox_phone_disconnect_interval_send_sms->setCurrentIndex(0);
    }
    ui->spinBox_disconnect_interval_send_sms->setValue(sms[1]);
}

void MainWindow::applyIdSettings()
{
    ui->lineEdit_qel_protocol_password->setText(getCommandValue(command(Name::qelPwd)));

    // In order: identification on, wait for a server message, kind of message awaited, and whether
    // the identifier goes first.
    int id[4];
    getCommandIntValues(command(Name::idSet), comma, id, 4, false);
    signalSet(ui->checkBox_enable_id_protocol, id[0] == 1);
    if (id[0] != 1)
        ui->radioButton_id_server_any_string->setChecked(true);
    signalSet(ui->checkBox_wait_server_msg, id[1] == 1);
    // The awaited message's kind is taken even while the wait is off and its
    // buttons are disabled (a click would do nothing there, and the next write
    // would send the other kind); the wait's rule then sets its sub-fields.
    (id[2] == 1 ? ui->radioButton_id_server_custom_string : ui->radioButton_id_server_any_string)->setChecked(true);
    applyWaitServerMessage(id[1] == 1);
    if (id[3] == 1)
        ui->radioButton_wait_server_msg_first_id->setChecked(true);
    else
        ui->radioButton_wait_server_msg_first_server_msg->setChecked(true);

    // One command with two indexes: 1 is the text the modem sends, 2 the text expected from the
    // server.
    ui->lineEdit_id_protocol->setText(getCommandValue(command(Name::idText, 1)));
    ui->lineEdit_id_server_string->setText(getCommandValue(command(Name::idText, 2)));

    const QString interval = getCommandValue(command(Name::idIntv));
    const int seconds = decimalValue(interval);
    // Keep-alive has no switch of its own: an interval of 0 or a missing answer means off.
    const bool keepAlive = !interval.isEmpty() && seconds != 0;
    signalSet(ui->checkBox_enable_keep_alive, keepAlive);
    // The seconds are split over two boxes: 135 shows as 2 and 15. While keep-alive is off the
    // boxes show one minute, so switching it on starts from a usable interval.
    ui->spinBox_period_send_keep_alive_mm->setValue(keepAlive ? seconds / 60 : 1);
    ui->spinBox_period_send_keep_alive_ss->setValue(keepAlive ? seconds % 60 : 0);
    ui->lineEdit_keep_alive_text->setText(getCommandValue(command(Name::idKeep)));
}

void MainWindow::applyPortSettings()
{
    // The sense is inverted: 0 stands for parallel mode. A missing answer is not "0" and therefore
    // switches it off.
    clickSet(ui->checkBox_parallel_mode, getCommandValue(command(Name::portMode)) == QLatin1String("0"));

    const struct
    {
        // A null flow box means the port has no flow control on the page; the fifth value of its
        // answer is then ignored.
        QComboBox *baud, *dataBits, *stopBits, *parity, *flow;
    } ports[] = {
        {ui->comboBox_baud_rate_485, ui->comboBox_data_bits_485, ui->comboBox_stop_bits_485, ui->comboBox_parity_485,
         nullptr},
        {ui->comboBox_baud_rate_232, ui->comboBox_data_bits_232, ui->comboBox_stop_bits_232, ui->comboBox_parity_232,
         ui->comboBox_flow_232},
    };
    // The row in the table is also the port number in the command: 0 is RS485 and 1 is RS232.
    for (int port = 0; port < 2; ++port) {
        // In order: baud rate, data bits, stop bits, parity, flow control. The baud rate alone is
        // counted from 1; the test for above zero keeps a 0 from becoming -1, so both 0 and 1
        // select the first item.
        int line[5];
        // Baud rate 1 is the list's first item.
        if (getCommandIntValues(command(Name::portSet, port), comma, line, 5, false) && line[0] > 0)
            --line[0];
        ports[port].baud->setCurrentIndex(line[0]);
        ports[port].dataBits->setCurrentIndex(line[1]);
        ports[port].stopBits->setCurrentIndex(line[2]);
        ports[port].parity->setCurrentIndex(line[3]);
        if (ports[port].flow)
            ports[port].flow->setCurrentIndex(line[4]);
    }
    ui->spinBox_cap_time_485->setValue(decimalValue(getCommandValue(command(Name::portCapt, 0))));
    ui->spinBox_cap_time_232->setValue(decimalValue(getCommandValue(command(Name::portCapt, 1))));
    ui->spinBox_com_packet_size_485->setValue(decimalValue(getCommandValue(command(Name::portDsize, 0))));
    ui->spinBox_com_packet_size_232->setValue(decimalValue(getCommandValue(command(Name::portDsize, 1))));
    ui->checkBox_modbus_rtu_485->setChecked(getCommandValue(command(Name::modbusSet0)) == QLatin1String("1"));
}

// Event schedule: the used events fill the rows from the top, in the order of
// their numbers.

void MainWindow::applyEvents()
{
    // A copy of the count, so the loop covers all the old rows even if deleting one changes
    // eventCount.
    const int used = eventCount;
    for (int row = 1; row <= used; ++row)
        deleteEvent(row);
    // The rows are filled anew from the first, since applyEvent finds its record through this
    // count.
    eventCount = 0;
    // Unused numbers leave no gap: if events 3 and 7 are in use, they land in rows 1 and 2.
    for (int event = 1; event <= 32; ++event)
        applyEvent(event);
    refreshEventRows(true);
}

void MainWindow::applyEvent(int event)
{
    if (event < 1 || event > 32)
        return;
    // In order: type, parameter, schedule mode, days, hour, minute. A type of 0 marks an unused
    // event, which gets no row.
    int fields[6];
    if (!getCommandIntValues(command(Name::rtcEvent, event), comma, fields, 6, false) || fields[0] == 0)
        return;
    // Has to come before the record is fetched: it raises eventCount, and the new record is the
    // last one counted.
    addEvent();
    EventRecord *record = &eventRecords[eventCount - 1];
    // The modem counts types from 1 because 0 means unused; the record counts from 0.
    record->eventType = fields[0] - 1;
    record->eventParam = fields[1];
    record->scheduleMode = fields[2];
    record->scheduleDays = fields[3];
    record->scheduleHour = fields[4];
    record->scheduleMinute = fields[5];
}

// GPIO and ADC page. A line's direction decides which of its two groups holds
// the settings in use; the other group shows the defaults.

void MainWindow::applyGpioSettings(ValueSource source)
{
    for (int line = 1; line <= 3; ++line) {
        // Applied first, because the direction is then read back from the combo box and decides
        // where the values of both groups come from.
        applyGpioDirection(line);
        const int direction = numbered<QComboBox>("comboBox_direction_gpio", line)->currentIndex();
        // Fills the unused group first, from the defaults, and then the one in use, from the
        // answers. For an input (0), pass 0 sets the output group to defaults and pass 1 the input
        // group to its real values; for an output (1), pass 0 resets the input group and pass 1
        // fills the output group. Shared widgets or reactions thus end with the values in use.
        for (int pass = 0; pass <= 1; ++pass) {
            if (direction == pass) {
                const bool fromDefaults = direction == 0;
                applyGpioOutputMode(line, fromDefaults);
                applyGpioOutputFunction(line, fromDefaults);
                applyGpioImpulse(line, fromDefaults);
            } else {
                const bool fromDefaults = direction != 0;
                applyGpioSms(line, fromDefaults);
                applyGpioInputFunction(line, fromDefaults);
                applyGpioSmsText(line, fromDefaults);
                applyGpioStatusSending(line, fromDefaults);
                applyPulseCounterTime(line, fromDefaults);
                applyPulseCounterState(line, source, fromDefaults);
                if (line == 3)
                    applyAdcSettings(source, fromDefaults);
            }
        }
        // A line changes the SIM only as an input, and line 3 not as the ADC.
        const bool changesSim = direction == 0 && (line != 3 || ui->comboBox_gpio3_oper_alg_in->currentIndex() != 2);
        // The line number is also the item's index in the list, so item 0 is never switched here.
        setComboItemEnabled(ui->comboBox_change_sim_on_gpio, line, changesSim);
    }
    // These lines have no direction to choose: they are outputs, and their values always come from
    // the source, not from the defaults.
    for (int line = 4; line <= 8; ++line) {
        applyGpioOutputMode(line, false);
        applyGpioOutputFunction(line, false);
        applyGpioImpulse(line, false);
    }
    ui->comboBox_vcc_gpio4->setCurrentIndex(decimalValue(getCommandValue(command(Name::gpioVcc4))));

    // Folds whatever is open by a click, so the fold reaction runs and the button agrees with what
    // is shown.
    for (int line = 8; line >= 1; --line) {
        QAbstractButton *fold = numbered<QAbstractButton>("pushButton_fold_unfold_gpio", line);
        if (fold->isChecked())
            fold->click();
    }
    const int x = ui->groupBox_gpio1->x();
    const int height = ui->pushButton_fold_unfold_gpio1->height();
    for (int line = 1; line <= 8; ++line)
        numbered<QWidget>("groupBox_gpio", line)->move(x, 11 + (line - 1) * (height + 14));
}

void MainWindow::applyGpioDirection(int line)
{
    if (line < 1 || line > 3)
        return;
    int setting[2];
    getCommandIntValues(command(Name::gpioSet, line), comma, setting, 2, false);
    // The reaction to the direction must run even for an unchanged value, as the page's groups
    // depend on it; a plain setCurrentIndex would stay silent.
    setIndexAfresh(numbered<QComboBox>("comboBox_direction_gpio", line), setting[0]);
    numbered<QComboBox>("comboBox_pull_up_down_gpio", line)->setCurrentIndex(setting[1]);
}

void MainWindow::applyGpioSms(int line, bool fromDefaults)
{
    if (line < 1 || line > 3)
        return;
    // The first value is the phone entry counted from 1, or 0 for no SMS; the second is the edge
    // that triggers it. With 0 the list shows its first item, and the box is off.
    int sms[2];
    getCommandIntValues(command(Name::gpioSms, line), comma, sms, 2, fromDefaults);
    clickSet(numbered<QAbstractButton>("checkBox_enable_sms_gpio", line), sms[0] != 0);
    numbered<QComboBox>("comboBox_phone_number_gpio", line)->setCurrentIndex(sms[0] != 0 ? sms[0] - 1 : 0);
    numbered<QComboBox>("comboBox_front_trigger_gpio", line)->setCurrentIndex(sms[1]);
}

void MainWindow::applyGpioInputFunction(int line, bool fromDefaults)
{
    if (line < 1 || line > 3)
        return;
    int function = decimalValue(getCommandValueOrDefault(command(Name::gpioIfnc, line), fromDefaults));
    // Line 1 has no ADC item: its third item is the sleep mode, the modem's 3.
    if (line == 1)
        function = function == 2 ? 0 : function == 3 ? 2 : function;
    formChild<QComboBox>(QStringLiteral("comboBox_gpio%1_oper_alg_in").arg(line))->setCurrentIndex(function);
}

void MainWindow::applyGpioSmsText(int line, bool fromDefaults)
{
    if (line < 1 || line > 3)
        return;
    numbered<QLineEdit>("lineEdit_sms_gpio", line)
            ->setText(fromUcs2Hex(getCommandValueOrDefault(command(Name::gpioText, line), fromDefaults)));
}

void MainWindow::applyGpioStatusSending(int line, bool fromDefaults)
{
    if (line < 1 || line > 3)
        return;
    const int server = decimalValue(getCommandValueOrDefault(command(Name::gpioSend, line), fromDefaults));
    numbered<QComboBox>("comboBox_auto_send_status_gpio", line)->setCurrentIndex(server);
    if (line == 3)
        period_enable_form(server);
}

void MainWindow::applyPulseCounterTime(int line, bool fromDefaults)
{
    if (line < 1 || line > 3)
        return;
    // Split into whole seconds and the rest: 2500 shows as 2 and 500.
    const int milliseconds = decimalValue(getCommandValueOrDefault(command(Name::countTau, line), fromDefaults));
    numbered<QSpinBox>("spinBox_pulse_counter_ss_gpio", line)->setValue(milliseconds / 1000);
    numbered<QSpinBox>("spinBox_pulse_counter_ms_gpio", line)->setValue(milliseconds % 1000);
}

// The counted pulses come only from the modem: a file or the defaults show 0.
void MainWindow::applyPulseCounterState(int line, ValueSource source, bool fromDefaults)
{
    if (line < 1 || line > 3)
        return;
    QString count = QStringLiteral("0");
    if (source == ValueSource::ModemAnswers) {
        const QString value = getCommandValueOrDefault(command(Name::countState, line), fromDefaults);
        // An empty answer keeps the "0" set above, so the field is never blank.
        if (!value.isEmpty())
            count = value;
    }
    formChild<QLineEdit>(QStringLiteral("lineEdit_pulse_counter_gpio%1_reset").arg(line))->setText(count);
}

void MainWindow::applyGpioOutputMode(int line, bool fromDefaults)
{
    if (line < 1 || line > 8)
        return;
    int mode[3];
    // In order: output type, saving of the state, active level. Each is treated as a flag, so any
    // value but 0 counts as set.
    getCommandIntValues(command(Name::gpioOut, line), comma, mode, 3, fromDefaults);
    numbered<QComboBox>("comboBox_output_type_gpio", line)->setCurrentIndex(mode[0] != 0 ? 1 : 0);
    numbered<QComboBox>("comboBox_status_save_gpio", line)->setCurrentIndex(mode[1] != 0 ? 1 : 0);
    // The list is "Log. 0", "Log. 1": the modem's level is inverted.
    numbered<QComboBox>("comboBox_active_level_gpio", line)->setCurrentIndex(mode[2] != 0 ? 0 : 1);
}

void MainWindow::applyGpioOutputFunction(int line, bool fromDefaults)
{
    if (line < 1 || line > 8)
        return;
    formChild<QComboBox>(QStringLiteral("comboBox_gpio%1_oper_alg_out").arg(line))
            ->setCurrentIndex(decimalValue(getCommandValueOrDefault(command(Name::gpioOfnc, line), fromDefaults)));
}

void MainWindow::applyGpioImpulse(int line, bool fromDefaults)
{
    if (line < 1 || line > 8)
        return;
    // One number of milliseconds is split into a time of day: 90500 gives 0 hours, 1 minute, 30
    // seconds and 500 milliseconds.
    const int ms = decimalValue(getCommandValueOrDefault(command(Name::gpioImpulse, line), fromDefaults));
    // 24 hours or more is no time of day: the boxes keep theirs.
    const QTime time(ms / 3600000, (ms / 60000) % 60, (ms / 1000) % 60, ms % 1000);
    // The modem has one setting for both boxes, so each gets the same time; which one is meant
    // depends on the output's function.
    numbered<QTimeEdit>("timeEdit_pulse_width_gpio", line)->setTime(time);
    numbered<QTimeEdit>("timeEdit_data_absence_gpio", line)->setTime(time);
}

void MainWindow::applyAdcSettings(ValueSource source, bool fromDefaults)
{
    // Any answer but "0", a missing one included, selects the second item.
    ui->comboBox_adc_voltage_current->setCurrentIndex(
            getCommandValueOrDefault(command(Name::adcSet), fromDefaults) == QLatin1String("0") ? 0 : 1);
    ui->spinBox_adc_voltage->setValue(decimalValue(getCommandValueOrDefault(command(Name::adcSpmv), fromDefaults)));
    ui->spinBox_adc_current->setValue(decimalValue(getCommandValueOrDefault(command(Name::adcSpma), fromDefaults)));

    // "count,hh:mm:ss". The modem's answer line is taken whole: the value holds colons.
    const QString period = fromDefaults || source != ValueSource::ModemAnswers
            ? getCommandValueOrDefault(command(Name::adcSend), fromDefaults)
            : extractCommandValue(valueSource().modemAnswerText(), Name::answerMarker(QString::fromLatin1(Name::adcSend)),
                                  QStringLiteral("\r\n"));
    // Count and time start at zero, so an answer of another form falls through the tests below and
    // shows the periodic sending as off.
    int count = 0;
    int time[3] = {0, 0, 0};
    const QStringList fields = period.split(comma);
    // Both separators are checked by the number of parts: "5,01:30:00" gives a count of 5 and 1,
    // 30 and 0. If just the time is malformed, the count is still taken.
    if (!period.isEmpty() && fields.size() == 2) {
        count = decimalValue(fields.at(0));
        const QStringList clock = fields.at(1).split(QLatin1Char(':'));
        if (clock.size() == 3) {
            for (int i = 0; i < 3; ++i)
                time[i] = decimalValue(clock.at(i));
        }
    }
    ui->spinBox_adc_period_hh->setValue(time[0]);
    ui->spinBox_adc_period_mm->setValue(time[1]);
    ui->spinBox_adc_period_ss->setValue(time[2]);
    // There is no separate switch in the answer: one value above zero is enough to turn the period
    // on, and "0,00:00:00" is off.
    const bool byPeriod = count != 0 || time[0] != 0 || time[1] != 0 || time[2] != 0;
    clickSet(ui->checkBox_adc_period_enable, byPeriod);
    // Set after the click, so that what the click's reaction does to the box cannot replace the
    // value read.
    ui->spinBox_adc_period_count->setValue(byPeriod ? count : 0);
}

// The live state of outputs 5 to 8 from the answers to their own queries; a
// missing answer shows the output inactive.
void MainWindow::readGpioOutputStates()
{
    for (int output = 5; output <= 8; ++output)
        readGpioOutputState(output);
}

void MainWindow::readGpioOutputState(int output)
{
    // In the order of the outputs, so output 5 is DCD and output 8 is RING; the index is the
    // output minus 5. The range test below has to come before it is used.
    QLabel *const labels[] = {ui->label_dcd, ui->label_dsr, ui->label_cts, ui->label_ring};
    if (output < 5 || output > 8)
        return;
    int state[2];
    // The key is the query form ending in "?", not the write form the settings use, because a live
    // state is asked for and not set. The second value is the state; the first is not needed here.
    getCommandIntValues(QStringLiteral("at$") + Name::numbered(Name::gpioState, output) + QStringLiteral("?\r"), comma, state, 2, false);
    labels[output - 5]->setEnabled(state[1] != 0);
}

// Phone book.

void MainWindow::applyPhoneBook()
{
    // Numbers, group membership and names come from three separate commands, all with the same
    // count of entries. A missing name clears its field, so no name of an earlier load stays
    // beside a new number.
    for (int number = 1; number <= phoneBookNumbers; ++number)
        numbered<QLineEdit>("lineEdit_phone_number_", number)->setText(getCommandValue(command(Name::telNb, number)));
    for (int group = 1; group <= phoneBookNumbers; ++group)
        applyPhoneGroup(group);
    for (int number = 1; number <= phoneBookNumbers; ++number)
        numbered<QLineEdit>("lineEdit_phone_number_name_", number)
                ->setText(fromUcs2Hex(getCommandValue(command(Name::telTxt, number))));
}

void MainWindow::applyPhoneGroup(int group)
{
    if (group < 1 || group > phoneBookNumbers)
        return;
    // One answer holds the whole group. The list has to have an entry for each phone book number,
    // as at() below does not accept an index past its end.
    const QVector<bool> members = phoneGroupMembers(getCommandValue(command(Name::groupTel, group)));
    // Each box is named by number first and group second; the members count from 0, the numbers
    // from 1.
    for (int number = 1; number <= phoneBookNumbers; ++number)
        formChild<QAbstractButton>(QStringLiteral("checkBox_tel%1_group_%2").arg(number).arg(group))
                ->setChecked(members.at(number - 1));
}

// CSD, watchdog, SMS.

void MainWindow::applyCsdSettings()
{
    // One number holds three cases: 0 is off, 15 accepts any number, and the rest is a phone entry
    // counted from 1. A 3 selects item 2 of the list.
    const int calls = decimalValue(getCommandValue(command(Name::csdSet)));
    if (calls == 0) {
        if (ui->checkBox_csd_enable->isChecked()) {
            ui->checkBox_csd_enable->click();
            ui->comboBox_phone_number_csd->setCurrentIndex(0);
        }
    } else {
        const bool anyNumber = calls == 15;
        // The main box is switched on before the one for any number, which belongs to it.
        clickSet(ui->checkBox_csd_enable, true);
        clickSet(ui->checkBox_phone_number_any, anyNumber);
        ui->comboBox_phone_number_csd->setCurrentIndex(anyNumber ? 0 : calls - 1);
    }
    ui->comboBox_csd_interface->setCurrentIndex(decimalValue(getCommandValue(command(Name::csdIntf))));
}

void MainWindow::applyWdtSettings()
{
    // Both values are taken without a test, so a missing answer is converted like any other text.
    ui->lineEdit_wdt_interval->setValue(decimalValue(getCommandValue(command(Name::wdtIntv))));
    ui->comboBox_phone_group_reboot->setCurrentIndex(decimalValue(getCommandValue(command(Name::wdtCall))));
}

// The SMS password is never read: the default settings put the factory
// service-mode password there, hidden.
void MainWindow::applySmsSettings(ValueSource source)
{
    const bool useDefaults = source == ValueSource::Defaults;
    // With the defaults the change of password is switched on, so the password goes along with the
    // next write; in the other cases it is off and the modem keeps its own.
    clickSet(ui->checkBox_sms_password_change, useDefaults);
    if (useDefaults) {
        ui->lineEdit_sms_password->setText(QString::fromUtf8(factoryServicePassword()));
        ui->lineEdit_sms_password->onClicked(true);
    }
    // In order: time added, counter added, extension for GPIO. Just the value 1 counts as on.
    int flags[3];
    getCommandIntValues(command(Name::smsSet), comma, flags, 3, false);
    clickSet(ui->checkBox_sms_add_time, flags[0] == 1);
    clickSet(ui->checkBox_add_sms_counter, flags[1] == 1);
    clickSet(ui->checkBox_add_extention_for_gpio, flags[2] == 1);
    ui->lineEdit_sms_resending_timeout->setValue(decimalValue(getCommandValue(command(Name::smsAttp))));
    ui->lineEdit_sms_text->setText(fromUcs2Hex(getCommandValue(command(Name::smsText))));
    QString counter = QStringLiteral("0");
    // The counter is a live value of the modem, so a file or the defaults show 0, and so does an
    // empty answer.
    if (source == ValueSource::ModemAnswers) {
        const QString value = getCommandValue(command(Name::smsCount));
        if (!value.isEmpty())
            counter = value;
    }
    ui->lineEdit_sms_counter_value->setText(counter);
}

// Wait mode: the modem's profile 0 is the page's profile 6 (the server), its
// profiles 1 to 5 the page's 1 to 5.

namespace {

int pageProfile(int modemProfile)
{
    return modemProfile == 0 ? 6 : modemProfile;
}

} // namespace

void MainWindow::applyWaitSettings()
{
    const QString pause = getCommandValue(command(Name::waitPause));
    // Exactly "0" means no pause. The box then shows 1, so that switching the pause on starts from
    // a valid interval.
    const bool afterPause = pause != QLatin1String("0");
    clickSet(ui->checkBox_wait_interval, afterPause);
    ui->lineEdit_wait_interval->setValue(afterPause ? decimalValue(pause) : 1);
    ui->lineEdit_wait_word->setText(getCommandValue(command(Name::waitWord)));

    // The commands use the modem's number and the widgets the page's: the answer for profile 0
    // goes to checkBox_wait_power_6.
    for (int profile = 0; profile <= 5; ++profile)
        numbered<QAbstractButton>("checkBox_wait_power_", pageProfile(profile))
                ->setChecked(getCommandValue(command(Name::waitPower, profile)) == QLatin1String("1"));
    // Pairs each command with the name prefixes of its two boxes, so both times go through one
    // loop. The prefixes must match the names in the form, since the widgets are found by name at
    // run time.
    const struct
    {
        const char *name;
        const char *hours;
        const char *minutes;
    } times[] = {
        {Name::waitRuntime, "spinBox_wait_runtime_hh_", "spinBox_wait_runtime_mm_"},
        {Name::waitStartDelay, "spinBox_wait_period_hh_", "spinBox_wait_period_mm_"},
    };
    for (const auto &time : times) {
        for (int profile = 0; profile <= 5; ++profile) {
            // One number of minutes fills two boxes: 135 shows as 2 hours and 15 minutes.
            const int minutes = decimalValue(getCommandValue(command(time.name, profile)));
            numbered<QSpinBox>(time.hours, pageProfile(profile))->setValue(minutes / 60);
            numbered<QSpinBox>(time.minutes, pageProfile(profile))->setValue(minutes % 60);
        }
    }
    applyWaitCallSettings();

    for (int profile = 0; profile <= 5; ++profile) {
        // Three pairs, one per GPIO: the active edge, then the passive one. GPIO 1 uses positions
        // 0 and 1, GPIO 3 uses 4 and 5.
        int fronts[6];
        getCommandIntValues(command(Name::waitGpioCnt, profile), comma, fronts, 6, false);
        for (int gpio = 1; gpio <= 3; ++gpio) {
            // The page's number is appended last: for modem profile 0 and GPIO 2 the name is
            // comboBox_wait_gpio2_active_6.
            const QString suffix = QString::number(pageProfile(profile));
            formChild<QComboBox>(QStringLiteral("comboBox_wait_gpio%1_active_").arg(gpio) + suffix)
                    ->setCurrentIndex(fronts[2 * (gpio - 1)]);
            formChild<QComboBox>(QStringLiteral("comboBox_wait_gpio%1_passive_").arg(gpio) + suffix)
                    ->setCurrentIndex(fronts[2 * (gpio - 1) + 1]);
        }
    }
}

void MainWindow::applyWaitCallSettings()
{
    // Mind the pairing of the names: waitCallup fills the wait_off_call widgets and waitCalldn the
    // wait_on_call ones.
    const struct
    {
        const char *name;
        const char *onOff;
        const char *group;
    } calls[] = {
        {Name::waitCallup, "checkBox_wait_off_call_", "comboBox_wait_off_call_"},
        {Name::waitCalldn, "checkBox_wait_on_call_", "comboBox_wait_on_call_"},
    };
    for (const auto &call : calls) {
        for (int profile = 0; profile <= 5; ++profile)
            applyWaitCallSetting(command(call.name, profile), numbered<QAbstractButton>(call.onOff, pageProfile(profile)),
                                 numbered<QComboBox>(call.group, pageProfile(profile)));
    }
}

void MainWindow::applyWaitCallSetting(const QString &command, QAbstractButton *onOff, QComboBox *group)
{
    // One number carries switch and selection: 0 is off and shows the first item, while 4 is on
    // and shows item 3.
    const int value = decimalValue(getCommandValue(command));
    clickSet(onOff, value != 0);
    group->setCurrentIndex(value != 0 ? value - 1 : 0);
}

// Bluetooth, UPS, leader byte.

void MainWindow::applyBtSettings(ValueSource source)
{
    ui->pushButton_bluetoorh_enabled->setChecked(getCommandValue(command(Name::btSet)) == QLatin1String("1"));
    // Whether Bluetooth is fitted is the modem's to say, never a file's.
    if (source == ValueSource::ModemAnswers) {
        const QString fitted = getCommandValue(command(Name::btCheck));
        // Values 2 and 3 enable the widgets; any other answer, an empty one included, disables
        // them.
        enableBluetoothWidgets(fitted == QLatin1String("2") || fitted == QLatin1String("3"));
    }
}

void MainWindow::applyUpsSettings()
{
    // A modem without a UPS gets the group switched off whatever the values say, so a file saved
    // from another model leaves nothing active here.
    if (!upsApplies(modelCode, hardwareVersion)) {
        ui->comboBox_auto_send_status_ups->setCurrentIndex(0);
        ui->comboBox_phone_number_ups->setCurrentIndex(0);
        clickSet(ui->checkBox_enable_sms_ups, false);
        return;
    }
    int server = decimalValue(getCommandValue(command(Name::upsSend)));
    // There are five connections; a larger number is treated as no sending.
    if (server > 5)
        server = 0;
    ui->comboBox_auto_send_status_ups->setCurrentIndex(server);
    // Run after the selection, so the items are enabled to suit the connections as this load has
    // left them.
    updateAutoSendStatusItems(ui->comboBox_auto_send_status_ups);

    int sms[2];
    // The phone book entries go up to 14; a larger number counts as 0, which switches the SMS off
    // below.
    if (getCommandIntValues(command(Name::upsSms), comma, sms, 2, false) && sms[0] > 14)
        sms[0] = 0;
    clickSet(ui->checkBox_enable_sms_ups, sms[0] != 0);
    ui->comboBox_phone_number_ups->setCurrentIndex(sms[0] != 0 ? sms[0] - 1 : 0);
}

void MainWindow::applyLbSettings()
{
    // On a modem without this feature the fields are left untouched, not reset.
    if (!leaderByteApplies(modelCode, softwareBuild))
        return;
    int delayMs = decimalValue(getCommandValue(command(Name::lbDelay)));
    // A delay above 3000 is treated as 0, not cut to the limit, and 0 means off: 3001 switches the
    // leader byte off.
    if (delayMs > 3000)
        delayMs = 0;
    setLeaderByteEnabled(delayMs != 0);
    ui->spinBox_leader_byte_delay->setValue(delayMs);
    int code = decimalValue(getCommandValue(command(Name::lbCode)));
    // The value has to fit in one byte; 256 and above become 0 and are not reduced to their low
    // byte.
    if (code >= 256)
        code = 0;
    ui->spinBox_leader_byte_value->setValue(code);
}

// Status sending goes to a server connection only where a client connection
// with encapsulation carries it; the dialog's working copy decides.
void MainWindow::updateAutoSendStatusItems(QComboBox *combo)
{
    const std::unique_ptr<QSettings> settings = openSetFile();
    // All reads up to endGroup are relative to this group, so the plain client key names give the
    // working copy and not the main one.
    settings->beginGroup(ClientKeys::stashGroup());
    for (int connection = 1; connection <= 5; ++connection) {
        // All three must hold: the connection is on, is a client, and has encapsulation stored. A
        // missing key counts as no encapsulation.
        const bool carries = numbered<QAbstractButton>("checkBox_connections_connection_", connection)->isChecked()
                && numbered<QAbstractButton>("pushButton_enable_client_", connection)->isChecked()
                && settings->value(ClientKeys::name(ClientKeys::Encapsulation, connection), false).toBool();
        // The item's index is the connection number, so item 0 is never disabled here. Only the
        // items are switched; the current selection is left as it is.
        setComboItemEnabled(combo, connection, carries);
    }
    settings->endGroup();
}

