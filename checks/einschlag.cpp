/* Penetration of pin fasteners: the case and the length that counts in member 2,
   and with it the required thicknesses and the thickness reduction k_t of the
   simplified method. */
#include "checks/einschlag.h"

#include <math.h>

#include "annex/nad_pointer.h"
#include "checks/fliessmoment.h"
#include "checks/lochleibung.h"
#include "checks/mindestdicke.h"
#include "checks/verbindungsmittel.h"

static const double PI = 3.14159265359;

/* Thin and thick plate limits of nails in steel carry a small tolerance; an
   aluminium plate needs the cube root of 3 times the steel thickness. */
static const double BLECH_TOL = 0.0005;
static const double ALU_FAKTOR = 1.4422495703074083;
static const double ALU_DICK_SONDERNAGEL = 2.8844991406148166;

// Gives d only when an EC5 block with nation_flag 0 is active; with any other flag or with no
// block at all it gives 4 d, e.g. d = 4 gives 4 or 16.
double cal_t_Einschlag_Grenze(double d)
{
    if (NAD_EC5_PARAMS && NAD_EC5_PARAMS->nation_flag == 0)
        return d;
    return 4.0 * d;
}

int cal_t_Einschlag(int n_scherfugen, double d, double l, double winkel, double t1, double t2, double *out_t,
                    int *out_flag)
{
    const double t_min = cal_t_Einschlag_Grenze(d);
    // Depth measured normal to the surfaces: l = 60 at 90° gives L = 60, at 30° gives 30.
    const double L = l * sin(winkel * PI / 180.0);
    double laenge;
    int fall, flag;

    // The point stays inside member 1, so the whole L is reported and nothing counts.
    if (t1 >= L) {
        VM_Meldung_Hinweis(84);
        fall = EINSCHLAG_NICHT;
        flag = 0;
        laenge = L;
    } else {
        // Length left for member 2 once member 1 is passed: L = 60, t1 = 24 gives r = 36.
        const double r = L - t1;
        if (t2 >= r) {
            laenge = r;
            // Compares L with the wood left behind the point, t2 - r: with t2 = 40 only 4 mm
            // remain and 60 > 4, so single shear (or MITTE with two shear planes).
            if (L > t2 - r) {
                fall = n_scherfugen == 1 ? EINSCHLAG_EINSCHNITTIG : EINSCHLAG_MITTE;
                VM_Meldung_Fehler(86);
                // Below 4 d message 8 is raised, and the length still counts only if it reaches
                // the limit: under the recommended values (limit d) it does, under the German
                // annex (limit 4 d) it never does.
                if (r < 4.0 * d) {
                    VM_Meldung_Fehler(8);
                    flag = r >= t_min ? 1 : 0;
                } else {
                    flag = 1;
                }
            } else {
                fall = t2 - r > 0.0 ? EINSCHLAG_MITTE : EINSCHLAG_EINSCHNITTIG;
                VM_Meldung_Fehler(85);
                if (r >= t_min) {
                    if (r < 4.0 * d)
                        VM_Meldung_Fehler(8);
                    flag = 1;
                } else {
                    flag = 0;
                }
            }
        } else {
            // Overshoot of the point beyond member 2, which in double shear goes into a third
            // member of thickness t1.
            const double s = r - t2;
            if (n_scherfugen == 1) {
                fall = EINSCHLAG_DURCH;
                laenge = t2;
                if (t2 >= t_min) {
                    if (t2 < 4.0 * d)
                        VM_Meldung_Fehler(8);
                    flag = 1;
                } else {
                    flag = 0;
                }
            } else if (n_scherfugen == 2 && t1 >= s) {
                VM_Meldung_Fehler(87);
                if (s < 4.0 * d)
                    VM_Meldung_Fehler(8);
                fall = EINSCHLAG_DRITTES;
                laenge = s;
                flag = s >= t_min ? 2 : 1;
            } else if (n_scherfugen == 2) {
                VM_Meldung_Hinweis(88);
                laenge = t1;
                if (t1 >= t_min) {
                    if (t1 < 4.0 * d)
                        VM_Meldung_Fehler(8);
                    flag = 2;
                } else {
                    flag = 1;
                }
                fall = EINSCHLAG_DURCH;
            } else {
                fall = EINSCHLAG_NICHT;
                flag = 0;
                laenge = s;
            }
        }
    }
    /* EN 1995-1-1 8.3.1.2(1): a penetration of at least 8 d is expected */
    if (NAD_EC5_PARAMS && laenge < 8.0 * d)
        VM_Meldung_Fehler(137);
    if (out_t)
        *out_t = laenge;
    if (out_flag)
        *out_flag = flag;
    return fall;
}

