#include "translucentwindow.h"
#include "ui_translucentwindow.h"

#include "dialogs/placement.h"

#include <QDialog>
#include <QPaintEvent>
#include <QPainter>

namespace {

const qreal dimming = 0.65;

} // namespace

TranslucentWindow::TranslucentWindow(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::TranslucentWindow)
{
    ui->setupUi(this);
    // The label marks the dimmed area; the overlay paints it itself. A
    // graphics effect on the label would dim from a picture of its own, and
    // every widget repainted under it got dimmed twice, a dark patch until
    // the overlay was hidden.
    ui->label->hide();
}

TranslucentWindow::~TranslucentWindow()
{
    delete ui;
}

void TranslucentWindow::showOverlay()
{
    move(placeForLayout(QPoint(10, 31), QPoint(0, 21)));
    show();
}

void TranslucentWindow::setVisible(bool visible)
{
    if (!visible && isVisible()) {
        const QList<QWidget *> shown = dialogsShown();
        if (!shown.isEmpty()) {
            hideWaiting = true;
            for (QWidget *dialog : shown)
                dialog->installEventFilter(this);
            return;
        }
    }
    hideWaiting = false;
    QWidget::setVisible(visible);
}

bool TranslucentWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Hide && hideWaiting && dialogsShown(watched).isEmpty()) {
        hideWaiting = false;
        QWidget::setVisible(false);
    }
    return QWidget::eventFilter(watched, event);
}

QList<QWidget *> TranslucentWindow::dialogsShown(const QObject *apart) const
{
    QList<QWidget *> shown;
    if (!parentWidget())
        return shown;
    const QList<QDialog *> dialogs = parentWidget()->findChildren<QDialog *>(QString(), Qt::FindDirectChildrenOnly);
    for (QDialog *dialog : dialogs) {
        // Qt's own dialogs are windows of their own, modal by themselves.
        if (dialog != apart && !dialog->isWindow() && dialog->isVisible())
            shown << dialog;
    }
    return shown;
}

void TranslucentWindow::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setOpacity(dimming);
    painter.fillRect(ui->label->geometry() & rect(), Qt::black);
    // A widget under it with a graphics effect (a card's shadow) repaints the
    // bounding rectangle of what needs painting in it, where the overlay is
    // repainted only in the region itself: with several pieces, what lies
    // between them shows undimmed. Repainting the whole rectangle at once,
    // as one piece, dims it again.
    if (event->region().rectCount() > 1)
        update(event->region().boundingRect());
}
