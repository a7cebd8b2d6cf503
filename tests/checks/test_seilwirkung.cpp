// Rope effect (DIN 1052 (227), EN 1995-1-1 8.2.2(2)): which fasteners may have
// it, its size, the failure cases that carry it, and the axial design of a
// fastener from its request record alone.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "checks/axialtragfaehigkeit.h"
#include "checks/seilwirkung.h"
#include "tests/checks/axialfall.h"
#include "tests/materials/regelwerk.h"

using namespace axialtest;
using namespace testregel;

namespace {

int erlaubt(int typ, int mat1, int mat2 = 0, int geharzt = 0, int vorgebohrt = 0)
{
    return is_allowed_227(typ, geharzt, vorgebohrt, 0, mat1, mat2, 1, 0);
}

} // namespace

TEST(Seilwirkung, WhichFastenersMayHaveIt)
{
    struct Fall {
        const char *was;
        int typ, mat1, mat2, geharzt, vorgebohrt;
        int din, ec, de; // under DIN, EN recommended, EN + German annex
    } faelle[] = {
        {"smooth nail on timber", 0, 0, 0, 0, 0, 0, 1, 1},
        {"smooth nail predrilled", 0, 0, 0, 0, 1, 0, 0, 0},
        {"smooth nail on Fermacell", 0, 9, 0, 0, 0, 1, 1, 1},
        {"smooth nail on a steel plate", 0, 12, 0, 0, 0, 0, 1, 1},
        {"smooth nail on user material", 0, 14, 0, 0, 0, 0, 1, 0},
        {"special nail 3A on OSB", 22, 4, 0, 0, 0, 1, 1, 1},
        {"special nail 1A on OSB", 16, 4, 0, 0, 0, 0, 1, 1},
        {"special nail 3C on a steel plate", 24, 12, 0, 0, 0, 1, 1, 1},
        {"Simpson nail on timber", 45, 0, 0, 0, 0, 0, 1, 1},
        {"resin-coated staple", 1, 4, 0, 1, 0, 1, 1, 1},
        {"plain staple", 1, 0, 0, 0, 0, 0, 0, 0},
        {"wood screw", 2, 0, 0, 0, 0, 1, 1, 1},
        {"SPAX", 44, 4, 0, 0, 0, 1, 1, 1},
        {"bolt", 30, 0, 0, 0, 0, 1, 1, 1},
        {"connector with bolt", 26, 0, 0, 0, 0, 1, 1, 1},
        {"dowel", 29, 0, 0, 0, 0, 0, 0, 0},
        {"connector A1", 25, 0, 0, 0, 0, 0, 0, 0},
        {"screw, Kerto-S on steel", 2, 10, 12, 0, 0, 0, 0, 0},
        {"screw, steel on Kerto-Q", 2, 12, 11, 0, 0, 0, 0, 0},
        {"glued", -1, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const Fall &f : faelle) {
        const int soll[] = {f.din, f.ec, f.de};
        for (Regel r : ALLE) {
            Regelwerk w(r);
            EXPECT_EQ(erlaubt(f.typ, f.mat1, f.mat2, f.geharzt, f.vorgebohrt), soll[r]) << f.was << ", " << name(r);
        }
    }
    // Gypsum board as member 1 never, whatever the fastener.
    for (Regel r : ALLE) {
        Regelwerk w(r);
        for (int typ = -2; typ <= 46; ++typ)
            EXPECT_EQ(erlaubt(typ, 5, 0, 1), 0) << typ << ", " << name(r);
    }
}

TEST(Seilwirkung, IncreaseAndItsLimit)
{
    // Delta R = min(R_ax,k / 4, c R_lat).
    struct Fall {
        Regel regel;
        int typ;
        double Raxk, Rk_lat, dR;
    } faelle[] = {
        {EC_DEUTSCHLAND, 0, 341.775, 800, 85.44375}, // round nail 15 %: min(85.44, 120)
        {EC_EMPFOHLEN, 0, 341.775, 400, 60},          // min(85.44, 0.15 x 400)
        {EC_DEUTSCHLAND, 2, 2000, 1500, 500},         // screws 100 %
        {EC_DEUTSCHLAND, 16, 1000, 300, 150},         // special nails 50 %
        {EC_DEUTSCHLAND, 30, 4000, 2000, 500},        // bolts 25 %
        {EC_DEUTSCHLAND, 46, 1000, 500, 200},         // Simpson screws 40 %
        {EC_DEUTSCHLAND, 45, 1000, 10, 600},          // Simpson nails 0.6 R_ax,k
        {DIN, 0, 307.5975, 100, 50},                  // DIN 1052 (227): 50 %
        {DIN, 45, 1000, 10, 5},
        {DIN, 46, 1000, 500, 250},
        // Nothing to increase, or nothing to increase it with.
        {EC_DEUTSCHLAND, 45, 1000, 0, 0},
        {EC_DEUTSCHLAND, 2, 0, 1500, 0},
        {EC_DEUTSCHLAND, 2, std::numeric_limits<double>::quiet_NaN(), 1500, 0},
        {EC_DEUTSCHLAND, 2, 1000, std::numeric_limits<double>::infinity(), 0},
    };
    for (const Fall &f : faelle) {
        Regelwerk w(f.regel);
        EXPECT_NEAR(cal_dRk_227(f.typ, f.Raxk, f.Rk_lat), f.dR, 1e-9)
            << f.typ << " " << f.Raxk << " " << f.Rk_lat << ", " << name(f.regel);
    }
}

TEST(Seilwirkung, IncreaseFromTheAxialRule)
{
    // EN + German annex, smooth nail d 3.1 into C24 with t_pen 45: R_ax,k =
    // 341.775 N (EN 1995-1-1 (8.25)); with R_lat 800 N Delta R = 85.44375 N.
    Parameter_Verbindungsmittel p = anfrage(0, 3.1);
    p.dk = 7;
    {
        Regelwerk w(EC_DEUTSCHLAND);
        Erg_Verbindungsmittel e = ergebnis();
        EXPECT_NEAR(cal_Rk_Erhoehung_227(p, 800, 45, 0, &e), 85.44375, 1e-9);
        EXPECT_NEAR(e.dRk, 85.44375, 1e-9);
        EXPECT_NEAR(e.Raxk, 341.775, 1e-9);
        // Not allowed (gypsum board): 0, dRk left as it was.
        p.mat1 = 5;
        p.guete1 = 0;
        e.dRk = 12;
        EXPECT_EQ(cal_Rk_Erhoehung_227(p, 800, 45, 0, &e), 0);
        EXPECT_EQ(e.dRk, 12);
    }
    // DIN: only on Fermacell; R_ax,k = 18e-6 x 350² x 3.1 x 45 = 307.5975 N
    // (the Fermacell head holds 15 x 49 = 735 N); c = 0.5: min(76.9, 50) = 50 N.
    Regelwerk w(DIN);
    Erg_Verbindungsmittel e = ergebnis();
    p.mat1 = 9;
    EXPECT_NEAR(cal_Rk_Erhoehung_227(p, 100, 45, 0, &e), 50, 1e-9);
    EXPECT_NEAR(e.Raxk, 307.5975, 1e-9);
    p.mat1 = 0;
    EXPECT_EQ(cal_Rk_Erhoehung_227(p, 100, 45, 0, &e), 0);
    EXPECT_EQ(cal_Rk_Erhoehung_227(p, 100, 45, 0, nullptr), 0);
}

TEST(Seilwirkung, FailureCasesThatCarryIt)
{
    // Embedment alone (EN 1995-1-1 (8.6 a, b), (8.7 g, h), (8.9 a), (8.10 e),
    // (8.11 f), (8.13 j, l) and the plates between thin and thick) and the
    // bearing of an aluminium plate carry no rope effect; the yield cases and
    // the single formulas of the simplified rules do.
    for (int fall : {1, 2, 7, 8, 11, 13, 16, 19, 21, 23, 27, 30})
        EXPECT_EQ(is_Seilwirkung_Fall(fall), 0) << fall;
    for (int fall : {0, 3, 4, 5, 6, 9, 10, 12, 14, 15, 17, 18, 20, 22, 24, 28, 29})
        EXPECT_EQ(is_Seilwirkung_Fall(fall), 1) << fall;
}

namespace {

Parameter_Verbindungsmittel nagel_in_c24()
{
    Parameter_Verbindungsmittel p = anfrage(0, 3.1);
    p.dk = 7;
    p.l = 60;
    p.l_ef = 60;
    p.t1 = 15;
    p.t2 = 60;
    return p;
}

} // namespace

TEST(AxialEntwurf, NailFromItsRequest)
{
    // A 60 mm nail through 15 mm into C24 reaches 45 mm: R_ax,k = 341.775 N
    // (EN + German annex); k_mod given as 0.8: R_ax,d = 0.8 x 341.775 / 1.3 =
    // 210.323 N; in kN both divided by 1000.
    Regelwerk w(EC_DEUTSCHLAND);
    Parameter_Verbindungsmittel p = nagel_in_c24();
    p.kmod = 0.8;
    p.in_kN = 1;
    // An axis angle given for a nail counts as 90 degrees (at 30 degrees the
    // point would reach 15 mm only, below 8 d).
    p.epsilon = 30;
    Erg_Verbindungsmittel e = ergebnis();
    e.Rk = 99; // the whole result starts from zero
    HOLZ_VERBINDUNGSMITTEL_MESSAGES.n_fehler = 400;
    EXPECT_EQ(cal_Verbindungsmittel_Rax(p, &e), 0);
    EXPECT_EQ(e.Rk, 0);
    EXPECT_LT(HOLZ_VERBINDUNGSMITTEL_MESSAGES.n_fehler, 400);
    EXPECT_DOUBLE_EQ(e.kmod1, 0.8);
    EXPECT_DOUBLE_EQ(e.kmod2, 0.8);
    EXPECT_DOUBLE_EQ(e.rho_k1, 350);
    EXPECT_NEAR(e.t_einschlag, 45, 1e-9);
    EXPECT_NEAR(e.Raxk, 0.341775, 1e-12);
    EXPECT_NEAR(e.Raxd, 0.210323, 1e-6);
    EXPECT_DOUBLE_EQ(e.gamma_vm, 1.0);
}

TEST(AxialEntwurf, ModificationFactorsOfBothMembers)
{
    // k_mod from service class 1 and load duration "mittel": C24 0.8; a steel
    // plate takes the other member's value; a user material as member 1 its
    // own table (0.55).
    Regelwerk w(EC_DEUTSCHLAND);
    Parameter_Verbindungsmittel p = nagel_in_c24();
    p.kmod_aus_kled = 1;
    p.NKL1 = p.NKL2 = 1;
    p.KLED = 2;
    p.mat1 = 12;
    p.t1 = 3;
    Erg_Verbindungsmittel e;
    cal_Verbindungsmittel_Rax(p, &e);
    EXPECT_DOUBLE_EQ(e.kmod1, 0.8);
    EXPECT_DOUBLE_EQ(e.kmod2, 0.8);
    p.mat1 = 14;
    p.guete1 = -999;
    p.t1 = 15;
    p.matfrei.rho_k = 400;
    p.matfrei.kmod[0][2] = 0.55;
    cal_Verbindungsmittel_Rax(p, &e);
    EXPECT_DOUBLE_EQ(e.kmod1, 0.55);
    EXPECT_DOUBLE_EQ(e.kmod2, 0.8);
    EXPECT_DOUBLE_EQ(e.rho_k1, 400);
}

TEST(AxialEntwurf, BoltsTakeTheWasherStrengthOfTheTimber)
{
    // DIN 1052, bolt d 12 with the 44 mm washer (A = 1550 mm²) between two C24
    // members (f_c,90,k 2.5): 3875 N; no penetration is looked at.
    Regelwerk w(DIN);
    Parameter_Verbindungsmittel p = anfrage(30, 12);
    p.d_unterleg = 44;
    p.f_u = 400;
    p.epsilon = 10;
    p.t2 = 60;
    p.kmod = 0.9;
    Erg_Verbindungsmittel e;
    cal_Verbindungsmittel_Rax(p, &e);
    EXPECT_NEAR(e.Raxk, 3875, 1e-9);
    EXPECT_EQ(e.t_einschlag, 0);
    // A steel plate as member 2 has no compression strength of its own; the
    // timber member counts: still 3875 N.
    p.mat2 = 12;
    p.t2 = 10;
    cal_Verbindungsmittel_Rax(p, &e);
    EXPECT_NEAR(e.Raxk, 3875, 1e-9);
    // A user material as member 1 (f_c,90 3.0 N/mm² perpendicular to its
    // plane) in double shear: 1550 x 3.0 = 4650 N.
    p.mat2 = 0;
    p.t2 = 60;
    p.mat1 = 14;
    p.guete1 = -999;
    p.matfrei.fck[1] = 3.0;
    p.n_scherfugen = 2;
    cal_Verbindungsmittel_Rax(p, &e);
    EXPECT_NEAR(e.Raxk, 4650, 1e-9);
}

TEST(AxialEntwurf, WoodScrewKeepsItsAngle)
{
    // DIN 1052 screw 1A d 8 at 30 degrees through a 5 mm steel plate into C24:
    // the axis reaches l sin 30 = 50 mm, 45 mm of it in the timber; the thread
    // counts over min(45 / sin 30, 100) = 90 mm, limited to t_pen = 45:
    // 7.35 x 8 x 45 / 1.25 = 2116.8 N (k_e = 0.25 + 4/3 x 0.75 = 1.25).
    Regelwerk w(DIN);
    Parameter_Verbindungsmittel p = anfrage(2, 8);
    p.dk = 14;
    p.l = 100;
    p.l_ef = 100;
    p.epsilon = 30;
    p.mat1 = 12;
    p.t1 = 5;
    p.t2 = 80;
    p.kmod = 0.9;
    Erg_Verbindungsmittel e;
    cal_Verbindungsmittel_Rax(p, &e);
    EXPECT_NEAR(e.t_einschlag, 45, 1e-6);
    EXPECT_NEAR(e.Raxk, 2116.8, 1e-6);
}
