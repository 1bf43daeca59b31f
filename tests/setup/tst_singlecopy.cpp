// SPDX-License-Identifier: GPL-3.0-or-later
// One running copy: a second process is refused with the message, a second one
// given a game hands it to the running copy instead, and the lock and socket of
// a copy killed without cleaning up do not block the next start.
//
// The other copy is this test program itself, started with "--hold <lock>
// [--listen]": it takes the lock (and takes handed games), says so on its
// standard output, prints "handed <path>" for each game handed to it, and waits
// to be killed.

#include "setup/gamehandoff.h"
#include "setup/singlecopy.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cstdio>
#include <cstring>
#include <future>

namespace {

// What a message box said, when one came up; it is answered with OK.
struct ShownMessage
{
    QString text;
    QStringList buttons;
    QMessageBox::Icon icon = QMessageBox::Critical;
    bool shown = false;

    void catchNext(QObject *context)
    {
        QTimer::singleShot(0, context, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            shown = true;
            text = box->text();
            icon = box->icon();
            for (QAbstractButton *button : box->buttons())
                buttons << button->text().remove(QLatin1Char('&'));
            box->button(QMessageBox::Ok)->click();
        });
    }
};

} // namespace

class TestSingleCopy : public QObject
{
    Q_OBJECT

private:
    // Starts the holding copy and waits until it holds the lock (and listens).
    static bool startHolder(QProcess &holder, const QString &lockPath, bool listening)
    {
        QStringList arguments {QStringLiteral("--hold"), lockPath};
        if (listening)
            arguments << QStringLiteral("--listen");
        holder.start(QCoreApplication::applicationFilePath(), arguments);
        if (!holder.waitForReadyRead(10000))
            return false;
        return holder.readLine().trimmed() == (listening ? "held, listening" : "held");
    }

    static QByteArray nextLine(QProcess &holder)
    {
        if (!holder.canReadLine() && !holder.waitForReadyRead(10000))
            return {};
        return holder.readLine().trimmed();
    }

    static void kill(QProcess &holder)
    {
        holder.kill(); // SIGKILL: the lock file stays behind
        holder.waitForFinished(); // reaped: a zombie would still count as running
    }

private slots:
    void secondCopy_isRefusedWithTheMessage_data();
    void secondCopy_isRefusedWithTheMessage();
    void secondCopyWithAGame_handsItToTheRunningCopy();
    void killedCopy_doesNotBlockTheNextStart();
    void lockThatCannotBeMade_letsTheProgramStart();
    void handOff_takesOnlyAnAbsolutePath_data();
    void handOff_takesOnlyAnAbsolutePath();
};

void TestSingleCopy::secondCopy_isRefusedWithTheMessage_data()
{
    QTest::addColumn<bool>("listening"); // the running copy takes handed games
    QTest::addColumn<QString>("game");
    QTest::newRow("no game") << true << QString();
    QTest::newRow("a game, to a copy that takes none")
        << false << QStringLiteral("/games/round 3.kor");
}

void TestSingleCopy::secondCopy_isRefusedWithTheMessage()
{
    QFETCH(bool, listening);
    QFETCH(QString, game);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("copy.lock"));
    QProcess holder;
    QVERIFY(startHolder(holder, path, listening));

    ShownMessage message;
    message.catchNext(this);
    SingleCopy second(path);
    QCOMPARE(claimOnlyCopy(second, game, 300), StartOutcome::Refused);
    QCOMPARE(message.text, QStringLiteral("KOR is already running!"));
    QCOMPARE(message.buttons, QStringList {QStringLiteral("OK")});
    QCOMPARE(message.icon, QMessageBox::NoIcon);

    // The first copy is unaffected: it still holds the lock, and took no game.
    QCOMPARE(SingleCopy(path).acquire(), SingleCopy::Outcome::AlreadyRunning);
    QVERIFY(!holder.waitForReadyRead(100));
    kill(holder);
}

void TestSingleCopy::secondCopyWithAGame_handsItToTheRunningCopy()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("copy.lock"));
    QProcess holder;
    QVERIFY(startHolder(holder, path, true));

    for (const QString &game :
         {QStringLiteral("/games/round 3.kor"), QStringLiteral("/spiele/M\u00FCller\nzwei.kor")}) {
        ShownMessage message;
        message.catchNext(this);
        SingleCopy second(path);
        QCOMPARE(claimOnlyCopy(second, game), StartOutcome::GameHandedOver);
        QVERIFY(!message.shown);
        QCOMPARE(nextLine(holder), "handed " + game.toUtf8().toPercentEncoding(" /"));
    }
    kill(holder);
}

