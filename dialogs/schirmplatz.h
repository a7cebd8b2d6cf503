// Windows whole on the screen they open on: a window larger than the free
// area of its screen (what panels and docks leave) is made smaller and moved
// so that its frame, title bar included, lies within that area; a window
// that fits keeps its size and place.
#ifndef SCHIRMPLATZ_H
#define SCHIRMPLATZ_H

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

// Fits the top-level window w into the available area of its screen, as it
// is being shown (from its showEvent, before the window manager maps it).
// The frame that the window manager puts around it is known only once it
// has framed the window: until then it is estimated, and the window is
// fitted again with the real frame as soon as that is known. rollbalken is
// the width of a scroll bar for a window whose content scrolls: where one
// side has to give way, the other grows by it (as far as there is room),
// so that the scroll bar takes nothing away from it. On the offscreen
// platform of the tests, which has no screen anybody sees, windows keep the
// size and place the program gives them.
void Schirm_Einpassen(QWidget *w, int rollbalken = 0);

// Whether the top-level window w at its present size, with its frame,
// fits into the available area of its screen.
bool Schirm_Passt(const QWidget *w);

// The frame rectangle (the window's size plus the frame's margins) within
// the available area `frei`, for a window that would like the size `wunsch`
// and has its frame at `oben_links`; nothing smaller than `kleinst`.
QRect Schirm_Rahmen(const QRect &frei, const QMargins &rahmen, QPoint oben_links, QSize wunsch, QSize kleinst,
                    int rollbalken);

#endif
