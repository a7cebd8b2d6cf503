/* Withdrawal and head pull-through parameters, washer areas and k_ef: the class
   tables of DIN 1052 for special nails and wood screws (taken over by the
   German annex), the approval values of the SPAX and ASSY screws and the
   washer rules of EN 1995-1-1 8.5.2. The class limits carry small tolerances
   (11.999, 20.001 mm) that belong to the rules. */
#include "checks/auszugswerte.h"

#include "annex/nad_pointer.h"
#include "materials/typcodes.h"

static const double PI = 3.14159265359;
static const double PI_VIERTEL = 0.7853981633975;

/* Densities above 500 kg/m³ give no more than 500 does. */
static double rho_quadrat(double rho_k)
{
    const double rho = rho_k < 500.0 ? rho_k : 500.0;
    return rho * rho;
}

static int ist_ec5(void)
{
    return !is_NAD_DIN1052();
}

static int ist_ec5_empfohlen(void)
{
    return Inquire_NAD_Regelwerk() == NAD_REGELWERK_EC5;
}

/* Load-carrying class 1, 2 or 3 of a special nail; 0 for other types. */
static int sondernagel_klasse(int typ)
{
    if (typ >= 16 && typ <= 24)
        return (typ - 16) / 3 + 1;
    if (typ >= 34 && typ <= 42)
        return (typ - 34) / 3 + 1;
    return 0;
}

double cal_faxk_Tab14(int typ, double holzfeuchte, int vorgebohrt, int vorgebohrt_dkern, double rho_k)
{
    const double r2 = rho_quadrat(rho_k);
    const int ec = ist_ec5();
    double f;

    if (typ == 0)
        return (ec ? 20e-6 : 18e-6) * r2;
    if (typ == 1) {
        if (ec)
            return holzfeuchte > 20.0 ? 20e-6 * r2 * 2.0 / 3.0 : 20e-6 * r2;
        return holzfeuchte > 20.0 ? 18e-6 * r2 * 0.3333333 : 18e-6 * r2;
    }
    switch (sondernagel_klasse(typ)) {
    case 1:
        f = ec && vorgebohrt ? 0.0 : 30e-6 * r2;
        break;
    case 2:
        f = ec && vorgebohrt ? 0.0 : 40e-6 * r2;
        break;
    case 3:
        f = ist_ec5_empfohlen() ? 0.0 : 50e-6 * r2;
        break;
    default:
        return 0.0;
    }
    return vorgebohrt_dkern ? f * 0.7 : f;
}

double cal_faxk_Spax(double d)
{
    if (d < 6.0)
        return 14.0;
    if (d <= 8.001)
        return 12.0;
    if (d <= 10.001)
        return 11.5;
    if (d <= 12.001)
        return 11.0;
    return 10.0;
}

double cal_faxk_Assy(double d)
{
    if (d >= 2.99 && d <= 5.001)
        return 12.0;
    if (d >= 5.99 && d <= 7.001)
        return 11.5;
    if (d >= 7.99 && d <= 8.001)
        return 11.0;
    return 10.0;
}

double cal_faxk_Tab15(int typ, int ohne_wirkung, int nicht_gelesen, double rho_k, double d)
{
    const double r2 = rho_quadrat(rho_k);

    (void)ohne_wirkung;
    (void)nicht_gelesen;
    if (ist_ec5_empfohlen())
        return 0.0;
    switch (typ) {
    case 2: case 3: case 4:
        return 60e-6 * r2;
    case 5: case 6: case 7:
        return 70e-6 * r2;
    case 8: case 9: case 10:
        return 80e-6 * r2;
    case 11: case 12: case 13: case 44:
        return cal_faxk_Spax(d);
    case 14: case 15: case 43:
        return ist_ec5() ? cal_faxk_Assy(d) : 80e-6 * r2;
    default:
        return 0.0;
    }
}

