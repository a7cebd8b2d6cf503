// The plan of the walls in the calculation document: scale, plate, walls with
// their numbers, dimension chains, centre of the wall weights, axes and the
// supports of the lines of walls, drawn into the document and into the
// project's plan file beside it.
#include "model/tarv31_data.h"

#include <cerrno>
#include <cmath>
#include <cstring>

#include "base/ifile.h"
#include "base/kvxutil.h"
#include "base/ptrarray.h"
#include "model/posdateien.h"
#include "model/tarv31_druck.h"
#include "oli/olitxt.h"
#include "oli/olizeichnen.h"
#include "platform/kvxstdio.h"
#include "platform/velkgrft.h"

// Standard scales as metres per paper centimetre; v stands for 1/v cm per m.
static const double standard_masstab[34] = {0.1,  0.25, 0.5, 1,   1.25, 1.5, 2,    2.5,  5,    10,  15,  20,
                                            25,   30,   40,  50,  60,   70,  75,   80,   90,   100, 125, 150,
                                            175,  200,  250, 500, 750,  1000, 2000, 2500, 5000, 10000};

double Plan_Masstab_angepasst(double b, double h, double papier_b, double papier_h)
{
    // The plate plus 10 %, and 3 cm of margins in metres at the scale sought.
    const double B = 1.1 * b, H = 1.1 * h;
    double s_alt = 0.1, s = 1.0;
    for (int n = 0; n < 999 && std::fabs(s / s_alt - 1.0) > 0.0001; ++n) {
        s_alt = s;
        s = std::min(papier_b / (B + 3.0 / s), papier_h / (H + 3.0 / s));
        if (!std::isfinite(s) || !(s > 0.0))
            break;
    }
    // A plate without extent has no scale to fit (the steps run away without
    // end), nor has paper no larger than its margins: such a drawing is made
    // at 1 cm per m rather than at a scale that is no number.
    if (!std::isfinite(s) || !(s > 1e-9) || !(s < 1e9))
        s = 1.0;
    return s;
}

double Plan_Masstab(double b, double h, double papier_b, double papier_h, int angepasst)
{
    const double s = Plan_Masstab_angepasst(b, h, papier_b, papier_h);
    if (angepasst)
        return s;
    for (double v : standard_masstab)
        if (1.0 / v <= s)
            return 1.0 / v;
    // Smaller than every standard scale: the smallest of them.
    return 1.0 / standard_masstab[33];
}

int Plan_Dateiname(char *out, size_t size)
{
    // The document's folder: its name up to the last separator.
    size_t ordner = 0;
    for (size_t i = 0; OLIFILENAME[i]; ++i)
        if (OLIFILENAME[i] == '/' || OLIFILENAME[i] == '\\')
            ordner = i + 1;
    const int n = snprintf(out, size, "%.*s%s01.SPF", (int)ordner, OLIFILENAME, PROJECT);
    return n >= 0 && (size_t)n < size ? 1 : 0;
}

// The drawn y of a model y: the model's y axis points down from the plate's
// upper edge.
static double plan_y(double h, double y)
{
    return h - y;
}

static void linienbreite(double cm)
{
    CFprintf(OFP, " 6 %lf\n", cm);
}

// The supports that the lines of walls form, where the lines stand (an oblique
// wall's at its centre), numbered as the tables of the lines number them: a
// line beyond the plate's edge is none.
static void Plot_Stuetzen(const TARV31_DATA &m, double b, double h, double s)
{
    const int gelenk = m.last_verteilung == VERTEILUNG_EINFELD ? 1 : 0;
    char nr[16];
    linienbreite(0.06);
    const double x_R = b + 1.2 / s;
    OliLine(x_R, 0.0, x_R, h);
    int n = 0;
    for (const Schnitt_Feld &f : m.felder_y) {
        if (!druck_achse_auf_platte(m, f, false))
            continue;
        const double y = plan_y(h, f.y0);
        OliLagerX(x_R, y, -90.0, 0, gelenk, 1, 2.0);
        snprintf(nr, sizeof nr, "%d", ++n);
        OliTextZentriert(x_R + 0.6 / s, y, nr);
    }
    const double y_B = -1.2 / s;
    OliLine(0.0, y_B, b, y_B);
    n = 0;
    for (const Schnitt_Feld &f : m.felder_x) {
        if (!druck_achse_auf_platte(m, f, true))
            continue;
        const double x = f.x0;
        OliLagerX(x, y_B, 0.0, 0, gelenk, 1, 2.0);
        snprintf(nr, sizeof nr, "%d", ++n);
        OliTextZentriert(x, y_B - 0.6 / s, nr);
    }
}

