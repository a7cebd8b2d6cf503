// Embedment strengths: the nail and dowel rules of EN 1995-1-1 8.3 to 8.5 and
// DIN 1052 12.3, checked against hand calculations.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "checks/lochleibung.h"
#include "tests/materials/regelwerk.h"

using namespace testregel;
using std::pow;

namespace {

const double PI = 3.14159265359;

struct Fh {
    double f1 = -1, f2 = -1;
    int code = -1;
};

Fh fh(int typ, double d, int vb, double a1, double a2, double t1, double t2, double rho1, double rho2, int mat1,
      int mat2, int g1 = 0, int g2 = 0, const MATFREI_DATA *frei1 = nullptr, const MATFREI_DATA *frei2 = nullptr)
{
    Fh r;
    r.code = cal_fhak_vm(&r.f1, &r.f2, typ, d, vb, a1, a2, t1, t2, rho1, rho2, mat1, mat2, g1, g2, frei1, frei2);
    return r;
}

} // namespace

TEST(Lochleibung, NailInOsbOnSoftwood)
{
    for (Regel regel : ALLE) {
        Regelwerk r(regel);
        // OSB: EN 1995-1-1 (8.22) f_h = 65 d^-0.7 t^0.1 = 65 x 0.45295 x 1.31102 = 38.60;
        // C24: (8.15) 0.082 rho d^-0.3 = 0.082 x 350 x 0.71217 = 20.44.
        Fh r1 = fh(0, 3.1, 0, 0, 0, 15, 60, 550, 350, 4, 0);
        EXPECT_NEAR(r1.f1, 65 * pow(3.1, -0.7) * pow(15, 0.1), 1e-9) << name(regel);
        EXPECT_NEAR(r1.f1, 38.60, 0.01);
        EXPECT_NEAR(r1.f2, 20.44, 0.01);
        EXPECT_EQ(r1.code, FHAK_OK);
        // Predrilled OSB: (8.23) 50 d^-0.6 t^0.2.
        Fh r2 = fh(0, 3.1, 1, 0, 0, 15, 60, 550, 350, 4, 0);
        EXPECT_NEAR(r2.f1, 50 * pow(3.1, -0.6) * pow(15, 0.2), 1e-9);
        EXPECT_NEAR(r2.f2, 0.082 * 350 * (1 - 0.031), 1e-9); // (8.16)
    }
}

TEST(Lochleibung, TwoSolidTimbersTakeTheLowerDensity)
{
    Regelwerk r(EC_DEUTSCHLAND);
    // C24 (350) on D30 (530): 0.082 x 350 x 4^-0.3 = 18.94 for both.
    Fh f = fh(0, 4, 0, 0, 0, 24, 80, 530, 350, 1, 0);
    EXPECT_NEAR(f.f1, 0.082 * 350 * pow(4, -0.3), 1e-12);
    EXPECT_DOUBLE_EQ(f.f1, f.f2);
}

