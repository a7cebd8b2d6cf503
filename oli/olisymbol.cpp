/* Structural symbols: each is built in its own frame from the drawing
 * primitives, turned into the world and framed by push and pop of the
 * drawing state. Symbol sizes are paper sizes, so a drawing without a usable
 * scale gets no symbols. */
#include "oli/olisymbol.h"
#include "oli/olifarbe.h"
#include "oli/olikreis.h"
#include "oli/olilinie.h"
#include "oli/oliplot.h"
#include "oli/olizeichentext.h"

#include <math.h>

#include "base/igeo2d.h"
#include "base/iround.h"
#include "base/kvxutil.h"

// π/180 as a factor: OliLagerX and OliFestLager take their angle in degrees and negate it before
// turning, while OliXYKos and Oli_Achse pass theirs to TransformXYR unconverted, and Oli_Achse
// compares it with M_PI.
static const double GRAD2RAD = 0.017453292519943295;

/* One arm of the coordinate cross or the axis: shaft, filled arrowhead and label. */
static void pfeil_arm(double *xs, double *ys, double x, double y, double angle, const char *label,
                      int upright)
{
    // Points 0-1 are the shaft, 2-4 the arrowhead triangle and 5 the label anchor; the lines below
    // draw from the same arrays, so the caller's local points are replaced by their turned and
    // moved positions.
    TransformXYR(xs, ys, 6, x, y, angle, 1.0);
    OliLine(xs[0], ys[0], xs[1], ys[1]);
    // The head is filled only while filling is on; the shaft and label are drawn either way.
    if (FILLING_ON)
        OliPolyFill(3, xs + 2, ys + 2);
    if (upright)
        OliRTextZentriert(xs[5], ys[5], label);
    else
        OliTextZentriert(xs[5], ys[5], label);
}

void OliXYKos(double x, double y, const char *xlabel, const char *ylabel, double L, double angle)
{
    // Without a valid scale the function returns before the push, so push and pop stay paired.
    if (!OliMasstabGueltig())
        return;
    OliPushState();
    CFprintf(OFP, " 4 %d\n", 4);
    OliSetLinePatternTyp(0);
    OliSetFillStyle(55);
    // The value grows with L but never falls under 0.1875: L = 0.5 still writes 0.1875, L = 2
    // writes 0.5.
    CFprintf(OFP, " 13 %lf\n", L * 0.25 > 0.1875 ? L * 0.25 : 0.1875);
    CFprintf(OFP, " 8 %d\n", 6);
    // e is the arm length L divided by MMAX; the head is f = 0.2 e long and 2 g = f wide, and the
    // label sits 1.5 f beside the tip. Example: L = 2, MMAX = 0.5 gives e = 4, f = 0.8, g = 0.4,
    // head base at 3.2 and label 1.2 below the tip.
    double e = L / MMAX, f = 0.2 * e, g = f / 2.0;
    double ax[6] = {0.0, e - g, e, e - f, e - f, e};
    double ay[6] = {0.0, 0.0, 0.0, g, -g, -1.5 * f};
    pfeil_arm(ax, ay, x, y, angle, xlabel, 1);
    // The y arm is the x arm with its coordinates swapped, so its label stands 1.5 f left of the
    // tip.
    double bx[6] = {0.0, 0.0, 0.0, -g, g, -1.5 * f};
    double by[6] = {0.0, e - g, e, e - f, e - f, e};
    pfeil_arm(bx, by, x, y, angle, ylabel, 1);
    OliPopState();
}

int Oli_Achse(double x, double y, double L, double angle, const char *label)
{
    if (!OliMasstabGueltig())
        return 0;
    OliPushState();
    CFprintf(OFP, " 4 %d\n", 4);
    OliSetLinePatternTyp(0);
    OliSetFillStyle(55);
    // Unlike the coordinate cross, this value has no lower bound.
    CFprintf(OFP, " 13 %lf\n", L * 0.25);
    CFprintf(OFP, " 8 %d\n", 6);
    // Head sizes use MX and MY separately; the shaft length uses MX for horizontal angles, MY for
    // vertical ones (compared to four decimals) and MMAX for any other angle.
    double hx = 0.2 * L / MX, hy = 0.2 * L / MY, l;
    if (angle == 0.0 || angle == M_PI)
        l = L / MX;
    else if (roundXY(angle - M_PI / 2.0, 4) == 0.0 || roundXY(angle - 3.0 * M_PI / 2.0, 4) == 0.0)
        l = L / MY;
    else
        l = L / MMAX;
    // Point 5 lies hx beyond the tip, so the label stands past the arrowhead.
    double ax[6] = {0.0, l - hx / 2.0, l, l - hx, l - hx, l + hx};
    double ay[6] = {0.0, 0.0, 0.0, hy / 2.0, -hy / 2.0, 0.0};
    pfeil_arm(ax, ay, x, y, angle, label, 0);
    // A tick of length hx across the start point, turned a quarter turn further than the shaft.
    double tx[2] = {-hx / 2.0, hx / 2.0}, ty[2] = {0.0, 0.0};
    TransformXYR(tx, ty, 2, x, y, angle + M_PI / 2.0, 1.0);
    OliLine(tx[0], ty[0], tx[1], ty[1]);
    OliPopState();
    return 0;
}

/* The triangle of a level mark: tip at (x, y), upper corners beside it. */
static void kote_dreieck(double x, double y, double s, double *tx, double *ty)
{
    // The corners sit 0.16 s to each side of and 0.22 s above the tip, multiplied by the direction
    // factors and divided by MX and MY.
    double sx = OliRichtungX(), sy = OliRichtungY();
    tx[0] = x;
    ty[0] = y;
    tx[1] = x - 0.16 * sx * s / MX;
    ty[1] = y + 0.22 * sy * s / MY;
    tx[2] = x + 0.16 * sx * s / MX;
    ty[2] = ty[1];
}

