// MainWindow: the live log views, the port-traffic recording, the modem's event
// log and the signal-strength plot.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "app/configfile.h"
#include "app/globals.h"
#include "app/logfile.h"
#include "dialogs/dialogwindow.h"
#include "dialogs/translucentwindow.h"
#include "dialogs/waitwindow.h"
#include "link/liveinput.h"
#include "link/modemidentity.h"
#include "link/secrets.h"

#include <QDateTime>
#include <QFile>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTime>
#include <QTimer>

#include <algorithm>

namespace {

// Lines a full log view drops at a time.
const int linesDroppedTogether = 100;

const int liveDeliveryMs = 50;
const int csqPollMs = 5000;
const int csqSoonMs = 1000;
const int statusSoonMs = 5000;
const int highestSignal = 31;
const int csdCallCode = 50;
// Bits of pendingRequests: the IMEI query and the Bluetooth check to repeat.
const int imeiRequest = 1;
const int bluetoothRequest = 2;

const QString noSignal = QStringLiteral("0 (0%)");
const QString deviceLogResource = QStringLiteral(":/resources/config/device_log.json");
const QString eventTableResource = QStringLiteral(":/resources/config/event.json");
const QString logFilesFilter = QStringLiteral("Log files (*.log);;");
const QString hyphens(47, QLatin1Char('-'));

QString logStamp()
{
    return QTime::currentTime().toString(QStringLiteral("HH:mm:ss.zzz")) + QStringLiteral("> ");
}

QString recordingDate()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy - HH:mm:ss"));
}

// The folder of the last file of its kind and the time of the click.
QString proposedLogName(const QString &lastPath)
{
    return lastPath.left(lastPath.lastIndexOf(QLatin1Char('/')) + 1)
            + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss")) + QStringLiteral(".log");
}

QString programSetting(const QString &configDir, const QString &key)
{
    const QSettings prog(ConfigFile::usablePath(configDir + QStringLiteral("prog.ini")), QSettings::IniFormat);
    return prog.value(key).toString();
}

void storeProgramSetting(const QString &configDir, const QString &key, const QString &value)
{
    ConfigFile::writeValues(configDir + QStringLiteral("prog.ini"), {{key, value}});
}

} // namespace

void MainWindow::setupLogs()
{
    logTranslator.setHooks({[this](const QString &name) { ui->label_current_operator->setText(name); },
                            [this](const QString &imei) { ui->lineEdit_imei->setText(imei); },
                            [this] {
                                enableBluetoothWidgets(true);
                                delay(1);
                            },
                            [this] { CSDclearOperatorData(); },
                            [this] { rebootOperatorData(); }});
    // Often enough to read as live, seldom enough that a flood of lines is laid
    // out in a few large steps.
    liveLinesTimer = new QTimer(this);
    liveLinesTimer->setSingleShot(true);
    liveLinesTimer->setInterval(liveDeliveryMs);
    connect(liveLinesTimer, &QTimer::timeout, this, &MainWindow::deliverLiveLines);
    modemLogSilenceTimer = new QTimer(this);
    modemLogSilenceTimer->setSingleShot(true);
    connect(modemLogSilenceTimer, &QTimer::timeout, this,
            [this] { finishModemLogRead(ModemLogEnd::Silent, logStamp()); });
    setLogToFileToolTip();
}

// The views and the recording.

void MainWindow::writeToRecording(const QString &text)
{
    if (!logToFile)
        return;
    // Live lines that arrived earlier go first.
    deliverLiveLines();
    sessionLogStream << maskSecrets(text) << '\n';
    sessionLogStream.flush();
}

