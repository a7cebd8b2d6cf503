// Registers (tab bars) and number fields of the property sheets: their
// drawing and what a click on them does in the sheet's edit loop.
#include "velksheet.h"

#include "velkdraw.h"
#include "velkedit.h"
#include "velkinput.h"
#include "velksheet_p.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// The same 19 pixels as the editor Short_Edit_Float opens over the field.
const int FIELD_HEIGHT = 19;
const int SELECTED_MARK = 0x0A246A;

// Gives null for an unknown handle or one of another kind, so the calls below then do nothing.
PsItem *item_of(int handle, int kind)
{
    PsItem *it = kvx_item(handle);
    return it && it->kind == kind ? it : nullptr;
}

// The tabs of a register in the order added.
std::vector<PsItem *> tabs(const PsItem *reg)
{
    std::vector<PsItem *> out;
    for (PsItem *it : reg->sheet->items)
        if (it->kind == PS_TAB && it->reg == reg->handle)
            out.push_back(it);
    return out;
}

// Each character takes 8 pixels, plus 10. For example, 6 characters give 58.
int field_width(const PsItem *f)
{
    return f->contentW * 8 + 10;
}

void keep_in_limits(PsItem *f)
{
    if (!f->limited || !f->value)
        return;
    double v = *f->value;
    if (f->step > 0)
        v = f->min + std::round((v - f->min) / f->step) * f->step;
    *f->value = std::clamp(v, f->min, f->max);
}

// Edits one number field; 1 when the user went on with Enter or Tab.
int edit(PsItem *f)
{
    // The editor opens at the field's sheet position. Limits and repaint follow however it ended,
    // Escape included.
    const PsSheet *s = f->sheet;
    int go = Short_Edit_Float(f->x1 + s->dx, f->y1 + s->dy, f->text.c_str(), f->value);
    keep_in_limits(f);
    kvx_field_paint(f);
    return go;
}

const int ALT_SIZE = 13;

// A filled circle of the given radius around (cx, cy), as a polygon.
void disc(double cx, double cy, double r, int colour)
{
    // The circle is drawn as a 24-sided polygon.
    const int n = 24;
    int xs[n], ys[n];
    for (int k = 0; k < n; ++k) {
        double a = 2 * M_PI * k / n;
        xs[k] = (int)std::lround(cx + r * std::cos(a));
        ys[k] = (int)std::lround(cy + r * std::sin(a));
    }
    kvx_paint_fill(n, xs, ys, colour);
}

// Draws every alternative button of the sheet that shares the choice.
void paint_group(PsSheet *s, const int *choice)
{
    // All buttons sharing the choice pointer are repainted, so the dot moves from the old
    // selection to the new one.
    for (PsItem *it : s->items)
        if (it->kind == PS_ALTBUT && it->choice == choice)
            kvx_field_paint(it);
}

} // namespace

void kvx_field_paint(PsItem *f)
{
    const PsSheet *s = f->sheet;
    // Draws into the field's own sheet and gives back the drawing sheet, colour and font as they
    // were.
    PsSheet *old = kvx_sheet_set_drawing(f->sheet);
    int colour = pxQFgc(), font = pxQFnt();
    int x = f->x1 + s->dx, y = f->y1 + s->dy;
    if (f->kind == PS_FLOAT) {
        pxFgc(0xFFFFFF);
        pxRect(x, y, x + field_width(f), y + FIELD_HEIGHT);
        Draw_Funny_Area_to_PS(2, x, y, x + field_width(f), y + FIELD_HEIGHT, 0);
        char shown[64];
        // Uses the field's format; a null value shows 0.
        snprintf(shown, sizeof shown, f->text.c_str(), f->value ? *f->value : 0.0);
        pxSFnt(0);
        pxFgc(f->activity > 0 ? 0x000000 : 0x808080);
        pxText(x + 5, y + 14, shown, -1);
    } else if (f->kind == PS_ALTBUT) {
        double cx = x + ALT_SIZE / 2.0, cy = y + ALT_SIZE / 2.0;
        bool active = f->activity > 0;
        // Draws an outer ring, then an inner fill, then a dot when chosen. With ALT_SIZE 13 the
        // radii are 6.5, 5 and 2.5; inactive buttons are grey.
        disc(cx, cy, ALT_SIZE / 2.0, active ? 0x404040 : 0x808080);
        disc(cx, cy, ALT_SIZE / 2.0 - 1.5, active ? 0xFFFFFF : GetKVXColor(-1));
        if (f->choice && *f->choice == f->own)
            disc(cx, cy, 2.5, active ? 0x000000 : 0x808080);
    } else if (f->kind == PS_REGISTER) {
        // A line under the selected tab marks it; the tabs' texts are the
        // caller's.
        std::vector<PsItem *> t = tabs(f);
        // `selected` is 1-based; 0 or a number past the last tab draws no mark.
        if (f->selected >= 1 && f->selected <= (int)t.size()) {
            const PsItem *tab = t[(size_t)f->selected - 1];
            pxFgc(SELECTED_MARK);
            pxRect(tab->x1 + s->dx, f->bottom + s->dy - 1, tab->x2 + s->dx, f->bottom + s->dy);
        }
    }
    pxSFnt(font);
    pxFgc(colour);
    kvx_sheet_set_drawing(old);
}

