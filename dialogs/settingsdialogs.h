#pragma once

#include <QDialog>
#include <QWidget>

class QCursor;
class QToolButton;

// The settings dialogs of the pages, in the shape the main window hands them
// over and takes them back: frameless children of the main window, placed by the
// window layout. Their forms and the values they edit come with the settings
// dialogs themselves; until then each is an empty frame with its title.

// The client-connection dialog.
class ClientSettings : public QDialog
{
    Q_OBJECT

public:
    explicit ClientSettings(QWidget *parent);

    // Places the dialog, remembers the client (1 to 5) and the parallel mode,
    // and titles it "Client N"; it does not show it.
    void prepareWindow(int client, bool parallelMode);
    void setHintCursor(const QCursor &cursor);

    int client() const { return m_client; }
    bool parallelMode() const { return m_parallelMode; }

private:
    int m_client = 1;
    bool m_parallelMode = false;
};

// The server-access dialog.
class ServerAccessSettings : public QDialog
{
    Q_OBJECT

public:
    explicit ServerAccessSettings(QWidget *parent);
    void setHintCursor(const QCursor &cursor);
};

// The operator-profile editor; it works for the operator box of one SIM.
class EditSimProfile : public QDialog
{
    Q_OBJECT

public:
    explicit EditSimProfile(QWidget *parent);
    void setHintCursor(const QCursor &cursor);

    bool forSim1 = false;
    bool forSim2 = false;
};

// The "add event" button below the event rows.
class AddEventButton : public QWidget
{
    Q_OBJECT

public:
    explicit AddEventButton(QWidget *parent);

signals:
    void pressed();

private:
    QToolButton *m_button;
};
