/*
 * Finds, strips or refuses characters of the Unicode control category, which includes CR, LF and
 * tab.
 */
#include "nocontrolcharactersvalidator.h"

NoControlCharactersValidator::NoControlCharactersValidator(QObject *parent)
    : QValidator(parent)
{
}

QValidator::State NoControlCharactersValidator::validate(QString &input, int &) const
{
    // Invalid, not Intermediate, makes a line edit drop the whole edit, so a paste with one such
    // character inserts nothing.
    return containsControlCharacter(input) ? Invalid : Acceptable;
}

bool containsControlCharacter(const QString &text)
{
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control)
            return true;
    }
    return false;
}

QString withoutControlCharacters(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (c.category() != QChar::Other_Control)
            result.append(c);
    }
    return result;
}
