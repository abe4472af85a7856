/*
 * Turns rule lines into Misbehaviour objects and works out what the rules in force do to one
 * command. Misbehaviour::parse reads a line into a compiled pattern, skip and count counters and
 * an action, trying the firmware loader's fault names last. For each command
 * MisbehaviourSet::planFor goes through its rules in the order they were added, asks matches and
 * then fire, and merges those that fire into one MisbehaviourPlan. Asking for a plan uses up the
 * counters, so it should be done once per received command. Nothing is sent here: the plan only
 * describes the effects. The text helpers at the end convert between raw bytes and their backslash
 * notation.
 */
#include "misbehaviour.h"

#include <QStringList>

#include <cctype>

namespace {

// Reads a "name=N" word with N of zero or more. *value is written only on success, so a caller's
// default survives "skip=", "skip=-1" or a different word.
bool parseCount(const QString &token, const QString &name, int *value)
{
    if (!token.startsWith(name + QLatin1Char('=')))
        return false;
    bool isNumber = false;
    const int number = token.mid(name.size() + 1).toInt(&isNumber);
    if (!isNumber || number < 0)
        return false;
    *value = number;
    return true;
}

// Everything after the first n blank-separated words of a line.
QString restAfterWords(const QString &line, int words)
{
    int position = 0;
    for (int i = 0; i < words; ++i) {
        // Each round passes the blanks before a word and then the word itself, so runs of blanks
        // between words do no harm.
        while (position < line.size() && line.at(position).isSpace())
            ++position;
        while (position < line.size() && !line.at(position).isSpace())
            ++position;
    }
    // Drops just one separating blank; further ones belong to the text. For "* stray  x" and two
    // words, position goes from 7 to 8 and the result is " x" with its leading blank.
    if (position < line.size())
        ++position;
    return line.mid(position);
}

// One row links the action word of a rule to its fault and says whether a block number must
// follow.
struct LoaderFaultName
{
    const char *name;
    Misbehaviour::LoaderFault fault;
    bool takesBlock;
};

// The expected hash is marked as taking no block, but it does take an argument: parseLoaderFault
// handles it before it looks at this flag.
const LoaderFaultName loaderFaultNames[] = {
    {"start-nak", Misbehaviour::StartNak, false},
    {"never-start", Misbehaviour::NeverStart, false},
    {"drop-block", Misbehaviour::DropBlock, true},
    {"corrupt-block", Misbehaviour::CorruptBlock, true},
    {"lose-ack", Misbehaviour::LoseAck, true},
    {"stray-after", Misbehaviour::StrayAfter, true},
    {"cancel-at", Misbehaviour::CancelAt, true},
    {"can-then-silence", Misbehaviour::CanThenSilence, true},
    {"silent-from", Misbehaviour::SilentFrom, true},
    {"no-eot-ack", Misbehaviour::NoEotAck, false},
    {"unplug-at", Misbehaviour::UnplugAt, true},
    {"error-after", Misbehaviour::ErrorAfter, false},
    {"expect-sha256", Misbehaviour::ExpectSha256, false},
};

// Sets only the fields of its own fault, so different loader rules that fire on one command add up
// in the same LoaderFaults. If two rules set the same field, the later one wins.
void applyLoaderFault(const Misbehaviour &rule, LoaderFaults *faults)
{
    switch (rule.loaderFault) {
    case Misbehaviour::StartNak: faults->startWithNak = true; break;
    case Misbehaviour::NeverStart: faults->neverStart = true; break;
    case Misbehaviour::DropBlock: faults->dropBlock = rule.number; break;
    case Misbehaviour::CorruptBlock: faults->corruptBlock = rule.number; break;
    case Misbehaviour::LoseAck: faults->loseAck = rule.number; break;
    case Misbehaviour::StrayAfter: faults->strayAfter = rule.number; break;
    case Misbehaviour::CancelAt: faults->cancelAt = rule.number; break;
    case Misbehaviour::CanThenSilence: faults->canThenSilenceAt = rule.number; break;
    case Misbehaviour::SilentFrom: faults->silentFrom = rule.number; break;
    case Misbehaviour::NoEotAck: faults->noEotAck = true; break;
    case Misbehaviour::UnplugAt:
        faults->unplugAt = rule.number;
        faults->unplugBackMs = rule.back;
        break;
    case Misbehaviour::ErrorAfter: faults->errorAfter = true; break;
    case Misbehaviour::ExpectSha256: faults->expectedSha256 = rule.text; break;
    }
}

} // namespace

