// SPDX-License-Identifier: GPL-3.0-or-later
// The charts module (tablecharts.h): the Score Charts window and the print of
// the standings, behind the interface the program loads.

#include "table/scorechartsform.h"
#include "table/standingsprint.h"
#include "table/tablecharts.h"

namespace {

class Charts final : public TableCharts
{
public:
    QWidget *makeChartsWindow(Source source, QWidget *parent) override
    {
        return new ScoreChartsForm(std::move(source), parent);
    }

    void gameChanged(QWidget *chartsWindow) override
    {
        if (auto *charts = qobject_cast<ScoreChartsForm *>(chartsWindow))
            charts->gameChanged();
    }

    void printStandings(QWidget *window, const GameHistory &history, QWidget *chartsWindow) override
    {
        const auto *charts = qobject_cast<ScoreChartsForm *>(chartsWindow);
        StandingsPrint::run(window, history, charts ? charts->choice() : ChartChoice {});
    }
};

} // namespace

extern "C" Q_DECL_EXPORT TableCharts *quellarTableCharts()
{
    static Charts charts;
    return &charts;
}
