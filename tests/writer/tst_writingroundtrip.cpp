// Read, edit, write, read again through the real window: the modem ends up
// with what it held plus the edits, the write is the golden transcript of its
// profile, and the second read shows the pages as they were written.
#include "messagedriver.h"
#include "readingbench.h"
#include "readingconfiguration.h"

#include "dialogs/clientsettings.h"
#include "dialogs/eventschedule.h"
#include "dialogs/serveraccesssettings.h"
#include "writer/workerthread.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTimeEdit>

namespace {

const QString success = QStringLiteral("Settings were successfully written");

QString goldenPath(const QString &name)
{
    return QStringLiteral(GOLDEN_DIR "/") + name + QStringLiteral(".txt");
}

// The write's commands against its golden file; TARVELO_UPDATE_GOLDEN=1 writes
// the file instead (to be read through before it is committed).
bool matchesGolden(const QString &name, const QList<QByteArray> &commands, QString *difference)
{
    QByteArray text;
    for (const QByteArray &command : commands)
        text += command + '\n';
    if (qEnvironmentVariableIntValue("TARVELO_UPDATE_GOLDEN") == 1) {
        QFile file(goldenPath(name));
        return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
    }
    QFile file(goldenPath(name));
    if (!file.open(QIODevice::ReadOnly)) {
        *difference = QStringLiteral("no golden file ") + goldenPath(name);
        return false;
    }
    const QList<QByteArray> golden = file.readAll().split('\n').mid(0, commands.size() + 1);
    for (int i = 0; i < qMax(golden.size() - 1, commands.size()); ++i) {
        if (golden.value(i) != commands.value(i)) {
            *difference = QStringLiteral("command %1: %2, golden %3")
                                  .arg(i + 1)
                                  .arg(QString::fromUtf8(commands.value(i)), QString::fromUtf8(golden.value(i)));
            return false;
        }
    }
    return true;
}

// Clicks the write button; its message is recorded and closed.
ShownMessage writeThroughTheButton(MainWindow *window)
{
    MessageRecorder recorder(probe(window).dialogWindow());
    probe(window).ui()->pushButton_write_settings->click();
    return recorder.messages.value(0);
}

void setSwitch(QAbstractButton *button, bool on)
{
    if (button->isChecked() != on)
        button->click();
}

template<typename Widget>
Widget *child(QObject *parent, const char *name)
{
    auto *widget = parent->findChild<Widget *>(QLatin1String(name));
    if (!widget)
        qFatal("no widget %s", name);
    return widget;
}

// The commands of the last write: from its login to the debug output on again.
QList<QByteArray> commandsOfWrite(const QList<QByteArray> &all, int from)
{
    QList<QByteArray> commands = all.mid(from);
    const int end = commands.indexOf("at$orv_dbg=1");
    return end < 0 ? commands : commands.mid(0, end + 1);
}

// A map of set_file.ini's general section, as text.
QMap<QString, QString> setFileValues()
{
    const std::unique_ptr<QSettings> settings = openSetFile();
    QMap<QString, QString> values;
    for (const QString &key : settings->childKeys())
        values.insert(key, settings->value(key).toString());
    return values;
}

} // namespace

