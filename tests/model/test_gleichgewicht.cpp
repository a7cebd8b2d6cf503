// Strip statics against hand calculations by equilibrium: the wall forces of
// the rigid plate, the shear and the moment at every line and in every strip
// and edge region, the largest moment and where it acts, and what the chords
// and the sheathing are checked for, for two plates with an oblique wall and
// one with walls set in from its edges.
//
// How the hand calculation goes (EN 1995-1-1 9.2.3; the plate spans along u
// between its walls, u = x for a load in y, u = y for a load in x, v across):
//   - The walls are the diaphragm's supports. Their forces come from the
//     rigid plate: the load's resultant F shared by the projected wall
//     lengths, its torsion moment Mt about the centre of those weights shared
//     by length times lever arm over I_p. An oblique wall weighs with both
//     projections and takes a force of each direction.
//   - The shear V(u) is the sum of the wall forces along the load left of u
//     less the load left of u. Every wall along v stands at its u; an oblique
//     wall stands at the middle of its projection on u. V is the shear that
//     9.2.3.2(3) spreads evenly over the depth: V_d = max |V|, and the
//     sheathing carries s_v0,d = V_d / h_eff.
//   - The moment M(u), about the plate's middle line v = D/2, is the integral
//     of V + m, m the couple density of the wall forces across the load
//     (from the torsion): a wall with the force T across the load spreads it
//     evenly over its projection [a, b] on u, where it stands at v:
//     m = T (v - D/2) / (b - a). The moment is what 9.2.3.2(2) gives the
//     edge beams (chords, or edge ribs) to resist: M_max,d = max |M|, and
//     F_c,d = M_max,d / h_eff.
//   - Where the wall forces balance the load and its moment (wall lengths
//     with the geometric eccentricity), M closes to 0 at the far edge. With
//     wall lengths without it the walls take a moment Mt that leaves the
//     remainder R = M(L) at the far edge; the corrected moment
//     M'(u) = M(u) - (u / L) R spreads it evenly over the span, and the
//     chords take the larger of |M'| and the uncorrected moment at its
//     extremes walked from either end, |M| and |M - R|.
// Lines are numbered from u = 0; "strip j" runs from line j to line j + 1,
// x_max counts from the strip's (or edge region's) start. Values are checked
// to the three decimals the document prints (kN, kNm, m).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "dokument.h"
#include "tests/annex/nadfolders.h"
#include "tests/annex/nadpointers.h"

using namespace modelltest;

