#include "settingswritebench.h"

#include "app/ports.h"
#include "app/setfile.h"
#include "link/atanswer.h"
#include "simulatedmodem.h"
#include "testenvironment.h"
#include "writer/workerthread.h"

#include <QElapsedTimer>
#include <QSerialPort>
#include <QSettings>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int rounds = 9;

// A configuration that moves every group off the simulator's values.
void storeConfiguration()
{
    const std::unique_ptr<QSettings> settings = openSetFile();
    settings->setValue(QStringLiteral("event_amount"), 12);
    for (int event = 1; event <= 12; ++event) {
        settings->setValue(QStringLiteral("event_type%1").arg(event), event % 6);
        settings->setValue(QStringLiteral("event_schedule_hours_%1").arg(event), event);
    }
    for (int number = 1; number <= 14; ++number) {
        settings->setValue(QStringLiteral("phone_number_%1").arg(number), QStringLiteral("+7900000%1").arg(number, 4, 10, QLatin1Char('0')));
        settings->setValue(QStringLiteral("phone_number_note_%1").arg(number), QStringLiteral("Номер %1").arg(number));
        settings->setValue(QStringLiteral("tel%1_group_%1").arg(number), true);
    }
    settings->setValue(QStringLiteral("sim_apn1"), QStringLiteral("internet.example"));
    settings->setValue(QStringLiteral("sim_pin1"), QStringLiteral("do_not_change_sim_pin"));
    settings->setValue(QStringLiteral("sim_pin2"), QStringLiteral("do_not_change_sim_pin"));
    settings->setValue(QStringLiteral("clnt_ip1"), QStringLiteral("collector.example"));
    settings->setValue(QStringLiteral("clnt_port1"), 5009);
    settings->setValue(QStringLiteral("srv_ident"), 1);
    settings->setValue(QStringLiteral("sms_text"), QStringLiteral("Modem alarm"));
    settings->setValue(QStringLiteral("api_cmd_hard"), 4.2f);
    settings->setValue(QStringLiteral("current_date"), QDate(2024, 3, 7));
    settings->setValue(QStringLiteral("current_time_hh"), QTime(9, 0));
    settings->setValue(QStringLiteral("current_time_mm"), QTime(0, 5));
}

// The floor: the same commands in the same order, each written and waited for
// until its final line, with nothing else done.
qint64 bareClient(const QString &portName, const QList<QByteArray> &commands)
{
    QSerialPort port;
    port.setPortName(findSerialPort(portName).devicePath);
    if (!port.open(QIODevice::ReadWrite))
        return -1;
    QElapsedTimer clock;
    clock.start();
    for (const QByteArray &command : commands) {
        port.readAll();
        port.write(command);
        port.waitForBytesWritten(1000);
        AtAnswer answer(command);
        while (!answer.isAnswered()) {
            if (!port.waitForReadyRead(5000))
                return -1;
            answer.feed(port.readAll());
        }
    }
    return clock.elapsed();
}

qint64 median(QList<qint64> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

} // namespace

// The write, from the emit of workerWriteProcess to request, on OrvMi with a
// software build that has the leader byte, against a bare client sending the
// same commands (at$orv_pwd= to at$orv_dbg=1) to the same simulator.
int runSettingsWriteBenchmark()
{
    TestEnvironment environment;
    environment.applyToThisProcess();
    SimulatedModem modem(environment);
    modem.setIdentity(SimulatedModemIdentity::ofModel(QStringLiteral("OrvMi")));
    if (!modem.start()) {
        std::fprintf(stderr, "write: the simulator did not start\n");
        return 1;
    }
    storeConfiguration();
    WorkerThread worker(environment.home(), 5000);
    worker.mModelCode = 41;
    worker.set_version(98000);
    const QString description = findSerialPort(modem.portName()).description;

    QObject sender;
    int code = -1;
    qint64 requestAt = 0;
    QElapsedTimer clock;
    QObject::connect(&worker, &WorkerThread::request, [&](int result) {
        requestAt = clock.elapsed();
        code = result;
    });

    QList<qint64> writes;
    QList<qint64> floors;
    QList<QByteArray> commands;
    for (int round = 0; round < rounds; ++round) {
        const int before = modem.receivedCommands().size();
        clock.start();
        worker.writeSettings(modem.portName(), description, "1738", QByteArray(), false, QByteArray());
        if (code != 0) {
            std::fprintf(stderr, "write: failed with code %d\n", code);
            return 1;
        }
        writes << requestAt;
        if (commands.isEmpty()) {
            for (const QByteArray &command : modem.receivedCommands().mid(before))
                commands << command + '\r';
        }
        const qint64 floor = bareClient(modem.portName(), commands);
        if (floor < 0) {
            std::fprintf(stderr, "write: the bare client got no answer\n");
            return 1;
        }
        floors << floor;
    }
    const qint64 write = median(writes);
    const qint64 floor = qMax<qint64>(1, median(floors));
    const double ratio = double(write) / double(floor);
    std::printf("write (%d commands): %lld ms, floor (bare client): %lld ms, ratio %.2f (goal: at most 1.5) %s\n",
                int(commands.size()), static_cast<long long>(write), static_cast<long long>(floor), ratio,
                ratio <= 1.5 ? "ok" : "OVER");
    return ratio <= 1.5 ? 0 : 1;
}
