// Lines, polygons, bars, rectangles, circles, ovals and the structural
// symbols, in the document and in the plan file.
#include "zeichnen_testhilfe.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "base/projfile.h"
#include "testutil.h"

TEST_F(Zeichnen, LineTurnsPointsButWidensExtentUnturned)
{
    // The rfind(..., 0) == 0 checks in this file test that the new output starts with the given
    // records.
    std::string vor = block();
    // A turn of pi/2 maps each point (x, y) to (y, -x): (1, 2) becomes (2, -1) and (3, 4) becomes
    // (4, -3). The extent still grows by the unturned 1..3 and 2..4.
    OLIALPHA = M_PI / 2;
    OliLine(1, 2, 3, 4);
    EXPECT_EQ(seit(vor), " 1  2.000000 -1.000000 4.000000 -3.000000\n");
    EXPECT_EQ(OLI_WK_X_MIN, 1.0);
    EXPECT_EQ(OLI_WK_X_MAX, 3.0);
    EXPECT_EQ(OLI_WK_Y_MIN, 2.0);
    EXPECT_EQ(OLI_WK_Y_MAX, 4.0);
}

TEST_F(Zeichnen, OpenAndClosedPolylines)
{
    // With this block, x values come out doubled, so (1, 0) is written as (2, 0).
    std::string vor = block(2.0, 1.0);
    double x[3] = {0, 1, 1}, y[3] = {0, 0, 2};
    // A negative count draws an open polyline: three points give two segments.
    OliPoly(-3, x, y);
    EXPECT_EQ(seit(vor), " 1  0.000000 0.000000 2.000000 0.000000\n 1  2.000000 0.000000 2.000000 2.000000\n");
    vor = doc.text();
    // A positive count closes the polygon, so a third segment runs from the last point back to the
    // first, (0, 0) to (2, 2).
    OliPoly(3, x, y);
    EXPECT_EQ(zeilen(seit(vor), " 1  "), 3);
    EXPECT_NE(seit(vor).find(" 1  0.000000 0.000000 2.000000 2.000000\n"), std::string::npos);
    vor = doc.text();
    OliPoly(2, x, y); // a closed polygon of two points draws its segment twice
    EXPECT_EQ(zeilen(seit(vor), " 1  0.000000 0.000000 2.000000 0.000000"), 2);
    vor = doc.text();
    // Counts of 1, 0 and -1 have no segment to draw, so they write nothing.
    for (int n : {1, 0, -1})
        OliPoly(n, x, y);
    EXPECT_EQ(seit(vor), "");
}

TEST_F(Zeichnen, FilledPolygonAndItsPlanArea)
{
    MemFile plan;
    std::string vor = block();
    double x[3] = {0, 1, 1}, y[3] = {0, 0, 1};
    FILLING_ON = 0;
    // With filling off, nothing is written, but the call still returns the point count 3.
    EXPECT_EQ(OliPolyFill(3, x, y), 3);
    EXPECT_EQ(seit(vor), "");
    FILLING_ON = 1;
    PFP = plan.f();
    // Pattern -1 writes the filled polygon to the document but adds no area to the plan file.
    SetzeMusterPlan(-1);
    OliPolyFill(3, x, y);
    EXPECT_EQ(seit(vor), " 18 3 0.000000 0.000000 1.000000 0.000000 1.000000 1.000000 \n");
    EXPECT_EQ(plan.text(), "");
    // With pattern 5 and pen 1, the area record chains its points @1, @2 and @3 and closes back to
    // #1.
    SetzeMusterPlan(5);
    SetzePenPlan(1);
    OliPolyFill(3, x, y);
    EXPECT_EQ(plan.text(), "-area / 0 5\n 3 0 ( @1 ( @1 0.000000 0.000000 ) #2 1 0 1 0.0 )\n"
                           " 0 ( @2 ( @2 1.000000 0.000000 ) #3 1 0 1 0.0 )\n"
                           " 0 ( @3 ( @3 1.000000 1.000000 ) #1 1 0 1 0.0 )\n");
    EXPECT_EQ(ip, 4);
    EXPECT_EQ(il, 4);
    PFP = nullptr;
}

