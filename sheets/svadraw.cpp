// Drawing of a scrollable view area: background, frame and every member in
// list order by the rules of its kind, clipped to the area.
#include "scview.h"
#include "sheettools.h"
#include "svamasks.h"
#include "textbox.h"

#include <math.h>
#include <stdio.h>
#include <string.h>

#include "platform/velkdraw.h"
#include "platform/velkgrft.h"
#include "platform/velksheet.h"
#include "platform/velkwin.h"

// Palette indexes that the drawing helpers use for inactive parts, frames and field boxes.
// colours_once fills them, and Draw_Scrollable_View_Area calls it before any member is drawn, so
// every draw_* routine sees set values.
static int GREY, BLACK, WHITE;

static void colours_once()
{
    // The nearest-colour lookups run on the first call only and are kept for the rest of the run.
    static int done = 0;
    if (done)
        return;
    done = 1;
    GREY = Nearest_RGB_Color(190, 190, 190);
    BLACK = Nearest_RGB_Color(0, 0, 0);
    WHITE = Nearest_RGB_Color(255, 255, 255);
}

static bool is_active(const SVA_MEMBER *m)
{
    // A member without an activity pointer counts as active; otherwise any non-zero value in the
    // int it points to makes it active.
    return !m->active || *m->active != 0;
}

// The member's rectangle (corners ordered) overlaps the area.
static bool overlaps(int a1, int b1, int a2, int b2, int x1, int y1, int x2, int y2)
{
    // Corners are swapped into order so that a line drawn right to left or upwards is tested
    // correctly. For example, a line from x 50 to x 20 tested against an area from 0 to 30 becomes
    // 20..50 and overlaps.
    if (a1 > a2) {
        int t = a1;
        a1 = a2;
        a2 = t;
    }
    if (b1 > b2) {
        int t = b1;
        b1 = b2;
        b2 = t;
    }
    // The comparisons are inclusive, so a rectangle that only touches the area's edge still counts
    // as overlapping.
    return b1 <= y2 && b2 >= y1 && a1 <= x2 && a2 >= x1;
}

// A text in the member's font, drawn a second time one pixel to the right
// when bold.
static void text_at(int x, int y, const char *text, int font, bool bold)
{
    if (!text)
        return;
    // Each Pop_RFont in this file is matched by a Push_RFont before the routine leaves; the
    // rotated text case below keeps the same pairing.
    Pop_RFont(font);
    pxText(x, y, text, -1);
    if (bold)
        pxText(x + 1, y, text, -1);
    Push_RFont();
}

static int width_in(const char *text, int font)
{
    return Get_TextLength_Using_Font(text, font);
}

static void dashed_frame(int x1, int y1, int x2, int y2, int colour)
{
    pxFgc(colour);
    // The line style set here covers the four edges and is reset by pxSLn(0), so lines drawn later
    // use style 0 again.
    pxSULn(0xaaaaaaaau);
    pxLine(x1, y1, x2, y1);
    pxLine(x2, y1, x2, y2);
    pxLine(x2, y2, x1, y2);
    pxLine(x1, y2, x1, y1);
    pxSLn(0);
}

// The mixed shadow colour of a text: share parts background, the rest the
// member's colour, per channel, rounded.
static int mixed(int background, int colour, double share)
{
    // Worked case with share 0.65, a background channel of 200 and a colour channel of 0: 0.65*200
    // + 0.35*0 + 0.5 = 130.5, which floors to 130. A share of 0.9 lies closer to the background.
    int br, bg, bb, cr, cg, cb;
    pxQCR(background, &br, &bg, &bb);
    pxQCR(colour, &cr, &cg, &cb);
    return Nearest_RGB_Color((int)floor(share * br + (1 - share) * cr + 0.5),
                             (int)floor(share * bg + (1 - share) * cg + 0.5),
                             (int)floor(share * bb + (1 - share) * cb + 0.5));
}

