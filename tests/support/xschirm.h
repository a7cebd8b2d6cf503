// An X display of its own for a test program that looks at windows as a user
// sees them: a virtual screen (Xvfb) of a chosen size with a window manager
// (openbox) that frames, places and focuses the windows.
#pragma once
#include <QSize>
#include <string>
#include <sys/types.h>

namespace testutil {

class XSchirm {
public:
    // Starts the screen and its window manager and waits until both serve;
    // what failed is in fehler() (the display stays unset then).
    explicit XSchirm(QSize groesse);
    // Ends the window manager and the screen, and waits for both.
    ~XSchirm();
    XSchirm(const XSchirm &) = delete;
    XSchirm &operator=(const XSchirm &) = delete;

    const std::string &fehler() const { return fehler_; }
    // ":N", the value of DISPLAY.
    const std::string &anzeige() const { return anzeige_; }

    // A test program asks for its screen by one object at namespace scope,
    //   static const testutil::XSchirm::Wunsch schirm(1280, 720);
    // which the test main reads before it makes the application.
    struct Wunsch {
        Wunsch(int breite, int hoehe) { gewuenscht() = QSize(breite, hoehe); }
    };
    static QSize &gewuenscht();

private:
    void starten(QSize groesse);
    bool wm_bereit(int ms);
    pid_t xvfb_ = -1, wm_ = -1;
    std::string fehler_, anzeige_;
};

} // namespace testutil
