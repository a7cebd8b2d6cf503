// Diaphragm shear of the sheathing and the whole calculation of a position:
// shear flow against fasteners, panel shear and buckling, the edge load
// across the ribs, both sides together, rows, the minimum spacing and the
// summaries, under EN 1995-1-1 with the German annex unless said otherwise.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "base/bitflag.h"
#include "modell.h"

using namespace modelltest;

namespace {

// 10 m x 6 m plate with walls along its edges, single-span model, ribs C24 in
// x at 0.625 m, effective heights 6 m; the given sides nailed OSB/3.
void platte(TARV31_DATA &m, std::initializer_list<int> seiten)
{
    randwaende(m, 10, 6);
    m.Tafel_b_eff = 6;
    m.Tafel_h_eff = 6;
    m.Ausrichtung_Rippen = AUSRICHTUNG_X;
    for (int s : seiten)
        genagelt(m, s);
}

// OSB/3 10 < t <= 18 mm (EN 12369-1): panel shear f_v,k = 6.8, in-plane
// compression f_c,k = 12.7 N/mm²; k_mod = 0.9 (short-term, service class 1);
// gamma_M = 1.3 (German annex).
const double F_VD = 0.9 * 6.8 / 1.3;
const double F_CD = 0.9 * 12.7 / 1.3;

} // namespace

TEST(Scheibe, OneSideUnderALoadAcrossTheRibs)
{
    Deutschland nad;
    TARV31_DATA m;
    platte(m, {0});
    m.lasten = {last(2.0, 1)};
    int err_vm = -1;
    ASSERT_EQ(m.cal_nachweise(&err_vm), 0);
    EXPECT_EQ(err_vm, 0);
    ASSERT_EQ(m.nw_scheibe.size(), 1);
    const NW_Scheibenbeanspruchung &R = m.nw_scheibe[0];
    // Load in y w = 2 kN/m over the 10 m span: V_d = w L / 2 = 10 kN. The
    // simplified check limits h_eff to 0.25 * 10 = 2.5 m: s_v0d = 4 N/mm.
    EXPECT_DOUBLE_EQ(R.V_d, 10.0);
    EXPECT_DOUBLE_EQ(R.h_eff, 2.5);
    EXPECT_DOUBLE_EQ(R.s_v0d, 4.0);
    EXPECT_DOUBLE_EQ(m.k_v1, 0.66); // edges not all connected
    EXPECT_DOUBLE_EQ(m.k_v2, 0.33); // one side
    EXPECT_NEAR(R.f_v_d[0], F_VD, 1e-12);
    EXPECT_NEAR(R.f_c_d[0], F_CD, 1e-12);
    EXPECT_NEAR(R.k_mod_bpl[0], 0.9, 1e-12);
    EXPECT_NEAR(m.lasten[0].k_mod_bpl[0], 0.9, 1e-12);
    EXPECT_NEAR(m.lasten[0].k_mod_rippen, 0.9, 1e-12);
    // Resistance parallel to the ribs (a_v = 75, a_r = 625 mm, t = 15 mm;
    // b = 10 m is not below h / 2, so k_v1 stays): fasteners F_v,Rd k_v1 / a_v,
    // panel t f_v,d k_v1 k_v2, buckling 35 t² k_v1 k_v2 f_v,d / a_r.
    const double F = R.F_v_Rd[0];
    EXPECT_GT(F, 300.0); // one nail, in N
    EXPECT_DOUBLE_EQ(F, m.erg_vm[0].FvRd);
    const double vm = F * 0.66 / 75, platte = 15 * F_VD * 0.66 * 0.33,
                 beulen = 35 * 225 * 0.66 * 0.33 * F_VD / 625;
    EXPECT_NEAR(R.f_v0_d_vm[0], vm, 1e-9);
    EXPECT_NEAR(R.f_v0_d_platte[0], platte, 1e-9);
    EXPECT_NEAR(R.f_v0_d_beulen[0], beulen, 1e-9);
    EXPECT_NEAR(R.f_v0_d_ges, std::min({vm, platte, beulen}), 1e-9);
    EXPECT_NEAR(R.U_0, 4.0 / std::min({vm, platte, beulen}), 1e-9);
    // Across the ribs: the edge load w = 2 N/mm against F_v,Rd / a_v,
    // t k_v2 f_c,d and 20 t² k_v2 f_c,d / a_r.
    const double vm90 = F / 75, platte90 = 15 * 0.33 * F_CD, beulen90 = 20 * 225 * 0.33 * F_CD / 625;
    EXPECT_DOUBLE_EQ(R.q_rand, 2.0);
    EXPECT_NEAR(R.f_v90_d_ges, std::min({vm90, platte90, beulen90}), 1e-9);
    EXPECT_NEAR(R.U_90, 2.0 / std::min({vm90, platte90, beulen90}), 1e-9);
    EXPECT_NEAR(R.teil[0], 4.0 / vm, 1e-9);
    EXPECT_NEAR(R.teil[1], 4.0 / platte, 1e-9);
    EXPECT_NEAR(R.teil[2], 4.0 / beulen, 1e-9);
    EXPECT_NEAR(R.teil[5], 2.0 / beulen90, 1e-9);
    EXPECT_EQ(R.U_komb, 0.0);
    EXPECT_EQ(R.h_eff_komb, -1.0);
    EXPECT_DOUBLE_EQ(R.U, std::max(R.U_0, R.U_90));

    // Two summaries without the bending check; the largest is the position's.
    ASSERT_EQ(m.nachweise.size(), 2);
    EXPECT_EQ(m.nachweise[0].name, QString("Nachweis der Gurte"));
    EXPECT_EQ(m.nachweise[1].name, QString("Nachweis der Scheibenbeanspruchung"));
    EXPECT_EQ(m.nachweise[1].mit_teilwerten, 1);
    EXPECT_DOUBLE_EQ(m.nachweise[1].ausnutzung, R.U);
    EXPECT_DOUBLE_EQ(m.nachweise[1].teilwerte[0], R.teil[0]);
    EXPECT_DOUBLE_EQ(m.nachweise[0].ausnutzung, m.nw_gurte[0].eta);
    EXPECT_DOUBLE_EQ(m.ausnutzung_max, std::max(R.U, m.nw_gurte[0].eta));
}

