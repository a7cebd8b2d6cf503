// Axial capacity by EN 1995-1-1 with the German annex and the SPAX and ASSY
// approvals, and the compression capacity of those screws: hand calculations
// with C24 (rho_k = 350 kg/m³) on both sides, k_mod 0.9 and gamma_M 1.3 unless
// a case says otherwise.
#include <gtest/gtest.h>

#include <cmath>

#include "checks/axialtragfaehigkeit.h"
#include "tests/checks/axialfall.h"
#include "tests/materials/regelwerk.h"

using namespace axialtest;
using namespace testregel;

namespace {

Erg_Verbindungsmittel ec5(const Parameter_Verbindungsmittel &p, double t_pen, double fc90k = 0,
                          Regel regel = EC_DEUTSCHLAND)
{
    Regelwerk w(regel);
    Erg_Verbindungsmittel e = ergebnis();
    e.Raxk = e.Raxd = -1; // what the function leaves alone stays visible
    const double R = cal_Raxk_EC5(p, t_pen, fc90k, &e);
    if (e.Raxk != -1) {
        EXPECT_DOUBLE_EQ(R, e.Raxk);
    }
    return e;
}

} // namespace

TEST(RaxkEc5, SmoothNail)
{
    // EN 1995-1-1 (8.25), (8.26) with the annex's head value: f_ax = 20e-6 x 350²
    // = 2.45, R_aus = 2.45 x 3.1 x 45 = 341.775 N; f_head = 70e-6 x 350² =
    // 8.575, R_kopf = 8.575 x 49 = 420.175 N; R_ax,k = 341.775 N, R_ax,d = 0.9 x
    // 341.775 / 1.3.
    Erg_Verbindungsmittel e = ec5(nagel(), 45);
    EXPECT_NEAR(e.Rax_aus, 341.775, 1e-9);
    EXPECT_NEAR(e.Rax_kopf, 420.175, 1e-9);
    EXPECT_NEAR(e.Raxk, 341.775, 1e-9);
    EXPECT_NEAR(e.Raxk_EC, 341.775, 1e-9);
    EXPECT_NEAR(e.Raxd, 0.9 * 341.775 / 1.3, 1e-9);
    EXPECT_NEAR(e.lef_spitze, 45, 1e-12);
    EXPECT_NEAR(e.faxk, 2.45, 1e-12);
    EXPECT_DOUBLE_EQ(e.k_ax, 1);
    EXPECT_EQ(e.stahl_massgebend, 0);
    // 8 d <= t_pen = 31 < 12 d: both x (31 / 12.4 - 2) = 0.5, EN 8.3.2(7):
    // 117.7225 N.
    EXPECT_NEAR(ec5(nagel(), 31).Raxk, 117.7225, 1e-9);
    // Below 8 d = 24.8: code 149, nothing else written.
    e = ec5(nagel(), 20);
    EXPECT_EQ(e.meldung, 149);
    EXPECT_EQ(e.Raxk, -1);
    // Under a steel plate the withdrawal counts whatever the head.
    Parameter_Verbindungsmittel p = nagel();
    p.mat1 = 12;
    p.t1 = 3;
    p.dk = 0;
    EXPECT_NEAR(ec5(p, 45).Raxk, 341.775, 1e-9);
    // Predrilled: refused under the German annex (148), not with the
    // recommended values.
    p = nagel();
    p.vorgebohrt = 1;
    EXPECT_EQ(ec5(p, 45).meldung, 148);
    EXPECT_NEAR(ec5(p, 45, 0, EC_EMPFOHLEN).Raxk, 341.775, 1e-9);
}

