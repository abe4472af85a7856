/*
 * Runs a simulated modem on a pseudo-terminal. Bytes from the port collect in m_input, are cut
 * into commands at each CR and go to the session, whose replies are played back in pieces with
 * pauses; a reply can also open a file transfer, restart the modem or pull the plug. Control lines
 * from a FIFO or stdin, and signals, change the same state while it runs. Everything happens in
 * the Qt event loop: start() has to succeed first, timers drive whatever takes time, and stop()
 * ends the loop.
 */
#include "simulator.h"

#include "flashlog.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <limits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A command that never ends with a CR is noise; it is not kept for ever.
const int longestCommand = 8192;
// Live output waits while the other side is not reading.
const int liveOutputBacklog = 4096;
// Noise is topped up to this much waiting output, in blocks of this size.
const int noiseBacklog = 65536;
const int noiseBlock = 16384;

// The count has to fit an int: runStreamCommand() checks this for a single burst, and sendNoise()
// asks for one block at most. The bytes depend only on the generator's state, so an equal seed
// gives equal noise.
QByteArray randomBytes(QRandomGenerator *random, qint64 count)
{
    QByteArray bytes(int(count), Qt::Uninitialized);
    for (char &byte : bytes)
        byte = char(random->bounded(256));
    return bytes;
}

} // namespace

// Only wires the parts together; no file or port is opened before start(). The live timer starts
// there too, and the other timers start when a reply, an unplug or a stream needs them.
Simulator::Simulator(const SimulatorOptions &options, QObject *parent)
    : QObject(parent),
      m_options(options),
      m_session(options.identity, &m_config),
      m_link(options.portsFolder, options.portName, options.description)
{
    m_session.setStrictKeys(options.strictKeys);
    m_session.setCsq(options.csq);
    if (!options.status.isEmpty())
        m_session.setStatus(options.status);
    // Single shot matters beyond saving a stop(): playNextPiece() takes an active timer as a pause
    // still running, and a repeating timer would still be active when its own timeout arrives.
    m_pieceTimer.setSingleShot(true);
    m_comebackTimer.setSingleShot(true);
    m_unplugTimer.setInterval(20);
    connect(&m_unplugTimer, &QTimer::timeout, this, &Simulator::unplugOnceSent);
    connect(&m_pieceTimer, &QTimer::timeout, this, &Simulator::playNextPiece);
    connect(&m_liveTimer, &QTimer::timeout, this, &Simulator::sendLiveLine);
    m_noiseTimer.setInterval(2);
    connect(&m_noiseTimer, &QTimer::timeout, this, &Simulator::sendNoise);
    // A failed comeback is announced and not tried again; a "plug" command or SIGUSR2 can bring
    // the port back.
    connect(&m_comebackTimer, &QTimer::timeout, this, [this] {
        QString error;
        if (!plugIn(&error))
            announce(QStringLiteral("error %1").arg(error));
    });
    connect(&m_link, &PtyLink::received, this, &Simulator::received);
    m_loader.setTiming(options.loaderTiming);
    // Transfer bytes go straight to the port and bypass the queue of reply pieces.
    connect(&m_loader, &XmodemReceiver::send, &m_link, &PtyLink::write);
    connect(&m_loader, &XmodemReceiver::finished, this, &Simulator::loaderFinished);
    connect(&m_loader, &XmodemReceiver::unplugRequested, this, [this](int backAfterMs) { unplug(backAfterMs); });
}

Simulator::~Simulator()
{
    if (m_fifoRead >= 0)
        ::close(m_fifoRead);
    if (m_fifoKeepOpen >= 0)
        ::close(m_fifoKeepOpen);
    // A FIFO that existed before the start is left for whoever made it.
    if (m_createdFifo)
        QFile::remove(m_options.controlFifo);
}

