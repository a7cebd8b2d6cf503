// Design strengths of members, size and crack factors, and the fire design
// values, against EN 1995-1-1, EN 1995-1-2 and DIN 1052 by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "checks/bauteil.h"
#include "tests/materials/regelwerk.h"

using namespace testregel;

namespace {
const int VH = 0, C24 = 5;
}

TEST(Bauteil, DesignStrengths)
{
    {
        Regelwerk w(EC_DEUTSCHLAND);
        // C24 of EN 338: f_m,k 24, f_t,0,k 14.5, f_c,0,k 21; k_mod 0.8, gamma_M 1.3.
        EXPECT_NEAR(cal_fmd(VH, C24, 6, 200, 100, 0.8, 1.3, nullptr), 0.8 * 24 / 1.3, 1e-9);
        // 100 mm deep: k_h = (150 / 100)^0.2 = 1.08447 (EN 1995-1-1 (3.1)).
        double k_h = 0;
        EXPECT_NEAR(cal_fmd(VH, C24, 6, 100, 80, 0.8, 1.3, &k_h), 16.0168, 1e-4);
        EXPECT_NEAR(k_h, 1.08447, 1e-5);
        EXPECT_NEAR(cal_ftd(0, 0, VH, C24, 6, 200, 200, 0.8, 1.3, nullptr), 0.8 * 14.5 / 1.3, 1e-9);
        EXPECT_NEAR(cal_fcd(VH, C24, 1, 0, 200, 0.8, 1.3), 0.8 * 21 / 1.3, 1e-9);
        // German annex: f_v,k 4.0 for softwood, 3.5 for glulam.
        EXPECT_NEAR(cal_fvd(VH, C24, 6, 200, 0.8, 1.3), 0.8 * 4.0 / 1.3, 1e-9);
        EXPECT_NEAR(cal_fvd(2, 2, 6, 200, 0.8, 1.3), 0.8 * 3.5 / 1.3, 1e-9);
        // No partial factor: no design value.
        EXPECT_DOUBLE_EQ(cal_fmd(VH, C24, 6, 200, 100, 0.8, 0, nullptr), -1);
        EXPECT_DOUBLE_EQ(cal_fvd(VH, C24, 6, 200, 0.8, 0), -1);
    }
    {
        // The recommended values take k_cr 0.67 on the grade's 4.0.
        Regelwerk w(EC_EMPFOHLEN);
        EXPECT_NEAR(cal_fvd(VH, C24, 6, 200, 0.8, 1.3), 0.8 * 4.0 * 0.67 / 1.3, 1e-9);
    }
    Regelwerk w(DIN);
    // DIN 1052 Table F.5: C24 f_v,k 2.0, no depth factor for solid timber.
    EXPECT_NEAR(cal_fvd(VH, C24, 6, 200, 0.8, 1.3), 0.8 * 2.0 / 1.3, 1e-9);
    EXPECT_NEAR(cal_fmd(VH, C24, 6, 100, 80, 0.8, 1.3, nullptr), 0.8 * 24 / 1.3, 1e-9);
}

TEST(Bauteil, TensionBesideFasteners)
{
    {
        // DIN 1052: f_t,0,k 14; nails 2/3, or 0.4 (variant 1); staples and dowels 0.4.
        Regelwerk w(DIN);
        EXPECT_NEAR(cal_ftk_Zug(0, 1, VH, C24, 6, 200, 200, nullptr), 0.4 * 14, 1e-9);
        EXPECT_NEAR(cal_ftk_Zug(0, 0, VH, C24, 6, 200, 200, nullptr), 14 / 1.5, 1e-9);
        EXPECT_NEAR(cal_ftk_Zug(1, 0, VH, C24, 6, 200, 200, nullptr), 0.4 * 14, 1e-9);
        EXPECT_NEAR(cal_ftk_Zug(29, 0, VH, C24, 6, 200, 200, nullptr), 0.4 * 14, 1e-9);
        EXPECT_NEAR(cal_ftk_Zug(30, 1, VH, C24, 6, 200, 200, nullptr), 14 / 1.5, 1e-9);
        EXPECT_NEAR(cal_ftd_Zug(0, 1, VH, C24, 6, 200, 200, 0.8, 1.3, nullptr), 0.4 * 14 * 0.8 / 1.3, 1e-9);
    }
    Regelwerk w(EC_DEUTSCHLAND);
    w.block().na_8_1_6 = 0;
    EXPECT_NEAR(cal_ftk_Zug(0, 1, VH, C24, 6, 200, 200, nullptr), 14.5, 1e-9);
    w.block().na_8_1_6 = 1;
    EXPECT_NEAR(cal_ftk_Zug(1, 0, VH, C24, 6, 200, 200, nullptr), 0.4 * 14.5, 1e-9);
}