TEST(Lochleibung, WoodScrewsBetweenTheRules)
{
    const double a90 = PI / 2;
    {
        Regelwerk r(DIN);
        // d = 8.0: nail rule with the predrilled formula though not predrilled:
        // 0.082 x 350 x (1 - 0.08) = 26.404, no angle.
        Fh f8 = fh(2, 8.0, 0, a90, a90, 40, 80, 350, 350, 0, 0);
        EXPECT_NEAR(f8.f2, 26.404, 1e-9);
        EXPECT_EQ(f8.code, FHAK_OK);
        // d = 7: nail rule without predrilling, 0.082 x 350 x 7^-0.3 = 16.009.
        EXPECT_NEAR(fh(2, 7.0, 0, a90, a90, 40, 80, 350, 350, 0, 0).f2, 16.009, 0.001);
    }
    for (Regel regel : {EC_EMPFOHLEN, EC_DEUTSCHLAND}) {
        Regelwerk r(regel);
        // Dowel rule (8.31)-(8.33): f_h,0 = 0.082 (1 - 0.01 d) rho, k90 = 1.35 + 0.015 d.
        // d = 8 at 90°: 26.404 / 1.47 = 17.962; d = 7: 26.691 / 1.455 = 18.344.
        EXPECT_NEAR(fh(2, 8.0, 0, a90, a90, 40, 80, 350, 350, 0, 0).f2, 26.404 / 1.47, 1e-9) << name(regel);
        EXPECT_NEAR(fh(2, 7.0, 0, a90, a90, 40, 80, 350, 350, 0, 0).f2, 0.082 * 0.93 * 350 / 1.455, 1e-9);
        // At 45° in member 1: k90 sin² + cos² = (1.455 + 1) / 2.
        EXPECT_NEAR(fh(2, 7.0, 0, PI / 4, 0, 40, 80, 350, 350, 0, 0).f1, 0.082 * 0.93 * 350 / 1.2275, 1e-9);
    }
}

TEST(Lochleibung, PlatesBearLikeTheirTimber)
{
    Regelwerk r(EC_EMPFOHLEN);
    // Dowel d = 12 through a steel plate into C24: 0.082 x 0.88 x 350 = 25.256 for both.
    Fh f = fh(29, 12, 1, 0, 0, 8, 100, 0, 350, 12, 0);
    EXPECT_NEAR(f.f2, 25.256, 1e-9);
    EXPECT_DOUBLE_EQ(f.f1, f.f2);
    EXPECT_EQ(f.code, FHAK_OK);
    // Under the nail rule a plate has no value of its own and no error.
    Fh n = fh(0, 4, 0, 0, 0, 2, 60, 0, 350, 12, 0);
    EXPECT_DOUBLE_EQ(n.f1, 0.0);
    EXPECT_EQ(n.code, FHAK_OK);
}

TEST(Lochleibung, MissingEmbedmentIsReported)
{
    Regelwerk r(EC_DEUTSCHLAND);
    // A bolt takes the dowel rule, which has no row for gypsum board.
    EXPECT_EQ(fh(30, 12, 0, 0, 0, 12.5, 100, 680, 350, 5, 0).code, FHAK_SEITENHOLZ_FEHLT);
    EXPECT_EQ(fh(30, 12, 0, 0, 0, 40, 12.5, 350, 680, 0, 5).code, FHAK_MITTENHOLZ_FEHLT);
    EXPECT_EQ(fh(30, 12, 0, 0, 0, 12.5, 12.5, 680, 680, 5, 8).code, FHAK_MITTENHOLZ_FEHLT); // 159 wins
    // A diameter of 0 gives no value, not an infinite one.
    Fh f = fh(0, 0, 0, 0, 0, 15, 60, 550, 350, 4, 0);
    EXPECT_DOUBLE_EQ(f.f1, 0.0);
    EXPECT_EQ(f.code, FHAK_MITTENHOLZ_FEHLT);
}

TEST(Lochleibung, DinTakesK90AsOneForSmallDowels)
{
    Regelwerk r(DIN);
    // DIN 1052 12.3(4): d <= 8 mm: k90 = 1, so at 90° f_h = 0.082 x 0.94 x 350 = 26.978.
    Fh f = fh(29, 6, 1, PI / 2, PI / 2, 40, 80, 350, 350, 0, 0);
    EXPECT_NEAR(f.f2, 26.978, 1e-9);
    EXPECT_EQ(f.code, FHAK_K90_GLEICH_1);
    EXPECT_DOUBLE_EQ(cal_k90_204ff(6, 0), 1.0);
    // Above 8 mm the angle counts: d = 12: k90 = 1.35 + 0.18 = 1.53.
    EXPECT_NEAR(cal_k90_204ff(12, 0), 1.53, 1e-12);
    EXPECT_EQ(fh(29, 12, 1, PI / 2, PI / 2, 40, 80, 350, 350, 0, 0).code, FHAK_OK);
    // Nails into Kerto also take k90: 37 (1 - 0.03) = 35.89 at any angle, note 1008.
    Fh k = fh(0, 3, 0, 0, PI / 2, 20, 45, 550, 480, 4, 10);
    EXPECT_NEAR(k.f2, 35.89, 1e-9);
    EXPECT_EQ(k.code, FHAK_K90_GLEICH_1);
}

