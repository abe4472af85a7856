// MainWindow: the GPIO page. Lines 1 to 3 are inputs or outputs (line 3 also
// the analogue input), GPO 4 and the serial port's DCD, DSR, CTS and RING are
// outputs. The page shows the fields of each line's direction and function,
// keeps its section as high as its mode, offers a line to the SIM page's
// change-SIM setting only while it is an input, and keeps the pulse counters'
// widths, the reset requests and the ADC period valid.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "app/setfile.h"
#include "app/setfilekeys.h"
#include "mainwindow/geometryanimation.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimeEdit>

namespace {

// Mode pages of a line's stackedWidget_oper_alg_mode_gpioN.
enum ModePage {
    // These values serve three uses at once: page index of the stack, column of unfoldedHeights
    // and bit position in pageBit(). Renumbering one of them means reordering the height table and
    // the stacks' pages with it.
    PulseCounterPage = 0,
    AdcPage = 1,       // line 3; an empty page of the same height elsewhere
    DataAbsencePage = 2,
    EmptyPage = 3,
};

// Directions, and the functions whose items the rules look at.
const int inputDirection = 0;
// The direction's index is also passed unchanged as the page index of a line's four in/out stacks,
// so the pages must lie in the same order: input first, then output.
const int outputDirection = 1;
const int pulseCounterFunction = 1;
const int sleepModeFunction = 2; // line 1's input list
// The same index as sleepModeFunction, so an input function's index means something only together
// with its line.
const int adcFunction = 2;       // line 3's input list
const int commandModeFunction = 0;
const int channelActivityFunction = 5;

int pageBit(int page)
{
    return 1 << page;
}

// The four bits 0 to 3, one for each mode page. A rule with this mask fits whatever page is
// passed.
const int anyPage = 0xf;

// The unfolded height of a section by its mode page: lines 1 and 2, line 3,
// lines 4 to 8.
const int unfoldedHeights[3][4] = {
    {514, 461, 514, 461},
    {514, 640, 514, 461},
    {382, 340, 382, 340},
};

int heightKind(int line)
{
    return line <= 2 ? 0 : line == 3 ? 1 : 2;
}

// A section's height change by mode: the first rule that fits gives the new
// height and how far the sections below move.
struct HeightRule
{
    int firstLine;
    int lastLine;
    // Must equal the direction the caller asks for: true shrinks the section, false lets it grow.
    bool fold;
    int pages;      // the pages of line 3's mode stack the rule applies to
    int fromHeight; // 0: any height
    int newHeight;
    // Signed, positive is down. Where fromHeight is given it equals newHeight minus fromHeight, as
    // in 461 - 640 = -179; where it is 0 the shift is fixed and rests on the height the caller
    // expects.
    int shift;
};

const HeightRule heightRules[] = {
    {1, 2, true, anyPage, 0, 461, -53},
    {1, 2, false, anyPage, 0, 514, 53},
    {3, 3, true, pageBit(EmptyPage), 640, 461, -179},
    {3, 3, true, pageBit(EmptyPage), 514, 461, -53},
    {3, 3, true, pageBit(EmptyPage), 0, 461, 0},
    {3, 3, true, pageBit(PulseCounterPage) | pageBit(DataAbsencePage), 640, 514, -126},
    {3, 3, true, pageBit(PulseCounterPage) | pageBit(DataAbsencePage), 0, 514, 0},
    {3, 3, false, pageBit(AdcPage), 514, 640, 126},
    {3, 3, false, pageBit(AdcPage), 0, 640, 179},
    {3, 3, false, pageBit(PulseCounterPage) | pageBit(DataAbsencePage), 0, 514, 53},
    {4, 8, true, anyPage, 0, 340, -42},
    {4, 8, false, anyPage, 0, 382, 42},
};

const HeightRule *findHeightRule(int line, bool fold, int page, int height)
{
    for (const HeightRule &rule : heightRules) {
        if (line < rule.firstLine || line > rule.lastLine || rule.fold != fold)
            continue;
        if ((rule.pages & pageBit(page)) == 0)
            continue;
        if (rule.fromHeight != 0 && rule.fromHeight != height)
            continue;
        return &rule;
    }
    return nullptr;
}

} // namespace

