// SPDX-License-Identifier: GPL-3.0-or-later
// The program as a user or a file manager starts it, in a home of its own (a
// fresh temporary folder holds its data, configuration and runtime folders, so
// the lock and the kept game are the test's): --help and --version answer
// without a display, in the user's language as far as Qt's texts go, a command
// line that cannot be used is refused with the reason, a game kept where an
// earlier version kept it is moved at start, a game whose name is no UTF-8
// opens from the command line and from a second start, and a second start hands
// its game to the running copy or, without one, is refused as ever.

#include "hostilefiles.h"
#include "model/gamecommands.h"
#include "model/programversion.h"
#include "model/savedgame.h"
#include "planets/planetlistfile.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct ProgramHome
{
    QTemporaryDir dir;

    QString path(const QString &relative) const { return QDir(dir.path()).filePath(relative); }
    // ~/.local/share/quellar-manager/
    QString dataFolder() const { return path(QStringLiteral("data/quellar-manager")); }
    QString socket() const { return path(QStringLiteral("runtime/quellar-manager.socket")); }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), dir.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), path(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), path(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), path(QStringLiteral("cache")));
        const QString runtime = path(QStringLiteral("runtime"));
        QDir().mkpath(runtime);
        // Qt takes a runtime folder only when it is its owner's alone.
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        return env;
    }

    void start(QProcess &program, const QStringList &arguments,
               const QProcessEnvironment &env) const
    {
        program.setProcessEnvironment(env);
        program.setWorkingDirectory(dir.path());
        program.start(QStringLiteral(QM_PROGRAM), arguments);
    }
};

// Starts the first copy and waits until it takes handed games.
bool startFirstCopy(const ProgramHome &home, QProcess &first)
{
    home.start(first, {}, home.environment());
    QDeadlineTimer deadline(20000);
    while (!QFileInfo::exists(home.socket()) && !deadline.hasExpired()) {
        if (first.waitForFinished(50))
            return false;
    }
    return QFileInfo::exists(home.socket());
}

void stop(QProcess &program)
{
    program.kill();
    program.waitForFinished();
}

// A game of the shipped planet list, its notes saying `notes`.
QByteArray gameSaying(const std::string &notes)
{
    const PlanetListResult list
        = PlanetListFile::read(QStringLiteral(QM_SOURCE_DIR "/data/Original.pln"));
    if (!list.ok())
        qFatal("the shipped planet list cannot be read");
    GameModel game = startState(list.planets);
    game.NotesText = notes;
    return saveGame(game);
}

