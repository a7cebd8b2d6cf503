/* A complete axial design of one fastener from its request record alone:
   densities, k_mod, penetration and effective lengths, the compression
   strength under a washer, then the axial rule of the active rule set. */
#include "checks/axialtragfaehigkeit.h"

#include <string.h>

#include "annex/nad_pointer.h"
#include "checks/einschlag.h"
#include "checks/raxk_intern.h"
#include "materials/holzfestigkeit.h"
#include "materials/holzkennwerte.h"

/* Nails, staples, wood screws, approved screws, special nails and the Simpson
   fasteners: the penetration decides their lengths. */
static int ist_stift(int typ)
{
    return (typ >= 0 && typ <= 24) || (typ >= 34 && typ <= 46);
}

static int ist_schraube_mit_winkel(int typ)
{
    return is_Schraube(typ) || raxk_spax(typ) || raxk_assy(typ);
}

/* Compression strength perpendicular to the grain (to the plane for panels)
   of a member in kN/m²; 0 for a code without such a value. A plate has none:
   it is left out where the smaller of two members counts. */
static double fc90_glied(int mat, int guete, int nkl, double t)
{
    double f_c = 0.0;
    int lastfall;

    switch (mat) {
    case 0: case 1: case 2: case 3: case 17:
        lastfall = 7;
        break;
    case 4: case 5: case 6: case 10: case 11: case 18: case 19: case -11:
        lastfall = 1;
        break;
    case 7: case 8: case 9:
        lastfall = 4;
        break;
    default:
        return 0.0;
    }
    Give_Holz_FestigkeitValues(mat, guete, nkl, lastfall, t, t, NULL, NULL, &f_c, NULL, NULL, NULL);
    return f_c;
}

int cal_Verbindungsmittel_Rax(Parameter_Verbindungsmittel p, Erg_Verbindungsmittel *erg)
{
    const MATFREI_DATA *mf = &p.matfrei;
    const int typ = p.typ;
    const int blech1 = is_Blech(p.mat1), blech2 = is_Blech(p.mat2);
    const int laengen = ist_stift(typ) && p.d > 0.0 && p.l > 0.0;
    double fc1, fc2, fc90, t_pen = 0.0;

    if (!erg)
        return 0;
    memset(erg, 0, sizeof *erg);
    VM_Meldung_Reset();

    Give_Holz_rho_k(p.mat1, p.guete1, p.t1, &erg->rho_k1, mf);
    Give_Holz_rho_k(p.mat2, p.guete2, p.t2, &erg->rho_k2, mf);
    erg->gamma_vm = erg->gamma_duebel = 1.0;

    cal_Verbindungsmittel_kmod(&p, erg);

    if (!ist_schraube_mit_winkel(typ))
        p.epsilon = 90.0;

    if (laengen) {
        const double s = sin(p.epsilon * RAXK_PI / 180.0);
        const int sonder = raxk_sondernagel(typ) || typ == 45 || typ == 46;
        cal_t_min_Einschlag(typ, p.f_u, p.n_scherfugen, p.d, p.l, p.epsilon, p.vorgebohrt, p.stahlart, 0, 0, p.t1,
                            p.t2, erg->rho_k1, erg->rho_k2, p.mat1, p.mat2, p.guete1, p.guete2, mf, NULL,
                            &erg->t_einschlag, &erg->einschlag_fall, NULL, &erg->t1_req, &erg->t2_req);
        p.d_ax = p.d;
        p.dk = raxk_max(p.dk, p.d);
        /* The fastener cannot reach beyond the members it passes. */
        if (p.n_scherfugen == 1) {
            const double m = raxk_min(p.t2, erg->t_einschlag);
            if (!(sonder && m > p.l) && s > 1e-12 && p.l * s > p.t1 + m)
                p.l = (p.t1 + m) / s;
        } else if (p.n_scherfugen == 2) {
            if (!(sonder && p.t2 > p.l) && s > 1e-12 && p.t1 / s > erg->t_einschlag)
                p.l -= p.t1 / s - erg->t_einschlag;
        }
        p.l_ef = raxk_min(p.l_ef, p.l);
    }

    /* Compression strength under the washer. */
    fc1 = (p.guete1 == -999 || p.guete1 == 14) ? 1000.0 * p.matfrei.fck[MATFREI_PLATTE_SENKRECHT]
                                               : fc90_glied(p.mat1, p.guete1, p.NKL1, p.t1);
    fc2 = fc90_glied(p.mat2, p.guete2, p.NKL2, p.t2);
    if (blech1)
        fc90 = fc2;
    else if (p.n_scherfugen == 1 && !blech2)
        fc90 = raxk_min(fc1, fc2);
    else
        fc90 = fc1;
    fc90 /= 1000.0;

    /* Depth of the point for the axial rule. */
    if (laengen)
        cal_t_min_Einschlag(typ, p.f_u, p.n_scherfugen, p.d, p.l, p.epsilon, 0, p.stahlart, p.passbolzen_fh, 0, p.t1,
                            p.t2, erg->rho_k1, erg->rho_k2, p.mat1, p.mat2, p.guete1, p.guete2, mf, NULL, &t_pen,
                            NULL, NULL, NULL, NULL);
    else
        t_pen = p.t2;

    erg->Raxk = is_NAD_DIN1052() ? cal_Raxk_233ff(p, t_pen, fc90, erg) : cal_Raxk_EC5(p, t_pen, fc90, erg);
    if (p.in_kN) {
        erg->Raxk /= 1000.0;
        erg->Raxd /= 1000.0;
    }
    return 0;
}
