// The register sheet editor: a modal sheet with registers whose view areas
// the callers fill, its layout and buttons by sheet type, its event loop
// with register changes, table and area input, checks and requests, and
// the values written back when it ends.
#include "varegister_p.h"

#include "boxtext.h"
#include "pxdraw.h"
#include "scview.h"
#include "varollover.h"

#include "platform/velkdraw.h"
#include "platform/velkinput.h"
#include "platform/velksheet.h"
#include "platform/velkwin.h"

#include <string.h>

// The centre of the next sheet (0, 0: the screen's centre), moved with the
// sheets the user moved.
static int g_centre_x = 0, g_centre_y = 0;

// Event codes of the sheet: the break and OK buttons, and bases to which a register index is
// added, TAB_EVENT + i for its tab and AREA_EVENT + i for its escape area (va_level_area gives
// that area the event 2000 + i).
enum { CANCEL = 100, CONFIRM = 200, TAB_EVENT = 1000, AREA_EVENT = 2000 };

namespace {

// What a sheet type looks like.
struct Kind {
    int title;   // height of the title bar
    int buttons; // height of the button row
    bool screen; // the whole screen without frame
};

// Type 2 gets a title bar but no button row, and types 4 and 8 get neither. Every other type, 0
// and unknown values included, gets a 33-pixel title bar and a 27-pixel button row.
Kind kind_of(int type)
{
    switch (type) {
    case 2: return {33, 0, false};
    case 4: return {0, 0, true};
    case 8: return {0, 0, true};
    default: return {33, 27, false};
    }
}

bool visible(const VA_REG &r)
{
    return r.kind != -2;
}

// The positions of the tab texts of a visible register k, as built.
void tab_text(const VA_REG &r, int x, int bottom, int dx, int dy, bool funny, int colour)
{
    if (r.line1[0]) {
        if (funny) {
            Draw_Funny_Text_to_PS(x, bottom - 18, r.line1, 0x1002, 2);
            Draw_Funny_Text_to_PS(x, bottom - 6, r.name, 0x1000, 2);
        } else {
            PSDrawTextC(x + dx, bottom - 18 + dy, r.line1, 0x1002, colour);
            PSDrawTextC(x + dx, bottom - 6 + dy, r.name, 0x1000, colour);
        }
    } else if (funny) {
        Draw_Funny_Text_to_PS(x, bottom - 10, r.name, 0x1000, 2);
    } else {
        PSDrawTextC(x + dx, bottom - 10 + dy, r.name, 0x1000, colour);
    }
}

// The first register that is neither inactive (0) nor absent (-2). It falls back to 0 when there
// is none, even if register 0 is itself inactive.
int first_active(const VaLevel &l)
{
    for (int i = 0; i < l.NREG; ++i)
        if (l.R[i].kind != 0 && l.R[i].kind != -2)
            return i;
    return 0;
}

} // namespace

