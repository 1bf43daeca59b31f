// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/corvane.h"

#include "dialogs/aboutform.h"
#include "dialogs/techchart.h"
#include "dialogs/techmodform.h"
#include "mainwindow/gamekeeper.h"
#include "mainwindow/mainmenus.h"
#include "mainwindow/panelkeys.h"
#include "mainwindow/playercolumn.h"
#include "mainwindow/rankingpanel.h"
#include "mainwindow/tablewindows.h"
#include "model/gamecommands.h"
#include "model/planetview.h"
#include "model/spokennames.h"
#include "model/statistics.h"
#include "planets/planetpanel.h"
#include "session/gamesession.h"
#include "session/screenawake.h"
#include "setup/colorselectform.h"
#include "setup/setuppanel.h"
#include "table/programsettings.h"
#include "trade/tradepanel.h"
#include "widgets/accessibility.h"
#include "widgets/designfonts.h"
#include "widgets/windowdesign.h"

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>

namespace {

constexpr int ClientWidth = 640;
constexpr int ClientHeight = 446;

// Options > Keep the Screen Awake, on unless the user turned it off.
const QString KeepAwakeKey = QStringLiteral("options/keepScreenAwake");

// Decodes UTF-8 using the view's own length, so the text needs no terminating zero.
QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QIcon programIcon()
{
    // Three sizes let QIcon pick a picture near the size asked for instead of scaling a single
    // one.
    QIcon icon;
    for (int size : {16, 32, 48})
        icon.addFile(QStringLiteral(":/icons/quellar-manager-%1.png").arg(size), QSize(size, size));
    return icon;
}

// Translates by name between the dialog's enum and the model's, so the two may number their
// colours differently.
TechColour modelColour(TechModForm::TechColour colour)
{
    switch (colour) {
    case TechModForm::TechColour::Green:
        return TechColour::Green;
    case TechModForm::TechColour::Blue:
        return TechColour::Blue;
    case TechModForm::TechColour::Red:
        return TechColour::Red;
    case TechModForm::TechColour::Yellow:
        // Yellow leaves the switch for the final return, which also gives the function a result
        // for a value outside the enum. With no default label, a compiler can still warn when a
        // new colour is not handled.
        break;
    }
    return TechColour::Yellow;
}

} // namespace

Corvane::Corvane(const std::vector<PlanetRecord> &catalogue, QWidget *parent)
    : QMainWindow(parent)
    , m_session(new GameSession(startState(catalogue), this))
{
    DesignFonts::load();
    m_keeper = new GameKeeper(*m_session, this);

    setObjectName(QStringLiteral("Corvane"));
    setWindowTitle(tr("Quellar Manager II"));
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

    m_menus = buildMainMenus(menuBar(), m_session->history());
    m_awake = new ScreenAwake(*m_session, this);
    const QVariant keepAwake = ProgramSettings().value(KeepAwakeKey);
    m_awake->setEnabled(!keepAwake.isValid() || keepAwake.toBool());
    m_menus.keepAwake->setChecked(m_awake->enabled());
    // This window follows the session first, the table windows after it.
    connect(m_session, &GameSession::changed, this, &Corvane::follow);
    m_tables = new TableWindows(*m_session, this, m_menus.keys);
    connectMenus(m_menus);

    // Stacking: the turn-order and planet panels lie beneath the set-up panel,
    // so they are created first.
    m_ranking = new RankingPanel(central);
    m_planetPanel = new PlanetPanel(central);
    m_planetPanel->move(163, 0);
    connect(m_planetPanel, &PlanetPanel::ownerClicked, this, &Corvane::InvasionPlayer_Click);
    connect(m_planetPanel, &PlanetPanel::positionChanged, this, &Corvane::PlanetScroller_Change);
    connect(m_planetPanel, &PlanetPanel::planetDropped, this, &Corvane::InvasionPlayer_DragDrop);
    m_setupPanel = new SetupPanel(central);
    connect(m_setupPanel, &SetupPanel::playerCountChosen, this, &Corvane::PlayNumScroll_Change);
    connect(m_setupPanel, &SetupPanel::gameTypeChosen, this, &Corvane::Option_Click);
    connect(m_setupPanel, &SetupPanel::startClicked, this, &Corvane::StartGameButton_Click);

    m_tradePanel = new TradePanel(central);
    m_tradePanel->move(338, 0);
    connect(m_tradePanel, &TradePanel::addClicked, this,
            [this] { runTrade(&TradeSelection::pressAdd, tr("Trade Agreement")); });
    connect(m_tradePanel, &TradePanel::removeClicked, this,
            [this] { runTrade(&TradeSelection::pressRemove, tr("Trade Agreement")); });
    connect(m_tradePanel, &TradePanel::playerClicked, this, [this](int i) {
        runTrade([i](TradeSelection &trade) { return trade.pickPlayer(i); }, tradeStepName(i));
    });

    PlayerColumn::buildHeadings(central);
    for (int i = 1; i <= GameModel::MaxPlayers; ++i) {
        m_columns[static_cast<std::size_t>(i)] = new PlayerColumn(i, central);
        connectColumn(i);
    }

    new PanelKeys(this, {m_setupPanel, m_ranking, m_planetPanel, m_tradePanel, central, [this] {
                             return m_session->game().Started;
                         }});

    // The client area keeps its size; the window wraps it and the menu bar.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // Centred on the screen.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        const QSize size = sizeHint();
        move(available.left() + (available.width() - size.width()) / 2,
             available.top() + (available.height() - size.height()) / 2);
    }
    refresh(true);
}

