#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

// What a run costs the process: CPU time, the main thread's CPU time, memory.
namespace LoadProbe {

// User and system time of the whole process, in milliseconds.
double processCpuMs();
// User and system time of another process, in milliseconds (/proc/PID/stat);
// negative when it cannot be read.
double processCpuMs(qint64 pid);
// CPU time of the calling thread, in milliseconds.
double threadCpuMs();
// Resident memory now and at its peak (VmRSS, VmHWM), in kilobytes.
qint64 residentKb();
qint64 peakResidentKb();

} // namespace LoadProbe

// Measures how long the event loop is kept from coming round: a zero-timer
// notes the time between its firings. The main thread's CPU time between them
// is what the program's own work blocked the loop, whatever else the machine
// does; the wall time is what a user would feel.
class LoopLatency : public QObject
{
public:
    LoopLatency();
    void start();
    void stop();
    double longestWallMs() const { return m_longestWallMs; }
    double longestCpuMs() const { return m_longestCpuMs; }

private:
    void tick();

    QTimer m_timer;
    QElapsedTimer m_wall;
    double m_lastWallMs = 0;
    double m_lastCpuMs = 0;
    double m_longestWallMs = 0;
    double m_longestCpuMs = 0;
};