// The expression is anchored at both ends by parse, so the pattern has to cover the whole command
// and not just a part of it.
bool Misbehaviour::matches(const QByteArray &command) const
{
    return m_expression.match(QString::fromUtf8(command)).hasMatch();
}

// Uses up skip before count. With skip=1 count=2 the first matching command passes, the second and
// third misbehave, and later ones pass again. A negative count is not decremented and so has no
// limit.
bool Misbehaviour::fire()
{
    if (skip > 0) {
        --skip;
        return false;
    }
    if (count == 0)
        return false;
    if (count > 0)
        --count;
    return true;
}

// Works on a local object and copies it out at the end, so *rule is untouched when the line is
// refused. *error is set only on failure.
bool Misbehaviour::parse(const QString &line, Misbehaviour *rule, QString *error)
{
    // Empty parts are skipped, so extra spaces between words are allowed. It also means that a
    // pattern cannot contain a space.
    const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.size() < 2) {
        *error = QStringLiteral("a rule needs a pattern and an action: %1").arg(line);
        return false;
    }
    Misbehaviour parsed;
    parsed.pattern = words.at(0);
    // Only "*" is special. The pieces around it are escaped, because "$" would otherwise mean the
    // end of the text: "at$sim_*" becomes "at\$sim_.*".
    QStringList literalParts;
    for (const QString &part : parsed.pattern.split(QLatin1Char('*')))
        literalParts << QRegularExpression::escape(part);
    const QString expression = literalParts.join(QStringLiteral(".*"));
    // Anchoring keeps "at$sim" from matching "at$sim_pin". The dot option lets "*" run across line
    // ends too.
    parsed.m_expression = QRegularExpression(QRegularExpression::anchoredPattern(expression),
                                             QRegularExpression::DotMatchesEverythingOption);

    // Word 0 is the pattern. skip= and count= may come in either order, and the first word that is
    // neither is taken as the action. A malformed "count=x" therefore ends up reported as an
    // unknown action.
    int index = 1;
    for (; index < words.size(); ++index) {
        if (parseCount(words.at(index), QStringLiteral("skip"), &parsed.skip))
            continue;
        if (parseCount(words.at(index), QStringLiteral("count"), &parsed.count))
            continue;
        break;
    }
    if (index >= words.size()) {
        *error = QStringLiteral("no action in: %1").arg(line);
        return false;
    }
    const QString action = words.at(index);
    const QStringList arguments = words.mid(index + 1);
    // Reads the argument at a position as a number of zero or more. A missing argument gives false
    // rather than an out-of-range access.
    auto numberAt = [&](int at, int *value) {
        bool isNumber = false;
        *value = at < arguments.size() ? arguments.at(at).toInt(&isNumber) : 0;
        return isNumber && *value >= 0;
    };

    if (action == QLatin1String("silent")) {
        parsed.action = Silent;
    } else if (action == QLatin1String("error")) {
        parsed.action = Error;
    } else if (action == QLatin1String("access-error")) {
        parsed.action = AccessError;
    } else if (action == QLatin1String("delay")) {
        parsed.action = Delay;
        if (!numberAt(0, &parsed.number)) {
            *error = QStringLiteral("delay needs milliseconds: %1").arg(line);
            return false;
        }
    } else if (action == QLatin1String("split")) {
        parsed.action = Split;
        // A piece needs at least one byte to make progress, while a pause of 0 is accepted.
        if (!numberAt(0, &parsed.number) || parsed.number < 1 || !numberAt(1, &parsed.pause)) {
            *error = QStringLiteral("split needs a piece size and a pause: %1").arg(line);
            return false;
        }
    } else if (action == QLatin1String("stray") || action == QLatin1String("value")
               || action == QLatin1String("reply")) {
        parsed.action = action == QLatin1String("stray") ? Stray : action == QLatin1String("value") ? Value : Reply;
        // Cut from the raw line and not from words, so that blanks inside the text survive. In
        // "at* count=1 reply a  b" the action is word 2, so three words are passed and "a  b"
        // remains.
        parsed.text = unescapeText(restAfterWords(line, index + 1));
        // An empty text is allowed for value alone, where it means that a read answers with an
        // empty value.
        if (parsed.action != Value && parsed.text.isEmpty()) {
            *error = QStringLiteral("%1 needs its text: %2").arg(action, line);
            return false;
        }
    } else if (action == QLatin1String("noecho")) {
        parsed.action = NoEcho;
    } else if (action == QLatin1String("unplug")) {
        parsed.action = Unplug;
        // Here number holds the time until the port returns. It starts at -1, "stays away",
        // because its usual default of 0 would be a valid time.
        parsed.number = -1;
        if (!arguments.isEmpty() && !parseCount(arguments.at(0), QStringLiteral("back"), &parsed.number)) {
            *error = QStringLiteral("unplug takes only back=MS: %1").arg(line);
            return false;
        }
    } else if (action == QLatin1String("flood")) {
        parsed.action = Flood;
        if (!numberAt(0, &parsed.number)) {
            *error = QStringLiteral("flood needs a number of bytes: %1").arg(line);
            return false;
        }
    } else if (action == QLatin1String("trickle")) {
        parsed.action = Trickle;
        // The pause must be at least 1, since planFor passes it on as answerBytePauseMs, where
        // only a value above 0 selects sending byte by byte.
        if (!numberAt(0, &parsed.number) || parsed.number < 1 || !numberAt(1, &parsed.pause) || parsed.pause < 1) {
            *error = QStringLiteral("trickle needs a number of bytes and a pause: %1").arg(line);
            return false;
        }
    } else if (action == QLatin1String("cut")) {
        parsed.action = Cut;
        // A count of 0 is valid and differs from the plan's -1, which stands for the whole reply.
        if (!numberAt(0, &parsed.number)
            || (arguments.size() > 1 && !parseCount(arguments.at(1), QStringLiteral("back"), &parsed.back))
            || arguments.size() > 2) {
            *error = QStringLiteral("cut needs a byte count and takes back=MS: %1").arg(line);
            return false;
        }
    } else if (action == QLatin1String("restart-silently")) {
        parsed.action = RestartSilently;
    } else if (action == QLatin1String("no-restart")) {
        parsed.action = NoRestart;
    } else if (!parseLoaderFault(action, arguments, &parsed)) {
        *error = QStringLiteral("unknown action or missing argument %1 in: %2").arg(action, line);
        return false;
    }
    *rule = parsed;
    return true;
}

