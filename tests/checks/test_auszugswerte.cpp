// Withdrawal and head pull-through parameters, washer areas and k_ef under the
// three rule sets: DIN 1052:2008 tables 14 and 15, the German annex that takes
// them over, the recommended EN values, and the SPAX and ASSY approvals.
#include <gtest/gtest.h>

#include "checks/auszugswerte.h"
#include "tests/materials/regelwerk.h"

using namespace testregel;

namespace {

// rho_k = 350 kg/m³: rho² = 122500.
const double R2 = 122500.0;

} // namespace

TEST(Auszugswerte, WithdrawalOfNailsStaplesAndSpecialNails)
{
    struct Fall {
        int typ;
        double feuchte;
        int vorgebohrt, dkern;
        double din, ec, de; // expected under DIN, EN recommended, EN + German annex
    } faelle[] = {
        // Smooth nails: DIN 1052 18e-6 rho², EN 1995-1-1 (8.25) 20e-6 rho².
        {0, 12, 0, 0, 18e-6 * R2, 20e-6 * R2, 20e-6 * R2},
        // Staples wetter than 20 %: DIN keeps a third, EN two thirds.
        {1, 25, 0, 0, 18e-6 * R2 * 0.3333333, 20e-6 * R2 * 2 / 3, 20e-6 * R2 * 2 / 3},
        // Class 1 (16) predrilled: nothing under EN, 30e-6 rho² under DIN.
        {16, 12, 1, 0, 30e-6 * R2, 0, 0},
        // Class 2 (37) in a hole of core size: 40e-6 rho² x 0.7.
        {37, 12, 0, 1, 40e-6 * R2 * 0.7, 40e-6 * R2 * 0.7, 40e-6 * R2 * 0.7},
        // Class 3 (22): no value with the recommended EN values.
        {22, 12, 0, 0, 50e-6 * R2, 0, 50e-6 * R2},
        {25, 12, 0, 0, 0, 0, 0}, // a connector
    };
    for (const Fall &f : faelle) {
        const double soll[] = {f.din, f.ec, f.de};
        for (Regel r : ALLE) {
            Regelwerk w(r);
            EXPECT_NEAR(cal_faxk_Tab14(f.typ, f.feuchte, f.vorgebohrt, f.dkern, 350), soll[r], 1e-9)
                << "typ " << f.typ << ", " << name(r);
        }
    }
    // Above 500 kg/m³ the density counts as 500: 20e-6 x 500² = 5.
    Regelwerk w(EC_DEUTSCHLAND);
    EXPECT_DOUBLE_EQ(cal_faxk_Tab14(0, 12, 0, 0, 600), cal_faxk_Tab14(0, 12, 0, 0, 500));
    EXPECT_NEAR(cal_faxk_Tab14(0, 12, 0, 0, 600), 5.0, 1e-12);
}

TEST(Auszugswerte, WithdrawalOfScrewsAndApprovalBands)
{
    {
        Regelwerk w(EC_EMPFOHLEN); // DIN class tables are no part of the recommended values
        for (int typ : {2, 5, 11, 14})
            EXPECT_DOUBLE_EQ(cal_faxk_Tab15(typ, 0, 0, 350, 8), 0) << typ;
    }
    {
        Regelwerk w(DIN);
        EXPECT_NEAR(cal_faxk_Tab15(5, 0, 0, 350, 8), 70e-6 * R2, 1e-12);  // class 2
        EXPECT_NEAR(cal_faxk_Tab15(10, 0, 0, 600, 8), 80e-6 * 250000, 1e-9); // class 3, rho limited to 500
        EXPECT_NEAR(cal_faxk_Tab15(15, 0, 0, 350, 8), 80e-6 * R2, 1e-12); // ASSY under DIN: 80e-6 rho²
    }
    Regelwerk w(EC_DEUTSCHLAND);
    // SPAX approval: d < 6: 14; <= 8: 12; <= 10: 11.5; <= 12: 11; beyond 10.
    const double spax[][2] = {{5.9, 14}, {6, 12}, {8.0005, 12}, {8.01, 11.5}, {10, 11.5}, {12, 11}, {14, 10}};
    for (const auto &f : spax) {
        EXPECT_DOUBLE_EQ(cal_faxk_Tab15(44, 0, 0, 350, f[0]), f[1]) << f[0];
        EXPECT_DOUBLE_EQ(cal_faxk_Spax(f[0]), f[1]) << f[0];
    }
    // ASSY approval bands; a diameter between two bands (5.5) gets 10.
    const double assy[][2] = {{2.99, 12}, {5, 12}, {5.5, 10}, {6, 11.5}, {7, 11.5}, {8, 11}, {10, 10}};
    for (const auto &f : assy) {
        EXPECT_DOUBLE_EQ(cal_faxk_Tab15(14, 0, 0, 350, f[0]), f[1]) << f[0];
        EXPECT_DOUBLE_EQ(cal_faxk_Assy(f[0]), f[1]) << f[0];
    }
}

