// Every text of the main window and of every dialog fits its widget in one
// language (WALK_LANGUAGE: this file is built once per language): every item
// of a combo box its text area beside the arrow, every item of an opened list
// its row, tall and deep letters a line edit's text area. The window is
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
#include "dialogs/clientsettings.h"
#include "dialogs/dialogwindow.h"
#include "dialogs/editsimprofile.h"
#include "dialogs/eventschedule.h"
#include "dialogs/serveraccesssettings.h"
#include "dialogs/servicemodeaccess.h"
#include "dialogs/tarvelosettings.h"
#include "dialogs/updateinfowindow.h"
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
#include <vector>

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

// None today: every text fits. A row is added only with the reason the clip
// must stay.
const std::vector<KnownClip> knownClips;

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

// Walks the dialog once for each index of one of its combo boxes or stacked
// widgets (both have "count" and "currentIndex").
void walkEachIndex(QWidget *dialog, const char *chooserName, const QString &state, const Walk &walk)
{
    QWidget *chooser = dialog->findChild<QWidget *>(QLatin1String(chooserName));
    QVERIFY2(chooser, chooserName);
    const int count = chooser->property("count").toInt();
    for (int index = 0; index < count; ++index) {
        chooser->setProperty("currentIndex", index);
        walkShown(dialog, state + QStringLiteral(" %1 %2").arg(QLatin1String(chooserName)).arg(index), walk);
    }
}

// A message as its code shows it; a message joins the walk with a row.
struct Message
{
    const char *context;
    int kind;
    const char *title;
    const char *text;
};

const Message windowMessages[] = {
        {"MainWindow", 0, "", "WARNING:\nWrong service mode password"},
        {"MainWindow", 1, "Reading settings", "Settings were successfully read"},
        {"MainWindow", 1, "Open settings", "The configuration file is successfully\nloaded into the program"},
        {"MainWindow", 1, "Reading logs", "Logs were successfully read"},
        {"MainWindow", 5, "Reading settings", "Error reading settings\nNo answer from device"},
        {"MainWindow", 5, "Warning", "Unsupported version of the set\nfile. Errors may occurred"},
        {"MainWindow", 0, "Reading logs", "Error reading logs\nNo answer from device"},
        {"MainWindow", 11, "Warning", "You save the file to\nthe system directory.\nChange file path?"},
        {"MainWindow", 1, "Software update", "Software were successfully written"},
        {"MainWindow", 0, "Software update", "Error writing software"},
        {"MainWindow", 5, "Software update", "Error reading settings\nNo answer from device"},
        {"MainWindow", 2, "Update software", "A new version of the software\nwas found. Do you want to update?"},
        {"MainWindow", 6, "Warning",
         "The modem software is not\nsupported by this version\nof Tarvelo. Update the\nmodem software or use the\n"
         "appropriate version\nof Tarvelo"},
        {"MainWindow", 7, "Warning",
         "The modem software is not\nsupported by this version\nof Tarvelo. Update the\nmodem software or use the\n"
         "appropriate version\nof Tarvelo"},
        {"MainWindow", 6, "Warning", "The modem software is not\nsupported by this version\nof Tarvelo. Update\nTarvelo"},
        {"MainWindow", 7, "Warning", "The modem software is not\nsupported by this version\nof Tarvelo. Update\nTarvelo"},
        {"MainWindow", 10, "Save settings", "The settings were not saved to\n%1:\n%2"},
        {"MainWindow", 10, "Open settings", "The file\n%1\ncannot be read:\n%2"},
        {"MainWindow", 10, "Open settings", "The file\n%1\nis too large to be\na settings file"},
        {"MainWindow", 10, "Open settings", "The file\n%1\nis not a settings file"},
        {"MainWindow", 10, "Open settings", "The settings file\n%1\nbreaks off before its end"},
        {"MainWindow", 10, "Default settings", "The settings file\n%1\nis damaged at record %2"},
        {"ClientSettings", 0, "", "The settings could not be saved"},
        {"ClientSettings", 0, "", "The main host is incomplete:\nit ends in \".\" or \"-\""},
        {"ClientSettings", 0, "", "The reserve host is incomplete:\nit ends in \".\" or \"-\""},
        {"ServerAccessSettings", 0, "", "The IP address of connection %1\nis incomplete"},
};

const Message operatorEditorMessages[] = {
        {"EditSimProfile", 0, "", "Fill in the fields:\nOperator and APN."},
        {"EditSimProfile", 0, "", "WARNING:\nError enter data"},
        {"EditSimProfile", 2, "Add new operator", "Do you want to add\nnew operator?"},
        {"EditSimProfile", 1, "Add operator", "The operator has been\nadded"},
        {"EditSimProfile", 3, "Delete operator", "Do you want to delete\nthis operator?"},
        {"EditSimProfile", 1, "Delete operator", "The operator has been\ndeleted"},
        {"EditSimProfile", 1, "Edit operator", "The operator has been\nchanged"},
};

