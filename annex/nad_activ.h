/* The active national-annex set stored with a position: the id entry written
   into the position's annex file and found in its text, choosing the active
   set by name with the warning for a missing set, and the copy of the active
   set. */
#ifndef NAD_ACTIV_H
#define NAD_ACTIV_H

#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Writes "\n\nACTIV_NADNAME\n«name»\n" for the active set (making
   "Deutschland" active first when no set has been chosen yet). */
void Write_Activ_NAD_ID(FILE *file);
/* The id entry in text, n bytes as text mode reads them (LF line ends):
   the first line that is "ACTIV_NADNAME" (a stray CR or blanks behind it
   count as white space), and right after it the line «name», a name of 1 to
   99 bytes, behind it nothing but white space. 1 with the name in name (100
   bytes) and *ende the offset just past the name's line; 0 when the text
   names no set that can be read, with the reason in *grund (code page 850,
   a static buffer valid until the next call): the text is empty, holds a
   zero byte, begins with a UTF-8 byte-order mark, ends without the end of
   its last line (cut), lacks the key line, or its name line is missing,
   empty, too long, not between the guillemets or followed by more text. */
int NAD_ID_Lesen(const char *text, size_t n, char *name, size_t *ende, const char **grund);
/* The number (from 1) of the line of text that holds offset at, as text
   mode reads it (LF line ends): the reasons of a refused id entry and of
   the annex choice file around it name their line by it. */
int NAD_ID_Zeile(const char *text, size_t at);
/* Makes name the active set and prepares it ("Deutschland" for null and for
   a name beginning with the old id "lokale Definitionen" that is no set of
   the list). When the set made
   active is another one, the missing-set warning is shown. name may be
   ACTIV_NADNAME itself. */
void Set_Activ_NADName(const char *name);
/* Makes name, the set that a position names or that the user picked, the
   active set: as Set_Activ_NADName does (warnen 1: with the missing-set
   warning) or Prepare_Activ_NAD_Named (warnen 0). A user set that cannot be
   prepared as itself (not among the sets, its file missing or damaged) gets
   no set in its place: the set active so far stays (prepared; the set
   that stood in when its file changed between the look and the load),
   counted as chosen by no one (Set_ActivNadWahlfehlerSatz with the set's
   name, its file or folder and the reason), and the result is 0. The two
   built-in sets, and the old id, keep the stand-ins of Set_Activ_NADName.
   Else 1. name may be list or active-name storage. */
int Waehle_Activ_NADName(const char *name, int warnen);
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