TEST(Auszugswerte, HeadPullThroughOfNails)
{
    struct Fall {
        int typ, faser;
        double din, ec, de;
    } faelle[] = {
        {0, 0, 60e-6 * R2, 70e-6 * R2, 70e-6 * R2},
        // Fibre saturation: two thirds under EN, no effect under DIN.
        {1, 1, 60e-6 * R2, 70e-6 * R2 * 2 / 3, 70e-6 * R2 * 2 / 3},
        // Letter C (18, 100e-6) and F (42, 160e-6): no special-nail value with
        // the recommended EN values.
        {18, 0, 100e-6 * R2, 0, 100e-6 * R2},
        {42, 0, 160e-6 * R2, 0, 160e-6 * R2},
        {30, 0, 0, 0, 0},
    };
    for (const Fall &f : faelle) {
        const double soll[] = {f.din, f.ec, f.de};
        for (Regel r : ALLE) {
            Regelwerk w(r);
            EXPECT_NEAR(cal_fheadk_Tab14(f.typ, f.faser, 350), soll[r], 1e-9) << f.typ << ", " << name(r);
        }
    }
    Regelwerk w(DIN);
    EXPECT_DOUBLE_EQ(cal_fheadk_Tab14(16, 0, 600), cal_fheadk_Tab14(16, 0, 500));
}

TEST(Auszugswerte, HeadPullThroughOfWoodScrewsAndSpaxByTable15)
{
    {
        Regelwerk w(EC_EMPFOHLEN);
        EXPECT_DOUBLE_EQ(cal_fheadk_Tab15(3, 0, 350, 40, 14, 0), 0);
    }
    Regelwerk w(EC_DEUTSCHLAND);
    // Letters A, B, C: 60, 80, 100e-6 rho²; at 500 kg/m³ and above 15, 20, 25.
    EXPECT_NEAR(cal_fheadk_Tab15(2, 0, 350, 40, 14, 0), 7.35, 1e-12);
    EXPECT_NEAR(cal_fheadk_Tab15(6, 0, 600, 40, 14, 0), 20.0, 1e-12);
    EXPECT_NEAR(cal_fheadk_Tab15(10, 0, 700, 40, 14, 0), 25.0, 1e-12);
    // SPAX heads in timber, dk limited to 32: countersunk 27 - dk up to 16.1,
    // then 11 - 0.2 (dk - 16); washer heads 29 - dk, 13 up to 22.1, then
    // 16 - 0.5 (dk - 16).
    EXPECT_NEAR(cal_fheadk_Tab15(11, 0, 350, 40, 15, 0), 12.0, 1e-12);
    EXPECT_NEAR(cal_fheadk_Tab15(13, 0, 350, 40, 20, 0), 10.2, 1e-12);
    EXPECT_NEAR(cal_fheadk_Tab15(12, 0, 350, 40, 20, 0), 13.0, 1e-12);
    EXPECT_NEAR(cal_fheadk_Tab15(11, 0, 350, 40, 20, 1), 13.0, 1e-12);
    EXPECT_NEAR(cal_fheadk_Tab15(12, 0, 350, 40, 40, 0), 8.0, 1e-12); // as dk = 32
    EXPECT_NEAR(cal_fheadk_Tab15(12, 0, 350, 40, 40, 0), cal_fheadk_Tab15(12, 0, 350, 40, 32, 0), 1e-12);
    // Panels up to 20 mm: 80e-6 rho² up to 380 kg/m³, else 11.552; 12 to 20 mm: 8.
    EXPECT_NEAR(cal_fheadk_Tab15(11, 6, 350, 10, 8, 0), 80e-6 * R2, 1e-12);
    EXPECT_NEAR(cal_fheadk_Tab15(11, 4, 550, 10, 8, 0), 11.552, 1e-12);
    EXPECT_NEAR(cal_fheadk_Tab15(11, 4, 550, 15, 8, 0), 8.0, 1e-12);
    // 10 mm OSB under a 9 mm head: 10 < 1.2 x 9 holds no head.
    EXPECT_DOUBLE_EQ(cal_fheadk_Tab15(11, 4, 550, 10, 9, 0), 0);
}

