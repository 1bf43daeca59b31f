// SPDX-License-Identifier: GPL-3.0-or-later
// Saving and loading from the main window: a rich game comes back into another
// window showing exactly what the first showed, a file that cannot be used is
// refused with the game on screen unchanged, and a file that cannot be written
// is reported while the program goes on.

#include "controls.h"
#include "mainwindow/corvane.h"
#include "mainwindow/gamekeeper.h"
#include "model/regularfile.h"
#include "model/savedgame.h"
#include "planets/planetpanel.h"
#include "session/gamesession.h"
#include "setup/filesizesignal.h"
#include "testcatalogue.h"
#include "trade/tradepanel.h"
#include "widgets/designlabel.h"
#include "windowstate.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cerrno>
#include <memory>

#include <sys/resource.h>

namespace {

// A game of ten players with most of what can be recorded.
GameModel richGame(const Corvane &window)
{
    GameModel game = window.freshGame();
    game.PlayerCount = 10;
    game.Started = true;
    const char *races[] = {"Federation", "Hacan",  "Jol-Nar", "Letnev", "Sardakk",
                           "Xxcha",      "Letnev", "Hacan",   "Race",   "Xxcha"};
    for (int i = 1; i <= 10; ++i) {
        PlayerSetup &setup = game.Setup[std::size_t(i)];
        setup.Race = races[i - 1];
        setup.Named = i != 9;
        game.Players[std::size_t(i)].Name = setup.Named ? "Zoë " + std::to_string(i) : "";
        setup.ShortName = "Z" + std::to_string(i);
        setup.NameBack = setup.TradeBack = Colour::fromRgb(0x101010u * std::uint32_t(i));
        setup.NameFore = Colour::windowText();
        setup.Enviro = i % 2;
        setup.SarweenToolsEnabled = setup.MicroEnabled = i % 2 == 1;
        setup.SarweenTools = i % 4 == 1;
        setup.Micro = i == 3;
        setup.SpaceDocks = i % 5;
    }
    game.Players[3].RedCost = 40;
    game.Players[3].BlueCost = game.Players[3].YellowCost = game.Players[3].GreenCost = 20;
    for (int p = 0; p < game.PlanetCount; ++p)
        game.Planets[std::size_t(p)].Owner = std::uint8_t(p % 11);
    game.Trade.makeAgreement(1, 2);
    game.Trade.makeAgreement(7, 3);
    game.Trade.makeAgreement(10, 4);
    game.NoTradeFirst = 5;
    game.NoTradeSecond = 6;
    game.Law = {true, true, true, true, true};
    game.RedModifier = 20;
    game.GreenModifier = 3;
    game.NotesText = "Round 4\nJord fell";
    game.PanelPlayer = 3;
    game.PanelPosition = 1;
    return game;
}

// Runs a file dialog of the window: types the name, then presses its button.
// Returns the text of an error box it showed, if any; a question is answered Yes
// and its text kept in `question`.
QString throughDialog(Corvane &window, const char *command, const QString &name, const char *button,
                      QString *question = nullptr)
{
    QString error;
    QTimer::singleShot(0, &window, [&] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog)
            return;
        control<QLineEdit>(*dialog, QStringLiteral("FileNam"))->setText(name);
        // Errors and questions come up inside the click: a question at once, an
        // error of Load once the file has been read off the GUI thread.
        auto *answering = new QTimer(dialog);
        answering->setInterval(5);
        QObject::connect(
            answering, &QTimer::timeout, dialog, [&error, question, dialog, answering] {
                if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                    answering->stop();
                    if (box->icon() == QMessageBox::Critical)
                        error = box->text();
                    else if (question)
                        *question = box->text();
                    box->button(box->icon() == QMessageBox::Critical ? QMessageBox::Ok
                                                                     : QMessageBox::Yes)
                        ->click();
                    if (dialog->isVisible())
                        dialog->close();
                }
            });
        answering->start();
        QTest::mouseClick(control(*dialog, QLatin1String(button)), Qt::LeftButton);
    });
    control<QAction>(window, QLatin1String(command))->trigger();
    return error;
}

} // namespace

class TestSavedGames : public QObject
{
    Q_OBJECT

private:
    // The games of the tests live here, never in the user's documents.
    QTemporaryDir m_folder;

    std::unique_ptr<Corvane> window()
    {
        auto made = std::make_unique<Corvane>(shippedCatalogue());
        made->setGamesFolder(m_folder.path());
        made->show();
        return made;
    }

private slots:
    void richGame_comesBackExactly();
    void unusableFile_isRefusedAndChangesNothing_data();
    void unusableFile_isRefusedAndChangesNothing();
    void saveOverAFile_asksFirst();
    void noDocumentsFolderYet_saveMakesIt();
    void fileSizeLimit_isReportedAndTheProgramGoesOn();
};

