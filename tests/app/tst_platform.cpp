#include "app/instanceguard.h"
#include "app/ports.h"
#include "app/process.h"
#include "app/programfolder.h"
#include "app/setfile.h"
#include "app/textfile.h"
#include "testenvironment.h"

#include <QDir>
#include <QSerialPortInfo>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

class PlatformTest : public QObject
{
    Q_OBJECT

private slots:
    void programFolderFollowsTarveloHome()
    {
        TestEnvironment environment;
        environment.applyToThisProcess();
        QCOMPARE(programFolder(), environment.home());
        QCOMPARE(configFilePath(QStringLiteral("prog.ini")), environment.home() + QStringLiteral("/config/prog.ini"));
        qunsetenv("TARVELO_HOME");
        QCOMPARE(programFolder(), QCoreApplication::applicationDirPath());
    }

    void instanceGuardAllowsOneHolder()
    {
        TestEnvironment environment;
        environment.applyToThisProcess();
        InstanceGuard first(QStringLiteral("{F75646FC-F211-4BC6-9FFE-0AE22B1DC9FB}"));
        QVERIFY(first.tryAcquire());
        QVERIFY(first.lockFilePath().startsWith(environment.runtime() + QLatin1Char('/')));
        InstanceGuard second(QStringLiteral("{F75646FC-F211-4BC6-9FFE-0AE22B1DC9FB}"));
        QVERIFY(!second.tryAcquire());
        InstanceGuard other(QStringLiteral("another program"));
        QVERIFY(other.tryAcquire());
    }

    void instanceGuardTakesOverTheLockOfADeadProcess()
    {
        TestEnvironment environment;
        environment.applyToThisProcess();
        InstanceGuard guard(QStringLiteral("guard"));
        // A lock file as a crashed process leaves it: its pid no longer runs.
        QProcess finished;
        finished.start(QStringLiteral("true"), QStringList());
        QVERIFY(finished.waitForFinished());
        const QByteArray stale = QByteArray::number(finished.processId() ? finished.processId() : 999999)
                + "\ntarvelo\n" + QSysInfo::machineHostName().toUtf8() + "\n";
        environment.writeFile(guard.lockFilePath(), stale);
        QVERIFY(guard.tryAcquire());
    }

    void portListingFollowsTheLinks()
    {
        TestEnvironment environment;
        environment.applyToThisProcess();
        QTemporaryDir devices;
        const QString modem = devices.filePath(QStringLiteral("pts-modem"));
        const QString other = devices.filePath(QStringLiteral("pts-other"));
        environment.writeFile(modem, "");
        environment.writeFile(other, "");

        auto linked = [&] {
            QStringList names;
            for (const SerialPortEntry &port : listSerialPorts()) {
                if (port.devicePath.startsWith(devices.path()))
                    names << port.name + QLatin1Char('|') + port.description + QLatin1Char('|') + port.devicePath;
            }
            return names;
        };
        QCOMPARE(linked(), QStringList());

        const QString com7 = environment.ports() + QStringLiteral("/COM7");
        const QString com12 = environment.ports() + QStringLiteral("/COM12");
        QVERIFY(QFile::link(modem, com7));
        environment.writeFile(com7 + QStringLiteral(".description"), "Orv USB Modem Port\n");
        QCOMPARE(linked(), QStringList{QStringLiteral("COM7|Orv USB Modem Port|") + modem});

        QVERIFY(QFile::link(other, com12));
        QCOMPARE(linked(), (QStringList{QStringLiteral("COM12|USB Serial Device|") + other,
                                        QStringLiteral("COM7|Orv USB Modem Port|") + modem}));
        QCOMPARE(findSerialPort(QStringLiteral("COM12")).devicePath, other);
        QCOMPARE(devicePathOf(QStringLiteral("COM12")), other);

        // Unplugged: the link is gone.
        QVERIFY(QFile::remove(com7));
        QCOMPARE(linked(), QStringList{QStringLiteral("COM12|USB Serial Device|") + other});
        QVERIFY(findSerialPort(QStringLiteral("COM7")).name.isEmpty());
        QCOMPARE(devicePathOf(QStringLiteral("COM7")), QString());

        // A link whose device has gone away is not a port either.
        QVERIFY(QFile::remove(other));
        QCOMPARE(linked(), QStringList());
        QCOMPARE(devicePathOf(QStringLiteral("COM12")), QString());
        // A system device comes before a link of the same name; a path is no name.
        QVERIFY(QFile::link(modem, environment.ports() + QStringLiteral("/null")));
        QCOMPARE(devicePathOf(QStringLiteral("null")), QStringLiteral("/dev/null"));
        QCOMPARE(devicePathOf(QStringLiteral("../COM7")), QString());
        QVERIFY(QFile::remove(environment.ports() + QStringLiteral("/null")));

        // Plugged back in.
        QVERIFY(QFile::link(modem, com7));
        QCOMPARE(linked().size(), 1);
    }

    void portListingWithoutAPortFolder()
    {
        qunsetenv("TARVELO_PORTS_DIR");
        for (const SerialPortEntry &port : listSerialPorts())
            QVERIFY(!port.devicePath.isEmpty());
    }