TEST(Auszugswerte, SpaxAndAssyHeadsOnThinPanels)
{
    Regelwerk w(EC_DEUTSCHLAND);
    // A 5 mm countersunk head keeps its timber value 27 - 5 on 10 mm OSB, gets
    // nothing on 5 mm OSB (below 8 mm) and 8 on 15 mm OSB.
    EXPECT_DOUBLE_EQ(cal_fheadk_Spax(11, 0, 5, 2, -1, 10, 4), 22);
    EXPECT_DOUBLE_EQ(cal_fheadk_Spax(11, 0, 5, 2, -1, 5, 4), 0);
    EXPECT_DOUBLE_EQ(cal_fheadk_Spax(11, 0, 5, 2, -1, 15, 4), 8);
    // Plywood and fibre board hold a head from 6 mm; gypsum, Fermacell, Steico
    // joists and beech LVL boards thinner than 12 mm never.
    EXPECT_DOUBLE_EQ(cal_fheadk_Spax(11, 0, 5, 2, -1, 7, 6), 22);
    EXPECT_DOUBLE_EQ(cal_fheadk_Spax(11, 0, 5, 2, -1, 5, 8), 0);
    for (int mat : {5, 9, -13, 18})
        EXPECT_DOUBLE_EQ(cal_fheadk_Spax(11, 0, 5, 2, -1, 10, mat), 0) << mat;
    // Head kind of a user-defined screw (44): 1, 2, 4 countersunk (27 - 14),
    // others as washer heads (29 - 14); a washer above 1 mm makes any head a
    // washer head.
    EXPECT_DOUBLE_EQ(cal_fheadk_Spax(44, 1, 14, 5, -1, 40, 0), 13);
    EXPECT_DOUBLE_EQ(cal_fheadk_Spax(44, 3, 14, 5, -1, 40, 0), 15);
    EXPECT_DOUBLE_EQ(cal_fheadk_Spax(11, 0, 14, 5, 1.0, 40, 0), 13);
    EXPECT_DOUBLE_EQ(cal_fheadk_Spax(11, 0, 14, 5, 20, 40, 0), 15);
    // Beyond 32 mm the plain function gives 0, the flag form the value at 32.
    EXPECT_DOUBLE_EQ(cal_fheadk_Spax(12, 0, 40, 5, -1, 40, 0), 0);
    EXPECT_DOUBLE_EQ(cal_fheadk_Spax2(12, 0, 40, 5, 1, 40, 0), 8);
    // A head narrower than 1.8 times the shank: 8 < 1.8 x 5.
    EXPECT_DOUBLE_EQ(cal_fheadk_Spax(11, 0, 8, 5, -1, 40, 0), 0);

    // ASSY: 13 for heads up to 19 mm without washer, else 10; panels as above.
    EXPECT_DOUBLE_EQ(cal_fheadk_Assy(14, -1, 5, 40, 0), 13);
    EXPECT_DOUBLE_EQ(cal_fheadk_Assy(14, 30, 5, 40, 0), 10);
    EXPECT_DOUBLE_EQ(cal_fheadk_Assy(20, -1, 5, 40, 0), 10);
    EXPECT_DOUBLE_EQ(cal_fheadk_Assy(14, -1, 5, 15, 7), 8);
    EXPECT_DOUBLE_EQ(cal_fheadk_Assy(14, -1, 5, 10, 4), 0); // 10 < 1.2 x 14
    EXPECT_DOUBLE_EQ(cal_fheadk_Assy(8, -1, 5, 40, 0), 0);
    EXPECT_DOUBLE_EQ(cal_fheadk_Assy2(14, 5, 40, 0), 13);
    EXPECT_DOUBLE_EQ(cal_fheadk_Assy2(14, 5, 15, 7), 8);
}

