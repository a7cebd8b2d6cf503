/* Tables of an OLI document: chooses the rows to print, sizes the columns,
 * builds the group, title and units lines and writes one "#SHOWTABLE" block
 * with a line of cells per row, the sum row, footnotes and trailing lines. */
#include "olitab.h"

#include <math.h>
#include <stdlib.h>
#include <string.h>

#include "base/iround.h"
#include "base/kvxalloc.h"
#include "oli/olipara.h"
#include "oli/olipos.h"
#include "oli/olitablinie.h"
#include "oli/olitabzelle.h"
#include "oli/olitxt.h"
#include "platform/velkgrft.h"
#include "platform/velkwin.h"
#include "sheets/msg.h"

// Count of columns last set up by InitAllocOLITABSPALTE; OliTabelleSZUEK ends the program when
// asked for more.
int NOLITABSPALTE = 0;
// At 0 OliTabelleSZUEK writes nothing.
int OLIWRT_TABELLE = 1;
// From this many rows on, a table sets 0x280 on its file.
int ANZ_ZEILEN_MEHRSPALTIG = 100;
// Column whose repeated values mark jumps for flag 0x10; -1 or a non-numeric column turns jump
// marking off.
int IXSP_KOORDINATE = -1;
// Indexed by printed position k, not by data row.
int *OLITAB_TRENNZEILE = NULL;

/* Header lines are at most this long; column positions stop at 256. */
#define KOPFZEILE_MAX 512
// Titles and units are built only for columns that start before this position.
#define SPALTE_POS_MAX 256

// Resizes *columns to n entries and sets each one to title "Nr", kind "ZZ", width 4, no decimals,
// stride -1 (contiguous data), factor 1 and a stop after it; n <= 0 frees the array and sets the
// count to 0.
OLITABSPALTE *InitAllocOLITABSPALTE(int n, OLITABSPALTE **columns)
{
    if (n <= 0) {
        iFreeN_(columns);
        NOLITABSPALTE = 0;
        return NULL;
    }
    *columns = (OLITABSPALTE *)iRealloc_(*columns, (size_t)n * sizeof(OLITABSPALTE), 1);
    for (int i = 0; i < n; i++) {
        OLITABSPALTE *c = &(*columns)[i];
        snprintf(c->title, sizeof c->title, "Nr");
        snprintf(c->kind, sizeof c->kind, "ZZ");
        c->width = 4;
        c->decimals = 0;
        c->stride = -1;
        c->factor = 1.0;
        c->stop = 1;
    }
    NOLITABSPALTE = n;
    return *columns;
}

void OliTabelle_SetNZ_Mehrspaltig(int rows)
{
    ANZ_ZEILEN_MEHRSPALTIG = rows;
}

// Prefix test, so "TXT40" counts as "TXT".
static int ist_art(const char *kind, const char *art)
{
    return strncmp(kind, art, strlen(art)) == 0;
}

// Halves round away from zero: 2.5 gives 3, -2.5 gives -3.
static int runde_weg_von_null(double x)
{
    return (int)(x < 0 ? -floor(-x + 0.5) : floor(x + 0.5));
}

/* +-2e100 and +-3e100 stand for texts, never for extremes. */
static int ist_platzhalter(double v)
{
    return OliTabSonderwert(v, OLITAB_NICHT_ERF) || OliTabSonderwert(v, -OLITAB_NICHT_ERF) ||
           OliTabSonderwert(v, OLITAB_AUTO) || OliTabSonderwert(v, -OLITAB_AUTO);
}

/* Working data of one column. */
typedef struct {
    int numeric;
    double *werte;      /* numeric: one value per row, gathered through the stride */
    char *texte;        /* strided "TXT": rows copied into slots */
    const void *daten;  /* what the cell writer reads */
    int slot;           /* text slot length */
    int breite;         /* final width */
    const char *einheit;
    int ext[2][2];      /* rows of extreme mark 1 and 2: [min slot, max slot] */
    // Sum of value times factor over every row, printed or not.
    double summe;
    // Set when a row holds OLITAB_NICHT_ERF; the sum cell then prints "n.e.".
    int summe_ne;
} Spalte;

/* Header line under construction. */
typedef struct {
    char text[KOPFZEILE_MAX];
} Kopfzeile;