TEST(Scheibe, CombinedCheckAndLoadOnBothEdges)
{
    Deutschland nad;
    TARV31_DATA m;
    platte(m, {0});
    m.scheibe_kombiniert = 1;
    m.lasten = {last(2.0, 1, 0.0, 3, 1)};
    ASSERT_EQ(m.cal_nachweise(), 0);
    const NW_Scheibenbeanspruchung &R = m.nw_scheibe[0];
    // No limit of h_eff in the combined check: s_v0d = 10 / 6; U_0 with the
    // full plate height h_eff,komb = 6 m; the load on both edges puts w / 2
    // on each.
    EXPECT_DOUBLE_EQ(R.h_eff, 6.0);
    EXPECT_DOUBLE_EQ(R.h_eff_komb, 6.0);
    EXPECT_DOUBLE_EQ(R.q_rand, 1.0);
    EXPECT_NEAR(R.U_0, 10.0 / 6.0 / R.f_v0_d_ges, 1e-12);
    EXPECT_NEAR(R.U_90, 1.0 / R.f_v90_d_ges, 1e-12);
    EXPECT_NEAR(R.U_komb, std::hypot(R.U_0, R.U_90), 1e-12);
    EXPECT_DOUBLE_EQ(R.U, R.U_komb);
    EXPECT_DOUBLE_EQ(m.nachweise[1].teilwerte[6], R.U_komb);
}

TEST(Scheibe, EdgeLoadAcrossTheRibsIsTheLargestEndOfTheTrapezoid)
{
    // Ribs in x, load in y over b = 10 m: the sheathing takes the edge load
    // where it is largest, w (1 + 6 |e| / b) at one end of the trapezoid
    // w (1 -+ 6 e / b) (halved for a load on both edges), whatever the sign
    // of e: w = 2, e = 1 m gives 2 * 1.6 = 3.2 kN/m, not the mean 2.
    const struct {
        double e;
        int beidseitig;
        double q;
    } faelle[] = {{0.0, 0, 2.0}, {1.0, 0, 3.2}, {-1.0, 0, 3.2}, {-1.0, 1, 1.6}, {0.5, 1, 1.3}};
    for (const auto &f : faelle) {
        Deutschland nad;
        TARV31_DATA m;
        platte(m, {0});
        m.lasten = {last(2.0, 1, f.e, 3, f.beidseitig)};
        ASSERT_EQ(m.cal_nachweise(), 0);
        const NW_Scheibenbeanspruchung &R = m.nw_scheibe[0];
        EXPECT_NEAR(R.q_rand, f.q, 1e-12) << f.e << " " << f.beidseitig;
        EXPECT_NEAR(R.U_90, f.q / R.f_v90_d_ges, 1e-12) << f.e << " " << f.beidseitig;
    }
}

TEST(Scheibe, CombinedCheckKeepsTheEffectiveHeightOfThePlainCheck)
{
    // 10 x 6 m, ribs in x, load in y w = 2 kN/m: V_d = w b / 2 = 10 kN. With
    // the user's h_eff = 4 m the combined check uses the same lever arm as
    // the plain one, s_v0d = 10 / 4 = 2.5 N/mm, U_0 = 2.5 / f_v0,d and
    // U_komb = sqrt(U_0² + U_90²) (German annex, combined shear check); an
    // h_eff above the depth 6 m is capped there.
    for (double h_eff : {4.0, 9.0}) {
        Deutschland nad;
        TARV31_DATA m;
        platte(m, {0});
        m.Tafel_h_eff = h_eff;
        m.scheibe_kombiniert = 1;
        m.lasten = {last(2.0, 1)};
        ASSERT_EQ(m.cal_nachweise(), 0);
        const NW_Scheibenbeanspruchung &R = m.nw_scheibe[0];
        const double h = std::min(h_eff, 6.0);
        EXPECT_DOUBLE_EQ(R.h_eff, h);
        EXPECT_DOUBLE_EQ(R.h_eff_komb, h);
        EXPECT_NEAR(R.s_v0d, 10.0 / h, 1e-12);
        EXPECT_NEAR(R.U_0, 10.0 / h / R.f_v0_d_ges, 1e-12);
        EXPECT_NEAR(R.U_90, 2.0 / R.f_v90_d_ges, 1e-12);
        EXPECT_NEAR(R.U_komb, std::hypot(R.U_0, R.U_90), 1e-12);
    }
}

TEST(Scheibe, RibsAlongTheLoadHaveNoEdgeLoad)
{
    Deutschland nad;
    TARV31_DATA m;
    platte(m, {0});
    m.lasten = {last(2.0, 0)};
    ASSERT_EQ(m.cal_nachweise(), 0);
    const NW_Scheibenbeanspruchung &R = m.nw_scheibe[0];
    // Load in x over the 6 m span: V_d = 2 * 6 / 2 = 6 kN, h_eff = min(6,
    // 0.25 * 6) = 1.5 m.
    EXPECT_DOUBLE_EQ(R.V_d, 6.0);
    EXPECT_DOUBLE_EQ(R.h_eff, 1.5);
    EXPECT_EQ(R.U_90, 0.0);
    EXPECT_EQ(R.teil[3], 0.0);
    EXPECT_DOUBLE_EQ(R.U, R.U_0);
}

