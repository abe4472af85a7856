// Field rules of the CSD, SMS, server and work-modes pages on the real main
// window without a modem: what enables what, the number of server
// connections, the counter reset without a modem and the model features.
#include "changemarker.h"
#include "mainwindowharness.h"
#include "messagedriver.h"
#include "ui_mainwindow.h"

#include "app/globals.h"
#include "dialogs/serveraccesssettings.h"
#include "link/modemidentity.h"
#include "mainwindow/passwordlineedit.h"
#include "mainwindow/stylesheets.h"

#include <QAbstractAnimation>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QtTest>

namespace {

// The style sheet is compared as a whole, so a label with the disabled style and anything added to
// it does not count as greyed.
bool greyed(QLabel *label)
{
    return label->styleSheet() == QLatin1String(StyleSheets::labelDisabled);
}

// Uses click() and not setChecked(), so that the handlers of a user's click run. A button already
// in the wanted state sends no signal at all, and a disabled one ignores the click, so the caller
// must enable it first.
void clickTo(QAbstractButton *button, bool checked)
{
    if (button->isChecked() != checked)
        button->click();
}

} // namespace

// All tests work on one window, made in initTestCase() and retired in cleanupTestCase(). A test
// therefore cannot rely on the start values of the page: it sets what it needs, mostly through
// clickTo() and resetServerPage(), and some put back what would disturb the tests after them.
class PageRulesTest : public QObject
{
    Q_OBJECT

private:
    // A member, so that it outlives the window started in it.
    TestEnvironment m_environment;
    // Null until initTestCase() has run. The small accessors below go through it and may only be
    // used after that.
    MainWindow *m_window = nullptr;

    Ui_MainWindow *ui() const { return probe(m_window).ui(); }
    // Widgets are found by name, the prefix followed by the number: 3 with the first prefix below
    // gives checkBox_connections_connection_3.
    QAbstractButton *button(const char *prefix, int n) const { return m_window->numbered<QAbstractButton>(prefix, n); }
    QAbstractButton *connection(int n) const { return button("checkBox_connections_connection_", n); }
    QAbstractButton *server(int n) const { return button("pushButton_enable_server_", n); }
    QAbstractButton *client(int n) const { return button("pushButton_enable_client_", n); }

    // Every connection off and in client mode.
    void resetServerPage()
    {
        // The order matters. The mode buttons work only while their connection is on, so each
        // connection is switched on first, put into client mode and only then switched off.
        // Clicking the client button of a connection that is off would change nothing.
        for (int n = 1; n <= 5; ++n) {
            clickTo(connection(n), true);
            clickTo(client(n), true);
            clickTo(connection(n), false);
        }
        QCOMPARE(probe(m_window).serverConnectionCount(), 0);
    }

    // A step of a click sequence on the server page: "c3" the connection
    // switch of 3, "s3" its server button, "k3" its client button.
    void clickStep(const QString &step)
    {
        // "c3" splits into the letter and the number 3. A letter other than c or s is taken as the
        // client button.
        const int n = step.mid(1).toInt();
        QAbstractButton *target = step.at(0) == QLatin1Char('c') ? connection(n)
                : step.at(0) == QLatin1Char('s')                  ? server(n)
                                                                  : client(n);
        // A click on a disabled button is silently ignored, so a sequence with an impossible step
        // is reported here instead of giving a puzzling count later.
        QVERIFY2(target->isEnabled(), qPrintable(step));
        target->click();
    }

    // These settings are common to all server connections. They are open as soon as one connection
    // acts as a server, and each label must be greyed exactly when its field is closed.
    void verifySharedServerSettings(bool on)
    {
        for (QWidget *widget : std::initializer_list<QWidget *>{ui()->spinBox_server_port, ui()->comboBox_phone_group_server,
                                                                ui()->stackedWidget_interfaces_server,
                                                                ui()->pushButton_access_settigns})
            QCOMPARE(widget->isEnabled(), on);
        for (QLabel *label : {ui()->label_server_port, ui()->label_phone_group_server, ui()->label_server_access_settings})
            QCOMPARE(greyed(label), !on);
    }

private slots:
    void initTestCase()
    {
        m_window = startMainWindow(m_environment, withoutModemSearch());
        // Makes the present values the baseline that later changes are measured against.
        m_window->activateCheckChangedSet();
    }

