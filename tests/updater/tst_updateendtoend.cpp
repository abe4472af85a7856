// Both programs as they run in an installation, against the local HTTP
// server: an older program is replaced by the server's (or kept when the
// download is not whole and verified), a newer updater is swapped in, newer
// firmware reaches the modem, and a program folder its user cannot write to
// leaves both programs working without program updates.
#include "updateworld.h"

#include "messagecatcher.h"
#include "simulatedmodem.h"
#include "toolbarwindow.h"
#include "ui_mainwindow.h"
#include "xmodemline.h"

#include "app/instanceguard.h"
#include "update/updatefiles.h"
#include "resources/initresources.h"

#include <QLockFile>
#include <QStandardPaths>
#include <QtTest>

#include <csignal>
#include <functional>
#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#ifndef OLDER_TARVELO_BINARY
#error "OLDER_TARVELO_BINARY must name the copy of the program with an older version"
#endif
#ifndef NEWER_UPDATER_BINARY
#error "NEWER_UPDATER_BINARY must name the copy of the updater with a newer version"
#endif

namespace {

const QString updateIni = QStringLiteral("update.ini");
const QString versionsIni = QStringLiteral("versions.ini");
const char olderVersion[] = "2.2.4415.0";
const int connectTimeoutMs = 90000;

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray englishCatalogue()
{
    initTarveloResources();
    return fileBytes(QStringLiteral(":/resources/translations/tarvelo_en_201016.qm"));
}

const QByteArray changeList = "{\"2.2.4530.0\": {\"changeListRu\": \"Быстрее\", \"changeListEn\": \"Faster updates\"},"
                              " \"2.2.4415.0\": {\"changeListRu\": \"Старое\", \"changeListEn\": \"Old news\"}}";

// An installed older program with the current updater; the server offers
// the current program, a newer English catalogue and the change list.
void installOlderProgram(UpdateWorld &world)
{
    world.installCopy(QStringLiteral("tarvelo"), QStringLiteral(OLDER_TARVELO_BINARY));
    world.installCopy(QStringLiteral("updater"), QStringLiteral(UPDATER_BINARY));
    world.setValues(QStringLiteral("prog.ini"), {{QStringLiteral("language"), QStringLiteral("en")}});
    world.setServerValue(QStringLiteral("tarvelo"), QStringLiteral("2245300"));
    world.setServerValue(QStringLiteral("tarvelo_en"), QStringLiteral("201017"));
    world.setServerValue(QStringLiteral("updater"), QStringLiteral("1308143"));
    world.offerSigned(QStringLiteral("tarvelo.tmp"), fileBytes(QStringLiteral(TARVELO_BINARY)));
    world.offerSigned(QStringLiteral("tarvelo_en_201017.tmp"), englishCatalogue());
    world.offerSigned(QStringLiteral("changeList.json"), changeList);
    // The user presses "UPDATE APP" as soon as it shows.
    world.extraVariables.insert(QStringLiteral("TARVELO_UPDATE_APP_AFTER_MS"), QStringLiteral("100"));
}

// A program that, were it ever run, would leave a mark in the program folder.
QByteArray markingScript(const char *mark)
{
    return QByteArray("#!/bin/sh\ntouch \"$TARVELO_HOME/") + mark + "\"\n";
}

// How the server spoils a program's signature, or the file in temp/ after
// its download; "" leaves both as the publisher made them.
void spoilSignature(UpdateWorld &world, const QString &name, const QByteArray &body, const QString &fault)
{
    if (fault == QLatin1String("unsigned")) {
        world.server.answerNotFound(QLatin1Char('/') + name + QStringLiteral(".minisig"));
    } else if (fault == QLatin1String("another key")) {
        PublisherKey other;
        world.offerSignature(name, other.signatureOf(body, PublisherKey::releaseComment(name, world.listedVersion(name))));
    } else if (fault == QLatin1String("damaged signature")) {
        QList<QByteArray> lines = world.releaseSignature(name, body).split('\n');
        QByteArray block = QByteArray::fromBase64(lines.value(1));
        block[50] = char(block.at(50) ^ 0x01);
        lines[1] = block.toBase64();
        world.offerSignature(name, lines.join('\n'));
    } else if (fault == QLatin1String("another file's signature")) {
        world.offerSignature(name, world.releaseSignature(name, body + "# another release\n"));
    } else if (fault == QLatin1String("older release")) {
        // The publisher's own release of long ago, offered again as new.
        const int older = world.listedVersion(name).toInt() - 100;
        world.offerSignature(name, world.releaseSignature(name, body, QString(), QString::number(older)));
    } else if (fault == QLatin1String("signed as the other program")) {
        const QString other = name == QLatin1String("tarvelo.tmp") ? QStringLiteral("updater.tmp")
                                                                   : QStringLiteral("tarvelo.tmp");
        world.offerSignature(name, world.releaseSignature(other, body));
    } else if (fault == QLatin1String("old-style comment")) {
        world.offerSignature(name, world.publisher.signatureOf(body, QStringLiteral("tarvelo release")));
    } else if (fault == QLatin1String("cut short")) {
        world.server.cutBody(QLatin1Char('/') + name, 10);
    }
}

// Bytes added where the download waits, so that it still runs.
bool tamperInTemp(const UpdateWorld &world, const QString &name)
{
    QFile file(world.temp(name));
    return file.open(QIODevice::Append) && file.write("# tampered\n") > 0;
}

struct Account
{
    uid_t uid = 0;
    gid_t gid = 0;
};

bool unprivilegedAccount(Account *account)
{
    const passwd *entry = ::getpwnam("nobody");
    if (!entry)
        return false;
    account->uid = entry->pw_uid;
    account->gid = entry->pw_gid;
    return true;
}

bool handOver(const QString &path, const Account &account)
{
    return ::chown(QFile::encodeName(path).constData(), account.uid, account.gid) == 0;
}

} // namespace

