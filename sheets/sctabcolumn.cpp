// The column menu of the scrollable tables: sorting the lines by a column
// and filling a column (all of it or a range of lines) with a start value
// and an increment, asked for on a small sheet.
#include "sctable_p.h"

#include "pxdraw.h"

#include "platform/velkdraw.h"
#include "platform/velkedit.h"
#include "platform/velkinput.h"
#include "platform/velksheet.h"
#include "platform/velkwin.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

// The table and column the menu actions work on. scvt_column_menu sets both only around its
// Menue_Manager call and nulls them afterwards, so an action run at any other time finds null and
// returns at once.
ScvtTable *WORK_TAB = nullptr;
ScvtColumn *WORK_COLUMN_MENUE = nullptr;

static MENUE_ENTRY SORT_ENTRIES[2] = {{"aufsteigend", "", SortUp_TabColumn, nullptr, 1},
                                      {"absteigend", "", SortDown_TabColumn, nullptr, 1}};
static MENUE Column_Sort_Menue_Text = {11, 2, SORT_ENTRIES};
// The first entry opens the sort submenu and the second runs Define_TabColumn. The last field of
// each entry, its enabled flag, is set again from the clicked column each time the menu opens.
static MENUE_ENTRY COLUMN_ENTRIES[2] = {{"Spalte sortieren", "", nullptr, &Column_Sort_Menue_Text, 1},
                                        {"Spalte belegen", "", Define_TabColumn, nullptr, 1}};
static MENUE Column_Menue = {16, 2, COLUMN_ENTRIES};

// The centre of the assignment sheet, kept from one call to the next (0:
// the screen's centre).
static int g_centre_x = 0, g_centre_y = 0;

// OK and BREAK come from the sheet's two buttons, CHOSEN from either alternative button, and FIRST
// and LAST from the range fields. The start and increment fields report 0.
enum { SHEET_W = 326, SHEET_H = 238, OK = 1, BREAK = 2, CHOSEN = 3, FIRST = 4, LAST = 5 };

static double *cell(void *line, const ScvtColumn *c)
{
    return (double *)((char *)line + c->offset);
}

// Whether the column's double lies inside a line record.
static bool column_fits(const ScvtTable *t, const ScvtColumn *c)
{
    // The double must end inside the record. With a size of 24, offset 16 fits (16 + 8 = 24) and
    // offset 17 does not. A size of 0 or below lets no column fit.
    return c && c->offset >= 0 && (size_t)c->offset + sizeof(double) <= (size_t)(t->size > 0 ? t->size : 0);
}

// Compares every pair of lines, i before j, and swaps the whole record contents when they are out
// of order. Equal values keep their places, and the nodes themselves never move. After the pass
// for i, line i holds the smallest remaining value, or the largest when sorting down.
static void sort(bool up)
{
    ScvtTable *t = WORK_TAB;
    ScvtColumn *c = WORK_COLUMN_MENUE;
    if (!t || !column_fits(t, c))
        return;
    // Scratch room for one record during the swap; without it nothing is sorted.
    void *temp = malloc((size_t)t->size);
    if (!temp)
        return;
    for (ScvtLine *i = t->first; i; i = i->next)
        for (ScvtLine *j = i->next; j; j = j->next) {
            double a = *cell(i->data, c), b = *cell(j->data, c);
            if (up ? a > b : a < b) {
                memcpy(temp, i->data, (size_t)t->size);
                memcpy(i->data, j->data, (size_t)t->size);
                memcpy(j->data, temp, (size_t)t->size);
            }
        }
    free(temp);
}

static void label(int x, int y, const char *text, int font)
{
    PSDrawTextC(x, y, text, font, BLACK_CI);
}

void scvt_column_menu(ScvtTable *t, ScvtColumn *c)
{
    WORK_TAB = t;
    WORK_COLUMN_MENUE = c;
    // assignable holds 0 or 2, so both flags are folded to 0 or 1 here.
    COLUMN_ENTRIES[0].enabled = c->sortable ? 1 : 0;
    COLUMN_ENTRIES[1].enabled = c->assignable ? 1 : 0;
    Menue_Manager(&Column_Menue);
    WORK_TAB = nullptr;
    WORK_COLUMN_MENUE = nullptr;
}

