// The settings-file format apart from any window: records, the trailer, and the
// reader that takes a file by its structure and refuses what is no whole,
// well-formed settings file.
#include "link/settingsfile.h"

#include <QLocalServer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using Problem = SettingsFile::Problem;

// Leaves out the tooLong flag, so a command over the limit would come back as the text "Error"
// without notice; recordLengths() calls the format directly for that reason.
QString rec(const QString &command)
{
    return SettingsFileFormat::record(command);
}

// 0011 counts the eleven characters of at$boot_end. Unlike a record, the trailer has no ^^^ after
// its OK; the version mark follows instead. Written out by hand here so that
// lengthCountsCodeUnits() can hold the format's own trailer against it.
const QString trailer = QStringLiteral("0011at$boot_end%%%OK | api_ver=22");

// Joins records and an end into the bytes of a file. An empty end gives a file that stops after
// its last record, and another text stands in for a trailer of a different version.
QByteArray file(const QString &records, const QString &end = trailer)
{
    return (records + end).toUtf8();
}

// Windows-1251 has one byte for each Cyrillic letter, so for the texts used here the number of
// bytes equals the number of UTF-16 code units that the record lengths count.
QByteArray inWindows1251(const QString &text)
{
    return QTextCodec::codecForName("Windows-1251")->fromUnicode(text);
}

} // namespace

// Needed before Problem can be a column type for addColumn and QFETCH; the macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(SettingsFile::Problem)

