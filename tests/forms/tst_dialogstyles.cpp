// The style sheets of the dialogs' forms are the sheets the dialogs were
// designed with (data/dialogstyles.txt): rule by rule, each rule's
// declarations in any order and whitespace aside, so that a sheet written
// again by hand, a slip in a value or a declaration that cancels another
// shows. Every widget of a listed form is accounted for.

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// One rule: its selector (empty for a sheet of bare declarations) and its
// declarations, sorted.
struct Rule
{
    // An empty selector stands for bare declarations. The text "?" stands for something that could
    // not be parsed, which lets it show up in a comparison and in the failure text.
    QString selector;
    QStringList declarations;
    // Equality is plain text equality, so both sides must have come through rulesOf first. Sorted
    // declarations make their order irrelevant, while a repeated declaration still counts.
    bool operator==(const Rule &other) const
    {
        return selector == other.selector && declarations == other.declarations;
    }
};

// Brings text to one spacing: simplified() trims it and folds each run of whitespace, newlines
// included, to one blank, then the blanks beside commas, colons and brackets go. "color: rgb(1, 2,
// 3)" becomes "color:rgb(1,2,3)", while the blank in "75 17px" stays because it separates two
// values.
QString squeezed(QString text)
{
    text = text.simplified();
    // No space beside the punctuation of a value or a selector list.
    static const QRegularExpression aroundPunctuation(QStringLiteral("\\s*([,():])\\s*"));
    text.replace(aroundPunctuation, QStringLiteral("\\1"));
    return text;
}

// Splits a block at its semicolons. "color: red; font: 17px;" gives three parts, and the empty one
// after the last semicolon is dropped, so a closing semicolon makes no difference.
QStringList declarationsOf(const QString &block)
{
    QStringList declarations;
    for (const QString &part : block.split(QLatin1Char(';'))) {
        const QString declaration = squeezed(part);
        if (!declaration.isEmpty())
            declarations << declaration;
    }
    declarations.sort();
    return declarations;
}

// A sheet as a list of rules; "?" as the only selector when it cannot be read.
QVector<Rule> rulesOf(QString sheet)
{
    // The lazy .*? stops at the first end of a comment; a greedy match would swallow the rules
    // between two comments. The dot option lets a comment span several lines.
    static const QRegularExpression comment(QStringLiteral("/\\*.*?\\*/"),
                                            QRegularExpression::DotMatchesEverythingOption);
    sheet.remove(comment);
    QVector<Rule> rules;
    // Without a brace the whole sheet is one block of declarations. An empty sheet gives no rules
    // at all, so a widget without a style equals a design label whose sheet is empty.
    if (!sheet.contains(QLatin1Char('{'))) {
        const QStringList declarations = declarationsOf(sheet);
        if (!declarations.isEmpty())
            rules.append({QString(), declarations});
        return rules;
    }
    int from = 0;
    while (true) {
        const int open = sheet.indexOf(QLatin1Char('{'), from);
        // Blanks after the last closing brace are fine. Other text there is kept as a "?" rule, so
        // that stray characters make the sheets differ instead of vanishing.
        if (open < 0) {
            if (!sheet.mid(from).trimmed().isEmpty())
                rules.append({QStringLiteral("?"), {sheet.mid(from).trimmed()}});
            break;
        }
        const int close = sheet.indexOf(QLatin1Char('}'), open);
        // A block that is never closed is kept whole, selector included, and ends the loop. The
        // rules read before it stay in the list.
        if (close < 0) {
            rules.append({QStringLiteral("?"), {sheet.mid(from).trimmed()}});
            break;
        }
        // For "QLabel { color: red; }" the braces are at 7 and 21: the selector is the 7
        // characters from 0 and the body the 13 characters from 8. The search then goes on at 22.
        rules.append({squeezed(sheet.mid(from, open - from)), declarationsOf(sheet.mid(open + 1, close - open - 1))});
        from = close + 1;
    }
    return rules;
}

// Used for the failure text only; it writes the normalised form, so the reader compares the same
// text as the test did.
QString described(const QVector<Rule> &rules)
{
    QStringList parts;
    for (const Rule &rule : rules) {
        const QString body = rule.declarations.join(QStringLiteral("; "));
        parts << (rule.selector.isEmpty() ? body : QStringLiteral("%1 { %2 }").arg(rule.selector, body));
    }
    return parts.join(QLatin1Char(' '));
}

