/*
 * Runs a real main window against simulated modems and checks the whole link: port search, login,
 * identification, loss of the port and single queries. Each test builds an environment, starts its
 * modems in it and only then the window; it lets the event loop run until the link is up, and
 * compares the window's state, seen through probe(), with the commands the modem recorded. Both
 * sides matter, since a correct display could still come from a wrong exchange. A test ends by
 * handing its window to retireMainWindow().
 */
#include "mainwindowharness.h"
#include "simulatedmodem.h"
#include "ui_mainwindow.h"

#include "dialogs/dialogwindow.h"
#include "dialogs/servicemodeaccess.h"
#include "dialogs/translucentwindow.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QtTest>

#include <functional>

namespace {

// Upper bound for a whole search and login, not a fixed delay: the QTRY macros go on as soon as
// their condition holds.
const int connectTimeoutMs = 90000;

// Both conditions have to hold together. The unplug test waits for the opposite pair, connected()
// false and awaitingConnection() true.
bool isFullyConnected(MainWindow *window)
{
    return probe(window).connected() && !window->awaitingConnection();
}

// Gives a snapshot as text; the modem may record more between two calls, so later calls can return
// longer lists. The recorded commands carry no closing carriage return, which is why the
// comparisons below leave it out.
QStringList commandsOf(SimulatedModem &modem)
{
    QStringList commands;
    for (const QByteArray &command : modem.receivedCommands())
        commands << QString::fromUtf8(command);
    return commands;
}

// The file is named after the current day, month and year, and read anew on each call, so a check
// sees what has been logged up to that moment.
QString todaysLog(const TestEnvironment &environment)
{
    return environment.readFile(environment.logs() + QLatin1Char('/')
                                + QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")) + QStringLiteral(".txt"));
}

// Answers the password dialog and the wrong-password message from inside their
// own event loops, which block the test's code while they are open.
class DialogDriver : public QObject
{
public:
    // Create the driver after the window and before the wait in which the dialogs open. The
    // passwords are used up in the given order, one for each password dialog.
    DialogDriver(MainWindow *window, QStringList passwords)
        : m_window(window), m_passwords(std::move(passwords))
    {
        // A dialog's nested event loop still delivers timer events, so polling every 50 ms reaches
        // step() while the test's own code is blocked.
        m_timer.setInterval(50);
        connect(&m_timer, &QTimer::timeout, this, &DialogDriver::step);
        m_timer.start();
    }

    // Both counters go up just before the click that answers the dialog, so they count answered
    // dialogs and not timer ticks.
    int passwordDialogsSeen = 0;
    int warningsSeen = 0;

private:
    // Handles at most one dialog per tick. The password dialog is looked at first; the message is
    // answered only when there is no password dialog to fill in.
    void step()
    {
        // The check for an empty list keeps takeFirst() off an empty list. When the passwords have
        // run out, a further password dialog stays open and the test's wait runs into its timeout.
        if (probe(m_window).serviceModeAccess()->isVisible() && !m_passwords.isEmpty()) {
            ++passwordDialogsSeen;
            // findChild() returns null for an unknown name, and the result is used at once, so the
            // object names here must match those in the dialogs.
            auto *field = probe(m_window).serviceModeAccess()->findChild<QLineEdit *>(QStringLiteral("lineEdit_service_pwd"));
            field->setText(m_passwords.takeFirst());
            probe(m_window).serviceModeAccess()->findChild<QToolButton *>(QStringLiteral("toolButton_ok"))->click();
        } else if (probe(m_window).dialogWindow()->isVisible()) {
            ++warningsSeen;
            probe(m_window).dialogWindow()->findChild<QAbstractButton *>(QStringLiteral("pushButton_ok"))->click();
        }
    }

    // Borrowed from the test; the driver does not delete it.
    MainWindow *m_window;
    QStringList m_passwords;
    QTimer m_timer;
};

} // namespace

// Qt Test runs each private slot as a test of its own. Every test makes a fresh TestEnvironment,
// so ports and logs of one do not carry over to the next.
class ConnectionTest : public QObject
{
    Q_OBJECT

private slots:
    void findsLogsInAndIdentifiesTheModem()
    {
        TestEnvironment environment;
        // A port that is no modem, one that never answers, then the modem.
        QVERIFY(QFile::link(QStringLiteral("/dev/null"), environment.ports() + QStringLiteral("/COM1")));
        SimulatedModem silent(environment, QStringLiteral("COM3"));
        // Misbehaviour set before start() goes through addMisbehaviour(); a running modem gets it
        // through misbehave(), as in the query test below. The star stands for every command.
        silent.addMisbehaviour(QStringLiteral("* silent"));
        QVERIFY(silent.start());
        SimulatedModem modem(environment, QStringLiteral("COM7"));
        // Starts from the model's preset and replaces the fields checked below with distinct
        // values, so a value landing in the wrong field shows up.
        SimulatedModemIdentity identity = SimulatedModemIdentity::ofModel(QStringLiteral("OrvMi"));
        identity.name = QStringLiteral("OrvMi.4G_EU");
        identity.hardware = QStringLiteral("4.2");
        identity.software = QStringLiteral("2.2-0.100512");
        identity.build = QStringLiteral("2024-01-15 10:12");
        identity.imei = QStringLiteral("861234050012345");
        modem.setIdentity(identity);
        QVERIFY(modem.start());

        MainWindow *window = startMainWindow(environment);
        QTRY_VERIFY_WITH_TIMEOUT(isFullyConnected(window), connectTimeoutMs);
        QCOMPARE(probe(window).portName(), QStringLiteral("COM7"));
        // The same code as in the OrvMi row of everyModelIsRecognised_data(). The prefix in the
        // next check is the model part of the name in lower case, without the part after the dot.
        QCOMPARE(probe(window).modelCode(), 41);
        QCOMPARE(probe(window).modelPrefix(), QStringLiteral("orvmi"));
        QCOMPARE(probe(window).ui()->lineEdit_device_name->text(), QStringLiteral("OrvMi.4G_EU"));
        QCOMPARE(probe(window).ui()->lineEdit_imei->text(), QStringLiteral("861234050012345"));
        QCOMPARE(probe(window).ui()->lineEdit_hard_version->text(), QStringLiteral("4.2"));
        QCOMPARE(probe(window).ui()->lineEdit_soft_version->text(), QStringLiteral("2.2-0.100512"));
        // The digits of the version are joined without their punctuation: 2.2-0.100512 gives 2, 2,
        // 0 and 100512, hence 220100512.
        QCOMPARE(probe(window).softwareVersionNumber(), 220100512);
        QVERIFY(probe(window).ui()->plainTextEdit_logs->toPlainText().contains(QStringLiteral("2024-01-15 10:12")));
        QVERIFY(probe(window).defaultPasswordUsed());

        // The order is part of the check: the name comes before the login, and the identity and
        // bulk queries lie between switching the debug output off and on again.
        const QStringList expected{
                "at$orv_name?", "at$orv_pwd=1738", "at$orv_dbg=0", "at$orv_imei?", "at$orv_hard?", "at$orv_soft?",
                "at$orv_build?", "at$bt_check?", "at$orv_all?", "at$rtc_set?", "at$orv_dbg=1"};
        // The connection's commands end with the debug output switched on; a
        // status poll may already follow when a busy machine slowed the test.
        QStringList connection = commandsOf(modem);
        // The position plus one is the length of the list including the last command: index 10
        // gives 11 entries. If the command is missing, indexOf() gives -1, the list becomes empty
        // and the comparison fails.
        connection = connection.mid(0, connection.indexOf(QStringLiteral("at$orv_dbg=1")) + 1);
        QCOMPARE(connection, expected);
        // Takes a second snapshot, which may be longer than the first; whatever follows the
        // connection's commands may only be a status poll.
        for (const QString &later : commandsOf(modem).mid(connection.size()))
            QCOMPARE(later, QStringLiteral("at$orv_status?"));
        // The silent port was probed and given up.
        QCOMPARE(commandsOf(silent), QStringList{"at$orv_name?"});

        // Live input is attached and the first status poll follows five seconds later.
        QVERIFY(modem.waitForCommand("at$orv_status?", 60000));
        // The wait before this one shows that the modem received the poll; this one shows that its
        // answer came back and reached the log view.
        QTRY_VERIFY_WITH_TIMEOUT(probe(window).ui()->plainTextEdit_logs->toPlainText().contains(QStringLiteral("^ORV_STATUS:")),
                                 30000);

        // The password never reaches the log file or the views.
        QVERIFY(!todaysLog(environment).contains(QStringLiteral("1738")));
        // The command list above contains the login, so the password did go over the port and its
        // absence here is not simply for want of a login.
        QVERIFY(!probe(window).ui()->plainTextEdit_logs->toPlainText().contains(QStringLiteral("1738")));
        retireMainWindow(window);
    }

