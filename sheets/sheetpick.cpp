// Interaction helpers of the sheets: rubber rectangle, rectangle animation,
// line picks, main buttons and the picture sheet with its OK button.
#include "sheetpick.h"

#include <math.h>
#include <stdlib.h>

#include "platform/velkdraw.h"
#include "platform/velkinput.h"
#include "platform/velkwin.h"

int SEARCH_GRAVITY = 3;
int ANIMATE_INCREMENT = 10;
int ANIMATE_DELAY = 15;

namespace {

// Rows 6 to 14 of the OK picture: the letters O and K side by side.
const char *const OK_ROWS[9] = {
    "        ooooo    kk   kk", "       oo   oo   kk  kk ", "       oo   oo   kk kk  ",
    "       oo   oo   kkkk   ", "       oo   oo   kkk    ", "       oo   oo   kkkk   ",
    "       oo   oo   kk kk  ", "       oo   oo   kk  kk ", "        ooooo    kk   kk"};

struct OkBits {
    unsigned char bits[21 * 4];
    OkBits() : bits()
    {
        // Fills rows 6 to 14 of the 21 four-byte rows; each non-blank character sets one bit,
        // highest first, so column 9 sets mask 0x40 in byte 1. Rows are 24 characters wide, so the
        // fourth byte of each row stays zero.
        for (int r = 0; r < 9; ++r)
            for (int c = 0; OK_ROWS[r][c]; ++c)
                if (OK_ROWS[r][c] != ' ')
                    bits[(6 + r) * 4 + c / 8] |= (unsigned char)(0x80 >> (c % 8));
    }
};
OkBits g_ok;

void frame(int x1, int y1, int x2, int y2)
{
    pxLine(x1, y1, x2, y1);
    pxLine(x2, y1, x2, y2);
    pxLine(x2, y2, x1, y2);
    pxLine(x1, y2, x1, y1);
}

// Point i of n + 1 equal steps from s towards e, truncated: s 0, e 110 and n 10 give 100 at i 10,
// so the last frame stops one step short of e.
int between(int s, int e, int i, int n)
{
    float d = (float)(e - s);
    return (int)((float)s + d * (float)i / (float)(n + 1));
}

} // namespace

const PS_RASTER OK_BUTTON_RASTER = {32, 21, 4, g_ok.bits};

