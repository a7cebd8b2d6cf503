/* Characteristic capacity R_k [N] of the connector part of one ring (A1),
   shear-plate (B1) or toothed-plate connector (C1, C2, C5, C10, C11); the bolt
   through a toothed plate is designed by the dowel rules. Connector diameter
   d_c, embedding depth h_e and thicknesses in mm, angle between force and
   grain in degrees, characteristic density rho_k in kg/m³. Under an active
   EC5 block the values of EN 1995-1-1 8.9 and 8.10 replace those of DIN 1052.
   erg may be null, then nothing is written; the required thicknesses are
   only raised, so that a larger requirement of the bolt rule stays. */
#ifndef CHECKS_RINGDUEBEL_H
#define CHECKS_RINGDUEBEL_H

#include "checks/verbindungsmittel.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Ring connector between two members of thicknesses t1 and t2. */
double cal_Rk_Ringduebel_A1(double d_c, double h_e, double alpha, double t1, double t2, double rho_k,
                            Erg_Verbindungsmittel *erg);
/* Shear-plate connector in a member of thickness t; t1 is not read. */
double cal_Rk_Scheibenduebel_B1(double d_c, double h_e, double alpha, double t1, double t, double rho_k,
                                Erg_Verbindungsmittel *erg);
/* Toothed-plate connector of type code typ between two timber members, and
   beside a steel plate in a timber member of thickness t; d_bolzen is the
   diameter of its bolt. Codes other than 26, 27, 28, 32, 33 give 0. */
double cal_Rk_Scheibenduebel_267ff_HH(int typ, double d_c, double d_bolzen, double h_e, double t1, double t2,
                                      double rho_k, Erg_Verbindungsmittel *erg);
double cal_Rk_Scheibenduebel_267ff_Blech(int typ, double d_c, double d_bolzen, double h_e, double t,
                                         double rho_k, Erg_Verbindungsmittel *erg);

#ifdef __cplusplus
}
#endif

#endif
