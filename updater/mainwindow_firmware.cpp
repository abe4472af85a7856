// The updater's firmware check: on the program's request, the newest image
// the server has for the connected modem's model is fetched into temp/ when
// it is newer than the modem's firmware.
#include "mainwindow.h"

#include "update/updatecheck.h"
#include "update/updatefiles.h"

#include <QDebug>

using namespace UpdateFiles;

void MainWindow::checkSoftwareUpdate()
{
    readLocalSoftwareVersion();
    // The program has not recorded the modem's firmware yet: the request
    // stays for the next poll.
    if (localSoft.isEmpty())
        return;
    fetchServerVersions();
    readServerSoftwareVersion();
    checkSoftwareVersion();
}

void MainWindow::readLocalSoftwareVersion()
{
    localSoft = readValue(versionsIni, softwareVersionKey).toStringList().value(0);
    localModel = entryModel(localSoft);
}

void MainWindow::readServerSoftwareVersion()
{
    serverSoft = UpdateCheck::serverFirmwareEntry(localModel,
                                                  serverVersions.list(QLatin1String(softwareVersionKey)));
}

void MainWindow::checkSoftwareVersion()
{
    QVariantMap flags{{QLatin1String(checkSoftwareUpdateKey), false}};
    if (!serverSoft.isEmpty() && UpdateCheck::isNewerFirmware(localSoft, serverSoft)) {
        const QString image = serverSoft + QStringLiteral(".bin");
        qDebug().nospace() << "New software version detected. Downloading: " << serverSoft << ".bin";
        flags.insert(QLatin1String(updateSoftwareKey), downloadFile(serverUrl + image));
    } else {
        qDebug() << "Device software is up to date";
        flags.insert(QLatin1String(updateSoftwareKey), false);
    }
    writeValues(updateIni, flags);
}
