// Cross-section loss of fasteners, contact factors, nail thickness rules and
// the angle factor of connectors.
#include <gtest/gtest.h>

#include "checks/holzregeln.h"
#include "checks/querschnittsverlust.h"
#include "materials/vmlib.h"
#include "tests/materials/regelwerk.h"

using namespace testregel;

namespace {

// Catalogue rows the tests put in place; emptied again afterwards.
class Querschnitt : public ::testing::Test {
protected:
    void SetUp() override
    {
        Lies_lib_Reset();
        Lies_lib_lib_stabduebel(); // bolts 6, 8, 10, 12, ...: index 3 is 12 mm
        lib_ringduebel_A1.zeilen[0].F = 1234;
        lib_ringduebel_A1.zeilen[0].he = 15;
        lib_scheibenduebel_C1.zeilen[0].F = 900;
        lib_scheibenduebel_B1.zeilen[1].d3 = 70;
        lib_scheibenduebel_C2.zeilen[0].dc = 50;
        lib_nagel.zeilen[0].d = 7;
        lib_nagel.zeilen[1].d = 8;
    }
    void TearDown() override { Lies_lib_Reset(); }
};

} // namespace

TEST_F(Querschnitt, TimberMember)
{
    {
        Regelwerk r(DIN);
        // A 6 mm nail without predrilling takes nothing; predrilled 6 x 0.9 t.
        EXPECT_DOUBLE_EQ(get_A_Verbindungsmittel_Holz(0, 6, 0, 0, 0, 0, 50), 0);
        EXPECT_DOUBLE_EQ(get_A_Verbindungsmittel_Holz(0, 6, 0, 0, 1, 0, 50), 270);
        EXPECT_DOUBLE_EQ(get_A_Verbindungsmittel_Holz(5, 6.5, 0, 0, 0, 0, 50), 6.5 * 45);
        EXPECT_DOUBLE_EQ(get_A_Verbindungsmittel_Holz(1, 6.5, 0, 0, 0, 0, 50), 2 * 6.5 * 45);
    }
    Regelwerk r(EC_EMPFOHLEN);
    EXPECT_DOUBLE_EQ(get_A_Verbindungsmittel_Holz(0, 6, 0, 0, 1, 0, 50), 300);
    // A bolt d 12 in 100 mm: (12 + 1) x 100, fitted 12 x 100.
    EXPECT_DOUBLE_EQ(get_A_Verbindungsmittel_Holz(30, 12, 0, 0, 0, 0, 100), 1300);
    EXPECT_DOUBLE_EQ(get_A_Verbindungsmittel_Holz(30, 12, 0, 0, 0, 1, 100), 1200);
    EXPECT_DOUBLE_EQ(get_A_Verbindungsmittel_Holz(29, 12, 0, 0, 0, 0, 100), 1200);
    // Ring connector: F + (D + 1) (t - h_e) = 1234 + 13 x 45; fitted 1234 + 12 x 45.
    EXPECT_DOUBLE_EQ(get_A_Verbindungsmittel_Holz(25, 65, 0, 3, 0, 0, 60), 1819);
    EXPECT_DOUBLE_EQ(get_A_Verbindungsmittel_Holz(25, 65, 0, 3, 0, 1, 60), 1774);
    // Toothed plate: F + (D + 1) t.
    EXPECT_DOUBLE_EQ(get_A_Verbindungsmittel_Holz(26, 62, 0, 3, 0, 0, 60), 900 + 13 * 60);
    EXPECT_DOUBLE_EQ(get_A_Verbindungsmittel_Holz(-1, 6, 0, 0, 1, 0, 50), 0);
}

TEST_F(Querschnitt, IndicesOutsideTheTablesGiveNothing)
{
    Regelwerk r(EC_EMPFOHLEN);
    for (int falsch : {-1, VMLIB_MAX_D, 1000}) {
        EXPECT_DOUBLE_EQ(get_A_Verbindungsmittel_Holz(25, 65, falsch, 3, 0, 0, 60), 0) << falsch;
        EXPECT_DOUBLE_EQ(get_A_Verbindungsmittel_Holz(25, 65, 0, falsch, 0, 0, 60), 0) << falsch;
        double d = -1;
        EXPECT_DOUBLE_EQ(get_A_Verbindungsmittel_Blech(30, falsch, 0, 0, 0, 10, &d), 0) << falsch;
        EXPECT_DOUBLE_EQ(d, 0);
        EXPECT_DOUBLE_EQ(get_A_Verbindungsmittel_Blech(32, 0, falsch, 0, 0, 10, &d), 0) << falsch;
    }
    // A nail does not use the connector indices.
    EXPECT_DOUBLE_EQ(get_A_Verbindungsmittel_Holz(0, 6, 99, -5, 1, 0, 50), 300);
}