double cal_fheadk_Tab14(int typ, int fasersaettigung, double rho_k)
{
    const double r2 = rho_quadrat(rho_k);
    const int ec = ist_ec5();
    double f;

    switch (typ) {
    case 0: case 1:
        f = (ec ? 70e-6 : 60e-6) * r2;
        break;
    default: {
        static const double buchstabe[] = {60e-6, 80e-6, 100e-6, 120e-6, 140e-6, 160e-6};
        int i;
        if (typ >= 16 && typ <= 24)
            i = (typ - 16) % 3;       /* A, B, C */
        else if (typ >= 34 && typ <= 42)
            i = 3 + (typ - 34) % 3;   /* D, E, F */
        else
            return 0.0;
        if (ist_ec5_empfohlen())
            return 0.0;
        f = buchstabe[i] * r2;
        break;
    }
    }
    return ec && fasersaettigung ? f * 2.0 / 3.0 : f;
}

/* Thin panels under a head: the products that hold no head at all, the
   thickness below which a board holds none, and a head wider than the board
   is thick (t < 1.2 dk). Applies to panels thinner than 12 mm. */
static double platten_regel(double f, int mat, double t, double dk)
{
    if (!is_Holzwerkstoff(mat) || !(t < 12.0))
        return f;
    switch (mat) {
    case -13: case -12: case 18: case 5: case 9:
        return 0.0;
    case 6: case 8:
        if (t < 6.0)
            return 0.0;
        break;
    default: /* 4, 7, 10, 11, 19, -11, -10 */
        if (t < 8.0)
            return 0.0;
        break;
    }
    return t < 1.2 * dk ? 0.0 : f;
}

/* A panel between 12 and 20 mm holds a head with 8 N/mm². */
static double platte_12_20(double f, int mat, double t)
{
    return is_Holzwerkstoff(mat) && t >= 11.999 && t <= 20.001 ? 8.0 : f;
}

/* The approval formulas of SPAX heads: countersunk heads, and washer heads or
   heads on a washer. */
static double spax_senkkopf(double dk, double grenze_16, double ende)
{
    if (dk <= grenze_16)
        return 27.0 - dk;
    if (dk <= ende)
        return 11.0 - 0.2 * (dk - 16.0);
    return 0.0;
}

static double spax_tellerkopf(double dk, double grenze_16, double grenze_22, double ende)
{
    if (dk <= grenze_16)
        return 29.0 - dk;
    if (dk <= grenze_22)
        return 13.0;
    if (dk <= ende)
        return 16.0 - 0.5 * (dk - 16.0);
    return 0.0;
}

double cal_fheadk_Tab15(int typ, int mat, double rho_k, double t, double dk, int unterleg)
{
    if (ist_ec5_empfohlen())
        return 0.0;
    switch (typ) {
    case 2: case 5: case 8:
        return 60e-6 * rho_quadrat(rho_k);
    case 3: case 6: case 9:
        return 80e-6 * rho_quadrat(rho_k);
    case 4: case 7: case 10:
        return 100e-6 * rho_quadrat(rho_k);
    case 11: case 12: case 13: {
        const double dk_ = dk < 32.0 ? dk : 32.0;
        double f;
        if (!is_Holzwerkstoff(mat) || t > 20.001) {
            if (typ != 12 && !unterleg)
                return spax_senkkopf(dk_, 16.1, 1e300);
            return spax_tellerkopf(dk_, 16.1, 22.1, 1e300);
        }
        f = rho_k <= 380.0 ? 80e-6 * rho_k * rho_k : 11.552;
        f = platte_12_20(f, mat, t);
        return platten_regel(f, mat, t, dk_);
    }
    default:
        return 0.0;
    }
}

/* The ASSY head values after the panel rules and the shank limit dk >= 1.8 d_s. */
static double fheadk_assy(double f, double dk, double d_s, double t, int mat)
{
    f = platte_12_20(f, mat, t);
    f = platten_regel(f, mat, t, dk);
    return dk < 1.8 * d_s ? 0.0 : f;
}