TEST(Bauteil, SizeAndCrackFactors)
{
    // EN 1995-1-1 (3.1) and (3.2).
    EXPECT_NEAR(cal_kh(0, 100), std::pow(1.5, 0.2), 1e-12);
    EXPECT_DOUBLE_EQ(cal_kh(0, 20), 1.3);
    EXPECT_NEAR(cal_kh(2, 300), std::pow(2.0, 0.1), 1e-12);
    EXPECT_DOUBLE_EQ(cal_kh(2, 50), 1.1);
    EXPECT_DOUBLE_EQ(cal_kh(0, 150.1), 1.0);
    EXPECT_DOUBLE_EQ(cal_kh(17, 600.1), 1.0);
    EXPECT_DOUBLE_EQ(cal_kh(4, 50), 1.0);
    EXPECT_DOUBLE_EQ(cal_kh(0, 1), 1.0);

    {
        Regelwerk w(DIN);
        EXPECT_DOUBLE_EQ(cal_k_cr_EC_613(0, 4), 1.0);
    }
    {
        Regelwerk w(EC_EMPFOHLEN);
        w.block().k_cr_Vollholz_BSH = 0.67;
        w.block().k_cr_andere = 0.9;
        for (int code : {0, 1, 2, 3, 17, -10})
            EXPECT_DOUBLE_EQ(cal_k_cr_EC_613(code, 4), 0.67) << code;
        EXPECT_DOUBLE_EQ(cal_k_cr_EC_613(4, 4), 0.9);
    }
    // German annex: 2.0 / f_v,k for softwood, 2.5 / f_v,k for glulam.
    Regelwerk w(EC_DEUTSCHLAND);
    EXPECT_DOUBLE_EQ(cal_k_cr_EC_613(0, 4.0), 0.5);
    EXPECT_NEAR(cal_k_cr_EC_613(2, 3.5), 2.5 / 3.5, 1e-12);
    EXPECT_DOUBLE_EQ(cal_k_cr_EC_613(1, 4.0), 0.67);
    EXPECT_DOUBLE_EQ(cal_k_cr_EC_613(4, 4.0), 1.0);
    EXPECT_DOUBLE_EQ(cal_k_cr_EC_613(0, 0.0), -1);
}

TEST(Bauteil, Fire)
{
    // EN 1995-1-2 Table 2.1.
    struct {
        int code;
        double k_fi;
    } k_fi[] = {{1, 1.25}, {0, 1.25}, {2, 1.15}, {6, 1.15}, {11, 1.15}, {-12, 1.1}, {18, 1.1},
                {12, 1.0}, {16, 1.0}, {-5, 1.0}, {20, 1.0}, {-14, 1.0}};
    for (const auto &k : k_fi)
        EXPECT_DOUBLE_EQ(cal_k_fi(k.code), k.k_fi) << k.code;

    // EN 1995-1-2 Table 4.1: t / 20 unprotected, t / t_ch protected (t_ch >= 20).
    EXPECT_DOUBLE_EQ(cal_k0_422(0, 10, 0), 0.5);
    EXPECT_DOUBLE_EQ(cal_k0_422(1, 15, 30), 0.5);
    EXPECT_DOUBLE_EQ(cal_k0_422(1, 15, 10), 0.75);
    EXPECT_DOUBLE_EQ(cal_k0_422(0, 30, 0), 1.0);

    // k_mod,fi in bending, EN 1995-1-2 4.2.3 (4.2): 1 - p / (200 A_r), p and
    // A_r of the residual section of 0.1 x 0.2 m charred 0.02 m.
    const struct {
        int exposure;
        double k; // hand value
    } k_mod_fi[] = {
        // four sides: b_r 0.06, h_r 0.16, p 0.44, A_r 0.0096: 1 - 45.833 / 200
        {0, 1.0 - 0.44 / (200 * 0.0096)},   // 0.770833
        // three sides, top protected: b_r 0.06, h_r 0.18, p = 0.06 + 0.36
        {1, 1.0 - 0.42 / (200 * 0.0108)},   // 0.805556
        {3, 1.0 - 0.42 / (200 * 0.0108)},
        // three sides, one vertical side protected: b_r 0.08, h_r 0.16, p = 0.32
        {2, 1.0 - 0.32 / (200 * 0.0128)},   // 0.875
    };
    for (const auto &f : k_mod_fi)
        EXPECT_NEAR(cal_kmod_fi_Biegung(f.exposure, 0.02, 0.1, 0.2), f.k, 1e-12) << f.exposure;
    EXPECT_NEAR(cal_kmod_fi_Biegung(0, 0.02, 0.1, 0.2), 0.770833, 1e-6);
    EXPECT_DOUBLE_EQ(cal_kmod_fi_Biegung(5, 0.02, 0.1, 0.2), 1.0);
    EXPECT_DOUBLE_EQ(cal_kmod_fi_Biegung(0, 0.06, 0.1, 0.2), 0.001);
    // A residual 0.01 x 0.11 m: p / A_r = 0.24 / 0.0011 = 218 > 200 would give
    // a negative factor; it counts as charred through.
    EXPECT_DOUBLE_EQ(cal_kmod_fi_Biegung(0, 0.045, 0.1, 0.2), 0.001);

    // d_ef = d_char + k0 d0 (EN 1995-1-2 (4.1)), d0 7 mm.
    EXPECT_DOUBLE_EQ(cal_d_brand(0.8, 30, 0, 0, 0, 0), 0.8 * 30 + 7);
    EXPECT_DOUBLE_EQ(cal_d_brand(0.8, 10, 0, 0, 0, 0), 8 + 3.5);
    EXPECT_DOUBLE_EQ(cal_d_brand(0.65, 60, 30, 30, 1, 1), 25 + 7);
    EXPECT_DOUBLE_EQ(cal_d_brand(0.65, 15, 30, 30, 1, 1), 25 + 3.5);
    // (25 - 0.5 x 0.65 x 20) / 2 + 0.65 x 20 + 7 = 29.25.
    EXPECT_NEAR(cal_d_brand(0.65, 60, 40, 20, 0.5, 2), 29.25, 1e-12);
    EXPECT_DOUBLE_EQ(cal_d_brand(0.65, 60, 40, 20, 0.5, 0), -1);
}
