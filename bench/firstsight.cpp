// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up as a user sees it, watched from outside the program: starts a command
// on the X display of $DISPLAY and waits, as an X client of its own, for its
// window to be mapped (MapNotify on the root window) and then for the first
// drawing into it that reaches the screen (a Damage report on the window). One
// second after that (--settle MS), with the window settled, it reads the
// process's resident memory, then closes the window as a window manager would
// (WM_DELETE_WINDOW) and waits for the process to end.
//
//     bench_firstsight [--settle MS] COMMAND [ARG...]
//
// prints one line, times in microseconds from just before the exec:
//
//     mapped_us=61234 visible_us=70412 painted_us=69980 rss_first_kib=27000 rss_settled_kib=27400
//
// painted_us and rss_first_kib are what the command itself prints at its first
// paint ("first_paint_ns=<CLOCK_MONOTONIC> rss_kib=<KiB>", --report-first-paint),
// or -1 when it prints nothing. Ends with 1 when the window is not seen within
// 30 seconds.
//
// Qt's windows have no background of the server's own (their background pixmap
// is None), so the first damage of the mapped window is the program's first
// picture, not the server clearing it. The display has no window manager: a
// reparenting one would map its frame first and draw it itself.

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

long long nowNs()
{
    timespec t {};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000000000LL + t.tv_nsec;
}

long long residentKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atoll(line.c_str() + 6);
    }
    return -1;
}

// The value after "key=" in what the command printed, or -1.
long long printed(const std::string &text, std::string_view key)
{
    const std::size_t at = text.find(key);
    return at == std::string::npos ? -1 : std::atoll(text.c_str() + at + key.size());
}

xcb_atom_t atom(xcb_connection_t *x, const char *name)
{
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        x, xcb_intern_atom(x, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t value = reply ? reply->atom : xcb_atom_t {XCB_ATOM_NONE};
    std::free(reply);
    return value;
}

void closeWindow(xcb_connection_t *x, xcb_window_t window)
{
    xcb_client_message_event_t message {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atom(x, "WM_PROTOCOLS");
    message.data.data32[0] = atom(x, "WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(x, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&message));
    xcb_flush(x);
}

// Waits up to `msecs` for the child to end; kills it past that.
int reap(pid_t pid, int msecs)
{
    int status = 0;
    for (int waited = 0; waited < msecs; waited += 10) {
        if (waitpid(pid, &status, WNOHANG) == pid)
            return status;
        usleep(10000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return status;
}

} // namespace

int main(int argc, char *argv[])
{
    int settleMs = 1000;
    int first = 1;
    if (argc > 2 && std::strcmp(argv[1], "--settle") == 0) {
        settleMs = std::atoi(argv[2]);
        first = 3;
    }
    if (first >= argc) {
        std::fprintf(stderr, "usage: %s [--settle MS] COMMAND [ARG...]\n", argv[0]);
        return 2;
    }

    xcb_connection_t *x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "firstsight: cannot open the display\n");
        return 2;
    }
    const xcb_query_extension_reply_t *damage = xcb_get_extension_data(x, &xcb_damage_id);
    if (!damage || !damage->present) {
        std::fprintf(stderr, "firstsight: the display has no DAMAGE extension\n");
        return 2;
    }
    std::free(xcb_damage_query_version_reply(x, xcb_damage_query_version(x, 1, 1), nullptr));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const std::uint32_t rootMask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &rootMask);
    // The server has taken the mask before the command starts.
    std::free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));

    int out[2];
    if (pipe(out) != 0)
        return 2;
    const long long start = nowNs();
    const pid_t pid = fork();
    if (pid == 0) {
        close(out[0]);
        dup2(out[1], STDOUT_FILENO);
        close(out[1]);
        execvp(argv[first], argv + first);
        std::_Exit(127);
    }
    close(out[1]);

    std::map<xcb_damage_damage_t, xcb_window_t> damages; // every window the command made
    std::set<xcb_window_t> mapped;
    xcb_window_t shown = XCB_WINDOW_NONE;
    long long mappedAt = -1;
    long long visibleAt = -1;
    std::string said;
    bool saying = true;
    const long long giveUp = start + 30'000'000'000LL;
    while (nowNs() < giveUp && (visibleAt < 0 || nowNs() < visibleAt + settleMs * 1000000LL)) {
        pollfd fds[2] = {{xcb_get_file_descriptor(x), POLLIN, 0}, {out[0], POLLIN, 0}};
        poll(fds, saying ? 2 : 1, 10);
        if (saying && (fds[1].revents & (POLLIN | POLLHUP))) {
            char buffer[256];
            const ssize_t n = read(out[0], buffer, sizeof buffer);
            if (n > 0)
                said.append(buffer, static_cast<std::size_t>(n));
            else
                saying = false;
        }
        while (xcb_generic_event_t *event = xcb_poll_for_event(x)) {
            const long long at = nowNs();
            const int type = event->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                const auto *created = reinterpret_cast<xcb_create_notify_event_t *>(event);
                // Watched from its creation, so that no drawing comes before the watch.
                const xcb_damage_damage_t id = xcb_generate_id(x);
                xcb_damage_create(x, id, created->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                damages[id] = created->window;
                xcb_flush(x);
            } else if (type == XCB_MAP_NOTIFY) {
                const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event);
                if (!map->override_redirect) {
                    mapped.insert(map->window);
                    if (mappedAt < 0) {
                        mappedAt = at;
                        shown = map->window;
                    }
                }
            } else if (type == damage->first_event + XCB_DAMAGE_NOTIFY) {
                const auto *notify = reinterpret_cast<xcb_damage_notify_event_t *>(event);
                xcb_damage_subtract(x, notify->damage, XCB_NONE, XCB_NONE);
                xcb_flush(x);
                if (visibleAt < 0 && mapped.count(notify->drawable) != 0)
                    visibleAt = at;
            }
            std::free(event);
        }
    }
    if (visibleAt < 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        std::fprintf(stderr, "firstsight: no window seen within 30 seconds\n");
        return 1;
    }
    const long long settled = residentKiB(pid);
    closeWindow(x, shown);
    reap(pid, 5000);
    for (;;) {
        char buffer[256];
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        said.append(buffer, static_cast<std::size_t>(n));
    }
    const long long paintedNs = printed(said, "first_paint_ns=");
    std::printf("mapped_us=%lld visible_us=%lld painted_us=%lld rss_first_kib=%lld "
                "rss_settled_kib=%lld\n",
                (mappedAt - start) / 1000, (visibleAt - start) / 1000,
                paintedNs < 0 ? -1 : (paintedNs - start) / 1000, printed(said, "rss_kib="),
                settled);
    xcb_disconnect(x);
    return 0;
}
