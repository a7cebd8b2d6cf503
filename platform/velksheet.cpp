// Property sheets of the window library: the stack of sheets with their
// buttons, help buttons and escape areas, the edit loop that turns queued
// events into codes, the colours and frames of the environment, and the
// functions called while a sheet waits.
#include "velksheet.h"

#include "velkdraw.h"
#include "velkinput.h"
#include "velksheet_p.h"
#include "velkwin.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <map>

namespace {

// A sheet stack holds at most SHEET_STACK sheets, so Define_Prop_Sheet fails on the 33rd.
// TITLE_BAR is the height of a framed, titled sheet's title bar in pixels.
enum { SHEET_STACK = 32, TITLE_BAR = 26 };

// The back of the stack is the current sheet. Each sheet here is created in Define_Prop_Sheet and
// deleted in Undefine_Prop_Sheet.
std::vector<PsSheet *> g_stack;
// Each call to current() resets this sheet to the full NPIXEL_X by NPIXEL_Y screen, so calls made
// without a sheet still have a target.
PsSheet g_screen;            // below every sheet
PsSheet *g_drawing = nullptr; // set while an area of another sheet draws
// Maps the handles of all sheets' items to their items. Undefine_Prop_Sheet removes a sheet's
// entries, so kvx_item then returns null for those handles.
std::map<int, PsItem *> g_items;
// Handles start at 1 and only grow, so a handle is never reused within a run.
int g_nextHandle = 1;

// Only the next successful Define_Prop_Sheet reads and clears this flag.
bool g_noFrameNext = false;
int g_screenBase[4] = {0, 0, 0, 0};
// g_sometimes runs once at the start of each edit and then at most once per 500 ms through
// kvx_call_waiting_functions(false). g_always runs only while g_alwaysOn is nonzero.
void (*g_sometimes)(void) = nullptr;
void (*g_always)(void) = nullptr;
int g_alwaysOn = 0;

// ---- Button pictures -----------------------------------------------------------

// 24 x 22 pictures, '#' a set pixel.
const char *const OK_ART[22] = {
    "                        ", "                        ", "                        ",
    "                    ##  ", "                   ###  ", "                  ###   ",
    "                 ###    ", "                ###     ", "               ###      ",
    "    ##        ####      ", "    ###      ####       ", "     ###    ####        ",
    "      ###  ####         ", "       #######          ", "        #####           ",
    "         ###            ", "          #             ", "                        ",
    "                        ", "                        ", "                        ",
    "                        "};
const char *const BREAK_ART[22] = {
    "                        ", "                        ", "                        ",
    "      ##        ##      ", "      ###      ###      ", "       ###    ###       ",
    "        ###  ###        ", "         ######         ", "          ####          ",
    "          ####          ", "         ######         ", "        ###  ###        ",
    "       ###    ###       ", "      ###      ###      ", "      ##        ##      ",
    "                        ", "                        ", "                        ",
    "                        ", "                        ", "                        ",
    "                        "};
const char *const MORE_ART[22] = {
    "                        ", "                        ", "                        ",
    "                        ", "                        ", "                        ",
    "                        ", "                        ", "                        ",
    "                        ", "   ###    ###    ###    ", "   ###    ###    ###    ",
    "   ###    ###    ###    ", "                        ", "                        ",
    "                        ", "                        ", "                        ",
    "                        ", "                        ", "                        ",
    "                        "};
const char *const HELP_ART[22] = {
    "                        ", "                        ", "         ######         ",
    "        ###  ###        ", "       ###    ###       ", "              ###       ",
    "             ###        ", "            ###         ", "           ###          ",
    "           ###          ", "           ###          ", "                        ",
    "           ###          ", "           ###          ", "                        ",
    "                        ", "                        ", "                        ",
    "                        ", "                        ", "                        ",
    "                        "};

// Packs a 24 by 22 character picture into 3 bytes per row, most significant bit first. For
// example, '#' at x 10 of row y sets bit 0x80 >> 2 = 0x20 of byte y*3+1.
struct Art {
    unsigned char bits[22 * 3];
    PS_RASTER raster;
    explicit Art(const char *const rows[22])
    {
        memset(bits, 0, sizeof bits);
        for (int y = 0; y < 22; ++y)
            for (int x = 0; x < 24; ++x)
                if (rows[y][x] == '#')
                    bits[y * 3 + x / 8] |= (unsigned char)(0x80 >> (x % 8));
        // The raster points into this object's own bits. The library's pictures are recognised by
        // the address of these rasters, not by their contents.
        raster = PS_RASTER{24, 22, 3, bits};
    }
};

Art g_okArt(OK_ART), g_breakArt(BREAK_ART), g_moreArt(MORE_ART), g_helpArt(HELP_ART);

// ---- Painting of the sheet's own parts (not recorded as primitives) ------------

// Paints into the given sheet with the whole sheet as view port and in copy
// mode, then puts the caller's drawing state back.
struct OwnPaint {
    // OwnPaint saves the previous drawing target and view port so that nested painting can restore
    // them in reverse order.
    PsSheet *old;
    int vx1, vy1, vx2, vy2, bop;
    explicit OwnPaint(PsSheet *s)
    {
        old = g_drawing;
        g_drawing = s;
        pxQVwp(&vx1, &vy1, &vx2, &vy2);
        bop = pxSBop(0);
        // The huge view port keeps a view port that the caller has narrowed from clipping the
        // sheet's own frame and buttons.
        pxView(-100000, -100000, 100000, 100000);
    }
    ~OwnPaint()
    {
        // The destructor restores the view port, mode and target in the reverse order of the
        // constructor.
        pxView(vx1, vy1, vx2, vy2);
        pxSBop(bop);
        g_drawing = old;
    }
};

const int SHEET_COLOUR = 0xD4D0C8;
const int LIGHT = 0xFFFFFF;
const int SHADOW = 0x808080;
const int DARK = 0x404040;
const int TITLE_COLOUR = 0x0A246A;

// A frame of one or two pixels: raised (light above and left) or sunken.
void bevel(int x1, int y1, int x2, int y2, bool raised, int width)
{
    // The outer ring is light on top and left and dark on bottom and right when raised, or the
    // reverse when sunken. The second ring, one pixel further in, uses the softer pair.
    int a = raised ? LIGHT : SHADOW, b = raised ? DARK : LIGHT;
    int a2 = raised ? 0xE8E8E8 : DARK, b2 = raised ? SHADOW : 0xE8E8E8;
    kvx_paint_line(x1, y1, x2, y1, a, ~0u);
    kvx_paint_line(x1, y1, x1, y2, a, ~0u);
    kvx_paint_line(x1, y2, x2, y2, b, ~0u);
    kvx_paint_line(x2, y1, x2, y2, b, ~0u);
    if (width > 1) {
        kvx_paint_line(x1 + 1, y1 + 1, x2 - 1, y1 + 1, a2, ~0u);
        kvx_paint_line(x1 + 1, y1 + 1, x1 + 1, y2 - 1, a2, ~0u);
        kvx_paint_line(x1 + 1, y2 - 1, x2 - 1, y2 - 1, b2, ~0u);
        kvx_paint_line(x2 - 1, y1 + 1, x2 - 1, y2 - 1, b2, ~0u);
    }
}

void rasterPaint(const PS_RASTER *r, int x, int y, int colour)
{
    // A null picture, a picture without bits, or one with bytes_per_row 0 paints nothing.
    if (!r || r->bytes_per_row <= 0 || !r->bits)
        return;
    // Columns stop at bytes_per_row * 8 as well as at width, so a width larger than the row's
    // bytes does not read into the next row.
    for (int row = 0; row < r->height; ++row)
        for (int col = 0; col < r->width && col < r->bytes_per_row * 8; ++col)
            if (r->bits[row * r->bytes_per_row + col / 8] & (0x80 >> (col % 8)))
                kvx_paint_dot(x + col, y + row, colour);
}

// Recognises a picture by its address, so only the library's OK, break and help pictures get a
// colour. The more picture and callers' own pictures are black.
int rasterColour(const PS_RASTER *r)
{
    if (r == &g_okArt.raster)
        return 0x008000;
    if (r == &g_breakArt.raster)
        return 0xC00000;
    if (r == &g_helpArt.raster)
        return 0x0040A0;
    return 0x000000;
}

// A picture button is the picture plus one pixel of frame on each side. A text button takes 8
// pixels per character plus 16; for example, "Cancel" gives 6*8+16 = 64 by 22.
void buttonSize(const PsItem *b, int *w, int *h)
{
    if (b->raster) {
        *w = b->raster->width + 2;
        *h = b->raster->height + 2;
    } else {
        *w = (int)b->text.size() * 8 + 16;
        *h = 22;
    }
}

// Paints straight into the button's sheet at the displaced position. A set face comes before the
// picture, and the picture before the text.
void paintButton(PsItem *b, bool pressed)
{
    PsSheet *s = b->sheet;
    OwnPaint own(s);
    int x1 = b->x1 + s->dx, y1 = b->y1 + s->dy, x2 = b->x2 + s->dx, y2 = b->y2 + s->dy;
    kvx_paint_rect(x1, y1, x2, y2, SHEET_COLOUR);
    bevel(x1, y1, x2, y2, !pressed, 1);
    // A pressed button is drawn sunken with its contents moved one pixel right and down.
    int shift = pressed ? 1 : 0;
    bool active = b->activity > 0;
    if (!b->face.isNull()) {
        kvx_put(b->face, x1 + 1 + shift, y1 + 1 + shift);
    } else if (b->raster) {
        rasterPaint(b->raster, x1 + 1 + shift, y1 + 1 + shift, active ? rasterColour(b->raster) : SHADOW);
    } else if (!b->text.empty()) {
        // The text is centred on the assumption of 8 pixels per character. For x1 10, x2 73 and
        // "OK" (16 pixels), it starts at (10+73+1-16)/2 = 34 with its baseline 16 pixels below the
        // top.
        int tw = (int)b->text.size() * 8;
        kvx_paint_text((x1 + x2 + 1 - tw) / 2 + shift, y1 + 16 + shift, b->text.c_str(), (int)b->text.size(), 0,
                       active ? 0x000000 : SHADOW, 0);
    }
}

// Recreates the sheet's canvas at the sheet's size, filled with the sheet colour. Everything drawn
// on it before is lost, so this happens only when the sheet is defined.
void paintSheet(PsSheet *s)
{
    int w = s->x2 - s->x1 + 1, h = s->y2 - s->y1 + 1;
    kvx_canvas_make(s->canvas, w, h, SHEET_COLOUR);
    if (!s->frame)
        return;
    OwnPaint own(s);
    int x1 = kvx_sheet_left(s), y1 = kvx_sheet_top_y(s), x2 = x1 + w - 1, y2 = y1 + h - 1;
    bevel(x1, y1, x2, y2, true, 2);
    if (!s->title.empty()) {
        // The title bar fills the inside of the two-pixel frame from y1+3 down to y1+TITLE_BAR-4.
        kvx_paint_rect(x1 + 3, y1 + 3, x2 - 3, y1 + TITLE_BAR - 4, TITLE_COLOUR);
        kvx_paint_text(x1 + 8, y1 + 18, s->title.c_str(), (int)s->title.size(), 0x10000, 0xFFFFFF, 0);
    }
}

// The test is inclusive on all four edges and adds the owning sheet's displacement to the stored
// rectangle.
bool inside(const PsItem *it, int x, int y)
{
    const PsSheet *s = it->sheet;
    return x >= it->x1 + s->dx && x <= it->x2 + s->dx && y >= it->y1 + s->dy && y <= it->y2 + s->dy;
}

bool insideSheet(const PsSheet *s, int x, int y)
{
    return x >= kvx_sheet_left(s) && x <= s->x2 + s->dx && y >= kvx_sheet_top_y(s) && y <= s->y2 + s->dy;
}

// Returns the top sheet, or the whole-screen sheet when none is defined.
PsSheet *current()
{
    if (g_stack.empty()) {
        g_screen.root = true;
        g_screen.x1 = 0;
        g_screen.y1 = 0;
        g_screen.x2 = NPIXEL_X - 1;
        g_screen.y2 = NPIXEL_Y - 1;
        return &g_screen;
    }
    return g_stack.back();
}

// Items are searched in the order they were added, so the first of overlapping items wins.
PsItem *findItem(PsSheet *s, int kind, int x, int y, bool mustBeActive)
{
    for (PsItem *it : s->items)
        if (it->kind == kind && (!mustBeActive || it->activity > 0) && inside(it, x, y))
            return it;
    return nullptr;
}

PsItem *escapeAt(PsSheet *s, int x, int y)
{
    return findItem(s, PS_ESCAPE, x, y, true);
}

// Help buttons are found together with plain buttons. Inactive ones are skipped, so they cannot be
// clicked.
PsItem *buttonAt(PsSheet *s, int x, int y)
{
    for (PsItem *it : s->items)
        if ((it->kind == PS_BUTTON || it->kind == PS_HELP) && it->activity > 0 && inside(it, x, y))
            return it;
    return nullptr;
}

// An explicit OK code comes first, then the first button with the library's OK picture. With
// neither, *has is false and Enter does nothing.
int okCodeOf(const PsSheet *s, bool *has)
{
    *has = true;
    if (s->okSet)
        return s->okCode;
    for (const PsItem *it : s->items)
        if (it->kind == PS_BUTTON && it->raster == &g_okArt.raster)
            return it->code;
    *has = false;
    return 0;
}

// Only the first help button's topic is shown. A sheet without a help button ignores F1.
void showHelp(PsSheet *s)
{
    for (PsItem *it : s->items)
        if (it->kind == PS_HELP) {
            Helpview(it->topic.c_str());
            return;
        }
}

// Follows a pressed button until its release: true when released on it.
bool trackButton(PsItem *b)
{
    paintButton(b, true);
    while (M_LEFT && Get_Mouse_Event()) {
    }
    paintButton(b, false);
    return inside(b, M_XPOS, M_YPOS);
}

const int NO_CODE = KVX_NO_CODE;

// One event of the queue for the sheet: a code that ends the edit, or
// NO_CODE to go on.
int dispatch(PsSheet *s, size_t index)
{
    // The event is copied because kvx_queue_erase below invalidates the queued entry.
    KvxEvent e = *kvx_queue_at(index);
    if (e.type == KVX_EV_KEY) {
        // The loop keeps the last matching keyboard area, so among overlapping areas the one added
        // last receives the key.
        PsItem *area = nullptr;
        for (PsItem *it : s->items)
            if (it->kind == PS_ESCAPE && it->keys && it->activity > 0 && inside(it, M_XPOS, M_YPOS))
                area = it;
        // The offered mark lets a key end the edit once through its area. If the caller leaves the
        // key in the queue, the next dispatch sees it already offered and handles it as a sheet
        // key.
        if (area && !e.offered) {
            // The key stays for the area's owner to read.
            kvx_queue_at(index)->offered = true;
            return area->code;
        }
        // From here on the key is taken out of the queue, whatever it does.
        kvx_queue_erase(index);
        bool has;
        if (e.key == KVX_KEY_ESCAPE)
            return kvx_sheet_break_code(s);
        if (e.key == KVX_KEY_ENTER) {
            int ok = okCodeOf(s, &has);
            // Enter without an OK code keeps the edit going instead of ending with 0.
            return has ? ok : NO_CODE;
        }
        if (e.key == KVX_KEY_F1)
            showHelp(s);
        return NO_CODE;
    }
    // Every event other than a key is removed before it is handled.
    kvx_queue_erase(index);
    if (e.type == KVX_EV_CLOSE)
        return kvx_sheet_break_code(s);
    // The mouse state is updated before M_XPOS, sliders, buttons or fields read it.
    kvx_apply_mouse(e);
    switch (e.type) {
    case KVX_EV_MOVE:
        for (PsItem *it : s->items)
            if (it->kind == PS_ESCAPE && it->mouseMove && it->activity > 0 && inside(it, e.x, e.y))
                return it->code;
        return NO_CODE;
    case KVX_EV_WHEEL:
        if (PsItem *a = kvx_area_at(s, e.x, e.y))
            kvx_area_wheel(a, e.wheel);
        return NO_CODE;
    case KVX_EV_PRESS:
        break;
    default:
        return NO_CODE;
    }
    // Only the left button reaches sliders, buttons and fields, in that order. A slider under the
    // pointer therefore takes the press before a button at the same place.
    if (e.button == 1) {
        if (PsItem *sl = kvx_slider_at(s, e.x, e.y)) {
            kvx_slider_press(sl, e.x, e.y);
            return NO_CODE;
        }
        if (PsItem *b = buttonAt(s, e.x, e.y)) {
            // A press released outside the button does nothing, and the edit goes on.
            if (!trackButton(b))
                return NO_CODE;
            if (b->kind == PS_HELP) {
                Helpview(b->topic.c_str());
                return NO_CODE;
            }
            return b->code;
        }
        bool taken = false;
        // A field that handles the press sets taken and supplies the code to return.
        int code = kvx_field_press(s, e.x, e.y, &taken);
        if (taken)
            return code;
    }
    // Presses of any button reach escape areas, and they come after fields, so a field inside an
    // area takes the left click first.
    if (PsItem *a = escapeAt(s, e.x, e.y))
        return a->code;
    // A click outside gives a code only if Set_ClickOutsideEvent_to_PS set a nonzero one.
    if (!insideSheet(s, e.x, e.y) && s->clickOutside)
        return s->clickOutside;
    return NO_CODE;
}

} // namespace

