// Panel shear strengths of the sheathing and the rib rules of a plate, against
// hand calculations; zero divisors give finite answers.
#include <gtest/gtest.h>

#include <cmath>

#include "checks/tafel.h"
#include "tests/materials/regelwerk.h"

using namespace testregel;

namespace {

struct Schub {
    double f = -1, T_f = -1, T_p = -1, T_b = -1;
    int fall = -1;
};

Schub fv0(double R_d, double f_b, double f_a, double t, double k1, double k2, double a_v, double a_r, double b_p,
          double h_p)
{
    Schub s;
    s.f = cal_fv0d_123(R_d, f_b, f_a, t, k1, k2, a_v, a_r, b_p, h_p, &s.fall, &s.T_f, &s.T_p, &s.T_b);
    return s;
}

} // namespace

TEST(Tafel, ShearFlowParallelToTheRibs)
{
    for (Regel regel : ALLE) {
        Regelwerk r(regel);
        // DIN 1052 (123) / EN 1995-1-1 9.2.4.2: 15 mm sheathing, f_v,d = 5 N/mm²,
        // one side (k2 = 0.33), fasteners R_d = 600 N every 100 mm, ribs at 625 mm:
        // fasteners 600 / 100 = 6.0 N/mm, panel 15 x 5 x 0.33 = 24.75,
        // buckling 35 x 15² x 5 x 0.33 / 625 = 20.79: the fasteners govern.
        Schub s = fv0(600, 5, 5, 15, 1.0, 0.33, 100, 625, 2500, 2500);
        EXPECT_DOUBLE_EQ(s.f, 6.0) << name(regel);
        EXPECT_EQ(s.fall, TAFEL_FALL_VERBINDUNGSMITTEL);
        EXPECT_NEAR(s.T_p, 24.75, 1e-12);
        EXPECT_NEAR(s.T_b, 20.79, 1e-12);
        // Ribs at 1250 mm: buckling 10.395 ... with denser fasteners (R_d 2000 / 100 = 20)
        // buckling governs.
        s = fv0(2000, 5, 5, 15, 1.0, 0.33, 100, 1250, 2500, 2500);
        EXPECT_EQ(s.fall, TAFEL_FALL_BEULEN);
        EXPECT_NEAR(s.f, 10.395, 1e-12);
        // k1 = 0.66 enters all three terms.
        s = fv0(600, 5, 5, 15, 0.66, 0.33, 100, 625, 2500, 2500);
        EXPECT_NEAR(s.T_f, 3.96, 1e-12);
        EXPECT_NEAR(s.T_p, 24.75 * 0.66, 1e-12);
        // The smaller of two strengths limits the panel term only.
        s = fv0(6000, 5, 4, 15, 1.0, 0.5, 100, 400, 2500, 2500);
        EXPECT_NEAR(s.T_p, 30, 1e-12);
        EXPECT_NEAR(s.T_b, 35 * 225 * 5 * 0.5 / 400, 1e-12);
        EXPECT_EQ(s.fall, TAFEL_FALL_PLATTE);
    }
}

TEST(Tafel, TiesKeepTheEarlierCase)
{
    Regelwerk r(EC_DEUTSCHLAND);
    // Fasteners 3750 / 100 = 37.5 = panel 15 x 5 x 0.5: the panel is reported.
    Schub s = fv0(3750, 5, 5, 15, 1.0, 0.5, 100, 400, 2500, 2500);
    EXPECT_EQ(s.fall, TAFEL_FALL_PLATTE);
    EXPECT_DOUBLE_EQ(s.f, 37.5);
    // Buckling 35 x 225 x 5 x 0.5 / 525 = 37.5 as well: it does not take over.
    s = fv0(3750, 5, 5, 15, 1.0, 0.5, 100, 525, 2500, 2500);
    EXPECT_EQ(s.fall, TAFEL_FALL_PLATTE);
    s = fv0(3000, 5, 5, 15, 1.0, 0.5, 100, 525, 2500, 2500); // fasteners 30 < 37.5
    EXPECT_EQ(s.fall, TAFEL_FALL_VERBINDUNGSMITTEL);
}

TEST(Tafel, NarrowPanelsReduceTheFastenerTermUnderEn)
{
    // A panel 2.0 wide and 5.0 high: EN 1995-1-1 9.2.4.2(3) reduces by b / (h / 2) = 0.8.
    {
        Regelwerk r(EC_EMPFOHLEN);
        Schub s = fv0(600, 5, 5, 15, 1.0, 0.33, 100, 625, 2.0, 5.0);
        EXPECT_NEAR(s.T_f, 4.8, 1e-12);
        EXPECT_NEAR(s.T_p, 24.75, 1e-12); // not the panel term
    }
    Regelwerk r(DIN);
    EXPECT_NEAR(fv0(600, 5, 5, 15, 1.0, 0.33, 100, 625, 2.0, 5.0).T_f, 6.0, 1e-12);
}

