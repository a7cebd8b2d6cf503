// The example position examples/DECKE_01 against a hand calculation: the
// centre of the wall weights, the wall forces of both load cases, the shear
// of the strips and the utilisations, the largest of which is the answer that
// ./build.sh run prints.
//
// The position: floor plate 12.00 m x 8.00 m, C24 ribs 80/240 (edge ribs
// 100/240) in y at 0.625 m, upper side OSB/3 22 mm (service class 1) nailed
// with smooth nails 3.1 x 80 mm at a_v = 75 mm in one row, lower side not
// sheathed; wall lengths with geometric eccentricity, combined shear check.
//
//   wall                 from        to          length  axis n        mid point
//   1 Aussenwand Sued    (0, 0)      (6, 0)      6       (1, 0)        (3, 0)
//   2 Aussenwand Nord    (0, 8)      (12, 8)     12      (1, 0)        (6, 8)
//   3 Aussenwand West    (0, 0)      (0, 8)      8       (0, 1)        (0, 4)
//   4 Aussenwand Ost     (12, 3)     (12, 8)     5       (0, 1)        (12, 5.5)
//   5 Innenwand          (6, 0)      (6, 4)      4       (0, 1)        (6, 2)
//   6 Erkerwand schraeg  (8, 0)      (12, 3)     5       (0.8, 0.6)    (10, 1.5)
//
// Hand calculation (EN 1995-1-1 9.2.3.2: the walls support the plate; each
// acts along its own axis, weighed by its length, so it takes no force
// across its plane). The rigid plate (displacement u, v and turn t about
// (0,0)) on these supports, each taking k n . (u - t y, v + t x) with the
// lever n_x (-y) + n_y x about (0,0) (the oblique wall: 10 * 0.6 - 1.5 * 0.8
// = 4.8 m):
//   x:    21.2 u +  2.4 v -   76.8 t = F_x      (6 + 12 + 5 * 0.64; 5 * 0.48;
//   y:     2.4 u + 18.8 v +   98.4 t = F_y       12 * -8 + 5 * 0.8 * 4.8;
//   M:   -76.8 u + 98.4 v + 1747.2 t = M_z       5 * 12 + 4 * 6 + 5 * 0.6 * 4.8)
// The centre about which a force turns nothing, (x_s, y_s):
//   21.2 y_s - 2.4 x_s = 76.8, 2.4 y_s - 18.8 x_s = -98.4:
//   x_s = 5.780 m, y_s = 4.277 m (e_xs = -0.220, e_ys = +0.277 m);
//   I_p = sum k r² about it = 849.97 m³.
//
// Load case 1, wind in y, w = 3.4 kN/m (design value, short-term, on both
// edges): F = 3.4 * 12 = 40.8 kN acting at x = 6.0 m, 0.220 m right of the
// centre: M = -40.8 * 0.220 = -8.974 kNm (the turn of the plate in the
// program's sign). With (0, 40.8, 40.8 * 6 = 244.8): u = -0.2041, v =
// 2.1410, t = 0.0106, and the walls
//   3: 17.128, 4: 11.339, 5: 8.817 kN in y; 6: 5.860 kN along its axis, 4.688
//   in x and 3.516 in y; 1: -1.225, 2: -3.463 kN in x.
//   In y 40.800, in x 0, about (0,0) 11.339 * 12 + 8.817 * 6 + 5.860 * 4.8 +
//   3.463 * 8 = 244.8.
//   Each force is the part of the load through the centre plus the part of
//   its torsion. Through the centre, (0, 40.8) alone moves the plate by u =
//   -2.4 * 40.8 / 392.8 = -0.24929, v = 21.2 * 40.8 / 392.8 = 2.20204 (det
//   21.2 * 18.8 - 2.4² = 392.8) without a turn; the torsion -8.974 kNm turns
//   it about the centre, a wall taking -M k r / I_p along its axis (r the
//   distance of its line of action, lever as above about (x_s, y_s)):
//     wall  k   r        through the centre     torsion            sum
//     1     6   4.277    6 u = -1.496 in x      0.271 in x         -1.225
//     2    12  -3.723    12 u = -2.991          -0.472             -3.463
//     3     8  -5.780    8 v = 17.616 in y      -0.488 in y        17.128
//     4     5   6.220    5 v = 11.010           0.328              11.339
//     5     4   0.220    4 v = 8.808            0.009              8.817
//     6     5   4.754    5 (0.8 u + 0.6 v) =    0.251 along:       5.860:
//                        5.609: 4.487 x, 3.365 y  0.201 x, 0.151 y  4.688 x, 3.516 y
//   The walls along x take nothing of the load in y but across it, through
//   the oblique wall's coupling (u is not 0).
// Strips between the lines of walls (EN 1995-1-1 9.2.3.2: the plate a beam
// in its plane, the sheathing takes the shear): walls 3, 5 and 4 at x = 0, 6
// and 12, the oblique wall 6 with its force in y at its centre x = 10; shear
// from the left by equilibrium:
//   V = 17.128 | 17.128 - 6*3.4 = -3.272 | -3.272 + 8.817 = 5.546 |
//   5.546 - 4*3.4 = -8.054 | -8.054 + 3.516 = -4.539 | -4.539 - 2*3.4
//   = -11.339 | + 11.339 = 0 kN: V_d = 17.128 kN at x = 0.
//
// Load case 2, inclination in x, w = 1.2 kN/m (medium-term): F = 1.2 * 8 =
// 9.6 kN at y = 4.0 m, 0.277 m below the centre: M = -9.6 * 0.277 = -2.659
// kNm. With (9.6, 0, -9.6 * 4 = -38.4): u = 0.4729, v = -0.0767, t =
// 0.00313, and the walls
//   1: 2.837, 2: 5.374 kN in x; 6: 1.736 kN along its axis, 1.389 in x and
//   1.042 in y; 3: -0.614, 4: -0.196, 5: -0.232 kN in y.
//   Through the centre u = 18.8 * 9.6 / 392.8 = 0.45947, v = -2.4 * 9.6 /
//   392.8 = -0.05866; the torsion -2.659 kNm as above:
//     wall  through the centre     torsion            sum
//     1     6 u = 2.757 in x       0.080 in x         2.837
//     2     12 u = 5.514           -0.140             5.374
//     3     8 v = -0.469 in y      -0.145 in y        -0.614
//     4     5 v = -0.293           0.097              -0.196
//     5     4 v = -0.235           0.003              -0.232
//     6     1.662: 1.330 x, 0.997 y  0.074: 0.059 x, 0.045 y  1.389 x, 1.042 y
// Lines y = 0 (wall 1), y = 1.5 (wall 6 at its centre) and y = 8 (wall 2):
//   V = 2.837 | 2.837 - 1.5*1.2 = 1.037 | 1.037 + 1.389 = 2.426 |
//   2.426 - 6.5*1.2 = -5.374 | + 5.374 = 0 kN: V_d = 5.374 kN.
//
// Fastener, German annex's simplified method for nails (R_k = A sqrt(2 M_y,Rk
// f_h,1,k d), gamma_M = 1.1), EN 1995-1-1:
//   M_y,Rk = 0.3 f_u d^2.6 = 0.3 * 600 * 3.1^2.6 = 3410.46 Nmm          (8.14)
//   f_h,1,k (OSB) = 65 d^-0.7 t^0.1 = 65 * 3.1^-0.7 * 22^0.1 = 40.105 N/mm²   (8.22)
//   f_h,2,k (C24, rho_k 350) = 0.082 * 350 * 3.1^-0.3 = 20.440 N/mm²     (8.16)
//   t_1 = 22 mm >= 7 d = 21.7 mm and >= t_1,req = 19.05 mm, penetration
//   80 - 22 = 58 mm >= t_2,req = 30.61 mm: no reduction; A = 0.8 for OSB
//   R_k = 0.8 sqrt(2 * 3410.46 * 40.105 * 3.1) = 736.70 N
//   k_mod = sqrt(k_mod,OSB k_mod,C24)                                     (2.6)
//   with Table 3.1 (OSB/3 and solid timber, service class 1):
//   short-term  sqrt(0.9 * 0.9) = 0.9:   F_v,Rd = 0.9 * 736.70 / 1.1     = 602.76 N
//   medium-term sqrt(0.7 * 0.8) = 0.748: F_v,Rd = 0.74833 * 736.70 / 1.1 = 501.18 N
// Sheathing OSB/3 22 mm (EN 12369-1, 18 < t <= 25 mm): f_v,k = 6.8, f_c,k
// = 12.4 N/mm² (across the major axis); gamma_M = 1.3 (German annex);
// k_v1 = 0.66 (panel edges not all connected), k_v2 = 0.33 (one side).
//   f_v0,d = min(F_v,Rd k_v1 / a_v, t k_v1 k_v2 f_v,d, 35 t² k_v1 k_v2 f_v,d / a_r)
//   f_v90,d = min(F_v,Rd / a_v, t k_v2 f_c,d, 20 t² k_v2 f_c,d / a_r)
// Load case 1 (ribs along the load: no edge load across the ribs):
//   f_v,d = 0.9 * 6.8 / 1.3 = 4.708; f_v0,d = min(602.76*0.66/75 = 5.304,
//   22*0.66*0.33*4.708 = 22.557, 35*484*0.66*0.33*4.708/625 = 27.791) = 5.304 N/mm
//   s_v0,d = V_d / h_eff = 17.128 kN / 8.0 m = 2.141 N/mm
//   U = 2.141 / 5.304 = 0.4036
// Load case 2 (across the ribs, combined check with the effective height of
// the plain check, h_eff = 8 m: the user's value, within the depth 12 m):
//   f_v0,d = 501.18 * 0.66 / 75 = 4.410 N/mm; s_v0d = 5.374 / 8 = 0.672 N/mm
//   U_0 = 0.672 / 4.410 = 0.1523
//   f_c,d = 0.7 * 12.4 / 1.3 = 6.677; f_v90,d = min(501.18/75 = 6.682,
//   22*0.33*6.677 = 48.47, 20*484*0.33*6.677/625 = 34.13) = 6.682 N/mm
//   U_90 = 1.2 / 6.682 = 0.1796 (e = 0: the edge load is w all along)
//   U_komb = sqrt(0.1523² + 0.1796²) = 0.2355
// Moments and axial force (EN 1995-1-1 9.2.3.2: the chords take the
// plate's bending and, half each, its axial force): the walls along the
// span take forces across it; each enters as a couple about the plate's
// middle spread over its wall's length, and their sum left of a section is
// the plate's axial force N there.
//   load case 1 (y = 4 m the middle): wall 1 -1.225 (0 - 4) / 6 = 0.8165
//   kNm/m over x 0..6, wall 2 -3.463 (8 - 4) / 12 = -1.1544 over 0..12,
//   wall 6 4.688 (v - 4) / 4 over 8..12 (v = 0.75 (x - 8)). In the strip
//   0..6 dM/dx = 17.128 - 3.4 x - 0.3379 = 0 at x = 4.938 m: M = 16.790² /
//   6.8 = 41.457 kNm; at x = 6 M = 39.541; in 6..10 the slope 5.546 -
//   1.1544 - 3.4 t vanishes at t = 1.292, M = 42.377; at x = 10 22.288; at
//   x = 12 0 (the wall forces balance the load: no correction).
//   N = -1.225 x / 6 - 3.463 x / 12 on 0..6, -1.225 - 0.28858 x on 6..8:
//   the chord force F = M / 8 + |N| / 2 is largest where (4.391 - 3.4 t) /
//   8 + 0.14429 = 0, t = 1.631, x = 7.631: M = 42.181, N = -3.427 kN.
//   load case 2 (x = 6 m the middle): walls 3, 4, 5 and 6 take -0.614,
//   -0.196, -0.232 and 1.042 kN across: (0 - 6)(-0.614) / 8 = 0.4604
//   kNm/m over y 0..8, (12 - 6)(-0.196) / 5 = -0.2352 over 3..8, wall 5 at
//   the middle none, wall 6 1.042 (v - 6) / 3 over 0..3 (v = 8 + 4 y / 3).
//   M(1.5) = 5.159, M(3) = 10.743; beyond y = 3 dM/dy = 0.8514 - 1.2 t = 0
//   at y = 3.709: M = 11.045 kNm. N falls by 0.174 kN/m on 3..4 from
//   0.637: F = M / 2 + N / 2 largest at y = 3.565 (M 11.033, N 0.539).
// Edge ribs 100/240 C24 (f_t,0,k 14.5, f_c,0,k 21 N/mm², gamma_M 1.3):
//   load case 2: the lever arm is at most 0.25 times the span of the load's
//   own direction, h_eff = min(8, 0.25 * 8) = 2 m: F = 11.033 / 2 + 0.539 /
//   2 = 5.786 kN, sigma = 5786 / 24000 = 0.241 N/mm²; f_t,0,d = 0.8 * 14.5
//   / 1.3 = 8.923: eta = 0.0270
//   load case 1 (chords, lever arm the depth 8 m): F = 42.181 / 8 + 3.427 /
//   2 = 6.986 kN, sigma = 0.291 N/mm², f_t,0,d = 0.9 * 14.5 / 1.3 = 10.038:
//   eta = 0.0290.
// Largest utilisation: 0.4036, the fastener line of the sheathing under the
// wind: all checks satisfied.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "model/posdateien.h"
#include "model/tarv31_data.h"
#include "tests/model/dokument.h"
#include "tests/annex/nadfolders.h"
#include "tests/annex/nadpointers.h"

