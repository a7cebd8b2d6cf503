/* Axis-parallel rectangles: outlines as four lines, filled rectangles as one
 * opcode 24 line ordered by the window's directions, boxed texts and the
 * fill-pattern chart. */
#include "oli/olirechteck.h"
#include "oli/olifarbe.h"
#include "oli/olilinie.h"
#include "oli/oliplan.h"
#include "oli/oliplot.h"
#include "oli/olitxt.h"
#include "oli/olizeichentext.h"

#include <limits.h>
#include <math.h>
#include <stdlib.h>
#include <string.h>

#include "base/kvxutil.h"
#include "base/projfile.h"
#include "platform/velkwin.h"

// The outline is four separate lines, so the corners may come in any order.
void OliRechteck(double x1, double y1, double x2, double y2)
{
    OliLine(x1, y1, x1, y2);
    OliLine(x1, y2, x2, y2);
    OliLine(x2, y2, x2, y1);
    OliLine(x2, y1, x1, y1);
}

// (x, y) is the centre; w and h are the full width and height.
void OliRechteckSP(double x, double y, double w, double h)
{
    OliRechteck(x - w / 2.0, y - h / 2.0, x + w / 2.0, y + h / 2.0);
}

static void tauschen(double *a, double *b)
{
    double t = *a;
    *a = *b;
    *b = t;
}

/* Turns both corners and orders them so that the first corner lies where the
 * window starts in x and y. */
static void ecken_ordnen(double *x1, double *y1, double *x2, double *y2)
{
    // The corners are turned first, so the ordering applies to the turned points. XRICHTUNG 1 puts
    // the smaller x first, 3 the larger, and YRICHTUNG 0 or 2 does the same for y; other values
    // keep the order.
    OliDrehePunkt(x1, y1);
    OliDrehePunkt(x2, y2);
    if ((XRICHTUNG == 1 && *x1 > *x2) || (XRICHTUNG == 3 && *x1 < *x2))
        tauschen(x1, x2);
    if ((YRICHTUNG == 0 && *y1 > *y2) || (YRICHTUNG == 2 && *y1 < *y2))
        tauschen(y1, y2);
}

/* The outer ring of a filled rectangle in the plan file; the closing edge
 * carries four decimals. */
static void plan_rechteck_ring(double x1, double y1, double x2, double y2)
{
    // ip is read before the edges so the last edge can point back to the first point and close the
    // ring.
    int first = ip;
    OliPlanKante(OLIPLAN_KANTE, x1, OliPlanY(y1), ip + 1);
    OliPlanKante(OLIPLAN_KANTE, x1, OliPlanY(y2), ip + 1);
    OliPlanKante(OLIPLAN_KANTE, x2, OliPlanY(y2), ip + 1);
    OliPlanKante(OLIPLAN_KANTE_4, x2, OliPlanY(y1), first);
}

void OliRechteckFill(double x1, double y1, double x2, double y2)
{
    // The extent is widened with the unturned corners, before ecken_ordnen changes them.
    OliWkErweitern(x1, y1, x2, y2);
    ecken_ordnen(&x1, &y1, &x2, &y2);
    // Opcode 24 gets x1, y2, x2, y1 after ordering, each scaled by MX or MY.
    CFprintf(OFP, " 24  %lf %lf %lf %lf\n", x1 * MX, y2 * MY, x2 * MX, y1 * MY);
    // A plan area is written only with an open plan file and a non-negative pattern.
    if (PFP && MUSTER >= 0) {
        CFprintf(PFP, "-area / 0 %d\n %d", MUSTER, 4);
        plan_rechteck_ring(x1, y1, x2, y2);
    }
}

void OliRechteckFillSP(double x, double y, double w, double h)
{
    OliRechteckFill(x - w / 2.0, y - h / 2.0, x + w / 2.0, y + h / 2.0);
}

void OliRechteckFehlFill(double x1, double y1, double x2, double y2, double ox1, double oy1, double ox2,
                         double oy2)
{
    OliWkErweitern(x1, y1, x2, y2);
    ecken_ordnen(&x1, &y1, &x2, &y2);
    CFprintf(OFP, " 24  %lf %lf %lf %lf\n", x1 * MX, y2 * MY, x2 * MX, y1 * MY);
    // The opening is filled in style 0 over the outer fill.
    OliSetFillStyle(0);

    OliDrehePunkt(&ox1, &oy1);
    OliDrehePunkt(&ox2, &oy2);
    // The opening is ordered by plain min/max, not by the window's directions.
    if (ox1 > ox2)
        tauschen(&ox1, &ox2);
    if (oy1 > oy2)
        tauschen(&oy1, &oy2);
    double xlo = x1 < x2 ? x1 : x2, xhi = x1 < x2 ? x2 : x1;
    double ylo = y1 < y2 ? y1 : y2, yhi = y1 < y2 ? y2 : y1;
    // Only an opening strictly inside the outer rectangle is drawn or written to the plan; a
    // touching or crossing one is dropped.
    int offen = ox1 > xlo && ox1 < xhi && ox2 > xlo && ox2 < xhi && oy1 > ylo && oy1 < yhi && oy2 > ylo &&
                oy2 < yhi;
    if (offen)
        CFprintf(OFP, " 24  %lf %lf %lf %lf\n", ox1 * MX, oy2 * MY, ox2 * MX, oy1 * MY);

    if (PFP && MUSTER >= 0) {
        CFprintf(PFP, "-area / %d %d\n %d", offen ? 1 : 0, MUSTER, 4);
        plan_rechteck_ring(x1, y1, x2, y2);
        if (offen) {
            double ox[4] = {ox1, ox1, ox2, ox2};
            double oy[4] = {oy1, oy2, oy2, oy1};
            CFprintf(PFP, " %d", 4);
            OliPlanRing(OLIPLAN_KANTE, 4, ox, oy);
        }
    }
}

