/*
 * Checks how raw bytes from the line become displayable lines, however the reads happen to cut
 * them. Chunks go through a splitter that keeps the unfinished rest between calls, so the order of
 * the chunks matters and each case starts with a fresh splitter. Lines beyond a fixed length come
 * out as several pieces flagged as belonging together, with secrets masked across the cuts.
 * Complete answers take a separate path that breaks text in one call, and the search for a
 * half-arrived secret key is tested directly.
 */
#include "link/liveinput.h"
#include "link/secrets.h"

#include <QtTest>

namespace {

const int bound = LiveInputSplitter::pieceLength;

// Every chunk through one splitter; each line as shown, pieces marked.
QStringList shownLines(const QList<QByteArray> &chunks, LiveInputSplitter *splitter = nullptr)
{
    // Used when the caller passes no splitter; a caller that wants to look at the pending rest
    // afterwards passes its own.
    LiveInputSplitter own;
    LiveInputSplitter *used = splitter ? splitter : &own;
    QStringList lines;
    for (const QByteArray &chunk : chunks) {
        for (const LiveLine &line : used->feed(chunk))
            lines << line.shown();
    }
    return lines;
}

// A line's pieces joined again, their marks taken off.
QString joined(const QList<LiveLine> &pieces)
{
    QString text;
    for (const LiveLine &piece : pieces)
        text += piece.text;
    return text;
}

// The harshest chunking: every multi-byte character and every CR LF pair is cut.
QList<QByteArray> byteByByte(const QByteArray &bytes)
{
    QList<QByteArray> chunks;
    for (const char byte : bytes)
        chunks << QByteArray(1, byte);
    return chunks;
}

} // namespace

class LiveInputTest : public QObject
{
    Q_OBJECT

private slots:
    void linesAcrossChunks_data()
    {
        QTest::addColumn<QList<QByteArray>>("chunks");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("pending");
        QTest::newRow("a line completed by the next chunk") << QList<QByteArray>{"GSM: O", "N\r\n"}
                                                            << QStringList{"GSM: ON"} << QString();
        // The LF of a CR LF pair ends an empty line, and empty lines are not reported, so a pair
        // cut between two chunks adds no extra line.
        QTest::newRow("blank lines vanish") << QList<QByteArray>{"\r\n\r\n"} << QStringList{} << QString();
        QTest::newRow("the rest waits for its end") << QList<QByteArray>{"a\r\nb", "c\n"} << QStringList{"a", "bc"}
                                                    << QString();
        QTest::newRow("CR alone and LF alone end lines") << QList<QByteArray>{"one\rtwo\nthree"}
                                                         << QStringList{"one", "two"} << QStringLiteral("three");
        // The explicit length of 23 is needed: built from the bare literal, the array would end at
        // the first zero byte.
        QTest::newRow("zero bytes are dropped, not the rest")
                << QList<QByteArray>{QByteArray("GSM\0: ON\r\n+CREG\0: 0,1\r\n", 23)}
                << QStringList{"GSM: ON", "+CREG: 0,1"} << QString();
        const QByteArray word = QStringLiteral("Привет").toUtf8();
        // Each of these letters takes two bytes, so three bytes are the first letter and half of
        // the second.
        QTest::newRow("a character split between chunks")
                << QList<QByteArray>{word.left(3), word.mid(3) + "\r\n"} << QStringList{"Привет"} << QString();
        const QByteArray emoji = QStringLiteral("SMS: \U0001F600 ok\r\n").toUtf8();
        QTest::newRow("a four-byte character byte by byte") << byteByByte(emoji)
                                                            << QStringList{QStringLiteral("SMS: \U0001F600 ok")}
                                                            << QString();
        QTest::newRow("a broken byte is replaced, its neighbours kept")
                << QList<QByteArray>{"ab\xff", "cd\r\n"} << QStringList{QStringLiteral("ab\uFFFDcd")} << QString();
        // F0 9F begins a four-byte character and E2 82 a three-byte one; each valid but unfinished
        // beginning gives a single U+FFFD. The ^ also ends the hex escape, which would run on into
        // a following hex digit.
        QTest::newRow("a broken sequence is one replacement, cut or not")
                << byteByByte("x\xf0\x9f^y\xe2\x82\r\n") << QStringList{QStringLiteral("x\uFFFD^y\uFFFD")} << QString();
        QTest::newRow("the same, in one piece") << QList<QByteArray>{"x\xf0\x9f^y\xe2\x82\r\n"}
                                                << QStringList{QStringLiteral("x\uFFFD^y\uFFFD")} << QString();
        // Here no two bytes form a valid beginning, so each byte is replaced on its own: ED A0 80
        // (the surrogate D800) gives three, C0 AF (an overlong slash) two.
        QTest::newRow("no surrogates or overlong forms") << QList<QByteArray>{"\xed\xa0\x80|\xc0\xaf\n"}
                                                         << QStringList{QStringLiteral("\uFFFD\uFFFD\uFFFD|\uFFFD\uFFFD")}
                                                         << QString();
        // The value is cut between the chunks, so masking has to work on the joined line and not
        // on each chunk.
        QTest::newRow("a secret is masked") << QList<QByteArray>{"at$sim_pin1=12", "34\r\n"}
                                            << QStringList{"at$sim_pin1=****"} << QString();
    }

