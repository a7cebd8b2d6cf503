// Dimension lines and chains: the drawn parts, the length texts with their
// raised digits, staggering, sorting and merging, and who frees the points.
#include "zeichnen_testhilfe.h"

#include <cmath>
#include <string>

#include "base/kvxalloc.h"
#include "base/ptrarray.h"

namespace {

// " 10 " the centred length texts, "\n 3 " the raised digits.
std::string laengentexte(const std::string &d)
{
    // Each collected text is followed by a semicolon, so the cases below list their expected texts
    // as "45;" and so on; an empty expectation means no text of that kind was written.
    return texte(d, " 10 ");
}

// Raised digits start a record of their own after a line end. The millimetre case 12.0 below shows
// that a blank digit is still written, giving " ;".
std::string exponenten(const std::string &d)
{
    return texte(d, "\n 3 ");
}

// Builds a chain with room for 10 entries. Plot_Sorted_Masskette empties it for the known kinds 0,
// 2 and 3, but for kind 4 the caller must still free the points before DestroyPtrArray.
PtrArray *kette(std::initializer_list<std::pair<double, double>> punkte)
{
    PtrArray *a = CreatePtrArray(10);
    // Each accepted point must report 1; a null array reports 0.
    for (auto [x, y] : punkte)
        EXPECT_EQ(Add_Point_to_Sorted_Masskette(a, x, y), 1);
    return a;
}

} // namespace

TEST_F(Zeichnen, OneDimensionWithSlashes)
{
    std::string vor = block();
    // With text height 0.1 the drawing uses 0.21 for the text and sets it 0.16 above the line. The
    // ticks run from 0.4 above to 0.2 below, and the slashes reach ±0.06. A return of 0.0 means
    // the text fitted and was not staggered.
    EXPECT_EQ(OliMasskette(0, 0, 2, 0, 0.1), 0.0);
    EXPECT_EQ(seit(vor), " 30\n 52\n 4 1\n 38 0   0\n"
                         " 1  -0.100000 0.000000 2.100000 0.000000\n"
                         " 1  0.000000 0.400000 0.000000 -0.200000\n"
                         " 1  2.000000 0.400000 2.000000 -0.200000\n"
                         " 1  -0.060000 -0.060000 0.060000 0.060000\n"
                         " 1  1.940000 -0.060000 2.060000 0.060000\n"
                         " 13 0.210000\n 8 6\n"
                         " 14 0.000000 0\n 10 1.000000 0.160000 1.000000 0.160000 210 \xAE" "2.00\xAF\n"
                         " 31\n 53\n");
}

TEST_F(Zeichnen, EndMarksByMode)
{
    std::string vor = block();
    OliMassketteMode(8); // dots instead of slashes
    OliMasskette(0, 0, 2, 0, 0.1);
    std::string d = seit(vor);
    // Two filled dots and one fill switch replace the two slash lines of the plain mode.
    EXPECT_EQ(zeilen(d, " 18 32 "), 2);
    EXPECT_EQ(zeilen(d, " 20  0"), 1);
    EXPECT_EQ(zeilen(d, " 1  -0.060000"), 0);
    EXPECT_NE(d.find(" 18 32 0.037500 0.000000 "), std::string::npos); // diameter 0.075 cm

    vor = doc.text();
    OliMassketteMode(11); // neither ticks nor end marks
    OliMasskette(0, 0, 2, 0, 0.1);
    d = seit(vor);
    // Only the dimension line itself is left.
    EXPECT_EQ(zeilen(d, " 1  "), 1);
    EXPECT_EQ(zeilen(d, " 18 "), 0);
    EXPECT_EQ(zeilen(d, " 20 "), 0);

    vor = doc.text();
    OliMassketteMode(1); // nothing at the first point
    OliMasskette(0, 0, 2, 0, 0.1);
    // Three lines remain: the dimension line plus the tick and slash at the second point; the
    // first point's two are dropped.
    EXPECT_EQ(zeilen(seit(vor), " 1  "), 3);
}

