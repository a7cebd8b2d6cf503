/* Point loads, line loads and trapezoidal loads: rows of arrows with filled
 * heads pointing down onto the member, an upper line over their tails and
 * the value in a filled box. The arrow count depends on the length on paper,
 * so the line loads need a drawing with a usable scale. */
#include "oli/olilast.h"
#include "oli/olifarbe.h"
#include "oli/olilinie.h"
#include "oli/olipfeil.h"
#include "oli/oliplot.h"
#include "oli/olirechteck.h"
#include "oli/olizeichentext.h"

#include <limits.h>
#include <math.h>
#include <string.h>

#include "base/kvxutil.h"

/* Opening lines of every load symbol: symbol kind, solid lines, head fill. */
static void last_kopf(void)
{
    CFprintf(OFP, " 4 %d\n", 2);
    OliSetLinePatternTyp(0);
    OliSetFillStyle(55);
}

static void last_text(double texthoehe)
{
    CFprintf(OFP, " 13 %lf\n", texthoehe);
    CFprintf(OFP, " 8 %d\n", 6);
}

/* Point load: shaft from the head's base to the tail, filled head, text. */
static void punktlast(double x, double y, double L, const char *text, int vertikal)
{
    OliPushState();
    if (YRICHTUNG == 2)
        L = -L;
    double l = 0.15 * L;
    last_kopf();
    if (vertikal) {
        OliLine(x, y + l, x, y + L);
        if (FILLING_ON) {
            double px[3] = {x, x + l / 2.0, x - l / 2.0}, py[3] = {y, y + l, y + l};
            OliPolyFill(3, px, py);
        }
    } else {
        OliLine(x + l, y, x + L, y);
        if (FILLING_ON) {
            double px[3] = {x, x + l, x + l}, py[3] = {y, y + l / 2.0, y - l / 2.0};
            OliPolyFill(3, px, py);
        }
    }
    CFprintf(OFP, " 13 %lf\n", 0.22);
    CFprintf(OFP, " 8 %d\n", 6);
    if (vertikal)
        OliTextAlignFormatiert(x, y + L + 1.5 * l, 4, 4, text);
    else
        OliTextAlignFormatiert(x + L + 1.5 * l, y, 2, 4, text);
    OliPopState();
}

void OliVertikallast(double x, double y, double L, const char *text)
{
    punktlast(x, y, L, text, 1);
}

void OliHorizontallast(double x, double y, double L, const char *text)
{
    punktlast(x, y, L, text, 0);
}

/* The number of steps between the arrows of a load along x: the length on
 * paper times the arrows per centimetre. 0 where the drawing has no usable
 * scale or the count does not fit an int. */
static int last_schritte(double dx, double pro_cm, int *schritte)
{
    if (!OliMasstabGueltig())
        return 0;
    double c = dx * MMAX * pro_cm + 0.0001;
    if (!(c > (double)INT_MIN && c < (double)INT_MAX))
        return 0;
    *schritte = (int)c;
    return 1;
}

/* One arrow of a line load pointing along winkel, tip at (x, y), shaft q. */
static void last_pfeil(double x, double y, double winkel, double q, double *px, double *py)
{
    double h = 0.15 * q;
    OliPfeilForm(x, y, winkel, q, h, h, px, py);
    OliSetFillStyle(55);
    OliLine(px[4], py[4], px[3], py[3]);
    if (FILLING_ON)
        OliPolyFill(3, px, py);
}

/* The value of a line load in a filled box centred at (x, y). */
static void last_wert(double x, double y, double texthoehe, const char *label)
{
    if (!label)
        label = "";
    double hh = 1.3 * texthoehe / MMAX / 2.0;
    double bb = strlen(label) * texthoehe / MMAX * 0.75 / 2.0;
    OliRechteckFill(x - bb, y - hh, x + bb, y + hh);
    OLIALPHATEXT = 0.0;
    OliTextZentriert(x, y, label);
}

void Oli_LinienlastV(double x1, double y1, double x2, double y2, double q, double texthoehe,
                     const char *label)
{
    if (fabs(x2 - x1) < 1e-5)
        return;
    /* one arrow per 0.2 cm of paper, at least three */
    int c;
    if (!last_schritte(x2 - x1, 5.0, &c))
        return;
    int pfeile = c < 2 ? 3 : c + 1;
    int g = pfeile - 1;
    double sx = (x2 - x1) / g, sy = (y2 - y1) / g;

    OliPushState();
    last_kopf();
    last_text(texthoehe);
    double x = x1, y = y1;
    for (int i = 0; i < pfeile; i++) {
        double px[6], py[6];
        OliPushState();
        last_pfeil(x, y, 3.0 * M_PI / 2.0, q, px, py);
        last_text(texthoehe);
        OLIALPHATEXT = 0.0;
        OliTextAlign(px[5], py[5], 0, 4, "");
        OliPopState();
        x += sx;
        y += sy;
    }
    OliLine(x1, y1, x2, y2);
    OliLine(x1, y1 + q, x2, y2 + q);
    CFprintf(OFP, " 20  0\n");
    last_wert((x1 + x2) / 2.0, (y1 + y2 + q) / 2.0, texthoehe, label);
    OliPopState();
}

void Oli_LastTrapezG(double x1, double y1, double x2, double y2, double q1, double q2, double texthoehe,
                     const char *label)
{
    if (fabs(x2 - x1) < 1e-5)
        return;
    /* one arrow per 2 cm of paper, at least three */
    int g;
    if (!last_schritte(x2 - x1, 0.5, &g))
        return;
    if (g < 2)
        g = 2;
    if (YRICHTUNG == 2) {
        q1 = -q1;
        q2 = -q2;
    }
    double sx = (x2 - x1) / g, sy = (y2 - y1) / g, dq = (q2 - q1) / g;

    OliPushState();
    double q = q1;
    last_kopf();
    last_text(texthoehe);
    double x = x1, y = y1;
    for (int i = 0; i <= g; i++) {
        double px[6], py[6];
        OliPushState();
        last_pfeil(x, y, -M_PI / 2.0, q, px, py);
        OliPopState();
        q += dq;
        x += sx;
        y += sy;
    }
    OliLine(x1, y1, x2, y2);
    OliLine(x1, y1 + q1, x2, y2 + q2);
    CFprintf(OFP, " 20  0\n");
    double r = q1 + (g + 1) * dq;
    last_wert((x1 + x2) / 2.0, (y1 + y2 + r) / 2.0, texthoehe, label);
    OliPopState();
}
