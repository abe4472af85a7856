#pragma once

#include "testenvironment.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// Who the simulated modem is; an empty field keeps the simulator's default
// (OrvMi, name "<model>.A_B", software 2.2-0.100512, password 1738 ...).
struct SimulatedModemIdentity
{
    QString model;     // OrvKa, OrvLo, OrvMi or OrvNu
    QString name;      // the first line of the name answer
    QString hardware;
    QString software;
    QString build;
    QString imei;
    QString bluetooth; // the Bluetooth check answer, 0 .. 3
    QString password;  // service-mode password

    static SimulatedModemIdentity ofModel(const QString &model, const QString &software = QString())
    {
        SimulatedModemIdentity identity;
        identity.model = model;
        identity.software = software;
        return identity;
    }
};

// One command the simulator received.
struct TranscriptEntry
{
    QDateTime time;
    QByteArray command; // as received, without the CRs that ended it
    QString outcome;    // ok, error, access-error, reply, silent, unplug or converter
};

// One firmware transfer into the simulator's loader, as its transcript tells it.
struct LoaderTransfer
{
    QString end;        // ok, error, cancelled, abandoned, unplugged
    QString mode;       // crc or checksum
    int received = 0;   // block transmissions, repeats and damaged ones included
    int blocks = 0;     // blocks taken in
    int bytes = 0;      // fill included
    int fill = 0;       // trailing fill bytes
    int naks = 0;
    int duplicates = 0;
    QByteArray sha256;  // of the image without its trailing fill (hex)
    qint64 dataUs = 0;  // first block's arrival to the last block's ACK, in microseconds
    qint64 wholeUs = 0; // the start request the sender answered to the EOT's ACK, in microseconds
};

// The modem simulator (tools/modem-sim) run for a test: it publishes its port
// in the environment's ports folder, speaks the modem's protocol there, and
// is told to misbehave, unplug or come back through its control channel.
//
//     TestEnvironment environment;
//     environment.applyToThisProcess();
//     SimulatedModem modem(environment);
//     modem.setIdentity({QStringLiteral("OrvKa")});
//     QVERIFY(modem.start());
//     ... open findSerialPort(modem.portName()).devicePath ...
//     QVERIFY(modem.misbehave(QStringLiteral("at$orv_all? count=1 silent")));
//
// Misbehaviour rules: "PATTERN [skip=N] [count=N] ACTION [ARGUMENTS]", with the
// actions silent, error, access-error, delay MS, split SIZE PAUSE, stray TEXT,
// value TEXT, reply TEXT, noecho (the answer without the echo), flood BYTES (the
// echo, then that many bytes without a line end and no answer), trickle BYTES
// PAUSE (as flood, one byte every PAUSE ms), unplug
// [back=MS] and cut BYTES [back=MS] (the first BYTES of the reply, then the port
// goes), and the firmware loader's faults on "at$frm_load=u" (start-nak,
// drop-block N, lose-ack N ...) and on "at$frm_apply=u" (restart-silently,
// no-restart) (tools/modem-sim/misbehaviour.h). A device that never echoes is
// "* noecho"; one that sends nothing at all is "* silent".
class SimulatedModem
{
public:
    explicit SimulatedModem(const TestEnvironment &environment, const QString &portName = QStringLiteral("COM7"));
    ~SimulatedModem();

    SimulatedModem(const SimulatedModem &) = delete;
    SimulatedModem &operator=(const SimulatedModem &) = delete;

    // Before start().
    void setIdentity(const SimulatedModemIdentity &identity) { m_identity = identity; }
    void setDescription(const QString &description) { m_description = description; }
    // The configuration it starts from, on top of its built-in values.
    void setSettings(const QMap<QString, QString> &settings);
    void setSettingsFile(const QString &path) { m_settingsFile = path; }
    void setLiveInterval(int milliseconds) { m_liveIntervalMs = milliseconds; }
    void addMisbehaviour(const QString &rule) { m_startRules << rule; }
    void setExtraArguments(const QStringList &arguments) { m_extraArguments = arguments; }

    // Starts the simulator and waits until its port is listed. The waits of
    // this class are bounds for what does come, long enough for a busy machine.
    bool start(int timeoutMs = 60000);
    bool isRunning() const { return m_process.state() == QProcess::Running; }
    // SIGTERM, then waits for the simulator to remove its port and exit.
    bool stop(int timeoutMs = 30000);

    QString portName() const { return m_portName; }
    QString linkPath() const;
    // The pseudo-terminal the port points at now (it changes when plugged back in).
    QString devicePath() const { return m_devicePath; }
    // The port is listed as the port listing would list it.
    bool isListed() const;
    bool waitUntilListed(bool listed, int timeoutMs = 30000) const;

