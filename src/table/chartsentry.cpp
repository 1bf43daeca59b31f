// SPDX-License-Identifier: GPL-3.0-or-later
// The charts' plugin as the program loads it (tablecharts.h, chartsloader.h).
// Built with hidden symbols: it exports Qt's plugin entry points alone.

#include "table/scorechartsform.h"
#include "table/standingsprint.h"
#include "table/tablecharts.h"

#include <QObject>

class ChartsPlugin final : public QObject, public TableCharts
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TableCharts_iid FILE "chartsplugin.json")
    Q_INTERFACES(TableCharts)

public:
    void useLook(const TableLook &look) override { m_look = &look; }

    ScoreChartsWindow *scoreCharts(Source source, QWidget *parent) override
    {
        return new ScoreChartsForm(std::move(source), *m_look, parent);
    }

    QString printStandings(QWidget *window, const GameHistory &history, ChartChoice chart,
                           const QString &folder) override
    {
        return StandingsPrint::run(window, history, chart, folder, *m_look);
    }

private:
    const TableLook *m_look = nullptr; // the program's, given before any other call
};

#include "chartsentry.moc"
