// MainWindow: saving and opening settings files (.orv2). A file holds the
// pages as the modem's own write commands, one record each, made from the same
// descriptions the settings writer sends (writer/settingscommands.h).
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "app/configfile.h"
#include "app/logfile.h"
#include "app/programfolder.h"
#include "app/savelocation.h"
#include "app/setfile.h"
#include "app/textfile.h"
#include "dialogs/clientstash.h"
#include "dialogs/dialogwindow.h"
#include "dialogs/serveraccesssettings.h"
#include "link/modemidentity.h"
#include "writer/settingscommands.h"
#include "link/settingsfile.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QSaveFile>
#include <QSettings>

#include <initializer_list>

namespace {

const QString settingsFilePathKey = QStringLiteral("settings_file_path");

SettingsCommands fileCommandsOf(const QVariantMap &values)
{
    return SettingsCommands(StoredSettings::copyOf(values), SettingsCommands::Recipient::SettingsFile);
}

// The records of the commands, one after another.
QString records(std::initializer_list<WriteCommand> commands)
{
    QString text;
    for (const WriteCommand &command : commands) {
        bool tooLong = false;
        text += SettingsFileFormat::record(QString::fromUtf8(command.text()), &tooLong);
        if (tooLong)
            qCWarning(logWarning) << "Error in func \"command_formation\": command size too big";
    }
    return text;
}

// The records of one command for every item from first to last.
template<typename Build>
QString itemRecords(int first, int last, Build build)
{
    QString text;
    for (int item = first; item <= last; ++item)
        text += records({build(item)});
    return text;
}

// A modem's version text as part of a file name: no folder separators, no
// control characters.
QString fileNamePart(QString text)
{
    for (QChar &c : text) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20 || c.unicode() == 0x7f)
            c = QLatin1Char('_');
    }
    return text;
}

QString modelFileNameStem(int modelCode)
{
    switch (modelCode) {
    case ModelOrvKa:
        return QStringLiteral("OrvKa.A_B");
    case ModelOrvLo:
        return QStringLiteral("OrvLo.A_B");
    case ModelOrvMi:
        return QStringLiteral("OrvMi.A_B");
    case ModelOrvNu:
        return QStringLiteral("OrvNu.A_B");
    default:
        return QStringLiteral("OrvKa(Mi).A_B");
    }
}

// Writes on after a short write: the next attempt fails with the reason.
bool writeWhole(QFileDevice &file, const QByteArray &bytes)
{
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 step = file.write(bytes.constData() + written, bytes.size() - written);
        if (step <= 0)
            return false;
        written += step;
    }
    return true;
}

} // namespace

// --- The groups of a file ------------------------------------------------------

QVariantMap MainWindow::pageValues()
{
    QVariantMap values = settingsTable().values();
    serverAccessSettings->saveSettings(values);
    storeOperatorProfiles([&values](const QString &key, const QVariant &value) { values.insert(key, value); });
    return values;
}

QString MainWindow::formSimCommands()
{
    const SettingsCommands c = fileCommandsOf(pageValues());
    return records({c.simApn(1), c.simPwd(1), c.simUser(1), c.simApn(2), c.simPwd(2), c.simUser(2), c.simRoam(1),
                    c.simRoam(2), c.simMain(), c.simRtn(), c.simChg(), c.simGpio(), c.gsmRange()});
}

// The clients' addresses and switches are kept by the client dialog in
// set_file.ini (its working copy copied over the main keys before a save).
QString MainWindow::formClientCommands()
{
    QVariantMap values = pageValues();
    const auto setFile = openSetFile();
    for (const QString &key : ClientKeys::allNames()) {
        if (setFile->contains(key))
            values.insert(key, setFile->value(key));
    }
    const SettingsCommands c = fileCommandsOf(values);
    QString text;
    for (int client = 1; client <= SettingsCommands::clientCount; ++client)
        text += records({c.clntIpp(client), c.clntRsv(client), c.clntSet(client), c.clntPrtcl(client)});
    return text;
}

QString MainWindow::formServerCommands()
{
    const SettingsCommands c = fileCommandsOf(pageValues());
    return records({c.srvPort(), c.srvIpsms(), c.srvRccnt(), c.srvIdent()})
            + itemRecords(0, 5, [&](int n) { return c.srvIntf(n); })
            + itemRecords(1, 5, [&](int n) { return c.srvRcip(n); })
            + itemRecords(1, 5, [&](int n) { return c.srvRcpwd(n); });
}