static void kopf_append(Kopfzeile *k, const char *s)
{
    size_t n = strlen(k->text);
    snprintf(k->text + n, sizeof k->text - n, "%s", s);
}

static void kopf_blanks(Kopfzeile *k, int n)
{
    size_t len = strlen(k->text);
    // Stops one byte short so the terminator still fits.
    while (n-- > 0 && len + 1 < sizeof k->text)
        k->text[len++] = ' ';
    k->text[len] = 0;
}

/* Part of a header line: lead blanks, the return to regular text, the text,
 * then blanks until the part prints span + 1 characters. */
static void kopf_teil(Kopfzeile *k, int lead, const char *text, int span)
{
    size_t start = strlen(k->text);
    kopf_blanks(k, lead);
    kopf_append(k, OLI_CODE_REGULAR);
    kopf_append(k, text);
    // Pads to span + 1 by the length MT_String_Length gives for the part; a longer part gets no
    // padding.
    kopf_blanks(k, span + 1 - MT_String_Length(k->text + start));
}

/* A title or unit centred in its column; with decimals it ends no further
 * left than the column's decimals. */
static void kopf_zentriert(Kopfzeile *k, const char *text, int width, int decimals)
{
    int len = OliTabelle_TXT_erfSpaltenbreite(text);
    // Example: width 10 and a text of 4 give lead 3; with 2 decimals 3 + 4 < 8, so lead becomes 4
    // and the text ends where the decimals begin.
    int lead = runde_weg_von_null((width - len) / 2.0);
    if (decimals > 0 && lead + len < width - decimals)
        lead = width - decimals - len;
    kopf_teil(k, lead < 0 ? 0 : lead, text, width);
}

static void kopf_titel(Kopfzeile *k, const OLITABSPALTE *c, int width)
{
    // A '-' title stands one blank in, a '+' title ends at the column's right edge; the sign
    // itself is not printed.
    if (c->title[0] == '-') {
        kopf_teil(k, 1, c->title + 1, width);
    } else if (c->title[0] == '+') {
        int lead = width - MT_String_Length(c->title + 1) + 1;
        kopf_teil(k, lead < 0 ? 0 : lead, c->title + 1, width);
    } else {
        kopf_zentriert(k, c->title, width, c->decimals);
    }
}

static const char *titel_text(const OLITABSPALTE *c)
{
    // The title without its sign, for width measurement.
    return (c->title[0] == '-' || c->title[0] == '+') ? c->title + 1 : c->title;
}

static void spalten_lesen(const OLITABSPALTE *c, Spalte *s, int nrows)
{
    memset(s, 0, sizeof *s);
    s->numeric = OliTabSpalteDouble(c);
    s->daten = c->data;
    s->slot = c->width;
    s->ext[0][0] = s->ext[0][1] = s->ext[1][0] = s->ext[1][1] = -1;
    // Numeric values are copied into a dense array, reading every stride bytes or contiguously
    // when stride <= 0; the unit shown is the kind string itself.
    if (s->numeric) {
        s->werte = (double *)iRealloc_(NULL, (size_t)nrows * sizeof(double), 1);
        for (int r = 0; r < nrows && c->data; r++)
            s->werte[r] = c->stride > 0 ? *(const double *)((const char *)c->data + (size_t)r * c->stride)
                                        : ((const double *)c->data)[r];
        s->daten = s->werte;
        s->einheit = c->kind;
    } else if (ist_art(c->kind, "TXT") || ist_art(c->kind, "GEW")) {
        // For TXT and GEW the unit is whatever follows the first four characters of the kind.
        s->einheit = strlen(c->kind) > 4 ? c->kind + 4 : "";
        if (ist_art(c->kind, "TXT") && c->stride > 0 && c->data) {
            // Slots are max(width, decimals) bytes, each row cut to slot - 1 characters: width 8
            // and decimals 20 give 19 characters per row.
            s->slot = c->width > c->decimals ? c->width : c->decimals;
            if (s->slot < 1)
                s->slot = 1;
            s->texte = (char *)iRealloc_(NULL, (size_t)nrows * (size_t)s->slot, 1);
            for (int r = 0; r < nrows; r++)
                snprintf(s->texte + (size_t)r * s->slot, (size_t)s->slot, "%.*s", s->slot - 1,
                         (const char *)c->data + (size_t)r * c->stride);
            s->daten = s->texte;
        }
    } else {
        s->einheit = "";
    }
}

