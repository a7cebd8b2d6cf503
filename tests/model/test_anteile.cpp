// Load shares of the walls: weights by projected length or by stiffness, the
// centre of the weights, its eccentricity and the polar moment.
#include <gtest/gtest.h>

#include <cmath>

#include "modell.h"

using namespace modelltest;

TEST(Anteile, FourEdgeWallsOfATenBySixPlate)
{
    TARV31_DATA m;
    randwaende(m, 10, 6);
    ASSERT_EQ(m.cal_para_waende(2), 0);
    // Weights: walls along x 10 m each, walls along y 6 m each.
    EXPECT_DOUBLE_EQ(m.summe_cx, 20);
    EXPECT_DOUBLE_EQ(m.summe_cy, 12);
    EXPECT_DOUBLE_EQ(m.x_s, 5);
    EXPECT_DOUBLE_EQ(m.y_s, 3);
    EXPECT_DOUBLE_EQ(m.e_xs, 0);
    EXPECT_DOUBLE_EQ(m.e_ys, 0);
    // I_p = 2 * 25 * 6 + 2 * 9 * 10 = 480
    EXPECT_DOUBLE_EQ(m.I_p, 480);
    for (const Wand &w : m.waende) {
        EXPECT_DOUBLE_EQ(w.anteil_x + w.anteil_y, 0.5) << w.num;
    }
    EXPECT_DOUBLE_EQ(m.waende[0].anteil_x, 0.5);
    EXPECT_DOUBLE_EQ(m.waende[1].anteil_y, 0.5);
    // Wall at y = 6: anteil_tx = 10 * 3 / 480 = 0.0625; at y = 0 the opposite.
    EXPECT_DOUBLE_EQ(m.waende[2].anteil_tx, 0.0625);
    EXPECT_DOUBLE_EQ(m.waende[0].anteil_tx, -0.0625);
    // Wall at x = 0: anteil_ty = 6 * (5 - 0) / 480 = 0.0625.
    EXPECT_DOUBLE_EQ(m.waende[3].anteil_ty, 0.0625);
    EXPECT_DOUBLE_EQ(m.waende[1].anteil_ty, -0.0625);
}

TEST(Anteile, TorsionSharesGiveBackTheMoment)
{
    // Three walls of different lengths: the wall forces M a_tx in x and M a_ty
    // in y must have the moment M about the centre of the weights.
    TARV31_DATA m;
    m.Tafel_b = 12;
    m.Tafel_h = 8;
    m.waende = {wand(0, 0, 12, 0), wand(2, 8, 7, 8), wand(0, 0, 0, 8), wand(12, 1, 12, 5)};
    ASSERT_EQ(m.cal_para_waende(2), 0);
    const double M = 100;
    double moment = 0, sx = 0, sy = 0;
    for (const Wand &w : m.waende) {
        moment += -(w.get_yi(1.0) - m.y_s) * M * w.anteil_tx + (w.get_xi(1.0) - m.x_s) * M * w.anteil_ty;
        sx += w.anteil_x;
        sy += w.anteil_y;
    }
    EXPECT_NEAR(moment, -M, 1e-9);
    EXPECT_NEAR(sx, 1.0, 1e-12);
    EXPECT_NEAR(sy, 1.0, 1e-12);
    // x_s = (8 * 0 + 4 * 12) / 12 = 4; y_s = (12 * 0 + 5 * 8) / 17
    EXPECT_DOUBLE_EQ(m.x_s, 4.0);
    EXPECT_DOUBLE_EQ(m.y_s, 40.0 / 17.0);
    EXPECT_DOUBLE_EQ(m.e_xs, -2.0);
    EXPECT_DOUBLE_EQ(m.e_ys, 40.0 / 17.0 - 4.0);
}

TEST(Anteile, TooFewWalls)
{
    TARV31_DATA m;
    EXPECT_EQ(m.cal_para_waende(2), 2); // no walls
    m.waende = {wand(0, 0, 10, 0), wand(0, 6, 10, 6)};
    EXPECT_EQ(m.cal_para_waende(2), 2); // only along x: nothing in y
    m.waende = {wand(0, 0, 0, 6), wand(10, 0, 10, 6)};
    EXPECT_EQ(m.cal_para_waende(2), 1); // only along y
    EXPECT_DOUBLE_EQ(m.x_s, 5.0);       // the centre found so far stays
    for (const Wand &w : m.waende)
        EXPECT_EQ(w.anteil_y, 0.0);
}

TEST(Anteile, StiffnessModeWithoutStiffnesses)
{
    TARV31_DATA m;
    randwaende(m, 10, 6);
    EXPECT_EQ(m.cal_para_waende(3), 2);
    for (Wand &w : m.waende)
        w.c = w.richtung == WAND_X ? 2000 : 1000;
    m.waende[0].c = 6000;
    ASSERT_EQ(m.cal_para_waende(3), 0);
    // Weights in x: 6000 at y = 0, 2000 at y = 6 -> y_s = 12000 / 8000 = 1.5.
    EXPECT_DOUBLE_EQ(m.y_s, 1.5);
    EXPECT_DOUBLE_EQ(m.waende[0].anteil_x, 0.75);
    EXPECT_DOUBLE_EQ(m.waende[2].anteil_x, 0.25);
}

