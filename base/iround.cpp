/* Rounding to decimals, small numeric helpers and linear interpolation in
 * point lists and tables. */
#include "iround.h"

#include "isort.h"
#include "kvxalloc.h"

#include <math.h>
#include <stdio.h>
#include <stdlib.h>

/* Exact powers of ten; rounding uses the entries 0..13, above that the
 * printed text of the number is read back. */
static const double ZEHNER[19] = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,
    1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18,
};

/* Decimals beyond this add nothing a double can hold. */
#define ROUND_MAX_TEXT_DECIMALS 340

double roundXY(double x, int d)
{
    if (d < 0)
        d = 0;
    if (d <= 13) {
        double p = ZEHNER[d];
        double r = floor(x * p + 0.5) / p;
        /* So large a number has no decimals left to round. */
        return isfinite(r) ? r : x;
    }
    if (!isfinite(x))
        return x;
    if (d > ROUND_MAX_TEXT_DECIMALS)
        d = ROUND_MAX_TEXT_DECIMALS;
    char text[ROUND_MAX_TEXT_DECIMALS + 400];
    int len = snprintf(text, sizeof text, "%.*f", d, x + pow(10.0, -d - 6));
    if (len < 0 || len >= (int)sizeof text)
        return x;
    return strtod(text, NULL);
}

double xpow(double base, double exponent)
{
    if (base <= 0.0)
        return 0.0;
    if (exponent == 2.0)
        return base * base;
    return pow(base, exponent);
}

int ZiffernInt(int n)
{
    int digits = 1;
    while (n >= 10) {
        n /= 10;
        digits++;
    }
    return digits;
}

double NormalizeAngle_0_360(double a)
{
    if (!isfinite(a))
        return 0.0;
    double r = fmod(a, 360.0);
    if (r < 0.0)
        r += 360.0;
    /* A tiny negative angle would otherwise land on 360 itself. */
    if (r >= 360.0)
        r = 0.0;
    return r;
}

double NormalizeAngle_180_180(double a)
{
    if (!isfinite(a))
        return 0.0;
    double r = fmod(a, 360.0);
    if (r >= 180.0)
        r -= 360.0;
    else if (r < -180.0)
        r += 360.0;
    if (r >= 180.0)
        r = -180.0;
    return r;
}

double *A_Schwerpunkt_2_Trapez(double *qStart, double *qEnd, double area, double s, double length)
{
    double qa = 0.0, qe = 0.0;
    if (fabs(length) >= 1e-5) {
        qe = 2.0 * area / length * (3.0 * s / length - 1.0);
        qa = 2.0 * area / length - qe;
    }
    if (qStart)
        *qStart = qa;
    if (qEnd)
        *qEnd = qe;
    return qStart;
}

/* The straight line through (kA, yA) and (kB, yB) at x. Equal keys with
 * different values are a vertical step: +-1e100 by the sign of x. */
static double interpol_gerade(double kA, double yA, double kB, double yB, double x)
{
    if (kA != kB) {
        double slope = (yB - yA) / (kB - kA);
        double y = yA + slope * (x - kA);
        if (isfinite(y))
            return y;
        /* Keys too close for a slope: treat them as one key. */
    }
    if (yA == yB)
        return yB;
    return x >= 0.0 ? 1e100 : -1e100;
}

/* The tables treat values closer than 1e-5 as one value. */
static double interpol_tab(double kA, double yA, double kB, double yB, double x)
{
    if (fabs(yA - yB) < 1e-5)
        return yA;
    return interpol_gerade(kA, yA, kB, yB, x);
}

double FktInterpol(int n, const double *xs, const double *ys, double x)
{
    if (n < 1 || !xs || !ys)
        return 0.0;
    if (n == 1)
        return ys[0];

    int *idx = (int *)iRealloc_(NULL, (size_t)n * sizeof(int), 0);
    dindexsort(xs, idx, n);
    /* Points at the same x (to 4 decimals) keep the order of the input, so
     * a step is taken the way the caller listed it. */
    for (int k = 0; k + 1 < n; k++) {
        if (roundXY(xs[idx[k + 1]] - xs[idx[k]], 4) == 0.0 && idx[k] > idx[k + 1]) {
            int t = idx[k];
            idx[k] = idx[k + 1];
            idx[k + 1] = t;
        }
    }

    int a = 0;
    if (x > xs[idx[0]]) {
        a = n - 2;
        for (int k = 0; k + 1 < n; k++) {
            if (xs[idx[k]] <= x && x <= xs[idx[k + 1]]) {
                a = k;
                break;
            }
        }
    }
    int iA = idx[a], iB = idx[a + 1];
    iFreeN_(&idx);
    return interpol_gerade(xs[iA], ys[iA], xs[iB], ys[iB], x);
}

double TabZInterpol(const double *table, int nrows, int rowLength, double x,
                    int keyColumn, int valueColumn, int extrapolate)
{
    if (!table || nrows < 1 || rowLength < 1 || keyColumn < 0 || keyColumn >= rowLength ||
        valueColumn < 0 || valueColumn >= rowLength)
        return 0.0;
#define KEY(i) table[(size_t)(i) * rowLength + keyColumn]
#define VAL(i) table[(size_t)(i) * rowLength + valueColumn]
    if (nrows == 1)
        return VAL(0);

    int last = nrows - 1;
    int i = nrows - 2;
    if (KEY(last) > KEY(0)) {
        for (int k = 0; k <= nrows - 2; k++) {
            if (x <= KEY(k + 1)) {
                i = k;
                break;
            }
        }
        if (!extrapolate) {
            if (x > KEY(last) + 1e-5)
                return VAL(last);
            if (x < KEY(0) - 1e-5)
                return VAL(0);
        }
    } else {
        for (int k = 0; k <= nrows - 2; k++) {
            if (x >= KEY(k + 1)) {
                i = k;
                break;
            }
        }
        if (!extrapolate) {
            if (x < KEY(last) - 1e-5)
                return VAL(last);
            if (x > KEY(0) + 1e-5)
                return VAL(0);
        }
    }
    return interpol_tab(KEY(i), VAL(i), KEY(i + 1), VAL(i + 1), x);
#undef KEY
#undef VAL
}

double TabSZInterpol(const double *table, int nrows, int ncols, double x, double y, int extrapolate)
{
    if (!table || nrows < 1 || ncols < 1)
        return 0.0;
    const double *c = table; /* c[1..ncols]: column keys */
    const double *rows = table + (ncols + 1);
    int h = 1, l = 1;
    if (ncols >= 2) {
        h = ncols - 1;
        if (c[1] <= c[2]) {
            for (int j = 1; j <= ncols - 1; j++) {
                if (y <= c[j + 1]) {
                    h = j;
                    break;
                }
            }
            l = h + 1;
            if (!extrapolate) {
                if (y > c[ncols] + 1e-5)
                    h = l = ncols;
                else if (y < c[1] - 1e-5)
                    h = l = 1;
            }
        } else {
            for (int j = 1; j <= ncols - 1; j++) {
                if (y >= c[j + 1]) {
                    h = j;
                    break;
                }
            }
            l = h + 1;
            if (!extrapolate) {
                if (y < c[ncols] - 1e-5)
                    h = l = ncols;
                else if (y > c[1] + 1e-5)
                    h = l = 1;
            }
        }
    }
    double r1 = TabZInterpol(rows, nrows, ncols + 1, x, 0, h, extrapolate);
    if (h == l)
        return r1;
    double r2 = TabZInterpol(rows, nrows, ncols + 1, x, 0, l, extrapolate);
    return interpol_tab(c[h], r1, c[l], r2, y);
}
