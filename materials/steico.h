/* Steico I-joists and wall studs (LVL flanges, hardboard web): the two product
   lists, built once on first use, their modification factors and section values. */
#ifndef MATERIALS_STEICO_H
#define MATERIALS_STEICO_H

#include "materials/pickliste.h"

#ifdef __cplusplus
extern "C" {
#endif

#define STEICO_NAME_SIZE 256

/* One product of a family. Lengths in mm; EI in kNm², I in cm⁴, E_eff in N/mm²
   times the family's scale. wert3, wert4, wert6, wert12 and wert13 are product
   data that nothing reads. */
typedef struct STEICO_PRODUKT {
    char name[STEICO_NAME_SIZE];
    int index;        /* position in the family's list */
    int reserve;      /* always 0 */
    double b;         /* flange width */
    double h;         /* overall depth */
    double wert3;
    double wert4;
    double EI;
    double wert6;
    double t_f;       /* flange depth */
    double h_w;       /* web height between the flanges */
    double e;         /* distance of a flange centroid from the axis (rounded up) */
    double I;
    double E_eff;
    double wert12;
    double wert13;
} STEICO_PRODUKT;

/* Positions of the family values that the section helpers read. */
enum {
    STEICO_RHO_FLANSCH = 5,  /* flange density, kg/m³ */
    STEICO_T_STEG = 6,       /* web thickness, mm */
    STEICO_RHO_STEG = 13,    /* web density, kg/m³ */
    STEICO_N_WERTE = 15
};

/* One product family (joists or wall studs). Family values 3, 4, 11 and 12 are
   moduli stored times scale. */
typedef struct STEICO_FAMILIE {
    char name[STEICO_NAME_SIZE];  /* "Steico Joist", "Steico Wall" */
    int anzahl;                   /* number of products: 18 joists, 8 wall studs */
    int scale;                    /* factor of the initialiser, always 1000 */
    double werte[STEICO_N_WERTE];
    STEICO_PRODUKT *produkte;     /* heap, lives for the whole run */
} STEICO_FAMILIE;

/* The two families; empty (anzahl 0, produkte null) until initialised. */
extern STEICO_FAMILIE SteicoJoist;
extern STEICO_FAMILIE SteicoWall;

/* Fill the family and its products on the first call; later calls do nothing.
   Return their argument. */
int Init_SteicoJoist(int scale);
int Init_SteicoWall(int scale);
/* The family of material code -13 (joists) or -12 (wall studs), initialised with
   scale 1000 if needed; null for any other code. */
STEICO_FAMILIE *Give_SteicoFamilie(int holztyp);

/* The family's picker list, one entry per product with a copy of its name (made
   once); every entry gets the given colour on each call. *kind receives 13, *count
   the number of products (both may be null). The family is initialised with scale
   1000 if needed. Null with a count of 0 when the list cannot be made. */
STRINGLIST_EINTRAG *Give_SteicoJoist_SCView_Stringlist(int *kind, int *count, int colour);
STRINGLIST_EINTRAG *Give_SteicoWall_SCView_Stringlist(int *kind, int *count, int colour);

/* k_mod of the web in shear, of the flanges in bending and axial force, and in
   bearing; service classes 1 and 2, load-duration classes 0..7; 0 otherwise. */
double cal_kmod_SteicoV(int nkl, int kled);
double cal_kmod_SteicoMN(int nkl, int kled);
double cal_kmod_SteicoLager(int nkl, int kled);

/* Area of both flanges 2 t_f b (mm²); 0 for a product outside the list. */
double calSteicoAef(const STEICO_FAMILIE *fam, int produkt);
/* Effective bearing areas on a sill (mm²); each output only when given.
   1 when the product exists, 0 otherwise (nothing written). */
int calSteicoAefSchwellenpressung(const STEICO_FAMILIE *fam, int produkt, double a1, double a2,
                                  double *A1, double *A2, double *A3);
/* Mass per length 2 t_f b rho_flange + h_w t_w rho_web (kg/m times 10^6). */
double calSteicoRhoA(const STEICO_FAMILIE *fam, int produkt);
/* Self weight (2 t_f b 5.0 + h_w t_w 9.0) / 10^6 in kN/m; 0 outside the list. */
double calSteicoEigengewicht(const STEICO_FAMILIE *fam, int produkt);
/* First product with depth and width within 1 mm of h and b, else the first with
   its depth within 1 mm of h; -1 when none or the family is empty. */
int getSteicoHindex(const STEICO_FAMILIE *fam, double h, double b);

#ifdef __cplusplus
}
#endif

#endif