TEST(Scheibe, CantileverBeyondTheLastLineCountsInTheShear)
{
    // Walls along y at x = 0 and x = 6 of a 10 m plate, single-span model,
    // load in y w = 2 kN/m: the span of 6 m gives V = w 6 / 2 = 6 kN, the 4 m
    // cantilever beyond x = 6 puts V = w 4 = 8 kN into the sheathing there,
    // and the wall at x = 6 takes 6 + 8 = 14 kN.
    Deutschland nad;
    TARV31_DATA m;
    platte(m, {0});
    m.waende = {wand(0, 0, 10, 0, 1), wand(0, 6, 10, 6, 2), wand(0, 0, 0, 6, 3), wand(6, 0, 6, 6, 4)};
    m.lasten = {last(2.0, 1)};
    ASSERT_EQ(m.cal_nachweise(), 0);
    EXPECT_DOUBLE_EQ(m.waende[3].kraefte[0].F_vyd, 14.0);
    EXPECT_DOUBLE_EQ(m.nw_scheibe[0].V_d, 8.0);
    // The chords see the cantilever's moment at x = 6: w 4² / 2 = 16 kNm
    // against w 6² / 8 = 9 kNm in the span.
    EXPECT_DOUBLE_EQ(m.nw_gurte[0].M_max_d, 16.0);
}

TEST(Scheibe, TwoEqualSidesCarryOneAndThreeQuarters)
{
    Deutschland nad;
    TARV31_DATA one, two;
    platte(one, {0});
    platte(two, {0, 1});
    one.lasten = two.lasten = {last(2.0, 1)};
    ASSERT_EQ(one.cal_nachweise(), 0);
    ASSERT_EQ(two.cal_nachweise(), 0);
    EXPECT_DOUBLE_EQ(two.k_v2, 0.5);
    const NW_Scheibenbeanspruchung &R = two.nw_scheibe[0];
    EXPECT_DOUBLE_EQ(R.f_v0_d[0], R.f_v0_d[1]);
    EXPECT_NEAR(R.f_v0_d_ges, 1.75 * R.f_v0_d[0], 1e-12);
    EXPECT_NEAR(R.f_v90_d_ges_vm, 1.75 * R.f_v90_d_vm[0], 1e-12);
    // Another nail on the lower side: the weaker side counts with half.
    two.vm_d[1] = 2.8;
    ASSERT_EQ(two.cal_nachweise(), 0);
    const NW_Scheibenbeanspruchung &S = two.nw_scheibe[0];
    EXPECT_NEAR(S.f_v0_d_ges, std::max(S.f_v0_d[0], S.f_v0_d[1]) + 0.5 * std::min(S.f_v0_d[0], S.f_v0_d[1]),
                1e-12);
}

TEST(Scheibe, OnlyTheLowerSide)
{
    Deutschland nad;
    TARV31_DATA m;
    platte(m, {1});
    m.erg_vm[0].FvRd = 123; // the upper side's result is not touched
    m.lasten = {last(2.0, 1)};
    ASSERT_EQ(m.cal_nachweise(), 0);
    EXPECT_EQ(m.erg_vm[0].FvRd, 123.0);
    EXPECT_GT(m.erg_vm[1].FvRd, 0.0);
    EXPECT_DOUBLE_EQ(m.nw_scheibe[0].f_v0_d_ges, m.nw_scheibe[0].f_v0_d[1]);
}

TEST(Scheibe, RowsMultiplyTheCapacities)
{
    Deutschland nad;
    TARV31_DATA a, b;
    platte(a, {0});
    platte(b, {0});
    b.vm_reihig[0] = 1;
    ASSERT_EQ(a.cal_Verbindungsmittel_Rd(a.erg_vm, 3), 0);
    ASSERT_EQ(b.cal_Verbindungsmittel_Rd(b.erg_vm, 3), 0);
    EXPECT_DOUBLE_EQ(b.erg_vm[0].FvRd, 2 * a.erg_vm[0].FvRd);
    EXPECT_DOUBLE_EQ(b.erg_vm[0].FvRk, 2 * a.erg_vm[0].FvRk);
    EXPECT_DOUBLE_EQ(b.erg_vm[0].Kser, 2 * a.erg_vm[0].Kser);
    // The row-free result is that of a direct design of the same request.
    Erg_Verbindungsmittel e = {};
    a.init_Parameter(3);
    ASSERT_EQ(cal_Verbindungsmittel(a.vm_parameter(0, 3), &e), 0);
    EXPECT_DOUBLE_EQ(a.erg_vm[0].FvRd, e.FvRd);
}

TEST(Scheibe, SpacingBelowTheMinimumStopsTheCalculation)
{
    // Without an EC5 block (DIN 1052) the smallest spacing along the edge is
    // 20 d = 20 * 3.1 = 62 mm.
    nadtest::RestorePointers zeiger;
    NAD_EC5_PARAMS = nullptr;
    TARV31_DATA m;
    platte(m, {0});
    m.lasten = {last(2.0, 1)};
    m.vm_av[0] = 62.0;
    int err_vm = 0;
    EXPECT_EQ(m.cal_nachweise(&err_vm), 0);
    EXPECT_DOUBLE_EQ(m.erg_vm[0].av_min, 62.0);
    m.vm_av[0] = 61.9;
    EXPECT_EQ(m.cal_nachweise(&err_vm), 1 << NW_FEHLER_VERBINDUNGSMITTEL);
    EXPECT_EQ(err_vm, VM_FEHLER_ABSTAND_A1);
    EXPECT_TRUE(m.nachweise.isEmpty());
    EXPECT_EQ(m.ausnutzung_max, 0.0);
    // The error counts also where the caller does not ask for its code.
    EXPECT_EQ(m.cal_nachweise(), 1 << NW_FEHLER_VERBINDUNGSMITTEL);
    EXPECT_EQ(get_error_messages(1 << NW_FEHLER_VERBINDUNGSMITTEL, err_vm),
              QString("\nNagelabstand a1 zu klein\n"));
}

