// The design of one fastener connection: which rule it takes, the values it
// hands on, and capacities, spacings and slip moduli against hand
// calculations of EN 1995-1-1 (with the German annex where it says so) and
// DIN 1052.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "checks/verbindungsmittel.h"
#include "tests/materials/regelwerk.h"

using namespace testregel;

namespace {

const int OSB = 4, VH = 0, C24 = 5;

// A fastener between member 1 and member 2 in single shear, k_mod 0.9
// given directly, partial factors 1.3 / 1.3 / 1.1, steel f_u 600, no washer.
Parameter_Verbindungsmittel anfrage(int typ, double d, double l, int mat1, int guete1, double t1, int mat2,
                                    int guete2, double t2)
{
    Parameter_Verbindungsmittel p;
    std::memset(&p, 0, sizeof p);
    p.typ = typ;
    p.d = d;
    p.l = l;
    p.l_ef = l;
    p.mat1 = mat1;
    p.guete1 = guete1;
    p.t1 = t1;
    p.mat2 = mat2;
    p.guete2 = guete2;
    p.t2 = t2;
    p.n_scherfugen = 1;
    p.n_gruppe = 1;
    p.stahlguete = -1;
    p.NKL1 = p.NKL2 = 1;
    p.KLED = 2;
    p.epsilon = p.theta1 = p.theta2 = 90;
    p.gamma_M1 = p.gamma_M2 = 1.3;
    p.gamma_M_stahl = 1.1;
    p.d_unterleg = -1;
    p.f_u = 600;
    p.kmod = 0.9;
    return p;
}

Erg_Verbindungsmittel leer()
{
    Erg_Verbindungsmittel e;
    std::memset(&e, 0, sizeof e);
    return e;
}

} // namespace

TEST(VmBemessung, NailThroughOsbIntoTimberBySimplifiedMethod)
{
    Regelwerk w(EC_DEUTSCHLAND);
    // Nail 3.1 x 65, f_u 600, OSB 15 mm (rho_k 550) on C24 120 mm (rho_k 350).
    // M_y = 0.3 f_u d^2.6 = 3410.46 N mm (EN 1995-1-1 (8.14));
    // f_h,1 = 65 d^-0.7 t^0.1 = 38.598 (8.22), f_h,2 = 0.082 rho d^-0.3 = 20.440
    // (8.15), beta = 0.52955. The panel needs K = max(7 d, 1.15 (2 sqrt(beta /
    // (1 + beta)) + 2) sqrt(M_y / (f_h,1 d))) = max(21.7, 19.50) = 21.7 > 15, so
    // k_t = 15 / 21.7 = 0.69124; the point reaches 50 mm > t_2,req = 1.15 (2 /
    // sqrt(1 + beta) + 2) sqrt(M_y / (f_h,2 d)) = 30.52 mm.
    // R_k = A k_t sqrt(2 M_y f_h,1 d) with A = 0.8 for OSB = 499.58 N (the
    // simplified method with panels, DIN 1052 (226)); R_d = 0.9 R_k / 1.1.
    Parameter_Verbindungsmittel p = anfrage(0, 3.1, 65, OSB, 1, 15, VH, C24, 120);
    Erg_Verbindungsmittel e = leer();
    ASSERT_EQ(cal_Verbindungsmittel(p, &e), 0);
    EXPECT_NEAR(e.Rk, 499.584, 0.01);
    EXPECT_NEAR(e.k_t, 0.691244, 1e-5);
    EXPECT_NEAR(e.k_platte, 0.8, 1e-12);
    EXPECT_DOUBLE_EQ(e.gamma_vm, 1.1);
    EXPECT_NEAR(e.Rd, 408.750, 0.01);
    EXPECT_NEAR(e.FvRk, e.Rk, 1e-9);
    EXPECT_NEAR(e.FvRd, e.Rd, 1e-9);
    EXPECT_NEAR(e.t_einschlag, 50, 1e-9);
    EXPECT_DOUBLE_EQ(e.rho_k1, 550);
    EXPECT_DOUBLE_EQ(e.rho_k2, 350);
    // K_ser = rho_m^1.5 d^0.8 / 30 with rho_m = 1.2 sqrt(550 x 350) = 526.50
    // (EN 1995-1-1 Table 7.1, 7.1(2)): 995.55 N/mm.
    EXPECT_NEAR(e.Kser, 995.55, 0.01);
    // The rib, EN 1995-1-1 Table 8.2, no predrilling, rho_k <= 420, alpha 0:
    // a1 = 10 d, a2 = 5 d, a3,t = 15 d, a3,c = 10 d, a4,t = a4,c = 5 d.
    EXPECT_NEAR(e.a1_2, 31.0, 1e-9);
    EXPECT_NEAR(e.a2_2, 15.5, 1e-9);
    EXPECT_NEAR(e.a3t_2, 46.5, 1e-9);
    EXPECT_NEAR(e.a3c_2, 31.0, 1e-9);
    EXPECT_NEAR(e.a4t_2, 15.5, 1e-9);
    EXPECT_NEAR(e.a4c_2, 15.5, 1e-9);
}

