#include "workerthread.h"

WorkerThread::WorkerThread(const QString &folder, int commandTimeoutMs, QObject *parent)
    : QObject(parent)
    , configFolder(folder + QStringLiteral("/config/"))
    , commandTimeoutMs(commandTimeoutMs)
{
}

void WorkerThread::stop()
{
    stopRequested = true;
    emit finished();
}

// Until the writer exists every write fails, so the window never reports a
// write that did not happen.
void WorkerThread::writeSettings(const QString &, const QString &, const QByteArray &, const QByteArray &, bool,
                                 const QByteArray &)
{
    emit request(1);
}

void WorkerThread::set_version(int build)
{
    softwareBuild = build;
}
