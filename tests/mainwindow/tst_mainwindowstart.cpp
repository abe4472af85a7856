// Starting the real program: the main window's constructor logs its lines in
// order and resets the update hand-shake in update.ini.
#include "testenvironment.h"

#include <QSettings>
#include <QtTest>

class MainWindowStartTest : public QObject
{
    Q_OBJECT

private slots:
    void constructorLogsAndResetsUpdateFlags()
    {
        TestEnvironment environment;
        // Values left by an earlier run that a new start must reset.
        environment.writeFile(environment.config(QStringLiteral("update.ini")),
                              "[General]\nupdater_launched=false\nmain_app_confirm_updating=true\n"
                              "ready_to_update=true\nready_to_update_updater=true\ncheck_software_update=true\n"
                              "update_software=true\nserver_url=http://127.0.0.1:1/\n");
        QProcess program;
        environment.start(program, QStringLiteral(TARVELO_BINARY));
        const QString log = environment.logs() + QLatin1Char('/')
                + QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")) + QStringLiteral(".txt");
        const bool started = waitForFileContaining(log, QStringLiteral("Debug: Setup app var:"), 20000);
        program.kill();
        program.waitForFinished();
        QVERIFY(started);

        const QStringList lines = environment.readFile(log).split(QLatin1Char('\n'));
        const QStringList expected = {QStringLiteral("] default: "), QString(),
                                      QStringLiteral("] Info: Launched version: 2.2.4530.0"),
                                      QStringLiteral("] Debug: Setup app UI: "),
                                      QStringLiteral("] Debug: Setup app var: ")};
        int at = -1;
        for (const QString &part : expected) {
            const int previous = at;
            if (part.isEmpty()) {
                // The empty message leaves an empty line right after its own.
                QVERIFY2(at + 1 < lines.size() && lines.at(at + 1).isEmpty(), qPrintable(lines.join('\n')));
                at += 1;
                continue;
            }
            for (int i = at + 1; i < lines.size(); ++i) {
                if (lines.at(i).contains(part)) {
                    at = i;
                    break;
                }
            }
            QVERIFY2(at > previous, qPrintable(QStringLiteral("missing in order: ") + part + '\n' + lines.join('\n')));
        }
        // The window's own start-up may log between the two set-up lines.
        const QStringList uiLines = lines.filter(QStringLiteral("] Debug: Setup app UI: "));
        QCOMPARE(uiLines.size(), 1);
        QVERIFY(QRegularExpression(QStringLiteral("Setup app UI: \\d+ ms$")).match(uiLines.first()).hasMatch());

        QSettings update(environment.config(QStringLiteral("update.ini")), QSettings::IniFormat);
        QCOMPARE(update.value(QStringLiteral("updater_launched")).toString(), QStringLiteral("true"));
        for (const char *key : {"main_app_confirm_updating", "ready_to_update", "ready_to_update_updater",
                                "check_software_update", "update_software"})
            QCOMPARE(update.value(QLatin1String(key)).toString(), QStringLiteral("false"));
        // Keys the start does not own are left alone.
        QCOMPARE(update.value(QStringLiteral("server_url")).toString(), QStringLiteral("http://127.0.0.1:1/"));
    }
};

QTEST_MAIN(MainWindowStartTest)
#include "tst_mainwindowstart.moc"
