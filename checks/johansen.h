/* Lateral capacity of one dowel-type fastener per shear plane in a
   timber-to-timber or panel-to-timber joint by the Johansen failure modes of
   the G.2 procedure (EN 1995-1-1 8.2.2): equations 1 to 6 in single shear and
   7 to 10 in double shear, each with its own partial factor. The
   characteristic function chooses the governing mode on the values divided by
   their factors and reports the characteristic value; the design function
   evaluates the same modes with design values. Lengths in mm, strengths in
   N/mm², densities in kg/m³, forces in N; alpha1 and alpha2 (force to grain)
   in radians, epsilon (axis to grain) in degrees. */
#ifndef CHECKS_JOHANSEN_H
#define CHECKS_JOHANSEN_H

#include "checks/verbindungsmittel.h"
#include "materials/matfrei.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Partial factor of equation gl (1 .. 29, the steel-plate equations
   included) for method verfahren: 1.0 for the design-value method (2); the
   active EC5 block's gamma_M_Verbindungen; else the DIN 1052 table; -1.0 for
   an equation outside 1 .. 29 under DIN 1052. */
double cal_gamma_G2(int gl, int verfahren);
/* Yield moment M_y [N mm] of the G.2 rules by fastener type: SPAX and ASSY
   by their approvals, a bolt that is a threaded rod (gewindestange nonzero)
   with its stress diameter, Simpson CSA its fixed values, wood screws by
   cal_Myk_Holzschraube (under DIN 1052 0.15 f_u d^2.6, bemessung nonzero
   60 d^2.6 as the design-value method takes them; under EN 1995-1-1
   0.3 f_u d^2.6 of the effective diameter handed as d), all others
   0.3 f_u d^2.6. */
double cal_Myk_G2(int typ, double d, double f_u, int stahlart, int gewindestange, int bemessung);

/* Characteristic capacity. Reads the rope-effect increase dRk from erg and
   writes Rk, fall_k, gamma_vm, Myk, fh1k, fh2k, k_t = 1, f_uk, beta and in
   meldung the code of the embedment rule (157 when a mode could not be
   evaluated, the capacity then being 0). passbolzen 0 lets a bolt (30) bear
   with d + 1; passbolzen_fh nonzero makes a bolt a threaded rod. mf1 and mf2:
   user-material embedment formulas of the members, or null. Returns 0. */
int cal_Rk_Stabduebel_G2(int verfahren, int n_scherfugen, double d, double l, double epsilon, int vorgebohrt,
                         int stahlart, int passbolzen, int passbolzen_fh, int typ, double alpha1, double alpha2,
                         double t1, double t2, double rho_k1, double rho_k2, int mat1, int mat2, int guete1,
                         int guete2, double f_u, const MATFREI_DATA *mf1, const MATFREI_DATA *mf2,
                         Erg_Verbindungsmittel *erg);
/* Design capacity from f_h,i,d = kmod_i f_h,i / gamma_Mi and
   M_y,d = M_y / gamma_M_stahl. Writes Rd, fall_d, Myd, fh1d, fh2d, k_t = 1,
   f_uk and beta; erg may be null. Returns 0. */
int cal_Rd_Stabduebel_G2(double gamma_M1, double gamma_M2, double gamma_M_stahl, double kmod1, double kmod2,
                         int n_scherfugen, double d, double l, double epsilon, int vorgebohrt, int stahlart,
                         int passbolzen, int passbolzen_fh, int typ, double alpha1, double alpha2, double t1,
                         double t2, double rho_k1, double rho_k2, int mat1, int mat2, int guete1, int guete2,
                         double f_u, const MATFREI_DATA *mf1, const MATFREI_DATA *mf2, Erg_Verbindungsmittel *erg);
/* a sqrt(b c) / g; 0 when g is 0 or b c is negative. */
double cal_Rd(double a, double b, double c, double g);

#ifdef __cplusplus
}
#endif

#endif