double cal_fheadk_Assy(double dk, double d_unterleg, double d_s, double t, int mat)
{
    /* The larger value holds only for the screw's own small head. */
    return fheadk_assy(dk <= 19.0 && d_unterleg <= 0.0 ? 13.0 : 10.0, dk, d_s, t, mat);
}

double cal_fheadk_Assy2(double dk, double d_s, double t, int mat)
{
    return fheadk_assy(dk <= 19.0 ? 13.0 : 10.0, dk, d_s, t, mat);
}

static double fheadk_spax(int typ, int kopfform, double dk, double d_s, int unterleg, double t, int mat)
{
    const int senk = !unterleg && (typ == 11 || typ == 13 ||
                                   (typ == 44 && (kopfform == 1 || kopfform == 2 || kopfform == 4)));
    double f = senk ? spax_senkkopf(dk, 16.001, 32.001) : spax_tellerkopf(dk, 16.001, 22.001, 32.001);
    f = platte_12_20(f, mat, t);
    f = platten_regel(f, mat, t, dk);
    return dk < 1.8 * d_s ? 0.0 : f;
}

double cal_fheadk_Spax(int typ, int kopfform, double dk, double d_s, double d_unterleg, double t, int mat)
{
    /* A washer of at most 1 mm is no washer. */
    return fheadk_spax(typ, kopfform, dk, d_s, d_unterleg > 1.0, t, mat);
}

double cal_fheadk_Spax2(int typ, int kopfform, double dk, double d_s, int unterleg, double t, int mat)
{
    return fheadk_spax(typ, kopfform, dk < 32.0 ? dk : 32.0, d_s, unterleg != 0, t, mat);
}

double cal_Aef_unterleg_EC5(double d, double D)
{
    return (D * D - (d + 1.0) * (d + 1.0)) * PI_VIERTEL;
}

double cal_Aef_unterleg_EC5_Stahlblech(double d, double nicht_gelesen, double t)
{
    const double D = 4.0 * d < 12.0 * t ? 4.0 * d : 12.0 * t;
    (void)nicht_gelesen;
    return (D * D - (d + 1.0) * (d + 1.0)) * PI_VIERTEL;
}

double cal_Aef_unterleg_Tab(double d, double D)
{
    /* DIN 1052: effective areas of the standard washers by outer diameter. */
    static const double tab[][3] = {{21, 23, 390},   {27, 29, 664},   {33, 35, 1020},  {43, 45, 1550},
                                    {55, 57, 2670},  {71, 73, 4270},  {84, 86, 6080},  {104, 106, 9430}};
    const double loch = PI * (d + 2.0) * (d + 2.0) / 4.0;
    double rand;

    if (ist_ec5())
        return 3.0 * (PI * D * D / 4.0 - loch);
    for (const auto &z : tab)
        if (D >= z[0] && D <= z[1])
            return z[2];
    rand = 4.0 * d - D < 60.0 ? 4.0 * d - D : 60.0;
    return PI * D * D / 4.0 + D * rand - loch;
}

double cal_kef_EC_Tab_81(double d, double a1, int vorgebohrt)
{
    if (!(d > 0.0))
        return a1 > 0.0 ? 1.0 : 0.0;
    if (a1 > 14.0 * d)
        return 1.0;
    if (a1 >= 10.0 * d)
        return 0.85 + 0.15 * (a1 - 10.0 * d) / (4.0 * d);
    if (a1 >= 7.0 * d)
        return 0.7 + 0.15 * (a1 - 7.0 * d) / (3.0 * d);
    if (!vorgebohrt)
        return 0.7 * a1 / (7.0 * d);
    if (a1 >= 4.0 * d)
        return 0.5 + 0.2 * (a1 - 4.0 * d) / (3.0 * d);
    return 0.5 * a1 / (4.0 * d);
}
