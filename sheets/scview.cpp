// Scrollable view areas as a whole: the table of 20 rows, creating (at once
// or prepared and shown later), clearing, freeing, resizing, activity,
// colours, escape events and short keys, and the scroll position with its
// sliders and the animated move onto a content rectangle.
#include "scview.h"

#include <algorithm>
#include <stdio.h>
#include <stdlib.h>

#include "platform/velkdraw.h"
#include "platform/velksheet.h"
#include "platform/velkwin.h"

// SLIDER_WIDTH is the room each slider takes from the right or bottom edge. PREPARED as a
// ps_handle marks a row that is reserved but not yet on a sheet.
enum { SLIDER_WIDTH = 17, PREPARED = 9999 };

static SCVIEW_ROW make_free_table_row()
{
    // All fields are value-initialised, and ps_handle is set to -1, the mark of a free row.
    SCVIEW_ROW r = SCVIEW_ROW();
    r.ps_handle = -1;
    return r;
}

SCVIEW_ROW SCVIEW[SCVIEW_MAX] = {
    make_free_table_row(), make_free_table_row(), make_free_table_row(), make_free_table_row(),
    make_free_table_row(), make_free_table_row(), make_free_table_row(), make_free_table_row(),
    make_free_table_row(), make_free_table_row(), make_free_table_row(), make_free_table_row(),
    make_free_table_row(), make_free_table_row(), make_free_table_row(), make_free_table_row(),
    make_free_table_row(), make_free_table_row(), make_free_table_row(), make_free_table_row(),
};
// Looked up on the first Add or Prepare call and given to each new row.
int SCVIEW_BG_COLOR = 0;
// The short-key flags are read from user strings on the first Add_Scrollable_View_Area only.
int USE_BREAK_SHORTKEY = 0;
int USE_OK_SHORTKEY = 0;
int USE_HELP_SHORTKEY = 0;
int USE_JUMP_SHORTKEY = 0;

// The row of a handle in use, or null.
static SCVIEW_ROW *row_of(int handle)
{
    // Rows with a negative ps_handle are free and refused; prepared rows are accepted.
    if (handle < 0 || handle >= SCVIEW_MAX || SCVIEW[handle].ps_handle < 0)
        return nullptr;
    return &SCVIEW[handle];
}

// The row has an area on the sheet (not only prepared).
static bool shown(const SCVIEW_ROW *r)
{
    return r->ps_handle != PREPARED;
}

static int first_free_row()
{
    for (int i = 0; i < SCVIEW_MAX; ++i)
        if (SCVIEW[i].ps_handle < 0)
            return i;
    puts("maximale Anzahl Scrollable_View_Areas erreicht");
    fflush(stdout);
    return -1;
}

// A user string that switches a short key on: taken only when it reads as
// one integer.
static void read_short_key(const char *key, int *flag)
{
    // The flag changes only when the user string is found and reads as an integer: "1" sets 1,
    // while any text without a leading number leaves the flag as it was.
    char buffer[21] = "";
    int value;
    if (KVXGetUserString(key, buffer, (int)sizeof buffer) && sscanf(buffer, "%d", &value) == 1)
        *flag = value;
}

// Edges, sliders and the sheet's scrollable area of a row (creation and
// Show): the edges less the sliders' room, active, the area and its sliders.
static void create_on_sheet(int handle, int x1, int y1, int x2, int y2, int hslider, int vslider)
{
    SCVIEW_ROW *r = &SCVIEW[handle];
    // Sliders take 17 pixels from inside the given edges: with x1 0 and x2 300, a vertical slider
    // leaves a view 283 wide.
    if (vslider)
        x2 -= SLIDER_WIDTH;
    if (hslider)
        y2 -= SLIDER_WIDTH;
    r->x1 = x1;
    r->y1 = y1;
    r->x2 = x2;
    r->y2 = y2;
    r->active = 1;
    // The row pointer is handed to the sheet together with Draw_Scrollable_View_Area, and
    // ps_handle now names the sheet's area.
    r->ps_handle = Add_Scrollable_Area_to_PS(x1, y1, x2, y2, 1, 0, 10, 10, Draw_Scrollable_View_Area, r, 1);
    r->vslider = 0;
    r->hslider = 0;
    if (vslider) {
        r->vslider = Add_VSlider_to_Scrollable_Area(r->ps_handle, 5, 10, -1, 0);
        // Each slider gets the same speed pair, 0.1 and 0.0.
        Set_VSlider_Speed(r->vslider, 0.1, 0.0);
    }
    if (hslider) {
        r->hslider = Add_HSlider_to_Scrollable_Area(r->ps_handle, 5, 10, -1, 0);
        Set_HSlider_Speed(r->hslider, 0.1, 0.0);
    }
}

