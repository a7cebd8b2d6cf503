/* Dimension lines and chains: one dimensioned segment with ticks, end marks
 * and its length as text (with a raised digit), the length texts in metres,
 * centimetres and millimetres, and chains of points that the plot sorts,
 * merges, dimensions and frees. */
#include "oli/olimasskette.h"
#include "oli/olifarbe.h"
#include "oli/olikreis.h"
#include "oli/olilinie.h"
#include "oli/oliplan.h"
#include "oli/oliplot.h"
#include "oli/olizeichentext.h"

#include <math.h>
#include <stdio.h>
#include <string.h>

#include "base/igeo2d.h"
#include "base/igeo2dproj.h"
#include "base/iround.h"
#include "base/isort.h"
#include "base/kvxalloc.h"
#include "base/kvxutil.h"

// Bit flags read when drawing a segment: 1 leaves out the tick and mark of the first end, 2 those
// of the second, 8 draws dots instead of slashes. The value stays until OliMassketteMode sets
// another.
int MASSKETTE_MODE = 0;

/* Half the length of an end slash per unit of size. */
static const double SCHRAEG = 0.5656854249492381;
// Diameter of a dot end mark in paper centimetres; dividing by MX turns it into a world size.
static const double PUNKT_CM = 0.075;

void OliMassketteMode(int m)
{
    MASSKETTE_MODE = m;
}

static double abstand(double x1, double y1, double x2, double y2)
{
    return sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
}

// With mode bit 8 the mark is a filled dot with an outline. Otherwise it is a slash at phi plus a
// quarter turn of pi, reaching SCHRAEG * 1.5 * s on paper to each side, turned into world units
// separately along x and y. Mirrored text also mirrors the slash in y.
static void endmarke(double x, double y, double phi, double s)
{
    if (MASSKETTE_MODE & 8) {
        double d = PUNKT_CM / MX;
        OliKreisFill(x, y, d);
        OliKreisAusschnitt(x, y, d, 0.0, 360.0);
        return;
    }
    double t = phi + M_PI / 4.0;
    double dx = cos(t) * s * SCHRAEG / MX * 1.5;
    double dy = sin(t) * s * SCHRAEG / MY * 1.5;
    if (MASSKETTE_TXT_SPIEGELN)
        dy = -dy;
    OliLine(x - dx, y - dy, x + dx, y + dy);
}

