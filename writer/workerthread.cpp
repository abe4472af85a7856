#include "workerthread.h"

#include "app/logfile.h"
#include "app/ports.h"
#include "app/setfile.h"
#include "app/setfilekeys.h"
#include "link/atport.h"
#include "link/commandnames.h"
#include "link/secrets.h"

#include <QMutexLocker>
#include <QSerialPort>
#include <QSettings>
#include <QThread>

#include <memory>

namespace {

const QByteArray loginHead = QByteArrayLiteral("at$") + CommandName::orvPwd + '=';
const QByteArray modemReset = QByteArrayLiteral("at$orv_reset\r\r");
const QString commonFailureText = QStringLiteral("Write settings ERROR");

constexpr int stepsPerWrite = 244;
constexpr int pauseBeforeResetMs = 100;

bool meansPortGone(QSerialPort::SerialPortError error)
{
    switch (error) {
    case QSerialPort::DeviceNotFoundError:
    case QSerialPort::PermissionError:
    case QSerialPort::OpenError:
    case QSerialPort::ResourceError:
    case QSerialPort::UnsupportedOperationError:
    case QSerialPort::UnknownError:
    case QSerialPort::NotOpenError:
        return true;
    default:
        return false;
    }
}

// The key a command sets: "at$sim_pin1=1234\r" is "sim_pin1".
QString settingOf(const QByteArray &cmd)
{
    int end = 3;
    while (end < cmd.size() && cmd.at(end) != '=' && cmd.at(end) != '\r')
        ++end;
    return QString::fromLatin1(cmd.mid(3, end - 3));
}

bool isSecretCommand(const QByteArray &cmd)
{
    return cmd.startsWith("at$") && cmd.contains('=') && isSecretKey(settingOf(cmd));
}

// The echo ends where the command's bytes first occur in what was collected.
QByteArray afterEcho(const QByteArray &collected, const QByteArray &cmd)
{
    const int echo = collected.indexOf(cmd);
    return echo < 0 ? QByteArray() : collected.mid(echo + cmd.size());
}

} // namespace

WorkerThread::WorkerThread(const QString &appDirPath, int commandTimeout, QObject *parent)
    : QObject(parent)
    , mConfigDir(appDirPath + QStringLiteral("/config/"))
    , mCommandTimeout(commandTimeout)
{
}

WorkerThread::~WorkerThread() = default;

void WorkerThread::stop()
{
    mStop = true;
    emit finished();
}

void WorkerThread::set_version(int _mSoftwareData)
{
    mSoftwareData = _mSoftwareData;
}

bool WorkerThread::isPortStillPresent()
{
    if (isPortListed(mPortName, mPortDesc))
        return true;
    if (mPort)
        mPort->close();
    return false;
}

// --- The write ---------------------------------------------------------------

void WorkerThread::writeSettings(const QString &portName, const QString &portDesc, const QByteArray &servicePassword,
                                 const QByteArray &newServicePassword, bool update_1x_to_2x,
                                 const QByteArray &smsPassword)
{
    QMutexLocker locker(&mMutex);
    if (mStop)
        return;
    mReport = WriteReport();
    mPortName = portName;
    mPortDesc = portDesc;
    mServicePassword = servicePassword;
    mNewServicePassword = newServicePassword;
    mUpdate1xTo2x = update_1x_to_2x;
    mSmsPassword = smsPassword;

    AtPort port(std::make_unique<BlockingSlices>([this] { return mayGoOn(); }));
    mPort = &port;
    int code = 1;
    QString resultText;
    {
        // Closed before the result goes out, so what the write changed in the
        // file is there when the window takes its next snapshot.
        std::unique_ptr<QSettings> settings = openSetFile();
        mSettings = settings.get();
        code = runWrite(&resultText);
        mSettings = nullptr;
    }
    endWrite(code, resultText);
    mPort = nullptr;
}