/* A text centred in a filled and outlined box sized to it; f is the half
 * height of the box in world units. */
static void text_im_kasten(double x, double y, double f, const char *s)
{
    // Pushing the state restores the caller's fill style after the box is drawn in style 0.
    OliPushState();
    OliSetFillStyle(0);
    double n = (double)strlen(s);
    // The half width grows with the byte count: "12" with f = 0.2 gives g = 0.32, and "1" gives g
    // = 0.2.
    double g = n > 1.1 ? f * 0.8 * n : f * n;
    OliRechteckFill(x - g, y - f, x + g, y + f);
    OliRechteck(x - g, y - f, x + g, y + f);
    OliTextZentriert(x, y, s);
    OliPopState();
}

void OliTextRechteck(double x, double y, double h, const char *s)
{
    /* without a scale the box has no world size */
    if (!OliMasstabGueltig())
        return;
    if (!s)
        s = "";
    CFprintf(OFP, " 13 %lf\n", h);
    // Dividing by MY turns paper height into world units. With h = 0.3 and MY = 2, f is 0.12.
    text_im_kasten(x, y, 0.8 * h / MY, s);
}

void OliTextRechteckNr(double x, double y, double h, int nr)
{
    char buf[16];
    snprintf(buf, sizeof buf, "%d", nr);
    OliTextRechteck(x, y, h, buf);
}

void OliRechteckText(double x, double y, double h, double m, const char *s)
{
    // m takes the place of MY; an m of 0 makes f non-finite and nothing is drawn.
    double f = 0.8 * h / m;
    if (!isfinite(f))
        return;
    if (!s)
        s = "";
    CFprintf(OFP, " 4 %d\n", 2);
    text_im_kasten(x, y, f, s);
}

void OliKonturauswahl(FILE *f)
{
    OliTxtZeile(f, "%s", "╬bAuswahl an Füllmustern zur Schichtdarstelllung im Ausdruck:");
    StartMasOliPlot(f, 0.0, 26.0, 15.0, 0.0, 1.0, 0.0, NULL);
    double X = 0.0, Y = 0.0;
    // Sixty-five patterns, 0 to 64, six to a row at X = 0 to 12.5; a box at X 12.5 ends the row.
    // That gives ten full rows and a last row of five.
    for (int i = 0; i <= 64; i++) {
        char nr[16];
        OliSetFillStyle(i);
        OliRechteckFill(X, Y, X + 2.5, Y + 2.0);
        OliLine(X, Y, X, Y + 2.0);
        OliLine(X, Y, X + 2.5, Y);
        OliLine(X + 2.5, Y, X + 2.5, Y + 2.0);
        OliLine(X, Y + 2.0, X + 2.5, Y + 2.0);
        OliSetFillStyle(0);
        // A small square of style 0 lies under each number.
        OliRechteckFill(X + 1.0, Y + 0.75, X + 1.5, Y + 1.25);
        snprintf(nr, sizeof nr, "%d", i);
        OliRTextZentriert(X + 1.25, Y + 1.0, nr);
        if (X >= 12.5) {
            X = 0.0;
            Y += 2.0;
        } else {
            X += 2.5;
        }
    }
    CFprintf(f, " -1\n");
}

int OliKonturauswahlView(void)
{
    // The chart is written to the project's .TMP file and closed before it is shown.
    FILE *f = OpenProjectFILE(".TMP", "w");
    if (!f)
        return 0;
    OliKonturauswahl(f);
    fclose(f);
    /* the chart's block made the closed file the drawing stream */
    if (OFP == f)
        OFP = NULL;
    const char *name = ProjectFileName(".TMP");
    if (!name)
        return 0;
    char full[PATH_MAX];
    char shown[262];
    // If realpath fails, the name is used as given; it is then cut to 261 bytes plus a terminator.
    if (!realpath(name, full))
        snprintf(full, sizeof full, "%s", name);
    size_t len = strlen(full);
    if (len > sizeof shown - 1)
        len = sizeof shown - 1;
    memcpy(shown, full, len);
    shown[len] = 0;
    return Quick_OLI_View(ProjectName(), shown);
}
