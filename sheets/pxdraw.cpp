// Drawing on the current sheet in user coordinates: the transformation to
// pixels, line width and type, fill patterns, and the points, lines, bands,
// rectangles, circles, polygons, arrows, coordinate cross and texts.
#include "pxdraw.h"
#include "pixround_p.h"

#include "sheettools.h"

#include "base/igeo2d.h"
#include "base/kvxalloc.h"
#include "platform/velkdraw.h"

#include <math.h>
#include <stdlib.h>
#include <string.h>

double PXDX = 0;
double PXDY = 0;
double PXALPHA = 0;
// Scales of 1 with zero shift and rotation leave user coordinates equal to pixels until
// PXTransformParam is called.
double PXMX = 1.0;
double PXMY = 1.0;
// Kept here as well as handed to pxSLn, because segment chooses its way of drawing by it.
int LINIENTYP = 0;

// BOLD is a flag bit in font numbers that PXTextPixLen strips. The 73 circle points are 72 steps
// of 5 degrees plus the point at 360 degrees, which repeats the first.
enum { BOLD = 0x10000, CIRCLE_POINTS = 73 };
static const double PI = 3.14159265358979323846;
static const double DEG5 = 5.0 * PI / 180.0;

// Pixel coordinates of a user point, rounded halves away from zero.
static void to_pixels(double x, double y, int *px, int *py)
{
    // Example: 2.5 becomes 3 and -2.5 becomes -3.
    PXTransform(&x, &y);
    *px = round_away(x);
    *py = round_away(y);
}

// One segment by the line rule: nothing for width 0, a thin line for 1, a
// thick line for solid lines and widths above 3; widths 2 and 3 of a
// patterned type as parallel thin lines, each starting its pattern afresh.
static void segment(double x1, double y1, double x2, double y2)
{
    // Width 0 is tested before any transformation, so nothing at all is drawn.
    if (DLINE == 0)
        return;
    int X1, Y1, X2, Y2;
    to_pixels(x1, y1, &X1, &Y1);
    to_pixels(x2, y2, &X2, &Y2);
    if (DLINE == 1) {
        pxLine(X1, Y1, X2, Y2);
        return;
    }
    if (LINIENTYP == 0 || DLINE > 3) {
        pxTkLn(X1, Y1, X2, Y2, DLINE);
        return;
    }
    // Mostly horizontal lines are doubled by moving them in y, steep ones by moving them in x.
    bool flat = abs(X2 - X1) > abs(Y2 - Y1);
    for (int i = 0; i < DLINE; ++i) {
        // k runs 1, 0 for width 2 and 1, 0, -1 for width 3, so the lines lie around the true one.
        int k = 1 - i;
        pxSLn(LINIENTYP);
        if (flat)
            pxLine(X1, Y1 + k, X2, Y2 + k);
        else
            pxLine(X1 + k, Y1, X2 + k, Y2);
    }
}

// Fills the n user points as a polygon (int arrays of the counted heap).
static void fill_user(int n, const double *x, const double *y)
{
    // With n < 1 nothing is allocated or drawn.
    if (n < 1)
        return;
    int *xs = (int *)iRealloc_(nullptr, (size_t)n * sizeof(int), 1);
    int *ys = (int *)iRealloc_(nullptr, (size_t)n * sizeof(int), 1);
    for (int i = 0; i < n; ++i)
        to_pixels(x[i], y[i], &xs[i], &ys[i]);
    pxFill(n, xs, ys);
    iFreeN_(&xs);
    iFreeN_(&ys);
}

// The 73 points of a circle at 5 degree steps, in user coordinates.
static void circle_points(double xc, double yc, double r, double *x, double *y)
{
    for (int i = 0; i < CIRCLE_POINTS; ++i) {
        x[i] = xc + r * cos(i * DEG5);
        y[i] = yc + r * sin(i * DEG5);
    }
}

static void pattern_rows(int a, int b, int c, int d)
{
    int rows[16];
    // The four given rows are repeated four times to make the 16 rows that pxSUFA takes.
    for (int i = 0; i < 16; i += 4) {
        rows[i] = a;
        rows[i + 1] = b;
        rows[i + 2] = c;
        rows[i + 3] = d;
    }
    pxSUFA(rows);
}

