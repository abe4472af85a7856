// The publisher's signature on a downloaded program, checked against
// signatures that the minisign tool made with keys of the test's own.
#include "update/publishersignature.h"
#include "publisherkey.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// The trusted comment that most signatures here carry. The "comment" case edits the text
// "version:2245400" inside it, so the number here and in that edit have to stay the same;
// otherwise the edit would change nothing and the signature would still pass.
const QString release = PublisherKey::releaseComment(QStringLiteral("tarvelo.tmp"), QStringLiteral("2245400"));
// What a genuine signature has to state: the same name and number as in release, with the number
// given as an integer.
const SignedFor expected = SignedFor::exactly(QStringLiteral("tarvelo.tmp"), 2245400);

// A file that cannot be opened gives the same empty result as an empty file, so callers notice a
// missing file only through what they check afterwards.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Truncating matters because the cases write the same paths again and again: a shorter text would
// otherwise keep the tail of the longer one before it. A short write counts as a failure.
bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// One line of a signature file decoded, changed and encoded again, so that
// the file still has the form and only its content is wrong.
bool changeDecodedLine(const QString &signature, int line, const std::function<void(QByteArray &)> &change)
{
    QList<QByteArray> lines = readAll(signature).split('\n');
    QByteArray decoded = QByteArray::fromBase64(lines.value(line));
    change(decoded);
    // The line has to exist: value() above would give an empty text for a missing one, but the
    // index operator must not go past the end of the list.
    lines[line] = decoded.toBase64();
    return writeAll(signature, lines.join('\n'));
}

} // namespace

// The tests share one folder and two key pairs. Qt Test runs initTestCase() first, then each test
// once per row of its _data() function. As the rows reuse the same file names, each test writes or
// removes its files itself before it relies on them.
class PublisherSignatureTest : public QObject
{
    Q_OBJECT

private:
    // The folder and everything in it, key files of the broken cases included, is deleted together
    // with the test object.
    QTemporaryDir m_folder;
    // The key whose public half is loaded for checking; signatures by m_other have to be refused.
    PublisherKey m_publisher;
    PublisherKey m_other;

    QString path(const QString &name) const { return m_folder.filePath(name); }

private slots:
    // When a check fails here, Qt Test skips the test functions, so a key pair that could not be
    // made shows up as one clear error and not as a failure in each row.
    void initTestCase()
    {
        QVERIFY2(m_publisher.isReady(), qPrintable(m_publisher.error()));
        QVERIFY2(m_other.isReady(), qPrintable(m_other.error()));
    }

    // Only the publisher's own signature of this very file passes.
    void verify_data()
    {
        // The fault is a keyword that verify() reads twice: first to choose who signs what, then
        // to choose what is altered afterwards. An empty one means a plain, unaltered signature.
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("passes");
        QTest::addColumn<QString>("reason");

        QTest::newRow("prehashed, the publisher's") << "" << true << "";
        QTest::newRow("legacy form, the publisher's") << "legacy" << true << "";
        QTest::newRow("no signature") << "missing" << false << "cannot read";
        QTest::newRow("another key") << "other key" << false << "signed with another key";
        // Here the key id matches, so the comparison of ids that catches the row above cannot
        // help; only the signature's own arithmetic can refuse it.
        QTest::newRow("another key under the publisher's key id") << "forged key id" << false
                                                                  << "does not match the file";
        QTest::newRow("damaged signature") << "damaged" << false << "does not match the file";
        QTest::newRow("signature of another file") << "other file" << false << "does not match the file";
        QTest::newRow("file changed after signing") << "file changed" << false << "does not match the file";
        QTest::newRow("legacy form, file changed") << "legacy file changed" << false << "does not match the file";
        // The program and its signature stay intact in this row. It fails because minisign signs
        // the trusted comment as well, with a second signature.
        QTest::newRow("trusted comment changed") << "comment" << false << "trusted comment";
        QTest::newRow("no minisign signature") << "garbage" << false << "is no minisign signature";
        QTest::newRow("unknown algorithm") << "algorithm" << false << "unknown signature algorithm";
    }

