// The dialogs' own re-translation: each puts its form texts in the language
// of the catalogue in force.
#include "dialogs/dialogwindow.h"
#include "dialogs/settingsdialogs.h"
#include "dialogs/servicemodeaccess.h"
#include "dialogs/tarvelosettings.h"
#include "dialogs/waitwindow.h"
#include "resources/initresources.h"
#include "testenvironment.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTextDocument>
#include <QTranslator>
#include <QtTest>

// Runs real dialogs through their own retranslate() and compares what the child widgets then show
// in Russian and English. The usual path in a test is to build a dialog on the parent window, put
// a catalogue in force with useCatalogue(), call retranslate() and read a child by object name.
// The two translators are loaded once in initTestCase(), after the resources they come from; the
// pointer to the installed one is shared state, which cleanup() resets after each test.
// settingsDialogs() does the same from a table for four dialogs.
class DialogTextsTest : public QObject
{
    Q_OBJECT

private:
    TestEnvironment environment;
    QWidget window;
    QTranslator russian;
    QTranslator english;
    // The translator now in force, or null for none. Not owned: it points at one of the two
    // members above, which must stay alive while installed because Qt keeps only the pointer.
    QTranslator *installed = nullptr;

    // Keeps at most one catalogue in force. Qt searches installed translators from the newest to
    // the oldest, so if Russian stayed beneath English, a text missing from the English catalogue
    // would come out in Russian instead of in its source words.
    void useCatalogue(QTranslator *catalogue)
    {
        if (installed)
            QCoreApplication::removeTranslator(installed);
        installed = catalogue;
        if (installed)
            QCoreApplication::installTranslator(installed);
    }

