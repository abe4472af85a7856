// The settings parsers on the real main window, fed the modem's answers or a
// settings file directly: the edge cases of each group that matter.
#include "mainwindowharness.h"
#include "readingbench.h"
#include "ui_mainwindow.h"

#include "dialogs/settingsdialogs.h"
#include "link/commandvalues.h"
#include "link/ucs2hex.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTimeEdit>
#include <QtTest>

#include <memory>

namespace {

using Settings = QList<QPair<QString, QString>>;

// The answers of the read queries for these settings, as the modem sends them.
QByteArray modemAnswers(const Settings &settings)
{
    QByteArray answers;
    for (const auto &setting : settings) {
        // The command goes out with the key as given and the answer repeats it in capitals, so
        // {"sim_rtn", "45"} becomes at$sim_rtn?, a carriage return, then ^SIM_RTN:45, an empty
        // line and OK.
        const QByteArray key = setting.first.toLatin1();
        // The value is sent as UTF-8, so that the Cyrillic APN of simOperatorProfiles() gets
        // through; the key is plain Latin-1.
        answers += "at$" + key + "?\r^" + key.toUpper() + ':' + setting.second.toUtf8() + "\r\n\r\nOK\r\n";
    }
    return answers;
}

// A settings file holding these settings.
QString settingsFile(const Settings &settings)
{
    QString text;
    for (const auto &setting : settings) {
        const QString command = QStringLiteral("at$") + setting.first + QLatin1Char('=') + setting.second;
        // Each record starts with the length of its command as four decimal digits, the closing
        // marks not counted: at$sim_rtn=46 has 13 characters and gives 0013at$sim_rtn=46%%%OK^^^.
        // The size counts UTF-16 units, which equals the bytes in the file as long as the settings
        // are ASCII.
        text += QStringLiteral("%1").arg(command.size(), 4, 10, QLatin1Char('0')) + command + QStringLiteral("%%%OK^^^");
    }
    // The closing record obeys the same length rule, at$boot_end being 11 characters, and carries
    // the API version that lookupModes() relies on. Even an empty settings list therefore gives a
    // file with one record.
    return text + QStringLiteral("0011at$boot_end%%%OK | api_ver=22\r\n");
}

} // namespace

// All tests share one main window, so widget states outlive a test. A test therefore first puts
// the widgets it checks into a known state, mostly one that differs from the expected result, then
// arranges a source with fromModem() or fromFile(), calls the parser and reads the widgets back.
class ParsersTest : public QObject
{
    Q_OBJECT

private:
    // Holds the directories of the test run; the tests reach the log directory and prog.ini
    // through it.
    TestEnvironment m_environment;
    // Set once in initTestCase() and used by all tests until cleanupTestCase(); the helpers below
    // must not run outside that span.
    MainWindow *w = nullptr;
    Ui_MainWindow *ui = nullptr;

    // Reaches the numbered widgets whose object names are put together at run time, where a member
    // of ui cannot be picked by number. The assert prints the name that was not found.
    template<typename Widget>
    Widget *widget(const QString &name) const
    {
        auto *found = w->findChild<Widget *>(name);
        Q_ASSERT_X(found, "widget", qPrintable(name));
        return found;
    }

    // The parsers run inside a settings load, from fromModem() or fromFile()
    // to done().
    using LoadingScope = decltype(probe(nullptr).loadingScope());
    // Kept on the heap because the load begins in one helper and ends in another. Null means that
    // no load is running.
    std::unique_ptr<LoadingScope> m_loading;

    // A test may change its source midway, as bluetooth() and gpioLines() do. The scope that is
    // already open is kept then, so both sources are read within one load and loads are not
    // nested.
    void startLoading()
    {
        if (!m_loading)
            m_loading.reset(new auto(probe(w).loadingScope()));
    }

    // The answers are put in place before the window is switched to reading from the modem, and
    // the load starts last, so a parser called afterwards finds all three ready.
    void fromModem(const Settings &settings)
    {
        probe(w).arrangeModemAnswers(modemAnswers(settings));
        w->setReadingFromModem(true);
        startLoading();
    }

    // Goes through the real file parser, so the record format built by settingsFile() has to
    // satisfy it. With the reading flag off, the lookups take their values from this file and no
    // longer from the modem's answers.
    void fromFile(const Settings &settings)
    {
        probe(w).arrangeOpenedSettingsFile(SettingsFile::parse(settingsFile(settings).toUtf8()));
        w->setReadingFromModem(false);
        startLoading();
    }

    // May be called when no load is running, since resetting an empty pointer does nothing.
    // events() depends on this: it ends the load itself, and cleanup() calls this again.
    void done()
    {
        w->setReadingFromModem(false);
        m_loading.reset();
    }

    // The button is clicked rather than set, so that the reactions to a user's click run as well;
    // a click toggles, hence the check of the present state first. The two mode calls get opposite
    // values, which leaves the connection in one mode.
    void setConnection(int n, bool on, bool client)
    {
        auto *onOff = widget<QAbstractButton>(QStringLiteral("checkBox_connections_connection_%1").arg(n));
        if (onOff->isChecked() != on)
            onOff->click();
        w->clientModeSwitched(n, client);
        w->serverModeSwitched(n, !client);
    }

private slots:
    void initTestCase()
    {
        w = startMainWindow(m_environment, withoutModemSearch());
        ui = probe(w).ui();
    }

    void cleanupTestCase() { retireMainWindow(w); }

    // Qt Test runs this after each test function and data row, also when a comparison failed and
    // returned early, so an open load cannot leak into the next one.
    void cleanup() { done(); }

    // Every lookup is one progress step, none during a firmware upload; a
    // missing command is logged. Only the modem's answers fall back on the
    // defaults.
    void lookupModes()
    {
        // The spy counts progress steps over the whole test: three lookups in the modem's answers,
        // then two in the file, make 5. The lookup inside the firmware upload scope returns its
        // value but adds no step.
        QSignalSpy steps(w, &MainWindow::addProgress);
        fromModem({{"sim_rtn", "45"}});
        QCOMPARE(w->getCommandValue(QStringLiteral("at$sim_rtn=")), QStringLiteral("45"));
        // at$sim_chg is not among the answers, so its default 30 is returned. The same lookup on
        // the file below gives an empty string.
        QCOMPARE(w->getCommandValue(QStringLiteral("at$sim_chg=")), QStringLiteral("30"));
        // With true as the second argument the default 20 wins, although the modem answered 45.
        QCOMPARE(w->getCommandValueOrDefault(QStringLiteral("at$sim_rtn="), true), QStringLiteral("20"));
        QCOMPARE(steps.count(), 3);
        fromFile({{"sim_rtn", "46"}});
        QCOMPARE(w->getCommandValue(QStringLiteral("at$sim_rtn=")), QStringLiteral("46"));
        QCOMPARE(w->getCommandValue(QStringLiteral("at$sim_chg=")), QString());
        {
            // The upload scope lasts to the end of this block, so the count after it covers a
            // finished upload.
            const auto upload = probe(w).firmwareUploadScope();
            QCOMPARE(w->getCommandValue(QStringLiteral("at$sim_rtn=")), QStringLiteral("46"));
        }
        QCOMPARE(steps.count(), 5);
        // The opened file ends with api_ver=22, and that has to count as supported.
        w->checkSettingsApiVersion();
        QVERIFY(probe(w).settingsApiSupported());
        // The log file is named after the current day and may be written with a delay, so the test
        // polls it for up to two seconds. The logged name has no equals sign, unlike the lookup
        // key.
        QVERIFY(waitForFileContaining(m_environment.logs() + QLatin1Char('/')
                                              + QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy"))
                                              + QStringLiteral(".txt"),
                                      QStringLiteral("No command found: \"at$sim_chg\""), 2000));
    }

