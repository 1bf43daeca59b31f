// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The score charts and the printed standings live in a Qt plugin of their own
// (libquellar-charts.so), loaded when the table first asks for a chart or a
// print: Qt Charts and Qt's printing cost a start nothing until then. The main
// window reaches them only through these two interfaces (see chartsloader.h),
// and the plugin reaches the program only through the look it is given
// (tablelook.h): it links the game's model and none of the program's widgets.

#include "model/gamehistory.h"
#include "model/sessionchange.h"
#include "table/chartchoice.h"

#include <QDialog>
#include <QtPlugin>

#include <functional>

class TableLook;

// The Score Charts window as the main window drives it.
class ScoreChartsWindow : public QDialog
{
public:
    using QDialog::QDialog;

    // The game or its history changed as `change` tells: the chart follows once
    // the change is done.
    virtual void gameChanged(const SessionChange &change) = 0;
    // What the chart shows.
    virtual ChartChoice choice() const = 0;
};

class TableCharts
{
public:
    using Source = std::function<GameHistory()>;

    virtual ~TableCharts() = default;

    // The program's look, given once by the loader before anything else is
    // asked; the plugin keeps the reference.
    virtual void useLook(const TableLook &look) = 0;

    // A new Score Charts window over `parent`, reading the game through `source`.
    virtual ScoreChartsWindow *scoreCharts(Source source, QWidget *parent) = 0;
    // "Print Standings...": asks for the printer over `window` and prints; a
    // print to file is proposed in `folder`. Returns the PDF file written, or "".
    virtual QString printStandings(QWidget *window, const GameHistory &history, ChartChoice chart,
                                   const QString &folder)
        = 0;
};

// The interface's name and version. The number goes up whenever this
// interface, the look or a type they pass (GameHistory, GameModel, GameDelta,
// ChartChoice, SessionChange) changes in a way an older plugin would misread, so that the
// program refuses a plugin left from another version rather than run it.
#define TableCharts_iid "org.example.quellarmanager.TableCharts/2"
Q_DECLARE_INTERFACE(TableCharts, TableCharts_iid)
