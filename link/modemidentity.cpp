/*
 * Recognises a modem among serial ports and reads its model, version and optional features out of
 * plain text and numbers. The functions keep no state, so they can be chained: a version text
 * becomes a number, that number yields a build, and the build with the model code decides on the
 * leader byte.
 */
#include "modemidentity.h"

#include "app/ports.h"

bool isModemPortCandidate(const SerialPortEntry &port)
{
    if (port.description.isEmpty() || !port.name.contains(QLatin1String("COM")))
        return false;
    return port.description.contains(QLatin1String("USB"))
            || port.description.contains(QLatin1String("STM"), Qt::CaseInsensitive)
            || port.description.contains(QLatin1String("ORV"), Qt::CaseInsensitive);
}

int modelNumberFromName(const QString &answer, QString *name)
{
    static const struct
    {
        const char *namePart;
        int code;
    } models[] = {{"OrvKa", ModelOrvKa}, {"OrvLo", ModelOrvLo}, {"OrvMi", ModelOrvMi}, {"OrvNu", ModelOrvNu}};

    if (!answer.contains(QLatin1String("OK")))
        return NoModel;
    const QString firstLine = answer.section(QLatin1Char('\r'), 0, 0);
    for (const auto &model : models) {
        // The name is written only on a match, so the caller's text stays untouched when NoModel
        // is returned.
        if (firstLine.contains(QLatin1String(model.namePart))) {
            *name = firstLine;
            return model.code;
        }
    }
    return NoModel;
}

QString modelPrefixOf(const QString &deviceName)
{
    return deviceName.section(QLatin1Char('.'), 0, 0).toLower();
}

QString valueAfterMarker(const QString &answer, const QString &marker)
{
    const int at = answer.indexOf(marker);
    if (at < 0)
        return QString();
    const int start = at + marker.size();
    const int end = answer.indexOf(QLatin1Char('\r'), start);
    // Without a closing carriage return, length -1 takes the rest of the answer.
    return answer.mid(start, end < 0 ? -1 : end - start);
}

// Joins the digits, so "1.12-345678" gives 112345678; other characters, an empty text or int
// overflow give 0.
int softwareVersionNumberFrom(const QString &version)
{
    QString digits = version;
    digits.remove(QLatin1Char('-'));
    digits.remove(QLatin1Char('.'));
    bool ok = false;
    const int number = digits.toInt(&ok, 10);
    return ok ? number : 0;
}

int softwareBuildOf(int softwareVersionNumber)
{
    // Keeps the last six digits: 112345678 gives 345678.
    return softwareVersionNumber % 1000000;
}

bool upsApplies(int modelCode, float hardwareVersion)
{
    switch (modelCode) {
    case NoModel:
    case ModelOrvMi:
    case ModelOrvNu:
        return true;
    case ModelOrvKa:
        // Versions have one decimal: compared in tenths, so a "8.0" that
        // arrives as 7.9999 still counts. NaN compares false.
        return hardwareVersion * 10.0f >= 79.5f;
    default:
        return false;
    }
}

bool leaderByteApplies(int modelCode, int softwareBuild)
{
    // The build must exceed the minimum; an equal one does not count.
    return modelCode == NoModel || softwareBuild > leaderByteMinBuild;
}
