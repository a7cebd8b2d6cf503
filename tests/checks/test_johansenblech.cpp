// Fasteners through steel and aluminium plates by the Johansen modes of
// EN 1995-1-1 8.2.3: thin (8.9), thick (8.10) and inner plates (8.11) and double
// shear (8.13), the linear interpolation between thin and thick plates of
// 8.2.3(1), with the equations and factors of DIN 1052 G.2 (11 .. 29), against
// hand calculations.
#include <gtest/gtest.h>

#include <cmath>

#include "checks/johansen.h"
#include "checks/johansenblech.h"
#include "checks/stahlblech.h"
#include "checks/verbindungsmittel.h"
#include "tests/materials/regelwerk.h"

using namespace testregel;

namespace {

// A bolt d 12 (fitted, so it bears over d), f_u 800 (M_y = 0.3 x 800 x 12^2.6 =
// 153490.8), through a steel plate t1 into timber t2 60 whose density gives
// f_h = 0.082 x 0.88 x rho = 20.
Parameter_Verbindungsmittel bolzen(double t_blech, int n = 1)
{
    Parameter_Verbindungsmittel p{};
    p.typ = 30;
    p.d = 12;
    p.d_ax = 12;
    p.passbolzen = 1;
    p.stahlguete = -1;
    p.f_u = 800;
    p.n_scherfugen = n;
    p.verfahren = VM_VERFAHREN_GENAU;
    p.mat1 = 12;
    p.mat2 = 0;
    p.guete2 = 5;
    p.t1 = t_blech;
    p.t2 = 60;
    p.gamma_M1 = 1.3;
    p.gamma_M2 = 1.3;
    p.gamma_M_stahl = 1.1;
    return p;
}

Erg_Verbindungsmittel holz()
{
    Erg_Verbindungsmittel e{};
    e.rho_k2 = 20 / (0.082 * 0.88);
    e.kmod2 = 0.8;
    return e;
}

// A wood screw of diameter d, f_u 600, 80 long through a 6 mm plate into C24.
Parameter_Verbindungsmittel holzschraube(double d)
{
    Parameter_Verbindungsmittel p = bolzen(6);
    p.typ = 2;
    p.d = p.d_ax = d;
    p.f_u = 600;
    p.passbolzen = 0;
    p.l = 80;
    return p;
}

} // namespace

TEST(JohansenBlech, OuterPlateSingleShearDin)
{
    Regelwerk r(DIN);
    // Y = sqrt(2 x 153490.8 x 20 x 12) = 8583.45.
    // 4 mm (thin): (11) (sqrt 2 - 1) x 20 x 60 x 12 = 5964.68 / 1.3 = 4588.21 < (12) Y / 1.1
    // = 7803.14: mode 11, R_k = 5964.68, design level 4588.21.
    Erg_Verbindungsmittel e = holz();
    EXPECT_EQ(cal_Rk_Stabduebel_G2_BL_aussen(bolzen(4), &e), 0);
    EXPECT_EQ(e.fall_k, 11);
    EXPECT_EQ(e.blech_fall, BLECH_DUENN);
    EXPECT_NEAR(e.Rk, 5964.68, 0.01);
    EXPECT_NEAR(e.Rd, 4588.21, 0.01);
    EXPECT_DOUBLE_EQ(e.gamma_vm, 1.3);
    EXPECT_NEAR(e.fh2k, 20, 1e-9);
    EXPECT_NEAR(e.Myk, 153490.85, 0.01);
    EXPECT_DOUBLE_EQ(e.f_uk, 800);
    EXPECT_EQ(e.meldung, 0);
    // 12 mm (thick): (13) 14400 / 1.3 = 11076.9; (14) 14400 (sqrt(2 + 4 x 153490.8 /
    // (20 x 12 x 3600)) - 1) = 9308.04 / 1.2 = 7756.70; (15) sqrt 2 Y / 1.1 = 11035.30:
    // mode 14, R_k = 9308.04.
    e = holz();
    cal_Rk_Stabduebel_G2_BL_aussen(bolzen(12), &e);
    EXPECT_EQ(e.fall_k, 14);
    EXPECT_EQ(e.blech_fall, BLECH_DICK);
    EXPECT_NEAR(e.Rk, 9308.04, 0.01);
    EXPECT_DOUBLE_EQ(e.gamma_vm, 1.2);
    // 8 mm: between, k = 2 x 8 / 12 - 1 = 1/3; each part keeps its own factor:
    // R_k = 2/3 x 5964.68 + 1/3 x 9308.04 = 7079.13 (EN 8.2.3(1)), reported as 28;
    // design level 2/3 x 4588.21 + 1/3 x 7756.70 = 5644.37.
    e = holz();
    cal_Rk_Stabduebel_G2_BL_aussen(bolzen(8), &e);
    EXPECT_EQ(e.fall_k, 28);
    EXPECT_EQ(e.blech_fall, BLECH_ZWISCHEN);
    EXPECT_NEAR(e.Rk, 7079.13, 0.01);
    EXPECT_NEAR(e.Rd, 5644.37, 0.01);
    // The interpolation is linear in the plate thickness: 6 mm (k 0) and 10 mm (k 2/3).
    e = holz();
    cal_Rk_Stabduebel_G2_BL_aussen(bolzen(10), &e);
    EXPECT_NEAR(e.Rk, 1.0 / 3 * 5964.68 + 2.0 / 3 * 9308.04, 0.01);
    e = holz();
    cal_Rk_Stabduebel_G2_BL_aussen(bolzen(6), &e);
    EXPECT_EQ(e.blech_fall, BLECH_DUENN);
    EXPECT_NEAR(e.Rk, 5964.68, 0.01);
}

