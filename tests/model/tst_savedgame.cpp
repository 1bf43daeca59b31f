// SPDX-License-Identifier: GPL-3.0-or-later
// The saved game: every input survives a save and a load, bad text is refused
// with one line and nothing loaded, and a file is replaced whole or not at all.

#include "hostilefiles.h"
#include "model/outsidetext.h"
#include "model/regularfile.h"
#include "model/savedgame.h"
#include "model/statistics.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <functional>
#include <sys/resource.h>

// What a failed comparison prints; toString is found next to the types.
namespace {
// The two roles print by name and a fixed colour as "#" and its hex digits. Leading zeros are not
// printed, so 0x000001 shows as "#1"; this text is for failure messages, not for the file.
QByteArray colourName(const Colour &c)
{
    switch (c.role) {
    case Colour::Role::WindowText:
        return "WindowText";
    case Colour::Role::ButtonFace:
        return "ButtonFace";
    case Colour::Role::Rgb:
        break;
    }
    return "#" + QByteArray::number(c.rgb, 16);
}
} // namespace

// Qt Test frees the returned text with delete[], which is why it is made by qstrdup. This overload
// stands outside the unnamed namespace so that the lookup by argument type can reach it.
char *toString(const Colour &c)
{
    return qstrdup(colourName(c).constData());
}

// Puts the whole setup on one line, so a failed comparison shows which field differs. The boxes
// print as three digits side by side and the availability as two: "boxes 101 available 11" means
// the first and third box are set and both flags are on.
char *toString(const PlayerSetup &s)
{
    const QByteArray line = "race " + QByteArray::fromStdString(s.Race) + " named "
        + QByteArray::number(s.Named) + " short " + QByteArray::fromStdString(s.ShortName)
        + " colours " + colourName(s.NameFore) + "/" + colourName(s.NameBack) + " "
        + colourName(s.TradeFore) + "/" + colourName(s.TradeBack) + " boxes "
        + QByteArray::number(s.Enviro) + QByteArray::number(s.SarweenTools)
        + QByteArray::number(s.Micro) + " available " + QByteArray::number(s.SarweenToolsEnabled)
        + QByteArray::number(s.MicroEnabled) + " docks " + QByteArray::number(s.SpaceDocks);
    return qstrdup(line.constData());
}

// One digit for each law in the order below, so "01100" means that the second and third of them
// are in force.
char *toString(const Laws &l)
{
    return qstrdup(QByteArray::number(l.LabourUnion) + QByteArray::number(l.TavrinHouseRules)
                   + QByteArray::number(l.EconomicIndependance) + QByteArray::number(l.FreeTrade)
                   + QByteArray::number(l.TradeRestrictions));
}