TEST_F(Zeichnen, BarAlongALine)
{
    std::string vor = block();
    // A bar 0.2 wide along x from 0 to 4 becomes a rectangle at y -0.1 to 0.1. The last argument 1
    // adds its four outline lines after the fill.
    OliLineFill(0, 0, 4, 0, 0.2, 1);
    EXPECT_EQ(seit(vor), " 18 4 0.000000 -0.100000 4.000000 -0.100000 4.000000 0.100000 0.000000 0.100000 \n"
                         " 1  0.000000 -0.100000 4.000000 -0.100000\n"
                         " 1  4.000000 -0.100000 4.000000 0.100000\n"
                         " 1  4.000000 0.100000 0.000000 0.100000\n"
                         " 1  0.000000 -0.100000 0.000000 0.100000\n");
    vor = doc.text();
    FILLING_ON = 0;
    // With filling off and no outline asked for, nothing is written.
    OliLineFill(0, 0, 4, 0, 0.2, 0);
    EXPECT_EQ(seit(vor), "");
}

TEST_F(Zeichnen, FilledShapesLeaveTheCallersPointsAsTheyWere)
{
    MemFile plan;
    std::string vor = block();
    PFP = plan.f();
    // With a turn set, the shapes must turn copies of the points, because the callers' arrays are
    // compared afterwards.
    OLIALPHA = 0.3;
    std::vector<double> x = {1, 0.1, 0.7, 3.3}, y = {0, 2.9, 1.3, 0.7};
    std::vector<double> hx = {0.5, 0.6, 0.55}, hy = {0.5, 0.5, 0.6};
    std::vector<double> cx = {1.1}, cy = {1.2}, ca = {0.3};
    const std::vector<double> x0 = x, y0 = y, hx0 = hx, hy0 = hy;
    int hn[1] = {3};
    OliPolyFill(4, x.data(), y.data());
    // One hole of three points and one circle are passed; the hole and circle arrays must come
    // back unchanged as well.
    OliPolyFehlFill(4, x.data(), y.data(), 1, hn, hx.data(), hy.data(), 1, cx.data(), cy.data(), ca.data());
    // bit for bit, not only up to rounding
    EXPECT_EQ(memcmp(x.data(), x0.data(), 4 * sizeof(double)), 0);
    EXPECT_EQ(memcmp(y.data(), y0.data(), 4 * sizeof(double)), 0);
    EXPECT_EQ(memcmp(hx.data(), hx0.data(), 3 * sizeof(double)), 0);
    EXPECT_EQ(memcmp(hy.data(), hy0.data(), 3 * sizeof(double)), 0);
    // the written points are the turned ones: (1, 0) turned by 0.3
    EXPECT_EQ(seit(vor).rfind(" 18 4 0.955336 -0.295520 ", 0), 0u);
    PFP = nullptr;
}

TEST_F(Zeichnen, FilledPolygonWithHoles)
{
    MemFile plan;
    std::string vor = block();
    PFP = plan.f();
    SetzeMusterPlan(5);
    double x[4] = {0, 4, 4, 0}, y[4] = {0, 0, 4, 4};
    double hx[3] = {1, 2, 2}, hy[3] = {1, 1, 2};
    // The circle is written as its own 32-point record starting at (4, 3), the centre plus radius
    // 1.
    double cx[1] = {3}, cy[1] = {3}, ca[1] = {M_PI}; // radius 1
    int hn[1] = {3};
    OliPolyFehlFill(4, x, y, 1, hn, hx, hy, 1, cx, cy, ca);
    // The expected output is the outer polygon, a pattern record, the triangular hole and then the
    // circle, so there are three fill records in all.
    std::string d = seit(vor);
    EXPECT_EQ(d.rfind(" 18 4 0.000000 0.000000 4.000000 0.000000 4.000000 4.000000 0.000000 4.000000 \n"
                      " 20  0\n 18 3 1.000000 1.000000 2.000000 1.000000 2.000000 2.000000 \n"
                      " 18 32 4.000000 3.000000 ",
                      0),
              0u);
    EXPECT_EQ(d.back(), '\n');
    EXPECT_EQ(zeilen(d, " 18 "), 3);
    std::string p = plan.text();
    // The area lists the outer corners @1 to @4, then the hole @5 to @7, then the circle.
    EXPECT_EQ(p.rfind("-area / 2 5\n 4 0 ( @1 ( @1 0.000000 0.000000 ) #2 0 0 0 0.0 )\n", 0), 0u);
    EXPECT_NE(p.find(" 0 ( @4 ( @4 0.000000 4.000000 ) #1 0 0 0 0.0 )\n"
                     " 3 0 ( @5 ( @5 1.000000 1.000000 ) #6 0 0 0 0.0 )\n"),
              std::string::npos);
    // The circle enters the plan as two points, its top (3, 4) and bottom (3, 2), each carrying
    // 1.000000.
    EXPECT_NE(p.find(" 0 ( @7 ( @7 2.000000 2.000000 ) #5 0 0 0 0.0 )\n"
                     " 2 0 ( @8 ( @8 3.000000 4.000000 ) #9 0 0 0 1.000000 )\n"
                     " 0 ( @9 ( @9 3.000000 2.000000 ) #8 0 0 0 1.000000 )\n"),
              std::string::npos);
    PFP = nullptr;
}

