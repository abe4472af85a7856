// Feeds the value lookup arbitrary answers and settings files. The first input
// byte picks the mode and a key; the rest is the text searched. Every lookup
// the parsers make, and the helpers they decode values with (integer fields,
// UCS-2 hex texts, phone-group masks), must end without a fault, give integer
// fields only when the field count matches, and give a value that is part of
// the text searched (as the reader decoded it) or of the defaults.
#include "link/commandvalues.h"
#include "link/phonegroupmask.h"
#include "link/ucs2hex.h"

#include <QTextCodec>

#include <cstdint>
#include <cstdlib>

namespace {

const char *const commands[] = {
    "at$sim_apn1=", "at$rtc_event1=", "at$rtc_event12=", "at$gpio_state5?\r", "^gpio_state5",
    "at$adc_send=", "at$tel_txt1=", "at$group_tel3=", "at$wait_gpio_cnt0=", " | api_ver=",
    "at$sim_chg=", "at$", "=", "",
};
const int commandCount = int(sizeof(commands) / sizeof(commands[0]));

CommandValues &lookup()
{
    static CommandValues values = [] {
        CommandValues built;
        built.addBuiltInDefaults(QStringLiteral("1738"));
        return built;
    }();
    return values;
}

// A file of the earlier program is read in its code page, every other one as UTF-8.
QString decodedAsTheReaderDid(const SettingsFile &file, const QByteArray &bytes)
{
    if (file.readAsEarlierProgram())
        return QTextCodec::codecForName("Windows-1251")->toUnicode(bytes);
    return QString::fromUtf8(bytes);
}

void check(bool condition)
{
    if (!condition)
        abort();
}

void exercise(CommandValues &values, const QString &command, const QString &searched)
{
    const QString value = values.value(command);
    check(value.isEmpty() || searched.contains(value) || values.defaults().values().contains(value));
    for (int count = 1; count <= 6; ++count) {
        int numbers[6] = {-1, -1, -1, -1, -1, -1};
        const bool read = values.intValues(command, QStringLiteral(","), numbers, count, false);
        for (int i = 0; i < count; ++i)
            check(read || numbers[i] == 0);
    }
    const QString text = fromUcs2Hex(value);
    check(text.size() == value.toLatin1().size() / 4);
    check(phoneGroupMembers(value).size() == phoneBookNumbers);
    check(fromUcs2Hex(toUcs2Hex(text)) == text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const bool modem = data[0] & 1;
    const int which = (data[0] >> 1) % commandCount;
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), int(size - 1));
    CommandValues &values = lookup();
    QString searched;
    if (modem) {
        values.useModemAnswers(bytes);
        searched = values.modemAnswerText();
    } else {
        const SettingsFile file = SettingsFile::parse(bytes);
        searched = decodedAsTheReaderDid(file, bytes);
        values.useSettingsFile(file);
        values.settingsVersionSupported();
    }
    exercise(values, QString::fromLatin1(commands[which]), searched);
    // A key taken from the input itself: its first line.
    exercise(values, searched.section(QLatin1Char('\n'), 0, 0).left(32), searched);
    return 0;
}
