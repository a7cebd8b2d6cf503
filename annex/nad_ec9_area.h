/* Edit area of the aluminium block: the partial factors and the constant C
   of an EC9_PARAMS record in the clause table of EN 1999-1-1, and the part
   flags that its area and its printout take from the program filter. */
#ifndef NAD_EC9_AREA_H
#define NAD_EC9_AREA_H

#include "annex/nad_ec9.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Part flags of the aluminium block (filter parts 0, 1 and 2 of block 9). */
typedef struct EC9_PARTS {
    int Teilsicherheitsbeiwerte;
    int Teilsicherheitsbeiwerte_Zug;
    int Teilsicherheitsbeiwerte_Anschluesse;
} EC9_PARTS;
extern EC9_PARTS EC9_Parts;

/* Sets EC9_Parts: by the filter's parts when it lists them, else all. */
void Set_Parts_EC9(void);
void Fill_NAD_EC9_Parameters_Area(int area, EC9_PARAMS *block, int editable);

#ifdef __cplusplus
}
#endif

#endif
