#pragma once

#include "mainwindowharness.h"
#include "modemport.h"
#include "simulatedmodem.h"
#include "ui_mainwindow.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTextBlock>

#include <functional>

qint64 replayCommands(const QString &portName, const QList<QByteArray> &commands);

// The simulator answers at once; a real modem takes some milliseconds for each
// command. BENCH_ANSWER_DELAY_MS makes the simulator wait that long after each
// echo, for the window and the floor alike.
inline int answerDelayMs()
{
    return qMax(0, qEnvironmentVariableIntValue("BENCH_ANSWER_DELAY_MS"));
}

inline QStringList answerDelayArguments()
{
    if (answerDelayMs() <= 0)
        return {};
    return {QStringLiteral("--misbehave"), QStringLiteral("* delay %1").arg(answerDelayMs())};
}

// The main window as the user has it, shown on the offscreen platform and
// connected to a simulated modem, for benchmarks of what the user waits for.
// Between the program's rounds the port is lent to a bare client, which
// measures the floor on the same modem in the same run.
class ConnectedWindow
{
public:
    explicit ConnectedWindow(const SimulatedModemIdentity &identity, const QStringList &simulatorArguments = {})
        : modem(environment)
    {
        modem.setIdentity(identity);
        modem.setExtraArguments(simulatorArguments);
        // No live output between the rounds.
        modem.setLiveInterval(600000);
    }

    ~ConnectedWindow() { retireMainWindow(window); }

    bool start()
    {
        if (!modem.start())
            return false;
        window = startMainWindow(environment);
        return waitUntilConnected();
    }

    bool isConnected() const
    {
        return probe(window).connected() && !window->awaitingConnection() && probe(window).ui()->pushButton_read_settings->isEnabled()
                && probe(window).ui()->toolButton_update_firmware->isEnabled();
    }

    bool waitUntilConnected(int timeoutMs = 30000)
    {
        QDeadlineTimer deadline(timeoutMs);
        while (!isConnected() && !deadline.hasExpired())
            QTest::qWait(20);
        return isConnected();
    }

    // The window lets go of the port: its polls stop, and it closes the port
    // as when the modem is lost.
    bool lendPort()
    {
        const QList<QTimer *> timers = window->findChildren<QTimer *>();
        for (QTimer *timer : timers)
            timer->stop();
        probe(window).arrangeModemLost();
        return !probe(window).connected() && window->awaitingConnection();
    }

    // The window finds the modem again as after any loss of it: its search
    // runs the connect sequence, outside the figures.
    bool takePortBack()
    {
        QTimer::singleShot(0, window, &MainWindow::timeoutSearchDeviceTimer);
        return waitUntilConnected();
    }

    // The floor of the same commands: the port lent to a bare client, which
    // replays them (replayCommands).
    qint64 floorOf(const QList<QByteArray> &commands)
    {
        if (!lendPort())
            return -1;
        return replayCommands(modem.portName(), commands);
    }

    // Milliseconds from now until a line of the raw log view contains text,
    // while run() does the user's step; -1 when no such line came.
    qint64 timeUntilLogLine(const QString &text, const std::function<void()> &run)
    {
        QPlainTextEdit *view = probe(window).ui()->plainTextEdit_logs;
        qint64 at = -1;
        QElapsedTimer clock;
        const QMetaObject::Connection watch = QObject::connect(view, &QPlainTextEdit::textChanged, [&] {
            if (at < 0 && view->document()->lastBlock().text().contains(text))
                at = clock.elapsed();
        });
        clock.start();
        run();
        QObject::disconnect(watch);
        return at;
    }

    TestEnvironment environment;
    SimulatedModem modem;
    MainWindow *window = nullptr;
};

// The floor of an exchange-bound operation: a bare client that sends the same
// commands to the same modem in order, each waited for until its final line,
// with nothing else done. Milliseconds, or -1 when an answer did not come.
inline qint64 replayCommands(const QString &portName, const QList<QByteArray> &commands)
{
    ModemPort client;
    if (!client.open(portName))
        return -1;
    QElapsedTimer clock;
    clock.start();
    for (const QByteArray &command : commands) {
        const QByteArray wire = command + '\r';
        if (!ModemPort::isComplete(client.exchange(wire), wire))
            return -1;
    }
    return clock.elapsed();
}
