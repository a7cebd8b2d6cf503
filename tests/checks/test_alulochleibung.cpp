// Bearing of fasteners in aluminium plates by EN 1999-1-1 8.5.5 Table 8.5 at the
// minimum hole pattern e1 = e2 = 1.2 d0, p1 = 2.2 d0, p2 = 2.4 d0, against hand
// calculations.
#include <gtest/gtest.h>

#include "annex/nad_ec9.h"
#include "annex/nad_pointer.h"
#include "checks/alulochleibung.h"

TEST(AluLochleibung, Factors)
{
    // alpha_b = min(2.2 / 3 - 1/4 = 0.48333, 1.2 / 3 = 0.4) = 0.4;
    // k1 = min(1.4 x 2.4 - 1.7, 2.8 x 1.2 - 1.7, 2.5) = 1.66; neither depends on d or the fit.
    for (double d : {4.0, 10.0, 24.0})
        for (int fit : {0, 1}) {
            EXPECT_NEAR(cal_EC9_855_alfa_b(d, fit), 0.4, 1e-12);
            EXPECT_NEAR(cal_EC9_855_k1(d, fit), 1.66, 1e-12);
        }
    // f_u 220: f_b = 1.66 x 0.4 x 220 = 146.08 N/mm².
    double k1 = 0, ab = 0;
    EXPECT_NEAR(cal_EC9_855_fhak(10, 0, 220, &k1, &ab), 146.08, 1e-9);
    EXPECT_NEAR(k1, 1.66, 1e-12);
    EXPECT_NEAR(ab, 0.4, 1e-12);
    EXPECT_NEAR(cal_EC9_855_fhak(10, 0, 220, nullptr, nullptr), 146.08, 1e-9);
    // A fitted fastener without diameter has no hole: 0, not 0 / 0.
    EXPECT_EQ(cal_EC9_855_alfa_b(0, 1), 0.0);
    EXPECT_EQ(cal_EC9_855_k1(0, 1), 0.0);
    EXPECT_EQ(cal_EC9_855_fhak(0, 1, 220, &k1, &ab), 0.0);
    EXPECT_EQ(cal_EC9_855_fhak(-1, 0, 220, nullptr, nullptr), 0.0);
}

TEST(AluLochleibung, DesignBearingResistance)
{
    EC9_PARAMS *alt = NAD_EC9_PARAMS;
    // No aluminium block: gamma_M2 = 1.25 (EN 1999-1-1 Table 8.1).
    NAD_EC9_PARAMS = nullptr;
    EXPECT_DOUBLE_EQ(cal_EC9_855_gamma_M2(), 1.25);
    // d 10, t 5, f_u 220: 1.66 x 0.4 x 220 x 10 x 5 = 7304 N characteristic, / 1.25 = 5843.2 N.
    double k1 = 0, ab = 0;
    EXPECT_NEAR(cal_EC9_855_FbRd(10, 220, 0, 5, 99, &k1, &ab), 5843.2, 1e-9);
    EXPECT_NEAR(k1, 1.66, 1e-12);
    EXPECT_NEAR(ab, 0.4, 1e-12);
    // The active block's gamma_M2.
    EC9_PARAMS block;
    Set_Default_NAD_EC9_Params(&block);
    block.gamma_M2 = 1.4;
    NAD_EC9_PARAMS = &block;
    EXPECT_DOUBLE_EQ(cal_EC9_855_gamma_M2(), 1.4);
    EXPECT_NEAR(cal_EC9_855_FbRd(10, 220, 1, 5, 0, nullptr, nullptr), 7304 / 1.4, 1e-9);
    // A damaged block without the factor counts as none.
    block.gamma_M2 = 0;
    EXPECT_DOUBLE_EQ(cal_EC9_855_gamma_M2(), 1.25);
    NAD_EC9_PARAMS = alt;
}