void TestSavedGames::richGame_comesBackExactly()
{
    const auto firstWindow = window();
    Corvane &first = *firstWindow;
    first.showGame(richGame(first));
    QCOMPARE(throughDialog(first, "SGame", QStringLiteral("rich"), "Sav"), QString());

    const auto secondWindow = window();
    Corvane &second = *secondWindow;
    // An open notes window shows the loaded notes.
    control<QAction>(second, QStringLiteral("Notes"))->trigger();
    QCOMPARE(throughDialog(second, "LGame", QStringLiteral("rich.kor"), "Loa"), QString());
    QCOMPARE(everything(second), everything(first));
    QVERIFY(sameRecordedInputs(second.game(), first.game()));
    QCOMPARE(second.game().NotesText, first.game().NotesText);
    auto *notes = second.findChild<QWidget *>(QStringLiteral("NoteForm"));
    QVERIFY(notes);
    QCOMPARE(control<QPlainTextEdit>(*notes, QStringLiteral("Aant"))->toPlainText(),
             QStringLiteral("Round 4\nJord fell"));

    auto *firstTrade = control<TradePanel>(first, QStringLiteral("TradePic"));
    auto *secondTrade = control<TradePanel>(second, QStringLiteral("TradePic"));
    QCOMPARE(secondTrade->grab().toImage(), firstTrade->grab().toImage());
    // The selection starts idle, and the label shows its start-up text.
    QCOMPARE(control<DesignLabel>(second, QStringLiteral("TInfo"))->text(),
             QStringLiteral("\r\nPress Add to make a Trade Agreement"));
}

void TestSavedGames::unusableFile_isRefusedAndChangesNothing_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");
    QTest::newRow("empty") << QByteArray() << "the file is empty";
    QTest::newRow("not JSON") << QByteArray("Jord,4,2\n") << "line 1: the JSON is corrupt";
    QTest::newRow("newer") << QByteArray(R"({"program": "Quellar Manager II", "format": 3})")
                           << "made by a newer version (format 3)";
}

void TestSavedGames::unusableFile_isRefusedAndChangesNothing()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    QFile file(QDir(m_folder.path()).filePath(QStringLiteral("bad.kor")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();

    const auto made = window();
    Corvane &shown = *made;
    chooseRace(shown, 1, QStringLiteral("Hacan"));
    const QStringList before = everything(shown);
    const QString error = throughDialog(shown, "LGame", QStringLiteral("bad.kor"), "Loa");
    QVERIFY2(error.startsWith(QStringLiteral("An error occured loading the file.\n") + reason),
             qPrintable(error));
    QCOMPARE(everything(shown), before);
}

void TestSavedGames::saveOverAFile_asksFirst()
{
    const auto made = window();
    Corvane &shown = *made;
    QCOMPARE(throughDialog(shown, "SGame", QStringLiteral("twice"), "Sav"), QString());
    chooseRace(shown, 2, QStringLiteral("Xxcha"));
    // The second save in the same run works, once the question is answered Yes.
    QString question;
    QCOMPARE(throughDialog(shown, "SGame", QStringLiteral("twice.kor"), "Sav", &question),
             QString());
    QCOMPARE(question, QStringLiteral("Replace twice.kor?"));
    QFile file(QDir(m_folder.path()).filePath(QStringLiteral("twice.kor")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("\"Xxcha\""));
}

// A fresh account has no documents folder until something makes it.
void TestSavedGames::noDocumentsFolderYet_saveMakesIt()
{
    const QTemporaryDir home;
    const QString documents = home.filePath(QStringLiteral("Documents"));
    const auto saving = window();
    saving->setGamesFolder(documents);
    chooseRace(*saving, 2, QStringLiteral("Hacan"));

    QCOMPARE(throughDialog(*saving, "SGame", QStringLiteral("first"), "Sav"), QString());
    QVERIFY(QFileInfo(documents).isDir());
    const auto loading = window();
    loading->setGamesFolder(documents);
    QCOMPARE(throughDialog(*loading, "LGame", QStringLiteral("first.kor"), "Loa"), QString());
    QVERIFY(sameRecordedInputs(loading->game(), saving->game()));
}

// Past a file-size limit (ulimit -f) a write fails as on a full disk: once the
// program has set itself up as it does at start, it says so and goes on, the
// game on screen untouched. Otherwise the system would end it at the first change.
void TestSavedGames::fileSizeLimit_isReportedAndTheProgramGoesOn()
{
    ignoreFileSizeSignal();
    QTemporaryDir kept;
    QVERIFY(kept.isValid());
    const auto made = window();
    Corvane &shown = *made;
    shown.setAutosaveFolder(kept.path());

    rlimit saved {};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto restore = qScopeGuard([&saved] { setrlimit(RLIMIT_FSIZE, &saved); });
    rlimit limit = saved;
    limit.rlim_cur = 4096;
    QVERIFY(saveGame(shown.game()).size() > qsizetype(limit.rlim_cur));
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);

    QString warning;
    answerNext(&shown, QMessageBox::Ok, &warning);
    control<QAction>(shown, QStringLiteral("MenuLabour"))->trigger();
    shown.session().waitForWrites(); // the game is kept off the GUI thread
    QCOMPARE(warning,
             QStringLiteral("The game cannot be kept in %1:\n%2\nSave it to a file to keep it.")
                 .arg(kept.path(), systemReason(EFBIG)));
    QVERIFY(shown.game().Law.LabourUnion);

    const QString path = QDir(m_folder.path()).filePath(QStringLiteral("limited.kor"));
    QCOMPARE(throughDialog(shown, "SGame", QStringLiteral("limited.kor"), "Sav"),
             QStringLiteral("An error occured saving the file.\ncannot write \"%1\": %2")
                 .arg(path, systemReason(EFBIG)));
    QVERIFY(!QFile::exists(path));
    QVERIFY(shown.game().Law.LabourUnion);
}

QTEST_MAIN(TestSavedGames)
#include "tst_savedgames.moc"
