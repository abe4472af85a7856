// The switch into the interface converter mode through the real window with
// a simulated modem: the question, the modem's refusals, the released port
// and the search after the power cycle.
#include "modemwindow.h"

#include "dialogs/dialogwindow.h"
#include "dialogs/translucentwindow.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>

#include <functional>

namespace {

// Compared as a whole with the commands the modem received. The misbehaviour rules below spell the
// same command out as text and have to match it.
const QByteArray converterCommand("at$spec_conv=3");

// Takes each message of the window in turn with the next step (which looks at
// it and presses one of its buttons); a message beyond the steps is closed.
class MessageSteps : public QObject
{
public:
    // Has to be created before the click that opens the first message: that click returns only
    // when the messages are over, and until then the steps run from the timer inside it.
    MessageSteps(MainWindow *window, QList<std::function<void()>> steps) : m_window(window), m_steps(std::move(steps))
    {
        m_timer.setInterval(50);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            // Between two messages the dialog is hidden; the step then waits for a later tick.
            if (!probe(m_window).dialogWindow()->isVisible())
                return;
            if (m_steps.isEmpty()) {
                // Counted and closed instead of left open, as the click under test would otherwise
                // never return and the test would hang.
                ++unexpected;
                probe(m_window).dialogWindow()->done(0);
                return;
            }
            // The step leaves the list before it runs, so a tick during a long step, such as a
            // search, meets the next step and not the same one again.
            m_steps.takeFirst()();
        });
        m_timer.start();
    }
    // Also tells that no expected message failed to appear: a step without its message stays in
    // the list.
    bool allTaken() const { return m_steps.isEmpty(); }
    int unexpected = 0;

private:
    MainWindow *m_window;
    QList<std::function<void()>> m_steps;
    QTimer m_timer;
};

// Gives null if the dialog has no such child. The callers use the result directly, so the name
// must be that of an existing widget of type T.
template<typename T = QWidget>
T *dialogChild(MainWindow *window, const char *name)
{
    return probe(window).dialogWindow()->findChild<T *>(QLatin1String(name));
}

void press(MainWindow *window, const char *button)
{
    dialogChild<QAbstractButton>(window, button)->click();
}

// Searches every command received so far, not just those of the current test. Cancelling can
// therefore be checked for sending nothing only before another test has sent the command.
bool converterCommandSent(const SimulatedModem &modem)
{
    return modem.receivedCommands().contains(converterCommand);
}

// The live log still takes the modem's lines.
bool liveLogShows(MainWindow *window, SimulatedModem &modem, const QString &line)
{
    // Without this a line that never left the modem would cost the full wait. Callers pass a new
    // text each time, since one already in the log would match at once.
    if (!modem.sendLiveLine(line))
        return false;
    return QTest::qWaitFor([&] { return probe(window).ui()->plainTextEdit_logs->toPlainText().contains(line); }, 30000);
}

} // namespace

// One modem and one window serve all tests, which run in the order of their declaration: cancel,
// refusal, silence, then the real switch. Each has to leave the window connected for the next.
class InterfaceConverterTest : public QObject
{
    Q_OBJECT

    TestEnvironment m_environment;
    // Built from the environment, which therefore has to be declared before it.
    SimulatedModem m_modem{m_environment};
    MainWindow *m_window = nullptr;

    QAbstractButton *converterButton() const { return probe(m_window).ui()->pushButton_activate_interface_converter; }

private slots:
    void initTestCase()
    {
        // The modem runs before the window starts, so the window's own search can find it.
        QVERIFY(m_modem.start());
        m_window = startMainWindow(m_environment);
        QTRY_VERIFY_WITH_TIMEOUT(isFullyConnected(m_window), connectTimeoutMs);
        QVERIFY(converterButton()->isEnabled());
        // The modem's own lines show in the live log.
        QVERIFY(liveLogShows(m_window, m_modem, QStringLiteral("TEST: connected")));
    }

    void cleanupTestCase() { retireMainWindow(m_window); }

