// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/tradeselection.h"

#include "model/statistics.h"

#include <cassert>

namespace {

const std::string LineBreak = "\r\n";
const std::string ChoosePairInfo = "Select First Player...";

} // namespace

void settleTradeSelection(GameModel &game)
{
    const bool choosingPair
        = game.Law.EconomicIndependance && (game.NoTradeFirst == 0 || game.NoTradeSecond == 0);
    game.TradeFirstPlayer = 0;
    if (choosingPair) {
        game.TradeState = TradeSelection::BarFirst;
        game.TradeInfo = ChoosePairInfo;
    } else {
        game.TradeState = TradeSelection::Idle;
        game.TradeInfo = TradeStartInfo;
    }
}

TradeResult TradeSelection::told(TradeResult result)
{
    if (result)
        m_game.TradeInfo = *result;
    return result;
}

std::string TradeSelection::name(int player) const
{
    return tableName(m_game, player);
}

// The barred pair, in either order; with no pair chosen (0, 0) nobody is barred.
bool TradeSelection::barred(int a, int b) const
{
    return (a == m_game.NoTradeSecond && b == m_game.NoTradeFirst)
        || (a == m_game.NoTradeFirst && b == m_game.NoTradeSecond);
}

TradeResult TradeSelection::pressAdd()
{
    if (m_game.TradeState != Idle)
        return {};
    m_game.TradeState = AddFirst;
    return told(LineBreak + "Select first player...");
}

TradeResult TradeSelection::pressRemove()
{
    if (m_game.TradeState != Idle)
        return {};
    if (agreementsInPlay(m_game) == 0)
        return told("There are no Trade Agreements to remove.");
    m_game.TradeState = RemoveFirst;
    return told(LineBreak + "Select first player...");
}

TradeResult TradeSelection::pickPlayer(int i)
{
    return told(pick(i));
}

// In every message the player clicked second is named first.
TradeResult TradeSelection::pick(int i)
{
    assert(i >= 1 && i <= GameModel::MaxPlayers);
    switch (m_game.TradeState) {
    case AddFirst:
        return clickFirst(m_game.TradeFirstPlayer, i, AddSecond, " makes Trade Agreement with...");
    case AddSecond:
        return clickWhileAdding(i);
    case RemoveFirst:
        return clickFirst(m_game.TradeFirstPlayer, i, RemoveSecond,
                          " breaks Trade Agreement with...");
    case RemoveSecond:
        return clickWhileRemoving(i);
    case BarFirst:
        return clickFirst(m_game.NoTradeFirst, i, BarSecond, " is not allowed to trade with...");
    case BarSecond:
        return clickChoosingSecondBarred(i);
    default:
        return {};
    }
}

TradeResult TradeSelection::clickFirst(int &first, int i, State next, const char *waitsFor)
{
    first = i;
    m_game.TradeState = next;
    return name(i) + waitsFor;
}

TradeResult TradeSelection::clickWhileAdding(int i)
{
    const int first = m_game.TradeFirstPlayer;
    if (i == first)
        return {};
    m_game.TradeState = Idle;
    if (barred(i, first))
        return name(i) + " and " + name(first) + " are not allowed to trade with eachother";
    if (m_game.Trade.hasAgreement(first, i))
        return name(i) + " and " + name(first) + " already have a TA";
    m_game.Trade.makeAgreement(first, i);
    return name(i) + " and " + name(first) + " make a TA";
}

TradeResult TradeSelection::clickWhileRemoving(int i)
{
    const int first = m_game.TradeFirstPlayer;
    if (i == first)
        return {};
    m_game.TradeState = Idle;
    if (!m_game.Trade.hasAgreement(first, i))
        return name(i) + " & " + name(first) + " don't have a TA to break";
    m_game.Trade.breakAgreement(first, i);
    return name(i) + " and " + name(first) + " break their TA";
}

// A second click on the player already chosen is ignored, as when adding or
// removing: a player barred from trading with itself would bar nothing.
TradeResult TradeSelection::clickChoosingSecondBarred(int i)
{
    const int first = m_game.NoTradeFirst;
    if (i == first)
        return {};
    // The two may no longer trade, so an agreement they hold ends here.
    if (m_game.Trade.hasAgreement(first, i))
        m_game.Trade.breakAgreement(first, i);
    m_game.NoTradeSecond = i;
    m_game.TradeState = Idle;
    return name(i) + " and " + name(first) + " are not allowed to trade with eachother";
}

// Dissolving also ends a barred pair still being chosen: otherwise the next
// clicks would bar a pair while the law is not in force.
TradeResult TradeSelection::toggleEconomicIndependance()
{
    Laws &law = m_game.Law;
    if (law.EconomicIndependance) {
        law.EconomicIndependance = false;
        m_game.NoTradeFirst = m_game.NoTradeSecond = 0;
        if (m_game.TradeState == BarFirst || m_game.TradeState == BarSecond)
            m_game.TradeState = Idle;
        return told("Forced Economic Independance dissolved.");
    }
    law.EconomicIndependance = true;
    m_game.TradeState = BarFirst;
    return told(std::string(ChoosePairInfo));
}

TradeResult TradeSelection::toggleFreeTrade()
{
    bool &inForce = m_game.Law.FreeTrade;
    inForce = !inForce;
    return told(LineBreak + LineBreak + (inForce ? "FREE TRADE!" : "Free Trade ends."));
}

TradeResult TradeSelection::toggleTradeRestrictions()
{
    bool &inForce = m_game.Law.TradeRestrictions;
    inForce = !inForce;
    return told(LineBreak + (inForce ? "TRADE RESTRICTIONS!" : "Trade Restrictions dissolved."));
}

TradeResult TradeSelection::stopTrade()
{
    m_game.Trade.clear();
    return told(LineBreak + LineBreak + "TRADE STOP!");
}
