// MainWindow: the search bar of the log views (Ctrl then F shows and hides it,
// F3 and Return search again) and the log views' scroll-down buttons.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "dialogs/dialogwindow.h"
#include "mainwindow/stylesheets.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// Where the keyboard sequence stands; one for the whole process.
enum SearchKeyState {
    BarHidden = 0,
    BarHiddenAfterCtrl = 1,
    BarShown = 2,
    BarShownAfterCtrl = 3,
};

int searchKeyState = BarHidden;

const char formHeightProperty[] = "formHeight";
const int gapAboveSearchBar = 2;

// The search bar lies over the lower edge of the log views: while it is shown
// the views end above it, so that it hides none of their lines, and they get
// their form's height back when it goes.
void fitLogViewsAboveSearchBar(Ui_MainWindow *ui, bool barShown)
{
    for (QPlainTextEdit *view : {ui->plainTextEdit_translated_logs, ui->plainTextEdit_logs}) {
        QVariant formHeight = view->property(formHeightProperty);
        if (!formHeight.isValid()) {
            formHeight = view->height();
            view->setProperty(formHeightProperty, formHeight);
        }
        int height = formHeight.toInt();
        if (barShown) {
            const int barTop = ui->lineEdit_search->parentWidget()
                                       ->mapTo(ui->groupBox_logs, ui->lineEdit_search->geometry().topLeft())
                                       .y();
            const int viewTop = view->parentWidget()->mapTo(ui->groupBox_logs, view->geometry().topLeft()).y();
            height = qMin(height, barTop - gapAboveSearchBar - viewTop);
        }
        view->resize(view->width(), height);
    }
}

} // namespace

void MainWindow::setSearchFieldStyle()
{
    // A sheet set again, even the same, polishes the field again.
    const QString sheet = QLatin1String(StyleSheets::searchField);
    if (ui->lineEdit_search->styleSheet() != sheet)
        ui->lineEdit_search->setStyleSheet(sheet);
}

void MainWindow::showSearchBar(bool show)
{
    ui->pushButton_search->setVisible(show);
    ui->lineEdit_search->setVisible(show);
    fitLogViewsAboveSearchBar(ui, show);
    if (show)
        ui->lineEdit_search->setFocus(Qt::OtherFocusReason);
    else
        searchKeyState = BarHidden;
}

int MainWindow::searchBarKeyState()
{
    return searchKeyState;
}

// The base class never sees the keys: the window's own keys are the search bar's.
void MainWindow::keyPressEvent(QKeyEvent *event)
{
    handleSearchKeys(event);
}

void MainWindow::handleSearchKeys(QKeyEvent *event)
{
    if (ui->stackedWidget_main->currentIndex() != 0)
        return;
    const int key = event->key();
    switch (searchKeyState) {
    case BarHidden:
        searchKeyState = key == Qt::Key_Control ? BarHiddenAfterCtrl : BarHidden;
        break;
    case BarHiddenAfterCtrl:
        if (key == Qt::Key_F) {
            showSearchBar(true);
            searchKeyState = BarShown;
        } else {
            searchKeyState = BarHidden;
        }
        break;
    case BarShown:
        if (key == Qt::Key_F3)
            findPreviousInLog();
        else if ((key == Qt::Key_Return || key == Qt::Key_Enter) && ui->lineEdit_search->hasFocus())
            findPreviousInLog();
        else if (key == Qt::Key_Control)
            searchKeyState = BarShownAfterCtrl;
        break;
    case BarShownAfterCtrl:
        if (key == Qt::Key_F)
            showSearchBar(false);
        else
            searchKeyState = BarShown;
        break;
    default:
        searchKeyState = BarHidden;
        break;
    }
}

void MainWindow::findInLog(bool backward, bool caseSensitive, bool wholeWords)
{
    const QString text = ui->lineEdit_search->text();
    if (text.isEmpty())
        return;
    QPlainTextEdit *view = nullptr;
    if (ui->stackedWidget_logs->currentIndex() == 0)
        view = ui->plainTextEdit_translated_logs;
    else if (ui->stackedWidget_logs->currentIndex() == 1)
        view = ui->plainTextEdit_logs;
    else
        return;

    const QTextCursor kept = view->textCursor();
    const int keptScroll = view->verticalScrollBar()->value();
    QTextDocument::FindFlags flags;
    if (backward)
        flags |= QTextDocument::FindBackward;
    if (caseSensitive)
        flags |= QTextDocument::FindCaseSensitively;
    if (wholeWords)
        flags |= QTextDocument::FindWholeWords;

    if (view->find(text, flags))
        return;
    // Wrap around: start again from the far end.
    QTextCursor restart(view->document());
    restart.movePosition(backward ? QTextCursor::End : QTextCursor::Start);
    view->setTextCursor(restart);
    if (view->find(text, flags))
        return;
    view->setTextCursor(kept);
    view->verticalScrollBar()->setValue(keptScroll);
    showStringNotFound();
}

void MainWindow::findPreviousInLog()
{
    findInLog(true, false, false);
}

void MainWindow::on_pushButton_search_clicked()
{
    findPreviousInLog();
}

void MainWindow::showStringNotFound()
{
    showMessage(MessageKind::Warning, tr("Search"), tr("String not found"));
}

void MainWindow::showHideScrollDownLogsButton(int value)
{
    ui->toolButton_scroll_down_logs->setVisible(value != ui->plainTextEdit_logs->verticalScrollBar()->maximum());
}

void MainWindow::showHideScrollDownTrLogsButton(int value)
{
    ui->toolButton_scroll_down_translated_logs->setVisible(
            value != ui->plainTextEdit_translated_logs->verticalScrollBar()->maximum());
}
