/* Minimum spacings and edge distances of one fastener in one member [mm]:
   a1 parallel, a2 perpendicular to the grain, a3,t and a3,c to the loaded and
   unloaded end, a4,t and a4,c to the loaded and unloaded edge; under
   EN 1995-1-1 while an EC5 block is active, else DIN 1052. */
#ifndef CHECKS_ABSTAENDE_H
#define CHECKS_ABSTAENDE_H

#include "materials/etaschraube.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Rule set codes of cal_min_a (EN / DIN). */
enum {
    MIN_A_KEINE = 0,
    MIN_A_NAGEL_EC = 2, MIN_A_NAGEL_DIN = 10,
    MIN_A_KLAMMER_EC = 3, MIN_A_KLAMMER_DIN = 13,
    MIN_A_BOLZEN_EC = 4, MIN_A_BOLZEN_DIN = 9,
    MIN_A_STABDUEBEL_EC = 5, MIN_A_STABDUEBEL_DIN = 8,
    MIN_A_A1B1_EC = 7, MIN_A_A1B1_DIN = 18,
    MIN_A_C1C2C5_EC = 8, MIN_A_C1C2C5_DIN = 20,
    MIN_A_C10C11_EC = 9, MIN_A_C10C11_DIN = 21
};

/* The six distances of a fastener (connectors: d the connector, d_b its bolt)
   in a member of material mat and density rho_k; alpha the force/grain angle
   in radians, theta the staple crown/grain angle in degrees. douglasie, t1 and
   t2 are not read. Null outputs are skipped; code 0 writes nothing. */
int cal_min_a(int typ, int vorgebohrt, int passbolzen, int douglasie, int t_nach_818, int mat, double rho_k,
              double d, double d_b, double alpha, double theta, double t1, double t2, double *a1, double *a2,
              double *a3t, double *a3c, double *a4t, double *a4c);
/* The approval rules of SPAX screws with a CUT tip and of ASSY plus screws in
   solid timber and glulam without predrilling: 1 applied, 0 not applicable
   (nothing written). */
int cal_min_a_SPAX_ETA_120114_cut(ETA_SCHRAUBE eta, int vorgebohrt, int mat, double alpha, double *a1,
                                  double *a2, double *a3t, double *a3c, double *a4t, double *a4c);
int cal_min_a_ASSY_ETA_110190_plus(ETA_SCHRAUBE eta, int vorgebohrt, int mat, double alpha, double *a1,
                                   double *a2, double *a3t, double *a3c, double *a4t, double *a4c);
/* Hole pattern of a steel plate: d0 = d fitted, else d + 1; p1 2.2 d0,
   e1 = e2 1.2 d0, p2 2.4 d0. */
void cal_min_a_Blech(double d, int fitted, double *p1, double *e1, double *e2, double *p2);

#ifdef __cplusplus
}
#endif

#endif
