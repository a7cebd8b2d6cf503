// The X display of a test program: Xvfb picks a free display number itself
// and names it through a pipe (-displayfd), so parallel test programs never
// share one; openbox is up once it has announced itself on the root window;
// a panel is a dock window that reserves its height (a strut), as a
// desktop's task bar does. Both programs die with the test program, even
// when it is killed. What fails is said once, naming the program.
#include "xschirm.h"

#include <xcb/xcb.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace testutil {

namespace {

// The programs a screen test needs, with the Debian package that brings
// each: the screen, its window manager, and the pointer's clicks.
const struct {
    const char *programm, *paket;
} PROGRAMME[] = {{"Xvfb", "xvfb"}, {"openbox", "openbox"}, {"xdotool", "xdotool"}};

// Whether PATH names a folder holding the program, as execvp looks for it.
bool im_pfad(const char *programm)
{
    const char *p = getenv("PATH");
    const std::string pfad = p ? p : "";
    for (size_t von = 0; von <= pfad.size();) {
        size_t bis = pfad.find(':', von);
        if (bis == std::string::npos)
            bis = pfad.size();
        const std::string ordner = bis > von ? pfad.substr(von, bis - von) : ".";
        if (access((ordner + "/" + programm).c_str(), X_OK) == 0)
            return true;
        von = bis + 1;
    }
    return false;
}

void pause_ms(int ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// A child that dies with the test program, its standard input and output
// gone, the descriptor `behalten` left open for it; the program is found on
// PATH. -1 and the reason in `fehler` when it could not be started: exec's
// own error comes back through a pipe that a successful exec closes.
pid_t kind_starten(const char *const argv[], int behalten, std::string &fehler)
{
    int melder[2];
    if (pipe2(melder, O_CLOEXEC) != 0) {
        fehler = std::string(argv[0]) + " kann nicht gestartet werden: keine Pipe: " + strerror(errno);
        return -1;
    }
    const pid_t eltern = getpid();
    const pid_t pid = fork();
    if (pid < 0) {
        fehler = std::string(argv[0]) + " kann nicht gestartet werden: fork: " + strerror(errno);
        close(melder[0]);
        close(melder[1]);
        return -1;
    }
    if (pid == 0) {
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
            if (fd != behalten && fd != melder[1])
                close(fd);
        execvp(argv[0], const_cast<char *const *>(argv));
        const int e = errno;
        if (write(melder[1], &e, sizeof e) < 0)
            _exit(126);
        _exit(127);
    }
    close(melder[1]);
    int e = 0;
    ssize_t n;
    do
        n = read(melder[0], &e, sizeof e);
    while (n < 0 && errno == EINTR);
    close(melder[0]);
    if (n == (ssize_t)sizeof e) {
        waitpid(pid, nullptr, 0);
        fehler = std::string(argv[0]) + " kann nicht gestartet werden: " + strerror(e);
        return -1;
    }
    return pid;
}

// How the child ended ("mit Status 1", "durch Signal 9"), waiting for it at
// most ms milliseconds; empty while it runs. An ended child is reaped.
std::string ende_von(pid_t &pid, int ms)
{
    for (int t = 0; pid > 0; t += 10) {
        int status = 0;
        const pid_t r = waitpid(pid, &status, WNOHANG);
        if (r == pid || r < 0) {
            pid = -1;
            if (r < 0)
                return "unbemerkt";
            return WIFEXITED(status) ? "mit Status " + std::to_string(WEXITSTATUS(status))
                                     : "durch Signal " + std::to_string(WTERMSIG(status));
        }
        if (t >= ms)
            return "";
        pause_ms(10);
    }
    return "unbemerkt";
}

void beenden(pid_t &pid)
{
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    if (ende_von(pid, 2000).empty()) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        pid = -1;
    }
}

xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    xcb_intern_atom_reply_t *r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, (uint16_t)strlen(name), name), nullptr);
    const xcb_atom_t a = r ? r->atom : (xcb_atom_t)XCB_ATOM_NONE;
    free(r);
    return a;
}

