// The change list shown once after an update: which versions, in which
// language and order, where the window stands, and what happens to the
// flag and the file, and that only the publisher's list for this version
// shows. This copy of the program is version 2.2.4601.0.
#include "publisherkey.h"
#include "toolbarwindow.h"
#include "ui_mainwindow.h"
#include "watcherlooks.h"

#include "app/programversion.h"
#include "dialogs/servicemodeaccess.h"
#include "dialogs/translucentwindow.h"
#include "dialogs/updateinfowindow.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QScrollArea>
#include <QSettings>
#include <QTextDocument>
#include <QtTest>

// The test supplies this function itself, so the expected lists stay right whatever version the
// program has. initTestCase checks that the window really reports it. Elsewhere here a version is
// written as its digits without dots, so this one is 2246010 and 2.2.4530.0 is 2245300.
const char *programVersionText()
{
    return "2.2.4601.0";
}

namespace {

// Each key stands for a case. 4530, 4531 and 4601 lie at or below the running version, 4602 lies
// above it. 999 and 10000 have a different number of digits, so their order as text differs from
// their order as numbers: as text 999 comes after 4601, and 10000 before 4530. These two also have
// a text in one language alone.
const QByteArray changeList = R"({
    "2.2.4530.0": {"changeListRu": "<p>Исправления 4530</p>", "changeListEn": "<p>Fixes 4530</p>"},
    "2.2.4531.0": {"changeListRu": "<p>Исправления 4531</p>", "changeListEn": "<p>Fixes 4531</p>"},
    "2.2.4601.0": {"changeListRu": "<p>Исправления 4601</p>", "changeListEn": "<p>Fixes 4601</p>"},
    "2.2.4602.0": {"changeListRu": "<p>Будущее</p>", "changeListEn": "<p>Future</p>"},
    "2.2.999.0": {"changeListEn": "<p>Short key 999</p>"},
    "2.2.10000.0": {"changeListRu": "<p>Длинный ключ</p>"}
})";

// What the watcher saw of the dialog, copied before it was closed. If the list never came up, the
// count stays 0 and the rest is empty.
struct Shown
{
    // Counted rather than flagged, so a list that comes up a second time fails the test as well.
    int showings = 0;
    QString text;
    QPoint position;
    QSize size;
};

// Closes the change list once it is up and keeps what it showed.
class ChangeListCloser : public QObject
{
public:
    // Must exist before showUpdateInfo is called: that call waits inside the dialog, and this
    // timer, running in the dialog's event loop, is what ends it. Without a watcher the test would
    // hang there.
    explicit ChangeListCloser(MainWindow *window)
        : m_window(window)
    {
        m_timer.setInterval(20);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            // Noted before the visibility test, so looks that find no dialog count too;
            // nothingShown relies on them.
            looks.note();
            UpdateInfoWindow *dialog = probe(m_window).updateInfoWindow();
            if (!dialog->isVisible())
                return;
            // Everything is read before OK is pressed, since the press closes the dialog.
            ++shown.showings;
            shown.text = dialog->findChild<QLabel *>(QStringLiteral("label_update_text"))->text();
            shown.position = dialog->pos();
            shown.size = dialog->size();
            dialog->findChild<QAbstractButton *>(QStringLiteral("pushButton_ok"))->click();
        });
        m_timer.start();
    }

    Shown shown;
    // Lets a test wait until the watcher has looked again, for the cases where no dialog is
    // expected.
    WatcherLooks looks;

private:
    MainWindow *m_window;
    // Not a child of the window, so stopTimers() does not touch it; it ends with the watcher at
    // the close of each test.
    QTimer m_timer;
};

} // namespace

// One window serves all the tests, because starting it is slow and its own first showing has to be
// waited out. Each test therefore puts the flag, the settings and the files in place with
// prepare() and calls showUpdateInfo() itself, depending on nothing the test before it left.
class ChangeListTest : public QObject
{
    Q_OBJECT

private:
    TestEnvironment m_environment;
    PublisherKey m_publisher;
    MainWindow *m_window = nullptr;

    QString changeListPath() const { return m_environment.home() + QStringLiteral("/temp/changeList.json"); }

