// The game keeper's questions and messages, answered directly through its
// prompts: New Game asks only when there is a game to lose, recovery follows the
// answer, an autosave that keeps failing is said once, and saving over a file
// asks first.

#include "controls.h"
#include "hostilefiles.h"
#include "mainwindow/corvane.h"
#include "mainwindow/gamekeeper.h"
#include "model/savedgame.h"
#include "setup/autosave.h"
#include "testcatalogue.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// Answers every question with `yes` and records what was asked and told.
struct Answers : GameKeeper::Prompts
{
    // Set before the call under test, because the keeper gets its answer while that call is still
    // running.
    bool yes = true;
    // Questions and messages share one list in the order they came, so comparing the whole list
    // also proves that nothing else was asked or said.
    QStringList asked;

    bool continueLastGame(const QDateTime &) override { return answer("continue"); }
    bool startNewGame() override { return answer("new game"); }
    bool replaceFile(const QString &name, QWidget *) override { return answer("replace " + name); }
    // Only a fixed mark is recorded, so the tests do not depend on the wording. cannotContinue()
    // keeps the message itself, which then shows up in a failed comparison.
    void cannotKeep(const QString &) override { asked << QStringLiteral("cannot keep"); }
    void cannotContinue(const QString &message) override { asked << message; }

    bool answer(const QString &question)
    {
        asked << question;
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
};

void TestGameKeeper::newGame_asksOnlyWithAGameToLose()
{
    Keeper k;
    // Nothing has been changed yet, so no question may be recorded.
    k.window->keeper().newGame();
    QCOMPARE(k.answers->asked, QStringList());

    k.change();
    // With No, the question is asked once and the changed law must survive.
    k.answers->yes = false;
    k.window->keeper().newGame();
    QCOMPARE(k.answers->asked, QStringList {"new game"});
    QVERIFY(k.window->game().Law.LabourUnion);

    k.answers->yes = true;
    k.window->keeper().newGame();
    QVERIFY(!k.window->game().Law.LabourUnion);
    // The new game also starts with an empty history, so Undo cannot lead back into the game given
    // up.
    QVERIFY(!k.window->history()->canUndo());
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
        // Each write is waited for, so every round meets its own failure and the list is not
        // compared while one is still pending.
        k.window->keeper().waitForWrites();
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

QTEST_MAIN(TestGameKeeper)
#include "tst_gamekeeper.moc"
