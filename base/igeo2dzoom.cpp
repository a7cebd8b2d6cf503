// Plane geometry: polygons of circles and rectangles, extents, enlargement
// about the centroid and parallel offsets of line chains.
#include "igeo2dzoom.h"

#include "igeo2d.h"
#include "igeo2dgerade.h"
#include "igeo2dinpoly.h"
#include "iround.h"
#include "kvxalloc.h"
#include "polyquer.h"

#include <math.h>
#include <string.h>

static const double PI = 3.141592653589793;

// The left normal of the edge p -> q scaled to d; a zero-length edge goes
// by (d, 0), and an offset below 1e-5 is none.
static void kantenVersatz(double px, double py, double qx, double qy, double d, double *ox,
                          double *oy)
{
    *ox = *oy = 0.0;
    if (fabs(d) < 1e-5)
        return;
    double l = hypot(qx - px, qy - py);
    if (l == 0.0) {
        *ox = d;
        return;
    }
    *ox = -d * (qy - py) / l;
    *oy = d * (qx - px) / l;
}

// The intersection of the lines a1-a2 and b1-b2, or the midpoint of m1 and
// m2 when they are parallel.
static void eckpunkt(double a1x, double a1y, double a2x, double a2y, double b1x, double b1y,
                     double b2x, double b2y, double m1x, double m1y, double m2x, double m2y,
                     double *x, double *y)
{
    IGEO_GERADE ga = iGeoGerade(a1x, a1y, a2x, a2y), gb = iGeoGerade(b1x, b1y, b2x, b2y);
    if (iGeoSchnitt(&ga, &gb, x, y)) {
        *x = (m1x + m2x) / 2.0;
        *y = (m1y + m2y) / 2.0;
    }
}

// 1 with the centroid when there are points to move; else 0 with the
// result in *rc: 0 for no points, -1 for a polygon without area.
static int mitSchwerpunkt(int n, const double *x, const double *y, double *cx, double *cy, int *rc)
{
    *rc = 0;
    if (n <= 0 || !x || !y)
        return 0;
    if (Polygon_Schwerpunkt(n, x, y, cx, cy) != 0) {
        *rc = -1;
        return 0;
    }
    return 1;
}

