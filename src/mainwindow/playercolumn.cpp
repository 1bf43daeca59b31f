// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/playercolumn.h"

#include "model/races.h"
#include "model/spokennames.h"
#include "widgets/accessibility.h"
#include "widgets/designfonts.h"
#include "widgets/designlabel.h"
#include "widgets/drawnpanel.h"
#include "widgets/editablelist.h"
#include "widgets/playerlayout.h"

#include <QAccessible>
#include <QCheckBox>
#include <QKeyEvent>
#include <QScrollBar>
#include <QSignalBlocker>

namespace {

// The size goes along with the pointer because a string_view need not end in a null character.
QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The race as its label shows it: the caption before a race is chosen is the
// game's "Race", shown in the user's language.
QString raceCaption(std::string_view race)
{
    // Only the caption for "no race yet" is translated; a real race's name is shown just as the
    // game stores it.
    return race == NoRaceCaption ? PlayerColumn::tr("Race") : toQString(race);
}

// Places in the ten-player layout where a column does not follow its left edge
// x = 80 + 56 (i - 1) exactly; index i - 1.
constexpr int RaceLeft[] = {79, 138, 198, 248, 304, 356, 417, 476, 528, 582};
// Used by build() only: place() moves the controls sideways afterwards and keeps their tops. For
// player 2 the regular left edge is 136 and the boxes start at 154, 18 further on, whereas player
// 1's start 20 further on (80 and 100).
constexpr int CheckLeft[] = {100, 154, 210, 268, 324, 380, 436, 492, 548, 604};
constexpr int DocksLeft[] = {96, 152, 208, 264, 320, 376, 432, 483, 539, 595};
constexpr int LineTop[] = {200, 200, 200, 200, 200, 200, 200, 192, 200, 200};
constexpr int SarweenHeight[] = {17, 17, 17, 19, 17, 17, 17, 17, 17, 17};

// Players count from 1: player 1 gives 80, player 10 gives 80 + 56 * 9 = 584.
int columnLeft(int player)
{
    return 80 + 56 * (player - 1);
}

} // namespace

// Makes no controls yet. place() builds them the first time the player takes part, and until then
// listRaces() and showGame() return at once. Being a child of the area, the column is deleted
// along with it.
PlayerColumn::PlayerColumn(int player, QWidget *area)
    : QObject(area)
    , m_player(player)
    , m_area(area)
{
}

