/* Plan file beside a drawing: header tables (colour and grey palette), the
 * entity section and the settings of later entities. */
#include "oli/oliplan.h"
#include "oli/oliplot.h"

#include <math.h>
#include <stdarg.h>
#include <stdio.h>
#include <string.h>

#include "base/igeo2d.h"
#include "base/isort.h"
#include "base/kvxutil.h"

// The open plan file. The entity writers below write nothing while it is null. plan_beginnen sets
// it even when the file it is given is null.
FILE *PFP = NULL;
// Set by plan_beginnen before the scale check. The header writes 100/PM as its ratio and
// multiplies the origin by PM.
double PM = 0.0;
// Each colour 0..NCOL gets seven pens and three fillings. With 5 there are pens 0..41 and fillings
// 0..17. Start_Spf_File_Grey sets it back to 5.
int NCOL = 5;
int PEN = 0;
int MUSTER = 0;
int LINETYPE = 0;
int FONT = 0;
// Each edge or line entity takes one id of each kind. plan_koordinaten_folien sets both back to 1
// for every new header.
int ip = 1;
int il = 1;
// The single copy of the plan settings that OliPushState takes and OliPopState puts back.
int SIC_PEN = 0;
int SIC_MUSTER = 0;
int SIC_LINETYPE = 0;
int SIC_FONT = 0;

/* The twelve fonts of the tables; the grey header spells the last name with
 * two decimals like the others. */
static const char *const FONTNAME[12] = {
    " 0.18  normal  ", " 0.18  kursiv  ", " 0.20  normal  ", " 0.20  kursiv  ",
    " 0.35  normal  ", " 0.35  kursiv  ", " 0.50  normal  ", " 0.50  kursiv  ",
    " 0.70  normal  ", " 0.70  kursiv  ", " 1.0   normal  ", " 1.0   kursiv  "};
// Both arrays run parallel to FONTNAME. Each height is ten times the size in the name, so " 0.35"
// has 3.5.
static const int FONTFLAG[12] = {0, 0, 0, 0, 1, 1, 0, 0, 1, 1, 1, 1};
static const double FONTHOEHE[12] = {1.8, 1.8, 2.0, 2.0, 3.5, 3.5, 5.0, 5.0, 7.0, 7.0, 10.0, 10.0};

static void plan_kopf(FILE *f, const char *title, double w, double h)
{
    // A null title is written as an empty line.
    CFprintf(f, "velk-Grafmo (1.0)A\n%s\n%lf %lf\n0\n\n", title ? title : "", w, h);
    CFprintf(f, "*TABLES\n");
}

static void plan_stifte(FILE *f)
{
    // Colour i owns pens 7i..7i+6, so colour 2 gets 14..20. The seventh pen, 0.02 wide, is the one
    // the hatch fillings of Start_Spf_File use.
    for (int i = 0; i <= NCOL; i++) {
        int p = 7 * i;
        CFprintf(f, " %d  0.180000 %d\n %d  0.200000 %d\n %d  0.350000 %d\n %d  0.500000 %d\n"
                    " %d  0.750000 %d\n %d  1.000000 %d\n %d  0.020000 %d\n",
                 p, i, p + 1, i, p + 2, i, p + 3, i, p + 4, i, p + 5, i, p + 6, i);
    }
}

static void plan_koordinaten_folien(FILE *f, double ox, double oy)
{
    /* A header written before any plan start has no scale yet: its ratio is
     * written as 0 rather than as an infinite number. */
    double n = 100.0 / PM;
    // With PM 0 the ratio would be infinite; it is written as 0 instead. PM 0.5 gives "1:200".
    if (!isfinite(n))
        n = 0.0;
    CFprintf(f, "-coordinates 1\n");
    CFprintf(f, " 0 «1:%.0lf» %.0lf 0 %lf %lf 0 0.0 0.0 0 0.0 0.0\n", n, n, ox * PM, oy * PM);
    CFprintf(f, "-layers 5\n 0 «Folie 1» 1 1 «Schnitt»\n 1 «Folie 2» 1 1 «Bewehrung»\n"
                " 2 «Folie 3» 1 1 «Vermaßung»\n 3 «Folie 4» 1 1 «Schraffur»\n"
                " 4 «Folie 5» 1 1 «Texte»\n");
    CFprintf(f, "*EOT\n\n");
    // Ids count from 1 again in each file, so entities written after this start at @1.
    ip = 1;
    il = 1;
}

