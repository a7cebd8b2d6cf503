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
// Strips between the lines of walls at x = 0, 6, 12 (beam on the wall
// lines, shear from the left): V = 15.638 | 15.638 - 6*3.4 = -4.762 |
// -4.762 + 8.178 = 3.416 | 3.416 - 20.4 = -16.984 kN: V_d = 16.984 kN.
// The oblique wall belongs to no line, so the strip at x = 12 keeps its share
// of 6.313 kN beside wall 4's 10.671 kN: V_d is on the safe side.
//
// Load case 2, inclination in x, w = 1.2 kN/m (medium-term): F = 1.2 * 8 =
// 9.6 kN at y = 4.0 m, 0.636 m below the centre: M = -9.6 * 0.63636 =
// -6.109 kNm. F_vxd = F a_x + M a_tx:
//   wall 1: 9.6*6/22  - 6.109 * 6*(-4.63636)/818.291 = 2.618 + 0.208 = 2.826 kN
//   wall 2: 9.6*12/22 - 6.109 * 12*3.36364/818.291  = 5.236 - 0.301 = 4.935 kN
//   wall 6: 9.6*4/22  - 6.109 * 4*(-3.13636)/818.291 = 1.745 + 0.094 = 1.839 kN
//   walls along y: F_vyd = M a_ty: wall 3 -0.340, wall 4 +0.235, wall 5 +0.009, wall 6 +0.096 kN
// Strip between the lines y = 0 and y = 8: V = 2.826 | 2.826 - 8*1.2 = -6.774 kN.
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
//   s_v0,d = V_d / h_eff = 16.984 kN / 8.0 m = 2.123 N/mm
//   U = 2.123 / 5.304 = 0.4002
// Load case 2 (across the ribs, combined check with the effective height of
// the plain check, h_eff = 8 m: the user's value, within the depth 12 m):
//   f_v0,d = 501.18 * 0.66 / 75 = 4.410 N/mm; s_v0d = 6.774 / 8 = 0.847 N/mm
//   U_0 = 0.847 / 4.410 = 0.1920
//   f_c,d = 0.7 * 12.4 / 1.3 = 6.677; f_v90,d = min(501.18/75 = 6.682,
//   22*0.33*6.677 = 48.47, 20*484*0.33*6.677/625 = 34.13) = 6.682 N/mm
//   U_90 = 1.2 / 6.682 = 0.1796 (e = 0: the edge load is w all along)
//   U_komb = sqrt(0.1920² + 0.1796²) = 0.2629
// Edge ribs 100/240 C24 (f_t,0,k 14.5, f_c,0,k 21 N/mm², gamma_M 1.3):
//   load case 2: M = q L² / 8 = 1.2 * 8² / 8 = 9.6 kNm; the lever arm is at
//   most 0.25 times the span of the load's own direction, h_eff = min(8,
//   0.25 * 8) = 2 m: F = 4.8 kN, sigma = 4800 / 24000 = 0.2 N/mm²;
//   f_t,0,d = 0.8 * 14.5 / 1.3 = 8.923: eta = 0.0224
//   load case 1 (chords, lever arm the depth 8 m) stays below
//   3.4 * 12² / 8 / 8 m / 24000 mm² / (0.9 * 14.5 / 1.3) = 0.032.
// Largest utilisation: 0.4002, the fastener line of the sheathing under the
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
    EXPECT_NEAR(wind.V_d, 16.984, 1e-3);
    EXPECT_NEAR(wind.F_v_Rd[0], 602.76, 0.01);
    EXPECT_NEAR(wind.f_v0_d_ges, 5.304, 1e-3);
    EXPECT_NEAR(wind.s_v0d, 2.123, 1e-3);
    EXPECT_NEAR(wind.U, 0.4002, 1e-4);
    EXPECT_NEAR(schief.V_d, 6.774, 1e-3);
    EXPECT_NEAR(schief.F_v_Rd[0], 501.18, 0.01);
    EXPECT_NEAR(schief.h_eff, 8.0, 1e-12);
    EXPECT_NEAR(schief.h_eff_komb, 8.0, 1e-12);
    EXPECT_NEAR(schief.s_v0d, 0.847, 1e-3);
    EXPECT_NEAR(schief.U_0, 0.1920, 1e-4);
    EXPECT_NEAR(schief.U_90, 0.1796, 1e-4);
    EXPECT_NEAR(schief.U, 0.2629, 1e-4);

    ASSERT_EQ(m.nw_gurte.size(), 2);
    EXPECT_NEAR(m.nw_gurte[0].h_eff, 8.0, 1e-12);
    EXPECT_LT(m.nw_gurte[0].eta, 0.032);
    EXPECT_NEAR(m.nw_gurte[1].h_eff, 2.0, 1e-12);
    EXPECT_NEAR(m.nw_gurte[1].F_c_d, 4800.0, 1e-6);
    EXPECT_NEAR(m.nw_gurte[1].eta, 0.0224, 1e-4);

    EXPECT_NEAR(m.ausnutzung_max, 0.4002, 1e-4);
}

