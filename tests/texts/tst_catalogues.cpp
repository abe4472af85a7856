// The embedded catalogues: they hold what their sources say, every text of the
// main window form finds its entry, the code's and the dialogs' texts read as
// they should, and a catalogue that does not load is passed over.
#include "app/startup.h"
#include "resources/initresources.h"
#include "resources/translations/dynamictexts.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTextDocument>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// One message of a .ts source file. Context and source together form the key that QTranslator
// looks up, so the same source text may occur under two contexts as two separate entries.
struct Entry
{
    QString context;
    QString source;
    QString translation;   // null: held without translation
};

// Walks the XML once in document order and relies on the .ts layout: a context's name comes before
// its messages, and a message's source before its translation. An unopened file gives an empty
// list, and a parse error ends the loop with the entries read so far, because atEnd() also turns
// true on an error. Neither is reported here, so callers have to notice a short list.
QVector<Entry> readCatalogueSource(const QString &path)
{
    QVector<Entry> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    QXmlStreamReader xml(&file);
    QString context;
    Entry entry;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            // Stays in force for the messages that follow, until the next name element replaces
            // it.
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            // Assigning the whole struct clears the translation left over from the previous
            // message. The entry is not stored yet; that happens when its translation element
            // arrives.
            entry = {context, xml.readElementText(), QString()};
        } else if (xml.name() == QLatin1String("translation")) {
            // The attribute has to be read before readElementText(), which moves the reader on to
            // the end tag, where no attributes are available.
            const bool unfinished = xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
            const QString text = xml.readElementText();
            // An unfinished entry counts as untranslated even if its element holds text. The
            // comparison with the compiled catalogue then expects the lookup to find nothing for
            // it.
            entry.translation = unfinished ? QString() : text;
            entries.append(entry);
        }
    }
    return entries;
}

// Every translatable text of a generated form: (widget, property, text).
struct FormText
{
    QString widget;
    QString property;
    QString text;
};

// Collects the strings of a .ui file together with the widget and property they belong to, which
// serve to tell which texts may lack an entry and to name the culprit in a failure message. As
// with the catalogue reader, an unopened file gives an empty list and broken XML a shortened one.
QVector<FormText> readFormTexts(const QString &path)
{
    QVector<FormText> texts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return texts;
    QXmlStreamReader xml(&file);
    // A stack of the widgets currently open, innermost last. Widgets nest in a form, so a single
    // name would be wrong for the strings that follow a child's end tag.
    QStringList widgets;
    // The name opened last; it is not restored when an element closes, so it describes the string
    // that comes directly after it.
    QString property;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("widget"))
                widgets.append(xml.attributes().value(QLatin1String("name")).toString());
            else if (xml.name() == QLatin1String("property"))
                property = xml.attributes().value(QLatin1String("name")).toString();
            else if (xml.name() == QLatin1String("item"))
                property = QStringLiteral("item");
            else if (xml.name() == QLatin1String("string")
                     && xml.attributes().value(QLatin1String("notr")) != QLatin1String("true")) {
                const QString text = xml.readElementText();
                // Empty strings need no catalogue entry. The widget is taken with value(), which
                // yields an empty name when no widget is open yet, where last() would need a
                // non-empty list.
                if (!text.isEmpty())
                    texts.append({widgets.value(widgets.size() - 1), property, text});
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("widget")) {
            // The parent becomes the innermost widget again. Well-formed XML pairs each end tag
            // with a start tag, so the list cannot be empty here.
            widgets.removeLast();
        }
    }
    return texts;
}

// The directory macro is joined to the file name by literal concatenation, so the build has to
// define it as a quoted string. For "ru" the name ends in tarvelo_ru_201016.ts.
QString catalogueSource(const QString &language)
{
    return QStringLiteral(CATALOGUE_SOURCE_DIR "/tarvelo_%1_201016.ts").arg(language);
}

} // namespace

// Both catalogues are loaded once and then only read. The tests ask the translators directly
// instead of installing them on the application, so a result depends on the catalogue alone and
// not on the current language.
class CataloguesTest : public QObject
{
    Q_OBJECT

private:
    QTranslator russian;
    QTranslator english;