// Lengths under one metre are shown in centimetres and longer ones in metres with two decimals.
// The value is rounded to the nearest half of its last digit, and a raised 5 marks the half. For
// example, 0.456 is 45.6 cm, which becomes "45" with a raised "5", while 0.478 is 47.8 cm and
// rounds to "48".
TEST_F(Zeichnen, LengthTextsInMetres)
{
    struct Fall {
        double l;
        const char *txt, *exp;
    } faelle[] = {
        {0.456, "45;", "5;"}, {0.478, "48;", ""},  {2.345, "2.34;", "5;"},
        {2.348, "2.35;", ""}, {0.05, "5;", ""},    {12.0, "12.00;", ""},
    };
    for (const Fall &f : faelle) {
        std::string vor = block();
        OliMasskette(0, 0, f.l, 0, 0.01);
        EXPECT_EQ(laengentexte(seit(vor)), f.txt) << f.l;
        EXPECT_EQ(exponenten(seit(vor)), f.exp) << f.l;
    }
    std::string vor = doc.text();
    // A length of 0.004 lies below the 0.01 limit, so nothing is written and the result is 0.
    EXPECT_EQ(OliMasskette(1, 1, 1, 1.004, 0.1), 0.0); // below 0.01: nothing at all
    EXPECT_EQ(seit(vor), "");
}

TEST_F(Zeichnen, RaisedDigitSitsBesideTheText)
{
    std::string vor = block();
    // The text height is 0.021, that is 2.1 × 0.01. The raised digit is 0.75 of that, 0.01575. It
    // sits at x = 0.228 + 0.0168 = 0.2448 and y = 0.016 + 0.00525 = 0.02125.
    OliMasskette(0, 0, 0.456, 0, 0.01);
    // text "45" at (0.228, 0.016); the digit 2 * 0.021 * 0.4 to the right, 0.25 * 0.021 up
    EXPECT_NE(seit(vor).find(" 13 0.015750\n 14 0.000000 0\n 3 0.244800 0.021250 \xAE" "5\xAF\n"),
              std::string::npos);
}

// A positive unit rounds to halves, so 12.3 gives "12" with a raised "5" and 12.8 gives "13". A
// negative unit shows the next digit raised instead, as in 12.34 giving "12" and "3". With -2,
// 24.6 becomes 12.3, which gives "12" and "3".
TEST_F(Zeichnen, LengthTextsInUnits)
{
    struct Fall {
        double l, u;
        const char *txt, *exp;
    } faelle[] = {
        {12.34, -1, "12;", "3;"}, {12.2, 1, "12;", ""},   {12.3, 1, "12;", "5;"},
        {12.8, 1, "13;", ""},     {123.4, -1, "1.23;", "4;"}, {24.6, -2, "12;", "3;"},
    };
    for (const Fall &f : faelle) {
        std::string vor = block();
        OliMasskette_cm(0, 0, f.l, 0, 0.1, f.u, 0);
        EXPECT_EQ(laengentexte(seit(vor)), f.txt) << f.l << " " << f.u;
        EXPECT_EQ(exponenten(seit(vor)), f.exp) << f.l << " " << f.u;
    }
    std::string vor = doc.text();
    // A tiny unit divisor draws nothing and returns 0.
    EXPECT_EQ(OliMasskette_cm(0, 0, 4, 0, 0.1, 0.000001, 0), 0.0);
    EXPECT_EQ(seit(vor), "");

    vor = doc.text();
    // In millimetres, 12.34 gives "12" with a raised "3", while 12.0 gives "12" with a blank
    // raised digit.
    OliMasskette_mm(0, 0, 12.34, 0, 0.1, 0);
    OliMasskette_mm(0, 0, 12.0, 0, 0.1, 0);
    EXPECT_EQ(laengentexte(seit(vor)), "12;12;");
    EXPECT_EQ(exponenten(seit(vor)), "3; ;");

    vor = doc.text();
    OliMasskette_delta_mm(0, 0, 5, 0, 1.0, 0.1, 0); // moved one unit to the left of 0 -> 5
    EXPECT_NE(seit(vor).find(" 1  -0.100000 1.000000 5.100000 1.000000\n"), std::string::npos);
}

