/* Lateral capacity R_k [N] of one nail or staple per shear plane by the
   simplified rule sqrt(2 M_y f_h d), reduced by the thickness ratio k_t of the
   members: nails in timber (216), nails with a wood-based panel (226) and
   staples, whose two legs count twice. Lengths in mm, strengths in N/mm²,
   densities in kg/m³, angles between force and grain in radians. */
#ifndef CHECKS_NAGELVEREINFACHT_H
#define CHECKS_NAGELVEREINFACHT_H

#include "checks/verbindungsmittel.h"
#include "materials/matfrei.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Nail through a timber side member. erg (may be null) receives Rk, k_t,
   f_uk, Myk, fh1k, fh2k and in meldung the code of the embedment rule, or 6
   when the nail does not reach member 2 and 11 when it passes through it.
   The int after vorgebohrt is not read. */
double cal_Rk_Nagel_216(int n_scherfugen, double d, double l, double f_u, int vorgebohrt, int nicht_gelesen,
                        double t1, double t2, double rho1, double rho2, double alpha1, double alpha2, int mat1,
                        int mat2, int guete1, int guete2, const MATFREI_DATA *frei1, const MATFREI_DATA *frei2,
                        Erg_Verbindungsmittel *erg);
/* Nail with a wood-based panel: the embedment strength of the panel member
   and its panel factor A. erg (may be null) receives f_uk, k_t, Myk, fh1k,
   fh2k and k_platte = A. stahlart and the int after it are not read. */
double cal_Rk_Nagel_226(int n_scherfugen, double d, double l, double f_u, int vorgebohrt, int stahlart,
                        int nicht_gelesen, double t1, double t2, double rho1, double rho2, double alpha1,
                        double alpha2, int mat1, int mat2, int guete1, int guete2, const MATFREI_DATA *frei1,
                        const MATFREI_DATA *frei2, Erg_Verbindungsmittel *erg);
/* One staple, both legs. erg (may be null) receives f_uk, k_t, Myk, fh1k,
   fh2k and k_platte (the panel factor of member 1, 0 for other members). */
double cal_Rk_Klammer_226(int n_scherfugen, double d, double l, double f_u, int nicht_gelesen, double t1,
                          double t2, double rho1, double rho2, int mat1, int mat2, int guete1, int guete2,
                          const MATFREI_DATA *frei1, const MATFREI_DATA *frei2, Erg_Verbindungsmittel *erg);
/* The plastic capacity sqrt(2 M_y f_h d) of one shear plane that every
   simplified rule starts from; 0 when the product is not positive (a member
   without embedment strength, a fastener without yield moment). */
double cal_Rk_Grundwert(double My, double fh, double d);
/* Writes the values every simplified rule reports: k_t, f_uk = f_u, Myk = My,
   fh1k and fh2k; nothing for a null record. */
void cal_Rk_Bericht(Erg_Verbindungsmittel *erg, double k_t, double f_u, double My, double fh1, double fh2);
/* Tensile strength of staple wire [N/mm²]: 800, in gypsum board (5) 950 for
   1 <= d <= 1.25, 680 for 1.25 < d <= 1.6, else 0. */
double cal_fuk_Klammer(double d, int mat);

#ifdef __cplusplus
}
#endif

#endif
