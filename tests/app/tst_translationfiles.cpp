/*
 * Checks how the Russian and the English translation file are picked from several folders. The
 * first tests go by names and times alone: number() covers the number read from a file name, and
 * choice() lays out dummy files and asks findTranslationFiles() which of them win.
 * damagedCataloguesArePassedOver() then works with a real catalogue and
 * findLoadableTranslationFiles(), which also has to turn away files that cannot be used. The last
 * test ties this to the catalogues compiled into the program, which must be registered by
 * initTarveloResources() before their paths exist.
 */
#include "app/startup.h"
#include "resources/initresources.h"
#include "testenvironment.h"

#include <QDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// One dummy file for choice(). A greater age means an older file, since it is subtracted from the
// current time.
struct Catalogue
{
    QString folder;   // "resources" or "program"
    QString name;
    int ageSeconds;   // how long ago it was modified
};

// Replaces the whole content, so the damage test can write to the same path again and again. The
// file is closed on return and can be read at once.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

// The (context, source) pairs of a .ts file.
QVector<QPair<QByteArray, QByteArray>> sourceTexts(const QString &tsPath)
{
    // Stays empty when the file cannot be opened; the caller's check on the number of texts
    // catches that.
    QVector<QPair<QByteArray, QByteArray>> texts;
    QFile file(tsPath);
    if (!file.open(QIODevice::ReadOnly))
        return texts;
    QXmlStreamReader xml(&file);
    QByteArray context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // A context gives its name once, ahead of its messages, so the name is kept and paired
        // with each source text until the next one comes.
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText().toUtf8();
        else if (xml.name() == QLatin1String("source"))
            texts.append({context, xml.readElementText().toUtf8()});
    }
    return texts;
}

} // namespace

// Lets a list of catalogues be a column of test data, which QTest stores as a QVariant. It has to
// stand outside any namespace and before the first use.
Q_DECLARE_METATYPE(QList<Catalogue>)