static void draw_button(const SVA_MEMBER *m, int x, int y, bool on, bool alternative)
{
    // An inactive button draws both its text and its mark in GREY. The text is bold when x2 is
    // non-zero.
    bool active = is_active(m);
    int colour = active ? m->colour : GREY;
    pxFgc(colour);
    if (m->text)
        text_at(x, y, m->text, m->font, m->x2 != 0);
    // A picture, when one is set for the current state, replaces the drawn mask. It is placed left
    // of the text, and the mask step is skipped.
    const void *picture = on ? m->image_on : m->image;
    if (picture) {
        Draw_TreeViewImage(picture, x - 13, y - 3, colour);
        return;
    }
    pxFgc(colour);
    if (alternative)
        pxMask(x - 20, y - 10, x - 9, y + 1, on ? MASK_ABUT_ON : MASK_ABUT_OFF, 2);
    else
        pxMask(x - 20, y - 10, x - 8, y + 2, on ? MASK_LBUT_ON : MASK_LBUT_OFF, 2);
}

// A number or edit field: the shown text in its box and dashed frame.
static void draw_field(const SVA_MEMBER *m, int x, int y, const char *shown)
{
    // An inactive field that has a text2 shows that text in font 4096 in place of its value; it
    // gets no white box and a grey frame.
    bool active = is_active(m);
    const char *text = shown;
    int font = m->font;
    if (!active && m->text2) {
        text = m->text2;
        font = 4096;
    }
    int w = width_in(text, font);
    // The width is rounded up to an even number: 37 becomes 38, while 38 stays 38.
    w += w & 1;
    if (active) {
        pxFgc(WHITE);
        // The white box lies one pixel inside the dashed frame on each side (x-6..x+w+6 against
        // x-7..x+w+7).
        pxRect(x - 6, y - 13, x + w + 6, y + 5);
    }
    pxFgc(m->colour);
    text_at(x, y, text, font, m->x2 != 0);
    dashed_frame(x - 7, y - 13, x + w + 7, y + 5, active ? BLACK : GREY);
}

