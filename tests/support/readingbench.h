#pragma once

// The real main window connected to a simulated modem, for the tests of the
// settings read: the modem's identity and configuration are set before the
// start, the read runs through the read button, and its result message is
// recorded and closed.

#include "mainwindowharness.h"
#include "simulatedmodem.h"
#include "ui_mainwindow.h"
#include "watcherlooks.h"

#include "app/setfile.h"
#include "dialogs/dialogwindow.h"

#include <QAbstractButton>
#include <QDate>
#include <QFile>
#include <QLabel>
#include <QStackedWidget>
#include <QtTest>

#include <functional>

// A message of the message box as it was shown.
struct ShownMessage
{
    QString title;
    QString text;
    int page = -1;
};

// Records each message the box shows and closes it from inside its own event
// loop, which blocks the test's code while it is open. whileShown runs once per
// message before it is closed.
class MessageRecorder : public QObject
{
public:
    explicit MessageRecorder(DialogWindow *box, std::function<void()> whileShown = {})
        : m_box(box), m_whileShown(std::move(whileShown))
    {
        m_timer.setInterval(20);
        connect(&m_timer, &QTimer::timeout, this, &MessageRecorder::step);
        m_timer.start();
    }

    QList<ShownMessage> messages;
    // Questions are answered with yes (else every message is closed unanswered).
    bool answerYes = false;
    WatcherLooks looks;

private:
    QString labelText(const char *name) const
    {
        auto *label = m_box->findChild<QLabel *>(QLatin1String(name));
        return label && label->isVisibleTo(m_box) ? label->text() : QString();
    }

    void step()
    {
        looks.note();
        if (!m_box->isVisible())
            return;
        ShownMessage message;
        message.page = m_box->findChild<QStackedWidget *>(QStringLiteral("stackedWidget_dialog_mode"))->currentIndex();
        for (const char *name : {"label_info_header_text", "label_info_ext_header_text", "label_dialog_header_text"})
            message.title += labelText(name);
        for (const char *name : {"label_info_text", "label_info_ext_text", "label_question_text"})
            message.text += labelText(name);
        messages << message;
        if (m_whileShown)
            m_whileShown();
        auto *yes = m_box->findChild<QAbstractButton *>(QStringLiteral("pushButton_dialog_yes"));
        if (answerYes && message.page == 1 && yes)
            yes->click();
        else
            m_box->reject();
    }

    DialogWindow *m_box;
    std::function<void()> m_whileShown;
    QTimer m_timer;
};

class ReadingBench
{
public:
    static constexpr int connectTimeoutMs = 90000;

    ReadingBench() : modem(environment) {}

    // Starts the simulator (reads of unknown settings refused) and the window,
    // and waits until the window is connected and may read.
    bool start(const SimulatedModemIdentity &identity, const QMap<QString, QString> &settings = {})
    {
        modem.setIdentity(identity);
        if (!settings.isEmpty())
            modem.setSettings(settings);
        modem.setExtraArguments({QStringLiteral("--strict")});
        if (!modem.start())
            return false;
        window = startMainWindow(environment, seams);
        QDeadlineTimer deadline(connectTimeoutMs);
        while (!deadline.hasExpired()) {
            if (probe(window).connected() && !window->awaitingConnection() && probe(window).ui()->pushButton_read_settings->isEnabled())
                return true;
            QTest::qWait(20);
        }
        return false;
    }

    // Clicks the read button; the read's message is recorded and closed.
    ShownMessage read(std::function<void()> whileShown = {})
    {
        readStart = modem.receivedCommands().size();
        MessageRecorder recorder(probe(window).dialogWindow(), std::move(whileShown));
        probe(window).ui()->pushButton_read_settings->click();
        return recorder.messages.value(0);
    }

    // The commands the modem received since the last read began.
    QList<QByteArray> commandsOfRead() const { return modem.receivedCommands().mid(readStart); }

    QList<TranscriptEntry> transcriptOfRead() const { return modem.transcript().mid(readStart); }

    QString todaysLog() const
    {
        return environment.readFile(environment.logs() + QLatin1Char('/')
                                    + QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy"))
                                    + QStringLiteral(".txt"));
    }

    QByteArray setFileBytes() const
    {
        QFile file(setFilePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    ~ReadingBench() { retireMainWindow(window); }

    TestEnvironment environment;
    SimulatedModem modem;
    MainWindow *window = nullptr;
    // The window's seams, set before start().
    TestSeams seams;
    int readStart = 0;
};
