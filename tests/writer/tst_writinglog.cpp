// What a write through the write button leaves in the raw log view and the
// port-traffic recording: every answer of the modem, in the order of the
// commands, each once, and the line of the write's end after the last of them;
// and the wait window's progress reaching the screen while those lines do.
#include "paintedtexts.h"
#include "writingsession.h"

#include "dialogs/waitwindow.h"
#include "link/secrets.h"

#include <QFile>
#include <QRegularExpression>

namespace {

// The position of each command's echo line in the text, searched in order from
// the end of the previous one; -1 for a command that is missing or out of order.
QList<int> echoPositions(const QString &text, const QList<QByteArray> &commands)
{
    QList<int> positions;
    int from = 0;
    for (const QByteArray &command : commands) {
        const QString line = QLatin1Char('\n') + QString::fromUtf8(command) + QLatin1Char('\n');
        const int at = from < 0 ? -1 : text.indexOf(line, from);
        positions << at;
        from = at < 0 ? -1 : at + line.size() - 1;
    }
    return positions;
}

} // namespace

class WritingLogTest : public QObject
{
    Q_OBJECT

private slots:
    void answersInTheOrderOfTheCommands()
    {
        WritingSession session;
        QVERIFY(session.start());
        QVERIFY(session.startRecording());

        const QString message = session.write();
        QVERIFY2(message.endsWith(QStringLiteral("\nSettings were successfully written")), qPrintable(message));
        session.stopRecording();

        // The answers shown: from the debug output switched off to the last
        // command before it is switched on again; a secret's command is not shown.
        const int first = session.written.indexOf("at$orv_dbg=0");
        const int last = session.written.lastIndexOf("at$orv_dbg=1");
        QVERIFY(first >= 0 && last > first + 200);
        QList<QByteArray> shown;
        for (const QByteArray &command : session.written.mid(first + 1, last - first - 1)) {
            if (!holdsSecretKey(QString::fromUtf8(command)))
                shown << command;
        }
        QVERIFY(shown.size() > 200);

        const QString completed = QStringLiteral("TVL: Write settings operation is completed (");
        // The recording keeps each answer's line ends as the modem sent them.
        QString recorded = session.recorded();
        recorded.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        const QStringList places{session.rawLog(), recorded};
        for (const QString &text : places) {
            const QList<int> positions = echoPositions(text, shown);
            for (int at = 0; at < shown.size(); ++at)
                QVERIFY2(positions.at(at) >= 0, shown.at(at).constData());
            // Each once.
            for (const QByteArray &command : shown) {
                const QString line = QLatin1Char('\n') + QString::fromUtf8(command) + QLatin1Char('\n');
                QCOMPARE(text.count(line), shown.count(command));
            }
            QVERIFY(text.indexOf(completed) > positions.last());
        }
    }

    // On the device page, where the program opens, the answers of a write
    // are shown as they come, at the wait window's pace: that pace must leave
    // the progress line its share of the repaints.
    void progressPaintedWhileAnswersAreShown()
    {
        WritingSession session;
        QVERIFY(session.start());
        MainWindow *window = session.window;
        QCOMPARE(probe(window).ui()->stackedWidget_main->currentIndex(), 0);
        // At a real modem's pace: answering at once, the simulator takes the
        // whole write in less than one repaint interval.
        QVERIFY(session.modem.misbehave(QStringLiteral("* delay 10")));
        PaintedTexts painted(probe(window).waitWindow()->findChild<QLabel *>(QStringLiteral("label_progress_text")));

        const QString message = session.write();
        QVERIFY2(message.endsWith(QStringLiteral("\nSettings were successfully written")), qPrintable(message));

        const QRegularExpression step(QStringLiteral("^Writing settings\\.\\.\\.\\((\\d+)%\\)$"));
        QSet<int> shown;
        for (const QString &text : qAsConst(painted.texts)) {
            const QRegularExpressionMatch match = step.match(text);
            if (match.hasMatch() && match.captured(1).toInt() < 100)
                shown << match.captured(1).toInt();
        }
        // Some hundred commands at that pace last over two seconds: several
        // steps below 100 % reach the screen, not only the last one.
        QVERIFY2(shown.size() >= 2, qPrintable(painted.texts.join(QLatin1Char('|'))));
    }
};

TARVELO_MAIN_WINDOW_TEST_MAIN(WritingLogTest)
#include "tst_writinglog.moc"