// The first active item, in sheet order, under (x, y) takes the click. The result is its code, or
// KVX_NO_CODE. *taken is set for tabs always and for other items only when their code is not 0.
int kvx_field_press(PsSheet *s, int x, int y, bool *taken)
{
    *taken = false;
    for (PsItem *it : s->items) {
        if (it->activity <= 0)
            continue;
        int x1 = it->x1 + s->dx, x2 = it->x2 + s->dx, y1 = it->y1 + s->dy;
        if (it->kind == PS_TAB) {
            const PsItem *reg = kvx_item(it->reg);
            // A tab is hit anywhere between the register's top and bottom line. A tab whose state
            // is 0 or less cannot be clicked.
            if (!reg || it->action <= 0 || x < x1 || x > x2 || y < reg->y1 + s->dy || y > reg->bottom + s->dy)
                continue;
            while (M_LEFT && Get_Mouse_Event()) {
            }
            std::vector<PsItem *> t = tabs(reg);
            int position = (int)(std::find(t.begin(), t.end(), it) - t.begin()) + 1;
            // This clears the old mark, records the 1-based position and draws the new mark.
            Set_Selected_Register_Member(it->reg, position);
            *taken = true;
            return it->code;
        }
        if (it->kind == PS_ALTBUT && x >= x1 && x <= x2 && y >= y1 && y <= it->y2 + s->dy) {
            while (M_LEFT && Get_Mouse_Event()) {
            }
            if (it->choice)
                *it->choice = it->own;
            // The button's own value goes into the shared choice before the group is repainted.
            paint_group(s, it->choice);
            *taken = it->code != 0;
            return it->code ? it->code : KVX_NO_CODE;
        }
        if (it->kind == PS_FLOAT && x >= x1 && x <= x1 + field_width(it) && y >= y1 && y <= y1 + FIELD_HEIGHT) {
            while (M_LEFT && Get_Mouse_Event()) {
            }
            // In automatic mode Enter goes on through the sheet's fields.
            PsItem *f = it;
            // Without auto mode this edits once. With it, Enter or Tab moves on to the next active
            // number field in sheet order, stopping after the last one or when an edit returns 0.
            while (f && edit(f) && s->floatAuto) {
                auto at = std::find(s->items.begin(), s->items.end(), f);
                f = nullptr;
                for (auto n = at + 1; n != s->items.end(); ++n)
                    if ((*n)->kind == PS_FLOAT && (*n)->activity > 0) {
                        f = *n;
                        break;
                    }
            }
            *taken = it->code != 0;
            return it->code ? it->code : KVX_NO_CODE;
        }
    }
    return KVX_NO_CODE;
}

