// Plane geometry of circles: intersections with lines, segments, half-lines
// and polygons, the overlap of two circles and point tests.
#include "igeo2dkreis.h"

#include "igeo2d.h"
#include "igeo2dgerade.h"
#include "igeo2dproj.h"
#include "igeo2drahmen.h"
#include "iround.h"

#include <math.h>

static const double PI = 3.141592653589793;


// The two points of the segment's line that lie on the segment, with or
// without those on its end points.
static int kreisStrecke(double xc, double yc, double r, const double *sx, const double *sy,
                        int endpunkte, double *ox, double *oy)
{
    if (!sx || !sy || !ox || !oy)
        return 0;
    ox[0] = ox[1] = oy[0] = oy[1] = 0.0;
    double px[2], py[2];
    if (SchnittpunktKreisGerade(xc, yc, r, sx, sy, px, py) < 2)
        return 0;
    int k = 0;
    for (int i = 0; i < 2; i++) {
        if (!iGeoAufStrecke(px[i], py[i], sx[0], sy[0], sx[1], sy[1], 5))
            continue;
        if (!endpunkte && (iGeoGleich(px[i], py[i], sx[0], sy[0], 5) ||
                           iGeoGleich(px[i], py[i], sx[1], sy[1], 5)))
            continue;
        ox[k] = px[i];
        oy[k] = py[i];
        k++;
    }
    return k;
}

// The polygon's edges against the circle, appending up to cap points; with
// stopAt10 the scan ends after the edge that reaches 10 points.
static int polygonKreis(int n, const double *x, const double *y, int closed, double xc,
                        double yc, double r, double *ox, double *oy, int cap, int stopAt10)
{
    if (n < 2 || !x || !y)
        return 0;
    int kanten = closed ? n : n - 1, k = 0;
    for (int i = 0; i < kanten; i++) {
        int j = (i + 1) % n;
        double lx[2] = {x[i], x[j]}, ly[2] = {y[i], y[j]};
        double px[2], py[2];
        if (SchnittpunktKreisGerade(xc, yc, r, lx, ly, px, py) == 2) {
            for (int m = 0; m < 2 && k < cap; m++) {
                if (iGeoAufStrecke(px[m], py[m], x[i], y[i], x[j], y[j], 5)) {
                    ox[k] = px[m];
                    oy[k] = py[m];
                    k++;
                }
            }
        }
        if (stopAt10 && k >= 10)
            break;
    }
    return k;
}

