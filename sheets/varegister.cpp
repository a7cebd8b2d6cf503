// The older register sheet editor: a modal sheet of a given size and title
// with registers whose view areas the callers fill, a fixed row of break,
// help and OK buttons, its event loop, and the values written back when it
// ends, confirmed or broken off.
#include "varegister_p.h"

#include "boxtext.h"
#include "pxdraw.h"
#include "scview.h"
#include "varollover.h"

#include "platform/velkdraw.h"
#include "platform/velksheet.h"
#include "platform/velkwin.h"

#include <string.h>

// The older editor's own sheet centre (0, 0: the screen's centre).
static int g_centre_x = 0, g_centre_y = 0;

// Tab k sends event 1000 + k and area i sends event 2000 + i. BREAK and OK are the events of the
// two buttons.
enum { BREAK = 1, OK = 2, TAB_EVENT = 1000, AREA_EVENT = 2000, TAB_HEIGHT = 30 };

static void tab_texts(const VA_REG &r, int x, int bottom, int colour)
{
    // With line1 set, the tab shows two lines: line1 at bottom - 18 and the name at bottom - 6.
    // Otherwise the name alone sits at bottom - 10.
    if (r.line1[0]) {
        PSDrawTextC(x, bottom - 18, r.line1, 0x1002, colour);
        PSDrawTextC(x, bottom - 6, r.name, 0x1000, colour);
    } else {
        PSDrawTextC(x, bottom - 10, r.name, 0x1000, colour);
    }
}

