/* Immediate-mode drawing of the window library and the graphics library's
 * table sheet, as a headless core: the screen size, the current font and
 * its stack, text extents with fixed metrics, the current colour, filled
 * rectangles, texts, pictures and drawings, and OLI tables read from a FILE
 * with their colours. Every drawing call is recorded in an in-memory list of
 * primitives that tests read and clear; a presenter for a real screen can
 * later draw the same list. Calls belong to the one GUI thread (the record
 * list alone is guarded, for a drawing helper thread).
 *
 * Font metrics (deterministic, no font files): a font code is a font number
 * with style bits (0x10000 bold, 0x20000, 0x40000). Fonts whose number has
 * the bit 0x1000 (the small sheet fonts 0x1000, 0x1002, ...) are 7 pixels
 * per character and 13 pixels high; all other fonts 8 pixels per character
 * and 16 high. Bold adds 1 pixel per character; the other style bits change
 * nothing. Every byte of a text is one character (code page 850). */
#ifndef VELKDRAW_H
#define VELKDRAW_H

#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Screen --------------------------------------------------------------- */

/* Screen size in pixels: 1024 x 768 unless set otherwise (plain ints: a
 * presenter or a test may set them). */
extern int NPIXEL_X;
extern int NPIXEL_Y;

/* ---- Fonts ------------------------------------------------------------------ */

/* The current font: 0 at the start. */
void pxSFnt(int font);
int pxQFnt(void);
/* Pop_RFont selects font and keeps the previous one on the font stack;
 * Push_RFont brings the last kept one back (with an empty stack it keeps the
 * current font). The stack holds 32 fonts; selecting more drops the oldest. */
void Pop_RFont(int font);
void Push_RFont(void);
/* Number of fonts kept on the stack. */
int KVXFontStackDepth(void);

/* Extent of the first n bytes of text (n < 0 or more than its length: the
 * whole text) in the current font, relative to the text's origin: left 0,
 * top 0, right the width, bottom the font's height (right 0 for no
 * character). Each pointer may be null. Returns right - left; 0 for a null
 * text. */
int pxQTxX(const char *text, int n, int *left, int *top, int *right, int *bottom);

/* ---- Colour and primitives ------------------------------------------------ */

/* The current foreground colour (a colour index, 0xRRGGBB); 0 at the start. */
void pxFgc(int colour);
int pxQFgc(void);

/* Filled rectangle between two corners in the current colour. */
void pxRect(int x1, int y1, int x2, int y2);
/* The first n bytes of text (n < 0: the whole text) with its origin at
 * (x, y) in the current font and colour. Nothing for a null text. */
void pxText(int x, int y, const char *text, int n);
/* Draws the picture file (a path; '\' counts as '/') stretched into the
 * rectangle, in drawing mode `mode`; r, g, b name the colour that stays
 * transparent (-1: none). 1 when the picture file exists, else 0 (then
 * nothing is drawn, but the call is recorded as a primitive that is not
 * found). */
int pxDrawTransparentDIB(const char *picture, int x1, int y1, int x2, int y2,
                         int mode, int flag, int r, int g, int b);
/* Draws the drawing file (a path; '\' counts as '/') with the two
 * parameters a, b of the drawing. 1 when the file exists, else 0; recorded
 * in both cases as pxDrawTransparentDIB is. */
int Draw_RPC_File(const char *drawing, int a, int b);

/* ---- Record of drawn primitives (tests, presenters) ------------------------ */

enum {
    PX_PRIM_RECT = 1,  /* x1, y1, x2, y2; colour */
    PX_PRIM_TEXT = 2,  /* x1, y1 the origin; text; font; colour */
    PX_PRIM_DIB = 3,   /* x1 .. y2; text the picture; mode, flag, r, g, b */
    PX_PRIM_RPC = 4    /* text the drawing; x1 = a, y1 = b */
};

typedef struct PX_PRIMITIVE {
    int kind;
    int x1, y1, x2, y2;
    int colour;        /* the current colour at the call */
    int font;          /* the current font at the call */
    int mode, flag, r, g, b;
    int found;         /* pictures and drawings: 1 when the file existed */
    char text[512];    /* text, picture or drawing (cut at 511 bytes) */
} PX_PRIMITIVE;

/* The list keeps the latest 4096 primitives. */
int KVXDrawCount(void);
/* Primitive i (0 the oldest kept), or null outside the list. The record
 * stays valid until the next drawing call or KVXDrawClear. */
const PX_PRIMITIVE *KVXDrawAt(int i);
void KVXDrawClear(void);

/* ---- OLI tables and their sheet --------------------------------------------- */

/* Kinds of table lines. */
enum {
    OLI_TABLE_HEAD = 1,  /* a header text (group, titles, units) */
    OLI_TABLE_ROW = 2    /* a row of cells, or a text line of the block */
};

/* A table as read from an OLI document: the lines of its "#SHOWTABLE"
 * blocks in file order, each without its leading blank, inline codes kept.
 * nblocks counts the blocks; a head of a later block inside the same read
 * starts a block of its own. */
typedef struct OLI_TABLE {
    int nblocks;
    int nlines;
    char **lines;
    int *kinds;
} OLI_TABLE;

/* Reads "#SHOWTABLE" blocks from the current position of f to its end: the
 * head (the counts line with its header text groups, the line of header and
 * stop counts, the stops line), the header texts and the rows up to
 * "#END_OF_TEXT". Text lines between blocks count as rows (lines before
 * the first block do not); other keyword lines ('#' first) are left out. CR LF and LF line ends are read alike.
 * The table (free it with deleteOLITable), or null for a null file, when no
 * block begins, or for a head that cannot be read. */
OLI_TABLE *readOLITableFromFILE(FILE *f);
/* Frees a table (null is accepted). */
void deleteOLITable(OLI_TABLE *table);

/* The parameter record of the table sheet: int 0 the sheet's flags, ints 1
 * and 2 its upper left corner, ints 3 and 4 its lower right corner, ints 5
 * and 6 its centre; the others are not used. */
#define OLI_TABLE_VIEW_INTS 16
typedef struct OLI_TABLE_VIEW {
    int v[OLI_TABLE_VIEW_INTS];
} OLI_TABLE_VIEW;

/* Shows the table on a sheet titled title. Headless: the title and the
 * table's lines (code page 850 bytes as they are) go to standard error and
 * the sheet is recorded. flags are kept in the record; view may be null.
 * Returns 2 (the sheet's OK) when shown, -1 for a null table. */
int OLITablePropSheet(const char *title, int flags, OLI_TABLE *table, OLI_TABLE_VIEW *view);

/* Colours of the table sheet (colour indices): 0 background of the rows,
 * 1 background of the head, 2 text, 3 grid lines, 4 background of the sheet
 * and its buttons, 5 emphasised text. */
#define OLI_TABLE_NCOLOURS 6
/* Copies the colours into colours[OLI_TABLE_NCOLOURS]: 1, or 0 for null. */
int getOLITableColours(int *colours);
/* Takes the colours from colours[OLI_TABLE_NCOLOURS]: 1, or 0 for null. */
int setOLITableColours(const int *colours);

/* Test hooks: the number of table sheets shown; the last one's title and
 * lines joined by "\n" ("" before the first), its flags and its view record
 * (all 0 when it had none). */
int OLITableSheetCount(void);
const char *OLITableSheetLastText(void);
int OLITableSheetLastFlags(void);
OLI_TABLE_VIEW OLITableSheetLastView(void);

#ifdef __cplusplus
}
#endif

#endif
