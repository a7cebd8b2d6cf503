// Axial capacity by DIN 1052:2008 (233) ff. with the SPAX and ASSY approvals:
// hand calculations with rho_k = 350 kg/m³ on both sides, k_mod 0.9 and
// gamma_M 1.3 unless a case says otherwise.
#include <gtest/gtest.h>

#include <cmath>

#include "checks/axialtragfaehigkeit.h"
#include "materials/stguete.h"
#include "tests/checks/axialfall.h"
#include "tests/materials/regelwerk.h"

using namespace axialtest;
using namespace testregel;

namespace {

struct Axial {
    double R, Raxk, Raxd;
    int meldung;
    Erg_Verbindungsmittel e;
};

Axial din(const Parameter_Verbindungsmittel &p, double t_pen, double fc90k = 0)
{
    Regelwerk w(DIN);
    Axial a;
    a.e = ergebnis();
    a.e.Raxk = a.e.Raxd = -1; // what the function leaves alone stays visible
    a.R = cal_Raxk_233ff(p, t_pen, fc90k, &a.e);
    a.Raxk = a.e.Raxk;
    a.Raxd = a.e.Raxd;
    a.meldung = a.e.meldung;
    return a;
}

} // namespace

TEST(RaxkDin, SmoothNail)
{
    // f_ax = 18e-6 x 350² = 2.205; R_w = 2.205 x 3.1 x 45 = 307.5975 N;
    // R_h = 60e-6 x 350² x 7² = 7.35 x 49 = 360.15 N; R_ax,k = 307.5975 N,
    // R_ax,d = 0.9 x 307.5975 / 1.3 = 212.9521 N.
    Axial a = din(nagel(), 45);
    EXPECT_NEAR(a.R, 307.5975, 1e-9);
    EXPECT_NEAR(a.Raxk, 307.5975, 1e-9);
    EXPECT_NEAR(a.Raxd, 212.9521, 1e-4);
    EXPECT_NEAR(a.e.faxk_info, 2.205, 1e-12);
    EXPECT_NEAR(a.e.fheadk_info, 7.35, 1e-12);
    EXPECT_EQ(a.meldung, 0);

    // Deeper than 20 d = 62 mm: counted up to 62 (note 156); then the head governs.
    a = din(nagel(), 70);
    EXPECT_EQ(a.meldung, 156);
    EXPECT_NEAR(a.R, 360.15, 1e-9);
}

TEST(RaxkDin, RejectionsWriteOnlyTheCode)
{
    struct Fall {
        const char *was;
        Parameter_Verbindungsmittel p;
        double t_pen;
        int code;
    };
    Parameter_Verbindungsmittel vorgebohrt = nagel(), klammer = anfrage(1, 1.53), sonder2 = nagel(19);
    vorgebohrt.vorgebohrt = 1;
    klammer.dk = 11;
    const Fall faelle[] = {
        {"nail below 12 d = 37.2", nagel(), 30, 154},
        {"predrilled nail", vorgebohrt, 45, 1007},
        {"class 2 special nail below 8 d = 24.8", sonder2, 24, 155},
        {"staple without resin", klammer, 45, 153},
    };
    for (const Fall &f : faelle) {
        Axial a = din(f.p, f.t_pen);
        EXPECT_EQ(a.meldung, f.code) << f.was;
        EXPECT_EQ(a.R, 0) << f.was;
        EXPECT_EQ(a.Raxk, -1) << f.was;
        EXPECT_EQ(a.Raxd, -1) << f.was;
    }
}