// Makes the column's controls once, showing the player's default set-up; place() calls it and then
// sets the final horizontal positions and the visibility. The order of creation matters, since Qt
// appends each new widget to the focus chain: unless it is changed elsewhere, Tab goes from the
// name to the race list, the dock count and the check boxes. The race list is left without items,
// so listRaces() has to run after the column is built.
void PlayerColumn::build()
{
    QWidget *const area = m_area;
    const int player = m_player;
    const QFont font = DesignFonts::sansSerif();
    const QFont bold = DesignFonts::sansSerif(true);
    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignTop;
    const PlayerSetup defaults = defaultPlayerSetup(player);
    const int x = columnLeft(player);
    // Index into the tables above, which have ten entries each, so the player must be 1 to 10.
    const auto k = static_cast<std::size_t>(player - 1);

    m_name = makeLabel(area, arrayName("PlayerName", player),
                       toQString(defaultPlayerNameCaption(player)), QRect(x, 184, 54, 18), bold,
                       Qt::AlignCenter);
    m_name->setFlatFrame(true);
    m_name->setElidesLongText(true);
    m_name->setColours(defaults.NameBack, defaults.NameFore);
    m_name->setMeaning(tr("Player %1 name").arg(player));
    // Tab reaches the name, and Space or Enter opens the identity dialog.
    m_name->setFocusPolicy(Qt::TabFocus);
    m_name->setClickable(true);
    m_name->setToolTip(tr("Click to name the player"));
    connect(m_name, &DesignLabel::clicked, this, &PlayerColumn::nameClicked);

    m_line = new LineControl(Qt::black, area);
    m_line->setObjectName(arrayName("StatLine", player));
    // The line ends at y = 440 in each column, that row included: from 200 it is 241 high, and for
    // player 8, whose line starts at 192, it is 249 high.
    m_line->setGeometry(x, LineTop[k], 1, 440 - LineTop[k] + 1);

    m_raceLabel = makeLabel(area, arrayName("RaceLabel", player), raceCaption(NoRaceCaption),
                            QRect(x, 205, 57, 16), font, centred);

    // The race list lies above the race label at the same place.
    m_race = new EditableList(area);
    m_race->setMaxLength(PlayerTextLimit); // a saved game holds no longer race
    m_race->setObjectName(arrayName("Race", player));
    m_race->showText(raceCaption(NoRaceCaption));
    // Keeps the race as the game stores it, not the translated caption, because showGame()
    // compares it with the game's own value.
    m_shownRace = NoRaceCaption;
    m_race->setGeometry(RaceLeft[k], 205, 59, 21);
    DesignFonts::apply(m_race, font);
    // A choice from the list, made by the user: choosing the same race again
    // repeats the choice, and a selection made by the program runs nothing.
    connect(m_race, &QComboBox::activated, this,
            [this] { emit raceChosen(m_race->currentText()); });

    auto figure = [&](const char *name, int top, const QFont &f) {
        return makeLabel(area, arrayName(name, player), QStringLiteral("0"),
                         QRect(x + 16, top, 25, 17), f, centred);
    };
    m_resources = figure("PlayerResources", 225, font);
    m_influence = figure("PlayerInfluence", 241, font);
    m_planets = figure("PlayerPlanets", 257, font);
    m_credits = figure("PlayerCredits", 273, bold);

    m_dockBar = new QScrollBar(Qt::Vertical, area);
    m_dockBar->setObjectName(arrayName("DockScroll", player));
    m_dockBar->setGeometry(x + 32, 290, 17, 25);
    // The value grows downwards, so the upper arrow adds a dock: docks = 10 - value.
    m_dockBar->setRange(0, 10);
    m_dockBar->setSingleStep(1);
    m_dockBar->setPageStep(1);
    // Set before the connection below, so the default is not reported as a change. With 3 docks
    // the value is 7; the upper arrow lowers it to 6, and docksChanged(4) goes out.
    m_dockBar->setValue(10 - defaults.SpaceDocks);
    m_dockBar->setFocusPolicy(Qt::NoFocus);
    Accessibility::reverseValue(m_dockBar, 10);
    connect(m_dockBar, &QScrollBar::valueChanged, this,
            [this](int value) { emit docksChanged(10 - value); });

    m_docks = makeLabel(area, arrayName("SpaceDocks", player), QString::number(defaults.SpaceDocks),
                        QRect(DocksLeft[k], 295, 17, 17), font, centred);
    // The bar is not a tab stop, so the count takes the focus instead, and
    // assistive technology reads and sets the bar's value through it.
    m_docks->setFocusPolicy(Qt::TabFocus);
    m_docks->setToolTip(tr("Up or Down changes the space docks"));
    m_docks->setBuddy(m_dockBar);
    // Sends the count's key presses through eventFilter(), which turns Up and Down into
    // docksStepped().
    m_docks->installEventFilter(this);

    // The check boxes are only as wide as their box, so they show no caption.
    auto check = [&](const char *name, int top, int height, TechCheck box) {
        auto *check = new QCheckBox(area);
        check->setObjectName(arrayName(name, player));
        check->setGeometry(CheckLeft[k], top, 17, height);
        // The box's value, however it changed (a click, Space, assistive technology).
        connect(check, &QCheckBox::toggled, this,
                [this, box](bool ticked) { emit techBoxClicked(box, ticked); });
        return check;
    };
    m_enviro = check("Enviro", 322, 17, TechCheck::EnviroComp);
    m_sarween = check("SarweenTools", 336, SarweenHeight[k], TechCheck::SarweenTools);
    m_micro = check("Micro", 350, 17, TechCheck::MicroTech);
    m_sarween->setEnabled(defaults.SarweenToolsEnabled);
    m_micro->setEnabled(defaults.MicroEnabled);

    // The colours are written as 0xRRGGBB. QColor::fromRgb() ignores the alpha byte, so the
    // missing one does not make them transparent. The cost shown is the base one until showGame()
    // writes the player's figures.
    auto cost = [&](const char *name, int top, QRgb back, QRgb fore) {
        DesignLabel *label = makeLabel(area, arrayName(name, player), QString::number(BaseTechCost),
                                       QRect(x + 16, top, 25, 16), bold, centred);
        label->setFlatFrame(true);
        label->setColours(QColor::fromRgb(back), QColor::fromRgb(fore));
        return label;
    };
    m_greenTech = cost("PlayerGreenTech", 376, 0x008000, 0xFFFFFF);
    m_blueTech = cost("PlayerBlueTech", 392, 0x0000C0, 0xFFFFFF);
    m_redTech = cost("PlayerRedTech", 408, 0xC00000, 0xFFFFFF);
    m_yellowTech = cost("PlayerYellowTech", 424, 0xC0C000, 0x000000);
}

