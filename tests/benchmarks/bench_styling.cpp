// The styling of the window at start-up (setupStyles, and what its sheets add
// to the first show) against the form's own set-up and first show, measured in
// the same run: the styling may add at most half of that floor.
#include "app/logfile.h"
#include "mainwindow/mainwindow.h"
#include "median.h"
#include "testenvironment.h"
#include "ui_mainwindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QRegularExpression>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const int rounds = 3;
double stylingMs = -1;

void catchStylingTime(QtMsgType, const QMessageLogContext &, const QString &message)
{
    static const QRegularExpression line(QStringLiteral("Setup styles: (\\d+) us"));
    const QRegularExpressionMatch match = line.match(message);
    if (match.hasMatch())
        stylingMs = match.captured(1).toDouble() / 1000.0;
}

double showAndSettle(QWidget *window)
{
    QElapsedTimer timer;
    timer.start();
    window->show();
    QApplication::processEvents();
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestEnvironment environment;
    environment.applyToThisProcess();
    qInstallMessageHandler(catchStylingTime);

    std::vector<double> setups, bareShows, stylings, styledShows;
    for (int round = 0; round < rounds; ++round) {
        auto *bare = new QMainWindow;
        auto *form = new Ui_MainWindow;
        QElapsedTimer timer;
        timer.start();
        form->setupUi(bare);
        setups.push_back(timer.nsecsElapsed() / 1e6);
        bareShows.push_back(showAndSettle(bare));
        bare->hide();

        stylingMs = -1;
        auto *window = new MainWindow;
        if (stylingMs < 0) {
            std::fprintf(stderr, "The window did not report its styling time.\n");
            std::_Exit(2);
        }
        stylings.push_back(stylingMs);
        styledShows.push_back(showAndSettle(window));
        // A main window ends the process when destroyed: this one is retired.
        for (QTimer *timer : window->findChildren<QTimer *>())
            timer->stop();
        qApp->removeEventFilter(window);
        window->hide();
    }
    const double floor = median(setups) + median(bareShows);
    const double showExtra = std::max(0.0, median(styledShows) - median(bareShows));
    const double added = median(stylings) + showExtra;
    const double ratio = added / floor;
    std::printf("floor, the form's setupUi + first show: %.1f ms (%.1f + %.1f)\n", floor, median(setups),
                median(bareShows));
    std::printf("styling, setupStyles + what its sheets add to the first show: %.1f ms (%.1f + %.1f)\n", added,
                median(stylings), showExtra);
    std::printf("ratio %.2f (at most 0.5)\n", ratio);
    std::fflush(stdout);
    std::_Exit(ratio <= 0.5 ? 0 : 1);
}
