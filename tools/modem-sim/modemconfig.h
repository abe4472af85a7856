#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

// The modem's stored settings: what "at$key=value" writes and "at$key?" reads.
// Keys are kept in lower case without the "at$" prefix; values are the raw
// bytes that followed the "=".
class ModemConfig
{
public:
    // Starts from the values a modem leaves the factory with.
    void loadBuiltInValues();

    // Reads "at$key=value" lines, or the records of a settings file of the
    // program; later values win. False (with a reason) when the file cannot be
    // read or holds no setting at all.
    bool loadFile(const QString &path, QString *error);
    // Parses either form from memory; the number of settings taken.
    int loadText(const QByteArray &text);

    bool contains(const QString &key) const { return m_values.contains(key); }
    QByteArray value(const QString &key) const { return m_values.value(key); }
    void setValue(const QString &key, const QByteArray &value) { m_values.insert(key, value); }
    int size() const { return m_values.size(); }

    // A value the modem was sent: stored, and remembered as written since the mark.
    void write(const QString &key, const QByteArray &value);
    // A command the modem carried out without storing it (the clock, a password).
    void noteWritten(const QString &key, const QByteArray &value) { m_written.insert(key, value); }
    // Forgets what was written so far.
    void mark() { m_written.clear(); }
    // One "at$key=value" line per key written since the mark, sorted by key.
    QByteArray written() const;
    bool writtenToFile(const QString &path, QString *error) const;

    // One "at$key=value" line per setting, sorted by key.
    QByteArray dump() const;
    bool dumpToFile(const QString &path, QString *error) const;

private:
    int loadLines(const QByteArray &text);
    int loadRecords(const QByteArray &text);
    bool takeCommand(const QByteArray &command);

    QMap<QString, QByteArray> m_values;
    QMap<QString, QByteArray> m_written;
};
