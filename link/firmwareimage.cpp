/*
 * Decides from one image byte, the modem's model and its software text whether an image must be
 * marked, and marks it by XOR with a mask read from text.
 */
#include "firmwareimage.h"

#include "modemidentity.h"

#include <QRegularExpression>

namespace FirmwareImage {

bool needsConversion(const QByteArray &image, int modelCode, const QString &softwareVersion)
{
    // An image of 316 bytes or more makes every offset read here valid, so this test comes first.
    if (image.size() < conversionMarkerOffset + conversionMarkerSize || modelCode != ModelOrvKa)
        return false;
    if (quint8(image.at(majorVersionOffset)) <= 1)
        return false;
    bool isNumber = false;
    const double major = softwareVersion.section(QLatin1Char('-'), 0, 0).trimmed().toDouble(&isNumber);
    return (isNumber ? major : 0.0) < 2.0;
}

bool parseConversionMask(const QString &text, quint32 *mask)
{
    static const QRegularExpression eightHexDigits(QStringLiteral("^[0-9A-Fa-f]{8}$"));
    const QString trimmed = text.trimmed();
    if (!eightHexDigits.match(trimmed).hasMatch())
        return false;
    *mask = trimmed.toUInt(nullptr, 16);
    return true;
}

void markForConversion(QByteArray *image, quint32 mask)
{
    for (int i = 0; i < conversionMarkerSize; ++i) {
        // The highest mask byte goes first: with 0x11223344, byte 312 takes 0x11 and byte 315
        // takes 0x44.
        const quint8 maskByte = quint8(mask >> (8 * (conversionMarkerSize - 1 - i)));
        const int at = conversionMarkerOffset + i;
        (*image)[at] = char(quint8(image->at(at)) ^ maskByte);
    }
}

} // namespace FirmwareImage
