#pragma once

#include "fileopenings.h"
#include "localhttpserver.h"
#include "publisherkey.h"
#include "testenvironment.h"

#include "app/instanceguard.h"
#include "update/updatefiles.h"

#include <QCryptographicHash>
#include <QDate>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QMap>
#include <QProcess>
#include <QSettings>
#include <QTest>

#include <csignal>
#include <cstdio>
#include <functional>
#include <memory>

// A program folder for runs of the real updater (and program): temp/ and
// logs/ beside config/, the publisher's key of the test's own as
// publisher.pub, update.ini pointing at an update server on 127.0.0.1, and
// the short waits of an unattended run. The server offers files by name
// (programs with their signatures); its versions.ini is made from the
// numbers set and the SHA-256 of every file offered with a listed hash.
//
// The server runs in the test's event loop: wait with QTRY_* or
// waitForFileContaining, never with a blocking wait, while a program runs.
class UpdateWorld
{
public:
    UpdateWorld()
    {
        QDir().mkpath(temp());
        QDir().mkpath(environment.logs());
        server.start();
        publisher.installAs(home(QStringLiteral("publisher.pub")));
        setValues(QStringLiteral("update.ini"), {{QStringLiteral("server_url"), server.baseAddress()}});
        publish();
    }

    // The publisher's key pair was made and installed.
    bool isReady() const { return publisher.isReady() && QFile::exists(home(QStringLiteral("publisher.pub"))); }

    QString home(const QString &name) const { return environment.home() + QLatin1Char('/') + name; }
    QString temp(const QString &name = QString()) const { return environment.home() + QStringLiteral("/temp/") + name; }

    static QByteArray sha256(const QByteArray &bytes)
    {
        return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
    }

    // A number of the server's versions.ini ("tarvelo", "updater", ...).
    void setServerValue(const QString &key, const QString &value)
    {
        m_values.insert(key, value);
        publish();
    }
    void offer(const QString &name, const QByteArray &body, bool listHash = true)
    {
        server.setBody(QLatin1Char('/') + name, body);
        if (listHash)
            m_hashes.insert(name, sha256(body));
        else
            m_hashes.remove(name);
        publish();
    }
    // With "<name>.minisig" beside it, made with the publisher's key for
    // the file and the number the server lists for it now (set that first).
    void offerSigned(const QString &name, const QByteArray &body, bool listHash = true)
    {
        offer(name, body, listHash);
        offerSignature(name, releaseSignature(name, body));
    }
    // The publisher's signature of a release as it is made (the file's name
    // and the number listed for it); another name or version when given.
    QByteArray releaseSignature(const QString &name, const QByteArray &body, const QString &signedAs = QString(),
                                const QString &version = QString()) const
    {
        const QString file = signedAs.isEmpty() ? name : signedAs;
        return publisher.signatureOf(body, PublisherKey::releaseComment(file, version.isEmpty() ? listedVersion(name)
                                                                                                : version));
    }
    // What versions.ini lists for a file of the server: the program's
    // number for the program and its change list, the updater's, a
    // catalogue's from its name, an image's firmware version.
    QString listedVersion(const QString &name) const
    {
        if (name == QLatin1String("updater.tmp"))
            return m_values.value(QStringLiteral("updater"));
        if (name.startsWith(QLatin1String("tarvelo_")) && name.endsWith(QLatin1String(".tmp")))
            return name.section(QLatin1Char('_'), 2).section(QLatin1Char('.'), 0, 0);
        if (name.endsWith(QLatin1String(".bin")))
            return name.section(QLatin1Char('_'), 1, 1).section(QStringLiteral(".bin"), 0, 0);
        return m_values.value(QStringLiteral("tarvelo"));
    }
    void offerSignature(const QString &name, const QByteArray &signature)
    {
        server.setBody(QLatin1Char('/') + name + QStringLiteral(".minisig"), signature);
    }

    void listHash(const QString &name, const QByteArray &hash)
    {
        m_hashes.insert(name, hash);
        publish();
    }

