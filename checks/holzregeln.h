/* Small member rules around a fastener: the contact factor k_c,90 of sills
   and supports, the minimum timber thickness of nails without predrilling and
   the angle factor k_alpha of ring and shear-plate connectors. */
#ifndef CHECKS_HOLZREGELN_H
#define CHECKS_HOLZREGELN_H

#ifdef __cplusplus
extern "C" {
#endif

/* k_c,90 of a member of material code, length l and height h [mm]: 1.25 for
   softwood and 1.5 for glulam when l >= 2 h, 1.25 for Steico LVL when also
   h < 80, else 1. The two names give the same factor. */
double cal_kc90_Schwellendruck_Bild19(int code, double l, double h);
double cal_kc90_Auflagerdruck_Bild19(int code, double l, double h);
/* Minimum thickness [mm] for nails without predrilling: max(14 d,
   (13 d - 30) rho_k / 200) and max(7 d, (13 d - 30) rho_k / 400). */
double cal_tmin_218(double d, double rho_k);
double cal_tmin_219(double d, double rho_k);
/* k_alpha = 1 / ((1.3 + 0.001 d_c) sin² a + cos² a), alpha in degrees. */
double cal_ka_259(double d_c, double alpha);

#ifdef __cplusplus
}
#endif

#endif