Corvane::~Corvane()
{
    // The session outlives this window's own members: it must find no follower
    // of this window as it goes.
    disconnect(m_session, nullptr, this, nullptr);
}

void Corvane::connectMenus(const MainMenus &menus)
{
    connect(menus.newGame, &QAction::triggered, m_keeper, &GameKeeper::newGame);
    connect(menus.loadGame, &QAction::triggered, m_keeper, &GameKeeper::loadGame);
    connect(menus.saveGame, &QAction::triggered, m_keeper, &GameKeeper::saveGame);
    connect(menus.quit, &QAction::triggered, this, &Corvane::Quit_Click);
    connect(menus.tavrin, &QAction::triggered, this, &Corvane::MenuTavrin_Click);
    connect(menus.keepAwake, &QAction::triggered, this, &Corvane::MenuKeepAwake_Click);
    connect(menus.standardChart, &QAction::triggered, this, &Corvane::Stech_Click);
    connect(menus.hopesEndChart, &QAction::triggered, this, &Corvane::HTech_Click);
    connect(menus.techModifiers, &QAction::triggered, this, &Corvane::MenuTechMod_Click);
    connect(menus.labour, &QAction::triggered, this, &Corvane::MenuLabour_Click);
    connect(menus.economicIndependance, &QAction::triggered, this, [this] {
        runTrade(&TradeSelection::toggleEconomicIndependance, tr("Economic Independance"));
    });
    connect(menus.freeTrade, &QAction::triggered, this,
            [this] { runTrade(&TradeSelection::toggleFreeTrade, tr("Free Trade")); });
    connect(menus.tradeRestrictions, &QAction::triggered, this, [this] {
        runTrade(&TradeSelection::toggleTradeRestrictions, tr("Trade Restrictions"));
    });
    connect(menus.tradeStop, &QAction::triggered, this,
            [this] { runTrade(&TradeSelection::stopTrade, tr("Trade Stop")); });
    connect(menus.about, &QAction::triggered, this, &Corvane::About_Click);
    m_tables->connectMenus(menus);
}

