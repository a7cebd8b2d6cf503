// Points on lines, sideways shift, projections and distances of the plane
// geometry, including vertical lines (x difference below 1e-5).
#include <gtest/gtest.h>

#include <math.h>

#include "base/igeo2dproj.h"

// Tolerance for cases whose results are exact; the vertical-line cases use 1e-9 or 1e-4 instead,
// since an x difference below 1e-5 is treated as vertical.
static const double EPS = 1e-12;

// fromEnd 1 measures d from the second point, so (0,0)-(10,0) with d 3 gives (13, 0). A negative d
// goes backwards, giving (-3, 0). In the last case dx is 0.000009, so the line counts as vertical:
// x stays 2 and y goes from 10 down by 4 to 6.
TEST(PointOnLine, DistanceFromEitherEnd)
{
    struct {
        double x1, y1, x2, y2, d;
        int fromEnd;
        double ex, ey;
    } cases[] = {
        {0, 0, 10, 0, 3, 0, 3, 0},
        {0, 0, 10, 0, 3, 1, 13, 0},
        {0, 0, 10, 0, -3, 0, -3, 0},
        {10, 0, 0, 0, 3, 0, 7, 0},
        {0, 0, 3, 4, 5, 0, 3, 4},
        {0, 0, 0, 10, 3, 0, 0, 3},          // vertical upwards
        {2, 10, 2.000009, 0, 4, 0, 2, 6},   // vertical downwards, dx below 1e-5
    };
    for (const auto &c : cases) {
        // The -99 start values show up if the call leaves x or y unwritten.
        double x = -99, y = -99;
        PunktAufGerade(c.x1, c.y1, c.x2, c.y2, c.d, c.fromEnd, &x, &y);
        EXPECT_NEAR(x, c.ex, 1e-9) << c.x2 << "," << c.y2 << " d " << c.d;
        EXPECT_NEAR(y, c.ey, 1e-9) << c.x2 << "," << c.y2 << " d " << c.d;
    }
}

// On (0,0)-(10,0), a d above 10 returns 1 with the point beyond the end: 12 gives (12, 0). A
// non-positive d is measured back from the end: -4 gives 10 - 4 = 6, and 0 gives the end itself.
// -10.5 gives -0.5, past the start, so it also returns 1. Exactly 10 still returns 0.
TEST(PointOnLine, SegmentMeasuresBackwardsForNonPositiveDistances)
{
    struct {
        double d, ex;
        int longer;
    } cases[] = {{4, 4, 0}, {-4, 6, 0}, {12, 12, 1}, {0, 10, 0}, {10, 10, 0}, {-10.5, -0.5, 1}};
    for (const auto &c : cases) {
        double x = -99, y = -99;
        EXPECT_EQ(PunktAufStrecke(0, 0, 10, 0, c.d, &x, &y), c.longer) << c.d;
        EXPECT_NEAR(x, c.ex, EPS) << c.d;
        EXPECT_NEAR(y, 0, EPS) << c.d;
    }
}

