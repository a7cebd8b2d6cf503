/* Nails and staples by the simplified rule: the plastic capacity of one shear
   plane, reduced by how far the members fall short of the thicknesses the
   fastener needs, and by the panel factor where a wood-based panel bears. */
#include "checks/nagelvereinfacht.h"

#include <math.h>

#include "checks/einschlag.h"
#include "checks/fliessmoment.h"
#include "checks/lochleibung.h"

double cal_Rk_Grundwert(double My, double fh, double d)
{
    const double x = 2.0 * My * fh * d;
    return x > 0.0 ? sqrt(x) : 0.0;
}

void cal_Rk_Bericht(Erg_Verbindungsmittel *erg, double k_t, double f_u, double My, double fh1, double fh2)
{
    if (!erg)
        return;
    erg->k_t = k_t;
    erg->f_uk = f_u;
    erg->Myk = My;
    erg->fh1k = fh1;
    erg->fh2k = fh2;
}

static int ist_plywood_ohne_abminderung(int guete)
{
    return guete == 0 || guete == 1 || guete == 2 || guete == 14 || guete == -999;
}

/* Panel factor A of a member; 0 for members that are no panel of the rule. */
static double faktor_platte(int mat, int guete)
{
    switch (mat) {
    case 5:
        return 1.1;
    case 6:
        return ist_plywood_ohne_abminderung(guete) ? 0.9 : 0.8;
    case 4: case 7:
        return 0.8;
    case 8:
        return 0.7;
    default:
        return 0.0;
    }
}

/* Members whose own embedment strength and factor govern a nail with a
   panel: the panels, LVL, Fermacell and the Steico products. */
static int ist_platte_226(int mat)
{
    return (mat >= 4 && mat <= 11) || mat == 18 || mat == 19 || (mat >= -13 && mat <= -10);
}

/* Thickness reduction of the simplified method for a nail (typ 0) or a
   staple (typ 1) driven at right angles to the surface. */
static double k_t_vereinfacht(int typ, int n_scherfugen, double d, double l, double f_u, int vorgebohrt,
                              double t1, double t2, double rho1, double rho2, int mat1, int mat2, int guete1,
                              int guete2, const MATFREI_DATA *frei1, const MATFREI_DATA *frei2, int *fall)
{
    double k_t = 0.0;
    *fall = cal_t_min_Einschlag(typ, f_u, n_scherfugen, d, l, 90.0, vorgebohrt, 0, 0, 0, t1, t2, rho1, rho2,
                                mat1, mat2, guete1, guete2, frei1, frei2, 0, 0, &k_t, 0, 0);
    return k_t;
}

double cal_Rk_Nagel_216(int n_scherfugen, double d, double l, double f_u, int vorgebohrt, int nicht_gelesen,
                        double t1, double t2, double rho1, double rho2, double alpha1, double alpha2, int mat1,
                        int mat2, int guete1, int guete2, const MATFREI_DATA *frei1, const MATFREI_DATA *frei2,
                        Erg_Verbindungsmittel *erg)
{
    const double my = cal_Myk_208(d, f_u);
    double fh1 = 0.0, fh2 = 0.0, k_t, rk;
    int code, fall;

    (void)nicht_gelesen;
    code = cal_fhak_vm(&fh1, &fh2, 0, d, vorgebohrt, alpha1, alpha2, t1, t2, rho1, rho2, mat1, mat2, guete1,
                       guete2, frei1, frei2);
    k_t = k_t_vereinfacht(0, n_scherfugen, d, l, f_u, vorgebohrt, t1, t2, rho1, rho2, mat1, mat2, guete1, guete2,
                          frei1, frei2, &fall);
    if (fall == EINSCHLAG_NICHT)
        code = 6;  /* "Verbindungsmittel ist zu kurz" */
    else if (fall == EINSCHLAG_DURCH)
        code = 11; /* "Verbindungsmittel ist zu lang" */
    rk = cal_Rk_Grundwert(my, fh1, d) * k_t;
    cal_Rk_Bericht(erg, k_t, f_u, my, fh1, fh2);
    if (erg) {
        erg->Rk = rk;
        erg->meldung = code;
    }
    return rk;
}