    // Mirrors what a user sees: the translation if there is one, otherwise the source text. The
    // test is for null, which is how QTranslator reports a missing entry. Any language other than
    // "ru" selects the English catalogue. The source is passed as UTF-8, the encoding translate()
    // expects for its key.
    QString shown(const QString &language, const char *context, const QString &source)
    {
        const QTranslator &catalogue = language == QLatin1String("ru") ? russian : english;
        const QString translation = catalogue.translate(context, source.toUtf8().constData());
        return translation.isNull() ? source : translation;
    }

private slots:
    void initTestCase()
    {
        // Has to run before the loads, which both read from resource paths. If one of the checks
        // fails here, Qt Test runs none of the test functions, so they can rely on loaded
        // catalogues.
        initTarveloResources();
        QVERIFY(russian.load(QStringLiteral(":/resources/translations/tarvelo_ru_201016.qm")));
        QVERIFY(english.load(QStringLiteral(":/resources/translations/tarvelo_en_201016.qm")));
    }

    // The build compiles the committed sources: every translation arrives,
    // and an entry held without one shows the source text.
    void compiledCataloguesMatchTheirSources_data()
    {
        QTest::addColumn<QString>("language");
        // The value does double duty: it becomes part of the source file name and selects the
        // translator to compare with.
        QTest::newRow("Russian") << "ru";
        QTest::newRow("English") << "en";
    }

    void compiledCataloguesMatchTheirSources()
    {
        QFETCH(QString, language);
        const QVector<Entry> entries = readCatalogueSource(catalogueSource(language));
        // Without a lower bound, a missing or unreadable source file would give an empty list and
        // the loop below would pass without checking anything.
        QVERIFY(entries.size() > 300);
        const QTranslator &catalogue = language == QLatin1String("ru") ? russian : english;
        // A lookup by context and source returns one translation, so a second entry with the same
        // pair could not be told apart from the first. The reader does not keep a message's
        // disambiguation comment, so two entries that differ only there count as duplicates too.
        QSet<QPair<QString, QString>> keys;
        for (const Entry &entry : entries) {
            QVERIFY2(!keys.contains({entry.context, entry.source}), qPrintable(entry.source));
            keys.insert({entry.context, entry.source});
            QVERIFY2(entry.translation.isNull() || !entry.translation.isEmpty(), qPrintable(entry.source));
            // Asks the translator directly and not through shown(), which would hide a missing
            // translation behind the source text. An entry held without translation is null on
            // both sides and compares equal.
            const QString found = catalogue.translate(entry.context.toUtf8().constData(), entry.source.toUtf8().constData());
            QCOMPARE(found, entry.translation);
        }
    }

    // Every text of the main window form has its entry in both catalogues;
    // only hints (and the version marks of the title bar and the support
    // address) may be left out, and then they read as stored.
    void everyFormTextResolves()
    {
        const QVector<FormText> texts = readFormTexts(QStringLiteral(MAINWINDOW_UI));
        // Guards against a form that could not be read, which would otherwise leave nothing to
        // check.
        QVERIFY(texts.size() > 100);
        const QSet<QString> mayBeAbsent{QStringLiteral("Tarvelo 2.2"), QStringLiteral("(64)"),
                                        QStringLiteral("support@tarvelo.example")};
        for (const QString &language : {QStringLiteral("ru"), QStringLiteral("en")}) {
            // Rebuilt for each language, so that an entry present in one catalogue cannot cover a
            // gap in the other.
            QSet<QString> held;
            for (const Entry &entry : readCatalogueSource(catalogueSource(language))) {
                // Form texts are looked up under the form's class name, so the same words in a
                // dialog's context do not help. Entries without a translation are included: this
                // test asks whether a text is held, not whether it is translated.
                if (entry.context == QLatin1String("MainWindow"))
                    held.insert(entry.source);
            }
            for (const FormText &text : texts) {
                if (held.contains(text.text) || mayBeAbsent.contains(text.text))
                    continue;
                // What reaches this point has no entry and is not on the short list above, so it
                // passes only as a tool tip. The message names language, property, widget and
                // text, because the loop covers the whole form in one test run.
                QVERIFY2(text.property == QLatin1String("toolTip"),
                         qPrintable(language + QLatin1String(": no entry for the ") + text.property
                                    + QLatin1String(" of ") + text.widget + QLatin1String(": ") + text.text));
            }
        }
    }

