// The program from exec to its main window shown, each run a whole process,
// against two floors measured in the same run: an empty frameless window of
// the main window's size (the goal: at most 5.5 times it), and the main form
// without its style sheets on a bare QMainWindow (what the program adds to the
// form it shows). With the peak resident memory of each.
//
// Under X (QT_QPA_PLATFORM=xcb, for example in xvfb-run) the moment is the
// X server's MapNotify of the process's first window as wide as the main
// window (the splash screen is narrower), seen by this benchmark. On the
// offscreen platform, which maps nothing, it is the moment the process says
// its window is shown: the program's log line "Setup app var:" right after
// show(), the floors' printed time right after theirs.
//
// bench_startup [PROGRAM] times PROGRAM in place of the program of this build
// (to compare two builds with the same floors).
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

#ifdef TARVELO_BENCH_X11
#include <X11/Xlib.h>
#endif

#include <fcntl.h>
#include <poll.h>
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
const double goalRatio = 5.5;
const char emptyWindowArgument[] = "--empty-window";
const char unstyledFormArgument[] = "--unstyled-form";
// The main window in its normal size; the splash screen is 600 px wide.
const int mainWindowWidth = 1041;
const int mainWindowHeight = 793;
const int shownWindowMinimumWidth = 1000;

struct Run
{
    double shownMs = -1; // from the spawn of the process to its window shown
    long peakKb = 0;
};

qint64 nowMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

// The X server's word that a wide window was mapped; unavailable on the
// offscreen platform.
class MapWatch
{
public:
    explicit MapWatch(bool underX)
    {
#ifdef TARVELO_BENCH_X11
        if (!underX)
            return;
        m_display = XOpenDisplay(nullptr);
        if (m_display) {
            XSelectInput(m_display, DefaultRootWindow(m_display), SubstructureNotifyMask);
            XFlush(m_display);
        }
#endif
    }

    ~MapWatch()
    {
#ifdef TARVELO_BENCH_X11
        if (m_display)
            XCloseDisplay(m_display);
#endif
    }

    bool active() const { return m_display != nullptr; }

    // Drops what came before a new process starts.
    void clear()
    {
#ifdef TARVELO_BENCH_X11
        if (!m_display)
            return;
        XSync(m_display, False);
        while (XPending(m_display)) {
            XEvent event;
            XNextEvent(m_display, &event);
        }
#endif
    }

    // Waits up to `timeoutMs` for events; true once a wide window was mapped.
    bool wideWindowMapped(int timeoutMs)
    {
#ifdef TARVELO_BENCH_X11
        if (!m_display)
            return false;
        if (!XPending(m_display)) {
            pollfd descriptor{ConnectionNumber(m_display), POLLIN, 0};
            poll(&descriptor, 1, timeoutMs);
        }
        while (XPending(m_display)) {
            XEvent event;
            XNextEvent(m_display, &event);
            if (event.type != MapNotify)
                continue;
            XWindowAttributes attributes;
            if (XGetWindowAttributes(m_display, event.xmap.window, &attributes)
                && attributes.width >= shownWindowMinimumWidth)
                return true;
        }
#else
        Q_UNUSED(timeoutMs)
#endif
        return false;
    }

private:
#ifdef TARVELO_BENCH_X11
    Display *m_display = nullptr;
#else
    void *m_display = nullptr;
#endif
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

// Waits for the process to end, or ends it once shown() returns the moment it
// showed its window (a negative value: not yet). Its peak memory, or -1 when
// it ended on its own with an error or never showed its window.
long finish(pid_t pid, const std::function<qint64()> &shown, qint64 *shownAt)
{
    struct rusage usage = {};
    int status = 0;
    const qint64 deadline = nowMs() + 120000;
    while (nowMs() < deadline) {
        const qint64 when = shown();
        if (when >= 0) {
            *shownAt = when;
            kill(pid, SIGKILL);
            wait4(pid, &status, 0, &usage);
            return usage.ru_maxrss;
        }
        const pid_t ended = wait4(pid, &status, WNOHANG, &usage);
        if (ended == pid)
            return -1;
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

qint64 printedTime(const QString &path)
{
    QFile printed(path);
    if (!printed.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = printed.readAll();
    return text.endsWith('\n') ? text.trimmed().toLongLong() : -1;
}

// One process from its spawn to its shown window; `saidShown` reads the moment
// the process itself gives, for the offscreen platform.
Run timeProcess(MapWatch &watch, const QByteArray &program, const QList<QByteArray> &arguments,
                const QString &outputPath, const std::function<qint64()> &saidShown)
{
    Run run;
    watch.clear();
    const qint64 started = nowMs();
    const pid_t pid = spawn(program, arguments, outputPath.toLocal8Bit().constData());
    if (pid < 0)
        return run;
    qint64 shown = -1;
    run.peakKb = finish(pid, [&]() -> qint64 {
        if (watch.active())
            return watch.wideWindowMapped(1) ? nowMs() : -1;
        usleep(1000);
        return saidShown();
    }, &shown);
    if (run.peakKb > 0 && shown >= started)
        run.shownMs = double(shown - started);
    return run;
}

Run runProgram(MapWatch &watch, const QByteArray &program, const TestEnvironment &environment)
{
    QDir(environment.logs()).removeRecursively();
    return timeProcess(watch, program, {}, environment.home() + QStringLiteral("/stdout.txt"),
                       [&] { return shownInLog(environment.logs()); });
}

Run runFloor(MapWatch &watch, const QByteArray &self, const char *argument, const TestEnvironment &environment)
{
    const QString outputPath = environment.home() + QStringLiteral("/floor.txt");
    QFile::remove(outputPath);
    return timeProcess(watch, self, {QByteArray(argument)}, outputPath, [&] { return printedTime(outputPath); });
}

// A floor process: shows its window, prints the moment, and stays until ended
// (under X the benchmark ends it when the server maps the window).
int showFloorWindow(QWidget *window)
{
    window->show();
    std::printf("%lld\n", static_cast<long long>(nowMs()));
    std::fflush(stdout);
    return qApp->exec();
}

int showEmptyWindow(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.resize(mainWindowWidth, mainWindowHeight);
    return showFloorWindow(&window);
}

int showUnstyledForm(int argc, char **argv)
{
    prepareFormFonts();
    QApplication app(argc, argv);
    initTarveloResources();
    QMainWindow window;
    Ui_MainWindowUnstyled form;
    form.setupUi(&window);
    return showFloorWindow(&window);
}

struct Series
{
    std::vector<double> ms;
    std::vector<long> kb;

    bool add(const Run &run)
    {
        ms.push_back(run.shownMs);
        kb.push_back(run.peakKb);
        return run.shownMs >= 0;
    }
};

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 2 && std::strcmp(argv[1], emptyWindowArgument) == 0)
        return showEmptyWindow(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], unstyledFormArgument) == 0)
        return showUnstyledForm(argc, argv);

