/* Embedment strengths of pin fasteners after DIN 1052:2008 12.3 and EN 1995-1-1
   8.3 to 8.5: the choice between the nail rule and the dowel rule, the rows by
   member material, the user material's own formula and the codes that tell a
   caller when a member has no embedment strength. */
#include "checks/lochleibung.h"

#include <math.h>

#include "annex/nad_pointer.h"

/* x^e for the material formulas; a diameter or thickness that is not positive
   gives 0 (no embedment strength) rather than an infinite value. */
static double potenz(double x, double e)
{
    return x > 0.0 ? pow(x, e) : 0.0;
}

static int ist_blech(int mat)
{
    return mat == 12 || mat == 16;
}

/* 1 for the dowel rule, 0 for the nail rule. Screws of 8 mm and more are
   always predrilled, so the rule may set *vorgebohrt. */
static int dowel_regel(int typ, double d, int *vorgebohrt)
{
    const int ec5 = NAD_EC5_PARAMS != 0;

    if ((typ >= 25 && typ <= 33) || typ < 0 || typ > 46)
        return 1;
    if (typ >= 2 && typ <= 10) {
        if (d <= 6.01)
            return 0;
        if (d < 8.0)
            return ec5;
        *vorgebohrt = 1;
        if (d <= 8.01)
            return ec5;
        return 1;
    }
    if ((typ >= 11 && typ <= 15) || typ == 43 || typ == 44)
        return d > 8.01 && *vorgebohrt == 1;
    return 0; /* nails, staples, special nails, Simpson */
}

double cal_k90_204ff(double d, int mat)
{
    double k90;

    switch (mat) {
    case 0: case 2: case 3: case -10:
        k90 = 1.35 + 0.015 * d;
        break;
    case 1: case 17:
        k90 = 0.90 + 0.015 * d;
        break;
    case 10: case 11: case 13: case 18: case 19: case -13: case -12: case -11:
        k90 = 1.30 + 0.015 * d;
        break;
    default:
        k90 = 0.0;
        break;
    }
    if (!NAD_EC5_PARAMS && d <= 8.0)
        k90 = 1.0;
    return k90;
}

/* Working state of one evaluation. */
namespace {

struct Regel {
    double d;
    int vorgebohrt;
    double F;          /* (1 - 0.01 d) predrilled, d^-0.3 otherwise */
    int k90_eins;      /* k90 = 1 was taken under DIN 1052 */
};

} // namespace

/* Divides by the angle term k90 sin² a + cos² a of the member; k90 of DIN 1052
   for small diameters is noted. A term that is not positive (k90 of a
   nonsensical diameter) gives no value rather than an infinite one. */
static double winkel(Regel *r, double wert, int mat, double alpha)
{
    double k90 = cal_k90_204ff(r->d, mat), s = sin(alpha), c = cos(alpha), nenner;

    if (!NAD_EC5_PARAMS && r->d <= 8.0)
        r->k90_eins = 1;
    nenner = k90 * s * s + c * c;
    return nenner > 1e-12 ? wert / nenner : 0.0;
}

/* Nail rule, one member. g_buche: the grade that the beech glulam factor
   tests (member 1's for both members of the same material). */
static double nagel(Regel *r, int mat, int guete, int g_buche, double t, double rho, double alpha)
{
    const double d = r->d;
    double f;

    switch (mat) {
    case 0: case 1: case 2: case 3: case 18:
        return 0.082 * rho * r->F;
    case 17:
        f = 0.082 * rho * r->F;
        return (g_buche == 1 && d > 7.9) ? 0.8 * f : f;
    case 19: case -11:
        f = 0.082 * rho * r->F;
        return r->vorgebohrt ? 0.8 * f : f;
    case -13: case -12:
        f = 0.082 * rho * r->F;
        if (guete != 0 && t < 3.1)
            f /= 3.0;
        return r->vorgebohrt ? 0.8 * f : f;
    case 4: case 7:
        return cal_fhk_Lochleibung_Nagel_222ff(d, t, r->vorgebohrt);
    case 5:
        return cal_fhk_Lochleibung_Nagel_225ff(d, t);
    case 6:
        return 0.11 * rho * r->F;
    case 8:
        return cal_fhk_Lochleibung_Nagel_224ff(d, t);
    case 9:
        return 7.0 * potenz(d, -0.7) * potenz(t, 0.9);
    case 10: case 11:
        return winkel(r, cal_fhk_Lochleibung_Kerto(d), mat, alpha);
    default: /* plates, -10 and codes without a row */
        return 0.0;
    }
}

/* Dowel rule, one member; plates are handled by the caller. */
static double dowel(Regel *r, int mat, double t, double rho, double alpha)
{
    const double d = r->d;

    switch (mat) {
    case 0: case 1: case 2: case 3: case 17: case 18: case 19: case -13: case -12: case -11:
        return winkel(r, cal_fh0k_203(d, rho), mat, alpha);
    case 10: case 11:
        return winkel(r, cal_fhk_Lochleibung_Kerto(d), mat, alpha);
    case 4: case 7:
        return 50.0 * potenz(d, -0.6) * potenz(t, 0.2);
    case 6:
        return 0.11 * (1.0 - 0.01 * d) * rho;
    case 9:
        return 7.0 * potenz(d, -0.7) * potenz(t, 0.9);
    default:
        return 0.0;
    }
}

/* The user's own formula A d^B t^C rho^D for a member of code -999. */
static double frei_formel(double wert, const Regel *r, int mat, double t, double rho, const MATFREI_DATA *frei)
{
    double f;

    if (mat != -999 || !frei || !frei->fhak_frei)
        return wert;
    f = frei->fhak_f * potenz(r->d, frei->fhak_exp_d) * potenz(t, frei->fhak_exp_t) *
        potenz(rho, frei->fhak_exp_rho);
    return isfinite(f) ? f : 0.0;
}

