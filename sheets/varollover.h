/* Picture buttons, roll-over buttons and comments of the view areas:
 * clickable pictures, picture forms of the on/off and alternative buttons,
 * action buttons for deleting load cases, importing internal forces and
 * finding a file, buttons that change their look while the mouse is over
 * them, and comments (up to five lines) shown beside an element while the
 * mouse rests on it. One idle function, _VA_CheckMousePos, which the window
 * library calls while a sheet waits, drives roll-over buttons and comments
 * of the view areas registered for it (AREAINFO, vaareainfo.h). */
#ifndef VAROLLOVER_H
#define VAROLLOVER_H

#ifdef __cplusplus
extern "C" {
#endif

#define VA_COM_MAX 100
#define VA_RO_BUT_MAX 100
#define VA_COM_LINES 5
#define VA_COM_LINE 100

/* A comment: escape area, the element's box (content coordinates), its
 * lines, the box size, shown below the element (else above), alignment
 * (3: to the left of the element's middle). */
typedef struct VA_COM_ROW {
    int escape;
    int xl, xr, yo, yu;
    int lines;
    char text[VA_COM_LINES][VA_COM_LINE];
    int width, height;
    int below;
    int align;
} VA_COM_ROW;

/* A roll-over button: escape area, normal and roll-over picture files
 * (empty: none), box, transparent colour, text (empty: none), its style
 * (0 or 0x10000 for bold), position and colour. */
typedef struct VA_RO_BUT_ROW {
    int escape;
    char picture[260];
    char rollover[260];
    int xl, xr, yo, yu;
    int transparent;
    char text[VA_COM_LINE];
    int style;
    int tx, ty;
    int colour;
} VA_RO_BUT_ROW;

extern VA_COM_ROW COM[VA_COM_MAX];
extern VA_RO_BUT_ROW VA_RO_BUT[VA_RO_BUT_MAX];
/* 1 while the idle check is defined and active. */
extern int ROLLOVER_AKITV;

/* ---- Areas watched by the idle check ------------------------------------- */

void VA_RollOverStart(int escape, int area, int x1, int y1, int x2, int y2, int *dx, int *dy);
void VA_RollOverSwitch(int on);
void VA_RollOverEnd(void);

/* ---- Picture buttons ---------------------------------------------------------- */

/* valign 2: (x, y) is the bottom, 4 the middle, else the top; halign 1:
 * the right, 4 the middle, else the left. A click stores value through
 * target. */
/* The box of a picture button (every value truncated toward zero). */
void VA_BildButtonBox(double x, double y, double w, double h, int valign, int halign, int *x1, int *y1, int *x2,
                      int *y2);
void VAAddBildButton(int area, double x, double y, double w, double h, int valign, int halign,
                     const char *picture, const char *inactive, int colour, int value, int *target, int active);
void VAAddAltBildButton(int area, double x, double y, int value, int *choice, const char *chosen,
                        const char *notChosen, const char *chosenInactive, const char *notChosenInactive,
                        int *active);
void VAAddLogBildButton(int area, double x, double y, int *value, const char *on, const char *off,
                        const char *onInactive, const char *offInactive, int *active);

/* ---- Action buttons (current area) ----------------------------------------------- */

int VA_ButtonTabelleLoeschen(int x, int y, const char *info, int code, int *result, int *active);
int VA_ButtonSchnittgroessenimportVELK(int x, int y, const char *label, int code, int *result, int *active);
int VA_ButtonSchnittgroessenimportDatei(int x, int y, const char *label, int code, int *result, int *active);
void VA_ButtonDateiFinden(int x, int y, int code, int *result, int *active);

/* 1 when the tool of the internal-force import is there (EXEC names a
 * folder holding Rusomat.exe). */
int BeamCutImportEnabled(void);

/* ---- Roll-over buttons (nothing while the idle check is off) --------------------- */

void VA_RollOverBildButton(int area, double x, double y, double w, double h, int valign, int halign,
                           const char *picture, const char *inactive, const char *rollover,
                           const char *rolloverInactive, int colour, int value, int *target, int active);
void VA_RollOverTextButton(int area, double x, double y, double w, int valign, int halign, const char *text,
                           int value, int *target, int active);
void VA_RollOverTextButtonCol(int area, double x, double y, double w, int valign, int halign, int textColour,
                              int frameColour, int n, const char *text, int value, int *target, int active);

/* ---- Comments ----------------------------------------------------------------------- */

/* A comment for the last element added (its box, XL_COM ...). */
void VA_RollOverAddComment(const char *text, int below, int align);
/* The idle check: shows and hides comments and roll-over highlights. */
void _VA_CheckMousePos(void);

#ifdef __cplusplus
}
#endif

#endif
