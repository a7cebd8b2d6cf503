/* Display texts of materials: the full name of a material code and grade
   ("Nadelvollholz C24"), the grade name alone, and the name of a user-defined
   material. Code page 850; each operation keeps one text that its next call
   overwrites. */
#ifndef MATERIALS_HOLZTEXTE_H
#define MATERIALS_HOLZTEXTE_H

#include "materials/matfrei.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Group word and grade name; the group word alone for a negative grade or one
   beyond the group's list, "nicht definiertes Material" for a code without a
   group. */
char *Give_Holz_NameString(int holztyp, int guete);
/* The user-defined material (code 14 or -999, or grade -999): the record's name
   without trailing blanks and " (benutzerdefiniert)", null without a record;
   any other material as Give_Holz_NameString. */
char *Give_Holz_NameString2(int holztyp, int guete, const MATFREI_DATA *frei);
/* The grade name alone; the empty text for a grade beyond the group's list. */
char *Give_Holz_GueteString(int holztyp, int guete);

#ifdef __cplusplus
}
#endif

#endif
