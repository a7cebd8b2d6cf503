/* Effective number of fasteners in a row along the grain, by fastener kind
   and standard. */
#include "checks/nef.h"

#include <math.h>

#include "annex/nad_pointer.h"
#include "materials/typcodes.h"

/* The number between the reduced one along the grain (alpha 0) and the full
   one across it (alpha 90). */
static double interpoliert(int n, double n_red, double alpha)
{
    return n * alpha / 90.0 + n_red * (90.0 - alpha) / 90.0;
}

/* r^(1/4), -1 where r is no spacing ratio. */
static double viertelwurzel(double r)
{
    return (r >= 0.0 && isfinite(r)) ? pow(r, 0.25) : -1.0;
}

double cal_nef_210(double d, int n, double a1, double alpha)
{
    double a, w, n_red;

    if (n < 2)
        return n;
    if (!(d > 0.0) || (w = viertelwurzel(a1 / ((NAD_EC5_PARAMS ? 13.0 : 10.0) * d))) < 0.0)
        return -1.0;
    a = fabs(alpha);
    if (a > 180.0)
        a = 360.0 - a;
    if (a > 90.0)
        a = 180.0 - a;
    n_red = pow(n, 0.9) * w;
    return interpoliert(n, fmin(n, n_red), a);
}

double cal_nef_265(int n, double alpha)
{
    const double c = 2.0 + (1.0 - n / 20.0) * (n - 2.0);

    if (n < 2)
        return n;
    if (NAD_EC5_PARAMS)
        return c;
    return fmin(10.0, interpoliert(n, c, alpha));
}

double cal_nef_EN817(double d, int vorgebohrt, int n, double a1, double alpha)
{
    double k;

    if (n < 2)
        return n;
    if (!(d > 0.0) || a1 < 0.0)
        return -1.0;
    if (a1 > 14.0 * d)
        k = 1.0;
    else if (a1 >= 10.0 * d)
        k = 0.85 + 0.15 * (a1 - 10.0 * d) / (4.0 * d);
    else if (a1 >= 7.0 * d)
        k = 0.7 + 0.15 * (a1 - 7.0 * d) / (3.0 * d);
    else if (vorgebohrt && a1 >= 4.0 * d)
        k = 0.5 + 0.2 * (a1 - 4.0 * d) / (3.0 * d);
    else if (vorgebohrt)
        k = 0.5 * a1 / (4.0 * d);
    else
        k = 0.7 * a1 / (7.0 * d);
    return interpoliert(n, pow(n, k), alpha);
}

double cal_nef_KERTO(double d, int n, double a1, double c, double alpha)
{
    double w;

    if (n < 2)
        return n;
    if (!(d > 0.0) || (w = viertelwurzel(a1 * c / (50.0 * d * d))) < 0.0)
        return -1.0;
    return interpoliert(n, fmin(n, pow(n, 0.9) * w), alpha);
}

double cal_nef_EN841(int n)
{
    return n < 2 ? n : pow(n, 0.9);
}

double cal_nef(int typ, double d, int vorgebohrt, int n, double a1, double alpha)
{
    /* a screw counts as a nail up to 6 mm and as a bolt above */
    const int t = is_Schraube_871_4_5(typ, d);

    if (is_Nagel(t) || t == VMTYP_KLAMMER)
        return n <= 1 ? n : cal_nef_EN817(d, vorgebohrt, n, a1, alpha);
    if (t == VMTYP_STABDUEBEL || t == VMTYP_BOLZEN)
        return cal_nef_210(d, n, a1, alpha);
    if (is_Duebel_Scheiben(t))
        return cal_nef_265(n, alpha);
    return n;
}
