// The Johansen failure modes of EN 1995-1-1 8.2.2 (8.6) and (8.7) as the G.2
// equations 1 to 10 with their partial factors of DIN 1052 (or gamma_M of the
// EC5 block with the factors 1.05 and 1.15 of the hinge modes), against hand
// calculations; the governing mode is the smallest value divided by its factor.
#include <gtest/gtest.h>

#include <cmath>

#include "checks/johansen.h"
#include "checks/verbindungsmittel.h"
#include "tests/materials/regelwerk.h"

using namespace testregel;

namespace {

// Densities that give a 12 mm dowel along the grain the embedment strength f:
// f = 0.082 (1 - 0.01 x 12) rho.
double rho_fuer(double f)
{
    return f / (0.082 * 0.88);
}

// Dowel d 12, f_u 400 (M_y = 0.3 x 400 x 12^2.6 = 76745.4) between timber of the
// embedment strengths f1 and f2, single shear.
int dowel(int verfahren, double f1, double f2, double t1, double t2, Erg_Verbindungsmittel *e, int n = 1)
{
    return cal_Rk_Stabduebel_G2(verfahren, n, 12, 0, 90, 0, 0, 0, 0, 29, 0, 0, t1, t2, rho_fuer(f1), rho_fuer(f2), 0,
                                0, 5, 5, 400, nullptr, nullptr, e);
}

} // namespace

TEST(Johansen, PartialFactors)
{
    {
        Regelwerk r(DIN);
        struct Fall {
            int gl;
            double g;
        };
        const Fall faelle[] = {{1, 1.3}, {3, 1.3}, {8, 1.3}, {4, 1.2}, {9, 1.2}, {6, 1.1}, {10, 1.1}, {11, 1.3},
                               {12, 1.1}, {14, 1.2}, {17, 1.2}, {18, 1.1}, {19, 1.3}, {24, 1.1}, {27, 1.3},
                               {28, 1.2}, {29, 1.1}};
        for (const Fall &f : faelle)
            EXPECT_DOUBLE_EQ(cal_gamma_G2(f.gl, VM_VERFAHREN_GENAU), f.g) << f.gl;
        EXPECT_DOUBLE_EQ(cal_gamma_G2(30, VM_VERFAHREN_VEREINFACHT), -1.0);
        EXPECT_DOUBLE_EQ(cal_gamma_G2(0, VM_VERFAHREN_GENAU), -1.0);
        EXPECT_DOUBLE_EQ(cal_gamma_G2(12, VM_VERFAHREN_BEMESSUNG), 1.0);
    }
    Regelwerk r(EC_DEUTSCHLAND);
    r.block().gamma_M_Verbindungen = 1.25;
    EXPECT_DOUBLE_EQ(cal_gamma_G2(4, VM_VERFAHREN_GENAU), 1.25);
    EXPECT_DOUBLE_EQ(cal_gamma_G2(4, VM_VERFAHREN_BEMESSUNG), 1.0);
    // A damaged set without the factor falls back on the table.
    r.block().gamma_M_Verbindungen = 0;
    EXPECT_DOUBLE_EQ(cal_gamma_G2(4, VM_VERFAHREN_GENAU), 1.2);
}

TEST(Johansen, SingleShearDin)
{
    Regelwerk r(DIN);
    // f_h,1 20, f_h,2 25 (beta 1.25), t1 40, t2 60, d 12, M_y 76745.4. Divided by the factors:
    // (1) 9600 / 1.3 = 7384.6; (2) 18000 / 1.3 = 13846.2; (3) 5979.3 / 1.3 = 4599.5;
    // (4) 20 x 40 x 12 / 3.25 (sqrt(2 x 1.25 x 2.25 + 4 x 1.25 x 3.25 x 76745.4 /
    //     (20 x 12 x 1600)) - 1.25) = 5106.3 / 1.2 = 4255.3;
    // (5) 6912.6 / 1.2 = 5760.5; (6) sqrt(2.5 / 2.25) sqrt(2 x 76745.4 x 20 x 12) = 6397.7 / 1.1 = 5816.1.
    // Mode 4 governs although its characteristic value is not the smallest of all factors.
    Erg_Verbindungsmittel e{};
    EXPECT_EQ(dowel(VM_VERFAHREN_GENAU, 20, 25, 40, 60, &e), 0);
    EXPECT_EQ(e.fall_k, 4);
    EXPECT_NEAR(e.Rk, 5106.33, 0.01);
    EXPECT_DOUBLE_EQ(e.gamma_vm, 1.2);
    EXPECT_NEAR(e.Myk, 76745.42, 0.01);
    EXPECT_NEAR(e.fh1k, 20, 1e-9);
    EXPECT_NEAR(e.fh2k, 25, 1e-9);
    EXPECT_NEAR(e.beta, 1.25, 1e-12);
    EXPECT_DOUBLE_EQ(e.k_t, 1.0);
    EXPECT_DOUBLE_EQ(e.f_uk, 400);
    EXPECT_EQ(e.meldung, 0);

    // Design-value method: no factors, the plain smallest characteristic value (4, 5106.3).
    e = Erg_Verbindungsmittel{};
    dowel(VM_VERFAHREN_BEMESSUNG, 20, 25, 40, 60, &e);
    EXPECT_EQ(e.fall_k, 4);
    EXPECT_NEAR(e.Rk, 5106.33, 0.01);
    EXPECT_DOUBLE_EQ(e.gamma_vm, 1.0);

    // The rope effect already in dRk comes off the embedment modes only: 9600 - 6000 =
    // 3600 / 1.3 = 2769.2 now governs with mode 1, R_k = 3600 (the driver adds dRk back).
    e = Erg_Verbindungsmittel{};
    e.dRk = 6000;
    dowel(VM_VERFAHREN_GENAU, 20, 25, 40, 60, &e);
    EXPECT_EQ(e.fall_k, 1);
    EXPECT_NEAR(e.Rk, 3600, 1e-6);
}