namespace {

const double KEINS = -1.0; // no interior extreme: M_max and x_max are -1

// A value the document prints with three decimals against its hand value
// given to three decimals.
void drei(double ist, double hand, const std::string &was)
{
    EXPECT_NEAR(ist, hand, 5e-4 + 1e-9) << was;
}

// One line of walls and the strip after it (the last line has none).
struct Linie {
    double u, A, M, M_korr;
    double V_l, V_r, M_e, M_e_korr, M_max, x_max, M_max_korr, x_max_korr;
};

// The region between a plate edge and the outer line.
struct Rand {
    double breite, V_l, V_r, M_a, M_e, M_a_korr, M_e_korr, M_max, x_max, M_max_korr, x_max_korr;
};

void pruefe_erg(const Schnitt_Feld_erg &r, double V_l, double V_r, double M_e, double M_e_korr, double M_max,
                double x_max, double M_max_korr, double x_max_korr, const std::string &wo)
{
    drei(r.V_l, V_l, wo + " V_l");
    drei(r.V_r, V_r, wo + " V_r");
    drei(r.M_e, M_e, wo + " M_e");
    drei(r.M_e_korr, M_e_korr, wo + " M_e'");
    drei(r.M_max, M_max, wo + " M_max");
    drei(r.x_max, x_max, wo + " x_max");
    drei(r.M_max_korr, M_max_korr, wo + " M_max'");
    drei(r.x_max_korr, x_max_korr, wo + " x_max'");
}

// The lines of a load case's vector (felder_x for a load in y, felder_y for
// one in x) and its two edge regions against the hand values.
void pruefe_felder(const TARV31_DATA &m, int k, const std::vector<Linie> &linien, const Rand (&rand)[2],
                   const std::string &was)
{
    const bool in_y = m.lasten[k].richtung == 1;
    const QVector<Schnitt_Feld> &felder = in_y ? m.felder_x : m.felder_y;
    ASSERT_EQ(felder.size(), (int)linien.size()) << was;
    for (int j = 0; j < felder.size(); ++j) {
        const Linie &h = linien[(size_t)j];
        const std::string wo = was + " Achse " + std::to_string(j + 1);
        ASSERT_GT(felder[j].erg.size(), k) << wo;
        const Schnitt_Feld_erg &r = felder[j].erg[k];
        drei(in_y ? felder[j].x0 : felder[j].y0, h.u, wo + " Lage");
        drei(r.A, h.A, wo + " A");
        drei(r.M_a, h.M, wo + " M");
        drei(r.M_a_korr, h.M_korr, wo + " M'");
        if (j + 1 == felder.size()) {
            EXPECT_EQ(felder[j].feldbreite, 0.0) << wo;
            continue;
        }
        drei(felder[j].feldbreite, linien[(size_t)j + 1].u - h.u, wo + " Feldbreite");
        pruefe_erg(r, h.V_l, h.V_r, h.M_e, h.M_e_korr, h.M_max, h.x_max, h.M_max_korr, h.x_max_korr, wo);
    }
    const Feld_Rand *raender = in_y ? m.rand_x : m.rand_y;
    for (int i = 0; i < 2; ++i) {
        const Rand &h = rand[i];
        const std::string wo = was + (i == 0 ? " Rand am Anfang" : " Rand am Ende");
        drei(raender[i].breite, h.breite, wo + " Breite");
        ASSERT_GT(raender[i].erg.size(), k) << wo;
        const Schnitt_Feld_erg &r = raender[i].erg[k];
        // Where a line stands on the edge the region has no width: only the
        // moment at its end says something (at the far edge the remainder R).
        drei(r.M_e, h.M_e, wo + " M_e");
        if (h.breite == 0)
            continue;
        drei(r.M_a, h.M_a, wo + " M_a");
        drei(r.M_a_korr, h.M_a_korr, wo + " M_a'");
        pruefe_erg(r, h.V_l, h.V_r, h.M_e, h.M_e_korr, h.M_max, h.x_max, h.M_max_korr, h.x_max_korr, wo);
    }
}

// What the chords and the sheathing of load case k are checked for.
void pruefe_nachweise(const TARV31_DATA &m, int k, double M_max_d, double h_eff, double F_c_d, double V_d,
                      const std::string &was)
{
    ASSERT_GT(m.nw_gurte.size(), k) << was;
    ASSERT_GT(m.nw_scheibe.size(), k) << was;
    drei(m.nw_gurte[k].M_max_d, M_max_d, was + " M_max,d");
    drei(m.nw_gurte[k].h_eff, h_eff, was + " h_eff");
    drei(m.nw_gurte[k].F_c_d / 1000.0, F_c_d, was + " F_c,d");
    drei(m.nw_scheibe[k].V_d, V_d, was + " V_d");
}

// A plate with walls given by their end points; ribs in y, so loads in y
// put their moment into the chords; sheathing on the upper side nailed.
void platte(TARV31_DATA &m, double b, double h, const QVector<Wand> &waende, int verteilung,
            const QVector<H_LAST> &lasten)
{
    m.Tafel_b = m.Tafel_b_eff = b;
    m.Tafel_h = m.Tafel_h_eff = h;
    m.waende = waende;
    m.last_verteilung = verteilung;
    m.Ausrichtung_Rippen = AUSRICHTUNG_Y;
    m.scheibe_kombiniert = 1;
    genagelt(m, 0);
    m.lasten = lasten;
}

// The example read as the program reads it, from its own files; the file
// names are put back when the object dies.
struct Beispiel {
    nadtest::Folders dirs;
    nadtest::RestorePointers zeiger;
    dokumenttest::Gemerkt<sizeof INPUTFILENAME> eingabe{INPUTFILENAME};
    dokumenttest::Gemerkt<sizeof NADFILENAME> annex{NADFILENAME};
    Beispiel()
    {
        snprintf(INPUTFILENAME, sizeof INPUTFILENAME, "%s", WQLS_SOURCE_DIR "/examples/DECKE_01.inp");
        snprintf(NADFILENAME, sizeof NADFILENAME, "%s", WQLS_SOURCE_DIR "/examples/DECKE_01.nad");
    }
};

} // namespace