// Every widget of the page reaches its rule through one function per kind,
// which takes the line's number.
void MainWindow::connectGpioPage()
{
    const auto changeCheck = [this] { checkChangedSet(); };
    for (int line = 1; line <= 8; ++line) {
        const QString n = QString::number(line);
        // Holds n by reference, so it may be called only during this pass of the loop. The slots
        // connected below outlive the pass and therefore capture the line by value.
        const auto combo = [this, &n](const char *pattern) {
            return formChild<QComboBox>(QString::fromLatin1(pattern).arg(n));
        };
        connect(combo("comboBox_gpio%1_oper_alg_out"), qOverload<int>(&QComboBox::currentIndexChanged), this,
                [this, line](int index) { gpioOutputFunctionChanged(line, index); });
        connect(combo("comboBox_output_type_gpio%1"), qOverload<int>(&QComboBox::currentIndexChanged), this,
                [this, line](int index) { gpioOutputTypeChanged(line, index); });
        for (const char *pattern : {"comboBox_active_level_gpio%1", "comboBox_status_save_gpio%1"})
            connect(combo(pattern), qOverload<int>(&QComboBox::currentIndexChanged), this, changeCheck);
        for (const char *name : {"timeEdit_pulse_width_gpio", "timeEdit_data_absence_gpio"})
            connect(numbered<QTimeEdit>(name, line), &QTimeEdit::timeChanged, this, changeCheck);
        connect(numbered<QAbstractButton>("pushButton_fold_unfold_gpio", line), &QAbstractButton::clicked, this,
                [this, line](bool checked) { gpioFoldClicked(line, checked); });
        if (line > 3)
            continue;

        connect(numbered<QComboBox>("comboBox_direction_gpio", line),
                qOverload<int>(&QComboBox::currentIndexChanged), this,
                [this, line](int index) { gpioDirectionChanged(line, index); });
        connect(combo("comboBox_gpio%1_oper_alg_in"), qOverload<int>(&QComboBox::currentIndexChanged), this,
                [this, line](int index) { gpioInputFunctionChanged(line, index); });
        connect(numbered<QAbstractButton>("checkBox_enable_sms_gpio", line), &QAbstractButton::clicked, this,
                [this, line](bool checked) { gpioSmsClicked(line, checked); });
        for (const char *pattern : {"comboBox_pull_up_down_gpio%1", "comboBox_front_trigger_gpio%1",
                                    "comboBox_phone_number_gpio%1"})
            connect(combo(pattern), qOverload<int>(&QComboBox::currentIndexChanged), this, changeCheck);
        if (line < 3)
            connect(combo("comboBox_auto_send_status_gpio%1"), qOverload<int>(&QComboBox::currentIndexChanged), this,
                    changeCheck);
        connect(numbered<QLineEdit>("lineEdit_sms_gpio", line), &QLineEdit::textChanged, this, changeCheck);

        // The pulse counter.
        auto *seconds = numbered<QSpinBox>("spinBox_pulse_counter_ss_gpio", line);
        auto *milliseconds = numbered<QSpinBox>("spinBox_pulse_counter_ms_gpio", line);
        connect(formChild<QAbstractButton>(QStringLiteral("pushButton_pulse_counter_gpio%1_reset").arg(line)),
                &QAbstractButton::clicked, this, [this, line] { pulseCounterResetClicked(line); });
        // Text that does not parse as a number counts as 0 seconds, so milliseconds below 10 are
        // then raised to 10.
        connect(seconds, &QSpinBox::textChanged, this, [this, milliseconds](const QString &text) {
            clampPulseCounterMs(text.toInt(nullptr, 10), milliseconds);
            checkChangedSet();
        });
        // The lower limit is applied when editing ends, not on every change of value. With 0
        // seconds, typing 50 would otherwise be turned into 10 as soon as the 5 was there.
        connect(milliseconds, &QSpinBox::editingFinished, this, [this, seconds, milliseconds] {
            clampPulseCounterMs(seconds->value(), milliseconds);
            checkChangedSet();
        });
        connect(milliseconds, qOverload<int>(&QSpinBox::valueChanged), this, changeCheck);
        connect(formChild<QLineEdit>(QStringLiteral("lineEdit_pulse_counter_gpio%1_reset").arg(line)),
                &QLineEdit::textChanged, this, changeCheck);
    }
    connect(ui->comboBox_vcc_gpio4, qOverload<int>(&QComboBox::currentIndexChanged), this, changeCheck);

    // The analogue input.
    connect(ui->comboBox_auto_send_status_gpio3, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this](int server) {
                // While the texts are being changed, a new index is not a new choice. Going on
                // could reset the period count and, through its slot, the period and the stored
                // settings.
                if (retranslating)
                    return;
                period_enable_form(server);
                checkChangedSet();
            });
    connect(ui->comboBox_adc_voltage_current, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int index) {
        ui->stackedWidget_voltage_current->setCurrentIndex(index);
        checkChangedSet();
    });
    for (QSpinBox *step : {ui->spinBox_adc_voltage, ui->spinBox_adc_current})
        connect(step, qOverload<int>(&QSpinBox::valueChanged), this, changeCheck);
    connect(ui->checkBox_adc_period_enable, &QAbstractButton::clicked, this, &MainWindow::adcPeriodEnableClicked);
    const struct
    {
        QSpinBox *box;
        const char *key;
    } periodParts[] = {
        {ui->spinBox_adc_period_hh, SetFileKey::adcPeriodHhStored},
        {ui->spinBox_adc_period_mm, SetFileKey::adcPeriodMmStored},
        {ui->spinBox_adc_period_ss, SetFileKey::adcPeriodSsStored},
    };
    // The table is local, but each slot keeps its key pointer after this function has returned, so
    // the keys must be strings that live as long as the connections.
    for (const auto &part : periodParts) {
        const char *key = part.key;
        connect(part.box, qOverload<int>(&QSpinBox::valueChanged), this,
                [this, key](int value) { adcPeriodChanged(key, value); });
    }
    connect(ui->spinBox_adc_period_count, qOverload<int>(&QSpinBox::valueChanged), this,
            &MainWindow::adcPeriodCountChanged);
}

