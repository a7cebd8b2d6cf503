// The window library's small editors on sheets: short number and text
// fields, pop-up menus and the special-character picker, each drawn over the
// sheet and run on the event queue.
#include "velkedit.h"

#include "velkdraw.h"
#include "velkinput.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

const int WHITE = 0xFFFFFF;
const int BLACK = 0x000000;
const int GREY = 0x808080;
const int CURSOR = 0x0000FF;
const int PANEL = 0xF0F0F0;
const int HIGHLIGHT = 0x0A246A;

// -1 means no maximum is set, and Short_Edit_Text then allows only its visible width.
// Short_Edit_Text reads this value once and sets it back to -1, so a maximum applies to exactly
// one call.
int g_scrollMax = -1; // Set_Short_Edit_Text_Scrollmode, for the next call

// The caller's drawing state, kept while an editor draws.
struct KeepState {
    // Both members are set before the constructor body runs. pxSBop(0) switches the drawing
    // operation to 0, and its result is what the destructor hands back to pxSBop.
    int colour = pxQFgc();
    int bop = pxSBop(0);
    int vx1, vy1, vx2, vy2;
    // The caller's viewport is saved and then opened to the whole screen, so an editor can draw
    // anywhere, whatever clipping the caller had set.
    KeepState()
    {
        pxQVwp(&vx1, &vy1, &vx2, &vy2);
        pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    }
    // Each editor declares a KeepState first, so viewport, drawing operation and colour are put
    // back on every way out of the function.
    ~KeepState()
    {
        pxView(vx1, vy1, vx2, vy2);
        pxSBop(bop);
        pxFgc(colour);
    }
};

// Draws the outline with both corner points included, matching the filled pxRect drawn before it.
void frame(int x1, int y1, int x2, int y2)
{
    pxLine(x1, y1, x2, y1);
    pxLine(x2, y1, x2, y2);
    pxLine(x2, y2, x1, y2);
    pxLine(x1, y2, x1, y1);
}

// Gives the width of "X" in the current font. editField uses it as a fixed width per character
// when it turns a click into a cursor position.
int charWidth()
{
    return pxQTxX("X", 1, nullptr, nullptr, nullptr, nullptr);
}