    void unpluggingAndPluggingBack()
    {
        TestEnvironment environment;
        SimulatedModem modem(environment);
        modem.setIdentity(SimulatedModemIdentity::ofModel(QStringLiteral("OrvKa")));
        QVERIFY(modem.start());
        MainWindow *window = startMainWindow(environment);
        QTRY_VERIFY_WITH_TIMEOUT(isFullyConnected(window), connectTimeoutMs);
        // The first session must be ready before the recorder is connected, or its Ready would be
        // the first entry in moves.
        QTRY_VERIFY_WITH_TIMEOUT(window->sessionReady(), 30000);
        QList<MainWindow::ConnectionState> moves;
        QObject::connect(window, &MainWindow::connectionStateMoved,
                         [&moves](MainWindow::ConnectionState state) { moves.append(state); });

        QVERIFY(modem.unplug());
        QTRY_VERIFY_WITH_TIMEOUT(!probe(window).connected(), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(probe(window).ui()->plainTextEdit_logs->toPlainText().contains(
                                         QStringLiteral("TVL: Waiting for modem connection...")),
                                 30000);
        QTRY_VERIFY_WITH_TIMEOUT(!window->sessionReady() && window->awaitingConnection(), 30000);
        // The window must let go of the vanished port, not merely report the loss.
        QVERIFY(!probe(window).serialPort()->isOpen());

        QVERIFY(modem.plug());
        QTRY_VERIFY_WITH_TIMEOUT(isFullyConnected(window), connectTimeoutMs);
        QCOMPARE(probe(window).modelCode(), 21);
        // Each step told once, in order; the session is ready again a tick later.
        QTRY_VERIFY_WITH_TIMEOUT(window->sessionReady(), 30000);
        // The lists are compared whole, so a repeated, missing or swapped state fails the test.
        const QList<MainWindow::ConnectionState> expected{MainWindow::ConnectionState::Awaiting,
                                                          MainWindow::ConnectionState::Complete,
                                                          MainWindow::ConnectionState::Ready};
        QCOMPARE(moves, expected);
        retireMainWindow(window);
    }

    void refusedPasswordAsksTheUser()
    {
        TestEnvironment environment;
        SimulatedModem modem(environment);
        SimulatedModemIdentity identity = SimulatedModemIdentity::ofModel(QStringLiteral("OrvLo"));
        // Differs from the default the window tries first, which forces the password dialog. The
        // preset's other fields stay as they are, except for the number set next.
        identity.password = QStringLiteral("4321");
        identity.imei = QStringLiteral("861234050099999");
        modem.setIdentity(identity);
        QVERIFY(modem.start());

        MainWindow *window = startMainWindow(environment);
        // The first answer is wrong and brings the warning, the second is right: two password
        // dialogs and one warning in all.
        DialogDriver driver(window, {QStringLiteral("1111"), QStringLiteral("4321")});
        QTRY_VERIFY_WITH_TIMEOUT(isFullyConnected(window), connectTimeoutMs);
        QCOMPARE(driver.passwordDialogsSeen, 2);
        QCOMPARE(driver.warningsSeen, 1);
        QCOMPARE(probe(window).servicePassword(), QByteArray("4321"));
        QVERIFY(!probe(window).defaultPasswordUsed());
        // The overlay must be gone again once the dialogs have been answered.
        QVERIFY(!probe(window).translucentWindow()->isVisible());

        // One snapshot serves both checks below, so the login order and the position of the
        // identity query refer to the same list.
        const QStringList commands = commandsOf(modem);
        QStringList logins;
        for (const QString &command : commands) {
            if (command.startsWith(QLatin1String("at$orv_pwd=")))
                logins << command;
        }
        // The factory default first, the user's wrong password followed once by the
        // default, then the right one.
        QCOMPARE(logins, (QStringList{"at$orv_pwd=1738", "at$orv_pwd=1111", "at$orv_pwd=1738", "at$orv_pwd=4321"}));
        // The identity is read again once service mode is open.
        QVERIFY(commands.lastIndexOf(QStringLiteral("at$orv_imei?")) > commands.lastIndexOf(QStringLiteral("at$orv_pwd=4321")));
        QCOMPARE(probe(window).ui()->lineEdit_imei->text(), QStringLiteral("861234050099999"));
        QVERIFY(!todaysLog(environment).contains(QStringLiteral("4321")));
        retireMainWindow(window);
    }

    void nothingStartsInsideAnExchange()
    {
        TestEnvironment environment;
        SimulatedModem modem(environment);
        // The bulk answer takes long enough for the first status poll (5 s after
        // start) and a search tick to come due inside its wait.
        modem.addMisbehaviour(QStringLiteral("at$orv_all? delay 6000"));
        QVERIFY(modem.start());
        MainWindow *window = startMainWindow(environment);
        // Once the modem has this command, its answer is still about six seconds away, and the
        // window is in the middle of the exchange.
        QVERIFY(modem.waitForCommand("at$orv_all?", connectTimeoutMs));
        // Calls the search slot directly one second into the six-second wait. With the window as
        // context object, the call is dropped if the window is destroyed first.
        QTimer::singleShot(1000, window, [window] { window->timeoutSearchDeviceTimer(); });
        QTRY_VERIFY_WITH_TIMEOUT(isFullyConnected(window), connectTimeoutMs);
        QVERIFY(modem.waitForCommand("at$orv_status?", 60000));

        const QStringList commands = commandsOf(modem);
        // A second name query would mean that the search tick had begun a new search during the
        // exchange.
        QCOMPARE(commands.count(QStringLiteral("at$orv_name?")), 1);
        QVERIFY2(commands.indexOf(QStringLiteral("at$orv_status?")) > commands.indexOf(QStringLiteral("at$orv_dbg=1")),
                 qPrintable(commands.join(QLatin1Char(' '))));
        retireMainWindow(window);
    }

    // Column names and types must match the QFETCH lines of the test below, which runs once for
    // each row.
    void everyModelIsRecognised_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("code");
        QTest::newRow("OrvKa") << "OrvKa" << 21;
        QTest::newRow("OrvLo") << "OrvLo" << 31;
        QTest::newRow("OrvMi") << "OrvMi" << 41;
        QTest::newRow("OrvNu") << "OrvNu" << 42;
    }

