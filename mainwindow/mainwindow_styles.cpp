// MainWindow: the looks that the form cannot hold: the shared combo-box sheets
// with their item sizes, shadows, the fold buttons, the side menu's marks, the
// connection switches by language and the error marks of the fields.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "mainwindow/stylesheets.h"
#include "dialogs/cardshadoweffect.h"
#include "dialogs/combolist.h"
#include "dialogs/latelistcombobox.h"
#include "resources/translations/dynamictexts.h"

#include "dialogs/dialogwindow.h"
#include "dialogs/servicemodeaccess.h"
#include "dialogs/settingsdialogs.h"
#include "dialogs/tarvelosettings.h"
#include "dialogs/waitwindow.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHash>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStandardItemModel>

using StyleSheets::Combo;

namespace {

// A widget whose sheet is already the one asked for keeps it: setting a sheet
// re-polishes the widget and its children, the dearest step of the styling.
void applySheet(QWidget *widget, const QString &sheet)
{
    // The whole text is compared, so a caller that builds the same sheet from parts has to join
    // them in the same way each time. A single extra space counts as another sheet and brings the
    // re-polish back.
    if (widget->styleSheet() != sheet)
        widget->setStyleSheet(sheet);
}

// Serves the plain character constants of StyleSheets. The text is read as Latin-1, and the other
// overload then makes the comparison.
void applySheet(QWidget *widget, const char *sheet)
{
    applySheet(widget, QString::fromLatin1(sheet));
}

// Hands out icons from a cache that loads each image on its first use. Callers pass the result
// straight to setIcon, which copies it; don't hold the reference across another call, since an
// insert may move the entries.
const QIcon &menuIcon(const char *name)
{
    static QHash<QByteArray, QIcon> icons;
    // The key is a QByteArray made from the name, so two pointers with equal text find the same
    // entry; a hash on the pointer itself would compare addresses.
    auto found = icons.find(name);
    if (found == icons.end())
        found = icons.insert(name, QIcon(QStringLiteral(":/resources/images/") + QLatin1String(name)));
    return *found;
}

const char arrowRight[] = "arrow_right.png";
const char arrowDown[] = "arrow_down.png";
const char arrowDownOpen[] = "arrow_down2.png";

// An item that can be neither selected nor chosen, shown grey.
void makeItemUnavailable(QComboBox *combo, int row)
{
    QAbstractItemModel *model = combo->model();
    // A row the list doesn't have gives an invalid index and nothing is done: row 2 of a two-item
    // list, for example.
    const QModelIndex index = model->index(row, 0);
    if (!index.isValid())
        return;
    // QStandardItem keeps its flags under the role just below UserRole, so writing 0 there clears
    // them all, selectable and enabled alike. This goes through the plain model interface and
    // needs no cast to the item model.
    model->setData(index, 0, Qt::UserRole - 1);
    model->setData(index, QColor(207, 207, 207), Qt::ForegroundRole);
}

QString numberedName(const char *pattern, int number)
{
    return QString::fromLatin1(pattern).arg(number);
}

// The combo boxes of GPIO lines 1 to 3 and 4 to 8 with their sheets; "%1" is
// the line number.
struct NamedSheet
{
    const char *pattern;
    Combo sheet;
};

// Ten boxes for each of three lines, so pageSheets gets 30 entries from this table.
const NamedSheet inputOutputLineCombos[] = {
    {"comboBox_direction_gpio%1", Combo::White},      {"comboBox_pull_up_down_gpio%1", Combo::White},
    {"comboBox_front_trigger_gpio%1", Combo::White},  {"comboBox_auto_send_status_gpio%1", Combo::White},
    {"comboBox_active_level_gpio%1", Combo::White},   {"comboBox_output_type_gpio%1", Combo::White},
    {"comboBox_status_save_gpio%1", Combo::White},    {"comboBox_phone_number_gpio%1", Combo::Grey},
    {"comboBox_gpio%1_oper_alg_in", Combo::Grey},     {"comboBox_gpio%1_oper_alg_out", Combo::Grey},
};

// A subset of the table above, for lines without input settings: four boxes on five lines give 20
// entries. A box added to both kinds of line has to be entered in both tables.
const NamedSheet outputLineCombos[] = {
    {"comboBox_active_level_gpio%1", Combo::White},
    {"comboBox_output_type_gpio%1", Combo::White},
    {"comboBox_status_save_gpio%1", Combo::White},
    {"comboBox_gpio%1_oper_alg_out", Combo::Grey},
};

// Here "%1" is the widget number of a sleep profile, 1 to 6; the GPIO number is already part of
// the name.
const char *const waitProfileCombos[] = {
    "comboBox_wait_on_call_%1",       "comboBox_wait_off_call_%1",      "comboBox_wait_gpio1_active_%1",
    "comboBox_wait_gpio1_passive_%1", "comboBox_wait_gpio2_active_%1",  "comboBox_wait_gpio2_passive_%1",
    "comboBox_wait_gpio3_active_%1",  "comboBox_wait_gpio3_passive_%1",
};

// "%1" is the schedule row, 1 to 32. Seven boxes in each row make 224 entries, the largest share
// of pageSheets, so a box added here costs 32 polishes.
const char *const eventRowCombos[] = {
    "comboBox_schedule_event_type_%1",       "comboBox_schedule_event_sim_%1", "comboBox_schedule_server_number_on_%1",
    "comboBox_schedule_server_number_off_%1", "comboBox_schedule_wdt_%1",       "comboBox_schedule_event_gpio_%1",
    "comboBox_schedule_event_sleep_mode_%1",
};

// These are complete object names: 485 and 232 belong to them, and they go to the lookup without
// numberedName.
const char *const serialPortCombos[] = {
    "comboBox_baud_rate_485", "comboBox_data_bits_485", "comboBox_stop_bits_485",
    "comboBox_parity_485",    "comboBox_baud_rate_232", "comboBox_data_bits_232",
    "comboBox_stop_bits_232", "comboBox_parity_232",    "comboBox_flow_232",
};

// The fold buttons' title padding, by button.
struct FoldButtonPadding
{
    const char *button;
    // Appended to the shared fold-button sheet. In a style sheet the later of two equally specific
    // rules wins, so this padding replaces one set there; an empty text leaves the shared sheet as
    // it is.
    const char *extra;
};

const FoldButtonPadding foldButtonPaddings[] = {
    {"pushButton_fold_unfold_wait_1", ""},
    {"pushButton_fold_unfold_wait_2", ""},
    {"pushButton_fold_unfold_wait_3", ""},
    {"pushButton_fold_unfold_wait_4", ""},
    {"pushButton_fold_unfold_wait_5", ""},
    {"pushButton_fold_unfold_wait_server", "QPushButton {padding-right: 325px;}"},
    {"pushButton_fold_unfold_gpio1", "QPushButton {padding-right: 325px;}"},
    {"pushButton_fold_unfold_gpio2", "QPushButton {padding-right: 325px;}"},
    {"pushButton_fold_unfold_gpio4", "QPushButton {padding-right: 325px;}"},
    {"pushButton_fold_unfold_gpio3", "QPushButton {padding-right: 296px;}"},
    {"pushButton_fold_unfold_gpio5", "QPushButton {padding-right: 332px;}"},
    {"pushButton_fold_unfold_gpio6", "QPushButton {padding-right: 332px;}"},
    {"pushButton_fold_unfold_gpio7", "QPushButton {padding-right: 332px;}"},
    {"pushButton_fold_unfold_gpio8", "QPushButton {padding-right: 327px;}"},
};

// The window's shadow border.
struct ShadowLabel
{
    // A pointer to a member, not to a label: the table can be constant and exist before the form
    // does, and ui->*label finds the real label at the time of use.
    QLabel *Ui_MainWindow::*label;
    // Chooses the builder for the sheet: windowShadowCorner when true, windowShadowSide when
    // false. It has to agree with the kind of coordinates in the next field.
    bool corner;
    const char *coordinates;
};

// Coordinates are fractions of the label, with y growing downwards. Side 1 runs from x 1 to x 0,
// so its gradient starts at the right edge and goes left; corner 1 is centred on (1, 1), its
// bottom right corner.
const ShadowLabel shadowLabels[] = {
    {&Ui_MainWindow::label_main_window_shadow_side_1, false, "x1:1, y1:0, x2:0, y2:0, "},
    {&Ui_MainWindow::label_main_window_shadow_side_2, false, "x1:0, y1:0, x2:0, y2:1, "},
    {&Ui_MainWindow::label_main_window_shadow_side_3, false, "x1:0, y1:1, x2:1, y2:1, "},
    {&Ui_MainWindow::label_main_window_shadow_side_4, false, "x1:1, y1:1, x2:1, y2:0, "},
    {&Ui_MainWindow::label_main_window_shadow_corner_1, true, "cx:1, cy:1, radius:1.278, fx:1, fy:1, "},
    {&Ui_MainWindow::label_main_window_shadow_corner_2, true, "cx:1, cy:0, radius:1.278, fx:1, fy:0, "},
    {&Ui_MainWindow::label_main_window_shadow_corner_3, true, "cx:0, cy:0, radius:1.278, fx:0, fy:0, "},
    {&Ui_MainWindow::label_main_window_shadow_corner_4, true, "cx:0, cy:1, radius:1.278, fx:0, fy:1, "},
};

} // namespace

