// SPDX-License-Identifier: GPL-3.0-or-later
#include "planetrows.h"
#include "planets/planetdrag.h"
#include "planets/planetpanel.h"
#include "widgets/designlabel.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QPaintEvent>
#include <QScrollBar>
#include <QTest>

#include <memory>

namespace {

// Expected colours are written out as literals, so a changed shade in the panel fails a comparison
// instead of moving the expectation along with it.
const QColor Yellow(0xFF, 0xFF, 0x00);
const QColor Blue(64, 64, 255);
const QColor Green(0, 160, 0);
const QColor Red(255, 96, 0);

// Asked for on each call instead of being kept beside the constants above, so nothing is looked up
// during static initialisation, before the application object exists.
QColor buttonFace()
{
    return toQColor(Colour::buttonFace());
}

// Both figures are narrowed to eight bits, so callers must stay within 0 to 255; 256 would
// silently become 0.
PlanetRecord planet(const char *name, int resources, int influence, Specialty specialty)
{
    PlanetRecord record;
    record.Name = name;
    record.Resources = std::uint8_t(resources);
    record.Influence = std::uint8_t(influence);
    record.Specialty = specialty;
    return record;
}

// Four planets, one of each specialty.
GameModel smallGame()
{
    GameModel game;
    // The order of this list is the slot order the tests rely on: Corvane is slot 2, so a panel at
    // position 2 shows it in row 0.
    game.installCatalogue(
        {planet("Alpha Vey", 2, 1, BlueSpecialty), planet("Brask", 0, 3, GreenSpecialty),
         planet("Corvane", 5, 0, NoSpecialty), planet("Dun Echelon", 1, 1, RedSpecialty)});
    return game;
}

// Fifteen planets of every specialty, more than the panel shows at once.
GameModel longGame()
{
    GameModel game;
    std::vector<PlanetRecord> catalogue;
    catalogue.reserve(15);
    const std::array<const char *, 5> names {"Jord", "Arc Prime", "Wren Terra", "Mecatol", "Lodor"};
    // The slot number at the end keeps names distinct although only five stems are used. Slot 7,
    // for example, is "Wren Terra 7" with resources 7 % 6 = 1 and influence 7 % 4 = 3.
    for (int slot = 0; slot < 15; ++slot)
        catalogue.push_back(
            planet((std::string(names[std::size_t(slot % 5)]) + ' ' + std::to_string(slot)).c_str(),
                   slot % 6, slot % 4, Specialty(slot % 4)));
    game.installCatalogue(catalogue);
    return game;
}

// Twelve planets whose figures fit whole in their place beside the scroll bar (a
// digit each), names as long as the catalogue's longest, every specialty.
GameModel fittingGame()
{
    GameModel game;
    const std::array<const char *, 12> names {"Solmaris",   "Jord",   "Teth Morrow", "Kamdorn",
                                              "Archon Tau", "Jol",    "Nar",         "Quillan",
                                              "Wren Terra", "Vaskel", "Harrowmere",  "Tren'Lak"};
    std::vector<PlanetRecord> catalogue;
    catalogue.reserve(names.size());
    // Both formulas stay within one digit: slot 3 gets resources 21 % 10 = 1 and influence 9 - 3 =
    // 6, and slot 10 wraps to influence 9. A stored picture is compared with the panel showing
    // these planets, so changing a name or a figure here invalidates that picture.
    for (int slot = 0; slot < 12; ++slot)
        catalogue.push_back(
            planet(names[std::size_t(slot)], (slot * 7) % 10, 9 - slot % 10, Specialty(slot % 4)));
    game.installCatalogue(catalogue);
    return game;
}

// A planet list with values up to 255, as a user's list may hold, beside names
// short and long.
GameModel wideGame()
{
    GameModel game;
    // Twelve entries fill each row at position 0, which wideFigures_shownWhole requires. The mix
    // runs from "9 9" to "255 255", and a long name beside wide figures gives a row where both
    // compete for space.
    game.installCatalogue(
        {planet("Solmaris", 185, 43, NoSpecialty), planet("Jord", 185, 83, BlueSpecialty),
         planet("Jol", 255, 255, GreenSpecialty), planet("Archon Tau", 255, 255, RedSpecialty),
         planet("Teth Morrow", 100, 0, NoSpecialty), planet("Nar", 12, 3, NoSpecialty),
         planet("Kamdorn", 99, 99, BlueSpecialty), planet("Quillan", 9, 9, NoSpecialty),
         planet("Wren Terra", 0, 188, NoSpecialty), planet("Ondivel", 200, 7, GreenSpecialty),
         planet("Harrowmere Deep", 111, 111, NoSpecialty), planet("Vaskel", 3, 2, RedSpecialty)});
    return game;
}

// The panel showing the game's view, on the screen.
bool showOnScreen(PlanetPanel &panel, const GameModel &game)
{
    // The panel gets the game first, because the two calls after it take no game of their own.
    // Callers declare the game before the panel, so it is destroyed after the panel.
    panel.setGame(game);
    panel.showOwners();
    panel.showView();
    panel.show();
    // False if the window is not exposed within the time limit of QTest, so callers wrap the call
    // in QVERIFY.
    return QTest::qWaitForWindowExposed(&panel);
}

// Counts the paints of the panel, and keeps the bounding rectangle of each, and
// the paints of its row labels.
class PaintWatch : public QObject
{
public:
    explicit PaintWatch(PlanetPanel *panel)
        : m_panel(panel)
    {
        // The filter goes on the panel and on both labels of each row, so the labels must exist by
        // now. Paints that happened before construction are not counted.
        panel->installEventFilter(this);
        for (int row = 0; row < PlanetPanel::Rows; ++row) {
            planetName(*panel, row)->installEventFilter(this);
            resourceInfluence(*panel, row)->installEventFilter(this);
        }
    }