// Gives the controls their spoken names, which contain the player's and so go stale when that
// changes; showGame() calls this again then. The name label is not among them: its meaning,
// "Player 1 name" for instance, depends on the number alone and is set in build(). The dock count
// and its bar get the same name, as they stand for one value.
void PlayerColumn::nameControls(const GameModel &game)
{
    auto meaning = [&](const char *what) { return toQString(spokenMeaning(game, m_player, what)); };
    m_raceLabel->setMeaning(meaning("race"));
    m_race->setAccessibleName(meaning("race"));
    m_resources->setMeaning(meaning("resources"));
    m_influence->setMeaning(meaning("influence"));
    m_planets->setMeaning(meaning("planets"));
    m_credits->setMeaning(meaning("credits received"));
    m_docks->setMeaning(meaning("space docks"));
    m_dockBar->setAccessibleName(meaning("space docks"));
    m_enviro->setAccessibleName(meaning("Enviro Comp."));
    m_sarween->setAccessibleName(meaning("Sarween Tools"));
    m_micro->setAccessibleName(meaning("Micro Tech."));
    m_greenTech->setMeaning(meaning("green technology cost"));
    m_blueTech->setMeaning(meaning("blue technology cost"));
    m_redTech->setMeaning(meaning("red technology cost"));
    m_yellowTech->setMeaning(meaning("yellow technology cost"));
}

// Makes the row headings at the left edge, which belong to no single player: it uses the area
// passed in and none of the column's own state. The labels are not kept, as nothing here changes
// them later.
void PlayerColumn::buildHeadings(QWidget *area)
{
    struct Heading
    {
        const char *name;
        const char *caption;
        QRect geometry;
        bool wraps;
        bool sizesItself;
    };
    // QT_TRANSLATE_NOOP only marks a caption for the translators; tr() below looks it up at run
    // time. Its context must stay "PlayerColumn", or the lookup finds no translation.
    const Heading headings[] = {
        {"Label1", QT_TRANSLATE_NOOP("PlayerColumn", "Resources"), QRect(0, 232, 57, 17), false,
         false},
        {"Label2", QT_TRANSLATE_NOOP("PlayerColumn", "Influence"), QRect(0, 248, 49, 17), false,
         false},
        {"Label4", QT_TRANSLATE_NOOP("PlayerColumn", "Planets"), QRect(0, 264, 57, 17), false,
         false},
        {"Label3", QT_TRANSLATE_NOOP("PlayerColumn", "Receive Credits"), QRect(0, 280, 81, 17),
         false, false},
        {"Label7", QT_TRANSLATE_NOOP("PlayerColumn", "Space Docks"), QRect(0, 301, 73, 17), false,
         false},
        {"Label6", QT_TRANSLATE_NOOP("PlayerColumn", "Enviro Comp."), QRect(0, 322, 81, 13), false,
         true},
        {"Label11", QT_TRANSLATE_NOOP("PlayerColumn", "Sarween Tools"), QRect(0, 336, 71, 13),
         false, true},
        {"Label13", QT_TRANSLATE_NOOP("PlayerColumn", "Micro Tech."), QRect(0, 350, 57, 13), false,
         true},
        {"Label5", QT_TRANSLATE_NOOP("PlayerColumn", "Technology"), QRect(0, 392, 65, 18), true,
         false},
        {"Label12", QT_TRANSLATE_NOOP("PlayerColumn", "Costs"), QRect(0, 408, 65, 18), true, false},
    };
    const QFont font = DesignFonts::sansSerif();
    for (const Heading &h : headings) {
        DesignLabel *label
            = makeLabel(area, QLatin1String(h.name), tr(h.caption), h.geometry, font);
        if (h.wraps) {
            label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            label->setWordWrap(true);
        }
        // The caption, in whatever language, then decides the size, and the table's width and
        // height no longer count.
        if (h.sizesItself)
            label->adjustSize();
    }
}

