/* Round shapes: arcs walk the multiples of a fixed angle step and draw chords
 * between them; filled shapes are polygons of opcode 18; circles in the plan
 * file are areas of two arc edges. */
#include "oli/olikreis.h"
#include "oli/olifarbe.h"
#include "oli/olilinie.h"
#include "oli/oliplan.h"
#include "oli/oliplot.h"
#include "oli/olizeichentext.h"

#include <math.h>
#include <stdio.h>
#include <string.h>

#include "base/igeo2d.h"
#include "base/iround.h"
#include "base/kvxutil.h"

static const double GRAD2RAD = 0.017453292519943295;
static const double PI_16 = 0.19634954084936207;
static const double PI_32 = 0.09817477042468103;
static const double ZWEI_PI = 6.283185307179586;

/* Start and end angle of an arc: the start brought to a non-negative angle,
 * the end behind it. */
static void bogen_winkel(double start, double sweep, double *a0, double *a1)
{
    *a0 = start * GRAD2RAD;
    *a1 = *a0 + sweep * GRAD2RAD;
    if (!isfinite(*a0) || !isfinite(*a1)) {
        *a0 = *a1 = 0.0;
        return;
    }
    /* Whole turns are taken off huge angles at once: adding one turn at a
     * time would never end where a turn is below their precision. */
    if (*a0 < -1e6)
        *a0 = fmod(*a0, ZWEI_PI);
    while (*a0 < 0.0)
        *a0 += ZWEI_PI;
    if (*a1 < *a0 - 1e6)
        *a1 = *a0 - fmod(*a0 - *a1, ZWEI_PI);
    while (*a1 < *a0)
        *a1 += ZWEI_PI;
}

/* Calls chord(p, q) for each chord of the arc, walking the multiples of the
 * step between a0 and a1 and ending at a1 exactly. */
typedef void (*SEHNE)(double xa, double ya, double xb, double yb, void *ctx);

static void bogen_sehnen(double x, double y, double d, double start, double sweep, SEHNE sehne, void *ctx)
{
    double a0, a1;
    bogen_winkel(start, sweep, &a0, &a1);
    double step = sweep <= 180.0 ? PI_32 : PI_16;
    double r = d / 2.0;
    double px = x + r * cos(a0), py = y + r * sin(a0);
    for (double t = 0.0;; t += step) {
        if (t > a0 && t <= a1) {
            double qx = x + r * cos(t), qy = y + r * sin(t);
            sehne(px, py, qx, qy, ctx);
            px = qx;
            py = qy;
        }
        if (roundXY(t - a1, 5) >= 0.0 || t >= 2.0 * ZWEI_PI)
            break;
    }
    sehne(px, py, x + r * cos(a1), y + r * sin(a1), ctx);
}

static void sehne_linie(double xa, double ya, double xb, double yb, void *)
{
    OliLine(xa, ya, xb, yb);
}

void OliKreisAusschnitt(double x, double y, double d, double start, double sweep)
{
    OliPlanGruppe(1);
    bogen_sehnen(x, y, d, start, sweep, sehne_linie, NULL);
    OliPlanGruppe(0);
}

struct MX_BOGEN {
    double x, y;
};

/* A chord of an arc that stays round on paper: centre and radius vectors are
 * turned separately, and the radius is scaled by MX in both directions. */
static void sehne_mx(double xa, double ya, double xb, double yb, void *ctx)
{
    const MX_BOGEN *m = (const MX_BOGEN *)ctx;
    OliWkErweitern(xa, ya, xb, yb);
    double cx = m->x, cy = m->y;
    double o1x = xa - m->x, o1y = ya - m->y, o2x = xb - m->x, o2y = yb - m->y;
    OliDrehePunkt(&cx, &cy);
    OliDrehePunkt(&o1x, &o1y);
    OliDrehePunkt(&o2x, &o2y);
    CFprintf(OFP, " 1  %lf %lf %lf %lf\n", (cx + o1x) * MX, cy * MY + o1y * MX, (cx + o2x) * MX,
             cy * MY + o2y * MX);
}

void OliKreisAusschnittMX(double x, double y, double d, double start, double sweep)
{
    MX_BOGEN m = {x, y};
    OliPlanGruppe(1);
    bogen_sehnen(x, y, d, start, sweep, sehne_mx, &m);
    OliPlanGruppe(0);
}

void OliKreisAusschnittFill(double x, double y, double d, double start, double sweep)
{
    OliWkErweitern(x - d, y - d, x + d, y + d);
    double a0, a1;
    bogen_winkel(start, sweep, &a0, &a1);
    double r = d / 2.0;
    double px[68], py[68];
    int n = 0;
    px[n] = x;
    py[n++] = y;
    px[n] = x + r * cos(a0);
    py[n++] = y + r * sin(a0);
    double t = 0.0;
    for (int k = 0; k < 65; k++, t += PI_16)
        if (t > a0 && t <= a1) {
            px[n] = x + r * cos(t);
            py[n++] = y + r * sin(t);
        }
    px[n] = x + r * cos(a1);
    py[n++] = y + r * sin(a1);
    OliFlaecheZeile(n, px, py, "\n");
    OliPlanGruppe(1);
    OliPlanGruppe(0);
}

/* The circle's plan area: two arc edges from the top and the bottom point. */
static void plan_kreis(double cx, double cy, double r)
{
    if (!PFP || MUSTER < 0)
        return;
    double my = OliPlanY(cy);
    OliPlanGruppe(1);
    CFprintf(PFP, "-area / 0 %d\n %d", MUSTER, 2);
    OliPlanKreisKanten(cx, my + r, my - r, r);
    OliPlanGruppe(0);
}

