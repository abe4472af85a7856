// The log translator with the shipped table: the rule chain, the module lines
// of both modem families, the socket table and the status report.
#include "link/logtranslator.h"
#include "link/modemidentity.h"
#include "resources/initresources.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QtTest>

namespace {

// Gives an empty object both when the resource can't be opened and when its text isn't valid JSON,
// since the failed parse makes a null document. Neither case is reported here; the entry count
// checked in initTestCase() catches them.
QJsonObject shippedTable()
{
    // The ":/" path is looked up among the resources registered with Qt, so initTestCase() calls
    // initTarveloResources() before it reads the table.
    QFile file(QStringLiteral(":/resources/config/device_log.json"));
    if (!file.open(QIODevice::ReadOnly))
        return QJsonObject();
    return QJsonDocument::fromJson(file.readAll()).object();
}

// One line and what the readable view should show for it ("" for nothing).
struct Step
{
    // Fed to the translator as it stands, without a time stamp. Steps of one list share a
    // translator, so what a line shows may depend on the lines before it.
    QString line;
    QString shown;
};

} // namespace

// Lets a list of steps travel through the QVariant behind QTest::addColumn and QFETCH. The macro
// specialises a Qt template, so it has to stand at global scope, after Step is complete and
// outside the unnamed namespace.
Q_DECLARE_METATYPE(QList<Step>)

class LogTranslatorTest : public QObject
{
    Q_OBJECT

private:
    // Loaded once in initTestCase() and shared by the tests below. A test that needs a different
    // table edits a copy, as missingMessagesShowNothing() does, or it would change what later
    // tests see.
    QJsonObject table;

    // A translator as the window sets it up, with the hooks counted.
    struct Probe
    {
        LogTranslator translator;
        QStringList operatorsShown;
        QString imeiShown;
        int bluetoothFound = 0;
        int csdCalls = 0;
        int dataResets = 0;

        // The hooks capture this probe's address, so a probe is built in place and must not be
        // copied or moved: the copy's translator would go on writing to the first probe's
        // counters. The language defaults to English because the step lists expect English texts.
        Probe(int model, const QString &language = QStringLiteral("en"))
        {
            translator.setModelCode(model);
            translator.setLanguage(language);
            translator.setPortName(QStringLiteral("COM7"));
            // The hooks are matched by position: operator name, IMEI, Bluetooth found, CSD, data
            // reset. The last three lambdas have the same shape, so swapping two of them would
            // still compile and only show up as wrong counts.
            translator.setHooks({[this](const QString &name) { operatorsShown << name; },
                                 [this](const QString &imei) { imeiShown = imei; },
                                 [this] { ++bluetoothFound; },
                                 [this] { ++csdCalls; },
                                 [this] { ++dataResets; }});
        }
    };

private slots:
    // QtTest runs this once before the other tests and skips them if a check in it fails, so they
    // can rely on a filled table.
    void initTestCase()
    {
        initTarveloResources();
        table = shippedTable();
        // An exact count, so adding or dropping a message in the shipped table means changing this
        // number too. An empty object from shippedTable() stops here as well.
        QCOMPARE(table.size(), 77);
    }

