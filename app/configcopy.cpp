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
    // The copy takes the resource's read-only mode; it is the program's own new
    // file, so its mode is set here.
    if (!QFile::copy(resourcePath, path))
        return false;
    return restrictToOwner(path);
}
