/*
 * Works the password dialog, the settings dialog and the extra menu with simulated keys and
 * clicks, then checks what they hand back, where they stand and what they store. Most cases build
 * a fresh MainWindowStandIn, which brings the dialogs and a settings environment, so that little
 * carries over between cases. A dialog is placed first, through setPosition() or prepareWindow(),
 * and shown after that. Results are read from the password member, the finished signal, the
 * widgets and prog.ini.
 */
#include "app/programsettings.h"
#include "mainwindow/passwordlineedit.h"
#include "dialogs/extramenu.h"
#include "mainwindowstandin.h"
#include "resources/initresources.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

namespace {

// Types text key by key, also characters that have no key code of their own.
void typeText(QWidget *field, const QString &text)
{
    // The line edit inserts the text carried by the event, so the unknown key code does not matter
    // and Cyrillic letters work. Each step sends one UTF-16 unit, which covers a whole character
    // for the texts used here.
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Press, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

} // namespace

class PasswordAndSettingsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Done once, before the first dialog is built.
        initTarveloResources();
    }

    // --- service-mode password dialog ---

    void okAndEnterHandBackTheTypedPassword_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<bool>("withEnter");
        QTest::newRow("ok") << "4711" << QByteArray("4711") << false;
        QTest::newRow("enter") << "4711" << QByteArray("4711") << true;
        // The field holds six characters, so the final "x" is dropped and the six before it are
        // handed back.
        QTest::newRow("seventh character refused") << "ab12#$x" << QByteArray("ab12#$") << false;
        // Six letters make twelve bytes in UTF-8, so this row also shows that the limit counts
        // characters and not bytes.
        QTest::newRow("utf-8") << QStringLiteral("пароль") << QStringLiteral("пароль").toUtf8() << true;
        QTest::newRow("empty") << "" << QByteArray() << false;
    }

    void okAndEnterHandBackTheTypedPassword()
    {
        QFETCH(QString, typed);
        QFETCH(QByteArray, password);
        QFETCH(bool, withEnter);
        MainWindowStandIn main;
        ServiceModeAccess *dialog = main.password;
        // Must be overwritten even when nothing was typed; in the "empty" row a dialog that left
        // the member alone would hand back "stale".
        dialog->password = "stale";
        auto *field = child<QLineEdit>(dialog, "lineEdit_service_pwd");
        // Watches from before the dialog is shown, so a second finish from the same key or click
        // would be counted as well.
        QSignalSpy finished(dialog, &QDialog::finished);
        dialog->setPosition();
        dialog->show();
        typeText(field, typed);
        if (withEnter)
            QTest::keyClick(field, Qt::Key_Return);
        else
            QTest::mouseClick(child<QToolButton>(dialog, "toolButton_ok"), Qt::LeftButton);
        QCOMPARE(dialog->password, password);
        // The typed text does not stay in the field, so the next showing starts empty.
        QVERIFY(field->text().isEmpty());
        QVERIFY(!dialog->isVisible());
        QCOMPARE(finished.count(), 1);
    }

    // The dialog's field is the program's password field: the eye shows the
    // text, a second click hides it again, and a call to hide keeps it hidden.
    void passwordFieldHasTheEyeButton()
    {
        MainWindowStandIn main;
        // The cast gives null if the form holds a plain QLineEdit, which the check below reports.
        auto *field = qobject_cast<PasswordLineEdit *>(child<QLineEdit>(main.password, "lineEdit_service_pwd"));
        QVERIFY(field);
        main.password->setPosition();
        main.password->show();
        QTest::keyClicks(field, QStringLiteral("4711"));
        QToolButton *eye = field->eyeButton();
        QVERIFY(eye->isVisible());
        QCOMPARE(field->echoMode(), QLineEdit::Password);
        QVERIFY(!eye->isChecked());
        QTest::mouseClick(eye, Qt::LeftButton);
        QCOMPARE(field->echoMode(), QLineEdit::Normal);
        QVERIFY(eye->isChecked());
        QTest::mouseClick(eye, Qt::LeftButton);
        QCOMPARE(field->echoMode(), QLineEdit::Password);
        QVERIFY(!eye->isChecked());
        // The field is hidden already at this point. If the call merely switched the state, the
        // text would now be readable; it must hide whatever the state was.
        field->onClicked(true);
        QCOMPARE(field->echoMode(), QLineEdit::Password);
        QVERIFY(!eye->isChecked());
        QCOMPARE(field->text(), QStringLiteral("4711"));
    }

    // With nothing typed the cursor stands before the centred placeholder,
    // not through its middle; what is typed is centred.
    void cursorStandsBeforeThePlaceholder()
    {
        MainWindowStandIn main;
        ServiceModeAccess *dialog = main.password;
        auto *field = qobject_cast<PasswordLineEdit *>(child<QLineEdit>(dialog, "lineEdit_service_pwd"));
        QVERIFY(field);
        dialog->setPosition();
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QVERIFY(field->text().isEmpty() && !field->placeholderText().isEmpty());
        // The field places its text, and so its cursor, as it paints.
        const auto cursorX = [field] {
            // Grabbing makes the field paint, and the rectangle asked for next belongs to that
            // painting. Without it the answer could be from before the last change of text.
            field->grab();
            return field->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
        };
        // The placeholder's ink left of the eye button, the cursor's column aside.
        const int room = field->eyeButton()->x();
        // The placeholder is found by its pixels: a pixel left of the eye button that differs from
        // the one at (1, 1), just inside the corner, counts as ink.
        const QImage image = field->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRgb background = image.pixel(1, 1);
        const int cursorAt = cursorX();
        // The start values are reversed on purpose. If no ink is found, inkEnd stays -1 and
        // inkStart stays at room, so the check after the loop fails with its message.
        int inkStart = room;
        int inkEnd = -1;
        for (int x = 0; x < room; ++x) {
            // Three columns around the cursor are left out, since a drawn cursor would otherwise
            // count as the left end of the placeholder.
            if (qAbs(x - cursorAt) <= 1)
                continue;
            for (int y = 0; y < image.height(); ++y) {
                if (image.pixel(x, y) != background) {
                    inkStart = qMin(inkStart, x);
                    inkEnd = qMax(inkEnd, x);
                }
            }
        }
        QVERIFY2(inkEnd > inkStart, "no placeholder drawn");
        // The cursor may touch the first inked column but not lie right of it. The position is
        // measured anew, not taken from cursorAt.
        QVERIFY2(cursorX() <= inkStart, qPrintable(QStringLiteral("cursor at %1, placeholder %2..%3")
                                                           .arg(cursorX()).arg(inkStart).arg(inkEnd)));
        // Still centred in the room beside the eye.
        QVERIFY2(qAbs((inkStart + inkEnd) / 2 - room / 2) <= 3,
                 qPrintable(QStringLiteral("placeholder %1..%2 in 0..%3").arg(inkStart).arg(inkEnd).arg(room)));

        QTest::keyClicks(field, QStringLiteral("4711"));
        // Centred text puts its end, where the cursor stands after typing, right of the middle. A
        // cursor still at the placeholder's start would fail.
        QVERIFY2(cursorX() > room / 2, qPrintable(QString::number(cursorX())));
        // Emptied again, the cursor goes back before the placeholder.
        field->clear();
        // The placeholder itself has not changed, so the ink position measured above still serves.
        QVERIFY(cursorX() <= inkStart);
    }

    void closeCrossHandsBackTheFallbackPassword_data()
    {
        QTest::addColumn<QByteArray>("programSettings");
        QTest::addColumn<QByteArray>("password");
        QTest::newRow("no prog.ini") << QByteArray() << QByteArray("7142");
        QTest::newRow("configured") << QByteArray("[General]\nfallback_service_password=5555\n") << QByteArray("5555");
        // QSettings reads an unquoted comma as a separator of list items. The quotes keep the
        // value one string, and the comma must reach the caller.
        QTest::newRow("with a comma") << QByteArray("[General]\nfallback_service_password=\"12,34\"\n") << QByteArray("12,34");
        // The file holds a backslash and an "r" inside the quotes, which QSettings turns into a
        // real carriage return. The whole value is then passed over for the built-in one, not just
        // the bad character.
        QTest::newRow("carriage return ignored") << QByteArray("[General]\nfallback_service_password=\"12\\r34\"\n")
                                                 << QByteArray("7142");
        QTest::newRow("empty ignored") << QByteArray("[General]\nfallback_service_password=\n") << QByteArray("7142");
    }

    void closeCrossHandsBackTheFallbackPassword()
    {
        QFETCH(QByteArray, programSettings);
        QFETCH(QByteArray, password);
        MainWindowStandIn main;
        main.writeProgramSettings(programSettings);
        QSignalSpy finished(main.password, &QDialog::finished);
        main.password->setPosition();
        main.password->show();
        // Typed so that the cross has something to discard: the member must hold the fallback and
        // not "99".
        QTest::keyClicks(child<QLineEdit>(main.password, "lineEdit_service_pwd"), QStringLiteral("99"));
        QTest::mouseClick(child<QToolButton>(main.password, "toolButton_close_window"), Qt::LeftButton);
        QCOMPARE(main.password->password, password);
        QCOMPARE(finished.count(), 1);
        QVERIFY(!main.password->isVisible());
    }

    void passwordFieldRefusesControlCharacters_data()
    {
        QTest::addColumn<QString>("input");
        QTest::newRow("carriage return") << QStringLiteral("12\r34");
        QTest::newRow("line feed") << QStringLiteral("12\n");
        // The literal is in two pieces because a hex escape takes every hex digit that follows;
        // "\x1b1" would be read as one character.
        QTest::newRow("escape") << QStringLiteral("\x1b" "1");
        QTest::newRow("tab") << QStringLiteral("1\t2");
        QTest::newRow("nul") << QString(QChar(0)) + QStringLiteral("1");
        QTest::newRow("delete") << QStringLiteral("1\x7f");
        QTest::newRow("c1 control") << QString(QChar(0x85));
    }

    void passwordFieldRefusesControlCharacters()
    {
        QFETCH(QString, input);
        MainWindowStandIn main;
        auto *field = child<QLineEdit>(main.password, "lineEdit_service_pwd");
        main.password->setPosition();
        main.password->show();
        // Text that is already there shows that a refused input neither replaces nor clears what
        // was typed.
        QTest::keyClicks(field, QStringLiteral("ab"));
        // The input is refused as a whole: of "12\r34" not even the "12" gets in.
        field->insert(input);
        QCOMPARE(field->text(), QStringLiteral("ab"));
        QApplication::clipboard()->setText(input);
        // Pasting is tried on its own, as text from the clipboard has to meet the same refusal as
        // inserted text.
        field->paste();
        QCOMPARE(field->text(), QStringLiteral("ab"));
        // Text set by code skips the validator; what is handed back is still clean.
        field->setText(QStringLiteral("7") + input);
        QTest::mouseClick(child<QToolButton>(main.password, "toolButton_ok"), Qt::LeftButton);
        // The cast to uchar is needed where char is signed: the bytes of a UTF-8 letter would be
        // negative there and fail the comparison with 0x20.
        for (const char c : main.password->password)
            QVERIFY2(uchar(c) >= 0x20 && uchar(c) != 0x7f, main.password->password.toHex().constData());
        // Shows that the control characters were taken out of the text, and not the whole text
        // thrown away.
        QVERIFY(main.password->password.startsWith('7'));
    }

    void passwordDialogPlacementAndFocus_data()
    {
        QTest::addColumn<bool>("reduced");
        QTest::addColumn<QPoint>("place");
        QTest::newRow("normal") << false << QPoint(365, 260);
        QTest::newRow("reduced") << true << QPoint(355, 180);
    }

    void passwordDialogPlacementAndFocus()
    {
        QFETCH(bool, reduced);
        QFETCH(QPoint, place);
        MainWindowStandIn main;
        // A widget has focus only within the active window, so the window is made active first.
        // The page's own field then takes the focus, and the dialog has to take it from there.
        main.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main.window));
        main.pageEdit->setFocus();
        // The dialog is placed once under the opposite layout. In the "normal" row it goes to the
        // reduced place first, so the second setPosition() must ask for the layout again and not
        // keep an earlier answer.
        main.setReduced(!reduced);
        main.password->setPosition();
        main.setReduced(reduced);
        main.password->setPosition();
        main.password->show();
        QCOMPARE(main.password->pos(), place);
        QCOMPARE(main.password->size(), QSize(358, 219));
        QVERIFY(child<QLineEdit>(main.password, "lineEdit_service_pwd")->hasFocus());
    }

    void retranslationEmptiesThePasswordField()
    {
        MainWindowStandIn main;
        auto *field = child<QLineEdit>(main.password, "lineEdit_service_pwd");
        // The dialog is not shown here; the keys go straight to the field, which is enough to give
        // it text.
        QTest::keyClicks(field, QStringLiteral("1234"));
        main.password->retranslate();
        QVERIFY(field->text().isEmpty());
        // The English text returns with the retranslation, while the password echo mode must
        // survive it.
        QCOMPARE(field->placeholderText(), QStringLiteral("Enter service mode password"));
        QCOMPARE(field->echoMode(), QLineEdit::Password);
    }

    void factoryServicePasswordIsAProgramSetting()
    {
        // No window is needed, as the settings functions read prog.ini from the environment
        // applied to the process.
        TestEnvironment environment;
        environment.applyToThisProcess();
        QCOMPARE(factoryServicePassword(), QByteArray("1738"));
        environment.writeFile(environment.config(QStringLiteral("prog.ini")),
                              "[General]\nfactory_service_password=2468\n");
        // The same process reads the new value after the file was written, so an answer kept from
        // the first call would fail here.
        QCOMPARE(factoryServicePassword(), QByteArray("2468"));
        // The two passwords have separate keys: setting the factory one leaves the fallback at its
        // built-in value.
        QCOMPARE(fallbackServicePassword(), QByteArray("7142"));
        environment.writeFile(environment.config(QStringLiteral("prog.ini")),
                              "[General]\nfactory_service_password=\"24\\n68\"\n");
        // A value with a line feed is ignored as a whole, and the built-in one returns.
        QCOMPARE(factoryServicePassword(), QByteArray("1738"));
    }

    // --- program-settings dialog ---

    void settingsDialogLoadsTheStoredLayout_data()
    {
        QTest::addColumn<QByteArray>("programSettings");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<QPoint>("place");
        // Without a stored value the button is off and the dialog takes the normal place, the same
        // as for an explicit false.
        QTest::newRow("missing") << QByteArray() << false << QPoint(365, 260);
        QTest::newRow("normal") << QByteArray("[General]\nreduce_win_size=false\n") << false << QPoint(365, 260);
        QTest::newRow("reduced") << QByteArray("[General]\nreduce_win_size=true\n") << true << QPoint(355, 180);
    }

    void settingsDialogLoadsTheStoredLayout()
    {
        QFETCH(QByteArray, programSettings);
        QFETCH(bool, checked);
        QFETCH(QPoint, place);
        MainWindowStandIn main;
        main.writeProgramSettings(programSettings);
        // Loads the stored choice into the button and places the dialog, so the settings must be
        // written before this call.
        main.settings->prepareWindow();
        main.settings->show();
        QCOMPARE(child<QPushButton>(main.settings, "pushButton_reduce_win")->isChecked(), checked);
        QCOMPARE(main.settings->pos(), place);
        QCOMPARE(main.settings->size(), QSize(329, 209));
    }

    void savingTheReducedLayoutMovesTheNextWindowsAndPersists()
    {
        MainWindowStandIn main;
        QSignalSpy finished(main.settings, &QDialog::finished);
        main.settings->prepareWindow();
        main.settings->show();
        // The click only switches the button; the choice is stored by the OK that follows. The
        // cancel test relies on this difference.
        QTest::mouseClick(child<QPushButton>(main.settings, "pushButton_reduce_win"), Qt::LeftButton);
        QTest::mouseClick(child<QToolButton>(main.settings, "pushButton_ok"), Qt::LeftButton);
        QCOMPARE(finished.count(), 1);
        QVERIFY(!main.settings->isVisible());
        QVERIFY(main.environment.readFile(main.environment.config(QStringLiteral("prog.ini")))
                        .contains(QLatin1String("reduce_win_size=true")));

        // The very next showing of every window takes the reduced place.
        main.overlay->showOverlay();
        QCOMPARE(main.overlay->pos(), QPoint(0, 21));
        main.wait->showWait(QStringLiteral("Reading settings..."));
        // The reduced place is 10 pixels further left and 80 higher than the normal one: (365,
        // 290) becomes (355, 210), and the password dialog moves by the same amount.
        QCOMPARE(main.wait->pos(), QPoint(355, 210));
        main.wait->close();
        QPoint messagePlace;
        // The place is read inside the callback, while the message is open, and the callback then
        // closes it.
        answerMessage(main.dialog, 8, QString(), QString(), [&] {
            messagePlace = main.dialog->pos();
            main.dialog->close();
        });
        QCOMPARE(messagePlace, QPoint(355, 60));
        main.password->setPosition();
        QCOMPARE(main.password->pos(), QPoint(355, 180));

        // And a later start finds it again.
        TarveloSettings later(&main.window);
        // A second dialog object shares nothing with the button clicked above, so its checked
        // state has to come from the stored setting.
        later.prepareWindow();
        QVERIFY(child<QPushButton>(&later, "pushButton_reduce_win")->isChecked());
        QCOMPARE(later.pos(), QPoint(355, 180));

        // Switching back is saved the same way.
        main.settings->prepareWindow();
        main.settings->show();
        // After prepareWindow() the button is on again, so one click turns it off.
        QTest::mouseClick(child<QPushButton>(main.settings, "pushButton_reduce_win"), Qt::LeftButton);
        QTest::mouseClick(child<QToolButton>(main.settings, "pushButton_ok"), Qt::LeftButton);
        QVERIFY(!reducedWindowSize());
        main.wait->showWait(QStringLiteral("Reading settings..."));
        QCOMPARE(main.wait->pos(), QPoint(365, 290));
    }

    void cancelAndCrossLeaveTheLayoutUnchanged_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("cancel") << "pushButton_cancel";
        QTest::newRow("cross") << "toolButton_close";
    }

    void cancelAndCrossLeaveTheLayoutUnchanged()
    {
        QFETCH(QString, button);
        MainWindowStandIn main;
        // The file holds another key only. The layout key must not appear in it after cancelling,
        // not even with the value false.
        main.writeProgramSettings("[General]\nlanguage=en\n");
        const QString path = main.environment.config(QStringLiteral("prog.ini"));
        const QString before = main.environment.readFile(path);
        QSignalSpy finished(main.settings, &QDialog::finished);
        main.settings->prepareWindow();
        main.settings->show();
        QTest::mouseClick(child<QPushButton>(main.settings, "pushButton_reduce_win"), Qt::LeftButton);
        // The temporary made by qPrintable() lives until the whole statement ends, so the name
        // stays valid during the search and the click.
        QTest::mouseClick(child<QToolButton>(main.settings, qPrintable(button)), Qt::LeftButton);
        QCOMPARE(finished.count(), 1);
        QVERIFY(!main.settings->isVisible());
        QCOMPARE(main.environment.readFile(path), before);
        // The button was left switched by the abandoned click; preparing the window again must set
        // it back to the stored state.
        main.settings->prepareWindow();
        QVERIFY(!child<QPushButton>(main.settings, "pushButton_reduce_win")->isChecked());
    }

    // --- extra menu ---

    void extraMenuOffersTheSettingsAndDeletesItself()
    {
        MainWindowStandIn main;
        QWidget *logo = main.pageButton;
        int opened = 0;
        // Turns null by itself once the menu is destroyed, which the last check of this test uses.
        QPointer<QMenu> shown;
        QPoint shownAt;
        // The menu runs its own event loop, so the call below does not return while it is open.
        // Everything to be done with the open menu is therefore queued beforehand.
        QTimer::singleShot(0, [&] {
            shown = main.window.findChild<QMenu *>();
            if (!shown)
                return;
            QCOMPARE(QApplication::activePopupWidget(), shown.data());
            shownAt = shown->pos();
            const QList<QAction *> actions = shown->actions();
            QCOMPARE(actions.size(), 1);
            QCOMPARE(actions.first()->text(), QStringLiteral("App extra settings"));
            QVERIFY(shown->testAttribute(Qt::WA_DeleteOnClose));
            QCOMPARE(shown->parentWidget(), &main.window);
            // Runs the chosen action, and the counter must then stand at 1. Triggering it from
            // code does not close the menu by itself.
            actions.first()->trigger();
        });
        // Closes the menu after the first timer. It is separate because a failed check leaves that
        // timer's function early; the menu would then stay open and the test would hang.
        QTimer::singleShot(0, [&] {
            if (QMenu *menu = main.window.findChild<QMenu *>())
                menu->close();
        });
        const QPoint p(5, 7);
        execExtraMenu(&main.window, logo, p, [&] { ++opened; });
        QCOMPARE(opened, 1);
        // The point is relative to the logo: the menu must open 5 pixels right of and 7 below its
        // corner, in screen coordinates.
        QCOMPARE(shownAt, logo->mapToGlobal(p));
        // A menu that deletes itself on closing only queues its deletion. No event loop runs in
        // the test function here, so the deletion is delivered by hand before the pointer is
        // checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(shown.isNull());
    }
};

// Widgets, focus and the clipboard need a full QApplication, which this main function sets up.
QTEST_MAIN(PasswordAndSettingsTest)
#include "tst_passwordandsettings.moc"