static void kote_wert(double x, double y, const char *value, double s)
{
    CFprintf(OFP, " 13 %lf\n", 0.24 * s);
    OLIALPHATEXT = 0.0;
    // The value starts 0.14 s left of the tip and 0.33 s up, above the triangle's 0.22 s top.
    OliText(x - 0.14 * OliRichtungX() * s / MX, y + 0.33 * OliRichtungY() * s / MY, value);
}

void OliKote_(double x, double y, const char *value, int filled, double s)
{
    if (!OliMasstabGueltig())
        return;
    OliPushState();
    double tx[3], ty[3];
    kote_dreieck(x, y, s, tx, ty);
    OliSetFillStyle(filled ? 64 : 0);
    if (FILLING_ON)
        OliPolyFill(3, tx, ty);
    // The outline is drawn after the fill so the fill does not cover it.
    OliPoly(3, tx, ty);
    kote_wert(x, y, value, s);
    OliPopState();
}

int OliKoteFillsize(double x, double y, double len, const char *value, const char *text, int pattern,
                    double s)
{
    if (!OliMasstabGueltig())
        return 0;
    double sx = OliRichtungX(), sy = OliRichtungY();
    OliPushState();
    double tx[3], ty[3];
    kote_dreieck(x, y, s, tx, ty);
    CFprintf(OFP, " 6 %lf\n", 0.035 * s);
    OliSetFillStyle(pattern);
    OliPoly(3, tx, ty);
    if (FILLING_ON)
        OliPolyFill(3, tx, ty);
    // The level line starts 0.17 s left of the tip, just beyond the triangle's 0.16 s corner, and
    // runs len times s to the right.
    OliLine(x - 0.17 * sx * s / MX, y, x + len * sx * s / MX, y);
    kote_wert(x, y, value, s);
    CFprintf(OFP, " 13 %lf\n", 0.2 * s);
    CFprintf(OFP, " 8 %d\n", 0);
    CFprintf(OFP, " 6 %lf\n", 0.02 * s);
    CFprintf(OFP, " 16 %lf\n", 0.05 * s / MX);
    OliText(x + 0.25 * sx * s / MX, y + 0.1 * sy * s / MY, text);
    OliPopState();
    return 0;
}

void OliGWKotesize(double x, double y, const char *value, double s)
{
    if (!OliMasstabGueltig())
        return;
    double sx = OliRichtungX(), sy = OliRichtungY();
    OliPushState();
    // OliKote_ pushes and pops its own state inside this one; the two lines under the tip are 0.32
    // s and 0.2 s long, 0.08 s and 0.16 s below it.
    OliKote_(x, y, value, 1, s);
    OliLine(x - 0.16 * sx * s / MX, y - 0.08 * sy * s / MY, x + 0.16 * sx * s / MX, y - 0.08 * sy * s / MY);
    OliLine(x - 0.1 * sx * s / MX, y - 0.16 * sy * s / MY, x + 0.1 * sx * s / MX, y - 0.16 * sy * s / MY);
    OliPopState();
}

void OliLagerX(double x, double y, double angle, int pattern, int hinge, int base, double s)
{
    if (!OliMasstabGueltig())
        return;
    double sx = OliRichtungX(), sy = OliRichtungY();
    double a = 0.08 * s, b = 0.15 * s;
    OliPushState();
    double px[5] = {0.0, sx * a / MX, -sx * a / MX, sx * a / MX, -sx * a / MX};
    double yb = -sy * b / MY;
    double py[5] = {0.0, yb, yb, yb - 0.04 * s / MY, yb - 0.04 * s / MY};
    TransformXYR(px, py, 5, x, y, -angle * GRAD2RAD, 1.0);
    OliSetFillStyle(pattern);
    if (FILLING_ON)
        OliPolyFill(3, px, py);
    CFprintf(OFP, " 6 %lf\n", 0.015 * s);
    OliPoly(3, px, py);
    if (base)
        OliLine(px[3], py[3], px[4], py[4]);
    // The hinge circle has radius 0.065 s over MX and is drawn after the triangle, with fill style
    // 0.
    if (hinge) {
        double d = 0.065 * s / MX;
        OliSetFillStyle(0);
        OliKreisAusschnitt(x, y, d, 0.0, 360.0);
        OliKreisFill(x, y, d);
    }
    OliPopState();
}

void OliFestLager(double x, double y, double angle, double s)
{
    if (!OliMasstabGueltig())
        return;
    OliPushState();
    // m is half the width and t the depth of the hatch band; points 1 and 4 end the ground line, 2
    // and 3 the far edge.
    double m = 0.15 * s / MX, t = 0.1 * s / MY;
    double px[5] = {0.0, m, m, -m, -m};
    double py[5] = {0.0, 0.0, t, t, 0.0};
    TransformXYR(px, py, 5, x, y, -angle * GRAD2RAD, 1.0);
    CFprintf(OFP, " 6 %lf\n", 0.015 * s);
    OliLine(px[1], py[1], px[4], py[4]);
    CFprintf(OFP, " 4 %d\n", 1);
    // Stroke k runs from the k-th sixth of the ground line to the (k-1)-th sixth of the far edge,
    // so all six lean one way and stay within the width.
    double dx = (px[1] - px[4]) / 6.0, dy = (py[1] - py[4]) / 6.0;
    for (int k = 1; k <= 6; k++)
        OliLine(px[4] + k * dx, py[4] + k * dy, px[3] + (k - 1) * dx, py[3] + (k - 1) * dy);
    OliPopState();
}