void Plot_Waende(FILE *file, const TARV31_DATA &m)
{
    PtrArray *hoehe = CreatePtrArray(10), *breite = CreatePtrArray(10);
    PtrArray *wand_y = CreatePtrArray(10), *wand_x = CreatePtrArray(10);

    const double b = m.get_Tafel_b(1.0), h = m.get_Tafel_h(1.0);
    const int angepasst = m.druck_i[6];
    const double s = Plan_Masstab(b, h, m.druck_d[0], m.druck_d[1], angepasst);
    const double x_min = -0.6 / s, x_max = 1.1 * b + 2.4 / s;
    const double y_min = -2.4 / s, y_max = 1.1 * h + 0.6 / s;
    // The captions give the scale as the ratio the drawing has: 1 m drawn as
    // s cm is 1:(100/s).
    const double verhaeltnis = 100.0 / s;

    // The plan file, like the document, replaces the old one only when it
    // is complete.
    // The reason a plan file could not be made is kept for the caller.
    char planname[300];
    IFILE_NEU neu;
    errno = 0;
    const int name_passt = Plan_Dateiname(planname, sizeof planname);
    FILE *plan = name_passt && IFILE_NeuBeginnen(&neu, planname) == 0 ? neu.file : nullptr;
    if (!plan)
        druck_stand.plan = !name_passt ? ENAMETOOLONG : errno ? errno : EIO;
    if (plan) {
        StartMasOliPlanGrey(plan, x_min, y_max, x_max, y_min, s, 0.0, "Ansicht M 1:%2.0lf", verhaeltnis);
        // A plan that cannot be drawn has been closed already: no new file.
        neu.file = nullptr;
        if (!PFP) {
            druck_stand.plan = errno ? errno : EIO;
            IFILE_NeuBeenden(&neu, 0);
            plan = nullptr;
        }
    }
    if (plan) {
        SetzeFontPlan(2);
        SetzeLinetypePlan(0);
        SetzePenPlan(1);
        SetzeMusterPlan(5);
        SetzeFoliePlan(0);
    }
    OLI_reserveSpaceCM(file, (float)((y_max - y_min) * s + 1.0));
    if (angepasst)
        OliTxtZeile(file, "╬bAnsicht Maßstab 1:%2.3lf╬r", verhaeltnis);
    else
        OliTxtZeile(file, "╬bAnsicht Maßstab 1:%2.0lf╬r", verhaeltnis);

    StartMasOliPlot(file, x_min, y_min, x_max, y_max, s, 0.0, nullptr);
    OliMassketteMode(8);
    linienbreite(0.02);

    double px[4] = {0.0, 0.0, b, b}, py[4] = {0.0, h, h, 0.0};
    OliSetFgcRGB(0, 0, 0);
    OliSetFillStyle(42);
    OliSetBgcRGB(228, 175, 52);
    OliPolyFill(4, px, py);
    OliSetFillStyle(44);
    OliSetBgcRGB(235, 163, 93);

    Add_Point_to_Sorted_Masskette(hoehe, 0.0, 0.0);
    Add_Point_to_Sorted_Masskette(hoehe, 0.0, h);
    Add_Point_to_Sorted_Masskette(wand_y, 0.0, 0.0);
    Add_Point_to_Sorted_Masskette(wand_y, 0.0, h);
    Add_Point_to_Sorted_Masskette(breite, 0.0, 0.0);
    Add_Point_to_Sorted_Masskette(breite, b, h);
    Add_Point_to_Sorted_Masskette(wand_x, 0.0, 0.0);
    Add_Point_to_Sorted_Masskette(wand_x, b, h);
    OliPoly(4, px, py);
    OliSetBgcRGB(0, 0, 0);
    Plot_Sorted_Masskette(breite, "m", 2, h + 0.3 / s, 0.1, -1.0, 0);
    Plot_Sorted_Masskette(hoehe, "m", 3, b + 0.6 / s, 0.1, -1.0, 0);
    DestroyPtrArray(breite);
    DestroyPtrArray(hoehe);

    linienbreite(0.04);
    for (const Wand &w : m.waende) {
        const double x1 = w.get_xa(1.0), y1 = plan_y(h, w.get_ya(1.0));
        const double x2 = w.get_xe(1.0), y2 = plan_y(h, w.get_ye(1.0));
        OliSetBgcRGB(160, 100, 30);
        OliLineFill(x1, y1, x2, y2, 0.1, 0);
        OliSetBgcRGB(255, 255, 255);
        OliKreisNr(0.5 * (x1 + x2), 0.5 * (y1 + y2), 0.2, s, w.get_num());
        Add_Point_to_Sorted_Masskette(wand_x, x1, y1);
        Add_Point_to_Sorted_Masskette(wand_x, x2, y2);
        Add_Point_to_Sorted_Masskette(wand_y, x1, y1);
        Add_Point_to_Sorted_Masskette(wand_y, x2, y2);
    }
    Plot_Sorted_Masskette(wand_x, "m", 2, -0.6 / s, 0.1, -1.0, 0);
    Plot_Sorted_Masskette(wand_y, "m", 3, -0.3 / s, 0.1, -1.0, 0);
    DestroyPtrArray(wand_x);
    DestroyPtrArray(wand_y);

    // The centre of the wall weights is the pivot of the torsion; the
    // single-span model shares out none and has no use for it.
    OliSetFgcRGB(200, 0, 0);
    OliSetBgcRGB(255, 255, 255);
    if (m.last_verteilung != VERTEILUNG_EINFELD) {
        const double xs = m.x_s, ys = plan_y(h, m.y_s);
        OliLine(xs - 0.32, ys, xs + 0.32, ys);
        OliLine(xs, ys - 0.32, xs, ys + 0.32);
        OliTextZentriert(xs + 0.25, ys + 0.25, "S");
    }

    OliSetFgcRGB(0, 100, 20);
    OliXYKos(0.0, h, "y", "x", 1.1, -M_PI / 2.0);
    OliSetFgcRGB(0, 0, 0);

    Plot_Stuetzen(m, b, h, s);
    CFprintf(OFP, " -1\n");
    if (plan) {
        errno = 0;
        const int gezeichnet = EndMasOliPlan() == 0;
        if (!gezeichnet)
            druck_stand.plan = errno ? errno : EIO;
        if (IFILE_NeuBeenden(&neu, gezeichnet) != 0 && !druck_stand.plan)
            druck_stand.plan = errno ? errno : EIO;
    }
}
