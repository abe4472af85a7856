#pragma once

#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

// A private world for one run of a program: its own program folder
// (TARVELO_HOME), port folder (TARVELO_PORTS_DIR) and runtime folder
// (XDG_RUNTIME_DIR), removed when the test ends.
class TestEnvironment
{
public:
    TestEnvironment();
    // Ends whatever still runs in these folders: a program an updater
    // restarted, or one a failed test left behind, must not outlive the test.
    ~TestEnvironment();
    TestEnvironment(const TestEnvironment &) = delete;
    TestEnvironment &operator=(const TestEnvironment &) = delete;

    QString home() const { return m_root.path() + QStringLiteral("/home"); }
    QString ports() const { return m_root.path() + QStringLiteral("/ports"); }
    QString runtime() const { return m_root.path() + QStringLiteral("/runtime"); }
    QString config(const QString &fileName = QString()) const;
    QString logs() const { return home() + QStringLiteral("/logs"); }

    QProcessEnvironment processEnvironment() const;
    // Points this process's own TARVELO_* variables at the folders.
    void applyToThisProcess() const;

    // Starts a program of the build with this environment.
    void start(QProcess &process, const QString &program, const QStringList &arguments = {}) const;

    QString readFile(const QString &path) const;
    void writeFile(const QString &path, const QByteArray &bytes) const;

private:
    QTemporaryDir m_root;
};

// What lstat says of a path (a link itself, not what it points at): its kind
// and mode, size and device number, to compare before and after.
QString pathStatus(const QString &path);
// The size of each file in a folder, by name.
QMap<QString, qint64> fileSizes(const QString &folder);

// Waits for text to appear in a file, processing events; true when it did.
bool waitForFileContaining(const QString &path, const QString &text, int timeoutMs);