// The port is plugged in after all the settings, logs and rules are in place, because a program
// may open it and send commands as soon as it appears. Any earlier failure returns false with the
// reason in error, and no port has been published.
bool Simulator::start(QString *error)
{
    m_config.loadBuiltInValues();
    if (!m_options.settingsFile.isEmpty() && !m_config.loadFile(m_options.settingsFile, error))
        return false;
    if (!m_options.liveLinesFile.isEmpty()) {
        QFile file(m_options.liveLinesFile);
        if (!file.open(QIODevice::ReadOnly)) {
            *error = QStringLiteral("cannot read %1").arg(m_options.liveLinesFile);
            return false;
        }
        QList<QByteArray> lines;
        // Both LF and CRLF files work, and blank lines are dropped: "a\r\n\r\nb\n" gives the two
        // lines "a" and "b".
        for (QByteArray line : file.readAll().split('\n')) {
            if (line.endsWith('\r'))
                line.chop(1);
            if (!line.isEmpty())
                lines << line;
        }
        m_session.setLiveLines(lines);
    }
    if (!m_options.flashLogFile.isEmpty() && !loadFlashLog(m_options.flashLogFile, error))
        return false;
    // A negative count means no generated log was asked for. A count given together with a log
    // file is applied after it.
    if (m_options.flashEvents >= 0)
        m_session.setFlashLog(seededFlashLog(m_options.flashEvents));
    for (const QString &text : qAsConst(m_options.misbehaviour)) {
        Misbehaviour rule;
        if (!Misbehaviour::parse(text, &rule, error))
            return false;
        m_session.misbehaviour().add(rule);
    }
    if (!m_options.transcriptFile.isEmpty()) {
        // Appending keeps the records of earlier runs in the same file.
        m_transcript.setFileName(m_options.transcriptFile);
        // It holds every password the program sent.
        if (!m_transcript.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
            *error = QStringLiteral("cannot write %1").arg(m_options.transcriptFile);
            return false;
        }
        m_transcript.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    if (!m_options.controlFifo.isEmpty() && !openControlFifo(error))
        return false;
    if (m_options.stdinControl) {
        m_stdinNotifier = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this);
        connect(m_stdinNotifier, &QSocketNotifier::activated, this, [this] {
            bool endOfInput = false;
            readControl(STDIN_FILENO, &m_stdinBuffer, &endOfInput);
            // The one who started us has gone.
            if (endOfInput)
                stop();
        });
    }
    if (!plugIn(error))
        return false;
    // An interval of 0 would make the timer fire on every pass of the event loop, hence the
    // minimum of 1 ms.
    m_liveTimer.start(qMax(1, m_options.liveIntervalMs));
    return true;
}

// Can be reached more than once, for example by "quit" and then the end of stdin, so only the
// first call acts. A dump that fails is reported on stderr and does not hold up the rest.
void Simulator::stop()
{
    if (m_stopped)
        return;
    m_stopped = true;
    if (!m_options.dumpFile.isEmpty()) {
        QString error;
        if (!m_config.dumpToFile(m_options.dumpFile, &error))
            std::fprintf(stderr, "modem-sim: %s\n", qPrintable(error));
    }
    m_link.removeFromFolder();
    // Has to come before the transcript is closed, as recordEvent() writes nothing to a closed
    // file.
    recordEvent(QStringLiteral("stopped"));
    m_transcript.close();
    announce(QStringLiteral("stopped %1").arg(m_options.portName));
    QCoreApplication::quit();
}

// SIGUSR1 unplugs with no comeback, SIGUSR2 plugs in, and any other number stops the simulator. It
// has to be called from the event loop and not from inside an asynchronous signal handler, since
// it allocates memory and uses Qt objects.
void Simulator::handleSignal(int signalNumber)
{
    if (signalNumber == SIGUSR1) {
        unplug(-1);
    } else if (signalNumber == SIGUSR2) {
        QString error;
        if (!plugIn(&error))
            announce(QStringLiteral("error %1").arg(error));
    } else {
        stop();
    }
}

