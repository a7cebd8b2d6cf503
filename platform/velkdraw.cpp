// Headless drawing core of the window library (screen size, font stack,
// text extents, colour, view port, line style, primitives recorded and
// painted into the sheet canvases, saved screen rectangles) and the
// graphics library's OLI tables with their sheet.
#include "velkdraw.h"

#include "kvxstdio.h"
#include "velksheet_p.h"
#include "velkwin.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include <QImage>

namespace {

// ---- Fonts and colour --------------------------------------------------------

enum { FONT_STACK = 32, KEEP_PRIMITIVES = 4096 };
// Bits of a font number: a bold font's cell is one pixel wider, and a small font is 7 by 13
// instead of 8 by 16.
const int FONT_BOLD = 0x10000;
const int FONT_SMALL = 0x1000;

int g_font = 0;
// The fonts that Pop_RFont saved, newest at the back; at most FONT_STACK are kept, the oldest
// dropped first.
std::deque<int> g_fontStack;
int g_colour = 0;
int g_background = 0xFFFFFF;
// The state (0, 0, -1, -1) means no view port is set. Because pxView orders the corners, no pxView
// call can produce it again.
int g_vx1 = 0, g_vy1 = 0, g_vx2 = -1, g_vy2 = -1; // -1: the whole screen
// Every set bit draws a pixel, with the top bit first along the line; all ones is a solid line.
unsigned g_pattern = 0xFFFFFFFFu;
int g_bop = 0;
int g_buff = 0;
unsigned short g_fillPattern[16];
bool g_fillOn = false;
// Height, width factor, spacing and angle of the scaled text, used by pxQGTX and pxGBTt alike.
double g_chH = 12.0, g_expF = 0.6, g_spac = 0.0, g_ornt = 0.0;

int charWidth(int font)
{
    // For example, a small bold font is 8 pixels wide and a plain bold one 9.
    int w = (font & FONT_SMALL) ? 7 : 8;
    return (font & FONT_BOLD) ? w + 1 : w;
}

int fontHeight(int font)
{
    return (font & FONT_SMALL) ? 13 : 16;
}

void fontChanged()
{
    // Kept in step after every change of g_font, so RFONT_HEIGHT always matches the current font.
    RFONT_HEIGHT = fontHeight(g_font);
}

// Number of bytes of text that a length argument names.
int textBytes(const char *text, int n)
{
    // text must end with a 0 byte. A negative n, or one beyond the string, means the whole string:
    // for "abc", n = 5 gives 3 and n = 2 gives 2.
    size_t len = strlen(text);
    if (len > INT_MAX)
        len = INT_MAX;
    return (n < 0 || (size_t)n > len) ? (int)len : n;
}

// ---- Record of primitives ------------------------------------------------------

std::mutex g_drawLock;
// The most recent KEEP_PRIMITIVES primitives, oldest first, in the order they were drawn.
std::deque<PX_PRIMITIVE> g_drawn;

PX_PRIMITIVE newPrimitive(int kind, const char *text, int n)
{
    PX_PRIMITIVE p;
    // Zeroed first, so every unset field is 0 and the text always ends in a 0 byte.
    memset(&p, 0, sizeof p);
    p.kind = kind;
    p.colour = g_colour;
    p.font = g_font;
    p.pattern = g_pattern;
    p.bop = g_bop;
    if (text) {
        size_t len = (size_t)textBytes(text, n);
        // A longer text is cut to the buffer minus one byte, leaving room for that 0 byte.
        if (len >= sizeof p.text)
            len = sizeof p.text - 1;
        memcpy(p.text, text, len);
    }
    return p;
}

void keep(const PX_PRIMITIVE &p)
{
    std::lock_guard<std::mutex> lock(g_drawLock);
    g_drawn.push_back(p);
    // Beyond the limit the oldest entries are dropped, so the indexes of KVXDrawAt move with every
    // primitive.
    while (g_drawn.size() > KEEP_PRIMITIVES)
        g_drawn.pop_front();
}

// A picture or drawing file given by the caller ('\' as '/'), found by its
// exact name first, then without regard to case in its folder; a relative
// name that is not found from the working folder is looked for in the data
// folder (DATA), where the program's pictures live. The path found goes to
// found (bounded); 1 when there is one.
int findPicture(const char *path, char *found, size_t size)
{
    if (!path || !*path)
        return 0;
    std::string p(path);
    kvx_path_slashes(&p[0]);
    size_t slash = p.rfind('/');
    // For example "a/b.png" gives folder "a" and name "b.png", "/x.png" gives folder "/", and
    // "x.png" gives the working folder ".".
    std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : p.substr(0, slash));
    std::string name = slash == std::string::npos ? p : p.substr(slash + 1);
    if (kvx_find_file(folder.c_str(), name.c_str(), found, size))
        return 1;
    // An absolute path is looked for only where it points.
    if (p[0] == '/')
        return 0;
    const char *data = KVXGetEnv("DATA");
    if (!data || !*data)
        return 0;
    // The relative folder is kept beneath DATA: with DATA "/d", "bilder/x.png" is looked for in
    // "/d/bilder".
    std::string df = std::string(data) + (slash == std::string::npos ? "" : "/" + p.substr(0, slash));
    return kvx_find_file(df.c_str(), name.c_str(), found, size);
}

