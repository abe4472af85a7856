// MainWindow: reading the configuration from the modem, the value lookup of the
// settings parsers and the defaults.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "app/logfile.h"
#include "app/programsettings.h"
#include "app/setfile.h"
#include "app/setfilekeys.h"
#include "app/textfile.h"
#include "dialogs/dialogwindow.h"
#include "dialogs/translucentwindow.h"
#include "dialogs/waitwindow.h"
#include "link/commandnames.h"
#include "link/modemidentity.h"
#include "link/settingsreadplan.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <QSerialPort>
#include <QSpinBox>
#include <QTime>
#include <QTimer>

namespace {

// Each read query and each value lookup moves the progress on by this much.
const float readProgressPerStep = 100.0f / 510;

const char *const defaultSettingsFileName = "default_settings.orv2";

QString defaultSettingsResource()
{
    return QStringLiteral(":/resources/config/") + QLatin1String(defaultSettingsFileName);
}

// The modem's answers as text: UTF-8 up to the first zero byte.
QString answerText(const QByteArray &answers)
{
    const int zero = answers.indexOf('\0');
    return QString::fromUtf8(zero < 0 ? answers : answers.left(zero));
}

} // namespace

// The read.

int MainWindow::readSettingsFromModem()
{
    const qint64 start = QDateTime::currentMSecsSinceEpoch();
    readProgressStep = readProgressPerStep;
    ui->pushButton_read_settings->setChecked(true);
    communicationError = false;
    loadingSettings = true;
    setReadingFromModem(true);
    answerBuffer.clear();
    readErrorCount = 0;
    serialPort->flush();

    printToLog(tr("TVL: ") + tr("Start reading settings\n"));
    processUiEventsIfIdle();
    setReadProgress(0);

    disableDebugMode();
    if (communicationError)
        return readSettingsFailed();
    const QList<QByteArray> queries = settingsReadQueries(modelCode, hardwareVersion, softwareBuild);
    for (const QByteArray &query : queries) {
        sendQuery(query);
        if (communicationError)
            return readSettingsFailed();
    }
    enableDebugMode();
    if (communicationError)
        return readSettingsFailed();
    if (!askWhatTheAnswersRaise())
        return readSettingsFailed();

    // Every answer is in: only now do the pages change.
    showRawAnswer();
    processUiEventsAtWaitPace();
    switchConnectionsOff();
    applyEvents();
    applySimSettings(ValueSource::ModemAnswers);
    applyClientSettings();
    applyServerSettings();
    applyPingSettings();
    applyIdSettings();
    applyGpioSettings(ValueSource::ModemAnswers);
    applyPortSettings();
    applyPhoneBook();
    applyCsdSettings();
    applyWdtSettings();
    applySmsSettings(ValueSource::ModemAnswers);
    applyWaitSettings();
    readGpioOutputStates();
    applyBtSettings(ValueSource::ModemAnswers);
    applyUpsSettings();
    applyLbSettings();
    for (int gpio = 1; gpio <= 3; ++gpio)
        resetGpioSmsPhone(gpio);
    readErrorCount = checkErrorAnswers(answerText(answerBuffer));

    answerBuffer.clear();
    loadingSettings = false;
    setReadingFromModem(false);
    operatorProfilesOffered = 0;
    clearCounterResetFlags();
    readRtc();
    serialPort->flush();
    ui->pushButton_read_settings->setChecked(false);
    setReadProgress(100);

    const qint64 elapsed = QDateTime::currentMSecsSinceEpoch() - start;
    printToLog(QStringLiteral("TVL: Read settings operation is completed (%1 ms)\n").arg(elapsed));
    printOwnEvent(QStringLiteral("Read settings operation is completed"));
    processUiEventsIfIdle();
    return 0;
}

