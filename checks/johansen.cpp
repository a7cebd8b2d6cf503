/* The Johansen failure modes of dowel-type fasteners between two timber or
   panel members: embedment of either member, rotation, one or two plastic
   hinges, each with its own partial factor, in single and double shear. */
#include "checks/johansen.h"

#include <math.h>

#include "annex/nad_pointer.h"
#include "checks/einschlag.h"
#include "checks/fermacell.h"
#include "checks/fliessmoment.h"
#include "checks/lochleibung.h"

/* Code of a capacity that could not be determined ("Rk nicht ermittelbar"). */
static const int NICHT_ERMITTELBAR = 157;

double cal_gamma_G2(int gl, int verfahren)
{
    if (verfahren == VM_VERFAHREN_BEMESSUNG)
        return 1.0;
    /* a damaged set without a factor for connections falls back on the table */
    if (NAD_EC5_PARAMS && NAD_EC5_PARAMS->gamma_M_Verbindungen > 0.0)
        return NAD_EC5_PARAMS->gamma_M_Verbindungen;
    switch (gl) {
    case 1: case 2: case 3: case 7: case 8:
    case 11: case 13: case 16: case 19: case 21: case 23: case 25: case 27:
        return 1.3;
    case 4: case 5: case 9:
    case 14: case 17: case 28:
        return 1.2;
    case 6: case 10:
    case 12: case 15: case 18: case 20: case 22: case 24: case 26: case 29:
        return 1.1;
    default:
        return -1.0;
    }
}

double cal_Myk_G2(int typ, double d, double f_u, int stahlart, int gewindestange, int bemessung)
{
    if (typ >= 2 && typ <= 10)
        return cal_Myk_Holzschraube(d, f_u, bemessung);
    return cal_Myk_Verbindungsmittel(typ, d, f_u, stahlart, gewindestange);
}

double cal_Rd(double a, double b, double c, double g)
{
    const double x = b * c;
    return (g != 0.0 && x >= 0.0) ? a * sqrt(x) / g : 0.0;
}

/* Pin fasteners whose penetration into member 2 is measured. */
static int mit_einschlag(int typ)
{
    return (typ >= 0 && typ <= 10) || (typ >= 16 && typ <= 24) || (typ >= 34 && typ <= 42) || typ == 45 ||
           typ == 46;
}

/* What both entry points share: the embedment strengths of both members,
   the yield moment and the penetration. */
typedef struct G2Eingang {
    double fh1, fh2, my;
    double t2;        /* length in member 2 the equations use */
    int einschnittig; /* equations 1 .. 6 (else 7 .. 10) */
    int gueltig;      /* 0: shear planes other than 1 and 2 */
    int code;         /* of the embedment rule */
} G2Eingang;

static void vorbereiten(G2Eingang *e, int n_scherfugen, double d, double l, double epsilon, int vorgebohrt,
                        int stahlart, int passbolzen, int passbolzen_fh, int typ, double alpha1, double alpha2,
                        double t1, double t2, double rho_k1, double rho_k2, int mat1, int mat2, int guete1,
                        int guete2, double f_u, const MATFREI_DATA *mf1, const MATFREI_DATA *mf2, int bemessung)
{
    /* a bolt in a clearance hole bears over d + 1 */
    const double d_fh = (typ == 30 && !passbolzen) ? d + 1.0 : d;
    double t2_ein = t2;
    int flag = 0;

    e->fh1 = e->fh2 = 0.0;
    e->code = cal_fhak_vm(&e->fh1, &e->fh2, typ, d_fh, vorgebohrt, alpha1, alpha2, t1, t2, rho_k1, rho_k2, mat1,
                          mat2, guete1, guete2, mf1, mf2);
    e->my = cal_Myk_G2(typ, d, f_u, stahlart, passbolzen_fh, bemessung);
    if (mit_einschlag(typ))
        cal_t_Einschlag(n_scherfugen, d, l, epsilon, t1, t2, &t2_ein, &flag);
    e->gueltig = 1;
    if (flag == 1 || n_scherfugen == 1) {
        /* a point that does not reach far enough into the third member
           leaves a single-shear joint */
        e->einschnittig = 1;
        e->t2 = t2_ein;
    } else if (n_scherfugen == 2) {
        e->einschnittig = 0;
        e->t2 = flag == 2 ? t2 : t2_ein;
    } else {
        e->einschnittig = 0;
        e->gueltig = 0;
        e->t2 = t2_ein;
    }
}