    // Returns a marker text with the missing name when no such child of type T exists, so the
    // comparison fails and names the widget instead of reading through a null pointer. T may be a
    // base class: QAbstractButton also finds push buttons.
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
        // Has to come before the two load() calls, which read the catalogues from resource paths.
        initTarveloResources();
        QVERIFY(russian.load(QStringLiteral(":/resources/translations/tarvelo_ru_201016.qm")));
        QVERIFY(english.load(QStringLiteral(":/resources/translations/tarvelo_en_201016.qm")));
        window.resize(1041, 793);
    }

    // Qt Test calls this after each test function and each data row, also when a failed comparison
    // left the test early, so a catalogue cannot leak into the next one.
    void cleanup()
    {
        useCatalogue(nullptr);
    }

    void messageDialog()
    {
        DialogWindow dialog(&window);
        // Installed after the dialog was built, so the Russian words can only have come from
        // retranslate() and not from the constructor.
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
        // The leading quote and bracket close the link tag's attribute, so the check finds a link
        // with these words whatever its address is.
        QVERIFY(notice.contains(QStringLiteral("\">download center</a>")));
    }

    void passwordDialogEmptiesItsField()
    {
        ServiceModeAccess dialog(&window);
        auto *field = dialog.findChild<QLineEdit *>(QStringLiteral("lineEdit_service_pwd"));
        QVERIFY(field);
        // Any non-empty value would do; with an empty one the later comparison would hold without
        // retranslate() clearing anything.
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

    // The settings dialogs: a text per context in each catalogue, through the
    // dialog's own retranslate(). "hint" compares the visible text of the
    // widget's tool tip, "item N" a combo box's item.
    void settingsDialogs_data()
    {
        // Rows must stream their values in the order of these columns: Russian is the fourth,
        // English the fifth. Plain literals are accepted for QString columns because Qt Test
        // converts them.
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("ruText");
        QTest::addColumn<QString>("enText");
        QTest::newRow("server access: identification")
                << "ServerAccessSettings" << "comboBox_server_identifier" << "item 0" << QStringLiteral("Без проверки")
                << "Without verification";
        QTest::newRow("server access: title") << "ServerAccessSettings" << "label_headline_access_settings_2" << "text"
                                              << QStringLiteral("Параметры доступа") << "Access settings";
        QTest::newRow("server access: PSW= is no text of the catalogue")
                << "ServerAccessSettings" << "label_PSW_start_3" << "text" << "PSW=" << "PSW=";
        QTest::newRow("schedule: title") << "EventSchedule" << "label_headline_4" << "text"
                                         << QStringLiteral("Расписание") << "Schedule";
        QTest::newRow("schedule: odd/even") << "EventSchedule" << "comboBox_mode" << "item 2"
                                            << QStringLiteral("Четныe/нечетныe дни месяца") << "Even/odd days of the month";
        QTest::newRow("schedule: Monday") << "EventSchedule" << "pushButton_mo" << "text" << QStringLiteral("Пн") << "Mo";
        QTest::newRow("client: protocol") << "ClientSettings" << "comboBox_client_protocol" << "item 2"
                                          << QStringLiteral("Мой протокол") << "My protocol";
        QTest::newRow("client: Qel") << "ClientSettings" << "comboBox_client_protocol" << "item 1" << "Qel Collector"
                                     << "Qel Collector";
        // The same Russian words stand in both language columns: this hint is expected to stay
        // Russian under the English catalogue.
        QTest::newRow("client: Russian hint") << "ClientSettings" << "label_client_main_port" << "hint"
                                              << QStringLiteral("Порт основного сервера")
                                              << QStringLiteral("Порт основного сервера");
        QTest::newRow("operator: edit page") << "EditSimProfile" << "label_headline_4" << "text"
                                             << QStringLiteral("Редактировать профиль") << "Edit current profile";
        QTest::newRow("operator: Russian hint") << "EditSimProfile" << "label_device_password_add" << "hint"
                                                << QStringLiteral("Пароль (Password) для подключения к GPRS-сети. "
                                                                  "Предоставляется мобильным оператором")
                                                << QStringLiteral("Пароль (Password) для подключения к GPRS-сети. "
                                                                  "Предоставляется мобильным оператором");
        QTest::newRow("operator: placeholder") << "EditSimProfile" << "lineEdit_operator_add" << "placeholder"
                                               << QStringLiteral("Введите название профиля") << "Enter operator";
    }

    void settingsDialogs()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, widget);
        QFETCH(QString, what);
        QFETCH(QString, ruText);
        QFETCH(QString, enText);
        EditSimProfile operators(&window);
        ServerAccessSettings access(&window);
        EventSchedule schedule(&window);
        ClientSettings client(&window);
        const QList<QDialog *> dialogs{&operators, &access, &schedule, &client};
        auto retranslate = [&] {
            operators.retranslate();
            access.retranslate();
            schedule.retranslate();
            client.retranslate();
        };
        QWidget *target = nullptr;
        for (QDialog *d : dialogs) {
            // The table's dialog column is matched with the object name, so a wrong dialog or
            // widget name leaves target null and stops at the check below.
            if (d->objectName() == dialog)
                target = d->findChild<QWidget *>(widget);
        }
        QVERIFY(target);
        auto shown = [&]() -> QString {
            // For "item 2", mid(5) leaves "2", so the third entry is read. Such a row must name a
            // combo box, as the cast gives null for anything else.
            if (what.startsWith(QLatin1String("item ")))
                return qobject_cast<QComboBox *>(target)->itemText(what.mid(5).toInt());
            if (what == QLatin1String("hint")) {
                QTextDocument document;
                // Rendering the tool tip's HTML drops the tags, so the table can hold plain words;
                // trimmed() removes blank space at both ends.
                document.setHtml(target->toolTip());
                return document.toPlainText().trimmed();
            }
            if (what == QLatin1String("placeholder"))
                return target->property("placeholderText").toString();
            return target->property("text").toString();
        };
        // Russian comes twice, before and after English, so a text that changes once but does not
        // change back is caught.
        for (const bool ru : {true, false, true}) {
            useCatalogue(ru ? &russian : &english);
            retranslate();
            QCOMPARE(shown(), ru ? ruText : enText);
        }
    }

    void theClientTitleFollowsTheCatalogue()
    {
        ClientSettings client(&window);
        useCatalogue(&russian);
        client.retranslate();
        // Called again after each retranslate(): the number in the title comes from this argument,
        // and the title is read only after both calls.
        client.prepareWindow(2, false);
        QCOMPARE(textOf<QLabel>(&client, "label_headline_client_settings"), QStringLiteral("Клиент 2"));
        useCatalogue(&english);
        client.retranslate();
        client.prepareWindow(2, false);
        QCOMPARE(textOf<QLabel>(&client, "label_headline_client_settings"), QStringLiteral("Client 2"));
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