namespace {

// The example read as the program reads it, from its own files.
struct Beispiel {
    nadtest::Folders dirs;
    nadtest::RestorePointers zeiger;
    Beispiel()
    {
        snprintf(INPUTFILENAME, sizeof INPUTFILENAME, "%s", WQLS_SOURCE_DIR "/examples/DECKE_01.inp");
        snprintf(NADFILENAME, sizeof NADFILENAME, "%s", WQLS_SOURCE_DIR "/examples/DECKE_01.nad");
    }
    ~Beispiel()
    {
        INPUTFILENAME[0] = NADFILENAME[0] = '\0';
    }
};

} // namespace

TEST(BeispielDecke, WallForcesAndUtilisationFollowTheHandCalculation)
{
    Beispiel b;
    TARV31_DATA &m = QDATA;
    ASSERT_EQ(m.read_data(), 0);
    ASSERT_EQ(m.datei_version, 23);
    ASSERT_EQ(m.waende.size(), 6);
    ASSERT_EQ(m.lasten.size(), 2);
    EXPECT_EQ(m.waende[5].richtung, WAND_SCHRAEG);
    int err_vm = -1;
    ASSERT_EQ(m.cal_nachweise(&err_vm), 0);
    EXPECT_EQ(err_vm, 0);

    EXPECT_NEAR(m.x_s, 5.780, 5e-4);
    EXPECT_NEAR(m.y_s, 4.277, 5e-4);
    EXPECT_NEAR(m.I_p, 849.97, 5e-3);
    EXPECT_NEAR(m.lasten[0].moment, -8.974, 5e-4);
    EXPECT_NEAR(m.lasten[1].moment, -2.659, 5e-4);

    // Wall forces [kN] of load case 1 (F_vxd, F_vyd) and load case 2.
    const double kraefte[6][4] = {
        {-1.225, 0.0, 2.837, 0.0},    {-3.463, 0.0, 5.374, 0.0},   {0.0, 17.128, 0.0, -0.614},
        {0.0, 11.339, 0.0, -0.196},   {0.0, 8.817, 0.0, -0.232},   {4.688, 3.516, 1.389, 1.042},
    };
    for (int i = 0; i < 6; ++i) {
        const Wand &w = m.waende[i];
        ASSERT_EQ(w.kraefte.size(), 2) << i;
        EXPECT_NEAR(w.kraefte[0].F_vxd, kraefte[i][0], 1e-3) << "wall " << i + 1;
        EXPECT_NEAR(w.kraefte[0].F_vyd, kraefte[i][1], 1e-3) << "wall " << i + 1;
        EXPECT_NEAR(w.kraefte[1].F_vxd, kraefte[i][2], 1e-3) << "wall " << i + 1;
        EXPECT_NEAR(w.kraefte[1].F_vyd, kraefte[i][3], 1e-3) << "wall " << i + 1;
    }

    ASSERT_EQ(m.nw_scheibe.size(), 2);
    const NW_Scheibenbeanspruchung &wind = m.nw_scheibe[0], &schief = m.nw_scheibe[1];
    EXPECT_NEAR(wind.V_d, 17.128, 1e-3);
    EXPECT_NEAR(wind.F_v_Rd[0], 602.76, 0.01);
    EXPECT_NEAR(wind.f_v0_d_ges, 5.304, 1e-3);
    EXPECT_NEAR(wind.s_v0d, 2.141, 1e-3);
    EXPECT_NEAR(wind.U, 0.4036, 1e-4);
    EXPECT_NEAR(schief.V_d, 5.374, 1e-3);
    EXPECT_NEAR(schief.F_v_Rd[0], 501.18, 0.01);
    EXPECT_NEAR(schief.h_eff, 8.0, 1e-12);
    EXPECT_NEAR(schief.h_eff_komb, 8.0, 1e-12);
    EXPECT_NEAR(schief.s_v0d, 0.672, 1e-3);
    EXPECT_NEAR(schief.U_0, 0.1523, 1e-4);
    EXPECT_NEAR(schief.U_90, 0.1796, 1e-4);
    EXPECT_NEAR(schief.U, 0.2355, 1e-4);

    ASSERT_EQ(m.nw_gurte.size(), 2);
    EXPECT_NEAR(m.nw_gurte[0].h_eff, 8.0, 1e-12);
    EXPECT_NEAR(m.nw_gurte[0].M_max_d, 42.181, 1e-3);
    EXPECT_NEAR(m.nw_gurte[0].N_d, -3.427, 1e-3);
    EXPECT_NEAR(m.nw_gurte[0].F_c_d, 6986, 1.0);
    EXPECT_NEAR(m.nw_gurte[0].eta, 0.0290, 1e-4);
    EXPECT_NEAR(m.nw_gurte[1].h_eff, 2.0, 1e-12);
    EXPECT_NEAR(m.nw_gurte[1].M_max_d, 11.033, 1e-3);
    EXPECT_NEAR(m.nw_gurte[1].F_c_d, 5786, 1.0);
    EXPECT_NEAR(m.nw_gurte[1].eta, 0.0270, 1e-4);

    EXPECT_NEAR(m.ausnutzung_max, 0.4036, 1e-4);
}

