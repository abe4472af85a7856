#pragma once

#include <QByteArray>
#include <QFileInfo>
#include <QString>

#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>

// Counts the openings of one file by any process, through inotify on its
// folder (a file replaced by a rename keeps being seen). For a program whose
// poll leaves no other mark: the test changes the file the poll reads, and
// the program's next read of it is seen as an opening.
class FileOpenings
{
public:
    explicit FileOpenings(const QString &path)
        : m_name(QFileInfo(path).fileName().toLocal8Bit())
    {
        m_fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (m_fd >= 0 && inotify_add_watch(m_fd, QFileInfo(path).absolutePath().toLocal8Bit().constData(), IN_OPEN) < 0) {
            ::close(m_fd);
            m_fd = -1;
        }
    }
    ~FileOpenings()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileOpenings(const FileOpenings &) = delete;
    FileOpenings &operator=(const FileOpenings &) = delete;

    bool isReady() const { return m_fd >= 0; }

    // The openings since the last call.
    int take()
    {
        int openings = 0;
        alignas(inotify_event) char buffer[4096];
        for (;;) {
            const ssize_t length = ::read(m_fd, buffer, sizeof buffer);
            if (length <= 0)
                return openings;
            for (ssize_t at = 0; at < length;) {
                const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
                if (event->len > 0 && m_name == event->name)
                    ++openings;
                at += ssize_t(sizeof(inotify_event)) + event->len;
            }
        }
    }

private:
    QByteArray m_name;
    int m_fd = -1;
};
