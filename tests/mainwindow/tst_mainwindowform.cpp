// The built main-window form: the frame, the menu panel, the page stacks and the
// device page as the window's code expects to find them.
#include "formcheck.h"
#include "stylechangecounter.h"
#include "ui_mainwindow.h"

#include "resources/initresources.h"

#include <QtTest>

// The form is set up once, on a plain QMainWindow, and most checks read it just as setupUi() left
// it, before any of the window's own code could change it. The two tests that watch the set-up
// itself, for the kept name and for restyling, build a form of their own.
class MainWindowFormTest : public QObject
{
    Q_OBJECT

private:
    // The widgets belong to this window; the form structure below only holds pointers to them.
    QMainWindow window;
    Ui_MainWindow ui;

    QWidget *find(const QString &name) { return window.findChild<QWidget *>(name); }

private slots:
    void initTestCase()
    {
        // The style sheets refer to images under :/resources, so the resources are registered
        // before the form is built.
        initTarveloResources();
        ui.setupUi(&window);
    }

    void windowProperties()
    {
        QCOMPARE(window.objectName(), QStringLiteral("MainWindow"));
        // The starting size has to lie within the two limits below, or Qt would clamp it: 1065 is
        // between 1021 and 2000, 804 between 600 and 1000.
        QCOMPARE(window.size(), QSize(1065, 804));
        QCOMPARE(window.minimumSize(), QSize(1021, 600));
        QCOMPARE(window.maximumSize(), QSize(2000, 1000));
        QCOMPARE(window.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
        QCOMPARE(window.sizePolicy().verticalPolicy(), QSizePolicy::Preferred);
        QCOMPARE(window.focusPolicy(), Qt::ClickFocus);
        // The window's own sheet is this rule alone. Widgets with a sheet of their own repeat it
        // at the end where styles_data() shows it.
        QCOMPARE(window.styleSheet(), toolTipRule);
        QVERIFY(!window.isAnimated());
        QCOMPARE(window.centralWidget(), ui.centralWidget);
        QCOMPARE(window.windowTitle(), QStringLiteral("Tarvelo"));
    }

    void windowThatIsNamedKeepsItsName()
    {
        QMainWindow named;
        // The name is given before the set-up, which may name only a window that has none yet.
        named.setObjectName(QStringLiteral("Other"));
        Ui_MainWindow second;
        second.setupUi(&named);
        QCOMPARE(named.objectName(), QStringLiteral("Other"));
    }

    void widgets_data()
    {
        // Each row gives a widget's object name, class, parent, and its x, y, width and height.
        // Positions count from the parent's corner, so a widget moved into another parent needs
        // new numbers even if it looks unchanged.
        addPlacementColumns();
        const auto row = placementRow;
        // Frame.
        row("widget_main", "QWidget", "centralWidget", 10, 10, 1021, 773);
        // The shadows join the frame without a gap: widget_main starts at 10 and is 773 high, so
        // the lower shadow begins at 783. Its width of 1021 likewise ends at 1031, where the
        // corner piece starts.
        row("label_main_window_shadow_side_2", "QLabel", "centralWidget", 10, 783, 1021, 10);
        row("label_main_window_shadow_corner_4", "QLabel", "centralWidget", 1031, 0, 10, 10);
        row("pushButton_open_settings", "QPushButton", "widget_main", 778, 34, 41, 31);
        // A tool button in spite of its name. The class matters because the button's style sheet
        // selects QToolButton. It ends at 730 + 41 = 771, seven pixels before the open button.
        row("pushButton_read_settings", "QToolButton", "widget_main", 730, 34, 41, 31);
        row("scrollArea_main_contents", "QScrollArea", "widget_main", 0, 80, 1020, 709);
        // Ends at 985 + 36 = 1021, flush with the right edge of widget_main.
        row("toolButton_close_mainwindow", "QToolButton", "widget_main", 985, 0, 36, 21);
        // The one-pixel line takes the last column of the 1021 wide frame and ends at 49 + 724 =
        // 773, its lower edge.
        row("line_border2", "QFrame", "widget_main", 1020, 49, 1, 724);
        row("label_program_ver_type", "QLabel", "widget_main", 220, 49, 50, 21);
        // Page area and stacks.
        row("stackedWidget_main", "QStackedWidget", "scrollAreaWidgetContents_main_contents", 264, 0, 757, 702);
        row("stackedWidget_settings", "QStackedWidget", "page_settings", 0, 30, 751, 701);
        row("label_menu_panel_shadow", "QLabel", "scrollAreaWidgetContents_main_contents", 264, 0, 4, 702);
        // Menu panel.
        row("widget_menu_panel", "QWidget", "scrollAreaWidgetContents_main_contents", 0, 0, 264, 703);
        row("pushButton_main_device", "QPushButton", "widget_menu_panel", 0, 0, 264, 50);
        row("pushButton_update_app", "QPushButton", "widget_menu_panel", 30, 664, 201, 19);
        // The buttons of this group are 34 high and stand on a grid of the same step: 102 is three
        // steps down, and 374 for the watchdog button is eleven.
        row("pushButton_settings_id_settings", "QPushButton", "groupBox_settings_buttons", 0, 102, 264, 34);
        row("pushButton_settings_wdt", "QPushButton", "groupBox_settings_buttons", 0, 374, 264, 34);
        row("pushButton_extra_work_modes", "QPushButton", "groupBox_extra_buttons", 0, 0, 264, 34);
        // Device page.
        row("groupBox_main_info", "QGroupBox", "page_device", 17, 12, 252, 668);
        // A class of its own instead of a plain QLineEdit. The line below it starts at 600 + 22 =
        // 622, right under the field.
        row("lineEdit_service_mode_password", "PasswordLineEdit", "groupBox_main_info", 32, 600, 191, 22);
        row("line_240", "QFrame", "groupBox_main_info", 26, 622, 202, 6);
        row("dateTimeEdit_current_date", "QDateTimeEdit", "groupBox_current_time", 150, 60, 118, 31);
        row("timeEdit_current_time_hh", "QTimeEdit", "groupBox_current_time", 21, 60, 47, 31);
        row("customPlot", "QCustomPlot", "groupBox_csq_plot", 7, 67, 435, 179);
        // A child of the plot, so it moves with it and its position counts from the plot's corner:
        // 47 + 373 = 420 and 9 + 133 = 142 stay inside 435 by 179.
        row("label_csd_connection_established", "QLabel", "customPlot", 47, 9, 373, 133);
        row("plainTextEdit_logs", "QPlainTextEdit", "page_logs", 12, 14, 365, 175);
        row("toolButton_scroll_down_translated_logs", "QToolButton", "page_translated_logs", 328, 142, 37, 35);
        row("label_logging", "QLabel", "log_name_groupBox", 10, 0, 53, 31);
        row("toolButton_update_firmware", "QToolButton", "groupBox_update_firmware", 0, 10, 161, 137);
        row("string_is_copy_label", "QLabel", "tool_tip_log_groupBox", 10, 152, 181, 16);
    }

    void widgets()
    {
        // Runs once for each row above, so one misplaced widget does not hide the others.
        verifyPlacement(&window);
    }

    void pagesAreInTheirStacks()
    {
        // The position in the list is the page's index in the stack, so inserting or moving a page
        // shifts the indexes of those after it and fails here.
        const QStringList mainPages = {"page_device", "page_settings", "page_extra", "page_help"};
        // Compared first because widget() gives null for an index beyond the last page, and the
        // loop uses its result directly.
        QCOMPARE(ui.stackedWidget_main->count(), mainPages.size());
        for (int i = 0; i < mainPages.size(); ++i)
            QCOMPARE(ui.stackedWidget_main->widget(i)->objectName(), mainPages.at(i));
        // Fourteen pages, with page_empty at index 12 and page_wdt last at 13. A new page put
        // anywhere but at the end renumbers the ones behind it.
        const QStringList settingsPages = {"page_sim", "page_client_settings", "page_server_settings",
                                           "page_connect_control", "page_id_settings", "page_gpio_settings",
                                           "page_events", "page_com", "page_phone_no", "page_csd", "page_sms",
                                           "page_wait_mode", "page_empty", "page_wdt"};
        QCOMPARE(ui.stackedWidget_settings->count(), settingsPages.size());
        for (int i = 0; i < settingsPages.size(); ++i)
            QCOMPARE(ui.stackedWidget_settings->widget(i)->objectName(), settingsPages.at(i));
        QCOMPARE(ui.stackedWidget_extra->widget(1)->objectName(), QStringLiteral("page_2"));
        // The raw log view is at index 1, while the form starts with the translated logs, as the
        // next test shows.
        QCOMPARE(ui.stackedWidget_logs->widget(1), ui.page_logs);
        QCOMPARE(ui.scrollArea_main_contents->widget(), ui.scrollAreaWidgetContents_main_contents);
    }

    void currentIndexesAfterSetup()
    {
        // The form comes up on page_extra, index 2, and not on the first page. Code that wants to
        // begin with the device page has to select it after the set-up.
        QCOMPARE(ui.stackedWidget_main->currentWidget(), ui.page_extra);
        QCOMPARE(ui.stackedWidget_settings->currentWidget(), ui.page_sim);
        QCOMPARE(ui.stackedWidget_extra->currentWidget(), ui.page_work_modes);
        QCOMPARE(ui.stackedWidget_logs->currentWidget(), ui.page_translated_logs);
    }

    void styles_data()
    {
        // One column names the widget, the other holds its whole expected sheet, including line
        // breaks and the shared rules added at the end.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("style");
        // The property is given twice. In a style sheet the later declaration wins, so the visible
        // colour is rgb(0, 112, 202).
        QTest::newRow("S002") << "widget_main"
                              << "background-color: rgb(124, 174, 255); background-color: rgb(0, 112, 202);";
        // An empty sheet is a requirement too: the group box adds no rule of its own, so anything
        // set here by mistake would reach the buttons inside it.
        QTest::newRow("S001 empty") << "groupBox_settings_buttons" << "";
        QTest::newRow("S342 with tool-tip rule")
                << "pushButton_read_settings"
                << "QToolButton { background: none; border: none; background-repeat: none; "
                   "image: url(:/resources/images/read_settings_pale.png); }\n"
                   "QToolButton:hover { image: url(:/resources/images/read_settings.png); }\n"
                   "QToolButton:checked { image: url(:/resources/images/read_settings.png); }\n" + toolTipRule;
        // The switch is drawn by its border image alone, and the checked state only swaps that
        // image, so the button has to be checkable for the picture to change.
        QTest::newRow("S014 toggle") << "pushButton_enable_csq_plot"
                                     << "QPushButton { background-color: transparent; border-image: "
                                        "url(:/resources/images/toggle_off.png); background: none; border: none; "
                                        "background-repeat: none; }\n"
                                        "QPushButton:checked { border-image: url(:/resources/images/toggle_on.png); }";
        // The same look as the toggle above, but selected by object name, so the rules apply to
        // this one button. Renaming the widget without its sheet would lose the picture.
        QTest::newRow("S018 by name") << "pushButton_sync_time_with_pc"
                                      << "#pushButton_sync_time_with_pc { background-color: transparent; border-image: "
                                         "url(:/resources/images/toggle_off.png); background: none; border: none; "
                                         "background-repeat: none; }\n"
                                         "#pushButton_sync_time_with_pc:checked { border-image: "
                                         "url(:/resources/images/toggle_on.png); }";
        QTest::newRow("S012 with context menu")
                << "lineEdit_service_mode_password"
                << "QLineEdit { font: 16px \"Arial\"; }\nQLineEdit:disabled { color: rgb(204, 204, 204); }\n"
                           + contextMenuRules;
        // The arrows and the buttons around them are styled separately: the arrows get images and
        // the buttons lose their borders.
        QTest::newRow("S020 from S019") << "timeEdit_current_time_mm"
                                        << "QTimeEdit { background-color: rgb(226, 226, 226); font: 17px \"Arial\"; }\n"
                                           "QTimeEdit:disabled { color: rgb(0,0,0); }\n"
                                           "QTimeEdit:up-arrow { image: url(:/resources/images/arrow_up_for_combobox.png); }\n"
                                           "QTimeEdit:down-arrow { image: url(:/resources/images/arrow_down_for_combobox.png); }\n"
                                           "QTimeEdit:up-button { border: none; }\n"
                                           "QTimeEdit:down-button { border: none; }\n" + contextMenuRules;
        QTest::newRow("S025 as S023") << "label_CSQ_plot_2"
                                      << "QLabel { color: rgb(113, 112, 112); font: 19px \"Arial\"; }\n" + toolTipRule;
        // This button carries its own tool-tip rule with a 10 pixel font in place of the shared
        // one.
        QTest::newRow("S038 own tool tip")
                << "pushButton_ask_question_3"
                << "QPushButton { text-align: left; color: rgb(0, 112, 202); text-decoration: underline; background: "
                   "none; border: none; background-repeat: none; font: 13px \"Arial\"; }\n"
                   "QPushButton:hover { color: rgb(0, 112, 202); text-decoration: underline; }\n"
                   "QToolTip { color: #333333; background-color: #ffffff; border: 1px solid gray; font: 10px \"Arial\"; }";
        // Two gradients for the same property, of which the second takes effect.
        QTest::newRow("S355 repeated declaration")
                << "label_main_window_shadow_side_3"
                << "background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 rgba(42, 47,55, 100), "
                   "stop:1 rgba(255, 255, 255, 0)); background-color: qlineargradient(spread:pad, x1:0, y1:1, x2:1, "
                   "y2:1, stop:0 rgba(42, 47,55, 20), stop:1 rgba(255, 255, 255, 0));";
    }

    void styles()
    {
        // Runs once for each row of styles_data().
        verifyStyle(&window);
    }

    void classDefaultsAndProperties()
    {
        // Buttons: pointing hand, no focus, unless the form says otherwise.
        QCOMPARE(ui.pushButton_main_device->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(ui.pushButton_main_device->focusPolicy(), Qt::NoFocus);
        // The right-to-left direction puts the icon on the right of the text.
        QCOMPARE(ui.pushButton_main_device->layoutDirection(), Qt::RightToLeft);
        QCOMPARE(ui.pushButton_main_device->iconSize(), QSize(100, 100));
        QVERIFY(!ui.pushButton_main_device->icon().isNull());
        QVERIFY(ui.pushButton_update_app->icon().isNull());
        QVERIFY(ui.pushButton_main_settings->isCheckable());
        // The write button departs from the other buttons' pointing hand and shows the normal
        // arrow.
        QCOMPARE(ui.pushButton_write_settings->cursor().shape(), Qt::ArrowCursor);
        // Compared with a freshly made button, because the default focus policy is Qt's and can
        // depend on the platform.
        QCOMPARE(ui.tool_tip_update_pushButton->focusPolicy(), QPushButton().focusPolicy());
        QCOMPARE(ui.pushButton_search->focusPolicy(), Qt::ClickFocus);
        // Toggle switches.
        QVERIFY(ui.pushButton_change_service_mode_password->isFlat());
        // The switch starts out on, so a click straight after the set-up turns it off.
        QVERIFY(ui.pushButton_change_service_mode_password->isChecked());
        QCOMPARE(ui.pushButton_change_service_mode_password->iconSize(), QSize(80, 80));
        // Fields: no frame, centred; the search field keeps Qt's defaults.
        QVERIFY(!ui.lineEdit_imei->hasFrame());
        QVERIFY(ui.lineEdit_imei->isReadOnly());
        QCOMPARE(ui.lineEdit_imei->alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
        QVERIFY(ui.lineEdit_search->hasFrame());
        QCOMPARE(ui.lineEdit_search->alignment(), QLineEdit().alignment());
        // Qt cuts off longer text, including text set by code, so a password of seven characters
        // would lose its last one.
        QCOMPARE(ui.lineEdit_service_mode_password->maxLength(), 6);
        QCOMPARE(ui.lineEdit_service_mode_password->echoMode(), QLineEdit::Password);
        QCOMPARE(ui.lineEdit_service_mode_password->contextMenuPolicy(), Qt::NoContextMenu);
        // Disabled from the start, so the date can be edited only after code enables the field.
        QVERIFY(!ui.dateTimeEdit_current_date->isEnabled());
        QCOMPARE(ui.dateTimeEdit_current_date->buttonSymbols(), QAbstractSpinBox::NoButtons);
        QCOMPARE(ui.dateTimeEdit_current_date->displayFormat(), QStringLiteral("dd.MM.yyyy"));
        // Lines and log views.
        QCOMPARE(ui.line->frameShape(), QFrame::HLine);
        QCOMPARE(ui.line->frameShadow(), QFrame::Sunken);
        QCOMPARE(ui.line_border2->frameShape(), QFrame::VLine);
        QCOMPARE(ui.line_border2->frameShadow(), QFrame::Plain);
        // Once the view holds 10000 lines, Qt drops the oldest line for each new one, which bounds
        // the memory a long session takes.
        QCOMPARE(ui.plainTextEdit_logs->maximumBlockCount(), 10000);
        // Log text can be marked with the mouse but not edited, and the keyboard cannot select it.
        QCOMPARE(ui.plainTextEdit_logs->textInteractionFlags(), Qt::TextSelectableByMouse);
        QCOMPARE(ui.plainTextEdit_logs->frameShape(), QFrame::NoFrame);
        QVERIFY(!ui.toolButton_read_logs_from_modem->isEnabled());
        QCOMPARE(ui.toolButton_update_firmware->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
        QCOMPARE(ui.label_hard_version->font().family(), QStringLiteral("Arial"));
        QVERIFY(ui.string_is_copy_label->font().italic());
        QCOMPARE(ui.string_is_copy_label->font().pointSize(), 8);
        QCOMPARE(ui.label_soft_version->cursor().shape(), Qt::WhatsThisCursor);
        // The contents follow the size of the scroll area but never get lower than 701, so a
        // vertical scroll bar appears once the visible area is smaller than that.
        QVERIFY(ui.scrollArea_main_contents->widgetResizable());
        QCOMPARE(ui.scrollAreaWidgetContents_main_contents->minimumSize(), QSize(0, 701));
    }

    // The scroll-down button lies over its log view: raised after it.
    void scrollDownButtonsLieOverTheirViews()
    {
        for (QWidget *page : {ui.page_translated_logs, ui.page_logs}) {
            // Child order is also stacking order: the last child is painted on top and receives
            // the clicks where widgets overlap.
            const QObjectList children = page->children();
            // Guards the access to the second-last child below, which would have a negative index
            // with fewer than two children.
            QVERIFY(children.size() >= 2);
            QVERIFY(qobject_cast<QToolButton *>(children.last()));
            QVERIFY(qobject_cast<QPlainTextEdit *>(children.at(children.size() - 2)));
        }
    }

    // Later frame widgets lie above the page area.
    void frameWidgetsLieAboveThePageArea()
    {
        // Here too a later sibling lies above an earlier one. The tool bar label has to come after
        // the scroll area, and the language button before it.
        const QObjectList children = ui.widget_main->children();
        QVERIFY(children.indexOf(ui.label_toolBar) > children.indexOf(ui.scrollArea_main_contents));
        QVERIFY(children.indexOf(ui.pushButton_change_language) < children.indexOf(ui.scrollArea_main_contents));
    }

    // Qt leaves the chain alone where a widget takes no tab focus (the
    // identity fields take focus on a click only); the time fields do.
    void tabOrder()
    {
        const QList<QWidget *> chain = {ui.lineEdit_device_name, ui.lineEdit_imei, ui.lineEdit_hard_version,
                                        ui.lineEdit_soft_version, ui.timeEdit_current_time_hh,
                                        ui.timeEdit_current_time_mm, ui.dateTimeEdit_current_date};
        // Counts the pairs really compared, as the loop can skip pairs without failing.
        int checked = 0;
        for (int i = 0; i + 1 < chain.size(); ++i) {
            // A pair is compared only if both widgets accept the Tab key; setTabOrder() has no
            // effect otherwise.
            if (!(chain.at(i)->focusPolicy() & Qt::TabFocus) || !(chain.at(i + 1)->focusPolicy() & Qt::TabFocus))
                continue;
            QWidget *next = chain.at(i)->nextInFocusChain();
            // A date or time field contains a line edit that can stand in the chain right behind
            // it, so a widget's own descendants are passed over before looking at its successor.
            while (next && chain.at(i)->isAncestorOf(next))
                next = next->nextInFocusChain();
            QVERIFY2(next == chain.at(i + 1), qPrintable(chain.at(i)->objectName()));
            ++checked;
        }
        // Seven widgets make six pairs. The four with an identity field are skipped, which leaves
        // hours to minutes and minutes to date. Without this count the test would pass even if
        // every pair were skipped.
        QCOMPARE(checked, 2);
    }

    // The form restyles no widget once it is named: a page built apart from
    // its container and handed over complete is polished again at every
    // level it is nested in, which made the set-up take seconds.
    void eachWidgetIsStyledOnce()
    {
        StyleChangeCounter counter;
        QMainWindow built;
        Ui_MainWindow form;
        // A filter on the application sees the events of every object. It is installed after the
        // window exists and removed right after the set-up, so only events caused by setupUi() are
        // counted.
        qApp->installEventFilter(&counter);
        form.setupUi(&built);
        qApp->removeEventFilter(&counter);

        // Shows that the filter really saw the form being built; with nothing recorded, the loop
        // below would pass without checking anything.
        QVERIFY(counter.polished.size() > 1000);
        // Every recorded count must be zero. The message gives the widget's name and its number of
        // restyles, which leads to the place in the set-up where it was styled or moved too late.
        for (auto it = counter.restyles.cbegin(); it != counter.restyles.cend(); ++it)
            QVERIFY2(it.value() == 0, qPrintable(QStringLiteral("%1: %2").arg(it.key()->objectName()).arg(it.value())));
    }
};

// Creates the application before the test object, which the QMainWindow member needs: no widget
// may be constructed without a QApplication.
QTEST_MAIN(MainWindowFormTest)
#include "tst_mainwindowform.moc"
