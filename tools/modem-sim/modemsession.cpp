/*
 * Answers AT commands as the modem would, turning one received command into timed pieces to send
 * and flags for what follows them. handle() fetches the misbehaviour plan, lets execute() pick the
 * key's read or write handler, and wraps the returned Answer in echo, result code and pieces.
 * Handlers change session state or the shared configuration, and ask for a restart, the loader or
 * converter mode through flags in the Answer, which handle() acts on. Keys without a handler are
 * stored settings. Service mode, opened by the orv_pwd login, is required for any key not
 * registered as free of it.
 */
#include "modemsession.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

// Default log output, handed out in this order and then from the top again by nextLiveLine().
const char *const familyALiveLines[] = {
    "GSM: start initialize",
    "GSM: ON",
    "+CPIN: READY",
    "GSM: current SIM-1",
    "+CREG: 0,1",
    "+COPS: 0,2,\"25001\",7",
    "GSM: start gprs OK",
    "at+cipopen=1,\"TCP\",\"10.0.0.5\",5009",
    "+CIPOPEN: 1,0",
    "[x]at+cipsend=1,128",
    "LOG: 0x09000001: 1 1",
    "+CIPCLOSE: 1,0",
    "SMS: OK",
};

const char *const familyBLiveLines[] = {
    "GSM: start initialize",
    "GSM: ON",
    "+CPIN: READY",
    "GSM: current SIM-1",
    "+CREG: 0,1",
    "+COPS: 0,0,\"25002\"",
    "GSM: gprs up",
    "at+cipstart=0,\"TCP\",\"10.0.0.9\",\"5009\"",
    "0, CONNECT OK",
    "GSM: send to uart-232 len=64",
    "0, CLOSED",
    "LOG: 0x09000001: 2 0",
};

// Taking the array by reference lets the compiler work out N, so a line can be added to a table
// without a count to keep in step.
template<size_t N>
QList<QByteArray> toList(const char *const (&lines)[N])
{
    QList<QByteArray> list;
    for (const char *line : lines)
        list << QByteArray(line);
    return list;
}

// Keys arrive here already in lower case, so capitals in a command are no reason for refusal. An
// empty key, as in "at$?", fails the pattern.
bool isValidKey(const QString &key)
{
    static const QRegularExpression keyPattern(QStringLiteral("^[a-z0-9_]+$"));
    return keyPattern.match(key).hasMatch();
}

bool hasControlCharacters(const QByteArray &value)
{
    for (const char c : value) {
        // Where char is signed, bytes from 0x80 up are negative and would pass for control
        // characters without the cast.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            return true;
    }
    return false;
}

// The UPS settings: OrvMi and OrvNu, and OrvKa from hardware 8.0.
bool hasUps(const ModemIdentity &identity)
{
    if (identity.model == QLatin1String("OrvMi") || identity.model == QLatin1String("OrvNu"))
        return true;
    // Compared in whole tenths, so rounding in the floating-point product does not matter: "8.0"
    // gives 80 and passes, "7.9" gives 79. Text that is no number converts to 0 and counts as
    // older hardware.
    return identity.model == QLatin1String("OrvKa") && qRound(identity.hardware.toDouble() * 10) >= 80;
}

// The leader byte: from software build 98000, the build being the version's
// digits modulo 1,000,000.
bool hasLeaderByte(const ModemIdentity &identity)
{
    QString digits = identity.software;
    digits.remove(QLatin1Char('-'));
    digits.remove(QLatin1Char('.'));
    bool isNumber = false;
    const int version = digits.toInt(&isNumber);
    // "1-2.098.000" becomes 12098000, whose remainder is 98000, the first build that passes. Other
    // characters in the version, or more digits than an int holds, make isNumber false and the
    // answer no.
    return isNumber && version % 1000000 >= 98000;
}

// Reset, boot and factory-software commands; they take no "=".
const QStringList bareCommands = {
    QStringLiteral("orv_reset"), QStringLiteral("boot_set"), QStringLiteral("frm_replace"),
};

// Counters the modem keeps; "=" with nothing after it sets one back to 0.
const QStringList counterKeys = {
    QStringLiteral("sms_count"), QStringLiteral("count_state1"), QStringLiteral("count_state2"),
    QStringLiteral("count_state3"),
};

