// The built form's GPIO and ADC, wait-mode, event schedule and phone book pages
// as the page logic and the settings code expect to find them: names, parents,
// rectangles, stacked pages, start states, styles and the tab chain.
#include "formcheck.h"
#include "ui_mainwindow.h"

#include "resources/initresources.h"

#include <QRegularExpression>
#include <QtTest>

namespace {

// Widgets the form creates carry a name; Qt's own helpers (a spin box's line
// edit, a scroll area's viewport) are unnamed or named "qt_...".
bool isFormWidget(const QWidget *widget)
{
    // The prefix is tested on each widget by itself, so a form widget nested inside one of Qt's
    // helpers still counts: the content of a scroll area passes although its parent, the viewport,
    // does not.
    return !widget->objectName().isEmpty() && !widget->objectName().startsWith(QLatin1String("qt_"));
}

// Returns the page first, without filtering it, then its named descendants at any depth, because
// findChildren searches recursively by default. Widgets on hidden stacked pages are therefore
// included. The page must not be null, since it is dereferenced here; callers that look it up by
// name have to make sure that the name exists.
QList<QWidget *> formWidgetsOf(QWidget *page)
{
    QList<QWidget *> result{page};
    const QList<QWidget *> all = page->findChildren<QWidget *>();
    for (QWidget *widget : all)
        if (isFormWidget(widget))
            result.append(widget);
    return result;
}

// Replaces each %1 in the pattern with n, so "comboBox_gpio%1_oper_alg_out" and 4 give
// "comboBox_gpio4_oper_alg_out". QString reads up to two digits after the percent sign, so a
// pattern must not put a digit straight after %1: "%12" would be taken as marker 12.
QString arg(const char *pattern, int n)
{
    return QString::fromLatin1(pattern).arg(n);
}

} // namespace

// Qt Test runs the private slots in the order of their declaration and calls a slot once for each
// row that its "_data" partner adds. The helpers in the plain private section are not run as
// tests. The slots share one window, so a test that changes a widget has to put it back for those
// that follow.
class SettingsPagesFormTest : public QObject
{
    Q_OBJECT

private:
    // The form's widgets become descendants of this window and are destroyed with it; ui holds
    // plain pointers to them. The window is never shown in these tests, so the rectangles read
    // later come from the form's set-up and not from a layout pass for the screen.
    QMainWindow window;
    Ui_MainWindow ui;

    // Searches the whole window and returns null if the name is missing. If two widgets shared a
    // name, the first one found would be returned, so the checks by name depend on names being
    // unique in the window.
    QWidget *find(const QString &name) { return window.findChild<QWidget *>(name); }

    // A widget of the given class and parent; reports the name on failure.
    QWidget *expectWidget(const QString &name, const char *className, const QString &parentName)
    {
        QWidget *widget = find(name);
        if (!widget) {
            // qFail is called directly because QVERIFY leaves the function with a bare return,
            // which does not compile in a function that returns a pointer. The null result lets
            // the caller's own QVERIFY stop the test.
            QTest::qFail(qPrintable(QStringLiteral("missing ") + name), __FILE__, __LINE__);
            return nullptr;
        }
        // The meta-object gives the exact class at run time. A subclass of the expected class is
        // therefore rejected, which a qobject_cast would accept.
        const QString actualClass = QString::fromLatin1(widget->metaObject()->className());
        // A widget without a parent reports an empty parent name, so the comparison below needs no
        // separate null case.
        const QString actualParent = widget->parentWidget() ? widget->parentWidget()->objectName() : QString();
        if (actualClass != QLatin1String(className) || actualParent != parentName) {
            QTest::qFail(qPrintable(QStringLiteral("%1 is a %2 in %3").arg(name, actualClass, actualParent)),
                         __FILE__, __LINE__);
            return nullptr;
        }
        return widget;
    }

    // Checks that the stack holds exactly these pages in this order; one page too many fails on
    // the count. A failed check returns from this helper only, so the calling test is marked as
    // failed but carries on with its next statement.
    void expectPages(const QString &stackName, const QStringList &pages)
    {
        auto *stack = qobject_cast<QStackedWidget *>(find(stackName));
        QVERIFY2(stack, qPrintable(stackName));
        QCOMPARE(stack->count(), pages.size());
        for (int i = 0; i < pages.size(); ++i)
            QCOMPARE(stack->widget(i)->objectName(), pages.at(i));
    }

private slots:
    // Runs once before the other slots. The widget tree built here is the one that the later tests
    // read, and the resource call comes first, ahead of the form's set-up and of the picture
    // checks.
    void initTestCase()
    {
        initTarveloResources();
        ui.setupUi(&window);
    }

    void pagesSitInTheSettingsStack()
    {
        // Indexes start at zero, so the GPIO page has to be the sixth page of the stack. Inserting
        // a page anywhere before one of these four shifts its index and fails the test; a page
        // missing from the stack gives -1.
        QCOMPARE(ui.stackedWidget_settings->indexOf(ui.page_gpio_settings), 5);
        QCOMPARE(ui.stackedWidget_settings->indexOf(ui.page_events), 6);
        QCOMPARE(ui.stackedWidget_settings->indexOf(ui.page_phone_no), 8);
        QCOMPARE(ui.stackedWidget_settings->indexOf(ui.page_wait_mode), 11);
    }

    void widgetCounts_data()
    {
        // The totals follow from the repeated parts. An event row has 23 widgets: its box, ten
        // direct children, six stacked pages and six combo boxes, so 32 rows give 736 of the 749.
        // A wait profile has 32, its box and 31 children, so six profiles give 192 of the 204.
        // Adding a widget to a repeated part moves the total by the number of repeats.
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("count");
        // The page itself and every widget the form creates on it.
        QTest::newRow("GPIO and ADC") << "page_gpio_settings" << 340;
        QTest::newRow("wait mode") << "page_wait_mode" << 204;
        QTest::newRow("event schedule") << "page_events" << 749;
        QTest::newRow("phone book") << "page_phone_no" << 276;
    }

    void widgetCounts()
    {
        QFETCH(QString, page);
        QFETCH(int, count);
        QWidget *widget = find(page);
        // The null check has to come before formWidgetsOf, which calls findChildren on the page
        // without testing it.
        QVERIFY(widget);
        QCOMPARE(formWidgetsOf(widget).size(), count);
    }