// Labels and single combo items that do not apply are greyed.

void MainWindow::setLabelEnabledStyle(QLabel *label, bool enabled)
{
    // Changes the look only; the field beside the label is enabled or disabled by the caller, as
    // the CSD slots do. Calling it again with the same state costs one text comparison.
    applySheet(label, enabled ? StyleSheets::labelEnabled : StyleSheets::labelDisabled);
}

// Switches one item on or off and can be undone, unlike makeItemUnavailable. A list on another
// kind of model, or an index outside the list, is left alone.
void MainWindow::setComboItemEnabled(QComboBox *combo, int index, bool enabled)
{
    auto *model = qobject_cast<QStandardItemModel *>(combo->model());
    QStandardItem *item = model ? model->item(index) : nullptr;
    if (!item)
        return;
    if (enabled) {
        item->setFlags(item->flags() | Qt::ItemIsEnabled);
        item->setForeground(QColor(51, 51, 51));
        return;
    }
    // Only the enabled flag is taken away; the item's other flags stay as they are, so enabling it
    // later restores the item completely.
    item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
    // A disabled item must not stay chosen, so the box falls back to its first item. With item 2
    // chosen, disabling item 2 moves the choice to 0, while disabling item 1 leaves it. The move
    // emits currentIndexChanged, and the slots that run then already find the item disabled.
    if (combo->currentIndex() == index)
        combo->setCurrentIndex(0);
    item->setForeground(QColor(207, 207, 207));
}

