// Cross-section values of a polygon from sums over its edges of
// c(i) = y(i)·z(i+1) − y(i+1)·z(i).
#include "polyquer.h"

#include <math.h>

// Every function here gives its empty result unless there is at least one point and both arrays
// are given.
static int gueltig(int n, const double *y, const double *z)
{
    return n >= 1 && y && z;
}

// Σ c(i)·g(edge i) over all edges, closing edge included; 0 for no points.
static double kantenSumme(int n, const double *y, const double *z,
                          double (*g)(double yi, double zi, double yj, double zj))
{
    // j wraps to 0 at i = n - 1, so the closing edge is summed; for n = 1 the one edge joins a
    // point to itself, so c and the sum are 0.
    if (!gueltig(n, y, z))
        return 0.0;
    double s = 0.0;
    for (int i = 0; i < n; i++) {
        int j = (i + 1) % n;
        s += (y[i] * z[j] - y[j] * z[i]) * g(y[i], z[i], y[j], z[j]);
    }
    return s;
}

extern "C" {

// For the unit square (0,0),(1,0),(1,1),(0,1) the c values are 0, 1, 1, 0 and their sum is 2, so A
// = 1; fabs drops the sign of a clockwise order.
double Polygon_A(int n, const double *y, const double *z)
{
    return fabs(kantenSumme(n, y, z, [](double, double, double, double) { return 1.0; }) / 2.0);
}

double Polygon_U(int n, const double *y, const double *z)
{
    if (!gueltig(n, y, z))
        return 0.0;
    double s = 0.0;
    for (int i = 0; i < n; i++) {
        int j = (i + 1) % n;
        s += hypot(y[j] - y[i], z[j] - z[i]);
    }
    return s;
}

// For the unit square, edges 1 and 2 give c·(zi + zj) = 1·1 and 1·2, so Sy = 3/6 = 0.5, the
// integral of z over the area.
double Polygon_Sy(int n, const double *y, const double *z)
{
    return kantenSumme(n, y, z, [](double, double zi, double, double zj) { return zi + zj; }) / 6.0;
}

double Polygon_Sz(int n, const double *y, const double *z)
{
    return kantenSumme(n, y, z, [](double yi, double, double yj, double) { return yi + yj; }) / 6.0;
}

// For the unit square the edge terms are 1·1 and 1·3, so Iy = 4/12 = 1/3.
double Polygon_Iy(int n, const double *y, const double *z)
{
    return kantenSumme(n, y, z, [](double, double zi, double, double zj) {
               return zi * zi + zi * zj + zj * zj;
           }) / 12.0;
}

double Polygon_Iz(int n, const double *y, const double *z)
{
    return kantenSumme(n, y, z, [](double yi, double, double yj, double) {
               return yi * yi + yi * yj + yj * yj;
           }) / 12.0;
}

double Polygon_Iyz(int n, const double *y, const double *z)
{
    return kantenSumme(n, y, z, [](double yi, double zi, double yj, double zj) {
               return 2.0 * yi * zi + yi * zj + yj * zi + 2.0 * yj * zj;
           }) / 24.0;
}

int Polygon_Schwerpunkt(int n, const double *y, const double *z, double *yc, double *zc)
{
    double ny = NAN, nz = NAN;
    int rc = 0;
    if (gueltig(n, y, z)) {
        // The sums are taken relative to the first point: the same centroid,
        // and a polygon far from the origin keeps its digits, so that one
        // without area is told from a thin one.
        double y0 = y[0], z0 = z[0];
        // sc is twice the signed area, and sy and sz are six times the first moments about the
        // first point, so sy / (3·sc) is the centroid's offset from it.
        double sc = 0.0, sabs = 0.0, sy = 0.0, sz = 0.0;
        for (int i = 0; i < n; i++) {
            int j = (i + 1) % n;
            double yi = y[i] - y0, zi = z[i] - z0, yj = y[j] - y0, zj = z[j] - z0;
            double c = yi * zj - yj * zi;
            sc += c;
            sabs += fabs(c);
            sy += c * (yi + yj);
            sz += c * (zi + zj);
        }
        // The area counts as zero when the signed sum falls below 1e-12 of the sum of absolute
        // edge terms, which catches collinear points as well as crossing loops whose areas cancel.
        if (sabs > 0.0 && fabs(sc) > 1e-12 * sabs && isfinite(sc)) {
            ny = y0 + sy / (3.0 * sc);
            nz = z0 + sz / (3.0 * sc);
        } else {
            rc = -1;
        }
    }
    if (yc)
        *yc = ny;
    if (zc)
        *zc = nz;
    return rc;
}

// A null pair is returned as it is, and nothing is computed.
double *Polygon_SchwerpunktXY(double *pair, int n, const double *y, const double *z)
{
    if (pair)
        Polygon_Schwerpunkt(n, y, z, &pair[0], &pair[1]);
    return pair;
}

int Polygon_ErsatzRechteck(int n, double *y, double *z, double *b, double *h, double *alpha)
{
    double rb = NAN, rh = NAN, ra = NAN;
    int rc = 0;
    double yc, zc;
    if (!gueltig(n, y, z)) {
        // nothing to compute
    } else if (Polygon_Schwerpunkt(n, y, z, &yc, &zc) != 0) {
        rc = -1;
    } else {
        // The points are shifted before the moments are taken, so Iy, Iz and Iyz below are about
        // axes through the centroid.
        for (int i = 0; i < n; i++) {
            y[i] -= yc;
            z[i] -= zc;
        }
        double A = Polygon_A(n, y, z);
        double Iy = Polygon_Iy(n, y, z), Iz = Polygon_Iz(n, y, z), Iyz = Polygon_Iyz(n, y, z);
        double a;
        if (Iy - Iz != 0.0)
            a = atan(2.0 * Iyz / (Iy - Iz)) / 2.0;
        else
            // The limit of the formula: 45 degrees towards the product
            // moment, none without one (the axes are then free).
            a = Iyz > 0.0 ? M_PI / 4.0 : (Iyz < 0.0 ? -M_PI / 4.0 : 0.0);
        // I1 and I2 are the moments about the axes turned by a; with a taken from the atan
        // formula, the product moment about those axes vanishes.
        double m = (Iy + Iz) / 2.0, d = (Iy - Iz) / 2.0;
        double I1 = m + d * cos(2.0 * a) + Iyz * sin(2.0 * a);
        double I2 = m - d * cos(2.0 * a) - Iyz * sin(2.0 * a);
        double q = I2 != 0.0 ? I1 / I2 : NAN;
        // q is a ratio of two moments, so the sign of the point order cancels; h = sqrt(sqrt(q)·A)
        // gives b·h = A and h/b = sqrt(q). For a 2 by 1 rectangle along y: Iy = 1/6, Iz = 2/3, a =
        // 0, q = 0.25 and A = 2, so h = 1 and b = 2.
        if (A > 0.0 && q > 0.0 && isfinite(q)) {
            rh = sqrt(sqrt(q) * A);
            rb = A / rh;
            ra = a;
        } else {
            rc = -1;
        }
    }
    if (b)
        *b = rb;
    if (h)
        *h = rh;
    if (alpha)
        *alpha = ra;
    return rc;
}

} // extern "C"