void Start_Spf_File(FILE *f, const char *title, double ox, double oy, double w, double h)
{
    plan_kopf(f, title, w, h);
    // Colours 1..5 are fixed and only the count follows NCOL.
    CFprintf(f, "-colors %d\n 1  0 0 194\n 2  255 0 0\n 3  68 255 0\n 4  255 101 255\n 5  255 255 0\n",
             NCOL);
    // Colours above 5 are greys in steps of 20: colour 6 is 20 20 20 and 7 is 40 40 40. With NCOL
    // 5 the loop writes nothing.
    for (int i = 6; i <= NCOL; i++) {
        int g = 20 * (i - 5);
        CFprintf(f, "%d  %d %d %d\n", i, g, g, g);
    }
    // 7*(NCOL+1) pens, exactly as many as plan_stifte writes.
    CFprintf(f, "-pens %d\n", 7 * NCOL + 7);
    plan_stifte(f);
    CFprintf(f, "-linetypes 4\n 0 0 1\n 1 1 0 2.0 1.0\n 2 2 0 3.0 1.0 1.0 1.0\n 3 1 0 1.0 2.0\n");
    CFprintf(f, "-fonts 12\n");
    for (int i = 0; i < 12; i++)
        CFprintf(f, " %d «%s» 0 %d %lf 0.700000 3.000000 %lf 1\n", i, FONTNAME[i], FONTFLAG[i],
                 FONTHOEHE[i], (i & 1) ? 15.0 : 0.0);
    // Three fillings per colour: a -45° hatch with pen 7i+6, a 45° cross hatch using that pen
    // twice, and a dense 0.01 fill with pen 7i.
    CFprintf(f, "-fillings %d\n", 3 * NCOL + 3);
    for (int i = 0; i <= NCOL; i++) {
        int fi = 3 * i, p = 7 * i + 6;
        CFprintf(f, " %d -45.000000 1   0 1.000000 %d 0\n", fi, p);
        CFprintf(f, " %d 45.000000 2   0 1.000000 %d 0    1 1.000000 %d 1 \n", fi + 1, p, p);
        CFprintf(f, " %d 0.000000 1   0 0.010000 %d 0\n", fi + 2, 7 * i);
    }
    plan_koordinaten_folien(f, ox, oy);
}