    void verify()
    {
        QFETCH(QString, fault);
        QFETCH(bool, passes);
        QFETCH(QString, reason);
        const QString file = path(QStringLiteral("tarvelo.tmp"));
        const QString signature = PublisherSignature::signaturePath(file);
        // The content is 300017 bytes: 17 of script and then the filler. It is written anew for
        // each row because the "file changed" rows alter it.
        QVERIFY(writeAll(file, QByteArray("#!/bin/sh\nexit 0\n") + QByteArray(300000, '#')));
        // The signature of the row before would still lie here, and the "missing" row would then
        // find a valid one.
        QFile::remove(signature);

        // The prefix covers both "legacy" and "legacy file changed"; the second is also caught
        // below by its ending, so it is signed in the old form and then altered.
        const bool legacy = fault.startsWith(QLatin1String("legacy"));
        // Both faults begin with a signature by the other key; the forged one gets the publisher's
        // key id in the second step.
        if (fault == QLatin1String("other key") || fault == QLatin1String("forged key id")) {
            QVERIFY(m_other.sign(file, signature, release));
        } else if (fault == QLatin1String("other file")) {
            // The signature is made over another.tmp but stored beside tarvelo.tmp, and its
            // comment names tarvelo.tmp. Name and version therefore agree, and only the signed
            // content differs.
            const QString another = path(QStringLiteral("another.tmp"));
            QVERIFY(writeAll(another, "#!/bin/sh\ntouch mark\n"));
            QVERIFY(m_publisher.sign(another, signature, release));
        } else if (fault != QLatin1String("missing")) {
            // The faults that only alter something later also come here: they need a genuine
            // signature to start from.
            QVERIFY(m_publisher.sign(file, signature, release, legacy));
        }

        if (fault == QLatin1String("forged key id")) {
            // In the decoded key, as in the decoded signature, two bytes of algorithm come first
            // and the eight bytes of the key id follow, hence offset 2 and length 8 in both
            // places.
            const QByteArray publisherKeyId = QByteArray::fromBase64(m_publisher.publicKey().split('\n').value(1)).mid(2, 8);
            QVERIFY(changeDecodedLine(signature, 1, [&](QByteArray &block) { block.replace(2, 8, publisherKeyId); }));
        } else if (fault == QLatin1String("damaged")) {
            // Byte 40 lies behind the ten bytes of algorithm and key id, inside the signature
            // itself. Flipping one bit is certain to change it, whatever its value was.
            QVERIFY(changeDecodedLine(signature, 1, [](QByteArray &block) { block[40] = char(block.at(40) ^ 0x01); }));
        } else if (fault.endsWith(QLatin1String("file changed"))) {
            // One digit changes and the length stays the same, so a comparison of sizes would not
            // notice it.
            QVERIFY(writeAll(file, readAll(file).replace("exit 0", "exit 1")));
        } else if (fault == QLatin1String("comment")) {
            QVERIFY(writeAll(signature, readAll(signature).replace("version:2245400", "version:2245500")));
        } else if (fault == QLatin1String("garbage")) {
            QVERIFY(writeAll(signature, "untrusted comment: x\nnot base64 at all\n"));
        } else if (fault == QLatin1String("algorithm")) {
            // Only the two algorithm bytes are replaced; key id and signature keep their places,
            // so the refusal has to come from the algorithm.
            QVERIFY(changeDecodedLine(signature, 1, [](QByteArray &block) { block.replace(0, 2, "XX"); }));
        }

        // A new object for each row, so that no problem text of an earlier row can satisfy the
        // check of the reason.
        PublisherSignature publisher;
        QVERIFY(publisher.loadKey(m_publisher.publicKeyPath()));
        QCOMPARE(publisher.verify(file, signature, expected), passes);
        // Every text contains the empty one, so this check says nothing for rows that pass; the
        // next one covers them.
        QVERIFY2(publisher.problem().contains(reason), qPrintable(publisher.problem()));
        if (passes)
            QVERIFY(publisher.problem().isEmpty());
    }

