// The dialogs' own re-translation: each puts its form texts in the language
// of the catalogue in force.
#include "dialogs/dialogwindow.h"
#include "dialogs/servicemodeaccess.h"
#include "dialogs/tarvelosettings.h"
#include "dialogs/waitwindow.h"
#include "resources/initresources.h"
#include "testenvironment.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTextDocument>
#include <QTranslator>
#include <QtTest>

class DialogTextsTest : public QObject
{
    Q_OBJECT

private:
    TestEnvironment environment;
    QWidget window;
    QTranslator russian;
    QTranslator english;
    QTranslator *installed = nullptr;

    void useCatalogue(QTranslator *catalogue)
    {
        if (installed)
            QCoreApplication::removeTranslator(installed);
        installed = catalogue;
        if (installed)
            QCoreApplication::installTranslator(installed);
    }

    template<typename T>
    static QString textOf(QWidget *dialog, const char *name)
    {
        T *child = dialog->findChild<T *>(QLatin1String(name));
        return child ? child->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
    }

private slots:
    void initTestCase()
    {
        environment.applyToThisProcess();
        initTarveloResources();
        QVERIFY(russian.load(QStringLiteral(":/resources/translations/tarvelo_ru_201016.qm")));
        QVERIFY(english.load(QStringLiteral(":/resources/translations/tarvelo_en_201016.qm")));
        window.resize(1041, 793);
    }

    void cleanup()
    {
        useCatalogue(nullptr);
    }

    void messageDialog()
    {
        DialogWindow dialog(&window);
        useCatalogue(&russian);
        dialog.retranslate();
        QCOMPARE(textOf<QAbstractButton>(&dialog, "pushButton_dialog_yes"), QStringLiteral("ДА"));
        QCOMPARE(textOf<QAbstractButton>(&dialog, "pushButton_not_supported_update"), QStringLiteral("ОБНОВИТЬ"));
        QCOMPARE(textOf<QAbstractButton>(&dialog, "pushButton_enable_interface_converter"), QStringLiteral("АКТИВИРОВАТЬ"));
        useCatalogue(&english);
        dialog.retranslate();
        QCOMPARE(textOf<QAbstractButton>(&dialog, "pushButton_not_supported_update"), QStringLiteral("      UPDATE"));
        QCOMPARE(textOf<QAbstractButton>(&dialog, "pushButton_dialog_yes"), QStringLiteral("YES"));
        // The sample text about a newer modem software links to the download centre.
        const QString notice = textOf<QLabel>(&dialog, "label_not_supported_text");
        QVERIFY(Qt::mightBeRichText(notice));
        QVERIFY(notice.contains(QStringLiteral("\">download center</a>")));
    }

    void passwordDialogEmptiesItsField()
    {
        ServiceModeAccess dialog(&window);
        auto *field = dialog.findChild<QLineEdit *>(QStringLiteral("lineEdit_service_pwd"));
        QVERIFY(field);
        field->setText(QStringLiteral("4321"));
        useCatalogue(&russian);
        dialog.retranslate();
        QCOMPARE(field->text(), QString());
        QCOMPARE(field->placeholderText(), QStringLiteral("Введите пароль сервисного режима"));
        QCOMPARE(textOf<QLabel>(&dialog, "label_device_operator_add"), QStringLiteral("ВВЕДИТЕ ПАРОЛЬ"));
        QCOMPARE(textOf<QLabel>(&dialog, "label_headline_service_mode"), QStringLiteral("Сервисный режим"));
    }

    void programSettings()
    {
        TarveloSettings dialog(&window);
        useCatalogue(&russian);
        dialog.retranslate();
        QCOMPARE(textOf<QLabel>(&dialog, "label_reduce_win"), QStringLiteral("Уменьшить окно"));
        QCOMPARE(textOf<QAbstractButton>(&dialog, "pushButton_ok"), QStringLiteral("СОХРАНИТЬ"));
        QCOMPARE(textOf<QAbstractButton>(&dialog, "pushButton_cancel"), QStringLiteral("ОТМЕНА"));
        useCatalogue(&english);
        dialog.retranslate();
        QCOMPARE(textOf<QAbstractButton>(&dialog, "pushButton_cancel"), QStringLiteral("CANCEL"));
    }

    // Its own second line is held without translation: the main window puts
    // its translated progress text there.
    void progressWindow()
    {
        WaitWindow wait(&window);
        useCatalogue(&russian);
        wait.retranslate();
        QCOMPARE(textOf<QLabel>(&wait, "label_headline_name"), QStringLiteral("Выполнение..."));
        QCOMPARE(textOf<QLabel>(&wait, "label_progress_text"), QStringLiteral("Reading settings..."));
    }
};

QTEST_MAIN(DialogTextsTest)
#include "tst_dialogtexts.moc"