int fileExists(const char *path)
{
    char found[4096];
    return findPicture(path, found, sizeof found);
}

// ---- OLI tables --------------------------------------------------------------

// Colours of the table sheet: white rows, light grey head, black text, grey
// grid and sheet, dark red emphasis.
int g_tableColours[OLI_TABLE_NCOLOURS] = {0xFFFFFF, 0xE0E0E0, 0x000000, 0xA0A0A0, 0xC0C0C0, 0x800000};

int g_sheets = 0;
std::string g_sheetText;
int g_sheetFlags = 0;
OLI_TABLE_VIEW g_sheetView;

// The longest line that is kept, in bytes.
const size_t LINE_KEEP = 65535;

// The next line without its line end (LF or CR LF); false at end of file.
// Bytes beyond LINE_KEEP are read but not kept.
bool readLine(FILE *f, std::string &line)
{
    line.clear();
    int c = getc(f);
    if (c == EOF)
        return false;
    // A last line without a line end is still returned; only a read that hits end of file at once
    // gives false.
    for (; c != EOF && c != '\n'; c = getc(f))
        if (line.size() < LINE_KEEP)
            line += (char)c;
    // Needed for a stream opened in binary mode; a text-mode stream of kvx_fopen has already
    // turned CR LF into LF.
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return true;
}

struct TableLine {
    int kind;
    std::string text;
};

// A text line of a block: its leading blank belongs to the form, not to
// the text.
std::string lineText(const std::string &line)
{
    return (!line.empty() && line[0] == ' ') ? line.substr(1) : line;
}

// Reads the head of a block after its "#SHOWTABLE" line: header text
// groups, the count line and the stops line; header texts go to out.
bool readHead(FILE *f, std::vector<TableLine> &out)
{
    std::string line;
    // The first head line holds three counts, whose sum is the number of header text lines; for
    // example "1 0 2" gives three.
    int g1, g2, g3;
    if (!readLine(f, line) || sscanf(line.c_str(), "%d %d %d", &g1, &g2, &g3) != 3)
        return false;
    if (g1 < 0 || g2 < 0 || g3 < 0)
        return false;
    // Summed in long, so three counts near INT_MAX do not overflow an int.
    long groups = (long)g1 + g2 + g3;
    for (long i = 0; i < groups; ++i) {
        if (!readLine(f, line))
            return false;
        out.push_back({OLI_TABLE_HEAD, lineText(line)});
    }
    int heads, units, a, b, stops = 0;
    if (!readLine(f, line))
        return false;
    // At least four numbers are needed. heads plus units gives the number of head lines after the
    // stops line, and a missing fifth number means no stops.
    int got = sscanf(line.c_str(), "%d %d %d %d %d", &heads, &units, &a, &b, &stops);
    if (got < 4 || heads < 0 || units < 0)
        return false;
    if (got < 5)
        stops = 0;
    // The stops line follows when there are stops; a table of several
    // columns without any writes it empty.
    if (stops > 0) {
        if (!readLine(f, line))
            return false;
    } else {
        // Peeked with one byte pushed back (a stray CR before it is white
        // space and stays read).
        int c = getc(f);
        if (c == '\r')
            c = getc(f);
        if (c != '\n' && c != EOF)
            ungetc(c, f);
    }
    // For example, the count line "2 1 0 0" has no stops line, and three more head lines follow
    // it.
    for (long i = 0; i < (long)heads + units; ++i) {
        if (!readLine(f, line))
            return false;
        out.push_back({OLI_TABLE_HEAD, lineText(line)});
    }
    return true;
}