// The questions come before any page changes (a new operator profile is
// offered for adding). The modem may leave while one is up: the watchdog
// closes its port then, and a loss it has not seen yet is looked for here; the
// read then fails with the pages as they were, the operator boxes included.
bool MainWindow::askWhatTheAnswersRaise()
{
    QComboBox *const operatorBoxes[] = {ui->comboBox_operator_sim1, ui->comboBox_operator_sim2};
    const int operatorsShown[] = {operatorBoxes[0]->currentIndex(), operatorBoxes[1]->currentIndex()};
    offerNewOperatorProfiles();
    if (connected)
        timeoutCheckDisconnected();
    if (connected)
        return true;
    operatorProfilesOffered = 0;
    for (int sim = 0; sim < 2; ++sim)
        operatorBoxes[sim]->setCurrentIndex(operatorsShown[sim]);
    return false;
}

// The read's preparation of the server page: every connection starts off, and
// the client and server parsers switch on what the answers hold.
void MainWindow::switchConnectionsOff()
{
    for (int connection = 1; connection <= 5; ++connection) {
        QAbstractButton *onOff = numbered<QAbstractButton>("checkBox_connections_connection_", connection);
        if (onOff->isChecked())
            onOff->click();
    }
}

// The raw answer and its size go to the raw log view and the port-traffic
// recording, with secrets masked.
void MainWindow::showRawAnswer()
{
    appendToRawLog(answerText(answerBuffer));
    appendToRawLog(tr("TVL: ") + QStringLiteral("Size: %1 bytes").arg(answerBuffer.size()));
}

// The read's progress reaches the wait window, except while a firmware upload
// drives that window itself.
void MainWindow::setReadProgress(int value)
{
    if (!firmwareUploading)
        emit setProgress(value);
}

// Drops the counter resets still requested, so none goes out with a later
// write than the one it was meant for.
void MainWindow::clearCounterResetFlags()
{
    resetSmsCounter = false;
    resetPulseCounter1 = false;
    resetPulseCounter2 = false;
    resetPulseCounter3 = false;
}

// A query went unanswered or the port went away. No page has changed; the
// modem's debug output, switched off for the read, is switched on again while
// the port is still there.
int MainWindow::readSettingsFailed()
{
    answerBuffer += serialPort->readAll();
    showRawAnswer();
    processUiEventsIfIdle();
    loadingSettings = false;
    setReadingFromModem(false);
    clearCounterResetFlags();
    emit setProgress(0);
    ui->pushButton_read_settings->setChecked(false);
    serialPort->flush();
    if (connected && serialPort->isOpen())
        enableDebugMode();
    printToLog(QStringLiteral("TVL: Error reading settings\n"));
    processUiEventsIfIdle();
    return 1;
}

int MainWindow::checkErrorAnswers(const QString &text)
{
    // Most reads have no ERROR at all.
    if (!text.contains(QLatin1String("ERROR")))
        return 0;
    static const QRegularExpression lineEnd(QStringLiteral("\n|\r"));
    const QStringList lines = text.split(lineEnd, Qt::SkipEmptyParts);
    const QString error = QStringLiteral("ERROR");
    QStringList commands;
    for (int i = 1; i < lines.size(); ++i) {
        // The line before ERROR is the echo of the command it answers.
        if (lines.at(i) == error)
            commands << lines.at(i - 1);
    }
    if (commands.isEmpty())
        return 0;
    qCDebug(logDebug) << "Error commands(soft ver." << ui->lineEdit_soft_version->text() << "):";
    printToLog(QStringLiteral("TVL: Error commands:"));
    for (const QString &command : qAsConst(commands)) {
        const QString line = QStringLiteral("-> ") + command;
        qCDebug(logDebug) << line;
        appendToRawLog(line);
    }
    return commands.size();
}

