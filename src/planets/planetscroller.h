// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QScrollBar>

// The planet list's scroll bar (PlanetScroller): a QScrollBar that keeps a
// picture of each look it has had, since every scroll step repaints it. While
// the mouse is away from it the bar copies the picture of its position (drawn
// by the style the first time, on the background colour beneath it); under the
// mouse or dragged it is drawn as any bar.
class PlanetScroller : public QScrollBar
{
    Q_OBJECT

public:
    explicit PlanetScroller(QWidget *parent = nullptr);

    // What lies beneath the bar, which it paints first: the panel's face.
    void setBackground(const QColor &colour) { m_background = colour; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_background;
};
