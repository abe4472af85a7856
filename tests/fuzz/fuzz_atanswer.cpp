// Feeds the answer judge a command and a reply cut into arbitrary chunks. The
// first input byte picks the command, the next ones the chunk sizes; the rest is
// the reply. Whatever arrives, the judge must never take more than it was given,
// must keep exactly the bytes it took, and must give the same verdict however
// the reply is cut. (The final line's LF is taken only when it comes in the same
// piece as its CR; otherwise it is left to whoever reads next.)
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
    return 0;
}
