// Loaded into a running program (LD_PRELOAD) by scripts/compare-pages.sh:
// once the main window shows, opens every page through its menu buttons, as
// the user does, and writes for each page a screenshot of the window and a
// list of every widget with its object name, class, geometry, visibility,
// style sheet, font and palette; then the window's focus chain; then ends the
// program. It needs nothing from the program but its object names, so the
// same library looks at any two builds.
//
// PAGESHOTS_DIR: the folder for the files (must exist).
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QMainWindow>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QTextStream>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace {

struct Page
{
    const char *name;
    const char *buttons; // clicked in this order, separated by spaces
    bool modal = false;  // the last button opens a modal dialog, looked at open
};

// The side menu: a main button opens its section, a sub-button one page.
const Page pages[] = {
    {"device", "pushButton_main_device"},
    {"sim", "pushButton_main_settings pushButton_settings_sim"},
    {"server", "pushButton_settings_server_settings"},
    {"connect_control", "pushButton_settings_connect_control"},
    {"id", "pushButton_settings_id_settings"},
    {"gpio", "pushButton_settings_gpio"},
    {"events", "pushButton_settings_events"},
    {"com", "pushButton_settings_com"},
    {"phone", "pushButton_settings_phone_no"},
    {"csd", "pushButton_settings_csd"},
    {"sms", "pushButton_settings_sms"},
    {"wait", "pushButton_settings_wait_mode"},
    {"wdt", "pushButton_settings_wdt"},
    {"work_modes", "pushButton_main_extra pushButton_extra_work_modes"},
    {"help", "pushButton_main_help"},
    {"schedule", "pushButton_main_settings pushButton_settings_events pushButton_schedule_event_1", true},
};

// Open lists of combo boxes of each kind of look, each on its page (the
// page's buttons are clicked first), looked at on the whole screen.
struct OpenList
{
    const char *combo;
    const char *buttons;
};

const OpenList openLists[] = {
    {"comboBox_network_mode_4G", "pushButton_main_settings pushButton_settings_sim"},
    {"comboBox_client_protocol", "pushButton_settings_server_settings"},
    {"comboBox_direction_gpio1", "pushButton_settings_gpio"},
    {"comboBox_schedule_event_type_1", "pushButton_settings_events"},
    {"comboBox_baud_rate_232", "pushButton_settings_com"},
    {"comboBox_wait_on_call_1", "pushButton_settings_wait_mode"},
};

// Long enough for the menu's folding and any start-up timers of the window.
const int settleMs = 1500;
const int startMs = 3500;

void wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

QString folder()
{
    return QString::fromLocal8Bit(qgetenv("PAGESHOTS_DIR"));
}

QString paletteText(const QPalette &palette)
{
    QString text;
    for (int group = 0; group < int(QPalette::NColorGroups); ++group) {
        for (int role = 0; role < int(QPalette::NColorRoles); ++role) {
            const QBrush &brush = palette.brush(QPalette::ColorGroup(group), QPalette::ColorRole(role));
            text += QString::number(brush.color().rgba(), 16) + QLatin1Char(brush.style() == Qt::SolidPattern ? ' ' : '*');
        }
        text += QLatin1Char('|');
    }
    return text;
}

// The widget's object name after its parents' ("/" for an unnamed one).
QString path(const QWidget *widget)
{
    QString text;
    for (const QObject *object = widget; object; object = object->parent())
        text.prepend(QLatin1Char('/') + object->objectName());
    return text;
}

// The attributes a widget's style and set-up give it; Qt's own bookkeeping
// of window state, pending events and the mouse is left out.
QString attributesText(const QWidget *widget)
{
    QString text;
    for (int attribute = 0; attribute < int(Qt::WA_AttributeCount); ++attribute) {
        switch (attribute) {
        case Qt::WA_WState_Created: case Qt::WA_WState_Visible: case Qt::WA_WState_Hidden:
        case Qt::WA_WState_ExplicitShowHide: case Qt::WA_WState_InPaintEvent: case Qt::WA_WState_Reparented:
        case Qt::WA_WState_ConfigPending: case Qt::WA_WState_Polished: case Qt::WA_WState_OwnSizePolicy:
        case Qt::WA_WState_AcceptedTouchBeginEvent: case Qt::WA_WState_WindowOpacitySet:
        case Qt::WA_WState_CompressKeys: case Qt::WA_PendingMoveEvent: case Qt::WA_PendingResizeEvent:
        case Qt::WA_PendingUpdate: case Qt::WA_UnderMouse: case Qt::WA_Mapped: case Qt::WA_InvalidSize:
        case Qt::WA_LaidOut: case Qt::WA_UpdatesDisabled:
            continue;
        default:
            if (widget->testAttribute(Qt::WidgetAttribute(attribute)))
                text += QString::number(attribute) + QLatin1Char(' ');
        }
    }
    return text;
}

QString widgetLine(const QWidget *widget, const QWidget *window)
{
    const QRect g = widget->geometry();
    return QStringLiteral("%1 %2 %3,%4 %5x%6 %7 font[%8] palette[%9] sheet[%10] flags[%11] attributes[%12] "
                          "fill[%13] tracking[%14] enabled[%15]")
            .arg(path(widget), QLatin1String(widget->metaObject()->className()))
            .arg(g.x())
            .arg(g.y())
            .arg(g.width())
            .arg(g.height())
            .arg(widget->isVisibleTo(window) ? QStringLiteral("shown") : QStringLiteral("hidden"))
            .arg(widget->font().toString(), paletteText(widget->palette()), widget->styleSheet())
            .arg(QString::number(int(widget->windowFlags()), 16), attributesText(widget))
            .arg(int(widget->autoFillBackground()))
            .arg(int(widget->hasMouseTracking()))
            .arg(int(widget->isEnabled()));
}

void writeText(const QString &name, const QStringList &lines)
{
    QFile file(folder() + QLatin1Char('/') + name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    QTextStream out(&file);
    out.setCodec("UTF-8");
    for (const QString &line : lines)
        out << line << '\n';
}

void writePage(QWidget *window, const char *name)
{
    QStringList lines;
    lines << widgetLine(window, window);
    for (const QWidget *widget : window->findChildren<QWidget *>())
        lines << widgetLine(widget, window);
    writeText(QStringLiteral("%1.txt").arg(QLatin1String(name)), lines);

    const QRect frame = window->frameGeometry();
    const QPixmap shot = window->screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
    shot.save(QStringLiteral("%1/%2.png").arg(folder(), QLatin1String(name)));
}

void writeFocusChain(QWidget *window)
{
    QStringList lines;
    QWidget *widget = window;
    do {
        lines << widget->objectName() + QLatin1Char(' ') + QLatin1String(widget->metaObject()->className());
        widget = widget->nextInFocusChain();
    } while (widget && widget != window);
    writeText(QStringLiteral("focus_chain.txt"), lines);
}

QMainWindow *shownMainWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *window = qobject_cast<QMainWindow *>(widget);
        if (window && window->isVisible())
            return window;
    }
    return nullptr;
}

