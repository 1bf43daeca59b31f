// SPDX-License-Identifier: GPL-3.0-or-later
#include "phones/qrcode.h"

#include <qrencode.h>

#include <memory>

// Encodes the text with libqrencode and copies its modules into a one-bit image, offset by the
// quiet zone on every side.
QImage qrCodeImage(const QString &text)
{
    constexpr int QuietZone = 4; // modules
    const QByteArray bytes = text.toUtf8();
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeString8bit(bytes.constData(), 0, QR_ECLEVEL_M), &QRcode_free);
    if (!code)
        return {};
    const int width = code->width;
    // A code of 29 modules gives 29 + 2 * 4 = 37 pixels.
    const int side = width + 2 * QuietZone;
    QImage image(side, side, QImage::Format_Mono);
    image.setColor(0, qRgb(255, 255, 255));
    image.setColor(1, qRgb(0, 0, 0));
    // QImage leaves new pixels uninitialised; this makes all of them white, margin included.
    image.fill(0);
    for (int y = 0; y < width; ++y) {
        for (int x = 0; x < width; ++x) {
            // The lowest bit of each module's byte: dark.
            if (code->data[y * width + x] & 1)
                image.setPixel(x + QuietZone, y + QuietZone, 1);
        }
    }
    return image;
}