    void rectangles_data()
    {
        // A row holds the widget's name, exact class and parent name, then x, y, width and height.
        // The position is relative to the parent, so moving a group box changes its own row here
        // but not the rows of the widgets inside it.
        addPlacementColumns();
        const auto row = placementRow;
        // GPIO page: the scroll area, the first, the irregular and the last blocks.
        row("scrollArea_gpio", "QScrollArea", "page_gpio_settings", 10, 20, 735, 681);
        // QScrollArea moves its content widget into its viewport, so the parent is Qt's own
        // "qt_scrollarea_viewport" and not the scroll area named by the form. The height of 3800
        // has to hold the last block, which ends at 3320 + 382 = 3702.
        row("scrollAreaWidgetContents_gpio", "QWidget", "qt_scrollarea_viewport", 0, 0, 732, 3800);
        row("groupBox_gpio1", "QGroupBox", "scrollAreaWidgetContents_gpio", 6, 11, 701, 514);
        // Block 3 is taller than its neighbours because its lower stack holds the ADC controls. It
        // ends at 1071 + 640 = 1711, which leaves 16 pixels before block 4 at 1727.
        row("groupBox_gpio3", "QGroupBox", "scrollAreaWidgetContents_gpio", 6, 1071, 701, 640);
        row("groupBox_gpio4", "QGroupBox", "scrollAreaWidgetContents_gpio", 6, 1727, 701, 382);
        // Blocks 4 to 8 are not evenly spaced to the pixel. Four steps of 398, the block height of
        // 382 plus a gap of 16, would put block 8 at 1727 + 1592 = 3319, while the form has 3320.
        // Take the position from this table rather than from a formula.
        row("groupBox_gpio8", "QGroupBox", "scrollAreaWidgetContents_gpio", 6, 3320, 701, 382);
        row("pushButton_fold_unfold_gpio1", "QPushButton", "groupBox_gpio1", 0, 0, 701, 56);
        row("stackedWidget_gpio1_in_out", "QStackedWidget", "groupBox_gpio1", 0, 100, 701, 161);
        row("stackedWidget_gpio3_in_out", "QStackedWidget", "groupBox_gpio3", 0, 100, 701, 163);
        row("stackedWidget_oper_alg_mode_gpio1", "QStackedWidget", "groupBox_gpio1", 0, 461, 701, 51);
        row("stackedWidget_oper_alg_mode_gpio2", "QStackedWidget", "groupBox_gpio2", 0, 460, 701, 51);
        // This stack is 177 high against 51 in blocks 1 and 2, and it ends at 460 + 177 = 637
        // inside the box of 640. The height is needed for the ADC page, where line_58 reaches down
        // to 2 + 165 = 167.
        row("stackedWidget_oper_alg_mode_gpio3", "QStackedWidget", "groupBox_gpio3", 0, 460, 701, 177);
        row("line_83", "QFrame", "gpio1_in", 369, 64, 211, 6);
        // The same separator sits at y 64 in block 1 and at y 62 in block 2. The blocks look alike
        // but differ by a few pixels, so a position cannot be copied from one to the next.
        row("line_93", "QFrame", "gpio1_in_2", 369, 62, 211, 6);
        row("label_pulse_counter_gpio3", "QLabel", "gpio1_in_3", 38, 104, 299, 21);
        // Up to the combo box after it, wide enough for the Russian caption.
        row("label_active_level_gpio2", "QLabel", "gpio1_out_2", 13, 28, 123, 45);
        row("label_active_level_gpio3", "QLabel", "gpio1_out_3", 16, 28, 117, 45);
        row("label_wait_runtime_separator_16", "QLabel", "gpio1_in_3", 430, 104, 16, 16);
        row("line_94", "QFrame", "groupBox_gpio2", 26, 352, 249, 6);
        row("line_250", "QFrame", "groupBox_gpio3", 432, 352, 249, 6);
        row("comboBox_gpio2_oper_alg_out", "QComboBox", "operating_algorithm_gpio1_out_2", 15, 10, 308, 25);
        // The name starts with pushButton but the class is QToolButton. This matters in
        // buttonStates, which collects QPushButton objects and so leaves this one out of its
        // counts.
        row("pushButton_pulse_counter_gpio3_reset", "QToolButton", "pulse_counter_gpio1_3", 189, 7, 151, 33);
        row("timeEdit_data_absence_gpio1", "QTimeEdit", "data_absence", 365, 8, 148, 27);
        row("label_pull_up_down_gpio2_out", "QLabel", "pull_up_down_label_gpio2_out", 24, 2, 101, 21);
        row("spinBox_adc_period_hh", "QSpinBox", "adc_gpio1_3", 523, 128, 48, 22);
        row("line_58", "QFrame", "adc_gpio1_3", 352, 2, 5, 165);
        row("spinBox_adc_current", "QSpinBox", "current", 19, 10, 165, 25);
        row("comboBox_vcc_gpio4", "QComboBox", "groupBox_gpio4", 475, 59, 199, 23);
        row("label_direction_gpio4", "QLabel", "groupBox_gpio4", 16, 61, 115, 21);   // fits "Направление:"
        row("label_direction_gpio4_2", "QLabel", "groupBox_gpio4", 138, 61, 117, 21);
        row("label_direction_gpio5", "QLabel", "groupBox_gpio5", 220, 74, 117, 21);
        row("label_direction_gpio8_2", "QLabel", "groupBox_gpio8", 366, 74, 117, 21);
        row("line_272", "QFrame", "groupBox_gpio5", 131, 239, 203, 6);
        row("line_283", "QFrame", "groupBox_gpio8", 17, 273, 664, 6);
        row("timeEdit_data_absence_gpio6", "QTimeEdit", "data_absence_7", 365, 8, 148, 27);
        // Wait-mode page: general settings, the first profile, the shifted upper
        // area of profiles 2 to 6 and the unshifted GPIO area.
        row("groupBox_wait_mode", "QGroupBox", "page_wait_mode", 17, 12, 721, 149);
        // Despite its name this is a spin box, so code that uses it has to work with a number and
        // a range, as ranges_data does, and not with a line edit's text.
        row("lineEdit_wait_interval", "QSpinBox", "groupBox_wait_mode", 622, 94, 75, 24);
        row("scrollArea_wait_mode", "QScrollArea", "page_wait_mode", 10, 171, 743, 509);
        row("line_259", "QFrame", "page_wait_mode", 17, 171, 721, 2);
        row("scrollAreaWidgetContents_wait_mode", "QWidget", "qt_scrollarea_viewport", 0, 0, 738, 2850);
        row("groupBox_wait_connection_1", "QGroupBox", "scrollAreaWidgetContents_wait_mode", 7, 2, 721, 458);
        // Profile 2 starts 471 pixels below profile 1, at 473 instead of 2. From there to the
        // sixth profile, the server's box at 2361, it is 1888 pixels, which is 472 for each of the
        // four steps.
        row("groupBox_wait_connection_2", "QGroupBox", "scrollAreaWidgetContents_wait_mode", 7, 473, 721, 458);
        row("groupBox_wait_server", "QGroupBox", "scrollAreaWidgetContents_wait_mode", 7, 2361, 721, 458);
        row("pushButton_fold_unfold_wait_server", "QPushButton", "groupBox_wait_server", 0, 0, 721, 56);
        row("spinBox_wait_runtime_mm_1", "QSpinBox", "groupBox_wait_connection_1", 202, 223, 51, 24);
        row("spinBox_wait_runtime_mm_2", "QSpinBox", "groupBox_wait_connection_2", 203, 223, 51, 24);
        // The minute box stands at 202, 223 in profile 1, at 203, 223 in profile 2 and at 203, 225
        // in profile 4. These small shifts are part of the expected layout, so evening them out
        // fails the rows here.
        row("spinBox_wait_runtime_mm_4", "QSpinBox", "groupBox_wait_connection_4", 203, 225, 51, 24);
        row("label_wait_period_2", "QLabel", "groupBox_wait_connection_2", 390, 163, 293, 41);
        // The server box is profile 6. Its widgets carry the suffix 6, while the box itself and
        // its fold button are named "server".
        row("label_wait_period_6", "QLabel", "groupBox_wait_server", 390, 165, 293, 41);
        row("line_261", "QFrame", "groupBox_wait_connection_2", 22, 268, 675, 6);
        row("line_265", "QFrame", "groupBox_wait_server", 22, 270, 675, 6);
        row("line_244", "QFrame", "groupBox_wait_server", 345, 107, 16, 147);
        // Separator 12 is the run-time colon of the server profile, left of the minute box, and
        // separator 7 is the period colon of profile 2. The numbers do not follow one pattern;
        // waitProfileNames_data lists the pairs.
        row("label_wait_runtime_separator_12", "QLabel", "groupBox_wait_server", 176, 226, 16, 16);
        row("label_wait_runtime_separator_7", "QLabel", "groupBox_wait_connection_2", 530, 224, 16, 16);
        row("comboBox_wait_gpio3_passive_6", "QComboBox", "groupBox_wait_server", 600, 410, 80, 24);
        row("label_on_off_wait_mode_5", "QLabel", "groupBox_wait_connection_5", 22, 284, 669, 31);
        // Event page: frame, header, the first, irregular and last rows.
        row("groupBox_events", "QGroupBox", "page_events", 17, 12, 721, 668);
        row("scrollArea_events", "QScrollArea", "groupBox_events", 0, 58, 721, 610);
        row("scrollAreaWidgetContents_events", "QWidget", "qt_scrollarea_viewport", 0, 0, 718, 1132);
        row("groupBox_name", "QGroupBox", "groupBox_events", 18, 17, 677, 41);
        row("line_60", "QFrame", "groupBox_name", 638, 6, 6, 34);
        row("groupBox_event_1", "QGroupBox", "scrollAreaWidgetContents_events", 18, 0, 677, 35);
        // Rows are 35 high and follow each other without a gap, so row 32 starts at 31 * 35 = 1085
        // and ends at 1120, within the content height of 1132.
        row("groupBox_event_32", "QGroupBox", "scrollAreaWidgetContents_events", 18, 1085, 677, 35);
        // The line starts one pixel above its row and is 35 high, so it covers y 0 to 33 and stops
        // short of the row's last pixel line, where the style of the row's box draws the bottom
        // border.
        row("line_61", "QFrame", "groupBox_event_1", 37, -1, 6, 35);
        row("line_119", "QFrame", "groupBox_event_5", 639, -1, 6, 35);
        row("line_121", "QFrame", "groupBox_event_6", 37, -1, 6, 35);
        row("line_220", "QFrame", "groupBox_event_30", 639, -1, 6, 35);
        row("line_251", "QFrame", "groupBox_event_31", 639, -1, 6, 35);
        row("line_277", "QFrame", "groupBox_event_32", 258, -1, 6, 35);
        row("stackedWidget_group_schedule_events_16", "QStackedWidget", "groupBox_event_16", 261, 1, 201, 32);
        // Row 16 breaks the naming of the pages. Its combo boxes end in 16 as expected, but they
        // sit on pages ending in "17_2" and "33". The plain "page_schedule_sleep_mode17" belongs
        // to row 17.
        row("comboBox_schedule_event_sleep_mode_16", "QComboBox", "page_schedule_sleep_mode17_2", 4, 5, 191, 24);
        row("comboBox_schedule_event_sim_16", "QComboBox", "page_schedule_sim_33", 4, 5, 191, 24);
        row("comboBox_schedule_event_sleep_mode_17", "QComboBox", "page_schedule_sleep_mode17", 4, 5, 191, 24);
        row("pushButton_delete_event_32", "QToolButton", "groupBox_event_32", 649, 8, 21, 21);
        // Phone book: the first and last rows and the departures from the grid.
        row("groupBox_phone_numbers", "QGroupBox", "page_phone_no", 17, 12, 721, 668);
        row("lineEdit_phone_number_1", "QLineEdit", "groupBox_phone_numbers", 10, 90, 124, 20);
        // The phone book rows are 40 pixels apart: row 14 is at 90 + 13 * 40 = 610.
        row("lineEdit_phone_number_14", "QLineEdit", "groupBox_phone_numbers", 10, 610, 124, 20);
        row("lineEdit_phone_number_name_14", "QLineEdit", "groupBox_phone_numbers", 542, 610, 138, 20);
        row("checkBox_tel1_group_1", "QCheckBox", "groupBox_phone_numbers", 144, 85, 28, 31);
        // The check boxes form a grid that starts at 144, 85, with 28 pixels between groups and 40
        // between rows. Row 3, group 9 is at 144 + 8 * 28 = 368 and 85 + 2 * 40 = 165.
        row("checkBox_tel3_group_9", "QCheckBox", "groupBox_phone_numbers", 368, 165, 28, 31);
        row("checkBox_tel14_group_14", "QCheckBox", "groupBox_phone_numbers", 508, 605, 28, 31);
        row("toolButton_number_row_group_1", "QToolButton", "groupBox_phone_numbers", 685, 84, 29, 33);
        // Row 12 departs from the grid: 84 + 11 * 40 would be 524, but the button is at 526. Row
        // 14 is back on it with 84 + 13 * 40 = 604.
        row("toolButton_number_row_group_12", "QToolButton", "groupBox_phone_numbers", 685, 526, 29, 33);
        row("toolButton_number_row_group_14", "QToolButton", "groupBox_phone_numbers", 685, 604, 29, 33);
        row("toolButton_number_column_group_1", "QPushButton", "groupBox_phone_numbers", 146, 53, 21, 19);
        row("toolButton_number_column_group_13", "QPushButton", "groupBox_phone_numbers", 482, 53, 21, 19);
        // The last column button departs from the grid: 146 + 13 * 28 would be 510, but it is at
        // 508. Column 13 still fits, with 146 + 12 * 28 = 482.
        row("toolButton_number_column_group_14", "QPushButton", "groupBox_phone_numbers", 508, 53, 21, 19);
        row("line_228", "QFrame", "groupBox_phone_numbers", 6, 640, 708, 1);
        row("line_229", "QFrame", "groupBox_phone_numbers", 4, 44, 708, 1);
        // The vertical line runs in the gap between the number field, which ends at 10 + 124 =
        // 134, and the first check box column at 144.
        row("line_223", "QFrame", "groupBox_phone_numbers", 138, 14, 1, 642);
    }

