// Pin fasteners beside steel and aluminium plates by the simplified rules of
// DIN 1052 (197, 200, 201), with the interpolation between thin and thick outer
// plates of EN 1995-1-1 8.2.3(1), against hand calculations.
#include <gtest/gtest.h>

#include <cmath>

#include "checks/stahlblech.h"
#include "checks/verbindungsmittel.h"
#include "tests/materials/regelwerk.h"

using namespace testregel;

TEST(Stahlblech, PlateClasses)
{
    // Nail d 4: thin up to d / 2, thick from d, linear share between.
    struct Fall {
        int typ, mat;
        double d, t;
        int klasse;
        double anteil;
    };
    const Fall faelle[] = {
        {0, 12, 4, 2, BLECH_DUENN, 0.0},   {0, 12, 4, 4, BLECH_DICK, 1.0},  {0, 12, 4, 3, BLECH_ZWISCHEN, 0.5},
        {0, 12, 4, 3.9996, BLECH_DICK, 1.0}, {0, 12, 4, 2.0004, BLECH_DUENN, 0.0},
        // aluminium needs 3^(1/3) times the thickness: 2 x 3 / (1.44225 x 4) - 1 = 0.040042
        {0, 16, 4, 3, BLECH_ZWISCHEN, 0.040042},
        // special nails of load class 3 are thick from 2 mm steel (2.8845 aluminium)
        {23, 12, 6, 2, BLECH_DICK, 1.0},   {23, 16, 6, 2, BLECH_DUENN, 0.0}, {24, 16, 6, 2.9, BLECH_DICK, 1.0},
        {45, 12, 4, 1, BLECH_DICK, -1.0},  {46, 16, 4, 1, BLECH_DICK, -1.0},
    };
    for (const Fall &f : faelle) {
        double anteil = 9;
        EXPECT_EQ(check_Blechdicke(f.typ, f.mat, f.d, f.t, &anteil), f.klasse) << f.typ << " " << f.t;
        EXPECT_NEAR(anteil, f.anteil, 1e-6) << f.typ << " " << f.t;
    }
    EXPECT_EQ(check_Blechdicke(0, 12, 4, 3, nullptr), BLECH_ZWISCHEN);
}

TEST(Stahlblech, DowelThroughOuterPlate)
{
    for (Regel regel : ALLE) {
        Regelwerk r(regel);
        // Dowel d 12, f_u 400 in C24 (350), alpha 0, t2 80: M_y = 0.3 x 400 x 12^2.6 = 76745.4,
        // f_h = 0.082 x 0.88 x 350 = 25.256, sqrt(M_y / (f_h d)) = 15.913.
        // Thin plate 4 mm: t_req = 1.15 (2 + sqrt 2) x 15.913 = 62.48, k_t 1,
        // R = sqrt(2 x 76745.4 x 25.256 x 12) = 6820.47 N.
        Erg_Verbindungsmittel e{};
        EXPECT_NEAR(cal_Rk_Stabduebel_Blech_aussen(29, 1, 12, 12, 80, 0, 0, 0, 0, 4, 0, 400, 12, 0, 0, 5, 350, &e),
                    6820.47, 0.01)
            << name(regel);
        EXPECT_EQ(e.blech_fall, BLECH_DUENN);
        EXPECT_DOUBLE_EQ(e.blech_anteil, 0.0);
        EXPECT_NEAR(e.t2_req, 62.480, 1e-3);
        EXPECT_NEAR(e.fh2k, 25.256, 1e-9);
        EXPECT_NEAR(e.Myk, 76745.42, 0.01);
        EXPECT_DOUBLE_EQ(e.Rk, 6820.467568490933);
        // Thick plate 12 mm: t_req = 4.6 x 15.913 = 73.20, R = sqrt 2 x 6820.47 = 9645.60 N.
        e = Erg_Verbindungsmittel{};
        EXPECT_NEAR(cal_Rk_Stabduebel_Blech_aussen(29, 1, 12, 12, 80, 0, 0, 0, 0, 12, 0, 400, 12, 0, 0, 5, 350, &e),
                    9645.60, 0.01);
        EXPECT_EQ(e.blech_fall, BLECH_DICK);
        EXPECT_NEAR(e.t1_req, 73.200, 1e-3);
        EXPECT_NEAR(e.fh1k, 25.256, 1e-9);
        // 8 mm between: share 2 x 8 / 12 - 1 = 1/3, R = 2/3 x 6820.47 + 1/3 x 9645.60 = 7762.18 N.
        e = Erg_Verbindungsmittel{};
        EXPECT_NEAR(cal_Rk_Stabduebel_Blech_aussen(29, 1, 12, 12, 80, 0, 0, 0, 0, 8, 0, 400, 12, 0, 0, 5, 350, &e),
                    7762.18, 0.01);
        EXPECT_EQ(e.blech_fall, BLECH_ZWISCHEN);
        EXPECT_NEAR(e.blech_anteil, 1.0 / 3.0, 1e-12);
        EXPECT_NEAR(e.t2_req, 73.200, 1e-3); // the larger requirement of both rules
    }
    Regelwerk r(EC_DEUTSCHLAND);
    Erg_Verbindungsmittel e{};
    // Thin plate with t2 50 < 62.48: k_t = 50 / 62.48, R = 6820.47 x 0.80025 = 5458.11 N.
    EXPECT_NEAR(cal_Rk_Stabduebel_Blech_aussen(29, 1, 12, 12, 50, 0, 0, 0, 0, 4, 0, 400, 12, 0, 0, 5, 350, &e),
                5458.11, 0.01);
    // Across the grain: k90 = 1.35 + 0.015 x 12 = 1.53, f_h = 25.256 / 1.53 = 16.507.
    cal_Rk_Stabduebel_Blech_aussen(29, 1, 12, 12, 80, 0, 0, 0, 0, 4, 3.14159265359 / 2, 400, 12, 0, 0, 5, 350, &e);
    EXPECT_NEAR(e.k90, 1.53, 1e-12);
    EXPECT_NEAR(e.fh2k, 16.507, 1e-3);
    EXPECT_NEAR(e.fh0k, 25.256, 1e-9);
    // A diameter that was never set classifies with the fastener's own: still thin.
    cal_Rk_Stabduebel_Blech_aussen(29, 1, 12, 0, 80, 0, 0, 0, 0, 4, 0, 400, 12, 0, 0, 5, 350, &e);
    EXPECT_EQ(e.blech_fall, BLECH_DUENN);
}

