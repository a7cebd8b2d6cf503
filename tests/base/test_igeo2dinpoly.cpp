// Point in polygon, boundary length inside a polygon and the raster estimate
// of the overlap area.
#include <gtest/gtest.h>
#include <cmath>

#include "base/igeo2dinpoly.h"

namespace {

const double EX[] = {0, 1, 1, 0}, EY[] = {0, 0, 1, 1};

TEST(PunktInPolygon, UnitSquareBothWays)
{
    struct Fall {
        double x, y;
        int rc;
    } faelle[] = {
        {0.5, 0.5, 1}, {0.5, 0, 2}, {2, 0.5, 0}, {0, 0, 2}, {1, 1, 2},
        {1, 0.5, 2},      // on the edge whose far point makes the ray vertical
        {0.5, 1.000004, 2}, {0.5, 1.00002, 0}, {0.5, 0.99998, 1},
        {-0.5, 0.5, 0}, {0.5, -3, 0}, {3, 3, 0}, {1.5, 0, 0},
    };
    double rx[] = {0, 0, 1, 1}, ry[] = {0, 1, 1, 0}; // clockwise
    for (const Fall &f : faelle) {
        EXPECT_EQ(PunktInPolygon(4, EX, EY, f.x, f.y), f.rc) << f.x << " " << f.y;
        EXPECT_EQ(PunktInPolygon(4, rx, ry, f.x, f.y), f.rc) << f.x << " " << f.y;
    }
    EXPECT_EQ(PunktInPolygon(0, EX, EY, 0.5, 0.5), 0);
}

TEST(PunktInPolygon, RaysThroughVerticesAndConcavePolygons)
{
    // A star-like concave polygon whose vertices line up with many test
    // points; the answers are those of the figure.
    double x[] = {0, 4, 4, 2, 2, 1, 1, 0}, y[] = {0, 0, 4, 4, 2, 2, 4, 4}; // a U
    struct Fall {
        double x, y;
        int rc;
    } faelle[] = {
        {0.5, 3, 1}, {3, 3, 1}, {1.5, 3, 0}, {1.5, 2, 2}, {1.5, 1, 1},
        {2, 2, 2}, {1.5, 4, 0}, {3, 1, 1}, {4, 4, 2}, {5, 5, 0},
        // Rays from these points towards the far point (8, 8) run through
        // vertices (2, 4)... and (4, 4)...
        {0, 2, 2}, {1, 3, 2}, {0.5, 0.5, 1}, {3.5, 3.5, 1},
    };
    for (const Fall &f : faelle)
        EXPECT_EQ(PunktInPolygon(8, x, y, f.x, f.y), f.rc) << f.x << " " << f.y;

    // A triangle in negative coordinates (far point at (1, 1)).
    double tx[] = {-10, -2, -6}, ty[] = {-10, -10, -4};
    EXPECT_EQ(PunktInPolygon(3, tx, ty, -6, -8), 1);
    EXPECT_EQ(PunktInPolygon(3, tx, ty, -6, -3), 0);
    EXPECT_EQ(PunktInPolygon(3, tx, ty, -6, -10), 2);
}

// The square 0..10 with the hole 4..6 as one ring: the outline, a bridge
// along y = 5 to the hole, the hole the other way round, and back.
const double LX[] = {0, 0, 10, 10, 0, 0, 4, 4, 6, 6, 4, 4};
const double LY[] = {5, 0, 0, 10, 10, 5, 5, 6, 6, 4, 4, 5};

TEST(PunktInPolygon, PolygonWithAHole)
{
    struct Fall {
        double x, y;
        int rc;
    } faelle[] = {
        {5, 5, 0}, {4.5, 5.5, 0}, {2, 2, 1}, {8, 5, 1}, {5, 7, 1},
        {2, 5, 2}, // on the bridge
        {5, 4, 2}, {6, 6, 2}, {11, 5, 0},
    };
    for (const Fall &f : faelle)
        EXPECT_EQ(PunktInPolygon(12, LX, LY, f.x, f.y), f.rc) << f.x << " " << f.y;
}

TEST(PunktInPolygon, DegeneratePolygonsEndWithAnAnswer)
{
    // A polygon with a repeated point and a zero-length edge, a point on
    // the line of a vertical edge, and a polygon of one point.
    double x[] = {0, 2, 2, 2, 0}, y[] = {0, 0, 2, 2, 2};
    EXPECT_EQ(PunktInPolygon(5, x, y, 1, 1), 1);
    EXPECT_EQ(PunktInPolygon(5, x, y, 2, 5), 0);
    EXPECT_EQ(PunktInPolygon(5, x, y, 2, 1), 2);
    double px[] = {3}, py[] = {3};
    EXPECT_EQ(PunktInPolygon(1, px, py, 3, 3), 2);
    EXPECT_EQ(PunktInPolygon(1, px, py, 1, 1), 0);
    // All points on one line.
    double lx[] = {0, 1, 2}, ly[] = {0, 1, 2};
    EXPECT_EQ(PunktInPolygon(3, lx, ly, 0.5, 0.5), 2);
    EXPECT_EQ(PunktInPolygon(3, lx, ly, 0.5, 0.7), 0);
}

TEST(LaengePolygon, BoundaryInsideAnotherPolygon)
{
    double ax[] = {0, 2, 2, 0}, ay[] = {0, 0, 2, 2};
    double bx[] = {-1, 3, 3, -1}, by[] = {-1, -1, 3, 3};
    EXPECT_DOUBLE_EQ(LaengePolygon1inPolygon2(4, ax, ay, 4, bx, by), 8);
    // Two half edges and the whole right edge: 1 + 2 + 1.
    double cx[] = {1, 3, 3, 1}, cy[] = {-1, -1, 3, 3};
    EXPECT_DOUBLE_EQ(LaengePolygon1inPolygon2(4, ax, ay, 4, cx, cy), 4);
    double fx[] = {10, 12, 12, 10};
    EXPECT_DOUBLE_EQ(LaengePolygon1inPolygon2(4, ax, ay, 4, fx, ay), 0);
    // The same square: its whole boundary lies on the other's.
    EXPECT_DOUBLE_EQ(LaengePolygon1inPolygon2(4, ax, ay, 4, ax, ay), 8);
    // An edge that crosses a concave polygon twice: the U of width 4 with a
    // notch from x 1 to 2 above y 2. The segment y = 3 from x -1 to 5 lies
    // inside from 0 to 1 and from 2 to 4: 3. As a thin rectangle's lower edge
    // it is walked both ways.
    double ux[] = {0, 4, 4, 2, 2, 1, 1, 0}, uy[] = {0, 0, 4, 4, 2, 2, 4, 4};
    double sx[] = {-1, 5, 5, -1}, sy[] = {3, 3, 3.5, 3.5};
    EXPECT_NEAR(LaengePolygon1inPolygon2(4, sx, sy, 8, ux, uy), 6, 1e-9);
    EXPECT_DOUBLE_EQ(LaengePolygon1inPolygon2(0, sx, sy, 8, ux, uy), 0);
}

TEST(SchnittflaechePolygon, RasterEstimate)
{
    double a, w, h;
    // Equal unit squares: every cell centre inside, area 1; the centres span
    // 1 - 0.01 both ways.
    EXPECT_EQ(SchnittflaechePolygonPolygon2(4, EX, EY, 4, EX, EY, &a, &w, &h), 1);
    EXPECT_NEAR(a, 1, 1e-9);
    EXPECT_NEAR(w, 0.99, 1e-9);
    EXPECT_NEAR(h, 0.99, 1e-9);
    // Overlap of (0,0)-(2,2) and (1,1)-(3,3): 1, to the raster of 0.03.
    double ax[] = {0, 2, 2, 0}, ay[] = {0, 0, 2, 2}, bx[] = {1, 3, 3, 1}, by[] = {1, 1, 3, 3};
    EXPECT_NEAR(SchnittflaechePolygonPolygon(4, ax, ay, 4, bx, by), 1, 0.05);
    // Apart: nothing.
    double fx[] = {5, 6, 6, 5};
    EXPECT_EQ(SchnittflaechePolygonPolygon2(4, EX, EY, 4, fx, EY, &a, &w, &h), 0);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(w, -2e100);
    EXPECT_EQ(h, -2e100);
    EXPECT_EQ(SchnittflaechePolygonPolygon(4, EX, EY, 4, fx, EY), 0);
    // The ring with a hole against itself: 100 − 4 on cells of 0.1 x 0.1,
    // whose edges meet the hole's.
    EXPECT_NEAR(SchnittflaechePolygonPolygon(12, LX, LY, 12, LX, LY), 96, 1e-9);
    // Touching along an edge: at most a row of boundary cells.
    double tx[] = {1, 2, 2, 1};
    EXPECT_LT(SchnittflaechePolygonPolygon(4, EX, EY, 4, tx, EY), 0.02);
}

TEST(SchnittflaechePolygon, LongBoxAndBoxesWithoutArea)
{
    // A box 100 wide and 1 high: 100 rows of 0.01 and 200 columns of 0.5.
    // Both rectangles fill it, so every cell counts: area 100, the centres
    // span 100 - 0.5 and 1 - 0.01.
    double x[] = {0, 100, 100, 0}, y[] = {0, 0, 1, 1};
    double a, w, h;
    EXPECT_EQ(SchnittflaechePolygonPolygon2(4, x, y, 4, x, y, &a, &w, &h), 1);
    EXPECT_NEAR(a, 100, 1e-9);
    EXPECT_NEAR(w, 99.5, 1e-9);
    EXPECT_NEAR(h, 0.99, 1e-9);
    // All points on one line, or one point: no box, no area.
    double lx[] = {0, 5, 10}, ly[] = {1, 1, 1};
    EXPECT_EQ(SchnittflaechePolygonPolygon2(3, lx, ly, 3, lx, ly, &a, &w, &h), 0);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(w, -2e100);
    double vx[] = {2, 2, 2}, vy[] = {0, 5, 10};
    EXPECT_EQ(SchnittflaechePolygonPolygon2(3, vx, vy, 3, vx, vy, &a, &w, &h), 0);
    EXPECT_EQ(SchnittflaechePolygonPolygon2(0, vx, vy, 3, vx, vy, &a, &w, &h), 0);
    EXPECT_TRUE(std::isfinite(a));
}

} // namespace
