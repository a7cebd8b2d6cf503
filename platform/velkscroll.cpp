// Scrollable areas of the property sheets: their rectangle, content size and
// scroll origin, the drawing callback, and the sliders with their wheel,
// arrow, track and thumb handling.
#include "velksheet.h"

#include "velkdraw.h"
#include "velkinput.h"
#include "velksheet_p.h"

#include <algorithm>

namespace {

// SLIDER is the slider width and the side of each arrow box; ARROW_STEP is the pixels moved per
// arrow click and the smallest wheel step.
enum { SLIDER = 17, ARROW_STEP = 16 };

const int TRACK = 0xE8E6E0;
const int FACE = 0xD4D0C8;
const int EDGE = 0x808080;

PsItem *area(int handle)
{
    // Null for a handle that names no scroll area.
    PsItem *it = kvx_item(handle);
    return it && it->kind == PS_SCROLL ? it : nullptr;
}

int visibleW(const PsItem *a)
{
    return a->x2 - a->x1;
}

int visibleH(const PsItem *a)
{
    return a->y2 - a->y1;
}

// Screen rectangle of a slider beside its area.
void sliderRect(const PsItem *sl, int *x1, int *y1, int *x2, int *y2)
{
    // A vertical slider lies just right of the area with the same height; a horizontal one lies
    // just below it. An area at x 10..109 gets a slider at x 110..126.
    const PsItem *a = kvx_item(sl->area);
    kvx_area_rect(a, x1, y1, x2, y2);
    if (sl->kind == PS_VSLIDER) {
        *x1 = *x2 + 1;
        *x2 = *x1 + SLIDER - 1;
    } else {
        *y1 = *y2 + 1;
        *y2 = *y1 + SLIDER - 1;
    }
}

// Thumb of a slider along its track: start offset and length in pixels;
// false when the slider shows no thumb (inactive, or nothing to scroll).
bool thumb(const PsItem *sl, int track, int *pos, int *len)
{
    const PsItem *a = kvx_item(sl->area);
    bool v = sl->kind == PS_VSLIDER;
    int content = v ? a->contentH : a->contentW, visible = v ? visibleH(a) : visibleW(a);
    int origin = v ? a->oy : a->ox;
    // No thumb when the slider is inactive, the content fits, or the track is 8 pixels or less.
    if (sl->activity <= 0 || content <= visible || track <= 8)
        return false;
    *len = std::max(10, (int)((long long)track * visible / content));
    *len = std::min(*len, track);
    int range = content - visible;
    *pos = (int)((long long)(track - *len) * std::clamp(origin, 0, range) / range);
    return true;
}

void arrow(int x1, int y1, bool vertical, bool forward, int colour)
{
    // A small triangle in the middle of a 17-pixel box.
    for (int k = 0; k < 4; ++k) {
        // Row k spans 8-k..8+k. Forward puts the one-pixel row at 6 and the widest at 9; backward
        // puts them the other way round.
        int a = 8 - k, b = 8 + k, at = forward ? 6 + k : 9 - k;
        if (vertical)
            kvx_paint_line(x1 + a, y1 + at, x1 + b, y1 + at, colour, ~0u);
        else
            kvx_paint_line(x1 + at, y1 + a, x1 + at, y1 + b, colour, ~0u);
    }
}

void box(int x1, int y1, int x2, int y2)
{
    // The face is filled; the top and left edges get one colour and the bottom and right edges get
    // EDGE.
    kvx_paint_rect(x1, y1, x2, y2, FACE);
    kvx_paint_line(x1, y1, x2, y1, 0xFFFFFF, ~0u);
    kvx_paint_line(x1, y1, x1, y2, 0xFFFFFF, ~0u);
    kvx_paint_line(x1, y2, x2, y2, EDGE, ~0u);
    kvx_paint_line(x2, y1, x2, y2, EDGE, ~0u);
}

void scrollBy(PsItem *a, int dx, int dy)
{
    int ox = a->ox, oy = a->oy;
    a->ox += dx;
    a->oy += dy;
    kvx_area_clamp(a);
    // Redraws only if clamping leaves the origin changed, so scrolling past an end draws nothing.
    if (a->ox != ox || a->oy != oy)
        kvx_area_redraw(a);
}

} // namespace