    void cancelSendsNothing()
    {
        MessageSteps steps(m_window, {[this] { press(m_window, "pushButton_cancel_interface_converter"); }});
        converterButton()->click();
        // Can be checked right after the click, because the click comes back only once the dialog
        // is closed.
        QVERIFY(steps.allTaken());
        QCOMPARE(steps.unexpected, 0);
        QVERIFY(!probe(m_window).translucentWindow()->isVisible());
        QVERIFY(!converterCommandSent(m_modem));
        QVERIFY(probe(m_window).connected());
        // Cancelling must leave the polling going as well as the connection.
        QVERIFY(probe(m_window).schedule(Schedule::StatusPoll).running);
        QVERIFY(liveLogShows(m_window, m_modem, QStringLiteral("TEST: after cancel")));
    }

    // ERROR and ACCESS ERROR refuse the mode, with or without the
    // confirmation line: the window warns and keeps its connection.
    void refusalKeepsTheConnection_data()
    {
        // The tail of the rule for the modem. The doubled backslashes put the characters \r\n
        // themselves into the rule, not real line ends.
        QTest::addColumn<QString>("rule");
        QTest::newRow("confirmation, then ERROR")
                << QStringLiteral("reply SYS: Converter USB <-> 485,232\\r\\n\\r\\nERROR\\r\\n");
        QTest::newRow("ERROR alone") << QStringLiteral("error");
        QTest::newRow("ACCESS ERROR alone") << QStringLiteral("access-error");
    }

    void refusalKeepsTheConnection()
    {
        QFETCH(QString, rule);
        // Rules of an earlier row or test must not mix with the one set next.
        QVERIFY(m_modem.clearMisbehaviour());
        QVERIFY(m_modem.misbehave(QStringLiteral("at$spec_conv=3 count=1 ") + rule));
        QString warning;
        // First the question is confirmed, then the warning is read and closed. Its text is
        // carried out of the step and compared after the click has returned.
        MessageSteps steps(m_window, {
                [this] { press(m_window, "pushButton_enable_interface_converter"); },
                [this, &warning] {
                    warning = dialogChild<QLabel>(m_window, "label_info_text")->text();
                    probe(m_window).dialogWindow()->done(0);
                },
        });
        converterButton()->click();
        QVERIFY(steps.allTaken());
        QCOMPARE(warning, QStringLiteral("Error switching mode"));
        // Shows that the command really went out, so the warning stems from the modem's answer and
        // not from an earlier stop.
        QVERIFY(converterCommandSent(m_modem));
        QVERIFY(probe(m_window).connected());
        QVERIFY(probe(m_window).serialPort()->isOpen());
        QVERIFY(!probe(m_window).translucentWindow()->isVisible());
        // The refusal has to leave the schedules in working order: the interval is checked as well
        // as the running state, so a poll restarted at another pace fails too.
        QCOMPARE(probe(m_window).schedule(Schedule::StatusPoll).intervalMs, 30000);
        QVERIFY(probe(m_window).schedule(Schedule::StatusPoll).running);
        QCOMPARE(probe(m_window).schedule(Schedule::UpdateCheck).intervalMs, 15000);
        QVERIFY(todaysLog(m_environment).contains(QLatin1String("Warning: Error switching mode. Device answer: \"")));
        QVERIFY(liveLogShows(m_window, m_modem, QStringLiteral("TEST: after refusal")));
    }

    // No answer within the time is taken for the switch: the port is
    // released; this modem never switched, so the first search finds it.
    void silenceIsTakenForTheSwitch()
    {
        QVERIFY(m_modem.clearMisbehaviour());
        QVERIFY(m_modem.misbehave(QStringLiteral("at$spec_conv=3 count=1 silent")));
        bool portReleased = false;
        MessageSteps steps(m_window, {
                [this] { press(m_window, "pushButton_enable_interface_converter"); },
                [this, &portReleased] {
                    // Looked at while the message is open, because the search started by the next
                    // press opens the port again.
                    portReleased = !probe(m_window).serialPort()->isOpen();
                    press(m_window, "pushButton_find_device_interface_converter");
                },
        });
        converterButton()->click();
        QVERIFY(steps.allTaken());
        QVERIFY(portReleased);
        // The connection is back as soon as the click returns: the search runs within the dialog's
        // last step.
        QVERIFY(probe(m_window).connected());
        QVERIFY(!probe(m_window).translucentWindow()->isVisible());
    }