TEST(RaxkDin, SpecialNailOnBoards)
{
    // Class 1A: R_w = 30e-6 x 350² x 3.1 x 40 = 3.675 x 124 = 455.7 N; the head
    // governs with 360.15 N. OSB 15 mm: f_head = 8, 8 x 49 = 392 N; OSB 10 mm:
    // 400 N; OSB 22 mm: its density counts as 380, 60e-6 x 380² x 49 = 424.536 N.
    Parameter_Verbindungsmittel p = nagel(16);
    EXPECT_NEAR(din(p, 45).R, 360.15, 1e-9);
    p.mat1 = 4;
    p.guete1 = 0;
    const double faelle[][2] = {{15, 392}, {10, 400}, {22, 424.536}};
    for (const auto &f : faelle) {
        p.t1 = f[0];
        Regelwerk w(DIN);
        Erg_Verbindungsmittel e = ergebnis();
        e.rho_k1 = 550;
        EXPECT_NEAR(cal_Raxk_233ff(p, 45, 0, &e), f[1], 1e-9) << f[0] << " mm";
        if (f[0] == 22) {
            EXPECT_DOUBLE_EQ(e.rho_k1, 380);
        }
    }
}

TEST(RaxkDin, ResinCoatedStaple)
{
    // d 1.53, b 11: t_pen 45 > 20 d = 30.6 (note 156); R_w = 2 x 2.205 x 1.53
    // x 30.6 = 206.4674 N; R_h = 7.35 x 1.53 x 11 = 123.7005 N. A crown at 20
    // degrees to the grain: x 0.7 = 86.59035 N (note 1010).
    Parameter_Verbindungsmittel p = anfrage(1, 1.53);
    p.dk = 11;
    p.l_ef = 40;
    p.geharzt = 1;
    Axial a = din(p, 45);
    EXPECT_EQ(a.meldung, 156);
    EXPECT_NEAR(a.R, 123.7005, 1e-9);
    p.theta1 = 20;
    a = din(p, 45);
    EXPECT_EQ(a.meldung, 1010);
    EXPECT_NEAR(a.R, 86.59035, 1e-9);
    // Wetter than 20 %: a third of f_ax, 2 x 0.73499993 x 1.53 x 30.6 = 68.8224 N;
    // the later note 1009 overwrites 156.
    p.theta1 = 90;
    p.holzfeuchte = 25;
    a = din(p, 45);
    EXPECT_EQ(a.meldung, 1009);
    EXPECT_NEAR(a.R, 2 * 2.205 * 0.3333333 * 1.53 * 30.6, 1e-9);
}

TEST(RaxkDin, WoodScrew)
{
    // Screw 1A, d 8, dk 14: R_w = 60e-6 x 350² x 8 x 60 = 3528 N, R_h = 7.35 x
    // 196 = 1440.6 N. Under a steel plate the withdrawal alone: 3528 N. At 30
    // degrees the length is t_pen = 60 (not l_ef = 100) and k_e = 0.25 + 4/3 x
    // 0.75 = 1.25: 7.35 x 8 x 60 / 1.25 = 2822.4 N.
    Parameter_Verbindungsmittel p = anfrage(2, 8);
    p.dk = 14;
    p.l_ef = 60;
    EXPECT_NEAR(din(p, 60).R, 1440.6, 1e-9);
    p.mat1 = 12;
    p.t1 = 5;
    EXPECT_NEAR(din(p, 60).R, 3528, 1e-9);
    p.l_ef = 100;
    p.epsilon = 30;
    EXPECT_NEAR(din(p, 60).R, 2822.4, 1e-6);
}

