#include "configcopy.h"

#include "configfile.h"
#include "textfile.h"

#include <QFile>

bool restoreFromResource(const QString &path, const QString &resourcePath)
{
    const QString usable = ConfigFile::usablePath(path);
    if (usable != path)
        return false;
    switch (fileKind(path)) {
    case FileKind::Regular:
        return true;
    case FileKind::Missing:
        break;
    default:
        return false;
    }
    QFile resource(resourcePath);
    if (!resource.open(QIODevice::ReadOnly))
        return false;
    // Written whole or not at all: a piece of a table or of the operator list
    // would be read as the user's own edit.
    return writeNewOwnerOnlyFile(path, resource.readAll());
}