void TestSingleCopy::killedCopy_doesNotBlockTheNextStart()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("copy.lock"));
    QProcess holder;
    QVERIFY(startHolder(holder, path, true));
    kill(holder);
    QVERIFY(QFile::exists(path));
    QVERIFY(QFile::exists(SingleCopy(path).handOffPath()));

    SingleCopy next(path);
    QCOMPARE(claimOnlyCopy(next), StartOutcome::Run); // no message box: it would block here
    // And while it runs, it is the one that blocks the others.
    QCOMPARE(SingleCopy(path).acquire(), SingleCopy::Outcome::AlreadyRunning);

    // A copy started after the killed one listens on the socket it left.
    QProcess third;
    QVERIFY(startHolder(third, dir.filePath(QStringLiteral("third.lock")), true));
    kill(third);
    QProcess fourth;
    QVERIFY(startHolder(fourth, dir.filePath(QStringLiteral("third.lock")), true));
    SingleCopy fifth(dir.filePath(QStringLiteral("third.lock")));
    QCOMPARE(claimOnlyCopy(fifth, QStringLiteral("/games/a.kor")), StartOutcome::GameHandedOver);
    QCOMPARE(nextLine(fourth), QByteArray("handed /games/a.kor"));
    kill(fourth);
}

void TestSingleCopy::lockThatCannotBeMade_letsTheProgramStart()
{
    SingleCopy lock(QStringLiteral("/nonexistent-folder/quellar-manager.lock"));
    QCOMPARE(lock.acquire(), SingleCopy::Outcome::Unchecked);
    QCOMPARE(claimOnlyCopy(lock), StartOutcome::Run);
}

void TestSingleCopy::handOff_takesOnlyAnAbsolutePath_data()
{
    QTest::addColumn<QString>("game");
    QTest::addColumn<bool>("taken");
    QTest::newRow("absolute") << QStringLiteral("/games/the table.kor") << true;
    QTest::newRow("relative") << QStringLiteral("games/a.kor") << false;
    QTest::newRow("long") << QLatin1Char('/') + QString(5000, QLatin1Char('x')) << false;
}

void TestSingleCopy::handOff_takesOnlyAnAbsolutePath()
{
    QFETCH(QString, game);
    QFETCH(bool, taken);
    QTemporaryDir dir;
    const QString socket = dir.filePath(QStringLiteral("hand.socket"));
    GameHandOff handOff(socket);
    QVERIFY(handOff.listen());
    QStringList handed;
    connect(&handOff, &GameHandOff::gameHanded, [&handed](const QString &path) { handed << path; });

    // The second copy blocks on its answer: it runs beside this event loop.
    auto answer = std::async(std::launch::async,
                             [&] { return GameHandOff::handTo(socket, game, 5000); });
    QTRY_VERIFY(answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready);
    QCOMPARE(answer.get(), taken);
    QCOMPARE(handed, taken ? QStringList{game} : QStringList{});
}

int main(int argc, char *argv[])
{
    if (argc >= 3 && std::strcmp(argv[1], "--hold") == 0) {
        QCoreApplication app(argc, argv);
        SingleCopy lock(QString::fromLocal8Bit(argv[2]));
        if (lock.acquire() != SingleCopy::Outcome::OnlyCopy) {
            std::puts("refused");
            return 1;
        }
        GameHandOff handOff(lock.handOffPath());
        QObject::connect(&handOff, &GameHandOff::gameHanded, [](const QString &game) {
            std::printf("handed %s\n", game.toUtf8().toPercentEncoding(" /").constData());
            std::fflush(stdout);
        });
        const bool listen = argc == 4 && std::strcmp(argv[3], "--listen") == 0;
        if (listen && !handOff.listen()) {
            std::puts("held, not listening");
            return 1;
        }
        std::puts(listen ? "held, listening" : "held");
        std::fflush(stdout);
        return QCoreApplication::exec();
    }
    QApplication app(argc, argv);
    TestSingleCopy test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_singlecopy.moc"
