/* The sheet on which the parameters of a national-annex set are edited: one
   register per block (load factors, concrete, steel, timber, masonry,
   aluminium), each the block's edit area. */
#ifndef NAD_PARAMSHEET_H
#define NAD_PARAMSHEET_H

#include "annex/nad_set.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The registers in their order on the sheet. */
enum { NAD_REG_EC0, NAD_REG_EC2, NAD_REG_EC3, NAD_REG_EC5, NAD_REG_EC6, NAD_REG_EC9, NAD_REG_N };

/* Opens the sheet on the set's blocks at the register `start`; editable 0
   shows the values only. OK keeps what was changed and returns 1; a break
   (or a sheet that cannot be shown) puts every block back as it was before
   its first change and returns 0. */
int Edit_NAD_Parameters(NAD_SET *set, int start, int editable);

#ifdef __cplusplus
}
#endif

#endif
