/*
 * Reads and writes small files while keeping away from folders, pipes, devices and sockets, and
 * puts the kind of a refused path into words. Reading opens first and checks the descriptor it
 * got; plain writing checks the path first, then opens it. Both checks share kindOfMode, so they
 * agree on what counts as a regular file.
 */
#include "textfile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

FileKind kindOfMode(mode_t mode)
{
    if (S_ISREG(mode))
        return FileKind::Regular;
    if (S_ISDIR(mode))
        return FileKind::Folder;
    if (S_ISFIFO(mode))
        return FileKind::Pipe;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return FileKind::Device;
    if (S_ISSOCK(mode))
        return FileKind::Socket;
    return FileKind::Other;
}

} // namespace

// On failure *text keeps its old value.
bool readTextFile(const QString &path, QString *text)
{
    QFile file(path);
    if (!openRegularFile(file))
        return false;
    *text = QString::fromUtf8(file.readAll());
    return true;
}

bool writeTextFile(const QString &path, const QString &text)
{
    // Checked before the open, since opening a pipe for writing can block until a reader appears.
    // A missing file passes and is created.
    if (!isRegularFileOrMissing(path))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray bytes = text.toUtf8();
    // flush() pushes out the buffered bytes, so a write error such as a full disk shows in the
    // result.
    return file.write(bytes) == bytes.size() && file.flush();
}

bool writeNewOwnerOnlyFile(const QString &path, const QByteArray &bytes)
{
    // O_EXCL refuses a symbolic link as the last part of a path, so links are resolved first. A
    // link to a missing file then creates that file; an existing target makes the call fail.
    const QByteArray target = QFile::encodeName(writeTarget(path));
    // Mode 0600 applies from creation, so the file is at no moment readable by others.
    const int fd = ::open(target.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    qint64 written = 0;
    // write() may take fewer bytes than offered: if 6 of 10 go out, the next turn offers the
    // remaining 4. An interrupted call is repeated.
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        written += n;
    }
    // close() stands first so that it runs even after a short write; it can also report a late
    // write error. An incomplete file is removed.
    const bool whole = ::close(fd) == 0 && written == bytes.size();
    if (!whole)
        ::unlink(target.constData());
    return whole;
}

bool restrictToOwner(const QString &path)
{
    return QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// Returns a path that is no link unchanged and also follows links whose target is missing.
QString writeTarget(const QString &path)
{
    QString target = path;
    // As many links as the system follows itself.
    for (int depth = 0; depth < 40; ++depth) {
        const QFileInfo info(target);
        if (!info.isSymLink())
            break;
        target = info.symLinkTarget();
    }
    return target;
}

// stat() follows links, so a link to a file counts as that file. Every failure of stat() is
// reported as Missing.
FileKind fileKind(const QString &path)
{
    struct stat status;
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &status) != 0)
        return FileKind::Missing;
    return kindOfMode(status.st_mode);
}

bool isRegularFileOrMissing(const QString &path)
{
    const FileKind kind = fileKind(path);
    return kind == FileKind::Regular || kind == FileKind::Missing;
}

QString notRegularFileMessage(const QString &shownPath, FileKind kind)
{
    switch (kind) {
    case FileKind::Folder:
        return QCoreApplication::translate("FileKind", "%1\nis a folder, not a file").arg(shownPath);
    case FileKind::Pipe:
        return QCoreApplication::translate("FileKind", "%1\nis a named pipe, not a file").arg(shownPath);
    case FileKind::Device:
        return QCoreApplication::translate("FileKind", "%1\nis a device, not a file").arg(shownPath);
    case FileKind::Socket:
        return QCoreApplication::translate("FileKind", "%1\nis a socket, not a file").arg(shownPath);
    default:
        return QCoreApplication::translate("FileKind", "%1\nis not a regular file").arg(shownPath);
    }
}

QString fileKindName(FileKind kind)
{
    switch (kind) {
    case FileKind::Missing: return QStringLiteral("nothing");
    case FileKind::Regular: return QStringLiteral("a regular file");
    case FileKind::Folder: return QStringLiteral("a folder");
    case FileKind::Pipe: return QStringLiteral("a named pipe");
    case FileKind::Device: return QStringLiteral("a device");
    case FileKind::Socket: return QStringLiteral("a socket");
    case FileKind::Other: break;
    }
    return QStringLiteral("no regular file");
}

bool openRegularFile(QFile &file, QString *error)
{
    // Without O_NONBLOCK, opening a pipe that has no writer would hang here before its kind could
    // be checked.
    const int fd = ::open(QFile::encodeName(file.fileName()).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (error)
            *error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    // Zeroed so that a failed fstat() leaves mode 0, which kindOfMode turns into Other.
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        if (error)
            *error = QStringLiteral("it is %1, not a regular file").arg(fileKindName(kindOfMode(status.st_mode)));
        return false;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // AutoCloseHandle passes the descriptor to the QFile on success; if this open fails, it still
    // has to be closed here.
    if (file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return true;
    ::close(fd);
    if (error)
        *error = file.errorString();
    return false;
}
