/* Attribute vocabulary of the user-defined ASSY and SPAX screws (head form,
   thread, tip, nominal diameter) as texts and picker lists, and the head
   diameter of small ASSY screws. The positions in the lists are the attribute
   numbers that the screw records and the type predicates use. */
#ifndef MATERIALS_SCHRAUBENATTRIBUTE_H
#define MATERIALS_SCHRAUBENATTRIBUTE_H

#include "materials/pickliste.h"

#ifdef __cplusplus
extern "C" {
#endif

#define N_ASSY_KOPFFORM 11
#define N_ASSY_GEWINDE 4
#define N_ASSY_SPITZE 4
#define N_ASSY_DURCHMESSER 10
#define N_SPAX_KOPFFORM 7
#define N_SPAX_GEWINDE 3
#define N_SPAX_SPITZE 3
#define N_SPAX_DURCHMESSER 12

/* Texts of a position; null outside the list. */
char *Give_Assy_Kopf_string(int i);
char *Give_Spax_Kopf_string(int i);
char *Give_Assy_Gewinde_string(int i);
char *Give_Spax_Gewinde_string(int i);
char *Give_Assy_Spitze_string(int i);
char *Give_Spax_Spitze_string(int i);

/* Fill the four lists of the family once per run (diameters in BLACK_CI, the
   rest colour 0). */
void Init_Assy_SCView_Stringlists(void);
void Init_Spax_SCView_Stringlists(void);

/* The lists, filled first when needed. */
STRINGLIST_EINTRAG *Give_Assy_Kopfform_SCView_Stringlist(void);
STRINGLIST_EINTRAG *Give_Assy_Gewinde_SCView_Stringlist(void);
STRINGLIST_EINTRAG *Give_Assy_Spitze_SCView_Stringlist(void);
STRINGLIST_EINTRAG *Give_Assy_Durchmesser_SCView_Stringlist(void);
STRINGLIST_EINTRAG *Give_Spax_Kopfform_SCView_Stringlist(void);
STRINGLIST_EINTRAG *Give_Spax_Gewinde_SCView_Stringlist(void);
STRINGLIST_EINTRAG *Give_Spax_Spitze_SCView_Stringlist(void);
STRINGLIST_EINTRAG *Give_Spax_Durchmesser_SCView_Stringlist(void);

/* Head diameter in mm of an ASSY screw of 3.0 or 3.5 mm by head form; -1.0
   for a head form without one, -10.0 for a position outside 0 .. 10, -20.0
   for any other diameter. */
double Give_Assy_dk(int kopfform, double d);

#ifdef __cplusplus
}
#endif

#endif
