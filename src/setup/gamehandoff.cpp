// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/gamehandoff.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QThread>

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// The socket's address, or false when the path does not fit one.
bool addressOf(const QString &path, sockaddr_un &address)
{
    const QByteArray bytes = QFile::encodeName(path);
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (bytes.isEmpty() || size_t(bytes.size()) >= sizeof address.sun_path)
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
    QByteArray seen;
};

GameHandOff::GameHandOff(QString socketPath, QObject *parent)
    : QObject(parent)
    , m_path(std::move(socketPath))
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
    return true;
}

void GameHandOff::take()
{
    for (;;) {
        const int fd = accept4(m_listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0)
            return; // nothing more waiting
        if (!sameUser(fd)) {
            close(fd);
            continue;
        }
        auto peer = std::make_unique<Peer>();
        peer->notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
        connect(peer->notifier.get(), &QSocketNotifier::activated, this, [this, fd] { read(fd); });
        m_peers.emplace(fd, std::move(peer));
        read(fd); // what came with the connection
    }
}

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
            if (seen.size() > PATH_MAX)
                return drop(fd); // no path is that long, its zero byte included
            if (seen.contains('\0'))
                break;
            continue;
        }
        if (got < 0 && (errno == EINTR))
            continue;
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return; // the rest comes later
        return drop(fd); // closed before the path ended
    }
    const QString path = QFile::decodeName(seen.left(seen.indexOf('\0')));
    const bool usable = QDir::isAbsolutePath(path);
    const char answer = usable ? '1' : '0';
    // One byte into an empty socket buffer: it goes, or the peer is gone.
    (void)!::send(fd, &answer, 1, MSG_NOSIGNAL);
    drop(fd);
    if (usable)
        emit gameHanded(path);
}

void GameHandOff::drop(int fd)
{
    const auto found = m_peers.find(fd);
    if (found == m_peers.end())
        return;
    found->second->notifier->setEnabled(false);
    // The notifier goes once its own signal has returned.
    found->second->notifier.release()->deleteLater();
    m_peers.erase(found);
    close(fd);
}

bool GameHandOff::handTo(const QString &socketPath, const QString &game, int msecs)
{
    sockaddr_un address {};
    if (!addressOf(socketPath, address))
        return false;
    const QDeadlineTimer deadline(msecs);
    for (;;) {
        Descriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
        if (socket.get() < 0)
            return false;
        if (::connect(socket.get(), reinterpret_cast<const sockaddr *>(&address), sizeof address)
            != 0) {
            if (deadline.hasExpired())
                return false;
            QThread::msleep(50); // the running copy may not be listening yet
            continue;
        }
        const QByteArray message = QFile::encodeName(game) + '\0';
        qsizetype sent = 0;
        while (sent < message.size()) {
            const ssize_t put = ::send(socket.get(), message.constData() + sent,
                                       size_t(message.size() - sent), MSG_NOSIGNAL);
            if (put < 0 && errno == EINTR)
                continue;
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
