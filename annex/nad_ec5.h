/* Timber block of a national-annex set: the nationally determined parameters of
   EN 1995-1-1 with defaults, text form, version-aware reader, compare and copy. */
#ifndef NAD_EC5_H
#define NAD_EC5_H

#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Version of the text form that Write_NAD_EC5_Params writes. */
#define NAD_EC5_VERSION 17

typedef struct EC5_PARAMS {
    int nation_flag;                  /* 0 recommended values, nonzero German national annex */
    int version;                      /* version of the text form the block came from */
    int na_tab_1;                     /* 2.3.1.2(2)P table NA.1 */
    int na_11;                        /* 8.3.1.2(2)P NA.11 */
    double gamma_M_LVL_Sperrholz_OSB;
    double gamma_M_Spanplatten;
    double gamma_M_Faser_hart;
    double gamma_M_Faser_mittelhart;
    double gamma_M_MDF;
    double gamma_M_Faser_weich;
    double gamma_M_Verbindungen;
    double gamma_M_Nagelplatten;
    double gamma_M_Stahl;
    double gamma_M_Gipskarton;
    int na_tab_4;                     /* 3.1.3 table NA.4 */
    int na_tab_15;                    /* 8.3.2 table NA.15 */
    int na_gewindestangen;            /* 8.5.3(2) threaded rods */
    int na_kippen;                    /* 6.3.3(7) lateral-torsional buckling */
    int na_vm_vereinfacht;            /* 8.2.4(1) simplified fastener method */
    int na_tab_1_b;                   /* class "kurz/sehr kurz": mean of short and instantaneous k_mod */
    int option_v10;                   /* stored only */
    double gamma_M_Vollholz;
    double gamma_M_Brettschichtholz;
    double gamma_M_ausserg;           /* accidental situations */
    double gamma_M_Brand;             /* fire design */
    double k_mod[5][3];               /* [load-duration class 0..4][service class 1..3] */
    double k_def[3];                  /* service classes 1..3 */
    double w_grenz[3][2];             /* l/x divisors: [w_inst, w_fin, w_net,fin][span, cantilever] */
    int k_cr_modus;                   /* 1 the two values below, 2 German annex rule */
    int w_net_fin_modus;              /* 1 characteristic (7.2), 2 quasi-permanent (NA.A1) */
    double k_cr_Vollholz_BSH;
    double k_cr_andere;
    int na_20;                        /* 9.2.4.2 NA.20 */
    int na_21;                        /* 9.2.4.2 NA.21 */
    int na_8_1_6;                     /* NA.8.1.6 tension connections */
    int na_7;                         /* 8.6 NA.7 hole diameter + 1 mm */
    double k_shape_faktor;            /* k_shape = 1 + k_shape_faktor h/b ... */
    double k_shape_max;               /* ... at most k_shape_max */
    double kipp_faktor;               /* NCI 6.3.3(2) glulam slenderness factor */
    double gamma_M_Brettsperrholz;
} EC5_PARAMS;

/* Every field to its default, version 17; returns the block (null stays null). */
EC5_PARAMS *Set_Default_NAD_EC5_Params(EC5_PARAMS *block);
/* Writes the text form (version 17) in the C numeric locale. Nothing for a null
   file or block. 0 when written, 1 when a write failed (the rest is then not written). */
int Write_NAD_EC5_Params(FILE *file, const EC5_PARAMS *block);
/* Reads one block of any version 0..17 in the C numeric locale, filling what an
   older text lacks. in_set_file nonzero: the block starts at the current position
   (a NAD file behind its "#EC5" line); zero: the old annex definitions file, where
   it follows a line beginning " EC5 Parameter" inside the current record (not
   found: the file position is restored and the block keeps its defaults).
   1 when the block was read completely, 0 otherwise. */
int Read_NAD_EC5_Params(FILE *file, EC5_PARAMS *block, int in_set_file);
/* nation_flag = flag; returns the block. */
EC5_PARAMS *Set_NationFlag_EC5(EC5_PARAMS *block, int flag);
/* 1 when the blocks differ, else 0; blocks of a version below 10 always compare
   equal; version, option_v10 and gamma_M_Brand are not compared. */
int Compare_NAD_EC5_Params(const EC5_PARAMS *a, const EC5_PARAMS *b);
/* Copies every field except version, when both are non-null. */
void Copy_NAD_EC5_Params(EC5_PARAMS *dst, const EC5_PARAMS *src);
/* Nothing to check: 0. */
int Check_NAD_EC5_Params(void);

#ifdef __cplusplus
}
#endif

#endif
