/* Numbers of the national-annex blocks: the C numeric locale for their texts
   (numbers in the set files are always written and read with a decimal point,
   whatever locale the process runs in), the one reader of a finite number that
   every block uses, and the tolerance of their compares. */
#ifndef NAD_NUMLOC_H
#define NAD_NUMLOC_H

#include <locale.h>
#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The locale of the calling thread before NAD_CNumeric_Begin. */
typedef struct NAD_CNUMERIC {
    locale_t alt;
} NAD_CNUMERIC;

/* Switches the calling thread to the C numeric locale (the rest of the
   process keeps its own); NAD_CNumeric_End restores what was before. */
void NAD_CNumeric_Begin(NAD_CNUMERIC *s);
void NAD_CNumeric_End(NAD_CNUMERIC *s);

/* Reads the next number of a block text ("%lf") into *v, the way fscanf
   counts: 1 when a finite number was read, 0 when the text holds no number
   there or the number is not finite (NaN, an infinity, or beyond the range
   of a double), EOF when the text ended first. Only a finite number is
   stored; a refused one is counted (NAD_Refused_Numbers), so that the set
   reader can turn down a file that holds one. */
int NAD_Read_Number(FILE *file, double *v);
/* 1 when v is finite; else 0, and v counts as a refused number. For values
   that a reader derives from what it has read. */
int NAD_Finite(double v);
/* How many numbers have been refused since the program started. */
long NAD_Refused_Numbers(void);

/* 1 when two block values lie more than 0.0001 apart, else 0. A difference
   of exactly 0.0001 stays within the tolerance, also where binary rounding
   makes it a little larger (2.5 + 0.0001 - 2.5 > 0.0001 in doubles). */
int NAD_Differ(double a, double b);

#ifdef __cplusplus
}
#endif

#endif
