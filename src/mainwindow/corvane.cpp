#include "mainwindow/corvane.h"

#include "dialogs/aboutform.h"
#include "dialogs/diceform.h"
#include "dialogs/loadform.h"
#include "dialogs/noteform.h"
#include "dialogs/saveform.h"
#include "dialogs/techform.h"
#include "dialogs/techform2.h"
#include "dialogs/techmodform.h"
#include "dialogs/windowdesign.h"
#include "mainwindow/gamechange.h"
#include "model/planetview.h"
#include "model/races.h"
#include "model/savedgame.h"
#include "model/statistics.h"
#include "model/turnorder.h"
#include "planets/planetpanel.h"
#include "setup/autosave.h"
#include "setup/colorselectform.h"
#include "trade/tradepanel.h"
#include "widgets/designfonts.h"
#include "widgets/designlabel.h"
#include "widgets/drawnpanel.h"
#include "widgets/playerlayout.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>

#include <algorithm>
#include <string_view>

namespace {

constexpr int ClientWidth = 640;
constexpr int ClientHeight = 446;

QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Design x of player column i in the ten-player layout; the run-time layout
// recomputes the left edges and widths.
int defaultColumnLeft(int player)
{
    return 80 + 56 * (player - 1);
}

QIcon programIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48})
        icon.addFile(QStringLiteral(":/icons/quellar-manager-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace

std::array<QWidget *, 22> Corvane::PlayerControls::all() const
{
    return {PlayerName,      StatLine,        RaceLabel,     Race,
            PlayerResources, PlayerInfluence, PlayerPlanets, PlayerCredits,
            PlayerGreenTech, PlayerBlueTech,  PlayerRedTech, PlayerYellowTech,
            SpaceDocks,      DockScroll,      Enviro,        SarweenTools,
            Micro,           PolPlay,         PRes,          PInf,
            InvasionPlayer,  TradePlayer};
}

Corvane::Corvane(std::vector<PlanetRecord> catalogue, QWidget *parent)
    : QMainWindow(parent)
    , m_catalogue(std::move(catalogue))
{
    DesignFonts::load();

    setObjectName(QStringLiteral("Corvane"));
    setWindowTitle(QStringLiteral("Quellar Manager II"));
    setWindowIcon(programIcon());
    // Fixed single border: a minimise button, no maximise button, not resizable.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    // The window's own font; every control sets its own, except the trade
    // information label and the Micro Tech. boxes, which show no text.
    setFont(DesignFonts::smallFonts());

    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("ClientArea"));
    central->setFixedSize(ClientWidth, ClientHeight);
    // The usual control font; the controls inherit it unless they show another.
    central->setFont(DesignFonts::sansSerif());
    setCentralWidget(central);

    buildMenus();

    // Stacking: the turn-order and planet panels lie beneath the set-up panel,
    // so they are created first.
    buildTurnOrderPanel(central);
    m_invasionPic = new PlanetPanel(central);
    m_invasionPic->move(163, 0);
    m_invasionPic->setGame(&m_game);
    connect(m_invasionPic, &PlanetPanel::ownerClicked, this, &Corvane::InvasionPlayer_Click);
    connect(m_invasionPic, &PlanetPanel::positionChanged, this, &Corvane::PlanetScroller_Change);
    connect(m_invasionPic, &PlanetPanel::planetDropped, this, &Corvane::InvasionPlayer_DragDrop);
    buildSetupPanel(central);
    m_tradePic = new TradePanel(central);
    m_tradePic->setGame(&m_game);
    connect(m_tradePic->addButton(), &QPushButton::clicked, this,
            [this] { runTrade(&TradeSelection::pressAdd, tr("Trade Agreement")); });
    connect(m_tradePic->removeButton(), &QPushButton::clicked, this,
            [this] { runTrade(&TradeSelection::pressRemove, tr("Trade Agreement")); });
    for (int i = 1; i <= GameModel::MaxPlayers; ++i) {
        // The keyboard picks players too: Tab to the label, Space or Enter.
        m_tradePic->player(i)->setFocusPolicy(Qt::TabFocus);
        connect(m_tradePic->player(i), &DesignLabel::clicked, this, [this, i] {
            // A click while the barred pair is chosen is a step of that law.
            const bool barring = m_game.TradeState == TradeSelection::BarFirst
                || m_game.TradeState == TradeSelection::BarSecond;
            runTrade([i](TradeSelection &trade) { return trade.pickPlayer(i); },
                     barring ? tr("Economic Independance") : tr("Trade Agreement"));
        });
    }
    m_tradePic->move(338, 0);
    buildPlayerTable(central);

    // The client area keeps its design size; the window wraps it and the menu bar.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    Form_Load();
    startFreshHistory();
}

Corvane::~Corvane() = default;

void Corvane::buildMenus()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("MenuBar"));
    DesignFonts::apply(bar, DesignFonts::sansSerif());

    auto menu = [bar](const char *name, const QString &caption) {
        QMenu *m = bar->addMenu(caption);
        m->setObjectName(QLatin1String(name));
        m->menuAction()->setObjectName(QLatin1String(name));
        return m;
    };
    auto item = [](QMenu *m, const char *name, const QString &caption, bool enabled,
                   const QKeySequence &shortcut = {}) {
        QAction *a = m->addAction(caption);
        a->setObjectName(QLatin1String(name));
        a->setEnabled(enabled);
        a->setShortcut(shortcut);
        return a;
    };
    auto checkItem = [&item](QMenu *m, const char *name, const QString &caption, bool enabled,
                             bool checked, const QKeySequence &shortcut = {}) {
        QAction *a = item(m, name, caption, enabled, shortcut);
        a->setCheckable(true);
        a->setChecked(checked);
        return a;
    };
    auto separator
        = [](QMenu *m, const char *name) { m->addSeparator()->setObjectName(QLatin1String(name)); };
    auto command = [bar](const char *name, const QString &caption) {
        QAction *a = bar->addAction(caption);
        a->setObjectName(QLatin1String(name));
        return a;
    };

    QMenu *file = menu("File", QStringLiteral("&File"));
    connect(item(file, "new", QStringLiteral("New Game"), true), &QAction::triggered, this,
            &Corvane::New_Click);
    separator(file, "x");
    connect(item(file, "LGame", QStringLiteral("Load Game"), true, QKeySequence(Qt::Key_F1)),
            &QAction::triggered, this, &Corvane::LGame_Click);
    connect(item(file, "SGame", QStringLiteral("Save Game"), true, QKeySequence(Qt::Key_F2)),
            &QAction::triggered, this, &Corvane::SGame_Click);
    separator(file, "bar1");
    item(file, "LoadPlanButton", QStringLiteral("Load Planet List"), false);
    separator(file, "bar2");
    QAction *quit
        = item(file, "Quit", QStringLiteral("E&xit"), true, QKeySequence(Qt::CTRL | Qt::Key_X));
    connect(quit, &QAction::triggered, this, &Corvane::Quit_Click);

    // Undo and Redo name the step they take back or bring again.
    QMenu *edit = menu("MenuEdit", QStringLiteral("&Edit"));
    QAction *undo = m_history.createUndoAction(edit, tr("&Undo"));
    undo->setObjectName(QStringLiteral("Undo"));
    undo->setShortcuts(QKeySequence::Undo);
    QAction *redo = m_history.createRedoAction(edit, tr("&Redo"));
    redo->setObjectName(QStringLiteral("Redo"));
    redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    edit->addAction(undo);
    edit->addAction(redo);

    QMenu *options = menu("MenuOptions", QStringLiteral("&Options"));
    checkItem(options, "MenuSound", QStringLiteral("Sound"), false, true,
              QKeySequence(Qt::CTRL | Qt::Key_S));
    m_menuTavrin
        = checkItem(options, "MenuTavrin", QStringLiteral("Tavrin house rules"), true, false);
    connect(m_menuTavrin, &QAction::triggered, this, &Corvane::MenuTavrin_Click);

    connect(command("Notes", QStringLiteral("&Notes")), &QAction::triggered, this,
            &Corvane::Notes_Click);
    connect(command("Dice", QStringLiteral("&Dice Roller")), &QAction::triggered, this,
            &Corvane::Dice_Click);

    QMenu *techs = menu("Techs", QStringLiteral("Tech"));
    connect(item(techs, "Stech", QStringLiteral("Standard"), true, QKeySequence(Qt::Key_F5)),
            &QAction::triggered, this, &Corvane::Stech_Click);
    connect(item(techs, "HTech", QStringLiteral("Hope's End"), true, QKeySequence(Qt::Key_F6)),
            &QAction::triggered, this, &Corvane::HTech_Click);
    separator(techs, "Indent");
    connect(item(techs, "MenuTechMod", QStringLiteral("Tech Modifiers"), true), &QAction::triggered,
            this, &Corvane::MenuTechMod_Click);

    QMenu *laws = menu("MenuLaws", QStringLiteral("&Laws"));
    m_menuLabour = checkItem(laws, "MenuLabour", QStringLiteral("Labour Union"), true, false);
    connect(m_menuLabour, &QAction::triggered, this, &Corvane::MenuLabour_Click);
    checkItem(laws, "MenuStudies", QStringLiteral("Subsidized Studies"), false, false);

    QMenu *trade = menu("Trad", QStringLiteral("&Trade"));
    // The laws' check marks are shown from the game after each choice.
    m_menuTres = checkItem(trade, "Tres", QStringLiteral("Economic Independance"), true, false);
    m_menuTFree = checkItem(trade, "TFree", QStringLiteral("Free Trade"), true, false);
    m_menuTRestr = checkItem(trade, "TRestr", QStringLiteral("Trade Restrictions"), true, false);
    QAction *stop = item(trade, "TStop", QStringLiteral("Trade Stop"), true);
    connect(m_menuTres, &QAction::triggered, this, [this] {
        runTrade(&TradeSelection::toggleEconomicIndependance, tr("Economic Independance"));
    });
    connect(m_menuTFree, &QAction::triggered, this,
            [this] { runTrade(&TradeSelection::toggleFreeTrade, tr("Free Trade")); });
    connect(m_menuTRestr, &QAction::triggered, this, [this] {
        runTrade(&TradeSelection::toggleTradeRestrictions, tr("Trade Restrictions"));
    });
    connect(stop, &QAction::triggered, this,
            [this] { runTrade(&TradeSelection::stopTrade, tr("Trade Stop")); });

    connect(command("About", QStringLiteral("&About")), &QAction::triggered, this,
            &Corvane::About_Click);
}

