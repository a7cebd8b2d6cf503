/* Characteristic strengths of timber, glulam, panels and products by stress case,
   with the size factors and the crack factor for shear. Strengths come in kN/m²
   (N/mm² times 1000) unless a function says otherwise. */
#ifndef MATERIALS_HOLZFESTIGKEIT_H
#define MATERIALS_HOLZFESTIGKEIT_H

#ifdef __cplusplus
extern "C" {
#endif

/* Strengths of a material code and grade for a stress case 0..10 (timber: 6 and 8
   parallel, 7 and 9 perpendicular to the grain; panels: plate or in-plane, parallel
   or perpendicular). h and b are the section sides in mm (for panels h is the
   thickness); the service class matters for beech LVL only. Every output may be
   null. k_h receives the size factor applied, where one is. 0 when the code or
   grade is not handled (nothing written), else 1. */
int Give_Holz_FestigkeitValues(int holztyp, int guete, int nkl, int lastfall, double h, double b,
                               double *f_m, double *f_t, double *f_c, double *f_v, double *f_c90,
                               double *k_h);
/* The panel values of OSB, particle board and gypsum board for a thickness t [mm];
   1 when the grade is handled, else 0. */
int Give_Holz_FestigkeitValuesOSB(int guete, int lastfall, double *f_m, double t, double *f_t,
                                  double *f_c, double *f_v, double *f_c90);
int Give_Holz_FestigkeitValuesSpanplatte(int guete, int lastfall, double *f_m, double t, double *f_t,
                                         double *f_c, double *f_v, double *f_c90);
int Give_Holz_FestigkeitValuesGipskarton(int guete, int lastfall, double *f_m, double t, double *f_t,
                                         double *f_c, double *f_v, double *f_c90);
/* f_c,90,k in kN/m²; the direction flag selects the edgewise value of products that
   have one. 0 when not handled (and for boards whose value depends on thickness). */
double Give_Holz_Festigkeit_fc90k(int holztyp, int guete, int nkl, int richtung);
/* f_t,90,k in N/mm² (not times 1000); the flag selects the edgewise value. */
double Give_Holz_Festigkeit_ft90k(int holztyp, int hochkant);
/* Length factor of beech LVL tension: min((3000 / l)^0.06, 1.1), l in mm. */
double give_kl_baubuche_ftk(double l);
/* Compression factor of beech LVL: min(0.0009 h + 0.892, 1.0), times 1.2 in service class 1. */
double give_kc0_baubuche_ftk(int nkl, double h);
/* Crack factor k_cr for shear under the active rule set (1.0 under DIN 1052). */
double cal_kcr(int holztyp, int guete, double t, double b);

#ifdef __cplusplus
}
#endif

#endif
