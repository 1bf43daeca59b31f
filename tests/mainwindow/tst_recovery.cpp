// Nothing is lost when the program ends without saving to a file: killed, or
// closed normally, the next start offers the game and restores it exactly.
//
// The game is played by a second copy of this test program, started with
// "--play <folder> kill|exit": it plays a few moves, writes the saved form of its
// game on its standard output, then waits to be killed or closes its window.

#include "controls.h"
#include "mainwindow/corvane.h"
#include "model/savedgame.h"
#include "setup/autosave.h"
#include "testcatalogue.h"
#include "widgets/designlabel.h"

#include <QCheckBox>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cstdio>
#include <cstring>

namespace {

int play(const QString &folder, bool killed)
{
    Corvane window(shippedCatalogue());
    window.setAutosaveFolder(folder);
    window.show();
    chooseRace(window, 1, QStringLiteral("Letnev"));
    chooseRace(window, 3, QStringLiteral("Federation"));
    QTest::mouseClick(control(window, "SarweenTools", 3), Qt::LeftButton);
    control<QAction>(window, QStringLiteral("MenuLabour"))->trigger();
    QTest::mouseClick(control(window, QStringLiteral("StartGameButton")), Qt::LeftButton);
    QTest::mouseClick(control(window, "InvasionPlayer", 1), Qt::LeftButton);

    std::fputs(saveGame(window.game()).toBase64().constData(), stdout);
    std::fputs("\n", stdout);
    std::fflush(stdout);
    if (killed)
        return QApplication::exec(); // until killed
    window.close();
    return 0;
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
};

void TestRecovery::lastGame_isOfferedAndRestored_data()
{
    QTest::addColumn<bool>("killed");
    QTest::newRow("killed") << true;
    QTest::newRow("closed normally") << false;
}

void TestRecovery::lastGame_isOfferedAndRestored()
{
    QFETCH(bool, killed);
    QTemporaryDir folder;
    const QByteArray played = playElsewhere(folder.path(), killed);
    QVERIFY(!played.isEmpty());

    Corvane window(shippedCatalogue());
    window.setAutosaveFolder(folder.path());
    QString question;
    answerNext(&window, QMessageBox::Yes, &question);
    window.offerRecovery();
    QVERIFY2(question.startsWith(QStringLiteral("The game last changed on ")),
             qPrintable(question));

    QCOMPARE(saveGame(window.game()), played);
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
    answerNext(&window, QMessageBox::No, &question);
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

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc == 4 && std::strcmp(argv[1], "--play") == 0)
        return play(QString::fromLocal8Bit(argv[2]), std::strcmp(argv[3], "kill") == 0);
    TestRecovery test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_recovery.moc"
