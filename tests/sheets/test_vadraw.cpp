// Drawing into the current view area from world coordinates: rounding and
// the transformation both ways, the line switch, circles, arcs and discs,
// the dimension line, and polygon fills that keep their own vertices.
#include "viewareafixture.h"

#include <cmath>

#include "sheets/vadraw.h"

using namespace viewarea;

namespace {

// Each test draws into area h, which covers 10..310 by 10..210. The transformation and the line
// switch are global state, so SetUp and TearDown both set them to plain values: no shift or turn,
// scale 1, lines on.
struct VaDraw : ViewAreaTest {
    int h = -1;
    void SetUp() override
    {
        ViewAreaTest::SetUp();
        define(0, 0, 600, 500);
        h = Add_Scrollable_View_Area(10, 10, 310, 210, 0, 0);
        VA_Area(h);
        VA_TransformParamSet(0, 0, 0, 1);
        VA_LinieDSet(1);
    }
    void TearDown() override
    {
        VA_TransformParamSet(0, 0, 0, 1);
        VA_LinieDSet(1);
        ViewAreaTest::TearDown();
    }
    // Counts only the members of area h that are of the given kind.
    int count(int kind) { return memberCount(h, kind); }
    SVA_MEMBER *nth(int k) { return member(h, k); }
};

TEST_F(VaDraw, TransformationAndRounding)
{
    // Coordinates are rounded to whole pixels with halves going away from zero: 1.4→1, 2.5→3,
    // -1.5→-2 and -2.6→-3.
    VA_Linie(1.4, 2.5, -1.5, -2.6);
    ASSERT_EQ(count(SVA_LINE), 1);
    EXPECT_EQ(nth(0)->x, 1);
    EXPECT_EQ(nth(0)->y, 3);
    EXPECT_EQ(nth(0)->x2, -2);
    EXPECT_EQ(nth(0)->y2, -3);

    VA_TransformParamSet(10, 20, 0, 2);
    double x = 5, y = 5;
    VA_Transform(&x, &y);
    EXPECT_DOUBLE_EQ(x, 0);
    EXPECT_DOUBLE_EQ(y, -10);
    // VA_TransformR undoes VA_Transform, so the point comes back to (5, 5).
    VA_TransformR(&x, &y);
    EXPECT_DOUBLE_EQ(x, 5);
    EXPECT_DOUBLE_EQ(y, 5);
    // VA_Mastab reports the scale given last, here 2.
    EXPECT_DOUBLE_EQ(VA_Mastab(), 2);
    // The distance from (0,0) to (3,4) is 5 world units, which is 12.5 at scale 2.5 for every
    // angle. A transform followed by its inverse must give (7,-3) back whatever the turn.
    for (double a : {0.0, 0.7, 2.0}) {
        VA_TransformParamSet(3, 4, a, 2.5);
        EXPECT_NEAR(VA_DotLenGet(0, 0, 3, 4), 12.5, 1e-9) << a;
        x = 7;
        y = -3;
        VA_Transform(&x, &y);
        VA_TransformR(&x, &y);
        EXPECT_NEAR(x, 7, 1e-9);
        EXPECT_NEAR(y, -3, 1e-9);
    }
}

TEST_F(VaDraw, LineSwitchLeavesFillsAndDimensionLines)
{
    double px[3] = {0, 10, 0}, py[3] = {0, 0, 10};
    // With the line switch off, outlines of rectangles, circles and polygons add no member at all.
    VA_LinieDSet(0);
    VA_Rechteck(0, 0, 10, 10);
    VA_Kreis(0, 0, 5);
    VA_Poly(3, px, py);
    // A null first member means the area's member list is still empty.
    EXPECT_EQ(SCVIEW[h].first, nullptr);
    VA_RechteckFill(0, 0, 10, 10);
    VA_KreisFill(0, 0, 5);
    VA_PolyFill(3, px, py);
    VA_Masslinie(2, 0, 0, 100, 0, 20);
    // The fills and the dimension line are drawn anyway: one rectangle, 16 bands for the radius-5
    // disc, one draw function for the polygon, and the dimension line's three lines.
    EXPECT_EQ(count(SVA_RECTANGLE), 1 + 16);
    EXPECT_EQ(count(SVA_DRAWFUNCTION), 1);
    EXPECT_EQ(count(SVA_LINE), 3);
}

TEST_F(VaDraw, CirclesArcsAndDiscs)
{
    // A full circle is made of 72 chords, which is 5 degrees each, and the last chord ends where
    // the first began.
    VA_Kreis(50, 50, 20);
    EXPECT_EQ(count(SVA_LINE), 72);
    EXPECT_EQ(nth(0)->x, 70); // P0 exactly at (xm + r, ym)
    EXPECT_EQ(nth(0)->y, 50);
    EXPECT_EQ(nth(71)->x2, 70);
    Clear_Scrollable_View_Area(h);
    // An arc shorter than one 5-degree step (about 0.087 rad) gives no chord. A step of 0.1 rad
    // gives one.
    VA_KreisAbschnitt(0, 0, 10, 1, 1);
    VA_KreisAbschnitt(0, 0, 10, 1, 1.05);
    EXPECT_EQ(count(SVA_LINE), 0);
    VA_KreisAbschnitt(0, 0, 10, 1, 1.1);
    EXPECT_EQ(count(SVA_LINE), 1);
    Clear_Scrollable_View_Area(h);
    // 72 points from 0 to 355 degrees give 71 chords, and the arc is not closed.
    VA_KreisAbschnitt(0, 0, 10, 0, 2 * M_PI - 0.01); // points up to 355 degrees
    EXPECT_EQ(count(SVA_LINE), 71);
    // A longer arc than a turn stops at 73 points; the 72nd chord closes it.
    Clear_Scrollable_View_Area(h);
    VA_KreisAbschnitt(0, 0, 10, 0, 3 * M_PI);
    EXPECT_EQ(count(SVA_LINE), 72);
    // The closing chord ends at the start point (r, 0) for radius 10.
    EXPECT_EQ(nth(71)->x2, 10);
    EXPECT_EQ(nth(71)->y2, 0);
    // The number of bands a disc gets changes at radius 10 and at radius 100: 16 below 10, 32 from
    // 10, and 64 at 100. Each threshold is tested on both sides.
    struct Case {
        double r;
        int bands;
    } cases[] = {{9.99, 16}, {10, 32}, {99, 32}, {100, 64}};
    for (const Case &c : cases) {
        Clear_Scrollable_View_Area(h);
        VA_KreisFill(0, 0, c.r);
        EXPECT_EQ(count(SVA_RECTANGLE), c.bands) << c.r;
    }
}

// In mode 2 the dimension line runs 5 past each end of the measured stretch. Each extension line
// starts 5 behind its point and reaches out to the offset of 20. Reversing the direction mirrors
// every coordinate.
TEST_F(VaDraw, DimensionLines)
{
    struct Case {
        double x2, y2;
        int line[4], ext1[4], ext2[4];
    } cases[] = {
        {100, 0, {-5, 0, 105, 0}, {0, -5, 0, 20}, {100, -5, 100, 20}},
        {-100, 0, {5, 0, -105, 0}, {0, 5, 0, -20}, {-100, 5, -100, -20}},
        {0, 10, {0, -5, 0, 15}, {-5, 0, 20, 0}, {-5, 10, 20, 10}},
    };
    for (const Case &c : cases) {
        Clear_Scrollable_View_Area(h);
        VA_Masslinie(2, 0, 0, c.x2, c.y2, 20);
        // Expected members in order: the dimension line, then the extension line at the first
        // point, then the one at the second point.
        const int *want[3] = {c.line, c.ext1, c.ext2};
        for (int k = 0; k < 3; ++k) {
            SVA_MEMBER *m = nth(k);
            ASSERT_NE(m, nullptr);
            EXPECT_EQ(m->x, want[k][0]) << c.x2 << " " << c.y2 << " line " << k;
            EXPECT_EQ(m->y, want[k][1]) << c.x2 << " " << c.y2 << " line " << k;
            EXPECT_EQ(m->x2, want[k][2]) << c.x2 << " " << c.y2 << " line " << k;
            EXPECT_EQ(m->y2, want[k][3]) << c.x2 << " " << c.y2 << " line " << k;
        }
    }
    // Pixel values given in mode 3 are taken back into world values first.
    VA_TransformParamSet(0, 0, 0, 2);
    Clear_Scrollable_View_Area(h);
    VA_Masslinie(3, 0, 0, 200, 0, 40);
    // Members hold pixels. At scale 2, 100 world units become 200 pixels while the overshoot of 5
    // stays 5, giving -5 and 205; the offset of 20 becomes 40.
    EXPECT_EQ(nth(0)->x, -5);
    EXPECT_EQ(nth(0)->x2, 205);
    EXPECT_EQ(nth(1)->y2, 40);
}

TEST_F(VaDraw, EachPolygonFillKeepsItsOwnVertices)
{
    double ax[3] = {0, 40, 0}, ay[3] = {0, 0, 40};
    double bx[4] = {100, 140, 140, 100}, by[4] = {100, 100, 140, 140};
    VA_Bgc(0xFF0000);
    // Each fill takes the background colour current at its call.
    VA_PolyFill(3, ax, ay);
    VA_Bgc(0x0000FF);
    VA_PolyFill(4, bx, by);
    EXPECT_EQ(NKI, 4);
    // The recorded primitives are cleared so that only those of the refresh are counted.
    KVXDrawClear();
    Refresh_Scrollable_View_Area(h);
    std::vector<PX_PRIMITIVE> fills;
    for (int i = 0; i < KVXDrawCount(); ++i)
        if (KVXDrawAt(i)->kind == PX_PRIM_FILL)
            fills.push_back(*KVXDrawAt(i));
    // Both fills come back with their own vertex count (x1 is 3 and 4) and their own colour. This
    // shows that the second polygon did not overwrite the first one's vertices.
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_EQ(fills[0].x1, 3);
    EXPECT_EQ(fills[0].colour, 0xFF0000);
    EXPECT_EQ(fills[0].x2, 10 + 0); // first vertex, shifted by the area's corner
    EXPECT_EQ(fills[1].x1, 4);
    EXPECT_EQ(fills[1].colour, 0x0000FF);
    EXPECT_EQ(fills[1].x2, 10 + 100);
    Clear_Scrollable_View_Area(h); // frees both polygons with their members
}

} // namespace
