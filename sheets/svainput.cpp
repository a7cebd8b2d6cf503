// The input step of a scrollable view area: the mouse-over behaviour (cursor
// shapes, info texts, hover pictures), a click on a member (buttons,
// selections, action buttons, the chain of number, text and list fields,
// text boxes) and the short keys Escape, Enter and F1.
#include "scview.h"
#include "sheettools.h"
#include "textbox.h"

#include <algorithm>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "platform/velkdraw.h"
#include "platform/velkedit.h"
#include "platform/velkinput.h"
#include "platform/velksheet.h"
#include "platform/velkwin.h"

namespace {

// The info text box while shown.
void *g_comment = nullptr;

// A handle is valid only in 0..SCVIEW_MAX-1, and only for a row whose ps_handle is not negative.
// Callers call it again after callbacks to learn whether the row was released.
SCVIEW_ROW *row_of(int handle)
{
    if (handle < 0 || handle >= SCVIEW_MAX || SCVIEW[handle].ps_handle < 0)
        return nullptr;
    return &SCVIEW[handle];
}

bool is_active(const SVA_MEMBER *m)
{
    return !m->active || *m->active != 0;
}

// The area on the screen: its edges plus the sheet's displacement, and the
// sheet's scroll origin.
struct Screen {
    int X0, Y0, X1, Y1, ox, oy;
};

// A ps_handle of 9999 means there is no sheet scroll area to ask, and the row's own origin is
// used. Otherwise the sheet's origin replaces it.
Screen screen_of(SCVIEW_ROW *r)
{
    Screen s;
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    s.X0 = r->x1 + dx;
    s.Y0 = r->y1 + dy;
    s.X1 = r->x2 + dx;
    s.Y1 = r->y2 + dy;
    s.ox = r->origin_x;
    s.oy = r->origin_y;
    if (r->ps_handle != 9999)
        Inquire_Scrollable_Area_PS(r->ps_handle, &s.ox, &s.oy);
    return s;
}

bool inside(int x, int y, int x1, int y1, int x2, int y2)
{
    // Inclusive on all edges and indifferent to corner order.
    return x >= std::min(x1, x2) && x <= std::max(x1, x2) && y >= std::min(y1, y2) && y <= std::max(y1, y2);
}

void redraw(SCVIEW_ROW *r)
{
    if (r->active != 1)
        return;
    Screen s = screen_of(r);
    Draw_Scrollable_View_Area(0, s.ox, s.oy, s.X0, s.Y0, s.X1, s.Y1, r);
    pxFlsh();
}

void wait_release()
{
    // Reads events while the left button stays down. It also stops when Get_Mouse_Event returns 0.
    while (M_LEFT && Get_Mouse_Event()) {
    }
}

int text_width(const char *text, int font)
{
    return text ? Get_TextLength_Using_Font(text, font) : 0;
}

// One state picture of an action button over the button, clipped to the
// area.
void action_state(const SVA_MEMBER *m, const Screen &s, int state)
{
    // Picks a state column from the button's strip: click_step draws 3 while pressed and then 1,
    // and Check_MouseCursors draws 2 while hovering and then 1. Drawing is clipped to the area and
    // the previous viewport is put back.
    int x = s.X0 + m->x - s.ox, y = s.Y0 + m->y - s.oy;
    int w = m->x2 - m->x, h = m->y2 - m->y;
    int vx1, vy1, vx2, vy2, r, g, b;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    pxView(s.X0, s.Y0, s.X1, s.Y1);
    pxQCR(m->extra, &r, &g, &b);
    pxDrawPartialTransparentDIB(m->text, state * w, m->value, state * w + w - 1, m->value + h - 1, x, y,
                                x + w - 1, y + h - 1, 201, -1, r, g, b);
    pxView(vx1, vy1, vx2, vy2);
    pxFlsh();
}

// The width that makes a field visible and clickable.
int field_width(const SVA_MEMBER *m)
{
    switch (m->kind) {
    case SVA_FLOAT: {
        char shown[256];
        snprintf(shown, sizeof shown, m->text ? m->text : "%g", m->number ? *m->number : 0.0);
        if (m->value >= 0 && m->value < (int)sizeof shown)
            shown[m->value] = '\0';
        return text_width(shown, m->font);
    }
    case SVA_EDITTEXT:
        // y2 characters are each counted as the width of "X" plus 1, so a 7-pixel X with y2 10
        // gives 80.
        return m->y2 * (text_width("X", m->font) + 1);
    case SVA_STRINGLIST:
        return m->value + 18;
    default:
        // Symbol lists and other kinds are measured by their callers from x2 instead.
        return 0;
    }
}

bool is_field(int kind)
{
    // Symbol lists join the field chain, although field_width gives them 0.
    return kind == SVA_FLOAT || kind == SVA_EDITTEXT || kind == SVA_STRINGLIST || kind == SVA_SYMBOLLIST;
}

void call_police(const SVA_MEMBER *m)
{
    if (!m->police)
        return;
    // The police callback is called through a cast chosen by kind: a float field passes the
    // pointer to its number, and every other kind passes the bound int (0 when there is none). The
    // stored function must match that form.
    if (m->kind == SVA_FLOAT)
        ((void (*)(double *))m->police)(m->number);
    else
        ((void (*)(int))m->police)(m->bound ? *m->bound : 0);
}

// Edits one field at its screen position; non-zero when the user went on.
int edit_field(SVA_MEMBER *m, const Screen &s)
{
    int x = s.X0 + m->x - s.ox, y = s.Y0 + m->y - s.oy;
    int go = 0;
    switch (m->kind) {
    case SVA_FLOAT:
        if (m->number)
            go = Short_Edit_Float(x - 8, y - 14, m->text, m->number);
        break;
    case SVA_EDITTEXT: {
        // value is the longest text allowed and y2 the visible width. When the maximum exceeds y2
        // the editor is set to scroll. The result is written back with maximum+1 bytes, so m->text
        // must hold value+1 bytes.
        int maximum = std::max(m->value, 0);
        char *copy = (char *)calloc((size_t)maximum + 1, 1);
        if (!copy)
            Malloc_Exit();
        snprintf(copy, (size_t)maximum + 1, "%s", m->text ? m->text : "");
        if (m->y2 < maximum)
            Set_Short_Edit_Text_Scrollmode(maximum);
        go = Short_Edit_Text(x - 8, y - 14, copy, m->y2, 0);
        if (m->text)
            snprintf(m->text, (size_t)maximum + 1, "%s", copy);
        free(copy);
        break;
    }
    case SVA_STRINGLIST:
        go = Edit_Stringlist(x, y, m);
        break;
    case SVA_SYMBOLLIST:
        go = Edit_Symbollist(s.Y0, s.Y1, x, y, m);
        break;
    default:
        break;
    }
    return go;
}

// Steps 2 to 4 of the field chain for one field: false when the area's list
// was cleared meanwhile (the member is gone).
bool run_field(SCVIEW_ROW *r, unsigned generation, SVA_MEMBER *m, const Screen &s, int *go)
{
    *go = edit_field(m, s);
    // Both the editor and the police callback may clear the list, so each is followed by a
    // generation check before the member is touched again.
    if (r->generation != generation)
        return false;
    call_police(m);
    if (r->generation != generation)
        return false;
    // Moves the mouse position onto the field just edited.
    M_XPOS = s.X0 + m->x - s.ox;
    M_YPOS = s.Y0 + m->y - s.oy - 8;
    return true;
}

// Scrolls the area so that the field is visible; true when the origin moved.
bool show_field(SCVIEW_ROW *r, const SVA_MEMBER *m, Screen &s)
{
    // Float widths are rounded to even plus 2, and list widths include their arrow part.
    int w = m->kind == SVA_STRINGLIST   ? m->value + 18
            : m->kind == SVA_SYMBOLLIST ? m->x2 + 20
            : m->kind == SVA_EDITTEXT   ? field_width(m)
                                        : field_width(m) + (field_width(m) & 1) + 2;
    int ox = s.ox, oy = s.oy;
    // A field within 8 pixels of the left or 12 of the top scrolls back so that it stands 9 or 13
    // pixels in. For example, m->x 100 with ox 95 gives ox 91. The right and bottom tests scroll
    // forward, and the origin never goes below 0.
    if (m->x - ox <= 8)
        ox = m->x - 9;
    if (m->y - oy <= 12)
        oy = m->y - 13;
    if (s.X0 + m->x + w - ox + 5 >= s.X1)
        ox = s.X0 + m->x + w - s.X1 + 6;
    if (s.Y0 + m->y - oy + 4 >= s.Y1)
        oy = s.Y0 + m->y - s.Y1 + 5;
    ox = std::max(ox, 0);
    oy = std::max(oy, 0);
    if (ox == s.ox && oy == s.oy)
        return false;
    r->origin_x = ox;
    r->origin_y = oy;
    if (r->ps_handle != 9999) {
        Set_Scrollable_Area_PS(r->ps_handle, ox, oy);
        // The origin is read back from the sheet after setting it, so s follows what the sheet
        // took. Sliders are switched on only when the content is larger than the area.
        Inquire_Scrollable_Area_PS(r->ps_handle, &r->origin_x, &r->origin_y);
        if (r->vslider)
            Change_Activity_PS(r->vslider, r->content_h > r->y2 - r->y1 ? 1 : -1);
        if (r->hslider)
            Change_Activity_PS(r->hslider, r->content_w > r->x2 - r->x1 ? 1 : -1);
    }
    s.ox = r->origin_x;
    s.oy = r->origin_y;
    return true;
}

void field_chain(SCVIEW_ROW *r, SVA_MEMBER *m, Screen s)
{
    // The first field is always edited. The walk continues with the following active fields in
    // list order only while the editor reports going on; each one is scrolled into view and
    // redrawn before it is edited.
    unsigned generation = r->generation;
    wait_release();
    Empty_Keyboard_Buffer();
    int go;
    if (!run_field(r, generation, m, s, &go))
        return;
    if (go) {
        redraw(r);
        for (SVA_MEMBER *n = m->next; n && go && r->generation == generation; n = n->next) {
            if (!is_field(n->kind) || !is_active(n))
                continue;
            show_field(r, n, s);
            redraw(r);
            if (r->generation != generation)
                return; // a draw callback cleared the area
            if (!run_field(r, generation, n, s, &go))
                return;
        }
    }
    if (r->generation == generation)
        redraw(r);
}

// What the click step found under the mouse.
enum Hit { NONE, SIMPLE, FIELD, BOX };

int click_step(int handle, SCVIEW_ROW *r)
{
    Screen s = screen_of(r);
    int mx = M_XPOS, my = M_YPOS;
    bool changed = false;
    // A click anywhere first clears every selected text; the clicked one, if any, is selected
    // again below.
    for (SVA_MEMBER *m = r->first; m; m = m->next)
        if (m->kind == SVA_SELECTABLE_TEXT && m->target && *m->target != 0) {
            *m->target = 0;
            changed = true;
        }
    unsigned generation = r->generation;
    // The first member hit in list order takes the click; later members are not tested.
    for (SVA_MEMBER *m = r->first; m; m = m->next) {
        int x = s.X0 + m->x - s.ox, y = s.Y0 + m->y - s.oy;
        int x2 = s.X0 + m->x2 - s.ox, y2 = s.Y0 + m->y2 - s.oy;
        Hit hit = NONE;
        switch (m->kind) {
        case SVA_LBUT:
        case SVA_ABUT: {
            if (!is_active(m))
                break;
            // Without a text, the click zone ends at the mark, x-9.
            int right = m->text ? x + text_width(m->text, m->font) : x - 9;
            if (mx < x - 20 || mx > right || my < y - 10 || my > y + 2)
                break;
            // A list button toggles between 0 and 1. An alternative button writes its value, and
            // the police callback then sees the new value.
            if (m->bound)
                *m->bound = m->kind == SVA_LBUT ? !*m->bound : m->value;
            call_police(m);
            hit = SIMPLE;
            break;
        }
        case SVA_SELECTABLE_TEXT:
            if (mx >= x - 2 && mx <= x + text_width(m->text, m->font) + 2 && my >= y - 9 && my <= y + 2) {
                if (m->target)
                    *m->target = m->select_value;
                hit = SIMPLE;
            }
            break;
        case SVA_SELECTABLE_AREA:
            if (inside(mx, my, x, y, x2, y2)) {
                // select_slot, when set, gets select_data and target is left alone.
                if (m->select_slot)
                    *m->select_slot = m->select_data;
                else if (m->target)
                    *m->target = m->select_value;
                hit = SIMPLE;
            }
            break;
        case SVA_ACTIONBUTTON:
            if (is_active(m) && inside(mx, my, x, y, x2, y2)) {
                action_state(m, s, 3);
                wait_release();
                // The pressed picture stays until release. If the list survived, the button
                // returns to state 1, and its font number is written into the bound int as the
                // result.
                if (r->generation == generation)
                    action_state(m, s, 1);
                if (r->generation == generation && m->bound)
                    *m->bound = m->font;
                hit = SIMPLE;
            }
            break;
        case SVA_TEXTBOX:
            if (inside(mx, my, x, y, x2, y2))
                hit = BOX;
            break;
        case SVA_FLOAT:
        case SVA_EDITTEXT:
        case SVA_STRINGLIST: {
            if (!is_active(m))
                break;
            int w = field_width(m);
            // Fields are clickable only when not cut off: at least 12 pixels below the scroll
            // origin and with y+2 above the bottom edge.
            if (mx >= x - 6 && mx <= x + w + 6 && my >= y - 13 && my <= y + 5 && m->y - s.oy >= 12 && y + 2 < s.Y1)
                hit = FIELD;
            break;
        }
        case SVA_SYMBOLLIST:
            if (is_active(m) && mx >= x && mx <= x + m->x2 + 20 && my >= y && my <= y + m->y2 + 5)
                hit = FIELD;
            break;
        default:
            break;
        }
        if (hit == NONE)
            continue;
        // When a callback cleared the list or released the row, 1 is returned without redrawing.
        if (r->generation != generation || !row_of(handle)) {
            // A callback cleared the list: the change stands, the area is
            // left to its owner.
            wait_release();
            return 1;
        }
        if (hit == SIMPLE) {
            redraw(r);
            wait_release();
            return 1;
        }
        if (hit == BOX) {
            // A text box edits in place and the step returns 0.
            Edit_TextBox(m, s.X0, s.Y0, s.X1, s.Y1, x, y, x2, y2);
            return 0;
        }
        field_chain(r, m, s);
        return 1;
    }
    // Without a hit, only a cleared selection causes a redraw and a return of 1.
    if (changed)
        redraw(r);
    wait_release();
    return changed ? 1 : 0;
}

bool short_key_waits(int key)
{
    return (key == KVX_KEY_ESCAPE && USE_BREAK_SHORTKEY) || (key == KVX_KEY_ENTER && USE_OK_SHORTKEY) ||
           (key == KVX_KEY_F1 && USE_HELP_SHORTKEY);
}

bool any_short_key()
{
    return USE_BREAK_SHORTKEY || USE_OK_SHORTKEY || USE_HELP_SHORTKEY || USE_JUMP_SHORTKEY;
}

// Waits for the next message of the mouse-over step; true when the step is
// to end (the message is left as it is for the input step).
bool wait_ends(SCVIEW_ROW *r, int mask, bool *wheel)
{
    KVX_MESSAGE msg;
    InitKVXMessage(&msg);
    // With an escape flag, messages are awaited for at most 100 at a time so that the flag gets
    // polled.
    if (r->escape_flag)
        msg.timeout = 100;
    int got = GetKVXMessage(mask, &msg);
    *wheel = got == KVX_MSG_WHEEL;
    // A result of 0 is a timeout, and it ends the step only when no more events can come.
    if (got == 0)
        return !KVXEventsCanCome();
    if (got == KVX_MSG_LEFT_DOWN || got == KVX_MSG_WHEEL || got == KVX_MSG_SHEET || getkeymask() == 1)
        return true;
    if (got == KVX_MSG_RIGHT_DOWN)
        return r->right_escape != 0;
    if (got == KVX_MSG_KEY) {
        int key = hitkey();
        if (r->key_escape || short_key_waits(key))
            return true;
        // Keys that neither end the step nor serve as short keys are consumed here.
        getkey(); // a key the area does not answer
    }
    return false;
}

} // namespace