    QList<QRect> painted; // the panel's paints
    // One total for all row labels together; it stays 0 as long as the panel does the drawing for
    // them.
    int labelPaints = 0;

    // Forgets only what has been recorded. Paints still pending in the event loop are counted
    // afterwards, so process events before calling this.
    void clear()
    {
        painted.clear();
        labelPaints = 0;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            // The check for the event type is what makes the cast valid. Only the bounding
            // rectangle is kept, so a paint of several separate areas is recorded as one rectangle
            // around them.
            if (watched == m_panel)
                painted.append(static_cast<QPaintEvent *>(event)->region().boundingRect());
            else
                ++labelPaints;
        }
        // Returning false passes the event on, so watching does not suppress the painting.
        return false;
    }

private:
    PlanetPanel *m_panel;
};

// The twelve row values with the given leading ones, the rest filled in.
template<typename T> QList<T> padded(QList<T> leading, const T &rest)
{
    // Four leading values get eight fillers, and an empty list becomes twelve fillers. A list that
    // is already long enough comes back unchanged.
    while (leading.size() < PlanetPanel::Rows)
        leading.append(rest);
    return leading;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data fills the table for the
// test of the same name, which then runs once per table row. The fixture has no members and no
// panel is shared, so the tests do not depend on their order.
class TestPlanetPanel : public QObject
{
    Q_OBJECT

private slots:
    void ownerLabels_data();
    void ownerLabels();
    void rowGeometry_data();
    void rowGeometry();
    void scroller();
    void design_linesAndShape();
    void newPanel_rowsEmpty();
    void showAllPlanets_data();
    void showAllPlanets();
    void rescrolling_resetsLeftoverRows();
    void fullCatalogue_lastSlotIsHundred();
    void specialtyColour_data();
    void specialtyColour();
    void rows_drawnAsTheirLabelsWould_data();
    void rows_drawnAsTheirLabelsWould();
    void changedRow_aloneRepainted();
    void scroller_looksAsAPlainBar_data();
    void scroller_looksAsAPlainBar();
    void fittingFigures_keepTheirPlace();
    void wideFigures_shownWhole();
};

void TestPlanetPanel::ownerLabels_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("yellow");

    // The index is not a position on the panel: the label at the very top has index 20, while 0 is
    // the neutral owner and 1 upwards are the players.
    QTest::newRow("all planets") << 20 << "All planets" << QRect(0, 1, 70, 14) << "Arial" << true
                                 << true;
    QTest::newRow("neutral") << 0 << "Neutral" << QRect(0, 16, 70, 14) << "MS Sans Serif" << true
                             << false;
    QTest::newRow("player 1") << 1 << "Player 1" << QRect(0, 32, 70, 14) << "MS Sans Serif" << false
                              << false;
    QTest::newRow("player 8") << 8 << "Player 8" << QRect(0, 144, 70, 14) << "MS Sans Serif"
                              << false << false;
    // In the rows above, the top is 16 + 16 * index, which gives 144 for player 8. From there the
    // step is 12, so player 9 is at 156 rather than 160 and player 10 at 168. With a height of 14,
    // these labels overlap by two pixels.
    QTest::newRow("player 9 placed lower")
        << 9 << "Player 9" << QRect(0, 156, 70, 14) << "MS Sans Serif" << false << false;
    QTest::newRow("player 10 with a space")
        << 10 << "Player 10" << QRect(0, 168, 70, 14) << "MS Sans Serif" << false << false;
}

