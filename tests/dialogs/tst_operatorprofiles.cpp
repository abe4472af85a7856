// opr.ini as the editor writes it and the SIM page reads it.
#include "dialogs/operatorprofiles.h"
#include "resources/initresources.h"
#include "testenvironment.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

// Lets a profile travel through the QVariant behind addColumn() and QFETCH. It has to stand
// outside any namespace and before the first use of the type as a column.
Q_DECLARE_METATYPE(OperatorProfile)

namespace {

// A file that can't be opened gives a marker text, so a missing file never compares equal to an
// empty one.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// The file is opened without text mode, so line ends arrive on disk exactly as given. It is closed
// as the function ends, which flushes it before the code under test reads it.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// On Unix QFile::permissions() also reports what the current user may do. The mask drops those
// flags: a file of mode 0600 gives just ReadOwner and WriteOwner, which compares equal to
// ownerOnly.
QFileDevice::Permissions modeOf(const QString &path)
{
    return QFile::permissions(path) & (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                       | QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                       | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther);
}

const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

} // namespace

class OperatorProfilesTest : public QObject
{
    Q_OBJECT

private:
    TestEnvironment environment;
    QString path;

private slots:
    // The environment is applied before the path is asked for, since filePath() must lead into the
    // test's own config directory. That directory is made here because tests write the file
    // directly.
    void initTestCase()
    {
        initTarveloResources();
        environment.applyToThisProcess();
        QDir().mkpath(environment.config());
        path = OperatorProfiles::filePath();
        QCOMPARE(path, environment.config(QStringLiteral("opr.ini")));
    }

    // Each data row starts without opr.ini, which the "no file" row and the test of the built-in
    // list depend on. Removing a missing file does no harm.
    void cleanup() { QFile::remove(path); }

