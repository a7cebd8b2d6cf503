// Yield moments and tensile capacities of pin fasteners: steel formulas and the
// approval tables by diameter, under both rule sets.
#include <gtest/gtest.h>

#include <cmath>

#include "checks/fliessmoment.h"
#include "tests/materials/regelwerk.h"

using namespace testregel;

TEST(Fliessmoment, ThreadedRodStressDiameter)
{
    // Stress areas of ISO 898-1 as diameters; outside the table 0.85 d.
    const double faelle[][2] = {{5, 4.25},  {6, 5.39},   {7.99, 5.39}, {8, 7.23}, {10, 9.08}, {12, 10.9},
                                {14, 10.9}, {16, 14.8},  {20, 18.5},   {24, 22.2}, {30, 27.9}, {32.9, 27.9},
                                {33, 28.05}, {36, 30.6}};
    for (const auto &f : faelle)
        EXPECT_NEAR(cal_d_Gewindestange(f[0]), f[1], 1e-9) << f[0];
}

TEST(Fliessmoment, SteelFormulas)
{
    // EN 1995-1-1 (8.14) / DIN 1052 (208): M_y,Rk = 0.3 f_u d^2.6;
    // d = 12, f_u = 400: 0.3 x 400 x 12^2.6 = 120 x 639.545 = 76745.4 N mm.
    EXPECT_NEAR(cal_Myk_208(12, 400), 76745.4, 0.1);
    EXPECT_NEAR(cal_Myk_230(12, 400), 76745.4 / 2, 0.1);
    EXPECT_DOUBLE_EQ(cal_Myk_208(-1, 400), 0.0); // no NaN from a nonsensical diameter
    EXPECT_DOUBLE_EQ(cal_Myk_SIMPSON_CSA(4.0, 1), 3500);
    EXPECT_DOUBLE_EQ(cal_Myk_SIMPSON_CSA(4.1, 1), 5000);
    EXPECT_DOUBLE_EQ(cal_Myk_SIMPSON_CSA(4.0, 2), 4270);
}

TEST(Fliessmoment, ApprovalTablesStepJustBelowNominalSizes)
{
    {
        Regelwerk r(DIN);
        EXPECT_DOUBLE_EQ(cal_Myk_Spax_C(2.49), 0);
        EXPECT_DOUBLE_EQ(cal_Myk_Spax_C(2.99), 800);
        EXPECT_DOUBLE_EQ(cal_Myk_Spax_C(8), 20000);
        EXPECT_DOUBLE_EQ(cal_Myk_Spax_C(14), 48000);
        EXPECT_DOUBLE_EQ(cal_Myk_Spax_Edel(8), 0);
        EXPECT_DOUBLE_EQ(cal_Rtuk_Spax_C(5.6), 3800);
        EXPECT_DOUBLE_EQ(cal_Rtuk_Spax_C(6), 5500);
        EXPECT_DOUBLE_EQ(cal_Rtuk_Spax_C(2.4), 0);
    }
    for (Regel regel : {EC_EMPFOHLEN, EC_DEUTSCHLAND}) {
        Regelwerk r(regel);
        // Under EN 1995-1-1 the SPAX approval gives M_y,k = 90 d^2.6 (stainless 60 d^2.6).
        EXPECT_NEAR(cal_Myk_Spax_C(2.99), 90 * std::pow(2.99, 2.6), 1e-9);
        EXPECT_NEAR(cal_Myk_Spax_Edel(8), 60 * std::pow(8.0, 2.6), 1e-9);
        EXPECT_DOUBLE_EQ(cal_Rtuk_Spax_C(5.6), 9900);
        EXPECT_DOUBLE_EQ(cal_Rtuk_Spax_C(12), 38000);
    }
    EXPECT_DOUBLE_EQ(cal_Myk_Assy_C(2.8), 0);
    EXPECT_DOUBLE_EQ(cal_Myk_Assy_C(7.9), 23000);
    EXPECT_DOUBLE_EQ(cal_Myk_Assy_C(14), 86000);
    EXPECT_DOUBLE_EQ(cal_Myk_Assy_Edel(6), 5500);
    EXPECT_DOUBLE_EQ(cal_Rtuk_Spax_Edel(3.0), 2100);
    EXPECT_DOUBLE_EQ(cal_Rtuk_Spax_Edel(2.0), 0);
    EXPECT_DOUBLE_EQ(cal_Rtuk_Assy_C(8, 0), 21500);
    EXPECT_DOUBLE_EQ(cal_Rtuk_Assy_C(8, 1), 22000);
    EXPECT_DOUBLE_EQ(cal_Rtuk_Assy_C(14, 1), 62000);
    EXPECT_DOUBLE_EQ(cal_Rtuk_Assy_C(2, 0), 2800); // below the table: its first value
    EXPECT_DOUBLE_EQ(cal_Rtuk_Assy_Edel(2), 1800);
    EXPECT_DOUBLE_EQ(cal_Rtuk_Assy_Edel(10), 19000);
}

TEST(Fliessmoment, YieldMomentByFastenerType)
{
    Regelwerk r(DIN);
    const double d = 6, fu = 600;
    EXPECT_NEAR(cal_Myk_Verbindungsmittel(0, d, fu, 0, 0), 0.3 * fu * std::pow(d, 2.6), 1e-9);
    EXPECT_NEAR(cal_Myk_Verbindungsmittel(5, d, fu, 0, 0), 60 * std::pow(d, 2.6), 1e-9); // wood screw
    EXPECT_DOUBLE_EQ(cal_Myk_Verbindungsmittel(11, d, fu, 0, 0), 7900);                 // SPAX table
    EXPECT_DOUBLE_EQ(cal_Myk_Verbindungsmittel(44, d, fu, 1, 0), 0);                    // SPAX stainless, DIN
    EXPECT_DOUBLE_EQ(cal_Myk_Verbindungsmittel(15, d, fu, 1, 0), 5500);                 // ASSY stainless
    EXPECT_DOUBLE_EQ(cal_Myk_Verbindungsmittel(46, 4.5, fu, 0, 0), 5000);
    // A bolt that is a threaded rod bends with its stress diameter: M 10 -> 9.08.
    EXPECT_NEAR(cal_Myk_Verbindungsmittel(30, 10, 400, 0, 1), 0.3 * 400 * std::pow(9.08, 2.6), 1e-9);
    EXPECT_NEAR(cal_Myk_Verbindungsmittel(30, 10, 400, 0, 0), 0.3 * 400 * std::pow(10.0, 2.6), 1e-9);
}
