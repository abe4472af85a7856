// The value of a setting from the modem's answers or a settings file, the
// defaults map, the settings version of a file, the phone-group masks and the
// read's query plan.
#include "link/commandvalues.h"
#include "link/phonegroupmask.h"
#include "link/settingsreadplan.h"

#include <QtTest>

namespace {

// One settings-file record: its length in four digits, the command, the end.
QString record(const QString &command)
{
    // The length counts the command alone, in UTF-16 units and not UTF-8 bytes:
    // "at$sim_apn1=internet" gives 0020, and the Cyrillic name in the rows below gives 0023 though
    // it takes 31 bytes once encoded. The command is joined on after arg() has run, so a % inside
    // it stays as written.
    return QStringLiteral("%1").arg(command.size(), 4, 10, QLatin1Char('0')) + command + QStringLiteral("%%%OK^^^");
}

// A settings file of the records (its end record added when missing), read.
SettingsFile settingsFile(const QString &text)
{
    // 0011 is the length of "at$boot_end", in the same form as the other records.
    const QString end = QStringLiteral("0011at$boot_end%%%OK");
    // A text that already holds the end record is parsed as given, so a test can choose its own
    // version trailer or leave it out. Other text gets the end record and a current trailer.
    return SettingsFile::parse((text.contains(end) ? text : text + end + QStringLiteral(" | api_ver=22")).toUtf8());
}

// One read exchange as the modem sends it.
QByteArray answer(const QByteArray &key, const QByteArray &value)
{
    // The echo keeps the key's case and the answer line carries it in capitals: sim_rtn with 5
    // gives "at$sim_rtn?\r^SIM_RTN:5\r\n\r\nOK\r\n".
    return "at$" + key + "?\r^" + key.toUpper() + ':' + value + "\r\n\r\nOK\r\n";
}

// The key appears only in the echo here, with no ^ line after it. That is enough for the command
// to count as asked, so a refused query yields its default without being reported missing.
QByteArray refused(const QByteArray &key)
{
    return "at$" + key + "?\r\r\nERROR\r\n";
}

} // namespace