void kvx_area_rect(const PsItem *a, int *x1, int *y1, int *x2, int *y2)
{
    // Item coordinates are relative to the sheet's offset dx, dy.
    const PsSheet *s = a->sheet;
    *x1 = a->x1 + s->dx;
    *y1 = a->y1 + s->dy;
    *x2 = a->x2 + s->dx;
    *y2 = a->y2 + s->dy;
}

void kvx_area_clamp(PsItem *a)
{
    // Content 300 and visible 99 allow origins 0..201. Content smaller than the area allows only
    // 0.
    a->ox = std::clamp(a->ox, 0, std::max(0, a->contentW - visibleW(a)));
    a->oy = std::clamp(a->oy, 0, std::max(0, a->contentH - visibleH(a)));
}

void kvx_area_redraw(PsItem *a)
{
    // The callback runs only when it is set and the area is active; the sliders are redrawn in any
    // case.
    if (a->draw && a->activity > 0) {
        PsSheet *old = kvx_sheet_set_drawing(a->sheet);
        int vx1, vy1, vx2, vy2;
        pxQVwp(&vx1, &vy1, &vx2, &vy2);
        int x1, y1, x2, y2;
        kvx_area_rect(a, &x1, &y1, &x2, &y2);
        // The viewport is opened wide so the caller's viewport does not clip the callback; it is
        // restored afterwards.
        pxView(-100000, -100000, 100000, 100000);
        a->draw(a->handle, a->ox, a->oy, x1, y1, x2, y2, a->data);
        pxView(vx1, vy1, vx2, vy2);
        kvx_sheet_set_drawing(old);
    }
    if (PsItem *v = kvx_item(a->vslider))
        kvx_slider_draw(v);
    if (PsItem *h = kvx_item(a->hslider))
        kvx_slider_draw(h);
}

void kvx_slider_draw(PsItem *sl)
{
    PsSheet *old = kvx_sheet_set_drawing(sl->sheet);
    int vx1, vy1, vx2, vy2;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    // The setting that pxSBop returns is put back at the end.
    int bop = pxSBop(0);
    pxView(-100000, -100000, 100000, 100000);
    int x1, y1, x2, y2;
    sliderRect(sl, &x1, &y1, &x2, &y2);
    bool v = sl->kind == PS_VSLIDER;
    int arrowColour = sl->activity > 0 ? 0x000000 : EDGE;
    kvx_paint_rect(x1, y1, x2, y2, TRACK);
    if (v) {
        box(x1, y1, x2, y1 + SLIDER - 1);
        arrow(x1, y1, true, false, arrowColour);
        box(x1, y2 - SLIDER + 1, x2, y2);
        arrow(x1, y2 - SLIDER + 1, true, true, arrowColour);
    } else {
        box(x1, y1, x1 + SLIDER - 1, y2);
        arrow(x1, y1, false, false, arrowColour);
        box(x2 - SLIDER + 1, y1, x2, y2);
        arrow(x2 - SLIDER + 1, y1, false, true, arrowColour);
    }
    // Track is the slider length without its two arrow boxes: a 100-pixel slider gives 66.
    int track = (v ? y2 - y1 + 1 : x2 - x1 + 1) - 2 * SLIDER, pos, len;
    if (thumb(sl, track, &pos, &len)) {
        if (v)
            box(x1, y1 + SLIDER + pos, x2, y1 + SLIDER + pos + len - 1);
        else
            box(x1 + SLIDER + pos, y1, x1 + SLIDER + pos + len - 1, y2);
    }
    pxView(vx1, vy1, vx2, vy2);
    pxSBop(bop);
    kvx_sheet_set_drawing(old);
}