/* Rows of the largest and smallest value of a numeric column. */
static void min_max_zeile(const Spalte *s, int nrows, const int *mark, int absolut, int *rmin, int *rmax)
{
    *rmin = *rmax = -1;
    for (int r = 0; r < nrows; r++) {
        // Unmarked rows and values ist_platzhalter reports are skipped; ties keep the earlier row.
        // With absolut, values -5 and 3 give rmin at 3 and rmax at -5.
        if ((mark && !mark[r]) || ist_platzhalter(s->werte[r]))
            continue;
        double v = absolut ? fabs(s->werte[r]) : s->werte[r];
        double vmin = *rmin < 0 ? 0 : (absolut ? fabs(s->werte[*rmin]) : s->werte[*rmin]);
        double vmax = *rmax < 0 ? 0 : (absolut ? fabs(s->werte[*rmax]) : s->werte[*rmax]);
        if (*rmin < 0 || v < vmin)
            *rmin = r;
        if (*rmax < 0 || v > vmax)
            *rmax = r;
    }
}

static void zeilen_markieren(const OLITABSPALTE *cols, const Spalte *sp, int ncols, int nrows,
                             int flags, const int *rowSelect, int *mark)
{
    // Without 0x10 or 0x100 every row prints; with either, only the rows of each numeric column's
    // smallest and largest value start marked.
    int auswahl = flags & (0x10 | 0x100);
    for (int r = 0; r < nrows; r++)
        mark[r] = auswahl ? 0 : 1;
    if (auswahl) {
        for (int c = 0; c < ncols; c++) {
            if (!sp[c].numeric)
                continue;
            int rmin, rmax;
            min_max_zeile(&sp[c], nrows, NULL, 0, &rmin, &rmax);
            if (rmin >= 0)
                mark[rmin] = 1;
            if (rmax >= 0)
                mark[rmax] = 1;
        }
    }
    // 0x10 adds the first and last rows and, per numeric column, rows at turning points, sign
    // changes and jumps, compared at the column's decimals.
    if (flags & 0x10) {
        mark[0] = 1;
        mark[nrows - 1] = 1;
        int ix = IXSP_KOORDINATE;
        const Spalte *koord = (ix >= 0 && ix < ncols && sp[ix].numeric) ? &sp[ix] : NULL;
        for (int c = 0; c < ncols; c++) {
            if (!sp[c].numeric)
                continue;
            const double *v = sp[c].werte;
            int d = cols[c].decimals;
            for (int i = 1; i < nrows - 1; i++) {
                double s1 = roundXY(v[i] - v[i - 1], d), s2 = roundXY(v[i + 1] - v[i], d);
                // Values 1, 3, 2 give slopes 2 and -1, so the middle row is kept; a zero slope
                // never counts.
                if (s1 != 0.0 && s2 != 0.0 && (s1 > 0) != (s2 > 0))
                    mark[i] = 1; /* turning point */
                double a = roundXY(v[i], d), b = roundXY(v[i - 1], d);
                if (a != 0.0 && b != 0.0 && (a > 0) != (b > 0))
                    mark[i] = mark[i - 1] = 1; /* sign change */
                // A jump: the coordinate column repeats while this column's value changes, so both
                // rows are kept.
                if (koord && roundXY(koord->werte[i], cols[ix].decimals) ==
                                 roundXY(koord->werte[i - 1], cols[ix].decimals) &&
                    a != b)
                    mark[i] = mark[i - 1] = 1; /* jump */
            }
        }
    }
    // rowSelect decides last: a 0 there drops even a row selected above.
    for (int r = 0; r < nrows && rowSelect; r++)
        if (!rowSelect[r])
            mark[r] = 0;
}

