/* Dowel-type fasteners by the simplified rule of equation 191: the plastic
   capacity of the weaker member scaled by the ratio of the two embedment
   strengths, reduced where a member is thinner than the fastener needs. */
#include "checks/stift191.h"

#include <math.h>

#include "checks/einschlag.h"
#include "checks/fliessmoment.h"
#include "checks/lochleibung.h"
#include "checks/mindestdicke.h"
#include "checks/nagelvereinfacht.h"

/* beta and the capacity sqrt(2 beta / (1 + beta)) sqrt(2 M_y f_h,1 d) k_t; a
   member without embedment strength carries nothing. */
static double rk_191(double my, double fh1, double fh2, double d, double k_t, double *beta)
{
    *beta = fh1 > 0.0 ? fh2 / fh1 : 0.0;
    if (*beta <= 0.0)
        return 0.0;
    return cal_Rk_Grundwert(my, fh1, d) * sqrt(2.0 * *beta / (1.0 + *beta)) * k_t;
}

static void schreibe(Erg_Verbindungsmittel *erg, double rk, double k_t, double f_u, double my, double fh1,
                     double fh2, double beta)
{
    cal_Rk_Bericht(erg, k_t, f_u, my, fh1, fh2);
    if (!erg)
        return;
    erg->Rk = rk;
    erg->beta = beta;
}

/* The reduction of the simplified method (thicknesses of both members and
   the penetration), with the fastener driven at epsilon to the grain. */
static double k_t_einschlag(int typ, double f_u, int n_scherfugen, double d, double l, double epsilon,
                            int vorgebohrt, int stahlart, int weiter, double t1, double t2, double rho1,
                            double rho2, int mat1, int mat2, int guete1, int guete2, const MATFREI_DATA *frei1,
                            const MATFREI_DATA *frei2)
{
    double k_t = 0.0;
    cal_t_min_Einschlag(typ, f_u, n_scherfugen, d, l, epsilon, vorgebohrt, stahlart, 0, weiter, t1, t2, rho1,
                        rho2, mat1, mat2, guete1, guete2, frei1, frei2, 0, 0, &k_t, 0, 0);
    return k_t;
}

double cal_Rk_Nagel_191(int n_scherfugen, double d, double l, double f_u, int vorgebohrt, int nicht_gelesen1,
                        int nicht_gelesen2, double t1, double t2, double rho1, double rho2, int mat1, int mat2,
                        int guete1, int guete2, const MATFREI_DATA *frei1, const MATFREI_DATA *frei2,
                        Erg_Verbindungsmittel *erg)
{
    const double my = cal_Myk_208(d, f_u);
    double fh1 = 0.0, fh2 = 0.0, beta, k_t, rk;

    (void)nicht_gelesen1;
    (void)nicht_gelesen2;
    cal_fhak_vm(&fh1, &fh2, 0, d, vorgebohrt, 0.0, 0.0, t1, t2, rho1, rho2, mat1, mat2, guete1, guete2, frei1,
                frei2);
    /* the required thicknesses are those of a nail without predrilling */
    k_t = k_t_einschlag(0, f_u, n_scherfugen, d, l, 90.0, 0, 0, 0, t1, t2, rho1, rho2, mat1, mat2, guete1, guete2,
                        frei1, frei2);
    rk = rk_191(my, fh1, fh2, d, k_t, &beta);
    schreibe(erg, rk, k_t, f_u, my, fh1, fh2, beta);
    return rk;
}

double cal_Rk_Schraube_191(int n_scherfugen, double d, double l, double f_u, int vorgebohrt, int stahlart,
                           int nicht_gelesen, double t1, double t2, double rho1, double rho2, double alpha1,
                           double alpha2, int mat1, int mat2, int guete1, int guete2, const MATFREI_DATA *frei1,
                           const MATFREI_DATA *frei2, Erg_Verbindungsmittel *erg)
{
    /* the thread weakens the screw: under DIN 1052 half the yield moment of
       a nail in the capacity, the full one in the required thicknesses;
       under EN 1995-1-1 the effective diameter handed as d carries it */
    const double my = cal_Myk_Holzschraube(d, f_u, 0);
    double fh1 = 0.0, fh2 = 0.0, beta, k_t, rk;

    (void)nicht_gelesen;
    cal_fhak_vm(&fh1, &fh2, 2, d, vorgebohrt, alpha1, alpha2, t1, t2, rho1, rho2, mat1, mat2, guete1, guete2,
                frei1, frei2);
    k_t = k_t_einschlag(2, f_u, n_scherfugen, d, l, 90.0, vorgebohrt, stahlart, 0, t1, t2, rho1, rho2, mat1, mat2,
                        guete1, guete2, frei1, frei2);
    rk = rk_191(my, fh1, fh2, d, k_t, &beta);
    schreibe(erg, rk, k_t, f_u, my, fh1, fh2, beta);
    return rk;
}