class WritingRoundTripTest : public QObject
{
    Q_OBJECT

private:
    // Edits on several pages and in the client, server-access and schedule
    // dialogs, with the values the modem must end up with.
    static QMap<QString, QByteArray> editPages(MainWindow *window)
    {
        probe(window).ui()->spinBox_sim_change_interval->setValue(77);
        probe(window).ui()->spinBox_connect_check_interval->setValue(9);
        probe(window).ui()->lineEdit_wdt_interval->setValue(48);
        probe(window).ui()->lineEdit_phone_number_3->setText(QStringLiteral("+79005550003"));
        probe(window).ui()->spinBox_wait_runtime_mm_2->setValue(45);

        window->openClientSettingsWindow(2);
        child<QLineEdit>(probe(window).clientSettings(), "lineEdit_client_main_ip")->setText(QStringLiteral("second.example"));
        child<QSpinBox>(probe(window).clientSettings(), "spinBox_client_main_port")->setValue(7002);
        child<QAbstractButton>(probe(window).clientSettings(), "pushButton_save")->click();

        probe(window).ui()->pushButton_access_settigns->click();
        child<QLineEdit>(probe(window).serverAccessSettings(), "lineEdit_ip_identifier_1")->setText(QStringLiteral("10.9.8.7"));
        child<QAbstractButton>(probe(window).serverAccessSettings(), "toolButton_access_settings_save")->click();

        // Event 1 every day at 06:30.
        QTimer::singleShot(0, window, [window] {
            EventSchedule *schedule = probe(window).eventScheduleDialog();
            child<QComboBox>(schedule, "comboBox_mode")->setCurrentIndex(0);
            child<QTimeEdit>(schedule, "timeEdit_hh")->setTime(QTime(6, 0));
            child<QTimeEdit>(schedule, "timeEdit_mm")->setTime(QTime(0, 30));
            child<QAbstractButton>(schedule, "pushButton_ok")->click();
        });
        probe(window).eventScheduleButtons()[0]->click();

        // A fixed clock: the PC's clock off, the page's date and time set.
        fixTheClock(window);

        return {{QStringLiteral("sim_chg"), "77"},
                {QStringLiteral("err_check"), "9"},
                {QStringLiteral("wdt_intv"), "48"},
                {QStringLiteral("tel_nb3"), "+79005550003"},
                {QStringLiteral("wait_runtime2"), "45"},
                {QStringLiteral("clnt_ipp2"), "second.example,7002"},
                {QStringLiteral("srv_rcip1"), "10.9.8.7"},
                {QStringLiteral("rtc_event1"), "1,1,0,0,6,30"},
                {QStringLiteral("rtc_set"), "2024,3,7,9,5,00"}};
    }

private slots:
    void roundTrip_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("hardware");
        QTest::addColumn<QString>("software");
        QTest::addColumn<QString>("golden");
        QTest::newRow("OrvKa 7.9, build 97999") << "OrvKa" << "7.9" << "2.2-0.097999" << "orvka-7.9-97999";
        QTest::newRow("OrvKa 8.0, build 98000") << "OrvKa" << "8.0" << "2.2-0.098000" << "orvka-8.0-98000";
        QTest::newRow("OrvLo 8.2, build 98000") << "OrvLo" << "8.2" << "2.2-0.098000" << "orvlo-8.2-98000";
        QTest::newRow("OrvNu, build 97999") << "OrvNu" << "4.3" << "2.2-0.097999" << "orvnu-97999";
    }

    void roundTrip()
    {
        QFETCH(QString, model);
        QFETCH(QString, hardware);
        QFETCH(QString, software);
        QFETCH(QString, golden);
        ReadingBench bench;
        bench.seams.writeTimeoutMs = 3000;
        SimulatedModemIdentity identity = SimulatedModemIdentity::ofModel(model);
        identity.hardware = hardware;
        identity.software = software;
        QVERIFY(startBench(bench, identity));
        MainWindow *window = bench.window;
        QCOMPARE(bench.read().text, QStringLiteral("Settings were successfully read"));
        const QMap<QString, QByteArray> before = bench.modem.configuration();
        const QMap<QString, QByteArray> edits = editPages(window);
        QVERIFY(probe(window).settingsChanged());

        QVERIFY(bench.modem.mark());
        const int from = bench.modem.receivedCommands().size();
        QCOMPARE(writeThroughTheButton(window).text, success);
        QVERIFY(!probe(window).settingsChanged());
        const QMap<QString, QString> writtenPages = setFileValues();

        // The modem holds what it held, the edits, and the Parts' normalisations.
        const QMap<QString, QByteArray> written = bench.modem.written();
        QMap<QString, QByteArray> expected;
        for (auto it = written.cbegin(); it != written.cend(); ++it)
            expected.insert(it.key(), before.value(it.key()));
        for (auto it = edits.cbegin(); it != edits.cend(); ++it)
            expected.insert(it.key(), it.value());
        for (const Normalisation &change : normalisations(window)) {
            if (written.contains(change.key))
                expected.insert(change.key, change.value);
        }
        QStringList differences;
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            if (written.value(it.key()) != it.value())
                differences << QStringLiteral("%1: written %2, expected %3")
                                       .arg(it.key(), QString::fromUtf8(written.value(it.key())),
                                            QString::fromUtf8(it.value()));
        }
        QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QLatin1Char('\n'))));
        const QMap<QString, QByteArray> after = bench.modem.configuration();
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            QCOMPARE(after.value(it.key()), written.value(it.key(), it.value()));

        QString difference;
        QVERIFY2(matchesGolden(golden, commandsOfWrite(bench.modem.receivedCommands(), from), &difference),
                 qPrintable(difference));

        // Read again: the pages are as they were written.
        const ShownMessage second = bench.read();
        QCOMPARE(second.text, QStringLiteral("Settings were successfully read"));
        const QMap<QString, QString> readAgain = setFileValues();
        // Client 2's reserve server is off and went bare: its address is gone.
        const QMap<QString, QString> forgotten{{QStringLiteral("clnt_ip_res2"), QString()},
                                               {QStringLiteral("clnt_port_res2"), QString()}};
        QStringList changed;
        for (auto it = writtenPages.cbegin(); it != writtenPages.cend(); ++it) {
            const QString shown = forgotten.value(it.key(), it.value());
            if (!it.key().startsWith(QLatin1String("current_")) && readAgain.value(it.key()) != shown)
                changed << QStringLiteral("%1: %2 after the write, %3 read again")
                                   .arg(it.key(), it.value(), readAgain.value(it.key()));
        }
        QVERIFY2(changed.isEmpty(), qPrintable(changed.join(QLatin1Char('\n'))));
    }

    // One write with every request a write can carry: a new service password,
    // a new PIN for SIM 1, the PIN of SIM 2 reset, the SMS counter and the
    // pulse counter of GPIO 2 reset.
    void goldenWithRequests()
    {
        ReadingBench bench;
        bench.seams.writeTimeoutMs = 3000;
        QVERIFY(startBench(bench, SimulatedModemIdentity::ofModel(QStringLiteral("OrvMi"))));
        MainWindow *window = bench.window;
        QCOMPARE(bench.read().text, QStringLiteral("Settings were successfully read"));
        fixTheClock(window);
        setSwitch(probe(window).ui()->pushButton_change_service_mode_password, true);
        probe(window).ui()->lineEdit_service_mode_password->setText(QStringLiteral("8642"));
        setSwitch(probe(window).ui()->pushButton_not_change_pin1, true);
        probe(window).ui()->lineEdit_pin_sim1->setText(QStringLiteral("4321"));
        setSwitch(probe(window).ui()->pushButton_not_change_pin2, true);
        probe(window).ui()->lineEdit_pin_sim2->clear();
        {
            // Asked for with their buttons, each with its notice.
            MessageDriver notices(window);
            probe(window).ui()->pushButton_reset_sms_counter_value->click();
            probe(window).ui()->pushButton_pulse_counter_gpio2_reset->click();
        }
        QVERIFY(probe(window).resetSmsCounter());
        QVERIFY(probe(window).resetPulseCounter2());

        const int from = bench.modem.receivedCommands().size();
        QCOMPARE(writeThroughTheButton(window).text, success);
        QString difference;
        QVERIFY2(matchesGolden(QStringLiteral("orvmi-requests"),
                               commandsOfWrite(bench.modem.receivedCommands(), from), &difference),
                 qPrintable(difference));
        // Every request was taken: none stays for the next write.
        QVERIFY(!probe(window).resetSmsCounter());
        QVERIFY(!probe(window).resetPulseCounter2());
        QCOMPARE(probe(window).servicePassword(), QByteArray("8642"));
        QCOMPARE(bench.modem.configuration().value(QStringLiteral("sms_count")), QByteArray("0"));
    }

    // After a firmware change from 1.x to 2.x the settings read before it are
    // written back as soon as the modem is found again: with the reset, the
    // factory software replaced, and the progress going on from 95.
    void goldenAfterFirmwareChange()
    {
        ReadingBench bench;
        bench.seams.writeTimeoutMs = 3000;
        QVERIFY(startBench(bench, SimulatedModemIdentity::ofModel(QStringLiteral("OrvMi"))));
        MainWindow *window = bench.window;
        QCOMPARE(bench.read().text, QStringLiteral("Settings were successfully read"));
        fixTheClock(window);
        QList<int> progress;
        QObject::connect(probe(window).worker(), &WorkerThread::changeProgress, window,
                         [&progress](int value) { progress << value; });

        QVERIFY(bench.modem.unplug());
        QTRY_VERIFY_WITH_TIMEOUT(!probe(window).connected(), 30000);
        probe(window).arrangeFirmwareChangeFrom1x();
        const int from = bench.modem.receivedCommands().size();
        MessageRecorder recorder(probe(window).dialogWindow());
        QVERIFY(bench.modem.plug());
        QTRY_VERIFY_WITH_TIMEOUT(!probe(window).update1xTo2x(), 30000);
        QCOMPARE(recorder.messages.value(0).text, QStringLiteral("Software were successfully written"));
        QList<QByteArray> commands = bench.modem.receivedCommands().mid(from);
        // The window's own login comes first; the write's is the one before the reset.
        commands = commands.mid(commands.lastIndexOf("at$orv_pwd=1738", commands.indexOf("at$orv_reset")));
        QString difference;
        QVERIFY2(matchesGolden(QStringLiteral("orvmi-1x-to-2x"), commandsOfWrite(commands, 0), &difference),
                 qPrintable(difference));
        QVERIFY(!progress.isEmpty());
        QVERIFY(progress.first() >= 95);
        QCOMPARE(progress.last(), 100);
    }