// Fits the race list to the basic races or to the whole table. The list is always a leading part
// of RaceTable in the same order, so comparing the counts is enough to know whether it is right
// already.
void PlayerColumn::listRaces(bool expansion)
{
    if (!isBuilt())
        return;
    const int listed = expansion ? int(RaceTable.size()) : BasicRaceCount;
    if (m_race->count() == listed)
        return;
    // Taking names off the end keeps the remaining ones in step with the table.
    while (m_race->count() > listed)
        m_race->removeItem(m_race->count() - 1);
    // The count is also the index of the next race: a list of n names gets RaceTable[n] next.
    while (m_race->count() < listed)
        m_race->addItem(toQString(RaceTable[static_cast<std::size_t>(m_race->count())].name));
    // An item added to an empty list becomes current: the next show writes the
    // race again.
    m_shownRace.clear();
}

// Writes the game's state into the controls, and never the other way round. What the user does
// leaves the column as signals, so a refresh must not set those signals off: the boxes and the
// dock bar are blocked while they are set, and the race list needs no blocking because it listens
// to activated, which only the user causes.
void PlayerColumn::showGame(const GameModel &game, const PlayerFigures &figures)
{
    if (!isBuilt())
        return;
    // The set-ups are indexed by the player's number itself, unlike the layout tables in build(),
    // which start at player - 1.
    const auto slot = static_cast<std::size_t>(m_player);
    const PlayerSetup &setup = game.Setup[slot];

    m_name->setText(toQString(playerNameCaption(game, m_player)));
    m_name->setColours(setup.NameBack, setup.NameFore);
    // The controls are named after the player, which naming a player changes.
    std::string spoken = spokenMeaning(game, m_player, {});
    // The phrase is asked for with nothing to name, which leaves the part about the player. Only
    // when that differs are all the controls named anew.
    if (spoken != m_spokenPlayer) {
        m_spokenPlayer = std::move(spoken);
        nameControls(game);
    }

    m_raceLabel->setText(raceCaption(setup.Race));
    // The list's text is written only when the game's race is not the one last shown, so other
    // refreshes leave the text in the list alone.
    if (setup.Race != m_shownRace) {
        m_race->showText(raceCaption(setup.Race));
        m_shownRace = setup.Race;
    }

    for (const auto &[box, value] :
         {std::pair {m_enviro, setup.Enviro}, std::pair {m_sarween, setup.SarweenTools},
          std::pair {m_micro, setup.Micro}}) {
        // Without this, setChecked() would emit toggled and the game's own value would come back
        // as techBoxClicked(). The blocker ends with each turn of the loop, so the box reports the
        // user's clicks again.
        const QSignalBlocker blocker(box);
        box->setChecked(value != 0);
    }
    m_sarween->setEnabled(setup.SarweenToolsEnabled);
    m_micro->setEnabled(setup.MicroEnabled);
    {
        // The same for the bar, whose valueChanged would otherwise come back as docksChanged().
        // The braces end the blocking right after the value is set.
        const QSignalBlocker blocker(m_dockBar);
        m_dockBar->setValue(10 - setup.SpaceDocks);
    }
    const QString docks = QString::number(setup.SpaceDocks);
    // The count has the focus in place of the bar, so the change is announced for the count.
    // Comparing the texts first keeps a refresh that changes nothing from being spoken.
    if (m_docks->text() != docks) {
        m_docks->setText(docks);
        QAccessibleValueChangeEvent changed(m_docks, setup.SpaceDocks);
        QAccessible::updateAccessibility(&changed);
    }

    // An unchanged text costs nothing, so every label is written every time.
    m_resources->setText(QString::number(figures.Resources));
    m_influence->setText(QString::number(figures.Influence));
    m_planets->setText(QString::number(figures.Planets));
    m_credits->setText(QString::number(figures.Credits));
    m_redTech->setText(QString::number(figures.RedTech));
    m_blueTech->setText(QString::number(figures.BlueTech));
    m_greenTech->setText(QString::number(figures.GreenTech));
    m_yellowTech->setText(QString::number(figures.YellowTech));
}