    void cleanupTestCase() { retireMainWindow(m_window); }

    // --- CSD and SMS ---------------------------------------------------------

    void csdEnabling_data()
    {
        QTest::addColumn<bool>("csdOn");
        QTest::addColumn<bool>("anyNumber");
        QTest::newRow("on, group") << true << false;
        QTest::newRow("on, any number") << true << true;
        QTest::newRow("off, group") << false << false;
        QTest::newRow("off, any number") << false << true;
    }

    void csdEnabling()
    {
        QFETCH(bool, csdOn);
        QFETCH(bool, anyNumber);
        // The any-number box can be clicked only while data calls are on. They are therefore
        // switched on first, whatever the previous row left, and get the row's own value last.
        clickTo(ui()->checkBox_csd_enable, true);
        clickTo(ui()->checkBox_phone_number_any, anyNumber);
        clickTo(ui()->checkBox_csd_enable, csdOn);
        // The group list is open in just one of the four rows: with calls on and any number on, it
        // is closed and its label greyed.
        const bool groupChoice = csdOn && !anyNumber;
        QCOMPARE(ui()->comboBox_phone_number_csd->isEnabled(), groupChoice);
        QCOMPARE(greyed(ui()->label_phone_number_csd), !groupChoice);
        QCOMPARE(ui()->comboBox_csd_interface->isEnabled(), csdOn);
        QCOMPARE(ui()->stackedWidget_csd_interfaces->isEnabled(), csdOn);
        QCOMPARE(ui()->checkBox_phone_number_any->isEnabled(), csdOn);
        QCOMPARE(greyed(ui()->label_csd_interface), !csdOn);
        QCOMPARE(greyed(ui()->label_phone_number_any), !csdOn);
        if (csdOn && anyNumber) {
            // Calls from any number off again: the group choice opens.
            ui()->checkBox_phone_number_any->click();
            QVERIFY(ui()->comboBox_phone_number_csd->isEnabled());
            QVERIFY(!greyed(ui()->label_phone_number_csd));
        }
    }

    void smsPasswordSwitchedOffHidesItsText()
    {
        PasswordLineEdit *field = ui()->lineEdit_sms_password;
        clickTo(ui()->checkBox_sms_password_change, true);
        QVERIFY(field->isEnabled());
        // Makes the password readable first; otherwise the hidden text at the end would prove
        // nothing.
        field->onClicked(false);
        QCOMPARE(field->echoMode(), QLineEdit::Normal);
        ui()->checkBox_sms_password_change->click();
        QVERIFY(!field->isEnabled());
        QCOMPARE(field->echoMode(), QLineEdit::Password);
    }

    void counterResetWithoutAModemArmsNothing()
    {
        QVERIFY(!probe(m_window).connected());
        // Any value other than 0 will do: the wait below then shows that the click really cleared
        // the field.
        ui()->lineEdit_sms_counter_value->setText(QStringLiteral("17"));
        MessageDriver driver(m_window);
        ui()->pushButton_reset_sms_counter_value->click();
        QTRY_COMPARE_WITH_TIMEOUT(ui()->lineEdit_sms_counter_value->text(), QStringLiteral("0"), 30000);
        // Without a modem the click changes the field only. A reset left pending here would be
        // carried out on a modem connected later.
        QVERIFY(!probe(m_window).resetSmsCounter());
        QVERIFY(driver.messages.isEmpty());
    }

    // A list cleared for refilling reports index -1: the slot must not take
    // that for the user's choice.
    void clearedListsRunNoChangeCheck_data()
    {
        QTest::addColumn<QString>("combo");
        for (const char *name : {"comboBox_phone_number_csd", "comboBox_csd_interface", "comboBox_server_interface_all",
                                 "comboBox_phone_group_server"})
            QTest::newRow(name) << name;
    }