// The class has no fields, and the tests that need a CommandValues build their own, so no defaults
// or answers leak from one row into the next. Qt Test calls a slot ending in _data first, to fill
// the rows of the slot it is named after.
class CommandValuesTest : public QObject
{
    Q_OBJECT

private slots:
    void extractTakesTheTextUpToTheMarker_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("found");
        QTest::newRow("up to the marker") << "a=1%b=2%" << "b=" << "2" << true;
        // An empty value that was found differs from an absent key only in the flag, which is why
        // callers need it.
        QTest::newRow("marker at once") << "a=%b=2%" << "a=" << "" << true;
        QTest::newRow("no marker: the rest") << "x | api_ver=22" << " | api_ver=" << "22" << true;
        QTest::newRow("first occurrence") << "k=1%k=2%" << "k=" << "1" << true;
        QTest::newRow("absent") << "a=1%" << "b=" << "" << false;
        QTest::newRow("empty text") << "" << "b=" << "" << false;
        // An empty key has to be turned away explicitly, because a plain QString search for an
        // empty string succeeds at position 0.
        QTest::newRow("empty key") << "a=1%" << "" << "" << false;
        QTest::newRow("case matters") << "A=1%" << "a=" << "" << false;
    }

    void extractTakesTheTextUpToTheMarker()
    {
        QFETCH(QString, text);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(bool, found);
        // Starting from the opposite of the expected flag makes the test fail if extract leaves it
        // unwritten, on success or on failure.
        bool wasFound = !found;
        QCOMPARE(CommandValues::extract(text, key, QStringLiteral("%"), &wasFound), value);
        QCOMPARE(wasFound, found);
    }

    void fileModeReadsRecords_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("missing");
        const QString apn = record(QStringLiteral("at$sim_apn1=internet"));
        QTest::newRow("a value") << apn << "at$sim_apn1=" << "internet" << 0;
        QTest::newRow("an empty value") << record(QStringLiteral("at$sim_apn1=")) << "at$sim_apn1=" << "" << 0;
        // The = belongs to the key: "at$rtc_event1=" is no prefix of "at$rtc_event12=", as the
        // character after the 1 differs.
        QTest::newRow("a longer key does not match")
                << record(QStringLiteral("at$rtc_event12=1,0,0,0,8,0")) << "at$rtc_event1=" << "" << 1;
        // The counterpart of the row above: without its = the command is a plain prefix of the
        // record, and still must not match.
        QTest::newRow("a command without its =") << apn << "at$sim_apn1" << "" << 1;
        // The value's own % runs into the record's end, so the text reads 50%%%%OK^^^. Cutting at
        // the first % or at the first %%% would give 50 and lose a character.
        QTest::newRow("a value that holds %") << record(QStringLiteral("at$sim_apn1=50%"))
                                               << "at$sim_apn1=" << "50%" << 0;
        QTest::newRow("non-ASCII value") << record(QStringLiteral("at$sim_apn1=интернет.ru"))
                                         << "at$sim_apn1=" << QStringLiteral("интернет.ru") << 0;
        QTest::newRow("absent") << apn << "at$sim_apn2=" << "" << 1;
    }

    void fileModeReadsRecords()
    {
        QFETCH(QString, file);
        QFETCH(QString, command);
        QFETCH(QString, value);
        QFETCH(int, missing);
        CommandValues values;
        QStringList missed;
        values.missingCommand = [&missed](const QString &key) { missed << key; };
        // Every row has a default in place, so an empty result shows that a settings file never
        // falls back on the map, whether the command is missing or its value is empty.
        values.addDefault(command, QStringLiteral("not for files"));
        values.useSettingsFile(settingsFile(file));
        QCOMPARE(values.value(command), value);
        QCOMPARE(missed.size(), missing);
        // With a file the callback gets the command just as it was asked for, = included. With
        // modem answers it gets the key without the =, as the rows of the next test show.
        if (missing)
            QCOMPARE(missed.first(), command);
    }

    void modemModeReadsAnswerLines_data()
    {
        QTest::addColumn<QByteArray>("answers");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("missed");
        // The two names share a prefix and both are present, so a search for event1 that ignored
        // where the name ends could confuse them.
        const QByteArray events = answer("rtc_event1", "1,0,0,0,8,0") + answer("rtc_event10", "2,5,0,0,9,0");
        // The time holds colons of its own: only the first one, after the name, separates, and the
        // other two stay in the value.
        QTest::newRow("value after the first colon") << answer("adc_send", "5,00:10:00") << "at$adc_send="
                                                      << "5,00:10:00" << "";
        QTest::newRow("first of two names alike") << events << "at$rtc_event1=" << "1,0,0,0,8,0" << "";
        QTest::newRow("the longer name") << events << "at$rtc_event10=" << "2,5,0,0,9,0" << "";
        // The OK inside the value must not be taken for the final line of the answer.
        QTest::newRow("a value holding OK") << answer("id_keep", "OK\tOK") << "at$id_keep=" << "OK\tOK" << "";
        QTest::newRow("UTF-8 decoded whole") << answer("sim_apn1", "интернет") << "at$sim_apn1="
                                             << QStringLiteral("интернет") << "";
        QTest::newRow("ERROR answer: the default") << refused("sim_chg") << "at$sim_chg=" << "30" << "";
        // The default is returned here too, but unlike a refused query the command occurs nowhere
        // in the answers, so it is also reported missing.
        QTest::newRow("absent: the default") << answer("sim_rtn", "5") << "at$sim_chg=" << "30" << "at$sim_chg";
        QTest::newRow("absent without default") << answer("sim_rtn", "5") << "at$tel_nb1=" << "" << "at$tel_nb1";
        QTest::newRow("empty value: the default") << answer("sim_chg", "") << "at$sim_chg=" << "30" << "";
        // In this row and the next the command is present but no value can be read from it, so the
        // default applies and nothing is reported.
        QTest::newRow("colon first: the default") << QByteArray("at$sim_chg:7\r\n") << "at$sim_chg=" << "30" << "";
        QTest::newRow("no colon: the default") << QByteArray("at$sim_chg?\r\n") << "at$sim_chg=" << "30" << "";
        // The full query, with its ? and carriage return, finds the same answer as the form ending
        // in = does.
        QTest::newRow("the query itself as key") << answer("gpio_state7", "0,1") << "at$gpio_state7?\r" << "0,1"
                                                 << "";
        // The second answer holds 45, but it lies behind the zero byte. The result is therefore
        // the default 30, with the command reported missing.
        QTest::newRow("nothing after a zero byte") << answer("sim_rtn", "5") + '\0' + answer("sim_chg", "45")
                                                   << "at$sim_chg=" << "30" << "at$sim_chg";
    }

    void modemModeReadsAnswerLines()
    {
        QFETCH(QByteArray, answers);
        QFETCH(QString, command);
        QFETCH(QString, value);
        QFETCH(QString, missed);
        CommandValues values;
        QStringList missedKeys;
        values.missingCommand = [&missedKeys](const QString &key) { missedKeys << key; };
        // The 30 expected for at$sim_chg= comes from this table, while at$tel_nb1= has no entry in
        // it and so reads as empty.
        values.addBuiltInDefaults(QStringLiteral("1738"));
        values.useModemAnswers(answers);
        QCOMPARE(values.value(command), value);
        QCOMPARE(missedKeys, missed.isEmpty() ? QStringList() : QStringList{missed});
    }

    void aChangedAnswerBufferIsDecodedAgain()
    {
        CommandValues values;
        QByteArray answers = answer("sim_rtn", "5");
        values.useModemAnswers(answers);
        QCOMPARE(values.value(QStringLiteral("at$sim_rtn=")), QStringLiteral("5"));
        // The same QByteArray object grows and is handed over again. Text kept from the first
        // decoding would not contain sim_chg.
        answers += answer("sim_chg", "45");
        values.useModemAnswers(answers);
        QCOMPARE(values.value(QStringLiteral("at$sim_chg=")), QStringLiteral("45"));
        // Now the buffer is emptied and refilled, so sim_chg is present both before and after. A
        // stale decoding would answer 45 instead of 46.
        answers.clear();
        answers += answer("sim_chg", "46");
        values.useModemAnswers(answers);
        QCOMPARE(values.value(QStringLiteral("at$sim_chg=")), QStringLiteral("46"));
    }

    void defaultsAreAskedForExplicitly()
    {
        CommandValues values;
        values.addDefault(QStringLiteral("at$sim_rtn="), QStringLiteral("20"));
        values.useSettingsFile(settingsFile(record(QStringLiteral("at$sim_rtn=7"))));
        // The flag decides, not what is available: true gives 20 from the map even though the file
        // holds 7, and false gives the file's 7.
        QCOMPARE(values.valueOrDefault(QStringLiteral("at$sim_rtn="), true), QStringLiteral("20"));
        QCOMPARE(values.valueOrDefault(QStringLiteral("at$sim_rtn="), false), QStringLiteral("7"));
        // A default asked for but never added is an empty string, and the loaded file is not
        // consulted instead.
        QCOMPARE(values.valueOrDefault(QStringLiteral("at$sim_chg="), true), QString());
        values.useModemAnswers(answer("sim_rtn", "9"));
        QCOMPARE(values.valueOrDefault(QStringLiteral("at$sim_rtn="), true), QStringLiteral("20"));
        // While the defaults are loaded the file answers, and fills the map.
        values.useSettingsFile(settingsFile(record(QStringLiteral("at$sim_rtn=7"))));
        // The same call that gave 20 above now gives 7, because loading turns the request for a
        // default into a read of the file.
        values.setLoadingDefaults(true);
        QCOMPARE(values.valueOrDefault(QStringLiteral("at$sim_rtn="), true), QStringLiteral("7"));
        QCOMPARE(values.defaults().value(QStringLiteral("at$sim_rtn=")), QStringLiteral("7"));
    }

    void loadingDefaultsStoresTheFilesValues()
    {
        CommandValues values;
        values.addDefault(QStringLiteral("at$sim_chg="), QStringLiteral("30"));
        values.addDefault(QStringLiteral("at$clnt_ipp1="), QStringLiteral("kept"));
        // The text brings its own end record and trailer, so settingsFile adds nothing. The three
        // records cover a changed default, an empty value and a command without a default.
        const QString file = record(QStringLiteral("at$sim_chg=45")) + record(QStringLiteral("at$clnt_ipp1="))
                + record(QStringLiteral("at$tel_nb1=+100")) + QStringLiteral("0011at$boot_end%%%OK | api_ver=22\r\n");
        values.useSettingsFile(settingsFile(file));
        // Reading before loading is switched on must leave the map alone: the file says 45, the
        // default stays 30.
        values.value(QStringLiteral("at$sim_chg="));
        QCOMPARE(values.defaults().value(QStringLiteral("at$sim_chg=")), QStringLiteral("30"));
        values.setLoadingDefaults(true);
        // Storing happens as each value is read, not when the file is set, so a command that
        // nobody asks for during loading keeps its old default. The last of these four is not in
        // the file.
        for (const char *command : {"at$sim_chg=", "at$clnt_ipp1=", "at$tel_nb1=", "at$sim_rtn="})
            values.value(QLatin1String(command));
        QVERIFY(values.settingsVersionSupported());
        // A found value replaces the default; an empty or missing one changes nothing.
        QCOMPARE(values.defaults().value(QStringLiteral("at$sim_chg=")), QStringLiteral("45"));
        QCOMPARE(values.defaults().value(QStringLiteral("at$clnt_ipp1=")), QStringLiteral("kept"));
        QCOMPARE(values.defaults().value(QStringLiteral("at$tel_nb1=")), QStringLiteral("+100"));
        QVERIFY(!values.defaults().contains(QStringLiteral("at$sim_rtn=")));
        // The version trailer is no setting.
        QCOMPARE(values.defaults().size(), 3);
        values.setLoadingDefaults(false);
        // Added after the file's values, the built-in table fills only the gaps: sim_chg stays 45,
        // while sim_rtn, still unset, becomes 20.
        values.addBuiltInDefaults(QStringLiteral("1738"));
        QCOMPARE(values.defaults().value(QStringLiteral("at$sim_chg=")), QStringLiteral("45"));
        QCOMPARE(values.defaults().value(QStringLiteral("at$sim_rtn=")), QStringLiteral("20"));
        // The table brings 187 entries and the map held three. Of those only at$sim_chg= is also
        // in the table, so 187 + 3 - 1 = 189.
        QCOMPARE(values.defaults().size(), 189);
    }

    void builtInTable()
    {
        const auto table = CommandValues::builtInDefaults(QStringLiteral("2020"));
        QCOMPARE(table.size(), 187);
        QHash<QString, QString> map;
        // A repeated key would go unnoticed in use, since the first default added wins, and an
        // empty value would look the same as having no default. The table is therefore checked
        // entry by entry before the map is trusted for lookups.
        for (const auto &entry : table) {
            QVERIFY2(entry.first.startsWith(QLatin1String("at$")) && entry.first.endsWith(QLatin1Char('=')),
                     qPrintable(entry.first));
            QVERIFY2(!entry.second.isEmpty(), qPrintable(entry.first));
            QVERIFY2(!map.contains(entry.first), qPrintable(entry.first));
            map.insert(entry.first, entry.second);
        }
        QCOMPARE(map.value(QStringLiteral("at$gpio_out8=")), QStringLiteral("0,1,1"));
        QCOMPARE(map.value(QStringLiteral("at$gpio_out7=")), QStringLiteral("0,1,0"));
        QCOMPARE(map.value(QStringLiteral("at$sms_text=")), QStringLiteral("004F00720076004B0061002E0041002F0042"));
        // The argument of builtInDefaults ends up as this entry's value.
        QCOMPARE(map.value(QStringLiteral("at$qel_pwd=")), QStringLiteral("2020"));
        QCOMPARE(map.value(QStringLiteral("at$rtc_event32=")), QStringLiteral("0,0,0,0,0,0"));
        QCOMPARE(map.value(QStringLiteral("at$srv_intf0=")), QStringLiteral("0"));
        QVERIFY(!map.contains(QStringLiteral("at$sim_chg")));

        CommandValues values;
        values.addDefault(QStringLiteral("at$sim_chg="), QStringLiteral("first"));
        // The first default wins. This is what lets values loaded from a file survive a later
        // addBuiltInDefaults.
        values.addDefault(QStringLiteral("at$sim_chg="), QStringLiteral("second"));
        QCOMPARE(values.defaults().value(QStringLiteral("at$sim_chg=")), QStringLiteral("first"));
    }

    void intValues_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QList<int>>("numbers");
        QTest::newRow("four fields") << "1,0,1,1" << 4 << true << QList<int>{1, 0, 1, 1};
        // A wrong number of parts fails as a whole: the three readable numbers are not kept, and
        // all four places become 0.
        QTest::newRow("too few") << "1,0,0" << 4 << false << QList<int>{0, 0, 0, 0};
        QTest::newRow("too many") << "1,2,3" << 2 << false << QList<int>{0, 0};
        // An empty part holds its place and reads as 0, so the fields after it do not shift.
        QTest::newRow("empty parts count") << "5,,7" << 3 << true << QList<int>{5, 0, 7};
        QTest::newRow("not a number is 0") << "a, 12 ,-3" << 3 << true << QList<int>{0, 12, -3};
        QTest::newRow("empty value") << "" << 2 << false << QList<int>{0, 0};
        // With a count of one the value is not split at all. "1,2" as a whole is no number, hence
        // 0 with a true result, where a count of two would give 1 and 2.
        QTest::newRow("one: the whole value") << "1,2" << 1 << true << QList<int>{0};
        QTest::newRow("one number") << " 42 " << 1 << true << QList<int>{42};
        QTest::newRow("one: letters are 0") << "abc" << 1 << true << QList<int>{0};
        QTest::newRow("an event's six") << "1,0,0,5,23,59" << 6 << true << QList<int>{1, 0, 0, 5, 23, 59};
        QTest::newRow("an event short of one") << "1,0,0,5,23" << 6 << false << QList<int>{0, 0, 0, 0, 0, 0};
        // A number that does not fit an int cannot be converted and gives 0, whereas one that fits
        // but has more than nine digits is cut to the bound, as in the rows below.
        QTest::newRow("beyond int is 0") << "1,99999999999" << 2 << true << QList<int>{1, 0};
        // Nine digits at most: arithmetic on a field's value cannot leave int.
        QTest::newRow("nine digits stay") << "999999999,-999999999" << 2 << true
                                          << QList<int>{999999999, -999999999};
        QTest::newRow("the ends of int are bounded") << "-2147483648,2147483647" << 2 << true
                                                     << QList<int>{-999999999, 999999999};
        QTest::newRow("one: the lowest int is bounded") << "-2147483648" << 1 << true << QList<int>{-999999999};
        QTest::newRow("another separator is one part") << "1;2" << 2 << false << QList<int>{0, 0};
    }

    void intValues()
    {
        QFETCH(QString, value);
        QFETCH(int, count);
        QFETCH(bool, result);
        QFETCH(QList<int>, numbers);
        CommandValues values;
        values.useSettingsFile(settingsFile(record(QStringLiteral("at$x=") + value)));
        // The nines show that the places are written even when the call fails, since the failing
        // rows expect zeros. Six is the largest count among the rows, so a row with a larger one
        // needs a longer array.
        int read[6] = {9, 9, 9, 9, 9, 9};
        QCOMPARE(values.intValues(QStringLiteral("at$x="), QStringLiteral(","), read, count, false), result);
        for (int i = 0; i < count; ++i)
            QCOMPARE(read[i], numbers.at(i));
    }

    void settingsVersion_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("supported");
        // The end record is already in the body, so settingsFile appends no trailer. The rows for
        // older files depend on this: they must reach the check without an api_ver.
        const QString body = record(QStringLiteral("at$sim_chg=30")) + QStringLiteral("0011at$boot_end%%%OK");
        QTest::newRow("current") << body + " | api_ver=22\r\n" << true;
        QTest::newRow("another version") << body + " | api_ver=21\r\n" << false;
        // Without a trailer the at$orv_soft value decides: 2.2 is accepted, 2.1 is not.
        QTest::newRow("older file of 2.2") << record(QStringLiteral("at$orv_soft=2.2-1234")) + body << true;
        QTest::newRow("older file of 2.1") << record(QStringLiteral("at$orv_soft=2.1-1234")) + body << false;
        QTest::newRow("trailer wins over the software")
                << record(QStringLiteral("at$orv_soft=2.1-1234")) + body + " | api_ver=22" << true;
        // settingsFile adds an end record and a current trailer to this text, so the trailer alone
        // is not enough for a file to count as supported.
        QTest::newRow("no settings file") << "hello" << false;
    }

    void settingsVersion()
    {
        QFETCH(QString, file);
        QFETCH(bool, supported);
        CommandValues values;
        values.useSettingsFile(settingsFile(file));
        QCOMPARE(values.settingsVersionSupported(), supported);
    }

    void phoneGroupMasks_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QList<int>>("members");
        // Bit 0 stands for number 1: 5 is binary 101, so bits 0 and 2 are set and the members are
        // 1 and 3.
        QTest::newRow("5") << "5" << QList<int>{1, 3};
        QTest::newRow("all") << "16383" << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
        QTest::newRow("none") << "0" << QList<int>{};
        QTest::newRow("empty") << "" << QList<int>{};
        QTest::newRow("not a number") << "abc" << QList<int>{};
        // 16384 is a one and 14 zeros, 15 binary digits. The first 14 of them read as 8192, which
        // is bit 13 and so number 14. In the next row the final one is the digit dropped, with the
        // same result.
        QTest::newRow("beyond 14 bits: the leading digits") << "16384" << QList<int>{14};
        QTest::newRow("16385: one followed by 13 zeros, then a one") << "16385" << QList<int>{14};
        QTest::newRow("number 14 alone") << "8192" << QList<int>{14};
    }

    void phoneGroupMasks()
    {
        QFETCH(QString, value);
        QFETCH(QList<int>, members);
        const QVector<bool> read = phoneGroupMembers(value);
        // The list has 14 places for every input, also for empty text or letters, so callers can
        // index it without asking its size.
        QCOMPARE(read.size(), 14);
        QList<int> numbers;
        for (int i = 0; i < read.size(); ++i) {
            if (read.at(i))
                numbers << i + 1;
        }
        QCOMPARE(numbers, members);
        // The way back is checked only below 16384, because a longer value has lost a digit: 16384
        // comes back as 8192. Empty text and letters convert to 0, which matches the mask of no
        // members.
        if (value.toInt() < 16384)
            QCOMPARE(phoneGroupMask(read), value.toInt());
    }

    void readPlanFollowsTheIdentity_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<float>("hardware");
        QTest::addColumn<int>("build");
        QTest::addColumn<int>("queries");
        QTest::addColumn<bool>("ups");
        QTest::addColumn<bool>("leaderByte");
        // The lowest count, 256, has neither optional set of queries. Each set adds two: the rows
        // with one of them have 258 and the row with both has 260.
        QTest::newRow("OrvKa 7.9, 97999") << 21 << 7.9f << 97999 << 256 << false << false;
        QTest::newRow("OrvKa 8.0, 98000") << 21 << 8.0f << 98000 << 260 << true << true;
        // Newer hardware alone does not bring the ups queries: this model lacks them at 8.2, while
        // model 21 has them at 8.0 and the last two models have them at 1.0.
        QTest::newRow("OrvLo 8.2, 98000") << 31 << 8.2f << 98000 << 258 << false << true;
        QTest::newRow("OrvNu, 97999") << 42 << 1.0f << 97999 << 258 << true << false;
        QTest::newRow("OrvMi, 97999") << 41 << 1.0f << 97999 << 258 << true << false;
    }

    void readPlanFollowsTheIdentity()
    {
        QFETCH(int, model);
        QFETCH(float, hardware);
        QFETCH(int, build);
        QFETCH(int, queries);
        QFETCH(bool, ups);
        QFETCH(bool, leaderByte);
        const QList<SettingsReadGroup> plan = settingsReadPlan(model, hardware, build);
        // The number of groups is the same for every identity; only the queries inside them vary.
        // The fixed group indexes used below rely on that.
        QCOMPARE(plan.size(), 16);
        const QList<QByteArray> all = settingsReadQueries(model, hardware, build);
        QCOMPARE(all.size(), queries);
        // One query stands for each optional set here; the total above catches a set that is only
        // partly there.
        QCOMPARE(all.contains("at$ups_sms?\r"), ups);
        QCOMPARE(all.contains("at$lb_delay?\r"), leaderByte);
        // No query twice, each in the read's form.
        QCOMPARE(QSet<QByteArray>(all.cbegin(), all.cend()).size(), all.size());
        for (const QByteArray &query : all)
            QVERIFY2(query.startsWith("at$") && query.endsWith("?\r"), query.constData());
        QCOMPARE(all.first(), QByteArray("at$rtc_event1?\r"));
        // Thirty-two queries come before this one. The positions are checked because the order is
        // part of the plan, not just its contents.
        QCOMPARE(all.at(32), QByteArray("at$sim_main?\r"));
        QCOMPARE(all.mid(33, 3), (QList<QByteArray>{"at$sim_user1?\r", "at$sim_pwd1?\r", "at$sim_apn1?\r"}));
        // All four queries of the first client come before the second client's begin; they are not
        // sorted by kind of query.
        QCOMPARE(plan.at(2).queries.mid(0, 5), (QList<QByteArray>{"at$clnt_ipp1?\r", "at$clnt_rsv1?\r", "at$clnt_set1?\r",
                                                                  "at$clnt_prtcl1?\r", "at$clnt_ipp2?\r"}));
        // This numbering starts at 0, unlike the events, SIMs and clients above, which start at 1.
        QCOMPARE(plan.at(12).queries.mid(2, 2), (QList<QByteArray>{"at$wait_power0?\r", "at$wait_power1?\r"}));
        QCOMPARE(plan.at(13).queries, (QList<QByteArray>{"at$bt_set?\r", "at$bt_check?\r"}));
    }
};

// A core application without a GUI is enough here. The .moc include that follows brings in the
// meta-object code of the Q_OBJECT class defined in this source; without it the program does not
// link.
QTEST_GUILESS_MAIN(CommandValuesTest)
#include "tst_commandvalues.moc"
