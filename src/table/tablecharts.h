// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The score charts and the print of the standings draw with Qt Charts, whose
// libraries would cost every start of the program time and memory even when no
// chart is ever opened. So they live in a module of their own,
// quellar-manager-charts.so, loaded the first time one of them is wanted: beside
// the program (the build tree, a portable copy) or in ../lib/quellar-manager/
// (an installed copy). The program speaks to it through this interface only.

#include "table/gamehistory.h"

#include <QString>

#include <functional>

class QWidget;

class TableCharts
{
public:
    using Source = std::function<GameHistory()>;

    // The Score Charts window (ScoreChartsForm), which reads the game through `source`.
    virtual QWidget *makeChartsWindow(Source source, QWidget *parent) = 0;
    // The game or its history changed: the window follows once the change is done.
    virtual void gameChanged(QWidget *chartsWindow) = 0;
    // "Print Standings...", with the chart the window shows (none: influence along the steps).
    virtual void printStandings(QWidget *window, const GameHistory &history, QWidget *chartsWindow)
        = 0;

protected:
    ~TableCharts() = default;
};

// The module's entry point, a C name so the program finds it by name.
extern "C" {
using TableChartsEntry = TableCharts *(*)();
inline constexpr const char *TableChartsEntryName = "quellarTableCharts";
}

namespace TableChartsModule {

// The module's file name.
inline constexpr const char *FileName = "quellar-manager-charts.so";

// Loads the module, once, from beside the program in `programFolder` or from
// `programFolder`/../lib/quellar-manager/: the charts, or nullptr with the reason
// in `problem` ("cannot load /usr/lib/quellar-manager/quellar-manager-charts.so: ...").
TableCharts *load(const QString &programFolder, QString *problem);

} // namespace TableChartsModule
