#pragma once

// The real main window connected to the modem simulator, and a driver that
// answers what its log buttons bring up.
#include "mainwindowharness.h"
#include "simulatedmodem.h"
#include "ui_mainwindow.h"

#include "dialogs/dialogwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTimer>

#include <functional>

const int connectTimeoutMs = 90000;

// Connected, and the tick after the connection has enabled the read button.
inline bool isFullyConnected(MainWindow *window)
{
    return probe(window).connected() && !window->awaitingConnection() && probe(window).ui()->pushButton_read_settings->isEnabled();
}

// Waits in an event loop of its own. QTest's waits sleep between rounds of
// events, which would hold the port's input back to a few kilobytes a round.
inline bool runUntil(const std::function<bool()> &done, int timeoutMs)
{
    if (done())
        return true;
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    poll.start();
    loop.exec();
    return done();
}

// The window connected to a fresh simulator whose own live output is slow,
// so that the lines a test sends are the ones that arrive.
struct ConnectedWindow
{
    TestEnvironment environment;
    SimulatedModem modem{environment};
    MainWindow *window = nullptr;
    // The window's seams, set before start().
    TestSeams seams;

    bool start(const QString &model = QStringLiteral("OrvMi"), int liveIntervalMs = 600000)
    {
        modem.setIdentity(SimulatedModemIdentity::ofModel(model));
        modem.setLiveInterval(liveIntervalMs);
        if (!modem.start())
            return false;
        window = startMainWindow(environment, seams);
        return runUntil([this] { return isFullyConnected(window); }, connectTimeoutMs);
    }
    ~ConnectedWindow() { retireMainWindow(window); }
};

inline int countOf(const QString &text, const QString &part)
{
    return text.count(part);
}

// Answers the modal steps one at a time from inside their own event loops:
// the save-file dialog takes the next path (an empty one cancels), the
// question whether to replace an existing file is answered yes, and each
// message of the window is read and closed with its OK button.
class LogModalDriver : public QObject
{
public:
    LogModalDriver(MainWindow *window, QStringList paths = QStringList())
        : m_window(window), m_paths(std::move(paths))
    {
        m_timer.setInterval(30);
        connect(&m_timer, &QTimer::timeout, this, &LogModalDriver::step);
        m_timer.start();
    }

    QStringList messages;
    // What each save-file dialog proposed: its folder and the file name.
    QStringList proposals;
    std::function<void()> whileMessage;

private:
    void step()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            if (QAbstractButton *yes = box->button(QMessageBox::Yes))
                yes->click();
            else
                box->accept();
        } else if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
            proposals << dialog->directory().absolutePath() + QLatin1Char('/')
                            + dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text();
            const QString path = m_paths.isEmpty() ? QString() : m_paths.takeFirst();
            if (path.isEmpty()) {
                dialog->reject();
            } else {
                dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(path);
                // Queued: accepting may ask about replacing the file in a
                // loop of its own, which this timer must be free to answer.
                QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
            }
        } else if (probe(m_window).dialogWindow()->isVisible()) {
            messages << probe(m_window).dialogWindow()->findChild<QLabel *>(QStringLiteral("label_info_text"))->text();
            if (whileMessage)
                whileMessage();
            probe(m_window).dialogWindow()->findChild<QAbstractButton *>(QStringLiteral("pushButton_ok"))->click();
        }
    }

    MainWindow *m_window;
    QStringList m_paths;
    QTimer m_timer;
};
