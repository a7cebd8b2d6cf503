// Chords and edge ribs of a non-square plate against the simple beam, and the
// bending of the upper sheathing between the ribs, under EN 1995-1-1 with the
// German annex (the set "Deutschland").
#include <gtest/gtest.h>

#include <cmath>

#include "base/bitflag.h"
#include "modell.h"

using namespace modelltest;

namespace {

// A 12 m x 5 m plate with walls along its edges, single-span model, ribs C24
// 100 x 200 mm in y, service class 1, effective heights 12 m for loads in x
// and 5 m for loads in y; strips built and corrected as the driver does.
void platte(TARV31_DATA &m, const QVector<H_LAST> &lasten, AUSRICHTUNG rippen)
{
    randwaende(m, 12, 5);
    m.Tafel_b_eff = 12;
    m.Tafel_h_eff = 5;
    m.Ausrichtung_Rippen = rippen;
    m.holzart_rippen = 0;
    m.holzguete_rippen = 5; // C24
    m.nkl_rippen = 1;
    m.lasten = lasten;
    ASSERT_EQ(m.cal_wandscheibenkraefte_III(), 0);
    m.cal_feld_korrektur(m.felder_x, m.Tafel_b);
    m.cal_feld_korrektur(m.felder_y, m.Tafel_h);
}

// C24 (EN 338): f_t,0,k = 14.5, f_c,0,k = 21 N/mm²; k_mod = 0.9 for a
// short-term load in service class 1 (EN 1995-1-1 Table 3.1); gamma_M = 1.3
// (German annex, Table NA.2).
const double F_T0D = 0.9 * 14.5 / 1.3;
const double F_C0D = 0.9 * 21.0 / 1.3;

} // namespace

TEST(Gurte, ChordForcesOfANonSquarePlateFollowTheSimpleBeam)
{
    Deutschland nad;
    TARV31_DATA m;
    // Ribs in y: a load in y is carried by the chords, a load in x by the
    // edge ribs.
    platte(m, {last(2.0, 1), last(2.0, 0), last(2.0, 0, 0.0, 3, 1)}, AUSRICHTUNG_Y);
    ASSERT_EQ(m.cal_Gurte_Rippen(), 0);
    ASSERT_EQ(m.nw_gurte.size(), 3);

    // Load in y, w = 2 kN/m over the span b = 12 m: M = 2 * 12² / 8 = 36 kNm,
    // lever arm h_eff = 5 m: F_c,d = 36 / 5 = 7.2 kN; sigma = 7200 / (100 * 200)
    // = 0.36 N/mm².
    const NW_Gurt &y = m.nw_gurte[0];
    EXPECT_NEAR(y.M_max_d, 36.0, 1e-9);
    EXPECT_DOUBLE_EQ(y.h_eff, 5.0);
    EXPECT_NEAR(y.F_c_d, 7200.0, 1e-6);
    EXPECT_DOUBLE_EQ(y.A, 20000.0);
    EXPECT_NEAR(y.sigma_c_d, 0.36, 1e-12);
    EXPECT_DOUBLE_EQ(y.l_knick, 1.0);
    EXPECT_NEAR(y.k_mod, 0.9, 1e-12);
    EXPECT_NEAR(y.f_t0_d, F_T0D, 1e-9);
    EXPECT_NEAR(y.f_c0_d, F_C0D, 1e-9);
    EXPECT_DOUBLE_EQ(y.k_c, 1.0); // no buckling check asked for
    EXPECT_NEAR(y.eta_t, 0.36 / F_T0D, 1e-9);
    EXPECT_NEAR(y.eta_c, 0.36 / F_C0D, 1e-9);
    EXPECT_NEAR(y.eta, 0.36 / F_T0D, 1e-9);

    // Load in x over the span h = 5 m: M = 2 * 5² / 8 = 6.25 kNm on the edge
    // ribs; their lever arm is limited by a part of the span of the load's
    // own direction, min(12, 0.25 * 5) = 1.25 m (not 0.25 * b = 3 m):
    // F = 6.25 / 1.25 = 5 kN.
    EXPECT_NEAR(m.nw_gurte[1].M_max_d, 6.25, 1e-9);
    EXPECT_DOUBLE_EQ(m.nw_gurte[1].h_eff, 1.25);
    EXPECT_EQ(m.nw_gurte[1].gurte, 0);
    EXPECT_EQ(m.nw_gurte[1].hebel_grund, GURT_HEBEL_SPANNWEITE);
    EXPECT_EQ(y.gurte, 1);
    EXPECT_EQ(y.hebel_grund, GURT_HEBEL_HEFF);
    EXPECT_NEAR(m.nw_gurte[1].F_c_d, 5000.0, 1e-6);
    // On both edges: min(12, 0.5 * 5) = 2.5 m, F = 2.5 kN.
    EXPECT_DOUBLE_EQ(m.nw_gurte[2].h_eff, 2.5);
    EXPECT_NEAR(m.nw_gurte[2].F_c_d, 2500.0, 1e-6);
    EXPECT_DOUBLE_EQ(m.gamma_M_rippen, 1.3);
}

