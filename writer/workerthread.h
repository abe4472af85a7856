#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

// The settings writer: it logs into the modem on its own port and sends the
// whole configuration. It lives in RunThread, but its write runs on the thread
// that emits the main window's workerWriteProcess (a direct connection).
class WorkerThread : public QObject
{
    Q_OBJECT

public:
    WorkerThread(const QString &folder, int commandTimeoutMs, QObject *parent = nullptr);

    int modelCode = 0;

public slots:
    void stop();
    void writeSettings(const QString &portName, const QString &portDescription, const QByteArray &servicePassword,
                       const QByteArray &newServicePassword, bool update_1x_to_2x, const QByteArray &smsPassword);
    void set_version(int softwareBuild);

signals:
    void request(int result);
    void changeProgress(int percent);
    void sendCommandResult(const QByteArray &command, bool succeeded);
    void finished();

protected:
    QString configFolder;
    int commandTimeoutMs;
    int softwareBuild = 0;
    bool stopRequested = false;
};
