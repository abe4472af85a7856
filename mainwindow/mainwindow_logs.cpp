// MainWindow: the live log views, the port-traffic recording, the modem's event
// log and the signal-strength plot.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "app/globals.h"
#include "app/logfile.h"
#include "link/liveinput.h"
#include "link/secrets.h"

#include <QTime>

namespace {

QString logStamp()
{
    return QTime::currentTime().toString(QStringLiteral("HH:mm:ss.zzz")) + QStringLiteral("> ");
}

} // namespace

// Text ready to be shown (masked, no line longer than the bound) into the raw
// view and the recording.
void MainWindow::writeRawLog(const QString &shown)
{
    ui->plainTextEdit_logs->appendPlainText(shown);
    if (logToFile) {
        sessionLogStream << shown << '\n';
        sessionLogStream.flush();
    }
}

// A block of text into the raw view and the recording, with passwords and PINs
// masked and over-long lines in marked pieces; returns what was shown. Collected
// answers go this way, so no answer lands in a view as one huge line.
QString MainWindow::appendToRawLog(const QString &text)
{
    const QString shown = LiveInputSplitter::breakLongLines(maskSecrets(text));
    writeRawLog(shown);
    return shown;
}

// One line, ready to be shown, into the raw view, the recording and the readable view.
void MainWindow::emitLogLine(const QString &line)
{
    writeRawLog(line);
    translateLogLine(line);
}

// Until the modem's lines are translated, the readable view shows them as they are.
void MainWindow::translateLogLine(const QString &line)
{
    ui->plainTextEdit_translated_logs->appendPlainText(line);
}

void MainWindow::printToLog(QString text)
{
    text = maskSecrets(text);
    QString logged = text;
    logged.replace(QStringLiteral("\r\n"), QStringLiteral("|"));
    logged.replace(QLatin1Char('\r'), QLatin1Char('|'));
    logged.remove(QLatin1Char('\n'));
    qCDebug(logDebug) << logged;

    const QString stamp = logStamp();
    int at = 0;
    while (at < text.size()) {
        int end = at;
        while (end < text.size() && text.at(end) != QLatin1Char('\r') && text.at(end) != QLatin1Char('\n'))
            ++end;
        for (const QString &piece : LiveInputSplitter::cutIntoPieces(text.mid(at, end - at))) {
            emitLogLine(stamp + piece);
            processUiEventsIfIdle();
        }
        at = end + 1;
    }
}

void MainWindow::printOwnEvent(QString text)
{
    translateLogLine(logStamp() + QStringLiteral("TVL: ") + text);
}

// Only what is new is split: the unfinished line is kept by the splitter, never
// scanned again.
void MainWindow::appendPortText(const QString &stamp, const QString &text)
{
    const QList<LiveLine> lines = liveInput.takeLines(text);
    if (lines.isEmpty())
        return;
    for (const LiveLine &line : lines)
        takeLiveLine(stamp, line);
    processUiEventsIfIdle();
}

// The raw view, the recording and the translation show every line and piece;
// only a whole line can be a report of the modem's state.
void MainWindow::takeLiveLine(const QString &stamp, const LiveLine &line)
{
    emitLogLine(stamp + line.shown());
    if (line.isWhole())
        takeLiveReport(line.text);
}

void MainWindow::convertEventLog() {}
void MainWindow::statusDataProcessing(QString) {}
void MainWindow::csqDataProcessing(QString) {}
void MainWindow::setupCsqPlot() {}
void MainWindow::getCsq() {}

void MainWindow::on_pushButton_enable_csq_plot_clicked(bool) {}
void MainWindow::on_toolButton_start_logging_to_file_clicked(bool) {}
void MainWindow::on_toolButton_read_logs_from_modem_clicked() {}
