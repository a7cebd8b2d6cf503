/* Single steps of the buckling factor of EN 1995-1-1 6.3.2 (equations 6.25 to
   6.29) and the relative slenderness for bending of 6.3.3, chained by the
   chord check of the plate. No step yields a NaN: radicands that input makes
   negative and vanishing divisors have their own finite answers. */
#include "checks/knicken.h"

#include <math.h>

static const double PI = 3.14159265359;

double cal_beta_65(int code)
{
    return (unsigned)code <= 1u ? 0.2 : 0.1;
}

double cal_lambda_relc_66(double lambda, double f_c0k, double E_005)
{
    if (f_c0k <= 0.0)
        return 0.0;
    if (E_005 <= 0.0)
        return KNICK_LAMBDA_REL_OHNE_STEIFIGKEIT;
    return lambda / PI * sqrt(f_c0k / E_005);
}

double k_65(double beta_c, double lambda_rel)
{
    return 0.5 * (1.0 + beta_c * (lambda_rel - 0.3) + lambda_rel * lambda_rel);
}

double cal_kc64(double k, double lambda_rel)
{
    const double r = k * k - lambda_rel * lambda_rel;
    const double nenner = k + (r > 0.0 ? sqrt(r) : 0.0);

    if (nenner <= 0.0)
        return 0.0;
    return fmin(1.0 / nenner, 1.0);
}

double cal_lambda_rel_m_630(double f_mk, double sigma_mcrit)
{
    double q;

    if (fabs(sigma_mcrit) <= 1e-17)
        return 0.0;
    q = f_mk / sigma_mcrit;
    return q > 0.0 ? sqrt(q) : 0.0;
}
