// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The Score Charts window (View > Score Charts): how the players' influence,
// resources, credits received or planets held went over the game, one chart at a
// time, chosen from a list ("ChartMeasure"), along the steps or the clock
// ("ChartAxis"). Non-modal and resizable, for the table to look at while the
// game goes on; Escape closes it.
//
// It reads the game and its history through `source` (see GameHistory) and
// follows every change: the main window calls gameChanged() whenever the game
// or its history changed, and the window reads them once the change is
// complete, as the event loop comes back (an undo changes the game before the
// history tells its new place). The figures come from ScoreHistory, which
// replays only what changed; while the window is hidden nothing is read. Its
// fonts and the players' colours are the program's (`look`, which outlives it).

#include "model/gamehistory.h"
#include "model/scorehistory.h"
#include "table/scorechart.h"
#include "table/tablecharts.h"

#include <QDialog>
#include <QTimer>

#include <functional>

class QChartView;
class QComboBox;
class QPainter;

class ScoreChartsForm : public ScoreChartsWindow
{
    Q_OBJECT

public:
    using Source = std::function<GameHistory()>;

    ScoreChartsForm(Source source, const TableLook &look, QWidget *parent = nullptr);

    // The game or its history changed: the chart follows once the change is
    // done. A step, an undo, a redo or a jump redraws only what follows the
    // steps it left as they were; anything else reads the game anew.
    void gameChanged(const SessionChange &change) override;

    // What the chart shows.
    ChartChoice choice() const override;
    void setChoice(ChartChoice choice);

    // The chart as shown, drawn into `target` of the painter (for printing).
    void render(QPainter &painter, const QRectF &target);

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Reads the game and its history and shows the chart chosen.
    void follow();
    // The changes told since the last follow, as few points as they need.
    void followChanges();
    // The chart chosen from the figures already read.
    void choiceChanged();
    // The chart's size changed: its lines' trunks and bodies follow its columns.
    void chartResized();
    void showSummary(const GameModel &game, ScoreMeasure measure);

    Source m_source;
    const TableLook &m_look;
    ScoreHistory m_scores;
    std::vector<QDateTime> m_made;
    QComboBox *m_measure = nullptr;
    QComboBox *m_axis = nullptr;
    QChartView *m_view = nullptr;
    QTimer m_pending; // a change waits for the event loop
    // What the chart shows, while it follows the game in play: the figures of
    // m_scores, for m_shownChoice, each line's points (m_shownPoints).
    bool m_following = false;
    ChartChoice m_shownChoice;
    ShownPoints m_shownPoints;
    // The changes told since: the steps done before the first, then after the
    // last, and the fewest steps any of them left as they were; m_whole when
    // one of them needs the game read anew.
    bool m_changed = false;
    bool m_whole = false;
    std::size_t m_changedFrom = 0;
    std::size_t m_changedTo = 0;
    std::size_t m_kept = 0;
};
