// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A technology flowchart window: labelled boxes, prerequisite paths with
// arrowheads, and diamonds where two prerequisites are needed together. It is
// read-only; a click on a box, a path or the background closes it, a click on
// the "= AND" legend does not. TechForm and TechForm2 are its two charts.

#include "dialogs/techchartdesign.h"

#include <QDialog>

class TechChart : public QDialog
{
    Q_OBJECT

public:
    // With a parent the chart opens over the parent window's top-left corner.
    explicit TechChart(TechChartDesign design, QWidget *parent = nullptr);

    // What the chart draws.
    const TechChartDesign &design() const { return m_design; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TechChartDesign m_design;
    QWidget *m_legend = nullptr;
};