static int ist_stift(int typ)
{
    // cal_t_min_Einschlag returns 0 for every type outside these two ranges, before any output is
    // written.
    return (typ >= 0 && typ <= 24) || (typ >= 34 && typ <= 46);
}

static int ist_spax_assy(int typ)
{
    return (typ >= 11 && typ <= 15) || typ == 43 || typ == 44;
}

/* Required penetration of a fastener behind a steel or aluminium plate. */
static double t2req_blech(int typ, double f_u, double d, int vorgebohrt, int stahlart, double t1, double t2,
                          double rho2, int mat1, int mat2, int guete1, int guete2, const MATFREI_DATA *frei1,
                          const MATFREI_DATA *frei2)
{
    const int alu = mat1 == 16;
    const int sondernagel = (typ >= 16 && typ <= 24) || (typ >= 34 && typ <= 42);

    // Types 45 and 46 take 8 d regardless of the plate. The other types interpolate between 9 d
    // (thin plate, w = 0) and 10 d (thick, w = 1). Example: steel, d = 4, t1 = 3 gives w = 2·3/4 -
    // 1 = 0.5, so 38 mm.
    if (typ == 0 || sondernagel || typ == 45 || typ == 46) {
        const double f = alu ? ALU_FAKTOR : 1.0;
        double w;
        if (typ == 45 || typ == 46)
            return 8.0 * d;
        // For types 22 to 24, a plate of at least 2 mm of steel (2 times the aluminium factor for
        // aluminium) counts as thick whatever d is.
        if (typ >= 22 && typ <= 24 && t1 >= (alu ? ALU_DICK_SONDERNAGEL : 2.0))
            w = 1.0;
        else if (t1 + BLECH_TOL >= f * d)
            w = 1.0;
        else if (t1 - BLECH_TOL <= 0.5 * f * d)
            w = 0.0;
        else
            w = 2.0 * t1 / (f * d) - 1.0;
        return w * 10.0 * d + (1.0 - w) * 9.0 * d;
    }
    /* staples and screws: the point-side member of a thick plate joint */
    {
        const double my = (typ >= 2 && typ <= 10) ? cal_Myk_208(d, f_u)
                                                  : cal_Myk_Verbindungsmittel(typ, d, f_u, stahlart, 0);
        double fh1 = 0.0, fh2 = 0.0, n;
        cal_fhak_vm(&fh1, &fh2, typ, d, vorgebohrt, PI / 2.0, PI / 2.0, t2, t2, rho2, rho2, mat2, mat2, guete1,
                    guete2, frei1, frei2);
        n = fh2 * d;
        // 4.6 sqrt(M_y / (f_h2 d)); 0 when either the yield moment or the embedment term is not
        // positive.
        return (n > 0.0 && my > 0.0) ? 4.6 * sqrt(my / n) : 0.0;
    }
}

/* Governing thickness K of member 1 for the simplified method. */
static double k_seitenholz(int typ, double d, double t1req, int mat1, int guete1)
{
    double k;

    // For materials 4 to 8 the rule value is only a lower bound: t1req wins when it is larger.
    if (mat1 >= 4 && mat1 <= 8) {
        if (ist_spax_assy(typ))
            k = 1.2 * d;
        else if (mat1 == 5)
            k = 10.0 * d;
        else if (mat1 == 8 || (mat1 == 6 && guete1 != 0 && guete1 != 1 && guete1 != 2 && guete1 != 14 &&
                               guete1 != -999))
            k = 6.0 * d;
        else
            k = 7.0 * d;
        return fmax(k, t1req);
    }
    // Material 9 always takes 7 d and ignores t1req.
    if (mat1 == 9)
        return 7.0 * d;
    return t1req;
}