extern "C" {

void Show_Comment(const char *text)
{
    if (!text)
        return;
    // A box still shown is restored first, so only one exists at a time.
    if (g_comment) {
        Restore_Screen_Rectangle(g_comment);
        g_comment = nullptr;
    }
    Pop_RFont(4096);
    int n = 0, W = 0;
    // Lines are split at '\n', and n counts them, so "a\nb" gives n 2 and W the widest line.
    for (const char *p = text;; ++n) {
        const char *e = strchr(p, '\n');
        int len = e ? (int)(e - p) : (int)strlen(p);
        W = std::max(W, pxQTxX(p, len, nullptr, nullptr, nullptr, nullptr));
        if (!e) {
            ++n;
            break;
        }
        p = e + 1;
    }
    // The box opens 20 pixels below the mouse. Near the right or bottom screen edge it is moved
    // left or up to stay 9 pixels inside.
    int left = M_XPOS, right = left + W + 10, top = M_YPOS + 20, bottom = top + n * RFONT_HEIGHT + 5;
    if (right >= NPIXEL_X - 8) {
        right = NPIXEL_X - 9;
        left = right - (W + 10);
    }
    if (bottom >= NPIXEL_Y - 8) {
        bottom = NPIXEL_Y - 9;
        top = bottom - (n * RFONT_HEIGHT + 5);
    }
    int colour = pxQFgc();
    int vx1, vy1, vx2, vy2;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    // The screen under the box is saved so that Restore_Screen_Rectangle can remove it later.
    g_comment = Save_Screen_Rectangle(left, top, right, bottom);
    pxFgc(Nearest_RGB_Color(255, 255, 255));
    pxRect(left, top, right, bottom);
    pxFgc(Nearest_RGB_Color(0, 0, 0));
    pxLine(left, top, right, top);
    pxLine(right, top, right, bottom);
    pxLine(right, bottom, left, bottom);
    pxLine(left, bottom, left, top);
    int k = 1;
    for (const char *p = text;; ++k) {
        const char *e = strchr(p, '\n');
        // Line k sits k font heights below the top.
        pxText(left + 5, top + k * RFONT_HEIGHT, p, e ? (int)(e - p) : -1);
        if (!e)
            break;
        p = e + 1;
    }
    pxView(vx1, vy1, vx2, vy2);
    pxFgc(colour);
    Push_RFont();
    pxFlsh();
}

void Check_MouseCursors(int handle)
{
    SCVIEW_ROW *r = row_of(handle);
    if (!r)
        return;
    bool keys = r->key_escape || any_short_key();
    // Wider message masks are used when keys can end the step, with extra bits added for right
    // clicks and for the escape flag.
    int mask = keys ? 0x94022 : 0x84022;
    if (r->right_escape)
        mask |= 0x8;
    if (r->escape_flag)
        mask |= 0x40000000;
    unsigned generation = r->generation;
    for (;;) {
        if (r->escape_flag && *r->escape_flag)
            return;
        Screen s = screen_of(r);
        int wx1 = s.X0, wy1 = s.Y0, wx2 = s.X1, wy2 = s.Y1;
        // cursor_control narrows the hover zone to cx1..cy2 in content coordinates.
        if (r->cursor_control) {
            wx1 = s.X0 + r->cx1 - s.ox;
            wy1 = s.Y0 + r->cy1 - s.oy;
            wx2 = s.X0 + r->cx2 - s.ox;
            wy2 = s.Y0 + r->cy2 - s.oy;
        }
        if (!inside(M_XPOS, M_YPOS, wx1, wy1, wx2, wy2))
            return;
        // The member under the mouse: an active action button, or a
        // selectable area with a mouse layout or an info text.
        SVA_MEMBER *hit = nullptr;
        for (SVA_MEMBER *m = r->first; m && !hit; m = m->next) {
            int x = s.X0 + m->x - s.ox, y = s.Y0 + m->y - s.oy;
            int x2 = s.X0 + m->x2 - s.ox, y2 = s.Y0 + m->y2 - s.oy;
            // Only active action buttons, and selectable areas with a cursor (value) or an info
            // text, react to hovering.
            bool wanted = (m->kind == SVA_ACTIONBUTTON && is_active(m)) ||
                          (m->kind == SVA_SELECTABLE_AREA && (m->value || m->text));
            if (wanted && inside(M_XPOS, M_YPOS, x, y, x2, y2))
                hit = m;
        }
        bool wheel = false;
        if (!hit) {
            if (wait_ends(r, mask, &wheel))
                return;
            continue;
        }
        int x = s.X0 + hit->x - s.ox, y = s.Y0 + hit->y - s.oy;
        int x2 = s.X0 + hit->x2 - s.ox, y2 = s.Y0 + hit->y2 - s.oy;
        int cursor = 0;
        const char *info = nullptr;
        // An action button takes its cursor from colour and its info text from text2. A selectable
        // area takes them from value and text.
        if (hit->kind == SVA_ACTIONBUTTON) {
            action_state(hit, s, 2);
            cursor = hit->colour;
            info = hit->text2;
        } else {
            cursor = hit->value;
            info = hit->text;
        }
        if (cursor)
            setMouseCursor(cursor);
        if (info)
            Show_Comment(info);
        bool ends = false;
        // Waits while the mouse stays inside the member, the hover zone and the area.
        while (!(r->escape_flag && *r->escape_flag)) {
            if (wait_ends(r, mask, &wheel)) {
                ends = true;
                break;
            }
            if (!inside(M_XPOS, M_YPOS, x, y, x2, y2) || !inside(M_XPOS, M_YPOS, wx1, wy1, wx2, wy2) ||
                !inside(M_XPOS, M_YPOS, s.X0, s.Y0, s.X1, s.Y1))
                break;
        }
        if (g_comment) {
            Restore_Screen_Rectangle(g_comment);
            g_comment = nullptr;
        }
        // If the list was cleared meanwhile, hit must not be read again.
        if (r->generation != generation)
            return;
        if (hit->kind == SVA_ACTIONBUTTON)
            action_state(hit, s, 1);
        if (cursor)
            setMouseCursor(0);
        pxFlsh();
        // Otherwise the outer loop looks for the next member under the mouse.
        if (ends || wheel || getkeymask() == 1)
            return;
    }
}

int Check_Buttons_in_Scrollable_View_Area(int handle)
{
    SCVIEW_ROW *r = row_of(handle);
    if (!r)
        return 0;
    // The hover step runs only while the left button is up. The row is then checked again, because
    // a callback there may have released it.
    if (!M_LEFT)
        Check_MouseCursors(handle);
    if (!row_of(handle))
        return 0;
    if (getkeymask() == 1)
        return 0;
    if (M_LEFT)
        return click_step(handle, r);
    // A short key is answered and consumed only when its switch is on and its target is set. Any
    // other key stays in the buffer and 0 is returned.
    if (!any_short_key() || hitkey() == -1)
        return 0;
    int key = hitkey();
    if (key == KVX_KEY_ESCAPE && USE_BREAK_SHORTKEY && r->break_target) {
        *r->break_target = r->break_value;
        getkey();
        return 1;
    }
    if (key == KVX_KEY_ENTER && USE_OK_SHORTKEY) {
        if (!r->ok_target)
            return 0;
        *r->ok_target = r->ok_value;
        getkey();
        return 1;
    }
    if (key == KVX_KEY_F1 && USE_HELP_SHORTKEY && r->help_target) {
        *r->help_target = r->help_value;
        getkey();
        return 1;
    }
    return 0;
}

} // extern "C"
