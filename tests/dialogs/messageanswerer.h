#pragma once

#include "dialogs/dialogwindow.h"

#include <QAbstractButton>
#include <QLabel>
#include <QStackedWidget>
#include <QStringList>
#include <QTimer>

// Answers the messages the dialogs under a window show through their
// DialogWindow while a test drives them: each message's text is recorded, then
// the box is left with "yes" (questions, while yesAnswers lasts) or with its
// OK / "no" button.
class MessageAnswerer : public QObject
{
public:
    explicit MessageAnswerer(QWidget *window, int yesAnswers = 0)
        : m_window(window)
        , m_yesAnswers(yesAnswers)
    {
        connect(&m_timer, &QTimer::timeout, this, [this] { answerIfShown(); });
        m_timer.start(5);
    }

    QStringList texts;    // the message texts in the order they were shown
    QStringList titles;

private:
    void answerIfShown()
    {
        const QList<DialogWindow *> boxes = m_window->findChildren<DialogWindow *>();
        for (DialogWindow *box : boxes) {
            if (box->isVisible())
                answer(box);
        }
    }

    void answer(DialogWindow *box)
    {
        auto *pages = box->findChild<QStackedWidget *>(QStringLiteral("stackedWidget_dialog_mode"));
        const bool question = pages->currentWidget()->objectName() == QLatin1String("page_dialog");
        const char *title = question ? "label_dialog_header_text" : "label_info_header_text";
        const char *text = question ? "label_question_text" : "label_info_text";
        titles << box->findChild<QLabel *>(QLatin1String(title))->text();
        texts << box->findChild<QLabel *>(QLatin1String(text))->text();
        const char *button = "pushButton_ok";
        if (question)
            button = m_yesAnswers-- > 0 ? "pushButton_dialog_yes" : "pushButton_dialog_no";
        box->findChild<QAbstractButton *>(QLatin1String(button))->click();
    }

    QWidget *m_window;
    int m_yesAnswers;
    QTimer m_timer;
};