    // A download's silence that counts as a stall in a test run. The server
    // runs in the test's event loop and builds each reply whole (a program
    // is tens of megabytes), so on a busy machine, or while a window in the
    // test process is busy, it may say nothing for a second or more.
    static constexpr int stallMs = 10000;

    // The environment of a program run: the folders, and short waits where
    // a wait only paces the run; waits that give up on something stay long
    // enough for a busy machine.
    QProcessEnvironment processEnvironment() const
    {
        QProcessEnvironment variables = environment.processEnvironment();
        variables.insert(QStringLiteral("TARVELO_UPDATER_POLL_MS"), QStringLiteral("100"));
        variables.insert(QStringLiteral("TARVELO_UPDATER_INSTALL_WAIT_MS"), QStringLiteral("100"));
        // A program that has been asked to close may take seconds to end on
        // a busy machine; the updater installs nothing until it has.
        variables.insert(QStringLiteral("TARVELO_UPDATER_RELEASE_WAIT_MS"), QStringLiteral("30000"));
        variables.insert(QStringLiteral("TARVELO_DOWNLOAD_STALL_MS"), QString::number(stallMs));
        for (auto it = extraVariables.cbegin(); it != extraVariables.cend(); ++it)
            variables.insert(it.key(), it.value());
        return variables;
    }
    QMap<QString, QString> extraVariables;

    void start(QProcess &process, const QString &program, const QStringList &arguments = {}) const
    {
        process.setProcessEnvironment(processEnvironment());
        process.setWorkingDirectory(environment.home());
        process.start(program, arguments);
    }