// The modem's clock onto the device page: "^RTC_SET:year,month,day,hour,minute,second".
int MainWindow::readRtc()
{
    const QString clock = QString::fromLatin1(CommandName::rtcSet);
    const QString marker = CommandName::answerMarker(clock);
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (attempt > 0)
            delay(1000);
        serialPort->readAll();
        const AtPort::Reply reply = sendAndWait(readQuery(clock), marker.toLatin1(), 3000);
        if (!reply.isAnswered())
            return -1;
        if (reply.outcome != AtPort::Outcome::Ok)
            continue;
        const QString value = valueAfterMarker(reply.text(), marker);
        if (value.isEmpty())
            continue;
        printToLog(value);
        const QStringList parts = value.split(QLatin1Char(','));
        if (parts.size() != 6)
            continue;
        const QDate date(parts.at(0).toInt(), parts.at(1).toInt(), parts.at(2).toInt());
        const QTime time(parts.at(3).toInt(), parts.at(4).toInt(), 0);
        if (date.isValid() && time.isValid()) {
            ui->timeEdit_current_time_hh->setTime(time);
            ui->timeEdit_current_time_mm->setTime(time);
            ui->dateTimeEdit_current_date->setDate(date);
            return 1;
        }
        if (!date.isValid())
            qCDebug(logWarning) << "ERROR: RTC Date " << parts.at(2).toInt() << "." << parts.at(1).toInt() << "."
                                << parts.at(0).toInt();
        if (!time.isValid())
            qCDebug(logWarning) << "ERROR: RTC Time " << parts.at(3).toInt() << ":" << parts.at(4).toInt();
    }
    return 0;
}

// After a write: the live state of outputs 5 to 8.
void MainWindow::refreshOutputStates()
{
    communicationError = false;
    answerBuffer.clear();
    serialPort->readAll();
    const QList<QByteArray> queries = outputStateQueries();
    for (const QByteArray &query : queries) {
        sendQuery(query);
        if (communicationError)
            return;
    }
    setReadingFromModem(true);
    readGpioOutputStates();
    setReadingFromModem(false);
}

// The value lookup. Every lookup is one step of the read's progress.

CommandValues &MainWindow::valueSource()
{
    if (!commandValues.missingCommand) {
        commandValues.missingCommand = [this](const QString &key) {
            qCDebug(logWarning) << "No command found:" << key;
            processUiEventsIfIdle();
        };
    }
    if (readingFromModem)
        commandValues.useModemAnswers(answerBuffer);
    else
        commandValues.useSettingsFile(settingsFile);
    return commandValues;
}

QString MainWindow::extractCommandValue(const QString &text, const QString &key, const QString &endMarker)
{
    bool found = false;
    const QString value = CommandValues::extract(text, key, endMarker, &found);
    if (!found) {
        qCDebug(logWarning) << "No command found:" << key;
        processUiEventsIfIdle();
    }
    return value;
}

QString MainWindow::extractLineValue(const QString &text, const QString &key)
{
    return extractCommandValue(text, key, QStringLiteral("\r"));
}

QString MainWindow::getCommandValue(const QString &command)
{
    addReadProgress();
    return valueSource().value(command);
}

QString MainWindow::getCommandValueOrDefault(const QString &command, bool useDefaults)
{
    addReadProgress();
    return valueSource().valueOrDefault(command, useDefaults);
}

bool MainWindow::getCommandIntValues(const QString &command, const QString &separator, int *values, int count,
                                     bool useDefaults)
{
    addReadProgress();
    return valueSource().intValues(command, separator, values, count, useDefaults);
}

void MainWindow::checkSettingsApiVersion()
{
    settingsApiSupported = valueSource().settingsVersionSupported();
}

// The live state of outputs 5 to 8 in the answer of the bulk query at
// connection, lines "^gpio_stateN:mode,state": a line missing there leaves its
// label as it was. The value follows the marker's colon directly (the value
// lookup of the read queries would take the text after a second colon).
void MainWindow::parseGpioOutputStates()
{
    const QString answers = answerText(answerBuffer);
    QLabel *const labels[] = {ui->label_dcd, ui->label_dsr, ui->label_cts, ui->label_ring};
    for (int output = 5; output <= 8; ++output) {
        const QStringList state =
                extractCommandValue(answers, QStringLiteral("^gpio_state%1:").arg(output), QStringLiteral("\r\n"))
                        .split(QLatin1Char(','));
        if (state.size() == 2)
            labels[output - 5]->setEnabled(decimalValue(state.at(1)) != 0);
    }
}