QString MainWindow::formPingCommands()
{
    const SettingsCommands c = fileCommandsOf(pageValues());
    return records({c.pingSet(1), c.pingSet(2), c.pingIpp(1), c.pingIpp(2), c.errCheck(), c.errAtp(), c.errSms()});
}

QString MainWindow::formIdCommands()
{
    const SettingsCommands c = fileCommandsOf(pageValues());
    return records({c.qelPwd(), c.idSet(), c.idText(1), c.idText(2), c.idIntv(), c.idKeep()});
}

// Each kind of command for every line before the next kind.
QString MainWindow::formGpioCommands()
{
    const SettingsCommands c = fileCommandsOf(pageValues());
    const int inputs = SettingsCommands::gpioInputLines;
    const int lines = SettingsCommands::gpioLines;
    return itemRecords(1, inputs, [&](int n) { return c.gpioSet(n); })
            + itemRecords(1, inputs, [&](int n) { return c.gpioSms(n); })
            + itemRecords(1, lines, [&](int n) { return c.gpioOut(n); })
            + itemRecords(1, inputs, [&](int n) { return c.gpioIfnc(n); })
            + itemRecords(1, lines, [&](int n) { return c.gpioOfnc(n); })
            + itemRecords(1, lines, [&](int n) { return c.gpioImpulse(n); })
            + itemRecords(1, inputs, [&](int n) { return c.gpioText(n); })
            + itemRecords(1, inputs, [&](int n) { return c.gpioSend(n); })
            + records({c.gpioVcc4()})
            + itemRecords(1, inputs, [&](int n) { return c.countTau(n); })
            + records({c.adcSet(), c.adcSpmv(), c.adcSpma(), c.adcSend()});
}

QString MainWindow::formPortCommands()
{
    const SettingsCommands c = fileCommandsOf(pageValues());
    return records({c.portMode(), c.portSet(0), c.portSet(1), c.portCapt(0), c.portCapt(1), c.portDsize(0),
                    c.portDsize(1), c.modbusSet0()});
}

QString MainWindow::formEventCommands()
{
    const SettingsCommands c = fileCommandsOf(pageValues());
    return itemRecords(1, SettingsCommands::eventSlots, [&](int event) { return c.rtcEvent(event); });
}

QString MainWindow::formCsdCommands()
{
    const SettingsCommands c = fileCommandsOf(pageValues());
    return records({c.csdSet(), c.csdIntf()});
}

// The numbers, the groups' members, the numbers' names.
QString MainWindow::formPhoneBookCommands()
{
    const SettingsCommands c = fileCommandsOf(pageValues());
    const int size = SettingsCommands::phoneBookSize;
    return itemRecords(1, size, [&](int n) { return c.telNb(n); })
            + itemRecords(1, size, [&](int group) { return c.groupTel(group); })
            + itemRecords(1, size, [&](int n) { return c.telTxt(n); });
}

QString MainWindow::formWdtCommands()
{
    const SettingsCommands c = fileCommandsOf(pageValues());
    return records({c.wdtIntv(), c.wdtCall()});
}

// The SMS password and the counter reset go to the modem only.
QString MainWindow::formSmsCommands()
{
    const SettingsCommands c = fileCommandsOf(pageValues());
    return records({c.smsSet(), c.smsAttp(), c.smsText()});
}

// Each kind of command for profiles 0 (the server's) to 5 before the next kind.
QString MainWindow::formWaitCommands()
{
    const SettingsCommands c = fileCommandsOf(pageValues());
    const int last = SettingsCommands::waitProfiles - 1;
    return records({c.waitPause(), c.waitWord()})
            + itemRecords(0, last, [&](int p) { return c.waitPower(p); })
            + itemRecords(0, last, [&](int p) { return c.waitRuntime(p); })
            + itemRecords(0, last, [&](int p) { return c.waitStartDelay(p); })
            + itemRecords(0, last, [&](int p) { return c.waitCallup(p); })
            + itemRecords(0, last, [&](int p) { return c.waitCalldn(p); })
            + itemRecords(0, last, [&](int p) { return c.waitGpioCnt(p); });
}

