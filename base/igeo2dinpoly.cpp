// Plane geometry: point in polygon by counting the crossings of a half-line
// towards a far point, the boundary length of one polygon inside another and
// the raster estimate of the overlap area of two polygons.
#include "igeo2dinpoly.h"

#include "igeo2d.h"
#include "igeo2dgerade.h"
#include "isort.h"
#include "kvxalloc.h"

#include <math.h>
#include <stdlib.h>

// 1 when P lies within 1e-5 of the edge i -> j and within its extent.
static int aufKante(const double *x, const double *y, int i, int j, double px, double py)
{
    double a = WinkelSteigungGerade(x[i], y[i], x[j], y[j]);
    double abstand = fabs((py - y[j]) * cos(a) - (px - x[j]) * sin(a));
    return abstand < 1e-5 && iGeoAufStrecke(px, py, x[i], y[i], x[j], y[j], 5);
}

// Crossings of the half-line from P in the direction (dx, dy): 0 or 1 for
// even or odd, -1 when the half-line runs through a vertex and must be
// tilted. Every vertex is put on a side of the half-line's line once, by the
// sign of one cross product, so the two edges at a vertex always agree.
static int kreuzungen(int n, const double *x, const double *y, double px, double py, double dx,
                      double dy)
{
    int zahl = 0;
    for (int i = 0; i < n; i++) {
        int j = (i + 1) % n;
        double oi = dx * (y[i] - py) - dy * (x[i] - px);
        double oj = dx * (y[j] - py) - dy * (x[j] - px);
        if (oi == 0.0 && dx * (x[i] - px) + dy * (y[i] - py) >= 0.0)
            return -1;
        if (oj == 0.0 && dx * (x[j] - px) + dy * (y[j] - py) >= 0.0)
            return -1;
        if (!((oi > 0.0 && oj < 0.0) || (oi < 0.0 && oj > 0.0)))
            continue;
        double t = oi / (oi - oj);
        double qx = x[i] + t * (x[j] - x[i]), qy = y[i] + t * (y[j] - y[i]);
        if (dx * (qx - px) + dy * (qy - py) > 0.0)
            zahl++;
    }
    return zahl % 2;
}

// The horizontal test with half-open edges: decides every point, used when
// no tilt of the half-line misses all vertices.
static int kreuzungenWaagerecht(int n, const double *x, const double *y, double px, double py)
{
    int innen = 0;
    for (int i = 0, j = n - 1; i < n; j = i++) {
        if ((y[i] > py) != (y[j] > py) &&
            px < (x[j] - x[i]) * (py - y[i]) / (y[j] - y[i]) + x[i])
            innen = !innen;
    }
    return innen;
}

// Sorts points along an edge by their parameter t.
struct EdgePt {
    double t, x, y;
};

static int nachT(const void *a, const void *b)
{
    double ta = ((const EdgePt *)a)->t, tb = ((const EdgePt *)b)->t;
    return ta < tb ? -1 : (ta > tb ? 1 : 0);
}