    // A signature counts only for the file and the version it was made for:
    // both fields there once, the name equal, the number the listed one (or,
    // without one, above the installed).
    void trustedComment_data()
    {
        // These rows test the comment's text alone, without keys or files. A newerThan of -1
        // stands for no installed number, as any number from 0 up is above it.
        QTest::addColumn<QByteArray>("comment");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("version");   // listed; empty: any above newerThan
        QTest::addColumn<int>("newerThan");
        QTest::addColumn<QString>("reason");    // empty: passes

        const QString program = QStringLiteral("tarvelo.tmp");
        QTest::newRow("as signed") << QByteArray("file:tarvelo.tmp version:2245400") << program << "2245400" << -1 << "";
        // Tabs separate fields as blanks do, and the timestamp is ignored. The dots drop out of
        // the number: 2.2.4540.0 becomes 2245400, the listed one.
        QTest::newRow("tabs, other fields, dotted number")
                << QByteArray("timestamp:1700000000\tfile:tarvelo.tmp\t version:2.2.4540.0") << program << "2245400"
                << -1 << "";
        QTest::newRow("an older release") << QByteArray("file:tarvelo.tmp version:2245300") << program << "2245400" << -1
                                          << "signed for version 2245300, the server lists 2245400";
        // Being the listed number is not enough: 2245400 is not above an installed 2245400, so the
        // same release is not accepted again.
        QTest::newRow("the listed number, not above the installed")
                << QByteArray("file:tarvelo.tmp version:2245400") << program << "2245400" << 2245400
                << "not newer than the installed 2245400";
        QTest::newRow("another file") << QByteArray("file:updater.tmp version:2245400") << program << "2245400" << -1
                                      << "signed as \"updater.tmp\", not as \"tarvelo.tmp\"";
        QTest::newRow("no fields") << QByteArray("tarvelo release") << program << "2245400" << -1
                                   << "does not name one file and one version";
        QTest::newRow("a field twice") << QByteArray("file:tarvelo.tmp file:updater.tmp version:2245400") << program
                                       << "2245400" << -1 << "does not name one file and one version";
        // A field has to begin its word. "xfile:" does not count as "file:", which leaves the
        // comment without a file name.
        QTest::newRow("a field inside a word") << QByteArray("xfile:tarvelo.tmp version:2245400") << program
                                               << "2245400" << -1 << "does not name one file and one version";
        QTest::newRow("no number") << QByteArray("file:tarvelo.tmp version:latest") << program << "2245400" << -1
                                   << "signed for version latest";
        // 0 is above -1, so a comparison of numbers alone would let this pass; the refusal has to
        // say that nothing is listed.
        QTest::newRow("nothing listed") << QByteArray("file:tarvelo.tmp version:0") << program << "" << -1
                                        << "the server lists none";
        // With its hyphen this version is no plain or dotted number, yet it has to be accepted
        // when it equals the listed text.
        QTest::newRow("an image by its version") << QByteArray("file:orvka_1.3-22.16.bin version:1.3-22.16")
                                                 << "orvka_1.3-22.16.bin" << "1.3-22.16" << -1 << "";
        // Nothing is listed here, so the installed number decides: 1308200 is above 1308143, while
        // the 1308100 of the next row is not.
        QTest::newRow("the migration's updater, newer") << QByteArray("file:updater.tmp version:1308200")
                                                        << "updater.tmp" << "" << 1308143 << "";
        QTest::newRow("the migration's updater, older") << QByteArray("file:updater.tmp version:1308100")
                                                        << "updater.tmp" << "" << 1308143
                                                        << "not newer than the installed 1308143";
    }