void TestPlanetPanel::ownerLabels()
{
    QFETCH(int, index);
    QFETCH(QString, caption);
    QFETCH(QRect, geometry);
    QFETCH(QString, family);
    QFETCH(bool, bold);
    QFETCH(bool, yellow);

    PlanetPanel panel;
    QCOMPARE(panel.objectName(), QStringLiteral("InvasionPic"));
    QCOMPARE(panel.size(), QSize(172, 180));

    DesignLabel *label = ownerLabel(panel, index);
    QVERIFY(label);
    // The helper and a lookup by object name must yield the very same widget, so the indexed name
    // is part of what is tested.
    QCOMPARE(panel.findChild<DesignLabel *>(QStringLiteral("InvasionPlayer(%1)").arg(index)),
             label);
    QCOMPARE(label->text(), caption);
    QCOMPARE(label->geometry(), geometry);
    // QFont reports the family that was requested, not the one found on the machine, so this holds
    // even where the font is not installed.
    QCOMPARE(label->font().family(), family);
    QCOMPARE(label->font().bold(), bold);
    QCOMPARE(label->font().pointSizeF(), 8.25);
    QCOMPARE(label->alignment(), Qt::Alignment(Qt::AlignCenter));
    // Painted, so that the window can mark the chosen owner in another colour.
    QVERIFY(label->autoFillBackground());
    QCOMPARE(label->backColour(), yellow ? Yellow : buttonFace());
    QCOMPARE(label->textColour(), toQColor(Colour::windowText()));
    // An accessible name would hide the caption from screen readers.
    QCOMPARE(label->accessibleName(), QString());
}

void TestPlanetPanel::rowGeometry_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("nameTop");
    QTest::addColumn<int>("resInfTop");

    QTest::newRow("first row") << 0 << 5 << 5;
    // Tops follow 5 + 14 * row, which gives 19 for row 1 and 159 for row 11. The name in row 1 is
    // the exception, one pixel higher than its figures.
    QTest::newRow("second row, names closer") << 1 << 18 << 19;
    QTest::newRow("third row") << 2 << 33 << 33;
    QTest::newRow("fourth row") << 3 << 47 << 47;
    QTest::newRow("last row") << 11 << 159 << 159;
}

void TestPlanetPanel::rowGeometry()
{
    QFETCH(int, row);
    QFETCH(int, nameTop);
    QFETCH(int, resInfTop);

    PlanetPanel panel;
    DesignLabel *name = planetName(panel, row);
    DesignLabel *resInf = resourceInfluence(panel, row);
    QVERIFY(name);
    QVERIFY(resInf);
    QCOMPARE(panel.findChild<DesignLabel *>(QStringLiteral("InvasionPlanet(%1)").arg(row)), name);
    QCOMPARE(panel.findChild<DesignLabel *>(QStringLiteral("InvasionResInf(%1)").arg(row)), resInf);
    QCOMPARE(name->pos(), QPoint(75, nameTop));
    QCOMPARE(resInf->pos(), QPoint(139, resInfTop));
    QCOMPARE(name->font().family(), QStringLiteral("Arial"));
    QVERIFY(!name->font().bold());
    QCOMPARE(resInf->font().pointSizeF(), 8.25);
    QVERIFY(resInf->fillsBackground());

    // Named by the row, the text after it; an accessible name would hide the text.
    QCOMPARE(name->accessibleName(), QString());
    // Object names count rows from 0, but the spoken meaning counts from 1, so row 0 is announced
    // as "Row 1 planet".
    QCOMPARE(name->meaning(), QStringLiteral("Row %1 planet").arg(row + 1));
    QCOMPARE(resInf->meaning(), QStringLiteral("Row %1 resources and influence").arg(row + 1));
}

