// Members of the scrollable view areas and their adders: every adder appends
// one member to the area's list, fills the fields of its kind and grows the
// area's content size; control points cut the list back.
#include "scview.h"
#include "sheettools.h"
#include "textbox.h"

#include <algorithm>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "platform/velkdraw.h"

// Style bits in a font argument. Adders strip them from the stored font and keep a style number
// instead.
enum { STYLE_BITS = 0x70000, BOLD = 0x10000, SHADOW_2 = 0x20000, SHADOW_3 = 0x40000 };

// The row of a handle in use, or null.
static SCVIEW_ROW *row_of(int handle)
{
    // A row counts only if it is inside the table and in use (ps_handle not negative).
    if (handle < 0 || handle >= SCVIEW_MAX || SCVIEW[handle].ps_handle < 0)
        return nullptr;
    return &SCVIEW[handle];
}

// What an adder with a result returns for a bad handle: 0 outside the
// table, minus the handle for a free row.
static int bad_handle(int handle)
{
    // Handle 5 on a free row gives -5, and -1 gives 0; a free row 0 also gives 0.
    return handle < 0 || handle >= SCVIEW_MAX ? 0 : -handle;
}

static char *copy_text(const char *text)
{
    // Each member gets its own copy, which Free_View_Element frees for the kinds that own text.
    return text ? strdup(text) : nullptr;
}

// Width of a text in a font (the font selected only for the measure).
static int text_width(const char *text, int font)
{
    Pop_RFont(font);
    int w = Get_TextLength(text);
    Push_RFont();
    return w;
}

static void grow_x(SCVIEW_ROW *r, int x)
{
    // Keeps a 10-pixel margin. x = 90 with content_w 95 grows it to 100; with content_w 100, 99 <
    // 100 leaves it as is.
    if (x + 9 >= r->content_w)
        r->content_w = x + 10;
}

// Grows the height to y + 10; true when it did.
static bool grow_y(SCVIEW_ROW *r, int y)
{
    // The result lets Add_Text_to_Scrollable_View_Area report whether this member extended the
    // height.
    if (y + 9 >= r->content_h) {
        r->content_h = y + 10;
        return true;
    }
    return false;
}

static void grow_to(SCVIEW_ROW *r, int x, int y)
{
    grow_x(r, x);
    grow_y(r, y);
}

// A member showing its own copy of a text at (x, y) in a font without style
// bits (right-aligned at x for align 1), the style in x2; the content grows
// to the text's end and below its base line. *extended tells whether the
// height grew.
static SVA_MEMBER *add_texted(SCVIEW_ROW *r, int kind, int x, int y, const char *text, int font, int colour,
                              int style, int align, bool *extended = nullptr)
{
    font &= ~STYLE_BITS;
    int w = text ? text_width(text, font) : 0;
    // With align 1 the text ends at the given x, and the content grows to that end.
    if (align == 1)
        x -= w;
    SVA_MEMBER *m = Make_View_Element(r);
    m->kind = kind;
    m->colour = colour;
    m->font = font;
    m->x = x;
    m->y = y;
    m->x2 = style;
    m->text = copy_text(text);
    grow_x(r, x + w);
    bool grew = grow_y(r, y);
    if (extended)
        *extended = grew;
    return m;
}

// A member spanning two corners, the content grown to both.
static SVA_MEMBER *add_spanning(SCVIEW_ROW *r, int kind, int colour, int x1, int y1, int x2, int y2)
{
    SVA_MEMBER *m = Make_View_Element(r);
    m->kind = kind;
    m->colour = colour;
    m->x = x1;
    m->y = y1;
    m->x2 = x2;
    m->y2 = y2;
    // Both corners are used, so the order of the corners does not matter.
    grow_to(r, x1, y1);
    grow_to(r, x2, y2);
    return m;
}

