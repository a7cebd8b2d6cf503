// The design of one fastener connection: which rule it takes, the values it
// hands on, and capacities, spacings and slip moduli against hand
// calculations of EN 1995-1-1 (with the German annex where it says so) and
// DIN 1052.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <tuple>

#include "checks/verbindungsmittel.h"
#include "materials/vmlib.h"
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
    // Wood screw 5 x 100 (d1 3.5), f_u 600, C24 40 on C24 100, simplified
    // method, threaded throughout. EN 1995-1-1 8.7.1(4): d_ef = 1.1 d1 = 3.85,
    // and with d_ef <= 6 mm the nail rules (8.3.1): f_h = 0.082 x 350 x
    // 3.85^-0.3 = 19.1533 in both members ((8.15), beta 1), M_y = 0.3 x 600 x
    // 3.85^2.6 = 5990.60 N mm ((8.14)).
    // Required thicknesses with the same M_y: side 1.15 (2 sqrt(1/2) + 2)
    // sqrt(M_y / (f_h d_ef)) = 35.389 <= 40, point 1.15 (2 / sqrt 2 + 2)
    // sqrt(M_y / (f_h d_ef)) = 35.389 <= 60: k_t = 1.
    // R_k = sqrt(2 beta / (1 + beta)) sqrt(2 M_y f_h d_ef) = 939.945 N.
    Parameter_Verbindungsmittel p = anfrage(8, 5, 100, VH, C24, 40, VH, C24, 100);
    p.d1 = 3.5;
    Erg_Verbindungsmittel e = leer();
    ASSERT_EQ(cal_Verbindungsmittel(p, &e), 0);
    EXPECT_NEAR(e.Rk, 939.945, 0.01);
    EXPECT_NEAR(e.fh1k, 19.1533, 1e-4);
    EXPECT_NEAR(e.Myk, 5990.60, 0.01);
    EXPECT_NEAR(e.beta, 1.0, 1e-12);
    EXPECT_DOUBLE_EQ(e.k_t, 1.0);
    EXPECT_NEAR(e.Rd, 0.9 * 939.945 / 1.1, 0.01);
    // The slip modulus keeps the nominal diameter: K_ser = (1.2 x 350)^1.5
    // 5^0.8 / 30 = 1039.75 N/mm (Table 7.1).
    EXPECT_NEAR(e.Kser, 1039.75, 0.01);

    // A side member of 30 mm < 35.389: k_t = 30 / 35.389 = 0.847715,
    // R_k = 796.805 N.
    p.t1 = 30;
    ASSERT_EQ(cal_Verbindungsmittel(p, &e), 0);
    EXPECT_NEAR(e.k_t, 0.847715, 1e-6);
    EXPECT_NEAR(e.Rk, 796.805, 0.01);
}

namespace {

// Wood screw d x 100 (core d1), f_u 400, C24 40 mm on C24 100 mm (the point
// 60 mm deep), by the Johansen modes.
Parameter_Verbindungsmittel holzschraube(double d, double d1)
{
    Parameter_Verbindungsmittel p = anfrage(5, d, 100, VH, C24, 40, VH, C24, 100);
    p.d1 = d1;
    p.f_u = 400;
    p.verfahren = VM_VERFAHREN_GENAU;
    return p;
}

} // namespace

