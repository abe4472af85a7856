/*
 * Derives each path from one root, worked out afresh at each call.
 */
#include "programfolder.h"

#include "configfile.h"

#include <QCoreApplication>
#include <QDir>

QString programFolder()
{
    const QByteArray home = qgetenv("TARVELO_HOME");
    if (!home.isEmpty())
        return QDir(QString::fromLocal8Bit(home)).absolutePath();
    // applicationDirPath() needs an application object; before one exists, the current folder
    // stands in.
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}

QString configFolder()
{
    // The closing slash lets callers append a file name directly.
    return programFolder() + QStringLiteral("/config/");
}

QString tempFolder()
{
    return programFolder() + QStringLiteral("/temp/");
}

QString configFilePath(const QString &fileName)
{
    return ConfigFile::usablePath(configFolder() + fileName);
}