void writeGame(const QString &path, const std::string &notes)
{
    QCOMPARE(writeSavedGame(path, gameSaying(notes)), std::string());
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class TestProgram : public QObject
{
    Q_OBJECT

private slots:
    void textOptions_answerWithoutADisplay_data();
    void textOptions_answerWithoutADisplay();
    void noDesktop_saysSoInOneLine_data();
    void noDesktop_saysSoInOneLine();
    void unusableCommandLine_isRefusedWithTheReason_data();
    void unusableCommandLine_isRefusedWithTheReason();
    void gameInTheFormerFolder_isMovedAtStart();
    void secondStartWithAGame_handsItToTheRunningCopy();
    void latin1Name_opens_data();
    void latin1Name_opens();
    void secondStartWithoutAGame_isRefused();
};

void TestProgram::textOptions_answerWithoutADisplay_data()
{
    const QByteArray version = "quellar-manager " + QByteArray(ProgramVersion) + '\n';
    QTest::addColumn<QString>("language"); // LC_ALL
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArrayList>("printed"); // each in the standard output
    QTest::newRow("--version") << "C" << QStringList {"--version"} << QByteArrayList {version};
    QTest::newRow("-v after a file")
        << "C" << QStringList {"game.kor", "-v"} << QByteArrayList {version};
    QTest::newRow("--help")
        << "C" << QStringList {"--help"}
        << QByteArrayList {"Usage: ",    " [options] [game]\n",          "-v, --version",
                           "-h, --help", "A saved game (.kor) to open.", "interstellar empires"};
    // Qt's own texts come in the user's language.
    QTest::newRow("--help in German")
        << "de_DE.UTF-8" << QStringList {"--help"}
        << QByteArrayList {"Aufruf: ", "Zeigt Versionsinformation an.", "[game]"};
}

void TestProgram::textOptions_answerWithoutADisplay()
{
    QFETCH(QString, language);
    QFETCH(QStringList, arguments);
    QFETCH(QByteArrayList, printed);
    ProgramHome home;
    QProcessEnvironment env = home.environment();
    env.insert(QStringLiteral("LC_ALL"), language);
    env.remove(QStringLiteral("LANGUAGE"));
    // A window would need the X display, which is not there.
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    QProcess program;
    home.start(program, arguments, env);
    QVERIFY(program.waitForFinished(10000));
    const QByteArray out = program.readAllStandardOutput();
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    for (const QByteArray &text : printed)
        QVERIFY2(out.contains(text), out.constData());
    if (printed.size() == 1)
        QCOMPARE(out, printed.first());
}

// Started from a console with no desktop, the program says what it needs in one
// line and ends with 1, where Qt would abort with its own text; a wrong command
// line still gets its reason first.
void TestProgram::noDesktop_saysSoInOneLine_data()
{
    const QByteArray noDesktop = "quellar-manager: it needs a desktop to show its window on";
    QTest::addColumn<QString>("platform"); // QT_QPA_PLATFORM, or none
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("said");
    QTest::newRow("plain start") << QString() << QStringList {} << noDesktop;
    QTest::newRow("the desktop platform asked for")
        << QStringLiteral("xcb") << QStringList {} << noDesktop;
    QTest::newRow("a game") << QString() << QStringList {"game.kor"} << noDesktop;
    QTest::newRow("-platform xcb") << QString() << QStringList {"-platform", "xcb"} << noDesktop;
    QTest::newRow("unknown option") << QString() << QStringList {"--bogus"}
                                    << QByteArray("quellar-manager: Unknown option 'bogus'.");
}

void TestProgram::noDesktop_saysSoInOneLine()
{
    QFETCH(QString, platform);
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, said);
    ProgramHome home;
    QProcessEnvironment env = home.environment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    if (!platform.isEmpty())
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    QProcess program;
    home.start(program, arguments, env);
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    const QByteArray err = program.readAllStandardError();
    QVERIFY2(err.startsWith(said), err.constData());
    QCOMPARE(err.count('\n'), 1);
    QVERIFY(!QFileInfo::exists(home.dataFolder())); // it went no further
}

void TestProgram::unusableCommandLine_isRefusedWithTheReason_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("reason");
    QTest::newRow("unknown option")
        << QStringList {"--bogus"} << QByteArray("quellar-manager: Unknown option 'bogus'.");
    QTest::newRow("two games") << QStringList {
        "a.kor",
        "b.kor"} << QByteArray("quellar-manager: only one saved game can be opened at a time");
}

void TestProgram::unusableCommandLine_isRefusedWithTheReason()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, reason);
    ProgramHome home;
    QProcess program;
    home.start(program, arguments, home.environment());
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitCode(), 1);
    const QByteArray err = program.readAllStandardError();
    QVERIFY2(err.contains(reason), err.constData());
    QVERIFY(!QFileInfo::exists(home.dataFolder())); // it went no further
}

void TestProgram::gameInTheFormerFolder_isMovedAtStart()
{
    ProgramHome home;
    const QString former = QDir(home.dataFolder()).filePath(QStringLiteral("quellar-manager"));
    writeFile(QDir(former).filePath(QStringLiteral("autosave.kor")), "the kept game");
    writeFile(QDir(former).filePath(QStringLiteral("unsaved")), {});

    QProcess program;
    const auto stopProgram = qScopeGuard([&program] { stop(program); });
    home.start(program, {}, home.environment());
    QVERIFY(program.waitForStarted());
    // The program then offers the game, and waits for the answer.
    const QString moved = QDir(home.dataFolder()).filePath(QStringLiteral("autosave.kor"));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(QDir(home.dataFolder()).filePath("unsaved")), 20000);
    stop(program);
    QFile game(moved);
    QVERIFY(game.open(QIODevice::ReadOnly));
    QCOMPARE(game.readAll(), QByteArray("the kept game"));
    QVERIFY(!QFileInfo::exists(former));
}