extern "C" {

void PXTransformParam(double dx, double dy, double alpha, double mx, double my)
{
    PXDX = dx;
    PXDY = dy;
    PXALPHA = alpha;
    PXMX = mx;
    PXMY = my;
}

// A point is shifted by -(PXDX, PXDY), turned by -PXALPHA and then scaled; e.g. alpha 0, PXDX 10,
// PXMX 2 maps x = 15 to 10. A single coordinate is only scaled, with no shift, as for a length.
void PXTransform(double *x, double *y)
{
    if (x && y) {
        double c = cos(PXALPHA), s = sin(PXALPHA);
        double u = *x - PXDX, v = *y - PXDY;
        *x = (u * c + v * s) * PXMX;
        *y = (v * c - u * s) * PXMY;
    } else if (x) {
        *x *= PXMX;
    } else if (y) {
        *y *= PXMY;
    }
}

// Undoes PXTransform step by step: divide by the scales, turn by +PXALPHA, add the shift. With
// either pointer null, nothing changes.
void PXTransformR(double *x, double *y)
{
    if (!x || !y)
        return;
    double c = cos(PXALPHA), s = sin(PXALPHA);
    double u = *x / PXMX, v = *y / PXMY;
    *x = u * c - v * s + PXDX;
    *y = v * c + u * s + PXDY;
}

double PXMastabX(void)
{
    return PXMX;
}

double PXMastabY(void)
{
    return PXMY;
}

double PXGetDotLen(double x1, double y1, double x2, double y2)
{
    PXTransform(&x1, &y1);
    PXTransform(&x2, &y2);
    return hypot(x2 - x1, y2 - y1);
}

// Not checked; segment treats 0, 1, 2 to 3 and above 3 differently.
void PXLinienstaerke(int width)
{
    DLINE = width;
}

void PXLinienTypSet(int type)
{
    LINIENTYP = type;
    pxSLn(type);
}

int PXLinienTypGet(void)
{
    return LINIENTYP;
}

void PXSetPatternTransparent(void)
{
    pattern_rows(0x5555, 0x0000, 0x5555, 0x0000);
}

void PXSetPatternWasser(void)
{
    pattern_rows(0x0810, 0x0660, 0x9189, 0x6006);
}

void PXSetPatternVLast(void)
{
    pattern_rows(0x1111, 0x1111, 0x1111, 0x1111);
}

// The bold bit is removed before the font is selected; e.g. a measured 40 gives 43, or 45 for
// bold.
int PXTextPixLen(const char *text, int font)
{
    int bold = (font & BOLD) ? 2 : 0;
    Pop_RFont(font & ~BOLD);
    int l = Get_TextLength(text);
    Push_RFont();
    return l + 3 + bold;
}

void PXDot(double x, double y)
{
    // The radius is half the line width rounded: widths 1 and 2 give 1 (a single pixel), 3 and 4
    // give 2, 5 gives 3. Here the centre is truncated, not rounded.
    int r = (int)(DLINE * 0.5 + 0.5);
    double X = x, Y = y;
    PXTransform(&X, &Y);
    if (r <= 1) {
        pxDot((int)X, (int)Y);
        return;
    }
    int xs[CIRCLE_POINTS], ys[CIRCLE_POINTS];
    for (int i = 0; i < CIRCLE_POINTS; ++i) {
        xs[i] = round_away(X + r * cos(i * DEG5));
        ys[i] = round_away(Y + r * sin(i * DEG5));
    }
    // 72 points: the 73rd would repeat the first.
    pxFill(72, xs, ys);
}

void PXLinie(double x1, double y1, double x2, double y2)
{
    segment(x1, y1, x2, y2);
}

void PXLinieD(double x1, double y1, double x2, double y2, double width, const int *pattern)
{
    // Lines with less than 1e-5 of x extent are treated as vertical, so there is no division by
    // zero.
    double phi = fabs(x2 - x1) >= 1e-5 ? atan((y2 - y1) / (x2 - x1)) : PI / 2;
    // The corners lie width / 2 across the line on each side; e.g. a horizontal line (phi 0) gives
    // ox = 0, oy = width / 2.
    double ox = sin(phi) * width / 2, oy = cos(phi) * width / 2;
    double x[4] = {x1 - ox, x2 - ox, x2 + ox, x1 + ox};
    double y[4] = {y1 + oy, y2 + oy, y2 - oy, y1 - oy};
    if (pattern)
        pxSUFA(pattern);
    fill_user(4, x, y);
    // The fill pattern is reset after the band only when one was set.
    if (pattern)
        pxSFA(0);
}

void PXRechteck(double x1, double y1, double x2, double y2)
{
    segment(x1, y1, x2, y1);
    segment(x2, y1, x2, y2);
    segment(x2, y2, x1, y2);
    segment(x1, y2, x1, y1);
}

void PXRechteckSP(double xc, double yc, double w, double h)
{
    double x1 = xc - w / 2, y1 = yc - h / 2;
    PXRechteck(x1, y1, x1 + w, y1 + h);
}

// Corners are rounded to pixels and filled directly; the line width plays no part.
void PXRechteckFill(double x1, double y1, double x2, double y2)
{
    int a, b, c, d;
    to_pixels(x1, y1, &a, &b);
    to_pixels(x2, y2, &c, &d);
    pxRect(a, b, c, d);
}

void PXRechteckFillSP(double xc, double yc, double w, double h)
{
    double x1 = xc - w / 2, y1 = yc - h / 2;
    PXRechteckFill(x1, y1, x1 + w, y1 + h);
}

void PXRechteckClr(double x1, double y1, double x2, double y2)
{
    int colour = pxQFgc();
    pxFgc(-1);
    PXRechteckFill(x1, y1, x2, y2);
    pxFgc(colour);
}

void PXKreis(double xc, double yc, double r)
{
    double x[CIRCLE_POINTS], y[CIRCLE_POINTS];
    circle_points(xc, yc, r, x, y);
    // 72 segments; the last one is closed to point 0, which equals point 72.
    for (int i = 1; i < CIRCLE_POINTS; ++i) {
        int j = i == CIRCLE_POINTS - 1 ? 0 : i;
        segment(x[i - 1], y[i - 1], x[j], y[j]);
    }
}

void PXKreisFill(double xc, double yc, double r)
{
    double x[CIRCLE_POINTS], y[CIRCLE_POINTS];
    circle_points(xc, yc, r, x, y);
    fill_user(CIRCLE_POINTS - 1, x, y);
}

// Closed: the last point joins the first. n <= 0 draws nothing.
void PXPoly(int n, const double *x, const double *y)
{
    for (int i = 0; i < n; ++i) {
        int j = i + 1 < n ? i + 1 : 0;
        segment(x[i], y[i], x[j], y[j]);
    }
}

void PXPolyFill(int n, const double *x, const double *y)
{
    fill_user(n, x, y);
}

void PXPfeil(double x1, double y1, double x2, double y2, double headLength, double headWidth, int filled)
{
    double d = hypot(x2 - x1, y2 - y1);
    // The head is limited to the arrow's length and its width to the head length; e.g. d = 5,
    // headLength 10, headWidth 8 gives L = W = 5.
    double L = headLength < d ? headLength : d;
    double W = headWidth < L ? headWidth : L;
    double phi = WinkelSteigungGerade(x1, y1, x2, y2);
    double x[4] = {x1, x2, x2, x2}, y[4] = {y1, y2, y2, y2};
    // Along the arrow, the head's back corners lie L behind the tip.
    TransformXYL(x, y, 4, 0, 0, phi, 1);
    x[2] -= L;
    y[2] -= W / 2;
    x[3] -= L;
    y[3] += W / 2;
    TransformXYL(x, y, 4, 0, 0, -phi, 1);
    segment(x[0], y[0], x[1], y[1]);
    // Only the head is filled; the shaft is always a segment drawn with the line rules.
    if (filled == 1) {
        double hx[3] = {x[1], x[2], x[3]}, hy[3] = {y[1], y[2], y[3]};
        fill_user(3, hx, hy);
    } else {
        segment(x[2], y[2], x[1], y[1]);
        segment(x[3], y[3], x[1], y[1]);
    }
}

void PXKos(double x0, double y0, const char *xText, const char *yText, double xLen, double yLen, double angle,
           double scale)
{
    // Axis lengths and the head size of 10 are divided by scale.
    double s = 1 / scale, A = 10 * s;
    double x[2] = {0, xLen * s}, y[2] = {0, yLen * s};
    TransformXYR(x, y, 2, x0, y0, angle, 1);
    // The arrows end at the transformed points, one along x at y[0], one along y at x[0].
    PXPfeil(x[0], y[0], x[1], y[0], A, 0.8 * A, 1);
    PXPfeil(x[0], y[0], x[0], y[1], A, 0.8 * A, 1);
    int X, Y;
    if (yText) {
        Pop_RFont(0x1000);
        to_pixels(x[0] + 0.6 * A, y[1], &X, &Y);
        pxText(X, Y, yText, (int)strlen(yText));
        Push_RFont();
    }
    if (xText) {
        Pop_RFont(0x1000);
        to_pixels(x[1], y[0] - 0.6 * A, &X, &Y);
        pxText(X, Y, xText, (int)strlen(xText));
        Push_RFont();
    }
}

// Bold writes the text a second time one pixel to the right.
void _PXText(double x, double y, const char *text, int font, int bold)
{
    if (!text)
        return;
    int X, Y, n = (int)strlen(text);
    to_pixels(x, y, &X, &Y);
    Pop_RFont(font);
    pxText(X, Y, text, n);
    if (bold)
        pxText(X + 1, Y, text, n);
    Push_RFont();
}

void PXText(double x, double y, const char *text, int font)
{
    _PXText(x, y, text, font, 0);
}

void PXTextFett(double x, double y, const char *text, int font)
{
    _PXText(x, y, text, font, 1);
}

void PXTextRechts(double x, double y, const char *text, int font)
{
    if (!text)
        return;
    Pop_RFont(font);
    int X, Y;
    to_pixels(x, y, &X, &Y);
    // The length without the 3 added by PXTextPixLen; the text starts that length minus 2 to the
    // left; e.g. measured 40, not bold, starts at X - 38.
    int length = PXTextPixLen(text, font) - 3;
    pxText(X - (length - 2), Y, text, (int)strlen(text));
    Push_RFont();
}

void PXTextAlign(double x, double y, const char *text, int font, int vertical, int horizontal)
{
    if (!text)
        return;
    // Example: vertical 4, horizontal 1 give 16 + 4 + 192 = 212.
    int code = (vertical == 0 ? 8 : vertical == 4 ? 16 : 32) + (horizontal == 1 ? 4 : horizontal == 4 ? 2 : 1) + 192;
    int X, Y;
    to_pixels(x, y, &X, &Y);
    Pop_RFont(font);
    pxBTxt(X - 5, Y - 5, X + 5, Y + 5, text, (int)strlen(text), code);
    Push_RFont();
}

} // extern "C"