// Frees the members; with an active area the scroll position is read back
// first, so that a refilled area keeps it.
static void clear_members(SCVIEW_ROW *r)
{
    // The origin is read back only for an active area on a sheet; a prepared or inactive row keeps
    // its stored origin.
    if (r->active && shown(r))
        Inquire_Scrollable_Area_PS(r->ps_handle, &r->origin_x, &r->origin_y);
    SVA_MEMBER *m = r->first;
    r->first = nullptr;
    r->last = nullptr;
    // Counts each clearing of the member list.
    ++r->generation;
    // The list is detached before its members are freed, so the row never points at a freed
    // member.
    while (m) {
        SVA_MEMBER *next = m->next;
        Free_View_Element(m);
        m = next;
    }
    r->content_w = 0;
    r->content_h = 0;
}

// Steps 1 to 4 of the refresh: content size and origin to the sheet, the
// clamped origin back, sliders' activity, redraw.
static void refresh(SCVIEW_ROW *r)
{
    if (!shown(r))
        return;
    // Content size goes first, so the sheet clamps the stored origin to it; reading the origin
    // back then keeps origin_x and origin_y in range.
    Resize_Origin_of_Scrollable_Area_PS(r->ps_handle, r->content_w, r->content_h);
    Set_Scrollable_Area_PS(r->ps_handle, r->origin_x, r->origin_y);
    Inquire_Scrollable_Area_PS(r->ps_handle, &r->origin_x, &r->origin_y);
    // A slider is active only when the content exceeds the view: content 500 high in a view 200
    // high turns the vertical slider on.
    if (r->vslider)
        Change_Activity_PS(r->vslider, r->content_h > r->y2 - r->y1 ? 1 : -1);
    if (r->hslider)
        Change_Activity_PS(r->hslider, r->content_w > r->x2 - r->x1 ? 1 : -1);
    Change_Activity_PS(r->ps_handle, 1);
}

