#include "app/startup.h"
#include "resources/initresources.h"
#include "testenvironment.h"

#include <QDir>
#include <QtTest>

namespace {

struct Catalogue
{
    QString folder;   // "resources" or "program"
    QString name;
    int ageSeconds;   // how long ago it was modified
};

} // namespace

Q_DECLARE_METATYPE(QList<Catalogue>)

class TranslationFilesTest : public QObject
{
    Q_OBJECT

private slots:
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
        QTest::addColumn<QString>("russian");
        QTest::addColumn<QString>("english");

        QTest::newRow("program folder with a greater number wins")
                << QList<Catalogue>{{"resources", "tarvelo_ru_3.qm", 100}, {"program", "tarvelo_ru_5.qm", 100}}
                << "program/tarvelo_ru_5.qm" << "";
        QTest::newRow("equal numbers keep the compiled-in one")
                << QList<Catalogue>{{"resources", "tarvelo_ru_3.qm", 100}, {"program", "tarvelo_ru_3.qm", 10}}
                << "resources/tarvelo_ru_3.qm" << "";
        QTest::newRow("a smaller number in the program folder is ignored")
                << QList<Catalogue>{{"resources", "tarvelo_en_9.qm", 100}, {"program", "tarvelo_en_4.qm", 10}}
                << "" << "resources/tarvelo_en_9.qm";
        QTest::newRow("an English file without a number is never chosen")
                << QList<Catalogue>{{"resources", "tarvelo_en.qm", 100}, {"program", "tarvelo_en_x.qm", 10}}
                << "" << "";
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
        const QDateTime now = QDateTime::currentDateTime();
        for (const Catalogue &catalogue : catalogues) {
            QFile file(root.filePath(catalogue.folder + QLatin1Char('/') + catalogue.name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("qm");
            file.flush();
            QVERIFY(file.setFileTime(now.addSecs(-catalogue.ageSeconds), QFileDevice::FileModificationTime));
        }
        const TranslationFiles files = findTranslationFiles(
                {root.filePath(QStringLiteral("resources")), root.filePath(QStringLiteral("program"))});
        QCOMPARE(files.russian, russian.isEmpty() ? QString() : root.filePath(russian));
        QCOMPARE(files.english, english.isEmpty() ? QString() : root.filePath(english));
    }

    void compiledInCataloguesAreFound()
    {
        initTarveloResources();
        TestEnvironment environment;
        environment.applyToThisProcess();
        const TranslationFiles files = findTranslationFiles();
        QCOMPARE(files.russian, QStringLiteral(":/resources/translations/tarvelo_ru_201016.qm"));
        QCOMPARE(files.english, QStringLiteral(":/resources/translations/tarvelo_en_201016.qm"));
    }
};

QTEST_GUILESS_MAIN(TranslationFilesTest)
#include "tst_translationfiles.moc"