/* Value of equation gl with f = f_h,1 and b = beta. */
static double gleichung(int gl, double f, double b, double t1, double t2, double d, double my)
{
    switch (gl) {
    case 1: case 7:
        return f * t1 * d;
    case 2:
        return b * f * t2 * d;
    case 8:
        return 0.5 * b * f * t2 * d;
    case 3: {
        const double r = t2 / t1;
        return f * t1 * d / (1.0 + b) *
               (sqrt(b + 2.0 * b * b * (1.0 + r + r * r) + b * b * b * r * r) - b * (1.0 + r));
    }
    case 4: case 9:
        return f * t1 * d / (2.0 + b) *
               (sqrt(2.0 * b * (1.0 + b) + 4.0 * b * (2.0 + b) * my / (f * d * t1 * t1)) - b);
    case 5:
        return f * t2 * d / (1.0 + 2.0 * b) *
               (sqrt(2.0 * b * b * (1.0 + b) + 4.0 * b * (1.0 + 2.0 * b) * my / (f * d * t2 * t2)) - b);
    default: /* 6, 10 */
        return sqrt(2.0 * b / (1.0 + b)) * sqrt(2.0 * my * f * d);
    }
}

/* Extra factor of EN 1995-1-1 (8.6) and (8.7) on the hinge modes: 1.05 with
   one hinge, 1.15 with two. */
static double faktor_ec5(int gl)
{
    if (gl == 4 || gl == 5 || gl == 9)
        return 1.05;
    if (gl == 6 || gl == 10)
        return 1.15;
    return 1.0;
}

/* The governing mode: the smallest value in ascending order, a later one
   replacing it only when strictly smaller. Each value is the equation minus
   abzug (on the embedment modes 1, 2, 7, 8), divided by its factor and
   raised by the EN factors when teilen is set. A mode that cannot be
   evaluated (a member without thickness, a negative root) counts as 0 and
   sets *undefiniert. Returns the value, *gl_out the equation. */
static double massgebend(const G2Eingang *e, double d, double t1, int verfahren, int teilen, double abzug,
                         int *gl_out, int *undefiniert)
{
    const int von = e->einschnittig ? 1 : 7, bis = e->einschnittig ? 6 : 10;
    const double b = e->fh2 / e->fh1;
    double best = 0.0;

    *gl_out = von;
    for (int gl = von; gl <= bis; ++gl) {
        double w = gleichung(gl, e->fh1, b, t1, e->t2, d, e->my);
        if (!isfinite(w)) {
            w = 0.0;
            *undefiniert = 1;
        }
        if (gl == 1 || gl == 2 || gl == 7 || gl == 8)
            w -= abzug;
        if (teilen) {
            w /= cal_gamma_G2(gl, verfahren);
            if (NAD_EC5_PARAMS)
                w *= faktor_ec5(gl);
        }
        if (gl == von || w < best) {
            best = w;
            *gl_out = gl;
        }
    }
    return best;
}

/* Staples in gypsum fibre boards: the approval's reduction of thick wire. */
static double klammer_fermacell(double r, int typ, int mat1, double d)
{
    return typ == 1 ? r * cal_k_Klammer_Fermacell(mat1, d) : r;
}