TEST(Stahlblech, ThickPlateRule)
{
    Regelwerk r(EC_DEUTSCHLAND);
    Erg_Verbindungsmittel e{};
    // Bolt d 12 in a clearance hole: the requirement bears over d + 1,
    // f_h' = 0.082 x 0.87 x 350 = 24.969, t_req = 4.6 sqrt(76745.4 / (24.969 x 12)) = 73.62;
    // the capacity over d: sqrt 2 x sqrt(2 x 76745.4 x 25.256 x 12) = 9645.60 N.
    EXPECT_NEAR(cal_Rk_Stabduebel_197(30, 12, 80, 0, 0, 0, 0, 0, 400, 0, 5, 350, nullptr, nullptr, &e), 9645.60,
                0.01);
    EXPECT_NEAR(e.t2_req, 73.620, 1e-3);
    EXPECT_DOUBLE_EQ(e.k_t, 1.0);
    EXPECT_EQ(e.Rk, 0.0); // the driver stores it
    // Under EN the design hands a wood screw's effective diameter: d 8 (d1 5.6) threaded,
    // d_ef = 1.1 x 5.6 = 6.16 (EN 1995-1-1 8.7.1(4)), f_u 400, t 60: f_h = 0.082 (1 - 0.0616)
    // 350 = 26.9321 ((8.32)), M_y = 0.3 x 400 x 6.16^2.6 = 13554.74 ((8.30)) in the requirement,
    // 4.6 sqrt(13554.74 / (26.9321 x 6.16)) = 41.579 <= 60, and in the capacity:
    // sqrt 2 sqrt(2 x 13554.74 x 26.9321 x 6.16) = 2999.17 N.
    e = Erg_Verbindungsmittel{};
    EXPECT_NEAR(cal_Rk_Stabduebel_197(2, 6.16, 60, 0, 0, 0, 0, 0, 400, 0, 5, 350, nullptr, nullptr, &e), 2999.17,
                0.01);
    EXPECT_NEAR(e.t1_req, 41.579, 1e-3);
    EXPECT_NEAR(e.Myk, 13554.74, 0.01);
    {
        // DIN 1052 keeps the nominal d 8: f_h = 0.082 x 0.92 x 350 = 26.404; the shank in the
        // requirement, 4.6 sqrt(0.3 x 400 x 8^2.6 / (26.404 x 8)) = 51.76 <= 60; the thread in
        // the capacity: sqrt 2 sqrt(2 x 0.15 x 400 x 8^2.6 x 26.404 x 8) = 3361.26 N.
        Regelwerk din(DIN);
        e = Erg_Verbindungsmittel{};
        EXPECT_NEAR(cal_Rk_Stabduebel_197(2, 8, 60, 0, 0, 0, 0, 0, 400, 0, 5, 350, nullptr, nullptr, &e),
                    3361.26, 0.01);
        EXPECT_NEAR(e.t1_req, 51.759, 1e-3);
    }
    // Ring connectors: 24 mm.
    e = Erg_Verbindungsmittel{};
    cal_Rk_Stabduebel_197(25, 12, 60, 0, 0, 0, 0, 0, 400, 0, 5, 350, nullptr, nullptr, &e);
    EXPECT_DOUBLE_EQ(e.t2_req, 24);
    // A timber without k90 has no embedment strength across the grain: 0, not infinite.
    EXPECT_EQ(cal_Rk_Stabduebel_197(29, 12, 60, 0, 0, 0, 0, 3.14159265359 / 2, 400, 4, 1, 550, nullptr, nullptr,
                                    &e),
              0.0);
}

