#pragma once

#include "loadprobe.h"
#include "mainwindowharness.h"
#include "simulatedmodem.h"

#include <QFile>
#include <QString>
#include <QStringList>

#include <functional>

class MainWindow;
class QPlainTextEdit;

// Scenes of hostile live output played against the real main window, shared by
// the tests (which judge them generously) and the benchmarks (which print the
// exact figures).
namespace LiveOutputScenes {

// The stamp every line of the views and the recording begins with.
constexpr int stampLength = 14;

// Runs the event loop (as the program's own would run) until the condition
// holds; false when the time ran out first.
bool waitUntil(const std::function<bool()> &condition, int timeoutMs);

// Waits, processing events, until the connect sequence has completed.
bool waitUntilConnected(MainWindow *window, int timeoutMs);

// A modem that sends nothing of its own: no periodic live lines; once the
// window is connected, its polls are stopped too, so that only what the scene
// sends arrives.
void keepQuiet(SimulatedModem *modem);
void stopPolls(MainWindow *window);

// A modem that sends nothing of its own and the main window connected to it,
// its polls stopped; the window is retired when the scene ends.
struct ConnectedScene
{
    TestEnvironment environment;
    SimulatedModem modem{environment};
    MainWindow *window = nullptr;

    bool start(int timeoutMs);
    ~ConnectedScene() { retireMainWindow(window); }
};

// A port-traffic recording into the file, for as long as it lives; the
// window's own start and end lines frame what it records.
class Recording
{
public:
    Recording(MainWindow *window, const QString &path);
    ~Recording();
    QStringList lines() const;

private:
    MainWindow *m_window;
    QString m_path;
};

// Retires the window when the scene ends, however it ends.
struct WindowScene
{
    MainWindow *window;
    ~WindowScene() { retireMainWindow(window); }
};

// The raw or the readable log view, its lines, and the text after the stamp
// of a line (empty for a line without one).
QPlainTextEdit *logView(MainWindow *window, bool raw);
QStringList viewLines(MainWindow *window, bool raw);
QString afterStamp(const QString &line);

// The flood's text put back together from the lines that carry it (digits,
// the mark at the end of each piece but the last); false when a piece is
// longer than the bound or wrongly marked.
bool joinFloodPieces(const QStringList &lines, QString *flood, int *pieces, QString *problem);

// The flood has been taken in: the last raw line is its unmarked last piece.
bool floodEnded(MainWindow *window);

struct ViewSwitch
{
    double wallMs = 0;
    double cpuMs = 0;
};
// Clicks the log view switch and lets the window show the other view.
ViewSwitch switchViews(MainWindow *window);

} // namespace LiveOutputScenes
