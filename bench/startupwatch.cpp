// Starts a program and watches the X server from outside it: prints the microseconds from the launch to the
// first map of a top-level window of that process and to the first pixels drawn into that window, and the
// process's memory a while later: resident, private (no other process maps those pages now), proportional,
// and its own (what no other process could share: its anonymous memory, its own binary's pages, and the
// pages of the libraries it has written to).
// Usage: startup_watch SETTLE_MS TIMEOUT_MS PROGRAM [ARGS...]
// (prints "MAP_US PIXELS_US RSS_KB PRIVATE_KB PSS_KB OWN_KB")
// Every wait ends by TIMEOUT_MS at the latest; a program that ignores SIGTERM is killed.
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;

xcb_atom_t internAtom(xcb_connection_t *connection, const char *name)
{
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// The process a window says it belongs to; 0 when it does not say.
pid_t windowPid(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t pidAtom)
{
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
    pid_t pid = 0;
    if (reply && xcb_get_property_value_length(reply) == 4)
        pid = pid_t(*static_cast<std::uint32_t *>(xcb_get_property_value(reply)));
    std::free(reply);
    return pid;
}

struct Memory
{
    long rss = -1;
    long priv = 0;
    long pss = 0;
    long own = 0;
};

long field(const std::string &line, std::size_t nameLength)
{
    return std::strtol(line.c_str() + nameLength, nullptr, 10);
}

// Whether a mapping is anonymous memory: the heap, a stack, or a mapping of no file.
bool anonymous(const std::string &path)
{
    return path.empty() || path == "[heap]" || path.rfind("[stack", 0) == 0 || path == "[anon]";
}

// Read from smaps, mapping by mapping: a library's clean pages count as private only while no other
// process maps them, which says more about the other processes than about this one.
Memory memoryOf(pid_t pid)
{
    Memory memory;
    char exe[4096] = {};
    const std::string proc = "/proc/" + std::to_string(pid);
    const ssize_t length = readlink((proc + "/exe").c_str(), exe, sizeof exe - 1);
    const std::string self = length > 0 ? std::string(exe, std::size_t(length)) : std::string();
    std::ifstream smaps(proc + "/smaps");
    std::string line;
    std::string path;
    long privateClean = 0;
    const auto close = [&]() {
        if (!anonymous(path) && path != self)
            memory.own -= privateClean;
    };
    while (std::getline(smaps, line)) {
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos || line.find(' ') < colon) {
            // A mapping's header: address range, permissions, offset, device, inode, then its path.
            close();
            privateClean = 0;
            std::size_t at = 0;
            for (int i = 0; i < 5 && at != std::string::npos; ++i)
                at = line.find_first_not_of(' ', line.find(' ', at));
            path = at == std::string::npos ? std::string() : line.substr(at);
            if (memory.rss < 0)
                memory.rss = 0;
            continue;
        }
        const std::string name = line.substr(0, colon + 1);
        if (name == "Rss:") {
            memory.rss += field(line, colon + 1);
        } else if (name == "Pss:") {
            memory.pss += field(line, colon + 1);
        } else if (name == "Private_Clean:") {
            privateClean = field(line, colon + 1);
            memory.priv += privateClean;
            memory.own += privateClean;
        } else if (name == "Private_Dirty:") {
            memory.priv += field(line, colon + 1);
            memory.own += field(line, colon + 1);
        }
    }
    close();
    return memory;
}