TEST_F(Zeichnen, LinesInAFreshPlanFile)
{
    MemFile plan;
    block();
    // In a fresh plan file, each line gets a start point and an end point. Point numbers count
    // upward, so the second line starts with @3 even though its start equals the first line's end.
    StartMasOliPlanGrey(plan.f(), 0, 0, 10, 5, 1.0, 0.0, "t");
    std::string vor = plan.text();
    OliLine(0, 0, 1, 0);
    OliLine(1, 0, 1, 2);
    EXPECT_EQ(plan.text().substr(vor.size()), "-line @1 ( @1 0.000000 0.000000 ) #2 0 0 1 0.0\n-point @2 1.000000 0.000000\n"
                                              "-line @2 ( @3 1.000000 0.000000 ) #4 0 0 1 0.0\n-point @4 1.000000 2.000000\n");
    PFP = nullptr;
}

TEST_F(Zeichnen, FilledRectangles)
{
    MemFile plan;
    std::string vor = block();
    PFP = plan.f();
    // The corners are (1, 1) and (4, 3). The document record gives the upper left (1, 3) and then
    // the lower right (4, 1), and the plan area walks all four corners.
    OliRechteckFill(4, 3, 1, 1);
    EXPECT_EQ(seit(vor), " 24  1.000000 3.000000 4.000000 1.000000\n");
    EXPECT_EQ(plan.text(), "-area / 0 0\n 4 0 ( @1 ( @1 1.000000 1.000000 ) #2 0 0 0 0.0 )\n"
                           " 0 ( @2 ( @2 1.000000 3.000000 ) #3 0 0 0 0.0 )\n"
                           " 0 ( @3 ( @3 4.000000 3.000000 ) #4 0 0 0 0.0 )\n"
                           " 0 ( @4 ( @4 4.0000 1.0000 ) #1 0 0 0 0.0 )\n");
    std::string pvor = plan.text();
    SetzeMusterPlan(-1);
    // Pattern -1 adds nothing to the plan file.
    OliRechteckFill(0, 0, 1, 1);
    EXPECT_EQ(plan.text(), pvor);

    MemFile d2;
    StartMasOliPlot(d2.f(), 0, 5, 10, 0, 1.0, 0, nullptr); // y runs downward
    std::string v2 = d2.text();
    OliRechteckFill(4, 3, 1, 1);
    // With y running downward, the record starts with the corner (1, 1), which now lies on top,
    // and ends with (4, 3).
    EXPECT_EQ(d2.text().substr(v2.size()), " 24  1.000000 1.000000 4.000000 3.000000\n");
    PFP = nullptr;
}

TEST_F(Zeichnen, RectangleWithOpening)
{
    MemFile plan;
    std::string vor = block();
    PFP = plan.f();
    SetzeMusterPlan(5);
    OliRechteckFehlFill(0, 0, 4, 4, 0, 1, 2, 2); // touches the left edge: no opening
    EXPECT_EQ(seit(vor), " 24  0.000000 4.000000 4.000000 0.000000\n 20  0\n");
    EXPECT_EQ(plan.text().rfind("-area / 0 5\n 4", 0), 0u);
    vor = doc.text();
    std::string pvor = plan.text();
    // An opening fully inside adds a second rectangle record. The plan area counts one opening,
    // and its points continue the numbering from the earlier calls at @9.
    OliRechteckFehlFill(0, 0, 4, 4, 2, 2, 1, 1);
    EXPECT_EQ(seit(vor), " 24  0.000000 4.000000 4.000000 0.000000\n 20  0\n 24  1.000000 2.000000 2.000000 1.000000\n");
    std::string p = plan.text().substr(pvor.size());
    EXPECT_EQ(p.rfind("-area / 1 5\n 4", 0), 0u);
    EXPECT_NE(p.find(" 4 0 ( @9 ( @9 1.000000 1.000000 ) #10 0 0 0 0.0 )\n"), std::string::npos);
    EXPECT_NE(p.find(" 0 ( @12 ( @12 2.000000 1.000000 ) #9 0 0 0 0.0 )\n"), std::string::npos);
    PFP = nullptr;
}