// Text ready to be shown (masked, no line longer than the bound) into the raw
// view and the recording.
void MainWindow::writeRawLog(const QString &shown)
{
    deliverLiveLines();
    ui->plainTextEdit_logs->appendPlainText(shown);
    writeToRecording(shown);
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

// Text ready to be shown into the raw view and the recording with the next
// delivery of the live lines.
void MainWindow::gatherRawLogLine(const QString &shown)
{
    liveLines.addRaw(shown, logToFile);
    if (!liveLinesTimer->isActive())
        liveLinesTimer->start();
}

// One line, ready to be shown, into the raw view, the recording and the readable view.
void MainWindow::emitLogLine(const QString &line)
{
    writeRawLog(line);
    translateLogLine(line);
}

void MainWindow::translateLogLine(const QString &line)
{
    const QString readable = translatedLine(line, currentDeviceLogTable());
    if (readable.isEmpty())
        return;
    deliverLiveLines();
    ui->plainTextEdit_translated_logs->appendPlainText(readable);
}

// The readable view shows a line only when device_log.json has a message for
// it. The table is read again only when the file has changed, so the user's
// edits apply from the next line (of the modem's, from the next chunk read),
// and a broken file is reported once.
const QJsonObject *MainWindow::currentDeviceLogTable()
{
    if (!deviceLogTable)
        deviceLogTable = std::make_unique<JsonTableFile>(configDir + QStringLiteral("device_log.json"), deviceLogResource);
    return deviceLogTable->current();
}

QString MainWindow::translatedLine(const QString &line, const QJsonObject *table)
{
    if (!table)
        return QString();
    logTranslator.setLanguage(language);
    logTranslator.setModelCode(modelCode);
    logTranslator.setPortName(portName);
    return logTranslator.translateStampedLine(line, *table);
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
            processUiEventsAtWaitPace();
        }
        at = end + 1;
    }
}

void MainWindow::printOwnEvent(QString text)
{
    translateLogLine(logStamp() + QStringLiteral("TVL: ") + text);
}

// Only what is new is split: the unfinished line is kept by the splitter, never
// scanned again. Each line is translated and looked at for reports at once;
// only its way into the views and the recording waits for the next delivery.
void MainWindow::appendPortText(const QString &stamp, const QString &text)
{
    const QList<LiveLine> lines = liveInput.takeLines(text);
    if (lines.isEmpty())
        return;
    // Looking whether the table has changed costs more than translating a
    // line: once for the lines of a chunk, which arrived together.
    const QJsonObject *table = currentDeviceLogTable();
    for (const LiveLine &line : lines)
        takeLiveLine(stamp, line, table);
}

// The raw view, the recording and the translation have every line and piece;
// only a whole line can be a report of the modem's state.
void MainWindow::takeLiveLine(const QString &stamp, const LiveLine &line, const QJsonObject *table)
{
    const QString shown = stamp + line.shown();
    liveLines.addRaw(shown, logToFile);
    const QString readable = translatedLine(shown, table);
    if (!readable.isEmpty())
        liveLines.addReadable(readable);
    if (!liveLinesTimer->isActive())
        liveLinesTimer->start();
    if (line.isWhole())
        takeLiveReport(line.text);
}

// Hands the gathered live lines to the views and the recording; anything else
// written there calls this first, so every line keeps its place.
void MainWindow::deliverLiveLines()
{
    if (liveLines.isEmpty())
        return;
    liveLinesTimer->stop();
    const LiveLineBatch::Delivery delivery = liveLines.take();
    if (!delivery.raw.isEmpty())
        ui->plainTextEdit_logs->appendPlainText(delivery.raw);
    if (!delivery.readable.isEmpty())
        ui->plainTextEdit_translated_logs->appendPlainText(delivery.readable);
    if (logToFile && !delivery.recorded.isEmpty()) {
        for (const QString &line : delivery.recorded)
            sessionLogStream << line << '\n';
        sessionLogStream.flush();
    }
}

