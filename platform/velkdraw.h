/* Immediate-mode drawing of the window library and the graphics library's
 * table sheet: the screen size, the current font and its stack, text extents
 * with fixed metrics, colour, view port, line style and drawing mode,
 * rectangles, lines, polygons, masks, texts, pictures and drawings, saved
 * screen rectangles, and OLI tables read from a FILE with their colours.
 *
 * Every drawing call is recorded in an in-memory list of primitives that
 * tests read and clear, and painted into the canvases of the sheet engine
 * (velksheet.h): the canvas of the sheet being drawn and those of its
 * scrollable areas, or, while no sheet is defined, a canvas of the whole
 * screen. Coordinates are screen pixels; everything is clipped to the view
 * port. Calls belong to the one GUI thread (the record list alone is
 * guarded, for a drawing helper thread).
 *
 * Font metrics (deterministic): a font code is a font number with style
 * bits (0x10000 bold, 0x20000, 0x40000). Fonts whose number has the bit
 * 0x1000 (the small sheet fonts 0x1000, 0x1002, ...) are 7 pixels per
 * character and 13 pixels high; all other fonts 8 pixels per character and
 * 16 high. Bold adds 1 pixel per character; the other style bits change
 * nothing. Every byte of a text is one character (code page 850, with the
 * symbol bytes of the sheet fonts: Greek letters, comparison signs, the
 * diameter sign). Texts are painted in DejaVu Sans Mono, one character per
 * cell, so that what is drawn is exactly as wide as the extent says; the
 * text's origin is the left end of its base line. */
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

/* Height in pixels of the current font (13 or 16), kept up to date by every
 * font change. */
extern int RFONT_HEIGHT;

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

/* The background colour (used by pxCls); white at the start. */
void pxBgc(int colour);
int pxQBgc(void);
/* The red, green and blue parts (0..255) of a colour index (a negative,
 * symbolic colour: of the colour it names); each pointer may be null.
 * Returns the colour index. */
int pxQCR(int colour, int *r, int *g, int *b);

/* View port: the screen rectangle (corners included) that drawing is
 * clipped to; the whole screen at the start. pxView takes the corners in
 * any order. */
void pxView(int x1, int y1, int x2, int y2);
void pxQVwp(int *x1, int *y1, int *x2, int *y2);

/* Line style: pxSLn(0) solid lines (any other style counts as solid);
 * pxSULn(pattern) a user pattern of 32 bits, the highest bit first, a set
 * bit drawn (0xaaaaaaaa: every second pixel). */
void pxSLn(int style);
void pxSULn(unsigned int pattern);
/* Drawing mode of every primitive: 0 copy (the start), 3 exclusive-or of
 * the colour with the screen (drawing twice restores); other values copy.
 * Returns the previous mode. */
int pxSBop(int mode);

/* Buffered drawing: pxBuff(mode) sets the mode and returns the previous one;
 * -1 switches buffering off (what is drawn shows at once). pxFlsh shows
 * what was drawn. Both only decide when a shown sheet is repainted. */
int pxBuff(int mode);
void pxFlsh(void);

/* Filled rectangle between two corners in the current colour. */
void pxRect(int x1, int y1, int x2, int y2);
/* Fills the view port with the background colour. */
void pxCls(void);
/* A line between two points (both drawn) in the current colour and style. */
void pxLine(int x1, int y1, int x2, int y2);
/* One pixel. */
void pxDot(int x, int y);
/* A filled polygon of n corners (n < 3: nothing), even-odd rule. */
void pxFill(int n, const int *xs, const int *ys);
/* A one-bit picture in the current colour: one 16-bit word per row, the
 * leftmost pixel in the highest bit, x2 - x1 + 1 (at most 16) pixels wide
 * and y2 - y1 + 1 rows high; set bits are drawn, clear bits left as they
 * are (mode 2 and every other mode). */
void pxMask(int x1, int y1, int x2, int y2, const unsigned short *bits, int mode);
/* The first n bytes of text (n < 0: the whole text) with its origin at
 * (x, y) in the current font and colour. Nothing for a null text. */
void pxText(int x, int y, const char *text, int n);
/* A line `width` pixels thick (a band around the line between the two
 * points; 1 or less: pxLine). Recorded as a line with flag = width. */
void pxTkLn(int x1, int y1, int x2, int y2, int width);
/* Fill pattern of pxFill and pxRect: pxSUFA takes a user pattern of 16
 * rows (the lower 16 bits of each int, the highest bit leftmost; a set bit
 * drawn, a clear one left as it is) and switches it on; pxSFA(0) fills
 * solid again, pxSFA(1) uses the user pattern. */
void pxSUFA(const int *pattern);
void pxSFA(int mode);

/* Scaled text of drawings: character height in pixels (12 at the start),
 * width of a character as a factor of the height (0.6), spacing between
 * characters as a factor of the height (0), orientation (an angle in
 * radians, counter-clockwise; the second value is kept). pxQGTX measures
 * the first n bytes (n < 0: all) as pxQTxX does; pxGBTt writes them in a
 * rectangle with the codes of pxBTxt (the turn is the orientation's). */