// This order is also the order of the first lines of the orv_all answer. A key added here needs
// its own branch in identityValue(), or it answers with the Bluetooth value.
const QStringList identityKeys = {
    QStringLiteral("orv_name"), QStringLiteral("orv_imei"), QStringLiteral("orv_hard"),
    QStringLiteral("orv_soft"), QStringLiteral("orv_build"), QStringLiteral("bt_check"),
};

} // namespace

// The identity is copied, so a changed password or software version stays within the session. The
// configuration is kept as a pointer and not deleted here: the caller owns it and must keep it
// alive as long as the session.
ModemSession::ModemSession(const ModemIdentity &identity, ModemConfig *config)
    : m_identity(identity), m_config(config)
{
    // Operator 25001, SIM 1 active.
    m_status = "010061A90004";
    const bool familyA = identity.model == QLatin1String("OrvMi") || identity.model == QLatin1String("OrvNu");
    m_liveLines = familyA ? toList(familyALiveLines) : toList(familyBLiveLines);
    registerHandlers();
    // The built-in configuration has values for these keys on any model, so being stored is not
    // enough to make them readable. execute() checks this set before it calls a handler.
    if (!hasUps(identity))
        m_absentKeys << QStringLiteral("ups_sms") << QStringLiteral("ups_send");
    if (!hasLeaderByte(identity))
        m_absentKeys << QStringLiteral("lb_code") << QStringLiteral("lb_delay");
}

// A new command is one entry here; keys without an entry are stored settings.
void ModemSession::registerHandlers()
{
    // The first field lets a key through while service mode is closed, for reads and writes alike.
    // Writing an identity key therefore answers ERROR, not ACCESS ERROR.
    for (const QString &key : identityKeys)
        m_handlers.insert(key, {true, &ModemSession::readIdentity, &ModemSession::refuseWrite});
    // Has to work with service mode closed, since this is the command that opens it.
    m_handlers.insert(QStringLiteral("orv_pwd"), {true, &ModemSession::refuseRead, &ModemSession::login});
    m_handlers.insert(QStringLiteral("orv_newpwd"), {false, &ModemSession::refuseRead, &ModemSession::changePassword});
    m_handlers.insert(QStringLiteral("orv_dbg"), {false, &ModemSession::readDebug, &ModemSession::writeDebug});
    m_handlers.insert(QStringLiteral("orv_all"), {false, &ModemSession::readAll, &ModemSession::refuseWrite});
    m_handlers.insert(QStringLiteral("orv_status"), {false, &ModemSession::readStatus, &ModemSession::refuseWrite});
    m_handlers.insert(QStringLiteral("orv_csq"), {false, &ModemSession::readCsq, &ModemSession::refuseWrite});
    m_handlers.insert(QStringLiteral("rtc_set"), {false, &ModemSession::readClock, &ModemSession::writeClock});
    for (const QString &key : counterKeys)
        m_handlers.insert(key, {false, &ModemSession::readStored, &ModemSession::resetCounter});
    m_handlers.insert(QStringLiteral("frm_load"), {false, &ModemSession::refuseRead, &ModemSession::openLoader});
    m_handlers.insert(QStringLiteral("frm_apply"), {false, &ModemSession::refuseRead, &ModemSession::applySoftware});
    m_handlers.insert(QStringLiteral("spec_conv"), {false, &ModemSession::refuseRead, &ModemSession::switchToConverter});
}

// The clock offset, a changed password and the positions in the signal and log lists are left
// alone and carry over.
void ModemSession::powerUp()
{
    m_serviceMode = false;
    m_debugOutput = false;
    m_converterMode = false;
}

