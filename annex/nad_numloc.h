/* Numbers of the national-annex blocks: the C numeric locale for their texts
   (numbers in the set files are always written and read with a decimal point,
   whatever locale the process runs in) and the tolerance of their compares. */
#ifndef NAD_NUMLOC_H
#define NAD_NUMLOC_H

#include <locale.h>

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

/* 1 when two block values lie more than 0.0001 apart, else 0. A difference
   of exactly 0.0001 stays within the tolerance, also where binary rounding
   makes it a little larger (2.5 + 0.0001 - 2.5 > 0.0001 in doubles). */
int NAD_Differ(double a, double b);

#ifdef __cplusplus
}
#endif

#endif
