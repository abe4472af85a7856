/*
 * Plays scenes against a real main window and a simulated modem, then reads back what the log
 * views and the recording file hold. A scene quiets the modem, starts it, opens the window, waits
 * for the connection and then stops the polls. Waiting runs a nested event loop, so the window's
 * own timers and events go on meanwhile. The flood helpers work on lines: the stamp comes off
 * first, then the continuation mark, and what is left counts as a piece if it is digits alone.
 */
#include "liveoutputscenes.h"

#include "modaldriver.h"

#include "link/liveinput.h"
#include "mainwindow/mainwindow.h"
#include "ui_mainwindow.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <QToolButton>

namespace LiveOutputScenes {

bool waitUntil(const std::function<bool()> &condition, int timeoutMs)
{
    if (condition())
        return true;
    QEventLoop loop;
    QTimer check;
    QDeadlineTimer deadline(timeoutMs);
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (condition() || deadline.hasExpired())
            loop.quit();
    });
    check.start(10);
    loop.exec();
    // Asked once more after the loop, so a condition that comes true just as the time runs out
    // still counts. The condition is called repeatedly and has to bear that.
    return condition();
}

bool waitUntilConnected(MainWindow *window, int timeoutMs)
{
    return waitUntil([window] { return probe(window).connected() && !window->awaitingConnection(); }, timeoutMs);
}

void keepQuiet(SimulatedModem *modem)
{
    modem->setLiveInterval(3600 * 1000);
}

void stopPolls(MainWindow *window)
{
    probe(window).arrangeSchedule(Schedule::StatusPoll, 0);
    probe(window).arrangeSchedule(Schedule::SignalPoll, 0);
}

bool ConnectedScene::start(int timeoutMs)
{
    // Set before the modem starts, so that no periodic line slips out at the usual interval.
    keepQuiet(&modem);
    if (!modem.start())
        return false;
    window = startMainWindow(environment);
    if (!waitUntilConnected(window, timeoutMs))
        return false;
    stopPolls(window);
    return true;
}

Recording::Recording(MainWindow *window, const QString &path)
    : m_window(window), m_path(path)
{
    // Started as the user starts it: the tool bar's button and its file dialog.
    QFile::remove(path);
    // The driver has to exist before the click, because the click brings up the file dialog that
    // it answers.
    ModalDriver driver(window, {QStringLiteral("file:") + path});
    probe(window).ui()->toolButton_start_logging_to_file->click();
}

Recording::~Recording()
{
    // The same button starts and stops a recording, so it is clicked only while one is running;
    // otherwise the click would start another.
    if (probe(m_window).logToFile())
        probe(m_window).ui()->toolButton_start_logging_to_file->click();
}

QStringList Recording::lines() const
{
    QFile file(m_path);
    file.open(QIODevice::ReadOnly);
    // Text that ends in a line break gives an empty last entry.
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
}

QPlainTextEdit *logView(MainWindow *window, bool raw)
{
    return raw ? probe(window).ui()->plainTextEdit_logs : probe(window).ui()->plainTextEdit_translated_logs;
}

QStringList viewLines(MainWindow *window, bool raw)
{
    QStringList lines;
    for (QTextBlock block = logView(window, raw)->document()->firstBlock(); block.isValid(); block = block.next())
        lines << block.text();
    return lines;
}

QString afterStamp(const QString &line)
{
    // A stamp such as "12:34:56.789> " has 14 characters, which is stampLength; the pattern and
    // that constant must change together.
    static const QRegularExpression stamp(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d\\.\\d\\d\\d> "));
    return stamp.match(line).hasMatch() ? line.mid(stampLength) : QString();
}

static bool isDigits(const QString &text)
{
    return !text.isEmpty() && std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isDigit(); });
}

bool joinFloodPieces(const QStringList &lines, QString *flood, int *pieces, QString *problem)
{
    flood->clear();
    *pieces = 0;
    bool lastWasMarked = false;
    for (const QString &line : lines) {
        QString piece = afterStamp(line);
        const bool marked = piece.endsWith(LiveInputSplitter::continuedMark);
        // The mark counts as one character and comes off here, so that the checks below see the
        // bare piece.
        if (marked)
            piece.chop(1);
        // Lines that are not digits alone, or have no stamp, are passed over and are no error.
        if (!isDigits(piece))
            continue;
        if (piece.size() > LiveInputSplitter::pieceLength) {
            *problem = QStringLiteral("a piece of %1 characters").arg(piece.size());
            return false;
        }
        if (marked && piece.size() != LiveInputSplitter::pieceLength) {
            *problem = QStringLiteral("a marked piece of %1 characters").arg(piece.size());
            return false;
        }
        *flood += piece;
        ++*pieces;
        lastWasMarked = marked;
    }
    if (lastWasMarked) {
        *problem = QStringLiteral("the last piece is marked as continued");
        return false;
    }
    // Lines without any flood piece also give true, with an empty flood and a count of 0, so the
    // caller has to look at the count.
    return true;
}

bool floodEnded(MainWindow *window)
{
    const QString last = afterStamp(probe(window).ui()->plainTextEdit_logs->document()->lastBlock().text());
    return isDigits(last);
}

ViewSwitch switchViews(MainWindow *window)
{
    QElapsedTimer wall;
    const double cpu = LoadProbe::threadCpuMs();
    wall.start();
    probe(window).ui()->toolButton_switch_logs_mode->click();
    QCoreApplication::processEvents();
    // repaint() paints at once instead of queueing an update, which puts the painting inside the
    // measured time.
    probe(window).ui()->stackedWidget_logs->repaint();
    QCoreApplication::processEvents();
    return {double(wall.nsecsElapsed()) / 1e6, LoadProbe::threadCpuMs() - cpu};
}

} // namespace LiveOutputScenes