TEST(Gurte, ChordsTakeTheMomentLeftAfterTheClosingCorrection)
{
    // 10 x 6 plate, walls along x on both long edges, along y a 2 m wall at
    // x = 0 and a 6 m wall at x = 10; wall lengths with eccentricity, load in
    // y w = 2 kN/m (F = 20 kN). x_s = 7.5, e_xs = 2.5, M = F e_xs = 50 kNm,
    // I_p = 2 * 7.5² + 6 * 2.5² + 2 * 10 * 3² = 330: the wall at x = 0 takes
    // 20 * 2 / 8 + 50 * 2 * 7.5 / 330 = 7.2727 kN, the one at x = 10 12.7273 kN;
    // the walls along x take the couple 2 * 50 * 10 * 3 / 330 * 3 = 27.27 kNm.
    // The strip alone peaks at 7.2727² / (2 * 2) = 13.22 kNm, but spread
    // linearly, the couple makes the moment line the single span's:
    // M = w L² / 8 = 25 kNm, lever arm h_eff = 6 m: F_c,d = 25 / 6 kN.
    Deutschland nad;
    TARV31_DATA m;
    m.Tafel_b = 10;
    m.Tafel_h = 6;
    m.Tafel_b_eff = m.Tafel_h_eff = 6;
    m.Ausrichtung_Rippen = AUSRICHTUNG_Y;
    m.last_verteilung = 2;
    m.waende = {wand(0, 0, 10, 0, 1), wand(0, 6, 10, 6, 2), wand(0, 0, 0, 2, 3), wand(10, 0, 10, 6, 4)};
    m.lasten = {last(2.0, 1)};
    ASSERT_EQ(m.cal_wandscheibenkraefte_III(), 0);
    EXPECT_NEAR(m.waende[2].kraefte[0].F_vyd, 5.0 + 50.0 * 15.0 / 330.0, 1e-12);
    m.cal_feld_korrektur(m.felder_x, m.Tafel_b);
    EXPECT_NEAR(m.felder_x[0].erg[0].M_max, 7.2727273 * 7.2727273 / 4.0, 1e-6);
    EXPECT_NEAR(m.felder_x[0].erg[0].M_max_korr, 25.0, 1e-9);
    EXPECT_NEAR(m.felder_x[0].erg[0].x_max_korr, 5.0, 1e-9);
    ASSERT_EQ(m.cal_Gurte_Rippen(), 0);
    EXPECT_NEAR(m.nw_gurte[0].M_max_d, 25.0, 1e-9);
    EXPECT_NEAR(m.nw_gurte[0].F_c_d, 25000.0 / 6.0, 1e-6);
}

TEST(Gurte, RibsInXSwapChordsAndEdgeRibs)
{
    Deutschland nad;
    TARV31_DATA m;
    platte(m, {last(2.0, 0), last(2.0, 1)}, AUSRICHTUNG_X);
    ASSERT_EQ(m.cal_Gurte_Rippen(), 0);
    // Load in x on the chords: M = 6.25 kNm over h_eff = Tafel_b_eff = 12 m.
    EXPECT_DOUBLE_EQ(m.nw_gurte[0].h_eff, 12.0);
    EXPECT_NEAR(m.nw_gurte[0].F_c_d, 6250.0 / 12.0, 1e-6);
    // Load in y on the edge ribs: M = 36 kNm over min(5, 0.25 * 12) = 3 m.
    EXPECT_DOUBLE_EQ(m.nw_gurte[1].h_eff, 3.0);
    EXPECT_NEAR(m.nw_gurte[1].F_c_d, 12000.0, 1e-6);
    EXPECT_DOUBLE_EQ(m.nw_gurte[1].l_knick, m.RandRippeKnicklaenge);
}

