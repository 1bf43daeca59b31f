// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The standings window ("Standings"): the whole table's view of the game, one
// row per player in turn order: the rank on a swatch of the player's colour,
// name, race, influence, resources, credits received, planets held, space docks,
// and whom the player trades with (or may not). It takes the standings as
// values (model/standings.h) and changes nothing.
//
// Everything scales with the window so that it can go full screen on a second
// screen or a projector: the rows share the height, the figures take the
// largest size the width allows, and a text too long for its place ends in
// "..." with the whole of it in the tooltip and what assistive technology reads.
// A text wraps onto a second line where the rows are tall enough (a few
// players), so that it is shortened only where it fits in no way.
// F11 puts it full screen; Escape leaves full screen, or else closes it.
//
// Beneath the table: the laws and house rules in force, the last change of the
// game with its time ("Last: Give Jord to Alexandra, 21:14"), and, while a name
// is in italics, what that means.
//
// It opens where it was last closed: on the same screen, in the same place and
// size, full screen if it was, so that an evening starts with one key; when
// that screen is gone, on the main window's screen; never larger than the
// screen it opens on (windowplace.h).
//
// Assistive technology reads each row as one sentence ("Rank 1, Alexandra,
// influence 7, resources 5, ...") and each cell by its meaning and value
// ("Alexandra, influence, 7").

#include "model/gamemodel.h"
#include "model/standings.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QWidget>

#include <array>
#include <utility>

class DesignLabel;
class QFontMetrics;

class StandingsWindow : public QWidget
{
    Q_OBJECT

public:
    // Opens where it was last closed, or on the screen of `parent` (the main window).
    explicit StandingsWindow(QWidget *parent = nullptr);

    // The last step of the game's history: its name as Undo shows it, and when it
    // was made. No name: no step since START.
    struct LastChange
    {
        QString name;
        QDateTime made;
    };

    // Shows these standings of this game (the game gives the spoken names) and
    // its last change.
    void showStandings(const GameModel &game, const Standings &standings,
                       const LastChange &last = {});

    // The settings group that keeps where the window was.
    static constexpr const char *PlaceGroup = "standings";

    // The pixel size of the figures' font as laid out now.
    int figurePixels() const { return m_figurePixels; }

protected:
    // Keeps where the window is, for the next opening.
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    enum Column {
        Rank,
        Name,
        Race,
        Influence,
        Resources,
        Credits,
        Planets,
        Docks,
        Trades,
        Columns
    };
    using Cells = std::array<DesignLabel *, Columns>;
    struct Sizes;
    // How the texts fit at one size: whole, some shortened, or not at all.
    enum class Fit { Whole, Shortened, No };
    static constexpr double HeaderShare = 0.7; // the heading's height, in rows

    void layOut();
    void placeAsLastTime();
    // The sizes for a figure font of `figure` pixels.
    Fit sizesFor(int figure, Sizes &sizes) const;
    // The width of `text` in the face of `pixels` pixels, bold or not, whose
    // metrics these are.
    int advance(const QFontMetrics &metrics, int pixels, bool bold, const QString &text) const;

    Cells m_header {};
    // Beneath the table, each on a line of its own while it says something.
    enum Note { InForce, Last, Italics, Notes };
    std::array<DesignLabel *, Notes> m_notes {};
    std::array<QWidget *, GameModel::MaxPlayers> m_rowPanels {};
    std::array<Cells, GameModel::MaxPlayers> m_rows {};
    std::array<bool, GameModel::MaxPlayers> m_italic {}; // the name in italics, by row
    int m_shownRows = 0;
    int m_figurePixels = 0;
    mutable QHash<std::pair<int, QString>, int> m_advances; // advance(), by face and text
};
