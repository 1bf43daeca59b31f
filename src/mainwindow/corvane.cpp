// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/corvane.h"

#include "dialogs/aboutform.h"
#include "dialogs/diceform.h"
#include "dialogs/noteform.h"
#include "dialogs/techform.h"
#include "dialogs/techform2.h"
#include "dialogs/techmodform.h"
#include "dialogs/windowdesign.h"
#include "mainwindow/gamekeeper.h"
#include "mainwindow/mainmenus.h"
#include "mainwindow/panelkeys.h"
#include "mainwindow/playercolumn.h"
#include "mainwindow/rankingpanel.h"
#include "model/gamecommands.h"
#include "model/planetview.h"
#include "model/standings.h"
#include "planets/planetpanel.h"
#include "setup/colorselectform.h"
#include "setup/setuppanel.h"
#include "table/chartsloader.h"
#include "table/historyexport.h"
#include "table/historyview.h"
#include "table/standingsexport.h"
#include "table/standingswindow.h"
#include "table/tablecharts.h"
#include "trade/tradepanel.h"
#include "widgets/designfonts.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QIcon>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QUndoStack>

namespace {

constexpr int ClientWidth = 640;
constexpr int ClientHeight = 446;

QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QIcon programIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48})
        icon.addFile(QStringLiteral(":/icons/quellar-manager-%1.png").arg(size), QSize(size, size));
    return icon;
}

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
        break;
    }
    return TechColour::Yellow;
}

} // namespace

