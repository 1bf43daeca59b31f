// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/tradeselection.h"

#include "model/statistics.h"

#include <QCoreApplication>

#include <cassert>

namespace {

// The panel's messages, in the user's language when the program has its translation.
struct Told
{
    Q_DECLARE_TR_FUNCTIONS(TradeSelection)
};

const std::string LineBreak = "\r\n";

std::string choosePairInfo()
{
    return Told::tr("Select First Player...").toStdString();
}

// A message naming the player clicked second, then the one clicked first.
std::string ofPair(const QString &text, const std::string &second, const std::string &first)
{
    // Both names go in with one arg() call: chained calls would also replace a "%1" or "%2" that
    // is part of a player's name.
    return text.arg(QString::fromStdString(second), QString::fromStdString(first)).toStdString();
}

} // namespace

std::string tradeStartInfo()
{
    return LineBreak + Told::tr("Press Add to make a Trade Agreement").toStdString();
}

// Rebuilds the selection from the law and the barred pair, dropping any half-made pick. If only
// one of the pair is set, say NoTradeFirst 4 and NoTradeSecond 0, the choice starts over at
// BarFirst and the next click overwrites the 4.
void settleTradeSelection(GameModel &game)
{
    const bool choosingPair
        = game.Law.EconomicIndependance && (game.NoTradeFirst == 0 || game.NoTradeSecond == 0);
    game.TradeFirstPlayer = 0;
    if (choosingPair) {
        game.TradeState = TradeSelection::BarFirst;
        game.TradeInfo = choosePairInfo();
    } else {
        game.TradeState = TradeSelection::Idle;
        game.TradeInfo = tradeStartInfo();
    }
}

// Each public action returns through here, so the panel text and the returned message agree. An
// empty result means the click was ignored, and the text already shown stays.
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

// Works from Idle only, so a press is ignored while another selection is under way, including the
// choice of the barred pair.
TradeResult TradeSelection::pressAdd()
{
    if (m_game.TradeState != Idle)
        return {};
    m_game.TradeState = AddFirst;
    return told(LineBreak + Told::tr("Select first player...").toStdString());
}

TradeResult TradeSelection::pressRemove()
{
    if (m_game.TradeState != Idle)
        return {};
    // Checked before the state changes, so with nothing to remove the panel stays Idle instead of
    // waiting for a click.
    if (agreementsInPlay(m_game) == 0)
        return told(Told::tr("There are no Trade Agreements to remove.").toStdString());
    m_game.TradeState = RemoveFirst;
    return told(LineBreak + Told::tr("Select first player...").toStdString());
}

TradeResult TradeSelection::pickPlayer(int i)
{
    return told(pick(i));
}

// In every message the player clicked second is named first.
TradeResult TradeSelection::pick(int i)
{
    // A 0 here would be taken for "no player chosen", which is what it means in the fields the
    // clicks fill.
    assert(i >= 1 && i <= GameModel::MaxPlayers);
    switch (m_game.TradeState) {
    case AddFirst:
        return clickFirst(m_game.TradeFirstPlayer, i, AddSecond,
                          Told::tr("%1 makes Trade Agreement with..."));
    case AddSecond:
        return clickWhileAdding(i);
    case RemoveFirst:
        return clickFirst(m_game.TradeFirstPlayer, i, RemoveSecond,
                          Told::tr("%1 breaks Trade Agreement with..."));
    case RemoveSecond:
        return clickWhileRemoving(i);
    case BarFirst:
        return clickFirst(m_game.NoTradeFirst, i, BarSecond,
                          Told::tr("%1 is not allowed to trade with..."));
    case BarSecond:
        return clickChoosingSecondBarred(i);
    default:
        return {};
    }
}

// The reference decides which field of the game is filled: NoTradeFirst when barring,
// TradeFirstPlayer otherwise. The pick is stored at once, and the second click reads it back from
// there.
TradeResult TradeSelection::clickFirst(int &first, int i, State next, const QString &waitsFor)
{
    first = i;
    m_game.TradeState = next;
    return waitsFor.arg(QString::fromStdString(name(i))).toStdString();
}

