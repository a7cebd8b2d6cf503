/* Edit area of the masonry block: the partial factors of an EC6_PARAMS
   record in the clause table of EN 1996-1-1, and the part flags that its
   area and its printout take from the program filter. */
#ifndef NAD_EC6_AREA_H
#define NAD_EC6_AREA_H

#include "annex/nad_ec6.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Part flags of the masonry block (filter parts 0 and 1 of block 6). */
typedef struct EC6_PARTS {
    int Teilsicherheitsbeiwerte;
    int Teilsicherheitsbeiwerte_spec_Bemsit;
} EC6_PARTS;
extern EC6_PARTS EC6_Parts;

/* Sets EC6_Parts: by the filter's parts when it lists them, else the
   partial factors always and the accidental and seismic ones for the
   programs 100 and 94. */
void Set_Parts_EC6(void);
void Fill_NAD_EC6_Parameters_Area(int area, EC6_PARAMS *block, int editable);

#ifdef __cplusplus
}
#endif

#endif
