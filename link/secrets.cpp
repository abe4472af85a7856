#include "secrets.h"

#include <QRegularExpression>

const QString maskedValue = QStringLiteral("****");

static const QString secretKeyPattern = QStringLiteral(
        "orv_pwd|orv_newpwd|sms_pwd|qel_pwd|sim_pin[12]|sim_pwd[12]|srv_rcpwd[1-5]");

bool isSecretKey(const QString &key)
{
    static const QRegularExpression pattern(QStringLiteral("^(%1)$").arg(secretKeyPattern),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern.match(key).hasMatch();
}

QString maskSecrets(const QString &text)
{
    // "at$sim_pin1=1234" in a command or its echo, "^SIM_PIN1:1234" in an answer.
    static const QRegularExpression secretValue(
            QStringLiteral("((?:at\\$(?:%1)=)|(?:\\^(?:%1):))[^\\r\\n]*").arg(secretKeyPattern),
            QRegularExpression::CaseInsensitiveOption);
    QString masked = text;
    masked.replace(secretValue, QStringLiteral("\\1") + maskedValue);
    return masked;
}

QByteArray maskSecrets(const QByteArray &text)
{
    return maskSecrets(QString::fromUtf8(text)).toUtf8();
}