    void trustedComment()
    {
        QFETCH(QByteArray, comment);
        QFETCH(QString, file);
        QFETCH(QString, version);
        QFETCH(int, newerThan);
        QFETCH(QString, reason);
        const QString mismatch = TrustedComment::read(comment).mismatch(SignedFor{file, version, newerThan});
        // An empty mismatch means that the comment fits, so it has to be empty exactly when the
        // row gives no reason.
        QCOMPARE(mismatch.isEmpty(), reason.isEmpty());
        QVERIFY2(mismatch.contains(reason), qPrintable(mismatch));
    }

    // Without a usable key nothing is the publisher's.
    void keys_data()
    {
        QTest::addColumn<QByteArray>("keyFile");
        QTest::addColumn<QString>("reason");

        // An empty content means that keys() writes no file at all, not that it writes an empty
        // one.
        QTest::newRow("missing") << QByteArray() << "no publisher key";
        QTest::newRow("no key") << QByteArray("untrusted comment: x\nabc\n") << "is no minisign public key";
        // "secret" is a keyword, not the content: keys() puts the text of the publisher's secret
        // key file in its place.
        QTest::newRow("a signature in its place") << QByteArray("secret") << "is no minisign public key";
    }

    void keys()
    {
        QFETCH(QByteArray, keyFile);
        QFETCH(QString, reason);
        const QString key = path(QStringLiteral("broken.pub"));
        // The rows share this path; without the removal, a file left by another row could stand in
        // for the missing key.
        QFile::remove(key);
        if (!keyFile.isEmpty())
            QVERIFY(writeAll(key, keyFile == "secret" ? readAll(m_publisher.secretKeyPath()) : keyFile));
        const QString file = path(QStringLiteral("signed.tmp"));
        QVERIFY(writeAll(file, "signed"));
        // The signature is genuine and its comment agrees with expected, which leaves the unusable
        // key as the reason for the refusal below.
        QVERIFY(m_publisher.sign(file, PublisherSignature::signaturePath(file), release));

        PublisherSignature publisher;
        QVERIFY(!publisher.loadKey(key));
        QVERIFY(!publisher.isValid());
        QVERIFY2(publisher.problem().contains(reason), qPrintable(publisher.problem()));
        // A caller that ignores the result of loadKey() has to be refused here too.
        QVERIFY(!publisher.verify(file, PublisherSignature::signaturePath(file), expected));
    }

    // The installation's key is publisher.pub in the program folder.
    void keyOfTheInstallation()
    {
        QTemporaryDir home;
        // The variable has to be set before ofInstallation() is called, since it tells the program
        // where its folder is.
        qputenv("TARVELO_HOME", home.path().toLocal8Bit());
        QVERIFY(!PublisherSignature::ofInstallation().isValid());
        QVERIFY(m_publisher.installAs(home.filePath(QStringLiteral("publisher.pub"))));
        const QString file = home.filePath(QStringLiteral("updater.tmp"));
        QVERIFY(writeAll(file, "updater"));
        const QString updaterRelease = PublisherKey::releaseComment(QStringLiteral("updater.tmp"), QStringLiteral("1308200"));
        QVERIFY(m_publisher.sign(file, PublisherSignature::signaturePath(file), updaterRelease));
        // The key has been added since the first call, so this one has to look at the folder again
        // and not keep the earlier answer.
        PublisherSignature publisher = PublisherSignature::ofInstallation();
        QVERIFY(publisher.isValid());
        QVERIFY(publisher.verify(file, PublisherSignature::signaturePath(file),
                                 SignedFor::exactly(QStringLiteral("updater.tmp"), 1308200)));
        // The variable belongs to the whole process and would go on pointing at a folder that is
        // deleted when this function returns.
        qunsetenv("TARVELO_HOME");
    }
};

// Nothing here needs a window, so the test runs without a display.
QTEST_GUILESS_MAIN(PublisherSignatureTest)
#include "tst_publishersignature.moc"