TEST(Gurte, LeverArmNeverExceedsThePlatesDepth)
{
    // A 5 m wide, 12 m high plate with the effective height for loads in x
    // left at the plate's height, 12 m. A load in x spans the 12 m between the
    // walls along x; its chords lie on the edges x = 0 and x = 5, so the lever
    // arm is at most b = 5 m: M = w h² / 8 = 2 * 144 / 8 = 36 kNm,
    // F_c,d = 36 / 5 = 7.2 kN (not 36 / 12 = 3 kN). The diaphragm shear of the
    // combined check spreads over the same 5 m: V_d = w h / 2 = 12 kN,
    // s_v0d = 12 / 5 = 2.4 N/mm.
    Deutschland nad;
    TARV31_DATA m;
    randwaende(m, 5, 12);
    m.Tafel_b_eff = 12;
    m.Tafel_h_eff = 5;
    m.Ausrichtung_Rippen = AUSRICHTUNG_X;
    m.scheibe_kombiniert = 1;
    genagelt(m, 0);
    m.lasten = {last(2.0, 0)};
    ASSERT_EQ(m.cal_nachweise(), 0);
    EXPECT_NEAR(m.nw_gurte[0].M_max_d, 36.0, 1e-9);
    EXPECT_DOUBLE_EQ(m.nw_gurte[0].h_eff, 5.0);
    EXPECT_EQ(m.nw_gurte[0].hebel_grund, GURT_HEBEL_TIEFE);
    EXPECT_NEAR(m.nw_gurte[0].F_c_d, 7200.0, 1e-6);
    EXPECT_DOUBLE_EQ(m.nw_scheibe[0].V_d, 12.0);
    EXPECT_DOUBLE_EQ(m.nw_scheibe[0].h_eff, 5.0);
    EXPECT_DOUBLE_EQ(m.nw_scheibe[0].s_v0d, 2.4);
}

TEST(Gurte, BucklingOfTheChordsOnRequest)
{
    Deutschland nad;
    TARV31_DATA m;
    m.knick_gurt = 1;
    m.GurtKnicklaenge = 2.0;
    platte(m, {last(2.0, 1)}, AUSRICHTUNG_Y);
    ASSERT_EQ(m.cal_Gurte_Rippen(), 0);
    const NW_Gurt &g = m.nw_gurte[0];
    // EN 1995-1-1 6.3.2: i = 0.289 * 200 = 57.8 mm, lambda = 2000 / 57.8;
    // E_0,05 of softwood as the catalogue fixes it, 2/3 E_0,mean = 2/3 * 11000
    // N/mm² for C24; lambda_rel = lambda / pi sqrt(21 / E_0,05);
    // beta_c = 0.2; k = 0.5 (1 + 0.2 (lambda_rel - 0.3) + lambda_rel²);
    // k_c = 1 / (k + sqrt(k² - lambda_rel²)).
    const double i = 0.289 * 200, lambda = 2000 / i;
    const double E05 = 2.0 / 3.0 * 11000.0;
    const double lrel = lambda / M_PI * std::sqrt(21.0 / E05);
    const double k = 0.5 * (1 + 0.2 * (lrel - 0.3) + lrel * lrel);
    const double kc = 1 / (k + std::sqrt(k * k - lrel * lrel));
    EXPECT_NEAR(g.i, i, 1e-12);
    EXPECT_NEAR(g.lambda, lambda, 1e-9);
    EXPECT_NEAR(g.E, E05, 1e-9);
    EXPECT_NEAR(g.lambda_rel_c, lrel, 1e-9);
    EXPECT_NEAR(g.k_c, kc, 1e-9);
    EXPECT_NEAR(kc, 0.9215, 1e-4);
    EXPECT_NEAR(g.eta_c, 0.36 / (kc * F_C0D), 1e-9);
    // The edge ribs are not checked for buckling: k_c = 1 for a load in x.
    m.lasten = {last(2.0, 0)};
    ASSERT_EQ(m.cal_wandscheibenkraefte_III(), 0);
    ASSERT_EQ(m.cal_Gurte_Rippen(), 0);
    EXPECT_DOUBLE_EQ(m.nw_gurte[0].k_c, 1.0);
}

