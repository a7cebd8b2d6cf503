/* What the parameter edit areas of the national-annex blocks share: their
   colours and fonts, the rows of a clause table with the headings of their
   sections, number fields that keep a value within the field's limits, and
   the copy of a block that a break puts back. */
#ifndef NAD_AREA_H
#define NAD_AREA_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Fonts of the edit areas: bold, normal and small text, titles (style 2)
   and subtitles (style 3). */
enum {
    NAD_FONT_FETT = 0x11000,
    NAD_FONT_NORMAL = 0x1000,
    NAD_FONT_SMALL = 0x1002,
    NAD_FONT_TITEL = 0x21004,
    NAD_FONT_UNTERTITEL = 0x41006
};

/* Colours and fonts of one edit file; spec_bg stays 0 until the first build. */
typedef struct NAD_AREA_STYLE {
    int spec_bg; /* fill of the table cells */
    int dark_bg; /* band behind a section heading */
    int grey_ci; /* separator lines */
    int fett, normal, small;
} NAD_AREA_STYLE;

/* ---- Frame: colours, table rows, headings ------------------------------------ */

/* Computes the colours and fonts when spec_bg is still 0; grey (r = g = b)
   is the separator grey of the file. */
void NAD_Frame_Style(NAD_AREA_STYLE *style, int grey);

/* How the files draw the cells of a table row. */
typedef enum NAD_ZEILE_ART {
    NAD_ZEILE_EC5,   /* cells when h > 0, from y - 10; h = 1 counts as 2 */
    NAD_ZEILE_EC3_8, /* cells when h is not 0, from y - 10; h = 1 counts as 2 */
    NAD_ZEILE_EC3_1, /* as EC3_8, but from y - 8 for a row in the small font */
    NAD_ZEILE_EC2    /* cells when h is not 0, from y - 5 (EC2, EC6, EC9) */
} NAD_ZEILE_ART;

/* One row of a clause table: the cells of "Kapitel" (x 4 .. 56) and
   "Erläuterung" (x 200 .. 382) filled down to y + h, the three texts at x 10,
   67 and 206 (null or empty ones left out). Returns y + h. */
int NAD_Frame_Zeile(NAD_ZEILE_ART art, const NAD_AREA_STYLE *style, int area, int y, int h, const char *col1,
                    const char *col2, const char *col3, int font);
/* The heading of a section at y: its band and the toggle with the title,
   bound to the section's open flag and clickable while *always is set. */
void NAD_Frame_Heading(const NAD_AREA_STYLE *style, int area, int y, const char *title, int *open, int *always);
/* The head of a clause table: an empty row at y_empty of height h_empty,
   the row "Kapitel", "Parameter", "Erläuterung" at y_head (height 30, bold)
   and a black line 6 pixels below it. */
void NAD_Frame_TableHead(NAD_ZEILE_ART art, const NAD_AREA_STYLE *style, int area, int y_empty, int h_empty,
                         int y_head);
/* Texts of the Erläuterung column at x 206 in the small font: one line at
   y, two at y - 5 and y + 6, three at y - 5, y + 6 and y + 16 (null ends
   the list early). */
void NAD_Frame_Explain(const NAD_AREA_STYLE *style, int area, int y, const char *line1, const char *line2,
                       const char *line3);
/* A row with its clause or paragraph number (normal font) and an
   explanation of up to three lines; returns y + h. */
int NAD_Frame_Klausel(NAD_ZEILE_ART art, const NAD_AREA_STYLE *style, int area, int y, int h, const char *number,
                      const char *line1, const char *line2, const char *line3);
/* The start of a builder: clears the area and its number fields and, for
   an editable area, takes the block's copy (a read-only one cannot change
   it). 0 for a null block (the area is then refreshed empty and the
   builder stops), else 1. */
int NAD_Frame_Begin(int area, const void *block, size_t size, int editable);

/* ---- Limits: number fields that never hold a value outside their field ------- */

/* A number field of the area bound to *value (Add_Float_to_Scrollable_View_
   Area with the format, font, colour and activity flag). A value that the
   user enters is held to the field's limits: from 0 (from the smallest step
   the format shows when positive is set, for values that divide) up to the
   largest value the format shows within its width; a value that is no
   number at all leaves the field as it stood when it was built. */
void NAD_Limit_Float(int area, int x, int y, double *value, const char *format, int font, int colour, int *active,
                     int positive);
/* The limits of a field of that format: *lo and *hi. */
void NAD_Limit_Range(const char *format, int positive, double *lo, double *hi);
/* Forgets the fields of the area (its builder clears it). */
void NAD_Limit_Clear(int area);

/* ---- Keep: the block as it was before the first change ------------------------- */

/* Called by each builder of an editable area: takes a copy of the block
   (size bytes) unless one is held already, so that the copy shows the block
   before the first change of the edit. Every edit ends with a break or an
   accept of the block, which drops its copy. */
void NAD_Keep_Block(const void *block, size_t size);
/* A break: the block gets back the copy taken before its first change; the
   copies of the block and of every part of it are dropped. 1 when a copy
   was put back, 0 when none was held. */
int NAD_Keep_Break(void *block, size_t size);
/* Accepted: the copies of the block and its parts are dropped; the block
   keeps its values. */
void NAD_Keep_Accept(const void *block, size_t size);

#ifdef __cplusplus
}
#endif

#endif