TEST(RaxkDin, SpaxScrews)
{
    // SPAX 11, d 8, dk 15, l_ef 80, t_pen 100: R_w = 80 x 12 x 8 = 7680 N,
    // R_h = 10 x 15² = 2250 N; on 15 mm OSB 8 x 225 = 1800 N.
    Parameter_Verbindungsmittel p = anfrage(11, 8);
    p.dk = 15;
    p.l_ef = 80;
    p.t1 = 30;
    Axial a = din(p, 100);
    EXPECT_NEAR(a.R, 2250, 1e-9);
    EXPECT_NEAR(a.Raxd, 0.9 * 2250 / 1.3, 1e-9);
    EXPECT_NEAR(a.e.fheadk_info, 10, 1e-12);
    p.mat1 = 4;
    p.guete1 = 0;
    p.t1 = 15;
    EXPECT_NEAR(din(p, 100).R, 1800, 1e-9);
    // Member 1 thinner than 1.2 d = 9.6: nothing, without a code.
    p.mat1 = 0;
    p.t1 = 8;
    a = din(p, 100);
    EXPECT_EQ(a.R, 0);
    EXPECT_EQ(a.Raxk, 0);
    EXPECT_EQ(a.meldung, 0);
    // Axis at 20 degrees to the grain: code 1013, nothing.
    p.t1 = 30;
    p.epsilon = 20;
    a = din(p, 100);
    EXPECT_EQ(a.meldung, 1013);
    EXPECT_EQ(a.Raxk, 0);

    // SPAX 13 (full thread), l_ef 150, t1 60: the thread in member 1,
    // 12 x 8 x 60 = 5760 N, holds more than the head (2250 N); the point side
    // 12 x 8 x 100 = 9600 N.
    p = anfrage(13, 8);
    p.dk = 15;
    p.l_ef = 150;
    p.t1 = 60;
    EXPECT_NEAR(din(p, 100).R, 5760, 1e-9);

    // Stainless SPAX d 6 under a steel plate: R_w = 12 x 6 x 120 = 8640 N is cut
    // to the approval's tension 7100 N; the steel design value 7100 / 1.25.
    p = anfrage(11, 6);
    p.stahlart = 1;
    p.l_ef = 120;
    p.mat1 = 12;
    p.t1 = 5;
    a = din(p, 120);
    EXPECT_NEAR(a.R, 7100, 1e-9);
    EXPECT_NEAR(a.Raxd, 5680, 1e-9);
}

TEST(RaxkDin, SteelTensionGovernsOnlyWhereItsDesignValueIsTheSmaller)
{
    // SPAX d 8 under a steel plate: R_w = 12 x 8 x l_ef (DIN 1052 (233) with
    // the approval's f_ax), cut to the approval's tension 17000 N. Design
    // values each with their own factor: timber 0.9 R_w / 1.3, steel
    // R_t / 1.25 = 13600 N; the smaller governs.
    const struct {
        double l_ef, Raxd;
    } faelle[] = {
        {190, 0.9 * 18240 / 1.3}, // 12627.7 N below the steel's 13600 N
        {250, 17000 / 1.25},      // 0.9 x 24000 / 1.3 = 16615.4 N above it
    };
    for (const auto &f : faelle) {
        Parameter_Verbindungsmittel p = anfrage(11, 8);
        p.dk = 15;
        p.l_ef = f.l_ef;
        p.mat1 = 12;
        p.t1 = 8;
        Axial a = din(p, f.l_ef);
        EXPECT_NEAR(a.Raxk, 17000, 1e-9) << f.l_ef;
        EXPECT_NEAR(a.Raxd, f.Raxd, 1e-9) << f.l_ef;
    }
}

TEST(RaxkDin, AssyScrews)
{
    // ASSY 15, d 8, dk 14, t1 22: f_ax = 80e-6 x 350² = 9.8; R_w = 9.8 x 8 x 100
    // = 7840 N, R_h = 8e-5 x 350² x 14² = 1920.8 N, R_g = 9.8 x 8 x 22 =
    // 1724.8 N; R_ax,k = 1920.8 N. ASSY 14 without washer relies on the thread
    // in member 1: 1724.8 N; with a 30 mm washer 9.8 x 900 = 8820 N, so the
    // point side governs: 7840 N.
    Parameter_Verbindungsmittel p = anfrage(15, 8);
    p.dk = 14;
    p.t1 = 22;
    p.l_ef = 190;
    EXPECT_NEAR(din(p, 100).R, 1920.8, 1e-9);
    p.typ = 14;
    EXPECT_NEAR(din(p, 100).R, 1724.8, 1e-9);
    p.d_unterleg = 30;
    EXPECT_NEAR(din(p, 100).R, 7840, 1e-9);
    p.epsilon = 25;
    Axial a = din(p, 100);
    EXPECT_EQ(a.meldung, 1015);
    EXPECT_EQ(a.Raxk, 0);
}

