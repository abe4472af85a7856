/*
 * Installs a downloaded program, tries it out and keeps it or brings the previous one back.
 * install() copies the download beside the installed program, verifies that copy and swaps it in;
 * runTrial() then starts it and hands the verdict to a callback, after which the trial is ended
 * with keep() or giveWay(). A TrialRecord on disk accompanies the swap, so that
 * finishInterruptedTrial() can settle a trial whose installer ended midway. Two more functions
 * check or read signed downloads without installing them; like install(), they open the download
 * through openOwnRegularFile().
 */
#include "programinstaller.h"

#include "publishersignature.h"
#include "updatefiles.h"

#include "app/logfile.h"
#include "app/process.h"
#include "app/programfolder.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// What lies under a name of temp/ that is no file of its own goes, without
// following it: a link is removed, not what it points to.
void removeName(const QString &path, const struct stat &status)
{
    if (S_ISDIR(status.st_mode))
        QDir(path).removeRecursively();
    else
        ::unlink(encoded(path).constData());
}

QString kindOf(const struct stat &status)
{
    if (S_ISLNK(status.st_mode))
        return QStringLiteral("a symbolic link");
    if (S_ISDIR(status.st_mode))
        return QStringLiteral("a folder");
    if (S_ISFIFO(status.st_mode))
        return QStringLiteral("a pipe");
    if (!S_ISREG(status.st_mode))
        return QStringLiteral("no regular file");
    return QStringLiteral("a file with %1 names (a hard link)").arg(qulonglong(status.st_nlink));
}

// A link count above 1 means that the same bytes can be reached, and changed, under another name.
bool isOwnRegularFile(const struct stat &status)
{
    return S_ISREG(status.st_mode) && status.st_nlink == 1;
}

QString markPathOf(const QString &plainName)
{
    return ProgramTrial::markPath(plainName);
}

qint64 markedPid(const QString &plainName)
{
    QFile mark(markPathOf(plainName));
    if (!mark.open(QIODevice::ReadOnly))
        return -1;
    return mark.readAll().trimmed().toLongLong();
}

} // namespace