// One "form" section of the design file. Problems are gathered in errors instead of stopping the
// reading, so that one run reports them all.
struct DesignedForm
{
    QString file;
    QMap<QString, QString> sheets;            // label -> sheet
    QMap<QString, QString> labelOfWidget;     // widget -> label, "-" for none
    QStringList errors;                       // of the data file itself
};

// Returns an empty list when the file cannot be opened and also when a line comes before the first
// "form" line. The caller treats an empty list as a failure.
QVector<DesignedForm> readDesign(const QString &path)
{
    QVector<DesignedForm> forms;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return forms;
    // Joined lines, "\" continuing a sheet on the next.
    QStringList lines;
    QString pending;
    for (const QString &raw : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        QString line = raw.trimmed();
        // Blank lines and "#" lines are skipped only outside a continued sheet: within one, a line
        // that starts with "#" is an id selector and must be kept.
        if (pending.isEmpty() && (line.isEmpty() || line.startsWith(QLatin1Char('#'))))
            continue;
        if (line.endsWith(QLatin1Char('\\'))) {
            pending += line.chopped(1) + QLatin1Char(' ');
            continue;
        }
        lines << pending + line;
        pending.clear();
    }
    // Sheet lines look like "S1 = ..." and widget lines like "S1: a b". Only the latter accept "-"
    // as label, so no sheet can ever be stored under "-".
    static const QRegularExpression sheetLine(QStringLiteral("^([A-Z]+\\d+)\\s*=\\s*(.*)$"));
    static const QRegularExpression widgetsLine(QStringLiteral("^([A-Z]+\\d+|-):\\s*(.*)$"));
    for (const QString &line : qAsConst(lines)) {
        if (line.startsWith(QLatin1String("form "))) {
            forms.append({line.mid(5).trimmed(), {}, {}, {}});
            continue;
        }
        if (forms.isEmpty())
            return {};
        DesignedForm &form = forms.last();
        if (const QRegularExpressionMatch sheet = sheetLine.match(line); sheet.hasMatch()) {
            form.sheets.insert(sheet.captured(1), sheet.captured(2));
        } else if (const QRegularExpressionMatch widgets = widgetsLine.match(line); widgets.hasMatch()) {
            const QString label = widgets.captured(1);
            // Without this error a label that has no sheet yet would pass for an empty style
            // later, because QMap::value() returns an empty string for a missing key.
            if (label != QLatin1String("-") && !form.sheets.contains(label))
                form.errors << QStringLiteral("%1 lists widgets before its sheet").arg(label);
            for (const QString &widget : widgets.captured(2).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                if (form.labelOfWidget.contains(widget))
                    form.errors << QStringLiteral("%1 is listed twice").arg(widget);
                // After a duplicate the later label replaces the earlier one; the error is already
                // noted by then.
                form.labelOfWidget.insert(widget, label);
            }
        } else {
            form.errors << QStringLiteral("unreadable line: %1").arg(line);
        }
    }
    return forms;
}

// Every widget of a .ui file with its own style sheet (empty when it has none).
QMap<QString, QString> sheetsOfForm(const QString &path, QString *error)
{
    QMap<QString, QString> sheets;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return sheets;
    }
    QXmlStreamReader xml(&file);
    QStringList widgets;         // the open widget elements, innermost last
    // The element stack tells whether a property belongs directly to a widget. A styleSheet
    // property nested in anything else is left alone.
    QStringList elements;        // every open element
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QString element = xml.name().toString();
            if (element == QLatin1String("widget")) {
                widgets << xml.attributes().value(QStringLiteral("name")).toString();
                // Entered with an empty sheet at once, so that widgets without a style are
                // compared as well.
                sheets.insert(widgets.last(), QString());
            } else if (element == QLatin1String("property") && !elements.isEmpty()
                       && elements.last() == QLatin1String("widget")
                       && xml.attributes().value(QStringLiteral("name")) == QLatin1String("styleSheet")) {
                if (xml.readNextStartElement() && xml.name() == QLatin1String("string"))
                    sheets[widgets.last()] = xml.readElementText();
                // Both the string and the property have ended.
                xml.skipCurrentElement();
                // The property was never pushed on elements and its end tag has been consumed
                // above, so skipping the push keeps takeLast() in step with the open elements.
                continue;
            }
            elements << element;
        } else if (xml.isEndElement()) {
            if (elements.takeLast() == QLatin1String("widget"))
                widgets.removeLast();
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return sheets;
}

} // namespace

