// Strip statics against hand calculations by equilibrium: the wall forces of
// the rigid plate, the shear and the moment at every line and in every strip
// and edge region, the largest moment and where it acts, and what the chords
// and the sheathing are checked for, for two plates with an oblique wall and
// one with walls set in from its edges.
//
// How the hand calculation goes (EN 1995-1-1 9.2.3; the plate spans along u
// between its walls, u = x for a load in y, u = y for a load in x, v across):
//   - The walls are the diaphragm's supports. Their forces come from the
//     rigid plate, every wall a support along its own axis weighed by its
//     length: walls along x and y only share the load's resultant F by
//     their lengths and its torsion moment Mt about the centre of those
//     weights by length times lever arm over I_p; an oblique wall couples
//     the directions, and the three equations of the plate give all forces
//     together. An oblique wall's force lies along its axis, with a
//     component in each direction.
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
//     edge beams (chords, or edge ribs) to resist. The forces across the
//     load left of u are the plate's axial force N(u), which the two chords
//     share: F_c,d = |M| / h_eff + |N| / 2, the largest along the span.
//   - Where the wall forces balance the load and its moment (wall lengths
//     with the geometric eccentricity), M closes to 0 at the far edge. With
//     wall lengths without it the walls take a moment Mt that leaves the
//     remainder R = M(L) at the far edge; the corrected moment
//     M'(u) = M(u) - (u / L) R spreads it evenly over the span, and the
//     chords also take the uncorrected moment walked from either end, |M|
//     and |M - R|, at the lines and where it peaks inside a strip.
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
    // (12,0)-(12,1) and the oblique wall (1,0.5)-(2,7.5), 7.071 m long along
    // n = (0.1414, 0.9899), its lever about (0,0) 1.5 * 0.9899 - 4 * 0.1414
    // = 0.9192 m; load in y w = 3.0 kN/m, e = 0, from one side: F = 36 kN at
    // x = 6. h_eff = 8 m (the depth).
    //
    // Supports: every wall along its own axis, weighed by its length; the
    // rigid plate (u, v, turn t about (0,0)) in equilibrium with (0, 36,
    // 216):
    //   x:    24.1414 u +  0.9899 v -   95.0808 t = 0
    //   y:     0.9899 u + 17.9296 v +   58.4347 t = 36
    //   M:   -95.0808 u + 58.4347 v + 1117.9751 t = 216
    //   (S, N 12 each with the levers 0 and -8; W 2, I 8, O 1 with 0, 5, 12;
    //   the oblique wall 7.071 n n and 7.071 * 0.9192 n): u = 0.6198, v =
    //   1.4128, t = 0.1721. The walls:
    //   W 2.8257, I 18.1854, O 3.4777 kN in y; oblique 11.6281 kN along its
    //   axis, 1.6445 in x and 11.5112 in y; S 7.4370, N -9.0815 kN in x.
    //   In y 36.000, in x 0.
    // Couples about y = 4 of the forces across the span: S 7.437 (0 - 4) /
    // 12 = -2.4790 and N -9.0815 (8 - 4) / 12 = -3.0272, -5.5062 kNm/m over
    // [0, 12]; the oblique wall 1.6445 (0.5 + 7 (x - 1) - 4) over [1, 2]:
    // -1.4385 kNm over [1, 1.5], +1.4385 over [1.5, 2].
    // Shear (9.2.3.2(3)), lines at x = 0, 1.5 (the oblique wall), 5, 12:
    //   0+: 2.826 | 1.5-: 2.826 - 4.5 = -1.674 | 1.5+: -1.674 + 11.511 =
    //   9.837 | 5-: 9.837 - 10.5 = -0.663 | 5+: 17.522 | 12-: 17.522 - 21 =
    //   -3.478 | 0. V_d = 17.522 kN (just right of I).
    // Moment (9.2.3.2(2)), M = integral of V + m:
    //   M(1.5) = 2.8257 * 1.5 - 1.5 * 1.5^2 - 5.5062 * 1.5 - 1.4385 = -8.835
    //   strip 2: V + m = 9.837 - 3 (x - 1.5) - 5.5062 = 0 at x = 2.944 (1.444
    //     from the line, beyond the oblique wall's couple): M = -4.270
    //   M(5) = -8.835 + 9.837 * 3.5 - 1.5 * 3.5^2 - 5.5062 * 3.5 + 1.4385 =
    //     -10.613
    //   strip 3: V + m = 12.016 - 3 t = 0 at t = 4.005 (x = 9.005): M =
    //     -10.613 + 12.016 t - 1.5 t^2 = 13.452; M(12) = 0 (equilibrium).
    // Chords: the axial force N(x) = (7.437 - 9.0815) x / 12 + 1.6445 beyond
    // the oblique wall; on strip 3 F = M / 8 + N / 2 is largest where
    // (12.016 - 3 t) / 8 - 0.1370 / 2 = 0: t = 3.823, x = 8.823: M =
    // 13.401, N = 0.435, F_c,d = 1.675 + 0.218 = 1.893 kN.
    Deutschland nad;
    TARV31_DATA m;
    platte(m, 12, 8,
           {wand(0, 0, 12, 0, 1), wand(0, 8, 12, 8, 2), wand(0, 0, 0, 2, 3), wand(5, 0, 5, 8, 4),
            wand(12, 0, 12, 1, 5), wand(1, 0.5, 2, 7.5, 6)},
           VERTEILUNG_LAENGEN_EXZ, {last(3.0, 1)});
    ASSERT_EQ(m.waende[5].richtung, WAND_SCHRAEG);
    ASSERT_EQ(m.cal_nachweise(), 0);

    const double F_vyd[6] = {0, 0, 2.826, 18.185, 3.478, 11.511}, F_vxd[6] = {7.437, -9.081, 0, 0, 0, 1.644};
    for (int i = 0; i < 6; ++i) {
        drei(m.waende[i].kraefte[0].F_vyd, F_vyd[i], "Wand " + std::to_string(i + 1));
        drei(m.waende[i].kraefte[0].F_vxd, F_vxd[i], "Wand " + std::to_string(i + 1) + " quer");
    }
    //  u      A       M        M'       V_l     V_r      M_e      M_e'     M_max   x_max  M_max'  x_max'
    const std::vector<Linie> linien = {
        {0.0, 2.826, 0.000, 0.000, 2.826, -1.674, -8.835, -8.835, KEINS, KEINS, KEINS, KEINS},
        {1.5, 11.511, -8.835, -8.835, 9.837, -0.663, -10.613, -10.613, -4.270, 1.444, -4.270, 1.444},
        {5.0, 18.185, -10.613, -10.613, 17.522, -3.478, 0.000, 0.000, 13.452, 4.005, 13.452, 4.005},
        {12.0, 3.478, 0.000, 0.000, 0, 0, 0, 0, 0, 0, 0, 0},
    };
    const Rand rand[2] = {{0, 0, 0, 0, 0.000, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0.000, 0, 0, 0, 0, 0, 0}};
    pruefe_felder(m, 0, linien, rand, "12 x 8");
    pruefe_nachweise(m, 0, 13.401, 8.0, 1.893, 17.522, "12 x 8");
    drei(m.nw_gurte[0].N_d, 0.435, "N_d");
    drei(m.nw_gurte[0].lage, 8.823, "Stelle");
    drei(m.nw_scheibe[0].s_v0d, 2.190, "s_v0d");
}

