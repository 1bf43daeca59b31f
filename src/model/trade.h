// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

// The trade agreements of a game: 11 x 11 cells, cell (i, j) for players i and j
// in 0..10 (row and column 0 belong to the neutral owner and are never set).
//
// An agreement between a and b is one nonzero cell, (first, second), where first
// is the player picked first when it was made; the mirrored cell stays 0. The
// orientation only decides the colour of the agreement's line. Breaking an
// agreement clears both cells, and every question "do a and b trade?" looks at
// both, so counting the nonzero cells counts each agreement once.
class TradeMatrix
{
public:
    static constexpr int Size = 11;
    static constexpr std::int16_t Agreement = -1;

    std::int16_t cell(int i, int j) const { return m_cells[index(i, j)]; }
    void setCell(int i, int j, std::int16_t value) { m_cells[index(i, j)] = value; }

    // Either orientation counts; any nonzero value is an agreement.
    bool hasAgreement(int a, int b) const { return cell(a, b) != 0 || cell(b, a) != 0; }

    // Records an agreement made by picking first, then second.
    void makeAgreement(int first, int second) { setCell(first, second, Agreement); }

    // Ends the agreement between a and b, whichever of them was picked first.
    void breakAgreement(int a, int b)
    {
        setCell(a, b, 0);
        setCell(b, a, 0);
    }

    void clear() { m_cells.fill(0); }

    bool operator==(const TradeMatrix &) const = default;

private:
    // Cell (i, j) lies at i + 11 * j.
    static constexpr std::size_t Cells = std::size_t {Size} * Size;
    static constexpr std::size_t index(int i, int j)
    {
        return static_cast<std::size_t>(i) + std::size_t {Size} * static_cast<std::size_t>(j);
    }

    std::array<std::int16_t, Cells> m_cells {};
};