// The page as it starts: no pulse on any output, outputs 4 to 8 on the empty
// mode page, every section folded.
void MainWindow::initGpioPage()
{
    // The same value adjustScrollAreaHeight() uses as the smallest height of this page, when the
    // sections together are no higher than 561.
    ui->scrollAreaWidgetContents_gpio->setMinimumHeight(681);
    for (int line = 1; line <= 8; ++line) {
        // The width stays off until gpioOutputTypeChanged() reports an index other than 0.
        setLabelEnabledStyle(numbered<QLabel>("label_pulse_width_gpio", line), false);
        numbered<QWidget>("timeEdit_pulse_width_gpio", line)->setEnabled(false);
        if (line >= 4)
            numbered<QStackedWidget>("stackedWidget_oper_alg_mode_gpio", line)->setCurrentIndex(EmptyPage);
    }
}

// The order is a rule the callers rely on: line N stands at index N - 1, and whatever follows it
// in the list is moved when its height changes.
QList<QWidget *> MainWindow::gpioGroups() const
{
    return {ui->groupBox_gpio1, ui->groupBox_gpio2, ui->groupBox_gpio3, ui->groupBox_gpio4,
            ui->groupBox_gpio5, ui->groupBox_gpio6, ui->groupBox_gpio7, ui->groupBox_gpio8};
}

int MainWindow::gpioUnfoldedHeight(int line) const
{
    const int page = numbered<QStackedWidget>("stackedWidget_oper_alg_mode_gpio", line)->currentIndex();
    return unfoldedHeights[heightKind(line)][qBound(0, page, 3)];
}