void TestPlanetPanel::scroller()
{
    PlanetPanel panel;
    QScrollBar *bar = planetScroller(panel);
    QVERIFY(bar);
    QCOMPARE(panel.findChild<QScrollBar *>(QStringLiteral("PlanetScroller")), bar);
    QCOMPARE(bar->orientation(), Qt::Vertical);
    QCOMPARE(bar->geometry(), QRect(158, 16, 10, 148));
    QCOMPARE(bar->minimum(), 0);
    // At position 92 the twelve rows stand for slots 92 to 103. The last planet, slot 100, is then
    // in row 8 and the three rows below it are empty.
    QCOMPARE(bar->maximum(), 92);
    QCOMPARE(bar->pageStep(), 12);
    QCOMPARE(bar->singleStep(), 1);
    QCOMPARE(bar->value(), 0);
    QCOMPARE(bar->focusPolicy(), Qt::NoFocus);
    QCOMPARE(bar->accessibleName(), QStringLiteral("Planet list position"));
}

void TestPlanetPanel::design_linesAndShape()
{
    PlanetPanel panel;
    const QColor grey = QApplication::palette().color(QPalette::Disabled, QPalette::WindowText);

    QList<QLine> lines;
    QList<QColor> colours;
    for (const DesignLine &line : panel.lines()) {
        lines.append(line.line);
        colours.append(line.colour);
    }
    // The comparison covers drawing order and direction: a QLine with its end points swapped is
    // not equal. One line ends at y 184, beyond the panel's height of 180, and is expected that
    // way.
    QCOMPARE(lines,
             (QList<QLine> {QLine(70, 30, 0, 30), QLine(0, 0, 0, 184), QLine(96, 179, 0, 179),
                            QLine(70, 0, 70, 180)}));
    QCOMPARE(colours, (QList<QColor> {grey, Qt::black, Qt::black, grey}));

    QCOMPARE(panel.shapes().size(), std::size_t(1));
    const DesignShape &shape = panel.shapes().front();
    // The shape starts 20 pixels left of the panel and is 192 wide, so it ends exactly at the
    // panel's width of 172.
    QCOMPARE(shape.rect, QRect(-20, 0, 192, 180));
    // Dereferencing an empty optional is undefined, and a failed QVERIFY leaves the test before
    // the next line can do so.
    QVERIFY(shape.fill.has_value());
    QCOMPARE(*shape.fill, buttonFace());
}

void TestPlanetPanel::newPanel_rowsEmpty()
{
    PlanetPanel panel;
    for (int row = 0; row < PlanetPanel::Rows; ++row) {
        // Nothing has been shown yet, so the rows must already be empty, with the plain
        // background, when the constructor returns.
        QCOMPARE(shownSlot(panel, GameModel(), row), PlanetPanel::EmptyRow);
        QCOMPARE(planetName(panel, row)->text(), QString());
        QCOMPARE(resourceInfluence(panel, row)->text(), QString());
        QCOMPARE(resourceInfluence(panel, row)->backColour(), buttonFace());
    }
}

void TestPlanetPanel::showAllPlanets_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QList<int>>("tags");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("resInf");
    QTest::addColumn<QList<QColor>>("backs");

    const int E = PlanetPanel::EmptyRow;
    const QColor face = buttonFace();

    QTest::newRow("top of the list")
        << 0 << padded<int>({0, 1, 2, 3}, E)
        << QStringList(padded<QString>({"Alpha Vey", "Brask", "Corvane", "Dun Echelon"}, {}))
        << QStringList(padded<QString>({"2 1", "0 3", "5 0", "1 1"}, {}))
        << padded<QColor>({Blue, Green, face, Red}, face);
    // Row r shows slot position + r, so rows 0 and 1 hold slots 2 and 3 and the other ten are
    // empty. An empty row has the same background as a planet without specialty.
    QTest::newRow("scrolled by two")
        << 2 << padded<int>({2, 3}, E)
        << QStringList(padded<QString>({"Corvane", "Dun Echelon"}, {}))
        << QStringList(padded<QString>({"5 0", "1 1"}, {})) << padded<QColor>({face, Red}, face);
    // Position 4 equals the number of planets, the first position at which no row has a planet.
    QTest::newRow("scrolled past the catalogue")
        << 4 << padded<int>({}, E) << QStringList(padded<QString>({}, {}))
        << QStringList(padded<QString>({}, {})) << padded<QColor>({}, face);
}

