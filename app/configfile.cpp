#include "configfile.h"

#include "logfile.h"
#include "textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QAtomicInt>
#include <QMutex>
#include <QSet>
#include <QStringList>

#include <cerrno>
#include <fcntl.h>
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

// QSettings takes a file it has read before as unchanged while its size and
// time are: a name of its own for every look keeps it from an earlier one.
QString uniqueSuffix()
{
    static QAtomicInt serial;
    return QStringLiteral("-%1-%2").arg(::getpid()).arg(serial.fetchAndAddRelaxed(1));
}

// What was noticed before the daily log was open went to standard error alone;
// it is said again once the log is open.
QMutex noticesMutex;
QStringList earlyNotices;
bool logOpen = false;

void tellNotice(const QString &notice)
{
    {
        const QMutexLocker lock(&noticesMutex);
        if (!logOpen)
            earlyNotices << notice;
    }
    qCDebug(logWarning).noquote() << notice;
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
    const QString alias = file + QStringLiteral(".check") + uniqueSuffix();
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

bool sameFile(const QString &a, const QString &b)
{
    struct stat first {};
    struct stat second {};
    return ::stat(QFile::encodeName(a).constData(), &first) == 0
            && ::stat(QFile::encodeName(b).constData(), &second) == 0 && first.st_dev == second.st_dev
            && first.st_ino == second.st_ino;
}

bool isEmptyFileInPlace(const QString &path)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISREG(status.st_mode)
            && status.st_size == 0;
}

// An empty file, readable and writable by its owner alone.
bool createOwnerOnly(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

// A copy of the file at target, or an empty file where there is none, to take
// the new keys. It has the earlier file's mode (its owner's choice), a new one
// is readable by its owner alone. False when the copy is not whole.
bool startDraft(const QString &target, const QString &draft)
{
    const QByteArray draftName = QFile::encodeName(draft);
    ::unlink(draftName.constData());
    QByteArray earlier;
    mode_t mode = 0600;
    struct stat status {};
    if (::stat(QFile::encodeName(target).constData(), &status) == 0) {
        if (!S_ISREG(status.st_mode))
            return false;
        QFile file(target);
        if (!openRegularFile(file))
            return false;
        earlier = file.readAll();
        if (earlier.size() != status.st_size)
            return false;
        mode = status.st_mode & 07777;
    }
    const int fd = ::open(draftName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    bool whole = ::fchmod(fd, mode) == 0;
    qint64 written = 0;
    while (whole && written < earlier.size()) {
        const ssize_t n = ::write(fd, earlier.constData() + written, size_t(earlier.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        whole = n > 0;
        if (whole)
            written += n;
    }
    whole = ::close(fd) == 0 && whole;
    if (!whole)
        ::unlink(draftName.constData());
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
        QString notice;
        if (S_ISREG(status.st_mode))
            QDebug(&notice) << "Configuration file too large, not read:" << shown(path) << status.st_size << "bytes";
        else
            QDebug(&notice).noquote() << "Configuration file left alone, it is"
                                      << fileKindName(fileKind(path)) + QLatin1Char(':') << shown(path);
        tellNotice(notice.trimmed());
    }
    // A folder is opened by nobody (QFile refuses it), and beneath it a file
    // could be made.
    if (S_ISDIR(status.st_mode))
        return path;
    // Beneath a file nothing can be read or made.
    return path + QStringLiteral("/.unusable");
}

void logIsOpen()
{
    QStringList notices;
    {
        const QMutexLocker lock(&noticesMutex);
        if (logOpen)
            return;
        logOpen = true;
        notices.swap(earlyNotices);
    }
    for (const QString &notice : qAsConst(notices))
        qCDebug(logWarning).noquote() << notice;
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
    // Where the write lands: a link's target, also one that is not there yet.
    const QString target = writeTarget(path);
    // A file made here is the program's own: it is readable by its owner alone,
    // also when a link leads to it (the new file QSettings writes takes the
    // mode of the one it replaces).
    // An empty file in place (as openSetFile leaves one) holds nothing to keep
    // either: a failed write takes it away rather than leave an empty file.
    const bool created = fileKind(target) == FileKind::Missing ? createOwnerOnly(target) : isEmptyFileInPlace(path);
    // A second name of the earlier file keeps it, without a byte of space, until
    // the new one is known to be whole.
    const QString kept = target + QStringLiteral(".keep");
    bool keeping = false;
    if (!created) {
        ::unlink(QFile::encodeName(kept).constData());
        keeping = ::link(QFile::encodeName(target).constData(), QFile::encodeName(kept).constData()) == 0;
    }
    settings.sync();
    if (settings.status() == QSettings::NoError && holdsValues(path, settings, expected)) {
        if (keeping)
            ::unlink(QFile::encodeName(kept).constData());
        return true;
    }
    if (created) {
        ::unlink(QFile::encodeName(target).constData()); // no piece of a file where there was none
    } else if (keeping) {
        // A write that never began leaves both names on the earlier file, and
        // renaming one name of a file over another does nothing.
        if (sameFile(kept, target))
            ::unlink(QFile::encodeName(kept).constData());
        else
            ::rename(QFile::encodeName(kept).constData(), QFile::encodeName(target).constData());
    }
    qCDebug(logWarning) << "Configuration file was not written:" << shown(path);
    return false;
}

bool writeValues(const QString &path, const QVariantMap &values)
{
    const QString usable = usablePath(path);
    const QString target = writeTarget(usable);
    // The keys are set in a new file beside the earlier one, which is replaced
    // only by a whole file: a reader never finds a piece of one, and a write
    // cut short leaves the earlier file as it was.
    const QString draft = target + QStringLiteral(".new") + uniqueSuffix();
    // The other program writes keys of its own to the same file (update.ini
    // above all): read and replaced without the lock every QSettings writer of
    // the file takes, a write of the other's landing in between would be
    // undone. Where the lock cannot be made, neither can the draft.
    QLockFile lock(QFileInfo(usable).absoluteFilePath() + QStringLiteral(".lock"));
    lock.lock();
    bool whole = startDraft(target, draft);
    if (whole) {
        QSettings settings(draft, QSettings::IniFormat);
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            settings.setValue(it.key(), it.value());
        QVariantMap expected;
        for (const QString &key : settings.allKeys())
            expected.insert(key, settings.value(key));
        settings.sync();
        whole = settings.status() == QSettings::NoError && holdsValues(draft, settings, expected);
    }
    // Not before the settings object is gone: it writes what is pending once more when it goes.
    if (whole)
        whole = ::rename(QFile::encodeName(draft).constData(), QFile::encodeName(target).constData()) == 0;
    if (whole)
        return true;
    ::unlink(QFile::encodeName(draft).constData());
    qCDebug(logWarning) << "Configuration file was not written, it stays as it was (is the disk full?):"
                        << shown(usable);
    return false;
}

} // namespace ConfigFile
