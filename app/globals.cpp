/*
 * Holds the button texts, rich-text fragments and graph buffers behind the extern declarations,
 * all built before main() runs.
 */
#include "globals.h"

#include <QObject>

// Translated before any translator is installed, so these keep their Russian
// words in both languages.
QString enableConnectionText = QObject::tr("Включить соединение");
QString disableConnectionText = QObject::tr("Выключить соединение");

// Opens a paragraph and a span that htmlTail closes, so the two belong together.
const QString htmlHead = QStringLiteral("<html><head/><body><p><span style=\" font-size:10pt;\">");
const QString htmlBreak = QStringLiteral("<br>");
const QString htmlNbsp = QStringLiteral("&nbsp;");
const QString htmlBold = QStringLiteral("<b>");
const QString htmlBoldEnd = QStringLiteral("</b>");
const QString htmlItalic = QStringLiteral("<i>");
const QString htmlItalicEnd = QStringLiteral("</i>");
const QString htmlTail = QStringLiteral("</span></p></body></html>");
const QString htmlBullet = QStringLiteral("• ");

QString downloadFileName;

// Both start at full length, so indexes 0 to 14 can be written without growing them.
QVector<double> csqKeys(csqPointCount, 0.0);
QVector<double> csqValues(csqPointCount, 0.0);
