/* Entry of a picker string list as the sheet views show it: a colour index of the
   sheet library and the entry's text. */
#ifndef MATERIALS_PICKLISTE_H
#define MATERIALS_PICKLISTE_H

/* The entry type belongs to the view areas that show the lists. */
#include "sheets/scview.h"

#endif
