// Slip moduli, washers, predrilling diameters, material class numbers and the
// presets of user-defined approved screws.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "checks/vmhilfen.h"
#include "tests/materials/regelwerk.h"

using namespace testregel;
using std::pow;

namespace {

// C24 is grade 5 of the softwood table (rho_k 350) under both rule sets.
const int C24 = 5;

double kser(int typ, int vb, double d, int mat1, int g1, int mat2 = 0, int g2 = C24)
{
    return cal_Verbindungsmittel_Kser(typ, vb, d, mat1, g1, 20, mat2, g2, 60, nullptr);
}

} // namespace

TEST(Kser, PinFasteners)
{
    {
        Regelwerk r(DIN);
        // DIN 1052 Table G.1, nail not predrilled: rho^1.5 d^0.8 / 25
        // = 350^1.5 x 4^0.8 / 25 = 6547.9 x 3.0314 / 25 = 794.0 N/mm.
        EXPECT_NEAR(kser(0, 0, 4, 0, C24), 794.0, 0.05);
        // Beside a steel plate: rho of the timber, doubled: 1588.0.
        EXPECT_NEAR(kser(0, 0, 4, 12, 0), 1588.0, 0.1);
        // Dowel d 12: rho^1.5 d / 20 = 6547.9 x 12 / 20 = 3928.7, predrilled or not.
        EXPECT_NEAR(kser(29, 0, 12, 0, C24), 3928.7, 0.05);
        EXPECT_NEAR(kser(29, 1, 12, 0, C24), 3928.7, 0.05);
        EXPECT_NEAR(kser(0, 1, 4, 0, C24), pow(350, 1.5) * 4 / 20, 1e-9);
        // Two densities: rho = sqrt(350 x 550) = 438.7 (C24 on OSB).
        EXPECT_NEAR(kser(0, 0, 4, 4, 0), pow(std::sqrt(350.0 * 550), 1.5) * pow(4, 0.8) / 25, 1e-9);
        // Staples: 2 rho^1.5 d^0.8 / 60 (two legs).
        EXPECT_NEAR(kser(1, 0, 1.5, 0, C24), 2 * pow(350, 1.5) * pow(1.5, 0.8) / 60, 1e-9);
        EXPECT_DOUBLE_EQ(kser(-1, 0, 4, 0, C24), 0.0); // glued
    }
    for (Regel regel : {EC_EMPFOHLEN, EC_DEUTSCHLAND}) {
        Regelwerk r(regel);
        // EN 1995-1-1 Table 7.1 with rho_m = 1.2 rho_k = 420:
        // 420^1.5 x 4^0.8 / 30 = 8607.4 x 3.0314 / 30 = 869.8 N/mm.
        EXPECT_NEAR(kser(0, 0, 4, 0, C24), 869.8, 0.05) << name(regel);
        EXPECT_NEAR(kser(29, 0, 12, 0, C24), pow(420, 1.5) * 12 / 23, 1e-9);
        EXPECT_NEAR(kser(1, 0, 1.5, 0, C24), 2 * pow(420, 1.5) * pow(1.5, 0.8) / 80, 1e-9);
    }
}

TEST(Kser, Connectors)
{
    const struct {
        int typ;
        double d, din, ec;
    } faelle[] = {
        // DIN 1052 Table G.1 / EN 1995-1-1 Table 7.1 (rho_m = 420).
        {25, 65, 0.6 * 350 * 65, 0.5 * 420 * 65},  {31, 65, 0.6 * 350 * 65, 0.5 * 420 * 65},
        {26, 62, 0.3 * 350 * 62, 0.375 * 420 * 62}, {27, 62, 0.3 * 350 * 62, 0.375 * 420 * 62},
        {32, 62, 0.3 * 350 * 62, 0.375 * 420 * 62}, {28, 50, 0.45 * 350 * 50, 0.5 * 420 * 50},
        {33, 50, 0.45 * 350 * 50, 0.5 * 420 * 50},
    };
    for (const auto &f : faelle) {
        {
            Regelwerk r(DIN);
            EXPECT_NEAR(kser(f.typ, 0, f.d, 0, C24), f.din, 1e-9) << f.typ;
        }
        Regelwerk r(EC_EMPFOHLEN);
        EXPECT_NEAR(kser(f.typ, 0, f.d, 0, C24), f.ec, 1e-9) << f.typ;
    }
    // An unknown density counts as 0 and gives no slip modulus.
    Regelwerk r(DIN);
    EXPECT_DOUBLE_EQ(kser(0, 0, 4, 15, 0), 0.0);
}