    void rectangles()
    {
        QFETCH(QString, name);
        QFETCH(QString, className);
        QFETCH(QString, parentName);
        QFETCH(QRect, rect);
        // The class and parent are checked first, because a rectangle means something only
        // relative to the right parent. The temporary text behind qPrintable lives until the call
        // ends, which is long enough since expectWidget does not keep the pointer.
        QWidget *widget = expectWidget(name, qPrintable(className), parentName);
        QVERIFY(widget);
        QCOMPARE(widget->geometry(), rect);
    }

    // Every index of every repeated family exists with its class and parent.
    void eventRowNames_data()
    {
        QTest::addColumn<int>("row");
        for (int n = 1; n <= 32; ++n)
            QTest::newRow(qPrintable(QString::number(n))) << n;
    }

    void eventRowNames()
    {
        QFETCH(int, row);
        // The box name is the expected parent of the row's direct widgets, so a widget that exists
        // but was created in a neighbouring row fails too.
        const QString box = arg("groupBox_event_%1", row);
        const QString stack = arg("stackedWidget_group_schedule_events_%1", row);
        QVERIFY(expectWidget(arg("label_group_events_%1", row), "QLabel", box));
        QVERIFY(expectWidget(arg("comboBox_schedule_event_type_%1", row), "QComboBox", box));
        QVERIFY(expectWidget(stack, "QStackedWidget", box));
        QVERIFY(expectWidget(arg("lineEdit_schedule_event_%1", row), "QLineEdit", box));
        QVERIFY(expectWidget(arg("pushButton_schedule_event_%1", row), "QToolButton", box));
        QVERIFY(expectWidget(arg("pushButton_delete_event_%1", row), "QToolButton", box));

        // Row 16 needs its own list because none of its six pages is named after the row. Both
        // lists are in page order, and the combo box list below has to keep the same order since
        // the two are matched by index.
        const QStringList pages = row == 16
                ? QStringList{"page_schedule_sim_33", "page_schedule_server_on_33", "page_schedule_server_off_33",
                              "page_schedule_wdt_33", "page_schedule_gpio_33", "page_schedule_sleep_mode17_2"}
                : QStringList{arg("page_schedule_sim_%1", row), arg("page_schedule_server_on_%1", row),
                              arg("page_schedule_server_off_%1", row), arg("page_schedule_wdt_%1", row),
                              arg("page_schedule_gpio_%1", row), arg("page_schedule_sleep_mode%1", row)};
        expectPages(stack, pages);
        // Page k holds the parameter of item k of the row's type combo box.
        const QStringList combos = {arg("comboBox_schedule_event_sim_%1", row),
                                    arg("comboBox_schedule_server_number_on_%1", row),
                                    arg("comboBox_schedule_server_number_off_%1", row),
                                    arg("comboBox_schedule_wdt_%1", row),
                                    arg("comboBox_schedule_event_gpio_%1", row),
                                    arg("comboBox_schedule_event_sleep_mode_%1", row)};
        for (int k = 0; k < combos.size(); ++k)
            QVERIFY(expectWidget(combos.at(k), "QComboBox", pages.at(k)));

        // The row's group box: number, four lines, type, stack, field and two
        // buttons; row 16 creates its stack last.
        const QObjectList children = find(box)->children();
        // children() gives direct children in creation order, which is also the order in which Qt
        // stacks siblings. The count of ten catches an extra widget that the checks by name would
        // not notice.
        QCOMPARE(children.size(), 10);
        for (int i = 1; i <= 4; ++i)
            QCOMPARE(QString::fromLatin1(children.at(i)->metaObject()->className()), QStringLiteral("QFrame"));
        // With the number at 0, the lines at 1 to 4 and the type box at 5, the stack is normally
        // at 6. Row 16 adds it after the field and the buttons, so it comes last, at 9.
        QCOMPARE(children.indexOf(find(stack)), row == 16 ? 9 : 6);
    }

