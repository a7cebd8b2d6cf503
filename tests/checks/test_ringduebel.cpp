// Ring, shear-plate and toothed-plate connectors against hand calculations of
// DIN 1052 and EN 1995-1-1 8.9 (8.61 to 8.65) and 8.10 (8.72, 8.73).
#include <gtest/gtest.h>

#include <cmath>

#include "checks/ringduebel.h"
#include "checks/verbindungsmittel.h"
#include "tests/materials/regelwerk.h"

using namespace testregel;
using std::pow;

TEST(Ringduebel, RingA1)
{
    for (Regel regel : ALLE) {
        Regelwerk r(regel);
        // d_c 65, h_e 15, alpha 0, t1 40, t2 60, rho_k 350: t1,req = max(24, 45) = 45,
        // t2,req = max(24, 75) = 75; k_t = min(1, 60 / 75, 40 / 45) = 0.8;
        // min(31.5 x 65 x 15 = 30712.5, 35 x 65^1.5 = 18341.6) x 0.8 = 14673.3 N.
        Erg_Verbindungsmittel e{};
        e.t1_req = 50; // the bolt rule asked for more: stays
        EXPECT_NEAR(cal_Rk_Ringduebel_A1(65, 15, 0, 40, 60, 350, &e), 14673.31, 0.01) << name(regel);
        EXPECT_DOUBLE_EQ(e.k_t_duebel, 0.8);
        EXPECT_DOUBLE_EQ(e.k_t, 1.0);
        EXPECT_DOUBLE_EQ(e.k_alpha, 1.0);
        EXPECT_DOUBLE_EQ(e.k_rho, 1.0);
        EXPECT_DOUBLE_EQ(e.t1_req, 50);
        EXPECT_DOUBLE_EQ(e.t2_req, 75);
    }
    // Across the grain: k_alpha = 1 / (1.3 + 0.065) = 0.73260.
    Erg_Verbindungsmittel e{};
    EXPECT_NEAR(cal_Rk_Ringduebel_A1(65, 15, 90, 45, 75, 350, &e), 18341.64 / 1.365, 0.01);
    EXPECT_NEAR(e.k_alpha, 0.73260, 1e-5);
    // Density factor rho_k / 350: 0.857 at 300, at most 1.75 (700 gives 1.75).
    cal_Rk_Ringduebel_A1(65, 15, 0, 45, 75, 300, &e);
    EXPECT_NEAR(e.k_rho, 300.0 / 350.0, 1e-12);
    cal_Rk_Ringduebel_A1(65, 15, 0, 45, 75, 700, &e);
    EXPECT_DOUBLE_EQ(e.k_rho, 1.75);
    // No record: the same capacity.
    EXPECT_NEAR(cal_Rk_Ringduebel_A1(65, 15, 0, 40, 60, 350, nullptr), 14673.31, 0.01);
}

TEST(Ringduebel, ShearPlateB1)
{
    Erg_Verbindungsmittel e{};
    {
        Regelwerk r(DIN);
        // h_e 4: t_req = max(24, 20) = 24. h_e 15 in t 60: t_req 75, k_t = 0.8;
        // 0.8 x min(30712.5, 35 x 65^1.5 = 18341.6) = 14673.3 N.
        cal_Rk_Scheibenduebel_B1(65, 4, 0, 0, 30, 350, &e);
        EXPECT_DOUBLE_EQ(e.t2_req, 24);
        EXPECT_NEAR(cal_Rk_Scheibenduebel_B1(65, 15, 0, 0, 60, 350, &e), 14673.31, 0.01);
        EXPECT_DOUBLE_EQ(e.k_t_duebel, 0.8);
        EXPECT_DOUBLE_EQ(e.t2_req, 75);
        cal_Rk_Scheibenduebel_B1(65, 15, 0, 0, 60, 700, &e);
        EXPECT_DOUBLE_EQ(e.k_rho, 1.75);
    }
    Regelwerk r(EC_EMPFOHLEN);
    // Under EN the plate term is 1.1 x 35 d_c^1.5 = 20175.8 N: 0.8 x 20175.8 = 16140.6 N.
    EXPECT_NEAR(cal_Rk_Scheibenduebel_B1(65, 15, 0, 0, 60, 350, &e), 16140.64, 0.01);
}