void Corvane::buildSetupPanel(QWidget *central)
{
    m_gameSetupPic = new DrawnPanel(central);
    m_gameSetupPic->setObjectName(QStringLiteral("GameSetupPic"));
    m_gameSetupPic->setGeometry(0, 0, 337, 180);
    // Opaque, so that it covers the turn-order and planet panels beneath it.
    m_gameSetupPic->setAutoFillBackground(true);
    m_gameSetupPic->addShape({QRect(0, 0, 335, 180), std::nullopt, Qt::black}); // Shape2

    QWidget *panel = m_gameSetupPic;
    const QFont font = DesignFonts::sansSerif();
    makeLabel(panel, QStringLiteral("SetupLabel"), QStringLiteral("Game Setup"),
              QRect(128, 8, 73, 17), DesignFonts::sansSerif(true));
    makeLabel(panel, QStringLiteral("PlayNumLabel"), QStringLiteral("Number of Players"),
              QRect(16, 32, 97, 17), font);

    m_playNumScroll = new QScrollBar(Qt::Vertical, panel);
    m_playNumScroll->setObjectName(QStringLiteral("PlayNumScroll"));
    m_playNumScroll->setGeometry(112, 32, 17, 25);
    m_playNumScroll->setAccessibleName(tr("Number of players"));
    // The bar counts downwards: value v stands for 11 - v players, so 1..9 gives
    // 10 down to 2 players.
    m_playNumScroll->setRange(1, 9);
    m_playNumScroll->setPageStep(1);
    m_playNumScroll->setSingleStep(1);
    connect(m_playNumScroll, &QScrollBar::valueChanged, this, &Corvane::PlayNumScroll_Change);

    makeLabel(panel, QStringLiteral("TypeLabel"), QStringLiteral("Game Type:"),
              QRect(168, 32, 73, 17), font);

    auto option = [panel, &font](const char *name, const QString &caption, int top, bool enabled) {
        auto *button = new QRadioButton(caption, panel);
        button->setObjectName(QLatin1String(name));
        button->setGeometry(168, top, 73, 17);
        DesignFonts::apply(button, font);
        button->setEnabled(enabled);
        return button;
    };
    m_optionNormal = option("OptionNormal", QStringLiteral("Normal"), 48, true);
    m_optionExpand = option("OptionExpand", QStringLiteral("Expansion"), 64, false);
    m_optionCustom = option("OptionCustom", QStringLiteral("Custom"), 80, false);
    // Custom has no handler: choosing it changes nothing but the buttons.
    connect(m_optionNormal, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            OptionNormal_Click();
    });
    connect(m_optionExpand, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            OptionExpand_Click();
    });

    makeLabel(panel, QStringLiteral("InstuctLabel1"), QStringLiteral("Select Races Below"),
              QRect(16, 120, 233, 17), font);

    m_startGameButton = new QPushButton(QStringLiteral("START"), panel);
    m_startGameButton->setObjectName(QStringLiteral("StartGameButton"));
    m_startGameButton->setGeometry(136, 152, 53, 22);
    DesignFonts::apply(m_startGameButton, font);
    connect(m_startGameButton, &QPushButton::clicked, this, &Corvane::StartGameButton_Click);
}