extern "C" {

int Add_Register_to_PS(int x1, int y1, int x2, int y2, int bottom)
{
    PsItem *r = kvx_item_new(kvx_sheet_top(), PS_REGISTER);
    // The corners are sorted. `bottom` is the line under the tabs where the selection mark is
    // drawn.
    r->x1 = std::min(x1, x2);
    r->y1 = std::min(y1, y2);
    r->x2 = std::max(x1, x2);
    r->y2 = std::max(y1, y2);
    r->bottom = bottom;
    return r->handle;
}

int Add_Member_to_Register(int reg, int start, int end, int state, int code)
{
    PsItem *r = item_of(reg, PS_REGISTER);
    if (!r)
        return 0;
    PsItem *t = kvx_item_new(r->sheet, PS_TAB);
    t->reg = reg;
    t->x1 = std::min(start, end);
    t->x2 = std::max(start, end);
    // A tab spans from the register's top to its bottom line. `state` is stored in `action`, and a
    // state above 0 makes the tab clickable.
    t->y1 = r->y1;
    t->y2 = r->bottom;
    t->action = state;
    t->code = code;
    // Returns the new tab's number, which is the count of tabs so far; an unknown register returns
    // 0.
    return (int)tabs(r).size();
}

int Change_Activity_of_Register_Member(int reg, int member, int state)
{
    PsItem *r = item_of(reg, PS_REGISTER);
    if (!r)
        return 0;
    std::vector<PsItem *> t = tabs(r);
    if (member < 1 || member > (int)t.size())
        return 0;
    // Returns the previous state, which is also 0 for an unknown register or member.
    int old = t[(size_t)member - 1]->action;
    t[(size_t)member - 1]->action = state;
    return old;
}

void Set_Selected_Register_Member(int reg, int member)
{
    PsItem *r = item_of(reg, PS_REGISTER);
    if (!r)
        return;
    // The mark of the tab selected before goes with a redraw of the bar's
    // bottom line in the sheet colour.
    const PsSheet *s = r->sheet;
    PsSheet *old = kvx_sheet_set_drawing(r->sheet);
    int colour = pxQFgc();
    pxFgc(GetKVXColor(-1));
    // Paints the 2-pixel strip along the whole bottom line in the sheet colour. The member number
    // is not checked, so one out of range leaves no mark.
    pxRect(r->x1 + s->dx, r->bottom + s->dy - 1, r->x2 + s->dx, r->bottom + s->dy);
    pxFgc(colour);
    kvx_sheet_set_drawing(old);
    r->selected = member;
    kvx_field_paint(r);
}

int Inquire_Selected_Register_Member(int reg)
{
    PsItem *r = item_of(reg, PS_REGISTER);
    return r ? r->selected : 0;
}

// The field reads and writes the caller's double through `value`, so that double must stay valid
// while the field exists.
int Add_Float_to_PS(int x, int y, int chars, const char *format, double *value, int code)
{
    PsItem *f = kvx_item_new(kvx_sheet_top(), PS_FLOAT);
    f->x1 = x;
    f->y1 = y;
    f->contentW = std::max(chars, 1);
    f->x2 = x + field_width(f);
    f->y2 = y + FIELD_HEIGHT;
    f->text = format ? format : "%g";
    f->value = value;
    f->code = code;
    kvx_field_paint(f);
    return f->handle;
}

void Add_SingleStep_to_Float(int handle, double min, double max, double step)
{
    PsItem *f = item_of(handle, PS_FLOAT);
    if (!f)
        return;
    f->limited = true;
    // Reversed bounds are swapped, and the current value is snapped at once.
    f->min = std::min(min, max);
    f->max = std::max(min, max);
    f->step = step;
    keep_in_limits(f);
    kvx_field_paint(f);
}

void Set_Prop_Sheet_Edit_Float_Auto_Mode(void)
{
    // Applies to the sheet being built, for all its number fields.
    kvx_sheet_top()->floatAuto = true;
}

int Add_AltButton_to_PS(int x, int y, int value, int *choice, int code)
{
    PsItem *b = kvx_item_new(kvx_sheet_top(), PS_ALTBUT);
    b->x1 = x;
    b->y1 = y;
    // The button's box is 13 by 13 pixels starting at (x, y).
    b->x2 = x + ALT_SIZE - 1;
    b->y2 = y + ALT_SIZE - 1;
    b->own = value;
    b->choice = choice;
    b->code = code;
    kvx_field_paint(b);
    return b->handle;
}

} // extern "C"
