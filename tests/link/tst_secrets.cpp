/*
 * Checks that maskSecrets puts four asterisks in place of a secret value and leaves the text
 * around it as it was, and that isSecretKey tells secret key names from similar ones. The rows of
 * masking_data hold both commands, written at$key=value, and answers, written ^KEY:value, and
 * masking() runs each row through the QString and the QByteArray overload.
 */
#include "link/secrets.h"

#include <QtTest>

class SecretsTest : public QObject
{
    Q_OBJECT

private slots:
    void masking_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("masked");
        QTest::newRow("login command") << "at$orv_pwd=1738\r" << "at$orv_pwd=****\r";
        QTest::newRow("new password with answer")
                << "at$orv_newpwd=9999\r\r\nOK\r\n" << "at$orv_newpwd=****\r\r\nOK\r\n";
        QTest::newRow("SIM PIN answer") << "at$sim_pin1?\r^SIM_PIN1:4321\r\n\r\nOK\r\n"
                                        << "at$sim_pin1?\r^SIM_PIN1:****\r\n\r\nOK\r\n";
        // Values of six and five characters both become four asterisks, so the mask gives no
        // length away; the space in the second belongs to the value.
        QTest::newRow("APN password and server password in one block")
                << "^SIM_PWD2:secret\r\n^SRV_RCPWD5:pa ss\r\n^SIM_APN2:internet\r\n"
                << "^SIM_PWD2:****\r\n^SRV_RCPWD5:****\r\n^SIM_APN2:internet\r\n";
        QTest::newRow("SMS and Qel passwords") << "at$sms_pwd=123456\nat$qel_pwd=77" << "at$sms_pwd=****\nat$qel_pwd=****";
        QTest::newRow("plain settings untouched") << "at$srv_port=5000\r^ORV_SOFT:22.1\r\n" << "at$srv_port=5000\r^ORV_SOFT:22.1\r\n";
        QTest::newRow("a read query carries no value") << "at$sim_pin1?\r" << "at$sim_pin1?\r";
        QTest::newRow("not a secret: sim_pin3") << "at$sim_pin3=1" << "at$sim_pin3=1";
    }

    void masking()
    {
        QFETCH(QString, text);
        QFETCH(QString, masked);
        QCOMPARE(maskSecrets(text), masked);
        QCOMPARE(maskSecrets(text.toUtf8()), masked.toUtf8());
    }

    void secretKeys()
    {
        for (const char *key : {"orv_pwd", "orv_newpwd", "sms_pwd", "qel_pwd", "sim_pin1", "sim_pin2", "sim_pwd1",
                                "sim_pwd2", "srv_rcpwd1", "srv_rcpwd5"})
            QVERIFY2(isSecretKey(QString::fromLatin1(key)), key);
        // Near misses: one letter more, or a number past those accepted above, must not match.
        for (const char *key : {"sim_apn1", "srv_port", "orv_pwdx", "srv_rcpwd6", "sim_user1"})
            QVERIFY2(!isSecretKey(QString::fromLatin1(key)), key);
    }
};

QTEST_GUILESS_MAIN(SecretsTest)
#include "tst_secrets.moc"
