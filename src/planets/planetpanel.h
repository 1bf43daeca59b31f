#pragma once

#include "model/gamemodel.h"
#include "widgets/drawnpanel.h"

#include <array>

class DesignLabel;
class QScrollBar;

// The planet ownership panel (InvasionPic): a column of owner labels ("All
// planets", "Neutral", "Player 1".."Player 10") and twelve planet rows, each a
// name and a "resources influence" text, with a scroll bar.
class PlanetPanel : public DrawnPanel
{
    Q_OBJECT

public:
    static constexpr int Rows = 12;
    static constexpr int EmptyRow = 255; // the tag of a row that shows no planet

    explicit PlanetPanel(QWidget *parent = nullptr);

    // index 0 "Neutral", 1..10 the players, 20 "All planets"
    DesignLabel *ownerLabel(int index) const;
    DesignLabel *planetName(int row) const; // InvasionPlanet(row), row 0..11
    DesignLabel *resourceInfluence(int row) const; // InvasionResInf(row)
    QScrollBar *scroller() const; // PlanetScroller

    // The planet slot a row shows, or EmptyRow.
    int rowTag(int row) const;

    void showPlanet(int row, int slot, const PlanetRecord &planet);
    void showEmptyRow(int row);

    // The All planets view at a scroll position: row r shows planet position + r,
    // and rows past the catalogue are empty.
    void showAllPlanets(const GameModel &game, int position);

    // Background of the resource/influence text for a specialty; none gives the
    // normal background (the desktop's button face).
    static QColor specialtyColour(int specialty);

private:
    // Both texts of a row, its specialty background and its tag.
    void setRow(int row, const QString &name, const QString &resInf, const QColor &back, int tag);

    std::array<DesignLabel *, 21> m_owners {}; // 0..10 and 20 are used
    std::array<DesignLabel *, Rows> m_names {};
    std::array<DesignLabel *, Rows> m_resInf {};
    std::array<int, Rows> m_tags {};
    QScrollBar *m_scroller = nullptr;
};