private:
    // The modem with its configuration, and the operator profiles that match it.
    static bool startBench(ReadingBench &bench, const SimulatedModemIdentity &identity)
    {
        bench.environment.writeFile(bench.environment.config(QStringLiteral("opr.ini")), readingfixture::operatorsFile);
        return bench.start(identity, startingConfiguration());
    }

    static void fixTheClock(MainWindow *window)
    {
        setSwitch(probe(window).ui()->pushButton_sync_time_with_pc, false);
        probe(window).ui()->dateTimeEdit_current_date->setDate(QDate(2024, 3, 7));
        probe(window).ui()->timeEdit_current_time_hh->setTime(QTime(9, 0));
        probe(window).ui()->timeEdit_current_time_mm->setTime(QTime(0, 5));
    }

    struct Normalisation
    {
        QString key;
        QByteArray value;
    };

    // The modem's configuration, with a reserve server switched off that still
    // has an address, and a ping target with a second field of its own.
    static QMap<QString, QString> startingConfiguration()
    {
        QMap<QString, QString> settings = readingfixture::configuration();
        settings.insert(QStringLiteral("clnt_rsv2"), QStringLiteral("old-reserve.example,9"));
        settings.insert(QStringLiteral("ping_ipp2"), QStringLiteral("1.1.1.1,5"));
        return settings;
    }

    // What the write sends on purpose other than what the modem held.
    static QList<Normalisation> normalisations(MainWindow *window)
    {
        const QHash<QString, QString> &defaults = probe(window).commandValues().defaults();
        return {
            // Events 1, 3 and 5 in use: the rows close up to events 1 to 3.
            {QStringLiteral("rtc_event2"), "2,7,0,32,23,59"},
            {QStringLiteral("rtc_event3"), "4,3,0,15,12,0"},
            {QStringLiteral("rtc_event5"), "0,0,0,0,0,0"},
            // GPIO 1 is an output: its input role is written from the defaults.
            {QStringLiteral("gpio_sms1"), defaults.value(QStringLiteral("at$gpio_sms1=")).toUtf8()},
            // The page shows an address without leading zeros.
            {QStringLiteral("srv_rcip2"), "192.168.1.10"},
            // A reserve server that is off goes bare.
            {QStringLiteral("clnt_rsv2"), ""},
            // Fixed second fields.
            {QStringLiteral("ping_ipp2"), "1.1.1.1,0"},
            {QStringLiteral("ups_sms"), "4,2"},
        };
    }
};

TARVELO_MAIN_WINDOW_TEST_MAIN(WritingRoundTripTest)
#include "tst_writingroundtrip.moc"
