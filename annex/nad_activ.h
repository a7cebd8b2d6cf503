/* The active national-annex set stored with a position: the id entry written
   into and read from the position's annex file, choosing the active set by
   name with the warning for a missing set, and the copy of the active set. */
#ifndef NAD_ACTIV_H
#define NAD_ACTIV_H

#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Writes "\n\nACTIV_NADNAME\n«name»\n" for the active set (making
   "Deutschland" active first when no set has been chosen yet). */
void Write_Activ_NAD_ID(FILE *file);
/* Finds the "ACTIV_NADNAME" line anywhere in the file and activates the set
   named behind it; without one (or with an empty name) "Deutschland". */
void Read_Activ_NAD_ID(FILE *file);
/* What Read_Activ_NAD_ID would make of the id entry, without activating
   anything: 1 when the file names no set or one that can be prepared as
   itself; 0 when the set it names (copied into name, 100 bytes) is not in
   the list or its file cannot be read whole, with *pfad and *grund as
   NAD_Satz_Pruefen gives them. */
int Check_Activ_NAD_ID(FILE *file, char *name, const char **pfad, const char **grund);
/* Makes name the active set and prepares it ("Deutschland" for null and for
   a name beginning with the old id "lokale Definitionen"). When the set made
   active is another one, the missing-set warning is shown. name may be
   ACTIV_NADNAME itself. */
void Set_Activ_NADName(const char *name);
/* Writes the active set as a NAD file to path_base + "_EC2.NAD": 0 when the
   file cannot be created, else the result of closing it. */
int Write_Activ_NAD_Params(const char *path_base);

/* The missing-set warning sheet ("Warnung"): tells that the set asked for
   cannot be found and which set is used instead. 1 when the user pressed
   "Anwendungsdokument auswählen" (the caller then opens NAD_Selection), else
   0 (OK). A batch run shows no window; the warning goes to standard error. */
int NAD_Missing_Warning(const char *asked, const char *active);

#ifdef __cplusplus
}
#endif

#endif