    void simPage_data()
    {
        // The source is the argument given to the parser, while fromTheModem chooses where the
        // values are arranged. They are separate because the defaults row also runs on an opened
        // file.
        QTest::addColumn<int>("source");
        QTest::addColumn<bool>("fromTheModem");
        QTest::addColumn<int>("netPage");
        QTest::addColumn<QString>("range");
        QTest::addColumn<QString>("main");
        QTest::addColumn<bool>("sim2");
        QTest::addColumn<QString>("pin");
        // The expected index of the 3G or 4G box. -2 means that the row does not check that box,
        // because the range goes to the box of the page that is open.
        QTest::addColumn<int>("range3G");
        QTest::addColumn<int>("range4G");
        const int modem = int(MainWindow::ValueSource::ModemAnswers);
        // On the 3G page the index is not the range itself: range 5 selects index 1 and range 3
        // selects index 3. On the 4G page ranges 4 and 1 select the indexes 4 and 1.
        QTest::newRow("read, 3G page, range 5") << modem << true << 1 << "5" << "2" << true << "1111" << 1 << -2;
        QTest::newRow("read, 3G page, range 3") << modem << true << 1 << "3" << "1" << false << "1111" << 3 << -2;
        QTest::newRow("read, 4G page, range 4") << modem << true << 0 << "4" << "2" << true << "1111" << -2 << 4;
        // The PIN must come out empty although the file holds 1111 and the box held 9999 before: a
        // PIN is taken over from the modem's answers alone. A main SIM of 3 selects SIM 1, as the
        // empty value in the next row does.
        QTest::newRow("file opened: no PIN") << int(MainWindow::ValueSource::SettingsFile) << false << 0 << "1" << "3" << false << "" << -2 << 1;
        QTest::newRow("defaults applied: no PIN") << int(MainWindow::ValueSource::Defaults) << false << 0 << "1" << "" << false << "" << -2 << 1;
    }

    void simPage()
    {
        QFETCH(int, source);
        QFETCH(bool, fromTheModem);
        QFETCH(int, netPage);
        QFETCH(QString, range);
        QFETCH(QString, main);
        QFETCH(bool, sim2);
        QFETCH(QString, pin);
        QFETCH(int, range3G);
        QFETCH(int, range4G);
        // The values that are the same for all rows. The roaming codes differ on purpose: 2 must
        // leave the button of SIM 1 off and 1 must switch that of SIM 2 on.
        const Settings settings{{"sim_main", main}, {"gsm_range", range}, {"sim_pin1", "1111"},
                                {"sim_roam1", "2"},  {"sim_roam2", "1"},   {"sim_rtn", "7"}};
        // Both range boxes start at index 0, which no row expects, so an index left by the row
        // before cannot pass for a result.
        ui->comboBox_network_mode_3G->setCurrentIndex(0);
        ui->comboBox_network_mode_4G->setCurrentIndex(0);
        // The page must be chosen before the parser runs, since it decides which of the two boxes
        // receives gsm_range.
        ui->stackedWidget_net_range->setCurrentIndex(netPage);
        ui->lineEdit_pin_sim1->setText(QStringLiteral("9999"));
        fromTheModem ? fromModem(settings) : fromFile(settings);
        w->applySimSettings(MainWindow::ValueSource(source));
        QCOMPARE(ui->radioButton_main_sim2->isChecked(), sim2);
        QCOMPARE(ui->radioButton_main_sim1->isChecked(), !sim2);
        QCOMPARE(ui->lineEdit_pin_sim1->text(), pin);
        QCOMPARE(ui->pushButton_roaming_sim1->isChecked(), false);
        QCOMPARE(ui->pushButton_roaming_sim2->isChecked(), true);
        QCOMPARE(ui->spinBox_main_sim_return_interval->value(), 7);
        if (range3G != -2)
            QCOMPARE(ui->comboBox_network_mode_3G->currentIndex(), range3G);
        if (range4G != -2)
            QCOMPARE(ui->comboBox_network_mode_4G->currentIndex(), range4G);
        // Back to the first page for the tests that follow.
        ui->stackedWidget_net_range->setCurrentIndex(0);
    }

    // A known APN profile is selected; a new one is offered, and a "no" keeps
    // the box as it was while the read goes on.
    void simOperatorProfiles()
    {
        const int profiles = probe(w).editSimProfile()->loadedCount;
        // Index 1 is read next, so at least two entries must be loaded.
        QVERIFY(profiles > 1);
        // A copy of the second entry. Sending its user, password and APN back as the answers for
        // SIM 1 must select the same index, 1, in the box.
        const OperatorProfile known = probe(w).editSimProfile()->operators.at(1);
        fromModem({{"sim_user1", known.user}, {"sim_pwd1", known.password}, {"sim_apn1", known.apn},
                   {"sim_user2", "someone"}, {"sim_pwd2", "x"}, {"sim_apn2", QStringLiteral("новый.apn")}});
        // An index that is neither the first entry nor the one SIM 1 gets, so the check below
        // shows that the refused profile left the box alone.
        ui->comboBox_operator_sim2->setCurrentIndex(2);
        // Catches the question so that the test can look at its text. SIM 1 has a known profile
        // and asks nothing, so the single message belongs to SIM 2; the unchanged loadedCount
        // shows that nothing was added.
        MessageRecorder questions(probe(w).editSimProfile()->messageBox());
        w->applySimProfile(1, MainWindow::ValueSource::ModemAnswers);
        w->applySimProfile(2, MainWindow::ValueSource::ModemAnswers);
        QCOMPARE(ui->comboBox_operator_sim1->currentIndex(), 1);
        QCOMPARE(questions.messages.size(), 1);
        QCOMPARE(questions.messages.first().text, QStringLiteral("Do you want to add\nnew operator?"));
        QCOMPARE(ui->comboBox_operator_sim2->currentIndex(), 2);
        QCOMPARE(probe(w).editSimProfile()->loadedCount, profiles);
        // The defaults hold no profile: "Without operator".
        w->applySimProfile(1, MainWindow::ValueSource::Defaults);
        QCOMPARE(ui->comboBox_operator_sim1->currentIndex(), 0);
    }

