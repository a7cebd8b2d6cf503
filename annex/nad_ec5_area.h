/* Edit area of the timber block: a scrollable view area filled with the
   sections of an EC5_PARAMS record (safety and modification factors,
   deformation, limits, crack factor, torsion, net deflection, tilt factor
   and the clause table of EN 1995-1-1) whose members change the record in
   place; the part flags that the program filter sets for it and for its
   printout. */
#ifndef NAD_EC5_AREA_H
#define NAD_EC5_AREA_H

#include "annex/nad_ec5.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Part flags of the timber block, set by Set_Parts_EC5. */
extern int EC5_Part00_Stabwerksprogramm;
extern int EC5_Part01_Materialsicherheit;
extern int EC5_Part02_Modifikationsbeiwerte;
extern int EC5_Part03_Verformungsbeiwerte;
extern int EC5_Part04_Verformungsgrenzwerte;
extern int EC5_Part05_Rissfaktor;
extern int EC5_Part06_Gebrauchstauglichkeit3;
extern int EC5_Part07_Detailnachweise;
extern int EC5_Part08_TorsionShape;

/* Open flags of the sections (1 open), toggled by their headings and kept
   across builds. */
extern int GAMMAM_LOG;
extern int MODIFY_LOG;
extern int DEFORM_LOG;
extern int GRENZW_LOG;
extern int RISSFC_LOG;
extern int TSHAPE_LOG;
extern int NETTOW_LOG;
extern int KIPFAC_LOG;
extern int grundnorm;

/* The block the area edits (set at each build, read by Kcr_Police). */
extern EC5_PARAMS *ACTIV_EC5_PARAMS;

/* Fills the view area with the block's sections; editable 0 shows the
   values only (the section headings still open and close). */
void Fill_NAD_EC5_Parameters_Area(int area, EC5_PARAMS *block, int editable);
/* Sets the nine part flags from the program filter. */
void Set_Parts_EC5(void);
/* One row of the clause table: see NAD_Frame_Zeile (cells when h > 0). */
int Print_Zeile(int area, int y, int h, const char *col1, const char *col2, const char *col3, int font);
/* Draws sketch 1 .. 9 of the timber area with its top left corner at
   (x1, y1); 0, a number above 9 or null draws nothing. */
void Draw_Skizze(int x1, int y1, int x2, int y2, int *picture);
/* The switch for the German crack-factor rules: k_cr_modus of the block
   edited becomes 2 when on, else 1. */
void Kcr_Police(int value);

#ifdef __cplusplus
}
#endif

#endif
