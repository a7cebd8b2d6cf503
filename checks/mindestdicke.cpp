/* Required thicknesses of the members of pin fasteners (DIN 1052 equations 192
   to 194, 200 and 201, in the form of EN 1995-1-1 8.2) and the fixed minimum
   thicknesses of connectors. A member without embedment strength gets no
   requirement (0) instead of an infinite one; the embedment rule reports it. */
#include "checks/mindestdicke.h"

#include <math.h>

#include "annex/nad_pointer.h"
#include "checks/einschlag.h"
#include "checks/fliessmoment.h"
#include "checks/lochleibung.h"

double cal_t1req_13_3_2_1(double d)
{
    return fmax(24.0, 3.0 * d);
}

double cal_t2req_13_3_2_1(double d)
{
    return fmax(24.0, 5.0 * d);
}

static int ist_duebel(int typ)
{
    return typ >= 25 && typ <= 28;
}

static int ist_spax_assy(int typ)
{
    return (typ >= 11 && typ <= 15) || typ == 43 || typ == 44;
}

/* Wood-based panels and products next to which approved screws need 1.2 d. */
static int ist_platte(int mat)
{
    return (mat >= 4 && mat <= 11) || mat == 18 || mat == 19 || (mat >= -13 && mat <= -10);
}

/* sqrt(M_y / (f_h d)); 0 when there is no embedment strength. */
static double wurzel_my(double my, double fh, double d)
{
    const double n = fh * d;
    return (n > 0.0 && my > 0.0) ? sqrt(my / n) : 0.0;
}

/* The yield moment of the thickness rules: wood screws 60 d^2.6 only in the
   side-member rule of DIN 1052, 0.3 f_u d^2.6 in the others; under
   EN 1995-1-1 the screw is one pin of its effective diameter in both
   members, as in its capacity. */
static double my_dicke(int typ, double d, double f_u, int stahlart, int gewindestange, int seitenholz)
{
    if (typ >= 2 && typ <= 10 && (!seitenholz || NAD_EC5_PARAMS))
        return cal_Myk_208(d, f_u);
    return cal_Myk_Verbindungsmittel(typ, d, f_u, stahlart, gewindestange);
}

/* Embedment of both members; bolts bear with their hole clearance. */
static void fh_beide(double *fh1, double *fh2, double *beta, double d, int typ, int vorgebohrt, int passbolzen,
                     double alpha1, double alpha2, double t1, double t2, double rho1, double rho2, int mat1,
                     int mat2, int guete1, int guete2, const MATFREI_DATA *frei1, const MATFREI_DATA *frei2)
{
    const double d_fh = (typ == 30 && !passbolzen) ? d + 1.0 : d;
    cal_fhak_vm(fh1, fh2, typ, d_fh, vorgebohrt, alpha1, alpha2, t1, t2, rho1, rho2, mat1, mat2, guete1,
                guete2, frei1, frei2);
    *beta = (*fh1 > 0.0 && *fh2 > 0.0) ? *fh2 / *fh1 : 0.0;
}

double cal_t1req_192(double d, int typ, int vorgebohrt, int stahlart, int passbolzen, int gewindestange,
                     double alpha1, double alpha2, double d_bolzen, double f_u, double t1, double t2,
                     double rho1, double rho2, int mat1, int mat2, int guete1, int guete2,
                     const MATFREI_DATA *frei1, const MATFREI_DATA *frei2)
{
    double fh1 = 0.0, fh2 = 0.0, beta, my, t;

    if (ist_duebel(typ))
        return cal_t1req_13_3_2_1(d_bolzen);
    if (mat1 == 12 || mat1 == 16)
        return 0.1;
    my = my_dicke(typ, d, f_u, stahlart, gewindestange, 1);
    fh_beide(&fh1, &fh2, &beta, d, typ, vorgebohrt, passbolzen, alpha1, alpha2, t1, t2, rho1, rho2, mat1,
             mat2, guete1, guete2, frei1, frei2);
    t = 1.15 * (2.0 * sqrt(beta / (1.0 + beta)) + 2.0) * wurzel_my(my, fh1, d);
    if (ist_spax_assy(typ) && ist_platte(mat1))
        t = fmax(t, 1.2 * d);
    return t;
}

