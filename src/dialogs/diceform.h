// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// DiceForm, the dice roller: one to seven ten-sided dice, each result (1..10)
// shown on its own place of a seven-place die board.
//
// Opened by the main window's "&Dice Roller" command, non-modal beside it:
//     WindowDesign::showOnce(m_dice, [this] { return new DiceForm(this); });
// It stands at the main window's left + 560, top + 33 pixels (8400 and 500
// units), takes nothing from the game and tells it nothing. The dice shown and
// the number of dice last while the window is open; closing discards both.
// Without a mouse: Tab reaches the number of dice (Up and Down change it) and
// Roll!, and Escape closes the window.

#include <QRandomGenerator>
#include <QWidget>

#include <array>
#include <cstdint>
#include <optional>

class DesignLabel;
class QPushButton;
class QScrollBar;

class DiceForm : public QWidget
{
    Q_OBJECT

public:
    static constexpr int Places = 7; // Label1(0) the centre, 1..6 the ring around it
    static constexpr int MaxDice = 7;

    // The dice come from a generator seeded once, from the system's entropy, or
    // from seed, which makes every roll of the window repeatable (for tests).
    // With a parent the window stands beside the parent's window.
    explicit DiceForm(QWidget *parent = nullptr, std::optional<std::uint32_t> seed = std::nullopt);

    // The window's top-left corner (of its frame) for a main window whose frame
    // has the given screen geometry.
    static QPoint positionBeside(const QRect &mainFrame);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Shows the number of dice for the bar's value v: 7 - v, so the up arrow
    // adds a die. The bar's range 0..6 keeps the count within 1..7.
    void Scroll_Change();
    // Clears every place, then puts the dice on as many different places, each
    // place and each face equally likely.
    void Command1_Click();

    int diceCount() const;

    QRandomGenerator m_random;
    std::array<DesignLabel *, Places> m_places {};
    DesignLabel *m_coun = nullptr;
    QScrollBar *m_scroll = nullptr;
    QPushButton *m_roll = nullptr;
};