// Fits the column to the number of players and to whether the game has started. With six players,
// column 7 is not built if it never was, and only hidden if it was; a hidden column keeps its
// controls and is shown again when the number grows. A newly built column shows defaults until
// showGame() runs.
void PlayerColumn::place(int playerCount, bool started)
{
    if (m_player > playerCount && !isBuilt())
        return;
    if (!isBuilt())
        build();
    // A control added to build() belongs here too: a child made after its parent is shown stays
    // invisible until it is shown itself, and one left out would also not be hidden with its
    // column.
    QWidget *const controls[]
        = {m_name,    m_line,    m_raceLabel, m_race,     m_resources, m_influence,
           m_planets, m_credits, m_greenTech, m_blueTech, m_redTech,   m_yellowTech,
           m_docks,   m_dockBar, m_enviro,    m_sarween,  m_micro};
    if (m_player > playerCount) {
        for (QWidget *w : controls)
            w->setVisible(false);
        return;
    }
    const PlayerLayout::Column col = PlayerLayout::column(playerCount, m_player);
    const int x = col.left;
    const int h = col.half;
    // Only the horizontal place and the width follow the number of players; the top and height
    // stay as build() set them, here and for the controls below.
    m_name->setGeometry(x, m_name->y(), col.width - 1, m_name->height());
    m_raceLabel->setGeometry(x, m_raceLabel->y(), col.width - 1, m_raceLabel->height());
    m_race->setGeometry(x + 1, m_race->y(), col.width - 2, m_race->height());
    m_line->move(x, m_line->y());
    for (DesignLabel *label : {m_resources, m_influence, m_planets, m_credits, m_greenTech,
                               m_blueTech, m_redTech, m_yellowTech})
        label->move(x + h - 20, label->y());
    // Count and bar sit as a pair about the column's middle. With left = 80 and half = 28 the
    // count starts at 91, 17 wide, and the bar at 107.
    m_docks->move(x + h - 17, m_docks->y());
    m_dockBar->move(x + h - 1, m_dockBar->y());
    for (QCheckBox *box : {m_enviro, m_sarween, m_micro})
        box->move(x + h - 14, box->y());

    // Once the game has started the race lists are gone for good.
    for (QWidget *w : controls)
        w->setVisible(w != m_race || !started);
}

// Makes the arrow keys work on the dock count, which is a label. Only the step is emitted, 1 or
// -1, without a look at the current count, and the new number appears through showGame().
// Returning true uses the key up, so neither the label nor its parents act on it; other events go
// on as usual.
bool PlayerColumn::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_docks && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            emit docksStepped(key == Qt::Key_Up ? 1 : -1);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