void Corvane::buildTurnOrderPanel(QWidget *central)
{
    m_upLefPic = new DrawnPanel(central);
    m_upLefPic->setObjectName(QStringLiteral("UpLefPic"));
    m_upLefPic->setGeometry(0, 0, 160, 180);
    // Shape1 reaches past the panel's right edge; the panel clips it.
    m_upLefPic->addShape({QRect(1, 0, 180, 180), toQColor(Colour::buttonFace()), Qt::black});
    const QColor dotted(0x80, 0x40, 0x40);
    m_upLefPic->addLine({QLine(9, 16, 154, 16), dotted, Qt::DotLine}); // Line15
    m_upLefPic->addLine({QLine(80, 0, 80, 176), dotted, Qt::DotLine}); // Line16
    m_upLefPic->addLine({QLine(120, 0, 120, 176), dotted, Qt::DotLine}); // Line17
    m_upLefPic->addLine({QLine(159, 0, 159, 180), Qt::black, Qt::SolidLine}); // Line4

    QWidget *panel = m_upLefPic;
    const QFont bold = DesignFonts::sansSerif(true);
    const QFont font = DesignFonts::sansSerif();
    makeLabel(panel, QStringLiteral("Label8"), QStringLiteral("Player"), QRect(16, 2, 65, 17), bold,
              Qt::AlignHCenter | Qt::AlignTop);
    makeLabel(panel, QStringLiteral("Label10"), QStringLiteral("Res"), QRect(80, 2, 41, 17), bold,
              Qt::AlignHCenter | Qt::AlignTop);
    makeLabel(panel, QStringLiteral("Label9"), QStringLiteral("Inf"), QRect(121, 1, 41, 17), bold,
              Qt::AlignHCenter | Qt::AlignTop);

    for (int rank = 1; rank <= GameModel::MaxPlayers; ++rank) {
        PlayerControls &row = m_player[static_cast<std::size_t>(rank)];
        const int top = 16 * rank + 1;
        row.PolPlay = makeLabel(panel, arrayName("PolPlay", rank), QStringLiteral("Player"),
                                QRect(16, top, rank == 9 ? 53 : 65, 17), font);
        row.PolPlay->setAccessibleDescription(tr("Rank %1 player").arg(rank));
        row.PRes = makeLabel(panel, arrayName("PRes", rank), QStringLiteral("0"),
                             QRect(88, rank == 9 ? 144 : top, 25, rank == 8 ? 15 : 17), font,
                             Qt::AlignHCenter | Qt::AlignTop);
        row.PRes->setAccessibleDescription(tr("Rank %1 resources").arg(rank));
        row.PInf = makeLabel(panel, arrayName("PInf", rank), QStringLiteral("0"),
                             QRect(rank == 10 ? 129 : 128, top, 25, 17), font,
                             Qt::AlignHCenter | Qt::AlignTop);
        row.PInf->setAccessibleDescription(tr("Rank %1 influence").arg(rank));
    }
}