TEST(BeispielDecke, DocumentShowsWhatGoverns)
{
    // The strips of the hand calculation above: each line with its support
    // force and moment, each strip with its shears and its largest moment;
    // the oblique wall is line 3y (x = 10) and 2x (y = 1.5). The wall forces
    // balance the loads, so the corrected moments are the moments.
    Beispiel b;
    TARV31_DATA &m = QDATA;
    ASSERT_EQ(m.read_data(), 0);
    ASSERT_EQ(m.cal_nachweise(), 0);
    const std::string t = dokumenttest::geschrieben([&](FILE *f) { m.Print_Ergebnisse(f); });
    const char *const zeilen[] = {
        "I╬\\p╬r = 849.97 m╬/3╬r,",
        " Wind in y-Richtung, Lastangriff beidseitig\n",
        "  1y    -     17.128   0.000   0.000     ---",
        "  -     1y       ---     ---     ---  17.128  -3.272  41.457   4.938  41.457   4.938\n",
        "  2y    -      8.817  39.541  39.541     ---",
        "  -     2y       ---     ---     ---   5.546  -8.054  42.377   1.292  42.377   1.292\n",
        "  3y    -      3.516  22.288  22.288     ---",
        "  -     3y       ---     ---     ---  -4.539 -11.339     ---     ---     ---     ---\n",
        "  4y    -     11.339   0.000   0.000     ---",
        " Achse 3y: schräge Wand 6, mit ihrer Kraft in Lastrichtung F╬\\v,y,d╬r = 3.516 kN in der Mitte ihrer "
        "Projektion (x = 10.000 m)\n",
        // the oblique wall with its force along its axis and both components
        " Wand 6 schräg, wirkt in ihrer Achse (cos = 0.800, sin = 0.600) mit l = 5.000 m, Abstand ihrer "
        "Wirkungslinie vom Schwerpunkt r = 4.754 m: F = 5.860 kN ê F╬\\x╬r = 4.688 kN, F╬\\y╬r = 3.516 kN\n",
        " Schiefstellung in x-Richtung, Lastangriff von einer Seite\n",
        "  1x    -      2.837   0.000   0.000     ---",
        "  -     1x       ---     ---     ---   2.837   1.037     ---     ---     ---     ---\n",
        "  2x    -      1.389   5.159   5.159     ---",
        "  -     2x       ---     ---     ---   2.426  -5.374  11.045   2.209  11.045   2.209\n",
        "  3x    -      5.374   0.000   0.000     ---",
        // the chords take M / h_eff + |N| / 2 where it is largest, in strips
        // 2y and 2x
        "\n  1     42.181   -3.427  M' Feld 2y   7.631   8.000    6.986",
        "\n  2     11.033    0.539  M' Feld 2x   3.565   2.000    5.786",
        // chords of load case 1 over the depth, edge ribs of load case 2
        " LK 1: Gurte, Hebelarm h╬\\eff╬r = 8.000 m = Scheibentiefe quer zur Spannweite\n",
        " LK 2: Randrippen, Hebelarm h╬\\eff╬r = 2.000 m = 0.25 x Spannweite 8.000 m in Lastrichtung "
        "(Lastangriff von einer Seite)\n",
        // load case 1: V_d = 17.128 kN, the shear at x = 0
        "╬\\max╬rV╬\\d╬r = 17.128 kN ê s╬\\v0d╬r = 2.14 N/mm",
        // load case 2: s_v0d = 5.374 / 8 = 0.67 N/mm, U_0 = 0.672 / 4.41 = 0.15
        "s╬\\v0d╬r = 0.67 N/mm, s╬\\v90d╬r = 1.20 N/mm (Schubfluss)",
        // U_komb = sqrt(0.1523² + 0.1796²) = 0.24, printed with its formula
        "U╬\\0╬r = 0.15, U╬\\90╬r = 0.18, U╬\\komb╬r = sqrt(U╬\\0╬r╬/2╬r + U╬\\90╬r╬/2╬r) = 0.24",
    };
    for (const char *z : zeilen)
        EXPECT_TRUE(dokumenttest::enthaelt(t, z)) << z;
}

