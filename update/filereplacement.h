#pragma once

#include <QElapsedTimer>
#include <QString>

#include <functional>

// Renames a file over another in one step (rename(2), within one file
// system): whoever opens the target sees the old file or the new one, never
// a part of either. False, with the reason in errorText, when it could not.
bool moveFileOver(const QString &from, const QString &to, QString *errorText = nullptr);

// Puts a new file in place of an installed one so that the installation has
// a whole program after every single step, whatever ends the process between
// two of them: the installed file keeps a second name, its backup
// (installed + ".old", a hard link), and then the new one is renamed over it.
// restore() renames the backup back over the new file when the new one turns
// out unusable; commit() drops the backup once it has shown that it runs.
class FileReplacement
{
public:
    explicit FileReplacement(const QString &installedPath);

    QString installedPath() const { return m_installed; }
    QString backupPath() const { return m_installed + QStringLiteral(".old"); }

    // False: the installed file is as it was and the new one where it was.
    // beforeBackup, when given, runs once a backup left by an earlier
    // replacement is gone and before the installed file gets its own; false
    // from it ends the replacement there.
    bool replaceWith(const QString &newPath, const std::function<bool()> &beforeBackup = {});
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

// True while the process runs (a zombie has ended).
bool isProcessAlive(qint64 pid);

// A program that went missing (deleted by hand, or by an installer of
// another kind cut short) comes back from its backup. True when it was put
// back; false when nothing was missing or no backup was there.
bool restoreFromBackup(const QString &installedPath, QString *errorText = nullptr);
// Both programs of the installation, as each of them does at its start.
void restoreMissingPrograms();

// Each file step of this process's replacements, counted from 1 over all of
// them, is told to the hook its main() set; a test build's updater stops
// itself at a chosen step. A shipped build sets none.
void setReplacementStepHook(std::function<void(int step)> hook);
void reachReplacementStep();

// A catalogue that supersedes another: the new one goes in first, and only
// then is the one it supersedes deleted, so a language never lacks its file.
bool installTranslation(const QString &downloadPath, const QString &installedPath, const QString &supersededPath,
                        QString *errorText = nullptr);

// A program just put in place is on trial until it has shown that it runs:
// once its start-up is through it leaves a mark (temp/<name>.started, holding
// its process id), which the installer waits for with a time limit. A program
// that ends first, or stays silent past the limit, has failed.
class ProgramTrial
{
public:
    enum Verdict { Pending, Runs, Ended, Silent };

    // Unattended runs may shorten it (TestSeams::runWaitMs).
    static constexpr int defaultLimitMs = 60000;

    // plainName: "tarvelo" or "updater".
    static QString markPath(const QString &plainName);
    // Called by the program itself: leaves the mark while an installer waits
    // for it, that is while its backup lies beside it.
    static void leaveMark(const QString &plainName);

    ProgramTrial(const QString &plainName, int limitMs);
    // Before the start: no earlier mark may count.
    void prepare();
    // pid 0: the start failed.
    void started(qint64 pid);
    Verdict look();
    // Blocks until the verdict is in.
    Verdict waitForVerdict();
    // The reason for the log when it failed.
    QString failureText(Verdict verdict) const;
    // A silent program still runs; it is ended before the old one comes back.
    void endSilentProgram();
    // The mark goes once it has been read.
    void clear();

private:
    QString m_name;
    int m_limitMs;
    qint64 m_pid = 0;
    QElapsedTimer m_clock;
};
