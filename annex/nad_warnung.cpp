/* The warning "Warnung" shown when the national-annex set stored with a
   position cannot be found and another set is used instead. */
#include "annex/nad_activ.h"

#include <stdio.h>
#include <string.h>

#include "annex/nad_set.h"
#include "platform/velkdraw.h"
#include "platform/velksheet.h"
#include "platform/velkwin.h"
#include "sheets/scview.h"

// Where the warning was last shown (the screen centre at first).
static int nad_warn_cx = -1, nad_warn_cy = -1;

// The sheet's half width and the button's left edge: the sheet font draws 7
// pixels a character, so the longest line needs 255 pixels and the lines
// beside the button end at 199.
enum { NAD_WARN_HALF_WIDTH = 150, NAD_WARN_BUTTON_X = 213 };

static const char *const NAD_WARN_TEXT[] = {
    "Das mit dem Programm verknüpfte NAD", "kann nicht gefunden werden.", "Um die Stabilität des Programms zu",
    "gewährleisten, wird auf das NAD",     "umgeschaltet. Wenn Sie dies",  "nicht wünschen, wählen Sie",
    "bitte ein anderes NAD aus.",
};

// Below the texts the reason why the set was replaced, in lines of at most
// this many characters (the sheet's width), and at most this many lines.
enum { NAD_WARN_GRUND_BREITE = 38, NAD_WARN_GRUND_ZEILEN = 8, NAD_WARN_ZEILE = 16 };

// The reason cut into lines at blanks (a word longer than a line is cut
// itself); the number of lines. The last line that fits ends in "..." when
// the reason goes on.
static int nad_warn_zeilen(const char *grund, char zeilen[][NAD_WARN_GRUND_BREITE + 1])
{
    int n = 0;
    const char *p = grund;
    while (*p && n < NAD_WARN_GRUND_ZEILEN) {
        while (*p == ' ')
            p++;
        size_t laenge = strlen(p);
        if (laenge > NAD_WARN_GRUND_BREITE) {
            laenge = NAD_WARN_GRUND_BREITE;
            while (laenge > 0 && p[laenge] != ' ')
                laenge--;
            if (laenge == 0)
                laenge = NAD_WARN_GRUND_BREITE;
        }
        if (laenge == 0)
            break;
        snprintf(zeilen[n], NAD_WARN_GRUND_BREITE + 1, "%.*s", (int)laenge, p);
        p += laenge;
        n++;
    }
    if (*p && n > 0) {
        char *letzte = zeilen[n - 1];
        size_t l = strlen(letzte);
        if (l > NAD_WARN_GRUND_BREITE - 3)
            l = NAD_WARN_GRUND_BREITE - 3;
        snprintf(letzte + l, NAD_WARN_GRUND_BREITE + 1 - l, "...");
    }
    return n;
}

// A batch run shows no window: the warning goes to standard error instead,
// so that the switch to another set is not passed over in silence.
static void nad_warn_batch(const char *asked, const char *active, const char *grund)
{
    int batch = KVXSetNoWindows(1);
    KVXSetNoWindows(batch);
    if (!batch)
        return;
    fprintf(stderr, "%s\n%s\n%s\n%s\n%s\n%s\n%s\n%s\n%s\n", NAD_WARN_TEXT[0], asked, NAD_WARN_TEXT[1],
            NAD_WARN_TEXT[2], NAD_WARN_TEXT[3], active, NAD_WARN_TEXT[4], NAD_WARN_TEXT[5], NAD_WARN_TEXT[6]);
    if (*grund)
        fprintf(stderr, "Grund: %s\n", grund);
}

