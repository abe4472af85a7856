// MainWindow: the AT query primitives and the modem's serial port: open, close,
// search, probe and presence.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "app/logfile.h"
#include "app/ports.h"
#include "link/atexchange.h"
#include "link/modemidentity.h"
#include "link/ucs2hex.h"
#include "dialogs/dialogwindow.h"
#include "dialogs/translucentwindow.h"
#include "dialogs/waitwindow.h"
#include "writer/workerthread.h"

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QSerialPort>
#include <QTimer>

namespace {

const int probeTimeoutMs = 2000;
// What the port object holds of the modem's output before it stops reading
// from the line: a modem that floods its output is held back by the line
// itself, memory stays bounded, and a chunk of live input is handled in a
// moment however fast the bytes come.
const qint64 portReadBufferSize = 4096;
const int debugSwitchTimeoutMs = 5000;
const QByteArray debugOffCommand("at$orv_dbg=0\r");
const QByteArray debugOnCommand("at$orv_dbg=1\r");

} // namespace

// Marks the main window's port busy with an exchange, so that timers firing
// inside the exchange's waits do not write polls into the middle of it.
class MainWindow::ExchangeScope
{
public:
    explicit ExchangeScope(MainWindow *window) : m_window(window) { ++m_window->exchangeDepth; }
    ~ExchangeScope() { --m_window->exchangeDepth; }

private:
    MainWindow *m_window;
};

// Exchanges on the main window's port: wait slices on the command-wait timer,
// the window kept alive meanwhile. Once connected, every slice ends with the
// presence check; the probe, before any connection, has none.
AtExchange MainWindow::atExchange(bool checkPresence)
{
    std::function<bool()> portPresent = [] { return true; };
    if (checkPresence)
        portPresent = [this] { return isConnectedPortPresent(); };
    return AtExchange(serialPort,
                      {[this](int ms) { command_wait_timeout_start(ms); },
                       [this] { return commandWaitExpired; },
                       portPresent,
                       [] { QCoreApplication::processEvents(); }});
}

void MainWindow::sendQuery(const QByteArray &command)
{
    if (!connected || communicationError) {
        communicationError = true;
        return;
    }
    addReadProgress();
    ExchangeScope exchange(this);
    switch (atExchange().query(command, &answerBuffer)) {
    case AtExchange::QueryResult::Answered:
        break;
    case AtExchange::QueryResult::PortGone:
        communicationError = true;
        break;
    case AtExchange::QueryResult::NoAnswer:
        communicationError = true;
        qCDebug(logWarning) << AtExchange::wireForm(command).constData()
                            << "No answer from device. Reading settings terminated. ";
        break;
    case AtExchange::QueryResult::TooLong:
        communicationError = true;
        qCDebug(logWarning) << AtExchange::wireForm(command).constData() << "Answer longer than"
                            << AtAnswer::maxLength << "bytes. Reading settings terminated. ";
        break;
    }
}

int MainWindow::sendAndWait(const QByteArray &command, const QByteArray &marker, QString &answer, int timeoutMs)
{
    if (!connected)
        return -1;
    ExchangeScope exchange(this);
    return atExchange().command(command, marker, &answer, timeoutMs);
}

int MainWindow::switchDebugMode(const QByteArray &command)
{
    QString answer;
    if (sendAndWait(command, command, answer, debugSwitchTimeoutMs) < 0) {
        communicationError = true;
        return -1;
    }
    return 0;
}

int MainWindow::disableDebugMode()
{
    return switchDebugMode(debugOffCommand);
}

int MainWindow::enableDebugMode()
{
    return switchDebugMode(debugOnCommand);
}

QString MainWindow::toUcs2Hex(const QString &text)
{
    return ::toUcs2Hex(text);
}

QString MainWindow::fromUcs2Hex(const QString &hex)
{
    return ::fromUcs2Hex(hex);
}