TEST_F(Zeichnen, OutlinedRectanglesAndBoxedTexts)
{
    std::string vor = block();
    // The arguments give centre (1, 1), width 2 and height 4, so the outline runs from (0, -1) to
    // (2, 3).
    OliRechteckSP(1, 1, 2, 4);
    EXPECT_EQ(seit(vor), " 1  0.000000 -1.000000 0.000000 3.000000\n 1  0.000000 3.000000 2.000000 3.000000\n"
                         " 1  2.000000 3.000000 2.000000 -1.000000\n 1  2.000000 -1.000000 0.000000 -1.000000\n");
    vor = doc.text();
    OliTextRechteck(5, 2, 0.5, "A"); // f = 0.4: a box 2f by 2f
    std::string d = seit(vor);
    EXPECT_EQ(d.rfind(" 13 0.500000\n 30\n 52\n 20  0\n 24  4.600000 2.400000 5.400000 1.600000\n", 0), 0u);
    // The text is written at the box centre (5, 2) between two grouping records.
    EXPECT_NE(d.find(" 10 5.000000 2.000000 5.000000 2.000000 210 \xAE" "A\xAF\n 31\n 53\n"), std::string::npos);
    vor = doc.text();
    OliTextRechteckNr(5, 2, 0.5, 1234567890); // ten characters: 16f wide
    EXPECT_NE(seit(vor).find(" 24  1.800000 2.400000 8.200000 1.600000\n"), std::string::npos);
    vor = doc.text();
    OliRechteckText(5, 2, 0.5, 2.0, "AB"); // f = 0.2, g = 0.32
    EXPECT_EQ(seit(vor).rfind(" 4 2\n 30\n 52\n 20  0\n 24  4.680000 2.200000 5.320000 1.800000\n", 0), 0u);
}

TEST_F(Zeichnen, FillPatternChart)
{
    OliKonturauswahl(doc.f());
    std::string d = doc.text();
    EXPECT_NE(d.find("Auswahl an F\x81llmustern zur Schichtdarstelllung im Ausdruck:"), std::string::npos);
    EXPECT_NE(d.find("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 15.000000 26.000000 0.000000\n 20  0\n"),
              std::string::npos);
    // The chart writes 130 rectangle records.
    EXPECT_EQ(zeilen(d, " 24  "), 130);
    // six cells a row: pattern 6 opens the second row
    EXPECT_NE(d.find(" 20  6\n 24  0.000000 2.000000 2.500000 4.000000\n"), std::string::npos);
    // pattern 64: row 10, column 4
    EXPECT_NE(d.find(" 9 11.250000 21.000000 11.250000 21.000000 210 \xAE" "64\xAF\n"), std::string::npos);
    EXPECT_EQ(d.substr(d.size() - 4), " -1\n");
}

TEST_F(Zeichnen, ArcsAsChords)
{
    std::string vor = block();
    // The third argument is the diameter, so 2 gives radius 1. A sweep of 90 degrees is drawn as
    // 16 chords of 5.625 degrees each, and 0.098017 is the sine of the first step.
    OliKreisAusschnitt(0, 0, 2, 0, 90);
    std::string d = seit(vor);
    EXPECT_EQ(zeilen(d, " 1  "), 16);
    EXPECT_EQ(d.rfind(" 1  1.000000 0.000000 0.995185 0.098017\n", 0), 0u);
    EXPECT_EQ(d.substr(d.size() - 18), "0.000000 1.000000\n");

    vor = doc.text();
    // The run goes through angle 0, so one chord ends exactly at (1, 0) and the next one starts
    // there.
    OliKreisAusschnitt(0, 0, 2, -90, 180); // runs from 3/2 pi through 2 pi to 5/2 pi
    d = seit(vor);
    EXPECT_NE(d.find("0.000000 -1.000000 "), std::string::npos);
    EXPECT_EQ(d.find(" 1  "), 0u);
    EXPECT_NE(d.find(" 1  0.995185 -0.098017 1.000000 "), std::string::npos);
    EXPECT_EQ(d.substr(d.size() - 18), "0.000000 1.000000\n");

    // huge angles end like any other: at most two turns of chords
    for (auto [start, sweep] : {std::pair<double, double>{-1e300, 90}, {0, -1e300}}) {
        vor = doc.text();
        OliKreisAusschnitt(0, 0, 2, start, sweep);
        OliKreisAusschnittFill(0, 0, 2, start, sweep);
        d = seit(vor);
        EXPECT_LE(zeilen(d, " 1  "), 66) << start << " " << sweep;
        EXPECT_EQ(zeilen(d, " 18 "), 1);
        EXPECT_TRUE(ohne_inf_nan(d));
    }
}