void MainWindow::foldAllGpioGroups()
{
    const int height = ui->pushButton_fold_unfold_gpio1->height();
    const QIcon folded(QStringLiteral(":/resources/images/arrow_client_down.png"));
    for (int line = 1; line <= 8; ++line) {
        QWidget *group = numbered<QWidget>("groupBox_gpio", line);
        auto *header = numbered<QAbstractButton>("pushButton_fold_unfold_gpio", line);
        group->resize(701, height);
        header->setIcon(folded);
        group->move(6, 11 + (line - 1) * (height + 14));
        // setChecked() does not emit clicked(), so this does not start gpioFoldClicked() and its
        // animation.
        header->setChecked(false);
    }
}

// The unfolded height is needed for folding too: foldSection() moves the sections below by that
// height less the header. The mode page and the section's real height must therefore agree, or a
// gap or an overlap stays behind.
void MainWindow::gpioFoldClicked(int line, bool checked)
{
    foldSection(gpioGroups(), line - 1, numbered<QAbstractButton>("pushButton_fold_unfold_gpio", line), checked,
                gpioUnfoldedHeight(line), 0);
    if (checked && line <= 3)
        updateAutoSendStatusItems(numbered<QComboBox>("comboBox_auto_send_status_gpio", line));
}

void MainWindow::animateGpioGroupHeight(QWidget *groupBox, bool fold)
{
    const QList<QWidget *> groups = gpioGroups();
    const int line = groups.indexOf(groupBox) + 1;
    if (line > 0) {
        // The slots switch the stack before they ask for the step, so this is the page the section
        // has to fit, not the one being left.
        const int page = ui->stackedWidget_oper_alg_mode_gpio3->currentIndex();
        const QRect current = groupBox->geometry();
        // Lines other than 3 pass page 0 merely as a filler, since their rules accept any page.
        if (const HeightRule *rule = findHeightRule(line, fold, line == 3 ? page : 0, current.height())) {
            QList<GeometryMove> moves;
            moves << GeometryMove{groupBox, current, QRect(current.topLeft(), QSize(current.width(), rule->newHeight))};
            // The line number counts from 1 and the list from 0, so starting at line means
            // starting with the next section.
            for (int below = line; below < groups.size() && rule->shift != 0; ++below) {
                QWidget *next = groups.at(below);
                moves << GeometryMove{next, next->geometry(), next->geometry().translated(0, rule->shift)};
            }
            // With a duration of 0 the new geometry applies at once, and the heights can be summed
            // right after it.
            animateGeometries(moves, 0);
        }
    }
    // The pause is made even when the widget is no section of this page or no rule fits.
    delay(3 * animationDelay);
}

// A folded section keeps its header's height: its mode decides its height only
// when it is unfolded again.
namespace {

// The header's checked state decides, not the height, which may be in the middle of a change.
bool sectionUnfolded(const MainWindow *window, int line)
{
    return window->numbered<QAbstractButton>("pushButton_fold_unfold_gpio", line)->isChecked();
}

// The height step of a mode change, and the scroll area after it.
void stepGpioHeight(MainWindow *window, int line, bool fold)
{
    if (!sectionUnfolded(window, line))
        return;
    window->animateGpioGroupHeight(window->numbered<QWidget>("groupBox_gpio", line), fold);
    // Comes after the step because the function adds up the sections' present heights. Growth is
    // passed for both directions, which gives the margin of 130 even after a section has shrunk.
    window->adjustScrollAreaHeight(0, true);
}

} // namespace

