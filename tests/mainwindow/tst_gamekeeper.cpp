// SPDX-License-Identifier: GPL-3.0-or-later
// The game keeper's questions and messages, answered directly through its
// prompts: New Game asks only when there is a game to lose, recovery follows the
// answer, an autosave that keeps failing is said once, saving over a file asks
// first, Save waits for the file to be written with the dialog's buttons
// disabled, and a game handed to the program asks when there is a game to lose,
// waits for an open dialog, is refused with the reason and no question when it
// is no game, names its file on one line whatever its bytes, and a burst of
// hand-offs asks about the newest alone once the open question is answered.

#include "controls.h"
#include "hostilefiles.h"
#include "mainwindow/corvane.h"
#include "mainwindow/gamekeeper.h"
#include "model/savedgame.h"
#include "model/temporaryfilerecord.h"
#include "session/autosave.h"
#include "session/gamesession.h"
#include "testcatalogue.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace {

// Answers every question with `yes` and records what was asked and told.
struct Answers : GameKeeper::Prompts
{
    bool yes = true;
    QStringList asked;
    std::function<void()> whileAsking; // once, inside the first question

    bool continueLastGame(const QDateTime &) override { return answer("continue"); }
    bool startNewGame() override { return answer("new game"); }
    bool replaceFile(const QString &name, QWidget *) override { return answer("replace " + name); }
    void cannotKeep(const QString &) override { asked << QStringLiteral("cannot keep"); }
    void cannotContinue(const QString &message) override { asked << message; }
    bool loadHandedGame(const QString &name) override { return answer("load " + name); }
    void cannotLoad(const QString &message) override { asked << message; }
    void historyShortened(const QString &) override { asked << QStringLiteral("shortened"); }

    bool answer(const QString &question)
    {
        asked << question;
        if (const auto then = std::exchange(whileAsking, nullptr))
            then();
        return yes;
    }
};

struct Keeper
{
    std::unique_ptr<Corvane> window = std::make_unique<Corvane>(testCatalogue(20));
    // The window's keeper takes ownership in the constructor. This plain pointer only lets a test
    // read and steer the answers, and it is good for as long as the keeper holds them.
    Answers *answers = new Answers;

    Keeper() { window->keeper().setPrompts(std::unique_ptr<GameKeeper::Prompts>(answers)); }

    // Goes through the menu action, as a user would. In a fresh game the first call switches
    // LabourUnion on, which the tests use as the sign of a changed game.
    void change() { control<QAction>(*window, QStringLiteral("MenuLabour"))->trigger(); }
};

} // namespace

class TestGameKeeper : public QObject
{
    Q_OBJECT

private slots:
    void newGame_asksOnlyWithAGameToLose();
    void recovery_followsTheAnswer_data();
    void recovery_followsTheAnswer();
    void autosaveFailing_isSaidOnce();
    void savingOverAFile_asksFirst();
    void saveCutShort_leftoverGoesAtTheNextStart();
    void save_waitsForTheFileWithItsButtonsDisabled_data();
    void save_waitsForTheFileWithItsButtonsDisabled();
    void handedGame_asksOnlyWithAGameToLose_data();
    void handedGame_asksOnlyWithAGameToLose();
    void handedGame_waitsForTheOpenDialog();
    void unusableHandedGame_isRefusedWithTheReason_data();
    void unusableHandedGame_isRefusedWithTheReason();
    void handedGame_namesTheFileOnOneLine_data();
    void handedGame_namesTheFileOnOneLine();
    void handOffsWhileAQuestionIsOpen_askOnlyAboutTheNewest();
    void historyAtItsBound_dropsTheOldestStepsAndReadsBack();
};

namespace {

// A saved game of the test catalogue with Free Trade in force and `notes`, at
// dir/name, the name's bytes as they are.
QByteArray writeHandedGame(const QTemporaryDir &dir, const QByteArray &name, int planets = 20,
                           const std::string &notes = {})
{
    GameModel game = Corvane(testCatalogue(planets)).freshGame();
    game.Law.FreeTrade = true;
    game.NotesText = notes;
    QByteArray path = QFile::encodeName(dir.path()) + '/' + name;
    if (!writeFileNamed(path, saveGame(game)))
        qFatal("cannot write %s", path.constData());
    return path;
}

QString writeHandedGame(const QTemporaryDir &dir, const QString &name, int planets = 20)
{
    return QFile::decodeName(writeHandedGame(dir, QFile::encodeName(name), planets));
}

} // namespace