TEST_F(Zeichnen, SectorsCirclesAndRings)
{
    MemFile plan;
    std::string vor = block();
    // The fill starts at the centre. The arc points fall at 10 degrees, then on the 11.25-degree
    // grid of 32 steps a turn, then at the end, 20 degrees: cos 10 is 0.984808, cos 11.25 is
    // 0.980785 and cos 20 is 0.939693.
    OliKreisAusschnittFill(0, 0, 2, 10, 10);
    EXPECT_EQ(seit(vor), " 18 4 0.000000 0.000000 0.984808 0.173648 0.980785 0.195090 0.939693 0.342020\n");

    PFP = plan.f();
    OliWkMinMaxReset();
    vor = doc.text();
    // The full circle of diameter 2 about (1, 2) starts at (2, 2). The plan gets an area of two
    // points, its top and bottom, each with radius 1, inside a group.
    OliKreisFill(1, 2, 2);
    std::string d = seit(vor);
    EXPECT_EQ(d.rfind(" 18 32 2.000000 2.000000 1.980785 2.195090 ", 0), 0u);
    EXPECT_EQ(d.back(), '\n');
    EXPECT_EQ(plan.text(), "-opengroup\n-area / 0 0\n 2 0 ( @1 ( @1 1.000000 3.000000 ) #2 0 0 0 1.000000 )\n"
                           " 0 ( @2 ( @2 1.000000 1.000000 ) #1 0 0 0 1.000000 )\n-closegroup\n");
    EXPECT_EQ(OLI_WK_X_MIN, -1.0); // widened by the diameter
    EXPECT_EQ(OLI_WK_Y_MAX, 4.0);

    vor = doc.text();
    std::string pvor = plan.text();
    // Outer diameter 4 and inner 2 give 66 points, each circle closed on its own start. The plan
    // area has one opening, the inner circle, with radius 1.
    OliKreisringFill(0, 0, 4, 2);
    d = seit(vor);
    EXPECT_EQ(d.rfind(" 18 66 2.000000 0.000000 ", 0), 0u);
    // the outer circle closes at 2 pi (sin 2 pi is a little below 0), the inner one starts
    EXPECT_NE(d.find(" 2.000000 -0.000000 1.000000 0.000000 "), std::string::npos);
    EXPECT_EQ(plan.text().substr(pvor.size()),
              "-opengroup\n-area / 1 0\n 2 0 ( @3 ( @3 0.000000 2.000000 ) #4 0 0 0 2.000000 )\n"
              " 0 ( @4 ( @4 0.000000 -2.000000 ) #3 0 0 0 2.000000 )\n"
              " 2 0 ( @5 ( @5 0.000000 1.000000 ) #6 0 0 0 1.000000 )\n"
              " 0 ( @6 ( @6 0.000000 -1.000000 ) #5 0 0 0 1.000000 )\n-closegroup\n");
    PFP = nullptr;
}

TEST_F(Zeichnen, NumberedCircles)
{
    std::string vor = block();
    OliKreisNr(0, 0, 1, 1, 7); // one digit: 1.52 * 1.5 = 2.28
    std::string d = seit(vor);
    // For one digit the circle's diameter is 2.28, so its fill starts at x = 1.14.
    EXPECT_EQ(d.rfind(" 30\n 52\n 38 0   0\n 20  0\n 4 2\n 18 32 1.140000 0.000000 ", 0), 0u);
    EXPECT_EQ(zeilen(d, " 1  "), 32);
    EXPECT_EQ(d.substr(d.size() - 71),
              " 14 0.000000 0\n 10 0.000000 0.000000 0.000000 0.000000 210 \xAE" "7\xAF\n 31\n 53\n");
    vor = doc.text();
    OliKreisNr(0, 0, 1, 2, 12); // two digits: 3.04 / 2
    EXPECT_NE(seit(vor).find(" 18 32 0.760000 0.000000 "), std::string::npos);
}

