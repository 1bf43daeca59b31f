// SPDX-License-Identifier: GPL-3.0-or-later
// Nothing is lost when the program ends without saving to a file: killed, or
// closed normally, the next start offers the game and restores it exactly.
//
// The game is played by a second copy of this test program, started with
// "--play <folder> kill|exit": it plays a few moves, writes the saved form of its
// game on its standard output, then waits to be killed or closes its window.
//
// "--churn <folder>" changes a game step after step until it is killed: the
// autosave, written off the GUI thread, always holds one of the last games.
//
// "--start <folder>" sets a game up, starts it and is killed at once, by itself:
// the game once started is on the disk whatever the writer's thread had done.
//
// A kept game that is no game file at all (a device, a FIFO, a folder, a huge
// file) is refused with the reason and set aside, and never stops the program.

#include "controls.h"
#include "hostilefiles.h"
#include "mainwindow/corvane.h"
#include "mainwindow/gamekeeper.h"
#include "model/savedgame.h"
#include "session/autosave.h"
#include "session/gamesession.h"
#include "testcatalogue.h"
#include "widgets/designlabel.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <unistd.h>

#include <sys/resource.h>

namespace {

int play(const QString &folder, bool killed)
{
    Corvane window(shippedCatalogue());
    window.setAutosaveFolder(folder);
    window.show();
    chooseRace(window, 1, QStringLiteral("Letnev"));
    chooseRace(window, 3, QStringLiteral("Federation"));
    QTest::mouseClick(control(window, "SarweenTools", 3), Qt::LeftButton);
    QTest::mouseClick(control(window, "InvasionPlayer", 1), Qt::LeftButton);
    control<QAction>(window, QStringLiteral("MenuLabour"))->trigger();
    QTest::mouseClick(control(window, QStringLiteral("StartGameButton")), Qt::LeftButton);
    // Three steps of play, the last one undone: the history goes on after recovery.
    control<QScrollBar>(window, "DockScroll", 2)
        ->triggerAction(QAbstractSlider::SliderSingleStepSub);
    control<QScrollBar>(window, "DockScroll", 1)
        ->triggerAction(QAbstractSlider::SliderSingleStepSub);
    control<QAction>(window, QStringLiteral("MenuTavrin"))->trigger();
    window.session().history()->undo();
    // The game is kept off the GUI thread: what is printed is on the disk.
    window.session().waitForWrites();

    std::fputs(window.session().savedGame().toBase64().constData(), stdout);
    std::fputs("\n", stdout);
    std::fflush(stdout);
    if (killed)
        return QApplication::exec(); // until killed
    window.close();
    return 0;
}

// One change of a long run of them: a box of one of the six players is clicked
// and the notes say which step this is, so that no two games of the run are alike.
void churnStep(Corvane &window, int step)
{
    QTest::mouseClick(control(window, "Enviro", step % 6 + 1), Qt::LeftButton);
    auto *notes = window.findChild<QPlainTextEdit *>(QStringLiteral("Aant"));
    notes->setPlainText(QStringLiteral("step %1").arg(step));
}

constexpr int ChurnSteps = 250;

// Changes the game step after step, and says each step done
// on its standard output; killed along the way.
int churn(const QString &folder)
{
    Corvane window(shippedCatalogue());
    window.setAutosaveFolder(folder);
    window.show();
    control<QAction>(window, QStringLiteral("Notes"))->trigger();
    for (int step = 0; step < ChurnSteps; ++step) {
        churnStep(window, step);
        // The first game reaches the disk before the run goes on: a kill before
        // any write has landed would find nothing, however sound the writer.
        if (step == 0)
            window.session().waitForWrites();
        std::printf("%d\n", step);
        std::fflush(stdout);
        QCoreApplication::processEvents();
        QThread::msleep(4); // a fast hand, far faster than any player's
    }
    return QApplication::exec(); // until killed
}

// Sets up a game, starts it, prints its saved form and kills itself before the
// event loop runs again: no write of the writer's thread can land in between.
[[noreturn]] void startAndDie(const QString &folder)
{
    Corvane window(shippedCatalogue());
    window.setAutosaveFolder(folder);
    window.show();
    chooseRace(window, 1, QStringLiteral("Letnev"));
    chooseRace(window, 2, QStringLiteral("Federation"));
    QTest::mouseClick(control(window, QStringLiteral("StartGameButton")), Qt::LeftButton);
    std::fputs(saveGame(window.game()).toBase64().constData(), stdout);
    std::fputs("\n", stdout);
    std::fflush(stdout);
    ::kill(::getpid(), SIGKILL);
    std::abort(); // not reached
}

} // namespace

