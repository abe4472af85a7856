// Feeds the settings-file reader arbitrary bytes. It must never crash or take
// anything from a file it refuses; a file it accepts, written again from what
// it read, must read back the same records, version and verdict on the version.
#include "link/settingsfile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    const SettingsFile file = SettingsFile::parse(bytes);
    if (!file.isValid()) {
        if (!file.records().isEmpty() || file.hasVersion())
            abort();
        return 0;
    }
    if (file.records().isEmpty())
        abort();
    for (const SettingsFile::Record &record : file.records()) {
        bool found = false;
        file.value(record.key, &found);
        if (!found || file.lookUp(QStringLiteral("at$") + record.key + QLatin1Char('='), &found) != file.value(record.key))
            abort();
    }

    const QString version = file.versionText();
    const QByteArray again = SettingsFile::compose(file.records(), file.hasVersion() ? &version : nullptr).toUtf8();
    const SettingsFile reread = SettingsFile::parse(again);
    if (!reread.isValid() || reread.records() != file.records() || reread.hasVersion() != file.hasVersion()
        || reread.versionText() != file.versionText() || reread.versionSupported() != file.versionSupported())
        abort();
    return 0;
}