TEST(RaxkEc5, StaplesOnlyUnderTheGermanAnnex)
{
    // Resin-coated, crowns at 90 degrees: l_st = min(40, 45, 20 x 1.53 = 30.6);
    // R_aus = 2 x 40e-6 x 350² x 1.53 x 30.6 = 458.82 N; R_kopf = 8.575 x 11 x
    // 1.53 = 144.31725 N.
    Parameter_Verbindungsmittel p = anfrage(1, 1.53);
    p.dk = 11;
    p.l_ef = 40;
    p.geharzt = 1;
    Erg_Verbindungsmittel e = ec5(p, 45);
    EXPECT_NEAR(e.Rax_aus, 2 * 4.9 * 1.53 * 30.6, 1e-9);
    EXPECT_NEAR(e.Raxk, 144.31725, 1e-9);
    EXPECT_EQ(ec5(p, 45, 0, EC_EMPFOHLEN).Raxk, 0);
    // Without resin: 2 f_ax d l with f_ax of the class table, 2 x 2.45 x 1.53 x
    // 30.6 = 229.41 N, and the head; a crown at 20 degrees takes 70 %.
    p.geharzt = 0;
    p.theta2 = 20;
    e = ec5(p, 45);
    EXPECT_NEAR(e.Rax_aus, 0.7 * 2 * 2.45 * 1.53 * 30.6, 1e-9);
    EXPECT_NEAR(e.Raxk, 0.7 * 144.31725, 1e-9);
    // Too short (below 12 d = 18.36): 151. Under 6 mm OSB: nothing, no code.
    e = ec5(p, 18);
    EXPECT_EQ(e.meldung, 151);
    p.mat1 = 4;
    p.guete1 = 0;
    p.t1 = 6;
    e = ec5(p, 45);
    EXPECT_EQ(e.meldung, 0);
    EXPECT_EQ(e.Raxk, -1);
}

TEST(RaxkEc5, SpecialNails)
{
    // Class 1A under the recommended values has no head value: nothing, unless a
    // steel plate holds the head: R_aus = 30e-6 x 350² x 3.1 x 40 = 455.7 N.
    Parameter_Verbindungsmittel p = nagel(16);
    EXPECT_EQ(ec5(p, 45, 0, EC_EMPFOHLEN).Raxk, 0);
    p.mat1 = 12;
    p.t1 = 3;
    EXPECT_NEAR(ec5(p, 45, 0, EC_EMPFOHLEN).Raxk, 455.7, 1e-9);
    // A profiled length below 8 d = 24.8: x (l / 2 d - 3); l 20: 3.675 x 3.1 x
    // 20 x (20 / 6.2 - 3) = 51.45 N.
    p.l_ef = 20;
    EXPECT_NEAR(ec5(p, 45).Raxk, 51.45, 1e-9);
    // Below 6 d = 18.6: code 150, no withdrawal, the rest still written.
    Erg_Verbindungsmittel e = ec5(p, 18);
    EXPECT_EQ(e.meldung, 150);
    EXPECT_EQ(e.Rax_aus, 0);
    EXPECT_EQ(e.Raxk, 0);
    // Head in boards: 12 to 20 mm 8 (8 x 49 = 392 N); up to 12 mm 400 N; class
    // D to F in boards above 20 mm 14.44 (x 49 = 707.56 N; the withdrawal of
    // 1A D is 30e-6 x 350² x 3.1 x 40 = 455.7 N).
    p = nagel(16);
    p.mat1 = 4;
    p.guete1 = 0;
    const double faelle[][2] = {{15, 392}, {10, 400}};
    for (const auto &f : faelle) {
        p.t1 = f[0];
        EXPECT_NEAR(ec5(p, 45).Raxk, f[1], 1e-9) << f[0];
    }
    p.typ = 34;
    p.t1 = 22;
    e = ec5(p, 45);
    EXPECT_NEAR(e.fheadk, 14.44, 1e-12);
    EXPECT_NEAR(e.Raxk, 455.7, 1e-9);
}

TEST(RaxkEc5, SimpsonNails)
{
    // d 4, l = min(50, 40) = 40: f_ax = min((1 + 1.5 x 4/40) x 6.125 x 350/350,
    // (10.92 - 0.0158 x 4 - 0.0968 x 40) (350/320)²) = min(7.04375, 8.3559) =
    // 7.04375; R_aus = 7.04375 x 4 x 40 = 1127 N, only through a plate.
    Parameter_Verbindungsmittel p = anfrage(45, 4);
    p.l_ef = 50;
    EXPECT_EQ(ec5(p, 40).Raxk, 0);
    p.mat1 = 12;
    p.t1 = 2;
    EXPECT_NEAR(ec5(p, 40).Raxk, 1127, 1e-9);
}

