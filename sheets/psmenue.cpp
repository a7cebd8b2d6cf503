// Pop-up menus of picture buttons on property sheets: the zoom from the
// point clicked, the horizontal and the vertical menu, their empty button
// picture, and the preview button of the sheets.
#include "psmenue.h"
#include "sheettools.h"

#include "base/kvxalloc.h"
#include "platform/velkdraw.h"
#include "platform/velkinput.h"
#include "platform/velkwin.h"

#include <string.h>

// 100 bytes laid out as 20 rows of 5 bytes; 5 bytes hold 40 bits, enough for a row of 35 pixels.
static unsigned char PREVIEW_BITS[100] = {
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x03, 0xf8, 0x00, 0x00,
    0x00, 0x1f, 0xff, 0x00, 0x00, 0x00, 0xf8, 0x03, 0xe0, 0x00, 0x01, 0xc0, 0x00, 0x70, 0x00,
    0x07, 0x01, 0xf0, 0x1c, 0x00, 0x0c, 0x03, 0xf8, 0x06, 0x00, 0x18, 0x07, 0xfc, 0x03, 0x00,
    0x30, 0x07, 0x1c, 0x01, 0x80, 0x40, 0x07, 0x1c, 0x00, 0x40, 0x30, 0x07, 0x1c, 0x01, 0x80,
    0x18, 0x07, 0xfc, 0x03, 0x00, 0x0c, 0x03, 0xf8, 0x06, 0x00, 0x07, 0x01, 0xf0, 0x1c, 0x00,
    0x01, 0xc0, 0x00, 0x70, 0x00, 0x00, 0xf8, 0x03, 0xe0, 0x00, 0x00, 0x1f, 0xff, 0x00, 0x00,
    0x00, 0x03, 0xf8, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};

// Width 35, height 20 and 5 bytes per row, matching PREVIEW_BITS; the same field order that
// PSMakeLeerRaster fills.
PS_RASTER local_raster_preview = {35, 20, 5, PREVIEW_BITS};

// Where the mouse was on each kind of menu when it last closed, relative to
// the menu's corner; 0 until then.
static int erz_dx[2] = {0, 0};
static int erz_dy[2] = {0, 0};

// Zooms an exclusive-or rectangle from the first rectangle to the second.
static void _Animate_2Rectangles(int ax1, int ay1, int ax2, int ay2, int bx1, int by1, int bx2, int by2)
{
    int colour = pxQFgc();
    pxFgc(1);
    pxSBop(3);
    // Seven steps from the first rectangle (i = 0) to the second (i = 6), linear in each corner;
    // e.g. ax1 = 0, bx1 = 60 gives x1 = 0, 10, 20 … 60.
    for (int i = 0; i <= 6; ++i) {
        int x1 = ax1 + (bx1 - ax1) * i / 6, y1 = ay1 + (by1 - ay1) * i / 6;
        int x2 = ax2 + (bx2 - ax2) * i / 6, y2 = ay2 + (by2 - ay2) * i / 6;
        // The first pass shows the rectangle, then a flush and 10 ms pause; the second pass draws
        // it again in exclusive-or and so erases it, leaving the screen as it was.
        for (int pass = 0; pass < 2; ++pass) {
            pxLine(x1, y1, x2, y1);
            pxLine(x2, y1, x2, y2);
            pxLine(x2, y2, x1, y2);
            pxLine(x1, y2, x1, y1);
            if (pass == 0) {
                pxFlsh();
                KVXSleep(10);
            }
        }
    }
    pxFgc(colour);
    pxSBop(0);
}

// The part both menus share once their sheet is laid out: the sheet, the
// buttons in a row or a column, their picture, the escape area, the edit
// and the remembered mouse position. kind 0 horizontal, 1 vertical.
struct MenuLayout {
    // Indexes erz_dx and erz_dy, and chooses row or column placement and the font handling in
    // run_menu.
    int kind;
    // The sheet's absolute corners after Check_Prop_Sheet_Frames.
    int x, y, x2, y2;
    int first;       // first button's x (relative) or the column's x
    int t;           // top of the buttons (relative)
    // Cursor position relative to the sheet corner, used only while the remembered one for this
    // kind is still 0.
    int mouse_x, mouse_y;
};