class UpdateEndToEndTest : public QObject
{
    Q_OBJECT

private slots:
    // The older program shows "UPDATE APP", which is pressed; the updater
    // replaces program and translation; the program comes back on the new
    // version and shows the change list once. A change list its publisher's
    // signature does not prove for this version is never shown, and the
    // update stands all the same.
    void programIsReplaced_data()
    {
        QTest::addColumn<QString>("changeListFault");
        QTest::addColumn<QString>("reason");   // why it was passed over, in the program's log
        QTest::newRow("change list signed") << "" << "";
        QTest::newRow("change list unsigned") << "unsigned" << "the updater kept none";
        QTest::newRow("change list altered on the way") << "altered" << "the updater kept none";
        // The list of the program installed now, signed long ago.
        QTest::newRow("change list signed for another version") << "another version" << "the updater kept none";
        QTest::newRow("change list altered in temp/") << "altered in temp/" << "the signature does not match the file";
    }

    void programIsReplaced()
    {
        QFETCH(QString, changeListFault);
        QFETCH(QString, reason);
        const bool shown = changeListFault.isEmpty();
        UpdateWorld world;
        QVERIFY(world.isReady());
        installOlderProgram(world);
        const QString listName = QStringLiteral("changeList.json");
        if (changeListFault == QLatin1String("unsigned")) {
            world.server.answerNotFound(QStringLiteral("/changeList.json.minisig"));
        } else if (changeListFault == QLatin1String("altered")) {
            // No hash listed: only its signature can tell.
            world.offerSigned(listName, changeList, false);
            world.server.alterBytes(QStringLiteral("/changeList.json"));
        } else if (changeListFault == QLatin1String("another version")) {
            world.offerSignature(listName, world.releaseSignature(listName, changeList, QString(), QStringLiteral("2244150")));
        }
        QProcess program;
        world.start(program, world.home(QStringLiteral("tarvelo")));
        if (changeListFault == QLatin1String("altered in temp/")) {
            QTRY_COMPARE_WITH_TIMEOUT(world.value(updateIni, QStringLiteral("ready_to_update")), QStringLiteral("true"),
                                      60000);
            QVERIFY(tamperInTemp(world, listName));
        }
        const auto programLog = [&world] { return world.programLog(); };
        const QString outcome = shown ? QStringLiteral("Change list of the versions:") : QStringLiteral("Change list not shown");
        QVERIFY2(waitForCount(programLog, outcome, 1, 60000), qPrintable(world.programLog()));
        QVERIFY(UpdateWorld::endsWithZero(program));
        QVERIFY(endRestartedProgram(world));

        const QString log = world.programLog();
        QVERIFY(log.indexOf(QStringLiteral("Launched version: ") + QLatin1String(olderVersion))
                < log.indexOf(QStringLiteral("Launched version: 2.2.4530.0")));
        QVERIFY(world.updaterLog().contains(QStringLiteral("Perform updating app")));
        QCOMPARE(fileBytes(world.home(QStringLiteral("tarvelo"))), fileBytes(QStringLiteral(TARVELO_BINARY)));
        QVERIFY(QFileInfo(world.home(QStringLiteral("tarvelo"))).isExecutable());
        QCOMPARE(fileBytes(world.home(QStringLiteral("tarvelo_en_201017.qm"))), englishCatalogue());
        if (shown) {
            // Shown once, with the versions since the one replaced.
            QCOMPARE(log.count(QStringLiteral("Change list of the versions:")), 1);
            QVERIFY(log.contains(QStringLiteral("Change list of the versions: \"2.2.4530.0\"")));
        } else {
            QVERIFY(!log.contains(QStringLiteral("Change list of the versions:")));
            QVERIFY2(log.contains(QStringLiteral("Change list not shown")) && log.contains(reason), qPrintable(log));
            // The updater said why it passed the list over.
            if (changeListFault != QLatin1String("altered in temp/"))
                QVERIFY2(world.updaterLog().contains(QStringLiteral("changeList.json\" deleted, it is not the publisher's: ")),
                         qPrintable(world.updaterLog()));
        }
        QCOMPARE(world.value(updateIni, QStringLiteral("show_change_list")), QStringLiteral("false"));
        QCOMPARE(world.value(updateIni, QStringLiteral("server_url")), world.server.baseAddress());
        QCOMPARE(world.value(versionsIni, QStringLiteral("tarvelo")), QStringLiteral("2245300"));
        QCOMPARE(world.value(versionsIni, QStringLiteral("tarvelo_en")), QStringLiteral("201017"));
        QStringList waiting = QDir(world.temp()).entryList(QDir::Files);
        // A list shown goes with its signature once the user has closed it;
        // one passed over goes at once.
        if (shown) {
            waiting.removeAll(QStringLiteral("changeList.json"));
            waiting.removeAll(QStringLiteral("changeList.json.minisig"));
        }
        QCOMPARE(waiting, QStringList{});
        QCOMPARE(world.leftovers(), QStringList{});
        // The restarted program's updater found nothing newer.
        QCOMPARE(world.server.requestsFor(QStringLiteral("/tarvelo.tmp")), 1);
    }

