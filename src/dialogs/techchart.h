// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A technology flowchart window: labelled boxes, prerequisite paths with
// arrowheads, and diamonds where two prerequisites are needed together. It is
// read-only; a click on a box, a path or the background closes it, a click on
// the "= AND" legend does not.
//
// One window draws either chart, named after the chart it shows: "TechForm", the
// standard tree (20 technologies), opened from the main window's "Standard" item
// (F5), and "TechForm2", the "Hope's End" tree (24), from its "Hope's End" item
// (F6). Opened modally over the main window's top-left corner; it takes nothing
// and returns nothing:
//     TechChart chart(standardTechChart(), this);
//     chart.exec();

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