TEST(BeispielDecke, EccentricLoadAcrossTheRibsLoadsTheSheathingAtItsLargerEnd)
{
    // The example's plate under w = 1.5 kN/m in x (short-term) with its
    // resultant 0.5 m off the middle of the 8 m edge, e of either sign: the
    // trapezoid reaches w (1 + 6 * 0.5 / 8) = 1.5 * 1.375 = 2.0625 kN/m at one
    // end, and the sheathing there carries it across the ribs:
    // U_90 = 2.0625 / (602.76 / 75) = 0.2566 (the mean 1.5 kN/m gave 0.187).
    // Shear by rigid-plate statics, the three equations above with F = 12
    // kN in x at y = 4 + e, (12, 0, -12 (4 + e)); the load q(y) = w_l + (w_r
    // - w_l) y / 8.
    //   e = +0.5 (0.9375 .. 2.0625 kN/m), (12, 0, -54): u = 0.5609, v =
    //   -0.0551, t = -0.00315; walls 1 6 u = 3.365, 2 12 (u - 8 t) = 7.033
    //   kN, the oblique wall 6 1.602 kN in x;
    //   V = 3.365 | 3.365 - 1.564 = 1.801 | 3.403 | 3.403 - 10.436 = -7.033
    //   kN, V_d = 7.033
    //   e = -0.5 (2.0625 .. 0.9375 kN/m): walls 3.728, 6.402, 1.871 kN; V =
    //   3.728 | 3.728 - 2.936 = 0.792 | 2.662 | 2.662 - 9.064 = -6.402 kN,
    //   V_d = 6.402
    // U_0 = V_d / 8 / 5.304 and U_komb = sqrt(U_0² + U_90²): 0.1657 and
    // 0.3055, 0.1509 and 0.2977.
    const struct {
        double e, V_d, U_0, U_komb;
    } faelle[] = {{0.5, 7.033, 0.1657, 0.3055}, {-0.5, 6.402, 0.1509, 0.2977}};
    for (const auto &f : faelle) {
        Beispiel b;
        TARV31_DATA &m = QDATA;
        ASSERT_EQ(m.read_data(), 0);
        H_LAST l = m.lasten[1];
        l.w = 1.5;
        l.e = f.e;
        l.kled = 3;
        m.lasten = {l};
        ASSERT_EQ(m.cal_nachweise(), 0);
        const NW_Scheibenbeanspruchung &R = m.nw_scheibe[0];
        EXPECT_NEAR(R.q_rand, 2.0625, 1e-12) << f.e;
        EXPECT_NEAR(R.U_90, 0.2566, 1e-4) << f.e;
        EXPECT_NEAR(R.V_d, f.V_d, 1e-3) << f.e;
        EXPECT_NEAR(R.U_0, f.U_0, 1e-4) << f.e;
        EXPECT_NEAR(R.U_komb, f.U_komb, 1e-4) << f.e;
    }
}

