/* Lateral capacity R_k [N] of nails and staples through gypsum fibre boards
   (Fermacell, material code 9) after the board's approval: the simplified
   rule with 0.7, single shear, with the reductions for boards thinner than
   7 d. Lengths in mm, strengths in N/mm², densities in kg/m³. erg (may be
   null) receives k_t, f_uk, Myk, fh1k and fh2k. */
#ifndef CHECKS_FERMACELL_H
#define CHECKS_FERMACELL_H

#include "checks/verbindungsmittel.h"

#ifdef __cplusplus
extern "C" {
#endif

/* One nail; the int after vorgebohrt is not read. */
double cal_Rk_Nagel_Fermacell(double d, double l, double f_u, int vorgebohrt, int nicht_gelesen, double t1,
                              double t2, double rho1, double rho2, int mat1, int mat2, int guete1, int guete2,
                              Erg_Verbindungsmittel *erg);
/* Reduction of a staple's lateral capacity in a gypsum fibre board for wire
   thicker than 1.5 mm: 1.5 / d, else 1. It holds whatever the method, the
   simplified rule as well as the Johansen equations. */
double cal_k_Klammer_Fermacell(int mat1, double d);
/* One staple (both legs), with that reduction; the int after f_u is not read. */
double cal_Rk_Klammer_Fermacell(double d, double l, double f_u, int nicht_gelesen, double t1, double t2,
                                double rho1, double rho2, int mat1, int mat2, int guete1, int guete2,
                                Erg_Verbindungsmittel *erg);

#ifdef __cplusplus
}
#endif

#endif