OLI_TABLE *makeTable(int blocks, const std::vector<TableLine> &lines)
{
    OLI_TABLE *t = (OLI_TABLE *)calloc(1, sizeof *t);
    if (!t)
        return nullptr;
    t->nblocks = blocks;
    // At least one slot, so calloc is never asked for zero elements, even when the table has no
    // lines.
    size_t n = lines.size() ? lines.size() : 1;
    t->lines = (char **)calloc(n, sizeof *t->lines);
    t->kinds = (int *)calloc(n, sizeof *t->kinds);
    if (!t->lines || !t->kinds) {
        // deleteOLITable copes with a half-built table, because nlines counts only the strings
        // already stored.
        deleteOLITable(t);
        return nullptr;
    }
    for (const TableLine &l : lines) {
        char *s = (char *)malloc(l.text.size() + 1);
        if (!s) {
            deleteOLITable(t);
            return nullptr;
        }
        memcpy(s, l.text.c_str(), l.text.size() + 1);
        t->lines[t->nlines] = s;
        t->kinds[t->nlines] = l.kind;
        // Counted after each string is stored, so a failed malloc frees exactly the strings made
        // so far.
        ++t->nlines;
    }
    return t;
}

// Saved screen in a caller's buffer: a small head, then the pixels.
struct SavedHead {
    // Size of the rectangle in pixels; the 4-byte pixels follow row by row with no gaps.
    int w, h;
};

// What Save_Screen_Rectangle hands out.
struct SavedScreen {
    int x1, y1, x2, y2;
    // Holds the pixels taken by kvx_grab; the object is freed by Restore_Screen_Rectangle.
    QImage img;
};

// A primitive over two corners.
PX_PRIMITIVE cornered(int kind, const char *text, int n, int x1, int y1, int x2, int y2)
{
    PX_PRIMITIVE p = newPrimitive(kind, text, n);
    p.x1 = x1;
    p.y1 = y1;
    p.x2 = x2;
    p.y2 = y2;
    return p;
}

void putRestored(int x1, int y1, int x2, int y2)
{
    // The restore is recorded as a primitive of its own, so the record shows when a rectangle was
    // put back.
    keep(cornered(PX_PRIM_RESTORE, nullptr, 0, x1, y1, x2, y2));
}

void order(int &a, int &b)
{
    if (a > b)
        std::swap(a, b);
}

} // namespace

// ---- State the canvases read ----------------------------------------------------

void kvx_view(int *x1, int *y1, int *x2, int *y2)
{
    // Unset is only exactly (0, 0, -1, -1).
    if (g_vx2 < 0 && g_vy2 < 0 && g_vx1 == 0 && g_vy1 == 0) {
        // Not set: the whole screen (and what a moved sheet reaches beyond it).
        *x1 = -100000;
        *y1 = -100000;
        *x2 = 100000;
        *y2 = 100000;
        return;
    }
    *x1 = g_vx1;
    *y1 = g_vy1;
    *x2 = g_vx2;
    *y2 = g_vy2;
}

int kvx_bop()
{
    return g_bop;
}

const unsigned short *kvx_fill_pattern()
{
    // Null when filling is off, which the painters take as a solid fill.
    return g_fillOn ? g_fillPattern : nullptr;
}

int kvx_char_width(int font)
{
    return charWidth(font);
}

int kvx_font_height(int font)
{
    return fontHeight(font);
}