    // The ru and en columns hold the text as displayed, so a row whose entry has no translation
    // expects its own source back. Keys are matched exactly: dots, spaces and line ends all count.
    void codeAndDialogTexts_data()
    {
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("ru");
        QTest::addColumn<QString>("en");
        QTest::newRow("read title") << "MainWindow" << "Reading settings" << "Чтение настроек" << "Reading setting";
        // The three dots make this a different key from the row above, and the English results
        // differ as well: "Reading setting" there, "Reading settings..." here.
        QTest::newRow("read progress") << "MainWindow" << "Reading settings..." << "Чтение настроек..."
                                       << "Reading settings...";
        QTest::newRow("full stop added") << "MainWindow" << "Error reading settings\nNo answer from device"
                                         << "Ошибка чтения настроек.\nНет ответа от модема"
                                         << "Error reading settings.\nNo answer from device";
        // The key keeps its CR LF pairs while both translations use plain line feeds. Writing the
        // key with "\n" alone would miss the entry and return the source text.
        QTest::newRow("CR LF in the key") << "MainWindow"
                                          << "To update, click this button\r\nand select the file path.\r\nFirmware Version:"
                                          << "Для обновления ПО на модеме\nнажмите эту кнопку \nи выберите файл прошивки "
                                             "\nс расширением .BIN.\n\nАктуальные версии прошивок:"
                                          << "To update, click this button\nand select the file path.\n\nFirmware Version:";
        QTest::newRow("space before is") << "MainWindow" << "Password for SMS\n is incorrect"
                                         << "Пароль для SMS\n меньше 4 символов" << "Password for SMS\n is incorrect";
        // The lookup does not fill in %1. It must survive in both translations, so that the number
        // can be inserted afterwards.
        QTest::newRow("placeholder") << "MainWindow"
                                     << "Settings are written with errors\n(number of errors: %1).\nError information "
                                        "is in the\nLOG section."
                                     << "Настройки записаны с ошибками\n(количество ошибок: %1).\nИнформация об "
                                        "ошибках находится\nв разделе LOG."
                                     << "Settings are written with errors\n(number of errors: %1).\nError information "
                                        "is in the\nLOG section.";
        // The trailing line feed belongs to the key and to the expected result.
        QTest::newRow("log line held") << "MainWindow" << "CSD connection established\n"
                                       << "CSD connection established\n" << "CSD connection established\n";
        QTest::newRow("retired text") << "MainWindow" << "Server disconnect" << "Отключение от сервера"
                                      << "Server disconnect";
        QTest::newRow("filter") << "MainWindow" << "all files" << "Все файлы" << "All files";
        QTest::newRow("extra menu") << "MainWindow" << "App extra settings" << "Настройки приложения"
                                    << "App extra settings";
        // The same source text as in the "read progress" row, but under another context. There
        // Russian gives a translation, here the English line stays, which shows that the context
        // takes part in the lookup.
        QTest::newRow("wait window keeps its own line") << "WaitWindow" << "Reading settings..."
                                                        << "Reading settings..." << "Reading settings...";
        QTest::newRow("wait window") << "WaitWindow" << "Please wait..." << "Выполнение..." << "Please wait...";
        // The leading spaces of the English text are part of the expectation, since QCOMPARE does
        // not trim.
        QTest::newRow("update button") << "DialogWindow" << "UPDATE" << "ОБНОВИТЬ" << "      UPDATE";
        QTest::newRow("error title") << "DialogWindow" << "Error" << "Ошибка" << "Error";
        QTest::newRow("schedule") << "EventSchedule" << "The calendar" << "Расписание" << "Schedule";
        QTest::newRow("odd/even") << "EventSchedule" << "Odd/even day of the month" << "Четныe/нечетныe дни месяца"
                                  << "Even/odd days of the month";
        QTest::newRow("protocol") << "ClientSettings" << "Qel protocol" << "Qel Collector" << "Qel Collector";
        QTest::newRow("sample header") << "ClientSettings" << "Client #n" << "Client #n" << "Client #n";
        QTest::newRow("field check") << "EditSimProfile" << "Fill in the fields:\nOperator and APN."
                                     << "Необходимо заполнить поля:\nОператор и APN" << "Fill in the fields:\nOperator and APN";
        QTest::newRow("no verification") << "ServerAccessSettings" << "Without identifier" << "Без проверки"
                                         << "Without verification";
        QTest::newRow("program settings") << "TarveloSettings" << "Reduce window" << "Уменьшить окно" << "Reduce window";
        QTest::newRow("password dialog") << "ServiceModeAccess" << "Enter service mode password"
                                         << "Введите пароль сервисного режима" << "Enter service mode password";
        QTest::newRow("change list") << "UpdateInfoWindow" << "Change list" << "Список изменений" << "Change list";
    }

