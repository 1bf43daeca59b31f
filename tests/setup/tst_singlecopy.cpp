// SPDX-License-Identifier: GPL-3.0-or-later
// One running copy: a second process is refused with the message and calls the
// running window forward, a second one given a game hands it to the running copy
// instead, the lock and socket of a copy killed without cleaning up do not block
// the next start, and no peer of the socket, silent, hostile or many, keeps the
// running copy from taking the next good hand-off.
//
// The other copy is this test program itself, started with "--hold <lock>
// [--listen [peer timeout in ms] [descriptor limit]]": it takes the lock (and
// takes handed games), says so on its standard output, prints "handed <path>"
// for each game handed to it and "forward <token>" for each call forward (both
// percent-encoded), and waits to be killed.

#include "setup/gamehandoff.h"
#include "setup/singlecopy.h"

#include <QAbstractButton>
#include <QDeadlineTimer>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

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

// A peer of the hand-off socket that is no second copy: it connects and sends
// whatever it likes. Closed when it goes.
class RawPeer
{
public:
    explicit RawPeer(const QString &socketPath)
    {
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(socketPath);
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        // A listener's full queue refuses at once: that peer is simply not there.
        m_connected
            = ::connect(m_fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    }
    ~RawPeer() { ::close(m_fd); }
    RawPeer(const RawPeer &) = delete;
    RawPeer &operator=(const RawPeer &) = delete;

    bool connected() const { return m_connected; }

    // Sends `bytes` and returns the answer byte, "closed" when the running copy
    // hung up without one, "no answer" when it neither answered nor hung up
    // within 20 s (a slow machine is no reason to wait that long).
    QByteArray exchange(const QByteArray &bytes, bool thenHalfClose)
    {
        if (!bytes.isEmpty()
            && ::send(m_fd, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL)
                != ssize_t(bytes.size()))
            return "short send";
        if (thenHalfClose)
            ::shutdown(m_fd, SHUT_WR);
        pollfd watched {m_fd, POLLIN, 0};
        if (::poll(&watched, 1, 20000) != 1)
            return "no answer";
        char answer = 0;
        return ::recv(m_fd, &answer, 1, 0) == 1 ? QByteArray(1, answer) : QByteArray("closed");
    }

private:
    int m_fd = -1;
    bool m_connected = false;
};

// A literal's bytes, the zero bytes written in it included.
template<std::size_t N> QByteArray bytes(const char (&text)[N])
{
    return QByteArray(text, N - 1);
}

} // namespace

class TestSingleCopy : public QObject
{
    Q_OBJECT

private:
    // Starts the holding copy and waits until it holds the lock (and listens).
    static bool startHolder(QProcess &holder, const QString &lockPath, bool listening,
                            const QStringList &limits = {})
    {
        QStringList arguments {QStringLiteral("--hold"), lockPath};
        if (listening)
            arguments << QStringLiteral("--listen") << limits;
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
    void handOff_answersEachPeer_data();
    void handOff_answersEachPeer();
};

void TestSingleCopy::secondCopy_isRefusedWithTheMessage_data()
{
    QTest::addColumn<bool>("listening"); // the running copy takes handed games
    QTest::addColumn<QByteArray>("game");
    QTest::addColumn<QByteArray>("told"); // what the running copy heard
    QTest::newRow("no game: the window is called forward")
        << true << QByteArray() << QByteArray("forward startup-7_TIME42");
    QTest::newRow("a game, to a copy that takes none")
        << false << QByteArray("/games/round 3.kor") << QByteArray();
}

void TestSingleCopy::secondCopy_isRefusedWithTheMessage()
{
    QFETCH(bool, listening);
    QFETCH(QByteArray, game);
    QFETCH(QByteArray, told);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("copy.lock"));
    QProcess holder;
    QVERIFY(startHolder(holder, path, listening));

    ShownMessage message;
    message.catchNext(this);
    SingleCopy second(path);
    QCOMPARE(claimOnlyCopy(second, game, "startup-7_TIME42", 300), StartOutcome::Refused);
    QCOMPARE(message.text, QStringLiteral("KOR is already running!"));
    QCOMPARE(message.buttons, QStringList {QStringLiteral("OK")});
    QCOMPARE(message.icon, QMessageBox::NoIcon);

    // The first copy still holds the lock, and took no game.
    QCOMPARE(SingleCopy(path).acquire(), SingleCopy::Outcome::AlreadyRunning);
    if (!told.isEmpty())
        QCOMPARE(nextLine(holder), told);
    QVERIFY(!holder.waitForReadyRead(100));
    kill(holder);
}

void TestSingleCopy::secondCopyWithAGame_handsItToTheRunningCopy()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("copy.lock"));
    QProcess holder;
    QVERIFY(startHolder(holder, path, true));

    // Passed as the bytes the file system holds, UTF-8 or not.
    for (const QByteArray &game :
         {QByteArray("/games/round 3.kor"), QByteArray("/spiele/M\xc3\xbcller\nzwei.kor"),
          QByteArray("/games/caf\xe9.kor")}) {
        ShownMessage message;
        message.catchNext(this);
        SingleCopy second(path);
        QCOMPARE(claimOnlyCopy(second, game), StartOutcome::GameHandedOver);
        QVERIFY(!message.shown);
        QCOMPARE(nextLine(holder), "handed " + game.toPercentEncoding(" /"));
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
    QCOMPARE(claimOnlyCopy(fifth, "/games/a.kor"), StartOutcome::GameHandedOver);
    QCOMPARE(nextLine(fourth), QByteArray("handed /games/a.kor"));
    kill(fourth);
}

