// MainWindow: the wait-mode page: a code word and an inactivity interval for
// every connection, and six foldable profiles (connections 1 to 5 and the
// server connections) whose call rules, run time and wait period it keeps
// consistent.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

namespace {

// Profile 6 is the server's: its box and header carry "server", its other
// widgets the number 6.
QString profileSuffix(int profile)
{
    return QString::number(profile);
}

} // namespace

void MainWindow::connectWaitModePage()
{
    const auto changeCheck = [this] { checkChangedSet(); };
    connect(ui->checkBox_wait_interval, &QAbstractButton::clicked, this, [this](bool checked) {
        ui->lineEdit_wait_interval->setEnabled(checked);
        checkChangedSet();
    });
    connect(ui->lineEdit_wait_word, &QLineEdit::textChanged, this, changeCheck);
    connect(ui->lineEdit_wait_interval, qOverload<int>(&QSpinBox::valueChanged), this, changeCheck);

    for (int profile = 1; profile <= 6; ++profile) {
        const QString p = profileSuffix(profile);
        const auto widget = [this, &p](const char *stem) {
            return formChild<QWidget>(QLatin1String(stem) + p);
        };
        // A call rule's phone group applies while its switch is on; the group
        // box keeps its index when it is switched off.
        for (const char *call : {"wait_on_call_", "wait_off_call_"}) {
            auto *onOff = static_cast<QAbstractButton *>(widget(qPrintable(QStringLiteral("checkBox_") + call)));
            auto *group = static_cast<QComboBox *>(widget(qPrintable(QStringLiteral("comboBox_") + call)));
            connect(onOff, &QAbstractButton::clicked, this, [this, group](bool checked) {
                group->setEnabled(checked);
                checkChangedSet();
            });
            connect(group, qOverload<int>(&QComboBox::currentIndexChanged), this, changeCheck);
        }
        connect(static_cast<QAbstractButton *>(widget("checkBox_wait_power_")), &QAbstractButton::clicked, this,
                changeCheck);
        for (const char *time : {"runtime", "period"}) {
            auto *hours = static_cast<QSpinBox *>(widget(qPrintable(QStringLiteral("spinBox_wait_%1_hh_").arg(time))));
            auto *minutes =
                    static_cast<QSpinBox *>(widget(qPrintable(QStringLiteral("spinBox_wait_%1_mm_").arg(time))));
            connect(hours, &QSpinBox::textChanged, this, [this, minutes](const QString &text) {
                zeroMinutesAtMaxHours(text.toInt(nullptr, 10), minutes);
                checkChangedSet();
            });
            connect(minutes, qOverload<int>(&QSpinBox::valueChanged), this, [this, hours, minutes] {
                zeroMinutesAtMaxHours(hours->value(), minutes);
                checkChangedSet();
            });
        }
        for (int gpio = 1; gpio <= 3; ++gpio) {
            for (const char *front : {"active", "passive"}) {
                auto *combo = formChild<QComboBox>(QStringLiteral("comboBox_wait_gpio%1_%2_").arg(gpio).arg(front) + p);
                connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this, changeCheck);
            }
        }
        QAbstractButton *header = profile < 6 ? numbered<QAbstractButton>("pushButton_fold_unfold_wait_", profile)
                                              : ui->pushButton_fold_unfold_wait_server;
        connect(header, &QAbstractButton::clicked, this,
                [this, profile](bool checked) { waitFoldClicked(profile, checked); });
    }
}

// A run time or wait period goes up to one week: at 168 hours there are no
// minutes.
void MainWindow::zeroMinutesAtMaxHours(int hours, QSpinBox *minutes)
{
    if (hours == 168)
        minutes->setValue(0);
}

void MainWindow::waitFoldClicked(int profile, bool checked)
{
    QList<QWidget *> column;
    for (int box = 1; box <= 5; ++box)
        column << numbered<QWidget>("groupBox_wait_connection_", box);
    column << ui->groupBox_wait_server;
    QAbstractButton *header = profile < 6 ? numbered<QAbstractButton>("pushButton_fold_unfold_wait_", profile)
                                          : ui->pushButton_fold_unfold_wait_server;
    foldSection(column, profile - 1, header, checked, 458, 1);
}

// At start every profile is folded, each box 69 px below the one above.
void MainWindow::foldWaitModeGroups()
{
    QList<QWidget *> groups;
    for (int n = 1; n <= 5; ++n) {
        QWidget *group = numbered<QWidget>("groupBox_wait_connection_", n);
        group->resize(group->width(), numbered<QWidget>("pushButton_fold_unfold_wait_", n)->height());
        groups << group;
    }
    ui->groupBox_wait_server->resize(ui->groupBox_wait_server->width(),
                                     ui->pushButton_fold_unfold_wait_server->height());
    groups << ui->groupBox_wait_server;
    for (int i = 1; i < groups.size(); ++i)
        groups.at(i)->move(groups.at(i)->x(), groups.at(i - 1)->y() + 69);
    ui->scrollAreaWidgetContents_wait_mode->setMinimumHeight(ui->scrollArea_wait_mode->height());
}
