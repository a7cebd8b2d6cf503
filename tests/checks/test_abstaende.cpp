// Minimum spacings and edge distances: every rule family under DIN 1052,
// EN 1995-1-1 and the German annex, against the tables they come from.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "checks/abstaende.h"
#include "tests/materials/regelwerk.h"

using namespace testregel;

namespace {

const double PI = 3.14159265359;
const double U = -7.0; // an output that was not written

struct A {
    double a1 = U, a2 = U, a3t = U, a3c = U, a4t = U, a4c = U;
    int code = -1;
};

A min_a(int typ, int mat, double rho, double d, double grad, int vb = 0, int pass = 0, double theta = 90,
        double d_b = 0, int t818 = 0)
{
    A a;
    a.code = cal_min_a(typ, vb, pass, 0, t818, mat, rho, d, d_b, grad * PI / 180, theta, 20, 60, &a.a1, &a.a2,
                       &a.a3t, &a.a3c, &a.a4t, &a.a4c);
    return a;
}

void gleich(const A &a, double a1, double a2, double a3t, double a3c, double a4t, double a4c, const char *was)
{
    EXPECT_NEAR(a.a1, a1, 1e-6) << was << " a1";
    EXPECT_NEAR(a.a2, a2, 1e-6) << was << " a2";
    EXPECT_NEAR(a.a3t, a3t, 1e-6) << was << " a3,t";
    EXPECT_NEAR(a.a3c, a3c, 1e-6) << was << " a3,c";
    EXPECT_NEAR(a.a4t, a4t, 1e-6) << was << " a4,t";
    EXPECT_NEAR(a.a4c, a4c, 1e-6) << was << " a4,c";
}

} // namespace

TEST(Abstaende, NailsWithoutPredrilling)
{
    {
        Regelwerk r(DIN);
        // DIN 1052 Table 10, d 4 < 5, rho 350, alpha 0: a1 (5 + 5) d, a3,t (7 + 5) d, a3,c 7 d.
        A a = min_a(0, 0, 350, 4, 0);
        EXPECT_EQ(a.code, MIN_A_NAGEL_DIN);
        gleich(a, 40, 20, 48, 28, 20, 20, "DIN d 4");
        // d = 5 already takes the larger row: (5 + 7) d, (10 + 5) d, 10 d.
        gleich(min_a(0, 0, 350, 5, 0), 60, 25, 75, 50, 25, 25, "DIN d 5");
    }
    for (Regel regel : {EC_EMPFOHLEN, EC_DEUTSCHLAND}) {
        Regelwerk r(regel);
        // EN 1995-1-1 Table 8.2, rho_k <= 420: a3,t (10 + 5 cos) d, a3,c 10 d.
        A a = min_a(0, 0, 350, 4, 0);
        EXPECT_EQ(a.code, MIN_A_NAGEL_EC);
        gleich(a, 40, 20, 60, 40, 20, 20, name(regel));
        gleich(min_a(0, 0, 420, 4, 0), 40, 20, 60, 40, 20, 20, "rho 420 still the first row");
        // At 90°: a1 5 d, a4,t (5 + 2) d.
        gleich(min_a(0, 0, 350, 4, 90), 20, 20, 40, 40, 28, 20, "90 degrees");
        // 420 < rho_k <= 500: (7 + 8 cos) d, 7 d, (15 + 5 cos) d, 15 d, (7 + 5 sin) d, 7 d.
        gleich(min_a(0, 1, 480, 5, 0), 75, 35, 100, 75, 35, 35, "rho 480 d 5");
        // EN 1995-1-1 (8.19)/(8.18) rule: a4 of 10 d or 14 d where thinner timber is used.
        A b = min_a(0, 0, 350, 4, 0, 0, 0, 90, 0, 1);
        EXPECT_DOUBLE_EQ(b.a4t, 40);
        EXPECT_DOUBLE_EQ(b.a4c, 40);
        EXPECT_DOUBLE_EQ(min_a(0, 1, 480, 4, 0, 0, 0, 90, 0, 1).a4c, 56);
    }
    // Dense OSB: the German annex lets a4,c shrink to 3 d; panels then x 0.85 (8.3.1.3).
    {
        Regelwerk r(EC_DEUTSCHLAND);
        gleich(min_a(0, 4, 550, 4, 0), 60 * 0.85, 28 * 0.85, 80, 60, 28, 12, "OSB German annex");
    }
    {
        Regelwerk r(EC_EMPFOHLEN);
        gleich(min_a(0, 4, 550, 4, 0), 60 * 0.85, 28 * 0.85, 80, 60, 28, 28, "OSB");
        // Gypsum board: a1 10 d.
        EXPECT_DOUBLE_EQ(min_a(0, 5, 680, 4, 0).a1, 40 * 0.85);
    }
}