TEST(Scheibe, SpacingBelowTheMinimumUnderTheGermanAnnex)
{
    // Nail 3.1 mm through OSB/3 (rho_k 550) into C24 (rho_k 350), not
    // predrilled, force along the grain: EN 1995-1-1 Table 8.2 gives
    // a1 = (5 + 5 |cos 0|) d = 31 mm in the rib and, for the panel's density
    // (the row 420 < rho_k <= 500), (7 + 8 |cos 0|) d = 46.5 mm, times 0.85 for
    // panel-to-timber joints (8.3.1.3(1)) = 39.525 mm. The larger governs.
    Deutschland nad;
    TARV31_DATA m;
    platte(m, {0});
    m.lasten = {last(2.0, 1)};
    m.vm_av[0] = 39.6;
    int err_vm = 0;
    EXPECT_EQ(m.cal_nachweise(&err_vm), 0);
    EXPECT_NEAR(m.erg_vm[0].av_min, 39.525, 1e-9);
    m.vm_av[0] = 39.4;
    EXPECT_EQ(m.cal_nachweise(&err_vm), 1 << NW_FEHLER_VERBINDUNGSMITTEL);
    EXPECT_EQ(err_vm, VM_FEHLER_ABSTAND_A1);
}

TEST(Scheibe, BendingCheckAddsAThirdSummary)
{
    Deutschland nad;
    TARV31_DATA m;
    platte(m, {0});
    m.lasten = {last(2.0, 1), last(1.0, 0, 0.0, 6)};
    m.bb_aktiv = 1;
    m.bb_q = 2.0;
    ASSERT_EQ(m.cal_nachweise(), 0);
    ASSERT_EQ(m.nachweise.size(), 3);
    EXPECT_EQ(m.nachweise[2].name, QString("Nachweis der Biegebeanspruchung der Beplankung"));
    EXPECT_DOUBLE_EQ(m.nachweise[2].ausnutzung, m.bb_eta);
    double u = 0;
    for (const EINZEL_NACHWEIS &n : m.nachweise)
        u = std::max(u, n.ausnutzung);
    EXPECT_DOUBLE_EQ(m.ausnutzung_max, u);
    // The last load case is accidental; the bending check still designs with
    // the persistent factor of the board.
    EXPECT_DOUBLE_EQ(m.gamma_M_bpl[0], 1.3);
}

TEST(Scheibe, BendingCheckWithoutAnUpperSideIsNotMadeAndCountsNothing)
{
    // The bending check is one of the upper board, on which the area loads
    // rest. With the lower side alone it cannot be made: no summary of 0 %,
    // the largest utilisation is that of the checks made, and the reason is
    // there for the document and the results page.
    Deutschland nad;
    TARV31_DATA m;
    platte(m, {1});
    m.lasten = {last(2.0, 1)};
    m.bb_aktiv = 1;
    m.bb_q = 2.0;
    ASSERT_EQ(m.cal_nachweise(), 0);
    ASSERT_EQ(m.nachweise.size(), 2);
    for (const EINZEL_NACHWEIS &n : m.nachweise)
        EXPECT_NE(n.name, QString("Nachweis der Biegebeanspruchung der Beplankung"));
    EXPECT_DOUBLE_EQ(m.ausnutzung_max, std::max(m.nachweise[0].ausnutzung, m.nachweise[1].ausnutzung));
    EXPECT_EQ(m.bb_eta, 0.0);
    EXPECT_TRUE(m.biegung_nicht_gefuehrt().startsWith("keine obere Beplankung vorhanden.\n"));
    ASSERT_EQ(m.nicht_gefuehrte_nachweise().size(), 1);
    EXPECT_EQ(m.nicht_gefuehrte_nachweise()[0],
              QString::fromUtf8("Nachweis der Biegebeanspruchung der Beplankung nicht geführt: ") +
                  m.biegung_nicht_gefuehrt());
    // Made as soon as the upper side is there; not asked for, nothing said.
    genagelt(m, 0);
    ASSERT_EQ(m.cal_nachweise(), 0);
    EXPECT_EQ(m.nachweise.size(), 3);
    EXPECT_TRUE(m.biegung_nicht_gefuehrt().isEmpty());
    EXPECT_TRUE(m.nicht_gefuehrte_nachweise().isEmpty());
    m.bpl_aktiv[0] = 0;
    m.bb_aktiv = 0;
    EXPECT_TRUE(m.biegung_nicht_gefuehrt().isEmpty());
}

TEST(Scheibe, EffectiveHeightZeroIsAnErrorNotAnInfiniteUtilisation)
{
    Deutschland nad;
    TARV31_DATA m;
    platte(m, {0});
    m.Tafel_h_eff = 0;
    m.lasten = {last(2.0, 1)};
    const int e = m.cal_nachweise();
    EXPECT_EQ(e, 1 << NW_FEHLER_HEFF);
    EXPECT_TRUE(m.nachweise.isEmpty());
    EXPECT_EQ(m.ausnutzung_max, 0.0);
    for (const NW_Scheibenbeanspruchung &R : m.nw_scheibe)
        EXPECT_TRUE(std::isfinite(R.U));
    EXPECT_EQ(get_error_messages(e, 0), QString::fromUtf8("\nWirksame Scheibenhöhe heff nicht größer als 0!\n"));
}