int NAD_Missing_Warning(const char *asked, const char *active)
{
    if (!asked)
        asked = "";
    if (!active)
        active = "";
    // Why the set was replaced: the user can mend the file or choose another.
    const char *grund = Inquire_ActivNadErsetzt();
    nad_warn_batch(asked, active, grund);
    char zeilen[NAD_WARN_GRUND_ZEILEN][NAD_WARN_GRUND_BREITE + 1];
    const int n_grund = *grund ? nad_warn_zeilen(grund, zeilen) : 0;
    // The reason's lines below the texts make the sheet longer downwards;
    // its top and button stay where they were.
    const int mehr = n_grund ? NAD_WARN_ZEILE * (n_grund + 1) + 4 : 0;

    if (nad_warn_cx < 0) {
        nad_warn_cx = NPIXEL_X / 2;
        nad_warn_cy = NPIXEL_Y / 2;
    }
    int x1 = nad_warn_cx - NAD_WARN_HALF_WIDTH, y1 = nad_warn_cy - 112;
    int x2 = nad_warn_cx + NAD_WARN_HALF_WIDTH, y2 = nad_warn_cy + 112 + mehr;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    nad_warn_cx = (x1 + x2) / 2;
    nad_warn_cy = (y1 + y2 - mehr) / 2;
    int buff = pxBuff(-1);

    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "Warnung", 16, 1);
    int escape = Add_Escape_Area_to_PS(x1 + 10, y1 + 40, x2 - 10, y2 - 10, 1, 1);
    Set_Escape_Area_to_MouseMoveEvent(escape, 1);
    int view = Add_Scrollable_View_Area(x1 + 10, y1 + 40, x2 - 10, y2 - 10, 0, 0);
    int background = Inquire_Scrollable_View_Area_BackgroundColor(view);
    int yellow = Nearest_RGB_Color(232, 232, 0);

    Add_Text_to_Scrollable_View_Area(view, 10, 20, NAD_WARN_TEXT[0], 0x41003, BLACK_CI, 0);
    Add_Rectangle_to_Scrollable_View_Area(view, 10, 27, 230, 42, yellow);
    Add_Text_to_Scrollable_View_Area(view, 14, 38, asked, 0x11003, BLACK_CI, 0);
    Add_Text_to_Scrollable_View_Area(view, 10, 56, NAD_WARN_TEXT[1], 0x41003, BLACK_CI, 0);
    Add_Text_to_Scrollable_View_Area(view, 10, 79, NAD_WARN_TEXT[2], 0x41003, BLACK_CI, 0);
    Add_Text_to_Scrollable_View_Area(view, 10, 95, NAD_WARN_TEXT[3], 0x41003, BLACK_CI, 0);
    Add_Rectangle_to_Scrollable_View_Area(view, 10, 102, 230, 117, yellow);
    Add_Text_to_Scrollable_View_Area(view, 14, 113, active, 0x11003, BLACK_CI, 0);
    Add_Text_to_Scrollable_View_Area(view, 10, 131, NAD_WARN_TEXT[4], 0x41003, BLACK_CI, 0);
    Add_Text_to_Scrollable_View_Area(view, 10, 147, NAD_WARN_TEXT[5], 0x41003, BLACK_CI, 0);
    Add_Text_to_Scrollable_View_Area(view, 10, 163, NAD_WARN_TEXT[6], 0x41003, BLACK_CI, 0);
    if (n_grund) {
        Add_Text_to_Scrollable_View_Area(view, 10, 163 + NAD_WARN_ZEILE + 4, "Grund:", 0x11003, BLACK_CI, 0);
        for (int i = 0; i < n_grund; i++)
            Add_Text_to_Scrollable_View_Area(view, 10, 163 + NAD_WARN_ZEILE * (i + 2) + 4, zeilen[i], 0x41003,
                                             BLACK_CI, 0);
    }
    int pressed = 0, enabled = 1;
    Add_ActionButton_to_Scrollable_View_Area(view, NAD_WARN_BUTTON_X, 124, 40, 41, "NAD\\Buttons.bmp", 598,
                                             background, 0, "Anwendungs-\ndokument\nauswählen", 1, &pressed,
                                             &enabled);
    Refresh_Scrollable_View_Area(view);

    Set_Windows_OK_Button(2);
    Activate_Prop_Sheet();
    pxBuff(buff);

    for (;;) {
        int code = Edit_Prop_Sheet();
        if (code == 1) {
            if (Check_Buttons_in_Scrollable_View_Area(view) && pressed)
                break;
        } else if (code == 2) {
            break;
        }
    }
    Free_Scrollable_View_Area(view);
    Undefine_Prop_Sheet();
    return pressed;
}