TEST(Johansen, SingleShearEc5)
{
    Regelwerk r(EC_DEUTSCHLAND);
    // All modes divided by gamma_M = 1.3; (4) and (5) x 1.05, (6) x 1.15 (EN (8.6)):
    // (3) 4599.5, (4) 5106.3 x 1.05 / 1.3 = 4124.3, (6) 6397.7 x 1.15 / 1.3 = 5659.5.
    // R_k = 5106.33 x 1.05 = 5361.65 with the factor of the set.
    Erg_Verbindungsmittel e{};
    dowel(VM_VERFAHREN_GENAU, 20, 25, 40, 60, &e);
    EXPECT_EQ(e.fall_k, 4);
    EXPECT_NEAR(e.Rk, 5361.65, 0.01);
    EXPECT_DOUBLE_EQ(e.gamma_vm, 1.3);
    // The design-value method keeps the plain values.
    dowel(VM_VERFAHREN_BEMESSUNG, 20, 25, 40, 60, &e);
    EXPECT_NEAR(e.Rk, 5106.33, 0.01);
}

TEST(Johansen, CloseModes)
{
    // f_h = 25.256 in both members (beta 1), t2 200, M_y 76745.4: one hinge (4) against
    // two hinges (6) = sqrt(2 x 76745.4 x 25.256 x 12) = 6820.47.
    const double f = 0.082 * 0.88 * 350;
    struct Fall {
        Regel regel;
        int verfahren;
        double t1;
        int gl;
        double rk;
    };
    const Fall faelle[] = {
        // DIN, t1 60: (4) 7279.35 / 1.2 = 6066.13 < (6) 6820.47 / 1.1 = 6200.43 (2.2 % apart).
        {DIN, VM_VERFAHREN_GENAU, 60, 4, 7279.35},
        // DIN, t1 62: (4) 7445.55 / 1.2 = 6204.62 > 6200.43 (0.07 % apart): (6).
        {DIN, VM_VERFAHREN_GENAU, 62, 6, 6820.47},
        // Without factors (design-value method) (6) is the smaller at t1 60 already.
        {DIN, VM_VERFAHREN_BEMESSUNG, 60, 6, 6820.47},
        // EN, t1 62: (4) 7445.55 x 1.05 = 7817.82 < (6) 6820.47 x 1.15 = 7843.54 (0.3 %).
        {EC_EMPFOHLEN, VM_VERFAHREN_GENAU, 62, 4, 7817.82},
        // EN, t1 64: (4) 7613.71 x 1.05 = 7994.39 > 7843.54: (6).
        {EC_EMPFOHLEN, VM_VERFAHREN_GENAU, 64, 6, 7843.54},
    };
    for (const Fall &fa : faelle) {
        Regelwerk r(fa.regel);
        Erg_Verbindungsmittel e{};
        dowel(fa.verfahren, f, f, fa.t1, 200, &e);
        EXPECT_EQ(e.fall_k, fa.gl) << name(fa.regel) << " t1 " << fa.t1;
        EXPECT_NEAR(e.Rk, fa.rk, 0.01) << name(fa.regel) << " t1 " << fa.t1;
    }
}

