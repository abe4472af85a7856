// The server's versions.ini read as plain data.
#include "update/serverversions.h"

#include <QTemporaryDir>
#include <QtTest>

// Most tests hand bytes straight to parse() and then ask for values; refused() also goes through
// load() to show that a file is held to the same rules.
class ServerVersionsTest : public QObject
{
    Q_OBJECT

private slots:
    // Numbers are plain decimal digits (version dots allowed); anything
    // else counts as absent, whatever a settings reader would make of it.
    void numbers_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("number");

        QTest::newRow("plain") << QByteArray("[General]\ntarvelo=2245400\n") << 2245400;
        // Lines above the first section belong to the same place as [General]. The 8 under
        // [sha256] must not replace the 7.
        QTest::newRow("before any section") << QByteArray("tarvelo=7\n[sha256]\ntarvelo=8\n") << 7;
        // The dots drop out and the digits join: 2, 2, 4540 and 0 give 2245400.
        QTest::newRow("with dots") << QByteArray("tarvelo=2.2.4540.0\n") << 2245400;
        QTest::newRow("blanks and CR LF") << QByteArray("[General]\r\n  tarvelo =  12 \r\n") << 12;
        // QSettings would decode such a text into an object; here it is just a value that is not
        // made of digits, so it gives 0.
        QTest::newRow("@Variant") << QByteArray("tarvelo=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\aQImage)\n") << 0;
        QTest::newRow("@Invalid") << QByteArray("tarvelo=@Invalid()\n") << 0;
        QTest::newRow("negative") << QByteArray("tarvelo=-5\n") << 0;
        QTest::newRow("hex") << QByteArray("tarvelo=0x10\n") << 0;
        // The text is all digits but exceeds 2147483647, the largest int; it has to give 0 and not
        // a wrapped number.
        QTest::newRow("too large for a number") << QByteArray("tarvelo=99999999999\n") << 0;
        QTest::newRow("in another section") << QByteArray("[other]\ntarvelo=5\n") << 0;
        QTest::newRow("missing") << QByteArray("[General]\nupdater=5\n") << 0;
    }

    void numbers()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, number);
        ServerVersions versions;
        // A useless value does not make the file bad: parsing succeeds in each row, and only
        // number() answers 0.
        QVERIFY(versions.parse(text));
        QCOMPARE(versions.number(QStringLiteral("tarvelo")), number);
    }

    void listsAndSections()
    {
        ServerVersions versions;
        // The blank after the comma and the two empty entries at the end have to vanish from the
        // list.
        QVERIFY(versions.parse("[General]\nsoftware_version=orvka_1.3-22.16, orvmi_2.2-0.100600_H4.2,,\n"
                               "[sha256]\ntarvelo.tmp=ABCDEF\n"));
        QCOMPARE(versions.list(QStringLiteral("software_version")),
                 (QStringList{QStringLiteral("orvka_1.3-22.16"), QStringLiteral("orvmi_2.2-0.100600_H4.2")}));
        QCOMPARE(versions.value(QStringLiteral("tarvelo.tmp"), QStringLiteral("sha256")), QStringLiteral("ABCDEF"));
        // Without a section name only the general part is searched, so a key of [sha256] is not
        // found.
        QCOMPARE(versions.value(QStringLiteral("tarvelo.tmp")), QString());
        // An @Variant list is one text, never decoded.
        QVERIFY(versions.parse("software_version=@Variant(\\0\\0\\0\\x7f)\n"));
        QCOMPARE(versions.list(QStringLiteral("software_version")), QStringList{QStringLiteral("@Variant(\\0\\0\\0\\x7f)")});
    }

    // A file that is no small text file is refused whole.
    void refused_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("reason");

        // The length is given because the text holds a zero byte, where the constructor would
        // otherwise stop: 10 bytes of text and 3 more make 13.
        QTest::newRow("binary") << QByteArray("tarvelo=5\n\0\x01\x02", 13) << "not a text file";
        QTest::newRow("not UTF-8") << QByteArray("tarvelo=5\n\xff\xfe") << "not UTF-8";
        // The ten bytes of the first line put this exactly ten above the limit.
        QTest::newRow("above the limit") << (QByteArray("tarvelo=5\n") + QByteArray(ServerVersions::maxFileBytes, '#'))
                                         << "larger than";
    }

    void refused()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, reason);
        ServerVersions versions;
        QString problem;
        QVERIFY(!versions.parse(text, &problem));
        QVERIFY2(problem.contains(reason), qPrintable(problem));
        // The line "tarvelo=5" before the bad bytes is valid, yet nothing of it may be kept.
        QCOMPARE(versions.number(QStringLiteral("tarvelo")), 0);

        // From a file, only what the limit allows is read.
        QTemporaryDir folder;
        QFile file(folder.filePath(QStringLiteral("server_versions.ini")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
        // Closing writes out what is still buffered; load() opens the file by name and would
        // otherwise see less.
        file.close();
        QVERIFY(!versions.load(file.fileName(), &problem));
        QVERIFY2(problem.contains(reason), qPrintable(problem));
    }
};

QTEST_GUILESS_MAIN(ServerVersionsTest)
#include "tst_serverversions.moc"
