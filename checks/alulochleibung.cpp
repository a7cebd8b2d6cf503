/* Bearing resistance of aluminium plates at fasteners, with the hole pattern
   at the minimum end and edge distances and spacings. */
#include "checks/alulochleibung.h"

#include "annex/nad_ec9.h"
#include "annex/nad_pointer.h"

/* EN 1999-1-1 Table 8.1, bolts in bearing. */
static const double GAMMA_M2_OHNE_BLOCK = 1.25;

static double lochdurchmesser(double d, int passbolzen)
{
    return passbolzen ? d : d + 1.0;
}

static double kleinster(double a, double b)
{
    return a < b ? a : b;
}

double cal_EC9_855_alfa_b(double d, int passbolzen)
{
    const double d0 = lochdurchmesser(d, passbolzen);
    const double e1 = 1.2 * d0, p1 = 2.2 * d0;

    if (d0 <= 0.0)
        return 0.0;
    /* inner fastener p1 / (3 d0) - 1/4, end fastener e1 / (3 d0) */
    return kleinster(p1 / 3.0 / d0 - 0.25, e1 / 3.0 / d0);
}

double cal_EC9_855_k1(double d, int passbolzen)
{
    const double d0 = lochdurchmesser(d, passbolzen);
    const double e2 = 1.2 * d0, p2 = 2.4 * d0;

    if (d0 <= 0.0)
        return 0.0;
    /* inner fastener 1.4 p2 / d0 - 1.7, edge fastener 2.8 e2 / d0 - 1.7 */
    return kleinster(kleinster(1.4 * p2 / d0 - 1.7, 2.8 * e2 / d0 - 1.7), 2.5);
}

double cal_EC9_855_fhak(double d, int passbolzen, double f_u, double *k1_out, double *alpha_b_out)
{
    const double k1 = cal_EC9_855_k1(d, passbolzen), ab = cal_EC9_855_alfa_b(d, passbolzen);

    if (k1_out)
        *k1_out = k1;
    if (alpha_b_out)
        *alpha_b_out = ab;
    return k1 * ab * f_u;
}

double cal_EC9_855_gamma_M2(void)
{
    /* a damaged set without the factor counts as no set */
    if (NAD_EC9_PARAMS && NAD_EC9_PARAMS->gamma_M2 > 0.0)
        return NAD_EC9_PARAMS->gamma_M2;
    return GAMMA_M2_OHNE_BLOCK;
}

double cal_EC9_855_FbRd(double d, double f_u, int passbolzen, double t, double g, double *k1_out,
                        double *alpha_b_out)
{
    (void)g;
    return cal_EC9_855_fhak(d, passbolzen, f_u, k1_out, alpha_b_out) * d * t / cal_EC9_855_gamma_M2();
}
