/* Concrete and reinforcing-steel grades of three generations of concrete codes:
   DIN 1045 (7.88), DIN 1045-1 with its derived values and its records in keyword
   data files, and EN 1992-1-1 with the design values of the active annex set.
   Stresses and moduli in kN/m² (N/mm² times 1000); strains negative in
   compression. */
#ifndef MATERIALS_BETON_H
#define MATERIALS_BETON_H

#include "annex/nad_ec2.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- DIN 1045 (7.88) ------------------------------------------------------ */

#define N_CONCRETBEZ 5
#define N_STEELBEZ 3

/* Class names: "B15" .. "B55" and "BSt 220/340", "BSt 420 S", "BSt 500 S". */
extern const char CONCRETBEZ[N_CONCRETBEZ][5];
extern const char STEELBEZ[N_STEELBEZ][13];

typedef struct CONCRET_PARAM {
    char name[24];
    double beta_WN;        /* nominal strength */
    double beta_R;         /* design strength */
    double tau_011;        /* shear stress limits */
    double tau_012;
    double tau_02;
    double verbund_gut;    /* bond stress, good conditions */
    double verbund_maessig; /* bond stress, other conditions */
    double E_b;
} CONCRET_PARAM;

typedef struct STEEL_PARAM {
    char name[24];
    double beta_S;         /* yield strength */
    double eps_grenz;      /* elongation limit */
    double faktor;
    double E_s;
} STEEL_PARAM;

/* Fills the record from class index (0 .. 4; a larger one counts as 4, a
   negative one as 0); returns the index used + 5. */
int InitBetonDIN1045(CONCRET_PARAM *rec, int index);
/* Steels 0 .. 2, clamped the same way. */
void InitStahlDIN1045(STEEL_PARAM *rec, int index);
/* A free definition of the old standard is not possible: these read nothing,
   say so on standard output, fill B25 or BSt 500 S and return 1. */
int LiesBetonDIN1045(CONCRET_PARAM *rec);
int LiesStahlDIN1045(STEEL_PARAM *rec);
/* Write nothing; 1. */
int SchreibBetonDIN1045(void);
int SchreibStahlDIN1045(void);

/* ---- DIN 1045-1 ------------------------------------------------------------ */

#define N_CONCRETBEZ_1 15
#define N_CONCRETBEZ_L1 11
#define N_STEELBEZ_1 2
#define BETON_NAME_SIZE 56

/* "C12/15" .. "C100/115", "LC12/13" .. "LC60/66", "BSt 500 (A)", "BSt 500 (B)",
   and the EC2 names "B500A", "B500B". */
extern const char CONCRETBEZ_1[N_CONCRETBEZ_1][9];
extern const char CONCRETBEZ_L1[N_CONCRETBEZ_L1][9];
extern const char STEELBEZ_1[N_STEELBEZ_1][13];
extern const char EC2_STEELBEZ[N_STEELBEZ_1][13];

typedef struct CONCRET_1_PARAM {
    char name[BETON_NAME_SIZE];
    double f_ck;
    double alpha;          /* 0.85 normal, 0.8 lightweight concrete */
    double eps_c1;
    double eps_c1u;
    double eps_c2;
    double eps_c2u;
    double n;              /* exponent of the parabola */
    int leicht;            /* lightweight concrete */
    double rho;            /* density, kg/m³ */
    int E_cm_auto;         /* E_cm follows f_ck (always 1 from the initialisers) */
    double E_cm;
} CONCRET_1_PARAM;

typedef struct STEEL_1_PARAM {
    char name[BETON_NAME_SIZE];
    double f_yk;
    double f_tk;
    double eps_uk;
    double E_s;
} STEEL_1_PARAM;

/* Class index 0 .. 14; normal concrete gets density 2200, lightweight concrete
   the density given. Beyond 14 only the flag and the density are stored. A
   lightweight class beyond LC60/66 keeps its own values under the name
   "LC60/66", the last name there is. */
void InitBetonDIN1045_1(CONCRET_1_PARAM *rec, int index, int leicht, double rho);
/* Copies the record, the name cut to 49 characters. */
void CopyBetonDIN1045_1(CONCRET_1_PARAM *ziel, const CONCRET_1_PARAM *quelle);
/* An old class 0 .. 4 (clamped) as a DIN 1045-1 record "... (nicht mehr genormt!)". */
void InitOldBetonDIN1045_1(CONCRET_1_PARAM *rec, int index);
/* Steels 0 and 1; any other index fills nothing. The EC2 form then takes the
   name "B500A" or "B500B". */
void InitStahlDIN1045_1(STEEL_1_PARAM *rec, int index);
void Init_EC2_Stahl(STEEL_1_PARAM *rec, int index);
/* An old steel 0 .. 2 (clamped) as a DIN 1045-1 record. */
void InitOldStahlDIN1045_1(STEEL_1_PARAM *rec, int index);

/* Keyword data files (the current input and output file of the base tools).
   The writers return 1 when a write fails, else 0; the readers 0 on success
   and 1 at the first failure or for a structure version newer than theirs. */
int SchreibBetonDIN1045_1(const CONCRET_1_PARAM *rec);
int SchreibStahlDIN1045_1(const STEEL_1_PARAM *rec);
int LiesBetonDIN1045_1(CONCRET_1_PARAM *rec);
int LiesStahlDIN1045_1(STEEL_1_PARAM *rec);
int LiesStahlDIN_wrap(STEEL_1_PARAM *rec);

/* ---- DIN 1045-1 values ------------------------------------------------------ */

/* eps_c1 and eps_c1u of normal concrete, interpolated between the classes. */
void cal_epsc1(double *eps_c1, double *eps_c1u, double f_ck);
/* -a b / c; 0 when |c| < 0.00001. */
double LeichtbetonDIN1045_1_epsc1(double a, double b, double c);
/* Density factor 0.4 + 0.6 rho / 2200. */
double eta1(double rho);
double Ec0m(double f_ck);
double Ecm(double f_ck);
double fctm(double f_ck, double rho);
double fctk_005(double f_ck, double rho);
/* Strength development at t days for cement class 1, 2 or 3. */
double beta_cc(double t, int zementklasse);
/* Partial factors; situation 1 accidental, 4 (concrete only) fatigue. */
double GammaC_1045_1(double f_ck, int situation);
double GammaS_1045_1(int situation);

/* ---- EN 1992-1-1 ------------------------------------------------------------- */

/* Design values of the active EC2 block. The partial factors stand by
   situation: persistent, accidental, seismic, fatigue, accidental. */
typedef struct IEC2_NA {
    int nation_flag;
    double gamma_c[5];
    double gamma_s[5];
    double gamma_c_GZG;
    double gamma_s_GZG;
    double alpha_cc;
    double alpha_lct;
} IEC2_NA;

/* These four fill the cache anew from the active EC2 block first. */
EC2_PARAMS *IEC2_Update_NA(void);
IEC2_NA *IEC2_get_NA(void);
int IEC2_NAistDeutschland(void);
double IEC2_fcd(double f_ck, int situation);
/* Cached factor 0 .. 4 (no refill); 0 outside. */
double IEC2_gamma_c(int i);
double IEC2_gamma_s(int i);

#ifdef __cplusplus
}
#endif

#endif
