// Circles: intersections with lines, segments, half-lines and polygons, the
// overlap of two circles and point tests.
#include <gtest/gtest.h>
#include <cmath>

#include "base/igeo2dkreis.h"
#include "base/kvxalloc.h"

namespace {

const double PI = 3.141592653589793;

// Lens area of two circles by the textbook formula, independent of the one
// under test: r1²·acos((d²+r1²−r2²)/(2d·r1)) + r2²·acos((d²+r2²−r1²)/(2d·r2))
// − ½·sqrt((−d+r1+r2)(d+r1−r2)(d−r1+r2)(d+r1+r2)).
double linse(double r1, double r2, double d)
{
    return r1 * r1 * std::acos((d * d + r1 * r1 - r2 * r2) / (2 * d * r1)) +
           r2 * r2 * std::acos((d * d + r2 * r2 - r1 * r1) / (2 * d * r2)) -
           0.5 * std::sqrt((-d + r1 + r2) * (d + r1 - r2) * (d - r1 + r2) * (d + r1 + r2));
}

TEST(Kreis, UnitCircleAndHorizontalLines)
{
    struct Fall {
        double y;
        int n;
        double x0, x1;
    } faelle[] = {
        {0, 2, -1, 1},
        {0.6, 2, -0.8, 0.8},
        {1, 1, 0, 0},
        {1.000004, 1, 0, 0}, // within 5 decimals: still touching
        {-1, 1, 0, 0},
        {1.1, 0, 0, 0},
    };
    for (const Fall &f : faelle) {
        double lx[] = {-5, 5}, ly[] = {f.y, f.y};
        double ox[] = {42, 42}, oy[] = {42, 42};
        EXPECT_EQ(SchnittpunktKreisGerade(0, 0, 1, lx, ly, ox, oy), f.n) << f.y;
        if (f.n == 0) {
            EXPECT_EQ(ox[0], 42);
            continue;
        }
        EXPECT_NEAR(ox[0], f.x0, 1e-12);
        EXPECT_NEAR(ox[1], f.x1, 1e-12);
        EXPECT_NEAR(oy[0], f.y, 1e-12);
        EXPECT_NEAR(oy[1], f.y, 1e-12);
    }
    // Given from right to left, the first point is the one nearer the start.
    double lx[] = {5, -5}, ly[] = {0, 0}, ox[2], oy[2];
    EXPECT_EQ(SchnittpunktKreisGerade(0, 0, 1, lx, ly, ox, oy), 2);
    EXPECT_NEAR(ox[0], 1, 1e-12);
    // A vertical line through a shifted circle: centre (3, 4), r 5, x = 0.
    double vx[] = {0, 0}, vy[] = {-10, 10};
    EXPECT_EQ(SchnittpunktKreisGerade(3, 4, 5, vx, vy, ox, oy), 2);
    EXPECT_NEAR(oy[0], 0, 1e-12);
    EXPECT_NEAR(oy[1], 8, 1e-12);
}

TEST(Kreis, RadiusZeroAndNotANumber)
{
    double lx[] = {-5, 5}, ly[] = {0, 0}, ox[2], oy[2];
    EXPECT_EQ(SchnittpunktKreisGerade(0, 0, 0, lx, ly, ox, oy), 1); // the centre on the line
    EXPECT_NEAR(ox[0], 0, 1e-12);
    EXPECT_EQ(SchnittpunktKreisGerade(0, 3, 0, lx, ly, ox, oy), 0);
    EXPECT_EQ(SchnittpunktKreisGerade(0, 0, NAN, lx, ly, ox, oy), 0);
    EXPECT_EQ(PunktInKreis(0, 0, 0, 0, 0), 2);
}

TEST(Kreis, SegmentsAndHalfLines)
{
    double ox[2], oy[2];
    double sx[] = {0, 5}, sy[] = {0, 0};
    EXPECT_EQ(SchnittpunktKreisStrecke(0, 0, 1, sx, sy, ox, oy), 1);
    EXPECT_NEAR(ox[0], 1, 1e-12);
    EXPECT_EQ(ox[1], 0);
    double tx[] = {0, 1}, ty[] = {1, 1}; // tangent: not reported
    EXPECT_EQ(SchnittpunktKreisStrecke(0, 0, 1, tx, ty, ox, oy), 0);
    double ax[] = {-2, 2};
    EXPECT_EQ(SchnittpunktKreisStrecke(0, 0, 1, ax, sy, ox, oy), 2);

    // End points on the circle: kept with the flag, dropped without it.
    double ex[] = {-1, 1}, ey[] = {0, 0};
    EXPECT_EQ(SchnittpunktKreisStreckeX(0, 0, 1, ex, ey, 1, ox, oy), 2);
    EXPECT_EQ(SchnittpunktKreisStreckeX(0, 0, 1, ex, ey, 0, ox, oy), 0);
    double fx[] = {-1, 3};
    EXPECT_EQ(SchnittpunktKreisStreckeX(0, 0, 1, fx, ey, 0, ox, oy), 1);
    EXPECT_NEAR(ox[0], 1, 1e-12);

    double hx[] = {0, 5}, hy[] = {0, 0};
    EXPECT_EQ(SchnittpunktKreisHalbgerade(0, 0, 1, hx, hy, ox, oy), 1);
    EXPECT_NEAR(ox[0], 1, 1e-12);
    double bx[] = {5, 6};
    EXPECT_EQ(SchnittpunktKreisHalbgerade(0, 0, 1, bx, hy, ox, oy), 0);
    double gx[] = {-5, 0};
    EXPECT_EQ(SchnittpunktKreisHalbgerade(0, 0, 1, gx, hy, ox, oy), 2);
    // A circle far out at negative coordinates is still reached.
    double nx[] = {0, -1};
    EXPECT_EQ(SchnittpunktKreisHalbgerade(-5e6, 0, 1, nx, hy, ox, oy), 2);
}

TEST(Kreis, PolygonEdges)
{
    double px[] = {-2, 2}, py[] = {0, 0};
    double *rx = nullptr, *ry = nullptr;
    ASSERT_EQ(SchnittpunktPolygonKreis(2, px, py, 0, 0, 0, 1, &rx, &ry), 2);
    EXPECT_NEAR(rx[0], -1, 1e-12);
    EXPECT_NEAR(rx[1], 1, 1e-12);

    double qx[] = {-2, 2, 2, -2}, qy[] = {-2, -2, 2, 2};
    // r = 2.5 cuts each side twice (±1.5), the closing edge too.
    EXPECT_EQ(SchnittpunktPolygonKreis(4, qx, qy, 1, 0, 0, 2.5, &rx, &ry), 8);
    EXPECT_NEAR(rx[6], -2, 1e-12);
    EXPECT_NEAR(ry[6], 1.5, 1e-12);
    EXPECT_NEAR(ry[7], -1.5, 1e-12);
    EXPECT_EQ(SchnittpunktPolygonKreis(4, qx, qy, 0, 0, 0, 2.5, &rx, &ry), 6);
    // None: both arrays released.
    EXPECT_EQ(SchnittpunktPolygonKreis(4, qx, qy, 1, 0, 0, 1, &rx, &ry), 0);
    EXPECT_EQ(rx, nullptr);
    EXPECT_EQ(ry, nullptr);
    EXPECT_EQ(SchnittpunktPolygonKreis(1, qx, qy, 1, 0, 0, 2.5, &rx, &ry), 0);

    // At most ten into the caller's arrays: a zigzag whose 11 edges each
    // cross the circle twice.
    const int n = 12;
    double zx[n], zy[n];
    for (int i = 0; i < n; i++) {
        zx[i] = i % 2 ? 10 : -10;
        zy[i] = 0.1 * i;
    }
    EXPECT_EQ(SchnittpunktPolygonKreis(n, zx, zy, 0, 0, 0.5, 2, &rx, &ry), 22);
    iFreeN_(&rx);
    iFreeN_(&ry);
    double ox[10], oy[10];
    EXPECT_EQ(SchnittpunktPolygonKreis10(n, zx, zy, 0, 0, 0.5, 2, ox, oy), 10);
    EXPECT_EQ(SchnittpunktPolygonKreis10(2, px, py, 0, 0, 0, 1, ox, oy), 2);
}

TEST(Kreis, OverlapOfTwoCircles)
{
    struct Fall {
        double r1, r2, d;
        int rc;
        double area;
    } faelle[] = {
        {1, 1, 0, 1, PI},
        {1, 1, 2, 1, 0},   // touching
        {1, 1, 3, 0, 0},
        {1, 10, 5, 1, PI}, // the small one inside
        {10, 1, 5, 1, PI},
        {1, 1, 1, 1, linse(1, 1, 1)},
        {2, 1, 1.5, 1, linse(2, 1, 1.5)}, // small centre on the big one's side
        {1, 2, 1.5, 1, linse(1, 2, 1.5)},
        {2, 1, 2.2, 1, linse(2, 1, 2.2)},
        {0, 1, 0.5, 1, 0}, // radius 0 inside: no area
        {-1, 1, 0, 0, 0},  // no circle
        {1, 1, -1, 0, 0},
    };
    for (const Fall &f : faelle) {
        double a = -1, w = -1, c = -1;
        EXPECT_EQ(SchnittflaecheKreisKreis2(f.r1, f.r2, f.d, &a, &w, &c), f.rc)
            << f.r1 << " " << f.r2 << " " << f.d;
        EXPECT_NEAR(a, f.area, 1e-12);
        EXPECT_NEAR(SchnittflaecheKreisKreis(f.r1, f.r2, f.d), f.area, 1e-12);
        EXPECT_TRUE(std::isfinite(w) && std::isfinite(c));
    }
    // Equal unit circles one radius apart: chord sqrt(3), width 1.
    double a, w, c;
    SchnittflaecheKreisKreis2(1, 1, 1, &a, &w, &c);
    EXPECT_NEAR(c, std::sqrt(3.0), 1e-12);
    EXPECT_NEAR(w, 1, 1e-12);
    SchnittflaecheKreisKreis2(1, 10, 5, &a, &w, &c);
    EXPECT_EQ(w, 2);
    EXPECT_EQ(c, 2);
}

TEST(Kreis, PointAgainstCircle)
{
    EXPECT_EQ(PunktInKreis(0, 0, 1, 1.000004, 0), 2);
    EXPECT_EQ(PunktInKreis(0, 0, 1, 0, -1), 2);
    EXPECT_EQ(PunktInKreis(0, 0, 1, 0.5, 0), 1);
    EXPECT_EQ(PunktInKreis(0, 0, 1, 1.1, 0), 0);
    EXPECT_EQ(PunktInKreis(0, 0, 1, 0.99998, 0), 1);
}

} // namespace
