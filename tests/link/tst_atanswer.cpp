/*
 * Feeds an AT answer judge whole, split and oversized input, and checks its verdict and how far it
 * reads. A judge is built from a command and an optional marker; feed returns how many bytes it
 * took, so whatever follows the final line stays with the caller. Judging goes from the echo,
 * through the marker, to a final line standing on its own, and the rows pin down those steps. The
 * bound tests repeat this around AtAnswer::maxLength, and the last tests check the conversion
 * between text and UCS-2 hex. The slots share no state: each builds what it needs from its own
 * row.
 */
#include "link/atanswer.h"
#include "link/ucs2hex.h"

#include <QtTest>

// addColumn and QFETCH carry the outcome through Qt's metatype system, which has to know the enum.
Q_DECLARE_METATYPE(AtAnswer::Outcome)

class AtAnswerTest : public QObject
{
    Q_OBJECT

private slots:
    // An empty marker means that the final line after the echo is enough; an empty command means
    // that there is no echo to wait for. The Pending rows have an empty leftOver, because bytes
    // read while still waiting count as taken.
    void judging_data()
    {
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<QByteArray>("marker");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<AtAnswer::Outcome>("outcome");
        QTest::addColumn<QByteArray>("leftOver");   // what belongs to the next reader

        using O = AtAnswer::Outcome;
        // The CR LF after OK belongs to the answer, so the left-over begins at GSM.
        QTest::newRow("read answer")
                << QByteArray("at$orv_hard?\r") << QByteArray("^ORV_HARD:")
                << QByteArray("at$orv_hard?\r^ORV_HARD:2.1\r\n\r\nOK\r\nGSM: ON\r\n") << O::Ok << QByteArray("GSM: ON\r\n");
        QTest::newRow("write accepted")
                << QByteArray("at$srv_port=5000\r") << QByteArray()
                << QByteArray("at$srv_port=5000\r\r\nOK\r\n") << O::Ok << QByteArray();
        QTest::newRow("write refused")
                << QByteArray("at$srv_port=x\r") << QByteArray()
                << QByteArray("at$srv_port=x\r\r\nERROR\r\n") << O::Error << QByteArray();
        // The line ends in the letters of ERROR but has an outcome of its own, so it has to be
        // judged as a whole line.
        QTest::newRow("service mode closed")
                << QByteArray("at$srv_port=1\r") << QByteArray()
                << QByteArray("at$srv_port=1\r\r\nACCESS ERROR\r\n") << O::AccessError << QByteArray();
        QTest::newRow("a stale OK before the echo is not the answer")
                << QByteArray("at$sim_pin1?\r") << QByteArray()
                << QByteArray("\r\nOK\r\nat$sim_pin1?\r") << O::Pending << QByteArray();
        QTest::newRow("letters OK inside a value do not end it")
                << QByteArray("at$sim_apn1?\r") << QByteArray()
                << QByteArray("at$sim_apn1?\r^SIM_APN1:OK.ERROR.OKTEL\r\n\r\nOK\r\n") << O::Ok << QByteArray();
        QTest::newRow("a line that merely starts with OK")
                << QByteArray("at$x?\r") << QByteArray()
                << QByteArray("at$x?\r^X:1\r\nOKAY\r\n") << O::Pending << QByteArray();
        // The OK is taken but decides nothing, because the marker has not been seen yet.
        QTest::newRow("the final word waits for the marker")
                << QByteArray("at$orv_imei?\r") << QByteArray("^ORV_IMEI:")
                << QByteArray("at$orv_imei?\r\r\nOK\r\n") << O::Pending << QByteArray();
        QTest::newRow("stray lines before the echo")
                << QByteArray("at$orv_soft?\r") << QByteArray("^ORV_SOFT:")
                << QByteArray("GPRS: OK\r\nERROR\r\nat$orv_soft?\r^ORV_SOFT:22.3\r\n\r\nOK\r\n") << O::Ok << QByteArray();
        // Judging starts at once: ERROR decides, 18 of the 22 bytes are taken, and the later OK
        // stays unread.
        QTest::newRow("no command: the first final line")
                << QByteArray() << QByteArray()
                << QByteArray("some text\r\nERROR\r\nOK\r\n") << O::Error << QByteArray("OK\r\n");
        // Command and marker are the same here, so the echo itself satisfies the marker and the
        // next final line counts.
        QTest::newRow("echo with two CRs")
                << QByteArray("at$orv_dbg=0\r") << QByteArray("at$orv_dbg=0\r")
                << QByteArray("at$orv_dbg=0\r\r\r\nOK\r\n") << O::Ok << QByteArray();
    }

    void judging()
    {
        QFETCH(QByteArray, command);
        QFETCH(QByteArray, marker);
        QFETCH(QByteArray, input);
        QFETCH(AtAnswer::Outcome, outcome);
        QFETCH(QByteArray, leftOver);

        // Whole, and byte by byte as a slow line delivers it: same judgement.
        AtAnswer whole(command, marker);
        const int consumed = whole.feed(input);
        QCOMPARE(whole.outcome(), outcome);
        QCOMPARE(input.mid(consumed), leftOver);
        // The judge keeps the taken bytes as they came, with the echo and any stray lines before
        // it.
        QCOMPARE(whole.bytes(), input.left(consumed));

        AtAnswer pieces(command, marker);
        int taken = 0;
        for (int i = 0; i < input.size() && !pieces.isAnswered(); ++i)
            taken += pieces.feed(input.mid(i, 1));
        QCOMPARE(pieces.outcome(), outcome);
        // A Pending judge has no end to compare. For "write accepted" the whole input is 23 bytes;
        // fed singly, the judge may be done at the CR of the final line, after 22.
        if (outcome != AtAnswer::Outcome::Pending) {
            // A CR LF split between two reads leaves the LF to the next reader.
            QVERIFY(taken == consumed || taken == consumed - 1);
        }
    }

