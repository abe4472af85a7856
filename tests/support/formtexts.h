#pragma once

// The main window form with the two catalogues at hand, for the tests of the
// pages' texts: a test switches the catalogue in force, re-applies the form
// texts and reads one property of one widget. Each table row names a widget, a
// property and the text expected with no catalogue, with the Russian one and
// with the English one.

#include "ui_mainwindow.h"

#include "resources/initresources.h"

#include <QRegularExpression>
#include <QTextDocument>
#include <QTranslator>
#include <QtTest>

class FormTexts
{
public:
    // Loads both catalogues and sets the form up with no catalogue in force;
    // false when a catalogue does not load.
    bool setUp()
    {
        initTarveloResources();
        const bool loaded = russian.load(QStringLiteral(":/resources/translations/tarvelo_ru_201016.qm"))
                && english.load(QStringLiteral(":/resources/translations/tarvelo_en_201016.qm"));
        ui.setupUi(&window);
        return loaded;
    }

    void tearDown() { use(QString()); }

    // "ru", "en", or anything else for no catalogue.
    void use(const QString &language)
    {
        if (installed)
            QCoreApplication::removeTranslator(installed);
        installed = language == QLatin1String("ru") ? &russian : language == QLatin1String("en") ? &english : nullptr;
        if (installed)
            QCoreApplication::installTranslator(installed);
        ui.retranslateUi(&window);
    }

    // A widget of the form by its name; "MainWindow" is the window itself.
    QWidget *widget(const QString &name)
    {
        if (name == window.objectName())
            return &window;
        return window.findChild<QWidget *>(name);
    }

    // "items": a combo box's list; "hint": the visible text of the tool tip;
    // "wrapper": the tool tip's rich-text wrapper ("span 13px", "span none",
    // "document Arial 17px" …); anything else: the Qt property of that name.
    QVariant value(QWidget *w, const QString &property)
    {
        if (property == QLatin1String("items")) {
            auto *combo = qobject_cast<QComboBox *>(w);
            QStringList items;
            for (int i = 0; combo && i < combo->count(); ++i)
                items << combo->itemText(i);
            return items;
        }
        if (property == QLatin1String("hint"))
            return visibleText(w->toolTip());
        if (property == QLatin1String("wrapper"))
            return wrapper(w->toolTip());
        return w->property(property.toLatin1().constData());
    }

    QVariant value(const QString &name, const QString &property)
    {
        QWidget *w = widget(name);
        return w ? value(w, property) : QVariant();
    }

    // Compares one row; the test's _data function made it with addRows().
    void check()
    {
        QFETCH(QString, name);
        QFETCH(QString, property);
        QFETCH(QString, language);
        QFETCH(QVariant, expected);
        use(language);
        QWidget *w = widget(name);
        QVERIFY2(w, qPrintable(name));
        const QVariant actual = value(w, property);
        if (expected.type() == QVariant::StringList)
            QCOMPARE(actual.toStringList(), expected.toStringList());
        else
            QCOMPARE(actual.toString(), expected.toString());
    }

    static void addColumns()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("property");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QVariant>("expected");
    }

    // One row per language: no catalogue, Russian, English.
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

    static QString visibleText(const QString &richText)
    {
        QTextDocument document;
        document.setHtml(richText);
        QString text = document.toRawText();
        text.replace(QChar::ParagraphSeparator, QLatin1Char('\n')).replace(QChar::LineSeparator, QLatin1Char('\n'));
        return text;
    }

    static QString wrapper(const QString &richText)
    {
        if (richText.isEmpty())
            return QString();
        static const QRegularExpression document(
                QStringLiteral("^<!DOCTYPE HTML.*<body style=\" font-family:'([^']*)'; font-size:([^;]*); "
                               "font-weight:(\\d+); font-style:normal;\">"),
                QRegularExpression::DotMatchesEverythingOption);
        static const QRegularExpression span(
                QStringLiteral("^<html><head/><body><p><span style=\"[^\"]*font-size:([^;]*);"));
        QRegularExpressionMatch match = document.match(richText);
        if (match.hasMatch()) {
            const QString weight = match.captured(3) == QLatin1String("400")
                    ? QString() : QLatin1String(" weight ") + match.captured(3);
            return QStringLiteral("document %1 %2").arg(match.captured(1), match.captured(2)) + weight;
        }
        match = span.match(richText);
        if (match.hasMatch())
            return QLatin1String("span ") + match.captured(1);
        if (richText.startsWith(QLatin1String("<html><head/><body><p>")))
            return QStringLiteral("span none");
        return QStringLiteral("plain");
    }

    QMainWindow window;
    Ui_MainWindow ui;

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
