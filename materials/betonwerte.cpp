/* Derived values of DIN 1045-1 concrete: moduli, tensile strengths, density
   factor, strength development, the lightweight eps_c1 and the partial
   factors of concrete and reinforcing steel. */
#include "materials/beton.h"

#include <math.h>

#include "base/iround.h"

double LeichtbetonDIN1045_1_epsc1(double a, double b, double c)
{
    if (fabs(c) < 0.00001)
        return 0.0;
    return -a * b / c;
}

double eta1(double rho)
{
    return 0.4 + 0.6 * rho / 2200.0;
}

// DIN 1045-1, 9.1.3: E_c0m = 9500 (f_ck + 8)^(1/3) in N/mm².
double Ec0m(double f_ck)
{
    return 9500000.0 * cbrt(f_ck / 1000.0 + 8.0);
}

// E_cm = alpha_i E_c0m with alpha_i = 0.8 + 0.2 f_cm / 88 <= 1.0.
double Ecm(double f_ck)
{
    double alpha_i = 0.8 + 0.2 * (f_ck / 1000.0 + 8.0) / 88.0;
    if (alpha_i > 1.0)
        alpha_i = 1.0;
    return Ec0m(f_ck) * alpha_i;
}

namespace {

// DIN 1045-1, Tabelle 9: f_ctm up to C50/60 as 0.30 f_ck^(2/3), above as
// 2.12 ln(1 + f_cm / 10); to one decimal in N/mm², times eta_1 for
// lightweight concrete. The factor gives kN/m² (1000) or the 5 % fractile (700).
double zugfestigkeit(double f_ck, double rho, double faktor)
{
    double f;
    if (roundXY(f_ck, 0) < 55000.0) {
        double c = cbrt(f_ck / 1000.0);
        f = 0.3 * c * c;
    } else {
        f = 2.12 * log(1.0 + (f_ck / 1000.0 + 8.0) / 10.0);
    }
    return roundXY(f, 1) * eta1(rho) * faktor;
}

} // namespace

double fctm(double f_ck, double rho)
{
    return zugfestigkeit(f_ck, rho, 1000.0);
}

double fctk_005(double f_ck, double rho)
{
    return zugfestigkeit(f_ck, rho, 700.0);
}

// DIN 1045-1, 9.1.4: beta_cc(t) = exp(s (1 - sqrt(28 / t))).
double beta_cc(double t, int zementklasse)
{
    if (t <= 1.0)
        return 1.0;
    double s;
    switch (zementklasse) {
    case 1: s = 0.38; break;
    case 2: s = 0.25; break;
    case 3: s = 0.2; break;
    default: s = 0.21; break;
    }
    return exp(s * (1.0 - sqrt(28.0 / t)));
}

// DIN 1045-1, 5.3.3: gamma_c is raised by 1 / (1.1 - f_ck / 500) above C50/60.
double GammaC_1045_1(double f_ck, int situation)
{
    double gamma = situation == 1 ? 1.3 : (situation == 4 ? 1.0 : 1.5);
    double nenner = 1.1 - f_ck / 500000.0;
    if (nenner <= 0.0) // no concrete class comes near; the highest one's factor
        nenner = 1.1 - 100000.0 / 500000.0;
    double faktor = 1.0 / nenner;
    return gamma * (faktor > 1.0 ? faktor : 1.0);
}

double GammaS_1045_1(int situation)
{
    return situation == 1 ? 1.0 : 1.15;
}
