// The exchange files of the two programs: version and firmware numbers, the
// entries that become file names, the listed hashes, and the downloader
// against a local HTTP server.
#include "update/downloader.h"
#include "update/updatefiles.h"
#include "localhttpserver.h"
#include "testenvironment.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTcpServer>
#include <QtTest>

#include <unistd.h>

using namespace UpdateFiles;

namespace {

// Gives the digest as 64 lower-case hex digits, the form in which listedSha256() is expected to
// hand back a listed value.
QByteArray sha256(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// Lists a hash for one file name as the server's versions file would, in the section kept for
// hashes. The settings object is local, so its destructor writes the entry out before the caller
// goes on to read it.
void listHash(const TestEnvironment &environment, const QString &name, const QByteArray &hash)
{
    QSettings versions(environment.config(QLatin1String(serverVersionsIni)), QSettings::IniFormat);
    versions.setValue(QLatin1String(sha256Section) + QLatin1Char('/') + name, QString::fromLatin1(hash));
}

} // namespace

// Qt Test runs the private slots in order, and a slot with a partner named like it plus "_data"
// runs once per row of that partner. Each test that touches files builds its own TestEnvironment,
// so no test relies on what another left behind.
class UpdateFilesTest : public QObject
{
    Q_OBJECT

private slots:
    // Each text is read in three ways. The dots go and the digits are joined, so "2.2.4530.0"
    // becomes 2245300. The rows with a hyphen are where the three readings differ.
    void numbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("firmware");
        QTest::addColumn<int>("interface");

        QTest::newRow("program") << "2.2.4530.0" << 2245300 << 2245300 << 2245300;
        // The leading zero of "0814" stays a digit of its own: 1, 3, 0814 and 3 join to 1308143.
        QTest::newRow("updater") << "1.3.0814.3" << 1308143 << 1308143 << 1308143;
        // With a hyphen the version number is 0, the firmware number joins the digits on both
        // sides (22 and 0100512), and the interface number takes only the 22 before the hyphen.
        QTest::newRow("software") << "2.2-0.100512" << 0 << 220100512 << 22;
        QTest::newRow("firmware digits joined") << "1.3-22.15" << 0 << 132215 << 13;
        // The parts are not compared one by one: joined, "2.9.1" is 291, while "2.10" would be 210
        // and so counts as the lower.
        QTest::newRow("2.9.1 above 2.10") << "2.9.1" << 291 << 291 << 291;
        QTest::newRow("no version") << "-" << 0 << 0 << 0;
        QTest::newRow("no digits") << "beta" << 0 << 0 << 0;
        QTest::newRow("empty") << "" << 0 << 0 << 0;
    }

    void numbers()
    {
        QFETCH(QString, text);
        QFETCH(int, version);
        QFETCH(int, firmware);
        QFETCH(int, interface);
        QCOMPARE(versionNumber(text), version);
        QCOMPARE(firmwareNumber(text), firmware);
        QCOMPARE(interfaceNumber(text), interface);
    }

    // An entry reads as model, underscore, version and perhaps a further underscore with the
    // hardware. Splitting and judging are separate: the rows marked unsafe still expect a model
    // and version as they stand in the text.
    void entries_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("safe");