TEST(Kser, Washers)
{
    const struct {
        double d;
        int kind;
        double scheibe;
    } faelle[] = {
        {0.1, 0, 20},  {4.49, 0, 20}, {4.5, 0, -1}, {4.7, 0, -1},  {5, 0, 22},   {8, 0, 28},   {10, 0, 34},
        {13.0, 0, 44}, {13.01, 0, 50}, {15, 0, 50}, {17, 0, 56},   {18, 0, -1},  {19, 0, 72},  {21, 0, -1},
        {25, 0, 85},   {29, 0, 105},  {31, 0, 105}, {31.01, 0, -1}, {10, 1, 33}, {12, 1, 42},  {8, 2, 25},
        {12, 2, -1},   {6, 3, 18},    {13, 3, 40},  {8, 4, -1},    {8, -1, -1},
    };
    for (const auto &f : faelle)
        EXPECT_DOUBLE_EQ(get_d_unterleg_Tab(f.d, f.kind), f.scheibe) << f.d << " / " << f.kind;
}

TEST(Kser, AssyPredrillingAndMaterialClasses)
{
    EXPECT_DOUBLE_EQ(cal_Assy_d_Vorbohrung(1, 8.05), 6.0);
    EXPECT_DOUBLE_EQ(cal_Assy_d_Vorbohrung(0, 8.05), 5.0);
    EXPECT_DOUBLE_EQ(cal_Assy_d_Vorbohrung(0, 9), -1.0);
    EXPECT_DOUBLE_EQ(cal_Assy_d_Vorbohrung(1, 4.5), 3.5);
    EXPECT_DOUBLE_EQ(cal_Assy_d_Vorbohrung(2, 14), 8.0);

    EXPECT_EQ(get_scheibe_alpha(0, 0.5), 6);
    EXPECT_EQ(get_scheibe_alpha(17, 1.0), 7);
    EXPECT_EQ(get_scheibe_alpha(4, -0.99), 2);
    EXPECT_EQ(get_scheibe_alpha(6, 2), 3);
    EXPECT_EQ(get_scheibe_alpha(9, 0), 5);
    EXPECT_EQ(get_scheibe_alpha(-11, 9), 5);
    EXPECT_EQ(get_scheibe_alpha(12, 0), -1);
    EXPECT_EQ(get_scheibe_alpha(-13, 0), -1);
}

TEST(Kser, ScrewPresets)
{
    Parameter_Verbindungsmittel p;
    std::memset(&p, 0, sizeof p);
    p.typ = 43;
    p.d = 5;
    p.d_unterleg = 30;
    p.eta_assy = ETA_SCHRAUBE{};
    p.eta_assy.d = 8;
    p.eta_assy.d1 = 5;
    p.eta_assy.dk = 10;
    p.eta_assy.l = 100;
    p.eta_assy.l_ef = 20;
    p.eta_assy.epsilon = 45;
    p.eta_assy.stahlart = 1;
    p.eta_assy.d_unterleg = 28;
    p.eta_assy.mit_unterleg = 1;
    p.eta_spax = p.eta_assy;
    p.eta_spax.mit_unterleg = 0;

    Parameter_Verbindungsmittel q = p;
    init_Parameter_Verbindungsmittel_Assy_ETA_11_0190(&q);
    EXPECT_DOUBLE_EQ(q.d, 8);
    EXPECT_DOUBLE_EQ(q.d1, 5);
    EXPECT_DOUBLE_EQ(q.dk, 10);
    EXPECT_DOUBLE_EQ(q.l, 100);
    EXPECT_DOUBLE_EQ(q.l_ef, 20);
    EXPECT_DOUBLE_EQ(q.epsilon, 45);
    EXPECT_EQ(q.stahlart, 1);
    EXPECT_DOUBLE_EQ(q.d_unterleg, 28);
    // The SPAX preset leaves an ASSY request alone.
    Parameter_Verbindungsmittel s = p;
    init_Parameter_Verbindungsmittel_Spax_ETA_12_0114(&s);
    EXPECT_EQ(std::memcmp(&s, &p, sizeof p), 0);
    // Type 44 without washer.
    s.typ = 44;
    init_Parameter_Verbindungsmittel_Spax_ETA_12_0114(&s);
    EXPECT_DOUBLE_EQ(s.d, 8);
    EXPECT_DOUBLE_EQ(s.d_unterleg, -1);
    // A catalogue ASSY screw (14) is not touched even with product data present.
    Parameter_Verbindungsmittel k = p;
    k.typ = 14;
    Parameter_Verbindungsmittel vorher = k;
    init_Parameter_Verbindungsmittel_Assy_ETA_11_0190(&k);
    EXPECT_EQ(std::memcmp(&k, &vorher, sizeof k), 0);
}