extern "C" {

int SchnittpunktKreisGerade(double xc, double yc, double r, const double *lx, const double *ly,
                            double *ox, double *oy)
{
    if (!lx || !ly || !ox || !oy)
        return 0;
    IGeoRahmen f(lx[0], ly[0], lx[1], ly[1]);
    double uc = f.u(xc, yc), vc = f.v(xc, yc);
    double ua = f.u(lx[0], ly[0]), va = f.v(lx[0], ly[0]);
    double ub = f.u(lx[1], ly[1]), vb = f.v(lx[1], ly[1]);
    // The turned line is horizontal but for rounding; its own direction
    // takes that up.
    double b = WinkelSteigungGerade(ua, va, ub, vb);
    double d = (vc - vb) * cos(b) - (uc - ub) * sin(b);
    double e = fabs(d) - r;
    if (!isfinite(e) || roundXY(e, 5) > 0.0)
        return 0;
    if (roundXY(fabs(e), 5) == 0.0) {
        f.zurueck(uc, va, &ox[0], &oy[0]);
        ox[1] = ox[0];
        oy[1] = oy[0];
        return 1;
    }
    double h = sqrt(r * r - d * d);
    f.zurueck(uc - h, va, &ox[0], &oy[0]);
    f.zurueck(uc + h, va, &ox[1], &oy[1]);
    return 2;
}

int SchnittpunktKreisStrecke(double xc, double yc, double r, const double *sx, const double *sy,
                             double *ox, double *oy)
{
    return kreisStrecke(xc, yc, r, sx, sy, 1, ox, oy);
}

int SchnittpunktKreisStreckeX(double xc, double yc, double r, const double *sx,
                              const double *sy, int endpoints, double *ox, double *oy)
{
    return kreisStrecke(xc, yc, r, sx, sy, endpoints, ox, oy);
}

int SchnittpunktKreisHalbgerade(double xc, double yc, double r, const double *hx,
                                const double *hy, double *ox, double *oy)
{
    if (!hx || !hy || !ox || !oy)
        return 0;
    // The far end lies beyond the circle and both points in any direction.
    const double werte[] = {hx[0], hy[0], hx[1], hy[1], fabs(xc) + fabs(r), fabs(yc) + fabs(r)};
    double groesst = 1000.0;
    for (double v : werte)
        if (fabs(v) > groesst)
            groesst = fabs(v);
    double sx[2] = {hx[0], 0.0}, sy[2] = {hy[0], 0.0};
    PunktAufGerade(hx[0], hy[0], hx[1], hy[1], 1000.0 * groesst, 0, &sx[1], &sy[1]);
    return kreisStrecke(xc, yc, r, sx, sy, 1, ox, oy);
}

int SchnittpunktPolygonKreis(int n, const double *x, const double *y, int closed, double xc,
                             double yc, double r, double **px, double **py)
{
    if (!px || !py)
        return 0;
    int kanten = n < 2 || !x || !y ? 0 : (closed ? n : n - 1);
    int k = 0;
    if (kanten > 0) {
        iGeoFeld(px, 2 * kanten);
        iGeoFeld(py, 2 * kanten);
        k = polygonKreis(n, x, y, closed, xc, yc, r, *px, *py, 2 * kanten, 0);
    }
    iGeoFeld(px, k);
    iGeoFeld(py, k);
    return k;
}

int SchnittpunktPolygonKreis10(int n, const double *x, const double *y, int closed, double xc,
                               double yc, double r, double *ox, double *oy)
{
    if (!ox || !oy)
        return 0;
    return polygonKreis(n, x, y, closed, xc, yc, r, ox, oy, 10, 1);
}

int SchnittflaecheKreisKreis2(double r1, double r2, double d, double *area, double *width,
                              double *chord)
{
    double a = 0.0, w = 0.0, c = 0.0;
    int rc = 0;
    if (r1 >= 0.0 && r2 >= 0.0 && d >= 0.0 && isfinite(r1 + r2 + d) && r1 + r2 - d >= 0.0) {
        rc = 1;
        w = r1 + r2 - d;
        if (r1 + d <= r2) {
            a = PI * r1 * r1;
            w = c = 2.0 * r1;
        } else if (r2 + d <= r1) {
            a = PI * r2 * r2;
            w = c = 2.0 * r2;
        } else {
            // Here both radii and the distance are positive. Heron's product
            // and the sines are held in their ranges against rounding.
            double s = (r1 + r2 + d) / 2.0;
            double heron = s * (s - r1) * (s - r2) * (s - d);
            c = 4.0 / d * sqrt(heron > 0.0 ? heron : 0.0);
            double q1 = fmin(c / (2.0 * r1), 1.0), q2 = fmin(c / (2.0 * r2), 1.0);
            double phi1 = 2.0 * asin(q1), phi2 = 2.0 * asin(q2);
            double a1 = 0.5 * r1 * r1 * (phi1 - sin(phi1));
            double a2 = 0.5 * r2 * r2 * (phi2 - sin(phi2));
            double mitte = sqrt(d * d + c * c / 4.0);
            // The smaller circle's centre on the larger one's side of the
            // chord: the smaller circle gives more than half of itself.
            if (r2 < r1 && mitte < r1) {
                double sq = sin(phi1 / 4.0);
                w = sq * sq * 2.0 * r1 + r2;
                a2 = PI * r2 * r2 - a2;
            } else if (r1 < r2 && mitte < r2) {
                double sq = sin(phi2 / 4.0);
                w = sq * sq * 2.0 * r2 + r1;
                a1 = PI * r1 * r1 - a1;
            }
            a = a1 + a2;
        }
    }
    if (area)
        *area = a;
    if (width)
        *width = w;
    if (chord)
        *chord = c;
    return rc;
}

double SchnittflaecheKreisKreis(double r1, double r2, double d)
{
    double a;
    return SchnittflaecheKreisKreis2(r1, r2, d, &a, NULL, NULL) ? a : 0.0;
}

int PunktInKreis(double xc, double yc, double r, double px, double py)
{
    double f = sqrt((px - xc) * (px - xc) + (py - yc) * (py - yc)) - r;
    if (roundXY(fabs(f), 5) == 0.0)
        return 2;
    return roundXY(f, 5) < 0.0 ? 1 : 0;
}

} // extern "C"
