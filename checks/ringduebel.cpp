/* Ring, shear-plate and toothed-plate connectors: the capacity of the ring or
   plate itself from its diameter, its embedding depth, the angle to the
   grain, the density and the thicknesses of the members. */
#include "checks/ringduebel.h"

#include <math.h>

#include "annex/nad_pointer.h"
#include "checks/holzregeln.h"
#include "checks/mindestdicke.h"

/* d_c^1.5; a connector without diameter carries nothing. */
static double hoch15(double d_c)
{
    return d_c > 0.0 ? pow(d_c, 1.5) : 0.0;
}

/* rho_k / 350; rings and shear plates gain at most 1.75 from a dense timber. */
static double k_rho_ring(double rho_k)
{
    return fmin(rho_k / 350.0, 1.75);
}

/* Toothed plates: at most 1.5 under EN 1995-1-1, unbounded under DIN 1052. */
static double k_rho_zahn(double rho_k)
{
    const double k = rho_k / 350.0;
    return NAD_EC5_PARAMS ? fmin(k, 1.5) : k;
}

/* Both members against max(24, 3 h_e) and max(24, 5 h_e). */
static double k_t_zwei(double t1, double t2, double t1req, double t2req)
{
    if (t1 >= t1req && t2 >= t2req)
        return 1.0;
    return fmin(1.0, fmin(t2 / t2req, t1 / t1req));
}

static void erhoehe(double *feld, double wert)
{
    if (wert > *feld)
        *feld = wert;
}

double cal_Rk_Ringduebel_A1(double d_c, double h_e, double alpha, double t1, double t2, double rho_k,
                            Erg_Verbindungsmittel *erg)
{
    const double t1req = cal_t1req_13_3_2_1(h_e), t2req = cal_t2req_13_3_2_1(h_e);
    const double k_t = k_t_zwei(t1, t2, t1req, t2req);
    const double k_a = cal_ka_259(d_c, alpha), k_r = k_rho_ring(rho_k);
    const double rk = k_t * k_a * fmin(31.5 * d_c * h_e, 35.0 * hoch15(d_c)) * k_r;

    if (erg) {
        erg->k_t = 1.0;
        erg->k_alpha = k_a;
        erg->k_rho = k_r;
        erg->k_t_duebel = k_t;
        erhoehe(&erg->t1_req, t1req);
        erhoehe(&erg->t2_req, t2req);
    }
    return rk;
}

double cal_Rk_Scheibenduebel_B1(double d_c, double h_e, double alpha, double t1, double t, double rho_k,
                                Erg_Verbindungsmittel *erg)
{
    const double treq = cal_t2req_13_3_2_1(h_e);
    const double k_t = fmin(1.0, t / treq);
    const double k_a = cal_ka_259(d_c, alpha), k_r = k_rho_ring(rho_k);
    double F = 35.0 * hoch15(d_c), rk;

    (void)t1;
    if (NAD_EC5_PARAMS)
        F *= 1.1;
    rk = k_t * k_a * fmin(31.5 * d_c * h_e, F) * k_r;
    if (erg) {
        erg->k_t = 1.0;
        erg->k_alpha = k_a;
        erg->k_rho = k_r;
        erg->k_t_duebel = k_t;
        erg->t2_req = treq;
    }
    return rk;
}

/* Base value F of a toothed plate and the factor of its loaded end distance
   (EN 1995-1-1 8.10: a3,t against 1.5 d_c, or 2 d_c for C10 and C11). */
static double zahn_grundwert(int typ, double d_c, double d_bolzen, double *k_a3, double *a3t)
{
    const int c10 = typ == 28 || typ == 33;
    double F;

    switch (typ) {
    case 26: case 27: case 32:
        F = 18.0 * hoch15(d_c);
        break;
    case 28: case 33:
        F = 25.0 * hoch15(d_c);
        break;
    default:
        F = 0.0;
        break;
    }
    if (NAD_EC5_PARAMS) {
        const double bezug = (c10 ? 2.0 : 1.5) * d_c;
        *a3t = fmax(fmax((c10 ? 1.5 : 1.1) * d_c, 7.0 * d_bolzen), 80.0);
        *k_a3 = bezug > 0.0 ? fmin(1.0, *a3t / bezug) : 1.0;
    } else {
        *a3t = 0.0;
        *k_a3 = 1.0;
    }
    return F;
}

static void schreibe_zahn(Erg_Verbindungsmittel *erg, double k_r, double k_t, double k_a3, double a3t)
{
    erg->k_rho = k_r;
    erg->k_t_duebel = k_t;
    erg->k_a3 = k_a3;
    erg->a3t_duebel = a3t;
}

double cal_Rk_Scheibenduebel_267ff_HH(int typ, double d_c, double d_bolzen, double h_e, double t1, double t2,
                                      double rho_k, Erg_Verbindungsmittel *erg)
{
    const double t1req = cal_t1req_13_3_2_1(h_e), t2req = cal_t2req_13_3_2_1(h_e);
    const double k_t = k_t_zwei(t1, t2, t1req, t2req), k_r = k_rho_zahn(rho_k);
    double k_a3, a3t;
    const double F = zahn_grundwert(typ, d_c, d_bolzen, &k_a3, &a3t);

    if (erg) {
        schreibe_zahn(erg, k_r, k_t, k_a3, a3t);
        erhoehe(&erg->t1_req, t1req);
        erhoehe(&erg->t2_req, t2req);
    }
    return k_t * k_a3 * k_r * F;
}

double cal_Rk_Scheibenduebel_267ff_Blech(int typ, double d_c, double d_bolzen, double h_e, double t,
                                         double rho_k, Erg_Verbindungsmittel *erg)
{
    const double t2req = cal_t2req_13_3_2_1(h_e);
    const double k_t = fmin(1.0, t / t2req), k_r = k_rho_zahn(rho_k);
    double k_a3, a3t;
    const double F = zahn_grundwert(typ, d_c, d_bolzen, &k_a3, &a3t);

    if (erg) {
        schreibe_zahn(erg, k_r, k_t, k_a3, a3t);
        erhoehe(&erg->t2_req, t2req);
    }
    return k_t * k_a3 * k_r * F;
}
