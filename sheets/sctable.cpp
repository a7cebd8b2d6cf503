// Scrollable tables: the table records with their line lists and column
// records, the rows and buttons they add to their view area, and the input
// step that deletes, duplicates and appends lines, opens the column menu
// and moves a field edit up or down a row.
#include "sctable_p.h"

#include "scview.h"

#include "platform/velkdraw.h"
#include "platform/velkedit.h"
#include "platform/velkinput.h"
#include "platform/velkwin.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

// One record per handle, 55 in all. used marks the records in use, and
// Free_Tabel_of_Scrollable_View_Area zeroes a record to free it.
static ScvtTable TAB[SCVT_MAX];
// Until this is set, scvt_table answers null for every handle, so no function acts before the
// first Add_Tabel_to_Scrollable_View_Area has run initialize.
static int SC_VIEW_TAB_INITIALIZED = 0;

static int ROW_COLOUR = 0;
static int NUMBER_COLOUR = 0;

enum { KEY_UP = 328, KEY_DOWN = 336, INFO_FONT = 0x41006, COLUMN_ROOM = 25 };

// Runs once: it clears every record and looks up the picture and row colours, which stay fixed
// afterwards.
static void initialize()
{
    if (SC_VIEW_TAB_INITIALIZED)
        return;
    memset(TAB, 0, sizeof TAB);
    Initialize_SCVT_Remove_Image_Colors();
    Initialize_SCVT_Duplic_Image_Colors();
    Initialize_SCVT_DuplicX_Image_Colors();
    Initialize_SCVT_Create_Image_Colors();
    Initialize_SCVT_Cmenue_Image_Colors();
    ROW_COLOUR = Nearest_RGB_Color(232, 232, 232);
    NUMBER_COLOUR = Nearest_RGB_Color(130, 130, 130);
    SC_VIEW_TAB_INITIALIZED = 1;
}

// A node holding a copy of a line record; null when memory is short.
static ScvtLine *new_line(const ScvtTable *t, const void *data)
{
    ScvtLine *n = (ScvtLine *)calloc(1, sizeof *n);
    // Asks for at least one byte, so a null from malloc is taken as a shortage only when memory
    // really is short.
    void *copy = malloc(t->size > 0 ? (size_t)t->size : 1);
    if (!n || !copy) {
        free(n);
        free(copy);
        return nullptr;
    }
    // A null source, or a size of 0 or below, gives a zeroed record.
    if (data && t->size > 0)
        memcpy(copy, data, (size_t)t->size);
    else
        memset(copy, 0, t->size > 0 ? (size_t)t->size : 1);
    n->data = copy;
    return n;
}

static void free_line(ScvtLine *n)
{
    if (n) {
        free(n->data);
        free(n);
    }
}

// Links node in after `after` (null: at the front).
static void link_after(ScvtTable *t, ScvtLine *after, ScvtLine *node)
{
    // Keeps first, last and both link directions consistent. Linking after t->last appends,
    // linking after null prepends, and lines counts every node linked.
    node->prev = after;
    node->next = after ? after->next : t->first;
    if (node->next)
        node->next->prev = node;
    else
        t->last = node;
    if (after)
        after->next = node;
    else
        t->first = node;
    ++t->lines;
}

static void unlink(ScvtTable *t, ScvtLine *node)
{
    if (node->prev)
        node->prev->next = node->next;
    else
        t->first = node->next;
    if (node->next)
        node->next->prev = node->prev;
    else
        t->last = node->prev;
    // The iterator must not keep a node that is about to be freed; Next_Line_of_Scrollable_Table
    // then returns null.
    if (t->iter == node)
        t->iter = nullptr;
    --t->lines;
}

// A node of the table's own list, so that no target from elsewhere is
// ever followed.
static bool owns(const ScvtTable *t, const ScvtLine *node)
{
    // One pass over the lines per check, so the cost grows with the table.
    for (const ScvtLine *n = t->first; n; n = n->next)
        if (n == node)
            return true;
    return false;
}

static bool full(const ScvtTable *t)
{
    // A maximum of 0 or below puts no limit on the number of lines.
    return t->maximum > 0 && t->lines >= t->maximum;
}

// A picture with a selectable area over it: a click stores data into slot
// (or value into target when slot is null).
static void button(int area, const void *image, int x, int y, int w, int h, void *data, void **slot, int value,
                   int *target, const char *info)
{
    // The image and its selectable area share the rectangle from x, y to x + w, y + h, so a click
    // anywhere on the picture selects it.
    Add_TreeViewImage_to_Scrollable_View_Area(area, image, x, y, x + w, y + h, BLACK_CI);
    // Line buttons pass their node as data into the slot. The append button has a null slot and
    // sets its int target to value instead.
    if (slot)
        Add_SingleSelectableArea_to_Scrollable_View_Area(area, x, y, x + w, y + h, data, slot);
    else
        Add_SingleSelectableArea_to_Scrollable_View_Area(area, x, y, x + w, y + h, value, target);
    Add_MouseLayout_to_last_SingleSelectableArea_of_SVA(area, 18);
    if (info)
        Add_InfoText_to_last_SingleSelectableArea_of_SVA(area, info, INFO_FONT, BLACK_CI, 0);
}

