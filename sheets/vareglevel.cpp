// The nesting levels of the register sheet editors: opening a level, the
// view area, escape area and table of each register, refilling and showing
// a register's area, and leaving a level with the values written back.
#include "varegister_p.h"

#include "msg.h"
#include "scview.h"
#include "vafields.h"
#include "varollover.h"
#include "vatext.h"

#include "base/kvxalloc.h"
#include "platform/velkinput.h"
#include "platform/velksheet.h"

#include <string.h>

// Pixels taken off an area's side for each slider.
enum { SLIDER = 17 };

// n ints, each set to value.
static int *ints(int n, int value)
{
    int *p = (int *)iRealloc_(nullptr, (size_t)n * sizeof(int), 1);
    for (int i = 0; i < n; ++i)
        p[i] = value;
    return p;
}

int va_level_open(VA_PS *ps, VA_REG *regs, int n, int x1, int y1, int x2, int y2)
{
    // The seventeenth sheet is refused: the sheet the caller just defined is undefined here, and
    // NPS stays unchanged.
    if (NPS >= VA_PS_MAX_LEVELS) {
        MsgError("Es sind schon %d Registerblätter ineinander geöffnet", VA_PS_MAX_LEVELS);
        Undefine_Prop_Sheet();
        return -1;
    }
    // A negative NPS is treated as 0.
    int index = NPS < 0 ? 0 : NPS;
    VaLevel &l = VA_LEVEL[index];
    int current = l.CURRENT_REG; // an older sheet starts where the last one ended
    memset(&l, 0, sizeof l);
    l.CURRENT_REG = current;
    l.PS = ps;
    l.R = regs;
    l.NREG = n;
    l.TAB = ints(n, -1);
    l.ACTIVE = ints(n, 1);
    l.area = ints(n, -1);
    l.escape = ints(n, -1);
    l.applied = ints(n, 0);
    // applied starts with each register's kind.
    for (int i = 0; i < n; ++i)
        l.applied[i] = regs[i].kind;
    // Only a sheet with several registers has tab members to record.
    l.REG_PAGE = n > 1 ? ints(n, 0) : nullptr;
    l.x1 = x1;
    l.y1 = y1;
    l.x2 = x2;
    l.y2 = y2;
    NPS = index + 1;
    return index;
}

// r.x and r.y are offsets from the content's top left corner, and the box is clipped at the
// content's right and bottom edges. With content x 18 .. 218, r.x = 50 and r.w = 300, the box
// spans 68 .. 218.
void va_level_box(const VA_REG &r, int cx1, int cy1, int cx2, int cy2, int *x1, int *y1, int *x2, int *y2)
{
    *x1 = cx1;
    *x2 = cx2;
    *y1 = cy1;
    *y2 = cy2;
    if (r.x >= 0 && r.w > 0) {
        *x1 = cx1 + r.x;
        *x2 = *x1 + r.w < cx2 ? *x1 + r.w : cx2;
    }
    if (r.y >= 0 && r.h > 0) {
        *y1 = cy1 + r.y;
        *y2 = *y1 + r.h < cy2 ? *y1 + r.h : cy2;
    }
}

void va_level_area(VaLevel &l, int i, int x1, int y1, int x2, int y2, bool rollover)
{
    const VA_REG &r = l.R[i];
    // The escape area leaves out the slider strips. Its event 2000 + i reaches the event loop as
    // register i's area event.
    l.escape[i] = Add_Escape_Area_to_PS(x1, y1, x2 - (r.vslider ? SLIDER : 0), y2 - (r.hslider ? SLIDER : 0), 0,
                                        2000 + i);
    Set_Escape_Area_to_MouseMoveEvent(l.escape[i], 1);
    l.area[i] = Add_Scrollable_View_Area(x1, y1, x2, y2, r.hslider, r.vslider);
    l.ACTIVE[i] = 1;
    if (l.area[i] < 0) {
        // No view area left: the register shows nothing and takes no input.
        Change_Activity_PS(l.escape[i], 0);
        return;
    }
    if (rollover)
        VA_RollOverStart(l.escape[i], l.area[i], x1, y1, x2, y2, &l.dx, &l.dy);
    // tablewidth counts from tablex. Otherwise, for an area 200 wide with a vertical slider, the
    // end is 200 - 10 - 17 = 173.
    int end = r.tablewidth > 0 ? r.tablex + r.tablewidth : x2 - x1 - 10 - (r.vslider ? SLIDER : 0);
    l.TAB[i] = Add_Tabel_to_Scrollable_View_Area(l.area[i], r.tabley, r.tablex, end, 20, r.linesize, r.linefunc);
}

