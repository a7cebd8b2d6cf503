/* Small fastener and member formulas of the check library: hole diameters, use
   from both sides and overlap of nails, an angle factor, the start of charring
   behind a cladding, the torsion shape factor. Lengths in mm, times in minutes,
   angles in radians. Also the starting values of a user-defined approved screw. */
#ifndef MATERIALS_VMFORMELN_H
#define MATERIALS_VMFORMELN_H

#include "materials/etaschraube.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Hole for a pin of diameter d: d + 1 below 15.99, d + 2 below 24.001, else d + 3. */
double cal_d_loch_nicht_vorgebohrt(double d);
/* 1 when 4 d <= t - (a - b): fasteners may be driven from both sides. */
int verbindungsmittel_2seitig_ist_zulaessig(double d, double a, double b, double t);
/* 1 when t - t_2 >= 4 d: nails from both sides may overlap in the middle member. */
int verbindungsmittel_uebergreifung(double t, double d, double t_2);
/* 1 / ((a/b) sin² + (a/c) sin cos + cos²); 1e-7 when |b| or |c| is below 1e-8. */
double cal_k_alfa_NA59(double a, double b, double c, double alpha);
/* Time t_a of the fire design behind a protective cladding: case 0
   t_f + (c - (t_f - t_ch) k_2 beta_n) / (k_3 beta_n), any other case
   min(t_f + c / (k_3 beta_n), 2 t_f). */
double cal_ta_brand(int fall, double t_f, double t_ch, double c, double beta_n, double k_2, double k_3);
/* 1.2 for a circular section, else min(1 + 0.15 max(h, b) / min(h, b), 2). */
double cal_k_shape_6_1_8(int kreis, double h, double b);
/* Starting values of a new product record for code 43 (ASSY) or 44 (SPAX); 1.
   Any other code: only attribut4 is set (to 1); 0. */
int init_ETA_SCHRAUBE(int typ, ETA_SCHRAUBE *eta);

#ifdef __cplusplus
}
#endif

#endif
