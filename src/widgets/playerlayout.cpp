// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/playerlayout.h"

#include <array>
#include <cassert>
#include <cmath>

namespace PlayerLayout {

namespace {

// The ring of trade labels, row N - 2 for N players, entry k - 1 for player k.
constexpr std::array<std::array<Position, 10>, 9> TradeRing {{
    {{{45, 89}, {165, 89}}},
    {{{101, 37}, {165, 133}, {37, 133}}},
    {{{29, 45}, {165, 45}, {165, 141}, {29, 141}}},
    {{{13, 89}, {77, 21}, {165, 45}, {165, 133}, {77, 157}}},
    {{{13, 89}, {61, 21}, {141, 21}, {189, 89}, {141, 157}, {61, 157}}},
    {{{5, 89}, {53, 29}, {133, 21}, {189, 53}, {189, 117}, {133, 157}, {53, 149}}},
    {{{5, 89}, {37, 37}, {101, 21}, {165, 37}, {197, 89}, {165, 141}, {101, 157}, {37, 141}}},
    {{{5, 89},
      {29, 45},
      {93, 21},
      {149, 29},
      {189, 61},
      {189, 109},
      {149, 149},
      {93, 157},
      {29, 133}}},
    {{{5, 89},
      {29, 45},
      {77, 21},
      {125, 21},
      {173, 45},
      {197, 89},
      {173, 133},
      {125, 157},
      {77, 157},
      {29, 133}}},
}};

int roundDown(double value)
{
    return static_cast<int>(std::floor(value));
}

} // namespace

Column column(int playerCount, int player)
{
    assert(playerCount >= 2 && playerCount <= 10);
    const double n = playerCount;
    // For three players, player 3 starts at floor(373.33) + 80 = 453. Multiplying the rounded
    // width instead would give 452, and the loss would grow with each column. Neighbouring columns
    // can therefore lie a pixel further apart than their width.
    return {roundDown(560.0 / n), roundDown(560.0 / n * (player - 1)) + 80, roundDown(280.0 / n)};
}

int invasionTop(int playerCount, int player)
{
    if (playerCount <= 6)
        return 36 + 25 * (player - 1);
    // Here the step is rounded before it is multiplied, unlike in column(), so the labels stay
    // evenly spaced: seven players get a step of 21, which puts player 7 at 31 + 126 = 157.
    return 31 + roundDown(150.0 / playerCount) * (player - 1);
}

Position tradeLabel(int playerCount, int player)
{
    // Rows for fewer than ten players are padded with zeros, so where asserts are compiled out,
    // player 3 of 2 would read position (0, 0) rather than fail.
    assert(playerCount >= 2 && playerCount <= 10 && player >= 1 && player <= playerCount);
    return TradeRing[static_cast<std::size_t>(playerCount - 2)]
                    [static_cast<std::size_t>(player - 1)];
}

} // namespace PlayerLayout