int cal_t_min_Einschlag(int typ, double f_u, int n_scherfugen, double d, double l, double epsilon,
                        int vorgebohrt, int stahlart, int passbolzen, int nicht_gelesen, double t1, double t2,
                        double rho1, double rho2, int mat1, int mat2, int guete1, int guete2,
                        const MATFREI_DATA *frei1, const MATFREI_DATA *frei2, double *out_t, int *out_flag,
                        double *out_k, double *out_t1req, double *out_t2req)
{
    const int blech = mat1 == 12 || mat1 == 16;
    double laenge = 0.0, t1req, t2req, K, k1, k_t;
    int flag = 0, fall;

    (void)nicht_gelesen;
    if (!ist_stift(typ))
        return 0;
    if (!blech) {
        t1req = cal_t1req_192(d, typ, vorgebohrt, stahlart, passbolzen, 0, PI / 2.0, PI / 2.0, 0.0, f_u, t1,
                              t2, rho1, rho2, mat1, mat2, guete1, guete2, frei1, frei2);
        fall = cal_t_Einschlag(n_scherfugen, d, l, epsilon, t1, t2, &laenge, &flag);
        t2req = cal_t2req_194(n_scherfugen, d, l, epsilon, typ, vorgebohrt, stahlart, passbolzen, 1, PI / 2.0,
                              PI / 2.0, 0.0, f_u, t1, t2, rho1, rho2, mat1, mat2, guete1, guete2, frei1, frei2);
        K = k_seitenholz(typ, d, t1req, mat1, guete1);
        // Member 1 thinner than K reduces the capacity proportionally: K = 28 and t1 = 21 give k1
        // = 0.75.
        k1 = K > t1 ? t1 / K : 1.0;
    } else {
        fall = cal_t_Einschlag(n_scherfugen, d, l, epsilon, t1, t2, &laenge, &flag);
        t2req = t2req_blech(typ, f_u, d, vorgebohrt, stahlart, t1, t2, rho2, mat1, mat2, guete1, guete2, frei1,
                            frei2);
        K = 0.1; /* a plate never reduces the capacity */
        k1 = 1.0;
    }

    switch (fall) {
    case EINSCHLAG_EINSCHNITTIG:
    case EINSCHLAG_MITTE:
        // A penetration under 4 d carries nothing; otherwise the smaller of the member-1 factor
        // and laenge / t2req applies.
        if (laenge < 4.0 * d)
            k_t = 0.0;
        else
            k_t = fmin(k1, t2req > laenge ? laenge / t2req : 1.0);
        break;
    case EINSCHLAG_DRITTES: {
        double k2;
        // A short piece in the third member can lower k1 further. Below 4 d, the reported length
        // falls back to t2, and k2 is judged on t2 in either case.
        if (laenge >= 4.0 * d) {
            if (K > laenge)
                k1 = laenge / K;
        } else {
            laenge = t2;
        }
        k2 = t2req > t2 ? t2 / t2req : 1.0;
        k_t = fmin(k1, k2);
        break;
    }
    // Passing through member 2 leaves the full capacity.
    case EINSCHLAG_DURCH:
        k_t = 1.0;
        break;
    default:
        k_t = 0.0;
        break;
    }

    // K is reported here, not t1req: for a plate this is 0.1, and for material 9 it is 7 d.
    if (out_t1req)
        *out_t1req = K;
    if (out_t2req)
        *out_t2req = t2req;
    if (out_t)
        *out_t = laenge;
    if (out_k)
        *out_k = k_t;
    if (out_flag)
        *out_flag = flag;
    return fall;
}
