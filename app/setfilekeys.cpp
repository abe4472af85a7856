/*
 * Builds the key names of set_file.ini by putting item numbers into patterns, with profile 0
 * turned into the server profile's own spelling.
 */
#include "setfilekeys.h"

namespace SetFileKey {

QString numbered(const char *pattern, int item)
{
    return QString::fromLatin1(pattern).arg(item);
}

QString numbered(const char *pattern, int item, int second)
{
    // The first arg() replaces the lowest-numbered marker, so "tel%1_group_%2" with 3 and 2
    // becomes "tel3_group_2".
    return QString::fromLatin1(pattern).arg(item).arg(second);
}

QString clientKey(const char *pattern, int client)
{
    return numbered(pattern, client);
}

namespace {

QString profileSuffix(int profile)
{
    return profile == 0 ? QLatin1String(serverProfile) : QString::number(profile);
}

} // namespace

QString waitProfileKey(const char *pattern, int profile)
{
    return QString::fromLatin1(pattern).arg(profileSuffix(profile));
}

QString waitGpioKey(const char *pattern, int line, int profile)
{
    return QString::fromLatin1(pattern).arg(line).arg(profileSuffix(profile));
}

QString waitPowerKey(int profile)
{
    return profile == 0 ? QLatin1String(waitPowerServer) : numbered(waitPower, profile);
}

} // namespace SetFileKey