void TestGameKeeper::newGame_asksOnlyWithAGameToLose()
{
    Keeper k;
    k.window->keeper().newGame();
    QCOMPARE(k.answers->asked, QStringList());

    k.change();
    k.answers->yes = false;
    k.window->keeper().newGame();
    QCOMPARE(k.answers->asked, QStringList {"new game"});
    QVERIFY(k.window->game().Law.LabourUnion);

    k.answers->yes = true;
    k.window->keeper().newGame();
    QVERIFY(!k.window->game().Law.LabourUnion);
    QVERIFY(!k.window->session().history()->canUndo());
}

void TestGameKeeper::recovery_followsTheAnswer_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("continued") << true;
    QTest::newRow("declined") << false;
}

void TestGameKeeper::recovery_followsTheAnswer()
{
    QFETCH(bool, yes);
    const QTemporaryDir folder;
    GameModel last = Corvane(testCatalogue(20)).freshGame();
    // FreeTrade marks the stored game. A fresh game has it off, so the law alone later tells which
    // of the two the window holds.
    last.Law.FreeTrade = true;
    QCOMPARE(Autosave(folder.path()).store(saveGame(last), true), QString());

    Keeper k;
    k.answers->yes = yes;
    // The folder has to be set before offerRecovery(), which looks there for the game stored
    // above.
    k.window->setAutosaveFolder(folder.path());
    k.window->offerRecovery();
    QCOMPARE(k.answers->asked, QStringList {"continue"});
    QCOMPARE(k.window->game().Law.FreeTrade, yes);
    // Declined, the game stays on the disk as the newest backup.
    QCOMPARE(QFile::exists(Autosave(folder.path()).backupPath(1)), !yes);
}

void TestGameKeeper::autosaveFailing_isSaidOnce()
{
    const QTemporaryDir dir;
    Keeper k;
    k.window->setAutosaveFolder(folderInsideAFile(dir));
    for (int n = 0; n < 3; ++n) {
        k.change();
        k.window->session().waitForWrites();
    }
    QCOMPARE(k.answers->asked, QStringList {"cannot keep"});
}

void TestGameKeeper::savingOverAFile_asksFirst()
{
    const QTemporaryDir games;
    Keeper k;
    k.window->setGamesFolder(games.path());
    const auto saveAs = [&k](const QString &name) {
        // The dialog holds saveGame() until it closes, so the timer must be set first; it fires
        // inside the dialog's own event loop.
        QTimer::singleShot(0, k.window.get(), [name] {
            QWidget *dialog = QApplication::activeModalWidget();
            control<QLineEdit>(*dialog, QStringLiteral("FileNam"))->setText(name);
            QTest::mouseClick(control(*dialog, QStringLiteral("Sav")), Qt::LeftButton);
            // After a refused replacement the dialog can still be open. Without closing it here,
            // saveGame() would not return.
            if (dialog->isVisible())
                dialog->close();
        });
        k.window->keeper().saveGame();
    };
    saveAs(QStringLiteral("twice.kor"));
    // The folder is new and empty, so the first save has nothing to replace.
    QCOMPARE(k.answers->asked, QStringList());
    k.change();
    k.answers->yes = false;
    saveAs(QStringLiteral("twice.kor"));
    QCOMPARE(k.answers->asked, QStringList {"replace twice.kor"});
    // No leaves the file as it was.
    QFile saved(QDir(games.path()).filePath(QStringLiteral("twice.kor")));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // The game in the window has the law on by now, so an overwritten file would no longer hold
    // false.
    QVERIFY(saved.readAll().contains("\"labourUnion\": false"));
}