TEST(Abstaende, PredrilledNailsAndScrews)
{
    {
        Regelwerk r(EC_EMPFOHLEN);
        // EN 1995-1-1 Table 8.2, predrilled, alpha 90: (4 + cos) d, (3 + sin) d,
        // (7 + 5 cos) d, 7 d, (3 + 2 sin) d, 3 d.
        gleich(min_a(0, 0, 350, 4, 90, 1), 16, 16, 28, 28, 20, 12, "EN predrilled");
        // Screws always take the predrilled column.
        gleich(min_a(11, 0, 350, 4, 90, 0), 16, 16, 28, 28, 20, 12, "SPAX");
        // A wood screw up to 6.01 mm is a nail, above it a bolt.
        EXPECT_EQ(min_a(2, 0, 350, 6.01, 0).code, MIN_A_NAGEL_EC);
        EXPECT_EQ(min_a(2, 0, 350, 6.02, 0).code, MIN_A_BOLZEN_EC);
        EXPECT_EQ(min_a(2, 0, 350, 6.02, 0, 0, 1).code, MIN_A_STABDUEBEL_EC);
    }
    Regelwerk r(DIN);
    // DIN 1052 Table 10, predrilled: (3 + 2 cos) d, 3 d.
    gleich(min_a(5, 0, 350, 5, 0), 25, 15, 60, 35, 15, 15, "DIN wood screw d 5");
    EXPECT_EQ(min_a(2, 0, 350, 6.02, 0).code, MIN_A_BOLZEN_DIN);
}

TEST(Abstaende, SimpsonNailsBetween4And5mmArePlacedAs4mm)
{
    Regelwerk r(EC_EMPFOHLEN);
    EXPECT_DOUBLE_EQ(min_a(46, 0, 350, 5.0, 0).a1, 40);  // (5 + 5) x 4
    EXPECT_DOUBLE_EQ(min_a(46, 0, 350, 4.1, 0).a1, 41);  // keeps 4.1
    EXPECT_NEAR(min_a(46, 0, 350, 5.1, 0).a1, 61.2, 1e-9); // (5 + 7) x 5.1
}

TEST(Abstaende, NailsInSteelPlates)
{
    {
        Regelwerk r(EC_DEUTSCHLAND);
        // EN 1995-1-1 8.3.1.4: steel-to-timber a1, a2 x 0.7 (not also x 0.85).
        A a = min_a(0, 12, 350, 4, 0);
        EXPECT_NEAR(a.a1, 28, 1e-9);
        EXPECT_NEAR(a.a2, 14, 1e-9);
    }
    Regelwerk r(DIN);
    // DIN 1052: a1 = max(5 d, a1 / 2) = max(20, 20).
    EXPECT_DOUBLE_EQ(min_a(0, 12, 350, 4, 0).a1, 20);
    EXPECT_DOUBLE_EQ(min_a(0, 12, 350, 4, 0, 1).a1, (3 + 2) * 4);
}

