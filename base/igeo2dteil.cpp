// Plane geometry: cutting a polygon by a line, dropping reflex corners and
// zero-length edges, and counting self-intersections.
#include "igeo2dteil.h"

#include "igeo2d.h"
#include "igeo2dgerade.h"
#include "iround.h"
#include "kvxalloc.h"

#include <math.h>
#include <string.h>

// Keeps the points for which bleibt() holds, decided on the polygon as
// passed in, and writes them to the front of the arrays; the count kept.
// When none is kept the arrays stay as they were.
static int behalte(int n, double *x, double *y,
                   int (*bleibt)(int n, const double *x, const double *y, int i))
{
    if (n < 1 || !x || !y)
        return 0;
    char *keep = (char *)iRealloc_(NULL, (size_t)n, 1);
    for (int i = 0; i < n; i++)
        keep[i] = (char)bleibt(n, x, y, i);
    double *wx = (double *)iRealloc_(NULL, (size_t)n * sizeof(double), 0);
    double *wy = (double *)iRealloc_(NULL, (size_t)n * sizeof(double), 0);
    int k = 0;
    for (int i = 0; i < n; i++) {
        if (keep[i]) {
            wx[k] = x[i];
            wy[k] = y[i];
            k++;
        }
    }
    if (k > 0) {
        memcpy(x, wx, (size_t)k * sizeof(double));
        memcpy(y, wy, (size_t)k * sizeof(double));
    }
    iFreeN_(&keep);
    iFreeN_(&wx);
    iFreeN_(&wy);
    return k;
}

// A corner that turns left or goes straight on (counter-clockwise).
static int linksOderGerade(int n, const double *x, const double *y, int k)
{
    int v = k == 0 ? n - 1 : k - 1, w = k == n - 1 ? 0 : k + 1;
    return (x[k] - x[v]) * (y[w] - y[k]) - (y[k] - y[v]) * (x[w] - x[k]) >= 0.0;
}

// A point apart from its successor (5 decimals).
static int nichtWieNaechster(int n, const double *x, const double *y, int j)
{
    int w = j == n - 1 ? 0 : j + 1;
    return !iGeoGleich(x[j], y[j], x[w], y[w], 5);
}

extern "C" {

int TeilPolygon(int n, const double *x, const double *y, const double *lx, const double *ly,
                int *count, double **px, double **py)
{
    if (count)
        *count = 0;
    if (n < 1 || !x || !y || !lx || !ly || !px || !py)
        return 0;
    // Every corner and one crossing per edge: the most that can be taken.
    int cap = 2 * n, k = 0, rc = 0;
    iGeoFeld(px, cap);
    iGeoFeld(py, cap);
    double a = WinkelSteigungGerade(lx[0], ly[0], lx[1], ly[1]);
    double c = cos(a), s = sin(a);
    IGEO_GERADE gl = iGeoGerade(lx[0], ly[0], lx[1], ly[1]);
    for (int i = 0; i < n; i++) {
        int j = (i + 1) % n;
        double seite = c * (y[i] - ly[0]) - s * (x[i] - lx[0]);
        if (roundXY(seite, 4) > 0.0 && k < cap) {
            (*px)[k] = x[i];
            (*py)[k] = y[i];
            k++;
        }
        IGEO_GERADE ge = iGeoGerade(x[i], y[i], x[j], y[j]);
        double sx, sy;
        if (!iGeoSchnitt(&gl, &ge, &sx, &sy) && iGeoAufStrecke(sx, sy, x[i], y[i], x[j], y[j], 8) &&
            k < cap) {
            (*px)[k] = sx;
            (*py)[k] = sy;
            k++;
            rc = 1;
        }
    }
    if (count)
        *count = k;
    return rc;
}

int MakePolygonKonvex(int n, double *x, double *y)
{
    return behalte(n, x, y, linksOderGerade);
}

int PolygonNulllinenRed(int n, double *x, double *y)
{
    return behalte(n, x, y, nichtWieNaechster);
}

int PolygonUeberschneidungCheck(int n, const double *x, const double *y, int closed)
{
    if (n < 2 || !x || !y)
        return 0;
    int kanten = closed ? n : n - 1, zahl = 0;
    for (int i = 0; i < kanten; i++) {
        int i2 = (i + 1) % n;
        IGEO_GERADE gi = iGeoGerade(x[i], y[i], x[i2], y[i2]);
        for (int k = i + 1; k < kanten; k++) {
            int k2 = (k + 1) % n;
            IGEO_GERADE gk = iGeoGerade(x[k], y[k], x[k2], y[k2]);
            double sx, sy;
            if (iGeoSchnitt(&gi, &gk, &sx, &sy))
                continue;
            if (!iGeoAufStrecke(sx, sy, x[i], y[i], x[i2], y[i2], 5) ||
                !iGeoAufStrecke(sx, sy, x[k], y[k], x[k2], y[k2], 5))
                continue;
            if (iGeoGleich(sx, sy, x[i], y[i], 5) || iGeoGleich(sx, sy, x[i2], y[i2], 5))
                continue;
            zahl++;
        }
    }
    return zahl;
}

} // extern "C"
