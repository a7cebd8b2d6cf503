/* Elastic constants of timber, panels and products: mean moduli of elasticity and
   shear, their 5 % fractiles, and the modulus perpendicular to the grain. */
#ifndef MATERIALS_HOLZELASTIC_H
#define MATERIALS_HOLZELASTIC_H

#ifdef __cplusplus
extern "C" {
#endif

/* Moduli in kN/m² (N/mm² times 1000) of a material code and grade. The stress
   case (codes of the strength lookups) selects plate or in-plane values of panels;
   t is the panel thickness in mm. Output pointers may be null. 0 when the code or
   grade is not handled (nothing written), else 1 (a panel stress case without
   values writes nothing and still gives 1). */
int Give_Holz_ElasticValues(int holztyp, int guete, int lastfall, double t,
                            double *E_mean, double *G_mean, double *E_05, double *G_05);
/* E90,mean times 1000 of solid timber and glulam (codes 0, 13, 1, 2, 3, 17):
   1 when written, 0 for everything else. */
int Give_Holz_ElasticValues90(int holztyp, int guete, double *E90);

#ifdef __cplusplus
}
#endif

#endif
