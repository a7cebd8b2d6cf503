/* Pin fasteners with steel and aluminium plates by the simplified rules: the
   class of the plate, the dowel embedment strength of the timber beside it,
   the thick-plate rule, the thin-plate rule and the interpolation between
   them for outer plates. */
#include "checks/stahlblech.h"

#include <math.h>

#include "checks/einschlag.h"
#include "checks/fliessmoment.h"
#include "checks/lochleibung.h"
#include "checks/mindestdicke.h"
#include "checks/nagelvereinfacht.h"

/* The thickness limits carry a small tolerance; an aluminium plate needs the
   cube root of 3 times the thickness of a steel one. */
static const double BLECH_TOL = 0.0005;
static const double ALU_FAKTOR = 1.4422495703074083;
static const double WURZEL2 = 1.4142135623730951;

int check_Blechdicke(int typ, int mat_blech, double d, double t_blech, double *out)
{
    const double f = mat_blech == 16 ? ALU_FAKTOR : 1.0;
    double anteil;
    int fall;

    if (typ >= 22 && typ <= 24 && t_blech >= 2.0 * f) {
        /* special nails of load class 3 are tested in 2 mm plates */
        fall = BLECH_DICK;
        anteil = 1.0;
    } else if (typ == 45 || typ == 46) {
        fall = BLECH_DICK;
        anteil = -1.0;
    } else if (t_blech + BLECH_TOL >= f * d) {
        fall = BLECH_DICK;
        anteil = 1.0;
    } else if (t_blech - BLECH_TOL <= 0.5 * f * d) {
        fall = BLECH_DUENN;
        anteil = 0.0;
    } else {
        fall = BLECH_ZWISCHEN;
        anteil = 2.0 * t_blech / (f * d) - 1.0;
    }
    if (out)
        *out = anteil;
    return fall;
}

/* Yield moment of the capacity: a wood screw bends in its thread. */
static double my_kapazitaet(int typ, double d, double f_u, int stahlart, int gewindestange)
{
    if (typ >= 2 && typ <= 10)
        return cal_Myk_Holzschraube(d, f_u, 0);
    return cal_Myk_Verbindungsmittel(typ, d, f_u, stahlart, gewindestange);
}

/* Yield moment inside the required thicknesses: the shank of a wood screw. */
static double my_dicke(int typ, double d, double f_u, int stahlart, int gewindestange)
{
    if (typ >= 2 && typ <= 10)
        return cal_Myk_208(d, f_u);
    return cal_Myk_Verbindungsmittel(typ, d, f_u, stahlart, gewindestange);
}

/* Embedment strength of the timber beside a plate by the dowel rule,
   whatever the timber: f_h,0 / (k90 sin² a + cos² a). Dowels up to 8 mm keep
   k90 = 1. A timber without k90 has no embedment strength across the grain. */
static double fh_stabduebel(int typ, double d, double alpha, double rho_k, int mat, double *k90_out,
                            double *fh0_out)
{
    const double s = sin(alpha), c = cos(alpha);
    double k90 = cal_k90_204ff(d, mat), nenner;

    if (typ == 29 && d <= 8.0)
        k90 = 1.0;
    *k90_out = k90;
    *fh0_out = cal_fh0k_203(d, rho_k);
    nenner = k90 * s * s + c * c;
    return nenner > 1e-12 ? *fh0_out / nenner : 0.0;
}

static void erhoehe(double *feld, double wert)
{
    if (wert > *feld)
        *feld = wert;
}

/* t / t_req where the member falls short, else 1 (also without a requirement). */
static double verhaeltnis(double t, double t_req)
{
    return (t_req > t && t_req > 0.0) ? t / t_req : 1.0;
}

/* The values both dowel rules report. */
static void schreibe_duebel(Erg_Verbindungsmittel *erg, double f_u, double my, double k_t, double k90,
                            double fh0, double fh, double t_req)
{
    if (!erg)
        return;
    erg->f_uk = f_u;
    erg->Myk = my;
    erg->k_t = k_t;
    erg->k90 = k90;
    erg->fh0k = fh0;
    erg->fh2k = fh;
    erhoehe(&erg->t1_req, t_req);
    erhoehe(&erg->t2_req, t_req);
}

double cal_Rk_Stabduebel_197(int typ, double d, double t, int vorgebohrt, int stahlart, int passbolzen,
                             int gewindestange, double alpha, double f_u, int mat, int guete, double rho_k,
                             const MATFREI_DATA *frei1, const MATFREI_DATA *frei2, Erg_Verbindungsmittel *erg)
{
    double t_req, my, fh, k90, fh0, k_t;

    if (typ >= 25 && typ <= 28) {
        t_req = 24.0;
        my = cal_Myk_208(d, f_u);
    } else {
        /* the timber must hold two plastic hinges: 1.15 x 4 sqrt(M_y / (f_h d)) */
        const double d_e = (typ == 30 && !passbolzen) ? d + 1.0 : d;
        const double my_t = my_dicke(typ, d, f_u, stahlart, gewindestange);
        double fh_t = 0.0, n;
        cal_fhak_vm(0, &fh_t, typ, d_e, vorgebohrt, alpha, alpha, t, t, rho_k, rho_k, mat, mat, -1, guete, frei1,
                    frei2);
        n = fh_t * d;
        t_req = (n > 0.0 && my_t > 0.0) ? 4.6 * sqrt(my_t / n) : 0.0;
        my = my_kapazitaet(typ, d, f_u, stahlart, gewindestange);
    }
    fh = fh_stabduebel(typ, d, alpha, rho_k, mat, &k90, &fh0);
    k_t = verhaeltnis(t, t_req);
    if (erg) {
        schreibe_duebel(erg, f_u, my, k_t, k90, fh0, fh, t_req);
        erg->fh1k = fh;
    }
    return WURZEL2 * k_t * cal_Rk_Grundwert(my, fh, d);
}

