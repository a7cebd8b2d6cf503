// Busy eyes (..._BusyEye): progress bars of eight pixel rows in six slots,
// and the one show frame that framed bars share with Save_Show_Frame.
#include "busy.h"

#include <vector>

#include "platform/velkdraw.h"
#include "platform/velksheet.h"
#include "platform/velkwin.h"

// The colour indices are looked up anew by each Initialize_BusyEye.
BUSY_EYE BEYE[BUSY_EYE_N];
int BUSY_EYE_LIGHT = 0, BUSY_EYE_WHITE = 0, BUSY_EYE_BLACK = 0;
int BUSY_EYE_BLUE1 = 0, BUSY_EYE_BLUE2 = 0, BUSY_EYE_BLUE3 = 0, BUSY_EYE_BLUE4 = 0, BUSY_EYE_BLUE5 = 0;
int SHOWFRAME_XA = 0, SHOWFRAME_YA = 0, SHOWFRAME_XE = 0, SHOWFRAME_YE = 0;

namespace {

// The screen under the show frame; a new frame replaces what an older one
// kept.
std::vector<unsigned char> g_frame;

// Leaves the foreground colour changed; callers save and restore it around their drawing.
void colourLine(int colour, int x1, int y1, int x2, int y2)
{
    pxFgc(colour);
    pxLine(x1, y1, x2, y2);
}

// Null for a slot out of range or not active, so callers ignore such slots.
BUSY_EYE *activeSlot(int slot)
{
    return slot >= 0 && slot < BUSY_EYE_N && BEYE[slot].active ? &BEYE[slot] : nullptr;
}

} // namespace