    // Answers arrive in the pieces a port delivers. The largest real ones are
    // taken whole; text that never ends its answer is kept only up to the
    // bound, where the exchange ends as too long.
    void answerLengthIsBounded_data()
    {
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<AtAnswer::Outcome>("outcome");

        using O = AtAnswer::Outcome;
        QByteArray bulk("at$orv_all?\r");
        // The loop stops after 2837 rows, and with the final line the input is 614537 bytes. Cut
        // into 4096s, the last piece has 137 bytes, so the closing CR LF is not split and the Ok
        // row can be compared with the whole input.
        for (int line = 0; bulk.size() < 600 * 1024; ++line)
            bulk += "^GPIO_TEXT" + QByteArray::number(line) + ":" + QByteArray(200, 'A') + "\r\n";
        QTest::newRow("a bulk answer of 600 KB") << QByteArray("at$orv_all?\r") << bulk + "\r\nOK\r\n" << O::Ok;
        QTest::newRow("no final line after the echo")
                << QByteArray("at$orv_all?\r")
                << "at$orv_all?\r^ORV_ALL:" + QByteArray(AtAnswer::maxLength, '7') << O::TooLong;
        // Bytes that come before the echo count toward the bound too; one more than maxLength is
        // enough.
        QTest::newRow("no echo at all")
                << QByteArray("at$orv_all?\r") << QByteArray(AtAnswer::maxLength + 1, '\n') << O::TooLong;
        QTest::newRow("no line end and no command")
                << QByteArray() << QByteArray(AtAnswer::maxLength + 1, '7') << O::TooLong;
        // Exactly maxLength bytes are still held without a verdict. The feed after the loop then
        // turns this row TooLong as well.
        QTest::newRow("just within the bound")
                << QByteArray("at$orv_all?\r") << QByteArray(AtAnswer::maxLength, '7') << O::Pending;
    }

    void answerLengthIsBounded()
    {
        QFETCH(QByteArray, command);
        QFETCH(QByteArray, input);
        QFETCH(AtAnswer::Outcome, outcome);
        AtAnswer answer(command);
        const int piece = 4096;
        int offered = 0;
        int taken = 0;
        // offered moves on by a full piece even when feed took less of it; taken adds up what was
        // really accepted.
        for (; offered < input.size() && !answer.isAnswered(); offered += piece)
            taken += answer.feed(input.mid(offered, piece));
        QCOMPARE(answer.outcome(), outcome);
        QVERIFY(answer.bytes().size() <= AtAnswer::maxLength);
        if (outcome == AtAnswer::Outcome::Ok) {
            QCOMPARE(answer.bytes(), input);
        } else {
            // What was not taken is left on the line; not even a final line
            // is taken once the bound is full.
            QCOMPARE(taken, answer.bytes().size());
            QCOMPARE(answer.feed("\r\nOK\r\n"), 0);
            QCOMPARE(answer.outcome(), AtAnswer::Outcome::TooLong);
        }
    }

    void nonAsciiValueArrivesWhole()
    {
        const QByteArray command("at$sms_text1?\r");
        const QByteArray input = command + QStringLiteral("^SMS_TEXT1:Привет, мир\r\n\r\nOK\r\n").toUtf8();
        AtAnswer answer(command);
        // Cut inside a two-byte character.
        const int cut = command.size() + 13;
        answer.feed(input.left(cut));
        answer.feed(input.mid(cut));
        QVERIFY(answer.isAnswered());
        QVERIFY(answer.text().contains(QStringLiteral("^SMS_TEXT1:Привет, мир\r\n")));
    }

    // Each UTF-16 unit becomes four hex digits, high byte first: U+0414 gives 0414.
    void ucs2Hex_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("hex");
        QTest::newRow("ascii") << "abc" << "006100620063";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("cyrillic") << "Да" << "04140430";
        // A character above U+FFFF takes two UTF-16 units, D83D and DE00, so it gives eight
        // digits.
        QTest::newRow("surrogate pair stays two units") << QString::fromUtf8("\xF0\x9F\x98\x80") << "D83DDE00";
    }

    void ucs2Hex()
    {
        QFETCH(QString, text);
        QFETCH(QString, hex);
        QCOMPARE(toUcs2Hex(text), hex);
        QCOMPARE(fromUcs2Hex(hex), text);
        // Digits are written in upper case but read in either case.
        QCOMPARE(fromUcs2Hex(hex.toLower()), text);
    }

    void ucs2HexIgnoresAnIncompleteGroup()
    {
        // Eleven digits hold two full groups, 0041 and 0042; the last three, 004, give no
        // character.
        QCOMPARE(fromUcs2Hex(QStringLiteral("00410042004")), QStringLiteral("AB"));
    }
};

QTEST_GUILESS_MAIN(AtAnswerTest)
#include "tst_atanswer.moc"