void TestPlanetPanel::showAllPlanets()
{
    QFETCH(int, position);
    QFETCH(QList<int>, tags);
    QFETCH(QStringList, names);
    QFETCH(QStringList, resInf);
    QFETCH(QList<QColor>, backs);

    PlanetPanel panel;
    const GameModel game = smallGame();
    panel.showAllPlanets(game, position);

    // The rows are collected into lists so that one comparison covers all twelve, including the
    // empty ones, and a failure reports the first index that differs.
    QList<int> shownTags;
    QStringList shownNames;
    QStringList shownResInf;
    QList<QColor> shownBacks;
    for (int row = 0; row < PlanetPanel::Rows; ++row) {
        shownTags.append(shownSlot(panel, game, row));
        shownNames.append(planetName(panel, row)->text());
        shownResInf.append(resourceInfluence(panel, row)->text());
        shownBacks.append(resourceInfluence(panel, row)->backColour());
    }
    QCOMPARE(shownTags, tags);
    QCOMPARE(shownNames, names);
    QCOMPARE(shownResInf, resInf);
    QCOMPARE(shownBacks, backs);
}

void TestPlanetPanel::rescrolling_resetsLeftoverRows()
{
    PlanetPanel panel;
    const GameModel game = smallGame();
    panel.showAllPlanets(game, 0);
    DesignLabel *name = planetName(panel, 3);
    DesignLabel *resInf = resourceInfluence(panel, 3);
    // Measured while row 3 still shows "Dun Echelon"; the drawn width follows the text, so it
    // cannot be read after the scroll.
    const int longWidth = name->drawnRect().width();

    // Row 0 goes from a blue planet to one without specialty, row 3 from red to empty.
    panel.showAllPlanets(game, 2);
    QCOMPARE(resourceInfluence(panel, 0)->backColour(), buttonFace());
    QCOMPARE(shownSlot(panel, game, 3), PlanetPanel::EmptyRow);
    QCOMPARE(name->text(), QString());
    QCOMPARE(resInf->backColour(), buttonFace());
    // The labels draw what fits their text, so an empty row leaves no wide name
    // behind; their place in the panel stays.
    QVERIFY2(name->drawnRect().width() < longWidth,
             qPrintable(QStringLiteral("%1 < %2").arg(name->drawnRect().width()).arg(longWidth)));

    // Going back must restore the width as well as the text, which shows that the shrinking for an
    // empty row is undone.
    panel.showAllPlanets(game, 0);
    QCOMPARE(name->text(), QStringLiteral("Dun Echelon"));
    QCOMPARE(name->drawnRect().width(), longWidth);
    QCOMPARE(name->drawnRect().size(), name->sizeHint());
    QCOMPARE(resInf->drawnRect().size(), resInf->sizeHint());
}

void TestPlanetPanel::fullCatalogue_lastSlotIsHundred()
{
    GameModel game;
    std::vector<PlanetRecord> catalogue;
    catalogue.reserve(GameModel::PlanetSlots);
    for (int slot = 0; slot < GameModel::PlanetSlots; ++slot)
        catalogue.push_back(
            planet(("Slot " + std::to_string(slot)).c_str(), slot % 7, 1, NoSpecialty));
    game.installCatalogue(catalogue);

    PlanetPanel panel;
    // Row 8 gets slot 92 + 8 = 100, whose resources are 100 % 7 = 2, hence "2 1". Row 9 would need
    // slot 101, which is past the catalogue.
    panel.showAllPlanets(game, 92);
    QCOMPARE(shownSlot(panel, game, 0), 92);
    QCOMPARE(shownSlot(panel, game, 8), 100);
    QCOMPARE(planetName(panel, 8)->text(), QStringLiteral("Slot 100"));
    QCOMPARE(resourceInfluence(panel, 8)->text(), QStringLiteral("2 1"));
    QCOMPARE(shownSlot(panel, game, 9), PlanetPanel::EmptyRow);
    QCOMPARE(shownSlot(panel, game, 11), PlanetPanel::EmptyRow);
}

