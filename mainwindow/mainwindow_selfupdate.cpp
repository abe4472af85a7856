// MainWindow: the program's own update: the checks, the hand-over to the
// updater and the trial of a new updater, the migration from the earlier
// generation, and the change list after an update.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "app/configfile.h"
#include "app/crashsignals.h"
#include "app/globals.h"
#include "app/helplinks.h"
#include "app/instanceguard.h"
#include "app/logfile.h"
#include "app/process.h"
#include "app/programfolder.h"
#include "app/textfile.h"
#include "update/downloader.h"
#include "update/filereplacement.h"
#include "update/changelisttext.h"
#include "update/programinstaller.h"
#include "update/publishersignature.h"
#include "update/serverversions.h"
#include "update/updatecheck.h"
#include "update/updatefiles.h"
#include "dialogs/dialogwindow.h"
#include "dialogs/translucentwindow.h"
#include "dialogs/updateinfowindow.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTimer>
#include <QUrl>

using namespace UpdateFiles;

namespace {

const int updateCheckAfterSwapMs = 15000;
const int oldGenerationLastVersion = 111221;

} // namespace

void MainWindow::checkForUpdates()
{
    updateCheckTimer->stop();
    if (readFlag(updateIni, readyToUpdateUpdaterKey) || updaterSwapPending) {
        // The running updater ends at its next poll; then its file is swapped.
        writeValues(updateIni, {{QLatin1String(updaterLaunchedKey), false},
                                {QLatin1String(readyToUpdateUpdaterKey), false}});
        delay(1);
        updaterSwapPending = true;
        QTimer::singleShot(updaterSwapDelayMs, this, &MainWindow::replaceUpdaterFile);
        return;
    }
    if (readFlag(updateIni, readyToUpdateKey))
        ui->pushButton_update_app->setVisible(true);
    if (readFlag(updateIni, updateSoftwareKey)) {
        if (modemSoftwareSupported && currentOperation == Operation::None && !fileDialogOpen && !firmwareUpdateRequested
            && !connecting) {
            if (isSoftwareUpdateAvailable(ui->lineEdit_soft_version->text()))
                offerSoftwareUpdate();
            updateCheckStep = 4;
            updateCheckInterval = 60000;
        } else {
            // Back soon, until the program is free for the offer.
            updateCheckStep = 1;
            updateCheckInterval = 10000;
        }
    } else {
        static const int intervals[] = {10000, 15000, 30000};
        updateCheckInterval = updateCheckStep >= 1 && updateCheckStep <= 3 ? intervals[updateCheckStep - 1] : 60000;
    }
    updateCheckTimer->start(updateCheckInterval);
    if (updateCheckStep <= 3)
        ++updateCheckStep;
}

bool MainWindow::isUpdaterRunning() const
{
    return InstanceGuard(updaterInstanceIdentifier()).isHeldElsewhere();
}

// On Linux the file of a running program can be renamed over, but the old
// updater is let go first: the new one could not take its lock.
bool MainWindow::swapInUpdater()
{
    const QString downloaded = tempDir + QLatin1String(updaterDownload);
    if (!QFileInfo(downloaded).exists() && !QFileInfo(downloaded).isSymLink()) {
        updaterSwapPending = false;
        return true;
    }
    if (!isPublishersUpdater(downloaded)) {
        updaterSwapPending = false;
        return true;
    }
    const QDeadlineTimer release(updaterReleaseWaitMs);
    while (isUpdaterRunning() && !release.hasExpired())
        delay(100);
    if (isUpdaterRunning()) {
        qCDebug(logInfo) << "The updater still runs; it is replaced at the next check";
        return false;
    }
    updaterSwapPending = false;
    auto updater = std::make_unique<ProgramInstaller>(QStringLiteral("updater"), downloaded,
                                                      TestSeams::shorter(ProgramTrial::defaultLimitMs, testSeams.runWaitMs));
    PublisherSignature publisher = PublisherSignature::ofInstallation();
    ServerVersions offered;
    offered.load(configFile(serverVersionsIni));
    switch (updater->install(publisher, UpdateCheck::updaterRelease(!migrationAddress.isEmpty()),
                             offered.number(QLatin1String(updaterVersionKey)))) {
    case ProgramInstaller::Outcome::Installed:
        // The previous updater stays as the backup until the new one shows
        // that it runs.
        qCDebug(logInfo) << "Updater replaced with" << downloaded;
        updaterOnTrial = std::move(updater);
        break;
    case ProgramInstaller::Outcome::NotOwnFile:
    case ProgramInstaller::Outcome::NotSigned:
        qCDebug(logWarning).noquote() << QStringLiteral("New updater refused and deleted, it is not the publisher's: %1")
                                                 .arg(updater->problem());
        break;
    case ProgramInstaller::Outcome::NotReplaced:
        qCDebug(logWarning) << "Can't install the new updater:" << updater->problem();
        break;
    }
    return true;
}

