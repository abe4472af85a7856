#include "hangupwatch.h"

#include <QSocketNotifier>

HangUpWatch::HangUpWatch(QObject *parent)
    : QObject(parent)
{
}

void HangUpWatch::watch(qintptr descriptor)
{
    stop();
    if (descriptor < 0)
        return;
    // An exception notifier wakes on the error condition alone, not on data.
    m_notifier = new QSocketNotifier(descriptor, QSocketNotifier::Exception, this);
    QSocketNotifier *notifier = m_notifier;
    connect(notifier, &QSocketNotifier::activated, this, [this, notifier] {
        // The condition lasts: told once, the notifier rests.
        notifier->setEnabled(false);
        emit hungUp();
    });
}

// The listener may stop the watch while it is being told: the notifier goes
// once its signal is over.
void HangUpWatch::stop()
{
    if (!m_notifier)
        return;
    m_notifier->setEnabled(false);
    m_notifier->deleteLater();
    m_notifier = nullptr;
}
