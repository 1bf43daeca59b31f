// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/spokennames.h"

#include "model/turnorder.h"

namespace {

bool isNamed(const GameModel &game, int slot)
{
    const auto s = static_cast<std::size_t>(slot);
    return game.Setup[s].Named && !game.Players[s].Name.empty();
}

std::string join(const std::string &sentences, const std::string &next)
{
    return sentences.empty() ? next : sentences + "; " + next;
}

} // namespace

std::string spokenPlayer(const GameModel &game, int slot)
{
    const std::string number = std::to_string(slot);
    if (!isNamed(game, slot))
        return "Player " + number;
    const std::string &name = game.Players[static_cast<std::size_t>(slot)].Name;
    for (int other = 1; other <= game.PlayerCount; ++other) {
        if (other != slot && isNamed(game, other)
            && game.Players[static_cast<std::size_t>(other)].Name == name)
            return std::string(name).append(", player ").append(number);
    }
    return name;
}

std::string spokenMeaning(const GameModel &game, int slot, std::string_view what)
{
    // A name is set apart from the words that follow it; "Player 3" reads as one
    // phrase with them.
    const std::string who = spokenPlayer(game, slot);
    return who + (isNamed(game, slot) ? ", " : " ") + std::string(what);
}

std::string tradeSummary(const GameModel &game)
{
    std::string summary;
    for (int first = 1; first <= GameModel::MaxPlayers; ++first) {
        for (int second = 1; second <= GameModel::MaxPlayers; ++second) {
            // Only the cell (first, second) of an agreement is set.
            if (game.Trade.cell(first, second) != 0 && game.agreementInPlay(first, second))
                summary = join(summary,
                               spokenPlayer(game, first) + " trades with "
                                   + spokenPlayer(game, second));
        }
    }
    if (game.inGame(game.NoTradeFirst) && game.inGame(game.NoTradeSecond))
        summary = join(summary,
                       spokenPlayer(game, game.NoTradeFirst) + " and "
                           + spokenPlayer(game, game.NoTradeSecond) + " may not trade");
    return summary.empty() ? std::string("Nobody trades yet") : summary;
}

std::string italicsSummary(const GameModel &game)
{
    std::string summary;
    for (int player = 1; player <= game.PlayerCount; ++player) {
        if (showsLetnevItalics(game, player))
            summary = join(summary,
                           spokenPlayer(game, player)
                               + " is in italics: a Letnev player with no trade agreement yet");
    }
    return summary;
}