TEST(Johansen, DoubleShear)
{
    Regelwerk r(DIN);
    // Dowel d 12, f_u 800 (M_y 153490.8), f_h = 25.256 in both, t1 10, t2 20:
    // (7) = 25.256 x 10 x 12 = 3030.72 and (8) = 0.5 x 25.256 x 20 x 12 = 3030.72 tie
    // (both / 1.3); (9) 7120.4 / 1.2 and (10) 9645.6 / 1.1 are larger: the lower number, 7.
    Erg_Verbindungsmittel e{};
    cal_Rk_Stabduebel_G2(VM_VERFAHREN_GENAU, 2, 12, 0, 90, 0, 0, 0, 0, 29, 0, 0, 10, 20, 350, 350, 0, 0, 5, 5, 800,
                         nullptr, nullptr, &e);
    EXPECT_EQ(e.fall_k, 7);
    EXPECT_NEAR(e.Rk, 3030.72, 1e-6);
    // Three shear planes have no equations: mode 7 with nothing.
    cal_Rk_Stabduebel_G2(VM_VERFAHREN_GENAU, 3, 12, 0, 90, 0, 0, 0, 0, 29, 0, 0, 10, 20, 350, 350, 0, 0, 5, 5, 800,
                         nullptr, nullptr, &e);
    EXPECT_EQ(e.fall_k, 7);
    EXPECT_EQ(e.Rk, 0.0);

    // Nail d 4, f_u 600 in double shear, t1 20, t2 40 (f_h = 0.082 x 350 x 4^-0.3, beta 1).
    // l 70: the point ends 10 mm into the third member, less than 4 d: the joint is single
    // shear with 10 mm (mode 3, 514.61 N). l 80: 20 mm, double shear with t2 40:
    // (7) 1514.8 / 1.3, (8) 1514.8 / 1.3, (9) 794.30 / 1.2, (10) 1001.13 / 1.1: mode 9.
    cal_Rk_Stabduebel_G2(VM_VERFAHREN_GENAU, 2, 4, 70, 90, 0, 0, 0, 0, 0, 0, 0, 20, 40, 350, 350, 0, 0, 5, 5, 600,
                         nullptr, nullptr, &e);
    EXPECT_EQ(e.fall_k, 3);
    EXPECT_NEAR(e.Rk, 514.61, 0.01);
    cal_Rk_Stabduebel_G2(VM_VERFAHREN_GENAU, 2, 4, 80, 90, 0, 0, 0, 0, 0, 0, 0, 20, 40, 350, 350, 0, 0, 5, 5, 600,
                         nullptr, nullptr, &e);
    EXPECT_EQ(e.fall_k, 9);
    EXPECT_NEAR(e.Rk, 794.30, 0.01);
}

TEST(Johansen, BoltsAndStaples)
{
    Regelwerk r(EC_DEUTSCHLAND);
    Erg_Verbindungsmittel e{};
    // A bolt in a clearance hole bears over d + 1: f_h = 0.082 x 0.87 x 350 = 24.969;
    // fitted over d: 25.256.
    cal_Rk_Stabduebel_G2(VM_VERFAHREN_GENAU, 1, 12, 0, 90, 0, 0, 0, 0, 30, 0, 0, 60, 60, 350, 350, 0, 0, 5, 5, 400,
                         nullptr, nullptr, &e);
    EXPECT_NEAR(e.fh1k, 24.969, 1e-9);
    cal_Rk_Stabduebel_G2(VM_VERFAHREN_GENAU, 1, 12, 0, 90, 0, 0, 1, 0, 30, 0, 0, 60, 60, 350, 350, 0, 0, 5, 5, 400,
                         nullptr, nullptr, &e);
    EXPECT_NEAR(e.fh1k, 25.256, 1e-9);
    // A threaded rod M 12 bends with its stress diameter 10.9: 0.3 x 400 x 10.9^2.6.
    cal_Rk_Stabduebel_G2(VM_VERFAHREN_GENAU, 1, 12, 0, 90, 0, 0, 1, 1, 30, 0, 0, 60, 60, 350, 350, 0, 0, 5, 5, 400,
                         nullptr, nullptr, &e);
    EXPECT_NEAR(e.Myk, 0.3 * 400 * std::pow(10.9, 2.6), 1e-6);

    Regelwerk din(DIN);
    // Staple d 2.0, f_u 800, l 50 through a 12.5 mm gypsum fibre board into C24 t2 40
    // (37.5 mm deep): f_h,1 = 7 x 2^-0.7 x 12.5^0.9 = 41.840, f_h,2 = 0.082 x 350 x 2^-0.3
    // = 23.312, M_y = 0.3 x 800 x 2^2.6 = 1455.09. Mode 4 (401.74 / 1.2 = 334.78) governs;
    // the board's approval takes 1.5 / d of it: R_k = 401.74 x 0.75 = 301.30 N.
    cal_Rk_Stabduebel_G2(VM_VERFAHREN_GENAU, 1, 2, 50, 90, 0, 0, 0, 0, 1, 0, 0, 12.5, 40, 1150, 350, 9, 0, 0, 5,
                         800, nullptr, nullptr, &e);
    EXPECT_EQ(e.fall_k, 4);
    EXPECT_NEAR(e.Rk, 301.30, 0.01);
}

