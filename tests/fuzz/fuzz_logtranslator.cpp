// Feeds the log translator arbitrary lines with the shipped device_log.json:
// the first input byte picks the model and the language, the rest is cut into
// lines at LF. Each line goes through the rule chain and the status report.
// Whatever arrives, nothing may be touched outside the ten sockets, and every
// socket keeps one of its six states.
#include "link/logtranslator.h"
#include "link/modemidentity.h"

#include <QFile>
#include <QJsonDocument>

#include <cstdint>
#include <cstdlib>

namespace {

QJsonObject loadTable()
{
    QFile file(QStringLiteral(TABLES_DIR "/device_log.json"));
    if (!file.open(QIODevice::ReadOnly))
        abort();
    const QJsonObject table = QJsonDocument::fromJson(file.readAll()).object();
    if (table.size() != 77)
        abort();
    return table;
}

const int models[] = {NoModel, ModelOrvKa, ModelOrvLo, ModelOrvMi, ModelOrvNu};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QJsonObject table = loadTable();
    if (size < 1)
        return 0;
    LogTranslator translator;
    translator.setModelCode(models[data[0] % 5]);
    translator.setLanguage(data[0] & 0x80 ? QStringLiteral("ru") : QStringLiteral("en"));
    translator.setPortName(QStringLiteral("COM7"));
    int resets = 0;
    translator.setHooks({[](const QString &) {}, [](const QString &) {}, [] {}, [] {}, [&resets] { ++resets; }});
    translator.state().imeiMissing = data[0] & 0x40;
    translator.state().btCheckPending = data[0] & 0x20;

    const QByteArray input(reinterpret_cast<const char *>(data + 1), int(size - 1));
    for (const QByteArray &bytes : input.split('\n')) {
        const QString line = QString::fromUtf8(bytes);
        translator.translateStampedLine(QStringLiteral("12:00:00.000> ") + line, table);
        translator.lineTranslation(line, table);
        translator.statusDataProcessing(line);
        const ModemLogState &state = translator.state();
        for (const SocketState socketState : state.connectionStates) {
            if (int(socketState) < int(SocketState::None) || int(socketState) > int(SocketState::IncomingAnnounced))
                abort();
        }
        if (state.currentSim < 0 || state.currentSim > 2 || state.csdModeOn < 0 || state.csdModeOn > 1)
            abort();
    }
    return 0;
}