    // Servers fill the connections that the clients leave free, lowest number first. With clients
    // 1 and 3 and a count of 2, connections 2 and 4 become servers and 5 goes off: cscs-. With
    // clients 1, 3 and 5 there is room for two servers, so a count of 3 gives cscsc.
    void clientsAndServers_data()
    {
        QTest::addColumn<QString>("clients");   // connections in client mode, e.g. "13"
        QTest::addColumn<QString>("servers");   // at$srv_rccnt=
        QTest::addColumn<QString>("expected");  // per connection: c client, s server, - off
        QTest::newRow("two servers beside clients 1 and 3") << "13" << "2" << "cscs-";
        QTest::newRow("more servers than free connections") << "135" << "3" << "cscsc";
        QTest::newRow("negative count: no server") << "1" << "-2" << "c----";
        QTest::newRow("no number: no server") << "" << "x" << "-----";
    }

    void clientsAndServers()
    {
        QFETCH(QString, clients);
        QFETCH(QString, servers);
        QFETCH(QString, expected);
        // The page starts with every connection on as a server.
        for (int n = 1; n <= 5; ++n)
            setConnection(n, true, false);
        // The values for client 1 are unusual on purpose: an address of three parts, a reserve
        // address with port 7 and protocol 0. The checks on the settings file at the end look at
        // what became of them.
        Settings settings{{"srv_rccnt", servers}, {"srv_ident", "2"}, {"srv_rcpwd1", "pass word"},
                          {"clnt_ipp1", "a,b,c"}, {"clnt_rsv1", "reserve.example,7"}, {"clnt_prtcl1", "0"}};
        // A connection listed in the row gets a value of four fields, any other one a value of
        // three. Only the listed ones may come up as clients.
        for (int n = 1; n <= 5; ++n)
            settings << qMakePair(QStringLiteral("clnt_set%1").arg(n),
                                  clients.contains(QString::number(n)) ? QStringLiteral("1,2,1,1") : QStringLiteral("1,0,0"));
        fromFile(settings);
        // The clients come first: the server parser hands out the connections that are still free,
        // so it needs to know which ones are taken.
        w->applyClientSettings();
        w->applyServerSettings();
        QString shown;
        for (int n = 1; n <= 5; ++n) {
            const bool on = widget<QAbstractButton>(QStringLiteral("checkBox_connections_connection_%1").arg(n))->isChecked();
            const bool client = widget<QAbstractButton>(QStringLiteral("pushButton_enable_client_%1").arg(n))->isChecked();
            const bool server = widget<QAbstractButton>(QStringLiteral("pushButton_enable_server_%1").arg(n))->isChecked();
            // Exactly one mode button is checked for each connection, also for one that is
            // switched off.
            QVERIFY(client != server);
            shown += !on ? QLatin1Char('-') : client ? QLatin1Char('c') : QLatin1Char('s');
        }
        QCOMPARE(shown, expected);
        // The count, its text field and the port box must agree with the servers really placed,
        // not with the number reported. For a reported 3 with two free connections they show 2.
        QCOMPARE(probe(w).serverConnectionCount(), expected.count(QLatin1Char('s')));
        QCOMPARE(ui->lineEdit_server_clients_enabled->text(), QString::number(expected.count(QLatin1Char('s'))));
        QCOMPARE(ui->spinBox_server_port->isEnabled(), expected.contains(QLatin1Char('s')));
        const std::unique_ptr<QSettings> setFile = openSetFile();
        // Three parts are no address; the interface keeps RS485+RS232; no
        // encapsulation without a protocol.
        QCOMPARE(setFile->value(QStringLiteral("clnt_ip1")).toString(), QString());
        // The reserve address is split at its comma, and the part behind it is stored as the port.
        // This holds in all rows, also where connection 1 is no client.
        QCOMPARE(setFile->value(QStringLiteral("clnt_port_res1")).toString(), QStringLiteral("7"));
        QCOMPARE(setFile->value(QStringLiteral("clnt_interface1")).toInt(), clients.contains(QLatin1Char('1')) ? 2 : 0);
        QCOMPARE(setFile->value(QStringLiteral("clnt_enc1")).toBool(), false);
        // Identification by password: a password with a blank is accepted when
        // servers were reported.
        const bool accepted = decimalValue(servers) > 0;
        // The reported count decides here, even if fewer servers found a place. The first two rows
        // report 2 and 3 and keep the password; -2 and x leave the check off and the password
        // empty.
        QCOMPARE(probe(w).serverAccessSettings()->passwordCheckEnabled[0], accepted);
        QCOMPARE(probe(w).serverAccessSettings()->passwords[0], accepted ? QStringLiteral("pass word") : QString());
    }

