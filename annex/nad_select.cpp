/* The selection sheet "Nationale Anwendungsdokumente": the list of national-
   annex sets from which the user picks the active one, and the start of the
   set editor that creates and changes sets. */
#include "annex/nad_select.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "annex/nad_files.h"
#include "annex/nad_set.h"
#include "base/spool.h"
#include "platform/kvxstdio.h"
#include "platform/velkdraw.h"
#include "platform/velkinput.h"
#include "platform/velksheet.h"
#include "platform/velkwin.h"
#include "sheets/scview.h"
#include "sheets/sheettools.h"

// Event codes of the sheet.
enum { NAD_SEL_LIST = 1, NAD_SEL_OK = 2, NAD_SEL_BREAK = 3, NAD_SEL_TOP = 4 };

// Where the sheet was last left (the screen centre at first).
static int nad_sel_cx = -1, nad_sel_cy = -1;
// The name of the row clicked last, taken over by the next list fill. It
// points into the list's own copies of the names, which stay valid when the
// set list is rebuilt meanwhile.
static char *nad_sel_clicked = NULL;
static char *nad_sel_rows[NAD_MAX_SETS];
static int nad_sel_colours = 0;
static int nad_sel_white, nad_sel_blue;

// The set's name as the list shows it: cut, with "...", until it fits into
// 180 pixels of the list font.
static void nad_sel_row_text(const char *name, char *out, size_t size)
{
    snprintf(out, size, "%s", name);
    Pop_RFont(4096);
    size_t n = strlen(name);
    while (n > 0 && Get_TextLength(out) > 180) {
        --n;
        snprintf(out, size, "%.*s...", (int)n, name);
    }
    Push_RFont();
}

void Fill_NADs_Area(int area)
{
    if (!nad_sel_colours) {
        nad_sel_white = Nearest_RGB_Color(255, 255, 255);
        nad_sel_blue = Nearest_RGB_Color(0, 100, 150);
        nad_sel_colours = 1;
    }
    if (nad_sel_clicked) {
        char *copy = strdup(nad_sel_clicked);
        if (copy) {
            free(ACTIV_NADNAME);
            ACTIV_NADNAME = copy;
        }
        nad_sel_clicked = NULL;
    }
    Clear_Scrollable_View_Area(area);
    for (int i = 0; i < NAD_MAX_SETS; i++) {
        free(nad_sel_rows[i]);
        nad_sel_rows[i] = NULL;
    }
    int target = 0;
    for (int i = 0; i < N_NADNAMES && i < NAD_MAX_SETS; i++) {
        if (!NADNAME[i] || !(nad_sel_rows[i] = strdup(NADNAME[i])))
            continue;
        int t = 5 + 25 * i;
        if (ACTIV_NADNAME && strcmp(NADNAME[i], ACTIV_NADNAME) == 0) {
            Add_Rectangle_to_Scrollable_View_Area(area, 2, t - 1, 240, t + 23, nad_sel_white);
            Add_Line_to_Scrollable_View_Area(area, 2, t - 1, 240, t - 1, BLACK_CI);
            Add_Line_to_Scrollable_View_Area(area, 240, t - 1, 240, t + 23, BLACK_CI);
            Add_Line_to_Scrollable_View_Area(area, 240, t + 23, 2, t + 23, BLACK_CI);
            Add_Line_to_Scrollable_View_Area(area, 2, t + 23, 2, t - 1, BLACK_CI);
            target = t + 23;
        }
        Add_DrawFunc_to_Scrollable_View_Area(area, 5, t + 2, 220, t + 27, &NADSYMBOL[i], Draw_NAD_Symbol);
        char text[128];
        nad_sel_row_text(NADNAME[i], text, sizeof text);
        Add_Text_to_Scrollable_View_Area(area, 37, t + 14, text, 0x11000, i < 2 ? nad_sel_blue : BLACK_CI, 0);
        // The row keeps the set's full name, whatever the list shows.
        Add_SingleSelectableArea_to_Scrollable_View_Area(area, 2, t - 1, 220, t + 23, nad_sel_rows[i],
                                                         (void **)&nad_sel_clicked);
    }
    Move_ViewPort_of_Scrollable_View_Area(area, 0, target - 35, 100, target + 35);
    Refresh_Scrollable_View_Area(area);
}

// Starts the set editor EXEC/Annexor for the active set and waits for it. The
// name goes to the editor as one argument of its own, never through a shell.
static void nad_sel_editor(void)
{
    const char *exec = KVXGetEnv("EXEC");
    char path[4096];
    if (!exec || !kvx_find_file(exec, "Annexor", path, sizeof path)) {
        Init_Message();
        Set_Message_Title("Hinweis");
        Set_Message_Symbol(1, 0, 0, 0);
        Fill_Message("Der Editor der Anwendungsdokumente (Annexor)");
        Fill_Message("ist nicht installiert.");
        Draw_Message();
        return;
    }
    const char *argv[] = {path, ACTIV_NADNAME ? ACTIV_NADNAME : "", NULL};
    KVXSpawnv(0, path, argv);
}