bool Simulator::plugIn(QString *error)
{
    // Plugging in by hand cancels a comeback that is still waiting.
    m_comebackTimer.stop();
    // A port that is already in keeps its session: there is no power-up and no second
    // announcement.
    if (m_link.isPluggedIn())
        return true;
    if (!m_link.plugIn(error))
        return false;
    m_session.powerUp();
    m_input.clear();
    recordEvent(QStringLiteral("plugged %1").arg(m_link.devicePath()));
    // The first success prints "ready" and later ones "plugged", each with the port name and
    // device, as in "ready COM5 /dev/pts/3". The device can differ after every plug-in.
    announce(QStringLiteral("%1 %2 %3").arg(m_announcedReady ? QStringLiteral("plugged") : QStringLiteral("ready"),
                                           m_options.portName, m_link.devicePath()));
    m_announcedReady = true;
    return true;
}

bool Simulator::loadFlashLog(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1").arg(path);
        return false;
    }
    m_session.setFlashLog(file.readAll());
    return true;
}

// The bytes of a cut reply must have reached the other side before the port
// goes: they wait in our queue, then in the terminal's.
void Simulator::unplugOnceSent()
{
    static const int terminalDrainMs = 300;
    // The timer keeps running, so the queue is looked at again 20 ms later.
    if (m_link.pendingOutput() > 0)
        return;
    m_unplugTimer.stop();
    // m_unplugAfterReply stays true during this wait, which keeps isBusy() true and the next
    // command unanswered.
    QTimer::singleShot(terminalDrainMs, this, [this] {
        m_unplugAfterReply = false;
        unplug(m_unplugBackMs);
    });
}

// Drops everything in progress before the port goes: reply pieces, unread input and a running
// transfer. A negative backAfterMs leaves the port out until something plugs it in, while 500
// brings it back after half a second. The comeback is also set when the port was out already,
// replacing an earlier one.
void Simulator::unplug(int backAfterMs)
{
    m_unplugTimer.stop();
    m_unplugAfterReply = false;
    m_comebackTimer.stop();
    m_pieceTimer.stop();
    m_pendingPieces.clear();
    // Forgetting the reply means that a loader start or restart it asked for no longer follows.
    m_replyInPlay = Reply();
    m_input.clear();
    m_loaderLead.clear();
    m_loader.abort(QStringLiteral("unplugged"));
    if (m_link.isPluggedIn()) {
        m_link.unplug();
        recordEvent(QStringLiteral("unplugged"));
        announce(QStringLiteral("unplugged %1").arg(m_options.portName));
    }
    if (backAfterMs >= 0)
        m_comebackTimer.start(backAfterMs);
}

void Simulator::received(const QByteArray &bytes)
{
    // While the loader has the line, every byte is the transfer's.
    if (m_loader.isActive()) {
        m_loader.receive(bytes);
        return;
    }
    // One delivery can hold part of a command or several commands; whatever cannot be handled yet
    // stays here.
    m_input += bytes;
    processInput();
}

// True while pieces are left, a pause is running, or a finished reply is waiting to take the port
// away.
bool Simulator::isBusy() const
{
    return !m_pendingPieces.isEmpty() || m_pieceTimer.isActive() || m_unplugAfterReply;
}

// Commands are answered one after another: while a reply is still being sent
// (a delay, pieces), the next command waits, as on a modem busy with the first.
void Simulator::processInput()
{
    while (!isBusy() && m_link.isPluggedIn() && !m_loader.isActive()) {
        const int carriageReturn = m_input.indexOf('\r');
        if (carriageReturn < 0) {
            // Checked only when no CR is found: 8192 bytes are kept, and one more empties the
            // buffer.
            if (m_input.size() > longestCommand)
                m_input.clear();
            return;
        }
        // A run of CRs belongs to the command before it, so "AT\r\rATI\r" is handled as "AT\r\r"
        // and then "ATI\r".
        int end = carriageReturn + 1;
        while (end < m_input.size() && m_input.at(end) == '\r')
            ++end;
        const QByteArray command = m_input.left(end);
        m_input.remove(0, end);

        const Reply reply = m_session.handle(command);
        if (reply.outcome != "echo")
            record(command, reply.outcome);
        // Here the port goes in place of a reply, so none of the pieces are sent, and unplug()
        // also discards the commands still waiting.
        if (reply.unplug) {
            unplug(reply.unplugBackMs);
            return;
        }
        // A reply without pauses finishes inside this call and runs processInput() again from
        // there, so the loop has to test all its conditions anew.
        play(reply);
    }
}