int WorkerThread::runWrite(QString *resultText)
{
    if (mSettings->status() != QSettings::NoError) {
        mReport.failure = WriteReport::Failure::SettingsUnreadable;
        *resultText = QStringLiteral("ERROR: Can't open \"set_file.ini\"\r\nError: ") + mPort->errorString();
        return 1;
    }

    const SettingsCommands commands(StoredSettings::of(*mSettings));
    const WriteTarget target{mModelCode, mSoftwareData, mNewServicePassword, mSmsPassword, mUpdate1xTo2x};
    const WriteSteps steps = WriteGroups::settingsSequence(commands, target);
    if (!checkValues(steps, resultText))
        return 1;
    forgetSimPins(commands);

    if (!openWritePort(resultText))
        return 1;
    mPortPresent = true;
    QString failureText = commonFailureText;
    mProgress = mUpdate1xTo2x ? 95 : 0;
    mProgressStep = mUpdate1xTo2x ? 5.0f / stepsPerWrite : 100.0f / stepsPerWrite;
    mReportAnswers = false;

    bool sent = loginServiceMode() && disableDebugOutput();
    if (sent) {
        mReportAnswers = true;
        if (mUpdate1xTo2x) {
            QThread::msleep(pauseBeforeResetMs);
            // A modem that does not answer its reset is written all the same.
            resetModem();
        }
        sent = sendSteps(steps, &failureText);
    }
    if (sent) {
        mReportAnswers = false;
        sent = enableDebugOutput();
    }
    if (!sent) {
        if (mReport.failure == WriteReport::Failure::None)
            mReport.failure = WriteReport::Failure::CommandFailed;
        *resultText = failureText + QStringLiteral("\r\nError: ") + mPort->errorString();
        return 1;
    }
    emit changeProgress(100);
    *resultText = QStringLiteral("Write settings SUCCESS");
    return 0;
}

// A value with a control character would end its command early on the line
// and start another; such a write sends nothing at all.
bool WorkerThread::checkValues(const WriteSteps &steps, QString *resultText)
{
    QString setting;
    QByteArray value;
    if (holdsControlCharacter(mServicePassword)) {
        setting = QString::fromLatin1(CommandName::orvPwd);
        value = mServicePassword;
    } else if (const WriteStep *step = firstStepWithControlCharacter(steps)) {
        setting = step->setting;
        value = step->value;
    } else {
        return true;
    }
    mReport.failure = WriteReport::Failure::InvalidValue;
    mReport.failedSetting = setting;
    mReport.failedValue = shownValue(setting, value);
    *resultText = commonFailureText + QStringLiteral("\r\nError: control character in the value of ") + setting;
    return false;
}

// The PINs stay in set_file.ini no longer than the write needs them.
void WorkerThread::forgetSimPins(const SettingsCommands &commands)
{
    for (int sim = 1; sim <= 2; ++sim) {
        if (commands.simPinChange(sim) != SimPinChange::Keep)
            mSettings->setValue(SetFileKey::numbered(SetFileKey::simPin, sim), QString());
    }
}

bool WorkerThread::openWritePort(QString *resultText)
{
    mPortPresent = false;
    mPort->close();
    if (mPort->open(mPortName))
        return true;
    mReport.failure = WriteReport::Failure::PortNotOpened;
    const QString error = mPort->errorString();
    *resultText = QStringLiteral("Can't open COM port(\"%1\"):%2\r\nError: %2").arg(mPortName, error);
    return false;
}

void WorkerThread::endWrite(int code, const QString &resultText)
{
    mPortPresent = false;
    mPort->close();
    qCDebug(logDebug) << resultText;
    emit request(code);
}

bool WorkerThread::sendSteps(const WriteSteps &steps, QString *failureText)
{
    for (const WriteStep &step : steps) {
        // Once stopped, nothing more goes out.
        if (mStop) {
            emit sendCommandResult(QByteArray(), false);
            return false;
        }
        if (step.kind == WriteStep::ProgressOnly) {
            stepProgress();
            continue;
        }
        const QByteArray bytes = step.kind == WriteStep::PcClock
                ? WriteStep::of(SettingsCommands::rtcSetFromClock(QDateTime::currentDateTime())).bytes
                : step.bytes;
        if (!step.logLine.isEmpty())
            qCDebug(logDebug) << step.logLine;
        if (!sendCommandStep(bytes, step.timeoutFactor * mCommandTimeout)) {
            if (!step.failureText.isEmpty())
                *failureText = step.failureText;
            return false;
        }
    }
    return true;
}

// The debug output's lines would mix with the answers; the answer judge
// ignores whatever comes before the echo, so no pause is needed after it.
bool WorkerThread::disableDebugOutput()
{
    return sendCommand(AtPort::debugOutputCommand(false));
}