namespace {

// The running program's planet list in these tests.
std::vector<PlanetRecord> catalogue()
{
    // The tests rely on this order: slot 1 is Jord, slot 3 is Nar and slot 9 is Tär Bō. Messages
    // count from one, so slot 3 appears in them as planet 4. The last field is the owner, which
    // starts as nobody.
    return {
        {"Mecatol Rex", 1, 6, NoSpecialty, 0}, {"Jord", 4, 2, NoSpecialty, 0},
        {"Moll Primus", 4, 1, NoSpecialty, 0}, {"Nar", 2, 1, NoSpecialty, 0},
        {"Jol", 1, 2, NoSpecialty, 0},         {"Arc Prime", 4, 0, NoSpecialty, 0},
        {"Wren Terra", 2, 1, RedSpecialty, 0}, {"Darien", 2, 2, BlueSpecialty, 0},
        {"Muaat", 4, 1, GreenSpecialty, 0},    {"Tär Bō", 1, 1, RedSpecialty, 0},
        {"Quann", 2, 1, NoSpecialty, 0},       {"Lodor", 3, 1, BlueSpecialty, 0},
    };
}

// Serves as the running program into which a text is loaded. Its planet names are what the file's
// list is compared with, so a test of another list passes its own planets.
GameModel freshGame(const std::vector<PlanetRecord> &planets = catalogue())
{
    GameModel game;
    game.installCatalogue(planets);
    return game;
}

// A game in play in which every saved input differs from a fresh game's.
GameModel richGame()
{
    GameModel game = freshGame();
    game.PlayerCount = 10;
    game.Started = true;
    game.Type = GameType::Expansion;
    game.ExpansionListed = true;

    // Jol-Nar stands twice, so a race taken by two players must survive the save as well.
    const std::array<const char *, 10> races {"Federation", "Jol-Nar", "Xxcha", "Letnev",  "Mentak",
                                              "Yssaril",    "Sardakk", "Hacan", "Jol-Nar", "Race"};
    // The names hold accents, other scripts, quotes, a tab and a character outside the BMP, each
    // of which has to come through the JSON escaping and UTF-8 unchanged. The eighth is empty.
    const std::array<const char *, 10> names {"Zoë",     "李雷",     "Ørjan \"Ø\"", "Ana-María",
                                              "Émile",   "Юрий",     "🚀 Ace",       "",
                                              "O'Neill", "Tab\there"};
    for (int p = 1; p <= 10; ++p) {
        // Player slots count from 1, while the two arrays above count from 0.
        const auto s = static_cast<std::size_t>(p);
        PlayerRecord &player = game.Players[s];
        PlayerSetup &setup = game.Setup[s];
        player.Name = names[s - 1];
        // Player 8, whose name is empty, is the one not named.
        setup.Named = p != 8;
        setup.Race = races[s - 1];
        setup.ShortName = "P" + std::to_string(p) + "é";
        // Player 1 has none and the others have their own number, so the docks run from 0 to 10
        // and reach both ends of the accepted range.
        setup.SpaceDocks = p == 1 ? 0 : p;
        // The three boxes follow different patterns, so a save that mixed them up would show:
        // player 1 has 1, 0, 0, player 2 has 0, 1, 0 and player 6 has 0, 1, 1.
        setup.Enviro = p % 2;
        setup.SarweenTools = (p / 2) % 2;
        setup.Micro = p % 3 == 0 ? 1 : 0;
        setup.SarweenToolsEnabled = p % 4 != 0;
        setup.MicroEnabled = p % 5 != 0;
        // Each colour of cost has its own formula, so swapped fields do not compare equal. Player
        // 2's blue cost of 0 and player 3's yellow cost of 255 are the ends of the accepted range.
        player.RedCost = 20 + p;
        player.BlueCost = p == 2 ? 0 : 40 - p;
        player.YellowCost = p == 3 ? 255 : 25;
        player.GreenCost = 10 * p;
    }
    // Both kinds of colour, each role where the default has none.
    game.Setup[1].NameFore = Colour::fromRgb(0x123456);
    game.Setup[1].NameBack = Colour::windowText();
    game.Setup[2].TradeFore = Colour::buttonFace();
    game.Setup[2].TradeBack = Colour::fromRgb(0xABCDEF);
    game.Setup[3].NameBack = Colour::buttonFace();
    game.Setup[4].NameFore = Colour::windowText();
    game.Setup[5].TradeBack = Colour::fromRgb(0x000001);

    // Owners 0, 3, 6, 9, 1, 4, 7, 10, 2, 5, 8, 0.
    for (int p = 0; p < game.PlanetCount; ++p)
        game.Planets[static_cast<std::size_t>(p)].Owner = static_cast<std::uint8_t>(p * 3 % 11);

    // The order of the two players matters: the trade matrix keeps 3 before 7 but 8 before 2, and
    // the round trip must not turn a pair around.
    game.Trade.makeAgreement(3, 7);
    game.Trade.makeAgreement(8, 2);
    game.Trade.makeAgreement(10, 1);
    game.NoTradeFirst = 4;
    game.NoTradeSecond = 9;
    game.Law = {true, true, true, true, true};
    // Red and blue take the two ends of the accepted range, 0 and 30.
    game.RedModifier = 0;
    game.BlueModifier = 30;
    game.YellowModifier = 7;
    game.GreenModifier = 22;
    // Both kinds of line ending, quotes, a backslash, a tab and a closing line break are here,
    // because the notes must come back without any tidying.
    game.NotesText = "Round 3:\nJord falls — again.\r\n\n  \"quoted\" \\ tab\t∑ 🎲\n";
    game.PanelPlayer = 7;
    game.PanelPosition = 2;
    return game;
}

// Every planet as "name: owner", in catalogue order.
QStringList ownersOf(const GameModel &game)
{
    // Walks all the slots and not just the catalogue's planets, so an owner left in an unused slot
    // would show as a difference.
    QStringList owners;
    for (int p = 0; p < GameModel::PlanetSlots; ++p) {
        const PlanetRecord &planet = game.Planets[static_cast<std::size_t>(p)];
        owners << QString::fromStdString(planet.Name) + ": " + QString::number(planet.Owner);
    }
    return owners;
}

// Every nonzero cell of the whole matrix as "first>second=value".
QStringList cellsOf(const TradeMatrix &trade)
{
    // Goes through the rows in order, including row and column 0, so the list comes out sorted by
    // first player and a stray value in an unexpected cell is seen.
    QStringList cells;
    for (int i = 0; i < TradeMatrix::Size; ++i) {
        for (int j = 0; j < TradeMatrix::Size; ++j) {
            if (trade.cell(i, j) != 0)
                cells << QStringLiteral("%1>%2=%3").arg(i).arg(j).arg(trade.cell(i, j));
        }
    }
    return cells;
}

// Agreements and the barred pair share this form in the file.
QJsonObject pair(int first, int second)
{
    return {{"first", first}, {"second", second}};
}

// `at` with the value at `path` (keys, and indexes of lists) replaced by `leaf`, or
// removed when `leaf` is undefined.
QJsonValue replaced(const QJsonValue &at, QStringList path, const QJsonValue &leaf)
{
    // The end of the path: the leaf itself is handed back, and the levels above put it into their
    // copies.
    if (path.isEmpty())
        return leaf;
    // The path is passed by value, so each level can take off its own step without touching the
    // caller's list.
    const QString step = path.takeFirst();
    // The removal has to happen one level above the leaf, in the list or object that holds it. For
    // players, 2, race the player's object drops its key, and the lists above are only rebuilt.
    const bool remove = path.isEmpty() && leaf.isUndefined();
    if (at.isArray()) {
        // Qt's JSON containers are values, so this is a copy, and the change reaches the result
        // only because each level returns its own copy.
        QJsonArray list = at.toArray();
        const int i = step.toInt();
        if (remove)
            list.removeAt(i);
        else
            list[i] = replaced(list[i], path, leaf);
        return list;
    }
    // A key that is not there yet is added, which is how the row with a key of no meaning gets its
    // extra field.
    QJsonObject object = at.toObject();
    if (remove)
        object.remove(step);
    else
        object[step] = replaced(object[step], path, leaf);
    return object;
}

// The saved rich game with one value changed.
QByteArray edited(const QStringList &path, const QJsonValue &leaf)
{
    // Starts from a text that loads, so a refusal in a test comes from the one value changed.
    // Numbers in the path are list indexes from 0: players, 2 is player 3.
    const QJsonObject saved = QJsonDocument::fromJson(saveGame(richGame())).object();
    return QJsonDocument(replaced(saved, path, leaf).toObject()).toJson();
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// Everything in the folder, hidden files too: a failed save leaves no temporary file.
QStringList filesIn(const QTemporaryDir &dir)
{
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// The descriptors of this process open on path.
int descriptorsOpenOn(const QString &path)
{
    // The entries of /proc/self/fd point to resolved paths, so a temporary folder reached through
    // a link has to be resolved before comparing.
    const QString target = QFileInfo(path).canonicalFilePath();
    const QDir fds(QStringLiteral("/proc/self/fd"));
    int open = 0;
    for (const QString &fd : fds.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
        open += QFile::symLinkTarget(fds.filePath(fd)) == target ? 1 : 0;
    return open;
}

// Files may grow to `bytes` only while this lives: a write beyond fails as on a
// full disk.
class FileSizeLimit
{
public:
    // The limit applies to the whole process, so an object of this class should live just around
    // the write under test.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        // The default action of SIGXFSZ ends the process. Ignored, the signal lets the write
        // return with EFBIG, so this has to come before the limit is lowered.
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        // Only the soft limit goes down. The hard limit stays, because a process without
        // privileges could not raise it again in the destructor.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        // The limit is restored before the handler, so no write can meet the low limit with the
        // signal active again.
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_handler);
    }
    // A copy would restore the saved limit and handler a second time, possibly while the other
    // object still needs its own.
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_saved {};
    void (*m_handler)(int) = nullptr;
};

using PlanetEdit = std::function<void(std::vector<PlanetRecord> &)>;
using Reading = std::function<int(const GameModel &)>;

} // namespace

// Lets Qt Test keep these function types in data columns and fetch them by type. The macro must
// stand at global scope, hence after the namespace closes.
Q_DECLARE_METATYPE(PlanetEdit)
Q_DECLARE_METATYPE(Reading)

class TestSavedGame : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_keepsEveryInput();
    void roundTrip_keepsALeadingZeroWidthNoBreakSpace();
    void load_givesTheSameFiguresAndKeepsTheSelection();
    void load_formatOneFileWrittenByHand();
    void save_isIndentedUtf8();
    void load_acceptsTheEdgesOfEveryRange_data();
    void load_acceptsTheEdgesOfEveryRange();
    void load_badText_refusedWithOneLine_data();
    void load_badText_refusedWithOneLine();
    void load_otherPlanetList_refused_data();
    void load_otherPlanetList_refused();
    void load_sameNamesOtherFigures_keepsTheRunningCatalogue();
    void save_gameOfTheLargestParts_leavesTheHistoryItsRoom();
    void write_secondSaveReplacesTheFirst();
    void writeAndRead_leaveNoFileOpen();
    void write_failingMidway_leavesTheOldFileByteForByte_data();
    void write_failingMidway_leavesTheOldFileByteForByte();
    void write_refused_data();
    void write_refused();
    void read_refused_data();
    void read_refused();
    void read_hostileFile_refusedBeforeReading_data();
    void read_hostileFile_refusedBeforeReading();
};

