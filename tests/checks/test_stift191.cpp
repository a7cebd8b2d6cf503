// Dowel-type fasteners by the simplified rule of DIN 1052 (191):
// R_k = sqrt(2 beta / (1 + beta)) sqrt(2 M_y f_h,1 d) k_t, against hand calculations;
// the required thicknesses are those of the EN 1995-1-1 (8.6) modes.
#include <gtest/gtest.h>

#include "checks/stift191.h"
#include "checks/verbindungsmittel.h"
#include "tests/materials/regelwerk.h"

using namespace testregel;

TEST(Stift191, DowelBetweenTimberMembers)
{
    for (Regel regel : ALLE) {
        Regelwerk r(regel);
        // Dowel d 12, f_u 400 between two C24 members (350), single shear, t1 = t2 = 100.
        // M_y = 0.3 x 400 x 12^2.6 = 76745.4. Hole clearance: the embedment takes d + 1 = 13,
        // f_h = 0.082 (1 - 0.13) 350 = 24.969 in both, beta = 1.
        // Requirements (with d): f_h = 25.256, t1,req = 1.15 (2 sqrt(1/2) + 2)
        // sqrt(76745.4 / (25.256 x 12)) = 62.48 = t2,req (193): k_t = 1.
        // R_k = sqrt(2 x 76745.4 x 24.969 x 12) = 6781.60 N.
        Erg_Verbindungsmittel e{};
        e.t2_req = 80; // a larger requirement already there stays
        const double rk = cal_Rk_Stabduebel_191(1, 12, 0, 0, 0, 100, 100, 350, 350, 0, 0, 5, 5, 400, 0, 0,
                                                nullptr, nullptr, &e);
        EXPECT_NEAR(rk, 6781.60, 0.01) << name(regel);
        EXPECT_DOUBLE_EQ(e.Rk, rk);
        EXPECT_DOUBLE_EQ(e.k_t, 1.0);
        EXPECT_NEAR(e.Myk, 76745.42, 0.01);
        EXPECT_NEAR(e.fh1k, 24.969, 1e-9);
        EXPECT_DOUBLE_EQ(e.beta, 1.0);
        EXPECT_DOUBLE_EQ(e.f_uk, 400);
        EXPECT_NEAR(e.t1_req, 62.480, 1e-3);
        EXPECT_DOUBLE_EQ(e.t2_req, 80);
        EXPECT_EQ(e.meldung, 0);
    }
    Regelwerk r(EC_EMPFOHLEN);
    Erg_Verbindungsmittel e{};
    // Half the required side thickness: k_t = 31.24 / 62.48 = 0.5, R_k = 3390.80 N.
    EXPECT_NEAR(cal_Rk_Stabduebel_191(1, 12, 0, 0, 0, 31.2400603, 100, 350, 350, 0, 0, 5, 5, 400, 0, 0, nullptr,
                                      nullptr, &e),
                3390.80, 0.01);
    EXPECT_NEAR(e.k_t, 0.5, 1e-6);
    // Fitted: the embedment takes d, f_h = 25.256: R_k = 6820.47 N.
    EXPECT_NEAR(cal_Rk_Stabduebel_191(1, 12, 0, 1, 0, 100, 100, 350, 350, 0, 0, 5, 5, 400, 0, 0, nullptr, nullptr,
                                      &e),
                6820.47, 0.01);
    // Double shear: the middle member needs 1.15 x 4 / sqrt 2 x 15.913 = 51.76.
    e = Erg_Verbindungsmittel{};
    cal_Rk_Stabduebel_191(2, 12, 0, 1, 0, 100, 100, 350, 350, 0, 0, 5, 5, 400, 0, 0, nullptr, nullptr, &e);
    EXPECT_NEAR(e.t2_req, 51.760, 1e-3);
    // C24 (350) beside glulam (410, member 2; note rho2 before rho1), fitted:
    // beta = 410 / 350, R_k = 6820.47 x sqrt(2 beta / (1 + beta)) = 7084.58 N.
    EXPECT_NEAR(cal_Rk_Stabduebel_191(1, 12, 0, 1, 0, 100, 100, 410, 350, 0, 2, 5, 5, 400, 0, 0, nullptr, nullptr,
                                      &e),
                7084.58, 0.01);
    EXPECT_NEAR(e.beta, 410.0 / 350.0, 1e-12);
}

TEST(Stift191, DowelWithoutEmbedment)
{
    Regelwerk r(EC_DEUTSCHLAND);
    // A member 2 without embedment strength (a code without a row): no capacity, code 159.
    Erg_Verbindungsmittel e{};
    EXPECT_EQ(cal_Rk_Stabduebel_191(1, 12, 0, 0, 0, 100, 100, 350, 350, 0, 15, 5, 0, 400, 0, 0, nullptr, nullptr,
                                    &e),
              0.0);
    EXPECT_EQ(e.meldung, 159);
}

