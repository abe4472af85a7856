#pragma once

#include "dialogs/waitwindow.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

// A dialog that waits for the user and that nothing in the test answers would
// hold the test until CTest's limit. The watchdog ends such a test instead:
// once the same dialog has been up for `limitMs` it names the dialog and its
// texts and fails the run. The progress window waits for the modem, not for
// the user, and is left alone.
class ModalWatchdog : public QObject
{
public:
    explicit ModalWatchdog(int limitMs = 30000) : m_limitMs(limitMs)
    {
        m_timer.setInterval(500);
        connect(&m_timer, &QTimer::timeout, this, &ModalWatchdog::look);
        m_timer.start();
    }

private:
    static bool isWaiting(const QDialog *dialog)
    {
        return dialog->isVisible() && !qobject_cast<const WaitWindow *>(dialog)
               && (dialog->isModal() || dialog->windowModality() != Qt::NonModal
                   || dialog == QApplication::activeModalWidget());
    }

    // The main window's own dialogs are frameless children of it, not windows
    // of their own: they are looked for inside every window too.
    static QDialog *waitingDialog()
    {
        const QList<QWidget *> windows = QApplication::topLevelWidgets();
        for (QWidget *window : windows) {
            auto *dialog = qobject_cast<QDialog *>(window);
            if (dialog && isWaiting(dialog))
                return dialog;
            const QList<QDialog *> inside = window->findChildren<QDialog *>();
            for (QDialog *child : inside) {
                if (isWaiting(child))
                    return child;
            }
        }
        return nullptr;
    }

    void look()
    {
        // Only a dialog whose own event loop holds the test counts; one the
        // test merely left open does not.
        QDialog *dialog = QThread::currentThread()->loopLevel() > 0 ? waitingDialog() : nullptr;
        if (dialog != m_dialog) {
            m_dialog = dialog;
            m_since.start();
            return;
        }
        if (!dialog || m_since.elapsed() < m_limitMs)
            return;
        QStringList texts;
        const QList<QLabel *> labels = dialog->findChildren<QLabel *>();
        for (QLabel *label : labels) {
            if (label->isVisible() && !label->text().isEmpty())
                texts << label->text();
        }
        std::fprintf(stderr, "FAIL: a %s (%s) has waited %d s for an answer nothing in the test gives: %s\n",
                     dialog->metaObject()->className(), qPrintable(dialog->windowTitle()), m_limitMs / 1000,
                     qPrintable(texts.join(QLatin1String(" / "))));
        std::fflush(stdout);
        std::fflush(stderr);
        std::_Exit(1);
    }

    int m_limitMs;
    QTimer m_timer;
    QPointer<QDialog> m_dialog;
    QElapsedTimer m_since;
};
