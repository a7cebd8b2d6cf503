/* Densities, modification and creep factors, charring rates and sheathing thickness
   ranges of timber, panels and products, under DIN 1052 or EN 1995-1-1. */
#ifndef MATERIALS_HOLZKENNWERTE_H
#define MATERIALS_HOLZKENNWERTE_H

#include "materials/matfrei.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Characteristic density [kg/m³] of a material code and grade (t: panel thickness in
   mm, used by particle and fibre boards); for the user-defined material (code 14 or
   -999, or grade -999) the record's rho_k. 1 and *rho written; 0 and *rho untouched
   when not handled (the user material without a record included). */
int Give_Holz_rho_k(int holztyp, int guete, double t, double *rho, const MATFREI_DATA *frei);
/* Density for self weight [kN/m³]; Steico joists and studs: kN/m. 0 when not handled. */
double Give_Holz_rho_Eigengewicht(int holztyp, int guete);
/* k_mod for service class 1..3 (0: 1.0) and load-duration class 0..7. 1 and *k_mod
   written; 0 and *k_mod untouched when not handled. */
int Give_Holz_k_mod(int holztyp, int guete, int nkl, int kled, double *k_mod, const MATFREI_DATA *frei);
/* k_def for service class 1..3 (0 for anything unknown); always 1. */
int Give_Holz_k_def(int holztyp, int guete, int nkl, double *k_def);
/* Charring rate beta_n [mm/min]. */
double Give_Holz_beta_n(int holztyp, int guete);
/* Admissible sheathing thickness range [mm] of a sheathing material code. */
double Give_Beplankung_min_d(int holztyp);
double Give_Beplankung_max_d(int holztyp);
/* Nominal board thickness [mm] of a Fermacell or beech LVL board grade; 0 outside the list. */
double Give_Fermacell_dicke(int guete);
double Give_Baubuche_pl_dicke(int guete);
/* Moves a stored EC glulam grade from the older 13-grade list to the 14-grade list
   (0 and 1 stay, above 1 up by one); stores and returns the new index. */
int convert_holzguete_BSH14080(int *guete);

#ifdef __cplusplus
}
#endif

#endif
