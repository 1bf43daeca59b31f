// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the controls of each player go for N players in the game (2..10). The
// N player columns share the band from x = 80 to x = 640 of the window; the
// planet panel's owner labels close up from seven players on; the trade labels
// sit on a ring that depends on N, players following each other clockwise.
namespace PlayerLayout {

struct Column
{
    int width; // Int(560 / N)
    int left; // Int(560 / N * (i - 1)) + 80: the quotient is multiplied before rounding down
    int half; // Int(280 / N)
};

// Player i = 1..N of N players.
Column column(int playerCount, int player);

// Top of player i's owner label in the planet panel:
// 36 + 25 (i - 1) up to six players, else 31 + Int(150 / N) (i - 1).
int invasionTop(int playerCount, int player);

struct Position
{
    int left;
    int top;
    bool operator==(const Position &) const = default;
};

// Left and top of player k = 1..N's label in the trade panel.
Position tradeLabel(int playerCount, int player);

} // namespace PlayerLayout