    void codeAndDialogTexts()
    {
        QFETCH(QString, context);
        QFETCH(QString, source);
        QFETCH(QString, ru);
        QFETCH(QString, en);
        // Kept in a variable because both lookups take a pointer into its bytes. Latin-1 is
        // enough, as the context names in the rows are plain ASCII.
        const QByteArray contextName = context.toLatin1();
        QCOMPARE(shown(QStringLiteral("ru"), contextName.constData(), source), ru);
        QCOMPARE(shown(QStringLiteral("en"), contextName.constData(), source), en);
    }

    // Texts the code picks at run time: each keeps its own number or line.
    void dynamicTexts()
    {
        // The source is checked before its translation, which proves the order of the array as
        // well. Day 1 is element 0 and must read "Day 1/", in Russian "День 1/"; in English the
        // source comes back unchanged.
        for (int day = 1; day <= 31; ++day) {
            const QString source = QString::fromLatin1(DynamicTexts::monthDays[day - 1]);
            QCOMPARE(source, QStringLiteral("Day %1/").arg(day));
            QCOMPARE(shown(QStringLiteral("ru"), "EventSchedule", source), QStringLiteral("День %1/").arg(day));
            QCOMPARE(shown(QStringLiteral("en"), "EventSchedule", source), source);
        }
        const char *const lines[] = {"GPIO1", "GPIO2", "GPIO3", "GPO4", "DCD", "DSR", "CTS", "RING"};
        for (int i = 0; i < 16; ++i) {
            const QString source = QString::fromLatin1(DynamicTexts::gpioActions[i]);
            const QString level = i % 2 == 0 ? QStringLiteral("1") : QStringLiteral("0");
            QCOMPARE(source, QStringLiteral("Set %1 to \"%2\"").arg(QLatin1String(lines[i / 2]), level));
            QCOMPARE(shown(QStringLiteral("ru"), "MainWindow", source),
                     QStringLiteral("Уст. %1 в \"%2\"").arg(QLatin1String(lines[i / 2]), level));
        }
        // Keyed by code and not by name, because 25099 and 43701 share one Russian name. A code in
        // the operator table that is absent here yields an empty expected name, so a newly added
        // operator makes the comparison fail until it is entered.
        const QHash<int, QString> russianNames{{25001, "МТС"},     {25002, "Мегафон"},    {25011, "Yota"},
                                               {25020, "Теле2"},   {25037, "Скайлинк"},   {25039, "Ростелеком"},
                                               {25099, "Билайн"},  {43701, "Билайн"}};
        for (const DynamicTexts::OperatorName &name : DynamicTexts::operatorNames)
            QCOMPARE(shown(QStringLiteral("ru"), "MainWindow", QString::fromLatin1(name.name)), russianNames.value(name.code));
        for (int client = 1; client <= 5; ++client)
            QCOMPARE(shown(QStringLiteral("ru"), "ClientSettings", QString::fromLatin1(DynamicTexts::clientHeaders[client - 1])),
                     QStringLiteral("Клиент %1").arg(client));
    }

    // The notices about an unsupported modem software become formatted text
    // whose last words link to the download centre.
    void unsupportedSoftwareNoticesLink()
    {
        const QString source = QStringLiteral("The modem software is not\nsupported by this version\nof Tarvelo. Update\nTarvelo");
        const QString ru = shown(QStringLiteral("ru"), "MainWindow", source);
        const QString en = shown(QStringLiteral("en"), "MainWindow", source);
        // Qt's widgets use this same check to decide whether a text in automatic format is drawn
        // as markup. If it failed, a user would see the tags themselves.
        QVERIFY(Qt::mightBeRichText(ru));
        // The pattern demands a non-empty http or https target around exactly these words, but
        // leaves the address itself open.
        QVERIFY(ru.contains(QRegularExpression(QStringLiteral("<a href=\"https?://[^\"]+\">центре загрузок</a>"))));
        QVERIFY(en.contains(QRegularExpression(QStringLiteral("<a href=\"https?://[^\"]+\">download center</a>"))));
        QVERIFY(en.contains(QStringLiteral("font-size:18px")));
        // A second notice with its own key, which goes on differently after "Update". The font
        // size tells the two results apart: 19 px here, 18 px for the one above.
        const QString older = shown(QStringLiteral("en"), "MainWindow",
                                    QStringLiteral("The modem software is not\nsupported by this version\nof Tarvelo. "
                                                   "Update the\nmodem software or use the\nappropriate version\nof Tarvelo"));
        QVERIFY(older.contains(QStringLiteral("font-size:19px")));
    }

