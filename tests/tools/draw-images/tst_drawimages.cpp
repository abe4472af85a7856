/*
 * Runs the drawing program into a temporary folder and compares the result with the committed
 * folder in both directions, first by name and then by content where both have the file.
 * difference() returns an empty string for a match, otherwise a phrase that is put after the file
 * name. Mismatches are collected and reported together, so one run shows what has to be redrawn.
 */
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// The pictures under resources/images/ are committed, drawn by
// tools/draw-images (scripts/draw-images.sh). A drawing changed without
// redrawing, a picture edited by hand, a drawing without its committed picture
// or a committed picture that nothing draws any more all fail here.
class DrawImagesTest : public QObject
{
    Q_OBJECT

private:
    // Takes the folder's own files, sorted by name, and does not enter subfolders.
    static QStringList fileNames(const QString &folder)
    {
        return QDir(folder).entryList(QDir::Files, QDir::Name);
    }

    // The same file, or for a picture QImage reads, the same pixels: the
    // encoder's bytes may differ between library versions.
    static QString difference(const QString &committedPath, const QString &drawnPath)
    {
        QFile committed(committedPath);
        QFile drawn(drawnPath);
        if (!committed.open(QIODevice::ReadOnly) || !drawn.open(QIODevice::ReadOnly))
            return QStringLiteral("cannot be read");
        const QByteArray committedBytes = committed.readAll();
        const QByteArray drawnBytes = drawn.readAll();
        if (committedBytes == drawnBytes)
            return {};
        if (!committedPath.endsWith(QLatin1String(".png")))
            return QStringLiteral("differs (%1 bytes committed, %2 drawn)")
                .arg(committedBytes.size()).arg(drawnBytes.size());
        // One common 32-bit format lets pictures stored with different pixel formats compare equal
        // and lets the rows be read as QRgb. A failed decode stays null through the conversion and
        // is caught next.
        const QImage a = QImage::fromData(committedBytes).convertToFormat(QImage::Format_ARGB32);
        const QImage b = QImage::fromData(drawnBytes).convertToFormat(QImage::Format_ARGB32);
        if (a.isNull() || b.isNull())
            return QStringLiteral("is no readable picture");
        // The loop walks both pictures with the size of a, so it would read outside a smaller b.
        if (a.size() != b.size())
            return QStringLiteral("is %1x%2 committed, %3x%4 drawn")
                .arg(a.width()).arg(a.height()).arg(b.width()).arg(b.height());
        int differing = 0;
        for (int y = 0; y < a.height(); ++y) {
            const auto *rowA = reinterpret_cast<const QRgb *>(a.constScanLine(y));
            const auto *rowB = reinterpret_cast<const QRgb *>(b.constScanLine(y));
            // The comparison adds 0 or 1: three changed pixels in a 10x10 picture give "has 3 of
            // 100 pixels different".
            for (int x = 0; x < a.width(); ++x)
                differing += rowA[x] != rowB[x];
        }
        if (differing > 0)
            return QStringLiteral("has %1 of %2 pixels different").arg(differing).arg(a.width() * a.height());
        return {};
    }

private slots:
    void committedPicturesAreWhatTheToolDraws()
    {
        QTemporaryDir out;
        QVERIFY(out.isValid());
        QProcess tool;
        tool.setProcessChannelMode(QProcess::ForwardedChannels);
        // As scripts/draw-images.sh runs it: the font DPI that this test's
        // programs get would scale the pictures' texts.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("QT_FONT_DPI"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        tool.setProcessEnvironment(environment);
        tool.start(QStringLiteral(DRAW_IMAGES_BINARY), {out.path()});
        // This is also false when the program could not be started, so a wrong path fails here and
        // not at the exit code.
        QVERIFY(tool.waitForFinished(120000));
        // An exit code means something only after a normal exit, so a crash is ruled out first.
        QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
        QCOMPARE(tool.exitCode(), 0);

        const QString committedFolder = QStringLiteral(COMMITTED_IMAGES_DIR);
        const QStringList committed = fileNames(committedFolder);
        const QStringList drawn = fileNames(out.path());
        // Without this, two empty folders would pass.
        QVERIFY(!drawn.isEmpty());

        QStringList faults;
        for (const QString &name : committed) {
            if (!drawn.contains(name))
                faults << name + QStringLiteral(": committed, but nothing draws it");
        }
        for (const QString &name : drawn) {
            if (!committed.contains(name)) {
                faults << name + QStringLiteral(": drawn, but not committed (run scripts/draw-images.sh)");
                // There is no committed file to open, so a comparison would only add a second
                // complaint about the same name.
                continue;
            }
            const QString why = difference(committedFolder + QLatin1Char('/') + name, out.filePath(name));
            if (!why.isEmpty())
                faults << name + QStringLiteral(": ") + why + QStringLiteral(" (run scripts/draw-images.sh)");
        }
        if (!faults.isEmpty())
            QFAIL(qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

QTEST_GUILESS_MAIN(DrawImagesTest)
#include "tst_drawimages.moc"
