// Starts the program: refuses to run beside another copy, reads the planet list
// beside the executable, then shows the main window with it. A planet list that
// cannot be used stops the program with a message that says what is wrong and
// where. A file that cannot be written, for want of room or past a file-size
// limit, is reported, and the program goes on.

#include "app/firstpaintexit.h"
#include "mainwindow/corvane.h"
#include "planets/planetlistfile.h"
#include "setup/autosave.h"
#include "setup/filesizesignal.h"
#include "setup/singlecopy.h"

#include <QApplication>
#include <QMessageBox>

int main(int argc, char *argv[])
{
    ignoreFileSizeSignal();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quellar-manager"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quellar Manager II"));
    QApplication::setOrganizationName(QStringLiteral("quellar-manager"));
    QApplication::setDesktopFileName(QStringLiteral("org.example.QuellarManager"));

    // Two copies would keep two sets of books of one game.
    SingleCopy lock;
    if (!claimOnlyCopy(lock))
        return 1;

    const QString path = PlanetListFile::locate();
    const PlanetListResult planets = PlanetListFile::read(path);
    if (!planets.ok()) {
        QMessageBox::critical(nullptr, QStringLiteral("Quellar Manager II"),
                              PlanetListFile::message(path, planets));
        return 1;
    }

    Corvane window(planets.planets);
    window.setAutosaveFolder(Autosave::defaultFolder());
    // Start-up benchmarks (bench/startup) time the program to its first paint.
    if (QCoreApplication::arguments().contains(QStringLiteral("--quit-after-first-paint")))
        window.installEventFilter(new FirstPaintExit(&window));
    window.show();
    // A game the last run left without saving it to a file can be continued.
    window.offerRecovery();
    return QApplication::exec();
}
