#include "operatorprofiles.h"

#include "app/logfile.h"
#include "app/programfolder.h"
#include "app/textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>

namespace OperatorProfiles {

namespace {

const char *const builtInList = ":/resources/config/opr.ini";

// The value that follows the next ":" from *position, up to the next ";" or
// the line's end; *position is left on that ";".
bool takeValue(const QString &line, int *position, QString *value)
{
    const int colon = line.indexOf(QLatin1Char(':'), *position);
    if (colon < 0)
        return false;
    int end = line.indexOf(QLatin1Char(';'), colon + 1);
    if (end < 0)
        end = line.size();
    *value = line.mid(colon + 1, end - colon - 1);
    *position = end;
    return true;
}

QStringList fileLines(const QByteArray &bytes)
{
    QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    if (bytes.endsWith('\n'))
        lines.removeLast();
    for (QString &line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    return lines;
}

bool readBytes(const QString &path, QByteArray *bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        logFileOpenError(file);
        return false;
    }
    *bytes = file.readAll();
    return true;
}

void setError(QString *errorText, const QString &text)
{
    if (errorText)
        *errorText = text;
}

} // namespace

QString filePath()
{
    return configFilePath(QStringLiteral("opr.ini"));
}

QString listPath()
{
    const QString path = filePath();
    if (fileKind(path) == FileKind::Regular)
        return path;
    // Said once for each folder, not at every load.
    static QSet<QString> told;
    const QString shown = QDir::toNativeSeparators(configFolder() + QStringLiteral("opr.ini"));
    if (!told.contains(shown)) {
        told.insert(shown);
        qCDebug(logWarning) << "TVL: opr.ini cannot be read, the built-in operator profiles are used:" << shown;
    }
    return QString::fromLatin1(builtInList);
}

QString line(const OperatorProfile &profile)
{
    return QStringLiteral("operator:") + profile.operatorName + QStringLiteral(";user:") + profile.user
            + QStringLiteral(";password:") + profile.password + QStringLiteral(";apn:") + profile.apn
            + QLatin1Char(';');
}

bool parseLine(const QString &line, OperatorProfile *profile)
{
    if (!line.contains(QLatin1String("operator:")))
        return false;
    OperatorProfile read;
    int position = 0;
    if (!takeValue(line, &position, &read.operatorName))
        return false;
    const struct
    {
        const char *key;
        QString *value;
    } fields[] = {{"user:", &read.user}, {"password:", &read.password}, {"apn:", &read.apn}};
    for (const auto &field : fields) {
        if (!line.contains(QLatin1String(field.key)) || !takeValue(line, &position, field.value))
            return false;
    }
    *profile = read;
    return true;
}

bool isStorableValue(const QString &value)
{
    for (const QChar c : value) {
        if (c == QLatin1Char(';') || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

bool isStorable(const OperatorProfile &profile)
{
    return isStorableValue(profile.operatorName) && isStorableValue(profile.user)
            && isStorableValue(profile.password) && isStorableValue(profile.apn);
}

bool ensureFile(const QString &path)
{
    if (QFile::exists(path))
        return true;
    qCDebug(logDebug) << "Create opr.ini file:" << QDir::toNativeSeparators(path);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile builtIn(QString::fromLatin1(builtInList));
    if (!builtIn.open(QIODevice::ReadOnly)) {
        logFileOpenError(builtIn);
        return false;
    }
    const QByteArray bytes = builtIn.readAll();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        logFileOpenError(file);
        return QFile::exists(path);
    }
    restrictToOwner(path);
    const bool written = file.write(bytes) == bytes.size() && file.flush();
    file.close();
    if (!written) {
        qCDebug(logWarning) << "opr.ini was not written:" << QDir::toNativeSeparators(path);
        QFile::remove(path);
    }
    return written;
}

int countLines(const QString &path)
{
    QByteArray bytes;
    if (!readBytes(path, &bytes))
        return -1;
    return fileLines(bytes).size();
}

bool readProfiles(const QString &path, QVector<OperatorProfile> *profiles)
{
    profiles->clear();
    QByteArray bytes;
    if (!readBytes(path, &bytes))
        return false;
    // A line that is no profile is passed over: ending the list there would
    // hide every later profile, and the editor's next rewrite from the loaded
    // records would drop them from the file. The line may hold a password, so
    // only its number is logged.
    const QStringList lines = fileLines(bytes);
    for (int i = 0; i < lines.size(); ++i) {
        OperatorProfile profile;
        if (parseLine(lines.at(i), &profile))
            profiles->append(profile);
        else if (!lines.at(i).trimmed().isEmpty())
            qCDebug(logWarning).noquote() << "TVL: opr.ini line" << i + 1 << "is no operator profile; skipped";
    }
    return true;
}

bool appendProfile(const QString &path, const OperatorProfile &profile, QString *errorText)
{
    QFile file(path);
    // A file already there keeps its mode (it may be a link's target kept
    // elsewhere); only a list made here is narrowed to its owner.
    const bool existed = fileKind(path) != FileKind::Missing;
    // Unbuffered, so that a failed write is seen here and can be taken back.
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) {
        setError(errorText, file.errorString());
        logFileOpenError(file);
        return false;
    }
    if (!existed)
        restrictToOwner(path);
    QByteArray bytes;
    if (file.size() > 0) {
        file.seek(file.size() - 1);
        if (file.read(1) != "\n")
            bytes.append('\n');
    }
    bytes.append(line(profile).toUtf8());
    bytes.append('\n');
    const qint64 oldSize = file.size();
    file.seek(oldSize);
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        setError(errorText, file.errorString());
        qCDebug(logWarning) << "opr.ini was not written:" << QDir::toNativeSeparators(path) << file.errorString();
        // A piece of a line would end the list for the loader.
        file.resize(oldSize);
        return false;
    }
    return true;
}

bool rewriteProfiles(const QString &path, const QVector<OperatorProfile> &profiles, QString *errorText)
{
    QByteArray bytes;
    for (const OperatorProfile &profile : profiles) {
        bytes.append(line(profile).toUtf8());
        bytes.append('\n');
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        setError(errorText, file.errorString());
        qCDebug(logWarning) << "TVL: Can't open file(" << QDir::toNativeSeparators(path) << "):" << file.errorString();
        return false;
    }
    // The new file replaces the old one whole, so it gets its mode here.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // QSaveFile::commit() alone misses a write that failed while flushing.
    if (file.write(bytes) != bytes.size() || !file.flush() || !file.commit()) {
        setError(errorText, file.errorString());
        qCDebug(logWarning) << "opr.ini was not written:" << QDir::toNativeSeparators(path) << file.errorString();
        return false;
    }
    return true;
}

} // namespace OperatorProfiles