void Start_Spf_File_Grey(FILE *f, const char *title, double ox, double oy, double w, double h)
{
    // Forcing 5 keeps the upper limits of SetzePenPlan and SetzeMusterPlan tied to this fixed
    // five-grey table.
    NCOL = 5;
    plan_kopf(f, title, w, h);
    CFprintf(f, "-colors 5\n");
    CFprintf(f, " 1 100 100 100\n 2 133 133 133\n 3 165 165 165\n 4  198 198 198\n 5  230 230 230\n");
    // 43 pens: the 42 from plan_stifte plus pen 42, the hairline written just after them.
    CFprintf(f, "-pens %d\n", 7 * NCOL + 8);
    plan_stifte(f);
    CFprintf(f, " %d  0.0001 %d\n\n", 42, 5);
    CFprintf(f, "-linetypes 5\n");
    CFprintf(f, "0 0 1\n1 1 0 2.0 1.0\n2 2 0 3.0 1.0 0.5 1.0\n3 1 0 1.0 2.0\n4 1 0 0.1 20.0\n");
    CFprintf(f, "-fonts 12\n");
    for (int i = 0; i < 12; i++) {
        // Font 11 is the only one whose name differs from FONTNAME.
        const char *name = i == 11 ? " 1.00  kursiv  " : FONTNAME[i];
        double slant = (i & 1) ? 15.0 : 0.0;
        // Fonts 0..9 get one extra leading space; the values are the same in both branches.
        if (i < 10)
            CFprintf(f, "  %d «%s» 0 %d  %lf 0.700000 3.000000 %lf 1\n", i, name, FONTFLAG[i], FONTHOEHE[i],
                     slant);
        else
            CFprintf(f, " %d «%s» 0 %d %lf 0.700000 3.000000 %lf 1\n", i, name, FONTFLAG[i], FONTHOEHE[i],
                     slant);
    }
    // 8 fillings: 0..5 one per colour, each with that colour's third pen 7j+2, then the two fixed
    // fillings 6 and 7.
    CFprintf(f, "-fillings %d\n", NCOL + 3);
    for (int j = 0; j <= NCOL; j++)
        CFprintf(f, " %d 00.0 1 0 0.20000 %d 0\n", j, 7 * j + 2);
    CFprintf(f, " %d 0.000000 1   0 1.000000 1 0\n", 6);
    CFprintf(f, " %d 0.000000 1   0 10000.000000 1 4\n", 7);
    plan_koordinaten_folien(f, ox, oy);
}

/* The header's scale line divides by the scale: a plan of scale 0 (or one
 * that is not a number) would carry an infinite ratio, so it is refused like
 * a missing file. The file is closed here because the caller hands it over
 * for good and ends with EndMasOliPlan, which then has nothing to close. */
static int plan_massstab_ok(FILE *f, double pm)
{
    // Also refuses scales so small that 100/pm overflows; 1e-308, for example, would give an
    // infinite ratio.
    if (pm != 0.0 && isfinite(pm) && isfinite(100.0 / pm))
        return 1;
    // PFP is cleared before the file is closed, so a later EndMasOliPlan returns 0 and does not
    // touch the closed stream.
    PFP = NULL;
    fclose(f);
    return 0;
}

/* Takes f as the plan file and works out the header values of the window
 * turned by alpha; 0 when there is no plan to write. */
static int plan_beginnen(FILE *f, double x1, double y1, double x2, double y2, double pm, double alpha,
                         double kopf[4])
{
    // Both are set before any check. A null f therefore leaves every plan writer silent until the
    // next start.
    PFP = f;
    PM = pm;
    if (!f)
        return 0;
    if (!plan_massstab_ok(f, pm))
        return 0;
    // The four window corners are turned about the origin by alpha; the header uses the box around
    // the turned corners.
    double xs[4] = {x1, x2, x1, x2};
    double ys[4] = {y1, y1, y2, y2};
    TransformXYL(xs, ys, 4, 0.0, 0.0, alpha, 1.0);
    double xmin = xs[MinMax(4, xs, 0)], xmax = xs[MinMax(4, xs, 1)];
    double ymin = ys[MinMax(4, ys, 0)], ymax = ys[MinMax(4, ys, 1)];
    // The origin is minus the box's lower left and the size is in paper units. An unturned window
    // of 0..10 by 0..5 with pm 2 gives 0, 0, 20, 10.
    kopf[0] = -xmin;
    kopf[1] = -ymin;
    kopf[2] = PM * (xmax - xmin);
    kopf[3] = PM * (ymax - ymin);
    return 1;
}

/* Opens the entity section; later entities start with the first pen, pattern,
 * line type and font. */
static void plan_eintraege(FILE *f)
{
    // Must follow the header's *EOT; the entity writers append their lines after it.
    CFprintf(f, "*ENTITIES\n");
    CFprintf(f, "-setcoorsys 0\n");
    CFprintf(f, "-setlayer %d\n", 0);
    LINETYPE = 0;
    FONT = 0;
    PEN = 0;
    MUSTER = 0;
}