// Returns false both for an unknown name and for wrong arguments, which is why parse has one
// message for the two. *rule may be partly filled by then, but parse passes its local object and
// discards it.
bool Misbehaviour::parseLoaderFault(const QString &action, const QStringList &arguments, Misbehaviour *rule)
{
    for (const LoaderFaultName &entry : loaderFaultNames) {
        if (action != QLatin1String(entry.name))
            continue;
        rule->action = Loader;
        rule->loaderFault = entry.fault;
        // A SHA-256 hash is 32 bytes, so 64 characters in hex. A missing argument reads as an
        // empty text and fails the size test.
        if (entry.fault == ExpectSha256) {
            rule->text = arguments.value(0).toLatin1();
            return rule->text.size() == 64;
        }
        if (!entry.takesBlock)
            return arguments.isEmpty();
        bool isNumber = false;
        rule->number = arguments.value(0).toInt(&isNumber);
        if (!isNumber || rule->number < 1)
            return false;
        // unplug-at is the only loader fault with an optional second argument; the others must
        // have exactly the block number.
        if (entry.fault == UnplugAt && arguments.size() > 1)
            return arguments.size() == 2 && parseCount(arguments.at(1), QStringLiteral("back"), &rule->back);
        return arguments.size() == 1;
    }
    return false;
}