Corvane::Corvane(const std::vector<PlanetRecord> &catalogue, QWidget *parent)
    : QMainWindow(parent)
    , m_game(startState(catalogue))
{
    DesignFonts::load();
    m_keeper = new GameKeeper(m_game, m_game, this, [this](bool whole) {
        // A game shown whole may list other planets than the position was made for.
        if (whole)
            settlePanelPosition(m_game);
        refresh(whole);
    });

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

    m_menus = buildMainMenus(menuBar(), history());
    connectMenus(m_menus);

    // Stacking: the turn-order and planet panels lie beneath the set-up panel,
    // so they are created first.
    m_ranking = new RankingPanel(central);
    m_invasionPic = new PlanetPanel(central);
    m_invasionPic->move(163, 0);
    m_invasionPic->setGame(&m_game);
    connect(m_invasionPic, &PlanetPanel::ownerClicked, this, &Corvane::InvasionPlayer_Click);
    connect(m_invasionPic, &PlanetPanel::positionChanged, this, &Corvane::PlanetScroller_Change);
    connect(m_invasionPic, &PlanetPanel::planetDropped, this, &Corvane::InvasionPlayer_DragDrop);
    m_gameSetupPic = new SetupPanel(central);
    connect(m_gameSetupPic, &SetupPanel::playerCountChosen, this, &Corvane::PlayNumScroll_Change);
    connect(m_gameSetupPic, &SetupPanel::gameTypeChosen, this, &Corvane::Option_Click);
    connect(m_gameSetupPic, &SetupPanel::startClicked, this, &Corvane::StartGameButton_Click);

    m_tradePic = new TradePanel(central);
    m_tradePic->move(338, 0);
    m_tradePic->setGame(&m_game);
    connect(m_tradePic, &TradePanel::addClicked, this,
            [this] { runTrade(&TradeSelection::pressAdd, tr("Trade Agreement")); });
    connect(m_tradePic, &TradePanel::removeClicked, this,
            [this] { runTrade(&TradeSelection::pressRemove, tr("Trade Agreement")); });
    connect(m_tradePic, &TradePanel::playerClicked, this, [this](int i) {
        runTrade([i](TradeSelection &trade) { return trade.pickPlayer(i); }, tradeStepName(i));
    });

    PlayerColumn::buildHeadings(central);
    for (int i = 1; i <= GameModel::MaxPlayers; ++i) {
        m_columns[static_cast<std::size_t>(i)] = new PlayerColumn(i, central);
        connectColumn(i);
    }

    new PanelKeys(this, {m_gameSetupPic, m_ranking, m_invasionPic, m_tradePic, central, [this] {
                             return m_game.Started;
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
    // The keeper outlives this window's own members: its history, cleared as it
    // goes, must find no follower of this window.
    disconnect(history(), nullptr, this, nullptr);
}

void Corvane::connectMenus(const MainMenus &menus)
{
    connect(menus.newGame, &QAction::triggered, m_keeper, &GameKeeper::newGame);
    connect(menus.loadGame, &QAction::triggered, m_keeper, &GameKeeper::loadGame);
    connect(menus.saveGame, &QAction::triggered, m_keeper, &GameKeeper::saveGame);
    connect(menus.quit, &QAction::triggered, this, &Corvane::Quit_Click);
    connect(menus.tavrin, &QAction::triggered, this, &Corvane::MenuTavrin_Click);
    connect(menus.notes, &QAction::triggered, this, &Corvane::Notes_Click);
    connect(menus.dice, &QAction::triggered, this, &Corvane::Dice_Click);
    connect(menus.viewHistory, &QAction::triggered, this, &Corvane::ViewHistory_Click);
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
    connect(menus.viewStandings, &QAction::triggered, this, &Corvane::ViewStandings_Click);
    connect(menus.exportStandings, &QAction::triggered, this, &Corvane::ExportStandings_Click);
    // The standings name the last step: an undo shows the game before the
    // history moves, so they follow both.
    connect(this, &Corvane::refreshed, this, &Corvane::showStandings);
    connect(history(), &QUndoStack::indexChanged, this, &Corvane::showStandings);
    connect(menus.viewCharts, &QAction::triggered, this, &Corvane::ViewCharts_Click);
    connect(menus.exportHistory, &QAction::triggered, this, &Corvane::ExportHistory_Click);
    connect(menus.printStandings, &QAction::triggered, this, &Corvane::PrintStandings_Click);
    // The chart follows every change of the game and of its history; an undo
    // changes the game before the history moves, so the chart reads both later.
    const auto follow = [this] {
        if (m_chartsForm)
            m_chartsForm->gameChanged();
    };
    connect(this, &Corvane::refreshed, this, follow);
    connect(history(), &QUndoStack::indexChanged, this, follow);
}

void Corvane::connectColumn(int i)
{
    PlayerColumn *column = m_columns[static_cast<std::size_t>(i)];
    connect(column, &PlayerColumn::nameClicked, this, [this, i] { PlayerName_Click(i); });
    connect(column, &PlayerColumn::raceChosen, this,
            [this, i](const QString &race) { Race_Click(i, race); });
    connect(column, &PlayerColumn::techBoxClicked, this,
            [this, i](TechCheck box, bool ticked) { TechBox_Click(i, box, ticked); });
    connect(column, &PlayerColumn::docksChanged, this,
            [this, i](int docks) { DockScroll_Change(i, docks); });
    connect(column, &PlayerColumn::docksStepped, this,
            [this, i](int step) { SpaceDocks_Step(i, step); });
}

QUndoStack *Corvane::history()
{
    return m_keeper->history();
}

GameModel Corvane::freshGame() const
{
    return m_keeper->start();
}

void Corvane::showGame(const GameModel &game)
{
    m_keeper->showGame(game);
}

void Corvane::setAutosaveFolder(const QString &folder)
{
    m_keeper->setAutosaveFolder(folder);
}

void Corvane::offerRecovery()
{
    m_keeper->offerRecovery();
}

void Corvane::setGamesFolder(const QString &folder)
{
    m_keeper->setGamesFolder(folder);
}

void Corvane::UpdateValues()
{
    refresh(false);
}

void Corvane::ArrangePlayerColumns()
{
    for (int i = 1; i <= GameModel::MaxPlayers; ++i)
        m_columns[static_cast<std::size_t>(i)]->place(m_game.PlayerCount, m_game.Started);
    m_placedFor = m_game.PlayerCount;
    m_placedStarted = m_game.Started;
}

void Corvane::refresh(bool whole)
{
    m_stats = computeStatistics(m_game);

    // Set-up or play: the set-up panel and the race lists are there only before START.
    // Tab passes by what the opaque set-up panel covers.
    m_gameSetupPic->show(m_game);
    m_invasionPic->setTabStops(m_game.Started);
    if (m_placedFor != m_game.PlayerCount || m_placedStarted != int(m_game.Started))
        ArrangePlayerColumns();
    for (int i = 1; i <= GameModel::MaxPlayers; ++i) {
        PlayerColumn *column = m_columns[static_cast<std::size_t>(i)];
        column->listRaces(m_game.ExpansionListed);
        column->show(m_game, m_stats.Player[static_cast<std::size_t>(i)]);
    }

    m_menus.labour->setChecked(m_game.Law.LabourUnion);
    m_menus.tavrin->setChecked(m_game.Law.TavrinHouseRules);
    m_menus.economicIndependance->setChecked(m_game.Law.EconomicIndependance);
    m_menus.freeTrade->setChecked(m_game.Law.FreeTrade);
    m_menus.tradeRestrictions->setChecked(m_game.Law.TradeRestrictions);

    // A game back at its start shows the ranking's start-up captions.
    m_ranking->show(m_game, m_stats,
                    !m_game.Started && sameRecordedInputs(m_game, m_keeper->start()));

    // A new view also clears the drag highlights; owners that changed only
    // change the rows.
    m_invasionPic->showOwners();
    if (whole || m_shownView != m_game.PanelPlayer)
        m_invasionPic->showView();
    else
        m_invasionPic->showRows();
    m_shownView = m_game.PanelPlayer;
    m_tradePic->showGame(m_stats.AgreementCount);

    if (whole && m_noteForm)
        m_noteForm->setNotes(toQString(m_game.NotesText));
    emit refreshed();
}

void Corvane::act(const QString &what, const std::function<void(GameModel &)> &command)
{
    const GameKeeper::Step step(*m_keeper, what);
    command(m_game);
}

// The step a click on player i's trade label makes: an agreement made or broken
// is named for its two players, in the order they were clicked; a click while
// the barred pair is chosen is a step of that law.
QString Corvane::tradeStepName(int i) const
{
    const QString first = playerCaption(m_game.TradeFirstPlayer);
    switch (m_game.TradeState) {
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
    return toQString(tableName(m_game, i));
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
    startPlay(m_game);
    refresh(false);
    // There is no way back to set-up, so the history begins here.
    m_keeper->beginHistory();
}

void Corvane::TechBox_Click(int i, TechCheck box, bool ticked)
{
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
        setSpaceDocks(g, i, g.Setup[static_cast<std::size_t>(i)].SpaceDocks + step);
    });
}

void Corvane::MenuLabour_Click()
{
    act(tr("Labour Union"), [](GameModel &g) { setLabourUnion(g, !g.Law.LabourUnion); });
}

void Corvane::MenuTavrin_Click()
{
    act(tr("Tavrin house rules"),
        [](GameModel &g) { setTavrinHouseRules(g, !g.Law.TavrinHouseRules); });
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
    act(tr("Give %1 to %2")
            .arg(toQString(m_game.Planets[static_cast<std::size_t>(slot)].Name),
                 target == 0 ? toQString(ownerCaption(m_game, 0)) : playerCaption(target)),
        [=](GameModel &g) { handOver(g, slot, target); });
}

void Corvane::runTrade(const TradeAction &action, const QString &what)
{
    // The rule writes the information label's text into the game itself.
    act(what, [this, &action](GameModel &) { action(m_trade); });
}

void Corvane::PlayerName_Click(int i)
{
    const GameKeeper::Step step(*m_keeper, tr("Name of %1").arg(playerCaption(i)));
    const auto slot = static_cast<std::size_t>(i);
    m_game.NamedPlayer = i;
    ColorSelectForm dialog({i, toQString(m_game.Players[slot].Name),
                            toQString(m_game.Setup[slot].ShortName),
                            toQColor(m_game.Setup[slot].NameBack)},
                           this);
    // Every keystroke and every colour shows at once.
    connect(&dialog, &ColorSelectForm::nameChanged, this, [this, i](const QString &name) {
        setPlayerName(m_game, i, name.toStdString());
        m_keeper->refreshNow();
    });
    connect(&dialog, &ColorSelectForm::shortNameChanged, this, [this, i](const QString &shortName) {
        setShortName(m_game, i, shortName.toStdString());
        m_keeper->refreshNow();
    });
    connect(&dialog, &ColorSelectForm::colourChosen, this,
            [this, i](const QColor &back, const QColor &fore) {
                setPlayerColours(m_game, i, Colour::fromRgb(back.rgb()),
                                 Colour::fromRgb(fore.rgb()));
                m_keeper->refreshNow();
            });

    const QScreen *screen = this->screen();
    const QRect area = screen ? screen->availableGeometry() : QRect();
    dialog.move(ColorSelectForm::placement(
        frameGeometry().topLeft(), m_columns[slot]->nameLabel()->pos(), dialog.size(), area));
    WindowDesign::runModal(dialog);
}

void Corvane::MenuTechMod_Click()
{
    const GameKeeper::Step step(*m_keeper, tr("Tech Modifiers"));
    TechModForm dialog({modifier(m_game, TechColour::Green), modifier(m_game, TechColour::Blue),
                        modifier(m_game, TechColour::Red), modifier(m_game, TechColour::Yellow)},
                       this);
    connect(&dialog, &TechModForm::modifierChanged, this,
            [this](TechModForm::TechColour colour, std::int16_t value) {
                setModifier(m_game, modelColour(colour), value);
                m_keeper->refreshNow();
            });
    WindowDesign::runModal(dialog);
}

void Corvane::Dice_Click()
{
    WindowDesign::showOnce(m_diceForm, [this] {
        auto *dice = new DiceForm(this);
        // The main window's keys work while the dice roller has the keyboard.
        dice->addActions(m_menus.keys);
        return dice;
    });
}

void Corvane::Notes_Click()
{
    WindowDesign::showOnce(m_noteForm, [this] {
        auto *notes = new NoteForm(toQString(m_game.NotesText), this);
        // The main window's keys work while the notes have the keyboard; the box
        // keeps its editing keys.
        notes->addActions(m_menus.keys);
        connect(notes, &NoteForm::notesChanged, this, [this](const QString &text) {
            act(tr("Notes"), [text = text.toStdString()](GameModel &g) { g.NotesText = text; });
        });
        return notes;
    });
}

void Corvane::ViewHistory_Click()
{
    WindowDesign::showOnce(m_historyView, [this] {
        auto *view = new HistoryView(
            history(), [this](int step) { return m_keeper->step(step).Made; }, this);
        // The main window's keys work while the history has the keyboard.
        view->addActions(m_menus.keys);
        connect(view, &HistoryView::stepChosen, m_keeper, &GameKeeper::goToStep);
        return view;
    });
}

void Corvane::Stech_Click()
{
    TechForm chart(this);
    WindowDesign::runModal(chart);
}

void Corvane::HTech_Click()
{
    TechForm2 chart(this);
    WindowDesign::runModal(chart);
}

void Corvane::About_Click()
{
    AboutForm about(this);
    WindowDesign::runModal(about);
}

void Corvane::ViewStandings_Click()
{
    const bool opening = !m_standings;
    WindowDesign::showOnce(m_standings, [this] {
        auto *standings = new StandingsWindow(this);
        // The main window's keys work while the standings have the keyboard.
        standings->addActions(m_menus.keys);
        return standings;
    });
    if (opening)
        showStandings();
}

void Corvane::showStandings()
{
    if (!m_standings)
        return;
    StandingsWindow::LastChange last;
    if (const int done = history()->index(); done > 0)
        last = {toQString(m_keeper->step(done - 1).Name), m_keeper->step(done - 1).Made};
    m_standings->showStandings(m_game, computeStandings(m_game, m_stats), last);
}

void Corvane::ExportStandings_Click()
{
    StandingsExport::exportWithDialog(this, computeStandings(m_game, m_stats));
}

void Corvane::ViewCharts_Click()
{
    TableCharts *table = tableCharts();
    if (!table)
        return;
    WindowDesign::showOnce(m_chartsForm, [this, table] {
        ScoreChartsWindow *charts
            = table->scoreCharts([this] { return m_keeper->stepsDone(); }, this);
        // The main window's keys work while the charts have the keyboard.
        charts->addActions(m_menus.keys);
        return charts;
    });
}

void Corvane::ExportHistory_Click()
{
    HistoryExport::run(this, m_keeper->stepsDone());
}

void Corvane::PrintStandings_Click()
{
    TableCharts *table = tableCharts();
    if (!table)
        return;
    // The chart printed is the one the table is looking at.
    const QString pdf = table->printStandings(
        this, m_keeper->stepsDone(), m_chartsForm ? m_chartsForm->choice() : ChartChoice {},
        HistoryExport::folder());
    if (!pdf.isEmpty())
        HistoryExport::rememberFolder(QFileInfo(pdf).absolutePath());
}

TableCharts *Corvane::tableCharts()
{
    QString why;
    TableCharts *table = loadTableCharts(&why);
    if (!table) {
        QMessageBox box(QMessageBox::Warning, windowTitle(),
                        tr("The score charts cannot be shown: %1.").arg(why), QMessageBox::Ok,
                        this);
        box.setObjectName(QStringLiteral("ChartsMissing"));
        box.exec();
    }
    return table;
}

void Corvane::Quit_Click()
{
    // Closing the main window closes every other window.
    close();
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
    Form_Unload();
    // What is on the disk is the game on screen, the planet panel's view included.
    m_keeper->flush();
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
