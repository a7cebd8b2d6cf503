// The drop-down editors of string lists and symbol lists: a panel over the
// sheet in which the user picks an entry with the mouse, the wheel, a slider
// or the arrow keys; the choice goes into the member's bound index.
#include "scview.h"
#include "svamasks.h"

#include <algorithm>
#include <string.h>

#include "platform/velkdraw.h"
#include "platform/velkinput.h"
#include "platform/velkwin.h"

namespace {

// The open panel.
struct Panel {
    // The member being edited. It is null while no panel is open, and draw_panel and both refresh
    // functions test for that before drawing.
    SVA_MEMBER *member = nullptr;
    // True for a symbol list. draw_panel then draws picture strips instead of text rows, and only
    // Refresh_Symbollist_Area redraws the panel.
    bool symbols = false;
    int x = 0;                       // the field's x (texts start there)
    // The panel box in screen pixels. edit derives right as left + W and bottom as top + n * R +
    // 6.
    int left = 0, top = 0, right = 0, bottom = 0;
    // R is the row pitch (13 for strings, symbol height + 4 for symbols), n the rows shown and
    // count the entries. A slider appears only when n < count, for example 8 shown of 20.
    int W = 0, R = 13, n = 0, count = 0;
    int f = 0, c = 0;                // first shown entry, highlighted entry
    bool highlight = true;           // false while the mouse is outside
    bool slider = false;
    // Slider values set in edit: T is the thumb height, P the thumb's offset below the track start
    // at top + 16, and S the track pixels per row of scrolling.
    int T = 0, P = 0;
    double S = 0;
};

// edit copies the panel here before running it, so scrolling done inside run is what the refresh
// functions redraw.
Panel g_panel;
int BACKGROUND, BLACK, HIGHLIGHT, TRACK, WHITE;

// Maps the fixed RGB values to the nearest colours on the first call only; later calls return at
// once.
void colours_once()
{
    static int done = 0;
    if (done)
        return;
    done = 1;
    BACKGROUND = Nearest_RGB_Color(235, 255, 255);
    BLACK = Nearest_RGB_Color(0, 0, 0);
    HIGHLIGHT = Nearest_RGB_Color(0, 80, 150);
    TRACK = Nearest_RGB_Color(201, 237, 237);
    WHITE = Nearest_RGB_Color(255, 255, 255);
}

void thumb_follows(Panel &p)
{
    // The thumb offset is S * f rounded; with S = 2.5 and f = 3 it is 7.5 + 0.5, giving 8.
    if (p.slider)
        p.P = (int)(p.S * p.f + 0.5);
}

void set_first(Panel &p, int f)
{
    // f is clamped to 0..count - n; with 20 entries and 8 rows shown, the first row is at most 12.
    p.f = std::clamp(f, 0, std::max(p.count - p.n, 0));
    thumb_follows(p);
}

void draw_panel(Panel &p)
{
    if (!p.member)
        return;
    // The buffer and foreground colour in force are kept here and set back at the end, so the
    // caller's drawing state is unchanged.
    int buff = pxBuff(-1);
    int colour = pxQFgc();
    pxFgc(BACKGROUND);
    pxRect(p.left, p.top, p.right, p.bottom);
    pxFgc(BLACK);
    // The frame uses a line style set here, and pxSLn(0) resets it before the rows are drawn.
    pxSULn(0xaaaaaaaau);
    pxLine(p.left, p.top, p.right, p.top);
    pxLine(p.right, p.top, p.right, p.bottom);
    pxLine(p.right, p.bottom, p.left, p.bottom);
    pxLine(p.left, p.bottom, p.left, p.top);
    pxSLn(0);
    SVA_MEMBER *m = p.member;
    for (int i = 0; i < p.n; ++i) {
        // Row i shows entry f + i. t is that row's top edge.
        int e = p.f + i, t = p.top + i * p.R;
        bool lit = p.highlight && e == p.c;
        if (!p.symbols) {
            if (lit) {
                pxFgc(HIGHLIGHT);
                pxRect(p.left + 2, t + 2, p.right - 2, t + 16);
            }
            // With no entry table the row shows only its highlight bar.
            const STRINGLIST_EINTRAG *entry = m->entries ? &m->entries[e] : nullptr;
            if (entry && entry->text) {
                pxFgc(lit ? BACKGROUND : entry->colour);
                // The member's font is selected only for this text and released right after.
                Pop_RFont(m->font);
                // The base line is the bottom of the row; for row 2 it is top + 39.
                pxText(p.x, p.top + i * 13 + 13, entry->text, -1);
                Push_RFont();
            }
        } else {
            // Entry e is the strip from y e * h to e * h + h of the picture named by the member's
            // text; with h = 16, entry 3 spans 48 to 64.
            int w = m->x2, h = m->y2;
            if (lit) {
                pxFgc(WHITE);
                pxRect(p.left + 3, t + 3, p.left + w + 3, t + h + 3);
            }
            pxDrawPartialTransparentDIB(m->text, 0, e * h, w, e * h + h, p.left + 3, t + 3, p.left + w + 2, t + h + 2,
                                        201, -1, 255, 255, 255);
            if (lit) {
                pxFgc(HIGHLIGHT);
                // k = 0 draws the outer box and k = 1 the box one pixel inside it, giving a
                // two-pixel highlight frame.
                for (int k = 0; k < 2; ++k) {
                    int a = p.left + 1 + k, b = t + 1 + k, c = p.left + w + 4 - k, d = t + h + 4 - k;
                    pxLine(a, b, c, b);
                    pxLine(c, b, c, d);
                    pxLine(c, d, a, d);
                    pxLine(a, d, a, b);
                }
            }
        }
    }
    // The slider takes the right 15 pixels: the up arrow at the top, the down arrow at the bottom,
    // and between them the track from top + 16 to bottom - 16 with the thumb at P, T pixels high.
    if (p.slider) {
        pxFgc(BACKGROUND);
        pxRect(p.right - 15, p.top + 1, p.right - 1, p.bottom - 1);
        pxFgc(BLACK);
        pxMask(p.right - 15, p.top + 3, p.right - 3, p.top + 15, MASK_LIST_UP, 2);
        pxMask(p.right - 15, p.bottom - 15, p.right - 3, p.bottom - 3, MASK_LIST_ARROW, 2);
        pxFgc(TRACK);
        pxRect(p.right - 13, p.top + 16, p.right - 5, p.bottom - 16);
        int a = p.right - 15, b = p.top + 16 + p.P, c = p.right - 3, d = p.top + 16 + p.P + p.T;
        pxFgc(BACKGROUND);
        pxRect(a, b, c, d);
        pxFgc(BLACK);
        pxLine(a, b, c, b);
        pxLine(c, b, c, d);
        pxLine(c, d, a, d);
        pxLine(a, d, a, b);
    }
    pxFgc(colour);
    pxBuff(buff);
    pxFlsh();
}

bool in_panel(const Panel &p, int x, int y)
{
    // All four edges count as inside.
    return x >= p.left && x <= p.right && y >= p.top && y <= p.bottom;
}

// The highlighted row follows the mouse.
void track_mouse(Panel &p, int x, int y)
{
    p.highlight = in_panel(p, x, y);
    // Over the slider column the highlight stays where it is.
    if (!p.highlight || (p.slider && x >= p.right - 14))
        return;
    // Example: top 100, R 13, y 130 gives (130 - 102) / 13 = 2, so with f = 5 the highlight goes
    // to entry 7.
    p.c = std::clamp(p.f + (y - p.top - 2) / p.R, 0, p.count - 1);
}

// Holds an arrow of the slider: a row every 100 ms until the release.
void hold_arrow(Panel &p, int step)
{
    for (;;) {
        int f = p.f;
        set_first(p, p.f + step);
        // The highlight moves by the same amount as the first row, so it keeps its screen row; at
        // either end f stops and c stays put.
        p.c = std::clamp(p.c + (p.f - f), 0, p.count - 1);
        draw_panel(p);
        KVX_MESSAGE m;
        InitKVXMessage(&m);
        m.timeout = 100;
        // A message or the 100 ms timeout both lead to another step while the button is held. The
        // loop ends on release, on a left-up message, or when nothing came and no events can come.
        int got = GetKVXMessage(0x40000001, &m);
        if (!M_LEFT || (got == 0 && !KVXEventsCanCome()) || got == KVX_MSG_LEFT_UP)
            return;
    }
}

void drag_thumb(Panel &p)
{
    // The drag is measured from the press. The thumb's start offset plus the mouse's movement,
    // divided by S, gives the first row; with P0 = 20, a move of 10 and S = 2.5, (29.5) / 2.5 =
    // 11.8, so row 11.
    int P0 = p.P, y0 = M_YPOS;
    while (M_LEFT) {
        KVX_MESSAGE m;
        InitKVXMessage(&m);
        int got = GetKVXMessage(0x21, &m);
        if ((got == 0 && !KVXEventsCanCome()) || !M_LEFT)
            return;
        int f = (int)((P0 + M_YPOS - y0 - 0.5) / p.S);
        set_first(p, f);
        // Keeps the highlight inside the rows now shown.
        p.c = std::clamp(p.c, p.f, p.f + p.n - 1);
        draw_panel(p);
    }
}

// Runs the open panel; 1 when left with Enter.
int run(Panel &p)
{
    // Enter writes c through bound and returns 1. A left click inside the panel also writes c but
    // returns 0. Other keys, a click outside, a sheet message or an exhausted queue return 0
    // without writing.
    int *bound = p.member->bound;
    for (;;) {
        KVX_MESSAGE m;
        InitKVXMessage(&m);
        int got = GetKVXMessage(0x14022, &m);
        if ((got == 0 && !KVXEventsCanCome()) || got == KVX_MSG_SHEET)
            return 0;
        if (got == KVX_MSG_KEY) {
            int k = getkey();
            if (k == KVX_KEY_UP || k == KVX_KEY_DOWN) {
                // Moves by one within 0..count - 1, then scrolls just enough to keep c on screen.
                p.c = std::clamp(p.c + (k == KVX_KEY_UP ? -1 : 1), 0, p.count - 1);
                if (p.c < p.f)
                    set_first(p, p.c);
                else if (p.c >= p.f + p.n)
                    set_first(p, p.c - p.n + 1);
                // A key move shows the highlight again even if the mouse is outside.
                p.highlight = true;
                draw_panel(p);
                continue;
            }
            if (k == KVX_KEY_ENTER) {
                *bound = p.c;
                return 1;
            }
            return 0;
        }
        if (got == KVX_MSG_WHEEL) {
            // The wheel scrolls only with a slider and the mouse over the panel. A negative
            // M_SCROLL moves one row down, and the highlight moves with it.
            if (p.slider && in_panel(p, M_XPOS, M_YPOS)) {
                if (M_SCROLL < 0 && p.f < p.count - p.n) {
                    set_first(p, p.f + 1);
                    p.c = std::min(p.c + 1, p.count - 1);
                } else if (M_SCROLL > 0 && p.f > 0) {
                    set_first(p, p.f - 1);
                    p.c = std::max(p.c - 1, 0);
                }
                draw_panel(p);
            }
            continue;
        }
        if (got == KVX_MSG_MOVE) {
            track_mouse(p, M_XPOS, M_YPOS);
            draw_panel(p);
            continue;
        }
        // The left button went down.
        int mx = M_XPOS, my = M_YPOS;
        // A press in the slider column: the top 14 pixels act as the up arrow and the bottom band
        // as the down arrow. Above the thumb jumps to the start, below it jumps to the end, and on
        // the thumb it drags.
        if (p.slider && in_panel(p, mx, my) && mx >= p.right - 14 && mx < p.right - 3) {
            if (my <= p.top + 14)
                hold_arrow(p, -1);
            else if (my >= p.bottom - 14 && my < p.bottom - 3)
                hold_arrow(p, 1);
            else if (my < p.top + 16 + p.P)
                set_first(p, 0);
            else if (my > p.top + 16 + p.P + p.T)
                set_first(p, p.count - p.n);
            else
                drag_thumb(p);
            p.c = std::clamp(p.c, p.f, p.f + p.n - 1);
            draw_panel(p);
            continue;
        }
        track_mouse(p, mx, my);
        // Reads mouse events until the button is up; the test below uses the press position, not
        // the release position.
        while (M_LEFT && Get_Mouse_Event()) {
        }
        if (in_panel(p, mx, my))
            *bound = p.c;
        return 0;
    }
}

// Opening, running and closing, shared by both lists.
int edit(Panel &p, int mark_x1, int mark_y1, int mark_x2, int mark_y2)
{
    // Draws the red marker, sizes the panel, saves what lies under it, confines the mouse, runs,
    // then undoes these steps in reverse.
    colours_once();
    int colour = pxQFgc();
    pxFgc(Nearest_RGB_Color(255, 0, 0));
    pxMask(mark_x1, mark_y1, mark_x2, mark_y2, MASK_LIST_MARK, 2);
    p.right = p.left + p.W;
    // n rows plus 6 pixels of border; 8 rows of 13 give 110.
    p.bottom = p.top + p.n * p.R + 6;
    int height = p.bottom - p.top;
    // An out-of-range bound value starts at the nearest entry.
    p.c = std::clamp(*p.member->bound, 0, p.count - 1);
    p.slider = p.n < p.count;
    if (p.slider) {
        // The thumb's share of the track (height - 32) is n / count, with at least 6 pixels.
        // Example: height 110, n 8, count 20 gives T = 78 * 8 / 20 = 31 and S = 47 / 12, about
        // 3.9.
        p.T = std::max(6, (height - 32) * p.n / p.count);
        p.S = (double)(height - 32 - p.T) / (p.count - p.n);
        // Opens with the current entry near the middle of the rows shown.
        set_first(p, p.c - p.n / 2);
    } else {
        p.f = 0;
    }
    p.highlight = true;
    int vx1, vy1, vx2, vy2;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    pxView(p.left, p.top, p.right, p.bottom);
    void *under = Save_Screen_Rectangle(p.left, p.top, p.right, p.bottom);
    Save_Mouse_Position();
    Pop_Mouse_Move_Restriction(p.left, p.top, p.right, p.bottom);
    // Puts the cursor on the current row: 6 pixels into a string row, or halfway into a symbol
    // row.
    msStCu(p.left + p.W / 2, p.top + (p.c - p.f) * p.R + (p.symbols ? p.R / 2 : 6));
    // From here on only g_panel changes; p keeps its state from before the run.
    g_panel = p;
    draw_panel(g_panel);
    int result = run(g_panel);
    Restore_Screen_Rectangle(under);
    pxView(vx1, vy1, vx2, vy2);
    Push_Mouse_Move_Restriction();
    Restore_Mouse_Position();
    // The empty panel has no member, so later refresh calls draw nothing.
    g_panel = Panel();
    pxFgc(colour);
    pxFlsh();
    return result;
}

} // namespace