    static QString today() { return QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")) + QStringLiteral(".txt"); }
    QString updaterLogPath() const { return environment.logs() + QStringLiteral("/logs_u/") + today(); }
    QString programLogPath() const { return environment.logs() + QLatin1Char('/') + today(); }
    QString updaterLog() const { return environment.readFile(updaterLogPath()); }
    QString programLog() const { return environment.readFile(programLogPath()); }
    bool waitForUpdaterLog(const QString &text, int timeoutMs = 60000) const
    {
        return waitForFileContaining(updaterLogPath(), text, timeoutMs);
    }

    void setValues(const QString &file, const QVariantMap &values) const
    {
        QSettings settings(environment.config(file), QSettings::IniFormat);
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            settings.setValue(it.key(), it.value());
    }
    void removeValue(const QString &file, const QString &key) const
    {
        QSettings settings(environment.config(file), QSettings::IniFormat);
        settings.remove(key);
    }
    // As stored: "true", "false", a number, or empty when missing.
    QString value(const QString &file, const QString &key) const
    {
        const QSettings settings(environment.config(file), QSettings::IniFormat);
        return settings.value(key).toString();
    }
    QStringList keys(const QString &file) const
    {
        const QSettings settings(environment.config(file), QSettings::IniFormat);
        return settings.allKeys();
    }

    QByteArray bytes(const QString &path) const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void install(const QString &name, const QByteArray &bytes) const
    {
        environment.writeFile(home(name), bytes);
        QFile::setPermissions(home(name), QFile::permissions(home(name)) | QFileDevice::ExeOwner | QFileDevice::ExeGroup
                                                  | QFileDevice::ExeOther);
    }
    void installCopy(const QString &name, const QString &binary) const
    {
        QFile::remove(home(name));
        QFile::copy(binary, home(name));
    }

    // A file changed where it lies, its length kept.
    static bool flipFirstByte(const QString &path)
    {
        QFile file(path);
        char first = 0;
        if (!file.open(QIODevice::ReadWrite) || !file.getChar(&first))
            return false;
        file.seek(0);
        return file.putChar(char(first ^ 0x20));
    }

    // Files a replacement or a download may leave behind when it goes wrong:
    // a backup, a copy not yet put in place, the record of a trial.
    QStringList leftovers() const
    {
        QStringList found = QDir(environment.home())
                                    .entryList({QStringLiteral("*.old"), QStringLiteral("*.new"), QStringLiteral("*.trial")},
                                               QDir::Files);
        found += QDir(temp()).entryList({QStringLiteral("*.part")}, QDir::Files);
        return found;
    }

    // The updater started by the test ends when the program would let it go;
    // its exit code is always 0.
    bool letGo(QProcess &updater) const
    {
        setValues(QStringLiteral("update.ini"), {{QStringLiteral("updater_launched"), false}});
        return endsWithZero(updater);
    }
    static bool endsWithZero(QProcess &process, int timeoutMs = 60000)
    {
        QDeadlineTimer deadline(timeoutMs);
        while (process.state() != QProcess::NotRunning && !deadline.hasExpired())
            QTest::qWait(20);
        return process.state() == QProcess::NotRunning && process.exitStatus() == QProcess::NormalExit
                && process.exitCode() == 0;
    }

    // The updater's poll leaves no mark while nothing is asked of it:
    // update.ini gets a section of the test's own, written beside it and
    // renamed over it (this process never opens it after the look at its
    // text), and the updater's read of the changed file is its next poll.
    bool waitForPoll(int timeoutMs = 60000)
    {
        const QString path = environment.config(QStringLiteral("update.ini"));
        if (!m_updateIniOpenings)
            m_updateIniOpenings = std::make_unique<FileOpenings>(path);
        if (!m_updateIniOpenings->isReady())
            return false;
        QByteArray text = environment.readFile(path).toUtf8();
        const int ownSection = text.indexOf("\n[test]\n");
        if (ownSection >= 0)
            text.truncate(ownSection);
        text += "\n[test]\npoll_mark=" + QByteArray::number(++m_pollMarks) + '\n';
        m_updateIniOpenings->take();
        const QString written = path + QStringLiteral(".test");
        environment.writeFile(written, text);
        if (std::rename(QFile::encodeName(written).constData(), QFile::encodeName(path).constData()) != 0)
            return false;
        return QTest::qWaitFor([this] { return m_updateIniOpenings->take() > 0; }, timeoutMs);
    }

    TestEnvironment environment;
    LocalHttpServer server;
    PublisherKey publisher;

private:
    void publish()
    {
        QByteArray text = "[General]\n";
        for (auto it = m_values.cbegin(); it != m_values.cend(); ++it)
            text += it.key().toUtf8() + '=' + it.value().toUtf8() + '\n';
        text += "\n[sha256]\n";
        for (auto it = m_hashes.cbegin(); it != m_hashes.cend(); ++it)
            text += it.key().toUtf8() + '=' + it.value() + '\n';
        server.setBody(QStringLiteral("/versions.ini"), text);
    }

    QMap<QString, QString> m_values;
    QMap<QString, QByteArray> m_hashes;
    std::unique_ptr<FileOpenings> m_updateIniOpenings;
    int m_pollMarks = 0;
};

// Both locks of the installation free: the programs of the run have ended.
inline bool waitForBothToEnd(const UpdateWorld &world, int timeoutMs)
{
    world.environment.applyToThisProcess();
    const InstanceGuard program(QString::fromLatin1(UpdateFiles::programInstanceName));
    const InstanceGuard updater(updaterInstanceIdentifier());
    QDeadlineTimer deadline(timeoutMs);
    while ((program.isHeldElsewhere() || updater.isHeldElsewhere()) && !deadline.hasExpired())
        QTest::qWait(50);
    return !program.isHeldElsewhere() && !updater.isHeldElsewhere();
}

// The program the updater started cannot be closed from here: it ends as a
// crash would, and its updater is let go.
inline bool endRestartedProgram(const UpdateWorld &world)
{
    world.environment.applyToThisProcess();
    QLockFile lock(InstanceGuard(QString::fromLatin1(UpdateFiles::programInstanceName)).lockFilePath());
    qint64 pid = 0;
    QString host;
    QString application;
    if (lock.getLockInfo(&pid, &host, &application) && pid > 0)
        ::kill(pid_t(pid), SIGKILL);
    world.setValues(QStringLiteral("update.ini"), {{QStringLiteral("updater_launched"), false}});
    return waitForBothToEnd(world, 60000);
}

inline bool waitForCount(const std::function<QString()> &text, const QString &part, int count, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (text().count(part) < count && !deadline.hasExpired())
        QTest::qWait(50);
    return text().count(part) >= count;
}