TEST(VmBemessung, StapleThroughOsbIntoTimber)
{
    Regelwerk w(EC_DEUTSCHLAND);
    // Staple 1.53 x 55 (f_u raised to 800), OSB 15 on C24: M_y = 0.3 x 800 x
    // d^2.6 = 725.12 N mm; f_h,1 = 65 d^-0.7 15^0.1 = 63.276, f_h,2 = 25.262.
    // K = max(7 d = 10.71, 9.66) <= 15 and t_2,req = 18.38 <= 40: k_t = 1.
    // Both legs with A = 0.8: R_k = 2 x 0.8 sqrt(2 M_y f_h,1 d) = 599.52 N.
    Parameter_Verbindungsmittel p = anfrage(1, 1.53, 55, OSB, 1, 15, VH, C24, 120);
    p.f_u = 500;
    p.dk = 11.2;
    Erg_Verbindungsmittel e = leer();
    ASSERT_EQ(cal_Verbindungsmittel(p, &e), 0);
    EXPECT_NEAR(e.Rk, 599.521, 0.01);
    EXPECT_DOUBLE_EQ(e.f_uk, 800);
    EXPECT_NEAR(e.Rd, 0.9 * 599.521 / 1.1, 0.01);
    // K_ser of a staple: 2 rho_m^1.5 d^0.8 / 80 (EN 1995-1-1 Table 7.1) = 424.41.
    EXPECT_NEAR(e.Kser, 424.41, 0.01);

    // A crown at less than 30 degrees to the grain: 70 % (EN 1995-1-1 8.4(3)).
    p.theta1 = p.theta2 = 20;
    ASSERT_EQ(cal_Verbindungsmittel(p, &e), 0);
    EXPECT_NEAR(e.Rk, 0.7 * 599.521, 0.01);
    EXPECT_NEAR(e.Rd, 0.9 * 0.7 * 599.521 / 1.1, 0.01);
}

TEST(VmBemessung, WoodScrewInTimber)
{
    Regelwerk w(EC_DEUTSCHLAND);
    // Wood screw 5 x 100, f_u 600, C24 40 on C24 100: f_h = 0.082 x 350 x
    // 5^-0.3 = 17.709 in both members (beta 1). The side member needs
    // 1.15 (2 sqrt(1/2) + 2) sqrt(60 d^2.6 / (f_h d)) = 26.19 <= 40, the point
    // 1.15 (2 / sqrt 2 + 2) sqrt(0.3 f_u d^2.6 / (f_h d)) = 45.36 <= 60: k_t = 1.
    // The thread's M_y = 0.15 f_u d^2.6 = 5909.69 N mm;
    // R_k = sqrt(2 beta / (1 + beta)) sqrt(2 M_y f_h d) = 1023.00 N.
    Parameter_Verbindungsmittel p = anfrage(8, 5, 100, VH, C24, 40, VH, C24, 100);
    Erg_Verbindungsmittel e = leer();
    ASSERT_EQ(cal_Verbindungsmittel(p, &e), 0);
    EXPECT_NEAR(e.Rk, 1023.005, 0.01);
    EXPECT_NEAR(e.beta, 1.0, 1e-12);
    EXPECT_NEAR(e.Rd, 0.9 * 1023.005 / 1.1, 0.01);
    // K_ser = (1.2 x 350)^1.5 5^0.8 / 30 = 1039.75 N/mm (Table 7.1).
    EXPECT_NEAR(e.Kser, 1039.75, 0.01);
}