extern "C" {

int Edit_Stringlist(int x, int y, SVA_MEMBER *member)
{
    // Without a member, a bound index or entries, nothing opens and 0 is returned.
    if (!member || !member->bound || member->extra <= 0)
        return 0;
    Panel p;
    p.member = member;
    p.x = x;
    p.count = member->extra;
    p.left = x - 7;
    // The member's value (the field width from its adder) is rounded up to even, plus 32.
    p.W = member->value + (member->value & 1) + 32;
    p.R = 13;
    // Placement: below when all rows fit with 30 pixels to spare, else above when they fit there,
    // else on the larger side with as many rows as fit. Example: 10 entries need 136; with y = 500
    // and 768 pixels, 238 are free below, so top = 505.
    int full = p.count * 13 + 6;
    p.n = p.count;
    if (full < NPIXEL_Y - y - 30) {
        p.top = y + 5;
    } else if (full < y - 30) {
        p.top = y - full - 13;
    } else if (y - 48 > NPIXEL_Y - y - 48) {
        p.n = (y - 48) / 13;
        // This makes top + n * 13 equal y - 19, so the panel's bottom lies at y - 13 whatever n
        // is.
        p.top = (y - 48) % 13 + 29;
    } else {
        p.n = (NPIXEL_Y - y - 48) / 13;
        p.top = y + 5;
    }
    // At least one row and never more than the entries.
    p.n = std::clamp(p.n, 1, p.count);
    return edit(p, p.left + p.W - 14, y - 9, p.left + p.W - 4, y + 1);
}

int Edit_Symbollist(int area_top, int area_bottom, int x, int y, SVA_MEMBER *member)
{
    // A symbol list also needs a positive symbol height, because R and the picture strips are
    // built on it.
    if (!member || !member->bound || member->extra <= 0 || member->y2 <= 0)
        return 0;
    Panel p;
    p.member = member;
    p.symbols = true;
    p.x = x;
    p.count = member->extra;
    int w = member->x2, h = member->y2;
    p.left = x;
    p.W = w + (w & 1) + 20;
    p.R = h + 4;
    int full = p.count * p.R + 6;
    // B is the first y under the field: y + h + 5, plus 1 when h is even. For h = 16 it is y + 22.
    int B = y + h + ((h & 1) ? 0 : 1) + 5;
    p.n = p.count;
    // The same order as for strings, but within area_top..area_bottom.
    if (full < area_bottom - B - 7) {
        p.top = B;
    } else if (full < y - area_top - 15) {
        p.top = y - full;
    } else if (area_bottom - B < y - area_top - 8) {
        p.n = (y - area_top - 33) / p.R;
        // Here the panel's bottom, top + n * R + 6, lands exactly on y.
        p.top = y - p.n * p.R - 6;
    } else {
        p.n = (area_bottom - B - 25) / p.R;
        p.top = B;
    }
    // If the chosen side shows under a third of the entries and more rows fit below on the whole
    // screen, the panel moves below with at most half of them. Example: 30 entries, n = 8, below =
    // 20 gives n = 15.
    int below = (NPIXEL_Y - y - p.R - 10) / p.R;
    if (p.n * 3 < p.count && below > p.n) {
        p.n = std::min(below, p.count / 2);
        p.top = B;
    }
    p.n = std::clamp(p.n, 1, p.count);
    return edit(p, x + p.W - 14, y + 4, x + p.W - 4, y + 15);
}

void Refresh_Stringlist_Area(void)
{
    // Redraws only an open panel of a string list.
    if (g_panel.member && !g_panel.symbols)
        draw_panel(g_panel);
}

void Refresh_Symbollist_Area(void)
{
    // Redraws only an open panel of a symbol list.
    if (g_panel.member && g_panel.symbols)
        draw_panel(g_panel);
}

} // extern "C"