// The field editor shared by numbers and texts. Returns 1 for Enter or Tab,
// 0 otherwise; *cancelled is set for Escape.
int editField(int x, int y, std::string &text, int visible, int maximum, bool *cancelled)
{
    KeepState keep;
    *cancelled = false;
    // A visible width below 1 is raised to 1, so the field and its scroll window are never empty.
    visible = std::max(visible, 1);
    int cw = charWidth();
    // The field grows with the visible width. For example, cw 8 and visible 10 give 10*9+12 = 102
    // pixels, and the height is always 19.
    int w = visible * (cw + 1) + 12, h = 19;
    void *under = Save_Screen_Rectangle(x, y, x + w, y + h);
    // Cleared here, so a click or an empty queue leaves 0 for the caller to find.
    LAST_SHEET_EDIT_KEY = 0;
    // The cursor starts behind the last character. `first` is the index of the first character
    // shown, so a longer text scrolls.
    size_t cursor = text.size(), first = 0;
    bool fresh = true; // the first typed character replaces the text
    int result = 0;
    for (;;) {
        // The window follows the cursor. For example, with visible 10 and a text of 25 characters
        // with the cursor at its end, first becomes 15 and characters 15 to 24 are shown with the
        // cursor after them.
        if (cursor < first)
            first = cursor;
        if (cursor > first + (size_t)visible)
            first = cursor - (size_t)visible;
        // While `fresh` is set, the field has a different fill, which shows that typing will
        // replace the text.
        pxFgc(fresh ? 0xDDE8FF : WHITE);
        pxRect(x, y, x + w, y + h);
        pxFgc(BLACK);
        frame(x, y, x + w, y + h);
        std::string shown = text.substr(first, (size_t)visible);
        pxText(x + 8, y + 14, shown.c_str(), -1);
        // The cursor's x comes from the printed width of the shown characters before it, so it
        // matches proportional text.
        int cx = x + 8 + pxQTxX(shown.c_str(), (int)(cursor - first), nullptr, nullptr, nullptr, nullptr);
        pxFgc(CURSOR);
        pxLine(cx, y + 3, cx, y + h - 3);
        pxFlsh();

        KVX_MESSAGE m;
        InitKVXMessage(&m);
        int got = GetKVXMessage(KVX_MSG_KEY | KVX_MSG_LEFT_DOWN, &m);
        // An empty queue or a sheet message ends the edit with result 0, and the text is kept as
        // it stands.
        if (got == 0 || got == KVX_MSG_SHEET)
            break;
        if (got == KVX_MSG_LEFT_DOWN) {
            // A click outside the field also ends it with 0, keeping the text.
            if (m.x < x || m.x > x + w || m.y < y || m.y > y + h)
                break;
            // The click is rounded to the nearest character boundary. For example, with cw 8 a
            // click 13 pixels into the text gives (13+4)/8 = 2, which places the cursor after the
            // second shown character.
            int at = (m.x - x - 8 + cw / 2) / std::max(cw, 1);
            cursor = std::min(text.size(), first + (size_t)std::max(at, 0));
            fresh = false;
            continue;
        }
        int k = getkey();
        // Up and Down end the edit like Enter, but they return 0. The key is recorded so the
        // caller can move between fields.
        if (k == KVX_KEY_ENTER || k == KVX_KEY_TAB || k == KVX_KEY_UP || k == KVX_KEY_DOWN) {
            LAST_SHEET_EDIT_KEY = k;
            result = k == KVX_KEY_ENTER || k == KVX_KEY_TAB;
            break;
        }
        if (k == KVX_KEY_ESCAPE) {
            LAST_SHEET_EDIT_KEY = k;
            *cancelled = true;
            break;
        }
        switch (k) {
        case KVX_KEY_BACKSPACE:
            // Backspace on untouched text clears all of it, as typing would.
            if (fresh) {
                text.clear();
                cursor = 0;
            } else if (cursor > 0) {
                text.erase(--cursor, 1);
            }
            break;
        case KVX_KEY_DELETE:
            if (cursor < text.size())
                text.erase(cursor, 1);
            break;
        case KVX_KEY_LEFT:
            if (cursor > 0)
                --cursor;
            break;
        case KVX_KEY_RIGHT:
            if (cursor < text.size())
                ++cursor;
            break;
        case KVX_KEY_HOME:
            cursor = 0;
            break;
        case KVX_KEY_END:
            cursor = text.size();
            break;
        default:
            // Bytes 32 to 255 are inserted. Once the text has `maximum` characters, further typing
            // is dropped.
            if (k >= 32 && k <= 255) {
                if (fresh) {
                    text.clear();
                    cursor = 0;
                }
                if ((int)text.size() < maximum)
                    text.insert(cursor++, 1, (char)k);
            }
            break;
        }
        // Any key that reaches here, cursor moves included, ends the fresh state. So moving first
        // keeps the text for editing instead of replacing it.
        fresh = false;
    }
    // Puts back what the field covered; `under` was saved before the first draw.
    Restore_Screen_Rectangle(under);
    pxFlsh();
    return result;
}