void clickAll(QMainWindow *window, const char *buttons)
{
    for (const QString &name : QString::fromLatin1(buttons).split(QLatin1Char(' '))) {
        auto *button = window->findChild<QAbstractButton *>(name);
        if (!button) {
            std::fprintf(stderr, "pageshots: no button %s\n", qPrintable(name));
            std::_Exit(3);
        }
        button->click();
        wait(settleMs);
    }
}

void lookAtOpenLists(QMainWindow *window)
{
    for (const OpenList &list : openLists) {
        clickAll(window, list.buttons);
        auto *combo = window->findChild<QComboBox *>(QLatin1String(list.combo));
        if (!combo) {
            std::fprintf(stderr, "pageshots: no combo box %s\n", list.combo);
            std::_Exit(3);
        }
        combo->showPopup();
        wait(settleMs);
        QStringList lines;
        for (const QWidget *widget : combo->findChildren<QWidget *>())
            lines << widgetLine(widget, combo->view()->window());
        const QString name = QStringLiteral("list_%1").arg(QLatin1String(list.combo));
        writeText(name + QStringLiteral(".txt"), lines);
        window->screen()->grabWindow(0).save(QStringLiteral("%1/%2.png").arg(folder(), name));
        combo->hidePopup();
        wait(settleMs);
    }
}

void lookAtPages(QMainWindow *window)
{
    wait(startMs);
    writeFocusChain(window);
    for (const Page &page : pages) {
        const QStringList buttons = QString::fromLatin1(page.buttons).split(QLatin1Char(' '));
        for (const QString &name : buttons) {
            auto *button = window->findChild<QAbstractButton *>(name);
            if (!button) {
                std::fprintf(stderr, "pageshots: no button %s\n", qPrintable(name));
                std::_Exit(3);
            }
            if (page.modal && name == buttons.last()) {
                // The click returns once the dialog is closed: look at it open.
                QTimer::singleShot(settleMs, window, [window, &page] {
                    writePage(window, page.name);
                    for (QDialog *dialog : window->findChildren<QDialog *>()) {
                        if (dialog->isVisible())
                            dialog->reject();
                    }
                });
                button->click();
                wait(settleMs);
                continue;
            }
            button->click();
            wait(settleMs);
        }
        if (!page.modal)
            writePage(window, page.name);
    }
    lookAtOpenLists(window);
    std::fflush(nullptr);
    std::_Exit(0);
}

void watchForMainWindow()
{
    auto *poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll] {
        if (QMainWindow *window = shownMainWindow()) {
            poll->stop();
            lookAtPages(window);
        }
    });
    poll->start(100);
}

struct Registration
{
    Registration() { qAddPreRoutine(watchForMainWindow); }
} registration;

} // namespace