MisbehaviourPlan MisbehaviourSet::planFor(const QByteArray &command)
{
    MisbehaviourPlan plan;
    // Taken by reference so that the counters changed by fire stay in the stored rules. matches is
    // asked first, so a command that does not fit uses up no skip or count. All rules are visited,
    // not just the first that fits.
    for (Misbehaviour &rule : m_rules) {
        if (!rule.matches(command) || !rule.fire())
            continue;
        switch (rule.action) {
        case Misbehaviour::Silent:
            plan.silent = true;
            break;
        case Misbehaviour::Error:
            plan.error = true;
            break;
        case Misbehaviour::AccessError:
            plan.accessError = true;
            break;
        case Misbehaviour::Delay:
            // Delays add up, so rules of 200 and 300 ms give 500. Stray lines collect in the same
            // way, while the other settings are overwritten by a later rule.
            plan.delayMs += rule.number;
            break;
        case Misbehaviour::Split:
            plan.pieceSize = rule.number;
            plan.piecePauseMs = rule.pause;
            break;
        case Misbehaviour::Stray:
            plan.strayLines.append(rule.text);
            break;
        case Misbehaviour::Value:
            // The flag is separate from the text because an empty value is a legitimate
            // replacement.
            plan.replaceValue = true;
            plan.value = rule.text;
            break;
        case Misbehaviour::Reply:
            plan.replaceAnswer = true;
            plan.reply = rule.text;
            break;
        case Misbehaviour::NoEcho:
            plan.noEcho = true;
            break;
        case Misbehaviour::Unplug:
            plan.unplug = true;
            plan.unplugBackMs = rule.number;
            break;
        case Misbehaviour::Cut:
            plan.cutBytes = rule.number;
            plan.cutBackMs = rule.back;
            break;
        // Shares replaceAnswer and reply with the reply action, so the last of reply, flood and
        // trickle to fire supplies the bytes.
        case Misbehaviour::Flood:
            plan.replaceAnswer = true;
            plan.reply = floodBytes(rule.number);
            break;
        case Misbehaviour::Trickle:
            plan.replaceAnswer = true;
            plan.reply = floodBytes(rule.number);
            plan.answerBytePauseMs = rule.pause;
            break;
        case Misbehaviour::Loader:
            applyLoaderFault(rule, &plan.loader);
            break;
        case Misbehaviour::RestartSilently:
            plan.restartSilently = true;
            break;
        case Misbehaviour::NoRestart:
            plan.noRestart = true;
            break;
        }
    }
    return plan;
}

// Bytes of live output or of an answer that never ends its line: digits over
// and over, no CR or LF anywhere.
QByteArray floodBytes(int count)
{
    static const QByteArray pattern = "0123456789";
    QByteArray bytes;
    bytes.reserve(count);
    // The last piece is shortened to fit: a count of 25 adds 10, 10 and 5 digits. A count of 0
    // gives an empty result.
    while (bytes.size() < count)
        bytes += pattern.left(count - bytes.size());
    return bytes;
}

// Works on the UTF-8 bytes, so "\xHH" can produce any byte, even one that is not valid UTF-8.
// Other characters pass through unchanged, as no byte of a multi-byte character equals a
// backslash.
QByteArray unescapeText(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    QByteArray result;
    for (int i = 0; i < bytes.size(); ++i) {
        const char c = bytes.at(i);
        // A backslash at the very end has nothing to escape and is kept as it is.
        if (c != '\\' || i + 1 >= bytes.size()) {
            result += c;
            continue;
        }
        const char next = bytes.at(++i);
        switch (next) {
        case 'r': result += '\r'; break;
        case 'n': result += '\n'; break;
        case 't': result += '\t'; break;
        case '\\': result += '\\'; break;
        // i stands on the "x" here, so the digits are at i + 1 and i + 2. They are cast to uchar
        // because isxdigit is undefined for negative values other than EOF.
        case 'x':
            // Any byte: \xHH.
            if (i + 2 < bytes.size() && isxdigit(uchar(bytes.at(i + 1))) && isxdigit(uchar(bytes.at(i + 2)))) {
                result += char(bytes.mid(i + 1, 2).toInt(nullptr, 16));
                // Passes the two digits; the loop's own step then passes the second one's
                // position. "\x1b" becomes the single byte 27.
                i += 2;
                break;
            }
            // Without two hex digits the sequence stays literal, and the characters after the "x"
            // are read normally.
            result += '\\';
            result += next;
            break;
        default: result += '\\'; result += next; break;
        }
    }
    return result;
}

// Bytes as one printable line: \r, \n, \t, \\ and \xHH for other control bytes.
QByteArray escapeBytes(const QByteArray &bytes)
{
    QByteArray result;
    for (const char c : bytes) {
        // Where char is signed, bytes from 0x80 up would be negative and pass the u < 0x20 test.
        // As unsigned they are copied unchanged, which keeps UTF-8 text readable.
        const unsigned char u = static_cast<unsigned char>(c);
        // The backslash is escaped too, so that unescapeText can tell it from an escape. Other
        // control bytes are padded to two digits, as it expects: 7 becomes "\x07".
        if (c == '\r')
            result += "\\r";
        else if (c == '\n')
            result += "\\n";
        else if (c == '\t')
            result += "\\t";
        else if (c == '\\')
            result += "\\\\";
        else if (u < 0x20 || u == 0x7f)
            result += "\\x" + QByteArray::number(u, 16).rightJustified(2, '0');
        else
            result += c;
    }
    return result;
}
