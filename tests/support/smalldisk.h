#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cerrno>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

// A small file system (tmpfs) mounted over a folder for the life of the
// object, so that a test can fill it: a full disk without filling the
// machine's. Mounting needs the right to; without it isMounted() is false and
// the test skips.
class SmallDisk
{
public:
    SmallDisk(const QString &folder, int kibibytes) : m_folder(folder)
    {
        QDir().mkpath(folder);
        const QByteArray options = "size=" + QByteArray::number(kibibytes) + "k,mode=0755";
        m_mounted = ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, options.constData()) == 0;
    }
    ~SmallDisk()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool isMounted() const { return m_mounted; }

    qint64 freeBytes() const
    {
        struct statvfs status {};
        if (::statvfs(QFile::encodeName(m_folder).constData(), &status) != 0)
            return -1;
        return qint64(status.f_bavail) * qint64(status.f_frsize);
    }

    // Takes all the space but about bytes (whole pages) with a file of its own.
    bool leaveFree(qint64 bytes)
    {
        const QByteArray path = QFile::encodeName(m_folder + QStringLiteral("/.filler"));
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0)
            return false;
        const QByteArray block(4096, 'f');
        qint64 size = 0;
        for (;;) {
            const ssize_t n = ::write(fd, block.constData(), size_t(block.size()));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            size += n;
        }
        const bool cut = ::ftruncate(fd, qMax<qint64>(0, size - bytes)) == 0;
        ::close(fd);
        return cut;
    }

    // Gives all the space back.
    void empty() { QFile::remove(m_folder + QStringLiteral("/.filler")); }

private:
    QString m_folder;
    bool m_mounted = false;
};