TEST(Anteile, ModeOneHasNoGeometricEccentricity)
{
    TARV31_DATA m;
    m.Tafel_b = 10;
    m.Tafel_h = 6;
    m.waende = {wand(0, 0, 10, 0), wand(0, 6, 4, 6), wand(0, 0, 0, 6), wand(7, 0, 7, 2)};
    m.last_verteilung = 1;
    ASSERT_EQ(m.cal_para_waende(1), 0);
    EXPECT_EQ(m.e_xs, 0.0);
    EXPECT_EQ(m.e_ys, 0.0);
    // The shares are those of the lengths all the same: 10 / 14 and 4 / 14.
    EXPECT_DOUBLE_EQ(m.waende[0].anteil_x, 10.0 / 14.0);
    EXPECT_DOUBLE_EQ(m.waende[3].anteil_y, 2.0 / 8.0);
    // The eccentricity follows the model's mode, not the argument.
    m.last_verteilung = 2;
    ASSERT_EQ(m.cal_para_waende(1), 0);
    EXPECT_NE(m.e_xs, 0.0);
}

TEST(Anteile, ObliqueWallActsAlongItsAxis)
{
    // The edge walls of a 10 x 6 plate and an oblique wall (2,1)-(5,5), 5 m
    // long along n = (0.6, 0.8). Each share of a wall is a force along its
    // axis: the oblique wall's part across a load stands to its part along
    // it as its axis does, 0.8 / 0.6 for a load in x, 0.6 / 0.8 for one in
    // y. The shares of a load add up to the load in its direction and to
    // nothing across it.
    TARV31_DATA m;
    randwaende(m, 10, 6);
    m.waende.append(wand(2, 1, 5, 5));
    ASSERT_EQ(m.waende[4].richtung, WAND_SCHRAEG);
    ASSERT_EQ(m.cal_para_waende(2), 0);
    const Wand &s = m.waende[4];
    EXPECT_NEAR(s.anteil_x_quer / s.anteil_x, 0.8 / 0.6, 1e-12);
    EXPECT_NEAR(s.anteil_y_quer / s.anteil_y, 0.6 / 0.8, 1e-12);
    EXPECT_NEAR(s.anteil_ty / s.anteil_tx, 0.8 / 0.6, 1e-12);
    double x = 0, x_quer = 0, y = 0, y_quer = 0;
    for (const Wand &w : m.waende) {
        x += w.anteil_x;
        x_quer += w.anteil_x_quer;
        y += w.anteil_y;
        y_quer += w.anteil_y_quer;
        // Walls along x take nothing in y, walls along y nothing in x.
        if (w.richtung == WAND_X) {
            EXPECT_EQ(w.anteil_x_quer + w.anteil_y + w.anteil_ty, 0.0);
        }
        if (w.richtung == WAND_Y) {
            EXPECT_EQ(w.anteil_y_quer + w.anteil_x + w.anteil_tx, 0.0);
        }
    }
    EXPECT_NEAR(x, 1.0, 1e-12);
    EXPECT_NEAR(y, 1.0, 1e-12);
    EXPECT_NEAR(x_quer, 0.0, 1e-12);
    EXPECT_NEAR(y_quer, 0.0, 1e-12);
    // Its weight is its length along its axis: 5 * 0.6² in x, 5 * 0.8² in y.
    EXPECT_NEAR(m.summe_cx, 20 + 1.8, 1e-12);
    EXPECT_NEAR(m.summe_cy, 12 + 3.2, 1e-12);
    // Where the stiffnesses handed over count, an oblique wall has none.
    for (Wand &w : m.waende)
        w.c = 1000;
    ASSERT_EQ(m.cal_para_waende(3), 0);
    EXPECT_EQ(m.waende[4].anteil_x + m.waende[4].anteil_y + m.waende[4].anteil_tx, 0.0);
    // Alone, a wall holds the plate along one line only.
    m.waende = {wand(0, 0, 3, 4)};
    for (int mode : {0, 1, 2})
        EXPECT_EQ(m.cal_para_waende(mode), 3) << mode;
    m.waende[0].c = 1000;
    EXPECT_EQ(m.cal_para_waende(3), 2);
}

TEST(Anteile, WallsThroughOnePointCannotHoldThePlate)
{
    // A cross of two walls through the middle: polar moment 0, the plate
    // turns about (5, 3). No share divides by it.
    TARV31_DATA m;
    m.waende = {wand(2, 3, 8, 3), wand(5, 1, 5, 5)};
    for (int mode : {0, 1, 2}) {
        EXPECT_EQ(m.cal_para_waende(mode), 3) << mode;
        EXPECT_TRUE(m.mechanismus.contains(QStringLiteral("(5.000; 3.000)"))) << m.mechanismus.toStdString();
        for (const Wand &w : m.waende) {
            EXPECT_EQ(w.anteil_tx, 0.0);
            EXPECT_EQ(w.anteil_ty, 0.0);
        }
    }
    randwaende(m, 10, 6);
    ASSERT_EQ(m.cal_para_waende(2), 0);
    EXPECT_TRUE(m.mechanismus.isEmpty());
    // Walls on the four edges take a torsion: I_p = 2 * 6 * 5² + 2 * 10 * 3².
    EXPECT_DOUBLE_EQ(m.I_p, 480.0);
}