    // The system's ports are kept between listings until the device folder
    // changes: a listing kept must still be the serial library's.
    void systemPortsAreTheSerialLibrarys()
    {
        qunsetenv("TARVELO_PORTS_DIR");
        QStringList library;
        for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
            library << info.portName() + QLatin1Char('|') + info.description() + QLatin1Char('|') + info.systemLocation();
        for (int listing = 0; listing < 3; ++listing) {
            QStringList listed;
            for (const SerialPortEntry &port : listSerialPorts())
                listed << port.name + QLatin1Char('|') + port.description + QLatin1Char('|') + port.devicePath;
            QCOMPARE(listed, library);
        }
    }

    void detachedStartUsesThePlainName()
    {
        TestEnvironment environment;
        environment.applyToThisProcess();
        const QString script = environment.home() + QStringLiteral("/helper");
        environment.writeFile(script, "#!/bin/sh\necho started \"$@\" > \"$TARVELO_HOME/started.txt\"\n");
        QVERIFY(!startDetachedProgram(QStringLiteral("missing")));
        QVERIFY(makeExecutable(script));
        QVERIFY(QFileInfo(script).isExecutable());
        QVERIFY(startDetachedProgram(QStringLiteral("helper"), {QStringLiteral("now")}));
        QVERIFY(waitForFileContaining(environment.home() + QStringLiteral("/started.txt"), QStringLiteral("started now"),
                                      5000));
    }

    void textFilesAreUtf8()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("text.txt"));
        const QString text = QStringLiteral("Оператор: МТС\nOK\n");
        QVERIFY(writeTextFile(path, text));
        QFile raw(path);
        QVERIFY(raw.open(QIODevice::ReadOnly));
        QCOMPARE(raw.readAll(), text.toUtf8());
        QString read;
        QVERIFY(readTextFile(path, &read));
        QCOMPARE(read, text);
        QVERIFY(!readTextFile(dir.filePath(QStringLiteral("missing")), &read));
    }

    void permissionsKeepTheOwner()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("shared.ini"));
        QVERIFY(writeTextFile(path, QStringLiteral("x")));
        QVERIFY(setFilePermissionsKeepingOwner(path, QFileDevice::WriteOther));
        QCOMPARE(QFile::permissions(path) & (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::WriteOther),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::WriteOther);
        QVERIFY(restrictToOwner(path));
        QCOMPARE(QFile::permissions(path) & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteOther),
                 QFileDevice::Permissions());
    }

    void setFileStaysOwnerOnly()
    {
        TestEnvironment environment;
        environment.applyToThisProcess();
        const auto ownerOnly = [] {
            struct stat info {};
            return ::stat(QFile::encodeName(setFilePath()).constData(), &info) == 0 && (info.st_mode & 0777) == 0600;
        };
        {
            // A new file, and a rewrite by QSettings.
            auto settings = openSetFile();
            settings->setValue(QStringLiteral("srv_pwd1"), QStringLiteral("secret"));
            QVERIFY(syncSettingsFile(*settings));
            QVERIFY(ownerOnly());
            settings->setValue(QStringLiteral("srv_pwd1"), QStringLiteral("other"));
            QVERIFY(syncSettingsFile(*settings));
            QVERIFY(ownerOnly());
        }
        // A file left readable by everyone is closed again when next opened.
        QVERIFY(QFile::setPermissions(setFilePath(), QFile::permissions(setFilePath()) | QFileDevice::ReadOther));
        auto settings = openSetFile();
        QVERIFY(ownerOnly());
        QCOMPARE(settings->value(QStringLiteral("srv_pwd1")).toString(), QStringLiteral("other"));
    }

    void simPinMarkersReplaceThePins()
    {
        TestEnvironment environment;
        environment.applyToThisProcess();
        {
            // As the start of a write leaves it: a PIN to send and a reset.
            auto settings = openSetFile();
            settings->setValue(QStringLiteral("sim_pin1"), QStringLiteral("4711"));
            settings->setValue(QStringLiteral("sim_pin2"), QLatin1String(simPinReset));
            settings->setValue(QStringLiteral("sim_apn1"), QStringLiteral("internet"));
            QVERIFY(syncSettingsFile(*settings));
        }
        QVERIFY(restoreSimPinMarkers());

        const QByteArray bytes = environment.readFile(setFilePath()).toUtf8();
        QVERIFY(!bytes.contains("4711"));
        QVERIFY(!bytes.contains(simPinReset));
        QCOMPARE(bytes.count(simPinUnchanged), 2);
        // The file as a later run reads it; the other keys are kept.
        QSettings later(setFilePath(), QSettings::IniFormat);
        QCOMPARE(later.value(QStringLiteral("sim_pin1")).toString(), QLatin1String(simPinUnchanged));
        QCOMPARE(later.value(QStringLiteral("sim_pin2")).toString(), QLatin1String(simPinUnchanged));
        QCOMPARE(later.value(QStringLiteral("sim_apn1")).toString(), QStringLiteral("internet"));
    }

    void simPinMarkersReportAFileThatCannotBeWritten()
    {
        TestEnvironment environment;
        environment.applyToThisProcess();
        // A folder where the file should be: nothing can be written there.
        QVERIFY(QDir().mkpath(setFilePath()));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("not written.*set_file\\.ini")));
        QVERIFY(!restoreSimPinMarkers());
    }
};


QTEST_GUILESS_MAIN(PlatformTest)
#include "tst_platform.moc"
