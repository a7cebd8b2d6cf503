/* Plausible ranges of the values of a national-annex set: a set file whose
   numbers were all read is still no sound set when a partial factor is 0 or
   negative, a modification factor 50 or a deflection limit l/0. */
#ifndef NAD_BEREICH_H
#define NAD_BEREICH_H

#include <stddef.h>

#include "annex/nad_set.h"

#ifdef __cplusplus
extern "C" {
#endif

/* 0 when every value of the blocks that a set file carries (EC0, EC2, EC3,
   EC5, EC6, EC9) lies in its range; else 1, and grund (when not null)
   receives the first value outside, as "#EC5 gamma_M = 0.5 liegt nicht
   zwischen 1 und 5" (code page 850). */
int NAD_Bereich_Pruefen(const NAD_SET *set, char *grund, size_t size);

#ifdef __cplusplus
}
#endif

#endif
