/*
 * Lays out three sibling folders under one temporary root, tells programs about them through
 * environment variables, and kills what still carries those variables at the end. A child gets
 * them in the environment built for its start, the test process by changing its own. The home path
 * doubles as the mark by which leftover processes are recognised. The free functions at the end
 * look at files from outside, by polling or by snapshot.
 */
#include "testenvironment.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTest>

#include <csignal>

#include <sys/stat.h>
#include <unistd.h>

TestEnvironment::TestEnvironment()
{
    QDir().mkpath(home() + QStringLiteral("/config"));
    QDir().mkpath(ports());
    QDir().mkpath(runtime());
    // Mode 0700: the XDG rules want a runtime folder only its owner can enter, and Qt checks this.
    QFile::setPermissions(runtime(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

namespace {

// The processes started with this home, found by their environment: they may
// be grandchildren (a program restarted by an updater) no handle reaches.
QList<pid_t> processesWithHome(const QString &home)
{
    const QByteArray mark = "TARVELO_HOME=" + QFile::encodeName(home);
    QList<pid_t> found;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool number = false;
        const pid_t pid = entry.toInt(&number);
        // Entries such as "sys" are no numbers; this process is left out because the destructor
        // kills every pid found.
        if (!number || pid == ::getpid())
            continue;
        QFile environ(QStringLiteral("/proc/%1/environ").arg(pid));
        if (!environ.open(QIODevice::ReadOnly))
            continue;
        // Entries are separated by NUL and compared whole, so a home of /tmp/a/home does not match
        // /tmp/a/home2.
        if (environ.readAll().split('\0').contains(mark))
            found.append(pid);
    }
    return found;
}

} // namespace

TestEnvironment::~TestEnvironment()
{
    // Runs before m_root is destroyed, so the signals go out while the folders still exist.
    for (const pid_t pid : processesWithHome(home()))
        ::kill(pid, SIGKILL);
}

QString TestEnvironment::config(const QString &fileName) const
{
    return home() + QStringLiteral("/config/") + fileName;
}

QProcessEnvironment TestEnvironment::processEnvironment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TARVELO_HOME"), home());
    environment.insert(QStringLiteral("TARVELO_PORTS_DIR"), ports());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime());
    // Lets children with windows run without a display; applyToThisProcess() leaves this variable
    // alone.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environment;
}

void TestEnvironment::applyToThisProcess() const
{
    qputenv("TARVELO_HOME", home().toLocal8Bit());
    qputenv("TARVELO_PORTS_DIR", ports().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", runtime().toLocal8Bit());
}

void TestEnvironment::start(QProcess &process, const QString &program, const QStringList &arguments) const
{
    process.setProcessEnvironment(processEnvironment());
    process.setWorkingDirectory(home());
    process.start(program, arguments);
}

QString TestEnvironment::readFile(const QString &path) const
{
    QFile file(path);
    // A file that cannot be opened reads the same as an empty one.
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

void TestEnvironment::writeFile(const QString &path, const QByteArray &bytes) const
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

bool waitForFileContaining(const QString &path, const QString &text, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        // Opened afresh each round, so a file created or replaced during the wait is seen too.
        QFile file(path);
        if (file.open(QIODevice::ReadOnly) && QString::fromUtf8(file.readAll()).contains(text))
            return true;
        QTest::qWait(50);
    }
    return false;
}

QString pathStatus(const QString &path)
{
    struct stat s {};
    if (::lstat(QFile::encodeName(path).constData(), &s) != 0)
        return path + QStringLiteral(": missing");
    // The mode is in octal with the kind in front: a plain 0644 file gives 100644.
    return QStringLiteral("%1: mode %2, size %3, device %4").arg(path).arg(s.st_mode, 0, 8).arg(s.st_size).arg(s.st_rdev);
}

QMap<QString, qint64> fileSizes(const QString &folder)
{
    QMap<QString, qint64> sizes;
    // Hidden files are not listed, and a missing folder gives an empty map.
    for (const QFileInfo &file : QDir(folder).entryInfoList(QDir::Files))
        sizes.insert(file.fileName(), file.size());
    return sizes;
}
