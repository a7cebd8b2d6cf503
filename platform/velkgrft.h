/* The graphics library's page-layout calls on an open OLI document and the
 * printed length of marked-up text.
 *
 * Every layout call writes ONE record line into the document at the point of
 * the call (the caller is at the start of a line there, as between
 * paragraphs, tables and graphic blocks). A record line is
 *
 *     "#~GRFT " <call name without "OLI_"> [" " argument ...] "\n"
 *
 * e.g. "#~GRFT setFlags 0x380", "#~GRFT setLayout 0x1013",
 * "#~GRFT setYPositionCM 1 -0.38", "#~GRFT setMarginsCM 1 2.5 17",
 * "#~GRFT reserveSpaceCM 4.5", "#~GRFT setBookmark 16 <title>",
 * "#~GRFT setBookmark 17", "#~GRFT storeYPosition 2",
 * "#~GRFT restoreYPosition 2", "#~GRFT setConvertionFlags 0x1",
 * "#~GRFT pushMargins", "#~GRFT popMargins", "#~GRFT resetMaxMargin".
 * Integers of flags and layouts are written as hexadecimal "0x%x", other
 * integers as "%d", centimetres in the shortest form of up to six
 * significant digits ("17", "-0.38"), with '.' as the decimal separator
 * whatever the locale. A bookmark title is the rest of
 * the line, its line breaks turned into blanks. No other line of an OLI
 * document begins with "#~": keyword lines begin with '#' and a capital
 * letter, text lines with a blank. */
#ifndef VELKGRFT_H
#define VELKGRFT_H

#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

#define OLI_LAYOUT_RECORD_PREFIX "#~GRFT "

/* Each returns 0 when its record line was written, -1 for a null file or a
 * failed write. */
int OLI_setFlags(FILE *file, int flags);
int OLI_setLayout(FILE *file, int layout);
int OLI_setYPositionCM(FILE *file, int mode, float cm);
int OLI_setMarginsCM(FILE *file, int mode, float left, float right);
int OLI_reserveSpaceCM(FILE *file, float cm);
int OLI_setBookmark(FILE *file, int mode, const char *text);
int OLI_storeYPosition(FILE *file, int slot);
int OLI_restoreYPosition(FILE *file, int slot);
int OLI_setConvertionFlags(FILE *file, int flags);
int OLI_pushMargins(FILE *file);
int OLI_popMargins(FILE *file);
int OLI_resetMaxMargin(FILE *file);

/* 1 when the line (with or without its line end) is a layout record. */
int OLI_isLayoutRecord(const char *line);

/* Test hook: called for every layout call, also for a null file, with the
 * record line as written (without its "\n"). Returns the previous hook;
 * null switches recording off. */
typedef void (*OLI_LAYOUT_HOOK)(FILE *file, const char *record);
OLI_LAYOUT_HOOK OLI_setLayoutHook(OLI_LAYOUT_HOOK hook);

/* The number of characters the text shows when printed: every 0xCE code
 * (0xCE and the byte after it) and every 0xCE "{" ... "}" drawing group is
 * left out (a line feed ends a group that has no "}" before it, as the
 * inline-code stripping of the string tools does); all other bytes count
 * one. Null gives 0. */
int MT_String_Length(const char *text);

/* A tree-view image: a picture file (drawn with white transparent) or, when
 * picture is null, a one-bit mask of 16-bit rows (the leftmost pixel in the
 * highest bit) drawn in the colour given to Draw_TreeViewImage. */
typedef struct TREEVIEW_IMAGE {
    int width;
    int height;
    const unsigned short *mask;
    const char *picture;
} TREEVIEW_IMAGE;

/* A layered tree-view image: one-bit masks drawn one over the other, each
 * in its own colour (a colour below 0 leaves its layer out). Its image's
 * picture is TREEVIEW_LAYERED and its mask null; a layer's mask has
 * (width + 15) / 16 words per row, the leftmost pixel in the highest bit of
 * a row's first word. Draw_TreeViewImage takes it as any other image. */
extern const char TREEVIEW_LAYERED[];
typedef struct TREEVIEW_LAYERED_IMAGE {
    TREEVIEW_IMAGE image;
    int layers;
    const unsigned short *const *masks;
    const int *colours;
} TREEVIEW_LAYERED_IMAGE;

/* Draws the image (a TREEVIEW_IMAGE) with its centre at (x, y), in the
 * current drawing target (see velkdraw.h). 1 when drawn, 0 for null. */
int Draw_TreeViewImage(const void *image, int x, int y, int colour);

#ifdef __cplusplus
}
#endif

#endif
