// Polygon construction, extents, enlargement about the centroid and the
// parallel offset of line chains.
#include <gtest/gtest.h>
#include <cmath>
#include <vector>

#include "base/igeo2dzoom.h"
#include "base/polyquer.h"

namespace {

const double PI = 3.141592653589793;

void erwarte(const double *x, const double *y, std::vector<double> ex, std::vector<double> ey,
             double tol = 1e-9)
{
    for (size_t i = 0; i < ex.size(); i++) {
        EXPECT_NEAR(x[i], ex[i], tol) << "point " << i;
        EXPECT_NEAR(y[i], ey[i], tol) << "point " << i;
    }
}

TEST(PolygonBau, CircleOfEqualAreaAndRectangle)
{
    // Four corners for r = 1: a square of area pi, circumradius
    // sqrt(pi/2) (half the diagonal of a square of side sqrt(pi)).
    double x[8], y[8];
    EXPECT_EQ(GetPolygonKreis(1, 10, 20, 4, x, y), 0);
    EXPECT_NEAR(x[0] - 10, std::sqrt(PI / 2), 1e-12);
    EXPECT_NEAR(y[0], 20, 1e-12);
    EXPECT_NEAR(y[1] - 20, std::sqrt(PI / 2), 1e-12);
    EXPECT_NEAR(Polygon_A(4, x, y), PI, 1e-12);
    EXPECT_EQ(GetPolygonKreis(2, 0, 0, 8, x, y), 0);
    EXPECT_NEAR(Polygon_A(8, x, y), 4 * PI, 1e-12);
    // Fewer than three corners enclose nothing.
    x[0] = 77;
    EXPECT_EQ(GetPolygonKreis(1, 0, 0, 2, x, y), -1);
    EXPECT_EQ(GetPolygonKreis(1, 0, 0, 0, x, y), -1);
    EXPECT_EQ(x[0], 77);

    GetPolygonRechteck(4, 2, 1, 1, x, y);
    erwarte(x, y, {-1, 3, 3, -1}, {0, 0, 2, 2});

    double a, b, c, d;
    EXPECT_EQ(GetPolygonMinMax(4, x, y, &a, &b, &c, &d), 0);
    EXPECT_EQ(a, -1);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(c, 3);
    EXPECT_EQ(d, 2);
    GetPolygonMinMax(0, x, y, &a, &b, &c, &d);
    EXPECT_EQ(a, 1e100);
    EXPECT_EQ(c, -1e100);
}

TEST(PolygonZoom, FactorAndFixedAmounts)
{
    double x[] = {0, 2, 2, 0}, y[] = {0, 0, 2, 2};
    EXPECT_EQ(PolygonZoom(4, x, y, 2), 0);
    erwarte(x, y, {-1, 3, 3, -1}, {-1, -1, 3, 3});

    double u[] = {0, 2, 2, 0}, v[] = {0, 0, 2, 2};
    EXPECT_EQ(PolygonZoomDXDY(4, u, v, 1, 0.5), 0);
    erwarte(u, v, {-1, 3, 3, -1}, {-0.5, -0.5, 2.5, 2.5});
    // A corner on the centroid's vertical keeps its x: triangle with
    // centroid (1, 1).
    double tx[] = {0, 2, 1}, ty[] = {0, 0, 3};
    EXPECT_EQ(PolygonZoomDXDY(3, tx, ty, 1, 1), 0);
    erwarte(tx, ty, {-1, 3, 1}, {-1, -1, 4});

    // A polygon without area has no centroid: nothing moves.
    double lx[] = {0, 1, 2}, ly[] = {0, 1, 2};
    EXPECT_EQ(PolygonZoom(3, lx, ly, 2), -1);
    EXPECT_EQ(PolygonZoomDXDY(3, lx, ly, 1, 1), -1);
    EXPECT_EQ(PolygonZoomDL(3, lx, ly, 1), -1);
    erwarte(lx, ly, {0, 1, 2}, {0, 1, 2}, 0);
    EXPECT_EQ(PolygonZoom(0, lx, ly, 2), 0);
}

TEST(PolygonZoom, AlongTheBisectors)
{
    // Square by 1: each corner 1 outwards along the diagonal, 1/sqrt(2)
    // in x and in y.
    const double s = std::sqrt(0.5);
    double x[] = {0, 2, 2, 0}, y[] = {0, 0, 2, 2};
    EXPECT_EQ(PolygonZoomDL(4, x, y, 1), 0);
    erwarte(x, y, {-s, 2 + s, 2 + s, -s}, {-s, -s, 2 + s, 2 + s});
    // Clockwise the same.
    double cx[] = {0, 0, 2, 2}, cy[] = {0, 2, 2, 0};
    PolygonZoomDL(4, cx, cy, 1);
    erwarte(cx, cy, {-s, -s, 2 + s, 2 + s}, {-s, 2 + s, 2 + s, -s});
    // Triangle: the corner (1, 0) between edges of slopes -1/2 and +1/2
    // has the bisector along x.
    double tx[] = {-1, 1, -1}, ty[] = {1, 0, -1};
    PolygonZoomDL(3, tx, ty, 1);
    EXPECT_NEAR(tx[1], 2, 1e-12);
    EXPECT_NEAR(ty[1], 0, 1e-12);
}

TEST(Geradenzug, OpenAndClosedChains)
{
    double x[] = {0, 10, 10}, y[] = {0, 0, 10};
    ParallelverschiebungGeradenzug(x, y, 3, 1);
    erwarte(x, y, {0, 9, 9}, {1, 1, 10});

    double qx[] = {0, 10, 10, 0}, qy[] = {0, 0, 10, 10};
    ParallelverschiebungGeradenzug(qx, qy, -4, 1);
    erwarte(qx, qy, {1, 9, 9, 1}, {1, 1, 9, 9});
    double gx[] = {0, 10, 10, 0}, gy[] = {0, 0, 10, 10};
    ParallelverschiebungGeradenzug(gx, gy, -4, -1);
    erwarte(gx, gy, {-1, 11, 11, -1}, {-1, -1, 11, 11});

    // Two points: the segment alone. A straight run of three: the middle
    // point is the midpoint of its two shifted copies.
    double sx[] = {0, 4}, sy[] = {0, 0};
    ParallelverschiebungGeradenzug(sx, sy, 2, 2);
    erwarte(sx, sy, {0, 4}, {2, 2});
    double rx[] = {0, 2, 4}, ry[] = {0, 0, 0};
    ParallelverschiebungGeradenzug(rx, ry, 3, 1);
    erwarte(rx, ry, {0, 2, 4}, {1, 1, 1});
    // No offset reproduces the points; a zero-length edge is offset by
    // (d, 0).
    double nx[] = {0, 3, 3}, ny[] = {0, 0, 7};
    ParallelverschiebungGeradenzug(nx, ny, 3, 0);
    erwarte(nx, ny, {0, 3, 3}, {0, 0, 7});
    double zx[] = {1, 1}, zy[] = {1, 1};
    ParallelverschiebungGeradenzug(zx, zy, 2, 0.5);
    erwarte(zx, zy, {1.5, 1.5}, {1, 1});

    // 100 points are more than a chain may have: unchanged.
    std::vector<double> lx(100), ly(100);
    for (int i = 0; i < 100; i++) {
        lx[i] = i;
        ly[i] = i % 3;
    }
    std::vector<double> ax = lx, ay = ly;
    ParallelverschiebungGeradenzug(lx.data(), ly.data(), 100, 1);
    ParallelverschiebungGeradenzug(lx.data(), ly.data(), -100, 1);
    ParallelverschiebungGeradenzug(lx.data(), ly.data(), 1, 1);
    EXPECT_EQ(lx, ax);
    EXPECT_EQ(ly, ay);
    // 99 are not.
    ParallelverschiebungGeradenzug(lx.data(), ly.data(), 99, 1);
    EXPECT_NE(ly, ay);
    EXPECT_EQ(ly[99], ay[99]);
}

} // namespace
