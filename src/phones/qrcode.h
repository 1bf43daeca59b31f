// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A text as a QR code (libqrencode): error correction M, the text as bytes of
// UTF-8, black modules on white with the quiet zone of four modules around
// them that readers need, one pixel a module. A null image when the text is
// too long for any QR code.

#include <QImage>
#include <QString>

QImage qrCodeImage(const QString &text);
