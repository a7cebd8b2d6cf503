/* The sheet "Darstellungsoptionen" of the program filter: show every rule or
   optimise the national-annex display for one installed program. */
#include "annex/nad_filter.h"

#include <stdio.h>

#include "platform/velkdraw.h"
#include "platform/velksheet.h"
#include "platform/velkwin.h"
#include "sheets/scview.h"

// Where the sheet was last left (the screen centre at first).
static int filter_sheet_cx = -1, filter_sheet_cy = -1;

// The choices of the sheet: "alle Regeln" or one program, each program with
// its service beside it.
static void filter_sheet_fill(int list, int *always, int grey)
{
    Add_ABUT_to_Scrollable_View_Area(list, 30, 20, "alle Regeln darstellen", 0x41003, BLACK_CI, 0, &BASE, always);
    Add_ABUT_to_Scrollable_View_Area(list, 30, 38, "Darstellung optimieren für", 0x41003, BLACK_CI, 1, &BASE,
                                     always);
    for (int i = 0; i < N_FILTER; i++) {
        int y = 58 + 18 * i;
        Add_ABUT_to_Scrollable_View_Area(list, 50, y, FILT[i].name ? FILT[i].name : "", 0x11000, BLACK_CI, i, &APP,
                                         &BASE);
        char service[128];
        snprintf(service, sizeof service, "(%s)", FILT[i].service ? FILT[i].service : "");
        Add_Text_to_Scrollable_View_Area(list, 120, y, service, 0x1000, grey, 0);
    }
}

int Select_ProgFilter(void)
{
    Prepare_Filter();
    if (filter_sheet_cx < 0) {
        filter_sheet_cx = NPIXEL_X / 2;
        filter_sheet_cy = NPIXEL_Y / 2;
    }
    int h = 18 * N_FILTER + 130;
    if (h >= NPIXEL_Y - 59)
        h = NPIXEL_Y;
    int x1 = filter_sheet_cx - 160, x2 = filter_sheet_cx + 159;
    int y1 = filter_sheet_cy - h / 2, y2 = y1 + h - 1;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    // Measured from the corner the way the rectangle was made: the midpoint
    // of its even width would let the sheet creep left a pixel every time.
    filter_sheet_cx = x1 + 160;
    filter_sheet_cy = y1 + h / 2;
    int grey = Nearest_RGB_Color(150, 150, 150);
    int background = Nearest_RGB_Color(255, 251, 240);

    // The choices are bound to BASE and APP themselves; leaving without OK
    // must give them back, or the display would follow a choice that was
    // cancelled.
    int base_before = BASE, app_before = APP;
    if (N_FILTER == 0)
        BASE = 0;

    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "Darstellungsoptionen", 12, 1);
    int list_escape = Add_Escape_Area_to_PS(x1 + 10, y1 + 39, x2 - 30, y2 - 35, 1, 1);
    int list = Add_Scrollable_View_Area(x1 + 10, y1 + 39, x2 - 10, y2 - 35, 0, 1);
    Set_Scrollable_View_Area_BackgroundColor(list, background);
    int buttons_escape = Add_Escape_Area_to_PS(x1 + 10, y2 - 29, x2 - 30, y2 - 5, 1, 2);
    int buttons = Add_Scrollable_View_Area(x1 + 10, y2 - 28, x2 - 25, y2 - 7, 0, 0);
    Set_Scrollable_View_Area_FrameFlag(buttons, 0);
    Set_Scrollable_View_Area_BackgroundColor(buttons, GetKVXColor(-1));
    Set_Escape_Area_to_MouseMoveEvent(list_escape, 1);
    Set_Escape_Area_to_MouseMoveEvent(buttons_escape, 1);
    Set_Windows_Break_Button(9);

    int always = 1, pressed = 0;
    filter_sheet_fill(list, &always, grey);
    Refresh_Scrollable_View_Area(list);
    Add_ActionButton_to_Scrollable_View_Area(buttons, 240, 1, 20, 20, "NAD\\Buttons.bmp", 435, GetKVXColor(-1), 0,
                                             "abbrechen", 1, &pressed, &always);
    Add_ActionButton_to_Scrollable_View_Area(buttons, 262, 1, 20, 21, "NAD\\Buttons.bmp", 458, GetKVXColor(-1), 0,
                                             "ok", 2, &pressed, &always);
    Refresh_Scrollable_View_Area(buttons);
    Activate_Prop_Sheet();
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);

    for (;;) {
        int code = Edit_Prop_Sheet();
        if (code == 1)
            Check_Buttons_in_Scrollable_View_Area(list);
        else if (code == 2 && Check_Buttons_in_Scrollable_View_Area(buttons) && pressed)
            break;
        else if (code == 9)
            break;
    }
    filter_sheet_cx += dx;
    filter_sheet_cy += dy;
    Free_Scrollable_View_Area(list);
    Free_Scrollable_View_Area(buttons);
    Undefine_Prop_Sheet();

    if (pressed != 2) {
        BASE = base_before;
        APP = app_before;
        return 0;
    }
    // Optimising for a program needs one to be chosen.
    if (APP < 0 || APP >= N_FILTER)
        BASE = 0;
    SELECTIONCODE = BASE ? FILT[APP].bits : NAD_SELECTION_ALL;
    ACTIV_APPNUM = BASE ? FILT[APP].number : 0;
    ALL_PROGS = BASE ? 0 : 1;
    return 1;
}