TEST(Lochleibung, K90ByMaterial)
{
    Regelwerk r(EC_EMPFOHLEN);
    // EN 1995-1-1 (8.33): softwood 1.35 + 0.015 d, LVL 1.30 + 0.015 d, hardwood 0.90 + 0.015 d.
    EXPECT_NEAR(cal_k90_204ff(10, 0), 1.50, 1e-12);
    EXPECT_NEAR(cal_k90_204ff(10, 3), 1.50, 1e-12);
    EXPECT_NEAR(cal_k90_204ff(10, 10), 1.45, 1e-12);
    EXPECT_NEAR(cal_k90_204ff(10, 1), 1.05, 1e-12);
    EXPECT_DOUBLE_EQ(cal_k90_204ff(10, 4), 0.0);
}

TEST(Lochleibung, ProductRules)
{
    Regelwerk r(EC_DEUTSCHLAND);
    // Beech glulam GL75 edgewise (grade 1), nail d = 8: 0.082 x 730 x 8^-0.3 x 0.8 = 25.66.
    Fh b = fh(0, 8, 0, 0, 0, 60, 80, 730, 350, 17, 0, 1, 5);
    EXPECT_NEAR(b.f1, 0.082 * 730 * pow(8, -0.3) * 0.8, 1e-9);
    EXPECT_NEAR(fh(0, 7.9, 0, 0, 0, 60, 80, 730, 350, 17, 0, 1, 5).f1, 0.082 * 730 * pow(7.9, -0.3), 1e-9);
    // Same material: member 1's grade decides the factor for both.
    Fh s = fh(0, 8, 0, 0, 0, 60, 80, 730, 730, 17, 17, 0, 1);
    EXPECT_NEAR(s.f2, 0.082 * 730 * pow(8, -0.3), 1e-9);
    // Steico joist flange of grade 1 thinner than 3.1 mm: a third.
    Fh st = fh(0, 3, 0, 0, 0, 3.0, 60, 480, 350, -13, 0, 1, 5);
    EXPECT_NEAR(st.f1, 0.082 * 480 * pow(3, -0.3) / 3, 1e-9);
    // Plywood on plywood: both with the density of member 2 (EN (8.20) 0.11 rho d^-0.3).
    Fh p = fh(0, 3, 0, 0, 0, 12, 12, 350, 600, 6, 6, 0, 3);
    EXPECT_NEAR(p.f1, 0.11 * 600 * pow(3, -0.3), 1e-9);
    EXPECT_DOUBLE_EQ(p.f1, p.f2);
    // Fibre board and gypsum board (nail rule) and Fermacell.
    Fh g = fh(0, 2.5, 0, 0, 0, 12.5, 15, 680, 800, 5, 8);
    EXPECT_NEAR(g.f1, 3.9 * pow(2.5, -0.6) * pow(12.5, 0.7), 1e-9);
    EXPECT_NEAR(g.f2, 30 * pow(2.5, -0.3) * pow(15, 0.6), 1e-9);
    EXPECT_NEAR(fh(0, 2.5, 0, 0, 0, 12.5, 60, 1150, 350, 9, 0).f1, 7 * pow(2.5, -0.7) * pow(12.5, 0.9), 1e-9);
}

