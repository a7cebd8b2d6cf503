// Helpers of the edit-area tests: the members an area holds (by what they
// are bound to, by their text), the rows of its clause tables, and scripts
// that click and type on an area of a sheet, scrolled so that the member
// stands in view.
#pragma once

#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "platform/velkinput.h"
#include "sheets/scview.h"

namespace nadarea {

// The member bound to value: a number field (a toggle when kind is
// SVA_LBUT; the alternative button of that choice for SVA_ABUT).
inline SVA_MEMBER *bound(int area, const void *value, int kind = SVA_FLOAT, int choice = INT_MIN)
{
    for (SVA_MEMBER *m = SCVIEW[area].first; m; m = m->next) {
        if (m->kind != kind)
            continue;
        const void *b = kind == SVA_FLOAT ? (const void *)m->number : (const void *)m->bound;
        if (b == value && (kind != SVA_ABUT || choice == INT_MIN || m->value == choice))
            return m;
    }
    return nullptr;
}

// The first member of a kind whose text is text (0: any kind).
inline SVA_MEMBER *withText(int area, const char *text, int kind = 0)
{
    for (SVA_MEMBER *m = SCVIEW[area].first; m; m = m->next)
        if ((kind == 0 || m->kind == kind) && m->text && std::strcmp(m->text, text) == 0)
            return m;
    return nullptr;
}

// The y of every section heading (the toggles whose text is a title).
inline std::vector<int> headings(int area)
{
    std::vector<int> ys;
    for (SVA_MEMBER *m = SCVIEW[area].first; m; m = m->next)
        if (m->kind == SVA_LBUT && m->x == 26 && m->text && m->text[0])
            ys.push_back(m->y);
    return ys;
}

// Table rows whose cells begin between y1 and y2 (every row fills its two
// cells with the table colour; the one at x 4 is counted).
inline int rows(int area, int colour, int y1, int y2)
{
    int n = 0;
    for (SVA_MEMBER *m = SCVIEW[area].first; m; m = m->next)
        if (m->kind == SVA_RECTANGLE && m->colour == colour && m->x == 4 && m->y >= y1 && m->y < y2)
            ++n;
    return n;
}

// The number fields of an area (all of them, or those on one line).
inline int floats(int area, int y = INT_MIN)
{
    int n = 0;
    for (SVA_MEMBER *m = SCVIEW[area].first; m; m = m->next)
        n += m->kind == SVA_FLOAT && (y == INT_MIN || m->y == y);
    return n;
}

// ---- Scripts on a sheet ----------------------------------------------------------------

// Scrolls the area so that the member's line stands well inside it and
// returns the screen point of the content point (x, y).
inline void onScreen(int area, const SVA_MEMBER *m, int x, int y, int *sx, int *sy)
{
    int w = 0, h = 0, ax = 0, ay = 0;
    Inquire_Scrollable_View_Area_Size(area, &w, &h);
    Inquire_Scrollable_View_Area_Position(area, &ax, &ay);
    SCVIEW[area].origin_x = 0;
    SCVIEW[area].origin_y = m->y > h / 2 ? m->y - h / 2 : 0;
    Refresh_Scrollable_View_Area(area);
    *sx = ax + x - SCVIEW[area].origin_x;
    *sy = ay + y - SCVIEW[area].origin_y;
}

// A point of the area where nothing is.
inline void empty(int area, int *sx, int *sy)
{
    int ax = 0, ay = 0;
    Inquire_Scrollable_View_Area_Position(area, &ax, &ay);
    *sx = ax + 530;
    *sy = ay + 20;
}

// Types text into a number field and takes it with a click on empty space.
inline void type(int area, const SVA_MEMBER *m, const char *text)
{
    int x, y;
    onScreen(area, m, m->x + 4, m->y - 4, &x, &y);
    KVXScriptClick(x, y);
    KVXScriptText(text);
    empty(area, &x, &y);
    KVXScriptClick(x, y);
}

// Clicks a toggle or an alternative button on its box.
inline void click(int area, const SVA_MEMBER *m)
{
    int x, y;
    onScreen(area, m, m->x - 14, m->y - 4, &x, &y);
    KVXScriptClick(x, y);
}

} // namespace nadarea
