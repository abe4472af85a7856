// What decides the conversion of an OrvKa from software 1.x to a 2.x image,
// and how the image is marked for it.
#include "link/firmwareimage.h"
#include "link/modemidentity.h"

#include <QtTest>

namespace {

QByteArray imageWithMajor(int major, int size = 1000)
{
    QByteArray image(size, '\0');
    // An image that ends at or before the offset stays all zeros, so a small size never writes out
    // of range.
    if (size > FirmwareImage::majorVersionOffset)
        image[FirmwareImage::majorVersionOffset] = char(major);
    return image;
}

} // namespace

class FirmwareImageTest : public QObject
{
    Q_OBJECT

private slots:
    void conversionApplies_data()
    {
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("software");
        QTest::addColumn<bool>("expected");

        // The baseline that converts; each later row changes one argument from it: the image, the
        // model or the software.
        QTest::newRow("OrvKa 1.x, 2.x image") << imageWithMajor(2) << int(ModelOrvKa) << "1.3-22.15" << true;
        // 0xF0 is 240 unsigned but -16 as a signed char, which would fall below 2 and refuse the
        // image.
        QTest::newRow("byte 311 read unsigned") << imageWithMajor(0xF0) << int(ModelOrvKa) << "1.3-22.15" << true;
        QTest::newRow("no version known reads as 0") << imageWithMajor(2) << int(ModelOrvKa) << "-" << true;
        QTest::newRow("no number reads as 0") << imageWithMajor(2) << int(ModelOrvKa) << "beta" << true;
        QTest::newRow("software 2.0") << imageWithMajor(2) << int(ModelOrvKa) << "2.0-0.100512" << false;
        QTest::newRow("another model") << imageWithMajor(2) << int(ModelOrvMi) << "1.3-22.15" << false;
        QTest::newRow("1.x image") << imageWithMajor(1) << int(ModelOrvKa) << "1.3-22.15" << false;
        QTest::newRow("image byte 0") << imageWithMajor(0) << int(ModelOrvKa) << "1.3-22.15" << false;
        // 314 bytes still hold the version byte at 311, so the size alone refuses it: the mark
        // fills bytes 312 to 315 and needs 316.
        QTest::newRow("image too short to mark") << imageWithMajor(2, 314) << int(ModelOrvKa) << "1.3-22.15" << false;
    }

    void conversionApplies()
    {
        QFETCH(QByteArray, image);
        QFETCH(int, model);
        QFETCH(QString, software);
        QFETCH(bool, expected);
        QCOMPARE(FirmwareImage::needsConversion(image, model, software), expected);
    }

    void maskMarksFourBytes()
    {
        quint32 mask = 0;
        QVERIFY(FirmwareImage::parseConversionMask(QStringLiteral(" a5C3f00F "), &mask));
        QCOMPARE(mask, quint32(0xA5C3F00F));
        // Exactly eight hex digits count. The last string is eight characters long too, so it is
        // the x that must fail it, not the length.
        for (const char *bad : {"", "A5C3F00", "A5C3F00F1", "A5C3G00F", "0xA5C3F0"})
            QVERIFY2(!FirmwareImage::parseConversionMask(QString::fromLatin1(bad), &mask), bad);

        // A fill other than zero tells XOR from plain overwriting; on zeros both would give the
        // same bytes.
        QByteArray image(400, '\x11');
        const QByteArray before = image;
        FirmwareImage::markForConversion(&image, 0xA5C3F00F);
        // The mask goes in high byte first: 0x11 ^ 0xA5 = 0xB4, and so on to 0x11 ^ 0x0F = 0x1E.
        QCOMPARE(image.mid(312, 4), QByteArray("\xB4\xD2\xE1\x1E", 4));
        QCOMPARE(image.left(312), before.left(312));
        QCOMPARE(image.mid(316), before.mid(316));
        // XOR with the same mask undoes itself, so marking an image twice leaves it unmarked.
        FirmwareImage::markForConversion(&image, 0xA5C3F00F);
        QCOMPARE(image, before);
    }
};

QTEST_GUILESS_MAIN(FirmwareImageTest)
#include "tst_firmwareimage.moc"