    // The confirmation and OK: the port goes, the page names it, and the
    // modem is found only after its power cycle; then the polls run again.
    void switchWaitsForThePowerCycle()
    {
        QVERIFY(m_modem.clearMisbehaviour());
        // The test before ends with the modem connected but does not wait for the full connection,
        // which this one needs before it switches.
        QTRY_VERIFY_WITH_TIMEOUT(isFullyConnected(m_window), connectTimeoutMs);
        QString portShown;
        bool portReleased = false;
        bool failureHidden = false;
        bool failureShownBeforePowerCycle = false;
        QString liveLogWhileSwitched;
        // Looks the label up anew on each call. The steps capture it and the results by reference,
        // so all of these are declared before them.
        const auto label = [this](const char *name) { return dialogChild<QLabel>(m_window, name); };
        MessageSteps steps(m_window, {
                [this] { press(m_window, "pushButton_enable_interface_converter"); },
                [&, this] {
                    portShown = label("label_interface_converter_port_name_text")->text();
                    // The search has to rest as well, or it could take the port that was just
                    // given up.
                    portReleased = !probe(m_window).serialPort()->isOpen()
                            && !probe(m_window).schedule(Schedule::ModemSearch).running;
                    // isHidden() reads the label's own state: no failure may be reported before a
                    // search was tried.
                    failureHidden = label("label_interface_converter_failed_to_connect_device")->isHidden();
                    liveLogWhileSwitched = probe(m_window).ui()->plainTextEdit_logs->toPlainText();
                    // Sent while the port is released. The text must not turn up in the live log,
                    // neither now nor after the modem is found again.
                    m_modem.sendLiveLine(QStringLiteral("TEST: never shown"));
                    press(m_window, "pushButton_find_device_interface_converter");
                },
                [&, this] {
                    QLabel *failure = label("label_interface_converter_failed_to_connect_device");
                    // The first search came before the power cycle and has to fail with a visible
                    // text; the message stays open for another try.
                    failureShownBeforePowerCycle = failure->isVisible() && failure->text() == QLatin1String("Failed to connect");
                    // Has to come before the second press, as the modem is found only after it.
                    QVERIFY(m_modem.powerCycle());
                    press(m_window, "pushButton_find_device_interface_converter");
                },
        });
        converterButton()->click();
        QVERIFY(steps.allTaken());
        QCOMPARE(steps.unexpected, 0);
        QCOMPARE(portShown, QStringLiteral("COM7"));
        QVERIFY(portReleased);
        QVERIFY(failureHidden);
        QVERIFY(failureShownBeforePowerCycle);
        // Checked after the reconnection, so a line held back and shown late would be caught too.
        QVERIFY(!probe(m_window).ui()->plainTextEdit_logs->toPlainText().contains(QLatin1String("TEST: never shown")));
        // A log wiped by the switch would satisfy the check above without proving anything.
        QVERIFY(!liveLogWhileSwitched.isEmpty());

        QVERIFY(probe(m_window).connected());
        QVERIFY(!probe(m_window).translucentWindow()->isVisible());
        QVERIFY(probe(m_window).schedule(Schedule::ModemSearch).running);
        QVERIFY(probe(m_window).schedule(Schedule::Clock).running);
        // Compared with the window's own interval, not with the 15000 ms expected after a refusal.
        QCOMPARE(probe(m_window).schedule(Schedule::UpdateCheck).intervalMs, probe(m_window).updateCheckInterval());
        // The status poll comes back 5 s after the find.
        const int statusPolls = m_modem.receivedCommands().count("at$orv_status?");
        // Compared with the count taken just before, since the modem's list still holds the polls
        // from before the switch.
        QTRY_VERIFY_WITH_TIMEOUT(m_modem.receivedCommands().count("at$orv_status?") > statusPolls, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(isFullyConnected(m_window), connectTimeoutMs);
        // The last link to prove: the live reader works again on the reopened port.
        QVERIFY(liveLogShows(m_window, m_modem, QStringLiteral("TEST: found again")));
    }
};

TARVELO_MAIN_WINDOW_TEST_MAIN(InterfaceConverterTest)
#include "tst_interfaceconverter.moc"
