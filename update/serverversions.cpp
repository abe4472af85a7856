/*
 * Turns the text of an ini-like file into a table keyed by section and key, which the getters then
 * search. parse() tests size, control characters and UTF-8 before it stores a line, and both it
 * and load() empty the table first, so a refused file leaves no older values behind.
 */
#include "serverversions.h"

#include "app/textfile.h"

#include <QFile>
#include <QRegularExpression>

namespace {

const QString generalSection = QStringLiteral("general");

// A text file has no NUL and no control characters but tab and line ends.
bool looksLikeText(const QByteArray &text)
{
    for (const char c : text) {
        // Where char is signed, a UTF-8 byte from 0x80 up would be negative and fail the test
        // below.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r')
            return false;
    }
    return true;
}

} // namespace

// Section names match in any case, keys only as written: "[General]" and "Name" give
// "general/Name".
QString ServerVersions::keyOf(const QString &section, const QString &key)
{
    return section.toLower() + QLatin1Char('/') + key;
}

bool ServerVersions::parse(const QByteArray &text, QString *problem)
{
    m_values.clear();
    const auto refuse = [problem](const QString &why) {
        if (problem)
            *problem = why;
        return false;
    };
    if (text.size() > maxFileBytes)
        return refuse(QStringLiteral("larger than %1 bytes").arg(maxFileBytes));
    if (!looksLikeText(text))
        return refuse(QStringLiteral("not a text file"));
    const QString decoded = QString::fromUtf8(text);
    if (decoded.contains(QChar::ReplacementCharacter))
        return refuse(QStringLiteral("not UTF-8 text"));

    QString section = generalSection;
    const QStringList lines = decoded.split(QLatin1Char('\n'));
    for (QString line : lines) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            section = line.mid(1, line.size() - 2).trimmed();
            continue;
        }
        // The first "=" splits, so "a=b=c" stores "b=c" under "a"; a line without one, or with
        // nothing before it, is skipped. A repeated key keeps its last value.
        const int equals = line.indexOf(QLatin1Char('='));
        if (equals <= 0)
            continue;
        m_values.insert(keyOf(section, line.left(equals).trimmed()), line.mid(equals + 1).trimmed());
    }
    return true;
}

bool ServerVersions::load(const QString &path, QString *problem)
{
    m_values.clear();
    QFile file(path);
    QString why;
    if (!openRegularFile(file, &why)) {
        if (problem)
            *problem = why;
        return false;
    }
    // One byte past the limit is enough to refuse it; the rest is never read.
    return parse(file.read(maxFileBytes + 1), problem);
}

QString ServerVersions::value(const QString &key, const QString &section) const
{
    return m_values.value(keyOf(section.isEmpty() ? generalSection : section, key));
}

int ServerVersions::number(const QString &key) const
{
    // Nine digits at most, since 999999999 fits an int and ten digits may not. "2.2.4530.0"
    // becomes 2245300.
    static const QRegularExpression plain(QStringLiteral("^[0-9]{1,9}$"));
    const QString digits = value(key).remove(QLatin1Char('.'));
    return plain.match(digits).hasMatch() ? digits.toInt() : 0;
}

QStringList ServerVersions::list(const QString &key) const
{
    // A blank element survives the split, as in "a, ,b"; trimming empties it and removeAll() then
    // drops it.
    QStringList elements = value(key).split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (QString &element : elements)
        element = element.trimmed();
    elements.removeAll(QString());
    return elements;
}
