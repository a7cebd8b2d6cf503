/* The selection sheet "Nationale Anwendungsdokumente" for choosing the
   active national-annex set, its list, and the flag pictures of the sets. */
#ifndef NAD_SELECT_H
#define NAD_SELECT_H

#ifdef __cplusplus
extern "C" {
#endif

/* Shows the list of sets and lets the user pick the active one or start the
   set editor (EXEC/Annexor, given the active set's name); on leaving (OK, or
   cancel, which gives back the set active before) prepares the active set and
   returns the result of Prepare_Activ_NAD. */
int NAD_Selection(void);
/* The same as NAD_Selection. */
int Edit_EC2_NADs(void);
/* (Re)builds the list of sets in a scrollable view area: one row of 25
   pixels per set with its flag and name, the active one framed in white.
   A row clicked since the last fill becomes the active name first. */
void Fill_NADs_Area(int area);

/* The flag strip DATA/NAD/EuroFlags.bmp: flag k at pixel rows 19k to
   19k + 18, 25 pixels wide; its background is drawn transparent. */
/* Draw function of a list row: the flag whose index data points to, with its
   top left corner at (x, y); the rectangle's far corner is not used. */
void Draw_NAD_Symbol(int x, int y, int x2, int y2, void *data);
/* The active set's flag (ACTIV_NADSYMBOL) at (x, y). */
void Draw_ActivNadSymbol(int x, int y);
/* Draw-function form of Draw_ActivNadSymbol for scrollable view areas. */
void SCView_Activ_NAD_Symbol_DrawFunc(int x, int y, int x2, int y2, void *data);

#ifdef __cplusplus
}
#endif

#endif
