#include "mainwindowstandin.h"
#include "paintedtexts.h"
#include "resources/initresources.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QScreen>
#include <QMovie>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Reads the label's text, which can be ahead of what has been painted. Tests about the screen use
// PaintedTexts instead.
QString progressText(WaitWindow *wait)
{
    return child<QLabel>(wait, "label_progress_text")->text();
}

} // namespace

class WaitWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        initTarveloResources();
    }

    // Steps: "show TEXT", "set N", "add F" (repeated "add F xN"); after each
    // step the progress line must read as listed.
    void progressRules_data()
    {
        // The two lists run in parallel: texts[i] is the whole line expected after steps[i], so
        // both need the same length.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("texts");
        const QString r = QStringLiteral("Reading settings...");
        const QString w = QStringLiteral("Writing settings...");
        QTest::newRow("over 100 shows 100 once")
                << QStringList{"show Reading settings...", "set 150", "set 100", "set 120", "set 50"}
                << QStringList{r, r + "(100%)", r + "(100%)", r + "(100%)", r + "(50%)"};
        // That 100 has been shown is remembered across showWait, so setting 100 again adds nothing
        // to the new text. Any other value, here 99, is shown as usual.
        QTest::newRow("100 stays shown across operations")
                << QStringList{"show Reading settings...", "set 100", "show Writing settings...", "set 100", "set 99"}
                << QStringList{r, r + "(100%)", w, w, w + "(99%)"};
        QTest::newRow("negative has no lower bound")
                << QStringList{"show Reading settings...", "set -5", "set 0"}
                << QStringList{r, r + "(-5%)", r + "(0%)"};
        // The sum is cut off, not rounded: 0.9 shows no percentage yet, 1.2 and 1.8 show 1, and
        // 2.1 shows 2.
        QTest::newRow("fractional steps show whole percents")
                << QStringList{"show Reading settings...", "add 0.3 x3", "add 0.3", "add 0.3 x2", "add 0.3"}
                << QStringList{r, r, r + "(1%)", r + "(1%)", r + "(2%)"};
        QTest::newRow("a step past 100 shows 100")
                << QStringList{"show Reading settings...", "add 60", "add 60"}
                << QStringList{r, r + "(60%)", r + "(100%)"};
        // Once the steps have reached 100, further ones are ignored. Setting 40 changes the line
        // but not that total, so the 30 after it has no effect; the next showing starts again from
        // nothing.
        QTest::newRow("a full total ignores steps until the next showing")
                << QStringList{"show Reading settings...", "add 100", "set 40", "add 30", "show Writing settings...", "add 30"}
                << QStringList{r, r + "(100%)", r + "(40%)", r + "(40%)", w, w + "(30%)"};
        // 399 * 0.25 = 99.75 still reads 99, and one more step makes exactly 100. A quarter is
        // exact in binary, so no rounding error builds up on the way.
        QTest::newRow("many small steps reach 100")
                << QStringList{"show Reading settings...", "add 0.25 x399", "add 0.25"}
                << QStringList{r, r + "(99%)", r + "(100%)"};
        // Whatever is added to a value that is not a number stays not a number, so the line keeps
        // the last good 10% and the later 50 is lost.
        QTest::newRow("a step that is not a number stops the total")
                << QStringList{"show Reading settings...", "add 10", "add nan", "add 50"}
                << QStringList{r, r + "(10%)", r + "(10%)", r + "(10%)"};
    }

    void progressRules()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, texts);
        // One window serves all steps of a row, because the rules are about what carries over from
        // one step to the next.
        MainWindowStandIn main;
        for (int i = 0; i < steps.size(); ++i) {
            const QString &step = steps[i];
            if (step.startsWith(QLatin1String("show "))) {
                main.wait->showWait(step.mid(5));
            } else if (step.startsWith(QLatin1String("set "))) {
                main.wait->setProgress(step.mid(4).toInt());
            } else {
                // "0.3 x3" splits into the value 0.3 and the count 3; without a count the value is
                // added once. The line is compared only after the last repetition.
                const QStringList parts = step.mid(4).split(QStringLiteral(" x"));
                const float value = parts[0] == QLatin1String("nan") ? qQNaN() : parts[0].toFloat();
                const int times = parts.size() > 1 ? parts[1].toInt() : 1;
                for (int n = 0; n < times; ++n)
                    main.wait->addProgress(value);
            }
            QVERIFY2(progressText(main.wait) == texts[i], qPrintable(step + " -> " + progressText(main.wait)));
        }
    }

    void progressArrivingWhileEventsAreProcessedIsDropped()
    {
        MainWindowStandIn main;
        main.wait->showWait(QStringLiteral("Writing settings..."));
        // The queued call waits in the event queue until setProgress(10) processes events, and so
        // arrives in the middle of that call. Were it merely postponed, the processEvents below
        // would deliver it and the line would end at 77%.
        QMetaObject::invokeMethod(main.wait, "setProgress", Qt::QueuedConnection, Q_ARG(int, 77));
        main.wait->setProgress(10);
        QCoreApplication::processEvents();
        QCOMPARE(progressText(main.wait), QStringLiteral("Writing settings...(10%)"));
    }

    // An operation reporting far faster than the eye: every step is taken at
    // once, the screen gets the newest one at most every repaint interval,
    // and the last step at once.
    void stepsReachTheScreenAtABoundedRate()
    {
        MainWindowStandIn main;
        main.wait->showWait(QStringLiteral("Writing settings..."));
        QTRY_VERIFY_WITH_TIMEOUT(main.wait->isVisible(), 30000);
        // Lets the painting from the opening finish before the counting starts, so that only the
        // steps are counted.
        QCoreApplication::processEvents();
        PaintedTexts painted(child<QLabel>(main.wait, "label_progress_text"));
        QElapsedTimer clock;
        clock.start();
        for (int value = 0; value < 100; ++value) {
            main.wait->setProgress(value);
            QCOMPARE(progressText(main.wait), QStringLiteral("Writing settings...(%1%)").arg(value));
        }
        const qint64 elapsed = clock.elapsed();
        // The division gives the full intervals that fit into the loop, and the 2 allows for a
        // paint at either end. If the interval were 50 ms and the loop took 120 ms, up to 2 + 2 =
        // 4 paints would pass.
        QVERIFY2(painted.texts.size() <= elapsed / WaitWindow::repaintIntervalMs + 2,
                 qPrintable(QStringLiteral("%1 paints in %2 ms").arg(painted.texts.size()).arg(elapsed)));
        // The newest step may still be waiting for its interval, so this runs the event loop until
        // it is painted. value() gives an empty text while nothing has been painted, where last()
        // on an empty list would not be allowed.
        QTRY_COMPARE_WITH_TIMEOUT(painted.texts.value(painted.texts.size() - 1),
                                  QStringLiteral("Writing settings...(99%)"), 30000);
        main.wait->setProgress(100);
        // No events are processed between the call and this check, so the last step has to be
        // painted within setProgress itself. An operation that ends right after it would otherwise
        // leave 99% on the screen.
        QCOMPARE(painted.texts.last(), QStringLiteral("Writing settings...(100%)"));
    }

    void animationRunsOnlyWhileShown()
    {
        MainWindowStandIn main;
        main.wait->showWait(QStringLiteral("Reading logs..."));
        QMovie *animation = child<QLabel>(main.wait, "label_wait")->movie();
        QVERIFY(animation);
        QVERIFY(animation->isValid());
        QCOMPARE(animation->state(), QMovie::Running);
        QSignalSpy finished(main.wait, &QDialog::finished);
        main.wait->close();
        QCOMPARE(finished.count(), 1);
        QVERIFY(!main.wait->isVisible());
        // Closing stops the movie, so a hidden window does not go on decoding frames.
        QCOMPARE(animation->state(), QMovie::NotRunning);
        main.wait->showWait(QStringLiteral("Reading logs..."));
        QCOMPARE(animation->state(), QMovie::Running);
        // The same movie object is used again and starts from its first frame, not from where it
        // was stopped.
        QCOMPARE(animation->currentFrameNumber(), 0);
    }

    void placementFollowsTheLayout_data()
    {
        QTest::addColumn<QByteArray>("programSettings");
        QTest::addColumn<QPoint>("overlayPlace");
        QTest::addColumn<QPoint>("waitPlace");
        // Without the file, without the key or with false the normal layout applies; only an
        // explicit true gives the reduced one. That moves the overlay by 10 both ways, but the
        // wait window by 10 to the left and 80 up.
        QTest::newRow("no prog.ini") << QByteArray() << QPoint(10, 31) << QPoint(365, 290);
        QTest::newRow("key missing") << QByteArray("[General]\nhints=true\n") << QPoint(10, 31) << QPoint(365, 290);
        QTest::newRow("normal") << QByteArray("[General]\nreduce_win_size=false\n") << QPoint(10, 31) << QPoint(365, 290);
        QTest::newRow("reduced") << QByteArray("[General]\nreduce_win_size=true\n") << QPoint(0, 21) << QPoint(355, 210);
    }

    void placementFollowsTheLayout()
    {
        QFETCH(QByteArray, programSettings);
        QFETCH(QPoint, overlayPlace);
        QFETCH(QPoint, waitPlace);
        MainWindowStandIn main;
        main.setReduced(!programSettings.contains("true"));   // the opposite layout first
        main.overlay->showOverlay();
        main.wait->showWait(QStringLiteral("Reading settings..."));
        main.writeProgramSettings(programSettings);
        // Both are shown a second time because the place is taken from the settings at each
        // showing. The sizes are the same in either layout.
        main.overlay->showOverlay();
        main.wait->showWait(QStringLiteral("Reading settings..."));
        QCOMPARE(main.overlay->pos(), overlayPlace);
        QCOMPARE(main.wait->pos(), waitPlace);
        QCOMPARE(main.overlay->size(), QSize(1026, 752));
        QCOMPARE(main.wait->size(), QSize(327, 182));
    }

    void overlayLiesBetweenThePagesAndEveryDialog()
    {
        MainWindowStandIn main;
        // Qt keeps sibling widgets in stacking order, so a later index in children() lies further
        // up.
        const QObjectList order = main.window.children();
        const int overlay = order.indexOf(main.overlay);
        QVERIFY(order.indexOf(main.pages) < overlay);
        for (QWidget *dialog : QList<QWidget *>{main.dialog, main.wait, main.password, main.settings})
            QVERIFY2(overlay < order.indexOf(dialog), qPrintable(dialog->objectName()));
        // None of them is a window of its own.
        for (QWidget *widget : QList<QWidget *>{main.overlay, main.dialog, main.wait, main.password, main.settings})
            QVERIFY2(!widget->isWindow(), qPrintable(widget->objectName()));

        main.overlay->showOverlay();
        main.wait->showWait(QStringLiteral("Reading settings..."));
        const QPoint overPage(150, 650);
        // The probe is useful only where the page is not covered by the wait window. In the normal
        // layout that window spans x from 365 to 691 and y from 290 to 471, which leaves this
        // point free.
        QVERIFY(main.pages->geometry().contains(overPage) && !main.wait->geometry().contains(overPage));
        QWidget *atPage = main.window.childAt(overPage);
        // childAt returns the innermost widget, which may be a child of the one looked for.
        QVERIFY(atPage == main.overlay || main.overlay->isAncestorOf(atPage));
        QWidget *atWait = main.window.childAt(main.wait->geometry().center());
        QVERIFY(atWait == main.wait || main.wait->isAncestorOf(atWait));
    }

    void overlayTakesTheClicksButLeavesTheTitleBand()
    {
        MainWindowStandIn main;
        QSignalSpy pageClicks(main.pageButton, &QPushButton::clicked);
        QSignalSpy titleClicks(main.titleBandButton, &QPushButton::clicked);
        const QPoint overPage = main.pageButton->mapTo(&main.window, main.pageButton->rect().center());
        const QPoint overTitle = main.titleBandButton->mapTo(&main.window, main.titleBandButton->rect().center());

        // The click goes to the native window and not to the button, so Qt picks the receiver by
        // position as it does for a real mouse. Sent to the button itself, it would pass the
        // overlay by. This first click also proves that the point hits the button.
        QTest::mouseClick(main.window.windowHandle(), Qt::LeftButton, Qt::NoModifier, overPage);
        QCOMPARE(pageClicks.count(), 1);

        main.overlay->showOverlay();
        QTest::mouseClick(main.window.windowHandle(), Qt::LeftButton, Qt::NoModifier, overPage);
        QTest::mouseClick(main.window.windowHandle(), Qt::LeftButton, Qt::NoModifier, overTitle);
        // The page button got nothing while the overlay was up, but the title band did: the
        // overlay starts below it.
        QCOMPARE(pageClicks.count(), 1);
        QCOMPARE(titleClicks.count(), 1);

        main.overlay->hide();
        QTest::mouseClick(main.window.windowHandle(), Qt::LeftButton, Qt::NoModifier, overPage);
        QCOMPARE(pageClicks.count(), 2);
    }

    void overlayDimsWhatLiesUnderIt()
    {
        MainWindowStandIn main;
        main.pages->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255);"));
        main.pages->setAutoFillBackground(true);
        const QPoint probe(200, 300);
        const QColor before = main.window.grab().toImage().pixelColor(probe);
        main.overlay->showOverlay();
        const QColor dimmed = main.window.grab().toImage().pixelColor(probe);
        QCOMPARE(before, QColor(Qt::white));
        // 65 % black over white leaves about 35 % of the white.
        QVERIFY2(qAbs(dimmed.red() - 89) <= 3 && dimmed.red() == dimmed.blue(), qPrintable(dimmed.name()));
    }

    // The overlay paints its layer itself; the screen is what a black label
    // under a 65 % opacity effect gave, pixel for pixel.
    void overlayDimsAsAnOpacityEffectDid()
    {
        MainWindowStandIn main;
        main.pages->setStyleSheet(QStringLiteral("background-color: rgb(210, 120, 40);"));
        main.pages->setAutoFillBackground(true);
        // Text gives the page soft edges in many shades, so the comparison covers more than one
        // flat colour.
        main.pageEdit->setText(QStringLiteral("internet.example"));
        main.overlay->showOverlay();
        main.window.repaint();
        const QImage shown = main.window.screen()->grabWindow(main.window.winId()).toImage();
        // Hidden before the reference is shown, because two layers over each other would dim the
        // page twice.
        main.overlay->hide();

        // Declared after the main window, so it is destroyed first and has left the parent's list
        // of children before the parent deletes what is in it.
        QWidget reference(&main.window);
        reference.setGeometry(main.overlay->geometry());
        auto *layer = new QLabel(&reference);
        // The parent is as large as the overlay, 1026 by 752, and clips the label at 752. In width
        // the label stops at 1021, so the last five columns of the reference stay undimmed, and
        // the overlay has to match that as well.
        layer->setGeometry(0, 0, 1021, 782);
        layer->setStyleSheet(QStringLiteral("background-color: rgb(0, 0, 0);"));
        auto *dimming = new QGraphicsOpacityEffect;
        dimming->setOpacity(0.65);
        layer->setGraphicsEffect(dimming);
        reference.show();
        // Paints at once, so the grab on the next line already contains the reference layer.
        main.window.repaint();
        QCOMPARE(main.window.screen()->grabWindow(main.window.winId()).toImage(), shown);
    }
};

QTEST_MAIN(WaitWindowTest)
#include "tst_waitwindow.moc"