// decimals sets the tolerance. 0.5004 against 0.5 is within 3 decimals, 0.5006 is not, but it
// passes at 2. The point is tested against the whole line, not only the segment.
TEST(PointOnLine, LiesOnTheLineAlsoBeyondTheSegmentAndOnVerticals)
{
    struct {
        double x1, y1, x2, y2, px, py;
        int decimals, on;
    } cases[] = {
        {0, 0, 1, 1, 20, 20, 3, 1},       // beyond the segment still counts
        {0, 0, 1, 1, 0.5, 0.5004, 3, 1},  // within half a thousandth
        {0, 0, 1, 1, 0.5, 0.5006, 3, 0},
        {0, 0, 1, 1, 0.5, 0.5006, 2, 1},
        {3, 0, 3, 5, 3, 100, 3, 1},        // vertical line: x decides
        {3, 0, 3, 5, 3.0004, 1, 3, 1},
        {3, 0, 3, 5, 4, 1, 3, 0},
        {2, 2, 2, 2, 7, 2, 3, 1},          // one point: only y is compared
        {2, 2, 2, 2, 2, 3, 3, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PunktLiegtAufStrecke(c.x1, c.y1, c.x2, c.y2, c.px, c.py, c.decimals), c.on)
            << c.px << "," << c.py << " on " << c.x1 << "," << c.y1 << "-" << c.x2 << "," << c.y2;
}

// A positive distance moves both points to the left of the direction from the first point to the
// second: for (0,0) to (10,0) that is up to y 1.
TEST(ParallelShift, MovesToTheLeftOfTheDirection)
{
    double x1 = 0, y1 = 0, x2 = 10, y2 = 0;
    ParallelverschiebungStrecke(&x1, &y1, &x2, &y2, 1);
    EXPECT_NEAR(x1, 0, EPS);
    EXPECT_NEAR(y1, 1, EPS);
    EXPECT_NEAR(x2, 10, EPS);
    EXPECT_NEAR(y2, 1, EPS);

    // Vertical upwards: left is towards negative x.
    x1 = 0, y1 = 0, x2 = 0, y2 = 5;
    ParallelverschiebungStrecke(&x1, &y1, &x2, &y2, 1);
    EXPECT_NEAR(x1, -1, EPS);
    EXPECT_NEAR(y1, 0, EPS);
    EXPECT_NEAR(x2, -1, EPS);
    EXPECT_NEAR(y2, 5, EPS);

    // Direction towards negative x: a negative distance goes to its right,
    // which is positive y.
    x1 = 10, y1 = 0, x2 = 0, y2 = 0;
    ParallelverschiebungStrecke(&x1, &y1, &x2, &y2, -2);
    EXPECT_NEAR(y1, 2, EPS);
    EXPECT_NEAR(y2, 2, EPS);
}

// The result is the polygon's extent along the direction at the given angle in radians; the unit
// square gives sqrt(2) at 45 degrees. With no points it returns 2e100, and with one point 0.
TEST(Projection, ExtentAlongADirection)
{
    const double x[] = {0, 1, 1, 0}, y[] = {0, 0, 1, 1};
    EXPECT_NEAR(ProjektionPolygonGerade(4, x, y, 0), 1, EPS);
    EXPECT_NEAR(ProjektionPolygonGerade(4, x, y, M_PI / 4), sqrt(2.0), EPS);
    EXPECT_NEAR(ProjektionPolygonGerade(4, x, y, M_PI / 2), 1, EPS);
    EXPECT_EQ(ProjektionPolygonGerade(0, x, y, 0), 2e100);
    EXPECT_EQ(ProjektionPolygonGerade(1, x, y, 0), 0);
}

// Each point is replaced in place by its foot on the line, e.g. (2,0) onto y = x lands at (1,1).
TEST(Projection, PointsOntoALine)
{
    double x[] = {2, 0, -1}, y[] = {0, 4, -1};
    ProjektionPolygonGeradeKoord(3, x, y, 0, 0, 1, 1);
    EXPECT_NEAR(x[0], 1, EPS);
    EXPECT_NEAR(y[0], 1, EPS);
    EXPECT_NEAR(x[1], 2, EPS);
    EXPECT_NEAR(y[1], 2, EPS);
    EXPECT_NEAR(x[2], -1, EPS);
    EXPECT_NEAR(y[2], -1, EPS);

    // Onto the vertical line x = 2, given downwards.
    double vx[] = {7, -3}, vy[] = {3, -1};
    ProjektionPolygonGeradeKoord(2, vx, vy, 2, 5, 2, 0);
    EXPECT_NEAR(vx[0], 2, 1e-9);
    EXPECT_NEAR(vy[0], 3, 1e-9);
    EXPECT_NEAR(vx[1], 2, 1e-9);
    EXPECT_NEAR(vy[1], -1, 1e-9);

    // Onto a horizontal line away from the origin.
    double hx[] = {4}, hy[] = {9};
    ProjektionPolygonGeradeKoord(1, hx, hy, 0, 3, 10, 3);
    EXPECT_NEAR(hx[0], 4, EPS);
    EXPECT_NEAR(hy[0], 3, EPS);
}

TEST(Distance, PointFromLineInBothDirectionsAndVertical)
{
    EXPECT_NEAR(AbstandPunktGerade(3, 4, 0, 0, 1, 0), 4, EPS);
    EXPECT_NEAR(AbstandPunktGerade(3, 4, 1, 0, 0, 0), 4, EPS);
    EXPECT_NEAR(AbstandPunktGerade(3, -4, 0, 0, 1, 0), 4, EPS);
    EXPECT_NEAR(AbstandPunktGerade(3, 2, 0, 0, 0, 5), 3, EPS);
    EXPECT_NEAR(AbstandPunktGerade(3, 2, 0.000009, 5, 0, 0), 3, 1e-4);
    EXPECT_NEAR(AbstandPunktGerade(0, 2, 0, 0, 2, 2), sqrt(2.0), EPS);
}