// Returns a descriptor the caller has to close, or -1 with the reason in *problem, which must not
// be null. The name is looked at first, then opened, then the opened file is looked at again;
// O_NONBLOCK serves the open alone and is taken off before the descriptor is handed out.
int openOwnRegularFile(const QString &path, QString *problem)
{
    struct stat status {};
    if (::lstat(encoded(path).constData(), &status) != 0) {
        *problem = QStringLiteral("\"%1\" cannot be read: %2").arg(path, systemError());
        return -1;
    }
    if (!isOwnRegularFile(status)) {
        *problem = QStringLiteral("\"%1\" is %2, not a file the updater wrote; it is removed").arg(path, kindOf(status));
        removeName(path, status);
        return -1;
    }
    // Whatever took the name since the look above is refused as well: no
    // link is followed and a pipe does not block the open.
    const int fd = ::open(encoded(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        *problem = QStringLiteral("\"%1\" cannot be opened: %2").arg(path, systemError());
        if (errno == ELOOP && ::lstat(encoded(path).constData(), &status) == 0)
            removeName(path, status);
        return -1;
    }
    // fstat() asks about the file that was opened, not about the name, so a swap between the first
    // look and the open shows here.
    if (::fstat(fd, &status) != 0 || !isOwnRegularFile(status)) {
        *problem = QStringLiteral("\"%1\" is %2, not a file the updater wrote; it is removed").arg(path, kindOf(status));
        ::close(fd);
        if (::lstat(encoded(path).constData(), &status) == 0)
            removeName(path, status);
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

namespace {

// Opens a download only as a regular file of its own; anything else under its
// name goes, with its signature.
bool openOwnDownload(QFile *file, QString *problem)
{
    const int fd = openOwnRegularFile(file->fileName(), problem);
    if (fd < 0) {
        removeWithSignature(file->fileName());
        return false;
    }
    file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
    return true;
}

} // namespace

DownloadCheck checkSignedDownload(PublisherSignature &publisher, const QString &path, const SignedFor &expected,
                                  QString *problem)
{
    QFile file(path);
    if (!openOwnDownload(&file, problem))
        return DownloadCheck::NotOwnFile;
    if (publisher.verify(file, PublisherSignature::signaturePath(path), expected))
        return DownloadCheck::Signed;
    *problem = publisher.problem();
    file.close();
    removeWithSignature(path);
    return DownloadCheck::NotSigned;
}

DownloadCheck readSignedDownload(PublisherSignature &publisher, const QString &path, const SignedFor &expected,
                                 qint64 maxBytes, QByteArray *bytes, QString *problem)
{
    QFile file(path);
    if (!openOwnDownload(&file, problem))
        return DownloadCheck::NotOwnFile;
    // The size is compared before the signature is, so an oversized file is turned away without
    // being verified. It ends as NotSigned too, as do read errors.
    const qint64 size = file.size();
    if (size > maxBytes) {
        *problem = QStringLiteral("\"%1\" is larger than %2 bytes").arg(path).arg(maxBytes);
    } else if (!publisher.verify(file, PublisherSignature::signaturePath(path), expected)) {
        *problem = publisher.problem();
    } else if (!file.seek(0)) {
        *problem = QStringLiteral("\"%1\" cannot be read: %2").arg(path, file.errorString());
    } else {
        *bytes = file.read(maxBytes + 1);
        // One byte more than allowed was asked for so that growth shows: with maxBytes and size
        // both 100, a file grown to 105 gives 101 bytes, which differs from 100.
        if (bytes->size() == size && file.error() == QFileDevice::NoError)
            return DownloadCheck::Signed;
        *problem = QStringLiteral("\"%1\" changed while it was read").arg(path);
        bytes->clear();
    }
    file.close();
    removeWithSignature(path);
    return DownloadCheck::NotSigned;
}

// ---------------------------------------------------------------------------

TrialRecord::TrialRecord(const QString &plainName)
    : m_name(plainName)
{
}

QString TrialRecord::path() const
{
    return programPath(m_name) + QStringLiteral(".trial");
}

bool TrialRecord::exists() const
{
    return QFileInfo::exists(path());
}

bool TrialRecord::write(int version, qint64 pid)
{
    // Written whole or not at all: the other program may read it at its start.
    QSaveFile record(path());
    if (!record.open(QIODevice::WriteOnly))
        return false;
    record.write("version=" + QByteArray::number(version) + "\npid=" + QByteArray::number(pid) + '\n');
    return record.commit();
}

namespace {

// Gives 0 when the file, the key or a readable number is missing. With the lines "version=12" and
// "pid=4711", the key "pid" passes over the first, matches "pid=" in the second and returns 4711.
qint64 recordField(const QString &path, const QByteArray &key)
{
    QFile record(path);
    if (!record.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> lines = record.read(4096).split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith(key + '='))
            return line.mid(key.size() + 1).trimmed().toLongLong();
    }
    return 0;
}

QString failedKey(const QString &plainName)
{
    return plainName + QStringLiteral("_failed");
}

} // namespace

int TrialRecord::version() const
{
    return int(recordField(path(), "version"));
}

qint64 TrialRecord::pid() const
{
    return recordField(path(), "pid");
}

void TrialRecord::remove()
{
    QFile::remove(path());
}

int TrialRecord::failedVersion(const QString &plainName)
{
    return UpdateFiles::versionNumber(
            UpdateFiles::readValue(UpdateFiles::versionsIni, failedKey(plainName).toLatin1().constData()).toString());
}

void TrialRecord::recordFailedVersion(const QString &plainName, int version)
{
    if (version > 0)
        UpdateFiles::writeValues(UpdateFiles::versionsIni, {{failedKey(plainName), version}});
}

// ---------------------------------------------------------------------------

void BlockingTrialWait::wait(std::function<ProgramTrial::Verdict()> look,
                             std::function<void(ProgramTrial::Verdict)> decided)
{
    // Holds up the calling thread. With ProgramTrial::look() the loop ends once the trial's limit
    // has passed, since Pending then turns into Silent; decided() has run before wait() returns.
    ProgramTrial::Verdict verdict = look();
    while (verdict == ProgramTrial::Pending) {
        QThread::msleep(50);
        verdict = look();
    }
    decided(verdict);
}

TimerTrialWait::TimerTrialWait(QObject *parent)
    : QObject(parent)
{
    m_timer.setInterval(100);
    QObject::connect(&m_timer, &QTimer::timeout, this, &TimerTrialWait::lookOnce);
}

void TimerTrialWait::lookOnce()
{
    const ProgramTrial::Verdict verdict = m_look();
    if (verdict == ProgramTrial::Pending)
        return;
    // Stopped before the callback runs: a wait() begun inside decided() starts this same timer,
    // and a stop afterwards would end that new wait.
    m_timer.stop();
    // decided() may start the next trial with this wait.
    const auto decided = std::move(m_decided);
    decided(verdict);
}

void TimerTrialWait::wait(std::function<ProgramTrial::Verdict()> look,
                          std::function<void(ProgramTrial::Verdict)> decided)
{
    // Both functions are kept for the later ticks, so what they capture, such as the
    // ProgramInstaller in runTrial(), has to live until the verdict. When the first look already
    // decides, decided() runs before wait() returns; otherwise the event loop has to run for the
    // timer to tick.
    m_look = std::move(look);
    m_decided = std::move(decided);
    m_timer.start();
    // The first look at once: a start that failed is known already.
    lookOnce();
}

// ---------------------------------------------------------------------------

ProgramInstaller::ProgramInstaller(const QString &plainName, const QString &downloadPath, int trialLimitMs)
    : m_name(plainName)
    , m_download(downloadPath)
    , m_replacement(programPath(plainName))
    , m_trial(plainName, trialLimitMs)
    , m_record(plainName)
{
}

// For a download that is itself at fault: it is deleted with its signature. The NotReplaced
// results of install() bypass this and leave the download where it is.
ProgramInstaller::Outcome ProgramInstaller::refuse(Outcome outcome, const QString &why)
{
    m_problem = why;
    removeWithSignature(m_download);
    return outcome;
}

ProgramInstaller::Outcome ProgramInstaller::install(PublisherSignature &publisher, const SignedFor &expected,
                                                    int version)
{
    m_version = version;
    m_problem.clear();
    QString problem;
    const int source = openOwnRegularFile(m_download, &problem);
    if (source < 0)
        return refuse(Outcome::NotOwnFile, problem);
    // Opened on its descriptor, the file forgets its name.
    const QString copyPath = m_replacement.installedPath() + QStringLiteral(".new");
    QFile copy;
    const bool copied = copyIntoProgramFolder(source, copyPath, copy);
    ::close(source);
    if (!copied) {
        m_problem = QStringLiteral("cannot copy \"%1\" into the program folder: %2").arg(m_download, m_problem);
        copy.close();
        QFile::remove(copyPath);
        return Outcome::NotReplaced;
    }
    // The bytes that will run, through the descriptor they were written with.
    const bool signedCopy = publisher.verify(copy, PublisherSignature::signaturePath(m_download), expected);
    // Closed before the program can be started, since Linux refuses to run a file that is open for
    // writing (ETXTBSY).
    copy.close();
    if (!signedCopy) {
        QFile::remove(copyPath);
        return refuse(Outcome::NotSigned, publisher.problem());
    }
    // The record is written from inside replaceWith(), after an older backup is gone and before
    // the new one is made, so a backup made here already has its record. Written later, a cut in
    // between would leave a backup without a record, which finishInterruptedTrial() passes over.
    const bool replaced = m_replacement.replaceWith(copyPath, [this] { return m_record.write(m_version); });
    if (!replaced) {
        m_problem = m_replacement.errorText();
        m_record.remove();
        QFile::remove(copyPath);
        return Outcome::NotReplaced;
    }
    removeWithSignature(m_download);
    return Outcome::Installed;
}

bool ProgramInstaller::copyIntoProgramFolder(int source, const QString &copyPath, QFile &copy)
{
    const QByteArray target = encoded(copyPath);
    ::unlink(target.constData());
    // Opened for reading as well, because install() verifies the copy through this same
    // descriptor. The mode gives access to the owner alone until the copy is complete.
    const int fd = ::open(target.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0700);
    if (fd < 0) {
        m_problem = systemError();
        return false;
    }
    if (!copy.open(fd, QIODevice::ReadWrite, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        m_problem = copy.errorString();
        return false;
    }
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(source, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            m_problem = systemError();
            return false;
        }
        if (got == 0)
            break;
        if (copy.write(buffer, got) != got) {
            m_problem = copy.errorString();
            return false;
        }
    }
    // flush() hands Qt's buffer to the system and fsync() brings it to the disk before the rename,
    // so that a power cut does not leave the program's name on a file with missing content.
    // fchmod() sets 0755 exactly, whereas the mode given to open() is narrowed by the umask.
    if (!copy.flush() || ::fsync(fd) != 0 || ::fchmod(fd, 0755) != 0) {
        m_problem = systemError();
        return false;
    }
    return true;
}

void ProgramInstaller::runTrial(TrialWait &wait, const std::function<bool(qint64 *pid)> &start,
                                std::function<void(ProgramTrial::Verdict)> decided)
{
    m_trial.prepare();
    reachReplacementStep();
    qint64 pid = 0;
    const bool started = start(&pid);
    // With pid 0 the first look gives Ended, so a failed start reaches decided() on the same path
    // as a program that ended early.
    m_trial.started(started ? pid : 0);
    if (started)
        m_record.write(m_version, pid);
    reachReplacementStep();
    wait.wait([this] { return m_trial.look(); }, std::move(decided));
}

void ProgramInstaller::keep()
{
    // The backup goes first. If the process ends right after that, the record is left without a
    // backup, and finishInterruptedTrial() merely tidies up.
    m_replacement.commit();
    endTrial();
}

bool ProgramInstaller::giveWay(ProgramTrial::Verdict verdict)
{
    if (verdict == ProgramTrial::Silent)
        m_trial.endSilentProgram();
    // Noted before the files are put back, so the failed version is on record even if the process
    // ends during the restore.
    TrialRecord::recordFailedVersion(m_name, m_version);
    const bool restored = m_replacement.restore();
    if (!restored)
        m_problem = m_replacement.errorText();
    endTrial();
    return restored;
}

// The mark goes before the record: a record without its backup is finished.
void ProgramInstaller::endTrial()
{
    m_trial.clear();
    m_record.remove();
}

// ---------------------------------------------------------------------------

bool finishInterruptedTrial(const QString &plainName, int trialLimitMs)
{
    // Without a record there is nothing to finish and no file is touched. With one the result is
    // true, also when the previous program could not be put back.
    TrialRecord record(plainName);
    if (!record.exists())
        return false;
    const QString installed = programPath(plainName);
    const QString backup = installed + QStringLiteral(".old");
    const auto backupThere = [&backup] { return QFileInfo::exists(backup); };
    const qint64 pid = record.pid();
    // A mark counts when the program on trial left it; with no process id
    // recorded, any mark does, as the earlier ones went before its start.
    const auto marked = [&] {
        const qint64 marker = markedPid(plainName);
        return marker > 0 && (pid <= 0 || marker == pid);
    };
    // The program on trial may still be on its way to leaving the mark.
    const QDeadlineTimer limit(trialLimitMs);
    // Waits while the answer is still open. It is over at once when no pid was recorded, and
    // otherwise when the mark appears, the program ends, the backup goes or the limit passes.
    while (backupThere() && !marked() && pid > 0 && isProcessAlive(pid) && !limit.hasExpired())
        QThread::msleep(50);

    if (backupThere()) {
        struct stat installedStatus {};
        struct stat backupStatus {};
        // The backup is a hard link: until the new file is renamed into place both names share one
        // inode, and afterwards they differ. The device is compared too, because inode numbers are
        // unique only within one file system. When the installed file is missing, stat() fails and
        // the result is false, so the backup is not deleted as a mere second name.
        const bool sameFile = ::stat(encoded(installed).constData(), &installedStatus) == 0
                && ::stat(encoded(backup).constData(), &backupStatus) == 0 && installedStatus.st_ino == backupStatus.st_ino
                && installedStatus.st_dev == backupStatus.st_dev;
        if (sameFile) {
            // Cut short before the new one was renamed over it.
            QFile::remove(backup);
            qCDebug(logWarning).noquote() << QStringLiteral("The replacement of %1 was cut short before it was put in "
                                                            "place; the installed one stays").arg(plainName);
        } else if (marked()) {
            QFile::remove(backup);
            qCDebug(logWarning).noquote() << QStringLiteral("The new %1 had shown that it runs when its installer "
                                                            "ended; it stays").arg(plainName);
        } else {
            // One that never started has not failed; it may be taken again.
            if (pid > 0)
                TrialRecord::recordFailedVersion(plainName, record.version());
            QString error;
            if (moveFileOver(backup, installed, &error))
                qCDebug(logWarning).noquote() << QStringLiteral("The new %1 had not shown that it runs when its "
                                                                "installer ended; the previous one is put back")
                                                         .arg(plainName);
            else
                qCDebug(logCritical).noquote() << QStringLiteral("The previous %1 cannot be put back: %2")
                                                          .arg(plainName, error);
        }
    }
    // The record goes last: if the process ends during this tidying, the next call finds the
    // record and tidies up again. A ".new" file still here is a copy that was not renamed into
    // place.
    QFile::remove(markPathOf(plainName));
    QFile::remove(installed + QStringLiteral(".new"));
    record.remove();
    return true;
}
