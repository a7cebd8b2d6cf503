// Drawing into the current view area from world coordinates: the
// transformation to pixels, lines, rectangles, circles and arcs, polygons,
// fills and the dimension line.
#include "vadraw.h"
#include "pixround_p.h"

#include "scview.h"
#include "vatext.h"

#include "base/igeo2d.h"
#include "base/kvxalloc.h"
#include "platform/velkdraw.h"

#include <math.h>
#include <stdlib.h>
#include <string.h>

// The world-to-pixel transformation: VA_Transform scales a point by VAM, subtracts (VADX, VADY)
// and turns it by VAALPHA radians.
double VADX = 0;
double VADY = 0;
double VAALPHA = 0;
double VAM = 1.0;
// VA_Linie, and every outline built on it, draws only while this is 1; the dimension line ignores
// it.
int DLINE = 1;
// Grown with iRealloc_ on each polygon fill and kept between calls; the draw callback falls back
// on them for a member with no data of its own.
int NKI = 0;
int *XI = nullptr;
int *YI = nullptr;

static const double PI = 3.14159265358979323846;
static const double DEG5 = 5.0 * PI / 180.0;
enum { ARC_POINTS = 73 };

// A polygon fill member's own vertices and colour.
struct FillPolygon {
    int n;
    int colour;
    // The block is allocated with room for 2n ints past the header, so the array runs beyond its
    // single declared element.
    int xy[1]; // n x values, then n y values
};

static void to_pixels(double x, double y, int *px, int *py)
{
    VA_Transform(&x, &y);
    *px = round_away(x);
    *py = round_away(y);
}

// A line member between two world points, whatever the line switch says.
static void line(double x1, double y1, double x2, double y2)
{
    // Used by the dimension line, so that it shows even when VA_LinieDSet has switched lines off.
    int a, b, c, d;
    to_pixels(x1, y1, &a, &b);
    to_pixels(x2, y2, &c, &d);
    Add_Line_to_Scrollable_View_Area(VA_GetArea(), a, b, c, d, VA_GetFgc());
}

static void free_polygon(void *data)
{
    free(data);
}