xcb_window_t wurzel_von(xcb_connection_t *c)
{
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

// The first four numbers of a property of 32-bit numbers; empty when it
// holds fewer.
std::vector<uint32_t> zahlen(xcb_connection_t *c, xcb_window_t w, xcb_atom_t a, xcb_atom_t typ)
{
    std::vector<uint32_t> z;
    xcb_get_property_reply_t *r = xcb_get_property_reply(c, xcb_get_property(c, 0, w, a, typ, 0, 4), nullptr);
    if (r && r->format == 32 && xcb_get_property_value_length(r) >= 16) {
        const uint32_t *v = static_cast<const uint32_t *>(xcb_get_property_value(r));
        z.assign(v, v + 4);
    }
    free(r);
    return z;
}

// Maps the window and waits until the window manager has taken it over
// (it sets WM_STATE then), while `weiter` holds. A map made while it is
// still starting may go unheard: it is made anew every half second.
bool verwaltet_zeigen(xcb_connection_t *c, xcb_window_t w, int ms, const std::function<bool()> &weiter)
{
    const xcb_atom_t zustand = atom(c, "WM_STATE");
    for (int t = 0; t < ms && weiter(); t += 20) {
        if (t % 500 == 0) {
            if (t > 0)
                xcb_unmap_window(c, w);
            xcb_map_window(c, w);
            xcb_flush(c);
        }
        pause_ms(20);
        xcb_get_property_reply_t *r =
            xcb_get_property_reply(c, xcb_get_property(c, 0, w, zustand, XCB_GET_PROPERTY_TYPE_ANY, 0, 1), nullptr);
        const bool da = r && r->type != XCB_ATOM_NONE;
        free(r);
        if (da)
            return true;
    }
    return false;
}

QRect arbeitsflaeche(xcb_connection_t *c)
{
    const std::vector<uint32_t> z = zahlen(c, wurzel_von(c), atom(c, "_NET_WORKAREA"), XCB_ATOM_CARDINAL);
    return z.empty() ? QRect() : QRect((int)z[0], (int)z[1], (int)z[2], (int)z[3]);
}

// The screen of the running test program, whose window manager a test
// may hold still.
XSchirm *laufend = nullptr;

} // namespace

QSize &XSchirm::gewuenscht()
{
    static QSize groesse;
    return groesse;
}

int &XSchirm::gewuenschte_leiste()
{
    static int hoehe = 0;
    return hoehe;
}

std::string &XSchirm::gewuenschte_skala()
{
    static std::string skala;
    return skala;
}

bool &XSchirm::leiste_links()
{
    static bool links = false;
    return links;
}

QRect XSchirm::gewuenscht_frei()
{
    const QSize g = gewuenscht();
    const int d = gewuenschte_leiste();
    return leiste_links() ? QRect(d, 0, g.width() - d, g.height()) : QRect(0, 0, g.width(), g.height() - d);
}

XSchirm::XSchirm(QSize groesse, int leiste, bool links)
{
    starten(groesse);
    if (fehler_.empty() && leiste > 0)
        leiste_zeigen(groesse, leiste, links);
    if (!fehler_.empty()) {
        if (verbindung_)
            xcb_disconnect(verbindung_);
        verbindung_ = nullptr;
        beenden(wm_);
        beenden(xvfb_);
        anzeige_.clear();
        return;
    }
    laufend = this;
}

XSchirm::~XSchirm()
{
    if (laufend == this)
        laufend = nullptr;
    if (wm_ > 0)
        kill(wm_, SIGCONT);
    if (verbindung_)
        xcb_disconnect(verbindung_);
    beenden(wm_);
    beenden(xvfb_);
}

void XSchirm::starten(QSize groesse)
{
    // Every program missing is named at once, before anything starts.
    for (const auto &p : PROGRAMME)
        if (!im_pfad(p.programm))
            fehler_ += std::string(fehler_.empty() ? "" : "; ") + p.programm + " fehlt (nicht im PATH, Paket " +
                       p.paket + ")";
    if (!fehler_.empty())
        return;
    int rohr[2];
    if (pipe(rohr) != 0) {
        fehler_ = std::string("Xvfb kann nicht gestartet werden: keine Pipe: ") + strerror(errno);
        return;
    }
    const std::string fd = std::to_string(rohr[1]);
    const std::string schirm =
        std::to_string(groesse.width()) + "x" + std::to_string(groesse.height()) + "x24";
    const char *const xvfb[] = {"Xvfb", "-displayfd", fd.c_str(), "-screen", "0", schirm.c_str(), "-dpi", "96",
                                "-nolisten", "tcp", "-noreset", nullptr};
    xvfb_ = kind_starten(xvfb, rohr[1], fehler_);
    close(rohr[1]);
    if (xvfb_ < 0) {
        close(rohr[0]);
        return;
    }
    // The display number, then a line end, once the server accepts clients;
    // the pipe ends early only when Xvfb does.
    std::string nummer;
    bool zu = false;
    const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!zu && nummer.find('\n') == std::string::npos && std::chrono::steady_clock::now() < ende) {
        pollfd p{rohr[0], POLLIN, 0};
        if (poll(&p, 1, 100) <= 0)
            continue;
        char puffer[32];
        const ssize_t n = read(rohr[0], puffer, sizeof puffer);
        if (n > 0)
            nummer.append(puffer, (size_t)n);
        zu = n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN);
    }
    close(rohr[0]);
    if (nummer.find('\n') == std::string::npos) {
        // A closed pipe comes a moment before the exit status.
        const std::string wie = ende_von(xvfb_, zu ? 5000 : 0);
        fehler_ = !wie.empty() ? "Xvfb hat sich " + wie + " beendet, ohne eine Anzeige zu nennen"
                  : zu         ? "Xvfb hat seine Pipe geschlossen, ohne eine Anzeige zu nennen"
                               : "Xvfb hat binnen 20 s keine Anzeige genannt";
        return;
    }
    anzeige_ = ":" + nummer.substr(0, nummer.find('\n'));
    setenv("DISPLAY", anzeige_.c_str(), 1);

    const char *const wm[] = {"openbox", "--sm-disable", nullptr};
    wm_ = kind_starten(wm, -1, fehler_);
    if (wm_ < 0)
        return;
    if (!wm_bereit(20000) && fehler_.empty())
        fehler_ = "openbox hat sich binnen 20 s nicht gemeldet";
}