// Checked before the old updater is let go: the signature fetched with it,
// kept beside it in temp/, must prove it the publisher's. Else both go. The
// install checks it again, as it is put in place.
bool MainWindow::isPublishersUpdater(const QString &path)
{
    PublisherSignature publisher = PublisherSignature::ofInstallation();
    QString problem = publisher.problem();
    if (publisher.isValid()
        && checkSignedDownload(publisher, path, UpdateCheck::updaterRelease(!migrationAddress.isEmpty()), &problem)
                == DownloadCheck::Signed)
        return true;
    logForTheUpdater(QStringLiteral("New updater refused and deleted, it is not the publisher's: %1").arg(problem));
    removeWithSignature(path);
    return false;
}

void MainWindow::replaceUpdaterFile()
{
    qCDebug(logDebug) << "Perform update update.exe";
    if (!swapInUpdater()) {
        updateCheckTimer->start(updateCheckInterval);
        return;
    }
    writeValues(updateIni, {{QLatin1String(readyToUpdateUpdaterKey), false},
                            {QLatin1String(updaterLaunchedKey), true}});
    // The migration's updater may arrive before this run's start, which
    // then starts it.
    if (updaterStartReached)
        launchUpdater();
    updateCheckTimer->start(updateCheckAfterSwapMs);
}

bool MainWindow::confirmProgramUpdate()
{
    // The updater replaces this program only once it finds the confirmation:
    // without it, ending now would leave the user with no program running.
    if (!writeValues(updateIni, {{QLatin1String(confirmUpdatingKey), true}})) {
        showMessage(MessageKind::Warning, tr("Warning"), tr("The update cannot be started:\nupdate.ini was not written"));
        return false;
    }
    programUpdateConfirmed = true;
    processUiEvents();
    close();
    return true;
}

void MainWindow::on_pushButton_update_app_clicked()
{
    if (currentOperation != Operation::None)
        return;
    OperationScope operation(this, Operation::UpdateProgram);
    // Once confirmed, the window closes with its operation still set.
    if (readFlag(updateIni, readyToUpdateKey) && confirmProgramUpdate())
        operation.keep();
}

// Once per run; while the migration fetches the new updater, its arrival
// starts it instead.
void MainWindow::startUpdater()
{
    updaterStartReached = true;
    if (downloading)
        return;
    launchUpdater();
}

// The updater runs beside the program; the crash path ends it by its id.
void MainWindow::launchUpdater()
{
    const QString path = programPath(QStringLiteral("updater"));
    if (!QFile::exists(path)) {
        qCDebug(logWarning) << "Error runnig updater.exe: " << QStringLiteral("No such file: %1").arg(path);
        return;
    }
    const auto start = [path](qint64 *pid) {
        QProcess updater;
        updater.setProgram(path);
        updater.setWorkingDirectory(programFolder());
        const bool started = updater.startDetached(pid);
        if (!started)
            qCDebug(logWarning) << "Error runnig updater.exe: " << updater.errorString();
        else
            CrashSignals::setUpdaterPid(*pid);
        return started;
    };
    if (!updaterOnTrial) {
        qint64 pid = 0;
        start(&pid);
        return;
    }
    if (!updaterTrialWait)
        updaterTrialWait = new TimerTrialWait(this);
    updaterOnTrial->runTrial(*updaterTrialWait, start,
                             [this](ProgramTrial::Verdict verdict) { judgeUpdaterTrial(verdict); });
}

// A new updater that ends or stays silent before it has shown that it runs
// gives its place back to the previous one, which is started again.
void MainWindow::judgeUpdaterTrial(ProgramTrial::Verdict verdict)
{
    const std::unique_ptr<ProgramInstaller> updater = std::move(updaterOnTrial);
    if (verdict == ProgramTrial::Runs) {
        updater->keep();
        qCDebug(logInfo) << "The new updater runs, the previous one is removed";
        return;
    }
    qCDebug(logWarning).noquote() << QStringLiteral("The new updater is not kept: %1; the previous one is put back "
                                                    "and started").arg(updater->failureText(verdict));
    if (!updater->giveWay(verdict)) {
        qCDebug(logCritical) << "The previous updater cannot be put back:" << updater->problem();
        return;
    }
    launchUpdater();
}