extern "C" {

int GetPolygonKreis(double r, double xc, double yc, int n, double *x, double *y)
{
    // Fewer than three corners enclose no area: sin(2pi/n) would be 0.
    if (n < 3 || !x || !y)
        return -1;
    double phi = 2.0 * PI / n;
    double R = r * sqrt(phi / sin(phi));
    for (int i = 0; i < n; i++) {
        x[i] = xc + R * cos(i * phi);
        y[i] = yc + R * sin(i * phi);
    }
    return 0;
}

void GetPolygonRechteck(double width, double height, double xc, double yc, double *x, double *y)
{
    if (!x || !y)
        return;
    double w = width / 2.0, h = height / 2.0;
    x[0] = xc - w;
    y[0] = yc - h;
    x[1] = xc + w;
    y[1] = yc - h;
    x[2] = xc + w;
    y[2] = yc + h;
    x[3] = xc - w;
    y[3] = yc + h;
}

int GetPolygonMinMax(int n, const double *x, const double *y, double *xmin, double *ymin,
                     double *xmax, double *ymax)
{
    double a = 1e100, b = 1e100, c = -1e100, d = -1e100;
    for (int i = 0; x && y && i < n; i++) {
        a = fmin(a, x[i]);
        b = fmin(b, y[i]);
        c = fmax(c, x[i]);
        d = fmax(d, y[i]);
    }
    if (xmin)
        *xmin = a;
    if (ymin)
        *ymin = b;
    if (xmax)
        *xmax = c;
    if (ymax)
        *ymax = d;
    return 0;
}

int PolygonZoom(int n, double *x, double *y, double factor)
{
    double cx, cy;
    int rc;
    if (!mitSchwerpunkt(n, x, y, &cx, &cy, &rc))
        return rc;
    for (int i = 0; i < n; i++) {
        x[i] = cx + factor * (x[i] - cx);
        y[i] = cy + factor * (y[i] - cy);
    }
    return 0;
}

// Away from 0 by d: negative values lose d, then positive ones gain it;
// a value on 0 (to 4 decimals) stays.
static double wegVonNull(double v, double d)
{
    if (roundXY(v, 4) < 0.0)
        v -= d;
    if (roundXY(v, 4) > 0.0)
        v += d;
    return v;
}

int PolygonZoomDXDY(int n, double *x, double *y, double dx, double dy)
{
    double cx, cy;
    int rc;
    if (!mitSchwerpunkt(n, x, y, &cx, &cy, &rc))
        return rc;
    for (int i = 0; i < n; i++) {
        x[i] = cx + wegVonNull(x[i] - cx, dx);
        y[i] = cy + wegVonNull(y[i] - cy, dy);
    }
    return 0;
}

int PolygonZoomDL(int n, double *x, double *y, double dl)
{
    double cx, cy;
    int rc;
    if (!mitSchwerpunkt(n, x, y, &cx, &cy, &rc))
        return rc;
    double *wx = (double *)iRealloc_(NULL, (size_t)n * sizeof(double), 0);
    double *wy = (double *)iRealloc_(NULL, (size_t)n * sizeof(double), 0);
    for (int i = 0; i < n; i++) {
        wx[i] = x[i] - cx;
        wy[i] = y[i] - cy;
    }
    for (int i = 0; i < n; i++) {
        int v = i == 0 ? n - 1 : i - 1, w = i == n - 1 ? 0 : i + 1;
        double a1 = WinkelSteigungGerade(wx[v], wy[v], wx[i], wy[i]);
        double a2 = WinkelSteigungGerade(wx[w], wy[w], wx[i], wy[i]);
        double b = (a1 + a2) / 2.0;
        double ox = dl * cos(b), oy = dl * sin(b);
        // The bisector points either way; the corner goes to the side that
        // lies outside.
        if (PunktInPolygon(n, wx, wy, wx[i] + ox, wy[i] + oy) != 0) {
            ox = -ox;
            oy = -oy;
        }
        x[i] = wx[i] + ox + cx;
        y[i] = wy[i] + oy + cy;
    }
    iFreeN_(&wx);
    iFreeN_(&wy);
    return 0;
}

void ParallelverschiebungGeradenzug(double *x, double *y, int n, double d)
{
    int m = n < 0 ? -n : n;
    if (m < 2 || m > 99 || !x || !y)
        return;
    int geschlossen = n < 0;
    // The points as passed in: every edge is offset from them.
    double *px = (double *)iRealloc_(NULL, (size_t)m * sizeof(double), 0);
    double *py = (double *)iRealloc_(NULL, (size_t)m * sizeof(double), 0);
    memcpy(px, x, (size_t)m * sizeof(double));
    memcpy(py, y, (size_t)m * sizeof(double));

    double ox, oy;
    kantenVersatz(px[0], py[0], px[1], py[1], d, &ox, &oy);
    x[0] = px[0] + ox;
    y[0] = py[0] + oy;
    x[1] = px[1] + ox;
    y[1] = py[1] + oy;
    if (m > 2) {
        for (int k = 1; k <= m - 2; k++) {
            kantenVersatz(px[k], py[k], px[k + 1], py[k + 1], d, &ox, &oy);
            double ax = px[k] + ox, ay = py[k] + oy, bx = px[k + 1] + ox, by = py[k + 1] + oy;
            // Point k: where the previous edge's shifted line meets this one.
            eckpunkt(x[k - 1], y[k - 1], x[k], y[k], ax, ay, bx, by, x[k], y[k], ax, ay, &x[k],
                     &y[k]);
            x[k + 1] = bx;
            y[k + 1] = by;
        }
        if (geschlossen) {
            int l = m - 1;
            kantenVersatz(px[l], py[l], px[0], py[0], d, &ox, &oy);
            double lx = px[l] + ox, ly = py[l] + oy, fx = px[0] + ox, fy = py[0] + oy;
            eckpunkt(lx, ly, fx, fy, x[0], y[0], x[1], y[1], x[0], y[0], fx, fy, &x[0], &y[0]);
            eckpunkt(lx, ly, fx, fy, x[l - 1], y[l - 1], x[l], y[l], x[l], y[l], lx, ly, &x[l],
                     &y[l]);
        }
    }
    iFreeN_(&px);
    iFreeN_(&py);
}

} // extern "C"