static void regel_start(Regel *r, int typ, double d, int vorgebohrt, int *dowel_out)
{
    r->d = d;
    r->vorgebohrt = vorgebohrt;
    r->k90_eins = 0;
    *dowel_out = dowel_regel(typ, d, &r->vorgebohrt);
    r->F = r->vorgebohrt == 1 ? 1.0 - 0.01 * d : potenz(d, -0.3);
}

static int ist_vollholz(int mat)
{
    return mat == -10 || mat == 0 || mat == 1;
}

int cal_fhak_vm(double *out1, double *out2, int typ, double d, int vorgebohrt, double alpha1,
                double alpha2, double t1, double t2, double rho1, double rho2, int mat1, int mat2,
                int guete1, int guete2, const MATFREI_DATA *frei1, const MATFREI_DATA *frei2)
{
    Regel r;
    int ist_dowel, code;
    double f1, f2;

    regel_start(&r, typ, d, vorgebohrt, &ist_dowel);
    if (!ist_dowel) {
        if (ist_vollholz(mat1) && ist_vollholz(mat2)) {
            f1 = f2 = 0.082 * fmin(rho1, rho2) * r.F;
        } else if (mat1 == mat2) {
            /* one material: one density for both, each keeps its thickness,
               angle and (Steico) grade */
            const double rho = mat1 == 6 ? rho2 : rho1;
            f1 = nagel(&r, mat1, guete1, guete1, t1, rho, alpha1);
            f2 = nagel(&r, mat2, guete2, guete1, t2, rho, alpha2);
        } else {
            f1 = nagel(&r, mat1, guete1, guete1, t1, rho1, alpha1);
            f2 = nagel(&r, mat2, guete2, guete2, t2, rho2, alpha2);
        }
    } else {
        f1 = dowel(&r, mat1, t1, rho1, alpha1);
        f2 = dowel(&r, mat2, t2, rho2, alpha2);
    }
    f1 = frei_formel(f1, &r, mat1, t1, rho1, frei1);
    f2 = frei_formel(f2, &r, mat2, t2, rho2, frei2);
    /* a steel or aluminium plate bears on the dowel as the timber beside it */
    if (ist_dowel) {
        if (ist_blech(mat1))
            f1 = f2;
        else if (ist_blech(mat2))
            f2 = f1;
    }

    code = r.k90_eins ? FHAK_K90_GLEICH_1 : FHAK_OK;
    if (f1 <= 0.001 && !ist_blech(mat1))
        code = FHAK_SEITENHOLZ_FEHLT;
    if (f2 <= 0.001 && !ist_blech(mat2))
        code = FHAK_MITTENHOLZ_FEHLT;
    if (out1)
        *out1 = f1;
    if (out2)
        *out2 = f2;
    return code;
}

int cal_fhak(double *out, double d, int typ, int vorgebohrt, double alpha, double t, double rho,
             int mat, int guete, const MATFREI_DATA *frei)
{
    Regel r;
    int ist_dowel;
    double f;

    if (!out)
        return FHAK_OK;
    regel_start(&r, typ, d, vorgebohrt, &ist_dowel);
    if (ist_dowel)
        f = dowel(&r, mat, t, rho, alpha);
    else
        f = nagel(&r, mat == -10 ? 0 : mat, guete, guete, t, rho, alpha);
    f = frei_formel(f, &r, mat, t, rho, frei);
    *out = f;
    if (f <= 0.001 && !ist_blech(mat))
        return FHAK_SEITENHOLZ_FEHLT;
    return r.k90_eins ? FHAK_K90_GLEICH_1 : FHAK_OK;
}

double cal_fh0k_203(double d, double rho)
{
    return 0.082 * (1.0 - 0.01 * d) * rho;
}

double cal_fhk_Lochleibung_Nagel_212ff(double d, double rho, int vorgebohrt)
{
    return 0.082 * rho * (vorgebohrt ? 1.0 - 0.01 * d : potenz(d, -0.3));
}

double cal_fhk_Lochleibung_Nagel_220ff(double d, double rho, int vorgebohrt)
{
    return 0.11 * rho * (vorgebohrt ? 1.0 - 0.01 * d : potenz(d, -0.3));
}

double cal_fhk_Lochleibung_Nagel_222ff(double d, double t, int flag)
{
    if (flag)
        return 50.0 * potenz(d, -0.6) * potenz(t, 0.2);
    return 65.0 * potenz(d, -0.7) * potenz(t, 0.1);
}

double cal_fhk_Lochleibung_Nagel_224ff(double d, double t)
{
    return 30.0 * potenz(d, -0.3) * potenz(t, 0.6);
}

double cal_fhk_Lochleibung_Nagel_225ff(double d, double t)
{
    return 3.9 * potenz(d, -0.6) * potenz(t, 0.7);
}

double cal_fhk_Lochleibung_Kerto(double d)
{
    return 37.0 * (1.0 - 0.01 * d);
}

double cal_fhk_Lochleibung_BaubucheAssy(double d, double rho, double alpha, double beta, double epsilon)
{
    const double sa = sin(alpha), ca = cos(alpha), sb = sin(beta), cb = cos(beta);
    const double se = sin(epsilon), ce = cos(epsilon);
    const double nenner = (sa * sa * (0.5 + 0.024 * d) + ca * ca) * (1.2 * cb * cb + sb * sb) *
                          (2.5 * ce * ce + se * se);
    return nenner > 1e-12 ? 0.082 * rho * potenz(d, -0.15) / nenner : 0.0;
}
