// Roll-over buttons and comments of the view areas: the areas watched by the
// idle check, the buttons that change their look under the mouse, the
// comments of elements, and the idle check that shows and hides both.
#include "varollover.h"

#include "scview.h"
#include "vaareainfo.h"
#include "vafields.h"
#include "sheettools.h"
#include "vatext.h"

#include "base/kvxalloc.h"
#include "platform/velkdraw.h"
#include "platform/velkinput.h"
#include "platform/velksheet.h"
#include "platform/velkwin.h"

#include <stdio.h>
#include <string.h>

// Draws roll-over highlights and comment boxes over the view areas of a sheet while the window
// library's idle function runs. VA_RollOverStart registers areas and, on the first one, installs
// _VA_CheckMousePos as that function; VA_RollOverEnd removes them and switches it off when none is
// left. The roll-over button functions and VA_RollOverAddComment add rows to the VA_RO_BUT and COM
// tables, taking each box from the XL_COM, YO_COM, XR_COM and YU_COM globals left by the last
// element added. On each idle call the mouse is mapped into content coordinates and the first row
// under it is found. The screen under a drawn box is saved so it can be put back when the mouse
// leaves.
VA_COM_ROW COM[VA_COM_MAX];
VA_RO_BUT_ROW VA_RO_BUT[VA_RO_BUT_MAX];
// Set to 1 by the first VA_RollOverStart and back to 0 when the last area ends; the roll-over
// button and comment functions return at once while it is 0.
int ROLLOVER_AKITV = 0;

