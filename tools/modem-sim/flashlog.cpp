#include "flashlog.h"

#include <QDateTime>

namespace {

const int recordsPerBlock = 128;

// Event IDs of every argument kind: IP address, none, arg16, the version,
// arg32, phone number, arg8, and one without a description.
const char *const eventIds[] = {
    "01260006", "00000002", "09000003", "00000001", "00000004", "01260002", "01C00007", "0200000F",
};

} // namespace

QByteArray seededFlashLog(int records, quint32 seed)
{
    QByteArray log;
    log.reserve(records * 48);
    const qint64 start = QDateTime(QDate(2016, 10, 20), QTime(12, 30, 45), Qt::UTC).toSecsSinceEpoch();
    quint32 state = seed ? seed : 1;
    const auto next = [&state] {
        // xorshift32: the same seed, the same log.
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    };
    for (int i = 0; i < records; ++i) {
        if (i > 0 && i % recordsPerBlock == 0)
            log += "Block: " + QByteArray::number(i / recordsPerBlock) + "\r\n";
        const QDateTime when = QDateTime::fromSecsSinceEpoch(start + i, Qt::UTC);
        log += when.toString(QStringLiteral("yyMMddHHmmss")).toLatin1();
        log += '/';
        log += eventIds[next() % (sizeof eventIds / sizeof *eventIds)];
        log += '/';
        for (int byte = 0; byte < 8; ++byte) {
            if (byte > 0)
                log += ' ';
            log += QByteArray::number(next() & 0xFF, 16).toUpper().rightJustified(2, '0');
        }
        log += "\r\n";
    }
    return log;
}