    // Every message has both languages, "bold" false, and exactly the
    // placeholders its rule fills.
    void tableMessagesTakeTheRulesValues()
    {
        // Maps a message id to how many values its rule supplies. An id that isn't listed gives 0
        // from QHash::value(), which demands a text with no placeholders at all, so a new message
        // with values needs a line here.
        const QHash<QString, int> values = {
            {"TVL: Modem is connected", 1}, {"GSM: send to uart-both len=", 1}, {"GSM: send to uart-485 len=", 1},
            {"GSM: send to uart-232 len=", 1}, {"+COPS: ", 2}, {"CONNECTION OK", 1}, {"HOST CONNECTED", 2},
            {"REMOTE HOST CONNECTED", 2}, {"CONNECTION CLOSED", 1}, {"HOST CLOSED", 2}, {"cip-open", 2},
            {"cip-send", 2}, {"cip-rxget", 2}, {"sim-id", 1}, {"ip-addr", 1}, {"at+cipserver=", 1},
            {"LOG: 0x01260002: ", 1}, {"LOG: 0x01C50002: ", 1}, {"Client start", 2}, {"Client go to wait mode", 2},
            {"Command: profile wait mode on", 1}, {"Command: profile wait mode off", 1}, {"Command: gpio", 2},
            {"Command: connect wait mode on", 2}, {"Command: connect wait mode off", 2}, {"Mode: sleep", 2},
            {"Mode: wakeup", 1},
        };
        const QRegularExpression placeholder(QStringLiteral("%(\\d+)"));
        for (auto it = table.constBegin(); it != table.constEnd(); ++it) {
            const QJsonObject entry = it.value().toObject();
            // An entry without the field gives an undefined value, which differs from false, so
            // leaving "bold" out fails just like setting it to true.
            QCOMPARE(entry.value(QStringLiteral("bold")), QJsonValue(false));
            for (const char *field : {"translation_ru", "translation_en"}) {
                const QString text = entry.value(QLatin1String(field)).toString();
                QVERIFY2(!text.isEmpty(), qPrintable(it.key()));
                QList<int> found;
                auto matches = placeholder.globalMatch(text);
                while (matches.hasNext())
                    found << matches.next().captured(1).toInt();
                // The two languages may place the values in a different order, so only the set of
                // numbers is compared. Repeats are kept: a text using %1 twice gives 1, 1 and
                // fails against the expected 1.
                std::sort(found.begin(), found.end());
                QList<int> expected;
                // For "cip-send" with 2 values this builds 1, 2, so a text with only %1, or with
                // %1 and %3, is refused. An unlisted id leaves the list empty.
                for (int n = 1; n <= values.value(it.key()); ++n)
                    expected << n;
                QVERIFY2(found == expected, qPrintable(it.key() + QLatin1Char(' ') + QLatin1String(field)));
            }
        }
        // The texts the modem's users know.
        const auto ru = [this](const char *id) { return table.value(QLatin1String(id)).toObject().value("translation_ru").toString(); };
        const auto en = [this](const char *id) { return table.value(QLatin1String(id)).toObject().value("translation_en").toString(); };
        // From here exact wordings are pinned, because the loop above only checks that a text
        // exists and has the right placeholders. The Cyrillic literals need the compiler to read
        // this source as UTF-8.
        QCOMPARE(ru("cip-send"), QStringLiteral("Сокет %1 отправлено %2 байт"));
        QCOMPARE(en("HOST CONNECTED"), QStringLiteral("Socket %1 (%2) connection established"));
        QCOMPARE(ru("Mode: sleep"), QStringLiteral("Получена команда: уснуть, источник %1 на время %2 мин"));
        QCOMPARE(en("+COPS: "), QStringLiteral("Operator \"%1\", %2"));
        QCOMPARE(ru("+COPS: "), QStringLiteral("Оператор \"%1\", %2"));
    }

    // A row is one session: its steps run in order on one translator, so reordering them can
    // change the expected texts. Rows share nothing. An empty expected text also matches a null
    // QString, as the two compare equal.
    void sequences_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QList<Step>>("steps");