namespace {

// What the idle check shows between its calls: a comment box or a
// highlighted button, each with the screen it covers.
struct Shown {
    bool on = false;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // Buffer grown by save_screen to the largest amount pxQSvR has asked for, with size holding
    // that capacity; it is kept and reused from one box to the next.
    void *saved = nullptr;
    long size = 0;
};
Shown g_comment, g_highlight;
// Row of VA_RO_BUT highlighted now, so the idle check can redraw its normal picture on leaving; -1
// when none.
int g_lastButton = -1;

void copy_name(char *out, size_t size, const char *name)
{
    // A null name becomes an empty string; longer names are cut to the buffer size, and snprintf
    // keeps the result terminated.
    snprintf(out, size, "%s", name ? name : "");
}

void save_screen(Shown &s, int x1, int y1, int x2, int y2)
{
    // The buffer is regrown only when the rectangle needs more than it already holds, so a box
    // smaller than an earlier one reuses the buffer as it is.
    long need = pxQSvR(x1, y1, x2, y2);
    if (need > s.size) {
        s.saved = iRealloc_(s.saved, (size_t)need, 0);
        s.size = need;
    }
    pxSvRc(x1, y1, x2, y2, s.saved);
    s.x1 = x1;
    s.y1 = y1;
    s.x2 = x2;
    s.y2 = y2;
    // Marks the box as shown, which tells the idle check there is something to put back.
    s.on = true;
}

void restore_screen(Shown &s)
{
    // Nothing is drawn back when nothing was saved; the flag is cleared in any case.
    if (s.on && s.saved)
        pxStRc(s.x1, s.y1, s.x2, s.y2, s.saved);
    s.on = false;
}

// The next row of a table of 100: a further one overwrites the last.
int next_row(int count, int max)
{
    // With max 100, counts 0 to 99 get their own row and any count of 100 or more gets row 99.
    return count < max ? count : max - 1;
}

// The mouse in content coordinates of the current area, and the shift from
// content to screen.
struct Frame {
    // sx, sy are the slider positions; ox, oy the shift from content to screen; mx, my the mouse
    // in content coordinates.
    int sx = 0, sy = 0, ox = 0, oy = 0;
    int mx = 0, my = 0;
};

Frame frame_now()
{
    Frame f;
    Inquire_Scrollable_View_Area_Sliders(VA_GetArea(), &f.sx, &f.sy);
    // Screen x of content x 0 is the area offset through DX (0 when null) plus the area's left
    // XA_COM, less the scrolled amount: with *DX 100, XA_COM 10 and slider 30, ox is 80, and a
    // mouse at screen x 200 gives mx 120.
    f.ox = (DX ? *DX : 0) + XA_COM - f.sx;
    f.oy = (DY ? *DY : 0) + YA_COM - f.sy;
    f.mx = M_XPOS - f.ox;
    f.my = M_YPOS - f.oy;
    return f;
}

bool strictly_inside(const Frame &f, int xl, int xr, int yo, int yu)
{
    // Strict comparisons, so a mouse lying on an edge of the box counts as outside.
    return f.mx > xl && f.mx < xr && f.my > yo && f.my < yu;
}

void draw_comment(const VA_COM_ROW &c, const Frame &f)
{
    // The box starts at the element's horizontal middle, or ends there for align 3: with xl 40, xr
    // 100 and width 80 it spans 70 to 150, or -10 to 70 for align 3, before the shift ox is added.
    int left = (int)((c.xl + c.xr) * 0.5) + f.ox;
    if (c.align == 3)
        left -= c.width;
    // Placed 5 pixels below the element's bottom when below is set, else so that its bottom lies 5
    // pixels above the element's top.
    int top = (c.below ? c.yu + 5 : c.yo - 5 - c.height) + f.oy;
    int right = left + c.width, bottom = top + c.height;
    // The screen is saved before painting so restore_screen can put it back when the mouse leaves.
    save_screen(g_comment, left, top, right, bottom);
    // Font and colour are read now and set back at the end, leaving the window's drawing state as
    // it was found.
    int font = pxQFnt(), colour = pxQFgc();
    pxFgc(Nearest_Color_Index(255, 255, 255));
    pxRect(left, top, right, bottom);
    pxFgc(Nearest_Color_Index(64, 64, 64));
    pxLine(left, top, right, top);
    pxLine(right, top, right, bottom);
    pxLine(right, bottom, left, bottom);
    pxLine(left, bottom, left, top);
    pxSFnt(0x1000);
    // Lines are 12 pixels apart starting at top + 12, which matches the height 12 * lines + 6
    // stored when the comment was added.
    for (int k = 0; k < c.lines; ++k)
        pxText(left + 3, top + 12 + 12 * k, c.text[k], -1);
    pxSFnt(font);
    pxFgc(colour);
}

// The picture of a roll-over button over its screen rectangle.
void draw_picture(const VA_RO_BUT_ROW &b, const char *picture)
{
    int r, g, bl;
    // The transparent colour index is split into red, green and blue for the partly transparent
    // DIB call.
    pxQCR(b.transparent, &r, &g, &bl);
    // Draws into the box held in g_highlight, so a highlight must have been saved first; the
    // repaint on leaving relies on that box.
    pxDrawPartialTransparentDIB(picture, 0, 0, -1, -1, g_highlight.x1, g_highlight.y1, g_highlight.x2,
                                g_highlight.y2, 201, -1, r, g, bl);
}

void draw_highlight(const VA_RO_BUT_ROW &b, const Frame &f)
{
    // The screen under the button is saved before the roll-over look is painted over it.
    save_screen(g_highlight, b.xl + f.ox, b.yo + f.oy, b.xr + f.ox, b.yu + f.oy);
    if (b.rollover[0])
        draw_picture(b, b.rollover);
    if (b.text[0]) {
        int font = pxQFnt(), colour = pxQFgc();
        // The 0x10000 bit is taken off the font and imitated by drawing the text a second time one
        // pixel to the right.
        pxSFnt(b.style & ~0x10000);
        pxFgc(b.colour);
        pxText(b.tx + f.ox, b.ty + f.oy, b.text, -1);
        if (b.style & 0x10000)
            pxText(b.tx + f.ox + 1, b.ty + f.oy, b.text, -1);
        pxSFnt(font);
        pxFgc(colour);
    }
}

// A roll-over button's row: box, pictures, transparent colour; counted
// when it can show anything.
VA_RO_BUT_ROW &new_button(int x1, int y1, int x2, int y2, int transparent)
{
    // Takes the row at N_RO_BUT, or the last row once the table is full; the row is cleared but
    // N_RO_BUT is not raised here, so a row that count_button skips is overwritten by the next
    // button.
    VA_RO_BUT_ROW &b = VA_RO_BUT[next_row(N_RO_BUT, VA_RO_BUT_MAX)];
    memset(&b, 0, sizeof b);
    // ESC_COM ties the button to the escape area of the current area, whose active state the idle
    // check tests.
    b.escape = ESC_COM;
    b.xl = x1;
    b.yo = y1;
    b.xr = x2;
    b.yu = y2;
    b.transparent = transparent;
    b.colour = BLACK_CI;
    return b;
}

void count_button()
{
    // Stops at VA_RO_BUT_MAX, so at most 100 rows are counted.
    if (N_RO_BUT <= VA_RO_BUT_MAX - 1)
        ++N_RO_BUT;
}

// The text button of both roll-over kinds; pictures only for the plain one.
void text_button(int area, double x, double y, double w, int valign, int halign, const char *text, int value,
                 int *target, int active, bool pictures, int textColour, int frameColour)
{
    // wd is the width less one: with w 101 and x 200, halign 1 gives x1 100, halign 4 gives 150,
    // any other value 200, and R is x1 + 100.
    int wd = (int)(w - 1);
    int x1 = halign == 1 ? (int)(x - wd) : halign == 4 ? (int)(x - wd / 2) : (int)x;
    // The box is 18 pixels high; valign 2 puts y at its bottom, 4 at its middle (y - 9), anything
    // else at its top.
    int y1 = valign == 2 ? (int)(y - 18) : valign == 4 ? (int)(y - 9) : (int)y;
    int y2 = y1 + 18, R = x1 + wd;
    int frame, colour, style;
    const char *picture = nullptr, *normal = "", *rollover = "";
    // Active buttons get bold text and, with pictures, a grey frame and the normal background
    // files; inactive ones get light grey frame and text, and the inactive files when pictures are
    // used.
    if (active) {
        frame = pictures ? Nearest_RGB_Color(144, 144, 144) : frameColour;
        colour = pictures ? BLACK_CI : textColour;
        style = 0x10000;
        if (pictures) {
            picture = "textbuttonbg.bmp";
            normal = "TextButtonBg.bmp";
            rollover = "TextButtonBg_ro.bmp";
        }
    } else {
        frame = Nearest_RGB_Color(196, 196, 196);
        colour = Nearest_RGB_Color(198, 195, 198);
        style = 0;
        if (pictures) {
            picture = "TextButtonBgInaktive.bmp";
            normal = "TextButtonBgInaktive.bmp";
            rollover = "TextButtonBgInaktive_ro.bmp";
        }
    }
    // Only the plain kind adds a background picture; the coloured kind leaves picture null.
    if (picture)
        Add_Picture_to_Scrollable_View_Area(area, picture, x1, y1, R, y2, WHITE_CI);
    // Only an active button becomes clickable, storing value through target.
    if (active) {
        Add_SingleSelectableArea_to_Scrollable_View_Area(area, x1, y1, R, y2, value, target);
        Add_MouseLayout_to_last_SingleSelectableArea_of_SVA(area, 18);
    }
    Add_Line_to_Scrollable_View_Area(area, x1, y1, R, y1, frame);
    Add_Line_to_Scrollable_View_Area(area, R, y1, R, y2, frame);
    Add_Line_to_Scrollable_View_Area(area, R, y2, x1, y2, frame);
    Add_Line_to_Scrollable_View_Area(area, x1, y2, x1, y1, frame);
    // The text is measured in font 0, bracketed by Pop_RFont and Push_RFont.
    Pop_RFont(0);
    int L = text ? Get_TextLength(text) : 0;
    Push_RFont();
    // Centres the text: with wd 100 and L 40 it starts at x1 + 28; an empty or missing text gives
    // the middle, x1 + 50.
    int tx = L > 0 ? x1 + (wd - (L + 3)) / 2 : x1 + wd / 2;
    if (text)
        Add_Text_to_Scrollable_View_Area(area, tx, y1 + 14, text, 0, colour, 0);
    // Leaves this button's box and state in the globals so a following VA_RollOverAddComment
    // attaches its comment here.
    XL_COM = x1;
    XR_COM = x1 + (int)w - 2;
    YO_COM = y1;
    YU_COM = y2;
    ACTIVE_COM = active;

    VA_RO_BUT_ROW &b = new_button(x1, y1, x1 + (int)w - 2, y2, WHITE_CI);
    copy_name(b.picture, sizeof b.picture, normal);
    copy_name(b.rollover, sizeof b.rollover, rollover);
    copy_name(b.text, sizeof b.text, text);
    b.style = style;
    b.tx = tx;
    b.ty = y1 + 14;
    b.colour = colour;
    // Counted only when something can show; a coloured button with null text keeps an uncounted
    // row.
    if (pictures || text)
        count_button();
}

} // namespace