TEST(Auszugswerte, WasherAreas)
{
    // EN 1995-1-1 8.5.2: net area on a hole of d + 1; d = 12, D = 44:
    // pi/4 (44² - 13²) = 1387.80 mm²; a 3 mm steel plate as the washer counts
    // with D = min(4 x 12, 12 x 3) = 36: pi/4 (36² - 13²) = 885.14 mm².
    EXPECT_NEAR(cal_Aef_unterleg_EC5(12, 44), 1387.7986, 1e-3);
    EXPECT_NEAR(cal_Aef_unterleg_EC5_Stahlblech(12, 99, 3), 885.1437, 1e-3);
    EXPECT_NEAR(cal_Aef_unterleg_EC5_Stahlblech(12, 99, 10), 1676.8251, 1e-3);
    {
        Regelwerk w(DIN);
        // The standard washers of DIN 1052 by table; others by
        // pi D²/4 + D min(4 d - D, 60) - pi (d + 2)²/4:
        // d 16, D 58: 2642.08 + 58 x 6 - 254.47 = 2735.61.
        EXPECT_DOUBLE_EQ(cal_Aef_unterleg_Tab(12, 44), 1550);
        EXPECT_DOUBLE_EQ(cal_Aef_unterleg_Tab(20, 72), 4270);
        EXPECT_NEAR(cal_Aef_unterleg_Tab(16, 58), 2735.61, 0.01);
    }
    Regelwerk w(EC_DEUTSCHLAND);
    // Three times the net area on d + 2: 3 pi/4 (44² - 14²) = 4099.78.
    EXPECT_NEAR(cal_Aef_unterleg_Tab(12, 44), 4099.78, 0.01);
}

TEST(Auszugswerte, EffectiveNumberFactorOfTable81)
{
    // EN 1995-1-1 Table 8.1, linear between 14 d (1.0), 10 d (0.85), 7 d (0.7)
    // and, predrilled, 4 d (0.5).
    const double d = 4;
    struct Fall {
        double a1;
        int vorgebohrt;
        double k;
    } faelle[] = {{15 * d, 0, 1.0}, {14 * d, 0, 1.0},  {12 * d, 0, 0.925}, {10 * d, 0, 0.85},
                  {8.5 * d, 0, 0.775}, {7 * d, 1, 0.7}, {5 * d, 0, 0.5},    {5 * d, 1, 0.5 + 0.2 / 3},
                  {2 * d, 1, 0.25}};
    for (const Fall &f : faelle)
        EXPECT_NEAR(cal_kef_EC_Tab_81(d, f.a1, f.vorgebohrt), f.k, 1e-12) << f.a1 / d << " d";
    EXPECT_DOUBLE_EQ(cal_kef_EC_Tab_81(0, 10, 0), 1.0); // no diameter: no division by zero
    EXPECT_DOUBLE_EQ(cal_kef_EC_Tab_81(0, 0, 1), 0.0);
}