PsItem *kvx_slider_at(PsSheet *s, int x, int y)
{
    for (PsItem *it : s->items) {
        if (it->kind != PS_VSLIDER && it->kind != PS_HSLIDER)
            continue;
        int x1, y1, x2, y2;
        sliderRect(it, &x1, &y1, &x2, &y2);
        if (x >= x1 && x <= x2 && y >= y1 && y <= y2)
            return it->activity > 0 ? it : nullptr;
    }
    return nullptr;
}

void kvx_slider_press(PsItem *sl, int x, int y)
{
    PsItem *a = kvx_item(sl->area);
    bool v = sl->kind == PS_VSLIDER;
    int x1, y1, x2, y2;
    sliderRect(sl, &x1, &y1, &x2, &y2);
    int at = v ? y - y1 : x - x1, length = v ? y2 - y1 + 1 : x2 - x1 + 1;
    int page = v ? visibleH(a) : visibleW(a);
    int track = length - 2 * SLIDER, pos = 0, len = 0;
    bool hasThumb = thumb(sl, track, &pos, &len);
    auto by = [&](int d) { scrollBy(a, v ? 0 : d, v ? d : 0); };
    // First 17 pixels: arrow back; last 17: arrow forward; before the thumb: a page back; after
    // it: a page forward; on it: drag.
    if (at < SLIDER)
        by(-ARROW_STEP);
    else if (at >= length - SLIDER)
        by(ARROW_STEP);
    else if (hasThumb && at < SLIDER + pos)
        by(-page);
    else if (hasThumb && at >= SLIDER + pos + len)
        by(page);
    else if (hasThumb) {
        // Dragging the thumb: the content follows the mouse in proportion.
        int start = v ? a->oy : a->ox, from = v ? y : x;
        int range = (v ? a->contentH : a->contentW) - page;
        while (M_LEFT && Get_Mouse_Event()) {
            int moved = (v ? M_YPOS : M_XPOS) - from;
            // Target comes from the total move since the press, so rounding does not add up. With
            // range 150, track-len 75 and a move of 10 the target is start+20; max(1, …) guards a
            // thumb that fills the track.
            int target = start + (int)((long long)moved * range / std::max(1, track - len));
            int now = v ? a->oy : a->ox;
            by(target - now);
        }
        return;
    }
    // After an arrow or page step, events up to the release are consumed, so one press scrolls
    // once.
    while (M_LEFT && Get_Mouse_Event()) {
    }
}

PsItem *kvx_area_at(PsSheet *s, int x, int y)
{
    for (PsItem *it : s->items) {
        if (it->kind != PS_SCROLL)
            continue;
        int x1, y1, x2, y2;
        kvx_area_rect(it, &x1, &y1, &x2, &y2);
        if (x >= x1 && x <= x2 && y >= y1 && y <= y2)
            return it;
    }
    return nullptr;
}

void kvx_area_wheel(PsItem *a, int steps)
{
    PsItem *v = kvx_item(a->vslider), *h = kvx_item(a->hslider);
    // An active vertical slider is preferred; otherwise an active horizontal one is used.
    PsItem *sl = v && v->activity > 0 ? v : (h && h->activity > 0 ? h : nullptr);
    if (!sl || !steps)
        return;
    bool vertical = sl == v;
    // Step is speed times the visible size, at least 16: speed 0.1 with 300 visible gives 30;
    // speed 0 gives 16.
    int step = std::max((int)ARROW_STEP, (int)(sl->speed * (vertical ? visibleH(a) : visibleW(a))));
    // A step away from the user shows what lies above.
    int d = -steps * step;
    scrollBy(a, vertical ? 0 : d, vertical ? d : 0);
}

