// Passwords and PINs in a write through the write button: a new service
// password counts only once the modem took it, a PIN goes out only when asked
// for, and no secret reaches the log file, the log views or the recording.
#include "writingsession.h"

#include "app/setfile.h"
#include "mainwindow/passwordlineedit.h"

#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>

namespace {

const QString success = QStringLiteral("Settings were successfully written");

QString todaysLog(const TestEnvironment &environment)
{
    // The file name follows the day of the call, day first, so the fifth of March is looked up
    // under a name starting with 05-03-.
    return environment.readFile(environment.logs() + QLatin1Char('/')
                                + QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")) + QStringLiteral(".txt"));
}

void setSwitch(QPushButton *button, bool on)
{
    // A click is used instead of setChecked so that slots on clicked() run as they do for a user.
    // The state is checked first because a click toggles, and a button already in the wanted state
    // would flip away from it.
    if (button->isChecked() != on)
        button->click();
}

void switchOn(QPushButton *button)
{
    setSwitch(button, true);
}

// The commands the modem received after the write, the window's own login first.
QList<QByteArray> afterTheWrite(WritingSession &session)
{
    const QList<QByteArray> all = session.modem.receivedCommands();
    // The last debug command marks where the closing login starts, in case an earlier login sent
    // one too. Were it absent, lastIndexOf would give -1 and mid(0) would return the whole list.
    const int debugOn = all.lastIndexOf("at$orv_dbg=1");
    return all.mid(debugOn + 1);
}

} // namespace

// Each test builds its own WritingSession, so none works on a window another has changed. A
// failing QVERIFY or QCOMPARE returns from the slot at once, and the session on the stack is
// destroyed on that path too.
class WritingSecretsTest : public QObject
{
    Q_OBJECT

private slots:
    void newServicePasswordTakenByTheModem()
    {
        WritingSession session;
        QVERIFY(session.start());
        MainWindow *window = session.window;
        switchOn(probe(window).ui()->pushButton_change_service_mode_password);
        probe(window).ui()->lineEdit_service_mode_password->setText(QStringLiteral("2468"));

        QVERIFY(session.write().contains(success));
        // The index is part of the check: the password command has to be the third one written.
        QCOMPARE(session.written.at(2), QByteArray("at$orv_newpwd=2468"));
        QCOMPARE(probe(window).servicePassword(), QByteArray("2468"));
        QVERIFY(probe(window).ui()->lineEdit_service_mode_password->text().isEmpty());
        QVERIFY(!probe(window).ui()->pushButton_change_service_mode_password->isChecked());
        // The window logs in again with the new password.
        QVERIFY(afterTheWrite(session).contains("at$orv_pwd=2468"));
        QVERIFY(probe(window).connected());
    }

    void newServicePasswordRefused()
    {
        WritingSession session;
        QVERIFY(session.start());
        MainWindow *window = session.window;
        const QByteArray before = probe(window).servicePassword();
        switchOn(probe(window).ui()->pushButton_change_service_mode_password);
        probe(window).ui()->lineEdit_service_mode_password->setText(QStringLiteral("2468"));
        // The rule has * in place of the password and must be set before the write. Only this
        // command is made to fail, which is why the message has to count exactly one error.
        QVERIFY(session.modem.misbehave(QStringLiteral("at$orv_newpwd=* error")));

        const QString message = session.write();
        QVERIFY2(message.contains(QStringLiteral("(number of errors: 1)")), qPrintable(message));
        // Nothing changed hands: the old password, the field and its switch stay.
        QCOMPARE(probe(window).servicePassword(), before);
        QCOMPARE(probe(window).ui()->lineEdit_service_mode_password->text(), QStringLiteral("2468"));
        QVERIFY(probe(window).ui()->pushButton_change_service_mode_password->isChecked());
        QVERIFY(afterTheWrite(session).contains("at$orv_pwd=1738"));
        // A window that tried the refused password as well as the old one would pass the line
        // above but not this one.
        QVERIFY(!afterTheWrite(session).contains("at$orv_pwd=2468"));
        QVERIFY(probe(window).connected());
    }

    void simPins_data()
    {
        QTest::addColumn<bool>("change1");
        QTest::addColumn<QString>("pin1");
        QTest::addColumn<bool>("change2");
        QTest::addColumn<QString>("pin2");
        QTest::addColumn<QList<QByteArray>>("sent");

        // The switch decides, not the text: 1111 stands in the field, yet nothing may be sent
        // while the switch is off.
        QTest::newRow("no change") << false << "1111" << false << "" << QList<QByteArray>();
        QTest::newRow("new PIN for SIM 1") << true << "4321" << false << "" << QList<QByteArray>{"at$sim_pin1=4321"};
        // A switch that is on with an empty field is a request of its own: the command goes out
        // with nothing after the equals sign.
        QTest::newRow("reset for SIM 2") << false << "" << true << "" << QList<QByteArray>{"at$sim_pin2="};
    }

