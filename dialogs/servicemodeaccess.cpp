#include "servicemodeaccess.h"
#include "ui_servicemodeaccess.h"

#include "app/programsettings.h"
#include "dialogs/nocontrolcharactersvalidator.h"
#include "dialogs/placement.h"

#include <QEvent>

ServiceModeAccess::ServiceModeAccess(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::ServiceModeAccess)
{
    // The flags before the form: taken later, they restyle every widget of it.
    setWindowFlags(Qt::FramelessWindowHint);
    ui->setupUi(this);
    ui->lineEdit_service_pwd->setValidator(new NoControlCharactersValidator(this));
    connect(ui->lineEdit_service_pwd, &QLineEdit::textChanged, this, &ServiceModeAccess::placeCursorBeforePlaceholder);
    // The field sets its margins again when it is first sized, as it is shown.
    ui->lineEdit_service_pwd->installEventFilter(this);
    setFixedSize(358, 219);
    placeCursorBeforePlaceholder();
}

ServiceModeAccess::~ServiceModeAccess()
{
    delete ui;
}

void ServiceModeAccess::setPosition()
{
    move(dialogPlace());
    ui->lineEdit_service_pwd->setFocus(Qt::OtherFocusReason);
    placeCursorBeforePlaceholder();
}

void ServiceModeAccess::retranslate()
{
    ui->retranslateUi(this);
    ui->lineEdit_service_pwd->clear();
    placeCursorBeforePlaceholder();
}

bool ServiceModeAccess::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->lineEdit_service_pwd
        && (event->type() == QEvent::Show || event->type() == QEvent::FontChange))
        placeCursorBeforePlaceholder();
    return QDialog::eventFilter(watched, event);
}

void ServiceModeAccess::placeCursorBeforePlaceholder()
{
    QLineEdit *field = ui->lineEdit_service_pwd;
    QMargins margins = field->textMargins();
    if (!field->text().isEmpty() || field->placeholderText().isEmpty()) {
        margins.setLeft(0);
        field->setTextMargins(margins);
        field->setAlignment(Qt::AlignCenter);
        return;
    }
    // The sheet's font, as the placeholder is drawn in it.
    field->ensurePolished();
    const QFontMetrics metrics = field->fontMetrics();
    // QLineEdit keeps two pixels inside its room on either side, and draws a
    // placeholder right of the font's deepest left bearing.
    const int lineMargin = 2;
    const int bearing = qMax(0, -metrics.minLeftBearing());
    const int room = field->contentsRect().width() - margins.right() - 2 * lineMargin - bearing;
    margins.setLeft(qMax(0, (room - metrics.horizontalAdvance(field->placeholderText())) / 2));
    field->setTextMargins(margins);
    field->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void ServiceModeAccess::on_toolButton_close_window_clicked()
{
    password = fallbackServicePassword();
    close();
}

void ServiceModeAccess::on_toolButton_ok_clicked()
{
    // setText() bypasses the validator, so the text is cleaned here as well.
    password = withoutControlCharacters(ui->lineEdit_service_pwd->text()).toUtf8();
    ui->lineEdit_service_pwd->clear();
    close();
}

void ServiceModeAccess::on_lineEdit_service_pwd_returnPressed()
{
    on_toolButton_ok_clicked();
}
