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
    m.cal_feld_korrektur(m.felder_x);
    m.cal_feld_korrektur(m.felder_y);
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

TEST(Gurte, ChordsTakeTheCoupleOfTheWallsAlongTheSpanWhereTheyStand)
{
    // 10 x 6 plate, walls along x on both long edges, along y a 2 m wall at
    // x = 0 and a 6 m wall at x = 10; wall lengths with eccentricity, load in
    // y w = 2 kN/m (F = 20 kN). x_s = 7.5, e_xs = 2.5, M = F e_xs = 50 kNm,
    // I_p = 2 * 7.5² + 6 * 2.5² + 2 * 10 * 3² = 330: the wall at x = 0 takes
    // 20 * 2 / 8 + 50 * 2 * 7.5 / 330 = 7.2727 kN, the one at x = 10 12.7273 kN;
    // the walls along x take the couple 2 * 50 * 10 * 3 / 330 * 3 = 27.27 kNm.
    // The couple enters where the walls along x stand, spread over their
    // full 10 m: 2.727 kNm per metre, so the moment line is the single span's
    // (EN 1995-1-1 9.2.3.2: the chords take the plate's bending): M = w L² / 8
    // = 25 kNm at x = 5, lever arm h_eff = 6 m: F_c,d = 25 / 6 kN. Without the
    // couple the strip alone would peak at 7.2727² / (2 * 2) = 13.22 kNm.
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
    EXPECT_NEAR(m.felder_x[0].erg[0].M_max, 25.0, 1e-9);
    EXPECT_NEAR(m.felder_x[0].erg[0].x_max, 5.0, 1e-9);
    m.cal_feld_korrektur(m.felder_x);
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
    // The 2 m boards run over three rib spacings: V_d = 0.625 p_d a (two-span
    // beam, inner support), M_d = a² p_d / 8 (single span, the larger),
    // W = 12.5² / 6 mm³/mm, sigma = 1000 M_d / W, tau = 1.5 V_d / t.
    const double V = 0.625 * 0.625 * 3.7678125, M = 0.625 * 0.625 * 3.7678125 / 8;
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

TEST(Biegung, PermanentLoadAloneGovernsWithItsOwnKmod)
{
    // OSB/3 18 mm, ribs at 0.625 m, g = 2.5, q = 1.5 kN/m², offices, self
    // weight 18 * 550 / 1e5 = 0.099 kN/m². EN 1990 (6.10) with
    // EN 1995-1-1 3.1.3(2):
    //   G alone: p_d = 1.35 * 2.599 = 3.50865, k_mod 0.4 (permanent);
    //   G + Q:   p_d = 3.50865 + 1.5 * 1.5 = 5.75865, k_mod 0.7 (medium).
    // M_d = 0.625² p_d / 8, sigma = 1000 M_d / (18² / 6), f_m,90,k = 8.2:
    //   G alone: sigma = 3.1726 N/mm², eta_m,90 = 3.1726 / (0.4 * 8.2 / 1.3) = 1.2574;
    //   G + Q:   sigma = 5.2069 N/mm², eta_m,90 = 5.2069 / (0.7 * 8.2 / 1.3) = 1.1793.
    Deutschland nad;
    TARV31_DATA m;
    osb(m);
    m.bpl_t[0] = 18;
    m.bb_g = 2.5;
    m.bb_q = 1.5;
    m.bb_g_auto = 1;
    m.bb_kategorie = 0;
    ASSERT_EQ(m.cal_Beplankung_Biegung(), 0);
    EXPECT_EQ(m.bb_kombination, 0);
    EXPECT_EQ(m.bb_kled, 0);
    EXPECT_DOUBLE_EQ(m.bb_k_mod, 0.4);
    EXPECT_NEAR(m.bb_p_d, 3.50865, 1e-9);
    EXPECT_NEAR(m.bb_eta_m90, 1.2574, 1e-4);
    EXPECT_DOUBLE_EQ(m.bb_eta, m.bb_eta_m90);

    // A larger imposed load makes G + Q govern: q = 3: p_d = 8.00865,
    // sigma = 7.2416 N/mm², eta_m,90 = 7.2416 / 4.4154 = 1.6401 > 1.2574.
    m.bb_q = 3.0;
    ASSERT_EQ(m.cal_Beplankung_Biegung(), 0);
    EXPECT_EQ(m.bb_kombination, 1);
    EXPECT_EQ(m.bb_kled, 2);
    EXPECT_DOUBLE_EQ(m.bb_k_mod, 0.7);
    EXPECT_NEAR(m.bb_eta_m90, 1.6401, 1e-4);
}

TEST(Biegung, LoadDurationOfTheCategories)
{
    // OSB/3 18 mm, g = 0.5, q = 2.0 kN/m², no self weight: G + Q governs in
    // every category (p_d = 1.35 * 0.5 + 1.5 * 2 = 3.675 kN/m²,
    // sigma = 1000 * 0.625² * 3.675 / 8 / 54 = 3.3230 N/mm²). EN 1995-1-1
    // Table 2.2 with the German annex: snow above 1000 m is medium-term.
    // OSB/3 in service class 1 (Table 3.1): 0.5 long, 0.7 medium, 0.9 short;
    // eta_m,90 = sigma / (k_mod * 8.2 / 1.3).
    const struct {
        int kategorie, kled;
        double k_mod, eta_m90;
    } faelle[] = {
        {0, 2, 0.7, 0.75260}, // offices
        {1, 2, 0.7, 0.75260}, // assembly
        {2, 1, 0.5, 1.05364}, // storage
        {3, 3, 0.9, 0.58536}, // snow up to 1000 m
        {4, 2, 0.7, 0.75260}, // snow above 1000 m
        {5, 3, 0.9, 0.58536}, // wind
    };
    Deutschland nad;
    for (const auto &f : faelle) {
        TARV31_DATA m;
        osb(m);
        m.bpl_t[0] = 18;
        m.bb_kategorie = f.kategorie;
        ASSERT_EQ(m.cal_Beplankung_Biegung(), 0);
        EXPECT_EQ(m.bb_kombination, 1) << f.kategorie;
        EXPECT_EQ(m.bb_kled, f.kled) << f.kategorie;
        EXPECT_DOUBLE_EQ(m.bb_k_mod, f.k_mod) << f.kategorie;
        EXPECT_NEAR(m.bb_eta_m90, f.eta_m90, 1e-5) << f.kategorie;
    }
}

TEST(Biegung, ShearOfTheContinuousBoard)
{
    // OSB/3 12.5 mm, g = 0.5, q = 2.0, offices: p_d = 3.675 kN/m², a = 0.625 m.
    // A board over two or more spacings: V_d = 0.625 p_d a = 1.43555 kN/m
    // (two-span beam, inner support); over one spacing V_d = p_d a / 2 =
    // 1.14844 kN/m. tau = 1.5 V_d / t, f_v,d = 0.7 * 1.0 / 1.3 (planar shear).
    const struct {
        int richtung, rippen;
        double b, h, V_d;
    } faelle[] = {
        {1, AUSRICHTUNG_X, 0.625, 2.0, 1.435546875}, // 2 m across the ribs
        {0, AUSRICHTUNG_Y, 0.625, 1.25, 1.435546875}, // 1.25 m across: two spans
        {1, AUSRICHTUNG_Y, 0.625, 2.5, 1.1484375},    // 0.625 m across: one span
        {0, AUSRICHTUNG_X, 0.625, 2.5, 1.1484375},
    };
    Deutschland nad;
    for (const auto &f : faelle) {
        TARV31_DATA m;
        osb(m);
        m.bpl_richtung[0] = f.richtung;
        m.Ausrichtung_Rippen = f.rippen;
        m.bpl_b[0] = f.b;
        m.bpl_h[0] = f.h;
        ASSERT_EQ(m.cal_Beplankung_Biegung(), 0);
        EXPECT_NEAR(m.bb_V_d, f.V_d, 1e-9) << f.richtung << f.rippen;
        EXPECT_NEAR(m.bb_eta_v, 1.5 * f.V_d / 12.5 / (0.7 / 1.3), 1e-9);
        // The moment stays that of the single span.
        EXPECT_NEAR(m.bb_M_d, 0.625 * 0.625 * 3.675 / 8, 1e-12);
    }
}
