/*
 * Puts new files in place of installed ones by rename and judges whether a freshly installed
 * program runs. FileReplacement keeps its state between calls: replaceWith() links the installed
 * file to its backup and renames the new one over it, after which restore() or commit() ends the
 * replacement. ProgramTrial works through a mark file: the installer calls prepare(), starts the
 * program, passes its pid to started() and polls look(), while the new program calls leaveMark()
 * from its own process. restoreFromBackup() repairs an installation whose file is missing but
 * whose backup is there.
 */
#include "filereplacement.h"

#include "app/logfile.h"
#include "app/process.h"
#include "app/programfolder.h"

#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

QString systemError(const QString &what)
{
    return QStringLiteral("%1: %2").arg(what, QString::fromLocal8Bit(std::strerror(errno)));
}

} // namespace

bool isProcessAlive(qint64 pid)
{
    if (pid <= 0)
        return false;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    // The state follows the command name in parentheses; a zombie has ended.
    const QByteArray text = stat.readAll();
    // The kernel's line looks like "4711 (updater) S 1 ...". The command name may itself hold ")
    // ", so the last one is searched for, and the state is the character two further on. Text that
    // does not fit gives '?', which counts as alive.
    const int end = text.lastIndexOf(") ");
    const char state = end >= 0 && end + 2 < text.size() ? text.at(end + 2) : '?';
    return state != 'Z' && state != 'X';
}

bool moveFileOver(const QString &from, const QString &to, QString *errorText)
{
    // QFile::rename refuses an existing target and falls back to copying,
    // which could leave half a file behind.
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    if (errorText)
        *errorText = systemError(QStringLiteral("cannot move %1 to %2").arg(from, to));
    return false;
}

namespace {

std::function<void(int)> &replacementStepHook()
{
    static std::function<void(int)> hook;
    return hook;
}

} // namespace

void setReplacementStepHook(std::function<void(int step)> hook)
{
    replacementStepHook() = std::move(hook);
}

void reachReplacementStep()
{
    // Counted with or without a hook. When the first replacement of a process has an installed
    // program to replace, it passes 1 to 3 in replaceWith(), 4 and 5 in
    // ProgramInstaller::runTrial(), and 6 in commit() or restore().
    static int reached = 0;
    ++reached;
    if (replacementStepHook())
        replacementStepHook()(reached);
}

FileReplacement::FileReplacement(const QString &installedPath)
    : m_installed(installedPath)
{
}

bool FileReplacement::replaceWith(const QString &newPath, const std::function<bool()> &beforeBackup)
{
    m_error.clear();
    if (!QFile::exists(newPath)) {
        m_error = QStringLiteral("%1 does not exist").arg(newPath);
        return false;
    }
    // A backup beside a missing file is the program: it comes back first.
    restoreFromBackup(m_installed);
    // Remembered for later: it tells restore() whether to bring a backup back or just delete the
    // new file, and commit() whether there is a backup to drop.
    m_hadOne = QFile::exists(m_installed);
    if (m_hadOne) {
        // A backup left by a replacement that was cut short is older than
        // the file installed now, which is the one kept.
        reachReplacementStep();
        if (QFileInfo::exists(backupPath()) && !QFile::remove(backupPath())) {
            m_error = QStringLiteral("cannot remove the old backup %1").arg(backupPath());
            return false;
        }
        if (beforeBackup && !beforeBackup()) {
            m_error = QStringLiteral("cannot record the replacement of %1").arg(m_installed);
            return false;
        }
        reachReplacementStep();
        if (::link(QFile::encodeName(m_installed).constData(), QFile::encodeName(backupPath()).constData()) != 0) {
            m_error = systemError(QStringLiteral("cannot keep %1 as %2").arg(m_installed, backupPath()));
            return false;
        }
    }
    reachReplacementStep();
    // Until this rename both names lead to the same old file, so after a failure it is enough to
    // drop the extra name.
    if (!moveFileOver(newPath, m_installed, &m_error)) {
        if (m_hadOne)
            QFile::remove(backupPath());
        return false;
    }
    m_replaced = true;
    return true;
}

bool FileReplacement::restore()
{
    if (!m_replaced)
        return true;
    reachReplacementStep();
    const bool restored = m_hadOne ? moveFileOver(backupPath(), m_installed, &m_error) : QFile::remove(m_installed);
    // A failed attempt keeps m_replaced set, so restore() can be called again; after a success a
    // further call does nothing and returns true.
    m_replaced = !restored;
    return restored;
}

