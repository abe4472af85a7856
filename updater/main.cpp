#include "app/formfonts.h"
#include "app/instanceguard.h"
#include "app/logfile.h"
#include "app/programfolder.h"
#include "app/updatefiles.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    prepareFormFonts();
    QCoreApplication app(argc, argv);
    // The configuration program swaps in a new updater once this lock is free.
    InstanceGuard guard(QString::fromLatin1(UpdateFiles::updaterInstanceName));
    if (!guard.tryAcquire())
        return 0;
    initLogFile(programFolder() + QStringLiteral("/logs/logs_u/"));
    qInstallMessageHandler(messageHandler);
    qDebug() << "Updater started";
    closeLogFile();
    return 0;
}
