/* Axis diagrams: the diagram block opens its own graphic block at the scales
 * that fit the value ranges into the paper size, so the caller then draws in
 * value coordinates; the axes always pass through the value 0. */
#include "oli/olidiagramm.h"
#include "oli/olifarbe.h"
#include "oli/olilinie.h"
#include "oli/oliplot.h"
#include "oli/olizeichentext.h"

#include <math.h>
#include <string.h>

#include "base/iround.h"
#include "base/isort.h"
#include "base/kvxutil.h"

int DIAGRAMM_GUELTIG = 1;
double MMIN = 0.0;
double OLI_MIN_MASSLAENGE = 0.0;

/* An axis that would need more ticks than this gets none: a step that small
 * against its range shows nothing but a black bar, and one below the
 * precision of the values would never reach the end of the axis. */
static const double MAX_STRICHE = 1000.0;

OLIDIAGRAMM *InitOLIDIAGRAMM(OLIDIAGRAMM *d)
{
    memset(d, 0, sizeof *d);
    d->breite = d->hoehe = 5.0;
    d->rand_oben = d->rand_rechts = d->rand_unten = d->rand_links = 0.5;
    d->xmin = 0.0;
    d->xmax = 100.0;
    d->ymin = 0.0;
    d->ymax = 100.0;
    d->xmodus = 1;
    d->ymodus = 0;
    d->dx = d->dy = -1.0;
    d->raster = 0;
    return d;
}

/* Tick labels get 2 decimals for steps below 0.1, 1 below 1, else none. */
static void strich_format(double step, char *fmt, size_t size)
{
    int k = roundXY(step - 0.1, 2) < 0.0 ? 2 : (roundXY(step - 1.0, 1) < 0.0 ? 1 : 0);
    snprintf(fmt, size, "%%.%df", k);
}

/* Ticks run from 0 outwards to both ends of the range, also where 0 lies
 * outside it. */
static int striche_zeichnen(double step, double lo, double hi)
{
    double weg = (lo < 0.0 ? -lo : 0.0) + (hi > 0.0 ? hi : 0.0);
    return step > 0.0 && weg / step <= MAX_STRICHE;
}

static void raster_linie(double x1, double y1, double x2, double y2)
{
    CFprintf(OFP, " 4 %d\n", 1);
    OliSetLinePatternTyp(2);
    OliLine(x1, y1, x2, y2);
}

/* One tick of the x axis with its label above or below the axis. */
static void x_strich(const OLIDIAGRAMM *d, const char *fmt, double v, double ty)
{
    if (v < 0.0) {
        if (d->ymodus == 0)
            OliTextAlign(v, -2.0 * ty, 2, 4, fmt, v);
        else
            OliTextAlign(v, 1.5 * ty, 0, 4, fmt, v);
    } else {
        if (d->ymodus == 0)
            OliTextAlign(v, -2.0 * ty, 0, 4, fmt, v);
        else
            OliTextAlign(v, -1.5 * ty, 2, 4, fmt, v);
    }
    CFprintf(OFP, " 4 %d\n", 2);
    OliSetLinePatternTyp(0);
    OliLine(v, -ty, v, ty);
    if (d->raster)
        raster_linie(v, d->ymin, v, d->ymax);
}

/* One tick of the y axis with its label beside the axis. */
static void y_strich(const OLIDIAGRAMM *d, const char *fmt, double v, double tx)
{
    if (d->xmodus == 1)
        OliTextAlign(-1.5 * tx, v, 4, 1, fmt, v);
    else
        OliTextAlign(1.5 * tx, v, 4, 3, fmt, v);
    CFprintf(OFP, " 4 %d\n", 2);
    OliSetLinePatternTyp(0);
    OliLine(-tx, v, tx, v);
    if (d->raster)
        raster_linie(d->xmin, v, d->xmax, v);
}

/* The ticks of one axis at every step from 0 outwards, first the negative
 * ones, 0 itself left out; t is 0.1 cm of paper across the axis. */
static void achse_striche(const OLIDIAGRAMM *d, int x_achse, double step, double lo, double hi, double t)
{
    if (!striche_zeichnen(step, lo, hi))
        return;
    char fmt[16];
    strich_format(step, fmt, sizeof fmt);
    CFprintf(OFP, " 13 %lf\n", 0.2);
    for (int seite = -1; seite <= 1; seite += 2)
        for (double v = seite * step; seite < 0 ? v > lo : v < hi; v += seite * step) {
            if (x_achse)
                x_strich(d, fmt, v, t);
            else
                y_strich(d, fmt, v, t);
        }
}