TEST(Scheibe, MissingKmodIsAnError)
{
    // OSB/3 has no k_mod in service class 3.
    Deutschland nad;
    TARV31_DATA m;
    platte(m, {0});
    m.bpl_nkl[0] = 3;
    m.lasten = {last(2.0, 1)};
    const int e = m.cal_nachweise();
    EXPECT_EQ(e, 1 << NW_FEHLER_KMOD);
    EXPECT_TRUE(m.nachweise.isEmpty());
    for (const NW_Scheibenbeanspruchung &R : m.nw_scheibe)
        EXPECT_TRUE(std::isfinite(R.U));
}

TEST(Scheibe, EdgeOptionsThatContradictKeepTheSafeFactor)
{
    // One side under w = 2 kN/m in y: s_v0d = 4 N/mm (as above). Every
    // candidate of f_v0,d grows with k_v1 (EN 1995-1-1 (9.33), (9.34) with
    // the German annex), so U_0 = 4 / min(F k_v1 / a_v, t k_v1 k_v2 f_v,d,
    // 35 t² k_v1 k_v2 f_v,d / a_r).
    const struct {
        int randverbund, na9;
        double k_v1;
        bool widerspruch;
    } faelle[] = {
        {0, 0, 0.66, false},
        {1, 0, 1.0, false},  // all edges connected
        {0, 1, 0.66, false}, // free edges
        {1, 1, 0.66, true},  // both: free edges exist, the safe factor
    };
    Deutschland nad;
    for (const auto &f : faelle) {
        TARV31_DATA m;
        platte(m, {0});
        m.lasten = {last(2.0, 1)};
        m.randverbund = f.randverbund;
        m.na9_freie_raender = f.na9;
        ASSERT_EQ(m.cal_nachweise(), 0);
        EXPECT_DOUBLE_EQ(m.k_v1, f.k_v1);
        EXPECT_EQ(m.plattenraender_widerspruch(), f.widerspruch);
        const double F = m.nw_scheibe[0].F_v_Rd[0];
        const double f0 = std::min({F * f.k_v1 / 75, 15 * F_VD * f.k_v1 * 0.33, 35 * 225 * f.k_v1 * 0.33 * F_VD / 625});
        EXPECT_NEAR(m.nw_scheibe[0].U_0, 4.0 / f0, 1e-9) << f.randverbund << f.na9;
    }
}

TEST(Scheibe, LoadBeyondTheFreeEdgeBoundFailsTheCheck)
{
    // The free-edge conditions (NA.9) allow line loads up to 5 kN/m: the
    // summary is the largest |w| over 5, 6 / 5 = 1.2 here, and the position
    // fails whatever the other checks give. The boards (2.0 m across the
    // ribs, 22 mm) and the plate (10 x 6 m) keep the other conditions well.
    Deutschland nad;
    TARV31_DATA m;
    platte(m, {0});
    m.bpl_t[0] = 22;
    m.lasten = {last(1.0, 1), last(-6.0, 0)};
    ASSERT_EQ(m.cal_nachweise(), 0);
    ASSERT_EQ(m.nachweise.size(), 2); // no summary without the option
    m.na9_freie_raender = 1;
    ASSERT_EQ(m.cal_nachweise(), 0);
    ASSERT_EQ(m.nachweise.size(), 3);
    EXPECT_EQ(m.nachweise[2].name, QString::fromUtf8("Bedingungen für freie Plattenränder (NA.9)"));
    EXPECT_DOUBLE_EQ(m.nachweise[2].ausnutzung, 1.2);
    EXPECT_GE(m.ausnutzung_max, 1.2);
    // Within the bound the condition holds: 4 / 5 = 0.8.
    m.lasten = {last(1.0, 1), last(4.0, 0)};
    ASSERT_EQ(m.cal_nachweise(), 0);
    EXPECT_DOUBLE_EQ(m.nachweise[2].ausnutzung, 0.8);
}

namespace {

// The free-edge conditions (NA.9) with the option on: a 10 m x 5 m plate,
// ribs in x at a_r = 0.625 m, boards of OSB/3 22 mm, 1.25 m x 2.5 m laid in
// y, across the ribs: 2.5 m bridge the rib spacing.
void freie_raender(TARV31_DATA &m, double b = 10, double h = 5)
{
    platte(m, {0});
    randwaende(m, b, h);
    m.Tafel_b_eff = m.Tafel_h_eff = std::min(b, h);
    m.bpl_richtung[0] = 1;
    m.bpl_b[0] = 1.25;
    m.bpl_h[0] = 2.5;
    m.bpl_t[0] = 22;
    m.na9_freie_raender = 1;
}

// A position against the conditions of an option: what is changed, what
// the option adds to the largest utilisation and the text of the one
// condition not kept.
struct BedingungsFall {
    const char *was;
    double b, h;
    void (*aendern)(TARV31_DATA &);
    double u;
    const char *text;
};

QStringList nicht_eingehalten(const QVector<NA9_BEDINGUNG> &bedingungen)
{
    QStringList texte;
    for (const NA9_BEDINGUNG &b : bedingungen)
        if (!b.eingehalten)
            texte << b.text;
    return texte;
}

} // namespace

