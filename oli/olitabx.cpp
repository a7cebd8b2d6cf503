/* Extended and transposed OLI tables: OliTabelleX hands a parameter record to
 * the table writer; OliTabelleZ writes one line per record with its name,
 * its unit and its values, a line drawn under every line but the last. */
#include "olitabx.h"

#include <string.h>

#include "base/kvxalloc.h"
#include "oli/olitablinie.h"
#include "oli/olitabzelle.h"
#include "oli/olitxt.h"
#include "platform/velkgrft.h"

void InitAlloc_OLITABELLEX_PARAM(OLITABELLEX_PARAM *param, int nrows)
{
    if (!param)
        return;
    memset(param, 0, sizeof *param);
    param->coordinateColumn = -1;
    if (nrows > 0) {
        param->rowSelect = (int *)iRealloc_(NULL, (size_t)nrows * sizeof(int), 0);
        for (int r = 0; r < nrows; r++)
            param->rowSelect[r] = 1;
    }
}

void Destroy_OLITABELLEX_PARAM(OLITABELLEX_PARAM *param)
{
    if (param)
        iFreeN_(&param->rowSelect);
}

void OliTabelleX(FILE *file, int nrows, int ncols, const OLITABSPALTE *columns, OLITABELLEX_PARAM *param)
{
    OLITABELLEX_PARAM temp;
    OLITABELLEX_PARAM *p = param;
    if (!p) {
        InitAlloc_OLITABELLEX_PARAM(&temp, nrows);
        p = &temp;
    }
    OLITAB_TRENNZEILE = p->separatorLines;
    IXSP_KOORDINATE = p->coordinateColumn;
    OliTabelleSZUEK(file, ncols, nrows, columns, p->rowSelect, p->rowSeparator, 0, p->flags, NULL, NULL,
                    p->nLines, p->lines);
    OLITAB_TRENNZEILE = NULL;
    IXSP_KOORDINATE = -1;
    if (!param)
        Destroy_OLITABELLEX_PARAM(&temp);
}

static int ist_gew(const OLITABZEILE *z)
{
    return strncmp(z->kind, "GEW", 3) == 0;
}

/* Text padded with blanks to the printed width w. */
static void auffuellen(char *out, size_t size, const char *text, int w)
{
    snprintf(out, size, "%s", text);
    size_t len = strlen(out);
    for (int n = w - MT_String_Length(out); n > 0 && len + 1 < size; n--)
        out[len++] = ' ';
    out[len] = 0;
}

void OliTabelleZ(FILE *file, int nlines, int nvalues, const OLITABZEILE *lines)
{
    if (!file || !OLIWRT_TABELLE || nlines < 1 || nvalues < 1 || !lines)
        return;

    /* Widths: names, kinds and the widest cell of all lines. */
    char *cell = (char *)iRealloc_(NULL, OLITAB_ZELLE_MAX, 1);
    int w1 = 0, w2 = 0, w3 = 0;
    for (int l = 0; l < nlines; l++) {
        const OLITABZEILE *z = &lines[l];
        int n = MT_String_Length(z->name);
        if (n > w1)
            w1 = n;
        /* a "GEW" line prints no kind but still widens the column, so that
           every table with such a line keeps the same stops */
        n = MT_String_Length(z->kind);
        if (n > w2)
            w2 = n;
        for (int v = 0; v < nvalues; v++) {
            _OliTabZelleSchreiben(z->kind, z->data, v, z->width, z->width, z->decimals, z->factor, 0, 0, cell,
                                  NULL);
            n = MT_String_Length(cell);
            if (n > w3)
                w3 = n;
        }
    }

    OLI_setYPositionCM(file, 1, 0.1f);
    fprintf(file, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1 %d\n", nvalues + 1);
    double stop = w1 + 1;
    fprintf(file, " %f", stop);
    stop = w1 + w2 + 3;
    fprintf(file, " %f", stop);
    for (int v = 1; v < nvalues; v++) {
        stop += w3 + 1;
        fprintf(file, " %f", stop);
    }
    fprintf(file, "\n");

    char text[sizeof lines[0].name + 16], padded[2 * sizeof text + 64];
    for (int l = 0; l < nlines; l++) {
        const OLITABZEILE *z = &lines[l];
        int gew = ist_gew(z);
        snprintf(text, sizeof text, gew ? OLI_CODE_U OLI_CODE_FETT "%s" OLI_CODE_REGULAR OLI_CODE_U
                                        : OLI_CODE_FETT "%s" OLI_CODE_REGULAR,
                 z->name);
        auffuellen(padded, sizeof padded, text, w1);
        fprintf(file, " %s ", padded);
        if (gew)
            text[0] = 0;
        else
            snprintf(text, sizeof text, "%s" OLI_CODE_REGULAR, z->kind);
        auffuellen(padded, sizeof padded, text, w2);
        fprintf(file, " %s", padded);
        for (int v = 0; v < nvalues; v++) {
            _OliTabZelleSchreiben(z->kind, z->data, v, w3, z->width, z->decimals, z->factor, 0, 0, cell, NULL);
            fprintf(file, "%s", cell);
        }
        if (l < nlines - 1)
            OliTabLinieH(file, 1.0);
        fprintf(file, "\n");
    }
    fprintf(file, "#END_OF_TEXT\n");
    OLI_setYPositionCM(file, 1, -0.4f);
    iFreeN_(&cell);
}