        // The completed-write line has a message, but the same line followed by a duration shows
        // nothing, so that text has to match to its end. The port name in the connected message
        // comes from Probe's setPortName() call.
        QTest::newRow("program lines lose their dots; a detailed line has no entry") << int(ModelOrvMi) << QList<Step>{
                {"TVL: Waiting for modem connection...", "Waiting for modem connection..."},
                {"TVL: Write settings operation is completed (1234 ms)", ""},
                {"TVL: Write settings operation is completed", "Writing the settings is completed"},
                {"TVL: Modem is connected", "Modem is connected (COM7)"},
                {"no such line", ""}};
        // A status of 2 shows nothing yet is remembered, which is why the 1 after it is reported
        // again while the 1 straight after the first isn't. A line with a single field is passed
        // over, and a status that isn't a number counts as not registered.
        QTest::newRow("registration is reported on change only") << int(ModelOrvKa) << QList<Step>{
                {"+CREG: 0,1", "The modem is registered in the home GSM network"},
                {"+CREG: 0,1", ""},
                {"+CREG: 0,2", ""},
                {"+CREG: 0,1", "The modem is registered in the home GSM network"},
                {"+CREG: 1", ""},
                {"+CREG: 0,5", "The modem is registered in a roaming network"},
                {"+CREG: 0,x", "The modem is not registered in the GSM network"}};
        // The caller's bytes are joined and the closing F dropped: 79 16 12 34 56 7F becomes
        // +79161234567. In "255 1 0" the 255 selects the profile form, the 1 means on and the last
        // 0 is shown as profile 1; "3 0 0" names connection 3 instead. A sleep command with 30
        // minutes means fall asleep, one with 0 means wake up. Pins, levels and sources without a
        // name, and a read of 0 bytes, show nothing.
        QTest::newRow("GPIO, UPS, calls, wait mode and sleep commands") << int(ModelOrvMi) << QList<Step>{
                {"LOG: 0x09000001: 1 1", "Command received: set GPIO-1 = HIGH"},
                {"LOG: 0x09000001: 8 12", "Command received: set RING = VCC"},
                {"LOG: 0x09000001: 9 1", ""},
                {"LOG: 0x09000001: 1 3", ""},
                {"LOG: 0x09000001: 15 0", "Backup power (UPS) is off"},
                {"LOG: 0x01260002: 79 16 12 34 56 7F", "Received an incoming call from the number: +79161234567"},
                {"LOG: 0x01260001: 01", "Incoming call"},
                {"LOG: 0x02000001: 255 1 0", "Command received: wait mode on for profile 1"},
                {"LOG: 0x02000001: 3 0 0", "Command received: wait mode off for connection 3 (configuration 1)"},
                {"LOG: 0x02000001: 1 1", "Command received: wait mode on for the server connections"},
                {"LOG: 0x02000003: 2 30", "Command received: fall asleep, source Timer for 30 min"},
                {"LOG: 0x02000003: 5 0", "Command received: wake up, source USB"},
                {"LOG: 0x02000003: 6 0", ""},
                {"Local client-1 (conf:2 reserv: 0)", "Client connection 1 started (configuration 2)"},
                {"Local client-3 (conf:1) go to wait mode", "Client connection 3 (configuration 1) went to wait mode"},
                {"GSM: send to uart-232 len=64", "Sent to RS232: 64 bytes"},
                {"[x]at+cipsend=1,128", "Socket 1 sent 128 bytes"},
                {"+CIPRXGET: 2,1,100,0", "Socket 1 received 100 bytes"},
                {"+CIPRXGET: 2,1,0,0", ""}};
        // "POWER: OFF" is shown but doesn't count as the remembered power state, since the first
        // 0x01C1E001 after it is reported too. From then on the log code and the program's waiting
        // line share one state, and so do the modem's and the program's CSD lines: the last step
        // is shown only because CSD mode was stopped just before it.
        QTest::newRow("external power and CSD are reported once") << int(ModelOrvLo) << QList<Step>{
                {"GSM: ON", "The GSM module is on"},
                {"POWER: OFF", "External power is off"},
                {"LOG: 0x01C1E001", "External power is off"},
                {"LOG: 0x01C1E001", ""},
                {"TVL: Waiting for external supply voltage...", ""},
                {"LOG: 0x01C10000", "External power is on"},
                {"LOG: 0x01C10000", ""},
                {"GSM: Start CSD mode", "CSD connection established"},
                {"GSM: Start CSD mode", ""},
                {"TVL: CSD connection established", ""},
                {"GSM: Stop CSD mode", "CSD connection ended"},
                {"TVL: CSD connection established", "CSD connection established"}};
        // The first step shows nothing but sets the SIM in use to 2 for the lines after it. The
        // same code 0x01C00008 is silent with those bytes and reports tray 1 removed without them,
        // so a line cut short after the colon still has to be handled.
        QTest::newRow("a tray removal counts for the SIM in use") << int(ModelOrvKa) << QList<Step>{
                {"GSM: current SIM-2", ""},
                {"LOG: 0x01C00008: 02 03 01 00", ""},
                {"LOG: 0x01C00008:", "SIM tray 1 removed"},
                {"LOG: 0x01C0000A: 02 01 01 00", "SIM tray 2 removed"},
                {"LOG: 0x01C00007: 01 03 03 00", "SIM tray 1 inserted"}};
        // A new network type alone is a change: the same operator going from 7 (4G) to 2 (3G) is
        // reported again. The answer "1,0" carries no address, so the one shown comes from the
        // earlier open command; socket 2 had no such command and is shown without one. A nonzero
        // open result, as in "3,4", shows nothing.
        QTest::newRow("OrvMi: operator and sockets") << int(ModelOrvMi) << QList<Step>{
                {"+COPS: 0,2,\"25001\",7", "Operator \"MTS\", 4G"},
                {"+COPS: 0,2,\"25001\",7", ""},
                {"+COPS: 0,2,\"25001\",2", "Operator \"MTS\", 3G"},
                {"at+cipopen=1,\"TCP\",\"10.0.0.5\",5009", "Socket 1: connecting to 10.0.0.5:5009"},
                {"+CIPOPEN: 1,0", "Socket 1 (10.0.0.5:5009) connection established"},
                {"+CIPCLOSE: 1,0", "Socket 1 (10.0.0.5:5009) connection closed"},
                {"+CIPOPEN: 2,0", "Socket 2 connection established"},
                {"+CIPOPEN: 3,4", ""},
                {"+IPCLOSE: 2,1", "Socket 2 connection closed"},
                {"at+serverstart=5009,3", "Starting the server on port 5009"},
                {"+SERVERSTART: 0,0", "The server has started"},
                {"+CLIENT: 4,0,10.0.0.7:40000", "Socket 4: remote client 10.0.0.7 connected"},
                {"+CCID: 8970101", "SIM ID: 8970101"},
                {"+IPADDR: 10.64.1.2", "Modem IP address: 10.64.1.2"}};
        // This family's operator line has no network type field and is shown as 2G. "#SS" carries
        // the remote address itself, in its last two fields, while "at#sd" gives the port before
        // the address. A closed status is reported once, then stays silent. The bare SIM number
        // and IP address can only be recognised because the silent at+ccid and at+cifsr commands
        // came right before them.
        QTest::newRow("OrvKa: operator and sockets") << int(ModelOrvKa) << QList<Step>{
                {"+COPS: 0,2,\"25002\"", "Operator \"Megafon\", 2G"},
                {"+COPS: 0,2,\"25002\"", ""},
                {"#SS: 1,2,10.0.0.2,3000,10.0.0.9,5009", "Socket 1 (10.0.0.9:5009) connection established"},
                {"#SS: 1,2,10.0.0.2,3000,10.0.0.9,5009", ""},
                {"#SS: 1,0,10.0.0.2,3000,10.0.0.9,5009", "Socket 1 (10.0.0.9:5009) connection closed"},
                {"at+cipstart=0,\"TCP\",\"10.0.0.9\",\"5009\"", "Socket 0: connecting to 10.0.0.9:5009"},
                {"0, CONNECT OK", "Socket 0 (10.0.0.9:5009) connection established"},
                {"+CIPSTATUS: 0,0,\"TCP\",\"10.0.0.9\",\"5009\",\"CLOSED\"", "Socket 0 (10.0.0.9:5009) connection closed"},
                {"+CIPSTATUS: 0,0,\"TCP\",\"10.0.0.9\",\"5009\",\"CLOSED\"", ""},
                {"at#sd=2,0,5009,\"10.0.0.3\",0,0,1", "Socket 2: connecting to 10.0.0.3:5009"},
                {"NO CARRIER: 2,1", "Socket 2 (10.0.0.3:5009) connection closed"},
                {"#SGACT: 10.64.1.2", "Modem IP address: 10.64.1.2"},
                {"#SGACT: 0", ""},
                {"at+ccid", ""},
                {"89701012345678901234", "SIM ID: 89701012345678901234"},
                {"at+cifsr", ""},
                {"10.1.2.3", "Modem IP address: 10.1.2.3"}};
        // A close is reported even for socket 0, which no earlier line opened. Socket 1 closes
        // without an address in the text although the line that announced its client gave one.
        QTest::newRow("OrvLo: closed and server lines") << int(ModelOrvLo) << QList<Step>{
                {"0, CLOSED", "Socket 0 connection closed"},
                {"at+cipserver=1,5009", "Starting the server on port 500"},
                {"1, REMOTE IP: 10.0.0.7", "Socket 1: remote client 10.0.0.7 connected"},
                {"#SL: ABORTED", ""},
                {"1, CLOSED", "Socket 1 connection closed"}};
        // The start line shows nothing itself but makes the translator forget the registration.
        // Without it the third step would be a repeat and stay silent, as in the registration row
        // above.
        QTest::newRow("the modem's GSM start resets what was followed") << int(ModelOrvMi) << QList<Step>{
                {"+CREG: 0,1", "The modem is registered in the home GSM network"},
                {"GSM: start initialize", ""},
                {"+CREG: 0,1", "The modem is registered in the home GSM network"}};
    }

    void sequences()
    {
        QFETCH(int, model);
        // The type here has to be the one given to addColumn(), because QFETCH checks it while
        // running and not while compiling.
        QFETCH(QList<Step>, steps);
        // A new probe for the row, kept across its steps so that repeats and remembered addresses
        // work. QCOMPARE leaves the function at the first wrong step, so later ones aren't tried.
        Probe probe(model);
        for (const Step &step : steps)
            QCOMPARE(probe.translator.lineTranslation(step.line, table), step.shown);
    }

    // The hook and the returned text follow different rules. In the first family a repeated line
    // gives no text but still calls the hook; in the second the repeat calls neither, so only the
    // change to another code adds a name.
    void operatorShownEvenWhenUnchanged()
    {
        Probe familyA(ModelOrvNu);
        familyA.translator.lineTranslation(QStringLiteral("+COPS: 0,2,\"25001\",7"), table);
        familyA.translator.lineTranslation(QStringLiteral("+COPS: 0,2,\"25001\",7"), table);
        QCOMPARE(familyA.operatorsShown, QStringList({"MTS", "MTS"}));
        // The state keeps the numeric code from the line, while the hook receives the name looked
        // up for it.
        QCOMPARE(familyA.translator.state().operatorName, QStringLiteral("25001"));
        QCOMPARE(familyA.translator.state().networkType, QStringLiteral("4G"));

        Probe familyB(ModelOrvKa);
        familyB.translator.lineTranslation(QStringLiteral("+COPS: 0,2,\"25002\""), table);
        familyB.translator.lineTranslation(QStringLiteral("+COPS: 0,2,\"25002\""), table);
        familyB.translator.lineTranslation(QStringLiteral("+COPS: 0,2,\"99999\""), table);
        // A code without a known name is passed to the hook as it is, here 99999.
        QCOMPARE(familyB.operatorsShown, QStringList({"Megafon", "99999"}));
        // The 2G in this family's message isn't stored, so code reading networkType has to cope
        // with an empty string.
        QVERIFY(familyB.translator.state().networkType.isEmpty());
    }

    // Checks the state behind the messages: an open command stores the address and marks the
    // socket Opening, the module's answer makes it Connected, and a close clears both.
    void socketTableFollowsTheModule()
    {
        Probe probe(ModelOrvMi);
        LogTranslator &translator = probe.translator;
        translator.lineTranslation(QStringLiteral("at+cipopen=1,\"TCP\",\"10.0.0.5\",5009"), table);
        QCOMPARE(translator.state().connectionStates[1], SocketState::Opening);
        translator.lineTranslation(QStringLiteral("+CIPOPEN: 1,0"), table);
        QCOMPARE(translator.state().connectionStates[1], SocketState::Connected);
        QCOMPARE(translator.state().connectionAddresses[1], QStringLiteral("10.0.0.5:5009"));
        translator.lineTranslation(QStringLiteral("+CIPCLOSE: 1,0"), table);
        QCOMPARE(translator.state().connectionStates[1], SocketState::None);
        QVERIFY(translator.state().connectionAddresses[1].isEmpty());

        // Power loss and the program's connection clear every socket's state.
        translator.lineTranslation(QStringLiteral("+CLIENT: 4,0,10.0.0.7:40000"), table);
        translator.lineTranslation(QStringLiteral("TVL: Modem is connected"), table);
        QCOMPARE(translator.state().connectionStates[4], SocketState::None);
        // Unlike a close, the program's connection resets only the state and leaves the address in
        // place, so an address alone doesn't mean the socket is in use. A client's address is
        // stored without its port.
        QCOMPARE(translator.state().connectionAddresses[4], QStringLiteral("10.0.0.7"));
    }

    // Socket numbers outside the table's ten entries change nothing at all.
    void socketsOutsideTheTableChangeNothing_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("line");
        const int a = ModelOrvMi;
        const int b = ModelOrvKa;
        // Both edges are covered: -1 lies just below the first entry and 10 just above the last,
        // and used as an index either would reach past the arrays. The line column must be a
        // QString, because QtTest stores a streamed string literal as one.
        QTest::newRow("A open 12") << a << "at+cipopen=12,\"TCP\",\"10.0.0.5\",5009";
        QTest::newRow("A opened -1") << a << "+CIPOPEN: -1,0";
        QTest::newRow("A failed 10") << a << "+CIPOPEN: 10,4";
        QTest::newRow("A client 12") << a << "+CLIENT: 12,0,10.0.0.7:40000";
        QTest::newRow("A close -1") << a << "+CIPCLOSE: -1,0";
        QTest::newRow("B start 12") << b << "at+cipstart=12,\"TCP\",\"10.0.0.9\",\"5009\"";
        QTest::newRow("B sd -1") << b << "at#sd=-1,0,5009,\"10.0.0.3\",0,0,1";
        QTest::newRow("B status 12") << b << "+CIPSTATUS: 12,0,\"TCP\",\"10.0.0.9\",\"5009\",\"CONNECTED\"";
        QTest::newRow("B ss 12") << b << "#SS: 12,2,10.0.0.2,3000,10.0.0.9,5009";
        QTest::newRow("B ss 12 short") << b << "#SS: 12,4,1,2";
        QTest::newRow("B sa 12") << b << "at#sa=12,1";
        QTest::newRow("B no carrier 12") << b << "NO CARRIER: 12,1";
        QTest::newRow("B sh 12") << b << "at#sh=12";
        QTest::newRow("B connect ok 12") << b << "12, CONNECT OK";
        QTest::newRow("B closed -1") << b << "-1, CLOSED";
        QTest::newRow("B c: 12") << b << "C: 12,0,\"TCP\",\"10.0.0.9\",\"5009\",\"CONNECTED\"";
        QTest::newRow("B remote ip 12") << b << "12, REMOTE IP: 10.0.0.7";
    }

    void socketsOutsideTheTableChangeNothing()
    {
        QFETCH(int, model);
        QFETCH(QString, line);
        Probe probe(model);
        QCOMPARE(probe.translator.lineTranslation(line, table), QString());
        // Looks through the whole table and not just one entry, so a number that was clamped or
        // wrapped onto a valid socket would be noticed too.
        for (int n = 0; n < ModemLogState::socketCount; ++n) {
            QCOMPARE(probe.translator.state().connectionStates[n], SocketState::None);
            QVERIFY(probe.translator.state().connectionAddresses[n].isEmpty());
        }
    }

    // The comparison is exact: "RU" in capitals and an empty language both give English.
    void languageIsRussianOnlyForRu_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("shown");
        QTest::newRow("ru") << "ru" << "Модем зарегистрирован в домашней GSM-сети";
        QTest::newRow("en") << "en" << "The modem is registered in the home GSM network";
        QTest::newRow("empty") << "" << "The modem is registered in the home GSM network";
        QTest::newRow("RU") << "RU" << "The modem is registered in the home GSM network";
    }

    void languageIsRussianOnlyForRu()
    {
        QFETCH(QString, language);
        QFETCH(QString, shown);
        Probe probe(ModelOrvKa, language);
        QCOMPARE(probe.translator.lineTranslation(QStringLiteral("+CREG: 0,1"), table), shown);
    }

    // The translator sees only the text after the stamp, and the stamp is put back in front of the
    // result. With no text after it the whole result is empty, so the readable view gets no line
    // holding just a time.
    void stampedLineKeepsItsStamp()
    {
        Probe probe(ModelOrvMi, QStringLiteral("ru"));
        QCOMPARE(probe.translator.translateStampedLine(QStringLiteral("09:05:07.042> GSM: ON"), table),
                 QStringLiteral("09:05:07.042> GSM-модуль включен"));
        QCOMPARE(probe.translator.translateStampedLine(QStringLiteral("09:05:07.042>"), table), QString());
    }

    // The answers act only while the matching flag is set, so the order of setting a flag and
    // feeding a line is what is being tested. The steps build on one another and share one probe.
    void modemStateHooks()
    {
        Probe probe(ModelOrvMi);
        LogTranslator &translator = probe.translator;
        translator.lineTranslation(QStringLiteral("^ORV_IMEI:861234050012345"), table);
        // Nobody was waiting for an IMEI yet, so a valid one is ignored.
        QVERIFY(probe.imeiShown.isEmpty());
        translator.state().imeiMissing = true;
        translator.lineTranslation(QStringLiteral("^ORV_IMEI:000000000000000"), table);
        // An IMEI of zeros isn't accepted and leaves the wait open, so the real one that follows
        // still reaches the hook and ends it.
        QVERIFY(translator.state().imeiMissing);
        translator.lineTranslation(QStringLiteral("^ORV_IMEI:861234050012345"), table);
        QCOMPARE(probe.imeiShown, QStringLiteral("861234050012345"));
        QVERIFY(!translator.state().imeiMissing);

        translator.state().btCheckPending = true;
        translator.lineTranslation(QStringLiteral("^BT_CHECK:0"), table);
        // An answer of 0 keeps the check pending, while 1 ends it without calling the hook.
        QVERIFY(translator.state().btCheckPending);
        translator.lineTranslation(QStringLiteral("^BT_CHECK:1"), table);
        QVERIFY(!translator.state().btCheckPending);
        QCOMPARE(probe.bluetoothFound, 0);
        // Set again because the answer of 1 cleared it; otherwise the 3 below would arrive with no
        // check pending.
        translator.state().btCheckPending = true;
        translator.lineTranslation(QStringLiteral("^BT_CHECK:3"), table);
        QCOMPARE(probe.bluetoothFound, 1);

        translator.lineTranslation(QStringLiteral("GSM: ON"), table);
        translator.lineTranslation(QStringLiteral("GSM: current SIM-1"), table);
        translator.lineTranslation(QStringLiteral("LOG: 0x01C00008: 01 02 00 00"), table);
        translator.lineTranslation(QStringLiteral("LOG: 0x01C1E001"), table);
        // The count covers the four lines above together: they cause two resets, so not each of
        // them calls the hook.
        QCOMPARE(probe.dataResets, 2);
        translator.lineTranslation(QStringLiteral("GSM: Start CSD mode"), table);
        QCOMPARE(probe.csdCalls, 1);

        translator.state().lastCsqCode = 17;
        translator.lineTranslation(QStringLiteral("GSM: start initialize"), table);
        // The restart puts back starting values rather than zeros: the signal code goes from 17 to
        // 57, external power returns to 1 although the log had just reported it off, and CSD mode
        // returns to 0 after being started above.
        QCOMPARE(translator.state().lastCsqCode, 57);
        QCOMPARE(translator.state().externalPowerOn, 1);
        QCOMPARE(translator.state().csdModeOn, 0);
    }

    // In 010061A90004 the digits 61A9 are hexadecimal for 25001, the operator code, and the
    // closing 0004 gives SIM 1. 61AA is 25002, and FFFF has no name, so it is shown as 65535. The
    // flags fill in the SIM only when it isn't known yet: a 2 stays 2, while -1 with flags 0000
    // becomes 0. The line end may be there or not.
    void statusReport_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("simBefore");
        QTest::addColumn<QString>("operatorShown");
        QTest::addColumn<int>("simAfter");
        QTest::newRow("MTS, SIM 1") << "^ORV_STATUS:010061A90004\r\n" << 0 << "MTS" << 1;
        QTest::newRow("SIM 2 flags") << "^ORV_STATUS:010061AAFF22" << 0 << "Megafon" << 2;
        QTest::newRow("a known SIM stays") << "^ORV_STATUS:010061A90004" << 2 << "MTS" << 2;
        QTest::newRow("unknown flags") << "^ORV_STATUS:010061A90000" << -1 << "MTS" << 0;
        QTest::newRow("no hexadecimal") << "^ORV_STATUS:xxxxxxxxxxxx" << 0 << "No data" << 0;
        QTest::newRow("unknown operator") << "^ORV_STATUS:0100FFFF0004" << 0 << "65535" << 1;
    }

    void statusReport()
    {
        QFETCH(QString, text);
        QFETCH(int, simBefore);
        QFETCH(QString, operatorShown);
        QFETCH(int, simAfter);
        Probe probe(ModelOrvMi);
        // Set before the report is processed, because the result depends on whether a SIM was
        // already known.
        probe.translator.state().currentSim = simBefore;
        QCOMPARE(probe.translator.statusDataProcessing(text), operatorShown);
        QCOMPARE(probe.translator.state().currentSim, simAfter);
    }

    void placeholdersAreFilledOnce()
    {
        // The text is filled in one pass, so a percent sign inside a value isn't taken for a
        // placeholder. Chained QString::arg() calls would first give "Socket %2 (%2)" and then put
        // the second value in both places.
        QCOMPARE(LogTranslator::fillPlaceholders(QStringLiteral("Socket %1 (%2)"), {"%2", "x%1"}),
                 QStringLiteral("Socket %2 (x%1)"));
        QCOMPARE(LogTranslator::fillPlaceholders(QStringLiteral("%2 before %1"), {"a", "b"}), QStringLiteral("b before a"));
        // A placeholder without a value stays in the text as written, and a percent sign without a
        // number is left alone.
        QCOMPARE(LogTranslator::fillPlaceholders(QStringLiteral("no value %1 %3"), {"a"}), QStringLiteral("no value a %3"));
        QCOMPARE(LogTranslator::fillPlaceholders(QStringLiteral("100% %"), {"a"}), QStringLiteral("100% %"));
    }

    void missingMessagesShowNothing()
    {
        Probe probe(ModelOrvKa);
        // A copy, so the shared table stays whole for the other tests.
        QJsonObject edited = table;
        QJsonObject entry = edited.value(QStringLiteral("Net home")).toObject();
        entry.remove(QStringLiteral("translation_en"));
        // value() and toObject() hand out a copy, so the shortened entry has to be inserted again
        // to take effect.
        edited.insert(QStringLiteral("Net home"), entry);
        // A number where an object belongs. It must lead to an empty text, just like the missing
        // translation, and not to the message id or a text in the other language.
        edited.insert(QStringLiteral("GSM: ON"), QJsonValue(5));
        QCOMPARE(probe.translator.lineTranslation(QStringLiteral("+CREG: 0,1"), edited), QString());
        QCOMPARE(probe.translator.lineTranslation(QStringLiteral("GSM: ON"), edited), QString());
    }
};

QTEST_GUILESS_MAIN(LogTranslatorTest)
#include "tst_logtranslator.moc"