// A save killed after its temporary file was made leaves that file beside the
// game; the next start removes it, and only it, not the user's files of the
// same shape; a save that ends leaves nothing behind.
void TestGameKeeper::saveCutShort_leftoverGoesAtTheNextStart()
{
    const QTemporaryDir data;
    const QTemporaryDir games;
    const QDir folder(games.path());
    const QStringList usersFiles {"game.kor", "game.kor.ABC123", "game.kor.backup"};
    for (const QString &name : usersFiles) {
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("the user's") == 10);
    }
    TemporaryFileRecord killed(data.path());
    killed.stopOnceMadeForTesting();
    QVERIFY(
        !killed.writeFileAtomically(folder.filePath(QStringLiteral("game.kor")), "{}").isEmpty());
    QCOMPARE(folder.entryList(QDir::Files).size(), usersFiles.size() + 1);

    Keeper k;
    k.window->setGamesFolder(games.path());
    k.window->setAutosaveFolder(data.path());
    QCOMPARE(folder.entryList(QDir::Files), usersFiles);

    k.answers->yes = true;
    QTimer::singleShot(0, k.window.get(), [] {
        QWidget *dialog = QApplication::activeModalWidget();
        control<QLineEdit>(*dialog, QStringLiteral("FileNam"))->setText("game.kor");
        QTest::mouseClick(control(*dialog, QStringLiteral("Sav")), Qt::LeftButton);
        if (dialog->isVisible())
            dialog->close();
    });
    k.window->keeper().saveGame();
    QCOMPARE(k.answers->asked, QStringList {"replace game.kor"});
    QCOMPARE(folder.entryList(QDir::Files), usersFiles);
    QVERIFY(readSavedGame(folder.filePath(QStringLiteral("game.kor")), k.window->freshGame()).game);
    k.window->session().waitForWrites();
    QVERIFY(!QFileInfo::exists(killed.recordPath()));
}

void TestGameKeeper::save_waitsForTheFileWithItsButtonsDisabled_data()
{
    QTest::addColumn<bool>("writable");
    QTest::newRow("written: the dialog closes") << true;
    QTest::newRow("a folder that cannot be: the error, the dialog open") << false;
}

// The file is written off the GUI thread: the dialog waits with its buttons
// disabled until it is, then closes; a file that cannot be written shows the
// error with the reason and leaves the dialog open, its buttons back, and the
// game unsaved.
void TestGameKeeper::save_waitsForTheFileWithItsButtonsDisabled()
{
    QFETCH(bool, writable);
    const QTemporaryDir games;
    const QTemporaryDir data;
    Keeper k;
    k.window->setGamesFolder(games.path());
    k.window->setAutosaveFolder(data.path());
    k.change();
    const QString path = writable ? QDir(games.path()).filePath(QStringLiteral("game.kor"))
                                  : folderInsideAFile(games) + QStringLiteral("/game.kor");
    const auto enabled = [](QWidget *dialog) {
        return control(*dialog, QStringLiteral("Sav"))->isEnabled()
            && control(*dialog, QStringLiteral("Cance"))->isEnabled();
    };
    bool waiting = false;
    QString error;
    bool openAfterTheError = false;
    QPointer<QWidget> dialog;
    std::function<void()> look = [&] {
        if (!dialog)
            return;
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box && error.isEmpty()) {
            error = box->text();
            box->button(QMessageBox::Ok)->click();
        } else if (!box && !error.isEmpty() && enabled(dialog)) {
            openAfterTheError = dialog->isVisible();
            dialog->close();
            return;
        }
        QTimer::singleShot(10, dialog, look);
    };
    QTimer::singleShot(0, k.window.get(), [&] {
        dialog = QApplication::activeModalWidget();
        control<QLineEdit>(*dialog, QStringLiteral("FileNam"))->setText(path);
        QTest::mouseClick(control(*dialog, QStringLiteral("Sav")), Qt::LeftButton);
        // The writer's answer comes through the event loop, never inside the click.
        waiting = dialog->isVisible() && !enabled(dialog);
        look();
    });
    k.window->keeper().saveGame();
    QVERIFY(waiting);
    k.window->session().waitForWrites();
    const std::optional<Autosave::Pending> pending = Autosave(data.path()).pending();
    if (writable) {
        QCOMPARE(error, QString());
        QVERIFY(readSavedGame(path, k.window->freshGame()).game->Law.LabourUnion);
        QVERIFY(!pending);
        return;
    }
    QVERIFY2(error.startsWith(QStringLiteral("An error occured saving the file.\ncannot write")),
             qPrintable(error));
    QVERIFY(openAfterTheError);
    QVERIFY(pending);
}

