/* Complete stability factors: k_c of a rectangular compression member from
   given values or from its material, and k_crit of a rectangular beam with the
   torsion constant of the rectangle (EN 1995-1-1 6.3.2 and 6.3.3). */
#include <math.h>

#include "annex/nad_set.h"
#include "checks/knicken.h"
#include "materials/holzelastic.h"
#include "materials/holzfestigkeit.h"

double Calc_KnickValue_64(double E_005, double f_c0k, double beta_c, double l_ef, double h, double *i_out,
                          double *lambda_out, double *lambdarel_out, double *k_out)
{
    const double i = 0.289 * h; /* radius of gyration of a rectangle */
    double lambda = 0.0, lambda_rel = 0.0, k = 0.0, kc = 0.0;

    /* without depth or stiffness the member has no buckling resistance */
    if (i > 0.0 && E_005 > 0.0) {
        lambda = l_ef / i;
        lambda_rel = f_c0k > 0.0 ? sqrt(f_c0k / E_005) * lambda / 3.14159265359 : 0.0;
        k = 0.5 * (lambda_rel * lambda_rel + beta_c * (lambda_rel - 0.3) + 1.0);
        kc = cal_kc64(k, lambda_rel);
    }
    if (i_out)
        *i_out = i;
    if (lambda_out)
        *lambda_out = lambda;
    if (lambdarel_out)
        *lambdarel_out = lambda_rel;
    if (k_out)
        *k_out = k;
    return kc;
}

double Calc_KnickValue_64_Holz(int code, int grade, double l_ef, double h, double t, double *i_out,
                               double *lambda_out, double *lambdarel_out, double *k_out)
{
    int fall_E, fall_f;
    double beta, E_mean = 0.0, G_mean = 0.0, E_05 = 0.0, G_05 = 0.0, f_c = 0.0;

    switch (code) {
    case 0: case 1:
        fall_E = 6, fall_f = 6, beta = 0.2;
        break;
    case 2: case 3: case 17:
        fall_E = 6, fall_f = 6, beta = 0.1;
        break;
    case 4: case 6: case 18: case 19: case -11:
        fall_E = 2, fall_f = 5, beta = 0.1;
        break;
    case 5: case 7: case 8:
        fall_E = 5, fall_f = 5, beta = 0.1;
        break;
    default:
        fall_E = fall_f = -1, beta = 1.0;
        break;
    }
    if (fall_E >= 0) {
        Give_Holz_ElasticValues(code, grade, fall_E, t, &E_mean, &G_mean, &E_05, &G_05);
        /* panels are banded by their thickness; the depth is the section's
           other side */
        Give_Holz_FestigkeitValues(code, grade, 2, fall_f, t, h, 0, 0, &f_c, 0, 0, 0);
    }
    return Calc_KnickValue_64(E_05 / 1000.0, f_c / 1000.0, beta, l_ef, h, i_out, lambda_out, lambdarel_out,
                              k_out);
}

/* Torsion coefficient alpha of a rectangle with side ratio u / t (I_t = alpha u t³). */
static double torsion_alpha(double r)
{
    static const double VERH[9] = {1.0, 1.25, 1.5, 2.0, 3.0, 4.0, 6.0, 10.0, 1000.0};
    static const double ALPHA[9] = {0.14, 0.171, 0.196, 0.229, 0.263, 0.281, 0.299, 0.313, 0.333};

    if (r >= 1000.0)
        return 0.333;
    if (r <= 1.0)
        return 0.14;
    for (int j = 1; j < 9; ++j)
        if (VERH[j] > r)
            return ALPHA[j - 1] + (ALPHA[j] - ALPHA[j - 1]) * (r - VERH[j - 1]) / (VERH[j] - VERH[j - 1]);
    return 0.333;
}

double Calc_KippValue(int use_factor, double dim1, double dim2, double l_ef, double f_mk, double E, double G)
{
    const double a = dim1 * 0.01, b = dim2 * 0.01;
    const double t = fmin(a, b), u = fmax(a, b);
    double W, I_z, I_t, c, M, sigma, lambda;

    if (t <= 0.0)
        return 0.0;
    W = t * u * u / 6.0;
    I_z = u * t * t * t / 12.0;
    I_t = torsion_alpha(fmin(u / t, 1000.0)) * u * t * t * t;
    c = use_factor ? Inquire_ActivNadEC5Params()->kipp_faktor : 1.0;
    M = c * E * I_z * G * I_t;
    /* no torsional or lateral stiffness: the beam tips at once */
    if (M <= 0.0)
        return 0.0;
    /* no length between lateral supports: nothing to tip */
    if (l_ef <= 0.0 || f_mk <= 0.0)
        return 1.0;
    sigma = 3.141592653589 * sqrt(M) / (W * l_ef);
    lambda = sqrt(f_mk / sigma);
    if (lambda <= 0.75)
        return 1.0;
    if (lambda <= 1.4)
        return 1.56 - 0.75 * lambda;
    return 1.0 / (lambda * lambda);
}
