// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// TechModForm, the technology cost modifiers: shifts the cost of each
// technology colour for every player at once, by -15..+15.
//
// Opened modally from the main window's "Tech Modifiers" item, built afresh
// each time from the modifiers in force:
//     TechModForm form({m_game.GreenModifier, m_game.BlueModifier,
//                       m_game.RedModifier, m_game.YellowModifier}, this);
//     connect(&form, &TechModForm::modifierChanged, this, ...); // store, UpdateValues()
//     form.exec();
// Every movement of a bar emits modifierChanged at once with that colour's new
// modifier, each position a dragged thumb passes included; the colours not
// touched send nothing, and opening and closing alone sends nothing. The window
// opens where dialogs usually do, centred over the main window. Tab reaches each
// bar, whose Up and Down shift its cost; Escape closes the window.

#include "model/gamemodel.h"

#include <QDialog>

#include <array>
#include <cstdint>

class DesignLabel;
class QScrollBar;

// The four modifiers as the game keeps them: 15 + the shift, so 15 is no shift
// and 0..30 gives -15..+15.
struct TechModifiers
{
    std::int16_t Green = NeutralModifier;
    std::int16_t Blue = NeutralModifier;
    std::int16_t Red = NeutralModifier;
    std::int16_t Yellow = NeutralModifier;
};

class TechModForm : public QDialog
{
    Q_OBJECT

public:
    // The index of each colour's bar and label: VScroll1(k), TechModLabel(k).
    enum class TechColour { Green = 0, Blue = 1, Red = 2, Yellow = 3 };
    Q_ENUM(TechColour)

    // Opens showing the shifts in force. A modifier outside 0..30 shows as the
    // nearest end of its bar.
    explicit TechModForm(const TechModifiers &inForce, QWidget *parent = nullptr);

signals:
    void modifierChanged(TechModForm::TechColour colour, std::int16_t modifier);

private:
    // Bar k moved to v (0 at the top .. 30 at the bottom): the modifier is 30 - v,
    // so moving a bar up raises the costs of its colour.
    void VScroll1_Change(int index);

    std::array<QScrollBar *, 4> m_bars {};
    std::array<DesignLabel *, 4> m_labels {};
};