TEST(Gleichgewicht, ObliqueWallCarriesItsShareInTheStripWhereItStands)
{
    // Plate 12 x 8 m, wall lengths with the geometric eccentricity; walls S
    // (0,0)-(12,0), N (0,8)-(12,8), W (0,0)-(0,2), I (5,0)-(5,8), O
    // (12,0)-(12,1) and the oblique wall (1,0.5)-(2,7.5); load in y
    // w = 3.0 kN/m, e = 0, from one side. h_eff = 8 m (the depth).
    //
    // Supports (rigid plate): weights in y W 2, I 8, O 1, oblique 7 (its
    // projection on y) at x = 0, 5, 12, 1.5: sum 18, x_s = 62.5 / 18 =
    // 3.4722, e_xs = -2.5278; in x S 12, N 12, oblique 1 at y = 0, 8, 4:
    // y_s = 100 / 25 = 4.0. I_p = 2 * 3.4722² + 8 * 1.5278² + 8.5278² +
    // 7 * 1.9722² + 2 * 12 * 4² = 526.736.
    // F = 3.0 * 12 = 36 kN, Mt = F (e_xs - e) = -91.0 kNm.
    //   F_vyd = 36 c/18 + Mt c (x_s - x) / I_p:
    //   W 4 - 1.1997 = 2.800; oblique 14 - 2.3851 = 11.615;
    //   I 16 + 2.1115 = 18.112; O 2 + 1.4733 = 3.473 kN (sum 36.000)
    //   F_vxd = Mt c (y - y_s) / I_p: S +8.293, N -8.293, oblique 0 kN.
    // Couple density of S and N (both over [0, 12], D/2 = 4):
    //   m = (8.293 * (0 - 4) - 8.293 * (8 - 4)) / 12 = -5.528 kN all along.
    // Shear (9.2.3.2(3)), lines at x = 0, 1.5 (oblique), 5, 12, q = 3.0:
    //   0+: 2.800 | 1.5-: 2.800 - 4.5 = -1.700 | 1.5+: -1.700 + 11.615 = 9.915
    //   | 5-: 9.915 - 10.5 = -0.585 | 5+: 17.527 | 12-: 17.527 - 21 = -3.473 | 0
    //   V_d = 17.527 kN (just right of I): s_v0,d = 17.527 / 8 = 2.191 N/mm.
    // Moment (9.2.3.2(2)), M = integral of V + m:
    //   M(1.5) = (2.800 - 5.528) * 1.5 - 1.5 * 1.5² = -7.467
    //   strip 2: V + m = 4.387 - 3 s = 0 at s = 1.462 (x = 2.962):
    //     M = -7.467 + 4.387² / 6 = -4.260
    //   M(5) = -7.467 + 4.387 * 3.5 - 1.5 * 3.5² = -10.488
    //   strip 3: V + m = 11.998 - 3 s = 0 at s = 3.999 (x = 9.0):
    //     M = -10.488 + 11.998² / 6 = 13.505; M(12) = 0 (equilibrium, R = 0)
    //   strip 1: V + m < 0 all along, no interior extreme.
    //   M_max,d = 13.505 kNm (the chords), F_c,d = 13.505 / 8 = 1.688 kN.
    // The oblique wall's 11.615 kN enters at x = 1.5: left out, the shear
    // right of I came out 15.088 kN instead of 17.527 (14 % low).
    Deutschland nad;
    TARV31_DATA m;
    platte(m, 12, 8,
           {wand(0, 0, 12, 0, 1), wand(0, 8, 12, 8, 2), wand(0, 0, 0, 2, 3), wand(5, 0, 5, 8, 4),
            wand(12, 0, 12, 1, 5), wand(1, 0.5, 2, 7.5, 6)},
           VERTEILUNG_LAENGEN_EXZ, {last(3.0, 1)});
    ASSERT_EQ(m.waende[5].richtung, WAND_SCHRAEG);
    ASSERT_EQ(m.cal_nachweise(), 0);

    const double F_vyd[6] = {0, 0, 2.800, 18.112, 3.473, 11.615}, F_vxd[6] = {8.293, -8.293, 0, 0, 0, 0};
    for (int i = 0; i < 6; ++i) {
        drei(m.waende[i].kraefte[0].F_vyd, F_vyd[i], "Wand " + std::to_string(i + 1));
        drei(m.waende[i].kraefte[0].F_vxd, F_vxd[i], "Wand " + std::to_string(i + 1) + " quer");
    }
    //  u      A       M        M'       V_l     V_r      M_e      M_e'     M_max   x_max  M_max'  x_max'
    const std::vector<Linie> linien = {
        {0.0, 2.800, 0.000, 0.000, 2.800, -1.700, -7.467, -7.467, KEINS, KEINS, KEINS, KEINS},
        {1.5, 11.615, -7.467, -7.467, 9.915, -0.585, -10.488, -10.488, -4.260, 1.462, -4.260, 1.462},
        {5.0, 18.112, -10.488, -10.488, 17.527, -3.473, 0.000, 0.000, 13.505, 3.999, 13.505, 3.999},
        {12.0, 3.473, 0.000, 0.000, 0, 0, 0, 0, 0, 0, 0, 0},
    };
    const Rand rand[2] = {{0, 0, 0, 0, 0.000, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0.000, 0, 0, 0, 0, 0, 0}};
    pruefe_felder(m, 0, linien, rand, "12 x 8");
    pruefe_nachweise(m, 0, 13.505, 8.0, 1.688, 17.527, "12 x 8");
    drei(m.nw_scheibe[0].s_v0d, 2.191, "s_v0d");
}

