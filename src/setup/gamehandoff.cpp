// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/gamehandoff.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <algorithm>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// How long the listener rests when the process has no descriptor to spare.
constexpr std::chrono::milliseconds DescriptorRetry {500};

// The socket's address, or false when the path does not fit one.
bool addressOf(const QString &path, sockaddr_un &address)
{
    const QByteArray bytes = QFile::encodeName(path);
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (!GameHandOff::fitsAnAddress(path))
        return false;
    std::memcpy(address.sun_path, bytes.constData(), size_t(bytes.size()));
    return true;
}

bool sameUser(int fd)
{
    ucred peer {};
    socklen_t size = sizeof peer;
    return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == getuid();
}

// Waits until `fd` is ready for `events`, at most until the deadline.
bool waitFor(int fd, short events, const QDeadlineTimer &deadline)
{
    pollfd watched {fd, events, 0};
    for (;;) {
        const int left = int(qMax<qint64>(0, deadline.remainingTime()));
        const int ready = poll(&watched, 1, left);
        if (ready > 0)
            return true;
        if (ready == 0 || errno != EINTR)
            return false;
    }
}

class Descriptor
{
public:
    explicit Descriptor(int fd)
        : m_fd(fd)
    {
    }
    ~Descriptor()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

} // namespace

struct GameHandOff::Peer
{
    std::unique_ptr<QSocketNotifier> notifier;
    std::unique_ptr<QTimer> timeout;
    QByteArray seen;
};

GameHandOff::GameHandOff(QString socketPath, std::chrono::milliseconds peerTimeout, QObject *parent)
    : QObject(parent)
    , m_path(std::move(socketPath))
    , m_peerTimeout(peerTimeout)
{
}

GameHandOff::~GameHandOff()
{
    for (auto &[fd, peer] : m_peers)
        close(fd);
    if (m_listener >= 0) {
        close(m_listener);
        QFile::remove(m_path);
    }
}

bool GameHandOff::listen()
{
    sockaddr_un address {};
    if (m_listener >= 0 || !addressOf(m_path, address))
        return false;
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    // Only a socket file may be replaced: anything else at that path stays.
    struct stat old
    {
    };
    if (lstat(address.sun_path, &old) == 0 && S_ISSOCK(old.st_mode))
        unlink(address.sun_path);
    // The socket is the user's alone from the moment it exists.
    const mode_t mask = umask(0077);
    const bool bound = bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    umask(mask);
    if (!bound || ::listen(fd, 8) != 0) {
        close(fd);
        return false;
    }
    m_listener = fd;
    m_notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &GameHandOff::take);
    m_resume = std::make_unique<QTimer>();
    m_resume->setSingleShot(true);
    m_resume->setInterval(DescriptorRetry);
    connect(m_resume.get(), &QTimer::timeout, this, [this] { watchListener(true); });
    return true;
}

void GameHandOff::watchListener(bool on)
{
    // Past the cap, or with no descriptor to spare, the connections wait in the
    // kernel's queue; a listener left watched would wake the loop at once, again
    // and again, for a connection it cannot take.
    m_notifier->setEnabled(on && m_peers.size() < std::size_t(MaxPeers));
}

void GameHandOff::take()
{
    while (m_peers.size() < std::size_t(MaxPeers)) {
        const int fd = accept4(m_listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            if (errno != EAGAIN && errno != EWOULDBLOCK) {
                // No descriptor or memory to spare: the program's own needs come
                // first, the hand-off tries again later.
                watchListener(false);
                m_resume->start();
            }
            return;
        }
        if (!sameUser(fd)) {
            close(fd);
            continue;
        }
        auto peer = std::make_unique<Peer>();
        peer->notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
        connect(peer->notifier.get(), &QSocketNotifier::activated, this, [this, fd] { read(fd); });
        peer->timeout = std::make_unique<QTimer>();
        peer->timeout->setSingleShot(true);
        connect(peer->timeout.get(), &QTimer::timeout, this, [this, fd] { drop(fd); });
        peer->timeout->start(m_peerTimeout);
        m_peers.emplace(fd, std::move(peer));
        read(fd); // what came with the connection
    }
    watchListener(false);
}