void TestSavedGame::roundTrip_keepsEveryInput()
{
    // The text is loaded into a fresh game, so a field that was not saved shows up with its
    // default and fails below.
    const GameModel game = richGame();
    const SavedGameResult result = loadGame(saveGame(game), freshGame());
    QCOMPARE(result.error, std::string());
    QVERIFY(result.game.has_value());
    const GameModel &loaded = *result.game;

    QCOMPARE(loaded.PlayerCount, 10);
    QCOMPARE(loaded.Started, true);
    QCOMPARE(loaded.Type, GameType::Expansion);
    QCOMPARE(loaded.ExpansionListed, true);
    for (std::size_t s = 1; s <= GameModel::MaxPlayers; ++s) {
        // Player slots start at 1, and all ten are compared, including player 8 with no name.
        QCOMPARE(loaded.Setup[s], game.Setup[s]);
        QCOMPARE(loaded.Players[s].Name, game.Players[s].Name);
        QCOMPARE(loaded.Players[s].RedCost, game.Players[s].RedCost);
        QCOMPARE(loaded.Players[s].BlueCost, game.Players[s].BlueCost);
        QCOMPARE(loaded.Players[s].YellowCost, game.Players[s].YellowCost);
        QCOMPARE(loaded.Players[s].GreenCost, game.Players[s].GreenCost);
    }
    QCOMPARE(ownersOf(loaded), ownersOf(game));
    // One cell for each agreement, with the first player kept first, and nothing in the mirrored
    // cells.
    QCOMPARE(cellsOf(loaded.Trade), QStringList({"3>7=-1", "8>2=-1", "10>1=-1"}));
    QCOMPARE(loaded.NoTradeFirst, 4);
    QCOMPARE(loaded.NoTradeSecond, 9);
    QCOMPARE(loaded.Law, game.Law);
    QCOMPARE(loaded.RedModifier, std::int16_t(0));
    QCOMPARE(loaded.BlueModifier, std::int16_t(30));
    QCOMPARE(loaded.YellowModifier, std::int16_t(7));
    QCOMPARE(loaded.GreenModifier, std::int16_t(22));
    QCOMPARE(loaded.NotesText, game.NotesText);
    QCOMPARE(loaded.PanelPlayer, 7);
    QCOMPARE(loaded.PanelPosition, 2);

    // Loading what was loaded changes nothing: the text is stable.
    QCOMPARE(saveGame(loaded), saveGame(game));
}

// Qt's UTF-8 and JSON readers drop a U+FEFF at the start of a text; a name, a
// race caption or the notes that start with one keep it, and so does a planet.
void TestSavedGame::roundTrip_keepsALeadingZeroWidthNoBreakSpace()
{
    const std::string mark = "\xEF\xBB\xBF";
    std::vector<PlanetRecord> planets = catalogue();
    // The planets are known by name, so the same marked list must be used both for the saved game
    // and for the game it is loaded into.
    planets[3].Name = mark + planets[3].Name;
    GameModel game = freshGame(planets);
    game.Players[2].Name = mark + "Ana";
    game.Setup[2].ShortName = mark + "AN";
    // This race is nothing but the mark, so a reader that dropped it would leave an empty text.
    game.Setup[2].Race = mark;
    game.NotesText = mark + "Round 1";

    const SavedGameResult result = loadGame(saveGame(game), freshGame(planets));
    QCOMPARE(result.error, std::string());
    QVERIFY(result.game.has_value());
    QCOMPARE(result.game->Players[2].Name, game.Players[2].Name);
    QCOMPARE(result.game->Setup[2], game.Setup[2]);
    QCOMPARE(result.game->NotesText, game.NotesText);
}

void TestSavedGame::load_givesTheSameFiguresAndKeepsTheSelection()
{
    GameModel game = richGame();
    // Leaves a trade selection half done: a first player is picked and the second is still
    // awaited.
    game.TradeState = 2;
    game.TradeFirstPlayer = 5;
    game.TradeInfo = "Émile makes Trade Agreement with...";
    // Worked out before the save, so the figures after the load are compared with those of the
    // original game.
    const Statistics expected = computeStatistics(game);

    const SavedGameResult result = loadGame(saveGame(game), freshGame());
    QVERIFY(result.game.has_value());
    const GameModel &loaded = *result.game;
    // The selection goes on with the next click, as before the save.
    QCOMPARE(loaded.TradeState, 2);
    QCOMPARE(loaded.TradeFirstPlayer, 5);
    QCOMPARE(loaded.TradeInfo, game.TradeInfo);
    const Statistics figures = computeStatistics(loaded);
    QCOMPARE(figures.AgreementCount, 3);
    QCOMPARE(figures.PlanetsHeld, expected.PlanetsHeld);
    QCOMPARE(figures.Player, expected.Player);
    // The owners follow slot * 3 % 11, which gives 0 for slot 0 and, as 33 % 11, for slot 11.
    QCOMPARE(figures.PlanetsHeld[0], 2); // Mecatol Rex and Lodor are nobody's
}

