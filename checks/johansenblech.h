/* Lateral capacity of one dowel-type fastener joining a steel or aluminium
   plate to timber by the Johansen modes of the G.2 procedure (EN 1995-1-1
   8.2.3), equations 11 to 29: outer plates in single shear (11 .. 15) and
   double shear (19 .. 24), a plate slotted into the timber (16 .. 18), and
   between a thin and a thick outer plate the linear interpolation of the two
   (27 .. 29 and 23, 24). Characteristic functions choose the mode on the
   values divided by their factors; design functions take design values.
   Lengths in mm, strengths in N/mm², forces in N. */
#ifndef CHECKS_JOHANSENBLECH_H
#define CHECKS_JOHANSENBLECH_H

#include "checks/verbindungsmittel.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Outer plates: member 1 is the plate, member 2 the timber (its density and,
   for the design value, its k_mod from erg; the penetration depth t_einschlag
   and the rope-effect increase dRk from erg as the driver stored them).
   alpha2 in degrees. The characteristic function writes Rk, Rd (the value
   divided by its factor), gamma_vm, fall_k, blech_fall, Myk, f_uk, fh2k and
   meldung; the design function Rd, fall_d, blech_fall, Myd, f_uk and fh2d.
   Both return 0; with a null erg nothing is written. */
int cal_Rk_Stabduebel_G2_BL_aussen(Parameter_Verbindungsmittel p, Erg_Verbindungsmittel *erg);
int cal_Rd_Stabduebel_G2_BL_aussen(Parameter_Verbindungsmittel p, Erg_Verbindungsmittel *erg);
/* Inner plate, double shear timber-plate-timber; member 1 is the timber,
   alpha1 in radians. Writes Rk, Rd (divided), gamma_vm, fall_k, Myk, f_uk,
   fh1k and meldung; returns the governing equation (16, 17 or 18). */
int cal_Rk_Stabduebel_G2_BL_innen(int verfahren, double d, int typ, int vorgebohrt, int stahlart,
                                  int passbolzen_fh, int passbolzen, double alpha1, double t1, double rho_k1,
                                  int mat1, int guete1, double f_u, Erg_Verbindungsmittel *erg);
/* The same with design values; gamma_M2 is not used. Writes Rd, fall_d, Myd,
   f_uk and fh1d; erg may be null. Returns 0. */
int cal_Rd_Stabduebel_G2_BL_innen(double gamma_M1, double gamma_M2, double gamma_M_stahl, double kmod1, double d,
                                  int typ, int vorgebohrt, int stahlart, int passbolzen_fh, int passbolzen,
                                  double alpha1, double t1, double rho_k1, int mat1, int guete1, double f_u,
                                  Erg_Verbindungsmittel *erg);

#ifdef __cplusplus
}
#endif

#endif