namespace {

// Whether a whole message (without its zero byte) can be taken.
bool usable(const QByteArray &message)
{
    if (message.isEmpty())
        return false;
    const QByteArray text = message.sliced(1);
    switch (message.front()) {
    case GameHandOff::OpenGame:
        return text.startsWith('/');
    case GameHandOff::ComeForward:
        // It goes into the environment Qt reads.
        return std::all_of(text.begin(), text.end(), [](char c) { return c > ' ' && c < 0x7F; });
    default:
        return false;
    }
}

} // namespace

void GameHandOff::read(int fd)
{
    const auto found = m_peers.find(fd);
    if (found == m_peers.end())
        return;
    QByteArray &seen = found->second->seen;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got > 0) {
            seen.append(buffer, got);
            if (seen.contains('\0'))
                break;
            if (seen.size() >= MaxMessageBytes)
                return answer(fd, false); // too long for any message, its zero byte included
            continue;
        }
        if (got < 0 && (errno == EINTR))
            continue;
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return; // the rest comes later
        return drop(fd); // closed before the message ended
    }
    const QByteArray message = seen.left(seen.indexOf('\0'));
    const bool taken = message.size() < MaxMessageBytes && usable(message);
    answer(fd, taken);
    if (!taken)
        return;
    if (message.front() == OpenGame)
        emit gameHanded(message.sliced(1));
    else
        emit forwardCalled(message.sliced(1));
}

void GameHandOff::answer(int fd, bool taken)
{
    const char byte = taken ? '1' : '0';
    // One byte into an empty socket buffer: it goes, or the peer is gone.
    (void)!::send(fd, &byte, 1, MSG_NOSIGNAL);
    drop(fd);
}

void GameHandOff::drop(int fd)
{
    const auto found = m_peers.find(fd);
    if (found == m_peers.end())
        return;
    Peer &peer = *found->second;
    peer.notifier->setEnabled(false);
    peer.timeout->stop();
    // Both go once their own signal, which may be the one that led here, has returned.
    peer.notifier.release()->deleteLater();
    peer.timeout.release()->deleteLater();
    m_peers.erase(found);
    close(fd);
    if (!m_resume->isActive())
        watchListener(true);
}

bool GameHandOff::fitsAnAddress(const QString &socketPath)
{
    const QByteArray bytes = QFile::encodeName(socketPath);
    return !bytes.isEmpty() && size_t(bytes.size()) < sizeof(sockaddr_un::sun_path); // and its zero
}

QByteArray GameHandOff::message(Kind kind, const QByteArray &text)
{
    return char(kind) + text + '\0';
}

bool GameHandOff::handTo(const QString &socketPath, const QByteArray &game, int msecs)
{
    return send(socketPath, message(OpenGame, game), msecs);
}

bool GameHandOff::callForward(const QString &socketPath, const QByteArray &token, int msecs)
{
    return send(socketPath, message(ComeForward, token), msecs);
}

bool GameHandOff::send(const QString &socketPath, const QByteArray &message, int msecs)
{
    sockaddr_un address {};
    if (!addressOf(socketPath, address))
        return false;
    const QDeadlineTimer deadline(msecs);
    for (;;) {
        // Non-blocking throughout: a running copy at its cap leaves a connection in
        // the kernel's queue, where a blocking call would wait past the deadline.
        Descriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
        if (socket.get() < 0)
            return false;
        if (::connect(socket.get(), reinterpret_cast<const sockaddr *>(&address), sizeof address)
            != 0) {
            if (deadline.hasExpired())
                return false;
            // Not listening yet (a copy still starting), or its queue is full.
            QThread::msleep(50);
            continue;
        }
        qsizetype sent = 0;
        while (sent < message.size()) {
            const ssize_t put = ::send(socket.get(), message.constData() + sent,
                                       size_t(message.size() - sent), MSG_NOSIGNAL);
            if (put < 0 && errno == EINTR)
                continue;
            if (put < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                if (!waitFor(socket.get(), POLLOUT, deadline))
                    return false;
                continue;
            }
            if (put <= 0)
                return false;
            sent += put;
        }
        char answer = 0;
        if (!waitFor(socket.get(), POLLIN, deadline))
            return false;
        return ::recv(socket.get(), &answer, 1, 0) == 1 && answer == '1';
    }
}
