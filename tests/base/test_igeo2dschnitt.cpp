// Intersections of lines, segments and half-lines in slope form, and the
// overlap of parallel segments.
#include <gtest/gtest.h>

#include "base/igeo2dschnitt.h"

namespace {

TEST(Schnittpunkt, LinesCrossOrAreParallel)
{
    struct Fall {
        double l[8];
        int rc;
        double x, y;
    } faelle[] = {
        {{0, 0, 5, 0, 2, 0, 2, 5}, 0, 2, 0},           // x axis and x = 2
        {{0, 0, 1, 1, 0, 2, 2, 0}, 0, 1, 1},           // y = x and y = 2 - x
        {{0, 0, 5, 0, 0, 1, 5, 1}, 1, 0, 0},           // two horizontals
        {{2, 0, 2, 5, 3, 0, 3, 5}, 1, 0, 0},           // two verticals
        {{0, 0, 0, 5, 0, 0, 0, 9}, 1, 0, 0},           // one vertical line twice
        {{0, 0, 0.000009, 5, 0, 1, 5, 1}, 0, 0, 1},    // dx below 1e-5: vertical
        {{0, 0, 1, 1, 0, 1, 1, 2.000009}, 1, 0, 0},    // slopes closer than 1e-5
        {{1, 1, 1, 1, 0, 3, 5, 3}, 0, 1, 3},           // a line of one point is vertical
    };
    for (const Fall &f : faelle) {
        double x = -9, y = -9;
        const double *l = f.l;
        EXPECT_EQ(SchnittpunktGeradeGerade(l[0], l[1], l[2], l[3], l[4], l[5], l[6], l[7], &x, &y),
                  f.rc);
        EXPECT_NEAR(x, f.x, 1e-12);
        EXPECT_NEAR(y, f.y, 1e-12);
    }
}

TEST(Schnittpunkt, SegmentsTouchingCrossingAndMissing)
{
    struct Fall {
        double s[8];
        int rc;
        double x, y;
    } faelle[] = {
        {{0, 0, 2, 2, 0, 2, 2, 0}, 1, 1, 1},
        {{0, 0, 1, 1, 2, 0, 3, -1}, 0, 1, 1},         // the point lies off the second
        {{0, 0, 2, 0, 2, 0, 2, 3}, 1, 2, 0},          // touching at end points
        {{0, 0, 2, 0, 1, 0, 1, 3}, 1, 1, 0},          // an end on the other's inside
        {{0, 0, 2, 0, 2.000004, -1, 2.000004, 1}, 1, 2.000004, 0}, // 5 decimals: inside
        {{0, 0, 2, 0, 2.00001, -1, 2.00001, 1}, 0, 2.00001, 0},    // just beyond
        {{0, 0, 4, 0, 1, 0, 3, 0}, 0, 0, 0},          // collinear: parallel
        {{1, 1, 1, 1, 0, 0, 2, 2}, 1, 1, 1},          // a segment of one point on the other
        {{1, 2, 1, 2, 0, 0, 2, 2}, 0, 1, 1},          // ... and off it
    };
    for (const Fall &f : faelle) {
        double x = -9, y = -9;
        const double *s = f.s;
        EXPECT_EQ(SchnittpunktStreckeStrecke(s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7], &x, &y),
                  f.rc)
            << s[4];
        EXPECT_NEAR(x, f.x, 1e-9);
        EXPECT_NEAR(y, f.y, 1e-9);
    }
}

TEST(Schnittpunkt, HalfLineReachesFarButNotBackwards)
{
    double x, y;
    // A segment far along the half-line.
    EXPECT_EQ(SchnittpunktHalbgeradeStrecke(0, 0, 1, 1, 5e5, 0, 5e5, 1e6, &x, &y), 1);
    EXPECT_NEAR(x, 5e5, 1e-6);
    EXPECT_NEAR(y, 5e5, 1e-6);
    // Behind the start point.
    EXPECT_EQ(SchnittpunktHalbgeradeStrecke(0, 0, 1, 0, -3, -1, -3, 1, &x, &y), 0);
    // Far out at negative coordinates the half-line still gets there.
    EXPECT_EQ(SchnittpunktHalbgeradeStrecke(-5e6, 0, -6e6, 0, -9e6, -1, -9e6, 1, &x, &y), 1);
    EXPECT_NEAR(x, -9e6, 1e-3);
}

