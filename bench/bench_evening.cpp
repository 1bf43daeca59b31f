// SPDX-License-Identifier: GPL-3.0-or-later
// A whole evening's figures: each game longgame saved (1,000, 5,000 and 10,000
// steps, and 50,000 with --long) is loaded into the real main window
// (offscreen), and every line of the table below is measured on it the way
// the user meets it: the menu item, the click or the key, until the windows
// have followed and painted. Each line gives the median and the 90th
// percentile of several repetitions at each length, its growth per tenfold
// length (10 when it grows with the steps, 1 when it does not), and whether it
// meets its goal at 5,000 steps:
//   build/test/bin/longgame /tmp/evening
//   build/test/bin/bench_evening /tmp/evening [--long]
//
// A stall is the longest the GUI thread stayed away from its event loop
// (guistall.h), from the moment the operation is set off until its result is
// there: the file on the disk for Save and the exports, the game shown for
// Load and recovery. Save and Load are measured from the press of the dialog's
// button, the exports and the print from the choice in theirs; the dialogs'
// own opening is a line of its own. Where the processor's instruction counter
// can be read (instructioncounter.h), the actions' lines give their
// instructions too. The windows' figures at 0 steps, the base of the last
// line, come from a game just started.

#include "answeringprompts.h"
#include "eveningplay.h"
#include "fileformrun.h"
#include "findcontrol.h"
#include "guistall.h"
#include "instructioncounter.h"
#include "mainwindow/corvane.h"
#include "residentmemory.h"
#include "session/autosave.h"
#include "session/gamesession.h"
#include "table/chartsloader.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QListView>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

namespace {

enum Line {
    ChartsFirst,
    ChartsAgain,
    ActionCharts,
    ActionAll,
    UndoRedo,
    Jump,
    Switch,
    SaveStall,
    SaveWhole,
    ExportStandings,
    ExportHistory,
    Print,
    LoadStall,
    LoadWhole,
    RecoverStall,
    RecoverWhole,
    StepWithHistory,
    MemoryPlayed,
    MemoryLoaded,
    HeapPlayed,
    HeapLoaded,
    OpenStandings,
    OpenHistory,
    OpenCharts,
    DialogOpening,
    Lines
};

struct LineDesign
{
    const char *what;
    double goal; // at 5,000 steps, in the line's unit
    double goalAtLongest; // at 50,000 steps where it has one of its own, else 0
};

constexpr std::array<LineDesign, Lines> Table {{
    {"Score Charts opened, first (ms)", 150, 0},
    {"Score Charts opened again (ms)", 50, 0},
    {"an action, Score Charts open (ms)", 1, 0},
    {"an action, all three open (ms)", 1, 0},
    {"undo or redo, all open (ms)", 16, 0},
    {"a History jump of half, all open (ms)", 16, 0},
    {"a switch of the chart (ms)", 16, 0},
    {"Save: longest stall (ms)", 16, 0},
    {"Save: the whole write (ms)", 0, 0},
    {"Export Standings: longest stall (ms)", 16, 0},
    {"Export History: longest stall (ms)", 16, 0},
    {"Print Standings: longest stall (ms)", 16, 0},
    {"Load: longest stall (ms)", 16, 0},
    {"Load: until shown (ms)", 100, 1000},
    {"recovery after Yes: longest stall (ms)", 16, 0},
    {"recovery after Yes: until shown (ms)", 100, 1000},
    {"a new step, History open (ms)", 0.5, 0},
    {"resident per step played (bytes)", 1024, 0},
    {"resident per step loaded (bytes)", 1024, 0},
    {"heap in use per step played (bytes)", 1024, 0},
    {"heap in use per step loaded (bytes)", 1024, 0},
    {"Standings opened, minus at 0 (ms)", 16, 0},
    {"History opened, minus at 0 (ms)", 16, 0},
    {"Score Charts opened, minus at 0 (ms)", 16, 0},
    {"a file or print dialog's opening (ms)", 16, 0},
}};

struct Sample
{
    std::vector<double> values;
    std::vector<double> instructions; // per value, where counted