void Corvane::buildPlayerTable(QWidget *central)
{
    const QFont font = DesignFonts::sansSerif();
    const QFont bold = DesignFonts::sansSerif(true);

    // Row headings at the window's left edge.
    struct Heading
    {
        const char *name;
        const char *caption;
        QRect geometry;
        bool wraps;
        bool sizesItself;
    };
    const Heading headings[] = {
        {"Label1", "Resources", QRect(0, 232, 57, 17), false, false},
        {"Label2", "Influence", QRect(0, 248, 49, 17), false, false},
        {"Label4", "Planets", QRect(0, 264, 57, 17), false, false},
        {"Label3", "Receive Credits", QRect(0, 280, 81, 17), false, false},
        {"Label7", "Space Docks", QRect(0, 301, 73, 17), false, false},
        {"Label6", "Enviro Comp.", QRect(0, 322, 81, 13), false, true},
        {"Label11", "Sarween Tools", QRect(0, 336, 71, 13), false, true},
        {"Label13", "Micro Tech.", QRect(0, 350, 57, 13), false, true},
        {"Label5", "Technology", QRect(0, 392, 65, 18), true, false},
        {"Label12", "Costs", QRect(0, 408, 65, 18), true, false},
    };
    for (const Heading &h : headings) {
        DesignLabel *label
            = makeLabel(central, QLatin1String(h.name), QLatin1String(h.caption), h.geometry, font);
        if (h.wraps) {
            label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            label->setWordWrap(true);
        }
        if (h.sizesItself)
            label->adjustSize();
    }

    // Design lefts of the controls that do not follow x(i) exactly.
    constexpr int raceLeft[] = {79, 138, 198, 248, 304, 356, 417, 476, 528, 582};
    constexpr int checkLeft[] = {100, 154, 210, 268, 324, 380, 436, 492, 548, 604};

    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignTop;

    for (int i = 1; i <= GameModel::MaxPlayers; ++i) {
        PlayerControls &c = m_player[static_cast<std::size_t>(i)];
        const PlayerSetup &setup = m_game.Setup[static_cast<std::size_t>(i)];
        const int x = defaultColumnLeft(i);
        const auto idx = static_cast<std::size_t>(i - 1);

        c.PlayerName = makeLabel(central, arrayName("PlayerName", i),
                                 QString::fromStdString(defaultPlayerNameCaption(i)),
                                 QRect(x, 184, 54, 18), bold, Qt::AlignCenter);
        c.PlayerName->setFlatFrame(true);
        c.PlayerName->setColours(setup.NameBack, setup.NameFore);
        c.PlayerName->setAccessibleDescription(tr("Player %1 name").arg(i));
        connect(c.PlayerName, &DesignLabel::clicked, this, [this, i] { PlayerName_Click(i); });
        // Tab reaches the name, and Space or Enter opens the identity dialog.
        c.PlayerName->setFocusPolicy(Qt::TabFocus);

        c.StatLine = new LineControl(Qt::black, central);
        c.StatLine->setObjectName(arrayName("StatLine", i));
        const int lineTop = i == 8 ? 192 : 200;
        c.StatLine->setGeometry(x, lineTop, 1, 440 - lineTop + 1);

        c.RaceLabel = makeLabel(central, arrayName("RaceLabel", i), QStringLiteral("Race"),
                                QRect(x, 205, 57, 16), font, centred);
        c.RaceLabel->setAccessibleDescription(tr("Player %1 race").arg(i));

        // The race list lies above the race label at the same place.
        c.Race = new QComboBox(central);
        c.Race->setObjectName(arrayName("Race", i));
        c.Race->setEditable(true);
        c.Race->setInsertPolicy(QComboBox::NoInsert);
        c.Race->setEditText(QStringLiteral("Race"));
        c.Race->setGeometry(raceLeft[idx], 205, 59, 21);
        DesignFonts::apply(c.Race, font);
        c.Race->setAccessibleName(tr("Player %1 race").arg(i));
        // A choice from the list, made by the user: choosing the same race again
        // repeats the choice, and a selection made by the program runs nothing.
        connect(c.Race, &QComboBox::activated, this, [this, i] { Race_Click(i); });

        auto figure = [&](const char *name, int top, const QFont &f, const QString &what) {
            DesignLabel *label = makeLabel(central, arrayName(name, i), QStringLiteral("0"),
                                           QRect(x + 16, top, 25, 17), f, centred);
            label->setAccessibleDescription(tr("Player %1 %2").arg(i).arg(what));
            return label;
        };
        c.PlayerResources = figure("PlayerResources", 225, font, tr("resources"));
        c.PlayerInfluence = figure("PlayerInfluence", 241, font, tr("influence"));
        c.PlayerPlanets = figure("PlayerPlanets", 257, font, tr("planets"));
        c.PlayerCredits = figure("PlayerCredits", 273, bold, tr("credits received"));

        c.DockScroll = new QScrollBar(Qt::Vertical, central);
        c.DockScroll->setObjectName(arrayName("DockScroll", i));
        c.DockScroll->setGeometry(x + 32, 290, 17, 25);
        // The value grows downwards, so the upper arrow adds a dock: docks = 10 - value.
        c.DockScroll->setRange(0, 10);
        c.DockScroll->setSingleStep(1);
        c.DockScroll->setPageStep(1);
        c.DockScroll->setFocusPolicy(Qt::NoFocus);
        c.DockScroll->setAccessibleName(tr("Player %1 space docks").arg(i));
        connect(c.DockScroll, &QScrollBar::valueChanged, this, [this, i] { DockScroll_Change(i); });

        const int docksLeft = i == 8 ? 483 : i == 9 ? 539 : i == 10 ? 595 : x + 16;
        c.SpaceDocks
            = makeLabel(central, arrayName("SpaceDocks", i), QString::number(setup.SpaceDocks),
                        QRect(docksLeft, 295, 17, 17), font, centred);
        c.SpaceDocks->setAccessibleDescription(tr("Player %1 space docks").arg(i));
        // The bar is not a tab stop, so the count takes the focus instead: Up adds
        // a dock and Down takes one away, as the bar's arrows do.
        c.SpaceDocks->setFocusPolicy(Qt::TabFocus);
        c.SpaceDocks->installEventFilter(this);

        // The check boxes are only as wide as their box, so they show no caption.
        auto check = [&](const char *name, int top, int height, const QString &what) {
            auto *box = new QCheckBox(central);
            box->setObjectName(arrayName(name, i));
            box->setGeometry(checkLeft[idx], top, 17, height);
            box->setAccessibleName(tr("Player %1 %2").arg(i).arg(what));
            return box;
        };
        c.Enviro = check("Enviro", 322, 17, tr("Enviro Comp."));
        c.SarweenTools = check("SarweenTools", 336, i == 4 ? 19 : 17, tr("Sarween Tools"));
        c.Micro = check("Micro", 350, 17, tr("Micro Tech."));
        c.SarweenTools->setEnabled(setup.SarweenToolsEnabled);
        c.Micro->setEnabled(setup.MicroEnabled);
        connect(c.Enviro, &QCheckBox::toggled, this, [this, i] { Enviro_Click(i); });
        connect(c.SarweenTools, &QCheckBox::toggled, this, [this, i] { SarweenTools_Click(i); });
        connect(c.Micro, &QCheckBox::toggled, this, [this, i] { Micro_Click(i); });

        auto cost = [&](const char *name, int top, QRgb back, QRgb fore, const QString &what) {
            DesignLabel *label = makeLabel(central, arrayName(name, i), QStringLiteral("30"),
                                           QRect(x + 16, top, 25, 16), bold, centred);
            label->setFlatFrame(true);
            label->setColours(QColor::fromRgb(back), QColor::fromRgb(fore));
            label->setAccessibleDescription(tr("Player %1 %2 technology cost").arg(i).arg(what));
            return label;
        };
        c.PlayerGreenTech = cost("PlayerGreenTech", 376, 0x008000, 0xFFFFFF, tr("green"));
        c.PlayerBlueTech = cost("PlayerBlueTech", 392, 0x0000C0, 0xFFFFFF, tr("blue"));
        c.PlayerRedTech = cost("PlayerRedTech", 408, 0xC00000, 0xFFFFFF, tr("red"));
        c.PlayerYellowTech = cost("PlayerYellowTech", 424, 0xC0C000, 0x000000, tr("yellow"));

        c.InvasionPlayer = m_invasionPic->ownerLabel(i);
        c.TradePlayer = m_tradePic->player(i);
    }
}

void Corvane::Form_Load()
{
    // Centred on the screen.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        const QSize size = sizeHint();
        move(available.left() + (available.width() - size.width()) / 2,
             available.top() + (available.height() - size.height()) / 2);
    }

    // The basic game: Normal, without the expansion's races.
    OptionNormal_Click();
    m_optionNormal->setChecked(true);

    m_game.GreenModifier = m_game.BlueModifier = m_game.YellowModifier = m_game.RedModifier = 15;

    listRaces(m_game.ExpansionListed);
    for (int i = 1; i <= GameModel::MaxPlayers; ++i) {
        PlayerControls &c = m_player[static_cast<std::size_t>(i)];
        // An item added to an empty list becomes current; the list keeps showing "Race".
        c.Race->setCurrentIndex(-1);
        c.Race->setEditText(QStringLiteral("Race"));

        PlayerRecord &player = m_game.Players[static_cast<std::size_t>(i)];
        player.RedCost = player.BlueCost = player.YellowCost = player.GreenCost = 30;

        // One space dock: the bar's value is 10 - docks, and its handler sets the caption.
        setupOf(i).SpaceDocks = 1;
        c.DockScroll->setValue(10 - 1);
    }

    m_game.TradeInfo = GameModel().TradeInfo;
    m_tradePic->info()->setText(toQString(m_game.TradeInfo));
    m_game.NotesText.clear();
    m_game.PanelPlayer = GameModel::AllPlanets;

    LoadPlanetList();

    // Five on the downward-counting bar is six players; its change handler sets
    // the count and lays the window out, once.
    if (m_playNumScroll->value() == 5)
        PlayNumScroll_Change();
    else
        m_playNumScroll->setValue(5);
}

void Corvane::PlayNumScroll_Change()
{
    const Change change(this, tr("Number of Players"));
    // The bar's range is 1..9, so the count stays within 2..10.
    m_game.PlayerCount = 11 - std::clamp(m_playNumScroll->value(), 1, 9);
    ArrangePlayerColumns();
    // An agreement counts only while both players are in the game, so every figure
    // depends on the number of players.
    UpdateValues();
}

