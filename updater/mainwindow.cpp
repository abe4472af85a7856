// The updater's window: construction, paths, closing, and the check at start
// with its downloads.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "updaterversion.h"

#include "app/logfile.h"
#include "app/programfolder.h"
#include "update/downloader.h"
#include "update/filereplacement.h"
#include "update/programinstaller.h"
#include "update/updatefiles.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

using namespace UpdateFiles;

namespace {

// Where an installation has not set the update server yet.
const char defaultServerUrl[] = "http://download.orv.example/upload/tarvelo/test/";

} // namespace

MainWindow::MainWindow(InstanceGuard *instanceLock, const TestSeams &seams, QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui::MainWindow)
    , instanceLock(instanceLock)
    , testSeams(seams)
{
    ui->setupUi(this);
    qDebug() << "Launched version:" << updaterVersionText();
    checkConfirmTimer = new QTimer(this);
    checkConfirmTimer->setSingleShot(true);
    initPaths();
    connect(checkConfirmTimer, &QTimer::timeout, this, &MainWindow::check_confirm);
    // Started in place of another updater: this one runs.
    ProgramTrial::leaveMark(QStringLiteral("updater"));
    checkAppUpdates();
}

MainWindow::~MainWindow()
{
    delete ui;
}

void MainWindow::initPaths()
{
    appDir = programFolder() + QLatin1Char('/');
    tempDir = tempFolder();
    configDir = configFolder();
    const QVariant stored = readValue(updateIni, serverUrlKey);
    serverUrl = stored.isValid() ? stored.toString() : QLatin1String(defaultServerUrl);
    // Shown there for the installation to set; this run uses it either way.
    if (!stored.isValid() && !writeValues(updateIni, {{QLatin1String(serverUrlKey), serverUrl}}))
        qDebug() << "The placeholder address of the update server is used, but it is not saved in update.ini";
}

// Closing ends the run with exit code 0, whatever closed it.
void MainWindow::closeEvent(QCloseEvent *event)
{
    qDebug() << "Close program:" << event;
    delete ui;
    ui = nullptr;
    closed = true;
    checkConfirmTimer->stop();
    event->accept();
    QCoreApplication::exit(0);
}

// ---------------------------------------------------------------------------
// The check at start

void MainWindow::checkAppUpdates()
{
    const QString problem = UpdateCheck::programFolderProblem(appDir);
    if (!problem.isEmpty()) {
        programUpdatesAllowed = false;
        qDebug().noquote() << QStringLiteral("Program folder \"%1\": %2; program updates are off").arg(appDir, problem);
    } else if (!checkPublisherKey()) {
        programUpdatesAllowed = false;
    }
    readLocalVersions();
    fetchServerVersions();
    readServerVersions();
    downloadUpdates();
}

// Without the publisher's key nothing could show who made a program.
bool MainWindow::checkPublisherKey()
{
    publisher = PublisherSignature::ofInstallation();
    if (publisher.isValid())
        return true;
    qDebug().noquote() << QStringLiteral("Publisher key: %1; program and updater updates are off, firmware is still checked")
                                  .arg(publisher.problem());
    return false;
}

// What this run knows of the server. A fetch that fails leaves the copy of
// an earlier one in place (an install may still need its hashes), but it
// counts for nothing now.
void MainWindow::fetchServerVersions()
{
    serverVersions = ServerVersions();
    serverVersionsMode = true;
    if (!downloadFile(serverUrl + QLatin1String(serverVersionsFile)))
        return;
    QString problem;
    if (!serverVersions.load(configFile(serverVersionsIni), &problem)) {
        qDebug().noquote() << QStringLiteral("The server's versions.ini is not used and deleted: %1").arg(problem);
        QFile::remove(configFile(serverVersionsIni));
    }
}

void MainWindow::readLocalVersions()
{
    collectTranslationFiles();
    local = UpdateCheck::installedNumbers(installedQm);
    ownVersion = versionNumber(QString::fromLatin1(updaterVersionText()));
    writeValues(versionsIni, {{QLatin1String(updaterVersionKey), ownVersion}});
}

