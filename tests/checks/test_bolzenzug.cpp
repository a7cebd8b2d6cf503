// Tension of bolts by EN 1993-1-8 Table 3.4 and the steel partial factors of
// the active steel block.
#include <gtest/gtest.h>

#include "checks/bolzenzug.h"
#include "tests/checks/axialfall.h"

using axialtest::MitStahlblock;

TEST(Bolzenzug, StressAreasOfCoarseThreads)
{
    // EN ISO 898-1: A_s of M6 ... M30; a diameter between two sizes takes the
    // smaller one, a hair below the nominal size that size; below M5
    // pi/4 (0.8 d)² = 8.04 mm² for 4 mm (the M4 thread has 8.78 mm²).
    const double faelle[][2] = {{6, 20.1},  {7, 20.1},   {7.995, 36.6}, {8, 36.6}, {12, 84.3},
                                {16, 157},  {20, 245},   {24, 353},     {30, 561}, {4, 8.0425},
                                {0, 0},     {-3, 0}};
    for (const auto &f : faelle)
        EXPECT_NEAR(cal_As_Bolzen(f[0]), f[1], 1e-4) << f[0];
    // F_t,Rk = k2 f_ub A_s = 0.9 x 800 x 157 = 113040 N for M16 8.8.
    EXPECT_NEAR(cal_FtRk_Bolzen(16, 800), 113040, 1e-6);
}

TEST(Bolzenzug, PartialFactorsOfTheSteelBlock)
{
    EXPECT_DOUBLE_EQ(cal_gamma_M2_Bolzen(), 1.25);
    EXPECT_DOUBLE_EQ(cal_gamma_M1_Stahl(), 1.1);
    MitStahlblock stahl; // recommended: gamma_M1 1.0, gamma_M2 1.25
    EXPECT_DOUBLE_EQ(cal_gamma_M1_Stahl(), 1.0);
    stahl.block.EC3_1_PARAMS.gamma_M2 = 1.5;
    EXPECT_DOUBLE_EQ(cal_gamma_M2_Bolzen(), 1.5);
    // A factor that is none: the usual value, never a division by zero.
    stahl.block.EC3_1_PARAMS.gamma_M1 = 0;
    stahl.block.EC3_1_PARAMS.gamma_M2 = -1;
    EXPECT_DOUBLE_EQ(cal_gamma_M1_Stahl(), 1.1);
    EXPECT_DOUBLE_EQ(cal_gamma_M2_Bolzen(), 1.25);
}