// If setPageSheets has run before, most sheets are found in place here, and the work left is what
// a sheet list can't carry: icons, shadow effects, the combo boxes' lists, tool tips and hidden
// panels.
void MainWindow::setupStyles()
{
    tool_tip_timeout();
    // Section 0 is the device button, the one startSheets leaves out.
    setMenuButtonStyle(0);
    addDropShadows();
    setPageStyles();
    setFoldButtonStyles();
}

void MainWindow::setComboBoxStyle(QComboBox *combo, const QString &styleSheet)
{
    // This may find the sheet in place and do nothing, but the list below is styled in every case:
    // its rows may have been replaced since the last call, and their sizes are set there.
    applySheet(combo, styleSheet);
    // The form's set-up gives every list its box's look, and a new sheet
    // restyles the list with its box.
    styleComboList(combo, ListLook::Keep);
}

// Clearing drops the current choice, and Qt then selects the first row of the refilled list, so
// index signals may fire on the way. A caller that needs the old choice has to save it first and
// set it again afterwards. Marks set on single items are lost with the old items.
void MainWindow::replaceComboItems(QComboBox *combo, const QStringList &items)
{
    combo->clear();
    combo->insertItems(combo->count(), items);
}

// The sheets the pages give their widgets, in one list: the form's set-up
// gives them before the pages are first polished, so that each widget is
// polished once, in its final look; setPageStyles gives them again (a
// language change) and finds them in place.
QVector<MainWindow::PageSheet> MainWindow::pageSheets() const
{
    // The entries are used without a null check by setPageSheets and setPageStyles, so each one
    // must name a widget that exists.
    QVector<PageSheet> sheets;
    const auto add = [&sheets](QWidget *widget, const QString &sheet) { sheets.append({widget, sheet}); };
    // For boxes known by name, mostly numbered ones; those reached through ui directly use add.
    const auto style = [this, &add](const QString &name, Combo sheet) {
        add(formChild<QComboBox>(name), StyleSheets::combo(sheet));
    };

    add(ui->log_name_groupBox, QLatin1String(StyleSheets::bare));
    add(ui->tool_tip_log_groupBox, QLatin1String(StyleSheets::hintBox));
    add(ui->tool_tip_update_groupBox, QLatin1String(StyleSheets::hintBox));
    add(ui->tooltip_log_label, QLatin1String(StyleSheets::hintText));
    add(ui->tool_tip_update_label, QLatin1String(StyleSheets::hintText));
    add(ui->string_is_copy_label, QLatin1String(StyleSheets::copyNote));

    for (const char *name : {"comboBox_change_sim_on_gpio", "comboBox_network_mode_3G", "comboBox_network_mode_4G"})
        style(QLatin1String(name), Combo::Grey);
    add(ui->stackedWidget_net_range, QLatin1String(StyleSheets::whitePage));
    style(QStringLiteral("comboBox_phone_group_server"), Combo::Grey);
    // A pair for the two interface modes: setPageStyles treats the first box as the single one and
    // the box ending in _2 as the parallel one. Both get the same look.
    for (QComboBox *box : {ui->comboBox_server_interface_all, ui->comboBox_server_interface_all_2})
        add(box, StyleSheets::combo(Combo::Grey));
    style(QStringLiteral("comboBox_phone_disconnect_interval_send_sms"), Combo::Grey);

    for (int line = 1; line <= 3; ++line) {
        for (const NamedSheet &entry : inputOutputLineCombos)
            style(numberedName(entry.pattern, line), entry.sheet);
    }
    style(QStringLiteral("comboBox_adc_voltage_current"), Combo::White);
    for (int line = 4; line <= 8; ++line) {
        for (const NamedSheet &entry : outputLineCombos)
            style(numberedName(entry.pattern, line), entry.sheet);
        if (line == 4)
            style(QStringLiteral("comboBox_vcc_gpio4"), Combo::White);
    }

    for (const char *name : serialPortCombos)
        style(QLatin1String(name), Combo::Grey);

    style(QStringLiteral("comboBox_phone_number_csd"), Combo::Grey);
    for (QComboBox *box : {ui->comboBox_csd_interface, ui->comboBox_csd_interface_2})
        add(box, StyleSheets::combo(Combo::Grey));
    style(QStringLiteral("comboBox_phone_group_reboot"), Combo::Grey);

    // Widget number 6 is the server profile. The settings table stores it as profile 0, but object
    // names use 6, so no conversion is made here. Eight boxes for six profiles give 48 entries.
    for (int profile = 1; profile <= 6; ++profile) {
        for (const char *pattern : waitProfileCombos)
            style(numberedName(pattern, profile), Combo::Wait);
    }
    // All 32 rows are styled whatever eventCount says, so a row added later needs no styling of
    // its own.
    for (int row = 1; row <= 32; ++row) {
        for (const char *pattern : eventRowCombos)
            style(numberedName(pattern, row), Combo::Event);
    }

    style(QStringLiteral("comboBox_auto_send_status_ups"), Combo::White);
    style(QStringLiteral("comboBox_phone_number_ups"), Combo::Grey);
    return sheets;
}