// Overwrites the reply in play and its pieces, so it may only be called when isBusy() is false.
void Simulator::play(const Reply &reply)
{
    m_replyInPlay = reply;
    m_pendingPieces = reply.pieces;
    // With a glued start the reply's text goes to the loader as its lead instead of to the port,
    // and the pauses between pieces are lost. playNextPiece() then finds no pieces and moves
    // straight on to afterReply().
    if (reply.openLoader && m_options.loaderGluedStart) {
        for (const ReplyPiece &piece : qAsConst(m_pendingPieces))
            m_loaderLead += piece.bytes;
        m_pendingPieces.clear();
    }
    m_unplugAfterReply = reply.unplugAfter;
    m_unplugBackMs = reply.unplugBackMs;
    playNextPiece();
}

void Simulator::playNextPiece()
{
    while (!m_pendingPieces.isEmpty()) {
        const ReplyPiece piece = m_pendingPieces.first();
        // The pause is set to 0 as the timer starts, so it is waited for once: a piece with a 200
        // ms pause is left in the queue now, and the timeout finds it with no pause and writes it.
        if (piece.pauseMs > 0 && !m_pieceTimer.isActive()) {
            m_pendingPieces.first().pauseMs = 0;
            m_pieceTimer.start(piece.pauseMs);
            return;
        }
        if (m_pieceTimer.isActive())
            return;
        m_pendingPieces.removeFirst();
        m_link.write(piece.bytes);
    }
    // Copied and reset first, because processInput() below may start another reply and fill
    // m_replyInPlay again.
    const Reply played = m_replyInPlay;
    m_replyInPlay = Reply();
    // This path leaves out afterReply(), so a reply that ends in an unplug opens no loader and
    // causes no restart.
    if (m_unplugAfterReply) {
        m_unplugTimer.start();
        return;
    }
    // Has to run before processInput(): once the loader is open, bytes already waiting belong to
    // the transfer and must not be read as commands.
    afterReply(played);
    processInput();
}

void Simulator::afterReply(const Reply &reply)
{
    if (reply.openLoader) {
        openLoader(reply.loaderFaults, m_loaderLead);
        m_loaderLead.clear();
    }
    if (reply.restart) {
        // The reply leaves the line before the modem goes down.
        QTimer::singleShot(100, this, &Simulator::restart);
    }
}

void Simulator::openLoader(const LoaderFaults &faults, const QByteArray &lead)
{
    // Input that came with the command belongs to the transfer.
    const QByteArray early = m_input;
    m_input.clear();
    // The loader is started before it gets the early bytes, which would otherwise arrive with no
    // transfer to belong to.
    m_loader.start(faults, lead);
    if (!early.isEmpty())
        m_loader.receive(early);
}

// The image file is written however the transfer ended, so it can hold a partial image.
void Simulator::loaderFinished(const LoaderReport &report)
{
    if (!m_options.imageFile.isEmpty()) {
        QFile image(m_options.imageFile);
        if (image.open(QIODevice::WriteOnly | QIODevice::Truncate))
            image.write(report.image);
    }
    // Assigned on every transfer, so a failed one after a good one cancels the new software.
    m_newSoftwareLoaded = report.end == QLatin1String("ok");
    // Each single arg() fills the lowest placeholder still left, so these calls have to stay in
    // the order of %3 to %11.
    recordEvent(QStringLiteral("loader end=%1 mode=%2 received=%3 blocks=%4 bytes=%5 fill=%6 naks=%7 duplicates=%8 "
                               "data-us=%9 whole-us=%10 sha256=%11")
                        .arg(report.end, report.crcMode ? QStringLiteral("crc") : QStringLiteral("checksum"))
                        .arg(report.received).arg(report.blocks).arg(report.bytes).arg(report.fill)
                        .arg(report.naks).arg(report.duplicates).arg(report.dataUs).arg(report.wholeUs)
                        .arg(QString::fromLatin1(report.sha256)));
}