    void linesAreReadAsTheLoaderReadsThem_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("isProfile");
        QTest::addColumn<OperatorProfile>("profile");
        QTest::newRow("full") << "operator:MTS;user:wub;password:wub;apn:internet.mts.example;" << true
                              << OperatorProfile{"MTS", "wub", "wub", "internet.mts.example"};
        QTest::newRow("empty user and password") << "operator:Tele2;user:;password:;apn:internet;" << true
                                                 << OperatorProfile{"Tele2", "", "", "internet"};
        QTest::newRow("cyrillic name") << QStringLiteral("operator:Мой оператор;user:u;password:p;apn:a;") << true
                                       << OperatorProfile{QStringLiteral("Мой оператор"), "u", "p", "a"};
        // Only the first colon parts the key from its value, so "operator:A:B" gives the name
        // "A:B".
        QTest::newRow("colon kept in a name") << "operator:A:B;user:u;password:p;apn:a;" << true
                                              << OperatorProfile{"A:B", "u", "p", "a"};
        QTest::newRow("no final semicolon") << "operator:X;user:u;password:p;apn:a" << true
                                            << OperatorProfile{"X", "u", "p", "a"};
        QTest::newRow("no apn") << "operator:X;user:u;password:p;" << false << OperatorProfile{};
        QTest::newRow("no operator") << "user:u;password:p;apn:a;" << false << OperatorProfile{};
        QTest::newRow("empty line") << "" << false << OperatorProfile{};
    }

    void linesAreReadAsTheLoaderReadsThem()
    {
        QFETCH(QString, line);
        QFETCH(bool, isProfile);
        QFETCH(OperatorProfile, profile);
        // Every field starts with a value no row expects, so one the parser leaves untouched shows
        // up. In the Tele2 row the user must become empty, not stay "stale".
        OperatorProfile read{"stale", "stale", "stale", "stale"};
        QCOMPARE(OperatorProfiles::parseLine(line, &read), isProfile);
        if (isProfile)
            QCOMPARE(read, profile);
        // Reading and writing are inverse for a line in full form. The row without a final
        // semicolon is left out, because line() puts one there and the texts would differ.
        if (isProfile && line.endsWith(QLatin1Char(';')))
            QCOMPARE(OperatorProfiles::line(read), line);
    }

    void storableValues_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("storable");
        QTest::newRow("plain") << "internet.example" << true;
        QTest::newRow("empty") << "" << true;
        QTest::newRow("cyrillic") << QStringLiteral("Оператор") << true;
        QTest::newRow("semicolon") << "a;b" << false;
        QTest::newRow("tab") << "a\tb" << false;
        QTest::newRow("line feed") << "a\nb" << false;
        QTest::newRow("carriage return") << "a\rb" << false;
        // The four-digit form ends the escape before the "b". Written as \x7fb, the escape would
        // take the "b" as a further hex digit.
        QTest::newRow("delete") << QStringLiteral("a\u007fb") << false;
        QTest::newRow("C1 control") << QStringLiteral("a\u0085b") << false;
    }

    void storableValues()
    {
        QFETCH(QString, value);
        QFETCH(bool, storable);
        QCOMPARE(OperatorProfiles::isStorableValue(value), storable);
        // The same value is tried as the first and as the last field, so a check that looks at
        // only one end of the profile fails.
        QCOMPARE(OperatorProfiles::isStorable({value, "u", "p", "a"}), storable);
        QCOMPARE(OperatorProfiles::isStorable({"o", "u", "p", value}), storable);
    }

    void theBuiltInListIsCopiedOwnerOnly()
    {
        QVERIFY(OperatorProfiles::ensureFile(path));
        QCOMPARE(modeOf(path), ownerOnly);
        QVector<OperatorProfile> profiles;
        QVERIFY(OperatorProfiles::readProfiles(path, &profiles));
        // The profile count and the line count are both 6, so the built-in list has no line that
        // the reader skips.
        QCOMPARE(profiles.size(), 6);
        QCOMPARE(OperatorProfiles::countLines(path), 6);
        QCOMPARE(profiles.first(), (OperatorProfile{"Megafon", "pulka", "pulka", "internet"}));
        // An existing file is left as it is.
        writeBytes(path, "operator:Own;user:;password:;apn:own;\n");
        QVERIFY(OperatorProfiles::ensureFile(path));
        QCOMPARE(bytesOf(path), QByteArray("operator:Own;user:;password:;apn:own;\n"));
    }

    // A line that is no profile is passed over; the later ones still count.
    void aLineThatIsNoProfileIsSkipped()
    {
        // Five lines, of which three are profiles: C has no apn and the last one is blank. A ends
        // in a carriage return and line feed, and its apn must still read as plain "a".
        writeBytes(path, "operator:A;user:;password:;apn:a;\r\n"
                         "operator:B;user:;password:;apn:b;\n"
                         "operator:C;user:;password:;\n"
                         "operator:D;user:;password:;apn:d;\n"
                         "\n");
        QVector<OperatorProfile> profiles;
        QVERIFY(OperatorProfiles::readProfiles(path, &profiles));
        QCOMPARE(profiles.size(), 3);
        QCOMPARE(profiles.at(0).apn, QStringLiteral("a"));
        // Index 2 is D, which shows that reading went on after the bad line C.
        QCOMPARE(profiles.at(2).apn, QStringLiteral("d"));
        // Skipped and blank lines count here, so this number can be larger than the number of
        // profiles.
        QCOMPARE(OperatorProfiles::countLines(path), 5);
        // The vector still holds three profiles from the call before; a failed read must empty it
        // as well as return false.
        QVERIFY(!OperatorProfiles::readProfiles(environment.config(QStringLiteral("missing.ini")), &profiles));
        QVERIFY(profiles.isEmpty());
        QCOMPARE(OperatorProfiles::countLines(environment.config(QStringLiteral("missing.ini"))), -1);
    }

    // A file whose last line has no line end would join the new profile to it,
    // and the loader would never see the new one.
    void anAppendStartsALineOfItsOwn_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        const QByteArray added("operator:New;user:u;password:p;apn:new;\n");
        // A null array stands for no file and an empty one for a file of no bytes. The test tells
        // them apart with isNull(), so the two rows must not be written alike.
        QTest::newRow("no file") << QByteArray() << added;
        QTest::newRow("empty file") << QByteArray("") << added;
        QTest::newRow("ended") << QByteArray("operator:A;user:;password:;apn:a;\n")
                               << QByteArray("operator:A;user:;password:;apn:a;\n") + added;
        QTest::newRow("not ended") << QByteArray("operator:A;user:;password:;apn:a;")
                                   << QByteArray("operator:A;user:;password:;apn:a;\n") + added;
    }

    void anAppendStartsALineOfItsOwn()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        // A list already there keeps its mode (it may be a link's target
        // the user keeps elsewhere); one made here is its owner's only.
        const QFileDevice::Permissions shared = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
        if (!before.isNull()) {
            writeBytes(path, before);
            QVERIFY(QFile::setPermissions(path, shared));
        }
        QVERIFY(OperatorProfiles::appendProfile(path, {"New", "u", "p", "new"}));
        QCOMPARE(bytesOf(path), after);
        // The mode depends on who made the file: append keeps 0640 on one that was there, and
        // gives a new one 0600.
        QCOMPARE(modeOf(path), before.isNull() ? ownerOnly : shared);
        QVector<OperatorProfile> profiles;
        QVERIFY(OperatorProfiles::readProfiles(path, &profiles));
        QCOMPARE(profiles.last().operatorName, QStringLiteral("New"));
    }

    void aRewriteReplacesTheWholeFileOwnerOnly()
    {
        writeBytes(path, "operator:A;user:;password:;apn:a;\noperator:B;user:;password:;apn:b;\n");
        // Others may read the file to begin with, so the owner-only mode checked below can only
        // come from the rewrite. Appending, by contrast, keeps the mode it finds.
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
        QVERIFY(OperatorProfiles::rewriteProfiles(path, {{"B", "x", "y", "b"}}));
        QCOMPARE(bytesOf(path), QByteArray("operator:B;user:x;password:y;apn:b;\n"));
        QCOMPARE(modeOf(path), ownerOnly);
        // An empty list leaves an empty file behind and does not remove it; a removed one would
        // read as "<unreadable>".
        QVERIFY(OperatorProfiles::rewriteProfiles(path, {}));
        QCOMPARE(bytesOf(path), QByteArray());
    }

    // A write that breaks off (here: at the file-size limit) must not cost the
    // profiles already stored, nor leave a piece of a line behind.
    void aFailedWriteKeepsEveryProfile_data()
    {
        QTest::addColumn<bool>("rewrite");
        QTest::newRow("rewrite") << true;
        QTest::newRow("append") << false;
    }

    void aFailedWriteKeepsEveryProfile()
    {
        QFETCH(bool, rewrite);
        const QByteArray before("operator:A;user:;password:;apn:a;\n");
        writeBytes(path, before);
        const OperatorProfile profile{"Profile", "user", "password", "apn.example"};
        // By default this signal ends the process. Ignored, it lets the write past the limit fail
        // with an error that the code can report.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit saved{};
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit limited = saved;
        // The stored line has 34 bytes, so the limit is 44. The new line has 62: appending needs
        // 96 bytes and the five-line rewrite 310, so both break off partway. Only the soft limit
        // is lowered, since the process may raise that again.
        limited.rlim_cur = before.size() + 10;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
        QString error;
        const bool written = rewrite ? OperatorProfiles::rewriteProfiles(path, QVector<OperatorProfile>(5, profile), &error)
                                     : OperatorProfiles::appendProfile(path, profile, &error);
        // Restored before the first check, because a failing QVERIFY leaves the function and the
        // limit would then hold for the tests after it.
        setrlimit(RLIMIT_FSIZE, &saved);
        QVERIFY(!written);
        QVERIFY(!error.isEmpty());
        QCOMPARE(bytesOf(path), before);
        // A helper file left under an ordinary name beside opr.ini would be listed here too.
        QCOMPARE(QDir(environment.config()).entryList(QDir::Files), QStringList{QStringLiteral("opr.ini")});
    }
};

// Only files are touched, so a core application without any display is enough.
QTEST_GUILESS_MAIN(OperatorProfilesTest)
#include "tst_operatorprofiles.moc"