    // Keeps the window from polling or searching while a test runs. It finds QTimer objects owned
    // by the window, and those are stopped, not deleted, so the program can start them again.
    void stopTimers()
    {
        for (QTimer *timer : m_window->findChildren<QTimer *>())
            timer->stop();
    }

    // The language chosen with the tool bar's button, as the user chooses it;
    // the timers its switch starts again are stopped once more.
    void useLanguage(const QString &language)
    {
        // The button switches away from the current language, so pressing it when the right one is
        // already set would choose the wrong one.
        if (probe(m_window).language() == language)
            return;
        probe(m_window).ui()->pushButton_change_language->click();
        QCOMPARE(probe(m_window).language(), language);
        stopTimers();
    }

    // The list is signed as the publisher signs it for this version, unless
    // signedFor names another (empty: no signature).
    void prepare(const QVariant &lastVersion, const QByteArray &json, bool reduced = false,
                 const QString &signedFor = QStringLiteral("2246010"))
    {
        // Both QSettings objects are local, so what they hold is written out by the time prepare()
        // returns and the window is asked to show the list.
        QSettings update(m_environment.config(QStringLiteral("update.ini")), QSettings::IniFormat);
        update.setValue(QStringLiteral("show_change_list"), true);
        // An invalid QVariant means that no version was recorded, and the key is removed, since an
        // earlier row may have left one.
        if (lastVersion.isValid())
            update.setValue(QStringLiteral("last_app_version"), lastVersion);
        else
            update.remove(QStringLiteral("last_app_version"));
        QSettings prog(m_environment.config(QStringLiteral("prog.ini")), QSettings::IniFormat);
        prog.setValue(QStringLiteral("reduce_win_size"), reduced);
        // Some rows expect the list and its signature to stay on disk, so both are cleared here
        // before the next row.
        QFile::remove(changeListPath());
        QFile::remove(signaturePath());
        // A null array means no file at all; an empty but non-null one would still be written and
        // signed.
        if (!json.isNull())
            m_environment.writeFile(changeListPath(), json);
        // The file has to be written first, as the signature is made over its contents. The
        // version goes into the signature's comment, which is how a genuine list of another
        // release can be told from this one's.
        if (!json.isNull() && !signedFor.isEmpty())
            QVERIFY2(m_publisher.sign(changeListPath(), signaturePath(),
                                      PublisherKey::releaseComment(QStringLiteral("changeList.json"), signedFor)),
                     qPrintable(m_publisher.error()));
    }
    QString signaturePath() const { return changeListPath() + QStringLiteral(".minisig"); }

