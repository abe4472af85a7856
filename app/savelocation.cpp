/*
 * Judges and splits paths as text alone; only firstFileFolder() looks at the disk.
 */
#include "savelocation.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

namespace {

const QStringList &systemTopFolders()
{
    static const QStringList folders = {
            QStringLiteral("bin"),  QStringLiteral("boot"),  QStringLiteral("dev"),    QStringLiteral("etc"),
            QStringLiteral("lib"),  QStringLiteral("lib32"), QStringLiteral("lib64"),  QStringLiteral("libx32"),
            QStringLiteral("opt"),  QStringLiteral("proc"),  QStringLiteral("root"),   QStringLiteral("sbin"),
            QStringLiteral("srv"),  QStringLiteral("sys"),   QStringLiteral("usr"),    QStringLiteral("var"),
    };
    return folders;
}

} // namespace

bool isSystemFolder(const QString &folder)
{
    // A relative path has no top folder to compare, so it counts as no system folder.
    if (folder.isEmpty() || !folder.startsWith(QLatin1Char('/')))
        return false;
    // "/usr/../home/me" is a home folder; "/usr//bin" is /usr/bin.
    const QString clean = QDir::cleanPath(folder);
    if (clean == QLatin1String("/"))
        return true;
    // "/usr/bin" becomes "usr/bin", then "usr". The whole component is compared, so "/library"
    // does not match "lib".
    const QString top = clean.mid(1).section(QLatin1Char('/'), 0, 0);
    return systemTopFolders().contains(top);
}

QString folderOfPath(const QString &path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return QString();
    // For "/a.txt" left(0) would be empty, which callers could not tell from a path without a
    // slash.
    if (slash == 0)
        return QStringLiteral("/");
    return path.left(slash);
}

QString firstFileFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // writableLocation() can name a folder that does not exist, hence the check on the disk.
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}
