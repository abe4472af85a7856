#pragma once

#include <QString>

// Renames a file over another in one step (rename(2), within one file
// system): whoever opens the target sees the old file or the new one, never
// a part of either. False, with the reason in errorText, when it could not.
bool moveFileOver(const QString &from, const QString &to, QString *errorText = nullptr);

// Puts a new file in place of an installed one so that no step can leave the
// installation without a whole file: the installed file moves aside to a
// backup (installed + ".old"), the new one is renamed in, and the backup is
// put back when that fails, or later when the caller finds the new file
// unusable (restore). commit() drops the backup.
class FileReplacement
{
public:
    explicit FileReplacement(const QString &installedPath);

    QString installedPath() const { return m_installed; }
    QString backupPath() const { return m_installed + QStringLiteral(".old"); }

    // False: the installed file is as it was and the new one where it was.
    bool replaceWith(const QString &newPath);
    bool isReplaced() const { return m_replaced; }
    // The previous file back in place of the new one, which is deleted.
    bool restore();
    void commit();

    QString errorText() const { return m_error; }

private:
    QString m_installed;
    bool m_hadOne = false;
    bool m_replaced = false;
    QString m_error;
};

// A catalogue that supersedes another: the new one goes in first, and only
// then is the one it supersedes deleted, so a language never lacks its file.
bool installTranslation(const QString &downloadPath, const QString &installedPath, const QString &supersededPath,
                        QString *errorText = nullptr);