extern "C" int VA_EditPropertySheetRegister(int height, int width, char *title, int n, VA_REG *regs,
                                            void (*info)(char *text200), char *helptopic)
{
    // Without registers the editor returns 0, the same as a break.
    if (n < 1 || !regs)
        return 0;
    _VA_CheckMousePos();
    // The first call centres the sheet on the screen. Later calls reuse the last sheet's centre,
    // moved by its displacement.
    if (g_centre_x == 0 && g_centre_y == 0) {
        g_centre_x = NPIXEL_X / 2;
        g_centre_y = NPIXEL_Y / 2;
    }
    const int b = n > 1 ? 1 : 0;
    // With tabs the margins are 10, the top 40, the bottom 35, the tab bar 30 and the sides 20. A
    // single register uses 7, 35, 30, 0 and 14.
    const int M = 7 + 3 * b, T = 35 + 5 * b, B = 30 + 5 * b, tabh = TAB_HEIGHT * b, S = n > 1 ? 20 : 14;
    int W = width < NPIXEL_X - S - 30 ? width : NPIXEL_X - S - 30;
    // Example: width 440 and n 1 on a large screen give W = 454 and sw = 468, since M is added on
    // both sides twice.
    W += 2 * M;
    int H = height < NPIXEL_Y - T - B - tabh - 45 ? height : NPIXEL_Y - T - B - tabh - 45;
    const int sw = W + 2 * M, sh = H + tabh + 2 * M + T + B;
    // The tabs split W with a 1-pixel gap between them: W 600 and n 3 give (600 - 2) / 3 = 199.
    const int tabw = (W - (n - 1)) / n;
    int x1 = g_centre_x - sw / 2, y1 = g_centre_y - sh / 2;
    int x2 = x1 + sw - 1, y2 = y1 + sh - 1;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    g_centre_x = x1 + sw / 2;
    // The centre is taken again from the corners after Check_Prop_Sheet_Frames.
    g_centre_y = y1 + sh / 2;
    int buffer = pxBuff(-1);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, title, 140, 1);

    int index = va_level_open(nullptr, regs, n, x1, y1, x2, y2);
    if (index < 0) {
        // The buffer saved before the sheet was defined is handed back on the failure path too.
        pxBuff(buffer);
        return 0;
    }
    VaLevel &l = VA_LEVEL[index];
    const int barb = y1 + T + TAB_HEIGHT;

    // ---- Tabs ----
    if (n > 1) {
        pxFgc(GetKVXColor(-1));
        pxRect(x1 + M, y1 + T, x2 - M, barb);
        for (int k = 0; k < n; ++k)
            tab_texts(regs[k], x1 + M + 8 + k * (tabw + 1), barb, regs[k].colour);
        l.bar = Add_Register_to_PS(x1 + M, y1 + T, x2 - M, y2 - B, barb);
        for (int k = 0; k < n; ++k) {
            int xa = x1 + M + k * (tabw + 1), xb = k == n - 1 ? x2 - M : xa + tabw;
            // A register of kind 0 becomes an inactive member (-1).
            l.REG_PAGE[k] = Add_Member_to_Register(l.bar, xa, xb, regs[k].kind == 0 ? -1 : 1, TAB_EVENT + k);
        }
        // CURRENT_REG is clamped into 0 .. n - 1: with n 3, a value of 5 becomes 2. Members are
        // numbered from 1.
        if (l.CURRENT_REG > n - 1)
            l.CURRENT_REG = n - 1;
        if (l.CURRENT_REG < 0)
            l.CURRENT_REG = 0;
        Set_Selected_Register_Member(l.bar, l.CURRENT_REG + 1);
    } else {
        l.CURRENT_REG = 0;
    }

    // ---- Areas ----
    for (int i = 0; i < n; ++i) {
        if (!regs[i].fill)
            continue;
        int bx1, by1, bx2, by2;
        va_level_box(regs[i], x1 + S, y1 + T + tabh + M, x2 - S, y2 - B - M, &bx1, &by1, &bx2, &by2);
        va_level_area(l, i, bx1, by1, bx2, by2, true);
        // Only the current register's area is shown and takes input.
        if (i != l.CURRENT_REG)
            va_level_show(l, i, false);
    }

    // ---- Buttons ----
    const int by = y2 - 29, help_x = info ? x1 + M + 30 : (x1 + x2) / 2;
    int brk = Add_Single_Button_to_PS(x1 + M - 3, by, 1, BREAK, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    int help = Add_Help_to_PS(help_x, by, 1, 0, 0, helptopic);
    int ok = Add_Single_Button_to_PS(x2 - M - 20, by, 1, OK, nullptr, SYMBOLIC_OK_RASTER, 0);
    Set_Comment_to_Button_PS(brk, "abbrechen");
    Set_Comment_to_Button_PS(help, "Hilfe");
    Set_Comment_to_Button_PS(ok, "bestätigen");
    // The init callbacks run only after every area and button exists, each with its register's
    // table.
    for (int i = 0; i < n; ++i)
        if (regs[i].init)
            regs[i].init(l.TAB[i]);
    Move_Mouse_Cursor_to_Button_of_PS(brk, 0, 0);
    Activate_Prop_Sheet();
    pxBuff(buffer);
    Prop_Sheet_Displacement(&l.dx, &l.dy);

    // ---- Event loop ----
    int result = -1, shown = l.CURRENT_REG;
    bool with_info = true;
    while (result < 0) {
        if (info && with_info) {
            char text[200];
            memset(text, 0, sizeof text);
            info(text);
            // The info callback writes into 200 bytes, and the last byte is always set to the
            // terminator.
            text[sizeof text - 1] = '\0';
            Draw_Box_Text(l.dx + 30 + help_x, y2 - 26 + l.dy, x2 - M - 40 + l.dx, y2 - 9 + l.dy, text, 209, 1,
                          0x1000, BLACK_CI, BUTTON_CI);
        }
        with_info = true;
        if (n > 1) {
            for (int i = 0; i < n; ++i) {
                // If the current register has become inactive, the selection moves to the register
                // before it, or to register 1 from register 0.
                if (regs[i].kind == 0 && i == l.CURRENT_REG) {
                    l.CURRENT_REG = i == 0 ? 1 : i - 1;
                    Set_Selected_Register_Member(l.bar, l.CURRENT_REG + 1);
                }
                // Only kinds that changed since the last round are passed to the bar.
                if (regs[i].kind != l.applied[i]) {
                    Change_Activity_of_Register_Member(l.bar, l.REG_PAGE[i], regs[i].kind == 0 ? -1 : 1);
                    l.applied[i] = regs[i].kind;
                }
            }
            // The other tabs are redrawn at the sheet's displacement, and kind 0 ones use
            // inactivecolour.
            for (int i = 0; i < n; ++i)
                if (i != l.CURRENT_REG)
                    tab_texts(regs[i], x1 + M + 8 + i * (tabw + 1) + l.dx, barb + l.dy,
                              regs[i].kind == 0 ? regs[i].inactivecolour : regs[i].colour);
        }
        if (shown != l.CURRENT_REG) {
            va_level_show(l, shown, false);
            shown = l.CURRENT_REG;
        }
        buffer = pxBuff(-1);
        va_level_fill(l, l.CURRENT_REG);
        va_level_show(l, l.CURRENT_REG, true);
        pxBuff(buffer);
        bool changed = false;
        // A fill may change a register's kind, which is why the kinds are compared again after it.
        for (int i = 0; n > 1 && i < n; ++i)
            changed = changed || regs[i].kind != l.applied[i];
        if (changed) {
            // A fill that changed a register's kind: once more, without
            // the info box.
            with_info = false;
            continue;
        }

        int event = Edit_Prop_Sheet();
        int dx = 0, dy = 0;
        Inquire_Prop_Sheet_Displacement(&dx, &dy);
        // XA and YA are set to the sheet's moved top-left corner after each event.
        XA = x1 + dx;
        YA = y1 + dy;
        if (event == BREAK) {
            result = 0;
        } else if (event == OK) {
            // OK ends the sheet only when _GetAllValuesRegister returns 0. Otherwise the sheet
            // stays open.
            if (_GetAllValuesRegister(index) == 0)
                result = 1;
        } else if (n > 1 && event >= TAB_EVENT && event < TAB_EVENT + n) {
            l.CURRENT_REG = event - TAB_EVENT;
        } else if (event >= AREA_EVENT && event < AREA_EVENT + n) {
            int i = event - AREA_EVENT;
            // For an area with a table, Edit_Scrollable_Table must return 0 before the area's
            // buttons are checked.
            if (l.area[i] >= 0 && (l.TAB[i] < 0 || Edit_Scrollable_Table(l.TAB[i]) == 0))
                Check_Buttons_in_Scrollable_View_Area(l.area[i]);
        }
    }

    // ---- Leaving ----
    // The integer fields' values go back to their ints on a break too, and
    // their registrations with them: they point to the caller's variables.
    g_centre_x += l.dx;
    g_centre_y += l.dy;
    int verlassen = VA_VERLASSEN;
    // VA_VERLASSEN is 1 while the level is left and gets its earlier value back afterwards.
    VA_VERLASSEN = 1;
    va_level_leave(l, true);
    VA_VERLASSEN = verlassen;
    return result;
}
