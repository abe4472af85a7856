// The updater's plain parts: the installed translations and their numbers,
// the firmware choice of both programs, the program folder's fitness
// for an update, and the replacement of installed files.
#include "update/filereplacement.h"
#include "update/updatecheck.h"
#include "update/updatefiles.h"
#include "testenvironment.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace UpdateCheck;

namespace {

// QVERIFY returns from this helper only. A failure is recorded for the running test, but the test
// itself goes on after the call.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// The marker keeps a missing file apart from an empty one, so a comparison with it also proves
// that a file is gone.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Tells whether two folders share a file system, since a rename works only within one. A path that
// cannot be examined gives 0.
dev_t deviceOf(const QString &path)
{
    struct stat status{};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_dev : dev_t(0);
}

} // namespace

// Each test builds its own temporary folder or environment, so the order of the tests does not
// matter. The choice of numbers and firmware is checked on plain values, while replacement, trial
// and installation work on real files and a real process.
class UpdateCheckTest : public QObject
{
    Q_OBJECT

private slots:
    // The catalogues installed in the program folder: of several, the last in
    // name order, regardless of case; folders and other letter cases of the
    // names are not catalogues.
    void installedTranslations_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("russian");

        QTest::newRow("one of each") << QStringList{"tarvelo_en_5.qm", "tarvelo_ru_7.qm", "tarvelo"}
                                     << "tarvelo_en_5.qm" << "tarvelo_ru_7.qm";
        // Names are compared character by character: "1" comes before "9", so tarvelo_en_9.qm is
        // last although 12 is the higher number.
        QTest::newRow("the last in name order") << QStringList{"tarvelo_en_12.qm", "tarvelo_en_9.qm"}
                                                << "tarvelo_en_9.qm" << "";
        QTest::newRow("other letter case") << QStringList{"Tarvelo_EN_5.qm", "TARVELO_ru_3.qm"} << "" << "";
        QTest::newRow("no qm in the name") << QStringList{"tarvelo_en_5.tmp"} << "" << "";
        QTest::newRow("none") << QStringList{} << "" << "";
    }

    void installedTranslations()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, english);
        QFETCH(QString, russian);
        QTemporaryDir folder;
        for (const QString &name : files)
            writeFile(folder.filePath(name), "qm");
        // This folder's name sorts after tarvelo_ru_7.qm and would win in the first row if folders
        // were counted.
        QDir(folder.path()).mkdir(QStringLiteral("tarvelo_ru_99.qm"));
        const InstalledTranslations found = findInstalledTranslations(folder.path());
        QCOMPARE(found.english, english);
        QCOMPARE(found.russian, russian);
    }

    // A translation number recorded in versions.ini counts; without one, the
    // number in the installed file's name does, so an installed catalogue is
    // not fetched again at every start.
    void installedNumbers_data()
    {
        QTest::addColumn<QByteArray>("versionsIni");
        QTest::addColumn<int>("program");
        QTest::addColumn<int>("english");
        QTest::addColumn<int>("russian");

        // The recorded 8 and 9 differ from the 5 and 7 in the file names passed below, so the row
        // shows which source goes first.
        QTest::newRow("recorded") << QByteArray("[General]\ntarvelo=2245300\ntarvelo_en=8\ntarvelo_ru=9\n")
                                  << 2245300 << 8 << 9;
        // The program number has its dots removed, 2.2.4530.0 giving 2245300; the two translations
        // are not recorded and fall back to their names.
        QTest::newRow("from the files' names") << QByteArray("[General]\ntarvelo=2.2.4530.0\n") << 2245300 << 5 << 7;
        QTest::newRow("no versions.ini") << QByteArray() << 0 << 5 << 7;
    }

    void installedNumbers()
    {
        QFETCH(QByteArray, versionsIni);
        QFETCH(int, program);
        QFETCH(int, english);
        QFETCH(int, russian);
        TestEnvironment environment;
        // This has to come before installedNumbers() is called, so that the process reads its
        // settings from the test's folders and not from the user's.
        environment.applyToThisProcess();
        if (!versionsIni.isEmpty())
            environment.writeFile(environment.config(QStringLiteral("versions.ini")), versionsIni);
        // The names are handed in as they would come from the search of the folder; no such files
        // have to exist.
        const PartNumbers numbers = UpdateCheck::installedNumbers({QStringLiteral("tarvelo_en_5.qm"), QStringLiteral("tarvelo_ru_7.qm")});
        QCOMPARE(numbers.program, program);
        QCOMPARE(numbers.english, english);
        QCOMPARE(numbers.russian, russian);
    }

    void serverNumbers()
    {
        // Versions that were never parsed give 0, the same as a missing entry.
        QCOMPARE(UpdateCheck::serverNumbers(ServerVersions()).program, 0);
        ServerVersions versions;
        QVERIFY(versions.parse("tarvelo=2245400\ntarvelo_en=6\ntarvelo_ru=8\nupdater=1308200\n"));
        const PartNumbers numbers = UpdateCheck::serverNumbers(versions);
        QCOMPARE(numbers.program, 2245400);
        QCOMPARE(numbers.english, 6);
        QCOMPARE(numbers.russian, 8);
        QCOMPARE(numbers.updater, 1308200);
    }

    // Which firmware on the server is for the modem, and whether it is newer
    // than the installed one. The updater takes the last entry of exactly the
    // model; the program's offer the first of the model in any letter case
    // that fits the modem's hardware and speaks interface 22. Both compare
    // the joined digits of the versions. For the updater "local" is the
    // entry it recorded, for the offer the modem's version text.
    void firmwareChoice_data()
    {
        QTest::addColumn<bool>("offer");
        QTest::addColumn<QString>("local");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("hardware");
        QTest::addColumn<int>("unmarked");   // -1: the hardware of the entry before
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("found");
        QTest::addColumn<bool>("newer");

        // The updater knows no hardware or interface, so those columns get fillers that its branch
        // of the test does not read. The model is taken from the recorded entry.
        auto updater = [](const char *name, const QString &local, const QStringList &entries, const QString &found,
                          bool newer) {
            QTest::newRow(QByteArray("updater: ") + name) << false << local << UpdateFiles::entryModel(local) << ""
                                                          << -1 << entries << found << newer;
        };
        // The digits are joined before comparing: 1.3-22.16 gives 132216, above the 132215 of the
        // recorded entry. The hardware mark _H2.0 takes no part in it.
        updater("22.16 above 22.15", "orvka_1.3-22.15_H2.0", {"orvmi_2.2-0.1", "orvka_1.3-22.16"}, "orvka_1.3-22.16",
                true);
        // Joined digits are not an ordering by fields: 2.9.1 gives 291 and 2.10 gives 210, so
        // 2.9.1 counts as newer.
        updater("2.9.1 above 2.10", "orvka_2.10", {"orvka_2.9.1"}, "orvka_2.9.1", true);
        // The position in the list decides, not the version: 22.20 is higher but stands earlier.
        // The orvmi entry at the end is another model and is passed over.
        updater("the last match wins", "orvka_1.3-22.15", {"orvka_1.3-22.20", "orvka_1.3-22.16_H2.0", "orvmi_9"},
                "orvka_1.3-22.16_H2.0", true);
        updater("same version", "orvka_1.3-22.16_H2.0", {"orvka_1.3-22.16"}, "orvka_1.3-22.16", false);
        updater("model in another letter case", "orvka_1.3-22.15", {"ORVKA_1.3-22.16"}, "", false);
        // A recorded entry without a version is older than one that has a version.
        updater("no second field", "orvka", {"orvka_1.0"}, "orvka_1.0", true);
        // The last entry of the model holds slashes and would lead out of the folder as a file
        // name, so the one before it is taken.
        updater("not a file name", "orvka_1.3-22.15", {"orvka_1.3-22.16", "orvka_9/../../x"}, "orvka_1.3-22.16", true);
        updater("no list", "orvka_1.3-22.15", {}, "", false);

        // Here the local text is the modem's version alone, without model or hardware mark, and
        // the model is given separately.
        auto offer = [](const char *name, const QString &local, const QString &model, const QString &hardware,
                        int unmarked, const QStringList &entries, const QString &found, bool newer) {
            QTest::newRow(QByteArray("offer: ") + name) << true << local << model << hardware << unmarked << entries
                                                        << found << newer;
        };
        const QString mi = QStringLiteral("orvmi");
        // Hardware is compared in tenths: "4.2" becomes 42 and has to equal the number behind _H.
        offer("another model skipped", "2.2-0.100512", mi, "4.2", 0,
              {"orvka_2.2-0.1_H4.2", "orvmi_2.2-0.100600_H4.2"}, "orvmi_2.2-0.100600_H4.2", true);
        offer("model in any letter case", "2.2-0.1", mi, "4.2", 0, {"ORVMI_2.2-0.5_H4.2"}, "ORVMI_2.2-0.5_H4.2", true);
        offer("another hardware skipped", "2.2-0.1", mi, "4.2", 0, {"orvmi_2.2-0.1_H4.3", "orvmi_2.2-0.2_H4.2"},
              "orvmi_2.2-0.2_H4.2", true);
        // The first two digits of the version are the interface: 2.1 is 21 and does not fit the
        // modem's 22, although its 0.9 is the higher version.
        offer("another interface skipped", "2.2-0.1", mi, "4.2", 0, {"orvmi_2.1-0.9_H4.2", "orvmi_2.2-0.2_H4.2"},
              "orvmi_2.2-0.2_H4.2", true);
        // The search ends at the first entry that fits. 2.2-0.2 gives 2202, below the modem's
        // 2203, so nothing newer is reported even though 0.9 follows.
        offer("the first that fits wins", "2.2-0.3", mi, "4.2", 0, {"orvmi_2.2-0.2_H4.2", "orvmi_2.2-0.9_H4.2"},
              "orvmi_2.2-0.2_H4.2", false);
        // An entry without _H counts as made for the given 20 tenths, which is hardware 2.0; the
        // same entry does not fit the 2.1 of the next row.
        offer("unmarked entry for the fixed hardware", "2.2-1.4", "orvka", "2.0", 20, {"orvka_2.2-1.5"},
              "orvka_2.2-1.5", true);
        offer("unmarked entry, other hardware", "2.2-1.4", "orvka", "2.1", 20, {"orvka_2.2-1.5"}, "", false);
        // With 0 as the hardware of unmarked entries, this one fits only a modem of hardware 0.0,
        // not 4.2.
        offer("unmarked entry for hardware 0.0", "2.2-0.0", mi, "4.2", 0, {"orvmi_2.2-0.1"}, "", false);
        offer("_H2.1 matches 2.1", "2.2-0.0", "orvlo", "2.1", -1, {"orvlo_2.2-0.1_H2.1"}, "orvlo_2.2-0.1_H2.1", true);
        // The first entry is refused for its interface 21, but its hardware 2.1 is still
        // remembered and applies to the unmarked entry after it.
        offer("unmarked: the hardware before holds", "2.2-0.0", "orvlo", "2.1", -1,
              {"orvlo_2.1-0.1_H2.1", "orvlo_2.2-0.7"}, "orvlo_2.2-0.7", true);
        // No entry comes before this one to take the hardware from, so it counts as 0.0, which
        // equals the modem's "0".
        offer("unmarked first: hardware 0.0", "2.2-0.0", "orvlo", "0", -1, {"orvlo_2.2-0.7"}, "orvlo_2.2-0.7", true);
        offer("not a file name", "2.2-0.1", mi, "4.2", 0, {"orvmi_2.2-0.1_H4.2/../../../prog", "orvmi_2.2-0.2_H4.2"},
              "orvmi_2.2-0.2_H4.2", true);
        offer("no list", "2.2-0.1", mi, "4.2", 0, {}, "", false);
        // Up to date: the modem's version at least the server's.
        const QStringList listed{"orvmi_2.2-0.100600_H4.2"};
        offer("same version", "2.2-0.100600", mi, "4.2", 0, listed, listed.first(), false);
        // The modem's 220100599 is one below the listed 220100600, so a single step in the last
        // digit is already newer.
        offer("last digit lower", "2.2-0.100599", mi, "4.2", 0, listed, listed.first(), true);
        offer("last digit higher", "2.2-0.100601", mi, "4.2", 0, listed, listed.first(), false);
        offer("older interface", "2.1-0.100600", mi, "4.2", 0, listed, listed.first(), true);
        // The modem's 0.9.1 joins to 22091 and the listed 0.10 to 22010, so the server's entry is
        // not newer.
        offer("digits joined: 0.9.1 above 0.10", "2.2-0.9.1", mi, "4.2", 0, {"orvmi_2.2-0.10_H4.2"},
              "orvmi_2.2-0.10_H4.2", false);
    }

    void firmwareChoice()
    {
        QFETCH(bool, offer);
        QFETCH(QString, local);
        QFETCH(QString, model);
        QFETCH(QString, hardware);
        QFETCH(int, unmarked);
        QFETCH(QStringList, entries);
        QFETCH(QString, found);
        QFETCH(bool, newer);
        if (offer) {
            OfferedModem modem;
            modem.model = model;
            modem.hardwareTenths = UpdateFiles::hardwareTenths(hardware);
            modem.interfaceNumber = 22;
            // For -1 the field keeps its default, which lets unmarked entries take the hardware of
            // the entry before.
            if (unmarked >= 0)
                modem.unmarkedHardwareTenths = unmarked;
            const QString entry = offeredFirmwareEntry(modem, entries);
            QCOMPARE(entry, found);
            // The validity check comes first and ends the expression for an empty entry, so a row
            // without a match expects newer to be false.
            QCOMPARE(isFirmwareEntryValid(entry) && isNewerFirmware(local, entry), newer);
        } else {
            const QString entry = serverFirmwareEntry(model, entries);
            QCOMPARE(entry, found);
            // The updater's local text is a whole entry, so its version has to be cut out first;
            // the offer's already is one.
            QCOMPARE(!entry.isEmpty() && isNewerFirmware(UpdateFiles::entryVersion(local), entry), newer);
        }
    }

    void firmwareEntryValidity()
    {
        QVERIFY(isFirmwareEntryValid(QStringLiteral("orvmi_2.2-0.1_H4.2")));
        // A model and the underscore are enough; the version behind it may be empty. Without the
        // underscore an entry is not valid.
        QVERIFY(isFirmwareEntryValid(QStringLiteral("orvmi_")));
        QVERIFY(!isFirmwareEntryValid(QStringLiteral("orvmi")));
        QVERIFY(!isFirmwareEntryValid(QString()));
    }

    void folderProblems()
    {
        QTemporaryDir folder;
        // A folder that holds neither program is no problem: a missing file can still be put
        // there.
        QCOMPARE(programFolderProblem(folder.path()), QString());
        writeFile(folder.filePath(QStringLiteral("tarvelo")), "program");
        writeFile(folder.filePath(QStringLiteral("updater")), "updater");
        QCOMPARE(programFolderProblem(folder.path()), QString());
        if (::getuid() == 0)
            QSKIP("root may write whatever the mode bits say (the updater's run as another user covers it)");
        QFile::setPermissions(folder.filePath(QStringLiteral("tarvelo")), QFileDevice::ReadOwner);
        QCOMPARE(programFolderProblem(folder.path()), QStringLiteral("tarvelo is not writable"));
        // The execute right stays, as without it the files inside could not be reached and
        // examined. Both problems are then reported, the folder first.
        QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        QCOMPARE(programFolderProblem(folder.path()),
                 QStringLiteral("the folder is not writable, tarvelo is not writable"));
        // The folder has to be writable again before the function ends, or the temporary folder
        // could not delete its files. The read-only file inside does not hinder that.
        QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    void translationNames()
    {
        // The number goes into the download's name, and installing changes only the ending from
        // .tmp to .qm.
        QCOMPARE(translationDownloadName(QStringLiteral("en"), 201017), QStringLiteral("tarvelo_en_201017.tmp"));
        QCOMPARE(installedTranslationName(QStringLiteral("tarvelo_ru_5.tmp")), QStringLiteral("tarvelo_ru_5.qm"));
    }

    // The new file takes the installed one's place; the old one waits as the
    // backup until the caller commits or restores.
    void replacement()
    {
        QTemporaryDir folder;
        const QString installed = folder.filePath(QStringLiteral("tarvelo"));
        const QString download = folder.filePath(QStringLiteral("tarvelo.tmp"));
        writeFile(installed, "old");
        writeFile(download, "new");

        // The object is made for the installed path. replaceWith() moves the old file to the
        // backup and the download into its place; after that, either commit() deletes the backup
        // or restore() moves it back.
        FileReplacement committed(installed);
        QVERIFY(committed.replaceWith(download));
        QCOMPARE(readFile(installed), QByteArray("new"));
        QCOMPARE(readFile(committed.backupPath()), QByteArray("old"));
        // The download is moved, not copied, so its name is free again and the steps below write
        // it anew.
        QVERIFY(!QFile::exists(download));
        committed.commit();
        QVERIFY(!QFile::exists(committed.backupPath()));

        // A backup left by a replacement cut short gives way to the file
        // installed now.
        writeFile(installed + QStringLiteral(".old"), "stale");
        writeFile(download, "newest");
        FileReplacement overStale(installed);
        QVERIFY(overStale.replaceWith(download));
        // The backup holds "new", the file installed just before, and not "stale"; a restore from
        // the stale one would bring back a wrong program.
        QCOMPARE(readFile(overStale.backupPath()), QByteArray("new"));
        QVERIFY(overStale.restore());
        QCOMPARE(readFile(installed), QByteArray("new"));

        writeFile(download, "newer");
        FileReplacement restored(installed);
        QVERIFY(restored.replaceWith(download));
        QVERIFY(restored.restore());
        QCOMPARE(readFile(installed), QByteArray("new"));
        // The backup is moved back and not copied, so none is left over.
        QVERIFY(!QFile::exists(restored.backupPath()));

        // Nothing installed yet: the restore leaves nothing.
        const QString fresh = folder.filePath(QStringLiteral("updater"));
        writeFile(download, "first");
        FileReplacement first(fresh);
        QVERIFY(first.replaceWith(download));
        QCOMPARE(readFile(fresh), QByteArray("first"));
        // There is no backup in this case, so undoing means deleting the file that was moved in.
        QVERIFY(first.restore());
        QVERIFY(!QFile::exists(fresh));
    }

    // At start, a program that is missing beside its backup comes back;
    // an installed one is never touched.
    void missingFileComesBackFromBackup_data()
    {
        // putBack is the expected return value, and after is the content at the path, with
        // "<missing>" from readFile() for no file.
        QTest::addColumn<bool>("installed");
        QTest::addColumn<bool>("backup");
        QTest::addColumn<bool>("putBack");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("missing, backup beside it") << false << true << true << QByteArray("backup");
        QTest::newRow("installed and backup") << true << true << false << QByteArray("installed");
        QTest::newRow("missing, no backup") << false << false << false << QByteArray("<missing>");
    }

    void missingFileComesBackFromBackup()
    {
        QFETCH(bool, installed);
        QFETCH(bool, backup);
        QFETCH(bool, putBack);
        QFETCH(QByteArray, after);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("updater"));
        if (installed)
            writeFile(path, "installed");
        if (backup)
            writeFile(path + QStringLiteral(".old"), "backup");
        QString error;
        QCOMPARE(restoreFromBackup(path, &error), putBack);
        // A false result above does not mean failure: where there was nothing to do, the error
        // text stays empty.
        QVERIFY(error.isEmpty());
        QCOMPARE(readFile(path), after);
        // The backup is used up by the return of the file; beside an installed program it stays
        // where it is.
        QCOMPARE(QFile::exists(path + QStringLiteral(".old")), backup && !putBack);
    }

    // A started program has shown that it runs only by its own mark; one
    // that ends first, or stays silent past the limit, has failed.
    void programTrial_data()
    {
        QTest::addColumn<QString>("mark");   // own, other, none, earlier (left before the start)
        QTest::addColumn<bool>("ends");
        QTest::addColumn<int>("verdict");
        QTest::newRow("its own mark") << "own" << false << int(ProgramTrial::Runs);
        QTest::newRow("its own mark, then it ends") << "own" << true << int(ProgramTrial::Runs);
        QTest::newRow("another process's mark, then it ends") << "other" << true << int(ProgramTrial::Ended);
        QTest::newRow("a mark from before the start") << "earlier" << true << int(ProgramTrial::Ended);
        QTest::newRow("ends without a mark") << "none" << true << int(ProgramTrial::Ended);
        QTest::newRow("silent past the limit") << "none" << false << int(ProgramTrial::Silent);
    }

    void programTrial()
    {
        QFETCH(QString, mark);
        QFETCH(bool, ends);
        QFETCH(int, verdict);
        TestEnvironment environment;
        environment.applyToThisProcess();
        QDir().mkpath(environment.home() + QStringLiteral("/temp"));
        QProcess program;
        // A sleeping process plays the started program. It writes no mark of its own, so the test
        // writes the marks for it and alone decides what the trial sees.
        program.start(QStringLiteral("sleep"), {QStringLiteral("60")});
        QVERIFY(program.waitForStarted());
        const QString markPath = ProgramTrial::markPath(QStringLiteral("tarvelo"));
        // The short limit keeps the silent row quick, while the process itself would last 60
        // seconds and cannot end by chance before it.
        ProgramTrial trial(QStringLiteral("tarvelo"), 300);
        // This mark names the right process id, so its content alone would convince. It has to be
        // void because it was there before prepare().
        if (mark == QLatin1String("earlier"))
            writeFile(markPath, QByteArray::number(program.processId()));
        trial.prepare();
        trial.started(program.processId());
        // Neither an early mark nor the mere start is a verdict; the trial has to be still open
        // here.
        QCOMPARE(trial.look(), ProgramTrial::Pending);
        if (mark == QLatin1String("own"))
            writeFile(markPath, QByteArray::number(program.processId()) + '\n');
        else if (mark == QLatin1String("other"))
            writeFile(markPath, QByteArray::number(program.processId() + 1));
        // Waiting after the kill makes sure the process is really gone before the verdict is asked
        // for. In the row with its own mark, the mark still counts although the program has ended.
        if (ends) {
            program.kill();
            QVERIFY(program.waitForFinished());
        }
        QCOMPARE(int(trial.waitForVerdict()), verdict);
        // A silent program is still running and would go on beside whatever replaces it, so the
        // trial has to be able to end it by its process id.
        if (verdict == ProgramTrial::Silent) {
            trial.endSilentProgram();
            QVERIFY(program.waitForFinished(5000));
        }
        trial.clear();
        QVERIFY(!QFile::exists(markPath));
        // Ends the sleeping process in the row where its mark was accepted and nothing has stopped
        // it yet.
        program.kill();
        program.waitForFinished();
    }

    // A step that fails leaves the installed file as it was.
    void failedReplacement()
    {
        QTemporaryDir folder;
        const QString installed = folder.filePath(QStringLiteral("tarvelo"));
        writeFile(installed, "old");

        FileReplacement missing(installed);
        // The download does not exist, so there is nothing to move in, and the installed file has
        // to be in its place afterwards.
        QVERIFY(!missing.replaceWith(folder.filePath(QStringLiteral("nothing.tmp"))));
        QCOMPARE(readFile(installed), QByteArray("old"));

        // The old file cannot move aside: a folder is in the backup's way.
        const QString download = folder.filePath(QStringLiteral("tarvelo.tmp"));
        writeFile(download, "new");
        FileReplacement blocked(installed);
        // The folder inside matters: with it the backup's path is a folder that is not empty,
        // which neither a rename nor a simple removal can clear.
        QVERIFY(QDir().mkpath(blocked.backupPath() + QStringLiteral("/inside")));
        QVERIFY(!blocked.replaceWith(download));
        QVERIFY(!blocked.errorText().isEmpty());
        QCOMPARE(readFile(installed), QByteArray("old"));
        QCOMPARE(readFile(download), QByteArray("new"));
        // The obstacle has to go, since the next replacement uses the same backup path and would
        // fail there and not at the step it is meant to test.
        QVERIFY(QDir(blocked.backupPath()).removeRecursively());

        // The new one cannot be renamed in (another file system): the old one
        // is put back.
        QTemporaryDir elsewhere(QStringLiteral("/dev/shm/tarvelo-XXXXXX"));
        // The case needs two file systems: on the same device the rename would succeed, and there
        // would be no failure to recover from.
        if (!elsewhere.isValid() || deviceOf(elsewhere.path()) == deviceOf(folder.path()))
            QSKIP("no second file system to move from");
        const QString foreign = elsewhere.filePath(QStringLiteral("tarvelo.tmp"));
        writeFile(foreign, "new");
        FileReplacement crossing(installed);
        QVERIFY(!crossing.replaceWith(foreign));
        QCOMPARE(readFile(installed), QByteArray("old"));
        // At this point the old file had already moved aside, so a missing backup together with
        // the old content shows that it was moved back.
        QVERIFY(!QFile::exists(crossing.backupPath()));
        QCOMPARE(readFile(foreign), QByteArray("new"));
    }

    // The new catalogue is in place before the old one goes; one that
    // cannot be moved in leaves the old one.
    void translationInstall()
    {
        QTemporaryDir folder;
        const QString old = folder.filePath(QStringLiteral("tarvelo_en_5.qm"));
        const QString download = folder.filePath(QStringLiteral("tarvelo_en_6.tmp"));
        const QString installed = folder.filePath(QStringLiteral("tarvelo_en_6.qm"));
        writeFile(old, "five");
        writeFile(download, "six");
        // The arguments are the download, the name it gets and the catalogue that goes. After
        // success only the middle one exists.
        QVERIFY(installTranslation(download, installed, old));
        QCOMPARE(readFile(installed), QByteArray("six"));
        QVERIFY(!QFile::exists(old));
        QVERIFY(!QFile::exists(download));

        // Installed again under its own name: it stays.
        writeFile(download, "six again");
        // New and old are the same path here. Deleting the old one after the move would delete the
        // file just installed, so that step has to be left out.
        QVERIFY(installTranslation(download, installed, installed));
        QCOMPARE(readFile(installed), QByteArray("six again"));

        QString error;
        // The download was never written, so the move fails, and the old catalogue has to survive
        // with its content.
        QVERIFY(!installTranslation(folder.filePath(QStringLiteral("tarvelo_en_7.tmp")),
                                    folder.filePath(QStringLiteral("tarvelo_en_7.qm")), installed, &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(readFile(installed), QByteArray("six again"));
    }
};

QTEST_MAIN(UpdateCheckTest)
#include "tst_updatecheck.moc"