int OliDiagrammStart(FILE *f, const OLIDIAGRAMM *d)
{
    DIAGRAMM_GUELTIG = 1;
    double sx = (d->breite - d->rand_links - d->rand_rechts) / (d->xmax - d->xmin);
    double sy = (d->hoehe - d->rand_oben - d->rand_unten) / (d->ymax - d->ymin);
    /* An empty range, or a paper size that leaves no room for the values,
     * gives no scale to draw with. */
    if (!(roundXY(d->xmax - d->xmin, 3) > 0.0) || !(roundXY(d->ymax - d->ymin, 3) > 0.0) || sx == 0.0 ||
        sy == 0.0 || !isfinite(1.0 / sx) || !isfinite(1.0 / sy)) {
        DIAGRAMM_GUELTIG = 0;
        return 1;
    }

    double xa, xb, ya, yb;
    if (d->xmodus == 1) {
        xa = d->xmin - d->rand_links / sx;
        xb = d->xmax + d->rand_rechts / sx;
    } else {
        xa = d->xmax + d->rand_links / sx;
        xb = d->xmin - d->rand_rechts / sx;
    }
    if (d->ymodus == 0) {
        ya = d->ymin - d->rand_unten / sy;
        yb = d->ymax + d->rand_oben / sy;
    } else {
        ya = d->ymax + d->rand_unten / sy;
        yb = d->ymin - d->rand_oben / sy;
    }
    StartMasOliPlotMXY(f, xa, ya, xb, yb, sx, sy, 0.0, NULL);
    double tx = 0.1 / sx, ty = 0.1 / sy;

    CFprintf(OFP, " 13 %lf\n", 0.25);
    CFprintf(OFP, " 16 %lf\n", 2.0);
    OliSetLinePatternTyp(0);

    OliLine(d->xmin, 0.0, d->xmax, 0.0);
    if (FILLING_ON) {
        double px[3] = {d->xmax + 2.0 * tx, d->xmax, d->xmax}, py[3] = {0.0, -ty, ty};
        OliPolyFill(3, px, py);
    }
    OliTextAlignFormatiert(d->xmax + 3.0 * tx, 0.0, 4, d->xmodus == 3 ? 1 : 3, d->xtext);

    achse_striche(d, 1, d->dx, d->xmin, d->xmax, ty);

    CFprintf(OFP, " 4 %d\n", 2);
    CFprintf(OFP, " 13 %lf\n", 0.25);
    OliSetLinePatternTyp(0);
    OliLine(0.0, d->ymin, 0.0, d->ymax);
    if (FILLING_ON) {
        double px[3] = {0.0, -tx, tx}, py[3] = {d->ymax + 2.0 * ty, d->ymax, d->ymax};
        OliPolyFill(3, px, py);
    }
    OliTextAlignFormatiert(0.0, d->ymax + 2.5 * ty, d->ymodus == 2 ? 0 : 2, 4, d->ytext);

    achse_striche(d, 0, d->dy, d->ymin, d->ymax, tx);
    return 0;
}

void OliDiagrammEnde(void)
{
    if (DIAGRAMM_GUELTIG)
        CFprintf(OFP, " -1\n");
}

void OliDiagramm(FILE *f, int n, const double *x, const double *y, int xmodus, int ymodus, double breite,
                 double hoehe)
{
    if (!DIAGRAMM_GUELTIG)
        return;
    /* ranges that always contain 0 */
    double xlo = 0.0, xhi = 0.0, ylo = 0.0, yhi = 0.0;
    if (n > 0) {
        double xa = x[MinMax(n, x, 0)], xe = x[MinMax(n, x, 1)];
        double ya = y[MinMax(n, y, 0)], ye = y[MinMax(n, y, 1)];
        xlo = xa < 0.0 ? xa : 0.0;
        xhi = xe > 0.0 ? xe : 0.0;
        ylo = ya < 0.0 ? ya : 0.0;
        yhi = ye > 0.0 ? ye : 0.0;
    }
    double mx = breite / (xhi - xlo), my = hoehe / (yhi - ylo);
    /* A range of 0 (all values 0 in one direction) or a paper size of 0
     * gives no scale: no block is written. */
    if (mx == 0.0 || my == 0.0 || !isfinite(mx) || !isfinite(my) || !isfinite(1.0 / mx) ||
        !isfinite(1.0 / my))
        return;

    OFP = f;
    MX = mx;
    MY = my;
    MMIN = MX < MY ? MX : MY;
    MMAX = MX > MY ? MX : MY;
    OLI_MIN_MASSLAENGE = 0.3 / MMAX;
    OLIALPHATEXT = 0.0;
    OLIALPHA = 0.0;
    OLIALPHATEXTVZ = 1.0;

    CFprintf(OFP, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n");
    CFprintf(OFP, "%d\n", -1);
    double xa = xlo * MX - 1.0, xb = xhi * MX + 1.0, ya = ylo * MY - 1.0, yb = yhi * MY + 1.0;
    CFprintf(OFP, "%lf %lf %lf %lf\n", xmodus == 1 ? xa : xb, xmodus == 1 ? xb : xa, ymodus == 0 ? ya : yb,
             ymodus == 0 ? yb : ya);

    OliLine(xlo, 0.0, xhi, 0.0);
    OliLine(0.0, ylo, 0.0, yhi);
    for (int i = 0; i + 1 < n; i++)
        OliLine(x[i], y[i], x[i + 1], y[i + 1]);
    CFprintf(OFP, " -1\n");
}
