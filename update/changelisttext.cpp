/*
 * Turns a change description into HTML of limited length and nesting. toBoundedHtml() walks
 * through the tags, escapes the text between them and writes the permitted tags anew from their
 * names alone, so attributes are lost. A stack of open tags keeps the result well nested;
 * escaped() is the plain variant that keeps no markup.
 */
#include "changelisttext.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

// Tags that only style or break text; <br> stands alone.
const QStringList allowedTags{QStringLiteral("p"),  QStringLiteral("b"),  QStringLiteral("i"),
                              QStringLiteral("u"),  QStringLiteral("em"), QStringLiteral("strong"),
                              QStringLiteral("ul"), QStringLiteral("ol"), QStringLiteral("li"),
                              QStringLiteral("br")};

// Captures the slash and the name. A "<" without a closing ">" does not match and ends up as
// escaped text.
const QRegularExpression tagPattern(QStringLiteral("<\\s*(/?)\\s*([A-Za-z][A-Za-z0-9]*)[^<>]*>"));
const QRegularExpression entityPattern(QStringLiteral("^&(?:[A-Za-z]{1,10}|#[0-9]{1,7}|#x[0-9A-Fa-f]{1,6});"));

// Text between tags: nothing in it is markup, but an entity the publisher
// wrote (&amp;, &#8470;) stays one.
QString escapedText(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        // "R&D" becomes "R&amp;D", while "&#8470;" passes unchanged. The longest entity the
        // pattern accepts has 12 characters, so a window of 20 is enough.
        const QChar c = text.at(i);
        if (c == QLatin1Char('<'))
            out += QLatin1String("&lt;");
        else if (c == QLatin1Char('>'))
            out += QLatin1String("&gt;");
        else if (c == QLatin1Char('"'))
            out += QLatin1String("&quot;");
        else if (c == QLatin1Char('&') && !entityPattern.match(text.midRef(i, 20)).hasMatch())
            out += QLatin1String("&amp;");
        else
            out += c;
    }
    return out;
}

} // namespace

namespace ChangeListText {

QString escaped(const QString &text)
{
    // Cut first, then escaped, so no entity is split; the result can be longer than maxLength.
    return text.left(maxLength).toHtmlEscaped();
}

QString toBoundedHtml(const QString &description)
{
    const QString text = description.left(maxLength);
    QString out;
    QStringList open;
    int from = 0;
    auto it = tagPattern.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch tag = it.next();
        out += escapedText(text.mid(from, tag.capturedStart() - from));
        // Moves past the tag even when it is not permitted: the tag vanishes but its content
        // stays.
        from = tag.capturedEnd();
        const QString name = tag.captured(2).toLower();
        if (!allowedTags.contains(name))
            continue;
        if (name == QLatin1String("br")) {
            out += QLatin1String("<br>");
        } else if (tag.captured(1).isEmpty()) {
            if (open.size() < maxDepth) {
                open.append(name);
                out += QLatin1Char('<') + name + QLatin1Char('>');
            }
        } else if (!open.isEmpty() && open.last() == name) {
            // Only the innermost open tag can be closed. In "<b><i>x</b></i>" the early "</b>" is
            // skipped, and the loop at the end supplies it: "<b><i>x</i></b>".
            open.removeLast();
            out += QLatin1String("</") + name + QLatin1Char('>');
        }
    }
    out += escapedText(text.mid(from));
    while (!open.isEmpty())
        out += QLatin1String("</") + open.takeLast() + QLatin1Char('>');
    return out;
}

} // namespace ChangeListText