template<std::size_t N>
void walkMessages(DialogWindow *dialog, const Message (&messages)[N], const Walk &walk)
{
    for (const Message &message : messages) {
        const QString title = *message.title ? QCoreApplication::translate(message.context, message.title) : QString();
        const QString text = QCoreApplication::translate(message.context, message.text);
        const QString state = QStringLiteral("kind %1, \"%2\"").arg(message.kind).arg(QLatin1String(message.text));
        walkModal(dialog, QString(state).replace(QLatin1Char('\n'), QLatin1String("\\n")), walk,
                  [&] { dialog->showDialog(MessageKind(message.kind), title, text); });
    }
}

struct DialogVisit
{
    const char *name;
    std::function<void(MainWindow *, const Walk &)> open;
};

QVector<DialogVisit> dialogVisits()
{
    return {
            {"DialogWindow",
             [](MainWindow *window, const Walk &walk) {
                 DialogWindow *dialog = probe(window).dialogWindow();
                 walkMessages(dialog, windowMessages, walk);
                 // The interface-converter pages show the form's own texts.
                 walkModal(dialog, QStringLiteral("kind 8"), walk, [&] { dialog->showDialog(MessageKind::ConverterOffer, {}, {}); });
                 walkModal(dialog, QStringLiteral("kind 9"), walk,
                           [&] { dialog->showDialog(MessageKind::ConverterModeOn, QStringLiteral("visible"), QStringLiteral("COM13")); });
             }},
            {"WaitWindow",
             [](MainWindow *window, const Walk &walk) {
                 probe(window).waitWindow()->showWait(QCoreApplication::translate("MainWindow", "Writing settings..."));
                 probe(window).waitWindow()->setProgress(100);
                 walk(probe(window).waitWindow(), QStringLiteral("writing, 100%"));
                 probe(window).waitWindow()->close();
             }},
            {"ServiceModeAccess",
             [](MainWindow *window, const Walk &walk) {
                 probe(window).serviceModeAccess()->setPosition();
                 walkShown(probe(window).serviceModeAccess(), QString(), walk);
             }},
            {"TarveloSettings",
             [](MainWindow *window, const Walk &walk) {
                 probe(window).tarveloSettings()->prepareWindow();
                 walkShown(probe(window).tarveloSettings(), QString(), walk);
             }},
            {"UpdateInfoWindow",
             [](MainWindow *window, const Walk &walk) {
                 // With the form's sample list, as long as a real one's lines.
                 UpdateInfoWindow *dialog = probe(window).updateInfoWindow();
                 const QString sample = dialog->findChild<QLabel *>(QStringLiteral("label_update_text"))->text();
                 walkModal(dialog, QString(), walk, [&] { dialog->showChangeList(sample); });
             }},
            {"ClientSettings",
             [](MainWindow *window, const Walk &walk) {
                 for (bool parallel : {false, true}) {
                     probe(window).clientSettings()->prepareWindow(5, parallel);
                     walkShown(probe(window).clientSettings(), parallel ? QStringLiteral("parallel") : QString(), walk);
                 }
             }},
            {"ServerAccessSettings",
             [](MainWindow *window, const Walk &walk) {
                 for (bool parallel : {false, true}) {
                     probe(window).serverAccessSettings()->prepareWindow(parallel, 5);
                     walkEachIndex(probe(window).serverAccessSettings(), "comboBox_server_identifier",
                                   parallel ? QStringLiteral("parallel") : QStringLiteral("single"), walk);
                 }
             }},
            {"EditSimProfile",
             [](MainWindow *window, const Walk &walk) {
                 probe(window).editSimProfile()->setPosition();
                 walkEachIndex(probe(window).editSimProfile(), "stackedWidget", QString(), walk);
             }},
            {"EditSimProfile's message box",
             [](MainWindow *window, const Walk &walk) {
                 walkMessages(probe(window).editSimProfile()->messageBox(), operatorEditorMessages, walk);
             }},
            {"EventSchedule",
             [](MainWindow *window, const Walk &walk) {
                 EventSchedule *schedule = window->scheduleDialog();
                 schedule->setPosition(window->pos());
                 walkEachIndex(schedule, "comboBox_mode", QString(), walk);
             }},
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
        m_window = startMainWindow(m_environment, withoutModemSearch());
    }

    void cleanupTestCase() { retireMainWindow(m_window); }

    void fontsAreTheForms()
    {
        // The walk measures what the user sees only with the program's fonts.
        QCOMPARE(m_window->logicalDpiY(), qEnvironmentVariableIntValue("QT_FONT_DPI"));
        QCOMPARE(QFontInfo(probe(m_window).ui()->label_program_ver->font()).family(), QStringLiteral("Liberation Sans"));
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