// Wood screws under both EN sets by the Johansen modes (EN 1995-1-1 (8.6),
// without the rope effect), C24 40 mm on C24 with the point 60 mm deep,
// f_u 400. Today's answer took the nominal diameter with half a nail's
// yield moment: 2733.3 N and 960.6 N.
TEST(VmBemessung, WoodScrewsTakeTheirEffectiveDiameter)
{
    struct Fall {
        const char *was;
        double d, d1, l_ef;
        double rk;
        int fall_k;
    };
    const Fall faelle[] = {
        // 8 x 100 (d1 5.6), threaded: d_ef = 6.16 > 6 mm, bolt rules (8.5.1):
        // f_h = 0.082 (1 - 0.01 x 6.16) 350 = 26.9321 ((8.32), alpha 0),
        // M_y = 0.3 x 400 x 6.16^2.6 = 13554.74 ((8.30)). Modes: (a) 6636.06,
        // (b) 9954.10, (c) 3552.66, (d) 2665.76, (e) 3717.24,
        // (f) 1.15 sqrt(2 x 13554.74 x 26.9321 x 6.16) = 2438.84 N.
        {"8 x 100 threaded", 8, 5.6, 100, 2438.84, 6},
        // The library's thread of 0.6 l leaves 40 mm of shank: it ends where
        // the rib begins, so the thread still governs.
        {"8 x 100 library thread", 8, 5.6, 60, 2438.84, 6},
        // 5 x 100 (d1 3.5): d_ef = 3.85 <= 6 mm, nail rules (8.3.1): f_h =
        // 0.082 x 350 x 3.85^-0.3 = 19.1533 ((8.15)), M_y = 0.3 x 400 x
        // 3.85^2.6 = 3993.73 ((8.14)). Modes: (a) 2949.61, (c) 1579.09,
        // (d) 1134.66, (f) 1.15 sqrt(2 x 3993.73 x 19.1533 x 3.85) = 882.58 N.
        {"5 x 100 threaded", 5, 3.5, 100, 882.58, 6},
        // 8 x 100 with a thread of 20 mm: the shank reaches 80 - 40 = 40 mm
        // >= 4 d = 32 into the rib, 8.7.1(3): d = 8, f_h = 0.082 x 0.92 x 350
        // = 26.404, M_y = 0.3 x 400 x 8^2.6 = 26743.31. Modes: (a) 8449.28,
        // (c) 4523.38, (d) 1.05 x 3449.44 = 3621.91, (f) 3865.45: (d) governs.
        {"8 x 100 smooth shank", 8, 5.6, 20, 3621.91, 4},
    };
    for (Regel r : {EC_EMPFOHLEN, EC_DEUTSCHLAND}) {
        Regelwerk w(r);
        for (const Fall &f : faelle) {
            Parameter_Verbindungsmittel p = holzschraube(f.d, f.d1);
            p.l_ef = f.l_ef;
            Erg_Verbindungsmittel e = leer();
            ASSERT_EQ(cal_Verbindungsmittel(p, &e), 0) << f.was << ", " << name(r);
            EXPECT_NEAR(e.Rk, f.rk, 0.01) << f.was << ", " << name(r);
            EXPECT_EQ(e.fall_k, f.fall_k) << f.was << ", " << name(r);
            // the spacings keep the nominal diameter: a screw of 8 mm is
            // placed as a bolt, a1 = (4 + cos 0) d = 40 (Table 8.4)
            if (f.d == 8) {
                EXPECT_NEAR(e.a1_2, 40.0, 1e-9) << f.was << ", " << name(r);
            }
        }
    }

    // DIN 1052 stays with the nominal diameter and the thread's half moment:
    // 8 x 100: f_h = 26.404, M_y = 0.15 x 400 x 8^2.6 = 13371.66, the modes
    // divided by their factors (1.3, 1.2, 1.1) give sqrt(2 M_y f_h d) = 2376.77
    // (/ 1.1 = 2160.70 against (d) 3141.35 / 1.2 = 2617.79); 5 x 100: f_h =
    // 17.7089, M_y = 3939.79, sqrt(2 M_y f_h d) = 835.28 N.
    Regelwerk w(DIN);
    for (const auto &[d, d1, rk] : {std::tuple{8.0, 5.6, 2376.77}, std::tuple{5.0, 3.5, 835.28}}) {
        Parameter_Verbindungsmittel p = holzschraube(d, d1);
        Erg_Verbindungsmittel e = leer();
        ASSERT_EQ(cal_Verbindungsmittel(p, &e), 0) << d;
        EXPECT_NEAR(e.Rk, rk, 0.01) << d;
        EXPECT_EQ(e.fall_k, 6) << d;
    }
}