// What setupStyles and initUi's device page give these widgets, given
// before the form is first polished so that each is polished once, in its
// look at start; the code that sets them later finds them in place.
QVector<MainWindow::PageSheet> MainWindow::startSheets() const
{
    QVector<PageSheet> sheets;
    const auto add = [&sheets](QWidget *widget, const QString &sheet) { sheets.append({widget, sheet}); };

    // Not the device button, chosen at start: polished first with the form's
    // sheet, whose hover rule gives it mouse tracking, it keeps that under
    // the chosen look, which has none.
    for (QPushButton *button : {ui->pushButton_main_settings, ui->pushButton_main_extra, ui->pushButton_main_help})
        add(button, QLatin1String(StyleSheets::mainNormal));
    // The same thirteen buttons that selectMenuEntry goes through, all in their normal look, since
    // no entry is chosen yet. A new menu entry belongs in both places.
    for (QPushButton *entry : {ui->pushButton_settings_sim, ui->pushButton_settings_server_settings,
                               ui->pushButton_settings_connect_control, ui->pushButton_settings_id_settings,
                               ui->pushButton_settings_gpio, ui->pushButton_settings_events, ui->pushButton_settings_com,
                               ui->pushButton_settings_phone_no, ui->pushButton_settings_csd, ui->pushButton_settings_sms,
                               ui->pushButton_settings_wait_mode, ui->pushButton_settings_wdt,
                               ui->pushButton_extra_work_modes})
        add(entry, QLatin1String(StyleSheets::entryNormal));
    // Joined exactly as in setFoldButtonStyles. If the two differed, the later call would see
    // another sheet and polish the buttons a second time.
    for (const FoldButtonPadding &fold : foldButtonPaddings)
        add(formChild<QPushButton>(QLatin1String(fold.button)),
            QLatin1String(StyleSheets::foldButton) + QLatin1String(fold.extra));
    for (const ShadowLabel &shadow : shadowLabels)
        add(ui->*shadow.label, shadow.corner ? StyleSheets::windowShadowCorner(shadow.coordinates)
                                             : StyleSheets::windowShadowSide(shadow.coordinates));
    add(ui->lineEdit_search, QLatin1String(StyleSheets::searchField));
    // Not the rows' delete buttons: polished first with the form's sheet,
    // whose hover rule gives them mouse tracking, they keep it under theirs.
    for (QComboBox *box : {ui->comboBox_operator_sim1, ui->comboBox_operator_sim2})
        add(box, StyleSheets::combo(Combo::Operator));
    return sheets;
}