static void draw_member(SCVIEW_ROW *r, SVA_MEMBER *m, int ox, int oy, int x1, int y1, int x2, int y2)
{
    // Content coordinates are turned into screen coordinates by adding the area's left and top and
    // subtracting the scroll origin. For example, x1 100, m->x 50 and ox 30 give x 120. The second
    // corner comes from x2 and y2 in the same way.
    int x = x1 + m->x - ox, y = y1 + m->y - oy;
    int sx2 = x1 + m->x2 - ox, sy2 = y1 + m->y2 - oy;
    switch (m->kind) {
    case SVA_TEXT:
        // Text is culled only when it starts above the top, more than 12 pixels below the bottom
        // edge, or right of the area. Text reaching in from the left is still drawn, and the
        // viewport clips it.
        if (y < y1 || y > y2 + 12 || x > x2)
            break;
        // For plain text, x2 picks the style: 1 means bold, while 2 and 3 add a shadow one pixel
        // to the right. A value of 3 gives a shadow nearer the background (share 0.9). The shadow
        // is drawn first so that the text covers it.
        if (m->x2 == 2 || m->x2 == 3) {
            pxFgc(mixed(r->bgcolor, m->colour, m->x2 == 3 ? 0.9 : 0.65));
            text_at(x + 1, y, m->text, m->font, false);
        }
        pxFgc(m->colour);
        text_at(x, y, m->text, m->font, m->x2 == 1);
        break;
    case SVA_LINE:
        if (overlaps(x, y, sx2, sy2, x1, y1, x2, y2)) {
            pxFgc(m->colour);
            pxLine(x, y, sx2, sy2);
        }
        break;
    case SVA_PICTURE: {
        int r_, g_, b_;
        pxQCR(m->colour, &r_, &g_, &b_);
        // A non-zero value pins the picture to the area by ignoring the scroll origin. The
        // member's colour is passed as its RGB parts.
        if (m->value)
            pxDrawTransparentDIB(m->text, x1 + m->x, y1 + m->y, x1 + m->x2, y1 + m->y2, 201, -1, r_, g_, b_);
        else
            pxDrawTransparentDIB(m->text, x, y, sx2, sy2, 201, -1, r_, g_, b_);
        break;
    }
    case SVA_DRAWFUNCTION:
        // The callback gets screen corners and its own data. It may clear the area's list, which
        // is why the caller checks the generation after each member.
        if (m->draw)
            m->draw(x, y, sx2, sy2, m->data);
        break;
    case SVA_RASTER:
        if (m->raster && overlaps(x, y, sx2, sy2, x1, y1, x2, y2)) {
            pxFgc(m->colour);
            pxMask(x, y, sx2, sy2, m->raster->bits, m->raster->mode);
        }
        break;
    case SVA_ROTATED_TEXT: {
        if (!m->text)
            break;
        int n = (int)strlen(m->text);
        pxFgc(m->colour);
        Pop_RFont(m->font);
        // Here y2 is the direction passed to pxBTxt. A non-zero x2 adds a second, bold copy moved
        // one pixel: left for 512, down for 1024, up for 256, and right for any other value.
        pxBTxt(x, y, x, y, m->text, n, m->y2);
        if (m->x2) {
            int bx = x, by = y;
            if (m->y2 == 512)
                bx = x - 1;
            else if (m->y2 == 1024)
                by = y + 1;
            else if (m->y2 == 256)
                by = y - 1;
            else
                bx = x + 1;
            pxBTxt(bx, by, bx, by, m->text, n, m->y2);
        }
        Push_RFont();
        break;
    }
    case SVA_LBUT:
        // A list button is on when its bound int is non-zero. An alternative button is on only
        // when the shared bound int equals its own value, so several of them with different values
        // on one int behave as one choice.
        draw_button(m, x, y, m->bound && *m->bound != 0, false);
        break;
    case SVA_ABUT:
        draw_button(m, x, y, m->bound && *m->bound == m->value, true);
        break;
    case SVA_SELECTABLE_TEXT:
        // The highlight uses the colour in extra and is drawn under the text.
        if (m->target && *m->target == m->select_value) {
            pxFgc(m->extra);
            pxRect(x - 2, y - 10, x + width_in(m->text, m->font) + 4, y + 2);
        }
        pxFgc(m->colour);
        text_at(x, y, m->text, m->font, m->x2 != 0);
        break;
    case SVA_FLOAT: {
        char shown[256];
        // The member's text serves as the printf format (by default "%g"), and a null number shows
        // 0. A value from 0 to 255 cuts the result, so 3.14159 with value 4 shows "3.14".
        snprintf(shown, sizeof shown, m->text ? m->text : "%g", m->number ? *m->number : 0.0);
        if (m->value >= 0 && m->value < (int)sizeof shown)
            shown[m->value] = '\0';
        draw_field(m, x, y, shown);
        break;
    }
    case SVA_EDITTEXT: {
        char shown[1024];
        // y2 is the number of characters shown, limited to 0..1023. A size of n+1 keeps the first
        // n, so y2 0 shows the empty text.
        int n = m->y2 < 0 ? 0 : m->y2 >= (int)sizeof shown ? (int)sizeof shown - 1 : m->y2;
        snprintf(shown, (size_t)n + 1, "%s", m->text ? m->text : "");
        draw_field(m, x, y, shown);
        break;
    }
    case SVA_RECTANGLE:
        if (overlaps(x, y, sx2, sy2, x1, y1, x2, y2)) {
            pxFgc(m->colour);
            pxRect(x, y, sx2, sy2);
        }
        break;
    case SVA_TREEVIEW_IMAGE:
        if (m->image && overlaps(x, y, sx2, sy2, x1, y1, x2, y2))
            Draw_TreeViewImage(m->image, (x + sx2) / 2, (y + sy2) / 2, m->colour);
        break;
    case SVA_STRINGLIST: {
        bool active = is_active(m);
        // value is the text width, rounded up to even. extra counts the entries. An index out of
        // range, or a null entry text, draws no text, but the box, frame and arrow are still
        // drawn.
        int w = m->value + (m->value & 1);
        if (active) {
            pxFgc(WHITE);
            pxRect(x - 6, y - 13, x + w + 24, y + 5);
        }
        int index = m->bound ? *m->bound : 0;
        if (m->entries && index >= 0 && index < m->extra && m->entries[index].text) {
            int vx1, vy1, vx2, vy2;
            pxQVwp(&vx1, &vy1, &vx2, &vy2);
            // The viewport is narrowed so that a long entry stops short of the arrow, and it is
            // restored right after.
            if (x + w + 6 < x2)
                pxView(vx1, vy1, x + w + 6 < vx2 ? x + w + 6 : vx2, vy2);
            pxFgc(m->entries[index].colour);
            text_at(x, y, m->entries[index].text, m->font, m->x2 != 0);
            pxView(vx1, vy1, vx2, vy2);
        }
        dashed_frame(x - 7, y - 13, x + w + 25, y + 5, active ? BLACK : GREY);
        pxFgc(active ? BLACK : GREY);
        pxMask(x + w + 10, y - 10, x + w + 22, y + 2, MASK_LIST_ARROW, 2);
        break;
    }
    case SVA_SYMBOLLIST: {
        int w = m->x2, h = m->y2;
        // x2 and y2 are the size of one symbol. For example, w 16 and h 16 give a box of W 36 by H
        // 22, because height is rounded to odd and then 5 is added. The active picture comes from
        // column 0..w and the inactive one from w..2w, in row *bound.
        int W = w + (w & 1) + 20, H = h + ((h & 1) ? 0 : 1) + 5;
        if (!overlaps(x, y, x + W, y + H, x1, y1, x2, y2))
            break;
        bool active = is_active(m);
        if (active) {
            pxFgc(WHITE);
            pxRect(x, y, x + W, y + H);
        }
        dashed_frame(x, y, x + W, y + H, active ? BLACK : GREY);
        pxFgc(active ? BLACK : GREY);
        pxMask(x + W - 15, y + 3, x + W - 3, y + 15, MASK_LIST_ARROW, 2);
        int index = m->bound ? *m->bound : 0;
        pxDrawPartialTransparentDIB(m->text, active ? 0 : w, index * h, active ? w : 2 * w, (index + 1) * h, x + 3,
                                    y + 3, x + w + 2, y + h + 2, 201, -1, 255, 255, 255);
        break;
    }
    case SVA_ACTIONBUTTON: {
        // The strip holds state columns w pixels wide, starting at row value. Here column 1 is
        // drawn when the button is active and column 0 when it is not. The colour in extra is
        // passed as RGB parts.
        int w = m->x2 - m->x, h = m->y2 - m->y, state = is_active(m) ? 1 : 0;
        int r_, g_, b_;
        pxQCR(m->extra, &r_, &g_, &b_);
        pxDrawPartialTransparentDIB(m->text, state * w, m->value, state * w + w - 1, m->value + h - 1, x, y,
                                    sx2 - 1, sy2 - 1, 201, -1, r_, g_, b_);
        break;
    }
    case SVA_TEXTBOX:
        // A non-zero value adds the dashed frame around the text box.
        if (m->value)
            dashed_frame(x, y, sx2, sy2, is_active(m) ? BLACK : GREY);
        Draw_TextBox_Content(m, x, y, sx2, sy2);
        break;
    default:
        break;
    }
}