TEST(Johansen, DesignValues)
{
    Regelwerk r(DIN);
    // k_mod 0.9, gamma_M 1.3, gamma_M,steel 1.1: f_h,1,d = 0.9 x 20 / 1.3 = 13.846,
    // f_h,2,d = 17.308, M_y,d = 76745.4 / 1.1 = 69768.6. Without factors:
    // (1) 6646.2, (2) 12461.5, (3) 4139.5, (4) 3874.8, (5) 5018.9, (6) 5075.5: mode 4.
    Erg_Verbindungsmittel e{};
    EXPECT_EQ(cal_Rd_Stabduebel_G2(1.3, 1.3, 1.1, 0.9, 0.9, 1, 12, 0, 90, 0, 0, 0, 0, 29, 0, 0, 40, 60,
                                   rho_fuer(20), rho_fuer(25), 0, 0, 5, 5, 400, nullptr, nullptr, &e),
              0);
    EXPECT_EQ(e.fall_d, 4);
    EXPECT_NEAR(e.Rd, 3874.77, 0.01);
    EXPECT_NEAR(e.fh1d, 13.8462, 1e-4);
    EXPECT_NEAR(e.fh2d, 17.3077, 1e-4);
    EXPECT_NEAR(e.Myd, 69768.57, 0.01);
    EXPECT_NEAR(e.beta, 1.25, 1e-12);
    // A member 1 without embedment strength: R_d = 0, the mode stays as it was.
    e = Erg_Verbindungsmittel{};
    e.fall_d = 99;
    cal_Rd_Stabduebel_G2(1.3, 1.3, 1.1, 0.9, 0.9, 1, 12, 0, 90, 0, 0, 0, 0, 29, 0, 0, 40, 60, 350, 350, 15, 0, 5, 5,
                         400, nullptr, nullptr, &e);
    EXPECT_EQ(e.Rd, 0.0);
    EXPECT_EQ(e.fall_d, 99);
    EXPECT_NEAR(e.Myd, 69768.57, 0.01);
    // So does a partial factor of 0, instead of an infinite strength.
    cal_Rd_Stabduebel_G2(0, 1.3, 1.1, 0.9, 0.9, 1, 12, 0, 90, 0, 0, 0, 0, 29, 0, 0, 40, 60, 350, 350, 0, 0, 5, 5, 400,
                         nullptr, nullptr, &e);
    EXPECT_EQ(e.Rd, 0.0);
    // No record: nothing to write, no fault.
    EXPECT_EQ(cal_Rd_Stabduebel_G2(1.3, 1.3, 1.1, 0.9, 0.9, 1, 12, 0, 90, 0, 0, 0, 0, 29, 0, 0, 40, 60, 350, 350, 0,
                                   0, 5, 5, 400, nullptr, nullptr, nullptr),
              0);
}

TEST(Johansen, NoThicknessNoNumberFault)
{
    Regelwerk r(EC_DEUTSCHLAND);
    // Member 1 without thickness: modes 3 and 4 divide by t1. The capacity is 0 (mode 1),
    // never NaN, and the note says it could not be determined.
    Erg_Verbindungsmittel e{};
    dowel(VM_VERFAHREN_GENAU, 20, 25, 0, 60, &e);
    EXPECT_EQ(e.Rk, 0.0);
    EXPECT_EQ(e.fall_k, 1);
    EXPECT_EQ(e.meldung, 157);
    cal_Rd_Stabduebel_G2(1.3, 1.3, 1.1, 0.9, 0.9, 1, 12, 0, 90, 0, 0, 0, 0, 29, 0, 0, 0, 60, rho_fuer(20),
                         rho_fuer(25), 0, 0, 5, 5, 400, nullptr, nullptr, &e);
    EXPECT_EQ(e.Rd, 0.0);
    // A negative yield moment (nonsense strength) makes the roots negative: 0, not NaN.
    cal_Rk_Stabduebel_G2(VM_VERFAHREN_GENAU, 1, 12, 0, 90, 0, 0, 0, 0, 29, 0, 0, 40, 60, 350, 350, 0, 0, 5, 5, -400,
                         nullptr, nullptr, &e);
    EXPECT_TRUE(std::isfinite(e.Rk));
    EXPECT_EQ(e.meldung, 157);
}

TEST(Johansen, Rd)
{
    // 2 x sqrt(9 x 4) / 3 = 4; nothing for a factor of 0 or a negative root.
    EXPECT_DOUBLE_EQ(cal_Rd(2, 9, 4, 3), 4);
    EXPECT_EQ(cal_Rd(2, 9, 4, 0), 0.0);
    EXPECT_EQ(cal_Rd(2, -9, 4, 1), 0.0);
}
