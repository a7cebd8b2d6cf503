// World/paper transformations, polygon orientation, direction angles and
// angle helpers of the plane geometry.
#include <gtest/gtest.h>

#include <math.h>

#include "base/igeo2d.h"

static const double PI = 3.141592653589793;

TEST(Transform, TurnShiftAndScaleByHand)
{
    double x[] = {2, 1}, y[] = {1, 3};
    // Shift by (-1, -1), no turn, scale 2.
    TransformXYL(x, y, 2, 1, 1, 0, 2);
    EXPECT_DOUBLE_EQ(x[0], 2);
    EXPECT_DOUBLE_EQ(y[0], 0);
    EXPECT_DOUBLE_EQ(x[1], 0);
    EXPECT_DOUBLE_EQ(y[1], 4);

    // Turning by -90 degrees takes the x axis onto the negative y axis.
    double px[] = {1}, py[] = {0};
    TransformXYL(px, py, 1, 0, 0, PI / 2, 1);
    EXPECT_NEAR(px[0], 0, 1e-15);
    EXPECT_DOUBLE_EQ(py[0], -1);
}

TEST(Transform, InverseUndoesTheForwardTransformation)
{
    double x[] = {0, 3.5, -7.25, 100}, y[] = {0, -2, 9.5, 0.125};
    double x0[4], y0[4];
    for (int i = 0; i < 4; i++) {
        x0[i] = x[i];
        y0[i] = y[i];
    }
    TransformXYL(x, y, 4, 3, -4, 0.7, 2.5);
    TransformXYR(x, y, 4, 3, -4, 0.7, 2.5);
    for (int i = 0; i < 4; i++) {
        EXPECT_NEAR(x[i], x0[i], 1e-12);
        EXPECT_NEAR(y[i], y0[i], 1e-12);
    }
}

TEST(Transform, ScaleZeroAndNoPointsLeaveThePointsAlone)
{
    double x[] = {1.5, -2}, y[] = {3, 4};
    TransformXYR(x, y, 2, 10, 10, 0.3, 0);
    EXPECT_EQ(x[0], 1.5);
    EXPECT_EQ(x[1], -2);
    EXPECT_EQ(y[0], 3);
    EXPECT_EQ(y[1], 4);
    TransformXYL(x, y, 0, 10, 10, 0.3, 2);
    TransformXYR(x, y, -1, 10, 10, 0.3, 2);
    EXPECT_EQ(x[0], 1.5);
    EXPECT_EQ(y[1], 4);
}

TEST(Transform, IntegerResultsRoundHalvesAwayFromZero)
{
    double x[] = {2.5, -2.5, 2.4, -2.4}, y[] = {0.5, -0.5, 1e12, -1e12};
    int ix[4], iy[4];
    TransformXYi(x, y, 4, 0, 0, 0, 1, ix, iy);
    EXPECT_EQ(ix[0], 3);
    EXPECT_EQ(ix[1], -3);
    EXPECT_EQ(ix[2], 2);
    EXPECT_EQ(ix[3], -2);
    EXPECT_EQ(iy[0], 1);
    EXPECT_EQ(iy[1], -1);
    EXPECT_EQ(iy[2], 2147483647) << "held inside the int range";
    EXPECT_EQ(iy[3], -2147483647 - 1);

    // The double arrays are transformed in place as well.
    double u[] = {1}, v[] = {1};
    int iu, iv;
    TransformXYi(u, v, 1, 0, 0, 0, 3, &iu, &iv);
    EXPECT_EQ(u[0], 3);
    EXPECT_EQ(iu, 3);
}

TEST(Orientation, ClockwiseSquareIsReversed)
{
    double x[] = {0, 0, 1, 1}, y[] = {0, 1, 1, 0};
    MakePositivPolygon(4, x, y);
    const double ex[] = {1, 1, 0, 0}, ey[] = {0, 1, 1, 0};
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(x[i], ex[i]);
        EXPECT_EQ(y[i], ey[i]);
    }
    // Already positive: unchanged; made negative: reversed again.
    MakePositivPolygon(4, x, y);
    EXPECT_EQ(x[0], 1);
    MakeNegativPolygon(4, x, y);
    EXPECT_EQ(x[0], 0);
    EXPECT_EQ(y[1], 1);

    // Zero area: unchanged either way.
    double lx[] = {0, 1, 2}, ly[] = {0, 1, 2};
    MakeNegativPolygon(3, lx, ly);
    MakePositivPolygon(3, lx, ly);
    EXPECT_EQ(lx[0], 0);
    EXPECT_EQ(lx[2], 2);
}

TEST(Orientation, MirrorAtAHeightKeepsThePolygonPositive)
{
    double x[] = {0, 1, 1, 0}, y[] = {0, 0, 1, 1};
    // In place: mirrored to y = 10, 10, 9, 9 (clockwise), then reversed.
    PolygonYTransformation(4, x, y, 10, x, y);
    const double ex[] = {0, 1, 1, 0}, ey[] = {9, 9, 10, 10};
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(x[i], ex[i]) << i;
        EXPECT_EQ(y[i], ey[i]) << i;
    }
}