extern "C" {

// Drags an outline from (ax, ay) while the left button is held; x and y, when not null, receive
// the latest mouse position, and they stay untouched if the button is already up.
void Gum_Rectangle(int ax, int ay, int *x, int *y)
{
    Get_Mouse_Event();
    int cx = M_XPOS, cy = M_YPOS;
    int colour = pxQFgc();
    pxFgc(GetKVXColor(2));
    msVisi(-1);
    pxSBop(3);
    frame(ax, ay, cx, cy);
    // The outline is redrawn only when the mouse moved, erasing the old one first; a failed event
    // read clears M_LEFT and ends the drag.
    while (M_LEFT) {
        pxSBop(0);
        if (!Get_Mouse_Event())
            M_LEFT = 0;
        pxSBop(3);
        if (x)
            *x = M_XPOS;
        if (y)
            *y = M_YPOS;
        if (M_XPOS != cx || M_YPOS != cy) {
            frame(ax, ay, cx, cy);
            cx = M_XPOS;
            cy = M_YPOS;
            frame(ax, ay, cx, cy);
        }
    }
    // Exclusive-or drawing twice leaves the screen as it was.
    frame(ax, ay, cx, cy);
    pxSBop(0);
    pxFgc(colour);
    msVisi(0);
    pxFlsh();
}

// A negative increment restores 10 and 15 and ignores delay; the result is the step count now in
// use.
int Set_Animate_2Rectangles_Options(int increment, int delay)
{
    if (increment < 0) {
        ANIMATE_INCREMENT = 10;
        ANIMATE_DELAY = 15;
    } else {
        ANIMATE_INCREMENT = increment;
        ANIMATE_DELAY = delay;
    }
    return ANIMATE_INCREMENT;
}

void Animate_2Rectangles(int x1, int y1, int x2, int y2, int ex1, int ey1, int ex2, int ey2)
{
    int colour = pxQFgc();
    pxFgc(100);
    pxSBop(3);
    int n = ANIMATE_INCREMENT;
    // Runs n + 1 frames from the first rectangle on; each is flushed, held for ANIMATE_DELAY and
    // drawn again to erase it, so no outline remains.
    for (int i = 0; i <= n; ++i) {
        int a = between(x1, ex1, i, n), b = between(y1, ey1, i, n);
        int c = between(x2, ex2, i, n), d = between(y2, ey2, i, n);
        frame(a, b, c, d);
        pxFlsh();
        KVXSleep(ANIMATE_DELAY);
        frame(a, b, c, d);
    }
    pxFgc(colour);
    pxSBop(0);
    pxFlsh();
}

void Set_Grafity_Value(int distance)
{
    SEARCH_GRAVITY = distance;
}

int Inquire_Grafity_Value(void)
{
    return SEARCH_GRAVITY;
}

int Check_Single_Line_Pick(int x1, int y1, int x2, int y2, int x, int y)
{
    int g = SEARCH_GRAVITY;
    // Quick rejection: the point must lie in the segment's bounding box widened by the catch
    // distance on every side.
    if ((x < x1 - g && x < x2 - g) || (x > x1 + g && x > x2 + g) || (y < y1 - g && y < y2 - g) ||
        (y > y1 + g && y > y2 + g))
        return 0;
    double dx = x2 - x1, dy = y2 - y1;
    double length = sqrt(dx * dx + dy * dy);
    if (length == 0.0)
        return 0;
    // Cross product over length is the distance from the line: (0,0)-(10,0) and point (5,2) give
    // |10*2 - 0*5| / 10 = 2, within the default 3. A zero-length segment never picks, even at its
    // own point.
    return g >= fabs(dx * (y - y1) - dy * (x - x1)) / length ? 1 : 0;
}

void Prepare_MainButton(int button, int coloured, const char *comment)
{
    Reset_Button_Frame(button);
    Change_Action_State_PS(button, 0);
    if (coloured)
        Snap_Colored_Layout_of_Single_Button(button);
    if (comment)
        Set_Comment_to_Button_PS(button, comment);
}

// Centres a modal sheet of width + 4 by height + 66 pixels with the picture 32 pixels below its
// top and the OK button beneath, and returns once the sheet has been edited and removed.
void Show_Message_Picture(const char *title, const char *picture, int width, int height)
{
    int buffering = pxBuff(-1);
    int x0 = NPIXEL_X / 2 - (width + 4) / 2, y0 = NPIXEL_Y / 2 - (height + 66) / 2;
    Define_Prop_Sheet(x0, y0, x0 + width + 3, y0 + height + 65, 1, 1, title, 1, 1);
    pxDrawDIB(picture, x0 + 2, y0 + 32, x0 + width + 1, y0 + height + 31);
    // The mouse is placed 10 and 5 pixels inside the button, whose left edge is 18 pixels left of
    // the screen centre.
    int bx = NPIXEL_X / 2 - 18, by = y0 + height + 37;
    int button = Add_Single_Button_to_PS(bx, by, 1, 1, nullptr, &OK_BUTTON_RASTER, 0);
    Change_Action_State_PS(button, 0);
    Reset_Button_Frame(button);
    msStCu(bx + 10, by + 5);
    Activate_Prop_Sheet();
    // The value read by pxBuff(-1) before the sheet was defined is handed back after activation
    // and before editing starts.
    pxBuff(buffering);
    Edit_Prop_Sheet();
    Undefine_Prop_Sheet();
}

} // extern "C"
