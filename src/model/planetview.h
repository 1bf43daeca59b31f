// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The planet panel's views and the hand-over of a planet, without any window.
//
// A view lists all planets (GameModel::AllPlanets) or the planets of one owner
// (0 neutral, 1..10 a player) in catalogue order, twelve rows at a time; the
// position is the number of listed planets scrolled past.

#include "model/gamemodel.h"

#include <array>

inline constexpr int PanelRows = 12;
inline constexpr int EmptyRow = 255; // the tag of a row that shows no planet

// The planets whose Owner is owner (0..10), counted from the owners themselves.
int planetsOf(const GameModel &game, int owner);

// The largest scroll position of a view: listed planets - 12, or 0 when the
// view lists twelve or fewer.
int largestPosition(const GameModel &game, int view);

// The planet slot each row shows at a position, or EmptyRow. Rows past the end
// of the view are empty, so every row shows a planet the view lists.
std::array<int, PanelRows> viewRows(const GameModel &game, int view, int position);

// Whether dropping the planet of a row tagged `slot` on the owner label `target`
// does anything: the row shows a planet, and the target is "Neutral" or a player
// of the game, other than the owner whose view is shown. A drop on the planet's
// own holder applies, but changes no owner.
bool dropApplies(const GameModel &game, int slot, int target);

// Hands the planet over when the drop applies; true when its owner changed. The
// panel's position is then lowered to what the view still lists.
bool handOver(GameModel &game, int slot, int target);

// Chooses whose planets the panel lists (0..10, or AllPlanets) and how far it is
// scrolled; a position beyond the view's largest is lowered to it.
void setPanelView(GameModel &game, int view);
void setPanelPosition(GameModel &game, int position);
// Lowers the position to the view's largest, after the planets it lists changed.
void settlePanelPosition(GameModel &game);

// The caption of an owner as the panel's owner labels show it: "Neutral", the
// player's name once named, else "Player 1".."Player 10".
std::string ownerCaption(const GameModel &game, int owner);
