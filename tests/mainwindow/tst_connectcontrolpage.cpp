// The connection-control and identification pages in the real window: the
// switches and their fields, the wait for a server message, the colour of the
// new service-mode password and the password check before a write or save.
#include "messagecatcher.h"
#include "modaldriver.h"
#include "toolbarwindow.h"
#include "ui_mainwindow.h"

#include <QtTest>

namespace {

// Reads the colour as text in the label's own style sheet, so it matches only this exact spelling,
// spaces included. It says nothing about whether the label is enabled.
bool isGrey(const QLabel *label)
{
    return label->styleSheet().contains(QLatin1String("204, 204, 204"));
}

// Goes through click() so that handlers tied to a user's click run as well as those tied to the
// state. When the button already has the wanted state nothing is clicked and no handler runs. Qt
// ignores click() on a disabled button, so such a button keeps its old state.
void setChecked(QAbstractButton *button, bool checked)
{
    if (button->isChecked() != checked)
        button->click();
}

} // namespace

// One window serves all the test functions and data rows, so switches, texts and the open page
// carry over from one to the next. Each test therefore first puts the controls it depends on into
// a known state, and a new test must do the same.
class ConnectControlPageTest : public QObject
{
    Q_OBJECT

private:
    TestEnvironment m_environment;
    ClosableWindow *m_window = nullptr;
    Ui_MainWindow *ui = nullptr;

private slots:
    // Qt Test runs this once before the first test, and cleanupTestCase once after the last. Until
    // then both pointers are null, so nothing may use them in a member initialiser.
    void initTestCase()
    {
        m_window = startIdleWindow(m_environment);
        ui = probe(m_window).ui();
    }

    void cleanupTestCase() { retireMainWindow(m_window); }

    void switchesEnableTheirFields()
    {
        // Each row ties one switch to the fields it enables and the labels it greys. The two ping
        // rows have no labels, so for them only the field is checked. The table is built inside
        // the test because it copies pointers out of ui, which is set only in initTestCase.
        const struct
        {
            QAbstractButton *onOff;
            QList<QWidget *> fields;
            QList<QLabel *> labels;
        } switches[] = {
            {ui->checkBox_ping_ipp1, {ui->lineEdit_ping_ip1}, {}},
            {ui->checkBox_ping_ipp2, {ui->lineEdit_ping_ip2}, {}},
            {ui->checkBox_disconnect_interval_send_sms,
             {ui->spinBox_disconnect_interval_send_sms, ui->comboBox_phone_disconnect_interval_send_sms},
             {ui->label_disconnect_interval_send_sms, ui->label_phone_disconnect_interval_send_sms}},
            {ui->checkBox_enable_keep_alive,
             {ui->spinBox_period_send_keep_alive_mm, ui->spinBox_period_send_keep_alive_ss,
              ui->lineEdit_keep_alive_text},
             {ui->label_period_send_keep_alive, ui->label_separator_period_send_keep_alive,
              ui->label_keep_alive_text}},
        };
        for (const auto &onOff : switches) {
            // The closing false proves that switching off again disables the fields, not just that
            // they began disabled. A switch that starts off is left alone on the first pass, then
            // clicked on and clicked off; one that starts on is clicked on all three passes.
            for (const bool on : {false, true, false}) {
                setChecked(onOff.onOff, on);
                for (QWidget *field : onOff.fields)
                    QVERIFY2(field->isEnabled() == on, qPrintable(field->objectName()));
                for (QLabel *label : onOff.labels)
                    QVERIFY2(isGrey(label) == !on, qPrintable(label->objectName()));
            }
        }
    }