TEST(RaxkEc5, WoodScrews)
{
    // EN 1995-1-1 (8.39): f_ax = 0.52 x 8^-0.5 x 60^-0.1 x 350^0.8 = 13.2403;
    // (8.40a) with k_d = min(8/8, 1) = 1 (d1/d = 0.7): R_aus = 13.2403 x 8 x 60 =
    // 6355.34 N; head 60e-6 x 350² x 14² = 1440.6 N.
    Parameter_Verbindungsmittel p = anfrage(2, 8);
    p.d1 = 5.6;
    p.dk = 14;
    p.l_ef = 60;
    Erg_Verbindungsmittel e = ec5(p, 60);
    EXPECT_NEAR(e.faxk, 13.2403, 1e-4);
    EXPECT_NEAR(e.Rax_aus, 6355.34, 0.01);
    EXPECT_DOUBLE_EQ(e.kd, 1);
    EXPECT_NEAR(e.Raxk, 1440.6, 1e-9);
    // A washer wider than the head bears with 3 f_c,90,k (8.5.2(2)): 3 x 2.5 x
    // pi/4 (40² - 9²) = 8947.65 N.
    p.d_unterleg = 40;
    e = ec5(p, 60, 2.5);
    EXPECT_NEAR(e.Rax_kopf, 8947.65, 0.01);
    EXPECT_NEAR(e.Raxk, 6355.34, 0.01);
    // d = 5 lies outside 6 to 12 mm: k_d is not applied.
    p = anfrage(2, 5);
    p.d1 = 3.5;
    p.dk = 10;
    p.l_ef = 40;
    e = ec5(p, 40);
    EXPECT_EQ(e.kd, 0);
    EXPECT_NEAR(e.Rax_aus, 0.52 * std::pow(5, -0.5) * std::pow(40, -0.1) * std::pow(350, 0.8) * 5 * 40, 1e-9);
    // Below 6 d: 152.
    EXPECT_EQ(ec5(p, 29).meldung, 152);
}

TEST(RaxkEc5, SpaxScrews)
{
    // d 8, d1 5, dk 15, l_ef 80, t_pen 100, t1 30: R_aus = (350/350)^0.8 x 8 x 12
    // x 80 = 7680 N (the approval's tension 17000 N does not govern); head
    // 27 - 15 = 12: 12 x 225 = 2700 N.
    Parameter_Verbindungsmittel p = anfrage(11, 8);
    p.d1 = 5;
    p.dk = 15;
    p.l_ef = 80;
    p.t1 = 30;
    Erg_Verbindungsmittel e = ec5(p, 100);
    EXPECT_NEAR(e.Rax_aus, 7680, 1e-9);
    EXPECT_NEAR(e.Raxk, 2700, 1e-9);
    EXPECT_NEAR(e.lef_spitze, 80, 1e-12);
    EXPECT_NEAR(e.Rc_aus_k, 7680, 1e-9); // the compression block is filled too
    // A head three times its width deep in the member (t1 45 / 15): x 1.3,
    // 15.6 x 225 = 3510 N.
    p.t1 = 45;
    EXPECT_NEAR(ec5(p, 100).Raxk, 3510, 1e-9);
    // The recommended values know no SPAX band: nothing.
    EXPECT_EQ(ec5(p, 100, 0, EC_EMPFOHLEN).Raxk, 0);
    // Full thread (13), l_ef 150: the thread inside member 1, l_h = 150 - 100 =
    // 50: 12 x 8 x 50 = 4800 N, holds more than the head.
    p.typ = 13;
    p.t1 = 30;
    p.l_ef = 150;
    e = ec5(p, 100);
    EXPECT_NEAR(e.lef_kopfseite, 50, 1e-12);
    EXPECT_NEAR(e.Raxk, 4800, 1e-9);

    // Admission, first failing rule wins.
    struct Fall {
        const char *was;
        int mat1;
        double t1;
        int mat2;
        double t2, eps;
        int code;
    } faelle[] = {
        {"plywood member 1 of 5 mm", 6, 5, 0, 100, 90, 144},
        {"OSB member 2 of 7 mm", 0, 30, 4, 7, 90, 145},
        {"member 1 below 1.2 d", 0, 9, 0, 100, 90, 146},
        {"member 2 below 1.2 d", 0, 30, 0, 9, 90, 147},
        {"10 degrees in timber", 0, 30, 0, 100, 10, 1014},
        {"20 degrees", 0, 30, 0, 100, 20, 1013},
        {"10 degrees between plate and OSB", 12, 5, 4, 30, 10, 1013},
    };
    for (const Fall &f : faelle) {
        p = anfrage(11, 8);
        p.d1 = 5;
        p.dk = 15;
        p.l_ef = 80;
        p.mat1 = f.mat1;
        p.t1 = f.t1;
        p.mat2 = f.mat2;
        p.t2 = f.t2;
        p.guete1 = f.mat1 == 0 ? 5 : 0;
        p.guete2 = f.mat2 == 0 ? 5 : 0;
        p.epsilon = f.eps;
        e = ec5(p, 100);
        EXPECT_EQ(e.meldung, f.code) << f.was;
        EXPECT_EQ(e.Raxk, -1) << f.was;
    }

    // Stainless d 6 through a steel plate: 12 x 6 x 120 = 8640 N above the
    // approval's 7100 N: steel governs, R_ax,d = 7100 / 1.25 = 5680 N.
    p = anfrage(11, 6);
    p.d1 = 4;
    p.dk = 12;
    p.stahlart = 1;
    p.l_ef = 120;
    p.mat1 = 12;
    p.t1 = 8;
    e = ec5(p, 120);
    EXPECT_EQ(e.stahl_massgebend, 1);
    EXPECT_NEAR(e.Raxk, 7100, 1e-9);
    EXPECT_NEAR(e.Raxd, 5680, 1e-9);
}

