/*
 * Checks how a modem is recognised and what its versions allow: a port is picked by name and
 * description, the answer to a name query is turned into a model code, and version text is turned
 * into numbers. Those model codes, the hardware version and the build number then decide two
 * feature gates. The tests are table driven and call free functions, so rows don't affect one
 * another.
 */
#include "app/ports.h"
#include "link/modemidentity.h"

#include <QtTest>

#include <limits>

class ModemIdentityTest : public QObject
{
    Q_OBJECT

private slots:
    void portFilter_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::addColumn<bool>("candidate");
        // The name needs "COM" in capitals. In the description "USB" counts only in capitals,
        // while "stm" is enough beside a lower-case usb and "orv" is found in any case.
        QTest::newRow("USB in capitals") << "COM7" << "USB Serial Device" << true;
        QTest::newRow("usb in lower case only") << "COM7" << "usb serial" << false;
        QTest::newRow("lower usb with stm") << "COM7" << "usb stm virtual port" << true;
        QTest::newRow("orv in any case") << "COM3" << "Orv modem" << true;
        QTest::newRow("no COM in the name") << "ttyS0" << "USB Serial Device" << false;
        QTest::newRow("lower com") << "com7" << "USB Serial Device" << false;
        QTest::newRow("no description") << "COM7" << "" << false;
    }

    void portFilter()
    {
        QFETCH(QString, name);
        QFETCH(QString, description);
        QFETCH(bool, candidate);
        QCOMPARE(isModemPortCandidate({name, description, QStringLiteral("/dev/null")}), candidate);
    }

    void modelFromName_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("name");
        QTest::newRow("OrvKa") << "OrvKa.2G\r\n\r\nOK\r\n" << 21 << "OrvKa.2G";
        QTest::newRow("OrvLo") << "OrvLo.3G\r\n\r\nOK\r\n" << 31 << "OrvLo.3G";
        QTest::newRow("OrvMi") << "OrvMi.4G\r\n\r\nOK\r\n" << 41 << "OrvMi.4G";
        QTest::newRow("OrvNu") << "OrvNu.4G\r\n\r\nOK\r\n" << 42 << "OrvNu.4G";
        // The order of the model table decides, not the position in the text: OrvMi stands first
        // here, yet the code is 31 for OrvLo. Only the first line is searched, and without the
        // final OK the answer counts as incomplete.
        QTest::newRow("first hit in table order") << "OrvMi-OrvLo\r\n\r\nOK\r\n" << 31 << "OrvMi-OrvLo";
        QTest::newRow("no final OK yet") << "OrvKa.2G\r\n" << 0 << "unchanged";
        QTest::newRow("unknown model") << "Other.1\r\n\r\nOK\r\n" << 0 << "unchanged";
        QTest::newRow("model only on a later line") << "Other\r\nOrvKa\r\nOK\r\n" << 0 << "unchanged";
    }

    void modelFromName()
    {
        QFETCH(QString, answer);
        QFETCH(int, code);
        QFETCH(QString, name);
        // A marker value that shows whether the function wrote to its output: on a result of 0 the
        // caller's name has to stay as it was.
        QString deviceName = QStringLiteral("unchanged");
        QCOMPARE(modelNumberFromName(answer, &deviceName), code);
        QCOMPARE(deviceName, name);
    }

    void prefixAndValue()
    {
        QCOMPARE(modelPrefixOf(QStringLiteral("OrvMi.4G.EU")), QStringLiteral("orvmi"));
        // The echoed command before the marker is skipped and the value stops at the line end.
        // With no line end it runs to the end of the text, and a missing marker gives an empty
        // string.
        QCOMPARE(valueAfterMarker(QStringLiteral("at$orv_hard?\r^ORV_HARD:2.10\r\n\r\nOK\r\n"), QStringLiteral("^ORV_HARD:")),
                 QStringLiteral("2.10"));
        QCOMPARE(valueAfterMarker(QStringLiteral("^ORV_IMEI:35693"), QStringLiteral("^ORV_IMEI:")), QStringLiteral("35693"));
        QCOMPARE(valueAfterMarker(QStringLiteral("OK"), QStringLiteral("^ORV_IMEI:")), QString());
    }

    void softwareNumbers_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("build");
        // The separators are dropped and the digits joined, 13.01-3159 becoming 13013159; the
        // build is its last five digits, 13159. The number must fit a signed 32-bit int:
        // 2147483648 is one too many and gives 0, as does text with letters.
        QTest::newRow("converter threshold plus one") << "13.01-3159" << 13013159 << 13159;
        QTest::newRow("status-poll firmware") << "20.01-012345" << 2001012345 << 12345;
        QTest::newRow("just beyond 32 bits") << "21.47-483648" << 0 << 0;
        QTest::newRow("beyond 32 bits") << "99.99.99999999" << 0 << 0;
        QTest::newRow("letters") << "22.0a.1" << 0 << 0;
        QTest::newRow("empty") << "" << 0 << 0;
    }

    void softwareNumbers()
    {
        QFETCH(QString, version);
        QFETCH(int, number);
        QFETCH(int, build);
        QCOMPARE(softwareVersionNumberFrom(version), number);
        QCOMPARE(softwareBuildOf(softwareVersionNumberFrom(version)), build);
    }

    void upsAndLeaderByteGates_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<float>("hardware");
        QTest::addColumn<int>("build");
        QTest::addColumn<bool>("ups");
        QTest::addColumn<bool>("leaderByte");
        const float nan = std::numeric_limits<float>::quiet_NaN();
        QTest::newRow("no modem") << 0 << nan << 0 << true << true;
        QTest::newRow("OrvKa 7.9, build 97999") << 21 << 7.9f << 97999 << false << false;
        QTest::newRow("OrvKa 7.5") << 21 << 7.5f << 98000 << false << true;
        QTest::newRow("OrvKa 8.0, build 98000") << 21 << 8.0f << 98000 << true << true;
        // 7.9999 passes where 7.9 doesn't, so the hardware limit leaves room for a float that
        // lands slightly below 8.0. An unknown version is NaN and is refused for this model.
        QTest::newRow("OrvKa just under 8.0 in float") << 21 << 7.9999f << 0 << true << false;
        QTest::newRow("OrvKa hardware unknown") << 21 << nan << 0 << false << false;
        QTest::newRow("OrvLo 8.2") << 31 << 8.2f << 98000 << false << true;
        QTest::newRow("OrvMi") << 41 << 2.1f << 97999 << true << false;
        QTest::newRow("OrvNu") << 42 << 0.0f << 123456 << true << true;
    }

    void upsAndLeaderByteGates()
    {
        QFETCH(int, model);
        QFETCH(float, hardware);
        QFETCH(int, build);
        QFETCH(bool, ups);
        QFETCH(bool, leaderByte);
        // UPS depends on model and hardware, the leader byte on model and build, with 98000 the
        // first build that has it. Model 0, no modem, passes both whatever the versions.
        QCOMPARE(upsApplies(model, hardware), ups);
        QCOMPARE(leaderByteApplies(model, build), leaderByte);
    }
};


QTEST_GUILESS_MAIN(ModemIdentityTest)
#include "tst_modemidentity.moc"