static double verhaeltnis(double t, double t_req)
{
    return t_req > 0.0 ? t / t_req : 1.0;
}

double cal_Rk_Stabduebel_191(int n_scherfugen, double d, int stahlart, int passbolzen, int gewindestange,
                             double t1, double t2, double rho2, double rho1, int mat1, int mat2, int guete1,
                             int guete2, double f_u, double alpha1, double alpha2, const MATFREI_DATA *frei1,
                             const MATFREI_DATA *frei2, Erg_Verbindungsmittel *erg)
{
    const double d_fh = passbolzen ? d : d + 1.0;
    const double my = cal_Myk_208(gewindestange ? cal_d_Gewindestange(d) : d, f_u);
    double fh1 = 0.0, fh2 = 0.0, beta, t1req, t2req, k_t, rk;
    int code;

    code = cal_fhak_vm(&fh1, &fh2, 29, d_fh, 1, alpha1, alpha2, t1, t2, rho1, rho2, mat1, mat2, guete1, guete2,
                       frei1, frei2);
    /* 0.1 for a plate member 1: it never reduces */
    t1req = cal_t1req_192(d, 29, 0, stahlart, passbolzen, gewindestange, alpha1, alpha2, 0.0, f_u, t1, t2, rho1,
                          rho2, mat1, mat2, guete1, guete2, frei1, frei2);
    if (n_scherfugen == 2)
        /* the middle member of a double-shear joint: 1.15 4 / sqrt(1 + beta) ... */
        t2req = cal_t2req_194(2, d, 0.0, 90.0, 29, 0, stahlart, passbolzen, gewindestange, alpha1, alpha2, 0.0,
                              f_u, t1, t2, rho1, rho2, mat1, mat2, guete1, guete2, frei1, frei2);
    else
        t2req = cal_t2req_193(d, 29, 0, stahlart, passbolzen, gewindestange, alpha1, alpha2, 0.0, f_u, t1, t2,
                              rho1, rho2, mat1, mat2, guete1, guete2, frei1, frei2);
    if (t1req > t1 || t2req > t2)
        k_t = fmin(verhaeltnis(t2, t2req), verhaeltnis(t1, t1req));
    else
        k_t = 1.0;
    rk = rk_191(my, fh1, fh2, d, k_t, &beta);
    schreibe(erg, rk, k_t, f_u, my, fh1, fh2, beta);
    if (erg) {
        erg->meldung = code;
        if (t1req > erg->t1_req)
            erg->t1_req = t1req;
        if (t2req > erg->t2_req)
            erg->t2_req = t2req;
    }
    return rk;
}

double cal_Rk_SpaxAssySchraube_191(int n_scherfugen, int typ, double d, double l, double epsilon, int vorgebohrt,
                                   int stahlart, int weiter, double t1, double t2, double rho1, double rho2,
                                   double alpha1, double alpha2, int mat1, int mat2, int guete1, int guete2,
                                   const MATFREI_DATA *frei1, const MATFREI_DATA *frei2,
                                   Erg_Verbindungsmittel *erg)
{
    /* the approvals give the yield moments; 400 N/mm² is what they assume for
       the required thicknesses */
    const double f_u = 400.0;
    double my, fh1 = 0.0, fh2 = 0.0, beta, k_t, rk;

    switch (typ) {
    case 11: case 12: case 13: case 44:
        my = stahlart ? cal_Myk_Spax_Edel(d) : cal_Myk_Spax_C(d);
        break;
    case 14: case 15: case 43:
        my = stahlart ? cal_Myk_Assy_Edel(d) : cal_Myk_Assy_C(d);
        break;
    default:
        my = 0.0;
        break;
    }
    cal_fhak_vm(&fh1, &fh2, typ, d, vorgebohrt, alpha1, alpha2, t1, t2, rho1, rho2, mat1, mat2, guete1, guete2,
                frei1, frei2);
    k_t = k_t_einschlag(typ, f_u, n_scherfugen, d, l, epsilon, vorgebohrt, stahlart, weiter, t1, t2, rho1, rho2,
                        mat1, mat2, guete1, guete2, frei1, frei2);
    rk = rk_191(my, fh1, fh2, d, k_t, &beta);
    schreibe(erg, rk, k_t, f_u, my, fh1, fh2, beta);
    return rk;
}