Reply ModemSession::handle(const QByteArray &received)
{
    Reply reply;
    // Cleaned up on a copy, because the echo has to return the received bytes unchanged.
    QByteArray command = received;
    while (command.endsWith('\r'))
        command.chop(1);
    // Bytes left on the line before a command (the end of a firmware
    // transfer, say) do not belong to it.
    while (!command.isEmpty() && static_cast<unsigned char>(command.at(0)) < 0x20)
        command.remove(0, 1);
    command = command.trimmed();
    // Tested before the plan is fetched, so commands in converter mode never reach planFor(). The
    // reply has no pieces, not even an echo.
    if (m_converterMode) {
        reply.outcome = "converter";
        return reply;
    }
    // A lone CR gets its echo back and no result code.
    if (command.isEmpty()) {
        reply.pieces.append({0, received});
        reply.outcome = "echo";
        return reply;
    }

    const MisbehaviourPlan plan = m_misbehaviour.planFor(command);
    // Unplugging wins over silence, and silence over planned errors. Both return before execute(),
    // so the command changes nothing in the session or the configuration.
    if (plan.unplug) {
        reply.unplug = true;
        reply.unplugBackMs = plan.unplugBackMs;
        reply.outcome = "unplug";
        return reply;
    }
    if (plan.silent) {
        reply.outcome = "silent";
        return reply;
    }

    // A planned error or a replaced answer skips execute() too: a write answered that way is not
    // stored, and a login does not open service mode.
    Answer answer;
    bool isRead = false;
    if (plan.accessError)
        answer.result = Result::AccessError;
    else if (plan.error)
        answer.result = Result::Error;
    else if (!plan.replaceAnswer)
        answer = execute(command, &isRead);
    // Keeps the "^KEY:" part and swaps the rest: "^ORV_CSQ:17" with the value 5 becomes
    // "^ORV_CSQ:5". An answer of several lines shrinks to this one.
    if (plan.replaceValue && isRead && answer.result == Result::Ok && !answer.lines.isEmpty()) {
        const QByteArray first = answer.lines.first();
        answer.lines = {first.left(first.indexOf(':') + 1) + plan.value};
    }

    // Echo and answer are built apart because the loader and a silent restart send just the first
    // part, and a planned delay falls between the two.
    QByteArray before;
    for (const QByteArray &line : plan.strayLines)
        before += line + "\r\n";
    if (!plan.noEcho)
        before += received;
    QByteArray after;
    for (const QByteArray &line : answer.lines)
        after += line + "\r\n";
    after += answer.raw;
    // The planned bytes go out as they are, with no result code added.
    if (plan.replaceAnswer) {
        after = plan.reply;
        reply.outcome = "reply";
    } else switch (answer.result) {
    case Result::Ok:
        after += "\r\nOK\r\n";
        reply.outcome = "ok";
        break;
    case Result::Error:
        after += "\r\nERROR\r\n";
        reply.outcome = "error";
        break;
    case Result::AccessError:
        after += "\r\nACCESS ERROR\r\n";
        reply.outcome = "access-error";
        break;
    }

    // Takes effect from the next command on; the confirmation and OK of this one are still sent
    // below.
    if (answer.result == Result::Ok && answer.enterConverter)
        m_converterMode = true;
    if (answer.result == Result::Ok && answer.openLoader) {
        // The loader answers with its start requests instead of OK.
        reply.pieces.append({0, before});
        reply.openLoader = true;
        reply.loaderFaults = plan.loader;
        reply.outcome = "loader";
        return reply;
    }
    // Unless the restart is silent, the code runs on and sends the OK first. With noRestart the OK
    // goes out as usual and the flag stays off.
    if (answer.result == Result::Ok && answer.restart && !plan.noRestart) {
        reply.restart = true;
        if (plan.restartSilently) {
            reply.pieces.append({0, before});
            reply.outcome = "restart";
            return reply;
        }
    }

    // The limit counts echo and answer together. With a 12-byte echo, a cut at 20 lets 8 bytes of
    // the answer through, and a cut at 5 leaves 5 bytes of echo and no answer. Zero sends nothing;
    // a negative number means no cut.
    if (plan.cutBytes >= 0) {
        // The rest never comes: the port goes away once this much is out.
        after = after.left(qMax(0, plan.cutBytes - before.size()));
        // Has to come after the answer is cut, as that sum needs the full length of the echo.
        before = before.left(plan.cutBytes);
        reply.unplugAfter = true;
        reply.unplugBackMs = plan.cutBackMs;
    }
    // A long answer goes out in pieces of what a port's buffer holds.
    static const int portPieceSize = 4096;
    // Falling back for sizes of 0 or less also keeps the loops below moving forward. At 4096, a
    // 10000-byte answer goes out as 4096, 4096 and 1808 bytes, without pauses between them.
    const int pieceSize = plan.pieceSize > 0 ? plan.pieceSize : portPieceSize;
    const int pauseMs = plan.pieceSize > 0 ? plan.piecePauseMs : 0;
    for (int at = 0; at < before.size(); at += pieceSize)
        reply.pieces.append({at == 0 ? 0 : pauseMs, before.mid(at, pieceSize)});
    // Sends the answer one byte per piece, whatever the piece size; the echo above still follows
    // that size. The first byte waits for the longer of the two pauses, not for their sum.
    if (plan.answerBytePauseMs > 0) {
        for (int at = 0; at < after.size(); ++at)
            reply.pieces.append({at == 0 ? qMax(plan.delayMs, plan.answerBytePauseMs) : plan.answerBytePauseMs,
                                 after.mid(at, 1)});
        return reply;
    }
    for (int at = 0; at < after.size(); at += pieceSize)
        reply.pieces.append({at == 0 ? qMax(plan.delayMs, pauseMs) : pauseMs, after.mid(at, pieceSize)});
    return reply;
}