extern "C" {

void VA_TransformParamSet(double dx, double dy, double alpha, double scale)
{
    VADX = dx;
    VADY = dy;
    VAALPHA = alpha;
    VAM = scale;
}

double VA_Mastab(void)
{
    return VAM;
}

void VA_Transform(double *x, double *y)
{
    // The turn is by minus VAALPHA: with VAM 1, no shift and VAALPHA pi/2, the point (1, 0)
    // becomes (0, -1).
    double X = *x * VAM - VADX, Y = *y * VAM - VADY;
    double c = cos(VAALPHA), s = sin(VAALPHA);
    *x = X * c + Y * s;
    *y = Y * c - X * s;
}

void VA_TransformR(double *x, double *y)
{
    // Undoes VA_Transform by turning back by plus VAALPHA, adding the shift and dividing by VAM,
    // so (0, -1) returns to (1, 0) in the example above.
    double c = cos(VAALPHA), s = sin(VAALPHA);
    double px = *x, py = *y;
    *x = (px * c - py * s + VADX) / VAM;
    *y = (px * s + py * c + VADY) / VAM;
}

double VA_DotLenGet(double x1, double y1, double x2, double y2)
{
    VA_Transform(&x1, &y1);
    VA_Transform(&x2, &y2);
    // Turning keeps lengths, so the result is VAM times the world distance: VAM 2 and the points
    // (0, 0) and (3, 4) give 10.
    return hypot(x2 - x1, y2 - y1);
}

void VA_LinieDSet(int flag)
{
    DLINE = flag;
}

void VA_Linie(double x1, double y1, double x2, double y2)
{
    if (DLINE == 1)
        line(x1, y1, x2, y2);
}

void VA_Rechteck(double x1, double y1, double x2, double y2)
{
    VA_Linie(x1, y1, x2, y1);
    VA_Linie(x2, y1, x2, y2);
    VA_Linie(x2, y2, x1, y2);
    VA_Linie(x1, y2, x1, y1);
}

void VA_RechteckFill(double x1, double y1, double x2, double y2)
{
    int a, b, c, d;
    to_pixels(x1, y1, &a, &b);
    to_pixels(x2, y2, &c, &d);
    Add_Rectangle_to_Scrollable_View_Area(VA_GetArea(), a, b, c, d, VA_GetBgc());
}

void VA_Kreis(double xm, double ym, double r)
{
    double px[72], py[72], t = 0;
    for (int k = 0; k < 72; ++k, t += DEG5) {
        px[k] = k ? xm + r * cos(t) : xm + r;
        py[k] = k ? ym + r * sin(t) : ym;
    }
    for (int k = 1; k < 72; ++k)
        VA_Linie(px[k - 1], py[k - 1], px[k], py[k]);
    VA_Linie(px[71], py[71], px[0], py[0]);
}

void VA_KreisAbschnitt(double xm, double ym, double r, double a1, double a2)
{
    if (a1 >= a2)
        return;
    double px[ARC_POINTS], py[ARC_POINTS];
    int n = 0;
    for (double t = a1; t < a2 && n < ARC_POINTS; t += DEG5, ++n) {
        px[n] = xm + r * cos(t);
        py[n] = ym + r * sin(t);
    }
    for (int k = 1; k < n; ++k) {
        // A point 72 exists only when the arc spans more than a full turn, where it lies on point
        // 0, so the last segment is drawn to point 0.
        if (k == 72)
            VA_Linie(px[71], py[71], px[0], py[0]);
        else
            VA_Linie(px[k - 1], py[k - 1], px[k], py[k]);
    }
}

void VA_KreisFill(double xm, double ym, double r)
{
    // Larger radii get smaller steps. Each band is an axis-parallel rectangle with half sizes r
    // sin t and r cos t around the centre, and together the bands approximate the disc.
    double step = r < 10 ? PI / 32 : r >= 100 ? PI / 128 : PI / 64;
    // The angle as a multiple of the step, so that the last band is the
    // one that reaches a quarter turn exactly.
    for (int k = 0;; ++k) {
        double t = k * step;
        VA_RechteckFill(xm + r * sin(t), ym + r * cos(t), xm - r * sin(t), ym - r * cos(t));
        if (t + step >= PI / 2)
            break;
    }
}

void VA_Poly(int n, const double *x, const double *y)
{
    if (n < 1 || !x || !y)
        return;
    for (int i = 0; i + 1 < n; ++i)
        VA_Linie(x[i], y[i], x[i + 1], y[i + 1]);
    VA_Linie(x[n - 1], y[n - 1], x[0], y[0]);
}

void VA_PolyFill(int n, const double *x, const double *y)
{
    if (n < 1 || !x || !y)
        return;
    // The globals are set before the area check, so they hold these vertices even when no member
    // is added.
    NKI = n;
    XI = (int *)iRealloc_(XI, (size_t)n * sizeof *XI, 0);
    YI = (int *)iRealloc_(YI, (size_t)n * sizeof *YI, 0);
    int minx = 0, miny = 0;
    for (int i = 0; i < n; ++i) {
        to_pixels(x[i], y[i], &XI[i], &YI[i]);
        if (XI[i] < minx)
            minx = XI[i];
        if (YI[i] < miny)
            miny = YI[i];
    }
    int area = VA_GetArea();
    if (area < 0 || area >= SCVIEW_MAX || SCVIEW[area].ps_handle < 0)
        return;
    // Each fill member keeps its own vertices and colour: a later fill
    // must not change what an earlier one draws.
    FillPolygon *own = (FillPolygon *)malloc(sizeof(FillPolygon) + sizeof(int) * (2 * (size_t)n));
    if (!own)
        return;
    own->n = n;
    own->colour = VA_GetBgc();
    memcpy(own->xy, XI, sizeof(int) * (size_t)n);
    memcpy(own->xy + n, YI, sizeof(int) * (size_t)n);
    Add_DrawFunc_to_Scrollable_View_Area(area, 0, 0, minx, miny, own, _drawfunc_pxFill);
    SCVIEW[area].last->free_data = free_polygon;
}

void _drawfunc_pxFill(int x1, int y1, int x2, int y2, void *data)
{
    const FillPolygon *own = (const FillPolygon *)data;
    // A member with no data draws the last polygon stored in NKI, XI and YI, in the background
    // colour current at drawing time.
    int n = own ? own->n : NKI;
    const int *xs = own ? own->xy : XI, *ys = own ? own->xy + n : YI;
    if (n < 1 || !xs || !ys)
        return;
    int colour = pxQFgc();
    pxFgc(own ? own->colour : VA_GetBgc());
    // The vertices are shifted by (x1, y1) into a scratch copy. If the copy cannot be allocated,
    // only the line is drawn, and the foreground colour is still restored.
    int *sx = (int *)malloc(sizeof(int) * 2 * (size_t)n);
    if (sx) {
        int *sy = sx + n;
        for (int i = 0; i < n; ++i) {
            sx[i] = xs[i] + x1;
            sy[i] = ys[i] + y1;
        }
        pxFill(n, sx, sy);
        free(sx);
    }
    pxLine(x1, y1, x2, y2);
    pxFgc(colour);
}

void VA_Masslinie(int mode, double x1, double y1, double x2, double y2, double h)
{
    double scratch = 0;
    // Modes 0 and 3 take y1 and y2 as pixels, and modes 1 and 3 take x1 and x2 as pixels, turned
    // back with the other coordinate 0: with VAALPHA 0, VAM 2 and VADY 10, pixel y 30 becomes 20.
    if (mode == 0 || mode == 3) {
        VA_TransformR(&scratch, &y1);
        VA_TransformR(&scratch, &y2);
    }
    if (mode == 1 || mode == 3) {
        VA_TransformR(&x1, &scratch);
        VA_TransformR(&x2, &scratch);
    }
    double e = 5 / VAM, hh = h / VAM;
    double alpha = WinkelSteigungGerade(x1, y1, x2, y2);
    double ax[2] = {x1, x2}, ay[2] = {y1, y2};
    TransformXYL(ax, ay, 2, 0, 0, -alpha, 1);
    double s = ax[1] >= ax[0] ? e : -e;
    // In the frame turned by minus alpha, three segments are built: the line lengthened by e past
    // each end, and at each end a stroke from ay - e to ay + hh. They are turned back by alpha
    // before drawing.
    double px[6] = {ax[0] - s, ax[1] + s, ax[0], ax[0], ax[1], ax[1]};
    double py[6] = {ay[0], ay[1], ay[0] - e, ay[0] + hh, ay[1] - e, ay[1] + hh};
    TransformXYL(px, py, 6, 0, 0, alpha, 1);
    for (int k = 0; k < 6; k += 2)
        line(px[k], py[k], px[k + 1], py[k + 1]);
}

} // extern "C"
