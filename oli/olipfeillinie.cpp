/* Arrow lines and section lines: both are sized on paper, so they need a
 * drawing with a usable scale, and both keep the drawing state by push and
 * pop around everything they set. */
#include "oli/olipfeillinie.h"
#include "oli/olifarbe.h"
#include "oli/olilinie.h"
#include "oli/oliplot.h"
#include "oli/olizeichentext.h"

#include <math.h>
#include <string.h>

#include "base/igeo2d.h"
#include "base/kvxutil.h"

static const char *oder_leer(const char *s)
{
    return s ? s : "";
}

void OliArrowLine(double x1, double y1, double x2, double y2, const char *text1, const char *text2)
{
    if (!OliMasstabGueltig())
        return;
    text1 = oder_leer(text1);
    text2 = oder_leer(text2);
    double h = 0.35 / MMAX;
    OliPushState();
    CFprintf(OFP, " 6 %lf\n", 0.017);

    double a = WinkelSteigungGerade(x1, y1, x2, y2);
    double c = cos(a), n = sin(a);
    /* Without a first text the second one stands in a gap of the line,
     * 0.125 cm of paper per character. */
    double g = text1[0] ? 0.0 : strlen(text2) * 0.25 / (4.0 * MMAX);
    double mx = (x1 + x2) / 2.0, my = (y1 + y2) / 2.0;
    OliLine(x1, y1, mx - g * c, my - g * n);
    OliLine(mx + g * c, my + g * n, x2, y2);

    const double spitze = M_PI / 10.0;
    OliLine(x1 + h * cos(a + spitze), y1 + h * sin(a + spitze), x1, y1);
    OliLine(x1 + h * cos(a - spitze), y1 + h * sin(a - spitze), x1, y1);
    OliLine(x2 - h * cos(a + spitze), y2 - h * sin(a + spitze), x2, y2);
    OliLine(x2 - h * cos(a - spitze), y2 - h * sin(a - spitze), x2, y2);

    OliSetTextRichtung(a);
    CFprintf(OFP, " 13 %lf\n", 0.25);
    double d = 0.2 / MY;
    OliTextZentriert(mx - d * n, my + d * c, text1);
    if (text1[0])
        OliTextZentriert(mx + d * n, my - d * c, text2);
    else
        OliTextZentriert(mx, my, text2);
    OliPopState();
}

/* Arrowhead of a section line: a filled triangle with its tip at t. */
static void schnitt_spitze(double tx, double ty, double k, double w1, double w2)
{
    double px[3] = {tx, tx + k * cos(w1), tx + k * cos(w2)};
    double py[3] = {ty, ty + k * sin(w1), ty + k * sin(w2)};
    OliPolyFill(3, px, py);
}

/* Label of a section line beyond the end of its tick. */
static void schnitt_label(double tx, double ty, double a, double s, const char *label)
{
    if (!label || !label[0])
        return;
    double e = (strlen(label) + 0.5) * 0.25 / (2.7 * MX);
    if (s < 0.0)
        e = -e;
    OliTextZentriert(tx - e * sin(a), ty + e * cos(a), label);
}

void OliSchnittlinie_cm(double x1, double y1, double x2, double y2, double s, const char *label1,
                        const char *label2)
{
    if (!OliMasstabGueltig())
        return;
    OliPushState();
    CFprintf(OFP, " 6 %lf\n", 0.025);
    CFprintf(OFP, " 38 %d %s %d\n", 4, "0.2 0.07 0.008 0.07", 0);

    double a = WinkelSteigungGerade(x1, y1, x2, y2);
    /* The ticks stand 2s cm of paper on the left normal (right for s < 0). */
    double t1x = x1 - 2.0 * s * sin(a) / MX, t1y = y1 + 2.0 * s * cos(a) / MY;
    double t2x = x2 - 2.0 * s * sin(a) / MX, t2y = y2 + 2.0 * s * cos(a) / MY;
    if (label1)
        OliLine(t1x, t1y, x1, y1);
    OliLine(x1, y1, x2, y2);
    if (label2)
        OliLine(x2, y2, t2x, t2y);

    OliSetFillStyle(64);
    OliSetLinePatternTyp(0);
    if (FILLING_ON) {
        double k = 0.26 / MMAX;
        if (s > 0.0)
            k = -k;
        if (label1)
            schnitt_spitze(t1x, t1y, k, a + 2.0 * M_PI / 3.0, a + M_PI / 3.0);
        if (label2)
            schnitt_spitze(t2x, t2y, -k, a - M_PI / 3.0, a - 2.0 * M_PI / 3.0);
    }

    CFprintf(OFP, " 13 %lf\n", 0.25);
    CFprintf(OFP, " 8 %d\n", 6);
    schnitt_label(t1x, t1y, a, s, label1);
    schnitt_label(t2x, t2y, a, s, label2);
    OliPopState();
}