// A window manager that manages the screen names its check window in the
// root window's _NET_SUPPORTING_WM_CHECK; it serves once it has taken over
// a window of ours (a small one, gone again at once).
bool XSchirm::wm_bereit(int ms)
{
    verbindung_ = xcb_connect(anzeige_.c_str(), nullptr);
    xcb_connection_t *c = verbindung_;
    if (xcb_connection_has_error(c)) {
        fehler_ = "keine Verbindung zur Anzeige " + anzeige_ + " von Xvfb";
        return false;
    }
    // Until openbox ends: then it says how.
    const auto lebt = [this] {
        const std::string wie = ende_von(wm_, 0);
        if (!wie.empty())
            fehler_ = "openbox hat sich " + wie + " beendet, ohne den Schirm zu verwalten";
        return wie.empty();
    };
    const xcb_window_t wurzel = wurzel_von(c);
    const xcb_atom_t pruef = atom(c, "_NET_SUPPORTING_WM_CHECK");
    bool bereit = false;
    int t = 0;
    for (; !bereit && t < ms && lebt(); t += 20) {
        xcb_get_property_reply_t *r =
            xcb_get_property_reply(c, xcb_get_property(c, 0, wurzel, pruef, XCB_ATOM_WINDOW, 0, 1), nullptr);
        bereit = r && xcb_get_property_value_length(r) == 4;
        free(r);
        if (!bereit)
            pause_ms(20);
    }
    if (bereit) {
        const xcb_window_t probe = xcb_generate_id(c);
        xcb_create_window(c, XCB_COPY_FROM_PARENT, probe, wurzel, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          XCB_COPY_FROM_PARENT, 0, nullptr);
        bereit = verwaltet_zeigen(c, probe, ms - t, lebt);
        xcb_destroy_window(c, probe);
        xcb_flush(c);
    }
    return bereit;
}

// A dock window across the screen's lower (or left) edge whose strut
// reserves its thickness; the server paints it in its background colour, so
// it needs no drawing and its connection no events. Ready once the window
// manager has taken the strut off the free area it announces.
void XSchirm::leiste_zeigen(QSize groesse, int dicke, bool links)
{
    xcb_connection_t *c = verbindung_;
    const xcb_window_t w = xcb_generate_id(c);
    const uint32_t farbe = 0x3c6e9f;
    const QRect leiste = links ? QRect(0, 0, dicke, groesse.height())
                               : QRect(0, groesse.height() - dicke, groesse.width(), dicke);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, w, wurzel_von(c), (int16_t)leiste.x(), (int16_t)leiste.y(),
                      (uint16_t)leiste.width(), (uint16_t)leiste.height(), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, XCB_CW_BACK_PIXEL, &farbe);
    const char name[] = "Leiste";
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, sizeof name - 1, name);
    const xcb_atom_t dock = atom(c, "_NET_WM_WINDOW_TYPE_DOCK");
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, atom(c, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 1, &dock);
    // left, right, top, bottom, then each side's extent along its edge.
    uint32_t strut[12] = {};
    if (links) {
        strut[0] = (uint32_t)dicke;
        strut[5] = (uint32_t)groesse.height() - 1;
    } else {
        strut[3] = (uint32_t)dicke;
        strut[11] = (uint32_t)groesse.width() - 1;
    }
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, atom(c, "_NET_WM_STRUT_PARTIAL"), XCB_ATOM_CARDINAL, 32, 12,
                        strut);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, atom(c, "_NET_WM_STRUT"), XCB_ATOM_CARDINAL, 32, 4, strut);
    // WM_NORMAL_HINTS: the place and size are the program's own choice.
    uint32_t hinweise[18] = {};
    hinweise[0] = 1 | 2 | 4 | 8; // USPosition, USSize, PPosition, PSize
    hinweise[1] = (uint32_t)leiste.x();
    hinweise[2] = (uint32_t)leiste.y();
    hinweise[3] = (uint32_t)leiste.width();
    hinweise[4] = (uint32_t)leiste.height();
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 32, 18,
                        hinweise);
    if (!verwaltet_zeigen(c, w, 10000, [] { return true; })) {
        fehler_ = "openbox nimmt die Leiste nicht an";
        return;
    }
    const QRect soll = links ? QRect(dicke, 0, groesse.width() - dicke, groesse.height())
                             : QRect(0, 0, groesse.width(), groesse.height() - dicke);
    QRect frei;
    for (int t = 0; t < 10000 && (frei = arbeitsflaeche(c)) != soll; t += 20)
        pause_ms(20);
    if (frei != soll)
        fehler_ = "openbox nimmt die Leiste nicht vom freien Bereich (_NET_WORKAREA " + std::to_string(frei.x()) +
                  "," + std::to_string(frei.y()) + " " + std::to_string(frei.width()) + "x" +
                  std::to_string(frei.height()) + ")";
}