int NAD_Selection(void)
{
    Load_NADNames();
    nad_sel_clicked = NULL;
    char *saved = ACTIV_NADNAME ? strdup(ACTIV_NADNAME) : NULL;

    if (nad_sel_cx < 0) {
        nad_sel_cx = NPIXEL_X / 2;
        nad_sel_cy = NPIXEL_Y / 2;
    }
    int x1 = nad_sel_cx - 145, y1 = nad_sel_cy - 145, x2 = nad_sel_cx + 145, y2 = nad_sel_cy + 144;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    // Measured from the corner the way the rectangle was made: the midpoint
    // of its odd height would let the sheet creep up a pixel every time.
    nad_sel_cx = x1 + 145;
    nad_sel_cy = y1 + 145;
    int buff = pxBuff(-1);

    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "Nationale Anwendungsdokumente", 16, 1);
    Add_Single_Button_to_PS(x1 + 16, y1 + 261, 1, NAD_SEL_BREAK, NULL, SYMBOLIC_BREAK_RASTER, 0);
    Add_Single_Button_to_PS(x1 + 250, y1 + 261, 1, NAD_SEL_OK, NULL, SYMBOLIC_OK_RASTER, 0);
    // This button lies under the list, which covers it; a press on it would
    // only paint it over the rows, so it never takes one.
    int more = Add_Single_Button_to_PS(x1 + 237, y1 + 113, 0, NAD_SEL_TOP, NULL, SYMBOLIC_MORE_RASTER, 0);
    Change_Activity_PS(more, -1);
    Add_Help_to_PS(x1 + 133, y1 + 261, 1, 0, 0, "NAD_SELECTION_SHEET");

    Add_Escape_Area_to_PS(x1 + 12, y1 + 60, x1 + 260, y2 - 37, 1, NAD_SEL_LIST);
    int list = Add_Scrollable_View_Area(x1 + 12, y1 + 60, x1 + 275, y2 - 37, 0, 1);

    int strip_escape = Add_Escape_Area_to_PS(x1 + 12, y1 + 35, x1 + 275, y1 + 50, 1, NAD_SEL_TOP);
    Set_Escape_Area_to_MouseMoveEvent(strip_escape, 1);
    int strip = Add_Scrollable_View_Area(x1 + 12, y1 + 35, x1 + 275, y1 + 50, 0, 0);
    Set_Scrollable_View_Area_BackgroundColor(strip, GetKVXColor(-1));
    Set_Scrollable_View_Area_FrameFlag(strip, 0);
    int edit_request = 0, never = 0, always = 1;
    Add_Text_to_Scrollable_View_Area(strip, 3, 13, "Auswahl:", 0x1000, BLACK_CI, 0);
    Add_ActionButton_to_Scrollable_View_Area(strip, 206, 6, 42, 8, "NAD\\Buttons.bmp", 577, GetKVXColor(-1), 0,
                                             NULL, 1, &edit_request, &never);
    Add_ActionButton_to_Scrollable_View_Area(strip, 251, 7, 9, 7, "NAD\\Buttons.bmp", 587, GetKVXColor(-1), 0,
                                             "Anwendungs-\ndokumente\nbearbeiten", 1, &edit_request, &always);
    Refresh_Scrollable_View_Area(strip);

    Fill_NADs_Area(list);
    msStCu(x1 + 28, y1 + 272);
    Activate_Prop_Sheet();
    pxBuff(buff);
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);

    int code;
    for (;;) {
        code = Edit_Prop_Sheet();
            if (code == NAD_SEL_LIST) {
            if (Check_Buttons_in_Scrollable_View_Area(list))
                Fill_NADs_Area(list);
        } else if (code == NAD_SEL_TOP) {
            if (Check_Buttons_in_Scrollable_View_Area(strip) && edit_request) {
                nad_sel_editor();
                Load_NADNames();
                Fill_NADs_Area(list);
                edit_request = 0;
            }
        } else if (code == NAD_SEL_OK || code == NAD_SEL_BREAK) {
            break;
        }
    }
    nad_sel_cx += dx;
    nad_sel_cy += dy;
    Free_Scrollable_View_Area(list);
    Free_Scrollable_View_Area(strip);
    Undefine_Prop_Sheet();
    nad_sel_clicked = NULL;

    if (code == NAD_SEL_BREAK) {
        free(ACTIV_NADNAME);
        ACTIV_NADNAME = saved;
        saved = NULL;
    }
    free(saved);
    if (IODUMP)
        printf("\nSELECT: Preparing %s ...\n", ACTIV_NADNAME ? ACTIV_NADNAME : "");
    return Prepare_Activ_NAD();
}

int Edit_EC2_NADs(void)
{
    return NAD_Selection();
}
