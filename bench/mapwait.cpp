// Starts a program and reports, in microseconds, how long it took until its
// first top-level window was mapped on the X server, then its peak resident
// memory once it has settled. The clock runs from just before the fork to the
// arrival of MapNotify, so no polling interval is in the figure.
//
//   mapwait [-C DIR] [-H SETTLE_MS] -- PROGRAM [ARGS...]
//
// Prints "map_us=N hwm_kb=N title=TITLE" and ends the program; the title
// tells which window came first (a message box instead of the lesson window
// would be a different figure). Without a window manager
// top-level windows are children of the root window, so substructure events
// on the root show every map; the window is known as the program's by its
// _NET_WM_PID.
#include <xcb/xcb.h>

#include <cerrno>
#include <cinttypes>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

int64_t nowUs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return int64_t(t.tv_sec) * 1000000 + t.tv_nsec / 1000;
}

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(r);
    return a;
}

long windowPid(xcb_connection_t* c, xcb_window_t w, xcb_atom_t pidAtom) {
    xcb_get_property_reply_t* r =
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
    long pid = -1;
    if (r && xcb_get_property_value_length(r) == 4) pid = long(*static_cast<uint32_t*>(xcb_get_property_value(r)));
    free(r);
    return pid;
}

std::string windowTitle(xcb_connection_t* c, xcb_window_t w, xcb_atom_t nameAtom, xcb_atom_t utf8Atom) {
    xcb_get_property_reply_t* r =
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, nameAtom, utf8Atom, 0, 1024), nullptr);
    std::string title;
    if (r) title.assign(static_cast<const char*>(xcb_get_property_value(r)), size_t(xcb_get_property_value_length(r)));
    free(r);
    return title;
}

long peakRssKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

void endChild(pid_t pid) {
    kill(pid, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) return;
        usleep(10000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

int usage() {
    fprintf(stderr, "usage: mapwait [-C DIR] [-H SETTLE_MS] -- PROGRAM [ARGS...]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const char* dir = nullptr;
    int settleMs = 1000;
    int i = 1;
    for (; i < argc; ++i) {
        if (!strcmp(argv[i], "--")) {
            ++i;
            break;
        }
        if (!strcmp(argv[i], "-C") && i + 1 < argc) dir = argv[++i];
        else if (!strcmp(argv[i], "-H") && i + 1 < argc) settleMs = atoi(argv[++i]);
        else return usage();
    }
    if (i >= argc) return usage();

    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        fprintf(stderr, "mapwait: no X display\n");
        return 1;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, screen->root, XCB_CW_EVENT_MASK, &mask);
    const xcb_atom_t pidAtom = atom(c, "_NET_WM_PID");  // a round trip: the mask is in place from here on
    const xcb_atom_t nameAtom = atom(c, "_NET_WM_NAME");
    const xcb_atom_t utf8Atom = atom(c, "UTF8_STRING");

    const int64_t start = nowUs();
    const pid_t pid = fork();
    if (pid < 0) return 1;
    if (pid == 0) {
        if (dir && chdir(dir) != 0) _exit(127);
        execvp(argv[i], argv + i);
        _exit(127);
    }

    int64_t mapped = -1;
    xcb_window_t window = XCB_NONE;
    const int fd = xcb_get_file_descriptor(c);
    while (mapped < 0 && nowUs() - start < 60000000) {
        while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
            const int64_t at = nowUs();
            if ((e->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                auto* m = reinterpret_cast<xcb_map_notify_event_t*>(e);
                if (!m->override_redirect && windowPid(c, m->window, pidAtom) == pid) {
                    mapped = at;
                    window = m->window;
                }
            }
            free(e);
            if (mapped >= 0) break;
        }
        if (mapped >= 0) break;
        if (xcb_connection_has_error(c)) break;
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            fprintf(stderr, "mapwait: %s ended before mapping a window\n", argv[i]);
            return 1;
        }
        pollfd p{fd, POLLIN, 0};
        poll(&p, 1, 50);
    }
    if (mapped < 0) {
        fprintf(stderr, "mapwait: %s mapped no window\n", argv[i]);
        endChild(pid);
        return 1;
    }
    const std::string title = windowTitle(c, window, nameAtom, utf8Atom);
    usleep(useconds_t(settleMs) * 1000);
    const long hwm = peakRssKb(pid);
    endChild(pid);
    printf("map_us=%" PRId64 " hwm_kb=%ld title=%s\n", mapped - start, hwm, title.c_str());
    xcb_disconnect(c);
    return 0;
}
