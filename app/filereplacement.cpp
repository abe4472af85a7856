/*
 * Swaps files by rename, keeping a way back until the caller decides. After replaceWith() has
 * succeeded, restore() undoes it or commit() ends that chance; both go by the two flags it left.
 */
#include "filereplacement.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

bool moveFileOver(const QString &from, const QString &to, QString *errorText)
{
    // QFile::rename refuses an existing target and falls back to copying,
    // which could leave half a file behind.
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    if (errorText)
        *errorText = QStringLiteral("cannot move %1 to %2: %3").arg(from, to, QString::fromLocal8Bit(std::strerror(errno)));
    return false;
}

FileReplacement::FileReplacement(const QString &installedPath)
    : m_installed(installedPath)
{
}

bool FileReplacement::replaceWith(const QString &newPath)
{
    m_error.clear();
    // Checked before anything moves, so a missing new file leaves the installed one in place.
    if (!QFile::exists(newPath)) {
        m_error = QStringLiteral("%1 does not exist").arg(newPath);
        return false;
    }
    // Decides what undoing means later: renaming the backup back, or just deleting the new file
    // where none was installed before.
    m_hadOne = QFile::exists(m_installed);
    if (m_hadOne && !moveFileOver(m_installed, backupPath(), &m_error))
        return false;
    if (!moveFileOver(newPath, m_installed, &m_error)) {
        // No error text is passed here, so m_error keeps the reason the new file could not be
        // moved in.
        if (m_hadOne)
            moveFileOver(backupPath(), m_installed);
        return false;
    }
    m_replaced = true;
    return true;
}

bool FileReplacement::restore()
{
    if (!m_replaced)
        return true;
    const bool restored = m_hadOne ? moveFileOver(backupPath(), m_installed, &m_error) : QFile::remove(m_installed);
    // A failed restore leaves the flag set, so it can be tried again.
    m_replaced = !restored;
    return restored;
}

void FileReplacement::commit()
{
    if (m_replaced && m_hadOne)
        QFile::remove(backupPath());
    m_replaced = false;
}

bool installTranslation(const QString &downloadPath, const QString &installedPath, const QString &supersededPath,
                        QString *errorText)
{
    if (!moveFileOver(downloadPath, installedPath, errorText))
        return false;
    // With equal paths the rename has already replaced the old file, and removing it would delete
    // the new one.
    if (!supersededPath.isEmpty() && supersededPath != installedPath)
        QFile::remove(supersededPath);
    return true;
}