void Corvane::LoadPlanetList()
{
    m_game.installCatalogue(m_catalogue);
    m_game.PanelPosition = 0;
    m_invasionPic->showView();
}

void Corvane::ArrangePlayerColumns()
{
    const int n = m_game.PlayerCount;
    for (int i = 1; i <= GameModel::MaxPlayers; ++i) {
        if (i > n) {
            HidePlayerColumn(i);
            continue;
        }
        PlayerControls &c = m_player[static_cast<std::size_t>(i)];
        const PlayerLayout::Column col = PlayerLayout::column(n, i);
        const int x = col.left;
        const int h = col.half;

        c.InvasionPlayer->move(c.InvasionPlayer->x(), PlayerLayout::invasionTop(n, i));
        c.PlayerName->setGeometry(x, c.PlayerName->y(), col.width - 1, c.PlayerName->height());
        c.RaceLabel->setGeometry(x, c.RaceLabel->y(), col.width - 1, c.RaceLabel->height());
        c.Race->setGeometry(x + 1, c.Race->y(), col.width - 2, c.Race->height());
        c.StatLine->move(x, c.StatLine->y());
        for (DesignLabel *label :
             {c.PlayerResources, c.PlayerInfluence, c.PlayerPlanets, c.PlayerCredits,
              c.PlayerGreenTech, c.PlayerBlueTech, c.PlayerRedTech, c.PlayerYellowTech})
            label->move(x + h - 20, label->y());
        c.SpaceDocks->move(x + h - 17, c.SpaceDocks->y());
        c.DockScroll->move(x + h - 1, c.DockScroll->y());
        for (QCheckBox *box : {c.Enviro, c.SarweenTools, c.Micro})
            box->move(x + h - 14, box->y());

        ShowPlayerColumn(i);
    }

    for (int k = 1; k <= n; ++k) {
        const PlayerLayout::Position pos = PlayerLayout::tradeLabel(n, k);
        m_player[static_cast<std::size_t>(k)].TradePlayer->move(pos.left, pos.top);
    }
}

void Corvane::HidePlayerColumn(int player)
{
    for (QWidget *w : m_player[static_cast<std::size_t>(player)].all())
        w->setVisible(false);
}

void Corvane::ShowPlayerColumn(int player)
{
    const PlayerControls &c = m_player[static_cast<std::size_t>(player)];
    for (QWidget *w : c.all()) {
        // Once the game has started the race lists are gone for good.
        w->setVisible(w != c.Race || !m_game.Started);
    }
}

void Corvane::UpdateValues()
{
    m_stats = computeStatistics(m_game);
    const Statistics &stats = m_stats;
    for (int i = 1; i <= GameModel::MaxPlayers; ++i) {
        const PlayerControls &c = m_player[static_cast<std::size_t>(i)];
        const PlayerFigures &shown = stats.Player[static_cast<std::size_t>(i)];
        // An unchanged text costs nothing, so every label is written every time.
        c.PlayerResources->setText(QString::number(shown.Resources));
        c.PlayerInfluence->setText(QString::number(shown.Influence));
        c.PlayerPlanets->setText(QString::number(shown.Planets));
        c.PlayerCredits->setText(QString::number(shown.Credits));
        c.PlayerRedTech->setText(QString::number(shown.RedTech));
        c.PlayerBlueTech->setText(QString::number(shown.BlueTech));
        c.PlayerGreenTech->setText(QString::number(shown.GreenTech));
        c.PlayerYellowTech->setText(QString::number(shown.YellowTech));
    }
    m_tradePic->tradeNumber()->setText(toQString(agreementCountSentence(stats.AgreementCount)));
    // Owners may have changed: the planet panel's view lists what they hold now.
    settlePanelPosition();
    m_invasionPic->showRows();
    // The trade panel draws the agreements in play from the game.
    m_tradePic->update();
    TurnOrder();
}

void Corvane::settlePanelPosition()
{
    m_game.PanelPosition
        = std::min(m_game.PanelPosition, largestPosition(m_game, m_game.PanelPlayer));
}

void Corvane::InvasionPlayer_Click(int index)
{
    m_game.PanelPlayer = index;
    // The new view starts at the old position, lowered to its largest one.
    settlePanelPosition();
    m_invasionPic->showView();
    keepGame(); // the view is part of the game a later start restores
}

void Corvane::PlanetScroller_Change(int position)
{
    m_game.PanelPosition = position;
    m_invasionPic->showRows();
    keepGame();
}

void Corvane::InvasionPlayer_DragDrop(int slot, int target)
{
    const Change change(this,
                        tr("Give %1 to %2")
                            .arg(toQString(m_game.Planets[static_cast<std::size_t>(slot)].Name),
                                 m_invasionPic->ownerLabel(target)->text()));
    // A drop on the planet's own holder has only cleared the highlights.
    if (!handOver(m_game, slot, target))
        return;
    UpdateValues();
    InvasionPlayer_Click(m_game.PanelPlayer);
}

void Corvane::TurnOrder()
{
    const TurnOrderList order = rankPlayers(m_game, m_stats);
    for (int rank = 1; rank <= GameModel::MaxPlayers; ++rank) {
        const int p = order[static_cast<std::size_t>(rank)];
        const PlayerFigures &figures = m_stats.Player[static_cast<std::size_t>(p)];
        const PlayerControls &row = m_player[static_cast<std::size_t>(rank)];
        row.PolPlay->setText(toQString(m_game.Players[static_cast<std::size_t>(p)].Name));
        row.PRes->setText(QString::number(figures.Resources));
        row.PInf->setText(QString::number(figures.Influence));
        const bool italic = showsLetnevItalics(m_game, p);
        for (DesignLabel *label : {row.PolPlay, row.PRes, row.PInf}) {
            QFont font = label->font();
            font.setItalic(italic);
            DesignFonts::apply(label, font);
        }
    }
}

void Corvane::Enviro_Click(int i)
{
    const Change change(this, tr("Enviro Comp. of %1").arg(playerCaption(i)));
    setupOf(i).Enviro = m_player[static_cast<std::size_t>(i)].Enviro->isChecked() ? 1 : 0;
    UpdateValues();
    EnableTechChecks(i);
}

void Corvane::SarweenTools_Click(int i)
{
    const Change change(this, tr("Sarween Tools of %1").arg(playerCaption(i)));
    setupOf(i).SarweenTools
        = m_player[static_cast<std::size_t>(i)].SarweenTools->isChecked() ? 1 : 0;
    UpdateValues();
}

void Corvane::Micro_Click(int i)
{
    const Change change(this, tr("Micro Tech. of %1").arg(playerCaption(i)));
    setupOf(i).Micro = m_player[static_cast<std::size_t>(i)].Micro->isChecked() ? 1 : 0;
    UpdateValues();
}