void OliKreisFill(double x, double y, double d)
{
    OliWkErweitern(x - d, y - d, x + d, y + d);
    double r = d / 2.0;
    OliDrehePunkt(&x, &y);
    OliKreisZeile(x, y, r);
    plan_kreis(x, y, r);
}

void OliKreisFillMX(double x, double y, double d)
{
    OliWkErweitern(x - d, y - d, x + d, y + d);
    double r = d / 2.0;
    OliDrehePunkt(&x, &y);
    CFprintf(OFP, " 18 %d", 32);
    for (int k = 0; k < 32; k++) {
        double t = k * PI_16;
        CFprintf(OFP, " %lf %lf", (x + r * cos(t)) * MX, y * MY + r * sin(t) * MX);
    }
    CFprintf(OFP, "\n");
    plan_kreis(x, y, r);
}

void OliKreisringFill(double x, double y, double d1, double d2)
{
    OliWkErweitern(x - d1, y - d1, x + d1, y + d1);
    double r1 = d1 / 2.0, r2 = d2 / 2.0;
    OliDrehePunkt(&x, &y);
    CFprintf(OFP, " 18 %d", 66);
    for (int ring = 0; ring < 2; ring++) {
        double r = ring ? r2 : r1;
        for (int k = 0; k <= 32; k++) {
            double t = k * PI_16;
            CFprintf(OFP, " %lf %lf", (x + r * cos(t)) * MX, (y + r * sin(t)) * MY);
        }
    }
    CFprintf(OFP, "\n");
    if (PFP && MUSTER >= 0) {
        double my = OliPlanY(y);
        OliPlanGruppe(1);
        CFprintf(PFP, "-area / 1 %d\n", MUSTER);
        CFprintf(PFP, " %d", 2);
        OliPlanKreisKanten(x, my + r1, my - r1, r1);
        CFprintf(PFP, " %d", 2);
        OliPlanKreisKanten(x, my + r2, my - r2, r2);
        OliPlanGruppe(0);
    }
}

/* The two round ends of an oval: centres, radius and start angles; a lying
 * oval (w > h) has its ends left and right, a standing one above and below. */
struct OVAL {
    double ax, ay, bx, by, r, wa, wb;
};

static OVAL oval_form(double x, double y, double w, double h)
{
    OVAL o;
    if (w > h) {
        o.r = h / 2.0;
        o.ax = x - w / 2.0 + o.r;
        o.bx = x + w / 2.0 - o.r;
        o.ay = o.by = y;
        o.wa = M_PI / 2.0;
        o.wb = 3.0 * M_PI / 2.0;
    } else {
        o.r = w / 2.0;
        o.ax = o.bx = x;
        o.ay = y + h / 2.0;
        o.by = y - h / 2.0;
        o.wa = 0.0;
        o.wb = M_PI;
    }
    return o;
}

static void oval_ende(double cx, double cy, double r, double w0, double *px, double *py)
{
    for (int k = 0; k <= 16; k++) {
        px[k] = cx + r * cos(w0 + k * PI_16);
        py[k] = cy + r * sin(w0 + k * PI_16);
    }
}

void OliOvalSP(double x, double y, double w, double h)
{
    OVAL o = oval_form(x, y, w, h);
    if (w > h) {
        OliLine(o.ax, y + o.r, o.bx, y + o.r);
        OliLine(o.ax, y - o.r, o.bx, y - o.r);
    } else {
        OliLine(x - o.r, o.ay, x - o.r, o.by);
        OliLine(x + o.r, o.ay, x + o.r, o.by);
    }
    double px[17], py[17];
    oval_ende(o.ax, o.ay, o.r, o.wa, px, py);
    OliPoly(-17, px, py);
    oval_ende(o.bx, o.by, o.r, o.wb, px, py);
    OliPoly(-17, px, py);
}

void OliOvalFillSP(double x, double y, double w, double h)
{
    OVAL o = oval_form(x, y, w, h);
    if (w > h)
        OliWkErweitern(o.ax, y - o.r, o.bx, y + o.r);
    else
        OliWkErweitern(x - o.r, o.by, x + o.r, o.ay);
    double px[34], py[34];
    oval_ende(o.ax, o.ay, o.r, o.wa, px, py);
    oval_ende(o.bx, o.by, o.r, o.wb, px + 17, py + 17);
    OliFlaecheZeile(34, px, py, "\n");
}

void OliKreisText(double x, double y, double h, double m, const char *s)
{
    if (!s)
        s = "";
    double n = (double)strlen(s);
    double d = n * 1.52 * h / m;
    if (n < 1.1)
        d *= 1.5;
    /* a scale of 0 gives the circle no size */
    if (!isfinite(d))
        return;
    OliPushState();
    OliSetLinePatternTyp(0);
    OliSetFillStyle(0);
    CFprintf(OFP, " 4 %d\n", 2);
    OliKreisFill(x, y, d);
    OliKreisAusschnitt(x, y, d, 0.0, 360.0);
    OliTextZentriert(x, y, s);
    OliPopState();
}

void OliKreisNr(double x, double y, double h, double m, int nr)
{
    char buf[16];
    snprintf(buf, sizeof buf, "%d", nr);
    OliKreisText(x, y, h, m, buf);
}