QString MainWindow::formBtCommands()
{
    const SettingsCommands c = fileCommandsOf(pageValues());
    return records({c.btSet()});
}

// Only where the modem has an external supply watch, and with no modem.
QString MainWindow::formUpsCommands()
{
    if (!upsApplies(modelCode, hardwareVersion))
        return QString();
    const SettingsCommands c = fileCommandsOf(pageValues());
    return records({c.upsSms(), c.upsSend()});
}

// Only where the modem's software knows the leader byte, and with no modem.
QString MainWindow::formLbCommands()
{
    if (!leaderByteApplies(modelCode, softwareBuild))
        return QString();
    const SettingsCommands c = fileCommandsOf(pageValues());
    return records({c.lbCode(), c.lbDelay()});
}

QString MainWindow::settingsFileContent()
{
    return formSimCommands() + formClientCommands() + formServerCommands() + formPingCommands() + formIdCommands()
            + formGpioCommands() + formPortCommands() + formEventCommands() + formCsdCommands()
            + formPhoneBookCommands() + formWdtCommands() + formSmsCommands() + formWaitCommands() + formBtCommands()
            + formUpsCommands() + formLbCommands() + SettingsFileFormat::trailer();
}

// --- Saving --------------------------------------------------------------------

QString MainWindow::proposedSettingsFileName() const
{
    QString name = modelFileNameStem(connected ? modelCode : NoModel);
    if (connected)
        name += QLatin1Char('-') + fileNamePart(ui->lineEdit_soft_version->text());
    return name + QStringLiteral(".orv2");
}

// The file holds passwords: it is readable by its owner only, also when it
// replaces a file others could read. It takes the place of the old file only
// once it is complete, so a failed save leaves the old one whole.
bool MainWindow::writeSettingsFile(const QString &path, QString *error)
{
    unstashClients();
    const QByteArray bytes = settingsFileContent().toUtf8();
    QSaveFile file(path);
    // Unbuffered, so that a write cut short (a full disk, a file-size limit)
    // shows at once and with its reason.
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)
        && file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) && writeWhole(file, bytes)
        && file.commit())
        return true;
    // An unfinished file is discarded with the object.
    qCWarning(logWarning) << "TVL: Can't save settings file(" << path << "):" << file.errorString();
    if (error)
        *error = file.errorString();
    return false;
}

QString MainWindow::settingsFileFilter() const
{
    return QStringLiteral("orv_set (*.orv2);;") + tr("all files") + QStringLiteral("(***);");
}

// The last path is read afresh, so an edit of prog.ini counts at the next dialog.
void MainWindow::readSettingsFilePath()
{
    const QSettings prog(configFilePath(QStringLiteral("prog.ini")), QSettings::IniFormat);
    settingsFilePath = prog.value(settingsFilePathKey).toString();
}

void MainWindow::storeSettingsFilePath(const QString &path)
{
    settingsFilePath = path;
    ConfigFile::writeValues(configFilePath(QStringLiteral("prog.ini")), {{settingsFilePathKey, path}});
}

// The folder of the last file with the name for the connected modem.
QString MainWindow::proposedSettingsFilePath()
{
    readSettingsFilePath();
    QString folder = settingsFilePath.left(settingsFilePath.lastIndexOf(QLatin1Char('/')) + 1);
    if (folder.isEmpty())
        folder = firstFileFolder() + QLatin1Char('/');
    return folder + proposedSettingsFileName();
}

bool MainWindow::saveSettingsToFile()
{
    const QString path = getSaveFilePath(tr("Save file"), proposedSettingsFilePath(), settingsFileFilter());
    if (path.isEmpty())
        return false;
    storeSettingsFilePath(path);
    QString error;
    if (writeSettingsFile(path, &error))
        return true;
    showMessage(MessageKind::ExtendedInfo, tr("Save settings"), tr("The settings were not saved to\n%1:\n%2").arg(shownFileName(path), error));
    return false;
}

// --- Opening ---------------------------------------------------------------------