void MainWindow::gpioDirectionChanged(int line, int index)
{
    // syncGpioDirection() without restore leaves the box without a choice. The index of -1 that
    // follows matches neither direction, and the page stays as it is.
    if (retranslating || (index != inputDirection && index != outputDirection))
        return;
    auto *inputFunction = formChild<QComboBox>(QStringLiteral("comboBox_gpio%1_oper_alg_in").arg(line));
    auto *outputFunction = formChild<QComboBox>(QStringLiteral("comboBox_gpio%1_oper_alg_out").arg(line));
    // The sleep rule depends on the direction as well as on the function, so a change of either
    // has to run it.
    if (line == 1)
        gpio1_sleep_mode_enable_form(inputFunction->currentIndex());
    for (const char *stack : {"stackedWidget_gpio%1_in_out", "stackedWidget_oper_alg_gpio%1",
                              "stackedWidget_oper_alg_label_gpio%1", "stackedWidget_pull_up_down_label_gpio%1"})
        formChild<QStackedWidget>(QString::fromLatin1(stack).arg(line))->setCurrentIndex(index);

    auto *modes = numbered<QStackedWidget>("stackedWidget_oper_alg_mode_gpio", line);
    // Must be read before the stack is switched: the shrinking case below needs to know whether
    // the page being left was a taller one.
    const int previous = modes->currentIndex();
    setGpioSmsAvailable(line, index == inputDirection);
    int page = EmptyPage;
    if (index == outputDirection)
        page = outputFunction->currentIndex() == channelActivityFunction ? DataAbsencePage : EmptyPage;
    else if (inputFunction->currentIndex() == pulseCounterFunction)
        page = PulseCounterPage;
    else if (line == 3 && inputFunction->currentIndex() == adcFunction)
        page = AdcPage;
    modes->setCurrentIndex(page);
    // During loading only pages and enabled states follow. Heights, the ADC pull rule, the
    // change-SIM item and the change check are left out.
    if (loadingSettings)
        return;

    QWidget *group = numbered<QWidget>("groupBox_gpio", line);
    const int height = group->height();
    bool animate = false;
    bool fold = false;
    if (page == PulseCounterPage || page == DataAbsencePage) {
        animate = height != 514;
        fold = height == 640;
    } else if (page == AdcPage) {
        animate = true;
    } else {
        const int shrinkFrom = pageBit(PulseCounterPage) | pageBit(DataAbsencePage) | (line == 3 ? pageBit(AdcPage) : 0);
        animate = previous >= 0 && (shrinkFrom & pageBit(previous)) != 0;
        fold = true;
    }
    if (animate)
        stepGpioHeight(this, line, fold);
    if (line == 3)
        adc_format_check(false);
    setComboItemEnabled(ui->comboBox_change_sim_on_gpio, line,
                        index == inputDirection && !(line == 3 && inputFunction->currentIndex() == adcFunction));
    checkChangedSet();
}

void MainWindow::gpioInputFunctionChanged(int line, int index)
{
    if (retranslating)
        return;
    if (line == 1) {
        gpio1_sleep_mode_enable_form(index);
    } else if (line == 3) {
        // The trigger edge has no use for an analogue value. Leaving the ADC function brings it
        // back only if the SMS box is ticked, since otherwise the whole SMS block is off.
        if (index == adcFunction) {
            ui->comboBox_front_trigger_gpio3->setEnabled(false);
            setLabelEnabledStyle(ui->label_front_trigger_gpio3, false);
        } else if (ui->checkBox_enable_sms_gpio3->isChecked()) {
            ui->comboBox_front_trigger_gpio3->setEnabled(true);
            setLabelEnabledStyle(ui->label_front_trigger_gpio3, true);
        }
    }
    auto *modes = numbered<QStackedWidget>("stackedWidget_oper_alg_mode_gpio", line);
    const int previous = modes->currentIndex();
    const int page = index == pulseCounterFunction ? PulseCounterPage : index == 2 ? AdcPage : EmptyPage;
    modes->setCurrentIndex(page);
    if (line == 3 && page == EmptyPage)
        syncGpioDirection(3, true);
    if (loadingSettings)
        return;

    QWidget *group = numbered<QWidget>("groupBox_gpio", line);
    const int height = group->height();
    bool animate = false;
    bool fold = true;
    if (page == PulseCounterPage) {
        animate = height != 514;
        fold = line == 3 && height == 640;
    } else if (line == 1) {
        animate = previous == PulseCounterPage;
    } else if (line == 2) {
        animate = true;
    } else if (page == AdcPage) {
        animate = height != 640;
        fold = false;
    } else {
        animate = true;
    }
    if (animate)
        stepGpioHeight(this, line, fold);
    if (line == 3) {
        if (animate && (page == PulseCounterPage || page == AdcPage))
            syncGpioDirection(3, true);
        adc_format_check(false);
    }
    checkChangedSet();
}