void TestProgram::secondStartWithAGame_handsItToTheRunningCopy()
{
    ProgramHome home;
    writeGame(home.path(QStringLiteral("round 3.kor")), "Round 3: Jord falls");
    QProcess first;
    const auto stopFirst = qScopeGuard([&first] { stop(first); });
    QVERIFY(startFirstCopy(home, first));

    // Started as a file manager starts it, with the name as the folder sees it.
    QProcess second;
    home.start(second, {QStringLiteral("round 3.kor")}, home.environment());
    QVERIFY(second.waitForFinished(20000));
    QCOMPARE(second.exitCode(), 0);
    // Nothing was entered in the running copy: it loads the game and keeps it.
    const QString kept = QDir(home.dataFolder()).filePath(QStringLiteral("autosave.kor"));
    QTRY_VERIFY_WITH_TIMEOUT(readAll(kept).contains("Round 3: Jord falls"), 20000);
    QCOMPARE(first.state(), QProcess::Running);
}

void TestProgram::latin1Name_opens_data()
{
    QTest::addColumn<bool>("handed"); // to a copy already running
    QTest::newRow("from the command line") << false;
    QTest::newRow("handed to the running copy") << true;
}

// A name made on a Latin-1 system: "caf" 0xE9 ".kor", given as the file manager
// gives it, relative to the working folder.
void TestProgram::latin1Name_opens()
{
    QFETCH(bool, handed);
    ProgramHome home;
    QVERIFY(writeFileNamed(QFile::encodeName(home.dir.path()) + "/caf\xe9.kor",
                           gameSaying("Latin-1 round")));
    QProcess first;
    const auto stopFirst = qScopeGuard([&first] { stop(first); });
    if (handed)
        QVERIFY(startFirstCopy(home, first));

    // QProcess passes arguments as UTF-8: the shell makes the byte.
    QProcess second;
    const auto stopSecond = qScopeGuard([&second] { stop(second); });
    second.setProcessEnvironment(home.environment());
    second.setWorkingDirectory(home.dir.path());
    second.start(QStringLiteral("/bin/sh"),
                 {QStringLiteral("-c"), QStringLiteral("exec \"$0\" \"$(printf 'caf\\351.kor')\""),
                  QStringLiteral(QM_PROGRAM)});
    QVERIFY(second.waitForStarted());
    if (handed) {
        QVERIFY(second.waitForFinished(20000));
        QCOMPARE(second.exitCode(), 0);
    }
    // Nothing was entered: the game is loaded, and kept.
    const QString kept = QDir(home.dataFolder()).filePath(QStringLiteral("autosave.kor"));
    QTRY_VERIFY_WITH_TIMEOUT(readAll(kept).contains("Latin-1 round"), 20000);
}

// The second copy's message is answered with the Return key, as a user would,
// on an X display of the test's own, where no other test's window takes the key.
void TestProgram::secondStartWithoutAGame_isRefused()
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (xvfb.isEmpty() || xdotool.isEmpty())
        QFAIL("needs Xvfb and xdotool: the test command installs both");
    QProcess display;
    const auto stopDisplay = qScopeGuard([&display] {
        display.terminate(); // it removes its lock and socket
        display.waitForFinished();
    });
    display.start(xvfb,
                  {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                   QStringLiteral("0"), QStringLiteral("640x480x24"), QStringLiteral("-nolisten"),
                   QStringLiteral("tcp")});
    QVERIFY(display.waitForReadyRead(20000)); // its number, once it takes clients
    const QString displayName = u':' + QString::fromLatin1(display.readLine().trimmed());

    ProgramHome home;
    QProcess first;
    const auto stopFirst = qScopeGuard([&first] { stop(first); });
    QVERIFY(startFirstCopy(home, first));

    QProcess second;
    const auto stopSecond = qScopeGuard([&second] { stop(second); });
    QProcessEnvironment env = home.environment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("DISPLAY"), displayName);
    env.remove(QStringLiteral("XAUTHORITY"));
    home.start(second, {}, env);
    QVERIFY(second.waitForStarted());
    QProcess keys;
    keys.setProcessEnvironment(env);
    keys.start(xdotool,
               {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
                QStringLiteral("--pid"), QString::number(second.processId()),
                QStringLiteral("--name"), QStringLiteral("Quellar Manager II"),
                QStringLiteral("windowfocus"), QStringLiteral("--sync"), QStringLiteral("key"),
                QStringLiteral("Return")});
    const bool finished = second.waitForFinished(20000);
    stop(keys);
    QVERIFY2(finished, "the second copy shows no message that Return dismisses");
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 1);
    QCOMPARE(first.state(), QProcess::Running);
}

QTEST_GUILESS_MAIN(TestProgram)
#include "tst_program.moc"
