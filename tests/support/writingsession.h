#pragma once

#include "mainwindowharness.h"
#include "messagedriver.h"
#include "modaldriver.h"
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
        return probe(window).connected() && !window->awaitingConnection() && probe(window).ui()->pushButton_write_settings->isEnabled();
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
        probe(window).ui()->pushButton_write_settings->click();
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

    QString rawLog() const { return probe(window).ui()->plainTextEdit_logs->toPlainText(); }

    // Starts the window's port-traffic recording as the user does (its button
    // and file dialog), into the session's recording.txt; true when it runs.
    bool startRecording()
    {
        ModalDriver driver(window, {QStringLiteral("file:") + recordingPath()});
        probe(window).ui()->toolButton_start_logging_to_file->click();
        return probe(window).logToFile();
    }
    // Ends it with the same button; the file is complete then.
    void stopRecording()
    {
        if (probe(window).logToFile())
            probe(window).ui()->toolButton_start_logging_to_file->click();
    }
    QString recordingPath() const { return environment.home() + QStringLiteral("/recording.txt"); }
    QString recorded() const { return environment.readFile(recordingPath()); }

    TestEnvironment environment;
    SimulatedModem modem;
    MainWindow *window = nullptr;
    QList<QByteArray> written;
    QStringList messages;
};