TEST_F(Zeichnen, TextPlacementByMode)
{
    // 1 unit long, text "1" needs 2 * 0.6 = 1.2 units: mode 2 puts it after the second point
    std::string vor = block();
    // With h 0.6 the text lies 1.6 × 0.6 = 0.96 above the line. In mode 2 its centre is 0.6 past
    // the second point, at x = 1.6; mode -2 mirrors this to 0.6 before the first point.
    OliMasskette_cm(0, 0, 1, 0, 0.6, 1, 2);
    EXPECT_NE(seit(vor).find(" 10 1.600000 0.960000 1.600000 0.960000 210 "), std::string::npos);
    vor = doc.text();
    OliMasskette_cm(0, 0, 1, 0, 0.6, 1, -2);
    EXPECT_NE(seit(vor).find(" 10 -0.600000 0.960000 -0.600000 0.960000 210 "), std::string::npos);
    vor = doc.text();
    OliMasskette_cm(0, 0, 4, 0, 0.6, 1, 2); // fits: centred
    EXPECT_NE(seit(vor).find(" 10 2.000000 0.960000 2.000000 0.960000 210 "), std::string::npos);
}

TEST_F(Zeichnen, StaggeredTextsAlternate)
{
    std::string vor = block();
    // 0.3 m gives "30", which needs 0.1 * 1.68 * 2 = 0.336: too long, so staggered
    EXPECT_EQ(OliMasskette(0, 0, 0.3, 0, 0.1), 2.0);
    // Staggered texts are lifted to y 0.56 instead of 0.16, and the result 2.0 tells the caller
    // that staggering took place.
    EXPECT_NE(seit(vor).find(" 10 0.150000 0.560000 "), std::string::npos);
    vor = doc.text();
    // The next staggered text takes the other row, at y 0.8, and returns 3.2. The two rows keep
    // alternating as long as each text is too long.
    EXPECT_EQ(OliMasskette(0, 0, 0.3, 0, 0.1), 3.2);
    EXPECT_NE(seit(vor).find(" 10 0.150000 0.800000 "), std::string::npos);
    EXPECT_EQ(OliMasskette(0, 0, 0.3, 0, 0.1), 2.0);
    EXPECT_EQ(OliMasskette(0, 0, 2, 0, 0.1), 0.0); // a text that fits resets the alternation
    EXPECT_EQ(OliMasskette(0, 0, 0.3, 0, 0.1), 2.0);
    // a new block starts the alternation afresh
    EXPECT_EQ(UP, 1);
    block();
    // UP holds the alternation and is set back to 0 by block().
    EXPECT_EQ(UP, 0);
}

TEST_F(Zeichnen, TooShortSegmentOnlyPushesAndPops)
{
    std::string vor = block();
    OLIALPHA = 0.2;
    // A segment of 0.004 is below the limit, so only the push and pop records are written, and
    // OLIALPHA is put back afterwards.
    EXPECT_EQ(OliMassketteCharExp(1, 1, 1.004, 1, 0.1, "x", "", 0, 0), 0.0);
    EXPECT_EQ(seit(vor), " 30\n 52\n 31\n 53\n");
    EXPECT_EQ(OLIALPHA, 0.2);
}