    // The group value is a bit mask with number 1 in the lowest bit: 5 is binary 101 and checks 1
    // and 3, and 16383 is fourteen set bits and checks all. 16384 needs a fifteenth bit and must
    // leave 14 alone checked. Names are hex groups of four digits, 0041 being A; in 0041004 the
    // last three digits form no group and are dropped.
    void phoneBook_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("members");   // numbers checked in group 3
        QTest::addColumn<QString>("shownName");
        QTest::newRow("5") << "5" << "0041004C0045" << "1,3" << "ALE";
        QTest::newRow("all") << "16383" << "" << "1,2,3,4,5,6,7,8,9,10,11,12,13,14" << "";
        QTest::newRow("beyond 14 bits") << "16384" << "04180432" << "14" << QStringLiteral("Ив");
        QTest::newRow("not a number") << "x" << "004100420043" << "" << "ABC";
        QTest::newRow("incomplete hex group") << "0" << "0041004" << "" << "A";
    }

    void phoneBook()
    {
        QFETCH(QString, group);
        QFETCH(QString, name);
        QFETCH(QString, members);
        QFETCH(QString, shownName);
        // A name from before, so that the row with an empty name proves that the field is cleared.
        ui->lineEdit_phone_number_name_1->setText(QStringLiteral("old"));
        fromModem({{"tel_nb1", "+7 900"}, {"group_tel3", group}, {"tel_txt1", name}});
        w->applyPhoneBook();
        QCOMPARE(ui->lineEdit_phone_number_1->text(), QStringLiteral("+7 900"));
        QCOMPARE(ui->lineEdit_phone_number_name_1->text(), shownName);
        QStringList checked;
        // Collects the checked numbers in ascending order, the order in which the rows list them.
        // With none checked, the joined text is empty and matches an empty column.
        for (int number = 1; number <= 14; ++number) {
            if (widget<QAbstractButton>(QStringLiteral("checkBox_tel%1_group_3").arg(number))->isChecked())
                checked << QString::number(number);
        }
        QCOMPARE(checked.join(QLatin1Char(',')), members);
        // Another group is untouched by group 3's value, and empty without one.
        QVERIFY(!widget<QAbstractButton>(QStringLiteral("checkBox_tel1_group_4"))->isChecked());
    }

    // The UPS settings only where the modem has them; no modem (a file)
    // always has them.
    void upsSettings_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<float>("hardware");
        QTest::addColumn<QString>("send");
        QTest::addColumn<QString>("sms");
        QTest::addColumn<int>("shownSend");
        QTest::addColumn<bool>("smsOn");
        QTest::addColumn<int>("group");
        // Model 31 shows no UPS settings even at hardware 8.0, while model 21 gets them from 8.0
        // on; the rows with 7.9 and 8.0 stand on both sides of that limit.
        QTest::newRow("OrvLo: reset") << 31 << 8.0f << "1" << "4,1" << 0 << false << 0;
        QTest::newRow("OrvKa 7.9: reset") << 21 << 7.9f << "1" << "4,1" << 0 << false << 0;
        QTest::newRow("OrvKa 8.0") << 21 << 8.0f << "1" << "4,1" << 1 << true << 3;
        QTest::newRow("no modem") << 0 << 0.0f << "1" << "4,1" << 1 << true << 3;
        // A server number of 7 falls back to index 0. An SMS group of 15 leaves the SMS off, as
        // does a value with one field.
        QTest::newRow("server above 5") << 41 << 1.0f << "7" << "15,0" << 0 << false << 0;
        QTest::newRow("one field") << 42 << 1.0f << "0" << "4" << 0 << false << 0;
        // The first SMS field alone switches the SMS on and gives the group, one above the index:
        // 2,0 means on with index 1, although the second field is 0. The 3 for the server becomes
        // 0, because client 3 is set up without encapsulation.
        QTest::newRow("server 3 cannot carry status") << 41 << 1.0f << "3" << "2,0" << 0 << true << 1;
    }

    void upsSettings()
    {
        QFETCH(int, model);
        QFETCH(float, hardware);
        QFETCH(QString, send);
        QFETCH(QString, sms);
        QFETCH(int, shownSend);
        QFETCH(bool, smsOn);
        QFETCH(int, group);
        // Client 1 carries status reports (encapsulation on), client 3 does not.
        setConnection(1, true, true);
        setConnection(3, true, true);
        {
            // The block closes the settings file before the parser runs. QSettings writes its
            // changes at the latest when it is destroyed, so the parser finds the encapsulation
            // flags in place.
            const std::unique_ptr<QSettings> setFile = openSetFile();
            setFile->setValue(QStringLiteral("ClientStashed/clnt_enc1"), true);
            setFile->setValue(QStringLiteral("ClientStashed/clnt_enc3"), false);
        }
        // The boxes start at 2 and 5, values that no row expects, and the SMS is switched on, so a
        // reset shows up as a change in all three widgets.
        ui->comboBox_auto_send_status_ups->setCurrentIndex(2);
        ui->comboBox_phone_number_ups->setCurrentIndex(5);
        if (!ui->checkBox_enable_sms_ups->isChecked())
            ui->checkBox_enable_sms_ups->click();
        probe(w).arrangeModemIdentity(model, hardware, 0);
        fromModem({{"ups_send", send}, {"ups_sms", sms}});
        w->applyUpsSettings();
        // The identity goes back to no modem before the comparisons, since a failing one leaves
        // the function at once and would pass this modem on to later tests.
        probe(w).arrangeModemIdentity(0, 0, 0);
        QCOMPARE(ui->comboBox_auto_send_status_ups->currentIndex(), shownSend);
        QCOMPARE(ui->checkBox_enable_sms_ups->isChecked(), smsOn);
        QCOMPARE(ui->comboBox_phone_number_ups->currentIndex(), group);
    }

    // The builds 97999 and 98000 stand on both sides of the limit for these settings. Below it all
    // three widgets keep what the test put there. From it on, a delay of 3000 is still accepted,
    // while 3500 gives 0 and switches the leader byte off; a code of 255 is kept, while 256 gives
    // 0.
    void leaderByte_data()
    {
        QTest::addColumn<int>("build");
        QTest::addColumn<QString>("delay");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("on");
        QTest::addColumn<int>("shownDelay");
        QTest::addColumn<int>("shownCode");
        QTest::newRow("build 97999: untouched") << 97999 << "300" << "200" << true << 77 << 77;
        QTest::newRow("delay above 3000") << 98000 << "3500" << "255" << false << 0 << 255;
        QTest::newRow("delay 3000") << 98000 << "3000" << "256" << true << 3000 << 0;
        QTest::newRow("empty") << 98000 << "" << "" << false << 0 << 0;
    }

    void leaderByte()
    {
        QFETCH(int, build);
        QFETCH(QString, delay);
        QFETCH(QString, code);
        QFETCH(bool, on);
        QFETCH(int, shownDelay);
        QFETCH(int, shownCode);
        // On, with 77 in both boxes: a state that the row with the older build must find untouched
        // and the other rows must overwrite.
        w->setLeaderByteEnabled(true);
        ui->spinBox_leader_byte_delay->setValue(77);
        ui->spinBox_leader_byte_value->setValue(77);
        probe(w).arrangeModemIdentity(41, 1.0f, build);
        fromModem({{"lb_delay", delay}, {"lb_code", code}});
        w->applyLbSettings();
        // Resets the identity before the comparisons, as a failed one would skip it.
        probe(w).arrangeModemIdentity(0, 0, 0);
        QCOMPARE(ui->checkBox_enable_leader_byte->isChecked(), on);
        QCOMPARE(ui->spinBox_leader_byte_value->isEnabled(), on);
        QCOMPARE(ui->spinBox_leader_byte_delay->value(), shownDelay);
        QCOMPARE(ui->spinBox_leader_byte_value->value(), shownCode);
    }

    // Bluetooth fitted is the modem's to say: a file never changes it.
    void bluetooth()
    {
        // With bt_check 1 the button shows the state from bt_set but cannot be operated; with 3 it
        // can.
        fromModem({{"bt_set", "1"}, {"bt_check", "1"}});
        w->applyBtSettings(MainWindow::ValueSource::ModemAnswers);
        QVERIFY(ui->pushButton_bluetoorh_enabled->isChecked());
        QVERIFY(!ui->pushButton_bluetoorh_enabled->isEnabled());
        // The file contradicts the modem in both values. Its bt_set is taken over and the button
        // goes off, but its bt_check of 3 must not enable the button. The modem's own 3 further
        // down does.
        fromFile({{"bt_set", "0"}, {"bt_check", "3"}});
        w->applyBtSettings(MainWindow::ValueSource::SettingsFile);
        QVERIFY(!ui->pushButton_bluetoorh_enabled->isChecked());
        QVERIFY(!ui->pushButton_bluetoorh_enabled->isEnabled());
        fromModem({{"bt_check", "3"}});
        w->applyBtSettings(MainWindow::ValueSource::ModemAnswers);
        QVERIFY(ui->pushButton_bluetoorh_enabled->isEnabled());
    }

    // The value is a count and a period, parted by a comma: 5,00:10:00 means five times at ten
    // minutes. The expected period is written without leading zeros, as the test puts it together
    // from the three boxes. A value of three fields counts as nothing at all.
    void adcSending_data()
    {
        QTest::addColumn<bool>("fromTheModem");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("period");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("on");
        QTest::newRow("modem: ten minutes") << true << "5,00:10:00" << "0:10:0" << 5 << true;
        QTest::newRow("modem: nothing") << true << "0,00:00:00" << "0:0:0" << 0 << false;
        // A count without a period: the page gives it a period of one minute.
        QTest::newRow("file: period of two fields") << false << "3,12:00" << "0:1:0" << 3 << true;
        QTest::newRow("file: empty") << false << "" << "0:0:0" << 0 << false;
        QTest::newRow("file: three fields") << false << "1,2,3" << "0:0:0" << 0 << false;
    }

    void adcSending()
    {
        QFETCH(bool, fromTheModem);
        QFETCH(QString, value);
        QFETCH(QString, period);
        QFETCH(int, count);
        QFETCH(bool, on);
        // Sending by period needs a server to send to.
        w->period_enable_form(1);
        // adc_set is empty in all rows, so that one test covers both ways of treating an empty
        // value.
        const Settings settings{{"adc_send", value}, {"adc_set", ""}, {"adc_spmv", "123"}};
        fromTheModem ? fromModem(settings) : fromFile(settings);
        w->applyAdcSettings(fromTheModem ? MainWindow::ValueSource::ModemAnswers : MainWindow::ValueSource::SettingsFile, false);
        QCOMPARE(QStringLiteral("%1:%2:%3")
                         .arg(ui->spinBox_adc_period_hh->value())
                         .arg(ui->spinBox_adc_period_mm->value())
                         .arg(ui->spinBox_adc_period_ss->value()),
                 period);
        QCOMPARE(ui->spinBox_adc_period_count->value(), count);
        QCOMPARE(ui->checkBox_adc_period_enable->isChecked(), on);
        // An empty value: the modem's answer falls back on the default "0"
        // (voltage), a file's stays empty (current).
        QCOMPARE(ui->comboBox_adc_voltage_current->currentIndex(), fromTheModem ? 0 : 1);
        QCOMPARE(ui->spinBox_adc_voltage->value(), 123);
    }

    // Here the boxes are changed outside a load, as by a user, so their own reactions have to
    // correct the period and store it.
    void adcPeriodIsNormalised()
    {
        {
            // The stored period starts at zero. The block ends the QSettings object, so the zeros
            // are written before the boxes react.
            const std::unique_ptr<QSettings> setFile = openSetFile();
            for (const char *key : {"adc_period_hh_t", "adc_period_mm_t", "adc_period_ss_t"})
                setFile->setValue(QLatin1String(key), 0);
        }
        // With a count of 0, entering 30 minutes must raise the count to 1, because a period needs
        // at least one measurement.
        ui->spinBox_adc_period_count->setValue(0);
        ui->spinBox_adc_period_mm->setValue(30);
        QCOMPARE(ui->spinBox_adc_period_count->value(), 1);
        // 24 hours is the longest period, so the 30 minutes entered before must drop to 0.
        ui->spinBox_adc_period_hh->setValue(24);
        QCOMPARE(ui->spinBox_adc_period_mm->value(), 0);
        QCOMPARE(ui->spinBox_adc_period_ss->value(), 0);
        const std::unique_ptr<QSettings> setFile = openSetFile();
        // The new hours are in the settings file straight after the change, without a separate
        // save.
        QCOMPARE(setFile->value(QStringLiteral("adc_period_hh_t")).toInt(), 24);
    }

    void gpioLines()
    {
        // Counts the index changes of the direction box. qOverload picks the signal with the
        // index, which matters where Qt also offers one with the text.
        QSignalSpy direction(ui->comboBox_direction_gpio2, qOverload<int>(&QComboBox::currentIndexChanged));
        ui->comboBox_direction_gpio2->setCurrentIndex(1);
        // Forgets the change made by the test itself. What is counted from here on comes from the
        // parser, which has to move the index away and back, two signals, to make the reaction run
        // for an unchanged direction.
        direction.clear();
        fromModem({{"gpio_set2", "1,0"},
                   {"gpio_out2", "1,1,1"},
                   {"gpio_out3", ""},
                   {"gpio_ifnc1", "3"},
                   {"gpio_impulse4", "90000000"},
                   {"gpio_impulse5", "3723004"},
                   {"count_tau1", "2500"}});
        w->applyGpioDirection(2);
        // The change reaction ran although the direction was already "Out".
        QCOMPARE(direction.count(), 2);
        QCOMPARE(ui->comboBox_direction_gpio2->currentIndex(), 1);
        // The fields of 1,1,1 are the output type, the saving of the status and the active level.
        // The last is turned round in the box: 1 shows index 0 and 0 shows index 1, as the empty
        // file value below confirms.
        w->applyGpioOutputMode(2, false);
        QCOMPARE(ui->comboBox_output_type_gpio2->currentIndex(), 1);
        QCOMPARE(ui->comboBox_status_save_gpio2->currentIndex(), 1);
        QCOMPARE(ui->comboBox_active_level_gpio2->currentIndex(), 0);
        // An empty answer takes the default "0,1,1"; an empty file value is 0,0,0.
        w->applyGpioOutputMode(3, false);
        QCOMPARE(ui->comboBox_status_save_gpio3->currentIndex(), 1);
        QCOMPARE(ui->comboBox_active_level_gpio3->currentIndex(), 0);
        fromFile({{"gpio_out3", ""}});
        w->applyGpioOutputMode(3, false);
        QCOMPARE(ui->comboBox_output_type_gpio3->currentIndex(), 0);
        QCOMPARE(ui->comboBox_status_save_gpio3->currentIndex(), 0);
        QCOMPARE(ui->comboBox_active_level_gpio3->currentIndex(), 1);
        // Back to the modem, because the file arranged in between had become the source of the
        // lookups.
        fromModem({{"gpio_ifnc1", "3"}, {"gpio_impulse4", "90000000"}, {"gpio_impulse5", "3723004"},
                   {"count_tau1", "2500"}});
        w->applyGpioInputFunction(1, false);
        // The function number counts from 1 and the box from 0, so 3 selects index 2.
        QCOMPARE(ui->comboBox_gpio1_oper_alg_in->currentIndex(), 2);
        // 90000000 ms are 25 hours, more than a time of day can hold, so the second set here must
        // remain.
        ui->timeEdit_pulse_width_gpio4->setTime(QTime(0, 0, 1));
        w->applyGpioImpulse(4, false);
        QCOMPARE(ui->timeEdit_pulse_width_gpio4->time(), QTime(0, 0, 1));
        w->applyGpioImpulse(5, false);
        QCOMPARE(ui->timeEdit_data_absence_gpio5->time(), QTime(1, 2, 3, 4));
        w->applyPulseCounterTime(1, false);
        // 2500 ms are split between the two boxes as 2 s and 500 ms.
        QCOMPARE(ui->spinBox_pulse_counter_ss_gpio1->value(), 2);
        QCOMPARE(ui->spinBox_pulse_counter_ms_gpio1->value(), 500);
        // An output without an answer shows inactive.
        ui->label_cts->setEnabled(true);
        w->readGpioOutputState(7);
        QVERIFY(!ui->label_cts->isEnabled());
        // A bulk answer without the line leaves the label alone.
        probe(w).arrangeModemAnswers("at$orv_all?\r^gpio_state5:0,1\r\n^gpio_state6:1,0\r\n\r\nOK\r\n");
        ui->label_dsr->setEnabled(true);
        ui->label_cts->setEnabled(true);
        ui->label_dcd->setEnabled(false);
        // Off before the call, so that the check after it shows that parsing the states does not
        // leave the reading flag switched on.
        w->setReadingFromModem(false);
        w->parseGpioOutputStates();
        QVERIFY(!probe(w).readingFromModem());
        QVERIFY(ui->label_cts->isEnabled());
        QVERIFY(ui->label_dcd->isEnabled());
        QVERIFY(!ui->label_dsr->isEnabled());
    }

    // Opening a file shows no counted pulses or sent SMS; a read does.
    void countersOnlyFromTheModem()
    {
        // The same values serve both sources, so the different results come from the source alone:
        // 0 for the file, 77 and 12 for the modem.
        const Settings settings{{"count_state1", "77"}, {"sms_count", "12"}};
        fromFile(settings);
        w->applyPulseCounterState(1, MainWindow::ValueSource::SettingsFile, false);
        w->applySmsSettings(MainWindow::ValueSource::SettingsFile);
        QCOMPARE(ui->lineEdit_pulse_counter_gpio1_reset->text(), QStringLiteral("0"));
        QCOMPARE(ui->lineEdit_sms_counter_value->text(), QStringLiteral("0"));
        fromModem(settings);
        w->applyPulseCounterState(1, MainWindow::ValueSource::ModemAnswers, false);
        w->applySmsSettings(MainWindow::ValueSource::ModemAnswers);
        QCOMPARE(ui->lineEdit_pulse_counter_gpio1_reset->text(), QStringLiteral("77"));
        QCOMPARE(ui->lineEdit_sms_counter_value->text(), QStringLiteral("12"));
    }

    // A csd value of 0 switches CSD off. The group box is set back to index 0 only if CSD was on
    // before; otherwise it keeps the 9 of the test. 15 stands for any number, and 7 selects index
    // 6. The SMS switches need three fields, and just a 1 counts as on: 2,2,2 and 1,1 both give
    // 000.
    void csdAndSms_data()
    {
        QTest::addColumn<QString>("csd");
        QTest::addColumn<bool>("csdOnBefore");
        QTest::addColumn<bool>("csdOn");
        QTest::addColumn<bool>("anyNumber");
        QTest::addColumn<int>("group");
        QTest::addColumn<QString>("sms");
        QTest::addColumn<QString>("switches");
        QTest::newRow("off while off: group kept") << "0" << false << false << false << 9 << "1,0,1" << "101";
        QTest::newRow("off while on: group 1") << "0" << true << false << false << 0 << "2,2,2" << "000";
        QTest::newRow("any number") << "15" << false << true << true << 0 << "1,1" << "000";
        QTest::newRow("group 7") << "7" << true << true << false << 6 << "0,1,0" << "010";
    }

    void csdAndSms()
    {
        QFETCH(QString, csd);
        QFETCH(bool, csdOnBefore);
        QFETCH(bool, csdOn);
        QFETCH(bool, anyNumber);
        QFETCH(int, group);
        QFETCH(QString, sms);
        QFETCH(QString, switches);
        // Brings CSD to the state that the row starts from with a real click, so the reactions to
        // it run before the group is chosen below.
        if (ui->checkBox_csd_enable->isChecked() != csdOnBefore)
            ui->checkBox_csd_enable->click();
        ui->comboBox_phone_number_csd->setCurrentIndex(9);
        fromModem({{"csd_set", csd}, {"sms_set", sms}, {"sms_text", toUcs2Hex(QStringLiteral("Тест"))}});
        w->applyCsdSettings();
        w->applySmsSettings(MainWindow::ValueSource::ModemAnswers);
        QCOMPARE(ui->checkBox_csd_enable->isChecked(), csdOn);
        // The box for any number is compared only while CSD is on, since the rows with CSD off
        // make no statement about it.
        if (csdOn)
            QCOMPARE(ui->checkBox_phone_number_any->isChecked(), anyNumber);
        QCOMPARE(ui->comboBox_phone_number_csd->currentIndex(), group);
        // The three switches become one text of ones and zeros in the order of the fields in
        // sms_set, so a mismatch shows all of them at once.
        const QString shown = QString::number(ui->checkBox_sms_add_time->isChecked())
                + QString::number(ui->checkBox_add_sms_counter->isChecked())
                + QString::number(ui->checkBox_add_extention_for_gpio->isChecked());
        QCOMPARE(shown, switches);
        QCOMPARE(ui->lineEdit_sms_text->text(), QStringLiteral("Тест"));
    }

    // The default settings put the factory service-mode password, hidden,
    // into the SMS password; a read leaves the field as it is.
    void smsPasswordOfTheDefaults()
    {
        // No settings are needed: the password comes from prog.ini and not from the source that is
        // read.
        fromFile({});
        ui->lineEdit_sms_password->setText(QStringLiteral("mine"));
        w->applySmsSettings(MainWindow::ValueSource::SettingsFile);
        QVERIFY(!ui->checkBox_sms_password_change->isChecked());
        QCOMPARE(ui->lineEdit_sms_password->text(), QStringLiteral("mine"));
        {
            // A block of its own, so that the password is written to prog.ini before the defaults
            // are applied.
            QSettings prog(m_environment.config(QStringLiteral("prog.ini")), QSettings::IniFormat);
            prog.setValue(QStringLiteral("factory_service_password"), QStringLiteral("2468"));
        }
        w->applySmsSettings(MainWindow::ValueSource::Defaults);
        QVERIFY(ui->checkBox_sms_password_change->isChecked());
        QCOMPARE(ui->lineEdit_sms_password->text(), QStringLiteral("2468"));
        QCOMPARE(ui->lineEdit_sms_password->echoMode(), QLineEdit::Password);
        QSettings prog(m_environment.config(QStringLiteral("prog.ini")), QSettings::IniFormat);
        // Removes the entry again, so that later tests that apply defaults do not find it.
        prog.remove(QStringLiteral("factory_service_password"));
    }

    // The interval in seconds is split into minutes and seconds: 90 gives 1 and 30, 120 gives 2
    // and 0. Zero and an empty value switch keep-alive off but show one minute, not 0:00. The own
    // identification string is chosen for 0,0,1,1 and for none of the other rows.
    void connectionCheckAndIdentification_data()
    {
        QTest::addColumn<QString>("interval");
        QTest::addColumn<QString>("idSet");
        QTest::addColumn<bool>("keepAlive");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<bool>("customString");
        QTest::newRow("90 s") << "90" << "0,0,1,1" << true << 1 << 30 << true;
        QTest::newRow("120 s") << "120" << "1,1,0,0" << true << 2 << 0 << false;
        QTest::newRow("0") << "0" << "0,0,0" << false << 1 << 0 << false;
        QTest::newRow("empty") << "" << "" << false << 1 << 0 << false;
    }

    void connectionCheckAndIdentification()
    {
        QFETCH(QString, interval);
        QFETCH(QString, idSet);
        QFETCH(bool, keepAlive);
        QFETCH(int, minutes);
        QFETCH(int, seconds);
        QFETCH(bool, customString);
        // The answer for the second address has no comma and cannot be split, so this text must
        // survive.
        ui->lineEdit_ping_ip2->setText(QStringLiteral("kept.example"));
        if (ui->checkBox_disconnect_interval_send_sms->isChecked())
            ui->checkBox_disconnect_interval_send_sms->click();
        // In 0,20 the group is 0. That leaves the SMS off and the group box at this index, while
        // the 20 is still taken over.
        ui->comboBox_phone_disconnect_interval_send_sms->setCurrentIndex(4);
        fromModem({{"ping_ipp1", "host.example,0"},
                   {"ping_ipp2", "no-comma"},
                   {"err_sms", "0,20"},
                   {"id_intv", interval},
                   {"id_set", idSet}});
        w->applyPingSettings();
        w->applyIdSettings();
        QCOMPARE(ui->lineEdit_ping_ip1->text(), QStringLiteral("host.example"));
        QCOMPARE(ui->lineEdit_ping_ip2->text(), QStringLiteral("kept.example"));
        QVERIFY(!ui->checkBox_disconnect_interval_send_sms->isChecked());
        QCOMPARE(ui->comboBox_phone_disconnect_interval_send_sms->currentIndex(), 4);
        QCOMPARE(ui->spinBox_disconnect_interval_send_sms->value(), 20);
        QCOMPARE(ui->checkBox_enable_keep_alive->isChecked(), keepAlive);
        QCOMPARE(ui->spinBox_period_send_keep_alive_mm->value(), minutes);
        QCOMPARE(ui->spinBox_period_send_keep_alive_ss->value(), seconds);
        QCOMPARE(ui->radioButton_id_server_custom_string->isChecked(), customString);
    }

    // The baud code counts from 1, so 5 selects index 4, and 0 and 1 both end at index 0. The
    // second field gives the data bits index directly. A line with three fields in place of five
    // is not used in part: all goes to index 0. Parallel mode is on for mode 0, not for an empty
    // one.
    void serialPorts_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("parallel");
        QTest::addColumn<int>("baud");
        QTest::addColumn<int>("dataBits");
        QTest::newRow("9600, parallel") << "0" << "5,1,0,0,0" << true << 4 << 1;
        QTest::newRow("baud 0 is the first item") << "1" << "0,1,0,0,0" << false << 0 << 1;
        QTest::newRow("baud 1 as well") << "2" << "1,0,0,0,0" << false << 0 << 0;
        QTest::newRow("wrong field count: 600") << "" << "5,1,0" << false << 0 << 0;
    }

    void serialPorts()
    {
        QFETCH(QString, mode);
        QFETCH(QString, line);
        QFETCH(bool, parallel);
        QFETCH(int, baud);
        QFETCH(int, dataBits);
        fromFile({{"port_mode", mode}, {"port_set0", line}});
        w->applyPortSettings();
        QCOMPARE(ui->checkBox_parallel_mode->isChecked(), parallel);
        QCOMPARE(ui->comboBox_baud_rate_485->currentIndex(), baud);
        QCOMPARE(ui->comboBox_data_bits_485->currentIndex(), dataBits);
    }

    // The modem numbers the profiles differently from the page: its 0 is profile 6 there, while 1
    // to 4 match. wait_runtime0 is therefore checked in the widgets ending in _6 and
    // wait_start_delay3 in those ending in _3.
    void waitProfiles()
    {
        fromModem({{"wait_pause", "0"},
                   {"wait_runtime0", "125"},
                   {"wait_start_delay3", "59"},
                   {"wait_power2", "2"},
                   {"wait_power0", "1"},
                   {"wait_callup0", "3"},
                   {"wait_calldn4", "0"},
                   {"wait_gpio_cnt1", "1,2,0,0,2,1"},
                   {"wait_gpio_cnt2", "1,2,0,0,2"}});
        // Switched on first, so that the 0 in wait_calldn4 has something to switch off. The front
        // of profile 2 is set to 2 below for the same reason.
        if (!ui->checkBox_wait_on_call_4->isChecked())
            ui->checkBox_wait_on_call_4->click();
        ui->comboBox_wait_gpio1_active_2->setCurrentIndex(2);
        w->applyWaitSettings();
        QVERIFY(!ui->checkBox_wait_interval->isChecked());
        // A pause of 0 unchecks the interval, yet the field shows 1 and not 0.
        QCOMPARE(ui->lineEdit_wait_interval->value(), 1);
        // 125 minutes are 2 h 5 min; the 59 of profile 3 stays below an hour and gives 0 h 59 min.
        QCOMPARE(ui->spinBox_wait_runtime_hh_6->value(), 2);
        QCOMPARE(ui->spinBox_wait_runtime_mm_6->value(), 5);
        QCOMPARE(ui->spinBox_wait_period_hh_3->value(), 0);
        QCOMPARE(ui->spinBox_wait_period_mm_3->value(), 59);
        // 2 means off here and 1 means on, so testing for a value other than zero would get this
        // profile wrong.
        QVERIFY(!ui->checkBox_wait_power_2->isChecked());
        QVERIFY(ui->checkBox_wait_power_6->isChecked());
        QVERIFY(ui->checkBox_wait_off_call_6->isChecked());
        // The call value counts from 1 with 0 for off, so 3 checks the box and selects index 2.
        QCOMPARE(ui->comboBox_wait_off_call_6->currentIndex(), 2);
        QVERIFY(!ui->checkBox_wait_on_call_4->isChecked());
        QCOMPARE(ui->comboBox_wait_on_call_4->currentIndex(), 0);
        const QList<int> profile1{ui->comboBox_wait_gpio1_active_1->currentIndex(),
                                  ui->comboBox_wait_gpio1_passive_1->currentIndex(),
                                  ui->comboBox_wait_gpio2_active_1->currentIndex(),
                                  ui->comboBox_wait_gpio2_passive_1->currentIndex(),
                                  ui->comboBox_wait_gpio3_active_1->currentIndex(),
                                  ui->comboBox_wait_gpio3_passive_1->currentIndex()};
        // The extra parentheses keep the commas of the list from being read as further macro
        // arguments.
        QCOMPARE(profile1, (QList<int>{1, 2, 0, 0, 2, 1}));
        // Five fields: every front of the profile "-".
        QCOMPARE(ui->comboBox_wait_gpio1_active_2->currentIndex(), 0);
        QCOMPARE(ui->comboBox_wait_gpio3_active_2->currentIndex(), 0);
    }

    // An event becomes a row only if it has six fields and a type other than 0, and the rows close
    // up over gaps. The records use the coding of the rows: a stored 1 becomes type 0, and
    // 2,4,1,0,8,30 becomes type 1 with parameter 2, as connecting and disconnecting share one
    // stored type and the even parameter is halved.
    void events_data()
    {
        QTest::addColumn<QStringList>("values");   // events 1, 2, 3 …
        QTest::addColumn<int>("rows");
        QTest::addColumn<QList<int>>("firstRecord");
        QTest::newRow("a gap") << QStringList{"1,0,0,0,1,0", "0,5,5,5,5,5", "1,1,0,0,2,0"} << 2
                               << QList<int>{0, 0, 0, 0, 1, 0};
        // The records follow the rows' coding: connect client 3, sleep mode.
        QTest::newRow("weekly on Monday") << QStringList{"", "", "", "", "2,4,1,0,8,30"} << 1
                                          << QList<int>{1, 2, 1, 0, 8, 30};
        QTest::newRow("five fields or empty: no row") << QStringList{"1,0,0,0,1", ""} << 0 << QList<int>{};
        QStringList all;
        // The remainder keeps the hour between 0 and 23 for all 32 events; event 24 gets hour 0.
        for (int event = 1; event <= 32; ++event)
            all << QStringLiteral("5,1,0,0,%1,0").arg(event % 24);
        QTest::newRow("all 32") << all << 32 << QList<int>{5, 1, 0, 0, 1, 0};
    }

    void events()
    {
        QFETCH(QStringList, values);
        QFETCH(int, rows);
        QFETCH(QList<int>, firstRecord);
        Settings settings;
        // The events count from 1, the list from 0.
        for (int event = 1; event <= values.size(); ++event)
            settings << qMakePair(QStringLiteral("rtc_event%1").arg(event), values.at(event - 1));
        fromFile(settings);
        // Applying twice gives the same rows: each time starts from an empty page.
        for (int time = 0; time < 2; ++time) {
            w->applyEvents();
            QCOMPARE(probe(w).eventCount(), rows);
        }
        // isVisibleTo() asks whether a box would be visible if its parent were, so the page need
        // not be on screen. Used rows come first and the rest stay hidden.
        for (int row = 0; row < 32; ++row)
            QCOMPARE(probe(w).eventGroupBoxes()[row]->isVisibleTo(ui->scrollAreaWidgetContents_events), row < rows);
        // Without a row there is no first record to compare, and the column is empty.
        if (rows > 0) {
            const EventRecord &s = probe(w).eventRecords()[0];
            QCOMPARE((QList<int>{s.eventType, s.eventParam, s.scheduleMode, s.scheduleDays, s.scheduleHour,
                                 s.scheduleMinute}),
                     firstRecord);
        }
        // The last record is in use only when all 32 rows are. With fewer rows it must be zero, so
        // nothing remains from the run with 32.
        const EventRecord &unused = probe(w).eventRecords()[31];
        if (rows < 32)
            QCOMPARE(unused.eventType + unused.eventParam + unused.scheduleHour, 0);
        // The load is ended here and not left to cleanup(), because the button is to be updated
        // after loading.
        done();
        AddEventButton *add = probe(w).addEventButton();
        add->updatePosition();
        QVERIFY(add->hiddenY > add->shownY);
        w->updateAddEventButton();
        // The button moves to its place over time, so its position is polled. A full page has no
        // room for another event, and the button goes to the hidden place below the shown one.
        QTRY_COMPARE_WITH_TIMEOUT(add->y(), rows == 32 ? add->hiddenY : add->shownY, 30000);
    }

    // A row in the modem's coding: a connection's close has the odd parameter.
    void eventRowsInTheModemsCoding_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("parameter");
        QTest::addColumn<int>("shownType");
        QTest::addColumn<int>("shownParameter");
        QTest::newRow("disconnect client 4") << 1 << 7 << 2 << 3;
        QTest::newRow("open the server") << 1 << 10 << 1 << 5;
        QTest::newRow("connect client 1") << 1 << 0 << 1 << 0;
        QTest::newRow("watchdog") << 2 << 0 << 3 << 0;
        QTest::newRow("sleep mode") << 4 << 1 << 5 << 1;
    }

    // Follows one event from the stored value to the widgets. Parameter 7 of the connection type
    // is odd, so it shows as disconnect, type 2, with 7 / 2 = 3; the even 10 shows as connect,
    // type 1, with 5. Watchdog and sleep mode keep their parameter.
    void eventRowsInTheModemsCoding()
    {
        QFETCH(int, type);
        QFETCH(int, parameter);
        QFETCH(int, shownType);
        QFETCH(int, shownParameter);
        // The stored event counts its types from 1.
        fromFile({{"rtc_event1", QStringLiteral("%1,%2,0,0,0,0").arg(type + 1).arg(parameter)}});
        w->applyEvents();
        const MainWindowProbe look = probe(w);
        QCOMPARE(look.eventTypeCombos()[0]->currentIndex(), shownType);
        // The order is that of the types in the box, so shownType selects the parameter box
        // belonging to it. A new type has to be added here in the same place.
        QComboBox *const parameters[] = {look.eventSimCombos()[0], look.eventServerOnCombos()[0],
                                         look.eventServerOffCombos()[0], look.eventWdtCombos()[0],
                                         look.eventGpioCombos()[0], look.eventSleepModeCombos()[0]};
        QCOMPARE(parameters[shownType]->currentIndex(), shownParameter);
    }
};

TARVELO_MAIN_WINDOW_TEST_MAIN(ParsersTest)
#include "tst_parsers.moc"