void va_level_fill(VaLevel &l, int i)
{
    int area = l.area[i];
    if (area < 0 || !l.R[i].fill)
        return;
    Clear_Scrollable_View_Area(area);
    VA_Area(area);
    l.R[i].fill(area, l.TAB[i]);
    // A table switched off through VA_EditPropertySheetRegister_SetTableActivity is filled but not
    // refreshed.
    if (l.ACTIVE[i] && l.TAB[i] >= 0)
        Refresh_Scrollable_Table(l.TAB[i]);
    VA_REG &r = l.R[i];
    if (r.sliderx > 0 || r.slidery > 0) {
        // The positions were kept in pixels: the area moves by the
        // difference from where it stands.
        int cx = 0, cy = 0;
        Inquire_Scrollable_View_Area_Sliders(area, &cx, &cy);
        int dx = r.sliderx > 0 ? r.sliderx - cx : 0, dy = r.slidery > 0 ? r.slidery - cy : 0;
        Set_Scrollable_View_Area_Sliders_Incremental(area, &dx, &dy);
        // The kept positions are used once; va_level_leave stores new ones.
        r.sliderx = r.slidery = -1;
    }
}

void va_level_show(VaLevel &l, int i, bool on)
{
    if (i < 0 || i >= l.NREG || l.area[i] < 0)
        return;
    Set_ActivState_of_Scrollable_View_Area(l.area[i], on ? 1 : 0);
    if (on)
        Refresh_Scrollable_View_Area(l.area[i]);
    Change_Activity_PS(l.escape[i], on ? 1 : 0);
}

void va_level_leave(VaLevel &l, bool rollover)
{
    // The innermost level's 1-based number. The factors are divided before the integers are
    // written, and the limits are dropped last.
    int level = NPS;
    VA_FieldsDivideFactors(level);
    VA_FieldsWriteInts(level, VA_VERLASSEN);
    VA_FieldsDropLimits(level);
    for (int i = 0; i < l.NREG; ++i) {
        int area = l.area[i];
        if (area < 0)
            continue;
        // The positions go into the caller's registers, so the next sheet built over the same
        // array opens where this one was scrolled.
        Inquire_Scrollable_View_Area_Sliders(area, &l.R[i].sliderx, &l.R[i].slidery);
        Free_All_Tabels_of_Scrollable_View_Area(area);
        Free_Scrollable_View_Area(area);
        if (rollover)
            VA_RollOverEnd();
    }
    if (l.PS) {
        if (l.PS->close)
            l.PS->close();
        // startreg is the register current at the end, so reopening with the same definition
        // starts there.
        l.PS->startreg = l.CURRENT_REG;
    }
    Undefine_Prop_Sheet();
    iFreeN_(&l.TAB);
    iFreeN_(&l.ACTIVE);
    iFreeN_(&l.area);
    iFreeN_(&l.escape);
    iFreeN_(&l.applied);
    iFreeN_(&l.REG_PAGE);
    l.PS = nullptr;
    l.R = nullptr;
    l.NREG = 0;
    l.bar = 0;
    --NPS;
    // Clearing the requests keeps a request made inside a nested sheet from ending the sheet whose
    // callback opened it.
    VA_PS_REG_ABBRECHEN = 0;
    VA_PS_REG_BESTAETIGEN = 0;
}

bool va_level_dry()
{
    // Dry means no script input is waiting and no event can arrive.
    return KVXScriptPending() == 0 && !KVXEventsCanCome();
}
