// The updater alone, as a process against the local HTTP server, with
// shell scripts in the program's place: its check at start, its poll, the
// installation with the restart, and the firmware check.
#include "smalldisk.h"
#include "updateworld.h"

#include "app/instanceguard.h"
#include "update/updatefiles.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QtTest>

#include <sys/stat.h>

namespace {

// Programs that only say that they ran, beside themselves; the new one also
// leaves the mark that it runs, as the program does once its window shows.
const QByteArray oldProgram = "#!/bin/sh\necho old >> \"$(dirname \"$0\")/program-runs.txt\"\n";
// Both scripts find their folder through $0, so the old and the new program append to the same
// program-runs.txt, one line a run, and programRuns() can tell which of them ran and in what
// order. The mark holds the process id of the shell ($$).
const QByteArray newProgram = "#!/bin/sh\necho new >> \"$(dirname \"$0\")/program-runs.txt\"\n"
                              "echo $$ > \"$(dirname \"$0\")/temp/tarvelo.started\"\n";
// Served as updater.tmp. The tests look for it in temp/ and at the flag ready_to_update_updater;
// none of them expects it to run.
const QByteArray newUpdater = "#!/bin/sh\nexit 0\n";
// The key is the number offerProgram() announces, written with dots: 2.2.4540.0 without them reads
// 2245400. A change to one of the two needs the other changed as well.
const QByteArray changeList = "{\"2.2.4540.0\": {\"changeListRu\": \"ru\", \"changeListEn\": \"en\"}}";

// Bare names without a folder: value() and setValues() take them like this, and a test that needs
// the path itself passes them through environment.config().
const QString updateIni = QStringLiteral("update.ini");
const QString versionsIni = QStringLiteral("versions.ini");

// What the program leaves before it starts the updater: itself, an English
// catalogue, its numbers in versions.ini, and the updater's flag; the server
// offers the same versions.
void prepareProgramFolder(UpdateWorld &world)
{
    // The old script stands in for the installed program. Tests compare this file byte for byte
    // afterwards to see whether an installation replaced it, left it alone or put it back.
    world.install(QStringLiteral("tarvelo"), oldProgram);
    world.environment.writeFile(world.home(QStringLiteral("tarvelo_en_5.qm")), "five");
    // The same numbers as the server gets below. The catalogue's 5 is also part of its file name,
    // tarvelo_en_5.qm, so the number and the file have to be changed together.
    world.setValues(versionsIni, {{QStringLiteral("tarvelo"), 2245300}, {QStringLiteral("tarvelo_en"), 5},
                                  {QStringLiteral("tarvelo_ru"), 7}});
    // Stands for a program that is still open. Without this flag, or with false in it, the updater
    // closes at a poll, as closesWithoutTheProgram() shows, and a test could not go on talking to
    // it after the check.
    world.setValues(updateIni, {{QStringLiteral("updater_launched"), true}});
    // Nothing is newer in a fresh world: 2245300, 5 and 7 equal the local numbers, and 1308143 is
    // the version the updater logs of itself as 1.3.0814.3. Each of the offer functions for
    // program, English and updater then raises exactly one of these numbers, so a test gets only
    // the updates it asks for.
    world.setServerValue(QStringLiteral("tarvelo"), QStringLiteral("2245300"));
    world.setServerValue(QStringLiteral("tarvelo_en"), QStringLiteral("5"));
    world.setServerValue(QStringLiteral("tarvelo_ru"), QStringLiteral("7"));
    world.setServerValue(QStringLiteral("updater"), QStringLiteral("1308143"));
}

// Raises the program from 2245300 to 2245400 and puts the files behind the number: the program and
// the change list, each signed. The updater checks once at its start, so this has to be called
// before the process is started. With listHash false the signature alone vouches for the program.
void offerProgram(UpdateWorld &world, const QByteArray &program = newProgram, bool listHash = true)
{
    world.setServerValue(QStringLiteral("tarvelo"), QStringLiteral("2245400"));
    world.offerSigned(QStringLiteral("tarvelo.tmp"), program, listHash);
    world.offerSigned(QStringLiteral("changeList.json"), changeList);
}

// The number is part of the file's name: 6 on the server makes the updater ask for
// tarvelo_en_6.tmp, which is installed as tarvelo_en_6.qm. The body "six" differs from the
// installed "five", so the bytes show which catalogue is in place.
void offerEnglish(UpdateWorld &world)
{
    world.setServerValue(QStringLiteral("tarvelo_en"), QStringLiteral("6"));
    world.offerSigned(QStringLiteral("tarvelo_en_6.tmp"), "six");
}

// Raises the updater from 1308143 to 1308200. This number does not reach versions.ini in these
// tests, because the updater only fetches its successor and leaves it in temp/.
void offerUpdater(UpdateWorld &world)
{
    world.setServerValue(QStringLiteral("updater"), QStringLiteral("1308200"));
    world.offerSigned(QStringLiteral("updater.tmp"), newUpdater);
}

// The installed OrvKa's software and a newer image the server offers for it;
// the image's entry.
QString offerNewerFirmware(UpdateWorld &world)
{
    // Newer by the last number only, 22.16 against the local 22.15. The entry is the name without
    // an ending; the file on the server and in temp/ adds .bin to it.
    const QString entry = QStringLiteral("orvka_1.3-22.16");
    world.setServerValue(QStringLiteral("software_version"), entry);
    // Offered by offer() and not by offerSigned(): withoutPublisherKey() afterwards expects the
    // .bin by itself in temp/, with no .minisig beside it.
    world.offer(entry + QStringLiteral(".bin"), QByteArray(5000, 'i'));
    world.setValues(versionsIni, {{QStringLiteral("software_version"), QStringList{QStringLiteral("orvka_1.3-22.15")}}});
    return entry;
}

// The lines the scripts left, oldest first. The text ends in a newline, and without SkipEmptyParts
// one run would read as {"old", ""}. The updater may end before the script it started has written
// its line, so callers that expect a run wait for it with QTRY_COMPARE_WITH_TIMEOUT.
QStringList programRuns(const UpdateWorld &world)
{
    return world.environment.readFile(world.home(QStringLiteral("program-runs.txt")))
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The requests after the server's versions.ini, in order.
QStringList fetchedFiles(const UpdateWorld &world)
{
    // A path is listed because it was asked for, not because it arrived: a signature answered with
    // 404 or a body cut short counts too. versions.ini is left out because each start and each
    // firmware check asks for it again, and the tests count it separately.
    QStringList paths;
    for (const LocalHttpServer::Request &request : world.server.requests()) {
        if (request.path != QLatin1String("/versions.ini"))
            paths << request.path;
    }
    return paths;
}

// Sorted by name, so expected lists have to be written in that order, changeList before tarvelo
// before updater. The new program's mark tarvelo.started would show up here if it were left
// behind.
QStringList tempFiles(const UpdateWorld &world)
{
    return QDir(world.temp()).entryList(QDir::Files, QDir::Name);
}

int occurrences(const QString &text, const QString &part)
{
    return text.count(part);
}

// The check at start has ended once it has said what waits.
bool waitUntilChecked(const UpdateWorld &world, int checks = 1)
{
    // Each check ends with one of these two lines, so their sum is the number of finished checks.
    // The log goes on over several starts of the updater in one world, which is why secondStart()
    // asks for 2 after its second start.
    const auto ended = [&world] {
        const QString log = world.updaterLog();
        return occurrences(log, QStringLiteral("Nothing to update"))
                + occurrences(log, QStringLiteral("Wait for Tarvelo to allow updating downloaded files"));
    };
    // The wait ends after a minute even if the updater died or never logged. The count is taken
    // once more on return, so a line that came in during the last sleep still counts.
    QDeadlineTimer deadline(60000);
    while (ended() < checks && !deadline.hasExpired())
        QTest::qWait(20);
    return ended() >= checks;
}

// The peak of the process's resident memory (VmHWM), in kB; -1 when unknown.
qint64 peakMemoryKb(const QProcess &process)
{
    // Read from Linux's /proc, which has an entry only while the process lives. Callers therefore
    // measure before they let the updater go, and they demand a value above 0 so that the -1 of a
    // failed read cannot pass as a small peak.
    QFile status(QStringLiteral("/proc/%1/status").arg(process.processId()));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // A line such as "VmHWM:    5120 kB" loses its six-character label, is trimmed to "5120
        // kB" and split at the space, which leaves 5120.
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// The time stamp of the first log line that holds the text.
QDateTime logTime(const QString &log, const QString &text)
{
    // Searches backwards from the text to the nearest '[', which has to be the one that opens the
    // line's time stamp. The 23 characters after it are the length of "yyyy-MM-dd HH:mm:ss.zzz":
    // 10 for the date, a space and 12 for the time. When the text or the bracket is missing the
    // result is an invalid time.
    const int at = log.indexOf(text);
    const int start = at < 0 ? -1 : log.lastIndexOf(QLatin1Char('['), at);
    if (start < 0)
        return QDateTime();
    return QDateTime::fromString(log.mid(start + 1, 23), QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
}

// Port 0 lets the system choose a free port. Once the probe is closed nothing listens there, so a
// connection is refused at once and the updater does not sit in a timeout.
quint16 closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

} // namespace

// Each row builds an UpdateWorld of its own, so rows share no files, log or server. The usual
// course is: fill the folder, offer files, set a fault, start the updater, wait for the end of its
// first check, and then talk to it only through flags in update.ini, as the program does. The
// answers are read back from update.ini, temp/, the log and the list of requests. An updater that
// is not meant to end by itself is ended with letGo() before the row is over.
class UpdaterRunTest : public QObject
{
    Q_OBJECT

private slots:
    // What the server has newer is fetched whole and verified into temp/,
    // and update.ini says what waits; a fetch that fails leaves nothing.
    void startupCheck_data()
    {
        // offered and fault choose what the row sets up. The other columns are what has to follow:
        // fetched in the order of the requests, inTemp sorted by name, ready and readyUpdater as
        // the text of the two flags in update.ini, where empty stands for no value, and line as a
        // text the log has to hold.
        QTest::addColumn<QStringList>("offered");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QStringList>("fetched");
        QTest::addColumn<QStringList>("inTemp");
        QTest::addColumn<QString>("ready");
        QTest::addColumn<QString>("readyUpdater");
        QTest::addColumn<QString>("line");

        const QString waiting = QStringLiteral("Wait for Tarvelo to allow updating downloaded files");
        const QString nothing = QStringLiteral("Nothing to update");
        // The change list, signed like the program, comes only with it.
        const QStringList programAlone{QStringLiteral("/tarvelo.tmp"), QStringLiteral("/tarvelo.tmp.minisig")};
        // The order in which the updater asks: program, its signature, change list, its signature.
        // The shorter lists below are this one broken off where a fault stops the update:
        // programCut when the program itself does not arrive intact, programAlone when its
        // signature is missing or refused.
        const QStringList program = programAlone + QStringList{"/changeList.json", "/changeList.json.minisig"};
        const QStringList programCut{QStringLiteral("/tarvelo.tmp")};
        const QStringList programInTemp{"changeList.json", "changeList.json.minisig", "tarvelo.tmp",
                                        "tarvelo.tmp.minisig"};
        QTest::newRow("equal versions") << QStringList{} << "" << QStringList{} << QStringList{} << "false" << ""
                                        << nothing;
        QTest::newRow("newer program") << QStringList{"program"} << "" << program << programInTemp << "true" << ""
                                       << waiting;
        const QStringList english{QStringLiteral("/tarvelo_en_6.tmp"), QStringLiteral("/tarvelo_en_6.tmp.minisig")};
        const QStringList englishInTemp{"tarvelo_en_6.tmp", "tarvelo_en_6.tmp.minisig"};
        QTest::newRow("newer translation") << QStringList{"english"} << "" << english << englishInTemp << "true" << ""
                                           << waiting;
        // A catalogue from anyone but the publisher never stays.
        QTest::newRow("translation without a signature") << QStringList{"english"} << "unsigned translation" << english
                                                         << QStringList{} << "false" << "" << nothing;
        // "Nothing to update" speaks for the program and the translations only. A waiting updater
        // has its own flag, ready_to_update_updater, and its own log line, and ready_to_update
        // stays false.
        QTest::newRow("newer updater alone") << QStringList{"updater"} << ""
                                             << QStringList{"/updater.tmp", "/updater.tmp.minisig"}
                                             << QStringList{"updater.tmp", "updater.tmp.minisig"} << "false" << "true"
                                             << nothing;
        // The requests go program, English, updater. The names in temp/ happen to sort the same
        // way, so both expected lists can be put together from the parts above.
        QTest::newRow("all three") << QStringList{"program", "english", "updater"} << ""
                                   << (program + english + QStringList{"/updater.tmp", "/updater.tmp.minisig"})
                                   << (programInTemp + englishInTemp + QStringList{"updater.tmp", "updater.tmp.minisig"})
                                   << "true" << "true" << waiting;
        QTest::newRow("server down") << QStringList{"program"} << "down" << QStringList{} << QStringList{} << "false"
                                     << "" << nothing;
        QTest::newRow("versions.ini not found") << QStringList{"program"} << "404" << QStringList{} << QStringList{}
                                                << "false" << "" << nothing;
        QTest::newRow("program stalls") << QStringList{"program"} << "stall" << programCut << QStringList{} << "false"
                                        << "" << nothing;
        QTest::newRow("program cut short") << QStringList{"program"} << "cut" << programCut << QStringList{} << "false"
                                           << "" << nothing;
        // Stopped by the listed hash before the signature is even asked for, which is why only the
        // program's own path is expected among the requests.
        QTest::newRow("program altered on the way") << QStringList{"program"} << "alter" << programCut
                                                    << QStringList{} << "false" << "" << nothing;
        // Its signature shows who made it; a listed hash is not needed.
        QTest::newRow("program without a listed hash") << QStringList{"program"} << "unlisted" << program
                                                       << programInTemp << "true" << "" << waiting;
        // Passed over, while the program's update goes on.
        QTest::newRow("change list without a signature")
                << QStringList{"program"} << "unsigned change list" << program
                << QStringList{"tarvelo.tmp", "tarvelo.tmp.minisig"} << "true" << ""
                << "changeList.json\" deleted, it is not the publisher's: its signature was not fetched";
        // The signature is asked for and answered with 404. The program then goes from temp/
        // again, and the change list, which comes only with a program that was accepted, is not
        // requested.
        QTest::newRow("program without a signature") << QStringList{"program"} << "unsigned" << programAlone
                                                     << QStringList{} << "false" << "" << nothing;
        QTest::newRow("program with an oversize signature") << QStringList{"program"} << "oversize signature"
                                                            << programAlone << QStringList{} << "false"
                                                            << "" << "its signature was not fetched (announced 5000 "
                                                                     "bytes, more than the 4096 allowed)";
    }

    void startupCheck()
    {
        QFETCH(QStringList, offered);
        QFETCH(QString, fault);
        QFETCH(QStringList, fetched);
        QFETCH(QStringList, inTemp);
        QFETCH(QString, ready);
        QFETCH(QString, readyUpdater);
        QFETCH(QString, line);
        UpdateWorld world;
        prepareProgramFolder(world);
        // Left by an earlier start: it never counts again.
        world.environment.writeFile(world.environment.config(QStringLiteral("server_versions.ini")),
                                    "[General]\ntarvelo=9999999\n");
        // The padding makes the body far longer than the 1000 bytes at which the stall and cut
        // rows break it off. A run of '#' after the last newline is a shell comment, so the file
        // is still a working script.
        const QByteArray program = newProgram + QByteArray(20000, '#');
        if (offered.contains(QLatin1String("program")))
            offerProgram(world, program, fault != QLatin1String("unlisted"));
        if (offered.contains(QLatin1String("english")))
            offerEnglish(world);
        if (offered.contains(QLatin1String("updater")))
            offerUpdater(world);
        // The faults are set after the offers, because they change how files that are already
        // offered get served, and before the start, because the check begins at once. For "down"
        // the address points at a closed port, so the world's own server sees no request.
        if (fault == QLatin1String("down"))
            world.setValues(updateIni, {{QStringLiteral("server_url"),
                                         QStringLiteral("http://127.0.0.1:%1/").arg(closedPort())}});
        else if (fault == QLatin1String("404"))
            world.server.answerNotFound(QStringLiteral("/versions.ini"));
        else if (fault == QLatin1String("stall"))
            world.server.stall(QStringLiteral("/tarvelo.tmp"), 1000);
        else if (fault == QLatin1String("cut"))
            world.server.cutBody(QStringLiteral("/tarvelo.tmp"), 1000);
        else if (fault == QLatin1String("alter"))
            world.server.alterBytes(QStringLiteral("/tarvelo.tmp"));
        else if (fault == QLatin1String("unsigned"))
            world.server.answerNotFound(QStringLiteral("/tarvelo.tmp.minisig"));
        else if (fault == QLatin1String("oversize signature"))
            world.offerSignature(QStringLiteral("tarvelo.tmp"), QByteArray(5000, 's'));
        else if (fault == QLatin1String("unsigned change list"))
            world.server.answerNotFound(QStringLiteral("/changeList.json.minisig"));
        else if (fault == QLatin1String("unsigned translation"))
            world.server.answerNotFound(QStringLiteral("/tarvelo_en_6.tmp.minisig"));

        QProcess updater;
        world.start(updater, QStringLiteral(UPDATER_BINARY));
        QVERIFY(waitUntilChecked(world));
        QVERIFY2(world.updaterLog().contains(line), qPrintable(world.updaterLog()));
        QCOMPARE(fetchedFiles(world), fetched);
        QCOMPARE(tempFiles(world), inTemp);
        // Present is not enough: the file has to be the whole padded body. In the rows that leave
        // no program in temp/ there is nothing to compare.
        if (inTemp.contains(QLatin1String("tarvelo.tmp")))
            QCOMPARE(world.bytes(world.temp(QStringLiteral("tarvelo.tmp"))), program);
        QCOMPARE(world.value(updateIni, QStringLiteral("ready_to_update")), ready);
        QCOMPARE(world.value(updateIni, QStringLiteral("ready_to_update_updater")), readyUpdater);
        // Stays the running updater's own number, also in the rows where 1308200 waits in temp/: a
        // download alone does not count as installed.
        QCOMPARE(world.value(versionsIni, QStringLiteral("updater")), QStringLiteral("1308143"));
        // The copy of an earlier start stays when the server is not reached,
        // but it counted for nothing.
        const bool serverReached = fault != QLatin1String("down") && fault != QLatin1String("404");
        // Compares two truths: whether the planted copy is still there byte for byte, and whether
        // the server was out of reach. Once versions.ini has been fetched the copy has to be
        // replaced. The planted 9999999 would have passed for a newer program even in the row with
        // equal versions.
        QCOMPARE(world.bytes(world.environment.config(QStringLiteral("server_versions.ini")))
                         == QByteArray("[General]\ntarvelo=9999999\n"),
                 !serverReached);
        if (readyUpdater == QLatin1String("true"))
            QVERIFY(world.updaterLog().contains(QStringLiteral("Wait for Tarvelo to update updater")));

        QVERIFY(world.letGo(updater));
        QVERIFY(world.updaterLog().contains(QStringLiteral("Tarvelo closing request")));
        // Its log goes to logs/logs_u/ only.
        QCOMPARE(QDir(world.environment.logs()).entryList(QDir::Files), QStringList{});
        QCOMPARE(world.leftovers(), QStringList{});
    }

    // A second start finds what the first fetched: nothing is fetched again
    // and the same flags are raised, unless a file no longer matches the
    // server's hash.
    void secondStart_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("files untouched") << "";
        QTest::newRow("program altered in temp/") << "altered";
        // Signed by the publisher for this very number, but not the file the
        // server lists now.
        QTest::newRow("another signed program in temp/") << "another signed";
    }

    void secondStart()
    {
        QFETCH(QString, change);
        // True for both changed rows. A file with a flipped byte and a file that is properly
        // signed but not the listed one must lead to the same result, a second fetch.
        const bool alteredInTemp = !change.isEmpty();
        UpdateWorld world;
        prepareProgramFolder(world);
        offerProgram(world);
        offerEnglish(world);
        offerUpdater(world);
        QProcess first;
        world.start(first, QStringLiteral(UPDATER_BINARY));
        QVERIFY(waitUntilChecked(world));
        QVERIFY(world.letGo(first));
        if (change == QLatin1String("altered")) {
            QVERIFY(UpdateWorld::flipFirstByte(world.temp(QStringLiteral("tarvelo.tmp"))));
        } else if (change == QLatin1String("another signed")) {
            // A working script with one comment line more, signed here under the name tarvelo.tmp,
            // so its signature holds. Only the hash the server lists can tell it from the offered
            // program.
            const QByteArray another = newProgram + "# another build\n";
            world.environment.writeFile(world.temp(QStringLiteral("tarvelo.tmp")), another);
            world.environment.writeFile(world.temp(QStringLiteral("tarvelo.tmp.minisig")),
                                        world.releaseSignature(QStringLiteral("tarvelo.tmp"), another));
        }

        // The program starts again: its flags, then the updater.
        world.setValues(updateIni, {{QStringLiteral("updater_launched"), true}, {QStringLiteral("ready_to_update"), false},
                                    {QStringLiteral("ready_to_update_updater"), false}});
        QProcess second;
        world.start(second, QStringLiteral(UPDATER_BINARY));
        // Two, because the log still holds the line from the first start; with 1 the wait would be
        // over before the second updater had done anything.
        QVERIFY(waitUntilChecked(world, 2));
        const QString log = world.updaterLog();
        QStringList expectedAgain{QStringLiteral("changeList.json"), QStringLiteral("tarvelo_en_6.tmp"),
                                  QStringLiteral("updater.tmp")};
        // The changed program is the one file that must not be reported as already there. The
        // other three are untouched in each row and have to be recognised.
        if (!alteredInTemp)
            expectedAgain << QStringLiteral("tarvelo.tmp");
        for (const QString &name : expectedAgain)
            QVERIFY2(log.contains(QLatin1Char('"') + name + QStringLiteral("\" already exist. Abort downloading")),
                     qPrintable(name));
        // Counted over both starts: one request from the first, and a second one only where the
        // file in temp/ was changed. versions.ini is asked for at each start, which makes 2 in
        // each row.
        QCOMPARE(world.server.requestsFor(QStringLiteral("/tarvelo.tmp")), alteredInTemp ? 2 : 1);
        QCOMPARE(world.server.requestsFor(QStringLiteral("/tarvelo_en_6.tmp")), 1);
        QCOMPARE(world.server.requestsFor(QStringLiteral("/updater.tmp")), 1);
        QCOMPARE(world.server.requestsFor(QStringLiteral("/versions.ini")), 2);
        // The same in all rows: either the first download is still there, or the changed file has
        // been replaced by a fresh copy of the offered one.
        QCOMPARE(world.bytes(world.temp(QStringLiteral("tarvelo.tmp"))), newProgram);
        QCOMPARE(world.value(updateIni, QStringLiteral("ready_to_update")), QStringLiteral("true"));
        QCOMPARE(world.value(updateIni, QStringLiteral("ready_to_update_updater")), QStringLiteral("true"));
        QVERIFY(world.letGo(second));
    }

    // A stored address is used as it is; without one the placeholder is
    // written (here reached through a proxy on the local server).
    void serverAddress_data()
    {
        QTest::addColumn<bool>("stored");
        QTest::newRow("kept") << true;
        QTest::newRow("default written") << false;
    }

    void serverAddress()
    {
        QFETCH(bool, stored);
        UpdateWorld world;
        prepareProgramFolder(world);
        QProcessEnvironment variables = world.processEnvironment();
        // The updater has to append versions.ini to this path and not to the root of the server.
        // Whether the server has a file there does not matter, since a check that fails also ends
        // with "Nothing to update".
        QString address = world.server.url(QStringLiteral("any/path/")).toString();
        if (!stored) {
            // With the address gone the updater falls back on its default and has to store it. The
            // http_proxy variable leads that request to the local server, so the default host is
            // never contacted; no_proxy is removed in both spellings so that no exception can keep
            // the request off the proxy.
            world.removeValue(updateIni, QStringLiteral("server_url"));
            address = QStringLiteral("http://download.orv.example/upload/tarvelo/test/");
            variables.insert(QStringLiteral("http_proxy"), world.server.baseAddress());
            variables.remove(QStringLiteral("no_proxy"));
            variables.remove(QStringLiteral("NO_PROXY"));
        } else {
            world.setValues(updateIni, {{QStringLiteral("server_url"), address}});
        }
        QProcess updater;
        updater.setProcessEnvironment(variables);
        updater.start(QStringLiteral(UPDATER_BINARY), QStringList());
        QVERIFY(waitUntilChecked(world));
        QCOMPARE(world.value(updateIni, QStringLiteral("server_url")), address);
        QVERIFY(!world.server.requests().isEmpty());
        const QString asked = world.server.requests().first().path;
        QCOMPARE(asked, stored ? QStringLiteral("/any/path/versions.ini") : address + QStringLiteral("versions.ini"));
        QVERIFY(world.letGo(updater));
    }

    // Without the program (updater_launched missing) the updater checks and
    // closes at its first poll; a poll the environment asks to be longer
    // than the shipped 3 s stays at 3 s.
    void closesWithoutTheProgram_data()
    {
        QTest::addColumn<QString>("pollMs");
        QTest::newRow("paced") << QStringLiteral("100");
        QTest::newRow("longer than shipped") << QStringLiteral("3600000");
    }

    void closesWithoutTheProgram()
    {
        QFETCH(QString, pollMs);
        UpdateWorld world;
        prepareProgramFolder(world);
        world.removeValue(updateIni, QStringLiteral("updater_launched"));
        // The second row asks for 3600000 ms, an hour. The updater can end while the test waits
        // only because its poll is held to the shipped 3 s.
        world.extraVariables.insert(QStringLiteral("TARVELO_UPDATER_POLL_MS"), pollMs);
        QProcess updater;
        world.start(updater, QStringLiteral(UPDATER_BINARY));
        QVERIFY(UpdateWorld::endsWithZero(updater));
        const QString log = world.updaterLog();
        // The check runs to its end before the first poll acts on the missing flag, so even an
        // updater nobody waits for has looked at the server once.
        QVERIFY(log.indexOf(QStringLiteral("Nothing to update")) < log.indexOf(QStringLiteral("Tarvelo closing request")));
        // 1.3.0814.3 is the number 1308143 with dots, the one prepareProgramFolder() gives the
        // server as the current updater.
        QVERIFY(log.contains(QStringLiteral("default: Launched version: 1.3.0814.3")));
        QVERIFY(log.contains(QStringLiteral("default: Close program:")));
    }

    // One poll: a firmware check before a confirmation, then the close
    // request.
    void pollPrecedence_data()
    {
        // The first three columns are written to update.ini as flags, and launched false is the
        // close request. The last two say what the updater makes of them. An installation also
        // ends the updater, so a row that installs closes as well.
        QTest::addColumn<bool>("checkSoftware");
        QTest::addColumn<bool>("confirmed");
        QTest::addColumn<bool>("launched");
        QTest::addColumn<bool>("installs");
        QTest::addColumn<bool>("closes");

        QTest::newRow("no request") << false << false << true << false << false;
        QTest::newRow("close request") << false << false << false << false << true;
        // The world has no local firmware entry, so the check cannot be answered and its flag
        // stays set. It comes first at each poll, and the confirmation behind it is not reached.
        QTest::newRow("firmware check before the confirmation") << true << true << true << false << false;
        // The unanswered check holds back the confirmation but not the close request: the updater
        // ends without installing anything.
        QTest::newRow("firmware check, then the close request") << true << true << false << false << true;
        QTest::newRow("confirmation") << false << true << false << true << true;
    }

    void pollPrecedence()
    {
        QFETCH(bool, checkSoftware);
        QFETCH(bool, confirmed);
        QFETCH(bool, launched);
        QFETCH(bool, installs);
        QFETCH(bool, closes);
        UpdateWorld world;
        prepareProgramFolder(world);
        world.setValues(updateIni, {{QStringLiteral("check_software_update"), checkSoftware},
                                    {QStringLiteral("main_app_confirm_updating"), confirmed},
                                    {QStringLiteral("updater_launched"), launched}});
        // Taken before the start, so that the confirmation row can show that an installation with
        // nothing to install adds and removes no key apart from the updater's own ready_to_update.
        const QStringList keysBefore = world.keys(updateIni);
        QProcess updater;
        world.start(updater, QStringLiteral(UPDATER_BINARY));
        QVERIFY(waitUntilChecked(world));
        if (closes) {
            QVERIFY(UpdateWorld::endsWithZero(updater));
        } else if (checkSoftware) {
            // A few polls go by, each with its firmware check.
            QTRY_VERIFY_WITH_TIMEOUT(occurrences(world.updaterLog(), QStringLiteral("Perform checking software update")) >= 3,
                                     60000);
            QCOMPARE(updater.state(), QProcess::Running);
        } else {
            // A few polls go by: each read of update.ini after a change
            // follows the poll before it.
            for (int poll = 0; poll < 4; ++poll)
                QVERIFY(world.waitForPoll());
            QCOMPARE(updater.state(), QProcess::Running);
        }
        const QString log = world.updaterLog();
        // Without a local firmware entry the request stays, poll after poll.
        QCOMPARE(occurrences(log, QStringLiteral("Perform checking software update")) >= (closes ? 1 : 3), checkSoftware);
        QCOMPARE(world.value(updateIni, QStringLiteral("check_software_update")), checkSoftware ? "true" : "false");
        QCOMPARE(log.contains(QStringLiteral("Perform updating app")), installs);
        // An updater that ends because it installed does not log a close request, although
        // updater_launched is false in that row too.
        QCOMPARE(log.contains(QStringLiteral("Tarvelo closing request")), closes && !installs);
        if (installs) {
            // Nothing was fetched: nothing installed, update.ini as it was,
            // and the program started again.
            QTRY_COMPARE_WITH_TIMEOUT(programRuns(world), QStringList{QStringLiteral("old")}, 60000);
            QStringList keysAfter = world.keys(updateIni);
            // Written by the check at start in each run, so it was not yet there when keysBefore
            // was taken.
            keysAfter.removeAll(QStringLiteral("ready_to_update"));
            QCOMPARE(keysAfter, keysBefore);
            QVERIFY(!log.contains(QStringLiteral("replace_")));
        } else {
            // The updater starts the program only on its way to its end, and
            // only after it has said it installs.
            if (!closes)
                QVERIFY(world.letGo(updater));
            QCOMPARE(programRuns(world), QStringList{});
        }
    }

    void secondUpdaterEndsAtOnce()
    {
        UpdateWorld world;
        prepareProgramFolder(world);
        // The test process takes on the world's environment before it builds the guard, so that it
        // holds the same guard the started updater will try to get. The guard has to live until
        // the updater has ended, which it does as a local of this function.
        world.environment.applyToThisProcess();
        InstanceGuard running(updaterInstanceIdentifier());
        QVERIFY(running.tryAcquire());
        QProcess second;
        world.start(second, QStringLiteral(UPDATER_BINARY));
        QVERIFY(UpdateWorld::endsWithZero(second, 60000));
        QVERIFY(world.updaterLog().contains(QStringLiteral("Another updater is running, this one ends")));
        QVERIFY(!world.updaterLog().contains(QStringLiteral("Launched version")));
        // The second updater gives up before its check, so it neither asks the server nor logs its
        // version.
        QCOMPARE(world.server.requests().size(), 0);
    }

    // On confirmation the downloads are installed and the program started
    // again; a program that fails its hash or does not start leaves the
    // installed one, byte for byte; nothing is installed while the program
    // still runs.
    void installation_data()
    {
        // programAfter and runs say which script is in place and which one was started.
        // changeListMark is the text of show_change_list, empty where nothing was recorded, and
        // tempAfter is what may still lie in temp/, sorted by name.
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<QByteArray>("programAfter");
        QTest::addColumn<QStringList>("runs");
        QTest::addColumn<bool>("englishInstalled");
        QTest::addColumn<QString>("changeListMark");
        QTest::addColumn<QStringList>("tempAfter");

        // The change list waits with its signature for the new program.
        const QStringList listWaits{"changeList.json", "changeList.json.minisig"};
        QTest::newRow("program and translation") << "" << newProgram << QStringList{"new"} << true << "true"
                                                 << listWaits;
        // Files are judged one by one: the altered program is dropped and the old one started,
        // while the translation fetched with it is installed.
        QTest::newRow("program altered in temp/") << "altered" << oldProgram << QStringList{"old"} << true << ""
                                                  << listWaits;
        // This file passes its checks and fails only when it is started. The old program is then
        // put back and run, and show_change_list ends as false.
        QTest::newRow("new program does not start") << "broken" << oldProgram << QStringList{"old"} << true << "false"
                                                    << listWaits;
        QTest::newRow("nothing fetched") << "nothing" << oldProgram << QStringList{"old"} << false << ""
                                         << QStringList{};
        // Nothing is moved at all, so the downloads stay complete in temp/, and no program is
        // started because one is still open.
        QTest::newRow("program still runs") << "running" << oldProgram << QStringList{} << false << ""
                                            << (listWaits + QStringList{"tarvelo.tmp", "tarvelo.tmp.minisig",
                                                                        "tarvelo_en_6.tmp", "tarvelo_en_6.tmp.minisig"});
    }

    void installation()
    {
        QFETCH(QString, scenario);
        QFETCH(QByteArray, programAfter);
        QFETCH(QStringList, runs);
        QFETCH(bool, englishInstalled);
        QFETCH(QString, changeListMark);
        QFETCH(QStringList, tempAfter);
        UpdateWorld world;
        prepareProgramFolder(world);
        if (scenario != QLatin1String("nothing")) {
            // Bytes that are no program at all, but those the server lists.
            offerProgram(world, scenario == QLatin1String("broken") ? QByteArray("\x7f" "ELF broken", 11) : newProgram);
            offerEnglish(world);
        }
        // Shortens the time the updater waits for the program to let go. The same 300 appears in
        // the log line that is checked below, so the two have to be changed together.
        if (scenario == QLatin1String("running"))
            world.extraVariables.insert(QStringLiteral("TARVELO_UPDATER_RELEASE_WAIT_MS"), QStringLiteral("300"));
        QProcess updater;
        world.start(updater, QStringLiteral(UPDATER_BINARY));
        QVERIFY(waitUntilChecked(world));
        world.environment.applyToThisProcess();
        // Built in each scenario but acquired only in "running", where it is held until the
        // function ends. The updater therefore finds the program open for its whole wait.
        InstanceGuard program(QString::fromLatin1(UpdateFiles::programInstanceName));
        if (scenario == QLatin1String("running"))
            QVERIFY(program.tryAcquire());
        // Altered after the check has accepted it, so only a new look at the file at installation
        // time can notice the change.
        if (scenario == QLatin1String("altered"))
            QVERIFY(UpdateWorld::flipFirstByte(world.temp(QStringLiteral("tarvelo.tmp"))));

        // What the program writes when UPDATE APP is pressed, and as it closes.
        world.setValues(updateIni, {{QStringLiteral("main_app_confirm_updating"), true},
                                    {QStringLiteral("updater_launched"), false}});
        QVERIFY(UpdateWorld::endsWithZero(updater));
        const QString log = world.updaterLog();
        QVERIFY(log.contains(QStringLiteral("Perform updating app")));

        QCOMPARE(world.bytes(world.home(QStringLiteral("tarvelo"))), programAfter);
        // Holds for each outcome: a program that was moved in from temp/ and an old one that was
        // put back must both be able to start.
        QVERIFY(QFileInfo(world.home(QStringLiteral("tarvelo"))).isExecutable());
        // It has ended, and said why it started nothing.
        if (runs.isEmpty())
            QVERIFY(log.contains(QStringLiteral("Tarvelo still runs after 300 ms: nothing installed")));
        QTRY_COMPARE_WITH_TIMEOUT(programRuns(world), runs, 60000);
        QCOMPARE(QFile::exists(world.home(QStringLiteral("tarvelo_en_6.qm"))), englishInstalled);
        // The old catalogue goes exactly when the new one comes, and the number in versions.ini
        // moves with the files, from 5 to 6.
        QCOMPARE(QFile::exists(world.home(QStringLiteral("tarvelo_en_5.qm"))), !englishInstalled);
        QCOMPARE(world.value(versionsIni, QStringLiteral("tarvelo_en")), englishInstalled ? "6" : "5");
        if (englishInstalled)
            QCOMPARE(world.bytes(world.home(QStringLiteral("tarvelo_en_6.qm"))), QByteArray("six"));
        QCOMPARE(world.value(updateIni, QStringLiteral("show_change_list")), changeListMark);
        if (changeListMark == QLatin1String("true")) {
            // The flags of the run are gone; the server's address stays.
            QCOMPARE(world.keys(updateIni), (QStringList{QStringLiteral("last_app_version"), QStringLiteral("server_url"),
                                                         QStringLiteral("show_change_list")}));
            // The number from before the update, 2245300, and not the 2245400 just installed.
            QCOMPARE(world.value(updateIni, QStringLiteral("last_app_version")), QStringLiteral("2245300"));
            QCOMPARE(world.value(updateIni, QStringLiteral("server_url")), world.server.baseAddress());
        }
        // The new script wrote its mark tarvelo.started into this folder, and no scenario lists
        // it: the updater has to have cleared it away by the time it ends.
        QCOMPARE(tempFiles(world), tempAfter);
        QCOMPARE(world.leftovers(), QStringList{});
        if (scenario == QLatin1String("broken")) {
            QVERIFY(log.contains(QStringLiteral("Critical: Error runnig tarvelo.exe:")));
            QVERIFY(log.contains(QStringLiteral("The new program is not kept: the new tarvelo does not start")));
        }
    }

    // The disk is full when the installation records it in update.ini: the
    // new program is installed and started all the same, update.ini keeps
    // what it held, and the log says that it was not written.
    void updateIniNotWritten()
    {
        UpdateWorld world;
        // The disk is mounted over the config folder after the world has written there, which
        // hides those files; that is why the server's address is set again below. Declared after
        // the world, it is also destroyed before it, while the folder it sits on still exists.
        SmallDisk disk(world.environment.config(), 256);
        if (!disk.isMounted())
            QSKIP("no file system can be mounted here");
        // The world's files again, on the small disk.
        world.setValues(updateIni, {{QStringLiteral("server_url"), world.server.baseAddress()}});
        prepareProgramFolder(world);
        offerProgram(world);
        QProcess updater;
        world.start(updater, QStringLiteral(UPDATER_BINARY));
        QVERIFY(waitUntilChecked(world));
        QCOMPARE(world.value(updateIni, QStringLiteral("ready_to_update")), QStringLiteral("true"));
        // The confirmation arrives by a rename, which needs no room.
        const QString confirmed = world.environment.config(QStringLiteral("update.ini.confirmed"));
        // The copy is made and edited while the disk still has room. The settings object has a
        // block of its own because its destructor writes the file, and the bytes read after it
        // must be the final ones.
        QVERIFY(QFile::copy(world.environment.config(updateIni), confirmed));
        {
            QSettings settings(confirmed, QSettings::IniFormat);
            settings.setValue(QStringLiteral("main_app_confirm_updating"), true);
            settings.setValue(QStringLiteral("updater_launched"), false);
        }
        const QByteArray confirmation = world.bytes(confirmed);
        // Filled only now: the downloads and the prepared confirmation are done, and from here on
        // the updater finds no room to write in this folder.
        QVERIFY(disk.leaveFree(0));
        // rename() of the system replaces an existing target in one step, which QFile::rename()
        // refuses to do. Both names lie on the same small disk, so no data is copied and the
        // updater never meets a half-written update.ini.
        QCOMPARE(::rename(QFile::encodeName(confirmed).constData(),
                          QFile::encodeName(world.environment.config(updateIni)).constData()),
                 0);

        QVERIFY(UpdateWorld::endsWithZero(updater));
        QTRY_COMPARE_WITH_TIMEOUT(programRuns(world), QStringList{QStringLiteral("new")}, 60000);
        QCOMPARE(world.bytes(world.home(QStringLiteral("tarvelo"))), newProgram);
        // Byte for byte the confirmation that was moved in: a failed write must not leave
        // update.ini shortened or empty.
        QCOMPARE(world.bytes(world.environment.config(updateIni)), confirmation);
        QVERIFY2(world.updaterLog().contains(QStringLiteral("update.ini was not written: the new program runs, but it "
                                                            "shows no change list")),
                 qPrintable(world.updaterLog()));
        QCOMPARE(world.leftovers(), QStringList{});
    }

    // Without the publisher's key no program or updater is fetched, and the
    // log says why, once; the firmware check still runs.
    void withoutPublisherKey()
    {
        UpdateWorld world;
        prepareProgramFolder(world);
        QVERIFY(QFile::remove(world.home(QStringLiteral("publisher.pub"))));
        offerProgram(world);
        offerUpdater(world);
        const QString entry = offerNewerFirmware(world);
        QProcess updater;
        world.start(updater, QStringLiteral(UPDATER_BINARY));
        QVERIFY(waitUntilChecked(world));
        const QString line = QStringLiteral("Publisher key: no publisher key \"%1\"; program and updater updates are off")
                                     .arg(world.home(QStringLiteral("publisher.pub")));
        QVERIFY2(occurrences(world.updaterLog(), line) == 1, qPrintable(world.updaterLog()));
        // Looked at before the firmware check is asked for, since that fetches an image and would
        // add to this list. The server offers a newer program and updater here, so an empty list
        // means they were held back and not that nothing was there.
        QCOMPARE(fetchedFiles(world), QStringList{});
        QCOMPARE(world.value(updateIni, QStringLiteral("ready_to_update")), QStringLiteral("false"));
        QCOMPARE(world.value(updateIni, QStringLiteral("ready_to_update_updater")), QString());

        world.setValues(updateIni, {{QStringLiteral("check_software_update"), true}});
        QTRY_COMPARE_WITH_TIMEOUT(world.value(updateIni, QStringLiteral("update_software")), QStringLiteral("true"),
                                  60000);
        // The image alone, without a .minisig: in a folder that has no key the firmware check
        // still completes and raises update_software.
        QCOMPARE(tempFiles(world), QStringList{entry + QStringLiteral(".bin")});
        // Counted again after the firmware check, which must not repeat the line.
        QCOMPARE(occurrences(world.updaterLog(), line), 1);
        QVERIFY(world.letGo(updater));
    }

    // A pipe in the key's place is no key: the updater is not held waiting
    // for a writer (with the installation's lock), it says so at once, and
    // the firmware check is still served.
    void publisherKeyIsAPipe()
    {
        UpdateWorld world;
        prepareProgramFolder(world);
        const QString key = world.home(QStringLiteral("publisher.pub"));
        QVERIFY(QFile::remove(key));
        // Opening a named pipe for reading normally blocks until someone opens it for writing, and
        // nobody does so here. An updater that simply opened the key would never reach the end of
        // its check.
        QCOMPARE(::mkfifo(QFile::encodeName(key).constData(), 0600), 0);
        offerProgram(world);
        offerNewerFirmware(world);
        QProcess updater;
        world.start(updater, QStringLiteral(UPDATER_BINARY));
        QVERIFY(waitUntilChecked(world));
        const QString log = world.updaterLog();
        const QString refusal = QStringLiteral("Publisher key: cannot read \"%1\": it is a named pipe, not a regular file; "
                                               "program and updater updates are off").arg(key);
        QVERIFY2(log.contains(refusal), qPrintable(log));
        // Answered within a second of the start, by the log's own clock.
        const qint64 tookMs = logTime(log, refusal).toMSecsSinceEpoch()
                - logTime(log, QStringLiteral("Launched version:")).toMSecsSinceEpoch();
        QVERIFY2(tookMs >= 0 && tookMs < 1000, QByteArray::number(tookMs));
        QCOMPARE(fetchedFiles(world), QStringList{});
        world.setValues(updateIni, {{QStringLiteral("check_software_update"), true}});
        QTRY_COMPARE_WITH_TIMEOUT(world.value(updateIni, QStringLiteral("update_software")), QStringLiteral("true"),
                                  60000);
        QVERIFY(world.letGo(updater));
    }

    // A server that sends what no versions file or image is, or sends
    // without end: each fetch ends within its limit, nothing of it is kept
    // or acted on, and the updater's memory stays small.
    void boundedServerFiles_data()
    {
        QTest::addColumn<QString>("fault");

        QTest::newRow("@Variant values") << "variant";
        QTest::newRow("binary versions.ini") << "binary";
        QTest::newRow("100 MB versions.ini") << "100 MB";
        QTest::newRow("endless versions.ini") << "endless";
        QTest::newRow("trickling versions.ini") << "trickle";
        QTest::newRow("firmware image cut without Content-Length") << "cut image";
    }

    void boundedServerFiles()
    {
        QFETCH(QString, fault);
        UpdateWorld world;
        prepareProgramFolder(world);
        // The image row needs a versions.ini in order and nothing to fetch at start, so no program
        // is offered there. The other rows offer one, and an empty list of fetched files then
        // shows that its number was not taken from the bad versions.ini.
        const bool image = fault == QLatin1String("cut image");
        // A program the server would have fetched, were its numbers read.
        if (!image)
            offerProgram(world);
        // Ends the rows that have no end of their own after 3 s. The trickling one needs a limit
        // on the whole transfer, since bytes keep arriving and a limit on silence alone would not
        // stop it.
        world.extraVariables.insert(QStringLiteral("TARVELO_DOWNLOAD_TIME_LIMIT_MS"), QStringLiteral("3000"));
        const QString versionsPath = QStringLiteral("/versions.ini");
        const QString entry = QStringLiteral("orvka_1.3-22.16");
        if (fault == QLatin1String("variant")) {
            // As a settings reader would decode it: an image and a list.
            world.server.setBody(versionsPath,
                                 "[General]\ntarvelo=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x6QImage\\0\\0\\xff\\xff)\n"
                                 "updater=@Variant(\\0\\0\\0\\x2\\0\\0\\x10\\0)\n"
                                 "software_version=@Variant(\\0\\0\\0\\v\\0\\0\\0\\x1)\n");
        } else if (fault == QLatin1String("binary")) {
            QByteArray binary(30000, '\0');
            // 131 is odd, so the values run 0, 131, 6, 137 and so on through all 256 bytes before
            // they repeat. The body therefore holds zero bytes, line ends and bytes above 127 in a
            // fixed order that is the same in each run.
            for (int i = 0; i < binary.size(); ++i)
                binary[i] = char((i * 131) % 256);
            world.server.setBody(versionsPath, binary);
        } else if (fault == QLatin1String("100 MB")) {
            // As large as the memory limit checked below: 100 * 1024 * 1024 bytes are the 100 *
            // 1024 kB the updater must stay under, so a body held in memory whole would show.
            world.server.streamEndless(versionsPath, 100 * 1024 * 1024);
        } else if (fault == QLatin1String("endless")) {
            world.server.streamEndless(versionsPath);
        } else if (fault == QLatin1String("trickle")) {
            world.server.trickle(versionsPath, 100);
        } else {
            world.setServerValue(QStringLiteral("software_version"), entry);
            world.offer(entry + QStringLiteral(".bin"), QByteArray(102400, 'i'), false);
            // Sent without a length, the shortened body looks complete to the receiver. The image
            // has to be refused for what it contains.
            world.server.withoutLength(QLatin1Char('/') + entry + QStringLiteral(".bin"), 40000);
            world.setValues(versionsIni, {{QStringLiteral("software_version"), QStringList{QStringLiteral("orvka_1.3-22.15")}}});
        }
        QElapsedTimer took;
        took.start();
        QProcess updater;
        world.start(updater, QStringLiteral(UPDATER_BINARY));
        QVERIFY(waitUntilChecked(world));
        if (image) {
            world.setValues(updateIni, {{QStringLiteral("check_software_update"), true}});
            // The flag going back to false is the sign that the check is over; only then does
            // update_software hold its result.
            QTRY_COMPARE_WITH_TIMEOUT(world.value(updateIni, QStringLiteral("check_software_update")),
                                      QStringLiteral("false"), 60000);
            QCOMPARE(world.value(updateIni, QStringLiteral("update_software")), QStringLiteral("false"));
        } else {
            QVERIFY(world.updaterLog().contains(QStringLiteral("Nothing to update")));
            QCOMPARE(fetchedFiles(world), QStringList{});
        }
        // Well within the two minutes a versions file may take without the
        // test's limit, however slowly a busy machine runs the updater.
        QVERIFY2(took.elapsed() < 60000, QByteArray::number(took.elapsed()));
        // Measured while the updater is still running, because its entry in /proc is gone after
        // letGo().
        const qint64 peakKb = peakMemoryKb(updater);
        QVERIFY2(peakKb > 0 && peakKb < 100 * 1024, QByteArray::number(peakKb));

        QCOMPARE(tempFiles(world), QStringList{});
        QCOMPARE(world.leftovers(), QStringList{});
        // What is no versions file is not kept as one; @Variant text is
        // harmless data.
        const QString serverVersions = world.environment.config(QStringLiteral("server_versions.ini"));
        // Kept in two rows only: the image row, whose versions.ini is in order, and the @Variant
        // row, which is readable text. The partial file must be gone in each row, also when the
        // transfer was broken off.
        QCOMPARE(QFile::exists(serverVersions), image || fault == QLatin1String("variant"));
        QCOMPARE(QFile::exists(serverVersions + QStringLiteral(".part")), false);
        QVERIFY(world.letGo(updater));
    }

    // Downloads are taken as sent: every request asks for no encoding, a
    // reply labelled gzip is refused before its body (a gigabyte of zeros in
    // a megabyte is never inflated), and a server that compresses only when
    // asked serves versions.ini as it is.
    void takenAsSent_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("gzip bomb as the program") << "bomb";
        QTest::newRow("gzip bomb as versions.ini") << "bomb versions";
        QTest::newRow("versions.ini from a compressing server") << "compressing";
    }

    void takenAsSent()
    {
        QFETCH(QString, fault);
        UpdateWorld world;
        prepareProgramFolder(world);
        offerProgram(world);
        const QByteArray bomb = LocalHttpServer::gzipOfZeros(qint64(1) << 30);
        // Makes sure that the bomb is small as sent. It then cannot come near the memory limit
        // below by its own size, while inflated it would be 1048576 kB against the 153600 kB
        // allowed.
        QVERIFY(bomb.size() < 4 * 1024 * 1024);
        if (fault == QLatin1String("bomb")) {
            world.server.setBody(QStringLiteral("/tarvelo.tmp"), bomb);
            world.server.sendGzipLabelled(QStringLiteral("/tarvelo.tmp"));
        } else if (fault == QLatin1String("bomb versions")) {
            world.server.setBody(QStringLiteral("/versions.ini"), bomb);
            world.server.sendGzipLabelled(QStringLiteral("/versions.ini"));
        } else {
            world.server.compressWhenAccepted(QStringLiteral("/versions.ini"));
        }
        QProcess updater;
        world.start(updater, QStringLiteral(UPDATER_BINARY));
        QVERIFY(waitUntilChecked(world));
        const qint64 peakKb = peakMemoryKb(updater);
        QVERIFY2(peakKb > 0 && peakKb < 150 * 1024, QByteArray::number(peakKb));
        // Checked for each request and not only the one with the fault, because a server that
        // compresses on request does so for any fetch that leaves this open.
        for (const LocalHttpServer::Request &request : world.server.requests())
            QCOMPARE(request.headers.value("accept-encoding"), QByteArray("identity"));
        const QString log = world.updaterLog();
        if (fault == QLatin1String("compressing")) {
            QCOMPARE(fetchedFiles(world), (QStringList{QStringLiteral("/tarvelo.tmp"), QStringLiteral("/tarvelo.tmp.minisig"),
                                                       QStringLiteral("/changeList.json"),
                                                       QStringLiteral("/changeList.json.minisig")}));
            QCOMPARE(world.value(updateIni, QStringLiteral("ready_to_update")), QStringLiteral("true"));
        } else {
            // The log itself shows the inner quotes with a backslash before them, so the text
            // searched for has to contain backslash and quote.
            QVERIFY2(log.contains(QStringLiteral("sent encoded as \\\"gzip\\\", only the file as it is is taken")),
                     qPrintable(log));
            QCOMPARE(world.value(updateIni, QStringLiteral("ready_to_update")), QStringLiteral("false"));
            QVERIFY(!QFile::exists(world.temp(QStringLiteral("tarvelo.tmp"))));
        }
        QCOMPARE(world.leftovers(), QStringList{});
        QCOMPARE(QFile::exists(world.environment.config(QStringLiteral("server_versions.ini.part"))), false);
        QVERIFY(world.letGo(updater));
    }

    // The server goes away after the downloads, and a firmware check meets
    // it gone: the confirmation installs all the same, the program on the
    // strength of the signature kept beside it.
    void installAfterServerOutage()
    {
        UpdateWorld world;
        prepareProgramFolder(world);
        offerProgram(world);
        offerEnglish(world);
        // Only the number is set and no image is offered: the server will be gone when the
        // firmware check asks. The newer number, 22.16 against 22.15, makes sure that the check
        // could have had something to do.
        world.setServerValue(QStringLiteral("software_version"), QStringLiteral("orvka_1.3-22.16"));
        world.setValues(versionsIni, {{QStringLiteral("software_version"), QStringList{QStringLiteral("orvka_1.3-22.15")}}});
        QProcess updater;
        world.start(updater, QStringLiteral(UPDATER_BINARY));
        QVERIFY(waitUntilChecked(world));
        QCOMPARE(world.value(updateIni, QStringLiteral("ready_to_update")), QStringLiteral("true"));
        world.server.stop();
        world.setValues(updateIni, {{QStringLiteral("check_software_update"), true}});
        // An unreachable server still answers the request: the flag is taken back and
        // update_software stays false. Waiting for this matters, because a firmware check that is
        // still pending goes before the confirmation written next.
        QTRY_COMPARE_WITH_TIMEOUT(world.value(updateIni, QStringLiteral("check_software_update")), QStringLiteral("false"),
                                  60000);
        QCOMPARE(world.value(updateIni, QStringLiteral("update_software")), QStringLiteral("false"));

        world.setValues(updateIni, {{QStringLiteral("main_app_confirm_updating"), true},
                                    {QStringLiteral("updater_launched"), false}});
        QVERIFY(UpdateWorld::endsWithZero(updater));
        QTRY_COMPARE_WITH_TIMEOUT(programRuns(world), QStringList{QStringLiteral("new")}, 60000);
        QCOMPARE(world.bytes(world.home(QStringLiteral("tarvelo"))), newProgram);
        QCOMPARE(world.bytes(world.home(QStringLiteral("tarvelo_en_6.qm"))), QByteArray("six"));
        QCOMPARE(world.value(updateIni, QStringLiteral("show_change_list")), QStringLiteral("true"));
        // Program and translation have left temp/ together with their signatures. The change list
        // keeps its own, for the new program to read.
        QCOMPARE(tempFiles(world), (QStringList{QStringLiteral("changeList.json"), QStringLiteral("changeList.json.minisig")}));
        QCOMPARE(world.leftovers(), QStringList{});
    }

    // Asked for by the program once it knows the modem's firmware: the
    // newest image for the model is fetched when it is newer.
    void firmwareCheck_data()
    {
        QTest::addColumn<QString>("local");
        QTest::addColumn<QString>("serverList");
        QTest::addColumn<QString>("image");    // fetched, or found in temp/
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("update");   // update_software afterwards
        QTest::addColumn<int>("imageRequests");

        QTest::newRow("newer image fetched") << "orvka_1.3-22.15_H2.0" << "orvka_1.3-22.16" << "orvka_1.3-22.16.bin"
                                             << "" << "true" << 1;
        // The row fixes the order the updater uses: 2.9.1 counts as newer than 2.10, although 9 is
        // below 10 when the parts are compared as numbers.
        QTest::newRow("2.9.1 above 2.10") << "orvka_2.10" << "orvka_2.9.1" << "orvka_2.9.1.bin" << "" << "true" << 1;
        // Two of the three entries fit the model orvka, and the later one, 22.16, is taken
        // although 22.20 is higher. The entry of the other model between them is passed over.
        QTest::newRow("the last match wins") << "orvka_1.3-22.15" << "orvka_1.3-22.20, orvmi_9, orvka_1.3-22.16"
                                             << "orvka_1.3-22.16.bin" << "" << "true" << 1;
        QTest::newRow("up to date") << "orvka_1.3-22.16_H2.0" << "orvka_1.3-22.16" << "" << "" << "false" << 0;
        // The model is compared with its letter case, so ORVKA is another model than orvka. No
        // entry fits, and the log reports the device as up to date.
        QTest::newRow("model in another letter case") << "orvka_1.3-22.15" << "ORVKA_1.3-22.16" << "" << ""
                                                      << "false" << 0;
        // A newer image that is already there with its signature raises update_software without a
        // request for the image.
        QTest::newRow("image already in temp/") << "orvka_1.3-22.15" << "orvka_1.3-22.16" << "orvka_1.3-22.16.bin"
                                                << "in temp" << "true" << 0;
        QTest::newRow("image altered on the way") << "orvka_1.3-22.15" << "orvka_1.3-22.16" << "" << "alter"
                                                  << "false" << 1;
        QTest::newRow("image without a signature") << "orvka_1.3-22.15" << "orvka_1.3-22.16" << "" << "unsigned"
                                                   << "false" << 1;
        // The signature is made over exactly these bytes but names the 22.15 image. It must not
        // pass for 22.16, or an older image could be handed out as a newer one.
        QTest::newRow("image signed as an older one") << "orvka_1.3-22.15" << "orvka_1.3-22.16" << ""
                                                      << "older image's signature" << "false" << 1;
        QTest::newRow("no local entry") << "" << "orvka_1.3-22.16" << "" << "" << "false" << 0;
    }

    void firmwareCheck()
    {
        QFETCH(QString, local);
        QFETCH(QString, serverList);
        QFETCH(QString, image);
        QFETCH(QString, fault);
        QFETCH(QString, update);
        QFETCH(int, imageRequests);
        UpdateWorld world;
        prepareProgramFolder(world);
        const QByteArray imageBytes = QByteArray(5000, 'i');
        world.setServerValue(QStringLiteral("software_version"), serverList);
        // Both images are served in each row with the same bytes, so a wrong choice shows in the
        // file's name and in the number of requests, not in the contents. 22.20 is not served.
        const QStringList servedImages{QStringLiteral("orvka_1.3-22.16.bin"), QStringLiteral("orvka_2.9.1.bin")};
        for (const QString &name : servedImages)
            world.offerSigned(name, imageBytes);
        if (fault == QLatin1String("alter"))
            world.server.alterBytes(QStringLiteral("/orvka_1.3-22.16.bin"));
        if (fault == QLatin1String("unsigned"))
            world.server.answerNotFound(QStringLiteral("/orvka_1.3-22.16.bin.minisig"));
        if (fault == QLatin1String("older image's signature"))
            world.offerSignature(QStringLiteral("orvka_1.3-22.16.bin"),
                                 world.releaseSignature(QStringLiteral("orvka_1.3-22.16.bin"), imageBytes,
                                                        QStringLiteral("orvka_1.3-22.15.bin"), QStringLiteral("1.3-22.15")));
        if (fault == QLatin1String("in temp")) {
            world.environment.writeFile(world.temp(image), imageBytes);
            world.environment.writeFile(world.temp(image + QStringLiteral(".minisig")),
                                        world.releaseSignature(image, imageBytes));
        }
        // Left by earlier checks: superseded, they go.
        world.environment.writeFile(world.temp(QStringLiteral("orvka_1.3-22.14.bin")), imageBytes);
        world.environment.writeFile(world.temp(QStringLiteral("orvka_1.3-22.14.bin.minisig")), "signature");
        if (!local.isEmpty())
            world.setValues(versionsIni, {{QStringLiteral("software_version"), QStringList{local}}});
        // As the program writes at construction.
        world.setValues(updateIni, {{QStringLiteral("update_software"), false}});
        QProcess updater;
        world.start(updater, QStringLiteral(UPDATER_BINARY));
        QVERIFY(waitUntilChecked(world));
        world.setValues(updateIni, {{QStringLiteral("check_software_update"), true}});
        if (local.isEmpty()) {
            // The request stays until the program has recorded the firmware.
            QTRY_VERIFY_WITH_TIMEOUT(occurrences(world.updaterLog(), QStringLiteral("Perform checking software update")) >= 3,
                                     60000);
            QCOMPARE(world.value(updateIni, QStringLiteral("check_software_update")), QStringLiteral("true"));
            // Still the one request of the check at start: without a local entry the firmware
            // check stops before it asks the server, however many polls go by.
            QCOMPARE(world.server.requestsFor(QStringLiteral("/versions.ini")), 1);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(world.value(updateIni, QStringLiteral("check_software_update")), QStringLiteral("false"),
                                      60000);
            QCOMPARE(world.server.requestsFor(QStringLiteral("/versions.ini")), 2);
            // A fault row finds a newer image too, even where it then refuses it and
            // update_software stays false. The rows left over, up to date and another letter case,
            // must log that nothing is newer.
            const bool newer = update == QLatin1String("true") || !fault.isEmpty();
            QVERIFY(world.updaterLog().contains(newer
                                                        ? QStringLiteral("New software version detected. Downloading: ")
                                                        : QStringLiteral("Device software is up to date")));
        }
        QCOMPARE(world.value(updateIni, QStringLiteral("update_software")), update);
        int requests = 0;
        // Counts requests for the images alone; a signature has a path of its own and is not
        // included. The sum over both names also catches a fetch of the wrong image.
        for (const QString &name : servedImages)
            requests += world.server.requestsFor(QLatin1Char('/') + name);
        QCOMPARE(requests, imageRequests);
        // The pattern takes in the .minisig files as well, so an old signature left without its
        // image would be noticed. The list comes sorted by name, the image before its signature,
        // which is the order the expected list is built in.
        QStringList images = QDir(world.temp()).entryList({QStringLiteral("*.bin*")}, QDir::Files);
        // Without the modem's firmware nothing was compared, so nothing superseded.
        const QStringList earlier{QStringLiteral("orvka_1.3-22.14.bin"), QStringLiteral("orvka_1.3-22.14.bin.minisig")};
        QStringList expectedImages = local.isEmpty() ? earlier : QStringList();
        if (!local.isEmpty() && !image.isEmpty())
            expectedImages << image << image + QStringLiteral(".minisig");
        QCOMPARE(images, expectedImages);
        if (!image.isEmpty())
            QCOMPARE(world.bytes(world.temp(image)), imageBytes);
        QCOMPARE(world.leftovers(), QStringList{});
        QVERIFY(world.letGo(updater));
    }
};

// The class is declared in a .cpp and uses Q_OBJECT, so the code moc generates for it has to be
// included here, after the class; without it the test would not link.
QTEST_MAIN(UpdaterRunTest)
#include "tst_updaterrun.moc"
