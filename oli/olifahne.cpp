/* Text flags and weld labels: the flag line is as long as its trimmed text,
 * and the leader runs to the nearer end of it. Their text is handed on as
 * formatted once, so only "%%" becomes "%" there. Bold texts are four
 * upright copies 0.01 cm apart. All sizes are paper sizes, so nothing is
 * drawn in a drawing without a usable scale. */
#include "oli/olifahne.h"
#include "oli/olifarbe.h"
#include "oli/olilinie.h"
#include "oli/oliplan.h"
#include "oli/oliplot.h"
#include "oli/olizeichentext.h"

#include <stdarg.h>
#include <stdio.h>
#include <string.h>

#include "base/kvxstring.h"
#include "base/kvxutil.h"

/* Leader from P1 to the nearer end of the flag line, then the flag line;
 * 1 when the leader took the far end xe. */
static int fahne_linien(double x1, double y1, double x2, double y2, double xe)
{
    double d2 = (x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2);
    double de = (x1 - xe) * (x1 - xe) + (y1 - y2) * (y1 - y2);
    int am_ende = d2 > de;
    OliLine(x1, y1, am_ende ? xe : x2, y2);
    OliLine(x2, y2, xe, y2);
    return am_ende;
}

/* The text flag: the leader, the line as long as the text plus one
 * character and the text above it at the end the leader took. */
static void text_fahne(double x1, double y1, double x2, double y2, double h, const char *text, int n)
{
    double xe = x2 + (n + 1) * h / MY;
    if (PFP) {
        SetzeLinetypePlan(0);
        SetzePenPlan(0);
        SetzeMusterPlan(5);
        SetzeFontPlan(4);
    }
    int am_ende = fahne_linien(x1, y1, x2, y2, xe);
    /* the text stays above the line on paper */
    double yt = MASSKETTE_TXT_SPIEGELN ? y2 - 0.2 * h / MY : y2 + 0.2 * h / MY;
    if (am_ende)
        OliTextAlignFormatiert(xe - 0.6 * h / MY, yt, 2, 1, text);
    else
        OliTextAlignFormatiert(x2 + 0.6 * h / MY, yt, 2, 3, text);
}

/* The weld label: the text at the start of the line, then (symbol 0) the
 * triangle of a fillet weld behind it. */
static void naht_fahne(double x1, double y1, double x2, double y2, int symbol, double h, const char *text,
                       int n)
{
    double w = n * h;
    CFprintf(OFP, " 13 %lf\n", h);
    double xe = x2 + (n + 2) * 0.82 * h / MY;
    fahne_linien(x1, y1, x2, y2, xe);
    double s = MASSKETTE_TXT_SPIEGELN ? -h : h;
    double yt = y2 + 0.2 * s / MY;
    OliTextAlignFormatiert(x2 + 0.1 * h / MY, yt, 2, 3, text);
    OliSetFillStyle(1);
    if (symbol == 0) {
        double t = x2 + 0.96 * w / MY;
        double px[3] = {t, t + h / MY, t}, py[3] = {yt, yt, yt + s / MY};
        if (PFP)
            SetzeMusterPlan(0);
        if (FILLING_ON)
            OliPolyFill(3, px, py);
        CFprintf(OFP, " 4 %d\n", 2);
        OliLine(px[0], py[0], px[1], py[1]);
        OliLine(px[1], py[1], px[2], py[2]);
        OliLine(px[0], py[0], px[2], py[2]);
    }
}

/* Both flags: the text formatted and trimmed of trailing blanks, drawn in a
 * pushed state with solid lines; symbol < 0 makes a text flag. */
static void fahne(double x1, double y1, double x2, double y2, int symbol, double h, const char *fmt,
                  va_list ap)
{
    if (!OliMasstabGueltig())
        return;
    char text[256];
    vsnprintf(text, sizeof text, fmt ? fmt : "", ap);
    OliPushState();
    CFprintf(OFP, " 4 %d\n", 1);
    OliSetLinePatternTyp(0);
    strtrimr(text);
    int n = (int)strlen(text);
    if (symbol < 0)
        text_fahne(x1, y1, x2, y2, h, text, n);
    else
        naht_fahne(x1, y1, x2, y2, symbol, h, text, n);
    OliPopState();
}

void OliTextFahne(double x1, double y1, double x2, double y2, double h, const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    fahne(x1, y1, x2, y2, -1, h, fmt, ap);
    va_end(ap);
}

void OliSchweissnahtBeschriftung(double x1, double y1, double x2, double y2, int symbol, double h,
                                 const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    /* any symbol other than 0 means no triangle */
    fahne(x1, y1, x2, y2, symbol == 0 ? 0 : 1, h, fmt, ap);
    va_end(ap);
}

void OliRBoldText(double x, double y, const char *text)
{
    if (!OliMasstabGueltig())
        return;
    OliPlanGruppe(1);
    double dx = 0.01 / MX, dy = 0.01 / MY;
    OliRText(x, y, text);
    OliRText(x + dx, y, text);
    OliRText(x, y + dy, text);
    OliRText(x + dx, y + dy, text);
    OliPlanGruppe(0);
}