// ---- Shared with the other parts of the engine -------------------------------------

PsSheet *kvx_sheet_top()
{
    return current();
}

PsSheet *kvx_sheet_drawing()
{
    // While an area of another sheet draws, g_drawing redirects all drawing from the top sheet to
    // that sheet.
    return g_drawing ? g_drawing : current();
}

// Returns the previous target so the caller can put it back after drawing.
PsSheet *kvx_sheet_set_drawing(PsSheet *s)
{
    PsSheet *old = g_drawing;
    g_drawing = s;
    return old;
}

int kvx_sheet_left(const PsSheet *s)
{
    return s->x1 + s->dx;
}

int kvx_sheet_top_y(const PsSheet *s)
{
    return s->y1 + s->dy;
}

int kvx_sheet_title_height(const PsSheet *s)
{
    // Unframed or untitled sheets have no title bar height, even if a title was given.
    return s->frame && !s->title.empty() ? TITLE_BAR : 0;
}

PsItem *kvx_item(int handle)
{
    auto it = g_items.find(handle);
    return it == g_items.end() ? nullptr : it->second;
}

// The item belongs to the sheet and is freed with it in Undefine_Prop_Sheet. It is registered
// under a new handle at once.
PsItem *kvx_item_new(PsSheet *s, int kind)
{
    PsItem *it = new PsItem;
    it->handle = g_nextHandle++;
    it->kind = kind;
    it->sheet = s;
    s->items.push_back(it);
    g_items[it->handle] = it;
    return it;
}