    void clearedListsRunNoChangeCheck()
    {
        QFETCH(QString, combo);
        // The CSD choices count while data calls are on.
        clickTo(ui()->checkBox_csd_enable, true);
        clickTo(ui()->checkBox_phone_number_any, false);
        auto *box = m_window->findChild<QComboBox *>(combo);
        // The server lists may be closed at this point, so the list is opened for the test and its
        // former state is restored at the end.
        const bool wasEnabled = box->isEnabled();
        box->setEnabled(true);
        // Clearing the list drops its entries, so they are saved first to refill it with the same
        // ones.
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
        const int index = box->currentIndex();
        // The present choice becomes the baseline, so the checks below start from "nothing
        // changed".
        m_window->activateCheckChangedSet();
        QVERIFY(!probe(m_window).settingsChanged());
        box->clear();
        QVERIFY(!probe(m_window).settingsChanged());
        box->addItems(items);
        // Picks an entry that differs from the baseline: 1 if the first was chosen, otherwise 0.
        // The list needs at least two entries for this.
        box->setCurrentIndex(index == 0 ? 1 : 0);
        QVERIFY(probe(m_window).settingsChanged());
        box->setCurrentIndex(index);
        // Going back to the first choice takes the change back, so the window compares values and
        // does not merely remember that something was touched.
        QVERIFY(!probe(m_window).settingsChanged());
        box->setEnabled(wasEnabled);
    }

    // --- servers and clients -------------------------------------------------

    void serverCount_data()
    {
        // Only connections that are on and in server mode count. Switching a server off takes it
        // out of the count but keeps its mode, so "c3 s3 c3 c3" ends at 1. Clicking a checked
        // server button again must not count it twice, and the extra "c2" in the row with three
        // servers adds a client and so nothing.
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<int>("count");
        QTest::newRow("nothing on") << QStringList() << 0;
        QTest::newRow("a client on") << QStringList{"c1"} << 0;
        QTest::newRow("server on 3") << QStringList{"c3", "s3"} << 1;
        QTest::newRow("server 3 back to client") << QStringList{"c3", "s3", "k3"} << 0;
        QTest::newRow("server 3 switched off") << QStringList{"c3", "s3", "c3"} << 0;
        QTest::newRow("server 3 off and on again") << QStringList{"c3", "s3", "c3", "c3"} << 1;
        QTest::newRow("checked server clicked again") << QStringList{"c2", "s2", "s2"} << 1;
        QTest::newRow("three servers") << QStringList{"c1", "s1", "c4", "s4", "c5", "s5", "c2"} << 3;
        QTest::newRow("all five") << QStringList{"c1", "s1", "c2", "s2", "c3", "s3", "c4", "s4", "c5", "s5"} << 5;
    }

    void serverCount()
    {
        QFETCH(QStringList, clicks);
        QFETCH(int, count);
        resetServerPage();
        for (const QString &step : qAsConst(clicks))
            clickStep(step);
        QCOMPARE(probe(m_window).serverConnectionCount(), count);
        // The field on the page must follow the internal count, as pageValues() is checked against
        // the same number in the default settings test.
        QCOMPARE(ui()->lineEdit_server_clients_enabled->text(), QString::number(count));
        verifySharedServerSettings(count != 0);
        for (int n = 1; n <= 5; ++n) {
            // One mode button is always on; they work while the connection is on.
            QVERIFY(client(n)->isChecked() != server(n)->isChecked());
            QCOMPARE(server(n)->isEnabled(), connection(n)->isChecked());
            // The tooltip names what the next click will do and not the present state, so a
            // connection that is on offers to switch it off.
            QCOMPARE(connection(n)->toolTip(),
                     connection(n)->isChecked() ? QStringLiteral("Выключить соединение") : QStringLiteral("Включить соединение"));
        }
    }