TEST_F(Zeichnen, Ovals)
{
    std::string vor = block();
    // The fill record has 34 points.
    OliOvalFillSP(0, 0, 4, 2); // lying: r 1, end centres at -1 and 1
    std::string d = seit(vor);
    EXPECT_EQ(d.rfind(" 18 34 -1.000000 1.000000 ", 0), 0u);
    EXPECT_NE(d.find(" -1.000000 -1.000000 1.000000 -1.000000 "), std::string::npos);
    EXPECT_EQ(d.substr(d.size() - 19), " 1.000000 1.000000\n");
    EXPECT_EQ(OLI_WK_X_MIN, -1.0);
    EXPECT_EQ(OLI_WK_Y_MAX, 1.0);

    vor = doc.text();
    OliOvalFillSP(0, 0, 2, 4); // standing: end centres at 2 and -2, overall height 6
    d = seit(vor);
    EXPECT_EQ(d.rfind(" 18 34 1.000000 2.000000 ", 0), 0u);
    EXPECT_NE(d.find(" 0.000000 3.000000 "), std::string::npos);
    EXPECT_NE(d.find("0.000000 -3.000000 "), std::string::npos);

    vor = doc.text();
    // The outline begins with the two straight sides, at y 1 and -1, before the 32 chords of the
    // ends.
    OliOvalSP(0, 0, 4, 2);
    d = seit(vor);
    EXPECT_EQ(zeilen(d, " 1  "), 34);
    EXPECT_EQ(d.rfind(" 1  -1.000000 1.000000 1.000000 1.000000\n 1  -1.000000 -1.000000 1.000000 -1.000000\n", 0), 0u);
}

TEST_F(Zeichnen, CoordinateCross)
{
    std::string vor = block();
    OliXYKos(0, 0, "x", "y", 1.0, 0.0);
    // At L = 1, each axis is a line to 0.9 and an arrowhead with its tip at 1.0 and half-width
    // 0.1. The label is set 0.3 aside, and the text height is 0.25.
    EXPECT_EQ(seit(vor), " 30\n 52\n 4 4\n 38 0   0\n 20  55\n 13 0.250000\n 8 6\n"
                         " 1  0.000000 0.000000 0.900000 0.000000\n"
                         " 18 3 1.000000 0.000000 0.800000 0.100000 0.800000 -0.100000 \n"
                         " 9 1.000000 -0.300000 1.000000 -0.300000 210 \xAEx\xAF\n"
                         " 1  0.000000 0.000000 0.000000 0.900000\n"
                         " 18 3 0.000000 1.000000 -0.100000 0.800000 0.100000 0.800000 \n"
                         " 9 -0.300000 1.000000 -0.300000 1.000000 210 \xAEy\xAF\n 31\n 53\n");
    // The text height follows L: 0.1875 at 0.5 and 0.275 at 1.1.
    for (auto [L, h] : {std::pair<double, const char *>{0.5, " 13 0.187500\n"}, {1.1, " 13 0.275000\n"}}) {
        vor = doc.text();
        OliXYKos(0, 0, "x", "y", L, -M_PI / 2);
        EXPECT_NE(seit(vor).find(h), std::string::npos) << L;
    }
}

TEST_F(Zeichnen, AxisLengthByDirection)
{
    std::string vor = block(2.0, 1.0); // MMAX 2
    Oli_Achse(0, 0, 1.0, M_PI / 2, "z"); // length L / MY = 1
    EXPECT_NE(seit(vor).find(" 1  0.000000 0.000000 0.000000 0.950000\n"), std::string::npos);
    vor = doc.text();
    Oli_Achse(0, 0, 1.0, 0.3, "z"); // length L / MMAX = 0.5
    EXPECT_NE(seit(vor).find(" 1  0.000000 0.000000 0.859803 0.132984\n"), std::string::npos);
}

