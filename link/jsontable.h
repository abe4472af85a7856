#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QString>

// Reads a JSON document whose root is an object. A leading UTF-8 byte-order
// mark is skipped. A file that cannot be opened logs the open error, one that
// is not a JSON object logs "Can't parse json document(" with the parser's
// error; both give false.
bool readJsonObject(const QString &path, QJsonObject *object);

// A table of the configuration folder that the user may edit while the program
// runs (device_log.json). It is read again only when the file has changed, and
// restored from the program's resource when it is missing. A file that cannot
// be used is reported once, not at every use, until it changes again; while
// the path holds no usable file (a pipe, a folder, a file past its size, or
// none that could be made) the resource's table is used in its place.
class JsonTableFile
{
public:
    JsonTableFile(const QString &path, const QString &resourcePath);

    // The table as the file holds it now; null while the file cannot be read
    // or is no JSON object.
    const QJsonObject *current();

    QString path() const { return m_path; }

private:
    struct Stamp
    {
        bool exists = false;
        qint64 size = -1;
        QDateTime modified;
        QDateTime changed; // also a change of the file's permissions
        bool operator==(const Stamp &other) const
        {
            return exists == other.exists && size == other.size && modified == other.modified
                    && changed == other.changed;
        }
    };
    Stamp stampNow() const;
    bool readShippedTable();

    QString m_path;
    QString m_resourcePath;
    QJsonObject m_table;
    bool m_usable = false;
    bool m_loaded = false;
    bool m_toldShipped = false;
    Stamp m_stamp;
};