extern "C" {

// ---- Areas watched ------------------------------------------------------------------

void VA_RollOverStart(int escape, int area, int x1, int y1, int x2, int y2, int *dx, int *dy)
{
    // Once VA_AREAINFO_MAX areas are registered, further ones are ignored.
    if (NAREA >= VA_AREAINFO_MAX)
        return;
    VA_AREAINFO &a = AREAINFO[NAREA++];
    a.escape = escape;
    a.area = area;
    a.x1 = x1;
    a.y1 = y1;
    a.x2 = x2;
    a.y2 = y2;
    a.dx = dx;
    a.dy = dy;
    // Only the first registration installs and activates the idle function; later ones just add
    // areas.
    if (NAREA == 1) {
        Define_Call_Allways_Function(_VA_CheckMousePos);
        Activate_Call_Allways_Function(1);
        ROLLOVER_AKITV = 1;
    }
}

void VA_RollOverSwitch(int on)
{
    // Switching on has an effect only while a registration is open.
    Activate_Call_Allways_Function(on && ROLLOVER_AKITV ? 1 : 0);
}

void VA_RollOverEnd(void)
{
    // Registrations end last first; a call at zero leaves the count at zero and only switches the
    // idle function off again.
    if (NAREA > 0)
        --NAREA;
    if (NAREA == 0) {
        Activate_Call_Allways_Function(0);
        ROLLOVER_AKITV = 0;
        // What was shown belonged to a sheet that is gone: forget it
        // rather than put its screen back on the next one.
        g_comment.on = false;
        g_highlight.on = false;
        g_lastButton = -1;
    }
}

// ---- Roll-over buttons -----------------------------------------------------------------

void VA_RollOverBildButton(int area, double x, double y, double w, double h, int valign, int halign,
                           const char *picture, const char *inactive, const char *rollover,
                           const char *rolloverInactive, int colour, int value, int *target, int active)
{
    if (!ROLLOVER_AKITV)
        return;
    // The picture button itself is added first; the row's box is whatever XL_COM, YO_COM, XR_COM
    // and YU_COM hold afterwards.
    VAAddBildButton(area, x, y, w, h, valign, halign, picture, inactive, colour, value, target, active);
    VA_RO_BUT_ROW &b = new_button(XL_COM, YO_COM, XR_COM, YU_COM, colour);
    copy_name(b.picture, sizeof b.picture, active ? picture : inactive);
    // A null roll-over name leaves the row uncounted, so such a button never highlights; an empty
    // string is still counted.
    const char *ro = active ? rollover : rolloverInactive;
    copy_name(b.rollover, sizeof b.rollover, ro);
    if (ro)
        count_button();
}

void VA_RollOverTextButton(int area, double x, double y, double w, int valign, int halign, const char *text,
                           int value, int *target, int active)
{
    if (!ROLLOVER_AKITV)
        return;
    // Plain kind: background pictures and black text, with the frame colour chosen inside
    // text_button.
    text_button(area, x, y, w, valign, halign, text, value, target, active, true, BLACK_CI, 0);
}

void VA_RollOverTextButtonCol(int area, double x, double y, double w, int valign, int halign, int textColour,
                              int frameColour, int, const char *text, int value, int *target, int active)
{
    if (!ROLLOVER_AKITV)
        return;
    // Coloured kind: no pictures, with the caller's text and frame colours.
    text_button(area, x, y, w, valign, halign, text, value, target, active, false, textColour, frameColour);
}

// ---- Comments ---------------------------------------------------------------------------

void VA_RollOverAddComment(const char *text, int below, int align)
{
    // A comment needs an open registration, an active last element (ACTIVE_COM) and a text;
    // otherwise nothing is stored.
    if (!ROLLOVER_AKITV || !ACTIVE_COM || !text)
        return;
    // As with buttons, comments beyond the hundredth overwrite row 99.
    VA_COM_ROW &c = COM[next_row(NCOM, VA_COM_MAX)];
    memset(&c, 0, sizeof c);
    // Lines end at a line feed or after 99 characters; what does not fit
    // into five lines is left out.
    int line = 0, n = 0;
    for (const char *p = text; *p && line < VA_COM_LINES; ++p) {
        if (*p == '\n') {
            ++line;
            n = 0;
            continue;
        }
        c.text[line][n++] = *p;
        if (n == VA_COM_LINE - 1) {
            ++line;
            n = 0;
        }
    }
    // The last line counts only if it holds characters: "ab\n" and "ab" both give 1 line, and text
    // running past five lines gives 5.
    c.lines = line < VA_COM_LINES && n > 0 ? line + 1 : line;
    int widest = 0;
    // Measured in font 0x1000, the font draw_comment writes in.
    Pop_RFont(0x1000);
    for (int k = 0; k < c.lines; ++k) {
        int L = Get_TextLength(c.text[k]);
        // Empty lines add no width; the others add 3 pixels to their length.
        int w = L > 0 ? L + 3 : 0;
        if (w > widest)
            widest = w;
    }
    Push_RFont();
    c.escape = ESC_COM;
    c.xl = XL_COM;
    c.xr = XR_COM;
    c.yo = YO_COM;
    c.yu = YU_COM;
    // A widest line of 50 with 2 lines gives a box 56 wide and 30 high.
    c.width = widest + 6;
    c.height = 12 * c.lines + 6;
    c.below = below;
    c.align = align;
    // The count stops at VA_COM_MAX while row 99 goes on being reused.
    if (NCOM <= VA_COM_MAX - 1)
        ++NCOM;
}

void _VA_CheckMousePos(void)
{
    // Mouse and shift are computed once and used for both passes.
    Frame f = frame_now();
    int under = -1;
    for (int i = 0; i < NCOM && i < VA_COM_MAX; ++i) {
        const VA_COM_ROW &c = COM[i];
        // Takes the first comment in table order whose escape area is active (state 1) and whose
        // box holds the mouse.
        if (ActivState_of_Button_PS(c.escape) == 1 && strictly_inside(f, c.xl, c.xr, c.yo, c.yu)) {
            under = i;
            break;
        }
    }
    // A box is drawn only when none is shown, so moving straight from one element onto another
    // keeps the first box until the mouse is outside every element.
    if (under >= 0 && !g_comment.on)
        draw_comment(COM[under], f);
    else if (under < 0 && g_comment.on)
        restore_screen(g_comment);

    int button = -1;
    for (int i = 0; i < N_RO_BUT && i < VA_RO_BUT_MAX; ++i) {
        const VA_RO_BUT_ROW &b = VA_RO_BUT[i];
        if (ActivState_of_Button_PS(b.escape) == 1 && strictly_inside(f, b.xl, b.xr, b.yo, b.yu)) {
            button = i;
            break;
        }
    }
    // Buttons follow the same rule: the first one under the mouse is highlighted once, and nothing
    // changes while the mouse stays over any button.
    if (button >= 0 && !g_highlight.on) {
        // The button highlighted is the one whose normal look comes back.
        g_lastButton = button;
        draw_highlight(VA_RO_BUT[button], f);
    } else if (button < 0 && g_highlight.on) {
        // When the button has a normal picture it is repainted over the saved box and the saved
        // screen goes unused; without one, the saved screen is put back.
        if (g_lastButton >= 0 && VA_RO_BUT[g_lastButton].picture[0]) {
            draw_picture(VA_RO_BUT[g_lastButton], VA_RO_BUT[g_lastButton].picture);
            g_highlight.on = false;
        } else {
            restore_screen(g_highlight);
        }
        g_lastButton = -1;
    }
}

} // extern "C"
