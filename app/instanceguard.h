#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

// Allows one running copy of a program per user. The lock lies in the user's
// runtime folder; a lock left behind by a dead process is taken over.
class InstanceGuard
{
public:
    explicit InstanceGuard(const QString &identifier);
    bool tryAcquire();
    // Lets the next copy start before this one has ended.
    void release();
    // Another process holds the lock now (one that died does not count).
    bool isHeldElsewhere() const;
    QString lockFilePath() const { return m_path; }

private:
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
};

// The identifier of a lock held once per installation rather than once per
// user: the name followed by a digest of the program folder's real path, so
// that installations side by side do not hold each other up.
QString installationInstanceName(const QString &name, const QString &programFolder);
// The updater's lock: one running updater per installation (the program
// folder of this process).
QString updaterInstanceIdentifier();
