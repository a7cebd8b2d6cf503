/* Edit area of the concrete block: the clause tables of EN 1992-1-1,
   EN 1992-1-2 and EN 1992-2 for an EC2_PARAMS record, and the part flags
   that the area and the printouts take from the program filter. */
#ifndef NAD_EC2_AREA_H
#define NAD_EC2_AREA_H

#include "annex/nad_ec2.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Part flags of the concrete block, in the filter's part order of block 2. */
typedef struct EC2_PARTS {
    int Teilsicherheitsbeiwerte;
    int Teilsicherheitsbeiwerte_spec_Bemsit;
    int Betondruckfestigkeit;
    int Betonzugfestigkeit;
    int Betondruckzugfesigkeit_Leichtbeton;
    int Betondruckzugfestigkeit_unbewehrt;
    int Mindestbetondeckung;
    int Umlagerung;
    int Schlankheit_Einzeldruckglieder;
    int Knicksicherheit_EModul;
    int Querkraftbemessung;
    int Torsionsbemessung;
    int Torsionsbemessung_Leichtbeton;
    int Querkraftbemessung_unbewehrt;
    int Querkraftbemessung_Leichtbeton;
    int Querkraftbemessung_Balkensteg_und_Gurt;
    int Querkraftbemessung_Fuge;
    int Nachweis_Ermuedung;
    int Nachweis_Rissbreite;
    int Nachweis_Verformungen;
    int Stababstaende;
    int Mindestbewehrung_Balken;
    int Mindeststuetzmomente;
    int Mindestanteil_Feldbewehrung;
    int Mindestbewehrung_Querkraft;
    int Mindestbewehrung_Stuetze;
    int Mindestbewehrung_Waende;
    int Brandbemessung;
    int Brandbemessung_Stuetze;
    int Brandbemessung_Balken;
    int Hochbau;
    int Betonbruecke;
    int Imperfektion;
} EC2_PARTS;
extern EC2_PARTS EC2_Parts;

/* Sets the 33 part flags from the program filter. */
void Set_Parts_EC2(void);
/* Fills the view area with the three sections; editable 0 shows the
   values only. */
void Fill_NAD_EC2_Parameters_Area(int area, EC2_PARAMS *block, int editable);

#ifdef __cplusplus
}
#endif

#endif
