// The window's looks, its side menu and the log views' search bar, on the real
// main window without a modem.
#include "mainwindowharness.h"
#include "messagedriver.h"
#include "stylechangecounter.h"
#include "ui_mainwindow.h"

#include "dialogs/addeventbutton.h"
#include "dialogs/latelistcombobox.h"
#include "dialogs/dialogwindow.h"
#include "dialogs/eventschedule.h"
#include "mainwindow/stylesheets.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTimer>
#include <QtTest>

#include <functional>

using StyleSheets::Combo;

namespace {

// The items a user can choose in a combo box.
QList<int> choosableItems(QComboBox *combo)
{
    // Asks the model's flags, not the count, because a disabled item still has its row. The rows
    // come back in ascending order: three items with the last one disabled give {0, 1}, and an
    // empty box gives an empty list.
    QList<int> rows;
    for (int row = 0; row < combo->count(); ++row) {
        if (combo->model()->flags(combo->model()->index(row, 0)) & Qt::ItemIsEnabled)
            rows << row;
    }
    return rows;
}

// QIcon has no comparison operator, so icons are told apart by cache key. Copies of one icon share
// the key, while two icons loaded separately from the same picture differ.
QString iconKey(const QAbstractButton *button)
{
    return QString::number(button->icon().cacheKey());
}

} // namespace

// One real main window is started before the first case and shared by all of them. Qt Test runs
// the slots in the order they are declared, and several lean on what earlier ones leave behind:
// lists and windows not yet built, the language chosen, the GPIO groups folded, the section shown.
// Measurements that only make sense at start are taken in initTestCase and judged by later slots.
// Moving a case can therefore break others.
class StylesAndMenuTest : public QObject
{
    Q_OBJECT

private:
    // Null until initTestCase has run. The helpers below use it unchecked, so nothing may call
    // them earlier.
    MainWindow *m_window = nullptr;
    // A member rather than a local of initTestCase, so that it lasts as long as the window started
    // with it.
    TestEnvironment m_environment;
    Ui_MainWindow *ui() const { return probe(m_window).ui(); }
    // Searches the whole tree by object name, which lets loops reach numbered widgets. It returns
    // null when no combo box has that name.
    QComboBox *combo(const QString &name) const { return m_window->findChild<QComboBox *>(name); }
    QPushButton *button(const QString &name) const { return m_window->findChild<QPushButton *>(name); }

    // The named widgets of the form (and of a schedule dialog, if any)
    // restyled after their first polish while the window started, and how
    // many were polished at all.
    struct Restyled
    {
        // Each entry is an object name with its number of restyles in brackets, ready for the
        // failure message.
        QStringList restyled;
        // The total against which the restyled ones are weighed. It counts polished widgets only.
        int styled = 0;
    };
    // Filled in initTestCase, since only a counter present during the start can see it, and judged
    // in a case of its own.
    Restyled m_atStart;
    // The combo boxes of the form, and those whose lists were built at start.
    int m_combos = 0;
    // Holds the names of the offending boxes, so a failure tells which list was built too early.
    // Empty is the wanted result.
    QStringList m_listsAtStart;
    QStringList m_windowsAtStart;

    // Reads the counter's tallies for the widgets below root; root itself is not among them. It
    // needs m_window, because the form is recognised by its central widget.
    Restyled restyledIn(QWidget *root, const StyleChangeCounter &counter) const
    {
        Restyled found;
        for (QWidget *widget : root->findChildren<QWidget *>()) {
            // A widget belongs to the form if it or one of its ancestors is the central widget or
            // a schedule dialog. The climb starts at the widget itself and stops at the first
            // match, which leaves out other children of the window.
            bool inForm = false;
            for (QObject *up = widget; up && !inForm; up = up->parent())
                inForm = up == ui()->centralWidget || qobject_cast<EventSchedule *>(up);
            // Widgets that were never polished have taken no look yet, so they would only dilute
            // the share.
            if (!inForm || !counter.polished.contains(widget))
                continue;
            ++found.styled;
            // value() gives 0 for a widget without an entry, so only widgets styled again are
            // listed.
            if (const int restyles = counter.restyles.value(widget))
                found.restyled << QStringLiteral("%1 (%2)").arg(widget->objectName()).arg(restyles);
        }
        return found;
    }

    // At most one restyled widget in `oneIn`.
    static void verifyStyledOnce(const Restyled &found, int atLeast, int oneIn)
    {
        // Guards the share below: had the counter seen hardly any widgets, few restyles would
        // prove nothing. A failed check returns from this helper only, not from the calling case,
        // so callers make it their last step.
        QVERIFY2(found.styled > atLeast, qPrintable(QString::number(found.styled)));
        // Multiplied instead of divided, to avoid integer rounding. With 2,000 styled and oneIn
        // 20, 75 restyled give 1,500 and pass, while 100 give 2,000 and fail, as the comparison is
        // strict.
        QVERIFY2(found.restyled.size() * oneIn < found.styled,
                 qPrintable(QStringLiteral("%1 of %2: %3")
                                    .arg(found.restyled.size())
                                    .arg(found.styled)
                                    .arg(found.restyled.join(QLatin1Char(' ')))));
    }

    // Sets the page directly instead of pressing the device button, so none of the button's own
    // work runs. The rows of searchKeys count on the hiding to put the key sequence back to 0 as
    // well.
    void showDevice()
    {
        ui()->stackedWidget_main->setCurrentIndex(0);
        m_window->showSearchBar(false);
    }

private slots:
    void initTestCase()
    {
        // The counter must watch the application before the window exists, or the first polish of
        // its widgets would be missed and a later one taken for the first.
        StyleChangeCounter counter;
        qApp->installEventFilter(&counter);
        m_window = startMainWindow(m_environment, withoutModemSearch());
        // Taken off straight after the start, so that nothing done later is counted as part of it.
        qApp->removeEventFilter(&counter);
        // m_window is already assigned here, which restyledIn needs to reach the form.
        m_atStart = restyledIn(m_window, counter);
        for (QComboBox *box : ui()->centralWidget->findChildren<QComboBox *>()) {
            ++m_combos;
            // Qt keeps a combo box's open list in a popup that is a direct child of the box and a
            // window of its own. Such a child therefore shows that the list has been built. The
            // widget check comes first because the children also include objects that are no
            // widgets, such as models.
            for (QObject *child : box->children()) {
                if (child->isWidgetType() && static_cast<QWidget *>(child)->isWindow())
                    m_listsAtStart << box->objectName();
            }
        }
        // Asked now, before any case runs, because the cases themselves go on to use some of these
        // windows.
        const std::initializer_list<std::pair<const char *, bool>> lateWindows = {
                {"message window", probe(m_window).dialogWindowBuilt()},
                {"password dialog", probe(m_window).serviceModeAccessBuilt()},
                {"program settings", probe(m_window).tarveloSettingsBuilt()},
                {"change list", probe(m_window).updateInfoWindowBuilt()},
                {"wait window", probe(m_window).waitWindowBuilt()}};
        for (const auto &window : lateWindows) {
            if (window.second)
                m_windowsAtStart << QLatin1String(window.first);
        }
    }

