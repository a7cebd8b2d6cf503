/* Register sheet editors: modal property sheets with one or more registers
 * (tabs), each a scrollable view area filled by a caller's callback, with a
 * table handle and callbacks that check the values. The values edited in
 * the float and integer fields of the view areas (vafields.h) are written
 * back to the caller's variables when a sheet ends, confirmed or broken
 * off; a caller that wants the old values back after a break keeps a copy
 * of them. Sheets nest up to 16 levels deep (a callback may open the next
 * one); a seventeenth is refused with a message. */
#ifndef VAREGISTER_H
#define VAREGISTER_H

#include "sctable.h"

#ifdef __cplusplus
extern "C" {
#endif

#define VA_PS_MAX_LEVELS 16

/* The definition of a sheet, owned by the caller (defaults of InitVA_PS in
 * brackets). */
typedef struct VA_PS {
    int type;                 /* layout and buttons, 0 .. 8 (0) */
    int id;                   /* the sheet's identifier is id + 5 n + 100 (40) */
    char title[100];          /* title bar text ("") */
    int height, width;        /* wanted content size in pixels (150, 200) */
    int top, bottom, left, right; /* insets around the content (8 each) */
    int tabheight;            /* <= 0: 30 (0) */
    int tabwidth;             /* <= 0: computed (0) */
    char tabpicture[100];     /* drawn over the tab bar instead of the texts ("") */
    char helptopic[52];       /* "": no help button ("") */
    void (*info)(char *text200);                   /* a text beside the buttons (null) */
    void (*draw)(int x1, int y1, int x2, int y2);  /* once, after the buttons (null) */
    int (*event)(int event);  /* non-zero: the event is handled (null) */
    int (*confirm)(void);     /* non-zero: the sheet stays open after OK (null) */
    int (*cancel)(void);      /* non-zero: the sheet stays open after break (null) */
    int (*change)(int old, int now); /* non-zero: the change is refused (null) */
    void (*shown)(int current); /* at the start of every pass (null) */
    void (*close)(void);      /* when the sheet ends (null) */
    int startreg;             /* in: the register to start on; out: the one current at the end (-1) */
    int pending;              /* >= 0: taken once as the next event (-1) */
} VA_PS;

/* One register, in an array owned by the caller (defaults of InitVA_REG). */
typedef struct VA_REG {
    int kind;                 /* 1 active, 0 inactive, -2 absent (1) */
    char line1[50];           /* small first line of the tab text ("") */
    char name[50];            /* tab text ("") */
    int colour, inactivecolour; /* of the tab text (-9, -6) */
    int x, y, w, h;           /* the area inside the content; used when x (y) >= 0 and w (h) > 0 (-1) */
    int hslider, vslider;     /* slider flags of the area (0, 0) */
    int sliderx, slidery;     /* scroll position restored at the next fill when one is > 0 (-1, -1) */
    int linesize;             /* the table's line size (0) */
    int tablewidth;           /* > 0: the table ends at table x + width; else at the area's width - 10 (-1) */
    int tablex, tabley;       /* the table's left x and first row y (30, 10) */
    SCVT_LINEFUNC linefunc;   /* the table's line callback (null) */
    void (*init)(int table);  /* once when the sheet is built (null) */
    void (*fill)(int area, int table); /* fills the area; null: no area (null) */
    int (*check)(int table);  /* non-zero: the values are not acceptable (null) */
} VA_REG;

/* The number of open register sheets. */
extern int NPS;
/* The current sheet's top left corner on the screen. */
extern int XA;
extern int YA;
/* Requests of callbacks: end the sheet as broken off, as confirmed; fill
 * the current area a second time. */
extern int VA_PS_REG_ABBRECHEN;
extern int VA_PS_REG_BESTAETIGEN;
extern int VA_SECREFR;
/* 1: the mouse goes to the sheet's main button (the start). */
extern int VA_POS_MAUSZEIGER;
/* 1: integer fields are unregistered when their values are taken over. */
extern int VA_VERLASSEN;

VA_PS *InitVA_PS(VA_PS *ps);
void InitVA_REG(int n, VA_REG *regs);

/* 1 when confirmed and accepted, 0 when broken off, 0 at once for n < 1. */
int VA_EditPropertySheetRegister2(VA_PS *ps, int n, VA_REG *regs);
/* The older form: its size, title, registers, info callback and help topic
 * as arguments, buttons break, help and OK. */
int VA_EditPropertySheetRegister(int height, int width, char *title, int n, VA_REG *regs,
                                 void (*info)(char *text200), char *helptopic);

/* State of the innermost sheet, for its callbacks. */
void Set_VA_REG_Aktivety(int i, int kind);
int Get_VA_REG_Aktivety(int i);
void Set_VA_REG_CURRENT_REG(int i);
int Get_VA_REG_CURRENT_REG(void);
void VA_EditPropertySheetRegister_SetTableActivity(int i, int on);
/* Takes over the innermost sheet's values (integer fields stay registered)
 * and runs the checks of all open sheets, innermost first: the first
 * non-zero result, or 0. */
int VA_EditPropertySheetRegister_GetAllValues(void);
void VA_EditPropertySheetRegister_GetXYA(int *x, int *y);
void VA_EditPropertySheetRegisterAbbrechen(void);
void VA_EditPropertySheetRegisterBestaetigen(void);
void VA_SecondRefresh(void);
void VA_EditPropertySheetRegister_SetMausZeigerPos(int on);
void VA_EditPropertySheetRegister_SetMausZeigerPos_ON(void);
void VA_EditPropertySheetRegister_SetMausZeigerPos_OFF(void);

/* Takes over the values of a level (index = level - 1) and runs its
 * registers' checks: the first non-zero result, or 0. */
int _GetAllValuesRegister(int index);

#ifdef __cplusplus
}
#endif

#endif
