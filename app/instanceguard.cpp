/*
 * Builds a lock file path from an identifier and holds or probes that lock through QLockFile.
 * Guards work against each other only when their identifiers give the same path.
 */
#include "instanceguard.h"

#include "programfolder.h"
#include "update/updatefiles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

static QString runtimeFolder()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir(QString::fromLocal8Bit(runtime)).exists())
        return QString::fromLocal8Bit(runtime);
    return QDir::tempPath();
}

InstanceGuard::InstanceGuard(const QString &identifier)
{
    QString fileName = identifier;
    // Drops path separators among others: "a/b" becomes "ab".
    fileName.remove(QRegularExpression(QStringLiteral("[^A-Za-z0-9_-]")));
    m_path = runtimeFolder() + QStringLiteral("/tarvelo-") + fileName + QStringLiteral(".lock");
}

bool InstanceGuard::tryAcquire()
{
    // A lock still held from an earlier call is released here, as its object is destroyed before
    // the new try.
    m_lock = std::make_unique<QLockFile>(m_path);
    // Stale-lock detection then rests on the owner's process id alone.
    m_lock->setStaleLockTime(0);
    return m_lock->tryLock(0);
}

void InstanceGuard::release()
{
    m_lock.reset();
}

bool InstanceGuard::isHeldElsewhere() const
{
    QLockFile probe(m_path);
    probe.setStaleLockTime(0);
    if (!probe.tryLock(0))
        return true;
    // The probe took a free lock only to find out, so it gives it back.
    probe.unlock();
    return false;
}

QString installationInstanceName(const QString &name, const QString &programFolder)
{
    const QFileInfo folder(programFolder);
    // The canonical path resolves symbolic links, so one folder reached by two names gives one
    // digest; it is empty for a folder that does not exist.
    const QString path = folder.canonicalFilePath().isEmpty() ? folder.absoluteFilePath() : folder.canonicalFilePath();
    const QByteArray digest = QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    return name + QLatin1Char('-') + QString::fromLatin1(digest);
}

QString updaterInstanceIdentifier()
{
    return installationInstanceName(QString::fromLatin1(UpdateFiles::updaterInstanceName), programFolder());
}