TEST(RaxkEc5, SteelTensionGovernsOnlyWhereItsDesignValueIsTheSmaller)
{
    // SPAX d 8 (approval tension 17000 N, R_t / 1.25 = 13600 N), head 15 mm
    // in C24, k_mod 0.9, gamma_M 1.3: withdrawal 12 x 8 x l_p (EN 1995-1-1
    // (8.40a) with the approval's f_ax), timber design k_mod R / gamma_M,
    // steel design R_t / gamma_M2 ((8.40c)); the smaller governs.
    const struct {
        const char *was;
        int mat1;
        double l_ef, Raxk, Raxd;
        int stahl;
    } faelle[] = {
        // 19200 N capped at 17000, but the head's 12 x 225 = 2700 N governs:
        // 0.9 x 2700 / 1.3 = 1869.2 N (not 2700 / 1.25 = 2160).
        {"head governs", 0, 200, 2700, 0.9 * 2700 / 1.3, 0},
        // A plate holds the head: 12 x 8 x 190 = 18240 N > 17000 N, yet the
        // timber's 0.9 x 18240 / 1.3 = 12627.7 N lies below the steel's 13600 N.
        {"timber design below steel", 12, 190, 17000, 0.9 * 18240 / 1.3, 0},
        // 12 x 8 x 250 = 24000 N: 16615.4 N against 13600 N, the steel governs.
        {"steel governs", 12, 250, 17000, 17000 / 1.25, 1},
    };
    for (const auto &f : faelle) {
        Parameter_Verbindungsmittel p = anfrage(11, 8);
        p.d1 = 5;
        p.dk = 15;
        p.l_ef = f.l_ef;
        p.t1 = 30;
        if (f.mat1 == 12) {
            p.mat1 = 12;
            p.t1 = 8;
        }
        Erg_Verbindungsmittel e = ec5(p, f.l_ef);
        EXPECT_NEAR(e.Rax_aus, 17000, 1e-9) << f.was;
        EXPECT_NEAR(e.Raxk, f.Raxk, 1e-9) << f.was;
        EXPECT_NEAR(e.Raxd, f.Raxd, 1e-9) << f.was;
        EXPECT_EQ(e.stahl_massgebend, f.stahl) << f.was;
    }
}