    // Opens the file anew on each call. A missing key reads as false, so this does not tell a
    // cleared flag from a removed one.
    bool showChangeListFlag() const
    {
        return iniValue(m_environment, QStringLiteral("update.ini"), QStringLiteral("show_change_list")).toBool();
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_publisher.isReady(), qPrintable(m_publisher.error()));
        // The test's own key takes the publisher's place before the window starts, so lists signed
        // by m_publisher can pass the check.
        QVERIFY(m_publisher.installAs(m_environment.home() + QStringLiteral("/publisher.pub")));
        // The window shows the change list once on its own, a moment after
        // it starts, from a timer stopTimers() cannot reach. Let that call
        // pass here, with nothing to show: coming later, it would find the
        // flag a test has just set and hold that test in a dialog no closer
        // answers.
        prepare(2245300, QByteArray());
        m_window = startMainWindow(m_environment);
        stopTimers();
        // prepare() has set the flag, so its turning false is the sign that the window's own call
        // has come and gone.
        QTRY_VERIFY_WITH_TIMEOUT(!showChangeListFlag(), 30000);
        QCOMPARE(QString::fromLatin1(MainWindow::programVersion()), QStringLiteral("2.2.4601.0"));
    }

    void cleanupTestCase() { retireMainWindow(m_window); }

    void versionsShown_data()
    {
        QTest::addColumn<QVariant>("lastVersion");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("expected"); // headings and texts in order

        // The recorded version itself is left out and the running one is included: from 2245300 to
        // 2246010 that leaves 4601 and 4531. 4602 and 10000 lie above the range, 999 below it.
        QTest::newRow("since 4530, English") << QVariant(2245300) << "en"
                                             << QStringList{"2.2.4601.0", "Fixes 4601", "2.2.4531.0", "Fixes 4531"};
        QTest::newRow("since 4530, Russian") << QVariant(2245300) << "ru"
                                             << QStringList{"2.2.4601.0", "Исправления 4601", "2.2.4531.0",
                                                            "Исправления 4531"};
        // Keys are walked in their text order, newest text first; a version
        // without the language's text shows its heading alone.
        QTest::newRow("nothing recorded: all up to this one")
                << QVariant() << "en"
                << QStringList{"2.2.999.0", "Short key 999", "2.2.4601.0", "Fixes 4601", "2.2.4531.0", "Fixes 4531",
                               "2.2.4530.0", "Fixes 4530"};
        // The dots keep the text from being read as a number, so the result is the same as with
        // nothing recorded.
        QTest::newRow("a version with dots reads as 0") << QVariant(QStringLiteral("2.2.4530.0")) << "en"
                                                        << QStringList{"2.2.999.0", "Short key 999", "2.2.4601.0",
                                                                       "Fixes 4601", "2.2.4531.0", "Fixes 4531",
                                                                       "2.2.4530.0", "Fixes 4530"};
        QTest::newRow("Russian heading without its text")
                << QVariant() << "ru"
                << QStringList{"2.2.999.0", "2.2.4601.0", "Исправления 4601", "2.2.4531.0", "Исправления 4531",
                               "2.2.4530.0", "Исправления 4530"};
    }

    // Follows one showing from start to end: the text in the dialog, then what is left behind,
    // which is a cleared flag, no file, no overlay and one line in the log.
    void versionsShown()
    {
        QFETCH(QVariant, lastVersion);
        QFETCH(QString, language);
        QFETCH(QStringList, expected);
        prepare(lastVersion, changeList);
        useLanguage(language);
        // Remembers how long the log is now, so that lines written by earlier rows cannot satisfy
        // the check at the end.
        const int logFrom = todaysLog(m_environment).size();
        ChangeListCloser closer(m_window);
        m_window->showUpdateInfo();

        // Checked straight after the call with no waiting, because showUpdateInfo() returns once
        // the list has been closed.
        QCOMPARE(closer.shown.showings, 1);
        // The label holds markup, so the comparison goes through a document that turns it into
        // plain lines. The colon after a heading is dropped, which makes "2.2.4601.0:" match the
        // plain version number in the table.
        QTextDocument document;
        document.setHtml(closer.shown.text);
        const QStringList lines = document.toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QStringList headingsAndTexts;
        for (QString line : lines)
            headingsAndTexts << line.remove(QLatin1Char(':')).trimmed();
        QCOMPARE(headingsAndTexts, expected);
        QVERIFY(!showChangeListFlag());
        QVERIFY(!QFile::exists(changeListPath()));
        QVERIFY(!probe(m_window).translucentWindow()->isVisible());
        // One Info line names the versions shown.
        QStringList versions;
        // Headings and texts share one list in the table; the entries starting with "2.2." are the
        // headings. For the first row the log must name "2.2.4601.0, 2.2.4531.0", in the order
        // shown.
        for (const QString &entry : expected) {
            if (entry.startsWith(QLatin1String("2.2.")))
                versions << entry;
        }
        QVERIFY(logSince(logFrom).contains(QStringLiteral("Info: Change list of the versions: \"")
                                           + versions.join(QStringLiteral(", ")) + QLatin1Char('"')));
    }

    void windowPlace_data()
    {
        QTest::addColumn<bool>("reduced");
        QTest::addColumn<QPoint>("position");
        QTest::newRow("full window") << false << QPoint(365, 210);
        QTest::newRow("reduced window") << true << QPoint(355, 120);
    }

    // The window is already running when prepare() writes the reduced setting, so the place must
    // follow the setting at the time of showing. The size is the same in both rows.
    void windowPlace()
    {
        QFETCH(bool, reduced);
        QFETCH(QPoint, position);
        prepare(2245300, changeList, reduced);
        ChangeListCloser closer(m_window);
        m_window->showUpdateInfo();
        QCOMPARE(closer.shown.showings, 1);
        QCOMPARE(closer.shown.position, position);
        QCOMPARE(closer.shown.size, QSize(360, 367));
    }

    // The rows differ in what becomes of the file. It stays when the flag is off or the contents
    // cannot be parsed; it goes when there was nothing newer to show or the signature does not
    // fit.
    void nothingShown_data()
    {
        QTest::addColumn<bool>("flag");
        QTest::addColumn<QVariant>("lastVersion");
        QTest::addColumn<QByteArray>("json"); // null: no file
        QTest::addColumn<bool>("fileStays");
        QTest::addColumn<QString>("signedFor");
        QTest::addColumn<QString>("logged");

        QTest::newRow("flag not set") << false << QVariant(2245300) << changeList << true << "2246010" << "";
        QTest::newRow("nothing newer than the last version") << true << QVariant(2246010) << changeList << false
                                                             << "2246010" << "";
        // Signed correctly, so it passes the signature check and fails at the parsing, where the
        // message comes from.
        QTest::newRow("not JSON") << true << QVariant(2245300) << QByteArray("{ not json") << true << "2246010"
                                  << "Can't parse json document(";
        QTest::newRow("no file") << true << QVariant(2245300) << QByteArray() << false << "2246010"
                                 << "Change list not shown: the updater kept none";
        // The publisher's, but another release's list.
        QTest::newRow("signed for another version")
                << true << QVariant(2245300) << changeList << false << "2245310"
                << "Change list not shown, it is not the publisher's for this version: it was signed for version "
                   "2245310";
        QTest::newRow("unsigned") << true << QVariant(2245300) << changeList << false << ""
                                  << "Change list not shown, it is not the publisher's for this version: cannot read";
    }

    void nothingShown()
    {
        QFETCH(bool, flag);
        QFETCH(QVariant, lastVersion);
        QFETCH(QByteArray, json);
        QFETCH(bool, fileStays);
        QFETCH(QString, signedFor);
        QFETCH(QString, logged);
        prepare(lastVersion, json, false, signedFor);
        // prepare() turns the flag on every time, so the row without it has to turn it off
        // afterwards.
        if (!flag) {
            QSettings update(m_environment.config(QStringLiteral("update.ini")), QSettings::IniFormat);
            update.setValue(QStringLiteral("show_change_list"), false);
        }
        const int logFrom = todaysLog(m_environment).size();
        ChangeListCloser closer(m_window);
        m_window->showUpdateInfo();
        // With no dialog to hold it, showUpdateInfo() can return before the watcher's timer has
        // fired even once. Waiting for further looks makes a count of 0 mean that no dialog was
        // there, not that nobody looked.
        QVERIFY(closer.looks.waitForNextTwo());
        QCOMPARE(closer.shown.showings, 0);
        QVERIFY(!showChangeListFlag());
        // The list and its signature must share one fate; the second condition covers the row in
        // which neither was written.
        QCOMPARE(QFile::exists(changeListPath()), fileStays && !json.isNull());
        QCOMPARE(QFile::exists(signaturePath()), fileStays && !json.isNull());
        QVERIFY2(logSince(logFrom).contains(logged), qPrintable(logSince(logFrom)));
    }

    // First start after an update with a modem whose password is not known:
    // the change list comes up over the password dialog, and closing it must
    // leave the overlay under the dialog still open.
    void overlayStaysUnderThePasswordDialog()
    {
        prepare(2245300, changeList);
        ChangeListCloser closer(m_window);
        bool passwordShown = false;
        bool overlayShownAfterList = false;
        // Runs inside the password dialog's event loop, so the list opens as a second dialog
        // within the first. The overlay is looked at after the list has closed and before the
        // password dialog does, the one moment when a wrongly hidden overlay would show.
        QTimer::singleShot(0, m_window, [&] {
            passwordShown = probe(m_window).serviceModeAccess()->isVisible();
            m_window->showUpdateInfo();
            overlayShownAfterList = probe(m_window).translucentWindow()->isVisible();
            // Ends the outer dialog; without it arrangePasswordDialogShown() below would not
            // return.
            probe(m_window).serviceModeAccess()->close();
        });
        probe(m_window).arrangePasswordDialogShown();

        QCOMPARE(closer.shown.showings, 1);
        QVERIFY(passwordShown);
        QVERIFY(overlayShownAfterList);
        // With both dialogs gone the overlay has to go too.
        QVERIFY(!probe(m_window).translucentWindow()->isVisible());
    }

    // The server's markup costs no more than a moment: tables and every
    // other tag outside a few simple ones are dropped (their text stays),
    // nesting is bounded, and nothing in the text becomes a link or a
    // picture.
    void markupIsBounded_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("plain");   // the text shown

        // Builds balanced markup around one word: a depth of 2 with list tags gives
        // "<ul><li><ul><li>deep</li></ul></li></ul>".
        const auto nested = [](const QString &open, const QString &close, int depth) {
            return open.repeated(depth) + QStringLiteral("deep") + close.repeated(depth);
        };
        QTest::newRow("20 nested tables")
                << nested(QStringLiteral("<table border=1><tr><td>"), QStringLiteral("</td></tr></table>"), 20) << "deep";
        QTest::newRow("200 nested tables")
                << nested(QStringLiteral("<table><tr><td>"), QStringLiteral("</td></tr></table>"), 200) << "deep";
        QTest::newRow("lists 500 deep") << nested(QStringLiteral("<ul><li>"), QStringLiteral("</li></ul>"), 500)
                                        << "deep";
        // The link keeps its text and loses its target; the picture has no text and leaves
        // nothing.
        QTest::newRow("a link and a picture")
                << QStringLiteral("<a href=\"http://example.org\">see</a><img src=\"file:///etc/passwd\"> <b>now</b>")
                << "see now";
        // Bare "<" and "&&" must come through as text, while "&amp;" is still read as one "&".
        QTest::newRow("text that looks like markup") << QStringLiteral("1 < 2 && 3 > 2 &amp; done") << "1 < 2 && 3 > 2 & done";
    }

    void markupIsBounded()
    {
        QFETCH(QString, description);
        QFETCH(QString, plain);
        // Holds an English text alone, so the language is set to English below; in Russian the
        // heading would stand without it. Building the JSON through Qt takes care of the quotes in
        // the markup.
        QJsonObject texts{{QStringLiteral("changeListEn"), description}};
        const QByteArray json = QJsonDocument(QJsonObject{{QStringLiteral("2.2.4601.0"), texts}}).toJson();
        prepare(2245300, json);
        useLanguage(QStringLiteral("en"));
        ChangeListCloser closer(m_window);
        // Measures the whole call, from cleaning the markup to laying it out and closing the
        // dialog, including the up to 20 ms before the watcher's next look.
        QElapsedTimer shownIn;
        shownIn.start();
        m_window->showUpdateInfo();
        QVERIFY2(shownIn.elapsed() < 1000, QByteArray::number(shownIn.elapsed()));
        QCOMPARE(closer.shown.showings, 1);
        // Looks at the raw markup given to the label, since the plain text compared below would
        // not reveal a tag that had survived.
        QVERIFY(!closer.shown.text.contains(QLatin1String("<table"), Qt::CaseInsensitive));
        QVERIFY(!closer.shown.text.contains(QLatin1String("<a "), Qt::CaseInsensitive));
        QVERIFY(!closer.shown.text.contains(QLatin1String("<img"), Qt::CaseInsensitive));
        QTextDocument document;
        document.setHtml(closer.shown.text);
        // Block ends become spaces and runs of them shrink to one, so heading and text form a
        // single line such as "2.2.4601.0: deep".
        QCOMPARE(document.toPlainText().replace(QLatin1Char('\n'), QLatin1Char(' ')).simplified(),
                 QStringLiteral("2.2.4601.0: ") + plain);
    }

private:
    // Reads the log afresh and cuts off the part that was there before; from counts characters, as
    // the size() taken by the tests does.
    QString logSince(int from) const { return todaysLog(m_environment).mid(from); }
};

TARVELO_MAIN_WINDOW_TEST_MAIN(ChangeListTest)
#include "tst_changelist.moc"