// Sets sheets and nothing else: the lists of the combo boxes are styled later, by setPageStyles
// and setOperatorComboStyle. No widget is in both lists, so the order of the two loops doesn't
// matter.
void MainWindow::setPageSheets()
{
    for (const PageSheet &entry : pageSheets())
        applySheet(entry.widget, entry.sheet);
    for (const PageSheet &entry : startSheets())
        applySheet(entry.widget, entry.sheet);
}

// Runs again after a language change, so its steps have to bear repetition: sheets in place are
// kept, the panels' shadows are added once, and marking an unavailable item twice changes nothing.
// The tool tips are translated anew each time.
void MainWindow::setPageStyles()
{
    // The GPIO action lists first: a combo box's rows are sized when it is styled.
    fillEventGpioActionLists();
    // Combo boxes take the longer way through setComboBoxStyle because their lists need styling
    // too; for other widgets the sheet is enough.
    for (const PageSheet &entry : pageSheets()) {
        if (auto *box = qobject_cast<QComboBox *>(entry.widget))
            setComboBoxStyle(box, entry.sheet);
        else
            applySheet(entry.widget, entry.sheet);
    }

    for (QWidget *panel : {static_cast<QWidget *>(ui->tool_tip_log_groupBox),
                           static_cast<QWidget *>(ui->tool_tip_update_groupBox)}) {
        // The shadow stays from the first styling; a language change keeps it.
        if (!panel->graphicsEffect())
            addDropShadow(panel);
        // Both hint panels end up disabled and hidden, so one that is open during a language
        // change closes.
        panel->setEnabled(false);
        panel->hide();
    }

    setSearchFieldStyle();
    showSearchBar(false);
    // The settings table takes the network range from the 3G box on page 1 and from the 4G box
    // otherwise, so this also decides which box is read. Code that needs the 3G page has to choose
    // it after this call.
    ui->stackedWidget_net_range->setCurrentIndex(0);

    // The two interface pairs offer only what the parallel mode allows.
    const QString parallelHint =
            tr("Parallel interface mode is enabled. To enable only one RS232 or RS485, go to the <b>Interfaces</b> "
               "tab and turn off the <b>\"Parallel mode\"</b> setting");
    const QString nonParallelHint = tr("To work with RS232 or RS485 at the same time, go to the <b>Interfaces</b> "
                                       "tab and turn on the <b>\"Parallel mode\"</b> setting");
    // The single box loses row 2; the parallel box loses rows 1 and 2, which leaves row 0 of its
    // first three. The current index is not moved, and the marks live in the items, so a list that
    // is refilled has to be limited again.
    const auto limitInterfacePair = [&](QWidget *parallelPage, QWidget *nonParallelPage, QComboBox *single,
                                        QComboBox *parallel) {
        parallelPage->setToolTip(parallelHint);
        nonParallelPage->setToolTip(nonParallelHint);
        makeItemUnavailable(single, 2);
        makeItemUnavailable(parallel, 1);
        makeItemUnavailable(parallel, 2);
    };
    limitInterfacePair(ui->page_parallel_7, ui->page_nonparallel_7, ui->comboBox_server_interface_all,
                       ui->comboBox_server_interface_all_2);
    limitInterfacePair(ui->page_parallel_csd, ui->page_nonparallel_csd, ui->comboBox_csd_interface,
                       ui->comboBox_csd_interface_2);

    for (const QString &name : {QStringLiteral("comboBox_phone_group_server"),
                                QStringLiteral("comboBox_phone_disconnect_interval_send_sms"),
                                numberedName("comboBox_phone_number_gpio%1", 1),
                                numberedName("comboBox_phone_number_gpio%1", 2),
                                numberedName("comboBox_phone_number_gpio%1", 3),
                                QStringLiteral("comboBox_phone_number_ups")}) {
        // Asking a combo box for its view makes Qt create the popup list if there is none yet, so
        // the scroll bar is touched only inside the callback. When this is repeated, applySheet
        // finds the sheet in place.
        LateListComboBox::whenListBuilt(formChild<QComboBox>(name), [](QComboBox *box) {
            applySheet(box->view()->verticalScrollBar(), StyleSheets::thinScrollBar);
        });
    }
}

