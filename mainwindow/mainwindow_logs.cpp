// MainWindow: the live log views, the port-traffic recording, the modem's event
// log and the signal-strength plot.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "app/globals.h"
#include "app/logfile.h"
#include "link/secrets.h"

#include <QRegularExpression>
#include <QTime>

namespace {

QString logStamp()
{
    return QTime::currentTime().toString(QStringLiteral("HH:mm:ss.zzz")) + QStringLiteral("> ");
}

} // namespace

// A block of text into the raw view and the recording, with passwords and PINs
// masked; returns what was shown.
QString MainWindow::appendToRawLog(const QString &text)
{
    const QString shown = maskSecrets(text);
    ui->plainTextEdit_logs->appendPlainText(shown);
    if (logToFile) {
        sessionLogStream << shown << '\n';
        sessionLogStream.flush();
    }
    return shown;
}

// One line into the raw view, the recording and the readable view.
void MainWindow::emitLogLine(const QString &line)
{
    translateLogLine(appendToRawLog(line));
}

// Until the modem's lines are translated, the readable view shows them as they are.
void MainWindow::translateLogLine(const QString &line)
{
    ui->plainTextEdit_translated_logs->appendPlainText(line);
}

void MainWindow::printToLog(QString text)
{
    QString logged = maskSecrets(text);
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
        emitLogLine(stamp + text.mid(at, end - at));
        processUiEventsIfIdle();
        at = end + 1;
    }
}

void MainWindow::printOwnEvent(QString text)
{
    translateLogLine(logStamp() + QStringLiteral("TVL: ") + text);
}

void MainWindow::appendPortText(const QString &stamp, const QString &text)
{
    static const QRegularExpression lineEnd(QStringLiteral("[\r\n]"));
    const QString combined = pendingLogText + text;
    QStringList pieces = combined.split(lineEnd, Qt::SkipEmptyParts);
    if (pieces.isEmpty())
        return;
    pendingLogText.clear();
    const QChar last = combined.at(combined.size() - 1);
    if (last != QLatin1Char('\n') && last != QLatin1Char('\r')) {
        pendingLogText = pieces.takeLast();
        if (pieces.isEmpty())
            return;
    }
    for (const QString &piece : pieces)
        emitLogLine(stamp + piece);
    processUiEventsIfIdle();
}
void MainWindow::convertEventLog() {}
void MainWindow::statusDataProcessing(QString) {}
void MainWindow::csqDataProcessing(QString) {}
void MainWindow::setupCsqPlot() {}
void MainWindow::getCsq() {}

void MainWindow::on_pushButton_enable_csq_plot_clicked(bool) {}
void MainWindow::on_toolButton_start_logging_to_file_clicked(bool) {}
void MainWindow::on_toolButton_read_logs_from_modem_clicked() {}
