#pragma once

#include <QByteArray>
#include <QList>
#include <QRegularExpression>
#include <QString>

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
// TEXT may hold \r, \n, \t, \\ and \xHH (any byte).
struct Misbehaviour
{
    enum Action { Silent, Error, AccessError, Delay, Split, Stray, Value, Reply, NoEcho, Unplug, Flood, Cut };

    QString pattern;
    Action action = Silent;
    int skip = 0;
    int count = -1;  // -1: no limit
    int number = 0;  // delay, piece size, flood size, bytes kept or time until the port comes back (-1: stays away)
    int back = -1;   // cut: time until the port comes back (-1: stays away)
    int pause = 0;   // pause between pieces
    QByteArray text; // stray line, value or reply

    bool matches(const QByteArray &command) const;
    // Counts one matching command; true when this one is to misbehave.
    bool fire();

    static bool parse(const QString &line, Misbehaviour *rule, QString *error);

private:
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
    QList<QByteArray> strayLines;
    bool replaceValue = false;
    QByteArray value;
    bool replaceAnswer = false;
    QByteArray reply;
    bool noEcho = false;
    int cutBytes = -1; // -1: the whole reply
    int cutBackMs = -1;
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
