/* Table heads and legends drawn into the current view area (column titles
 * with an optional index, units below them and a rule; a legend of the
 * titles with a description each), and the display of the program hints a
 * user switched off, with a button that switches them on again. */
#ifndef VATABKOPF_H
#define VATABKOPF_H

#ifdef __cplusplus
extern "C" {
#endif

/* One column of a table head. */
typedef struct VA_TAB_SPALTE {
    char description[101]; /* "Welcher Faktor ?" */
    char title[51];        /* "???" */
    char index[11];        /* "" */
    char unit[21];         /* second row, "???" */
    int x;                 /* left, relative to the head's origin: 68 * column number */
    int value;             /* kept for the caller: 6 */
    int width;             /* 63 */
    int gap;               /* after the column: 5 */
} VA_TAB_SPALTE;

/* A table head: x0 + 8 is where the columns start; count columns in use of
 * the array columns; the rule reaches at least lineend when positive. */
typedef struct VA_TAB_KOPF {
    int kind;
    int x0;
    int flags[5];          /* 0, 1, 1, 0, 0 after initialising; not read */
    int count;
    VA_TAB_SPALTE *columns;
    int lineend;
} VA_TAB_KOPF;

/* Four program hints: non-zero shown, 0 switched off. */
typedef struct VA_HINWEISE {
    int hint[4];
} VA_HINWEISE;

void VA_InitAlloc_Tab_Kopf(VA_TAB_KOPF *head, int n, VA_TAB_SPALTE **columns);
void VA_InitAlloc_Tab_Kopf2(VA_TAB_KOPF *head, int n);
void VA_Tab_Kopf_Free(VA_TAB_KOPF *head);
int VA_Tab_Kopf_Breite(const VA_TAB_KOPF *head);
/* Fills the next column; the caller keeps count below the columns
 * allocated. */
VA_TAB_SPALTE *VA_Tab_Kopf_AddSpalte(VA_TAB_KOPF *head, const char *description, const char *title,
                                     const char *index, const char *unit, int value, int width, int gap);
void VA_Refresh_Tab_Kopf(int x, int y, int a, int n, const VA_TAB_SPALTE *columns);
void VA_Refresh_Tab_Kopf2(int x, int y, const VA_TAB_KOPF *head);
void VA_Refresh_Tab_Legende(int x, int y, int n, const VA_TAB_SPALTE *columns);
void VA_Textbox(void);

/* Fills the hint display into the area, centred in width pixels. */
void VA_Hinweis_Refresh(int area, VA_HINWEISE *hints, int width);

#ifdef __cplusplus
}
#endif

#endif