void FileReplacement::commit()
{
    if (m_replaced && m_hadOne) {
        reachReplacementStep();
        QFile::remove(backupPath());
    }
    m_replaced = false;
}

// A failed rename also gives false; errorText, left alone when there was nothing to do, tells the
// two apart, which restoreMissingPrograms() relies on.
bool restoreFromBackup(const QString &installedPath, QString *errorText)
{
    const QString backup = installedPath + QStringLiteral(".old");
    if (QFileInfo::exists(installedPath) || !QFileInfo::exists(backup))
        return false;
    return moveFileOver(backup, installedPath, errorText);
}

void restoreMissingPrograms()
{
    for (const QString &name : {QStringLiteral("tarvelo"), QStringLiteral("updater")}) {
        const QString path = programPath(name);
        QString error;
        if (restoreFromBackup(path, &error))
            qCDebug(logWarning) << name << "was missing, it is put back from" << path + QStringLiteral(".old");
        else if (!error.isEmpty())
            qCDebug(logCritical) << name << "is missing and cannot be put back:" << error;
    }
}

bool installTranslation(const QString &downloadPath, const QString &installedPath, const QString &supersededPath,
                        QString *errorText)
{
    if (!moveFileOver(downloadPath, installedPath, errorText))
        return false;
    // With equal names the rename has already replaced the old file, and removing it would delete
    // the new one.
    if (!supersededPath.isEmpty() && supersededPath != installedPath)
        QFile::remove(supersededPath);
    return true;
}

// ---------------------------------------------------------------------------

QString ProgramTrial::markPath(const QString &plainName)
{
    return tempFolder() + plainName + QStringLiteral(".started");
}

void ProgramTrial::leaveMark(const QString &plainName)
{
    if (!QFileInfo::exists(programPath(plainName) + QStringLiteral(".old")))
        return;
    QDir().mkpath(tempFolder());
    // Written whole or not at all: the installer reads it meanwhile.
    QSaveFile mark(markPath(plainName));
    if (mark.open(QIODevice::WriteOnly)) {
        mark.write(QByteArray::number(qint64(::getpid())) + '\n');
        if (mark.commit())
            return;
    }
    qCDebug(logWarning) << "Can't leave the mark that this program runs:" << mark.fileName() << mark.errorString();
}

ProgramTrial::ProgramTrial(const QString &plainName, int limitMs)
    : m_name(plainName)
    , m_limitMs(limitMs)
{
}

void ProgramTrial::prepare()
{
    clear();
}

void ProgramTrial::started(qint64 pid)
{
    m_pid = pid;
    m_clock.start();
}

ProgramTrial::Verdict ProgramTrial::look()
{
    // Needs the pid of this very start, so a mark from another process does not count; text that
    // is no number reads as 0 and cannot match a pid above 0.
    const auto marked = [this] {
        QFile mark(markPath(m_name));
        return m_pid > 0 && mark.open(QIODevice::ReadOnly) && mark.readAll().trimmed().toLongLong() == m_pid;
    };
    if (marked())
        return Runs;
    // The program may leave its mark and end between the two checks, so the mark is read once more
    // before the verdict is Ended. A failed start has pid 0, which counts as not alive, so its
    // first look gives Ended.
    if (!isProcessAlive(m_pid))
        return marked() ? Runs : Ended;
    return m_clock.hasExpired(m_limitMs) ? Silent : Pending;
}

ProgramTrial::Verdict ProgramTrial::waitForVerdict()
{
    Verdict verdict = look();
    while (verdict == Pending) {
        QThread::msleep(50);
        verdict = look();
    }
    return verdict;
}

QString ProgramTrial::failureText(Verdict verdict) const
{
    if (m_pid <= 0)
        return QStringLiteral("the new %1 does not start").arg(m_name);
    if (verdict == Ended)
        return QStringLiteral("the new %1 ended before it showed that it runs").arg(m_name);
    return QStringLiteral("the new %1 did not show within %2 ms that it runs").arg(m_name).arg(m_limitMs);
}

void ProgramTrial::endSilentProgram()
{
    if (!isProcessAlive(m_pid))
        return;
    ::kill(pid_t(m_pid), SIGKILL);
    QElapsedTimer waited;
    waited.start();
    // The process may outlast the call to kill() by a moment, so its end is awaited, for about 5
    // seconds at most; a zombie is enough.
    while (isProcessAlive(m_pid) && !waited.hasExpired(5000))
        QThread::msleep(20);
}

void ProgramTrial::clear()
{
    QFile::remove(markPath(m_name));
}