// The ADC period as last stored, for normalizeAdcPeriod.
void MainWindow::storeAdcPeriod()
{
    const std::unique_ptr<QSettings> settings = openSetFile();
    settings->setValue(SetFileKey::adcPeriodHhStored, ui->spinBox_adc_period_hh->value());
    settings->setValue(SetFileKey::adcPeriodMmStored, ui->spinBox_adc_period_mm->value());
    settings->setValue(SetFileKey::adcPeriodSsStored, ui->spinBox_adc_period_ss->value());
    settings->setValue(SetFileKey::adcPeriodCountStored, ui->spinBox_adc_period_count->value());
    syncSettingsFile(*settings);
}

// The period ends at 24:00:00; one chosen from a stored 0:00:00 with no count
// starts with one report.
void MainWindow::normalizeAdcPeriod(int hours, QSpinBox *minutes, QSpinBox *seconds)
{
    const int count = ui->spinBox_adc_period_count->value();
    if (hours == 24) {
        minutes->setValue(0);
        seconds->setValue(0);
    }
    const std::unique_ptr<QSettings> settings = openSetFile();
    for (const char *key : {SetFileKey::adcPeriodHhStored, SetFileKey::adcPeriodMmStored, SetFileKey::adcPeriodSsStored}) {
        if (settings->value(QLatin1String(key), 0).toInt() != 0)
            return;
    }
    if (count == 0)
        ui->spinBox_adc_period_count->setValue(1);
}

// The default settings.

void MainWindow::restoreDefaultSettingsFile()
{
    const QString path = configDir + QLatin1String(defaultSettingsFileName);
    qCDebug(logDebug) << "Default settings file not found. Creating new from resources:" << path;
    // The copy takes the resource's read-only mode; its owner may edit it, and
    // nobody else may change what the program offers as defaults.
    if (QFile::copy(defaultSettingsResource(), path))
        restrictToOwner(path);
}

void MainWindow::loadDefaultSettings()
{
    const OperationScope operation(this, Operation::LoadDefaults);
    const QString path = configDir + QLatin1String(defaultSettingsFileName);
    if (!QFile::exists(path))
        restoreDefaultSettingsFile();
    // The PIN switches stay off (the defaults leave the fields empty): switched
    // on with empty fields, a write before any read would remove the modem's
    // PINs. The default-settings command switches them on, as its user asks.
    // Every value the file holds becomes its command's default.
    commandValues.setLoadingDefaults(true);
    loadSettingsFile(path, ValueSource::Defaults);
    commandValues.setLoadingDefaults(false);
    commandValues.addBuiltInDefaults(QString::fromUtf8(factoryServicePassword()));
}

void MainWindow::on_pushButton_default_settings_clicked()
{
    if (currentOperation != Operation::None)
        return;
    const OperationScope operation(this, Operation::DefaultSettings);
    const QString path = configDir + QLatin1String(defaultSettingsFileName);
    if (!QFile::exists(path))
        restoreDefaultSettingsFile();
    // A file that would not load is not offered: the user learns why.
    const SettingsFile defaults = SettingsFile::read(path);
    if (!defaults.isValid()) {
        showMessage(MessageKind::ExtendedInfo, tr("Default settings"), settingsFileProblem(path, defaults));
        return;
    }

    translucentWindow->showOverlay();
    if (!dialogWindow->showDialog(MessageKind::Question, tr("Default settings"), tr("Do you want to set\ndefault settings?"))) {
        translucentWindow->hide();
        return;
    }
    resetSimPinStyles();
    resetPhoneNumberStyles();
    csqTimer->stop();
    QString problem;
    if (loadSettingsFile(path, ValueSource::Defaults, &problem)) {
        resetSimPinFields();
        dialogWindow->showDialog(MessageKind::Success, tr("Default settings"), tr("The default settings are set"));
    } else {
        dialogWindow->showDialog(MessageKind::ExtendedInfo, tr("Default settings"), problem);
    }
    translucentWindow->hide();
    resetClientSwitches();
    if (ui->pushButton_enable_csq_plot->isChecked())
        csqTimer->start(5000);
    enable_widget_form();
    updateAddEventButton();
    for (int gpio = 1; gpio <= 3; ++gpio)
        resetGpioSmsPhone(gpio);
}