TEST(Schnittpunkt, LineAndSegment)
{
    double lx[] = {0, 4}, ly[] = {0, 0};
    double x = -1, y = -1;
    double sx[] = {1, 1}, sy[] = {-1, 1};
    EXPECT_EQ(SchnittpunktGeradeStrecke(&x, &y, lx, ly, sx, sy), 1);
    EXPECT_DOUBLE_EQ(x, 1);
    EXPECT_DOUBLE_EQ(y, 0);
    // The line has no ends.
    double fx[] = {9, 9};
    EXPECT_EQ(SchnittpunktGeradeStrecke(&x, &y, lx, ly, fx, sy), 1);
    EXPECT_DOUBLE_EQ(x, 9);
    // The segment has.
    double hy[] = {1, 2};
    EXPECT_EQ(SchnittpunktGeradeStrecke(&x, &y, lx, ly, sx, hy), 0);
    EXPECT_DOUBLE_EQ(y, 0);
    // Parallel: on the line 2, beside it 0, the point (0, 0) both times.
    double px[] = {5, 7}, on[] = {0, 0}, off[] = {0.1, 0.1};
    EXPECT_EQ(SchnittpunktGeradeStrecke(&x, &y, lx, ly, px, on), 2);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(SchnittpunktGeradeStrecke(&x, &y, lx, ly, px, off), 0);
    // Vertical line and vertical segment on it.
    double vx[] = {3, 3}, vy[] = {0, 1}, wy[] = {5, 9};
    EXPECT_EQ(SchnittpunktGeradeStrecke(&x, &y, vx, vy, vx, wy), 2);
}

TEST(Schnittpunkt, CommonExtentOfParallelSegments)
{
    struct Fall {
        double s[8];
        int rc;
        double von[2], bis[2];
    } faelle[] = {
        {{0, 0, 4, 0, 2, 0, 6, 0}, 1, {2, 0}, {4, 0}},
        {{6, 0, 2, 0, 4, 0, 0, 0}, 1, {2, 0}, {4, 0}},   // order of the points is free
        {{0, 0, 2, 2, 0, 2, 2, 0}, 1, {0, 0}, {2, 2}},   // the boxes are compared
        {{0, 0, 2, 2, 1, 1, 5, 5}, 1, {1, 1}, {2, 2}},
        {{0, 3, 0, 7, 0, 5, 0, 9}, 1, {0, 5}, {0, 7}},   // both vertical
        {{0, 0, 4, 0, 5, 0, 9, 0}, 0, {0, 0}, {0, 0}},   // apart
        {{0, 0, 4, 0, 0, 1, 4, 1}, 0, {0, 0}, {0, 0}},   // horizontal, other height
        {{0, 0, 4, 0, 0, 0, 4, 4}, 0, {0, 0}, {0, 0}},   // not parallel
        {{0, 0, 0, 4, 0, 0, 4, 4}, 0, {0, 0}, {0, 0}},   // vertical and sloping
    };
    for (const Fall &f : faelle) {
        double a = 0, b = 0, c = 0, d = 0;
        const double *s = f.s;
        EXPECT_EQ(LineInto(s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7], &a, &b, &c, &d), f.rc)
            << s[0] << " " << s[4];
        if (f.rc) {
            EXPECT_EQ(a, f.von[0]);
            EXPECT_EQ(b, f.von[1]);
            EXPECT_EQ(c, f.bis[0]);
            EXPECT_EQ(d, f.bis[1]);
        }
    }
}

} // namespace
