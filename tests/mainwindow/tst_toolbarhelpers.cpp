// The plain rules behind the tool bar: where a saved file should not go, and
// which help-page addresses are taken from prog.ini.
#include "app/helplinks.h"
#include "app/savelocation.h"
#include "testenvironment.h"

#include <QtTest>

// Runs two rules over data tables, with no window involved. The folder test cuts a path down to
// its folder and asks whether that folder belongs to the system. The address test writes a
// candidate into the prog.ini of a fresh test environment and checks whether it replaces the
// built-in address. Qt Test calls a test function once per row of its _data partner, and columns
// are fetched by name, so both sides must agree on name and type.
class ToolBarHelpersTest : public QObject
{
    Q_OBJECT

private slots:
    void systemFolders_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("asks");
        QTest::newRow("program folder") << "/usr/bin/settings.orv2" << true;
        QTest::newRow("deep under usr") << "/usr/share/tarvelo/logs/log.txt" << true;
        QTest::newRow("etc") << "/etc/modem.orv2" << true;
        QTest::newRow("opt") << "/opt/tarvelo/settings.orv2" << true;
        QTest::newRow("var") << "/var/lib/x.orv2" << true;
        QTest::newRow("lib64") << "/lib64/x.orv2" << true;
        QTest::newRow("root folder itself") << "/settings.orv2" << true;
        // Resolved before the comparison: /home/me/../.. is the root, so the folder is /usr
        // although the text begins with /home.
        QTest::newRow("unclean path into usr") << "/home/me/../../usr/x.orv2" << true;
        QTest::newRow("home") << "/home/me/settings.orv2" << false;
        QTest::newRow("usr inside home") << "/home/me/usr/settings.orv2" << false;
        // A bare prefix comparison would take /usrdata for /usr; the match has to end at a folder
        // boundary.
        QTest::newRow("name that only begins like usr") << "/usrdata/settings.orv2" << false;
        QTest::newRow("upper case is another folder") << "/USR/settings.orv2" << false;
        QTest::newRow("tmp") << "/tmp/settings.orv2" << false;
        QTest::newRow("removable drive") << "/media/me/USB/settings.orv2" << false;
        QTest::newRow("mounted drive") << "/mnt/data/settings.orv2" << false;
        QTest::newRow("unclean path out of usr") << "/usr/../home/me/x.orv2" << false;
        QTest::newRow("no folder") << "settings.orv2" << false;
    }

    void systemFolders()
    {
        QFETCH(QString, path);
        QFETCH(bool, asks);
        QCOMPARE(isSystemFolder(folderOfPath(path)), asks);
    }

    void helpAddresses_data()
    {
        QTest::addColumn<QString>("stored");   // empty: no key
        QTest::addColumn<bool>("taken");
        QTest::newRow("missing") << "" << false;
        QTest::newRow("https") << "https://help.example.org/ask?lang=ru" << true;
        QTest::newRow("http") << "http://intranet.example/guide.pdf" << true;
        QTest::newRow("local file") << "file:///usr/bin/xterm" << false;
        QTest::newRow("other scheme") << "javascript:alert(1)" << false;
        // The scheme is right, but three slashes leave the host empty, so a scheme check alone
        // would let this through.
        QTest::newRow("no host") << "https:///guide.pdf" << false;
        QTest::newRow("not an address") << "just words" << false;
    }

    void helpAddresses()
    {
        QFETCH(QString, stored);
        QFETCH(bool, taken);
        TestEnvironment environment;
        environment.applyToThisProcess();
        for (HelpPage page :
             {HelpPage::QuestionForm, HelpPage::DownloadCenter, HelpPage::UserGuide, HelpPage::FirmwareDownloads}) {
            if (!stored.isEmpty()) {
                // The settings object ends with this block, which writes the value out before the
                // address is looked up.
                QSettings prog(environment.config(QStringLiteral("prog.ini")), QSettings::IniFormat);
                prog.setValue(helpPageSettingKey(page), stored);
            }
            // A refused or missing value falls back to the default of that same page.
            const QUrl expected = taken ? QUrl(stored) : defaultHelpPageAddress(page);
            QCOMPARE(helpPageAddress(page), expected);
        }
        QVERIFY(defaultHelpPageAddress(HelpPage::QuestionForm) != defaultHelpPageAddress(HelpPage::DownloadCenter));
        QVERIFY(defaultHelpPageAddress(HelpPage::UserGuide).path().endsWith(QLatin1String(".pdf")));
    }
};

QTEST_MAIN(ToolBarHelpersTest)
#include "tst_toolbarhelpers.moc"