void _StartMasOliPlan(FILE *f, double x1, double y1, double x2, double y2, double pm, double alpha, int title,
                      void (*head)(FILE *, int, double, double, double, double))
{
    double k[4];
    if (!plan_beginnen(f, x1, y1, x2, y2, pm, alpha, k))
        return;
    // A null head writes no tables at all, only the entity section.
    if (head)
        head(f, title, k[0], k[1], k[2], k[3]);
    plan_eintraege(f);
}

static void plan_start(FILE *f, double x1, double y1, double x2, double y2, double pm, double alpha,
                       OLIPLAN_KOPF head, const char *fmt, va_list ap)
{
    // The title stays empty for a null file or null format. Longer titles are cut to 255
    // characters.
    char title[256];
    title[0] = 0;
    if (f && fmt)
        vsnprintf(title, sizeof title, fmt, ap);
    double k[4];
    if (!plan_beginnen(f, x1, y1, x2, y2, pm, alpha, k))
        return;
    // Both public starts pass a header writer, so head is never null here.
    head(f, title, k[0], k[1], k[2], k[3]);
    plan_eintraege(f);
}

void StartMasOliPlanGrey(FILE *f, double x1, double y1, double x2, double y2, double pm, double alpha,
                         const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    plan_start(f, x1, y1, x2, y2, pm, alpha, Start_Spf_File_Grey, fmt, ap);
    va_end(ap);
}

void StartMasOliPlan(FILE *f, double x1, double y1, double x2, double y2, double pm, double alpha,
                     const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    plan_start(f, x1, y1, x2, y2, pm, alpha, Start_Spf_File, fmt, ap);
    va_end(ap);
}

int EndMasOliPlan(void)
{
    if (!PFP)
        return 0;
    // Error state is read before fclose. A stream error or a failed close both give 1, and the
    // file is closed in either case.
    CFprintf(PFP, "*EOI\n\n");
    int fehler = ferror(PFP);
    fehler = fclose(PFP) != 0 || fehler;
    PFP = NULL;
    return fehler ? 1 : 0;
}

void SetzePenPlan(int p)
{
    // Clamped to 0..7*NCOL+6, which is 41 for NCOL 5.
    int top = 7 * NCOL + 6;
    PEN = p < 0 ? 0 : (p < top ? p : top);
}

void SetzeMusterPlan(int m)
{
    // Any negative value becomes -1; the upper limit is 3*NCOL+2, which is 17 for NCOL 5.
    int top = 3 * NCOL + 2;
    MUSTER = m < 0 ? -1 : (m < top ? m : top);
}

int SetzeLinetypePlan(int t)
{
    // Types 4 and above become 3 and report 3. A negative t is stored as 0 and the t as given is
    // returned.
    if (t >= 4) {
        LINETYPE = 3;
        return 3;
    }
    LINETYPE = t < 0 ? 0 : t;
    return t;
}

void SetzeFontPlan(int f)
{
    // Kept within the twelve fonts 0..11 of the header.
    FONT = f < 0 ? 0 : (f > 11 ? 11 : f);
}

int SetzeFoliePlan(int l)
{
    if (!PFP)
        return 0;
    // Kept within the five layers 0..4. The result is CFprintf's, or 0 when no file is open.
    return CFprintf(PFP, "-setlayer %d\n", l < 0 ? 0 : (l > 4 ? 4 : l));
}

double OliPlanY(double y)
{
    // Mirrors about y1 + y2 of the window, which swaps its two edges. For a window 10 → 0, y 3
    // becomes 7.
    return YRICHTUNG == 2 ? Y0WIN - y : y;
}

