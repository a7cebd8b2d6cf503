/* Lateral capacity R_k [N] of a dowel-type fastener per shear plane by the
   simplified rule sqrt(2 beta / (1 + beta)) sqrt(2 M_y f_h,1 d) with
   beta = f_h,2 / f_h,1, reduced by the thickness ratio k_t: nails, wood
   screws, dowels and bolts, SPAX and ASSY screws. Lengths in mm, strengths in
   N/mm², densities in kg/m³, angles between force and grain in radians,
   epsilon (axis to grain) in degrees. erg receives Rk, k_t, f_uk, Myk, fh1k,
   fh2k and beta; it may be null, then nothing is written. */
#ifndef CHECKS_STIFT191_H
#define CHECKS_STIFT191_H

#include "checks/verbindungsmittel.h"
#include "materials/matfrei.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Plain nails; the two ints after vorgebohrt are not read. */
double cal_Rk_Nagel_191(int n_scherfugen, double d, double l, double f_u, int vorgebohrt, int nicht_gelesen1,
                        int nicht_gelesen2, double t1, double t2, double rho1, double rho2, int mat1, int mat2,
                        int guete1, int guete2, const MATFREI_DATA *frei1, const MATFREI_DATA *frei2,
                        Erg_Verbindungsmittel *erg);
/* Wood screws: M_y = 0.15 f_u d^2.6 in the capacity under DIN 1052; under
   EN 1995-1-1 d is the effective diameter and M_y = 0.3 f_u d^2.6
   (cal_Myk_Holzschraube). stahlart and the int after it are not read. */
double cal_Rk_Schraube_191(int n_scherfugen, double d, double l, double f_u, int vorgebohrt, int stahlart,
                           int nicht_gelesen, double t1, double t2, double rho1, double rho2, double alpha1,
                           double alpha2, int mat1, int mat2, int guete1, int guete2, const MATFREI_DATA *frei1,
                           const MATFREI_DATA *frei2, Erg_Verbindungsmittel *erg);
/* Dowels and bolts (note: rho2 before rho1). passbolzen 1 bears with d, 0
   with the hole d + 1; gewindestange 1 takes the yield moment of a threaded
   rod. Also writes meldung (the code of the embedment rule) and raises t1_req
   and t2_req to the required thicknesses. */
double cal_Rk_Stabduebel_191(int n_scherfugen, double d, int stahlart, int passbolzen, int gewindestange,
                             double t1, double t2, double rho2, double rho1, int mat1, int mat2, int guete1,
                             int guete2, double f_u, double alpha1, double alpha2, const MATFREI_DATA *frei1,
                             const MATFREI_DATA *frei2, Erg_Verbindungsmittel *erg);
/* SPAX (11, 12, 13, 44) and ASSY (14, 15, 43) screws with the yield moments
   of their approvals; f_uk is reported as 400. The int after stahlart is
   handed on to the penetration check; other types get no yield moment. */
double cal_Rk_SpaxAssySchraube_191(int n_scherfugen, int typ, double d, double l, double epsilon, int vorgebohrt,
                                   int stahlart, int weiter, double t1, double t2, double rho1, double rho2,
                                   double alpha1, double alpha2, int mat1, int mat2, int guete1, int guete2,
                                   const MATFREI_DATA *frei1, const MATFREI_DATA *frei2,
                                   Erg_Verbindungsmittel *erg);

#ifdef __cplusplus
}
#endif

#endif