double cal_t2req_193(double d, int typ, int vorgebohrt, int stahlart, int passbolzen, int gewindestange,
                     double alpha1, double alpha2, double d_bolzen, double f_u, double t1, double t2,
                     double rho1, double rho2, int mat1, int mat2, int guete1, int guete2,
                     const MATFREI_DATA *frei1, const MATFREI_DATA *frei2)
{
    double fh1 = 0.0, fh2 = 0.0, beta, my, t;

    if (ist_duebel(typ))
        return cal_t1req_13_3_2_1(d_bolzen);
    my = my_dicke(typ, d, f_u, stahlart, gewindestange, 0);
    fh_beide(&fh1, &fh2, &beta, d, typ, vorgebohrt, passbolzen, alpha1, alpha2, t1, t2, rho1, rho2, mat1,
             mat2, guete1, guete2, frei1, frei2);
    t = 1.15 * (2.0 / sqrt(1.0 + beta) + 2.0) * wurzel_my(my, fh2, d);
    if (ist_spax_assy(typ) && (ist_platte(mat1) || ist_platte(mat2)))
        t = fmax(t, 1.2 * d);
    return t;
}

double cal_t2req_194(int n_scherfugen, double d, double l, double epsilon, int typ, int vorgebohrt,
                     int stahlart, int passbolzen, int gewindestange, double alpha1, double alpha2,
                     double d_bolzen, double f_u, double t1, double t2, double rho1, double rho2,
                     int mat1, int mat2, int guete1, int guete2, const MATFREI_DATA *frei1,
                     const MATFREI_DATA *frei2)
{
    double fh1 = 0.0, fh2 = 0.0, beta, my, w;

    if (ist_duebel(typ))
        return cal_t2req_13_3_2_1(d_bolzen);
    my = my_dicke(typ, d, f_u, stahlart, gewindestange, 0);
    fh_beide(&fh1, &fh2, &beta, d, typ, vorgebohrt, passbolzen, alpha1, alpha2, t1, t2, rho1, rho2, mat1,
             mat2, guete1, guete2, frei1, frei2);
    w = wurzel_my(my, fh2, d);
    if (typ == 0) {
        /* a nail whose point ends in the middle member is a single-shear
           point-side member */
        const int fall = cal_t_Einschlag(n_scherfugen, d, l, epsilon, t1, t2, 0, 0);
        if (fall == 1 || fall == 2)
            return 1.15 * (2.0 / sqrt(1.0 + beta) + 2.0) * w;
    }
    return 1.15 * 4.0 / sqrt(1.0 + beta) * w;
}

/* Member beside a plate: the member stands for both sides of the joint. */
static double treq_blech(double faktor, double d, int typ, int vorgebohrt, int stahlart, int passbolzen,
                         int gewindestange, double alpha, double d_bolzen, double f_u, double t, double rho,
                         int mat, int guete, const MATFREI_DATA *frei1, const MATFREI_DATA *frei2)
{
    double fh1 = 0.0, fh2 = 0.0, beta, my;

    if (ist_duebel(typ))
        return cal_t2req_13_3_2_1(d_bolzen);
    my = my_dicke(typ, d, f_u, stahlart, gewindestange, 0);
    fh_beide(&fh1, &fh2, &beta, d, typ, vorgebohrt, passbolzen, alpha, alpha, t, t, rho, rho, mat, mat,
             guete, guete, frei1, frei2);
    return faktor * wurzel_my(my, fh1, d);
}

double cal_treq_200(double d, int typ, int vorgebohrt, int stahlart, int passbolzen, int gewindestange,
                    double alpha, double d_bolzen, double f_u, double t, double rho, int mat, int guete,
                    const MATFREI_DATA *frei1, const MATFREI_DATA *frei2)
{
    /* 1.15 · 2 √2 */
    return treq_blech(3.2526911934581184, d, typ, vorgebohrt, stahlart, passbolzen, gewindestange, alpha,
                      d_bolzen, f_u, t, rho, mat, guete, frei1, frei2);
}

double cal_treq_201(double d, int typ, int vorgebohrt, int stahlart, int passbolzen, int gewindestange,
                    double alpha, double d_bolzen, double f_u, double t, double rho, int mat, int guete,
                    const MATFREI_DATA *frei1, const MATFREI_DATA *frei2)
{
    /* 1.15 · (2 + √2) */
    return treq_blech(3.926345596729059, d, typ, vorgebohrt, stahlart, passbolzen, gewindestange, alpha,
                      d_bolzen, f_u, t, rho, mat, guete, frei1, frei2);
}