// Builds, runs and removes the menu sheet; returns the sheet's result, except that n + 1 becomes
// -1. The buttons are numbered 1 .. n and the escape area 99.
static int run_menu(const MenuLayout &l, int x0, int y0, const char *title, int title_x, int bw, int bh, int n,
                    char **comments, const void *bitmap)
{
    PS_RASTER empty;
    // One empty picture serves every button and is freed at the end; the visible picture comes
    // from the strip drawn below.
    PSMakeLeerRaster(&empty, bw, bh);
    // Null when n <= 0; the button loops then do nothing.
    int *handles = n > 0 ? (int *)iRealloc_(nullptr, (size_t)n * sizeof(int), 1) : nullptr;
    int x = l.x, y = l.y, h = RFONT_HEIGHT;
    int width = l.x2 - l.x, height = l.y2 - l.y;
    // The zoom starts at the click with half the sheet's size, e.g. a 200 x 100 sheet from (x0,
    // y0)-(x0 + 100, y0 + 50).
    _Animate_2Rectangles(x0, y0, x0 + width / 2, y0 + height / 2, x, y, l.x2, l.y2);

    Define_Prop_Sheet(x, y, l.x2, l.y2, 0, 0, "", n, 0);
    pxFgc(BLACK_CI);
    const char *t = title ? title : "";
    if (l.kind == 0) {
        pxText(x + title_x, y + h + 6, t, -1);
        pxText(x + title_x - 1, y + h + 6, t, -1);
        Push_RFont();
    } else {
        pxText(x + 8, y + h + 6, t, -1);
        pxText(x + 9, y + h + 6, t, -1);
    }
    for (int i = 0; i < n; ++i) {
        // Buttons step by bw + 5; e.g. first = 7, bw = 30 puts them at x + 7, x + 42, x + 77.
        int bx = l.kind == 0 ? x + l.first + i * (bw + 5) : x + l.first;
        int by = l.kind == 0 ? y + l.t : y + l.t + i * (bh + 5);
        handles[i] = Add_Single_Button_to_PS(bx, by, 1, i + 1, nullptr, &empty, 0);
        Change_Action_State_PS(handles[i], 0);
        Reset_Button_Frame(handles[i]);
        Set_Comment_to_Button_PS(handles[i], comments ? comments[i] : nullptr);
        if (l.kind == 1 && comments && comments[i])
            pxText(x + 8, y + 1 + l.t + i * (bh + 5) + (bh + h) / 2, comments[i], -1);
    }
    // Length of the whole button strip including gaps.
    int span = n > 0 ? n * (bw + 5) : 0;
    // One picture file is drawn once across all buttons, one pixel inside their frames, with grey
    // 192, 192, 192 transparent.
    if (l.kind == 0)
        pxDrawTransparentDIB((const char *)bitmap, x + l.first + 1, y + l.t + 1, x + l.first + 1 + span,
                             y + l.t + 1 + bh, 201, -1, 192, 192, 192);
    else
        pxDrawTransparentDIB((const char *)bitmap, x + l.first + 1, y + l.t + 1, l.x2 - 7, y + l.t + span + 1,
                             201, -1, 192, 192, 192);
    for (int i = 0; i < n; ++i)
        Snap_Colored_Layout_of_Single_Button(handles[i]);
    // The escape area and the outside click both report 99, so either ends the menu with the same
    // result.
    Add_Escape_Area_to_PS(x, y, l.x2, l.y2, 1, 99);
    Set_ClickOutsideEvent_to_PS(99);

    // Zero means "not set yet", so a mouse last exactly at the corner also falls back to the
    // layout's default.
    if (erz_dx[l.kind] == 0)
        erz_dx[l.kind] = l.mouse_x;
    if (erz_dy[l.kind] == 0)
        erz_dy[l.kind] = l.mouse_y;
    msStCu(x + erz_dx[l.kind], y + erz_dy[l.kind]);

    Activate_Prop_Sheet();
    pxBuff(pxBuff(-1));
    int r = Edit_Prop_Sheet();
    GetKVXMessage(KVX_MSG_LEFT_UP, nullptr);
    int mx = 0, my = 0;
    msStat(&mx, &my, nullptr);
    // Kept relative to the corner, so the next menu of this kind puts the cursor at the same place
    // within itself, wherever it opens.
    erz_dx[l.kind] = mx - x;
    erz_dy[l.kind] = my - y;
    Undefine_Prop_Sheet();
    if (l.kind == 1)
        Push_RFont();
    iFreeN_(&empty.bits);
    iFreeN_(&handles);
    return r == n + 1 ? -1 : r;
}