// The order of the tests decides which error is seen: a malformed command or key answers ERROR
// even with service mode closed. isRead is set for "key?" alone and never cleared, so the caller
// must pass it in as false.
ModemSession::Answer ModemSession::execute(const QByteArray &command, bool *isRead)
{
    Answer error;
    error.result = Result::Error;
    if (command.toLower() == "at")
        return Answer();
    if (command.size() < 4 || command.left(3).toLower() != "at$")
        return error;
    // Needs its own branch ahead of the commands without "=", which would refuse it because it is
    // not in bareCommands.
    if (command.toLower() == "at$flash_read") {
        if (!m_serviceMode) {
            Answer refused;
            refused.result = Result::AccessError;
            return refused;
        }
        return readFlash();
    }

    const int equals = command.indexOf('=');
    QString key;
    QByteArray value;
    // A question mark counts as a read just when there is no "=", so a value may end in one.
    // "at$orv_csq?" has 11 characters, and dropping "at$" and "?" leaves the 7 of the key.
    if (equals < 0 && command.endsWith('?')) {
        *isRead = true;
        key = QString::fromLatin1(command.mid(3, command.size() - 4)).toLower();
    } else if (equals > 3) {
        key = QString::fromLatin1(command.mid(3, equals - 3)).toLower();
        value = command.mid(equals + 1);
    } else if (equals < 0) {
        // A control command without "=": carried out, nothing stored.
        key = QString::fromLatin1(command.mid(3)).toLower();
        if (!bareCommands.contains(key))
            return error;
        if (!m_serviceMode) {
            Answer refused;
            refused.result = Result::AccessError;
            return refused;
        }
        return Answer();
    } else {
        // Reached when "=" follows "at$" directly, which leaves no key.
        return error;
    }
    if (!isValidKey(key))
        return error;

    // The fallback entry requires service mode, so unknown keys do as well.
    const CommandHandler handler = m_handlers.value(key, {false, &ModemSession::readStored, &ModemSession::writeStored});
    if (!handler.withoutServiceMode && !m_serviceMode) {
        Answer refused;
        refused.result = Result::AccessError;
        return refused;
    }
    // Checked after service mode, so while that is closed an absent setting answers ACCESS ERROR
    // like a present one.
    if (m_absentKeys.contains(key))
        return error;
    return *isRead ? (this->*handler.read)(key) : (this->*handler.write)(key, value);
}

// "orv_csq" with 17 gives "^ORV_CSQ:17". The line end is added by handle().
QByteArray ModemSession::answerLine(const QString &key, const QByteArray &value)
{
    return '^' + key.toUpper().toLatin1() + ':' + value;
}

ModemSession::Answer ModemSession::readStored(const QString &key)
{
    Answer answer;
    // A key becomes known by being written, so even with strict keys a new one can be read back
    // after its first write.
    if (!m_config->contains(key) && m_strictKeys) {
        answer.result = Result::Error;
        return answer;
    }
    answer.lines << answerLine(key, m_config->value(key));
    return answer;
}

ModemSession::Answer ModemSession::writeStored(const QString &key, const QByteArray &value)
{
    // Neither key nor value is checked against a list: whatever passed execute() is stored, and
    // strict keys do not change that.
    m_config->write(key, value);
    return Answer();
}

// A counter is only reported; the one thing a write does is set it back to 0.
ModemSession::Answer ModemSession::resetCounter(const QString &key, const QByteArray &value)
{
    Answer answer;
    if (!value.isEmpty()) {
        answer.result = Result::Error;
        return answer;
    }
    // Two calls instead of write(), because the values differ: the counter now reads "0", while
    // written() shows the empty value that was sent.
    m_config->setValue(key, "0");
    m_config->noteWritten(key, value);
    return answer;
}

