#include "configfile.h"

#include "logfile.h"
#include "textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSet>

#include <sys/stat.h>
#include <unistd.h>

namespace ConfigFile {

namespace {

// Each unusable path is logged once, not at every read of it.
bool firstNotice(const QString &what)
{
    static QMutex mutex;
    static QSet<QString> noted;
    const QMutexLocker lock(&mutex);
    if (noted.contains(what))
        return false;
    noted.insert(what);
    return true;
}

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

bool sameValue(const QVariant &a, const QVariant &b)
{
    return a == b || (a.toString() == b.toString() && a.toStringList() == b.toStringList());
}

// The file at path holds every key of expected with its value. It is read
// through a second name of the same file: QSettings shares what it has read
// among objects of one name, and the object that wrote still holds what it
// meant to write.
bool holdsValues(const QString &path, const QSettings &writer, const QVariantMap &expected)
{
    const QString file = QFileInfo(path).canonicalFilePath();
    if (file.isEmpty())
        return false;
    const QString alias = file + QStringLiteral(".check");
    ::unlink(QFile::encodeName(alias).constData());
    if (::link(QFile::encodeName(file).constData(), QFile::encodeName(alias).constData()) != 0)
        return false;
    bool whole = false;
    {
        QSettings written(alias, writer.format());
        written.setIniCodec(writer.iniCodec());
        // Every key is looked up: listing the file's keys as well would cost
        // as much as reading it, and a key missing reads as no value.
        whole = written.status() == QSettings::NoError;
        for (auto it = expected.cbegin(); whole && it != expected.cend(); ++it)
            whole = sameValue(written.value(it.key()), it.value());
    }
    ::unlink(QFile::encodeName(alias).constData());
    return whole;
}

} // namespace

qint64 sizeBound(const QString &path)
{
    // The log tables are about 20 KiB, the INI files a few KiB.
    if (path.endsWith(QLatin1String(".json")))
        return 16 * 1024 * 1024;
    return 4 * 1024 * 1024;
}

QString usablePath(const QString &path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return path;
    if (S_ISREG(status.st_mode) && status.st_size <= sizeBound(path))
        return path;
    if (firstNotice(path)) {
        if (S_ISREG(status.st_mode))
            qCDebug(logWarning) << "Configuration file too large, not read:" << shown(path) << status.st_size
                                << "bytes";
        else
            qCDebug(logWarning).noquote() << "Configuration file left alone, it is"
                                          << fileKindName(fileKind(path)) + QLatin1Char(':') << shown(path);
    }
    // A folder is opened by nobody (QFile refuses it), and beneath it a file
    // could be made.
    if (S_ISDIR(status.st_mode))
        return path;
    // Beneath a file nothing can be read or made.
    return path + QStringLiteral("/.unusable");
}

void noteWritableByOthers(const QString &path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) == 0 && (status.st_mode & S_IWOTH)
        && firstNotice(path + QStringLiteral(" writable by others")))
        qCDebug(logWarning) << "The file is writable by other users; it is used as it is:" << shown(path);
}

bool sync(QSettings &settings)
{
    const QString path = settings.fileName();
    QVariantMap expected;
    for (const QString &key : settings.allKeys())
        expected.insert(key, settings.value(key));
    // A second name of the earlier file keeps it, without a byte of space, until
    // the new one is known to be whole.
    const QString earlier = QFileInfo(path).canonicalFilePath();
    const QString kept = earlier.isEmpty() ? QString() : earlier + QStringLiteral(".keep");
    bool keeping = false;
    if (!kept.isEmpty()) {
        ::unlink(QFile::encodeName(kept).constData());
        keeping = ::link(QFile::encodeName(earlier).constData(), QFile::encodeName(kept).constData()) == 0;
    }
    settings.sync();
    if (settings.status() == QSettings::NoError && holdsValues(path, settings, expected)) {
        if (keeping)
            ::unlink(QFile::encodeName(kept).constData());
        return true;
    }
    if (keeping)
        ::rename(QFile::encodeName(kept).constData(), QFile::encodeName(earlier).constData());
    else if (earlier.isEmpty())
        QFile::remove(path);   // a cut file where there was none
    qCDebug(logWarning) << "Configuration file was not written:" << shown(path);
    return false;
}

bool writeValues(const QString &path, const QVariantMap &values)
{
    QSettings settings(usablePath(path), QSettings::IniFormat);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        settings.setValue(it.key(), it.value());
    return sync(settings);
}

} // namespace ConfigFile
