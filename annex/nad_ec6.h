/* Masonry block of a national-annex set: the partial factors of EN 1996-1-1
   with defaults, text form, reader, compare and copy. */
#ifndef NAD_EC6_H
#define NAD_EC6_H

#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct EC6_PARAMS {
    int nation_flag;
    double gamma_M_staendig; /* persistent and transient design situation */
    double gamma_M_ausserg;  /* accidental design situation */
    double gamma_M_Erdbeben; /* seismic design situation */
    double gamma_M_GZG;      /* serviceability limit state */
} EC6_PARAMS;

EC6_PARAMS *Set_Default_NAD_EC6_Params(EC6_PARAMS *block);
EC6_PARAMS *Set_GermanDefault_NAD_EC6_Params(EC6_PARAMS *block);
/* 0 when written, 1 when a write failed (the rest is then not written). */
int Write_NAD_EC6_Params(FILE *file, const EC6_PARAMS *block);
/* Number of factors read (0 .. 4; 0 for a text of version 0), or -1 when
   the text breaks off before all that its version holds. */
int Read_NAD_EC6_Params(FILE *file, EC6_PARAMS *block);
/* nation_flag = flag; returns the block. */
EC6_PARAMS *Set_NationFlag_EC6(EC6_PARAMS *block, int flag);
/* 1 when both blocks are there and EQUAL, else 0. */
int Compare_NAD_EC6_Params(const EC6_PARAMS *a, const EC6_PARAMS *b);
void Copy_NAD_EC6_Params(EC6_PARAMS *dst, const EC6_PARAMS *src);

#ifdef __cplusplus
}
#endif

#endif