void MainWindow::gpioOutputFunctionChanged(int line, int index)
{
    // The part down to the retranslating check runs on every index change, so the status-save
    // fields and the pulse item follow the function even while texts are changed.
    const bool commandMode = index == commandModeFunction;
    numbered<QWidget>("comboBox_status_save_gpio", line)->setEnabled(commandMode);
    numbered<QWidget>("label_status_save_gpio", line)->setEnabled(commandMode);
    setPulseOutputItemEnabled(numbered<QComboBox>("comboBox_output_type_gpio", line), commandMode);
    if (retranslating)
        return;
    const int page = index == channelActivityFunction ? DataAbsencePage : EmptyPage;
    numbered<QStackedWidget>("stackedWidget_oper_alg_mode_gpio", line)->setCurrentIndex(page);
    if (loadingSettings)
        return;

    QWidget *group = numbered<QWidget>("groupBox_gpio", line);
    const bool fold = page == EmptyPage;
    const int wanted = line <= 3 ? (fold ? 461 : 514) : (fold ? 340 : 382);
    if (group->height() != wanted)
        stepGpioHeight(this, line, fold);
    checkChangedSet();
}

void MainWindow::gpioOutputTypeChanged(int line, int index)
{
    const bool pulse = index != 0;
    auto *label = numbered<QLabel>("label_pulse_width_gpio", line);
    numbered<QWidget>("timeEdit_pulse_width_gpio", line)->setEnabled(pulse);
    label->setEnabled(pulse);
    setLabelEnabledStyle(label, pulse);
    checkChangedSet();
}

void MainWindow::gpioSmsClicked(int line, bool checked)
{
    const bool on = checked && numbered<QComboBox>("comboBox_direction_gpio", line)->currentIndex() != outputDirection;
    numbered<QWidget>("lineEdit_sms_gpio", line)->setEnabled(on);
    numbered<QWidget>("comboBox_phone_number_gpio", line)->setEnabled(on);
    setLabelEnabledStyle(numbered<QLabel>("label_sms_gpio", line), on);
    setLabelEnabledStyle(numbered<QLabel>("label_phone_number_gpio", line), on);
    if (line == 3) {
        front_adc_enable_form();
    } else {
        numbered<QWidget>("comboBox_front_trigger_gpio", line)->setEnabled(on);
        setLabelEnabledStyle(numbered<QLabel>("label_front_trigger_gpio", line), on);
    }
    checkChangedSet();
}

void MainWindow::gpio1_sleep_mode_enable_form(int str_nb)
{
    const bool sleepInput = str_nb == sleepModeFunction && ui->comboBox_direction_gpio1->currentIndex() == inputDirection;
    if (sleepInput)
        ui->comboBox_pull_up_down_gpio1->setCurrentIndex(0);
    ui->comboBox_pull_up_down_gpio1->setEnabled(!sleepInput);
    setLabelEnabledStyle(ui->label_pull_up_down_gpio1_in, !sleepInput);
}

