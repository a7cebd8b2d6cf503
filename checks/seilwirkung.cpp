/* Rope effect of pin fasteners and bolts: admission by fastener and members,
   the increase from the axial capacity with its limit as a share of the
   lateral capacity, and the failure cases that can carry it. */
#include "checks/seilwirkung.h"

#include <math.h>

#include "annex/nad_pointer.h"
#include "checks/axialtragfaehigkeit.h"
#include "materials/typcodes.h"

static int ist_sondernagel(int typ)
{
    return (typ >= 16 && typ <= 24) || (typ >= 34 && typ <= 42);
}

/* Wood screws, SPAX, ASSY, bolts and connectors with a bolt. */
static int ist_schraube_bolzen(int typ)
{
    switch (typ) {
    case 11: case 12: case 13: case 44: case 14: case 15: case 43:
    case 30: case 26: case 27: case 28: case 32: case 33:
        return 1;
    default:
        return typ >= 2 && typ <= 10;
    }
}

/* Panels other than gypsum board, as DIN 1052 names them for class-3 nails. */
static int ist_platte_ohne_gips(int mat)
{
    return (mat >= -13 && mat <= -10) || mat == 4 || (mat >= 6 && mat <= 11) || mat == 18 || mat == 19;
}

int is_allowed_227(int typ, int geharzt, int vorgebohrt, int passbolzen, int mat1, int mat2, int n_scherfugen,
                   int fall_k)
{
    (void)passbolzen;
    (void)n_scherfugen;
    (void)fall_k;
    if (mat1 == 5)
        return 0;
    if (((mat1 == 10 || mat1 == 11) && mat2 == 12) || (mat1 == 12 && (mat2 == 10 || mat2 == 11)))
        return 0;
    if (typ == 1)
        return geharzt ? 1 : 0;
    if (typ == 0 || ist_sondernagel(typ) || typ == 45 || typ == 46) {
        if (vorgebohrt)
            return 0;
        switch (Inquire_NAD_Regelwerk()) {
        case NAD_REGELWERK_DIN1052:
            if (mat1 == 9)
                return 1;
            return (typ == 22 || typ == 23 || typ == 24) && (ist_platte_ohne_gips(mat1) || is_Blech(mat1));
        case NAD_REGELWERK_EC5:
            return 1;
        default:
            return (mat1 >= -13 && mat1 <= -10) || (mat1 >= 0 && mat1 <= 4) || (mat1 >= 6 && mat1 <= 12) ||
                   (mat1 >= 16 && mat1 <= 19);
        }
    }
    return ist_schraube_bolzen(typ);
}

/* Share of the lateral capacity that the increase may reach. */
static double anteil(int typ, int ec)
{
    if (typ == 0 || typ == 1)
        return ec ? 0.15 : 0.5;
    if (ist_sondernagel(typ))
        return 0.5;
    if ((typ >= 2 && typ <= 15) || typ == 43 || typ == 44)
        return 1.0;
    if (typ == 30 || typ == 26 || typ == 27 || typ == 28 || typ == 32 || typ == 33)
        return 0.25;
    if (typ == 46)
        return ec ? 0.4 : 0.5;
    return 0.5;
}

double cal_dRk_227(int typ, double Raxk, double Rk_lat)
{
    const int ec = !is_NAD_DIN1052();
    double dR;

    /* No axial capacity, or no lateral capacity to increase. */
    if (!(Raxk > 0.0) || !(Rk_lat > 0.0) || !isfinite(Raxk) || !isfinite(Rk_lat))
        return 0.0;
    if (typ == 45 && ec)
        dR = 0.6 * Raxk;
    else {
        const double limit = anteil(typ, ec) * Rk_lat;
        dR = 0.25 * Raxk < limit ? 0.25 * Raxk : limit;
    }
    return dR;
}

double cal_Rk_Erhoehung_227(Parameter_Verbindungsmittel p, double Rk_lat, double t_pen, double fc90k,
                            Erg_Verbindungsmittel *erg)
{
    double R_ax, dR;

    if (!erg)
        return 0.0;
    if (!is_allowed_227(p.typ, p.geharzt, p.vorgebohrt, p.passbolzen, p.mat1, p.mat2, p.n_scherfugen, erg->fall_k))
        return 0.0;
    R_ax = is_NAD_DIN1052() ? cal_Raxk_233ff(p, t_pen, fc90k, erg) : cal_Raxk_EC5(p, t_pen, fc90k, erg);
    dR = cal_dRk_227(p.typ, R_ax, Rk_lat);
    erg->dRk = dR;
    return dR;
}

int is_Seilwirkung_Fall(int fall_k)
{
    switch (fall_k) {
    case 1: case 2: case 7: case 8:                  /* timber to timber */
    case 11: case 13: case 16: case 19: case 21:     /* steel plates */
    case 23: case 27:                                /* plates between thin and thick */
    case 30:                                         /* bearing of an aluminium plate */
        return 0;
    default:
        return 1;
    }
}