    // A program that its publisher's signature does not prove is deleted and
    // never run; the installed one is restarted byte for byte and the
    // translation installed.
    void refusedProgramKeepsTheOld_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("unsigned") << "unsigned";
        QTest::newRow("signed with another key") << "another key";
        QTest::newRow("damaged signature") << "damaged signature";
        QTest::newRow("signature of another file") << "another file's signature";
        QTest::newRow("an older release under a higher number") << "older release";
        QTest::newRow("the updater offered as the program") << "signed as the other program";
        QTest::newRow("no file and version in its comment") << "old-style comment";
        QTest::newRow("cut short") << "cut short";
        QTest::newRow("altered in temp/") << "altered in temp/";
    }

    void refusedProgramKeepsTheOld()
    {
        QFETCH(QString, fault);
        UpdateWorld world;
        QVERIFY(world.isReady());
        installOlderProgram(world);
        const QByteArray rejected = markingScript("rejected-program-ran");
        world.offerSigned(QStringLiteral("tarvelo.tmp"), rejected);
        spoilSignature(world, QStringLiteral("tarvelo.tmp"), rejected, fault);
        QProcess program;
        world.start(program, world.home(QStringLiteral("tarvelo")));
        if (fault == QLatin1String("altered in temp/")) {
            QTRY_COMPARE_WITH_TIMEOUT(world.value(updateIni, QStringLiteral("ready_to_update")), QStringLiteral("true"),
                                      60000);
            QVERIFY(tamperInTemp(world, QStringLiteral("tarvelo.tmp")));
            // The restarted program's updater is not to fetch it again.
            world.server.answerNotFound(QStringLiteral("/tarvelo.tmp"));
        }
        const auto programLog = [&world] { return world.programLog(); };
        const QString launchedOlder = QStringLiteral("Launched version: ") + QLatin1String(olderVersion);
        QVERIFY(waitForCount(programLog, launchedOlder, 2, 60000));
        QVERIFY(UpdateWorld::endsWithZero(program));
        // Started, with its updater.
        QVERIFY(waitForCount(programLog, QStringLiteral("Setup app var:"), 2, 30000));
        QVERIFY(waitForCount([&world] { return world.updaterLog(); }, QStringLiteral("Launched version:"), 2, 30000));
        QVERIFY(endRestartedProgram(world));

        const QString log = world.programLog();
        QVERIFY(!log.contains(QStringLiteral("Launched version: 2.2.4530.0")));
        QVERIFY(!log.contains(QStringLiteral("Change list of the versions:")));
        QCOMPARE(fileBytes(world.home(QStringLiteral("tarvelo"))), fileBytes(QStringLiteral(OLDER_TARVELO_BINARY)));
        QCOMPARE(fileBytes(world.home(QStringLiteral("tarvelo_en_201017.qm"))), englishCatalogue());
        QVERIFY(world.value(updateIni, QStringLiteral("show_change_list")) != QLatin1String("true"));
        QVERIFY(!QFile::exists(world.temp(QStringLiteral("tarvelo.tmp"))));
        QVERIFY(!QFile::exists(world.temp(QStringLiteral("tarvelo.tmp.minisig"))));
        QVERIFY(!QFile::exists(world.home(QStringLiteral("rejected-program-ran"))));
        if (fault != QLatin1String("cut short"))
            QVERIFY2(world.updaterLog().contains(QStringLiteral("tarvelo.tmp\" deleted, it is not the publisher's: ")),
                     qPrintable(world.updaterLog()));
        QCOMPARE(world.leftovers(), QStringList{});
    }

    // A catalogue the publisher's signature does not prove for its number is
    // deleted and never installed, however high its number: the program
    // starts again and again in its built-in language, and a genuine
    // catalogue is still taken later.
    void refusedTranslation_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("unsigned") << "unsigned";
        QTest::newRow("damaged") << "damaged";
        QTest::newRow("an absurd number") << "absurd number";
    }

    void refusedTranslation()
    {
        QFETCH(QString, fault);
        UpdateWorld world;
        QVERIFY(world.isReady());
        world.installCopy(QStringLiteral("tarvelo"), QStringLiteral(TARVELO_BINARY));
        world.installCopy(QStringLiteral("updater"), QStringLiteral(UPDATER_BINARY));
        world.setValues(QStringLiteral("prog.ini"), {{QStringLiteral("language"), QStringLiteral("en")}});
        world.setServerValue(QStringLiteral("tarvelo"), QStringLiteral("2245300"));
        world.setServerValue(QStringLiteral("updater"), QStringLiteral("1308143"));
        const QString number = fault == QLatin1String("absurd number") ? QStringLiteral("999999999")
                                                                       : QStringLiteral("201017");
        const QString name = QStringLiteral("tarvelo_en_%1.tmp").arg(number);
        world.setServerValue(QStringLiteral("tarvelo_en"), number);
        const QByteArray catalogue = englishCatalogue();
        // Damaged on the way where no hash is listed: only its signature can tell.
        world.offerSigned(name, catalogue, fault != QLatin1String("damaged"));
        if (fault == QLatin1String("unsigned"))
            world.server.answerNotFound(QLatin1Char('/') + name + QStringLiteral(".minisig"));
        else if (fault == QLatin1String("damaged"))
            world.server.alterBytes(QLatin1Char('/') + name);
        else
            world.offerSignature(name, world.releaseSignature(name, catalogue, QString(), QStringLiteral("201017")));
        // Were it offered, it would be installed at once.
        world.extraVariables.insert(QStringLiteral("TARVELO_UPDATE_APP_AFTER_MS"), QStringLiteral("100"));
        const auto programLog = [&world] { return world.programLog(); };
        const auto updaterLog = [&world] { return world.updaterLog(); };
        const QString refusal = name + QStringLiteral("\" deleted, it is not the publisher's: ");
        for (int start = 1; start <= 2; ++start) {
            QProcess program;
            world.start(program, world.home(QStringLiteral("tarvelo")));
            QVERIFY(waitForCount(programLog, QStringLiteral("Setup app var:"), start, 60000));
            QVERIFY2(waitForCount(updaterLog, refusal, start, 60000), qPrintable(world.updaterLog()));
            QVERIFY(waitForCount(updaterLog, QStringLiteral("Nothing to update"), start, 60000));
            QCOMPARE(program.state(), QProcess::Running);
            program.kill();
            QVERIFY(program.waitForFinished(30000));
            world.setValues(updateIni, {{QStringLiteral("updater_launched"), false}});
            QVERIFY(waitForBothToEnd(world, 60000));
        }
        QCOMPARE(QDir(world.environment.home()).entryList({QStringLiteral("tarvelo_en*")}, QDir::Files), QStringList{});
        QVERIFY(!world.updaterLog().contains(QStringLiteral("replace_en")));
        QCOMPARE(world.value(versionsIni, QStringLiteral("tarvelo_en")) == number, false);
        QVERIFY(!QFile::exists(world.temp(name)));
        QVERIFY(!QFile::exists(world.temp(name + QStringLiteral(".minisig"))));
        QVERIFY(!world.programLog().contains(QStringLiteral("Translation file cannot be loaded")));

        // The publisher's next catalogue is taken as always.
        world.setServerValue(QStringLiteral("tarvelo_en"), QStringLiteral("201018"));
        world.offerSigned(QStringLiteral("tarvelo_en_201018.tmp"), catalogue);
        QProcess program;
        world.start(program, world.home(QStringLiteral("tarvelo")));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(world.home(QStringLiteral("tarvelo_en_201018.qm"))), 90000);
        QVERIFY(UpdateWorld::endsWithZero(program));
        // The updater has started it again, and it is up.
        QVERIFY(waitForCount(programLog, QStringLiteral("Setup app var:"), 4, 60000));
        QVERIFY(endRestartedProgram(world));
        QCOMPARE(fileBytes(world.home(QStringLiteral("tarvelo_en_201018.qm"))), catalogue);
    }

    // The program swaps in the newer updater the old one fetched, and the new
    // one runs. One its publisher's signature does not prove is deleted and
    // never run, by the updater when it is fetched, or by the program when
    // it changed in temp/ since; the old one runs on.
    void newerUpdater_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("signed") << "";
        QTest::newRow("unsigned") << "unsigned";
        QTest::newRow("signed with another key") << "another key";
        QTest::newRow("damaged signature") << "damaged signature";
        QTest::newRow("signature of another file") << "another file's signature";
        QTest::newRow("an older release under a higher number") << "older release";
        QTest::newRow("the program offered as the updater") << "signed as the other program";
        QTest::newRow("altered in temp/") << "altered in temp/";
    }

    void newerUpdater()
    {
        QFETCH(QString, fault);
        UpdateWorld world;
        QVERIFY(world.isReady());
        world.installCopy(QStringLiteral("tarvelo"), QStringLiteral(TARVELO_BINARY));
        world.installCopy(QStringLiteral("updater"), QStringLiteral(UPDATER_BINARY));
        world.setServerValue(QStringLiteral("tarvelo"), QStringLiteral("2245300"));
        world.setServerValue(QStringLiteral("updater"), QStringLiteral("1309000"));
        const bool accepted = fault.isEmpty();
        const QByteArray offered = accepted ? fileBytes(QStringLiteral(NEWER_UPDATER_BINARY))
                                            : markingScript("rejected-updater-ran");
        world.offerSigned(QStringLiteral("updater.tmp"), offered);
        spoilSignature(world, QStringLiteral("updater.tmp"), offered, fault);
        QProcess program;
        world.start(program, world.home(QStringLiteral("tarvelo")));
        world.environment.applyToThisProcess();
        const InstanceGuard updaterLock(updaterInstanceIdentifier());
        if (accepted) {
            QVERIFY(world.waitForUpdaterLog(QStringLiteral("Launched version: 1.3.0900.0"), 30000));
            QTRY_COMPARE_WITH_TIMEOUT(world.value(versionsIni, QStringLiteral("updater")), QStringLiteral("1309000"),
                                      60000);
            QVERIFY(updaterLock.isHeldElsewhere());
            // The program has seen it run, let the previous one go and ended
            // the trial.
            QTRY_COMPARE_WITH_TIMEOUT(world.leftovers(), QStringList{}, 60000);
        } else if (fault == QLatin1String("altered in temp/")) {
            QVERIFY(world.waitForUpdaterLog(QStringLiteral("Wait for Tarvelo to update updater"), 30000));
            QVERIFY(tamperInTemp(world, QStringLiteral("updater.tmp")));
            // The old updater, started again, is not to fetch it again.
            world.server.answerNotFound(QStringLiteral("/updater.tmp"));
            QVERIFY(waitForFileContaining(world.programLogPath(), QStringLiteral("New updater refused and deleted"), 30000));
            // Where a look into the updates begins, too.
            QVERIFY(world.updaterLog().contains(QStringLiteral("Tarvelo: New updater refused and deleted, it is not the "
                                                               "publisher's: the signature does not match the file")));
            // The old one is started again.
            QVERIFY(waitForCount([&world] { return world.updaterLog(); }, QStringLiteral("Launched version: 1.3.0814.3"),
                                 2, 30000));
            QTRY_VERIFY_WITH_TIMEOUT(updaterLock.isHeldElsewhere(), 60000);
        } else {
            // Past the program's first update check: the old one still runs.
            QVERIFY(waitForFileContaining(world.programLogPath(), QStringLiteral("Setup app var:"), 30000));
            QVERIFY(world.waitForUpdaterLog(QStringLiteral("Nothing to update"), 60000));
            QVERIFY(world.updaterLog().contains(QStringLiteral("updater.tmp\" deleted, it is not the publisher's: ")));
            // The program's first update check comes 5 s after its start, and
            // says nothing when it finds nothing to swap: this wait is that
            // rhythm, past which a wrong swap would have let the updater go.
            QTest::qWait(6000);
            QVERIFY(updaterLock.isHeldElsewhere());
            QVERIFY(!world.updaterLog().contains(QStringLiteral("Tarvelo closing request")));
        }
        program.kill();
        world.setValues(updateIni, {{QStringLiteral("updater_launched"), false}});
        QVERIFY(waitForBothToEnd(world, 60000));
        QCOMPARE(fileBytes(world.home(QStringLiteral("updater"))),
                 fileBytes(accepted ? QStringLiteral(NEWER_UPDATER_BINARY) : QStringLiteral(UPDATER_BINARY)));
        QVERIFY(QFileInfo(world.home(QStringLiteral("updater"))).isExecutable());
        QVERIFY(!QFile::exists(world.temp(QStringLiteral("updater.tmp"))));
        QVERIFY(!QFile::exists(world.temp(QStringLiteral("updater.tmp.minisig"))));
        QVERIFY(!QFile::exists(world.home(QStringLiteral("rejected-updater-ran"))));
        if (!accepted)
            QVERIFY(!world.updaterLog().contains(QStringLiteral("1.3.0900.0")));
        QCOMPARE(world.leftovers(), QStringList{});
    }

    // After the connect the updater fetches a newer image, the program offers
    // it, the upload runs and the modem comes back with the new version.
    void firmwareThroughBothPrograms()
    {
        UpdateWorld world;
        world.installCopy(QStringLiteral("updater"), QStringLiteral(UPDATER_BINARY));
        const QString entry = QStringLiteral("orvmi_2.2-0.100600_H4.2");
        const QByteArray image = randomImage(3000, 17);
        world.setServerValue(QStringLiteral("software_version"), entry);
        world.offerSigned(entry + QStringLiteral(".bin"), image);
        // The updater this window starts inherits the short waits.
        const QProcessEnvironment variables = world.processEnvironment();
        for (const char *name : {"TARVELO_UPDATER_POLL_MS", "TARVELO_DOWNLOAD_STALL_MS"})
            qputenv(name, variables.value(QLatin1String(name)).toLocal8Bit());

        SimulatedModem modem(world.environment);
        modem.setIdentity(SimulatedModemIdentity::ofModel(QStringLiteral("OrvMi"), QStringLiteral("2.2-0.100512")));
        modem.setExtraArguments({QStringLiteral("--soft-after-apply"), QStringLiteral("2.2-0.100600"),
                                 QStringLiteral("--apply-restart-ms"), QStringLiteral("1000")});
        QVERIFY(modem.start());
        MainWindow *window = startMainWindow(world.environment);
        MessageCatcher messages(window);
        messages.answers = QStringList{QStringLiteral("yes")};
        QTRY_COMPARE_WITH_TIMEOUT(world.value(updateIni, QStringLiteral("update_software")), QStringLiteral("true"),
                                  connectTimeoutMs);
        QCOMPARE(fileBytes(world.temp(entry + QStringLiteral(".bin"))), image);
        QVERIFY(world.updaterLog().contains(QStringLiteral("New software version detected. Downloading: \"") + entry));
        window->checkForUpdates();
        QTRY_VERIFY_WITH_TIMEOUT(probe(window).ui()->lineEdit_soft_version->text() == QLatin1String("2.2-0.100600")
                                         && isReadyForFirmware(window),
                                 connectTimeoutMs);
        QVERIFY(messages.saw(QStringLiteral("A new version of the software\nwas found. Do you want to update?")));
        QVERIFY(messages.saw(QStringLiteral("Software were successfully written")));
        QVERIFY(isImageThenFill(modem.storedImage(), image));
        // Once used the image is not kept: the program removed it, so the
        // updater's check for the modem as it is now found none to remove.
        QVERIFY(world.waitForUpdaterLog(QStringLiteral("Device software is up to date"), connectTimeoutMs));
        QVERIFY(!QFile::exists(world.temp(entry + QStringLiteral(".bin"))));
        QVERIFY(!QFile::exists(world.temp(entry + QStringLiteral(".bin.minisig"))));
        QVERIFY2(!world.updaterLog().contains(QStringLiteral("Firmware image removed, it is not on offer: \"") + entry),
                 qPrintable(world.updaterLog()));
        QCOMPARE(world.server.requestsFor(QLatin1Char('/') + entry + QStringLiteral(".bin")), 1);

        // The program closes: its updater goes.
        world.setValues(updateIni, {{QStringLiteral("updater_launched"), false}});
        retireMainWindow(window);
        QVERIFY(waitForBothToEnd(world, 60000));
        for (const char *name : {"TARVELO_UPDATER_POLL_MS", "TARVELO_DOWNLOAD_STALL_MS"})
            qunsetenv(name);
    }

    // A program folder its user cannot write to: the updater says so, fetches
    // nothing it would install, and both programs work on; firmware still
    // comes.
    void unwritableProgramFolder()
    {
        UpdateWorld world;
        world.installCopy(QStringLiteral("tarvelo"), QStringLiteral(TARVELO_BINARY));
        world.installCopy(QStringLiteral("updater"), QStringLiteral(UPDATER_BINARY));
        world.setServerValue(QStringLiteral("tarvelo"), QStringLiteral("2245400"));
        world.offer(QStringLiteral("tarvelo.tmp"), "#!/bin/sh\n");
        world.offer(QStringLiteral("changeList.json"), "{}");
        const QString entry = QStringLiteral("orvmi_2.2-0.100600_H4.2");
        world.setServerValue(QStringLiteral("software_version"), entry);
        world.offer(entry + QStringLiteral(".bin"), QByteArray(4000, 'f'));
        QDir().mkpath(world.environment.logs() + QStringLiteral("/logs_u"));
        // Closed by itself once the checks below are through, even on a busy
        // machine where both programs start slowly.
        world.extraVariables.insert(QStringLiteral("TARVELO_CLOSE_AFTER_MS"), QStringLiteral("40000"));

        const QString home = world.environment.home();
        const QFileDevice::Permissions readOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
        QProcess program;
        QProcessEnvironment variables = world.processEnvironment();
        std::function<void()> handOverFiles = [] {};
        if (::getuid() == 0) {
            // Root may write anywhere: the programs run as an unprivileged user.
            const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
            Account account;
            if (setpriv.isEmpty() || !unprivilegedAccount(&account))
                QSKIP("running as root without setpriv or the user nobody: the folder cannot be made unwritable");
            // The test's folders are its own; the program folder and the two
            // programs stay root's, the folders the programs write are the user's.
            QVERIFY(QFile::setPermissions(QFileInfo(home).absolutePath(), readOnly | QFileDevice::WriteOwner));
            QVERIFY(QFile::setPermissions(home, readOnly | QFileDevice::WriteOwner));
            handOverFiles = [&world, account] {
                for (const QString &folder : {world.environment.config(), world.temp(), world.environment.logs(),
                                              world.environment.logs() + QStringLiteral("/logs_u"),
                                              world.environment.runtime(), world.environment.ports()}) {
                    handOver(folder, account);
                    for (const QString &name : QDir(folder).entryList(QDir::Files))
                        handOver(QDir(folder).filePath(name), account);
                }
            };
            handOverFiles();
            program.setProgram(setpriv);
            program.setArguments({QStringLiteral("--reuid=%1").arg(account.uid), QStringLiteral("--regid=%1").arg(account.gid),
                                  QStringLiteral("--clear-groups"), QStringLiteral("--"),
                                  world.home(QStringLiteral("tarvelo"))});
        } else {
            QVERIFY(QFile::setPermissions(home, readOnly));
            program.setProgram(world.home(QStringLiteral("tarvelo")));
        }
        program.setProcessEnvironment(variables);
        program.setWorkingDirectory(world.temp());
        program.start();

        QVERIFY(world.waitForUpdaterLog(QStringLiteral("Nothing to update"), 30000));
        const QString updaterLog = world.updaterLog();
        QVERIFY2(updaterLog.contains(QStringLiteral("Program folder \"%1/\": the folder is not writable").arg(home)),
                 qPrintable(updaterLog));
        QVERIFY(updaterLog.contains(QStringLiteral("; program updates are off")));
        QCOMPARE(world.server.requestsFor(QStringLiteral("/tarvelo.tmp")), 0);
        QCOMPARE(world.server.requestsFor(QStringLiteral("/changeList.json")), 0);
        QCOMPARE(world.value(updateIni, QStringLiteral("ready_to_update")), QStringLiteral("false"));

        // The firmware check still runs.
        world.setValues(versionsIni, {{QStringLiteral("software_version"), QStringList{QStringLiteral("orvmi_2.2-0.100512_H4.2")}}});
        world.setValues(updateIni, {{QStringLiteral("check_software_update"), true}});
        handOverFiles();
        QTRY_COMPARE_WITH_TIMEOUT(world.value(updateIni, QStringLiteral("update_software")), QStringLiteral("true"),
                                  60000);
        QCOMPARE(fileBytes(world.temp(entry + QStringLiteral(".bin"))), QByteArray(4000, 'f'));

        // Both work on until the program closes, and then the updater.
        QVERIFY(UpdateWorld::endsWithZero(program, 120000));
        QVERIFY(world.programLog().contains(QStringLiteral("Launched version: 2.2.4530.0")));
        QVERIFY(world.programLog().contains(QStringLiteral("Close program:")));
        QVERIFY(world.waitForUpdaterLog(QStringLiteral("Tarvelo closing request"), 60000));
        QFile::setPermissions(home, readOnly | QFileDevice::WriteOwner);
    }
};

TARVELO_MAIN_WINDOW_TEST_MAIN(UpdateEndToEndTest)
#include "tst_updateendtoend.moc"
