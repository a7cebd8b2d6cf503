/* Graphic blocks of the calculation document: block head, drawing state,
 * scale chooser and the one saved state slot of push and pop. */
#include "oli/oliplot.h"
#include "oli/oliplan.h"

#include <math.h>
#include <stdio.h>

#include "base/igeo2d.h"
#include "base/isort.h"
#include "base/iround.h"
#include "base/kvxutil.h"
#include "sheets/msg.h"

// Every block line goes to this file. OliSetNewFP and OliSetOldFP swap it.
FILE *OFP = NULL;
double MX = 0.0;
double MY = 0.0;
// The larger of the two scales; symbols use it for paper sizes in both axes.
double MMAX = 0.0;
double OLIALPHA = 0.0;
double OLIALPHATEXT = 0.0;
// -1 when exactly one window axis runs backwards. OliSetTextRichtung multiplies every text
// direction by it.
double OLIALPHATEXTVZ = 1.0;
int XRICHTUNG = 1;
int YRICHTUNG = 0;
int MASSKETTE_TXT_SPIEGELN = 0;
double Y0WIN = 0.0;
int UP = 0;
int IOLIFARBE = 1;
int FILLING_ON = 1;
// The starting values are inverted, so the first OliWkErweitern sets all four. Read before that,
// the box is 1e100 / -1e100.
double OLI_WK_X_MIN = 1e100;
double OLI_WK_Y_MIN = 1e100;
double OLI_WK_X_MAX = -1e100;
double OLI_WK_Y_MAX = -1e100;
double ALPHA_OLD = 0.0;
double ALPHATXT_OLD = 0.0;
FILE *OFPtmp = NULL;
// Ascending ratios. OliMasstabWaehlen returns an index into this list.
double IOLIPLOT_MASSTAEBE[18] = {5,   10,  25,  50,  75,  100, 125, 150,  175,
                                 200, 250, 300, 350, 400, 500, 750, 1000, 1500};

