// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every window of the program, opened by its name as a test lists them: the
// main window (ten players, in set-up or in play) and each dialog.

#include "controls.h"
#include "dialogs/aboutform.h"
#include "dialogs/diceform.h"
#include "dialogs/loadform.h"
#include "dialogs/noteform.h"
#include "dialogs/saveform.h"
#include "dialogs/techchart.h"
#include "dialogs/techmodform.h"
#include "mainwindow/corvane.h"
#include "setup/colorselectform.h"
#include "testcatalogue.h"

#include <QDir>
#include <QStringList>

#include <memory>

// Names the program's windows and builds one of them from its name. A test takes a name from the
// list and passes it to openWindow, which compares it with literals of its own. The two functions
// share no table, so a name must be spelled alike in both. Each call builds a new object that the
// caller owns through the returned pointer, and show() is left to the caller.
inline const QStringList &everyWindow()
{
    static const QStringList names {"main window in set-up",
                                    "main window in play",
                                    "About",
                                    "Dice Roller",
                                    "Notes",
                                    "technology chart",
                                    "second technology chart",
                                    "Tech Modifiers",
                                    "Save Game",
                                    "Load Game",
                                    "player identity"};
    return names;
}

inline std::unique_ptr<QWidget> openWindow(const QString &which)
{
    if (which == QLatin1String("main window in set-up")
        || which == QLatin1String("main window in play")) {
        // Twenty planets and the full ten players give the window a filled table before play may
        // begin.
        auto window = std::make_unique<Corvane>(testCatalogue(20));
        choosePlayers(*window, GameModel::MaxPlayers);
        // Of the two names that reach this point, just "main window in play" ends in "play". The
        // click comes after choosePlayers so that the game starts with all ten.
        if (which.endsWith(QLatin1String("play")))
            QTest::mouseClick(control(*window, QStringLiteral("StartGameButton")), Qt::LeftButton);
        return window;
    }
    const QString folder = QDir::tempPath();
    const FileAction nothing = [](const QString &) { return QString(); };
    if (which == QLatin1String("About"))
        return std::make_unique<AboutForm>();
    if (which == QLatin1String("Dice Roller"))
        return std::make_unique<DiceForm>();
    if (which == QLatin1String("Notes"))
        return std::make_unique<NoteForm>(QStringLiteral("Round 3"));
    if (which == QLatin1String("technology chart"))
        return std::make_unique<TechChart>(standardTechChart());
    if (which == QLatin1String("second technology chart"))
        return std::make_unique<TechChart>(hopesEndTechChart());
    if (which == QLatin1String("Tech Modifiers"))
        return std::make_unique<TechModForm>(TechModifiers {});
    if (which == QLatin1String("Save Game"))
        return std::make_unique<SaveForm>(
            folder, [](const QString &, const FileDone &done) { done(QString()); });
    if (which == QLatin1String("Load Game"))
        return std::make_unique<LoadForm>(folder, nothing);
    if (which == QLatin1String("player identity"))
        return std::make_unique<ColorSelectForm>(ColorSelectForm::Identity {
            1, QStringLiteral("Alexandra"), QStringLiteral("Ale"), QColor(Qt::white)});
    // qFatal ends the process, so no return has to follow; a misspelt name stops the run with that
    // name in the message.
    qFatal("no window %s", qPrintable(which));
}
