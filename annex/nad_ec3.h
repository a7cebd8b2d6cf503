/* Steel block of a national-annex set: the partial factors and coefficients of
   EN 1993-1-1 (with -1-2) and of EN 1993-1-8, -1-5, -1-9 and -1-6, with
   defaults, German defaults, text form, version-aware reader, compare and copy. */
#ifndef NAD_EC3_H
#define NAD_EC3_H

#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Version of the sub-record texts that the writer writes. */
#define NAD_EC3_VERSION 4

/* EN 1993-1-1 members, with the fire factor of EN 1993-1-2. */
typedef struct EC3_1_PARAMS {
    int version;             /* version of the text read (0: none read) */
    double gamma_M0;         /* 6.1(1) cross-section failure */
    double gamma_M1;         /* instability */
    double gamma_M2;         /* tensile fracture */
    double gamma_M0_ausserg; /* the same three, accidental situation */
    double gamma_M1_ausserg;
    double gamma_M2_ausserg;
    int f_chi_LT;            /* 6.3.2.2(2): factor f modifies chi_LT (0/1) */
    double gamma_M_fi;       /* EN 1993-1-2 2.3(1): fire */
    double lambda_LT_0;      /* 6.3.2.3(1): plateau slenderness (6.57) */
    double beta_LT;          /* 6.3.2.3(1): correction factor beta (6.57) */
    int f_vorgegeben;        /* 6.3.2.3(2): 1 = f_LT below is used */
    double f_LT;             /* 6.3.2.3(2): factor f */
    int k_c_Tab_6_6;         /* 6.3.2.3(2): 1 = k_c from table 6.6, 0 = k_c below */
    double k_c;
} EC3_1_PARAMS;

/* EN 1993-1-8 joints, -1-5 plated elements, -1-9 fatigue, shells. */
typedef struct EC3_8_PARAMS {
    int version;             /* version of the text read (0: none read) */
    double gamma_M3;         /* 2.2(2) slip resistance, category C, ULS */
    double gamma_M4;         /* injection bolts */
    double gamma_M5;         /* joints of hollow sections in trusses */
    double gamma_M6_ser;     /* pins, SLS */
    double gamma_M7;         /* preload of high-strength bolts */
    double gamma_M3_ser;     /* slip resistance, category B, SLS */
    int anmerkung_3_1;       /* EN 1993-1-5 3.1(1): note applied for shear lag */
    double eta;              /* EN 1993-1-5 5.1(2) */
    double gamma_Mf[2][2];   /* EN 1993-1-9 3(7): [low, high consequence][damage tolerant, safe life] */
    double gamma_M_ser;      /* shells 7.5(1): serviceability */
} EC3_8_PARAMS;

typedef struct EC3_PARAMS {
    int nation_flag;         /* 0 recommended values, nonzero German national annex */
    struct EC3_1_PARAMS EC3_1_PARAMS;
    struct EC3_8_PARAMS EC3_8_PARAMS;
} EC3_PARAMS;

/* Defaults; each returns its record (null stays null). */
EC3_PARAMS *Set_Default_NAD_EC3_Params(EC3_PARAMS *block);
EC3_PARAMS *Set_GermanDefault_NAD_EC3_Params(EC3_PARAMS *block);
EC3_1_PARAMS *Set_NAD_EC3_1_Default_Params(EC3_1_PARAMS *sub);
EC3_8_PARAMS *Set_NAD_EC3_8_Default_Params(EC3_8_PARAMS *sub);
EC3_1_PARAMS *Set_NAD_EC3_1_GermanDefault_Params(EC3_1_PARAMS *sub);
EC3_8_PARAMS *Set_NAD_EC3_8_GermanDefault_Params(EC3_8_PARAMS *sub);

/* " EC3-1 Parameter", the members' text, " EC3-8 Parameter", the joints' text
   (version 4, C numeric locale; nation_flag is not written). Nothing for a
   null file or block. 0 when written, 1 when a write failed. */
int Write_NAD_EC3_Params(FILE *file, const EC3_PARAMS *block);

/* Reads a block: in_set_file nonzero from a NAD file (behind "#EC3"), zero
   from the old annex definitions file (inside the current record). Starts
   from the defaults with both versions 0. 1 when both sub-records were read,
   else 0. */
int Read_NAD_EC3_Params(FILE *file, EC3_PARAMS *block, int in_set_file);
/* Sub-record texts at the current position: 0 when read, 1 on failure. */
int Read_NAD_EC3_1_Params(FILE *file, EC3_1_PARAMS *sub);
int Read_NAD_EC3_8_Params(FILE *file, EC3_8_PARAMS *sub);

/* nation_flag = flag; returns the block. */
EC3_PARAMS *Set_NationFlag_EC3(EC3_PARAMS *block, int flag);

/* 1 when the blocks DIFFER, else 0. Sub-records of an old version (EC3-1
   below 2, EC3-8 0) report no difference. */
int Compare_NAD_EC3_Params(const EC3_PARAMS *a, const EC3_PARAMS *b);
int Compare_NAD_EC3_1_Params(const EC3_1_PARAMS *a, const EC3_1_PARAMS *b);
int Compare_NAD_EC3_8_Params(const EC3_8_PARAMS *a, const EC3_8_PARAMS *b);

/* Every field but version and nation_flag. */
void Copy_NAD_EC3_Params(EC3_PARAMS *dst, const EC3_PARAMS *src);
void Copy_NAD_EC3_1_Params(EC3_1_PARAMS *dst, const EC3_1_PARAMS *src);
void Copy_NAD_EC3_8_Params(EC3_8_PARAMS *dst, const EC3_8_PARAMS *src);

/* Nothing to check: 0. */
int Check_NAD_EC3_Params(void);
int Check_NAD_EC3_1_Params(void);
int Check_NAD_EC3_8_Params(void);

#ifdef __cplusplus
}
#endif

#endif
