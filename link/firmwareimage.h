#pragma once

#include <QByteArray>
#include <QString>

// What the program reads of a modem software image: nothing but the byte
// that tells a 2.x image from a 1.x one, and the four bytes that mark an
// image for the conversion of an OrvKa modem from software 1.x to 2.x.
namespace FirmwareImage {

constexpr int majorVersionOffset = 311;
constexpr int conversionMarkerOffset = 312;
constexpr int conversionMarkerSize = 4;

// The image is 2.x or later (its byte 311, unsigned, above 1), the modem an
// OrvKa and its software below 2.0 (the text before the first "-"; a text
// that is no number reads as 0).
bool needsConversion(const QByteArray &image, int modelCode, const QString &softwareVersion);

// The mask from eight hexadecimal digits, the first two for byte 312.
bool parseConversionMask(const QString &text, quint32 *mask);

// XORs bytes 312 to 315 with the mask, in this copy only.
void markForConversion(QByteArray *image, quint32 mask);

} // namespace FirmwareImage
