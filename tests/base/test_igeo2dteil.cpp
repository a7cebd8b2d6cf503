// Cutting a polygon by a line, dropping reflex corners and zero-length
// edges, and counting self-intersections.
#include <gtest/gtest.h>
#include <vector>

#include "base/igeo2dteil.h"
#include "base/kvxalloc.h"

namespace {

const double QX[] = {0, 4, 4, 0}, QY[] = {0, 0, 4, 4};

TEST(TeilPolygon, PartLeftOfTheLine)
{
    struct Fall {
        double lx[2], ly[2];
        int rc;
        std::vector<double> x, y;
    } faelle[] = {
        {{2, 2}, {-1, 5}, 1, {0, 2, 2, 0}, {0, 0, 4, 4}},
        {{2, 2}, {5, -1}, 1, {2, 4, 4, 2}, {0, 0, 4, 4}},   // the other way: the right half
        {{9, 9}, {-1, 5}, 0, {0, 4, 4, 0}, {0, 0, 4, 4}},   // all on its left
        {{-1, -1}, {-1, 5}, 0, {}, {}},                      // all on its right
        // Along the diagonal: the corners on the line are no corners of the
        // part but crossings, found by both of their edges.
        {{-1, 5}, {-1, 5}, 1, {0, 4, 4, 0, 0}, {0, 4, 4, 4, 0}},
    };
    for (const Fall &f : faelle) {
        double *x = nullptr, *y = nullptr;
        int n = -1;
        EXPECT_EQ(TeilPolygon(4, QX, QY, f.lx, f.ly, &n, &x, &y), f.rc) << f.lx[0] << f.ly[0];
        ASSERT_EQ(n, (int)f.x.size()) << f.lx[0] << " " << f.ly[0];
        for (int i = 0; i < n; i++) {
            EXPECT_NEAR(x[i], f.x[i], 1e-9) << i;
            EXPECT_NEAR(y[i], f.y[i], 1e-9) << i;
        }
        iFreeN_(&x);
        iFreeN_(&y);
    }
}

TEST(TeilPolygon, ManyCrossingsFitTheirArrays)
{
    // A comb of 40 corners: below the line all of them are kept; through its
    // middle the upper corners and the crossing of every edge, 60 points.
    const int n = 40;
    double x[n], y[n];
    for (int i = 0; i < n; i++) {
        x[i] = i;
        y[i] = i % 2 ? 1 : -1;
    }
    double lx[] = {-1, 50}, ly[] = {-2, -2};
    double *rx = nullptr, *ry = nullptr;
    int k = 0;
    EXPECT_EQ(TeilPolygon(n, x, y, lx, ly, &k, &rx, &ry), 0);
    EXPECT_EQ(k, n);
    double mx[] = {-1, 50}, my[] = {0, 0};
    EXPECT_EQ(TeilPolygon(n, x, y, mx, my, &k, &rx, &ry), 1);
    EXPECT_EQ(k, n / 2 + n); // the upper corners and every edge's crossing
    iFreeN_(&rx);
    iFreeN_(&ry);
}

TEST(PolygonAufraeumen, ConvexAndZeroLengthEdges)
{
    double x[] = {0, 4, 2, 4, 0}, y[] = {0, 0, 1, 4, 4};
    EXPECT_EQ(MakePolygonKonvex(5, x, y), 4);
    EXPECT_EQ(x[2], 4);
    EXPECT_EQ(y[2], 4);
    // Straight corners stay.
    double sx[] = {0, 2, 4, 4, 0}, sy[] = {0, 0, 0, 4, 4};
    EXPECT_EQ(MakePolygonKonvex(5, sx, sy), 5);
    EXPECT_EQ(MakePolygonKonvex(0, sx, sy), 0);

    double ax[] = {0, 1, 1, 1}, ay[] = {0, 0, 0.000001, 1};
    EXPECT_EQ(PolygonNulllinenRed(4, ax, ay), 3);
    EXPECT_EQ(ax[1], 1);
    EXPECT_EQ(ay[1], 0.000001);
    EXPECT_EQ(ay[2], 1);
    // All one point: nothing would remain, the arrays stay.
    double px[] = {5, 5, 5}, py[] = {1, 1, 1};
    EXPECT_EQ(PolygonNulllinenRed(3, px, py), 0);
    EXPECT_EQ(px[0], 5);
}

TEST(PolygonUeberschneidung, CrossingsCounted)
{
    struct Fall {
        std::vector<double> x, y;
        int closed, n;
    } faelle[] = {
        {{0, 2, 2, 0}, {0, 2, 0, 2}, 1, 1},          // bow tie
        {{0, 4, 4, 0}, {0, 0, 4, 4}, 1, 0},          // convex
        {{0, 4, 2, 4, 0}, {0, 0, 1, 4, 4}, 1, 0},    // concave, simple
        {{0, 2, 1, 1}, {0, 0, 1, -1}, 0, 1},         // open chain
        {{0, 2, 1, 1}, {0, 0, 1, -1}, 1, 1},
        {{0, 4, 0, 4}, {0, 0, 4, 4}, 0, 0},          // open Z: no crossing
        {{0, 4, 0, 4}, {0, 0, 4, 4}, 1, 1},          // closed it is a bow tie
        // A knot: (2, 0), (4, 0) and (4, 2).
        {{0, 6, 6, 2, 2, 4, 4, 0}, {0, 0, 2, 2, -2, -2, 4, 4}, 1, 3},
    };
    for (const Fall &f : faelle)
        EXPECT_EQ(PolygonUeberschneidungCheck((int)f.x.size(), f.x.data(), f.y.data(), f.closed),
                  f.n)
            << f.x.size() << " " << f.closed;
    EXPECT_EQ(PolygonUeberschneidungCheck(1, QX, QY, 1), 0);
}

} // namespace