// Clicking the first player again returns before the state changes, so the panel goes on waiting
// for a second one.
TradeResult TradeSelection::clickWhileAdding(int i)
{
    const int first = m_game.TradeFirstPlayer;
    if (i == first)
        return {};
    // Set before the checks, so a refusal ends the selection too and Add must be pressed again.
    m_game.TradeState = Idle;
    if (barred(i, first))
        return ofPair(Told::tr("%1 and %2 are not allowed to trade with eachother"), name(i),
                      name(first));
    // Looks at both orientations, which keeps one nonzero cell per pair: with 5 then 3 already
    // recorded, adding 3 then 5 would set a second cell and break the count of cells.
    if (m_game.Trade.hasAgreement(first, i))
        return ofPair(Told::tr("%1 and %2 already have a TA"), name(i), name(first));
    m_game.Trade.makeAgreement(first, i);
    return ofPair(Told::tr("%1 and %2 make a TA"), name(i), name(first));
}

// The order of the clicks need not match the order in which the agreement was made, as the test
// and the removal both cover the two cells.
TradeResult TradeSelection::clickWhileRemoving(int i)
{
    const int first = m_game.TradeFirstPlayer;
    if (i == first)
        return {};
    m_game.TradeState = Idle;
    if (!m_game.Trade.hasAgreement(first, i))
        return ofPair(Told::tr("%1 & %2 don't have a TA to break"), name(i), name(first));
    m_game.Trade.breakAgreement(first, i);
    return ofPair(Told::tr("%1 and %2 break their TA"), name(i), name(first));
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
    return ofPair(Told::tr("%1 and %2 are not allowed to trade with eachother"), name(i),
                  name(first));
}

// Dissolving also ends a barred pair still being chosen: otherwise the next
// clicks would bar a pair while the law is not in force.
TradeResult TradeSelection::toggleEconomicIndependance()
{
    Laws &law = m_game.Law;
    if (law.EconomicIndependance) {
        law.EconomicIndependance = false;
        // With both at 0, barred() matches no pair of real players, so adding is free again.
        m_game.NoTradeFirst = m_game.NoTradeSecond = 0;
        // Only the two barring steps are cancelled; an Add or Remove under way keeps its state and
        // its first player.
        if (m_game.TradeState == BarFirst || m_game.TradeState == BarSecond)
            m_game.TradeState = Idle;
        return told(Told::tr("Forced Economic Independance dissolved.").toStdString());
    }
    law.EconomicIndependance = true;
    // Replaces whatever step was under way: a first player picked for Add or Remove is dropped,
    // and both buttons are ignored until the pair is complete.
    m_game.TradeState = BarFirst;
    return told(choosePairInfo());
}

TradeResult TradeSelection::toggleFreeTrade()
{
    bool &inForce = m_game.Law.FreeTrade;
    // Flips the law in the game itself through the reference, so the message below is chosen by
    // the new value.
    inForce = !inForce;
    return told(LineBreak + LineBreak
                + (inForce ? Told::tr("FREE TRADE!") : Told::tr("Free Trade ends.")).toStdString());
}

// Agreements and the selection stay as they are; the law only changes what TradeIncome() pays for
// each partner.
TradeResult TradeSelection::toggleTradeRestrictions()
{
    bool &inForce = m_game.Law.TradeRestrictions;
    inForce = !inForce;
    return told(
        LineBreak
        + (inForce ? Told::tr("TRADE RESTRICTIONS!") : Told::tr("Trade Restrictions dissolved."))
              .toStdString());
}

// Ends the agreements but leaves the laws, the barred pair and TradeState alone. A removal already
// under way therefore finishes with the message that there is no agreement to break.
TradeResult TradeSelection::stopTrade()
{
    m_game.Trade.clear();
    return told(LineBreak + LineBreak + Told::tr("TRADE STOP!").toStdString());
}
