// The statics of the plate on its walls against hand calculations, each
// position entered as it is, mirrored in x and in y and turned by 90 degrees:
// layouts that cannot hold the plate, a statically determinate plate with an
// oblique wall, the example's wall forces, a cantilever in the model without
// the geometric eccentricity and a chord that takes the plate's axial force.
//
// The rules the hand calculations follow (EN 1995-1-1 9.2.3.2: the plate a
// beam in its plane, the walls its supports, the sheathing the shear, the
// edge members the moment):
//   - every wall is a support along its own axis; the rigid plate on them
//     has three equations (forces in x and y, moment), and a wall takes no
//     force across its plane;
//   - a layout whose lines of action are all parallel, or all pass through
//     one point, leaves the plate free to move or turn: no design;
//   - V(u) is the sum of the wall forces along the load left of u less the
//     load left of u; V_d = max |V|;
//   - M(u) is the integral of V + m, m the couple density of the forces
//     across the span about the plate's middle; the forces across the span
//     left of u are the plate's axial force N(u), which the two chords share:
//     F_c,d = |M| / h_eff + |N| / 2 at the same section.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/bitflag.h"
#include "modell.h"

using namespace modelltest;

namespace {

enum Lage { WIE_EINGEGEBEN, GESPIEGELT_X, GESPIEGELT_Y, GEDREHT, LAGEN };
const char *const LAGE_NAME[LAGEN] = {"wie eingegeben", "in x gespiegelt", "in y gespiegelt", "um 90 Grad gedreht"};

struct WandDef {
    double xa, ya, xe, ye;
};

struct Fall {
    const char *was;
    double b, h;
    std::vector<WandDef> waende;
    int verteilung;
    double w;
    int richtung;
    double e;
};

// A point of the plate as entered, in the plate as it lies: rotated is x' =
// h - y, y' = x.
void punkt(Lage l, const Fall &f, double x, double y, double &X, double &Y)
{
    switch (l) {
    case GESPIEGELT_X: X = f.b - x, Y = y; break;
    case GESPIEGELT_Y: X = x, Y = f.h - y; break;
    case GEDREHT: X = f.h - y, Y = x; break;
    default: X = x, Y = y; break;
    }
}

// Whether the span of the load is walked from its other end.
bool umgekehrt(Lage l, int richtung)
{
    return (l == GESPIEGELT_X && richtung == 1) || (l == GESPIEGELT_Y && richtung == 0) ||
           (l == GEDREHT && richtung == 0);
}

// The position in the plate as it lies; ribs along the load, so the chords
// take the moment with the lever arm of the plate's depth.
void eingeben(TARV31_DATA &m, const Fall &f, Lage l)
{
    const bool t = l == GEDREHT;
    m.Tafel_b = m.Tafel_b_eff = t ? f.h : f.b;
    m.Tafel_h = m.Tafel_h_eff = t ? f.b : f.h;
    m.waende.clear();
    int nr = 0;
    for (const WandDef &w : f.waende) {
        double xa, ya, xe, ye;
        punkt(l, f, w.xa, w.ya, xa, ya);
        punkt(l, f, w.xe, w.ye, xe, ye);
        m.waende.append(wand(xa, ya, xe, ye, ++nr));
    }
    const int richtung = t ? 1 - f.richtung : f.richtung;
    m.Ausrichtung_Rippen = richtung == 1 ? AUSRICHTUNG_Y : AUSRICHTUNG_X;
    m.last_verteilung = f.verteilung;
    genagelt(m, 0);
    m.lasten = {last(f.w, richtung, umgekehrt(l, f.richtung) ? -f.e : f.e)};
}

// The force of wall i along the load and across it.
double laengs(const TARV31_DATA &m, int i)
{
    const WANDKRAEFTE &k = m.waende[i].kraefte[0];
    return m.lasten[0].richtung == 1 ? k.F_vyd : k.F_vxd;
}

double quer(const TARV31_DATA &m, int i)
{
    const WANDKRAEFTE &k = m.waende[i].kraefte[0];
    return m.lasten[0].richtung == 1 ? k.F_vxd : k.F_vyd;
}

// Each layout that cannot hold the plate is refused in every model and every
// way it is entered, with the reason that names it.
TEST(Scheibenstatik, LayoutsThatCannotHoldThePlateAreRefused)
{
    struct Mechanismus {
        Fall fall;
        const char *grund;
    };
    const Mechanismus faelle[] = {
        // Two parallel oblique walls, (1,1)-(3,3) and (6,2)-(8,4): nothing
        // holds the plate across 45 degrees.
        {{"zwei parallele schraege Waende", 10, 6, {{1, 1, 3, 3}, {6, 2, 8, 4}}, 2, 2.0, 1, 0},
         "sind parallel"},
        // Walls along both edges through (0,0) and an oblique wall
        // (3,2)-(6,4) whose axis y = 2x/3 passes through (0,0) too: the
        // plate turns about that point.
        {{"drei Wirkungslinien durch (0,0)", 10, 6, {{0, 0, 0, 6}, {0, 0, 10, 0}, {3, 2, 6, 4}}, 2, 2.0, 1, 0},
         "schneiden sich im Punkt"},
        // Two walls always meet (or are parallel): too few.
        {{"zwei Waende", 10, 6, {{0, 0, 0, 6}, {0, 6, 10, 6}}, 2, 2.0, 1, 0}, "zu wenig W"},
        // The oblique wall 1 cm off that point (its mid point moved by 1 cm
        // across its axis, (-2, 3)/sqrt(13) * 0.01): a y-load of 20 kN at
        // x = 5 turns the plate with 100 kNm about the point, which the
        // oblique wall alone resists with a lever arm of 1 cm, about 10 000
        // kN; per unit load the wall takes some 1 170 times it, beyond the
        // bound of 100 (the lever arm within a hundredth of the diagonal).
        {{"fast durch einen Punkt", 10, 6, {{0, 0, 0, 6}, {0, 0, 10, 0}, {2.99445, 2.00832, 5.99445, 4.00832}}, 2,
          2.0, 1, 0},
         "nahezu kinematisch"},
    };
    for (const Mechanismus &f : faelle)
        for (int verteilung : {VERTEILUNG_EINFELD, VERTEILUNG_LAENGEN, VERTEILUNG_LAENGEN_EXZ})
            for (int l = 0; l < LAGEN; ++l) {
                Fall fall = f.fall;
                fall.verteilung = verteilung;
                TARV31_DATA m;
                eingeben(m, fall, Lage(l));
                const std::string was =
                    std::string(fall.was) + ", Modell " + std::to_string(verteilung) + ", " + LAGE_NAME[l];
                const int e = m.cal_nachweise();
                ASSERT_TRUE(Bit_Test(e, NW_FEHLER_MECHANISMUS)) << was;
                EXPECT_TRUE(m.mechanismus.contains(QString::fromUtf8(f.grund))) << was << ": "
                                                                                << m.mechanismus.toStdString();
                EXPECT_TRUE(nachweis_fehler_zeilen(m, NW_FEHLER_MECHANISMUS).join(' ').contains(
                    QString::fromUtf8(f.grund)))
                    << was;
                EXPECT_TRUE(m.nachweise.isEmpty()) << was;
                EXPECT_EQ(m.ausnutzung_max, 0.0) << was;
            }
    // The point the plate turns about, as entered.
    TARV31_DATA m;
    eingeben(m, faelle[1].fall, WIE_EINGEGEBEN);
    m.cal_nachweise();
    EXPECT_TRUE(m.mechanismus.contains(QStringLiteral("(0.000; 0.000)"))) << m.mechanismus.toStdString();
    // Two parallel oblique walls have no weight at all where the stiffnesses
    // handed over count: nothing holds the plate in y.
    Fall ohne = faelle[0].fall;
    ohne.verteilung = VERTEILUNG_STEIFIGKEITEN;
    eingeben(m, ohne, WIE_EINGEGEBEN);
    EXPECT_TRUE(Bit_Test(m.cal_nachweise(), NW_FEHLER_WAENDE_Y));
}

// Hand values of one position: the wall forces along the load and across
// it, V_d, and the chord check's moment, axial force, section and force.
struct Erwartet {
    Fall fall;
    std::vector<double> F_laengs, F_quer;
    double V_d, M, N, u, F_c;
};

void pruefen(const Erwartet &h)
{
    Deutschland nad;
    for (int l = 0; l < LAGEN; ++l) {
        TARV31_DATA m;
        eingeben(m, h.fall, Lage(l));
        const std::string was = std::string(h.fall.was) + ", " + LAGE_NAME[l];
        ASSERT_EQ(m.cal_nachweise(), 0) << was << ": " << m.mechanismus.toStdString();
        // A mirror or the turn turns the forces across the load.
        const double kippt = l == WIE_EINGEGEBEN ? 1.0 : -1.0;
        for (size_t i = 0; i < h.F_laengs.size(); ++i) {
            EXPECT_NEAR(laengs(m, (int)i), h.F_laengs[i], 5e-4) << was << ", Wand " << i + 1;
            EXPECT_NEAR(quer(m, (int)i), kippt * h.F_quer[i], 5e-4) << was << ", Wand " << i + 1 << " quer";
        }
        ASSERT_EQ(m.nw_scheibe.size(), 1) << was;
        EXPECT_NEAR(m.nw_scheibe[0].V_d, h.V_d, 5e-4) << was;
        ASSERT_EQ(m.nw_gurte.size(), 1) << was;
        const NW_Gurt &g = m.nw_gurte[0];
        const double L = m.spannweite(m.lasten[0].richtung);
        EXPECT_NEAR(g.M_max_d, h.M, 5e-4) << was;
        EXPECT_NEAR(std::fabs(g.N_d), h.N, 5e-4) << was;
        EXPECT_NEAR(g.lage, umgekehrt(Lage(l), h.fall.richtung) ? L - h.u : h.u, 5e-4) << was;
        EXPECT_NEAR(g.F_c_d / 1000.0, h.F_c, 5e-4) << was;
    }
}

TEST(Scheibenstatik, StaticallyDeterminatePlateByEquilibrium)
{
    // 10 x 6 m, walls 1 (0,0)-(0,6) along y, 2 (0,0)-(10,0) along x and 3
    // oblique (6,1)-(8,5), axis n = (2, 4) / sqrt(20) = (0.4472, 0.8944);
    // load in y 2.0 kN/m: F = 20 kN at x = 5. Three walls, three equations
    // of the rigid plate (9.2.3.2: the walls support the plate):
    //   moment about (0,0), where walls 1 and 2 meet: the axial force S of
    //   wall 3 has the lever 6 * 0.8944 - 1 * 0.4472 = 4.9193 m:
    //   4.9193 S = 20 * 5 = 100, S = 20.328 kN, components 9.091 / 18.182;
    //   in y: F_1 = 20 - 18.182 = 1.818 kN; in x: F_2 = -9.091 kN.
    // Shear (9.2.3.2(3)): the oblique wall stands with its 18.182 kN at the
    // middle of its projection, x = 7: V = 1.818 - 2 * 7 = -12.182 kN there,
    // the largest: V_d = 12.182 kN.
    // Moment and axial force (9.2.3.2(2), the chords h_eff = 6 m apart):
    // wall 2 takes -9.091 kN across over [0, 10] at y = 0, 3 m below the
    // middle y = 3: couple density m_2 = -9.091 (0 - 3) / 10 = 2.7273 kNm/m,
    // N_2 = -0.9091 x; wall 3 takes 9.091 kN over [6, 8] at y = 1 + 2 (x -
    // 6): m_3 = 4.5455 (2 (x - 6) - 2), N_3 = 4.5455 (x - 6).
    //   On [0, 6]: M = 1.818 x - x^2 + 2.7273 x; M(6) = -8.727, N(6) =
    //   -5.455: F = 8.727 / 6 + 5.455 / 2 = 4.182 kN.
    //   On [6, 7] (t = x - 6): V + m = -10.182 - 2 t + 2.7273 + 4.5455 (2 t
    //   - 2) = -16.545 + 7.091 t; N = -5.455 + 3.636 t. With M < 0 and N < 0
    //   dF/dt = -(V + m) / 6 - 3.636 / 2 = 0 where V + m = -10.909: t =
    //   0.7949, x = 6.795: M = -8.727 - 16.545 t + 3.5455 t^2 = -19.639, N =
    //   -2.564: F = 19.639 / 6 + 2.564 / 2 = 4.555 kN. At x = 7 (M -21.727,
    //   N -1.818) F = 4.530; beyond it the shear is 6.000 and |M| and |N|
    //   both fall.
    //   The largest: F_c,d = 4.555 kN at x = 6.795.
    pruefen({{"statisch bestimmt", 10, 6, {{0, 0, 0, 6}, {0, 0, 10, 0}, {6, 1, 8, 5}}, 2, 2.0, 1, 0},
             {1.818, 0, 18.182},
             {0, -9.091, 9.091},
             12.182,
             19.639,
             2.564,
             6.795,
             4.555});
}

TEST(Scheibenstatik, ExampleWallsActAlongTheirAxes)
{
    // The example DECKE_01, 12 x 8 m, load case 1: wind in y, w = 3.4 kN/m,
    // F = 40.8 kN at x = 6. Walls 1 (0,0)-(6,0), 2 (0,8)-(12,8), 3
    // (0,0)-(0,8), 4 (12,3)-(12,8), 5 (6,0)-(6,4), 6 oblique (8,0)-(12,3),
    // axis n = (0.8, 0.6), each weighed by its length (6, 12, 8, 5, 4, 5).
    // The rigid plate (displacement u, v, turn t about (0,0)) on supports
    // along their axes, each taking k n . (u - t y, v + t x) with its lever
    // n_x (-y) + n_y x about (0,0) (the oblique wall: 10 * 0.6 - 1.5 * 0.8 =
    // 4.8 m), in equilibrium with (0, 40.8, 40.8 * 6 = 244.8):
    //   x:    21.2 u +  2.4 v -   76.8 t = 0       (6 + 12 + 5 * 0.64; 5 * 0.48;
    //   y:     2.4 u + 18.8 v +   98.4 t = 40.8     12 * -8 + 5 * 0.8 * 4.8 ...)
    //   M:   -76.8 u + 98.4 v + 1747.2 t = 244.8
    //   u = -0.2041, v = 2.1410, t = 0.0106;
    // the walls: 3 17.128, 4 11.339, 5 8.817 kN in y; 6 5.860 kN along its
    // axis, 4.688 in x and 3.516 in y; 1 -1.225 and 2 -3.463 kN in x. They
    // balance: 17.128 + 11.339 + 8.817 + 3.516 = 40.800, -1.225 - 3.463 +
    // 4.688 = 0, and about (0,0) 11.339 * 12 + 8.817 * 6 + 5.860 * 4.8 +
    // 3.463 * 8 = 244.8.
    // Shear (9.2.3.2(3)): lines x = 0, 6, 10 (the oblique wall at the middle
    // of its projection), 12: V = 17.128 just after x = 0, the largest:
    // V_d = 17.128 kN (15.638 when the oblique wall took 4.94 kN across its
    // plane).
    // Chords, h_eff = 8 m: couples about y = 4: wall 1 -1.225 (0 - 4) / 6 =
    // 0.8167 kNm/m on [0, 6], wall 2 -3.463 (8 - 4) / 12 = -1.1543 on [0,
    // 12]; N = -1.225 x / 6 - 3.463 x / 12 up to x = 6. M(6) = 6 (17.128 +
    // 0.8167 - 1.1543) - 1.7 * 36 = 39.542. On [6, 8] (t = x - 6): M =
    // 39.542 + 4.3907 t - 1.7 t^2, N = -1.225 - 0.28858 x; F = M / 8 + |N|
    // / 2 is largest where (4.3907 - 3.4 t) / 8 + 0.14429 = 0: t = 1.631,
    // x = 7.631: M = 42.181, N = -3.427, F_c,d = 5.273 + 1.714 = 6.986 kN.
    pruefen({{"DECKE_01", 12, 8, {{0, 0, 6, 0}, {0, 8, 12, 8}, {0, 0, 0, 8}, {12, 3, 12, 8}, {6, 0, 6, 4}, {8, 0, 12, 3}},
              2, 3.4, 1, 0},
             {0, 0, 17.128, 11.339, 8.817, 3.516},
             {-1.225, -3.463, 0, 0, 0, 4.688},
             17.128,
             42.181,
             3.427,
             7.631,
             6.986});
}

TEST(Scheibenstatik, CantileverKeepsItsRootMomentWithoutTheGeometricEccentricity)
{
    // 10 x 6 m, walls only between x = 7 and 10: (7,0)-(10,0), (7,6)-(10,6),
    // (7,0)-(7,6), (10,0)-(10,6); load in y 1.0 kN/m; wall lengths without
    // the geometric eccentricity, so e = 0 twists nothing and walls 3 and 4
    // take 5 kN each. The part 0..7 is a cantilever from the line x = 7
    // (9.2.3.2(2)): M = 1.0 * 7^2 / 2 = 24.5 kNm at its root, walked from
    // the free edge x = 0. The walls leave the moment 35 kNm at the far
    // edge, which the correction spreads over the span: corrected, the root
    // would have M' = 0 and the cantilever 6.125 kNm at x = 3.5. The chords
    // (h_eff = 6 m) take 24.5 / 6 = 4.083 kN at x = 7; nothing acts across
    // the span. Shear: V = -7.0 kN just before x = 7.
    pruefen({{"Kragarm", 10, 6, {{7, 0, 10, 0}, {7, 6, 10, 6}, {7, 0, 7, 6}, {10, 0, 10, 6}}, 1, 1.0, 1, 0},
             {0, 0, 5, 5},
             {0, 0, 0, 0},
             7.0,
             24.5,
             0,
             7.0,
             4.083});
}

TEST(Scheibenstatik, FreeEdgeCantileverReachesItsFirstLineWhereverItStands)
{
    // 10 x 6 m, load in y 2.0 kN/m, F = 20 kN at x = 5; wall lengths without
    // the geometric eccentricity (e = 0 twists nothing): the walls along x
    // take no force, the one line of walls across the span takes all 20 kN.
    // Statics of that model (9.2.3.2(2), the plate a beam in its plane):
    // the plate is a cantilever from its free edge x = 10 to the line, the
    // moment at the line 2.0 * l^2 / 2 with l the distance from the free
    // edge; the chords h_eff = 6 m apart take it as a couple, nothing acts
    // across the span (N = 0). Shear: 20 kN less the load before the line.
    //   - the line on the plate's edge x = 0: M = 2 * 10^2 / 2 = 100 kNm,
    //     F_c,d = 100 / 6 = 16.667 kN, V_d = 20 kN;
    //   - the line 5 cm inside, x = 0.05: M = 2 * 9.95^2 / 2 = 99.0025
    //     kNm, F_c,d = 16.500 kN, V_d = 20 - 2 * 0.05 = 19.9 kN;
    //   - the walls along x only over 0..4 m: the same 100 kNm at x = 0.
    pruefen({{"Kragarm am Tafelrand", 10, 6, {{0, 0, 0, 6}, {0, 0, 10, 0}, {0, 6, 10, 6}}, 1, 2.0, 1, 0},
             {20, 0, 0},
             {0, 0, 0},
             20.0,
             100.0,
             0,
             0.0,
             16.667});
    pruefen({{"Kragarm 5 cm innen", 10, 6, {{0.05, 0, 0.05, 6}, {0, 0, 10, 0}, {0, 6, 10, 6}}, 1, 2.0, 1, 0},
             {20, 0, 0},
             {0, 0, 0},
             19.9,
             99.0025,
             0,
             0.05,
             16.500});
    pruefen({{"Kragarm, Wände in x bis 4 m", 10, 6, {{0, 0, 0, 6}, {0, 0, 4, 0}, {0, 6, 4, 6}}, 1, 2.0, 1, 0},
             {20, 0, 0},
             {0, 0, 0},
             20.0,
             100.0,
             0,
             0.0,
             16.667});
    // The exact rigid plate of the last layout: the walls along x take the
    // moment 20 * 5 = 100 kNm about x = 0 as +-100 / 6 = +-16.667 kN over
    // their 4 m, a couple density (16.667 (0 - 3) - 16.667 (6 - 3)) / 4 =
    // -25 kNm/m: M = 20 x - x^2 - 25 x, -36 kNm at x = 4 and falling beyond
    // (M = 20 x - x^2 - 100 on [4, 10], 0 at the free edge); F_c,d = 6 kN.
    pruefen({{"Wände in x bis 4 m, starr", 10, 6, {{0, 0, 0, 6}, {0, 0, 4, 0}, {0, 6, 4, 6}}, 2, 2.0, 1, 0},
             {20, 0, 0},
             {0, 16.667, -16.667},
             20.0,
             36.0,
             0,
             4.0,
             6.0});
    // Lines on both edges: neither walk comes from a free edge, so each
    // edge line keeps the walk that starts there. Walls along y at x = 0
    // (6 m) and x = 10 (3 m) take 20 * 6 / 9 = 13.333 and 6.667 kN; the
    // walk from x = 0, M = 13.333 x - x^2, peaks inside at x = 6.667 with
    // 44.444 kNm (the remainder at x = 10 is 33.333 kNm): F_c,d = 7.407 kN.
    pruefen({{"Achsen an beiden Rändern", 10, 6, {{0, 0, 0, 6}, {10, 0, 10, 3}, {0, 0, 10, 0}, {0, 6, 10, 6}}, 1, 2.0, 1,
              0},
             {13.333, 6.667, 0, 0},
             {0, 0, 0, 0},
             13.333,
             44.444,
             0,
             6.667,
             7.407});
}

TEST(Scheibenstatik, ChordForceTakesThePlatesAxialForce)
{
    // 12 x 7 m, walls 1 (0,0)-(12,0), 2 (0,7)-(5,7), 3 (2,0)-(2,7), 4
    // (9.5,1)-(9.5,7); load in y 3.0 kN/m, e = +0.8: w from 1.8 to 4.2 kN/m,
    // F = 36 kN at x = 6.8. Wall lengths with the geometric eccentricity:
    // x_s = (7 * 2 + 6 * 9.5) / 13 = 5.4615, y_s = 5 * 7 / 17 = 2.0588,
    // I_p = 7 * 3.4615^2 + 6 * 4.0385^2 + 12 * 2.0588^2 + 5 * 4.9412^2 =
    // 354.67; the load turns the plate with 36 * (6.8 - 5.4615) = 48.185
    // kNm: wall 3 36 * 7 / 13 - 48.185 * 7 * 3.4615 / 354.67 = 16.093, wall
    // 4 16.615 + 3.292 = 19.907 kN; walls 1 and 2 take +-48.185 * 12 *
    // 2.0588 / 354.67 = +-3.356 kN across the span.
    // At x = 2 (9.2.3.2(2)): the load 1.8 * 2 + 0.2 * 2^2 / 2 = 4.0 kN acts
    // 1.0333 m to the left: -3.867 kNm; the couples about y = 3.5: wall 1
    // 3.356 (0 - 3.5) / 12 * 2 = -1.958, wall 2 -3.356 (7 - 3.5) / 5 * 2 =
    // -4.699: M = -10.524 kNm. The forces across left of x = 2: N = 3.356 *
    // 2 / 12 - 3.356 * 2 / 5 = -0.783 kN. The chords h_eff = 7 m apart:
    // F_c,d = 10.524 / 7 + 0.783 / 2 = 1.503 + 0.392 = 1.895 kN, the
    // largest (just right of x = 2 the wall's 16.093 kN turns the shear).
    // Without N the chords took 1.503 kN, 21 % less.
    pruefen({{"Normalkraft", 12, 7, {{0, 0, 12, 0}, {0, 7, 5, 7}, {2, 0, 2, 7}, {9.5, 1, 9.5, 7}}, 2, 3.0, 1, 0.8},
             {0, 0, 16.093, 19.907},
             {3.356, -3.356, 0, 0},
             12.093,
             10.524,
             0.783,
             2.0,
             1.895});
}

TEST(Scheibenstatik, OneLineOfWallsAcrossTheLoadHoldsThePlateWithTheWallsAlongIt)
{
    // 10 x 6 m, one wall along y (0,0)-(0,6) and two along x at y = 0 and
    // 6; load in y 2.0 kN/m, F = 20 kN at x = 5. The wall along y takes all
    // of it, 20 kN; the moment 20 * 5 = 100 kNm about x = 0 the walls along
    // x take as a couple 6 m apart: +-16.667 kN. Couple density about y = 3
    // (9.2.3.2(2)): (16.667 (0 - 3) - 16.667 (6 - 3)) / 10 = -10 kNm/m, so M
    // = 20 x - x^2 - 10 x, 25 kNm at x = 5 and 0 at the free edge x = 10;
    // the forces across cancel at every section (N = 0). Chords 6 m apart:
    // 25 / 6 = 4.167 kN. Shear: 20 kN at x = 0.
    pruefen({{"eine Achse", 10, 6, {{0, 0, 0, 6}, {0, 0, 10, 0}, {0, 6, 10, 6}}, 2, 2.0, 1, 0},
             {20, 0, 0},
             {0, 16.667, -16.667},
             20.0,
             25.0,
             0,
             5.0,
             4.167});
    // The single-span model needs a second line to span to.
    TARV31_DATA m;
    eingeben(m, {"eine Achse", 10, 6, {{0, 0, 0, 6}, {0, 0, 10, 0}, {0, 6, 10, 6}}, 0, 2.0, 1, 0}, WIE_EINGEGEBEN);
    EXPECT_TRUE(Bit_Test(m.cal_nachweise(), NW_FEHLER_WAENDE_Y));
}

} // namespace