bool MainWindow::openSettingsFile()
{
    readSettingsFilePath();
    fileDialogOpen = true;
    const QString start = settingsFilePath.isEmpty() ? firstFileFolder() : settingsFilePath;
    const QString path = QFileDialog::getOpenFileName(this, tr("Open file"), start, settingsFileFilter());
    fileDialogOpen = false;
    if (path.isEmpty())
        return false;
    storeSettingsFilePath(path);
    QString problem;
    if (!loadSettingsFile(path, ValueSource::SettingsFile, &problem)) {
        showMessage(MessageKind::ExtendedInfo, tr("Open settings"), problem);
        return false;
    }
    if (settingsFile.readAsEarlierProgram())
        showMessage(MessageKind::ExtendedInfo, tr("Open settings"),
                    tr("The file\n%1\nwas written by the earlier program\nand was read in its code page")
                            .arg(shownFileName(path)));
    return true;
}

// A file name as a message line can show it: a long one loses its middle.
QString MainWindow::shownFileName(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    constexpr int longest = 30;
    if (name.size() <= longest)
        return name;
    return name.left(longest / 2 - 1) + QChar(0x2026) + name.right(longest / 2);
}

// What the user is told of a file that is not loaded; the log gets it too.
QString MainWindow::settingsFileProblem(const QString &path, const SettingsFile &file) const
{
    const QString name = shownFileName(path);
    QString text;
    switch (file.problem()) {
    case SettingsFile::Problem::None:
        return text;
    case SettingsFile::Problem::Unreadable:
        text = tr("The file\n%1\ncannot be read:\n%2").arg(name, file.problemReason());
        break;
    case SettingsFile::Problem::NotAFile:
        text = notRegularFileMessage(name, file.problemFileKind());
        break;
    case SettingsFile::Problem::Oversized:
        text = tr("The file\n%1\nis too large to be\na settings file").arg(name);
        break;
    case SettingsFile::Problem::NotSettingsFile:
        text = tr("The file\n%1\nis not a settings file").arg(name);
        break;
    case SettingsFile::Problem::Truncated:
        text = tr("The settings file\n%1\nbreaks off before its end").arg(name);
        break;
    case SettingsFile::Problem::Malformed:
        text = tr("The settings file\n%1\nis damaged at record %2").arg(name).arg(file.problemRecord());
        break;
    }
    qCWarning(logWarning) << "TVL: Settings file not loaded(" << path << "):"
                          << QString(text).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

// Fills the pages, the dialogs and the client keys of set_file.ini from a
// settings file; nothing goes to the modem. The whole file is read and checked
// first: one that is not a whole, well-formed settings file changes nothing,
// and *problem tells the user why.
bool MainWindow::loadSettingsFile(const QString &path, ValueSource source, QString *problem)
{
    const SettingsFile file = SettingsFile::read(path);
    if (!file.isValid()) {
        const QString text = settingsFileProblem(path, file);
        if (problem)
            *problem = text;
        return false;
    }
    loadingSettings = true;
    const bool wasTracking = checkChangedEnabled;
    checkChangedEnabled = false;
    settingsFile = file;
    if (file.readAsEarlierProgram())
        qCDebug(logInfo) << "TVL: Settings file of the earlier program read as Windows-1251:" << path;
    setReadingFromModem(false);

    applySimSettings(source);
    applyClientSettings();
    applyServerSettings();
    applyPingSettings();
    applyIdSettings();
    applyGpioSettings(source);
    applyPortSettings();
    applyEvents();
    applyPhoneBook();
    applyCsdSettings();
    applyWdtSettings();
    applySmsSettings(source);
    applyWaitSettings();
    applyBtSettings(source);
    applyUpsSettings();
    applyLbSettings();
    checkSettingsApiVersion();

    loadingSettings = false;
    checkChangedEnabled = wasTracking;
    endUnwrittenMarking();
    if (checkChangedEnabled)
        checkChangedSet();
    clearCounterResetFlags();
    return true;
}

// The pages hold a loaded file now, not what a failed write left on them: the
// change check compares them with the snapshot as after any load. With the
// modem away nothing is compared, and the marker goes as at any disconnection.
void MainWindow::endUnwrittenMarking()
{
    if (!settingsUnwritten)
        return;
    settingsUnwritten = false;
    if (!checkChangedEnabled) {
        ui->pushButton_write_settings->setChecked(false);
        settingsChanged = false;
    }
}