TEST_F(Zeichnen, LevelMarksKeepTheirLookInDownwardWindows)
{
    StartMasOliPlot(doc.f(), 0, 5, 10, 0, 1.0, 0, nullptr);
    std::string vor = doc.text();
    OliKote_(2, 2, "+1.00", 1, 1.0);
    std::string d = seit(vor);
    // y runs downward: the corners lie below the tip in world terms
    EXPECT_NE(d.find(" 20  64\n 18 3 2.000000 2.000000 1.840000 1.780000 2.160000 1.780000 \n"), std::string::npos);
    EXPECT_NE(d.find(" 13 0.240000\n 14 0.000000 0\n 3 1.860000 1.670000 \xAE+1.00\xAF\n"), std::string::npos);

    vor = doc.text();
    OliGWKotesize(2, 2, "GW", 1.0);
    d = seit(vor);
    EXPECT_NE(d.find(" 1  1.840000 2.080000 2.160000 2.080000\n 1  1.900000 2.160000 2.100000 2.160000\n"),
              std::string::npos);

    vor = doc.text();
    // The fill is written with line width 0.035 and pattern 3. A reference line runs from the mark
    // to x = 3, and the text "OK" is placed at (2.25, 1.9).
    OliKoteFillsize(2, 2, 1.0, "0.00", "OK", 3, 1.0);
    d = seit(vor);
    EXPECT_NE(d.find(" 6 0.035000\n 20  3\n"), std::string::npos);
    EXPECT_NE(d.find(" 1  1.830000 2.000000 3.000000 2.000000\n"), std::string::npos);
    EXPECT_NE(d.find(" 13 0.200000\n 8 0\n 6 0.020000\n 16 0.050000\n 14 0.000000 0\n 3 2.250000 1.900000 \xAEOK\xAF\n"),
              std::string::npos);
}

TEST_F(Zeichnen, Supports)
{
    std::string vor = block();
    // The triangle has its tip at the support point (1, 1) and a base from 0.84 to 1.16 at y 0.7.
    // It is filled, then outlined, then a line at y 0.62 is added under the base.
    OliLagerX(1, 1, 0.0, 0, 0, 1, 2.0);
    EXPECT_EQ(seit(vor), " 30\n 52\n 20  0\n 18 3 1.000000 1.000000 1.160000 0.700000 0.840000 0.700000 \n"
                         " 6 0.030000\n 1  1.000000 1.000000 1.160000 0.700000\n"
                         " 1  1.160000 0.700000 0.840000 0.700000\n 1  1.000000 1.000000 0.840000 0.700000\n"
                         " 1  1.160000 0.620000 0.840000 0.620000\n 31\n 53\n");
    vor = doc.text();
    // Turned -90 degrees, the triangle opens towards +x. The hinge flag adds exactly one filled
    // circle of 32 points.
    OliLagerX(1, 1, -90.0, 0, 1, 1, 2.0); // turned a quarter to the left; with hinge
    std::string d = seit(vor);
    EXPECT_NE(d.find(" 18 3 1.000000 1.000000 1.300000 1.160000 1.300000 0.840000 \n"), std::string::npos);
    EXPECT_NE(d.find(" 20  0\n 1  1.065000 1.000000 "), std::string::npos);
    EXPECT_EQ(zeilen(d, " 18 32 "), 1);

    vor = doc.text();
    // The fixed support starts with a base line from -0.15 to 0.15, followed by hatching, for 7
    // lines in all.
    OliFestLager(0, 0, 0.0, 1.0);
    d = seit(vor);
    EXPECT_EQ(d.rfind(" 30\n 52\n 6 0.015000\n 1  0.150000 0.000000 -0.150000 0.000000\n 4 1\n"
                      " 1  -0.100000 0.000000 -0.150000 0.100000\n",
                      0),
              0u);
    EXPECT_EQ(zeilen(d, " 1  "), 7);
    EXPECT_NE(d.find(" 1  0.150000 0.000000 0.100000 0.100000\n 31\n"), std::string::npos);
}

