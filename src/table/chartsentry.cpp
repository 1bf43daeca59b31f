// SPDX-License-Identifier: GPL-3.0-or-later
// The charts' library as the main window loads it (tablecharts.h).

#include "table/scorechartsform.h"
#include "table/standingsprint.h"
#include "table/tablecharts.h"

namespace {

class Charts final : public TableCharts
{
public:
    ScoreChartsWindow *scoreCharts(Source source, QWidget *parent) override
    {
        return new ScoreChartsForm(std::move(source), parent);
    }

    QString printStandings(QWidget *window, const GameHistory &history, ChartChoice chart,
                           const QString &folder) override
    {
        return StandingsPrint::run(window, history, chart, folder);
    }
};

} // namespace

extern "C" Q_DECL_EXPORT TableCharts *quellarTableCharts()
{
    static Charts charts;
    return &charts;
}
