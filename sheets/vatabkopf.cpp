// Table heads and legends of the view areas: their columns with defaults,
// the width of a head, and the titles, units and rule drawn centred in the
// columns, or the legend of titles and descriptions.
#include "vatabkopf.h"
#include "pixround_p.h"

#include "vadraw.h"
#include "vatext.h"

#include "base/kvxalloc.h"
#include "platform/velkwin.h"

#include <stdio.h>
#include <string.h>

// Builds and draws table heads and legends in the current view area. A head's columns are
// allocated and reset to default texts and positions, then filled one by one with
// VA_Tab_Kopf_AddSpalte, each placed where the head's width ends so far. The refresh functions
// centre titles and units over each column and draw a rule below them. The legend lists title and
// description of each column that has a description. In one form the caller holds the column
// array, in the other the head holds it.
static void column_defaults(VA_TAB_SPALTE *c, int i)
{
    memset(c, 0, sizeof *c);
    snprintf(c->description, sizeof c->description, "%s", "Welcher Faktor ?");
    snprintf(c->title, sizeof c->title, "%s", "???");
    snprintf(c->unit, sizeof c->unit, "%s", "???");
    c->x = 68 * i;
    c->value = 6;
    c->width = 63;
    c->gap = 5;
}

static VA_TAB_SPALTE *columns_for(VA_TAB_KOPF *head, int n, VA_TAB_SPALTE *columns)
{
    if (n > 0) {
        // The array is resized for n columns and every column is reset, so earlier contents are
        // lost; n of 0 or less keeps the array as it was.
        columns = (VA_TAB_SPALTE *)iRealloc_(columns, (size_t)n * sizeof(VA_TAB_SPALTE), 0);
        for (int i = 0; i < n; ++i)
            column_defaults(&columns[i], i);
    }
    static const int FLAGS[5] = {0, 1, 1, 0, 0};
    memcpy(head->flags, FLAGS, sizeof FLAGS);
    // Columns in use start at 0 whatever was allocated, and the rule has no minimum end.
    head->count = 0;
    head->lineend = -1;
    return columns;
}

// A text centred in a column that starts at left.
static void centred(int left, int y, const VA_TAB_SPALTE &c, const char *text)
{
    int w = VATxtPixLen(text, VA_GetFnt());
    // Column middle less half the text width: for width 64 and a text 20 pixels wide, the text
    // starts at left + 22.
    VA_Text(left + round_away(c.width / 2.0) - round_away(w / 2.0), y, text, nullptr);
}

static void title(int left, int y, const VA_TAB_SPALTE &c)
{
    // Titles with an index go through the index alignment centred at the column middle; the others
    // are centred by measure.
    if (c.index[0])
        VA_TextAlignIndex(left + round_away(c.width / 2.0), y, c.title, c.index, 2, 4, nullptr);
    else
        centred(left, y, c, c.title);
}