class TestRecovery : public QObject
{
    Q_OBJECT

private:
    // Plays the game in another process; returns its saved form.
    static QByteArray playElsewhere(const QString &folder, bool killed)
    {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--play"), folder,
                     killed ? QStringLiteral("kill") : QStringLiteral("exit")});
        if (!child.waitForReadyRead(20000))
            return {};
        QByteArray line = child.readLine();
        while (!line.endsWith('\n') && child.waitForReadyRead(5000))
            line += child.readLine();
        if (killed)
            child.kill(); // SIGKILL: no chance to clean up
        child.waitForFinished(20000);
        return QByteArray::fromBase64(line.trimmed());
    }

private slots:
    void lastGame_isOfferedAndRestored_data();
    void lastGame_isOfferedAndRestored();
    void declining_keepsTheGameAsABackup();
    void gameSavedToAFile_isNotOffered();
    void unreadableKeptGame_isRefusedAndSetAside_data();
    void unreadableKeptGame_isRefusedAndSetAside();
    void endlessKeptGame_leavesTheProgramRunning();
    void leftoversOfACutWrite_areRemovedAtStart();
    void killedWhileKeeping_leavesARecentWholeGame();
    void killedJustAfterStart_keepsTheStartedGame();
};

void TestRecovery::lastGame_isOfferedAndRestored_data()
{
    QTest::addColumn<bool>("killed");
    QTest::addColumn<bool>("inFormerFolder"); // kept by an earlier version
    QTest::newRow("killed") << true << false;
    QTest::newRow("closed normally") << false << false;
    QTest::newRow("killed, kept in the former folder") << true << true;
}

void TestRecovery::lastGame_isOfferedAndRestored()
{
    QFETCH(bool, killed);
    QFETCH(bool, inFormerFolder);
    QTemporaryDir folder;
    const QString former = QDir(folder.path()).filePath(QStringLiteral("quellar-manager"));
    const QByteArray played = playElsewhere(inFormerFolder ? former : folder.path(), killed);
    QVERIFY(!played.isEmpty());
    if (inFormerFolder)
        Autosave(folder.path()).moveFrom(former);

    Corvane window(shippedCatalogue());
    window.setAutosaveFolder(folder.path());
    QString question;
    answerWhenAsked(&window, QMessageBox::Yes, &question);
    window.offerRecovery();
    QVERIFY2(question.startsWith(QStringLiteral("The game last changed on ")),
             qPrintable(question));

    // The game with its history, the step undone and the times included.
    QCOMPARE(window.session().savedGame(), played);
    QCOMPARE(window.session().history()->count(), 3);
    QCOMPARE(window.session().history()->index(), 2);
    QCOMPARE(control<QAction>(window, QStringLiteral("Redo"))->text(),
             QStringLiteral("&Redo Tavrin house rules"));
    QCOMPARE(control<QAction>(window, QStringLiteral("Undo"))->text(),
             QStringLiteral("&Undo Space Docks of Player 1"));
    QCOMPARE(control<DesignLabel>(window, "RaceLabel", 3)->text(), QStringLiteral("Federation"));
    QVERIFY(control<QCheckBox>(window, "SarweenTools", 3)->isChecked());
    QVERIFY(!control(window, QStringLiteral("GameSetupPic"))->isVisibleTo(&window));
    // Labour Union: Federation's resources 4 + 1 and influence 2 + 1 change places.
    QCOMPARE(control<DesignLabel>(window, "PlayerResources", 3)->text(), QStringLiteral("3"));
    QCOMPARE(window.game().PanelPlayer, 1);
}

void TestRecovery::declining_keepsTheGameAsABackup()
{
    QTemporaryDir folder;
    const QByteArray played = playElsewhere(folder.path(), true);
    QVERIFY(!played.isEmpty());

    Corvane window(shippedCatalogue());
    window.setAutosaveFolder(folder.path());
    QString question;
    answerWhenAsked(&window, QMessageBox::No, &question);
    window.offerRecovery();
    QVERIFY(!question.isEmpty());
    QVERIFY(sameRecordedInputs(window.game(), window.freshGame()));

    const Autosave autosave(folder.path());
    QVERIFY(!autosave.pending());
    QFile backup(autosave.backupPath(1));
    QVERIFY(backup.open(QIODevice::ReadOnly));
    QCOMPARE(backup.readAll(), played);
}