TEST(BeispielDecke, AnnexConditionsLeaveTheLargestUtilisationToTheStructure)
{
    // The example with the options of the German annex ticked (NCI to
    // 9.2.3.2). Free edges (NA.9): the edge load is a utilisation, the wind
    // on both edges 3.4 / 2 = 1.7 kN/m against 5 kN/m, u = 0.34 (the
    // inclination 1.2 kN/m on one edge: 0.24); the conditions are kept and
    // count nothing: 12 / 8 = 1.5 <= 4, t = 22 mm >= 625 / 50 = 12.5 mm, the
    // boards' length 2.5 m across the ribs (ribs in y, boards in x) >= 1.3333
    // * 0.625 = 0.833 m. Doing without the deflection check (NA.12): boards
    // 0.625 m wide < 1.0 m, not kept; the deflection check is due, and no
    // utilisation. The largest utilisation stays the nailing's 0.4036 under
    // the wind, load case 1, and the summary names it.
    Beispiel b;
    TARV31_DATA &m = QDATA;
    ASSERT_EQ(m.read_data(), 0);
    m.na9_freie_raender = 1;
    m.na12_durchbiegung = 1;
    ASSERT_EQ(m.cal_nachweise(), 0);
    ASSERT_EQ(m.nachweise.size(), 3);
    EXPECT_NEAR(m.nachweise[2].ausnutzung, 0.34, 1e-12);
    EXPECT_EQ(m.nachweise[2].lastfall, 0);
    EXPECT_NEAR(m.ausnutzung_max, 0.4036, 1e-4);
    const EINZEL_NACHWEIS *g = m.massgebender_nachweis();
    ASSERT_TRUE(g);
    EXPECT_EQ(g->name, QString("Nachweis der Scheibenbeanspruchung"));
    EXPECT_EQ(g->lastfall, 0);
    EXPECT_FALSE(m.na12_eingehalten());
    const std::string t = dokumenttest::geschrieben([&](FILE *f) { m.Print_Ergebnisse(f); });
    const char *const zeilen[] = {
        " max |w╬\\d╬r| = 1.70 kN/m ¾ 5 kN/m ê u = 0.340 ê ╬bBedingung eingehalten╬r\n",
        " Beplankung oben: Plattenmaß quer zu den Rippen h = 2.500 m ‗ 1.3333 a╬\\r╬r = 0.833 m ê ╬bBedingung "
        "eingehalten╬r\n",
        " Beplankung oben: Plattenmaß b = 0.625 m < 1.000 m ê ╬bBedingung nicht eingehalten╬r\n",
        "U╬\\max╬r = 0.40 ¾ 1 ê ╬bAlle geführten Nachweise erfüllt╬r\n",
        " maßgebend: Nachweis der Scheibenbeanspruchung, Lastkombination 1: Wind in y-Richtung\n",
        " ╬bDie Bedingungen für den Verzicht auf den Durchbiegungsnachweis (NA.12) sind nicht eingehalten: ein "
        "Durchbiegungsnachweis ist gesondert zu führen.╬r\n",
    };
    for (const char *z : zeilen)
        EXPECT_TRUE(dokumenttest::enthaelt(t, z)) << z;
    m.na9_freie_raender = m.na12_durchbiegung = 0;
}