extern "C" int VA_EditPropertySheetRegister2(VA_PS *ps, int n, VA_REG *regs)
{
    // Returns before any state is touched, so no level is opened and nothing is drawn.
    if (n < 1 || !ps || !regs)
        return 0;
    _VA_CheckMousePos();
    // The screen's centre is used only on the first call. When a sheet ends its displacement is
    // added, so the next sheet opens where the user moved the last one.
    if (g_centre_x == 0 && g_centre_y == 0) {
        g_centre_x = NPIXEL_X / 2;
        g_centre_y = NPIXEL_Y / 2;
    }
    const Kind k = kind_of(ps->type);
    const bool several = n > 1;
    // Absent registers take no tab width. Counting at least one keeps the tab-width division below
    // from dividing by zero when every register is absent.
    int shown_regs = 0;
    for (int i = 0; i < n; ++i)
        shown_regs += visible(regs[i]);
    if (shown_regs < 1)
        shown_regs = 1;
    // With a single register there is no tab bar, so the tab height, the block under it and the
    // margin are all zero.
    const int tabh = several ? (ps->tabheight > 0 ? ps->tabheight : 30) : 0;
    const int block = several ? tabh + 10 : 0, margin = several ? 10 : 0;
    // With the default id 40 and three registers: 40 + 15 + 100 = 155.
    const int elements = ps->id + 5 * n + 100;

    // ---- Layout ----
    int x1, y1, x2, y2, W;
    // Every way out of the building phase hands this value back to pxBuff, the refused-level path
    // included.
    int buffer = pxBuff(-1);
    if (k.screen) {
        Init_Mouse_Move_Restriction(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        Set_Prop_Sheet_Screen_Base(2, 2, NPIXEL_X - 10, NPIXEL_Y - 10);
        if (ps->type == 8) {
            KVXSetMinMaxSize(NPIXEL_X, NPIXEL_Y);
            pxBgc(MENUE_CI);
            pxCls();
        }
        x1 = 0;
        y1 = 0;
        x2 = NPIXEL_X - 1;
        y2 = NPIXEL_Y - 1;
        // The content spans the whole screen, less the margins and the left and right insets.
        W = NPIXEL_X - 2 * margin - ps->left - ps->right;
        Set_NoFrameFlag_to_Next_PropSheet();
        Define_Prop_Sheet(0, 0, x2, y2, 0, 0, "", elements, 1);
    } else {
        // Both size wishes are clamped to the screen. On a 1024-pixel-wide screen with tabs
        // (margin 10) and default insets, W is at most 1024 - 20 - 16 - 15 = 973.
        W = ps->width;
        if (W > NPIXEL_X - 2 * margin - ps->left - ps->right - 15)
            W = NPIXEL_X - 2 * margin - ps->left - ps->right - 15;
        int H = ps->height;
        int room = NPIXEL_Y - 2 * margin - tabh - k.title - ps->top - ps->bottom - k.buttons - 30;
        if (H > room)
            H = room;
        // With one register of type 0 and the defaults: sw = 8 + 200 + 0 + 8 = 216 and sh = 150 +
        // 0 + 0 + 33 + 8 + 8 + 27 = 226. The sheet is centred on g_centre, and
        // Check_Prop_Sheet_Frames may move its corners.
        int sw = ps->left + W + 2 * margin + ps->right;
        int sh = H + block + margin + k.title + ps->top + ps->bottom + k.buttons;
        x1 = g_centre_x - sw / 2;
        y1 = g_centre_y - sh / 2;
        x2 = x1 + sw - 1;
        y2 = y1 + sh - 1;
        Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
        Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, ps->title, elements, 1);
    }
    int index = va_level_open(ps, regs, n, x1, y1, x2, y2);
    // va_level_open has already undefined the sheet on refusal, so only the buffer is restored.
    if (index < 0) {
        pxBuff(buffer);
        return 0;
    }
    VaLevel &l = VA_LEVEL[index];
    // Visible tabs share W + 2 margin with 1-pixel gaps. For example, W = 200 and three visible
    // tabs give (220 - 2) / 3 = 72.
    const int tabw = ps->tabwidth > 0 ? ps->tabwidth : (W + 2 * margin - (shown_regs - 1)) / shown_regs;
    const int barl = x1 + ps->left, bart = y1 + k.title + ps->top, barr = x2 - ps->right, barb = bart + tabh;

    // ---- Tabs ----
    if (several) {
        pxFgc(GetKVXColor(-1));
        pxRect(barl, bart, barr, barb);
        if (ps->tabpicture[0])
            pxDrawTransparentDIB(ps->tabpicture, barl, bart, barr, barb, 201, -1, 192, 192, 192);
        l.bar = Add_Register_to_PS(barl, bart, barr, y2 - ps->bottom - k.buttons, barb);
        int pos = 0, last_visible = -1;
        for (int i = 0; i < n; ++i)
            if (visible(regs[i]))
                last_visible = i;
        // Absent registers still get a zero-width member at the bar's right end. This gives
        // REG_PAGE an entry for every index and keeps the tab events numbered by register.
        for (int i = 0; i < n; ++i) {
            if (!visible(regs[i])) {
                l.REG_PAGE[i] = Add_Member_to_Register(l.bar, barr, barr, 0, TAB_EVENT + i);
                continue;
            }
            int xa = barl + pos * (tabw + 1);
            // With computed widths the last visible tab reaches to the bar's right end, taking up
            // what the integer division left over.
            int xb = ps->tabwidth <= 0 && i == last_visible ? barr : xa + tabw;
            if (!ps->tabpicture[0])
                tab_text(regs[i], xa + 8, barb, 0, 0, true, 0);
            l.REG_PAGE[i] = Add_Member_to_Register(l.bar, xa, xb, 1, TAB_EVENT + i);
            ++pos;
        }
    }
    int cur = 0;
    if (several) {
        // startreg is clamped to 0 .. n - 1. If that register is absent, the scan takes the first
        // visible one but stops at n - 1; with registers 0 and 1 absent and n = 3, cur becomes 2.
        cur = ps->startreg < 0 ? 0 : ps->startreg >= n ? n - 1 : ps->startreg;
        if (!visible(regs[cur]))
            for (cur = 0; cur < n - 1 && !visible(regs[cur]); ++cur) {
            }
    }
    l.CURRENT_REG = cur;
    // Register members are numbered from 1, hence cur + 1.
    if (several && !k.screen)
        Set_Selected_Register_Member(l.bar, cur + 1);

    // ---- Areas ----
    const bool rollover = ps->type != 1 && ps->type != 3;
    const int cx1 = x1 + margin + ps->left, cx2 = x2 - margin - ps->right;
    // The content box lies inside the insets and margins, below the title, tab bar and margin, and
    // above the button row.
    const int cy1 = y1 + k.title + ps->top + tabh + margin, cy2 = y2 - margin - ps->bottom - k.buttons;
    for (int i = 0; i < n; ++i) {
        if (!visible(regs[i]) || !regs[i].fill)
            continue;
        int bx1, by1, bx2, by2;
        // A register without a fill callback gets no area, escape area or table. Its TAB stays -1,
        // and its init receives -1.
        va_level_box(regs[i], cx1, cy1, cx2, cy2, &bx1, &by1, &bx2, &by2);
        va_level_area(l, i, bx1, by1, bx2, by2, rollover);
        // Only the current register's area is shown and takes input.
        if (i != cur)
            va_level_show(l, i, false);
    }

    // ---- Buttons ----
    const int by = y2 - 29, centre = (x1 + x2) / 2;
    // With an info text, the help button moves to the left beside the break button, and the text
    // is drawn between help_x and ok_x.
    int main = 0, help_x = ps->info ? x1 + ps->left + 32 : centre - 23, ok_x = centre;
    // Type 1 has one button that breaks off; 3 and 8 have one that confirms; 2 and 4 have none; 6
    // has OK only. The rest get break, help if there is a topic, and OK unless the type is 7. main
    // is break, except for type 5 where it is OK.
    switch (ps->type) {
    case 1:
        main = Add_Single_Button_to_PS(centre - 50, by, 1, CANCEL, "Weiter      ", nullptr, 0);
        break;
    case 3:
        main = Add_Single_Button_to_PS(centre - 50, by, 1, CONFIRM, "Weiter      ", nullptr, 0);
        break;
    case 8:
        main = Add_Single_Button_to_PS(centre - 50, y2 - 37, 1, CONFIRM, "Weiter      ", nullptr, 0);
        break;
    case 2:
    case 4:
        break;
    case 6:
        ok_x = x2 - ps->right - 23;
        main = Add_Single_Button_to_PS(ok_x, by, 1, CONFIRM, nullptr, SYMBOLIC_OK_RASTER, 0);
        break;
    default: {
        int brk = Add_Single_Button_to_PS(x1 + ps->left - 3, by, 1, CANCEL, nullptr, SYMBOLIC_BREAK_RASTER, 0);
        Set_Comment_to_Button_PS(brk, "abbrechen");
        main = brk;
        if (ps->helptopic[0]) {
            int h = Add_Help_to_PS(help_x, by, 1, 0, 0, ps->helptopic);
            Set_Comment_to_Button_PS(h, "Hilfe");
        }
        if (ps->type != 7) {
            ok_x = x2 - ps->right - 23;
            int ok = Add_Single_Button_to_PS(ok_x, by, 1, CONFIRM, nullptr, SYMBOLIC_OK_RASTER, 0);
            Set_Comment_to_Button_PS(ok, "bestätigen");
            if (ps->type == 5)
                main = ok;
        }
        break;
    }
    }
    if (ps->draw)
        ps->draw(x1, y1, x2, y2);
    // init runs after all areas and tables exist, with -1 for registers that have no area.
    for (int i = 0; i < n; ++i)
        if (regs[i].init)
            regs[i].init(l.TAB[i]);
    if (VA_POS_MAUSZEIGER && main)
        Move_Mouse_Cursor_to_Button_of_PS(main, 0, 0);
    Activate_Prop_Sheet();
    // The displacement read here shifts the info text and inactive tab texts drawn later.
    Prop_Sheet_Displacement(&l.dx, &l.dy);
    pxBuff(buffer);

    // ---- Event loop ----
    int result = -1, dry = 0;
    cur = l.CURRENT_REG;
    while (result < 0) {
        // Requests are cleared at the start of each pass, so only those set while this pass
        // handles its event count.
        VA_PS_REG_ABBRECHEN = 0;
        VA_PS_REG_BESTAETIGEN = 0;
        if (ps->info) {
            char text[200];
            memset(text, 0, sizeof text);
            ps->info(text);
            // The buffer is zeroed and its last byte forced to a terminator, so a callback that
            // fills all 200 bytes still leaves a terminated string.
            text[sizeof text - 1] = '\0';
            Draw_Box_Text(l.dx + 30 + help_x, y2 - 26 + l.dy, l.dx - 20 + ok_x, y2 - 9 + l.dy, text, 209, 1, 0x1000,
                          BLACK_CI, BUTTON_CI);
        }
        if (main)
            Change_Activity_PS(main, 1);
        if (ps->shown)
            ps->shown(l.CURRENT_REG);
        // A change made since the last pass, by a tab or by a callback, first hides the old area.
        // A non-zero answer from change then returns to the old register and selects its tab
        // again.
        if (l.CURRENT_REG != cur) {
            va_level_show(l, cur, false);
            if (ps->change && ps->change(cur, l.CURRENT_REG)) {
                l.CURRENT_REG = cur;
                if (several)
                    Set_Selected_Register_Member(l.bar, cur + 1);
            }
        }
        if (several) {
            if (l.R[l.CURRENT_REG].kind == 0) {
                // If the current register was made inactive while current, the sheet goes to the
                // first active one. If the change led onto an inactive register, it goes back to
                // where it was.
                l.CURRENT_REG = l.CURRENT_REG == cur ? first_active(l) : cur;
                Set_Selected_Register_Member(l.bar, l.CURRENT_REG + 1);
            }
            int pos = 0;
            for (int i = 0; i < n; ++i) {
                if (!visible(regs[i]))
                    continue;
                // Inactive tabs other than the current one are redrawn on every pass in their
                // inactive colour. They are shifted by the displacement because their positions
                // are those from the build.
                if (i != l.CURRENT_REG && regs[i].kind == 0 && !ps->tabpicture[0])
                    tab_text(regs[i], barl + pos * (tabw + 1) + 8, barb, l.dx, l.dy, false, regs[i].inactivecolour);
                ++pos;
            }
        }
        cur = l.CURRENT_REG;
        buffer = pxBuff(-1);
        // The current area is refilled and shown on every pass, not only after a change.
        // VA_SECREFR asks for one more fill in the same pass.
        va_level_fill(l, cur);
        va_level_show(l, cur, true);
        if (VA_SECREFR) {
            VA_SECREFR = 0;
            va_level_fill(l, cur);
            va_level_show(l, cur, true);
        }
        pxBuff(buffer);

        int event;
        // A pending event is used once instead of an edit and resets the dry count.
        if (ps->pending >= 0) {
            event = ps->pending;
            ps->pending = -1;
            dry = 0;
        } else {
            event = Edit_Prop_Sheet();
            // When nothing more can come, a sheet that would still go on
            // waiting ends as broken off, whatever its checks say.
            dry = va_level_dry() ? dry + 1 : 0;
        }
        int dx = 0, dy = 0;
        Inquire_Prop_Sheet_Displacement(&dx, &dy);
        // The corner as moved by the user, which callbacks read through
        // VA_EditPropertySheetRegister_GetXYA.
        XA = x1 + dx;
        YA = y1 + dy;

        bool cancel = event == CANCEL, confirm = event == CONFIRM;
        if (!cancel && !confirm) {
            bool handled = false;
            if (ps->event) {
                // The call-always function is off while the event callback runs, and is switched
                // on again only when roll-over is active.
                Activate_Call_Allways_Function(0);
                handled = ps->event(event) != 0;
                if (ROLLOVER_AKITV)
                    Activate_Call_Allways_Function(1);
            }
            if (!handled) {
                // A tab selects only a visible register; the change itself is handled at the start
                // of the next pass. An area event first goes to the register's table, if it has
                // one. The area's buttons are checked only when Edit_Scrollable_Table returns 0,
                // or when there is no table.
                if (several && event >= TAB_EVENT && event < TAB_EVENT + n && visible(regs[event - TAB_EVENT])) {
                    l.CURRENT_REG = event - TAB_EVENT;
                } else if (event >= AREA_EVENT && event < AREA_EVENT + n) {
                    int i = event - AREA_EVENT;
                    if (l.area[i] >= 0 && (l.TAB[i] < 0 || Edit_Scrollable_Table(l.TAB[i]) == 0))
                        Check_Buttons_in_Scrollable_View_Area(l.area[i]);
                }
            }
            cancel = VA_PS_REG_ABBRECHEN != 0;
            // When a callback asks for both, breaking off wins.
            confirm = !cancel && VA_PS_REG_BESTAETIGEN != 0;
        }
        if (cancel) {
            // A non-zero cancel callback keeps the sheet open.
            if (!(ps->cancel && ps->cancel()))
                result = 0;
        } else if (confirm) {
            // The values are taken over before the checks run, so they are written even when a
            // check or confirm keeps the sheet open.
            if (_GetAllValuesRegister(index) == 0 && !(ps->confirm && ps->confirm()))
                result = 1;
        }
        if (result < 0 && dry >= 2)
            result = 0;
    }

    // ---- Leaving ----
    g_centre_x += l.dx;
    g_centre_y += l.dy;
    // The field values are written back for both results.
    va_level_leave(l, rollover);
    return result;
}