TEST(RaxkEc5, WoodScrewWithdrawalLimitedByItsSteel)
{
    // Wood screw d 8, d1 5.6 through a steel plate into C24, l_ef = t_pen =
    // 100: f_ax = 0.52 x 8^-0.5 x 100^-0.1 x 350^0.8 = 12.5809 (EN 1995-1-1
    // (8.39)), R_aus = 12.5809 x 8 x 100 = 10064.7 N ((8.40a), k_d 1). The
    // screw's tension f_tens,k = f_u pi/4 d1² ((8.40c)) limits it where the
    // data give f_u and d1.
    const double A_kern = 3.14159265359 / 4 * 5.6 * 5.6; // 24.6301 mm²
    const double R_aus = 0.52 * std::pow(8, -0.5) * std::pow(100, -0.1) * std::pow(350, 0.8) * 8 * 100;
    ASSERT_NEAR(R_aus, 10064.7, 0.05);
    const struct {
        const char *was;
        double f_u, d1, Raxk, Raxd;
        int stahl;
    } faelle[] = {
        // 400 x 24.63 = 9852.0 N caps R_ax,k; its design value 7881.6 N lies
        // above the timber's 0.9 x 10064.7 / 1.3 = 6967.9 N.
        {"f_u 400", 400, 5.6, 400 * A_kern, 0.9 * R_aus / 1.3, 0},
        // 300 x 24.63 = 7389.0 N, design 5911.2 N: the steel governs.
        {"f_u 300", 300, 5.6, 300 * A_kern, 300 * A_kern / 1.25, 1},
        // Without a steel strength or a core diameter nothing limits it.
        {"no f_u", 0, 5.6, R_aus, 0.9 * R_aus / 1.3, 0},
        {"no core", 400, 0, R_aus, 0.9 * R_aus / 1.3, 0},
    };
    for (const auto &f : faelle) {
        Parameter_Verbindungsmittel p = anfrage(2, 8);
        p.d1 = f.d1;
        p.dk = 14;
        p.l_ef = 100;
        p.f_u = f.f_u;
        p.mat1 = 12;
        p.t1 = 8;
        Erg_Verbindungsmittel e = ec5(p, 100);
        EXPECT_NEAR(e.Raxk, f.Raxk, 1e-6) << f.was;
        EXPECT_NEAR(e.Raxd, f.Raxd, 1e-6) << f.was;
        EXPECT_EQ(e.stahl_massgebend, f.stahl) << f.was;
    }
}

TEST(RaxkEc5, AssyScrews)
{
    // ASSY 15, d 8, d1 5, dk 14, l 200, l_ef 190, t1 22, t_pen 100: f_ax = 11;
    // R_aus = 11 x 8 x 100 = 8800 N; head 13 x 14² = 2548 N; the thread in
    // member 1, l_h = 22 - (200 - 190) = 12: 12 x 11 x 8 = 1056 N. R_ax,k =
    // 2548 N, also with the recommended values (the band is the approval's).
    Parameter_Verbindungsmittel p = anfrage(15, 8);
    p.d1 = 5;
    p.dk = 14;
    p.l = 200;
    p.l_ef = 190;
    p.t1 = 22;
    for (Regel r : {EC_EMPFOHLEN, EC_DEUTSCHLAND}) {
        Erg_Verbindungsmittel e = ec5(p, 100, 0, r);
        EXPECT_NEAR(e.Rax_aus, 8800, 1e-9) << name(r);
        EXPECT_NEAR(e.Rax_kopfseite, 1056, 1e-9) << name(r);
        EXPECT_NEAR(e.Raxk, 2548, 1e-9) << name(r);
    }
    // At 40 degrees f_ax x k_45 = 11 x (0.3 + 0.7 x 40/45) = 10.144 and the
    // point-side thread reaches 100 / sin 40 = 155.57 mm (below l_ef = 190).
    p.epsilon = 40;
    const double l_p = 100 / std::sin(40 * 3.14159265359 / 180);
    EXPECT_NEAR(ec5(p, 100).Rax_aus, 11 * (0.3 + 0.7 * 40 / 45.0) * 8 * l_p, 1e-6);
    p.epsilon = 25;
    EXPECT_EQ(ec5(p, 100).meldung, 1015);
    // Both thicknesses count whenever either member is a board: OSB member 1
    // of 22 mm on a 7 mm member 2 is refused (143).
    p.epsilon = 90;
    p.mat1 = 4;
    p.guete1 = 0;
    p.t2 = 7;
    EXPECT_EQ(ec5(p, 100).meldung, 143);

    // Stainless d 6 through a plate: 11.5 x 6 x 120 = 8280 N above 7100 N.
    p = anfrage(15, 6);
    p.d1 = 4;
    p.dk = 12;
    p.stahlart = 1;
    p.l = 130;
    p.l_ef = 120;
    p.mat1 = 12;
    p.t1 = 8;
    Erg_Verbindungsmittel e = ec5(p, 120);
    EXPECT_EQ(e.stahl_massgebend, 1);
    EXPECT_NEAR(e.Raxk, 7100, 1e-9);
    EXPECT_NEAR(e.Raxd, 5680, 1e-9);
}