void MainWindow::setGpioSmsAvailable(int line, bool input)
{
    if (line < 1 || line > 3)
        return;
    auto *sms = numbered<QAbstractButton>("checkBox_enable_sms_gpio", line);
    // This emits no clicked(), so gpioSmsClicked() does not run and the dependent fields have to
    // be disabled here.
    if (!input)
        sms->setChecked(false);
    sms->setEnabled(input);
    setLabelEnabledStyle(numbered<QLabel>("label_enable_sms_gpio", line), input);
    // Applies to an input too: a line returning from output has its box cleared, so its fields
    // wait for the next click on it.
    for (const char *field : {"lineEdit_sms_gpio", "comboBox_phone_number_gpio", "comboBox_front_trigger_gpio"})
        numbered<QWidget>(field, line)->setEnabled(false);
    for (const char *label : {"label_sms_gpio", "label_phone_number_gpio", "label_front_trigger_gpio"})
        setLabelEnabledStyle(numbered<QLabel>(label, line), false);
}

void MainWindow::setPulseOutputItemEnabled(QComboBox *outputType, bool offered)
{
    // Withdrawing "Pulse" falls back to "Trigger", whose rule disables the width.
    setComboItemEnabled(outputType, 1, offered);
}

void MainWindow::syncGpioDirection(int line, bool restore)
{
    if (line < 1 || line > 3)
        return;
    auto *direction = numbered<QComboBox>("comboBox_direction_gpio", line);
    // First half of a pair: false empties the box, and a later call with true settles on a valid
    // index.
    if (!restore) {
        // An index past the items: the box shows no choice while its items are rebuilt.
        direction->setCurrentIndex(3);
        return;
    }
    const int shown = direction->currentIndex();
    const bool adc = line == 3 && ui->comboBox_gpio3_oper_alg_in->currentIndex() == adcFunction;
    setComboItemEnabled(ui->comboBox_change_sim_on_gpio, line, shown == inputDirection && !adc);
    // Index 0 stays input; every other index, including -1 for no choice, ends as output.
    direction->setCurrentIndex(shown == inputDirection ? inputDirection : outputDirection);
}

void MainWindow::resetGpioSmsPhone(int line)
{
    if (line < 1 || line > 3)
        return;
    if (!numbered<QAbstractButton>("checkBox_enable_sms_gpio", line)->isChecked())
        numbered<QComboBox>("comboBox_phone_number_gpio", line)->setCurrentIndex(0);
}

// Pulse counters: a reset is asked for with the next write, and only while a
// modem is there to take it.

void MainWindow::pulseCounterResetClicked(int line)
{
    formChild<QLineEdit>(QStringLiteral("lineEdit_pulse_counter_gpio%1_reset").arg(line))->setText(QStringLiteral("0"));
    bool *const requests[] = {&resetPulseCounter1, &resetPulseCounter2, &resetPulseCounter3};
    armCounterReset(*requests[line - 1]);
}

// The minimum pulse width lies between 10 ms and 3600 s.
void MainWindow::clampPulseCounterMs(int seconds, QSpinBox *milliseconds)
{
    // At 3600 s any milliseconds would exceed the upper limit, so they go to 0. At 0 s a value of
    // 4 becomes 10 and 250 stays, while 5 s with 4 ms is left alone.
    if (seconds == 3600)
        milliseconds->setValue(0);
    else if (seconds == 0 && milliseconds->value() < 10)
        milliseconds->setValue(10);
}

// The analogue input.

namespace {

// The period's own check box is not in the list: it has to stay usable when these are disabled.
QList<QWidget *> adcPeriodWidgets(const Ui_MainWindow *ui)
{
    return {ui->spinBox_adc_period_hh, ui->spinBox_adc_period_mm, ui->spinBox_adc_period_ss,
            ui->spinBox_adc_period_count, ui->label_adc_period, ui->label_adc_period_count};
}

} // namespace