TEST(Scheibe, FreeEdgeBoundAtTheLargerEndOfTheTrapezoid)
{
    // German annex, NCI to 9.2.3.2 (NA.9): free panel edges only under line
    // loads up to 5 kN/m at the plate's edge. A load in x spans the plate's
    // height, L = 5 m; the trapezoid with its resultant at e from the middle
    // reaches w (1 + 6 |e| / L) at one end:
    //   w = 4.5 kN/m, e = +0.6 m: w_r = 4.5 (1 + 6 * 0.6 / 5) = 7.74 kN/m,
    //   u = 7.74 / 5 = 1.548 (the mean 4.5 kN/m gave 0.900 and passed);
    //   e = -0.6 m: w_l = 7.74 kN/m, the same;
    //   acting on both edges each takes half: 3.87 kN/m, u = 0.774.
    const struct {
        double e;
        int beidseitig;
        double u;
    } faelle[] = {{0.6, 0, 1.548}, {-0.6, 0, 1.548}, {0.6, 1, 0.774}, {0.0, 0, 0.9}};
    Deutschland nad;
    for (const auto &f : faelle) {
        TARV31_DATA m;
        freie_raender(m);
        m.lasten = {last(4.5, 0, f.e, 3, f.beidseitig)};
        ASSERT_EQ(m.cal_nachweise(), 0) << f.e;
        EXPECT_EQ(m.nachweise.last().name, QString::fromUtf8("Bedingungen für freie Plattenränder (NA.9)"));
        EXPECT_NEAR(m.nachweise.last().ausnutzung, f.u, 1e-12) << f.e << f.beidseitig;
        EXPECT_NEAR(m.na9_ausnutzung(), f.u, 1e-12);
        EXPECT_GE(m.ausnutzung_max, f.u);
        const NA9_BEDINGUNG b = m.na9_bedingungen().first();
        EXPECT_EQ(b.art, NA9_LAST);
        EXPECT_EQ(b.eingehalten, f.u <= 1.0);
        if (f.u > 1.0)
            EXPECT_EQ(b.text, QString::fromUtf8("Freie Plattenränder (NA.9): Linienlast am Plattenrand 7.74 kN/m "
                                                "größer als 5 kN/m!"));
        else
            EXPECT_TRUE(b.text.isEmpty());
    }
}

TEST(Scheibe, FreeEdgeConditionsCountOnlyWhereTheyAreNotKept)
{
    // German annex, NCI to 9.2.3.2 (NA.9), as the input form bounds it: the
    // longer plate side at most 4 times the shorter, boards at least a_r / 50
    // = 625 / 50 = 12.5 mm thick and at least 1.3333 a_r = 0.8333 m across
    // the ribs. A condition is kept or not; the design relies on it, so one
    // not kept fails the position with its ratio, while a kept one is no
    // measure of use. The edge load bounds the load and always counts: 1 kN/m
    // in y on one edge, u = 1 / 5 = 0.2.
    const BedingungsFall faelle[] = {
        {"all kept: the edge load alone", 10, 5, [](TARV31_DATA &) {}, 0.2, nullptr},
        {"30 x 5 m: 6 / 4", 30, 5, [](TARV31_DATA &) {}, 1.5,
         "Freie Plattenränder (NA.9): Platte 30.000 m x 5.000 m, längere Seite mehr als 4-mal so lang wie die "
         "kürzere!"},
        {"20 x 5 m: just 4, kept", 20, 5, [](TARV31_DATA &) {}, 0.2, nullptr},
        {"10 mm boards: 12.5 / 10", 10, 5, [](TARV31_DATA &m) { m.bpl_t[0] = 10; }, 1.25,
         "Freie Plattenränder (NA.9): Beplankung oben mit t = 10.00 mm dünner als a_r / 50 = 12.50 mm!"},
        {"12.5 mm boards: just a_r / 50, kept", 10, 5, [](TARV31_DATA &m) { m.bpl_t[0] = 12.5; }, 0.2, nullptr},
        {"lower boards across the ribs 0.8 m long: 0.8333 / 0.8", 10, 5,
         [](TARV31_DATA &m) {
             genagelt(m, 1);
             m.bpl_t[1] = 22;
             m.bpl_richtung[1] = 1;
             m.bpl_h[1] = 0.8;
         },
         0.8333125 / 0.8,
         "Freie Plattenränder (NA.9): Beplankung unten mit Plattenmaß h = 0.800 m kleiner als 1.3333 a_r = 0.833 m!"},
    };
    Deutschland nad;
    for (const auto &f : faelle) {
        TARV31_DATA m;
        freie_raender(m, f.b, f.h);
        m.lasten = {last(1.0, 1)};
        f.aendern(m);
        ASSERT_EQ(m.cal_nachweise(), 0) << f.was;
        EXPECT_EQ(m.nachweise.last().name, QString::fromUtf8("Bedingungen für freie Plattenränder (NA.9)"));
        EXPECT_NEAR(m.nachweise.last().ausnutzung, f.u, 1e-9) << f.was;
        EXPECT_NEAR(m.na9_ausnutzung(), f.u, 1e-9) << f.was;
        EXPECT_NEAR(m.ausnutzung_max, std::max({m.nachweise[0].ausnutzung, m.nachweise[1].ausnutzung, f.u}), 1e-12)
            << f.was;
        EXPECT_EQ(nicht_eingehalten(m.na9_bedingungen()),
                  f.text ? QStringList{QString::fromUtf8(f.text)} : QStringList())
            << f.was;
    }
    // Without the option none of this is asked.
    TARV31_DATA m;
    freie_raender(m, 30, 5);
    m.na9_freie_raender = 0;
    m.lasten = {last(1.0, 1)};
    ASSERT_EQ(m.cal_nachweise(), 0);
    for (const EINZEL_NACHWEIS &n : m.nachweise)
        EXPECT_FALSE(n.name.contains("NA.9"));
}