void Corvane::EnableTechChecks(int i)
{
    PlayerSetup &setup = setupOf(i);
    ::EnableTechChecks(setup);
    const PlayerControls &c = m_player[static_cast<std::size_t>(i)];
    c.SarweenTools->setEnabled(setup.SarweenToolsEnabled);
    c.Micro->setEnabled(setup.MicroEnabled);
}

void Corvane::DockScroll_Change(int i)
{
    const Change change(this, tr("Space Docks of %1").arg(playerCaption(i)));
    const PlayerControls &c = m_player[static_cast<std::size_t>(i)];
    setupOf(i).SpaceDocks = 10 - c.DockScroll->value();
    const QString caption = QString::number(setupOf(i).SpaceDocks);
    if (c.SpaceDocks->text() != caption) {
        c.SpaceDocks->setText(caption);
        SpaceDocks_Change(i);
    }
}

void Corvane::SpaceDocks_Change(int /*i*/)
{
    UpdateValues();
}

void Corvane::MenuLabour_Click()
{
    const Change change(this, tr("Labour Union"));
    // The menu item flips its own check mark; UpdateValues re-ranks as its last step.
    m_game.Law.LabourUnion = m_menuLabour->isChecked();
    UpdateValues();
}

void Corvane::MenuTavrin_Click()
{
    const Change change(this, tr("Tavrin house rules"));
    // Only the order of players equal in influence changes: no recomputation.
    m_game.Law.TavrinHouseRules = m_menuTavrin->isChecked();
    TurnOrder();
}

void Corvane::listRaces(bool expansion)
{
    const int listed = expansion ? int(RaceTable.size()) : BasicRaceCount;
    for (int i = 1; i <= GameModel::MaxPlayers; ++i) {
        QComboBox *list = m_player[static_cast<std::size_t>(i)].Race;
        while (list->count() > listed)
            list->removeItem(list->count() - 1);
        while (list->count() < listed)
            list->addItem(toQString(RaceTable[static_cast<std::size_t>(list->count())].name));
    }
}

void Corvane::OptionNormal_Click()
{
    const Change change(this, tr("Game Type"));
    if (m_game.ExpansionListed)
        listRaces(false);
    m_game.ExpansionListed = false;
    m_game.Type = GameType::Normal;
}

void Corvane::OptionExpand_Click()
{
    const Change change(this, tr("Game Type"));
    if (!m_game.ExpansionListed)
        listRaces(true);
    m_game.ExpansionListed = true;
    m_game.Type = GameType::Expansion;
}

void Corvane::Race_Click(int i)
{
    const Change change(this, tr("Race of %1").arg(playerCaption(i)));
    PlayerControls &c = m_player[static_cast<std::size_t>(i)];
    const QString race = c.Race->currentText();
    // A narrow column shows the start of the name, not its end.
    c.Race->lineEdit()->setCursorPosition(0);
    c.RaceLabel->setText(race);
    setupOf(i).Race = race.toStdString();

    const RaceInfo *info = findRace(setupOf(i).Race);
    PlayerRecord &player = m_game.Players[static_cast<std::size_t>(i)];
    player.RedCost = info ? info->red : 30;
    player.BlueCost = info ? info->blue : 30;
    player.YellowCost = info ? info->yellow : 30;
    player.GreenCost = info ? info->green : 30;

    // The earlier race's planets, conquests included, return to nobody.
    for (int p = 0; p < m_game.PlanetCount; ++p) {
        PlanetRecord &planet = m_game.Planets[static_cast<std::size_t>(p)];
        if (planet.Owner == i)
            planet.Owner = 0;
    }

    if (info) {
        // Its handler recomputes and sets the availability of the other two boxes.
        c.Enviro->setChecked(info->enviroComp);
        bool any = false;
        for (std::string_view home : info->homePlanets) {
            if (!home.empty()) {
                AssignHomePlanet(home, i);
                any = true;
            }
        }
        // A race without home planets takes the planets without a name.
        if (!any)
            AssignHomePlanet({}, i);
    }
    UpdateValues();
}

void Corvane::AssignHomePlanet(std::string_view name, int player)
{
    for (int p = 0; p < m_game.PlanetCount; ++p) {
        PlanetRecord &planet = m_game.Planets[static_cast<std::size_t>(p)];
        if (planet.Name == name)
            planet.Owner = static_cast<std::uint8_t>(player);
    }
}

void Corvane::StartGameButton_Click()
{
    m_game.Started = true;
    for (int i = 1; i <= GameModel::MaxPlayers; ++i)
        m_player[static_cast<std::size_t>(i)].Race->hide();
    // Uncovers the ranking table and the planet panel beneath.
    m_gameSetupPic->hide();
    UpdateValues();
    // There is no way back to set-up, so the history begins here.
    startFreshHistory();
    m_unsaved = true;
    keepGame();
}

void Corvane::PlayerName_Click(int i)
{
    const Change change(this, tr("Name of %1").arg(playerCaption(i)));
    m_game.NamedPlayer = i;
    const PlayerControls &c = m_player[static_cast<std::size_t>(i)];
    ColorSelectForm dialog(toQString(m_game.Players[static_cast<std::size_t>(i)].Name),
                           toQString(setupOf(i).ShortName), this);

    connect(&dialog, &ColorSelectForm::nameChanged, this, [this, &c, i](const QString &name) {
        m_game.Players[static_cast<std::size_t>(i)].Name = name.toStdString();
        setupOf(i).Named = true;
        c.PlayerName->setText(name);
        c.InvasionPlayer->setText(name);
    });
    connect(&dialog, &ColorSelectForm::shortNameChanged, this,
            [this, &c, i](const QString &shortName) {
                setupOf(i).ShortName = shortName.toStdString();
                c.TradePlayer->setText(shortName);
            });
    connect(&dialog, &ColorSelectForm::colourChosen, this,
            [this, &c, i](const QColor &back, const QColor &fore) {
                PlayerSetup &setup = setupOf(i);
                setup.NameBack = setup.TradeBack = Colour::fromRgb(back.rgb());
                setup.NameFore = setup.TradeFore = Colour::fromRgb(fore.rgb());
                c.PlayerName->setColours(back, fore);
                c.TradePlayer->setColours(back, fore);
            });

    const QScreen *screen = this->screen();
    const QRect area = screen ? screen->availableGeometry() : QRect();
    dialog.move(ColorSelectForm::placement(frameGeometry().topLeft(), c.PlayerName->pos(),
                                           dialog.size(), area));
    dialog.exec();
    // OK, Enter and Escape all end here: the ranking shows the new name.
    TurnOrder();
}

void Corvane::Quit_Click()
{
    // Closing the main window closes every other window.
    close();
    QCoreApplication::quit();
}

void Corvane::closeEvent(QCloseEvent *event)
{
    Form_Unload();
    event->accept();
}

