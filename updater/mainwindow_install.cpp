// The updater's poll of update.ini, the installation of what its check at
// start fetched, and the restart of the configuration program.
#include "mainwindow.h"

#include "app/configfile.h"
#include "app/instanceguard.h"
#include "app/logfile.h"
#include "app/process.h"
#include "app/programfolder.h"
#include "update/filereplacement.h"
#include "update/programinstaller.h"
#include "update/updatefiles.h"

#include <QDebug>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QThread>
#include <QTimer>

using namespace UpdateFiles;

// A firmware check comes before a confirmation; the close request is looked
// at in the same poll, after either.
void MainWindow::check_confirm()
{
    checkConfirmTimer->stop();
    if (readFlag(updateIni, checkSoftwareUpdateKey)) {
        qDebug() << "Perform checking software update";
        checkSoftwareUpdate();
    } else if (readFlag(updateIni, confirmUpdatingKey)) {
        qDebug() << "Perform updating app";
        installAndRestart();
        return;
    }
    if (!readFlag(updateIni, updaterLaunchedKey)) {
        qDebug() << "Tarvelo closing request";
        close();
        return;
    }
    checkConfirmTimer->start(pollMs);
}

void MainWindow::installAndRestart()
{
    // The program closes right after it has confirmed.
    QThread::msleep(static_cast<unsigned long>(installWaitMs));
    // Its files may be renamed over while it runs, but the restarted program
    // would meet its lock and end.
    if (!waitForProgramToEnd()) {
        qDebug() << "Tarvelo still runs after" << programReleaseWaitMs
                 << "ms: nothing installed, the downloads stay in temp/ for its next start";
        close();
        return;
    }
    ProgramInstaller program(QStringLiteral("tarvelo"), tempDir + QLatin1String(programDownload),
                             runWaitMs);
    const bool replaced = programFlag && replaceMainProgram(program);
    if (enFlag)
        replaceTranslationEn();
    if (ruFlag)
        replaceTranslationRu();
    if (replaced) {
        markProgramReplaced();
        tryNewProgram(program);
    } else {
        // Everything this updater writes is written: the restarted program's
        // updater is not to meet this one's lock and end.
        instanceLock->release();
        startProgram();
    }
    close();
}

// The new program keeps its place once it has shown that it runs; else the
// previous one comes back and is started. This updater's lock is held until
// then, and the updater the new program starts waits for it.
void MainWindow::tryNewProgram(ProgramInstaller &program)
{
    BlockingTrialWait wait;
    const auto start = [this](qint64 *pid) { return startProgram(pid); };
    program.runTrial(wait, start, [this, &program](ProgramTrial::Verdict verdict) {
        if (verdict == ProgramTrial::Runs) {
            // Released before the backup goes: the waiting updater looks for
            // the backup only while the lock is held.
            instanceLock->release();
            program.keep();
            qDebug() << "The new program runs, the previous one is removed";
            return;
        }
        qCDebug(logCritical).noquote() << QStringLiteral("The new program is not kept: %1; the previous one is put "
                                                         "back and started").arg(program.failureText(verdict));
        if (!program.giveWay(verdict))
            qCDebug(logCritical) << "The previous program cannot be put back:" << program.problem();
        unmarkProgramReplaced();
        instanceLock->release();
        startProgram();
    });
}

bool MainWindow::waitForProgramToEnd()
{
    const InstanceGuard running(QString::fromLatin1(programInstanceName));
    const QDeadlineTimer deadline(programReleaseWaitMs);
    while (running.isHeldElsewhere()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50);
    }
    return true;
}

// Only a program that its signature, kept beside it, proves the publisher's
// is installed, and it is installed as it was checked; any step that fails
// leaves the installed one.
bool MainWindow::replaceMainProgram(ProgramInstaller &program)
{
    qDebug() << "replace_se";
    const QString download = tempDir + QLatin1String(programDownload);
    switch (program.install(publisher, releaseOf(QLatin1String(programDownload)), server.program)) {
    case ProgramInstaller::Outcome::Installed:
        qDebug() << "Program replaced:" << program.installedPath();
        return true;
    case ProgramInstaller::Outcome::NotOwnFile:
        qDebug().noquote() << QStringLiteral("\"%1\" deleted: %2").arg(download, program.problem());
        return false;
    case ProgramInstaller::Outcome::NotSigned:
        qDebug().noquote() << QStringLiteral("\"%1\" deleted, it is not the publisher's: %2").arg(download, program.problem());
        return false;
    case ProgramInstaller::Outcome::NotReplaced:
        break;
    }
    qDebug() << "The program is not replaced, the download stays:" << program.problem();
    return false;
}

void MainWindow::replaceTranslationEn()
{
    qDebug() << "replace_en";
    replaceTranslation(enTmp, installedQm.english, englishVersionKey, server.english);
}

void MainWindow::replaceTranslationRu()
{
    qDebug() << "replace_ru";
    replaceTranslation(ruTmp, installedQm.russian, russianVersionKey, server.russian);
}

// The number is recorded, so the same catalogue is not fetched again.
void MainWindow::replaceTranslation(const QString &downloadName, const QString &installedName,
                                    const char *versionKey, int number)
{
    const QString download = tempDir + downloadName;
    if (!isPublishers(download, downloadName))
        return;
    QString error;
    const QString superseded = installedName.isEmpty() ? QString() : appDir + installedName;
    if (!installTranslation(download, appDir + installedTranslationName(downloadName), superseded, &error)) {
        qDebug() << "Translation not installed, the download stays:" << error;
        return;
    }
    QFile::remove(PublisherSignature::signaturePath(download));
    writeValues(versionsIni, {{QLatin1String(versionKey), number}});
}

// The new program shows the changes since the one it replaced. The flags of
// the earlier run go; the server's address stays. The file is rewritten in
// one write, so it is never missing, and a write the disk did not take whole
// leaves it as it was.
void MainWindow::markProgramReplaced()
{
    QSettings update(ConfigFile::usablePath(configFile(updateIni)), QSettings::IniFormat);
    const QVariant address = update.value(QLatin1String(serverUrlKey));
    update.clear();
    update.setValue(QLatin1String(showChangeListKey), true);
    update.setValue(QLatin1String(lastAppVersionKey), local.program);
    if (address.isValid())
        update.setValue(QLatin1String(serverUrlKey), address);
    if (!ConfigFile::sync(update))
        qCDebug(logCritical) << "update.ini was not written: the new program runs, but it shows no change list";
}

void MainWindow::unmarkProgramReplaced()
{
    writeValues(updateIni, {{QLatin1String(showChangeListKey), false}});
}

bool MainWindow::startProgram(qint64 *pid)
{
    const QString path = programPath(QStringLiteral("tarvelo"));
    makeExecutable(path);
    QProcess program;
    program.setProgram(path);
    program.setWorkingDirectory(programFolder());
    if (program.startDetached(pid))
        return true;
    qCDebug(logCritical) << "Error runnig tarvelo.exe:" << program.errorString();
    return false;
}