TEST(RaxkEc5, BoltsWasherAndPlateAsWasher)
{
    // d 12, washer 44, f_c,90,k 2.5 (EN 1995-1-1 8.5.2(2)): 3 x 2.5 x pi/4 (44²
    // - 13²) = 10408.49 N, below the steel pi x 12²/4 x 400 = 45238.93 N;
    // R_ax,d = 0.9 x 10408.49 / 1.3.
    Parameter_Verbindungsmittel p = anfrage(30, 12);
    p.d_unterleg = 44;
    p.f_u = 400;
    Erg_Verbindungsmittel e = ec5(p, 100, 2.5);
    EXPECT_NEAR(e.Raxk, 10408.49, 0.01);
    EXPECT_NEAR(e.Raxd, 0.9 * 10408.489 / 1.3, 0.01);
    // A 3 mm steel plate as member 2 is the washer on its side (8.5.2(3)):
    // diameter min(12 x 3, 4 x 12) = 36 of the plate's own thickness, pi/4 (36²
    // - 13²) = 885.14 mm², 3 x 2.5 x 885.14 = 6638.58 N.
    p.mat2 = 12;
    p.t2 = 3;
    EXPECT_NEAR(ec5(p, 100, 2.5).Raxk, 6638.58, 0.01);
    // Without a washer nothing bears.
    p = anfrage(30, 12);
    p.f_u = 400;
    EXPECT_EQ(ec5(p, 100, 2.5).Raxk, 0);

    // Connector C5 on a 16 mm bolt, washer 58: 3 x 2.5 x pi/4 (58² - 17²) =
    // 18113.25 N.
    p = anfrage(27, 65);
    p.d_bolzen = 16;
    p.d_unterleg = 58;
    EXPECT_NEAR(ec5(p, 100, 2.5).Raxk, 18113.25, 0.01);
}

TEST(RaxkEc5, BoltTensionByEn1993WithSteelBlock)
{
    // A 10 mm steel plate as member 1 in double shear bears with min(120, 48):
    // 3 x 10 x pi/4 (48² - 13²) = 50304.75 N. Steel: without an EC3 block the
    // shank pi 12²/4 x 400 = 45238.93 N; with one EN 1993-1-8 Table 3.4,
    // 0.9 x 400 x 84.3 = 30348 N, F_t,Rd = 30348 / 1.25 = 24278.4 N, below the
    // washer's 0.9 x 50304.75 / 1.3 = 34826.4 N.
    Parameter_Verbindungsmittel p = anfrage(30, 12);
    p.d_unterleg = 44;
    p.f_u = 400;
    p.mat1 = 12;
    p.t1 = 10;
    p.n_scherfugen = 2;
    Erg_Verbindungsmittel e = ec5(p, 100, 10);
    EXPECT_NEAR(e.Raxk, 45238.93, 0.01);
    EXPECT_NEAR(e.Raxd, 0.9 * 45238.934 / 1.3, 0.01);
    EXPECT_EQ(e.stahl_massgebend, 0);

    MitStahlblock stahl;
    e = ec5(p, 100, 10);
    EXPECT_NEAR(e.Raxk, 30348, 1e-6);
    EXPECT_NEAR(e.Raxd, 24278.4, 1e-6);
    EXPECT_EQ(e.stahl_massgebend, 1);
    // A weaker washer governs the design value: f_c,90,k 2.5 gives 12576.19 N,
    // design 0.9 x 12576.19 / 1.3 = 8706.6 N.
    e = ec5(p, 100, 2.5);
    EXPECT_NEAR(e.Raxk, 12576.19, 0.01);
    EXPECT_NEAR(e.Raxd, 0.9 * 12576.188 / 1.3, 0.01);
    EXPECT_EQ(e.stahl_massgebend, 0);
}

