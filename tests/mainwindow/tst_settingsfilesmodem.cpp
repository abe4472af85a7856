// Settings files with a simulated modem: the modem's identity decides the
// external-supply and leader-byte records, and a write and a save of the same
// pages agree on every command they share but the listed differences.
#include "settingspagestate.h"
#include "writingsession.h"

#include "link/settingsfile.h"

#include <QSettings>
#include <QtTest>

namespace {

QStringList upsAndLeaderByteKeys(MainWindow *window)
{
    const SettingsFile file = SettingsFile::parse(window->settingsFileContent().toUtf8());
    QStringList keys;
    for (const char *key : {"ups_sms", "ups_send", "lb_code", "lb_delay"}) {
        if (file.contains(QLatin1String(key)))
            keys << QLatin1String(key);
    }
    return keys;
}

} // namespace

class SettingsFilesModemTest : public QObject
{
    Q_OBJECT

private slots:
    void identityDecidesTheLastGroups_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("hardware");
        QTest::addColumn<QString>("software");
        QTest::addColumn<QStringList>("keys");
        const QStringList both = {"ups_sms", "ups_send", "lb_code", "lb_delay"};
        const QStringList ups = {"ups_sms", "ups_send"};
        const QStringList leaderByte = {"lb_code", "lb_delay"};
        QTest::newRow("no modem") << "" << "" << "" << both;
        QTest::newRow("OrvKa 7.9, build 97999") << "OrvKa" << "7.9" << "2.2-0.097999" << QStringList();
        QTest::newRow("OrvKa 8.0, build 98000") << "OrvKa" << "8.0" << "2.2-0.098000" << both;
        QTest::newRow("OrvLo 8.0, build 98000") << "OrvLo" << "8.0" << "2.2-0.098000" << leaderByte;
        QTest::newRow("OrvMi 7.0, build 97999") << "OrvMi" << "7.0" << "2.2-0.097999" << ups;
        QTest::newRow("OrvNu, build 98000") << "OrvNu" << "" << "2.2-0.098000" << both;
    }

    void identityDecidesTheLastGroups()
    {
        QFETCH(QString, model);
        QFETCH(QString, hardware);
        QFETCH(QString, software);
        QFETCH(QStringList, keys);
        SimulatedModemIdentity identity = SimulatedModemIdentity::ofModel(model);
        identity.hardware = hardware;
        identity.software = software;
        WritingSession session(identity);
        if (model.isEmpty()) {
            session.window = startMainWindow(session.environment);
        } else {
            QVERIFY(session.start());
        }
        QCOMPARE(upsAndLeaderByteKeys(session.window), keys);
    }

    // A connected modem's file is named after its model and the software
    // version it gave, the version's separators made harmless; the folder is
    // the one last used.
    void proposedNamesOfAConnectedModem_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("software");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("proposed");
        QTest::newRow("OrvMi, stored path") << "OrvMi" << "2.2-0.100512" << "/cfg/old.orv2" << "/cfg/OrvMi.A_B-2.2-0.100512.orv2";
        QTest::newRow("OrvKa, stored folder") << "OrvKa" << "2.2-0.100512" << "/a/" << "/a/OrvKa.A_B-2.2-0.100512.orv2";
        QTest::newRow("OrvLo") << "OrvLo" << "2.2-0.98000" << "/a/" << "/a/OrvLo.A_B-2.2-0.98000.orv2";
        QTest::newRow("OrvNu") << "OrvNu" << "2.2-0.100512" << "/a/" << "/a/OrvNu.A_B-2.2-0.100512.orv2";
        QTest::newRow("separators in the version") << "OrvMi" << "2.2-0.1/2\\3" << "/a/" << "/a/OrvMi.A_B-2.2-0.1_2_3.orv2";
    }

    void proposedNamesOfAConnectedModem()
    {
        QFETCH(QString, model);
        QFETCH(QString, software);
        QFETCH(QString, stored);
        QFETCH(QString, proposed);
        WritingSession session(SimulatedModemIdentity::ofModel(model, software));
        QVERIFY(session.start());
        QCOMPARE(probe(session.window).ui()->lineEdit_soft_version->text(), software);
        QSettings(session.environment.config(QStringLiteral("prog.ini")), QSettings::IniFormat)
                .setValue(QStringLiteral("settings_file_path"), stored);
        QCOMPARE(session.window->proposedSettingsFilePath(), proposed);
    }

    // What a write sends and what a save keeps come from one description of
    // each command. The differences are the Parts': the commands only the modem
    // gets, the server records a file keeps whatever the identification, and
    // the client, server and identification values a file keeps as the pages
    // hold them.
    void writeAndSaveAgree()
    {
        WritingSession session;
        QVERIFY(session.start());
        MainWindow *window = session.window;
        PageState::setAll(window, 0);
        // The values where the two differ: a client address without a port,
        // encapsulation without a protocol, a reserve address switched off, no
        // send order chosen.
        PageState::stashClient(3, {{"clnt_ip", "10.0.3.1"}, {"clnt_port", 0}, {"clnt_enc", true}, {"clnt_prtcl", 0},
                                   {"clnt_en_res", false}, {"clnt_ip_res", "reserve3.example"}});
        for (const char *name : {"radioButton_wait_server_msg_first_id", "radioButton_wait_server_msg_first_server_msg"}) {
            auto *radio = PageState::widget<QRadioButton>(window, QLatin1String(name));
            radio->setAutoExclusive(false);
            radio->setChecked(false);
            radio->setAutoExclusive(true);
        }

        // The PIN switches start off; on, the PINs go out too.
        for (const char *name : {"pushButton_not_change_pin1", "pushButton_not_change_pin2"}) {
            auto *change = PageState::widget<QAbstractButton>(window, QLatin1String(name));
            if (!change->isChecked())
                change->click();
        }

        QVERIFY(session.modem.mark());
        session.write();
        const QMap<QString, QByteArray> written = session.modem.written();
        QVERIFY2(written.contains(QStringLiteral("lb_delay")), qPrintable(session.messages.join('\n')));
        const SettingsFile file = SettingsFile::parse(window->settingsFileContent().toUtf8());
        QVERIFY(file.isValid());

        QStringList fileOnly;
        QStringList differences;
        for (const SettingsFile::Record &record : file.records()) {
            if (!written.contains(record.key))
                fileOnly << record.key;
            else if (QString::fromUtf8(written.value(record.key)) != record.value)
                differences << QStringLiteral("%1: %2 / %3")
                                       .arg(record.key, QString::fromUtf8(written.value(record.key)), record.value);
        }
        QStringList modemOnly;
        for (auto at = written.constBegin(); at != written.constEnd(); ++at) {
            if (!file.contains(at.key()))
                modemOnly << at.key();
        }
        modemOnly.sort();

        // Identification by password: the modem gets no IP records.
        QCOMPARE(fileOnly.join(' '), QStringLiteral("srv_rcip1 srv_rcip2 srv_rcip3 srv_rcip4 srv_rcip5"));
        // The clock, the SIM PINs and the SMS-command password go to the modem only.
        QCOMPARE(modemOnly.join(' '), QStringLiteral("rtc_set sim_pin1 sim_pin2 sms_pwd"));
        QCOMPARE(differences.join(QStringLiteral(" | ")),
                 QStringLiteral("clnt_rsv1:  / reserve1.example,6001 | clnt_ipp3: 10.0.3.1,0 /  "
                                "| clnt_rsv3:  / reserve3.example,6003 | clnt_set3: 1,0,0,0 / 1,0,0,1 "
                                "| clnt_rsv5:  / reserve5.example,6005 | id_set: 1,0,1,0 / 1,0,1,"));
    }
};

TARVELO_MAIN_WINDOW_TEST_MAIN(SettingsFilesModemTest)
#include "tst_settingsfilesmodem.moc"
