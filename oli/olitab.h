/* Tables of an OLI document: the column record, its allocation with the
 * defaults, and the writer of one "#SHOWTABLE" block with header lines, rows,
 * sum row, footnotes and trailing lines. */
#ifndef OLITAB_H
#define OLITAB_H

#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

/* One column of a table. */
typedef struct {
    char group[100];    /* group title; a first "=" joins the group before */
    char title[75];     /* "-" left, "+" right, otherwise centred */
    char kind[45];      /* "TXT", "CHAR", "GEW", "ZZ" or the unit of numbers */
    int width;          /* characters; for "TXT" also the text slot */
    int decimals;       /* numbers; first number of "ZZ"; "TXT" slot if larger */
    const void *data;   /* per row, as the kind says; only read */
    int stride;         /* > 0: bytes from one row's entry to the next */
    double factor;      /* numbers are printed multiplied by it */
    int extreme1;       /* -2 min |x|, -1 min, 0 none, 1 max, 2 max |x|, 3 both |x| */
    int extreme2;
    const int *emphasis; /* per row: non-zero prints bold */
    int sum;            /* non-zero: the sum row shows this column's sum */
    const int *footnoteKeys; /* per row: key of the footnote of the cell */
    int stop;           /* non-zero: a tab stop after this column */
} OLITABSPALTE;

extern int NOLITABSPALTE;
extern int OLIWRT_TABELLE;
extern int ANZ_ZEILEN_MEHRSPALTIG;
extern int IXSP_KOORDINATE;
extern int *OLITAB_TRENNZEILE;

OLITABSPALTE *InitAllocOLITABSPALTE(int n, OLITABSPALTE **columns);
void OliTabelleSZUEK(FILE *file, int ncols, int nrows, const OLITABSPALTE *columns,
                     const int *rowSelect, const int *rowSeparator, int highlight, int flags,
                     const int *headCounts, const char *const *headTexts, int nLines,
                     const char *const *lines);
void OliTabelle_SetNZ_Mehrspaltig(int rows);

#ifdef __cplusplus
}
#endif

#endif
