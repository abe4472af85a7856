// The updater's firmware check: on the program's request, the newest image
// the server has for the connected modem's model is fetched into temp/ when
// it is newer than the modem's firmware.
#include "mainwindow.h"

#include "update/updatecheck.h"
#include "update/updatefiles.h"

#include <QDebug>
#include <QDir>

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
    QString wanted;
    if (!serverSoft.isEmpty() && UpdateCheck::isNewerFirmware(entryVersion(localSoft), serverSoft)) {
        wanted = serverSoft + QStringLiteral(".bin");
        qDebug().nospace() << "New software version detected. Downloading: " << serverSoft << ".bin";
        removeOtherImages(wanted);
        // Signed like every file where the installation has the key to tell.
        const bool fetched = publisher.isValid() ? fetchSigned(wanted) : downloadFile(serverUrl + wanted);
        flags.insert(QLatin1String(updateSoftwareKey), fetched);
    } else {
        qDebug() << "Device software is up to date";
        flags.insert(QLatin1String(updateSoftwareKey), false);
        removeOtherImages(QString());
    }
    writeValues(updateIni, flags);
}

// Images of earlier checks are superseded (or were used): only the one on
// offer stays in temp/.
void MainWindow::removeOtherImages(const QString &kept)
{
    const QStringList images = QDir(tempDir).entryList({QStringLiteral("*.bin")}, QDir::Files | QDir::System);
    for (const QString &name : images) {
        if (name != kept) {
            removeWithSignature(tempDir + name);
            qDebug() << "Firmware image removed, it is not on offer:" << name;
        }
    }
}