TEST(JohansenBlech, OuterPlateSingleShearEc5)
{
    Regelwerk r(EC_DEUTSCHLAND);
    // Thin plate by EN (8.9 a): 0.4 f_h t d = 0.4 x 20 x 60 x 12 = 5760 (/ 1.3 = 4430.77)
    // against (8.9 b) 1.15 Y / 1.3 = 7593.05: mode 11, R_k = 5760.
    Erg_Verbindungsmittel e = holz();
    cal_Rk_Stabduebel_G2_BL_aussen(bolzen(4), &e);
    EXPECT_EQ(e.fall_k, 11);
    EXPECT_NEAR(e.Rk, 5760.0, 1e-6);
    EXPECT_NEAR(e.Rd, 4430.77, 0.01);
    EXPECT_DOUBLE_EQ(e.gamma_vm, 1.3);
    // Thick: (8.10 c) 14400, (d) 9308.04, (e) 1.15 sqrt 2 Y = 13959.66, all / 1.3: mode 14.
    e = holz();
    cal_Rk_Stabduebel_G2_BL_aussen(bolzen(12), &e);
    EXPECT_EQ(e.fall_k, 14);
    EXPECT_NEAR(e.Rk, 9308.04, 0.01);
    // Between: 2/3 x 5760 + 1/3 x 9308.04 = 6942.68.
    e = holz();
    cal_Rk_Stabduebel_G2_BL_aussen(bolzen(8), &e);
    EXPECT_NEAR(e.Rk, 6942.68, 0.01);
    // The design-value function takes 0.4 as well, without factors: k_mod 0.8, gamma_M 1.3:
    // f_h,d = 12.3077, 0.4 x 12.3077 x 60 x 12 = 3544.62 < sqrt(2 x 153490.8 / 1.1 x 12.3077 x 12).
    e = holz();
    EXPECT_EQ(cal_Rd_Stabduebel_G2_BL_aussen(bolzen(4), &e), 0);
    EXPECT_EQ(e.fall_d, 11);
    EXPECT_NEAR(e.Rd, 3544.62, 0.01);
    EXPECT_NEAR(e.fh2d, 12.3077, 1e-4);
    EXPECT_NEAR(e.Myd, 139537.13, 0.01);
}

TEST(JohansenBlech, DesignValuesDin)
{
    Regelwerk r(DIN);
    // k_mod 0.8, gamma_M 1.3, gamma_M,steel 1.1: f_h,d = 12.3077, M_y,d = 139537.1;
    // (11) (sqrt 2 - 1) x 12.3077 x 720 = 3670.57 < (12) 6420.06: R_d = 3670.57.
    Erg_Verbindungsmittel e = holz();
    cal_Rd_Stabduebel_G2_BL_aussen(bolzen(4), &e);
    EXPECT_EQ(e.fall_d, 11);
    EXPECT_NEAR(e.Rd, 3670.57, 0.01);
    EXPECT_EQ(e.blech_fall, BLECH_DUENN);
}

