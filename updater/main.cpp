#include "app/formfonts.h"
#include "app/logfile.h"
#include "app/programfolder.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    prepareFormFonts();
    QCoreApplication app(argc, argv);
    initLogFile(programFolder() + QStringLiteral("/logs/logs_u/"));
    qInstallMessageHandler(messageHandler);
    qDebug() << "Updater started";
    closeLogFile();
    return 0;
}