    void eventRowLines_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("lines");
        // Rows 1 to 5 count up in fours from line_61, so row 4 starts at 61 + 3 * 4 = 73. These
        // numbers carry no meaning for the code, but a style or a rule that addresses a line by
        // name depends on them.
        QTest::newRow("1") << 1 << QStringList{"line_61", "line_62", "line_63", "line_64"};
        QTest::newRow("4") << 4 << QStringList{"line_73", "line_74", "line_75", "line_76"};
        // Row 5 breaks the count on its last line, which is line_119 and not line_80.
        QTest::newRow("5") << 5 << QStringList{"line_77", "line_78", "line_79", "line_119"};
        // The count restarts at line_121 and holds up to row 30, which starts at 121 + 24 * 4 =
        // 217. Rows 31 and 32 then have irregular numbers.
        QTest::newRow("6") << 6 << QStringList{"line_121", "line_122", "line_123", "line_124"};
        QTest::newRow("30") << 30 << QStringList{"line_217", "line_218", "line_219", "line_220"};
        QTest::newRow("31") << 31 << QStringList{"line_245", "line_246", "line_247", "line_251"};
        QTest::newRow("32") << 32 << QStringList{"line_252", "line_277", "line_282", "line_287"};
    }

    void eventRowLines()
    {
        QFETCH(int, row);
        QFETCH(QStringList, lines);
        const QObjectList children = find(arg("groupBox_event_%1", row))->children();
        // The x positions of the four column lines from left to right. They are relative to the
        // row's box, so the same list serves whichever row is tested.
        const QList<int> xs = {37, 258, 460, 639};
        for (int i = 0; i < 4; ++i) {
            // The offset of one skips the row's number label, which is the first child. The names
            // are compared in creation order and the positions right after, so two lines with
            // swapped names fail even though both exist.
            QCOMPARE(children.at(1 + i)->objectName(), lines.at(i));
            QCOMPARE(find(lines.at(i))->x(), xs.at(i));
        }
    }

    void phoneRowNames_data()
    {
        QTest::addColumn<int>("row");
        for (int n = 1; n <= 14; ++n)
            QTest::newRow(qPrintable(QString::number(n))) << n;
    }

    void phoneRowNames()
    {
        QFETCH(int, row);
        const QString box = QStringLiteral("groupBox_phone_numbers");
        QVERIFY(expectWidget(arg("lineEdit_phone_number_%1", row), "QLineEdit", box));
        QVERIFY(expectWidget(arg("lineEdit_phone_number_name_%1", row), "QLineEdit", box));
        QVERIFY(expectWidget(arg("toolButton_number_row_group_%1", row), "QToolButton", box));
        QVERIFY(expectWidget(arg("toolButton_number_column_group_%1", row), "QPushButton", box));
        for (int group = 1; group <= 14; ++group) {
            // The first number in the name is the phone row and the second is the group column, so
            // 14 rows of 14 groups give 196 check boxes. A null result from expectWidget passes
            // through qobject_cast as null and is caught by the next check.
            auto *check = qobject_cast<QCheckBox *>(
                    expectWidget(QStringLiteral("checkBox_tel%1_group_%2").arg(row).arg(group), "QCheckBox", box));
            QVERIFY(check);
            QVERIFY(!check->isChecked());
            // Rows and columns line up on the grid.
            QCOMPARE(check->y(), find(arg("lineEdit_phone_number_%1", row))->y() - 5);
            // The check box of row 1 in the same group sets the x position for its column, and the
            // row's own number field sets the y position. For row 3 the field is at 170, so the
            // box has to be at 165, which centres the taller box on the field.
            QCOMPARE(check->x(), find(QStringLiteral("checkBox_tel1_group_%1").arg(group))->x());
        }
    }

    // The phone number 1 field is the group box's last child; the column
    // buttons come just before it, in group order.
    void phoneCreationOrder()
    {
        const QObjectList children = ui.groupBox_phone_numbers->children();
        // Being the last child also puts this field on top of its siblings in Qt's stacking order.
        // Another widget created in this group box later on takes the last place and fails here.
        QCOMPARE(children.last(), ui.lineEdit_phone_number_1);
        // The index counts back from the end: m = 1 gives size - 15 and m = 14 gives size - 2,
        // directly before the number field at size - 1.
        for (int m = 1; m <= 14; ++m)
            QCOMPARE(children.at(children.size() - 16 + m)->objectName(), arg("toolButton_number_column_group_%1", m));
    }

    void waitProfileNames_data()
    {
        QTest::addColumn<int>("profile");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("fold");
        // The four names are in a fixed order that waitProfileNames reads by index: the run-time
        // colon, the period colon, the horizontal line and the vertical line.
        QTest::addColumn<QStringList>("colonsAndLines");
        QTest::newRow("1") << 1 << "groupBox_wait_connection_1" << "pushButton_fold_unfold_wait_1"
                           << QStringList{"label_wait_runtime_separator_1", "label_wait_runtime_separator_6",
                                          "line_260", "line_84"};
        QTest::newRow("2") << 2 << "groupBox_wait_connection_2" << "pushButton_fold_unfold_wait_2"
                           << QStringList{"label_wait_runtime_separator_2", "label_wait_runtime_separator_7",
                                          "line_261", "line_104"};
        QTest::newRow("3") << 3 << "groupBox_wait_connection_3" << "pushButton_fold_unfold_wait_3"
                           << QStringList{"label_wait_runtime_separator_3", "label_wait_runtime_separator_8",
                                          "line_262", "line_109"};
        QTest::newRow("4") << 4 << "groupBox_wait_connection_4" << "pushButton_fold_unfold_wait_4"
                           << QStringList{"label_wait_runtime_separator_4", "label_wait_runtime_separator_9",
                                          "line_263", "line_110"};
        QTest::newRow("5") << 5 << "groupBox_wait_connection_5" << "pushButton_fold_unfold_wait_5"
                           << QStringList{"label_wait_runtime_separator_5", "label_wait_runtime_separator_10",
                                          "line_264", "line_243"};
        // Profile 6 takes its box and fold names from "server", and its colon numbers are crossed:
        // 12 is the run-time colon and 11 the period colon, whereas profiles 1 to 5 use n and n +
        // 5.
        QTest::newRow("server") << 6 << "groupBox_wait_server" << "pushButton_fold_unfold_wait_server"
                                << QStringList{"label_wait_runtime_separator_12", "label_wait_runtime_separator_11",
                                               "line_265", "line_244"};
    }

    void waitProfileNames()
    {
        QFETCH(int, profile);
        QFETCH(QString, box);
        QFETCH(QString, fold);
        QFETCH(QStringList, colonsAndLines);
        QVERIFY(expectWidget(fold, "QPushButton", box));
        // Pairs of a name pattern and the expected class. The names that start with checkBox_ are
        // push buttons here, so code that casts them to QCheckBox gets null.
        const char *const suffixed[][2] = {
            {"comboBox_wait_on_call_%1", "QComboBox"}, {"label_wait_on_call_%1", "QLabel"},
            {"checkBox_wait_on_call_%1", "QPushButton"}, {"spinBox_wait_runtime_mm_%1", "QSpinBox"},
            {"label_wait_runtime_%1", "QLabel"}, {"spinBox_wait_runtime_hh_%1", "QSpinBox"},
            {"checkBox_wait_off_call_%1", "QPushButton"}, {"spinBox_wait_period_hh_%1", "QSpinBox"},
            {"label_wait_off_call_%1", "QLabel"}, {"comboBox_wait_off_call_%1", "QComboBox"},
            {"spinBox_wait_period_mm_%1", "QSpinBox"}, {"label_wait_period_%1", "QLabel"},
            {"label_wait_active_front_gpio_%1", "QLabel"}, {"label_on_off_wait_mode_%1", "QLabel"},
            {"label_wait_gpio1_%1", "QLabel"}, {"label_wait_passive_front_gpio_%1", "QLabel"},
            {"label_wait_gpio2_%1", "QLabel"}, {"label_wait_gpio3_%1", "QLabel"},
            {"comboBox_wait_gpio1_active_%1", "QComboBox"}, {"comboBox_wait_gpio2_active_%1", "QComboBox"},
            {"comboBox_wait_gpio3_active_%1", "QComboBox"}, {"comboBox_wait_gpio1_passive_%1", "QComboBox"},
            {"comboBox_wait_gpio2_passive_%1", "QComboBox"}, {"comboBox_wait_gpio3_passive_%1", "QComboBox"},
            {"checkBox_wait_power_%1", "QPushButton"}, {"label_wait_power_%1", "QLabel"},
        };
        for (const auto &entry : suffixed)
            QVERIFY(expectWidget(arg(entry[0], profile), entry[1], box));
        QVERIFY(expectWidget(colonsAndLines.at(0), "QLabel", box));
        QVERIFY(expectWidget(colonsAndLines.at(1), "QLabel", box));
        QVERIFY(expectWidget(colonsAndLines.at(2), "QFrame", box));
        QVERIFY(expectWidget(colonsAndLines.at(3), "QFrame", box));
        // The casts cannot give null, because expectWidget has just confirmed that the class is
        // exactly QFrame. The shape is tested for the vertical line only; the horizontal one is
        // checked by class and parent.
        QCOMPARE(qobject_cast<QFrame *>(find(colonsAndLines.at(3)))->frameShape(), QFrame::VLine);
        QCOMPARE(qobject_cast<QFrame *>(find(colonsAndLines.at(3)))->frameShadow(), QFrame::Plain);
        // The sum of what was checked above: one fold button, 26 widgets from the table and four
        // colons and lines make 31. Anything else created in the box fails here.
        QCOMPARE(find(box)->children().size(), 31);
    }

    void gpioBlockNames_data()
    {
        QTest::addColumn<int>("block");
        // The page names are listed rather than built from the block number because their suffixes
        // are irregular. Blocks 1 to 3 have a stack with an input and an output page; the higher
        // blocks have no such stack and pass an empty list.
        QTest::addColumn<QStringList>("inOutPages");
        QTest::addColumn<QStringList>("modePages");
        QTest::newRow("1") << 1 << QStringList{"gpio1_in", "gpio1_out"}
                           << QStringList{"pulse_counter_gpio1", "adc_gpio1", "data_absence", "empty"};
        QTest::newRow("2") << 2 << QStringList{"gpio1_in_2", "gpio1_out_2"}
                           << QStringList{"pulse_counter_gpio1_2", "adc_gpio1_2", "data_absence_2", "empty_2"};
        QTest::newRow("3") << 3 << QStringList{"gpio1_in_3", "gpio1_out_3"}
                           << QStringList{"pulse_counter_gpio1_3", "adc_gpio1_3", "data_absence_3", "empty_3"};
        // From block 4 on, the number of the data-absence page runs one ahead of the block: block
        // 4 has data_absence_5 and block 8 has data_absence_9. The "empty" pages still match their
        // block.
        QTest::newRow("4") << 4 << QStringList()
                           << QStringList{"pulse_counter_gpio1_4", "adc_gpio1_4", "data_absence_5", "empty_4"};
        QTest::newRow("5") << 5 << QStringList()
                           << QStringList{"pulse_counter_gpio5", "adc_gpio5", "data_absence_6", "empty_5"};
        QTest::newRow("8") << 8 << QStringList()
                           << QStringList{"pulse_counter_gpio8", "adc_gpio8", "data_absence_9", "empty_8"};
    }

    void gpioBlockNames()
    {
        QFETCH(int, block);
        QFETCH(QStringList, inOutPages);
        QFETCH(QStringList, modePages);
        const QString box = arg("groupBox_gpio%1", block);
        // The order of the four pages sets the meaning of the stack's index: 0 is the pulse
        // counter, 1 the ADC, 2 data absence and 3 the empty page. The lookups by position below
        // rely on the same order.
        expectPages(arg("stackedWidget_oper_alg_mode_gpio%1", block), modePages);
        QVERIFY(expectWidget(arg("pushButton_fold_unfold_gpio%1", block), "QPushButton", box));
        QVERIFY(expectWidget(arg("label_direction_gpio%1", block), "QLabel", box));
        QVERIFY(expectWidget(arg("label_data_absence_gpio%1", block), "QLabel", modePages.at(2)));
        QVERIFY(expectWidget(arg("timeEdit_data_absence_gpio%1", block), "QTimeEdit", modePages.at(2)));
        // In the higher blocks the output settings sit directly in the group box. This branch has
        // to return before the checks that follow, which read inOutPages by index and would run
        // past the end of the empty list.
        if (block >= 4) {
            for (const char *name : {"comboBox_status_save_gpio%1", "comboBox_active_level_gpio%1",
                                     "comboBox_output_type_gpio%1", "comboBox_gpio%1_oper_alg_out"})
                QVERIFY(expectWidget(arg(name, block), "QComboBox", box));
            QVERIFY(expectWidget(arg("timeEdit_pulse_width_gpio%1", block), "QTimeEdit", box));
            QVERIFY(expectWidget(arg("label_direction_gpio%1_2", block), "QLabel", box));
            QVERIFY(expectWidget(arg("label_gpio%1_oper_alg", block), "QLabel", box));
            // Only the three pages before the data-absence page are empty.
            for (int i : {0, 1, 3})
                QVERIFY(find(modePages.at(i))->children().isEmpty());
            // Compares two truth values, so it works both ways: the combo box has to exist in
            // block 4 and has to be absent from the other blocks tested here.
            QCOMPARE(find(QStringLiteral("comboBox_vcc_gpio%1").arg(block)) != nullptr, block == 4);
            return;
        }
        expectPages(arg("stackedWidget_gpio%1_in_out", block), inOutPages);
        // The algorithm pages keep "gpio1" in their names in each of the first three blocks and
        // differ by the suffix alone. Block 1 has none, and block 3 gives
        // "operating_algorithm_gpio1_in_3".
        const QString suffix = block == 1 ? QString() : arg("_%1", block);
        expectPages(arg("stackedWidget_oper_alg_gpio%1", block),
                    {"operating_algorithm_gpio1_in" + suffix, "operating_algorithm_gpio1_out" + suffix});
        // Unlike the algorithm pages, the caption pages carry the block number itself, block 1
        // included, so they are built without the suffix.
        expectPages(arg("stackedWidget_oper_alg_label_gpio%1", block),
                    {arg("oper_alg_in_%1", block), arg("oper_alg_out_%1", block)});
        expectPages(arg("stackedWidget_pull_up_down_label_gpio%1", block),
                    {arg("pull_up_down_label_gpio%1_in", block), arg("pull_up_down_label_gpio%1_out", block)});
        // These widgets live on one side of the in/out stack: the status and counter fields on the
        // input page, the pulse width and output type on the output page. They are out of sight
        // while the other page is current.
        QVERIFY(expectWidget(arg("comboBox_auto_send_status_gpio%1", block), "QComboBox", inOutPages.at(0)));
        QVERIFY(expectWidget(arg("spinBox_pulse_counter_ms_gpio%1", block), "QSpinBox", inOutPages.at(0)));
        QVERIFY(expectWidget(arg("timeEdit_pulse_width_gpio%1", block), "QTimeEdit", inOutPages.at(1)));
        QVERIFY(expectWidget(arg("comboBox_output_type_gpio%1", block), "QComboBox", inOutPages.at(1)));
        QVERIFY(expectWidget(arg("lineEdit_pulse_counter_gpio%1_reset", block), "QLineEdit", modePages.at(0)));
        // The SMS text and the trigger are children of the box and not of a stacked page, so they
        // stay in place when the direction changes.
        QVERIFY(expectWidget(arg("lineEdit_sms_gpio%1", block), "QLineEdit", box));
        QVERIFY(expectWidget(arg("comboBox_front_trigger_gpio%1", block), "QComboBox", box));
        // The analogue input lives on block 3's ADC page only.
        QCOMPARE(find(modePages.at(1))->children().isEmpty(), block != 3);
    }

    // The current pages and items that the set-up leaves, as the window's
    // start expects them.
    void currentIndexes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        // The indexes follow the page order checked in gpioBlockNames and eventRowNames. Index 2
        // of a mode stack is the data-absence page, index 1 of an in/out stack is the output page,
        // and index 5 of an event stack is the sleep-mode page. Stacks of one block are
        // independent: block 1 starts with its algorithm stack on 0 and the caption stack beside
        // it on 1.
        const struct { const char *name; int index; } expected[] = {
            {"stackedWidget_gpio1_in_out", 0}, {"stackedWidget_oper_alg_gpio1", 0},
            {"stackedWidget_oper_alg_mode_gpio1", 2}, {"stackedWidget_oper_alg_label_gpio1", 1},
            {"stackedWidget_pull_up_down_label_gpio1", 0},
            {"stackedWidget_gpio2_in_out", 1}, {"stackedWidget_oper_alg_gpio2", 1},
            {"stackedWidget_oper_alg_mode_gpio2", 2}, {"stackedWidget_oper_alg_label_gpio2", 1},
            {"stackedWidget_pull_up_down_label_gpio2", 0},
            {"stackedWidget_gpio3_in_out", 0}, {"stackedWidget_oper_alg_gpio3", 0},
            {"stackedWidget_oper_alg_mode_gpio3", 2}, {"stackedWidget_voltage_current", 0},
            {"stackedWidget_oper_alg_label_gpio3", 1}, {"stackedWidget_pull_up_down_label_gpio3", 0},
            {"stackedWidget_oper_alg_mode_gpio4", 2}, {"stackedWidget_oper_alg_mode_gpio5", 2},
            {"stackedWidget_oper_alg_mode_gpio6", 2}, {"stackedWidget_oper_alg_mode_gpio7", 2},
            {"stackedWidget_oper_alg_mode_gpio8", 2},
            {"stackedWidget_group_schedule_events_1", 5}, {"stackedWidget_group_schedule_events_7", 5},
            {"stackedWidget_group_schedule_events_8", 0}, {"stackedWidget_group_schedule_events_9", 5},
            {"stackedWidget_group_schedule_events_11", 4}, {"stackedWidget_group_schedule_events_16", 5},
            {"stackedWidget_group_schedule_events_32", 5},
        };
        for (const auto &entry : expected)
            QTest::newRow(entry.name) << QString::fromLatin1(entry.name) << entry.index;
    }

    void currentIndexes()
    {
        QFETCH(QString, name);
        QFETCH(int, index);
        auto *stack = qobject_cast<QStackedWidget *>(find(name));
        QVERIFY2(stack, qPrintable(name));
        QCOMPARE(stack->currentIndex(), index);
    }

    void eventStacksShowTheirStartPage()
    {
        for (int n = 1; n <= 32; ++n) {
            auto *stack = qobject_cast<QStackedWidget *>(find(arg("stackedWidget_group_schedule_events_%1", n)));
            QVERIFY(stack);
            // Row 8 starts on page 0, the SIM page, and row 11 on page 4, the GPIO page. The other
            // 30 rows start on page 5, the sleep-mode page.
            QCOMPARE(stack->currentIndex(), n == 8 ? 0 : n == 11 ? 4 : 5);
        }
    }

    void ranges_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("value");
        // A spin box forces its value into its range, and a new one goes from 0 to 99. A start
        // value such as 3599 or 1000 therefore survives only if the maximum was raised before the
        // value was set. The interval starts at 1 because 0 is below its minimum.
        const struct { const char *name; int minimum, maximum, value; } boxes[] = {
            {"spinBox_pulse_counter_ss_gpio1", 0, 3600, 3599}, {"spinBox_pulse_counter_ms_gpio3", 0, 999, 999},
            {"spinBox_adc_period_hh", 0, 24, 0}, {"spinBox_adc_period_mm", 0, 59, 0},
            {"spinBox_adc_period_ss", 0, 59, 0}, {"spinBox_adc_period_count", 0, 150, 0},
            {"spinBox_adc_voltage", 0, 40000, 1000}, {"spinBox_adc_current", 0, 30, 1},
            {"lineEdit_wait_interval", 1, 255, 1}, {"spinBox_wait_runtime_hh_1", 0, 168, 0},
            {"spinBox_wait_period_hh_6", 0, 168, 0}, {"spinBox_wait_runtime_mm_3", 0, 59, 0},
            {"spinBox_wait_period_mm_6", 0, 59, 0},
        };
        for (const auto &box : boxes)
            QTest::newRow(box.name) << QString::fromLatin1(box.name) << box.minimum << box.maximum << box.value;
    }

    void ranges()
    {
        QFETCH(QString, name);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(int, value);
        auto *box = qobject_cast<QSpinBox *>(find(name));
        QVERIFY2(box, qPrintable(name));
        // The limits are compared before the value, so a wrong range is reported as such and not
        // as the clamped value that results from it.
        QCOMPARE(box->minimum(), minimum);
        QCOMPARE(box->maximum(), maximum);
        QCOMPARE(box->value(), value);
    }

    void textFields_data()
    {
        QTest::addColumn<QString>("name");
        // A length of 32767 is QLineEdit's own default, so rows with it describe fields that the
        // form leaves without a limit of their own.
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<int>("focus");
        QTest::addColumn<QString>("text");   // the form's own text
        const QString none;
        QTest::newRow("SMS text 1") << "lineEdit_sms_gpio1" << 20 << false << int(Qt::ClickFocus) << none;
        // StrongFocus includes Tab focus, while ClickFocus does not. This field differs from the
        // one in block 1 on that point, and tabFocusOnGpioAndWaitPages depends on the difference.
        QTest::newRow("SMS text 2") << "lineEdit_sms_gpio2" << 20 << false << int(Qt::StrongFocus) << none;
        // The two counter fields are both read-only but differ in their limit and focus: the one
        // in block 1 takes no focus at all, while the one in block 3 can be clicked.
        QTest::newRow("pulse count 1") << "lineEdit_pulse_counter_gpio1_reset" << 65535 << true << int(Qt::NoFocus)
                                       << "0";
        QTest::newRow("pulse count 3") << "lineEdit_pulse_counter_gpio3_reset" << 32767 << true << int(Qt::ClickFocus)
                                       << "0";
        QTest::newRow("codeword") << "lineEdit_wait_word" << 32 << false << int(Qt::ClickFocus) << none;
        // The schedule fields carry the form's sample description.
        QTest::newRow("schedule 9") << "lineEdit_schedule_event_9" << 32767 << false << int(Qt::ClickFocus)
                                    << "Every day/23:59";
        // The first number field is limited to 30 characters, but the second keeps the default.
        // Code that needs a limit in the other rows cannot take it from row 1.
        QTest::newRow("number 1") << "lineEdit_phone_number_1" << 30 << false << int(Qt::StrongFocus) << none;
        QTest::newRow("number 2") << "lineEdit_phone_number_2" << 32767 << false << int(Qt::StrongFocus) << none;
        QTest::newRow("note 14") << "lineEdit_phone_number_name_14" << 30 << false << int(Qt::StrongFocus) << none;
    }

    void textFields()
    {
        QFETCH(QString, name);
        QFETCH(int, maxLength);
        QFETCH(bool, readOnly);
        QFETCH(int, focus);
        QFETCH(QString, text);
        auto *field = qobject_cast<QLineEdit *>(find(name));
        QVERIFY2(field, qPrintable(name));
        QCOMPARE(field->maxLength(), maxLength);
        QCOMPARE(field->isReadOnly(), readOnly);
        QCOMPARE(int(field->focusPolicy()), focus);
        // Neither the missing frame nor the centred text has a column in the table, so a field
        // added there has to share both.
        QVERIFY(!field->hasFrame());
        QCOMPARE(field->alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
        QCOMPARE(field->text(), text);
    }

    void noteFieldCutsLongText()
    {
        // setText cuts at maxLength without an error, so 40 characters leave 30. A caller that
        // stores longer notes loses the end unless it compares the lengths itself.
        ui.lineEdit_phone_number_name_3->setText(QString(40, QLatin1Char('7')));
        QCOMPARE(ui.lineEdit_phone_number_name_3->text().size(), 30);
        // The window is shared with the tests that follow, so the field is emptied again.
        ui.lineEdit_phone_number_name_3->clear();
    }

    // Fold buttons start unchecked with the down arrow; every toggle of these
    // pages starts checked; the row and column buttons start unchecked.
    void buttonStates()
    {
        // The two counters make sure that the loop really met the expected buttons. Without them
        // an empty search result would pass every check inside it.
        int toggles = 0;
        int folds = 0;
        for (QWidget *page : {ui.page_gpio_settings, ui.page_wait_mode}) {
            const QList<QPushButton *> buttons = page->findChildren<QPushButton *>();
            for (QPushButton *button : buttons) {
                QVERIFY(button->isCheckable());
                QCOMPARE(button->focusPolicy(), Qt::NoFocus);
                QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
                // The name prefix alone decides which set of rules applies. A new push button on
                // these pages counts as a toggle unless its name starts this way, and then it has
                // to be checked, flat and 34 by 24.
                if (button->objectName().startsWith(QLatin1String("pushButton_fold_unfold_"))) {
                    ++folds;
                    QVERIFY(!button->isChecked());
                    QVERIFY(!button->icon().isNull());
                    QCOMPARE(button->layoutDirection(), Qt::RightToLeft);
                    QCOMPARE(button->iconSize(), QSize(100, 100));
                } else {
                    ++toggles;
                    QVERIFY2(button->isChecked(), qPrintable(button->objectName()));
                    QVERIFY(button->isFlat());
                    QCOMPARE(button->size(), QSize(34, 24));
                }
            }
        }
        // Eight GPIO blocks and six wait profiles have one fold button each.
        QCOMPARE(folds, 8 + 6);
        // A wait profile has three toggles: on call, off call and power. Six profiles make 18 of
        // the 19, so one more stands outside the profile boxes. The GPIO page adds four.
        QCOMPARE(toggles, 4 + 19);
        for (int n = 1; n <= 14; ++n) {
            // The row buttons are tool buttons and the column buttons are push buttons, so both
            // are cast to QAbstractButton, the base class that they share.
            auto *row = qobject_cast<QAbstractButton *>(find(arg("toolButton_number_row_group_%1", n)));
            auto *column = qobject_cast<QAbstractButton *>(find(arg("toolButton_number_column_group_%1", n)));
            QVERIFY(row && column);
            QVERIFY(row->isCheckable() && !row->isChecked());
            QVERIFY(column->isCheckable() && !column->isChecked());
        }
    }

    void timeEdits()
    {
        const QList<QTimeEdit *> edits = ui.page_gpio_settings->findChildren<QTimeEdit *>();
        // Eight blocks with two time fields each, the pulse width and the data-absence time.
        QCOMPARE(edits.size(), 16);
        for (QTimeEdit *edit : edits) {
            QCOMPARE(edit->time(), QTime(0, 0));
            QCOMPARE(edit->focusPolicy(), Qt::ClickFocus);
        }
        QCOMPARE(ui.timeEdit_pulse_width_gpio2->currentSection(), QDateTimeEdit::HourSection);
        QCOMPARE(ui.timeEdit_data_absence_gpio1->currentSection(), QDateTimeEdit::HourSection);
        // A time field also carries a date that it does not display. Its upper limit is checked
        // because the value is held as date and time together.
        QCOMPARE(ui.timeEdit_data_absence_gpio3->maximumDate(), QDate(2000, 1, 1));
    }

    // Only lineEdit_sms_gpio2 and spinBox_adc_current take focus by Tab on the
    // GPIO page; nothing does on the wait-mode page.
    void tabFocusOnGpioAndWaitPages_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("tabbable");
        // The names are in alphabetical order because the names found are sorted before the
        // comparison. A name added here has to go in at its sorted place.
        QTest::newRow("GPIO") << "page_gpio_settings" << QStringList{"lineEdit_sms_gpio2", "spinBox_adc_current"};
        QTest::newRow("wait mode") << "page_wait_mode" << QStringList();
    }

    void tabFocusOnGpioAndWaitPages()
    {
        QFETCH(QString, page);
        QFETCH(QStringList, tabbable);
        QStringList found;
        // The test looks at one bit of the policy, so StrongFocus matches and ClickFocus does not.
        // Scroll areas take strong focus by default, so the form has to turn that off for the two
        // on these pages to pass. The line edits inside spin boxes are left out by formWidgetsOf.
        for (QWidget *widget : formWidgetsOf(find(page)))
            if (widget->focusPolicy() & Qt::TabFocus)
                found.append(widget->objectName());
        found.sort();
        QCOMPARE(found, tabbable);
    }

    // The window's one tab chain, where it runs through these pages.
    void tabChain()
    {
        // The expected run is built in chain order. It starts with the two Tab fields of the GPIO
        // page and then enters the schedule at the text field of row 16.
        QStringList names = {"lineEdit_sms_gpio2", "spinBox_adc_current", "lineEdit_schedule_event_16",
                             "pushButton_schedule_event_16", "pushButton_delete_event_16"};
        // Nine widgets follow for each of rows 17 to 30. The sleep-mode combo box is not among
        // them, so inserting it into this part of the chain breaks the link from the GPIO combo
        // box to the text field.
        for (int n = 17; n <= 30; ++n)
            for (const char *name : {"comboBox_schedule_event_type_%1", "comboBox_schedule_event_sim_%1",
                                     "comboBox_schedule_server_number_on_%1", "comboBox_schedule_server_number_off_%1",
                                     "comboBox_schedule_wdt_%1", "comboBox_schedule_event_gpio_%1",
                                     "lineEdit_schedule_event_%1", "pushButton_schedule_event_%1",
                                     "pushButton_delete_event_%1"})
                names.append(arg(name, n));
        // The run goes from the delete button of row 30 straight to the first note field. Phone
        // number 1 is not part of it, although the numbers from 2 on each come before their note.
        names.append(QStringLiteral("lineEdit_phone_number_name_1"));
        for (int n = 2; n <= 14; ++n)
            names << arg("lineEdit_phone_number_%1", n) << arg("lineEdit_phone_number_name_%1", n);
        // 5 + 126 + 1 + 26 gives 158 names, and so 157 links to check below. The sum guards the
        // loops above against a changed bound.
        QCOMPARE(names.size(), 5 + 14 * 9 + 1 + 26);

        for (int i = 0; i + 1 < names.size(); ++i) {
            QWidget *current = find(names.at(i));
            QWidget *expected = find(names.at(i + 1));
            QVERIFY2(current && expected, qPrintable(names.at(i)));
            QWidget *next = current->nextInFocusChain();
            // A spin box has an inner line edit that can follow it directly in the chain. Stepping
            // over descendants of the current widget gives the next widget of the form. The chain
            // links widgets whatever their focus policy, so this checks the order and not where
            // the Tab key stops.
            while (next && current->isAncestorOf(next))
                next = next->nextInFocusChain();
            QVERIFY2(next == expected, qPrintable(names.at(i) + QStringLiteral(" -> ") + names.at(i + 1)));
        }
    }

    void styles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("style");
        // One text serves several widgets: arg puts the widget's name in all three places marked
        // %1. The rows for event combo boxes below use the same idea with the font size as a
        // second value.
        const QString smallCombo = QStringLiteral(
                "#%1 { background: none; border: none; background-repeat: none; font: 13px \"Arial\"; }\n"
                "#%1:down-arrow { image: url(:/resources/images/arrow_down_for_combobox.png); }\n"
                "#%1:drop-down { border: none; }");
        QTest::newRow("S175 by name") << "comboBox_direction_gpio2" << smallCombo.arg("comboBox_direction_gpio2");
        QTest::newRow("S161 with tool-tip rule")
                << "comboBox_adc_voltage_current"
                << smallCombo.arg("comboBox_adc_voltage_current") + "\n" + toolTipRule;
        QTest::newRow("S175 in block 5")
                << "comboBox_output_type_gpio5"
                << QString(smallCombo).replace(QLatin1String("#%1"), QLatin1String("QComboBox"));
        QTest::newRow("S112") << "comboBox_output_type_gpio1"
                              << "QComboBox { background: none; border: none; background-repeat: none; "
                                 "font: 17px \"Arial\"; }\n"
                                 "QComboBox:item:disabled { color: rgb(207, 207, 207); }\n"
                                 "QComboBox:down-arrow { image: url(:/resources/images/arrow_down_for_combobox.png); }\n"
                                 "QComboBox:drop-down { border: none; }";
        // %1 is the selector and %2 the font. Both are passed to a single arg call, which fills
        // them in one pass, so text that was just inserted is not searched for markers again.
        const QString spinBox = QStringLiteral(
                "%1 { background-color: rgb(226, 226, 226); font: %2; }\n"
                "%1:disabled { background-color: rgb(245, 245, 245); color: rgb(204, 204, 204); }\n"
                "%1:up-arrow { image: url(:/resources/images/arrow_up_for_combobox.png); }\n"
                "%1:down-arrow { image: url(:/resources/images/arrow_down_for_combobox.png); }\n"
                "%1:up-button { border: none; }\n"
                "%1:down-button { border: none; }\n") + contextMenuRules;
        QTest::newRow("profile 1 regular") << "spinBox_wait_runtime_hh_1"
                                           << spinBox.arg("#spinBox_wait_runtime_hh_1", "17px \"Arial\"");
        // Profile 2 differs from profile 1 twice: its selector is the class QSpinBox instead of
        // the widget's name, and its font has the weight 75. Both are expected, so the profiles
        // cannot share one style text.
        QTest::newRow("profile 2 bold") << "spinBox_wait_runtime_hh_2" << spinBox.arg("QSpinBox", "75 17px \"Arial\"");
        QTest::newRow("interval regular") << "lineEdit_wait_interval"
                                          << spinBox.arg("#lineEdit_wait_interval", "17px \"Arial\"");
        QTest::newRow("S109 by name") << "spinBox_adc_voltage" << spinBox.arg("#spinBox_adc_voltage", "75 17px \"Arial\"");
        QTest::newRow("S312") << "lineEdit_wait_word"
                              << "#lineEdit_wait_word { font: 17px \"Arial\"; }\n"
                                 "#lineEdit_wait_word:disabled { color: rgb(204, 204, 204); }\n" + contextMenuRules;
        QTest::newRow("S311") << "label_wait_word"
                              << "#label_wait_word { font: 17px \"Arial\"; color: rgb(51, 51, 51); }\n"
                                 "#label_wait_word:disabled { color: rgb(204, 204, 204); }\n" + toolTipRule;
        QTest::newRow("S320") << "pushButton_fold_unfold_wait_server"
                              << "QPushButton { color: rgb(113, 112, 112); font: 19px \"Arial\"; border: none; "
                                 "background-repeat: none; padding-right: 325px; text-align: left; }\n" + toolTipRule;
        // The colons have bare declarations without a selector. This is valid in a Qt style sheet
        // for a single widget, and it means that such a text holds no "#name" for
        // idSelectorsNameTheirOwnWidget to find.
        QTest::newRow("profile 1 colon") << "label_wait_runtime_separator_6" << "font: 17px \"MS Shell Dlg 2\";";
        QTest::newRow("profile 6 colon") << "label_wait_runtime_separator_11" << "font: 75 17px \"MS Shell Dlg 2\";";
        // The style first sets a border on all four sides and then removes three, which leaves a
        // one-pixel line at the bottom as the divider between rows.
        QTest::newRow("row frame") << "groupBox_event_7"
                                   << "#groupBox_event_7 { border: 1px solid gray; border-color:rgb(176, 176, 176); "
                                      "border-left:none; border-right:none; border-top:none; }";
        // %2 is the font size in pixels. The type and GPIO combo boxes use 15 and the SIM and
        // reboot ones 17, so the size depends on the kind of combo box.
        const QString eventCombo = QStringLiteral(
                "#%1 { background: none; border: none; background-repeat: none; font: %2px \"Arial\"; }\n"
                "#%1:down-arrow { image: url(:/resources/images/arrow_down_for_combobox.png); }\n"
                "#%1:drop-down { border: none; }");
        QTest::newRow("type 15 px") << "comboBox_schedule_event_type_3"
                                    << eventCombo.arg("comboBox_schedule_event_type_3", "15");
        QTest::newRow("SIM 17 px") << "comboBox_schedule_event_sim_16" << eventCombo.arg("comboBox_schedule_event_sim_16", "17");
        QTest::newRow("reboot 17 px") << "comboBox_schedule_wdt_1" << eventCombo.arg("comboBox_schedule_wdt_1", "17");
        QTest::newRow("GPIO 15 px") << "comboBox_schedule_event_gpio_32"
                                    << eventCombo.arg("comboBox_schedule_event_gpio_32", "15");
        // The picture comes from the style sheet and not from the button's icon, which lets the
        // hover rule swap it without any code.
        QTest::newRow("delete button")
                << "pushButton_delete_event_16"
                << "#pushButton_delete_event_16 { background: none; border: none; background-repeat: none; "
                   "image: url(:/resources/images/delete_event.png); }\n"
                   "#pushButton_delete_event_16:hover { image: url(:/resources/images/delete_event_hover.png); }";
        QTest::newRow("S290") << "checkBox_tel3_group_9"
                              << "QCheckBox::indicator::unchecked { image: url(:/resources/images/check_box_off.png); }\n"
                                 "QCheckBox::indicator::checked { image: url(:/resources/images/check_box_on.png); }\n"
                                 "QCheckBox::indicator:unchecked:hover { image: url(:/resources/images/check_box_hover.png); }";
        // Number 2 has no rule for the disabled state, while number 3 greys its text. The two look
        // the same until the fields are disabled.
        QTest::newRow("S291") << "lineEdit_phone_number_2" << "QLineEdit { font: 12px \"Arial\"; }\n" + contextMenuRules;
        QTest::newRow("S288") << "lineEdit_phone_number_3"
                              << "QLineEdit { font: 12px \"Arial\"; }\n"
                                 "QLineEdit:disabled { color: rgb(204, 204, 204); }\n" + contextMenuRules;
        QTest::newRow("S292") << "label_phone_no_names"
                              << "#label_phone_no_names { font: 17px \"Arial\"; color: rgb(51, 51, 51); }\n"
                                 "#label_phone_no_names:disabled { color: rgb(204, 204, 204); }";
    }

    void styles()
    {
        verifyStyle(&window);
    }

    // The fold buttons differ only in the padding that keeps their arrow at
    // the right edge.
    void foldButtonPadding_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("padding");
        QTest::newRow("1") << "pushButton_fold_unfold_gpio1" << "padding-right:320px;";
        QTest::newRow("3") << "pushButton_fold_unfold_gpio3" << "padding-right:296px;";
        QTest::newRow("4") << "pushButton_fold_unfold_gpio4" << "padding-right:320px;";
        QTest::newRow("7") << "pushButton_fold_unfold_gpio7" << "padding-right:330px;";
        QTest::newRow("8") << "pushButton_fold_unfold_gpio8" << "padding-right:325px;";
    }

    void foldButtonPadding()
    {
        QFETCH(QString, name);
        QFETCH(QString, padding);
        const QString style = find(name)->styleSheet();
        // A single padding has to be present, because a later one in the same rule would override
        // the value that the next check finds.
        QCOMPARE(style.count(QStringLiteral("padding-right")), 1);
        QVERIFY(style.contains(padding));
        QVERIFY(style.contains(QStringLiteral("QPushButton:hover:checked {")));
        QVERIFY(style.endsWith(toolTipRule));
    }

    // A style that names a widget names that widget only, so a style set on
    // one row or block leaves every other one alone.
    void idSelectorsNameTheirOwnWidget()
    {
        // Matches a block from its opening to its closing brace, over line breaks too. Removing
        // the blocks turns "#a { color: #333333; }" into "#a ", so the colour is not mistaken for
        // a name. A text without braces keeps its declarations, so a hexadecimal colour in a bare
        // declaration would count as a selector.
        const QRegularExpression declarations(QStringLiteral("\\{[^}]*\\}"));
        // The name ends at the first character that is not a letter, digit or underscore, so
        // "#box:drop-down" captures "box" and rules for parts and states of a widget are checked
        // as well.
        const QRegularExpression idSelector(QStringLiteral("#(\\w+)"));
        int checked = 0;
        for (QWidget *page : {ui.page_gpio_settings, ui.page_wait_mode, ui.page_events, ui.page_phone_no}) {
            for (QWidget *widget : formWidgetsOf(page)) {
                // Only the selectors: colours such as #333333 are declarations.
                const QString selectors = widget->styleSheet().remove(declarations);
                auto matches = idSelector.globalMatch(selectors);
                while (matches.hasNext()) {
                    QCOMPARE(matches.next().captured(1), widget->objectName());
                    ++checked;
                }
            }
        }
        // The event combo boxes alone give 672 matches: 32 rows, seven combo boxes in a row and
        // three rules in each style. The bound shows that the pattern still finds selectors and
        // that the loop did not pass on an empty result.
        QVERIFY(checked > 32 * 7 * 3);
    }

    // Every picture that the styles and icons of these pages name is built in.
    void picturesAreBuiltIn()
    {
        const QRegularExpression url(QStringLiteral("url\\((:/resources/images/[\\w.]+)\\)"));
        // The down arrow is entered by hand because the loop below reads style sheets only and
        // would miss a picture used as an icon. The set keeps one entry for a picture that many
        // widgets name.
        QSet<QString> pictures{QStringLiteral(":/resources/images/arrow_client_down.png")};
        for (QWidget *page : {ui.page_gpio_settings, ui.page_wait_mode, ui.page_events, ui.page_phone_no}) {
            for (QWidget *widget : formWidgetsOf(page)) {
                auto matches = url.globalMatch(widget->styleSheet());
                while (matches.hasNext())
                    pictures.insert(matches.next().captured(1));
            }
        }
        // Fails if the pattern stops matching, in which case the loop below would have little more
        // than the arrow to load.
        QVERIFY(pictures.size() >= 10);
        // An image is null if the path is missing from the resources or if its data cannot be
        // decoded, so both cases are caught. qAsConst keeps the loop from detaching the set.
        for (const QString &picture : qAsConst(pictures))
            QVERIFY2(!QImage(picture).isNull(), qPrintable(picture));
    }
};

// The macro creates the application object before the test object. That order is required because
// the window is a member, and a widget cannot be constructed without a QApplication.
QTEST_MAIN(SettingsPagesFormTest)
#include "tst_settingspagesform.moc"