extern "C" {

void Save_Show_Frame(int x1, int y1, int x2, int y2)
{
    SHOWFRAME_XA = x1;
    SHOWFRAME_YA = y1;
    SHOWFRAME_XE = x2;
    SHOWFRAME_YE = y2;
    // When the library reports no size, nothing is saved and g_frame stays empty, so the next
    // restore does nothing.
    long size = pxQSvR(x1, y1, x2, y2);
    g_frame.assign(size > 0 ? (size_t)size : 0, 0);
    if (!g_frame.empty())
        pxSvRc(x1, y1, x2, y2, g_frame.data());
    // The saved area is then filled with the colour of index -1.
    pxFgc(GetKVXColor(-1));
    pxRect(x1, y1, x2, y2);
}

void Restore_Show_Frame(void)
{
    if (g_frame.empty())
        return;
    pxStRc(SHOWFRAME_XA, SHOWFRAME_YA, SHOWFRAME_XE, SHOWFRAME_YE, g_frame.data());
    // Cleared after use, so a second restore does nothing.
    g_frame.clear();
}

int Initialize_BusyEye(int x, int y, int width, int framed)
{
    int slot = 0;
    // The first inactive slot is taken; -1 when all six are in use.
    while (slot < BUSY_EYE_N && BEYE[slot].active)
        ++slot;
    if (slot == BUSY_EYE_N)
        return -1;
    BUSY_EYE &e = BEYE[slot];
    e.active = 1;
    e.x = x;
    e.y = y;
    e.width = width;
    e.framed = framed;
    e.shown = 0;
    e.wait = 0.0;
    int colour = pxQFgc();
    if (framed) {
        // The saved area reaches 10 pixels further right and below than the box drawn next.
        Save_Show_Frame(x - 10, y - 10, x + width + 20, y + 28);
        Draw_Prop_Sheet_Box(x - 10, y - 10, x + width + 10, y + 18);
    }
    BUSY_EYE_BLUE1 = Nearest_Color_Index(32, 96, 192);
    BUSY_EYE_BLUE2 = Nearest_Color_Index(0, 127, 207);
    BUSY_EYE_BLUE3 = Nearest_Color_Index(113, 175, 229);
    BUSY_EYE_BLUE4 = Nearest_Color_Index(166, 202, 240);
    BUSY_EYE_BLUE5 = Nearest_Color_Index(32, 64, 128);
    BUSY_EYE_BLACK = Nearest_Color_Index(0, 0, 0);
    BUSY_EYE_WHITE = Nearest_Color_Index(255, 251, 240);
    BUSY_EYE_LIGHT = Nearest_Color_Index(235, 245, 225);
    pxFgc(BUSY_EYE_LIGHT);
    // The bar fills rows y to y + 7 in the light colour, with a black line just outside its top
    // and left edges and a white one outside its bottom and right.
    pxRect(x, y, x + width, y + 7);
    colourLine(BUSY_EYE_BLACK, x - 1, y - 1, x + width, y - 1);
    colourLine(BUSY_EYE_BLACK, x - 1, y - 1, x - 1, y + 7);
    colourLine(BUSY_EYE_WHITE, x, y + 8, x + width + 1, y + 8);
    colourLine(BUSY_EYE_WHITE, x + width + 1, y, x + width + 1, y + 7);
    pxFgc(colour);
    pxFlsh();
    return slot;
}

int Refresh_BusyEye(int slot, double fraction)
{
    // Only a slot above the range returns 0; a negative or inactive slot returns 1 without
    // drawing.
    if (slot > BUSY_EYE_N - 1)
        return 0;
    BUSY_EYE *e = activeSlot(slot);
    if (!e)
        return 1;
    // With width 200 and fraction 0.35 the length is 70; NaN or a negative result gives 0, and
    // anything above the width is capped.
    int length = (int)(e->width * fraction);
    if (fraction != fraction || length < 0)
        length = 0;
    if (length > e->width)
        length = e->width;
    // An unchanged length draws nothing and waits not at all.
    if (length == e->shown)
        return 1;
    int colour = pxQFgc();
    int x = e->x, y = e->y;
    // Growth draws only the new part from the old length, one colour per pixel row, rows 0 to 6
    // shaded symmetrically about row 3 and row 7 darker, then the black end mark.
    if (length > e->shown) {
        const struct {
            int row;
            int colour;
        } rows[] = {{0, BUSY_EYE_BLUE1}, {6, BUSY_EYE_BLUE1}, {1, BUSY_EYE_BLUE2}, {5, BUSY_EYE_BLUE2},
                    {2, BUSY_EYE_BLUE3}, {4, BUSY_EYE_BLUE3}, {3, BUSY_EYE_BLUE4}, {7, BUSY_EYE_BLUE5}};
        for (const auto &r : rows)
            colourLine(r.colour, x + e->shown, y + r.row, x + length, y + r.row);
        colourLine(BUSY_EYE_BLACK, x + length, y, x + length, y + 7);
    } else {
        // The end mark moves back with the bar (not left at the old end).
        pxFgc(BUSY_EYE_LIGHT);
        pxRect(x + length, y, x + e->shown, y + 7);
        colourLine(BUSY_EYE_BLACK, x + length, y, x + length, y + 7);
    }
    e->shown = length;
    pxFgc(colour);
    pxFlsh();
    // The wait spins on the stop watch's clock until the given seconds have passed.
    if (e->wait > 0.0) {
        double until = Stop_Watch_Seconds() + e->wait;
        while (Stop_Watch_Seconds() < until) {
        }
    }
    return 1;
}

void Set_WaitState_of_BusyEye(int slot, double seconds)
{
    if (BUSY_EYE *e = activeSlot(slot))
        e->wait = seconds;
}

void Exit_BusyEye(int slot)
{
    BUSY_EYE *e = activeSlot(slot);
    if (!e)
        return;
    // A framed eye puts the saved screen back; an unframed one is painted over, border lines
    // included, with colour index -1.
    if (e->framed) {
        Restore_Show_Frame();
    } else {
        int colour = pxQFgc();
        pxFgc(GetKVXColor(-1));
        pxRect(e->x - 1, e->y - 1, e->x + e->width + 1, e->y + 8);
        pxFgc(colour);
    }
    pxFlsh();
    e->active = 0;
}

} // extern "C"