void TestSavedGame::load_formatOneFileWrittenByHand()
{
    // Files once written stay readable: this one is written as the format's
    // description shows it, not by saveGame.
    const SavedGameResult result
        = readSavedGame(QStringLiteral(QM_TEST_DATA_DIR "/format1.kor"), freshGame());
    QCOMPARE(result.error, std::string());
    QVERIFY(result.game.has_value());
    const GameModel &game = *result.game;

    // From here on the values are those written in the data file, so a change in the file needs
    // the same change here.
    QCOMPARE(game.PlayerCount, 3);
    QCOMPARE(game.Started, true);
    QCOMPARE(game.Type, GameType::Normal);
    QCOMPARE(game.Players[1].Name, std::string("Zoë"));
    QCOMPARE(game.Setup[1].Race, std::string("Federation"));
    QCOMPARE(game.Setup[1].ShortName, std::string("ZO"));
    QCOMPARE(game.Setup[1].NameFore, Colour::windowText());
    QCOMPARE(game.Setup[1].NameBack, Colour::fromRgb(0xFF8000));
    QCOMPARE(game.Setup[1].TradeBack, Colour::buttonFace());
    QCOMPARE(game.Setup[2].TradeFore, Colour::fromRgb(0xABCDEF)); // written "#abcdef"
    QCOMPARE(game.Setup[1].Enviro, 1);
    QCOMPARE(game.Setup[1].SpaceDocks, 3);
    QCOMPARE(game.Players[2].RedCost, 40);
    QCOMPARE(game.Planets[1].Owner, std::uint8_t(1)); // Jord
    QCOMPARE(game.Planets[3].Owner, std::uint8_t(2)); // Nar
    QCOMPARE(cellsOf(game.Trade), QStringList({"3>1=-1"}));
    QCOMPARE(game.NoTradeFirst, 2);
    QCOMPARE(game.NoTradeSecond, 3);
    QCOMPARE(game.Law, (Laws {false, true, true, false, false}));
    QCOMPARE(game.YellowModifier, std::int16_t(12));
    QCOMPARE(game.NotesText, std::string("Round 3:\nJord falls"));
    QCOMPARE(game.PanelPlayer, 1);
    QCOMPARE(game.PanelPosition, 1);
    // Format 1 kept no history: the game goes on from here.
    QVERIFY(result.history.empty());
    // With an empty history no step can have been done, so the count must be 0 as well.
    QCOMPARE(result.done, std::size_t(0));
}

void TestSavedGame::save_isIndentedUtf8()
{
    const QByteArray text = saveGame(richGame());
    // Readable in a text editor: one field a line, names as written.
    QVERIFY(text.count('\n') > 200);
    // Saving writes format 2, although a file of format 1 is still read by the test above and
    // format 3 is refused as newer.
    QVERIFY(text.contains("\n    \"format\": 2,\n"));
    QVERIFY(text.contains("\"name\": \"Zoë\""));
    QVERIFY(text.contains("\"nameBack\": \"WindowText\""));
    QVERIFY(text.contains("\"nameFore\": \"#123456\""));
}

void TestSavedGame::load_acceptsTheEdgesOfEveryRange_data()
{
    // Each row has a text, a function that draws one number from the loaded game, and the number
    // expected. This lets a single test body check fields of different kinds.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<Reading>("reading");
    QTest::addColumn<int>("expected");

    const auto players = [](const GameModel &g) { return g.PlayerCount; };
    const auto docks = [](const GameModel &g) { return g.Setup[3].SpaceDocks; };
    const auto yellowCost = [](const GameModel &g) { return g.Players[3].YellowCost; };
    const auto owner = [](const GameModel &g) { return int(g.Planets[3].Owner); };
    const auto modifier = [](const GameModel &g) { return int(g.GreenModifier); };
    const auto panel = [](const GameModel &g) { return g.PanelPlayer; };
    // Packs both players into one number in the order stored: players 10 and 1 give 10 * 100 + 1 =
    // 1001, and 4 with nobody gives 400.
    const auto barred = [](const GameModel &g) { return g.NoTradeFirst * 100 + g.NoTradeSecond; };
    const auto agreements = [](const GameModel &g) { return int(cellsOf(g.Trade).size()); };
    const auto colour = [](const GameModel &g) { return int(g.Setup[3].NameFore.rgb); };
    // Packs state, first player and text into one number, with 1000 added when the text is not the
    // default. State 2 with player 5 and a new text gives 200 + 5 + 1000 = 1205, and an untouched
    // selection gives 0.
    const auto selection = [](const GameModel &g) {
        return g.TradeState * 100 + g.TradeFirstPlayer
            + (g.TradeInfo == GameModel().TradeInfo ? 0 : 1000);
    };
    const auto chosen = [](int state, int first) {
        return QJsonObject {{"state", state}, {"first", first}, {"info", "Cyd is not allowed..."}};
    };

    // The rich game's agreements and owners up to player 10 stay in the text, so this also shows
    // that they are not checked against the number of players.
    QTest::newRow("two players") << edited({"playerCount"}, 2) << Reading(players) << 2;
    // List index 2 in the path is the third entry, which loads into slot 3, the one the functions
    // above read.
    QTest::newRow("no space docks")
        << edited({"players", "2", "spaceDocks"}, 0) << Reading(docks) << 0;
    QTest::newRow("ten space docks")
        << edited({"players", "2", "spaceDocks"}, 10) << Reading(docks) << 10;
    QTest::newRow("cost 0") << edited({"players", "2", "yellowCost"}, 0) << Reading(yellowCost)
                            << 0;
    QTest::newRow("cost 255") << edited({"players", "2", "yellowCost"}, 255) << Reading(yellowCost)
                              << 255;
    // Planets count from 0 both in the file and in the game, so index 3 here is also slot 3 in the
    // game.
    QTest::newRow("owner nobody") << edited({"planets", "3", "owner"}, 0) << Reading(owner) << 0;
    QTest::newRow("owner 10") << edited({"planets", "3", "owner"}, 10) << Reading(owner) << 10;
    QTest::newRow("modifier 0") << edited({"modifiers", "green"}, 0) << Reading(modifier) << 0;
    QTest::newRow("modifier 30") << edited({"modifiers", "green"}, 30) << Reading(modifier) << 30;
    QTest::newRow("panel of nobody") << edited({"planetPanel", "player"}, 0) << Reading(panel) << 0;
    QTest::newRow("panel of player 10")
        << edited({"planetPanel", "player"}, 10) << Reading(panel) << 10;
    // 20 stands apart from the owners 0 to 10; the values 11 and 19 between them are refused in
    // the bad-text rows.
    QTest::newRow("panel of all planets")
        << edited({"planetPanel", "player"}, 20) << Reading(panel) << 20;
    QTest::newRow("nobody barred") << edited({"barredPair"}, pair(0, 0)) << Reading(barred) << 0;
    // The larger number comes first on purpose: the pair must keep its order and not be sorted.
    QTest::newRow("players 1 and 10 barred")
        << edited({"barredPair"}, pair(10, 1)) << Reading(barred) << 1001;
    // A first player without a second is accepted, while the reverse, 0 and 4, is refused further
    // down.
    QTest::newRow("second barred player still to be chosen")
        << edited({"barredPair"}, pair(4, 0)) << Reading(barred) << 400;
    QTest::newRow("selection waiting for the second player")
        << edited({"tradeSelection"}, chosen(2, 5)) << Reading(selection) << 1205;
    // An undefined leaf removes the key, and the loaded game must then have the default selection
    // and not an error.
    QTest::newRow("file without a trade selection")
        << edited({"tradeSelection"}, QJsonValue::Undefined) << Reading(selection) << 0;
    QTest::newRow("no agreements")
        << edited({"agreements"}, QJsonArray()) << Reading(agreements) << 0;
    QTest::newRow("agreement of players 1 and 10")
        << edited({"agreements"}, QJsonArray {pair(1, 10)}) << Reading(agreements) << 1;
    // Hex digits are read in either case, unlike the names of the colour roles.
    QTest::newRow("colour in lower case")
        << edited({"players", "2", "nameFore"}, "#ab12ef") << Reading(colour) << 0xAB12EF;
    const auto nameLength
        = [](const GameModel &g) { return int(QString::fromStdString(g.Players[3].Name).size()); };
    // Length is counted in UTF-16 units, where the die takes two: 98 letters and 2 units make
    // exactly 100.
    QTest::newRow("a name of the most characters, one of them out of the BMP")
        << edited({"players", "2", "name"},
                  QString(PlayerTextLimit - 2, u'n') + QStringLiteral("🎲"))
        << Reading(nameLength) << PlayerTextLimit;
    // An unknown key is passed over, and the known fields beside it are still read: player 3 keeps
    // 3 docks.
    QTest::newRow("a key of no meaning")
        << edited({"players", "2", "favouriteColour"}, "blue") << Reading(docks) << 3;
}