extern "C" {

int Add_Scrollable_View_Area(int x1, int y1, int x2, int y2, int hslider, int vslider)
{
    // Only the first call looks up the colour and reads the four short keys. Prepare has its own
    // first flag and reads no keys.
    static int first = 1;
    if (first) {
        first = 0;
        SCVIEW_BG_COLOR = Nearest_Color_Index(255, 251, 240);
        read_short_key("UseSheetBreakShortKey", &USE_BREAK_SHORTKEY);
        read_short_key("UseSheetOkShortKey", &USE_OK_SHORTKEY);
        read_short_key("UseSheetHelpShortKey", &USE_HELP_SHORTKEY);
        read_short_key("UseSheetJumpShortKey", &USE_JUMP_SHORTKEY);
    }
    int h = first_free_row();
    if (h < 0)
        return -1;
    SCVIEW_ROW *r = &SCVIEW[h];
    // The whole row is reset, but its generation is carried over and raised by one.
    unsigned generation = r->generation;
    *r = SCVIEW_ROW();
    r->generation = generation + 1;
    r->bgcolor = SCVIEW_BG_COLOR;
    r->frame = 1;
    create_on_sheet(h, x1, y1, x2, y2, hslider, vslider);
    return h;
}

int Prepare_Scrollable_View_Area(void)
{
    static int first = 1;
    if (first) {
        first = 0;
        SCVIEW_BG_COLOR = Nearest_Color_Index(255, 251, 240);
    }
    int h = first_free_row();
    if (h < 0)
        return -1;
    // Frame flag, escape fields and short keys stay as the row last had them.
    SCVIEW_ROW *r = &SCVIEW[h];
    r->content_w = 0;
    r->content_h = 0;
    r->origin_x = 0;
    r->origin_y = 0;
    r->first = nullptr;
    r->last = nullptr;
    ++r->generation;
    // A prepared row starts inactive; create_on_sheet sets it active when Show places it.
    r->active = 0;
    r->bgcolor = SCVIEW_BG_COLOR;
    r->vslider = 0;
    r->hslider = 0;
    r->ps_handle = PREPARED;
    return h;
}

void Show_Scrollable_View_Area(int handle, int x1, int y1, int x2, int y2, int hslider, int vslider)
{
    SCVIEW_ROW *r = row_of(handle);
    // Only a prepared row can be shown, and only once, since afterwards ps_handle holds the
    // sheet's handle.
    if (!r || r->ps_handle != PREPARED)
        return;
    create_on_sheet(handle, x1, y1, x2, y2, hslider, vslider);
}

int Refresh_Scrollable_View_Area(int handle)
{
    SCVIEW_ROW *r = row_of(handle);
    if (!r)
        return 0;
    // Returns 1 for any row in use; a prepared row is left unchanged.
    refresh(r);
    return 1;
}

void Clear_Scrollable_View_Area(int handle)
{
    if (SCVIEW_ROW *r = row_of(handle))
        clear_members(r);
}

void Free_Scrollable_View_Area(int handle)
{
    SCVIEW_ROW *r = row_of(handle);
    if (!r)
        return;
    clear_members(r);
    // The members are freed first, then the row is marked free.
    r->ps_handle = -1;
}

void Destroy_Scrollable_View_Areas(void)
{
    for (int i = 0; i < SCVIEW_MAX; ++i) {
        // Rows in use have their members freed, and every row ends up free.
        if (SCVIEW[i].ps_handle >= 0)
            clear_members(&SCVIEW[i]);
        SCVIEW[i].ps_handle = -1;
    }
}

void Resize_Scrollable_View_Area(int handle, int x1, int y1, int x2, int y2)
{
    SCVIEW_ROW *r = row_of(handle);
    if (!r)
        return;
    int dx = 0, dy = 0;
    // The edges are stored relative to the sheet, less its current displacement, while the sheet's
    // area gets them as given. Inquire_Scrollable_View_Area_Position adds the displacement back.
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    if (shown(r))
        Reshape_Scrollable_Area_PS(r->ps_handle, x1, y1, x2, y2, 5, 10, 5, 10);
    r->x1 = x1 - dx;
    r->y1 = y1 - dy;
    r->x2 = x2 - dx;
    r->y2 = y2 - dy;
}

void Set_ActivState_of_Scrollable_View_Area(int handle, int state)
{
    SCVIEW_ROW *r = row_of(handle);
    // Nothing happens when the state is unchanged, and a prepared row only records it.
    if (!r || r->active == state)
        return;
    r->active = state;
    if (!shown(r))
        return;
    if (r->vslider)
        Change_Activity_PS(r->vslider, state);
    if (r->hslider)
        Change_Activity_PS(r->hslider, state);
    Change_Activity_PS(r->ps_handle, state);
}

void Set_Scrollable_View_Area_BackgroundColor(int handle, int colour)
{
    if (SCVIEW_ROW *r = row_of(handle))
        r->bgcolor = colour;
}

int Inquire_Scrollable_View_Area_BackgroundColor(int handle)
{
    SCVIEW_ROW *r = row_of(handle);
    return r ? r->bgcolor : -1;
}

void Set_Scrollable_View_Area_FrameFlag(int handle, int flag)
{
    SCVIEW_ROW *r = row_of(handle);
    if (!r)
        return;
    r->frame = flag;
    if (shown(r))
        Set_Scrollable_Area_PS_Frameflag(r->ps_handle, flag);
}

void Set_Keyboard_Escape_Event_to_Scrollable_View_Area(int handle, int value)
{
    if (SCVIEW_ROW *r = row_of(handle))
        r->key_escape = value;
}

void Set_M_RIGHT_Escape_Event_to_Scrollable_View_Area(int handle, int value)
{
    if (SCVIEW_ROW *r = row_of(handle))
        r->right_escape = value;
}

void Set_EscapeFlag_to_Scrollable_View_Area(int handle, int *flag)
{
    if (SCVIEW_ROW *r = row_of(handle))
        r->escape_flag = flag;
}

void Add_ShortKey_BreakEvent_to_Scrollable_View_Area(int handle, int value, int *target)
{
    if (SCVIEW_ROW *r = row_of(handle)) {
        r->break_value = value;
        r->break_target = target;
    }
}

void Add_ShortKey_OKEvent_to_Scrollable_View_Area(int handle, int value, int *target)
{
    if (SCVIEW_ROW *r = row_of(handle)) {
        r->ok_value = value;
        r->ok_target = target;
    }
}

void Add_ShortKey_HelpEvent_to_Scrollable_View_Area(int handle, int value, int *target)
{
    if (SCVIEW_ROW *r = row_of(handle)) {
        r->help_value = value;
        r->help_target = target;
    }
}

void Set_MouseCursor_Control_Area(int handle, int x1, int y1, int x2, int y2)
{
    if (SCVIEW_ROW *r = row_of(handle)) {
        r->cursor_control = 1;
        r->cx1 = x1;
        r->cy1 = y1;
        r->cx2 = x2;
        r->cy2 = y2;
    }
}

void Set_Scrollable_View_Area_Sliders(int handle, double fx, double fy)
{
    SCVIEW_ROW *r = row_of(handle);
    if (!r)
        return;
    // Sets a fraction of the scroll range: content 600 high in a view 200 high with fy 0.5 gives
    // origin 200. A negative fraction leaves that axis alone, a value above 1 counts as 1, and the
    // sheet sees the new origin at the next refresh.
    if (fx >= 0 && r->hslider)
        r->origin_x = (int)(std::max(r->content_w - (r->x2 - r->x1), 0) * std::min(fx, 1.0));
    if (fy >= 0 && r->vslider)
        r->origin_y = (int)(std::max(r->content_h - (r->y2 - r->y1), 0) * std::min(fy, 1.0));
}

void Get_Scrollable_View_Area_Sliders(int handle, double *fx, double *fy)
{
    SCVIEW_ROW *r = row_of(handle);
    if (!r)
        return;
    int rx = r->content_w - (r->x2 - r->x1), ry = r->content_h - (r->y2 - r->y1);
    // Works the other way round, giving 0 when there is no slider or the content fits.
    if (fx)
        *fx = r->hslider && rx > 0 ? (double)r->origin_x / rx : 0.0;
    if (fy)
        *fy = r->vslider && ry > 0 ? (double)r->origin_y / ry : 0.0;
}

void Set_Scrollable_View_Area_Sliders_Incremental(int handle, int *dx, int *dy)
{
    SCVIEW_ROW *r = row_of(handle);
    if (!r)
        return;
    // The sheet's current origin is read first, so the step starts from where the user has
    // scrolled to.
    if (shown(r))
        Inquire_Scrollable_Area_PS(r->ps_handle, &r->origin_x, &r->origin_y);
    // Moves one origin by *d, clamped to 0 .. limit; *d becomes the movement
    // made.
    auto move = [](int *origin, int *d, int limit) {
        if (!d)
            return;
        *origin += *d;
        // Origin 10 moved by -25 would reach -15, so the origin is set to 0 and d becomes -10.
        if (*origin < 0) {
            *d -= *origin;
            *origin = 0;
        } else if (*origin > limit) {
            *d -= *origin - limit;
            *origin = limit;
        }
    };
    // An axis without a slider is not moved, and its d is left as passed.
    if (r->hslider)
        move(&r->origin_x, dx, r->content_w - (r->x2 - r->x1));
    if (r->vslider)
        move(&r->origin_y, dy, r->content_h - (r->y2 - r->y1));
}

void Inquire_Scrollable_View_Area_Sliders(int handle, int *x, int *y)
{
    SCVIEW_ROW *r = row_of(handle);
    if (r && shown(r))
        Inquire_Scrollable_Area_PS(r->ps_handle, x, y);
}

void Froze_Current_Scrollable_View_Area_Sliders(int handle)
{
    SCVIEW_ROW *r = row_of(handle);
    if (r && shown(r))
        Inquire_Scrollable_Area_PS(r->ps_handle, &r->origin_x, &r->origin_y);
}

void Inquire_Scrollable_View_Area_Position(int handle, int *x, int *y)
{
    SCVIEW_ROW *r = row_of(handle);
    if (!r)
        return;
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    if (x)
        *x = r->x1 + dx;
    if (y)
        *y = r->y1 + dy;
}

void Inquire_Scrollable_View_Area_Size(int handle, int *w, int *h)
{
    SCVIEW_ROW *r = row_of(handle);
    if (!r)
        return;
    if (w)
        *w = r->x2 - r->x1;
    if (h)
        *h = r->y2 - r->y1;
}

void Inquire_Scrollable_View_Area_Contents_Size(int handle, int *w, int *h)
{
    SCVIEW_ROW *r = row_of(handle);
    if (!r)
        return;
    if (w)
        *w = r->content_w;
    if (h)
        *h = r->content_h;
}

void Move_ViewPort_of_Scrollable_View_Area(int handle, int left, int top, int right, int bottom)
{
    SCVIEW_ROW *r = row_of(handle);
    if (!r)
        return;
    int W = r->x2 - r->x1, H = r->y2 - r->y1, CW = r->content_w, CH = r->content_h;
    int ox = r->origin_x, oy = r->origin_y;
    // The target rectangle is clipped to the content before the cases are checked.
    int tx = std::max(left, 0), ty = std::max(top, 0), bx = std::min(right, CW), by = std::min(bottom, CH);
    int nx, ny = 0;
    bool vertical = true;
    // Left of the view: align its left edge. Right of the view: align its right edge if it is
    // narrower than the view, else its left edge. Otherwise, above the view: place x by the same
    // rule and align the top. Otherwise, if it is covered horizontally and its bottom lies within
    // the view, nothing moves.
    if (ox > tx) {
        nx = tx;
    } else if (ox + W < bx) {
        nx = bx - tx < W ? bx - W : tx;
    } else if (oy > ty) {
        nx = bx - tx < W ? bx - W : tx;
        ny = ty;
        vertical = false;
    } else if (oy + H >= by) {
        return; // the rectangle is visible
    } else {
        nx = bx - tx >= W ? tx : bx - W;
    }
    // Aligns the top, unless the rectangle is shorter than the view and its top is not above the
    // view, in which case its bottom is aligned. With a view 200 high, top 300 and bottom 350 give
    // origin 150.
    if (vertical) {
        ny = ty;
        if (by - ty < H && oy <= ty)
            ny = by - H;
    }
    // Clamped first to 0, then to the content size less the view size.
    nx = std::max(nx, 0);
    ny = std::max(ny, 0);
    nx = std::min(nx, CW - W);
    ny = std::min(ny, CH - H);
    // Ten refreshed steps with KVXSleep(30) after each: moving from 0 to 100, the origin passes
    // 10, 20 and so on up to 100, ending exactly on the target.
    for (int k = 1; k <= 10; ++k) {
        r->origin_x = ox + (k * (nx - ox)) / 10;
        r->origin_y = oy + (k * (ny - oy)) / 10;
        refresh(r);
        KVXSleep(30);
    }
}

void Check_MouseCursors_in_Scrollable_View_Area(int handle)
{
    // Only rows in use reach Check_MouseCursors, which is given the row's handle.
    if (row_of(handle))
        Check_MouseCursors(handle);
}

} // extern "C"
