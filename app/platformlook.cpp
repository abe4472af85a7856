#include "platformlook.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

PlatformStyle::PlatformStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
}

int PlatformStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                             QStyleHintReturn *returnData) const
{
    switch (hint) {
    case SH_ComboBox_Popup:
        // A list drops below its field, and Qt opens it above only where the
        // screen has no room below.
        return 0;
    case SH_UnderlineShortcut:
        return m_altHeld ? 1 : 0;
    default:
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
}

void PlatformStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                  const QWidget *widget) const
{
    // Fusion lays a translucent picture frame over the group box, greying the
    // white the cards' sheets give them; where a card has a border, its sheet
    // draws it.
    if (element == PE_FrameGroupBox)
        return;
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void PlatformStyle::polish(QApplication *application)
{
    QProxyStyle::polish(application);
    watchAltKey();
}

void PlatformStyle::polish(QWidget *widget)
{
    QProxyStyle::polish(widget);
    // The style is set before the application object exists, which polishes
    // no application with it; its first widget does come here.
    watchAltKey();
}

void PlatformStyle::unpolish(QApplication *application)
{
    if (application && m_watching)
        application->removeEventFilter(this);
    m_watching = false;
    QProxyStyle::unpolish(application);
}

void PlatformStyle::watchAltKey()
{
    if (m_watching || !qApp)
        return;
    qApp->installEventFilter(this);
    m_watching = true;
}

bool PlatformStyle::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Alt)
            showMnemonics(event->type() == QEvent::KeyPress);
        break;
    case QEvent::ApplicationDeactivate:
        showMnemonics(false);
        break;
    default:
        break;
    }
    return QProxyStyle::eventFilter(watched, event);
}

void PlatformStyle::showMnemonics(bool shown)
{
    if (m_altHeld == shown)
        return;
    m_altHeld = shown;
    // The key event passes the filter once for every object it is sent
    // through; only the first of them changes anything. A window's repaint
    // takes its children with it.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            window->update();
    }
}

void preparePlatformLook()
{
    QApplication::setStyle(new PlatformStyle);
}