void TestSavedGame::load_acceptsTheEdgesOfEveryRange()
{
    QFETCH(QByteArray, text);
    QFETCH(Reading, reading);
    QFETCH(int, expected);

    const SavedGameResult result = loadGame(text, freshGame());
    QCOMPARE(result.error, std::string());
    QVERIFY(result.game.has_value());
    QCOMPARE(reading(*result.game), expected);
}

void TestSavedGame::load_badText_refusedWithOneLine_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("error");

    const QByteArray saved = saveGame(richGame());
    // Cuts just after the last line break before the middle. The text then ends at the start of a
    // new line, whose number is the count of line breaks plus one.
    const QByteArray firstHalf = saved.left(saved.lastIndexOf('\n', saved.size() / 2) + 1);
    // It has no other fields, so the format must be judged before any of them is looked for;
    // otherwise the message would name a missing field.
    const QJsonObject newer {{"program", "Quellar Manager II"}, {"format", 3}};

    // The text as a whole.
    QTest::newRow("empty") << QByteArray() << "the file is empty";
    // Text of white space alone gets the plain message for an empty file and not a JSON error.
    QTest::newRow("blank lines only") << QByteArray("\n  \n\t") << "the file is empty";
    QTest::newRow("cut short in a string")
        << QByteArray("{\n    \"format\": 1,\n    \"program\": \"Quel")
        << "line 3: the JSON is cut short";
    QTest::newRow("cut short after a comma")
        << QByteArray("{\n    \"format\": 1,\n") << "line 3: the JSON is cut short";
    QTest::newRow("saved game cut in half")
        << firstHalf
        << QStringLiteral("line %1: the JSON is cut short").arg(firstHalf.count('\n') + 1);
    // An error inside the text is called corrupt, with Qt's own reason in brackets, while one
    // caused by the text ending early is called cut short.
    QTest::newRow("colon missing") << QByteArray("{\n    \"format\" 1\n}")
                                   << "line 2: the JSON is corrupt (missing name separator)";
    QTest::newRow("garbage after the end")
        << QByteArray("{\n}\n}")
        << "line 3: the JSON is corrupt (garbage at the end of the document)";
    QTest::newRow("zero bytes of a lost write")
        << QByteArray(64, '\0') << "line 1: the JSON is corrupt (illegal value)";
    QTest::newRow("not UTF-8") << QByteArray("{\"notes\": \"\xff\"}")
                               << "line 1: the JSON is corrupt (invalid UTF8 string)";

    // Whose it is and which format.
    QTest::newRow("a JSON list") << QByteArray("[]")
                                 << "it is not a saved game of Quellar Manager II";
    // The format number is one that can be read, so it is the program's name alone that gets this
    // file refused.
    QTest::newRow("another program's JSON")
        << QByteArray("{\"program\": \"Planet Planner\", \"format\": 1}")
        << "it is not a saved game of Quellar Manager II";
    QTest::newRow("no program") << edited({"program"}, QJsonValue::Undefined)
                                << "it is not a saved game of Quellar Manager II";
    QTest::newRow("newer format, nothing else known")
        << QJsonDocument(newer).toJson() << "made by a newer version (format 3)";
    QTest::newRow("format 0") << edited({"format"}, 0) << "an unknown format (0)";
    // A digit in quotes is not taken for a number, and 1.5 in the next row is not rounded.
    QTest::newRow("format as text")
        << edited({"format"}, "1") << "\"format\" is not a whole number";
    QTest::newRow("format 1.5") << edited({"format"}, 1.5) << "\"format\" is not a whole number";

    // The game's own fields.
    QTest::newRow("1 player") << edited({"playerCount"}, 1) << "the number of players is 1";
    // Together with the row above, this marks the range from outside: 2 to 10 players are
    // accepted.
    QTest::newRow("11 players") << edited({"playerCount"}, 11) << "the number of players is 11";
    QTest::newRow("2.5 players") << edited({"playerCount"}, 2.5)
                                 << "\"playerCount\" is not a whole number";
    // A key that is absent and a value of the wrong type get different messages; the next row has
    // the second kind.
    QTest::newRow("no notes") << edited({"notes"}, QJsonValue::Undefined) << "\"notes\" is missing";
    QTest::newRow("notes as a number") << edited({"notes"}, 3) << "\"notes\" is not text";
    QTest::newRow("started as text")
        << edited({"started"}, "yes") << "\"started\" is not true or false";
    QTest::newRow("unknown game type")
        << edited({"gameType"}, "giant") << "the game type \"giant\" is unknown";
    // The line break is shown as a backslash and an n, so the message stays on one line.
    QTest::newRow("unknown game type with a line break")
        << edited({"gameType"}, "normal\nexpansion")
        << "the game type \"normal\\nexpansion\" is unknown";
    QTest::newRow("laws not an object") << edited({"laws"}, true) << "\"laws\" is not an object";
    // For a field inside a part, the message names the part first, as the same key could stand in
    // several places.
    QTest::newRow("a law missing") << edited({"laws", "freeTrade"}, QJsonValue::Undefined)
                                   << "the laws: \"freeTrade\" is missing";
    QTest::newRow("modifier 31") << edited({"modifiers", "red"}, 31) << "the red modifier is 31";
    QTest::newRow("modifier -1") << edited({"modifiers", "yellow"}, -1)
                                 << "the yellow modifier is -1";
    // Owners end at 10 and all planets is 20, so 11 and 19 are the two ends of the gap between
    // them.
    QTest::newRow("panel of owner 11")
        << edited({"planetPanel", "player"}, 11) << "the planet panel shows owner 11";
    QTest::newRow("panel of owner 19")
        << edited({"planetPanel", "player"}, 19) << "the planet panel shows owner 19";
    QTest::newRow("panel position -1")
        << edited({"planetPanel", "position"}, -1) << "the planet panel position is -1";

    // The players.
    QTest::newRow("players not a list") << edited({"players"}, 10) << "\"players\" is not a list";
    // Index 9 is the tenth entry; without it the list is too short, and no player is filled in by
    // default.
    QTest::newRow("nine players' entries")
        << edited({"players", "9"}, QJsonValue::Undefined) << "\"players\" holds 9 entries, not 10";
    QTest::newRow("player not an object")
        << edited({"players", "2"}, "Zoë") << "player 3 is not an object";
    QTest::newRow("race missing") << edited({"players", "2", "race"}, QJsonValue::Undefined)
                                  << "player 3: \"race\" is missing";
    // Messages count players from one, so index 9 is player 10.
    QTest::newRow("named as text")
        << edited({"players", "9", "named"}, "yes") << "player 10: \"named\" is not true or false";
    QTest::newRow("11 space docks")
        << edited({"players", "2", "spaceDocks"}, 11) << "player 3 has 11 space docks";
    QTest::newRow("-1 space docks")
        << edited({"players", "0", "spaceDocks"}, -1) << "player 1 has -1 space docks";
    QTest::newRow("Enviro Comp. box 2")
        << edited({"players", "2", "enviroComp"}, 2) << "the Enviro Comp. box of player 3 holds 2";
    QTest::newRow("Micro Tech. box -1")
        << edited({"players", "2", "microTech"}, -1) << "the Micro Tech. box of player 3 holds -1";
    // One past the accepted 255; the value has to be refused and not wrapped round to 0.
    QTest::newRow("red cost 256") << edited({"players", "2", "redCost"}, 256)
                                  << "the red cost of player 3 is 256";
    QTest::newRow("green cost -1")
        << edited({"players", "4", "greenCost"}, -1) << "the green cost of player 5 is -1";
    QTest::newRow("colour of five digits")
        << edited({"players", "2", "nameFore"}, "#12345")
        << "player 3: \"nameFore\" holds an unknown colour \"#12345\"";
    QTest::newRow("colour not in hex")
        << edited({"players", "2", "nameBack"}, "#12345G")
        << "player 3: \"nameBack\" holds an unknown colour \"#12345G\"";
    QTest::newRow("colour by name") << edited({"players", "2", "tradeBack"}, "red")
                                    << "player 3: \"tradeBack\" holds an unknown colour \"red\"";
    // The roles are matched letter for letter, so WindowText in lower case is unknown.
    QTest::newRow("role in other case")
        << edited({"players", "2", "tradeFore"}, "windowtext")
        << "player 3: \"tradeFore\" holds an unknown colour \"windowtext\"";

    // The planets and the trade.
    QTest::newRow("owner 11") << edited({"planets", "3", "owner"}, 11) << "planet 4 has owner 11";
    QTest::newRow("owner -1") << edited({"planets", "0", "owner"}, -1) << "planet 1 has owner -1";
    QTest::newRow("owner missing") << edited({"planets", "3", "owner"}, QJsonValue::Undefined)
                                   << "planet 4: \"owner\" is missing";
    // The first entry is good, so the list must be checked to its end and not just at its start.
    QTest::newRow("agreement with itself")
        << edited({"agreements"}, QJsonArray {pair(2, 5), pair(3, 3)})
        << "an agreement of player 3 with itself";
    QTest::newRow("agreement with player 11") << edited({"agreements"}, QJsonArray {pair(3, 11)})
                                              << "an agreement of player 3 with player 11";
    QTest::newRow("agreement with nobody") << edited({"agreements"}, QJsonArray {pair(0, 4)})
                                           << "an agreement of player 0 with player 4";
    // The same two players in the other order count as the same agreement, even with another entry
    // between them. The message puts the lower number first.
    QTest::newRow("both cells of one pair")
        << edited({"agreements"}, QJsonArray {pair(7, 3), pair(1, 2), pair(3, 7)})
        << "the agreement of players 3 and 7 is listed twice";
    QTest::newRow("one cell twice") << edited({"agreements"}, QJsonArray {pair(3, 7), pair(3, 7)})
                                    << "the agreement of players 3 and 7 is listed twice";
    QTest::newRow("agreement as a list")
        << edited({"agreements"}, QJsonArray {pair(3, 7), QJsonArray {2, 8}})
        << "agreement 2 is not an object";
    QTest::newRow("selection state 7")
        << edited({"tradeSelection", "state"}, 7) << "the trade selection is in state 7";
    QTest::newRow("selection's first player 11")
        << edited({"tradeSelection", "first"}, 11) << "the trade selection's first player is 11";
    // State 2 waits for a second player, so it makes no sense without a first, although 2 and 0
    // are each accepted on their own.
    QTest::newRow("adding with nobody picked first")
        << edited({"tradeSelection"}, QJsonObject {{"state", 2}, {"first", 0}, {"info", ""}})
        << "the trade selection waits for a second player without a first";
    // This case needs two changes, the barred pair and the selection, and edited makes one, so its
    // result is parsed again for the second.
    QJsonObject nobodyBarred = QJsonDocument::fromJson(edited({"barredPair"}, pair(0, 0))).object();
    nobodyBarred["tradeSelection"] = QJsonObject {{"state", 6}, {"first", 0}, {"info", ""}};
    QTest::newRow("second barred player awaited with nobody first")
        << QJsonDocument(nobodyBarred).toJson()
        << "the trade selection waits for a second player without a first";
    QTest::newRow("selection text as a number")
        << edited({"tradeSelection", "info"}, 3) << "the trade selection: \"info\" is not text";
    // Text of the file is quoted on one line and bounded, whatever it holds.
    QTest::newRow("a game type of a megabyte")
        << edited({"gameType"}, QString(1 << 20, u'x'))
        << "the game type \"" + QString(60, u'x') + "...\" is unknown";
    // U+202E turns the writing direction, which would garble the message around it, so it is shown
    // as an escape.
    QTest::newRow("a colour that writes right to left")
        << edited({"players", "2", "nameBack"}, QStringLiteral("#FF\u202E8000"))
        << "player 3: \"nameBack\" holds an unknown colour \"#FF\\u202e8000\"";
    // One character over the limit of 100, used for the three texts of a player, each of which has
    // its own check.
    const QString tooLong(PlayerTextLimit + 1, u'z');
    QTest::newRow("a name too long") << edited({"players", "2", "name"}, tooLong)
                                     << "player 3: \"name\" is longer than 100 characters";
    QTest::newRow("a short name too long")
        << edited({"players", "9", "shortName"}, tooLong)
        << "player 10: \"shortName\" is longer than 100 characters";
    QTest::newRow("a race too long") << edited({"players", "0", "race"}, tooLong)
                                     << "player 1: \"race\" is longer than 100 characters";
    // One more than the bound of 1048576. The message gives the bound and does not quote the text.
    QTest::newRow("notes past their bound") << edited({"notes"}, QString(NotesLimit + 1, u'\n'))
                                            << "the notes hold more than 1048576 characters";
    QTest::newRow("barred with itself")
        << edited({"barredPair"}, pair(3, 3)) << "the barred pair is players 3 and 3";
    QTest::newRow("barred with nobody")
        << edited({"barredPair"}, pair(0, 4)) << "the barred pair is players 0 and 4";
    QTest::newRow("barred with player 11")
        << edited({"barredPair"}, pair(11, 2)) << "the barred pair is players 11 and 2";
}

