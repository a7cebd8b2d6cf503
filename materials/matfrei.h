/* The user-defined sheathing material: one record per sheathing side, edited by
   the material dialog and read by the material lookups and the checks. */
#ifndef MATERIALS_MATFREI_H
#define MATERIALS_MATFREI_H

#ifdef __cplusplus
extern "C" {
#endif

/* Direction index of the four-element fields. */
enum {
    MATFREI_PLATTE_PARALLEL = 0,   /* plate (out of plane), parallel */
    MATFREI_PLATTE_SENKRECHT = 1,  /* plate, perpendicular */
    MATFREI_SCHEIBE_PARALLEL = 2,  /* diaphragm (in plane), parallel */
    MATFREI_SCHEIBE_SENKRECHT = 3  /* diaphragm, perpendicular */
};

/* Size of name including its terminating zero. */
#define MATFREI_NAME_SIZE 100

/* Largest k_mod of a user-defined material: EN 1995-1-1 Table 3.1 gives none
   above 1.10 (instantaneous action, service classes 1 and 2). The dialog and
   the position file's reader refuse more; a material of the record store with
   more shows marked and is not taken. 0 is no k_mod but stays allowed: like an
   empty cell of Table 3.1 (OSB/2 in service class 2) it marks a class the
   material is not made for, which the checks report, and a position without a
   user-defined material stores all its k_mod as 0. */
#define MATFREI_KMOD_MAX 1.10

/* Moduli and strengths in N/mm², rho_k in kg/m³. The order of the fields is the
   order in which the position file and the record text carry them: 25 strength and
   stiffness values (rho_k the 9th), 15 k_mod values, k_def, gamma_m, then the
   embedment formula f_h,k = fhak_f d^fhak_exp_d t^fhak_exp_t rho_k^fhak_exp_rho. */
typedef struct MATFREI_DATA {
    int typ;                        /* panel kind: 4 OSB, 5 gypsum, 6 plywood, 7 particle, 8 fibre; 0 none */
    char name[MATFREI_NAME_SIZE];   /* 8-bit text, terminated, at most 99 bytes */
    double Emean[4];
    double Gmean[4];
    double rho_k;
    double fmk[4];
    double ftk[4];
    double fck[4];
    double fvk[4];
    double kmod[3][5];              /* [service class 1..3][load-duration class 0..4] */
    double kdef[3];                 /* service classes 1..3 */
    double gamma_m;
    double fhak_f;
    double fhak_exp_d;
    double fhak_exp_t;
    double fhak_exp_rho;
    int fhak_frei;                  /* 1: the checks use the formula above */
} MATFREI_DATA;

/* Every field zero: no kind, empty name (the state before any input is read). */
void Matfrei_Init(MATFREI_DATA *m);
/* Copies at most 99 bytes of the text into name and terminates it; a null text
   gives an empty name. */
void Matfrei_SetName(MATFREI_DATA *m, const char *text);

#ifdef __cplusplus
}
#endif

#endif