void TestPlanetPanel::specialtyColour_data()
{
    // An int column rather than the enumeration, so that a value outside it can be passed too;
    // such a value must fall back to the plain background.
    QTest::addColumn<int>("specialty");
    QTest::addColumn<QColor>("colour");

    QTest::newRow("none") << int(NoSpecialty) << buttonFace();
    QTest::newRow("blue") << int(BlueSpecialty) << Blue;
    QTest::newRow("green") << int(GreenSpecialty) << Green;
    QTest::newRow("red") << int(RedSpecialty) << Red;
    QTest::newRow("unknown value") << 7 << buttonFace();
}

void TestPlanetPanel::specialtyColour()
{
    QFETCH(int, specialty);
    QFETCH(QColor, colour);

    QCOMPARE(PlanetPanel::specialtyColour(specialty), colour);
}

void TestPlanetPanel::rows_drawnAsTheirLabelsWould_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("highlighted"); // the row being dragged, -1 for none
    QTest::addColumn<int>("focused"); // -1 for none

    QTest::newRow("top of the list") << 0 << -1 << -1;
    // With fifteen planets, position 7 leaves slots 7 to 14 for rows 0 to 7, and rows 8 to 11 are
    // empty.
    QTest::newRow("scrolled, empty rows at the end") << 7 << -1 << -1;
    QTest::newRow("a dragged name turned red") << 2 << 4 << -1;
    QTest::newRow("a row with the focus") << 0 << -1 << 5;
}