TEST(RaxkEc5, GroupRule)
{
    // n_ef = n^0.9 for n = 4: x 4^0.9 / 4 = 0.87055; 341.775 x 0.87055 =
    // 297.532 N.
    Parameter_Verbindungsmittel p = nagel();
    p.n_ef_gruppe = 1;
    p.n_gruppe = 4;
    EXPECT_NEAR(ec5(p, 45).Raxk, 297.532, 1e-3);
    p.n_gruppe = 0; // no group to reduce, no division by zero
    EXPECT_NEAR(ec5(p, 45).Raxk, 341.775, 1e-9);
}

namespace {

Parameter_Verbindungsmittel spax_druck(int stahlart)
{
    Parameter_Verbindungsmittel p = anfrage(11, 8);
    p.d1 = 5;
    p.stahlart = stahlart;
    p.l_ef = 80;
    return p;
}

Erg_Verbindungsmittel druck(const Parameter_Verbindungsmittel &p, int assy = 0)
{
    Regelwerk w(EC_DEUTSCHLAND);
    Erg_Verbindungsmittel e = ergebnis();
    EXPECT_EQ(assy ? cal_Raxk_c_Assy_EC5(p, 100, &e) : cal_Raxk_c_Spax_EC5(p, 100, &e), 0);
    return e;
}

} // namespace

TEST(RaxkDruck, SpaxCarbonSteel)
{
    // Core d1 = 5 bedded in C24: c_h = (0.19 + 0.012 x 8) x 350 x 180/180 =
    // 100.1 N/mm²; I = pi 5⁴/64 = 30.6796 mm⁴; N_ki = sqrt(100.1 x 210000 x
    // 30.6796) = 25395.2 N; N_pl = pi 5²/4 x 1000 = 19634.95 N; lambda =
    // sqrt(19634.95 / 25395.2) = 0.87930; k = 0.5 (1 + 0.49 x 0.6793 + 0.7732)
    // = 1.05302; kappa = 1 / (k + sqrt(k² - lambda²)) = 0.61260; buckling
    // 12028.36 N, design / 1.1 = 10934.88 N. Push-in 8 x 12 x 80 = 7680 N,
    // design 8 x (0.9 x 12 / 1.3) x 80 = 5316.92 N: the thread governs.
    Erg_Verbindungsmittel e = druck(spax_druck(0));
    EXPECT_NEAR(e.c_h, 100.1, 1e-9);
    EXPECT_NEAR(e.I_s, 30.6796, 1e-4);
    EXPECT_NEAR(e.Nki_k, 25395.2, 0.1);
    EXPECT_NEAR(e.Npl_k, 19634.95, 0.01);
    EXPECT_NEAR(e.lambda_k, 0.87930, 1e-5);
    EXPECT_NEAR(e.k_c, 1.05302, 1e-5);
    EXPECT_NEAR(e.kappa_c, 0.61260, 1e-5);
    EXPECT_NEAR(e.Rc_knick_k, 12028.36, 0.01);
    EXPECT_NEAR(e.Rc_knick_d, 10934.88, 0.01);
    EXPECT_NEAR(e.gamma_M1_stahl, 1.1, 1e-12);
    EXPECT_NEAR(e.Rc_aus_k, 7680, 1e-9);
    EXPECT_NEAR(e.Rc_aus_d, 5316.92, 0.01);
    EXPECT_NEAR(e.Rc_k, 7680, 1e-9);
    EXPECT_NEAR(e.Rc_d, 5316.92, 0.01);
    EXPECT_EQ(e.knick_k, 0);
    EXPECT_EQ(e.knick_d, 0);
    EXPECT_DOUBLE_EQ(e.E_s, 210000);
    EXPECT_DOUBLE_EQ(e.fyk, 1000);
    EXPECT_DOUBLE_EQ(e.faxk_c, 12);
}

