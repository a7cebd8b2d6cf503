// Text output into the current view area: the drawing state of the view-area
// tools, the width rule and the measure of marked-up texts, and the text
// operations (plain, bold, small, underlined, highlighted, linked, aligned,
// with indices, centred).
#include "vatext.h"
#include "pixround_p.h"

#include "scview.h"
#include "sheettools.h"
#include "vaareainfo.h"
#include "vadraw.h"

#include "base/kvxalloc.h"
#include "platform/velkdraw.h"
#include "platform/velkwin.h"

#include <math.h>
#include <stdarg.h>
#include <stdio.h>
#include <string.h>

// Keeps the drawing state that the view-area text and drawing tools share (area, font, colours,
// tab margins and colour sets) and writes texts into the current area through
// Add_Text_to_Scrollable_View_Area. VA_Area must come first: it sets the area, resets font,
// colours and the comment and roll-over counts, and copies the area's registration into the
// globals the roll-over code reads. Each text operation returns the width it used, measured with
// the style bits removed and padding added, so callers can place the next piece. Texts holding
// CODE markers are measured piece by piece by _TxtPixLen.
enum { STYLE_BITS = 0x70000, BOLD = 0x10000, SHADOW_2 = 0x20000, CODE = 0xCE, FORMATTED_MAX = 255 };

// The state of the view-area tools; kept in this file (the OLI plan file
// has a FONT of its own).
static int AREA = -1;
static int FONT = 0x1000;
static int FGCOLOR = 0;
static int BGCOLOR = 0xFFFFFF;
// Left margin and tab width of the column rule: VA_xt(3) gives 70, and VAGetTCI switches sets at
// 30 and 50.
static double RXVIEWAREA = 10.0;
static double DXVIEWAREA = 20.0;
// Three colour entries each, -1 until VASetDefaultCIs fills them.
static int TCI[3] = {-1, -1, -1};
static int FCI[3] = {-1, -1, -1};

static int colour_of(const int *active)
{
    // No active flag, or a non-zero one, gives the current colour; a zero one gives grey.
    return !active || *active ? FGCOLOR : Nearest_RGB_Color(198, 195, 198);
}

// Length of a piece of text in the current font.
static int piece(const char *from, const char *to)
{
    // Ends the string at to for measuring, then puts the character back, so the text must be
    // writable, as the copy in _TxtPixLen is.
    char keep = *to;
    *(char *)to = '\0';
    int w = Get_TextLength(from);
    *(char *)to = keep;
    return w;
}

// Plain length L of a text in a font without its style bits.
static int plain_length(const char *text, int font)
{
    // Measures with the style bits stripped, between Pop_RFont and Push_RFont.
    Pop_RFont(font & ~STYLE_BITS);
    int l = _TxtPixLen(text);
    Push_RFont();
    return l;
}

static int add_text(int x, int y, const char *text, int font, int colour)
{
    return Add_Text_to_Scrollable_View_Area(AREA, x, y, text, font, colour, 0);
}

// Index texts: the base text, then the index beside it.
static int index_block(int x, int y, const char *text, const char *index, int *active, int base_font,
                       int index_font, int s)
{
    int colour = colour_of(active);
    int l = plain_length(text, 0x1000);
    // Base width is l + 3 + s, and the index starts 1 pixel after it and 1 lower: with l 30, s 0
    // and an index 8 long, the block is 33 + 12 = 45.
    int w1 = l > 0 ? l + 3 + s : s;
    add_text(x, y, text, base_font, colour);
    if (!index || !*index)
        return w1;
    add_text(x + w1 + 1, y + 1, index, index_font, colour);
    int li = plain_length(index, 0x1002);
    return w1 + (li > 0 ? li + 4 + s : 1 + s);
}

static void fill_defaults(int *set, int a, int b, int c)
{
    set[0] = a;
    set[1] = b;
    set[2] = c;
}

static void defaults_if_empty()
{
    // If either set is still at -1, both are filled with defaults.
    if (TCI[0] == -1 || FCI[0] == -1)
        VASetDefaultCIs();
}

static int by_column(const int *set, int x)
{
    // With margin 10 and tab 20, x below 30 uses entry 0, 30 to 49 entry 1, and 50 and above entry
    // 2.
    if (x >= RXVIEWAREA + 2 * DXVIEWAREA)
        return set[2];
    if (x >= RXVIEWAREA + DXVIEWAREA)
        return set[1];
    return set[0];
}