// The panel paints its rows itself; each label, painting itself as any label of
// the program does, would show exactly the same pixels.
void TestPlanetPanel::rows_drawnAsTheirLabelsWould()
{
    QFETCH(int, position);
    QFETCH(int, highlighted);
    QFETCH(int, focused);

    GameModel game = longGame();
    // The position travels inside the game here, so it has to be set before the game is handed to
    // the panel.
    game.PanelPosition = position;
    PlanetPanel panel;
    QVERIFY(showOnScreen(panel, game));
    // A picture of a panel without planets. Without it, the comparison at the end would also pass
    // if neither way of drawing produced any rows.
    const QImage empty = [] {
        PlanetPanel bare;
        return bare.grab().toImage();
    }();

    if (highlighted >= 0) {
        // The drag event only points to the mime data, so the data is owned here and outlives the
        // event.
        const std::unique_ptr<QMimeData> data(PlanetDrag::data(highlighted));
        DesignLabel *target = ownerLabel(panel, 1);
        const QPoint at = target->rect().center();
        QDragEnterEvent enter(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        // sendEvent delivers the event before it returns, so the highlight can be checked at once,
        // without running a real drag with its own event loop.
        QApplication::sendEvent(target, &enter);
        QCOMPARE(planetName(panel, highlighted)->backColour(), QColor(Qt::red));
    }
    if (focused >= 0) {
        panel.activateWindow();
        // A widget has the focus only while its window is active, so the focus steps below would
        // fail if they did not wait for this.
        QVERIFY(QTest::qWaitForWindowActive(&panel));
        // Reached by the keyboard, so the focus frame shows.
        planetName(panel, focused - 1)->setFocus();
        // Focus starts one row earlier and Tab moves it on: for row 5 it starts at row 4. The
        // focused row must therefore be at least 1, and the names must follow each other in the
        // tab order.
        QTest::keyClick(planetName(panel, focused - 1), Qt::Key_Tab);
        QVERIFY(planetName(panel, focused)->hasFocus());
    }
    const QImage drawn = panel.grab().toImage();
    QVERIFY(drawn != empty); // the rows are drawn at all
    // A row painted again on its own, as after a change, looks the same.
    for (int row : {0, 5, 11}) {
        const DesignLabel *name = planetName(panel, row);
        const DesignLabel *resInf = resourceInfluence(panel, row);
        // Starts as a copy of the finished picture, and only this row is painted over it. Text
        // drawn over itself without clearing the background first would come out different.
        QImage again = drawn;
        const QRect place = name->drawnRect().translated(name->pos())
            | resInf->drawnRect().translated(resInf->pos());
        // The target offset equals the top left of the region, so the repainted part lands exactly
        // where it came from.
        panel.render(&again, place.topLeft(), QRegion(place));
        QCOMPARE(again, drawn);
    }

    for (int row = 0; row < PlanetPanel::Rows; ++row) {
        for (DesignLabel *label : {planetName(panel, row), resourceInfluence(panel, row)}) {
            QVERIFY(label->isDrawnByContainer());
            // A label that paints itself fills its whole widget, while the panel paints only the
            // drawn part. Shrinking the label to that part makes the two cover the same area
            // before the label takes over its own painting.
            label->resize(label->drawnRect().size());
            label->setDrawnByContainer(false);
        }
    }
    QCOMPARE(drawn, panel.grab().toImage());
}

void TestPlanetPanel::changedRow_aloneRepainted()
{
    const GameModel game = longGame();
    PlanetPanel panel;
    panel.showAllPlanets(game, 0);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    // Lets the first paints finish before the watch is installed, so that only paints caused by
    // the changes below are recorded.
    QApplication::processEvents();
    PaintWatch watch(&panel);

    // Row 3 gets a planet with a longer name and another specialty.
    const QRect nameBefore = planetName(panel, 3)->drawnRect();
    // Drawn rectangles are in each label's own coordinates; both are moved into the panel's
    // coordinates and joined into the one rectangle the row occupies.
    auto rowPlace = [&panel](int row) {
        const DesignLabel *name = planetName(panel, row);
        const DesignLabel *resInf = resourceInfluence(panel, row);
        return name->drawnRect().translated(name->pos())
            | resInf->drawnRect().translated(resInf->pos());
    };
    // Taken before the change, because the drawn rectangles follow the text and the old extent is
    // lost afterwards.
    const QRect before = rowPlace(3);
    panel.showPlanet(3, 7, game.Planets[7]);
    const QRect after = rowPlace(3);
    // Checks that the sample data suits the test: "Wren Terra 7" has to be wider than "Mecatol 3",
    // otherwise the old and new extents would not differ as intended.
    QVERIFY(planetName(panel, 3)->drawnRect().width() > nameBefore.width());
    QApplication::processEvents();
    // One paint must cover both extents: the old one so that no remains of it are left, the new
    // one so that the longer name is complete. Anything larger would mean that other rows were
    // repainted too.
    QCOMPARE(watch.painted, QList<QRect>({before | after}));
    QCOMPARE(watch.labelPaints, 0); // the labels are never painted by Qt

    // The same row again: nothing to paint.
    watch.clear();
    panel.showPlanet(3, 7, game.Planets[7]);
    QApplication::processEvents();
    QCOMPARE(watch.painted, QList<QRect>());

    // A scroll changes every row: one paint of the panel for all of them.
    watch.clear();
    panel.showAllPlanets(game, 1);
    QApplication::processEvents();
    // Qt merges the updates requested before the event loop runs, so changing all rows costs one
    // paint. The first and last rows mark the ends of the area; the others lie between them.
    QCOMPARE(watch.painted.size(), 1);
    QVERIFY(watch.painted.front().contains(rowPlace(0)));
    QVERIFY(watch.painted.front().contains(rowPlace(11)));
    QCOMPARE(watch.labelPaints, 0);
}

void TestPlanetPanel::scroller_looksAsAPlainBar_data()
{
    QTest::addColumn<int>("position");
    QTest::newRow("top") << 0;
    QTest::newRow("middle") << 40;
    QTest::newRow("end") << 92;
}

// The scroll bar copies a picture of each position it has shown; a plain bar on
// the panel's face looks the same, the first time and after.
void TestPlanetPanel::scroller_looksAsAPlainBar()
{
    QFETCH(int, position);
    PlanetPanel panel;
    QScrollBar *bar = planetScroller(panel);
    // The panel owns this bar through its parent. It is created before the panel is shown, since a
    // child added to a visible widget stays hidden until it is shown itself.
    auto *plain = new QScrollBar(Qt::Vertical, &panel);
    // Moved from x 158 to x 98 at the same height and size. No game has been set, so the bar has
    // only the empty panel behind it.
    plain->setGeometry(bar->geometry().translated(-60, 0)); // over the empty rows
    plain->setRange(bar->minimum(), bar->maximum());
    plain->setPageStep(bar->pageStep());
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));

    // The first round may have to draw the position anew; the second asks for a position already
    // shown, so a copied picture is compared as well.
    for (int round = 0; round < 2; ++round) {
        bar->setValue(position);
        plain->setValue(position);
        QApplication::processEvents();
        QCOMPARE(panel.grab(bar->geometry()).toImage(), panel.grab(plain->geometry()).toImage());
    }
}