// Ends the program: a second after SIGTERM it is killed, so that no stop waits for ever.
void stop(pid_t pid)
{
    kill(pid, SIGTERM);
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(1);
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (Clock::now() >= deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

double microseconds(Clock::duration span)
{
    return std::chrono::duration<double, std::micro>(span).count();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s SETTLE_MS TIMEOUT_MS PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    const int settleMs = std::atoi(argv[1]);
    const int timeoutMs = std::atoi(argv[2]);

    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "startup_watch: cannot open the X display\n");
        return 2;
    }
    const xcb_query_extension_reply_t *damage = xcb_get_extension_data(connection, &xcb_damage_id);
    if (!damage || !damage->present) {
        std::fprintf(stderr, "startup_watch: the X server has no DAMAGE extension\n");
        return 2;
    }
    std::free(
        xcb_damage_query_version_reply(connection, xcb_damage_query_version(connection, 1, 1), nullptr));
    const std::uint8_t damageNotify = damage->first_event + XCB_DAMAGE_NOTIFY;

    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_atom_t pidAtom = internAtom(connection, "_NET_WM_PID");
    // Without a window manager every top-level window is a child of the root: its creation and map are
    // reported here.
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_void_cookie_t cookie =
        xcb_change_window_attributes_checked(connection, root, XCB_CW_EVENT_MASK, &mask);
    if (xcb_generic_error_t *error = xcb_request_check(connection, cookie)) {
        std::fprintf(stderr, "startup_watch: cannot watch the root window (error %d)\n", error->error_code);
        return 2;
    }

    pid_t pid = 0;
    const Clock::time_point launched = Clock::now();
    if (const int failed = posix_spawn(&pid, argv[3], nullptr, nullptr, argv + 3, environ)) {
        std::fprintf(stderr, "startup_watch: cannot start %s: %s\n", argv[3], std::strerror(failed));
        return 2;
    }

    const Clock::time_point deadline = launched + std::chrono::milliseconds(timeoutMs);
    pollfd watched{xcb_get_file_descriptor(connection), POLLIN, 0};
    xcb_window_t mapped = XCB_WINDOW_NONE;
    double mapUs = -1;
    double pixelsUs = -1;
    while (pixelsUs < 0) {
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
            const Clock::time_point seen = Clock::now();
            const std::uint8_t type = event->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                // Watched from its creation, before the program can draw into it; its owner is not known
                // yet.
                const auto *created = reinterpret_cast<xcb_create_notify_event_t *>(event);
                if (created->parent == root && !created->override_redirect) {
                    xcb_damage_create(connection, xcb_generate_id(connection), created->window,
                                      XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                    xcb_flush(connection);
                }
            } else if (type == XCB_MAP_NOTIFY && mapUs < 0) {
                const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event);
                // Tool tips and menus bypass the manager; the main window does not.
                if (!map->override_redirect && windowPid(connection, map->window, pidAtom) == pid) {
                    mapUs = microseconds(seen - launched);
                    mapped = map->window;
                }
            } else if (type == damageNotify) {
                const auto *drawn = reinterpret_cast<xcb_damage_notify_event_t *>(event);
                // Reported once until subtracted: clear it so that the next drawing is reported too.
                xcb_damage_subtract(connection, drawn->damage, XCB_NONE, XCB_NONE);
                xcb_flush(connection);
                if (mapUs >= 0 && drawn->drawable == mapped)
                    pixelsUs = microseconds(seen - launched);
            }
            std::free(event);
            if (pixelsUs >= 0)
                break;
        }
        if (pixelsUs >= 0)
            break;
        if (xcb_connection_has_error(connection)) {
            std::fprintf(stderr, "startup_watch: lost the X display\n");
            stop(pid);
            return 2;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        int status = 0;
        if (left <= 0 || waitpid(pid, &status, WNOHANG) == pid) {
            std::fprintf(stderr, "startup_watch: %s %s\n", argv[3],
                         mapUs < 0 ? "mapped no window" : "drew nothing into its window");
            if (left <= 0)
                stop(pid);
            return 1;
        }
        poll(&watched, 1, int(std::min<long long>(left, 50)));
    }

    std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
    const Memory memory = memoryOf(pid);
    stop(pid);
    xcb_disconnect(connection);
    if (memory.rss < 0) {
        std::fprintf(stderr, "startup_watch: %s ended before its memory was read\n", argv[3]);
        return 1;
    }
    std::printf("%.0f %.0f %ld %ld %ld %ld\n", mapUs, pixelsUs, memory.rss, memory.priv, memory.pss,
                memory.own);
    return 0;
}
