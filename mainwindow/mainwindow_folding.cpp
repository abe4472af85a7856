// MainWindow: folding sections of the GPIO and wait-mode pages. A section is a
// group box whose checkable header button folds it down to the header; the
// sections below move so that the column stays closed.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "mainwindow/geometryanimation.h"

#include <QIcon>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QSerialPort>
#include <QTimer>

void animateGeometries(const QList<GeometryMove> &moves, int durationMs)
{
    auto *group = new QParallelAnimationGroup;
    for (const GeometryMove &move : moves) {
        auto *animation = new QPropertyAnimation(move.widget, "geometry");
        animation->setDuration(durationMs);
        animation->setStartValue(move.from);
        animation->setEndValue(move.to);
        group->addAnimation(animation);
    }
    group->start(QAbstractAnimation::DeleteWhenStopped);
}

namespace {

QList<QAbstractButton *> pausedFoldButtons(const Ui_MainWindow *ui)
{
    return {ui->pushButton_fold_unfold_gpio1, ui->pushButton_fold_unfold_gpio2, ui->pushButton_fold_unfold_gpio3,
            ui->pushButton_fold_unfold_gpio4, ui->pushButton_fold_unfold_gpio5, ui->pushButton_fold_unfold_gpio6,
            ui->pushButton_fold_unfold_gpio7, ui->pushButton_fold_unfold_gpio8, ui->pushButton_fold_unfold_wait_1,
            ui->pushButton_fold_unfold_wait_2, ui->pushButton_fold_unfold_wait_3, ui->pushButton_fold_unfold_wait_4,
            ui->pushButton_fold_unfold_wait_5};
}

} // namespace

// The live reader and the polls rest while a section moves. What was running
// is noted, so that the completion restores exactly that: a settings read,
// which detaches the reader and stops the polls, folds sections through here.
void MainWindow::beginFoldAnimation()
{
    foldPause.readerAttached = detachPortReader();
    foldPause.searchRunning = searchDeviceTimer->isActive();
    foldPause.csqRunning = csqTimer->isActive();
    foldPause.statusRunning = statusTimer->isActive();
    searchDeviceTimer->stop();
    csqTimer->stop();
    statusTimer->stop();
    for (QAbstractButton *button : pausedFoldButtons(ui))
        button->setEnabled(false);
}

void MainWindow::endFoldAnimation()
{
    if (foldPause.readerAttached)
        attachPortReader();
    if (foldPause.searchRunning)
        searchDeviceTimer->start(1000);
    if (foldPause.csqRunning && ui->pushButton_enable_csq_plot->isChecked())
        csqTimer->start(5000);
    if (foldPause.statusRunning)
        statusTimer->start(5000);
    foldPause = FoldPause();
    for (QAbstractButton *button : pausedFoldButtons(ui))
        button->setEnabled(true);
}

void MainWindow::adjustScrollAreaHeight(int page, bool grow)
{
    QList<QWidget *> column;
    QWidget *contents = nullptr;
    int smallest = 0;
    int allFolded = 0;
    int margin = 0;
    if (page == 0) {
        column = gpioGroups();
        contents = ui->scrollAreaWidgetContents_gpio;
        allFolded = 561;
        smallest = 681;
        margin = grow ? 130 : 120;
    } else if (page == 1) {
        for (int profile = 1; profile <= 5; ++profile)
            column << numbered<QWidget>("groupBox_wait_connection_", profile);
        column << ui->groupBox_wait_server;
        contents = ui->scrollAreaWidgetContents_wait_mode;
        allFolded = 422;
        smallest = 509;
        margin = grow ? 97 : 87;
    } else {
        return;
    }
    int sum = 0;
    for (const QWidget *box : qAsConst(column))
        sum += box->height();
    // The GPIO entry may have fixed the contents' height; a section that
    // unfolds must still be reachable by scrolling.
    contents->setMaximumHeight(QWIDGETSIZE_MAX);
    contents->setMinimumHeight(sum <= allFolded ? smallest : sum + margin);
}

// Folds or unfolds section `index` of `column` (in page order); the sections
// below move by the difference between the unfolded height and the header.
void MainWindow::foldSection(const QList<QWidget *> &column, int index, QAbstractButton *header, bool unfold,
                             int unfoldedHeight, int page)
{
    beginFoldAnimation();
    header->setIcon(QIcon(unfold ? QStringLiteral(":/resources/images/arrow_client_up.png")
                                 : QStringLiteral(":/resources/images/arrow_client_down.png")));
    QWidget *box = column.at(index);
    const QRect current = box->geometry();
    const int shift = unfoldedHeight - header->height();
    QList<GeometryMove> moves;
    moves << GeometryMove{box, current,
                          QRect(current.topLeft(), QSize(current.width(), unfold ? unfoldedHeight : header->height()))};
    for (int below = index + 1; below < column.size(); ++below) {
        QWidget *next = column.at(below);
        moves << GeometryMove{next, next->geometry(), next->geometry().translated(0, unfold ? shift : -shift)};
    }
    animateGeometries(moves, foldAnimationDuration);
    adjustScrollAreaHeight(page, unfold);
    endFoldAnimation();
}