    void everyModelIsRecognised()
    {
        QFETCH(QString, model);
        QFETCH(int, code);
        TestEnvironment environment;
        SimulatedModem modem(environment);
        modem.setIdentity(SimulatedModemIdentity::ofModel(model));
        QVERIFY(modem.start());
        MainWindow *window = startMainWindow(environment);
        QTRY_VERIFY_WITH_TIMEOUT(isFullyConnected(window), connectTimeoutMs);
        QCOMPARE(probe(window).modelCode(), code);
        // Only the beginning is compared, because a device name can go on after the model, as
        // OrvMi.4G_EU does in the first test.
        QVERIFY(probe(window).deviceName().startsWith(model));
        retireMainWindow(window);
    }

    void queriesThroughTheRealPort()
    {
        TestEnvironment environment;
        SimulatedModem modem(environment);
        // The first value holds OK at both ends, which must not pass for the closing OK line; the
        // second takes more than one byte per letter in UTF-8.
        modem.setSettings({{QStringLiteral("sim_apn1"), QStringLiteral("OK.internet.OK")},
                           {QStringLiteral("sms_text1"), QStringLiteral("Привет, мир")}});
        QVERIFY(modem.start());
        MainWindow *window = startMainWindow(environment);
        QTRY_VERIFY_WITH_TIMEOUT(isFullyConnected(window), connectTimeoutMs);
        // The queries below run with the live reader off the port and the debug output switched
        // off.
        window->detachPortReader();
        QVERIFY(window->disableDebugMode());

        // The buffer keeps earlier answers, so its size is noted first and only the bytes added
        // after it are looked at.
        int before = probe(window).answerBuffer().size();
        window->sendQuery("at$sim_apn1?\r");
        window->sendQuery("at$sms_text1?\r");
        QVERIFY(!probe(window).communicationError());
        // The cut is made before decoding, since the noted size counts bytes and not characters.
        const QString answers = QString::fromUtf8(probe(window).answerBuffer().mid(before));
        QVERIFY2(answers.contains(QStringLiteral("^SIM_APN1:OK.internet.OK\r\n\r\nOK\r\n")), qPrintable(answers));
        QVERIFY2(answers.contains(QStringLiteral("^SMS_TEXT1:Привет, мир\r\n")), qPrintable(answers));

        // Silent once: the second attempt answers.
        QVERIFY(modem.misbehave(QStringLiteral("at$sim_apn1? count=1 silent")));
        before = probe(window).answerBuffer().size();
        window->sendQuery("at$sim_apn1?\r");
        QVERIFY(!probe(window).communicationError());
        QVERIFY(probe(window).answerBuffer().mid(before).contains("^SIM_APN1:"));

        // Silent twice: the read gives up and says so in the log.
        QVERIFY(modem.misbehave(QStringLiteral("at$sim_apn2? count=2 silent")));
        // One query makes two attempts; with both left unanswered, the error is set.
        window->sendQuery("at$sim_apn2?\r");
        QVERIFY(probe(window).communicationError());
        QVERIFY(todaysLog(environment).contains(
                QStringLiteral("Warning: at$sim_apn2?\r No answer from device. Reading settings terminated. ")));
        // The latch holds until the next read clears it.
        window->sendQuery("at$sim_apn1?\r");
        // One from the first query and two from the query that was silent once. The call just made
        // adds none, because the error is still set; had it been sent, the count would be 4.
        QCOMPARE(modem.receivedCommands().count("at$sim_apn1?"), 3);

        // The next exchange clears the latch: the output refresh after a write starts one.
        window->refreshOutputStates();
        QVERIFY(!probe(window).communicationError());
        QVERIFY(modem.misbehave(QStringLiteral("at$srv_port=* count=1 error")));
        // Returns the outcome together with the received text, so a refusal is told apart from
        // silence and can still be read.
        const AtPort::Reply refused = window->sendAndWait("at$srv_port=1\r", "at$srv_port=1\r", 30000);
        QCOMPARE(refused.outcome, AtPort::Outcome::Error);
        QVERIFY(refused.text().endsWith(QStringLiteral("\r\nERROR\r\n")));
        QVERIFY(modem.misbehave(QStringLiteral("at$orv_hard? stray OK")));
        // Names the answer's own prefix as the text to expect, and must report Ok although a stray
        // OK was mixed in.
        QCOMPARE(window->sendAndWait("at$orv_hard?\r", "^ORV_HARD:", 30000).outcome, AtPort::Outcome::Ok);

        // The port vanishing in the middle of a wait ends it at the slice's end.
        QVERIFY(modem.misbehave(QStringLiteral("at$sim_apn1? unplug")));
        window->sendQuery("at$sim_apn1?\r");
        QVERIFY(probe(window).communicationError());
        // Checked without waiting, so the loss must have been noticed inside sendQuery() itself.
        QVERIFY(!probe(window).connected());
        retireMainWindow(window);
    }
};

// The .moc file is included after the class because a Q_OBJECT class defined in a .cpp file needs
// its meta-object code in the same file.
TARVELO_MAIN_WINDOW_TEST_MAIN(ConnectionTest)
#include "tst_connection.moc"
