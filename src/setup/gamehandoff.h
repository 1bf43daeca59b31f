// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A second start of the program while a copy of it is already running (a
// double-click in the file manager, the menu entry once more) goes to the running
// copy, which keeps the books of the table: the copy that holds the lock listens
// on a local socket beside it, and the second copy tells it what it was started
// for and ends.
//
// One message a connection: a kind byte, its text's bytes, a zero byte; at most
// MaxMessageBytes in all.
//   'G' path 0     a saved game to open: the file's name as the file system
//                  holds it (any bytes but zero), absolute
//   'F' token 0    come forward: the running window is raised; the token is the
//                  desktop's activation token or startup id given to the second
//                  copy (printable ASCII), or empty
// The running copy answers one byte, "1" when it has taken the message, "0" when
// it refuses it (an unknown kind, a relative path, a token that is no token, a
// message too long), and closes the connection. Only a process of the same user
// is heard (the socket is the user's alone, and each peer's user is checked).
// A peer that has not sent its whole message within the peer timeout is cut off
// unanswered, and no more than MaxPeers connections are open at once.
//
// The socket is a plain Unix one watched by the event loop: the program loads no
// network library for it, which would cost more memory at start than the whole
// hand-off is worth.

#include <QByteArray>
#include <QObject>
#include <QString>

#include <chrono>
#include <map>
#include <memory>

class QSocketNotifier;
class QTimer;

class GameHandOff : public QObject
{
    Q_OBJECT

public:
    enum Kind : char {
        OpenGame = 'G',
        ComeForward = 'F',
    };

    // A second copy writes its whole message at once, and a path fits in the
    // socket's buffer, so a peer still silent after this long is no copy of ours
    // but one that would hold a descriptor for ever.
    static constexpr std::chrono::milliseconds PeerTimeout {3000};
    // Connections open at once. A second copy is started by a person, so a few
    // would do; 16 leaves room for a burst of file-manager starts. Past it the
    // listener is not watched until a slot frees, so the connections waiting go
    // no further than the kernel's short queue, which holds none of the program's
    // descriptors: with the listener, the hand-off holds at most 17 of the 1,024
    // a process has by default, and the program itself uses a few dozen at most.
    static constexpr int MaxPeers = 16;
    // The kind byte, the longest path Linux opens (PATH_MAX, its zero included).
    static constexpr qsizetype MaxMessageBytes = 1 + 4096;

    explicit GameHandOff(QString socketPath, std::chrono::milliseconds peerTimeout = PeerTimeout,
                         QObject *parent = nullptr);
    ~GameHandOff() override;

    // In the copy that holds the lock (so a socket file left there is a killed
    // copy's, and is replaced). False when the socket cannot be made: games
    // handed to this copy then open in a second copy's message only.
    bool listen();

    // In a second copy: hands `game` (an absolute path, as bytes) to the running
    // copy and waits until it has taken it. False when no copy answers within
    // `msecs`, while a copy that has just taken the lock is still starting
    // included.
    static bool handTo(const QString &socketPath, const QByteArray &game, int msecs);
    // In a second copy started without a game: asks the running copy to bring its
    // window to the front, with the desktop's token when there is one.
    static bool callForward(const QString &socketPath, const QByteArray &token, int msecs);
    // Whether the path fits a Unix socket address, its final zero included.
    static bool fitsAnAddress(const QString &socketPath);
    // The message as it passes; handTo and callForward send nothing else.
    static QByteArray message(Kind kind, const QByteArray &text);

signals:
    // A game a second copy handed over, an absolute path; the file is not read.
    void gameHanded(const QByteArray &path);
    // A second copy was started without a game; `token` is the desktop's
    // activation token or startup id, or empty.
    void forwardCalled(const QByteArray &token);

private:
    struct Peer;

    void take();
    void read(int fd);
    void answer(int fd, bool taken); // and drops the peer
    void drop(int fd);
    void watchListener(bool on);
    static bool send(const QString &socketPath, const QByteArray &message, int msecs);

    QString m_path;
    std::chrono::milliseconds m_peerTimeout;
    int m_listener = -1;
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::unique_ptr<QTimer> m_resume; // while the process has no descriptor to spare
    std::map<int, std::unique_ptr<Peer>> m_peers;
};
