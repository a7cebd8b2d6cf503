/* Required member thicknesses of pin fasteners and connectors: the thickness at
   which a fastener develops its full capacity in the side member, the point-side
   member, the middle member and a member beside a steel plate. Lengths in mm,
   angles in radians; frei1 and frei2 as for the embedment strength. */
#ifndef CHECKS_MINDESTDICKE_H
#define CHECKS_MINDESTDICKE_H

#include "materials/matfrei.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Ring and disc connectors: max(24, 3 d) and max(24, 5 d). */
double cal_t1req_13_3_2_1(double d);
double cal_t2req_13_3_2_1(double d);
/* Side member (equation 192); 0.1 when member 1 is a steel or aluminium plate. */
double cal_t1req_192(double d, int typ, int vorgebohrt, int stahlart, int passbolzen, int gewindestange,
                     double alpha1, double alpha2, double d_bolzen, double f_u, double t1, double t2,
                     double rho1, double rho2, int mat1, int mat2, int guete1, int guete2,
                     const MATFREI_DATA *frei1, const MATFREI_DATA *frei2);
/* Point-side member of a single-shear connection (equation 193). */
double cal_t2req_193(double d, int typ, int vorgebohrt, int stahlart, int passbolzen, int gewindestange,
                     double alpha1, double alpha2, double d_bolzen, double f_u, double t1, double t2,
                     double rho1, double rho2, int mat1, int mat2, int guete1, int guete2,
                     const MATFREI_DATA *frei1, const MATFREI_DATA *frei2);
/* Middle member (equation 194); plain nails by their penetration case
   (epsilon in degrees). */
double cal_t2req_194(int n_scherfugen, double d, double l, double epsilon, int typ, int vorgebohrt,
                     int stahlart, int passbolzen, int gewindestange, double alpha1, double alpha2,
                     double d_bolzen, double f_u, double t1, double t2, double rho1, double rho2,
                     int mat1, int mat2, int guete1, int guete2, const MATFREI_DATA *frei1,
                     const MATFREI_DATA *frei2);
/* Timber member beside a thick (200) or thin (201) steel plate. */
double cal_treq_200(double d, int typ, int vorgebohrt, int stahlart, int passbolzen, int gewindestange,
                    double alpha, double d_bolzen, double f_u, double t, double rho, int mat, int guete,
                    const MATFREI_DATA *frei1, const MATFREI_DATA *frei2);
double cal_treq_201(double d, int typ, int vorgebohrt, int stahlart, int passbolzen, int gewindestange,
                    double alpha, double d_bolzen, double f_u, double t, double rho, int mat, int guete,
                    const MATFREI_DATA *frei1, const MATFREI_DATA *frei2);

#ifdef __cplusplus
}
#endif

#endif
