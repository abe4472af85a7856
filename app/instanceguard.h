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
