// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/spokennames.h"

#include "model/planetview.h"
#include "model/turnorder.h"

#include <QCoreApplication>

#include <cctype>

namespace {

// What a screen reader says, in the user's language when the program has its translation.
struct Spoken
{
    // Gives the struct a static tr() under the context "SpokenNames", so the free functions here
    // can translate without a QObject.
    Q_DECLARE_TR_FUNCTIONS(SpokenNames)
};

// Model text is UTF-8. It is decoded here and encoded again by said(), so a name with accents
// comes through a translated sentence unchanged.
QString fromModel(const std::string &text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

std::string said(const QString &text)
{
    return text.toStdString();
}

// Both tests are needed: a player marked as named may still have an empty name, which would leave
// nothing to say. The slot indexes the arrays directly and is not checked.
bool isNamed(const GameModel &game, int slot)
{
    const auto s = static_cast<std::size_t>(slot);
    return game.Setup[s].Named && !game.Players[s].Name.empty();
}

// A name as it sounds: blanks and case make no difference ("player2", " Player 2").
std::string heard(const std::string &name)
{
    std::string sound;
    for (const char c : name) {
        // The cast is required: bytes of a UTF-8 name above 127 are negative where char is signed,
        // and isspace and tolower are undefined for such values.
        if (!std::isspace(static_cast<unsigned char>(c)))
            sound += char(std::tolower(static_cast<unsigned char>(c)));
    }
    return sound;
}

// Whether the name sounds like the default caption of a player slot, "Player 1"
// to "Player 10", in English or in the user's language.
bool soundsLikeADefault(const std::string &name)
{
    const std::string sound = heard(name);
    for (int slot = 1; slot <= GameModel::MaxPlayers; ++slot) {
        // The whole sound must match: "PLAYER 1 0" becomes "player10" and matches slot 10, while
        // "Player 12" matches none. Every possible slot is tried, so "Player 9" counts as a
        // default even in a game of three.
        if (sound == "player" + std::to_string(slot)
            || sound == heard(defaultInvasionCaption(slot)))
            return true;
    }
    return false;
}

std::string join(const std::string &sentences, const std::string &next)
{
    return sentences.empty() ? next : sentences + "; " + next;
}

// The two players barred from trading with each other.
std::string mayNotTrade(const GameModel &game, int first, int second)
{
    // Both names go in with a single arg() call. Chained calls would also replace a "%2" typed
    // inside the first name.
    return said(
        Spoken::tr("%1 and %2 may not trade")
            .arg(fromModel(spokenPlayer(game, first)), fromModel(spokenPlayer(game, second))));
}

} // namespace

// The number is added only where the name alone would mislead. The test for a default caption
// comes before the search for a namesake, since its sentence already carries the slot: two players
// both called "Player 2" in slots 1 and 3 become "Player 1 named Player 2" and "Player 3 named
// Player 2".
std::string spokenPlayer(const GameModel &game, int slot)
{
    if (!isNamed(game, slot))
        return said(Spoken::tr("Player %1").arg(slot));
    const std::string &name = game.Players[static_cast<std::size_t>(slot)].Name;
    if (soundsLikeADefault(name))
        return said(Spoken::tr("Player %1 named %2").arg(QString::number(slot), fromModel(name)));
    // Only players of the game count as namesakes, so a name left in a slot beyond PlayerCount
    // adds no number. With "Bob" in slots 1 and 3 of three, each finds the other and both are
    // numbered.
    for (int other = 1; other <= game.PlayerCount; ++other) {
        if (other != slot && isNamed(game, other)
            && game.Players[static_cast<std::size_t>(other)].Name == name)
            return said(Spoken::tr("%1, player %2").arg(fromModel(name), QString::number(slot)));
    }
    return name;
}

std::string spokenMeaning(const GameModel &game, int slot, std::string_view what)
{
    // A name is set apart from the words that follow it; "Player 3" reads as one
    // phrase with them.
    const std::string who = spokenPlayer(game, slot);
    // isNamed decides the comma, not the text of `who`, so "Bob, player 3" gives "Bob, player 3,
    // resources".
    return who + (isNamed(game, slot) ? ", " : " ") + std::string(what);
}

std::string tradeSummary(const GameModel &game)
{
    std::string summary;
    // Both orders of a pair are visited, because the row of the set cell is the player who picked
    // first. Cell (3, 1) is therefore read as player 3 trading with player 1, after the agreements
    // of rows 1 and 2.
    for (int first = 1; first <= GameModel::MaxPlayers; ++first) {
        for (int second = 1; second <= GameModel::MaxPlayers; ++second) {
            // Only the cell (first, second) of an agreement is set.
            if (game.Trade.cell(first, second) != 0 && game.agreementInPlay(first, second))
                summary = join(summary,
                               said(Spoken::tr("%1 trades with %2")
                                        .arg(fromModel(spokenPlayer(game, first)),
                                             fromModel(spokenPlayer(game, second)))));
        }
    }
    if (game.inGame(game.NoTradeFirst) && game.inGame(game.NoTradeSecond))
        summary = join(summary, mayNotTrade(game, game.NoTradeFirst, game.NoTradeSecond));
    return summary.empty() ? said(Spoken::tr("Nobody trades yet")) : summary;
}

// Works from the two games alone, without knowing which step lies between them. Players are named
// as `after` has them, even for what `before` held, so a name changed in the same step is heard in
// its new form.
std::string spokenNews(const GameModel &before, const GameModel &after)
{
    std::string news;
    for (std::size_t slot = 0; slot < after.Planets.size(); ++slot) {
        const PlanetRecord &planet = after.Planets[slot];
        if (planet.Owner == before.Planets[slot].Owner || planet.Name.empty())
            continue;
        // Owner 0 is no player, so its caption comes from ownerCaption; spokenPlayer expects a
        // slot from 1 up.
        const std::string owner
            = planet.Owner == 0 ? ownerCaption(after, 0) : spokenPlayer(after, planet.Owner);
        news = join(
            news, said(Spoken::tr("%1 given to %2").arg(fromModel(planet.Name), fromModel(owner))));
    }

    // Agreements between players in the game before and after: a lower number
    // of players takes agreements out of play, but makes or breaks none.
    for (int a = 1; a <= GameModel::MaxPlayers; ++a) {
        for (int b = a + 1; b <= GameModel::MaxPlayers; ++b) {
            const bool was = before.Trade.hasAgreement(a, b);
            const bool is = after.Trade.hasAgreement(a, b);
            if (was == is || !before.inGame(a) || !before.inGame(b) || !after.inGame(a)
                || !after.inGame(b))
                continue;
            // Named in the order the players were picked.
            const GameModel &made = is ? after : before;
            // A broken agreement has no cell left in `after`, so the order is read from the game
            // that still holds it. If cell (4, 2) was set and is now clear, a is 2 and b is 4,
            // cell (2, 4) is 0, and player 4 is named first.
            const bool aFirst = made.Trade.cell(a, b) != 0;
            const std::string first = spokenPlayer(after, aFirst ? a : b);
            const std::string second = spokenPlayer(after, aFirst ? b : a);
            const QString trade
                = is ? Spoken::tr("%1 trades with %2") : Spoken::tr("%1 no longer trades with %2");
            news = join(news, said(trade.arg(fromModel(first), fromModel(second))));
        }
    }

    const auto barred = [](const GameModel &game) {
        return game.inGame(game.NoTradeFirst) && game.inGame(game.NoTradeSecond);
    };
    const bool samePair
        = before.NoTradeFirst == after.NoTradeFirst && before.NoTradeSecond == after.NoTradeSecond;
    // The same pair is announced again when it comes back into play, for instance once both are in
    // the game. When one pair replaces another, only the new one is spoken.
    if (barred(after) && (!samePair || !barred(before)))
        news = join(news, mayNotTrade(after, after.NoTradeFirst, after.NoTradeSecond));
    else if (barred(before) && !barred(after))
        news = join(news,
                    said(Spoken::tr("%1 and %2 may trade again")
                             .arg(fromModel(spokenPlayer(after, before.NoTradeFirst)),
                                  fromModel(spokenPlayer(after, before.NoTradeSecond)))));

    // Member pointers let one loop compare each flag in both games. A law missing from this table
    // would change without a word.
    const struct
    {
        bool Laws::*law;
        const char *name;
    } laws[] = {
        {&Laws::LabourUnion, "Labour Union"},
        {&Laws::TavrinHouseRules, "Tavrin house rules"},
        {&Laws::EconomicIndependance, "Economic Independance"},
        {&Laws::FreeTrade, "Free Trade"},
        {&Laws::TradeRestrictions, "Trade Restrictions"},
    };
    for (const auto &law : laws) {
        const bool set = after.Law.*law.law;
        if (set != before.Law.*law.law)
            news = join(news,
                        said((set ? Spoken::tr("%1 set") : Spoken::tr("%1 lifted"))
                                 .arg(QString::fromUtf8(law.name))));
    }
    return news;
}

std::string italicsSummary(const GameModel &game)
{
    std::string summary;
    // Goes by player number, not by rank, so the sentences keep their order when the ranking
    // changes.
    for (int player = 1; player <= game.PlayerCount; ++player) {
        if (showsLetnevItalics(game, player))
            summary = join(summary,
                           said(Spoken::tr("%1 is in italics: a Letnev player with no trade "
                                           "agreement yet")
                                    .arg(fromModel(spokenPlayer(game, player)))));
    }
    return summary;
}
