#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

#include "link/settingsfile.h"

#include <functional>

// The value of a setting, named by its write command ("at$sim_apn1="), as the
// settings parsers see it. The same parsers fill the pages from two sources:
//
// - the modem's answers to the read queries, where the value is what follows
//   the first ":" of the answer line after the command's echo ("at$sim_apn1?\r"
//   "^SIM_APN1:internet\r\n"); a setting the answers do not give takes its
//   default;
// - a settings file, read by its structure (link/settingsfile.h): the value
//   of the file's first record of the command.
//
// The defaults map holds, per write command, the value a setting has by default:
// the default settings file's values, completed from a built-in table.
class CommandValues
{
public:
    // The text between the first occurrence of key and the next endMarker after
    // it, or the rest of the text when no marker follows. A key that does not
    // occur (or an empty text or key) gives the empty text and found false.
    static QString extract(const QString &text, const QString &key, const QString &endMarker,
                           bool *found = nullptr);

    // The source of the lookups. The modem's answers are decoded as UTF-8 up to
    // their first zero byte; an unchanged buffer is not decoded again.
    void useModemAnswers(const QByteArray &answers);
    void useSettingsFile(const SettingsFile &file);
    const QString &modemAnswerText() const { return m_answerText; }

    // While the default settings file is loaded at start: every non-empty value
    // found in the file becomes that command's default, and a request for the
    // default reads the file instead.
    void setLoadingDefaults(bool loading) { m_loadingDefaults = loading; }

    QString value(const QString &command);
    // With useDefaults (outside the load of the defaults) the defaults map alone.
    QString valueOrDefault(const QString &command, bool useDefaults);
    // The value split at separator into exactly count decimal integers (0 for a
    // part that is no number). An empty value or another number of parts gives
    // count zeros and false. With count 1 or less the whole value is the number.
    bool intValues(const QString &command, const QString &separator, int *values, int count, bool useDefaults);

    // Whether the settings file in use is of the settings version this program
    // writes: its " | api_ver=" trailer, or for older files the software version
    // of their "orv_soft=" record (digits before the first "-", dots removed).
    bool settingsVersionSupported();

    // The defaults map.
    const QHash<QString, QString> &defaults() const { return m_defaults; }
    // Inserts the pair unless the command has a default already.
    void addDefault(const QString &command, const QString &value);
    // Completes the map from the built-in table.
    void addBuiltInDefaults(const QString &factoryPassword);
    // The built-in table, one pair per command; the collector protocol's password
    // is the modems' factory service-mode password.
    static QList<QPair<QString, QString>> builtInDefaults(const QString &factoryPassword);

    // Told of every key the lookup did not find (the modem's command name
    // without "=", or the file's key).
    std::function<void(const QString &key)> missingCommand;

private:
    QString lookUp(const QString &text, const QString &key, const QString &endMarker);

    bool m_modemMode = false;
    bool m_loadingDefaults = false;
    QByteArray m_answers;
    QString m_answerText;
    SettingsFile m_file;
    QHash<QString, QString> m_defaults;
};

// No setting of the modem has more than nine digits: a number beyond them is
// taken as the nearest of +/- decimalValueLimit, far outside every field as
// well, so that a field given it has no current item and arithmetic on it
// (one below, one above) stays inside int.
constexpr int decimalValueLimit = 999999999;

// Decimal integer with surrounding white space allowed, bounded by
// decimalValueLimit; 0 for anything else.
int decimalValue(const QString &text);

// The settings version every settings file ends with (" | api_ver=22") and the
// modem software interface this program speaks.
constexpr int supportedSettingsVersion = SettingsFileFormat::version;