TEST(Stift191, WoodScrew)
{
    {
        Regelwerk r(DIN);
        // Wood screw d 6, f_u 400, l 80 through C24 t1 50 into C24 t2 30 (point 30 deep, case 1).
        // f_h = 0.082 x 350 x 6^-0.3 = 16.766 (nail rule up to 6 mm), beta = 1.
        // t2,req takes the shank, M_y = 0.3 x 400 x 6^2.6 = 12658.3:
        // 1.15 x 4 / sqrt 2 x sqrt(12658.3 / (16.766 x 6)) = 36.487 > 30: k_t = 0.82221
        // (t1,req = 31.14 <= 50). The capacity takes the thread, M_y = 0.15 x 400 x 6^2.6 = 6329.14:
        // R_k = sqrt(2 x 6329.14 x 16.766 x 6) x 0.82221 = 927.83 N.
        Erg_Verbindungsmittel e{};
        EXPECT_NEAR(cal_Rk_Schraube_191(1, 6, 80, 400, 0, 0, 0, 50, 30, 350, 350, 0, 0, 0, 0, 5, 5, nullptr,
                                        nullptr, &e),
                    927.83, 0.01);
        EXPECT_NEAR(e.k_t, 0.822214, 1e-6);
        EXPECT_NEAR(e.Myk, 6329.14, 0.01);
    }
    for (Regel regel : {EC_EMPFOHLEN, EC_DEUTSCHLAND}) {
        Regelwerk r(regel);
        // Under EN the design hands the effective diameter of the same screw (d1 4.2):
        // d_ef = 1.1 x 4.2 = 4.62 (EN 1995-1-1 8.7.1(4)), l 75 through 50 into t2 25.
        // f_h = 0.082 x 350 x 4.62^-0.3 = 18.1338 ((8.15)), M_y = 0.3 x 400 x 4.62^2.6
        // = 6415.79 ((8.14)) in the capacity and in both requirements:
        // t2,req = 1.15 x 4 / sqrt 2 x sqrt(6415.79 / (18.1338 x 4.62)) = 28.4644 > 25:
        // k_t = 0.878289 (t1,req = 1.15 (2 sqrt(1/2) + 2) x 8.7510 = 34.36 <= 50).
        // R_k = sqrt(2 x 6415.79 x 18.1338 x 4.62) x 0.878289 = 1036.826 x 0.878289 = 910.633 N.
        Erg_Verbindungsmittel e{};
        EXPECT_NEAR(cal_Rk_Schraube_191(1, 4.62, 75, 400, 0, 0, 0, 50, 25, 350, 350, 0, 0, 0, 0, 5, 5, nullptr,
                                        nullptr, &e),
                    910.633, 0.01)
            << name(regel);
        EXPECT_NEAR(e.k_t, 0.878289, 1e-6);
        EXPECT_NEAR(e.Myk, 6415.79, 0.01);
    }
}

TEST(Stift191, SpaxAndAssy)
{
    Erg_Verbindungsmittel e{};
    {
        Regelwerk r(EC_DEUTSCHLAND);
        // SPAX d 6 carbon steel through C24 t1 40 and t2 40 (l 100, through: k_t 1);
        // M_y = 90 x 6^2.6 = 9493.71 under EN; R_k = sqrt(2 x 9493.71 x 16.766 x 6) = 1382.06 N.
        EXPECT_NEAR(cal_Rk_SpaxAssySchraube_191(1, 11, 6, 100, 90, 0, 0, 0, 40, 40, 350, 350, 0, 0, 0, 0, 5, 5,
                                                nullptr, nullptr, &e),
                    1382.06, 0.01);
        EXPECT_NEAR(e.Myk, 9493.71, 0.01);
        EXPECT_DOUBLE_EQ(e.f_uk, 400);
    }
    Regelwerk r(DIN);
    // Stainless SPAX under DIN 1052 has no yield moment: no capacity, f_u,k still 400.
    EXPECT_EQ(cal_Rk_SpaxAssySchraube_191(1, 12, 6, 100, 90, 0, 1, 0, 40, 40, 350, 350, 0, 0, 0, 0, 5, 5, nullptr,
                                          nullptr, &e),
              0.0);
    EXPECT_EQ(e.Myk, 0.0);
    EXPECT_DOUBLE_EQ(e.f_uk, 400);
    // ASSY carbon steel d 6 (approval table: 10000 N mm).
    cal_Rk_SpaxAssySchraube_191(1, 14, 6, 100, 90, 0, 0, 0, 40, 40, 350, 350, 0, 0, 0, 0, 5, 5, nullptr, nullptr, &e);
    EXPECT_EQ(e.Myk, 10000);
    // A type that is no approved screw gets nothing.
    EXPECT_EQ(cal_Rk_SpaxAssySchraube_191(1, 2, 6, 100, 90, 0, 0, 0, 40, 40, 350, 350, 0, 0, 0, 0, 5, 5, nullptr,
                                          nullptr, nullptr),
              0.0);
}

TEST(Stift191, Nail)
{
    Regelwerk r(DIN);
    // Nail d 4, f_u 600 through C24 (350) t1 30 and glulam (410) t2 30 (l 80, through):
    // f_h,1 = 0.082 x 350 x 4^-0.3, beta = 410 / 350, M_y = 0.3 x 600 x 4^2.6;
    // R_k = sqrt(2 M_y f_h,1 d) sqrt(2 beta / (1 + beta)) = 1039.90 N.
    Erg_Verbindungsmittel e{};
    EXPECT_NEAR(cal_Rk_Nagel_191(1, 4, 80, 600, 0, 0, 0, 30, 30, 350, 410, 0, 2, 5, 5, nullptr, nullptr, &e),
                1039.90, 0.01);
    EXPECT_DOUBLE_EQ(e.k_t, 1.0);
}