bool WorkerThread::enableDebugOutput()
{
    return sendCommand(AtPort::debugOutputCommand(true));
}

bool WorkerThread::resetModem()
{
    return sendCommand(modemReset);
}

// --- The login ---------------------------------------------------------------

// Sent once more after a silence; a refusal is final. Each attempt waits one
// slice longer than a command.
bool WorkerThread::loginServiceMode()
{
    const QByteArray cmd = loginHead + mServicePassword + '\r';
    const int attemptMs = mCommandTimeout + qMin(AtPort::sliceMs, mCommandTimeout);
    const AtPort::Reply reply = mPort->command(cmd, QByteArray(), attemptMs, attempts);
    if (reply.outcome == AtPort::Outcome::Ok) {
        noteAccepted(cmd);
        stepProgress();
        return true;
    }
    if (reply.isAnswered() || reply.outcome == AtPort::Outcome::TooLong)
        mReport.failure = WriteReport::Failure::LoginRefused;
    emit sendCommandResult(QByteArray(), false);
    return false;
}

// --- The command exchange ----------------------------------------------------

bool WorkerThread::sendCommand(const QByteArray &cmd)
{
    return sendCommandStep(cmd, mCommandTimeout);
}

bool WorkerThread::sendCommandStep(const QByteArray &cmd, int timeout)
{
    const bool accepted = exchangeCommand(cmd, timeout);
    if (accepted)
        stepProgress();
    return accepted;
}

// Up to two attempts of `timeout` each. A plain ERROR (or an answer too long
// to be one) is reported as a failed command, and the write goes on.
bool WorkerThread::exchangeCommand(const QByteArray &cmd, int timeout)
{
    // Nothing to write: no attempt is waited for.
    if (cmd.isEmpty()) {
        noAnswer(cmd, QByteArray());
        return false;
    }
    const AtPort::Reply reply = mPort->command(cmd, QByteArray(), timeout, attempts);
    switch (reply.outcome) {
    case AtPort::Outcome::Ok:
        noteAccepted(cmd);
        if (mReportAnswers)
            reportAnswer(cmd, reply.bytes, true);
        return true;
    case AtPort::Outcome::Error:
    case AtPort::Outcome::TooLong:
    case AtPort::Outcome::AccessError:
        reportAnswer(cmd, mReportAnswers ? reply.bytes : QByteArray(), false);
        return reply.outcome != AtPort::Outcome::AccessError;
    case AtPort::Outcome::Abandoned:
        emit sendCommandResult(QByteArray(), false);
        return false;
    case AtPort::Outcome::NoAnswer:
        break;
    }
    noAnswer(cmd, reply.bytes);
    return false;
}

void WorkerThread::stepProgress()
{
    if (mProgress >= 100)
        return;
    mProgress += mProgressStep;
    emit changeProgress(qMin(100, int(mProgress + 0.5)));
}

// A command that carries a secret passes on only what follows its echo.
void WorkerThread::reportAnswer(const QByteArray &cmd, const QByteArray &collected, bool result)
{
    emit sendCommandResult(isSecretCommand(cmd) ? afterEcho(collected, cmd) : collected, result);
}

void WorkerThread::noAnswer(const QByteArray &cmd, const QByteArray &collected)
{
    if (collected.isEmpty())
        emit sendCommandResult(QByteArray(), false);
    else if (mReportAnswers)
        reportAnswer(cmd, collected, true);
    const QByteArray logged = isSecretCommand(cmd) ? cmd.left(cmd.indexOf('=') + 1) : cmd;
    qCDebug(logInfo) << "No answer from device: " << logged << ". Writing settings terminated.";
}

void WorkerThread::noteAccepted(const QByteArray &cmd)
{
    mReport.acceptedSettings.insert(settingOf(cmd));
}

// --- The port ----------------------------------------------------------------

// The stop flag and the port are looked at after every wait that brought
// nothing, so at least once a second while the modem is silent.
bool WorkerThread::mayGoOn()
{
    return !portGoneAfterSilence() && !mStop;
}

// The system's list of ports is taken only when the port's error does not
// already tell that it is gone.
bool WorkerThread::portGoneAfterSilence()
{
    const bool gone = !mPort->isOpen() || meansPortGone(mPort->error()) || !isPortStillPresent();
    mPortPresent = !gone;
    mPort->clearError();
    return gone;
}