void MainWindow::readServerVersions()
{
    server = UpdateCheck::serverNumbers(serverVersions);
}

void MainWindow::collectTranslationFiles()
{
    installedQm = findInstalledTranslations(appDir);
    enTmp = translationDownloadName(QStringLiteral("en"), server.english);
    ruTmp = translationDownloadName(QStringLiteral("ru"), server.russian);
}

void MainWindow::downloadUpdates()
{
    collectTranslationFiles();
    QVariantMap flags;
    if (programUpdatesAllowed) {
        if (local.program < server.program && !failedBefore(QStringLiteral("tarvelo"), server.program)) {
            programFlag = fetchSigned(QLatin1String(programDownload));
            // Signed like the program, for the number it comes with: the new
            // program shows nothing else. Without it the update goes on.
            if (programFlag && !fetchSigned(QLatin1String(changeListJson)))
                qDebug() << "The change list is not shown after this update";
        }
        // A catalogue is signed like a program: one from anyone else could
        // replace every text of the window, or keep the program from starting.
        if (local.english < server.english)
            enFlag = fetchSigned(enTmp);
        if (local.russian < server.russian)
            ruFlag = fetchSigned(ruTmp);
        if (ownVersion < server.updater && !failedBefore(QStringLiteral("updater"), server.updater)
            && fetchSigned(QLatin1String(updaterDownload))) {
            updaterFlag = true;
            flags.insert(QLatin1String(readyToUpdateUpdaterKey), true);
        }
    }
    const bool waiting = programFlag || enFlag || ruFlag;
    flags.insert(QLatin1String(readyToUpdateKey), waiting);
    // Written before it is logged, so that the log never runs ahead. Flags
    // the program cannot read announce nothing: the downloads stay in temp/
    // for the next check.
    if (!writeValues(updateIni, flags)) {
        qDebug() << "The update flags were not written; nothing is announced to Tarvelo";
        checkConfirmTimer->start(pollMs);
        return;
    }
    if (updaterFlag)
        qDebug() << "Wait for Tarvelo to update updater";
    if (waiting)
        qDebug() << "Wait for Tarvelo to allow updating downloaded files";
    else
        qDebug() << "Nothing to update";
    checkConfirmTimer->start(pollMs);
}

// True when the file is in place: fetched whole now, or found in temp/
// already with the hash the server lists for it.
bool MainWindow::downloadFile(const QString &address)
{
    const QUrl url(address);
    const QString name = QFileInfo(url.path(QUrl::FullyDecoded)).fileName();
    const bool versionsMode = serverVersionsMode;
    serverVersionsMode = false;
    // Names from the server become file names.
    if (!isSafeEntry(name)) {
        qDebug() << "Not fetched, no file name:" << name;
        return false;
    }
    QString target = tempDir + name;
    if (versionsMode) {
        target = configDir + QLatin1String(serverVersionsIni);
    } else if (QFile::exists(target) && isFetchedAlready(target, name)) {
        return true;
    }
    qDebug() << "Downloading file:" << name;
    return startRequest(url, target, versionsMode ? QString() : name);
}

// A program or updater is kept with its signature beside it, and only while
// that proves it the publisher's. One left by an earlier start counts while
// its signature still holds; else both are fetched again.
bool MainWindow::fetchSigned(const QString &name)
{
    const QString path = tempDir + name;
    QString problem;
    // What the server lists now is what counts: a file of an earlier start
    // with another hash is fetched again, whoever signed it.
    if ((QFileInfo(path).exists() || QFileInfo(path).isSymLink()) && matchesListedHash(path, name)) {
        if (checkSignedDownload(publisher, path, releaseOf(name), &problem) == DownloadCheck::Signed) {
            qDebug() << name << "already exist. Abort downloading";
            return true;
        }
        qDebug().noquote() << QStringLiteral("\"%1\" left in temp/ is not used: %2").arg(path, problem);
    }
    removeWithSignature(path);
    if (!downloadFile(serverUrl + name))
        return false;
    if (!downloadFile(serverUrl + name + QLatin1String(PublisherSignature::signatureSuffix))) {
        qDebug().noquote() << QStringLiteral("\"%1\" deleted, it is not the publisher's: its signature was not fetched (%2)")
                                      .arg(path, downloader ? downloader->errorText() : QString());
        removeWithSignature(path);
        return false;
    }
    return isPublishers(path, name);
}