// A restart after a whole image was loaded comes back with the new software.
void Simulator::restart()
{
    if (m_newSoftwareLoaded && !m_options.softwareAfterApply.isEmpty())
        m_session.setSoftwareVersion(m_options.softwareAfterApply);
    // Cleared on every restart, so one transfer changes the version at one restart at most.
    m_newSoftwareLoaded = false;
    recordEvent(QStringLiteral("restarting"));
    unplug(m_options.applyRestartMs);
}

void Simulator::sendLiveLine()
{
    // Live lines keep out of replies, half-received commands and transfers. A tick that is held
    // back does not ask for the next line, so no line is used up without being sent.
    if (!m_session.debugOutput() || m_session.converterMode() || !m_link.isPluggedIn() || isBusy() || !m_input.isEmpty() || m_loader.isActive()
            || m_link.pendingOutput() > liveOutputBacklog)
        return;
    const QByteArray line = m_session.nextLiveLine();
    if (!line.isEmpty())
        m_link.write(line + "\r\n");
}

// Hostile live output: "flood BYTES" (digits without a line end), "noise BYTES"
// (random bytes) at once, or "noise for=MS" as fast as the line takes them for
// that time. "seed=N" makes the noise repeatable (default 1). "rate=N" sends a
// flood or timed noise at N bytes a second instead.
bool Simulator::runStreamCommand(const QString &word, const QStringList &arguments, QString *error)
{
    const bool isFlood = word == QLatin1String("flood");
    const QString usage = isFlood ? QStringLiteral("usage: flood BYTES [rate=N]")
                                  : QStringLiteral("usage: noise BYTES|for=MS [seed=N] [rate=N]");
    if (!m_link.isPluggedIn()) {
        *error = QStringLiteral("unplugged");
        return false;
    }
    bool isNumber = false;
    // A missing amount reads as an empty string, which fails the number conversion and leads to
    // the usage text.
    const QString amount = arguments.value(0);
    const bool forTime = !isFlood && amount.startsWith(QLatin1String("for="));
    const qint64 number = (forTime ? amount.mid(4) : amount).toLongLong(&isNumber);
    quint32 seed = 1;
    qint64 rate = 0;
    bool optionsValid = true;
    for (const QString &option : arguments.mid(1)) {
        // Stays false for an option that neither branch accepts, so an unknown word is refused,
        // and so is "rate=" on a noise given in bytes.
        bool valid = false;
        if (!isFlood && option.startsWith(QLatin1String("seed=")))
            seed = option.mid(5).toUInt(&valid);
        else if ((isFlood || forTime) && option.startsWith(QLatin1String("rate=")))
            rate = option.mid(5).toLongLong(&valid);
        optionsValid = optionsValid && valid && rate >= 0;
    }
    if (!isNumber || number < 0 || number > std::numeric_limits<int>::max() || !optionsValid
            || arguments.size() > (isFlood ? 2 : 3)) {
        *error = usage;
        return false;
    }
    if (isFlood && rate == 0) {
        m_link.write(floodBytes(int(number)));
        return true;
    }
    // Seeding for each command makes a repeated command send the same noise again.
    m_random.seed(seed);
    if (!isFlood && !forTime) {
        m_link.write(randomBytes(&m_random, number));
        return true;
    }
    // There is one stream at a time, and a new flood or timed noise replaces the one still
    // running.
    m_stream = Stream();
    m_stream.digits = isFlood;
    // Exactly one limit applies: a flood counts its bytes down and has no deadline, while timed
    // noise has a deadline and -1 for no byte limit.
    m_stream.bytesLeft = isFlood ? number : -1;
    m_stream.rate = rate;
    m_stream.started.start();
    m_noiseUntil = isFlood ? QDeadlineTimer(QDeadlineTimer::Forever) : QDeadlineTimer(number);
    m_noiseTimer.start();
    sendNoise();
    return true;
}

