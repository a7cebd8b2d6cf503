/* Extended and transposed OLI tables: the table writer with a parameter
 * record (row selection, separator lines, coordinate column, trailing lines),
 * and tables whose records are lines (name, unit and a row of values). */
#ifndef OLITABX_H
#define OLITABX_H

#include <stdio.h>

#include "oli/olitab.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct {
    int flags;            /* flags of OliTabelleSZUEK */
    int *rowSelect;       /* per row; 0 leaves the row out */
    int *rowSeparator;    /* per row; a separator line under it */
    int *separatorLines;  /* OLITAB_TRENNZEILE for the call */
    int coordinateColumn; /* IXSP_KOORDINATE for the call */
    int nLines;           /* text lines under the table */
    char **lines;
} OLITABELLEX_PARAM;

/* One line of a transposed table. */
typedef struct {
    char name[45];
    char kind[15];        /* "TXT", "CHAR", "GEW", "ZZ" or a unit */
    int width;
    int decimals;
    const void *data;     /* one entry per value column, as in a table column */
    double factor;
} OLITABZEILE;

void InitAlloc_OLITABELLEX_PARAM(OLITABELLEX_PARAM *param, int nrows);
void Destroy_OLITABELLEX_PARAM(OLITABELLEX_PARAM *param);
void OliTabelleX(FILE *file, int nrows, int ncols, const OLITABSPALTE *columns, OLITABELLEX_PARAM *param);
void OliTabelleZ(FILE *file, int nlines, int nvalues, const OLITABZEILE *lines);

#ifdef __cplusplus
}
#endif

#endif
