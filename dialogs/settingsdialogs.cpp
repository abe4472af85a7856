/*
 * Sets up three settings dialogs as frameless children of their parent and a widget that wraps the
 * add-event tool button. Each dialog constructor changes the window flags first, while nothing is
 * shown yet, because setWindowFlags() hides a visible widget.
 */
#include "settingsdialogs.h"

#include "placement.h"
#include "resources/translations/dynamictexts.h"

#include <QToolButton>

namespace {

void makeFramelessChild(QDialog *dialog)
{
    // Qt::Widget replaces the dialog's own window type, so it is embedded in its parent and move()
    // takes parent coordinates.
    dialog->setWindowFlags(Qt::Widget | Qt::FramelessWindowHint);
}

} // namespace

ClientSettings::ClientSettings(QWidget *parent)
    : QDialog(parent)
{
    makeFramelessChild(this);
    setObjectName(QStringLiteral("ClientSettings"));
}

void ClientSettings::prepareWindow(int client, bool parallelMode)
{
    move(placeForLayout(QPoint(260, 150), QPoint(250, 80)));
    m_client = client;
    m_parallelMode = parallelMode;
    // Clients count from 1 and the table from 0: client 3 reads entry 2. Any other number keeps
    // the previous title.
    if (client >= 1 && client <= 5)
        setWindowTitle(tr(DynamicTexts::clientHeaders[client - 1]));
}

void ClientSettings::setHintCursor(const QCursor &) {}

ServerAccessSettings::ServerAccessSettings(QWidget *parent)
    : QDialog(parent)
{
    makeFramelessChild(this);
    setObjectName(QStringLiteral("ServerAccessSettings"));
}

void ServerAccessSettings::setHintCursor(const QCursor &) {}

EditSimProfile::EditSimProfile(QWidget *parent)
    : QDialog(parent)
{
    makeFramelessChild(this);
    setObjectName(QStringLiteral("EditSimProfile"));
}

void EditSimProfile::setHintCursor(const QCursor &) {}

AddEventButton::AddEventButton(QWidget *parent)
    : QWidget(parent)
    , m_button(new QToolButton(this))
{
    setObjectName(QStringLiteral("AddEventButton"));
    m_button->setObjectName(QStringLiteral("toolButton_add_event"));
    // Reacts as the button goes down, without waiting for its release.
    connect(m_button, &QToolButton::pressed, this, &AddEventButton::pressed);
}