void Corvane::connectColumn(int i)
{
    PlayerColumn *column = m_columns[static_cast<std::size_t>(i)];
    connect(column, &PlayerColumn::nameClicked, this, [this, i] { PlayerName_Click(i); });
    connect(column, &PlayerColumn::raceChosen, this,
            [this, i](const QString &race) { Race_Click(i, race); });
    connect(column, &PlayerColumn::techBoxClicked, this,
            [this, i](TechCheck box, bool ticked) { TechBox_Click(i, box, ticked); });
    // docksChanged carries the new count itself, while docksStepped carries a difference that
    // SpaceDocks_Step adds to the count in the model.
    connect(column, &PlayerColumn::docksChanged, this,
            [this, i](int docks) { DockScroll_Change(i, docks); });
    connect(column, &PlayerColumn::docksStepped, this,
            [this, i](int step) { SpaceDocks_Step(i, step); });
}

const GameModel &Corvane::game() const
{
    return m_session->game();
}

GameModel Corvane::freshGame() const
{
    return m_session->startState();
}

void Corvane::showGame(const GameModel &game)
{
    m_session->replace(game);
}

void Corvane::setAutosaveFolder(const QString &folder)
{
    m_session->setAutosaveFolder(folder);
}

void Corvane::offerRecovery()
{
    m_keeper->offerRecovery();
}

void Corvane::setGamesFolder(const QString &folder)
{
    m_keeper->setGamesFolder(folder);
}

void Corvane::follow(const SessionChange &change)
{
    refresh(change.whole());
    // What a step changed is heard where the keyboard is.
    if (change.beforeStep) {
        Accessibility::announce(focusWidget() ? focusWidget() : this,
                                toQString(spokenNews(*change.beforeStep, m_session->game())));
    }
}

// A partial refresh: text in an open notes window stays, and the planet view is rebuilt only if
// the view chosen has changed.
void Corvane::UpdateValues()
{
    refresh(false);
}

void Corvane::ArrangePlayerColumns()
{
    const GameModel &game = m_session->game();
    for (int i = 1; i <= GameModel::MaxPlayers; ++i)
        m_columns[static_cast<std::size_t>(i)]->place(game.PlayerCount, game.Started);
    m_placedFor = game.PlayerCount;
    m_placedStarted = game.Started;
}

void Corvane::refresh(bool whole)
{
    const GameModel &game = m_session->game();
    const Statistics stats = computeStatistics(game);

    // Set-up or play: the set-up panel and the race lists are there only before START.
    // Tab passes by what the opaque set-up panel covers.
    m_setupPanel->showGame(game);
    m_planetPanel->setTabStops(game.Started);
    if (m_placedFor != game.PlayerCount || m_placedStarted != int(game.Started))
        ArrangePlayerColumns();
    for (int i = 1; i <= GameModel::MaxPlayers; ++i) {
        PlayerColumn *column = m_columns[static_cast<std::size_t>(i)];
        column->listRaces(game.ExpansionListed);
        column->showGame(game, stats.Player[static_cast<std::size_t>(i)]);
    }

    m_menus.labour->setChecked(game.Law.LabourUnion);
    m_menus.tavrin->setChecked(game.Law.TavrinHouseRules);
    m_menus.economicIndependance->setChecked(game.Law.EconomicIndependance);
    m_menus.freeTrade->setChecked(game.Law.FreeTrade);
    m_menus.tradeRestrictions->setChecked(game.Law.TradeRestrictions);

    // A game back at its start shows the ranking's start-up captions.
    m_ranking->showGame(game, stats,
                        !game.Started && sameRecordedInputs(game, m_session->startState()));

    // A new view also clears the drag highlights; owners that changed only
    // change the rows.
    m_planetPanel->setGame(game);
    m_planetPanel->showOwners();
    if (whole || m_shownView != game.PanelPlayer)
        m_planetPanel->showView();
    else
        m_planetPanel->showRows();
    m_shownView = game.PanelPlayer;
    m_tradePanel->showGame(game, stats.AgreementCount);
    emit refreshed();
}

void Corvane::act(const QString &what, const std::function<void(GameModel &)> &command)
{
    m_session->act(what, command);
}

