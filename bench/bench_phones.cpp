// SPDX-License-Identifier: GPL-3.0-or-later
// The phones' page under load, through the real window: the time from a change
// in the main window (a law ticked) to its arrival at every one of 10 and of
// 60 phones on loopback; the GUI thread's time for that action with the page
// off and with 60 phones (and one that never reads) following it, as a ratio
// of one run; and the program's resident memory with the page off, on,
// and on with 60 phones. Run by hand:
//   build/test/bin/bench_phones -platform offscreen [CHANGES]
//
// The phones are another process (this program started with --phones N PORT
// PATH), so that neither their reading nor their memory counts as the
// program's. It says on its output when every phone has had the k-th event,
// on the system's monotonic clock, which both processes read alike.

#include "findcontrol.h"
#include "mainwindow/corvane.h"
#include "phones/phoneswindow.h"
#include "planets/planetlistfile.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QUrl>

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <netinet/in.h>
#include <vector>

namespace {

qint64 nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

double residentMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return 0;
}

// The phones: `count` streams of `path` on loopback; "k ns" when every one has
// had k events.
int runPhones(int count, quint16 port, const QByteArray &path)
{
    std::vector<std::unique_ptr<QTcpSocket>> phones;
    std::vector<int> events(std::size_t(count), 0);
    std::vector<int> reached; // phones that have had k events, by k
    for (int i = 0; i < count; ++i) {
        auto socket = std::make_unique<QTcpSocket>();
        QTcpSocket *raw = socket.get();
        QObject::connect(raw, &QTcpSocket::readyRead, raw, [&events, &reached, raw, i, count] {
            const qint64 at = nowNs();
            const int more = int(raw->readAll().count("data: "));
            for (int n = 0; n < more; ++n) {
                const int k = ++events[std::size_t(i)];
                if (int(reached.size()) <= k)
                    reached.resize(std::size_t(k) + 1, 0);
                if (++reached[std::size_t(k)] == count)
                    std::printf("%d %lld\n", k, static_cast<long long>(at)), std::fflush(stdout);
            }
        });
        raw->connectToHost(QHostAddress::LocalHost, port);
        raw->write("GET " + path + "events HTTP/1.1\r\nHost: table\r\n\r\n");
        phones.push_back(std::move(socket));
    }
    std::printf("ready\n");
    std::fflush(stdout);
    return QCoreApplication::exec();
}

struct Phones
{
    Phones(int count, const QUrl &page)
    {
        process.setProgram(QCoreApplication::applicationFilePath());
        process.setArguments({QStringLiteral("--phones"), QString::number(count),
                              QString::number(page.port()), page.path()});
        process.start();
        wait("ready");
    }
    ~Phones()
    {
        process.kill();
        process.waitForFinished();
    }
    // Waits for a line that starts with `start`; its rest.
    QByteArray wait(const QByteArray &start)
    {
        for (;;) {
            while (!process.canReadLine()) {
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
                process.waitForReadyRead(1);
            }
            const QByteArray line = process.readLine().trimmed();
            if (line.startsWith(start))
                return line.mid(start.size());
        }
    }
    QProcess process;
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double p90(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() * 9 / 10];
}

// The GUI thread's time for one action: the command, and the event loop's
// work it leaves (the writes to every phone among it).
double actionMicros(QAction *law)
{
    QElapsedTimer timer;
    timer.start();
    law->trigger();
    QCoreApplication::processEvents();
    return double(timer.nsecsElapsed()) / 1000.0;
}

// A phone that asks for the stream and never reads.
int stuckPhone(quint16 port, const QByteArray &path)
{
    const int stuck = ::socket(AF_INET, SOCK_STREAM, 0);
    const int smallest = 1;
    ::setsockopt(stuck, SOL_SOCKET, SO_RCVBUF, &smallest, sizeof smallest);
    sockaddr_in to {};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(stuck, reinterpret_cast<const sockaddr *>(&to), sizeof to) != 0)
        qFatal("the stuck phone does not connect");
    const QByteArray ask = "GET " + path + "events HTTP/1.1\r\n\r\n";
    if (::write(stuck, ask.constData(), size_t(ask.size())) != ssize_t(ask.size()))
        qFatal("the stuck phone does not ask");
    return stuck;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 5 && qstrcmp(argv[1], "--phones") == 0) {
        QCoreApplication application(argc, argv);
        return runPhones(atoi(argv[2]), quint16(atoi(argv[3])), argv[4]);
    }
    QApplication application(argc, argv);
    const int changes = argc > 1 && argv[argc - 1][0] != '-' ? atoi(argv[argc - 1]) : 200;
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));

    const PlanetListResult list
        = PlanetListFile::read(QStringLiteral(QM_SOURCE_DIR "/data/Original.pln"));
    Corvane window(list.planets);
    window.show();
    QAction *law = control<QAction>(window, QStringLiteral("MenuLabour"));
    std::vector<double> off;
    off.reserve(std::size_t(changes));
    for (int n = 0; n < changes; ++n)
        off.push_back(actionMicros(law));
    const double restingOff = residentMiB();

    control<QAction>(window, QStringLiteral("ViewPhones"))->trigger();
    auto *phones = window.findChild<PhonesWindow *>();
    phones->setAddresses({QStringLiteral("127.0.0.1")});
    control<QPushButton>(*phones, QStringLiteral("PhonesStartStop"))->click();
    const QUrl page(control<QLineEdit>(*phones, QStringLiteral("PhonesUrl"))->text());
    phones->close();
    QCoreApplication::processEvents();
    const double restingOn = residentMiB();

    std::printf("page off: %.1f MiB resident; on, no phone: %.1f MiB (+%.1f)\n", restingOff,
                restingOn, restingOn - restingOff);
    // The snapshot's own cost: the page on, no phone to send it to.
    std::vector<double> alone;
    alone.reserve(std::size_t(changes));
    for (int n = 0; n < changes; ++n)
        alone.push_back(actionMicros(law));
    for (const int count : {10, 60}) {
        Phones clients(count, page);
        clients.wait("1 "); // every phone has the snapshot of its connection
        std::vector<double> arrivals;
        arrivals.reserve(std::size_t(changes));
        for (int k = 2; k < changes + 2; ++k) {
            const qint64 changed = nowNs();
            law->trigger();
            const qint64 arrived = clients.wait(QByteArray::number(k) + ' ').toLongLong();
            arrivals.push_back(double(arrived - changed) / 1e6);
        }
        std::printf("%2d phones: a change reaches the last of them in median %.2f ms, p90 %.2f "
                    "ms, most %.2f ms (%d changes)\n",
                    count, median(arrivals), p90(arrivals),
                    *std::max_element(arrivals.begin(), arrivals.end()), changes);
        if (count != 60)
            continue;
        std::printf("page on, 60 phones: %.1f MiB resident (+%.1f over the page off)\n",
                    residentMiB(), residentMiB() - restingOff);
        const int stuck = stuckPhone(quint16(page.port()), page.path().toUtf8());
        std::vector<double> on;
        on.reserve(std::size_t(changes));
        for (int n = 0; n < changes; ++n)
            on.push_back(actionMicros(law));
        std::printf("the action on the GUI thread: page off median %.1f us (p90 %.1f); on, no "
                    "phone %.1f us (p90 %.1f); with 60 phones and one that never reads %.1f us "
                    "(p90 %.1f), ratio to off %.2f\n",
                    median(off), p90(off), median(alone), p90(alone), median(on), p90(on),
                    median(on) / median(off));
        ::close(stuck);
    }
    return 0;
}
