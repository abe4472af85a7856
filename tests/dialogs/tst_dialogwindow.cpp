/*
 * Drives a DialogWindow through its numbered message kinds and checks the page, size, place,
 * buttons and answer of each. A test builds a MainWindowStandIn and passes answerMessage a kind,
 * two texts and a lambda; the lambda runs while the message is up and closes it, and the call then
 * returns the message's answer. The same answer stays readable in the dialog's answer member. One
 * dialog object serves all messages of a test, even nested ones, so many checks are about state
 * carried from one message to the next.
 */
#include "mainwindowstandin.h"
#include "resources/initresources.h"

#include <QLabel>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QToolButton>
#include <QtTest>

namespace {

// Pages are told apart by object name, so renaming a page in the form means changing the expected
// names here.
QWidget *currentPage(DialogWindow *dialog)
{
    return child<QStackedWidget>(dialog, "stackedWidget_dialog_mode")->currentWidget();
}

// "name=answer" pairs: each button of the kind and what it answers.
QList<QPair<QString, bool>> buttonAnswers(const QStringList &pairs)
{
    QList<QPair<QString, bool>> result;
    for (const QString &pair : pairs) {
        const QStringList parts = pair.split(QLatin1Char('='));
        // "pushButton_ok=false" becomes the pair pushButton_ok and false. Only the exact word
        // "true" gives true, and every entry needs its equals sign because the second part is read
        // unconditionally.
        result.append({parts.at(0), parts.at(1) == QLatin1String("true")});
    }
    return result;
}

} // namespace

class DialogWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        initTarveloResources();
    }

    // One row for each kind from 0 to 11. Kinds may share a page and differ only in a picture or
    // button index, as 2 and 3 do on page_dialog and 6 and 7 on page_not_supported_version.
    void eachKindShowsItsButtonsAndAnswers_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("picture");   // "stacked widget:index" or a picture label
        QTest::addColumn<QString>("titleLabel");
        QTest::addColumn<QString>("shownTitle");
        QTest::addColumn<QSize>("size");
        // Serves two checks: each listed button is clicked in turn, and together they must be all
        // the tool buttons visible for that kind.
        QTest::addColumn<QStringList>("buttons");

        const QSize info(311, 275), notSupported(311, 405), converter(389, 520), extended(311, 315);
        // The test always passes "Title", but kind 0 replaces it with "Error". Kind 5 shows the
        // same page and picture index and keeps the caller's title.
        QTest::newRow("0 error") << 0 << "page_info" << "stackedWidget_pictures:1" << "label_info_header_text"
                                 << "Error" << info
                                 << QStringList{"pushButton_ok=false", "toolButton_close_info_window=false"};
        QTest::newRow("1 success") << 1 << "page_info" << "stackedWidget_pictures:0" << "label_info_header_text"
                                   << "Title" << info
                                   << QStringList{"pushButton_ok=false", "toolButton_close_info_window=false"};
        QTest::newRow("2 question") << 2 << "page_dialog" << "stackedWidget_pictures_2:1" << "label_dialog_header_text"
                                    << "Title" << info
                                    << QStringList{"pushButton_dialog_yes=true", "pushButton_dialog_no=false",
                                                   "toolButton_close_dialog=false"};
        QTest::newRow("3 deleting") << 3 << "page_dialog" << "stackedWidget_pictures_2:0" << "label_dialog_header_text"
                                    << "Title" << info
                                    << QStringList{"pushButton_dialog_yes=true", "pushButton_dialog_no=false",
                                                   "toolButton_close_dialog=false"};
        QTest::newRow("4 pass") << 4 << "page_dialog_choose_operator" << "label_error_2" << "label_dialog_2_header_text"
                                << "Title" << info
                                << QStringList{"pushButton_dialog_2_yes=true", "pushButton_dialog_2_no=false"};
        QTest::newRow("5 warning") << 5 << "page_info" << "stackedWidget_pictures:1" << "label_info_header_text"
                                   << "Title" << info
                                   << QStringList{"pushButton_ok=false", "toolButton_close_info_window=false"};
        QTest::newRow("6 not supported") << 6 << "page_not_supported_version" << "stackedWidget_not_supported_version_buttons:0"
                                         << "label_not_supported_header_text" << "Title" << notSupported
                                         << QStringList{"pushButton_not_supported_close=false",
                                                        "toolButton_close_not_supported_window=false"};
        QTest::newRow("7 update offered") << 7 << "page_not_supported_version" << "stackedWidget_not_supported_version_buttons:1"
                                          << "label_not_supported_header_text" << "Title" << notSupported
                                          << QStringList{"pushButton_not_supported_update=true",
                                                         "toolButton_close_not_supported_window=false"};
        // Kinds 8 and 9 have a fixed headline too, so "Interface converter" is expected although
        // "Title" is passed.
        QTest::newRow("8 converter offer") << 8 << "page_interface_converter" << "label_interface_converter"
                                           << "label_interface_converter_header_text" << "Interface converter" << converter
                                           << QStringList{"pushButton_enable_interface_converter=true",
                                                          "pushButton_cancel_interface_converter=false",
                                                          "toolButton_close_interface_converter_window=false"};
        // The single button answers true, and no close button may be visible on this page.
        QTest::newRow("9 converter on") << 9 << "page_interface_converter_enabled" << "label_interface_converter_2"
                                        << "label_interface_converter_header_text_2" << "Interface converter" << converter
                                        << QStringList{"pushButton_find_device_interface_converter=true"};
        QTest::newRow("10 extended") << 10 << "page_info_extended" << "stackedWidget_info_ext_pictures:1"
                                     << "label_info_ext_header_text" << "Title" << extended
                                     << QStringList{"pushButton_info_ext_ok=false", "toolButton_close_info_ext_window=false"};
        QTest::newRow("11 pass") << 11 << "question_3_page" << "label_error_3" << "label_dialog_3_header_text"
                                 << "Title" << extended
                                 << QStringList{"pushButton_dialog_3_yes=true", "pushButton_dialog_3_no=false"};
    }

    // Shows the same message once per listed button, since a click ends it. Kind 2 has three
    // buttons and so is shown three times on one dialog, each time with a different click and
    // expected answer.
    void eachKindShowsItsButtonsAndAnswers()
    {
        QFETCH(int, kind);
        QFETCH(QString, page);
        QFETCH(QString, picture);
        QFETCH(QString, titleLabel);
        QFETCH(QString, shownTitle);
        QFETCH(QSize, size);
        QFETCH(QStringList, buttons);
        MainWindowStandIn main;
        DialogWindow *dialog = main.dialog;
        const auto answers = buttonAnswers(buttons);

        for (const auto &expected : answers) {
            // The answer of the message before must not leak into this one.
            dialog->answer = true;
            // The answer was set to true just above, so finding it false inside the lambda proves
            // that showing a message resets it.
            const bool result = answerMessage(dialog, kind, QStringLiteral("Title"), QStringLiteral("port or text"), [&] {
                QVERIFY(dialog->isVisible());
                QVERIFY(!dialog->answer);
                QCOMPARE(currentPage(dialog)->objectName(), page);
                QCOMPARE(dialog->size(), size);
                QCOMPARE(child<QLabel>(dialog, qPrintable(titleLabel))->text(), shownTitle);
                // With a colon the value names a stacked widget and its index:
                // "stackedWidget_pictures:1" expects index 1 there. Without one it names a label
                // that must be visible.
                if (picture.contains(QLatin1Char(':'))) {
                    const QStringList parts = picture.split(QLatin1Char(':'));
                    QCOMPARE(child<QStackedWidget>(dialog, qPrintable(parts[0]))->currentIndex(), parts[1].toInt());
                } else {
                    QVERIFY(child<QLabel>(dialog, qPrintable(picture))->isVisible());
                }
                // The search covers the buttons of all pages, and those on pages not in front
                // count as invisible. A tool button added to a page therefore fails this test
                // until it is listed in the rows of the kinds that show it.
                const QList<QToolButton *> allButtons = dialog->findChildren<QToolButton *>();
                for (QToolButton *button : allButtons) {
                    const bool listed = std::any_of(answers.begin(), answers.end(), [button](const auto &a) {
                        return a.first == button->objectName();
                    });
                    QVERIFY2(button->isVisible() == listed, qPrintable(button->objectName()));
                }
                QTest::mouseClick(child<QToolButton>(dialog, qPrintable(expected.first)), Qt::LeftButton);
            });
            // The returned value and the member are checked separately, as callers can read either
            // one.
            QVERIFY2(result == expected.second, qPrintable(expected.first));
            QCOMPARE(dialog->answer, expected.second);
            QVERIFY(!dialog->isVisible());
        }
    }

    // Twelve kinds times three keys give 36 rows.
    void keysCloseOnlyTheMessagesWithoutAQuestion_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("closes");
        const QList<int> keys{Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter};
        for (int kind = 0; kind <= 11; ++kind) {
            // The listed kinds must be answered by a button, so keys leave them open. Kind 7 is
            // not among them: although it has an update button, a key closes it with the answer
            // false.
            const bool closes = !QList<int>{2, 3, 4, 8, 9, 11}.contains(kind);
            for (int key : keys)
                QTest::addRow("kind %d key %x", kind, key) << kind << key << closes;
        }
    }

    void keysCloseOnlyTheMessagesWithoutAQuestion()
    {
        QFETCH(int, kind);
        QFETCH(int, key);
        QFETCH(bool, closes);
        MainWindowStandIn main;
        // Counts the Return and Enter presses that get through to the line edit of the page behind
        // the message.
        QSignalSpy returnPressed(main.pageEdit, &QLineEdit::returnPressed);
        bool stillShown = false;
        const bool result = answerMessage(main.dialog, kind, QStringLiteral("Title"), QStringLiteral("Text"), [&] {
            // The focus stays in the main window while a message is up.
            QTest::keyClick(main.pageEdit, Qt::Key(key));
            // The state is noted before the test closes the message itself. Without that close, a
            // kind that swallows the key would stay open and answerMessage would have nothing to
            // return on.
            stillShown = main.dialog->isVisible();
            if (stillShown)
                main.dialog->close();
        });
        QCOMPARE(stillShown, !closes);
        // False is expected on both paths, whether the key closed the message or close() did.
        QVERIFY(!result);
        QVERIFY(!main.dialog->answer);
        // A closing key still reaches its target; a swallowed one does not.
        const bool enterKey = key != Qt::Key_Escape;
        // Return on kind 0 closes the message and is counted once; on kind 2 it is swallowed and
        // the count is 0. Escape never emits returnPressed, so it expects 0 for every kind.
        QCOMPARE(returnPressed.count(), closes && enterKey ? 1 : 0);
    }

    // In each row the inner and outer answers are opposites, so returning the wrong message's
    // answer cannot pass. The third row also changes the size, from 389 by 520 to 311 by 275 and
    // back, while the first two stay on the same page.
    void nestedMessagesEachReturnTheirOwnAnswer_data()
    {
        QTest::addColumn<int>("outerKind");
        QTest::addColumn<QString>("outerButton");
        QTest::addColumn<bool>("outerAnswer");
        QTest::addColumn<int>("innerKind");
        QTest::addColumn<QString>("innerButton");
        QTest::addColumn<bool>("innerAnswer");
        QTest::newRow("inner yes, outer no") << 2 << "pushButton_dialog_no" << false
                                             << 3 << "pushButton_dialog_yes" << true;
        QTest::newRow("inner no, outer yes") << 2 << "pushButton_dialog_yes" << true
                                             << 3 << "pushButton_dialog_no" << false;
        QTest::newRow("info over a converter offer") << 8 << "pushButton_enable_interface_converter" << true
                                                     << 0 << "pushButton_ok" << false;
        QTest::newRow("question over info") << 1 << "pushButton_ok" << false
                                            << 2 << "pushButton_dialog_yes" << true;
    }

    void nestedMessagesEachReturnTheirOwnAnswer()
    {
        QFETCH(int, outerKind);
        QFETCH(QString, outerButton);
        QFETCH(bool, outerAnswer);
        QFETCH(int, innerKind);
        QFETCH(QString, innerButton);
        QFETCH(bool, innerAnswer);
        MainWindowStandIn main;
        DialogWindow *dialog = main.dialog;
        QString outerPage;
        QSize outerSize;
        QPoint outerPlace;
        // Starts as the opposite of the expected value, so the test fails if the inner message
        // never returns an answer.
        bool innerResult = !innerAnswer;
        const bool outerResult = answerMessage(dialog, outerKind, QStringLiteral("Outer"), QStringLiteral("outer text"), [&] {
            // Page, size and place are noted before the inner message takes over the same dialog,
            // to be compared once it has gone.
            outerPage = currentPage(dialog)->objectName();
            outerSize = dialog->size();
            outerPlace = dialog->pos();
            // Runs inside the outer message's lambda: the inner call has to return before the
            // outer message can be checked and clicked.
            innerResult = answerMessage(dialog, innerKind, QStringLiteral("Inner"), QStringLiteral("inner text"), [&] {
                QTest::mouseClick(child<QToolButton>(dialog, qPrintable(innerButton)), Qt::LeftButton);
            });
            // The member holds the answer of the message closed last, here the inner one, even
            // though the outer message is on screen again.
            QCOMPARE(dialog->answer, innerAnswer);
            // The outer message is back, unanswered.
            QVERIFY(dialog->isVisible());
            QCOMPARE(currentPage(dialog)->objectName(), outerPage);
            QCOMPARE(dialog->size(), outerSize);
            QCOMPARE(dialog->pos(), outerPlace);
            QTest::mouseClick(child<QToolButton>(dialog, qPrintable(outerButton)), Qt::LeftButton);
        });
        QCOMPARE(innerResult, innerAnswer);
        QCOMPARE(outerResult, outerAnswer);
        // Now that the outer message has closed last, the member must have changed from the inner
        // answer to the outer one.
        QCOMPARE(dialog->answer, outerAnswer);
        QVERIFY(!dialog->isVisible());
    }

    // Unlike a click on an inner button, which brings the outer message back, one close() has to
    // end both levels. The outer lambda does nothing after the inner call, so the outer message
    // can end only through that same close.
    void closingFromOutsideEndsEveryOpenMessage()
    {
        MainWindowStandIn main;
        DialogWindow *dialog = main.dialog;
        QSignalSpy finished(dialog, &QDialog::finished);
        // Starts as true so that the expected false must come from the inner call. Kinds 2 and 7
        // both have a button answering true, yet closing counts as a no for each.
        bool innerResult = true;
        const bool outerResult = answerMessage(dialog, 2, QStringLiteral("Outer"), QString(), [&] {
            innerResult = answerMessage(dialog, 7, QStringLiteral("Inner"), QString(), [&] { dialog->close(); });
        });
        QVERIFY(!innerResult);
        QVERIFY(!outerResult);
        QVERIFY(!dialog->isVisible());
        // Two messages were open, but the dialog is closed once and so reports finished once.
        QCOMPARE(finished.count(), 1);
    }

    // The place depends on the kind and the layout, and taller pages sit higher. In the reduced
    // layout the 275 pixel info page starts at y 180, the 405 pixel one at 110 and the 520 pixel
    // converter page at 60.
    void placementFollowsTheLayoutAtEveryShowing_data()
    {
        QTest::addColumn<QByteArray>("programSettings");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QPoint>("place");
        const QByteArray reduced("[General]\nreduce_win_size=true\n");
        const QByteArray normal("[General]\nreduce_win_size=false\n");
        const QByteArray missing;
        QTest::newRow("info reduced") << reduced << 0 << QPoint(355, 180);
        QTest::newRow("info normal") << normal << 0 << QPoint(365, 260);
        // The rows without settings expect the places of the normal layout: kind 2 at 365,260 like
        // the info page, and kind 8 at 365,155 like kind 9.
        QTest::newRow("question without prog.ini") << missing << 2 << QPoint(365, 260);
        QTest::newRow("extended reduced") << reduced << 10 << QPoint(355, 180);
        QTest::newRow("not supported reduced") << reduced << 6 << QPoint(355, 110);
        QTest::newRow("update offered normal") << normal << 7 << QPoint(365, 210);
        QTest::newRow("converter reduced") << reduced << 8 << QPoint(355, 60);
        QTest::newRow("converter without prog.ini") << missing << 8 << QPoint(365, 155);
        QTest::newRow("converter on normal") << normal << 9 << QPoint(365, 155);
        // A kind outside the known range is placed like the info page.
        QTest::newRow("unknown kind reduced") << reduced << 42 << QPoint(355, 180);
    }

    void placementFollowsTheLayoutAtEveryShowing()
    {
        QFETCH(QByteArray, programSettings);
        QFETCH(int, kind);
        QFETCH(QPoint, place);
        MainWindowStandIn main;
        // A different layout at the previous showing must not stick.
        main.writeProgramSettings(programSettings.contains("true") ? "[General]\nreduce_win_size=false\n"
                                                                   : "[General]\nreduce_win_size=true\n");
        // This first showing uses the opposite layout, reduced for any row whose settings lack
        // "true". The settings are then rewritten between the two showings, so a place worked out
        // once and kept would fail.
        answerMessage(main.dialog, kind, QString(), QString(), [&] { main.dialog->close(); });
        main.writeProgramSettings(programSettings);
        // Starts at 0,0, which no row expects, so a lambda that never ran would be noticed.
        QPoint shownAt;
        answerMessage(main.dialog, kind, QString(), QString(), [&] {
            shownAt = main.dialog->pos();
            main.dialog->close();
        });
        QCOMPARE(shownAt, place);
    }

    void unknownKindShowsTheInfoPageWithItsEarlierTexts()
    {
        MainWindowStandIn main;
        // Fills the info page with the texts that must still be there two messages later.
        answerMessage(main.dialog, 1, QStringLiteral("Saved"), QStringLiteral("Settings saved"), [&] { main.dialog->close(); });
        // Moves the dialog to another page and to 389 by 520, so the last message has to bring
        // back both the info page and its size.
        answerMessage(main.dialog, 8, QString(), QString(), [&] { main.dialog->close(); });
        // 12 is the first number past the known kinds. Its own title and text must not reach the
        // labels.
        answerMessage(main.dialog, 12, QStringLiteral("ignored"), QStringLiteral("ignored"), [&] {
            QCOMPARE(currentPage(main.dialog)->objectName(), QStringLiteral("page_info"));
            QCOMPARE(main.dialog->size(), QSize(311, 275));
            QCOMPARE(child<QLabel>(main.dialog, "label_info_header_text")->text(), QStringLiteral("Saved"));
            QCOMPARE(child<QLabel>(main.dialog, "label_info_text")->text(), QStringLiteral("Settings saved"));
            main.dialog->close();
        });
    }

    void converterFailureNoteShowsForTwoSeconds()
    {
        MainWindowStandIn main;
        QLabel *note = child<QLabel>(main.dialog, "label_interface_converter_failed_to_connect_device");
        // For kind 9 the title is not shown but acts as a switch: "visible" turns the failure note
        // on. The text is the port name.
        answerMessage(main.dialog, 9, QStringLiteral("visible"), QStringLiteral("COM7"), [&] {
            QVERIFY(note->isVisible());
            QCOMPARE(child<QLabel>(main.dialog, "label_interface_converter_port_name_text")->text(), QStringLiteral("COM7"));
            // The limit of 4000 ms leaves a slow machine twice the note's two seconds. Only the
            // note may vanish; the message itself stays up until it is closed.
            QTRY_VERIFY_WITH_TIMEOUT(!note->isVisible(), 4000);
            QVERIFY(main.dialog->isVisible());
            main.dialog->close();
        });
        // The switch is case sensitive: with a capital V the note stays hidden from the start.
        answerMessage(main.dialog, 9, QStringLiteral("Visible"), QStringLiteral("COM8"), [&] {
            QVERIFY(!note->isVisible());
            main.dialog->close();
        });
    }

    void retranslationKeepsTheMessageOnScreen()
    {
        MainWindowStandIn main;
        answerMessage(main.dialog, 2, QStringLiteral("Delete"), QStringLiteral("Delete it?"), [&] {
            // Retranslating resets the form's own texts, such as the YES button, but the title and
            // question came from the caller and must survive it while the message is open.
            main.dialog->retranslate();
            QCOMPARE(child<QLabel>(main.dialog, "label_dialog_header_text")->text(), QStringLiteral("Delete"));
            QCOMPARE(child<QLabel>(main.dialog, "label_question_text")->text(), QStringLiteral("Delete it?"));
            QCOMPARE(child<QToolButton>(main.dialog, "pushButton_dialog_yes")->text(), QStringLiteral("YES"));
            main.dialog->close();
        });
    }
};

QTEST_MAIN(DialogWindowTest)
#include "tst_dialogwindow.moc"