void TestSingleCopy::lockThatCannotBeMade_letsTheProgramStart()
{
    SingleCopy lock(QStringLiteral("/nonexistent-folder/quellar-manager.lock"));
    QCOMPARE(lock.acquire(), SingleCopy::Outcome::Unchecked);
    QCOMPARE(claimOnlyCopy(lock), StartOutcome::Run);
}

void TestSingleCopy::handOff_answersEachPeer_data()
{
    QTest::addColumn<int>("silent"); // connections that never write, opened first
    QTest::addColumn<QByteArray>("sent"); // by one more peer, if any
    QTest::addColumn<bool>("halfClose"); // that peer closes its side after sending
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QByteArray>("told"); // what the running copy heard, if anything
    const QByteArray none;
    // Far more than the cap and than the running copy's descriptors (the holder
    // has 48): all of them are cut off by time, none keeps the listener from the
    // good hand-off that follows.
    QTest::newRow("silent connections past the cap") << 120 << none << false << none << none;
    QTest::newRow("silent, cut off by time") << 0 << none << false << QByteArray("closed") << none;
    QTest::newRow("a game") << 0 << bytes("G/games/the table.kor\0") << false << QByteArray("1")
                            << QByteArray("handed /games/the table.kor");
    QTest::newRow("a path with a line break")
        << 0 << bytes("G/games/a\nb.kor\0") << false << QByteArray("1")
        << QByteArray("handed /games/a%0Ab.kor");
    QTest::newRow("a non-UTF-8 path") << 0 << bytes("G/games/caf\xe9.kor\0") << false
                                      << QByteArray("1") << QByteArray("handed /games/caf%E9.kor");
    QTest::newRow("a relative path")
        << 0 << bytes("Ggames/a.kor\0") << false << QByteArray("0") << none;
    QTest::newRow("no kind") << 0 << bytes("/games/a.kor\0") << false << QByteArray("0") << none;
    QTest::newRow("an unknown kind")
        << 0 << bytes("X/games/a.kor\0") << false << QByteArray("0") << none;
    QTest::newRow("an empty message") << 0 << bytes("\0") << false << QByteArray("0") << none;
    QTest::newRow("a message too long")
        << 0 << "G/" + QByteArray(5000, 'x') + '\0' << false << QByteArray("0") << none;
    QTest::newRow("a message without end")
        << 0 << "G/" + QByteArray(20000, 'x') << false << QByteArray("0") << none;
    QTest::newRow("closed before the zero byte")
        << 0 << QByteArray("G/games/a.kor") << true << QByteArray("closed") << none;
    QTest::newRow("come forward") << 0 << bytes("F\0") << false << QByteArray("1")
                                  << QByteArray("forward");
    QTest::newRow("come forward with a token")
        << 0 << bytes("Fkwin-93_TIME1234\0") << false << QByteArray("1")
        << QByteArray("forward kwin-93_TIME1234");
    QTest::newRow("come forward, a token with a line break")
        << 0 << bytes("Fab\ncd\0") << false << QByteArray("0") << none;
}

void TestSingleCopy::handOff_answersEachPeer()
{
    QFETCH(int, silent);
    QFETCH(QByteArray, sent);
    QFETCH(bool, halfClose);
    QFETCH(QByteArray, answer);
    QFETCH(QByteArray, told);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("copy.lock"));
    QProcess holder;
    // A short peer timeout, so that nothing here waits long.
    QVERIFY(startHolder(holder, path, true, {QStringLiteral("200"), QStringLiteral("48")}));
    const QString socket = SingleCopy(path).handOffPath();

    std::vector<std::unique_ptr<RawPeer>> quiet;
    quiet.reserve(static_cast<std::size_t>(silent));
    for (int n = 0; n < silent; ++n)
        quiet.push_back(std::make_unique<RawPeer>(socket));
    QVERIFY(silent == 0 || quiet.front()->connected());
    if (!answer.isEmpty()) {
        RawPeer peer(socket);
        QVERIFY(peer.connected());
        QCOMPARE(peer.exchange(sent, halfClose), answer);
    }
    if (!told.isEmpty())
        QCOMPARE(nextLine(holder), told);

    // The silent peers are still open: only time has closed them.
    QVERIFY(GameHandOff::handTo(socket, "/games/next.kor", 20000));
    QCOMPARE(nextLine(holder), QByteArray("handed /games/next.kor"));
    kill(holder);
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
        const bool listen = argc >= 4 && std::strcmp(argv[3], "--listen") == 0;
        const auto timeout
            = argc >= 5 ? std::chrono::milliseconds(std::atoi(argv[4])) : GameHandOff::PeerTimeout;
        if (argc >= 6) {
            rlimit limit {};
            getrlimit(RLIMIT_NOFILE, &limit);
            limit.rlim_cur = rlim_t(std::atoi(argv[5]));
            setrlimit(RLIMIT_NOFILE, &limit);
        }
        GameHandOff handOff(lock.handOffPath(), timeout);
        const auto tell = [](const char *what, const QByteArray &text) {
            std::printf("%s %s\n", what, text.toPercentEncoding(" /").constData());
            std::fflush(stdout);
        };
        QObject::connect(&handOff, &GameHandOff::gameHanded,
                         [&tell](const QByteArray &game) { tell("handed", game); });
        QObject::connect(&handOff, &GameHandOff::forwardCalled,
                         [&tell](const QByteArray &token) { tell("forward", token); });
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