    void fallback_data()
    {
        // The warnings column counts the candidates that are tried and fail before one loads.
        // Broken files that are not reached do not count.
        QTest::addColumn<QStringList>("files");   // folder/name; "!" before the name: a broken file
        QTest::addColumn<QString>("chosenByName");
        QTest::addColumn<QString>("loaded");
        QTest::addColumn<int>("warnings");
        QTest::newRow("a broken newer file falls back to the compiled-in one")
                << QStringList{"resources/tarvelo_ru_5.qm", "program/!tarvelo_ru_9.qm"}
                << "program/tarvelo_ru_9.qm" << "resources/tarvelo_ru_5.qm" << 1;
        // File 8 fails with one warning, then 7 from the same folder is taken ahead of 3 from the
        // other folder.
        QTest::newRow("next best number in the same folder")
                << QStringList{"resources/tarvelo_ru_3.qm", "program/tarvelo_ru_7.qm", "program/!tarvelo_ru_8.qm"}
                << "program/tarvelo_ru_8.qm" << "program/tarvelo_ru_7.qm" << 1;
        // The broken file 2 is not tried because 4 loads first, hence zero warnings.
        QTest::newRow("a sound file is taken without a warning")
                << QStringList{"resources/!tarvelo_ru_2.qm", "program/tarvelo_ru_4.qm"}
                << "program/tarvelo_ru_4.qm" << "program/tarvelo_ru_4.qm" << 0;
        // Both candidates fail, 4 and 2, which makes two warnings and an empty result.
        QTest::newRow("nothing loads") << QStringList{"resources/!tarvelo_ru_2.qm", "program/!tarvelo_ru_4.qm"}
                                       << "program/tarvelo_ru_4.qm" << "" << 2;
        QTest::newRow("an empty file") << QStringList{"resources/tarvelo_ru_1.qm", "program/!tarvelo_ru_2.qm"}
                                       << "program/tarvelo_ru_2.qm" << "resources/tarvelo_ru_1.qm" << 1;
    }

    void fallback()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, chosenByName);
        QFETCH(QString, loaded);
        QFETCH(int, warnings);
        // Each row gets its own folder tree, which is deleted when this object goes out of scope,
        // so files of one row cannot influence the next.
        QTemporaryDir root;
        // Opening a file for writing does not create missing folders, so both have to exist before
        // the loop.
        QDir().mkpath(root.filePath(QStringLiteral("resources")));
        QDir().mkpath(root.filePath(QStringLiteral("program")));
        QFile good(QStringLiteral(":/resources/translations/tarvelo_ru_201016.qm"));
        QVERIFY(good.open(QIODevice::ReadOnly));
        // The working files are copies of a real compiled catalogue under other names, so they
        // differ from the broken ones in content alone.
        const QByteArray catalogue = good.readAll();
        // Taken by value, because the mark is stripped from the name before it becomes a path.
        for (QString file : files) {
            const bool broken = file.contains(QLatin1Char('!'));
            file.remove(QLatin1Char('!'));
            QFile out(root.filePath(file));
            QVERIFY(out.open(QIODevice::WriteOnly));
            // In the "an empty file" row nothing is written, and opening for writing leaves a file
            // of zero bytes. The QByteArray makes this a comparison of the characters, where two
            // plain char pointers would be compared by address.
            if (broken && QTest::currentDataTag() != QByteArray("an empty file"))
                out.write("not a catalogue, half a download");
            else if (!broken)
                out.write(catalogue);
        }
        const QStringList folders{root.filePath(QStringLiteral("resources")), root.filePath(QStringLiteral("program"))};
        // The choice by name must still return the broken file. That difference from the result
        // below is what the rows are about.
        QCOMPARE(findTranslationFiles(folders).russian, root.filePath(chosenByName));
        // Expected messages have to be registered before the call that prints them. Each
        // registration absorbs one message, and one that does not arrive fails the test, so a
        // missing warning is noticed.
        for (int i = 0; i < warnings; ++i)
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Translation file cannot be loaded")));
        const TranslationFiles files2 = findLoadableTranslationFiles(folders);
        // The empty case is handled separately because filePath() with an empty name returns the
        // folder itself.
        QCOMPARE(files2.russian, loaded.isEmpty() ? QString() : root.filePath(loaded));
        // No row creates an English file, so that side has to stay empty throughout.
        QCOMPARE(files2.english, QString());
    }
};

// The include after this line is needed because a class with Q_OBJECT is declared in a .cpp file,
// so moc's output has to be compiled into the same unit.
QTEST_MAIN(CataloguesTest)
#include "tst_catalogues.moc"
