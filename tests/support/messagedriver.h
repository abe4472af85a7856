#pragma once

#include "mainwindow/mainwindow.h"
#include "mainwindowprobe.h"

#include "dialogs/dialogwindow.h"
#include "watcherlooks.h"

#include <QLabel>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>

// Answers the main window's messages while a step of a test runs (a message
// blocks the step's code while it is up): notes the texts it shows, runs an
// optional look around, and closes it as its close button would.
class MessageDriver : public QObject
{
public:
    explicit MessageDriver(MainWindow *window, std::function<void()> whileShown = {})
        : m_window(window), m_whileShown(std::move(whileShown))
    {
        m_timer.setInterval(50);
        connect(&m_timer, &QTimer::timeout, this, &MessageDriver::step);
        m_timer.start();
    }

    // Each message's visible texts, one after another.
    QStringList messages;

    QString last() const { return messages.isEmpty() ? QString() : messages.last(); }

    WatcherLooks looks;

private:
    void step()
    {
        looks.note();
        if (!probe(m_window).dialogWindow()->isVisible())
            return;
        QStringList texts;
        const QList<QLabel *> labels = probe(m_window).dialogWindow()->findChildren<QLabel *>();
        for (QLabel *label : labels) {
            if (label->isVisible() && !label->text().isEmpty())
                texts << label->text();
        }
        messages << texts.join(QLatin1Char('\n'));
        if (m_whileShown)
            m_whileShown();
        probe(m_window).dialogWindow()->done(0);
    }

    MainWindow *m_window;
    std::function<void()> m_whileShown;
    QTimer m_timer;
};