TEST(RaxkDruck, SpaxStainlessBucklesCharacteristically)
{
    // f_y,k 500: N_pl = 9817.48 N, lambda = 0.62176, kappa = 0.77241;
    // 7583.14 N < 7680 N buckling governs; design 6893.76 N > 5316.92 N.
    Erg_Verbindungsmittel e = druck(spax_druck(1));
    EXPECT_NEAR(e.Npl_k, 9817.48, 0.01);
    EXPECT_NEAR(e.lambda_k, 0.62176, 1e-5);
    EXPECT_NEAR(e.kappa_c, 0.77241, 1e-5);
    EXPECT_NEAR(e.Rc_k, 7583.14, 0.01);
    EXPECT_EQ(e.knick_k, 1);
    EXPECT_NEAR(e.Rc_knick_d, 6893.76, 0.01);
    EXPECT_NEAR(e.Rc_d, 5316.92, 0.01);
    EXPECT_EQ(e.knick_d, 0);
}

TEST(RaxkDruck, SteelFactorFromTheSteelBlock)
{
    // gamma_M1 of the EC3 block: 1.0 recommended (12028.36 N), 1.1 German.
    MitStahlblock stahl;
    EXPECT_NEAR(druck(spax_druck(0)).Rc_knick_d, 12028.36, 0.01);
    Set_GermanDefault_NAD_EC3_Params(&stahl.block);
    EXPECT_NEAR(druck(spax_druck(0)).Rc_knick_d, 10934.88, 0.01);
}

TEST(RaxkDruck, StockyCoreAndAssyVariant)
{
    // A stiff bedding (user material of 15000 kg/m³, d 50): c_h = (0.19 + 0.6)
    // x 15000 = 11850, lambda = sqrt(9817.48 / sqrt(11850 x 210000 x 30.6796))
    // = 0.1885 <= 0.2: kappa exactly 1, buckling = N_pl.
    Parameter_Verbindungsmittel p = spax_druck(1);
    p.d = 50;
    p.mat1 = 14;
    p.guete1 = -999;
    p.matfrei.rho_k = 15000;
    Erg_Verbindungsmittel e = druck(p);
    EXPECT_LT(e.lambda_k, 0.2);
    EXPECT_DOUBLE_EQ(e.kappa_c, 1.0);
    EXPECT_DOUBLE_EQ(e.Rc_knick_k, e.Npl_k);
    // ASSY: push-in l f_ax d without density factor or angle divisor:
    // 80 x 11 x 8 = 7040 N, design 80 x (0.9 x 11 / 1.3) x 8 = 4873.85 N.
    e = druck(spax_druck(0), 1);
    EXPECT_NEAR(e.Rc_aus_k, 7040, 1e-9);
    EXPECT_NEAR(e.Rc_aus_d, 4873.85, 0.01);
    // No core: nothing carries, and nothing is NaN.
    p = spax_druck(0);
    p.d1 = 0;
    e = druck(p);
    EXPECT_EQ(e.Rc_k, 0);
    EXPECT_TRUE(std::isfinite(e.lambda_k));
    EXPECT_TRUE(std::isfinite(e.Rc_d));
}

TEST(RaxkEc5, NoNumberOutOfZeroInput)
{
    Regelwerk w(EC_DEUTSCHLAND);
    for (int typ : {0, 1, 2, 11, 13, 14, 15, 16, 30, 45, 27}) {
        Parameter_Verbindungsmittel p = anfrage(typ, 0);
        p.geharzt = 1;
        p.gamma_M1 = p.gamma_M2 = 0;
        p.n_ef_gruppe = 1;
        p.epsilon = 90;
        Erg_Verbindungsmittel e = ergebnis(0, 0);
        const double R = cal_Raxk_EC5(p, 0, 0, &e);
        EXPECT_TRUE(std::isfinite(R) && std::isfinite(e.Raxd) && std::isfinite(e.Rax_aus) &&
                    std::isfinite(e.Rax_kopf) && std::isfinite(e.faxk))
            << typ;
    }
    EXPECT_EQ(cal_Raxk_EC5(nagel(), 45, 0, nullptr), 0);
}