double OliMassketteCharExp(double x1, double y1, double x2, double y2, double s, const char *txt,
                           const char *exp, double minlen, int pos)
{
    // The ends are turned once here and OLIALPHA is 0 inside the pushed state, so the lines below
    // are not turned a second time.
    OliPushState();
    OliDrehePunkt(&x1, &y1);
    OliDrehePunkt(&x2, &y2);
    OLIALPHA = 0.0;
    double L = roundXY(abstand(x1, y1, x2, y2), 2);
    /* Too short to show, or no scale to turn paper sizes into world lengths. */
    if (L < 0.01 || !OliMasstabGueltig()) {
        OliPopState();
        return 0.0;
    }
    if (!txt)
        txt = "";
    if (!exp)
        exp = "";

    CFprintf(OFP, " 4 %d\n", 1);
    if (PFP)
        SetzePenPlan(1);
    OliSetLinePatternTyp(0);
    if (PFP)
        SetzeLinetypePlan(0);

    double phi = WinkelSteigungGerade(x1, y1, x2, y2);
    double c = cos(phi), n = sin(phi);
    // The dimension line runs past both ends by s on paper.
    OliLine(x1 - c * s / MX, y1 - n * s / MY, x2 + c * s / MX, y2 + n * s / MY);
    // The tick across an end reaches 4 s to one side and 2 s to the other.
    if (!(MASSKETTE_MODE & 1))
        OliLine(x1 - 4.0 * n * s / MX, y1 + 4.0 * c * s / MY, x1 + 2.0 * n * s / MX, y1 - 2.0 * c * s / MY);
    if (!(MASSKETTE_MODE & 2))
        OliLine(x2 - 4.0 * n * s / MX, y2 + 4.0 * c * s / MY, x2 + 2.0 * n * s / MX, y2 - 2.0 * c * s / MY);

    // With dot ends and at least one end drawn, fill style 0 is set before the marks; the pushed
    // state restores it.
    if ((MASSKETTE_MODE & 8) && (MASSKETTE_MODE & 3) != 3)
        OliSetFillStyle(0);
    if (!(MASSKETTE_MODE & 1))
        endmarke(x1, y1, phi, s);
    if (!(MASSKETTE_MODE & 2))
        endmarke(x2, y2, phi, s);

    // Text direction follows the line, is turned by pi for mirrored text and signed by
    // OLIALPHATEXTVZ. Only values above 2 pi are wrapped; negative ones stay.
    double richtung = phi;
    if (MASSKETTE_TXT_SPIEGELN)
        richtung += M_PI;
    richtung *= OLIALPHATEXTVZ;
    while (richtung > 2.0 * M_PI)
        richtung -= 2.0 * M_PI;
    OLIALPHATEXT = richtung;

    if (PFP)
        SetzeFontPlan(2);
    double h = 2.1 * s;
    CFprintf(OFP, " 13 %lf\n", h);
    CFprintf(OFP, " 8 %d\n", 6);

    double d, result;
    // A short segment with centred text toggles UP, so consecutive short segments put their texts
    // at offsets of 2.8 s and 4.0 s. The returned 2.0 or 3.2 tells the caller the text moved out;
    // any other segment resets UP.
    if (L < minlen && pos == 0) {
        double k;
        if (UP == 0) {
            k = 2.8;
            result = 2.0;
            UP = 1;
        } else {
            k = 4.0;
            result = 3.2;
            UP = 0;
        }
        d = 2.0 * s * k / MY;
    } else {
        UP = 0;
        d = 2.0 * s * 0.8 / MY;
        result = 0.0;
    }
    double m = (double)strlen(txt);
    double tx, ty;
    // At pos -1 or 1 the text moves past the first or second end by its character count times s
    // along the line. At 0 it is centred; d always moves it off the line at right angles.
    if (pos == -1) {
        tx = x1 - n * d - c * m * s / MX;
        ty = y1 + c * d - n * m * s / MY;
    } else if (pos == 1) {
        tx = x2 - n * d + c * m * s / MX;
        ty = y2 + c * d + n * m * s / MY;
    } else {
        tx = (x1 + x2) / 2.0 - n * d;
        ty = (y1 + y2) / 2.0 + c * d;
    }
    OliTextZentriert(tx, ty, txt);

    // The raised text is 0.75 of the height, moved along the line by 0.4 h per character of the
    // main text and up by a quarter height.
    if (exp[0]) {
        double f = m * h * OLIALPHATEXTVZ * 0.4 / MX;
        double g = 0.25 * h / MY;
        CFprintf(OFP, " 13 %lf\n", 0.75 * h);
        OliText(tx + c * f - n * g, ty + n * f + c * g, exp);
    }
    OliPopState();
    return result;
}

/* Placement of a length text by mode: -2 and 2 put a text that does not fit
 * before or after the segment, -1 and 1 always, anything else centres it. */
static void platzierung(int mode, double need, double len, double minlen_sonst, int *pos, double *minlen)
{
    // Example: mode 2 with need 1.2 and len 0.8 gives pos 1 and minlen 0, so the text goes after
    // the segment and never gets the alternating offset.
    if (mode == -2 || mode == 2) {
        *minlen = 0.0;
        *pos = need > len ? (mode == -2 ? -1 : 1) : 0;
    } else if (mode == -1 || mode == 1) {
        *pos = mode;
        *minlen = minlen_sonst;
    } else {
        *pos = 0;
        *minlen = minlen_sonst;
    }
}

/* 0.25 up to below 0.75 of a centimetre is shown as a raised 5. */
static int halber_zentimeter(double r)
{
    // Rounding to two places lets a remainder a hair under 0.25 count as a half.
    double rr = roundXY(r, 2);
    return rr >= 0.25 && rr < 0.74999;
}

