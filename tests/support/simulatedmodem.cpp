/*
 * Runs the modem simulator as a child process of a test and turns what it prints and writes into
 * values the test can check. Settings, identity and start rules go into its command line, so they
 * take effect at the next start(). While it runs, control() writes lines to its standard input,
 * and the replies come back through readLines() and waitForLine(), which share one list of lines
 * and one read position. The transcript, image and dump are files, read afresh at each call, so a
 * wait on the transcript is a poll of the whole file.
 */
#include "simulatedmodem.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <csignal>

#ifndef MODEM_SIM_BINARY
#error "MODEM_SIM_BINARY must name the simulator's executable"
#endif

SimulatedModem::SimulatedModem(const TestEnvironment &environment, const QString &portName)
    : m_environment(environment), m_portName(portName)
{
}

// A simulator that does not end by itself within five seconds is killed, so that it does not
// outlive the test.
SimulatedModem::~SimulatedModem()
{
    if (isRunning())
        stop(5000);
    if (isRunning()) {
        m_process.kill();
        m_process.waitForFinished(2000);
    }
}

// Each setting becomes one line, so sim_main with the value 2 is written as "at$sim_main=2". The
// file's path is only remembered here; arguments() passes it on at the next start.
void SimulatedModem::setSettings(const QMap<QString, QString> &settings)
{
    QByteArray text;
    for (auto it = settings.cbegin(); it != settings.cend(); ++it)
        text += "at$" + it.key().toUtf8() + '=' + it.value().toUtf8() + '\n';
    m_settingsFile = m_files.filePath(QStringLiteral("settings.txt"));
    m_environment.writeFile(m_settingsFile, text);
}

QString SimulatedModem::transcriptPath() const
{
    return m_files.filePath(QStringLiteral("transcript.txt"));
}

QString SimulatedModem::imagePath() const
{
    return m_files.filePath(QStringLiteral("image.bin"));
}

// Empty both when there is no image file and when the file holds nothing.
QByteArray SimulatedModem::storedImage() const
{
    QFile file(imagePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// "# TIME loader end=ok mode=crc blocks=2 bytes=2048 fill=1023 naks=0 duplicates=0 sha256=..."
QList<LoaderTransfer> SimulatedModem::loaderTransfers() const
{
    QList<LoaderTransfer> transfers;
    QFile file(transcriptPath());
    if (!file.open(QIODevice::ReadOnly))
        return transfers;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        // The words are the mark, the time, "loader" and then the fields, so a line without a
        // single field is passed over.
        if (words.size() < 4 || words.at(0) != "#" || words.at(2) != "loader")
            continue;
        QMap<QByteArray, QByteArray> fields;
        for (const QByteArray &word : words.mid(3)) {
            const int equals = word.indexOf('=');
            if (equals > 0)
                fields.insert(word.left(equals), word.mid(equals + 1));
        }
        LoaderTransfer transfer;
        transfer.end = QString::fromLatin1(fields.value("end"));
        transfer.mode = QString::fromLatin1(fields.value("mode"));
        // A field the line lacks reads as an empty array and so as 0: the sample above has no
        // "received" and gives 0 here.
        transfer.received = fields.value("received").toInt();
        transfer.blocks = fields.value("blocks").toInt();
        transfer.bytes = fields.value("bytes").toInt();
        transfer.fill = fields.value("fill").toInt();
        transfer.naks = fields.value("naks").toInt();
        transfer.duplicates = fields.value("duplicates").toInt();
        transfer.sha256 = fields.value("sha256");
        transfer.dataUs = fields.value("data-us").toLongLong();
        transfer.wholeUs = fields.value("whole-us").toLongLong();
        transfers << transfer;
    }
    return transfers;
}

// The count covers the whole transcript, not just what follows the call: after two transfers,
// waiting for the next one takes a count of 3.
bool SimulatedModem::waitForLoaderTransfers(int count, int timeoutMs) const
{
    QDeadlineTimer deadline(timeoutMs);
    while (loaderTransfers().size() < count) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(10);
    }
    return true;
}

QString SimulatedModem::dumpPath() const
{
    return m_files.filePath(QStringLiteral("configuration.txt"));
}

QString SimulatedModem::linkPath() const
{
    return QDir(m_environment.ports()).filePath(m_portName);
}

QStringList SimulatedModem::arguments() const
{
    QStringList arguments{
        QStringLiteral("--ports-dir"), m_environment.ports(),
        QStringLiteral("--port"), m_portName,
        QStringLiteral("--transcript"), transcriptPath(),
        QStringLiteral("--image-file"), imagePath(),
        QStringLiteral("--dump"), dumpPath(),
        QStringLiteral("--live-interval"), QString::number(m_liveIntervalMs),
        QStringLiteral("--stdin-control"),
    };
    const QList<QPair<QString, QString>> identity{
        {QStringLiteral("--model"), m_identity.model},
        {QStringLiteral("--name"), m_identity.name},
        {QStringLiteral("--hard"), m_identity.hardware},
        {QStringLiteral("--soft"), m_identity.software},
        {QStringLiteral("--build"), m_identity.build},
        {QStringLiteral("--imei"), m_identity.imei},
        {QStringLiteral("--bt"), m_identity.bluetooth},
        {QStringLiteral("--password"), m_identity.password},
        {QStringLiteral("--description"), m_description},
        {QStringLiteral("--settings"), m_settingsFile},
    };
    // An empty value leaves out its option altogether instead of passing an empty argument.
    for (const auto &option : identity) {
        if (!option.second.isEmpty())
            arguments << option.first << option.second;
    }
    for (const QString &rule : m_startRules)
        arguments << QStringLiteral("--misbehave") << rule;
    return arguments + m_extraArguments;
}