extern "C" {

// A null r does nothing and still returns 0. Only (width + 7) / 8 bytes, one row's worth, are
// allocated, e.g. width 30 gives 4. A width of 0 or less gives no buffer.
int PSMakeLeerRaster(PS_RASTER *r, int width, int height)
{
    if (!r)
        return 0;
    r->width = width;
    r->height = height;
    r->bytes_per_row = 0;
    int bytes = (width + 7) / 8;
    r->bits = bytes > 0 ? (unsigned char *)iRealloc_(nullptr, (size_t)bytes, 1) : nullptr;
    return 0;
}

int PSButtonMenueH(int x0, int y0, int x, int y, const char *title, int bw, int bh, int n, char **comments,
                   const void *bitmap)
{
    // The font popped here is pushed again in run_menu after the title.
    Pop_RFont(0);
    int tw = Get_TextLength(title), h = RFONT_HEIGHT;
    MenuLayout l;
    l.kind = 0;
    // d is the row of n buttons with their 5-pixel gaps; e adds the margins and is the sheet width
    // when the title fits.
    int d = n * (bw + 5), e = d + 11, width, title_x;
    // A title wider than the buttons sets the width to tw + 16 and centres the buttons; e.g. tw =
    // 100, n = 2, bw = 30: d = 70, e = 81, m = 25, first = 24, width 116.
    if (e < tw) {
        int m = (tw - d + 21) / 2;
        l.first = m - 1;
        l.mouse_x = m;
        width = tw + 16;
        title_x = 8;
    } else {
        l.first = 7;
        l.mouse_x = 8;
        width = e;
        // Otherwise the title is centred; e.g. e = 116, tw = 60 gives title_x = 28.
        title_x = (e - tw) / 2;
    }
    l.t = h + 12;
    l.x = x;
    l.y = y;
    l.x2 = x + width;
    l.y2 = y + h + bh + 20;
    // The four corners may be changed here; everything after uses the adjusted ones.
    Check_Prop_Sheet_Frames(&l.x, &l.y, &l.x2, &l.y2);
    // The default cursor lies over the middle of the first button.
    l.mouse_x += bw / 2;
    l.mouse_y = bh / 2 + l.t;
    return run_menu(l, x0, y0, title, title_x, bw, bh, n, comments, bitmap);
}

int PSButtonMenueV(int x0, int y0, int x, int y, const char *title, int bw, int bh, int n, char **comments,
                   const void *bitmap)
{
    Pop_RFont(0);
    int tw = Get_TextLength(title), h = RFONT_HEIGHT;
    int width = bw + 16;
    // The width is the largest of the button plus margins, the title plus margins, and each
    // comment plus button plus 21.
    if (tw + 16 > width)
        width = tw + 16;
    for (int i = 0; comments && i < n; ++i) {
        int w = bw + Get_TextLength(comments[i]) + 21;
        if (w > width)
            width = w;
    }
    MenuLayout l;
    l.kind = 1;
    l.t = h + 12;
    l.x = x;
    l.y = y;
    l.x2 = x + width;
    l.y2 = y + h + n * (bh + 5) + 15;
    Check_Prop_Sheet_Frames(&l.x, &l.y, &l.x2, &l.y2);
    // The button column sits 8 pixels from the right edge, leaving room on the left for the
    // comments.
    l.first = width - bw - 8;
    l.mouse_x = bw / 2 + 8;
    l.mouse_y = bh / 2 + l.t;
    // The title position 8 is ignored for the vertical kind; run_menu writes its title at x + 8
    // itself.
    return run_menu(l, x0, y0, title, 8, bw, bh, n, comments, bitmap);
}

int AddPreviewButton(int x, int y, int id)
{
    int handle = Add_Single_Button_to_PS(x, y, 1, id, nullptr, &local_raster_preview, 0);
    Reset_Button_Frame(handle);
    Set_Comment_to_Button_PS(handle, "optische Kontrolle");
    return handle;
}

} // extern "C"
