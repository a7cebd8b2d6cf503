/* Screw symbols: side views with hatched bands, hexagons, simple side views
 * and crosses. Fixed lengths (the 4 and 5 of the side views) are world units
 * of the block. A window whose y runs downwards swaps the outer bands'
 * patterns and mirrors hooks and leaders. */
#include "oli/olischraube.h"
#include "oli/olifarbe.h"
#include "oli/olikreis.h"
#include "oli/olilinie.h"
#include "oli/oliplan.h"
#include "oli/oliplot.h"

#include "base/kvxutil.h"

/* Fill pattern of the document and of the plan file for the next band or
 * hexagon, drawn with the first pen and solid lines in the plan file. */
static void schraube_muster(int muster, int plan)
{
    OliSetFillStyle(muster);
    if (PFP) {
        SetzeMusterPlan(plan);
        SetzeLinetypePlan(0);
        SetzePenPlan(1);
    }
}

static void schraube_rechteck(double xa, double ya, double xb, double yb)
{
    double px[4] = {xa, xb, xb, xa}, py[4] = {ya, ya, yb, yb};
    OliPolyFill(4, px, py);
}

/* The three bands of a side view between xa and xb, across the diameter. */
static void schraube_baender(double xa, double xb, double y, double d)
{
    double J = d / 2.0, y0 = y - J;
    int unten = YRICHTUNG == 2;
    schraube_muster(unten ? 1 : 19, unten ? 4 : 1);
    schraube_rechteck(xa, y0, xb, y0 + d / 4.0);
    schraube_muster(11, 3);
    schraube_rechteck(xa, y0 + d / 4.0, xb, y0 + 0.75 * d);
    schraube_muster(unten ? 19 : 1, unten ? 1 : 4);
    schraube_rechteck(xa, y0 + 0.75 * d, xb, y + J);
}

static void schraube_achse(double x1, double x2, double y)
{
    CFprintf(OFP, " 6 %lf\n", 0.015);
    OliSetLinePatternTyp(3);
    if (PFP)
        SetzeLinetypePlan(2);
    OliLine(x1, y, x2, y);
}

/* A hexagon of half width w and corner distance 2e about (x, y). */
static void schraube_sechskant(double x, double y, double w, double e)
{
    double px[6] = {x + w, x, x - w, x - w, x, x + w};
    double py[6] = {y - e / 2.0, y - e, y - e / 2.0, y + e / 2.0, y + e, y + e / 2.0};
    OliPolyFill(6, px, py);
}

static void schraube_kreuz(double x, double y, double d, double arm)
{
    OliLine(x - arm * d, y, x + arm * d, y);
    OliLine(x, y - arm * d, x, y + arm * d);
}

/* Thick solid lines of the simple views, pen 3 in the plan file. */
static void schraube_strich(void)
{
    CFprintf(OFP, " 6 %lf\n", 0.035);
    OliSetLinePatternTyp(0);
    if (PFP) {
        SetzePenPlan(3);
        SetzeLinetypePlan(0);
    }
}

int OLI_Screw(void *unused, int kind, double d, double x, double y, double l)
{
    (void)unused;
    double J = d / 2.0;
    double sg = YRICHTUNG == 2 ? -1.0 : 1.0;
    OliPushState();
    CFprintf(OFP, " 6 %lf\n", 0.02);
    switch (kind) {
    case 0:
        schraube_muster(1, 4);
        schraube_rechteck(x, y - J - 4.0, x - 4.0, y + J + 4.0);
        schraube_baender(x - 4.0 - J, x - 4.0, y, d);
        schraube_achse(x - 4.0 - J - d, x - 4.0 + d, y);
        break;
    case 1:
        schraube_muster(1, 4);
        schraube_rechteck(x, y - J - 4.0, x + 4.0, y + J + 4.0);
        schraube_baender(x + 4.0, x + 4.0 + J, y, d);
        schraube_muster(20, 3);
        schraube_rechteck(x + 4.0 + J, y - J + 0.16 * d, x + 4.0 + J + 5.0, y + J - 0.16 * d);
        schraube_achse(x + 4.0 - d, x + 4.0 + J + d, y);
        break;
    case 2:
    case 3:
        schraube_muster(43, 3);
        schraube_sechskant(x, y, 0.433 * d, d / 2.0);
        if (kind == 3) {
            schraube_muster(1, 4);
            schraube_sechskant(x, y, 0.216 * d, d / 4.0);
        }
        CFprintf(OFP, " 6 %lf\n", 0.015);
        OliSetLinePatternTyp(0);
        schraube_kreuz(x, y, d, 0.8);
        break;
    case 4:
    case 5:
        schraube_strich();
        OliLine(x - d / 2.0, y, x + l + d / 2.0, y);
        OliLine(x - d / 4.0, y - d / 4.0, x - d / 4.0, y + d / 4.0);
        OliLine(x + l + d / 4.0, y - d / 4.0, x + l + d / 4.0, y + d / 4.0);
        if (kind == 4) {
            OliLine(x + l + d / 4.0, y + sg * d / 4.0, x + l + d / 2.0, y + sg * d / 2.0);
            OliLine(x + l + d / 2.0, y + sg * d / 2.0, x + l + 0.62 * d, y + sg * 0.38 * d);
        }
        break;
    case 6:
    case 7:
        schraube_strich();
        OliLine(x, y - 0.6 * d, x, y + 0.6 * d);
        OliLine(x - 0.6 * d, y, x + 0.6 * d, y);
        /* the centre dot keeps the thick pen of the cross */
        OliSetFillStyle(64);
        if (PFP)
            SetzeMusterPlan(0);
        OliKreisFill(x, y, 0.2 * d);
        if (kind == 6) {
            OliLine(x, y, x + 0.426 * d, y + sg * 0.426 * d);
            OliLine(x + 0.426 * d, y + sg * 0.426 * d, x + 0.546 * d, y + sg * 0.246 * d);
        }
        break;
    default:
        break;
    }
    OliPopState();
    return 0;
}