void Corvane::Form_Unload()
{
    // The dice roller first and the notes last; the modal windows in between
    // cannot be open while the main window takes a close.
    if (m_diceForm)
        m_diceForm->close();
    for (QWidget *window : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (window->isWindow() && window != m_noteForm)
            window->close();
    }
    if (m_noteForm)
        m_noteForm->close();
}

void Corvane::runTrade(const TradeAction &action, const QString &what)
{
    const Change change(this, what);
    const TradeResult result = action(m_trade);
    if (result.info) {
        m_game.TradeInfo = *result.info;
        m_tradePic->info()->setText(toQString(m_game.TradeInfo));
    }
    if (result.recompute)
        UpdateValues(); // repaints the trade panel too
    else
        m_tradePic->update();
    m_menuTres->setChecked(m_game.Law.EconomicIndependance);
    m_menuTFree->setChecked(m_game.Law.FreeTrade);
    m_menuTRestr->setChecked(m_game.Law.TradeRestrictions);
}

void Corvane::Dice_Click()
{
    WindowDesign::showOnce(m_diceForm, [this] { return new DiceForm(this); });
}

void Corvane::Notes_Click()
{
    WindowDesign::showOnce(m_noteForm, [this] {
        auto *notes = new NoteForm(toQString(m_game.NotesText), this);
        connect(notes, &NoteForm::notesChanged, this, [this](const QString &text) {
            m_game.NotesText = text.toStdString();
            m_unsaved = true;
            keepGame();
        });
        return notes;
    });
}

void Corvane::Stech_Click()
{
    TechForm chart(this);
    chart.exec();
}

void Corvane::HTech_Click()
{
    TechForm2 chart(this);
    chart.exec();
}

void Corvane::MenuTechMod_Click()
{
    const Change change(this, tr("Tech Modifiers"));
    TechModForm dialog(
        {m_game.GreenModifier, m_game.BlueModifier, m_game.RedModifier, m_game.YellowModifier},
        this);
    connect(&dialog, &TechModForm::modifierChanged, this,
            [this](TechModForm::TechColour colour, std::int16_t modifier) {
                switch (colour) {
                case TechModForm::TechColour::Green:
                    setGreenModifier(modifier);
                    break;
                case TechModForm::TechColour::Blue:
                    setBlueModifier(modifier);
                    break;
                case TechModForm::TechColour::Red:
                    setRedModifier(modifier);
                    break;
                case TechModForm::TechColour::Yellow:
                    setYellowModifier(modifier);
                    break;
                }
                UpdateValues();
            });
    dialog.exec();
}

void Corvane::About_Click()
{
    AboutForm about(this);
    about.exec();
}

Corvane::Change::Change(Corvane *window, QString what)
    : m_window(window)
    , m_outer(window->m_changeDepth++ == 0)
    , m_what(std::move(what))
{
    if (m_outer)
        m_before = window->m_game;
}

Corvane::Change::~Change()
{
    --m_window->m_changeDepth;
    if (m_outer)
        m_window->endChange(m_before, m_what);
}

void Corvane::endChange(const GameModel &before, const QString &what)
{
    // The ranking follows the game whichever handler ran: a game back at its
    // start shows the start-up captions, as a game loaded in that state does.
    TurnOrder();
    showStartRanking();
    if (!sameRecordedInputs(before, m_game)) {
        m_history.push(new GameChange(what, before, m_game,
                                      [this](const GameModel &inputs) { restoreInputs(inputs); }));
        m_unsaved = true;
    } else if (before.TradeState == m_game.TradeState
               && before.TradeFirstPlayer == m_game.TradeFirstPlayer
               && before.TradeInfo == m_game.TradeInfo) {
        return;
    }
    // A trade selection in progress is kept too, though it is no step of the history.
    keepGame();
}

void Corvane::restoreInputs(const GameModel &inputs)
{
    GameModel game = inputs;
    game.NotesText = m_game.NotesText;
    game.PanelPlayer = m_game.PanelPlayer;
    game.PanelPosition = m_game.PanelPosition;
    m_game = game;
    showAll();
    m_unsaved = true;
    keepGame();
}

void Corvane::showStartRanking()
{
    // A game as it starts shows the ranking's design captions, as at start-up.
    if (m_game.Started || !sameRecordedInputs(m_game, freshGame()))
        return;
    for (int rank = 1; rank <= GameModel::MaxPlayers; ++rank) {
        const PlayerControls &row = m_player[static_cast<std::size_t>(rank)];
        row.PolPlay->setText(QStringLiteral("Player"));
        row.PRes->setText(QStringLiteral("0"));
        row.PInf->setText(QStringLiteral("0"));
    }
}

void Corvane::showGame(const GameModel &game)
{
    m_game = game;
    showAll();
    startFreshHistory();
}

GameModel Corvane::freshGame() const
{
    GameModel game;
    game.installCatalogue(m_catalogue);
    return game;
}

void Corvane::startFreshHistory()
{
    m_history.clear();
}

QString Corvane::playerCaption(int i) const
{
    const QString caption = m_player[static_cast<std::size_t>(i)].PlayerName->text();
    return caption.isEmpty() ? QString::fromStdString(defaultPlayerNameCaption(i)) : caption;
}

void Corvane::showAll()
{
    // Showing the game changes no input: the handlers that the controls would
    // run stay silent, and nothing joins the history.
    ++m_changeDepth;

    // The game type and the race lists it offers.
    {
        const QSignalBlocker normal(m_optionNormal);
        const QSignalBlocker expand(m_optionExpand);
        (m_game.ExpansionListed ? m_optionExpand : m_optionNormal)->setChecked(true);
    }
    listRaces(m_game.ExpansionListed);

    {
        const QSignalBlocker blocker(m_playNumScroll);
        m_playNumScroll->setValue(11 - m_game.PlayerCount);
    }
    for (int i = 1; i <= GameModel::MaxPlayers; ++i) {
        PlayerControls &c = m_player[static_cast<std::size_t>(i)];
        const PlayerSetup &setup = setupOf(i);
        const QString name = toQString(m_game.Players[static_cast<std::size_t>(i)].Name);

        c.PlayerName->setText(setup.Named ? name : toQString(defaultPlayerNameCaption(i)));
        c.PlayerName->setColours(setup.NameBack, setup.NameFore);
        c.InvasionPlayer->setText(setup.Named ? name : toQString(defaultInvasionCaption(i)));
        c.TradePlayer->setText(toQString(setup.ShortName));
        c.TradePlayer->setColours(setup.TradeBack, setup.TradeFore);

        c.RaceLabel->setText(toQString(setup.Race));
        const int listed
            = c.Race->findText(toQString(setup.Race), Qt::MatchExactly | Qt::MatchCaseSensitive);
        c.Race->setCurrentIndex(listed);
        if (listed < 0)
            c.Race->setEditText(toQString(setup.Race));
        c.Race->lineEdit()->setCursorPosition(0);

        for (const auto &[box, value] :
             {std::pair {c.Enviro, setup.Enviro}, std::pair {c.SarweenTools, setup.SarweenTools},
              std::pair {c.Micro, setup.Micro}}) {
            const QSignalBlocker blocker(box);
            box->setChecked(value != 0);
        }
        c.SarweenTools->setEnabled(setup.SarweenToolsEnabled);
        c.Micro->setEnabled(setup.MicroEnabled);
        {
            const QSignalBlocker blocker(c.DockScroll);
            c.DockScroll->setValue(10 - setup.SpaceDocks);
        }
        c.SpaceDocks->setText(QString::number(setup.SpaceDocks));
    }

    m_menuLabour->setChecked(m_game.Law.LabourUnion);
    m_menuTavrin->setChecked(m_game.Law.TavrinHouseRules);
    m_menuTres->setChecked(m_game.Law.EconomicIndependance);
    m_menuTFree->setChecked(m_game.Law.FreeTrade);
    m_menuTRestr->setChecked(m_game.Law.TradeRestrictions);
    // The selection goes on where the game left it.
    m_tradePic->info()->setText(toQString(m_game.TradeInfo));

    // Set-up or play: the set-up panel and the race lists are there only before START.
    m_gameSetupPic->setVisible(!m_game.Started);
    ArrangePlayerColumns();

    if (m_noteForm)
        m_noteForm->setNotes(toQString(m_game.NotesText));

    settlePanelPosition();
    m_invasionPic->showView();
    UpdateValues();
    showStartRanking();
    --m_changeDepth;
}