/* Rows of an extreme mark: [0] its minimum slot, [1] its maximum slot. */
static void extremwerte(const Spalte *s, int nrows, const int *mark, int code, int *slots)
{
    int rmin, rmax;
    slots[0] = slots[1] = -1;
    // -2 smallest magnitude, -1 smallest value, 2 largest magnitude, 3 both magnitudes, 0 none,
    // any other code largest value; only marked rows take part.
    switch (code) {
    case 0:
        return;
    case -2:
        min_max_zeile(s, nrows, mark, 1, &rmin, &rmax);
        slots[0] = rmin;
        return;
    case -1:
        min_max_zeile(s, nrows, mark, 0, &rmin, &rmax);
        slots[0] = rmin;
        return;
    case 2:
        min_max_zeile(s, nrows, mark, 1, &rmin, &rmax);
        slots[1] = rmax;
        return;
    case 3:
        min_max_zeile(s, nrows, mark, 1, &rmin, &rmax);
        slots[0] = rmin;
        slots[1] = rmax;
        return;
    default:
        min_max_zeile(s, nrows, mark, 0, &rmin, &rmax);
        slots[1] = rmax;
        return;
    }
}

static void summe_bilden(Spalte *s, const OLITABSPALTE *c, int nrows)
{
    for (int r = 0; r < nrows; r++) {
        double v = s->werte[r];
        // Compared to three decimals: OLITAB_NICHT_ERF turns the sum into "n.e."; OLITAB_STRICHE
        // and OLITAB_LEER add nothing.
        if (roundXY(v - OLITAB_NICHT_ERF, 3) == 0.0) {
            s->summe_ne = 1;
            continue;
        }
        if (roundXY(v - OLITAB_STRICHE, 3) == 0.0 || roundXY(v - OLITAB_LEER, 3) == 0.0)
            continue;
        s->summe += v * c->factor;
    }
}

/* Printed width of the largest absolute value among the printed rows. */
static int zahlen_breite(const Spalte *s, const OLITABSPALTE *c, int nrows, const int *mark)
{
    int rmin, rmax;
    min_max_zeile(s, nrows, mark, 1, &rmin, &rmax);
    if (rmax < 0)
        return 0;
    char n[64];
    // Only the row of the largest magnitude is formatted, with the factor applied.
    formatNumber(s->werte[rmax] * c->factor, (c->decimals == 0 ? 16 : 0) | 0x200, 0, 0, c->decimals, n);
    return (int)strlen(n);
}

static int zeile_ist_null(const OLITABSPALTE *cols, const Spalte *sp, int ncols, int r)
{
    int zahlen = 0;
    for (int c = 0; c < ncols; c++) {
        if (!sp[c].numeric)
            continue;
        zahlen++;
        if (roundXY(sp[c].werte[r], cols[c].decimals) != 0.0)
            return 0;
    }
    // A row with no numeric column never counts as zero.
    return zahlen > 0;
}

/* A cell or a line passes its second formatting step only: "%%" -> "%". */
static void zelle_schreiben(FILE *file, char *cell)
{
    fputs(OliProzentEinfach(cell), file);
}

