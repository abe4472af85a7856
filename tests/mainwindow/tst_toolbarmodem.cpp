// The tool bar with a modem: a read takes the port from the live log reader
// and gives it back, and a close that comes while the read runs waits for it.
#include "simulatedmodem.h"
#include "toolbarwindow.h"
#include "ui_mainwindow.h"

#include "dialogs/translucentwindow.h"
#include "dialogs/waitwindow.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QtTest>

#include <functional>

namespace {

const int connectTimeoutMs = 90000;

// Connected, and the tick after the connection has enabled the read button.
bool isFullyConnected(MainWindow *window)
{
    return probe(window).connected() && !window->awaitingConnection() && probe(window).ui()->pushButton_read_settings->isEnabled();
}

// Runs once inside the result message of an operation (which blocks the
// test's code while it is open), then closes the message with its OK button.
class ResultMessageDriver : public QObject
{
public:
    ResultMessageDriver(MainWindow *window, std::function<void()> whileShown)
        : m_window(window), m_whileShown(std::move(whileShown))
    {
        m_timer.setInterval(50);
        connect(&m_timer, &QTimer::timeout, this, &ResultMessageDriver::step);
        m_timer.start();
    }

    int messagesSeen = 0;

private:
    void step()
    {
        if (!probe(m_window).dialogWindow()->isVisible())
            return;
        m_timer.stop();
        ++messagesSeen;
        m_whileShown();
        pressMessageButton(m_window, "pushButton_ok");
    }

    MainWindow *m_window;
    std::function<void()> m_whileShown;
    QTimer m_timer;
};

} // namespace

class ToolBarModemTest : public QObject
{
    Q_OBJECT

private slots:
    void readTakesThePortAndGivesItBack()
    {
        TestEnvironment environment;
        SimulatedModem modem(environment);
        QVERIFY(modem.start());
        MainWindow *window = startMainWindow(environment);
        QTRY_VERIFY_WITH_TIMEOUT(isFullyConnected(window), connectTimeoutMs);
        // The pages differ from the snapshot.
        window->activateCheckChangedSet();
        probe(window).ui()->lineEdit_sms_text->setText(QStringLiteral("edited"));
        QVERIFY(probe(window).settingsChanged());
        QVERIFY(probe(window).ui()->pushButton_write_settings->isChecked());

        bool detached = false;
        bool pollsStopped = false;
        bool liveLineTaken = true;
        ResultMessageDriver driver(window, [&] {
            detached = probe(window).serialPort()->portSignalsBlocked();
            pollsStopped = true;
            for (Schedule which : {Schedule::StatusPoll, Schedule::SignalPoll, Schedule::ModemSearch, Schedule::UpdateCheck})
                pollsStopped = pollsStopped && !probe(window).schedule(which).running;
            // Live output that arrives during the read is not the log reader's.
            modem.sendLiveLine(QStringLiteral("LIVE DURING READ"));
            MainWindow::delay(500);
            liveLineTaken = probe(window).ui()->plainTextEdit_logs->toPlainText().contains(QStringLiteral("LIVE DURING READ"));
        });
        probe(window).ui()->pushButton_read_settings->click();

        QCOMPARE(driver.messagesSeen, 1);
        QVERIFY(detached);
        QVERIFY(pollsStopped);
        QVERIFY(!liveLineTaken);
        QCOMPARE(probe(window).currentOperation(), MainWindow::Operation::None);
        QVERIFY(!probe(window).translucentWindow()->isVisible());
        QVERIFY(!probe(window).waitWindow()->isVisible());
        // The read succeeded, so its pages became the snapshot: the marker is cleared.
        QVERIFY(!probe(window).settingsChanged());
        QVERIFY(!probe(window).ui()->pushButton_write_settings->isChecked());
        // Polling restarts and the port is the live reader's again.
        QVERIFY(probe(window).connected());
        QVERIFY(probe(window).schedule(Schedule::StatusPoll).running);
        QCOMPARE(probe(window).schedule(Schedule::StatusPoll).intervalMs, 5000);
        QVERIFY(probe(window).schedule(Schedule::ModemSearch).running);
        QVERIFY(!probe(window).serialPort()->portSignalsBlocked());
        QVERIFY(modem.sendLiveLine(QStringLiteral("LIVE AFTER READ")));
        QTRY_VERIFY_WITH_TIMEOUT(
                probe(window).ui()->plainTextEdit_logs->toPlainText().contains(QStringLiteral("LIVE AFTER READ")), 30000);
        retireMainWindow(window);
    }

    void closeDuringAReadWaitsForItsEnd()
    {
        TestEnvironment environment;
        SimulatedModem modem(environment);
        QVERIFY(modem.start());
        ClosableWindow *window = startClosableWindow(environment);
        QTRY_VERIFY_WITH_TIMEOUT(isFullyConnected(window), connectTimeoutMs);

        bool closedAtOnce = true;
        bool stillOpenLater = false;
        ResultMessageDriver driver(window, [&] {
            // The user closes the window while the read's result is up.
            window->close();
            closedAtOnce = window->endings > 0 || !probe(window).serialPort()->isOpen();
            MainWindow::delay(400);
            stillOpenLater = window->endings == 0 && probe(window).serialPort()->isOpen() && probe(window).worker()
                    && iniValue(environment, QStringLiteral("update.ini"), QStringLiteral("updater_launched"))
                                    .toString()
                            == QLatin1String("true");
        });
        probe(window).ui()->pushButton_read_settings->click();
        QCOMPARE(driver.messagesSeen, 1);
        QVERIFY(!closedAtOnce);
        QVERIFY(stillOpenLater);

        // Once the read has ended the close goes through.
        QTRY_COMPARE_WITH_TIMEOUT(window->endings, 1, 30000);
        QVERIFY(!probe(window).serialPort()->isOpen());
        QCOMPARE(iniValue(environment, QStringLiteral("update.ini"), QStringLiteral("updater_launched")).toString(),
                 QStringLiteral("false"));
        const QString log = todaysLog(environment);
        const int waiting = log.indexOf(QStringLiteral("Close program: waiting for the running operation to end"));
        QVERIFY(waiting >= 0);
        QVERIFY(log.indexOf(QStringLiteral("Close program: QCloseEvent"), waiting) > waiting);
        // A second closing request is not needed, and the close ran once.
        MainWindow::delay(300);
        QCOMPARE(window->endings, 1);
        retireMainWindow(window);
    }
};

TARVELO_MAIN_WINDOW_TEST_MAIN(ToolBarModemTest)
#include "tst_toolbarmodem.moc"