// Each view keeps the form's limit of lines but drops its oldest ones a hundred
// at a time: a view at its limit that dropped one line for every line arriving
// would lay out its new first line each time, doubling the cost of a busy log.
void MainWindow::boundLogViews()
{
    for (QPlainTextEdit *view : {ui->plainTextEdit_logs, ui->plainTextEdit_translated_logs}) {
        const int limit = view->maximumBlockCount();
        if (limit <= 0)
            continue;
        view->setMaximumBlockCount(0);
        liveLines.setViewLimit(limit);
        QTextDocument *document = view->document();
        connect(document, &QTextDocument::blockCountChanged, view, [document, limit](int count) {
            if (count <= limit)
                return;
            const int kept = std::max(1, limit - linesDroppedTogether);
            QTextCursor cursor(document);
            cursor.beginEditBlock();
            cursor.setPosition(document->findBlockByNumber(count - kept).position(), QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
            cursor.endEditBlock();
        });
    }
}

void MainWindow::statusDataProcessing(QString text)
{
    ui->label_current_operator->setText(logTranslator.statusDataProcessing(text));
}

void MainWindow::setLogToFileToolTip()
{
    // Only the advice is a catalogue text; the first sentence reads in Russian
    // in both languages.
    const QString text = logToFile ? QStringLiteral("Закончить запись логов в файл")
                                   : QStringLiteral("Начать запись логов в файл.")
                    + tr("<br><br>Не рекомендуется сохранять файлы в корень диска \"С\" и в системные папки");
    ui->toolButton_start_logging_to_file->setToolTip(htmlHead + text + htmlTail);
}

// Port-traffic recording.

void MainWindow::on_toolButton_start_logging_to_file_clicked(bool checked)
{
    if (!checked)
        endPortTrafficRecording();
    else if (!startPortTrafficRecording())
        ui->toolButton_start_logging_to_file->setChecked(false);
    setLogToFileToolTip();
}

bool MainWindow::startPortTrafficRecording()
{
    const QString started = recordingDate();
    sessionLogPath = programSetting(configDir, QStringLiteral("file_logs_path"));
    const QString path = getSaveFilePath(tr("Select log file"), proposedLogName(sessionLogPath), logFilesFilter);
    if (path.isEmpty())
        return false;
    sessionLogPath = path;
    storeProgramSetting(configDir, QStringLiteral("file_logs_path"), path);

    sessionLogStream.setDevice(nullptr);
    delete sessionLogFile;
    // An existing recording keeps its content; this one follows it.
    sessionLogFile = new QFile(path, this);
    if (!sessionLogFile->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        logFileOpenError(*sessionLogFile);
        showMessage(0, tr("Select log file"), tr("The file cannot be opened for writing.\nChoose another file."));
        return false;
    }
    sessionLogStream.setDevice(sessionLogFile);
    sessionLogStream.setCodec("UTF-8");
    // What waits on the port now belongs to no line of the recording; an
    // exchange under way keeps its bytes.
    if (serialPort->isFree())
        serialPort->readAll();
    logToFile = true;
    writeToRecording(QStringLiteral("Start log file"));
    writeToRecording(QStringLiteral("Date: ") + started);
    writeToRecording(hyphens);
    writeToRecording(QString());
    return true;
}

void MainWindow::endPortTrafficRecording()
{
    if (!logToFile)
        return;
    writeToRecording(QString());
    writeToRecording(hyphens);
    writeToRecording(QStringLiteral("Date: ") + recordingDate());
    writeToRecording(QStringLiteral("End log file"));
    logToFile = false;
    sessionLogStream.setDevice(nullptr);
    if (sessionLogFile)
        sessionLogFile->close();
}

// The modem's stored event log.

void MainWindow::on_toolButton_read_logs_from_modem_clicked()
{
    if (currentOperation != Operation::None || readingModemLog || !connected) {
        // The click toggled the button; nothing starts.
        ui->toolButton_read_logs_from_modem->setChecked(readingModemLog);
        return;
    }
    const OperationScope operation(this, Operation::ReadModemLog);
    const auto giveUp = [this] {
        ui->toolButton_read_logs_from_modem->setChecked(false);
    };
    modemLogPath = programSetting(configDir, QStringLiteral("file_flash_logs_path"));
    const QString path = getSaveFilePath(tr("Select log file"), proposedLogName(modemLogPath), logFilesFilter);
    if (path.isEmpty() || !connected) {
        giveUp();
        return;
    }
    modemLogPath = path;
    storeProgramSetting(configDir, QStringLiteral("file_flash_logs_path"), path);
    delete modemLogFile;
    // The save dialog asked before it let an existing file be chosen: the
    // download replaces it, and keeps the bytes as they come.
    modemLogFile = new QFile(path, this);
    if (!modemLogFile->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        logFileOpenError(*modemLogFile);
        showMessage(0, tr("Reading logs"), tr("The file cannot be opened for writing.\nChoose another file."));
        giveUp();
        return;
    }
    serialPort->readAll();
    csqTimer->stop();
    statusTimer->stop();
    translucentWindow->showOverlay();
    waitWindow->showWait(tr("Reading logs..."));

    detachPortReader();
    disableDebugMode();
    attachPortReader();
    if (!connected) {
        // Lost while the debug output was switched off.
        modemLogFile->close();
        showOperationResult(tr("Reading logs"), tr("Error reading logs\nNo answer from device"), false);
        giveUp();
        return;
    }
    modemLogWatch = FlashReadWatch();
    readingModemLog = true;
    serialPort->send("at$flash_read\r");
    // The download has the port to itself: the polls wait for its end.
    modemLogHold.emplace(*serialPort);
    modemLogSilenceTimer->start(modemLogSilenceMs);
}

void MainWindow::takeModemLogChunk(const QByteArray &chunk, const QString &stamp)
{
    modemLogSilenceTimer->start(modemLogSilenceMs);
    if (modemLogFile->write(chunk) != chunk.size()) {
        logFileOpenError(*modemLogFile);
        finishModemLogRead(ModemLogEnd::WriteFailed, stamp);
        return;
    }
    switch (modemLogWatch.feed(chunk)) {
    case FlashReadWatch::State::Pending:
        break;
    case FlashReadWatch::State::Ok:
        finishModemLogRead(ModemLogEnd::Complete, stamp);
        break;
    case FlashReadWatch::State::Refused:
        finishModemLogRead(ModemLogEnd::Refused, stamp);
        break;
    }
}

// Every end of a download while the modem stays: what came is converted, the
// outcome shown, and the polls and the debug output come back.
void MainWindow::finishModemLogRead(ModemLogEnd end, const QString &stamp)
{
    if (!readingModemLog)
        return;
    modemLogSilenceTimer->stop();
    blockPortSignals(true);
    detachPortReader();
    readingModemLog = false;
    modemLogHold.reset();
    modemLogFile->close();
    const EventLogResult converted = convertEventLog();

    bool succeeded = false;
    QString text;
    switch (end) {
    case ModemLogEnd::Complete:
        switch (converted) {
        case EventLogResult::Converted:
        case EventLogResult::Truncated:
            succeeded = true;
            text = tr("Logs were successfully read");
            break;
        case EventLogResult::NotTheFormat:
            text = tr("Logs were read, but their format\nis not recognised");
            break;
        case EventLogResult::CopyFailed:
            text = tr("Logs were read, but not converted:\nthe raw copy cannot be saved");
            break;
        case EventLogResult::TableFailed:
            text = tr("Logs were read, but not converted:\nthe event table cannot be read");
            break;
        case EventLogResult::OutputFailed:
            text = tr("Logs were read, but not converted:\nthe file cannot be written");
            break;
        }
        break;
    case ModemLogEnd::Refused:
        text = tr("Error reading logs\nThe modem refused the request");
        break;
    case ModemLogEnd::Silent:
        text = tr("Error reading logs\nNo answer from device");
        break;
    case ModemLogEnd::WriteFailed:
        text = tr("Error reading logs\nThe file cannot be written");
        break;
    }
    showOperationResult(tr("Reading logs"), text, succeeded);
    deliverLiveLines();
    ui->plainTextEdit_logs->appendPlainText(stamp + QLatin1Char(' '));
    getCsq();
    ui->toolButton_read_logs_from_modem->setChecked(false);
    enableDebugMode();
    blockPortSignals(false);
    attachPortReader();
    if (connected)
        statusTimer->start(statusSoonMs);
}

void MainWindow::abortModemLogRead()
{
    if (!readingModemLog || connected)
        return;
    modemLogSilenceTimer->stop();
    readingModemLog = false;
    modemLogHold.reset();
    if (modemLogFile)
        modemLogFile->close();
    convertEventLog();
    ui->toolButton_read_logs_from_modem->setChecked(false);
    showOperationResult(tr("Reading logs"), tr("Error reading logs\nNo answer from device"), false);
}

EventLogResult MainWindow::convertEventLog()
{
    return convertEventLogFile(modemLogPath, configDir + QStringLiteral("event.json"), eventTableResource);
}

// The signal-strength plot.

void MainWindow::setupCsqPlot()
{
    QCustomPlot *plot = ui->customPlot;
    QCPGraph *graph = plot->addGraph();
    graph->setData(csqKeys, csqValues);

    QFont font(QStringLiteral("MS Shell Dlg 2"));
    font.setPixelSize(11);
    const QColor grey(122, 122, 122);
    const QPen axisPen(grey, 1, Qt::SolidLine);
    for (QCPAxis *axis : {plot->xAxis, plot->yAxis}) {
        axis->setLabelFont(font);
        axis->setTickLabelFont(font);
        axis->setBasePen(axisPen);
        axis->setTickPen(axisPen);
        axis->setSubTickPen(axisPen);
        axis->setTickLabelColor(grey);
        axis->setLabelColor(grey);
    }
    plot->xAxis->setLabel(tr("Time, s"));
    plot->yAxis->setLabel(QStringLiteral("CSQ"));

    const QColor blue(85, 170, 255);
    graph->setLineStyle(QCPGraph::lsLine);
    graph->setPen(QPen(blue));
    graph->setBrush(QBrush(blue, Qt::SolidPattern));

    // The grid is drawn over the filled curve.
    plot->addLayer(QStringLiteral("abovemain"), plot->layer(QStringLiteral("main")), QCustomPlot::limAbove);
    plot->addLayer(QStringLiteral("belowmain"), plot->layer(QStringLiteral("main")), QCustomPlot::limBelow);
    graph->setLayer(QStringLiteral("belowmain"));
    plot->xAxis->grid()->setLayer(QStringLiteral("abovemain"));
    plot->yAxis->grid()->setLayer(QStringLiteral("abovemain"));

    plot->xAxis->setRange(csqXMin, csqXMax);
    plot->yAxis->setRange(csqYMin, csqYMax);
    csqKeys[0] = 0.01;
    plot->replot();
}

void MainWindow::showCurrentCsq(int value)
{
    // Any int the modem sends, the lowest included, without overflow.
    ui->label_current_csq->setText(QStringLiteral("%1 (%2%)").arg(value).arg(qint64(value) * 100 / highestSignal));
}

void MainWindow::hideCsdMarker()
{
    ui->label_csd_connection_established->hide();
}

// A new sample takes index 0: the ages grow by 5 s up to a minute, and every
// older value moves one place on.
void MainWindow::shiftCsqSamples()
{
    const int held = csqPointCount;
    if (held >= 1 && held <= 12) {
        csqPlotTime += 5;
        csqKeys[held] = csqPlotTime;
    }
    for (int i = held; i >= 0; --i)
        csqValues[i + 1] = csqValues[i];
}

void MainWindow::plotCsqSample()
{
    ui->customPlot->graph(0)->setData(csqKeys, csqValues);
    ui->customPlot->replot();
    if (csqPointCount <= 12)
        ++csqPointCount;
}

void MainWindow::csqDataProcessing(QString logs)
{
    csqTimer->stop();
    shiftCsqSamples();
    const int value = valueAfterMarker(logs, QStringLiteral("^ORV_CSQ:")).trimmed().toInt();
    // A state repeated changes nothing; the curve repeats its last point.
    if (value != lastCsqCode || value <= highestSignal) {
        lastCsqCode = value;
        switch (value) {
        case csdCallCode:
            if (csdModeOn == 0)
                printToLog(QStringLiteral("TVL: ") + tr("CSD connection established\n"));
            CSDclearOperatorData();
            break;
        case 51:
        case 57:
        case 58:
        case 99:
            csqValues[0] = 0;
            rebootOperatorData();
            break;
        case 52:
            if (externalPowerOn != 0)
                printToLog(QStringLiteral("TVL: ") + tr("Waiting for external supply voltage...\n"));
            csqValues[0] = 0;
            rebootOperatorData();
            modemOnline = false;
            break;
        case 53:
        case 54:
        case 55:
        case 56: {
            const QString texts[] = {tr("No SIM tray 1\n"), tr("No SIM tray 2\n"), tr("No SIM 1\n"), tr("No SIM 2\n")};
            printToLog(QStringLiteral("TVL: ") + texts[value - 53]);
            csqValues[0] = 0;
            rebootOperatorData();
            modemOnline = false;
            break;
        }
        default:
            if (value <= highestSignal) {
                csqValues[0] = value;
                showCurrentCsq(value);
                if (imeiMissing)
                    pendingRequests |= imeiRequest;
                if (btCheckPending)
                    pendingRequests |= bluetoothRequest;
            } else {
                printToLog(QStringLiteral("TVL: ") + tr("Unknown error(^ORV_CSQ:)\n"));
                ui->label_current_csq->setText(noSignal);
            }
            break;
        }
    }
    ui->label_csd_connection_established->setVisible(value == csdCallCode);
    plotCsqSample();
    if (modemOnline)
        csqTimer->start(csqPollMs);
}

void MainWindow::clearGraph()
{
    csqKeys.fill(0.0);
    csqValues.fill(0.0);
    csqKeys[0] = 0.01;
    csqPointCount = 0;
    csqPlotTime = 0;
    ui->customPlot->graph(0)->setData(csqKeys, csqValues);
    ui->customPlot->replot();
}

// The query goes straight to the port; the answer comes as live input. It is
// never written into an exchange or a download under way.
void MainWindow::getCsq()
{
    csqTimer->stop();
    if (!connected || !ui->pushButton_enable_csq_plot->isChecked())
        return;
    if (currentOperation == Operation::None)
        serialPort->send("at$orv_csq?\r");
    csqTimer->start(csqPollMs);
}

void MainWindow::csqBreak()
{
    modemOnline = false;
    hideCsdMarker();
    shiftCsqSamples();
    csqValues[0] = 0;
    ui->label_current_csq->setText(noSignal);
    ui->label_current_operator->setText(logTranslator.operatorNameFromCode(0));
    plotCsqSample();
}

void MainWindow::rebootOperatorData()
{
    currentSim = 0;
    ui->label_current_operator->setText(logTranslator.operatorNameFromCode(0));
    statusTimer->start(statusSoonMs);
    if (!ui->pushButton_enable_csq_plot->isChecked())
        return;
    clearGraph();
    hideCsdMarker();
    ui->label_current_csq->setText(noSignal);
    csqTimer->start(csqSoonMs);
}

void MainWindow::CSDclearOperatorData()
{
    if (!ui->pushButton_enable_csq_plot->isChecked())
        return;
    clearGraph();
    hideCsdMarker();
    ui->label_current_csq->setText(noSignal);
}

void MainWindow::on_pushButton_enable_csq_plot_clicked(bool checked)
{
    if (!checked) {
        clearGraph();
        hideCsdMarker();
        ui->label_current_csq->setText(noSignal);
        csqTimer->stop();
        return;
    }
    csqTimer->start(csqSoonMs);
    statusTimer->start(statusSoonMs);
    if (modemOnline && connected)
        serialPort->send("at$orv_status?\r");
}