// The step a click on player i's trade label makes: an agreement made or broken
// is named for its two players, in the order they were clicked; a click while
// the barred pair is chosen is a step of that law.
QString Corvane::tradeStepName(int i) const
{
    const GameModel &game = m_session->game();
    const QString first = playerCaption(game.TradeFirstPlayer);
    switch (game.TradeState) {
    case TradeSelection::BarFirst:
    case TradeSelection::BarSecond:
        return tr("Economic Independance");
    case TradeSelection::AddSecond:
        return tr("Trade Agreement: %1 and %2").arg(first, playerCaption(i));
    case TradeSelection::RemoveSecond:
        return tr("Remove Trade Agreement: %1 and %2").arg(first, playerCaption(i));
    default:
        return tr("Trade Agreement");
    }
}

QString Corvane::playerCaption(int i) const
{
    return toQString(tableName(m_session->game(), i));
}

void Corvane::PlayNumScroll_Change(int players)
{
    act(tr("Number of Players"), [players](GameModel &g) { setPlayerCount(g, players); });
}

void Corvane::Option_Click(GameType type)
{
    act(tr("Game Type"), [type](GameModel &g) { setGameType(g, type); });
}

void Corvane::Race_Click(int i, const QString &race)
{
    act(tr("Race of %1").arg(playerCaption(i)),
        [i, race = race.toStdString()](GameModel &g) { chooseRace(g, i, race); });
}

void Corvane::StartGameButton_Click()
{
    m_session->startPlay();
}

void Corvane::TechBox_Click(int i, TechCheck box, bool ticked)
{
    // The chosen text still holds its %1, which the next statement fills with the player's
    // caption. Any box other than the two tested gets the Micro Tech. name.
    const QString name = box == TechCheck::EnviroComp ? tr("Enviro Comp. of %1")
        : box == TechCheck::SarweenTools              ? tr("Sarween Tools of %1")
                                                      : tr("Micro Tech. of %1");
    act(name.arg(playerCaption(i)), [=](GameModel &g) { setTechBox(g, i, box, ticked); });
}

void Corvane::DockScroll_Change(int i, int docks)
{
    act(tr("Space Docks of %1").arg(playerCaption(i)),
        [=](GameModel &g) { setSpaceDocks(g, i, docks); });
}

void Corvane::SpaceDocks_Step(int i, int step)
{
    act(tr("Space Docks of %1").arg(playerCaption(i)), [=](GameModel &g) {
        // The count is read inside the command, from the model being changed: with 3 docks, a step
        // of -1 asks for 2.
        setSpaceDocks(g, i, g.Setup[static_cast<std::size_t>(i)].SpaceDocks + step);
    });
}

void Corvane::MenuLabour_Click()
{
    // Reverses the model's flag and ignores the menu's tick, which the click has already changed;
    // refresh sets the tick from the model again.
    act(tr("Labour Union"), [](GameModel &g) { setLabourUnion(g, !g.Law.LabourUnion); });
}

void Corvane::MenuTavrin_Click()
{
    act(tr("Tavrin house rules"),
        [](GameModel &g) { setTavrinHouseRules(g, !g.Law.TavrinHouseRules); });
}

void Corvane::MenuKeepAwake_Click(bool on)
{
    m_awake->setEnabled(on);
    ProgramSettings().setValue(KeepAwakeKey, on);
}

void Corvane::InvasionPlayer_Click(int index)
{
    // A view chosen, even the one shown, is shown anew: that clears the drag's
    // highlights. It is no step of the history, but it is kept for a later start.
    m_shownView = -1;
    act(tr("View"), [index](GameModel &g) { setPanelView(g, index); });
}

void Corvane::PlanetScroller_Change(int position)
{
    act(tr("View"), [position](GameModel &g) { setPanelPosition(g, position); });
}

void Corvane::InvasionPlayer_DragDrop(int slot, int target)
{
    const GameModel &game = m_session->game();
    act(tr("Give %1 to %2")
            .arg(toQString(game.Planets[static_cast<std::size_t>(slot)].Name),
                 target == 0 ? toQString(ownerCaption(game, 0)) : playerCaption(target)),
        [=](GameModel &g) { handOver(g, slot, target); });
}

