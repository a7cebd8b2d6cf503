// Nails and staples by the simplified rule R_k = sqrt(2 M_y f_h d) k_t (DIN 1052
// (216), (226), the staple rule) against hand calculations; the thickness ratio
// k_t follows the required thicknesses of EN 1995-1-1 8.2.2 (8.6) modes.
#include <gtest/gtest.h>

#include <cmath>

#include "checks/nagelvereinfacht.h"
#include "checks/verbindungsmittel.h"
#include "tests/materials/regelwerk.h"

using namespace testregel;
using std::pow;
using std::sqrt;

TEST(NagelVereinfacht, Nagel216TimberOnTimber)
{
    for (Regel regel : ALLE) {
        Regelwerk r(regel);
        // Nail d 3.1, f_u 600, l 60 through C24 t1 15 into C24 t2 60, single shear.
        // M_y = 0.3 x 600 x 3.1^2.6 = 3410.46; f_h = 0.082 x 350 x 3.1^-0.3 = 20.440 in
        // both (beta = 1). Point 45 mm deep in member 2: case 1.
        // t1,req = 1.15 (2 sqrt(1/2) + 2) sqrt(M_y / (f_h d)) = 28.806 > 15: k1 = 0.52073;
        // t2,req (case 1) = 1.15 (2 / sqrt 2 + 2) sqrt(...) = 28.806 <= 45: k2 = 1.
        // R_k = sqrt(2 x 3410.46 x 20.440 x 3.1) x 0.52073 = 342.34 N.
        Erg_Verbindungsmittel e{};
        const double rk =
            cal_Rk_Nagel_216(1, 3.1, 60, 600, 0, 0, 15, 60, 350, 350, 0, 0, 0, 0, 5, 5, nullptr, nullptr, &e);
        EXPECT_NEAR(rk, 342.34, 0.01) << name(regel);
        EXPECT_DOUBLE_EQ(e.Rk, rk);
        EXPECT_NEAR(e.k_t, 15 / 28.8056, 1e-5);
        EXPECT_NEAR(e.Myk, 3410.46, 0.01);
        EXPECT_NEAR(e.fh1k, 20.4396, 1e-4);
        EXPECT_DOUBLE_EQ(e.fh2k, e.fh1k);
        EXPECT_DOUBLE_EQ(e.f_uk, 600);
        EXPECT_EQ(e.meldung, 0);
    }
}

TEST(NagelVereinfacht, Nagel216PenetrationCodes)
{
    Regelwerk r(EC_DEUTSCHLAND);
    Erg_Verbindungsmittel e{};
    // Shorter than member 1: no capacity, "Verbindungsmittel ist zu kurz" (6).
    EXPECT_EQ(cal_Rk_Nagel_216(1, 3.1, 14, 600, 0, 0, 15, 60, 350, 350, 0, 0, 0, 0, 5, 5, nullptr, nullptr, &e),
              0.0);
    EXPECT_EQ(e.meldung, 6);
    EXPECT_EQ(e.k_t, 0.0);
    // Through both members: k_t = 1, "Verbindungsmittel ist zu lang" (11);
    // R_k = sqrt(2 x 3410.46 x 20.440 x 3.1) = 657.41 N.
    EXPECT_NEAR(cal_Rk_Nagel_216(1, 3.1, 90, 600, 0, 0, 15, 60, 350, 350, 0, 0, 0, 0, 5, 5, nullptr, nullptr, &e),
                657.41, 0.01);
    EXPECT_EQ(e.meldung, 11);
    EXPECT_EQ(e.k_t, 1.0);
    // A null record is allowed.
    EXPECT_NEAR(cal_Rk_Nagel_216(1, 3.1, 90, 600, 0, 0, 15, 60, 350, 350, 0, 0, 0, 0, 5, 5, nullptr, nullptr,
                                 nullptr),
                657.41, 0.01);
}

