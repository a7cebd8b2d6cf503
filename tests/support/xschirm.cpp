// The X display of a test program: Xvfb picks a free display number itself
// and names it through a pipe (-displayfd), so parallel test programs never
// share one; openbox is up once it has announced itself on the root window.
// Both die with the test program, even when it is killed.
#include "xschirm.h"

#include <xcb/xcb.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace testutil {

namespace {

// A child that dies with the test program, its output gone unless it fails
// to start; the program is found on PATH. -1 when fork fails.
pid_t kind_starten(const char *const argv[], int behalten)
{
    const pid_t eltern = getpid();
    const pid_t pid = fork();
    if (pid != 0)
        return pid;
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != eltern)
        _exit(127);
    const int leer = open("/dev/null", O_RDWR);
    if (leer >= 0) {
        dup2(leer, 0);
        dup2(leer, 1);
        if (leer > 2)
            close(leer);
    }
    for (int fd = 3; fd < 1024; ++fd)
        if (fd != behalten)
            close(fd);
    execvp(argv[0], const_cast<char *const *>(argv));
    fprintf(stderr, "%s kann nicht gestartet werden: %s\n", argv[0], strerror(errno));
    _exit(127);
}

void beenden(pid_t &pid)
{
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    int status = 0;
    for (int i = 0; i < 200 && waitpid(pid, &status, WNOHANG) == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (waitpid(pid, &status, WNOHANG) == 0) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    }
    pid = -1;
}

bool lebt(pid_t pid)
{
    int status = 0;
    return pid > 0 && waitpid(pid, &status, WNOHANG) == 0;
}

} // namespace

QSize &XSchirm::gewuenscht()
{
    static QSize groesse;
    return groesse;
}

XSchirm::XSchirm(QSize groesse)
{
    starten(groesse);
    if (!fehler_.empty()) {
        beenden(wm_);
        beenden(xvfb_);
        anzeige_.clear();
    }
}

XSchirm::~XSchirm()
{
    beenden(wm_);
    beenden(xvfb_);
}

void XSchirm::starten(QSize groesse)
{
    int rohr[2];
    if (pipe(rohr) != 0) {
        fehler_ = std::string("keine Pipe fuer Xvfb: ") + strerror(errno);
        return;
    }
    const std::string fd = std::to_string(rohr[1]);
    const std::string schirm =
        std::to_string(groesse.width()) + "x" + std::to_string(groesse.height()) + "x24";
    const char *const xvfb[] = {"Xvfb", "-displayfd", fd.c_str(), "-screen", "0", schirm.c_str(), "-dpi", "96",
                                "-nolisten", "tcp", "-noreset", nullptr};
    xvfb_ = kind_starten(xvfb, rohr[1]);
    close(rohr[1]);
    if (xvfb_ < 0) {
        close(rohr[0]);
        fehler_ = std::string("fork fuer Xvfb: ") + strerror(errno);
        return;
    }
    // The display number, then a line end, once the server accepts clients.
    std::string nummer;
    const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (nummer.find('\n') == std::string::npos && std::chrono::steady_clock::now() < ende) {
        pollfd p{rohr[0], POLLIN, 0};
        if (poll(&p, 1, 100) <= 0)
            continue;
        char puffer[32];
        const ssize_t n = read(rohr[0], puffer, sizeof puffer);
        if (n <= 0)
            break;
        nummer.append(puffer, (size_t)n);
    }
    close(rohr[0]);
    if (nummer.find('\n') == std::string::npos) {
        fehler_ = lebt(xvfb_) ? "Xvfb hat binnen 20 s keine Anzeige gemeldet"
                              : "Xvfb ist nicht gestartet (Paket xvfb installiert?)";
        return;
    }
    anzeige_ = ":" + nummer.substr(0, nummer.find('\n'));
    setenv("DISPLAY", anzeige_.c_str(), 1);

    const char *const wm[] = {"openbox", "--sm-disable", nullptr};
    wm_ = kind_starten(wm, -1);
    if (wm_ < 0) {
        fehler_ = std::string("fork fuer openbox: ") + strerror(errno);
        return;
    }
    if (!wm_bereit(20000))
        fehler_ = lebt(wm_) ? "openbox hat sich binnen 20 s nicht gemeldet"
                            : "openbox ist nicht gestartet (Paket openbox installiert?)";
}

// A window manager that manages the screen names its check window in the
// root window's _NET_SUPPORTING_WM_CHECK.
bool XSchirm::wm_bereit(int ms)
{
    xcb_connection_t *c = xcb_connect(anzeige_.c_str(), nullptr);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return false;
    }
    const xcb_window_t wurzel = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const char name[] = "_NET_SUPPORTING_WM_CHECK";
    xcb_intern_atom_reply_t *atom =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof name - 1, name), nullptr);
    bool bereit = false;
    for (int t = 0; atom && !bereit && t < ms && lebt(wm_); t += 20) {
        xcb_get_property_reply_t *r = xcb_get_property_reply(
            c, xcb_get_property(c, 0, wurzel, atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr);
        bereit = r && xcb_get_property_value_length(r) == 4;
        free(r);
        if (!bereit)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    free(atom);
    xcb_disconnect(c);
    return bereit;
}

} // namespace testutil