// Removes leading and trailing blanks only, and an all-blank text gives an empty one. For example,
// "  1.5 " becomes "1.5".
std::string trimmed(const std::string &s)
{
    size_t a = s.find_first_not_of(' '), b = s.find_last_not_of(' ');
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

// ---- Menus -------------------------------------------------------------------------

enum { ROW = 18 };

// Nested calls run submenus. Each returns the index in its own menu and calls the chosen entry's
// action only after its area has been restored.
int runMenu(MENUE *menu, int x, int y)
{
    // A null or empty menu returns -1 without drawing anything.
    if (!menu || menu->count <= 0 || !menu->entries)
        return -1;
    KeepState keep;
    int cw = 8;
    // Each character of menu->width takes 8 pixels, with a width of at least 4. For example, width
    // 10 gives 10*8+16 = 96, and 5 entries give 5*18+4 = 94.
    int w = std::max(menu->width, 4) * cw + 16, h = menu->count * ROW + 4;
    // The menu is moved left or up to stay on screen, but never past 0.
    if (x + w >= NPIXEL_X)
        x = std::max(0, NPIXEL_X - w - 1);
    if (y + h >= NPIXEL_Y)
        y = std::max(0, NPIXEL_Y - h - 1);
    void *under = Save_Screen_Rectangle(x, y, x + w, y + h);
    // Paired with Push_RFont after the loop. Every exit is a break out of the loop, so both always
    // run.
    Pop_RFont(0);
    int current = -1, chosen = -1;
    bool done = false;
    while (!done) {
        pxFgc(PANEL);
        pxRect(x, y, x + w, y + h);
        pxFgc(GREY);
        frame(x, y, x + w, y + h);
        for (int i = 0; i < menu->count; ++i) {
            const MENUE_ENTRY &e = menu->entries[i];
            int top = y + 2 + i * ROW;
            // Disabled entries are never highlighted; their text is drawn grey.
            if (i == current && e.enabled) {
                pxFgc(HIGHLIGHT);
                pxRect(x + 2, top, x + w - 2, top + ROW - 1);
            }
            pxFgc(!e.enabled ? GREY : i == current ? WHITE : BLACK);
            pxText(x + 8, top + 13, e.text ? e.text : "", -1);
            if (e.submenu)
                pxText(x + w - 12, top + 13, ">", -1);
        }
        pxFlsh();
        KVX_MESSAGE m;
        InitKVXMessage(&m);
        int got = GetKVXMessage(KVX_MSG_KEY | KVX_MSG_LEFT_DOWN | KVX_MSG_MOVE, &m);
        if (got == 0 || got == KVX_MSG_SHEET)
            break;
        // The hit test covers only the rows of entries. The row index follows from it: for
        // example, y 100 and a pointer at 140 give (140-102)/18 = 2, the third entry.
        bool in = m.x >= x && m.x <= x + w && m.y > y + 1 && m.y < y + 2 + menu->count * ROW;
        int row = in ? (m.y - y - 2) / ROW : -1;
        // Moving the mouse only moves the highlight. Outside the rows it becomes -1.
        if (got == KVX_MSG_MOVE) {
            current = row;
            continue;
        }
        int pick = -1;
        if (got == KVX_MSG_LEFT_DOWN) {
            // Waits, taking mouse events, while M_LEFT is set, so the pressed button is finished
            // here.
            while (M_LEFT && Get_Mouse_Event()) {
            }
            if (!in)
                break;
            pick = row;
        } else {
            int k = getkey();
            if (k == KVX_KEY_ESCAPE)
                break;
            // Down and Up stay within the entries. Enter picks the highlighted row, which does
            // nothing while no row is highlighted.
            if (k == KVX_KEY_DOWN)
                current = std::min(current + 1, menu->count - 1);
            else if (k == KVX_KEY_UP)
                current = std::max(current - 1, 0);
            else if (k == KVX_KEY_ENTER)
                pick = current;
        }
        // Out-of-range picks and disabled entries keep the menu open.
        if (pick < 0 || pick >= menu->count || !menu->entries[pick].enabled)
            continue;
        const MENUE_ENTRY &e = menu->entries[pick];
        if (e.submenu) {
            // The submenu opens at this menu's right edge beside its entry. If the submenu returns
            // a choice, this menu returns the submenu's entry index; if it is cancelled, this menu
            // stays open.
            if (runMenu(e.submenu, x + w - 4, y + 2 + pick * ROW) >= 0) {
                chosen = pick;
                done = true;
            }
            continue;
        }
        chosen = pick;
        done = true;
    }
    Push_RFont();
    Restore_Screen_Rectangle(under);
    pxFlsh();
    // Only leaf entries run an action here, because a nested call has already run its own choice's
    // action.
    if (chosen >= 0 && !menu->entries[chosen].submenu && menu->entries[chosen].action)
        menu->entries[chosen].action();
    return chosen;
}

// Special characters of the sheet fonts, as bytes.
const unsigned char SPECIAL[] = {
    0xBA, 0xBB, 0xC0, 0xBD, 0xBE, 0xD3, 0xC1, 0xCA, 0xC2, 0xD5, 0xC5, 0xC6,
    0xC7, 0xD1, 0xC9, 0xCB, 0xCC, 0xD6, 0xBF, 0xBC, 0xD2, 0xD0, 0xA6, 0xA3,
    0xB0, 0xD7, 0xB7, 0xB2, 0xA5, 0xB8, 0xB6, 0xF3, 0xF2, 0xF1, 0xF8, 0xFD,
    0xFC, 0xE6, 0x8C, 0xDF, 0x89, 0xF5, 0x8E, 0x99, 0x9A, 0x84, 0x94, 0x81, 0xE1,
};
// The picker lays the characters out 12 to a row in cells of 18 pixels.
enum { SC_COLUMNS = 12, SC_CELL = 18 };

} // namespace