    void linesAcrossChunks()
    {
        QFETCH(QList<QByteArray>, chunks);
        QFETCH(QStringList, lines);
        QFETCH(QString, pending);
        LiveInputSplitter splitter;
        QCOMPARE(shownLines(chunks, &splitter), lines);
        QCOMPARE(splitter.pending(), pending);
    }

    void longLinesGoOnInMarkedPieces_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<QList<int>>("pieces");
        // A full piece may not be given out as continued until another character follows; if the
        // line ends there, it is whole and unmarked.
        QTest::newRow("at the bound, whole") << bound << QList<int>{bound};
        QTest::newRow("one past the bound") << bound + 1 << QList<int>{bound, 1};
        QTest::newRow("three pieces") << 3 * bound - 5 << QList<int>{bound, bound, bound - 5};
    }

    void longLinesGoOnInMarkedPieces()
    {
        QFETCH(int, length);
        QFETCH(QList<int>, pieces);
        QByteArray line;
        // Each digit is its own position modulo 10, so a character lost or doubled at a cut shows
        // in the joined text.
        while (line.size() < length)
            line += QByteArray::number(line.size() % 10);
        // The last size puts the line and its CR LF in one chunk and leaves "next" for a second.
        for (const int chunkSize : {1, 7, 4096, length + 2}) {
            LiveInputSplitter splitter;
            QList<LiveLine> out;
            const QByteArray bytes = line + "\r\nnext";
            for (int at = 0; at < bytes.size(); at += chunkSize)
                out += splitter.feed(bytes.mid(at, chunkSize));
            QCOMPARE(out.size(), pieces.size());
            for (int i = 0; i < out.size(); ++i) {
                QCOMPARE(out.at(i).text.size(), pieces.at(i));
                QCOMPARE(out.at(i).continuation, i > 0);
                QCOMPARE(out.at(i).continues, i + 1 < out.size());
                // The mark is added by shown() alone; text has exactly the expected length without
                // it.
                QCOMPARE(out.at(i).shown().endsWith(LiveInputSplitter::continuedMark), i + 1 < out.size());
            }
            QCOMPARE(out.first().isWhole(), out.size() == 1);
            QCOMPARE(joined(out), QString::fromLatin1(line));
            QCOMPARE(splitter.pending(), QStringLiteral("next"));
        }
    }

    void noPieceSplitsASurrogatePair()
    {
        // The emoji takes two UTF-16 units, at bound - 1 and bound, so a cut at the bound would
        // separate them. The piece ends one unit early instead.
        const QString line = QString(bound - 1, QLatin1Char('x')) + QStringLiteral("\U0001F600tail");
        const QList<LiveLine> pieces = LiveInputSplitter().feed(line.toUtf8() + '\n');
        QCOMPARE(pieces.size(), 2);
        QCOMPARE(pieces.at(0).text.size(), bound - 1);
        QVERIFY(pieces.at(1).text.startsWith(QStringLiteral("\U0001F600")));
        // The pieces of cutIntoPieces carry their mark, unlike the text of a LiveLine: bound - 1
        // characters and one for the mark.
        QCOMPARE(LiveInputSplitter::cutIntoPieces(line).at(0).size(), bound - 1 + 1);
    }

    // The value of a secret runs to the line end: in a line cut into pieces,
    // no piece may show it, wherever the cut falls.
    void secretsInCutLinesStayMasked_data()
    {
        QTest::addColumn<int>("keyAt");
        QTest::newRow("key well inside the first piece") << 100;
        QTest::newRow("key across the first cut") << bound - 5;
        // The key is 11 characters long and ends at bound - 2, which leaves room for just one
        // character of the value before the cut.
        QTest::newRow("key ending at the first cut") << bound - 12;
        QTest::newRow("key in a later piece") << 2 * bound + 300;
    }

    void secretsInCutLinesStayMasked()
    {
        QFETCH(int, keyAt);
        const QString secret = QStringLiteral("s3cr3t");
        QString line = QString(keyAt, QLatin1Char('-')) + QStringLiteral("at$orv_pwd=");
        // The secret is repeated over several pieces, so a piece left unmasked would contain it in
        // full somewhere.
        while (line.size() < 4 * bound)
            line += secret;
        const QList<LiveLine> pieces = LiveInputSplitter().feed(line.toUtf8() + "\r\n");
        QVERIFY(pieces.size() > 1);
        QString shown;
        for (const LiveLine &piece : pieces) {
            QVERIFY(!piece.text.contains(QLatin1String("s3cr")));
            // A masked value may be longer than what it hides.
            QVERIFY(piece.text.size() <= bound + maskedValue.size());
            shown += piece.text;
        }
        // Everything before the key is shown, the key whole, then only asterisks.
        QVERIFY2(shown.startsWith(QString(keyAt, QLatin1Char('-')) + QStringLiteral("at$orv_pwd=****")),
                 qPrintable(shown.left(keyAt + 20)));
        // Skips the dashes and the 11 characters of the key; all that remains must be asterisks.
        // This also catches fragments of the secret too short for the search in the loop.
        QCOMPARE(shown.mid(keyAt + 11).count(QLatin1Char('*')), shown.size() - keyAt - 11);
    }

    void answersAreBrokenLikeLiveLines()
    {
        // Two full pieces and ten characters over. As the run is one repeated digit, left(bound)
        // stands for the second piece as well.
        const QString longRun(2 * bound + 10, QLatin1Char('7'));
        const QString answer = QStringLiteral("at$orv_all?\r^ORV_NAME:OrvMi\r\n") + longRun + QStringLiteral("\r\n\r\nOK\r\n");
        const QString broken = LiveInputSplitter::breakLongLines(answer);
        // Unlike feed(), this keeps the lone CR, the blank line and the line ends as they came; it
        // adds just the mark and an LF after each full piece.
        QCOMPARE(broken, QStringLiteral("at$orv_all?\r^ORV_NAME:OrvMi\r\n") + longRun.left(bound) + QStringLiteral("\\\n")
                                 + longRun.left(bound) + QStringLiteral("\\\n") + longRun.left(10)
                                 + QStringLiteral("\r\n\r\nOK\r\n"));
        const QString shortAnswer = QStringLiteral("at$orv_soft?\r^ORV_SOFT:2.2\r\n\r\nOK\r\n");
        QCOMPARE(LiveInputSplitter::breakLongLines(shortAnswer), shortAnswer);
        // Empty text gives one empty piece, not an empty list.
        QCOMPARE(LiveInputSplitter::cutIntoPieces(QString()), QStringList{QString()});
    }

    void unfinishedSecretKeys_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("length");
        QTest::newRow("nothing") << "GSM: ON" << 0;
        // The result counts the characters at the end of the text that could still grow into a
        // secret's key: "at$sim_p" is 8, the "xx " before it does not count.
        QTest::newRow("half a command key") << "xx at$sim_p" << 8;
        QTest::newRow("half an answer key, upper case") << "x^SIM_PWD" << 8;
        QTest::newRow("a whole key is no unfinished one") << "at$orv_pwd=" << 0;
        QTest::newRow("a lone caret") << "level ^" << 1;
        // Shares "at$sim_" with a secret's key but departs from it at the next letter, so nothing
        // is left to wait for.
        QTest::newRow("not a secret's key") << "at$sim_apn" << 0;
    }

    void unfinishedSecretKeys()
    {
        QFETCH(QString, text);
        QFETCH(int, length);
        QCOMPARE(unfinishedSecretKeyLength(text), length);
    }
};

QTEST_GUILESS_MAIN(LiveInputTest)
#include "tst_liveinput.moc"