TEST_F(Querschnitt, Plate)
{
    double d = -1;
    // A nail of 7 mm from the catalogue: d - 1 = 6, predrilled 6 x 0.9 t, else nothing.
    EXPECT_DOUBLE_EQ(get_A_Verbindungsmittel_Blech(0, 0, 0, 1, 0, 10, &d), 54);
    EXPECT_DOUBLE_EQ(d, 6);
    EXPECT_DOUBLE_EQ(get_A_Verbindungsmittel_Blech(0, 0, 0, 0, 0, 10, &d), 0);
    EXPECT_DOUBLE_EQ(get_A_Verbindungsmittel_Blech(0, 1, 0, 0, 0, 10, &d), 7 * 0.9 * 10);
    // Bolt row 3 (12 mm): 13 x t, fitted 12 x t.
    EXPECT_DOUBLE_EQ(get_A_Verbindungsmittel_Blech(30, 3, 0, 0, 0, 10, &d), 130);
    EXPECT_DOUBLE_EQ(d, 13);
    EXPECT_DOUBLE_EQ(get_A_Verbindungsmittel_Blech(30, 3, 0, 0, 1, 10, &d), 120);
    EXPECT_DOUBLE_EQ(get_A_Verbindungsmittel_Blech(29, 2, 0, 0, 0, 10, &d), 100);
    // B1: its d3; C2: (d + D) / 2 with D = bolt + 1, area D t.
    EXPECT_DOUBLE_EQ(get_A_Verbindungsmittel_Blech(31, 1, 0, 0, 0, 10, &d), 700);
    EXPECT_DOUBLE_EQ(d, 70);
    EXPECT_DOUBLE_EQ(get_A_Verbindungsmittel_Blech(32, 0, 3, 0, 0, 10, &d), 130);
    EXPECT_DOUBLE_EQ(d, 31.5);
    EXPECT_DOUBLE_EQ(get_A_Verbindungsmittel_Blech(5, 0, 0, 1, 0, 10, nullptr), 0);
}

TEST(Holzregeln, ContactFactor)
{
    // EN 1995-1-1 6.1.5: 1.25 for softwood, 1.5 for glulam where l >= 2 h.
    EXPECT_DOUBLE_EQ(cal_kc90_Schwellendruck_Bild19(0, 400, 200), 1.25);
    EXPECT_DOUBLE_EQ(cal_kc90_Schwellendruck_Bild19(0, 399, 200), 1.0);
    EXPECT_DOUBLE_EQ(cal_kc90_Schwellendruck_Bild19(3, 400, 200), 1.5);
    EXPECT_DOUBLE_EQ(cal_kc90_Schwellendruck_Bild19(17, 400, 200), 1.5);
    EXPECT_DOUBLE_EQ(cal_kc90_Schwellendruck_Bild19(1, 400, 200), 1.0);
    EXPECT_DOUBLE_EQ(cal_kc90_Auflagerdruck_Bild19(19, 200, 80), 1.0);
    EXPECT_DOUBLE_EQ(cal_kc90_Auflagerdruck_Bild19(19, 200, 79), 1.25);
    EXPECT_DOUBLE_EQ(cal_kc90_Auflagerdruck_Bild19(-11, 200, 79), 1.0);
}

TEST(Holzregeln, NailThicknessAndConnectorAngle)
{
    // EN 1995-1-1 (8.18), (8.19): max(14 d, (13 d - 30) rho / 200) and max(7 d, (13 d - 30) rho / 400).
    EXPECT_DOUBLE_EQ(cal_tmin_218(4, 350), 56);
    EXPECT_DOUBLE_EQ(cal_tmin_219(4, 350), 28);
    EXPECT_DOUBLE_EQ(cal_tmin_218(8, 450), 74 * 450 / 200.0);
    EXPECT_DOUBLE_EQ(cal_tmin_219(8, 450), 74 * 450 / 400.0);
    // EN 1995-1-1 (8.66): k_alpha = 1 / ((1.3 + 0.001 d_c) sin² + cos²).
    EXPECT_DOUBLE_EQ(cal_ka_259(100, 0), 1.0);
    EXPECT_NEAR(cal_ka_259(100, 90), 1 / 1.4, 1e-12);
    EXPECT_NEAR(cal_ka_259(65, 45), 1 / ((1.365 + 1) / 2), 1e-12);
    EXPECT_DOUBLE_EQ(cal_ka_259(-1300, 90), 0.0);
}