    double at(double share) const
    {
        if (values.empty())
            return NAN;
        std::vector<double> sorted = values;
        std::sort(sorted.begin(), sorted.end());
        return sorted[std::min(sorted.size() - 1, std::size_t(share * double(sorted.size())))];
    }
    double median() const { return at(0.5); }
    double p90() const { return at(0.9); }
    double medianInstructions() const
    {
        Sample counted;
        counted.values = instructions;
        return counted.median();
    }
};

using Figures = std::array<Sample, Lines>;

const InstructionCounter &counter()
{
    static const InstructionCounter instructions;
    return instructions;
}

// Milliseconds of `what`, settled until the windows have followed and painted;
// its instructions go beside it.
template<typename What> void timed(Sample &sample, What what)
{
    const long long before = counter().count();
    QElapsedTimer clock;
    clock.start();
    what();
    EveningPlay::settle();
    sample.values.push_back(double(clock.nsecsElapsed()) / 1e6);
    if (counter().available())
        sample.instructions.push_back(double(counter().count() - before));
}

// The windows of the table, by their View item and their name.
struct TableWindow
{
    const char *item;
    const char *name;
    Line opened; // the line of its opening, less at 0 steps
};
constexpr std::array<TableWindow, 3> TableWindows {{
    {"ViewStandings", "StandingsWindow", OpenStandings},
    {"ViewHistory", "History", OpenHistory},
    {"ViewCharts", "ScoreCharts", OpenCharts},
}};

void open(Corvane &window, const TableWindow &table, Sample &sample)
{
    QAction *item = control<QAction>(window, QLatin1String(table.item));
    timed(sample, [item] { item->trigger(); });
}

void close(Corvane &window, const TableWindow &table)
{
    if (auto *shown = window.findChild<QWidget *>(QLatin1String(table.name))) {
        shown->close();
        // Closed, it is gone: the next opening builds it anew.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The session's next game replaced as a whole (Load, recovery).
class ReplacedWatch
{
public:
    explicit ReplacedWatch(GameSession &session)
    {
        m_connection = QObject::connect(&session, &GameSession::changed,
                                        [this](const SessionChange &change) {
                                            if (change.kind == SessionChange::Kind::Replaced)
                                                m_replaced = true;
                                        });
    }
    ~ReplacedWatch() { QObject::disconnect(m_connection); }
    ReplacedWatch(const ReplacedWatch &) = delete;
    ReplacedWatch &operator=(const ReplacedWatch &) = delete;
    bool replaced() const { return m_replaced; }

private:
    QMetaObject::Connection m_connection;
    bool m_replaced = false;
};

struct Evening
{
    std::vector<PlanetRecord> planets;
    QTemporaryDir scratch; // autosaves, saves, exports
    int repeats = 5;
    int rounds = 41;

    std::unique_ptr<Corvane> window(const QString &kept) const
    {
        auto made = std::make_unique<Corvane>(planets);
        made->setAutosaveFolder(kept);
        made->keeper().setPrompts(std::make_unique<AnsweringPrompts>());
        made->show();
        EveningPlay::settle();
        return made;
    }
    QString path(const QString &name) const { return scratch.filePath(name); }
};

// The memory held once the autosave has written what it was handed, so that a
// write under way (the whole game's text) is not counted as kept.
struct Held
{
    double resident; // bytes
    double heap;
};
Held held(Corvane &window)
{
    window.session().waitForWrites();
    return {1024.0 * double(residentKiB()), heapBytes()};
}

// What `from` to now added per step, on the lines of `resident` and `heap`.
void perStep(Figures &figures, const Held &from, Corvane &window, std::size_t steps, Line resident,
             Line heap)
{
    const Held now = held(window);
    figures[resident].values.push_back((now.resident - from.resident) / double(steps));
    figures[heap].values.push_back((now.heap - from.heap) / double(steps));
}

// Load Game of `file`: the press to the game shown.
void load(Corvane &window, const QString &file, Figures &figures, GuiStall &stall)
{
    const ReplacedWatch watch(window.session());
    QElapsedTimer clock;
    stall.start();
    const QString error = throughFileForm(window, "LGame", file, "Loa", [&] {
        figures[DialogOpening].values.push_back(stall.restart());
        clock.start();
    });
    if (!error.isEmpty() || !waitFor([&] { return watch.replaced(); }))
        qFatal("%s does not load: %s", qPrintable(file), qPrintable(error));
    EveningPlay::settle();
    figures[LoadWhole].values.push_back(double(clock.nsecsElapsed()) / 1e6);
    figures[LoadStall].values.push_back(stall.stop());
}

// Save Game to a new file: the press to the file on the disk.
void save(Corvane &window, const QString &file, Figures &figures, GuiStall &stall)
{
    QFile::remove(file);
    QElapsedTimer clock;
    stall.start();
    const QString error = throughFileForm(window, "SGame", file, "Sav", [&] {
        figures[DialogOpening].values.push_back(stall.restart());
        clock.start();
    });
    if (!error.isEmpty()
        || !waitFor([&] { return QFileInfo::exists(file) && !QApplication::activeModalWidget(); }))
        qFatal("%s is not saved: %s", qPrintable(file), qPrintable(error));
    figures[SaveWhole].values.push_back(double(clock.nsecsElapsed()) / 1e6);
    figures[SaveStall].values.push_back(stall.stop());
}

// An export or the print through its dialog, chosen at once; `choose` fills
// the dialog in. Measured until `file` is on the disk.
template<typename Choose>
void exportThrough(Corvane &window, const char *item, const QString &file, Sample &sample,
                   Figures &figures, GuiStall &stall, Choose choose)
{
    QFile::remove(file);
    QTimer::singleShot(0, &window, [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        figures[DialogOpening].values.push_back(stall.restart());
        choose(*dialog);
        dialog->accept();
    });
    stall.start();
    control<QAction>(window, QLatin1String(item))->trigger();
    if (!waitFor([&] { return QFileInfo::exists(file); }, 30000))
        std::fprintf(stderr, "%s wrote no %s\n", item, qPrintable(file));
    sample.values.push_back(stall.stop());
}

void exports(Corvane &window, const Evening &evening, Figures &figures, GuiStall &stall)
{
    const QString standings = evening.path(QStringLiteral("standings.csv"));
    exportThrough(
        window, "ExportStandings", standings, figures[ExportStandings], figures, stall,
        [&](QDialog &dialog) { static_cast<QFileDialog &>(dialog).selectFile(standings); });
    const QString history = evening.path(QStringLiteral("history.csv"));
    exportThrough(window, "ExportHistory", history, figures[ExportHistory], figures, stall,
                  [&](QDialog &dialog) { static_cast<QFileDialog &>(dialog).selectFile(history); });
    // The print dialog proposes standings.pdf in the exports' folder: printed there.
    exportThrough(window, "PrintStandings", evening.path(QStringLiteral("standings.pdf")),
                  figures[Print], figures, stall, [](QDialog &) {});
}

// The last run's game, kept unsaved in a fresh autosave folder, continued
// after Yes in a window just started.
void recover(const Evening &evening, const QByteArray &game, int run, Figures &figures,
             GuiStall &stall)
{
    const QString kept = evening.path(QStringLiteral("recovered-%1").arg(run));
    QDir().mkpath(kept);
    const auto window = evening.window(kept);
    if (const QString problem = Autosave(kept).store(game, true, Autosave::Flush::No);
        !problem.isEmpty())
        qFatal("the game cannot be kept: %s", qPrintable(problem));
    const ReplacedWatch watch(window->session());
    QElapsedTimer clock;
    clock.start();
    stall.start();
    window->offerRecovery();
    if (!waitFor([&] { return watch.replaced(); }))
        qFatal("the kept game is not continued");
    EveningPlay::settle();
    figures[RecoverWhole].values.push_back(double(clock.nsecsElapsed()) / 1e6);
    figures[RecoverStall].values.push_back(stall.stop());
}

// Opening each window of the table in a game just started: the base of the
// openings at length. The first opening of each (the charts' library loaded,
// the fonts read) is said apart.
Figures atStart(const Evening &evening)
{
    const auto window = evening.window(evening.path(QStringLiteral("start")));
    EveningPlay play(*window, 7);
    play.setUp();
    Figures figures;
    for (const TableWindow &table : TableWindows) {
        Sample first;
        open(*window, table, first);
        close(*window, table);
        std::printf("at 0 steps, the first %s of the run: %.1f ms\n", table.item, first.median());
        for (int run = 0; run < evening.repeats; ++run) {
            open(*window, table, figures[table.opened]);
            close(*window, table);
        }
    }
    return figures;
}

Figures atLength(const Evening &evening, const QString &file, int steps, const Figures &start)
{
    Figures figures;
    GuiStall stall;
    const int repeats = steps > 10000 ? 3 : evening.repeats;
    const int rounds = steps > 10000 ? 15 : evening.rounds;
    const auto shown = evening.window(evening.path(QStringLiteral("kept-%1").arg(steps)));
    Corvane &window = *shown;
    window.setGamesFolder(evening.scratch.path());

    // Load Game: once to warm up, then from a new game, for the memory it keeps.
    load(window, file, figures, stall);
    window.keeper().newGame();
    EveningPlay::settle();
    const Held before = held(window);
    load(window, file, figures, stall);
    perStep(figures, before, window, window.session().steps().size(), MemoryLoaded, HeapLoaded);
    for (int run = 2; run < repeats; ++run)
        load(window, file, figures, stall);

    EveningPlay play(window, quint32(steps));
    play.findControls();
    // Each window opened alone, its figure less that of a game just started;
    // the first opening of Score Charts and the later ones apart as well.
    for (const TableWindow &table : TableWindows) {
        Sample opened;
        for (int run = 0; run < repeats; ++run) {
            open(window, table, opened);
            close(window, table);
        }
        for (const double value : opened.values)
            figures[table.opened].values.push_back(value - start[table.opened].median());
        if (table.opened == OpenCharts) {
            figures[ChartsFirst].values = {opened.values.front()};
            figures[ChartsAgain].values.assign(opened.values.begin() + 1, opened.values.end());
        }
    }

    // With Score Charts open: the actions, then switches of the chart.
    const TableWindow &charts = TableWindows[2];
    Sample ignored;
    open(window, charts, ignored);
    const auto quick = [&](Sample &sample) {
        for (int n = 0; n < 3; ++n)
            play.play(EveningPlay::Quick[std::size_t(n)]);
        for (int n = 0; n < rounds; ++n) {
            const EveningPlay::Action action = EveningPlay::Quick[std::size_t(n) % 5];
            timed(sample, [&] { play.play(action); });
        }
    };
    quick(figures[ActionCharts]);
    const QWidget &chartsWindow = *window.findChild<QWidget *>(QLatin1String(charts.name));
    auto *measure = control<QComboBox>(chartsWindow, QStringLiteral("ChartMeasure"));
    auto *axis = control<QComboBox>(chartsWindow, QStringLiteral("ChartAxis"));
    for (int n = 0; n < std::max(4, rounds / 5); ++n) {
        QComboBox *list = n % 3 == 2 ? axis : measure;
        const int next = (list->currentIndex() + 1) % list->count();
        timed(figures[Switch], [list, next] { list->setCurrentIndex(next); });
    }

    // With Standings, History and Score Charts open.
    open(window, TableWindows[0], ignored);
    open(window, TableWindows[1], ignored);
    quick(figures[ActionAll]);
    QAction *undo = control<QAction>(window, QStringLiteral("Undo"));
    QAction *redo = control<QAction>(window, QStringLiteral("Redo"));
    for (int n = 0; n < rounds / 2 * 2; ++n)
        timed(figures[UndoRedo], [&] { (n % 2 ? redo : undo)->trigger(); });
    const QWidget &history = *window.findChild<QWidget *>(QLatin1String(TableWindows[1].name));
    auto *list = control<QListView>(history, QStringLiteral("HistoryList"));
    const int done = int(window.session().done());
    for (int n = 0; n < std::max(2, repeats) * 2; ++n) {
        const QModelIndex row = list->model()->index(n % 2 ? done : done / 2, 0);
        timed(figures[Jump], [list, row] { list->setCurrentIndex(row); });
    }
    for (int run = 0; run < repeats; ++run)
        save(window, evening.path(QStringLiteral("saved.kor")), figures, stall);
    for (int run = 0; run < repeats; ++run)
        exports(window, evening, figures, stall);

    // History alone.
    close(window, TableWindows[0]);
    close(window, charts);
    for (int n = 0; n < 3; ++n)
        play.play(EveningPlay::Quick[std::size_t(n)]);
    for (int n = 0; n < rounds; ++n) {
        const EveningPlay::Action action = EveningPlay::Quick[std::size_t(n) % 5];
        timed(figures[StepWithHistory], [&] { play.play(action); });
    }

    // A thousand steps more with the table's windows closed, for the memory they keep.
    close(window, TableWindows[1]);
    const std::size_t from = window.session().steps().size();
    const Held playing = held(window);
    while (window.session().steps().size() < from + 1000)
        play.playOne();
    perStep(figures, playing, window, 1000, MemoryPlayed, HeapPlayed);

    QFile kept(file);
    if (!kept.open(QIODevice::ReadOnly))
        qFatal("%s cannot be read", qPrintable(file));
    const QByteArray game = kept.readAll();
    for (int run = 0; run < std::max(2, repeats - 2); ++run)
        recover(evening, game, run, figures, stall);
    return figures;
}

// The machine's share of the figures: its processors and how busy they are.
void printMachine(const char *when)
{
    QFile average(QStringLiteral("/proc/loadavg"));
    const QByteArray load = average.open(QIODevice::ReadOnly) ? average.readLine().trimmed() : "?";
    std::printf("%s: %d processors, load average %s\n", when, QThread::idealThreadCount(),
                load.constData());
}

void printTable(const std::map<int, Figures> &all)
{
    std::printf("\n%-40s", "median / p90");
    for (const auto &[steps, figures] : all)
        std::printf(" %8d steps  ", steps);
    std::printf(" per 10x   goal at 5,000\n");
    const bool counted = counter().available();
    for (int line = 0; line < Lines; ++line) {
        const LineDesign &design = Table[std::size_t(line)];
        std::printf("%-40s", design.what);
        for (const auto &[steps, figures] : all)
            std::printf(" %8.2f/%-8.2f", figures[std::size_t(line)].median(),
                        figures[std::size_t(line)].p90());
        // The growth per tenfold length, from the shortest game to the longest.
        const auto &[fewest, first] = *all.begin();
        const auto &[most, last] = *all.rbegin();
        const double growth
            = std::pow(last[std::size_t(line)].median() / first[std::size_t(line)].median(),
                       1 / std::log10(double(most) / fewest));
        if (all.size() > 1)
            std::printf(" x%-7.2f", growth);
        else
            std::printf(" %-8s", "");
        if (design.goal > 0 && all.count(5000)) {
            const double at5000 = all.at(5000)[std::size_t(line)].median();
            bool met = at5000 <= design.goal;
            if (design.goalAtLongest > 0 && all.count(50000))
                met = met && all.at(50000)[std::size_t(line)].median() <= design.goalAtLongest;
            std::printf(" <= %g%s: %s", design.goal,
                        design.goalAtLongest > 0 ? " (50,000: 1000)" : "",
                        met ? "goal met" : "over");
        }
        std::printf("\n");
        if (counted && !first[std::size_t(line)].instructions.empty()) {
            std::printf("%-40s", "  instructions, millions");
            for (const auto &[steps, figures] : all)
                std::printf(" %8.3f         ",
                            figures[std::size_t(line)].medianInstructions() / 1e6);
            std::printf("\n");
        }
    }
    if (!counted)
        std::printf("(no instruction counter on this machine: times alone)\n");
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The settings (the exports' folder) and the documents stay out of the user's own.
    const QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toLocal8Bit());
    QApplication app(argc, argv);
    quietPlatformNotes();
    const QStringList arguments = app.arguments().mid(1);
    const bool longest = arguments.contains(QStringLiteral("--long"));
    QString folder;
    for (const QString &argument : arguments)
        if (!argument.startsWith(QLatin1String("--")))
            folder = argument;
    if (folder.isEmpty()) {
        std::fprintf(stderr, "usage: bench_evening FOLDER [--long] (FOLDER as longgame made it)\n");
        return 2;
    }
    // Without the charts' library, Score Charts would open a message box in place of the window.
    if (QString why; !loadTableCharts(&why)) {
        std::fprintf(stderr, "the score charts cannot be measured: %s\n", qPrintable(why));
        return 2;
    }
    Evening evening;
    evening.planets = shippedPlanets();

    printMachine("before");
    const Figures start = atStart(evening);
    std::map<int, Figures> all;
    for (const int steps : {1000, 5000, 10000, 50000}) {
        if (steps == 50000 && !longest)
            break;
        const QString file
            = QDir(folder).absoluteFilePath(QStringLiteral("evening-%1.kor").arg(steps));
        if (!QFileInfo::exists(file)) {
            std::fprintf(stderr, "%s is missing: longgame %s makes it\n", qPrintable(file),
                         qPrintable(folder));
            continue;
        }
        QElapsedTimer clock;
        clock.start();
        all[steps] = atLength(evening, file, steps, start);
        std::printf("%d steps measured in %.1f s\n", steps, double(clock.elapsed()) / 1000);
        std::fflush(stdout);
    }
    if (all.empty())
        return 2;
    printMachine("after");
    printTable(all);
    return 0;
}
