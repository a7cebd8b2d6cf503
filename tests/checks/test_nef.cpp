// Effective number of fasteners in a row along the grain: EN 1995-1-1
// (8.17) with Table 8.1, (8.34), (8.71) and DIN 1052 by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "checks/nef.h"
#include "tests/materials/regelwerk.h"

using namespace testregel;

TEST(Nef, FewerThanTwoCountAsTheyAre)
{
    for (Regel r : ALLE) {
        Regelwerk w(r);
        for (int n : {0, 1}) {
            EXPECT_DOUBLE_EQ(cal_nef_210(10, n, 0, 0), n);
            EXPECT_DOUBLE_EQ(cal_nef_265(n, 0), n);
            EXPECT_DOUBLE_EQ(cal_nef_EN817(4, 0, n, 0, 0), n);
            EXPECT_DOUBLE_EQ(cal_nef_KERTO(10, n, 0, 1, 0), n);
            EXPECT_DOUBLE_EQ(cal_nef_EN841(n), n);
            EXPECT_DOUBLE_EQ(cal_nef(0, 4, 0, n, 0, 0), n);
        }
    }
}

TEST(Nef, DowelsAndBolts)
{
    {
        Regelwerk w(EC_EMPFOHLEN);
        // n = 4, a1 = 130 = 13 d: 4^0.9 (130 / 130)^(1/4) = 3.4822 (8.34).
        EXPECT_NEAR(cal_nef_210(10, 4, 130, 0), 3.48220, 1e-5);
        // Across the grain the full number, also folded from 270 degrees.
        EXPECT_DOUBLE_EQ(cal_nef_210(10, 4, 130, 90), 4);
        EXPECT_DOUBLE_EQ(cal_nef_210(10, 4, 130, 270), 4);
        // 30 degrees: 4 x 30 / 90 + 3.4822 x 60 / 90 = 3.6548; -30 the same.
        EXPECT_NEAR(cal_nef_210(10, 4, 130, 30), 3.65480, 1e-5);
        EXPECT_NEAR(cal_nef_210(10, 4, 130, -30), 3.65480, 1e-5);
        EXPECT_NEAR(cal_nef_210(10, 4, 130, 150), 3.65480, 1e-5);
        // Wide spacing: never more than n.
        EXPECT_DOUBLE_EQ(cal_nef_210(10, 4, 1000, 0), 4);
        EXPECT_DOUBLE_EQ(cal_nef_210(0, 4, 130, 0), -1);
        EXPECT_DOUBLE_EQ(cal_nef_210(10, 4, -130, 0), -1);
    }
    // DIN 1052: (a1 / (10 d))^(1/4): 4^0.9 x 1.3^0.25 = 3.7183.
    Regelwerk w(DIN);
    EXPECT_NEAR(cal_nef_210(10, 4, 130, 0), 3.71826, 1e-5);
}

TEST(Nef, NailsByTable81)
{
    Regelwerk w(EC_DEUTSCHLAND);
    // n^k_ef with k_ef 1.0 from 14 d, 0.85 at 10 d, 0.7 at 7 d, 0.5 at 4 d
    // (predrilled), linear in between; n = 10, d = 4.
    struct {
        double a1;
        int vorgebohrt;
        double soll;
    } faelle[] = {
        {56, 0, 10}, {70, 0, 10}, {40, 0, 7.07946}, {48, 0, 8.41395}, {28, 0, 5.01187},
        {16, 1, 3.16228}, {20, 0, 3.16228}, {8, 1, std::pow(10.0, 0.25)},
    };
    for (const auto &f : faelle)
        EXPECT_NEAR(cal_nef_EN817(4, f.vorgebohrt, 10, f.a1, 0), f.soll, 1e-5) << f.a1;
    EXPECT_DOUBLE_EQ(cal_nef_EN817(4, 0, 10, 28, 90), 10);
    EXPECT_NEAR(cal_nef_EN817(4, 0, 10, 28, 45), 5 + 5.01187 / 2, 1e-5);
    EXPECT_DOUBLE_EQ(cal_nef_EN817(0, 0, 10, 28, 0), -1);
}

TEST(Nef, ConnectorsKertoAndGroups)
{
    {
        Regelwerk w(EC_DEUTSCHLAND);
        // (8.71): 2 + (1 - n / 20)(n - 2): n = 10 gives 6, n = 12 gives 6.
        EXPECT_DOUBLE_EQ(cal_nef_265(10, 0), 6);
        EXPECT_DOUBLE_EQ(cal_nef_265(12, 90), 6);
        // Kerto, c = 2, d = 10, a1 = 100: 4^0.9 (200 / 5000)^(1/4) = 1.5573.
        EXPECT_NEAR(cal_nef_KERTO(10, 4, 100, 2, 0), 1.55729, 1e-5);
        EXPECT_DOUBLE_EQ(cal_nef_KERTO(10, 4, 100, 2, 90), 4);
        EXPECT_DOUBLE_EQ(cal_nef_KERTO(10, 4, -100, 2, 0), -1);
        EXPECT_NEAR(cal_nef_EN841(8), 6.49802, 1e-5);
    }
    Regelwerk w(DIN);
    EXPECT_DOUBLE_EQ(cal_nef_265(10, 0), 6);
    EXPECT_DOUBLE_EQ(cal_nef_265(12, 90), 10);
    EXPECT_DOUBLE_EQ(cal_nef_265(12, 0), 6);
}

TEST(Nef, RuleByFastenerType)
{
    Regelwerk w(EC_DEUTSCHLAND);
    // Screws up to 6.001 mm are counted like nails, larger ones like dowels.
    EXPECT_DOUBLE_EQ(cal_nef(5, 6.001, 0, 4, 30, 0), cal_nef_EN817(6.001, 0, 4, 30, 0));
    EXPECT_DOUBLE_EQ(cal_nef(5, 6.002, 0, 4, 30, 0), cal_nef_210(6.002, 4, 30, 0));
    EXPECT_DOUBLE_EQ(cal_nef(44, 8, 0, 4, 104, 0), cal_nef_210(8, 4, 104, 0));
    EXPECT_DOUBLE_EQ(cal_nef(1, 2, 0, 4, 20, 0), cal_nef_EN817(2, 0, 4, 20, 0));
    EXPECT_DOUBLE_EQ(cal_nef(30, 12, 0, 4, 60, 0), cal_nef_210(12, 4, 60, 0));
    EXPECT_DOUBLE_EQ(cal_nef(26, 62, 0, 10, 150, 0), 6);
    EXPECT_DOUBLE_EQ(cal_nef(-1, 4, 0, 7, 20, 0), 7);
}
