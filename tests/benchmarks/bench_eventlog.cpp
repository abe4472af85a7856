// The conversion of the modem's stored event log: its time beside a floor of
// reading the same file and splitting each line at "/", measured in the same
// run, and its peak memory for 100,000 events beside 1,000, each converted in a
// process of its own.
#include "link/eventlog.h"
#include "resources/initresources.h"
#include "tools/modem-sim/flashlog.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <sys/resource.h>

namespace {

const int largeLog = 100000;
const int smallLog = 1000;
const int rounds = 5;
// The two limits are tested differently at the end: a ratio of exactly 5.0 still passes, while
// growth must stay below 4096 KB, so exactly 4096 fails.
const double allowedRatio = 5.0;
const long allowedGrowthKb = 4 * 1024;

const QString tableResource = QStringLiteral(":/resources/config/event.json");

// Wraps the seeded records in the command echo and the closing OK, as they stand in a download. An
// existing file is replaced, and a short write counts as failure.
bool writeDownload(const QString &path, int records)
{
    QFile file(path);
    const QByteArray bytes = "at$flash_read\r" + seededFlashLog(records) + "\r\nOK\r\n";
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Reading the file line by line and splitting each line at "/".
qint64 floorNs(const QString &path, int *lines)
{
    // The clock starts before the file is opened, here and in conversionNs, so both times include
    // opening. Either function returns -1 on failure, which no real time can be.
    QElapsedTimer clock;
    clock.start();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    int count = 0;
    // Feeding the field count into the result keeps the split from being unused work. A split
    // yields at least one part, so the added term is 0 unless the file had no lines, when the
    // reported count becomes 1.
    int fields = 0;
    while (!file.atEnd()) {
        fields += file.readLine().split('/').size();
        ++count;
    }
    *lines = count + (fields == 0);
    return clock.nsecsElapsed();
}

// Takes an already parsed table, so loading the JSON is not part of the time. A conversion that
// ends in any way but Complete gives -1 and no time.
qint64 conversionNs(const QString &path, const EventTable &table, const QString &output)
{
    QElapsedTimer clock;
    clock.start();
    QFile input(path);
    QFile converted(output);
    if (!input.open(QIODevice::ReadOnly) || !converted.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return -1;
    EventLogConverter converter(table);
    if (converter.convert(&input, &converted) != EventLogConverter::Ending::Complete)
        return -1;
    return clock.nsecsElapsed();
}

long peakKb()
{
    // ru_maxrss is the highest value the process has reached, in KB on Linux, and never falls
    // again. A second conversion in the same process could therefore not be told from the first,
    // hence the children.
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// In a child process: the whole conversion of one download file, as the
// window runs it; prints the peak resident memory in KB.
int convertAndReportPeak(const QString &download, const QString &tablePath)
{
    if (convertEventLogFile(download, tablePath, tableResource) != EventLogResult::Converted)
        return 1;
    std::printf("%ld\n", peakKb());
    return 0;
}

long peakOfChild(const QString &download, const QString &tablePath)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--peak"), download, tablePath});
    // False also when the child could not start or ran longer than two minutes.
    if (!child.waitForFinished(120000) || child.exitCode() != 0)
        return -1;
    return child.readAllStandardOutput().trimmed().toLong();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    // Must come before the branch below, because the child reads tableResource too.
    initTarveloResources();
    const QStringList arguments = application.arguments();
    if (arguments.size() == 4 && arguments.at(1) == QLatin1String("--peak"))
        return convertAndReportPeak(arguments.at(2), arguments.at(3));

    QTemporaryDir folder;
    const QString large = folder.filePath(QStringLiteral("large.log"));
    const QString tablePath = folder.filePath(QStringLiteral("event.json"));
    // Exit code 2 means the measurement could not be made; 1 is kept for a missed limit.
    if (!writeDownload(large, largeLog) || !QFile::copy(tableResource, tablePath))
        return 2;
    QJsonObject root;
    QFile tableFile(tablePath);
    if (!tableFile.open(QIODevice::ReadOnly))
        return 2;
    QByteArray tableBytes = tableFile.readAll();
    if (tableBytes.startsWith("\xEF\xBB\xBF"))
        tableBytes.remove(0, 3);
    const EventTable table = EventTable::fromJson(QJsonDocument::fromJson(tableBytes).object());

    qint64 bestFloor = -1;
    qint64 bestConversion = -1;
    int lines = 0;
    for (int round = 0; round < rounds; ++round) {
        const qint64 floor = floorNs(large, &lines);
        const qint64 conversion = conversionNs(large, table, folder.filePath(QStringLiteral("converted.txt")));
        if (floor < 0 || conversion < 0)
            return 2;
        // Keeps the fastest round, the one least disturbed by other load; -1 means no round yet.
        // Floors of 50, 40 and 45 ms leave 40.
        bestFloor = bestFloor < 0 ? floor : qMin(bestFloor, floor);
        bestConversion = bestConversion < 0 ? conversion : qMin(bestConversion, conversion);
    }
    const double ratio = double(bestConversion) / double(bestFloor);
    std::printf("event log conversion, %d events (%d lines): %.1f ms; floor (read and split at \"/\"): %.1f ms; "
                "ratio %.2f (at most %.1f)\n",
                largeLog, lines, bestConversion / 1e6, bestFloor / 1e6, ratio, allowedRatio);

    // Separate processes, each with a fresh copy of its download.
    const QString small = folder.filePath(QStringLiteral("small.log"));
    if (!writeDownload(small, smallLog) || !writeDownload(large, largeLog))
        return 2;
    const long smallPeak = peakOfChild(small, tablePath);
    const long largePeak = peakOfChild(large, tablePath);
    if (smallPeak < 0 || largePeak < 0)
        return 2;
    // What both processes need anyway cancels out: peaks of 33000 and 30000 KB give a growth of
    // 3000 KB, which passes.
    const long growth = largePeak - smallPeak;
    std::printf("peak memory converting %d events: %ld KB; %d events: %ld KB; growth %ld KB (under %ld KB)\n",
                largeLog, largePeak, smallLog, smallPeak, growth, allowedGrowthKb);
    return ratio <= allowedRatio && growth < allowedGrowthKb ? 0 : 1;
}
