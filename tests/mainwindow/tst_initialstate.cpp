/*
 * Starts one main window without a modem search and checks its first appearance, the input its
 * fields accept and the interplay of the settings dialogs with the overlay behind them. All tests
 * share that window, and Qt Test runs them in the order of their declaration. The checks of the
 * untouched state therefore come first; the dialog tests at the end switch connections on and
 * change the parallel mode. The tests with a _data() function run once for each row and find their
 * widgets by object name.
 */
#include "mainwindowharness.h"
#include "ui_mainwindow.h"

#include "dialogs/settingsdialogs.h"
#include "dialogs/translucentwindow.h"

#include <QValidator>
#include <QtTest>

// The window as the user first sees it, before any modem is connected.
class InitialStateTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_window = startMainWindow(m_environment, withoutModemSearch());
    }

    void cleanupTestCase() { retireMainWindow(m_window); }

    void firstView()
    {
        Ui_MainWindow *ui = probe(m_window).ui();
        QCOMPARE(ui->stackedWidget_main->currentIndex(), 0);
        QCOMPARE(ui->stackedWidget_settings->currentIndex(), 0);
        // Both button groups are closed to nothing, and the two main buttons stand 50 pixels
        // apart, at 100 and 150.
        QCOMPARE(ui->groupBox_settings_buttons->size(), QSize(0, 0));
        QCOMPARE(ui->groupBox_extra_buttons->size(), QSize(0, 0));
        QCOMPARE(ui->pushButton_main_extra->pos(), QPoint(0, 100));
        QCOMPARE(ui->pushButton_main_help->pos(), QPoint(0, 150));
        QVERIFY(!ui->pushButton_read_settings->isEnabled());
        QVERIFY(!ui->pushButton_write_settings->isEnabled());
        QVERIFY(!ui->toolButton_read_logs_from_modem->isEnabled());
        QCOMPARE(ui->pushButton_read_settings->toolTip(), QStringLiteral("Read settings from modem\n(Modem is not connected)"));
        QCOMPARE(ui->pushButton_write_settings->toolTip(), QStringLiteral("Write settings to modem\n(Modem is not connected)"));
        // The clock follows the PC's from the start.
        QVERIFY(ui->pushButton_sync_time_with_pc->isChecked());
        // The two minutes leave room for the time since the field was last set; an exact
        // comparison would fail by chance.
        QVERIFY(qAbs(ui->timeEdit_current_time_hh->time().secsTo(QTime::currentTime())) < 120);
        // Both fields hold a whole time, though each is named for one part, so their minutes have
        // to agree.
        QCOMPARE(ui->timeEdit_current_time_mm->time().minute(), ui->timeEdit_current_time_hh->time().minute());
        // A difference of one day is let through in case midnight falls between the start of the
        // window and this line.
        QVERIFY(ui->dateTimeEdit_current_date->date().daysTo(QDate::currentDate()) <= 1);
        QVERIFY(ui->dateTimeEdit_current_date->isReadOnly());
        QVERIFY(!ui->timeEdit_current_time_hh->isEnabled());
        QVERIFY(ui->plainTextEdit_logs->toPlainText().contains(QStringLiteral("> TVL: Waiting for modem connection...")));
        QVERIFY(!ui->pushButton_update_app->isVisible());
        // isVisibleTo() tells whether the label would show if its page did. isVisible() would be
        // false on any page that is not current and so prove nothing.
        QVERIFY(!ui->label_csd_connection_established->isVisibleTo(ui->page_csd));
        // The start-up defaults switch the SMS password change on, and the field follows its switch.
        QCOMPARE(ui->lineEdit_sms_password->isEnabled(), ui->checkBox_sms_password_change->isChecked());
        for (QWidget *label : {ui->label_dcd, ui->label_dsr, ui->label_cts, ui->label_ring})
            QVERIFY(!label->isEnabled());
        // Client and server are the two alternatives of each connection; the client is the one
        // chosen at first.
        for (int n = 1; n <= 5; ++n) {
            auto *client = m_window->findChild<QAbstractButton *>(QStringLiteral("pushButton_enable_client_%1").arg(n));
            auto *server = m_window->findChild<QAbstractButton *>(QStringLiteral("pushButton_enable_server_%1").arg(n));
            QVERIFY(client->isChecked());
            QVERIFY(!server->isChecked());
            QCOMPARE(client->pos(), QPoint(8, 28));
            QCOMPARE(m_window->findChild<QWidget *>(QStringLiteral("pushButton_settings_client_%1").arg(n))->pos(),
                     QPoint(96, 35));
        }
    }

    void groupsAreFolded()
    {
        Ui_MainWindow *ui = probe(m_window).ui();
        const int buttonHeight = ui->pushButton_fold_unfold_gpio1->height();
        for (int n = 1; n <= 8; ++n) {
            auto *group = m_window->findChild<QWidget *>(QStringLiteral("groupBox_gpio%1").arg(n));
            // The folded groups stack with gaps of 14 pixels below a margin of 11. With a button
            // 30 high, the third group starts at 11 + 2 * 44 = 99. The height comes from the real
            // button, so the check holds for other button sizes.
            QCOMPARE(group->geometry(), QRect(6, 11 + (n - 1) * (buttonHeight + 14), 701, buttonHeight));
            QVERIFY(!m_window->findChild<QWidget *>(QStringLiteral("timeEdit_pulse_width_gpio%1").arg(n))->isEnabled());
        }
        QCOMPARE(ui->stackedWidget_oper_alg_mode_gpio4->currentIndex(), 3);
        QCOMPARE(ui->stackedWidget_oper_alg_mode_gpio8->currentIndex(), 3);
        QCOMPARE(ui->scrollAreaWidgetContents_gpio->minimumHeight(), 681);

        QList<QWidget *> waitGroups;
        for (int n = 1; n <= 5; ++n)
            waitGroups << m_window->findChild<QWidget *>(QStringLiteral("groupBox_wait_connection_%1").arg(n));
        // Appended last, so the loop below takes the server as the sixth group, 5 * 69 = 345
        // pixels below the first.
        waitGroups << ui->groupBox_wait_server;
        for (int i = 1; i < waitGroups.size(); ++i)
            QCOMPARE(waitGroups.at(i)->y(), waitGroups.at(i - 1)->y() + 69);
        // A folded group is just as high as its fold button.
        QCOMPARE(ui->groupBox_wait_server->height(), ui->pushButton_fold_unfold_wait_server->height());
    }

    void masks_data()
    {
        // The length limits are tested in pairs, the longest text that passes and one character
        // more: 19 and 20 digits after the plus, 8 and 9 for a PIN, 6 and 7 for the service
        // password.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("phone starts with plus") << "lineEdit_phone_number_1" << "+79161234567" << true;
        QTest::newRow("phone without plus") << "lineEdit_phone_number_1" << "79161234567" << false;
        QTest::newRow("phone, 19 digits") << "lineEdit_phone_number_14" << "+1234567890123456789" << true;
        QTest::newRow("phone, 20 digits") << "lineEdit_phone_number_14" << "+12345678901234567890" << false;
        QTest::newRow("PIN of 8 digits") << "lineEdit_pin_sim1" << "12345678" << true;
        QTest::newRow("PIN of 9 digits") << "lineEdit_pin_sim2" << "123456789" << false;
        QTest::newRow("PIN with a letter") << "lineEdit_pin_sim1" << "12a4" << false;
        QTest::newRow("service password of 6") << "lineEdit_service_mode_password" << "abC123" << true;
        QTest::newRow("service password of 7") << "lineEdit_service_mode_password" << "abC1234" << false;
        QTest::newRow("service password with a CR") << "lineEdit_service_mode_password" << "ab\r1" << false;
        QTest::newRow("keep-alive text") << "lineEdit_keep_alive_text" << "ping ~!" << true;
        QTest::newRow("keep-alive with a CR") << "lineEdit_keep_alive_text" << "ping\r" << false;
        QTest::newRow("SMS password") << "lineEdit_sms_password" << "abc123" << true;
        QTest::newRow("Qel password with blank") << "lineEdit_qel_protocol_password" << "ab 12" << true;
        QTest::newRow("host name") << "lineEdit_ping_ip1" << "my-host.example" << true;
        QTest::newRow("host name, label starting with hyphen") << "lineEdit_ping_ip2" << "-host.example" << false;
        QTest::newRow("host name, label ending with hyphen") << "lineEdit_ping_ip1" << "host-.example" << false;
    }

    void masks()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        auto *edit = m_window->findChild<QLineEdit *>(field);
        // Both are needed: the field may not be found, and a field without a validator would take
        // everything.
        QVERIFY(edit && edit->validator());
        // validate() takes its text by non-const reference and may change it, so it gets a copy.
        QString input = text;
        int position = 0;
        // Intermediate counts as accepted, because a line edit turns down typing only when the
        // result is Invalid. A text that is merely unfinished therefore passes here.
        QCOMPARE(edit->validator()->validate(input, position) != QValidator::Invalid, accepted);
    }

    void clientDialogHandOver_data()
    {
        QTest::addColumn<int>("client");
        QTest::addColumn<bool>("parallel");
        // The rows differ in number and mode, so a dialog that kept the values of the row before
        // would fail in the second.
        QTest::newRow("client 3") << 3 << false;
        QTest::newRow("client 5, parallel mode") << 5 << true;
    }

    void clientDialogHandOver()
    {
        QFETCH(int, client);
        QFETCH(bool, parallel);
        // Set before the dialog opens, since the dialog has to receive the mode together with the
        // client's number.
        probe(m_window).ui()->checkBox_parallel_mode->setChecked(parallel);
        switchConnectionOn(client);
        m_window->findChild<QAbstractButton *>(QStringLiteral("pushButton_settings_client_%1").arg(client))->click();
        TranslucentWindow *overlay = probe(m_window).translucentWindow();
        ClientSettings *dialog = probe(m_window).clientSettings();
        QVERIFY(overlay->isVisible());
        QVERIFY(dialog->isVisible());
        auto *title = dialog->findChild<QLabel *>(QStringLiteral("label_headline_client_settings"));
        QVERIFY(title);
        QCOMPARE(title->text(), QStringLiteral("Client %1").arg(client));
        // The title alone would not show that the dialog works on the right client, so the values
        // handed to it are compared too.
        QCOMPARE(dialog->parallelMode, parallel);
        QCOMPARE(dialog->clientNumber, client);
        dialog->close();
        // Closing the dialog has to take the overlay along, or the window would stay covered.
        QVERIFY(!overlay->isVisible());
    }

    void dialogsClosedWhileLoadingLeaveTheOverlay()
    {
        switchConnectionOn(1);
        const MainWindowProbe look = probe(m_window);
        look.ui()->pushButton_settings_client_1->click();
        {
            // Loading lasts as long as this object lives, that is, to the end of the block. Until
            // then a closing dialog must leave the overlay in place, whether it was open before
            // loading began or was opened during it.
            const auto loading = look.loadingScope();
            look.clientSettings()->close();
            QVERIFY(look.translucentWindow()->isVisible());
            look.serverAccessSettings()->show();
            look.serverAccessSettings()->close();
            QVERIFY(look.translucentWindow()->isVisible());
        }
        // The same show and close after loading now removes the overlay, so the state in the block
        // was bound to the loading and has not stuck.
        look.serverAccessSettings()->show();
        look.serverAccessSettings()->close();
        QVERIFY(!look.translucentWindow()->isVisible());
    }

private:
    // A connection's client settings open only while the connection is on.
    void switchConnectionOn(int connection)
    {
        auto *onOff = m_window->findChild<QAbstractButton *>(
                QStringLiteral("checkBox_connections_connection_%1").arg(connection));
        // A click toggles, so a connection already on, perhaps from an earlier row, must not be
        // clicked again.
        if (!onOff->isChecked())
            onOff->click();
    }

    TestEnvironment m_environment;
    // Created in initTestCase() and given up in cleanupTestCase(); the tests in between rely on it
    // without a check.
    MainWindow *m_window = nullptr;
};

TARVELO_MAIN_WINDOW_TEST_MAIN(InitialStateTest)
#include "tst_initialstate.moc"