namespace {

// The rows of the wall table of a load case: the wall number and its cells
// (NAN for "---"), read from the document's lines after the load case's
// heading.
std::vector<std::pair<int, std::vector<double>>> wandtabelle(const std::string &t, const std::string &ueberschrift)
{
    std::vector<std::pair<int, std::vector<double>>> zeilen;
    size_t p = t.find(ueberschrift);
    p = p == std::string::npos ? p : t.find("#SHOWTABLE", p);
    const size_t ende = p == std::string::npos ? p : t.find("#END_OF_TEXT", p);
    if (ende == std::string::npos)
        return zeilen;
    std::istringstream in(t.substr(p, ende - p));
    std::string zeile;
    for (int kopf = 0; kopf < 6 && std::getline(in, zeile); ++kopf) {
    }
    while (std::getline(in, zeile)) {
        std::istringstream felder(zeile);
        int nr = 0;
        felder >> nr;
        std::vector<double> werte;
        std::string f;
        while (felder >> f)
            werte.push_back(f == "---" ? NAN : std::stod(f));
        zeilen.push_back({nr, werte});
    }
    return zeilen;
}

} // namespace

TEST(BeispielDecke, WallForceTableHasOneRowPerWallAndEachDesignForceIsItsRowsSum)
{
    // The hand calculation's split above. Columns after weight, position
    // and lever arm: the share of the load along it and of its torsion, the
    // torsion share across and the part across through the centre, the
    // design force along and across the load.
    const double N = NAN;
    const struct {
        const char *ueberschrift;
        double teile[6][6];
    } faelle[] = {
        {"Lastkombination 1: Wind in y-Richtung",
         {{N, N, 0.2709, -1.4957, N, -1.2248},
          {N, N, -0.4717, -2.9914, N, -3.4632},
          {17.6163, -0.4882, N, N, 17.1281, N},
          {11.0102, 0.3284, N, N, 11.3385, N},
          {8.8081, 0.0093, N, N, 8.8174, N},
          {3.3654, 0.1506, 0.2008, 4.4872, 3.5159, 4.6879}}},
        {"Lastkombination 2: Schiefstellung in x-Richtung",
         {{2.7568, 0.0803, N, N, 2.8371, N},
          {5.5136, -0.1398, N, N, 5.3739, N},
          {N, N, -0.1447, -0.4692, N, -0.6139},
          {N, N, 0.0973, -0.2933, N, -0.1960},
          {N, N, 0.0028, -0.2346, N, -0.2319},
          {1.3295, 0.0595, 0.0446, 0.9971, 1.3890, 1.0418}}},
    };
    Beispiel b;
    TARV31_DATA &m = QDATA;
    ASSERT_EQ(m.read_data(), 0);
    ASSERT_EQ(m.cal_nachweise(), 0);
    const std::string t = dokumenttest::geschrieben([&](FILE *f) { m.Print_Ergebnisse(f); });
    for (const auto &f : faelle) {
        const auto zeilen = wandtabelle(t, f.ueberschrift);
        ASSERT_EQ(zeilen.size(), 6u) << f.ueberschrift;
        for (int i = 0; i < 6; ++i) {
            const std::string fall = std::string(f.ueberschrift) + ", Wand " + std::to_string(i + 1);
            EXPECT_EQ(zeilen[(size_t)i].first, i + 1) << fall;
            const std::vector<double> &z = zeilen[(size_t)i].second;
            ASSERT_EQ(z.size(), 9u) << fall;
            for (int c = 0; c < 6; ++c) {
                const double v = z[(size_t)c + 3], h = f.teile[i][c];
                if (std::isnan(h)) {
                    EXPECT_TRUE(std::isnan(v)) << fall << ", Spalte " << c + 5 << ": " << v;
                } else {
                    EXPECT_NEAR(v, h, 6e-4) << fall << ", Spalte " << c + 5;
                }
            }
            // Along and across, the design force is the sum of the parts on
            // its own row (each printed to 0.0005).
            const auto summe = [](double p, double q) { return (std::isnan(p) ? 0 : p) + (std::isnan(q) ? 0 : q); };
            if (!std::isnan(z[7])) {
                EXPECT_NEAR(z[7], summe(z[3], z[4]), 1.1e-3) << fall;
            }
            if (!std::isnan(z[8])) {
                EXPECT_NEAR(z[8], summe(z[5], z[6]), 1.1e-3) << fall;
            }
        }
    }
}
