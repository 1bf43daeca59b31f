// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the benchmarks of a long game share: the numbers of steps asked for,
// one step of play through the session's commands, and the program's look
// without its fonts' lookup, enough for a chart to draw.

#include "model/gamecommands.h"
#include "model/planetview.h"
#include "session/gamesession.h"
#include "table/tablelook.h"

#include <QColor>
#include <QFont>
#include <QRandomGenerator>
#include <QString>

#include <cstdlib>
#include <string>
#include <vector>

// The numbers of steps on the command line, `long` for 1,000, 5,000, 10,000
// and 50,000; `otherwise` when none is given.
inline std::vector<int> stepCounts(int argc, char **argv, std::vector<int> otherwise)
{
    std::vector<int> counts;
    for (int a = 1; a < argc; ++a) {
        if (std::string(argv[a]) == "long")
            counts.insert(counts.end(), {1000, 5000, 10000, 50000});
        else if (std::atoi(argv[a]) > 0)
            counts.push_back(std::atoi(argv[a]));
    }
    return counts.empty() ? otherwise : counts;
}

// One step of play: a player's docks one more (or back to none), or a planet
// handed to another player.
inline void playOne(GameSession &session, QRandomGenerator &random)
{
    const int player = random.bounded(1, 11);
    if (random.bounded(2) == 0) {
        const int docks = (session.game().Setup[std::size_t(player)].SpaceDocks + 1) % 11;
        session.act(QStringLiteral("Docks"),
                    [player, docks](GameModel &game) { setSpaceDocks(game, player, docks); });
    } else {
        const int slot = random.bounded(session.game().PlanetCount);
        session.act(QStringLiteral("Give"),
                    [slot, player](GameModel &game) { handOver(game, slot, player); });
    }
}

class BenchLook final : public TableLook
{
public:
    QFont arial(bool bold, double points) const override
    {
        QFont font(QStringLiteral("Arial"));
        font.setPointSizeF(points);
        font.setBold(bold);
        return font;
    }
    QColor shown(const Colour &colour) const override
    {
        return colour.role == Colour::Role::Rgb ? QColor(QRgb(colour.rgb)) : QColor(Qt::black);
    }
    double contrastRatio(const QColor &, const QColor &) const override { return 21.0; }
};
