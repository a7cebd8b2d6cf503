/* Penetration of nails, staples and screws: where the point ends, how deep it
   reaches into member 2, the required thicknesses and the reduction factor of
   the simplified method. Lengths in mm, angles in degrees. */
#ifndef CHECKS_EINSCHLAG_H
#define CHECKS_EINSCHLAG_H

#include "materials/matfrei.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Penetration cases. */
enum {
    EINSCHLAG_NICHT = 0,        /* does not reach member 2 (or passes both, shear planes 0) */
    EINSCHLAG_EINSCHNITTIG = 1, /* the point ends in member 2 */
    EINSCHLAG_MITTE = 2,        /* ends in member 2 where a third member was needed, or with material left */
    EINSCHLAG_DRITTES = 3,      /* double shear: ends in the third member */
    EINSCHLAG_DURCH = 4         /* passes through member 2 (or the third member) */
};

/* Smallest penetration that counts: d under EN 1995-1-1 with the recommended
   values, 4 d under the German annex and DIN 1052. */
double cal_t_Einschlag_Grenze(double d);
/* The case of a fastener of length l at winkel to the surface through t1 into
   t2 (and on into a third member of t1 in double shear); out_t receives the
   penetration length, out_flag 0 (does not count), 1 (counts) or 2 (counts in
   double shear). Codes 8, 85, 86, 87, 137 and 84, 88 go to the code lists. */
int cal_t_Einschlag(int n_scherfugen, double d, double l, double winkel, double t1, double t2, double *out_t,
                    int *out_flag);
/* The case with the required thicknesses K (member 1) and t2,req and the
   reduction factor k_t of the simplified method. Connectors, dowels, bolts
   and codes outside the pin fasteners: 0, nothing written. The int after
   passbolzen is not read. */
int cal_t_min_Einschlag(int typ, double f_u, int n_scherfugen, double d, double l, double epsilon,
                        int vorgebohrt, int stahlart, int passbolzen, int nicht_gelesen, double t1, double t2,
                        double rho1, double rho2, int mat1, int mat2, int guete1, int guete2,
                        const MATFREI_DATA *frei1, const MATFREI_DATA *frei2, double *out_t, int *out_flag,
                        double *out_k, double *out_t1req, double *out_t2req);

#ifdef __cplusplus
}
#endif

#endif
