#pragma once

#include <QValidator>

// For fields whose text goes into an AT command: a control character (a CR
// above all) would end the command and start another, so none can be typed
// or pasted.
class NoControlCharactersValidator : public QValidator
{
    Q_OBJECT

public:
    explicit NoControlCharactersValidator(QObject *parent = nullptr);
    State validate(QString &input, int &position) const override;
};

bool containsControlCharacter(const QString &text);
QString withoutControlCharacters(const QString &text);
