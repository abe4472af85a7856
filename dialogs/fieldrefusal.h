#pragma once

#include <QString>

class DialogWindow;
class QDialog;
class QLineEdit;

// How a settings dialog refuses a Save it cannot take: the field's text turns
// red until it changes, a message says what is wrong with it, and the dialog
// stays open with the field focused and its text selected. The server-access
// and the client-connection dialogs refuse alike.
class FieldRefusal
{
public:
    explicit FieldRefusal(QDialog *dialog);

    void refuse(QLineEdit *field, const QString &message);
    // A message while the dialog stays open, for a refusal of no one field.
    void tell(const QString &message);
    void retranslate();

private:
    static void unmark(QLineEdit *field);

    QDialog *m_dialog;
    DialogWindow *m_messages = nullptr;   // made the first time a Save is refused
};
