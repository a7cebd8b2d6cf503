// A small plan of walls drawn the way the calculation document draws it:
// plate, walls as bars with numbered circles, dimension chains, centre of the
// wall weights, coordinate cross and supports, into a document and a plan
// file, both text files with CR LF line ends, compared with expected files.
#include "zeichnen_testhilfe.h"

#include <cmath>
#include <string>

#include "base/kvxutil.h"
#include "base/ptrarray.h"

namespace {

struct Wandstueck {
    double xa, ya, xe, ye; // model coordinates: y runs down from the plate's upper edge
    int nr;
};

// Plate 4 m x 3 m at 1 cm per m, two walls, one strip line on each side.
void zeichne_wandplan(FILE *doc, FILE *plan)
{
    const double b = 4.0, h = 3.0, s = 1.0;
    const Wandstueck waende[2] = {{0.0, 0.0, 4.0, 0.0, 1}, {1.5, 2.5, 1.5, 1.0, 2}};
    const double x_s = 2.0, y_s = 0.75;

    PtrArray *hoehe = CreatePtrArray(10), *breite = CreatePtrArray(10);
    PtrArray *wand_y = CreatePtrArray(10), *wand_x = CreatePtrArray(10);

    const double xmin = -0.6 / s, xmax = 1.1 * b + 2.4 / s, ymin = -2.4 / s, ymax = 1.1 * h + 0.6 / s;
    StartMasOliPlanGrey(plan, xmin, ymax, xmax, ymin, s, 0.0, "Ansicht M 1:%2.0lf", 1.0 / s);
    SetzeFontPlan(2);
    SetzeLinetypePlan(0);
    SetzePenPlan(1);
    SetzeMusterPlan(5);
    SetzeFoliePlan(0);

    StartMasOliPlot(doc, xmin, ymin, xmax, ymax, s, 0.0, nullptr);
    OliMassketteMode(8);
    CFprintf(OFP, " 6 %lf\n", 0.02);

    double px[4] = {0, 0, b, b}, py[4] = {0, h, h, 0};
    OliSetFgcRGB(0, 0, 0);
    OliSetFillStyle(42);
    OliSetBgcRGB(228, 175, 52);
    OliPolyFill(4, px, py);
    OliSetFillStyle(44);
    OliSetBgcRGB(235, 163, 93);

    Add_Point_to_Sorted_Masskette(hoehe, 0, 0);
    Add_Point_to_Sorted_Masskette(hoehe, 0, h);
    Add_Point_to_Sorted_Masskette(wand_y, 0, 0);
    Add_Point_to_Sorted_Masskette(wand_y, 0, h);
    Add_Point_to_Sorted_Masskette(breite, 0, 0);
    Add_Point_to_Sorted_Masskette(breite, b, h);
    Add_Point_to_Sorted_Masskette(wand_x, 0, 0);
    Add_Point_to_Sorted_Masskette(wand_x, b, h);
    OliPoly(4, px, py);
    OliSetBgcRGB(0, 0, 0);
    Plot_Sorted_Masskette(breite, "m", 2, h + 0.3 / s, 0.1, -1.0, 0);
    Plot_Sorted_Masskette(hoehe, "m", 3, b + 0.6 / s, 0.1, -1.0, 0);
    DestroyPtrArray(breite);
    DestroyPtrArray(hoehe);

    CFprintf(OFP, " 6 %lf\n", 0.04);
    for (const Wandstueck &w : waende) {
        double x1 = w.xa, y1 = h - w.ya, x2 = w.xe, y2 = h - w.ye;
        OliSetBgcRGB(160, 100, 30);
        OliLineFill(x1, y1, x2, y2, 0.1, 0);
        OliSetBgcRGB(255, 255, 255);
        OliKreisNr((x1 + x2) / 2, (y1 + y2) / 2, 0.2, s, w.nr);
        Add_Point_to_Sorted_Masskette(wand_x, x1, y1);
        Add_Point_to_Sorted_Masskette(wand_x, x2, y2);
        Add_Point_to_Sorted_Masskette(wand_y, x1, y1);
        Add_Point_to_Sorted_Masskette(wand_y, x2, y2);
    }
    Plot_Sorted_Masskette(wand_x, "m", 2, -0.6 / s, 0.1, -1.0, 0);
    Plot_Sorted_Masskette(wand_y, "m", 3, -0.3 / s, 0.1, -1.0, 0);
    DestroyPtrArray(wand_x);
    DestroyPtrArray(wand_y);

    OliSetFgcRGB(200, 0, 0);
    OliSetBgcRGB(255, 255, 255);
    OliLine(x_s - 0.32, h - y_s, x_s + 0.32, h - y_s);
    OliLine(x_s, h - y_s - 0.32, x_s, h - y_s + 0.32);
    OliTextZentriert(x_s + 0.25, h - y_s + 0.25, "S");

    OliSetFgcRGB(0, 100, 20);
    OliXYKos(0.0, h, "y", "x", 1.1, -M_PI / 2);
    OliSetFgcRGB(0, 0, 0);

    CFprintf(OFP, " 6 %lf\n", 0.06);
    const double x_r = b + 1.2 / s, y_u = -1.2 / s;
    OliLine(x_r, 0, x_r, h);
    OliLagerX(x_r, h - 0.0, -90.0, 0, 1, 1, 2.0);
    OliTextZentriert(x_r + 0.6 / s, h - 0.0, "1");
    OliLine(0, y_u, b, y_u);
    OliLagerX(1.5, y_u, 0.0, 0, 1, 1, 2.0);
    OliTextZentriert(1.5, y_u - 0.6 / s, "1");
    CFprintf(OFP, " -1\n");
    EndMasOliPlan();
}

} // namespace

TEST_F(Zeichnen, PlanOfWallsMatchesExpectedDocumentAndPlanFile)
{
    Dateien f = zeichne_in_dateien(zeichne_wandplan);
    const std::string &d = f.doc, &p = f.plan;
    EXPECT_EQ(d, testutil::readBytes(testutil::fixture("oli/fixtures/wandplan.oli")));
    EXPECT_EQ(p, testutil::readBytes(testutil::fixture("oli/fixtures/wandplan.SPF")));

    // text mode on disk: every line ends in CR LF
    EXPECT_EQ(d.rfind("#SHOWGRAFIC\r\n 0 0 0\r\n 0 0 0\r\n-1\r\n-0.600000 6.800000 -2.400000 3.900000\r\n", 0), 0u);
    EXPECT_EQ(p.substr(p.size() - 8), "*EOI\r\n\r\n");
    // a few lines checked by hand: the plate, the width chain, wall 2 and its number
    EXPECT_NE(d.find(" 18 4 0.000000 0.000000 0.000000 3.000000 4.000000 3.000000 4.000000 0.000000 \r\n"),
              std::string::npos);
    EXPECT_NE(d.find(" 10 2.000000 3.460000 2.000000 3.460000 210 \xAE" "4.00\xAF\r\n"), std::string::npos);
    EXPECT_NE(d.find(" 18 4 1.550000 0.500000 1.550000 2.000000 1.450000 2.000000 1.450000 0.500000 \r\n"),
              std::string::npos);
    EXPECT_NE(d.find(" 18 32 1.728000 1.250000 "), std::string::npos); // "2": 1.52 * 0.2 * 1.5 = 0.456 wide
    EXPECT_NE(p.find("-area / 0 5\r\n 4 0 ( @1 ( @1 0.000000 0.000000 ) #2 1 0 1 0.0 )\r\n"), std::string::npos);
    EXPECT_TRUE(ohne_inf_nan(d));
}
