#pragma once

#include "mainwindowharness.h"
#include "messagedriver.h"
#include "simulatedmodem.h"
#include "ui_mainwindow.h"

#include <QPlainTextEdit>
#include <QtTest>

// The real main window connected to a simulated modem, for writes through the
// write button. The writer waits 3 s per attempt for a silent modem: a tenth of
// the program's wait, and still long enough for a simulator that a busy machine
// keeps waiting.
class WritingSession
{
public:
    static constexpr int connectTimeoutMs = 90000;

    explicit WritingSession(const SimulatedModemIdentity &identity = SimulatedModemIdentity::ofModel(QStringLiteral("OrvMi")))
        : modem(environment)
    {
        modem.setIdentity(identity);
    }

    ~WritingSession() { retireMainWindow(window); }

    bool start()
    {
        if (!modem.start())
            return false;
        TestSeams seams;
        seams.writeTimeoutMs = 3000;
        window = startMainWindow(environment, seams);
        return waitUntilConnected();
    }

    // Connected, and the tick after the connection has enabled the buttons.
    bool isConnected() const
    {
        return window->connected && !window->awaitingConnection() && window->ui->pushButton_write_settings->isEnabled();
    }

    bool waitUntilConnected()
    {
        QDeadlineTimer deadline(connectTimeoutMs);
        while (!isConnected() && !deadline.hasExpired())
            QTest::qWait(20);
        return isConnected();
    }

    // Clicks the write button; the write and its end have run when the click
    // returns. The commands of the write are those from its login to the
    // debug output switched on again (the window's own login follows).
    QString write(const std::function<void()> &whileMessageShown = {})
    {
        MessageDriver driver(window, whileMessageShown);
        const int before = modem.receivedCommands().size();
        window->ui->pushButton_write_settings->click();
        written = modem.receivedCommands().mid(before);
        int end = written.indexOf("at$orv_dbg=1");
        if (end >= 0) {
            while (end + 1 < written.size() && written.at(end + 1) == "at$orv_dbg=1")
                ++end;
            written = written.mid(0, end + 1);
        }
        messages = driver.messages;
        return driver.last();
    }

    QString rawLog() const { return window->ui->plainTextEdit_logs->toPlainText(); }

    // Switches the window's port-traffic recording on, into the session's
    // recording.txt; true when the file could be opened.
    bool startRecording()
    {
        recordingFile.setFileName(recordingPath());
        if (!recordingFile.open(QIODevice::WriteOnly | QIODevice::Text))
            return false;
        window->sessionLogStream.setDevice(&recordingFile);
        window->logToFile = true;
        return true;
    }
    QString recordingPath() const { return environment.home() + QStringLiteral("/recording.txt"); }
    QString recorded() const { return environment.readFile(recordingPath()); }

    TestEnvironment environment;
    SimulatedModem modem;
    MainWindow *window = nullptr;
    QFile recordingFile;
    QList<QByteArray> written;
    QStringList messages;
};