QByteArray ModemSession::identityValue(const QString &key) const
{
    if (key == QLatin1String("orv_name"))
        return m_identity.name.toUtf8();
    if (key == QLatin1String("orv_imei"))
        return m_identity.imei.toUtf8();
    if (key == QLatin1String("orv_hard"))
        return m_identity.hardware.toUtf8();
    if (key == QLatin1String("orv_soft"))
        return m_identity.software.toUtf8();
    if (key == QLatin1String("orv_build"))
        return m_identity.build.toUtf8();
    return m_identity.bluetooth.toUtf8();
}

ModemSession::Answer ModemSession::readIdentity(const QString &key)
{
    Answer answer;
    answer.lines << answerLine(key, identityValue(key));
    return answer;
}

ModemSession::Answer ModemSession::refuseWrite(const QString &, const QByteArray &)
{
    Answer answer;
    answer.result = Result::Error;
    return answer;
}

ModemSession::Answer ModemSession::refuseRead(const QString &)
{
    Answer answer;
    answer.result = Result::Error;
    return answer;
}

ModemSession::Answer ModemSession::login(const QString &, const QByteArray &value)
{
    Answer answer;
    // Assigned on each attempt, so a wrong password also closes a service mode that was open. With
    // an empty password in the identity no login succeeds.
    m_serviceMode = !m_identity.password.isEmpty() && value == m_identity.password;
    if (!m_serviceMode)
        answer.result = Result::Error;
    return answer;
}

ModemSession::Answer ModemSession::changePassword(const QString &key, const QByteArray &value)
{
    Answer answer;
    // A line break inside the value would split its line in written().
    if (value.isEmpty() || hasControlCharacters(value)) {
        answer.result = Result::Error;
    } else {
        m_identity.password = value;
        // The password lives in the identity, not among the stored settings, so written() shows
        // the change and dump() does not. Service mode stays open, and the new password counts
        // from the next login.
        m_config->noteWritten(key, value);
    }
    return answer;
}

ModemSession::Answer ModemSession::readDebug(const QString &key)
{
    Answer answer;
    answer.lines << answerLine(key, m_debugOutput ? "1" : "0");
    return answer;
}

ModemSession::Answer ModemSession::writeDebug(const QString &, const QByteArray &value)
{
    Answer answer;
    // The switch is session state: it is neither stored nor noted as written, and powerUp() turns
    // it off.
    if (value == "0" || value == "1")
        m_debugOutput = value == "1";
    else
        answer.result = Result::Error;
    return answer;
}

// The bulk state: identity, status, signal, clock and the live output states.
ModemSession::Answer ModemSession::readAll(const QString &)
{
    Answer answer;
    for (const QString &key : identityKeys)
        answer.lines << answerLine(key, identityValue(key));
    answer.lines << answerLine(QStringLiteral("orv_status"), m_status);
    // Shows the current signal value without moving on, so a bulk read does not use one up: with
    // 10 and 20 set, orv_all shows 10 and the next orv_csq read still gives 10.
    answer.lines << answerLine(QStringLiteral("orv_csq"), QByteArray::number(m_csqValues.value(m_nextCsq)));
    answer.lines << answerLine(QStringLiteral("rtc_set"), clockValue());
    for (int output = 5; output <= 8; ++output) {
        const QString key = QStringLiteral("gpio_state%1").arg(output);
        // Built by hand because these keys go out in lower case, as in "^gpio_state5:0,0", where
        // answerLine() would make them capitals. A key that is not stored gives an empty value,
        // with strict keys too.
        answer.lines << '^' + key.toLatin1() + ':' + m_config->value(key);
    }
    return answer;
}

ModemSession::Answer ModemSession::readStatus(const QString &key)
{
    Answer answer;
    answer.lines << answerLine(key, m_status);
    return answer;
}

void ModemSession::setCsq(const QList<int> &values)
{
    // The list must never be empty, since readCsq() indexes it and takes a remainder by its size.
    m_csqValues = values.isEmpty() ? QList<int>{0} : values;
    // The old position could lie beyond the end of a shorter list.
    m_nextCsq = 0;
}