extern "C" {

// Screen size in pixels, which pxQVwp reports as the view port while none is set.
int NPIXEL_X = 1024;
int NPIXEL_Y = 768;
int RFONT_HEIGHT = 16;

void pxSFnt(int font)
{
    g_font = font;
    fontChanged();
}

int pxQFnt(void)
{
    return g_font;
}

void Pop_RFont(int font)
{
    // Saves the current font, then switches to font; after FONT_STACK saves, the oldest is lost.
    g_fontStack.push_back(g_font);
    while (g_fontStack.size() > FONT_STACK)
        g_fontStack.pop_front();
    g_font = font;
    fontChanged();
}

void Push_RFont(void)
{
    // With nothing saved, the font stays as it is.
    if (g_fontStack.empty())
        return;
    g_font = g_fontStack.back();
    g_fontStack.pop_back();
    fontChanged();
}

int KVXFontStackDepth(void)
{
    return (int)g_fontStack.size();
}

int pxQTxX(const char *text, int n, int *left, int *top, int *right, int *bottom)
{
    int width = 0, height = 0;
    if (text) {
        // At most 32767 characters are measured: the width stays an int.
        int chars = textBytes(text, n);
        // Every character is one cell of the current font: "Hallo" in the plain font is 5 × 8 = 40
        // pixels wide and 16 high. The left and top corners are always 0, and a null text measures
        // 0 by 0.
        width = (chars > 32767 ? 32767 : chars) * charWidth(g_font);
        height = fontHeight(g_font);
    }
    if (left)
        *left = 0;
    if (top)
        *top = 0;
    if (right)
        *right = width;
    if (bottom)
        *bottom = height;
    return width;
}

void pxFgc(int colour)
{
    g_colour = colour;
}

int pxQFgc(void)
{
    return g_colour;
}

void pxBgc(int colour)
{
    g_background = colour;
}

int pxQBgc(void)
{
    return g_background;
}

int pxQCR(int colour, int *r, int *g, int *b)
{
    // Symbolic (negative) colours are resolved first; 0x336699, for example, gives r = 0x33, g =
    // 0x66 and b = 0x99.
    if (colour < 0)
        colour = GetKVXColor(colour);
    if (r)
        *r = (colour >> 16) & 0xFF;
    if (g)
        *g = (colour >> 8) & 0xFF;
    if (b)
        *b = colour & 0xFF;
    return colour;
}

void pxView(int x1, int y1, int x2, int y2)
{
    // Ordered, so the stored corners always have x1 <= x2 and y1 <= y2.
    order(x1, x2);
    order(y1, y2);
    g_vx1 = x1;
    g_vy1 = y1;
    g_vx2 = x2;
    g_vy2 = y2;
}

void pxQVwp(int *x1, int *y1, int *x2, int *y2)
{
    int a, b, c, d;
    // While no view port is set, it is reported as the whole screen of NPIXEL_X by NPIXEL_Y.
    if (g_vx2 < 0 && g_vy2 < 0 && g_vx1 == 0 && g_vy1 == 0) {
        a = 0;
        b = 0;
        c = NPIXEL_X - 1;
        d = NPIXEL_Y - 1;
    } else {
        a = g_vx1;
        b = g_vy1;
        c = g_vx2;
        d = g_vy2;
    }
    if (x1)
        *x1 = a;
    if (y1)
        *y1 = b;
    if (x2)
        *x2 = c;
    if (y2)
        *y2 = d;
}

void pxSLn(int)
{
    // Whatever the argument, the line becomes solid.
    g_pattern = 0xFFFFFFFFu;
}

void pxSULn(unsigned int pattern)
{
    // A pattern of 0 would draw nothing, so it means solid.
    g_pattern = pattern ? pattern : 0xFFFFFFFFu;
}

int pxSBop(int mode)
{
    int old = g_bop;
    g_bop = mode;
    return old;
}

int pxBuff(int mode)
{
    int old = g_buff;
    // Negative modes count as 0; switching buffering off presents what has been drawn at once.
    g_buff = mode < 0 ? 0 : mode;
    if (g_buff == 0)
        kvx_present_update();
    return old;
}

void pxFlsh(void)
{
    kvx_present_update();
}

void pxRect(int x1, int y1, int x2, int y2)
{
    // Recorded before it is painted, so the record keeps the order of drawing.
    keep(cornered(PX_PRIM_RECT, nullptr, 0, x1, y1, x2, y2));
    kvx_paint_rect(x1, y1, x2, y2, g_colour);
}

void pxCls(void)
{
    int x1, y1, x2, y2;
    pxQVwp(&x1, &y1, &x2, &y2);
    int old = g_colour;
    // The background colour is swapped in for the call, so the record keeps the clear as a
    // rectangle in the background colour; the drawing colour is put back afterwards.
    g_colour = g_background;
    pxRect(x1, y1, x2, y2);
    g_colour = old;
}

void pxLine(int x1, int y1, int x2, int y2)
{
    keep(cornered(PX_PRIM_LINE, nullptr, 0, x1, y1, x2, y2));
    kvx_paint_line(x1, y1, x2, y2, g_colour, g_pattern);
}

void pxTkLn(int x1, int y1, int x2, int y2, int width)
{
    if (width <= 1) {
        pxLine(x1, y1, x2, y2);
        return;
    }
    PX_PRIMITIVE p = cornered(PX_PRIM_LINE, nullptr, 0, x1, y1, x2, y2);
    // The width goes into the record's flag field, which marks this line as a thick one.
    p.flag = width;
    keep(p);
    double dx = x2 - x1, dy = y2 - y1, len = std::sqrt(dx * dx + dy * dy);
    // The corners lie width/2 off the line, at right angles to it. For (0,0) to (10,0) with width
    // 4: ox = 0 and oy = 2, giving (0,2), (10,2), (10,-2) and (0,-2). A line of length zero is
    // offset sideways only.
    double ox = len > 0 ? -dy / len * width / 2.0 : width / 2.0, oy = len > 0 ? dx / len * width / 2.0 : 0;
    int xs[4] = {(int)std::lround(x1 + ox), (int)std::lround(x2 + ox), (int)std::lround(x2 - ox),
                 (int)std::lround(x1 - ox)};
    int ys[4] = {(int)std::lround(y1 + oy), (int)std::lround(y2 + oy), (int)std::lround(y2 - oy),
                 (int)std::lround(y1 - oy)};
    kvx_paint_fill(4, xs, ys, g_colour);
}

void pxSUFA(const int *pattern)
{
    if (!pattern)
        return;
    // Only the low 16 bits of each of the 16 ints are used; setting a pattern also switches
    // filling on.
    for (int i = 0; i < 16; ++i)
        g_fillPattern[i] = (unsigned short)(pattern[i] & 0xFFFF);
    g_fillOn = true;
}

void pxSFA(int mode)
{
    g_fillOn = mode != 0;
}

void pxChH(double height)
{
    // A height that is zero or negative is ignored, like a factor that is zero or negative below.
    g_chH = height > 0 ? height : g_chH;
}

void pxExpF(double factor)
{
    g_expF = factor > 0 ? factor : g_expF;
}

void pxSpac(double factor)
{
    g_spac = factor;
}

void pxOrnt(double angle, double)
{
    // Only the angle is stored; the second argument is not used.
    g_ornt = angle;
}

int pxQGTX(const char *text, int n, int *left, int *top, int *right, int *bottom)
{
    int w = 0, h = 0;
    if (text) {
        int chars = textBytes(text, n);
        // Spacing lies only between characters. Five characters at height 12, factor 0.6 and
        // spacing 0 measure 36 pixels.
        w = chars > 0 ? (int)std::lround(chars * g_chH * g_expF + (chars - 1) * g_chH * g_spac) : 0;
        h = (int)std::lround(g_chH);
    }
    if (left)
        *left = 0;
    if (top)
        *top = 0;
    if (right)
        *right = w;
    if (bottom)
        *bottom = h;
    return w;
}

void pxGBTt(int x1, int y1, int x2, int y2, const char *text, int n, int code)
{
    if (!text)
        return;
    PX_PRIMITIVE p = cornered(PX_PRIM_BTXT, text, n, x1, y1, x2, y2);
    p.mode = code;
    // flag 1 tells this scaled text apart from pxBTxt's, which is recorded with the same kind.
    p.flag = 1; // scaled text
    keep(p);
    int len = textBytes(text, n);
    double w = len > 0 ? len * g_chH * g_expF + (len - 1) * g_chH * g_spac : 0, h = g_chH;
    double cx = (x1 + x2) / 2.0, cy = (y1 + y2) / 2.0;
    // The block's corner relative to the rectangle, then turned about its
    // anchor point.
    double ax = (code & 4) ? std::max(x1, x2) : (code & 2) ? cx : std::min(x1, x2);
    double ay = (code & 32) ? std::max(y1, y2) : (code & 16) ? cy : std::min(y1, y2);
    double bx = (code & 4) ? -w : (code & 2) ? -w / 2 : 0;
    double by = (code & 32) ? 0 : (code & 16) ? h / 2 : h;
    // Alignment applies only when bits 64 and 128 are both set; otherwise the text's base line
    // starts at (x1, y1).
    if ((code & 192) != 192) {
        ax = x1;
        ay = y1;
        bx = 0;
        by = 0;
    }
    kvx_paint_scaled_text(ax, ay, bx, by, text, len, g_chH, g_expF, g_spac, g_ornt, g_colour);
}

void pxDot(int x, int y)
{
    PX_PRIMITIVE p = newPrimitive(PX_PRIM_DOT, nullptr, 0);
    p.x1 = x;
    p.y1 = y;
    keep(p);
    kvx_paint_dot(x, y, g_colour);
}

void pxFill(int n, const int *xs, const int *ys)
{
    // Fewer than three points, or a missing array, is neither recorded nor drawn. The record keeps
    // the number of points and the first point only.
    if (n < 3 || !xs || !ys)
        return;
    PX_PRIMITIVE p = newPrimitive(PX_PRIM_FILL, nullptr, 0);
    p.x1 = n;
    p.x2 = xs[0];
    p.y2 = ys[0];
    keep(p);
    kvx_paint_fill(n, xs, ys, g_colour);
}

void pxMask(int x1, int y1, int x2, int y2, const unsigned short *bits, int mode)
{
    if (!bits)
        return;
    PX_PRIMITIVE p = cornered(PX_PRIM_MASK, nullptr, 0, x1, y1, x2, y2);
    // mode is kept in the record only; the mask is painted in the current colour.
    p.mode = mode;
    keep(p);
    kvx_paint_mask(x1, y1, x2, y2, bits, g_colour);
}

void pxText(int x, int y, const char *text, int n)
{
    if (!text)
        return;
    PX_PRIMITIVE p = newPrimitive(PX_PRIM_TEXT, text, n);
    p.x1 = x;
    p.y1 = y;
    keep(p);
    // y is the base line, as kvx_paint_text takes it.
    kvx_paint_text(x, y, text, textBytes(text, n), g_font, g_colour, 0);
}

void pxBTxt(int x1, int y1, int x2, int y2, const char *text, int n, int code)
{
    if (!text)
        return;
    PX_PRIMITIVE p = cornered(PX_PRIM_BTXT, text, n, x1, y1, x2, y2);
    p.mode = code;
    keep(p);
    int len = textBytes(text, n);
    // Bit 256 turns the text by 90 degrees, 512 by 180 and 1024 by 270; the lowest bit that is set
    // wins.
    int turn = (code & 256) ? 90 : (code & 512) ? 180 : (code & 1024) ? 270 : 0;
    if ((code & 192) != 192) {
        kvx_paint_text(x1, y1, text, len, g_font, g_colour, turn);
        return;
    }
    order(x1, x2);
    order(y1, y2);
    // Measured with the same cells and the same 32767 bound as pxQTxX.
    int w = (len > 32767 ? 32767 : len) * charWidth(g_font), h = fontHeight(g_font);
    // The base line lies a quarter of the height above the bottom: 12 pixels down for the 16-pixel
    // font, 10 for the 13-pixel one.
    int ascent = h - h / 4; // base line above the descenders
    bool upright = turn == 0 || turn == 180;
    // Turned a quarter, the text's box is h wide and w high.
    int bw = upright ? w : h, bh = upright ? h : w;
    // The same alignment bits as in pxGBTt. Centring 40 pixels in x1 = 0, x2 = 99 gives left = (0
    // + 99 + 1 - 40) / 2 = 30.
    int left = (code & 4) ? x2 - bw + 1 : (code & 2) ? (x1 + x2 + 1 - bw) / 2 : x1;
    int top = (code & 32) ? y2 - bh + 1 : (code & 16) ? (y1 + y2 + 1 - bh) / 2 : y1;
    // The text's origin (left end of its base line) in each direction.
    int ox = left, oy = top + ascent;
    if (turn == 90) {
        ox = left + ascent;
        oy = top + bh;
    } else if (turn == 180) {
        ox = left + bw;
        oy = top + h - ascent;
    } else if (turn == 270) {
        ox = left + h - ascent;
        oy = top;
    }
    kvx_paint_text(ox, oy, text, len, g_font, g_colour, turn);
}

int pxDrawTransparentDIB(const char *picture, int x1, int y1, int x2, int y2,
                         int mode, int flag, int r, int g, int b)
{
    return pxDrawPartialTransparentDIB(picture, 0, 0, -1, -1, x1, y1, x2, y2, mode, flag, r, g, b);
}

int pxDrawDIB(const char *picture, int x1, int y1, int x2, int y2)
{
    // No part of the picture is chosen, and no colour is transparent.
    return pxDrawPartialTransparentDIB(picture, 0, 0, -1, -1, x1, y1, x2, y2, 0, -1, -1, -1, -1);
}

int pxDrawPartialTransparentDIB(const char *picture, int sx1, int sy1, int sx2, int sy2,
                                int x1, int y1, int x2, int y2, int mode, int flag,
                                int r, int g, int b)
{
    // The whole picture is recorded as such, a part with its source.
    bool whole = sx1 == 0 && sy1 == 0 && sx2 == -1 && sy2 == -1;
    PX_PRIMITIVE p = cornered(whole ? PX_PRIM_DIB : PX_PRIM_PDIB, picture, -1, x1, y1, x2, y2);
    // The recorded name keeps '/' whatever the caller wrote; a long name is cut short in the
    // record.
    kvx_path_slashes(p.text);
    p.sx1 = sx1;
    p.sy1 = sy1;
    p.sx2 = sx2;
    p.sy2 = sy2;
    p.mode = mode;
    p.flag = flag;
    p.r = r;
    p.g = g;
    p.b = b;
    char path[4096];
    // The picture is painted from the path found on disk, which also keys the picture cache; when
    // none is found, only the record is made, and the result is 0.
    p.found = findPicture(picture, path, sizeof path);
    keep(p);
    if (p.found)
        kvx_paint_picture(path, sx1, sy1, sx2, sy2, x1, y1, x2, y2, r, g, b);
    return p.found;
}

int Draw_RPC_File(const char *drawing, int a, int b)
{
    PX_PRIMITIVE p = newPrimitive(PX_PRIM_RPC, drawing, -1);
    kvx_path_slashes(p.text);
    p.x1 = a;
    p.y1 = b;
    // The drawing is only recorded and looked for; nothing is painted, and the result tells
    // whether the file was found.
    p.found = fileExists(drawing);
    keep(p);
    return p.found;
}

int KVXDrawCount(void)
{
    std::lock_guard<std::mutex> lock(g_drawLock);
    return (int)g_drawn.size();
}

const PX_PRIMITIVE *KVXDrawAt(int i)
{
    std::lock_guard<std::mutex> lock(g_drawLock);
    if (i < 0 || (size_t)i >= g_drawn.size())
        return nullptr;
    // Index 0 is the oldest primitive still kept.
    return &g_drawn[(size_t)i];
}

void KVXDrawClear(void)
{
    std::lock_guard<std::mutex> lock(g_drawLock);
    g_drawn.clear();
}

void *Save_Screen_Rectangle(int x1, int y1, int x2, int y2)
{
    order(x1, x2);
    order(y1, y2);
    // A heap object that the caller hands back to Restore_Screen_Rectangle, which frees it.
    return new SavedScreen{x1, y1, x2, y2, kvx_grab(x1, y1, x2, y2)};
}

void Restore_Screen_Rectangle(void *saved)
{
    if (!saved)
        return;
    SavedScreen *s = (SavedScreen *)saved;
    putRestored(s->x1, s->y1, s->x2, s->y2);
    kvx_put(s->img, s->x1, s->y1);
    // Freed here, so the same handle must not be restored twice.
    delete s;
}

long pxQSvR(int x1, int y1, int x2, int y2)
{
    order(x1, x2);
    order(y1, y2);
    // Bytes that a buffer for pxSvRc needs: the head, then 4 bytes per pixel. A 10 by 20 rectangle
    // takes 800 bytes plus the head.
    return (long)sizeof(SavedHead) + 4L * (x2 - x1 + 1) * (y2 - y1 + 1);
}

void pxSvRc(int x1, int y1, int x2, int y2, void *buffer)
{
    if (!buffer)
        return;
    order(x1, x2);
    order(y1, y2);
    // Converted, so each row is exactly 4 bytes per pixel.
    QImage img = kvx_grab(x1, y1, x2, y2).convertToFormat(QImage::Format_RGB32);
    SavedHead head{x2 - x1 + 1, y2 - y1 + 1};
    memcpy(buffer, &head, sizeof head);
    unsigned char *px = (unsigned char *)buffer + sizeof head;
    for (int y = 0; y < head.h; ++y)
        memcpy(px + (size_t)4 * head.w * y, img.constScanLine(y), (size_t)4 * head.w);
}

void pxStRc(int x1, int y1, int x2, int y2, const void *buffer)
{
    if (!buffer)
        return;
    order(x1, x2);
    order(y1, y2);
    SavedHead head;
    memcpy(&head, buffer, sizeof head);
    // A buffer saved for a rectangle of another size is ignored and nothing is drawn.
    if (head.w != x2 - x1 + 1 || head.h != y2 - y1 + 1 || head.w <= 0 || head.h <= 0)
        return;
    QImage img(head.w, head.h, QImage::Format_RGB32);
    const unsigned char *px = (const unsigned char *)buffer + sizeof head;
    for (int y = 0; y < head.h; ++y)
        memcpy(img.scanLine(y), px + (size_t)4 * head.w * y, (size_t)4 * head.w);
    putRestored(x1, y1, x2, y2);
    kvx_put(img, x1, y1);
}

OLI_TABLE *readOLITableFromFILE(FILE *f)
{
    if (!f)
        return nullptr;
    std::vector<TableLine> lines;
    std::string line;
    int blocks = 0;
    while (readLine(f, line)) {
        if (line == "#SHOWTABLE") {
            // A broken head discards the whole table: nothing is returned, and the lines read so
            // far are freed with the vector.
            if (!readHead(f, lines))
                return nullptr;
            ++blocks;
        } else if (!line.empty() && line[0] == '#') {
            continue; // "#END_OF_TEXT", layout records, other keywords
        } else if (blocks > 0) {
            // Lines before the first "#SHOWTABLE" are not kept; each later line that does not
            // start with '#' is a row.
            lines.push_back({OLI_TABLE_ROW, lineText(line)});
        }
    }
    // A file without any block gives no table.
    return blocks > 0 ? makeTable(blocks, lines) : nullptr;
}

void deleteOLITable(OLI_TABLE *table)
{
    if (!table)
        return;
    // Every string up to nlines is freed before the arrays; the null table and a half-built one
    // are both allowed.
    if (table->lines)
        for (int i = 0; i < table->nlines; ++i)
            free(table->lines[i]);
    free(table->lines);
    free(table->kinds);
    free(table);
}

int OLITablePropSheet(const char *title, int flags, OLI_TABLE *table, OLI_TABLE_VIEW *view)
{
    if (!table)
        return -1;
    // The sheet text is the title, then every line of the table, each on a line of its own.
    std::string text = title ? title : "";
    for (int i = 0; i < table->nlines; ++i) {
        text += '\n';
        text += table->lines[i];
    }
    // No window in this core: the sheet's content is a diagnostic.
    fputs(text.c_str(), stderr);
    fputc('\n', stderr);
    fflush(stderr);
    ++g_sheets;
    // Kept, with the flags and the view, for OLITableSheetLast...; a null view is stored as all
    // zeros.
    g_sheetText = text;
    g_sheetFlags = flags;
    if (view)
        g_sheetView = *view;
    else
        memset(&g_sheetView, 0, sizeof g_sheetView);
    // 2 for every table shown, and -1 only for a null table.
    return 2;
}

int getOLITableColours(int *colours)
{
    if (!colours)
        return 0;
    // colours must hold OLI_TABLE_NCOLOURS ints, in the order of g_tableColours.
    memcpy(colours, g_tableColours, sizeof g_tableColours);
    return 1;
}

int setOLITableColours(const int *colours)
{
    if (!colours)
        return 0;
    memcpy(g_tableColours, colours, sizeof g_tableColours);
    return 1;
}

int OLITableSheetCount(void)
{
    return g_sheets;
}

const char *OLITableSheetLastText(void)
{
    // Points into the kept text, which the next sheet replaces.
    return g_sheetText.c_str();
}

int OLITableSheetLastFlags(void)
{
    return g_sheetFlags;
}

OLI_TABLE_VIEW OLITableSheetLastView(void)
{
    return g_sheetView;
}

} // extern "C"
