#pragma once

#include <QThread>

// Hosts the settings writer; it only runs an event loop.
class RunThread : public QThread
{
    Q_OBJECT

public:
    using QThread::QThread;

protected:
    void run() override { exec(); }
};