void TestRecovery::gameSavedToAFile_isNotOffered()
{
    QTemporaryDir folder;
    const Autosave autosave(folder.path());
    GameModel game;
    QCOMPARE(autosave.store(saveGame(game), false), QString());
    QVERIFY(!autosave.pending());
    QCOMPARE(autosave.store(saveGame(game), true), QString());
    QVERIFY(autosave.pending());
}

void TestRecovery::unreadableKeptGame_isRefusedAndSetAside_data()
{
    addHostileFileRows(QStringLiteral("64 MiB"));
}

void TestRecovery::unreadableKeptGame_isRefusedAndSetAside()
{
    const HostileFileRow file(QStringLiteral("autosave.kor"), SavedGameSizeLimit);
    QVERIFY(file.made);
    const Autosave autosave(file.folder.path());
    QCOMPARE(autosave.gamePath(), file.path);
    QFile marker(file.folder.filePath(QStringLiteral("unsaved")));
    QVERIFY(marker.open(QIODevice::WriteOnly));
    marker.close();

    Corvane window(shippedCatalogue());
    window.setAutosaveFolder(file.folder.path());
    QString refusal;
    answerWhenAsked(&window, QMessageBox::Ok, &refusal);
    {
        const Watchdog watchdog;
        window.offerRecovery();
    }
    QCOMPARE(refusal,
             QStringLiteral("The game of the last run cannot be continued: %1.\n"
                            "It is kept as %2.")
                 .arg(file.refusal, autosave.backupPath(1)));
    QVERIFY(sameRecordedInputs(window.game(), window.freshGame()));
    QVERIFY(!autosave.pending());
    QVERIFY(!QFileInfo(autosave.gamePath()).exists());
    QVERIFY(QFileInfo(autosave.backupPath(1)).exists());

    // The next change is kept in the place of the one set aside.
    control<QAction>(window, QStringLiteral("MenuLabour"))->trigger();
    window.session().waitForWrites();
    QVERIFY(autosave.pending());
    QCOMPARE(autosave.pending()->error, QString());
}

// The program itself, with a kept game that would be read without end: it
// starts, says why the game cannot be continued, and waits for the user, its
// memory small. Reading /dev/zero would meet the memory cap within a second.
void TestRecovery::endlessKeptGame_leavesTheProgramRunning()
{
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("AddressSanitizer reserves more address space than the cap allows");
#endif
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QDir home(root.path());
    // Where the program keeps its game: <XDG_DATA_HOME>/<organisation>/<program>.
    QVERIFY(home.mkpath(QStringLiteral("data/quellar-manager/quellar-manager")));
    QVERIFY(home.mkpath(QStringLiteral("home")));
    QVERIFY(home.mkpath(QStringLiteral("runtime")));
    QVERIFY(QFile::setPermissions(home.filePath(QStringLiteral("runtime")),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                      | QFileDevice::ExeOwner));
    const Autosave autosave(home.filePath(QStringLiteral("data/quellar-manager/quellar-manager")));
    QVERIFY(QFile::link(QStringLiteral("/dev/zero"), autosave.gamePath()));
    QFile marker(QFileInfo(autosave.gamePath()).dir().filePath(QStringLiteral("unsaved")));
    QVERIFY(marker.open(QIODevice::WriteOnly));
    marker.close();

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("HOME"), home.filePath(QStringLiteral("home")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("runtime")));
    program.setProcessEnvironment(environment);
    // A cap on memory, so that reading without end ends the program soon.
    program.setChildProcessModifier([] {
        constexpr rlim_t cap = 1024ull * 1024 * 1024;
        const rlimit limit {cap, cap};
        setrlimit(RLIMIT_AS, &limit);
    });
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QCoreApplication::applicationDirPath() + QStringLiteral("/quellar-manager"),
                  QStringList());
    QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));
    const auto ending = qScopeGuard([&program] {
        program.kill();
        program.waitForFinished(); // reaped: no zombie is left
    });

    QVERIFY2(!program.waitForFinished(1500),
             qPrintable(QStringLiteral("the program ended with %1").arg(program.exitCode())));
    QFile status(QStringLiteral("/proc/%1/status").arg(program.processId()));
    QVERIFY(status.open(QIODevice::ReadOnly));
    qint64 residentKiB = -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            residentKiB = line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    QVERIFY2(residentKiB > 0 && residentKiB < qint64 {128} * 1024,
             qPrintable(QString::number(residentKiB)));
}

