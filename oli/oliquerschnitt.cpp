/* Section value diagrams: the area between the zero line and the value curve
 * as a hatched polygon, a scale of value ticks along the top, a turned label
 * beside the zero line and a title below. Offsets are world units of the box;
 * the text height is paper centimetres. */
#include "oli/oliquerschnitt.h"
#include "oli/olifarbe.h"
#include "oli/olilinie.h"
#include "oli/oliplot.h"
#include "oli/olizeichentext.h"

#include <math.h>
#include <stdio.h>

#include "base/isort.h"
#include "base/kvxutil.h"

/* The polygon of the equidistant diagram lives here between calls. */
static double xWert[105];
static double yWert[105];

enum { FALL_LINKS, FALL_RECHTS, FALL_MITTE };

/* What differs between the two diagrams: the polygon's heights come from
 * pairs or are equidistant, and the lines, ticks and texts stand on the
 * drawn extent or on the box. */
typedef struct {
    int gleichabstand;
    const double *y;
    double spanne; /* largest minus smallest height of the pairs */
} QUERSCHNITT_HOEHEN;

static int gefuellt(const char *s)
{
    return s && s[0];
}

/* Tick unit and label format from half the value span, brought into [1, 10]. */
static double strich_einheit(double *half, char *fmt, size_t size)
{
    snprintf(fmt, size, "%%.0lf");
    if (*half <= 1e-7 || (*half >= 1.0 && *half <= 10.0))
        return 1.0;
    int k = 0;
    if (*half < 1.0) {
        for (int r = 0; r < 1000 && *half < 1.0; r++) {
            k++;
            *half *= 10.0;
        }
        snprintf(fmt, size, "%%.%dlf", k);
    } else {
        for (int r = 0; r < 10000 && *half > 10.0; r++) {
            k--;
            *half *= 0.1;
        }
    }
    return pow(10.0, -k);
}

static void strich(double x, double yk, double yl, const char *fmt, double v)
{
    char text[64];
    OliLine(x, yk - 0.06, x, yk + 0.06);
    snprintf(text, sizeof text, fmt, v);
    OliTextZentriert(x, yl, text);
}

