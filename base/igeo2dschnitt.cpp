// Plane geometry: intersections of lines, segments and half-lines in slope
// form, and the overlap of parallel segments.
#include "igeo2dschnitt.h"

#include "igeo2d.h"
#include "igeo2dgerade.h"
#include "igeo2dproj.h"
#include "iround.h"
#include "isort.h"

#include <math.h>

// Only the outputs that are not null are written.
static void setze(double *x, double *y, double vx, double vy)
{
    if (x)
        *x = vx;
    if (y)
        *y = vy;
}

extern "C" {

int SchnittpunktGeradeGerade(double x1, double y1, double x2, double y2, double x3, double y3,
                             double x4, double y4, double *x, double *y)
{
    IGEO_GERADE g1 = iGeoGerade(x1, y1, x2, y2), g2 = iGeoGerade(x3, y3, x4, y4);
    double sx, sy;
    // The return is inverted: 1 with (0,0) when there is no single crossing, 0 with the point
    // otherwise.
    if (iGeoSchnitt(&g1, &g2, &sx, &sy)) {
        setze(x, y, 0.0, 0.0);
        return 1;
    }
    setze(x, y, sx, sy);
    return 0;
}

int SchnittpunktStreckeStrecke(double x1, double y1, double x2, double y2, double x3, double y3,
                               double x4, double y4, double *x, double *y)
{
    IGEO_GERADE g1 = iGeoGerade(x1, y1, x2, y2), g2 = iGeoGerade(x3, y3, x4, y4);
    double sx, sy;
    // The crossing is written even when it lies outside a segment; only the return, 1 or 0, tells
    // whether it lies within both at 5 decimals.
    if (iGeoSchnitt(&g1, &g2, &sx, &sy)) {
        setze(x, y, 0.0, 0.0);
        return 0;
    }
    setze(x, y, sx, sy);
    return iGeoAufStrecke(sx, sy, x1, y1, x2, y2, 5) && iGeoAufStrecke(sx, sy, x3, y3, x4, y4, 5);
}

int SchnittpunktHalbgeradeStrecke(double x1, double y1, double x2, double y2, double x3,
                                  double y3, double x4, double y4, double *x, double *y)
{
    // The far end lies beyond every coordinate in either direction, so that
    // figures at large negative coordinates are reached as well.
    const double werte[] = {x1, y1, x2, y2, x3, y3, x4, y4};
    double groesst = 1000.0;
    for (double v : werte)
        if (fabs(v) > groesst)
            groesst = fabs(v);
    double ex, ey;
    // The far end lies 1000 times the largest absolute coordinate (at least 1000) along 1->2. If
    // every coordinate is within 1000, it lies 1e6 from point 1.
    PunktAufGerade(x1, y1, x2, y2, 1000.0 * groesst, 0, &ex, &ey);
    return SchnittpunktStreckeStrecke(x1, y1, ex, ey, x3, y3, x4, y4, x, y);
}

int SchnittpunktGeradeStrecke(double *x, double *y, const double *lx, const double *ly,
                              const double *sx, const double *sy)
{
    if (!lx || !ly || !sx || !sy)
        return 0;
    IGEO_GERADE gl = iGeoGerade(lx[0], ly[0], lx[1], ly[1]);
    IGEO_GERADE gs = iGeoGerade(sx[0], sy[0], sx[1], sy[1]);
    double px, py;
    if (!iGeoSchnitt(&gl, &gs, &px, &py)) {
        setze(x, y, px, py);
        // 1 when the crossing lies on the segment (8 decimals), else 0.
        return iGeoAufStrecke(px, py, sx[0], sy[0], sx[1], sy[1], 8);
    }
    setze(x, y, 0.0, 0.0);
    double a = WinkelSteigungGerade(lx[0], ly[0], lx[1], ly[1]);
    double d = fabs((sy[0] - ly[1]) * cos(a) - (sx[0] - lx[1]) * sin(a));
    // With no single crossing, 2 means the segment's first point lies on the line (collinear at 8
    // decimals), and 0 means parallel and apart.
    return roundXY(d, 8) == 0.0 ? 2 : 0;
}

int LineInto(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
             double y4, double *xFrom, double *yFrom, double *xTo, double *yTo)
{
    // Each coordinate pair is sorted on its own: the segments become the
    // rising diagonals of their boxes, and only the extents are compared.
    if (x1 > x2)
        swap(&x1, &x2);
    if (y1 > y2)
        swap(&y1, &y2);
    if (x3 > x4)
        swap(&x3, &x4);
    if (y3 > y4)
        swap(&y3, &y4);
    IGEO_GERADE g1 = iGeoGerade(x1, y1, x2, y2), g2 = iGeoGerade(x3, y3, x4, y4);
    // Both vertical passes; otherwise both must be non-vertical with slopes within 1e-5.
    if (!(g1.senkrecht && g2.senkrecht)) {
        if (g1.senkrecht != g2.senkrecht || fabs(g1.m - g2.m) >= 1e-5)
            return 0;
    }

    double xa, xe;
    // The x overlap starts at the larger of the two starts. For 0..4 and 2..6, xa = 2 and xe = 4.
    // xFrom and xTo are written before the y tests, so they can be set when 0 is returned.
    if (x3 <= x1 && x1 <= x4)
        xa = x1;
    else if (x1 <= x3 && x3 <= x2)
        xa = x3;
    else
        return 0;
    xe = x2 < x4 ? x2 : x4;
    setze(xFrom, xTo, xa, xe);

    // Horizontal segments overlap only at the same height.
    if (!g1.senkrecht && fabs(g1.m) < 1e-5) {
        if (y1 != y3)
            return 0;
        setze(yFrom, yTo, y3, y3);
        return 1;
    }
    double ya;
    // The y overlap is found the same way as the x overlap.
    if (y3 <= y1 && y1 <= y4)
        ya = y1;
    else if (y1 < y3 && y3 <= y2)
        ya = y3;
    else
        return 0;
    setze(yFrom, yTo, ya, y2 < y4 ? y2 : y4);
    return 1;
}

} // extern "C"
