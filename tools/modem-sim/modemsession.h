#pragma once

#include "misbehaviour.h"
#include "modemconfig.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

// Who the simulated modem claims to be.
struct ModemIdentity
{
    QString model;     // OrvKa, OrvLo, OrvMi or OrvNu
    QString name;      // the first line of the name answer
    QString hardware;
    QString software;
    QString build;
    QString imei;
    QString bluetooth; // 0 .. 3; 2 and 3 mean Bluetooth is fitted
    QByteArray password;
};

// The bytes to send for one command, in timed pieces.
struct ReplyPiece
{
    int pauseMs = 0; // before this piece
    QByteArray bytes;
};

struct Reply
{
    QList<ReplyPiece> pieces;
    // For the transcript: ok, error, access-error, reply, silent, unplug, echo,
    // loader, restart, converter (not answered in converter mode).
    QByteArray outcome;
    bool unplug = false;        // instead of the reply
    bool unplugAfter = false;   // once the reply has gone out
    int unplugBackMs = -1;
    bool openLoader = false; // the firmware loader takes the line once the echo is out
    LoaderFaults loaderFaults;
    bool restart = false;    // the modem restarts once the reply is out
};

// The modem's side of the AT protocol, without any timing or I/O: one
// received command in, the reply out. Every command is echoed byte for byte
// (its CRs included); a read answers "^KEY:value" right after the echo; every
// command ends with "\r\nOK\r\n", "\r\nERROR\r\n" or "\r\nACCESS ERROR\r\n".
class ModemSession
{
public:
    ModemSession(const ModemIdentity &identity, ModemConfig *config);

    // Unknown keys answer ERROR instead of an empty value.
    void setStrictKeys(bool strict) { m_strictKeys = strict; }
    MisbehaviourSet &misbehaviour() { return m_misbehaviour; }

    // A command as received: its text and the CR (or CRs) that ended it.
    Reply handle(const QByteArray &received);

    // The modem starts afresh, as after being plugged in: service mode closed,
    // debug output off, converter mode left. The configuration stays.
    void powerUp();

    // After "at$spec_conv=3" the modem only passes data between its USB port and
    // its serial ports: it answers no command and sends no live output until it
    // is powered up again.
    bool converterMode() const { return m_converterMode; }

    bool serviceMode() const { return m_serviceMode; }
    bool debugOutput() const { return m_debugOutput; }
    // The signal answers take these values in turn, over and over.
    void setCsq(const QList<int> &values);
    void setCsq(int csq) { setCsq(QList<int>{csq}); }
    // What "at$flash_read" sends between its echo and its final OK.
    void setFlashLog(const QByteArray &log) { m_flashLog = log; }
    void setStatus(const QByteArray &status) { m_status = status; }
    // The software version answer, changed by a restart into new software.
    void setSoftwareVersion(const QString &version) { m_identity.software = version; }
    // The next line of the modem's own log (without its line end).
    QByteArray nextLiveLine();
    void setLiveLines(const QList<QByteArray> &lines);

private:
    enum class Result { Ok, Error, AccessError };
    struct Answer
    {
        Result result = Result::Ok;
        QList<QByteArray> lines;
        QByteArray raw; // sent as it is after the lines
        bool openLoader = false;
        bool restart = false;
        bool enterConverter = false;
    };
    using ReadHandler = Answer (ModemSession::*)(const QString &key);
    using WriteHandler = Answer (ModemSession::*)(const QString &key, const QByteArray &value);
    struct CommandHandler
    {
        bool withoutServiceMode = false;
        ReadHandler read = nullptr;
        WriteHandler write = nullptr;
    };

    void registerHandlers();
    Answer execute(const QByteArray &command, bool *isRead);

    Answer readStored(const QString &key);
    Answer writeStored(const QString &key, const QByteArray &value);
    Answer resetCounter(const QString &key, const QByteArray &value);
    Answer readIdentity(const QString &key);
    Answer refuseWrite(const QString &key, const QByteArray &value);
    Answer refuseRead(const QString &key);
    Answer login(const QString &key, const QByteArray &value);
    Answer changePassword(const QString &key, const QByteArray &value);
    Answer readDebug(const QString &key);
    Answer writeDebug(const QString &key, const QByteArray &value);
    Answer readAll(const QString &key);
    Answer readStatus(const QString &key);
    Answer readCsq(const QString &key);
    Answer readClock(const QString &key);
    Answer readFlash();
    Answer writeClock(const QString &key, const QByteArray &value);
    Answer openLoader(const QString &key, const QByteArray &value);
    Answer applySoftware(const QString &key, const QByteArray &value);
    Answer switchToConverter(const QString &key, const QByteArray &value);

    QByteArray identityValue(const QString &key) const;
    QByteArray clockValue() const;
    static QByteArray answerLine(const QString &key, const QByteArray &value);

    ModemIdentity m_identity;
    ModemConfig *m_config;
    MisbehaviourSet m_misbehaviour;
    QHash<QString, CommandHandler> m_handlers;
    // Settings this model, hardware or software does not have: ERROR to their
    // reads and writes.
    QSet<QString> m_absentKeys;
    bool m_strictKeys = false;
    bool m_serviceMode = false;
    bool m_debugOutput = false;
    bool m_converterMode = false;
    QList<int> m_csqValues{17};
    int m_nextCsq = 0;
    QByteArray m_flashLog;
    QByteArray m_status;
    qint64 m_clockOffsetSeconds = 0;
    QList<QByteArray> m_liveLines;
    int m_nextLiveLine = 0;
};