void TestGameKeeper::handedGame_asksOnlyWithAGameToLose_data()
{
    QTest::addColumn<bool>("inProgress");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<bool>("loaded");
    QTest::newRow("nothing entered yet") << false << false << true;
    QTest::newRow("a game in progress, loaded") << true << true << true;
    QTest::newRow("a game in progress, kept") << true << false << false;
}

void TestGameKeeper::handedGame_asksOnlyWithAGameToLose()
{
    QFETCH(bool, inProgress);
    QFETCH(bool, yes);
    QFETCH(bool, loaded);
    const QTemporaryDir dir;
    const QString path = writeHandedGame(dir, QStringLiteral("round 3.kor"));
    const QString kept = QDir(dir.path()).filePath(QStringLiteral("kept"));
    Keeper k;
    k.window->setAutosaveFolder(kept);
    if (inProgress)
        k.change();
    k.answers->yes = yes;
    k.window->keeper().openGame(path);

    QCOMPARE(k.answers->asked, inProgress ? QStringList {"load " + path} : QStringList());
    QCOMPARE(k.window->game().Law.FreeTrade, loaded);
    QCOMPARE(k.window->game().Law.LabourUnion, inProgress && !loaded);
    // The game it replaced, with changes not saved, is kept as a backup.
    k.window->session().waitForWrites();
    QCOMPARE(QFile::exists(Autosave(kept).backupPath(1)), inProgress && loaded);
}

void TestGameKeeper::handedGame_waitsForTheOpenDialog()
{
    const QTemporaryDir dir;
    const QString path = writeHandedGame(dir, QStringLiteral("round 3.kor"));
    Keeper k;
    k.change();
    QMessageBox dialog(QMessageBox::Information, QString(), QStringLiteral("Open"), QMessageBox::Ok,
                       k.window.get());
    bool waited = false;
    QTimer::singleShot(0, &dialog, [&] {
        k.window->keeper().openGame(path);
        QTest::qWait(300);
        waited = k.answers->asked.isEmpty() && !k.window->game().Law.FreeTrade;
        dialog.accept();
    });
    dialog.exec();
    QVERIFY(waited);
    QTRY_COMPARE(k.answers->asked, QStringList {"load " + path});
    QVERIFY(k.window->game().Law.FreeTrade);
}

void TestGameKeeper::unusableHandedGame_isRefusedWithTheReason_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("planets"); // of the list the game was made with; 0 for no file
    QTest::addColumn<bool>("inProgress"); // a game was in progress, whose loss it would ask
    QTest::addColumn<QString>("reason");
    QTest::newRow("no such file") << "gone.kor" << 0 << false << "No such file or directory";
    QTest::newRow("no such file, a game in progress")
        << "gone.kor" << 0 << true << "No such file or directory";
    QTest::newRow("another planet list, a game in progress")
        << "other.kor" << 19 << true << "planet list";
}

void TestGameKeeper::unusableHandedGame_isRefusedWithTheReason()
{
    QFETCH(QString, name);
    QFETCH(int, planets);
    QFETCH(bool, inProgress);
    QFETCH(QString, reason);
    const QTemporaryDir dir;
    const QString path
        = planets > 0 ? writeHandedGame(dir, name, planets) : QDir(dir.path()).filePath(name);
    Keeper k;
    if (inProgress)
        k.change();
    k.window->keeper().openGame(path);
    // Refused at once: no question about a game that could not be loaded anyway.
    QCOMPARE(k.answers->asked.size(), 1);
    const QString said = k.answers->asked.first();
    QVERIFY2(said.startsWith("The game " + path + " cannot be loaded:\n"), qPrintable(said));
    QVERIFY2(said.contains(reason), qPrintable(said));
    QVERIFY(!k.window->game().Law.FreeTrade);
    QCOMPARE(k.window->game().Law.LabourUnion, inProgress);
}

void TestGameKeeper::handedGame_namesTheFileOnOneLine_data()
{
    QTest::addColumn<QByteArray>("name"); // the file's name as the file system holds it
    QTest::addColumn<QString>("shown");
    QTest::newRow("a line break") << QByteArray("round\n3.kor") << QStringLiteral("round\\n3.kor");
    QTest::newRow("Latin-1") << QByteArray("caf\xe9.kor") << QStringLiteral("caf\\xe9.kor");
}