static int querschnitt(double a, double b, double c, double d, const QUERSCHNITT_HOEHEN *hoehen, double *z,
                       int n, const char *label, const char *title, double h)
{
    double x0 = a + h - 0.04;
    if (c - x0 < 0.1 || d - b < 0.1 || n < 2 || n > 100)
        return 0;

    double zmax = z[MinMax(n, z, 1)], zmin = z[MinMax(n, z, 0)];
    double zspan = zmax - zmin;
    /* An infinite value has no scale on the paper. */
    if (!isfinite(zspan))
        return 0;
    OliPushState();
    double sy = 0.0;
    if (!hoehen->gleichabstand)
        sy = (d - b) / hoehen->spanne;

    if (zspan > -1e-5 && zspan < 1e-5) {
        z[0] = 0.0;
        z[n - 1] = 0.0;
        if (zmax > 0.0) {
            zspan = zmax;
            zmin = 0.0;
        } else if (zmin < 0.0) {
            zspan = -zmin;
            zmax = 0.0;
        }
    }
    int fall = zmin >= 0.0 ? FALL_LINKS : (zmax <= 0.0 ? FALL_RECHTS : FALL_MITTE);
    double sz = fabs(zspan) >= 1e-5 ? (c - x0) / zspan : 1.0;
    double W = zspan * sz;
    double xnull = x0 - zmin * sz;

    OliSetFillStyle(11);
    CFprintf(OFP, " 6 %lf\n", 0.015);

    double *X = xWert, *Y = yWert;
    double py[105], px[105];
    if (!hoehen->gleichabstand) {
        X = px;
        Y = py;
    }
    for (int i = 0; i < n; i++) {
        X[i + 1] = x0 + (z[i] - zmin) * sz;
        Y[i + 1] = hoehen->gleichabstand ? b + i * (d - b) / (n - 1) : b + hoehen->y[i] * sy;
    }
    double xrand = zmin >= 0.0 && zmax > 0.0 ? x0 : (zmax <= 0.0 ? c : xnull);
    X[0] = X[n + 1] = xrand;
    Y[0] = Y[1];
    Y[n + 1] = Y[n];
    double Xmin = X[0], Xmax = X[0], Ymin = Y[0], Ymax = Y[0];
    for (int i = 1; i < n + 2; i++) {
        Xmin = X[i] < Xmin ? X[i] : Xmin;
        Xmax = X[i] > Xmax ? X[i] : Xmax;
        Ymin = Y[i] < Ymin ? Y[i] : Ymin;
        Ymax = Y[i] > Ymax ? Y[i] : Ymax;
    }
    if (zspan > 1e-5) {
        if (FILLING_ON)
            OliPolyFill(n + 2, X, Y);
        OliPoly(n + 2, X, Y);
    }

    /* The equidistant diagram draws on the box, the other on the drawn extent. */
    double lo = hoehen->gleichabstand ? b : Ymin, oben = hoehen->gleichabstand ? d : Ymax;
    double links = hoehen->gleichabstand ? x0 : Xmin, rechts = hoehen->gleichabstand ? c : Xmax;
    CFprintf(OFP, " 6 %lf\n", 0.04);
    if (fall == FALL_LINKS)
        OliLine(links, lo, links, oben);
    else if (fall == FALL_RECHTS)
        OliLine(rechts, lo, rechts, oben);
    else if (hoehen->gleichabstand)
        OliLine(xnull, b, xnull, d);
    else
        OliLine(Xmin - zmin * sz, Ymin, xnull, Ymax);
    OliLine(links, oben, links + W, oben);
    CFprintf(OFP, " 6 %lf\n", 0.01);

    double half = zspan / 2.0;
    char fmt[16];
    double unit = strich_einheit(&half, fmt, sizeof fmt);
    OLIALPHATEXT = 0.0;
    CFprintf(OFP, " 8 %d\n", 6);
    CFprintf(OFP, " 13 %lf\n", 0.8 * h);

    if (zspan > 1e-5) {
        double step = (int)(half + 0.0001) * unit;
        double yl = hoehen->gleichabstand ? d + 0.08 + 0.4 * h : Ymax + 0.06 + 0.02 + 0.4 * h;
        if (fall == FALL_LINKS) {
            if (zmax >= step)
                for (int j = 1; j * step <= zmax; j++)
                    if (j * step > zmin)
                        strich(links + (j * step - zmin) * sz, oben, yl, fmt, j * step);
        } else if (fall == FALL_RECHTS) {
            for (int j = 1; -j * step >= zmin; j++)
                strich(rechts - zmax * sz - j * step * sz, oben, yl, fmt, -j * step);
        } else {
            OliTextZentriert(xnull, yl, "0");
            for (int j = 1; -j * step >= zmin; j++)
                strich(xnull - j * step * sz, oben, yl, fmt, -j * step);
            for (int j = 1; j * step <= zmax; j++)
                strich(xnull + j * step * sz, oben, yl, fmt, j * step);
        }
    }

    CFprintf(OFP, " 7 %d\n", 7);
    CFprintf(OFP, " 20  0\n");
    CFprintf(OFP, " 23 %d %d\n", 1, 0);
    double xl = fall == FALL_LINKS ? links - 0.8 * h - 0.04
                                   : (fall == FALL_RECHTS ? rechts + 0.8 * h + 0.04 : xnull - 0.8 * h - 0.04);
    if (hoehen->gleichabstand) {
        if (fall == FALL_RECHTS)
            xl = c + 0.04 + 0.8 * h;
        OliRTextZentriert90(xl, (b + d) / 2.0, label);
        if (gefuellt(title))
            OliRTextZentriert((x0 + c) / 2.0, b - 0.95 * h, title);
    } else {
        CFprintf(OFP, " 13 %lf\n", h);
        OliSetTextRichtung(M_PI / 2.0);
        OliTextZentriert(xl, (Ymin + Ymax) / 2.0, label);
        OLIALPHATEXT = 0.0;
        if (gefuellt(title))
            OliTextZentriert((Xmin + Xmax) / 2.0, Ymin - 0.95 * h, title);
    }
    OliPopState();
    return 1;
}

int plot_yz_Diagramm(double a, double b, double c, double d, const double *y, double *z, int n,
                     const char *label, const char *title, double h)
{
    if (n < 1)
        return 0;
    double spanne = y[MinMax(n, y, 1)] - y[MinMax(n, y, 0)];
    if (gefuellt(title))
        b += 1.3 * h;
    if (!(spanne >= 0.1))
        return 0;
    QUERSCHNITT_HOEHEN hoehen = {0, y, spanne};
    return querschnitt(a, b, c, d, &hoehen, z, n, label, title, h);
}

int plot_z_Diagramm(double a, double b, double c, double d, double y0, double y1, const double *z, int n,
                    const char *label, const char *title, double h)
{
    if (gefuellt(title))
        b += 1.3 * h;
    if (!(y1 - y0 >= 0.1) || n < 2 || n > 100)
        return 0;
    /* the caller's values stay as they are; only the copy is set to 0 at its
     * ends when they are nearly constant */
    double werte[100];
    for (int i = 0; i < n; i++)
        werte[i] = z[i];
    QUERSCHNITT_HOEHEN hoehen = {1, NULL, 0.0};
    return querschnitt(a, b, c, d, &hoehen, werte, n, label, title, h);
}