static void free_columns(ScvtTable *t)
{
    for (ScvtColumn *c = t->first_column; c;) {
        ScvtColumn *next = c->next;
        free(c);
        c = next;
    }
    t->first_column = t->last_column = nullptr;
    // A pending column target would point at a freed record, so it is cleared as well.
    t->column_target = nullptr;
}

ScvtTable *scvt_table(int handle)
{
    // Only handles 0 to 54 of tables in use are accepted, and before initialize has run every
    // handle is refused.
    if (handle < 0 || handle >= SCVT_MAX || !SC_VIEW_TAB_INITIALIZED || !TAB[handle].used)
        return nullptr;
    return &TAB[handle];
}

extern "C" {

int Add_Tabel_to_Scrollable_View_Area(int area, int y, int left, int right, int height, int size,
                                      SCVT_LINEFUNC callback)
{
    initialize();
    // Takes the lowest free handle, or returns -1 when all 55 are in use. Dimensions are stored as
    // given, with no lines and no columns yet.
    for (int i = 0; i < SCVT_MAX; ++i) {
        if (TAB[i].used)
            continue;
        ScvtTable &t = TAB[i];
        memset(&t, 0, sizeof t);
        t.used = 1;
        t.area = area;
        t.y0 = y;
        t.left = left;
        t.right = right;
        t.height = height;
        t.size = size;
        t.callback = callback;
        return i;
    }
    return -1;
}

void Move_Tabel_to_Scrollable_View_Area(int table, int y, int left)
{
    ScvtTable *t = scvt_table(table);
    if (!t)
        return;
    // The table and its column buttons move by the same dx and dy. right moves with left, so the
    // width stays the same.
    int dx = left - t->left, dy = y - t->y0;
    t->y0 = y;
    t->left += dx;
    t->right += dx;
    for (ScvtColumn *c = t->first_column; c; c = c->next) {
        c->x += dx;
        c->y += dy;
    }
}

void Use_Function_in_Scrollable_Table(int table, int function, int dx, int dy)
{
    ScvtTable *t = scvt_table(table);
    if (!t)
        return;
    // Each function has three adjacent fields: its on flag, then the x and y offset of its button
    // (or, for line numbers, its text) from the row's left edge and top. An unknown function
    // number does nothing.
    int *f = function == SCVT_DELETE      ? &t->del
             : function == SCVT_DUPLICATE ? &t->dup
             : function == SCVT_APPEND    ? &t->app
             : function == SCVT_LINENUMBERS ? &t->num
                                            : nullptr;
    if (!f)
        return;
    f[0] = 1;
    f[1] = dx;
    f[2] = dy;
}

void Set_Maximum_Size_of_Scrollable_Tabel(int table, int maximum)
{
    if (ScvtTable *t = scvt_table(table))
        t->maximum = maximum;
}

void Set_DefaultData_of_Scrollable_Table(int table, const void *line)
{
    ScvtTable *t = scvt_table(table);
    if (!t || !line)
        return;
    // The new copy is made before the old one is freed, so a failed allocation keeps the old
    // default.
    ScvtLine *n = new_line(t, line);
    if (!n)
        return;
    free_line(t->default_line);
    t->default_line = n;
}

void Add_ColumnMenue_t0_Scrollable_Table(int table, int x, int y, int value, int flags, const char *format,
                                         int offset)
{
    ScvtTable *t = scvt_table(table);
    if (!t)
        return;
    ScvtColumn *c = (ScvtColumn *)calloc(1, sizeof *c);
    if (!c)
        return;
    // The format is copied with truncation to 36 characters; a null format gives "%14.8f".
    snprintf(c->format, sizeof c->format, "%s", format ? format : "%14.8f");
    c->x = x;
    c->y = y;
    c->value = value;
    c->offset = offset;
    // Bit 0 gives sortable 1, while bit 1 gives assignable 2, which scvt_column_menu folds to 1.
    c->sortable = flags & 1;
    c->assignable = flags & 2;
    // Columns are appended at the end, so their buttons are drawn in the order they were added.
    if (t->last_column)
        t->last_column->next = c;
    else
        t->first_column = c;
    t->last_column = c;
}

void Fill_Line_of_Scrollable_Table(int table, const void *line)
{
    ScvtTable *t = scvt_table(table);
    if (!t)
        return;
    // Appends a copy at the end whether or not the maximum has been reached. If allocation fails,
    // the line is dropped without notice.
    if (ScvtLine *n = new_line(t, line))
        link_after(t, t->last, n);
}

void Clear_TabLines_of_Scrollable_Table(int table)
{
    ScvtTable *t = scvt_table(table);
    if (!t)
        return;
    // Frees every node and its record; the default line and the columns stay.
    for (ScvtLine *n = t->first; n;) {
        ScvtLine *next = n->next;
        free_line(n);
        n = next;
    }
    t->first = t->last = t->iter = nullptr;
    // Pending delete and duplicate targets would name freed nodes, so they are cleared too.
    t->del_target = t->dup_target = nullptr;
    t->lines = 0;
}

int Inquire_Size_of_Scrollable_Tabel(int table)
{
    ScvtTable *t = scvt_table(table);
    return t ? t->lines : 0;
}

void *First_Line_of_Scrollable_Table(int table)
{
    ScvtTable *t = scvt_table(table);
    if (!t)
        return nullptr;
    // There is one iterator per table, shared by all callers, so a First call restarts any walk
    // already in progress.
    t->iter = t->first;
    return t->iter ? t->iter->data : nullptr;
}

void *Next_Line_of_Scrollable_Table(int table)
{
    ScvtTable *t = scvt_table(table);
    if (!t || !t->iter)
        return nullptr;
    // Past the last line iter becomes null and stays null, so later calls also return null.
    t->iter = t->iter->next;
    return t->iter ? t->iter->data : nullptr;
}

int Inquire_LineNumber_of_Scrollable_Table_Line(int table, const void *line)
{
    ScvtTable *t = scvt_table(table);
    if (!t || !line)
        return 0;
    int k = 1;
    // Matches the table's own copy of a record, as returned by First and Next, not the caller's
    // original. Lines count from 1, and 0 means not found.
    for (const ScvtLine *n = t->first; n; n = n->next, ++k)
        if (n->data == line)
            return k;
    return 0;
}

void Refresh_Scrollable_Table(int table)
{
    ScvtTable *t = scvt_table(table);
    if (!t)
        return;
    int area = t->area, y = t->y0, k = 1;
    for (ScvtLine *n = t->first; n; n = n->next, ++k, y += t->height) {
        Add_Rectangle_to_Scrollable_View_Area(area, t->left, n == t->first ? y - 6 : y, t->right, y + t->height,
                                              ROW_COLOUR);
        if (t->callback)
            t->callback(1, area, t->left, y, n->data);
        // Each line's delete button carries its node, and a click stores that node in del_target
        // for Edit_Scrollable_Table.
        if (t->del)
            button(area, _SCVT_Remove_IMAGE, t->left + t->del_dx, y + t->del_dy, 14, 16, n,
                   (void **)&t->del_target, 0, nullptr, "Zeile löschen");
        if (t->dup) {
            int x = t->left + t->dup_dx, yy = y + t->dup_dy;
            // A full table shows the greyed duplicate picture with no selectable area.
            if (full(t))
                Add_TreeViewImage_to_Scrollable_View_Area(area, _SCVT_DuplicX_IMAGE, x, yy, x + 18, yy + 16,
                                                          BLACK_CI);
            else
                button(area, _SCVT_Duplic_IMAGE, x, yy, 18, 16, n, (void **)&t->dup_target, 0, nullptr,
                       "Zeile duplizieren");
        }
        if (t->num) {
            char number[24];
            snprintf(number, sizeof number, "%d:", k);
            Add_Text_to_Scrollable_View_Area(area, t->left + t->num_dx, y + t->num_dy, number, 4096,
                                             NUMBER_COLOUR, 1);
        }
    }
    // The append row sits below the last line, at y0 + lines × height, and its background is 5
    // pixels shorter than a row.
    if (t->app && !full(t)) {
        Add_Rectangle_to_Scrollable_View_Area(area, t->left, y, t->right, y + t->height - 5, ROW_COLOUR);
        button(area, _SCVT_Create_IMAGE, t->left + t->app_dx, y + t->app_dy, 35, 16, nullptr, nullptr, 1,
               &t->append, "neue Zeile anfügen");
    }
    // Each column button is 28 × 16 and centred on the column's x and y.
    for (ScvtColumn *c = t->first_column; c; c = c->next)
        button(area, _SCVT_Cmenue_IMAGE, c->x - 14, c->y - 8, 28, 16, c, (void **)&t->column_target, 0, nullptr,
               nullptr);
}

int Edit_Scrollable_Table(int table)
{
    ScvtTable *t = scvt_table(table);
    if (!t)
        return 0;
    int area = t->area;
    // Without a left press, Check_MouseCursors runs and the press is checked once more before the
    // step gives up with 0.
    if (!M_LEFT) {
        Check_MouseCursors(area);
        if (!M_LEFT)
            return 0;
    }
    bool moved = false; // a press made up for the row above or below
    for (;;) {
        int ax = 0, ay = 0, ox = 0, oy = 0;
        Inquire_Scrollable_View_Area_Position(area, &ax, &ay);
        Inquire_Scrollable_View_Area_Sliders(area, &ox, &oy);
        // The table's box starts 25 pixels above y0 when there are column buttons, and ends after
        // the append row when that button is on.
        int top = t->y0 - (t->first_column ? COLUMN_ROOM : 0);
        int bottom = t->y0 + (t->lines + (t->app ? 1 : 0)) * t->height;
        // A screen position is the area's position plus the table coordinate less the scroll
        // origin. Area x 100, left 10 and origin 0 put the table's left edge at 110.
        if (M_XPOS < ax + t->left - ox || M_XPOS > ax + t->right - ox || M_YPOS < ay + top - oy ||
            M_YPOS > ay + bottom - oy) {
            // A press made up for a row outside the table is dropped, so it reaches no other part
            // of the sheet.
            if (moved)
                M_LEFT = 0;
            return 0;
        }
        // No hand lets go of a press made up here: its release waits in the
        // queue, so that the field opens at once.
        if (moved)
            KVXScriptRelease(1, M_XPOS, M_YPOS);

        LAST_SHEET_EDIT_KEY = 0;
        // When no button of the area takes the press, mouse events are read until the button is
        // released, and the press counts as handled.
        if (!Check_Buttons_in_Scrollable_View_Area(area)) {
            while (M_LEFT && Get_Mouse_Event()) {
            }
            return 1;
        }
        // Delete, duplicate, append and column menu are checked in this order, and each ends the
        // step. The first three return 2 whether or not the lines changed.
        if (t->del_target) {
            ScvtLine *n = t->del_target;
            t->del_target = nullptr;
            // The node came from a selectable area, and owns confirms it is still in this table
            // before it is unlinked and freed.
            if (owns(t, n)) {
                unlink(t, n);
                free_line(n);
            }
            return 2;
        }
        if (t->dup_target) {
            ScvtLine *n = t->dup_target;
            t->dup_target = nullptr;
            if (owns(t, n) && !full(t))
                if (ScvtLine *copy = new_line(t, n->data))
                    link_after(t, n, copy);
            return 2;
        }
        if (t->append) {
            t->append = 0;
            // Append needs default data. Without Set_DefaultData_of_Scrollable_Table, the button
            // only returns 2.
            if (t->default_line && !full(t))
                if (ScvtLine *copy = new_line(t, t->default_line->data))
                    link_after(t, t->last, copy);
            return 2;
        }
        if (t->column_target) {
            ScvtColumn *c = t->column_target;
            scvt_column_menu(t, c);
            t->column_target = nullptr;
            // The menu may have changed values, so the area is refreshed.
            Refresh_Scrollable_View_Area(area);
            return 1;
        }

        // A field left with Up or Down: the same field one row higher or
        // lower, scrolled into view when it would leave the area.
        int key = LAST_SHEET_EDIT_KEY;
        LAST_SHEET_EDIT_KEY = 0;
        if (key != KEY_UP && key != KEY_DOWN)
            return 1;
        int w = 0, h = 0;
        Inquire_Scrollable_View_Area_Size(area, &w, &h);
        // Moves the press by one row: with height 20, y 305 becomes 325.
        M_YPOS += key == KEY_UP ? -t->height : t->height;
        int dx = 0, dy = 0;
        if (key == KEY_UP && M_YPOS <= ay + 9 && oy > 0)
            dy = -t->height;
        else if (key == KEY_DOWN && M_YPOS > ay + h - t->height + 10)
            dy = t->height;
        if (dy) {
            Set_Scrollable_View_Area_Sliders_Incremental(area, &dx, &dy);
            // dy comes back as the movement actually made, so a scroll clamped to 12 pulls the
            // press back by only 12 (325 to 313).
            M_YPOS -= dy;
            Refresh_Scrollable_View_Area(area);
        }
        // The made-up press goes round the loop again, where the button check opens the field in
        // the new row.
        M_LEFT = 1;
        moved = true;
    }
}

void Free_Tabel_of_Scrollable_View_Area(int table)
{
    ScvtTable *t = scvt_table(table);
    if (!t)
        return;
    Clear_TabLines_of_Scrollable_Table(table);
    free_line(t->default_line);
    free_columns(t);
    // Zeroing clears used, which frees the handle for reuse.
    memset(t, 0, sizeof *t);
}

void Free_All_Tabels_of_Scrollable_View_Area(int area)
{
    // Frees every table in use on that area and leaves all others alone.
    for (int i = 0; i < SCVT_MAX; ++i)
        if (scvt_table(i) && TAB[i].area == area)
            Free_Tabel_of_Scrollable_View_Area(i);
}

} // extern "C"
