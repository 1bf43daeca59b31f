// SPDX-License-Identifier: GPL-3.0-or-later
// Loading a saved game with a long history: the time grows with the steps
// alone, and the notes add the time of reading them once, not once a step.
// Histories of 1,000, 5,000 and 20,000 steps are loaded without notes and with
// the most notes a game holds (NotesLimit, a million characters); each line gives the median of
// five loads, the time per step, the ratio of the two and what the notes add, which stays the same
// at every length when the load is linear (it grew with the steps when each step copied the game):
//   build/test/bin/bench_history [STEPS...]

#include "benchgame.h"
#include "model/savedgame.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The median of five loads, in milliseconds.
double loadMilliseconds(const QByteArray &text, const GameModel &fresh)
{
    std::vector<double> times;
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer clock;
        clock.start();
        const SavedGameResult loaded = loadGame(text, fresh);
        times.push_back(double(clock.nsecsElapsed()) / 1e6);
        if (!loaded.game) {
            std::fprintf(stderr, "the game does not load: %s\n", loaded.error.c_str());
            std::exit(1);
        }
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    std::vector<int> counts;
    for (int a = 1; a < argc; ++a)
        counts.push_back(std::atoi(argv[a]));
    if (counts.empty())
        counts = {1000, 5000, 20000};

    const GameModel fresh = startState(benchCatalogue());
    const std::string notes(std::size_t(NotesLimit), 'n');
    for (const int count : counts) {
        const double bare = loadMilliseconds(savedGameOf(count, {}), fresh);
        const double noted = loadMilliseconds(savedGameOf(count, notes), fresh);
        std::printf("%6d steps: without notes %8.1f ms (%5.1f us a step), with the most notes "
                    "%8.1f ms (%5.1f us a step): ratio %.2f, the notes add %6.1f ms\n",
                    count, bare, 1000 * bare / count, noted, 1000 * noted / count, noted / bare,
                    noted - bare);
    }
    return 0;
}
