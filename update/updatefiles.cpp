/*
 * Gives both programs one way to find, read and check the files they exchange. The version readers
 * strip a text down to its digits and pass it to decimalOrZero, so a text that is no number
 * becomes 0; hardwareTenths alone answers -1. For downloads, listedSha256 looks up the expected
 * hash and matchesListedHash holds a file against it.
 */
#include "updatefiles.h"

#include "app/configfile.h"
#include "app/logfile.h"
#include "app/programfolder.h"
#include "app/textfile.h"
#include "programinstaller.h"
#include "serverversions.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>

#include <cmath>

namespace UpdateFiles {

QString configFile(const char *name)
{
    return configFilePath(QString::fromLatin1(name));
}

QString tempFile(const QString &name)
{
    return tempFolder() + name;
}

QVariant readValue(const char *file, const char *key)
{
    const QSettings settings(configFile(file), QSettings::IniFormat);
    // A missing key gives an invalid QVariant, by which a caller can tell it from a stored empty
    // text, as MainWindow::initPaths does for the server address.
    return settings.value(QLatin1String(key));
}

bool readFlag(const char *file, const char *key)
{
    return readValue(file, key).toBool();
}

bool writeValues(const char *file, const QVariantMap &values)
{
    return ConfigFile::writeValues(configFile(file), values);
}

static int decimalOrZero(const QString &text)
{
    bool isNumber = false;
    // toInt also fails on a number too large for an int, so that reads as 0 and not as a wrapped
    // value.
    const int value = text.toInt(&isNumber, 10);
    return isNumber ? value : 0;
}

int versionNumber(const QString &text)
{
    return decimalOrZero(QString(text).remove(QLatin1Char('.')));
}

QString entryModel(const QString &entry)
{
    return entry.section(QLatin1Char('_'), 0, 0);
}

QString entryVersion(const QString &entry)
{
    const QStringList fields = entry.split(QLatin1Char('_'));
    return fields.size() > 1 ? fields.at(1) : QString();
}

int firmwareNumber(const QString &version)
{
    // The word boundaries on both sides spare a joiner that stands next to another: "1..3" keeps
    // its dots and reads as 0.
    static const QRegularExpression joiner(QStringLiteral("\\b[.-]\\b"));
    return decimalOrZero(QString(version).remove(joiner));
}

bool isSafeEntry(const QString &entry)
{
    static const QRegularExpression allowed(QStringLiteral("^[A-Za-z0-9._-]+$"));
    // The pattern admits no path separator, but it would let ".." through, so that is tested
    // separately.
    return allowed.match(entry).hasMatch() && !entry.contains(QLatin1String(".."));
}

int interfaceNumber(const QString &softwareVersion)
{
    // A text without "-" is taken whole, so "2.2" gives 22 as well.
    return decimalOrZero(softwareVersion.section(QLatin1Char('-'), 0, 0).remove(QLatin1Char('.')));
}

int hardwareTenths(const QString &hardwareVersion)
{
    bool isNumber = false;
    const double value = hardwareVersion.trimmed().toDouble(&isNumber);
    // Rounded, not cut: tenths have mostly no exact binary form, and a product just below 21 would
    // become 20.
    return isNumber ? int(std::lround(value * 10.0)) : -1;
}

QByteArray listedSha256(const QString &serverFileName, const QString &versionsFile)
{
    ServerVersions versions;
    versions.load(versionsFile.isEmpty() ? configFile(serverVersionsIni) : versionsFile);
    // Lower case, because toHex() writes the computed hash that way and the two are compared byte
    // for byte.
    const QByteArray listed = versions.value(serverFileName, QLatin1String(sha256Section)).toLatin1().toLower();
    static const QRegularExpression hex(QStringLiteral("^[0-9a-f]{64}$"));
    return hex.match(QString::fromLatin1(listed)).hasMatch() ? listed : QByteArray();
}

QByteArray fileSha256(const QString &path)
{
    QFile file(path);
    if (!openRegularFile(file))
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return hash.result().toHex();
}

bool matchesListedHash(const QString &path, const QString &serverFileName)
{
    const QByteArray listed = listedSha256(serverFileName);
    if (listed.isEmpty())
        return true;
    // Only a file of its own is hashed: through a link the listed hash would
    // vouch for a file that lies elsewhere and may change there.
    QString problem;
    // The file is checked and hashed through this one descriptor, so the path is not looked up
    // again between the two.
    const int fd = openOwnRegularFile(path, &problem);
    if (fd < 0) {
        qCDebug(logWarning).noquote() << "Not hashed:" << problem;
        return false;
    }
    QFile file;
    // AutoCloseHandle gives the descriptor to the QFile, which closes it on either return below.
    file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // addData() is false after a read error, so a file read only in part does not pass.
    if (hash.addData(&file) && hash.result().toHex() == listed)
        return true;
    qCDebug(logWarning) << "SHA-256 of" << path << "does not match the listed one";
    return false;
}

void logForTheUpdater(const QString &message)
{
    qCDebug(logWarning).noquote() << message;
    const QString folder = programFolder() + QStringLiteral("/logs/logs_u/");
    QDir().mkpath(folder);
    QFile log(folder + logNow().date().toString(QStringLiteral("dd-MM-yyyy")) + QStringLiteral(".txt"));
    // Appending keeps the day's earlier lines. If the file does not open, the message still went
    // out as a warning above.
    if (log.open(QIODevice::WriteOnly | QIODevice::Append))
        log.write(formatLogLine(logNow(), "Warning", QStringLiteral("Tarvelo: ") + message).toUtf8());
}

} // namespace UpdateFiles