TEST(Gurte, AccidentalLoadTakesTheAccidentalFactor)
{
    Deutschland nad;
    TARV31_DATA m;
    platte(m, {last(2.0, 1, 0.0, 6)}, AUSRICHTUNG_Y);
    ASSERT_EQ(m.cal_Gurte_Rippen(), 0);
    // gamma_M = 1.0 in accidental situations; k_mod as for very short loads, 1.1.
    EXPECT_DOUBLE_EQ(m.gamma_M_rippen, 1.0);
    EXPECT_NEAR(m.nw_gurte[0].f_t0_d, 1.1 * 14.5, 1e-9);
}

TEST(Gurte, ValuesThatWouldDivideByZeroAreErrors)
{
    Deutschland nad;
    TARV31_DATA m;
    platte(m, {last(2.0, 1)}, AUSRICHTUNG_Y);
    m.Tafel_h_eff = 0;
    int e = m.cal_Gurte_Rippen();
    EXPECT_TRUE(Bit_Test(e, NW_FEHLER_HEFF));
    EXPECT_TRUE(std::isfinite(m.nw_gurte[0].eta));

    m.Tafel_h_eff = 5;
    m.nkl_rippen = 4; // no k_mod for such a service class
    m.rechen_fehler = 0;
    e = m.cal_Gurte_Rippen();
    EXPECT_TRUE(Bit_Test(e, NW_FEHLER_KMOD));
    EXPECT_EQ(m.rechen_fehler, e);
    EXPECT_TRUE(std::isfinite(m.nw_gurte[0].eta));

    m.nkl_rippen = 1;
    m.RandRippe_h = 0;
    e = m.cal_Gurte_Rippen();
    EXPECT_TRUE(Bit_Test(e, NW_FEHLER_NULLWERT));
    EXPECT_TRUE(std::isfinite(m.nw_gurte[0].sigma_c_d));
}

namespace {

// Upper sheathing OSB/3 12.5 mm (grade 1), service class 1, ribs at 0.625 m.
void osb(TARV31_DATA &m)
{
    m.bpl_aktiv[0] = 1;
    m.bpl_typ[0] = 4;
    m.bpl_guete[0] = 1;
    m.bpl_nkl[0] = 1;
    m.bpl_t[0] = 12.5;
    m.ar = 0.625;
    m.bb_aktiv = 1;
    m.bb_g = 0.5;
    m.bb_q = 2.0;
}

} // namespace

TEST(Biegung, OsbBoardBetweenTheRibs)
{
    Deutschland nad;
    TARV31_DATA m;
    osb(m);
    m.bb_kategorie = 0; // offices: medium-term
    m.bb_g_auto = 1;
    ASSERT_EQ(m.cal_Beplankung_Biegung(), 0);
    EXPECT_EQ(m.bb_kled, 2);
    // OSB/3 10 < t <= 18 mm (EN 12369-1): f_m,0,k = 16.4, f_m,90,k = 8.2,
    // f_v,k (planar) = 1.0 N/mm², rho_k = 550 kg/m³; k_mod = 0.70 (medium,
    // service class 1); gamma_M = 1.3.
    EXPECT_DOUBLE_EQ(m.bb_rho_k, 550.0);
    EXPECT_DOUBLE_EQ(m.bb_k_mod, 0.7);
    EXPECT_DOUBLE_EQ(m.gamma_M_bpl[0], 1.3);
    // g_k = 12.5 * 550 / 100 / 1000 = 0.06875 kN/m²;
    // p_d = 1.35 (0.06875 + 0.5) + 1.5 * 2.0 = 3.7678125 kN/m².
    EXPECT_NEAR(m.bb_g_k, 0.06875, 1e-12);
    EXPECT_NEAR(m.bb_p_d, 3.7678125, 1e-12);
    // V_d = 0.625 p_d / 2, M_d = 0.625² p_d / 8, W = 12.5² / 6 mm³/mm,
    // sigma = 1000 M_d / W, tau = 1.5 V_d / t.
    const double V = 0.625 * 3.7678125 / 2, M = 0.625 * 0.625 * 3.7678125 / 8;
    const double sigma = 1000 * M / (12.5 * 12.5 / 6), tau = 1.5 * V / 12.5;
    EXPECT_NEAR(m.bb_V_d, V, 1e-12);
    EXPECT_NEAR(m.bb_M_d, M, 1e-12);
    EXPECT_NEAR(m.bb_sigma_m_d, sigma, 1e-9);
    EXPECT_NEAR(m.bb_tau_d, tau, 1e-12);
    EXPECT_NEAR(m.bb_f_m_d, 0.7 * 16.4 / 1.3, 1e-12);
    EXPECT_NEAR(m.bb_eta_m, sigma / (0.7 * 16.4 / 1.3), 1e-9);
    EXPECT_NEAR(m.bb_eta_v, tau / (0.7 * 1.0 / 1.3), 1e-9);
    EXPECT_NEAR(m.bb_eta_m90, sigma / (0.7 * 8.2 / 1.3), 1e-9);
    EXPECT_NEAR(m.bb_eta, 1.600, 1e-3);
    EXPECT_DOUBLE_EQ(m.bb_eta, m.bb_eta_m90);
}

