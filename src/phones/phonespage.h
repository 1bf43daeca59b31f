// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The phones' page: one HTML document with its style and a few lines of script
// inline, nothing fetched from anywhere else. It opens the stream of events
// beside it ("events", relative to the page's own address) and shows each
// snapshot (phonessnapshot.h) as it comes: every player in turn order on a
// card, the rank on a swatch of the player's colour, the figures beneath, then
// the laws in force and the last change. Light text on dark, every text 4.5:1
// or more against what it stands on; one card a row on a phone held upright,
// as many as fit on a tablet. While the stream is down it says
// "reconnecting..." (the browser reconnects by itself).
//
// Its words are the program's, in the program's language; what comes from the
// game is set as text by the script, never as markup.

#include <QByteArray>

QByteArray phonesPage();