void MainWindow::showProgramVersion(QString version)
{
    // Characters 5 and 6 count months from January 2022, 7 and 8 are the day.
    const int months = version.mid(4, 2).toInt();
    const QString day = version.mid(6, 2);
    int month = months;
    int year = 2022;
    if (months > 12) {
        month = months % 12;
        year = 2022 + months / 12;
        if (month == 0) {
            month = 12;
            year = 2021 + months / 12;
        }
    }
    ui->lineEdit_build_version->setText(version);
    ui->lineEdit_build_date->setText(QStringLiteral("%1.%2.%3").arg(day).arg(month, 2, 10, QLatin1Char('0')).arg(year));
    programVersionNumber = versionNumber(version);

    // A record that cannot be read (a pipe, a folder, a file far past its size)
    // tells no older version: the copies, maybe the user's edits, stay.
    const QString record = configDir + QLatin1String(versionsIni);
    if (ConfigFile::usablePath(record) == record && fileKind(record) != FileKind::Folder) {
        const int stored = versionNumber(readValue(versionsIni, programVersionKey).toString());
        if (stored < programVersionNumber)
            removeConfigResourceCopies();
    }
    writeValues(versionsIni, {{QLatin1String(programVersionKey), programVersionNumber}});
    delay(5);
}

// A new version brings its own copies of these; they are made again from the
// resources when next needed. Only the program's own copies go: a link (the
// user keeps the file elsewhere), what is no regular file and a file far past
// any copy's size are left alone.
void MainWindow::removeConfigResourceCopies()
{
    for (const char *name : {"default_settings.orv2", "event.json", "device_log.json"}) {
        const QString path = configDir + QLatin1String(name);
        if (!QFileInfo(path).isSymLink() && fileKind(path) == FileKind::Regular
            && ConfigFile::usablePath(path) == path)
            QFile::remove(path);
    }
}

QString MainWindow::clearDirectory(const QString &folder)
{
    QDir source(folder);
    const QString backup = QDir::cleanPath(folder) + QStringLiteral("_backup_")
            + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    qCDebug(logDebug) << "Move files from directory:" << folder << "to:" << backup;
    QDir().mkpath(backup);
    const QStringList files = source.entryList(QDir::Files | QDir::Hidden);
    for (const QString &name : files) {
        if (!QFile::rename(source.filePath(name), QDir(backup).filePath(name)))
            qCDebug(logWarning) << "Can't move" << source.filePath(name) << "to" << backup;
    }
    return backup;
}

// The first start over the earlier generation: its configuration goes to a
// backup folder (the update server's address stays), and the new updater is
// fetched with its signature from the migration address. Without the
// publisher's key no updater is fetched and the installed one runs on.
void MainWindow::upgradeFromOldVersion()
{
    const QString stored = readValue(versionsNewIni, programVersionKey).toString();
    if (stored.isEmpty() || stored.toInt() > oldGenerationLastVersion)
        return;
    qCDebug(logInfo) << "App was updated from old version (1.1.111221)." << "Initialize updating updater.exe";
    // Read before prog.ini goes with the rest.
    migrationAddress = updateMigrationAddress().toString();
    const QVariant serverUrl = readValue(updateIni, serverUrlKey);
    // The installed updater's number stays on record: the new one must be newer.
    const QVariant installedUpdater = readValue(versionsIni, updaterVersionKey);
    clearDirectory(configDir);
    writeValues(updateIni, {{QLatin1String(serverUrlKey), serverUrl.isValid() ? serverUrl : QVariant(migrationAddress)}});
    if (installedUpdater.isValid())
        writeValues(versionsIni, {{QLatin1String(updaterVersionKey), installedUpdater}});
    const PublisherSignature publisher = PublisherSignature::ofInstallation();
    if (!publisher.isValid()) {
        qCDebug(logWarning).noquote()
                << QStringLiteral("Publisher key: %1; program and updater updates are off").arg(publisher.problem());
        return;
    }
    // Until the new updater is in place, none is started.
    downloading = true;
    fetchMigrationFile(QLatin1String(updaterDownload));
}

// The migration ends with the new updater in place, or with none started
// until the program starts again.
void MainWindow::fetchMigrationFile(const QString &name)
{
    const QUrl address = QUrl(migrationAddress).resolved(QUrl(name));
    QDir().mkpath(tempDir);
    startDownload(address, tempDir + name, name);
}

