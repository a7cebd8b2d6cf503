/* Plane geometry, first part: world/paper transformations, polygon
 * orientation, direction angles and angle helpers. */
#include "igeo2d.h"

#include "iround.h"
#include "isort.h"

#include <limits.h>
#include <math.h>

static const double PI = 3.141592653589793;
static const double ZWEI_PI = 6.283185307179586;
static const double RAD_ZU_GRAD = 57.29577951308232;
static const double GRAD_ZU_RAD = 0.017453292519943295;

void TransformXYL(double *x, double *y, int n, double x0, double y0, double alpha, double s)
{
    if (n < 1 || !x || !y)
        return;
    double c = cos(alpha), sn = sin(alpha);
    for (int i = 0; i < n; i++) {
        double dx = x[i] - x0, dy = y[i] - y0;
        x[i] = (dx * c + dy * sn) * s;
        y[i] = (dy * c - dx * sn) * s;
    }
}

void TransformXYR(double *x, double *y, int n, double x0, double y0, double alpha, double s)
{
    /* A scale of 0 has no inverse; the points stay where they are rather
     * than becoming infinite. */
    if (n < 1 || !x || !y || s == 0.0)
        return;
    double c = cos(alpha), sn = sin(alpha);
    double f = 1.0 / s;
    for (int i = 0; i < n; i++) {
        double u = x[i] * f, v = y[i] * f;
        x[i] = u * c - v * sn + x0;
        y[i] = u * sn + v * c + y0;
    }
}

/* Half away from zero, held inside the int range. */
static int rundeInt(double v)
{
    v = v >= 0.0 ? v + 0.5 : v - 0.5;
    if (!(v < (double)INT_MAX))
        return v > 0.0 ? INT_MAX : 0;
    if (!(v > (double)INT_MIN))
        return INT_MIN;
    return (int)v;
}

void TransformXYi(double *x, double *y, int n, double x0, double y0, double alpha, double s,
                  int *ix, int *iy)
{
    if (n < 1 || !x || !y)
        return;
    TransformXYL(x, y, n, x0, y0, alpha, s);
    for (int i = 0; i < n; i++) {
        if (ix)
            ix[i] = rundeInt(x[i]);
        if (iy)
            iy[i] = rundeInt(y[i]);
    }
}

/* Bit 0 of flag set: make the polygon counter-clockwise, clear: clockwise. */
static void _PolygonDrehrichtung(int n, double *x, double *y, int flag)
{
    if (n <= 0 || !x || !y)
        return;
    double a = 0.0;
    for (int i = 0; i < n; i++) {
        int j = (i + 1) % n;
        a += 0.5 * (x[i] * y[j] - x[j] * y[i]);
    }
    int positiv = flag & 1;
    if ((a < 0.0 && positiv) || (a > 0.0 && !positiv)) {
        for (int i = 0, j = n - 1; i < j; i++, j--) {
            swap(&x[i], &x[j]);
            swap(&y[i], &y[j]);
        }
    }
}

void MakePositivPolygon(int n, double *x, double *y)
{
    _PolygonDrehrichtung(n, x, y, 1);
}

void MakeNegativPolygon(int n, double *x, double *y)
{
    _PolygonDrehrichtung(n, x, y, 0);
}

void PolygonYTransformation(int n, const double *xin, const double *yin, double h,
                            double *xout, double *yout)
{
    if (n < 1 || !xin || !yin || !xout || !yout)
        return;
    for (int i = 0; i < n; i++) {
        xout[i] = xin[i];
        yout[i] = h - yin[i];
    }
    MakePositivPolygon(n, xout, yout);
}

double WinkelSteigungGerade(double x1, double y1, double x2, double y2)
{
    double dx = x2 - x1;
    if (dx > -1e-5 && dx < 1e-5)
        return y2 > y1 ? PI / 2.0 : 3.0 * PI / 2.0;
    double a = atan((y2 - y1) / dx);
    if (x2 < x1)
        a += PI;
    return a;
}

double WinkelSteigungGerade360(double x1, double y1, double x2, double y2)
{
    double dx = x2 - x1, dy = y2 - y1;
    if (fabs(dx) < 1e-5)
        return dy > 0.0 ? PI / 2.0 : 3.0 * PI / 2.0;
    if (fabs(dy) < 1e-5)
        return dx > 0.0 ? 0.0 : PI;
    double a = atan2(dy, dx);
    if (a < 0.0)
        a += ZWEI_PI;
    return a;
}

double WinkelGeradeGerade(double x1, double y1, double x2, double y2,
                          double x3, double y3, double x4, double y4)
{
    double ax = x2 - x1, ay = y2 - y1, bx = x4 - x3, by = y4 - y3;
    /* A direction of length 0 makes no angle. */
    if ((ax == 0.0 && ay == 0.0) || (bx == 0.0 && by == 0.0))
        return 0.0;
    double nenner = sqrt((bx * bx + by * by) * (ax * ax + ay * ay));
    if (!(nenner > 0.0) || !isfinite(nenner))
        nenner = hypot(ax, ay) * hypot(bx, by);
    double c = (ax * bx + ay * by) / nenner;
    if (isnan(c))
        return 0.0;
    /* Rounding can push the cosine of (anti)parallel lines past 1. */
    if (c > 1.0)
        c = 1.0;
    else if (c < -1.0)
        c = -1.0;
    return atan2(sqrt(1.0 - c * c), c);
}

/* Whole turns are added until the value, rounded to the given decimals, is
 * not negative. Far below 0 the remainder of a turn is taken first so the
 * loop stays short. */
static double hebeUmTurns(double a, double turn, int decimals)
{
    if (!isfinite(a))
        return 0.0;
    if (a < -100.0 * turn)
        a = fmod(a, turn);
    while (roundXY(a, decimals) < 0.0)
        a += turn;
    return a;
}

double WinkelHalbierendGrad(double a, double b)
{
    a = hebeUmTurns(a, 360.0, 3);
    b = hebeUmTurns(b, 360.0, 3);
    if (b > a)
        swap(&a, &b);
    double w = b - (b - a) * 0.5;
    /* More than half a turn apart: the smaller angle lies on the other side. */
    if (roundXY((a - b) - 180.0, 3) > 0.0)
        w -= 180.0;
    return hebeUmTurns(w, 360.0, 3);
}

double WinkelHalbierend(double a, double b)
{
    return WinkelHalbierendGrad(a * RAD_ZU_GRAD, b * RAD_ZU_GRAD) * GRAD_ZU_RAD;
}

double WinkelPositiv(double a)
{
    return hebeUmTurns(a, ZWEI_PI, 4);
}

double Spieg1D(double a, double m)
{
    return 2.0 * m - a;
}
