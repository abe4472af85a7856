#pragma once

#include "mainwindow/mainwindow.h"
#include "mainwindowprobe.h"

#include "dialogs/dialogwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QThread>
#include <QTimer>

// Answers what a modal step of the main window brings up, one choice at a
// time, from inside its own event loop:
//   - a file dialog (save or open): "file:PATH" types PATH and accepts,
//     "cancel" (or no choice left) rejects;
//   - a question: "yes", or "pass" for its other button (no choice left:
//     "pass");
//   - a message without a choice (information, warning, error): closed as its
//     close button would, without taking a choice;
//   - the file dialog's own question whether to replace a file: yes.
// It notes every message's visible texts, and whether the window's
// fileDialogOpen flag was set while each file dialog was up.
class ModalDriver : public QObject
{
public:
    ModalDriver(MainWindow *window, QStringList choices)
        : m_window(window), m_choices(std::move(choices)), m_loopLevel(QThread::currentThread()->loopLevel())
    {
        m_timer.setInterval(30);
        connect(&m_timer, &QTimer::timeout, this, &ModalDriver::step);
        m_timer.start();
    }

    int fileDialogs = 0;
    int questions = 0;
    int replacements = 0;
    bool dialogOpenFlagSeen = true;
    // The title and text of each file dialog and message, in turn.
    QStringList fileDialogTitles;
    QStringList messages;

    QString lastMessage() const { return messages.isEmpty() ? QString() : messages.last(); }
    // The choices not used.
    QStringList remaining() const { return m_choices; }

private:
    QString next(const QString &fallback)
    {
        return m_choices.isEmpty() ? fallback : m_choices.takeFirst();
    }

    // A dialog run by exec() is answered only from inside its own event loop:
    // closed while it is still being shown (events processed on the way, as
    // on a busy machine), it would leave exec() waiting on a hidden dialog.
    bool insideDialogLoop() const { return QThread::currentThread()->loopLevel() > m_loopLevel; }

    void step()
    {
        if ((qobject_cast<QFileDialog *>(QApplication::activeModalWidget())
             || qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            && !insideDialogLoop())
            return;
        if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
            ++fileDialogs;
            fileDialogTitles << dialog->windowTitle();
            dialogOpenFlagSeen = dialogOpenFlagSeen && probe(m_window).fileDialogOpen();
            const QString choice = next(QStringLiteral("cancel"));
            if (choice.startsWith(QLatin1String("file:"))) {
                // Typed, as a user would: selectFile depends on the folder's
                // listing, which the dialog loads in the background.
                dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(choice.mid(5));
                QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
            } else {
                dialog->reject();
            }
            return;
        }
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            ++replacements;
            box->button(QMessageBox::Yes)->click();
            return;
        }
        DialogWindow *message = probe(m_window).dialogWindow();
        if (!message->isVisible())
            return;
        messages << visibleTexts(message);
        // The yes and no (or pass) buttons of the question kinds.
        for (const char *pair : {"pushButton_dialog_%1", "pushButton_dialog_2_%1", "pushButton_dialog_3_%1"}) {
            const QString name = QLatin1String(pair);
            auto *yes = message->findChild<QAbstractButton *>(name.arg(QLatin1String("yes")));
            if (!yes || !yes->isVisible())
                continue;
            ++questions;
            if (next(QStringLiteral("pass")) == QLatin1String("yes"))
                yes->click();
            else
                message->findChild<QAbstractButton *>(name.arg(QLatin1String("no")))->click();
            return;
        }
        message->done(0);
    }

    static QString visibleTexts(QWidget *widget)
    {
        QStringList texts;
        const QList<QLabel *> labels = widget->findChildren<QLabel *>();
        for (QLabel *label : labels) {
            if (label->isVisible() && !label->text().isEmpty())
                texts << label->text();
        }
        return texts.join(QLatin1Char('\n'));
    }

    MainWindow *m_window;
    QStringList m_choices;
    int m_loopLevel;
    QTimer m_timer;
};
