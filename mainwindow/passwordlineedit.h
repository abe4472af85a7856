#pragma once

#include <QLineEdit>

class QToolButton;

// A line edit for passwords with an eye button at its trailing end that shows
// or hides the text. Forms use it exactly like a QLineEdit.
class PasswordLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit PasswordLineEdit(QWidget *parent = nullptr);

    QToolButton *eyeButton() const { return m_eyeButton; }

public slots:
    // true hides the text, false shows it.
    void onClicked(bool checked);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeEyeButton();

    QToolButton *m_eyeButton;
};
