// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/planetview.h"

#include <algorithm>

int planetsOf(const GameModel &game, int owner)
{
    // Only the first PlanetCount entries belong to the catalogue; the array may hold more.
    const auto first = game.Planets.begin();
    return static_cast<int>(
        std::count_if(first, first + game.PlanetCount,
                      [owner](const PlanetRecord &p) { return p.Owner == owner; }));
}

int largestPosition(const GameModel &game, int view)
{
    // AllPlanets is no owner, so planetsOf can't count it. With 30 planets listed the result is
    // 18, with 5 it is 0.
    const int listed = view == GameModel::AllPlanets ? game.PlanetCount : planetsOf(game, view);
    return std::max(0, listed - PanelRows);
}

std::array<int, PanelRows> viewRows(const GameModel &game, int view, int position)
{
    std::array<int, PanelRows> rows;
    rows.fill(EmptyRow);
    int row = 0;
    int listed = 0;
    for (int slot = 0; slot < game.PlanetCount && row < PanelRows; ++slot) {
        if (view != GameModel::AllPlanets
            && game.Planets[static_cast<std::size_t>(slot)].Owner != view)
            continue;
        // Counts each listed planet, shown or not: at position 2 the first two are passed over and
        // the third fills row 0.
        if (listed++ >= position)
            rows[static_cast<std::size_t>(row++)] = slot;
    }
    return rows;
}

bool dropApplies(const GameModel &game, int slot, int target)
{
    if (slot < 0 || slot >= game.PlanetCount)
        return false; // an empty row, or no planet of this catalogue
    if (target == game.PanelPlayer || target == GameModel::AllPlanets)
        return false;
    return target == 0 || game.inGame(target);
}

bool handOver(GameModel &game, int slot, int target)
{
    if (!dropApplies(game, slot, target))
        return false;
    PlanetRecord &planet = game.Planets[static_cast<std::size_t>(slot)];
    // dropApplies lets the planet's own holder through, which can happen while all planets are
    // listed.
    if (planet.Owner == target)
        return false;
    planet.Owner = static_cast<std::uint8_t>(target);
    // The view may have lost the planet: 13 listed at position 1 become 12, and the position drops
    // to 0.
    settlePanelPosition(game);
    return true;
}

void setPanelView(GameModel &game, int view)
{
    // Set before settling, which measures the view by PanelPlayer. The old position is kept unless
    // it is too large for the new view.
    game.PanelPlayer = view;
    settlePanelPosition(game);
}

void setPanelPosition(GameModel &game, int position)
{
    // Negative positions are raised here, since settling only ever lowers.
    game.PanelPosition = std::max(position, 0);
    settlePanelPosition(game);
}

void settlePanelPosition(GameModel &game)
{
    game.PanelPosition = std::min(game.PanelPosition, largestPosition(game, game.PanelPlayer));
}

std::string ownerCaption(const GameModel &game, int owner)
{
    if (owner == 0)
        return "Neutral";
    // Slot 0 is no player, hence the early return above; the owner must be a valid slot, as
    // nothing checks it here.
    const auto slot = static_cast<std::size_t>(owner);
    return game.Setup[slot].Named ? game.Players[slot].Name : defaultInvasionCaption(owner);
}
