#pragma once

#include <QWidget>

class QToolButton;

// The image button that adds an event row, floating over the lower right
// corner of the event page's group box. It only draws itself, reports a click
// with pressed() and computes where it sits; the main window slides it in and
// out between shownY and hiddenY.
class AddEventButton : public QWidget
{
    Q_OBJECT

public:
    explicit AddEventButton(QWidget *parent);
    ~AddEventButton() override;

    // Recomputes shownY and hiddenY from the parent's size and moves the button
    // to its shown place.
    void updatePosition();

    int shownY = 0;    // parent height − 100
    int hiddenY = 0;   // parent height + 100, below the visible area

signals:
    // Once per click.
    void pressed();

private slots:
    void on_toolButton_add_event_clicked();

private:
    QToolButton *toolButton_add_event;
};