TEST(Abstaende, Staples)
{
    {
        Regelwerk r(EC_EMPFOHLEN);
        // EN 1995-1-1 Table 8.3, theta >= 30: (10 + 5 cos) d, 15 d, (15 + 5 cos) d,
        // 15 d, (15 + 5 sin) d, 10 d.
        A a = min_a(1, 0, 350, 2, 0, 0, 0, 30);
        EXPECT_EQ(a.code, MIN_A_KLAMMER_EC);
        gleich(a, 30, 30, 40, 30, 30, 20, "EN theta 30");
        EXPECT_DOUBLE_EQ(min_a(1, 0, 350, 2, 0, 0, 0, 29.9).a1, 40); // (15 + 5) d
        EXPECT_NEAR(min_a(1, 7, 650, 2, 0, 0, 0, 45).a2, 30 * 0.85, 1e-9);
    }
    Regelwerk r(DIN);
    // DIN 1052: a2 (5 + 10 sin theta) d, a4,t (10 + 5 sin a) d, a4,c (5 + 5 sin theta) d.
    A a = min_a(1, 0, 350, 2, 0, 0, 0, 30);
    EXPECT_EQ(a.code, MIN_A_KLAMMER_DIN);
    gleich(a, 30, 20, 40, 30, 20, 15, "DIN theta 30");
    EXPECT_DOUBLE_EQ(min_a(1, 0, 350, 2, 0, 0, 0, 20).a2, 20);
}

TEST(Abstaende, Bolts)
{
    {
        Regelwerk r(EC_DEUTSCHLAND);
        // EN 1995-1-1 Table 8.4, d 12: a3,t max(7 d, 80) = 84; a3,c by the angle.
        A a = min_a(30, 0, 350, 12, 90);
        EXPECT_EQ(a.code, MIN_A_BOLZEN_EC);
        gleich(a, 48, 48, 84, 84, 48, 36, "EN 90 degrees");
        EXPECT_NEAR(min_a(30, 0, 350, 12, 150).a3c, 48, 1e-9);
        EXPECT_NEAR(min_a(30, 0, 350, 12, 60).a3c, 48, 1e-9);
        EXPECT_NEAR(min_a(30, 0, 350, 12, 45).a3c, (1 + 6 * std::sin(PI / 4)) * 12, 1e-6);
        EXPECT_NEAR(min_a(30, 0, 350, 12, 240).a3c, (1 + 6 * std::sin(PI / 3)) * 12, 1e-6);
        EXPECT_NEAR(min_a(30, 0, 350, 12, 0).a1, 60, 1e-9); // (4 + cos) d
        // A fitted bolt follows the dowel rules.
        EXPECT_EQ(min_a(30, 0, 350, 12, 0, 0, 1).code, MIN_A_STABDUEBEL_EC);
    }
    Regelwerk r(DIN);
    A a = min_a(30, 0, 350, 12, 0);
    EXPECT_EQ(a.code, MIN_A_BOLZEN_DIN);
    // DIN 1052 Table 11: a1 max((3 + 2 cos) d, 4 d) = 60; a3,c 4 d unless 7 d sin > 3 d.
    gleich(a, 60, 48, 84, 48, 36, 36, "DIN 0 degrees");
    EXPECT_NEAR(min_a(30, 0, 350, 12, 90).a3c, 84, 1e-6);
}

TEST(Abstaende, Dowels)
{
    {
        Regelwerk r(EC_EMPFOHLEN);
        // EN 1995-1-1 Table 8.5, d 8: a3,t = max(7 d, 80) = 80;
        // a3,c = max(a3,t |sin a|, 3 d) for 90..150 and 210..270, else 3 d.
        A a = min_a(29, 0, 350, 8, 0);
        EXPECT_EQ(a.code, MIN_A_STABDUEBEL_EC);
        gleich(a, 40, 24, 80, 24, 24, 24, "EN 0 degrees");
        EXPECT_NEAR(min_a(29, 0, 350, 8, 210).a3c, 40, 1e-6);   // 80 x 0.5 (not 7 d x 0.5 = 28)
        EXPECT_NEAR(min_a(29, 0, 350, 8, 90).a3c, 80, 1e-6);    // 80 x 1
        EXPECT_NEAR(min_a(29, 0, 350, 8, 160).a3c, 24, 1e-6);
        EXPECT_NEAR(min_a(29, 0, 350, 16, 240).a3c, 112 * std::sin(PI / 3), 1e-6); // a3,t = 7 d = 112
        EXPECT_NEAR(min_a(29, 0, 350, 8, 90).a4t, 32, 1e-6);    // max((2 + 2 sin) d, 3 d)
    }
    Regelwerk r(DIN);
    A a = min_a(29, 0, 350, 8, 90);
    EXPECT_EQ(a.code, MIN_A_STABDUEBEL_DIN);
    gleich(a, 24, 24, 80, 56, 24, 24, "DIN 90 degrees"); // a3,c max(7 d sin, 3 d)
}

