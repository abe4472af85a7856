/*
 * Reads CPU times and memory figures from the system, partly from /proc, and measures how long an
 * event loop is held up. LoopLatency notes wall and thread CPU time at each timer firing and keeps
 * the longest gap of each kind. It has to run on the thread whose loop is measured, because the
 * CPU clock read is that of the calling thread.
 */
#include "loadprobe.h"

#include <QFile>

#include <algorithm>
#include <ctime>
#include <sys/resource.h>
#include <unistd.h>

namespace LoadProbe {

double processCpuMs()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval &time) { return double(time.tv_sec) * 1000.0 + double(time.tv_usec) / 1000.0; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

double processCpuMs(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    // The command name in brackets may hold blanks; the fields follow its end.
    const QByteArray text = stat.readAll();
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    // utime and stime, the 14th and 15th fields of the line.
    if (fields.size() < 13)
        return -1;
    // The list begins with the line's third field, so the 14th and 15th are at 11 and 12.
    const double ticks = fields.at(11).toDouble() + fields.at(12).toDouble();
    // With 100 ticks a second, 250 ticks make 2500 ms.
    return ticks * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

double threadCpuMs()
{
    timespec time {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return double(time.tv_sec) * 1000.0 + double(time.tv_nsec) / 1e6;
}

static qint64 statusField(const char *name)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(name) + ':';
    for (const QByteArray &line : status.readAll().split('\n')) {
        // From "VmRSS:   1234 kB" this takes 1234.
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

qint64 residentKb()
{
    return statusField("VmRSS");
}

qint64 peakResidentKb()
{
    return statusField("VmHWM");
}

} // namespace LoadProbe

LoopLatency::LoopLatency()
{
    // A zero interval fires each time the loop has dealt with its waiting events.
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, &LoopLatency::tick);
}

void LoopLatency::start()
{
    m_longestWallMs = 0;
    m_longestCpuMs = 0;
    m_wall.start();
    m_lastWallMs = 0;
    m_lastCpuMs = LoadProbe::threadCpuMs();
    m_timer.start();
}

void LoopLatency::stop()
{
    // Counts the gap still open, so that a block lasting right up to the stop is not lost.
    tick();
    m_timer.stop();
}

void LoopLatency::tick()
{
    const double wall = double(m_wall.nsecsElapsed()) / 1e6;
    const double cpu = LoadProbe::threadCpuMs();
    // The two maxima are kept apart and may come from different gaps.
    m_longestWallMs = std::max(m_longestWallMs, wall - m_lastWallMs);
    m_longestCpuMs = std::max(m_longestCpuMs, cpu - m_lastCpuMs);
    m_lastWallMs = wall;
    m_lastCpuMs = cpu;
}