void TestGameKeeper::handedGame_namesTheFileOnOneLine()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, shown);
    const QTemporaryDir dir;
    const QByteArray path = writeHandedGame(dir, name);
    Keeper k;
    k.change();
    k.window->keeper().openGame(path);
    QCOMPARE(k.answers->asked, QStringList {"load " + dir.path() + '/' + shown});
    QVERIFY(k.window->game().Law.FreeTrade); // and it is loaded
}

void TestGameKeeper::handOffsWhileAQuestionIsOpen_askOnlyAboutTheNewest()
{
    const QTemporaryDir dir;
    Keeper k;
    k.change();
    QStringList paths;
    for (int n = 1; n <= 21; ++n) {
        const std::string notes = "game " + std::to_string(n);
        paths << QFile::decodeName(writeHandedGame(dir, QByteArray::number(n) + ".kor", 20, notes));
    }
    // Twenty more hand-offs come while the question about the first is open.
    k.answers->whileAsking = [&] {
        for (int n = 1; n < 21; ++n)
            k.window->keeper().openGame(paths[n]);
    };
    k.window->keeper().openGame(paths[0]);
    QCOMPARE(k.answers->asked, (QStringList {"load " + paths[0], "load " + paths[20]}));
    QCOMPARE(k.window->game().NotesText, std::string("game 21"));
}

void TestGameKeeper::historyAtItsBound_dropsTheOldestStepsAndReadsBack()
{
    // Each step toggles Labour Union: the steps' sizes alternate, and the
    // eleven first fill the bound exactly.
    const QTemporaryDir folder;
    qint64 bytes = 0;
    {
        Keeper measure;
        for (int n = 0; n < 11; ++n)
            measure.change();
        for (int n = 0; n < 11; ++n)
            bytes += savedStepBytes(measure.window->session().step(n));
    }
    Keeper k;
    GameSession &keeper = k.window->session();
    keeper.setHistoryLimit(bytes);
    k.window->setAutosaveFolder(folder.path());
    const GameModel start = k.window->freshGame();
    const auto readBack = [&](const QByteArray &text) {
        SavedGameResult loaded = loadGame(text, start);
        if (!loaded.game)
            qWarning("%s", loaded.error.c_str());
        return loaded;
    };

    // Just under the bound: every step stays.
    for (int n = 0; n < 11; ++n)
        k.change();
    QCOMPARE(k.window->session().history()->count(), 11);
    QCOMPARE(k.answers->asked, QStringList());

    // Just over it: the oldest steps go, down to seven eighths, and it is said.
    k.change();
    const int count = k.window->session().history()->count();
    QVERIFY2(count >= 9 && count < 12, qPrintable(QString::number(count)));
    QCOMPARE(k.answers->asked, QStringList {"shortened"});
    QVERIFY(!k.window->game().Law.LabourUnion); // twelve toggles
    QCOMPARE(k.window->session().history()->index(), count);
    qint64 kept = 0;
    for (int n = 0; n < count; ++n)
        kept += savedStepBytes(keeper.step(n));
    QVERIFY(kept <= bytes - bytes / 8);

    // What Save writes and what the autosave keeps read back, though the first
    // step is no longer the first one made.
    const SavedGameResult saved = readBack(keeper.savedGame());
    QVERIFY(saved.game);
    QCOMPARE(saved.history.size(), std::size_t(count));
    QCOMPARE(saved.done, std::size_t(count));
    QVERIFY(!saved.game->Law.LabourUnion);
    keeper.waitForWrites();
    const std::optional<Autosave::Pending> pending = Autosave(folder.path()).pending();
    QVERIFY(pending);
    const SavedGameResult autosaved = readBack(pending->game);
    QVERIFY(autosaved.game);
    QCOMPARE(autosaved.history.size(), std::size_t(count));

    // Undo still goes back over every step kept, and the bound is said once.
    for (int n = 0; n < 20; ++n)
        k.change();
    QVERIFY(k.window->session().history()->count() <= 11);
    QCOMPARE(k.answers->asked, QStringList {"shortened"});
    const int left = k.window->session().history()->count();
    k.window->session().history()->setIndex(0);
    QCOMPARE(k.window->game().Law.LabourUnion, left % 2 == 1);
}

QTEST_MAIN(TestGameKeeper)
#include "tst_gamekeeper.moc"