TEST_F(Zeichnen, ScaleZeroWritesNoInfiniteNumbers)
{
    MemFile plan;
    StartMasOliPlot(doc.f(), 0, 0, 10, 5, 0.0, 0, nullptr);
    PFP = plan.f();
    std::string vor = doc.text();
    OliXYKos(0, 0, "y", "x", 1.1, -M_PI / 2);
    Oli_Achse(0, 0, 1, 0, "a");
    OliKote_(0, 0, "v", 1, 1);
    OliKoteFillsize(0, 0, 1, "v", "t", 1, 1);
    OliGWKotesize(0, 0, "v", 1);
    OliLagerX(0, 0, 0, 0, 1, 1, 2);
    OliFestLager(0, 0, 0, 1);
    OliTextRechteck(0, 0, 1, "x");
    OliRechteckText(0, 0, 1, 0, "x");
    OliKreisNr(0, 0, 0.2, 0.0, 3);
    EXPECT_EQ(seit(vor), ""); // symbols sized on paper have no size without a scale
    // Dimension chains without a scale return 0.0 and write only the two opening and two closing
    // grouping records.
    EXPECT_EQ(OliMasskette(0, 0, 4, 0, 0.1), 0.0);
    EXPECT_EQ(OliMasskette_cm(0, 0, 4, 0, 0.1, 1, 0), 0.0);
    EXPECT_EQ(OliMasskette_mm(0, 0, 4, 0, 0.1, 0), 0.0);
    EXPECT_EQ(OliMassketteCharExp(0, 0, 4, 0, 0.1, "4", "", 0, 0), 0.0);
    EXPECT_EQ(seit(vor), " 30\n 52\n 31\n 53\n");
    OliLine(0, 0, 1, 1);
    OliKreisFill(0, 0, 1);
    double wx, wy;
    // Without a scale, a length of 1 cm converts to 0 in world units both ways.
    OliCM2WK(1.0, &wx, &wy);
    EXPECT_EQ(wx, 0.0);
    EXPECT_EQ(wy, 0.0);
    // a scale or turn that is not a number counts as none
    StartMasOliPlot(doc.f(), 0, 0, 10, 5, INFINITY, NAN, nullptr);
    OliLine(1, 1, 2, 2);
    OliXYKos(0, 0, "y", "x", 1.1, 0);
    EXPECT_TRUE(ohne_inf_nan(doc.text()));
    EXPECT_TRUE(ohne_inf_nan(plan.text()));
    PFP = nullptr;
}

TEST_F(Zeichnen, FillPatternChartShownFromAProjectFile)
{
    // The chart goes to a temporary project with OLI_VIEWER unset. The captured output must name
    // the written projekt.TMP.
    testutil::TempDir dir;
    testutil::ScopedEnv viewer("OLI_VIEWER", nullptr);
    testutil::ScopedProject projekt(dir.path() + "/projekt");
    testing::internal::CaptureStdout();
    EXPECT_EQ(OliKonturauswahlView(), 1);
    std::string ausgabe = testing::internal::GetCapturedStdout();
    std::string chart = testutil::readBytes(dir.file("projekt.TMP"));
    EXPECT_NE(chart.find("#SHOWGRAFIC"), std::string::npos);
    EXPECT_NE(ausgabe.find("projekt.TMP"), std::string::npos);
    EXPECT_EQ(OFP, nullptr); // the closed chart file is no longer the drawing stream

    SetProjectName((dir.path() + "/fehlt/projekt").c_str()); // no such folder: nothing to show
    EXPECT_EQ(OliKonturauswahlView(), 0);
}

TEST_F(Zeichnen, CirclesRoundOnPaperWithUnequalScales)
{
    MemFile plan;
    std::string vor = block(2.0, 1.0);
    PFP = plan.f();
    // With x scaled by 2, the circle of diameter 2 has radius 2 in both directions: it passes
    // through (2, 0) and (0, 2).
    OliKreisFillMX(0, 0, 2); // the radius is scaled by MX both ways
    std::string d = seit(vor);
    EXPECT_EQ(d.rfind(" 18 32 2.000000 0.000000 ", 0), 0u);
    EXPECT_NE(d.find(" 0.000000 2.000000 "), std::string::npos);
    vor = doc.text();
    std::string pvor = plan.text();
    OliKreisAusschnittMX(0, 0, 2, 0, 90);
    d = seit(vor);
    // The arc uses the same doubled radius: its first chord starts at (2, 0) and the last one ends
    // at (0, 2).
    EXPECT_EQ(d.rfind(" 1  2.000000 0.000000 1.990369 0.196034\n", 0), 0u);
    EXPECT_EQ(d.substr(d.size() - 18), "0.000000 2.000000\n");
    EXPECT_EQ(plan.text().substr(pvor.size()), "-opengroup\n-closegroup\n"); // no chords in the plan
    PFP = nullptr;
}
