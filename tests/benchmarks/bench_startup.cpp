// The program from its start to its first shown window, against the floor of
// a bare program that builds the same form without its style sheets on a
// QMainWindow and shows it, each a whole process, measured in the same run;
// with the peak resident memory of each. The program may take at most twelve
// times the floor.
//
// bench_startup [PROGRAM] times PROGRAM in place of the program of this build
// (to compare two builds with the same floor).
#include "app/formfonts.h"
#include "resources/initresources.h"
#include "median.h"
#include "testenvironment.h"
#include "ui_mainwindow_unstyled.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QRegularExpression>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <signal.h>
#include <spawn.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

extern char **environ;

namespace {

const int rounds = 7;
const double allowedRatio = 12.0;
const char floorArgument[] = "--unstyled-form";

struct Run
{
    double shownMs = -1; // from the start of the process to its first shown window
    long peakKb = 0;
};

pid_t spawn(const QByteArray &program, const QList<QByteArray> &arguments, const char *stdoutPath)
{
    std::vector<char *> argv;
    argv.push_back(const_cast<char *>(program.constData()));
    for (const QByteArray &argument : arguments)
        argv.push_back(const_cast<char *>(argument.constData()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, stdoutPath, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.constData(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        std::fprintf(stderr, "Cannot start %s: %s\n", program.constData(), std::strerror(spawned));
        return -1;
    }
    return pid;
}

// Waits for the process to end, or ends it once shown() returns true; its
// peak memory, or -1 when it ended on its own with an error.
long finish(pid_t pid, const std::function<bool()> &shown)
{
    struct rusage usage = {};
    int status = 0;
    for (int waited = 0; waited < 120000; waited += 5) {
        const pid_t ended = wait4(pid, &status, WNOHANG, &usage);
        if (ended == pid)
            return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? usage.ru_maxrss : -1;
        if (shown()) {
            kill(pid, SIGKILL);
            wait4(pid, &status, 0, &usage);
            return usage.ru_maxrss;
        }
        usleep(5000);
    }
    kill(pid, SIGKILL);
    wait4(pid, &status, 0, &usage);
    return -1;
}

// The moment the program logged that its window is shown ("Setup app var:"),
// the last such line of its log folder.
qint64 shownInLog(const QString &logFolder)
{
    static const QRegularExpression line(
            QStringLiteral("^\\[(\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3})\\] .*Setup app var:"),
            QRegularExpression::MultilineOption);
    qint64 shown = -1;
    for (const QFileInfo &file : QDir(logFolder).entryInfoList({QStringLiteral("*.txt")}, QDir::Files)) {
        QFile log(file.filePath());
        if (!log.open(QIODevice::ReadOnly))
            continue;
        auto matches = line.globalMatch(QString::fromUtf8(log.readAll()));
        while (matches.hasNext()) {
            const QDateTime when = QDateTime::fromString(matches.next().captured(1),
                                                         QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"));
            shown = std::max(shown, when.toMSecsSinceEpoch());
        }
    }
    return shown;
}

// The program is ended as soon as it has logged its shown window.
Run runProgram(const QByteArray &program, const TestEnvironment &environment)
{
    QDir(environment.logs()).removeRecursively();
    Run run;
    const QByteArray output = (environment.home() + QStringLiteral("/stdout.txt")).toLocal8Bit();
    const qint64 started = QDateTime::currentMSecsSinceEpoch();
    const pid_t pid = spawn(program, {}, output.constData());
    if (pid < 0)
        return run;
    qint64 shown = -1;
    run.peakKb = finish(pid, [&] {
        shown = shownInLog(environment.logs());
        return shown >= 0;
    });
    if (run.peakKb > 0 && shown >= started)
        run.shownMs = double(shown - started);
    return run;
}

Run runFloor(const QByteArray &self, const TestEnvironment &environment)
{
    Run run;
    const QString outputPath = environment.home() + QStringLiteral("/floor.txt");
    const QByteArray output = outputPath.toLocal8Bit();
    const qint64 started = QDateTime::currentMSecsSinceEpoch();
    const pid_t pid = spawn(self, {QByteArray(floorArgument)}, output.constData());
    if (pid < 0)
        return run;
    run.peakKb = finish(pid, [] { return false; });
    QFile printed(outputPath);
    if (run.peakKb > 0 && printed.open(QIODevice::ReadOnly)) {
        const qint64 shown = printed.readAll().trimmed().toLongLong();
        if (shown >= started)
            run.shownMs = double(shown - started);
    }
    return run;
}

// The floor: the form without style sheets, shown; prints the moment it shows.
int showUnstyledForm(int argc, char **argv)
{
    prepareFormFonts();
    QApplication app(argc, argv);
    initTarveloResources();
    QMainWindow window;
    Ui_MainWindowUnstyled form;
    form.setupUi(&window);
    window.show();
    std::printf("%lld\n", static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
    std::fflush(stdout);
    QApplication::processEvents();
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 2 && std::strcmp(argv[1], floorArgument) == 0)
        return showUnstyledForm(argc, argv);

    const QByteArray program = argc >= 2 ? QByteArray(argv[1]) : QByteArray(TARVELO_BINARY);
    const QByteArray self = QFile::encodeName(QFileInfo(QString::fromLocal8Bit(argv[0])).absoluteFilePath());
    TestEnvironment environment;
    environment.writeFile(environment.config(QStringLiteral("prog.ini")), "[General]\nlanguage=ru\n");
    const QProcessEnvironment variables = environment.processEnvironment();
    for (const QString &name : variables.keys())
        qputenv(name.toLocal8Bit().constData(), variables.value(name).toLocal8Bit());

    // One untimed start of each: files the program creates on its first start,
    // and both binaries in the disk cache.
    runProgram(program, environment);
    runFloor(self, environment);

    std::vector<double> programMs, floorMs;
    std::vector<long> programKb, floorKb;
    for (int round = 0; round < rounds; ++round) {
        const Run styled = runProgram(program, environment);
        const Run bare = runFloor(self, environment);
        if (styled.shownMs < 0 || bare.shownMs < 0) {
            std::fprintf(stderr, "A run did not report its shown window.\n");
            return 2;
        }
        programMs.push_back(styled.shownMs);
        programKb.push_back(styled.peakKb);
        floorMs.push_back(bare.shownMs);
        floorKb.push_back(bare.peakKb);
    }
    const double ratio = median(programMs) / median(floorMs);
    std::printf("program, start to first shown window: %.0f ms (median of %d), peak memory %.1f MB\n",
                median(programMs), rounds, median(programKb) / 1024.0);
    std::printf("floor, bare unstyled form set up and shown: %.0f ms, peak memory %.1f MB\n", median(floorMs),
                median(floorKb) / 1024.0);
    std::printf("ratio %.1f (at most %.0f)\n", ratio, allowedRatio);
    std::fflush(stdout);
    return ratio <= allowedRatio ? 0 : 1;
}