int cal_Rk_Stabduebel_G2(int verfahren, int n_scherfugen, double d, double l, double epsilon, int vorgebohrt,
                         int stahlart, int passbolzen, int passbolzen_fh, int typ, double alpha1, double alpha2,
                         double t1, double t2, double rho_k1, double rho_k2, int mat1, int mat2, int guete1,
                         int guete2, double f_u, const MATFREI_DATA *mf1, const MATFREI_DATA *mf2,
                         Erg_Verbindungsmittel *erg)
{
    const int teilen = verfahren != VM_VERFAHREN_BEMESSUNG;
    G2Eingang e;
    double rk = 0.0, gamma;
    int gl = 7, undefiniert = 0;

    vorbereiten(&e, n_scherfugen, d, l, epsilon, vorgebohrt, stahlart, passbolzen, passbolzen_fh, typ, alpha1,
                alpha2, t1, t2, rho_k1, rho_k2, mat1, mat2, guete1, guete2, f_u, mf1, mf2, 0);
    if (e.gueltig) {
        const double v = massgebend(&e, d, t1, verfahren, teilen, erg ? erg->dRk : 0.0, &gl, &undefiniert);
        /* back to the characteristic value: the EN factors stay in it */
        rk = klammer_fermacell(teilen ? v * cal_gamma_G2(gl, verfahren) : v, typ, mat1, d);
    }
    gamma = cal_gamma_G2(gl, verfahren);
    if (erg) {
        erg->Rk = rk;
        erg->fall_k = gl;
        erg->gamma_vm = gamma;
        erg->Myk = e.my;
        erg->fh1k = e.fh1;
        erg->fh2k = e.fh2;
        erg->k_t = 1.0;
        erg->f_uk = f_u;
        erg->beta = e.fh1 > 0.0 ? e.fh2 / e.fh1 : 0.0;
        erg->meldung = (undefiniert && e.code != FHAK_SEITENHOLZ_FEHLT && e.code != FHAK_MITTENHOLZ_FEHLT)
                           ? NICHT_ERMITTELBAR
                           : e.code;
    }
    return 0;
}

/* a / g for a partial factor; no design value without a positive factor. */
static double teile(double a, double g)
{
    return g > 0.0 ? a / g : 0.0;
}

int cal_Rd_Stabduebel_G2(double gamma_M1, double gamma_M2, double gamma_M_stahl, double kmod1, double kmod2,
                         int n_scherfugen, double d, double l, double epsilon, int vorgebohrt, int stahlart,
                         int passbolzen, int passbolzen_fh, int typ, double alpha1, double alpha2, double t1,
                         double t2, double rho_k1, double rho_k2, int mat1, int mat2, int guete1, int guete2,
                         double f_u, const MATFREI_DATA *mf1, const MATFREI_DATA *mf2, Erg_Verbindungsmittel *erg)
{
    G2Eingang e;
    double rd = 0.0;
    int gl = 7, undefiniert = 0;

    vorbereiten(&e, n_scherfugen, d, l, epsilon, vorgebohrt, stahlart, passbolzen, passbolzen_fh, typ, alpha1,
                alpha2, t1, t2, rho_k1, rho_k2, mat1, mat2, guete1, guete2, f_u, mf1, mf2, 1);
    e.fh1 = teile(kmod1 * e.fh1, gamma_M1);
    e.fh2 = teile(kmod2 * e.fh2, gamma_M2);
    e.my = teile(e.my, gamma_M_stahl);
    if (fabs(e.fh1) < 0.00001) {
        /* member 1 bears nothing: no design capacity, the mode stays open */
        if (erg) {
            erg->Myd = e.my;
            erg->f_uk = f_u;
            erg->fh1d = e.fh1;
            erg->fh2d = e.fh2;
            erg->Rd = 0.0;
        }
        return 0;
    }
    if (e.gueltig)
        rd = klammer_fermacell(massgebend(&e, d, t1, VM_VERFAHREN_BEMESSUNG, 0, 0.0, &gl, &undefiniert), typ,
                               mat1, d);
    if (erg) {
        erg->fall_d = gl;
        erg->Myd = e.my;
        erg->fh1d = e.fh1;
        erg->fh2d = e.fh2;
        erg->Rd = rd;
        erg->k_t = 1.0;
        erg->f_uk = f_u;
        erg->beta = e.fh2 / e.fh1;
    }
    return 0;
}
