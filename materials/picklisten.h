/* The program-wide picker lists of the material and fastener catalogue:
   material groups, grades, service classes, load directions, fastener kinds,
   diameters and lengths, filled once and handed out with their display widths
   and counts, and the entry with a material code that the sheathing lists use. */
#ifndef MATERIALS_PICKLISTEN_H
#define MATERIALS_PICKLISTEN_H

#include "materials/pickliste.h"

#ifdef __cplusplus
extern "C" {
#endif

/* An entry that stands for a material code. */
typedef struct STRINGLIST_CODE_EINTRAG {
    int colour;
    char *text;
    int code;
} STRINGLIST_CODE_EINTRAG;

/* Fills every list once per run (the screw attribute lists each under their
   own flag); later calls only make sure the Steico lists exist. */
void Init_Holz_SCView_Stringlist(void);

/* Fastener kinds chosen by the flag bits, in this order: 0x20 "ohne Verbund",
   0x10 the glued connection, 0x01 nails, staples, screws and special nails,
   0x02 dowel and bolt, 0x04 connectors timber to timber, 0x08 connectors
   steel to timber. *count receives the number of entries and kinds[k] (room
   for 20; may be null) the kind number of entry k. */
STRINGLIST_EINTRAG *Give_Verbindungsmittel_SCView_Stringlist(int flags, int colour, int *count,
                                                             int *kinds);
/* The sheathing materials: "OSB" .. "Fermacell" and "Steico LVL" (codes 4 .. 9,
   19); width 11, count 7. */
STRINGLIST_CODE_EINTRAG *Give_Beplankung_SCView_Stringlist(int *width, int *count, int colour);
/* "OSB" .. "Kerto-Q", "Frei", "Ohne" (codes 4 .. 11, 14, 15), texts copied
   anew at each call; width 11, count 10. */
STRINGLIST_CODE_EINTRAG *Give_Beplankung_SCView_Stringlist2(int *width, int *count, int colour);
/* The grade list of a material code, or for a negative selector: -1 the four
   member groups, -2 the service classes, -3 the groups "Nadelholz" ..
   "Faserplatte", -4 the load directions, -5 the member groups with
   "Brettschicht EC" in grey. Null for -999 (width 4, count 1) and for a code
   without a list (outputs untouched). Every call gives the material lists the
   colour passed. Width and count may be null. */
STRINGLIST_EINTRAG *Give_Holz_SCView_Stringlist(int selector, int *width, int *count, int colour);
/* Text of entry i of the list that Give_Holz_SCView_Stringlist gives for the
   selector, without touching colours; null outside the list. */
char *Give_Holz_SCView_Stringlist_Text(int selector, int i);

/* Diameters of a fastener code as "%6.2lf mm", one entry per catalogue row;
   two lists, so that two choices can be on screen at once. */
STRINGLIST_EINTRAG *Give_Verbindungsmittel_D_SCView_Stringlist(int typ, int colour, int *count);
STRINGLIST_EINTRAG *Give_Verbindungsmittel_D2_SCView_Stringlist(int typ, int colour, int *count);
/* Lengths of row i of a nail, staple or screw code as "%3.0lf mm"; count 0
   for every other code. */
STRINGLIST_EINTRAG *Give_Verbindungsmittel_L_SCView_Stringlist(int typ, int i, int colour,
                                                               int *count);

/* Shows the display list in the view area (with the colours of the coded
   list) and returns the code of the selected entry; -1 without showing
   anything when count >= 100, the selection is null or outside 0 .. count-1. */
int Add_Stringlist_RET(int area, int x, int y, STRINGLIST_CODE_EINTRAG *codes,
                       STRINGLIST_EINTRAG *anzeige, int font, int width, int count, int *selected,
                       int *changed);

#ifdef __cplusplus
}
#endif

#endif
