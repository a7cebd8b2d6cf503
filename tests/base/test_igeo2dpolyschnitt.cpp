// Intersection points of polygon edges with lines, segments and other
// polygons, grown or into arrays of ten.
#include <gtest/gtest.h>
#include <vector>

#include "base/igeo2dpolyschnitt.h"
#include "base/kvxalloc.h"

namespace {

const double QX[] = {0, 4, 4, 0}, QY[] = {0, 0, 4, 4};

struct Punkte {
    double *x = nullptr, *y = nullptr;
    ~Punkte()
    {
        iFreeN_(&x);
        iFreeN_(&y);
    }
};

TEST(PolygonSchnitt, SquareAndLines)
{
    struct Fall {
        double lx[2], ly[2];
        int closed;
        std::vector<double> x, y;
    } faelle[] = {
        {{-1, 5}, {2, 2}, 1, {4, 0}, {2, 2}},
        {{-1, 5}, {2, 2}, 0, {4}, {2}},              // open: no closing edge
        // y = x: (4, 4) is found on two consecutive edges and taken once;
        // (0, 0) on the first and the closing edge, which are not, twice.
        {{-1, 5}, {-1, 5}, 1, {0, 4, 0}, {0, 4, 0}},
        {{-1, 5}, {9, 9}, 1, {}, {}},                 // misses
        {{-1, 5}, {0, 0}, 1, {4, 0}, {0, 0}},         // along an edge: taken from the others
    };
    for (const Fall &f : faelle) {
        Punkte p;
        int n = SchnittpunktPolygonGerade(4, QX, QY, f.closed, f.lx, f.ly, &p.x, &p.y);
        ASSERT_EQ(n, (int)f.x.size()) << f.ly[0] << " " << f.closed;
        if (n == 0) {
            EXPECT_EQ(p.x, nullptr);
            EXPECT_EQ(p.y, nullptr);
        }
        for (int i = 0; i < n; i++) {
            EXPECT_NEAR(p.x[i], f.x[i], 1e-9);
            EXPECT_NEAR(p.y[i], f.y[i], 1e-9);
        }
        double ox[10], oy[10];
        EXPECT_EQ(SchnittpunktPolygonGerade10(4, QX, QY, f.closed, f.lx, f.ly, ox, oy), n);
    }
}

TEST(PolygonSchnitt, SquareAndSegments)
{
    Punkte p;
    EXPECT_EQ(SchnittpunktPolygonStrecke(4, QX, QY, 1, -1, 2, 2, 2, &p.x, &p.y), 1);
    EXPECT_DOUBLE_EQ(p.x[0], 0);
    EXPECT_DOUBLE_EQ(p.y[0], 2);
    // Inside: none, both arrays released.
    EXPECT_EQ(SchnittpunktPolygonStrecke(4, QX, QY, 1, 1, 1, 2, 2, &p.x, &p.y), 0);
    EXPECT_EQ(p.x, nullptr);
    EXPECT_EQ(p.y, nullptr);
    // A vertical segment on a vertical edge: no point.
    EXPECT_EQ(SchnittpunktPolygonStrecke(4, QX, QY, 1, 4, -1, 4, 5, &p.x, &p.y), 2);
    EXPECT_DOUBLE_EQ(p.y[0], 0);
    EXPECT_DOUBLE_EQ(p.y[1], 4);
    // The diagonal meets every edge at a corner. The corner (0, 0), found on
    // the first and on the closing edge, counts once; (4, 4) on two
    // consecutive edges twice, as points are not compared with the one
    // before. The form of ten drops nothing.
    EXPECT_EQ(SchnittpunktPolygonStrecke(4, QX, QY, 1, -1, -1, 5, 5, &p.x, &p.y), 3);
    double ox[10], oy[10];
    EXPECT_EQ(SchnittpunktPolygonStrecke10(4, QX, QY, 1, -1, -1, 5, 5, ox, oy), 4);
    EXPECT_EQ(SchnittpunktPolygonStrecke(0, QX, QY, 1, -1, -1, 5, 5, &p.x, &p.y), 0);
    EXPECT_EQ(SchnittpunktPolygonStrecke10(1, QX, QY, 0, -1, -1, 5, 5, ox, oy), 0);
}

TEST(PolygonSchnitt, TenAtMost)
{
    // A comb of 30 points whose 29 edges all cross the line y = 0.5.
    const int n = 30;
    double x[n], y[n];
    for (int i = 0; i < n; i++) {
        x[i] = i;
        y[i] = i % 2;
    }
    double lx[] = {-1, 40}, ly[] = {0.5, 0.5};
    Punkte p;
    EXPECT_EQ(SchnittpunktPolygonGerade(n, x, y, 0, lx, ly, &p.x, &p.y), 29);
    double ox[10], oy[10];
    EXPECT_EQ(SchnittpunktPolygonGerade10(n, x, y, 0, lx, ly, ox, oy), 10);
    EXPECT_DOUBLE_EQ(ox[9], 9.5);
    EXPECT_EQ(SchnittpunktPolygonStrecke10(n, x, y, 0, -1, 0.5, 40, 0.5, ox, oy), 10);
    EXPECT_EQ(SchnittpunktPolygonStrecke(n, x, y, 0, -1, 0.5, 40, 0.5, &p.x, &p.y), 29);
}

TEST(PolygonSchnitt, TwoPolygons)
{
    double bx[] = {2, 6, 6, 2}, by[] = {2, 2, 6, 6};
    Punkte p;
    ASSERT_EQ(SchnittpunktPolygonPolygon(4, QX, QY, 1, 4, bx, by, 1, &p.x, &p.y), 2);
    EXPECT_DOUBLE_EQ(p.x[0], 4);
    EXPECT_DOUBLE_EQ(p.y[0], 2);
    EXPECT_DOUBLE_EQ(p.x[1], 2);
    EXPECT_DOUBLE_EQ(p.y[1], 4);

    // More points than both polygons have corners: every one is kept.
    const int n = 30;
    double zx[n], zy[n];
    for (int i = 0; i < n; i++) {
        zx[i] = i * 0.1;
        zy[i] = i % 2 ? 5 : -1;
    }
    double sx[] = {-1, 10, 10, -1}, sy[] = {0, 0, 1, 1};
    EXPECT_EQ(SchnittpunktPolygonPolygon(n, zx, zy, 0, 4, sx, sy, 1, &p.x, &p.y), 58);
    EXPECT_EQ(SchnittpunktPolygonPolygon(4, QX, QY, 1, 4, sx, sy, 1, &p.x, &p.y), 4);

    // Apart, or a polygon without edges: nothing, arrays released.
    double fx[] = {10, 11, 11}, fy[] = {10, 10, 11};
    EXPECT_EQ(SchnittpunktPolygonPolygon(4, QX, QY, 1, 3, fx, fy, 1, &p.x, &p.y), 0);
    EXPECT_EQ(p.x, nullptr);
    EXPECT_EQ(SchnittpunktPolygonPolygon(1, QX, QY, 0, 4, bx, by, 1, &p.x, &p.y), 0);
}

} // namespace
