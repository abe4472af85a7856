#pragma once

#include <QProxyStyle>

// The forms were drawn for Windows' own style, and their sheets leave a few
// things to whatever style draws them. Qt's Fusion, the default here, does
// those differently: a translucent frame over every white group box, combo
// lists opened over their own field and mnemonics underlined at all times.
//
// The programs keep Fusion and change only those three things. Fusion is what
// every size in the forms has been fitted against here (spin-box buttons,
// combo arrows, check marks, frame widths): Qt's "windows" style would give
// the same three answers but move or redraw most of the rest.
class PlatformStyle : public QProxyStyle
{
public:
    PlatformStyle();

    int styleHint(StyleHint hint, const QStyleOption *option = nullptr, const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void polish(QApplication *application) override;
    void polish(QWidget *widget) override;
    void unpolish(QApplication *application) override;
    using QProxyStyle::polish;
    using QProxyStyle::unpolish;

    // Whether the mnemonics are shown: from a press of Alt until it is let go
    // or the program loses the keyboard.
    bool mnemonicsShown() const { return m_altHeld; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watchAltKey();
    void showMnemonics(bool shown);

    bool m_watching = false;
    bool m_altHeld = false;
};

// Makes PlatformStyle the application's style. Call it before the application
// object is constructed (Qt then builds the palette from it), in every process
// that shows a window.
void preparePlatformLook();
