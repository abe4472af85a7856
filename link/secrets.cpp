/*
 * Finds and hides the values of secret keys in modem traffic. One key list feeds a key pattern and
 * a marker pattern, built at start-up in that order because the second contains the first.
 * isSecretKey tests a bare key, while maskSecrets and holdsSecretKey share the marker pattern and
 * so agree on what a secret is. unfinishedSecretKeyLength compares the end of a text with the
 * markers written out from the same list.
 */
#include "secrets.h"

#include "commandnames.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

const QString maskedValue = QStringLiteral("****");

namespace Name = CommandName;

// Every key whose value is a secret, written out.
static QStringList secretKeys()
{
    QStringList keys;
    for (const char *name : {Name::orvPwd, Name::orvNewpwd, Name::smsPwd, Name::qelPwd})
        keys << QString::fromLatin1(name);
    for (int n = 1; n <= 2; ++n)
        keys << Name::numbered(Name::simPin, n) << Name::numbered(Name::simPwd, n);
    for (int n = 1; n <= 5; ++n)
        keys << Name::numbered(Name::srvRcpwd, n);
    return keys;
}

// The keys are plain words: no character of theirs means anything to a pattern.
static const QString secretKeyPattern = secretKeys().join(QLatin1Char('|'));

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
    // The match runs to the line end, so anything after the key on that line is hidden too, and an
    // empty value also gets the asterisks: "at$sim_pin1=1234\r" becomes "at$sim_pin1=****\r".
    static const QRegularExpression secretValue(QStringLiteral("(%1)[^\\r\\n]*").arg(secretKeyMarkerPattern),
                                                QRegularExpression::CaseInsensitiveOption);
    QString masked = text;
    masked.replace(secretValue, QStringLiteral("\\1") + maskedValue);
    return masked;
}

QByteArray maskSecrets(const QByteArray &text)
{
    // Bytes that are no valid UTF-8 come back as replacement characters, so the result can differ
    // from the input beyond the mask.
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
    const QStringList keys = secretKeys();
    QStringList markers;
    for (const QString &key : keys)
        markers << QStringLiteral("at$") + key + QLatin1Char('=') << QLatin1Char('^') + key + QLatin1Char(':');
    return markers;
}

int unfinishedSecretKeyLength(const QString &text)
{
    static const QStringList markers = secretKeyMarkers();
    static const int longest = std::max_element(markers.cbegin(), markers.cend(), [](const QString &a, const QString &b) {
                                   return a.size() < b.size();
                               })->size();
    // A complete marker is not unfinished, so the tail is at most one shorter than the longest.
    // Longer tails go first, to find the earliest place where a key could begin: "...at$sim_p"
    // gives 8, the length of "at$sim_p".
    for (int length = std::min(longest - 1, text.size()); length > 0; --length) {
        const QStringRef tail = text.rightRef(length);
        for (const QString &marker : markers) {
            if (marker.size() > length && marker.startsWith(tail, Qt::CaseInsensitive))
                return length;
        }
    }
    return 0;
}