TEST(JohansenBlech, OuterPlatesDoubleShear)
{
    Regelwerk r(DIN);
    // E = 0.5 f_h t2 d / 1.3 against one hinge Y / 1.1 = 7803.14 (thin) or two
    // sqrt 2 Y / 1.1 = 11035.30 (thick).
    struct Fall {
        double t_blech, t2;
        int gl;
        double rk;
    };
    const Fall faelle[] = {
        {4, 83, 19, 9960.0},    // E = 9960 / 1.3 = 7661.5 < 7803.1
        {4, 86, 20, 8583.45},   // E = 10320 / 1.3 = 7938.5 > 7803.1 (1.7 % apart)
        {12, 117, 21, 14040.0}, // E = 14040 / 1.3 = 10800 < 11035.3
        {12, 122, 22, 12138.8}, // E = 14640 / 1.3 = 11261.5 > 11035.3
        // 8 mm: thin 20 (8583.45), thick 24 (12138.8): 2/3 x 8583.45 + 1/3 x 12138.8
        {8, 125, 24, 9768.57},
        {8, 100, 23, 2.0 / 3 * 8583.45 + 1.0 / 3 * 12000},
    };
    for (const Fall &f : faelle) {
        Parameter_Verbindungsmittel p = bolzen(f.t_blech, 2);
        p.t2 = f.t2;
        Erg_Verbindungsmittel e = holz();
        cal_Rk_Stabduebel_G2_BL_aussen(p, &e);
        EXPECT_EQ(e.fall_k, f.gl) << f.t_blech << " " << f.t2;
        EXPECT_NEAR(e.Rk, f.rk, 0.05) << f.t_blech << " " << f.t2;
    }
    // Other shear planes: mode 19 with nothing.
    Erg_Verbindungsmittel e = holz();
    cal_Rk_Stabduebel_G2_BL_aussen(bolzen(4, 3), &e);
    EXPECT_EQ(e.fall_k, 19);
    EXPECT_EQ(e.Rk, 0.0);
}

TEST(JohansenBlech, PlateClassAndSteel)
{
    Regelwerk r(DIN);
    // Aluminium needs 3^(1/3) d = 17.307 for a thick plate with d 12.
    Parameter_Verbindungsmittel p = bolzen(17.31);
    p.mat1 = 16;
    Erg_Verbindungsmittel e = holz();
    cal_Rk_Stabduebel_G2_BL_aussen(p, &e);
    EXPECT_EQ(e.blech_fall, BLECH_DICK);
    p.t1 = 17.0;
    cal_Rk_Stabduebel_G2_BL_aussen(p, &e);
    EXPECT_EQ(e.blech_fall, BLECH_ZWISCHEN);
    // A diameter never set classifies with the fastener's own.
    p = bolzen(4);
    p.d_ax = 0;
    cal_Rk_Stabduebel_G2_BL_aussen(p, &e);
    EXPECT_EQ(e.blech_fall, BLECH_DUENN);
    // A dowel always takes the strength of its steel grade: FK 8.8 800, none the default 360.
    p = bolzen(4);
    p.typ = 29;
    p.f_u = 500;
    p.stahlguete = 27;
    cal_Rk_Stabduebel_G2_BL_aussen(p, &e);
    EXPECT_DOUBLE_EQ(e.f_uk, 800);
    p.stahlguete = -1;
    cal_Rk_Stabduebel_G2_BL_aussen(p, &e);
    EXPECT_DOUBLE_EQ(e.f_uk, 360);
    // A bolt only when a grade is given.
    p.typ = 30;
    cal_Rk_Stabduebel_G2_BL_aussen(p, &e);
    EXPECT_DOUBLE_EQ(e.f_uk, 500);
    // A toothed-plate connector designs its bolt (d_bolzen) with the grade's strength.
    p.typ = 28;
    p.d = 50;
    p.d_bolzen = 12;
    p.stahlguete = 27;
    e = holz();
    cal_Rk_Stabduebel_G2_BL_aussen(p, &e);
    EXPECT_DOUBLE_EQ(e.f_uk, 800);
    EXPECT_NEAR(e.Rk, 5964.68, 0.01);
    // Special nails of load class 3 count a 2 mm steel plate as thick.
    p = bolzen(2);
    p.typ = 22;
    p.d = p.d_ax = 6;
    p.l = 60;
    e = holz();
    e.t_einschlag = 58;
    cal_Rk_Stabduebel_G2_BL_aussen(p, &e);
    EXPECT_EQ(e.blech_fall, BLECH_DICK);
}