double cal_Rk_Nagel_226(int n_scherfugen, double d, double l, double f_u, int vorgebohrt, int stahlart,
                        int nicht_gelesen, double t1, double t2, double rho1, double rho2, double alpha1,
                        double alpha2, int mat1, int mat2, int guete1, int guete2, const MATFREI_DATA *frei1,
                        const MATFREI_DATA *frei2, Erg_Verbindungsmittel *erg)
{
    const double my = cal_Myk_208(d, f_u);
    double fh1 = 0.0, fh2 = 0.0, fh, A, k_t, rk;
    int fall;

    (void)stahlart;
    (void)nicht_gelesen;
    cal_fhak_vm(&fh1, &fh2, 0, d, vorgebohrt, alpha1, alpha2, t1, t2, rho1, rho2, mat1, mat2, guete1, guete2,
                frei1, frei2);
    k_t = k_t_vereinfacht(0, n_scherfugen, d, l, f_u, vorgebohrt, t1, t2, rho1, rho2, mat1, mat2, guete1, guete2,
                          frei1, frei2, &fall);
    /* the panel bears: member 2 when it is one, else member 1 (a timber or
       plate member 1 without a panel behind it gets no factor) */
    if (ist_platte_226(mat2)) {
        fh = fh2;
        A = faktor_platte(mat2, guete2);
    } else {
        fh = fh1;
        A = faktor_platte(mat1, guete1);
    }
    rk = cal_Rk_Grundwert(my, fh, d) * k_t * A;
    cal_Rk_Bericht(erg, k_t, f_u, my, fh1, fh2);
    if (erg)
        erg->k_platte = A;
    return rk;
}

double cal_Rk_Klammer_226(int n_scherfugen, double d, double l, double f_u, int nicht_gelesen, double t1,
                          double t2, double rho1, double rho2, int mat1, int mat2, int guete1, int guete2,
                          const MATFREI_DATA *frei1, const MATFREI_DATA *frei2, Erg_Verbindungsmittel *erg)
{
    const double my = cal_Myk_208(d, f_u);
    const double A = faktor_platte(mat1, guete1);
    double fh1 = 0.0, fh2 = 0.0, faktor, k_t, rk;
    int fall;

    (void)nicht_gelesen;
    cal_fhak_vm(&fh1, &fh2, 0, d, 0, 0.0, 0.0, t1, t2, rho1, rho2, mat1, mat2, guete1, guete2, frei1, frei2);
    k_t = k_t_vereinfacht(1, n_scherfugen, d, l, f_u, 0, t1, t2, rho1, rho2, mat1, mat2, guete1, guete2, frei1,
                          frei2, &fall);
    if (mat1 == 0 && mat2 == 0) {
        faktor = 1.0;
    } else if (mat1 == -10 || (mat1 >= 0 && mat1 <= 3) || mat1 == 17) {
        /* timber on another timber: the two embedment strengths differ */
        const double beta = fh1 > 0.0 ? fh2 / fh1 : 0.0;
        faktor = beta > 0.0 ? sqrt(2.0 * beta / (1.0 + beta)) : 0.0;
    } else {
        faktor = A; /* a panel; 0 for plates and other members */
    }
    rk = cal_Rk_Grundwert(my, fh1, d) * 2.0 * k_t * faktor;
    cal_Rk_Bericht(erg, k_t, f_u, my, fh1, fh2);
    if (erg)
        erg->k_platte = A;
    return rk;
}

double cal_fuk_Klammer(double d, int mat)
{
    if (mat != 5)
        return 800.0;
    if (d >= 1.0 && d <= 1.25)
        return 950.0;
    if (d > 1.25 && d <= 1.6)
        return 680.0;
    return 0.0;
}
