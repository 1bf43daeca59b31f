// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The score charts and the printed standings live in a library of their own
// (libquellar-charts.so), loaded when the table first asks for a chart or a
// print: Qt Charts and Qt's printing cost a start nothing until then. The main
// window reaches them only through these two interfaces (see chartsloader.h).

#include "table/chartchoice.h"
#include "model/gamehistory.h"

#include <QDialog>

#include <functional>

// The Score Charts window as the main window drives it.
class ScoreChartsWindow : public QDialog
{
public:
    using QDialog::QDialog;

    // The game or its history changed: the chart follows once the change is done.
    virtual void gameChanged() = 0;
    // What the chart shows.
    virtual ChartChoice choice() const = 0;
};

class TableCharts
{
public:
    using Source = std::function<GameHistory()>;

    // A new Score Charts window over `parent`, reading the game through `source`.
    virtual ScoreChartsWindow *scoreCharts(Source source, QWidget *parent) = 0;
    // "Print Standings...": asks for the printer over `window` and prints; a
    // print to file is proposed in `folder`. Returns the PDF file written, or "".
    virtual QString printStandings(QWidget *window, const GameHistory &history, ChartChoice chart,
                                   const QString &folder)
        = 0;

protected:
    ~TableCharts() = default;
};

// The library's one entry point, looked up by name when it is loaded.
extern "C" {
using TableChartsEntry = TableCharts *(*)();
}
inline constexpr char TableChartsEntryName[] = "quellarTableCharts";