class TranslationFilesTest : public QObject
{
    Q_OBJECT

private slots:
    // Zero stands for every kind of missing number. The number must follow the language code and
    // an underscore directly: "tarvelo_en_12_beta" gives 12, while "tarvelo_rux_5" gives 0 for
    // "ru".
    void number_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("number");
        QTest::newRow("plain") << "tarvelo_ru_201016" << "ru" << 201016;
        QTest::newRow("followed by a suffix") << "tarvelo_en_12_beta" << "en" << 12;
        QTest::newRow("no number") << "tarvelo_en" << "en" << 0;
        QTest::newRow("empty number") << "tarvelo_ru_" << "ru" << 0;
        QTest::newRow("not numeric") << "tarvelo_ru_abc" << "ru" << 0;
        QTest::newRow("prefixed name") << "old_tarvelo_ru_7" << "ru" << 7;
        QTest::newRow("no underscore after code") << "tarvelo_rux_5" << "ru" << 0;
    }

    void number()
    {
        QFETCH(QString, name);
        QFETCH(QString, language);
        QFETCH(int, number);
        QCOMPARE(translationFileNumber(name, language), number);
    }

    void choice_data()
    {
        QTest::addColumn<QList<Catalogue>>("catalogues");
        // The expected files are given relative to the test's root folder; an empty text means
        // that no file may be chosen for that language.
        QTest::addColumn<QString>("russian");
        QTest::addColumn<QString>("english");

        QTest::newRow("program folder with a greater number wins")
                << QList<Catalogue>{{"resources", "tarvelo_ru_3.qm", 100}, {"program", "tarvelo_ru_5.qm", 100}}
                << "program/tarvelo_ru_5.qm" << "";
        // The file in the program folder is the newer one here, 10 seconds old against 100, and
        // still loses: age does not count between folders.
        QTest::newRow("equal numbers keep the compiled-in one")
                << QList<Catalogue>{{"resources", "tarvelo_ru_3.qm", 100}, {"program", "tarvelo_ru_3.qm", 10}}
                << "resources/tarvelo_ru_3.qm" << "";
        QTest::newRow("a smaller number in the program folder is ignored")
                << QList<Catalogue>{{"resources", "tarvelo_en_9.qm", 100}, {"program", "tarvelo_en_4.qm", 10}}
                << "" << "resources/tarvelo_en_9.qm";
        QTest::newRow("an English file without a number is never chosen")
                << QList<Catalogue>{{"resources", "tarvelo_en.qm", 100}, {"program", "tarvelo_en_x.qm", 10}}
                << "" << "";
        // By name the a file would come first, but it is 500 seconds old and the b file only 50,
        // so the row tells order by time from order by name.
        QTest::newRow("equal numbers in one folder: the newest is examined first")
                << QList<Catalogue>{{"resources", "a_tarvelo_ru_4.qm", 500}, {"resources", "b_tarvelo_ru_4.qm", 50}}
                << "resources/b_tarvelo_ru_4.qm" << "";
        QTest::newRow("both languages at once")
                << QList<Catalogue>{{"resources", "tarvelo_ru_2.qm", 100}, {"resources", "tarvelo_en_1.qm", 100},
                                    {"program", "tarvelo_en_3.qm", 100}, {"program", "readme.qm", 100}}
                << "resources/tarvelo_ru_2.qm" << "program/tarvelo_en_3.qm";
    }

    void choice()
    {
        QFETCH(QList<Catalogue>, catalogues);
        QFETCH(QString, russian);
        QFETCH(QString, english);
        QTemporaryDir root;
        QDir().mkpath(root.filePath(QStringLiteral("resources")));
        QDir().mkpath(root.filePath(QStringLiteral("program")));
        // Taken once for all files, so the differences between their ages are exactly those in the
        // table.
        const QDateTime now = QDateTime::currentDateTime();
        for (const Catalogue &catalogue : catalogues) {
            QFile file(root.filePath(catalogue.folder + QLatin1Char('/') + catalogue.name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            // These two bytes are no real catalogue, so the choice here cannot depend on the
            // content.
            file.write("qm");
            // Written out before the time is set; a write left until closing would set the
            // modification time to the present again.
            file.flush();
            QVERIFY(file.setFileTime(now.addSecs(-catalogue.ageSeconds), QFileDevice::FileModificationTime));
        }
        // The order of the folders matters: with equal numbers the file from the first one is
        // kept.
        const TranslationFiles files = findTranslationFiles(
                {root.filePath(QStringLiteral("resources")), root.filePath(QStringLiteral("program"))});
        QCOMPARE(files.russian, russian.isEmpty() ? QString() : root.filePath(russian));
        QCOMPARE(files.english, english.isEmpty() ? QString() : root.filePath(english));
    }

    // A damaged catalogue in the program folder, however high its number, is
    // passed over for the next one: none that is taken can make a lookup
    // read past its end. Every source text of the catalogue is looked up in
    // each one taken, with four bytes spoilt at one place after another.
    void damagedCataloguesArePassedOver()
    {
        initTarveloResources();
        QFile builtIn(QStringLiteral(":/resources/translations/tarvelo_en_201016.qm"));
        QVERIFY(builtIn.open(QIODevice::ReadOnly));
        const QByteArray genuine = builtIn.readAll();
        const QVector<QPair<QByteArray, QByteArray>> texts = sourceTexts(QStringLiteral(ENGLISH_TS_FILE));
        // Guards against a missing or nearly empty source file, with which the lookups below would
        // test next to nothing.
        QVERIFY(texts.size() > 100);
        QTemporaryDir program;
        // The number is far greater than that of the compiled-in file, so this file is preferred
        // whenever it is accepted.
        const QString damagedPath = program.filePath(QStringLiteral("tarvelo_en_999999999.qm"));
        const QStringList folders{QStringLiteral(":/resources/translations/"), program.path()};

        // The undamaged copy has to be chosen first. This shows that any refusal below comes from
        // the damage and not from the name or the folder.
        writeFile(damagedPath, genuine);
        QCOMPARE(findLoadableTranslationFiles(folders).english, damagedPath);

        int refused = 0;
        // Spreads about 1500 places over the file: 300,000 bytes give a step of 200. For a file
        // under 1500 bytes the division gives 0, and qMax() keeps the loop moving.
        const int step = qMax(1, genuine.size() / 1500);
        // The first 16 bytes are never spoilt, and the condition keeps the four replaced bytes
        // within the file, so its length stays the same.
        for (int at = 16; at + 4 <= genuine.size(); at += step) {
            // Each round starts from the genuine bytes, so only one place is damaged at a time.
            QByteArray damaged = genuine;
            damaged.replace(at, 4, QByteArray(4, char(0x7f)));
            writeFile(damagedPath, damaged);
            const QString chosen = findLoadableTranslationFiles(folders).english;
            // A refused file must lead to the compiled-in one, not to no file at all.
            if (chosen != damagedPath) {
                QCOMPARE(chosen, QStringLiteral(":/resources/translations/tarvelo_en_201016.qm"));
                ++refused;
                continue;
            }
            QTranslator translator;
            QVERIFY(translator.load(chosen));
            // The results are ignored, as spoilt bytes may well give a wrong text. What counts is
            // that each lookup returns without a crash.
            for (const auto &text : texts)
                translator.translate(text.first.constData(), text.second.constData());
        }
        // Lengths and offsets are spoilt often enough among these.
        QVERIFY2(refused > 10, QByteArray::number(refused));
    }

    void compiledInCataloguesAreFound()
    {
        initTarveloResources();
        TestEnvironment environment;
        environment.applyToThisProcess();
        const TranslationFiles files = findTranslationFiles();
        // The number is part of the compiled-in files' names, so these paths change whenever the
        // files get a new one.
        QCOMPARE(files.russian, QStringLiteral(":/resources/translations/tarvelo_ru_201016.qm"));
        QCOMPARE(files.english, QStringLiteral(":/resources/translations/tarvelo_en_201016.qm"));
    }
};

// Creates an application object without a user interface, so this test needs no display.
QTEST_GUILESS_MAIN(TranslationFilesTest)
#include "tst_translationfiles.moc"
