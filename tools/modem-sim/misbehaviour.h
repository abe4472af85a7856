#pragma once

#include "xmodemreceiver.h"

#include <QByteArray>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// One way of misbehaving, bound to the commands that match a pattern.
//
// Text form:  PATTERN [skip=N] [count=N] ACTION [ARGUMENTS]
//   PATTERN  the command as received without its CR; "*" stands for any run
//            of characters, everything else is literal ("at$sim_*", "at$orv_all?")
//   skip=N   let the first N matching commands pass untouched
//   count=N  misbehave for the next N matching commands only (default: always)
//   ACTION   silent                 neither echo nor answer
//            error                  echo, then ERROR
//            access-error           echo, then ACCESS ERROR
//            delay MS               pause MS after the echo before the answer
//            split SIZE PAUSE       send the reply in pieces of SIZE bytes,
//                                   PAUSE ms apart
//            stray TEXT             a line TEXT before the echo
//            value TEXT             a read answers TEXT as its value
//            reply TEXT             the echo, then TEXT in place of the answer
//                                   (the command is not carried out)
//            noecho                 the answer without the echo before it
//            unplug [back=MS]       the port goes away instead of answering,
//                                   and comes back after MS when given
//            cut BYTES [back=MS]    only the first BYTES of the reply (its echo
//                                   included) are sent, then the port goes
//                                   away, coming back after MS when given
//            flood BYTES            the echo, then BYTES bytes without any line
//                                   end in place of the answer and its final line
//            trickle BYTES PAUSE    as flood, but one byte every PAUSE ms
// The firmware loader ("at$frm_load=u"; N counts the image's blocks from 1):
//            start-nak              ask for the 8-bit sum (NAK) instead of CRC
//            never-start            no start request at all
//            drop-block N           block N is not taken in (no answer)
//            corrupt-block N        block N arrives damaged: NAK
//            lose-ack N             block N is taken, its ACK is lost
//            stray-after N          a stray byte before the ACK of block N
//            cancel-at N            CAN CAN instead of the ACK of block N
//            can-then-silence N     one CAN instead of that ACK, then silence
//            silent-from N          no answer from block N on
//            no-eot-ack             EOT is never acknowledged
//            unplug-at N [back=MS]  the port goes away when block N arrives
//            error-after            ERROR after the transfer
//            expect-sha256 HEX      ERROR after the transfer unless the image
//                                   (without its trailing fill) has this hash
// Applying it ("at$frm_apply=u"; by default OK, then a restart):
//            restart-silently       the echo, then the restart without OK
//            no-restart             OK, and the modem stays
// TEXT may hold \r, \n, \t, \\ and \xHH (any byte).
struct Misbehaviour
{
    enum Action { Silent, Error, AccessError, Delay, Split, Stray, Value, Reply, NoEcho, Unplug, Flood, Trickle, Cut,
                  Loader, RestartSilently, NoRestart };
    enum LoaderFault { StartNak, NeverStart, DropBlock, CorruptBlock, LoseAck, StrayAfter, CancelAt, CanThenSilence,
                       SilentFrom, NoEotAck, UnplugAt, ErrorAfter, ExpectSha256 };

    QString pattern;
    Action action = Silent;
    int skip = 0;
    int count = -1;  // -1: no limit
    int number = 0;  // delay, piece size, flood size, bytes kept or time until the port comes back (-1: stays away)
    int back = -1;   // cut, unplug-at: time until the port comes back (-1: stays away)
    int pause = 0;   // pause between pieces or trickled bytes
    QByteArray text; // stray line, value, reply or expected hash
    LoaderFault loaderFault = StartNak;

    bool matches(const QByteArray &command) const;
    // Counts one matching command; true when this one is to misbehave.
    bool fire();

    static bool parse(const QString &line, Misbehaviour *rule, QString *error);

private:
    static bool parseLoaderFault(const QString &action, const QStringList &arguments, Misbehaviour *rule);

    QRegularExpression m_expression;
};

// What the active rules make of one command.
struct MisbehaviourPlan
{
    bool silent = false;
    bool error = false;
    bool accessError = false;
    bool unplug = false;
    int unplugBackMs = -1;
    int delayMs = 0;
    int pieceSize = 0;
    int piecePauseMs = 0;
    int answerBytePauseMs = 0; // > 0: the answer after the echo leaves byte by byte
    QList<QByteArray> strayLines;
    bool replaceValue = false;
    QByteArray value;
    bool replaceAnswer = false;
    QByteArray reply;
    bool noEcho = false;
    int cutBytes = -1; // -1: the whole reply
    int cutBackMs = -1;
    LoaderFaults loader;
    bool restartSilently = false;
    bool noRestart = false;
};

class MisbehaviourSet
{
public:
    void add(const Misbehaviour &rule) { m_rules.append(rule); }
    void clear() { m_rules.clear(); }
    bool isEmpty() const { return m_rules.isEmpty(); }
    MisbehaviourPlan planFor(const QByteArray &command);

private:
    QList<Misbehaviour> m_rules;
};

QByteArray unescapeText(const QString &text);
QByteArray floodBytes(int count);
QByteArray escapeBytes(const QByteArray &bytes);
