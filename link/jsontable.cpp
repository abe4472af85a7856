/*
 * Serves a JSON object from a file that may change while the program runs, with the program's own
 * resource as a stand-by. Each request first restores a missing file, then compares a stamp of the
 * file's state with the one of the last read, and parses again only when they differ. The outcome
 * of that read, good or bad, is kept until the stamp changes.
 */
#include "jsontable.h"

#include "app/configcopy.h"
#include "app/configfile.h"
#include "app/textfile.h"
#include "app/logfile.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>

bool readJsonObject(const QString &path, QJsonObject *object)
{
    // What is no regular file was logged when it was found.
    if (ConfigFile::usablePath(path) != path)
        return false;
    QFile file(path);
    QString openError;
    if (!openRegularFile(file, &openError)) {
        qCDebug(logWarning) << "TVL: Can't open file(" << path << "):" << openError;
        return false;
    }
    ConfigFile::noteWritableByOthers(path);
    QByteArray bytes = file.readAll();
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        const QString reason = error.error != QJsonParseError::NoError ? error.errorString()
                                                                         : QStringLiteral("the root is no object");
        qCDebug(logWarning) << "Can't parse json document(" << path << "):" << reason;
        return false;
    }
    *object = document.object();
    return true;
}

JsonTableFile::JsonTableFile(const QString &path, const QString &resourcePath)
    : m_path(path), m_resourcePath(resourcePath)
{
}

JsonTableFile::Stamp JsonTableFile::stampNow() const
{
    const QFileInfo info(m_path);
    Stamp stamp;
    stamp.exists = info.exists();
    if (stamp.exists) {
        // These are filled only for a file that exists, so two stamps of a missing file are equal
        // and cause no new read.
        stamp.size = info.size();
        stamp.modified = info.lastModified();
        stamp.changed = info.metadataChangeTime();
    }
    return stamp;
}

// Where the file cannot be used (no regular file, too large, or missing and
// not to be made), the program's own table serves; what is there is left alone.
bool JsonTableFile::readShippedTable()
{
    QFile shipped(m_resourcePath);
    if (!shipped.open(QIODevice::ReadOnly))
        return false;
    const QJsonDocument document = QJsonDocument::fromJson(shipped.readAll());
    if (!document.isObject())
        return false;
    if (!m_toldShipped) {
        m_toldShipped = true;
        qCDebug(logWarning) << "TVL: The file cannot be used, the program's own table is used:" << m_path;
    }
    m_table = document.object();
    return true;
}

const QJsonObject *JsonTableFile::current()
{
    // A removed file comes back from the resource before every use.
    restoreFromResource(m_path, m_resourcePath);
    const Stamp stamp = stampNow();
    // The first call must read even if the file is missing, since its stamp would then equal the
    // default one.
    if (!m_loaded || !(stamp == m_stamp)) {
        m_loaded = true;
        // The stamp was taken before the read: a change made during the read shows as a difference
        // at the next call.
        m_stamp = stamp;
        m_table = QJsonObject();
        if (fileKind(m_path) == FileKind::Regular && ConfigFile::usablePath(m_path) == m_path)
            m_usable = readJsonObject(m_path, &m_table);
        else
            m_usable = readShippedTable();
    }
    // The pointer leads to the member itself, so a later call may change what it shows.
    return m_usable ? &m_table : nullptr;
}
