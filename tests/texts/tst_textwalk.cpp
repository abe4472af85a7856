// Every text of the main window and of every dialog fits its widget in one
// language (WALK_LANGUAGE: this file is built once per language). The window is
// started in that language as the program starts it, then each dialog is opened
// as the user meets it.
//
// A dialog joins the walk with one entry in dialogVisits(): it opens the dialog
// in each state that shows other texts and hands it to walk() while it is up. A
// dialog of the main window that is in no entry fails the walk.

#include "mainwindowharness.h"
#include "textfit.h"
#include "ui_mainwindow.h"

#include "app/startup.h"
#include "dialogs/dialogwindow.h"
#include "dialogs/servicemodeaccess.h"
#include "dialogs/settingsdialogs.h"
#include "dialogs/tarvelosettings.h"
#include "dialogs/waitwindow.h"

#include <QDialog>
#include <QRegularExpression>
#include <QSettings>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include <cstdio>
#include <functional>
#include <iterator>

namespace {

const QString language = QStringLiteral(WALK_LANGUAGE);

// Texts that may not fit, each with the reason it must stay so: the text is
// wider than its field in Arial's own metrics, which the forms were made for,
// and the field has no free room beside it to grow into. A row names the
// widgets as the clip report does (a regular expression) and the language; a
// row that matches nothing fails the walk, so the list stays as short as it can.
struct KnownClip
{
    const char *widgets;
    const char *language;
    const char *reason;
};

const KnownClip knownClips[] = {
        {R"(comboBox_schedule_server_number_on_\d+\[item [0-4]\])", "ru",
         "\"Подключение Клиент N\" (17 px) in a text field of 175 px: the event table's columns leave the "
         "combo box no more room; its open list shows the item whole"},
        {R"(comboBox_schedule_server_number_off_19\[item 5\])", "ru",
         "\"Отключение от сервера\" (17 px) in a text field of 175 px: the event table's columns leave the "
         "combo box no more room; its open list shows the item whole"},
        {R"(comboBox_schedule_event_sleep_mode_\d+\[item 0\])", "ru",
         "\"Выход из спящего режима\" (15 px) in a text field of 175 px: the event table's columns leave the "
         "combo box no more room; its open list shows the item whole"},
        {R"(label_com_packet_size_(232|485))", "ru",
         "\"Ограничение пакета, байт:\" reaches its spin box; the last pixel column of the colon lies under it"},
        {R"(label_pull_up_down_gpio4)", "en",
         "\"Output voltage:\": the output-voltage combo box overlaps the caption's last two pixels, where the "
         "colon ends"},
};

// The row of knownClips that lets the clip stay, or -1.
int knownRow(const TextClip &clip)
{
    for (int row = 0; row < int(std::size(knownClips)); ++row) {
        const KnownClip &known = knownClips[row];
        const QRegularExpression widgets(QRegularExpression::anchoredPattern(QString::fromUtf8(known.widgets)));
        if (language == QLatin1String(known.language) && widgets.match(clip.widget).hasMatch())
            return row;
    }
    return -1;
}

QString tr(const char *source)
{
    return QCoreApplication::translate("MainWindow", source);
}

using Walk = std::function<void(QWidget *dialog, const QString &state)>;

// Runs a modal dialog's own loop and walks the dialog from inside it.
void walkModal(QDialog *dialog, const QString &state, const Walk &walk, const std::function<void()> &open)
{
    QTimer::singleShot(0, dialog, [=] {
        walk(dialog, state);
        dialog->close();
    });
    open();
}

void walkShown(QWidget *dialog, const QString &state, const Walk &walk)
{
    dialog->show();
    walk(dialog, state);
    dialog->hide();
}

struct DialogVisit
{
    const char *name;
    std::function<void(MainWindow *, const Walk &)> open;
};

// The program's messages, by kind, as its code shows them; a message joins the
// walk with a row.
struct Message
{
    int kind;
    const char *title;
    const char *text;
};

const Message messages[] = {
        {0, "", "WARNING:\nWrong service mode password"},
        {1, "Reading settings", "Settings were successfully read"},
        {1, "Open settings", "The configuration file is successfully\nloaded into the program"},
        {5, "Reading settings", "Error reading settings\nNo answer from device"},
        {5, "Warning", "Unsupported version of the set\nfile. Errors may occurred"},
        {11, "Warning", "You save the file to\nthe system directory.\nChange file path?"},
};

QVector<DialogVisit> dialogVisits()
{
    return {
            {"DialogWindow",
             [](MainWindow *window, const Walk &walk) {
                 DialogWindow *dialog = window->dialogWindow;
                 for (const Message &message : messages) {
                     walkModal(dialog, QStringLiteral("kind %1, \"%2\"").arg(message.kind).arg(message.text), walk,
                               [&] { dialog->showDialog(message.kind, tr(message.title), tr(message.text)); });
                 }
                 // The interface-converter pages show the form's own texts.
                 walkModal(dialog, QStringLiteral("kind 8"), walk, [&] { dialog->showDialog(8, {}, {}); });
                 walkModal(dialog, QStringLiteral("kind 9"), walk,
                           [&] { dialog->showDialog(9, QStringLiteral("visible"), QStringLiteral("COM13")); });
             }},
            {"WaitWindow",
             [](MainWindow *window, const Walk &walk) {
                 window->waitWindow->showWait(tr("Writing settings..."));
                 window->waitWindow->setProgress(100);
                 walk(window->waitWindow, QStringLiteral("writing, 100%"));
                 window->waitWindow->close();
             }},
            {"ServiceModeAccess",
             [](MainWindow *window, const Walk &walk) {
                 window->serviceModeAccess->setPosition();
                 walkShown(window->serviceModeAccess, QString(), walk);
             }},
            {"TarveloSettings",
             [](MainWindow *window, const Walk &walk) {
                 window->tarveloSettings->prepareWindow();
                 walkShown(window->tarveloSettings, QString(), walk);
             }},
            {"ClientSettings",
             [](MainWindow *window, const Walk &walk) {
                 for (bool parallel : {false, true}) {
                     window->clientSettings->prepareWindow(5, parallel);
                     walkShown(window->clientSettings, parallel ? QStringLiteral("parallel") : QString(), walk);
                 }
             }},
            {"ServerAccessSettings",
             [](MainWindow *window, const Walk &walk) { walkShown(window->serverAccessSettings, QString(), walk); }},
            {"EditSimProfile",
             [](MainWindow *window, const Walk &walk) { walkShown(window->editSimProfile, QString(), walk); }},
    };
}

} // namespace

class TextWalkTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // As the program starts: the catalogue is in force before the window.
        const TranslationFiles catalogues = findTranslationFiles();
        QVERIFY(m_catalogue.load(language == QLatin1String("en") ? catalogues.english : catalogues.russian));
        qApp->installTranslator(&m_catalogue);
        installedTranslator = &m_catalogue;
        QSettings prog(m_environment.config(QStringLiteral("prog.ini")), QSettings::IniFormat);
        prog.setValue(QStringLiteral("language"), language);
        prog.sync();
        m_window = startMainWindow(m_environment);
        m_window->searchDeviceTimer->stop();
    }

    void cleanupTestCase() { retireMainWindow(m_window); }

    void fontsAreTheForms()
    {
        // The walk measures what the user sees only with the program's fonts.
        QCOMPARE(m_window->logicalDpiY(), qEnvironmentVariableIntValue("QT_FONT_DPI"));
        QCOMPARE(QFontInfo(m_window->ui->label_program_ver->font()).family(), QStringLiteral("Liberation Sans"));
    }

    void everyTextFits()
    {
        QStringList failures;
        QVector<int> knownCounts(int(std::size(knownClips)));
        auto judge = [&](const QVector<TextClip> &clips, const QString &where) {
            for (const TextClip &clip : clips) {
                const int row = knownRow(clip);
                if (row < 0)
                    failures << where + clip.describe();
                else
                    ++knownCounts[row];
            }
        };

        // The window's own widgets; its dialogs are opened below.
        QVector<const QWidget *> dialogs;
        for (QDialog *dialog : m_window->findChildren<QDialog *>())
            dialogs << dialog;
        judge(textClipsBelow(m_window, dialogs), QString());

        QVector<const QWidget *> visited;
        for (const DialogVisit &visit : dialogVisits()) {
            int walks = 0;
            visit.open(m_window, [&](QWidget *dialog, const QString &state) {
                ++walks;
                visited << dialog;
                const QString name = QLatin1String(visit.name);
                judge(shownClips(dialog),
                      state.isEmpty() ? name + QStringLiteral(": ") : QStringLiteral("%1 (%2): ").arg(name, state));
            });
            if (walks == 0)
                failures << QStringLiteral("%1: its entry opened nothing to walk").arg(QLatin1String(visit.name));
        }
        for (const QWidget *dialog : qAsConst(dialogs)) {
            if (!visited.contains(dialog))
                failures << QStringLiteral("%1 (%2) is in no entry of dialogVisits()")
                                    .arg(dialog->objectName(), QLatin1String(dialog->metaObject()->className()));
        }
        for (int row = 0; row < knownCounts.size(); ++row) {
            const KnownClip &known = knownClips[row];
            if (language != QLatin1String(known.language))
                continue;
            if (knownCounts.at(row) == 0)
                failures << QStringLiteral("known clip %1 no longer happens: remove it").arg(QLatin1String(known.widgets));
            else
                std::printf("known clip %s: %d texts\n", known.widgets, knownCounts.at(row));
        }

        // Printed, not logged: the program's message handler keeps qDebug()
        // for its daily log.
        for (const QString &line : qAsConst(failures))
            std::printf("DOES NOT FIT: %s\n", qPrintable(line));
        std::fflush(stdout);
        QVERIFY2(failures.isEmpty(), qPrintable(QStringLiteral("%1 failures, listed above").arg(failures.size())));
    }

private:
    // The clips of what an open dialog shows: its widgets that are shown.
    static QVector<TextClip> shownClips(QWidget *dialog)
    {
        QVector<const QWidget *> hidden;
        for (QWidget *widget : dialog->findChildren<QWidget *>()) {
            if (!widget->isVisibleTo(dialog))
                hidden << widget;
        }
        return textClipsBelow(dialog, hidden);
    }

    TestEnvironment m_environment;
    QTranslator m_catalogue;
    MainWindow *m_window = nullptr;
};

TARVELO_MAIN_WINDOW_TEST_MAIN(TextWalkTest)
#include "tst_textwalk.moc"