// Tops the output up to what the rate allows by now (or to a backlog the line
// takes in a moment, without a rate).
void Simulator::sendNoise()
{
    if (m_noiseUntil.hasExpired() || m_stream.bytesLeft == 0 || !m_link.isPluggedIn()) {
        m_noiseTimer.stop();
        return;
    }
    for (;;) {
        qint64 block = noiseBlock;
        // The allowance is worked out from the start of the stream, so a late tick catches up: at
        // 1000 bytes a second, after 250 ms with 200 sent, 50 more may go.
        if (m_stream.rate > 0)
            block = std::min(block, m_stream.rate * m_stream.started.elapsed() / 1000 - m_stream.sent);
        if (m_stream.bytesLeft >= 0)
            block = std::min(block, m_stream.bytesLeft);
        // Checked before a block is added, so without a rate the queue can pass the limit by
        // almost one block: 65535 waiting bytes may become 81919. The timer stays on and tries
        // again.
        if (block <= 0 || m_link.pendingOutput() >= noiseBacklog)
            return;
        if (m_stream.digits) {
            // Starting at sent % 10 continues the digits across blocks: after 16384 bytes the next
            // block starts at offset 4. The ten spare bytes leave room for a full block at offset
            // 9.
            static const QByteArray pattern = floodBytes(noiseBlock + 10);
            m_link.write(pattern.mid(int(m_stream.sent % 10), int(block)));
        } else {
            m_link.write(randomBytes(&m_random, block));
        }
        m_stream.sent += block;
        // Timed noise has to keep its -1, since counting it down would serve no limit.
        if (m_stream.bytesLeft >= 0)
            m_stream.bytesLeft -= block;
    }
}

// One line per command: time, the command as received (escaped, without the
// CRs that ended it), and what became of it.
void Simulator::record(const QByteArray &command, const QByteArray &outcome)
{
    if (!m_transcript.isOpen())
        return;
    QByteArray text = command;
    while (text.endsWith('\r'))
        text.chop(1);
    const QByteArray stamp = QDateTime::currentDateTime().toString(Qt::ISODateWithMs).toLatin1();
    m_transcript.write(stamp + '\t' + escapeBytes(text) + '\t' + outcome + '\n');
    // Flushed at every line, so a reader following the file sees each command at once.
    m_transcript.flush();
}

// The leading "# " sets events apart from command lines, which start with the time.
void Simulator::recordEvent(const QString &event)
{
    if (!m_transcript.isOpen())
        return;
    const QByteArray stamp = QDateTime::currentDateTime().toString(Qt::ISODateWithMs).toLatin1();
    m_transcript.write("# " + stamp + ' ' + event.toUtf8() + '\n');
    m_transcript.flush();
}

void Simulator::announce(const QString &line)
{
    std::fprintf(stdout, "%s\n", line.toUtf8().constData());
    // Output to a pipe is held back in blocks by default, and a controlling program waiting for
    // this line would not see it in time.
    std::fflush(stdout);
}

bool Simulator::openControlFifo(QString *error)
{
    const QByteArray path = QFile::encodeName(m_options.controlFifo);
    struct stat status {};
    if (::stat(path.constData(), &status) != 0) {
        // Mode 0600 lets only the owner send control commands.
        if (::mkfifo(path.constData(), 0600) != 0) {
            *error = QStringLiteral("cannot create %1: %2").arg(m_options.controlFifo, QString::fromLocal8Bit(strerror(errno)));
            return false;
        }
        m_createdFifo = true;
    } else if (!S_ISFIFO(status.st_mode)) {
        *error = QStringLiteral("%1 exists and is no FIFO").arg(m_options.controlFifo);
        return false;
    }
    // The reading end has to be opened first: a non-blocking open for writing fails when a FIFO
    // has no reader, while one for reading succeeds without a writer.
    m_fifoRead = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // Our own writer keeps the FIFO from reporting its end each time a
    // controlling command closes it.
    m_fifoKeepOpen = m_fifoRead >= 0 ? ::open(path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC) : -1;
    if (m_fifoRead < 0 || m_fifoKeepOpen < 0) {
        *error = QStringLiteral("cannot open %1: %2").arg(m_options.controlFifo, QString::fromLocal8Bit(strerror(errno)));
        return false;
    }
    m_fifoNotifier = new QSocketNotifier(m_fifoRead, QSocketNotifier::Read, this);
    connect(m_fifoNotifier, &QSocketNotifier::activated, this, [this] {
        bool endOfInput = false;
        // Unlike on stdin, the end of input is ignored here and does not stop the simulator.
        readControl(m_fifoRead, &m_fifoBuffer, &endOfInput);
    });
    return true;
}

