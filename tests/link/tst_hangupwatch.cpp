// The hang-up watch on a serial port over a pseudo-terminal: data arriving
// says nothing, the other end closing is told once.
#include "link/hangupwatch.h"

#include <QSerialPort>
#include <QSignalSpy>
#include <QtTest>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

class HangUpWatchTest : public QObject
{
    Q_OBJECT

private slots:
    void toldOnceWhenTheOtherEndCloses()
    {
        const int master = posix_openpt(O_RDWR | O_NOCTTY);
        QVERIFY(master >= 0 && grantpt(master) == 0 && unlockpt(master) == 0);
        QSerialPort port(QString::fromLocal8Bit(ptsname(master)));
        QVERIFY(port.open(QIODevice::ReadWrite));
        HangUpWatch watch;
        QSignalSpy hungUp(&watch, &HangUpWatch::hungUp);
        watch.watch(port.handle());

        // Data is no hang-up: once the port has taken what came, the line was
        // looked at for both.
        QVERIFY(::write(master, "GSM: ON\r\n", 9) == 9);
        QTRY_VERIFY_WITH_TIMEOUT(port.bytesAvailable() == 9, 30000);
        QCoreApplication::processEvents();
        QCOMPARE(hungUp.count(), 0);

        ::close(master);
        QVERIFY(hungUp.wait(5000));
        // The condition lasts; it is told once.
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
        QCOMPARE(hungUp.count(), 1);
        watch.stop();
        port.close();
    }
};

QTEST_GUILESS_MAIN(HangUpWatchTest)
#include "tst_hangupwatch.moc"