void MainWindow::period_enable_form(int server_nb)
{
    const bool server = server_nb != 0;
    ui->checkBox_adc_period_enable->setEnabled(server);
    ui->label_adc_period_enable->setEnabled(server);
    if (!server) {
        // Setting the count to 0 runs adcPeriodCountChanged(), which clears hours, minutes and
        // seconds and stores the count.
        if (ui->spinBox_adc_period_count->value() != 0)
            ui->spinBox_adc_period_count->setValue(0);
    } else {
        if (!ui->checkBox_adc_period_enable->isChecked())
            return;
        // The tick survives a server index of 0, so choosing a server again starts from a count of
        // 1, and an all-zero period becomes one minute through the count's slot.
        if (ui->spinBox_adc_period_count->value() == 0)
            ui->spinBox_adc_period_count->setValue(1);
    }
    for (QWidget *widget : adcPeriodWidgets(ui))
        widget->setEnabled(server);
}

void MainWindow::front_adc_enable_form()
{
    const bool on = ui->checkBox_enable_sms_gpio3->isChecked()
            && ui->comboBox_gpio3_oper_alg_in->currentIndex() != adcFunction;
    ui->comboBox_front_trigger_gpio3->setEnabled(on);
    setLabelEnabledStyle(ui->label_front_trigger_gpio3, on);
}

// The analogue input measures against its own pull-down: a value read from the
// modem or a file is shown as it is, one that is written or saved is corrected.
void MainWindow::adc_format_check(bool F_READ)
{
    const bool adcInput = ui->comboBox_direction_gpio3->currentIndex() == inputDirection
            && ui->comboBox_gpio3_oper_alg_in->currentIndex() == adcFunction;
    if (adcInput && !F_READ)
        ui->comboBox_pull_up_down_gpio3->setCurrentIndex(0);
    // The box is locked in both cases; F_READ only decides whether its index is first set to 0.
    ui->comboBox_pull_up_down_gpio3->setEnabled(!adcInput);
}

void MainWindow::enable_widget_form()
{
    gpio1_sleep_mode_enable_form(ui->comboBox_gpio1_oper_alg_in->currentIndex());
    period_enable_form(ui->comboBox_auto_send_status_gpio3->currentIndex());
    front_adc_enable_form();
}

void MainWindow::adcPeriodEnableClicked(bool checked)
{
    if (checked) {
        // If the count changes and the period is all zero, adcPeriodCountChanged() sets the
        // minutes to 1, so ticking the box yields a complete setting.
        ui->spinBox_adc_period_count->setValue(1);
    } else {
        for (QSpinBox *box : {ui->spinBox_adc_period_hh, ui->spinBox_adc_period_mm, ui->spinBox_adc_period_ss,
                              ui->spinBox_adc_period_count})
            box->setValue(0);
    }
    for (QWidget *widget : adcPeriodWidgets(ui))
        widget->setEnabled(checked);
    checkChangedSet();
}

void MainWindow::adcPeriodChanged(const char *key, int value)
{
    // If this changes the minutes or seconds, their own valueChanged() comes back through this
    // slot and stores them under their own keys.
    normalizeAdcPeriod(ui->spinBox_adc_period_hh->value(), ui->spinBox_adc_period_mm, ui->spinBox_adc_period_ss);
    checkChangedSet();
    const std::unique_ptr<QSettings> settings = openSetFile();
    settings->setValue(QLatin1String(key), value);
    syncSettingsFile(*settings);
}

// A count needs a period and no period needs a count.
void MainWindow::adcPeriodCountChanged(int value)
{
    QSpinBox *const period[] = {ui->spinBox_adc_period_hh, ui->spinBox_adc_period_mm, ui->spinBox_adc_period_ss};
    // A count of 0 clears the period. A count of 2 with 0:0:0 gives 0:1:0, while 0:0:30 is kept.
    // The boxes store the parts set here through adcPeriodChanged(), so only the count is written
    // below.
    if (value == 0) {
        for (QSpinBox *box : period)
            box->setValue(0);
    } else if (period[0]->value() == 0 && period[1]->value() == 0 && period[2]->value() == 0) {
        ui->spinBox_adc_period_mm->setValue(1);
    }
    checkChangedSet();
    const std::unique_ptr<QSettings> settings = openSetFile();
    settings->setValue(QLatin1String(SetFileKey::adcPeriodCountStored), value);
    syncSettingsFile(*settings);
}
