/* Weld seams: the strip's corners are formed per coordinate from the edge
 * and its offset, so the offset is at right angles only for edges along an
 * axis; the plan file gets short oblique hatch lines over the same strip. */
#include "oli/olischweissnaht.h"
#include "oli/olifarbe.h"
#include "oli/olilinie.h"
#include "oli/oliplan.h"
#include "oli/oliplot.h"

#include <math.h>
#include <stdio.h>

#include "base/igeo2d.h"
#include "base/kvxutil.h"

/* A hatch of more lines than this is not written: a step that small against
 * the strip (or below the precision of its coordinates) would write lines
 * without end. */
static const double MAX_SCHRAFFUR = 100000.0;

/* Hatch lines over the strip's box in plan coordinates, from its lower left
 * corner on in steps (sx, sy), each line the vector (vx, vy). */
static void naht_schraffur(const double *X, const double *Y, double vx, double vy, double sx, double sy)
{
    double xlo = X[0] < X[2] ? X[0] : X[2], xhi = X[0] < X[2] ? X[2] : X[0];
    double ylo = Y[0] < Y[2] ? Y[0] : Y[2], yhi = Y[0] < Y[2] ? Y[2] : Y[0];
    if (X[1] < xlo || Y[1] < ylo)
        return;
    if (!(sx > 0.0 || sy > 0.0))
        return;
    double nx = sx > 0.0 ? (X[1] - xlo) / sx : HUGE_VAL, ny = sy > 0.0 ? (Y[1] - ylo) / sy : HUGE_VAL;
    if (!((nx < ny ? nx : ny) <= MAX_SCHRAFFUR))
        return;
    double x = xlo, y = ylo;
    for (int k = 0; k <= MAX_SCHRAFFUR && x <= X[1] && y <= Y[1]; k++, x += sx, y += sy) {
        if (x + vx < xhi && y + vy < yhi) {
            CFprintf(PFP, "-line @%d ( @%d %lf %lf ) #%d %d %d 1 0.0\n", il, ip, x, y, ip + 1, 0, 0);
            CFprintf(PFP, "-point @%d %lf %lf\n", ip + 1, x + vx, y + vy);
            il += 1;
            ip += 2;
        }
    }
}

void Oli_Schweissnaht(double x1, double y1, double x2, double y2, double a, int kind)
{
    double th = WinkelSteigungGerade(x1, y1, x2, y2);
    double st = sin(th), ct = cos(th);
    double qx = 0.0, qy = 0.0, vx = 0.0, vy = 0.0, sx = 0.0, sy = 0.0;
    switch (kind) {
    case 0:
        qx = -a * st;
        qy = -a * ct;
        vx = 1.41 * a * sin(th - M_PI / 4.0);
        vy = -1.41 * a * cos(th - M_PI / 4.0);
        break;
    case 1:
        qx = a * st;
        qy = a * ct;
        vx = 1.41 * a * sin(th - M_PI / 4.0);
        vy = 1.41 * a * cos(th - M_PI / 4.0);
        break;
    case 2:
        qx = a * st;
        qy = -a * ct;
        vx = 1.41 * a * sin(th + M_PI / 4.0);
        vy = 1.41 * a * cos(th + M_PI / 4.0);
        break;
    case 3:
        qx = -a * st;
        qy = a * ct;
        vx = 1.41 * a * sin(th - M_PI / 4.0);
        vy = 1.41 * a * cos(th - M_PI / 4.0);
        break;
    default:
        break;
    }
    if (kind >= 0 && kind <= 3) {
        sx = fabs(a * ct);
        sy = fabs(a * st);
    }
    OliPushState();
    CFprintf(OFP, " 6 %lf\n", 0.0);
    CFprintf(OFP, " 38 %d %s %d\n", 2, "0.01 0.55", 0);
    OliSetFillStyle(45);

    /* x from the left point to the right one; y from the lower point (the
     * upper one in a window whose y runs downwards) to the other */
    double X[4], Y[4];
    X[0] = x1 < x2 ? x1 : x2;
    X[1] = x1 < x2 ? x2 : x1;
    X[2] = X[1] + qx;
    X[3] = X[0] + qx;
    int zweiter = YRICHTUNG == 2 ? y2 > y1 : y2 < y1;
    Y[0] = zweiter ? y2 : y1;
    Y[1] = zweiter ? y1 : y2;
    Y[2] = Y[1] + qy;
    Y[3] = Y[0] + qy;

    if (PFP) {
        SetzeLinetypePlan(0);
        SetzePenPlan(0);
        double PY[4] = {OliPlanY(Y[0]), OliPlanY(Y[1]), OliPlanY(Y[2]), Y[3]};
        naht_schraffur(X, PY, vx, vy, sx, sy);
    }
    if (FILLING_ON) {
        /* the strip belongs to the document only; the plan has its hatch */
        FILE *plan = PFP;
        PFP = NULL;
        OliPolyFill(4, X, Y);
        PFP = plan;
    }
    OliPopState();
}