TEST(Ringduebel, ToothedPlates)
{
    Erg_Verbindungsmittel e{};
    {
        Regelwerk r(EC_DEUTSCHLAND);
        // C10 (28): d_c 50, bolt 12, h_e 12, t1 40, t2 60, rho_k 380. EN (8.73):
        // a3,t = max(1.5 x 50, 7 x 12, 80) = 84, k_a3 = min(1, 84 / (2 x 50)) = 0.84;
        // k_rho = 380 / 350 = 1.0857; F = 25 x 50^1.5 = 8838.8;
        // thicknesses 36 and 60 are met: R_k = 0.84 x 1.0857 x 8838.8 = 8061.0 N.
        EXPECT_NEAR(cal_Rk_Scheibenduebel_267ff_HH(28, 50, 12, 12, 40, 60, 380, &e), 8061.02, 0.01);
        EXPECT_DOUBLE_EQ(e.a3t_duebel, 84);
        EXPECT_NEAR(e.k_a3, 0.84, 1e-12);
        EXPECT_NEAR(e.k_rho, 380.0 / 350.0, 1e-12);
        EXPECT_DOUBLE_EQ(e.k_t_duebel, 1.0);
        // C1 (26): d_c 62, bolt 12: a3,t = max(68.2, 84, 80) = 84, k_a3 = 84 / 93 = 0.90323.
        cal_Rk_Scheibenduebel_267ff_HH(26, 62, 12, 12, 40, 60, 380, &e);
        EXPECT_NEAR(e.k_a3, 84.0 / 93.0, 1e-12);
        // k_rho at most 1.5 under EN.
        cal_Rk_Scheibenduebel_267ff_HH(26, 62, 12, 12, 40, 60, 700, &e);
        EXPECT_DOUBLE_EQ(e.k_rho, 1.5);
        // Ring and shear-plate codes have no toothed-plate value.
        EXPECT_EQ(cal_Rk_Scheibenduebel_267ff_HH(25, 62, 12, 12, 40, 60, 380, &e), 0.0);
        EXPECT_EQ(cal_Rk_Scheibenduebel_267ff_Blech(31, 62, 12, 12, 60, 380, &e), 0.0);
    }
    Regelwerk r(DIN);
    // Without an EC5 block: k_a3 = 1, a3,t = 0, R_k = 1.0857 x 8838.8 = 9596.4 N; k_rho unbounded.
    EXPECT_NEAR(cal_Rk_Scheibenduebel_267ff_HH(28, 50, 12, 12, 40, 60, 380, &e), 9596.45, 0.01);
    EXPECT_DOUBLE_EQ(e.k_a3, 1.0);
    EXPECT_DOUBLE_EQ(e.a3t_duebel, 0.0);
    cal_Rk_Scheibenduebel_267ff_HH(26, 62, 12, 12, 40, 60, 700, &e);
    EXPECT_DOUBLE_EQ(e.k_rho, 2.0);
    // Between timbers both thicknesses count: t1 18 < 36 gives k_t = 0.5.
    EXPECT_NEAR(cal_Rk_Scheibenduebel_267ff_HH(28, 50, 12, 12, 18, 60, 350, &e), 0.5 * 8838.83, 0.01);
    // Beside a steel plate only the timber counts, against t2,req = 60: t 45 gives 0.75;
    // a bolt requirement of 80 already in t2_req stays.
    e = Erg_Verbindungsmittel{};
    e.t2_req = 80;
    EXPECT_NEAR(cal_Rk_Scheibenduebel_267ff_Blech(28, 50, 12, 12, 45, 350, &e), 0.75 * 8838.83, 0.01);
    EXPECT_DOUBLE_EQ(e.k_t_duebel, 0.75);
    EXPECT_DOUBLE_EQ(e.t2_req, 80);
    EXPECT_DOUBLE_EQ(e.t1_req, 0);
}