TEST(Lochleibung, UserMaterialFormula)
{
    Regelwerk r(EC_EMPFOHLEN);
    MATFREI_DATA m;
    std::memset(&m, 0, sizeof m);
    m.fhak_f = 10;
    m.fhak_exp_d = -0.5;
    m.fhak_exp_t = 0.2;
    m.fhak_exp_rho = 0.5;
    m.fhak_frei = 1;
    // 10 x 4^-0.5 x 20^0.2 x 400^0.5 = 10 x 0.5 x 1.82056 x 20 = 182.06.
    Fh f = fh(0, 4, 0, 0, 0, 20, 60, 400, 350, -999, 0, -999, 5, &m, nullptr);
    EXPECT_NEAR(f.f1, 182.056, 0.001);
    EXPECT_EQ(f.code, FHAK_OK);
    // Without the switch the member has no embedment strength.
    m.fhak_frei = 0;
    EXPECT_EQ(fh(0, 4, 0, 0, 0, 20, 60, 400, 350, -999, 0, -999, 5, &m, nullptr).code, FHAK_SEITENHOLZ_FEHLT);
}

TEST(Lochleibung, SingleMemberForm)
{
    Regelwerk r(DIN);
    double f = -1;
    EXPECT_EQ(cal_fhak(nullptr, 4, 0, 0, 0, 20, 350, 0, 5, nullptr), 0);
    // Code -10 follows softwood: 0.082 x 350 x 4^-0.3.
    EXPECT_EQ(cal_fhak(&f, 4, 0, 0, 0, 20, 350, -10, 0, nullptr), FHAK_OK);
    EXPECT_NEAR(f, 0.082 * 350 * pow(4, -0.3), 1e-12);
    EXPECT_EQ(cal_fhak(&f, 6, 29, 1, PI / 2, 20, 350, 0, 5, nullptr), FHAK_K90_GLEICH_1);
    EXPECT_EQ(cal_fhak(&f, 12, 29, 1, 0, 2, 0, 12, 0, nullptr), FHAK_OK);
    EXPECT_DOUBLE_EQ(f, 0.0);
    EXPECT_EQ(cal_fhak(&f, 12, 29, 1, 0, 12.5, 680, 5, 0, nullptr), FHAK_SEITENHOLZ_FEHLT);
}

TEST(Lochleibung, SingleFormulas)
{
    EXPECT_NEAR(cal_fh0k_203(12, 350), 25.256, 1e-9);
    EXPECT_NEAR(cal_fhk_Lochleibung_Nagel_212ff(4, 350, 0), 0.082 * 350 * pow(4, -0.3), 1e-12);
    EXPECT_NEAR(cal_fhk_Lochleibung_Nagel_212ff(4, 350, 1), 0.082 * 350 * 0.96, 1e-12);
    EXPECT_NEAR(cal_fhk_Lochleibung_Nagel_220ff(4, 350, 1), 0.11 * 350 * 0.96, 1e-12);
    EXPECT_NEAR(cal_fhk_Lochleibung_Nagel_224ff(3, 16), 30 * pow(3, -0.3) * pow(16, 0.6), 1e-12);
    EXPECT_NEAR(cal_fhk_Lochleibung_Nagel_225ff(3, 12.5), 3.9 * pow(3, -0.6) * pow(12.5, 0.7), 1e-12);
    EXPECT_NEAR(cal_fhk_Lochleibung_Kerto(10), 33.3, 1e-12);
    // ASSY in beech LVL with all angles 0: 0.082 rho d^-0.15 / (1 x 1.2 x 2.5).
    EXPECT_NEAR(cal_fhk_Lochleibung_BaubucheAssy(8, 730, 0, 0, 0), 0.082 * 730 * pow(8, -0.15) / 3.0, 1e-12);
    // Force across the grain, screw in the board plane at 90° to the grain: x 1 / (0.5 + 0.192).
    EXPECT_NEAR(cal_fhk_Lochleibung_BaubucheAssy(8, 730, PI / 2, PI / 2, PI / 2),
                0.082 * 730 * pow(8, -0.15) / 0.692, 1e-9);
}
