/* Rounding to decimals, a guarded power, digit counting, angle normalisation,
 * the trapezoid of a given area and centroid, and linear interpolation in
 * point lists, key-column tables and double-entry tables. */
#ifndef IROUND_H
#define IROUND_H

#ifdef __cplusplus
extern "C" {
#endif

/* x rounded to d decimals (halves upwards: -1.25 -> -1.2, 1.25 -> 1.3).
 * A negative d counts as 0. */
double roundXY(double x, int d);

/* 0 for base <= 0, base * base for the exponent 2, else pow(base, exponent). */
double xpow(double base, double exponent);

/* Number of decimal digits of n; 1 for 0..9 and for every negative n. */
int ZiffernInt(int n);

/* Angle in degrees brought into [0, 360) and into [-180, 180). */
double NormalizeAngle_0_360(double a);
double NormalizeAngle_180_180(double a);

/* End ordinates of a trapezoid over length with the given area and its
 * centroid at distance s from the start; both 0 for |length| < 1e-5.
 * Returns qStart. */
double *A_Schwerpunkt_2_Trapez(double *qStart, double *qEnd, double area, double s, double length);

/* y at x for n points (xs[i], ys[i]) in any order, extrapolating beyond the
 * ends; 0 for n < 1, ys[0] for n = 1. */
double FktInterpol(int n, const double *xs, const double *ys, double x);

/* Value at key x of a table of nrows rows of rowLength doubles, keys in
 * keyColumn (ascending or descending), values in valueColumn. Without
 * extrapolate a key beyond an end gives that end's value. No rows give 0,
 * one row gives its value. */
double TabZInterpol(const double *table, int nrows, int rowLength, double x,
                    int keyColumn, int valueColumn, int extrapolate);

/* Value at row key x and column key y of a double-entry table: a head row
 * (corner, ncols column keys) and nrows rows (row key, ncols values). No rows
 * or columns give 0; a single row or column is interpolated along the other
 * direction only. */
double TabSZInterpol(const double *table, int nrows, int ncols, double x, double y, int extrapolate);

#ifdef __cplusplus
}
#endif

#endif
