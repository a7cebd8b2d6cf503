// Drawing on sheets in user coordinates: the transformation and its
// rounding, the line rule by width and line type, dots, bands and fills,
// arrows, the text lines of property sheets, and the dimension lines with
// their German length texts.
#include "viewareafixture.h"

#include <cmath>
#include <string>
#include <vector>

#include "sheets/pxdraw.h"

using namespace viewarea;

namespace {

struct PxDraw : ViewAreaTest {
    int dline = DLINE, type = LINIENTYP;
    void SetUp() override
    {
        ViewAreaTest::SetUp();
        PXTransformParam(0, 0, 0, 1, 1);
        PXLinienstaerke(1);
        PXLinienTypSet(0);
    }
    void TearDown() override
    {
        PXTransformParam(0, 0, 0, 1, 1);
        DLINE = dline;
        LINIENTYP = type;
        ViewAreaTest::TearDown();
    }
};

std::vector<PX_PRIMITIVE> drawn(int kind = 0)
{
    std::vector<PX_PRIMITIVE> out;
    for (int i = 0; i < KVXDrawCount(); ++i)
        if (kind == 0 || KVXDrawAt(i)->kind == kind)
            out.push_back(*KVXDrawAt(i));
    return out;
}

TEST_F(PxDraw, PointsAreTransformedAndRoundedHalvesAwayFromZero)
{
    PXLinie(0, 0, 10.5, -2.5);
    auto l = drawn(PX_PRIM_LINE);
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].x1, 0);
    EXPECT_EQ(l[0].y1, 0);
    EXPECT_EQ(l[0].x2, 11);
    EXPECT_EQ(l[0].y2, -3);

    // Shift, quarter turn and scales; the inverse brings the point back.
    PXTransformParam(10, 20, std::acos(0.0), 2, -3);
    double x = 11, y = 25;
    PXTransform(&x, &y);
    EXPECT_NEAR(x, 10.0, 1e-9);  // (1 cos + 5 sin) * 2
    EXPECT_NEAR(y, 3.0, 1e-9);   // (5 cos - 1 sin) * -3
    PXTransformR(&x, &y);
    EXPECT_NEAR(x, 11, 1e-9);
    EXPECT_NEAR(y, 25, 1e-9);
    // With one pointer only, a length is scaled and nothing shifted.
    double len = 4;
    PXTransform(&len, nullptr);
    EXPECT_DOUBLE_EQ(len, 8);
    PXTransform(nullptr, &len);
    EXPECT_DOUBLE_EQ(len, -24);
    EXPECT_NEAR(PXGetDotLen(0, 0, 3, 0), 9, 1e-9); // turned a quarter: along the y scale
}

TEST_F(PxDraw, WidthZeroHidesOutlinesButNotFills)
{
    PXLinienstaerke(0);
    const double xs[3] = {0, 10, 0}, ys[3] = {0, 0, 10};
    PXLinie(0, 0, 10, 10);
    PXRechteck(0, 0, 10, 10);
    PXKreis(5, 5, 3);
    PXPoly(3, xs, ys);
    EXPECT_EQ(KVXDrawCount(), 0);
    PXRechteckFill(0, 0, 10, 10);
    PXKreisFill(5, 5, 3);
    PXPolyFill(3, xs, ys);
    PXLinieD(0, 0, 10, 0, 4, nullptr);
    EXPECT_EQ(drawn(PX_PRIM_RECT).size(), 1u);
    EXPECT_EQ(drawn(PX_PRIM_FILL).size(), 3u);
}

TEST_F(PxDraw, PatternedWideLinesAreParallelThinLines)
{
    PXLinienTypSet(3);
    PXLinienstaerke(2);
    PXLinie(20, 5, 0, 5); // right to left
    auto l = drawn(PX_PRIM_LINE);
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].y1, 6);
    EXPECT_EQ(l[1].y1, 5);
    EXPECT_EQ(l[0].x1, 20);

    KVXDrawClear();
    PXRechteck(0, 0, 10, 20);
    EXPECT_EQ(drawn(PX_PRIM_LINE).size(), 8u); // every side two pixels wide

    // A solid type draws one thick line; width 3 of a pattern three lines.
    KVXDrawClear();
    PXLinienTypSet(0);
    PXLinie(0, 0, 0, 10);
    EXPECT_EQ(drawn(PX_PRIM_LINE).size(), 1u);
    EXPECT_EQ(drawn(PX_PRIM_LINE)[0].flag, 2);
    KVXDrawClear();
    PXLinienTypSet(3);
    PXLinienstaerke(3);
    PXLinie(0, 0, 0, 10);
    auto v = drawn(PX_PRIM_LINE);
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(v[0].x1, 1);
    EXPECT_EQ(v[2].x1, -1);
}