bool MainWindow::startDownload(const QUrl &url, const QString &filePath, const QString &fileName)
{
    downloadFileName = fileName;
    if (fileName == QLatin1String(updaterDownload))
        downloading = true;
    aborted = false;
    if (!downloader) {
        downloader = new Downloader(this);
        downloader->applyTestSeams(testSeams);
        connect(downloader, &Downloader::finished, this, &MainWindow::httpDownloadFinished);
    }
    return downloader->startDownload(url, filePath, Downloader::kindOfFile(fileName), listedSha256(fileName));
}

void MainWindow::cancelDownload()
{
    aborted = true;
    if (downloader)
        downloader->cancelDownload();
}

void MainWindow::httpDownloadFinished(bool taken)
{
    if (aborted) {
        qDebug() << "Downloading aborted: " << downloadFileName;
        close();
        return;
    }
    const QString updaterSignature = QLatin1String(updaterDownload) + QLatin1String(PublisherSignature::signatureSuffix);
    if (downloadFileName == QLatin1String(updaterDownload)) {
        // Its signature comes next; the swap checks the two together.
        if (taken)
            fetchMigrationFile(updaterSignature);
        return;
    }
    if (downloadFileName != updaterSignature)
        return;
    // A download that did not arrive whole and verified changes nothing, and
    // no updater is started until the program starts again.
    if (!taken) {
        removeWithSignature(tempDir + QLatin1String(updaterDownload));
        return;
    }
    downloading = false;
    replaceUpdaterFile();
}

bool MainWindow::checkInternetConnection()
{
    if (addressAnswers(helpPageAddress(HelpPage::UserGuide), 1000))
        return true;
    qCDebug(logDebug) << "No internet connetion";
    return false;
}

// ---------------------------------------------------------------------------
// The change list after an update

void MainWindow::showUpdateInfo()
{
    if (!readFlag(updateIni, showChangeListKey))
        return;
    writeValues(updateIni, {{QLatin1String(showChangeListKey), false}});
    const int last = readValue(updateIni, lastAppVersionKey).toString().toInt();
    const int own = versionNumber(QString::fromLatin1(programVersion()));

    const QString path = tempDir + QLatin1String(changeListJson);
    QByteArray json;
    if (!readChangeList(path, own, &json))
        return;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError) {
        qCDebug(logWarning) << "Can't parse json document(" << path << "):" << error.errorString();
        return;
    }
    const QJsonObject versions = document.object();
    const QString textKey = language == QLatin1String("ru") ? QStringLiteral("changeListRu")
                                                           : QStringLiteral("changeListEn");
    const QStringList keys = versions.keys();
    QString text;
    QStringList shown;
    for (auto key = keys.crbegin(); key != keys.crend(); ++key) {
        const int number = versionNumber(*key);
        if (number <= last || number > own)
            continue;
        shown << *key;
        // The server's text, its markup bounded: shown in a moment, whatever it holds.
        text += QStringLiteral("<p><b>") + ChangeListText::escaped(*key) + QStringLiteral(":</b></p>")
                + ChangeListText::toBoundedHtml(versions.value(*key).toObject().value(textKey).toString());
    }
    qCDebug(logInfo) << "Change list of the versions:" << (shown.isEmpty() ? QStringLiteral("none") : shown.join(QStringLiteral(", ")));
    if (!text.isEmpty()) {
        translucentWindow->showOverlay();
        updateInfoWindow->retranslate();
        updateInfoWindow->showChangeList(text);
        translucentWindow->hide();
    }
    removeWithSignature(path);
}

// Only the publisher's list for this very version is shown: one from anyone
// else, or one signed for another release, is passed over (the update itself
// stands) and deleted.
bool MainWindow::readChangeList(const QString &path, int ownVersion, QByteArray *json)
{
    if (fileKind(path) == FileKind::Missing) {
        qCDebug(logWarning).noquote() << QStringLiteral("Change list not shown: the updater kept none for this update "
                                                        "(its log says why)");
        QFile::remove(PublisherSignature::signaturePath(path));
        return false;
    }
    PublisherSignature publisher = PublisherSignature::ofInstallation();
    QString problem = publisher.problem();
    if (publisher.isValid()
        && readSignedDownload(publisher, path, SignedFor::exactly(QLatin1String(changeListJson), ownVersion),
                              Downloader::limitsOf(Downloader::Kind::ChangeList).maxBytes, json, &problem)
                == DownloadCheck::Signed)
        return true;
    removeWithSignature(path);
    qCDebug(logWarning).noquote() << QStringLiteral("Change list not shown, it is not the publisher's for this "
                                                    "version: %1").arg(problem);
    return false;
}
