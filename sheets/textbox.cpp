// Text boxes of the view areas: word wrapping and drawing, the cursor, marks,
// clipboard, typing and deleting, the special-character menu, the fill and
// scroll bars, and the editing loop entered from the input step.
#include "textbox.h"

#include <algorithm>
#include <stdlib.h>
#include <string.h>

#include "platform/velkdraw.h"
#include "platform/velkedit.h"
#include "platform/velkinput.h"
#include "platform/velkwin.h"

// Holds one box at a time as the edited box in ACTIV_BOX, which Edit_TextBox sets on entry and
// clears on exit. The cursor, mark, mouse and insert functions act only on it and return at once
// while it is null. Draw_TextBox_Content rebuilds the wrapped-line table on every redraw, and the
// cursor, mouse mapping, line moves and scroll bar all read that table, so edits redraw before
// they place the cursor. The editing loop dispatches wheel, click, right-click menu and key
// messages; key() maps control codes to marking, clipboard, movement and deletion in the caller's
// buffer, bounded by maximum.
TEXTBOX_STATE *ACTIV_BOX = nullptr;

namespace {

// LINE_HEIGHT spaces the base lines of wrapped lines in pixels for drawing, cursor placement and
// mouse mapping alike; FIRST_TABLE is the first line-table size, grown fourfold when full;
// PASTE_MAX bounds the clipboard bytes read per paste.
enum { LINE_HEIGHT = 14, FIRST_TABLE = 50, PASTE_MAX = 5000 };

int cursor_colour()
{
    return Nearest_RGB_Color(0, 0, 255);
}

int mark_colour()
{
    return Nearest_RGB_Color(153, 180, 209);
}

// Both ends must be set and differ; null ends or equal ends both count as no mark.
bool has_mark(const TEXTBOX_STATE *s)
{
    return s->mark_start && s->mark_end && s->mark_start != s->mark_end;
}

// Width of the first n characters of a line.
int width_of(const char *text, int n)
{
    return Length_of_PartString(text, n);
}

// Length of the wrapped line starting at q (at least one character).
int line_length(const char *q, int wrap)
{
    // A line feed on its own makes a one-character line. With a non-negative wrap, a single
    // character followed by the end or a feed is taken whole, with the feed if there is one.
    if (q[0] == '\n')
        return 1;
    if (wrap >= 0 && (q[1] == '\0' || q[1] == '\n'))
        return q[1] == '\n' ? 2 : 1;
    int J = 1;
    // Grows J while the first J characters fit; reaching the end, or a feed just after, returns
    // the line up to and including that feed.
    while (q[J - 1] != '\0' && width_of(q, J) <= wrap) {
        if (q[J] == '\0')
            return J;
        if (q[J + 1] == '\0')
            return J + 1;
        if (q[J + 1] == '\n')
            return J + 2;
        ++J;
    }
    // J no longer fits here. Breaks after the last blank at or before K, e.g. "ab cdef" with "ab "
    // fitting but "ab c" not gives J = 4 and returns 3 ("ab "); with no blank the word is cut at
    // K.
    int K = q[J] == '\n' ? J + 1 : J;
    for (int k = K; k >= 1; --k)
        if (q[k] == ' ')
            return k + 1;
    return K;
}

// The line holding the cursor: the last line whose start is not beyond it.
int cursor_line(const TEXTBOX_STATE *s)
{
    int i = 0;
    for (int k = 0; k < s->lines; ++k)
        if (s->line[k] <= s->cursor)
            i = k;
    return i;
}

// Length of line k (to the next line's start, or to the text's end).
int line_len(const TEXTBOX_STATE *s, int k)
{
    // Measured as the distance to the next start, so a line's length includes its trailing feed or
    // blank; only the last line is measured to the terminator.
    if (k + 1 < s->lines)
        return (int)(s->line[k + 1] - s->line[k]);
    return (int)strlen(s->line[k]);
}

void redraw(TEXTBOX_STATE *s)
{
    Draw_TextBox_Content(s->member, s->x1, s->y1, s->x2, s->y2);
    pxFlsh();
}

// The cursor kept inside the text, before its final character.
void clamp_cursor(TEXTBOX_STATE *s)
{
    // The upper bound is the last character, not the terminator; with length 0 both bounds are the
    // text's start.
    char *last = s->text + std::max(s->length - 1, 0);
    if (s->cursor < s->text)
        s->cursor = s->text;
    if (s->cursor > last)
        s->cursor = last;
}

void set_length(TEXTBOX_STATE *s)
{
    s->length = (int)strlen(s->text);
}

// Hides the cursor first so no stale cursor line stays, redraws to rebuild the line table, scrolls
// the cursor into view using that new table, and only then draws the cursor.
void after_edit(TEXTBOX_STATE *s)
{
    Draw_TextBoxCursor(0);
    redraw(s);
    Check_CursorInBox();
    Draw_TextBoxCursor(1);
}

void delete_at(TEXTBOX_STATE *s, char *at)
{
    // Shifts the rest of the text, terminator included, one place left over the removed character.
    memmove(at, at + 1, strlen(at + 1) + 1);
    --s->length;
}

void mark_to_cursor(TEXTBOX_STATE *s, char *anchor)
{
    // The mark always runs from the lower pointer to the higher, whichever way the mouse was
    // dragged from the anchor.
    s->mark_start = std::min(anchor, s->cursor);
    s->mark_end = std::max(anchor, s->cursor);
}

// The right-click menu: one entry whose action inserts a user-chosen character into the edited
// box.
MENUE_ENTRY g_specialEntry = {"Sonderzeichen", "_SPEC", Insert_userSelected_SC, nullptr, 1};
MENUE g_specialMenu = {13, 1, &g_specialEntry};

// A click into the box: the cursor at the mouse; dragging marks (and
// scrolls beyond the box's edges).
void click(TEXTBOX_STATE *s)
{
    Draw_TextBoxCursor(0);
    Set_Cursor_to_MousePosition();
    // The position of the first press; every later drag step marks between it and the cursor under
    // the mouse.
    char *anchor = s->cursor;
    int px = M_XPOS, py = M_YPOS;
    bool drag = false;
    while (M_LEFT) {
        KVX_MESSAGE m;
        InitKVXMessage(&m);
        int got = GetKVXMessage(0x40000021, &m);
        if (got == 0 && !KVXEventsCanCome())
            break;
        if (!M_LEFT)
            break;
        // A move of more than 5 pixels on either axis from the press turns the click into a drag;
        // smaller moves only place the cursor.
        if (abs(M_XPOS - px) > 5 || abs(M_YPOS - py) > 5)
            drag = true;
        if (!drag)
            continue;
        // Holding the mouse below or above the box scrolls one line per step, paced by a 50 ms
        // sleep, and stops at the first or the last lines.
        if (M_YPOS > s->y2 && s->first + s->visible < s->lines - 1) {
            ++s->first;
            KVXSleep(50);
        } else if (M_YPOS < s->y1 && s->first > 0) {
            --s->first;
            KVXSleep(50);
        }
        Set_Cursor_to_MousePosition();
        mark_to_cursor(s, anchor);
        redraw(s);
        Draw_TextBoxCursor(1);
    }
    // A plain click, or a drag that ended back on the anchor, drops any mark.
    if (!drag || !has_mark(s))
        ClearMarkedText();
    Draw_TextBoxCursor(1);
}

void key(TEXTBOX_STATE *s, int k)
{
    switch (k) {
    case 1: // Ctrl+A
        // mark_end is one past the marked text for copy and delete, so the text's last character
        // stays unmarked.
        s->mark_start = s->text;
        s->mark_end = s->text + std::max(s->length - 1, 0);
        Draw_TextBoxCursor(0);
        s->cursor = s->mark_end;
        redraw(s);
        Draw_TextBoxCursor(1);
        break;
    case 3: // Ctrl+C
        if (has_mark(s))
            Copy_WindowsMark(s->mark_start, s->mark_end);
        break;
    case 24: // Ctrl+X
        if (has_mark(s)) {
            Copy_WindowsMark(s->mark_start, s->mark_end);
            Delete_WindowsMark();
        }
        break;
    case 22: { // Ctrl+V
        // Replaces any mark, then inserts the clipboard bytes one at a time through
        // Build_In_Character, so carriage returns become line feeds and insertion stops once
        // length reaches maximum.
        Delete_WindowsMark();
        char *paste = (char *)malloc(PASTE_MAX + 1);
        if (!paste)
            break;
        int n = KVXGetClipboardText(paste, PASTE_MAX + 1);
        for (int i = 0; i < n && s->length < s->maximum; ++i)
            Build_In_Character((unsigned char)paste[i]);
        free(paste);
        after_edit(s);
        break;
    }
    // Arrow and page keys go through Move_Cursor, which drops any mark; page steps use the visible
    // line count.
    case KVX_KEY_UP: Move_Cursor(0, -1); break;
    case KVX_KEY_DOWN: Move_Cursor(0, 1); break;
    case KVX_KEY_PAGEUP: Move_Cursor(0, -s->visible); break;
    case KVX_KEY_PAGEDOWN: Move_Cursor(0, s->visible); break;
    case KVX_KEY_LEFT: Move_Cursor(-1, 0); break;
    case KVX_KEY_RIGHT: Move_Cursor(1, 0); break;
    case KVX_KEY_HOME:
    case KVX_KEY_END:
    case KVX_KEY_CTRL_HOME:
    case KVX_KEY_CTRL_END: {
        if (has_mark(s))
            ClearMarkedText();
        s->mark_start = s->mark_end = nullptr;
        Draw_TextBoxCursor(0);
        // Home goes to the start of the cursor's wrapped line, End to that line's last character
        // (just before the next line's start), and the Ctrl variants to the text's first and last
        // characters.
        int i = cursor_line(s);
        if (k == KVX_KEY_HOME)
            s->cursor = s->line[i];
        else if (k == KVX_KEY_END)
            s->cursor = i + 1 < s->lines ? s->line[i + 1] - 1 : s->text + s->length - 1;
        else if (k == KVX_KEY_CTRL_HOME)
            s->cursor = s->text;
        else
            s->cursor = s->text + s->length - 1;
        // Catches the empty text, where text + length - 1 lies before the buffer's start.
        clamp_cursor(s);
        Check_CursorInBox();
        Draw_TextBoxCursor(1);
        break;
    }
    case KVX_KEY_BACKSPACE:
    case KVX_KEY_DELETE:
        // With a mark, either key deletes only the mark. Backspace steps back one and deletes
        // there; Delete removes at the cursor only while more than one character remains from it,
        // so the text's final character is kept.
        if (has_mark(s)) {
            Delete_WindowsMark();
        } else if (k == KVX_KEY_BACKSPACE) {
            if (s->cursor > s->text) {
                --s->cursor;
                delete_at(s, s->cursor);
            }
        } else if (strlen(s->cursor) > 1) {
            delete_at(s, s->cursor);
        }
        after_edit(s);
        break;
    default:
        // Enter (13) and byte values 32 to 255 are inserted; other codes are ignored.
        if (k == 13 || (k >= 32 && k <= 255)) {
            Build_In_Character(k);
            after_edit(s);
        }
        break;
    }
    // The fill and scroll bars are redrawn after every key, ignored ones included.
    Draw_Buffer_Info_Bars();
}

} // namespace