TEST(RaxkDin, BoltsAndConnectors)
{
    // Bolt d 12 with the standard washer of 44 mm: A = 1550 mm², f_c,90,k 2.5:
    // 3875 N. Under a steel plate without the washer rule the steel alone:
    // pi x 144 / 4 x 400 = 45238.93 N (f_u given, not reduced), with grade
    // S235 (f_u,k 360): pi x 144 / 4 x 360 / 1.25 = 32572.03 N.
    Parameter_Verbindungsmittel p = anfrage(30, 12);
    p.d_unterleg = 44;
    p.f_u = 400;
    EXPECT_NEAR(din(p, 100, 2.5).R, 3875, 1e-9);
    p.mat1 = 12;
    p.t1 = 10;
    EXPECT_NEAR(din(p, 100, 2.5).R, 45238.93, 0.01);
    p.stahlguete = STGUETE_EC3 | 0;
    EXPECT_NEAR(din(p, 100, 2.5).R, 32572.03, 0.01);
    p.unterleg_bei_blech = 1;
    EXPECT_NEAR(din(p, 100, 2.5).R, 3875, 1e-9);
    // Without a washer there is nothing to bear on.
    p = anfrage(30, 12);
    p.f_u = 400;
    EXPECT_EQ(din(p, 100, 2.5).R, 0);

    // Connector C5 on a 16 mm bolt, washer 58 mm: A = 2735.61 mm², 6839.03 N.
    p = anfrage(27, 65);
    p.d_bolzen = 16;
    p.d_unterleg = 58;
    EXPECT_NEAR(din(p, 100, 2.5).R, 6839.03, 0.01);

    // No axial capacity under DIN 1052: Simpson fasteners, user-defined
    // approved screws, dowels, connectors without a bolt.
    for (int typ : {45, 46, 43, 44, 29, 25, 31}) {
        p = anfrage(typ, 8);
        p.dk = 14;
        p.l_ef = 60;
        p.d_unterleg = 44;
        EXPECT_EQ(din(p, 60, 2.5).R, 0) << typ;
    }
}

TEST(RaxkDin, BoltTensionByEn1993WithSteelBlock)
{
    // With an EC3 block the bolt fails in its thread: EN 1993-1-8 Table 3.4,
    // F_t,Rk = 0.9 f_ub A_s = 0.9 x 400 x 84.3 = 30348 N (M12), F_t,Rd =
    // 30348 / 1.25 = 24278.4 N, not the shank area pi 12² / 4.
    MitStahlblock stahl;
    Parameter_Verbindungsmittel p = anfrage(30, 12);
    p.d_unterleg = 44;
    p.f_u = 400;
    p.mat1 = 12;
    p.t1 = 10;
    Axial a = din(p, 100, 2.5);
    EXPECT_NEAR(a.R, 30348, 1e-6);
    EXPECT_NEAR(a.Raxd, 24278.4, 1e-6);
    // The washer governs: 3875 N, design 0.9 x 3875 / 1.3 = 2682.69 N.
    p.unterleg_bei_blech = 1;
    a = din(p, 100, 2.5);
    EXPECT_NEAR(a.R, 3875, 1e-9);
    EXPECT_NEAR(a.Raxd, 0.9 * 3875 / 1.3, 1e-9);
}

TEST(RaxkDin, NoNumberOutOfZeroInput)
{
    // A zero diameter, head or angle and zero partial factors give finite
    // results; nothing divides by zero.
    Regelwerk w(DIN);
    for (int typ : {0, 1, 2, 11, 13, 14, 15, 16, 30, 27}) {
        Parameter_Verbindungsmittel p = anfrage(typ, 0);
        p.geharzt = 1;
        p.epsilon = 0;
        p.gamma_M1 = p.gamma_M2 = 0;
        p.mat1 = 4;
        p.t1 = 5;
        Erg_Verbindungsmittel e = ergebnis();
        const double R = cal_Raxk_233ff(p, 0, 0, &e);
        EXPECT_TRUE(std::isfinite(R)) << typ;
        EXPECT_TRUE(std::isfinite(e.Raxd)) << typ;
        EXPECT_TRUE(std::isfinite(e.fheadk_info)) << typ;
    }
    EXPECT_EQ(cal_Raxk_233ff(nagel(), 45, 0, nullptr), 0);
}
