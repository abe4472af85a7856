// What the window offers by the connected modem's model, hardware and
// software, what an unplug leaves, and the SMS counter reset that travels
// with one write: the real main window with a simulated modem.
#include "writingsession.h"

#include <QLineEdit>

namespace {

// Visibility is asked relative to the page, so the answer is right even while another page is
// open; plain isVisible() would then be false for a widget that is merely on a page not shown.
bool upsShown(MainWindow *window)
{
    return probe(window).ui()->comboBox_auto_send_status_ups->isVisibleTo(probe(window).ui()->page_work_modes);
}

bool leaderByteShown(MainWindow *window)
{
    return probe(window).ui()->spinBox_leader_byte_value->isVisibleTo(probe(window).ui()->page_work_modes);
}

// The driver is created before the click so that it is there for messages raised while the click
// is handled. The modem must be connected first: without one the read button is disabled and
// click() does nothing.
QStringList readSettings(WritingSession &session)
{
    MessageDriver driver(session.window);
    probe(session.window).ui()->pushButton_read_settings->click();
    return driver.messages;
}

} // namespace

// Each test builds its own session and simulated modem, so unplugging or changing settings in one
// does not reach the next.
class ConnectionStateModemTest : public QObject
{
    Q_OBJECT

private slots:
    // The leader byte depends on the build at the end of the software version: 97999 hides it and
    // 98000 shows it, whatever the model. The UPS choice follows the model, and for OrvKa also the
    // hardware: 7.5 hides it, 8.0 shows it. OrvNu has it even with an empty hardware version.
    void modelFeatures_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("hardware");
        QTest::addColumn<QString>("software");
        QTest::addColumn<bool>("ups");
        QTest::addColumn<bool>("leaderByte");
        QTest::newRow("OrvKa 7.5, build 98000") << "OrvKa" << "7.5" << "2.2-0.098000" << false << true;
        QTest::newRow("OrvKa 8.0, build 97999") << "OrvKa" << "8.0" << "2.2-0.097999" << true << false;
        QTest::newRow("OrvLo, build 98000") << "OrvLo" << "8.0" << "2.2-0.098000" << false << true;
        QTest::newRow("OrvMi, build 97999") << "OrvMi" << "7.0" << "2.2-0.097999" << true << false;
        QTest::newRow("OrvNu, build 98000") << "OrvNu" << "" << "2.2-0.098000" << true << true;
    }

    void modelFeatures()
    {
        QFETCH(QString, model);
        QFETCH(QString, hardware);
        QFETCH(QString, software);
        QFETCH(bool, ups);
        QFETCH(bool, leaderByte);
        // The model's usual identity is the base, and the row replaces only hardware and software.
        // This must be complete before the session is built from it.
        SimulatedModemIdentity identity = SimulatedModemIdentity::ofModel(model);
        identity.hardware = hardware;
        identity.software = software;
        WritingSession session(identity);
        QVERIFY(session.start());
        MainWindow *window = session.window;
        QCOMPARE(upsShown(window), ups);
        QCOMPARE(leaderByteShown(window), leaderByte);
        QCOMPARE(probe(window).ui()->checkBox_enable_leader_byte->isEnabled(), leaderByte);
        // Where the leader byte is not offered, its switch must also be off and its value 0, not
        // merely hidden.
        if (!leaderByte) {
            QVERIFY(!probe(window).ui()->checkBox_enable_leader_byte->isChecked());
            QCOMPARE(probe(window).ui()->spinBox_leader_byte_value->value(), 0);
        }

        // Unplugged, the window offers everything again and shows no modem.
        QVERIFY(session.modem.unplug());
        // The window notices the unplug some time later, so both conditions are waited for before
        // the fields and buttons are checked.
        QTRY_VERIFY_WITH_TIMEOUT(!probe(window).connected() && window->awaitingConnection(), 30000);
        Ui_MainWindow *ui = probe(window).ui();
        for (QLineEdit *identityField : {ui->lineEdit_device_name, ui->lineEdit_hard_version, ui->lineEdit_soft_version,
                                         ui->lineEdit_imei})
            QCOMPARE(identityField->text(), QStringLiteral("-"));
        QCOMPARE(ui->pushButton_read_settings->toolTip(),
                 window->tr("Read settings from modem\n(Modem is not connected)"));
        QCOMPARE(ui->pushButton_write_settings->toolTip(),
                 window->tr("Write settings to modem\n(Modem is not connected)"));
        for (QWidget *action : std::initializer_list<QWidget *>{ui->pushButton_read_settings, ui->pushButton_write_settings,
                                                                ui->toolButton_update_firmware,
                                                                ui->pushButton_activate_interface_converter})
            QVERIFY2(!action->isEnabled(), qPrintable(action->objectName()));
        // In rows such as OrvKa 7.5 the UPS choice was hidden a moment ago, so this shows that the
        // old modem's limits are lifted.
        QVERIFY(upsShown(window));
        QVERIFY(leaderByteShown(window));
        QVERIFY(ui->checkBox_enable_leader_byte->isEnabled());
        QVERIFY(ui->pushButton_bluetoorh_enabled->isEnabled());
        QVERIFY(!window->sessionReady());
    }

    void smsCounterResetTravelsWithOneWrite()
    {
        WritingSession session;
        session.modem.setSettings({{QStringLiteral("sms_count"), QStringLiteral("42")}});
        QVERIFY(session.start());
        MainWindow *window = session.window;
        readSettings(session);
        QCOMPARE(probe(window).ui()->lineEdit_sms_counter_value->text(), QStringLiteral("42"));
        {
            // The block ends this driver's life before the write starts.
            MessageDriver notice(window);
            probe(window).ui()->pushButton_reset_sms_counter_value->click();
            QCOMPARE(notice.messages.size(), 1);
            QVERIFY(notice.last().contains(window->tr("Counter will be reset after writing\nthe settings to modem")));
        }
        QCOMPARE(probe(window).ui()->lineEdit_sms_counter_value->text(), QStringLiteral("0"));
        // The 0 in the field is so far only on screen: the reset is armed and counts as a changed
        // setting, but the modem has yet to be told.
        QVERIFY(probe(window).resetSmsCounter());
        QVERIFY(probe(window).settingsChanged());
        session.write();
        // The list is searched for a whole command, so it must be exactly this one, with nothing
        // after the equals sign; "at$sms_count=0" would not match.
        QVERIFY(session.written.contains("at$sms_count="));
        QVERIFY(!probe(window).resetSmsCounter());
        // The first write used the reset up, so a second one must not send it again. The check
        // needs written to hold the latest write's commands alone.
        session.write();
        QVERIFY(!session.written.contains("at$sms_count="));
        // An earlier read filled the field with the modem's 42, so a 0 after this read comes from
        // the modem and not from the click.
        readSettings(session);
        QCOMPARE(probe(window).ui()->lineEdit_sms_counter_value->text(), QStringLiteral("0"));
    }

    void smsCounterResetWithoutTheModemArmsNothing()
    {
        WritingSession session;
        session.modem.setSettings({{QStringLiteral("sms_count"), QStringLiteral("42")}});
        QVERIFY(session.start());
        MainWindow *window = session.window;
        QVERIFY(session.modem.unplug());
        QTRY_VERIFY_WITH_TIMEOUT(!probe(window).connected(), 30000);
        {
            MessageDriver notice(window);
            probe(window).ui()->pushButton_reset_sms_counter_value->click();
            // An empty list straight after the click might only mean that a message had not been
            // seen yet, so the driver is given two more looks first.
            QVERIFY(notice.looks.waitForNextTwo());
            QVERIFY(notice.messages.isEmpty());
        }
        QVERIFY(!probe(window).resetSmsCounter());
        QVERIFY(session.modem.plug());
        QVERIFY(session.waitUntilConnected());
        session.write();
        // Without this, a write that sent nothing would also pass the next check.
        QVERIFY(!session.written.isEmpty());
        QVERIFY(!session.written.contains("at$sms_count="));
        // The modem's own counter is compared too, so a reset sent in any other form would still
        // be caught.
        QCOMPARE(session.modem.configuration().value(QStringLiteral("sms_count")), QByteArray("42"));
    }
};

TARVELO_MAIN_WINDOW_TEST_MAIN(ConnectionStateModemTest)
#include "tst_connectionstatemodem.moc"
