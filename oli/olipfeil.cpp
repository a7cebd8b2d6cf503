/* Arrows: one shape in the arrow's own frame (tip at the origin, pointing
 * along +x), turned and moved to its tip, drawn in one of three styles. An
 * angle that is not a number has no direction: such an arrow is not drawn. */
#include "oli/olipfeil.h"
#include "oli/olifarbe.h"
#include "oli/olikreis.h"
#include "oli/olilinie.h"
#include "oli/oliplot.h"
#include "oli/olizeichentext.h"

#include <math.h>

#include "base/igeo2d.h"
#include "base/kvxutil.h"

static const double RAD2GRAD = 57.29577951308232;
static const double ZWEI_PI = 2.0 * M_PI;

void OliPfeilForm(double x, double y, double alpha, double L, double h, double b, double *px, double *py)
{
    const double lx[6] = {0.0, -h, -h, -L, -h, -L - b};
    const double ly[6] = {0.0, -b / 2.0, b / 2.0, 0.0, 0.0, 0.0};
    for (int i = 0; i < 6; i++) {
        px[i] = lx[i];
        py[i] = ly[i];
    }
    TransformXYR(px, py, 6, x, y, alpha, 1.0);
}

static void pfeil_stil(const double *px, const double *py, int style)
{
    switch (style) {
    case 0:
        OliLine(px[0], py[0], px[3], py[3]);
        OliLine(px[0], py[0], px[1], py[1]);
        OliLine(px[0], py[0], px[2], py[2]);
        break;
    case 1:
        OliLine(px[4], py[4], px[3], py[3]);
        OliPoly(3, px, py);
        break;
    case 2:
        OliSetFillStyle(55);
        OliLine(px[4], py[4], px[3], py[3]);
        OliPolyFill(3, px, py);
        break;
    default:
        break;
    }
}

void OliPfeil(double x, double y, double alpha, double L, double h, double b, int style)
{
    if (!isfinite(alpha))
        return;
    double px[6], py[6];
    OliPushState();
    OliPfeilForm(x, y, alpha, L, h, b, px, py);
    pfeil_stil(px, py, style);
    OliPopState();
}

void OliPfeilTxt(double x, double y, double alpha, double L, double h, double b, int style, double texthoehe,
                 const char *text)
{
    if (!isfinite(alpha))
        return;
    /* Whole turns are taken off a huge negative angle at once: one turn at a
     * time would never reach 0 where a turn is below its precision. */
    if (alpha < -1e6)
        alpha = fmod(alpha, ZWEI_PI);
    while (alpha < 0.0)
        alpha += ZWEI_PI;
    double px[6], py[6];
    OliPushState();
    OliPfeilForm(x, y, alpha, L, h, b, px, py);
    pfeil_stil(px, py, style);
    CFprintf(OFP, " 13 %lf\n", texthoehe);
    CFprintf(OFP, " 8 %d\n", 6);
    OLIALPHATEXT = 0.0;
    /* The text lies away from the arrow, beyond its tail: vertical and
     * horizontal selector per quarter turn of the direction. */
    static const int SEL[5][2] = {{4, 1}, {2, 4}, {4, 3}, {0, 4}, {4, 1}};
    int q = 0;
    while (q < 4 && alpha >= (2 * q + 1) * M_PI / 4.0)
        q++;
    int v = SEL[q][0], hz = SEL[q][1];
    OliTextAlignFormatiert(px[5], py[5], v, hz, text);
    OliPopState();
}

void OliPfeil2(double x1, double y1, double x2, double y2, double h, double b, int style)
{
    double a = atan2(y2 - y1, x2 - x1);
    double L = sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
    double px[6], py[6];
    OliPushState();
    OliPfeilForm(x1, y1, a + M_PI, L, h, b, px, py);
    pfeil_stil(px, py, style);
    OliPopState();
}

void OliMomentTxt(double x, double y, double r, double a1, double a2, double h, double b, int style,
                  double texthoehe, const char *text)
{
    if (!isfinite(a1) || !isfinite(a2))
        return;
    OliPushState();
    OliKreisAusschnitt(x, y, 2.0 * fabs(r), a1 * RAD2GRAD, (a2 - a1) * RAD2GRAD);
    double ex = x + r * cos(a2), ey = y + r * sin(a2);
    double t = a2 + M_PI / 2.0;
    OliPfeilTxt(ex + h * cos(t), ey + h * sin(t), t, h, h, b, style, texthoehe, text);
    OliPopState();
}
