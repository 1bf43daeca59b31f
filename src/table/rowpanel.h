// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The panel of one row of the Standings window: it draws the rule beneath the
// row and a ring around the row's swatch, so that a swatch as dark as the
// window still shows.

#include <QColor>
#include <QWidget>

class RowPanel : public QWidget
{
public:
    // The rule in `rule`, the ring in `ring`.
    RowPanel(const QColor &rule, const QColor &ring, QWidget *parent);

    // The swatch the ring goes around, a child of the panel; none until set.
    void setSwatch(QWidget *swatch) { m_swatch = swatch; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_rule;
    QColor m_ring;
    QWidget *m_swatch = nullptr;
};
