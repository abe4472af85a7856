// MainWindow: the AT query primitives and the modem's serial port: open, close,
// search, probe and presence.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "app/logfile.h"
#include "app/ports.h"
#include "link/atport.h"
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
// A settings read query: two attempts of five one-second slices.
const int queryAttemptMs = 5000;
const int queryAttempts = 2;

} // namespace

// Exchanges on the main window's port: wait slices on the command-wait timer,
// the window kept alive meanwhile. Once connected, every slice ends with the
// presence check; the probe, before any connection, has none.
AtPort *MainWindow::createModemPort()
{
    auto *port = new AtPort(std::make_unique<EventLoopSlices>(EventLoopSlices::Hooks{
            [this](int ms) { command_wait_timeout_start(ms); },
            [this] { return commandWaitExpired; },
            [this] { return !connected || isConnectedPortPresent(); },
            [] { QCoreApplication::processEvents(); }}));
    port->setUnsolicitedInput([this](const QByteArray &chunk) { readPortData(chunk); });
    return port;
}

void MainWindow::sendQuery(const QByteArray &command)
{
    if (!connected || communicationError) {
        communicationError = true;
        return;
    }
    addReadProgress();
    const AtPort::Reply reply = serialPort->command(command, QByteArray(), queryAttemptMs, queryAttempts);
    switch (reply.outcome) {
    case AtPort::Outcome::Ok:
    case AtPort::Outcome::Error:
    case AtPort::Outcome::AccessError:
        // A refused query is stored like an answered one: the parsers find it.
        answerBuffer.append(reply.bytes);
        break;
    case AtPort::Outcome::Abandoned:
        communicationError = true;
        break;
    case AtPort::Outcome::NoAnswer:
        communicationError = true;
        qCDebug(logWarning) << AtPort::wireForm(command).constData()
                            << "No answer from device. Reading settings terminated. ";
        break;
    case AtPort::Outcome::TooLong:
        communicationError = true;
        qCDebug(logWarning) << AtPort::wireForm(command).constData() << "Answer longer than"
                            << AtAnswer::maxLength << "bytes. Reading settings terminated. ";
        break;
    }
}

// One command of the window's own: not written while no modem is connected
// (Abandoned). An answer that grew too long keeps nothing of it.
AtPort::Reply MainWindow::sendAndWait(const QByteArray &command, const QByteArray &marker, int timeoutMs)
{
    if (!connected)
        return {AtPort::Outcome::Abandoned, QByteArray()};
    AtPort::Reply reply = serialPort->command(command, marker, timeoutMs);
    if (reply.outcome == AtPort::Outcome::TooLong)
        reply.bytes.clear();
    return reply;
}

// True when the modem answered, with OK or ERROR alike.
bool MainWindow::switchDebugMode(bool on)
{
    const QByteArray command = AtPort::debugOutputCommand(on);
    if (!sendAndWait(command, command, debugSwitchTimeoutMs).isAnswered()) {
        communicationError = true;
        return false;
    }
    return true;
}

bool MainWindow::disableDebugMode()
{
    return switchDebugMode(false);
}

bool MainWindow::enableDebugMode()
{
    return switchDebugMode(true);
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
    if (serialPort->open(name, portReadBufferSize)) {
        blockPortSignals(false);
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
    const AtPort::Reply reply = serialPort->command("at$orv_name?\r", marker, probeTimeoutMs);
    if (reply.outcome == AtPort::Outcome::Ok) {
        const QString answer = reply.text();
        const int at = answer.indexOf(QString::fromLatin1(marker));
        setModelCode(modelNumberFromName(answer.mid(at + marker.size()), &deviceName));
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
    return ::isPortListed(portName, portDescription);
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
    serialPort->blockPortSignals(block);
}

void MainWindow::clearDeviceInfo()
{
    logTranslator.state().resetConnectionData();
}

void MainWindow::attachPortReader()
{
    serialPort->attachUnsolicitedInput();
}

bool MainWindow::detachPortReader()
{
    return serialPort->detachUnsolicitedInput();
}