QRect XSchirm::frei()
{
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    const QRect r = xcb_connection_has_error(c) ? QRect() : arbeitsflaeche(c);
    xcb_disconnect(c);
    return r;
}

QRect XSchirm::rahmen(unsigned long fenster)
{
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    QRect r;
    if (!xcb_connection_has_error(c)) {
        // The window manager's frame is the ancestor that is a child of the
        // root window.
        xcb_window_t w = (xcb_window_t)fenster;
        for (int tiefe = 0; tiefe < 16; ++tiefe) {
            xcb_query_tree_reply_t *baum = xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr);
            const bool oben = !baum || baum->parent == baum->root;
            if (baum && !oben)
                w = baum->parent;
            free(baum);
            if (oben)
                break;
        }
        if (xcb_get_geometry_reply_t *g = xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr)) {
            r = QRect(g->x, g->y, g->width + 2 * g->border_width, g->height + 2 * g->border_width);
            free(g);
        }
    }
    xcb_disconnect(c);
    return r;
}

bool XSchirm::verwaltung_anhalten(bool anhalten)
{
    return laufend && laufend->wm_ > 0 && kill(laufend->wm_, anhalten ? SIGSTOP : SIGCONT) == 0;
}

bool XSchirm::lage_melden(unsigned long fenster, QPoint ort, QSize groesse)
{
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    bool gesendet = false;
    if (!xcb_connection_has_error(c)) {
        if (xcb_get_geometry_reply_t *g = xcb_get_geometry_reply(c, xcb_get_geometry(c, (xcb_window_t)fenster), nullptr)) {
            // A full 32-byte event, as the server sends it on.
            xcb_configure_notify_event_t e;
            memset(&e, 0, sizeof e);
            e.response_type = XCB_CONFIGURE_NOTIFY;
            e.event = e.window = (xcb_window_t)fenster;
            e.x = (int16_t)ort.x();
            e.y = (int16_t)ort.y();
            e.width = groesse.isValid() ? (uint16_t)groesse.width() : g->width;
            e.height = groesse.isValid() ? (uint16_t)groesse.height() : g->height;
            e.border_width = g->border_width;
            free(g);
            const xcb_void_cookie_t k = xcb_send_event_checked(c, 0, (xcb_window_t)fenster,
                                                               XCB_EVENT_MASK_STRUCTURE_NOTIFY,
                                                               reinterpret_cast<const char *>(&e));
            xcb_generic_error_t *f = xcb_request_check(c, k);
            gesendet = !f;
            free(f);
        }
    }
    xcb_disconnect(c);
    return gesendet;
}

bool XSchirm::groesse_verlangen(unsigned long fenster, QSize groesse)
{
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    bool gesendet = false;
    if (!xcb_connection_has_error(c)) {
        const uint32_t werte[] = {(uint32_t)groesse.width(), (uint32_t)groesse.height()};
        const xcb_void_cookie_t k =
            xcb_configure_window_checked(c, (xcb_window_t)fenster, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
                                         werte);
        xcb_generic_error_t *f = xcb_request_check(c, k);
        gesendet = !f;
        free(f);
    }
    xcb_disconnect(c);
    return gesendet;
}

} // namespace testutil
