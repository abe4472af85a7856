#include "mainwindow.h"

#include "app/formfonts.h"
#include "app/instanceguard.h"
#include "app/logfile.h"
#include "app/platformlook.h"
#include "app/process.h"
#include "app/programfolder.h"
#include "app/testseams.h"
#include "update/filereplacement.h"
#include "update/programinstaller.h"
#include "update/updatefiles.h"

#include <QDebug>
#include <QApplication>
#include <QByteArray>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QThread>

#include <vector>

#ifdef TARVELO_TEST_HOOKS
#include <csignal>
#endif

namespace {

// The updater's seams, read once here (the README lists them).
TestSeams seamsFromEnvironment()
{
    TestSeams seams;
    seams.updaterPollMs = qEnvironmentVariableIntValue("TARVELO_UPDATER_POLL_MS");
    seams.installWaitMs = qEnvironmentVariableIntValue("TARVELO_UPDATER_INSTALL_WAIT_MS");
    seams.releaseWaitMs = qEnvironmentVariableIntValue("TARVELO_UPDATER_RELEASE_WAIT_MS");
    seams.runWaitMs = qEnvironmentVariableIntValue("TARVELO_UPDATER_RUN_WAIT_MS");
    seams.downloadStallMs = qEnvironmentVariableIntValue("TARVELO_DOWNLOAD_STALL_MS");
    seams.downloadTimeLimitMs = qEnvironmentVariableIntValue("TARVELO_DOWNLOAD_TIME_LIMIT_MS");
#ifdef TARVELO_TEST_HOOKS
    seams.killAtReplacementStep = qEnvironmentVariableIntValue("TARVELO_KILL_AT_REPLACEMENT_STEP");
    if (seams.killAtReplacementStep > 0) {
        const int killAt = seams.killAtReplacementStep;
        setReplacementStepHook([killAt](int step) {
            if (step == killAt)
                ::raise(SIGKILL);
        });
    }
#endif
    return seams;
}

// The updater that installed a new program holds its lock until the program
// has shown that it runs (its backup lies beside it meanwhile); the one that
// program starts waits for it. Any other holder is an updater at work.
bool acquireOnceHandedOver(InstanceGuard &guard, int runWaitMs)
{
    const QString programBackup = programPath(QStringLiteral("tarvelo")) + QStringLiteral(".old");
    const QDeadlineTimer deadline(runWaitMs + 5000);
    while (!guard.tryAcquire()) {
        if (!QFileInfo::exists(programBackup) || deadline.hasExpired())
            return false;
        QThread::msleep(100);
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    const TestSeams seams = seamsFromEnvironment();
    prepareFormFonts();
    preparePlatformLook();
    // The window is never shown, so no display is needed. The platform is
    // chosen on the command line, not in the environment, which the program
    // started from here inherits.
    std::vector<char *> arguments(argv, argv + argc);
    char platformOption[] = "-platform";
    char offscreen[] = "offscreen";
    arguments.push_back(platformOption);
    arguments.push_back(offscreen);
    arguments.push_back(nullptr);
    int count = argc + 2;
    QApplication app(count, arguments.data());

    initLogFile(programFolder() + QStringLiteral("/logs/logs_u/"));
    qInstallMessageHandler(messageHandler);

    restoreMissingPrograms();

    // One updater at a time writes the exchange files of this installation;
    // the program swaps in a new updater only once this lock is free.
    InstanceGuard guard(updaterInstanceIdentifier());
    if (!acquireOnceHandedOver(guard, TestSeams::shorter(ProgramTrial::defaultLimitMs, seams.runWaitMs))) {
        qDebug() << "Another updater is running, this one ends";
        closeLogFile();
        return 0;
    }
    // A program replacement whose updater died before the trial was decided.
    finishInterruptedTrial(QStringLiteral("tarvelo"), TestSeams::shorter(ProgramTrial::defaultLimitMs, seams.runWaitMs));

    MainWindow window(&guard, seams);
    if (!window.isClosed())
        app.exec();
    closeLogFile();
    // Every way out ends with 0.
    return 0;
}