        // The version ends at the second underscore, so "_H2.0" belongs to neither of the two
        // parts.
        QTest::newRow("with hardware") << "orvka_1.3-22.15_H2.0" << "orvka" << "1.3-22.15" << true;
        QTest::newRow("without hardware") << "orvka_1.3-22.16" << "orvka" << "1.3-22.16" << true;
        QTest::newRow("no version") << "orvmi" << "orvmi" << "" << true;
        // The split hands back "../../prog" unchanged, so a caller that builds a path from the
        // parts has to ask isSafeEntry() first.
        QTest::newRow("up a folder") << "../../prog_1" << "../../prog" << "1" << false;
        // Two dots in a row are refused even without a slash beside them, whereas the single dots
        // of "1.3-22.15" pass.
        QTest::newRow("two dots inside") << "orvmi_2..2" << "orvmi" << "2..2" << false;
        QTest::newRow("slash") << "orvmi_2.2/x" << "orvmi" << "2.2/x" << false;
        // Only an underscore separates, so the whole text is the model here, and the blank makes
        // the entry unsafe.
        QTest::newRow("blank") << "orvmi 2.2" << "orvmi 2.2" << "" << false;
        QTest::newRow("empty") << "" << "" << "" << false;
    }

    void entries()
    {
        QFETCH(QString, entry);
        QFETCH(QString, model);
        QFETCH(QString, version);
        QFETCH(bool, safe);
        QCOMPARE(entryModel(entry), model);
        QCOMPARE(entryVersion(entry), version);
        QCOMPARE(isSafeEntry(entry), safe);
    }

    void hardwareInTenths()
    {
        // As floats 2.1 never equals 2.1 read another way; in tenths it does.
        QCOMPARE(hardwareTenths(QStringLiteral("2.1")), 21);
        // Widened to double, 2.1f is about 2.0999999. QString::number() writes six significant
        // digits by default, so the text handed over is "2.1" and the result 21.
        QCOMPARE(hardwareTenths(QString::number(double(2.1f))), 21);
        // The value counts, not the digits: "4.20" is 42 tenths, not 420.
        QCOMPARE(hardwareTenths(QStringLiteral("4.20")), 42);
        // Text that is no number gives -1, which cannot be mistaken for a hardware number of zero.
        QCOMPARE(hardwareTenths(QStringLiteral("x")), -1);
    }

    // The order of the steps matters: both names are first checked with nothing listed, then each
    // gets its entry. The same file is checked under both names, so the name passed in, not the
    // path, picks the listed hash.
    void listedHashes()
    {
        TestEnvironment environment;
        // The functions under test are given no configuration folder, so this process itself has
        // to be pointed at the test's own folders before the first call.
        environment.applyToThisProcess();
        const QByteArray image("image");
        const QString path = environment.home() + QStringLiteral("/temp/updater.tmp");
        environment.writeFile(path, image);

        // A file without a listed hash may be used; its signature or its
        // Content-Length speaks for it.
        QVERIFY(matchesListedHash(path, QStringLiteral("updater.tmp")));
        QVERIFY(matchesListedHash(path, QStringLiteral("changeList.json")));
        // Listed in upper case, the hash must still match and come back in lower case.
        listHash(environment, QStringLiteral("updater.tmp"), sha256(image).toUpper());
        QCOMPARE(listedSha256(QStringLiteral("updater.tmp")), sha256(image));
        QVERIFY(matchesListedHash(path, QStringLiteral("updater.tmp")));
        // This is the hash of other bytes, so the very file that passed under "updater.tmp" must
        // fail under this name.
        listHash(environment, QStringLiteral("changeList.json"), sha256("other"));
        QVERIFY(!matchesListedHash(path, QStringLiteral("changeList.json")));
        // A listed value that is no SHA-256 counts as none.
        listHash(environment, QStringLiteral("tarvelo.tmp"), "1234");
        // "1234" has 4 hex digits where a SHA-256 has 64. It is treated as not listed, rather than
        // as a hash that nothing can match.
        QVERIFY(listedSha256(QStringLiteral("tarvelo.tmp")).isEmpty());
        // Old readers see the general keys as before.
        QSettings versions(environment.config(QLatin1String(serverVersionsIni)), QSettings::IniFormat);
        versions.setValue(QStringLiteral("tarvelo"), 2245301);
        // Writes the value to disk now; otherwise it would wait for the event loop or for the
        // destructor at the end of the test.
        versions.sync();
        QCOMPARE(readValue(serverVersionsIni, programVersionKey).toInt(), 2245301);
    }

    // A listed hash vouches only for a file of its own: through a link it
    // would vouch for a file that lies elsewhere. The link goes, what it
    // leads to stays as it was.
    void listedHashNeedsAFileOfItsOwn_data()
    {
        // The two kinds need different detection: isSymLink() tells a symbolic link, but a hard
        // link looks like a regular file and shows only in its link count.
        QTest::addColumn<QString>("kind");
        QTest::newRow("symbolic link") << "symbolic";
        QTest::newRow("hard link") << "hard";
    }

    // The listed hash is the right one for the bytes behind the link, so a refusal can only come
    // from the link itself.
    void listedHashNeedsAFileOfItsOwn()
    {
        QFETCH(QString, kind);
        TestEnvironment environment;
        environment.applyToThisProcess();
        const QByteArray image("image");
        const QString outside = environment.home() + QStringLiteral("/outside.bin");
        environment.writeFile(outside, image);
        const QString path = environment.home() + QStringLiteral("/temp/orvka_1.3-22.16.bin");
        // symlink() and link() create no folders, so temp/ has to be there first.
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        const QByteArray target = QFile::encodeName(outside);
        const QByteArray name = QFile::encodeName(path);
        QCOMPARE(kind == QLatin1String("symbolic") ? ::symlink(target.constData(), name.constData())
                                                   : ::link(target.constData(), name.constData()),
                 0);
        listHash(environment, QStringLiteral("orvka_1.3-22.16.bin"), sha256(image));

        QVERIFY(!matchesListedHash(path, QStringLiteral("orvka_1.3-22.16.bin")));
        // exists() follows a symbolic link and is false for a dangling one, so isSymLink() is
        // asked as well to show that the name itself is gone.
        QVERIFY(!QFileInfo(path).exists() && !QFileInfo(path).isSymLink());
        // Both links share their bytes with this file, so an emptied or overwritten link would
        // show here.
        QFile kept(outside);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), image);
    }

    // Each row names what the server does, whether the caller passes a hash, the kind of download
    // with its limits, and then what waitForFinished() and result() must say.
    void downloads_data()
    {
        QTest::addColumn<QString>("behaviour");
        QTest::addColumn<bool>("withHash");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<int>("result");

        // Kinds and results travel as int, which Qt Test can store and print without the enums
        // being registered as metatypes; downloads() casts the kind back.
        const int program = int(Downloader::Kind::Program);
        const int versions = int(Downloader::Kind::VersionsFile);
        QTest::newRow("200") << "" << false << program << true << int(Downloader::Result::Done);
        QTest::newRow("200 with its hash") << "" << true << program << true << int(Downloader::Result::Done);
        QTest::newRow("404") << "404" << false << program << false << int(Downloader::Result::HttpError);
        QTest::newRow("redirect") << "redirect" << false << program << false << int(Downloader::Result::HttpError);
        QTest::newRow("cut body") << "cut" << false << program << false << int(Downloader::Result::HttpError);
        QTest::newRow("stall") << "stall" << false << program << false << int(Downloader::Result::Stalled);
        // The hash passed is that of the unaltered body, so the bytes received cannot match it.
        QTest::newRow("altered bytes") << "alter" << true << program << false << int(Downloader::Result::HashMismatch);
        // Without a Content-Length only a listed hash shows it is whole.
        QTest::newRow("no Content-Length, no hash") << "no length" << false << program << false
                                                    << int(Downloader::Result::NotWhole);
        QTest::newRow("no Content-Length, its hash") << "no length" << true << program << true
                                                     << int(Downloader::Result::Done);
        QTest::newRow("cut without Content-Length") << "cut, no length" << false
                                                    << int(Downloader::Kind::Firmware) << false
                                                    << int(Downloader::Result::NotWhole);
        // At a byte every 100 ms the 100000 bytes would take 10000 seconds, so the limit of 2000
        // ms ends it after some 20 bytes.
        QTest::newRow("trickle") << "trickle" << false << program << false << int(Downloader::Result::TooLong);
        QTest::newRow("larger than its kind") << "" << false << int(Downloader::Kind::Signature) << false
                                              << int(Downloader::Result::TooLarge);
        QTest::newRow("endless") << "endless" << false << versions << false << int(Downloader::Result::TooLarge);
        QTest::newRow("100 MB announced") << "100 MB" << false << versions << false
                                          << int(Downloader::Result::TooLarge);
    }

    // Sets the server's behaviour first, then runs one download over an existing file and checks
    // the outcome, the files left behind and the number of requests.
    void downloads()
    {
        QFETCH(QString, behaviour);
        QFETCH(bool, withHash);
        QFETCH(int, kind);
        QFETCH(bool, taken);
        QFETCH(int, result);
        TestEnvironment environment;
        const QByteArray body(100000, 'u');
        LocalHttpServer server;
        server.setBody(QStringLiteral("/updater.tmp"), body);
        // Holds the same bytes as the first address, so a redirect that was followed would look
        // like a good download; the request count at the end tells the two apart.
        server.setBody(QStringLiteral("/elsewhere.tmp"), body);
        QVERIFY(server.start());
        const QString path = QStringLiteral("/updater.tmp");
        // A behaviour that matches no branch, as the empty one of the plain rows, leaves the body
        // served normally. A new row therefore needs its own branch, or it tests a plain 200.
        if (behaviour == QLatin1String("404"))
            server.answerNotFound(path);
        else if (behaviour == QLatin1String("redirect"))
            server.redirect(path, server.url(QStringLiteral("elsewhere.tmp")).toString());
        else if (behaviour == QLatin1String("cut"))
            server.cutBody(path, 5000);
        else if (behaviour == QLatin1String("stall"))
            server.stall(path, 5000);
        else if (behaviour == QLatin1String("alter"))
            server.alterBytes(path);
        else if (behaviour == QLatin1String("no length"))
            server.withoutLength(path);
        else if (behaviour == QLatin1String("cut, no length"))
            server.withoutLength(path, 40000);
        else if (behaviour == QLatin1String("trickle"))
            server.trickle(path, 100);
        else if (behaviour == QLatin1String("endless"))
            server.streamEndless(path);
        else if (behaviour == QLatin1String("100 MB"))
            server.streamEndless(path, 100 * 1024 * 1024);

        const QString target = environment.home() + QStringLiteral("/temp/updater.tmp");
        // An older download stays when a new one fails.
        environment.writeFile(target, "older");
        Downloader downloader;
        downloader.setStallTimeout(500);
        // A byte every 100 ms is never silent for 500 ms.
        downloader.setTimeLimit(2000);
        // Connected before the start, so that a finish that comes early is counted too.
        QSignalSpy finished(&downloader, &Downloader::finished);
        QElapsedTimer took;
        took.start();
        QVERIFY(downloader.startDownload(server.url(QStringLiteral("updater.tmp")), target, Downloader::Kind(kind),
                                         withHash ? sha256(body) : QByteArray()));
        // The bytes go to a part file beside the target, there as soon as startDownload() returns,
        // which is how the older file can outlive a failure.
        QVERIFY(QFile::exists(target + QStringLiteral(".part")));
        QCOMPARE(downloader.waitForFinished(), taken);
        // Each ends within its limit, however the server goes on.
        QVERIFY2(took.elapsed() < 10000, QByteArray::number(took.elapsed()));
        QCOMPARE(finished.count(), 1);
        // A cut body may end as an error of the connection or as too few bytes.
        if (behaviour == QLatin1String("cut"))
            QVERIFY(downloader.result() == Downloader::Result::HttpError
                    || downloader.result() == Downloader::Result::NotWhole);
        else
            QCOMPARE(int(downloader.result()), result);
        QVERIFY(!QFile::exists(target + QStringLiteral(".part")));
        // The body is plain ASCII, so the way through a QString and back leaves it unchanged.
        QCOMPARE(environment.readFile(target).toUtf8(), taken ? body : QByteArray("older"));
        // One request; Qt's HTTP client asks once more by itself when the
        // server has closed the connection before the client, slow on a busy
        // machine, has taken in a byte of the answer.
        QVERIFY2(server.requestsFor(path) == 1 || server.requestsFor(path) == 2,
                 QByteArray::number(server.requestsFor(path)));
        QCOMPARE(server.requestsFor(QStringLiteral("/elsewhere.tmp")), 0);
    }

    void downloadThatCannotStart()
    {
        TestEnvironment environment;
        LocalHttpServer server;
        server.setBody(QStringLiteral("/updater.tmp"), "x");
        QVERIFY(server.start());
        Downloader downloader;
        // A folder that does not exist: nothing is asked of the server.
        QVERIFY(!downloader.startDownload(server.url(QStringLiteral("updater.tmp")),
                                          environment.home() + QStringLiteral("/missing/updater.tmp"),
                                          Downloader::Kind::Program));
        // The reason can be read at once after the false return, without waiting for a finish.
        QCOMPARE(downloader.result(), Downloader::Result::CannotCreate);
        // The next download of the same downloader goes out behind anything the
        // failed start sent: once it is in, a request of the failed one would be too.
        server.setBody(QStringLiteral("/elsewhere.tmp"), "y");
        QVERIFY(downloader.startDownload(server.url(QStringLiteral("elsewhere.tmp")),
                                         environment.home() + QStringLiteral("/elsewhere.tmp"), Downloader::Kind::Program));
        // The wait has to come before the two counts: a count of zero taken earlier could just
        // mean that a request was still under way.
        QVERIFY(downloader.waitForFinished());
        QCOMPARE(server.requestsFor(QStringLiteral("/updater.tmp")), 0);
        QCOMPARE(server.requestsFor(QStringLiteral("/elsewhere.tmp")), 1);
    }

    // The seams of a test run may shorten a download's bounds but never lift
    // them: past a bound, zero or negative, the bound holds.
    void seamsOnlyShortenTheBounds_data()
    {
        QTest::addColumn<int>("stallMs");
        QTest::addColumn<int>("timeLimitMs");
        QTest::addColumn<int>("expectedStallMs");
        QTest::addColumn<int>("expectedTimeLimitMs");
        // Taken from the downloader, so the rows follow a changed bound. They hold only while the
        // bounds lie above 500 and 2000 ms and below 600000 and 3600000 ms.
        const int stallBound = Downloader::defaultStallMs;
        const int timeBound = Downloader::limitsOf(Downloader::Kind::VersionsFile).timeLimitMs;
        QTest::newRow("shorter") << 500 << 2000 << 500 << 2000;
        QTest::newRow("unset") << 0 << 0 << stallBound << timeBound;
        QTest::newRow("past the bounds") << 600000 << 3600000 << stallBound << timeBound;
        QTest::newRow("negative") << -1 << -1 << stallBound << timeBound;
    }

    void seamsOnlyShortenTheBounds()
    {
        QFETCH(int, stallMs);
        QFETCH(int, timeLimitMs);
        QFETCH(int, expectedStallMs);
        QFETCH(int, expectedTimeLimitMs);
        TestEnvironment environment;
        LocalHttpServer server;
        server.setBody(QStringLiteral("/versions.ini"), "[versions]\n");
        QVERIFY(server.start());
        TestSeams seams;
        seams.downloadStallMs = stallMs;
        seams.downloadTimeLimitMs = timeLimitMs;
        Downloader downloader;
        // The seams go in before the start. The stall timeout can be read back right away, but the
        // time limit depends on the kind of download, so it is read only after startDownload() has
        // been given one.
        downloader.applyTestSeams(seams);
        QCOMPARE(downloader.stallTimeout(), expectedStallMs);
        QVERIFY(downloader.startDownload(server.url(QStringLiteral("versions.ini")),
                                         environment.home() + QStringLiteral("/versions.ini"),
                                         Downloader::Kind::VersionsFile));
        QCOMPARE(downloader.limits().timeLimitMs, expectedTimeLimitMs);
        // The outcome does not matter here; the wait lets the download end while the server still
        // lives.
        downloader.waitForFinished();
    }

    // Asks for an answer of any status within a limit, and covers the two ways to get none: a
    // server that stays silent and a port where nobody listens.
    void addressProbe()
    {
        LocalHttpServer server;
        server.setBody(QStringLiteral("/guide.pdf"), QByteArray(5000, 'p'));
        QVERIFY(server.start());
        server.stall(QStringLiteral("/slow.pdf"), 0);
        server.setBody(QStringLiteral("/slow.pdf"), "p");
        // The limits where an answer is expected leave a busy machine room.
        QVERIFY(addressAnswers(server.url(QStringLiteral("guide.pdf")), 30000));
        // An error page is an answer too.
        QVERIFY(addressAnswers(server.url(QStringLiteral("missing.pdf")), 30000));

        // Silence: no once the limit has passed, not later.
        QElapsedTimer waited;
        waited.start();
        QVERIFY(!addressAnswers(server.url(QStringLiteral("slow.pdf")), 1000));
        // The lower bound is 900 and not 1000 because a timer may fire slightly early; the upper
        // one leaves room for a busy machine.
        QVERIFY2(waited.elapsed() >= 900 && waited.elapsed() < 10000, QByteArray::number(waited.elapsed()));

        // Nothing listens: no at once, long before the limit.
        QTcpServer closed;
        // Port 0 lets the system pick a free port. Its number has to be read before close(), after
        // which serverPort() gives 0.
        QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
        const quint16 unused = closed.serverPort();
        closed.close();
        waited.restart();
        QVERIFY(!addressAnswers(QUrl(QStringLiteral("http://127.0.0.1:%1/guide.pdf").arg(unused)), 30000));
        // Well under the limit of 30000 ms, so it was the refused connection that ended the probe
        // and not the timeout.
        QVERIFY2(waited.elapsed() < 10000, QByteArray::number(waited.elapsed()));
    }
};

// Runs the tests with a QCoreApplication: the downloads get their event loop, and no display is
// needed.
QTEST_GUILESS_MAIN(UpdateFilesTest)
#include "tst_updatefiles.moc"
