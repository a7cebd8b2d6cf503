// Dimension lines on sheets: the measured length written the German way of
// building drawings (centimetres below one metre, metres with two decimals
// above, a raised 5 for an extra half centimetre), and the line with its
// extension lines, text and exponent.
#include "pxdraw.h"
#include "pixround_p.h"

#include "base/igeo2d.h"
#include "base/iround.h"
#include "platform/velkdraw.h"

#include <math.h>
#include <stdio.h>
#include <string.h>

static const double PI = 3.14159265358979323846;

static int has_text(const char *t)
{
    return t && *t;
}

// The orientation is set to 0 before measuring, so the width is taken along a horizontal line; an
// empty or null text counts as 0.
static double text_width(const char *t)
{
    if (!has_text(t))
        return 0;
    pxOrnt(0, 0);
    return pxQGTX(t, -1, nullptr, nullptr, nullptr, nullptr);
}

extern "C" {

void PXMasslinie(int mode, double x1, double y1, double x2, double y2, double offset)
{
    // Example 1.237 m: l = 123.7, m = 123, f = 0.7, exponent "5", text "1.23". For 1.238, f = 0.8:
    // no exponent, m becomes 124, text "1.24". For 0.458: "%.0f" of 45.8 gives "46".
    double d = roundXY(hypot(x2 - x1, y2 - y1), 3);
    if (d < 0.01)
        return;
    double l = 100 * d;
    // The small addition keeps a value such as 122.99999 from truncating to 122.
    int m = (int)(l + 0.0001);
    double f = l - m;
    double h = roundXY(f, 2);
    const char *exponent = h >= 0.25 && h < 0.74999 ? "5" : "";
    char text[64];
    if (d < 1) {
        if (*exponent)
            snprintf(text, sizeof text, "%d", m);
        else
            snprintf(text, sizeof text, "%.0f", l);
    } else {
        if (roundXY(f - 0.75, 2) >= 0)
            ++m;
        snprintf(text, sizeof text, "%.2f", m * 0.01);
    }
    PXMasslinieTextExp(mode, x1, y1, x2, y2, text, exponent, offset);
}

void PXMasslinieTextExp(int mode, double x1, double y1, double x2, double y2, const char *text,
                        const char *exponent, double offset)
{
    // The text is measured at height 12 and the exponent at 8.4, the heights used to write them; W
    // is their combined width in pixels.
    pxExpF(0.7);
    pxSpac(0.1);
    pxChH(12.0);
    double W = text_width(text);
    pxChH(8.4);
    W += text_width(exponent);

    // Coordinates given in pixels go back to user coordinates first.
    double c = cos(PXALPHA), s = sin(PXALPHA);
    if (mode == 0) {
        double u = y1 / PXMY;
        y1 = u * c + PXDY;
        y2 = (y2 / PXMY) * c + PXDY + s * (PXDX - u * s) / PXMX;
    } else if (mode == 1) {
        double u = x1 / PXMX;
        x1 = u * c + PXDX;
        x2 = (x2 / PXMX) * c + PXDX - s * (u * s + PXDY) / PXMY;
    }

    double phi = WinkelSteigungGerade(x1, y1, x2, y2);
    double ex[2] = {x1, x2}, ey[2] = {y1, y2};
    TransformXYL(ex, ey, 2, 0, 0, phi, 1);
    double a = ex[0], b1 = ey[0], cc = ex[1], b2 = ey[1];
    double mx = fabs(PXMX), my = fabs(PXMY);
    // e is 5 pixels in user units; o is the extension length; sg is +1 or -1 so that overhangs
    // point outward in either direction.
    double e = 5 / mx, o = offset / my, sg = cc >= a ? 1 : -1;
    // Points 3 to 6 form the dimension line with overhang e; 2 to 4 and 5 to 7 are the extension
    // lines; 8 is the text centre 10 pixels beside the middle; 9 is the exponent, moved half of W
    // along the line and half of o across it.
    double px[10] = {a, cc, a, a - sg * e, a, cc, cc + sg * e, cc, (a + cc) / 2, 0};
    double py[10] = {b1, b2, b1 - e, b1, b1 + o, b2 - e, b2, b2 + o, b1 + 10 / my, 0};
    px[9] = px[8] - sg * W / (2 * mx);
    py[9] = py[8] + sg * o / 2;
    TransformXYL(px, py, 10, 0, 0, -phi, 1);
    int X[10], Y[10];
    for (int i = 0; i < 10; ++i) {
        PXTransform(&px[i], &py[i]);
        X[i] = round_away(px[i]);
        Y[i] = round_away(py[i]);
    }
    pxLine(X[3], Y[3], X[6], Y[6]);
    pxLine(X[2], Y[2], X[4], Y[4]);
    pxLine(X[5], Y[5], X[7], Y[7]);
    // The text is turned to follow the line.
    pxOrnt(PI - phi, 0);
    pxChH(12.0);
    if (has_text(text))
        pxGBTt(X[8], Y[8], X[8], Y[8], text, (int)strlen(text), 210);
    pxChH(8.4);
    if (has_text(exponent))
        pxGBTt(X[9], Y[9], X[9], Y[9], exponent, (int)strlen(exponent), 210);
}

} // extern "C"