TEST(Tafel, ShearFlowPerpendicularToTheRibs)
{
    Regelwerk r(DIN);
    // DIN 1052 (124): R_d / a_v = 6, t k2 f = 15 x 0.33 x 5 = 24.75,
    // 20 t² k2 f / a_r = 20 x 225 x 0.33 x 5 / 625 = 11.88.
    int fall = -1;
    double T_f, T_p, T_b;
    EXPECT_DOUBLE_EQ(cal_fv90d_124(600, 5, 15, 0.33, 100, 625, &fall, &T_f, &T_p, &T_b), 6.0);
    EXPECT_EQ(fall, TAFEL_FALL_VERBINDUNGSMITTEL);
    EXPECT_NEAR(T_b, 11.88, 1e-12);
    EXPECT_NEAR(cal_fv90d_124(1500, 5, 15, 0.33, 100, 625, &fall, nullptr, nullptr, nullptr), 11.88, 1e-12);
    EXPECT_EQ(fall, TAFEL_FALL_BEULEN);
    EXPECT_NEAR(cal_fv90d_124(3000, 5, 15, 0.33, 100, 250, &fall, nullptr, nullptr, nullptr), 24.75, 1e-12);
    EXPECT_EQ(fall, TAFEL_FALL_PLATTE);
}

TEST(Tafel, ZeroSpacingsCreditNothing)
{
    Regelwerk r(EC_EMPFOHLEN);
    Schub s = fv0(600, 5, 5, 15, 1.0, 0.33, 0, 625, 2500, 2500);
    EXPECT_DOUBLE_EQ(s.f, 0.0);
    EXPECT_TRUE(std::isfinite(s.T_b));
    s = fv0(600, 5, 5, 15, 1.0, 0.33, 100, 0, 2500, 0);
    EXPECT_DOUBLE_EQ(s.f, 0.0);
    EXPECT_EQ(s.fall, TAFEL_FALL_BEULEN);
    EXPECT_DOUBLE_EQ(cal_fv90d_124(600, 5, 15, 0.33, -1, 625, nullptr, nullptr, nullptr, nullptr), 0.0);
}

TEST(Tafel, ShearUtilisation)
{
    double s = -1;
    // |F| / b x 100 = 500 / 250 x 100 = 200; 200 / 4 = 50.
    EXPECT_DOUBLE_EQ(cal_Tafel_sv0_121(-500, 250, 4, &s), 50);
    EXPECT_DOUBLE_EQ(s, 200);
    // No capacity or no width for a real shear: not satisfied, and finite.
    EXPECT_EQ(cal_Tafel_sv0_121(500, 250, 0, &s), TAFEL_AUSNUTZUNG_OHNE_TRAGFAEHIGKEIT);
    EXPECT_EQ(cal_Tafel_sv0_121(500, 0, 4, &s), TAFEL_AUSNUTZUNG_OHNE_TRAGFAEHIGKEIT);
    EXPECT_DOUBLE_EQ(cal_Tafel_sv0_121(0, 0, 0, &s), 0);
}

TEST(Tafel, RibCompressionIntoTheSill)
{
    // Four ribs 60 mm wide on a 100 mm sill, overhangs 45 (counts 30) and 10:
    // A_ef = 100 (60 + 30 + 30) + 100 (60 + 30 + 10) + 2 x 100 (60 + 60) = 46000 mm²;
    // softwood with l >= 2 h: k_c,90 = 1.25 (EN 1995-1-1 6.1.5); f = 2.5 -> 143750 N.
    EXPECT_NEAR(cal_Rcd_Rippen(0, 2.5, 1000, 200, 45, 10, 60, 100, 4), 143750, 1e-6);
    // Two ribs: no inner-rib term; l < 2 h: factor 1.
    EXPECT_NEAR(cal_Rcd_Rippen(0, 2.5, 399, 200, 45, 10, 60, 100, 2), 2.5 * 22000, 1e-6);
    EXPECT_NEAR(cal_Rcd_Rippen(2, 2.5, 1000, 200, 45, 10, 60, 100, 2), 1.5 * 2.5 * 22000, 1e-6);
    // Steico LVL only below 80 mm height.
    EXPECT_NEAR(cal_Rcd_Rippen(19, 1, 1000, 80, 0, 0, 60, 100, 2), 18000, 1e-6);
    EXPECT_NEAR(cal_Rcd_Rippen(19, 1, 1000, 79, 0, 0, 60, 100, 2), 1.25 * 18000, 1e-6);
    EXPECT_NEAR(cal_Rcd_Rippen(1, 1, 1000, 79, 0, 0, 60, 100, 2), 18000, 1e-6);

    double e1, e2, in;
    cal_Aef_48(45, 10, 60, 80, 100, &e1, &e2, &in);
    EXPECT_DOUBLE_EQ(e1, 12000);
    EXPECT_DOUBLE_EQ(e2, 10000);
    EXPECT_DOUBLE_EQ(in, 14000);

    double H = -1;
    // H = p11 p9 / (p11 p10 + F_c) = 1000 x 10 / (2000 + 143750).
    EXPECT_NEAR(cal_Tafel_sv90(0, 1000, 200, 45, 10, 60, 100, 4, 10, 2, 1000, 2.5, &H), 10000 / 145750.0 / 1000,
                1e-15);
    EXPECT_NEAR(H, 10000 / 145750.0, 1e-12);
    EXPECT_DOUBLE_EQ(cal_Tafel_sv90(0, 1000, 200, 45, 10, 60, 100, 4, 10, 2, 0, 0, &H), 0.0);
    {
        Regelwerk r(DIN);
        EXPECT_NEAR(cal_Fak_Fc_Rippen(0, 1000, 200, 45, 10, 60, 100, 4, 10, 2, 2.5), 143750 / 143770.0, 1e-12);
        EXPECT_DOUBLE_EQ(cal_Fak_Fc_Rippen(0, 1000, 200, 0, 0, 0, 0, 4, 0, 2, 2.5), 1.0);
        EXPECT_DOUBLE_EQ(cal_Schwellenpressung_f_36(1, 2, 1), 1.0);
        EXPECT_DOUBLE_EQ(cal_Schwellenpressung_f_36(1.1, 2, 1), 0.67);
        EXPECT_DOUBLE_EQ(cal_Schwellenpressung_f_36(1.1, 2, 0), 0.75);
    }
    Regelwerk r(EC_EMPFOHLEN);
    EXPECT_DOUBLE_EQ(cal_Fak_Fc_Rippen(0, 1000, 200, 45, 10, 60, 100, 4, 10, 2, 2.5), 1.0);
    EXPECT_DOUBLE_EQ(cal_Schwellenpressung_f_36(5, 2, 1), 1.0);
}

