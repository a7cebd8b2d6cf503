/* Grade tables of solid timber and glulam: one row of stiffnesses, density and
   strengths per strength class, for DIN 1052 and for EN 1995-1-1. */
#ifndef MATERIALS_HOLZGUETE_H
#define MATERIALS_HOLZGUETE_H

#ifdef __cplusplus
extern "C" {
#endif

/* One strength class. Moduli and strengths in N/mm², rho_k in kg/m³. */
typedef struct {
    const char *name;
    double E0mean;
    double E90mean;
    double Gmean;
    double rho_k;
    double fmk;
    double ft0k;
    double ft90k;
    double fc0k;
    double fc90k;
    double fvk;
} HOLZ_GUETE;

extern const HOLZ_GUETE Nadelholz_EC[12];         /* softwood, EN 1995-1-1 */
extern const HOLZ_GUETE Nadelholz[12];            /* softwood, DIN 1052 */
extern const HOLZ_GUETE Laubholz_EC[8];           /* hardwood, EN 1995-1-1 */
extern const HOLZ_GUETE Laubholz[6];              /* hardwood, DIN 1052 */
extern const HOLZ_GUETE Brettschicht_EC14080[14]; /* glulam to EN 14080 (code 2) */
extern const HOLZ_GUETE Brettschicht[8];          /* glulam to DIN 1052 (code 3) */
extern const HOLZ_GUETE Brettschicht_EC[8];       /* code 3 under EN 1995-1-1: its f_v,k only */
extern const HOLZ_GUETE Baubuche_GL75[2];         /* beech LVL glulam GL75 (code 17) */

/* The grade row of a timber code (0 and 13 softwood, 1 hardwood, 2 and 3 glulam,
   17 beech GL75) under the rule set now active; null for any other code or a grade
   outside the table. Code 13 is read as softwood, as the strength lookups do. */
const HOLZ_GUETE *Give_Holz_Guete(int holztyp, int guete);
/* Number of grades of a timber code under the rule set now active (0 for others). */
int Give_Holz_Guete_Anzahl(int holztyp);

#ifdef __cplusplus
}
#endif

#endif