ModemSession::Answer ModemSession::readCsq(const QString &key)
{
    Answer answer;
    answer.lines << answerLine(key, QByteArray::number(m_csqValues.at(m_nextCsq)));
    m_nextCsq = (m_nextCsq + 1) % m_csqValues.size();
    return answer;
}

ModemSession::Answer ModemSession::readFlash()
{
    Answer answer;
    // Sent as raw bytes, with no key in front and no line end added, ahead of the closing OK.
    answer.raw = m_flashLog;
    return answer;
}

// year,month,day,hour,minute,seconds: the form the clock is set with.
QByteArray ModemSession::clockValue() const
{
    // Only the distance to the host's clock is kept, so the simulated clock runs on by itself
    // after it is set.
    const QDateTime now = QDateTime::currentDateTime().addSecs(m_clockOffsetSeconds);
    const QDate date = now.date();
    const QTime time = now.time();
    // Just the seconds are padded to two digits: 09:07:04 ends the answer as "9,7,04".
    return QStringLiteral("%1,%2,%3,%4,%5,%6")
            .arg(date.year()).arg(date.month()).arg(date.day())
            .arg(time.hour()).arg(time.minute())
            .arg(time.second(), 2, 10, QLatin1Char('0'))
            .toLatin1();
}

ModemSession::Answer ModemSession::readClock(const QString &key)
{
    Answer answer;
    answer.lines << answerLine(key, clockValue());
    return answer;
}

ModemSession::Answer ModemSession::writeClock(const QString &, const QByteArray &value)
{
    Answer answer;
    const QList<QByteArray> fields = value.split(',');
    int numbers[6] = {};
    bool valid = fields.size() == 6;
    // toInt() reports into valid, which is also the loop condition, so the first field that is no
    // number ends the loop.
    for (int i = 0; valid && i < 6; ++i)
        numbers[i] = fields.at(i).trimmed().toInt(&valid);
    const QDateTime requested(QDate(numbers[0], numbers[1], numbers[2]),
                              QTime(numbers[3], numbers[4], numbers[5]));
    // Both tests are needed: six numbers may still name an impossible date or time, such as month
    // 13.
    if (!valid || !requested.isValid()) {
        answer.result = Result::Error;
        return answer;
    }
    // Negative when the clock is set back: a host at 10:00:00 told 09:59:00 gives -60.
    m_clockOffsetSeconds = QDateTime::currentDateTime().secsTo(requested);
    // Noted but not stored, because reads compute the clock afresh and a stored value would go
    // stale.
    m_config->noteWritten(QStringLiteral("rtc_set"), value);
    return answer;
}

ModemSession::Answer ModemSession::openLoader(const QString &, const QByteArray &value)
{
    Answer answer;
    // Sets the flag and nothing else; handle() then drops the OK and passes the plan's loader
    // faults along in the reply.
    if (value == "u")
        answer.openLoader = true;
    else
        answer.result = Result::Error;
    return answer;
}

ModemSession::Answer ModemSession::applySoftware(const QString &, const QByteArray &value)
{
    Answer answer;
    // The software version is not touched here; it changes through setSoftwareVersion().
    if (value == "u")
        answer.restart = true;
    else
        answer.result = Result::Error;
    return answer;
}

QByteArray ModemSession::nextLiveLine()
{
    // Guards the remainder below against a list of size 0. Debug output and converter mode are not
    // looked at, so whether a line should be sent at all is up to the caller.
    if (m_liveLines.isEmpty())
        return QByteArray();
    const QByteArray line = m_liveLines.at(m_nextLiveLine);
    m_nextLiveLine = (m_nextLiveLine + 1) % m_liveLines.size();
    return line;
}

void ModemSession::setLiveLines(const QList<QByteArray> &lines)
{
    m_liveLines = lines;
    m_nextLiveLine = 0;
}

// Mode 3 passes USB data to both serial ports; the modem confirms before it
// falls silent.
ModemSession::Answer ModemSession::switchToConverter(const QString &, const QByteArray &value)
{
    Answer answer;
    if (value != "3") {
        answer.result = Result::Error;
        return answer;
    }
    answer.lines << "SYS: Converter USB <-> 485,232";
    // A request, not the switch itself: were m_converterMode set by a handler, the rule that
    // handle() acts on the flags after the result is known would be split over two places.
    answer.enterConverter = true;
    return answer;
}