/* Thin outer plate: one plastic hinge, the timber needs
   1.15 (2 + sqrt 2) sqrt(M_y / (f_h d)) (double shear: the thick form). */
static double rk_duenn(int typ, int n_scherfugen, double d, double t2, int vorgebohrt, int stahlart, int passbolzen,
                       int gewindestange, double alpha, double f_u, int mat, int guete, double rho_k,
                       Erg_Verbindungsmittel *erg)
{
    const double my = my_kapazitaet(typ, d, f_u, stahlart, gewindestange);
    double t_req, fh, k90, fh0, k_t;

    if (n_scherfugen == 2)
        t_req = cal_treq_200(d, typ, vorgebohrt, stahlart, passbolzen, gewindestange, alpha, 0.0, f_u, t2, rho_k,
                             mat, guete, 0, 0);
    else
        t_req = cal_treq_201(d, typ, vorgebohrt, stahlart, passbolzen, gewindestange, alpha, 0.0, f_u, t2, rho_k,
                             mat, guete, 0, 0);
    fh = fh_stabduebel(typ, d, alpha, rho_k, mat, &k90, &fh0);
    k_t = verhaeltnis(t2, t_req);
    schreibe_duebel(erg, f_u, my, k_t, k90, fh0, fh, t_req);
    return k_t * cal_Rk_Grundwert(my, fh, d);
}

double cal_Rk_Stabduebel_Blech_aussen(int typ, int n_scherfugen, double d, double d_ax, double t2,
                                      int vorgebohrt, int stahlart, int passbolzen, int gewindestange,
                                      double t_blech, double alpha, double f_u, int mat_blech, int mat,
                                      int nicht_gelesen, int guete, double rho_k, Erg_Verbindungsmittel *erg)
{
    double anteil, rk;
    int fall;

    (void)nicht_gelesen;
    /* a diameter that was never set cannot classify the plate; the fastener's
       own diameter does (a zero one would make every plate thick) */
    fall = check_Blechdicke(typ, mat_blech, d_ax > 0.0 ? d_ax : d, t_blech, &anteil);
    if (fall == BLECH_DICK) {
        rk = cal_Rk_Stabduebel_197(typ, d, t2, vorgebohrt, stahlart, passbolzen, gewindestange, alpha, f_u, mat,
                                   guete, rho_k, 0, 0, erg);
    } else {
        rk = rk_duenn(typ, n_scherfugen, d, t2, vorgebohrt, stahlart, passbolzen, gewindestange, alpha, f_u, mat,
                      guete, rho_k, erg);
        if (fall == BLECH_ZWISCHEN) {
            const double dick = cal_Rk_Stabduebel_197(typ, d, t2, vorgebohrt, stahlart, passbolzen,
                                                      gewindestange, alpha, f_u, mat, guete, rho_k, 0, 0, erg);
            rk = (1.0 - anteil) * rk + anteil * dick;
        }
    }
    if (erg) {
        erg->Rk = rk;
        erg->blech_fall = fall;
        erg->blech_anteil = anteil;
    }
    return rk;
}

double cal_Rk_Nagel_Blech_aussen(int typ, int n_scherfugen, double d, double l, double epsilon, double t2,
                                 int vorgebohrt, int stahlart, double t_blech, double alpha, double f_u,
                                 int mat_blech, int mat, int guete1, int guete, double rho_k,
                                 Erg_Verbindungsmittel *erg)
{
    const double my = my_kapazitaet(typ, d, f_u, stahlart, 0);
    double anteil, k_t = 1.0, fh2 = 0.0, k_blech, rk;
    int fall;

    fall = check_Blechdicke(typ, mat_blech, d, t_blech, &anteil);
    /* the penetration rule of nails behind a plate, always with a steel plate
       and the steel strength of its tests */
    cal_t_min_Einschlag(typ, 600.0, n_scherfugen, d, l, epsilon, vorgebohrt, stahlart, 0, 0, t_blech, t2, 0.0,
                        rho_k, 12, mat, guete1, guete, 0, 0, 0, 0, &k_t, 0, 0);
    cal_fhak_vm(0, &fh2, typ, d, vorgebohrt, 0.0, alpha, 0.0, t2, 0.0, rho_k, -1, mat, -1, guete, 0, 0);
    /* a thick plate holds the head: 1.4 times the thin-plate value */
    k_blech = 1.0 - anteil + 1.4 * anteil;
    rk = k_blech * k_t * cal_Rk_Grundwert(my, fh2, d);
    if (erg) {
        erg->Rk = rk;
        erg->blech_fall = fall;
        erg->f_uk = f_u;
        erg->Myk = my;
        erg->k_t = k_t;
        erg->k_blech = k_blech;
        erg->fh2k = fh2;
        erg->blech_anteil = anteil;
        erg->t2_req = anteil * 10.0 * d + (1.0 - anteil) * 9.0 * d;
    }
    return rk;
}