    void simPins()
    {
        QFETCH(bool, change1);
        QFETCH(QString, pin1);
        QFETCH(bool, change2);
        QFETCH(QString, pin2);
        QFETCH(QList<QByteArray>, sent);
        WritingSession session;
        QVERIFY(session.start());
        MainWindow *window = session.window;
        // The button's name reads the other way round: checked means the PIN is to be changed, so
        // change1 is passed without negation.
        setSwitch(probe(window).ui()->pushButton_not_change_pin1, change1);
        setSwitch(probe(window).ui()->pushButton_not_change_pin2, change2);
        probe(window).ui()->lineEdit_pin_sim1->setText(pin1);
        probe(window).ui()->lineEdit_pin_sim2->setText(pin2);

        QVERIFY(session.write().contains(success));
        // The write sends other commands too, so the PIN commands are picked out in order.
        // Comparing whole lists also catches a PIN sent twice or to the wrong SIM.
        QList<QByteArray> pins;
        for (const QByteArray &command : qAsConst(session.written)) {
            if (command.startsWith("at$sim_pin"))
                pins << command;
        }
        QCOMPARE(pins, sent);
        // Whatever was sent, set_file.ini holds the marker again.
        const std::unique_ptr<QSettings> settings = openSetFile();
        QCOMPARE(settings->value(QStringLiteral("sim_pin1")).toString(), QLatin1String(simPinUnchanged));
        QCOMPARE(settings->value(QStringLiteral("sim_pin2")).toString(), QLatin1String(simPinUnchanged));
    }

    // A write with every kind of secret, recorded to a file: the secrets went
    // to the modem, and none of them to the log file, the views or the recording.
    void noSecretOutsideTheModem()
    {
        WritingSession session;
        QVERIFY(session.start());
        MainWindow *window = session.window;
        QVERIFY(session.startRecording());

        switchOn(probe(window).ui()->pushButton_change_service_mode_password);
        probe(window).ui()->lineEdit_service_mode_password->setText(QStringLiteral("Np2468"));
        switchOn(probe(window).ui()->pushButton_not_change_pin1);
        setSwitch(probe(window).ui()->pushButton_not_change_pin2, false);
        probe(window).ui()->lineEdit_pin_sim1->setText(QStringLiteral("4321"));
        // Passing it to switchOn requires a QPushButton, whatever the checkBox_ prefix suggests.
        switchOn(probe(window).ui()->checkBox_sms_password_change);
        probe(window).ui()->lineEdit_sms_password->setText(QStringLiteral("Sm57qz"));
        probe(window).ui()->lineEdit_qel_protocol_password->setText(QStringLiteral("Qp9876"));
        // An unanswered secret command logs its line too.
        QVERIFY(session.modem.misbehave(QStringLiteral("at$qel_pwd=* silent")));

        const QString message = session.write();
        QVERIFY2(message.contains(QStringLiteral("No answer from device")), qPrintable(message));
        session.stopRecording();

        const QList<QByteArray> &written = session.written;
        // A secret that never reached the modem would be missing from the logs as well, and the
        // search below would then pass without proving anything.
        QVERIFY(written.contains("at$orv_newpwd=Np2468"));
        QVERIFY(written.contains("at$sim_pin1=4321"));
        QVERIFY(written.contains("at$sms_pwd=Sm57qz"));
        QVERIFY(written.contains("at$qel_pwd=Qp9876"));
        const QStringList places{todaysLog(session.environment), probe(window).ui()->plainTextEdit_logs->toPlainText(),
                                 probe(window).ui()->plainTextEdit_translated_logs->toPlainText(),
                                 session.recorded()};
        // Places are read by position: 0 is the log file, 3 the recording. Both lines must be
        // found, since empty texts would pass the search; the expected log line keeps the command
        // name and drops the value.
        QVERIFY(places.at(0).contains(QStringLiteral("No answer from device:  \"at$qel_pwd=\"")));
        QVERIFY(places.at(3).contains(QStringLiteral("at$sim_main=")));
        for (const QString &place : places) {
            for (const char *secret : {"Np2468", "4321", "Sm57qz", "Qp9876"})
                QVERIFY2(!place.contains(QLatin1String(secret)), secret);
        }
    }
};

TARVELO_MAIN_WINDOW_TEST_MAIN(WritingSecretsTest)
#include "tst_writingsecrets.moc"