TEST(Scheibe, FreeEdgeBoardSizeIsTheSideAcrossTheRibs)
{
    // NA.9 asks boards that bridge at least 1.3333 a_r = 1.3333 * 0.625 =
    // 0.8333 m from rib to rib: the board's side across the ribs, whichever
    // way the ribs run. Boards 0.625 m x 2.5 m: laid along the ribs their
    // width 0.625 m spans across, u = 0.8333 / 0.625 = 1.333, not kept (the
    // length 2.5 m gave 0.333 with ribs in x); laid across the ribs their
    // length 2.5 m does, kept (their width failed them with ribs in x).
    const struct {
        int rippen, platten;
        char mass;
        double u;
    } faelle[] = {
        {AUSRICHTUNG_X, 0, 'b', 0.8333125 / 0.625},
        {AUSRICHTUNG_X, 1, 'h', 0.8333125 / 2.5},
        {AUSRICHTUNG_Y, 1, 'b', 0.8333125 / 0.625},
        {AUSRICHTUNG_Y, 0, 'h', 0.8333125 / 2.5},
    };
    Deutschland nad;
    for (const auto &f : faelle) {
        TARV31_DATA m;
        freie_raender(m);
        m.Ausrichtung_Rippen = f.rippen;
        m.bpl_richtung[0] = f.platten;
        m.bpl_b[0] = 0.625;
        m.bpl_h[0] = 2.5;
        m.lasten = {last(1.0, 1)};
        EXPECT_EQ(m.plattenmass_quer_zu_rippen(0), f.mass);
        const QVector<NA9_BEDINGUNG> bedingungen = m.na9_bedingungen();
        const NA9_BEDINGUNG &b = bedingungen.last();
        ASSERT_EQ(b.art, NA9_PLATTENMASS);
        EXPECT_EQ(b.mass, f.mass) << f.rippen << f.platten;
        EXPECT_NEAR(b.ausnutzung, f.u, 1e-9) << f.rippen << f.platten;
        EXPECT_EQ(b.eingehalten, f.u < 1.0) << f.rippen << f.platten;
        ASSERT_EQ(m.cal_nachweise(), 0);
        // Kept, the edge load's 0.2 stands for the option; not kept, the ratio.
        EXPECT_NEAR(m.nachweise.last().ausnutzung, f.u < 1.0 ? 0.2 : f.u, 1e-9);
    }
}

TEST(Scheibe, DeflectionWaiverConditionsNeverCountAsAUtilisation)
{
    // German annex, NCI to 9.2.3.2 (NA.12), as the input form bounds the
    // option: the longer plate side at most 6 times the shorter, boards at
    // least 1.0 m wide and long. The conditions only waive the deflection
    // check, a serviceability check: kept or not they add nothing to the
    // largest utilisation or the answer; not kept, that check is due and is
    // named as a check not made.
    const BedingungsFall faelle[] = {
        {"all kept", 10, 5, [](TARV31_DATA &) {}, 0, nullptr},
        {"30 x 4 m: 7.5 > 6", 30, 4, [](TARV31_DATA &) {}, 0,
         "Verzicht auf den Durchbiegungsnachweis (NA.12): Platte 30.000 m x 4.000 m, längere Seite mehr als 6-mal so "
         "lang wie die kürzere!"},
        {"24 x 4 m: just 6", 24, 4, [](TARV31_DATA &) {}, 0, nullptr},
        {"boards 0.625 m wide", 10, 5, [](TARV31_DATA &m) { m.bpl_b[0] = 0.625; }, 0,
         "Verzicht auf den Durchbiegungsnachweis (NA.12): Beplankung oben mit Plattenmaß b = 0.625 m kleiner als "
         "1.000 m!"},
        {"lower boards 0.8 m long", 10, 5,
         [](TARV31_DATA &m) {
             genagelt(m, 1);
             m.bpl_b[1] = 1.25;
             m.bpl_h[1] = 0.8;
         },
         0,
         "Verzicht auf den Durchbiegungsnachweis (NA.12): Beplankung unten mit Plattenmaß h = 0.800 m kleiner als "
         "1.000 m!"},
        // A side that is not there has no boards to ask about.
        {"lower side off", 10, 5, [](TARV31_DATA &m) { m.bpl_h[1] = 0.5; }, 0, nullptr},
    };
    Deutschland nad;
    for (const auto &f : faelle) {
        TARV31_DATA m;
        platte(m, {0});
        randwaende(m, f.b, f.h);
        m.Tafel_b_eff = m.Tafel_h_eff = std::min(f.b, f.h);
        m.bpl_b[0] = 1.25;
        m.bpl_h[0] = 2.5;
        m.lasten = {last(1.0, 1)};
        f.aendern(m);
        ASSERT_EQ(m.cal_nachweise(), 0) << f.was;
        const double ohne = m.ausnutzung_max;
        const int familien = m.nachweise.size();
        m.na12_durchbiegung = 1;
        ASSERT_EQ(m.cal_nachweise(), 0) << f.was;
        EXPECT_EQ(m.nachweise.size(), familien) << f.was;
        EXPECT_DOUBLE_EQ(m.ausnutzung_max, ohne) << f.was;
        EXPECT_EQ(m.na12_eingehalten(), !f.text) << f.was;
        EXPECT_EQ(nicht_eingehalten(m.na12_bedingungen()),
                  f.text ? QStringList{QString::fromUtf8(f.text)} : QStringList())
            << f.was;
        EXPECT_EQ(m.nicht_gefuehrte_nachweise(),
                  f.text ? QStringList{QString::fromUtf8("Die Bedingungen für den Verzicht auf den "
                                                         "Durchbiegungsnachweis (NA.12) sind nicht eingehalten: ein "
                                                         "Durchbiegungsnachweis ist gesondert zu führen.")}
                         : QStringList())
            << f.was;
    }
}

