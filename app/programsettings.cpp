/*
 * Reads and writes prog.ini without keeping any state between calls: a reader builds its own
 * QSettings, and the one setter goes through ConfigFile::writeValues. Both passwords pass through
 * passwordSetting(), which checks the stored text and falls back to the default its caller
 * supplies.
 */
#include "programsettings.h"

#include "app/configfile.h"
#include "app/logfile.h"
#include "app/programfolder.h"

#include <QSettings>
#include <QStringList>

namespace {

const char reduceWindowSizeKey[] = "reduce_win_size";
const char factoryServicePasswordKey[] = "factory_service_password";
const char fallbackServicePasswordKey[] = "fallback_service_password";

QString programSettingsPath()
{
    return configFilePath(QStringLiteral("prog.ini"));
}

bool hasControlCharacter(const QString &text)
{
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control)
            return true;
    }
    return false;
}

// An INI value with a comma comes back as a list; a password may hold one.
QString storedText(const QVariant &value)
{
    // An unquoted 12,34 arrives as the list "12", "34" and is joined back to "12,34"; toString()
    // on a list of two would give an empty string.
    if (value.type() == QVariant::StringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

QByteArray passwordSetting(const char *key, const char *defaultValue)
{
    const QSettings settings(programSettingsPath(), QSettings::IniFormat);
    const QVariant value = settings.value(QLatin1String(key));
    // An absent key is the ordinary case and takes the default silently; only an unusable stored
    // value is logged.
    if (!value.isValid())
        return QByteArray(defaultValue);
    const QString text = storedText(value);
    if (text.isEmpty() || hasControlCharacter(text)) {
        // The line names the key alone, which keeps the password out of the log.
        qCDebug(logWarning) << "prog.ini:" << key << "is empty or holds a control character; using the default";
        return QByteArray(defaultValue);
    }
    return text.toUtf8();
}

} // namespace

bool reducedWindowSize()
{
    const QSettings settings(programSettingsPath(), QSettings::IniFormat);
    return settings.value(QLatin1String(reduceWindowSizeKey), false).toBool();
}

void setReducedWindowSize(bool reduced)
{
    ConfigFile::writeValues(programSettingsPath(), {{QLatin1String(reduceWindowSizeKey), reduced}});
}

QByteArray factoryServicePassword()
{
    return passwordSetting(factoryServicePasswordKey, "1738");
}

QByteArray fallbackServicePassword()
{
    return passwordSetting(fallbackServicePasswordKey, "7142");
}
