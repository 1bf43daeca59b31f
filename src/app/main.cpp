// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the program: reads the command line (--help and --version answer on the
// terminal, without a display; without a desktop any other start says in one line
// that it needs one), refuses to run beside another copy (handing it
// the game given on the command line), reads the planet list beside the
// executable, then shows the main window with it and opens the game given. A
// planet list that cannot be used stops the program with a message that says
// what is wrong and where. A file that cannot be written, for want of room or
// past a file-size limit, is reported, and the program goes on.

#include "app/firstpaintreport.h"
#include "mainwindow/corvane.h"
#include "mainwindow/gamekeeper.h"
#include "model/programversion.h"
#include "planets/planetlistfile.h"
#include "session/autosave.h"
#include "setup/activationtoken.h"
#include "setup/commandline.h"
#include "setup/filesizesignal.h"
#include "setup/gamehandoff.h"
#include "setup/qttranslations.h"
#include "setup/singlecopy.h"
#include "table/programsettings.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>
#include <vector>

namespace {

void nameTheProgram()
{
    QCoreApplication::setApplicationName(QStringLiteral("quellar-manager"));
    QCoreApplication::setApplicationVersion(QLatin1String(ProgramVersion));
    // No organisation name: the data folder is named once,
    // ~/.local/share/quellar-manager/.
}

// The program's and Qt's texts in the language of Options > Language.
void speakTheChosenLanguage(QCoreApplication &app)
{
    installTranslations(app, ProgramSettings().value(LanguageKey).toString());
}

} // namespace

int main(int argc, char *argv[])
{
    ignoreFileSizeSignal();
    if (CommandLine::asksForTextOnly(argc, argv) || !CommandLine::findsADesktop(argc, argv)) {
        // Qt's window options are Qt's: only the application without a window
        // would take "-platform xcb" for an unknown option of the program's.
        std::vector<char *> args = CommandLine::withoutPlatform(argc, argv);
        int count = static_cast<int>(args.size()) - 1;
        QCoreApplication app(count, args.data());
        nameTheProgram();
        speakTheChosenLanguage(app);
        // Help, the version and a wrong command line are printed, and end it.
        CommandLine::parse(app, count, args.data());
        // Any other start needs the window, which Qt cannot show here.
        std::fprintf(stderr, "%s\n", qPrintable(CommandLine::noDesktopMessage()));
        return 1;
    }
    const ActivationToken token = ActivationToken::take();
    QApplication app(argc, argv);
    nameTheProgram();
    QApplication::setApplicationDisplayName(QStringLiteral("Quellar Manager II"));
    QApplication::setDesktopFileName(QStringLiteral("org.example.quellarmanager"));
    speakTheChosenLanguage(app);
    const CommandLine options = CommandLine::parse(app, argc, argv);

    // Two copies would keep two sets of books of one game: a game given to a
    // second copy goes to the running one.
    SingleCopy lock;
    switch (claimOnlyCopy(lock, options.gameFile, token.value)) {
    case StartOutcome::Run:
        token.giveBack();
        break;
    case StartOutcome::GameHandedOver:
        return 0;
    case StartOutcome::Refused:
        return 1;
    }

    const QString path = PlanetListFile::locate();
    const PlanetListResult planets = PlanetListFile::read(path);
    if (!planets.ok()) {
        QMessageBox::critical(nullptr, QApplication::applicationDisplayName(),
                              PlanetListFile::message(path, planets));
        return 1;
    }

    Corvane window(planets.planets);
    // A game an earlier version kept in its folder is offered as before.
    Autosave(Autosave::defaultFolder()).moveFrom(Autosave::formerDefaultFolder());
    window.setAutosaveFolder(Autosave::defaultFolder());
    // Start-up benchmarks (bench/startup) time the program to its first paint.
    if (options.reportFirstPaint)
        window.installEventFilter(new FirstPaintReport(options.quitAfterFirstPaint, &window));
    GameHandOff handOff(lock.handOffPath());
    QObject::connect(&handOff, &GameHandOff::gameHanded, &window,
                     [&window](const QByteArray &game) { window.keeper().openGame(game); });
    QObject::connect(&handOff, &GameHandOff::forwardCalled, &window,
                     [&window](const QByteArray &token) { bringToFront(&window, token); });
    handOff.listen();
    window.show();
    // A game the last run left without saving it to a file can be continued.
    window.offerRecovery();
    if (!options.gameFile.isEmpty())
        window.keeper().openGame(options.gameFile);
    return QApplication::exec();
}
