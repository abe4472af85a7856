#pragma once

#include "app/testseams.h"
#include "update/filereplacement.h"
#include "update/publishersignature.h"
#include "update/serverversions.h"
#include "update/translationnames.h"
#include "update/updatecheck.h"

#include <QMainWindow>
#include <QString>
#include <QUrl>

class Downloader;
class ProgramInstaller;
class InstanceGuard;
class QCloseEvent;
class QTimer;

namespace Ui {
class MainWindow;
}

// The updater's window, never shown. It carries the whole run: the check at
// its construction, which fetches what the server has newer into temp/ and
// tells the configuration program through update.ini; then the poll of
// update.ini, through which the program asks for a firmware check, confirms
// the installation, or lets the updater go.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // The lock this updater runs under; it is let go before the restarted
    // program starts its own updater. The seams shorten its waits in
    // unattended runs.
    MainWindow(InstanceGuard *instanceLock, const TestSeams &seams, QWidget *parent = nullptr);
    ~MainWindow() override;

    // Closed already inside the construction: the event loop is not to run.
    bool isClosed() const { return closed; }

protected:
    void closeEvent(QCloseEvent *event) override;

private slots:
    // The poll of update.ini (mainwindow_install.cpp).
    void check_confirm();
    // The end of a download, and its abandonment.
    void httpDownloadFinished(bool taken);
    void cancelDownload();

private:
    void initPaths();

    // The check at start.
    void checkAppUpdates();
    bool checkPublisherKey();
    void fetchServerVersions();
    void readLocalVersions();
    void readServerVersions();
    void collectTranslationFiles();
    void downloadUpdates();
    bool downloadFile(const QString &address);
    bool fetchSigned(const QString &name);
    bool isPublishers(const QString &path, const QString &name);
    SignedFor releaseOf(const QString &name) const;
    // Not fetched again: it failed its trial, and the server offers nothing newer.
    bool failedBefore(const QString &plainName, int offered);
    bool isFetchedAlready(const QString &path, const QString &name);
    bool startRequest(const QUrl &address, const QString &targetPath, const QString &serverName);

    // The poll, the installation and the restart.
    void installAndRestart();
    bool waitForProgramToEnd();
    bool replaceMainProgram(ProgramInstaller &program);
    void replaceTranslationEn();
    void replaceTranslationRu();
    void replaceTranslation(const QString &downloadName, const QString &installedName, const char *versionKey,
                            int number);
    void markProgramReplaced();
    void unmarkProgramReplaced();
    void tryNewProgram(ProgramInstaller &program);
    bool startProgram(qint64 *pid = nullptr);

    // The firmware check.
    void checkSoftwareUpdate();
    void readLocalSoftwareVersion();
    void readServerSoftwareVersion();
    void checkSoftwareVersion();
    void removeOtherImages(const QString &kept);

    Ui::MainWindow *ui;
    InstanceGuard *instanceLock;
    QString appDir;
    QString tempDir;
    QString configDir;
    QTimer *checkConfirmTimer;
    InstalledTranslations installedQm;
    QString enTmp;
    QString ruTmp;
    QString serverUrl;
    QString localSoft;
    QString serverSoft;
    QString localModel;
    // The publisher's key; a program or updater is fetched and installed
    // only with its signature.
    PublisherSignature publisher;
    // The server's versions.ini of this run; empty when it was not fetched.
    ServerVersions serverVersions;
    UpdateCheck::PartNumbers local;
    UpdateCheck::PartNumbers server;
    int ownVersion = 0;
    bool programFlag = false;
    bool updaterFlag = false;
    bool enFlag = false;
    bool ruFlag = false;
    // The program folder takes updates; else only firmware is fetched.
    bool programUpdatesAllowed = true;
    Downloader *downloader = nullptr;
    bool aborted = false;
    bool serverVersionsMode = false;
    bool closed = false;

    const TestSeams testSeams;
    const int pollMs = TestSeams::shorter(3000, testSeams.updaterPollMs);
    const int installWaitMs = TestSeams::shorter(2000, testSeams.installWaitMs);
    const int programReleaseWaitMs = TestSeams::shorter(30000, testSeams.releaseWaitMs);
    const int runWaitMs = TestSeams::shorter(ProgramTrial::defaultLimitMs, testSeams.runWaitMs);
};