void TestSavedGame::load_badText_refusedWithOneLine()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, error);

    // The game given to loadGame is a temporary, so the test looks at what is returned: the exact
    // message and no game, not even a partly filled one.
    const SavedGameResult result = loadGame(text, freshGame());
    QCOMPARE(QString::fromStdString(result.error), error);
    QVERIFY(!result.game.has_value());
}

void TestSavedGame::load_otherPlanetList_refused_data()
{
    // Each edit changes the running program's list, while the saved text is made from the list as
    // it was.
    QTest::addColumn<PlanetEdit>("edit");
    QTest::addColumn<QString>("error");

    QTest::newRow("a planet renamed")
        << PlanetEdit([](auto &planets) { planets[3].Name = "Narr"; })
        << "it was made with another planet list (planet 4 is \"Nar\" in the file, \"Narr\" here)";
    // Names are compared with their case, for letters outside ASCII as well.
    QTest::newRow("a name in other case")
        << PlanetEdit([](auto &planets) { planets[9].Name = "TÄR BŌ"; })
        << "it was made with another planet list (planet 10 is \"Tär Bō\" in the file, \"TÄR "
           "BŌ\" here)";
    // The same names in another order are another list, because owners belong to positions. The
    // first difference, planet 1, is the one reported.
    QTest::newRow("two planets swapped")
        << PlanetEdit([](auto &planets) { std::swap(planets[0], planets[1]); })
        << "it was made with another planet list (planet 1 is \"Mecatol Rex\" in the file, "
           "\"Jord\" here)";
    // The running list's name is cut in the message in the same way as text from the file: 60
    // characters and three dots.
    QTest::newRow("a name of the running list too long to show")
        << PlanetEdit([](auto &planets) { planets[3].Name = std::string(1000, 'N'); })
        << "it was made with another planet list (planet 4 is \"Nar\" in the file, \""
            + QString(60, u'N') + "...\" here)";
    // When the counts differ the message gives both, 12 and 13, and names no planet, even though
    // the first twelve agree.
    QTest::newRow("a planet more") << PlanetEdit([](auto &planets) {
        planets.push_back({"Hope's End", 3, 0, 0, 0});
    }) << "it was made with another planet list (12 planets in the file, 13 here)";
    QTest::newRow("a planet fewer") << PlanetEdit([](auto &planets) { planets.pop_back(); })
                                    << "it was made with another planet list (12 planets in the "
                                       "file, 11 here)";
    QTest::newRow("no planets") << PlanetEdit([](auto &planets) { planets.clear(); })
                                << "it was made with another planet list (12 planets in the "
                                   "file, 0 here)";
}