TEST(Gleichgewicht, ExampleDeckeBalancesBothLoadCases)
{
    // The example examples/DECKE_01 (its wall forces by the three equations
    // of the rigid plate worked out in tests/model/test_scheibenstatik.cpp
    // and tests/examples/test_beispiel_decke.cpp): plate 12 x 8 m, wall
    // lengths with the geometric eccentricity, h_eff = 8 m; walls 1 S
    // (0,0)-(6,0), 2 N (0,8)-(12,8), 3 W (0,0)-(0,8), 4 O (12,3)-(12,8), 5 I
    // (6,0)-(6,4), 6 oblique (8,0)-(12,3) along (0.8, 0.6), its centre (10,
    // 1.5). Every wall acts along its own axis.
    //
    // Load case 1, wind in y, w = 3.4 kN/m (q uniform):
    //   F_vyd: W 17.1281 (x = 0), I 8.8174 (x = 6), oblique 3.5160 (x =
    //   10), O 11.3385 (x = 12); F_vxd: S -1.2248, N -3.4632, oblique 4.6880.
    //   Couple densities (D/2 = 4): S over [0, 6] -1.2248 (0 - 4) / 6 =
    //   0.81653; N over [0, 12] -3.4632 (8 - 4) / 12 = -1.15440; the oblique
    //   wall over [8, 12] at v = 0.75 (x - 8): 4.6880 (0.75 (x - 8) - 4) / 4.
    //   Shear (9.2.3.2(3)): 0+: 17.128 | 6-: 17.128 - 20.4 = -3.272 |
    //   6+: 5.5455 | 10-: 5.5455 - 13.6 = -8.0545 | 10+: -4.539 |
    //   12-: -4.539 - 6.8 = -11.339 | 0. V_d = 17.128 kN at x = 0.
    //   Moment (9.2.3.2(2)):
    //   strip 1: V + m = 16.79023 - 3.4 x = 0 at x = 4.938: M = 16.79023² /
    //     6.8 = 41.457; M(6) = 16.79023 * 6 - 1.7 * 6² = 39.541
    //   strip 2: V + m = 4.39111 - 3.4 t = 0 at t = 1.2915 (before the
    //     oblique wall begins at x = 8): M = 39.5414 + 4.39111² / 6.8 =
    //     42.377; M(8) = 39.5414 + 4.39111 * 2 - 1.7 * 2² = 41.5236; over [8,
    //     10] V + m = -2.40889 - 3.4 s + 1.17199 (0.75 s - 4): M(10) =
    //     41.5236 - 4.8178 - 6.8 - 7.6179 = 22.288
    //   strip 3: V + m < 0 all along; M(12) = 0 (R = 0).
    //   Chords: N = -1.225 x / 6 - 3.463 x / 12 up to x = 6, -1.225 -
    //   0.28858 x on [6, 8]; there F = M / 8 + |N| / 2 with M = 39.542 +
    //   4.391 t - 1.7 t² is largest where (4.391 - 3.4 t) / 8 + 0.14429 = 0:
    //   t = 1.631, x = 7.631: M = 42.181, N = -3.427, F_c,d = 6.986 kN.
    //   Sheathing: s_v0,d = 17.128 / 8 = 2.141 N/mm; with the example's
    //   f_v0,d = 5.304 N/mm, U = 0.4036 (0.3685 while the oblique wall took
    //   4.94 kN across its plane and the west wall 1.49 kN less).
    //
    // Load case 2, inclination in x, w = 1.2 kN/m; u = y, v = x, D/2 = 6:
    //   F_vxd: S 2.8371 (y = 0), oblique 1.3890 (y = 1.5), N 5.3739 (y =
    //   8); F_vyd: W -0.6139 (x = 0, y 0..8), O -0.1960 (x = 12, y 3..8), I
    //   -0.2319 (x = 6, y 0..4), oblique 1.0418 (along y 0..3 at x = 8 + 4 y
    //   / 3).
    //   Couple densities: W -0.6139 (0 - 6) / 8 = 0.46043; O -0.1960 (12 -
    //   6) / 5 = -0.23518 on [3, 8]; I 0; oblique 1.0418 (2 + 4 y / 3) / 3 =
    //   0.34725 (2 + 4 y / 3) on [0, 3].
    //   Shear: 0+: 2.837 | 1.5-: 2.837 - 1.8 = 1.037 | 1.5+: 2.4261 |
    //   8-: 2.426 - 7.8 = -5.374 | 0. V_d = 5.374 kN.
    //   Moment: M(1.5) = 2.8371 * 1.5 - 0.6 * 1.5² + 0.46043 * 1.5
    //     + 0.34725 (2 * 1.5 + 1.5² * 2/3) = 5.1589 (strip 1: V + m > 0)
    //   M(3) = 5.1589 + 2.88655 * 1.5 - 0.6 * 1.5² + 0.34725 * 7.5 = 10.7432
    //     (the oblique wall ends at y = 3, O begins)
    //   strip 2 beyond y = 3: V + m = 0.85137 - 1.2 t = 0 at t = 0.7095
    //     (y = 3.709, 2.209 from the line): M = 10.7432 + 0.85137² / 2.4 =
    //     11.045; M(8) = 0 (R = 0).
    //   Chords: the edge ribs, h_eff = 0.25 * 8 = 2 m; on [3, 4] N = 1.042 -
    //   0.614 y / 8 - 0.196 (y - 3) / 5 - 0.232 y / 4, falling by 0.17395 per
    //   metre; F = M / 2 + N / 2 is largest where 0.8513 - 1.2 t = 0.17395:
    //   t = 0.565, y = 3.565: M = 11.033, N = 0.540, F_c,d = 5.786 kN.
    //   Sheathing: s_v0,d = 5.374 / 8 = 0.672 N/mm, U_0 = 0.672 / 4.410 =
    //   0.1523, U_90 = 0.1796 (unchanged), U_komb = 0.2355.
    // The answer: 0.4036, the sheathing under the wind.
    Beispiel b;
    TARV31_DATA &m = QDATA;
    ASSERT_EQ(m.read_data(), 0);
    ASSERT_EQ(m.last_verteilung, VERTEILUNG_LAENGEN_EXZ);
    ASSERT_EQ(m.cal_nachweise(), 0);

    //  u      A       M       M'      V_l      V_r      M_e     M_e'    M_max   x_max  M_max'  x_max'
    const std::vector<Linie> wind = {
        {0.0, 17.128, 0.000, 0.000, 17.128, -3.272, 39.541, 39.541, 41.457, 4.938, 41.457, 4.938},
        {6.0, 8.817, 39.541, 39.541, 5.546, -8.054, 22.288, 22.288, 42.377, 1.292, 42.377, 1.292},
        {10.0, 3.516, 22.288, 22.288, -4.539, -11.339, 0.000, 0.000, KEINS, KEINS, KEINS, KEINS},
        {12.0, 11.339, 0.000, 0.000, 0, 0, 0, 0, 0, 0, 0, 0},
    };
    const std::vector<Linie> schief = {
        {0.0, 2.837, 0.000, 0.000, 2.837, 1.037, 5.159, 5.159, KEINS, KEINS, KEINS, KEINS},
        {1.5, 1.389, 5.159, 5.159, 2.426, -5.374, 0.000, 0.000, 11.045, 2.209, 11.045, 2.209},
        {8.0, 5.374, 0.000, 0.000, 0, 0, 0, 0, 0, 0, 0, 0},
    };
    const Rand ohne[2] = {{0, 0, 0, 0, 0.000, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0.000, 0, 0, 0, 0, 0, 0}};
    pruefe_felder(m, 0, wind, ohne, "DECKE_01 LK 1");
    pruefe_felder(m, 1, schief, ohne, "DECKE_01 LK 2");
    pruefe_nachweise(m, 0, 42.181, 8.0, 6.986, 17.128, "DECKE_01 LK 1");
    pruefe_nachweise(m, 1, 11.033, 2.0, 5.786, 5.374, "DECKE_01 LK 2");
    const NW_Scheibenbeanspruchung &R1 = m.nw_scheibe[0], &R2 = m.nw_scheibe[1];
    EXPECT_NEAR(R1.s_v0d, 2.141, 5e-4);
    EXPECT_NEAR(R1.U, 0.4036, 1e-4);
    EXPECT_NEAR(R2.s_v0d, 0.672, 5e-4);
    EXPECT_NEAR(R2.U_0, 0.1523, 1e-4);
    EXPECT_NEAR(R2.U_90, 0.1796, 1e-4);
    EXPECT_NEAR(R2.U_komb, 0.2355, 1e-4);
    EXPECT_NEAR(m.ausnutzung_max, 0.4036, 1e-4);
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
    //   Chords (h_eff = 6 m): the axial force N = 1.120 x / 10 - 1.120 (x -
    //   3) / 7 = 0.48 - 0.048 x beyond x = 3. The remainder leaves the
    //   moment uncertain, so besides the corrected moment (|M'| at most
    //   8.349) the chords take the uncorrected one walked from either end:
    //   at the line x = 2 |M| 2.424 or |M - R| 5.424 with N 0.224, F at
    //   most 0.904 + 0.112; inside the strip F = M / 6 + N / 2 is largest
    //   where (V + m) / 6 = 0.024: 7.430 - 0.78 x - 0.072 x^2 = 0.144 at x =
    //   6.008, M = 10.144, N = 0.192: F_c,d = 1.691 + 0.096 = 1.787 kN.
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
    //   Chords (edge ribs, h_eff = 1.5 m): N = -0.457 y / 6 + 0.457 (y - 1)
    //   / 4 = 0.0381 y - 0.1143 on [1, 5]; the walk from y = 0 is largest
    //   where (V + m) / 1.5 = -0.0381 / 2: 8.305 - 3 y + y^2 / 6 = -0.0286
    //   at y = 3.432, M = 12.622, N = 0.016: F_c,d = 8.415 + 0.008 = 8.423
    //   kN (M' at most 7.092, the walk from the far edge 1.328).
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
    pruefe_nachweise(m, 0, 10.144, 6.0, 1.787, 6.238, "10 x 6 LK 1");

    const std::vector<Linie> in_x = {
        {0.0, 7.619, 0.000, 0.000, 7.619, -3.214, 10.510, 1.098, 12.622, 3.417, 7.092, 2.483},
        {5.0, 4.381, 10.510, 1.098, 0, 0, 0, 0, 0, 0, 0, 0},
    };
    const Rand rand_x[2] = {{0, 0, 0, 0, 0.000, 0, 0, 0, 0, 0, 0},
                            {1.0, 1.167, 0.000, 10.510, 11.294, 1.098, 0.000, KEINS, KEINS, KEINS, KEINS}};
    pruefe_felder(m, 1, in_x, rand_x, "10 x 6 LK 2");
    pruefe_nachweise(m, 1, 12.622, 1.5, 8.423, 7.619, "10 x 6 LK 2");
}