TEST(Stahlblech, NailThroughOuterPlate)
{
    Regelwerk r(EC_DEUTSCHLAND);
    // Nail d 4, f_u 600, l 60 through a plate into C24 t2 60 (58 mm deep, enough):
    // M_y = 0.3 x 600 x 4^2.6 = 6616.50, f_h,2 = 0.082 x 350 x 4^-0.3 = 18.935,
    // sqrt(2 x 6616.50 x 18.935 x 4) = 1001.13 N.
    Erg_Verbindungsmittel e{};
    // 2 mm steel: thin, k_blech 1, t2_req = 9 d = 36.
    EXPECT_NEAR(cal_Rk_Nagel_Blech_aussen(0, 1, 4, 60, 90, 60, 0, 0, 2, 0, 600, 12, 0, 0, 5, 350, &e), 1001.13,
                0.01);
    EXPECT_EQ(e.blech_fall, BLECH_DUENN);
    EXPECT_DOUBLE_EQ(e.k_blech, 1.0);
    EXPECT_DOUBLE_EQ(e.t2_req, 36);
    EXPECT_NEAR(e.Myk, 6616.50, 0.01);
    EXPECT_DOUBLE_EQ(e.k_t, 1.0);
    // 4 mm steel: thick, x 1.4 = 1401.58 N, t2_req = 10 d = 40.
    EXPECT_NEAR(cal_Rk_Nagel_Blech_aussen(0, 1, 4, 60, 90, 60, 0, 0, 4, 0, 600, 12, 0, 0, 5, 350, &e), 1401.58,
                0.01);
    EXPECT_DOUBLE_EQ(e.t2_req, 40);
    // 3 mm aluminium: share 0.040042, k_blech = 1 + 0.4 x 0.040042 = 1.016017,
    // t2_req = 36 + 4 x 0.040042 = 36.160.
    EXPECT_NEAR(cal_Rk_Nagel_Blech_aussen(0, 1, 4, 60, 90, 60, 0, 0, 3, 0, 600, 16, 0, 0, 5, 350, &e),
                1.016017 * 1001.13, 0.01);
    EXPECT_NEAR(e.k_blech, 1.016017, 1e-6);
    EXPECT_NEAR(e.t2_req, 36.160, 1e-3);
    EXPECT_EQ(e.blech_fall, BLECH_ZWISCHEN);
    // Too short for the 9 d behind a thin plate: l 30 gives 28 mm, k_t = 28 / 36.
    cal_Rk_Nagel_Blech_aussen(0, 1, 4, 30, 90, 60, 0, 0, 2, 0, 600, 12, 0, 0, 5, 350, &e);
    EXPECT_NEAR(e.k_t, 28.0 / 36.0, 1e-12);
    // Simpson nails: share -1, k_blech 0.6, t2_req 8 d.
    cal_Rk_Nagel_Blech_aussen(45, 1, 4, 60, 90, 60, 0, 0, 2, 0, 600, 12, 0, 0, 5, 350, &e);
    EXPECT_DOUBLE_EQ(e.k_blech, 0.6);
    EXPECT_DOUBLE_EQ(e.t2_req, 32);
}
