#pragma once

#include <QDialog>
#include <QSize>
#include <QString>
#include <QTimer>
#include <QVector>

class QEventLoop;

namespace Ui {
class DialogWindow;
}

// The kinds of message, with the buttons each shows. The numbers are the
// kinds' fixed values.
enum class MessageKind {
    Error = 0,                // "Error" as the title whatever is passed: OK, cross
    Success = 1,              // OK, cross
    Question = 2,             // YES, NO, cross
    DeleteQuestion = 3,       // YES, NO, cross
    PassQuestion = 4,         // YES, PASS
    Warning = 5,              // OK, cross
    NotSupported = 6,         // OK, cross
    NotSupportedUpdate = 7,   // not supported, update offered: UPDATE, cross
    ConverterOffer = 8,       // offer of the interface-converter mode: ACTIVATE, CANCEL, cross
    ConverterModeOn = 9,      // the mode is on (title "visible": failure note; text: the port name): FIND DEVICE
    ExtendedInfo = 10,        // OK, cross
    WidePassQuestion = 11,    // the question with the choice to pass on the wider page: YES, PASS
};

// The program's one message and question box; see MessageKind.
// Only YES, UPDATE, ACTIVATE and FIND DEVICE answer true.
//
// It is a frameless child of the main window, placed by the window layout at
// every showing; callers show the overlay before and hide it after.
class DialogWindow : public QDialog
{
    Q_OBJECT

public:
    explicit DialogWindow(QWidget *parent);
    ~DialogWindow() override;

    // Shows the message and returns its answer once it has been closed; the
    // application's events are processed meanwhile. A message shown while
    // another is still up takes its place until it is answered, then the
    // earlier message returns to the screen: each call gets the answer to its
    // own message. `answer` is set to the returned value as well.
    bool showDialog(MessageKind kind, const QString &title, const QString &text);
    void retranslate();

    bool eventFilter(QObject *watched, QEvent *event) override;

    // The answer to the message last closed: true only after a yes-type button.
    bool answer = false;

public slots:
    // Closing from outside (close(), reject()) ends every open message with false.
    void done(int result) override;

private slots:
    void on_pushButton_ok_clicked();
    void on_toolButton_close_info_window_clicked();
    void on_pushButton_dialog_no_clicked();
    void on_pushButton_dialog_yes_clicked();
    void on_pushButton_dialog_2_yes_clicked();
    void on_pushButton_dialog_2_no_clicked();
    void on_pushButton_dialog_3_yes_clicked();
    void on_pushButton_dialog_3_no_clicked();
    void on_toolButton_close_dialog_clicked();
    void on_toolButton_close_not_supported_window_clicked();
    void on_pushButton_cancel_interface_converter_clicked();
    void on_pushButton_enable_interface_converter_clicked();
    void on_toolButton_close_interface_converter_window_clicked();
    void on_pushButton_find_device_interface_converter_clicked();
    void hideLabelFailedToConnect();
    void on_pushButton_not_supported_update_clicked();
    void on_pushButton_not_supported_close_clicked();
    void on_toolButton_close_info_ext_window_clicked();
    void on_pushButton_info_ext_ok_clicked();

private:
    struct Message
    {
        MessageKind kind;
        QString title;
        QString text;
        QEventLoop *loop;
        bool answer;
    };

    void present(const Message &message);
    void finishMessage(bool answerGiven);
    static bool keysOnlyAnswerButtons(MessageKind kind);

    Ui::DialogWindow *ui;
    MessageKind kind = MessageKind::Error;
    const QSize infoSize{311, 275};
    const QSize notSupportedSize{311, 405};
    const QSize converterSize{389, 520};
    const QSize extendedSize{311, 315};
    QTimer failedToConnectTimer;
    QVector<Message *> openMessages;   // the one on screen last
};