// The first argument is unused, and data is the area's row. Nothing is drawn unless active is
// exactly 1. The colour and viewport are saved and put back at the end.
extern "C" void Draw_Scrollable_View_Area(int, int origin_x, int origin_y, int x1, int y1, int x2, int y2,
                                          void *data)
{
    SCVIEW_ROW *r = (SCVIEW_ROW *)data;
    if (!r || r->active != 1)
        return;
    colours_once();
    int colour = pxQFgc();
    int vx1, vy1, vx2, vy2;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    // The frame is drawn 2 pixels outside the area before clipping is set, otherwise the viewport
    // would cut it off.
    if (r->frame)
        Draw_Funny_Area_to_PS(4, x1 - 2, y1 - 2, x2 + 2, y2 + 2, 0);
    pxView(x1, y1, x2, y2);
    // The value pxBuff(-1) returns is handed back to pxBuff after the members are drawn.
    int buff = pxBuff(-1);
    pxFgc(r->bgcolor);
    pxRect(x1, y1, x2, y2);
    // A member's callback may clear the area: the walk stops there rather
    // than read freed members.
    unsigned generation = r->generation;
    for (SVA_MEMBER *m = r->first; m; m = m->next) {
        draw_member(r, m, origin_x, origin_y, x1, y1, x2, y2);
        if (r->generation != generation)
            break; // m itself may be gone: never read its next
    }
    pxBuff(buff);
    pxFgc(colour);
    pxView(vx1, vy1, vx2, vy2);
}
