/* Contact factor for compression perpendicular to the grain, minimum thickness
   of nailed members and the angle factor of connectors. */
#include "checks/holzregeln.h"

#include <math.h>

double cal_kc90_Schwellendruck_Bild19(int code, double l, double h)
{
    const int lang = l >= 2.0 * h;

    switch (code) {
    case 0:
        return lang ? 1.25 : 1.0;
    case 2: case 3: case 17:
        return lang ? 1.5 : 1.0;
    case 19:
        return (lang && h < 80.0) ? 1.25 : 1.0;
    default:
        return 1.0;
    }
}

double cal_kc90_Auflagerdruck_Bild19(int code, double l, double h)
{
    return cal_kc90_Schwellendruck_Bild19(code, l, h);
}

double cal_tmin_218(double d, double rho_k)
{
    return fmax(14.0 * d, (13.0 * d - 30.0) * rho_k / 200.0);
}

double cal_tmin_219(double d, double rho_k)
{
    return fmax(7.0 * d, (13.0 * d - 30.0) * rho_k / 400.0);
}

double cal_ka_259(double d_c, double alpha)
{
    const double a = alpha * 0.017453292519944444, s = sin(a), c = cos(a);
    const double nenner = (1.3 + 0.001 * d_c) * s * s + c * c;
    /* only a nonsensical connector diameter makes the term vanish: no factor */
    return nenner > 1e-12 ? 1.0 / nenner : 0.0;
}
