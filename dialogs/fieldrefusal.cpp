/*
 * Marks a refused field red and shows an error message in place of the dialog. The field's own
 * style sheet waits in a dynamic property, which also tells whether the field is marked, until its
 * text changes.
 */
#include "fieldrefusal.h"

#include "dialogs/dialogwindow.h"

#include <QDialog>
#include <QLineEdit>

namespace {

const char formSheetProperty[] = "sheetBeforeRefusal";
const char refusedMark[] = "\nQLineEdit { color: rgb(255, 0, 0); }";

} // namespace

FieldRefusal::FieldRefusal(QDialog *dialog)
    : m_dialog(dialog)
{
}

void FieldRefusal::refuse(QLineEdit *field, const QString &message)
{
    // A field already marked is skipped, or the red sheet would be stored as its own and never go
    // away.
    if (!field->property(formSheetProperty).isValid()) {
        field->setProperty(formSheetProperty, field->styleSheet());
        field->setStyleSheet(field->styleSheet() + QLatin1String(refusedMark));
        QObject::connect(field, &QLineEdit::textChanged, field, [field] { unmark(field); },
                         Qt::UniqueConnection);
    }
    tell(message);
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
}

void FieldRefusal::tell(const QString &message)
{
    if (!m_messages) {
        m_messages = new DialogWindow(m_dialog->parentWidget());
        m_messages->hide();
    }
    // The message is a dialog of the main window: this one steps aside while
    // it is up and comes back as it was.
    m_dialog->hide();
    m_messages->showDialog(MessageKind::Error, QString(), message);
    m_dialog->show();
}

void FieldRefusal::unmark(QLineEdit *field)
{
    const QVariant formSheet = field->property(formSheetProperty);
    if (!formSheet.isValid())
        return;
    field->setStyleSheet(formSheet.toString());
    // An invalid QVariant removes the property, so later text changes do nothing and the next
    // refusal marks the field again.
    field->setProperty(formSheetProperty, QVariant());
}

void FieldRefusal::retranslate()
{
    if (m_messages)
        m_messages->retranslate();
}