// Figures that fit beside the scroll bar keep their usual place and face: the
// panel looks pixel for pixel as the picture taken of it before wide figures
// were given room.
void TestPlanetPanel::fittingFigures_keepTheirPlace()
{
    GameModel game = fittingGame();
    PlanetPanel panel;
    QVERIFY(showOnScreen(panel, game));
    // Images of different formats are never equal, so both are brought to the same one. The
    // comparison is exact, so fonts, style and scale must match those under which the stored
    // picture was taken.
    const QImage drawn = panel.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage before(QStringLiteral(QM_TEST_DATA_DIR "/fitting-figures.png"));
    // An image that cannot be loaded is null; checking this first tells a missing file apart from
    // a real difference in the drawing.
    QVERIFY(!before.isNull());
    QCOMPARE(drawn, before.convertToFormat(QImage::Format_RGB32));
}

// Figures too wide for their usual place are drawn whole: left of the scroll
// bar and within the panel, clear of the name where the row leaves room for both
// (narrower where they would touch it), at the rows' own height.
void TestPlanetPanel::wideFigures_shownWhole()
{
    GameModel game = wideGame();
    PlanetPanel panel;
    QVERIFY(showOnScreen(panel, game));
    const int scrollerLeft = planetScroller(panel)->x();
    QCOMPARE(planetScroller(panel)->geometry(), QRect(158, 16, 10, 148));

    // Where the ink of a label's text lies in the panel.
    auto ink = [](const DesignLabel *label) {
        // Lays the text out in the drawn rectangle with the label's own alignment. The result may
        // be larger than that rectangle when the text does not fit, which is how clipped figures
        // are detected below.
        return label->fontMetrics()
            .boundingRect(label->drawnRect(), int(label->alignment()), label->text())
            .translated(label->pos());
    };
    for (int row = 0; row < PlanetPanel::Rows; ++row) {
        const DesignLabel *name = planetName(panel, row);
        const DesignLabel *figures = resourceInfluence(panel, row);
        const int slot = shownSlot(panel, game, row);
        // Must come before the cast below, which would turn a negative slot into a huge index.
        QVERIFY(slot >= 0);
        const PlanetRecord &planet = game.Planets[std::size_t(slot)];
        QCOMPARE(figures->text(),
                 QStringLiteral("%1 %2").arg(planet.Resources).arg(planet.Influence));
        const QRect shown = ink(figures);
        const QString where = QStringLiteral("row %1, \"%2\" at x %3..%4")
                                  .arg(row)
                                  .arg(figures->text())
                                  .arg(shown.left())
                                  .arg(shown.right());
        // QRect::right() is the last column inside the rectangle, so with the scroll bar at x 158
        // the figures may reach x 157 at most.
        QVERIFY2(shown.right() < scrollerLeft, qPrintable(where));
        QVERIFY2(panel.rect().contains(shown), qPrintable(where));
        // Drawn as they are measured: the label's drawn part holds the text.
        QVERIFY2(figures->drawnRect().translated(figures->pos()).contains(shown),
                 qPrintable(where));
        QCOMPARE(figures->y(), 5 + 14 * row);
        // A name that leaves room for the figures stays whole beside them.
        const QRect named = ink(name);
        // With the name at x 75, the limit is 158 - 75 - 3 = 80 pixels for name and figures
        // together. Widths of 40 and 39 are checked for overlap, while 41 and 39 already count as
        // too tight and are left out.
        if (named.width() + figures->fontMetrics().horizontalAdvance(figures->text())
            < scrollerLeft - name->x() - 3)
            QVERIFY2(named.right() < shown.left(),
                     qPrintable(where + QStringLiteral(", name ends at %1").arg(named.right())));
    }
}

// Supplies main() with the application object the widgets need. The class with Q_OBJECT is defined
// in a source file, so its generated moc code has to be included after it.
QTEST_MAIN(TestPlanetPanel)
#include "tst_planetpanel.moc"