// Metres with two decimals, or whole centimetres under 1 m. Example: L = 2.456 gives h = 245.6, k
// = 245, r = 0.6, so the text is 2.45 with a raised 5. L = 2.458 has r = 0.8, so k becomes 246 and
// the text is 2.46.
double OliMasskette(double x1, double y1, double x2, double y2, double s)
{
    double L = roundXY(abstand(x1, y1, x2, y2), 3);
    if (L < 0.01 || !OliMasstabGueltig())
        return 0.0;
    char txt[64], exp[8] = "";
    double h = 100.0 * L;
    double k = floor(h + 0.0001);
    double r = h - k;
    if (L < 1.0) {
        snprintf(txt, sizeof txt, "%.0f", h);
        if (halber_zentimeter(r)) {
            snprintf(txt, sizeof txt, "%d", (int)k);
            snprintf(exp, sizeof exp, "5");
        }
    } else {
        if (roundXY(r - 0.75, 2) >= 0.0)
            k += 1.0;
        snprintf(txt, sizeof txt, "%.2f", 0.01 * k);
        if (halber_zentimeter(r))
            snprintf(exp, sizeof exp, "5");
    }
    // Text width on paper at 1.68 s per character in world units; a shorter segment gets the
    // alternating offset.
    double minlen = s * 1.68 * (double)strlen(txt) / MX;
    return OliMassketteCharExp(x1, y1, x2, y2, s, txt, exp, minlen, 0);
}

// u is the world length of one text unit; a negative u shows the tenth as a raised digit instead
// of halves. Example: u = 0.01 and length 1.237 give v = 123.7 and r = 0.7, a raised 5, and text
// 1.23, because v - r = 123 is at least 100.
double OliMasskette_cm(double x1, double y1, double x2, double y2, double s, double u, int mode)
{
    if (u > -0.00001 && u < 0.00001)
        return 0.0;
    if (!OliMasstabGueltig())
        return 0.0;
    double au = fabs(u);
    double v = roundXY(abstand(x1, y1, x2, y2) / au, 1);
    double k = floor(v + 0.0001);
    double r = v - k;
    char txt[64], exp[32] = "";
    if (u < 0.0) {
        snprintf(exp, sizeof exp, "%.0lf", r * 10.0);
    } else if (r >= 0.74999) {
        v = roundXY(v, 0);
        r = 0.0;
    } else if (r >= 0.25) {
        snprintf(exp, sizeof exp, "5");
    }
    v = v - r;
    if (v >= 100.0)
        snprintf(txt, sizeof txt, "%.2f", 0.01 * v);
    else
        snprintf(txt, sizeof txt, "%.0f", v);
    // need is the text width divided by au, so it compares with v; minlen gets it back in world
    // units.
    double need = 2.0 * s * (double)strlen(txt) / (au * MMAX);
    int pos;
    double minlen;
    platzierung(mode, need, v, need * au, &pos, &minlen);
    return OliMassketteCharExp(x1, y1, x2, y2, s, txt, exp, minlen, pos);
}

// The length is read directly as millimetres: the whole part as text and the tenth raised, or a
// blank raised text below 0.05. Example: 12.34 rounds to 12.3, giving text 12 with a raised 3.
double OliMasskette_mm(double x1, double y1, double x2, double y2, double s, int mode)
{
    if (!OliMasstabGueltig())
        return 0.0;
    double v = roundXY(abstand(x1, y1, x2, y2), 1);
    double k = floor(v + 0.0001);
    double r = v - k;
    char txt[64], exp[32];
    if (r >= 0.05)
        snprintf(exp, sizeof exp, "%.0lf", r * 10.0);
    else
        snprintf(exp, sizeof exp, " ");
    snprintf(txt, sizeof txt, "%.0f", k);
    double need = 2.0 * s * (double)strlen(txt) / MMAX;
    int pos;
    double minlen;
    platzierung(mode, need, k, need, &pos, &minlen);
    return OliMassketteCharExp(x1, y1, x2, y2, s, txt, exp, minlen, pos);
}