void OliPlanLinie(double x1, double y1, double x2, double y2)
{
    if (!PFP)
        return;
    // The line entity carries its start point inline and refers to the next id for its end point,
    // which follows as a separate point. With ip 5 and il 3 it writes line @3 with point @5 and
    // end #6, then point @6; afterwards ip is 7 and il is 4.
    CFprintf(PFP, "-line @%d ( @%d %lf %lf ) #%d %d %d 1 0.0\n", il, ip, x1, OliPlanY(y1), ip + 1, PEN,
             LINETYPE);
    il += 1;
    ip += 1;
    CFprintf(PFP, "-point @%d %lf %lf\n", ip, x2, OliPlanY(y2));
    ip += 1;
}

void OliPlanKante(int art, double x, double y, int next)
{
    if (!PFP)
        return;
    // art picks only the flag and the number of decimals; any value other than the two named cases
    // writes like OLIPLAN_KANTE.
    switch (art) {
    case OLIPLAN_KANTE_FUELL:
        CFprintf(PFP, " 0 ( @%d ( @%d %lf %lf ) #%d %d 0 1 0.0 )\n", il, ip, x, y, next, PEN);
        break;
    case OLIPLAN_KANTE_4:
        CFprintf(PFP, " 0 ( @%d ( @%d %.4f %.4f ) #%d %d 0 0 0.0 )\n", il, ip, x, y, next, PEN);
        break;
    default:
        CFprintf(PFP, " 0 ( @%d ( @%d %lf %lf ) #%d %d 0 0 0.0 )\n", il, ip, x, y, next, PEN);
        break;
    }
    // Each edge takes the current ids and hands the next point id to the following edge.
    il += 1;
    ip += 1;
}

void OliPlanRing(int art, int n, const double *x, const double *y)
{
    // The ring's first point id is kept so the last edge can point back to it. y is mirrored here,
    // not in OliPlanKante. n 0 writes nothing, and n 1 gives an edge ending at its own point.
    int first = ip;
    for (int i = 0; i < n; i++)
        OliPlanKante(art, x[i], OliPlanY(y[i]), i < n - 1 ? ip + 1 : first);
}

void OliPlanKreisKanten(double x, double ytop, double ybottom, double r)
{
    if (!PFP)
        return;
    // Two arc edges with radius r, each ending at the other one's point: top to bottom and bottom
    // to top.
    int first = ip;
    CFprintf(PFP, " 0 ( @%d ( @%d %lf %lf ) #%d %d 0 0 %lf )\n", il, ip, x, ytop, ip + 1, PEN, r);
    il += 1;
    ip += 1;
    CFprintf(PFP, " 0 ( @%d ( @%d %lf %lf ) #%d %d 0 0 %lf )\n", il, ip, x, ybottom, first, PEN, r);
    il += 1;
    ip += 1;
}

void OliPlanText(const char *s, int anchor, double x, double y, int winkelart, double angle)
{
    if (!PFP)
        return;
    if (!s)
        s = "";
    // The length counts one character more than the string has.
    int len = (int)strlen(s) + 1;
    y = OliPlanY(y);
    // Types 1 and 2 write fixed angles 0 and 90; any other value writes the given angle.
    if (winkelart == 1)
        CFprintf(PFP, "-text / 1 %d %d 2 1 %d %lf %lf 0. 1.2 0. 0.\n", len, FONT, anchor, x, y);
    else if (winkelart == 2)
        CFprintf(PFP, "-text / 1 %d %d 2 1 %d %lf %lf 90. 1.2 0. 0.\n", len, FONT, anchor, x, y);
    else
        CFprintf(PFP, "-text / 1 %d %d 2 1 %d %lf %lf %lf 1.2 0. 0.\n", len, FONT, anchor, x, y, angle);
    // The text itself follows on its own line after the entity header.
    CFprintf(PFP, "    «%s»\n", s);
}

void OliPlanGruppe(int open)
{
    // A nonzero open starts a group and zero ends it; nothing is written without a plan file.
    if (PFP)
        CFprintf(PFP, open ? "-opengroup\n" : "-closegroup\n");
}