extern "C" {

// Written by editField, and read by the sheet code after a field edit.
int LAST_SHEET_EDIT_KEY = 0;

int Short_Edit_Float(int x, int y, const char *format, double *value)
{
    if (!value)
        return 0;
    char shown[64];
    // The value is shown with the given format, or "%g" without one.
    snprintf(shown, sizeof shown, format ? format : "%g", *value);
    std::string text = trimmed(shown);
    // The field is as wide as the formatted text, padding included, while the text to edit is
    // trimmed. For example, "%8.2f" with 3.5 gives "    3.50", a visible width of 8 and an edited
    // text of "3.50".
    int visible = std::max((int)strlen(shown), 1);
    bool cancelled;
    int r = editField(x, y, text, visible, 60, &cancelled);
    if (cancelled)
        return 0;
    std::string t = trimmed(text);
    // A comma is replaced by a dot before the text is read as a number.
    std::replace(t.begin(), t.end(), ',', '.');
    if (!t.empty()) {
        char *end = nullptr;
        double v = strtod(t.c_str(), &end);
        // The value is taken only when strtod consumed the whole text. An empty text or one like
        // "1.5x" leaves *value unchanged.
        if (end && *end == '\0')
            *value = v;
    }
    // Returns 1 only for Enter or Tab. A click, Up or Down also take the value but return 0.
    return r;
}

void Set_Short_Edit_Text_Scrollmode(int maximum)
{
    g_scrollMax = maximum;
}

int Short_Edit_Text(int x, int y, char *text, int visible, int)
{
    // The maximum set by Set_Short_Edit_Text_Scrollmode is used up before the null check, so even
    // a null text clears it.
    int maximum = g_scrollMax >= 0 ? g_scrollMax : visible;
    g_scrollMax = -1;
    if (!text)
        return 0;
    std::string t(text);
    // The limit is raised to the current length, so an existing longer text is never cut.
    if ((int)t.size() > maximum)
        maximum = (int)t.size();
    std::string old = t;
    bool cancelled;
    int r = editField(x, y, t, visible, maximum, &cancelled);
    if (cancelled)
        t = old;
    // The result and its terminator are copied back, so the caller's buffer must hold `maximum` +
    // 1 bytes. The unnamed flags argument is not used.
    memcpy(text, t.c_str(), t.size() + 1);
    return cancelled ? 0 : r;
}

int Menue_Manager(MENUE *menu)
{
    // The menu opens at the mouse position.
    return runMenu(menu, M_XPOS, M_YPOS);
}

int Get_UserSelected_SpecialCharacter(void)
{
    KeepState keep;
    // The rows are rounded up. The 49 bytes give 5 rows, so the panel is 12*18+4 = 220 by 5*18+4 =
    // 94 pixels.
    int n = (int)sizeof SPECIAL, rows = (n + SC_COLUMNS - 1) / SC_COLUMNS;
    int w = SC_COLUMNS * SC_CELL + 4, h = rows * SC_CELL + 4;
    // The panel starts at the mouse and is pulled back to fit the screen, but never below 0.
    int x = std::min(M_XPOS, NPIXEL_X - w - 1), y = std::min(M_YPOS, NPIXEL_Y - h - 1);
    x = std::max(x, 0);
    y = std::max(y, 0);
    void *under = Save_Screen_Rectangle(x, y, x + w, y + h);
    Pop_RFont(0);
    pxFgc(PANEL);
    pxRect(x, y, x + w, y + h);
    pxFgc(GREY);
    frame(x, y, x + w, y + h);
    pxFgc(BLACK);
    for (int i = 0; i < n; ++i) {
        char c[2] = {(char)SPECIAL[i], 0};
        pxText(x + 2 + (i % SC_COLUMNS) * SC_CELL + 5, y + 2 + (i / SC_COLUMNS) * SC_CELL + 14, c, 1);
    }
    pxFlsh();
    int result = -1;
    for (;;) {
        KVX_MESSAGE m;
        InitKVXMessage(&m);
        int got = GetKVXMessage(KVX_MSG_KEY | KVX_MSG_LEFT_DOWN, &m);
        if (got == 0 || got == KVX_MSG_SHEET)
            break;
        // Keys other than Escape are ignored.
        if (got == KVX_MSG_KEY) {
            if (getkey() == KVX_KEY_ESCAPE)
                break;
            continue;
        }
        while (M_LEFT && Get_Mouse_Event()) {
        }
        // Any click ends the panel. A click left of or above the cells, or on a cell past the last
        // character (row 4, columns 1 to 11), returns -1.
        int col = (m.x - x - 2) / SC_CELL, row = (m.y - y - 2) / SC_CELL;
        if (m.x >= x + 2 && m.y >= y + 2 && col < SC_COLUMNS && row * SC_COLUMNS + col < n)
            result = SPECIAL[row * SC_COLUMNS + col];
        break;
    }
    Push_RFont();
    Restore_Screen_Rectangle(under);
    pxFlsh();
    return result;
}

} // extern "C"