    void cleanupTestCase() { retireMainWindow(m_window); }

    // --- styles -------------------------------------------------------------

    // Each widget takes its look once: a widget polished and then given
    // another sheet, or handed to a styled parent, is polished again with its
    // whole subtree, which made the window take seconds to appear. A few
    // single widgets take a look of their state as the pages start (the
    // chosen menu entry, folded groups, greyed labels, the row buttons).
    void eachWidgetIsStyledOnceAtStart()
    {
        // About 75 of 2,000 today: the labels, PIN fields and connection
        // boxes that the pages' own logic greys or marks as initUi clicks
        // them into their first state, and the rows' delete buttons and the
        // chosen menu button (the mouse tracking the form's hover rules give
        // them at their first polish stays under the window's sheets). A page restyled as it is
        // placed, the window's flags taken after the form, or a look the
        // code gives at start no longer given before the first polish (the
        // side menu, the fold buttons, the window's shadow, the search
        // field, the operator lists) restyle dozens to hundreds more.
        verifyStyledOnce(m_atStart, 1500, 20);
    }

    // The schedule dialog, built when a row first opens it, takes its look
    // once as well.
    void theScheduleDialogIsStyledOnceWhenBuilt()
    {
        // The dialog must not exist yet. Had an earlier case opened it, its first polish would
        // have escaped the counter below.
        QVERIFY(!probe(m_window).eventScheduleDialog());
        StyleChangeCounter counter;
        qApp->installEventFilter(&counter);
        EventSchedule *dialog = m_window->scheduleDialog();
        // Filled and placed before it is shown, so that looks depending on the record are given
        // ahead of the first polish.
        dialog->showSchedule(EventRecord{0, 0, 3, 0, 8, 5});
        dialog->setPosition(m_window->pos());
        dialog->show();
        // Delivers the events still queued by showing the dialog, so that polishing left for the
        // event loop is counted before the dialog is hidden.
        QCoreApplication::processEvents();
        dialog->hide();
        qApp->removeEventFilter(&counter);
        // The dialog's widgets count because restyledIn also accepts an EventSchedule as ancestor.
        // With 61 styled widgets, 3 restyled pass (60 < 61) and 4 fail (80).
        verifyStyledOnce(restyledIn(dialog, counter), 60, 20);
    }

    // No pixel of the first window needs a combo box's open list: each is
    // built when first opened, with the look the pages give it.
    void comboBoxListsWaitForFirstUse()
    {
        // Shows that the search at start did find the boxes; with none found, the empty list
        // checked next would mean nothing.
        QVERIFY2(m_combos > 300, qPrintable(QString::number(m_combos)));
        QVERIFY2(m_listsAtStart.isEmpty(), qPrintable(m_listsAtStart.join(QLatin1Char(' '))));
        QComboBox *box = combo(QStringLiteral("comboBox_phone_number_ups"));
        // Asking for the list builds it, so this comes after the check that none was built at
        // start.
        QAbstractItemView *view = LateListComboBox::listOf(box);
        QCOMPARE(view->verticalScrollBar()->styleSheet(), QString::fromLatin1(StyleSheets::thinScrollBar));
        // The popup is a separate window, yet it has to show its items in the font of the box it
        // belongs to.
        QCOMPARE(view->window()->font(), box->font());
    }

    // Nor the message, password, program-settings, change-list and wait
    // windows: the start's own log lines and waits leave them unbuilt.
    void windowsWaitForFirstUse() { QVERIFY2(m_windowsAtStart.isEmpty(), qPrintable(m_windowsAtStart.join(", "))); }

    void comboBoxSheets_data()
    {
        // The widget is passed by name, not by pointer, and doubles as the row's name, so a
        // failure says which box is wrong.
        QTest::addColumn<QString>("name");
        // The enum travels as an int, which Qt Test can store without registering a type;
        // comboBoxSheets casts it back.
        QTest::addColumn<int>("sheet");
        const struct
        {
            const char *name;
            Combo sheet;
        } rows[] = {
            {"comboBox_operator_sim1", Combo::Operator},      {"comboBox_operator_sim2", Combo::Operator},
            {"comboBox_schedule_event_type_1", Combo::Event}, {"comboBox_schedule_event_gpio_32", Combo::Event},
            {"comboBox_schedule_event_sleep_mode_17", Combo::Event},
            {"comboBox_wait_on_call_1", Combo::Wait},         {"comboBox_wait_gpio3_passive_6", Combo::Wait},
            {"comboBox_change_sim_on_gpio", Combo::Grey},     {"comboBox_network_mode_4G", Combo::Grey},
            {"comboBox_phone_group_server", Combo::Grey},     {"comboBox_server_interface_all_2", Combo::Grey},
            {"comboBox_phone_number_gpio2", Combo::Grey},     {"comboBox_gpio3_oper_alg_in", Combo::Grey},
            {"comboBox_gpio8_oper_alg_out", Combo::Grey},     {"comboBox_flow_232", Combo::Grey},
            {"comboBox_csd_interface", Combo::Grey},          {"comboBox_phone_group_reboot", Combo::Grey},
            {"comboBox_phone_number_ups", Combo::Grey},       {"comboBox_direction_gpio1", Combo::White},
            {"comboBox_status_save_gpio3", Combo::White},     {"comboBox_active_level_gpio7", Combo::White},
            {"comboBox_vcc_gpio4", Combo::White},             {"comboBox_adc_voltage_current", Combo::White},
            {"comboBox_auto_send_status_ups", Combo::White},
        };
        for (const auto &row : rows)
            QTest::newRow(row.name) << QString::fromLatin1(row.name) << int(row.sheet);
    }