void StartMasOliPlotMXY(FILE *file, double x1, double y1, double x2, double y2, double mx, double my,
                        double alpha, OLIPLOTKOPF *head)
{
    /* A scale or turn that is not a number would carry into every written
     * coordinate; such a scale counts as none, such a turn as no turn. */
    if (!isfinite(mx))
        mx = 0.0;
    if (!isfinite(my))
        my = 0.0;
    if (!isfinite(alpha))
        alpha = 0.0;
    // UP starts at 0 for every block.
    UP = 0;
    OFP = file;
    MX = mx;
    MY = my;
    MMAX = mx > my ? mx : my;
    OLIALPHA = alpha;
    OLIALPHATEXT = 0.0;

    /* A turned drawing gets the box of its turned corners as window; each
     * axis keeps the direction the caller gave it. */
    if (roundXY(fabs(alpha), 3) != 0.0) {
        double xs[4] = {x1, x2, x2, x1};
        double ys[4] = {y1, y1, y2, y2};
        TransformXYL(xs, ys, 4, 0.0, 0.0, alpha, 1.0);
        double xmin = xs[MinMax(4, xs, 0)], xmax = xs[MinMax(4, xs, 1)];
        double ymin = ys[MinMax(4, ys, 0)], ymax = ys[MinMax(4, ys, 1)];
        // A backwards axis stays backwards: x 10 → 0 takes the turned box's maximum as x1.
        if (x2 > x1) {
            x1 = xmin;
            x2 = xmax;
        } else {
            x1 = xmax;
            x2 = xmin;
        }
        if (y2 > y1) {
            y1 = ymin;
            y2 = ymax;
        } else {
            y1 = ymax;
            y2 = ymin;
        }
    }
    // OliPlanY mirrors about this sum.
    Y0WIN = y1 + y2;

    int yup = y2 > y1;
    // Equal coordinates count as backwards, giving 3 and 2.
    XRICHTUNG = x2 > x1 ? 1 : 3;
    YRICHTUNG = yup ? 0 : 2;
    MASSKETTE_TXT_SPIEGELN = yup ? 0 : 1;
    if (x2 > x1)
        OLIALPHATEXTVZ = yup ? 1.0 : -1.0;
    else
        OLIALPHATEXTVZ = yup ? -1.0 : 1.0;

    if (head) {
        // For each group of three, flags tell which texts are present, then only those texts
        // follow, each cut to 79 characters.
        CFprintf(OFP, "#SHOWGRAFIC\n %d %d %d\n", head->text[0][0] != 0, head->text[1][0] != 0,
                 head->text[2][0] != 0);
        for (int i = 0; i < 3; i++)
            if (head->text[i][0])
                CFprintf(OFP, " %.79s\n", head->text[i]);
        CFprintf(OFP, " %d %d %d\n", head->text[3][0] != 0, head->text[4][0] != 0, head->text[5][0] != 0);
        for (int i = 3; i < 6; i++)
            if (head->text[i][0])
                CFprintf(OFP, " %.79s\n", head->text[i]);
    } else {
        CFprintf(OFP, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n");
    }
    CFprintf(OFP, "%d\n", -1);
    // The window is written in paper units, each axis multiplied by its own scale.
    CFprintf(OFP, "%lf %lf %lf %lf\n", x1 * MX, x2 * MX, y1 * MY, y2 * MY);
}

void StartMasOliPlot(FILE *file, double x1, double y1, double x2, double y2, double m, double alpha,
                     OLIPLOTKOPF *head)
{
    StartMasOliPlotMXY(file, x1, y1, x2, y2, m, m, alpha, head);
}

int OliMasstabWaehlen(double a, double b, double c, double d)
{
    // f is the smaller of a/(100c) and b/(100d). The first scale with f > 1/scale is chosen: for f
    // 0.015, 1:50 needs more than 0.02 and fails, while 1:75 gives 0.0133 and index 4.
    double fy = b / (d * 100.0), fx = a / (c * 100.0);
    double f = fy < fx ? fy : fx;
    /* A ratio that is not a number (0 over 0) fits at no scale and is reported. */
    for (int i = 0; i < 18; i++)
        if (f > 1.0 / IOLIPLOT_MASSTAEBE[i])
            return i;
    // Reached when f is at most 1/1500, or is not a number; the result is then -1.
    MsgModeSet(0);
    Msg("%s", "Benötigter Maßstab für Darstellung in der Druckliste zu klein!\n"
              "  -> Geometriedaten überprüfen und korrigieren.");
    return -1;
}

void OliDrehePunkt(double *x, double *y)
{
    TransformXYL(x, y, 1, 0.0, 0.0, OLIALPHA, 1.0);
}

void MasOliTransformation(double x, double y, double *px, double *py)
{
    // The point is turned first, then each axis is scaled; a null output pointer is skipped.
    OliDrehePunkt(&x, &y);
    if (px)
        *px = x * MX;
    if (py)
        *py = y * MY;
}

static double welt_laenge(double cm, double m)
{
    // A zero scale gives an infinite length and 0/0 gives NaN; both become 0.
    double v = cm / m;
    return isfinite(v) ? v : 0.0;
}

void OliCM2WK(double cm, double *wx, double *wy)
{
    if (wx)
        *wx = welt_laenge(cm, MX);
    if (wy)
        *wy = welt_laenge(cm, MY);
}

int OliMasstabGueltig(void)
{
    // Also refuses scales that are not zero but whose reciprocal overflows.
    return MX != 0.0 && MY != 0.0 && MMAX != 0.0 && isfinite(1.0 / MX) && isfinite(1.0 / MY) &&
           isfinite(1.0 / MMAX);
}

double OliRichtungX(void)
{
    return XRICHTUNG == 1 ? 1.0 : -1.0;
}

double OliRichtungY(void)
{
    return YRICHTUNG == 0 ? 1.0 : -1.0;
}

void OliPushState(void)
{
    // " 30" here pairs with " 31" in OliPopState; colours are pushed too only while IOLIFARBE is
    // set. There is one slot, so a second push before the pop overwrites the saved values.
    CFprintf(OFP, " 30\n");
    if (IOLIFARBE)
        CFprintf(OFP, " 52\n");
    // Plan settings are saved only while a plan file is open; OliPopState restores them under the
    // same condition.
    if (PFP) {
        SIC_PEN = PEN;
        SIC_MUSTER = MUSTER;
        SIC_LINETYPE = LINETYPE;
        SIC_FONT = FONT;
    }
    ALPHATXT_OLD = OLIALPHATEXT;
    ALPHA_OLD = OLIALPHA;
}

void OliPopState(void)
{
    CFprintf(OFP, " 31\n");
    if (IOLIFARBE)
        CFprintf(OFP, " 53\n");
    if (PFP) {
        PEN = SIC_PEN;
        MUSTER = SIC_MUSTER;
        LINETYPE = SIC_LINETYPE;
        FONT = SIC_FONT;
    }
    OLIALPHATEXT = ALPHATXT_OLD;
    OLIALPHA = ALPHA_OLD;
}

void OliSetNewFP(FILE *f)
{
    // Only one earlier file is kept; two calls in a row lose the first file.
    OFPtmp = OFP;
    OFP = f;
}

void OliSetOldFP(void)
{
    OFP = OFPtmp;
}

void OliSetTextRichtung(double a)
{
    // Only values above 2π are reduced, and negative ones stay as they are. 7 becomes 0.717, and
    // values over 1e6 are taken through fmod first.
    OLIALPHATEXT = a * OLIALPHATEXTVZ;
    /* Subtracting turns one by one would never end for huge or infinite values. */
    if (!isfinite(OLIALPHATEXT))
        OLIALPHATEXT = 0.0;
    else if (OLIALPHATEXT > 1e6)
        OLIALPHATEXT = fmod(OLIALPHATEXT, 2.0 * M_PI);
    while (OLIALPHATEXT > 2.0 * M_PI)
        OLIALPHATEXT -= 2.0 * M_PI;
}

double OliGetTextRichtung(void)
{
    return OLIALPHATEXT;
}

void OliWkMinMaxReset(void)
{
    OLI_WK_X_MIN = 1e100;
    OLI_WK_Y_MIN = 1e100;
    OLI_WK_X_MAX = -1e100;
    OLI_WK_Y_MAX = -1e100;
}

void OliWkMinMax(double *xmin, double *ymin, double *xmax, double *ymax)
{
    if (xmin)
        *xmin = OLI_WK_X_MIN;
    if (ymin)
        *ymin = OLI_WK_Y_MIN;
    if (xmax)
        *xmax = OLI_WK_X_MAX;
    if (ymax)
        *ymax = OLI_WK_Y_MAX;
}

void OliWkErweitern(double x1, double y1, double x2, double y2)
{
    // The order of the two points does not matter; each axis takes its smaller and larger value.
    double lo = x1 < x2 ? x1 : x2, hi = x1 < x2 ? x2 : x1;
    if (lo < OLI_WK_X_MIN)
        OLI_WK_X_MIN = lo;
    if (hi > OLI_WK_X_MAX)
        OLI_WK_X_MAX = hi;
    lo = y1 < y2 ? y1 : y2;
    hi = y1 < y2 ? y2 : y1;
    if (lo < OLI_WK_Y_MIN)
        OLI_WK_Y_MIN = lo;
    if (hi > OLI_WK_Y_MAX)
        OLI_WK_Y_MAX = hi;
}
