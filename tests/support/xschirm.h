// An X display of its own for a test program that looks at windows as a user
// sees them: a virtual screen (Xvfb) of a chosen size with a window manager
// (openbox) that frames, places and focuses the windows, and where asked a
// panel along its lower edge that the windows have to leave free.
#pragma once
#include <QRect>
#include <QSize>
#include <string>
#include <sys/types.h>

struct xcb_connection_t;

namespace testutil {

class XSchirm {
public:
    // Starts the screen and its window manager and waits until both serve,
    // then shows a panel `leiste` pixels high at the bottom (none for 0), or
    // as wide along the left edge (links), and waits until the window
    // manager has taken it off the free area; what failed is in fehler()
    // (the display stays unset then).
    explicit XSchirm(QSize groesse, int leiste = 0, bool links = false);
    // Ends the window manager and the screen, and waits for both.
    ~XSchirm();
    XSchirm(const XSchirm &) = delete;
    XSchirm &operator=(const XSchirm &) = delete;

    const std::string &fehler() const { return fehler_; }
    // ":N", the value of DISPLAY.
    const std::string &anzeige() const { return anzeige_; }

    // A test program asks for its screen by one object at namespace scope,
    //   static const testutil::XSchirm::Wunsch schirm(1280, 720);
    // which the test main reads before it makes the application; with a
    // panel of 40 pixels and the program's windows scaled by 1.5 (Qt's
    // QT_SCALE_FACTOR):
    //   static const testutil::XSchirm::Wunsch schirm(1920, 1080, 40, "1.5");
    // and with that panel along the left edge:
    //   static const testutil::XSchirm::Wunsch schirm(1920, 1080, 40, "1.5", true);
    struct Wunsch {
        Wunsch(int breite, int hoehe, int leiste = 0, const char *skala = nullptr, bool links = false)
        {
            gewuenscht() = QSize(breite, hoehe);
            gewuenschte_leiste() = leiste;
            gewuenschte_skala() = skala ? skala : "";
            leiste_links() = links;
        }
    };
    static QSize &gewuenscht();
    static int &gewuenschte_leiste();
    static std::string &gewuenschte_skala();
    static bool &leiste_links();
    // The free area that the screen asked for leaves, in its own pixels.
    static QRect gewuenscht_frei();

    // What the X server itself holds, in the screen's own pixels (which a
    // scale factor of the program does not change): the free area that the
    // window manager announces (_NET_WORKAREA), and the frame of the
    // top-level window that holds the X window `fenster`, title bar and
    // borders included. Null where the display gives no answer.
    static QRect frei();
    static QRect rahmen(unsigned long fenster);

    // The window manager of the test's screen held still (true) or let go
    // on (false), as a loaded machine may hold it while a window is shown:
    // meanwhile it frames and places no window. False where there is none.
    static bool verwaltung_anhalten(bool anhalten);
    // Tells the program what a window manager tells a window it moved (a
    // synthetic ConfigureNotify, ICCCM 4.1.5): that its X window `fenster`
    // stands with its corner at `ort`, in the screen's pixels, at the size
    // the X server has for it, or at `groesse` where that is given. False
    // where the display gives no answer.
    static bool lage_melden(unsigned long fenster, QPoint ort, QSize groesse = QSize());
    // Asks, as another client may, that the X window `fenster` take the
    // size `groesse`, in the screen's pixels: the window manager carries
    // the request out as if the window's own program made it. False where
    // the display gives no answer.
    static bool groesse_verlangen(unsigned long fenster, QSize groesse);

private:
    void starten(QSize groesse);
    bool wm_bereit(int ms);
    void leiste_zeigen(QSize groesse, int dicke, bool links);
    pid_t xvfb_ = -1, wm_ = -1;
    // The connection that waited for the window manager and holds the
    // panel, which lives as long as it is open. (A window of a connection
    // closed may lend its number to one of the next, which the window
    // manager would take for the old one.)
    xcb_connection_t *verbindung_ = nullptr;
    std::string fehler_, anzeige_;
};

} // namespace testutil
