// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/mainmenus.h"

#include "setup/qttranslations.h"
#include "table/programsettings.h"
#include "widgets/designfonts.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>
#include <QUndoStack>
#include <QWidget>
#include <QWindow>

#include <memory>
#include <utility>

namespace {

// How long the bar's window has to take the keyboard before its menu opens
// anyway, and how often it is asked again meanwhile.
constexpr int KeyboardWait = 1000; // ms
constexpr int KeyboardAskAgain = 50; // ms

// Opens the entry's menu once the bar's window has the keyboard, so that the
// menu gives it back there (a window does not take the keyboard while a menu is
// open); the menu opens all the same should the desktop not let the window have
// it within KeyboardWait.
//
// The window is asked again and again while it waits. On X11 a window asked
// from its own transient window (the notes, the dice roller) sets the focus
// itself, stamped with the last server time the program has seen; a window
// manager that has just moved the focus (to the notes, say, after a dialog
// closed) did so at a later time, and the server drops the request without a
// word. Each request also stamps the window's user time, whose change brings
// a fresh server time back, so a second request is honoured.
void openOnceActive(QMenuBar *bar, QAction *entry)
{
    QWidget *window = bar->window();
    // Lives until the menu opens, and with it the watch and the timers below.
    auto *waiting = new QObject(bar);
    const auto open = [bar, entry, waiting, opened = std::make_shared<bool>(false)] {
        if (std::exchange(*opened, true))
            return;
        waiting->deleteLater();
        bar->setActiveAction(entry);
    };
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, waiting,
                     [window, open](QWindow *focus) {
                         if (focus && focus == window->windowHandle())
                             open();
                     });
    auto *askAgain = new QTimer(waiting);
    QObject::connect(askAgain, &QTimer::timeout, window, [window] { window->activateWindow(); });
    askAgain->start(KeyboardAskAgain);
    auto *deadline = new QTimer(waiting);
    deadline->setSingleShot(true);
    QObject::connect(deadline, &QTimer::timeout, bar, open);
    deadline->start(KeyboardWait);
    window->raise();
    window->activateWindow();
}

// A key that opens the bar's entry from another window: Alt plus the entry's
// letter ("&File": Alt+F) brings the bar's window to the front with the menu
// open, or runs the entry when it is a command.
QAction *entryKey(QMenuBar *bar, QAction *entry)
{
    auto *key = new QAction(bar);
    key->setObjectName(entry->objectName() + QStringLiteral("Key"));
    key->setShortcut(QKeySequence::mnemonic(entry->text()));
    QObject::connect(key, &QAction::triggered, bar, [bar, entry] {
        if (!entry->menu())
            entry->trigger();
        else if (bar->window()->isActiveWindow())
            bar->setActiveAction(entry);
        else
            openOnceActive(bar, entry);
    });
    return key;
}

// Options > Language: the system's language or one picked, kept in the
// settings and spoken from the next start on (the window's texts are made once,
// as it opens). The languages are named in their own words.
QMenu *addLanguageMenu(QMenu *options)
{
    QMenu *languages = options->addMenu(QCoreApplication::translate("MainMenus", "Language"));
    languages->setObjectName(QStringLiteral("MenuLanguage"));
    languages->menuAction()->setObjectName(QStringLiteral("MenuLanguage"));
    auto *group = new QActionGroup(languages);
    const QString chosen = programLanguageChoice(ProgramSettings().value(LanguageKey).toString());
    const struct
    {
        const char *name;
        QString caption;
        const QString &choice;
    } items[] = {
        {"LanguageSystem", QCoreApplication::translate("MainMenus", "As the system"),
         LanguageChoice::System},
        {"LanguageEnglish", QStringLiteral("English"), LanguageChoice::English},
        {"LanguageGerman", QStringLiteral("Deutsch"), LanguageChoice::German},
        {"LanguageFrench", QStringLiteral("Fran\u00e7ais"), LanguageChoice::French},
    };
    for (const auto &entry : items) {
        QAction *a = languages->addAction(entry.caption);
        a->setObjectName(QLatin1String(entry.name));
        a->setCheckable(true);
        a->setChecked(entry.choice == chosen);
        group->addAction(a);
        QObject::connect(a, &QAction::triggered, languages, [languages, choice = entry.choice] {
            ProgramSettings().setValue(LanguageKey, choice);
            auto *told = new QMessageBox(
                QMessageBox::Information, QApplication::applicationDisplayName(),
                QCoreApplication::translate("MainMenus",
                                            "The program speaks the language chosen from its "
                                            "next start on."),
                QMessageBox::Ok, languages->window());
            told->setObjectName(QStringLiteral("LanguageNextStart"));
            told->setAttribute(Qt::WA_DeleteOnClose);
            told->open();
        });
    }
    return languages;
}

} // namespace