TEST(Gleichgewicht, ExampleDeckeBalancesBothLoadCases)
{
    // The example examples/DECKE_01 (its wall forces and the centre of the
    // weights worked out in tests/examples/test_beispiel_decke.cpp): plate
    // 12 x 8 m, wall lengths with the geometric eccentricity, h_eff = 8 m;
    // walls 1 S (0,0)-(6,0), 2 N (0,8)-(12,8), 3 W (0,0)-(0,8), 4 O
    // (12,3)-(12,8), 5 I (6,0)-(6,4), 6 oblique (8,0)-(12,3) (centre
    // (10, 1.5), projections 4 on x and 3 on y).
    //
    // Load case 1, wind in y, w = 3.4 kN/m (q uniform), Mt = -12.24 kNm:
    //   F_vyd: W 15.638 (x = 0), I 8.178 (x = 6), oblique 6.313 (x = 10),
    //   O 10.671 (x = 12); F_vxd: S 0.416, N -0.604, oblique 0.188 kN.
    //   Couple densities (D/2 = 4): S over [0, 6] 0.416 (0 - 4) / 6 = -0.277;
    //   N over [0, 12] -0.604 (8 - 4) / 12 = -0.201; the oblique wall over
    //   [8, 12] at v = 0.75 (x - 8): 0.188 (0.75 (x - 8) - 4) / 4.
    //   m = -0.479 on [0, 6], -0.201 on [6, 8].
    //   Shear (9.2.3.2(3)): 0+: 15.638 | 6-: 15.638 - 20.4 = -4.762 |
    //   6+: 3.416 | 10-: 3.416 - 13.6 = -10.184 | 10+: -3.871 |
    //   12-: -3.871 - 6.8 = -10.671 | 0. V_d = 15.638 kN at x = 0.
    //   Moment (9.2.3.2(2)):
    //   strip 1: V + m = 15.159 - 3.4 x = 0 at x = 4.459: M = 15.159² / 6.8
    //     = 33.795; M(6) = 15.159 * 6 - 1.7 * 6² = 29.756
    //   strip 2: V + m = 3.214 - 3.4 s = 0 at s = 0.945 (before the oblique
    //     wall begins at x = 8): M = 29.756 + 3.214² / 6.8 = 31.275;
    //     M(10) = 29.756 + 3.214 * 4 - 1.7 * 4² + 0.0469 (0.75 * 2²/2 - 4 * 2)
    //     = 15.109
    //   strip 3: V + m < 0 all along; M(12) = 0 (R = 0).
    //   M_max,d = 33.795 kNm (chords), F_c,d = 33.795 / 8 = 4.224 kN.
    //   Sheathing: s_v0,d = 15.638 / 8 = 1.955 N/mm; with the example's
    //   f_v0,d = 5.304 N/mm, U = 0.3685 (the strip at x = 12 carried the
    //   oblique wall's 6.313 kN before, 16.984 kN and 0.4002).
    //
    // Load case 2, inclination in x, w = 1.2 kN/m, Mt = -6.109 kNm; u = y,
    // v = x, D/2 = 6:
    //   F_vxd: S 2.826 (y = 0), oblique 1.839 (y = 1.5), N 4.935 (y = 8);
    //   F_vyd: W -0.340 (x = 0, y 0..8), O 0.235 (x = 12, y 3..8), I 0.009
    //   (x = 6, y 0..4), oblique 0.096 (along y 0..3 at x = 8 + 4 y / 3).
    //   Couple densities: W -0.340 (0 - 6) / 8 = 0.255; O 0.235 (12 - 6) / 5
    //   = 0.282 on [3, 8]; I 0; oblique 0.096 (2 + 4 y / 3) / 3 on [0, 3].
    //   Shear: 0+: 2.826 | 1.5-: 2.826 - 1.8 = 1.026 | 1.5+: 2.865 |
    //   8-: 2.865 - 7.8 = -4.935 | 0. V_d = 4.935 kN (6.774 before).
    //   Moment: M(1.5) = 2.826 * 1.5 - 0.6 * 1.5² + 0.255 * 1.5
    //     + 0.0321 (2 * 1.5 + 1.5²* 2/3) = 3.416 (strip 1: V + m > 0)
    //   M(3) = 3.416 + 2.865 * 1.5 - 0.6 * 1.5² + 0.255 * 1.5 + 0.0321 * 7.5
    //     = 6.987 (the oblique wall ends at y = 3, O begins)
    //   strip 2 beyond y = 3: V + m = 1.065 + 0.538 - 1.2 t = 0 at t = 1.335
    //     (y = 4.335, 2.835 from the line): M = 6.987 + 1.603² / 2.4 = 8.057
    //   M(8) = 0 (R = 0).
    //   M_max,d = 8.057 kNm (edge ribs, h_eff = 0.25 * 8 = 2 m), F_c,d =
    //   4.029 kN. Sheathing: s_v0,d = 4.935 / 8 = 0.617 N/mm, U_0 = 0.617 /
    //   4.410 = 0.1399, U_90 = 0.1796 (unchanged), U_komb = 0.2276.
    // The answer: 0.3685, the sheathing under the wind.
    Beispiel b;
    TARV31_DATA &m = QDATA;
    ASSERT_EQ(m.read_data(), 0);
    ASSERT_EQ(m.last_verteilung, VERTEILUNG_LAENGEN_EXZ);
    ASSERT_EQ(m.cal_nachweise(), 0);

    //  u      A       M       M'      V_l      V_r      M_e     M_e'    M_max   x_max  M_max'  x_max'
    const std::vector<Linie> wind = {
        {0.0, 15.638, 0.000, 0.000, 15.638, -4.762, 29.756, 29.756, 33.795, 4.459, 33.795, 4.459},
        {6.0, 8.178, 29.756, 29.756, 3.416, -10.184, 15.109, 15.109, 31.275, 0.945, 31.275, 0.945},
        {10.0, 6.313, 15.109, 15.109, -3.871, -10.671, 0.000, 0.000, KEINS, KEINS, KEINS, KEINS},
        {12.0, 10.671, 0.000, 0.000, 0, 0, 0, 0, 0, 0, 0, 0},
    };
    const std::vector<Linie> schief = {
        {0.0, 2.826, 0.000, 0.000, 2.826, 1.026, 3.416, 3.416, KEINS, KEINS, KEINS, KEINS},
        {1.5, 1.839, 3.416, 3.416, 2.865, -4.935, 0.000, 0.000, 8.057, 2.835, 8.057, 2.835},
        {8.0, 4.935, 0.000, 0.000, 0, 0, 0, 0, 0, 0, 0, 0},
    };
    const Rand ohne[2] = {{0, 0, 0, 0, 0.000, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0.000, 0, 0, 0, 0, 0, 0}};
    pruefe_felder(m, 0, wind, ohne, "DECKE_01 LK 1");
    pruefe_felder(m, 1, schief, ohne, "DECKE_01 LK 2");
    pruefe_nachweise(m, 0, 33.795, 8.0, 4.224, 15.638, "DECKE_01 LK 1");
    pruefe_nachweise(m, 1, 8.057, 2.0, 4.029, 4.935, "DECKE_01 LK 2");
    const NW_Scheibenbeanspruchung &R1 = m.nw_scheibe[0], &R2 = m.nw_scheibe[1];
    EXPECT_NEAR(R1.s_v0d, 1.955, 5e-4);
    EXPECT_NEAR(R1.U, 0.3685, 1e-4);
    EXPECT_NEAR(R2.s_v0d, 0.617, 5e-4);
    EXPECT_NEAR(R2.U_0, 0.1399, 1e-4);
    EXPECT_NEAR(R2.U_90, 0.1796, 1e-4);
    EXPECT_NEAR(R2.U_komb, 0.2276, 1e-4);
    EXPECT_NEAR(m.ausnutzung_max, 0.3685, 1e-4);
}