TEST(NagelVereinfacht, Nagel216SteelPlateMember1)
{
    Regelwerk r(DIN);
    // Steel plate t1 2 with a nail d 4: thin plate (2 <= d / 2), t2,req = 9 d = 36 and
    // the plate never reduces (k1 = 1). l 30: 28 mm in the timber, k_t = 28 / 36.
    Erg_Verbindungsmittel e{};
    cal_Rk_Nagel_216(1, 4, 30, 600, 0, 0, 2, 60, 0, 350, 0, 0, 12, 0, 0, 5, nullptr, nullptr, &e);
    EXPECT_NEAR(e.k_t, 28.0 / 36.0, 1e-12);
    // l 50: 48 mm >= 36, nothing to reduce.
    cal_Rk_Nagel_216(1, 4, 50, 600, 0, 0, 2, 60, 0, 350, 0, 0, 12, 0, 0, 5, nullptr, nullptr, &e);
    EXPECT_DOUBLE_EQ(e.k_t, 1.0);
}

TEST(NagelVereinfacht, Nagel226PanelMember1)
{
    Regelwerk r(EC_DEUTSCHLAND);
    // Nail d 3.1, f_u 600, l 60 through OSB t1 15 into C24 t2 60.
    // f_h,1 = 65 x 3.1^-0.7 x 15^0.1 = 38.598 (OSB), f_h,2 = 20.440, beta = 0.52955.
    // t1,req = 1.15 (2 sqrt(beta / (1 + beta)) + 2) sqrt(3410.46 / (38.598 x 3.1)) = 19.504,
    // K = max(7 d = 21.7, 19.504) = 21.7: k1 = 15 / 21.7 = 0.69124;
    // t2,req = 1.15 (2 / sqrt(1 + beta) + 2) sqrt(3410.46 / (20.440 x 3.1)) = 30.518 <= 45.
    // R_k = sqrt(2 x 3410.46 x 38.598 x 3.1) x 0.69124 x A (OSB 0.8) = 499.58 N.
    Erg_Verbindungsmittel e{};
    const double rk =
        cal_Rk_Nagel_226(1, 3.1, 60, 600, 0, 0, 0, 15, 60, 550, 350, 0, 0, 4, 0, 1, 5, nullptr, nullptr, &e);
    EXPECT_NEAR(rk, 499.58, 0.01);
    EXPECT_NEAR(e.k_t, 15 / 21.7, 1e-12);
    EXPECT_DOUBLE_EQ(e.k_platte, 0.8);
    EXPECT_NEAR(e.fh1k, 38.5984, 1e-4);
    EXPECT_NEAR(e.fh2k, 20.4396, 1e-4);
    EXPECT_EQ(e.Rk, 0.0); // the driver stores it
}

TEST(NagelVereinfacht, Nagel226PanelMember2)
{
    Regelwerk r(DIN);
    // Nail d 2.5, f_u 600, l 40 through C24 t1 24 into gypsum board t2 12.5: it passes
    // through (k_t = 1). The board governs: f_h,2 = 3.9 x 2.5^-0.6 x 12.5^0.7 = 13.187,
    // A = 1.1; M_y = 0.3 x 600 x 2.5^2.6 = 1949.47.
    // R_k = sqrt(2 x 1949.47 x 13.187 x 2.5) x 1.1 = 394.37 N.
    Erg_Verbindungsmittel e{};
    EXPECT_NEAR(cal_Rk_Nagel_226(1, 2.5, 40, 600, 0, 0, 0, 24, 12.5, 350, 680, 0, 0, 0, 5, 5, 0, nullptr, nullptr,
                                 &e),
                394.37, 0.01);
    EXPECT_DOUBLE_EQ(e.k_platte, 1.1);

    // Panel factor A: member 2 when it is a panel, else member 1; none for LVL,
    // Fermacell or a plate.
    struct Fall {
        int mat1, guete1, mat2, guete2;
        double A;
    };
    const Fall faelle[] = {
        {0, 5, 6, 0, 0.9},  {0, 5, 6, 3, 0.8},  {0, 5, 6, -999, 0.9}, {0, 5, 4, 1, 0.8},
        {0, 5, 7, 0, 0.8},  {0, 5, 8, 0, 0.7},  {0, 5, 9, 0, 0.0},    {0, 5, 10, 0, 0.0},
        {6, 14, 0, 5, 0.9}, {8, 0, 0, 5, 0.7},  {12, 0, 0, 5, 0.0},   {0, 5, 0, 5, 0.0},
    };
    for (const Fall &f : faelle) {
        Erg_Verbindungsmittel g{};
        cal_Rk_Nagel_226(1, 2.5, 60, 600, 0, 0, 0, 12, 60, 500, 500, 0, 0, f.mat1, f.mat2, f.guete1, f.guete2,
                         nullptr, nullptr, &g);
        EXPECT_DOUBLE_EQ(g.k_platte, f.A) << f.mat1 << "/" << f.mat2 << "/" << f.guete2;
    }
}