double OliMasskette_delta_mm(double x1, double y1, double x2, double y2, double delta, double s, int mode)
{
    // Moves both ends by delta along the left normal of the direction from the first point to the
    // second.
    double phi = atan2(y2 - y1, x2 - x1);
    double dx = -sin(phi) * delta, dy = cos(phi) * delta;
    return OliMasskette_mm(x1 + dx, y1 + dy, x2 + dx, y2 + dy, s, mode);
}

// Copies of the points are projected onto line g and sorted by x, or by y when g is vertical to
// five places. The sort flag comes from the direction in which g's ends run, and each neighbouring
// pair is dimensioned; the caller's arrays stay unchanged.
void OliMasskettePolygon(int n, const double *x, const double *y, double gx1, double gy1, double gx2,
                         double gy2, double s)
{
    if (n < 2 || !OliMasstabGueltig())
        return;
    double *px = NULL, *py = NULL;
    int *idx = NULL;
    iReallocCopyDouble(n, &px, x);
    iReallocCopyDouble(n, &py, y);
    idx = (int *)iRealloc_(NULL, (size_t)n * sizeof(int), 1);
    ProjektionPolygonGeradeKoord(n, px, py, gx1, gy1, gx2, gy2);
    if (roundXY(fabs(gx2 - gx1), 5) != 0.0)
        SortIndex(n, px, idx, gx2 > gx1);
    else
        SortIndex(n, py, idx, gy2 > gy1);
    for (int i = 0; i + 1 < n; i++)
        OliMasskette(px[idx[i]], py[idx[i]], px[idx[i + 1]], py[idx[i + 1]], s);
    iFreeN_(&px);
    iFreeN_(&py);
    iFreeN_(&idx);
}

// On success the chain owns the point. If the array did not grow to hold it at the end, the point
// is freed and 0 returned.
int Add_Point_to_Sorted_Masskette(PtrArray *a, double x, double y)
{
    if (!a)
        return 0;
    MASSKETTE_PUNKT *p = (MASSKETTE_PUNKT *)KVXMalloc(sizeof(MASSKETTE_PUNKT));
    if (!p)
        return 0;
    p->x = x;
    p->y = y;
    int n = PtrArrayLength(a);
    SetPtrArrayElement(a, n, p);
    if (PtrArrayLength(a) != n + 1 || GetPtrArrayElement(a, n) != p) {
        KVXFree(p);
        return 0;
    }
    return 1;
}

static int vergleich(double a, double b)
{
    // The larger value sorts first; each _Spiegel comparer gives the reverse.
    return a > b ? -1 : (a < b ? 1 : 0);
}

int fct_sort_Masskette_H(const void *a, const void *b)
{
    return vergleich(((const MASSKETTE_PUNKT *)a)->x, ((const MASSKETTE_PUNKT *)b)->x);
}

int fct_sort_Masskette_H_Spiegel(const void *a, const void *b)
{
    return -fct_sort_Masskette_H(a, b);
}

int fct_sort_Masskette_V(const void *a, const void *b)
{
    return vergleich(((const MASSKETTE_PUNKT *)a)->y, ((const MASSKETTE_PUNKT *)b)->y);
}

int fct_sort_Masskette_V_Spiegel(const void *a, const void *b)
{
    return -fct_sort_Masskette_V(a, b);
}

/* The chain owns its points: every point still in it is freed with the slots. */
static void kette_freigeben(PtrArray *a)
{
    for (int i = 0; i < PtrArrayLength(a); i++) {
        void *p = GetPtrArrayElement(a, i);
        if (p)
            KVXFree(p);
    }
    FreePtrArray(a);
}

static double segment(double x1, double y1, double x2, double y2, const char *unit, double s, double u,
                      int mode)
{
    // Unit cm with a u near zero gives no dimension. Unit mm has its own text; anything else,
    // including null, gets the metre text.
    if (unit && strcmp(unit, "cm") == 0) {
        if (u > -0.00001 && u < 0.00001)
            return 0.0;
        return OliMasskette_cm(x1, y1, x2, y2, s, u, mode);
    }
    if (unit && strcmp(unit, "mm") == 0)
        return OliMasskette_mm(x1, y1, x2, y2, s, mode);
    return OliMasskette(x1, y1, x2, y2, s);
}

