// Inside the register sheet editors only: the state kept per nesting level
// and the steps both editors share (areas of the registers, their refill,
// taking over the values, leaving a sheet).
#ifndef VAREGISTER_P_H
#define VAREGISTER_P_H

#include "varegister.h"

struct VaLevel {
    VA_PS *PS;        // null for the older editor
    VA_REG *R;
    int NREG;
    int CURRENT_REG;  // kept when the sheet ends: the next older sheet starts on it
    int *TAB;         // table handle per register, -1 for none
    int *ACTIVE;      // 1: the table is refreshed at every fill
    int *REG_PAGE;    // tab number per register; null with one register
    int bar;          // the tab bar, 0 for none
    int *area;        // view area per register, -1 for none
    int *escape;      // escape area per register, -1 for none
    int *applied;     // the kind last applied to a tab (older editor)
    int dx, dy;       // the sheet's displacement
    int x1, y1, x2, y2;
};

extern VaLevel VA_LEVEL[VA_PS_MAX_LEVELS];

// The innermost open sheet's level, or null.
VaLevel *va_level_inner();
// Opens the next level for n registers on the sheet just defined over the
// corners (arrays allocated, no areas yet): its index; or -1 when all 16
// are open (said through the message router), the sheet undefined again.
int va_level_open(VA_PS *ps, VA_REG *regs, int n, int x1, int y1, int x2, int y2);
// Creates register i's escape area, view area (watched for comments and
// roll-over buttons when rollover is set) and table over the box.
void va_level_area(VaLevel &l, int i, int x1, int y1, int x2, int y2, bool rollover);
// The box of register i inside the content box.
void va_level_box(const VA_REG &r, int cx1, int cy1, int cx2, int cy2, int *x1, int *y1, int *x2, int *y2);
// Refills the area of register i (the caller activates it afterwards).
void va_level_fill(VaLevel &l, int i);
// Shows register i's area and lets it take input, or hides and bars it.
void va_level_show(VaLevel &l, int i, bool on);
// Ends the level: field values written back, scroll positions kept, areas
// and tables freed, the sheet undefined, NPS down by one.
void va_level_leave(VaLevel &l, bool rollover);
// True when the last edit of the sheet came back because nothing more can
// come (no person at the sheet, the script ran dry).
bool va_level_dry();

#endif