// A simulator that already runs is left as it is, so anything set since its start is not applied
// by calling this again.
bool SimulatedModem::start(int timeoutMs)
{
    if (isRunning())
        return true;
    // Lines of an earlier run must go first, or its "ready" could be taken for the new one's.
    m_lines.clear();
    m_nextLine = 0;
    m_pendingOutput.clear();
    m_environment.start(m_process, QStringLiteral(MODEM_SIM_BINARY), arguments());
    if (!m_process.waitForStarted(timeoutMs))
        return false;
    // The clock starts once the process has, and covers both the ready line and the link: with
    // 5000 ms, a ready line after 1200 leaves 3800 for the link to appear.
    QDeadlineTimer deadline(timeoutMs);
    QString ready;
    if (!waitForLine({QStringLiteral("ready ")}, timeoutMs, &ready)) {
        qWarning("modem-sim did not start: %s", qPrintable(errorOutput()));
        return false;
    }
    return waitUntilListed(true, int(deadline.remainingTime()));
}

// True means the simulator ended by itself with exit code 0, or was not running at all. One that
// the termination signal kills outright counts as a failure.
bool SimulatedModem::stop(int timeoutMs)
{
    if (!isRunning())
        return true;
    m_process.terminate();
    return m_process.waitForFinished(timeoutMs) && m_process.exitStatus() == QProcess::NormalExit
            && m_process.exitCode() == 0;
}

// Reads what the simulator has printed; false when nothing came in time.
bool SimulatedModem::readLines(int timeoutMs)
{
    // Bytes already buffered are checked first, because waitForReadyRead() waits for new ones and
    // would sit out the timeout.
    if (m_process.bytesAvailable() == 0 && !m_process.waitForReadyRead(timeoutMs))
        return false;
    m_pendingOutput += m_process.readAllStandardOutput();
    int newline;
    // Only whole lines are taken; a piece without its newline stays in m_pendingOutput until the
    // rest arrives.
    while ((newline = m_pendingOutput.indexOf('\n')) >= 0) {
        const QString line = QString::fromUtf8(m_pendingOutput.left(newline));
        m_pendingOutput.remove(0, newline + 1);
        m_lines << line;
        const QStringList words = line.split(QLatin1Char(' '));
        // The device path is the third word of either line. It is taken again at each "plugged",
        // as the device may differ after a replug.
        if ((words.value(0) == QLatin1String("ready") || words.value(0) == QLatin1String("plugged")) && words.size() >= 3)
            m_devicePath = words.at(2);
    }
    return true;
}

// Lines are used up as they are looked at, the ones that do not match included, so a later wait
// cannot find a line this one has passed.
bool SimulatedModem::waitForLine(const QStringList &prefixes, int timeoutMs, QString *line)
{
    QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        while (m_nextLine < m_lines.size()) {
            const QString candidate = m_lines.at(m_nextLine++);
            for (const QString &prefix : prefixes) {
                if (candidate.startsWith(prefix)) {
                    if (line)
                        *line = candidate;
                    return true;
                }
            }
        }
        if (deadline.hasExpired() || !isRunning())
            return false;
        // Reading in slices of at most 100 ms lets the loop notice early that the simulator has
        // ended.
        readLines(int(qMin<qint64>(deadline.remainingTime(), 100)));
    }
}

// Sends one line and takes the next "ok" or "error" line as its reply, so commands go one at a
// time. On failure, error receives the simulator's own line or a text made here.
bool SimulatedModem::control(const QString &line, QString *error, int timeoutMs)
{
    if (!isRunning()) {
        if (error)
            *error = QStringLiteral("the simulator is not running");
        return false;
    }
    m_process.write(line.toUtf8() + '\n');
    m_process.waitForBytesWritten(timeoutMs);
    QString reply;
    if (!waitForLine({QStringLiteral("ok "), QStringLiteral("error ")}, timeoutMs, &reply)) {
        if (error)
            *error = QStringLiteral("no reply to: ") + line;
        return false;
    }
    if (reply.startsWith(QLatin1String("ok ")))
        return true;
    if (error)
        *error = reply;
    qWarning("modem-sim refused \"%s\": %s", qPrintable(line), qPrintable(reply));
    return false;
}

bool SimulatedModem::isListed() const
{
    // The port listing's rule: a link in the folder whose device exists.
    const QFileInfo link(linkPath());
    // exists() follows the link to the device, so a link left dangling does not count as listed.
    return link.isSymLink() && link.exists();
}