extern "C" {

int PunktInPolygon(int n, const double *x, const double *y, double px, double py)
{
    if (n < 1 || !x || !y)
        return 0;
    for (int i = 0; i < n; i++)
        if (aufKante(x, y, i, (i + 1) % n, px, py))
            return 2;

    double X = x[MinMax(n, x, 1)], Y = y[MinMax(n, y, 1)];
    X = X > 1.0 ? 2.0 * X : 1.0;
    Y = Y > 1.0 ? 2.0 * Y : 1.0;
    // Each vertex blocks at most one direction; every tilt gives a new one.
    for (int versuch = 0; versuch < n + 8; versuch++) {
        if (!isfinite(X) || !isfinite(Y))
            break;
        int r = kreuzungen(n, x, y, px, py, X - px, Y - py);
        if (r >= 0)
            return r;
        Y *= 2.0;
        // A vertical half-line stays vertical however far it reaches: the
        // far point moves sideways as well.
        if (fabs(X - px) < 1e-5)
            X = 2.0 * fabs(X) + 1.0;
    }
    return kreuzungenWaagerecht(n, x, y, px, py);
}

double LaengePolygon1inPolygon2(int n1, const double *x1, const double *y1, int n2,
                                const double *x2, const double *y2)
{
    if (n1 < 1 || n2 < 1 || !x1 || !y1 || !x2 || !y2)
        return 0.0;
    EdgePt *pt = (EdgePt *)iRealloc_(NULL, (size_t)n2 * sizeof(EdgePt), 0);
    double laenge = 0.0;
    double vx = x1[n1 - 1], vy = y1[n1 - 1];
    int vIn = PunktInPolygon(n2, x2, y2, vx, vy) != 0;
    for (int k = 0; k < n1; k++) {
        double cx = x1[k], cy = y1[k];
        int cIn = PunktInPolygon(n2, x2, y2, cx, cy) != 0;
        IGEO_GERADE g1 = iGeoGerade(vx, vy, cx, cy);
        double ex = cx - vx, ey = cy - vy, ee = ex * ex + ey * ey;
        int m = 0;
        for (int i = 0; i < n2 && m < n2; i++) {
            int j = (i + 1) % n2;
            IGEO_GERADE g2 = iGeoGerade(x2[i], y2[i], x2[j], y2[j]);
            double sx, sy;
            if (iGeoSchnitt(&g1, &g2, &sx, &sy))
                continue;
            if (!iGeoAufStrecke(sx, sy, x2[i], y2[i], x2[j], y2[j], 5) ||
                !iGeoAufStrecke(sx, sy, vx, vy, cx, cy, 5))
                continue;
            pt[m].t = ee > 0.0 ? ((sx - vx) * ex + (sy - vy) * ey) / ee : 0.0;
            pt[m].x = sx;
            pt[m].y = sy;
            m++;
        }
        if (m == 0) {
            if (vIn && cIn)
                laenge += sqrt(ee);
        } else {
            // The crossings in order from the previous point to the current
            // one; each stretch between them counts when its middle lies in
            // polygon 2. That holds for edges that cross polygon 2 several
            // times, touch a vertex or run along its boundary.
            qsort(pt, (size_t)m, sizeof(EdgePt), nachT);
            double ax = vx, ay = vy;
            for (int q = 0; q <= m; q++) {
                double bx = q < m ? pt[q].x : cx, by = q < m ? pt[q].y : cy;
                double l = hypot(bx - ax, by - ay);
                if (l > 0.0 && PunktInPolygon(n2, x2, y2, (ax + bx) / 2.0, (ay + by) / 2.0))
                    laenge += l;
                ax = bx;
                ay = by;
            }
        }
        vx = cx;
        vy = cy;
        vIn = cIn;
    }
    iFreeN_(&pt);
    return laenge;
}

int SchnittflaechePolygonPolygon2(int n1, const double *x1, const double *y1, int n2,
                                  const double *x2, const double *y2, double *area,
                                  double *width, double *height)
{
    double flaeche = 0.0, breite = -2e100, hoehe = -2e100;
    int rc = 0;
    if (n1 >= 1 && n2 >= 1 && x1 && y1 && x2 && y2) {
        double xmin = 1e100, xmax = -1e100, ymin = 1e100, ymax = -1e100;
        for (int i = 0; i < n1 + n2; i++) {
            double px = i < n1 ? x1[i] : x2[i - n1], py = i < n1 ? y1[i] : y2[i - n1];
            xmin = fmin(xmin, px);
            xmax = fmax(xmax, px);
            ymin = fmin(ymin, py);
            ymax = fmax(ymax, py);
        }
        double w = xmax - xmin, h = ymax - ymin;
        // A box without width or height holds no area, and its raster would
        // have no cells.
        if (w > 0.0 && h > 0.0 && isfinite(w) && isfinite(h)) {
            int zeilen, spalten;
            double zh, sb;
            if (w > h) {
                zeilen = 100;
                zh = h * 0.01;
                double s = w * 100.0 / h;
                spalten = s > 200.0 ? 200 : (int)s;
                sb = w / spalten;
            } else {
                double z = h * 100.0 / w;
                zeilen = z > 200.0 ? 200 : (int)z;
                spalten = 100;
                sb = w * 0.01;
                zh = h / zeilen;
            }
            double zelle = sb * zh;
            double hxmin = 1e100, hxmax = -1e100, hymin = 1e100, hymax = -1e100;
            for (int r = 0; r < zeilen; r++) {
                double cy = ymin + zh / 2.0 + r * zh;
                for (int s = 0; s < spalten; s++) {
                    double cx = xmin + sb / 2.0 + s * sb;
                    if (PunktInPolygon(n1, x1, y1, cx, cy) && PunktInPolygon(n2, x2, y2, cx, cy)) {
                        flaeche += zelle;
                        hxmin = fmin(hxmin, cx);
                        hxmax = fmax(hxmax, cx);
                        hymin = fmin(hymin, cy);
                        hymax = fmax(hymax, cy);
                    }
                }
            }
            if (hxmax >= hxmin) {
                breite = hxmax - hxmin;
                hoehe = hymax - hymin;
            }
            rc = flaeche > 0.0;
        }
    }
    if (area)
        *area = flaeche;
    if (width)
        *width = breite;
    if (height)
        *height = hoehe;
    return rc;
}

double SchnittflaechePolygonPolygon(int n1, const double *x1, const double *y1, int n2,
                                    const double *x2, const double *y2)
{
    double a;
    return SchnittflaechePolygonPolygon2(n1, x1, y1, n2, x2, y2, &a, NULL, NULL) ? a : 0.0;
}

} // extern "C"