// For example, a sheet with elements 5 and no break code, break button or OK code gives 6.
int kvx_sheet_break_code(const PsSheet *s)
{
    if (s->breakSet)
        return s->breakCode;
    for (const PsItem *it : s->items)
        if (it->kind == PS_BUTTON && it->raster == &g_breakArt.raster)
            return it->code;
    if (s->okSet)
        return s->okCode;
    return s->elements + 1;
}

// The sheet's canvas comes first, at its displaced top left corner, followed by the canvas of each
// scroll area that has one. Without a sheet, the screen canvas is created lazily at screen size.
void kvx_canvas_targets(std::vector<KvxTarget> &out)
{
    out.clear();
    PsSheet *s = kvx_sheet_drawing();
    if (s->root && s->canvas.isNull())
        kvx_canvas_make(s->canvas, NPIXEL_X, NPIXEL_Y, SHEET_COLOUR);
    out.push_back({&s->canvas, kvx_sheet_left(s), kvx_sheet_top_y(s)});
    for (PsItem *it : s->items)
        if (it->kind == PS_SCROLL && !it->canvas.isNull())
            out.push_back({&it->canvas, it->x1 + s->dx, it->y1 + s->dy});
}

void kvx_canvas_touched()
{
    kvx_sheet_drawing()->dirty = true;
}

