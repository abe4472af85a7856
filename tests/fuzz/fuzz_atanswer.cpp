// Feeds the answer judge a command and a reply cut into arbitrary chunks. The
// first input byte picks the command, the next ones the chunk sizes; the rest is
// the reply. Whatever arrives, the judge must never take more than it was given,
// must keep exactly the bytes it took, and must give the same verdict however
// the reply is cut. (The final line's LF is taken only when it comes in the same
// piece as its CR; otherwise it is left to whoever reads next.) Its verdict on
// the whole reply must be that of the rules written out the slow, plain way.
#include "link/atanswer.h"

#include <cstdint>
#include <cstdlib>

namespace {

const QByteArray commands[] = {
    QByteArray(),
    QByteArrayLiteral("at$orv_name?\r"),
    QByteArrayLiteral("at$sim_apn1=internet\r"),
    QByteArrayLiteral("at$orv_pwd=1738\r\r"),
};
const QByteArray markers[] = {
    QByteArray(), QByteArrayLiteral("^ORV_NAME:"), QByteArray(), QByteArray(),
};

struct Verdict
{
    AtAnswer::Outcome outcome;
    int taken;
    QByteArray bytes;
};

Verdict judge(int which, const QByteArray &reply, const uint8_t *cuts, size_t cutCount)
{
    AtAnswer answer(commands[which], markers[which]);
    int offset = 0;
    size_t cut = 0;
    while (offset < reply.size() && !answer.isAnswered()) {
        const int size = cutCount ? 1 + cuts[cut++ % cutCount] % 64 : reply.size();
        const QByteArray chunk = reply.mid(offset, size);
        const int taken = answer.feed(chunk);
        if (taken < 0 || taken > chunk.size())
            abort();
        offset += taken;
        if (taken < chunk.size() && !answer.isAnswered())
            abort();
    }
    return {answer.outcome(), offset, answer.bytes()};
}

// The judge's rules without any shortcut: the echo is seen once what came ends
// with the command; after it, each line counts once the marker occurs anywhere
// in what came, and a line that is exactly a final result ends the exchange.
Verdict plainRules(int which, const QByteArray &reply)
{
    const QByteArray &command = commands[which];
    const QByteArray &marker = markers[which];
    QByteArray collected;
    bool echoSeen = command.isEmpty();
    int lineStart = 0;
    for (int i = 0; i < reply.size(); ++i) {
        collected += reply.at(i);
        if (!echoSeen) {
            echoSeen = collected.endsWith(command);
            lineStart = collected.size();
            continue;
        }
        if (reply.at(i) != '\r' && reply.at(i) != '\n')
            continue;
        const QByteArray line = collected.mid(lineStart, collected.size() - 1 - lineStart);
        lineStart = collected.size();
        if (!marker.isEmpty() && !collected.contains(marker))
            continue;
        AtAnswer::Outcome outcome = AtAnswer::Outcome::Pending;
        if (line == AtAnswer::finalOk)
            outcome = AtAnswer::Outcome::Ok;
        else if (line == AtAnswer::finalError)
            outcome = AtAnswer::Outcome::Error;
        else if (line == AtAnswer::finalAccessError)
            outcome = AtAnswer::Outcome::AccessError;
        if (outcome == AtAnswer::Outcome::Pending)
            continue;
        if (reply.at(i) == '\r' && i + 1 < reply.size() && reply.at(i + 1) == '\n')
            collected += reply.at(++i);
        return {outcome, i + 1, collected};
    }
    return {AtAnswer::Outcome::Pending, reply.size(), collected};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    const int which = data[0] % 4;
    const size_t cutCount = data[1] % 8;
    if (size < 2 + cutCount)
        return 0;
    const uint8_t *cuts = data + 2;
    const QByteArray reply(reinterpret_cast<const char *>(data + 2 + cutCount), int(size - 2 - cutCount));

    const Verdict whole = judge(which, reply, nullptr, 0);
    const Verdict pieces = judge(which, reply, cuts, cutCount);
    const bool lineFeedLeft = whole.taken == pieces.taken + 1 && reply.at(pieces.taken) == '\n';
    if (whole.outcome != pieces.outcome || (whole.taken != pieces.taken && !lineFeedLeft)
        || whole.bytes.left(pieces.taken) != pieces.bytes)
        abort();
    if (whole.bytes != reply.left(whole.taken))
        abort();
    const Verdict plain = plainRules(which, reply);
    if (plain.outcome != whole.outcome || plain.taken != whole.taken || plain.bytes != whole.bytes)
        abort();
    return 0;
}