TEST(JohansenBlech, WoodScrewThroughThickPlate)
{
    Regelwerk r(DIN);
    // Wood screw d 6, f_u 600 through a 6 mm plate (thick) into C24 t2 60 (74 mm deep: the
    // timber's 60 count). f_h = 0.082 x 350 x 6^-0.3 = 16.766; thread M_y,t = 0.15 x 600 x
    // 6^2.6 = 9493.7, shank M_y,s = 18987.4. (13) 16.766 x 60 x 6 = 6035.86 / 1.3 = 4642.97;
    // (14) with the shank: 2936.52 / 1.2 = 2447.10. (15): A = sqrt 2 sqrt(2 M_y,s f_h d) =
    // 2764.12, B = sqrt 2 sqrt((M_y,s + M_y,t) f_h d) = 2393.80, C = f_h d s + sqrt 2
    // sqrt(2 M_y,t f_h d); B / (d f_h) = 23.796.
    Parameter_Verbindungsmittel p = holzschraube(6);
    Erg_Verbindungsmittel e = holz();
    e.rho_k2 = 350;
    e.t_einschlag = 74;
    // l_ef 50: s = 80 - 6 - 50 = 24 > 23.796: (15) = min(A, C) = 2764.12 / 1.1 = 2512.84 > (14).
    p.l_ef = 50;
    cal_Rk_Stabduebel_G2_BL_aussen(p, &e);
    EXPECT_EQ(e.fall_k, 14);
    EXPECT_NEAR(e.Rk, 2936.52, 0.01);
    EXPECT_NEAR(e.Myk, 9493.71, 0.01);
    // l_ef 52: s = 22 < 23.796: (15) = min(A, B, C) = 2393.80 / 1.1 = 2176.18 < (14).
    p.l_ef = 52;
    cal_Rk_Stabduebel_G2_BL_aussen(p, &e);
    EXPECT_EQ(e.fall_k, 15);
    EXPECT_NEAR(e.Rk, 2393.80, 0.01);
    // The thread starts in the plate (l_ef 50, l 50): s = -6 is taken as it is,
    // C = 16.766 x 6 x (-6) + sqrt 2 sqrt(2 x 9493.7 x 16.766 x 6) = 1350.94.
    p.l = 50;
    p.l_ef = 50;
    cal_Rk_Stabduebel_G2_BL_aussen(p, &e);
    EXPECT_EQ(e.fall_k, 15);
    EXPECT_NEAR(e.Rk, 1350.94, 0.01);
}

TEST(JohansenBlech, WoodScrewThroughThickPlateUnderEn)
{
    // The screw above (d 6, d1 4.2) as the design hands it under EN: a pin of d_ef = 1.1 x 4.2
    // = 4.62 (EN 1995-1-1 8.7.1(4)), one yield moment 0.3 x 600 x 4.62^2.6 = 9623.69 ((8.14)),
    // f_h = 0.082 x 350 x 4.62^-0.3 = 18.1338 ((8.15)); the 6 mm plate is thick (>= d_ef).
    // (8.10): (c) 18.1338 x 60 x 4.62 = 5026.69; (d) 5026.69 (sqrt(2 + 4 x 9623.69 /
    // (18.1338 x 4.62 x 3600)) - 1) = 2305.45; (e) 2.3 sqrt(9623.69 x 18.1338 x 4.62) = 2065.21
    // governs. The thread length no longer splits the screw into shank and thread: the same
    // value where the thread starts in the plate.
    for (Regel regel : {EC_EMPFOHLEN, EC_DEUTSCHLAND}) {
        Regelwerk r(regel);
        Parameter_Verbindungsmittel p = holzschraube(4.62);
        for (double l_ef : {50.0, 52.0, 80.0}) {
            p.l_ef = l_ef;
            Erg_Verbindungsmittel e = holz();
            e.rho_k2 = 350;
            e.t_einschlag = 74;
            cal_Rk_Stabduebel_G2_BL_aussen(p, &e);
            EXPECT_EQ(e.fall_k, 15) << name(regel) << " " << l_ef;
            EXPECT_EQ(e.blech_fall, BLECH_DICK);
            EXPECT_NEAR(e.Rk, 2065.21, 0.01) << name(regel) << " " << l_ef;
            EXPECT_NEAR(e.Myk, 9623.69, 0.01);
        }
    }
}

