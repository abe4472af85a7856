#include "waitwindow.h"
#include "ui_waitwindow.h"

#include "dialogs/placement.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMovie>

#include <cmath>

WaitWindow::WaitWindow(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::WaitWindow)
    , loadingAnimation(new QMovie(QStringLiteral(":/resources/images/loading_icon.gif"), QByteArray(), this))
{
    // The flags before the form: taken later, they restyle every widget of it.
    setWindowFlags(Qt::FramelessWindowHint);
    ui->setupUi(this);
    heldProgressRelease.setSingleShot(true);
    connect(&heldProgressRelease, &QTimer::timeout, this, &WaitWindow::releaseProgressText);
}

WaitWindow::~WaitWindow()
{
    delete ui;
}

void WaitWindow::showWait(const QString &text)
{
    move(placeForLayout(QPoint(baseX, baseY + 10), QPoint(baseX - 10, baseY - 70)));
    loadingAnimation->stop();
    ui->label_wait->setMovie(loadingAnimation);
    loadingAnimation->start();
    releaseProgressText();
    sinceRepaint.invalidate();
    ui->label_progress_text->setText(text);
    progressTotal = 0.0f;
    waitText = text;
    show();
}

void WaitWindow::retranslate()
{
    ui->retranslateUi(this);
}

void WaitWindow::setProgress(int value)
{
    if (currentProgress >= 100 && value >= 100)
        return;
    if (progressBusy)
        return;
    progressBusy = true;
    currentProgress = qMin(value, 100);
    const bool due = takeRepaintTurn() || currentProgress >= 100;
    QLabel *const line = ui->label_progress_text;
    if (!due) {
        // Held back from the screen until its turn; a later step replaces it.
        line->setUpdatesEnabled(false);
        if (!heldProgressRelease.isActive())
            heldProgressRelease.start(int(qMax<qint64>(0, repaintIntervalMs - sinceRepaint.elapsed())));
    }
    line->setText(waitText + QLatin1Char('(') + QString::number(currentProgress) + QStringLiteral("%)"));
    if (due) {
        releaseProgressText();
        QCoreApplication::processEvents();
    }
    progressBusy = false;
}

bool WaitWindow::takeRepaintTurn()
{
    if (sinceRepaint.isValid() && sinceRepaint.elapsed() < repaintIntervalMs)
        return false;
    sinceRepaint.start();
    // Whoever takes the turn repaints the window now: a step held back for
    // its turn goes with that repaint, or the turns taken by the operation's
    // other views would keep it off the screen for good.
    releaseProgressText();
    return true;
}

void WaitWindow::releaseProgressText()
{
    heldProgressRelease.stop();
    if (!ui->label_progress_text->updatesEnabled())
        ui->label_progress_text->setUpdatesEnabled(true);
}

void WaitWindow::addProgress(float value)
{
    if (!(progressTotal < 100.0f))   // also stops on a total that is not a number
        return;
    const double previous = progressTotal;
    const double total = previous + double(value);
    progressTotal = float(total);
    if (std::isnan(total))
        return;
    const int newPercent = int(qBound(-1.0e9, std::trunc(total), 100.0));
    const int oldPercent = int(std::trunc(previous));
    if (newPercent != oldPercent)
        setProgress(newPercent);
}

void WaitWindow::hideEvent(QHideEvent *event)
{
    loadingAnimation->stop();
    releaseProgressText();
    QDialog::hideEvent(event);
}
