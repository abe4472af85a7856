/*
 * Shows messages and questions in one frameless box and holds each caller in a nested event loop
 * until its message is closed. showDialog keeps its Message on its own stack and puts a pointer to
 * it in openMessages, whose last entry is the one on screen; present fills the matching page.
 * Buttons and keys end in finishMessage, which takes that last entry, stores the answer in it and
 * ends its loop, then brings back the earlier message or closes the box. done and the destructor
 * end all open loops with the answers still false.
 */
#include "dialogwindow.h"
#include "ui_dialogwindow.h"

#include "app/helplinks.h"
#include "dialogs/placement.h"

#include <QApplication>
#include <QDesktopServices>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPointer>

DialogWindow::DialogWindow(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::DialogWindow)
{
    // The flags before the form: taken later, they restyle every widget of it.
    setWindowFlags(Qt::FramelessWindowHint);
    // setupUi also connects the on_..._clicked slots by object name, so renaming a button in the
    // form or a slot here breaks the link without a compile error.
    ui->setupUi(this);
    // The keyboard focus stays in the main window while a message is up, so
    // the keys are watched application-wide.
    qApp->installEventFilter(this);
    setFixedSize(infoSize);
    failedToConnectTimer.setSingleShot(true);
    failedToConnectTimer.setInterval(2000);
    connect(&failedToConnectTimer, &QTimer::timeout, this, &DialogWindow::hideLabelFailedToConnect);
    // The not-supported notices end with a link to the download centre; it
    // goes where prog.ini says, not to the address inside the text.
    ui->label_not_supported_text->setOpenExternalLinks(false);
    connect(ui->label_not_supported_text, &QLabel::linkActivated, this,
            [] { QDesktopServices::openUrl(helpPageAddress(HelpPage::DownloadCenter)); });
}

DialogWindow::~DialogWindow()
{
    // exit() only marks a loop to end: the waiting showDialog calls return later, the innermost
    // first, when this object is gone. Their Message objects live on those calls' stacks and are
    // still valid here.
    for (Message *message : qAsConst(openMessages))
        message->loop->exit();
    delete ui;
}

bool DialogWindow::showDialog(MessageKind kind, const QString &title, const QString &text)
{
    QEventLoop loop;
    Message message{kind, title, text, &loop, false};
    // The list holds a pointer to this local variable, so the entry must be gone before the
    // function returns.
    openMessages.append(&message);
    present(message);
    show();
    // The box may be deleted while the loop runs. The guarded pointer is then null and no member
    // is touched; message is a local and still holds the answer.
    QPointer<DialogWindow> self(this);
    loop.exec(QEventLoop::DialogExec);
    if (self) {
        // After finishMessage or done the entry is already gone and this does nothing. It matters
        // when the loop ends another way, such as the application quitting.
        openMessages.removeOne(&message);
        // Set again because present clears the member for the message that comes back. If B is
        // answered YES over a waiting A, finishMessage sets true, present(A) resets it to false,
        // and this line restores true for B's caller.
        answer = message.answer;
    }
    return message.answer;
}

// Starts from the small size and the default places, which the kinds with larger pages override,
// so nothing is left over from the message shown before.
void DialogWindow::present(const Message &message)
{
    setFixedSize(infoSize);
    ui->stackedWidget_dialog_mode->setCurrentIndex(0);
    kind = message.kind;
    const QString &title = message.title;
    const QString &text = message.text;
    QPoint normalPlace(365, 260);
    QPoint reducedPlace(355, 180);
    switch (kind) {
    case MessageKind::Error:
        ui->stackedWidget_pictures->setCurrentIndex(1);
        ui->label_info_header_text->setText(tr("Error"));
        ui->label_info_text->setText(text);
        break;
    case MessageKind::Success:
    case MessageKind::Warning:
        ui->stackedWidget_pictures->setCurrentIndex(kind == MessageKind::Success ? 0 : 1);
        ui->label_info_header_text->setText(title);
        ui->label_info_text->setText(text);
        break;
    case MessageKind::Question:
    case MessageKind::DeleteQuestion:
        ui->stackedWidget_dialog_mode->setCurrentIndex(1);
        ui->stackedWidget_pictures_2->setCurrentIndex(kind == MessageKind::Question ? 1 : 0);
        ui->label_dialog_header_text->setText(title);
        ui->label_question_text->setText(text);
        break;
    case MessageKind::PassQuestion:
        ui->stackedWidget_dialog_mode->setCurrentIndex(2);
        ui->label_dialog_2_header_text->setText(title);
        ui->label_question_2_text->setText(text);
        break;
    case MessageKind::NotSupported:
    case MessageKind::NotSupportedUpdate:
        ui->stackedWidget_dialog_mode->setCurrentIndex(4);
        ui->stackedWidget_not_supported_version_buttons->setCurrentIndex(kind == MessageKind::NotSupported ? 0 : 1);
        ui->label_not_supported_header_text->setText(title);
        ui->label_not_supported_text->setText(text);
        setFixedSize(notSupportedSize);
        normalPlace = QPoint(365, 210);
        reducedPlace = QPoint(355, 110);
        break;
    case MessageKind::ConverterOffer:
        ui->stackedWidget_dialog_mode->setCurrentIndex(3);
        setFixedSize(converterSize);
        normalPlace = QPoint(365, 155);
        reducedPlace = QPoint(355, 60);
        break;
    case MessageKind::ConverterModeOn:
        // The title is a switch here, not a text to show: "visible" brings up the failure note,
        // anything else hides it.
        if (title == QLatin1String("visible")) {
            ui->label_interface_converter_failed_to_connect_device->show();
            // start() restarts a running timer, so the note stays 2000 ms from its latest showing.
            // Presenting the message again, as retranslate does, shows the note again too.
            failedToConnectTimer.start();
        } else {
            failedToConnectTimer.stop();
            ui->label_interface_converter_failed_to_connect_device->hide();
        }
        ui->stackedWidget_dialog_mode->setCurrentIndex(5);
        ui->label_interface_converter_port_name_text->setText(text);
        setFixedSize(converterSize);
        normalPlace = QPoint(365, 155);
        reducedPlace = QPoint(355, 60);
        break;
    case MessageKind::ExtendedInfo:
        ui->stackedWidget_dialog_mode->setCurrentIndex(6);
        ui->stackedWidget_info_ext_pictures->setCurrentIndex(1);
        ui->label_info_ext_header_text->setText(title);
        ui->label_info_ext_text->setText(text);
        setFixedSize(extendedSize);
        break;
    case MessageKind::WidePassQuestion:
        ui->stackedWidget_dialog_mode->setCurrentIndex(7);
        ui->label_dialog_3_header_text->setText(title);
        ui->label_question_3_text->setText(text);
        setFixedSize(extendedSize);
        break;
    default:
        break;
    }
    answer = false;
    move(placeForLayout(normalPlace, reducedPlace));
}