TEST_F(Zeichnen, DimensionInATurnedDrawingIsDrawnUnturned)
{
    std::string vor = block();
    OLIALPHA = M_PI / 2;
    OliMasskette(0, 0, 2, 0, 0.1); // turned to (0, 0)-(0, -2): text direction 3/2 pi
    std::string d = seit(vor);
    // The text direction is written as 270 degrees, and the rotation is applied to the line's
    // coordinates. OLIALPHA itself is left unchanged.
    EXPECT_NE(d.find(" 14 270.000000 0\n"), std::string::npos);
    EXPECT_NE(d.find(" 1  0.000000 0.100000 0.000000 -2.100000\n"), std::string::npos);
    EXPECT_EQ(OLIALPHA, M_PI / 2);
}

TEST_F(Zeichnen, SortedChainMergesCloseNeighbours)
{
    std::string vor = block();
    // The last point differs from 2.5 by only 0.000004, so it merges with that station. This
    // leaves the stations 0, 2.5 and 4, giving the lengths 2.50 and 1.50.
    PtrArray *a = kette({{4, 1}, {2.5, 2}, {0, 0}, {2.500004, 5}});
    // Kind 2 sorts by ascending x and draws the chain at y = 6.0. Afterwards the array is emptied
    // and shrunk to size 0.
    EXPECT_EQ(Plot_Sorted_Masskette(a, "m", 2, 6.0, 0.1, -1.0, 0), 0.0);
    std::string d = seit(vor);
    EXPECT_EQ(laengentexte(d), "2.50;1.50;");
    EXPECT_NE(d.find(" 1  -0.100000 6.000000 2.600000 6.000000\n"), std::string::npos); // on the chain's line
    EXPECT_EQ(PtrArrayLength(a), 0);
    EXPECT_EQ(PtrArraySize(a), 0);
    DestroyPtrArray(a);

    // descending x (type 0) and a vertical chain (type 3)
    vor = doc.text();
    a = kette({{0, 0}, {3, 0}});
    Plot_Sorted_Masskette(a, "m", 0, 0.0, 0.1, -1.0, 0);
    // With kind 0 the line starts at the larger x, extended by 0.1.
    EXPECT_NE(seit(vor).find(" 1  3.100000 "), std::string::npos); // from the larger x
    DestroyPtrArray(a);
    vor = doc.text();
    a = kette({{0, 3}, {1, 0}});
    Plot_Sorted_Masskette(a, "m", 3, 8.0, 0.1, -1.0, 0);
    d = seit(vor);
    // Kind 3 draws a vertical chain at x = 8. Its text is turned 90 degrees and set 0.16 to the
    // left of the line, at the midpoint 1.5 of the range 0 to 3.
    EXPECT_NE(d.find(" 14 90.000000 0\n 10 7.840000 1.500000 "), std::string::npos);
    EXPECT_EQ(laengentexte(d), "3.00;");
    DestroyPtrArray(a);
}

TEST_F(Zeichnen, SortedChainUnitsAndResult)
{
    std::string vor = block();
    PtrArray *a = kette({{0, 0}, {0.3, 0}, {2, 0}});
    // A null unit behaves like metres: 0.3 gives a staggered "30" and a result of 2.0, and the
    // remaining 1.7 gives "1.70".
    EXPECT_EQ(Plot_Sorted_Masskette(a, nullptr, 2, 0.0, 0.1, -1.0, 0), 2.0); // the staggered 0.3
    DestroyPtrArray(a);
    a = kette({{0, 0}, {12.34, 0}});
    Plot_Sorted_Masskette(a, "cm", 2, 0.0, 0.1, -1.0, 0);
    DestroyPtrArray(a);
    a = kette({{0, 0}, {12.34, 0}});
    Plot_Sorted_Masskette(a, "mm", 2, 0.0, 0.1, -1.0, 0);
    DestroyPtrArray(a);
    a = kette({{0, 0}, {12.34, 0}});
    Plot_Sorted_Masskette(a, "cm", 2, 0.0, 0.1, 0.0, 0); // no unit divisor: nothing drawn
    DestroyPtrArray(a);
    EXPECT_EQ(laengentexte(seit(vor)), "30;1.70;12;12;");
}