void OliTabelleSZUEK(FILE *file, int ncols, int nrows, const OLITABSPALTE *columns,
                     const int *rowSelect, const int *rowSeparator, int highlight, int flags,
                     const int *headCounts, const char *const *headTexts, int nLines,
                     const char *const *lines)
{
    // With nothing to write, a 0x40 call still sets 0x380 as it would at the end.
    if (!file || !OLIWRT_TABELLE || ncols < 1 || nrows < 1 || !columns) {
        if (flags & 0x40)
            OLI_setFlags(file, 0x380);
        return;
    }
    // More columns than InitAllocOLITABSPALTE set up ends the program.
    if (ncols > NOLITABSPALTE) {
        MsgModeSet(0);
        Msg("Fehler in Funktion 'OliTabelle': zu wenig Spalten allociert! -> Programmabbruch");
        exit(0);
    }

    // Works on a copy; the caller's column array is not changed.
    OLITABSPALTE *cols = (OLITABSPALTE *)iRealloc_(NULL, (size_t)ncols * sizeof(OLITABSPALTE), 0);
    memcpy(cols, columns, (size_t)ncols * sizeof(OLITABSPALTE));
    // 0x400 sets 0x380 at once; otherwise 0x40 or a row count reaching ANZ_ZEILEN_MEHRSPALTIG sets
    // 0x280.
    if (flags & 0x400) {
        OLI_setFlags(file, 0x380);
    } else {
        if (flags & 0x40)
            OLI_setFlags(file, 0x280);
        if (nrows >= ANZ_ZEILEN_MEHRSPALTIG)
            OLI_setFlags(file, 0x280);
    }

    Spalte *sp = (Spalte *)iRealloc_(NULL, (size_t)ncols * sizeof(Spalte), 1);
    int *mark = (int *)iRealloc_(NULL, (size_t)nrows * sizeof(int), 1);
    for (int c = 0; c < ncols; c++)
        spalten_lesen(&cols[c], &sp[c], nrows);
    zeilen_markieren(cols, sp, ncols, nrows, flags, rowSelect, mark);

    /* Extremes, sums and widths. */
    int summenzeile = 0;
    int fussLaenge = OliTabelle_MaxFussnotenLaenge();
    for (int c = 0; c < ncols; c++) {
        Spalte *s = &sp[c];
        int w = cols[c].width;
        // Unless 0x80, a width grows to fit title and unit; a title needing 6 in the second column
        // gives width 7 for the separating blank.
        if (!(flags & 0x80)) {
            int tw = OliTabelle_TXT_erfSpaltenbreite(titel_text(&cols[c])) + (c > 0 ? 1 : 0);
            int uw = OliTabelle_TXT_erfSpaltenbreite(s->einheit) + 1;
            if (tw > w)
                w = tw;
            if (uw > w)
                w = uw;
        }
        if (s->numeric) {
            if (flags & 0x20) {
                int zw = zahlen_breite(s, &cols[c], nrows, mark) + 1;
                if (zw > w)
                    w = zw;
            }
            extremwerte(s, nrows, mark, cols[c].extreme1, s->ext[0]);
            extremwerte(s, nrows, mark, cols[c].extreme2, s->ext[1]);
            if (cols[c].sum) {
                summe_bilden(s, &cols[c], nrows);
                summenzeile = 1;
            }
        }
        // Columns with footnote keys gain the longest footnote mark's length.
        if (cols[c].footnoteKeys)
            w += fussLaenge;
        s->breite = w;
    }

    /* Table-wide extreme: the cells of the largest and smallest value. */
    int hMaxC = -1, hMaxR = -1, hMinC = -1, hMinR = -1;
    // Beyond ±ncols, highlight marks the table-wide extreme among printed numeric cells; 999,
    // 999999 and -999 use the second emphasis instead of the first.
    int hBold = highlight == 999 || highlight == 999999 || highlight == -999;
    if (highlight > ncols || highlight < -ncols) {
        for (int c = 0; c < ncols; c++) {
            if (!sp[c].numeric)
                continue;
            for (int r = 0; r < nrows; r++) {
                double v = sp[c].werte[r];
                if (!mark[r] || ist_platzhalter(v))
                    continue;
                if (hMaxC < 0 || v > sp[hMaxC].werte[hMaxR])
                    hMaxC = c, hMaxR = r;
                if (hMinC < 0 || v < sp[hMinC].werte[hMinR])
                    hMinC = c, hMinR = r;
            }
        }
        // Below -ncols only the smallest cell stays; otherwise only the largest, unless highlight
        // is 9999 or 999999, which keep both.
        if (highlight < -ncols)
            hMaxC = -1;
        else if (highlight != 9999 && highlight != 999999)
            hMinC = -1;
    }

    /* Header lines. */
    static Kopfzeile gruppe, titel, einheit;
    // The header lines are static, so each call empties them first.
    gruppe.text[0] = titel.text[0] = einheit.text[0] = 0;
    int mitGruppe = 0;
    // A group line is printed only when a group text exists that does not start with '='.
    for (int c = 0; c < ncols; c++)
        if (cols[c].group[0] && cols[c].group[0] != '=')
            mitGruppe = 1;
    int P = 0;
    for (int c = 0; c < ncols; c++) {
        int w = sp[c].breite;
        if (mitGruppe) {
            const char *g = cols[c].group;
            if (g[0] && g[0] != '=') {
                // The span takes each following '=' column with its separating blank: widths 6 and
                // 8 give 15, and the group text is centred over it.
                int span = w;
                for (int j = c + 1; j < ncols && cols[j].group[0] == '='; j++)
                    span += 1 + sp[j].breite;
                int lead = runde_weg_von_null((span - OliTabelle_TXT_erfSpaltenbreite(g)) / 2.0);
                kopf_teil(&gruppe, lead < 0 ? 0 : lead, g, span);
            } else if (!g[0]) {
                kopf_blanks(&gruppe, w + 1);
            }
        }
        // Past position 256 a column is left out of title and unit lines while the group line goes
        // on.
        if (P < SPALTE_POS_MAX) {
            kopf_titel(&titel, &cols[c], w);
            if (sp[c].einheit[0])
                kopf_zentriert(&einheit, sp[c].einheit, w, cols[c].decimals);
            else
                kopf_blanks(&einheit, w + 1);
        }
        P = P + w + 1 < SPALTE_POS_MAX ? P + w + 1 : SPALTE_POS_MAX;
    }

    // Unless 0x4, the y position moves before and after the block.
    if (!(flags & 0x4))
        OLI_setYPositionCM(file, 1, 0.1f);

    /* Block head and stops. */
    fprintf(file, "#SHOWTABLE\n");
    // headTexts holds all three groups in a row: counts 2, 0, 1 give entries 0-1 to the first
    // group and entry 2 to the third.
    if (headCounts && headTexts) {
        fprintf(file, " %d %d %d\n", headCounts[0], headCounts[1], headCounts[2]);
        int k = 0;
        for (int g = 0; g < 3; g++)
            for (int i = 0; i < headCounts[g]; i++, k++)
                fprintf(file, " %s\n", headTexts[k] ? headTexts[k] : "");
    } else {
        fprintf(file, " 0 0 0\n");
    }
    // The last column needs no stop after it, so it is never counted.
    int nStops = 0;
    for (int c = 0; c < ncols - 1; c++)
        if (cols[c].stop)
            nStops++;
    // The first number is 2 with a group line and 1 without; the second is 0 exactly when 0x1
    // leaves out the unit line.
    fprintf(file, " %d %d -1 -1 %d", 1 + (mitGruppe ? 1 : 0), (flags & 0x1) ? 0 : 1, nStops);
    if (flags & 0x8)
        fprintf(file, " 0 0 0 0 0 0 0 %d", 2);
    fprintf(file, "\n");
    if (ncols > 1) {
        // Stops are cumulative widths plus one blank each: widths 4 and 10 put stops at 5 and 16.
        int pos = 0;
        for (int c = 0; c < ncols - 1; c++) {
            pos += sp[c].breite + 1;
            if (cols[c].stop)
                fprintf(file, " %f", (double)pos);
        }
        fprintf(file, "\n");
    }
    if (mitGruppe)
        fprintf(file, " %s\n", gruppe.text);
    fprintf(file, " %s\n", titel.text);
    if (!(flags & 0x1))
        fprintf(file, " %s\n", einheit.text);

    /* Rows. */
    char *cell = (char *)iRealloc_(NULL, OLITAB_ZELLE_MAX, 1);
    for (int k = 0; k < nrows; k++) {
        // 0x200 prints rows from last to first; k is the printed position, r the data row.
        int r = (flags & 0x200) ? nrows - 1 - k : k;
        if (!mark[r] || ((flags & 0x2) && zeile_ist_null(cols, sp, ncols, r)))
            continue;
        for (int c = 0; c < ncols; c++) {
            const Spalte *s = &sp[c];
            int e1 = 0, e2 = 0;
            if (s->numeric) {
                // Extreme1 rows get the first emphasis, extreme2 rows the second; the table-wide
                // extreme adds one of them by hBold.
                e1 = s->ext[0][0] == r || s->ext[0][1] == r;
                e2 = s->ext[1][0] == r || s->ext[1][1] == r;
                int tabelle = (c == hMaxC && r == hMaxR) || (c == hMinC && r == hMinR);
                if (tabelle && hBold)
                    e2 = 1;
                else if (tabelle)
                    e1 = 1;
            }
            // Per-row emphasis applies only to numeric and ZZ columns.
            if ((s->numeric || ist_art(cols[c].kind, "ZZ")) && cols[c].emphasis && cols[c].emphasis[r])
                e2 = 1;
            _OliTabZelleSchreiben(cols[c].kind, s->daten, r, s->breite, s->slot, cols[c].decimals,
                                  cols[c].factor, e1, e2, cell,
                                  cols[c].footnoteKeys ? &cols[c].footnoteKeys[r] : NULL);
            zelle_schreiben(file, cell);
        }
        // OLITAB_TRENNZEILE goes by position k, rowSeparator by data row r and is skipped at the
        // last position.
        if (OLITAB_TRENNZEILE && OLITAB_TRENNZEILE[k]) {
            fprintf(file, "\n");
            OliTabLinieH(file, 0.5);
        }
        if (rowSeparator && rowSeparator[r] && k != nrows - 1)
            OliTabLinieH(file, 1.0);
        fprintf(file, "\n");
    }

    /* Sum row. */
    if (summenzeile) {
        int zeichen = 0;
        for (int c = 0; c < ncols; c++) {
            const Spalte *s = &sp[c];
            // Width stays two below the buffer size so blanks and terminator fit.
            int w = s->breite < OLITAB_ZELLE_MAX - 2 ? s->breite : OLITAB_ZELLE_MAX - 2;
            if (!(s->numeric && cols[c].sum)) {
                memset(cell, ' ', (size_t)w);
                cell[w] = 0;
                // Only the first non-sum column of nonzero width gets the marker character: at its
                // last place in a ZZ column, otherwise at its second.
                if (!zeichen && w > 0) {
                    int at = ist_art(cols[c].kind, "ZZ") ? w - 1 : (w > 1 ? 1 : 0);
                    cell[at] = '\xB2';
                    zeichen = 1;
                }
                fprintf(file, " %s", cell);
            } else if (s->summe_ne) {
                fprintf(file, " %*s", w, "n.e.");
            } else {
                double summe = s->summe;
                // The sum is passed as a one-row column with factor 1, since summe_bilden applied
                // the factor already.
                _OliTabZelleSchreiben(cols[c].kind, &summe, 0, s->breite, s->slot, cols[c].decimals, 1.0, 0,
                                      0, cell, NULL);
                fputs(cell, file);
            }
        }
        OliTabLinieH(file, 0.0);
        fprintf(file, "\n");
    }

    fprintf(file, "#END_OF_TEXT\n");
    if (!(flags & 0x4))
        OLI_setYPositionCM(file, 1, -0.4f);

    /* Footnotes that cells referred to, then the caller's lines. */
    if (N_OLITAB_FUSSNOTEN > 0) {
        // Space is reserved for every footnote, but only those with a count above 0 in
        // OLITAB_FUSSNOTE_ANZ_AUFRUFE are written.
        OLI_reserveSpaceCM(file, (float)(N_OLITAB_FUSSNOTEN * OLI_ZEILENHOEHE_KLEIN_CM));
        OLI_setYPositionCM(file, 1, -0.114f);
        for (int i = 0; i < N_OLITAB_FUSSNOTEN; i++)
            if (OLITAB_FUSSNOTE_ANZ_AUFRUFE[i] > 0)
                OliTxtZeileS(file, OLI_CODE_HOCH "%s" OLI_CODE_REGULAR " %s", OLITAB_FUSSNOTE_BEZ[i],
                             OLITAB_FUSSNOTE_ERL[i]);
        OLI_setYPositionCM(file, 1, 0.228f);
        OliSetLinkenRand(file, LINKERRAND);
    }
    if (nLines > 0 && lines) {
        OLI_reserveSpaceCM(file, (float)(nLines * OLI_ZEILENHOEHE_KLEIN_CM));
        OLI_setYPositionCM(file, 1, -0.19f);
        for (int i = 0; i < nLines; i++) {
            // Each line is cut to 254 characters; "%%" pairs become "%" and the line passes
            // through "%s", so it is formatted no further.
            char zeile[255];
            snprintf(zeile, sizeof zeile, "%s", lines[i] ? lines[i] : "");
            OliTxtZeileS(file, "%s", OliProzentEinfach(zeile));
        }
        OLI_setYPositionCM(file, 1, 0.19f);
    }

    for (int c = 0; c < ncols; c++) {
        iFreeN_(&sp[c].werte);
        iFreeN_(&sp[c].texte);
    }
    iFreeN_(&cell);
    iFreeN_(&mark);
    iFreeN_(&sp);
    iFreeN_(&cols);
    // A 0x40 call ends by setting 0x380, as the early return does.
    if (flags & 0x40)
        OLI_setFlags(file, 0x380);
}