// What the server lists for a file is what its signature must name: an
// older release, or another file, signed long ago is not taken for it.
SignedFor MainWindow::releaseOf(const QString &name) const
{
    if (name == QLatin1String(updaterDownload))
        return SignedFor::exactly(name, server.updater).above(ownVersion);
    if (name.endsWith(QLatin1String(".bin")))
        return SignedFor::exactly(name, entryVersion(name.left(name.size() - 4)));
    if (name == enTmp)
        return SignedFor::exactly(name, server.english).above(local.english);
    if (name == ruTmp)
        return SignedFor::exactly(name, server.russian).above(local.russian);
    // The program, and the change list that comes with it.
    return SignedFor::exactly(name, server.program).above(local.program);
}

// Deletes the file and its signature when the one does not prove the other
// the publisher's release of that name and number, or when it is no file of
// its own.
bool MainWindow::isPublishers(const QString &path, const QString &name)
{
    QString problem;
    switch (checkSignedDownload(publisher, path, releaseOf(name), &problem)) {
    case DownloadCheck::Signed:
        return true;
    case DownloadCheck::NotOwnFile:
        qDebug().noquote() << QStringLiteral("\"%1\" deleted: %2").arg(path, problem);
        return false;
    case DownloadCheck::NotSigned:
        break;
    }
    qDebug().noquote() << QStringLiteral("\"%1\" deleted, it is not the publisher's: %2").arg(path, problem);
    return false;
}

bool MainWindow::failedBefore(const QString &plainName, int offered)
{
    const int failed = TrialRecord::failedVersion(plainName);
    if (offered > failed)
        return false;
    qDebug().noquote() << QStringLiteral("The %1 numbered %2 failed its trial; it is not fetched again until a newer "
                                         "one is offered").arg(plainName).arg(failed);
    return true;
}

// A file left in temp/ by an earlier start counts only while the server's
// hash, where it lists one, still matches; else it is fetched again.
bool MainWindow::isFetchedAlready(const QString &path, const QString &name)
{
    if (matchesListedHash(path, name)) {
        qDebug() << name << "already exist. Abort downloading";
        return true;
    }
    qDebug() << name << "in temp/ is not the server's file, it is fetched again";
    QFile::remove(path);
    return false;
}

bool MainWindow::startRequest(const QUrl &address, const QString &targetPath, const QString &serverName)
{
    if (!downloader) {
        downloader = new Downloader(this);
        downloader->applyTestSeams(testSeams);
        connect(downloader, &Downloader::finished, this, &MainWindow::httpDownloadFinished);
    }
    aborted = false;
    const QByteArray hash = serverName.isEmpty() ? QByteArray() : listedSha256(serverName);
    const Downloader::Kind kind = serverName.isEmpty() ? Downloader::Kind::VersionsFile : Downloader::kindOfFile(serverName);
    if (!downloader->startDownload(address, targetPath, kind, hash))
        return false;
    return downloader->waitForFinished() && !aborted;
}

void MainWindow::httpDownloadFinished(bool)
{
    if (aborted) {
        qDebug() << "Downloading aborted:" << downloader->targetPath();
        close();
    }
}

// Nothing connects it; a cancelled download ends the updater.
void MainWindow::cancelDownload()
{
    aborted = true;
    if (downloader)
        downloader->cancelDownload();
}