    // The default settings put every connection into client mode. The count
    // must then be 0 whatever was on; it used to keep one per connection that
    // was on in server mode, and the modem was written that many servers.
    void defaultSettingsLeaveNoServer()
    {
        resetServerPage();
        // 2 and 4 on as servers, 5 off in server mode.
        for (const char *step : {"c2", "s2", "c4", "s4", "c5", "s5", "c5"})
            clickStep(step);
        // Connection 5 is in server mode but off, so it does not count. It still has to go back to
        // client mode with the others.
        QCOMPARE(probe(m_window).serverConnectionCount(), 2);
        m_window->resetClientSwitches();
        for (int n = 1; n <= 5; ++n)
            QVERIFY(client(n)->isChecked());
        QCOMPARE(probe(m_window).serverConnectionCount(), 0);
        QCOMPARE(ui()->lineEdit_server_clients_enabled->text(), QStringLiteral("0"));
        // The value collected from the page must be 0 as well, not only the counter and the field.
        QVERIFY(m_window->pageValues().value(QStringLiteral("serv_clnt_en")).toString() == QLatin1String("0"));
        verifySharedServerSettings(false);
    }

    void clientSettingsButtonSlides()
    {
        resetServerPage();
        clickStep(QStringLiteral("c3"));
        QWidget *settings = m_window->numbered<QWidget>("pushButton_settings_client_", 3);
        clickStep(QStringLiteral("s3"));
        // Server mode moves both buttons to the right: the settings button from x 96 to 132 and
        // the client button from 8 to 21. The heights stay the same. The positions are awaited
        // because the move is animated.
        QTRY_COMPARE_WITH_TIMEOUT(settings->pos(), QPoint(132, 35), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(client(3)->pos(), QPoint(21, 28), 30000);
        clickStep(QStringLiteral("k3"));
        QTRY_COMPARE_WITH_TIMEOUT(settings->pos(), QPoint(96, 35), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(client(3)->pos(), QPoint(8, 28), 30000);
        // Back and forth faster than the slide: the last choice wins.
        clickStep(QStringLiteral("s3"));
        // Clicked straight after the step before, with no wait between them, so the second slide
        // starts while the first is still under way.
        clickStep(QStringLiteral("k3"));
        QTRY_COMPARE_WITH_TIMEOUT(settings->pos(), QPoint(96, 35), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(client(3)->pos(), QPoint(8, 28), 30000);
        // And stays there once every slide has ended: a slide that did not give
        // way would still be under way here, or would have moved the buttons.
        QTRY_VERIFY_WITH_TIMEOUT(settings->findChildren<QAbstractAnimation *>(QString(), Qt::FindDirectChildrenOnly).isEmpty(),
                                 30000);
        QCOMPARE(settings->pos(), QPoint(96, 35));
        QCOMPARE(client(3)->pos(), QPoint(8, 28));
    }

    void interfaceRule_data()
    {
        // The interface choice closes only if connection 5 has the very check that the chosen
        // identifier stands for. A password check closes it under ByPassword but not under ByIp,
        // and without an identifier it stays open even with both checks on.
        QTest::addColumn<int>("identifier");
        QTest::addColumn<bool>("ipCheck5");
        QTest::addColumn<bool>("passwordCheck5");
        QTest::addColumn<bool>("interfaceOpen");
        QTest::newRow("by password, password check on 5") << int(ServerAccess::ByPassword) << false << true << false;
        QTest::newRow("by password, only an IP check on 5") << int(ServerAccess::ByPassword) << true << false << true;
        QTest::newRow("by IP, IP check on 5") << int(ServerAccess::ByIp) << true << false << false;
        QTest::newRow("by IP, only a password check on 5") << int(ServerAccess::ByIp) << false << true << true;
        QTest::newRow("no identifier, both checks on 5") << 0 << true << true << true;
    }

    void interfaceRule()
    {
        QFETCH(int, identifier);
        QFETCH(bool, ipCheck5);
        QFETCH(bool, passwordCheck5);
        QFETCH(bool, interfaceOpen);
        // The rule is on the interface choice of the ports' non-parallel mode.
        clickTo(ui()->checkBox_parallel_mode, false);
        resetServerPage();
        for (const char *step : {"c5", "s5"})
            clickStep(step);
        ServerAccessSettings *access = probe(m_window).serverAccessSettings();
        access->identifierType = identifier;
        for (int i = 0; i < ServerAccess::connectionCount; ++i) {
            // The arrays count from 0, so index 4 is connection 5. All other entries are cleared,
            // which keeps earlier rows from having a say.
            access->ipCheckEnabled[i] = i == 4 && ipCheck5;
            access->passwordCheckEnabled[i] = i == 4 && passwordCheck5;
        }
        // The fields were written directly and not through the settings dialog, so the rule has to
        // be run by hand.
        m_window->updateServerInterfaceAll();
        QCOMPARE(ui()->comboBox_server_interface_all->isEnabled(), interfaceOpen);
        QCOMPARE(greyed(ui()->label_server_interface_all), !interfaceOpen);
        // The window is shared, so the identifier is taken back and the rule run once more, which
        // opens the interface choice for the tests that follow.
        access->identifierType = 0;
        m_window->updateServerInterfaceAll();
    }

    // --- work modes ----------------------------------------------------------

    void leaderByteHiddenWhileOnComesBackOffAndZeroed()
    {
        m_window->setLeaderByteVisible(true);
        clickTo(ui()->checkBox_enable_leader_byte, true);
        // Switching the leader byte on fills in 153 and 250. Both differ from 0, so the zeros
        // after hiding show a real reset.
        QCOMPARE(ui()->spinBox_leader_byte_value->value(), 153);
        QCOMPARE(ui()->spinBox_leader_byte_delay->value(), 250);
        QVERIFY(ui()->spinBox_leader_byte_value->isEnabled());
        m_window->setLeaderByteVisible(false);
        // Asks whether the field would be seen if its page were shown. Plain isVisible() would
        // also depend on which page is open.
        QVERIFY(!ui()->spinBox_leader_byte_value->isVisibleTo(ui()->page_work_modes));
        m_window->setLeaderByteVisible(true);
        QVERIFY(ui()->spinBox_leader_byte_value->isVisibleTo(ui()->page_work_modes));
        QVERIFY(!ui()->checkBox_enable_leader_byte->isChecked());
        QCOMPARE(ui()->spinBox_leader_byte_value->value(), 0);
        QCOMPARE(ui()->spinBox_leader_byte_delay->value(), 0);
        QVERIFY(!ui()->spinBox_leader_byte_value->isEnabled());
        QVERIFY(!ui()->spinBox_leader_byte_delay->isEnabled());
        clickTo(ui()->checkBox_enable_leader_byte, false);
    }

    void unknownModelGetsNoUpsAndKeepsBluetooth_data()
    {
        QTest::addColumn<bool>("bluetooth");
        QTest::newRow("Bluetooth on") << true;
        QTest::newRow("Bluetooth off") << false;
    }

    void unknownModelGetsNoUpsAndKeepsBluetooth()
    {
        QFETCH(bool, bluetooth);
        // Both features are set by hand first, so the checks below see what applyModelFeatures()
        // changes and what it leaves alone.
        m_window->setUpsVisible(true);
        m_window->enableBluetoothWidgets(bluetooth);
        // The test holds only for a window that has not met a modem, so this is checked before the
        // features are applied.
        QCOMPARE(probe(m_window).modelCode(), int(NoModel));
        m_window->applyModelFeatures();
        QVERIFY(!ui()->comboBox_auto_send_status_ups->isVisibleTo(ui()->page_work_modes));
        // The Bluetooth button keeps the state it had, which is why both states are tried: a fixed
        // result would fail in one of the rows.
        QCOMPARE(ui()->pushButton_bluetoorh_enabled->isEnabled(), bluetooth);
        m_window->setUpsVisible(true);
        m_window->enableBluetoothWidgets(true);
    }
};

TARVELO_MAIN_WINDOW_TEST_MAIN(PageRulesTest)
#include "tst_pagerules.moc"