class SettingsFileTest : public QObject
{
    Q_OBJECT

private slots:
    void recordLengths_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("field");
        // The lengths lie on both sides of a change in the number of digits, up to the largest
        // that is still written. The expected field is padded to four places: 9 becomes 0009 and
        // 99 becomes 0099.
        for (int length : {9, 10, 99, 100, 999})
            QTest::addRow("%d", length) << length << QStringLiteral("%1").arg(length, 4, 10, QLatin1Char('0'));
        QTest::newRow("1000: the stand-in") << 1000 << QString();
    }

    void recordLengths()
    {
        QFETCH(int, length);
        QFETCH(QString, field);
        // The prefix at$x= is five characters, so length - 5 filler letters give a command of
        // exactly the wanted length: for 9, four of them.
        const QString command = QStringLiteral("at$x=") + QString(length - 5, QLatin1Char('v'));
        bool tooLong = false;
        const QString record = SettingsFileFormat::record(command, &tooLong);
        if (field.isEmpty()) {
            QVERIFY(tooLong);
            QCOMPARE(record, QStringLiteral("Error"));
        } else {
            QVERIFY(!tooLong);
            QCOMPARE(record, field + command + QStringLiteral("%%%OK^^^"));
        }
    }

    // The count is of UTF-16 code units, whatever UTF-8 makes of them.
    void lengthCountsCodeUnits()
    {
        // at$sim_user1= is 13 characters and the name four, which makes 17; counted in UTF-8 bytes
        // it would be 21, since each Cyrillic letter takes two.
        QCOMPARE(rec(QStringLiteral("at$sim_user1=Яков")), QStringLiteral("0017at$sim_user1=Яков%%%OK^^^"));
        QCOMPARE(rec(QStringLiteral("at$sim_apn1=")), QStringLiteral("0012at$sim_apn1=%%%OK^^^"));
        QCOMPARE(SettingsFileFormat::trailer(), trailer);
    }

    // Values the old reader cut or hid come back exactly: the length holds.
    void valuesReadBackExactly_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("plain") << "internet";
        QTest::newRow("empty") << "";
        QTest::newRow("percent") << "50%off";
        // A search for the first end mark would return just "a" here. The length, 12 for
        // at$id_text1= plus 10 for the value, leads past the inner mark to the real one.
        QTest::newRow("end mark inside") << "a%%%OK^^^b";
        QTest::newRow("another command's prefix") << "x at$sim_main=2 y";
        QTest::newRow("a whole record") << "0013at$sim_main=2%%%OK^^^";
        QTest::newRow("commas") << "a,b,,c";
        QTest::newRow("Cyrillic") << "Пароль_Ё";
        // The last character is four bytes in UTF-8 and a surrogate pair in UTF-16, so it adds two
        // to the record's length.
        QTest::newRow("outside the BMP") << QString::fromUtf8("ключ \xF0\x9F\x94\x91");
        QTest::newRow("boot end text") << "0011at$boot_end%%%OK | api_ver=21";
    }

    void valuesReadBackExactly()
    {
        QFETCH(QString, value);
        const SettingsFile f = SettingsFile::parse(
                file(rec(QStringLiteral("at$id_text1=") + value) + rec(QStringLiteral("at$sim_main=1"))));
        // The sim_main record behind the value is the control: a value read too short or too long
        // would spoil it, and the row with at$sim_main=2 inside the value must not change its 1.
        QVERIFY(f.isValid());
        QCOMPARE(f.value(QStringLiteral("id_text1")), value);
        QCOMPARE(f.value(QStringLiteral("sim_main")), QStringLiteral("1"));
        // A record text embedded in the value would make this three if it were taken for a record
        // of its own.
        QCOMPARE(f.records().size(), 2);
        QVERIFY(f.versionSupported());
    }

    // A value edited by hand with its length left alone runs to its end mark.
    void handEditedValues_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // "0016": the length of at$id_text1=abcd.
        QTest::newRow("longer") << "0016at$id_text1=abcdefgh%%%OK^^^" << "abcdefgh";
        // The true length is 13. Sixteen characters would take in the three percent signs of the
        // end mark, so no end mark follows at the counted place and the value has to be found by
        // its mark.
        QTest::newRow("shorter") << "0016at$id_text1=a%%%OK^^^" << "a";
        QTest::newRow("emptied") << "0016at$id_text1=%%%OK^^^" << "";
        // Three characters reach no further than at$, before the key has begun, while 9999 in the
        // next row points beyond the end of the file. Neither may stop the record from being read.
        QTest::newRow("length below the key") << "0003at$id_text1=abc%%%OK^^^" << "abc";
        QTest::newRow("length field of the other digits") << "9999at$id_text1=abc%%%OK^^^" << "abc";
    }

    void handEditedValues()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        const SettingsFile f = SettingsFile::parse(file(text + rec(QStringLiteral("at$sim_main=2"))));
        QVERIFY(f.isValid());
        // The second record shows that reading goes on right behind the end mark that was found,
        // not at the place the wrong length points to.
        QCOMPARE(f.value(QStringLiteral("id_text1")), expected);
        QCOMPARE(f.value(QStringLiteral("sim_main")), QStringLiteral("2"));
    }

    void structureAroundTheRecords()
    {
        // The stand-in of a record too long is skipped; the first record of a
        // key counts; a line end after the trailer is accepted.
        const SettingsFile f = SettingsFile::parse(
                file(rec(QStringLiteral("at$sim_rtn=20")) + QStringLiteral("Error") + rec(QStringLiteral("at$sim_rtn=30"))
                             + rec(QStringLiteral("at$rtc_event12=1,0,0,0,0,0")),
                     trailer + QStringLiteral("\r\n")));
        QVERIFY(f.isValid());
        // Both sim_rtn records are kept in records(), but a look-up by key gives the first, 20.
        // With rtc_event12 that makes three; the skipped "Error" does not count.
        QCOMPARE(f.value(QStringLiteral("sim_rtn")), QStringLiteral("20"));
        QCOMPARE(f.records().size(), 3);
        // Starts as true so that the failed look-up has to clear it. The = in the prefix keeps
        // at$rtc_event1 from matching the record of at$rtc_event12.
        bool found = true;
        QCOMPARE(f.lookUp(QStringLiteral("at$rtc_event1="), &found), QString());
        QVERIFY(!found);
        QCOMPARE(f.lookUp(QStringLiteral("at$rtc_event12="), &found), QStringLiteral("1,0,0,0,0,0"));
        QVERIFY(found);
        // The version can be looked up by its mark too, though it stands in the trailer and not in
        // a record.
        QCOMPARE(f.lookUp(QStringLiteral(" | api_ver="), &found), QStringLiteral("22"));
        QVERIFY(found);

        // A byte-order mark an editor put in front is no obstacle.
        QVERIFY(SettingsFile::parse("\xEF\xBB\xBF" + file(rec(QStringLiteral("at$sim_rtn=20")))).isValid());
    }

    void settingsVersion_data()
    {
        QTest::addColumn<QString>("records");
        QTest::addColumn<QString>("end");
        QTest::addColumn<bool>("supported");
        const QString sim = rec(QStringLiteral("at$sim_rtn=20"));
        QTest::newRow("22") << sim << trailer << true;
        QTest::newRow("22 and a line end") << sim << trailer + "\n" << true;
        QTest::newRow("21") << sim << "0011at$boot_end%%%OK | api_ver=21" << false;
        QTest::newRow("no number") << sim << "0011at$boot_end%%%OK | api_ver=abc" << false;
        QTest::newRow("end record without version") << sim << "0011at$boot_end%%%OK" << false;
        // These two rows have no end record, yet they are valid: they close with at$orv_soft,
        // whose 2.2 or 2.1 then decides. Two records without it and without an end are refused as
        // Truncated in refusedFiles_data().
        QTest::newRow("older file, 2.2") << sim + rec("at$orv_soft=2.2-1234") << "" << true;
        QTest::newRow("older file, 2.1") << sim + rec("at$orv_soft=2.1-1234") << "" << false;
        // Either sign of support is enough: software 2.2 outweighs an api_ver of 21.
        QTest::newRow("21 but software 2.2") << sim + rec("at$orv_soft=2.2-1234")
                                             << "0011at$boot_end%%%OK | api_ver=21" << true;
    }

    void settingsVersion()
    {
        QFETCH(QString, records);
        QFETCH(QString, end);
        QFETCH(bool, supported);
        const SettingsFile f = SettingsFile::parse(file(records, end));
        // An unsupported version does not make a file invalid; a caller has to ask for both.
        QVERIFY(f.isValid());
        QCOMPARE(f.versionSupported(), supported);
    }

    // Nothing is taken from a file that is not whole and well-formed.
    void refusedFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Problem>("problem");
        // Records are numbered from 1, and the end record counts as the next one: 3 after the two
        // records of a whole file. 0 means that no record is to blame.
        QTest::addColumn<int>("record");
        const QString a = rec(QStringLiteral("at$sim_rtn=20"));
        const QString b = rec(QStringLiteral("at$sim_chg=30"));
        // All of this is ASCII, so sizes taken from the QString serve as byte offsets below. One
        // record is 25 long: 4 for the length, 13 for the command and 8 for the end mark.
        const QByteArray whole = file(a + b);

        QTest::newRow("empty") << QByteArray() << Problem::Truncated << 0;
        QTest::newRow("ends inside a record") << whole.left(a.size() + 10) << Problem::Truncated << 2;
        QTest::newRow("ends inside a length") << whole.left(a.size() + 2) << Problem::Truncated << 2;
        QTest::newRow("ends before the end record") << file(a + b, QString()) << Problem::Truncated << 0;
        // The trailer is 33 characters. Without its last 16 it ends as 0011at$boot_end%%, without
        // 5 as "| api_v", and without 2 right after api_ver=. A trailer that stops at its OK is a
        // different case: settingsVersion_data() has it as valid but unsupported.
        QTest::newRow("ends inside the end record") << whole.left(whole.size() - 16) << Problem::Truncated << 3;
        QTest::newRow("ends inside the version mark") << whole.left(whole.size() - 5) << Problem::Truncated << 3;
        QTest::newRow("ends after the version mark") << whole.left(whole.size() - 2) << Problem::Truncated << 3;
        // 0xD0 is the first of the two bytes of a Cyrillic letter. A character cut off at the very
        // end points to a short file, so the answer is Truncated, while the bad byte in mid-file
        // below gives NotSettingsFile.
        QTest::newRow("ends inside a character") << whole.left(a.size()) + "0017at$sim_user1=\xD0"
                                                 << Problem::Truncated << 0;
        // A NUL is valid UTF-8, so decoding alone would let it through; 0xff occurs nowhere in
        // UTF-8. Both are put inside the second record, and the verdict concerns the file as a
        // whole, hence record 0.
        QTest::newRow("a NUL byte") << QByteArray(whole).insert(a.size() + 12, '\0') << Problem::NotSettingsFile << 0;
        QTest::newRow("not UTF-8") << QByteArray(whole).insert(a.size() + 12, '\xff') << Problem::NotSettingsFile << 0;
        QTest::newRow("JSON") << QByteArray("{\"sim_rtn\": 20}") << Problem::NotSettingsFile << 1;
        QTest::newRow("prose") << QByteArray("at$sim_rtn=20\n") << Problem::NotSettingsFile << 1;
        QTest::newRow("only the end record") << trailer.toUtf8() << Problem::NotSettingsFile << 1;
        // With its own end mark broken, the first record must not run on to the next record's
        // mark: its value would become 2OK0013at$sim_chg=30 and the second setting would be lost.
        QTest::newRow("an end mark missing")
                << file(QStringLiteral("0015at$sim_rtn=2OK") + b) << Problem::Malformed << 1;
        QTest::newRow("an end mark missing before the end")
                << file(a + QStringLiteral("0015at$sim_chg=30")) << Problem::Malformed << 2;
        QTest::newRow("stray text between records") << file(a + "junk" + b) << Problem::Malformed << 2;
        // A line end is accepted after the trailer but not here, where a record has to follow
        // directly.
        QTest::newRow("a line end between records") << file(a + "\n" + b) << Problem::Malformed << 2;
        QTest::newRow("stray text after the end") << (whole + "\r\nmore") << Problem::Malformed << 3;
        QTest::newRow("a line end inside a value")
                << file(a + QStringLiteral("0015at$sim_chg=3\n%%%OK^^^")) << Problem::Malformed << 2;
        QTest::newRow("a key without =") << file(a + QStringLiteral("0011at$sim_chg%%%OK^^^")) << Problem::Malformed
                                         << 2;
        // 12 characters of prefix and 990 of value make 1002, over the 999 that record() can
        // write, so the end mark alone does not rescue this record as it does a hand edit.
        QTest::newRow("a command too long")
                << file(a + QStringLiteral("0000at$id_text1=") + QString(990, QLatin1Char('x')) + "%%%OK^^^")
                << Problem::Malformed << 2;
        QTest::newRow("oversized") << QByteArray(SettingsFileFormat::maximumSize + 1, 'x') << Problem::Oversized << 0;
    }

    void refusedFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(Problem, problem);
        QFETCH(int, record);
        const SettingsFile f = SettingsFile::parse(bytes);
        QCOMPARE(f.problem(), problem);
        QVERIFY(!f.isValid());
        // A refused file yields neither records nor a version, even where whole records stood
        // before the fault, so a caller cannot apply half a file.
        QVERIFY(f.records().isEmpty());
        QVERIFY(!f.hasVersion());
        // The number is compared just for these two problems, which point at a place in the file.
        if (problem == Problem::Malformed || problem == Problem::NotSettingsFile)
            QCOMPARE(f.problemRecord(), record);
    }

    void readingFromDisk()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a.orv2"));

        // Nothing has been created at this path yet.
        SettingsFile f = SettingsFile::read(path);
        QCOMPARE(f.problem(), Problem::Unreadable);
        QVERIFY(!f.problemReason().isEmpty());

        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        // The same QFile object serves below to resize the file and change its permissions by name
        // while it is closed.
        out.write(file(rec(QStringLiteral("at$sim_rtn=20"))));
        out.close();
        f = SettingsFile::read(path);
        QVERIFY(f.isValid());
        QCOMPARE(f.value(QStringLiteral("sim_rtn")), QStringLiteral("20"));

        // A large file is refused by its size, before it is read.
        QVERIFY(out.resize(qint64(4) << 30));
        QCOMPARE(SettingsFile::read(path).problem(), Problem::Oversized);

        // Emptied first, so that the size check cannot answer before the attempt to open; with
        // write permission alone, that attempt fails for an ordinary user.
        QVERIFY(out.resize(0));
        QVERIFY(out.setPermissions(QFileDevice::WriteOwner));
        // (The owner's own permissions do not stop root.)
        if (geteuid() != 0) {
            f = SettingsFile::read(path);
            QCOMPARE(f.problem(), Problem::Unreadable);
            QVERIFY(!f.problemReason().isEmpty());
        }
    }

    // What is no regular file is refused before it is opened: a pipe without a
    // writer would block the reader for good. A link to a file is the file.
    void pathsThatHoldNoFile()
    {
        QTemporaryDir dir;
        const QString fifo = dir.filePath(QStringLiteral("pipe.orv2"));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QLocalServer socket;
        QVERIFY(socket.listen(dir.filePath(QStringLiteral("socket.orv2"))));
        const QString regular = dir.filePath(QStringLiteral("a.orv2"));
        QFile out(regular);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(file(rec(QStringLiteral("at$sim_rtn=20"))));
        out.close();
        const QString link = dir.filePath(QStringLiteral("link.orv2"));
        QVERIFY(QFile::link(regular, link));
        const QString linkToFifo = dir.filePath(QStringLiteral("pipe-link.orv2"));
        QVERIFY(QFile::link(fifo, linkToFifo));

        // The link to the pipe must be reported as a Pipe: a link is judged by what it leads to,
        // which is also why the link to the regular file is read below.
        const QVector<QPair<QString, FileKind>> refused = {{fifo, FileKind::Pipe},
                                                           {linkToFifo, FileKind::Pipe},
                                                           {QStringLiteral("/dev/null"), FileKind::Device},
                                                           {dir.path(), FileKind::Folder},
                                                           {socket.fullServerName(), FileKind::Socket}};
        for (const auto &[path, kind] : refused) {
            const SettingsFile f = SettingsFile::read(path);
            QCOMPARE(f.problem(), Problem::NotAFile);
            QCOMPARE(f.problemFileKind(), kind);
        }
        const SettingsFile f = SettingsFile::read(link);
        QVERIFY(f.isValid());
        QCOMPARE(f.value(QStringLiteral("sim_rtn")), QStringLiteral("20"));
    }

    // The earlier program wrote its non-ASCII texts in Windows-1251. Such a
    // file is read in that code page when every record holds there; anything
    // else that is no UTF-8 is still refused.
    void filesOfTheEarlierProgram_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("valid");
        // Three records with a plain ASCII one in the middle; all lengths are right, which the
        // reading in the older code page depends on.
        const QString cyrillic = rec(QStringLiteral("at$id_text1=Привет, мир")) + rec(QStringLiteral("at$sim_rtn=20"))
                + rec(QStringLiteral("at$tel_txt1=Иван Петров"));
        QTest::newRow("Cyrillic texts") << inWindows1251(cyrillic + trailer) << true;
        QTest::newRow("an older file without the version")
                << inWindows1251(cyrillic + rec(QStringLiteral("at$orv_soft=2.2-0.1")) + QStringLiteral("0011at$boot_end%%%OK"))
                << true;
        // A length that does not hold would be taken in UTF-8 as a hand edit;
        // in another code page it shows the reading is not the file's.
        QTest::newRow("a length that does not hold")
                << inWindows1251(QStringLiteral("0020at$id_text1=Привет%%%OK^^^") + trailer) << false;
        // One byte per character makes size() - 3 a byte count as well: the ^^^ of the last record
        // is gone, and there is no trailer.
        QTest::newRow("cut short") << inWindows1251(cyrillic).left(cyrillic.size() - 3) << false;
        QByteArray noise(4096, Qt::Uninitialized);
        // The fixed seed gives the same noise in every run. The bytes range from 1 to 255, so a
        // NUL cannot be what gets them refused.
        QRandomGenerator generator(36);
        for (char &c : noise)
            c = char(1 + generator.bounded(255));
        QTest::newRow("random bytes") << noise << false;
        // Good records in front do not help: nothing of them may be kept when the rest does not
        // hold.
        QTest::newRow("random bytes after a record") << (inWindows1251(cyrillic) + noise) << false;
    }

    void filesOfTheEarlierProgram()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, valid);
        const SettingsFile f = SettingsFile::parse(bytes);
        QCOMPARE(f.isValid(), valid);
        if (!valid) {
            QVERIFY(f.records().isEmpty());
            return;
        }
        // The flag tells the caller which reading was used, and the values must come out as proper
        // Unicode, equal to the literals.
        QVERIFY(f.readAsEarlierProgram());
        QCOMPARE(f.value(QStringLiteral("id_text1")), QStringLiteral("Привет, мир"));
        QCOMPARE(f.value(QStringLiteral("tel_txt1")), QStringLiteral("Иван Петров"));
        QCOMPARE(f.value(QStringLiteral("sim_rtn")), QStringLiteral("20"));
        // A file of this program is UTF-8 and read as such.
        QVERIFY(!SettingsFile::parse(SettingsFile::compose(f.records(), nullptr).toUtf8()).readAsEarlierProgram());
    }

    // What a file holds, written again, reads back the same.
    void composeReadsBack()
    {
        // A key given twice, an empty value and a value holding an end mark with a record text
        // behind it: read by marks alone, the last would add sim_rtn=1.
        const QVector<SettingsFile::Record> records = {{"sim_rtn", "20"},
                                                       {"id_text1", "a%%%OK^^^0012at$sim_rtn=1"},
                                                       {"sim_rtn", "30"},
                                                       {"tel_txt1", ""}};
        // 21 is not a supported version, but it has to survive the round trip as it is; a null
        // pointer below leaves the version out and the file is still valid.
        const QString version = QStringLiteral("21");
        SettingsFile f = SettingsFile::parse(SettingsFile::compose(records, &version).toUtf8());
        QVERIFY(f.isValid());
        // Compares order, duplicates and values together.
        QCOMPARE(f.records(), records);
        QCOMPARE(f.versionText(), version);
        QCOMPARE(f.value(QStringLiteral("sim_rtn")), QStringLiteral("20"));

        f = SettingsFile::parse(SettingsFile::compose(records, nullptr).toUtf8());
        QVERIFY(f.isValid());
        QVERIFY(!f.hasVersion());
    }
};

QTEST_GUILESS_MAIN(SettingsFileTest)
#include "tst_settingsfile.moc"