TEST(VmBemessung, NailUnderDin1052)
{
    Regelwerk w(DIN);
    // The same nail as above: DIN 1052 (226) gives the same R_k = 499.58 N with
    // gamma_M 1.1 of the simplified method; K_ser = rho_k^1.5 d^0.8 / 25 with
    // rho_k = sqrt(550 x 350) (DIN 1052 Table G.1) = 908.81 N/mm.
    Parameter_Verbindungsmittel p = anfrage(0, 3.1, 65, OSB, 1, 15, VH, C24, 120);
    Erg_Verbindungsmittel e = leer();
    ASSERT_EQ(cal_Verbindungsmittel(p, &e), 0);
    EXPECT_NEAR(e.Rk, 499.584, 0.01);
    EXPECT_DOUBLE_EQ(e.gamma_vm, 1.1);
    EXPECT_NEAR(e.Kser, 908.81, 0.01);
}

TEST(VmBemessung, RejectedInputLeavesTheResultAlone)
{
    Regelwerk w(DIN);
    Parameter_Verbindungsmittel p = anfrage(0, 3.1, 65, VH, C24, 22, VH, C24, 120);
    Erg_Verbindungsmittel e = leer();
    e.Rk = 123;
    e.Kser = 456;
    // DIN 1052 7.2.3(1): a solid-timber side member of 22 mm < 24 mm.
    EXPECT_EQ(cal_Verbindungsmittel(p, &e), 21);
    EXPECT_DOUBLE_EQ(e.Rk, 123);
    EXPECT_DOUBLE_EQ(e.Kser, 456);
}

TEST(VmBemessung, TooLittlePenetrationEndsTheDesign)
{
    Regelwerk w(EC_DEUTSCHLAND);
    Erg_Verbindungsmittel e = leer();
    // 3.1 x 25 through 15 mm of OSB: 10 mm in the rib < 4 d = 12.4 -> 8; the
    // densities, spacings and slip modulus stay in the result.
    Parameter_Verbindungsmittel p = anfrage(0, 3.1, 25, OSB, 1, 15, VH, C24, 120);
    EXPECT_EQ(cal_Verbindungsmittel(p, &e), 8);
    EXPECT_DOUBLE_EQ(e.rho_k2, 350);
    EXPECT_GT(e.Kser, 0);
    EXPECT_GT(e.a1_2, 0);
    EXPECT_DOUBLE_EQ(e.Rk, 0);
    // A nail shorter than the panel is thick does not reach the rib at all.
    p.l = 14;
    EXPECT_EQ(cal_Verbindungsmittel(p, &e), 6);
    // Double shear whose point stops in the middle member: too short (7).
    p = anfrage(0, 3.1, 90, VH, C24, 50, VH, C24, 60);
    p.n_scherfugen = 2;
    EXPECT_EQ(cal_Verbindungsmittel(p, &e), 7);
    // No diameter or no length: no capacity can be had.
    p = anfrage(0, 0, 65, OSB, 1, 15, VH, C24, 120);
    EXPECT_EQ(cal_Verbindungsmittel(p, &e), 4);
    p = anfrage(0, 3.1, 0, OSB, 1, 15, VH, C24, 120);
    EXPECT_EQ(cal_Verbindungsmittel(p, &e), 6);
}