TEST(Abstaende, Connectors)
{
    Regelwerk r(EC_EMPFOHLEN);
    // Ring connector A1 of 65 mm on a 12 mm bolt (EN 1995-1-1 Table 8.7), alpha 30:
    // a1 = (1.2 + 0.8 cos) d = 123.03 above the bolt's 58.39; a3,c = 1.2 d = 78.
    const double c = std::cos(PI / 6);
    A a = min_a(25, 0, 350, 65, 30, 0, 0, 90, 12);
    EXPECT_EQ(a.code, MIN_A_A1B1_EC);
    EXPECT_NEAR(a.a1, (1.2 + 0.8 * c) * 65, 1e-6);
    EXPECT_NEAR(a.a2, 78, 1e-6);
    EXPECT_NEAR(a.a3t, 130, 1e-6);
    EXPECT_NEAR(a.a3c, 78, 1e-6);
    EXPECT_NEAR(a.a4c, 39, 1e-6);
    // Toothed plates C1 (Table 8.8): a1 (1.2 + 0.3 cos) d, a3,t max(1.5 d, bolt).
    A b = min_a(26, 0, 350, 62, 0, 0, 0, 90, 12);
    EXPECT_EQ(b.code, MIN_A_C1C2C5_EC);
    EXPECT_NEAR(b.a1, 1.5 * 62, 1e-6);
    EXPECT_NEAR(b.a3t, 93, 1e-6);
    EXPECT_NEAR(min_a(27, 0, 350, 62, 0, 0, 0, 90, 12).a3t, 124, 1e-6); // C5 under EN: 2 d
    // A small connector never goes below its bolt: a3,t of the bolt = 84.
    EXPECT_NEAR(min_a(28, 0, 350, 30, 0, 0, 0, 90, 12).a3t, 84, 1e-6);
    EXPECT_EQ(min_a(33, 0, 350, 30, 0, 0, 0, 90, 12).code, MIN_A_C10C11_EC);
    Regelwerk din(DIN);
    EXPECT_EQ(min_a(31, 0, 350, 65, 0, 0, 0, 90, 12).code, MIN_A_A1B1_DIN);
    EXPECT_EQ(min_a(32, 0, 350, 65, 0, 0, 0, 90, 12).code, MIN_A_C1C2C5_DIN);
    EXPECT_EQ(min_a(28, 0, 350, 65, 0, 0, 0, 90, 12).code, MIN_A_C10C11_DIN);
}

