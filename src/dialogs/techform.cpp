/*
 * Supplies only the chart data; TechChart receives it when constructed.
 */
#include "dialogs/techform.h"

TechForm::TechForm(QWidget *parent)
    : TechChart(standardTechChart(), parent)
{
}