TEST_F(Zeichnen, ChainFreesItsPointsUnlessItsKindIsUnknown)
{
    std::string vor = block();
    PtrArray *a = kette({{1, 1}});
    // A single point gives no segment, but the point is still freed.
    EXPECT_EQ(Plot_Sorted_Masskette(a, "m", 2, 0.0, 0.1, -1.0, 0), 0.0);
    EXPECT_EQ(PtrArrayLength(a), 0); // the single point is freed, not left behind
    EXPECT_EQ(PtrArraySize(a), 0);
    DestroyPtrArray(a);
    a = kette({{0, 0}, {3, 0}});
    EXPECT_EQ(Plot_Sorted_Masskette(a, "m", 4, 0.0, 0.1, -1.0, 0), 0.0);
    // an unknown kind of chain leaves its points, unsorted, to the caller
    ASSERT_EQ(PtrArrayLength(a), 2);
    // The points were allocated by Add_Point_to_Sorted_Masskette and stay in the order they were
    // added, so the test frees them with KVXFree.
    auto *p0 = static_cast<MASSKETTE_PUNKT *>(GetPtrArrayElement(a, 0));
    auto *p1 = static_cast<MASSKETTE_PUNKT *>(GetPtrArrayElement(a, 1));
    ASSERT_NE(p0, nullptr);
    ASSERT_NE(p1, nullptr);
    EXPECT_EQ(p0->x, 0.0);
    EXPECT_EQ(p1->x, 3.0);
    KVXFree(p0);
    KVXFree(p1);
    DestroyPtrArray(a);
    a = kette({});
    // An empty chain, a null chain and a null add all return 0 without drawing.
    EXPECT_EQ(Plot_Sorted_Masskette(a, "m", 2, 0.0, 0.1, -1.0, 0), 0.0);
    DestroyPtrArray(a);
    EXPECT_EQ(Plot_Sorted_Masskette(nullptr, "m", 2, 0.0, 0.1, -1.0, 0), 0.0);
    EXPECT_EQ(Add_Point_to_Sorted_Masskette(nullptr, 1, 1), 0);
    EXPECT_EQ(seit(vor), "");
}

TEST_F(Zeichnen, DiagonalChainAndPolygonProjection)
{
    std::string vor = block();
    PtrArray *a = kette({{3, 4}, {0, 0}, {1, 3}}); // (1, 3) projects to (1.8, 2.4) on the line
    // The line through the origin at atan2(4, 3) has the direction (0.6, 0.8). The point (3, 4)
    // lies at distance 5 along it and (1, 3) at 0.6 + 2.4 = 3, which gives the segments 3.00 and
    // 2.00.
    Plot_Sorted_Masskette_diag(a, "m", 0, 0, atan2(4.0, 3.0), 0.1, -1.0, 0);
    EXPECT_EQ(laengentexte(seit(vor)), "3.00;2.00;");
    EXPECT_EQ(PtrArrayLength(a), 0);
    DestroyPtrArray(a);

    vor = doc.text();
    double x[3] = {0, 3, 1}, y[3] = {1, 2, 5};
    const double x0[3] = {0, 3, 1};
    // The vertices are projected onto the line from (0, 0) to (10, 0) and sorted to 0, 1, 3,
    // giving 1.00 and 2.00. The caller's x array keeps its order.
    OliMasskettePolygon(3, x, y, 0, 0, 10, 0, 0.1);
    std::string d = seit(vor);
    EXPECT_EQ(laengentexte(d), "1.00;2.00;");
    EXPECT_NE(d.find(" 1  -0.100000 0.000000 1.100000 0.000000\n"), std::string::npos);
    EXPECT_EQ(x[1], x0[1]);
    vor = doc.text();
    OliMasskettePolygon(3, x, y, 0, 10, 0, 0, 0.1); // along y, downward: 5, 2, 1
    EXPECT_EQ(laengentexte(seit(vor)), "3.00;1.00;");
}