TEST(Tafel, RibForces)
{
    // p2 4.9 over p3 1.0: four fields (edge S 0.392, K 0.37352); |p8 - p9| below
    // 0.00001 drops the last term: 2 x 5 x 3 / 4.9 + 6 + 0.392 x 7 x 4 x 1 / 1000.
    EXPECT_NEAR(cal_Fcd_Randrippe(2, 4.9, 1.0, 3, 4, -5, 6, 7, 7.000005), 30 / 4.9 + 6 + 0.392 * 28 / 1000, 1e-12);
    EXPECT_NEAR(cal_Fcd_Randrippe(2, 4.9, 1.0, 3, 4, -5, 6, 7, 8), 30 / 4.9 + 6 + (0.392 * 28 + 0.37352 * 4) / 1000,
                1e-12);
    // Inner rib over one field: both coefficients 0.
    EXPECT_NEAR(cal_Fcd_Innenrippe(2, 1.5, 1.0, 3, 4, -5, 6, 7, 9), 26, 1e-12);
    // Seven fields and more: S 0.4 / 1.141, K n x 0.0546333 / n x 0.1415882.
    EXPECT_NEAR(cal_Fcd_Randrippe(0, 7, 1, 0, 1000, 0, 0, 1, 2), 0.4 + 7 * 0.0546333, 1e-12);
    EXPECT_NEAR(cal_Fcd_Innenrippe(0, 7, 1, 0, 1000, 0, 0, 1, 2), 1.141 + 7 * 0.1415882, 1e-12);
    // No field length or span: finite.
    EXPECT_TRUE(std::isfinite(cal_Fcd_Randrippe(2, 4.9, 0, 3, 4, -5, 6, 7, 8)));
    EXPECT_TRUE(std::isfinite(cal_Fcd_Innenrippe(2, 0, 1, 3, 4, -5, 6, 7, 8)));
}

TEST(Tafel, DeformationTerms)
{
    EXPECT_NEAR(cal_Tafel_uk(2, 3, 4, 5, 6, 7, 8), (4 + 8 + 6 + 15) * 6.0 / 7 / 4 * 8, 1e-12);
    EXPECT_NEAR(cal_Tafel_uG(2, 3, 4, 5, 6), 6.0 / 4 / 5 * 3 / 2, 1e-12);
    EXPECT_NEAR(cal_Tafel_uE(2, 3, 4, 5, 6), (2 + 27.0 / 4) * (6 * 2.0 / 3 / 4 / 5), 1e-12);
    EXPECT_NEAR(cal_Tafel_uv(2, 3, 4, 5, 6, 7, 8), 2.0 * 4 * 3 / 2 * 5 / 1.2 / 6 / 7 / 8, 1e-12);
    EXPECT_DOUBLE_EQ(cal_Tafel_uk(0, 3, 4, 5, 6, 7, 8), 0.0);
    EXPECT_DOUBLE_EQ(cal_Tafel_uG(2, 3, 0, 5, 6), 0.0);
    EXPECT_DOUBLE_EQ(cal_Tafel_uv(2, 3, 4, 5, 6, 0, 8), 0.0);
}
