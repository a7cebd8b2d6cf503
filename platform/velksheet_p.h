// Inside the platform layer only: the records of the sheet engine that the
// sheet manager, the scrollable areas, the input queue, the canvases and the
// Qt presenter share.
#ifndef VELKSHEET_P_H
#define VELKSHEET_P_H

#include "velksheet.h"

#include <QImage>
#include <mutex>
#include <string>
#include <vector>

class QWidget;

// ---- Input queue ------------------------------------------------------------

enum KvxEventType { KVX_EV_MOVE, KVX_EV_PRESS, KVX_EV_RELEASE, KVX_EV_WHEEL, KVX_EV_KEY, KVX_EV_CLOSE };

struct KvxEvent {
    int type = KVX_EV_MOVE;
    int x = 0, y = 0;
    int button = 0;    // 1 left, 2 right
    int key = 0;
    int wheel = 0;
    bool offered = false; // a key already handed to an escape area once
};

// The events in reading order: what a person did first, then the script.
size_t kvx_queue_size();
KvxEvent *kvx_queue_at(size_t i);
void kvx_queue_erase(size_t i);
void kvx_queue_push_live(const KvxEvent &e);
// Sets the mouse state from a mouse event.
void kvx_apply_mouse(const KvxEvent &e);
// Releases held buttons: nothing more will come to release them.
void kvx_release_buttons();
// Waits for a person's event while a sheet is shown: true when one came,
// false when nothing can come (no presenter) or after timeoutMs (< 0: no
// limit).
bool kvx_wait_input(int timeoutMs);

// ---- Sheets and their elements ------------------------------------------------

enum PsItemKind { PS_BUTTON, PS_HELP, PS_ESCAPE, PS_SCROLL, PS_VSLIDER, PS_HSLIDER, PS_REGISTER, PS_TAB, PS_FLOAT, PS_ALTBUT };

struct PsSheet;

struct PsItem {
    int handle = 0;
    int kind = PS_BUTTON;
    PsSheet *sheet = nullptr;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0; // as defined (without displacement)
    int code = 0;
    int activity = 1;
    int action = 0;
    std::string text, comment, topic;
    const PS_RASTER *raster = nullptr;
    bool mouseMove = false, keys = false;
    // Scrollable areas.
    PS_SCROLL_DRAWFUNC draw = nullptr;
    void *data = nullptr;
    int frame = 0;
    int contentW = 0, contentH = 0, ox = 0, oy = 0;
    int vslider = 0, hslider = 0; // handles
    QImage canvas;
    // Sliders.
    int area = 0;          // the area's handle
    double speed = 0.1;
    // Registers: the bar's bottom and the selected tab; tabs: their register.
    int bottom = 0, selected = 0, reg = 0;
    // Number fields of the sheet: value, format, limits and step.
    double *value = nullptr;
    double min = 0, max = 0, step = 0;
    bool limited = false;
    // Alternative buttons: the group's choice and the button's own value.
    int *choice = nullptr;
    int own = 0;
    // Buttons: what was drawn on the button when its layout was snapped.
    QImage face;
};

struct PsSheet {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::string title;
    int frame = 0, flags = 0, elements = 0, modal = 0;
    std::vector<PsItem *> items;
    int okCode = 0, breakCode = 0, clickOutside = 0;
    bool okSet = false, breakSet = false;
    bool activated = false;
    int dx = 0, dy = 0;
    int *pdx = nullptr, *pdy = nullptr;
    QImage canvas;
    bool root = false;       // the screen, below every sheet
    QWidget *window = nullptr;
    bool floatAuto = false;  // Enter goes on to the next number field
    bool dirty = false;      // drawn since the window was last painted
};