TEST(JohansenBlech, NoPenetrationNoNumberFault)
{
    Regelwerk r(EC_DEUTSCHLAND);
    // A nail whose penetration was never stored (t_p = 0): (14) would divide by 0.
    // Nothing reaches the timber: R_k = 0, finite, and the note says so.
    Parameter_Verbindungsmittel p = bolzen(2);
    p.typ = 0;
    p.d = p.d_ax = 4;
    p.f_u = 600;
    p.l = 60;
    Erg_Verbindungsmittel e = holz();
    cal_Rk_Stabduebel_G2_BL_aussen(p, &e);
    EXPECT_EQ(e.Rk, 0.0);
    EXPECT_EQ(e.meldung, 157);
    cal_Rd_Stabduebel_G2_BL_aussen(p, &e);
    EXPECT_EQ(e.Rd, 0.0);
    // No record: nothing written, no fault.
    EXPECT_EQ(cal_Rk_Stabduebel_G2_BL_aussen(p, nullptr), 0);
    EXPECT_EQ(cal_Rd_Stabduebel_G2_BL_aussen(p, nullptr), 0);
}

TEST(JohansenBlech, InnerPlate)
{
    const double rho = 20 / (0.082 * 0.88); // f_h = 20 for d 12
    {
        Regelwerk r(DIN);
        // Dowel d 12, f_u 400 (M_y 76745.4) in timber t1 60 each side:
        // (16) 14400 / 1.3 = 11076.9; (17) 14400 (sqrt(2 + 4 x 76745.4 / (20 x 12 x 3600)) - 1)
        // = 7699.67 / 1.2 = 6416.40; (18) sqrt 2 sqrt(2 x 76745.4 x 20 x 12) = 8583.45 / 1.1 =
        // 7803.14: mode 17.
        Erg_Verbindungsmittel e{};
        EXPECT_EQ(cal_Rk_Stabduebel_G2_BL_innen(VM_VERFAHREN_GENAU, 12, 29, 0, 0, 0, 0, 0, 60, rho, 0, 5, 400, &e),
                  17);
        EXPECT_EQ(e.fall_k, 17);
        EXPECT_NEAR(e.Rk, 7699.67, 0.01);
        EXPECT_NEAR(e.Rd, 6416.40, 0.01);
        EXPECT_DOUBLE_EQ(e.gamma_vm, 1.2);
        EXPECT_NEAR(e.fh1k, 20, 1e-9);
        EXPECT_EQ(e.meldung, 0);
        // t1 150: (17) 15630.2 / 1.2 = 13025.2 > (18) 7803.1: two hinges, R_k = 8583.45.
        EXPECT_EQ(cal_Rk_Stabduebel_G2_BL_innen(VM_VERFAHREN_GENAU, 12, 29, 0, 0, 0, 0, 0, 150, rho, 0, 5, 400, &e),
                  18);
        EXPECT_NEAR(e.Rk, 8583.45, 0.01);
        // Design: k_mod 0.8, gamma_M 1.3, steel 1.1: f_h,d = 12.3077, M_y,d = 69768.6;
        // (16) 8861.54, (17) 5219.33, (18) 6420.06: R_d = 5219.33 with mode 17.
        e = Erg_Verbindungsmittel{};
        EXPECT_EQ(cal_Rd_Stabduebel_G2_BL_innen(1.3, 0, 1.1, 0.8, 12, 29, 0, 0, 0, 0, 0, 60, rho, 0, 5, 400, &e), 0);
        EXPECT_EQ(e.fall_d, 17);
        EXPECT_NEAR(e.Rd, 5219.33, 0.01);
        EXPECT_NEAR(e.fh1d, 12.3077, 1e-4);
        EXPECT_NEAR(e.Myd, 69768.57, 0.01);
    }
    Regelwerk r(EC_DEUTSCHLAND);
    // EN (8.11 h): 2.3 sqrt(M_y f_h d) = 1.15 x 8583.45 = 9870.97 with t1 150.
    Erg_Verbindungsmittel e{};
    cal_Rk_Stabduebel_G2_BL_innen(VM_VERFAHREN_GENAU, 12, 29, 0, 0, 0, 0, 0, 150, rho, 0, 5, 400, &e);
    EXPECT_EQ(e.fall_k, 18);
    EXPECT_NEAR(e.Rk, 9870.97, 0.01);
    EXPECT_DOUBLE_EQ(e.gamma_vm, 1.3);
    // The rope effect comes off the embedment mode: t1 10: (16) 2400 - 1000 = 1400.
    e = Erg_Verbindungsmittel{};
    e.dRk = 1000;
    cal_Rk_Stabduebel_G2_BL_innen(VM_VERFAHREN_GENAU, 12, 29, 0, 0, 0, 0, 0, 10, rho, 0, 5, 400, &e);
    EXPECT_EQ(e.fall_k, 16);
    EXPECT_NEAR(e.Rk, 1400, 1e-6);
}
