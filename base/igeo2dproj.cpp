/* Plane geometry: points on lines, sideways shift, projections and the
 * distance of a point from a line. */
#include "igeo2dproj.h"

#include "igeo2d.h"
#include "igeo2drahmen.h"
#include "iround.h"

#include <math.h>


void PunktAufGerade(double x1, double y1, double x2, double y2, double d, int fromEnd,
                    double *x, double *y)
{
    IGeoRahmen r(x1, y1, x2, y2);
    // The point keeps point 1's across coordinate and moves d along the line. With 1 = (0,0), 2 =
    // (3,4) and d = 5, u goes from 0 to 5, giving back (3,4).
    double u = fromEnd ? r.u(x2, y2) : r.u(x1, y1);
    r.zurueck(u + d, r.v(x1, y1), x, y);
}

int PunktAufStrecke(double x1, double y1, double x2, double y2, double d, double *x, double *y)
{
    IGeoRahmen r(x1, y1, x2, y2);
    // For d <= 0 the step starts at point 2, so d = 0 gives point 2 itself.
    double u = d > 0.0 ? r.u(x1, y1) : r.u(x2, y2);
    r.zurueck(u + d, r.v(x1, y1), x, y);
    double laenge = sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
    return laenge < fabs(d) ? 1 : 0;
}

int PunktLiegtAufStrecke(double x1, double y1, double x2, double y2, double px, double py,
                         int decimals)
{
    double abweichung;
    // The deviation is measured in y at px along the line, not perpendicular to it.
    if (x1 != x2) {
        double yg = y1 + (y2 - y1) / (x2 - x1) * (px - x1);
        abweichung = fabs(yg - py);
    } else if (y1 != y2) {
        /* A vertical line has no y at a given x: the point lies on it when
         * its x is that of the line. */
        abweichung = fabs(px - x1);
    } else {
        abweichung = fabs(y2 - py);
    }
    // A non-finite deviation, for example from overflow, counts as not on the line.
    if (!isfinite(abweichung))
        return 0;
    return roundXY(abweichung, decimals) == 0.0 ? 1 : 0;
}

void ParallelverschiebungStrecke(double *x1, double *y1, double *x2, double *y2, double d)
{
    if (!x1 || !y1 || !x2 || !y2)
        return;
    IGeoRahmen r(*x1, *y1, *x2, *y2);
    double ua = r.u(*x1, *y1), va = r.v(*x1, *y1);
    double ub = r.u(*x2, *y2), vb = r.v(*x2, *y2);
    // Positive v lies to the left of 1->2, so adding d to both v values shifts the segment left.
    r.zurueck(ua, va + d, x1, y1);
    r.zurueck(ub, vb + d, x2, y2);
}

double ProjektionPolygonGerade(int n, const double *x, const double *y, double alpha)
{
    if (n < 1 || !x || !y)
        return 2e100;
    double c = cos(alpha), s = sin(alpha);
    double lo = 1e100, hi = -1e100;
    for (int i = 0; i < n; i++) {
        // p is the position along alpha; the result is the spread between the largest and smallest
        // p. For (0,0) and (3,4) with alpha 0, the result is 3.
        double p = x[i] * c + y[i] * s;
        if (p < lo)
            lo = p;
        if (p > hi)
            hi = p;
    }
    return fabs(hi - lo);
}

void ProjektionPolygonGeradeKoord(int n, double *x, double *y, double x1, double y1, double x2,
                                  double y2)
{
    if (n < 1 || !x || !y)
        return;
    IGeoRahmen r(x1, y1, x2, y2);
    double v1 = r.v(x1, y1);
    // Each point keeps its own u and takes the line's v, which moves it straight onto the line.
    for (int i = 0; i < n; i++)
        r.zurueck(r.u(x[i], y[i]), v1, &x[i], &y[i]);
}

double AbstandPunktGerade(double px, double py, double x1, double y1, double x2, double y2)
{
    IGeoRahmen r(x1, y1, x2, y2);
    // The across offset from point 2, in the line's frame, is made non-negative.
    return fabs((py - y2) * r.c - (px - x2) * r.s);
}
