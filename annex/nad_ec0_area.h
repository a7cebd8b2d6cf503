/* Edit area of the load factor block: the partial factors on actions and
   the combination factors of an EC0_PARAMS record as number fields laid
   over the pictures of their tables, for buildings and bridges. */
#ifndef NAD_EC0_AREA_H
#define NAD_EC0_AREA_H

#include "annex/nad_ec0.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Open flags of the building and bridge parts (1 open), kept across builds. */
extern int HOCHBAU_LOG;
extern int BRIDGE_LOG;

/* Fills the view area with the parts the program filter shows; editable 0
   shows the values only. */
void Fill_NAD_EC0_Parameters_Area(int area, EC0_PARAMS *block, int editable);

#ifdef __cplusplus
}
#endif

#endif
