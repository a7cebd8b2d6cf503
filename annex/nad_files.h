/* National-annex set files: the set list from the built-in entries and the
   user's numbered files, the NAD file text, loading and saving one set, and
   the one-time migration of the former single definitions file. */
#ifndef NAD_FILES_H
#define NAD_FILES_H

#include <stdio.h>

#include "annex/nad_set.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Rebuilds the set list (NADNAME, NADNUMBER, NADSYMBOL, N_NADNAMES): the
   migration check, the two built-in entries, then DRAM/NADS/1.NAD, 2.NAD ...
   up to the first missing number or the list's capacity. A file that is
   there but cannot be read or whose head (the version line and the set
   line) is not whole is left out, said on standard error and in
   NAD_List_Faults, and the scan goes on. Sets ACTIV_NADNAME to
   "Deutschland" when it is null (not without DRAM). */
void Load_NADNames(void);
/* The user files the last Load_NADNames left out, each with its reason in
   code page 850 ("1.NAD (die Datei ist leer), 3.NAD (keine gewöhnliche
   Datei)"); "" when it left out none. */
const char *NAD_List_Faults(void);
/* Writes the NAD file text of a set to an open file; the name on one line
   (control characters in it written as blanks). */
void Write_NAD(FILE *file, NAD_SET *set);
/* Reads a NAD file into a set: 1 when the set was read whole, else 0 and the
   set as it was. Whole: the head line, the set line and every block of the
   format (#EC0, #EC2, #EC3, #EC5, #EC6, #EC9, in any order) with all that
   its version holds, each number finite and within its range
   (NAD_Bereich_Pruefen). A longer name is cut to the record's 27
   characters. */
int Read_NAD(FILE *file, NAD_SET *set);
/* Why the last Read_NAD or Load_NAD did not load its set, in code page 850
   (Load_NAD with the file's path first, as its bytes stand, then ": ");
   "" after one that loaded, and after a user set whose file is missing. */
const char *NAD_Load_Fault(void);
/* The reason alone: NAD_Load_Fault() past the path and its ": ". */
const char *NAD_Load_Fault_Reason(void);
/* Loads set n into set (n > 0 the user file DRAM/NADS/n.NAD, n = 0 the
   built-in file DATA/NAD/<builtin_name>.NAD); the caller fills the defaults
   beforehand. 1 loaded, 0 not; a built-in file that cannot be read, and any
   file that is not whole, is reported on standard error. */
int Load_NAD(int n, char *builtin_name, NAD_SET *set);
/* Whether Load_NAD would load set n, without loading it anywhere: 1, or 0
   with the reason in NAD_Load_Fault (and on standard error as Load_NAD says
   it). The wind and snow tables are not read. */
int NAD_Load_Check(int n, const char *builtin_name);
/* Writes set as the user file n (atomically: a new file in the same folder
   renamed over the old one); a null set deletes the file. Nothing without
   DRAM. */
void Save_NAD(int n, NAD_SET *set);
/* The defaults of every block a set file carries (EC0, EC2, EC3, EC5, EC6,
   EC9; the wind and snow tables are not part of a set file). Returns set. */
NAD_SET *Set_Default_NAD_File_Blocks(NAD_SET *set);
/* Creates DRAM/NADS once and splits the former DRAM/NADs-EC2.DEF into
   numbered set files. */
void Safeguard_Proper_Version(void);

#ifdef __cplusplus
}
#endif

#endif