extern "C" {

void SortUp_TabColumn(void)
{
    sort(true);
}

void SortDown_TabColumn(void)
{
    sort(false);
}

void Define_TabColumn(void)
{
    ScvtTable *t = WORK_TAB;
    ScvtColumn *c = WORK_COLUMN_MENUE;
    if (!t || !column_fits(t, c))
        return;
    // A centre of 0, 0 means the sheet has not been placed yet, so its first opening is in the
    // middle of the screen.
    if (g_centre_x == 0 && g_centre_y == 0) {
        g_centre_x = NPIXEL_X / 2;
        g_centre_y = NPIXEL_Y / 2;
    }
    int x = g_centre_x - SHEET_W / 2, y = g_centre_y - SHEET_H / 2;
    int x2 = x + SHEET_W, y2 = y + SHEET_H;
    Check_Prop_Sheet_Frames(&x, &y, &x2, &y2);
    Define_Prop_Sheet(x, y, x2, y2, 1, 0, "Tabellenspalte belegen", 9, 1);

    // 1 means the whole column and 2 a range of lines; these are the values of the two alternative
    // buttons.
    int choice = 1;
    double first = 1, last = 1000, start = 1, increment = 0;
    char shown[64];
    // The width of 1.0 in the column's format sets the character count of the start and increment
    // fields; "%14.8f" gives 14.
    snprintf(shown, sizeof shown, c->format, 1.0);
    int chars = (int)strlen(shown);

    label(x + 21, y + 60, "anwenden auf", 4096);
    Add_AltButton_to_PS(x + 110, y + 50, 1, &choice, CHOSEN);
    label(x + 128, y + 61, "gesamte Spalte", 4096);
    Add_AltButton_to_PS(x + 110, y + 67, 2, &choice, CHOSEN);
    label(x + 128, y + 78, "Zeilenausschnitt", 4096);
    label(x + 21, y + 104, "erste Zeile", 4096);
    label(x + 168, y + 104, "letzte Zeile", 4096);
    // The fields stand right of their labels, which the sheet font writes
    // 7 pixels a character; a long number format moves them further left.
    int first_field = Add_Float_to_PS(x + 104, y + 91, 5, "%5.0f", &first, FIRST);
    int last_field = Add_Float_to_PS(x + 258, y + 91, 5, "%5.0f", &last, LAST);
    // Right-aligns the value fields, capped at x + 250. For 14 characters, 326 - 18 - 122 = 186,
    // giving x + 186. For 5 characters the result is 258, which is cut to 250.
    int fx = x + SHEET_W - 18 - (chars * 8 + 10);
    if (fx > x + 250)
        fx = x + 250;
    label(x + 21, y + 141, "Startwert", 4096);
    label(x + 22, y + 153, "(für erste Zeile)", 4098);
    Add_Float_to_PS(fx, y + 133, chars, c->format, &start, 0);
    label(x + 21, y + 173, "Inkrement", 4096);
    label(x + 22, y + 185, "(Zuwachs für jede weitere Zeile)", 4098);
    Add_Float_to_PS(fx, y + 165, chars, c->format, &increment, 0);
    Add_Single_Button_to_PS(x + 19, y + 210, 1, BREAK, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(x + 152, y + 210, 1, 0, 0, "");
    Add_Single_Button_to_PS(x + 285, y + 210, 1, OK, nullptr, SYMBOLIC_OK_RASTER, 0);
    // The range fields start inactive because choice starts at 1.
    Change_Activity_PS(first_field, -1);
    Change_Activity_PS(last_field, -1);
    msStCu(x + 27, y + 218);
    Set_Prop_Sheet_Edit_Float_Auto_Mode();
    Activate_Prop_Sheet();

    int event;
    do {
        event = Edit_Prop_Sheet();
        // Switching the alternative sets the range fields' activity and then carries on as a FIRST
        // event, so the range is checked and the sheet is activated again.
        if (event == CHOSEN) {
            Change_Activity_PS(first_field, choice == 2 ? 1 : -1);
            Change_Activity_PS(last_field, choice == 2 ? 1 : -1);
            event = FIRST;
        }
        // Keeps first no greater than last. Typing first 50 while last is 20 moves last to 50;
        // typing last below first moves first down to it.
        if (event == FIRST && first > last)
            last = first;
        if (event == LAST && last < first)
            first = last;
        if (event == FIRST || event == LAST)
            Activate_Prop_Sheet();
    } while (event != OK && event != BREAK);

    // The displacement is read before the sheet is removed, so the next opening is centred where
    // the user left this one.
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    g_centre_x = (x + x2) / 2 + dx;
    g_centre_y = (y + y2) / 2 + dy;
    Undefine_Prop_Sheet();
    // Only OK writes values; BREAK leaves the column unchanged.
    if (event != OK)
        return;

    // Only the table's own lines are filled, whatever range was typed.
    int from = 1, to = t->lines;
    if (choice == 2) {
        from = first < 1 ? 1 : (int)first;
        to = last > t->lines ? t->lines : (int)last;
    }
    int k = 1;
    // Counts lines from 1 and stops after line to; if from lies beyond to, nothing is written.
    for (ScvtLine *n = t->first; n && k <= to; n = n->next, ++k)
        if (k >= from)
            *cell(n->data, c) = start + (k - from) * increment;
}

} // extern "C"
