/* C numeric locale for the texts of the national-annex blocks: numbers in the
   set files are always written and read with a decimal point, whatever locale
   the process runs in. */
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

#ifdef __cplusplus
}
#endif

#endif