    const QByteArray program = argc >= 2 ? QByteArray(argv[1]) : QByteArray(TARVELO_BINARY);
    const QByteArray self = QFile::encodeName(QFileInfo(QString::fromLocal8Bit(argv[0])).absoluteFilePath());
    // The test environment chooses the offscreen platform; under X every
    // process keeps X.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const bool underX = platform == "xcb";
    TestEnvironment environment;
    environment.writeFile(environment.config(QStringLiteral("prog.ini")), "[General]\nlanguage=ru\n");
    const QProcessEnvironment variables = environment.processEnvironment();
    for (const QString &name : variables.keys())
        qputenv(name.toLocal8Bit().constData(), variables.value(name).toLocal8Bit());
    if (underX)
        qputenv("QT_QPA_PLATFORM", platform);
    MapWatch watch(underX);
    if (underX && !watch.active()) {
        std::fprintf(stderr, "No X display to watch (or built without Xlib).\n");
        return 2;
    }

    // One untimed start of each: files the program creates on its first start,
    // and the binaries in the disk cache.
    runProgram(watch, program, environment);
    runFloor(watch, self, emptyWindowArgument, environment);
    runFloor(watch, self, unstyledFormArgument, environment);

    Series styled, empty, unstyled;
    for (int round = 0; round < rounds; ++round) {
        if (!styled.add(runProgram(watch, program, environment))
            || !empty.add(runFloor(watch, self, emptyWindowArgument, environment))
            || !unstyled.add(runFloor(watch, self, unstyledFormArgument, environment))) {
            std::fprintf(stderr, "A run did not report its shown window.\n");
            return 2;
        }
    }
    const double ratio = median(styled.ms) / median(empty.ms);
    std::printf("shown window seen by: %s\n", watch.active() ? "X MapNotify" : "the process (offscreen)");
    std::printf("program, exec to main window shown: %.0f ms (median of %d), peak memory %.1f MB\n",
                median(styled.ms), rounds, median(styled.kb) / 1024.0);
    std::printf("floor, empty frameless %dx%d window: %.0f ms, peak memory %.1f MB\n", mainWindowWidth,
                mainWindowHeight, median(empty.ms), median(empty.kb) / 1024.0);
    std::printf("floor, unstyled form: %.0f ms, peak memory %.1f MB (program %.1f times it)\n",
                median(unstyled.ms), median(unstyled.kb) / 1024.0, median(styled.ms) / median(unstyled.ms));
    std::printf("ratio to the empty window %.1f (goal at most %.1f)\n", ratio, goalRatio);
    std::fflush(stdout);
    return ratio <= goalRatio ? 0 : 1;
}