void pxChH(double height);
void pxExpF(double factor);
void pxSpac(double factor);
void pxOrnt(double angle, double slant);
int pxQGTX(const char *text, int n, int *left, int *top, int *right, int *bottom);
void pxGBTt(int x1, int y1, int x2, int y2, const char *text, int n, int code);

/* The first n bytes of text (n < 0: the whole text) in a rectangle, by a
 * code of the library. Codes with the bits 192 align the text in the
 * rectangle: horizontally 1 left, 2 centred, 4 right; vertically 8 top, 16
 * centred, 32 on the bottom line. Other codes draw from (x1, y1) as pxText
 * does. The bits 256, 512 and 1024 turn the text by 90, 180 and 270
 * degrees (counter-clockwise: 90 reads upwards). */
void pxBTxt(int x1, int y1, int x2, int y2, const char *text, int n, int code);
/* Draws the picture file (a path; '\' counts as '/') stretched into the
 * rectangle, in drawing mode `mode`; r, g, b name the colour that stays
 * transparent (-1: none). 1 when the picture file exists, else 0 (then
 * nothing is drawn, but the call is recorded as a primitive that is not
 * found). */
int pxDrawTransparentDIB(const char *picture, int x1, int y1, int x2, int y2,
                         int mode, int flag, int r, int g, int b);
/* Draws the picture file stretched into the rectangle, nothing transparent. */
int pxDrawDIB(const char *picture, int x1, int y1, int x2, int y2);
/* Draws the part (sx1, sy1) to (sx2, sy2) of a picture file (corners
 * included; -1 for sx2 or sy2: to the picture's edge) stretched into the
 * rectangle (x1, y1) to (x2, y2); otherwise as pxDrawTransparentDIB. */
int pxDrawPartialTransparentDIB(const char *picture, int sx1, int sy1, int sx2, int sy2,
                                int x1, int y1, int x2, int y2, int mode, int flag,
                                int r, int g, int b);
/* Draws the drawing file (a path; '\' counts as '/') with the two
 * parameters a, b of the drawing. 1 when the file exists, else 0; recorded
 * in both cases as pxDrawTransparentDIB is. */
int Draw_RPC_File(const char *drawing, int a, int b);

/* ---- Record of drawn primitives (tests, presenters) ------------------------ */

enum {
    PX_PRIM_RECT = 1,    /* x1, y1, x2, y2; colour */
    PX_PRIM_TEXT = 2,    /* x1, y1 the origin; text; font; colour */
    PX_PRIM_DIB = 3,     /* x1 .. y2; text the picture; mode, flag, r, g, b */
    PX_PRIM_RPC = 4,     /* text the drawing; x1 = a, y1 = b */
    PX_PRIM_LINE = 5,    /* x1, y1 to x2, y2; colour; pattern */
    PX_PRIM_DOT = 6,     /* x1, y1; colour */
    PX_PRIM_FILL = 7,    /* x1 = number of corners; x2, y2 the first corner */
    PX_PRIM_MASK = 8,    /* x1 .. y2; mode; colour */
    PX_PRIM_BTXT = 9,    /* x1 .. y2; text; mode = the code; font; colour */
    PX_PRIM_PDIB = 10,   /* x1 .. y2; sx1 .. sy2 the source; as PX_PRIM_DIB */
    PX_PRIM_RESTORE = 11 /* x1 .. y2: a saved screen rectangle put back */
};

typedef struct PX_PRIMITIVE {
    int kind;
    int x1, y1, x2, y2;
    int colour;        /* the current colour at the call */
    int font;          /* the current font at the call */
    int mode, flag, r, g, b;
    int found;         /* pictures and drawings: 1 when the file existed */
    int sx1, sy1, sx2, sy2; /* source rectangle of a partial picture */
    unsigned int pattern;   /* line pattern (0xffffffff solid) */
    int bop;                /* drawing mode at the call */
    char text[512];    /* text, picture or drawing (cut at 511 bytes) */
} PX_PRIMITIVE;

/* The list keeps the latest 4096 primitives. */
int KVXDrawCount(void);
/* Primitive i (0 the oldest kept), or null outside the list. The record
 * stays valid until the next drawing call or KVXDrawClear. */
const PX_PRIMITIVE *KVXDrawAt(int i);
void KVXDrawClear(void);

/* ---- Saved screen rectangles --------------------------------------------- */

/* Keeps what the screen shows in the rectangle (corners in any order) and
 * returns it; Restore_Screen_Rectangle puts it back and frees it (null is
 * ignored). */
void *Save_Screen_Rectangle(int x1, int y1, int x2, int y2);
void Restore_Screen_Rectangle(void *saved);
/* The same with a caller's buffer: pxQSvR gives the bytes the rectangle
 * needs, pxSvRc keeps the screen in the buffer, pxStRc puts it back (the
 * rectangle must be the one saved). */
long pxQSvR(int x1, int y1, int x2, int y2);
void pxSvRc(int x1, int y1, int x2, int y2, void *buffer);
void pxStRc(int x1, int y1, int x2, int y2, const void *buffer);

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