TEST(Abstaende, ConnectorUnloadedEndByAngleBand)
{
    // EN 1995-1-1 Tables 8.7 (rings, shear plates; C10, C11 share it here) and
    // 8.8 (toothed plates): a3,c = 1.2 d_c for 150 <= alpha < 210, the sine
    // formula outside that band. d_c 100 on a bolt of 12, whose own a3,c
    // (Table 8.4: 4 d = 48, or (1 + 6 |sin|) d = 74.35 at 120 and 240) stays below.
    const double s120 = std::sin(120 * PI / 180);
    const struct {
        int typ;
        double grad, a3c;
    } faelle[] = {
        {25, 120, (0.4 + 1.6 * s120) * 100}, // 178.56
        {25, 150, 120},                      // 0.4 + 1.6 x 0.5 = 1.2 at the band's edge
        {25, 160, 120},                      // the formula would give 94.7
        {25, 180, 120},                      // the formula would give 40
        {31, 180, 120},
        {28, 200, 120},
        {25, 240, (0.4 + 1.6 * s120) * 100},
        {26, 120, (0.9 + 0.6 * s120) * 100}, // 141.96
        {26, 180, 120},                      // the formula would give 90
        {27, 160, 120},                      // 0.9 + 0.6 x 0.342 = 1.105
        {32, 240, (0.9 + 0.6 * s120) * 100},
    };
    for (Regel regel : ALLE) {
        Regelwerk r(regel);
        for (const auto &f : faelle)
            EXPECT_NEAR(min_a(f.typ, 0, 350, 100, f.grad, 0, 0, 90, 12).a3c, f.a3c, 1e-6)
                << name(regel) << " typ " << f.typ << " at " << f.grad;
    }
}

TEST(Abstaende, Kerto)
{
    for (Regel regel : {DIN, EC_EMPFOHLEN}) {
        Regelwerk r(regel);
        const bool ec = regel != DIN;
        // Nails in Kerto-S like softwood (no panel factor), in Kerto-Q their own row.
        A n = min_a(0, 10, 480, 3, 0);
        EXPECT_EQ(n.code, ec ? MIN_A_NAGEL_EC : MIN_A_NAGEL_DIN);
        gleich(n, 30, 15, 45, 30, 15, 15, "Kerto-S nail");
        gleich(min_a(0, 11, 480, 3, 0), 21, 15, 21, 15, 9, 9, "Kerto-Q nail");
        // Bolts and dowels.
        A b = min_a(30, 10, 480, 12, 0);
        EXPECT_EQ(b.code, ec ? MIN_A_BOLZEN_EC : MIN_A_BOLZEN_DIN);
        gleich(b, 84, 48, 105, 48, 36, 36, "Kerto-S bolt");
        gleich(min_a(29, 11, 480, 12, 90), 36, 36, 60, 48, 48, 36, "Kerto-Q dowel");
        EXPECT_NEAR(min_a(29, 10, 480, 12, 90).a3c, 105, 1e-6);
        // Large approved screws are bolts there; the user-defined ones below 6.1 mm have no rule.
        EXPECT_EQ(min_a(14, 10, 480, 8, 0).code, ec ? MIN_A_BOLZEN_EC : MIN_A_BOLZEN_DIN);
        EXPECT_EQ(min_a(43, 10, 480, 6, 0).code, MIN_A_KEINE);
        EXPECT_EQ(min_a(14, 10, 480, 6, 0).code, ec ? MIN_A_NAGEL_EC : MIN_A_NAGEL_DIN);
    }
}

TEST(Abstaende, UnknownTypesWriteNothing)
{
    Regelwerk r(EC_EMPFOHLEN);
    for (int typ : {-1, -2, 47}) {
        A a = min_a(typ, 0, 350, 4, 0);
        EXPECT_EQ(a.code, MIN_A_KEINE);
        gleich(a, U, U, U, U, U, U, "untouched");
    }
    // Null outputs are skipped.
    EXPECT_EQ(cal_min_a(0, 0, 0, 0, 0, 0, 350, 4, 0, 0, 90, 20, 60, nullptr, nullptr, nullptr, nullptr, nullptr,
                        nullptr),
              MIN_A_NAGEL_EC);
}

