#pragma once

// The main window form with a catalogue of choice, and the rows of a text
// table: each row names a widget, a property and what it shows with no
// catalogue, with the Russian and with the English catalogue.
#include "ui_mainwindow.h"

#include "resources/initresources.h"

#include <QTextDocument>
#include <QTranslator>
#include <QtTest>

class FormTextFixture
{
public:
    QMainWindow window;
    Ui_MainWindow ui;

    // Loads both catalogues and sets the form up with no catalogue in force.
    bool setUp()
    {
        initTarveloResources();
        const bool loaded = russian.load(QStringLiteral(":/resources/translations/tarvelo_ru_201016.qm"))
                && english.load(QStringLiteral(":/resources/translations/tarvelo_en_201016.qm"));
        ui.setupUi(&window);
        return loaded;
    }

    // "none", "ru" or "en": puts that catalogue alone in force and applies the
    // form's texts again.
    void useCatalogue(const QString &language)
    {
        if (installed)
            QCoreApplication::removeTranslator(installed);
        installed = language == QLatin1String("ru") ? &russian : language == QLatin1String("en") ? &english : nullptr;
        if (installed)
            QCoreApplication::installTranslator(installed);
        ui.retranslateUi(&window);
    }

    QWidget *widget(const QString &name) { return window.findChild<QWidget *>(name); }

    // "items" is a combo box's list, "hint" the visible text of a tool tip,
    // anything else the Qt property of that name.
    QVariant value(const QString &name, const QString &property)
    {
        QWidget *w = widget(name);
        if (!w)
            return QVariant();
        if (property == QLatin1String("items")) {
            auto *combo = qobject_cast<QComboBox *>(w);
            QStringList items;
            for (int i = 0; combo && i < combo->count(); ++i)
                items << combo->itemText(i);
            return items;
        }
        if (property == QLatin1String("hint"))
            return visibleText(w->toolTip());
        return w->property(property.toLatin1().constData());
    }

    // The visible text of a rich text: paragraphs on lines of their own,
    // no-break spaces kept.
    static QString visibleText(const QString &richText)
    {
        QTextDocument document;
        document.setHtml(richText);
        QString text = document.toRawText();
        text.replace(QChar::ParagraphSeparator, QLatin1Char('\n')).replace(QChar::LineSeparator, QLatin1Char('\n'));
        return text;
    }

    static void addColumns()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("property");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QVariant>("expected");
    }

    // One row per language: with no catalogue, Russian, English.
    static void addRows(const QString &name, const char *property, const QVariant &none, const QVariant &ru,
                        const QVariant &en)
    {
        const QVariant expected[] = {none, ru, en};
        const char *const languages[] = {"none", "ru", "en"};
        for (int i = 0; i < 3; ++i) {
            QTest::addRow("%s %s %s", qPrintable(name), property, languages[i])
                    << name << QString::fromLatin1(property) << QString::fromLatin1(languages[i]) << expected[i];
        }
    }

    // English shows the source text.
    static void addRows(const QString &name, const char *property, const QVariant &none, const QVariant &ru)
    {
        addRows(name, property, none, ru, none);
    }

    // The same in every language.
    static void addRows(const QString &name, const char *property, const QVariant &all)
    {
        addRows(name, property, all, all, all);
    }

    // Checks the current row of a table made with addRows.
    void verifyRow()
    {
        QFETCH(QString, name);
        QFETCH(QString, property);
        QFETCH(QString, language);
        QFETCH(QVariant, expected);
        useCatalogue(language);
        QVERIFY2(widget(name), qPrintable(name));
        const QVariant actual = value(name, property);
        if (expected.type() == QVariant::StringList)
            QCOMPARE(actual.toStringList(), expected.toStringList());
        else
            QCOMPARE(actual.toString(), expected.toString());
    }

    void tearDown() { useCatalogue(QStringLiteral("none")); }

private:
    QTranslator russian;
    QTranslator english;
    QTranslator *installed = nullptr;
};

// The numbers "1" to "last" as list items.
inline QStringList numberItems(int last)
{
    QStringList items;
    for (int n = 1; n <= last; ++n)
        items << QString::number(n);
    return items;
}

// The span of a document hint's text, with its extra style.
inline QString documentSpan(const QString &size, const QString &extra, const QString &text)
{
    return QStringLiteral("<span style=\" font-size:%1;%2\">%3</span>").arg(size, extra, text);
}
