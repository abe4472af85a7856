#pragma once

#include "writeplan.h"

#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QString>

class AtPort;
class QSettings;

// What the end of a write needs to know besides its code: why it stopped and
// which commands the modem accepted.
struct WriteReport
{
    enum class Failure {
        None,
        SettingsUnreadable, // set_file.ini could not be read
        InvalidValue,       // a value would end its command early; nothing was sent
        PortNotOpened,
        LoginRefused,       // the modem refused the service-mode password
        CommandFailed,      // no answer, ACCESS ERROR, the port gone or the write stopped
    };

    Failure failure = Failure::None;
    QString failedSetting; // the setting whose value was refused before the write
    QString failedValue;   // that value as a message may show it
    QSet<QString> acceptedSettings; // answered "OK"

    bool accepted(const QString &setting) const { return acceptedSettings.contains(setting); }
};

// The settings writer: it logs into the modem on its own port and sends the
// whole configuration from set_file.ini. It lives in RunThread, but its write
// runs on the thread that emits the main window's workerWriteProcess (a direct
// connection), and every signal it emits reaches its receiver before the emit
// returns.
class WorkerThread : public QObject
{
    Q_OBJECT

public:
    WorkerThread(const QString &appDirPath, int commandTimeout, QObject *parent = nullptr);
    ~WorkerThread() override;

    static constexpr int attempts = 2;

    // The outcome of the last write; valid from its request() on.
    const WriteReport &lastReport() const { return mReport; }

    // Whether the write's port is still listed with its name and description;
    // closes the port when it is not.
    bool isPortStillPresent();

    // The command exchange: true when the write may go on (an "OK", or a plain
    // "ERROR" reported as a failed command), false when it must stop.
    bool exchangeCommand(const QByteArray &cmd, int timeout);
    bool sendCommandStep(const QByteArray &cmd, int timeout);
    bool sendCommand(const QByteArray &cmd);
    void stepProgress();

    int mModelCode = 0;

public slots:
    void stop();
    void writeSettings(const QString &portName, const QString &portDesc, const QByteArray &servicePassword,
                       const QByteArray &newServicePassword, bool update_1x_to_2x, const QByteArray &smsPassword);
    void set_version(int _mSoftwareData);

signals:
    void finished();
    void request(int code);
    void changeProgress(int val);
    void sendCommandResult(const QByteArray &cmdAnswer, bool result);

private:
    int runWrite(QString *resultText);
    bool checkValues(const WriteSteps &steps, QString *resultText);
    void forgetSimPins(const SettingsCommands &commands);
    bool loginServiceMode();
    bool disableDebugOutput();
    bool enableDebugOutput();
    bool resetModem();
    bool sendSteps(const WriteSteps &steps, QString *failureText);
    bool openWritePort(QString *resultText);

    // Asked by the port after every wait that brought nothing.
    bool mayGoOn();
    bool portGoneAfterSilence();
    void reportAnswer(const QByteArray &cmd, const QByteArray &collected, bool result);
    void noAnswer(const QByteArray &cmd, const QByteArray &collected);
    void noteAccepted(const QByteArray &cmd);
    void endWrite(int code, const QString &resultText);

    // The write's own connection to the modem, open only while a write runs.
    AtPort *mPort = nullptr;
    QString mPortName;
    QString mPortDesc;
    QByteArray mServicePassword;
    QByteArray mNewServicePassword;
    QByteArray mSmsPassword;
    QString mConfigDir;
    QSettings *mSettings = nullptr;
    double mProgress = 0;
    float mProgressStep = 0;
    int mSoftwareData = 0;
    QMutex mMutex;
    bool mStop = false;
    bool mPortPresent = false;
    int mCommandTimeout;
    bool mUpdate1xTo2x = false;
    bool mReportAnswers = false;
    WriteReport mReport;
};
