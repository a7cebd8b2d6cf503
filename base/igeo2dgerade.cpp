// Slope form of lines, their intersection, the rounded range test and the
// counted result arrays of the plane-geometry routines.
#include "igeo2dgerade.h"

#include "iround.h"
#include "kvxalloc.h"

#include <math.h>

extern "C" {

IGEO_GERADE iGeoGerade(double px, double py, double qx, double qy)
{
    IGEO_GERADE g;
    double dx = px - qx;
    g.x0 = px;
    if (dx > -1e-5 && dx < 1e-5) {
        g.senkrecht = 1;
        g.m = IGEO_SENKRECHT;
        g.b = 0.0;
    } else {
        g.senkrecht = 0;
        g.m = (qy - py) / (qx - px);
        g.b = py - g.m * px;
    }
    return g;
}

int iGeoSchnitt(const IGEO_GERADE *g1, const IGEO_GERADE *g2, double *x, double *y)
{
    if (g1->senkrecht && g2->senkrecht)
        return 1;
    double sx, sy;
    if (g1->senkrecht) {
        sx = g1->x0;
        sy = g2->b + g2->m * sx;
    } else if (g2->senkrecht) {
        sx = g2->x0;
        sy = g1->b + g1->m * sx;
    } else {
        if (fabs(g1->m - g2->m) < 1e-5)
            return 1;
        sx = (g2->b - g1->b) / (g1->m - g2->m);
        sy = g1->b + g1->m * sx;
    }
    // Slopes of almost vertical lines over huge coordinates can overflow;
    // such a pair has no usable point.
    if (!isfinite(sx) || !isfinite(sy))
        return 1;
    if (x)
        *x = sx;
    if (y)
        *y = sy;
    return 0;
}

int iGeoImBereich(double v, double a, double b, int k)
{
    return (roundXY(a - v, k) <= 0.0 && roundXY(v - b, k) <= 0.0) ||
           (roundXY(b - v, k) <= 0.0 && roundXY(v - a, k) <= 0.0);
}

int iGeoAufStrecke(double x, double y, double x1, double y1, double x2, double y2, int k)
{
    return iGeoImBereich(x, x1, x2, k) && iGeoImBereich(y, y1, y2, k);
}

int iGeoGleich(double x1, double y1, double x2, double y2, int k)
{
    return roundXY(x1 - x2, k) == 0.0 && roundXY(y1 - y2, k) == 0.0;
}

void iGeoFeld(double **p, int n)
{
    if (!p)
        return;
    if (n <= 0) {
        iFreeN_(p);
        return;
    }
    *p = (double *)iRealloc_(*p, (size_t)n * sizeof(double), 0);
}

} // extern "C"
