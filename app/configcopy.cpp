#include "configcopy.h"

#include "textfile.h"

#include <QFile>
#include <QFileInfo>

bool restoreFromResource(const QString &path, const QString &resourcePath)
{
    if (QFileInfo::exists(path))
        return true;
    if (!QFile::copy(resourcePath, path))
        return false;
    return setFilePermissionsKeepingOwner(path, QFileDevice::WriteOther);
}