void Simulator::readControl(int fd, QByteArray *buffer, bool *endOfInput)
{
    // One read per notification: stdin may be a blocking pipe.
    char bytes[4096];
    ssize_t count;
    do {
        count = ::read(fd, bytes, sizeof bytes);
    } while (count < 0 && errno == EINTR);
    if (count > 0)
        buffer->append(bytes, int(count));
    else if (count == 0)
        *endOfInput = true;
    int newline;
    // A command runs once its newline has arrived: "ping\nunpl" runs ping and keeps "unpl" for the
    // next read. Lines after a "quit" are not run, as m_stopped is checked each time.
    while ((newline = buffer->indexOf('\n')) >= 0 && !m_stopped) {
        const QString line = QString::fromUtf8(buffer->left(newline)).trimmed();
        buffer->remove(0, newline + 1);
        if (!line.isEmpty())
            handleControlLine(line);
    }
}

// Answers every line with "ok WORD" or "error WORD: reason". Other announcements the command
// causes, such as "unplugged", are printed before that answer.
void Simulator::handleControlLine(const QString &line)
{
    const QString word = line.section(QLatin1Char(' '), 0, 0);
    QString error;
    if (runControlCommand(line, &error))
        announce(QStringLiteral("ok %1").arg(word));
    else
        announce(QStringLiteral("error %1: %2").arg(word, error));
    // Stopping after the answer puts "ok quit" ahead of "stopped" in the output.
    if (word == QLatin1String("quit") && error.isEmpty())
        stop();
}