TEST_F(PxDraw, DotsGrowWithTheLineWidth)
{
    PXLinienstaerke(2);
    PXDot(4.7, 3.2);
    auto d = drawn(PX_PRIM_DOT);
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].x1, 4); // truncated
    EXPECT_EQ(d[0].y1, 3);
    KVXDrawClear();
    PXLinienstaerke(3);
    PXDot(4.7, 3.2);
    auto f = drawn(PX_PRIM_FILL);
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].x1, 72);
}

TEST_F(PxDraw, ArrowHeadsNeverOutgrowTheArrow)
{
    // 5 long with a head of 8 by 20: the head is 5 long and 5 wide.
    PXPfeil(0, 0, 5, 0, 8, 20, 0);
    auto l = drawn(PX_PRIM_LINE);
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[1].x1, 0);
    EXPECT_EQ(std::abs(l[1].y1), 3); // 2.5 rounded away from zero
    EXPECT_EQ(l[1].x2, 5);
    KVXDrawClear();
    PXPfeil(0, 0, 0, 40, 10, 6, 1);
    auto f = drawn(PX_PRIM_FILL);
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].x1, 3);
    EXPECT_EQ(f[0].x2, 0);
    EXPECT_EQ(f[0].y2, 40);
}

TEST_F(PxDraw, SheetTextLinesTakeTheirColoursAndRestoreThem)
{
    pxFgc(0x123456);
    struct {
        int flag, colour;
    } cases[] = {{5, -9}, {-1, -6}, {0, -1}};
    for (auto c : cases) {
        KVXDrawClear();
        PSDrawText(10, 20, "Wand", 0x1000, c.flag);
        auto t = drawn(PX_PRIM_TEXT);
        ASSERT_EQ(t.size(), 1u);
        EXPECT_EQ(t[0].colour, c.colour) << c.flag;
        EXPECT_EQ(t[0].font, 0x1000);
    }
    EXPECT_EQ(pxQFgc(), 0x123456);

    KVXDrawClear();
    PSClrTextLine(100, 50, 11);
    auto r = drawn(PX_PRIM_RECT);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].colour, GetKVXColor(-1));
    EXPECT_EQ(std::min(r[0].x1, r[0].x2), 99);
    EXPECT_EQ(std::max(r[0].x1, r[0].x2), 188);
    EXPECT_EQ(std::min(r[0].y1, r[0].y2), 40);
    EXPECT_EQ(std::max(r[0].y1, r[0].y2), 53);
    EXPECT_EQ(pxQFgc(), 0x123456);
    EXPECT_EQ(PXTextPixLen("abc", 0x1000), 24);
    EXPECT_EQ(PXTextPixLen("abc", 0x11000), 26);
}

// The texts a dimension line writes: the length and its raised exponent.
std::vector<std::string> dimension_texts()
{
    std::vector<std::string> out;
    for (const PX_PRIMITIVE &p : drawn(PX_PRIM_BTXT))
        out.push_back(p.text);
    return out;
}

TEST_F(PxDraw, DimensionLinesWriteCentimetresOrMetresWithARaisedFive)
{
    struct {
        double d;
        std::vector<std::string> texts;
    } cases[] = {{0.005, {}},           {0.372, {"37"}},         {0.375, {"37", "5"}},
                 {0.378, {"38"}},       {0.999, {"100"}},        {1.0, {"1.00"}},
                 {2.372, {"2.37"}},     {2.375, {"2.37", "5"}},  {2.378, {"2.38"}}};
    for (const auto &c : cases) {
        KVXDrawClear();
        PXMasslinie(2, 1, 1, 1 + c.d, 1, 10);
        EXPECT_EQ(dimension_texts(), c.texts) << c.d;
        EXPECT_EQ(drawn(PX_PRIM_LINE).size(), c.texts.empty() ? 0u : 3u) << c.d;
    }
}

TEST_F(PxDraw, DimensionLinesOvershootOutwardsWhateverTheOrder)
{
    PXTransformParam(0, 0, 0, 100, 100); // 100 pixels a metre
    for (int reverse = 0; reverse < 2; ++reverse) {
        KVXDrawClear();
        if (reverse)
            PXMasslinieTextExp(2, 3, 1, 1, 1, "2.00", nullptr, 20);
        else
            PXMasslinieTextExp(2, 1, 1, 3, 1, "2.00", "", 20);
        auto l = drawn(PX_PRIM_LINE);
        ASSERT_EQ(l.size(), 3u);
        EXPECT_EQ(std::min(l[0].x1, l[0].x2), 95) << reverse;
        EXPECT_EQ(std::max(l[0].x1, l[0].x2), 305) << reverse;
        EXPECT_EQ(dimension_texts().size(), 1u);
    }
}

} // namespace
