// The wait for a serial port's input on a window's thread, over a
// pseudo-terminal: what has arrived is taken whole, and the window's events
// go through at a bounded pace, whether bytes flow or the line is silent.
#include "link/portinputwait.h"
#include "link/xmodemsender.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QSerialPort>
#include <QtTest>

#include <fcntl.h>
#include <time.h>
#include <stdlib.h>
#include <unistd.h>

namespace {

// The port on the slave side of a fresh pseudo-terminal; the test writes on
// the master side.
struct Line
{
    Line()
    {
        master = posix_openpt(O_RDWR | O_NOCTTY);
        if (master >= 0 && grantpt(master) == 0 && unlockpt(master) == 0)
            port.setPortName(QString::fromLocal8Bit(ptsname(master)));
    }

    ~Line()
    {
        port.close();
        if (master >= 0)
            ::close(master);
    }

    bool open() { return master >= 0 && port.open(QIODevice::ReadWrite); }
    bool send(const QByteArray &bytes) { return ::write(master, bytes.constData(), size_t(bytes.size())) == bytes.size(); }

    int master = -1;
    QSerialPort port;
};

double threadCpuSeconds()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

} // namespace

class PortInputWaitTest : public QObject
{
    Q_OBJECT

private slots:
    // An answer and what follows it in the same arrival (a NAK and the next
    // answer, an ACK and the modem's final line) are both there after one wait.
    void arrivalIsTakenWhole()
    {
        Line line;
        QVERIFY(line.open());
        int passes = 0;
        PortInputWait wait(&line.port, [&passes] { ++passes; });
        const QByteArray arrival = QByteArray("\x15\x06") + "\r\nOK\r\n";
        QVERIFY(line.send(arrival));
        QDeadlineTimer deadline(10000);
        while (line.port.bytesAvailable() == 0 && !deadline.hasExpired())
            wait(1000);
        QCOMPARE(line.port.readAll(), arrival);
    }

    // Bytes arriving one by one wake the wait each time, but the window's
    // events are let through at most once per interval, not once per arrival.
    void eventsGoThroughAtABoundedPaceWhileBytesFlow()
    {
        Line line;
        QVERIFY(line.open());
        int passes = 0;
        PortInputWait wait(&line.port, [&passes] { ++passes; });
        QElapsedTimer elapsed;
        elapsed.start();
        const int arrivals = 2000;
        for (int i = 0; i < arrivals; ++i) {
            QVERIFY(line.send(QByteArray(1, char(0x06))));
            QDeadlineTimer deadline(10000);
            while (line.port.bytesAvailable() == 0 && !deadline.hasExpired())
                wait(1000);
            QCOMPARE(line.port.read(1), QByteArray(1, char(0x06)));
        }
        const qint64 bound = elapsed.elapsed() / PortInputWait::eventsIntervalMs + 1;
        QVERIFY2(passes >= 1 && passes <= bound,
                 qPrintable(QStringLiteral("%1 passes in %2 ms").arg(passes).arg(elapsed.elapsed())));
    }

    // A silent line: the events still go through, at the same bounded pace,
    // and the waits leave no error on the port.
    void eventsGoThroughWhileTheLineIsSilent()
    {
        Line line;
        QVERIFY(line.open());
        int passes = 0;
        PortInputWait wait(&line.port, [&passes] { ++passes; });
        QElapsedTimer elapsed;
        elapsed.start();
        while (elapsed.elapsed() < 400)
            wait(1000);
        const qint64 bound = elapsed.elapsed() / PortInputWait::eventsIntervalMs + 1;
        QVERIFY2(passes >= 2 && passes <= bound,
                 qPrintable(QStringLiteral("%1 passes in %2 ms").arg(passes).arg(elapsed.elapsed())));
        QCOMPARE(line.port.error(), QSerialPort::NoError);
        QCOMPARE(line.port.bytesAvailable(), qint64(0));
    }

    // A line that hangs up (the modem unplugged) answers every wait at once:
    // the waits still sleep, so the time they take costs next to no CPU, and
    // the events go through at the same pace.
    void hungUpLineCostsNoCpu()
    {
        Line line;
        QVERIFY(line.open());
        int passes = 0;
        PortInputWait wait(&line.port, [&passes] {
            ++passes;
            QCoreApplication::processEvents();
        });
        QVERIFY(line.send("partial answer"));
        QDeadlineTimer arrived(10000);
        while (line.port.bytesAvailable() == 0 && !arrived.hasExpired())
            wait(1000);
        line.port.readAll();
        ::close(line.master);
        line.master = -1;

        const double cpuBefore = threadCpuSeconds();
        QElapsedTimer elapsed;
        elapsed.start();
        while (elapsed.elapsed() < 1000)
            wait(200);
        const double cpu = threadCpuSeconds() - cpuBefore;
        QVERIFY2(cpu < 0.2, qPrintable(QStringLiteral("%1 CPU-s in %2 ms").arg(cpu).arg(elapsed.elapsed())));
        const qint64 bound = elapsed.elapsed() / PortInputWait::eventsIntervalMs + 1;
        QVERIFY2(passes >= 2 && passes <= bound,
                 qPrintable(QStringLiteral("%1 passes in %2 ms").arg(passes).arg(elapsed.elapsed())));
    }

    // The modem unplugged in the middle of an upload: the sender sees the
    // line gone at once, long before its wait for the block's answer runs
    // out, and the little time it takes costs next to no CPU.
    void unplugMidUploadEndsAtOnceAndCheaply()
    {
        Line line;
        QVERIFY(line.open());
        QVERIFY(::fcntl(line.master, F_SETFL, ::fcntl(line.master, F_GETFL) | O_NONBLOCK) == 0);
        QByteArray received;
        // The modem takes the first block, then goes.
        const auto modem = [&line, &received] {
            if (line.master < 0)
                return;
            char buffer[4096];
            ssize_t n = 0;
            while ((n = ::read(line.master, buffer, sizeof buffer)) > 0)
                received.append(buffer, int(n));
            if (received.size() >= XmodemSender::blockSize) {
                ::close(line.master);
                line.master = -1;
            }
        };
        XmodemSender sender(&line.port, {PortInputWait(&line.port, modem), [] { return true; }, [](int) {},
                                         [&line] { line.port.flush(); }, [](int) {},
                                         [&line] { return PortInputWait::hasHungUp(line.port); }});
        XmodemSender::Timing timing;
        timing.answerWaitMs = 20000;
        timing.cancelWaitMs = 20000;
        sender.setTiming(timing);
        QVERIFY(line.send("C"));

        const double cpuBefore = threadCpuSeconds();
        QElapsedTimer elapsed;
        elapsed.start();
        const int status = sender.send(QByteArray(5000, 'x'));
        const double cpu = threadCpuSeconds() - cpuBefore;

        QCOMPARE(status, int(XmodemSender::BlockRefused));
        QVERIFY(received.size() >= XmodemSender::blockSize);
        QVERIFY2(elapsed.elapsed() < 5000, qPrintable(QStringLiteral("%1 ms").arg(elapsed.elapsed())));
        QVERIFY2(cpu < 0.3, qPrintable(QStringLiteral("%1 CPU-s").arg(cpu)));
    }
};

QTEST_GUILESS_MAIN(PortInputWaitTest)
#include "tst_portinputwait.moc"
