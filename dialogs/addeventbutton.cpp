/*
 * Builds a fixed 57 by 55 image button from a child tool button that fills it, and passes that
 * button's click on as pressed(). The constructor sets the look and connects the click but picks
 * no place. updatePosition has to be called once the parent has its size and again after it
 * changes, as nothing here watches the parent.
 */
#include "addeventbutton.h"

#include <QToolButton>

AddEventButton::AddEventButton(QWidget *parent)
    : QWidget(parent)
    , toolButton_add_event(new QToolButton(this))
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("AddEventButton"));
    resize(57, 55);
    setFixedSize(57, 55);
    setFocusPolicy(Qt::ClickFocus);
    setWindowTitle(tr("Form"));

    // Both the style sheet's selectors and connectSlotsByName find the button by this name; under
    // another one it loses its image and its click.
    toolButton_add_event->setObjectName(QStringLiteral("toolButton_add_event"));
    toolButton_add_event->setGeometry(0, 0, 57, 55);
    toolButton_add_event->setCursor(Qt::PointingHandCursor);
    toolButton_add_event->setFocusPolicy(Qt::ClickFocus);
    toolButton_add_event->setIconSize(QSize(500, 500));
    toolButton_add_event->setToolButtonStyle(Qt::ToolButtonIconOnly);
    toolButton_add_event->setArrowType(Qt::NoArrow);
    toolButton_add_event->setStyleSheet(QStringLiteral(
            "#toolButton_add_event { background: none; border: none; background-repeat: none; "
            "image: url(:/resources/images/add_event.png); }\n"
            "#toolButton_add_event:hover { image: url(:/resources/images/add_event_hover.png); }\n"
            "QToolTip { color: rgb(51, 51, 51); font: 13px \"Arial\"; }"));
    toolButton_add_event->setToolTip(
            tr("<html><head/><body><p><span style=\" font-size:13px;\">Добавить новое событие</span></p></body></html>"));

    QMetaObject::connectSlotsByName(this);
}

AddEventButton::~AddEventButton() = default;

void AddEventButton::updatePosition()
{
    const QWidget *parent = parentWidget();
    if (!parent)
        return;
    const int width = parent->width();
    const int height = parent->height();
    // A parent 600 high gives shownY 500 and hiddenY 700. Without a parent both keep their earlier
    // values.
    shownY = height - 100;
    hiddenY = height + 100;
    move(width - 100, height - 100);
}

void AddEventButton::on_toolButton_add_event_clicked()
{
    emit pressed();
}
