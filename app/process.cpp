/*
 * Builds on programFolder(), so a started program and its working directory both follow
 * TARVELO_HOME when that is set.
 */
#include "process.h"

#include "programfolder.h"

#include <QFile>
#include <QProcess>

QString programPath(const QString &plainName)
{
    return programFolder() + QLatin1Char('/') + plainName;
}

bool startDetachedProgram(const QString &plainName, const QStringList &arguments, qint64 *pid)
{
    const QString path = programPath(plainName);
    if (!QFile::exists(path))
        return false;
    return QProcess::startDetached(path, arguments, programFolder(), pid);
}

bool makeExecutable(const QString &path)
{
    const QFileDevice::Permissions executable = QFileDevice::ExeOwner | QFileDevice::ExeUser
            | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    // setPermissions() replaces the whole mode, so the new bits are joined to the current ones;
    // group read, for example, survives.
    return QFile::setPermissions(path, QFile::permissions(path) | executable
                                 | QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}
