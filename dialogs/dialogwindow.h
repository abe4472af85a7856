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

// The program's one message and question box. Kinds:
//   0 error ("Error" title whatever is passed), 1 success, 5 warning:   OK, cross
//   2 question, 3 question about deleting:                             YES, NO, cross
//   4, 11 question with the choice to pass:                            YES, PASS
//   6 not supported:                                                   OK, cross
//   7 not supported, update offered:                                   UPDATE, cross
//   8 offer of the interface-converter mode:                           ACTIVATE, CANCEL, cross
//   9 interface-converter mode is on (title "visible": failure note;
//     text: the port name):                                            FIND DEVICE
//   10 extended info:                                                  OK, cross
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
    bool showDialog(int kind, const QString &title, const QString &text);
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
        int kind;
        QString title;
        QString text;
        QEventLoop *loop;
        bool answer;
    };

    void present(const Message &message);
    void finishMessage(bool answerGiven);
    static bool keysOnlyAnswerButtons(int kind);

    Ui::DialogWindow *ui;
    int kind = 0;
    const QSize infoSize{311, 275};
    const QSize notSupportedSize{311, 405};
    const QSize converterSize{389, 520};
    const QSize extendedSize{311, 315};
    QTimer failedToConnectTimer;
    QVector<Message *> openMessages;   // the one on screen last
};
