// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/setuppanel.h"

#include "widgets/accessibility.h"
#include "widgets/designfonts.h"
#include "widgets/designlabel.h"
#include "widgets/focusframe.h"

#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>

SetupPanel::SetupPanel(QWidget *parent)
    : DrawnPanel(parent)
{
    setObjectName(QStringLiteral("GameSetupPic"));
    setAccessibleName(tr("Set-up panel"));
    setGeometry(0, 0, 337, 180);
    // Opaque, so that it covers the turn-order and planet panels beneath it.
    setAutoFillBackground(true);
    addShape({QRect(0, 0, 335, 180), std::nullopt, Qt::black}); // Shape2

    const QFont font = DesignFonts::sansSerif();
    makeLabel(this, QStringLiteral("SetupLabel"), tr("Game Setup"), QRect(128, 8, 73, 17),
              DesignFonts::sansSerif(true));
    DesignLabel *playNum = makeLabel(this, QStringLiteral("PlayNumLabel"), tr("Number of Players"),
                                     QRect(16, 32, 97, 17), font);

    m_players = new QScrollBar(Qt::Vertical, this);
    m_players->setObjectName(QStringLiteral("PlayNumScroll"));
    m_players->setGeometry(112, 32, 17, 25);
    m_players->setAccessibleName(tr("Number of players"));
    // A tab stop: Up, Page Up and Right add a player, Down, Page Down and Left
    // take one away, as the bar's arrows do.
    m_players->setFocusPolicy(Qt::TabFocus);
    FocusFrame::follow(m_players);
    // The bar counts downwards: value v stands for 11 - v players, so 1..9 gives
    // 10 down to 2 players.
    m_players->setRange(1, 9);
    m_players->setPageStep(1);
    m_players->setSingleStep(1);
    // Read as the number of players it shows; its caption labels it.
    Accessibility::reverseValue(m_players, 11);
    playNum->setBuddy(m_players);
    connect(m_players, &QScrollBar::valueChanged, this,
            [this](int value) { emit playerCountChosen(11 - std::clamp(value, 1, 9)); });

    makeLabel(this, QStringLiteral("TypeLabel"), tr("Game Type:"), QRect(168, 32, 73, 17), font);
    auto option = [this, &font](const char *name, const QString &caption, int top, bool enabled) {
        auto *button = new QRadioButton(caption, this);
        button->setObjectName(QLatin1String(name));
        button->setGeometry(168, top, 73, 17);
        DesignFonts::apply(button, font);
        button->setEnabled(enabled);
        return button;
    };
    m_normal = option("OptionNormal", tr("Normal"), 48, true);
    m_expansion = option("OptionExpand", tr("Expansion"), 64, false);
    // Custom has no handler: choosing it changes nothing but the buttons.
    option("OptionCustom", tr("Custom"), 80, false);
    connect(m_normal, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            emit gameTypeChosen(GameType::Normal);
    });
    connect(m_expansion, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            emit gameTypeChosen(GameType::Expansion);
    });

    makeLabel(this, QStringLiteral("InstuctLabel1"), tr("Select Races Below"),
              QRect(16, 120, 233, 17), font);

    auto *start = new QPushButton(tr("START"), this);
    start->setObjectName(QStringLiteral("StartGameButton"));
    start->setGeometry(136, 152, 53, 22);
    DesignFonts::apply(start, font);
    connect(start, &QPushButton::clicked, this, &SetupPanel::startClicked);
}

void SetupPanel::showGame(const GameModel &game)
{
    const QSignalBlocker normal(m_normal);
    const QSignalBlocker expansion(m_expansion);
    (game.ExpansionListed ? m_expansion : m_normal)->setChecked(true);
    const QSignalBlocker players(m_players);
    m_players->setValue(11 - game.PlayerCount);
    // Set-up lasts until START.
    setVisible(!game.Started);
}
