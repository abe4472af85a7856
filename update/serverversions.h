#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

// The server's versions.ini read as plain data: "[section]" headers and
// "key=value" lines, nothing else. No value is decoded (an "@Variant(...)"
// stays the text it is), a file above the size limit or holding bytes no
// text file has is refused whole, and a number that is not plain decimal
// digits counts as absent. Keys before any header, and those of "[General]",
// are the general ones.
class ServerVersions
{
public:
    static constexpr qint64 maxFileBytes = 64 * 1024;

    // False, with the reason, when the text is refused; then nothing is read.
    bool parse(const QByteArray &text, QString *problem = nullptr);
    bool load(const QString &path, QString *problem = nullptr);

    bool isEmpty() const { return m_values.isEmpty(); }
    // The value as written (trimmed), empty when missing.
    QString value(const QString &key, const QString &section = QString()) const;
    // A plain decimal number (version dots allowed, as in "2.2.4530.0"), or
    // 0 when the value is missing or anything else.
    int number(const QString &key) const;
    // Elements separated by ",", each trimmed; empty elements dropped.
    QStringList list(const QString &key) const;

private:
    static QString keyOf(const QString &section, const QString &key);

    QHash<QString, QString> m_values;
};
