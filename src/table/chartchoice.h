// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the score chart shows: one measure, along the game's steps or its clock.

#include "model/scorehistory.h"

enum class ChartAxis { Steps, Clock };

struct ChartChoice
{
    ScoreMeasure measure = ScoreMeasure::Influence;
    ChartAxis along = ChartAxis::Steps;
};