TEST(Biegung, CategoryAndSelfWeight)
{
    Deutschland nad;
    TARV31_DATA m;
    osb(m);
    m.bb_kategorie = 2; // storage: long-term, k_mod 0.50
    m.bb_g_auto = 0;
    ASSERT_EQ(m.cal_Beplankung_Biegung(), 0);
    EXPECT_EQ(m.bb_kled, 1);
    EXPECT_DOUBLE_EQ(m.bb_k_mod, 0.5);
    EXPECT_EQ(m.bb_g_k, 0.0);
    EXPECT_NEAR(m.bb_p_d, 1.35 * 0.5 + 1.5 * 2.0, 1e-12);
}

TEST(Biegung, GypsumBoardHasNoShearCheck)
{
    Deutschland nad;
    TARV31_DATA m;
    osb(m);
    m.bpl_typ[0] = 5;
    m.bpl_guete[0] = 1;
    ASSERT_EQ(m.cal_Beplankung_Biegung(), 0);
    EXPECT_EQ(m.bb_eta_v, 0.0);
    EXPECT_GT(m.bb_eta_m90, 0.0);
    EXPECT_DOUBLE_EQ(m.bb_eta, std::max(m.bb_eta_m, m.bb_eta_m90));
}

TEST(Biegung, UsesThePersistentFactorAfterAnAccidentalLoadCase)
{
    // The diaphragm check leaves the factors of the last load case; an
    // accidental one must not lower gamma_M of the bending check.
    Deutschland nad;
    TARV31_DATA m;
    osb(m);
    m.init_Parameter(6);
    EXPECT_DOUBLE_EQ(m.gamma_M_bpl[0], 1.0);
    ASSERT_EQ(m.cal_Beplankung_Biegung(), 0);
    EXPECT_DOUBLE_EQ(m.gamma_M_bpl[0], 1.3);
}

TEST(Biegung, WithoutUpperSheathingNothingIsLeftFromBefore)
{
    Deutschland nad;
    TARV31_DATA m;
    osb(m);
    ASSERT_EQ(m.cal_Beplankung_Biegung(), 0);
    EXPECT_GT(m.bb_eta, 0.0);
    m.bpl_aktiv[0] = 0;
    EXPECT_EQ(m.cal_Beplankung_Biegung(), 0);
    EXPECT_EQ(m.bb_eta, 0.0);
    EXPECT_EQ(m.bb_M_d, 0.0);
}

TEST(Biegung, UserMaterialTakesItsRecord)
{
    Deutschland nad;
    TARV31_DATA m;
    osb(m);
    m.bpl_typ[0] = -999;
    MATFREI_DATA &f = m.matfrei[0];
    f.typ = 6; // treated as plywood: weaker across
    f.rho_k = 400;
    f.fmk[0] = 20;
    f.fmk[1] = 10;
    f.fvk[0] = 2;
    f.gamma_m = 1.25;
    for (int n = 0; n < 3; ++n)
        for (int k = 0; k < 5; ++k)
            f.kmod[n][k] = 0.1 * (k + 4);
    m.bb_kategorie = 5; // wind: short-term, record k_mod[0][3] = 0.7
    ASSERT_EQ(m.cal_Beplankung_Biegung(), 0);
    EXPECT_DOUBLE_EQ(m.gamma_M_bpl[0], 1.25);
    EXPECT_DOUBLE_EQ(m.bb_k_mod, 0.7);
    EXPECT_DOUBLE_EQ(m.bb_f_m_d, 0.7 * 20 / 1.25);
    EXPECT_DOUBLE_EQ(m.bb_f_m90_d, 0.7 * 10 / 1.25);
    EXPECT_DOUBLE_EQ(m.bb_f_v_d, 0.7 * 2 / 1.25);
    EXPECT_NEAR(m.bb_eta_m90, m.bb_sigma_m_d / (0.7 * 10 / 1.25), 1e-12);
}