/* Number of points at the front of a sorted chain (null slots sort last). */
static int punkte_vorne(const PtrArray *a)
{
    int m = 0;
    while (m < PtrArrayLength(a) && GetPtrArrayElement(a, m))
        m++;
    return m;
}

/* Dimensions every pair of neighbours of a sorted chain and frees the front
 * point of each pair. Chains along an axis (art 0 along x, 1 along y) merge
 * neighbours closer than 0.00001 and put the dimension on the line at pos;
 * a chain along a line (art 2) dimensions the points where they are. */
static double kette_bemassen(PtrArray *a, int art, double pos, const char *unit, double s, double u, int mode)
{
    int m = punkte_vorne(a);
    double result = 0.0;
    for (int i = 0; i + 1 < m; i++) {
        MASSKETTE_PUNKT *p = (MASSKETTE_PUNKT *)GetPtrArrayElement(a, i);
        MASSKETTE_PUNKT *q = (MASSKETTE_PUNKT *)GetPtrArrayElement(a, i + 1);
        double v = 0.0;
        if (art == 2) {
            v = segment(p->x, p->y, q->x, q->y, unit, s, u, mode);
        } else if (art == 0 && fabs(q->x - p->x) >= 0.00001) {
            // Both points move onto the line at pos, so the next pair starts from the moved point.
            p->y = q->y = pos;
            v = segment(p->x, pos, q->x, pos, unit, s, u, mode);
        } else if (art == 1 && fabs(q->y - p->y) >= 0.00001) {
            p->x = q->x = pos;
            v = segment(pos, p->y, pos, q->y, unit, s, u, mode);
        }
        // The largest text offset of all segments is returned.
        if (v > result)
            result = v;
        KVXFree(p);
        SetPtrArrayElement(a, i, NULL);
    }
    // Frees the last point, any slots left and the array itself; the chain is gone after this.
    kette_freigeben(a);
    return result;
}

double Plot_Sorted_Masskette(PtrArray *a, const char *unit, int type, double pos, double s, double u,
                             int mode)
{
    if (!a)
        return 0.0;
    PtrArrayCompare cmp = NULL;
    switch (type) {
    case 0: cmp = fct_sort_Masskette_H; break;
    case 1: cmp = fct_sort_Masskette_V; break;
    case 2: cmp = fct_sort_Masskette_H_Spiegel; break;
    case 3: cmp = fct_sort_Masskette_V_Spiegel; break;
    default: break;
    }
    // Fewer than two points frees the chain, even for an unknown type.
    if (PtrArrayLength(a) < 2) {
        kette_freigeben(a);
        return 0.0;
    }
    /* A chain of an unknown kind is not drawn; its points stay with the caller. */
    if (!cmp)
        return 0.0;
    SortPtrArray(a, cmp);
    return kette_bemassen(a, type == 0 || type == 2 ? 0 : 1, pos, unit, s, u, mode);
}

double Plot_Sorted_Masskette_diag(PtrArray *a, const char *unit, double xl, double yl, double angle,
                                  double s, double u, int mode)
{
    if (!a)
        return 0.0;
    if (PtrArrayLength(a) < 2) {
        kette_freigeben(a);
        return 0.0;
    }
    // Each point is turned by TransformXYL into the frame of angle, given the y of the turned (xl,
    // yl), and turned by TransformXYR. The points are then sorted and dimensioned where they lie.
    TransformXYL(&xl, &yl, 1, 0.0, 0.0, angle, 1.0);
    for (int i = 0; i < PtrArrayLength(a); i++) {
        MASSKETTE_PUNKT *p = (MASSKETTE_PUNKT *)GetPtrArrayElement(a, i);
        if (!p)
            continue;
        TransformXYL(&p->x, &p->y, 1, 0.0, 0.0, angle, 1.0);
        p->y = yl;
        TransformXYR(&p->x, &p->y, 1, 0.0, 0.0, angle, 1.0);
    }
    SortPtrArray(a, fct_sort_Masskette_H_Spiegel);
    return kette_bemassen(a, 2, 0.0, unit, s, u, mode);
}
