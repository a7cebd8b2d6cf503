// Plane geometry: intersection points of polygon edges with lines, segments
// and other polygons, into grown counted arrays or arrays of ten.
#include "igeo2dpolyschnitt.h"

#include "igeo2dgerade.h"
#include "kvxalloc.h"

#include <math.h>

// Counts the edges: n for a closed polygon, n - 1 for an open one, and 0 when there are no points
// or an array is null. For example, 4 points give 4 edges when closed and 3 when open; a closed
// single point gives one edge from the point to itself.
static int kantenZahl(int n, const double *x, const double *y, int closed)
{
    if (n < 1 || !x || !y)
        return 0;
    return closed ? n : n - 1;
}

// The line against every edge, up to cap points; a point equal to the one
// taken before it (at the given decimals) is not counted again.
static int polygonGerade(int n, const double *x, const double *y, int closed, const double *lx,
                         const double *ly, double *ox, double *oy, int cap, int stellen)
{
    int kanten = kantenZahl(n, x, y, closed), k = 0;
    if (!lx || !ly)
        return 0;
    // The line is built once, and every edge is tested against it.
    IGEO_GERADE gl = iGeoGerade(lx[0], ly[0], lx[1], ly[1]);
    for (int i = 0; i < kanten && k < cap; i++) {
        // j wraps to 0, so the closing edge n-1 -> 0 is visited only when kanten equals n.
        int j = (i + 1) % n;
        IGEO_GERADE ge = iGeoGerade(x[i], y[i], x[j], y[j]);
        double sx, sy;
        // A nonzero result from iGeoSchnitt means no single crossing, for example parallel lines,
        // and the edge adds nothing.
        if (iGeoSchnitt(&gl, &ge, &sx, &sy))
            continue;
        // Only the edge bounds the point, at 8 decimals, because the line itself has no ends.
        if (!iGeoAufStrecke(sx, sy, x[i], y[i], x[j], y[j], 8))
            continue;
        // Only the point kept just before is compared. A vertex that the line passes through is
        // found on both of its edges and kept once, but equal points further apart in the list all
        // stay.
        if (k > 0 && iGeoGleich(sx, sy, ox[k - 1], oy[k - 1], stellen))
            continue;
        ox[k] = sx;
        oy[k] = sy;
        k++;
    }
    return k;
}

// Like polygonGerade, but the point must lie both on the edge and on the segment 1-2 (5 decimals),
// and repeats are not dropped. A vertex lying on the segment therefore comes once for each of its
// two edges.
static int polygonStrecke(int n, const double *x, const double *y, int closed, double x1,
                          double y1, double x2, double y2, double *ox, double *oy, int cap)
{
    int kanten = kantenZahl(n, x, y, closed), k = 0;
    IGEO_GERADE gs = iGeoGerade(x1, y1, x2, y2);
    for (int i = 0; i < kanten && k < cap; i++) {
        int j = (i + 1) % n;
        IGEO_GERADE ge = iGeoGerade(x[i], y[i], x[j], y[j]);
        double sx, sy;
        if (iGeoSchnitt(&gs, &ge, &sx, &sy))
            continue;
        if (iGeoAufStrecke(sx, sy, x[i], y[i], x[j], y[j], 5) &&
            iGeoAufStrecke(sx, sy, x1, y1, x2, y2, 5)) {
            ox[k] = sx;
            oy[k] = sy;
            k++;
        }
    }
    return k;
}