extern "C" {

void VA_InitAlloc_Tab_Kopf(VA_TAB_KOPF *head, int n, VA_TAB_SPALTE **columns)
{
    if (!head || !columns)
        return;
    *columns = columns_for(head, n, *columns);
    // In this form the caller owns the columns and the head's own pointer is set to null, so
    // VA_Tab_Kopf_Breite counts no columns for it.
    head->columns = nullptr;
}

void VA_InitAlloc_Tab_Kopf2(VA_TAB_KOPF *head, int n)
{
    if (!head)
        return;
    head->columns = columns_for(head, n, head->columns);
    head->kind = 0;
    head->x0 = 0;
}

void VA_Tab_Kopf_Free(VA_TAB_KOPF *head)
{
    if (!head)
        return;
    head->count = 0;
    iFreeN_(&head->columns);
}

int VA_Tab_Kopf_Breite(const VA_TAB_KOPF *head)
{
    if (!head)
        return 0;
    // Columns start at x0 + 8 and each adds width and gap, so two default columns with x0 0 give 8
    // + 68 + 68 = 144.
    int w = head->x0 + 8;
    for (int i = 0; head->columns && i < head->count; ++i)
        w += head->columns[i].width + head->columns[i].gap;
    return w;
}

VA_TAB_SPALTE *VA_Tab_Kopf_AddSpalte(VA_TAB_KOPF *head, const char *description, const char *title,
                                     const char *index, const char *unit, int value, int width, int gap)
{
    if (!head || !head->columns)
        return nullptr;
    VA_TAB_SPALTE *c = &head->columns[head->count];
    snprintf(c->description, sizeof c->description, "%s", description ? description : "");
    snprintf(c->title, sizeof c->title, "%s", title ? title : "");
    snprintf(c->index, sizeof c->index, "%s", index ? index : "");
    snprintf(c->unit, sizeof c->unit, "%s", unit ? unit : "");
    // The new column starts where the head ends now, so the first one sits at x0 + 8.
    c->x = VA_Tab_Kopf_Breite(head);
    c->value = value;
    c->width = width;
    c->gap = gap;
    ++head->count;
    return c;
}

void VA_Refresh_Tab_Kopf(int x, int y, int, int n, const VA_TAB_SPALTE *columns)
{
    VA_Fnt(0x11000);
    VA_Fgc(BLACK_CI);
    // With no columns only the fonts are set and nothing is drawn.
    if (n < 1 || !columns) {
        // Without a column there is nothing to write and no rule to draw.
        VA_Fnt(0x1000);
        return;
    }
    for (int i = 0; i < n; ++i)
        title(x + columns[i].x, y - 31, columns[i]);
    VA_Fnt(0x1000);
    VA_Fgc(Nearest_RGB_Color(160, 160, 164));
    for (int i = 0; i < n; ++i)
        centred(x + columns[i].x, y - 15, columns[i], columns[i].unit);
    VA_Fgc(BLACK_CI);
    DLINE = 1;
    const VA_TAB_SPALTE &last = columns[n - 1];
    VA_Linie(x, y - 9, x + last.x + last.width + last.gap, y - 9);
}

void VA_Refresh_Tab_Kopf2(int x, int y, const VA_TAB_KOPF *head)
{
    if (!head)
        return;
    int colour = VA_GetFgc(), font = VA_GetFnt();
    int n = head->columns ? head->count : 0;
    if (n < 1) {
        VA_Fnt(0x11000);
    } else {
        // Units get a row only when some column has one; otherwise titles move down to y - 16.
        bool second = false;
        for (int i = 0; i < n; ++i)
            second = second || head->columns[i].unit[0];
        VA_Fnt(0x11000);
        VA_Fgc(BLACK_CI);
        for (int i = 0; i < n; ++i)
            title(x + head->columns[i].x - 4, second ? y - 31 : y - 16, head->columns[i]);
        if (second) {
            VA_Fnt(0x1000);
            VA_Fgc(Nearest_RGB_Color(160, 160, 164));
            for (int i = 0; i < n; ++i)
                centred(x + head->columns[i].x - 4, y - 15, head->columns[i], head->columns[i].unit);
        }
    }
    VA_Fgc(BLACK_CI);
    DLINE = 1;
    int end = x + VA_Tab_Kopf_Breite(head);
    // A positive lineend can lengthen the rule but never shorten it.
    if (head->lineend > 0 && head->lineend > end)
        end = head->lineend;
    VA_Linie(x, y - 9, end, y - 9);
    // Colour and font are put back here, while VA_Refresh_Tab_Kopf leaves font 0x1000 and black.
    VA_Fgc(colour);
    VA_Fnt(font);
}

void VA_Refresh_Tab_Legende(int x, int y, int n, const VA_TAB_SPALTE *columns)
{
    VA_Fgc(Nearest_RGB_Color(128, 128, 128));
    VA_Fnt(0x1000);
    if (n <= 0 || !columns)
        return;
    // Descriptions start at least 50 pixels right of x; a title is estimated at 8 pixels a
    // character and an index at 6, plus 5, so "Moment" gives 53, and "Mx" with index "d" gives 27
    // and keeps 50.
    int d = 50;
    for (int i = 0; i < n; ++i)
        if (columns[i].description[0]) {
            int w = 8 * (int)strlen(columns[i].title) + 6 * (int)strlen(columns[i].index) + 5;
            if (w > d)
                d = w;
        }
    for (int i = 0; i < n; ++i) {
        const VA_TAB_SPALTE &c = columns[i];
        // Columns without a description get no row; the others are 18 pixels apart.
        if (!c.description[0])
            continue;
        if (c.index[0])
            VA_TextIndex(x, y, c.title, c.index, nullptr);
        else
            VA_Text(x, y, c.title, nullptr);
        VA_Text(x + d, y, c.description, nullptr);
        y += 18;
    }
}

void VA_Textbox(void)
{
}

} // extern "C"