void TestSavedGame::load_otherPlanetList_refused()
{
    QFETCH(PlanetEdit, edit);
    QFETCH(QString, error);

    std::vector<PlanetRecord> planets = catalogue();
    edit(planets);
    const SavedGameResult result = loadGame(saveGame(richGame()), freshGame(planets));
    QCOMPARE(QString::fromStdString(result.error), error);
    QVERIFY(!result.game.has_value());
}

void TestSavedGame::load_sameNamesOtherFigures_keepsTheRunningCatalogue()
{
    // The list is known by its names; the figures are the program's own.
    std::vector<PlanetRecord> planets = catalogue();
    // Keeps the name and changes the other figures, which the load must leave as they are here.
    // The owner is the part that comes from the file: slot 1 has owner 3 in the rich game.
    planets[1] = {"Jord", 5, 3, RedSpecialty, 0};
    const SavedGameResult result = loadGame(saveGame(richGame()), freshGame(planets));
    QVERIFY(result.game.has_value());
    QCOMPARE(result.game->Planets[1], (PlanetRecord {"Jord", 5, 3, RedSpecialty, 3}));
}

void TestSavedGame::save_gameOfTheLargestParts_leavesTheHistoryItsRoom()
{
    // Every text at its bound, of the character that takes most room saved; the
    // planet names fill a planet list of 1 MiB.
    const QChar widest(0x0001);
    std::vector<PlanetRecord> planets = catalogue();
    // Fills each slot the game has, so the number of planets is at its largest too.
    planets.resize(GameModel::PlanetSlots);
    for (PlanetRecord &planet : planets)
        planet.Name = QString(1024 * 1024 / GameModel::PlanetSlots, widest).toStdString();
    GameModel game = freshGame(planets);
    // JSON writes U+0001 as an escape of six bytes, so notes of 1048576 characters take about 6
    // MiB in the file.
    game.NotesText = QString(NotesLimit, widest).toStdString();
    for (int slot = 1; slot <= GameModel::MaxPlayers; ++slot) {
        const QString most(PlayerTextLimit, widest);
        game.Players[std::size_t(slot)].Name = most.toStdString();
        game.Setup[std::size_t(slot)].ShortName = most.toStdString();
        game.Setup[std::size_t(slot)].Race = most.toStdString();
    }
    // The selection's text gets four times the limit of a player's text, and the load below must
    // accept that length.
    game.TradeInfo = QString(4 * qsizetype {PlayerTextLimit}, widest).toStdString();
    const QByteArray text = saveGame(game);
    // Texts exactly at their limits must load again; otherwise a game could be saved that can
    // never be opened.
    QCOMPARE(loadGame(text, freshGame(planets)).error, std::string());
    // The history's framing is a hundred bytes or so.
    QVERIFY2(text.size() + HistorySizeLimit + 1024 < SavedGameSizeLimit,
             qPrintable(QString::number(text.size())));
}