    void comboBoxSheets()
    {
        QFETCH(QString, name);
        QFETCH(int, sheet);
        QComboBox *box = combo(name);
        // A misspelt or renamed widget fails here instead of crashing on the next line.
        QVERIFY(box);
        QCOMPARE(box->styleSheet(), StyleSheets::combo(Combo(sheet)));
        // The list gets its look when it is built, as it is first opened.
        const Qt::WindowFlags flags = LateListComboBox::listOf(box)->window()->windowFlags();
        // Without its own frame and the system's drop shadow, the list shows only the border its
        // sheet draws.
        QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
        QVERIFY(flags.testFlag(Qt::NoDropShadowWindowHint));
        // Window types share bits, so the type is masked out and compared whole. Testing for the
        // Popup bits alone would also accept Qt::Tool, which contains them.
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Popup);
        // The size is stored with each item, so each is checked; one added without it would get a
        // height of its own.
        for (int row = 0; row < box->count(); ++row)
            QCOMPARE(box->model()->index(row, 0).data(Qt::SizeHintRole).toSize(), QSize(30, 30));
    }

    void sheetsAreBuiltFromTheirPieces()
    {
        // The grey sheet, spelt out once, guards the table of pieces.
        const QString grey = QStringLiteral(
                "*{\tbackground: none;border-radius: 2px;background-repeat: none;font: 17px \"Arial\";color: rgb(0, 0, 0);"
                "selection-background-color : rgb(114, 173, 224);background-color: rgb(226, 226, 226);}"
                "QComboBox:disabled {color: rgb(204, 204, 204);background-color: rgb(245, 245, 245);}"
                "QComboBox:on {border-bottom-left-radius: 0px;border-bottom-right-radius: 0px;}"
                "QComboBox:off {border: none;}"
                "QComboBox QAbstractItemView {border-bottom-right-radius: 2px;border-bottom-left-radius: 2px;"
                "background: white;border: 1px solid gray;border-color: rgb(207, 207, 207);}"
                "QComboBox::down-arrow {image: url(:/resources/images/arrow_down_for_combobox.png);}"
                "QComboBox::drop-down {border: none;background-color: rgb(255, 255, 255);}"
                "QToolTip{ border-radius: 0px;font: 13px \"Arial\";color: rgb(51, 51, 51);background-color: rgb(255, 255, 255);}");
        // Compared as a whole, so a piece lost, doubled or out of order shows up. The other kinds
        // are then checked only where they differ.
        QCOMPARE(StyleSheets::combo(Combo::Grey), grey);
        // The white sheet opens without the tab that follows the brace in the grey one; the two
        // start from different pieces.
        QVERIFY(StyleSheets::combo(Combo::White).startsWith(QLatin1String("*{background: none;")));
        QVERIFY(StyleSheets::combo(Combo::Event).contains(QLatin1String("font: 15px")));
        // Joining the two pieces also fixes their order: in this sheet the :on rule directly
        // follows the base, where the grey sheet has its :disabled rule in between.
        QVERIFY(StyleSheets::combo(Combo::Operator).startsWith(StyleSheets::piece(StyleSheets::Piece::Base13)
                                                              + StyleSheets::piece(StyleSheets::Piece::On)));
        // Gradient coordinates run from 0 to 1 across the label, from its top left. This corner is
        // darkest at its top left and fades outwards; the side below is darkest at its right edge
        // and fades to the left.
        QCOMPARE(ui()->label_main_window_shadow_corner_3->styleSheet(),
                 QStringLiteral("background-color: qradialgradient(spread:pad, cx:0, cy:0, radius:1.278, fx:0, "
                                "fy:0, stop:0 rgba(0, 0, 0, 8)stop:1 rgba(255, 255, 255, 0));"));
        QCOMPARE(ui()->label_main_window_shadow_side_1->styleSheet(),
                 QStringLiteral("background-color: qlineargradient(spread:pad, x1:1, y1:0, x2:0, y2:0, "
                                "stop:0 rgba(0, 0, 0, 20)stop:1 rgba(255, 255, 255, 0));"));
    }

    void interfaceBoxesOfferWhatTheModeAllows()
    {
        // The first box of each kind offers rows 0 and 1, its "_2" counterpart row 0 only.
        QCOMPARE(choosableItems(ui()->comboBox_server_interface_all), (QList<int>{0, 1}));
        QCOMPARE(choosableItems(ui()->comboBox_csd_interface), (QList<int>{0, 1}));
        QCOMPARE(choosableItems(ui()->comboBox_server_interface_all_2), (QList<int>{0}));
        QCOMPARE(choosableItems(ui()->comboBox_csd_interface_2), (QList<int>{0}));
        // Row 2 is still in the list, only disabled, and its grey text is what tells the user so.
        QCOMPARE(ui()->comboBox_csd_interface_2->model()->index(2, 0).data(Qt::ForegroundRole).value<QColor>(),
                 QColor(207, 207, 207));
        QVERIFY(ui()->page_parallel_7->toolTip().contains(QLatin1String("Parallel")));
    }

    void eventRowsOfferSixteenGpioActions()
    {
        // All 32 rows are looked up by number, however many events exist at this point, as their
        // boxes are there from the start.
        for (int row = 1; row <= 32; ++row) {
            QComboBox *actions = combo(QStringLiteral("comboBox_schedule_event_gpio_%1").arg(row));
            QCOMPARE(actions->count(), 16);
            // The last of the 16 entries. Together with entry 6 of one row below, it catches a
            // list that has the right length but the wrong order.
            QCOMPARE(actions->itemText(15), QStringLiteral("Set RING to \"0\""));
        }
        QCOMPARE(combo(QStringLiteral("comboBox_schedule_event_gpio_9"))->itemText(6),
                 QStringLiteral("Set GPO4 to \"1\""));
    }

    void shadowsAndFoldButtons()
    {
        // The casts give the braced list one common type, which the loop needs to deduce what it
        // walks over.
        for (QWidget *card : {static_cast<QWidget *>(ui()->groupBox_gpio8), static_cast<QWidget *>(ui()->groupBox_wdt),
                              static_cast<QWidget *>(probe(m_window).dialogWindow())}) {
            // The cast gives null both for a card without an effect and for one with another kind
            // of effect.
            auto *shadow = qobject_cast<QGraphicsDropShadowEffect *>(card->graphicsEffect());
            QVERIFY(shadow);
            QCOMPARE(shadow->blurRadius(), 7.0);
            QCOMPARE(shadow->offset(), QPointF(1, 0));
        }
        // This button's sheet is the common one with a padding rule of its own added at the end,
        // while the wait group's button uses the common sheet alone.
        QCOMPARE(ui()->pushButton_fold_unfold_gpio3->styleSheet(),
                 QLatin1String(StyleSheets::foldButton) + QLatin1String("QPushButton {padding-right: 296px;}"));
        QCOMPARE(ui()->pushButton_fold_unfold_wait_2->styleSheet(), QLatin1String(StyleSheets::foldButton));
        // isVisibleTo asks whether the widget would show once the window does, so the answer
        // doesn't depend on the window being on the screen.
        QVERIFY(!ui()->tool_tip_log_groupBox->isVisibleTo(m_window));
        QVERIFY(!ui()->tool_tip_log_groupBox->isEnabled());
    }

    void headerShadowFollowsTheScroll()
    {
        // Any scroll position above 0 brings the shadow out, and 0 takes it away. Ending on 0
        // leaves the page as if unscrolled.
        m_window->addHeaderShadow(17);
        QVERIFY(ui()->label_headline_shadow_2->isVisibleTo(m_window));
        m_window->addHeaderShadow(0);
        QVERIFY(!ui()->label_headline_shadow_2->isVisibleTo(m_window));
    }

    void menuMarks()
    {
        // Entry 5 (events) shows the add-event button while a row is free.
        while (probe(m_window).eventCount() < 31)
            m_window->addEvent();
        m_window->selectMenuEntry(5);
        // Visibility is asked relative to the group box, since marking an entry doesn't turn to
        // its page and the page itself may be hidden.
        QVERIFY(probe(m_window).addEventButton()->isVisibleTo(ui()->groupBox_events));
        QCOMPARE(ui()->pushButton_settings_events->styleSheet(), QLatin1String(StyleSheets::entrySelected));
        QCOMPARE(ui()->pushButton_settings_sim->styleSheet(), QLatin1String(StyleSheets::entryNormal));
        // Takes the last free row. The entry is then selected again, and this time the button has
        // to stay away.
        m_window->addEvent();
        QCOMPARE(probe(m_window).eventCount(), 32);
        m_window->selectMenuEntry(5);
        QVERIFY(!probe(m_window).addEventButton()->isVisibleTo(ui()->groupBox_events));
        QCOMPARE(ui()->pushButton_settings_events->styleSheet(), QLatin1String(StyleSheets::entrySelected));
        // Marking another entry must take the mark off the events entry.
        m_window->selectMenuEntry(13);
        QCOMPARE(ui()->pushButton_settings_events->styleSheet(), QLatin1String(StyleSheets::entryNormal));
        QVERIFY(!probe(m_window).addEventButton()->isVisibleTo(ui()->groupBox_events));
        // Deletes from the last row backwards, so no remaining row has to move up, and leaves no
        // events for later cases.
        while (probe(m_window).eventCount() > 0)
            m_window->deleteEvent(probe(m_window).eventCount());

        // Section 1 while its sub-menu is closed keeps the right arrow: the
        // settings shown, their menu folded by the settings button.
        const bool open = probe(m_window).settingsMenuOpen();
        // A press from another section opens the menu or leaves it open, and shows the settings;
        // the next press folds it. Two presses are thus enough from any start, and the limit keeps
        // a broken button from looping for ever.
        for (int press = 0; press < 3 && (probe(m_window).settingsMenuOpen() || ui()->stackedWidget_main->currentIndex() != 1);
             ++press)
            ui()->pushButton_main_settings->click();
        // Tells a loop that reached its goal from one that merely ran out of presses.
        QVERIFY(!probe(m_window).settingsMenuOpen());
        QCOMPARE(ui()->stackedWidget_main->currentIndex(), 1);
        QCOMPARE(ui()->pushButton_main_settings->styleSheet(), QLatin1String(StyleSheets::mainSelected));
        // The unmarked help button carries the plain right arrow, so equal keys mean the settings
        // button shows the same one although it is marked.
        QCOMPARE(iconKey(ui()->pushButton_main_settings), iconKey(ui()->pushButton_main_help));
        QCOMPARE(ui()->pushButton_main_device->styleSheet(), QLatin1String(StyleSheets::mainNormal));
        // Once section 3 is marked, the help button has another icon and no longer matches the
        // unmarked device button.
        m_window->setMenuButtonStyle(3);
        QVERIFY(iconKey(ui()->pushButton_main_help) != iconKey(ui()->pushButton_main_device));
        if (open)
            ui()->pushButton_main_settings->click();
        QCOMPARE(probe(m_window).settingsMenuOpen(), open);
    }

    void connectionSwitchesFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("sheet");
        // The order of the rows matters: the last one run decides the language in which the window
        // stays.
        QTest::newRow("ru") << "ru" << QString::fromLatin1(StyleSheets::switchRu);
        QTest::newRow("en") << "en" << QString::fromLatin1(StyleSheets::switchEn);
    }

    // The window starts in Russian; the language button switches to English,
    // which stays: its catalogue shows the texts the later cases expect.
    void connectionSwitchesFollowTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, sheet);
        // The button toggles, so pressing it when the language is already right would switch away
        // from it.
        if (probe(m_window).language() != language)
            ui()->pushButton_change_language->click();
        QCOMPARE(probe(m_window).language(), language);
        // The switches are push buttons despite their checkBox names, so they are looked up with
        // button().
        for (int n = 1; n <= 5; ++n)
            QCOMPARE(button(QStringLiteral("checkBox_connections_connection_%1").arg(n))->styleSheet(), sheet);
    }

    void fieldLooks()
    {
        m_window->setServicePasswordStyle(1);
        // With 1 the sheet is red followed by the menu's piece, compared in full; for 7 only the
        // black beginning is checked.
        QCOMPARE(ui()->lineEdit_service_mode_password->styleSheet(),
                 QLatin1String(StyleSheets::passwordRed) + QLatin1String(StyleSheets::passwordMenu));
        m_window->setServicePasswordStyle(7);
        QVERIFY(ui()->lineEdit_service_mode_password->styleSheet().startsWith(QLatin1String(StyleSheets::passwordBlack)));

        // The count is one past the last index, so this call tests the bound exactly.
        const int rows = ui()->comboBox_network_mode_4G->count();
        m_window->setNetworkModeItemDisabled(true, rows); // beyond the last item: nothing
        m_window->setNetworkModeItemDisabled(true, 0);
        QVERIFY(!(ui()->comboBox_network_mode_4G->model()->flags(ui()->comboBox_network_mode_4G->model()->index(0, 0))
                  & Qt::ItemIsEnabled));
        // Puts the item back, as the window is shared with the cases that follow.
        m_window->setNetworkModeItemDisabled(false, 0);
        QVERIFY(choosableItems(ui()->comboBox_network_mode_4G).contains(0));

        // A greyed caption stays enabled.
        QLabel *caption = ui()->label_sms_gpio1;
        // Only the sheet may change. Really disabling the label would also pass the colour check,
        // hence the separate look at isEnabled.
        MainWindow::setLabelEnabledStyle(caption, false);
        QVERIFY(caption->isEnabled());
        QCOMPARE(caption->styleSheet(), QLatin1String(StyleSheets::labelDisabled));
        MainWindow::setLabelEnabledStyle(caption, true);
        QCOMPARE(caption->styleSheet(), QLatin1String(StyleSheets::labelEnabled));
    }

    void comboItemLooks()
    {
        QComboBox *box = ui()->comboBox_change_sim_on_gpio;
        // Item 2 is made the current one first. Disabling item 3 then leaves the choice alone,
        // while disabling item 2 itself moves it to item 0, so that a disabled item is never left
        // chosen.
        box->setCurrentIndex(2);
        MainWindow::setComboItemEnabled(box, 3, false);
        QCOMPARE(box->currentIndex(), 2);
        MainWindow::setComboItemEnabled(box, 2, false);
        QCOMPARE(box->currentIndex(), 0);
        QCOMPARE(box->model()->index(2, 0).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(207, 207, 207));
        // Both items are enabled again, and their text colour has to return too, not only their
        // flag. languageChangeRestylesThePages relies on item 2 being choosable from here.
        MainWindow::setComboItemEnabled(box, 2, true);
        MainWindow::setComboItemEnabled(box, 3, true);
        QCOMPARE(choosableItems(box), (QList<int>{0, 1, 2, 3}));
        QCOMPARE(box->model()->index(2, 0).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(51, 51, 51));
    }

    void languageChangeRestylesThePages()
    {
        // Three states that a rebuilt list or a restyled page could easily lose or mix up: a
        // chosen action, a direction and an unfolded group.
        combo(QStringLiteral("comboBox_schedule_event_gpio_4"))->setCurrentIndex(13);
        ui()->comboBox_direction_gpio2->setCurrentIndex(1);
        ui()->pushButton_fold_unfold_gpio2->click();
        m_window->retranslateAll();
        // Still 16, so the texts were replaced and not added a second time; the chosen action has
        // to survive this as well.
        QCOMPARE(combo(QStringLiteral("comboBox_schedule_event_gpio_4"))->count(), 16);
        QCOMPARE(combo(QStringLiteral("comboBox_schedule_event_gpio_4"))->currentIndex(), 13);
        QCOMPARE(ui()->comboBox_direction_gpio2->currentIndex(), 1);
        // comboItemLooks left items 0 to 3 choosable, so item 2 drops out because of what was set
        // here, and the language change must not offer it again.
        QVERIFY(!choosableItems(ui()->comboBox_change_sim_on_gpio).contains(2));
        // The change leaves all eight groups folded, including the one unfolded above.
        // gpioEntryFixesTheFoldedColumn depends on that.
        for (int line = 1; line <= 8; ++line)
            QVERIFY(!button(QStringLiteral("pushButton_fold_unfold_gpio%1").arg(line))->isChecked());
        // A folded group is exactly as high as its fold button, so nothing but the header is left
        // to see.
        QCOMPARE(ui()->groupBox_gpio2->height(), ui()->pushButton_fold_unfold_gpio1->height());
        QVERIFY(!probe(m_window).retranslating());
        // The direction goes back to its first choice for the cases that follow.
        ui()->comboBox_direction_gpio2->setCurrentIndex(0);
    }

    // --- navigation ---------------------------------------------------------

    void settingsPages_data()
    {
        // This column's name becomes a local variable in settingsPages, which hides the button()
        // helper there; hence the calls through this->.
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("page");
        // Pages are counted in the stack, not by menu entry: the events button opens page 6,
        // though its entry has number 5. Pages 1 and 12 have no row here.
        const struct
        {
            const char *button;
            int page;
        } rows[] = {
            {"pushButton_settings_sim", 0},        {"pushButton_settings_server_settings", 2},
            {"pushButton_settings_connect_control", 3}, {"pushButton_settings_id_settings", 4},
            {"pushButton_settings_gpio", 5},       {"pushButton_settings_events", 6},
            {"pushButton_settings_com", 7},        {"pushButton_settings_phone_no", 8},
            {"pushButton_settings_csd", 9},        {"pushButton_settings_sms", 10},
            {"pushButton_settings_wait_mode", 11}, {"pushButton_settings_wdt", 13},
        };
        for (const auto &row : rows)
            QTest::newRow(row.button) << QString::fromLatin1(row.button) << row.page;
    }

    void settingsPages()
    {
        QFETCH(QString, button);
        QFETCH(int, page);
        // Leaves the settings first, so that each press has to switch both the section and the
        // page. Pressed on its own page, an entry does nothing.
        ui()->pushButton_main_device->click();
        this->button(button)->click();
        QCOMPARE(ui()->stackedWidget_main->currentIndex(), 1);
        QCOMPARE(ui()->stackedWidget_settings->currentIndex(), page);
        QCOMPARE(ui()->stackedWidget_settings->geometry(), QRect(0, 0, 751, 701));
        QCOMPARE(this->button(button)->styleSheet(), QLatin1String(StyleSheets::entrySelected));
        QCOMPARE(ui()->pushButton_main_settings->styleSheet(), QLatin1String(StyleSheets::mainSelected));
        // Each comparison adds 0 or 1, so the sum is the number of marked entries. It must be 1,
        // which also proves that the mark of the previous row is gone.
        int marked = 0;
        for (QPushButton *entry : ui()->groupBox_settings_buttons->findChildren<QPushButton *>())
            marked += entry->styleSheet() == QLatin1String(StyleSheets::entrySelected);
        QCOMPARE(marked, 1);
    }

    void samePageAgainChangesNothing()
    {
        // Makes sure the COM page is shown, so the press further down is one on the current page.
        ui()->pushButton_settings_com->click();
        // Someone else's marking stays: the press does nothing at all.
        m_window->selectMenuEntry(13);
        ui()->pushButton_settings_com->click();
        QCOMPARE(ui()->pushButton_settings_com->styleSheet(), QLatin1String(StyleSheets::entryNormal));
        // A press that does change the page still marks its entry, so the button was not simply
        // dead.
        ui()->pushButton_settings_sms->click();
        QCOMPARE(ui()->pushButton_settings_sms->styleSheet(), QLatin1String(StyleSheets::entrySelected));
    }

    void settingsButtonFoldsAndUnfoldsItsMenu()
    {
        ui()->pushButton_main_device->click();
        // The case needs a folded menu. From the device section the first press only shows the
        // settings, as their menu is already open; the second one folds it.
        if (probe(m_window).settingsMenuOpen()) {
            ui()->pushButton_main_settings->click();
            ui()->pushButton_main_settings->click(); // shown now: folds
        }
        QVERIFY(!probe(m_window).settingsMenuOpen());
        QCOMPARE(ui()->groupBox_settings_buttons->height(), 0);
        // The help button sits below the menu, so its position shows how far the menu has pushed
        // it.
        const int helpTop = ui()->pushButton_main_help->y();
        // The page is turned behind the menu's back. Opening the settings must then mark the entry
        // of page 8, the phone numbers, and not the one marked last.
        ui()->stackedWidget_settings->setCurrentIndex(8);
        ui()->pushButton_main_device->click();
        ui()->pushButton_main_settings->click();
        QVERIFY(probe(m_window).settingsMenuOpen());
        QCOMPARE(ui()->groupBox_settings_buttons->geometry(), QRect(0, 100, 264, 408));
        // The help button moves down by exactly the height of the unfolded menu.
        QCOMPARE(ui()->pushButton_main_help->y(), helpTop + 408);
        QCOMPARE(ui()->stackedWidget_main->currentIndex(), 1);
        QCOMPARE(ui()->stackedWidget_settings->currentIndex(), 8);
        QCOMPARE(ui()->pushButton_settings_phone_no->styleSheet(), QLatin1String(StyleSheets::entrySelected));

        // Unfolded and shown: it folds and keeps the page.
        ui()->pushButton_main_settings->click();
        QVERIFY(!probe(m_window).settingsMenuOpen());
        QCOMPARE(ui()->groupBox_settings_buttons->height(), 0);
        QCOMPARE(ui()->pushButton_main_help->y(), helpTop);
        QCOMPARE(ui()->stackedWidget_settings->currentIndex(), 8);

        // Unfolded while another section is shown: nothing moves.
        ui()->pushButton_main_settings->click();
        ui()->pushButton_main_help->click();
        // Read with the menu open and help shown, the state in which the next press must move
        // nothing.
        const int openHelpTop = ui()->pushButton_main_help->y();
        ui()->pushButton_main_settings->click();
        QVERIFY(probe(m_window).settingsMenuOpen());
        QCOMPARE(ui()->pushButton_main_help->y(), openHelpTop);
    }

    void pagesWithoutButtonMarkNoEntry()
    {
        ui()->pushButton_main_device->click();
        // No menu entry leads to page 12, so returning to it gives the settings button nothing to
        // mark.
        ui()->stackedWidget_settings->setCurrentIndex(12);
        // Entry 3 is the one whose button opens page 4; the mark set here is the one expected to
        // remain at the end.
        m_window->selectMenuEntry(3);
        ui()->pushButton_main_settings->click();
        QCOMPARE(ui()->stackedWidget_main->currentIndex(), 1);
        QCOMPARE(ui()->stackedWidget_settings->currentIndex(), 12);
        // Nothing selected anew: the marking from before stays.
        QCOMPARE(ui()->pushButton_settings_id_settings->styleSheet(), QLatin1String(StyleSheets::entrySelected));
    }

    void extraAndHelp()
    {
        ui()->pushButton_main_device->click();
        const int helpTop = ui()->pushButton_main_help->y();
        // The extra menu may already be open, and then the help button stays put. Folded before,
        // it moves down by the 34 pixels that open.
        const bool wasFolded = ui()->groupBox_extra_buttons->height() == 0;
        ui()->pushButton_main_extra->click();
        QCOMPARE(ui()->stackedWidget_main->currentIndex(), 2);
        QCOMPARE(ui()->groupBox_extra_buttons->height(), 34);
        QCOMPARE(ui()->pushButton_main_help->y(), helpTop + (wasFolded ? 34 : 0));
        QCOMPARE(ui()->pushButton_extra_work_modes->styleSheet(), QLatin1String(StyleSheets::entrySelected));
        ui()->pushButton_main_help->click();
        QCOMPARE(ui()->stackedWidget_main->currentIndex(), 3);
        QCOMPARE(ui()->groupBox_extra_buttons->height(), 34); // help folds nothing
        // The menu stays open, but its entry loses the mark, as another section is now shown.
        QCOMPARE(ui()->pushButton_extra_work_modes->styleSheet(), QLatin1String(StyleSheets::entryNormal));
    }

    void deviceButtonAndTheSignalTimer()
    {
        // Already on the device section: only the menu is restyled.
        ui()->pushButton_main_device->click();
        // An unusual interval serves as a marker: it is still there after the press only if the
        // timer was neither stopped nor started anew.
        probe(m_window).arrangeSchedule(Schedule::SignalPoll, 777);
        ui()->pushButton_main_device->click();
        QCOMPARE(probe(m_window).schedule(Schedule::SignalPoll).intervalMs, 777);
        QVERIFY(probe(m_window).schedule(Schedule::SignalPoll).running);

        // The device button deals with the timer only when coming from another section, so each of
        // the two halves leaves the device section first.
        ui()->pushButton_settings_sim->click();
        ui()->pushButton_enable_csq_plot->setChecked(false);
        ui()->pushButton_main_device->click();
        QVERIFY(!probe(m_window).schedule(Schedule::SignalPoll).running);
        QCOMPARE(ui()->stackedWidget_main->geometry().topLeft(), QPoint(264, 0));

        ui()->pushButton_settings_sim->click();
        ui()->pushButton_enable_csq_plot->setChecked(true);
        ui()->pushButton_main_device->click();
        QVERIFY(probe(m_window).schedule(Schedule::SignalPoll).running);
        // The marker of 777 is gone, so this is a fresh start with the regular interval.
        QCOMPARE(probe(m_window).schedule(Schedule::SignalPoll).intervalMs, 5000);
        probe(m_window).arrangeSchedule(Schedule::SignalPoll, 0);
    }

    void gpioEntryFixesTheFoldedColumn()
    {
        ui()->pushButton_main_device->click();
        // A height the column shouldn't have, so that the check sees the entry set it. This needs
        // all groups folded, as the language change left them.
        ui()->scrollAreaWidgetContents_gpio->setMinimumHeight(900);
        ui()->pushButton_settings_gpio->click();
        QCOMPARE(ui()->scrollAreaWidgetContents_gpio->minimumHeight(), 681);
        QCOMPARE(ui()->scrollAreaWidgetContents_gpio->maximumHeight(), 681);
        QCOMPARE(ui()->scrollArea_gpio->verticalScrollBar()->value(), 0);

        // With a section unfolded the entry leaves the column alone.
        ui()->pushButton_fold_unfold_gpio8->click();
        // Whatever height unfolding gave is noted and must be the same after leaving the page and
        // coming back.
        const int height = ui()->scrollAreaWidgetContents_gpio->minimumHeight();
        ui()->pushButton_main_device->click();
        ui()->pushButton_settings_gpio->click();
        QCOMPARE(ui()->scrollAreaWidgetContents_gpio->minimumHeight(), height);
        // Folds the group again, so the column ends as it began.
        ui()->pushButton_fold_unfold_gpio8->click();
    }

    void clockGroup()
    {
        // The press only turns the clock's syncing off if it was on; the next line makes sure of
        // that.
        ui()->pushButton_sync_time_with_pc->click(); // off
        QVERIFY(!ui()->pushButton_sync_time_with_pc->isChecked());
        const QTime shown = ui()->timeEdit_current_time_hh->time();
        QVERIFY(ui()->timeEdit_current_time_hh->isEnabled());
        QVERIFY(!ui()->dateTimeEdit_current_date->isReadOnly());
        // The arrows belong to the editable state and disappear again once the PC sets the time.
        QCOMPARE(ui()->timeEdit_current_time_mm->buttonSymbols(), QAbstractSpinBox::UpDownArrows);
        QCOMPARE(ui()->timeEdit_current_time_hh->time(), shown);

        // A coarse timer of a minute is aligned to whole seconds: the restart is
        // told by its interval, not by a few milliseconds of remaining time.
        probe(m_window).arrangeSchedule(Schedule::Clock, 1000);
        // Sends the signal itself, as if the user had just finished typing, without having to move
        // the focus.
        emit ui()->timeEdit_current_time_hh->editingFinished();
        QCOMPARE(probe(m_window).schedule(Schedule::Clock).intervalMs, 60000);
        QVERIFY(probe(m_window).schedule(Schedule::Clock).remainingMs > 50000);

        // A time most likely far from the present, so that the return to the PC's time can be
        // seen.
        ui()->timeEdit_current_time_hh->setTime(QTime(3, 4));
        ui()->pushButton_sync_time_with_pc->click(); // on again: the PC's time
        // Up to two minutes either way are allowed, as the clock moves on only once a minute.
        QVERIFY(qAbs(ui()->timeEdit_current_time_hh->time().secsTo(QTime::currentTime())) < 120);
        QCOMPARE(ui()->timeEdit_current_time_hh->buttonSymbols(), QAbstractSpinBox::NoButtons);
    }

    // --- log search ---------------------------------------------------------

    void searchKeys_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<bool>("barShown");
        QTest::addColumn<int>("state");
        // The state follows the sequence: Ctrl arms it, F then shows the bar and leaves 2, and
        // another Ctrl makes it 3. From there F hides the bar and returns to 0.
        QTest::newRow("Ctrl, F") << QList<int>{Qt::Key_Control, Qt::Key_F} << true << 2;
        QTest::newRow("Ctrl, A, F") << QList<int>{Qt::Key_Control, Qt::Key_A, Qt::Key_F} << false << 0;
        // A second Ctrl doesn't arm the sequence anew but cancels it, so the F after it finds
        // nothing to complete.
        QTest::newRow("Ctrl, Ctrl, F") << QList<int>{Qt::Key_Control, Qt::Key_Control, Qt::Key_F} << false << 0;
        QTest::newRow("F alone") << QList<int>{Qt::Key_F} << false << 0;
        QTest::newRow("Ctrl, F, Ctrl") << QList<int>{Qt::Key_Control, Qt::Key_F, Qt::Key_Control} << true << 3;
        // With the bar shown, a wrong key only takes back the Ctrl, from 3 to 2; the bar stays.
        QTest::newRow("Ctrl, F, Ctrl, B") << QList<int>{Qt::Key_Control, Qt::Key_F, Qt::Key_Control, Qt::Key_B}
                                          << true << 2;
        QTest::newRow("Ctrl, F again") << QList<int>{Qt::Key_Control, Qt::Key_F, Qt::Key_Control, Qt::Key_F} << false
                                       << 0;
    }

    void searchKeys()
    {
        QFETCH(QList<int>, keys);
        QFETCH(bool, barShown);
        QFETCH(int, state);
        showDevice();
        for (int key : keys) {
            // The keys carry no modifier: the handler follows the order of single presses and not
            // whether Ctrl is held down.
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            m_window->handleSearchKeys(&press);
        }
        QCOMPARE(ui()->lineEdit_search->isVisibleTo(m_window), barShown);
        QCOMPARE(ui()->pushButton_search->isVisibleTo(m_window), barShown);
        QCOMPARE(MainWindow::searchBarKeyState(), state);
    }

    void searchKeysOnlyOnTheDeviceSection()
    {
        showDevice();
        // Here the keys go to the window as real key events, because the section is what decides
        // whether they count.
        ui()->pushButton_settings_sim->click();
        QTest::keyClick(m_window, Qt::Key_Control);
        QTest::keyClick(m_window, Qt::Key_F);
        QCOMPARE(MainWindow::searchBarKeyState(), 0);
        QVERIFY(!ui()->lineEdit_search->isVisibleTo(m_window));
        // The same two keys now work, so the earlier silence came from the section and not from
        // the keys.
        ui()->pushButton_main_device->click();
        QTest::keyClick(m_window, Qt::Key_Control);
        QTest::keyClick(m_window, Qt::Key_F);
        QVERIFY(ui()->lineEdit_search->isVisibleTo(m_window));
        // The device button hides the bar and starts the sequence again.
        ui()->pushButton_main_device->click();
        QVERIFY(!ui()->lineEdit_search->isVisibleTo(m_window));
        QCOMPARE(MainWindow::searchBarKeyState(), 0);
    }

    void searchWrapsAndReportsMisses()
    {
        showDevice();
        // The search works on the log view being shown, and this page holds the one filled below.
        ui()->stackedWidget_logs->setCurrentIndex(1);
        QPlainTextEdit *view = ui()->plainTextEdit_logs;
        view->clear();
        for (int i = 0; i < 200; ++i)
            view->appendPlainText(i == 40 ? QStringLiteral("line %1 UNIQUE mark").arg(i) : QStringLiteral("line %1").arg(i));
        QKeyEvent ctrl(QEvent::KeyPress, Qt::Key_Control, Qt::NoModifier);
        QKeyEvent f(QEvent::KeyPress, Qt::Key_F, Qt::NoModifier);
        m_window->handleSearchKeys(&ctrl);
        m_window->handleSearchKeys(&f);
        ui()->lineEdit_search->setText(QStringLiteral("unique"));

        // From here on it collects the messages the window would show, so that they can be counted
        // and read.
        MessageDriver catcher(m_window);
        // F3 pressed in a log view reaches the window's key handler.
        QTest::keyClick(view, Qt::Key_F3);
        QCOMPARE(view->textCursor().selectedText(), QStringLiteral("UNIQUE"));
        const int first = view->textCursor().position();
        // The only hit again: the search wraps to it without a word.
        ui()->pushButton_search->click();
        QCOMPARE(view->textCursor().position(), first);
        QVERIFY(catcher.messages.isEmpty());

        // Return searches only from the field.
        view->setFocus();
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        // Moving the cursor drops the selection. Had Return started a search from the view, the
        // hit would be selected again.
        view->moveCursor(QTextCursor::End);
        m_window->handleSearchKeys(&enter);
        QVERIFY(!view->textCursor().hasSelection());

        // A miss keeps the selection and the scroll position.
        m_window->findPreviousInLog();
        view->verticalScrollBar()->setValue(5);
        // A copy, not a reference to the view's own cursor, so it can be compared after the failed
        // search.
        const QTextCursor before = view->textCursor();
        ui()->lineEdit_search->setText(QStringLiteral("absent text"));
        m_window->findPreviousInLog();
        QCOMPARE(catcher.messages.size(), 1);
        QCOMPARE(catcher.last(), QStringLiteral("Search\nString not found"));
        QCOMPARE(view->textCursor().selectionStart(), before.selectionStart());
        QCOMPARE(view->textCursor().selectionEnd(), before.selectionEnd());
        QCOMPARE(view->verticalScrollBar()->value(), 5);

        // An empty field searches nothing and says nothing.
        ui()->lineEdit_search->clear();
        m_window->findPreviousInLog();
        // Still the one message from the miss before.
        QCOMPARE(catcher.messages.size(), 1);
        ui()->stackedWidget_logs->setCurrentIndex(0);
    }

    // While the search bar is shown no line of either log view lies under it,
    // and a line found near the end is shown above it; hidden, the views get
    // their height back.
    void theSearchBarCoversNoLine()
    {
        showDevice();
        // Taken with the bar hidden, as the height both views have to return to.
        const int formHeight = ui()->plainTextEdit_logs->height();
        // The views and the bar may have different parents, so positions are compared in the
        // coordinates of the group box around them.
        auto bottomInLogGroup = [this](QWidget *widget) {
            return widget->mapTo(ui()->groupBox_logs, QPoint(0, widget->height())).y();
        };
        // Worked out anew at each call, so it stays right if showing the bar moves it.
        auto barTop = [this] { return ui()->lineEdit_search->mapTo(ui()->groupBox_logs, QPoint(0, 0)).y(); };
        // Without this overlap the rest of the case would pass even if the views were never
        // shortened.
        QVERIFY(bottomInLogGroup(ui()->plainTextEdit_logs) > barTop());   // the form lets the bar overlap

        ui()->stackedWidget_logs->setCurrentIndex(1);
        QPlainTextEdit *view = ui()->plainTextEdit_logs;
        view->clear();
        for (int i = 0; i < 200; ++i)
            view->appendPlainText(i == 198 ? QStringLiteral("line %1 LAST mark").arg(i) : QStringLiteral("line %1").arg(i));
        view->moveCursor(QTextCursor::Start);
        m_window->showSearchBar(true);
        // Both views are checked, though only one of them is on the page shown.
        for (QPlainTextEdit *log : {ui()->plainTextEdit_logs, ui()->plainTextEdit_translated_logs})
            QVERIFY2(bottomInLogGroup(log) <= barTop(), qPrintable(log->objectName()));
        ui()->lineEdit_search->setText(QStringLiteral("last"));
        m_window->findPreviousInLog();
        QCOMPARE(view->textCursor().selectedText(), QStringLiteral("LAST"));
        const QRect found = view->cursorRect();
        // The whole cursor must lie in the visible part of the view, and that part must end above
        // the bar; either check alone would let a hidden hit pass.
        QVERIFY(view->viewport()->rect().contains(found));
        QVERIFY(view->viewport()->mapTo(ui()->groupBox_logs, found.bottomLeft()).y() < barTop());

        m_window->showSearchBar(false);
        QCOMPARE(ui()->plainTextEdit_logs->height(), formHeight);
        QCOMPARE(ui()->plainTextEdit_translated_logs->height(), formHeight);
        ui()->stackedWidget_logs->setCurrentIndex(0);
    }

    void scrollDownButtons()
    {
        // The visibility checks lean on the case before, which left the device section and log
        // page 0 in front.
        QPlainTextEdit *view = ui()->plainTextEdit_translated_logs;
        for (int i = 0; i < 300; ++i)
            view->appendPlainText(QStringLiteral("translated %1").arg(i));
        QScrollBar *bar = view->verticalScrollBar();
        bar->setValue(bar->maximum());
        // Called directly, because a scroll bar already at its end sends no signal when set to the
        // same value.
        m_window->showHideScrollDownTrLogsButton(bar->value());
        QVERIFY(!ui()->toolButton_scroll_down_translated_logs->isVisibleTo(m_window));
        // One step above the end is enough to bring the button out. This time the value changes,
        // so the scroll bar's own signal does it.
        bar->setValue(bar->maximum() - 1);
        QVERIFY(ui()->toolButton_scroll_down_translated_logs->isVisibleTo(m_window));
        ui()->toolButton_scroll_down_translated_logs->click();
        QCOMPARE(bar->value(), bar->maximum());
        QVERIFY(!ui()->toolButton_scroll_down_translated_logs->isVisibleTo(m_window));
    }
};

// Gives this test its main function. The moc file is included at the end because a class with
// Q_OBJECT in a source file needs its generated code after the class is complete.
TARVELO_MAIN_WINDOW_TEST_MAIN(StylesAndMenuTest)
#include "tst_stylesandmenu.moc"