MainMenus buildMainMenus(QMenuBar *bar, QUndoStack *history)
{
    MainMenus menus;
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

    QMenu *file = menu("File", QCoreApplication::translate("MainMenus", "&File"));
    menus.newGame = item(file, "new", QCoreApplication::translate("MainMenus", "New Game"), true);
    // Ctrl+N works, but the item shows no key, as it never has.
    menus.newGame->setShortcuts({QKeySequence(), QKeySequence(Qt::CTRL | Qt::Key_N)});
    separator(file, "x");
    menus.loadGame = item(file, "LGame", QCoreApplication::translate("MainMenus", "Load Game"),
                          true, QKeySequence(Qt::Key_F1));
    menus.loadGame->setShortcuts({QKeySequence(Qt::Key_F1), QKeySequence(Qt::CTRL | Qt::Key_O)});
    menus.saveGame = item(file, "SGame", QCoreApplication::translate("MainMenus", "Save Game"),
                          true, QKeySequence(Qt::Key_F2));
    separator(file, "bar1");
    menus.exportStandings
        = item(file, "ExportStandings",
               QCoreApplication::translate("MainMenus", "Export Standings..."), true);
    menus.exportHistory = item(file, "ExportHistory",
                               QCoreApplication::translate("MainMenus", "Export History..."), true);
    menus.printStandings
        = item(file, "PrintStandings",
               QCoreApplication::translate("MainMenus", "Print Standings..."), true);
    separator(file, "barTable");
    item(file, "LoadPlanButton", QCoreApplication::translate("MainMenus", "Load Planet List"),
         false);
    separator(file, "bar2");
    menus.quit = item(file, "Quit", QCoreApplication::translate("MainMenus", "E&xit"), true,
                      QKeySequence(Qt::CTRL | Qt::Key_X));
    menus.quit->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_X), QKeySequence(Qt::CTRL | Qt::Key_Q)});

    // Undo and Redo name the step they take back or bring again.
    QMenu *edit = menu("MenuEdit", QCoreApplication::translate("MainMenus", "&Edit"));
    QAction *undo
        = history->createUndoAction(edit, QCoreApplication::translate("MainMenus", "&Undo"));
    undo->setObjectName(QStringLiteral("Undo"));
    undo->setShortcuts(QKeySequence::Undo);
    QAction *redo
        = history->createRedoAction(edit, QCoreApplication::translate("MainMenus", "&Redo"));
    redo->setObjectName(QStringLiteral("Redo"));
    redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    edit->addAction(undo);
    edit->addAction(redo);

    // The windows the whole table reads, each on its own line.
    QMenu *view = menu("MenuView", QCoreApplication::translate("MainMenus", "&View"));
    menus.viewStandings
        = item(view, "ViewStandings", QCoreApplication::translate("MainMenus", "Standings"), true,
               QKeySequence(Qt::Key_F9));
    menus.viewHistory
        = item(view, "ViewHistory", QCoreApplication::translate("MainMenus", "History"), true,
               QKeySequence(Qt::Key_F8));
    menus.viewCharts
        = item(view, "ViewCharts", QCoreApplication::translate("MainMenus", "Score Charts"), true);
    menus.viewPhones
        = item(view, "ViewPhones",
               QCoreApplication::translate("MainMenus", "Phones at the Table..."), true);

    QMenu *options = menu("MenuOptions", QCoreApplication::translate("MainMenus", "&Options"));
    checkItem(options, "MenuSound", QCoreApplication::translate("MainMenus", "Sound"), false, true,
              QKeySequence(Qt::CTRL | Qt::Key_S));
    menus.tavrin
        = checkItem(options, "MenuTavrin",
                    QCoreApplication::translate("MainMenus", "Tavrin house rules"), true, false);
    // Checked as the program starts; the window shows the user's choice.
    menus.keepAwake
        = checkItem(options, "MenuKeepAwake",
                    QCoreApplication::translate("MainMenus", "Keep the Screen Awake"), true, true);
    menus.language = addLanguageMenu(options);

    menus.notes = command("Notes", QCoreApplication::translate("MainMenus", "&Notes"));
    menus.dice = command("Dice", QCoreApplication::translate("MainMenus", "&Dice Roller"));

    QMenu *techs = menu("Techs", QCoreApplication::translate("MainMenus", "Tech"));
    menus.standardChart = item(techs, "Stech", QCoreApplication::translate("MainMenus", "Standard"),
                               true, QKeySequence(Qt::Key_F5));
    menus.hopesEndChart
        = item(techs, "HTech", QCoreApplication::translate("MainMenus", "Hope's End"), true,
               QKeySequence(Qt::Key_F6));
    separator(techs, "Indent");
    menus.techModifiers = item(techs, "MenuTechMod",
                               QCoreApplication::translate("MainMenus", "Tech Modifiers"), true);

    QMenu *laws = menu("MenuLaws", QCoreApplication::translate("MainMenus", "&Laws"));
    menus.labour = checkItem(laws, "MenuLabour",
                             QCoreApplication::translate("MainMenus", "Labour Union"), true, false);
    checkItem(laws, "MenuStudies", QCoreApplication::translate("MainMenus", "Subsidized Studies"),
              false, false);

    QMenu *trade = menu("Trad", QCoreApplication::translate("MainMenus", "&Trade"));
    // The laws' check marks are shown from the game after each choice.
    menus.economicIndependance
        = checkItem(trade, "Tres",
                    QCoreApplication::translate("MainMenus", "Economic Independance"), true, false);
    menus.freeTrade = checkItem(
        trade, "TFree", QCoreApplication::translate("MainMenus", "Free Trade"), true, false);
    menus.tradeRestrictions
        = checkItem(trade, "TRestr", QCoreApplication::translate("MainMenus", "Trade Restrictions"),
                    true, false);
    menus.tradeStop
        = item(trade, "TStop", QCoreApplication::translate("MainMenus", "Trade Stop"), true);
    menus.about = command("About", QCoreApplication::translate("MainMenus", "&About"));

    menus.keys = {
        menus.newGame,       menus.loadGame,      menus.saveGame,      menus.quit,       undo, redo,
        menus.standardChart, menus.hopesEndChart, menus.viewStandings, menus.viewHistory};
    for (QAction *entry : bar->actions()) {
        if (!QKeySequence::mnemonic(entry->text()).isEmpty())
            menus.keys << entryKey(bar, entry);
    }
    return menus;
}