TEST(Gleichgewicht, RemainderOfWallLengthsWithoutEccentricityIsSpreadEvenly)
{
    // Plate 10 x 6 m, wall lengths without the geometric eccentricity; walls
    // 1 S (0,0)-(10,0), 2 N (3,5)-(10,5), 3 (2,0)-(2,6), 4 (9,1)-(9,5): the
    // lines stand in from the edges x = 0, x = 10 and y = 6. h_eff 6 m for
    // loads in y (chords), 10 m for loads in x (edge ribs: 0.25 * 6 = 1.5 m).
    //
    // Weights in y 6 and 4 at x = 2 and 9: x_s = 48 / 10 = 4.8; in x 10 and
    // 7 at y = 0 and 5: y_s = 35 / 17 = 2.0588. I_p = 6 * 2.8² + 4 * 4.2² +
    // 10 * 2.0588² + 7 * 2.9412² = 220.541. Without the geometric
    // eccentricity the torsion is that of the load's own e alone.
    //
    // Load case 1, y, w = 1.5 kN/m, e = 0.8: F = 15 kN, Mt = F (0 - e) = -12;
    // q = 0.78 + 0.144 x (w (1 -+ 6 e / 10) = 0.78 .. 2.22).
    //   F_vyd: 3: 9 - 12 * 6 * 2.8 / I_p = 8.086; 4: 6 + 12 * 4 * 4.2 / I_p
    //   = 6.914. F_vxd: S -12 * 10 * (-2.0588) / I_p = 1.120, N -1.120.
    //   Couples (D/2 = 3): S 1.120 (0 - 3) / 10 = -0.336 on [0, 10]; N
    //   -1.120 (5 - 3) / 7 = -0.320 on [3, 10]: m = -0.336, from x = 3 -0.656.
    //   Shear (9.2.3.2(3)): 0: 0 | 2-: -(0.78 * 2 + 0.072 * 2²) = -1.848 |
    //   2+: 6.238 | 9-: 8.086 - 0.78 * 9 - 0.072 * 9² = -4.766 | 9+: 2.148 |
    //   10: 0. V_d = 6.238 kN.
    //   Moment (9.2.3.2(2)): M(2) = -(0.39 * 2² + 0.024 * 2³) - 0.336 * 2
    //   = -2.424; in the strip beyond x = 3 M = 8.086 (x - 2) - 0.39 x²
    //   - 0.024 x³ - 0.336 x - 0.320 (x - 3): M(9) = 2.570;
    //   V + m = 7.430 - 0.78 x - 0.072 x² = 0 at x = 6.096 (4.096 from the
    //   line): M = 10.150; edge region [9, 10]: V + m = 14.344 - 0.78 x -
    //   0.072 x² = 0 at x = 9.702: M = 3.098; region [0, 2]: V + m < 0.
    //   Remainder R = M(10) = 3.000 (= F (L/2 - x_s) = 15 * 0.2: the walls'
    //   moment left out). M' = M - 0.3 x: M'(2) = -3.024, M'(9) = -0.130;
    //   V + m - 0.3 = 0 at x = 5.913 (3.913): M' = 8.349; in [9, 10] at
    //   x = 9.563: M' = 0.208.
    //   M_max,d = max(|M'| 3.024, 0.130, 8.349, 0.208; the uncorrected
    //   extremes walked from either end 10.150 and 10.150 - 3.000 = 7.150,
    //   3.098 and 0.098) = 10.150 kNm; F_c,d = 10.150 / 6 = 1.692 kN.
    //
    // Load case 2, x, w = 2.0 kN/m, e = -0.5: F = 12 kN, Mt = F (e - 0) = -6;
    // u = y, q = 3.0 - y / 3; v = x, D/2 = 5.
    //   F_vxd: S 12 * 10/17 + 6 * 10 * 2.0588 / I_p = 7.619, N 12 * 7/17
    //   - 6 * 7 * 2.9412 / I_p = 4.381. F_vyd: 3: -6 * 6 * 2.8 / I_p = -0.457,
    //   4: +0.457.
    //   Couples: 3 -0.457 (2 - 5) / 6 = 0.229 on [0, 6]; 4 0.457 (9 - 5) / 4
    //   = 0.457 on [1, 5].
    //   Shear: 0+: 7.619 | 5-: 7.619 - 15 + 25/6 = -3.214 | 5+: 1.167 | 6: 0.
    //   V_d = 7.619 kN.
    //   Moment: M = 7.619 y - 1.5 y² + y³/18 + 0.229 y + 0.457 (y - 1):
    //   M(5) = 10.510; V + m = 8.305 - 3 y + y²/6 = 0 at y = 3.417: M =
    //   12.622; region [5, 6]: V + m > 0. R = M(6) = 11.294 (= F (L/2 - y_s)).
    //   M' = M - 1.8824 y: M'(5) = 1.098; V + m - 1.8824 = 0 at y = 2.483:
    //   M' = 7.092; region [5, 6]: V + m - 1.8824 < 0.
    //   M_max,d = max(1.098, 7.092; 12.622, 12.622 - 11.294 = 1.328) =
    //   12.622 kNm; F_c,d = 12.622 / 1.5 = 8.415 kN.
    Deutschland nad;
    TARV31_DATA m;
    platte(m, 10, 6, {wand(0, 0, 10, 0, 1), wand(3, 5, 10, 5, 2), wand(2, 0, 2, 6, 3), wand(9, 1, 9, 5, 4)},
           VERTEILUNG_LAENGEN, {last(1.5, 1, 0.8), last(2.0, 0, -0.5)});
    ASSERT_EQ(m.cal_nachweise(), 0);

    //  u      A      M       M'      V_l     V_r      M_e    M_e'    M_max   x_max  M_max'  x_max'
    const std::vector<Linie> in_y = {
        {2.0, 8.086, -2.424, -3.024, 6.238, -4.766, 2.570, -0.130, 10.150, 4.096, 8.349, 3.913},
        {9.0, 6.914, 2.570, -0.130, 0, 0, 0, 0, 0, 0, 0, 0},
    };
    //  breite  V_l     V_r    M_a     M_e     M_a'    M_e'    M_max  x_max  M_max' x_max'
    const Rand rand_y[2] = {{2.0, 0.000, -1.848, 0.000, -2.424, 0.000, -3.024, KEINS, KEINS, KEINS, KEINS},
                            {1.0, 2.148, 0.000, 2.570, 3.000, -0.130, 0.000, 3.098, 0.702, 0.208, 0.563}};
    pruefe_felder(m, 0, in_y, rand_y, "10 x 6 LK 1");
    pruefe_nachweise(m, 0, 10.150, 6.0, 1.692, 6.238, "10 x 6 LK 1");

    const std::vector<Linie> in_x = {
        {0.0, 7.619, 0.000, 0.000, 7.619, -3.214, 10.510, 1.098, 12.622, 3.417, 7.092, 2.483},
        {5.0, 4.381, 10.510, 1.098, 0, 0, 0, 0, 0, 0, 0, 0},
    };
    const Rand rand_x[2] = {{0, 0, 0, 0, 0.000, 0, 0, 0, 0, 0, 0},
                            {1.0, 1.167, 0.000, 10.510, 11.294, 1.098, 0.000, KEINS, KEINS, KEINS, KEINS}};
    pruefe_felder(m, 1, in_x, rand_x, "10 x 6 LK 2");
    pruefe_nachweise(m, 1, 12.622, 1.5, 8.415, 7.619, "10 x 6 LK 2");
}