TEST(DirectionAngle, QuadrantsAndVerticalLines)
{
    struct {
        double x2, y2, a, a360;
    } cases[] = {
        {1, 0, 0, 0},
        {1, 1, PI / 4, PI / 4},
        {0, 1, PI / 2, PI / 2},
        {-1, 1, 3 * PI / 4, 3 * PI / 4},
        {-1, 0, PI, PI},
        {-1, -1, 5 * PI / 4, 5 * PI / 4},
        {0, -1, 3 * PI / 2, 3 * PI / 2},
        {1, -1, -PI / 4, 7 * PI / 4},
        {0, 0, 3 * PI / 2, 3 * PI / 2},        // equal points
        {0.000009, 1, PI / 2, PI / 2},         // x difference below 1e-5: vertical
        {-0.000009, -1, 3 * PI / 2, 3 * PI / 2},
        {-1, 0.000009, PI - 0.000009, PI},     // the full-circle form also has a horizontal rule
        {1, -0.000009, -0.000009, 0},          // ... so it never comes out just below 2 pi
    };
    for (const auto &c : cases) {
        EXPECT_NEAR(WinkelSteigungGerade(0, 0, c.x2, c.y2), c.a, 1e-12) << c.x2 << "," << c.y2;
        EXPECT_NEAR(WinkelSteigungGerade360(0, 0, c.x2, c.y2), c.a360, 1e-12) << c.x2 << "," << c.y2;
    }
    // The vertical directions are exactly pi/2 and 3pi/2 as doubles.
    EXPECT_EQ(WinkelSteigungGerade(5, 5, 5, 6), 1.5707963267948966);
    EXPECT_EQ(WinkelSteigungGerade(5, 5, 5, 4), 4.71238898038469);
    // Exactly 1e-5 apart is no longer vertical.
    EXPECT_NE(WinkelSteigungGerade(0, 0, 0.00001, 1), PI / 2);
    EXPECT_NEAR(WinkelSteigungGerade(0, 0, 0.00001, 1), PI / 2 - 0.00001, 1e-9);
}

TEST(DirectionAngle, AngleBetweenTwoLines)
{
    EXPECT_NEAR(WinkelGeradeGerade(0, 0, 1, 0, 0, 0, 0, 2), PI / 2, 1e-15);
    EXPECT_EQ(WinkelGeradeGerade(0, 0, 1, 0, 5, 5, 7, 5), 0.0);
    EXPECT_NEAR(WinkelGeradeGerade(0, 0, 1, 0, 0, 0, -3, 0), PI, 1e-15);
    EXPECT_NEAR(WinkelGeradeGerade(0, 0, 1, 1, 0, 0, 1, 0), PI / 4, 1e-15);
    // Parallel directions whose cosine rounds to just above 1.
    double w = WinkelGeradeGerade(0, 0, 0.1, 0.5, 0, 0, 0.1 * 3, 0.5 * 3);
    EXPECT_EQ(w, 0.0);
    // A direction of length 0 makes no angle.
    EXPECT_EQ(WinkelGeradeGerade(1, 1, 1, 1, 0, 0, 1, 0), 0.0);
    EXPECT_EQ(WinkelGeradeGerade(0, 0, 1, 0, 2, 2, 2, 2), 0.0);
}

TEST(AngleHelpers, BisectorOfTheSmallerAngle)
{
    struct {
        double a, b, w;
    } cases[] = {
        {350, 10, 0}, {10, 350, 0}, {90, 0, 45}, {270, 0, 315}, {-90, 0, 315},
        {180, 0, 90}, // exactly half a turn apart keeps the mean
        {0, 0, 0},    {-720, 90, 45},
    };
    for (const auto &c : cases)
        EXPECT_NEAR(WinkelHalbierendGrad(c.a, c.b), c.w, 1e-12) << c.a << "," << c.b;
    EXPECT_NEAR(WinkelHalbierend(PI / 2, 0), PI / 4, 1e-12);
    EXPECT_NEAR(WinkelHalbierend(-PI / 2, 0), 7 * PI / 4, 1e-12);
}

TEST(AngleHelpers, PositiveAngleAndMirror)
{
    EXPECT_NEAR(WinkelPositiv(-PI / 2), 3 * PI / 2, 1e-15);
    EXPECT_EQ(WinkelPositiv(0), 0);
    EXPECT_EQ(WinkelPositiv(1), 1);
    // Rounded to 4 decimals it is 0 already, so it is not raised.
    EXPECT_EQ(WinkelPositiv(-0.00004), -0.00004);
    EXPECT_NEAR(WinkelPositiv(-4 * PI - 1), 2 * PI - 1, 1e-12);
    double far = WinkelPositiv(-1e12);
    EXPECT_GE(far, 0);
    EXPECT_LT(far, 2 * PI);
    EXPECT_EQ(Spieg1D(3, 5), 7);
    EXPECT_EQ(Spieg1D(-1, 0), 1);
}