void TestSavedGame::write_secondSaveReplacesTheFirst()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("savegame.kor"));

    QCOMPARE(writeSavedGame(path, richGame()), std::string());
    GameModel later = richGame();
    // In the rich game this planet belongs to nobody, so the new owner tells the second save from
    // the first.
    later.Planets[0].Owner = 5;
    later.NotesText = "Round 4";
    QCOMPARE(writeSavedGame(path, later), std::string());

    // Compares the whole file, so nothing of the first save may be left at its end.
    QCOMPARE(readAll(path), saveGame(later));
    const SavedGameResult result = readSavedGame(path, freshGame());
    QCOMPARE(result.error, std::string());
    QVERIFY(result.game.has_value());
    QCOMPARE(result.game->NotesText, std::string("Round 4"));
    QCOMPARE(result.game->Planets[0].Owner, std::uint8_t(5));
    // The folder holds the one file again, so replacing it left no temporary copy behind.
    QCOMPARE(filesIn(dir), QStringList {"savegame.kor"});
}

void TestSavedGame::writeAndRead_leaveNoFileOpen()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("savegame.kor"));

    QCOMPARE(writeSavedGame(path, richGame()), std::string());
    QCOMPARE(descriptorsOpenOn(path), 0);
    QVERIFY(readSavedGame(path, freshGame()).game.has_value());
    QCOMPARE(descriptorsOpenOn(path), 0);

    // The control: an open file is seen.
    QFile held(path);
    QVERIFY(held.open(QIODevice::ReadOnly));
    QCOMPARE(descriptorsOpenOn(path), 1);
}

void TestSavedGame::write_failingMidway_leavesTheOldFileByteForByte_data()
{
    // The length picks the path through Qt's writing code, so that a failure is tried on both.
    QTest::addColumn<int>("notesLength");

    // Qt writes a short text through its buffer and a long one past it.
    QTest::newRow("short text") << 2000;
    QTest::newRow("long text") << 64 * 1024;
}

void TestSavedGame::write_failingMidway_leavesTheOldFileByteForByte()
{
    QFETCH(int, notesLength);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("savegame.kor"));
    QCOMPARE(writeSavedGame(path, freshGame()), std::string());
    const QByteArray old = readAll(path);

    // The new text outgrows what the disk takes: the write stops partway.
    GameModel game = richGame();
    game.NotesText = std::string(static_cast<std::size_t>(notesLength), 'n');
    // The limit lies 1000 bytes above the old file's size, and the check below makes sure that the
    // new text needs more than that. The write can therefore begin but not finish.
    const qsizetype room = old.size() + 1000;
    QVERIFY(saveGame(game).size() > room);
    std::string error;
    {
        // The inner braces end the limit right after the save, so the checks and the second save
        // below run without it.
        const FileSizeLimit limit(static_cast<rlim_t>(room));
        error = writeSavedGame(path, game);
    }
    // The reason is that of EFBIG, which is what a write past the process's file size limit
    // returns.
    QCOMPARE(QString::fromStdString(error),
             QStringLiteral("cannot write \"%1\": %2").arg(path, systemReason(EFBIG)));
    QCOMPARE(readAll(path), old);
    QCOMPARE(filesIn(dir), QStringList {"savegame.kor"});

    // The next save, with room again, works.
    QCOMPARE(writeSavedGame(path, game), std::string());
    QCOMPARE(readAll(path), saveGame(game));
}

void TestSavedGame::write_refused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");

    // The folder is never made, and the save must fail and not create it.
    QTest::newRow("folder missing") << "no such folder/savegame.kor" << systemReason(ENOENT);
    QTest::newRow("name of a folder") << "folder"
                                      << "Filename refers to a directory";
    // The name has 304 characters, more than the 255 bytes that common Linux file systems allow.
    QTest::newRow("name too long") << QString(300, u'n') + ".kor" << systemReason(ENAMETOOLONG);
    QTest::newRow("line break in the folder's name")
        << "no\nfolder/savegame.kor" << systemReason(ENOENT);
}

void TestSavedGame::write_refused()
{
    QFETCH(QString, name);
    QFETCH(QString, reason);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Gives the row "folder" something to run into; the other rows ignore it.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    const QString path = dir.filePath(name);

    // The name as messages show a name from outside: on one line, bounded.
    const QString message = QString::fromStdString(writeSavedGame(path, richGame()));
    // Both values go into one call of arg, so a percent sign in the path could not be taken for a
    // place marker.
    QCOMPARE(message,
             QStringLiteral("cannot write \"%1\": %2")
                 .arg(shownFileName(QFile::encodeName(path)), reason));
    QVERIFY(!message.contains(u'\n'));
    // Nothing new may appear in the folder, whether a temporary file or a folder made on the way.
    QCOMPARE(filesIn(dir), QStringList {"folder"});
}

void TestSavedGame::read_refused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("error");

    // The folder's name changes with each run, so the row leaves a marker that the test replaces
    // with the real path.
    QTest::newRow("file missing") << "lost.kor"
                                  << "cannot read \"%1\": " + systemReason(ENOENT);
    QTest::newRow("empty file") << "empty.kor"
                                << "the file is empty";
}

void TestSavedGame::read_refused()
{
    QFETCH(QString, name);
    QFETCH(QString, error);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The empty file is made for both rows, and lost.kor is never made, so the name alone decides
    // which case is tried.
    QFile empty(dir.filePath(QStringLiteral("empty.kor")));
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    const QString path = dir.filePath(name);

    const SavedGameResult result = readSavedGame(path, freshGame());
    // The message for an empty file has no marker, so the replacement leaves it as it is.
    QCOMPARE(QString::fromStdString(result.error), error.replace("%1", path));
    QVERIFY(!result.game.has_value());
}

void TestSavedGame::read_hostileFile_refusedBeforeReading_data()
{
    // The rows are shared with other readers, so the limit is passed as the words that the message
    // uses for it.
    addHostileFileRows(QStringLiteral("64 MiB"));
}

void TestSavedGame::read_hostileFile_refusedBeforeReading()
{
    const HostileFileRow file(QStringLiteral("game.kor"), SavedGameSizeLimit);
    // Stops here if the file could not be set up, as a refusal would then prove nothing.
    QVERIFY(file.made);

    SavedGameResult result;
    {
        // The braces keep the watchdog to the read alone, and the result is declared outside them
        // so that it can be checked afterwards.
        const Watchdog watchdog;
        result = readSavedGame(file.path, freshGame());
    }
    QCOMPARE(QString::fromStdString(result.error),
             QStringLiteral("cannot read \"%1\": %2").arg(file.path, file.refusal));
    QVERIFY(!result.game.has_value());
}

// Runs the tests with a core application and no display. The moc file is included after it because
// the class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TestSavedGame)
#include "tst_savedgame.moc"