// The operator boxes are not in pageSheets, so setPageStyles doesn't restyle their lists; this
// does. The sheet equals the one from startSheets, which leaves only the list to be done on the
// first call.
void MainWindow::setOperatorComboStyle()
{
    setComboBoxStyle(ui->comboBox_operator_sim1, StyleSheets::combo(Combo::Operator));
    setComboBoxStyle(ui->comboBox_operator_sim2, StyleSheets::combo(Combo::Operator));
}

// The texts are kept untranslated and pass through tr on each call, so the lists follow the
// language now installed. Their order in gpioActions is the row order in all 32 boxes. Each refill
// puts the boxes back on the first action.
void MainWindow::fillEventGpioActionLists()
{
    QStringList actions;
    for (const char *action : DynamicTexts::gpioActions)
        actions << tr(action);
    for (int row = 1; row <= 32; ++row)
        replaceComboItems(numbered<QComboBox>("comboBox_schedule_event_gpio_", row), actions);
}

// Shadows.

void MainWindow::addDropShadow(QWidget *widget)
{
    // The widget takes ownership of the effect and deletes the one it had before. An effect can
    // serve only one widget, so each card gets its own.
    auto *shadow = new CardShadowEffect(widget);
    shadow->setBlurRadius(shadowBlurRadius);
    shadow->setXOffset(shadowOffsetX);
    shadow->setYOffset(shadowOffsetY);
    widget->setGraphicsEffect(shadow);
}