void Corvane::setAutosaveFolder(const QString &folder)
{
    m_autosaveFolder = folder;
    if (!folder.isEmpty())
        Autosave(folder).removeLeftovers();
}

void Corvane::keepGame()
{
    // Within a change the closing of the change keeps the game, once.
    if (m_autosaveFolder.isEmpty() || m_changeDepth > 0)
        return;
    const QString problem = Autosave(m_autosaveFolder).store(saveGame(m_game), m_unsaved);
    if (!problem.isEmpty() && !m_autosaveWarned) {
        // Said once: the game goes on, only the safety net is missing.
        m_autosaveWarned = true;
        QMessageBox::warning(this, windowTitle(),
                             tr("The game cannot be kept in %1:\n%2\nSave it to a file to keep it.")
                                 .arg(QDir::toNativeSeparators(m_autosaveFolder), problem));
    }
}

void Corvane::offerRecovery()
{
    if (m_autosaveFolder.isEmpty())
        return;
    const Autosave autosave(m_autosaveFolder);
    const std::optional<Autosave::Pending> pending = autosave.pending();
    if (!pending)
        return;
    // A game that cannot be continued stays where the user can still find it.
    const auto refuse = [&](const QString &reason) {
        autosave.setAside();
        QMessageBox::critical(this, windowTitle(),
                              tr("The game of the last run cannot be continued: %1.\n"
                                 "It is kept as %2.")
                                  .arg(reason, QDir::toNativeSeparators(autosave.backupPath(1))));
    };
    // One that cannot even be read is not offered.
    if (!pending->error.isEmpty()) {
        refuse(pending->error);
        return;
    }
    QMessageBox question(QMessageBox::Question, windowTitle(),
                         tr("The game last changed on %1 was not saved to a file.\n"
                            "Continue it?")
                             .arg(QLocale().toString(pending->changed, QLocale::LongFormat)),
                         QMessageBox::Yes | QMessageBox::No, this);
    question.setObjectName(QStringLiteral("ContinueGame"));
    question.setDefaultButton(QMessageBox::Yes);
    if (question.exec() != QMessageBox::Yes) {
        autosave.setAside();
        return;
    }
    const SavedGameResult loaded = loadGame(pending->game, freshGame());
    if (!loaded.game) {
        refuse(QString::fromStdString(loaded.error));
        return;
    }
    showGame(*loaded.game);
    m_unsaved = true;
}

void Corvane::New_Click()
{
    const bool inProgress
        = m_game.Started || !sameRecordedInputs(m_game, freshGame()) || !m_game.NotesText.empty();
    if (inProgress) {
        QMessageBox question(QMessageBox::Question, windowTitle(),
                             tr("Start a new game? The game in progress is kept as a backup."),
                             QMessageBox::Yes | QMessageBox::No, this);
        question.setObjectName(QStringLiteral("NewGameQuestion"));
        question.setDefaultButton(QMessageBox::No);
        if (question.exec() != QMessageBox::Yes)
            return;
    }
    if (!m_autosaveFolder.isEmpty() && m_unsaved)
        Autosave(m_autosaveFolder).setAside();
    showGame(freshGame());
    m_unsaved = false;
    keepGame();
}

void Corvane::setGamesFolder(const QString &folder)
{
    m_gamesFolder = folder;
}

QString Corvane::gamesFolder() const
{
    // A program started from the desktop may have / or a read-only folder as its
    // working folder, so the games live in the user's documents.
    return m_gamesFolder.isEmpty()
        ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
        : m_gamesFolder;
}

void Corvane::SGame_Click()
{
    SaveForm dialog(
        gamesFolder(),
        [this](const QString &path) {
            // A fresh account may have no documents folder yet; a folder the user
            // typed is theirs to make.
            const QString folder = gamesFolder();
            if (QFileInfo(path).absolutePath() == QDir(folder).absolutePath()
                && !QDir().mkpath(folder))
                return tr("cannot make the folder \"%1\"").arg(QDir::toNativeSeparators(folder));
            const std::string problem = writeSavedGame(path, m_game);
            if (!problem.empty())
                return QString::fromStdString(problem);
            m_unsaved = false;
            keepGame();
            return QString();
        },
        this);
    dialog.exec();
}

void Corvane::LGame_Click()
{
    LoadForm dialog(
        gamesFolder(),
        [this](const QString &path) {
            const SavedGameResult loaded = readSavedGame(path, freshGame());
            if (!loaded.game)
                return QString::fromStdString(loaded.error);
            // The game in progress, if it had changes not saved, stays as a backup.
            if (!m_autosaveFolder.isEmpty() && m_unsaved)
                Autosave(m_autosaveFolder).setAside();
            showGame(*loaded.game);
            m_unsaved = false;
            keepGame();
            return QString();
        },
        this);
    dialog.exec();
}

bool Corvane::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        for (int i = 1; i <= GameModel::MaxPlayers; ++i) {
            const PlayerControls &c = m_player[static_cast<std::size_t>(i)];
            if (watched != c.SpaceDocks)
                continue;
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Up || key == Qt::Key_Down) {
                c.DockScroll->triggerAction(key == Qt::Key_Up
                                                ? QAbstractSlider::SliderSingleStepSub
                                                : QAbstractSlider::SliderSingleStepAdd);
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}
