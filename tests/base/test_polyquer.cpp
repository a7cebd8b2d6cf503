// Section values of plane polygons against closed-form values.
#include <gtest/gtest.h>
#include <cmath>

#include "base/polyquer.h"

namespace {

TEST(PolygonQuerschnitt, UnitSquareBothWays)
{
    double y[] = {0, 1, 1, 0}, z[] = {0, 0, 1, 1};
    EXPECT_DOUBLE_EQ(Polygon_A(4, y, z), 1.0);
    EXPECT_DOUBLE_EQ(Polygon_U(4, y, z), 4.0);
    EXPECT_DOUBLE_EQ(Polygon_Sy(4, y, z), 0.5);   // A·zc = 1·0.5
    EXPECT_DOUBLE_EQ(Polygon_Sz(4, y, z), 0.5);
    EXPECT_DOUBLE_EQ(Polygon_Iy(4, y, z), 1.0 / 3);  // b·h³/3 about the edge
    EXPECT_DOUBLE_EQ(Polygon_Iz(4, y, z), 1.0 / 3);
    EXPECT_DOUBLE_EQ(Polygon_Iyz(4, y, z), 0.25);    // b²·h²/4 about the corner
    double yc, zc;
    EXPECT_EQ(Polygon_Schwerpunkt(4, y, z, &yc, &zc), 0);
    EXPECT_DOUBLE_EQ(yc, 0.5);
    EXPECT_DOUBLE_EQ(zc, 0.5);

    // Clockwise: the signed values change sign, area and centroid stay.
    double yr[] = {0, 0, 1, 1}, zr[] = {0, 1, 1, 0};
    EXPECT_DOUBLE_EQ(Polygon_A(4, yr, zr), 1.0);
    EXPECT_DOUBLE_EQ(Polygon_Sy(4, yr, zr), -0.5);
    EXPECT_DOUBLE_EQ(Polygon_Iy(4, yr, zr), -1.0 / 3);
    EXPECT_DOUBLE_EQ(Polygon_Iyz(4, yr, zr), -0.25);
    double pair[2];
    EXPECT_EQ(Polygon_SchwerpunktXY(pair, 4, yr, zr), pair);
    EXPECT_DOUBLE_EQ(pair[0], 0.5);
    EXPECT_DOUBLE_EQ(pair[1], 0.5);
    double paar[2];
    EXPECT_EQ(Polygon_SchwerpunktXY(&paar, 4, y, z), &paar);
    EXPECT_DOUBLE_EQ(paar[1], 0.5);
}

TEST(PolygonQuerschnitt, LSectionAndTriangle)
{
    // L of two rectangles: 0..4 x 0..1 (A 4, centre (2, 0.5)) and
    // 0..1 x 1..3 (A 2, centre (0.5, 2)). A = 6, yc = (8 + 1)/6 = 1.5,
    // zc = (2 + 4)/6 = 1. Iy about the origin: 4·1³/3 + (1·3³/3 − 1·1³/3)
    // = 4/3 + 26/3 = 10; Iz: 1·4³/3 + 2·1³/3 = 64/3 + 2/3 = 22;
    // Iyz: 4²·1²/4 + 1²·(3² − 1²)/4 = 4 + 2 = 6. Perimeter 4+1+3+2+1+3 = 14.
    double y[] = {0, 4, 4, 1, 1, 0}, z[] = {0, 0, 1, 1, 3, 3};
    EXPECT_DOUBLE_EQ(Polygon_A(6, y, z), 6.0);
    EXPECT_DOUBLE_EQ(Polygon_U(6, y, z), 14.0);
    EXPECT_DOUBLE_EQ(Polygon_Sy(6, y, z), 6.0);
    EXPECT_DOUBLE_EQ(Polygon_Sz(6, y, z), 9.0);
    EXPECT_DOUBLE_EQ(Polygon_Iy(6, y, z), 10.0);
    EXPECT_DOUBLE_EQ(Polygon_Iz(6, y, z), 22.0);
    EXPECT_DOUBLE_EQ(Polygon_Iyz(6, y, z), 6.0);
    double yc, zc;
    Polygon_Schwerpunkt(6, y, z, &yc, &zc);
    EXPECT_DOUBLE_EQ(yc, 1.5);
    EXPECT_DOUBLE_EQ(zc, 1.0);

    // Right triangle with legs b = 3 (y) and h = 6 (z): A = 9, centroid
    // (1, 2); about its own centroid Iy = b·h³/36 = 18, Iz = h·b³/36 = 4.5,
    // Iyz = −b²·h²/72 = −4.5 (hypotenuse falling).
    double ty[] = {0, 3, 0}, tz[] = {0, 0, 6};
    EXPECT_DOUBLE_EQ(Polygon_A(3, ty, tz), 9.0);
    EXPECT_DOUBLE_EQ(Polygon_U(3, ty, tz), 9.0 + std::sqrt(45.0));
    Polygon_Schwerpunkt(3, ty, tz, &yc, &zc);
    EXPECT_DOUBLE_EQ(yc, 1.0);
    EXPECT_DOUBLE_EQ(zc, 2.0);
    double b, h, alpha;
    EXPECT_EQ(Polygon_ErsatzRechteck(3, ty, tz, &b, &h, &alpha), 0);
    EXPECT_DOUBLE_EQ(Polygon_Iy(3, ty, tz), 18.0);
    EXPECT_DOUBLE_EQ(Polygon_Iz(3, ty, tz), 4.5);
    EXPECT_DOUBLE_EQ(Polygon_Iyz(3, ty, tz), -4.5);
    // Principal moments: 11.25 ± sqrt(6.75² + 4.5²) = 11.25 ± 8.1125;
    // alpha = atan(2·(−4.5)/13.5)/2; h = sqrt(sqrt(I1/I2)·A), b = A/h.
    double r = std::sqrt(6.75 * 6.75 + 4.5 * 4.5);
    double I1 = 11.25 + r, I2 = 11.25 - r;
    EXPECT_NEAR(alpha, std::atan(-9.0 / 13.5) / 2, 1e-12);
    EXPECT_NEAR(h, std::sqrt(std::sqrt(I1 / I2) * 9.0), 1e-12);
    EXPECT_NEAR(b * h, 9.0, 1e-12);
}

TEST(PolygonQuerschnitt, EquivalentRectangleOfARectangle)
{
    // 2 wide, 4 high, counter-clockwise: b 2, h 4, alpha 0, centred.
    double y[] = {10, 12, 12, 10}, z[] = {5, 5, 9, 9};
    double b, h, alpha;
    EXPECT_EQ(Polygon_ErsatzRechteck(4, y, z, &b, &h, &alpha), 0);
    EXPECT_NEAR(b, 2.0, 1e-12);
    EXPECT_NEAR(h, 4.0, 1e-12);
    EXPECT_DOUBLE_EQ(alpha, 0.0);
    EXPECT_DOUBLE_EQ(y[0], -1.0);
    EXPECT_DOUBLE_EQ(z[0], -2.0);
    EXPECT_DOUBLE_EQ(y[2], 1.0);
    EXPECT_DOUBLE_EQ(z[2], 2.0);

    // A square has no principal axes: a square of the same area, alpha 0.
    double sy[] = {0, 3, 3, 0}, sz[] = {0, 0, 3, 3};
    EXPECT_EQ(Polygon_ErsatzRechteck(4, sy, sz, &b, &h, &alpha), 0);
    EXPECT_NEAR(b, 3.0, 1e-12);
    EXPECT_NEAR(h, 3.0, 1e-12);
    EXPECT_EQ(alpha, 0.0);
}

TEST(PolygonQuerschnitt, NoPointsAndNoAreaGiveNoResult)
{
    double yc = 1, zc = 1;
    EXPECT_EQ(Polygon_Schwerpunkt(0, nullptr, nullptr, &yc, &zc), 0);
    EXPECT_TRUE(std::isnan(yc));
    EXPECT_TRUE(std::isnan(zc));
    EXPECT_EQ(Polygon_A(0, nullptr, nullptr), 0.0);

    // Points on one line (far from the origin, so the terms do not cancel
    // exactly): no centroid, no rectangle, the points stay.
    double y[] = {1e6, 1e6 + 1, 1e6 + 3}, z[] = {2e6, 2e6 + 2, 2e6 + 6};
    EXPECT_EQ(Polygon_Schwerpunkt(3, y, z, &yc, &zc), -1);
    EXPECT_TRUE(std::isnan(yc));
    double b, h, alpha;
    EXPECT_EQ(Polygon_ErsatzRechteck(3, y, z, &b, &h, &alpha), -1);
    EXPECT_TRUE(std::isnan(b) && std::isnan(h) && std::isnan(alpha));
    EXPECT_EQ(y[0], 1e6);
    EXPECT_EQ(Polygon_ErsatzRechteck(0, y, z, &b, &h, &alpha), 0);
    EXPECT_TRUE(std::isnan(b));

    // A thin sliver far away still has its centroid.
    double sy[] = {1e6, 1e6 + 10, 1e6 + 10, 1e6}, sz[] = {0, 0, 1e-3, 1e-3};
    EXPECT_EQ(Polygon_Schwerpunkt(4, sy, sz, &yc, &zc), 0);
    EXPECT_NEAR(yc, 1e6 + 5, 1e-6);
    EXPECT_NEAR(zc, 5e-4, 1e-9);
}

} // namespace