// Returns false with a reason in error when the command was refused. Commands made of separate
// words use arguments; those whose text may contain spaces, such as a path or a live line, use
// rest. "quit" only succeeds here, and the caller does the stopping.
bool Simulator::runControlCommand(const QString &line, QString *error)
{
    const QString word = line.section(QLatin1Char(' '), 0, 0);
    const QString rest = line.section(QLatin1Char(' '), 1);
    const QStringList arguments = rest.split(QLatin1Char(' '), Qt::SkipEmptyParts);

    if (word == QLatin1String("ping") || word == QLatin1String("quit"))
        return true;
    if (word == QLatin1String("rule")) {
        Misbehaviour rule;
        if (!Misbehaviour::parse(rest, &rule, error))
            return false;
        m_session.misbehaviour().add(rule);
        return true;
    }
    if (word == QLatin1String("clear-rules")) {
        m_session.misbehaviour().clear();
        return true;
    }
    if (word == QLatin1String("unplug")) {
        int back = -1;
        if (!arguments.isEmpty()) {
            bool isNumber = false;
            // "back=500" gives 500; another word, a non-number or a negative time ends in the
            // usage text, and the port stays as it was.
            back = arguments.at(0).startsWith(QLatin1String("back=")) ? arguments.at(0).mid(5).toInt(&isNumber) : -1;
            if (!isNumber || back < 0) {
                *error = QStringLiteral("usage: unplug [back=MS]");
                return false;
            }
        }
        unplug(back);
        return true;
    }
    if (word == QLatin1String("plug"))
        return plugIn(error);
    if (word == QLatin1String("power-cycle")) {
        // Power off and on: the USB port goes and comes back with a modem that
        // has started afresh.
        unplug(-1);
        return plugIn(error);
    }
    if (word == QLatin1String("loader")) {
        // Opened without the AT command (for a plain XMODEM sender), with the
        // faults the rules give the load command.
        if (!m_link.isPluggedIn()) {
            *error = QStringLiteral("unplugged");
            return false;
        }
        openLoader(m_session.misbehaviour().planFor("at$frm_load=u").loader);
        return true;
    }
    if (word == QLatin1String("set")) {
        const QString key = arguments.value(0).toLower();
        if (key.isEmpty()) {
            *error = QStringLiteral("usage: set KEY VALUE");
            return false;
        }
        // The value is everything after the key, spaces included: "set name a b" stores "a b".
        // Without a value, an empty one is stored.
        m_config.setValue(key, unescapeText(rest.section(QLatin1Char(' '), 1)));
        return true;
    }
    if (word == QLatin1String("csq")) {
        QList<int> values;
        bool allNumbers = !arguments.isEmpty();
        for (const QString &argument : arguments) {
            bool isNumber = false;
            values << argument.toInt(&isNumber);
            allNumbers = allNumbers && isNumber;
        }
        // One bad number refuses the whole list, so the session keeps its earlier values.
        if (!allNumbers) {
            *error = QStringLiteral("usage: csq NUMBER [NUMBER ...]");
            return false;
        }
        m_session.setCsq(values);
        return true;
    }
    if (word == QLatin1String("flash-log")) {
        if (rest.isEmpty()) {
            *error = QStringLiteral("usage: flash-log FILE");
            return false;
        }
        return loadFlashLog(rest, error);
    }
    if (word == QLatin1String("flash-events")) {
        bool isNumber = false;
        const int records = arguments.value(0).toInt(&isNumber);
        quint32 seed = 1;
        if (arguments.size() > 1) {
            bool seedIsNumber = false;
            // A second argument without "seed=" leaves seedIsNumber false and is refused below.
            seed = arguments.at(1).startsWith(QLatin1String("seed=")) ? arguments.at(1).mid(5).toUInt(&seedIsNumber) : 0;
            isNumber = isNumber && seedIsNumber;
        }
        if (!isNumber || records < 0 || arguments.size() > 2) {
            *error = QStringLiteral("usage: flash-events N [seed=S]");
            return false;
        }
        m_session.setFlashLog(seededFlashLog(records, seed));
        return true;
    }
    if (word == QLatin1String("status")) {
        if (arguments.isEmpty()) {
            *error = QStringLiteral("usage: status VALUE");
            return false;
        }
        m_session.setStatus(arguments.at(0).toUtf8());
        return true;
    }
    if (word == QLatin1String("live")) {
        if (!m_link.isPluggedIn()) {
            *error = QStringLiteral("unplugged");
            return false;
        }
        // Written at once without asking isBusy(), so unlike the timed live lines it can land in
        // the middle of a reply.
        m_link.write(unescapeText(rest) + "\r\n");
        return true;
    }
    if (word == QLatin1String("raw")) {
        // Live output exactly as given: a line's end can follow in another "raw".
        if (!m_link.isPluggedIn()) {
            *error = QStringLiteral("unplugged");
            return false;
        }
        m_link.write(unescapeText(rest));
        return true;
    }
    if (word == QLatin1String("flood") || word == QLatin1String("noise"))
        return runStreamCommand(word, arguments, error);
    if (word == QLatin1String("mark")) {
        m_config.mark();
        return true;
    }
    if (word == QLatin1String("written")) {
        if (rest.isEmpty()) {
            *error = QStringLiteral("usage: written FILE");
            return false;
        }
        return m_config.writtenToFile(rest, error);
    }
    if (word == QLatin1String("dump")) {
        // Without a path, the file from the options is used, the same one stop() writes.
        const QString path = rest.isEmpty() ? m_options.dumpFile : rest;
        if (path.isEmpty()) {
            *error = QStringLiteral("usage: dump FILE (no --dump file given)");
            return false;
        }
        return m_config.dumpToFile(path, error);
    }
    *error = QStringLiteral("unknown command");
    return false;
}
