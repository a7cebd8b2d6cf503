/* Load factor block of a national-annex set: the partial factors for actions
   and the combination factors of EN 1990 for buildings and bridges, with
   defaults, text form, reader of the older layouts, compare and copy. */
#ifndef NAD_EC0_H
#define NAD_EC0_H

#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Layout number of the text form that the writer writes. */
#define NAD_EC0_FORMAT 5

/* Design situations (first index of the gamma_F tables). */
enum {
    EC0_STAENDIG = 0,     /* persistent and transient */
    EC0_AUSSERGEW = 1,    /* accidental */
    EC0_ERDBEBEN = 2,     /* seismic */
    EC0_GEBRAUCH = 3      /* serviceability and fatigue */
};

/* 384 slots of eight bytes: the layout number, then 383 doubles. */
typedef struct EC0_PARAMS {
    int format;                              /* layout number of the text read (0 after defaults) */
    int format_rest;                         /* rest of the first slot, always 0 */
    double gamma_F_Hochbau[4][7][2];         /* [situation][action type][sup, inf] */
    double psi_Hochbau[12][4];               /* [category][psi0, psi1, psi2, psi2E] */
    double gamma_F_Bruecke[4][15][2];        /* [situation][action type][sup, inf] */
    double psi_Strassenbruecke[14][3];       /* [row][psi0, psi1, psi2] */
    double psi_Fussgaengerbruecke[7][3];
    double psi_Eisenbahnbruecke[31][3];
    double a_Gleise[3];                      /* factor a for 1, 2, 3 and more loaded tracks */
} EC0_PARAMS;

/* Zeroes the block and writes the defaults; returns it (null stays null). */
EC0_PARAMS *Set_Default_NAD_EC0_Params(EC0_PARAMS *block);
/* Text form of layout 5 (C numeric locale). 0 when written, 1 when a write failed. */
int Write_NAD_EC0_Params(FILE *file, const EC0_PARAMS *block);
/* Reads a block of any layout into the existing values (callers fill the
   defaults first). in_set_file zero: the old annex definitions file, where the
   block follows a line " Lastfaktoren" inside the current record. 1 when
   every number of the layout was read (a text of the oldest layout ends
   without its layout number), else 0. */
int Read_NAD_EC0_Params(FILE *file, EC0_PARAMS *block, int in_set_file);
/* 1 when the blocks DIFFER (by more than 0.0001 in any factor), else 0. */
int Compare_NAD_EC0_Params(const EC0_PARAMS *a, const EC0_PARAMS *b);
/* Every factor (not the layout number). */
void Copy_NAD_EC0_Params(EC0_PARAMS *dst, const EC0_PARAMS *src);
/* Nothing to check: 0. */
int Check_NAD_EC0_Params(void);

#ifdef __cplusplus
}
#endif

#endif