static SVA_MEMBER *last_of(int handle, int kind)
{
    SCVIEW_ROW *r = row_of(handle);
    // Only the member just added qualifies, so the setters that use this act on it alone and
    // otherwise do nothing.
    return r && r->last && r->last->kind == kind ? r->last : nullptr;
}

extern "C" {

// Appends to the row's singly linked list from first to last. calloc leaves next and every unused
// field zero; a null row gives null.
SVA_MEMBER *Make_View_Element(SCVIEW_ROW *row)
{
    if (!row)
        return nullptr;
    SVA_MEMBER *m = (SVA_MEMBER *)calloc(1, sizeof *m);
    if (!m)
        Malloc_Exit();
    if (row->last)
        row->last->next = m;
    else
        row->first = m;
    row->last = m;
    return m;
}

void Free_View_Element(SVA_MEMBER *m)
{
    if (!m)
        return;
    // Frees only what the member owns: edit texts and text boxes store the caller's buffer, so
    // only their text2 or state is freed, and string list entries are never freed here.
    switch (m->kind) {
    case SVA_FLOAT:
    case SVA_ACTIONBUTTON:
        free(m->text2);
        free(m->text);
        break;
    case SVA_TEXT:
    case SVA_PICTURE:
    case SVA_ROTATED_TEXT:
    case SVA_LBUT:
    case SVA_ABUT:
    case SVA_SELECTABLE_TEXT:
    case SVA_SELECTABLE_AREA:
    case SVA_SYMBOLLIST:
        free(m->text);
        break;
    case SVA_EDITTEXT:
        free(m->text2);
        break;
    case SVA_TEXTBOX:
        Free_TextBox_State(m->textbox);
        break;
    default:
        break;
    }
    if (m->free_data)
        m->free_data(m->data);
    free(m);
}

int Add_Text_to_Scrollable_View_Area(int handle, int x, int y, const char *text, int font, int colour, int align)
{
    SCVIEW_ROW *r = row_of(handle);
    if (!r)
        return bad_handle(handle);
    // SHADOW_2 is tested last and wins; BOLD | SHADOW_3 gives style 3.
    int style = 0;
    if (font & BOLD)
        style = 1;
    if (font & SHADOW_3)
        style = 3;
    if (font & SHADOW_2)
        style = 2;
    bool extended;
    add_texted(r, SVA_TEXT, x, y, text, font, colour, style, align, &extended);
    // The y for the next line: y + 10 if the height grew, else y + 9.
    return extended ? y + 10 : y + 9;
}

void Add_Rotated_Text_to_Scrollable_View_Area(int handle, int x, int y, const char *text, int font, int colour,
                                              int angle)
{
    SCVIEW_ROW *r = row_of(handle);
    if (!r)
        return;
    int bold = (font & BOLD) ? 1 : 0;
    font &= ~STYLE_BITS;
    int w = text_width(text, font);
    SVA_MEMBER *m = Make_View_Element(r);
    m->kind = SVA_ROTATED_TEXT;
    m->colour = colour;
    m->font = font;
    m->x = x;
    m->y = y;
    m->x2 = bold;
    // The angle is coded as 256, 512 or 1024; any other angle becomes 0 and the text counts as
    // unrotated.
    m->y2 = angle == 90 ? 256 : angle == 180 ? 512 : angle == 270 ? 1024 : 0;
    m->text = copy_text(text);
    // Growth per angle: 90 and 180 grow only to the start point, 270 grows downward by the text
    // width, and any other angle grows rightward.
    if (angle == 90 || angle == 180) {
        grow_to(r, x, y);
    } else if (angle == 270) {
        grow_x(r, x);
        grow_y(r, y + w);
    } else {
        grow_x(r, x + w);
        grow_y(r, y);
    }
}

void Add_Line_to_Scrollable_View_Area(int handle, int x1, int y1, int x2, int y2, int colour)
{
    SCVIEW_ROW *r = row_of(handle);
    if (!r)
        return;
    add_spanning(r, SVA_LINE, colour, x1, y1, x2, y2);
}

int Add_Picture_to_Scrollable_View_Area(int handle, const char *file, int x1, int y1, int x2, int y2, int colour)
{
    SCVIEW_ROW *r = row_of(handle);
    if (!r)
        return bad_handle(handle);
    // The next line's y tells whether the picture extended the content.
    bool extends = y2 + 9 >= r->content_h;
    // The picture's file name is stored as its text.
    add_spanning(r, SVA_PICTURE, colour, x1, y1, x2, y2)->text = copy_text(file);
    return extends ? y2 + 10 : y2 + 9;
}

void Set_WaterProofFlag_to_last_Picture_of_SVA(int handle)
{
    if (SVA_MEMBER *m = last_of(handle, SVA_PICTURE))
        m->value = 1;
}

void Add_DrawFunc_to_Scrollable_View_Area(int handle, int x1, int y1, int x2, int y2, void *data,
                                          SVA_DRAWFUNC draw)
{
    SCVIEW_ROW *r = row_of(handle);
    if (!r)
        return;
    SVA_MEMBER *m = add_spanning(r, SVA_DRAWFUNCTION, 0, x1, y1, x2, y2);
    m->draw = draw;
    // data is only referenced; free_data stays null from calloc, so it is never freed here.
    m->data = data;
}

void Add_RasterDef_to_Scrollable_View_Area(int handle, int x, int y, const SVA_RASTERDEF *raster, int colour)
{
    SCVIEW_ROW *r = row_of(handle);
    if (!r || !raster)
        return;
    // The last pixel is x + width - 1. The raster is kept by pointer.
    add_spanning(r, SVA_RASTER, colour, x, y, x + raster->width - 1, y + raster->height - 1)->raster = raster;
}

void Add_TreeViewImage_to_Scrollable_View_Area(int handle, const void *image, int x1, int y1, int x2, int y2,
                                               int colour)
{
    SCVIEW_ROW *r = row_of(handle);
    if (!r)
        return;
    add_spanning(r, SVA_TREEVIEW_IMAGE, colour, x1, y1, x2, y2)->image = image;
}

// The on/off and alternative buttons share their fields.
static SVA_MEMBER *add_button(SCVIEW_ROW *r, int kind, int x, int y, const char *text, int font, int colour,
                              int *bound, int *active)
{
    // Buttons keep only the bold flag as style and are never right-aligned.
    SVA_MEMBER *m = add_texted(r, kind, x, y, text, font, colour, (font & BOLD) ? 1 : 0, 0);
    m->bound = bound;
    m->active = active;
    return m;
}

void Add_LBUT_to_Scrollable_View_Area(int handle, int x, int y, const char *text, int font, int colour, int *value,
                                      int *active)
{
    if (SCVIEW_ROW *r = row_of(handle))
        add_button(r, SVA_LBUT, x, y, text, font, colour, value, active);
}

void Set_Buttons_to_last_LBUT_of_SVA(int handle, const void *on, const void *off)
{
    SCVIEW_ROW *r = row_of(handle);
    if (!r || !r->last || (r->last->kind != SVA_LBUT && r->last->kind != SVA_ABUT))
        return;
    // Works for both button kinds: on goes to image_on and off to image.
    r->last->image_on = on;
    r->last->image = off;
}

void Add_ABUT_to_Scrollable_View_Area(int handle, int x, int y, const char *text, int font, int colour, int own,
                                      int *choice, int *active)
{
    if (SCVIEW_ROW *r = row_of(handle))
        add_button(r, SVA_ABUT, x, y, text, font, colour, choice, active)->value = own;
}

void Add_SingleSelectableText_to_Scrollable_View_Area(int handle, int x, int y, const char *text, int font,
                                                      int colour, int align, int highlight, int value,
                                                      int *target)
{
    SCVIEW_ROW *r = row_of(handle);
    if (!r)
        return;
    SVA_MEMBER *m = add_texted(r, SVA_SELECTABLE_TEXT, x, y, text, font, colour, (font & BOLD) ? 1 : 0, align);
    m->extra = highlight;
    m->select_value = value;
    m->target = target;
}

static SVA_MEMBER *add_area(SCVIEW_ROW *r, int x1, int y1, int x2, int y2)
{
    SVA_MEMBER *m = Make_View_Element(r);
    m->kind = SVA_SELECTABLE_AREA;
    // An area grows the width to x2 but the height only to y1.
    m->value = 0;
    m->x = x1;
    m->y = y1;
    m->x2 = x2;
    m->y2 = y2;
    grow_x(r, x2);
    grow_y(r, y1);
    return m;
}

void Add_SingleSelectableArea_to_Scrollable_View_Area(int handle, int x1, int y1, int x2, int y2, int value,
                                                      int *target)
{
    SCVIEW_ROW *r = row_of(handle);
    if (!r)
        return;
    SVA_MEMBER *m = add_area(r, x1, y1, x2, y2);
    m->select_value = value;
    m->target = target;
}

void Add_MouseLayout_to_last_SingleSelectableArea_of_SVA(int handle, int layout)
{
    if (SVA_MEMBER *m = last_of(handle, SVA_SELECTABLE_AREA))
        m->value = layout;
}

void Add_InfoText_to_last_SingleSelectableArea_of_SVA(int handle, const char *text, int font, int colour,
                                                      int mode)
{
    SVA_MEMBER *m = last_of(handle, SVA_SELECTABLE_AREA);
    if (!m)
        return;
    free(m->text);
    m->text = copy_text(text);
    // extra is 1, or 17 for mode 1.
    m->extra = 1 + (mode == 1 ? 16 : 0);
    m->font = font;
    m->colour = colour;
}

void Add_Float_to_Scrollable_View_Area(int handle, int x, int y, double *value, const char *format, int font,
                                       int colour, int *active)
{
    SCVIEW_ROW *r = row_of(handle);
    if (!r)
        return;
    int bold = (font & BOLD) ? 1 : 0;
    font &= ~(STYLE_BITS | 0x1000);
    // The field's own format, given by the caller for its number.
    char shown[256];
    const char *f = format ? format : "%g";
    // value keeps the length of the format printed with 0.0 (a negative snprintf result becomes
    // 0). The width is measured on the current number, cut at 255 characters.
    int zero = snprintf(shown, sizeof shown, f, 0.0);
    snprintf(shown, sizeof shown, f, value ? *value : 0.0);
    SVA_MEMBER *m = Make_View_Element(r);
    m->kind = SVA_FLOAT;
    m->colour = colour;
    m->font = font;
    m->value = std::max(zero, 0);
    m->x = x;
    m->y = y;
    m->x2 = bold;
    m->active = active;
    m->number = value;
    // text holds the format, not the shown number.
    m->text = copy_text(f);
    grow_x(r, x + text_width(shown, font));
    grow_y(r, y);
}

void Add_EditText_to_Scrollable_View_Area(int handle, int x, int y, char *text, int font, int colour, int *active)
{
    SCVIEW_ROW *r = row_of(handle);
    if (!r)
        return;
    int bold = (font & BOLD) ? 1 : 0;
    font &= ~(STYLE_BITS | 0x1000);
    // The caller's buffer is stored, not copied. value and y2 both start at its length.
    int n = text ? (int)strlen(text) : 0;
    SVA_MEMBER *m = Make_View_Element(r);
    m->kind = SVA_EDITTEXT;
    m->colour = colour;
    m->font = font;
    m->value = n;
    m->x = x;
    m->y = y;
    m->x2 = bold;
    m->y2 = n;
    m->active = active;
    m->text = text;
    grow_x(r, x + (text ? text_width(text, font) : 0));
    grow_y(r, y);
}

void Reduce_VisibleSize_to_Last_EditText_of_SVA(int handle, int n)
{
    if (SVA_MEMBER *m = last_of(handle, SVA_EDITTEXT))
        m->y2 = std::min(n, m->value);
}

void Set_InactivSubstituteText_to_last_Float_of_SVA(int handle, const char *text)
{
    SCVIEW_ROW *r = row_of(handle);
    if (!r || !r->last || (r->last->kind != SVA_FLOAT && r->last->kind != SVA_EDITTEXT))
        return;
    // Replacing frees the earlier substitute text.
    free(r->last->text2);
    r->last->text2 = copy_text(text);
}

void Add_Stringlist_to_Scrollable_View_Area(int handle, int x, int y, const STRINGLIST_EINTRAG *entries,
                                            int font, int characters, int count, int *index, int *active)
{
    SCVIEW_ROW *r = row_of(handle);
    if (!r)
        return;
    int bold = (font & BOLD) ? 1 : 0;
    font &= ~STYLE_BITS;
    // An out-of-range index is reset to 0.
    if (index && (*index < 0 || *index >= count))
        *index = 0;
    SVA_MEMBER *m = Make_View_Element(r);
    m->kind = SVA_STRINGLIST;
    // colour keeps the character count, and value is the field width: characters times the width
    // of a space in font 0. Edit_Stringlist sizes its panel from this width.
    m->colour = characters;
    m->font = font;
    m->value = characters * text_width(" ", 0);
    m->x = x;
    m->y = y;
    m->x2 = bold;
    m->extra = count;
    m->bound = index;
    m->active = active;
    m->entries = entries;
    grow_x(r, x + m->value);
    grow_y(r, y);
}

void Add_Symbollist_to_Scrollable_View_Area(int handle, int x, int y, const char *file, int w, int h, int count,
                                            int value, int *index, int *active)
{
    SCVIEW_ROW *r = row_of(handle);
    if (!r)
        return;
    if (index && (*index < 0 || *index >= count))
        *index = 0;
    SVA_MEMBER *m = Make_View_Element(r);
    m->kind = SVA_SYMBOLLIST;
    m->value = value;
    m->x = x;
    m->y = y;
    m->x2 = w;
    m->y2 = h;
    m->extra = count;
    m->bound = index;
    m->active = active;
    m->text = copy_text(file);
    // Symbol lists keep margins of 31 and 16 beyond the symbol.
    if (x + w + 30 >= r->content_w)
        r->content_w = x + w + 31;
    if (y + h + 15 >= r->content_h)
        r->content_h = y + h + 16;
}

static void grow_exact(SCVIEW_ROW *r, int x1, int y1, int x2, int y2)
{
    // Rectangles and action buttons grow exactly to their corners, with no margin.
    r->content_w = std::max({r->content_w, x1, x2});
    r->content_h = std::max({r->content_h, y1, y2});
}

int Add_Rectangle_to_Scrollable_View_Area(int handle, int x1, int y1, int x2, int y2, int colour)
{
    SCVIEW_ROW *r = row_of(handle);
    if (!r)
        return bad_handle(handle);
    SVA_MEMBER *m = Make_View_Element(r);
    m->kind = SVA_RECTANGLE;
    m->colour = colour;
    m->x = x1;
    m->y = y1;
    m->x2 = x2;
    m->y2 = y2;
    grow_exact(r, x1, y1, x2, y2);
    // Returns y2 as given, whether or not the content grew.
    return y2;
}

void Add_ActionButton_to_Scrollable_View_Area(int handle, int x, int y, int w, int h, const char *file, int row,
                                              int transparent, int cursor, const char *info, int value,
                                              int *result, int *active)
{
    SCVIEW_ROW *r = row_of(handle);
    if (!r)
        return;
    SVA_MEMBER *m = Make_View_Element(r);
    m->kind = SVA_ACTIONBUTTON;
    m->x = x;
    m->y = y;
    // The corners come from w and h. value, extra, colour and font carry the row, the
    // transparency, the cursor and the value.
    m->x2 = x + w;
    m->y2 = y + h;
    m->value = row;
    m->extra = transparent;
    m->colour = cursor;
    m->text2 = copy_text(info);
    m->font = value;
    m->bound = result;
    m->active = active;
    m->text = copy_text(file);
    grow_exact(r, x, y, x + w, y + h);
}

void Add_TextBox_to_Scrollable_View_Area(int handle, int x1, int y1, int x2, int y2, char *text, int maximum,
                                         int colour, int background, int frame, int *active)
{
    SCVIEW_ROW *r = row_of(handle);
    if (!r || !text)
        return;
    TEXTBOX_STATE *state = Create_TextBox_State(text, maximum);
    if (!state)
        Malloc_Exit();
    SVA_MEMBER *m = Make_View_Element(r);
    m->kind = SVA_TEXTBOX;
    m->x = x1;
    m->y = y1;
    m->x2 = x2;
    m->y2 = y2;
    m->colour = colour;
    m->extra = background;
    m->active = active;
    m->text = text;
    m->value = frame;
    m->textbox = state;
    // Links the state back to its member.
    state->member = m;
    if (x2 + 3 >= r->content_w)
        r->content_w = x2 + 4;
    if (y2 + 3 >= r->content_h)
        r->content_h = y2 + 4;
}

void Set_Font_to_last_TextBox_of_SVA(int handle, int font)
{
    if (SVA_MEMBER *m = last_of(handle, SVA_TEXTBOX))
        m->textbox->font = font;
}

void Add_PoliceFunc_to_last_Member_of_SVA(int handle, SVA_POLICEFUNC police)
{
    SCVIEW_ROW *r = row_of(handle);
    if (!r || !r->last)
        return;
    // Only these kinds take a police function; for any other last member the call does nothing.
    switch (r->last->kind) {
    case SVA_LBUT:
    case SVA_ABUT:
    case SVA_FLOAT:
    case SVA_STRINGLIST:
    case SVA_SYMBOLLIST:
        r->last->police = police;
        break;
    default:
        break;
    }
}

void Add_ControllPoint_to_Scrollable_View_Area(int handle, int key)
{
    SCVIEW_ROW *r = row_of(handle);
    if (!r)
        return;
    SVA_MEMBER *m = Make_View_Element(r);
    m->kind = SVA_CONTROLPOINT;
    // The key marks this place in the list for Restore_ControllPoint_of_Scrollable_View_Area.
    m->value = key;
}

void Restore_ControllPoint_of_Scrollable_View_Area(int handle, int key)
{
    SCVIEW_ROW *r = row_of(handle);
    if (!r)
        return;
    SVA_MEMBER *before = nullptr;
    // Finds the first control point with the key, cuts the list just before it, then frees it and
    // every later member and bumps generation. For A, B, point 7, C, restoring 7 leaves A, B; an
    // unknown key changes nothing.
    for (SVA_MEMBER *m = r->first; m; before = m, m = m->next) {
        if (m->kind != SVA_CONTROLPOINT || m->value != key)
            continue;
        if (before)
            before->next = nullptr;
        else
            r->first = nullptr;
        r->last = before;
        ++r->generation;
        while (m) {
            SVA_MEMBER *next = m->next;
            Free_View_Element(m);
            m = next;
        }
        return;
    }
}

} // extern "C"

// A C++ overload outside the extern block: it stores a data pointer and a slot instead of an int
// value and target.
void Add_SingleSelectableArea_to_Scrollable_View_Area(int handle, int x1, int y1, int x2, int y2, void *data,
                                                      void **slot)
{
    SCVIEW_ROW *r = row_of(handle);
    if (!r)
        return;
    SVA_MEMBER *m = add_area(r, x1, y1, x2, y2);
    m->select_data = data;
    m->select_slot = slot;
}