extern "C" {

TEXTBOX_STATE *Create_TextBox_State(char *text, int maximum)
{
    // Zeroing leaves first, the marks, cursor_x and member at zero or null; a null text gives
    // length 0.
    TEXTBOX_STATE *s = (TEXTBOX_STATE *)calloc(1, sizeof *s);
    if (!s)
        return nullptr;
    s->line = (char **)calloc(FIRST_TABLE, sizeof *s->line);
    if (!s->line) {
        free(s);
        return nullptr;
    }
    s->capacity = FIRST_TABLE;
    s->font = 4099;
    s->maximum = maximum;
    s->text = text;
    s->cursor = text;
    s->length = text ? (int)strlen(text) : 0;
    return s;
}

void Free_TextBox_State(TEXTBOX_STATE *state)
{
    if (!state)
        return;
    // Clears ACTIV_BOX when it points at this state, so the edit functions, which test it for
    // null, stop reaching the freed memory. The text buffer itself is left to its owner.
    if (ACTIV_BOX == state)
        ACTIV_BOX = nullptr;
    free(state->line);
    free(state);
}

int Length_of_PartString(const char *text, int n)
{
    // E.g. 5 characters measure 37 pixels; 0 or fewer measure 0.
    if (ACTIV_BOX && ACTIV_BOX->font == 0)
        return n > 0 ? 8 * n - 3 : 0;
    return Get_TextLength_N(text, n);
}

int pxQTxX_Special(const char *text, int n, int *left, int *top, int *right, int *bottom)
{
    // Fills only the non-null extent pointers, with a box from 0,0 to the fixed width and the font
    // height.
    if (ACTIV_BOX && ACTIV_BOX->font == 0) {
        int w = n > 0 ? 8 * n - 3 : 0;
        if (left)
            *left = 0;
        if (top)
            *top = 0;
        if (right)
            *right = w;
        if (bottom)
            *bottom = RFONT_HEIGHT;
        return w;
    }
    return pxQTxX(text, n, left, top, right, bottom);
}

int Get_TextLength_N(const char *text, int n)
{
    if (!text || n <= 0)
        return 0;
    // Width is the right edge minus the left edge, so a left offset of the extent is not counted.
    int left = 0, right = 0;
    pxQTxX(text, n, &left, nullptr, &right, nullptr);
    return right - left;
}

void Draw_TextBox_Content(SVA_MEMBER *member, int x1, int y1, int x2, int y2)
{
    if (!member || !member->textbox || !member->text)
        return;
    TEXTBOX_STATE *s = member->textbox;
    // Re-reads the member's text each time, so the line table always points into the current
    // buffer.
    s->text = member->text;
    int vx1, vy1, vx2, vy2;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    // Clips to the inside of the frame, intersected with the current viewport, which is restored
    // at the end.
    pxView(std::max(vx1, x1 + 1), std::max(vy1, y1 + 1), std::min(vx2, x2 - 1), std::min(vy2, y2 - 1));
    int colour = pxQFgc();
    pxFgc(member->extra);
    pxRect(x1 + 1, y1 + 1, x2 - 1, y2 - 1);
    // Counts lines beyond the first: a box 78 pixels high gives (78 - 22) / 14 = 4, so lines first
    // to first + 4 are drawn.
    s->visible = (y2 - y1 - 22) / LINE_HEIGHT;
    Pop_RFont(s->font);
    int wrap = x2 - x1 - 20;
    s->lines = 0;
    char *q = s->text;
    for (;;) {
        // A full table grows fourfold with its entries copied; if that allocation fails, wrapping
        // stops and only the lines found so far are drawn.
        if (s->lines == s->capacity) {
            char **bigger = (char **)calloc((size_t)s->capacity * 4, sizeof *bigger);
            if (!bigger)
                break;
            memcpy(bigger, s->line, (size_t)s->capacity * sizeof *bigger);
            free(s->line);
            s->line = bigger;
            s->capacity *= 4;
        }
        // Every start is recorded, including a final one at the terminator, so an empty text or
        // one ending in a feed has an empty last line.
        s->line[s->lines++] = q;
        if (*q == '\0')
            break;
        // line_length returns at least 1 for any start that is not the terminator, so the scan
        // always advances.
        q += line_length(q, wrap);
    }
    for (int k = s->first; k < s->lines && k - s->first <= s->visible; ++k) {
        int base = y1 + 16 + LINE_HEIGHT * (k - s->first);
        char *start = s->line[k];
        int len = line_len(s, k);
        char *next = start + len;
        // Shades only the overlap of the mark with this line, from the width of the characters
        // before the overlap's start to the width before its end.
        if (has_mark(s) && s->mark_start < next && s->mark_end > start) {
            char *ms = std::max(s->mark_start, start), *me = std::min(s->mark_end, next);
            pxFgc(mark_colour());
            pxRect(x1 + 8 + width_of(start, (int)(ms - start)), base - 10,
                   x1 + 8 + width_of(start, (int)(me - start)), base + 2);
        }
        int shown = len;
        // A trailing feed is not drawn.
        if (shown > 0 && start[shown - 1] == '\n')
            --shown;
        pxFgc(member->colour);
        if (shown > 0)
            pxText(x1 + 7, base, start, shown);
    }
    // The redraw painted over any cursor, so cursor_x is reset; a later hide then does not paint
    // background over text.
    s->cursor_x = 0;
    Push_RFont();
    pxFgc(colour);
    pxView(vx1, vy1, vx2, vy2);
}

void Draw_TextBoxCursor(int show)
{
    TEXTBOX_STATE *s = ACTIV_BOX;
    if (!s)
        return;
    int colour = pxQFgc();
    if (!show) {
        // Erases by painting the last drawn cursor line in the background colour, only when one is
        // recorded.
        if (s->cursor_x) {
            pxFgc(s->background);
            pxLine(s->cursor_x, s->cursor_y - 10, s->cursor_x, s->cursor_y + 4);
        }
        s->cursor_x = 0;
        pxFgc(colour);
        return;
    }
    int i = cursor_line(s);
    // A cursor on a line outside the shown range is not drawn.
    if (i < s->first || i > s->first + s->visible) {
        pxFgc(colour);
        return;
    }
    // At a line start the cursor sits at the text's left edge; elsewhere 2 pixels past the width
    // of the characters before it.
    int x = s->cursor == s->line[i] ? s->x1 + 7 : s->x1 + 7 + width_of(s->line[i], (int)(s->cursor - s->line[i])) + 2;
    int base = s->y1 + 16 + LINE_HEIGHT * (i - s->first);
    pxFgc(cursor_colour());
    pxLine(x, base - 10, x, base + 4);
    s->cursor_x = x;
    s->cursor_y = base;
    pxFgc(colour);
    pxFlsh();
}

void Check_CursorInBox(void)
{
    TEXTBOX_STATE *s = ACTIV_BOX;
    if (!s)
        return;
    int i = cursor_line(s);
    if (i < s->first) {
        s->first = i;
        redraw(s);
    } else if (i > s->first + s->visible) {
        s->first = i - s->visible;
        redraw(s);
    }
}

void Set_Cursor_to_MousePosition(void)
{
    TEXTBOX_STATE *s = ACTIV_BOX;
    if (!s || s->lines <= 0)
        return;
    // Maps y with the drawing's line spacing from the box's top, e.g. y1 + 35 with first 2 gives
    // (35 - 7) / 14 + 2 = 4, then clamps into the table.
    int line = (M_YPOS - s->y1 - 7) / LINE_HEIGHT + s->first;
    line = std::clamp(line, 0, s->lines - 1);
    // The last table line is the empty one at the terminator, so a click on it or below puts the
    // cursor on the text's last character.
    if (line == s->lines - 1) {
        s->cursor = s->text + std::max(s->length - 1, 0);
        return;
    }
    char *start = s->line[line];
    int len = line_len(s, line), at = M_XPOS - s->x1 - 7, best = 0, bestDist = 1 << 30;
    // Picks the offset whose cursor x, 2 pixels past the preceding width, is nearest the mouse;
    // the earliest wins ties. Offsets stop at len - 1, so the cursor lands at most on the line's
    // last character.
    for (int i = 0; i <= std::max(len - 1, 0); ++i) {
        int d = abs(width_of(start, i) + 2 - at);
        if (d < bestDist) {
            bestDist = d;
            best = i;
        }
    }
    s->cursor = start + best;
    clamp_cursor(s);
}

void Move_Cursor(int dx, int dlines)
{
    TEXTBOX_STATE *s = ACTIV_BOX;
    if (!s)
        return;
    if (has_mark(s))
        ClearMarkedText();
    s->mark_start = s->mark_end = nullptr;
    // dx moves by characters across line breaks, since the text is contiguous.
    s->cursor += dx;
    clamp_cursor(s);
    if (dlines != 0 && s->lines > 0) {
        int i = cursor_line(s);
        // Down is refused from the last two table lines, the final one being the empty line at the
        // terminator; up is refused from the first.
        if ((i == 0 && dlines < 0) || (i >= s->lines - 2 && dlines > 0))
            return;
        // Keeps the column in pixels: walks the target line until the cursor x reaches the old x,
        // stopping at a feed or the end, e.g. old x 40 on 10-pixel characters stops at offset 4 (x
        // 42).
        int b = width_of(s->line[i], (int)(s->cursor - s->line[i])) + 2;
        int t = std::clamp(i + dlines, 0, s->lines - 1);
        char *p = s->line[t];
        while (*p && *p != '\n' && width_of(s->line[t], (int)(p - s->line[t])) + 2 < b)
            ++p;
        s->cursor = p;
    }
    clamp_cursor(s);
    Draw_TextBoxCursor(0);
    Check_CursorInBox();
    Draw_TextBoxCursor(1);
}

void ClearMarkedText(void)
{
    TEXTBOX_STATE *s = ACTIV_BOX;
    if (!s)
        return;
    s->mark_start = s->mark_end = nullptr;
    // The redraw removes the mark's shading from the screen.
    redraw(s);
}

void Delete_WindowsMark(void)
{
    TEXTBOX_STATE *s = ACTIV_BOX;
    if (!s || !has_mark(s))
        return;
    size_t old = strlen(s->text);
    // Moves the text after the mark, terminator included, to the mark's start, then zeroes the
    // bytes freed at the end so nothing stale follows the new terminator.
    memmove(s->mark_start, s->mark_end, strlen(s->mark_end) + 1);
    size_t now = strlen(s->text);
    memset(s->text + now, 0, old - now);
    s->cursor = s->mark_start;
    s->mark_start = s->mark_end = nullptr;
    set_length(s);
    redraw(s);
    Check_CursorInBox();
    Draw_TextBoxCursor(1);
}

void Copy_WindowsMark(const char *start, const char *end)
{
    // end is exclusive: end - start bytes are copied, and an empty or reversed range copies
    // nothing.
    if (!start || !end || end <= start)
        return;
    size_t n = (size_t)(end - start);
    char *copy = (char *)malloc(n + 1);
    if (!copy)
        return;
    memcpy(copy, start, n);
    copy[n] = '\0';
    KVXSetClipboardText(copy);
    free(copy);
}

void Build_In_Character(int character)
{
    TEXTBOX_STATE *s = ACTIV_BOX;
    if (!s)
        return;
    // A mark is replaced first; maximum is checked afterwards, so a full text with a mark still
    // takes the character once the mark is gone.
    Delete_WindowsMark();
    if (s->length >= s->maximum)
        return;
    // Shifts the rest one place right, terminator included, so the buffer needs room for maximum
    // characters plus the terminator. A carriage return is stored as a line feed and the cursor
    // moves past the inserted character.
    memmove(s->cursor + 1, s->cursor, strlen(s->cursor) + 1);
    *s->cursor++ = character == 13 ? '\n' : (char)character;
    ++s->length;
}

void Insert_userSelected_SC(void)
{
    int c = Get_UserSelected_SpecialCharacter();
    if (c >= 0 && ACTIV_BOX)
        Build_In_Character(c);
}

void Draw_Buffer_Info_Bars(void)
{
    TEXTBOX_STATE *s = ACTIV_BOX;
    if (!s)
        return;
    int colour = pxQFgc();
    // The fill bar along the bottom grows with length / maximum over the box width less 7, e.g.
    // 250 of 500 in a 207-pixel box gives 100 pixels; a maximum of 0 or less draws none.
    if (s->maximum > 0) {
        pxFgc(Nearest_RGB_Color(255, 140, 140));
        pxRect(s->x1 + 2, s->y2 - 3, s->x1 + 2 + (int)((double)s->length / s->maximum * (s->x2 - s->x1 - 7)),
               s->y2 - 2);
    }
    // Drawn only when lines exceed what fits; its ends are first and first + visible + 1 as
    // fractions of lines - 1 of the inner height.
    if (s->lines > s->visible + 1 && s->lines > 1) {
        float h = (float)(s->y2 - s->y1 - 4);
        pxFgc(Nearest_RGB_Color(88, 199, 143));
        pxRect(s->x2 - 3, s->y1 + 2 + (int)(h * s->first / (s->lines - 1)), s->x2 - 2,
               s->y1 + 2 + (int)((float)(s->first + s->visible + 1) / (s->lines - 1) * h));
    }
    pxFgc(colour);
    pxFlsh();
}

void Edit_TextBox(SVA_MEMBER *member, int ax1, int ay1, int ax2, int ay2, int x1, int y1, int x2, int y2)
{
    if (!member || !member->textbox || !member->text)
        return;
    TEXTBOX_STATE *s = member->textbox;
    int vx1, vy1, vx2, vy2;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    // Clips to the overlap of the area and the box; the previous viewport is restored on exit.
    pxView(std::max(ax1, x1), std::max(ay1, y1), std::min(ax2, x2), std::min(ay2, y2));
    s->x1 = x1;
    s->y1 = y1;
    s->x2 = x2;
    s->y2 = y2;
    // Copies the member's colours and rectangle into the state, since the cursor and bar functions
    // see only ACTIV_BOX.
    s->background = member->extra;
    s->colour = member->colour;
    s->member = member;
    s->text = member->text;
    set_length(s);
    // Must be set before drawing, since widths depend on its font and the cursor and click
    // functions act only through it.
    ACTIV_BOX = s;
    Pop_RFont(s->font);
    redraw(s);
    // The click that opened the box is handled at once, placing the cursor or starting a mark.
    click(s);
    Draw_Buffer_Info_Bars();
    for (;;) {
        KVX_MESSAGE m;
        InitKVXMessage(&m);
        int got = GetKVXMessage(0x1400A, &m);
        if ((got == 0 && !KVXEventsCanCome()) || got == KVX_MSG_SHEET)
            break;
        if (got == KVX_MSG_WHEEL) {
            // The wheel scrolls one line and moves the cursor a line the same way.
            if (M_SCROLL < 0 && s->first + s->visible < s->lines - 2) {
                ++s->first;
                Move_Cursor(0, 1);
            } else if (M_SCROLL > 0 && s->first > 0) {
                --s->first;
                Move_Cursor(0, -1);
            }
            redraw(s);
            Draw_TextBoxCursor(1);
        } else if (got == KVX_MSG_LEFT_DOWN) {
            // A left click outside the box ends editing; one inside places the cursor or marks.
            if (M_XPOS < x1 || M_XPOS > x2 || M_YPOS < y1 || M_YPOS > y2)
                break;
            click(s);
        } else if (got == KVX_MSG_RIGHT_DOWN) {
            // After the special-character menu, after_edit redraws for a possibly inserted
            // character.
            Menue_Manager(&g_specialMenu);
            after_edit(s);
        } else if (got == KVX_MSG_KEY) {
            key(s, getkey());
        }
    }
    // Leaving hides the cursor, resets the scroll to the top and drops the mark before the redraw,
    // then clears ACTIV_BOX so the shared functions do nothing until the next edit.
    Draw_TextBoxCursor(0);
    s->first = 0;
    s->mark_start = s->mark_end = nullptr;
    redraw(s);
    Push_RFont();
    pxView(vx1, vy1, vx2, vy2);
    ACTIV_BOX = nullptr;
}

} // extern "C"