// The static timer is invalid before the first call, so the first non-always call runs g_sometimes
// at once, and each later call runs it only after 500 ms or more.
void kvx_call_waiting_functions(bool always)
{
    static QElapsedTimer timer;
    if (always) {
        if (g_always && g_alwaysOn)
            g_always();
        return;
    }
    if (!g_sometimes)
        return;
    if (!timer.isValid() || timer.elapsed() >= 500) {
        timer.start();
        g_sometimes();
    }
}

extern "C" {

PS_RASTER *SYMBOLIC_OK_RASTER = &g_okArt.raster;
PS_RASTER *SYMBOLIC_BREAK_RASTER = &g_breakArt.raster;
PS_RASTER *SYMBOLIC_MORE_RASTER = &g_moreArt.raster;
PS_RASTER *SYMBOLIC_HELP_RASTER = &g_helpArt.raster;

// Any null pointer returns 0 and changes nothing. Otherwise the corners are ordered first, even
// when nothing moves.
int Check_Prop_Sheet_Frames(int *x0, int *y0, int *x1, int *y1)
{
    if (!x0 || !y0 || !x1 || !y1)
        return 0;
    if (*x0 > *x1)
        std::swap(*x0, *x1);
    if (*y0 > *y1)
        std::swap(*y0, *y1);
    int moved = 0;
    // Moves the pair back if its end passes the limit, then forward if its start would go below 0,
    // so an oversized rectangle ends up starting at 0. With NPIXEL_X 800, x 700..900 becomes
    // 599..799, and -10..50 becomes 0..60.
    auto fit = [&moved](int *a, int *b, int limit) {
        int shift = 0;
        if (*b > limit - 1)
            shift = limit - 1 - *b;
        if (*a + shift < 0)
            shift = -*a;
        if (shift) {
            *a += shift;
            *b += shift;
            moved = 1;
        }
    };
    fit(x0, x1, NPIXEL_X);
    fit(y0, y1, NPIXEL_Y);
    return moved;
}

int Define_Prop_Sheet(int x0, int y0, int x1, int y1, int frame, int flags,
                      const char *title, int elements, int modal)
{
    // When the stack is full, the function returns before reading the no-frame flag, so the flag
    // stays for the next sheet.
    if (g_stack.size() >= SHEET_STACK)
        return 0;
    PsSheet *s = new PsSheet;
    s->x1 = std::min(x0, x1);
    s->y1 = std::min(y0, y1);
    s->x2 = std::max(x0, x1);
    s->y2 = std::max(y0, y1);
    s->frame = frame;
    s->flags = flags;
    s->title = title ? title : "";
    s->elements = elements;
    s->modal = modal;
    if (g_noFrameNext) {
        s->frame = 0;
        g_noFrameNext = false;
    }
    g_stack.push_back(s);
    // Only the background and frame are painted here; buttons paint themselves as they are added.
    paintSheet(s);
    return 1;
}

void Undefine_Prop_Sheet(void)
{
    if (g_stack.empty())
        return;
    PsSheet *s = g_stack.back();
    g_stack.pop_back();
    // The presenter's window is closed before the sheet is freed.
    kvx_present_close(s);
    // This prevents drawing from being sent to a freed sheet.
    if (g_drawing == s)
        g_drawing = nullptr;
    // The handles of all of the sheet's items become unknown, and the displacement pointers
    // registered on the sheet go with it.
    for (PsItem *it : s->items) {
        g_items.erase(it->handle);
        delete it;
    }
    delete s;
    kvx_present_update();
}

// Sets activated so that Edit_Prop_Sheet does not activate again. Scroll areas are redrawn only
// while active; buttons and fields are repainted whatever their state.
void Activate_Prop_Sheet(void)
{
    PsSheet *s = current();
    s->activated = true;
    for (PsItem *it : s->items) {
        if (it->kind == PS_BUTTON || it->kind == PS_HELP)
            paintButton(it, false);
        else if (it->kind == PS_FLOAT || it->kind == PS_REGISTER || it->kind == PS_ALTBUT)
            kvx_field_paint(it);
        else if (it->kind == PS_SCROLL && it->activity > 0)
            kvx_area_redraw(it);
    }
    kvx_present_update();
}

int Edit_Prop_Sheet(void)
{
    if (g_stack.empty())
        return -1;
    PsSheet *s = g_stack.back();
    if (!s->activated)
        Activate_Prop_Sheet();
    // With a script in the queue, no window is shown. With an empty queue and no presenter
    // allowed, the edit ends at once with the break code.
    if (kvx_queue_size() == 0) {
        if (!kvx_presenter_allowed())
            return kvx_sheet_break_code(s);
        kvx_present_show(s);
    }
    if (g_sometimes)
        g_sometimes();
    for (;;) {
        // The always function runs before each event is waited for or handled.
        kvx_call_waiting_functions(true);
        // When waiting yields no input, held buttons are released and the edit ends with the break
        // code.
        if (kvx_queue_size() == 0 && !kvx_wait_input(-1)) {
            kvx_release_buttons();
            return kvx_sheet_break_code(s);
        }
        if (kvx_queue_size() == 0)
            continue;
        // Only the front event is handled each time; dispatch removes it or marks it offered.
        int code = dispatch(s, 0);
        if (code != NO_CODE)
            return code;
    }
}

// The pointers are kept in the sheet and get the current displacement now.
void Prop_Sheet_Displacement(int *dx, int *dy)
{
    PsSheet *s = current();
    s->pdx = dx;
    s->pdy = dy;
    if (dx)
        *dx = s->dx;
    if (dy)
        *dy = s->dy;
}

void Inquire_Prop_Sheet_Displacement(int *dx, int *dy)
{
    PsSheet *s = current();
    if (dx)
        *dx = s->dx;
    if (dy)
        *dy = s->dy;
}

// breakSet lets any code, 0 included, win over the button and element rules of
// kvx_sheet_break_code.
void Set_Windows_Break_Button(int code)
{
    PsSheet *s = current();
    s->breakCode = code;
    s->breakSet = true;
}

void Set_Windows_OK_Button(int code)
{
    PsSheet *s = current();
    s->okCode = code;
    s->okSet = true;
}

// A code of 0 turns the click outside off again, because dispatch tests the code for nonzero.
void Set_ClickOutsideEvent_to_PS(int code)
{
    current()->clickOutside = code;
}

void Set_NoFrameFlag_to_Next_PropSheet(void)
{
    g_noFrameNext = true;
}

void Set_Prop_Sheet_Screen_Base(int x1, int y1, int x2, int y2)
{
    g_screenBase[0] = x1;
    g_screenBase[1] = y1;
    g_screenBase[2] = x2;
    g_screenBase[3] = y2;
}

void KVXSetMinMaxSize(int, int)
{
}

// The button is painted at once on the current sheet's canvas at its undisplaced position plus the
// sheet's displacement.
int Add_Single_Button_to_PS(int x, int y, int, int code, const char *text,
                            const PS_RASTER *raster, int)
{
    PsSheet *s = current();
    PsItem *b = kvx_item_new(s, PS_BUTTON);
    b->code = code;
    b->text = text ? text : "";
    b->raster = raster;
    int w, h;
    buttonSize(b, &w, &h);
    b->x1 = x;
    b->y1 = y;
    b->x2 = x + w - 1;
    b->y2 = y + h - 1;
    paintButton(b, false);
    return b->handle;
}

// A help button always uses the help picture, so its size is that picture plus one pixel of frame
// on each side.
int Add_Help_to_PS(int x, int y, int, int, int, const char *topic)
{
    PsSheet *s = current();
    PsItem *b = kvx_item_new(s, PS_HELP);
    b->raster = &g_helpArt.raster;
    b->topic = topic ? topic : "";
    b->x1 = x;
    b->y1 = y;
    b->x2 = x + b->raster->width + 1;
    b->y2 = y + b->raster->height + 1;
    paintButton(b, false);
    return b->handle;
}

// Escape areas are never painted. Corners may come in any order.
int Add_Escape_Area_to_PS(int x0, int y0, int x1, int y1, int, int code)
{
    PsItem *a = kvx_item_new(current(), PS_ESCAPE);
    a->x1 = std::min(x0, x1);
    a->y1 = std::min(y0, y1);
    a->x2 = std::max(x0, x1);
    a->y2 = std::max(y0, y1);
    a->code = code;
    return a->handle;
}

// Unknown handles are ignored. The flag is set on an item of any kind, but only escape areas read
// it.
void Set_Escape_Area_to_MouseMoveEvent(int handle, int on)
{
    if (PsItem *a = kvx_item(handle))
        a->mouseMove = on != 0;
}

void Set_Escape_Area_to_KeyboardEvent(int handle, int on)
{
    if (PsItem *a = kvx_item(handle))
        a->keys = on != 0;
}

// Buttons, help buttons and fields repaint only when the state changes. Active scroll areas redraw
// on every call, and sliders on every call.
int Change_Activity_PS(int handle, int state)
{
    PsItem *it = kvx_item(handle);
    if (!it)
        return 0;
    int old = it->activity;
    it->activity = state;
    switch (it->kind) {
    case PS_BUTTON:
    case PS_HELP:
        if (old != state)
            paintButton(it, false);
        break;
    case PS_SCROLL:
        if (state > 0)
            kvx_area_redraw(it);
        break;
    case PS_FLOAT:
    case PS_ALTBUT:
        if (old != state)
            kvx_field_paint(it);
        break;
    case PS_VSLIDER:
    case PS_HSLIDER:
        kvx_slider_draw(it);
        break;
    default:
        break;
    }
    return old;
}

// Any positive activity counts as active, matching the tests in dispatch.
int ActivState_of_Button_PS(int handle)
{
    PsItem *it = kvx_item(handle);
    return it && it->activity > 0 ? 1 : 0;
}

void Change_Action_State_PS(int handle, int state)
{
    if (PsItem *it = kvx_item(handle))
        it->action = state;
}

void Set_Comment_to_Button_PS(int handle, const char *text)
{
    if (PsItem *it = kvx_item(handle))
        it->comment = text ? text : "";
}

void Reset_Button_Frame(int handle)
{
    PsItem *it = kvx_item(handle);
    if (it && (it->kind == PS_BUTTON || it->kind == PS_HELP))
        paintButton(it, false);
}

// The grab takes the area inside the one-pixel frame of the button's own sheet. The button is then
// repainted, which draws the new face with its frame.
void Snap_Colored_Layout_of_Single_Button(int handle)
{
    PsItem *it = kvx_item(handle);
    if (!it || it->kind != PS_BUTTON)
        return;
    // What the caller drew over the button becomes its face.
    PsSheet *s = it->sheet;
    {
        OwnPaint own(s);
        it->face = kvx_grab(it->x1 + s->dx + 1, it->y1 + s->dy + 1, it->x2 + s->dx - 1, it->y2 + s->dy - 1);
    }
    paintButton(it, false);
}

// For example, x1 10 and x2 73 with dx 0 put the pointer at x 41 plus the sheet's displacement.
void Move_Mouse_Cursor_to_Button_of_PS(int handle, int dx, int dy)
{
    if (const PsItem *it = kvx_item(handle))
        msStCu((it->x1 + it->x2) / 2 + it->sheet->dx + dx, (it->y1 + it->y2) / 2 + it->sheet->dy + dy);
}

void Set_CallSometimesFunc_to_PS(void (*function)(void))
{
    g_sometimes = function;
}

void Define_Call_Allways_Function(void (*function)(void))
{
    g_always = function;
}

void Activate_Call_Allways_Function(int on)
{
    g_alwaysOn = on;
}

// Negative values without a case here (such as -5 or -7) and values of 16 and above give black; -6
// is the same grey as -3.
int GetKVXColor(int n)
{
    static const int palette[16] = {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080,
                                    0x808000, 0xC0C0C0, 0x808080, 0x0000FF, 0x00FF00, 0x00FFFF,
                                    0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
    switch (n) {
    case -1: return SHEET_COLOUR;
    case -2: return LIGHT;
    case -3: return SHADOW;
    case -4: return TITLE_COLOUR;
    case -6: return SHADOW;
    case -9: return 0x000000;
    default: return n >= 0 && n < 16 ? palette[n] : 0x000000;
    }
}

// The caller's foreground colour is saved and restored. Styles 1 and 3 are raised; 2, 4 and above,
// and 0 or below are sunken. Styles 3 and above draw two rings, the inner one inset by k pixels.
void Draw_Funny_Area_to_PS(int style, int x1, int y1, int x2, int y2, int flag)
{
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    int colour = pxQFgc();
    if (flag) {
        pxFgc(SHEET_COLOUR);
        pxRect(x1, y1, x2, y2);
    }
    bool raised = style == 1 || style == 3;
    int width = style >= 3 ? 2 : 1;
    int a = raised ? LIGHT : SHADOW, b = raised ? DARK : LIGHT;
    for (int k = 0; k < width; ++k) {
        pxFgc(k ? (raised ? 0xE8E8E8 : DARK) : a);
        pxLine(x1 + k, y1 + k, x2 - k, y1 + k);
        pxLine(x1 + k, y1 + k, x1 + k, y2 - k);
        pxFgc(k ? (raised ? SHADOW : 0xE8E8E8) : b);
        pxLine(x1 + k, y2 - k, x2 - k, y2 - k);
        pxLine(x2 - k, y1 + k, x2 - k, y2 - k);
    }
    pxFgc(colour);
}

// A font above 0 is switched in only for this text. Mode 2 first draws a light copy one pixel
// right and down, then the black text over it.
void Draw_Funny_Text_to_PS(int x, int y, const char *text, int font, int mode)
{
    if (!text)
        return;
    int colour = pxQFgc();
    bool own = font > 0;
    if (own)
        Pop_RFont(font);
    if (mode == 2) {
        pxFgc(LIGHT);
        pxText(x + 1, y + 1, text, -1);
    }
    pxFgc(mode == 1 || mode == 2 ? 0x000000 : mode == -1 ? SHADOW : colour);
    pxText(x, y, text, -1);
    if (own)
        Push_RFont();
    pxFgc(colour);
}

// The box is filled first, so the frame is drawn with flag 0 to avoid filling it again.
void Draw_Prop_Sheet_Box(int x1, int y1, int x2, int y2)
{
    int colour = pxQFgc();
    pxFgc(SHEET_COLOUR);
    pxRect(x1, y1, x2, y2);
    pxFgc(colour);
    Draw_Funny_Area_to_PS(3, x1, y1, x2, y2, 0);
}

// Creates the parent folders first. Returns 0 for a null canvas or a failed save.
int KVXSheetCanvasSave(const char *path)
{
    if (!path)
        return 0;
    QImage img = KVXSheetCanvas();
    QFileInfo fi(QString::fromLocal8Bit(path));
    QDir().mkpath(fi.absolutePath());
    return !img.isNull() && img.save(fi.absoluteFilePath(), "PNG") ? 1 : 0;
}

// Unknown handles and handles of items that are not scroll areas give a null picture, so nothing
// is written and the result is 0.
int KVXScrollAreaCanvasSave(int area, const char *path)
{
    if (!path)
        return 0;
    QImage img = KVXScrollAreaCanvas(area);
    QFileInfo fi(QString::fromLocal8Bit(path));
    QDir().mkpath(fi.absolutePath());
    return !img.isNull() && img.save(fi.absoluteFilePath(), "PNG") ? 1 : 0;
}

} // extern "C"

// Without a sheet, the screen canvas is created at screen size on first use.
QImage KVXSheetCanvas()
{
    PsSheet *s = current();
    if (s->root && s->canvas.isNull())
        kvx_canvas_make(s->canvas, NPIXEL_X, NPIXEL_Y, SHEET_COLOUR);
    return s->canvas;
}

QImage KVXScrollAreaCanvas(int area)
{
    PsItem *it = kvx_item(area);
    return it && it->kind == PS_SCROLL ? it->canvas : QImage();
}
