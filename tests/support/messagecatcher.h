#pragma once

#include "dialogs/dialogwindow.h"
#include "mainwindow/mainwindow.h"
#include "mainwindowprobe.h"
#include "watcherlooks.h"

#include <QAbstractButton>
#include <QLabel>
#include <QStackedWidget>
#include <QStringList>
#include <QTimer>

#include <functional>

// Answers the main window's messages as they come up (each runs its own
// event loop, so the test's code waits meanwhile): it records what each one
// says and presses a button. The buttons to press are taken from answers in
// order ("ok", "yes", "no", "update", "close"); without one, a message is
// closed the plain way (OK, NO, or the notice's close button).
class MessageCatcher : public QObject
{
public:
    struct Message
    {
        QString page;  // info, question or notice
        QString title; // as shown ("Error" for an error)
        QString text;
    };

    explicit MessageCatcher(MainWindow *window)
        : m_window(window)
    {
        m_timer.setInterval(20);
        connect(&m_timer, &QTimer::timeout, this, &MessageCatcher::step);
        m_timer.start();
    }

    QStringList answers;
    QList<Message> messages;
    // Runs while a message is up, before it is answered.
    std::function<void(const Message &)> whileShown;
    WatcherLooks looks;

    bool saw(const QString &text) const
    {
        for (const Message &message : messages) {
            if (message.text == text)
                return true;
        }
        return false;
    }

private:
    template<typename T>
    T *child(const char *name) const
    {
        return probe(m_window).dialogWindow()->findChild<T *>(QLatin1String(name));
    }

    void step()
    {
        looks.note();
        DialogWindow *dialog = probe(m_window).dialogWindow();
        if (!dialog || !dialog->isVisible() || m_busy)
            return;
        m_busy = true;
        const int mode = child<QStackedWidget>("stackedWidget_dialog_mode")->currentIndex();
        Message message;
        QString button;
        const QString answer = answers.isEmpty() ? QString() : answers.takeFirst();
        if (mode == 1) {
            message = {QStringLiteral("question"), child<QLabel>("label_dialog_header_text")->text(),
                       child<QLabel>("label_question_text")->text()};
            button = answer == QLatin1String("yes") ? "pushButton_dialog_yes" : "pushButton_dialog_no";
        } else if (mode == 4) {
            message = {QStringLiteral("notice"), child<QLabel>("label_not_supported_header_text")->text(),
                       child<QLabel>("label_not_supported_text")->text()};
            button = answer == QLatin1String("update") ? "pushButton_not_supported_update"
                                                       : "pushButton_not_supported_close";
        } else {
            message = {QStringLiteral("info"), child<QLabel>("label_info_header_text")->text(),
                       child<QLabel>("label_info_text")->text()};
            button = QStringLiteral("pushButton_ok");
        }
        messages << message;
        if (whileShown)
            whileShown(message);
        if (QAbstractButton *press = dialog->findChild<QAbstractButton *>(button))
            press->click();
        m_busy = false;
    }

    MainWindow *m_window;
    QTimer m_timer;
    bool m_busy = false;
};