    // Off, the wait greys all its sub-fields whatever the radio buttons show;
    // on, they follow the radio buttons and the identifier switch again.
    void waitForServerMessage()
    {
        // The order buttons need both switches on to be enabled, so both are set before anything
        // is checked. Later steps toggle them with a bare click() and rely on this known start.
        setChecked(ui->checkBox_enable_id_protocol, true);
        setChecked(ui->checkBox_wait_server_msg, true);
        // Choosing the custom string enables its text field and greys the label of the other
        // choice. This choice stays selected through the off and on steps below, which is why the
        // text field can come back later.
        ui->radioButton_id_server_custom_string->click();
        QVERIFY(ui->lineEdit_id_server_string->isEnabled());
        QVERIFY(isGrey(ui->label_id_server_any_string));
        QVERIFY(ui->radioButton_wait_server_msg_first_id->isEnabled());

        ui->checkBox_wait_server_msg->click();
        // The list type is spelled out because the pointers are of different widget classes, from
        // which the compiler could not deduce one element type. The labels below share one class
        // and need no such help.
        for (QWidget *widget : std::initializer_list<QWidget *>{
                     ui->radioButton_id_server_custom_string, ui->radioButton_id_server_any_string,
                     ui->radioButton_wait_server_msg_first_id, ui->radioButton_wait_server_msg_first_server_msg,
                     ui->lineEdit_id_server_string})
            QVERIFY2(!widget->isEnabled(), qPrintable(widget->objectName()));
        for (QLabel *label : {ui->label_id_server_any_string, ui->label_wait_server_msg_first_id,
                              ui->label_wait_server_msg_first_server_msg})
            QVERIFY2(isGrey(label), qPrintable(label->objectName()));

        // The identifier switched off while the wait is off leaves the order buttons alone.
        ui->radioButton_wait_server_msg_first_id->setEnabled(true);
        // The button was just enabled by hand because the wait had disabled it. Without that, a
        // handler that wrongly disabled it here would go unnoticed, as the button would be
        // disabled either way.
        ui->checkBox_enable_id_protocol->click();
        QVERIFY(!ui->lineEdit_id_protocol->isEnabled());
        QVERIFY(ui->radioButton_wait_server_msg_first_id->isEnabled());

        // With the wait on again, the string field returns because the custom string is still
        // selected. The order button, enabled by hand a moment ago, must now go off, because the
        // identifier switch is off.
        ui->checkBox_wait_server_msg->click();
        QVERIFY(ui->lineEdit_id_server_string->isEnabled());
        QVERIFY(ui->radioButton_id_server_any_string->isEnabled());
        QVERIFY(!ui->radioButton_wait_server_msg_first_id->isEnabled());
        QVERIFY(isGrey(ui->label_wait_server_msg_first_id));

        // Turning the identifier on while the wait is on is enough to bring the order buttons
        // back; the wait switch need not be touched.
        ui->checkBox_enable_id_protocol->click();
        QVERIFY(ui->radioButton_wait_server_msg_first_server_msg->isEnabled());
        QVERIFY(!isGrey(ui->label_wait_server_msg_first_server_msg));

        ui->radioButton_id_server_any_string->click();
        QVERIFY(!ui->lineEdit_id_server_string->isEnabled());
        QVERIFY(!isGrey(ui->label_id_server_any_string));
    }