// Unlike the hint panels, the cards are not checked for an existing effect: a second call would
// replace every shadow with an equal new one.
void MainWindow::addDropShadows()
{
    const QList<QWidget *> cards = {
        ui->groupBox_main_info,        ui->groupBox_current_time,    ui->groupBox_logs,
        ui->groupBox_update_firmware,  ui->groupBox_csq_plot,        ui->groupBox_sim1_settings,
        ui->groupBox_sim2_settings,    ui->groupBox_sim_work_mode,   ui->groupBox_server_settings,
        ui->groupBox_connections,      ui->groupBox_monitor_tcp_ip_connections,
        ui->groupBox_sms_disconnection, ui->groupBox_connection_settings, ui->groupBox_keep_alive,
        ui->groupBox_qel_protocol,     ui->groupBox_csd,             ui->groupBox_port_485,
        ui->groupBox_port_232,         ui->groupBox_parallel_mode,   ui->groupBox_gpio1,
        ui->groupBox_gpio2,            ui->groupBox_gpio3,           ui->groupBox_gpio4,
        ui->groupBox_gpio5,            ui->groupBox_gpio6,           ui->groupBox_gpio7,
        ui->groupBox_gpio8,            ui->groupBox_events,          ui->groupBox_wait_mode,
        ui->groupBox_wait_connection_1, ui->groupBox_wait_connection_2, ui->groupBox_wait_connection_3,
        ui->groupBox_wait_connection_4, ui->groupBox_wait_connection_5, ui->groupBox_wait_server,
        ui->groupBox_sms,              ui->groupBox_phone_numbers,   ui->groupBox_wdt,
        ui->groupBox_help,             ui->groupBox_work_modes,
    };
    for (QWidget *card : cards)
        addDropShadow(card);
    // The update-information window gets no shadow; the windows built on
    // first use get theirs as they are built.
    const QList<QWidget *> dialogs = {editSimProfile, serverAccessSettings, clientSettings};
    for (QWidget *dialog : dialogs) {
        // A dialog that doesn't exist yet is a null pointer and is passed over.
        if (dialog)
            addDropShadow(dialog);
    }
    // The main window's own shadow is no graphics effect: it is drawn by gradients on the eight
    // labels around it.
    setWindowShadowStyles();
}

void MainWindow::setWindowShadowStyles()
{
    // The sheets are built by the same calls as in startSheets, so after setPageSheets this loop
    // only compares texts.
    for (const ShadowLabel &shadow : shadowLabels) {
        applySheet(ui->*shadow.label, shadow.corner ? StyleSheets::windowShadowCorner(shadow.coordinates)
                                                    : StyleSheets::windowShadowSide(shadow.coordinates));
    }
}

void MainWindow::setFoldButtonStyles()
{
    for (const FoldButtonPadding &fold : foldButtonPaddings) {
        auto *button = formChild<QPushButton>(QLatin1String(fold.button));
        applySheet(button, QLatin1String(StyleSheets::foldButton) + QLatin1String(fold.extra));
    }
}

// Zero alone hides the label; any other value, whatever its size, shows it.
void MainWindow::addHeaderShadow(int value)
{
    ui->label_headline_shadow_2->setVisible(value != 0);
}

// The side menu.

void MainWindow::setMenuButtonStyle(int section)
{
    // The position in this array is the section number. A number outside 0 to 3 selects nothing
    // and gives all four buttons their normal look.
    QPushButton *const buttons[] = {ui->pushButton_main_device, ui->pushButton_main_settings,
                                    ui->pushButton_main_extra, ui->pushButton_main_help};
    // The arrows as they stand without regard to the selection. Those of sections 1 and 2 tell
    // whether their submenu is open, so settingsMenuOpen and the height of the extra group have to
    // be up to date before this call.
    const char *const icons[] = {
        arrowRight,
        settingsMenuOpen ? arrowDownOpen : arrowRight,
        ui->groupBox_extra_buttons->height() == 0 ? arrowRight : arrowDownOpen,
        arrowRight,
    };
    for (int i = 0; i < 4; ++i) {
        const bool selected = i == section;
        applySheet(buttons[i], selected ? StyleSheets::mainSelected : StyleSheets::mainNormal);
        // Sections 0 and 3 have no submenu, so their arrow turns down when they are selected.
        // Section 1 selected with its menu closed gets the selected sheet but keeps the right
        // arrow.
        const bool openSection = selected && (i == 0 || i == 3);
        buttons[i]->setIcon(menuIcon(openSection ? arrowDown : icons[i]));
    }
}

