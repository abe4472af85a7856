#pragma once

#include "modemconfig.h"
#include "modemsession.h"
#include "ptylink.h"
#include "xmodemreceiver.h"

#include <QFile>
#include <QList>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QObject>
#include <QRandomGenerator>
#include <QStringList>
#include <QTimer>

class QSocketNotifier;

struct SimulatorOptions
{
    QString portsFolder;
    QString portName;
    QString description;
    ModemIdentity identity;
    QString settingsFile;
    QString dumpFile;
    QString transcriptFile;
    QString controlFifo;
    QString liveLinesFile;
    QStringList misbehaviour;
    QString imageFile;             // where the loader keeps what it received
    QString softwareAfterApply;    // the version after a restart into new software
    int applyRestartMs = 2000;     // how long a restarting modem stays away
    XmodemReceiver::Timing loaderTiming;
    bool loaderGluedStart = false; // the loader's first start request leaves with the echo
    int liveIntervalMs = 2000;
    QList<int> csq{17};
    QString flashLogFile;
    int flashEvents = -1;
    QByteArray status;
    bool strictKeys = false;
    bool stdinControl = false;
};

// Runs one simulated modem: its port, its protocol session, its live output,
// its transcript and the control channel through which it is told to misbehave.
class Simulator : public QObject
{
    Q_OBJECT

public:
    explicit Simulator(const SimulatorOptions &options, QObject *parent = nullptr);
    ~Simulator() override;

    bool start(QString *error);
    // Dumps the configuration when asked to, removes the port and quits.
    void stop();

    void handleSignal(int signalNumber);

private:
    void received(const QByteArray &bytes);
    void processInput();
    void play(const Reply &reply);
    void playNextPiece();
    bool isBusy() const;
    void sendLiveLine();
    bool runStreamCommand(const QString &word, const QStringList &arguments, QString *error);
    void sendNoise();
    void unplug(int backAfterMs);
    void unplugOnceSent();
    bool loadFlashLog(const QString &path, QString *error);
    bool plugIn(QString *error);
    void afterReply(const Reply &reply);
    void openLoader(const LoaderFaults &faults, const QByteArray &lead = QByteArray());
    void loaderFinished(const LoaderReport &report);
    void restart();
    void record(const QByteArray &command, const QByteArray &outcome);
    void recordEvent(const QString &event);

    bool openControlFifo(QString *error);
    void readControl(int fd, QByteArray *buffer, bool *endOfInput);
    void handleControlLine(const QString &line);
    bool runControlCommand(const QString &line, QString *error);
    void announce(const QString &line);

    SimulatorOptions m_options;
    ModemConfig m_config;
    ModemSession m_session;
    PtyLink m_link;
    QByteArray m_input;
    QList<ReplyPiece> m_pendingPieces;
    Reply m_replyInPlay;
    QByteArray m_loaderLead;  // the echo held back for the loader's first write
    XmodemReceiver m_loader;
    bool m_newSoftwareLoaded = false;
    QTimer m_pieceTimer;
    QTimer m_liveTimer;
    QTimer m_comebackTimer;
    QTimer m_unplugTimer;     // a cut reply: waits until it has gone out
    int m_unplugBackMs = -1;
    bool m_unplugAfterReply = false;
    QTimer m_noiseTimer;
    QDeadlineTimer m_noiseUntil;
    // The flood or noise under way.
    struct Stream
    {
        bool digits = false;
        qint64 bytesLeft = -1; // -1: until m_noiseUntil
        qint64 rate = 0;       // bytes a second; 0: as fast as the line takes them
        qint64 sent = 0;
        QElapsedTimer started;
    } m_stream;
    QRandomGenerator m_random;
    QFile m_transcript;
    bool m_announcedReady = false;
    bool m_stopped = false;

    QSocketNotifier *m_stdinNotifier = nullptr;
    QByteArray m_stdinBuffer;
    int m_fifoRead = -1;
    int m_fifoKeepOpen = -1;
    bool m_createdFifo = false;
    QSocketNotifier *m_fifoNotifier = nullptr;
    QByteArray m_fifoBuffer;
};
