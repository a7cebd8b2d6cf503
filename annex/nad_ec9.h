/* Aluminium block of a national-annex set: the partial factors of EN 1999-1-1
   with defaults, text form, version-aware reader, compare and copy. */
#ifndef NAD_EC9_H
#define NAD_EC9_H

#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct EC9_PARAMS {
    int nation_flag;
    int version;          /* version of the text form (written as 4) */
    double gamma_M0;      /* 6.1.3(1) cross-section failure */
    double gamma_M1;      /* instability */
    double gamma_M2;      /* tensile fracture */
    double gamma_Mp;      /* 8.1.1(2) pin connections */
    double gamma_Mw;      /* welded connections */
    double gamma_Ms_ser;  /* slip resistance, serviceability */
    double gamma_Ms_ult;  /* slip resistance, ultimate */
    double gamma_Ma;      /* adhesive bonded joints */
    double gamma_Mp_ser;  /* pins at serviceability */
    double C_Gl_6_15;     /* 6.2.1(5): constant C of equation (6.15) */
} EC9_PARAMS;

EC9_PARAMS *Set_Default_NAD_EC9_Params(EC9_PARAMS *block);
EC9_PARAMS *Set_GermanDefault_NAD_EC9_Params(EC9_PARAMS *block);
/* 0 when written, 1 when a write failed (the rest is then not written). */
int Write_NAD_EC9_Params(FILE *file, const EC9_PARAMS *block);
/* Reads a block of any text version; fields an older text lacks keep their
   defaults. Result: the count of the last scan. */
int Read_NAD_EC9_Params(FILE *file, EC9_PARAMS *block);
/* nation_flag = flag; returns the block. */
EC9_PARAMS *Set_NationFlag_EC9(EC9_PARAMS *block, int flag);
/* 1 when both blocks are there and EQUAL, else 0. */
int Compare_NAD_EC9_Params(const EC9_PARAMS *a, const EC9_PARAMS *b);
/* Everything but the version. */
void Copy_NAD_EC9_Params(EC9_PARAMS *dst, const EC9_PARAMS *src);

#ifdef __cplusplus
}
#endif

#endif
