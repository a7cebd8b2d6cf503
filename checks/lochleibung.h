/* Characteristic embedment strength f_h,k [N/mm²] of the members of a pin
   fastener connection: the two-member rule that every lateral rule calls, the
   older single-member form and the single formulas. Diameters and thicknesses
   in mm, densities in kg/m³, angles in radians. Member 1 is the side member
   (sheathing, side plate), member 2 the middle member (rib). */
#ifndef CHECKS_LOCHLEIBUNG_H
#define CHECKS_LOCHLEIBUNG_H

#include "materials/matfrei.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Codes of the embedment rules. */
enum {
    FHAK_OK = 0,
    FHAK_SEITENHOLZ_FEHLT = 158,   /* member 1 has no embedment strength */
    FHAK_MITTENHOLZ_FEHLT = 159,   /* member 2 has none */
    FHAK_K90_GLEICH_1 = 1008       /* note: k90 = 1 was taken under DIN 1052 */
};

/* Both members at once; out1 and out2 may be null, both are written when not.
   frei1 and frei2: user material of each member (its embedment formula counts
   for a member of code -999 when the record's switch is set), or null.
   0, 158, 159 (159 wins over 158) or 1008. */
int cal_fhak_vm(double *out1, double *out2, int typ, double d, int vorgebohrt, double alpha1,
                double alpha2, double t1, double t2, double rho1, double rho2, int mat1, int mat2,
                int guete1, int guete2, const MATFREI_DATA *frei1, const MATFREI_DATA *frei2);
/* One member alone: 0, 158 or 1008; a null out returns 0 at once. */
int cal_fhak(double *out, double d, int typ, int vorgebohrt, double alpha, double t, double rho,
             int mat, int guete, const MATFREI_DATA *frei);
/* k90 of the dowel rule for a material code (0 for codes without one); 1
   under DIN 1052 for d <= 8. */
double cal_k90_204ff(double d, int mat);
/* 0.082 (1 - 0.01 d) rho. */
double cal_fh0k_203(double d, double rho);
/* Nails in timber and in plywood: 0.082 rho and 0.11 rho times (1 - 0.01 d)
   when predrilled, else d^-0.3. */
double cal_fhk_Lochleibung_Nagel_212ff(double d, double rho, int vorgebohrt);
double cal_fhk_Lochleibung_Nagel_220ff(double d, double rho, int vorgebohrt);
/* Particle board and OSB: flag ? 50 d^-0.6 t^0.2 : 65 d^-0.7 t^0.1. */
double cal_fhk_Lochleibung_Nagel_222ff(double d, double t, int flag);
/* Fibre board 30 d^-0.3 t^0.6; gypsum board 3.9 d^-0.6 t^0.7. */
double cal_fhk_Lochleibung_Nagel_224ff(double d, double t);
double cal_fhk_Lochleibung_Nagel_225ff(double d, double t);
/* Kerto: 37 (1 - 0.01 d). */
double cal_fhk_Lochleibung_Kerto(double d);
/* ASSY screws in beech LVL, with the angles force/grain alpha, screw/board
   plane beta and axis/grain epsilon. */
double cal_fhk_Lochleibung_BaubucheAssy(double d, double rho, double alpha, double beta, double epsilon);

#ifdef __cplusplus
}
#endif

#endif
