/* Trapezoidal member loads: every point is drawn at (x, -y); the member is
 * divided into stations, and at each station an open arrow of the load value
 * there, which changes linearly from q1 at the first end to q2 at the
 * second. */
#include "oli/olilasttrapez.h"
#include "oli/olilinie.h"
#include "oli/oliplot.h"

#include <limits.h>
#include <math.h>

#include "base/igeo2d.h"

/* The member as drawn, divided into n steps of length s. */
typedef struct {
    double x1, y1, x2, y2; /* drawn end points */
    double theta;          /* direction of the drawn member */
    int n;
    double s, dq, q1;
} TRAPEZ;

/* 0 when the member's length gives no count of stations. */
static int trapez_teilen(TRAPEZ *t, double x1, double y1, double x2, double y2, double q1, double q2,
                         double k)
{
    t->x1 = x1;
    t->y1 = -y1;
    t->x2 = x2;
    t->y2 = -y2;
    t->theta = atan2(-(y2 - y1), x2 - x1);
    double L = sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
    if (!(L * k < (double)INT_MAX))
        return 0;
    t->n = (int)(L * k);
    t->q1 = q1;
    if (t->n == 0) {
        t->n = 1;
        t->s = L;
        t->dq = q1 - q2;
    } else {
        t->s = L / t->n;
        t->dq = (q1 - q2) / t->n;
    }
    return 1;
}

static void station(const TRAPEZ *t, int i, double *x, double *y)
{
    *x = t->x1 + i * t->s * cos(t->theta);
    *y = t->y1 + i * t->s * sin(t->theta);
}

static double last(const TRAPEZ *t, int i)
{
    return t->q1 - i * t->dq;
}

/* An open arrow with its tip at (x, y), pointing along psi. A load of 0 is
 * an arrow of length 0 without a head, not a cross bar of the head's width. */
static void trapez_pfeil(double x, double y, double psi, double len, double hl, double hw)
{
    if (len == 0.0)
        hw = 0.0;
    double px[4] = {0.0, -len, -hl, -hl}, py[4] = {0.0, 0.0, -hw, hw};
    TransformXYR(px, py, 4, x, y, psi, 1.0);
    OliPushState();
    OliLine(px[0], py[0], px[1], py[1]);
    OliLine(px[0], py[0], px[2], py[2]);
    OliLine(px[0], py[0], px[3], py[3]);
    OliPopState();
}

void Oli_LastTrapezL(double x1, double y1, double x2, double y2, double q1, double q2)
{
    TRAPEZ t;
    if (!trapez_teilen(&t, x1, y1, x2, y2, q1, q2, 1.0 / 300.0))
        return;
    OliLine(t.x1, t.y1, t.x2, t.y2);
    /* the arrows have the size of a step, whatever the load */
    double hl = 0.35 * fabs(t.s), hw = 0.11 * fabs(t.s);
    for (int i = 0; i <= t.n; i++) {
        double q = last(&t, i);
        if (fabs(q) <= 1e-6 && q2 == 0.0)
            return;
        double ax, ay, bx, by;
        station(&t, i, &ax, &ay);
        station(&t, i + 1, &bx, &by);
        if (q > 0.0)
            trapez_pfeil(bx, by, t.theta, t.s, hl, hw);
        else
            trapez_pfeil(ax, ay, t.theta + M_PI, t.s, hl, hw);
    }
}

void Oli_LastTrapezX(double x1, double y1, double x2, double y2, double q1, double q2)
{
    TRAPEZ t;
    if (!trapez_teilen(&t, x1, y1, x2, y2, q1, q2, 1.0 / 200.0))
        return;
    OliLine(t.x1, t.y1, t.x2, t.y2);
    OliLine(x1 - q1, -y1, x2 - q2, -y2);
    for (int i = 0; i <= t.n; i++) {
        double q = last(&t, i), x, y;
        station(&t, i, &x, &y);
        trapez_pfeil(x, y, atan2(0.0, -q) + M_PI, fabs(q), 0.35 * fabs(q), 0.1 * t.s);
    }
}

void Oli_LastTrapezY(double x1, double y1, double x2, double y2, double q1, double q2)
{
    TRAPEZ t;
    if (!trapez_teilen(&t, x1, y1, x2, y2, q1, q2, 1.0 / 200.0))
        return;
    OliLine(t.x1, t.y1, t.x2, t.y2);
    OliLine(x1, -(y1 - q1), x2, -(y2 - q2));
    for (int i = 0; i <= t.n; i++) {
        double q = last(&t, i), x, y;
        station(&t, i, &x, &y);
        trapez_pfeil(x, y, atan2(q, 0.0) + M_PI, fabs(q), 0.35 * fabs(q), 0.1 * t.s);
    }
}

void Oli_LastTrapezW(double x1, double y1, double x2, double y2, double q1, double q2)
{
    TRAPEZ t;
    if (!trapez_teilen(&t, x1, y1, x2, y2, q1, q2, 1.0 / 200.0))
        return;
    double nx = -sin(t.theta), ny = cos(t.theta);
    OliLine(t.x1, t.y1, t.x2, t.y2);
    OliLine(t.x1 + q1 * nx, t.y1 + q1 * ny, t.x2 + q2 * nx, t.y2 + q2 * ny);
    for (int i = 0; i <= t.n; i++) {
        double q = last(&t, i), x, y;
        station(&t, i, &x, &y);
        double tx = x + q * nx, ty = y + q * ny;
        trapez_pfeil(x, y, atan2(y - ty, x - tx), fabs(q), 0.35 * fabs(q), 0.11 * fabs(t.s));
    }
}
