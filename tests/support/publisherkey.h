#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A minisign key pair of the test's own, made and used by the minisign tool,
// so that the program's check meets signatures it did not make itself.
//
//     PublisherKey key;
//     QVERIFY2(key.isReady(), qPrintable(key.error()));
//     QVERIFY(key.sign(file, file + ".minisig", PublisherKey::releaseComment("tarvelo.tmp", "2245400")));
class PublisherKey
{
public:
    PublisherKey()
    {
        m_ready = run({QStringLiteral("-G"), QStringLiteral("-W"), QStringLiteral("-p"), publicKeyPath(),
                       QStringLiteral("-s"), secretKeyPath()});
    }

    bool isReady() const { return m_ready; }
    QString error() const { return m_error; }
    QString publicKeyPath() const { return m_folder.filePath(QStringLiteral("publisher.pub")); }
    QString secretKeyPath() const { return m_folder.filePath(QStringLiteral("publisher.key")); }
    QByteArray publicKey() const
    {
        QFile file(publicKeyPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    bool installAs(const QString &path) const
    {
        QFile::remove(path);
        return QFile::copy(publicKeyPath(), path);
    }

    // The trusted comment of a release: the file's name on the server and
    // the number listed for it.
    static QString releaseComment(const QString &name, const QString &version)
    {
        return QStringLiteral("file:%1 version:%2").arg(name, version);
    }

    // Prehashed ("ED") unless legacy.
    bool sign(const QString &file, const QString &signature, const QString &trustedComment,
              bool legacy = false) const
    {
        QFile::remove(signature);
        QStringList arguments{QStringLiteral("-S"), QStringLiteral("-s"), secretKeyPath(), QStringLiteral("-m"),
                              file, QStringLiteral("-x"), signature, QStringLiteral("-t"), trustedComment};
        if (legacy)
            arguments << QStringLiteral("-l");
        return run(arguments);
    }
    // The signature of some bytes, as the server would offer it.
    QByteArray signatureOf(const QByteArray &bytes, const QString &trustedComment, bool legacy = false) const
    {
        const QString file = m_folder.filePath(QStringLiteral("to-sign"));
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
            return QByteArray();
        out.close();
        const QString signature = file + QStringLiteral(".minisig");
        if (!sign(file, signature, trustedComment, legacy))
            return QByteArray();
        QFile in(signature);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }

private:
    bool run(const QStringList &arguments) const
    {
        QProcess minisign;
        minisign.setProcessChannelMode(QProcess::MergedChannels);
        minisign.start(QStringLiteral("minisign"), arguments);
        // Nothing is asked: keys without a password.
        minisign.closeWriteChannel();
        const bool ended = minisign.waitForFinished(60000);
        if (ended && minisign.exitStatus() == QProcess::NormalExit && minisign.exitCode() == 0)
            return true;
        m_error = QStringLiteral("minisign %1: %2").arg(arguments.join(QLatin1Char(' ')),
                                                        QString::fromLocal8Bit(minisign.readAll()));
        return false;
    }

    QTemporaryDir m_dirHolder;
    QDir m_folder{m_dirHolder.path()};
    bool m_ready = false;
    mutable QString m_error;
};
