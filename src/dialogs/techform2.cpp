/*
 * Differs from its base only in the chart data supplied.
 */
#include "dialogs/techform2.h"

TechForm2::TechForm2(QWidget *parent)
    : TechChart(hopesEndTechChart(), parent)
{
}