// The current sheet (the screen when none is defined) and the one that
// receives drawing now (the owner of an area while its callback runs).
PsSheet *kvx_sheet_top();
PsSheet *kvx_sheet_drawing();
// Sets the sheet that receives drawing (null: the current one); returns
// the previous setting.
PsSheet *kvx_sheet_set_drawing(PsSheet *s);
// Screen position of a sheet's top left corner, displacement included.
int kvx_sheet_left(const PsSheet *s);
int kvx_sheet_top_y(const PsSheet *s);
PsItem *kvx_item(int handle);
PsItem *kvx_item_new(PsSheet *s, int kind);
int kvx_sheet_break_code(const PsSheet *s);
// The title bar height of a sheet (0 without a title bar).
int kvx_sheet_title_height(const PsSheet *s);

// Registers, number fields and alternative buttons: what a press on them
// does; NO_CODE (or a code that ends the edit).
const int KVX_NO_CODE = -0x7fffffff;
int kvx_field_press(PsSheet *s, int x, int y, bool *taken);
void kvx_field_paint(PsItem *f);

// Scrollable areas: screen rectangle, redraw through the callback, sliders.
void kvx_area_rect(const PsItem *a, int *x1, int *y1, int *x2, int *y2);
void kvx_area_redraw(PsItem *a);
void kvx_slider_draw(PsItem *slider);
PsItem *kvx_slider_at(PsSheet *s, int x, int y);
void kvx_slider_press(PsItem *slider, int x, int y);
PsItem *kvx_area_at(PsSheet *s, int x, int y);
void kvx_area_wheel(PsItem *a, int steps);
void kvx_area_clamp(PsItem *a);

// ---- Canvases ---------------------------------------------------------------

// Held while a canvas is painted or shown (drawing may come from a helper
// thread).
std::recursive_mutex &kvx_canvas_lock();

struct KvxTarget {
    QImage *image;
    int ox, oy; // screen position of the image's pixel (0, 0)
};
// The canvases that drawing reaches now.
void kvx_canvas_targets(std::vector<KvxTarget> &out);
// Sizes (and clears to the sheet colour) a sheet's or an area's canvas.
void kvx_canvas_make(QImage &img, int w, int h, int colour);
// Marks the drawing sheet as changed (the presenter repaints it).
void kvx_canvas_touched();

// Painting of the primitives into the targets (velkcanvas.cpp).
void kvx_paint_rect(int x1, int y1, int x2, int y2, int colour);
void kvx_paint_line(int x1, int y1, int x2, int y2, int colour, unsigned pattern);
void kvx_paint_dot(int x, int y, int colour);
void kvx_paint_fill(int n, const int *xs, const int *ys, int colour);
void kvx_paint_mask(int x1, int y1, int x2, int y2, const unsigned short *bits, int colour);
void kvx_paint_text(int x, int y, const char *text, int n, int font, int colour, int turn);
// Scaled text: from the anchor (ax, ay), the block's base-line start at
// (bx, by) before turning by angle (radians, counter-clockwise).
void kvx_paint_scaled_text(double ax, double ay, double bx, double by, const char *text, int n, double height,
                           double factor, double spacing, double angle, int colour);
void kvx_paint_picture(const char *path, int sx1, int sy1, int sx2, int sy2,
                       int x1, int y1, int x2, int y2, int r, int g, int b);
// The screen (of the drawing sheet) in a rectangle, and putting it back.
QImage kvx_grab(int x1, int y1, int x2, int y2);
void kvx_put(const QImage &img, int x1, int y1);
// Drawing state kept by velkdraw.cpp.
void kvx_view(int *x1, int *y1, int *x2, int *y2);
int kvx_bop();
// The fill pattern (16 rows), or null for solid fills.
const unsigned short *kvx_fill_pattern();
int kvx_char_width(int font);
int kvx_font_height(int font);

// ---- Presenter ------------------------------------------------------------------

bool kvx_presenter_allowed();
// Shows the sheet's window (creating it) and raises it.
void kvx_present_show(PsSheet *s);
// Repaints shown windows whose sheets were drawn on.
void kvx_present_update();
// Removes the sheet's window.
void kvx_present_close(PsSheet *s);
// Calls the sometimes-function when its time has come, and the
// always-function (before every event).
void kvx_call_waiting_functions(bool always);

#endif
