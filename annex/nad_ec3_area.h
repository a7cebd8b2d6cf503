/* Edit areas of the steel block: the builder of EN 1993-1-1 (with -1-2) and
   the builder of EN 1993-1-8, -1-5, -1-9 and -6, which append their
   sections to one view area, the whole area of an EC3_PARAMS record, and
   the part flags that the areas and the printouts take from the program
   filter. */
#ifndef NAD_EC3_AREA_H
#define NAD_EC3_AREA_H

#include "annex/nad_ec3.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Part flags of the steel block, in the filter's part order of block 3. */
typedef struct EC3_PARTS {
    int Teilsicherheitsbeiwerte;
    int Teilsicherheitsbeiwerte_Zug;
    int Teilsicherheitsbeiwerte_Anschluesse;
    int Teilsicherheitsbeiwerte_Anschluesse_Gesamt;
    int Teilsicherheitsbeiwerte_spec_Bemsit;
    int Stabilitaet;
    int Plattenbeulen;
    int Ermuedung;
    int Lasteinleitung;
    int Brandschutz;
} EC3_PARTS;
extern EC3_PARTS EC3_Parts;

/* Sets the ten part flags from the program filter. */
void Set_Parts_EC3(void);
/* Clears the area, appends both builders from y 20 on and refreshes it. */
void Fill_NAD_EC3_Parameters_Area(int area, EC3_PARAMS *block, int editable);
/* Append their sections from *y on and store the y below their last
   section in *y; they neither clear nor refresh the area. */
void Fill_NAD_EC3_1_Parameters_Area(int area, int *y, EC3_1_PARAMS *sub, int editable);
void Fill_NAD_EC3_8_Parameters_Area(int area, int *y, EC3_8_PARAMS *sub, int editable);

#ifdef __cplusplus
}
#endif

#endif