// A kill inside the last step of keeping the game can leave QSaveFile's
// temporary copy, "autosave.kor." and six letters. The program clears those from
// its own folder when it is given the folder, and nothing else.
void TestRecovery::leftoversOfACutWrite_areRemovedAtStart()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QStringList leftovers {"autosave.kor.fAcJGG", "autosave.kor.rAvwEk",
                                 "autosave.kor.abcdef"};
    const QStringList others {
        "autosave.kor",        "autosave.kor.bak",    "autosave.kor.AbC1eF", "autosave.kor.AbCdEfG",
        "backup-1.kor",        "backup-1.kor.fAcJGG", "notes.txt",           "unsaved",
        "xautosave.kor.fAcJGG"};
    for (const QString &name : leftovers + others) {
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("kept?");
    }
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("autosave.kor.folder")));

    Corvane window(shippedCatalogue());
    window.setAutosaveFolder(folder.path());
    QStringList expected = others + QStringList {"autosave.kor.folder"};
    expected.sort();
    QCOMPARE(QDir(folder.path())
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
             expected);
}

// The game is kept off the GUI thread while the changes go on: a kill at any
// moment leaves on the disk a whole game, one of the last ones played.
void TestRecovery::killedWhileKeeping_leavesARecentWholeGame()
{
    // The games of the run, as the same steps give them here: every game shown,
    // for a step changes the game more than once (the notes are cleared, then set).
    QList<QByteArray> games;
    QList<int> stepOf; // the step each game belongs to
    {
        Corvane window(shippedCatalogue());
        window.show();
        control<QAction>(window, QStringLiteral("Notes"))->trigger();
        int step = 0;
        connect(&window, &Corvane::refreshed, &window, [&] {
            games << saveGame(window.game());
            stepOf << step;
        });
        for (; step < ChurnSteps; ++step)
            churnStep(window, step);
    }

    QRandomGenerator random(7);
    for (int kill = 0; kill < 8; ++kill) {
        QTemporaryDir folder;
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--churn"), folder.path()});
        const int killAfter = random.bounded(5, ChurnSteps - 5);
        int done = -1;
        while (done < killAfter && child.waitForReadyRead(20000)) {
            while (child.canReadLine())
                done = child.readLine().trimmed().toInt();
        }
        child.kill();
        QVERIFY(child.waitForFinished(20000));
        QVERIFY2(done >= killAfter, "the run stopped before it was killed");

        QFile kept(Autosave(folder.path()).gamePath());
        if (!kept.open(QIODevice::ReadOnly))
            QFAIL("nothing was kept");
        const SavedGameResult loaded
            = loadGame(kept.readAll(), Corvane(shippedCatalogue()).freshGame());
        QVERIFY2(loaded.game, loaded.error.c_str());
        // A step may be done but not yet said, and the disk may lag a few steps.
        const QByteArray game = saveGame(*loaded.game);
        bool recent = false;
        for (qsizetype k = 0; k < games.size(); ++k)
            recent
                = recent || (games[k] == game && stepOf[k] >= done - 100 && stepOf[k] <= done + 1);
        QVERIFY2(recent,
                 qPrintable(QStringLiteral("killed after step %1, the kept game is not one "
                                           "of the last hundred")
                                .arg(done)));
    }
}

void TestRecovery::killedJustAfterStart_keepsTheStartedGame()
{
    for (int kill = 0; kill < 5; ++kill) {
        QTemporaryDir folder;
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--start"), folder.path()});
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        const QByteArray started = QByteArray::fromBase64(child.readAllStandardOutput().trimmed());
        QVERIFY(!started.isEmpty());

        QFile kept(Autosave(folder.path()).gamePath());
        QVERIFY2(kept.open(QIODevice::ReadOnly), "nothing was kept");
        const SavedGameResult loaded
            = loadGame(kept.readAll(), Corvane(shippedCatalogue()).freshGame());
        QVERIFY2(loaded.game, loaded.error.c_str());
        QVERIFY(loaded.game->Started);
        QCOMPARE(saveGame(*loaded.game), started);
        QVERIFY(Autosave(folder.path()).pending());
    }
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "--start") == 0)
        startAndDie(QString::fromLocal8Bit(argv[2]));
    if (argc == 3 && std::strcmp(argv[1], "--churn") == 0)
        return churn(QString::fromLocal8Bit(argv[2]));
    if (argc == 4 && std::strcmp(argv[1], "--play") == 0)
        return play(QString::fromLocal8Bit(argv[2]), std::strcmp(argv[3], "kill") == 0);
    TestRecovery test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_recovery.moc"
