// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/techmodform.h"

#include "widgets/accessibility.h"
#include "widgets/designfonts.h"
#include "widgets/designlabel.h"
#include "widgets/focusframe.h"
#include "widgets/windowdesign.h"

#include <QScrollBar>

#include <algorithm>

namespace {

// Builds one vertical scroll bar and one coloured label for each technology colour, and turns bar
// movements into cost modifiers. The constructor lays out each pair from a table row and sets it
// to the modifier in force. After that a single handler serves all the bars: it reads the moved
// bar, rewrites its label and emits the new modifier. Nothing is stored here beyond the widgets,
// so the bar's value is the only state.
constexpr int NoShift = NeutralModifier;
constexpr int MaxModifier = 2 * NoShift; // no shift + the largest shift

struct ColourRow
{
    const char *name;
    int barLeft;
    int labelLeft;
    QRgb back;
    QRgb fore;
};

// The order must match TechColour and the modifiers array in the constructor: a row's index is
// also cast to the colour that is emitted.
constexpr std::array<ColourRow, 4> Rows {{
    {"Green", 32, 8, 0x008000, 0xFFFFFF},
    {"Blue", 88, 64, 0x0000FF, 0xFFFFFF},
    {"Red", 144, 120, 0xFF0000, 0xFFFFFF},
    {"Yellow", 200, 176, 0xC0C000, 0x000000},
}};

// A label's text for a shift: "+3", "0", "-15".
QString shiftCaption(int shift)
{
    // A negative number brings its own minus sign, so only the plus is added.
    return shift > 0 ? QStringLiteral("+%1").arg(shift) : QString::number(shift);
}

} // namespace

TechModForm::TechModForm(const TechModifiers &inForce, QWidget *parent)
    : QDialog(parent)
{
    const std::array<std::int16_t, 4> modifiers {inForce.Green, inForce.Blue, inForce.Red,
                                                 inForce.Yellow};
    WindowDesign::setUp(this, "TechModForm", tr("Tech cost modifiers"), QSize(232, 100),
                        WindowDesign::Frame::ToolWindow);
    // Set before the loop, which passes font() to each label.
    setFont(DesignFonts::sansSerif());

    for (std::size_t k = 0; k < Rows.size(); ++k) {
        const ColourRow &row = Rows[k];
        const int index = static_cast<int>(k);

        auto *bar = new QScrollBar(Qt::Vertical, this);
        bar->setObjectName(WindowDesign::arrayName("VScroll1", index));
        bar->setGeometry(row.barLeft, 8, 17, 81);
        bar->setRange(0, MaxModifier);
        bar->setSingleStep(1);
        // A click in the trough moves one step too, not Qt's default of ten.
        bar->setPageStep(1);
        bar->setAccessibleName(tr("%1 technology cost shift").arg(QLatin1String(row.name)));
        // A tab stop: Up and Down shift the cost.
        bar->setFocusPolicy(Qt::TabFocus);
        FocusFrame::follow(bar);
        // The scale is flipped because a bar's 0 is at the top: modifier 18 gives value 12,
        // captioned +3, while 40 is clamped to 30 and gives value 0, +15.
        const int value = MaxModifier - std::clamp<int>(modifiers[k], 0, MaxModifier);
        bar->setValue(value);
        // Read as the shift it shows: value v shifts by NoShift - v.
        Accessibility::reverseValue(bar, NoShift);
        m_bars[k] = bar;

        DesignLabel *label = WindowDesign::makeLabel(
            this, WindowDesign::arrayName("TechModLabel", index), shiftCaption(NoShift - value),
            QRect(row.labelLeft, 40, 17, 17), font(), Qt::AlignRight | Qt::AlignTop);
        label->setColours(QColor::fromRgb(row.back), QColor::fromRgb(row.fore));
        label->setMeaning(tr("%1 technology cost shift").arg(QLatin1String(row.name)));
        m_labels[k] = label;

        // Connected after the opening value is set: opening changes nothing.
        connect(bar, &QScrollBar::valueChanged, this, [this, index] { VScroll1_Change(index); });
    }
}

void TechModForm::VScroll1_Change(int index)
{
    const auto k = static_cast<std::size_t>(index);
    const int value = m_bars[k]->value();
    // Undoes the constructor's flip: value 12 gives modifier 18 again.
    const auto modifier = static_cast<std::int16_t>(MaxModifier - value);
    m_labels[k]->setText(shiftCaption(NoShift - value));
    emit modifierChanged(static_cast<TechColour>(index), modifier);
}