    // The rows sit on both sides of the limit: three characters are still red and the fourth turns
    // the text blue. An empty field is black, not red, although it too is shorter than four.
    void servicePasswordColour_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("colour");
        QTest::newRow("empty") << "" << "color: rgb(0, 0, 0)";
        QTest::newRow("one character") << "a" << "color: rgb(255, 0, 0)";
        QTest::newRow("three characters") << "abc" << "color: rgb(255, 0, 0)";
        QTest::newRow("fourth typed") << "abcd" << "color: rgb(0, 112, 202)";
    }

    void servicePasswordColour()
    {
        QFETCH(QString, text);
        QFETCH(QString, colour);
        setChecked(ui->pushButton_change_service_mode_password, true);
        // The field is emptied because the previous row's text is still there. The characters then
        // arrive one by one as key presses, so "abcd" passes through three short texts before the
        // colour is checked. The "empty" row types nothing.
        ui->lineEdit_service_mode_password->clear();
        QTest::keyClicks(ui->lineEdit_service_mode_password, text);
        QVERIFY2(ui->lineEdit_service_mode_password->styleSheet().contains(colour),
                 qPrintable(ui->lineEdit_service_mode_password->styleSheet()));
    }

    // The Qel password has no switch column: it is checked in every row, while the other two count
    // only when their switch is on. In "short Qel before short SMS" both "abc" and "ab" are too
    // short, yet only the Qel message is expected, which fixes the order. Page and focused field
    // are left empty in passing rows, where they are not compared.
    void passwordCheck_data()
    {
        QTest::addColumn<QString>("qel");
        QTest::addColumn<bool>("smsChange");
        QTest::addColumn<QString>("sms");
        QTest::addColumn<bool>("serviceChange");
        QTest::addColumn<QString>("service");
        QTest::addColumn<QString>("message"); // empty: passes
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("focused");

        const QString qel = QStringLiteral("Password for Qel Server\n is incorrect");
        const QString sms = QStringLiteral("Password for SMS\n is incorrect");
        const QString service = QStringLiteral("Service mode password\n is incorrect");
        QTest::newRow("all long enough") << "abcd" << true << "abcd" << true << "abcd" << "" << "" << "";
        QTest::newRow("empty Qel") << "" << false << "" << false << "" << qel << "page_id_settings"
                                   << "lineEdit_qel_protocol_password";
        QTest::newRow("short Qel before short SMS") << "abc" << true << "ab" << false << "" << qel
                                                    << "page_id_settings" << "lineEdit_qel_protocol_password";
        QTest::newRow("short SMS, switch off") << "abcd" << false << "abc" << false << "" << "" << "" << "";
        QTest::newRow("short SMS, switch on") << "abcd" << true << "abc" << false << "" << sms << "page_sms"
                                              << "lineEdit_sms_password";
        QTest::newRow("short service, switch off") << "abcd" << false << "" << false << "abc" << "" << "" << "";
        QTest::newRow("short service, switch on") << "abcd" << false << "" << true << "abc" << service
                                                  << "page_device" << "lineEdit_service_mode_password";
    }

    void passwordCheck()
    {
        QFETCH(QString, qel);
        QFETCH(bool, smsChange);
        QFETCH(QString, sms);
        QFETCH(bool, serviceChange);
        QFETCH(QString, service);
        QFETCH(QString, message);
        QFETCH(QString, page);
        QFETCH(QString, focused);
        // The phone-number page is none of the pages a failing check opens, so finding it still
        // shown afterwards proves that a passing check did not change the page.
        ui->pushButton_settings_phone_no->click();
        setChecked(ui->checkBox_sms_password_change, true);
        setChecked(ui->pushButton_change_service_mode_password, true);
        ui->lineEdit_qel_protocol_password->setText(qel);
        ui->lineEdit_sms_password->setText(sms);
        ui->lineEdit_service_mode_password->setText(service);
        // Both switches were turned on above, so each row starts alike whatever the last one left.
        // They take the row's state only once the texts are in: "short SMS, switch off" ends with
        // "abc" in the field and its switch off.
        setChecked(ui->checkBox_sms_password_change, smsChange);
        setChecked(ui->pushButton_change_service_mode_password, serviceChange);
        // The SMS page's switch enables its field.
        ui->lineEdit_sms_password->setEnabled(smsChange);
        MessageCatcher catcher(m_window);
        QCOMPARE(m_window->pwd_format_check(), message.isEmpty());
        if (message.isEmpty()) {
            QVERIFY(catcher.messages.isEmpty());
            QCOMPARE(shownPage(m_window), QStringLiteral("page_phone_no"));
            return;
        }
        QCOMPARE(catcher.messages.size(), 1);
        QCOMPARE(catcher.messages.first().title, QStringLiteral("Error"));
        QCOMPARE(catcher.messages.first().text, message);
        QCOMPARE(shownPage(m_window), page);
        // The window's focusWidget() gives the child that last received setFocus(), even when the
        // window is not the active one, so the result does not depend on the desktop giving the
        // window focus.
        QCOMPARE(m_window->focusWidget()->objectName(), focused);
    }

    // Saving to a file stops at an empty Qel password before the file dialog.
    void saveStopsAtAnEmptyQelPassword()
    {
        // With both switches off, the empty Qel password is the only one of the three that can
        // stop the save.
        setChecked(ui->checkBox_sms_password_change, false);
        setChecked(ui->pushButton_change_service_mode_password, false);
        ui->lineEdit_qel_protocol_password->clear();
        ModalDriver driver(m_window, {});
        ui->pushButton_save_settings->click();
        QCOMPARE(driver.fileDialogs, 0);
        QCOMPARE(driver.messages.size(), 1);
        QVERIFY(driver.messages.first().contains(QStringLiteral("Password for Qel Server\n is incorrect")));
        QCOMPARE(shownPage(m_window), QStringLiteral("page_id_settings"));
        // The refused save must not leave an operation marked as running.
        QCOMPARE(probe(m_window).currentOperation(), MainWindow::Operation::None);
    }
};

TARVELO_MAIN_WINDOW_TEST_MAIN(ConnectControlPageTest)
#include "tst_connectcontrolpage.moc"