class DialogStylesTest : public QObject
{
    Q_OBJECT

private slots:
    // Guards the comparison itself: a normal form that is too loose would let real differences
    // through in the test below.
    void theNormalFormIgnoresWhitespaceAndOrderOnly()
    {
        QCOMPARE(rulesOf(QStringLiteral("QLabel{color:rgb(1,2,3);font: 17px \"Arial\";}")),
                 rulesOf(QStringLiteral("QLabel { font: 17px  \"Arial\";\n color: rgb(1, 2, 3); }")));
        // A weight before a shorthand that resets it is not the weight in the shorthand.
        QVERIFY(!(rulesOf(QStringLiteral("font-weight: 75; font: 17px \"Arial\";"))
                  == rulesOf(QStringLiteral("font: 75 17px \"Arial\";"))));
        QVERIFY(!(rulesOf(QStringLiteral("padding-right:5px;")) == rulesOf(QStringLiteral("padding-right:25px;"))));
        // Rules keep their order: a later rule overrides an earlier one.
        QVERIFY(!(rulesOf(QStringLiteral("QLabel { color: red; } QLabel:disabled { color: grey; }"))
                  == rulesOf(QStringLiteral("QLabel:disabled { color: grey; } QLabel { color: red; }"))));
    }

    void everyDialogHasItsDesignedSheets()
    {
        const QVector<DesignedForm> forms = readDesign(QStringLiteral(DESIGN_FILE));
        QVERIFY2(!forms.isEmpty(), DESIGN_FILE);
        QStringList failures;
        for (const DesignedForm &form : forms) {
            for (const QString &error : form.errors)
                failures << QStringLiteral("%1 (design): %2").arg(form.file, error);
            QString error;
            const QMap<QString, QString> sheets =
                    sheetsOfForm(QStringLiteral(FORMS_DIR "/") + form.file, &error);
            if (!error.isEmpty()) {
                failures << QStringLiteral("%1: %2").arg(form.file, error);
                // A form that failed to parse has an incomplete map; comparing it would bury the
                // real error under missing widgets.
                continue;
            }
            for (auto it = sheets.cbegin(); it != sheets.cend(); ++it) {
                if (!form.labelOfWidget.contains(it.key())) {
                    failures << QStringLiteral("%1: %2 is not in the design").arg(form.file, it.key());
                    continue;
                }
                const QString label = form.labelOfWidget.value(it.key());
                // The label "-" is in no sheet map, so value() gives an empty sheet and the widget
                // must have no style of its own.
                const QVector<Rule> designed = rulesOf(form.sheets.value(label));
                const QVector<Rule> found = rulesOf(it.value());
                if (!(designed == found)) {
                    failures << QStringLiteral("%1: %2 should have %3\n    %4\n  but has\n    %5")
                                        .arg(form.file, it.key(), label, described(designed), described(found));
                }
            }
            // The opposite direction: names the design lists but the form lacks, which the loop
            // over the form's widgets cannot notice.
            for (auto it = form.labelOfWidget.cbegin(); it != form.labelOfWidget.cend(); ++it) {
                if (!sheets.contains(it.key()))
                    failures << QStringLiteral("%1: %2 of the design is not in the form").arg(form.file, it.key());
            }
        }
        // The assertion below carries only the count, so the differences are printed, and flushed,
        // before it.
        for (const QString &failure : qAsConst(failures))
            std::printf("STYLE: %s\n", qPrintable(failure));
        std::fflush(stdout);
        QVERIFY2(failures.isEmpty(), qPrintable(QStringLiteral("%1 differences, listed above").arg(failures.size())));
    }
};

// Reads text and XML only, so no GUI application is needed.
QTEST_GUILESS_MAIN(DialogStylesTest)
#include "tst_dialogstyles.moc"