// Under EN a threaded screw without a core diameter (0: not given) cannot be
// designed; where the shank governs it is not needed. A core that is no core
// (negative, not below d, not a number) is refused whatever governs. DIN 1052
// does not read it.
TEST(VmBemessung, WoodScrewWithoutAUsableCoreDiameterIsRefused)
{
    for (Regel r : {EC_EMPFOHLEN, EC_DEUTSCHLAND}) {
        Regelwerk w(r);
        for (double d1 : {0.0, -1.0, 8.0, 9.0, std::nan("")}) {
            Parameter_Verbindungsmittel p = holzschraube(8, d1);
            Erg_Verbindungsmittel e = leer();
            e.Rk = 123;
            EXPECT_EQ(cal_Verbindungsmittel(p, &e), 160) << d1 << ", " << name(r);
            EXPECT_DOUBLE_EQ(e.Rk, 123) << "a refused request leaves the result alone";
            // the shank reaches 80 - 40 = 40 >= 4 d into the rib
            p.l_ef = 20;
            EXPECT_EQ(cal_Verbindungsmittel(p, &e), d1 == 0.0 ? 0 : 160) << d1 << ", " << name(r);
        }
        EXPECT_STRNE(get_error_text(160), " ");

        // A request from the catalogue without its core takes the row's,
        // where the row is the screw's own diameter (8 x 100 above: 2438.84 N).
        Lies_lib_Reset();
        lib_schraube.zeilen[6].d = 8;
        lib_schraube.zeilen[6].d1 = 5.6;
        lib_schraube.zeilen[5].d = 6;
        lib_schraube.zeilen[5].d1 = 4.2;
        Parameter_Verbindungsmittel p = holzschraube(8, 0);
        p.index_d = 6;
        Erg_Verbindungsmittel e = leer();
        ASSERT_EQ(cal_Verbindungsmittel(p, &e), 0) << name(r);
        EXPECT_NEAR(e.Rk, 2438.84, 0.01) << name(r);
        p.index_d = 5;
        EXPECT_EQ(cal_Verbindungsmittel(p, &e), 160) << "another row's core is not the screw's";
        Lies_lib_Reset();
    }
    Regelwerk w(DIN);
    Erg_Verbindungsmittel e = leer();
    EXPECT_EQ(cal_Verbindungsmittel(holzschraube(8, 0), &e), 0);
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

namespace {

// Dowel 12 mm of S235 (f_u,k 360) between two C24 members 60 and 80 mm.
Parameter_Verbindungsmittel stabduebel(int verfahren)
{
    Parameter_Verbindungsmittel p = anfrage(29, 12, 0, VH, C24, 60, VH, C24, 80);
    p.stahlguete = 5; // S235 of the DIN 18800 table: f_u,k 360
    p.verfahren = verfahren;
    return p;
}

// The same dowel through an outer steel plate t1 thick in place of member 1.
Parameter_Verbindungsmittel stabduebel_blech(double t1)
{
    Parameter_Verbindungsmittel p = stabduebel(1);
    p.mat1 = 12;
    p.guete1 = 5;
    p.t1 = t1;
    return p;
}

} // namespace

TEST(VmBemessung, DowelByTheJohansenModes)
{
    Regelwerk w(EC_DEUTSCHLAND);
    // f_h,0,k = 0.082 (1 - 0.01 d) rho_k = 25.256 N/mm² (EN 1995-1-1 (8.32)),
    // alpha 0, beta 1; M_y,Rk = 0.3 f_u d^2.6 = 69070.9 N mm (8.30).
    // (8.6): a 18184.3, b 24245.8, c 8940.2, d 1.05 x ... = 7520.7,
    // e 9369.6, f 1.15 sqrt(2 beta / (1 + beta)) sqrt(2 M_y f_h d) = 7441.03.
    // Every mode takes gamma_M 1.3 of the annex: f governs (equation 6).
    Erg_Verbindungsmittel e = leer();
    ASSERT_EQ(cal_Verbindungsmittel(stabduebel(1), &e), 0);
    EXPECT_NEAR(e.Rk, 7441.03, 0.01);
    EXPECT_EQ(e.fall_k, 6);
    EXPECT_DOUBLE_EQ(e.gamma_vm, 1.3);
    EXPECT_NEAR(e.Rd, 0.9 * 7441.03 / 1.3, 0.01);
    EXPECT_EQ(e.einschlag_fall, 1);
    // K_ser = rho_m^1.5 d / 23 = 420^1.5 x 12 / 23 = 4490.84 N/mm (Table 7.1).
    EXPECT_NEAR(e.Kser, 4490.84, 0.01);
    // EN 1995-1-1 Table 8.5 at alpha 0: a1 = 5 d, a2 = 3 d, a3,t = max(7 d, 80),
    // a4,c = 3 d.
    EXPECT_NEAR(e.a1_2, 60, 1e-9);
    EXPECT_NEAR(e.a2_2, 36, 1e-9);
    EXPECT_NEAR(e.a3t_2, 84, 1e-9);
    EXPECT_NEAR(e.a4c_2, 36, 1e-9);

    // The design-value method: f_h,d = k_mod f_h / gamma_M = 17.4849,
    // M_y,d = M_y / 1.1 = 62791.7; (8.6) without the factors 1.05 / 1.15:
    // a 12589.1, b 16785.5, c 6189.4, d 5184.7, e 6354.3, f 5133.21.
    ASSERT_EQ(cal_Verbindungsmittel(stabduebel(2), &e), 0);
    EXPECT_NEAR(e.Rd, 5133.21, 0.01);
    EXPECT_EQ(e.fall_d, 6);
}

TEST(VmBemessung, OuterSteelPlateIsClassedByTheDowel)
{
    Regelwerk w(EC_DEUTSCHLAND);
    // The dowel through an outer steel plate into C24 80 mm (EN 1995-1-1
    // 8.2.3). A 4 mm plate is thin (t <= 0.5 d): (8.9) min(0.4 f_h t2 d =
    // 9698.3, 1.15 sqrt(2 M_y f_h d) = 7441.03). A 12 mm plate is thick
    // (t >= d): (8.10) min(c: f_h t2 d (sqrt(2 + 4 M_y / (f_h d t2²)) - 1) =
    // 11242.4, d: 2.3 sqrt(M_y f_h d) = 10523.2).
    Parameter_Verbindungsmittel p = stabduebel_blech(4);
    Erg_Verbindungsmittel e = leer();
    ASSERT_EQ(cal_Verbindungsmittel(p, &e), 0);
    EXPECT_EQ(e.blech_fall, 0);
    EXPECT_NEAR(e.Rk, 7441.03, 0.01);
    p.t1 = 12;
    ASSERT_EQ(cal_Verbindungsmittel(p, &e), 0);
    EXPECT_EQ(e.blech_fall, 2);
    EXPECT_NEAR(e.Rk, 2.3 * std::sqrt(69070.88 * 25.256 * 12), 0.05);
    // The plate's own spacings: 2.4 d0 and 1.2 d0 with the hole d0 = 13.
    EXPECT_NEAR(e.a1_1, 31.2, 1e-9);
    EXPECT_NEAR(e.a4c_1, 15.6, 1e-9);
    EXPECT_EQ(e.a_code1, 0);
}

TEST(VmBemessung, RopeEffectIsSetAgainstTheEmbedmentModes)
{
    Regelwerk w(EC_DEUTSCHLAND);
    // Bolt M12 (f_u 400) with a 44 mm washer, C24 20 / 80 mm, exact method.
    // The bolt bears over its hole: f_h = 0.082 (1 - 0.13) 350 = 24.969;
    // M_y = 0.3 x 400 x 12^2.6 = 76745.4 N mm. (8.6): a = f_h t1 d = 5992.56,
    // b 23970.2, c 8033.5, d 5071.92, e 9368.3, f 7798.8: d governs.
    // EN 1995-1-1 8.2.2(2): Delta R = min(F_ax,Rk / 4, 0.25 x 5071.92) =
    // 1267.98 (bolts 25 %) when the washer carries more than 4 x 1267.98.
    // d + Delta R = 6339.9 > a: the embedment mode a governs and ends at its
    // own value 5992.56.
    Parameter_Verbindungsmittel p = anfrage(30, 12, 0, VH, C24, 20, VH, C24, 80);
    p.f_u = 400;
    p.verfahren = 1;
    p.d_unterleg = 44;
    p.seilwirkung = 1;
    Erg_Verbindungsmittel e = leer();
    ASSERT_EQ(cal_Verbindungsmittel(p, &e), 0);
    ASSERT_GT(e.Raxk / 4, 0.25 * 5071.92);
    EXPECT_NEAR(e.dRk, 0.25 * 5071.92, 0.01);
    EXPECT_NEAR(e.Rk, 5992.56, 0.01);
    EXPECT_EQ(e.fall_k, 1);
    EXPECT_NEAR(e.Rd, 0.9 * 5992.56 / 1.3, 0.01);

    // With 40 mm the side member no longer governs: d = 6012.45 stays the
    // mode and gains Delta R = 0.25 x 6012.45 (a = 11985.1).
    p.t1 = 40;
    ASSERT_EQ(cal_Verbindungsmittel(p, &e), 0);
    EXPECT_EQ(e.fall_k, 4);
    EXPECT_NEAR(e.Rk, 1.25 * 6012.45, 0.02);

    // Not asked for: no increase.
    p.seilwirkung = 0;
    ASSERT_EQ(cal_Verbindungsmittel(p, &e), 0);
    EXPECT_DOUBLE_EQ(e.dRk, 0);
    EXPECT_NEAR(e.Rk, 6012.45, 0.01);
}

TEST(VmBemessung, RopeEffectOfTheSimplifiedMethod)
{
    Regelwerk w(EC_DEUTSCHLAND);
    // The wood screw above: R_k = 939.945 N plus min(F_ax,Rk / 4, 1.0 R_k)
    // (screws 100 %), added once.
    Parameter_Verbindungsmittel p = anfrage(8, 5, 100, VH, C24, 40, VH, C24, 100);
    p.d1 = 3.5;
    p.seilwirkung = 1;
    Erg_Verbindungsmittel e = leer();
    ASSERT_EQ(cal_Verbindungsmittel(p, &e), 0);
    ASSERT_GT(e.Raxk, 0);
    const double dR = std::min(e.Raxk / 4, 939.945);
    EXPECT_NEAR(e.dRk, dR, 1e-6);
    EXPECT_NEAR(e.Rk, 939.945 + dR, 0.01);
    EXPECT_NEAR(e.Rd, 0.9 * (939.945 + dR) / 1.1, 0.01);
    EXPECT_NEAR(e.FvRk, e.Rk, 1e-9);
}

TEST(VmBemessung, NailInAThinAluminiumPlateBearsInThePlate)
{
    Regelwerk w(EC_DEUTSCHLAND);
    // Nail 4 x 60 through 1 mm of EN AW-6082 T6 (f_u 310) into C24 80. The
    // nail rule gives about sqrt(2 M_y f_h d) = 1001.1 N; the plate bears
    // k1 alpha_b f_u d t = 1.66 x 0.4 x 310 x 4 x 1 = 823.36 N (EN 1999-1-1
    // Table 8.5), which governs with gamma_M2 1.25 (no aluminium block).
    Parameter_Verbindungsmittel p = anfrage(0, 4, 60, 16, 42, 1, VH, C24, 80);
    Erg_Verbindungsmittel e = leer();
    ASSERT_EQ(cal_Verbindungsmittel(p, &e), 0);
    EXPECT_DOUBLE_EQ(e.fu_alu, 310);
    EXPECT_NEAR(e.k1_alu, 1.66, 1e-12);
    EXPECT_NEAR(e.alpha_b_alu, 0.4, 1e-12);
    EXPECT_NEAR(e.Rb_alu, 823.36, 1e-6);
    EXPECT_NEAR(e.Rk, 823.36, 1e-6);
    EXPECT_EQ(e.fall_k, 30);
    EXPECT_DOUBLE_EQ(e.gamma_vm, 1.25);
    EXPECT_NEAR(e.Rd, 0.9 * 823.36 / 1.25, 1e-6);
}

TEST(VmBemessung, ConnectorsCarryTheirOwnPart)
{
    Regelwerk w(DIN);
    Lies_lib_Reset();
    lib_ringduebel_A1.zeilen[0].dc = 65;
    lib_ringduebel_A1.zeilen[0].he = 15;
    lib_scheibenduebel_C1.zeilen[0].dc = 50;
    lib_scheibenduebel_C1.zeilen[0].he = 12;

    // Ring connector A1 65 mm, h_e 15, in C24 80 / 80: both members thick
    // enough (3 h_e = 45, 5 h_e = 75), alpha 0, rho_k 350:
    // R_k = min(31.5 d_c h_e, 35 d_c^1.5) = min(30712.5, 18341.64) (DIN 1052
    // 13.3); its own factor gamma_M1: R_d = 0.9 x 18341.64 / 1.3.
    // K_ser = 0.6 d_c rho_k = 13650 N/mm (DIN 1052 Table G.1).
    Parameter_Verbindungsmittel p = anfrage(25, 65, 0, VH, C24, 80, VH, C24, 80);
    p.d_bolzen = 12;
    Erg_Verbindungsmittel e = leer();
    ASSERT_EQ(cal_Verbindungsmittel(p, &e), 0);
    EXPECT_NEAR(e.Rk_duebel, 18341.64, 0.01);
    EXPECT_DOUBLE_EQ(e.Rk, 0);
    EXPECT_DOUBLE_EQ(e.gamma_duebel, 1.3);
    EXPECT_NEAR(e.Rd_duebel, 12698.06, 0.01);
    EXPECT_NEAR(e.FvRk, 18341.64, 0.01);
    EXPECT_NEAR(e.FvRd, 12698.06, 0.01);
    EXPECT_NEAR(e.Kser, 13650, 1e-9);
    EXPECT_EQ(e.einschlag_fall, 1);

    // Toothed plate C1 50 mm with its M12 bolt in C24 60 / 60: the plate
    // 18 d_c^1.5 = 6363.96 N (t >= 3 h_e and 5 h_e), the bolt by the dowel
    // rules; F_v,Rk is their sum.
    p = anfrage(26, 50, 0, VH, C24, 60, VH, C24, 60);
    p.d_bolzen = 12;
    p.f_u = 400;
    ASSERT_EQ(cal_Verbindungsmittel(p, &e), 0);
    EXPECT_NEAR(e.Rk_duebel, 6363.96, 0.01);
    EXPECT_GT(e.Rk, 0);
    EXPECT_NEAR(e.FvRk, e.Rk + e.Rk_duebel, 1e-9);
    EXPECT_NEAR(e.FvRd, e.Rd + e.Rd_duebel, 1e-9);
    Lies_lib_Reset();
}

TEST(VmBemessung, EdgeIncreaseOfDiaphragmSheathing)
{
    Regelwerk w(EC_DEUTSCHLAND);
    // EN 1995-1-1 9.2.3.1(2): the nail of the first test along a sheathing
    // edge, 1.2 x 499.58 = 599.50 N.
    Parameter_Verbindungsmittel p = anfrage(0, 3.1, 65, OSB, 1, 15, VH, C24, 120);
    p.erhoehung_scheibe = 1;
    Erg_Verbindungsmittel e = leer();
    ASSERT_EQ(cal_Verbindungsmittel(p, &e), 0);
    EXPECT_NEAR(e.Rk, 599.50, 0.01);
    EXPECT_NEAR(e.FvRk, 599.50, 0.01);
    EXPECT_NEAR(e.Rd, 0.9 * 599.50 / 1.1, 0.01);
}

TEST(VmBemessung, UserMaterialGivesMemberOneItsKmod)
{
    Regelwerk w(EC_DEUTSCHLAND);
    // A user-defined OSB sheathing with k_mod 0.55 in service class 1 for
    // medium-term loads; the C24 rib 0.8 (EN 1995-1-1 Table 3.1).
    Parameter_Verbindungsmittel p = anfrage(0, 3.1, 65, OSB, -999, 15, VH, C24, 120);
    p.matfrei.typ = OSB;
    p.matfrei.rho_k = 550;
    p.matfrei.kmod[0][2] = 0.55;
    p.kmod_aus_kled = 1;
    p.kmod = -1;
    Erg_Verbindungsmittel e = leer();
    ASSERT_EQ(cal_Verbindungsmittel(p, &e), 0);
    EXPECT_DOUBLE_EQ(e.kmod1, 0.55);
    EXPECT_DOUBLE_EQ(e.kmod2, 0.8);
    EXPECT_NEAR(e.Rd, std::sqrt(0.55 * 0.8) * e.Rk / 1.1, 1e-9);
}

TEST(VmBemessung, ResultsInKilonewton)
{
    Regelwerk w(EC_DEUTSCHLAND);
    Parameter_Verbindungsmittel p = anfrage(8, 5, 100, VH, C24, 40, VH, C24, 100);
    p.d1 = 3.5;
    p.seilwirkung = 1;
    Erg_Verbindungsmittel n = leer(), k = leer();
    ASSERT_EQ(cal_Verbindungsmittel(p, &n), 0);
    p.in_kN = 1;
    ASSERT_EQ(cal_Verbindungsmittel(p, &k), 0);
    EXPECT_NEAR(k.Rk, n.Rk / 1000, 1e-12);
    EXPECT_NEAR(k.Rd, n.Rd / 1000, 1e-12);
    EXPECT_NEAR(k.FvRk, n.FvRk / 1000, 1e-12);
    EXPECT_NEAR(k.FvRd, n.FvRd / 1000, 1e-12);
    EXPECT_NEAR(k.Raxk, n.Raxk / 1000, 1e-12);
    EXPECT_NEAR(k.Raxd, n.Raxd / 1000, 1e-12);
    EXPECT_NEAR(k.dRk, n.dRk / 1000, 1e-12);
    // Stiffness and spacings keep their units.
    EXPECT_DOUBLE_EQ(k.Kser, n.Kser);
    EXPECT_DOUBLE_EQ(k.a1_2, n.a1_2);
}

TEST(VmBemessung, TooLongANailCountsWithTheMembersItJoins)
{
    Regelwerk w(EC_DEUTSCHLAND);
    // 200 mm through 60 + 100 mm: designed as 160 mm, the axial capacity too.
    Parameter_Verbindungsmittel p = anfrage(0, 4, 200, VH, C24, 60, VH, C24, 100);
    Erg_Verbindungsmittel lang = leer(), passend = leer();
    ASSERT_EQ(cal_Verbindungsmittel(p, &lang), 0);
    p.l = p.l_ef = 160;
    ASSERT_EQ(cal_Verbindungsmittel(p, &passend), 0);
    EXPECT_DOUBLE_EQ(lang.Rk, passend.Rk);
    EXPECT_DOUBLE_EQ(lang.Raxk, passend.Raxk);
}

TEST(VmBemessung, ApprovedScrewTakesItsProductRecord)
{
    Regelwerk w(EC_DEUTSCHLAND);
    // A user-defined SPAX screw 6 x 120: the request's own dimensions,
    // steel and washer do not count.
    Parameter_Verbindungsmittel p = anfrage(44, 6, 120, VH, C24, 40, VH, C24, 100);
    p.eta_spax.d = 6;
    p.eta_spax.d1 = 4;
    p.eta_spax.dk = 12;
    p.eta_spax.l = 120;
    p.eta_spax.l_ef = 70;
    p.eta_spax.epsilon = 90;
    p.eta_spax.d_unterleg = 30;
    p.d1 = 4;
    p.dk = 12;
    p.l_ef = 70;
    Erg_Verbindungsmittel eigen = leer(), fremd = leer();
    ASSERT_EQ(cal_Verbindungsmittel(p, &eigen), 0);
    EXPECT_GT(eigen.Rk, 0);
    p.d = 3.5;
    p.d1 = 2;
    p.dk = 7;
    p.l = 50;
    p.l_ef = 30;
    p.epsilon = 45;
    p.stahlart = 1;
    p.d_unterleg = 20;
    ASSERT_EQ(cal_Verbindungsmittel(p, &fremd), 0);
    EXPECT_DOUBLE_EQ(fremd.Rk, eigen.Rk);
    EXPECT_DOUBLE_EQ(fremd.Raxk, eigen.Raxk);
    EXPECT_DOUBLE_EQ(fremd.Kser, eigen.Kser);
    EXPECT_DOUBLE_EQ(fremd.a1_2, eigen.a1_2);
}

TEST(VmBemessung, StapleByTheJohansenModesCountsBothLegs)
{
    Regelwerk w(EC_DEUTSCHLAND);
    // Staple 1.53 x 55 (f_u 800) in C24 24 / 60, exact method: per leg as a
    // nail (EN 1995-1-1 8.4(1)) with f_h = 0.082 x 350 x d^-0.3 = 25.262 in
    // both members, M_y = 725.12 N mm and 31 mm in member 2. (8.6): a 927.6,
    // b 1198.2, c 446.3, d 355.7, e 443.6, f = 1.15 sqrt(2 M_y f_h d) = 272.27.
    // Two legs: R_k = 544.54 N.
    Parameter_Verbindungsmittel p = anfrage(1, 1.53, 55, VH, C24, 24, VH, C24, 60);
    p.f_u = 800;
    p.verfahren = 1;
    Erg_Verbindungsmittel e = leer();
    ASSERT_EQ(cal_Verbindungsmittel(p, &e), 0);
    EXPECT_NEAR(e.Rk, 544.54, 0.01);
    EXPECT_EQ(e.fall_k, 6);
    EXPECT_NEAR(e.Rd, 0.9 * 544.54 / 1.3, 0.01);
}

TEST(VmBemessung, ThickStapleInGypsumFibreBoardIsReducedByEveryMethod)
{
    Regelwerk w(EC_DEUTSCHLAND);
    // Staple 1.8 x 50 (f_u 800) through a 12.5 mm gypsum fibre board into C24,
    // per leg as a nail: f_h,1 = 7 d^-0.7 t^0.9 = 45.043 (the board's
    // approval), f_h,2 = 0.082 x 350 x d^-0.3 = 24.060, M_y = 0.3 x 800 x
    // d^2.6 = 1106.42 N mm, 37.5 mm in the rib. EN 1995-1-1 (8.6): a 1013.5,
    // b 1624.1, c 605.7, d 1.05 x ... = 385.93, e 654.7, f 406.5; two legs
    // 771.87 N, and the board's reduction of wire above 1.5 mm, x 1.5 / 1.8:
    // R_k = 643.22 N.
    Parameter_Verbindungsmittel p = anfrage(1, 1.8, 50, 9, 0, 12.5, VH, C24, 60);
    p.f_u = 800;
    p.dk = 11.2;
    p.verfahren = 1;
    Erg_Verbindungsmittel e = leer();
    ASSERT_EQ(cal_Verbindungsmittel(p, &e), 0);
    EXPECT_EQ(e.fall_k, 4);
    EXPECT_NEAR(e.Rk, 643.22, 0.01);
    EXPECT_NEAR(e.Rd, 0.9 * 643.22 / 1.3, 0.01);
    // The design-value method: f_h,d = 0.9 f_h / 1.3, M_y,d = M_y / 1.1, (8.6)
    // without 1.05 and 1.15: d = 268.33 governs; 2 x 268.33 x 1.5 / 1.8 =
    // 447.21 N.
    p.verfahren = 2;
    ASSERT_EQ(cal_Verbindungsmittel(p, &e), 0);
    EXPECT_NEAR(e.Rd, 447.21, 0.01);
}

TEST(VmBemessung, PlateBetweenThinAndThickInterpolatesDesignValues)
{
    Regelwerk w(DIN);
    // Dowel 12 (f_u 360) through an 8 mm steel plate into C24 60 mm, k_mod 0.8,
    // DIN 1052 with the G.2 factors: f_h = 25.256, M_y = 69070.9 N mm. Thin
    // (t <= d / 2): (11) 0.41421 f_h t d = 7532.19 / 1.3 = 5793.99 below (12)
    // 6470.46 / 1.1; thick (t >= d): (14) f_h t d (sqrt(2 + 4 M_y / (f_h d
    // t²)) - 1) = 9111.70 / 1.2 = 7593.08 below (13) and (15). Share of the
    // thick plate k = 2 x 8 / 12 - 1 = 1/3: R_k = 2/3 x 7532.19 + 1/3 x
    // 9111.70 = 8058.70 N; R_d = 0.8 (2/3 x 5793.99 + 1/3 x 7593.08) =
    // 5114.95 N (not 0.8 x 8058.70 / 1.2 = 5372.46 N).
    Parameter_Verbindungsmittel p = stabduebel_blech(8);
    p.t2 = 60;
    p.kmod = 0.8;
    Erg_Verbindungsmittel e = leer();
    ASSERT_EQ(cal_Verbindungsmittel(p, &e), 0);
    EXPECT_EQ(e.blech_fall, 1);
    EXPECT_EQ(e.fall_k, 28);
    EXPECT_NEAR(e.Rk, 8058.70, 0.01);
    EXPECT_NEAR(e.Rd, 5114.95, 0.01);
    // Under EN 1995-1-1 every mode has the same factor: nothing changes by
    // the mix, R_d = k_mod R_k / gamma_M.
    Regelwerk ec(EC_DEUTSCHLAND);
    ASSERT_EQ(cal_Verbindungsmittel(p, &e), 0);
    EXPECT_EQ(e.blech_fall, 1);
    EXPECT_NEAR(e.Rd, 0.8 * e.Rk / 1.3, 1e-6);
}
