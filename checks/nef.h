/* Effective number n_ef of n fasteners in a row parallel to the grain
   (EN 1995-1-1 8.3.1.1(8), 8.5.1.1(4), 8.9(6)): the reduced number for a
   force along the grain, the full number across it, linear in between. a1
   spacing along the grain and d the diameter in mm, alpha the angle between
   force and grain in degrees. Fewer than 2 fasteners count as they are; a
   spacing or diameter that leaves no number (not positive, a negative
   root) gives -1. */
#ifndef CHECKS_NEF_H
#define CHECKS_NEF_H

#ifdef __cplusplus
extern "C" {
#endif

/* The rule of the fastener type: nails and staples, screws up to 6 mm by
   cal_nef_EN817, larger screws, dowels and bolts by cal_nef_210, connectors
   by cal_nef_265; n for any other type. */
double cal_nef(int typ, double d, int vorgebohrt, int n, double a1, double alpha);
/* Dowels, bolts and large screws: n^0.9 (a1 / (13 d))^(1/4) under EN
   1995-1-1 (8.34), (a1 / (10 d))^(1/4) under DIN 1052, at most n; any angle
   folds into 0 .. 90 degrees. */
double cal_nef_210(double d, int n, double a1, double alpha);
/* Ring and shear-plate connectors: 2 + (1 - n / 20)(n - 2) under EN
   1995-1-1 (8.71); under DIN 1052 interpolated by the angle, at most 10. */
double cal_nef_265(int n, double alpha);
/* Nails and small screws: n^k_ef with k_ef of EN 1995-1-1 Table 8.1. */
double cal_nef_EN817(double d, int vorgebohrt, int n, double a1, double alpha);
/* In Kerto with the factor c: n^0.9 (a1 c / (50 d²))^(1/4), at most n. */
double cal_nef_KERTO(double d, int n, double a1, double c, double alpha);
/* n^0.9 (n for n < 2). */
double cal_nef_EN841(int n);

#ifdef __cplusplus
}
#endif

#endif