TEST(BeispielDecke, DocumentShowsWhatGoverns)
{
    // The strips of the hand calculation above, with the closing correction:
    // load case 1 leaves R = -8.077 kNm at x = 12 (M at x = 6: 15.638 * 6 -
    // 3.4 * 6² / 2 = 32.627; at x = 12: 32.627 + 3.416 * 6 - 61.2 = -8.077),
    // taken out linearly: M' = 32.627 + 0.5 * 8.077 = 36.666 kNm at x = 6.
    // The corrected shear 15.638 + 8.077 / 12 = 16.311 kN vanishes at
    // 16.311 / 3.4 = 4.797 m, M'_max = 16.311² / 6.8 = 39.125 kNm (the
    // uncorrected 35.962 kNm lies at 4.599 m); in the second strip
    // 3.416 + 0.673 = 4.089 kN vanishes at 1.203 m, M'_max = 39.125 kNm again
    // (the uncorrected 3.416 kN at 3.416 / 3.4 = 1.005 m: 32.627 + 3.416² /
    // 6.8 = 34.343 kNm). Each maximum is printed with its own position.
    // Load case 2: M = 2.826 * 8 - 1.2 * 8² / 2 = -15.793 kNm at y = 8; the
    // corrected shear 2.826 + 15.793 / 8 = 4.8 kN = w h / 2 gives the single
    // span's 9.6 kNm at 4 m (the uncorrected 2.826² / 2.4 = 3.327 kNm at
    // 2.826 / 1.2 = 2.355 m).
    Beispiel b;
    TARV31_DATA &m = QDATA;
    ASSERT_EQ(m.read_data(), 0);
    ASSERT_EQ(m.cal_nachweise(), 0);
    const std::string t = dokumenttest::geschrieben([&](FILE *f) { m.Print_Ergebnisse(f); });
    const char *const zeilen[] = {
        "I╬\\p╬r = 818.29 m╬/3╬r,",
        " Wind in y-Richtung, Lastangriff beidseitig\n",
        "  1y    -     15.638   0.000   0.000     ---",
        "  -     1y       ---     ---     ---  15.638  -4.762  35.962   4.599  39.125   4.797\n",
        "  2y    -      8.178  32.627  36.666     ---",
        "  -     2y       ---     ---     ---   3.416 -16.984  34.343   1.005  39.125   1.203\n",
        "  3y    -     10.671  -8.077   0.000     ---",
        " Schiefstellung in x-Richtung, Lastangriff von einer Seite\n",
        "  1x    -      2.826   0.000   0.000     ---",
        "  -     1x       ---     ---     ---   2.826  -6.774   3.327   2.355   9.600   4.000\n",
        "  2x    -      4.935 -15.793   0.000     ---",
        // chords of load case 1 over the depth, edge ribs of load case 2
        " LK 1: Gurte, Hebelarm h╬\\eff╬r = 8.000 m = Scheibentiefe quer zur Spannweite\n",
        " LK 2: Randrippen, Hebelarm h╬\\eff╬r = 2.000 m = 0.25 x Spannweite 8.000 m in Lastrichtung "
        "(Lastangriff von einer Seite)\n",
        // load case 2: s_v0d = 6.774 / 8 = 0.85 N/mm, U_0 = 0.85 / 4.41 = 0.19
        "s╬\\v0d╬r = 0.85 N/mm, s╬\\v90d╬r = 1.20 N/mm (Schubfluss)",
        // U_komb = sqrt(0.19² + 0.18²) = 0.26, printed with its formula
        "U╬\\0╬r = 0.19, U╬\\90╬r = 0.18, U╬\\komb╬r = sqrt(U╬\\0╬r╬/2╬r + U╬\\90╬r╬/2╬r) = 0.26",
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
    // e_ys = 0.63636 and I_p = 818.291 as above: wall 1 takes
    // 12 * 6/22 + M * 6 * (0 - 4.63636) / I_p, the strip shear at y = 8 is
    // that less F:
    //   e = +0.5: M = -1.636 kNm, 3.2727 + 0.0556 = 3.328 kN, V_d = 8.672 kN
    //   e = -0.5: M = -13.636 kNm, 3.2727 + 0.4636 = 3.736 kN, V_d = 8.264 kN
    // U_0 = V_d / 8 / 5.304 and U_komb = sqrt(U_0² + U_90²): 0.2044 and
    // 0.3281, 0.1948 and 0.3222.
    const struct {
        double e, V_d, U_0, U_komb;
    } faelle[] = {{0.5, 8.672, 0.2044, 0.3281}, {-0.5, 8.264, 0.1948, 0.3222}};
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
    // utilisation. The largest utilisation stays the nailing's 0.4002 under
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
    EXPECT_NEAR(m.ausnutzung_max, 0.4002, 1e-4);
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