bool SimulatedModem::waitUntilListed(bool listed, int timeoutMs) const
{
    QDeadlineTimer deadline(timeoutMs);
    while (isListed() != listed) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(10);
    }
    return true;
}

// With a return time, unplug(200) sends "unplug back=200" and does not wait for the link to go: it
// could vanish and return between two polls. A negative time means the modem stays away, and the
// link's end is awaited.
bool SimulatedModem::unplug(int backAfterMs)
{
    const QString line = backAfterMs >= 0 ? QStringLiteral("unplug back=%1").arg(backAfterMs) : QStringLiteral("unplug");
    return control(line) && (backAfterMs >= 0 || waitUntilListed(false));
}

bool SimulatedModem::setCsqValues(const QList<int> &values)
{
    QStringList numbers;
    for (const int value : values)
        numbers << QString::number(value);
    return control(QStringLiteral("csq ") + numbers.join(QLatin1Char(' ')));
}

bool SimulatedModem::plug()
{
    return control(QStringLiteral("plug")) && waitUntilListed(true);
}

// The running check matters: without a process the id is 0, and kill() with 0 would signal the
// test's own process group.
bool SimulatedModem::sendSignal(int signalNumber)
{
    return isRunning() && ::kill(pid_t(m_process.processId()), signalNumber) == 0;
}

QList<TranscriptEntry> SimulatedModem::transcript() const
{
    QList<TranscriptEntry> entries;
    QFile file(transcriptPath());
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QList<QByteArray> fields = line.split('\t');
        // Tabs inside a command are escaped, so a whole entry has exactly three fields: time,
        // command and outcome. A line cut short is skipped.
        if (fields.size() != 3)
            continue;
        TranscriptEntry entry;
        entry.time = QDateTime::fromString(QString::fromLatin1(fields.at(0)), Qt::ISODateWithMs);
        // Undo the escaping of control bytes.
        const QByteArray &escaped = fields.at(1);
        for (int i = 0; i < escaped.size(); ++i) {
            // A lone backslash at the very end has nothing to escape and is kept.
            if (escaped.at(i) != '\\' || i + 1 >= escaped.size()) {
                entry.command += escaped.at(i);
                continue;
            }
            const char next = escaped.at(++i);
            if (next == 'r')
                entry.command += '\r';
            else if (next == 'n')
                entry.command += '\n';
            else if (next == 't')
                entry.command += '\t';
            else if (next == 'x' && i + 2 < escaped.size()) {
                // i stands on the x, with two hex digits after it: "\x1a" gives the byte 26, and
                // the step of 2 moves past the digits.
                entry.command += char(escaped.mid(i + 1, 2).toInt(nullptr, 16));
                i += 2;
            } else
                entry.command += next;
        }
        entry.outcome = QString::fromLatin1(fields.at(2));
        entries << entry;
    }
    return entries;
}

// Keeps the order and positions of transcript(), so one index serves for both lists.
QList<QByteArray> SimulatedModem::receivedCommands() const
{
    QList<QByteArray> commands;
    for (const TranscriptEntry &entry : transcript())
        commands << entry.command;
    return commands;
}

// A command received before the call satisfies this at once; waitForAnother() is the one that asks
// for a new one.
bool SimulatedModem::waitForCommand(const QByteArray &command, int timeoutMs) const
{
    QDeadlineTimer deadline(timeoutMs);
    while (!receivedCommands().contains(command)) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(10);
    }
    return true;
}

bool SimulatedModem::waitForAnother(const QByteArray &command, int timeoutMs) const
{
    // Counted at the call, so call this before the command can arrive: with two in the transcript,
    // only a third ends the wait.
    const int before = receivedCommands().count(command);
    QDeadlineTimer deadline(timeoutMs);
    while (receivedCommands().count(command) <= before) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(10);
    }
    return true;
}

// A running simulator is told to dump first, and its reply is awaited before the file is read.
// Once it has stopped, the file is read as it was left. An empty map also stands for failure.
QMap<QString, QByteArray> SimulatedModem::configuration()
{
    if (isRunning() && !control(QStringLiteral("dump")))
        return {};
    QFile file(dumpPath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return parseConfigurationDump(file.readAll());
}

// Unlike configuration(), this needs a running simulator, since the file is written on request.
QMap<QString, QByteArray> SimulatedModem::written()
{
    const QString path = m_files.filePath(QStringLiteral("written"));
    if (!control(QStringLiteral("written ") + path))
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return parseConfigurationDump(file.readAll());
}

QMap<QString, QByteArray> parseConfigurationDump(const QByteArray &text)
{
    QMap<QString, QByteArray> values;
    for (const QByteArray &line : text.split('\n')) {
        const int equals = line.indexOf('=');
        if (!line.startsWith("at$") || equals < 0)
            continue;
        // The name starts after the three characters of "at$" and ends at the first equals sign,
        // so a value may hold more of them. A name that comes twice keeps its last value.
        values.insert(QString::fromLatin1(line.mid(3, equals - 3)), line.mid(equals + 1));
    }
    return values;
}
