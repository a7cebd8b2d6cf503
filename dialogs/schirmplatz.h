// Windows whole on the screen they open on: a window larger than the free
// area of its screen (what panels and docks leave) is made smaller and moved
// so that its frame, title bar included, lies within that area; a window
// that fits keeps its size and place. At any scale: the frame is fitted in
// the screen's own pixels, of which the program's are a multiple.
#ifndef SCHIRMPLATZ_H
#define SCHIRMPLATZ_H

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// How often the watch of a fitted window (Schirm_Einpassen) asks for the
// fitted size again when the window manager gives the window back a size
// it had before. A window manager that took the window over while its size
// was being changed tells such sizes late, a few words at most, each on a
// size the window had just before (the one it wanted before the fitting,
// the one it had as its frame was measured): three requests outlast them.
// One that gives the size back on and on insists on it, by a rule of its
// own or passing on a drag of the user's, and the window is left to it
// rather than fought over.
constexpr int SCHIRM_NACHFRAGEN = 3;

// Fits the top-level window w into the free area of its screen, as it is
// being shown (from its showEvent, before the window manager maps it). The
// frame that the window manager puts around it is known only once it has
// framed the window: until then it is estimated, and the window is fitted
// again with the real frame as soon as the window shows framed. It is
// fitted from where it was shown when the program chose that place (Qt
// centres a dialog; a window the program or the fitting moved), else from
// where the window manager placed it; never from a place Qt reports in
// passing while the frame is being built. A size the window had before the
// fitting that the window manager gives it back late (it took the window
// over while the change was under way) is undone. Called again before then (a
// window that grew), it fits from where the window was shown. rollbalken is
// the width of a scroll bar for a window whose content scrolls: where one
// side has to give way, the other grows by it (as far as there is room), so
// that the scroll bar takes nothing away from it. On the offscreen platform
// of the tests, which has no screen anybody sees, windows keep the size and
// place the program gives them. From the first call on, the window manager
// holding the keyboard (as the user drags a frame) takes the focus from no
// window of the program (fremdgriff.h).
void Schirm_Einpassen(QWidget *w, int rollbalken = 0);

// Whether the top-level window w at its present size, with its frame,
// fits into the free area of its screen.
bool Schirm_Passt(const QWidget *w);

// The place of a window (its own rectangle, frame not included) within the
// free area `frei` of a screen: for a window at `ort` that would like the
// size `wunsch`, whose frame has the margins `rand` around it; nothing
// smaller than `kleinst`. Everything in the program's pixels, of which the
// screen's are `massstab` times as many, counted from the screen's corner
// `ursprung` (Qt's scale factor): the window's frame lies within the free
// area in the screen's own pixels, whichever way they round.
QRect Schirm_Platz(const QRect &frei, const QMargins &rand, QPoint ort, QSize wunsch, QSize kleinst, int rollbalken,
                   double massstab = 1, QPoint ursprung = QPoint());

#endif
