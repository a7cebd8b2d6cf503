/* Input fields of the view areas: text fields, on/off and alternative
 * buttons, string lists, float fields (shown in another unit, limited) and
 * integer fields edited through a double, each put into the current view
 * area (VA_Area) and returning the width it takes. Every field records its
 * box for a comment that may follow (VA_RollOverAddComment).
 *
 * Fields shown in another unit, integer fields and limited fields are
 * registered per open register sheet (the level, NPS: 0 outside any
 * register sheet, up to 16 nested sheets) in three tables of 100 slots;
 * the register sheet editor writes their values back to the caller's
 * variables when the sheet ends. A lookup covers the current level only. A
 * full table is reported through the message router and the field is then
 * left out, so that no variable is ever scaled twice.
 *
 * state (an int of the caller): 1 editable, -1 read-only, other inactive. */
#ifndef VAFIELDS_H
#define VAFIELDS_H

#ifdef __cplusplus
extern "C" {
#endif

#define VA_FIELD_SLOTS 100
#define VA_FIELD_LEVELS 17 /* levels 0 .. 16 */

typedef struct VA_FFL_SLOT {
    double *variable;
    double factor;
} VA_FFL_SLOT;

typedef struct VA_INTL_SLOT {
    int *variable;
    double value;
} VA_INTL_SLOT;

typedef struct VA_FMM_SLOT {
    double *variable;
    double minimum;
    double maximum;
} VA_FMM_SLOT;

/* Float fields with a factor, integer fields, limited fields: the slots,
 * their count and the count per level. */
extern VA_FFL_SLOT FFL[VA_FIELD_SLOTS];
extern int NFL;
extern int DNFL[VA_FIELD_LEVELS];
extern VA_INTL_SLOT INTL[VA_FIELD_SLOTS];
extern int NINT;
extern int DNINT[VA_FIELD_LEVELS];
extern VA_FMM_SLOT FMM[VA_FIELD_SLOTS];
extern int NFMM;
extern int DNFMM[VA_FIELD_LEVELS];

/* Box (content coordinates) and activity of the last field added. */
extern int XL_COM;
extern int XR_COM;
extern int YO_COM;
extern int YU_COM;
extern int ACTIVE_COM;

/* ---- Text fields --------------------------------------------------------- */

int VA_EditText(int x, int y, char *text, int length, int *state);
/* Makes the text exactly n characters first (cut or padded with blanks; n
 * at most 266, the buffer holds n + 1 bytes). */
int VA_EditTextKonstLen(int x, int y, char *text, int n, int *state);
/* Shows view characters of a text of n: view * 8 + 19. */
int VA_EditTextViewLen(int x, int y, char *text, int n, int view, int *state);

/* ---- Buttons -------------------------------------------------------------- */

int VA_LogBut(int x, int y, const char *text, int *value, int *state);
int VA_AltBut(int x, int y, const char *text, int value, int *choice, int *active);

/* ---- String lists ----------------------------------------------------------- */

/* count texts stored stride bytes apart; colours (count entries) may be
 * null. */
int VA_StrLst(int x, int y, char *texts, int *colours, int stride, int count, int *sel, int *state);
int VA_StrLstDX(char *texts, int stride, int count, int font);

/* ---- Float fields ---------------------------------------------------------------- */

/* width characters with decimals; factor: the value is shown and edited
 * times the factor while the register sheet is open. width * 8 + 15. */
int VA_FloatF(int x, int y, double *value, double factor, int width, int decimals, int *state);
int VA_Float(int x, int y, double *value, int width, int decimals, int *state);
int VA_FloatC(int x, int y, double *value, int width, int decimals, int colour, int *state);
/* With a name: a value beyond min .. max is reported ("%s darf den Wert %s
 * nicht überschreiten" / "unterschreiten") and put back into the limits. */
int VA_FloatFMM(int x, int y, double *value, double factor, int width, int decimals, double min, double max,
                char *name, int *state);
int VA_TxtFloatTxt(int x, int y, const char *label, double *value, int width, int decimals, const char *unit,
                   int *state);
int VA_TxtIxFloatFTxt(int x, int y, const char *label, const char *index, double *value, double factor,
                      int width, int decimals, const char *unit, int *state);

/* ---- Integer fields ---------------------------------------------------------------- */

int VA_Int(int x, int y, int *value, int width, int *state);
int VA_IntMM(int x, int y, int *value, int width, int min, int max, int *state);
/* A registered integer (any level) set to v; else nothing. */
void VA_Int_Update(int *value, int v);
/* A registered integer's value, else -99999999. */
int VA_Int_Getvalue(int *value);

/* ---- The density field of the concrete sheet ---------------------------------------- */

/* "%8.1f" at (x + 7, y), limited to 500 .. 2200; 79. */
int _FloatMM2(int x, int y, double *value, int *active);
void _FloatMM_Police(double *value);

/* ---- For the register sheet editor -------------------------------------------------- */

/* The level fields register on now: the open register sheets (0 .. 16). */
int VA_FieldLevel(void);
/* Divides the variables of the level's factor slots by their factors and
 * drops the slots. */
void VA_FieldsDivideFactors(int level);
/* Writes the level's integer slots into their ints (rounded half away from
 * zero); drops them when drop is set. */
void VA_FieldsWriteInts(int level, int drop);
/* Drops the level's limit slots. */
void VA_FieldsDropLimits(int level);

#ifdef __cplusplus
}
#endif

#endif