extern "C" {

int SchnittpunktPolygonGerade(int n, const double *x, const double *y, int closed,
                              const double *lx, const double *ly, double **px, double **py)
{
    if (!px || !py)
        return 0;
    int kanten = kantenZahl(n, x, y, closed), k = 0;
    if (kanten > 0 && lx && ly) {
        // Each edge gives at most one point, so kanten entries are enough for the fill below.
        iGeoFeld(px, kanten);
        iGeoFeld(py, kanten);
        // Duplicates are judged at 6 decimals here but at 5 in the form with arrays of ten.
        k = polygonGerade(n, x, y, closed, lx, ly, *px, *py, kanten, 6);
    }
    // The arrays are trimmed to the points found; with no edges or no line, k stays 0 and they are
    // emptied.
    iGeoFeld(px, k);
    iGeoFeld(py, k);
    return k;
}

int SchnittpunktPolygonGerade10(int n, const double *x, const double *y, int closed,
                                const double *lx, const double *ly, double *ox, double *oy)
{
    if (!ox || !oy)
        return 0;
    // The caller's arrays must hold 10 entries; the scan stops once 10 points are taken.
    return polygonGerade(n, x, y, closed, lx, ly, ox, oy, 10, 5);
}

int SchnittpunktPolygonStrecke(int n, const double *x, const double *y, int closed, double x1,
                               double y1, double x2, double y2, double **px, double **py)
{
    if (!px || !py)
        return 0;
    int kanten = kantenZahl(n, x, y, closed), k = 0;
    if (kanten > 0) {
        iGeoFeld(px, kanten);
        iGeoFeld(py, kanten);
        k = polygonStrecke(n, x, y, closed, x1, y1, x2, y2, *px, *py, kanten);
        // The same vertex found on the first and on the closing edge.
        if (closed && k >= 2 && (*px)[k - 1] == (*px)[0] && (*py)[k - 1] == (*py)[0])
            k--;
    }
    // Trimming comes after the closing-edge check, so the dropped duplicate is also cut from the
    // arrays.
    iGeoFeld(px, k);
    iGeoFeld(py, k);
    return k;
}

int SchnittpunktPolygonStrecke10(int n, const double *x, const double *y, int closed,
                                 double x1, double y1, double x2, double y2, double *ox,
                                 double *oy)
{
    if (!ox || !oy)
        return 0;
    // Unlike the growing form, this form keeps a closing-edge duplicate.
    return polygonStrecke(n, x, y, closed, x1, y1, x2, y2, ox, oy, 10);
}

int SchnittpunktPolygonPolygon(int na, const double *xa, const double *ya, int closedA, int nb,
                               const double *xb, const double *yb, int closedB, double **px,
                               double **py)
{
    if (!px || !py)
        return 0;
    int kanten = kantenZahl(na, xa, ya, closedA);
    if (kanten <= 0) {
        iGeoFeld(px, 0);
        iGeoFeld(py, 0);
        return 0;
    }
    // The first guess is na + nb entries, and it is doubled whenever more are needed. With na = 3
    // and nb = 4, cap is 7; if k = 6 and an edge brings 4 new points, it grows to 14.
    int cap = na + (nb > 0 ? nb : 0), k = 0;
    iGeoFeld(px, cap);
    iGeoFeld(py, cap);
    double *tx = NULL, *ty = NULL;
    for (int i = 0; i < kanten; i++) {
        int j = (i + 1) % na;
        // Each edge of a is treated as a segment against polygon b. tx and ty are reused, replaced
        // on every call, and freed once after the loop.
        int m = SchnittpunktPolygonStrecke(nb, xb, yb, closedB, xa[i], ya[i], xa[j], ya[j], &tx, &ty);
        int start = 0;
        // Adjacent edges of a share a vertex, so a first point equal to the last one kept is
        // skipped.
        if (k > 0 && m > 0 && tx[0] == (*px)[k - 1] && ty[0] == (*py)[k - 1])
            start = 1;
        if (k + m - start > cap) {
            // Room for every point found: the arrays grow as needed.
            while (cap < k + m - start)
                cap *= 2;
            iGeoFeld(px, cap);
            iGeoFeld(py, cap);
        }
        for (int q = start; q < m; q++) {
            (*px)[k] = tx[q];
            (*py)[k] = ty[q];
            k++;
        }
    }
    iFreeN_(&tx);
    iFreeN_(&ty);
    iGeoFeld(px, k);
    iGeoFeld(py, k);
    return k;
}

} // extern "C"
