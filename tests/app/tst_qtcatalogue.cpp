// Qt's own dialogs speak the program's language: the file dialogs of open,
// save, firmware and recording in Russian, and again in English after a
// switch.
#include "app/qtcatalogue.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {

// A text stays empty when its widget is not found, so a missing label shows up as a failed
// comparison and not as a crash.
struct DialogTexts
{
    QString cancel;
    QString fileName;
    QString lookIn;
};

// Builds a new dialog for each call, so its texts come from the catalogue installed at that
// moment. The dialog is never shown.
DialogTexts fileDialogTexts()
{
    QFileDialog dialog(nullptr, QStringLiteral("Save"), QDir::tempPath());
    // A native dialog has no Qt child widgets, and the searches below would find nothing.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    DialogTexts texts;
    if (auto *buttons = dialog.findChild<QDialogButtonBox *>())
        texts.cancel = buttons->button(QDialogButtonBox::Cancel)->text();
    if (auto *label = dialog.findChild<QLabel *>(QStringLiteral("fileNameLabel")))
        texts.fileName = label->text();
    if (auto *label = dialog.findChild<QLabel *>(QStringLiteral("lookInLabel")))
        texts.lookIn = label->text();
    return texts;
}

} // namespace

class QtCatalogueTest : public QObject
{
    Q_OBJECT

private slots:
    void fileDialogFollowsTheLanguage()
    {
        QVERIFY(QtCatalogue::install(QStringLiteral("ru")));
        const DialogTexts russian = fileDialogTexts();
        QCOMPARE(russian.cancel, QStringLiteral("Отмена"));
        // The ampersand marks the mnemonic and belongs to the label's text, so it is compared too.
        QCOMPARE(russian.fileName, QStringLiteral("&Имя файла:"));
        QCOMPARE(russian.lookIn, QStringLiteral("Перейти к:"));

        QVERIFY(QtCatalogue::install(QStringLiteral("en")));
        const DialogTexts english = fileDialogTexts();
        QCOMPARE(english.cancel, QStringLiteral("Cancel"));
        QCOMPARE(english.fileName, QStringLiteral("File &name:"));
        QCOMPARE(english.lookIn, QStringLiteral("Look in:"));

        // And back: one catalogue at a time.
        QVERIFY(QtCatalogue::install(QStringLiteral("ru")));
        QCOMPARE(fileDialogTexts().cancel, QStringLiteral("Отмена"));
    }

    // A failed install must not keep the earlier language either: the test before this one ends in
    // Russian, and yet the dialog has to be English here.
    void aLanguageWithoutCatalogueShowsQtsEnglish()
    {
        QVERIFY(!QtCatalogue::install(QStringLiteral("xx")));
        QCOMPARE(fileDialogTexts().cancel, QStringLiteral("Cancel"));
    }
};

QTEST_MAIN(QtCatalogueTest)
#include "tst_qtcatalogue.moc"
