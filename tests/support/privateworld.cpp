// Linked into every test executable. Each test process gets a program folder,
// a port folder and a runtime folder of its own before anything else runs, so
// that no test shares a lock, a configuration or Qt's runtime folder with
// another test or with any other program on the machine, even where the test
// itself never sets them. A test that builds its own world (TestEnvironment)
// points the variables elsewhere later.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

class PrivateWorld
{
public:
    PrivateWorld()
    {
        if (!m_root.isValid())
            return;
        const QString root = m_root.path();
        place("TARVELO_HOME", root + QStringLiteral("/home"));
        place("TARVELO_PORTS_DIR", root + QStringLiteral("/ports"));
        place("XDG_RUNTIME_DIR", root + QStringLiteral("/runtime"));
        // Qt refuses a runtime folder that others may enter.
        QFile::setPermissions(root + QStringLiteral("/runtime"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

private:
    static void place(const char *variable, const QString &folder)
    {
        QDir().mkpath(folder);
        qputenv(variable, QFile::encodeName(folder));
    }

    QTemporaryDir m_root{QDir::tempPath() + QStringLiteral("/tarvelo-test-XXXXXX")};
};

const PrivateWorld privateWorld;

} // namespace