void MainWindow::delay(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void MainWindow::processUiEvents()
{
    processingEvents = true;
    QCoreApplication::processEvents();
    processingEvents = false;
}

void MainWindow::processUiEventsIfIdle()
{
    if (!processingEvents)
        processUiEvents();
}

// While the wait window is up, the window behind its overlay is repainted at
// the wait window's pace: each repaint costs more than an exchange with the
// modem, and a line or step that waits for its turn shows with the next one.
void MainWindow::processUiEventsAtWaitPace()
{
    if (processingEvents)
        return;
    // Looked at without being built: a wait window never used is not up.
    const WaitWindow *wait = waitWindow.built();
    if (wait && wait->isVisible() && !waitWindow->takeRepaintTurn())
        return;
    processUiEvents();
}

void MainWindow::setReadingFromModem(bool reading)
{
    readingFromModem = reading;
}

void MainWindow::addReadProgress()
{
    if (!firmwareUploading)
        emit addProgress(readProgressStep);
}

// The port.

bool MainWindow::openPort(const QString &name)
{
    if (name.isEmpty())
        return false;
    // Ports are listed by name; the device behind the name is what is opened.
    const SerialPortEntry entry = findSerialPort(name);
    serialPort->setPortName(entry.devicePath.isEmpty() ? name : entry.devicePath);
    serialPort->setReadBufferSize(portReadBufferSize);
    if (serialPort->isOpen()) {
        blockPortSignals(false);
        return true;
    }
    if (serialPort->open(QIODevice::ReadWrite)) {
        blockPortSignals(false);
        connect(&portHangUp, &HangUpWatch::hungUp, this, &MainWindow::portHungUp, Qt::UniqueConnection);
        portHangUp.watch(serialPort->handle());
        return true;
    }
    qCDebug(logWarning) << "Error opening port(" << name << "):" << serialPort->errorString();
    blockPortSignals(true);
    serialPort->close();
    return false;
}

void MainWindow::closePort()
{
    connected = false;
    pendingRequests = 0;
    for (QTimer *timer : {statusTimer, csqTimer, intervalTimer}) {
        if (timer)
            timer->stop();
    }
    if (serialPort && serialPort->isOpen()) {
        detachPortReader();
        blockPortSignals(true);
        portHangUp.stop();
        serialPort->close();
    }
}

void MainWindow::onModemDisconnected()
{
    const bool wasConnected = connected;
    closePort();
    setDisconnectedUi();
    if (wasConnected) {
        printToLog(QStringLiteral("TVL: ") + QStringLiteral("Waiting for modem connection...\n"));
        enableSimPinChangeButtons(true);
    }
}

bool MainWindow::findModemPort()
{
    const QList<SerialPortEntry> ports = listSerialPorts();
    if (ports.isEmpty())
        return false;
    connected = false;
    for (const SerialPortEntry &port : ports) {
        if (!isModemPortCandidate(port))
            continue;
        if (probePort(port.name)) {
            portDescription = port.description;
            clearDeviceInfo();
            modelPrefix = modelPrefixOf(deviceName);
            return true;
        }
    }
    return false;
}

bool MainWindow::probePort(const QString &name)
{
    portName = name;
    if (!openPort(name))
        return false;
    setModelCode(NoModel);
    softwareBuild = 0;
    // The name answer counts only with its final OK after the echo; its first
    // line must name a known model.
    const QByteArray marker("^ORV_NAME:");
    QString answer;
    {
        ExchangeScope exchange(this);
        if (atExchange(false).command("at$orv_name?\r", marker, &answer, probeTimeoutMs) == 1) {
            const int at = answer.indexOf(QString::fromLatin1(marker));
            setModelCode(modelNumberFromName(answer.mid(at + marker.size()), &deviceName));
        }
    }
    if (modelCode != NoModel) {
        qCDebug(logDebug) << "Connected to:" << portName;
        modemOnline = true;
        connected = true;
        communicationError = false;
        return true;
    }
    onModemDisconnected();
    return false;
}

bool MainWindow::isPortListed() const
{
    const QList<SerialPortEntry> ports = listSerialPorts();
    for (const SerialPortEntry &port : ports) {
        if (!port.description.isEmpty() && port.name == portName && port.description == portDescription)
            return true;
    }
    return false;
}

bool MainWindow::isConnectedPortPresent()
{
    if (!connected)
        return false;
    QCoreApplication::processEvents();
    if (connected && isPortListed())
        return true;
    setModelCode(NoModel);
    softwareBuild = 0;
    onModemDisconnected();
    abortModemLogRead();
    return false;
}

bool MainWindow::checkComPortIsExist()
{
    if (portName.isEmpty() || portDescription.isEmpty() || !isPortListed()) {
        setModelCode(NoModel);
        softwareBuild = 0;
        return false;
    }
    return true;
}

void MainWindow::handleSerialPortError(QSerialPort::SerialPortError error)
{
    if (error != QSerialPort::ResourceError && error != QSerialPort::UnknownError)
        return;
    qCDebug(logDebug) << "Disconnected from:" << portName;
    setModelCode(NoModel);
    softwareBuild = 0;
    onModemDisconnected();
    abortModemLogRead();
}

// While a long operation keeps the port's signals blocked (a question on the
// screen among its steps), its watchdog looks at once rather than at its next
// round: until the port is closed, reading a line that has hung up spins.
void MainWindow::portHungUp()
{
    if (disconnectCheckTimer->isActive())
        timeoutCheckDisconnected();
}

void MainWindow::setModelCode(int code)
{
    modelCode = code;
    if (worker)
        worker->mModelCode = code;
}

void MainWindow::blockPortSignals(bool block)
{
    serialPort->blockSignals(block);
}

void MainWindow::clearDeviceInfo()
{
    logTranslator.state().resetConnectionData();
}

void MainWindow::attachPortReader()
{
    connect(serialPort, &QSerialPort::readyRead, this, &MainWindow::readPortData, Qt::UniqueConnection);
}

void MainWindow::detachPortReader()
{
    disconnect(serialPort, &QSerialPort::readyRead, this, &MainWindow::readPortData);
}
