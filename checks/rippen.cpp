/* Ribs of a plate: their compression into a sill over the effective contact
   area, the share the sill takes, the sill pressure factor and the
   compressive forces in edge and inner ribs. */
#include <limits.h>
#include <math.h>

#include "annex/nad_pointer.h"
#include "checks/holzregeln.h"
#include "checks/tafel.h"

/* An overhang beyond the rib counts up to 30 mm on each side. */
static double ueberstand(double u)
{
    return fmin(u, 30.0);
}

void cal_Aef_48(double u1, double u2, double w, double w_i, double b, double *edge1_out, double *edge2_out,
                double *inner_out)
{
    if (edge1_out)
        *edge1_out = b * (w + 30.0 + ueberstand(u1));
    if (edge2_out)
        *edge2_out = b * (w + 30.0 + ueberstand(u2));
    if (inner_out)
        *inner_out = b * (w_i + 60.0);
}

/* Contact force f x k_c,90 x A_ef of n ribs of one width. */
static double kontaktkraft(int code, double f, double l, double h, double u1, double u2, double w, double b,
                           int n)
{
    double rand1, rand2, innen, A;

    cal_Aef_48(u1, u2, w, w, b, &rand1, &rand2, &innen);
    A = rand1 + rand2;
    if (n >= 3)
        A += (n - 2) * innen;
    return f * cal_kc90_Schwellendruck_Bild19(code, l, h) * A;
}

double cal_Rcd_Rippen(int code, double f, double l, double h, double u1, double u2, double w, double b, int n)
{
    return kontaktkraft(code, f, l, h, u1, u2, w, b, n);
}

double cal_Tafel_sv90(int code, double l, double h, double u1, double u2, double w, double b, int n, double p9,
                      double p10, double p11, double f, double *out)
{
    const double F_c = kontaktkraft(code, f, l, h, u1, u2, w, b, n);
    const double nenner = p11 * p10 + F_c;
    const double H = nenner != 0.0 ? p11 * p9 / nenner : 0.0;

    if (out)
        *out = H;
    return p11 != 0.0 ? H / p11 : 0.0;
}

double cal_Fak_Fc_Rippen(int code, double l, double h, double u1, double u2, double w, double b, int n,
                         double p9, double p10, double f)
{
    double F_c, nenner;

    if (NAD_EC5_PARAMS)
        return 1.0;
    F_c = kontaktkraft(code, f, l, h, u1, u2, w, b, n);
    nenner = F_c + p9 * p10;
    return nenner != 0.0 ? F_c / nenner : 1.0;
}

double cal_Schwellenpressung_f_36(double x, double y, int flag)
{
    if (NAD_EC5_PARAMS || x <= y * 0.5)
        return 1.0;
    return flag ? 0.67 : 0.75;
}

/* Number of fields int(int(p2) / p3); a zero or unrepresentable quotient
   counts as 0 fields. */
static int felder(double p2, double p3)
{
    double q;

    if (p3 == 0.0 || !isfinite(p2) || !isfinite(p3) || fabs(p2) >= (double)INT_MAX)
        return 0;
    q = trunc(p2) / p3;
    if (!isfinite(q) || fabs(q) >= (double)INT_MAX)
        return 0;
    return (int)q;
}

/* Support and load coefficients of a continuous beam over n fields. */
static void beiwerte(int n, int innen, double *S, double *K)
{
    static const double RAND_S[7] = {0, 0.5, 0.375, 0.4, 0.392, 0.395, 0.4};
    static const double RAND_K[7] = {0, 0.3333333333333333, 0.354166, 0.3663, 0.37352, 0.37765, 0.38118};
    static const double INNEN_S[7] = {0, 0.0, 1.25, 1.099, 1.141, 1.132, 1.141};
    static const double INNEN_K[7] = {0, 0.0, 0.625, 0.7992, 0.884, 0.934, 0.969};

    if (n >= 1 && n <= 6) {
        *S = innen ? INNEN_S[n] : RAND_S[n];
        *K = innen ? INNEN_K[n] : RAND_K[n];
    } else {
        *S = innen ? 1.141 : 0.4;
        *K = n * (innen ? 0.1415882 : 0.0546333);
    }
}

static double delta(double p8, double p9)
{
    return fabs(p8 - p9) < 0.00001 ? 0.0 : p9 - p8;
}

double cal_Fcd_Randrippe(double p1, double p2, double p3, double p4, double p5, double p6, double p7, double p8,
                         double p9)
{
    double S, K;

    beiwerte(felder(p2, p3), 0, &S, &K);
    return (p2 != 0.0 ? p1 * fabs(p6) * p4 / p2 : 0.0) + p7 + S * p8 * p5 * p3 / 1000.0 +
           K * p5 * delta(p8, p9) * p3 / 1000.0;
}

double cal_Fcd_Innenrippe(double p1, double p2, double p3, double p4, double p5, double p6, double p7, double p8,
                          double p9)
{
    double S, K;

    beiwerte(felder(p2, p3), 1, &S, &K);
    return (p2 != 0.0 ? fabs(p1 * p6) / p2 * p4 : 0.0) + p7 + S * p8 * p5 / 1000.0 * p3 +
           K * p5 / 1000.0 * delta(p8, p9) * p3;
}
