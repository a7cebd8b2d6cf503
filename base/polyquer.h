/* Cross-section values of a plane polygon in the y-z plane of a member:
 * area, perimeter, first and second moments, centroid and the equivalent
 * rectangle. n points in two arrays (y first, z second); the closing edge is
 * always included. The moments carry the sign of the point order: positive
 * counter-clockwise (y to the right, z up), negative clockwise. */
#ifndef POLYQUER_H
#define POLYQUER_H

#ifdef __cplusplus
extern "C" {
#endif

/* Area (not negative); 0 for n < 1. */
double Polygon_A(int n, const double *y, const double *z);
/* Perimeter, closing edge included. */
double Polygon_U(int n, const double *y, const double *z);
/* First moments about the y and the z axis. */
double Polygon_Sy(int n, const double *y, const double *z);
double Polygon_Sz(int n, const double *y, const double *z);
/* Second moments and the product moment about the axes through the origin. */
double Polygon_Iy(int n, const double *y, const double *z);
double Polygon_Iz(int n, const double *y, const double *z);
double Polygon_Iyz(int n, const double *y, const double *z);

/* Area centroid. 0; for n < 1 both coordinates are a quiet NaN. A polygon
 * without area has no centroid: both are NaN and the result is -1. */
int Polygon_Schwerpunkt(int n, const double *y, const double *z, double *yc, double *zc);
/* The same into pair (y first, z second); returns pair. */
double *Polygon_SchwerpunktXY(double *pair, int n, const double *y, const double *z);

/* Equivalent rectangle b x h, turned by alpha (radians), of the same area and
 * the same ratio of principal moments. The caller's points are moved so that
 * the centroid lies at the origin. 0; for n < 1 all three results are NaN.
 * A polygon without area (or without a second principal moment) leaves the
 * points where they are, gives NaN for all three and -1. Where the principal
 * axes are not defined (equal moments, no product moment) alpha is 0 and the
 * rectangle a square. */
int Polygon_ErsatzRechteck(int n, double *y, double *z, double *b, double *h, double *alpha);

#ifdef __cplusplus
}

/* The same for a pair held as an array of two. */
inline double (*Polygon_SchwerpunktXY(double (*pair)[2], int n, const double *y,
                                      const double *z))[2]
{
    Polygon_SchwerpunktXY(pair ? *pair : (double *)0, n, y, z);
    return pair;
}
#endif

#endif
