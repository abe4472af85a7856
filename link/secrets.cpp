#include "secrets.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

const QString maskedValue = QStringLiteral("****");

static const QString secretKeyPattern = QStringLiteral(
        "orv_pwd|orv_newpwd|sms_pwd|qel_pwd|sim_pin[12]|sim_pwd[12]|srv_rcpwd[1-5]");

// "at$sim_pin1=" in a command or its echo, "^SIM_PIN1:" in an answer.
static const QString secretKeyMarkerPattern =
        QStringLiteral("(?:at\\$(?:%1)=)|(?:\\^(?:%1):)").arg(secretKeyPattern);

bool isSecretKey(const QString &key)
{
    static const QRegularExpression pattern(QStringLiteral("^(%1)$").arg(secretKeyPattern),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern.match(key).hasMatch();
}

QString maskSecrets(const QString &text)
{
    static const QRegularExpression secretValue(QStringLiteral("(%1)[^\\r\\n]*").arg(secretKeyMarkerPattern),
                                                QRegularExpression::CaseInsensitiveOption);
    QString masked = text;
    masked.replace(secretValue, QStringLiteral("\\1") + maskedValue);
    return masked;
}

QByteArray maskSecrets(const QByteArray &text)
{
    return maskSecrets(QString::fromUtf8(text)).toUtf8();
}

bool holdsSecretKey(const QString &text)
{
    static const QRegularExpression marker(secretKeyMarkerPattern, QRegularExpression::CaseInsensitiveOption);
    return marker.match(text).hasMatch();
}

// Every key marker written out, for the test of a cut text's end.
static QStringList secretKeyMarkers()
{
    QStringList keys{QStringLiteral("orv_pwd"), QStringLiteral("orv_newpwd"), QStringLiteral("sms_pwd"),
                     QStringLiteral("qel_pwd")};
    for (int n = 1; n <= 2; ++n)
        keys << QStringLiteral("sim_pin%1").arg(n) << QStringLiteral("sim_pwd%1").arg(n);
    for (int n = 1; n <= 5; ++n)
        keys << QStringLiteral("srv_rcpwd%1").arg(n);
    QStringList markers;
    for (const QString &key : qAsConst(keys)) {
        Q_ASSERT(isSecretKey(key));
        markers << QStringLiteral("at$") + key + QLatin1Char('=') << QLatin1Char('^') + key + QLatin1Char(':');
    }
    return markers;
}

int unfinishedSecretKeyLength(const QString &text)
{
    static const QStringList markers = secretKeyMarkers();
    static const int longest = std::max_element(markers.cbegin(), markers.cend(), [](const QString &a, const QString &b) {
                                   return a.size() < b.size();
                               })->size();
    for (int length = std::min(longest - 1, text.size()); length > 0; --length) {
        const QStringRef tail = text.rightRef(length);
        for (const QString &marker : markers) {
            if (marker.size() > length && marker.startsWith(tail, Qt::CaseInsensitive))
                return length;
        }
    }
    return 0;
}