// The entry is a position in the array below, for instance 4 for GPIO and 12 for the work modes. A
// number outside it, such as -1, puts all entries back to normal.
void MainWindow::selectMenuEntry(int entry)
{
    QPushButton *const entries[] = {
        ui->pushButton_settings_sim,      ui->pushButton_settings_server_settings, ui->pushButton_settings_connect_control,
        ui->pushButton_settings_id_settings, ui->pushButton_settings_gpio,      ui->pushButton_settings_events,
        ui->pushButton_settings_com,      ui->pushButton_settings_phone_no,       ui->pushButton_settings_csd,
        ui->pushButton_settings_sms,      ui->pushButton_settings_wait_mode,      ui->pushButton_settings_wdt,
        ui->pushButton_extra_work_modes,
    };
    // The limit has to match the length of the array.
    for (int i = 0; i < 13; ++i) {
        if (i == entry)
            setSubMenuSelectedStyle(entries[i]);
        else
            setSubMenuNormalStyle(entries[i]);
    }
    // Hidden first for every entry and shown again only on the events page, which is entry 5. The
    // position is updated before it is shown, so it doesn't appear in an old place. With 32 events
    // every row is in use and the button stays hidden.
    addEventButton->hide();
    if (entry == 5) {
        addEventButton->updatePosition();
        if (eventCount < 32)
            addEventButton->show();
    }
}

// This and setSubMenuSelectedStyle each set both the sheet and the arrow, so either one fully
// undoes the other.
void MainWindow::setSubMenuNormalStyle(QPushButton *button)
{
    applySheet(button, StyleSheets::entryNormal);
    button->setIcon(menuIcon(arrowRight));
}

void MainWindow::setSubMenuSelectedStyle(QPushButton *button)
{
    applySheet(button, StyleSheets::entrySelected);
    button->setIcon(menuIcon(arrowDown));
}

// Fields whose look follows their content or the language.

void MainWindow::setConnectionSwitchImages()
{
    // Stays empty for a language other than these two, which takes the switches' own sheet away.
    // The language has to be set before the call.
    QString sheet;
    if (language == QLatin1String("ru"))
        sheet = QLatin1String(StyleSheets::switchRu);
    else if (language == QLatin1String("en"))
        sheet = QLatin1String(StyleSheets::switchEn);
    for (int connection = 1; connection <= 5; ++connection)
        applySheet(numbered<QWidget>("checkBox_connections_connection_", connection), sheet);
}

void MainWindow::setServicePasswordStyle(int state)
{
    // State 1 gives red, 2 gives blue, and any other number black. The colour comes first and the
    // menu's rules are appended to it.
    const char *colour = state == 1 ? StyleSheets::passwordRed
            : state == 2             ? StyleSheets::passwordBlue
                                     : StyleSheets::passwordBlack;
    applySheet(ui->lineEdit_service_mode_password,
               QLatin1String(colour) + QLatin1String(StyleSheets::passwordMenu));
}

void MainWindow::resetSimPinStyles()
{
    // With its own sheet removed, the line falls back to the look it inherits from the form.
    ui->line_sim_pin_1->setStyleSheet(QString());
    ui->line_sim_pin_2->setStyleSheet(QString());
}

void MainWindow::resetPhoneNumberStyles()
{
    // The phone number fields have a normal sheet of their own, so resetting them means setting
    // that sheet, not clearing it as for the PIN lines.
    for (int n = 1; n <= 14; ++n)
        applySheet(numbered<QWidget>("lineEdit_phone_number_", n), StyleSheets::phoneNumber);
}

// The flag has the opposite sense to that of setComboItemEnabled: true switches the row off. The
// current choice is not moved either, so a caller that disables the chosen row has to pick another
// one itself.
void MainWindow::setNetworkModeItemDisabled(bool disabled, int row)
{
    auto *model = qobject_cast<QStandardItemModel *>(ui->comboBox_network_mode_4G->model());
    // A list on another kind of model or a row past its end gives no item, and the call does
    // nothing.
    QStandardItem *item = model ? model->item(row, 0) : nullptr;
    if (!item)
        return;
    item->setEnabled(!disabled);
    item->setForeground(QBrush(disabled ? QColor(204, 204, 204) : QColor(0, 0, 0)));
}
