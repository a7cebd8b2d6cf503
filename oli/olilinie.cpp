/* Lines, polylines, filled polygons and bars: the document's opcode lines in
 * paper centimetres and the plan file's entities in world units. The caller's
 * point arrays are only read; the turned points live in copies. */
#include "oli/olilinie.h"
#include "oli/olifarbe.h"
#include "oli/oliplan.h"
#include "oli/oliplot.h"

#include <math.h>

#include "base/igeo2d.h"
#include "base/kvxalloc.h"
#include "base/kvxutil.h"

// Angle step for the 32 points that OliKreisZeile writes.
static const double PI_16 = 0.19634954084936207;

// Grows the extent with the unturned ends, then turns them by the drawing's rotation. Opcode 1
// gets the turned ends scaled by MX and MY to paper; the plan file gets them in world units.
void OliLine(double x1, double y1, double x2, double y2)
{
    OliWkErweitern(x1, y1, x2, y2);
    OliDrehePunkt(&x1, &y1);
    OliDrehePunkt(&x2, &y2);
    CFprintf(OFP, " 1  %lf %lf %lf %lf\n", x1 * MX, y1 * MY, x2 * MX, y2 * MY);
    OliPlanLinie(x1, y1, x2, y2);
}

// A negative n draws an open polyline of |n| points, and a positive n also closes it from the last
// point back to the first. Under two points nothing is drawn. Example: n = -3 gives segments 0-1
// and 1-2, and n = 3 adds 0-2.
int OliPoly(int n, const double *x, const double *y)
{
    int m = n < 0 ? -n : n;
    if (m < 2)
        return n;
    for (int i = 0; i + 1 < m; i++)
        OliLine(x[i], y[i], x[i + 1], y[i + 1]);
    if (n > 0)
        OliLine(x[0], y[0], x[n - 1], y[n - 1]);
    return n;
}

static void extent_punkte(int n, const double *x, const double *y)
{
    for (int i = 0; i < n; i++)
        OliWkErweitern(x[i], y[i], x[i], y[i]);
}

/* Counted copies of a point list, turned by the drawing's rotation. */
static void gedrehte_kopie(int n, const double *x, const double *y, double **px, double **py)
{
    *px = NULL;
    *py = NULL;
    // A count of zero or less makes no copies and leaves both pointers null.
    if (n <= 0)
        return;
    iReallocCopyDouble(n, px, x);
    iReallocCopyDouble(n, py, y);
    TransformXYL(*px, *py, n, 0.0, 0.0, OLIALPHA, 1.0);
}

void OliFlaecheZeile(int n, const double *x, const double *y, const char *ende)
{
    CFprintf(OFP, " 18 %d", n);
    for (int i = 0; i < n; i++)
        CFprintf(OFP, " %lf %lf", x[i] * MX, y[i] * MY);
    CFprintf(OFP, "%s", ende);
}

void OliKreisZeile(double cx, double cy, double r)
{
    CFprintf(OFP, " 18 %d", 32);
    // Points at angles k * PI_16 for k = 0 to 31, each at radius r about the centre.
    for (int k = 0; k < 32; k++) {
        double t = k * PI_16;
        CFprintf(OFP, " %lf %lf", (cx + r * cos(t)) * MX, (cy + r * sin(t)) * MY);
    }
    CFprintf(OFP, "\n");
}

// With filling off nothing is written and the extent is not grown. The plan area is written only
// with a plan file open and MUSTER not negative; n is returned either way.
int OliPolyFill(int n, const double *x, const double *y)
{
    if (!FILLING_ON)
        return n;
    extent_punkte(n, x, y);
    double *px, *py;
    gedrehte_kopie(n, x, y, &px, &py);
    OliFlaecheZeile(n, px, py, " \n");
    if (PFP && MUSTER >= 0) {
        CFprintf(PFP, "-area / 0 %d\n %d", MUSTER, n);
        OliPlanRing(OLIPLAN_KANTE_FUELL, n, px, py);
    }
    iFreeN_(&px);
    iFreeN_(&py);
    return n;
}

void OliLineFill(double x1, double y1, double x2, double y2, double w, int outline)
{
    double a = WinkelSteigungGerade360(x1, y1, x2, y2);
    double l = sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
    // A bar w wide along x from 0 to the length, turned by the line's angle and placed at the
    // first end. Example: (0, 0) to (3, 4) with w = 1 gives a 5 by 1 bar centred on the line.
    double xs[4] = {0.0, l, l, 0.0};
    double ys[4] = {-w / 2.0, -w / 2.0, w / 2.0, w / 2.0};
    TransformXYR(xs, ys, 4, x1, y1, a, 1.0);
    if (FILLING_ON)
        OliPolyFill(4, xs, ys);
    if (outline)
        OliPoly(4, xs, ys);
}

// The hole rings lie back to back in hx and hy, hn[i] points each, and round holes get their
// radius from the area in ca. The plan area counts nh + nc holes.
void OliPolyFehlFill(int n, const double *x, const double *y, int nh, const int *hn, const double *hx,
                     const double *hy, int nc, const double *cx, const double *cy, const double *ca)
{
    extent_punkte(n, x, y);
    double *px, *py;
    gedrehte_kopie(n, x, y, &px, &py);
    OliFlaecheZeile(n, px, py, " \n");
    int flaeche = PFP && MUSTER >= 0;
    if (flaeche) {
        CFprintf(PFP, "-area / %d %d\n %d", nh + nc, MUSTER, n);
        OliPlanRing(OLIPLAN_KANTE, n, px, py);
    }
    iFreeN_(&px);
    iFreeN_(&py);
    // Every hole after this is written with fill style 0, and the style is not set back on return.
    OliSetFillStyle(0);

    int start = 0;
    for (int i = 0; i < nh; i++) {
        gedrehte_kopie(hn[i], hx + start, hy + start, &px, &py);
        OliFlaecheZeile(hn[i], px, py, " \n");
        if (flaeche) {
            CFprintf(PFP, " %d", hn[i]);
            OliPlanRing(OLIPLAN_KANTE, hn[i], px, py);
        }
        iFreeN_(&px);
        iFreeN_(&py);
        start += hn[i] > 0 ? hn[i] : 0;
    }
    for (int i = 0; i < nc; i++) {
        double r = sqrt(ca[i] * 0.3183098861837907);
        double mx = cx[i], my = cy[i];
        OliDrehePunkt(&mx, &my);
        OliKreisZeile(mx, my, r);
        if (flaeche) {
            CFprintf(PFP, " 2");
            OliPlanKreisKanten(mx, OliPlanY(my + r), OliPlanY(my - r), r);
        }
    }
}
