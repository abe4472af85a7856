/*
 * Adds a show/hide button inside a line edit. A click runs onClicked(), which sets echo mode, icon
 * and button state together, while resizeEvent() keeps the button and the text margin fitted to
 * the field.
 */
#include "passwordlineedit.h"

#include <QIcon>
#include <QResizeEvent>
#include <QStyle>
#include <QToolButton>

namespace {
const QString eyeOffIcon = QStringLiteral(":/resources/images/eye_off.png");
const QString eyeOnIcon = QStringLiteral(":/resources/images/eye_on.png");
}

PasswordLineEdit::PasswordLineEdit(QWidget *parent)
    : QLineEdit(parent)
    , m_eyeButton(new QToolButton(this))
{
    setEchoMode(QLineEdit::Password);
    m_eyeButton->setObjectName(QStringLiteral("eyeButton"));
    m_eyeButton->setCursor(Qt::PointingHandCursor);
    m_eyeButton->setFocusPolicy(Qt::NoFocus);
    m_eyeButton->setCheckable(true);
    m_eyeButton->setChecked(false);
    m_eyeButton->setIcon(QIcon(eyeOffIcon));
    m_eyeButton->setStyleSheet(QStringLiteral("QToolButton { border: none; padding: 0px; background: none; }"));
    // The button's toggle state is the inverse of "hidden": a click on a hidden
    // field checks the button and shows the text.
    connect(m_eyeButton, &QToolButton::clicked, this, [this](bool checked) { onClicked(!checked); });
    // Gives the button a place and the text its margin before the first resize event.
    placeEyeButton();
}

void PasswordLineEdit::onClicked(bool checked)
{
    setEchoMode(checked ? QLineEdit::Password : QLineEdit::Normal);
    m_eyeButton->setIcon(QIcon(checked ? eyeOffIcon : eyeOnIcon));
    // Keeps the button in step when the slot is called from code; setChecked() emits no clicked(),
    // so the slot does not run again.
    m_eyeButton->setChecked(!checked);
}

void PasswordLineEdit::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    placeEyeButton();
}

void PasswordLineEdit::placeEyeButton()
{
    // For a left-to-right field of 200 by 24, side is 22, the icon 20, and the button lands at x
    // 177, y 1.
    const int side = qMax(0, height() - 2);
    m_eyeButton->setIconSize(QSize(side - 2, side - 2));
    m_eyeButton->resize(side, side);
    m_eyeButton->move(layoutDirection() == Qt::RightToLeft ? 1 : width() - side - 1, (height() - side) / 2);
    // Reserves the button's width so that text does not run beneath it.
    setTextMargins(layoutDirection() == Qt::RightToLeft ? side : 0, 0,
                   layoutDirection() == Qt::RightToLeft ? 0 : side, 0);
}