extern "C" {

void VA_Area(int area)
{
    AREA = area;
    FONT = 0x1000;
    FGCOLOR = Nearest_Color_Index(0, 0, 0);
    BGCOLOR = Nearest_Color_Index(255, 255, 255);
    // Resets the comment and roll-over counts, so rows of the area chosen before are dropped.
    NCOM = 0;
    N_RO_BUT = 0;
    if (const VA_AREAINFO *info = VA_AreaInfo(area)) {
        XA_COM = info->x1;
        YA_COM = info->y1;
        ESC_COM = info->escape;
        DX = info->dx;
        DY = info->dy;
    } else {
        // An unregistered area gets a far-off origin, while DX, DY and ESC_COM keep their earlier
        // values.
        XA_COM = -1000;
        YA_COM = -1000;
    }
}

int VA_GetArea(void)
{
    return AREA;
}

void VA_Fnt(int font)
{
    FONT = font;
}

int VA_GetFnt(void)
{
    return FONT;
}

void VA_Fgc(int colour)
{
    FGCOLOR = colour;
}

int VA_GetFgc(void)
{
    return FGCOLOR;
}

void VA_Bgc(int colour)
{
    BGCOLOR = colour;
}

int VA_GetBgc(void)
{
    return BGCOLOR;
}

void VASetDefaultXAbstaende(void)
{
    RXVIEWAREA = 10.0;
    DXVIEWAREA = 20.0;
}

void VASetXRand(double margin)
{
    RXVIEWAREA = margin;
}

void VASetXTabulator(double tab)
{
    DXVIEWAREA = tab;
}

int VA_xt(int column)
{
    // With the defaults, column 3 gives 3 * 20 + 10 = 70, truncated toward zero.
    return (int)(column * DXVIEWAREA + RXVIEWAREA);
}

void VASetDefaultCIs(void)
{
    fill_defaults(TCI, BLACK_CI, Nearest_Color_Index(132, 97, 66), Nearest_Color_Index(64, 128, 192));
    fill_defaults(FCI, BLACK_CI, Nearest_Color_Index(100, 72, 49), Nearest_Color_Index(0, 0, 150));
}

// Entry i of a colour set (above 2: the last one; negative: none), the
// defaults filled first.
static void set_entry(int *set, int i, int colour)
{
    if (set[0] == -1)
        VASetDefaultCIs();
    // Index 5 writes entry 2; a negative index only fills the defaults.
    if (i >= 0)
        set[i > 2 ? 2 : i] = colour;
}

void VASetTCI(int i, int colour)
{
    set_entry(TCI, i, colour);
}

void VASetFCI(int i, int colour)
{
    set_entry(FCI, i, colour);
}

int VAGetTCI(int x)
{
    defaults_if_empty();
    return by_column(TCI, x);
}

int VAGetFCI(int x)
{
    defaults_if_empty();
    return by_column(FCI, x);
}

int _TxtPixLen(const char *text)
{
    if (!text)
        return 0;
    // A text without a marker is measured in one piece.
    if (!strchr(text, CODE))
        return Get_TextLength(text);
    size_t n = strlen(text);
    // Pieces are measured by writing terminators into a copy, so the caller's text is not touched.
    char *copy = (char *)iRealloc_(nullptr, n + 1, 1);
    memcpy(copy, text, n + 1);
    int total = 0;
    char *p = copy;
    for (;;) {
        char *open = strchr(p, CODE);
        // The plain text before the marker is counted first; the letter after the marker picks the
        // kind.
        total += piece(p, open);
        char letter = open[1];
        char *content = letter ? open + 2 : open + 1;
        char *close = strchr(content, CODE);
        char *end = close ? close : content + strlen(content);
        // For C the part up to the first blank is skipped and only the rest counts; for B the
        // content counts when it has two characters or more.
        if (letter == 'C' || letter == 'c') {
            char *blank = (char *)memchr(content, ' ', (size_t)(end - content));
            if (blank && blank + 1 < end)
                total += piece(blank + 1, end);
        } else if (letter == 'B' || letter == 'b') {
            if (end - content >= 2)
                total += piece(content, end);
        }
        // The character after the closing marker is skipped too: with ab, marker, Cref shown,
        // marker, c, cd, the total is the widths of ab, shown and cd.
        char *rest = close && strlen(close + 1) >= 2 ? close + 2 : nullptr;
        if (!rest || !*rest)
            break;
        if (!strchr(rest, CODE)) {
            total += Get_TextLength(rest);
            break;
        }
        p = rest;
    }
    iFreeN_(&copy);
    return total;
}

int VATxtPixLen(const char *text, int font)
{
    int l = plain_length(text, font);
    // A length of 40 gives 45 in a styled font and 43 in a plain one; an empty text gives 2 or 0.
    int s = (font & STYLE_BITS) ? 2 : 0;
    return l > 0 ? l + 3 + s : s;
}

int VA_Text(int x, int y, const char *text, int *active)
{
    if (AREA < 0)
        return 0;
    add_text(x, y, text, FONT, colour_of(active));
    return VATxtPixLen(text, FONT);
}

int VA_TextB(int x, int y, const char *text, int *active)
{
    if (AREA < 0)
        return 0;
    add_text(x, y, text, FONT | SHADOW_2, colour_of(active));
    int l = plain_length(text, FONT);
    // Bold width is the length plus 5, or 2 for an empty text.
    return l > 0 ? l + 5 : 2;
}

// The formatted text (at most 255 characters) in FONT, or in its bold form,
// always in FGCOLOR; the width as the plain or bold operation gives it.
static int formatted(int x, int y, bool bold, const char *format, va_list ap)
{
    if (AREA < 0 || !format)
        return 0;
    char text[FORMATTED_MAX + 1];
    // Cut to 255 characters.
    vsnprintf(text, sizeof text, format, ap);
    // Always FGCOLOR, since there is no active flag.
    add_text(x, y, text, bold ? FONT | SHADOW_2 : FONT, FGCOLOR);
    if (!bold)
        return VATxtPixLen(text, FONT);
    int l = plain_length(text, FONT);
    return l > 0 ? l + 5 : 2;
}

int VA_TextActive(int x, int y, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    int w = formatted(x, y, false, format, ap);
    va_end(ap);
    return w;
}

int VA_TextBActive(int x, int y, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    int w = formatted(x, y, true, format, ap);
    va_end(ap);
    return w;
}

int VA_TextS(int x, int y, const char *text, int *active)
{
    if (AREA < 0)
        return 0;
    add_text(x, y, text, FONT | 2, colour_of(active));
    return VATxtPixLen(text, FONT | 2);
}

int VA_TextSB(int x, int y, const char *text, int *active)
{
    if (AREA < 0)
        return 0;
    add_text(x, y, text, FONT | 0x10002, colour_of(active));
    int l = plain_length(text, FONT | 2);
    return l > 0 ? l + 5 : 2;
}

int VA_Text_(int x, int y, const char *text, int *active)
{
    if (AREA < 0)
        return 0;
    int w = VATxtPixLen(text, FONT);
    // The line lies 3 pixels under the base line and reaches 2 pixels beyond each end, hence the
    // width w + 4.
    VA_Linie(x - 2, y + 3, x + w + 2, y + 3);
    VA_Text(x, y, text, active);
    return w + 4;
}

int VA_TextU(int x, int y, const char *text, int *active)
{
    if (AREA < 0)
        return 0;
    int w = VATxtPixLen(text, FONT);
    // The box runs from 12 above to 5 below the base line and 3 pixels past each end; it is added
    // before the text so the text lies on top.
    VA_RechteckFill(x - 3, y + 5, x + w + 3, y - 12);
    VA_Text(x, y, text, active);
    return w + 6;
}

int VA_TextUB(int x, int y, const char *text, int *active)
{
    if (AREA < 0)
        return 0;
    int w = VATxtPixLen(text, FONT);
    VA_RechteckFill(x - 3, y + 5, x + w + 3, y - 12);
    add_text(x, y, text, FONT | SHADOW_2, colour_of(active));
    int l = plain_length(text, FONT);
    // Bold width plus 6 for the box margins: length plus 11, or 8 for an empty text.
    return l > 0 ? l + 11 : 8;
}

int VA_TextLink(int x, int y, const char *text, int value, int *target, int *active)
{
    if (AREA < 0)
        return 0;
    int w = VA_Text(x, y, text, active);
    // Clickable only when active; the area covers the text's width and 10 pixels above the base
    // line.
    if (!active || *active) {
        Add_SingleSelectableArea_to_Scrollable_View_Area(AREA, x, y - 10, x + w, y, value, target);
        Add_MouseLayout_to_last_SingleSelectableArea_of_SVA(AREA, 18);
    }
    return w;
}

// The alignment rule: the base line and left end of a block of width w.
static void align(int *x, int *y, int w, int valign, int halign)
{
    // valign 0 moves the base line down 9 and valign 4 down 5; halign 1 ends the block at x, and
    // halign 4 centres it, so a width of 40 starts at x - 20.
    if (valign == 0)
        *y += 9;
    else if (valign == 4)
        *y += 5;
    if (halign == 1)
        *x -= w;
    else if (halign == 4)
        *x -= round_away(w / 2.0);
}

int VA_TextAlign(int x, int y, const char *text, int valign, int halign, int *active)
{
    if (AREA < 0)
        return 0;
    int w = VATxtPixLen(text, FONT);
    align(&x, &y, w, valign, halign);
    add_text(x, y, text, FONT, colour_of(active));
    return w;
}

int VA_TextAlignIndex(int x, int y, const char *text, const char *index, int valign, int halign, int *active)
{
    if (AREA < 0)
        return 0;
    // Measures in the plain fonts 0x1000 and 0x1002 but draws with the current style bits added.
    int styles = FONT & STYLE_BITS, s = styles ? 2 : 0;
    int l = plain_length(text, 0x1000);
    int w1 = l > 0 ? l + 3 + s : s, w = w1;
    bool has_index = index && *index;
    if (has_index) {
        int li = plain_length(index, 0x1002);
        w += li > 0 ? li + 4 + s : 1 + s;
    }
    align(&x, &y, w, valign, halign);
    int colour = colour_of(active);
    add_text(x, y, text, 0x1000 | styles, colour);
    if (has_index)
        add_text(x + w1 + 1, y + 1, index, 0x1002 | styles, colour);
    return w;
}

int VA_TextIndex(int x, int y, const char *text, const char *index, int *active)
{
    if (AREA < 0)
        return 0;
    bool u = (FONT & BOLD) != 0;
    // The current font's bold bit picks the bold base and index fonts and adds 2 pixels of
    // spacing.
    return index_block(x, y, text, index, active, u ? 0x11000 : 0x1000, u ? 0x11002 : 0x1002, u ? 2 : 0);
}

int VA_TextIndexB(int x, int y, const char *text, const char *index, int *active)
{
    int font = FONT;
    // Bold is set only for this call; FONT is restored afterwards.
    FONT |= BOLD;
    int w = VA_TextIndex(x, y, text, index, active);
    FONT = font;
    return w;
}

int VA_TextIndexUO(int x, int y, const char *text, const char *lower, const char *upper, int *active)
{
    if (AREA < 0)
        return 0;
    bool u = (FONT & BOLD) != 0;
    int s = u ? 2 : 0, index_font = u ? 0x11002 : 0x1002;
    int w = index_block(x, y, text, nullptr, active, u ? 0x11000 : 0x1000, index_font, s);
    int colour = colour_of(active);
    int e = 0;
    // The lower index follows the base text; the upper one comes after it, 5 pixels higher, pulled
    // back 1 pixel when there is a lower one.
    if (lower && *lower) {
        add_text(x + w + 1, y + 1, lower, index_font, colour);
        w += VATxtPixLen(lower, index_font) + 1;
        e = 1;
    }
    if (upper && *upper) {
        add_text(x + w - e, y - 5, upper, index_font, colour);
        w += VATxtPixLen(upper, 0x1002) - e;
    }
    return w;
}

// The centre of the current area: the mean of the left and right edges of
// its registration, or, for an area without one, the middle of its visible
// width.
static int centre_x()
{
    // A registration from 0 to 600 gives a centre of 300.
    if (const VA_AREAINFO *info = VA_AreaInfo(AREA))
        return (info->x1 + info->x2) / 2;
    int w = 0, h = 0;
    Inquire_Scrollable_View_Area_Size(AREA, &w, &h);
    return w / 2;
}

int VA_TextZentriert(int y, const char *text, int *active)
{
    if (AREA < 0)
        return 0;
    int w = VATxtPixLen(text, FONT);
    // The text starts half its width left of the centre.
    add_text(centre_x() - round_away(w / 2.0), y, text, FONT, colour_of(active));
    return w;
}

int VA_TextBZentriert(int y, const char *text, int *active)
{
    int font = FONT;
    int w = VA_TextZentriert(y, text, active);
    // FONT is put back after the call.
    FONT = font;
    return w;
}

} // extern "C"