void Corvane::runTrade(const TradeAction &action, const QString &what)
{
    // The rule writes the information label's text into the game itself.
    m_session->trade(what, [&action](TradeSelection &trade) { action(trade); });
}

void Corvane::PlayerName_Click(int i)
{
    const GameSession::Step step(*m_session, tr("Name of %1").arg(playerCaption(i)));
    const GameModel &game = m_session->game();
    const auto slot = static_cast<std::size_t>(i);
    ColorSelectForm dialog({i, toQString(game.Players[slot].Name),
                            toQString(game.Setup[slot].ShortName),
                            toQColor(game.Setup[slot].NameBack)},
                           this);
    // Every keystroke and every colour shows at once.
    connect(&dialog, &ColorSelectForm::nameChanged, this, [this, i](const QString &name) {
        m_session->edit([&](GameModel &g) { setPlayerName(g, i, name.toStdString()); });
    });
    connect(&dialog, &ColorSelectForm::shortNameChanged, this, [this, i](const QString &shortName) {
        m_session->edit([&](GameModel &g) { setShortName(g, i, shortName.toStdString()); });
    });
    connect(&dialog, &ColorSelectForm::colourChosen, this,
            [this, i](const QColor &back, const QColor &fore) {
                m_session->edit([&](GameModel &g) {
                    setPlayerColours(g, i, Colour::fromRgb(back.rgb()),
                                     Colour::fromRgb(fore.rgb()));
                });
            });

    const QScreen *screen = this->screen();
    const QRect area = screen ? screen->availableGeometry() : QRect();
    dialog.move(ColorSelectForm::placement(
        frameGeometry().topLeft(), m_columns[slot]->nameLabel()->pos(), dialog.size(), area));
    WindowDesign::runModal(dialog);
}

void Corvane::MenuTechMod_Click()
{
    const GameSession::Step step(*m_session, tr("Tech Modifiers"));
    const GameModel &game = m_session->game();
    TechModForm dialog({modifier(game, TechColour::Green), modifier(game, TechColour::Blue),
                        modifier(game, TechColour::Red), modifier(game, TechColour::Yellow)},
                       this);
    connect(&dialog, &TechModForm::modifierChanged, this,
            [this](TechModForm::TechColour colour, std::int16_t value) {
                m_session->edit([&](GameModel &g) { setModifier(g, modelColour(colour), value); });
            });
    WindowDesign::runModal(dialog);
}

void Corvane::Stech_Click()
{
    TechChart chart(standardTechChart(), this);
    WindowDesign::runModal(chart);
}

void Corvane::HTech_Click()
{
    TechChart chart(hopesEndTechChart(), this);
    WindowDesign::runModal(chart);
}

void Corvane::About_Click()
{
    AboutForm about(this);
    WindowDesign::runModal(about);
}

void Corvane::Quit_Click()
{
    // Closing the main window closes every other window.
    close();
    // close() delivers the close event before it returns, so closeEvent has already flushed the
    // game when quitting begins.
    QCoreApplication::quit();
}

bool Corvane::event(QEvent *event)
{
    // The icon's pictures are read once the window has painted for the first
    // time, so that they do not hold up its first appearance.
    if (event->type() == QEvent::Paint && !m_iconAsked) {
        m_iconAsked = true;
        QMetaObject::invokeMethod(
            this, [this] { setWindowIcon(programIcon()); }, Qt::QueuedConnection);
    }
    return QMainWindow::event(event);
}

void Corvane::closeEvent(QCloseEvent *event)
{
    // Closing the main window closes every other window, never refused.
    m_tables->closeAll();
    // The program ends: the desktop may blank the screen again.
    m_awake->letGo();
    // What is on the disk is the game on screen, the planet panel's view included.
    m_session->flush();
    event->accept();
}