TEST(NagelVereinfacht, Klammer226)
{
    Regelwerk r(EC_DEUTSCHLAND);
    // Staple d 1.53, f_u 800, l 50 through OSB t1 12 into C24 t2 30: through (k_t 1).
    // M_y = 0.3 x 800 x 1.53^2.6 = 725.118; f_h,1 = 65 x 1.53^-0.7 x 12^0.1 = 61.880;
    // R_k = sqrt(2 x 725.118 x 61.880 x 1.53) x 2 legs x 0.8 = 592.87 N.
    Erg_Verbindungsmittel e{};
    EXPECT_NEAR(cal_Rk_Klammer_226(1, 1.53, 50, 800, 0, 12, 30, 550, 350, 4, 0, 1, 5, nullptr, nullptr, &e),
                592.87, 0.01);
    EXPECT_DOUBLE_EQ(e.k_t, 1.0);
    EXPECT_DOUBLE_EQ(e.k_platte, 0.8);
    EXPECT_DOUBLE_EQ(e.f_uk, 800);
    // Two solid softwood members (t1 24, t2 20, through): factor 1,
    // f_h,1 = 0.082 x 350 x 1.53^-0.3 = 25.262: R_k = 2 sqrt(2 x 725.118 x 25.262 x 1.53) = 473.51 N.
    EXPECT_NEAR(cal_Rk_Klammer_226(1, 1.53, 50, 800, 0, 24, 20, 350, 350, 0, 0, 5, 5, nullptr, nullptr, &e),
                473.51, 0.01);
    EXPECT_DOUBLE_EQ(e.k_platte, 0.0);
    // C24 (350) on glulam (410): beta = 410 / 350 = 1.17143,
    // factor sqrt(2 beta / (1 + beta)) = 1.03872: R_k = 491.85 N.
    EXPECT_NEAR(cal_Rk_Klammer_226(1, 1.53, 50, 800, 0, 24, 20, 350, 410, 0, 2, 5, 5, nullptr, nullptr, &e),
                491.85, 0.01);
    // A steel plate as member 1 has no staple rule.
    EXPECT_EQ(cal_Rk_Klammer_226(1, 1.53, 50, 800, 0, 2, 30, 0, 350, 12, 0, 0, 5, nullptr, nullptr, &e), 0.0);
}

TEST(NagelVereinfacht, StapleWireStrength)
{
    EXPECT_EQ(cal_fuk_Klammer(1.25, 5), 950);
    EXPECT_EQ(cal_fuk_Klammer(1.0, 5), 950);
    EXPECT_EQ(cal_fuk_Klammer(1.3, 5), 680);
    EXPECT_EQ(cal_fuk_Klammer(1.6, 5), 680);
    EXPECT_EQ(cal_fuk_Klammer(1.7, 5), 0);
    EXPECT_EQ(cal_fuk_Klammer(0.9, 5), 0);
    EXPECT_EQ(cal_fuk_Klammer(1.7, 4), 800);
}
