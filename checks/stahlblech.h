/* Lateral capacity R_k [N] of pin fasteners beside a steel (12) or aluminium
   (16) plate by the simplified rules: a plate slotted into the timber or a
   thick outer plate takes the thick-plate rule, a thin outer plate the
   thin-plate rule, an outer plate in between the linear interpolation of the
   two (EN 1995-1-1 8.2.3). Lengths in mm, strengths in N/mm², densities in
   kg/m³, angles between force and grain in radians. erg may be null, then
   nothing is written; required thicknesses are only raised. */
#ifndef CHECKS_STAHLBLECH_H
#define CHECKS_STAHLBLECH_H

#include "checks/verbindungsmittel.h"
#include "materials/matfrei.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Plate classes. */
enum {
    BLECH_DUENN = 0,       /* t <= d / 2 */
    BLECH_ZWISCHEN = 1,    /* interpolated */
    BLECH_DICK = 2         /* t >= d */
};

/* The class of a plate of thickness t_blech and material mat_blech for a
   fastener of type typ and diameter d (an aluminium plate counts with the
   cube root of 3 times d); out (may be null) receives the share of the thick
   rule: 0 thin, 1 thick, 2 t / d - 1 between, -1 for the Simpson types. */
int check_Blechdicke(int typ, int mat_blech, double d, double t_blech, double *out);
/* One timber member of thickness t beside a thick plate. Writes f_uk, Myk,
   k_t, k90, fh0k, fh1k = fh2k and raises t1_req and t2_req; not Rk. */
double cal_Rk_Stabduebel_197(int typ, double d, double t, int vorgebohrt, int stahlart, int passbolzen,
                             int gewindestange, double alpha, double f_u, int mat, int guete, double rho_k,
                             const MATFREI_DATA *frei1, const MATFREI_DATA *frei2, Erg_Verbindungsmittel *erg);
/* Dowels and bolts (also the bolt of a toothed-plate connector) through an
   outer plate of thickness t_blech into a timber member t2; the plate is
   classified against d_ax. The int after mat is not read. Writes besides the
   values of the plate rules Rk, blech_fall and blech_anteil. */
double cal_Rk_Stabduebel_Blech_aussen(int typ, int n_scherfugen, double d, double d_ax, double t2,
                                      int vorgebohrt, int stahlart, int passbolzen, int gewindestange,
                                      double t_blech, double alpha, double f_u, int mat_blech, int mat,
                                      int nicht_gelesen, int guete, double rho_k, Erg_Verbindungsmittel *erg);
/* Nails, staples, special nails and screws through an outer plate; guete1
   (the plate's grade) only goes on to the penetration check. Writes Rk,
   blech_fall, f_uk, Myk, k_t, k_blech, fh2k, blech_anteil and t2_req. */
double cal_Rk_Nagel_Blech_aussen(int typ, int n_scherfugen, double d, double l, double epsilon, double t2,
                                 int vorgebohrt, int stahlart, double t_blech, double alpha, double f_u,
                                 int mat_blech, int mat, int guete1, int guete, double rho_k,
                                 Erg_Verbindungsmittel *erg);

#ifdef __cplusplus
}
#endif

#endif