TEST(Scheibe, ConditionLinesShowTheirRatioWhereItCounts)
{
    // The lines of the results page: a 30 m x 4 m plate is 7.5 times as long
    // as deep. Free edges (NA.9, at most 4): not kept, its ratio 7.5 / 4 =
    // 1.875 counts and is shown; the deflection waiver (NA.12, at most 6):
    // not kept, shown without a ratio, since it never counts.
    Deutschland nad;
    TARV31_DATA m;
    freie_raender(m, 30, 4);
    m.lasten = {last(1.0, 1)};
    EXPECT_EQ(m.na_bedingung_zeile(m.na9_bedingungen()[1]),
              QString::fromUtf8("Seitenverhältnis 30.000 m / 4.000 m = 7.50 > 4, u = 1.875: nicht eingehalten"));
    EXPECT_EQ(m.na_bedingung_zeile(m.na12_bedingungen()[0]),
              QString::fromUtf8("Seitenverhältnis 30.000 m / 4.000 m = 7.50 > 6: nicht eingehalten"));
    // Kept, a condition of free edges shows no ratio either; the edge load
    // always does: 1 / 5 = 0.2.
    EXPECT_EQ(m.na_bedingung_zeile(m.na9_bedingungen()[2]),
              QString::fromUtf8("Beplankung oben: t = 22.00 mm ≥ a_r / 50 = 12.50 mm: eingehalten"));
    EXPECT_EQ(m.na_bedingung_zeile(m.na9_bedingungen()[0]),
              QString::fromUtf8("Linienlast am Plattenrand max |w_d| = 1.00 kN/m ≤ 5 kN/m, u = 0.200: eingehalten"));
}

TEST(Scheibe, GoverningCheckAndLoadCase)
{
    // One side under two loads in y on the 10 x 6 m plate: the diaphragm's
    // U grows with w (s_v0d = w L / 2 / h_eff, h_eff = 0.25 * 10 = 2.5 m),
    // so the second load, 3 kN/m against 2 kN/m, governs: U = 6 / f_v0,d.
    Deutschland nad;
    TARV31_DATA m;
    platte(m, {0});
    m.lasten = {last(2.0, 1), last(3.0, 1)};
    ASSERT_EQ(m.cal_nachweise(), 0);
    const EINZEL_NACHWEIS *g = m.massgebender_nachweis();
    ASSERT_TRUE(g);
    EXPECT_EQ(g->name, QString("Nachweis der Scheibenbeanspruchung"));
    EXPECT_EQ(g->lastfall, 1);
    EXPECT_DOUBLE_EQ(g->ausnutzung, m.ausnutzung_max);
    EXPECT_NEAR(g->ausnutzung, 6.0 / m.nw_scheibe[1].f_v0_d_ges, 1e-12);
    EXPECT_EQ(m.nachweise[0].lastfall, m.nw_gurte[0].eta > m.nw_gurte[1].eta ? 0 : 1);
    // Free edges under 6 kN/m on one edge of the first load, nailed in three
    // rows so that the diaphragm stays below: the edge-load bound 6 / 5 = 1.2
    // governs, with its load case.
    m.na9_freie_raender = 1;
    m.vm_reihig[0] = 2;
    m.lasten[0].w = 6.0;
    ASSERT_EQ(m.cal_nachweise(), 0);
    EXPECT_LT(m.nachweise[1].ausnutzung, 1.2);
    g = m.massgebender_nachweis();
    ASSERT_TRUE(g);
    EXPECT_EQ(g->name, QString::fromUtf8("Bedingungen für freie Plattenränder (NA.9)"));
    EXPECT_EQ(g->lastfall, 0);
    EXPECT_DOUBLE_EQ(m.ausnutzung_max, 1.2);
    // A plate condition not kept governs without a load case: 30 x 5 m is 6
    // times as long as deep, 6 / 4 = 1.5.
    randwaende(m, 30, 5);
    m.lasten = {last(0.2, 1)};
    ASSERT_EQ(m.cal_nachweise(), 0);
    g = m.massgebender_nachweis();
    ASSERT_TRUE(g);
    EXPECT_EQ(g->lastfall, -1);
    EXPECT_DOUBLE_EQ(m.ausnutzung_max, 1.5);
    // No calculation, nothing governs.
    EXPECT_FALSE(TARV31_DATA().massgebender_nachweis());
}

TEST(Scheibe, SpansBeyondSixTimesTheDepthAreOutsideTheSimplifiedMethod)
{
    // EN 1995-1-1 9.2.3.2(1): the simplified analysis for spans l of 2 b to
    // 6 b, b the depth across the span. A 28 m x 4 m plate: a load in y spans
    // 28 m > 6 * 4 = 24 m; a load in x spans 4 m over the depth 28 m, below
    // 2 b (the annex's own hint, NA.5). A hint, never a refusal.
    Deutschland nad;
    TARV31_DATA m;
    platte(m, {0});
    randwaende(m, 28, 4);
    m.Tafel_b_eff = m.Tafel_h_eff = 4;
    m.lasten = {last(0.5, 0)};
    EXPECT_FALSE(m.spannweite_ueber_6b(0));
    EXPECT_FALSE(m.spannweite_ueber_6b(1)); // no load spans 28 m
    EXPECT_TRUE(m.anwendungsbereich_hinweise().isEmpty());
    m.lasten.append(last(0.5, 1));
    EXPECT_TRUE(m.spannweite_ueber_6b(1));
    EXPECT_EQ(m.anwendungsbereich_hinweise(),
              QStringList{QString::fromUtf8("Last in y-Richtung: Spannweite l = 28.000 m größer als 6 b = 6 × 4.000 m "
                                            "= 24.000 m. Das vereinfachte Verfahren nach DIN EN 1995-1-1, 9.2.3.2(1) "
                                            "gilt für Spannweiten von 2 b bis 6 b (b Scheibentiefe quer zur "
                                            "Spannweite).")});
    EXPECT_EQ(m.cal_nachweise(), 0);
    // Turned, the load in x spans 28 m; 24 m x 4 m is just 6 b.
    randwaende(m, 4, 28);
    EXPECT_TRUE(m.spannweite_ueber_6b(0));
    EXPECT_FALSE(m.spannweite_ueber_6b(1));
    randwaende(m, 24, 4);
    EXPECT_FALSE(m.spannweite_ueber_6b(1));
    randwaende(m, 24.02, 4);
    EXPECT_TRUE(m.spannweite_ueber_6b(1));
}