TEST(Abstaende, ScrewApprovals)
{
    ETA_SCHRAUBE eta;
    std::memset(&eta, 0, sizeof eta);
    eta.d = 8;
    eta.spitze = 1;
    A a;
    // SPAX with CUT tip in solid timber: 5 d, (3 + sin) d, 12 d, 12 d, (3 + 4 sin) d, 3 d.
    EXPECT_EQ(cal_min_a_SPAX_ETA_120114_cut(eta, 0, 0, 0, &a.a1, &a.a2, &a.a3t, &a.a3c, &a.a4t, &a.a4c), 1);
    gleich(a, 40, 24, 96, 96, 24, 24, "SPAX CUT");
    // Not for predrilled holes, panels or other tips.
    A b;
    EXPECT_EQ(cal_min_a_SPAX_ETA_120114_cut(eta, 1, 0, 0, &b.a1, &b.a2, &b.a3t, &b.a3c, &b.a4t, &b.a4c), 0);
    EXPECT_EQ(cal_min_a_SPAX_ETA_120114_cut(eta, 0, 4, 0, &b.a1, &b.a2, &b.a3t, &b.a3c, &b.a4t, &b.a4c), 0);
    eta.spitze = 0;
    EXPECT_EQ(cal_min_a_SPAX_ETA_120114_cut(eta, 0, 0, 0, &b.a1, &b.a2, &b.a3t, &b.a3c, &b.a4t, &b.a4c), 0);
    gleich(b, U, U, U, U, U, U, "untouched");
    // ASSY plus with a drill tip: 5 d, 2.5 d, 12 d, 5 d; small screws (3 + 2 sin) d.
    eta.spitze = 3;
    eta.d = 4;
    EXPECT_EQ(cal_min_a_ASSY_ETA_110190_plus(eta, 0, 17, PI / 2, &a.a1, &a.a2, &a.a3t, &a.a3c, &a.a4t, &a.a4c),
              1);
    gleich(a, 20, 10, 48, 20, 20, 12, "ASSY plus");
    eta.spitze = 1;
    EXPECT_EQ(cal_min_a_ASSY_ETA_110190_plus(eta, 0, 17, 0, &a.a1, &a.a2, &a.a3t, &a.a3c, &a.a4t, &a.a4c), 0);
}

TEST(Abstaende, SteelPlateHoles)
{
    double p1, e1, e2, p2;
    // EN 1993-1-8 Table 3.3 minima with d0 = d + 1: 2.2 d0, 1.2 d0, 1.2 d0, 2.4 d0.
    cal_min_a_Blech(12, 0, &p1, &e1, &e2, &p2);
    EXPECT_NEAR(p1, 28.6, 1e-9);
    EXPECT_NEAR(e1, 15.6, 1e-9);
    EXPECT_NEAR(e2, 15.6, 1e-9);
    EXPECT_NEAR(p2, 31.2, 1e-9);
    cal_min_a_Blech(12, 1, &p1, nullptr, nullptr, nullptr);
    EXPECT_NEAR(p1, 26.4, 1e-9);
}

TEST(Abstaende, BandEdgesWithAnotherPi)
{
    // An angle handed over in radians through the library's M_PI comes back
    // from degrees a hair below the whole degree (90 -> 89.99999999999996);
    // it still belongs to the band that starts there.
    auto a3c = [](int typ, double d, double grad) {
        double wert = U;
        cal_min_a(typ, 0, 0, 0, 0, 0, 350, d, 12, grad * M_PI / 180, 90, 20, 60, nullptr, nullptr, nullptr, &wert,
                  nullptr, nullptr);
        return wert;
    };
    Regelwerk r(EC_EMPFOHLEN);
    // EN 1995-1-1 Table 8.4, bolt d 12 at 90 degrees: (1 + 6 sin 90) d = 7 d = 84 (not 4 d = 48).
    EXPECT_NEAR(a3c(30, 12, 90), 84, 1e-6);
    // EN 1995-1-1 Table 8.5, dowel d 12 at 210 degrees: max(a3,t |sin|, 3 d) = max(84 x 0.5, 36) = 42.
    EXPECT_NEAR(a3c(29, 12, 210), 42, 1e-6);
    // At 150 degrees the bolt's unloaded end is 4 d = 48; the ring connector A1 (d_c 65) at
    // 30 degrees keeps 1.2 d_c = 78 (Table 8.7), above its bolt's 48.
    EXPECT_NEAR(a3c(30, 12, 150), 48, 1e-6);
    EXPECT_NEAR(a3c(25, 65, 30), 78, 1e-6);
}