extern "C" {

int Add_Scrollable_Area_to_PS(int x0, int y0, int x1, int y1, int, int, int, int,
                              PS_SCROLL_DRAWFUNC draw, void *data, int)
{
    PsSheet *s = kvx_sheet_top();
    PsItem *a = kvx_item_new(s, PS_SCROLL);
    // Corners may come in any order. They are stored as given, whereas Reshape subtracts the sheet
    // offset.
    a->x1 = std::min(x0, x1);
    a->y1 = std::min(y0, y1);
    a->x2 = std::max(x0, x1);
    a->y2 = std::max(y0, y1);
    a->draw = draw;
    a->data = data;
    kvx_canvas_make(a->canvas, a->x2 - a->x1 + 1, a->y2 - a->y1 + 1, 0xFFFFFF);
    return a->handle;
}

static int addSlider(int handle, int kind)
{
    PsItem *a = area(handle);
    if (!a)
        return 0;
    PsItem *sl = kvx_item_new(a->sheet, kind);
    sl->area = handle;
    (kind == PS_VSLIDER ? a->vslider : a->hslider) = sl->handle;
    // The slider is drawn at once.
    kvx_slider_draw(sl);
    return sl->handle;
}

int Add_VSlider_to_Scrollable_Area(int area, int, int, int, int)
{
    return addSlider(area, PS_VSLIDER);
}

int Add_HSlider_to_Scrollable_Area(int area, int, int, int, int)
{
    return addSlider(area, PS_HSLIDER);
}

// Takes a slider of either kind; the second speed is ignored.
void Set_VSlider_Speed(int slider, double speed, double)
{
    PsItem *sl = kvx_item(slider);
    if (sl && (sl->kind == PS_VSLIDER || sl->kind == PS_HSLIDER))
        sl->speed = speed;
}

void Set_HSlider_Speed(int slider, double speed, double unused)
{
    Set_VSlider_Speed(slider, speed, unused);
}

void Resize_Origin_of_Scrollable_Area_PS(int handle, int width, int height)
{
    if (PsItem *a = area(handle)) {
        // Negative sizes become 0. The origin is neither clamped nor redrawn here.
        a->contentW = std::max(0, width);
        a->contentH = std::max(0, height);
    }
}

void Set_Scrollable_Area_PS(int handle, int x, int y)
{
    PsItem *a = area(handle);
    if (!a)
        return;
    a->ox = x;
    a->oy = y;
    // Clamps the origin and redraws only the sliders, not the content.
    kvx_area_clamp(a);
    if (PsItem *v = kvx_item(a->vslider))
        kvx_slider_draw(v);
    if (PsItem *h = kvx_item(a->hslider))
        kvx_slider_draw(h);
}

void Inquire_Scrollable_Area_PS(int handle, int *x, int *y)
{
    PsItem *a = area(handle);
    if (!a)
        return;
    // An unknown handle leaves the outputs untouched.
    if (x)
        *x = a->ox;
    if (y)
        *y = a->oy;
}

void Set_Scrollable_Area_PS_Frameflag(int handle, int flag)
{
    if (PsItem *a = area(handle))
        a->frame = flag;
}

void Reshape_Scrollable_Area_PS(int handle, int x0, int y0, int x1, int y1, int, int, int, int)
{
    PsItem *a = area(handle);
    if (!a)
        return;
    const PsSheet *s = a->sheet;
    // Screen coordinates become sheet-relative ones by subtracting the sheet's offset.
    a->x1 = std::min(x0, x1) - s->dx;
    a->y1 = std::min(y0, y1) - s->dy;
    a->x2 = std::max(x0, x1) - s->dx;
    a->y2 = std::max(y0, y1) - s->dy;
    // The canvas is remade at the new size, the origin clamped to it, and the content redrawn.
    kvx_canvas_make(a->canvas, a->x2 - a->x1 + 1, a->y2 - a->y1 + 1, 0xFFFFFF);
    kvx_area_clamp(a);
    kvx_area_redraw(a);
}

} // extern "C"