    // A control line; true when the simulator answered "ok".
    bool control(const QString &line, QString *error = nullptr, int timeoutMs = 30000);
    bool misbehave(const QString &rule) { return control(QStringLiteral("rule ") + rule); }
    bool clearMisbehaviour() { return control(QStringLiteral("clear-rules")); }
    bool setSetting(const QString &key, const QString &value) { return control(QStringLiteral("set %1 %2").arg(key, value)); }
    bool setCsq(int csq) { return control(QStringLiteral("csq %1").arg(csq)); }
    // The signal answers take these values in turn, over and over.
    bool setCsqValues(const QList<int> &values);
    // What "at$flash_read" sends between its echo and its OK: a file's bytes,
    // or that many generated records (tools/modem-sim/flashlog.h).
    bool setFlashLog(const QString &path) { return control(QStringLiteral("flash-log ") + path); }
    bool setFlashEvents(int records) { return control(QStringLiteral("flash-events %1").arg(records)); }
    bool setStatus(const QString &status) { return control(QStringLiteral("status ") + status); }
    // A line of live output now (CR LF is added).
    bool sendLiveLine(const QString &text) { return control(QStringLiteral("live ") + text); }
    // Live output exactly as given (with the escapes \r, \n, \t, \\ and \xHH), no
    // line end added.
    bool sendRaw(const QString &text) { return control(QStringLiteral("raw ") + text); }
    // Live output of that many bytes without a line end (digits over and over).
    bool flood(qint64 bytes) { return control(QStringLiteral("flood %1").arg(bytes)); }
    // Random bytes as live output: that many at once, or as fast as the line
    // takes them for the time given.
    bool sendNoise(qint64 bytes) { return control(QStringLiteral("noise %1").arg(bytes)); }
    bool sendNoiseFor(int milliseconds) { return control(QStringLiteral("noise for=%1").arg(milliseconds)); }

    // Unplugs and waits until the port has left the listing; with
    // backAfterMs >= 0 the simulator plugs itself back in after that time.
    bool unplug(int backAfterMs = -1);
    // Plugs back in and waits until the port is listed again.
    bool plug();
    // Switches the modem's power off and on: its port goes and comes back with
    // a modem that has started afresh (converter mode left).
    bool powerCycle() { return control(QStringLiteral("power-cycle")) && waitUntilListed(true); }
    // Delivers a signal (SIGUSR1 unplugs, SIGUSR2 plugs back in).
    bool sendSignal(int signalNumber);

    // The firmware loader: what it last received (fill included), and its
    // transfers in order.
    QString imagePath() const;
    QByteArray storedImage() const;
    QList<LoaderTransfer> loaderTransfers() const;
    bool waitForLoaderTransfers(int count, int timeoutMs = 60000) const;
    // Opens the loader without the AT command, for a plain XMODEM sender.
    bool openLoader() { return control(QStringLiteral("loader")); }

    QString transcriptPath() const;
    QList<TranscriptEntry> transcript() const;
    QList<QByteArray> receivedCommands() const;
    bool waitForCommand(const QByteArray &command, int timeoutMs = 30000) const;
    // Waits for the command to come once more than it has so far: with the
    // window's status poll, the sign that whatever the window wrote before
    // has arrived, and that it went on as it does when nothing is wrong.
    bool waitForAnother(const QByteArray &command, int timeoutMs = 30000) const;

    // The configuration now (while running) or as dumped when it stopped.
    QMap<QString, QByteArray> configuration();
    // Starts remembering the keys the modem is sent; written() gives them with
    // their last values (the clock, a new password and counter resets included).
    bool mark() { return control(QStringLiteral("mark")); }
    QMap<QString, QByteArray> written();
    QString dumpPath() const;

    QStringList outputLines() const { return m_lines; }
    QString errorOutput() { return QString::fromUtf8(m_process.readAllStandardError()); }
    qint64 processId() const { return m_process.processId(); }

private:
    bool readLines(int timeoutMs);
    // The next unread line that starts with one of the prefixes.
    bool waitForLine(const QStringList &prefixes, int timeoutMs, QString *line = nullptr);
    QStringList arguments() const;

    const TestEnvironment &m_environment;
    QString m_portName;
    QTemporaryDir m_files;
    SimulatedModemIdentity m_identity;
    QString m_description;
    QString m_settingsFile;
    int m_liveIntervalMs = 100;
    QStringList m_startRules;
    QStringList m_extraArguments;
    QProcess m_process;
    QByteArray m_pendingOutput;
    QStringList m_lines;
    int m_nextLine = 0;
    QString m_devicePath;
};

QMap<QString, QByteArray> parseConfigurationDump(const QByteArray &text);
