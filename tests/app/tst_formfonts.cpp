// The fonts of the programs' windows: the forms' 96 DPI unless the user chose
// another with QT_FONT_DPI, Liberation Sans for the Windows dialog fonts, and
// the Windows default font for widgets the forms give none. Each case runs in a
// fresh copy of this test, whose start-up prepares the fonts as the programs
// do, in the environment of the case.

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QProcess>
#include <QtTest>

#include <cstdio>

namespace {

const char reportVariable[] = "TARVELO_REPORT_FONTS";

// What the child reports: "name=value" lines.
QMap<QString, QString> parseReport(const QByteArray &output)
{
    QMap<QString, QString> values;
    for (const QByteArray &line : output.split('\n')) {
        const int equals = line.indexOf('=');
        if (line.startsWith("font ") && equals > 0)
            values.insert(QString::fromUtf8(line.mid(5, equals - 5)), QString::fromUtf8(line.mid(equals + 1)).trimmed());
    }
    return values;
}

void report(const char *name, const QVariant &value)
{
    std::printf("font %s=%s\n", name, qPrintable(value.toString()));
}

QLabel *styledLabel(const QString &style)
{
    auto *label = new QLabel(QStringLiteral("Направление:"));
    label->setStyleSheet(style);
    label->ensurePolished();
    return label;
}

} // namespace

class FormFontsTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs in the child only: reports the fonts this process got.
    void reportFonts()
    {
        if (!qEnvironmentVariableIsSet(reportVariable))
            QSKIP("reports for the other cases");
        QScopedPointer<QLabel> points(styledLabel(QStringLiteral("font: 12pt \"Arial\";")));
        QScopedPointer<QLabel> arial(styledLabel(QStringLiteral("font: 16px \"Arial\";")));
        QScopedPointer<QLabel> shellDlg(styledLabel(QStringLiteral("font: 16px \"MS Shell Dlg 2\";")));
        QScopedPointer<QLabel> tahoma(styledLabel(QStringLiteral("font: 16px \"Tahoma\";")));
        QScopedPointer<QLabel> plain(new QLabel(QStringLiteral("Направление:")));
        report("dpi", points->logicalDpiY());
        report("12pt", QFontInfo(points->font()).pixelSize());
        report("arial", arial->fontMetrics().horizontalAdvance(arial->text()));
        report("shelldlg", shellDlg->fontMetrics().horizontalAdvance(shellDlg->text()));
        report("shelldlgfamily", QFontInfo(shellDlg->font()).family());
        report("tahoma", tahoma->fontMetrics().horizontalAdvance(tahoma->text()));
        report("default", QFontInfo(plain->font()).family() + QStringLiteral(" ")
                       + QString::number(QFontInfo(plain->font()).pixelSize()));
        std::fflush(stdout);
    }

    void fonts_data()
    {
        QTest::addColumn<QByteArray>("userDpi");   // QT_FONT_DPI as the user left it; "-" for unset
        QTest::addColumn<int>("dpi");
        QTest::addColumn<int>("twelvePoints");     // pixels of a 12 pt font
        QTest::addColumn<QString>("defaultFont");

        QTest::newRow("unset: the forms' 96") << QByteArray("-") << 96 << 16 << "Liberation Sans 11";
        QTest::newRow("empty: as unset") << QByteArray("") << 96 << 16 << "Liberation Sans 11";
        QTest::newRow("the user's 120 is kept") << QByteArray("120") << 120 << 20 << "Liberation Sans 14";
    }

    void fonts()
    {
        QFETCH(QByteArray, userDpi);
        QFETCH(int, dpi);
        QFETCH(int, twelvePoints);
        QFETCH(QString, defaultFont);

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(reportVariable), QStringLiteral("1"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        if (userDpi == "-")
            environment.remove(QStringLiteral("QT_FONT_DPI"));
        else
            environment.insert(QStringLiteral("QT_FONT_DPI"), QString::fromLatin1(userDpi));
        QProcess child;
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("reportFonts")});
        QVERIFY(child.waitForFinished(30000));
        const QMap<QString, QString> fonts = parseReport(child.readAllStandardOutput());
        QVERIFY2(fonts.contains(QStringLiteral("dpi")), child.readAllStandardError().constData());

        QCOMPARE(fonts.value(QStringLiteral("dpi")).toInt(), dpi);
        QCOMPARE(fonts.value(QStringLiteral("12pt")).toInt(), twelvePoints);
        QCOMPARE(fonts.value(QStringLiteral("default")), defaultFont);
        // The Windows dialog fonts take Arial's metrics, not a wider fallback.
        QCOMPARE(fonts.value(QStringLiteral("shelldlgfamily")), QStringLiteral("Liberation Sans"));
        QCOMPARE(fonts.value(QStringLiteral("shelldlg")), fonts.value(QStringLiteral("arial")));
        QCOMPARE(fonts.value(QStringLiteral("tahoma")), fonts.value(QStringLiteral("arial")));
    }
};

QTEST_MAIN(FormFontsTest)
#include "tst_formfonts.moc"
