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
//   wall                 from        to          weight x  weight y  mid point
//   1 Aussenwand Sued    (0, 0)      (6, 0)      6         -         (3, 0)
//   2 Aussenwand Nord    (0, 8)      (12, 8)     12        -         (6, 8)
//   3 Aussenwand West    (0, 0)      (0, 8)      -         8         (0, 4)
//   4 Aussenwand Ost     (12, 3)     (12, 8)     -         5         (12, 5.5)
//   5 Innenwand          (6, 0)      (6, 4)      -         4         (6, 2)
//   6 Erkerwand schraeg  (8, 0)      (12, 3)     4         3         (10, 1.5)
//
// Hand calculation (weights = projected wall lengths):
//   sum c_x = 6 + 12 + 4 = 22 m, sum c_y = 8 + 5 + 4 + 3 = 20 m
//   x_s = (8*0 + 5*12 + 4*6 + 3*10) / 20 = 114 / 20 = 5.700 m   (e_xs = 5.7 - 6 = -0.300 m)
//   y_s = (6*0 + 12*8 + 4*1.5) / 22 = 102 / 22 = 4.63636 m      (e_ys = +0.63636 m)
//   I_p = 6*4.63636² + 12*3.36364² + 8*5.7² + 5*6.3² + 4*0.3² + 3*4.3² + 4*3.13636²
//       = 128.975 + 135.769 + 259.920 + 198.450 + 0.360 + 55.470 + 39.347 = 818.291 m³
//   shares: a_y = c_y / 20, a_ty = c_y (x_s - x) / I_p; a_x = c_x / 22, a_tx = c_x (y - y_s) / I_p
//
// Load case 1, wind in y, w = 3.4 kN/m (design value, short-term, on both
// edges): F = 3.4 * 12 = 40.8 kN acting at x = 6.0 m, 0.3 m right of the
// centre: M = -40.8 * 0.3 = -12.24 kNm. F_vyd = F a_y + M a_ty:
//   wall 3: 40.8*0.40 - 12.24 * 8*5.7/818.291   = 16.320 - 0.682 = 15.638 kN
//   wall 4: 40.8*0.25 - 12.24 * 5*(-6.3)/818.291 = 10.200 + 0.471 = 10.671 kN
//   wall 5: 40.8*0.20 - 12.24 * 4*(-0.3)/818.291 =  8.160 + 0.018 =  8.178 kN
//   wall 6: 40.8*0.15 - 12.24 * 3*(-4.3)/818.291 =  6.120 + 0.193 =  6.313 kN
//   walls along x take the torsion only: F_vxd = M a_tx
//   wall 1: -12.24 * 6*(-4.63636)/818.291 = 0.416; wall 2: -12.24 * 12*3.36364/818.291 = -0.604;
//   wall 6: -12.24 * 4*(-3.13636)/818.291 = 0.188 kN
// Strips between the lines of walls (EN 1995-1-1 9.2.3.2: the plate a beam
// in its plane, the sheathing takes the shear): walls 3, 5 and 4 at x = 0, 6
// and 12, the oblique wall 6 with its force in y at its centre x = 10; shear
// from the left by equilibrium:
//   V = 15.638 | 15.638 - 6*3.4 = -4.762 | -4.762 + 8.178 = 3.416 |
//   3.416 - 4*3.4 = -10.184 | -10.184 + 6.313 = -3.871 | -3.871 - 2*3.4
//   = -10.671 | + 10.671 = 0 kN: V_d = 15.638 kN at x = 0.
//
// Load case 2, inclination in x, w = 1.2 kN/m (medium-term): F = 1.2 * 8 =
// 9.6 kN at y = 4.0 m, 0.636 m below the centre: M = -9.6 * 0.63636 =
// -6.109 kNm. F_vxd = F a_x + M a_tx:
//   wall 1: 9.6*6/22  - 6.109 * 6*(-4.63636)/818.291 = 2.618 + 0.208 = 2.826 kN
//   wall 2: 9.6*12/22 - 6.109 * 12*3.36364/818.291  = 5.236 - 0.301 = 4.935 kN
//   wall 6: 9.6*4/22  - 6.109 * 4*(-3.13636)/818.291 = 1.745 + 0.094 = 1.839 kN
//   walls along y: F_vyd = M a_ty: wall 3 -0.340, wall 4 +0.235, wall 5 +0.009, wall 6 +0.096 kN
// Lines y = 0 (wall 1), y = 1.5 (wall 6 at its centre) and y = 8 (wall 2):
//   V = 2.826 | 2.826 - 1.5*1.2 = 1.026 | 1.026 + 1.839 = 2.865 |
//   2.865 - 6.5*1.2 = -4.935 | + 4.935 = 0 kN: V_d = 4.935 kN.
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
//   s_v0,d = V_d / h_eff = 15.638 kN / 8.0 m = 1.955 N/mm
//   U = 1.955 / 5.304 = 0.3685
// Load case 2 (across the ribs, combined check with the effective height of
// the plain check, h_eff = 8 m: the user's value, within the depth 12 m):
//   f_v0,d = 501.18 * 0.66 / 75 = 4.410 N/mm; s_v0d = 4.935 / 8 = 0.617 N/mm
//   U_0 = 0.617 / 4.410 = 0.1399
//   f_c,d = 0.7 * 12.4 / 1.3 = 6.677; f_v90,d = min(501.18/75 = 6.682,
//   22*0.33*6.677 = 48.47, 20*484*0.33*6.677/625 = 34.13) = 6.682 N/mm
//   U_90 = 1.2 / 6.682 = 0.1796 (e = 0: the edge load is w all along)
//   U_komb = sqrt(0.1399² + 0.1796²) = 0.2277
// Moments (EN 1995-1-1 9.2.3.2: the chords take the plate's bending): the
// walls along the span take the torsion as forces across it; each enters as
// a couple about the plate's middle, spread over its wall's length.
//   load case 1 (y = 4 m the middle): wall 1 0.416 * (0 - 4) / 6 = -0.2773
//   kNm/m over x 0..6, wall 2 -0.604 * (8 - 4) / 12 = -0.2013 kNm/m over
//   0..12, wall 6 0.188 * (v - 4) / 4 over 8..12 (v = 0.75 (x - 8)). In the
//   strip 0..6 dM/dx = 15.638 - 3.4 x - 0.4787 = 0 at x = 4.459 m:
//   M = 15.159 * 4.459 - 1.7 * 4.459² = 33.795 kNm, the largest; at x = 6
//   M = 93.828 - 61.2 - 1.664 - 1.208 = 29.756; in 6..10 the slope 3.416 -
//   0.2013 - 3.4 t vanishes at t = 0.9455, M = 31.275; at x = 10 15.109; at
//   x = 12 0 (the wall forces balance the load: no correction).
//   load case 2 (x = 6 m the middle): walls 3, 4 and 6 take -0.340, 0.235
//   and 0.096 kN across: (0 - 6)(-0.340) / 8 = 0.255 kNm/m over y 0..8,
//   (12 - 6) 0.235 / 5 = 0.282 over 3..8, wall 6 0.096 (v - 6) / 3 over
//   0..3 (v = 8 + 4 y / 3), 0.384 kNm in all. In the strip 1.5..8 dM/dy =
//   2.826 + 1.839 - 1.2 y + 0.255 + 0.282 = 0 at y = 4.335 m: M = 12.251 +
//   5.214 - 11.275 + 1.105 + 0.376 + 0.384 = 8.06 kNm.
// Edge ribs 100/240 C24 (f_t,0,k 14.5, f_c,0,k 21 N/mm², gamma_M 1.3):
//   load case 2: the lever arm is at most 0.25 times the span of the load's
//   own direction, h_eff = min(8, 0.25 * 8) = 2 m: F = 8.057 / 2 = 4.029 kN,
//   sigma = 4029 / 24000 = 0.168 N/mm²; f_t,0,d = 0.8 * 14.5 / 1.3 = 8.923:
//   eta = 0.0188
//   load case 1 (chords, lever arm the depth 8 m): F = 33.795 / 8 = 4.224
//   kN, sigma = 0.176 N/mm², f_t,0,d = 0.9 * 14.5 / 1.3 = 10.038: eta = 0.0175.
// Largest utilisation: 0.3685, the fastener line of the sheathing under the
// wind: all checks satisfied.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>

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

    EXPECT_NEAR(m.x_s, 5.7, 1e-9);
    EXPECT_NEAR(m.y_s, 102.0 / 22.0, 1e-9);
    EXPECT_NEAR(m.I_p, 818.291, 1e-3);
    EXPECT_NEAR(m.lasten[0].moment, -12.24, 1e-9);
    EXPECT_NEAR(m.lasten[1].moment, -6.109, 1e-3);

    // Wall forces [kN] of load case 1 (F_vxd, F_vyd) and load case 2.
    const double kraefte[6][4] = {
        {0.416, 0.0, 2.826, 0.0},     {-0.604, 0.0, 4.935, 0.0},   {0.0, 15.638, 0.0, -0.340},
        {0.0, 10.671, 0.0, 0.235},    {0.0, 8.178, 0.0, 0.009},    {0.188, 6.313, 1.839, 0.096},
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
    EXPECT_NEAR(wind.V_d, 15.638, 1e-3);
    EXPECT_NEAR(wind.F_v_Rd[0], 602.76, 0.01);
    EXPECT_NEAR(wind.f_v0_d_ges, 5.304, 1e-3);
    EXPECT_NEAR(wind.s_v0d, 1.955, 1e-3);
    EXPECT_NEAR(wind.U, 0.3685, 1e-4);
    EXPECT_NEAR(schief.V_d, 4.935, 1e-3);
    EXPECT_NEAR(schief.F_v_Rd[0], 501.18, 0.01);
    EXPECT_NEAR(schief.h_eff, 8.0, 1e-12);
    EXPECT_NEAR(schief.h_eff_komb, 8.0, 1e-12);
    EXPECT_NEAR(schief.s_v0d, 0.617, 1e-3);
    EXPECT_NEAR(schief.U_0, 0.1399, 1e-4);
    EXPECT_NEAR(schief.U_90, 0.1796, 1e-4);
    EXPECT_NEAR(schief.U, 0.2277, 1e-4);

    ASSERT_EQ(m.nw_gurte.size(), 2);
    EXPECT_NEAR(m.nw_gurte[0].h_eff, 8.0, 1e-12);
    EXPECT_NEAR(m.nw_gurte[0].M_max_d, 33.795, 1e-3);
    EXPECT_NEAR(m.nw_gurte[0].eta, 0.0175, 1e-4);
    EXPECT_NEAR(m.nw_gurte[1].h_eff, 2.0, 1e-12);
    EXPECT_NEAR(m.nw_gurte[1].M_max_d, 8.057, 2e-3);
    EXPECT_NEAR(m.nw_gurte[1].F_c_d, 4028.7, 1.0);
    EXPECT_NEAR(m.nw_gurte[1].eta, 0.0188, 1e-4);

    EXPECT_NEAR(m.ausnutzung_max, 0.3685, 1e-4);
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
        "I╬\\p╬r = 818.29 m╬/3╬r,",
        " Wind in y-Richtung, Lastangriff beidseitig\n",
        "  1y    -     15.638   0.000   0.000     ---",
        "  -     1y       ---     ---     ---  15.638  -4.762  33.795   4.459  33.795   4.459\n",
        "  2y    -      8.178  29.756  29.756     ---",
        "  -     2y       ---     ---     ---   3.416 -10.184  31.275   0.945  31.275   0.945\n",
        "  3y    -      6.313  15.109  15.109     ---",
        "  -     3y       ---     ---     ---  -3.871 -10.671     ---     ---     ---     ---\n",
        "  4y    -     10.671   0.000   0.000     ---",
        " Achse 3y: schräge Wand 6, mit ihrer Kraft in Lastrichtung F╬\\v,y,d╬r = 6.313 kN in der Mitte ihrer "
        "Projektion (x = 10.000 m)\n",
        " Schiefstellung in x-Richtung, Lastangriff von einer Seite\n",
        "  1x    -      2.826   0.000   0.000     ---",
        "  -     1x       ---     ---     ---   2.826   1.026     ---     ---     ---     ---\n",
        "  2x    -      1.839   3.416   3.416     ---",
        "  -     2x       ---     ---     ---   2.865  -4.935   8.057   2.835   8.057   2.835\n",
        "  3x    -      4.935   0.000   0.000     ---",
        // the chords take the largest moments, of strips 1y and 2x
        "\n  1     33.795  Mmax' 1y   8.000    4.224",
        "\n  2      8.057  Mmax' 2x   2.000    4.029",
        // chords of load case 1 over the depth, edge ribs of load case 2
        " LK 1: Gurte, Hebelarm h╬\\eff╬r = 8.000 m = Scheibentiefe quer zur Spannweite\n",
        " LK 2: Randrippen, Hebelarm h╬\\eff╬r = 2.000 m = 0.25 x Spannweite 8.000 m in Lastrichtung "
        "(Lastangriff von einer Seite)\n",
        // load case 1: V_d = 15.638 kN, the shear at x = 0
        "╬\\max╬rV╬\\d╬r = 15.638 kN ê s╬\\v0d╬r = 1.95 N/mm",
        // load case 2: s_v0d = 4.935 / 8 = 0.62 N/mm, U_0 = 0.617 / 4.41 = 0.14
        "s╬\\v0d╬r = 0.62 N/mm, s╬\\v90d╬r = 1.20 N/mm (Schubfluss)",
        // U_komb = sqrt(0.14² + 0.18²) = 0.23, printed with its formula
        "U╬\\0╬r = 0.14, U╬\\90╬r = 0.18, U╬\\komb╬r = sqrt(U╬\\0╬r╬/2╬r + U╬\\90╬r╬/2╬r) = 0.23",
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
    // Shear by rigid-plate statics, F = 12 kN, M = F (e - e_ys) with
    // e_ys = 0.63636 and I_p = 818.291 as above: wall 1 (y = 0) takes
    // 12 * 6/22 + M * 6 * (0 - 4.63636) / I_p, wall 2 (y = 8) 12 * 12/22 + M
    // * 12 * 3.36364 / I_p, the oblique wall 6 (its centre y = 1.5) 12 * 4/22
    // + M * 4 * (1.5 - 4.63636) / I_p; the load q(y) = w_l + (w_r - w_l) y / 8.
    //   e = +0.5: M = -1.636 kNm, walls 3.328, 6.465, 2.207 kN; V = 3.328 |
    //   3.328 - 1.564 = 1.764 | 3.971 | 3.971 - 10.436 = -6.465 kN, V_d = 6.465
    //   e = -0.5: M = -13.636 kNm, walls 3.736, 5.873, 2.391 kN; V = 3.736 |
    //   3.736 - 2.936 = 0.801 | 3.192 | -5.873 kN, V_d = 5.873
    // U_0 = V_d / 8 / 5.304 and U_komb = sqrt(U_0² + U_90²): 0.1523 and
    // 0.2984, 0.1384 and 0.2916.
    const struct {
        double e, V_d, U_0, U_komb;
    } faelle[] = {{0.5, 6.465, 0.1523, 0.2984}, {-0.5, 5.873, 0.1384, 0.2916}};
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
    // utilisation. The largest utilisation stays the nailing's 0.3685 under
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
    EXPECT_NEAR(m.ausnutzung_max, 0.3685, 1e-4);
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
        "U╬\\max╬r = 0.37 ¾ 1 ê ╬bAlle geführten Nachweise erfüllt╬r\n",
        " maßgebend: Nachweis der Scheibenbeanspruchung, Lastkombination 1: Wind in y-Richtung\n",
        " ╬bDie Bedingungen für den Verzicht auf den Durchbiegungsnachweis (NA.12) sind nicht eingehalten: ein "
        "Durchbiegungsnachweis ist gesondert zu führen.╬r\n",
    };
    for (const char *z : zeilen)
        EXPECT_TRUE(dokumenttest::enthaelt(t, z)) << z;
    m.na9_freie_raender = m.na12_durchbiegung = 0;
}