// With no open message, only the member takes the answer and the box closes.
void DialogWindow::finishMessage(bool answerGiven)
{
    answer = answerGiven;
    if (openMessages.isEmpty()) {
        close();
        return;
    }
    // Taken off the list before close(), which leads to done(): done then finds no entry left to
    // abandon, and the answer just stored stands.
    Message *message = openMessages.takeLast();
    message->answer = answerGiven;
    message->loop->exit();
    if (openMessages.isEmpty())
        close();
    else
        present(*openMessages.last());   // the earlier message comes back, still unanswered
}

void DialogWindow::done(int result)
{
    // The loops are nested, so an outer showDialog returns only after the inner ones have. Each
    // message keeps the false it was created with.
    const QVector<Message *> abandoned = openMessages;
    openMessages.clear();
    for (Message *message : abandoned)
        message->loop->exit();
    QDialog::done(result);
}

void DialogWindow::retranslate()
{
    // This puts the form's own texts back into the labels, so the message on screen has to be
    // filled in again. Its title and text stay in the language they were passed in.
    ui->retranslateUi(this);
    if (!openMessages.isEmpty() && isVisible())
        present(*openMessages.last());
}

// For these kinds Escape and Enter do nothing; for the others they close the message with false.
bool DialogWindow::keysOnlyAnswerButtons(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Question:
    case MessageKind::DeleteQuestion:
    case MessageKind::PassQuestion:
    case MessageKind::ConverterOffer:
    case MessageKind::ConverterModeOn:
    case MessageKind::WidePassQuestion:
        return true;
    default:
        return false;
    }
}

bool DialogWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !isVisible())
        return QDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key != Qt::Key_Escape && key != Qt::Key_Return && key != Qt::Key_Enter)
        return QDialog::eventFilter(watched, event);
    // Swallowed for the whole application, so the window behind the question does not act on the
    // key either.
    if (keysOnlyAnswerButtons(kind))
        return true;
    finishMessage(false);
    // The key goes on to its target, unless that is this dialog, which would
    // answer it by closing once more.
    const auto *target = qobject_cast<QWidget *>(watched);
    // An object that is not a widget casts to null, and the key passes on.
    return target && (target == this || isAncestorOf(target));
}

void DialogWindow::on_pushButton_ok_clicked()
{
    // Messages with just an OK button return false as well, so a caller must not read false as a
    // failure.
    finishMessage(false);
}

void DialogWindow::on_toolButton_close_info_window_clicked()
{
    finishMessage(false);
}

void DialogWindow::on_pushButton_dialog_no_clicked()
{
    finishMessage(false);
}

void DialogWindow::on_pushButton_dialog_yes_clicked()
{
    finishMessage(true);
}

void DialogWindow::on_pushButton_dialog_2_yes_clicked()
{
    finishMessage(true);
}

void DialogWindow::on_pushButton_dialog_2_no_clicked()
{
    // PASS gives the same false as closing the box from outside; the caller cannot tell them
    // apart.
    finishMessage(false);
}

void DialogWindow::on_pushButton_dialog_3_yes_clicked()
{
    finishMessage(true);
}

void DialogWindow::on_pushButton_dialog_3_no_clicked()
{
    finishMessage(false);
}

void DialogWindow::on_toolButton_close_dialog_clicked()
{
    finishMessage(false);
}

void DialogWindow::on_toolButton_close_not_supported_window_clicked()
{
    finishMessage(false);
}

void DialogWindow::on_pushButton_cancel_interface_converter_clicked()
{
    finishMessage(false);
}

void DialogWindow::on_pushButton_enable_interface_converter_clicked()
{
    finishMessage(true);
}

void DialogWindow::on_toolButton_close_interface_converter_window_clicked()
{
    finishMessage(false);
}

void DialogWindow::on_pushButton_find_device_interface_converter_clicked()
{
    // Both converter pages answer true through this kind of button; the caller knows which was
    // meant from the kind it asked with.
    finishMessage(true);
}

void DialogWindow::hideLabelFailedToConnect()
{
    ui->label_interface_converter_failed_to_connect_device->hide();
}

void DialogWindow::on_pushButton_not_supported_update_clicked()
{
    finishMessage(true);
}

void DialogWindow::on_pushButton_not_supported_close_clicked()
{
    finishMessage(false);
}

void DialogWindow::on_toolButton_close_info_ext_window_clicked()
{
    finishMessage(false);
}

void DialogWindow::on_pushButton_info_ext_ok_clicked()
{
    finishMessage(false);
}
