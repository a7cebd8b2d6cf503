// Strips and wall shear forces: lines of walls, the loads on the strips, the
// single-span and the wall-length models, the zero of the shear and the
// closing correction.
#include <gtest/gtest.h>

#include <cmath>

#include "modell.h"

using namespace modelltest;

namespace {

// Moment of a strip at x whose shear starts at V and whose load runs
// linearly from q_a to q_e over s: V x - q_a x²/2 - (q_e - q_a) x³ / (6 s).
double moment(double V, double q_a, double q_e, double s, double x)
{
    return V * x - q_a * x * x / 2 - (q_e - q_a) * x * x * x / (6 * s);
}

// First zero of that shear V - q_a x - (q_e - q_a) x² / (2 s) in the strip.
double nullstelle(double V, double q_a, double q_e, double s)
{
    const double a = (q_e - q_a) / (2 * s);
    if (std::fabs(a) < 1e-15)
        return V / q_a;
    return (-q_a + std::sqrt(q_a * q_a + 4 * a * V)) / (2 * a);
}

} // namespace

TEST(Felder, TwoWallsOnOneLineShareItsForceInSingleSpanMode)
{
    // 10 x 6 plate; along y two short walls at x = 0 (one above the other) and
    // one wall at x = 10. Load in y w = 1 kN/m: a single span of 10 m gives
    // each line A = w L / 2 = 5 kN, each of the two walls at x = 0 half of it.
    TARV31_DATA m;
    m.Tafel_b = 10;
    m.Tafel_h = 6;
    m.waende = {wand(0, 0, 10, 0, 1), wand(0, 0, 0, 2, 2), wand(10, 0, 10, 6, 3), wand(0, 4, 0, 6, 4),
                wand(0, 6, 10, 6, 5)};
    m.lasten = {last(1.0, 1)};
    ASSERT_EQ(m.cal_wandscheibenkraefte_III(), 0);
    ASSERT_EQ(m.felder_x.size(), 2);
    EXPECT_EQ(m.felder_x[0].waende, QVector<int>({1, 3}));
    EXPECT_DOUBLE_EQ(m.felder_x[0].feldbreite, 10);
    EXPECT_DOUBLE_EQ(m.felder_x[1].feldbreite, 0);
    const Schnitt_Feld_erg &r = m.felder_x[0].erg[0];
    EXPECT_DOUBLE_EQ(r.A, 5);
    EXPECT_DOUBLE_EQ(r.B, 5);
    EXPECT_DOUBLE_EQ(m.felder_x[1].erg[0].A, 5);
    // M_max = w L² / 8 = 12.5 kNm at L / 2.
    EXPECT_DOUBLE_EQ(r.M_max, 12.5);
    EXPECT_DOUBLE_EQ(r.x_max, 5);
    EXPECT_DOUBLE_EQ(r.V_l, 5);
    EXPECT_DOUBLE_EQ(r.V_r, -5);
    EXPECT_DOUBLE_EQ(m.waende[1].kraefte[0].F_vyd, 2.5);
    EXPECT_DOUBLE_EQ(m.waende[3].kraefte[0].F_vyd, 2.5);
    EXPECT_DOUBLE_EQ(m.waende[2].kraefte[0].F_vyd, 5);
    // Both vectors get a result for every load case.
    ASSERT_EQ(m.felder_y.size(), 2);
    EXPECT_EQ(m.felder_y[0].erg.size(), 1);
}

TEST(Felder, SingleSpanSharesALineByTheWallsLengths)
{
    // 10 x 6 plate; along y at x = 0 a wall of 4.5 m and one of 1.0 m, at
    // x = 10 one of 6 m. Load in y w = 2 kN/m: the single span of 10 m gives
    // each line A = w L / 2 = 10 kN. The walls of a line share it by their
    // lengths along the line, as the wall-length models weigh them: 10 * 4.5 /
    // 5.5 = 8.182 kN and 10 * 1.0 / 5.5 = 1.818 kN (A / n gave 5.00 each, the
    // long wall 39 % low). The strip does not change: V = +-10 kN, M_max =
    // w L² / 8 = 25 kNm.
    TARV31_DATA m;
    m.Tafel_b = 10;
    m.Tafel_h = 6;
    m.waende = {wand(0, 0, 10, 0, 1), wand(0, 0, 0, 4.5, 2), wand(10, 0, 10, 6, 3), wand(0, 5, 0, 6, 4),
                wand(0, 6, 10, 6, 5)};
    m.lasten = {last(2.0, 1)};
    ASSERT_EQ(m.cal_wandscheibenkraefte_III(), 0);
    ASSERT_EQ(m.felder_x.size(), 2);
    const Schnitt_Feld_erg &r = m.felder_x[0].erg[0];
    EXPECT_DOUBLE_EQ(r.A, 10);
    EXPECT_DOUBLE_EQ(r.V_l, 10);
    EXPECT_DOUBLE_EQ(r.M_max, 25);
    EXPECT_NEAR(m.waende[1].kraefte[0].F_vyd, 10 * 4.5 / 5.5, 1e-12);
    EXPECT_NEAR(m.waende[3].kraefte[0].F_vyd, 10 * 1.0 / 5.5, 1e-12);
    EXPECT_NEAR(m.waende[1].kraefte[0].F_vyd, 8.182, 5e-4);
    EXPECT_NEAR(m.waende[3].kraefte[0].F_vyd, 1.818, 5e-4);
    EXPECT_DOUBLE_EQ(m.waende[2].kraefte[0].F_vyd, 10);
    // The same along x: walls of 7 m and 3 m on the line y = 0 under w = 1
    // kN/m in x over the 6 m span, A = 3 kN: 2.1 and 0.9 kN.
    m.waende = {wand(0, 0, 7, 0, 1), wand(7, 0, 10, 0, 2), wand(0, 6, 10, 6, 3), wand(0, 0, 0, 6, 4),
                wand(10, 0, 10, 6, 5)};
    m.lasten = {last(1.0, 0)};
    ASSERT_EQ(m.cal_wandscheibenkraefte_III(), 0);
    EXPECT_NEAR(m.waende[0].kraefte[0].F_vxd, 2.1, 1e-12);
    EXPECT_NEAR(m.waende[1].kraefte[0].F_vxd, 0.9, 1e-12);
    EXPECT_NEAR(m.waende[2].kraefte[0].F_vxd, 3.0, 1e-12);
}

TEST(Felder, MergedLinesKeepTheirWallsInTableOrder)
{
    // Forty walls on each of two lines, entered alternately: the line lists
    // its walls in the order of the wall table on every run.
    TARV31_DATA m;
    randwaende(m, 10, 6);
    for (int i = 0; i < 40; ++i) {
        m.waende.append(wand(10, 0.1 * i, 10, 0.1 * i + 0.05));
        m.waende.append(wand(0, 0.1 * i, 0, 0.1 * i + 0.05));
    }
    m.lasten = {last(1.0, 1)};
    ASSERT_EQ(m.cal_wandscheibenkraefte_III(), 0);
    ASSERT_EQ(m.felder_x.size(), 2);
    for (const Schnitt_Feld &f : m.felder_x) {
        ASSERT_EQ(f.waende.size(), 41);
        for (int k = 1; k < f.waende.size(); ++k)
            EXPECT_LT(f.waende[k - 1], f.waende[k]);
    }
}

TEST(Felder, LinesMergeOnlyWithinTheRelativeTolerance)
{
    TARV31_DATA m;
    Schnitt_Feld a, b, c;
    a.x0 = 2.0;
    b.x0 = 2.0 + 1e-13;
    c.x0 = 2.001;
    b.waende = {7};
    EXPECT_EQ(m.make_feldx(a, b), 0);
    EXPECT_EQ(a.waende, QVector<int>({7}));
    EXPECT_EQ(b.feldbreite, -1.0);
    EXPECT_TRUE(b.waende.isEmpty());
    EXPECT_EQ(m.make_feldx(a, c), 1);
    EXPECT_NEAR(a.feldbreite, 0.001, 1e-12);
    EXPECT_TRUE(caseInsensitiveLessThanX(a, c));
    EXPECT_FALSE(caseInsensitiveLessThanY(a, c));
}

TEST(Felder, EccentricLoadFollowsOneLineOverEveryStrip)
{
    // 10 x 6 plate, lines of walls along y at x = 0, 4 and 10. Load in y
    // w = 1 kN/m with e = 1 m: w_l = 1 - 0.6 = 0.4, w_r = 1.6, so
    // q(x) = 0.4 + 0.12 x over the whole width.
    TARV31_DATA m;
    randwaende(m, 10, 6);
    m.waende.append(wand(4, 0, 4, 6, 5));
    m.lasten = {last(1.0, 1, 1.0)};
    ASSERT_EQ(m.cal_wandscheibenkraefte_III(), 0);
    EXPECT_DOUBLE_EQ(m.lasten[0].w_l, 0.4);
    EXPECT_DOUBLE_EQ(m.lasten[0].w_r, 1.6);
    ASSERT_EQ(m.felder_x.size(), 3);
    const Schnitt_Feld_erg &s1 = m.felder_x[0].erg[0], &s2 = m.felder_x[1].erg[0], &e = m.felder_x[2].erg[0];
    EXPECT_DOUBLE_EQ(s1.q_a, 0.4);
    EXPECT_DOUBLE_EQ(s1.q_e, 0.88);
    EXPECT_DOUBLE_EQ(s2.q_a, 0.88);
    EXPECT_DOUBLE_EQ(s2.q_e, 1.6);
    // Single spans: A0 = 4 (2 * 0.4 + 0.88) / 6 = 1.12, B0 = 4 (0.4 + 1.76) / 6
    // = 1.44; A1 = 1.44 + 6 (1.76 + 1.6) / 6 = 4.8, B1 = 6 (0.88 + 3.2) / 6 =
    // 4.08 = A2; together the resultant 10 kN.
    EXPECT_NEAR(s1.A, 1.12, 1e-12);
    EXPECT_NEAR(s2.A, 4.8, 1e-12);
    EXPECT_NEAR(e.A, 4.08, 1e-12);
    EXPECT_NEAR(m.waende[3].kraefte[0].F_vyd, 1.12, 1e-12); // the wall at x = 0
    // Largest moment of the second strip where its shear 3.36 - 0.88 x -
    // 0.06 x² vanishes.
    const double x = nullstelle(3.36, 0.88, 1.6, 6);
    EXPECT_NEAR(s2.x_max, x, 1e-9);
    EXPECT_NEAR(s2.M_max, moment(3.36, 0.88, 1.6, 6, x), 1e-9);
    EXPECT_NEAR(s2.M_max, 5.5930, 1e-4);
}

TEST(Felder, WallLengthModeWithEccentricLoad)
{
    // Four edge walls of a 10 x 6 plate, mode 1 (no geometric eccentricity),
    // load in y w = 1 kN/m with e = 1 m: the trapezoid 0.4 .. 1.6 kN/m puts the
    // resultant F = 10 kN at x = 6, 1 m right of the centre x_s = 5, so
    // M = -F e = -10 kNm. The walls along y take F / 2 -+ M 6 * 5 / 480:
    // 4.375 kN at x = 0 and 5.625 kN at x = 10, the one on the loaded side.
    TARV31_DATA m;
    randwaende(m, 10, 6);
    m.last_verteilung = 1;
    m.lasten = {last(1.0, 1, 1.0)};
    ASSERT_EQ(m.cal_wandscheibenkraefte_III(), 0);
    EXPECT_DOUBLE_EQ(m.lasten[0].moment, -10.0);
    EXPECT_DOUBLE_EQ(m.waende[3].kraefte[0].F_vyd, 4.375);
    EXPECT_DOUBLE_EQ(m.waende[1].kraefte[0].F_vyd, 5.625);
    // The walls along x take the rest of the torsion: M 10 * 3 / 480 = 0.625.
    EXPECT_DOUBLE_EQ(m.waende[0].kraefte[0].F_vxd, 0.625);
    EXPECT_DOUBLE_EQ(m.waende[2].kraefte[0].F_x_dMy, -0.625);

    ASSERT_EQ(m.felder_x.size(), 2);
    const Schnitt_Feld_erg &r = m.felder_x[0].erg[0];
    EXPECT_DOUBLE_EQ(r.A, 4.375);
    EXPECT_DOUBLE_EQ(r.V_l, 4.375);
    EXPECT_DOUBLE_EQ(r.V_r, 4.375 - 10.0);
    // The loads and the walls along y alone give 4.375 * 10 - 100 (0.8 + 1.6)
    // / 6 = 3.75 kNm at x = 10: the couple 0.625 kN * 6 m that the walls along
    // x take from the torsion. It enters where they stand, spread over their
    // 10 m: 0.625 (0 - 3) / 10 + (-0.625) (6 - 3) / 10 = -0.375 kNm per metre
    // about the plate's middle, so the moment closes at x = 10 (EN 1995-1-1
    // 9.2.3.2: the chords take the moment of the whole plate in equilibrium).
    EXPECT_NEAR(r.M_e, 0.0, 1e-12);
    EXPECT_NEAR(m.felder_x[1].erg[0].M_a, 0.0, 1e-12);
    EXPECT_DOUBLE_EQ(m.felder_x[1].erg[0].A, 5.625);
    // dM/dx = V - 0.375 = 4.0 - 0.4 x - 0.06 x²: the single span's support
    // force of the trapezoid, 10 (2 * 0.4 + 1.6) / 6, so the largest moment is
    // the single span's, at the zero of 4 - 0.4 x - 0.06 x².
    const double x = nullstelle(4.0, 0.4, 1.6, 10);
    EXPECT_NEAR(r.x_max, x, 1e-9);
    EXPECT_NEAR(r.M_max, moment(4.0, 0.4, 1.6, 10, x), 1e-9);

    // Nothing is left at the far edge: the correction changes nothing.
    m.cal_feld_korrektur(m.felder_x);
    EXPECT_DOUBLE_EQ(m.felder_x[0].erg[0].M_a_korr, 0.0);
    EXPECT_NEAR(m.felder_x[1].erg[0].M_a_korr, 0.0, 1e-12);
    EXPECT_NEAR(r.x_max_korr, x, 1e-9);
    EXPECT_NEAR(r.M_max_korr, r.M_max, 1e-9);
    EXPECT_NEAR(r.M_e_korr, 0.0, 1e-12);
}

TEST(Felder, WithTheCentreInTheMiddleTheLoadedSideTakesTheTorsion)
{
    // Edge walls of a 10 x 6 plate, mode 2: x_s = 5, y_s = 3, no geometric
    // eccentricity, I_p = 480. The torsion then turns as the load's own
    // eccentricity puts its resultant, whatever the sign of e:
    //   load in y, e = +0.5: resultant at x = 5.5, M = -F e = -5 kNm, the
    //   wall at x = 10 takes 5 + 5 * 6 * 5 / 480 = 5.3125 kN;
    //   load in y, e = -0.5: the wall at x = 0 takes 5.3125 kN;
    //   load in x, e = +0.5 (F = 6 kN): resultant at y = 3.5, M = +F e = 3 kNm,
    //   the wall at y = 6 takes 3 + 3 * 10 * 3 / 480 = 3.1875 kN.
    const struct {
        int richtung;
        double e, moment;
        int wand_mehr, wand_weniger;
        double mehr, weniger;
    } faelle[] = {
        {1, 0.5, -5.0, 1, 3, 5.3125, 4.6875},
        {1, -0.5, 5.0, 3, 1, 5.3125, 4.6875},
        {0, 0.5, 3.0, 2, 0, 3.1875, 2.8125},
        {0, -0.5, -3.0, 0, 2, 3.1875, 2.8125},
    };
    for (const auto &f : faelle) {
        TARV31_DATA m;
        randwaende(m, 10, 6);
        m.last_verteilung = 2;
        m.lasten = {last(1.0, f.richtung, f.e)};
        ASSERT_EQ(m.cal_wandscheibenkraefte_III(), 0);
        EXPECT_DOUBLE_EQ(m.lasten[0].moment, f.moment) << f.richtung << " " << f.e;
        auto kraft = [&](int i) {
            const WANDKRAEFTE &k = m.waende[i].kraefte[0];
            return f.richtung == 0 ? k.F_vxd : k.F_vyd;
        };
        EXPECT_NEAR(kraft(f.wand_mehr), f.mehr, 1e-12) << f.richtung << " " << f.e;
        EXPECT_NEAR(kraft(f.wand_weniger), f.weniger, 1e-12) << f.richtung << " " << f.e;
    }
}

TEST(Felder, WallForcesBalanceTheLoadForEverySignOfBothEccentricities)
{
    // Rigid-plate statics: whatever the layout and the signs of the load's and
    // the geometric eccentricity, the wall forces of a load case add up to its
    // resultant F, and their moment about the plate's corner equals the
    // load's: F at x = b/2 + e (load in y) or y = h/2 + e (load in x).
    // The single-span model (mode 0) holds the same balance with the walls
    // along the load alone: every strip is a simple beam between two lines,
    // its support forces A + B = its load and B s = the load's moment about
    // the first line, whichever way the trapezoid w (1 -+ 6e/L) leans, and
    // the walls of a line share its force. It loads no wall across the load
    // and no oblique wall, which lies on no line. In every model a wall's
    // force lies along the wall.
    const QVector<QVector<Wand>> layouts = {
        // centre left of the middle (e_xs < 0), walls on three lines in y
        {wand(0, 0, 12, 0), wand(0, 8, 12, 8), wand(0, 0, 0, 8), wand(5, 0, 5, 5), wand(12, 2, 12, 8)},
        // centre right of and above the middle, an oblique wall
        {wand(0, 8, 12, 8), wand(6, 0, 12, 0), wand(0, 5, 4, 5), wand(0, 6, 0, 8), wand(12, 0, 12, 8),
         wand(7, 0, 7, 6), wand(2, 0, 5, 4)},
        // edge walls, the east one 10 mm short
        {wand(0, 0, 12, 0), wand(0, 8, 12, 8), wand(0, 0, 0, 8), wand(12, 0, 12, 7.99)},
    };
    for (int mode : {int(VERTEILUNG_EINFELD), 2, 3}) {
        for (int l = 0; l < layouts.size(); ++l) {
            for (int richtung : {0, 1}) {
                for (double e : {-1.0, -0.4, 0.0, 0.4, 1.0}) {
                    TARV31_DATA m;
                    m.Tafel_b = 12;
                    m.Tafel_h = 8;
                    m.waende = layouts[l];
                    for (Wand &w : m.waende)
                        w.c = w.get_length(1.0); // stiffnesses in mode 3
                    m.last_verteilung = mode;
                    m.lasten = {last(1.5, richtung, e)};
                    ASSERT_EQ(m.cal_wandscheibenkraefte_III(), 0);
                    const double F = 1.5 * (richtung == 0 ? 8.0 : 12.0);
                    double Fx = 0, Fy = 0, Mz = 0;
                    for (const Wand &w : m.waende) {
                        const WANDKRAEFTE &k = w.kraefte[0];
                        Fx += k.F_vxd;
                        Fy += k.F_vyd;
                        // moment about (0, 0) of forces at the wall's mid point
                        Mz += w.get_xi(1.0) * k.F_vyd - w.get_yi(1.0) * k.F_vxd;
                    }
                    const double M_last = richtung == 0 ? -F * (4.0 + e) : F * (6.0 + e);
                    const auto info = [&] {
                        return ::testing::Message() << "mode " << mode << " layout " << l << " richtung " << richtung
                                                    << " e " << e;
                    };
                    EXPECT_NEAR(Fx, richtung == 0 ? F : 0.0, 1e-6 * F) << info();
                    EXPECT_NEAR(Fy, richtung == 0 ? 0.0 : F, 1e-6 * F) << info();
                    EXPECT_NEAR(Mz, M_last, 1e-6 * F) << info();
                    // Every wall force lies along its own wall: nothing across
                    // its plane.
                    for (const Wand &w : m.waende) {
                        const WANDKRAEFTE &k = w.kraefte[0];
                        const double laenge = w.get_length(1.0), nx = (w.xe - w.xa) / laenge,
                                     ny = (w.ye - w.ya) / laenge;
                        const double quer = w.richtung == WAND_X   ? k.F_vyd
                                            : w.richtung == WAND_Y ? k.F_vxd
                                                                   : k.F_vxd * ny - k.F_vyd * nx;
                        EXPECT_NEAR(quer, 0.0, 1e-9 * F) << info() << " wall " << w.get_num();
                    }
                }
            }
        }
    }
}

TEST(Felder, TorsionOfAnEccentricLoadOnTheSideOfTheCentre)
{
    // Hand values by rigid-plate statics (moment of the load about the centre
    // of the wall lengths, shares by the wall lengths and their lever arms).
    //
    // 12 x 8 m, mode 2, walls along y at x = 0 (8 m), 5 (5 m) and 12 (6 m):
    // x_s = (0 + 25 + 72) / 19 = 5.1053, e_xs = -0.8947. Load in y, w = 2,
    // e = -1: F = 24 kN at x = 5, M = F (e_xs - e) = 24 * 0.10526 = 2.526 kNm.
    // I_p = 8 * 5.1053² + 5 * 0.1053² + 6 * 6.8947² + 2 * 12 * 4² = 877.68;
    // wall at x = 0: 24 * 8/19 + 2.526 * 8 * 5.1053 / 877.68 = 10.105 + 0.118
    // = 10.223 kN.
    {
        TARV31_DATA m;
        m.Tafel_b = 12;
        m.Tafel_h = 8;
        m.last_verteilung = 2;
        m.waende = {wand(0, 0, 12, 0), wand(0, 8, 12, 8), wand(0, 0, 0, 8), wand(5, 0, 5, 5), wand(12, 2, 12, 8)};
        m.lasten = {last(2.0, 1, -1.0)};
        ASSERT_EQ(m.cal_wandscheibenkraefte_III(), 0);
        const double x_s = 97.0 / 19.0, M = 24.0 * (x_s - 6.0 + 1.0);
        EXPECT_NEAR(m.lasten[0].moment, M, 1e-9);
        EXPECT_NEAR(m.lasten[0].moment, 2.526, 1e-3);
        const double I_p = 8 * x_s * x_s + 5 * (5 - x_s) * (5 - x_s) + 6 * (12 - x_s) * (12 - x_s) + 2 * 12 * 16;
        EXPECT_NEAR(m.I_p, I_p, 1e-9);
        EXPECT_NEAR(m.waende[2].kraefte[0].F_vyd, 24.0 * 8 / 19 + M * 8 * x_s / I_p, 1e-9);
        EXPECT_NEAR(m.waende[2].kraefte[0].F_vyd, 10.22, 0.005);
    }
    // 10 x 6 m edge walls, load in y, w = 1, e = -1: F = 10 kN at x = 4,
    // M = 10 kNm, I_p = 480: west 5 + 10 * 6 * 5 / 480 = 5.625 kN, east
    // 4.375 kN. Shortening the east wall by 10 mm moves the centre by a few
    // millimetres and the forces as little, not 22 % of the torsion.
    for (double ende : {6.0, 5.99}) {
        TARV31_DATA m;
        m.Tafel_b = 10;
        m.Tafel_h = 6;
        m.last_verteilung = 2;
        m.waende = {wand(0, 0, 10, 0), wand(0, 6, 10, 6), wand(0, 0, 0, 6), wand(10, 0, 10, ende)};
        m.lasten = {last(1.0, 1, -1.0)};
        ASSERT_EQ(m.cal_wandscheibenkraefte_III(), 0);
        EXPECT_NEAR(m.waende[2].kraefte[0].F_vyd, 5.625, 0.01) << ende;
        EXPECT_NEAR(m.waende[3].kraefte[0].F_vyd, 4.375, 0.01) << ende;
    }
}

TEST(Felder, TorsionMomentTakesTheSignOfTheGeometricEccentricity)
{
    // Walls along y at x = 0 (6 m) and x = 10 (2 m): x_s = (0 * 6 + 10 * 2) / 8
    // = 2.5, e_xs = -2.5. Load in y w = 1, e = 0.5: the resultant at x = 5.5
    // lies 3 m right of the centre, M = F (e_xs - e) = 10 (-2.5 - 0.5) = -30.
    TARV31_DATA m;
    m.Tafel_b = 10;
    m.Tafel_h = 6;
    m.last_verteilung = 2;
    m.waende = {wand(0, 0, 10, 0), wand(0, 6, 10, 6), wand(0, 0, 0, 6), wand(10, 0, 10, 2)};
    m.lasten = {last(1.0, 1, 0.5), last(1.0, 0, -0.5)};
    ASSERT_EQ(m.cal_wandscheibenkraefte_III(), 0);
    EXPECT_DOUBLE_EQ(m.e_xs, -2.5);
    EXPECT_DOUBLE_EQ(m.lasten[0].moment, -30.0);
    // Load in x: y_s = 3, e_ys = 0, M = F (e - e_ys) = 6 (-0.5 - 0) = -3.
    EXPECT_DOUBLE_EQ(m.lasten[1].moment, -3.0);
    // The short wall, far from the centre of the weights, takes more than its
    // share by length: F_vyd = 10 * 2/8 + (-30) * 2 * (2.5 - 10) / I_p.
    const double I_p = 6 * 2.5 * 2.5 + 2 * 7.5 * 7.5 + 2 * 10 * 9;
    EXPECT_DOUBLE_EQ(m.I_p, I_p);
    EXPECT_NEAR(m.waende[3].kraefte[0].F_vyd, 2.5 + 30.0 * 15.0 / I_p, 1e-12);
}

TEST(Felder, WallsSetInFromTheEdgeLeaveACantilever)
{
    // 10 x 6 plate, walls along x on both long edges, walls along y (6 m) at
    // x = 2 and x = 10: the first 2 m of the plate are a cantilever. Load in y
    // w = 1 kN/m, F = 10 kN.
    const auto platte = [](TARV31_DATA &m, int mode) {
        m.Tafel_b = 10;
        m.Tafel_h = 6;
        m.waende = {wand(0, 0, 10, 0, 1), wand(0, 6, 10, 6, 2), wand(2, 0, 2, 6, 3), wand(10, 0, 10, 6, 4)};
        m.last_verteilung = mode;
        m.lasten = {last(1.0, 1)};
        ASSERT_EQ(m.cal_wandscheibenkraefte_III(), 0);
        m.cal_feld_korrektur(m.felder_x);
    };

    // Single span 8 m between the lines plus the cantilever on the first line:
    // A = w 8 / 2 + w 2 = 6 kN at x = 2 and 4 kN at x = 10, together the whole
    // 10 kN; M = -w 2² / 2 = -2 kNm at x = 2, w 8² / 8 = 8 kNm in the span.
    TARV31_DATA e;
    platte(e, 0);
    ASSERT_EQ(e.felder_x.size(), 2);
    const Schnitt_Feld_erg &r0 = e.felder_x[0].erg[0];
    EXPECT_DOUBLE_EQ(r0.A, 6.0);
    EXPECT_DOUBLE_EQ(e.felder_x[1].erg[0].A, 4.0);
    EXPECT_DOUBLE_EQ(e.waende[2].kraefte[0].F_vyd + e.waende[3].kraefte[0].F_vyd, 10.0);
    EXPECT_DOUBLE_EQ(r0.M_a_korr, -2.0);
    EXPECT_DOUBLE_EQ(r0.M_max, 8.0);
    EXPECT_DOUBLE_EQ(r0.V_l, 4.0);

    // Wall lengths with eccentricity: x_s = 6, e_xs = 1, M = F e_xs = 10 kNm,
    // I_p = 2 * 6 * 4² + 2 * 10 * 3² = 372. The wall at x = 2 takes
    // 5 + 10 * 6 * 4 / 372 = 5.64516 kN, the one at x = 10 4.35484 kN.
    TARV31_DATA m;
    platte(m, 2);
    const double F2 = 5.0 + 240.0 / 372.0, F10 = 5.0 - 240.0 / 372.0;
    const Schnitt_Feld_erg &r = m.felder_x[0].erg[0];
    EXPECT_NEAR(r.A, F2, 1e-12);
    // Just after x = 2 the shear is F2 less the cantilever's 2 kN; at x = 10
    // it is the wall's force there.
    EXPECT_NEAR(r.V_l, F2 - 2.0, 1e-12);
    EXPECT_NEAR(r.V_r, -F10, 1e-12);
    // The walls along x take the torsion 10 kNm as forces -+10 * 10 * 3 / 372
    // = 0.80645 kN, spread over their 10 m at the lever arms -+3 m about the
    // plate's middle: 2 * 0.80645 * 3 / 10 = 0.48387 kNm per metre. The
    // cantilever's -w 2² / 2 = -2 kNm at x = 2 gains 2 m of it.
    const double m_quer = 2.0 * 100.0 * 3.0 / 372.0 * 3.0 / 10.0;
    EXPECT_NEAR(r.M_a, -2.0 + 2.0 * m_quer, 1e-12);
    EXPECT_NEAR(r.M_a, -1.0323, 1e-4);
    // M at x = 10: -2 + 8 (F2 - 2) - 8² / 2 + 10 * 0.48387 = 0: the loads and
    // the walls along y leave -4.8387 kNm there, the couple of the walls
    // along x (0.80645 kN over the 6 m between them) takes it.
    const double R = -2.0 + 8.0 * (F2 - 2.0) - 32.0;
    EXPECT_NEAR(R, -600.0 / 372.0 * 3.0, 1e-12);
    EXPECT_NEAR(m.felder_x[1].erg[0].M_a, R + 10.0 * m_quer, 1e-12);
    EXPECT_NEAR(m.felder_x[1].erg[0].M_a, 0.0, 1e-12);
    // The part of the plate before the first line is strip 0: its shear runs
    // from 0 to -2 kN, its moment from 0 to M_a at x = 2.
    ASSERT_EQ(m.rand_x[0].erg.size(), 1);
    EXPECT_DOUBLE_EQ(m.rand_x[0].breite, 2.0);
    EXPECT_NEAR(m.rand_x[0].erg[0].V_r, -2.0, 1e-12);
    EXPECT_NEAR(m.rand_x[0].erg[0].M_e, r.M_a, 1e-12);
    EXPECT_DOUBLE_EQ(m.rand_x[1].breite, 0.0);
    // Nothing left at the far edge: the correction changes nothing.
    EXPECT_NEAR(r.M_a_korr, r.M_a, 1e-12);
    EXPECT_NEAR(m.felder_x[1].erg[0].M_a_korr, 0.0, 1e-12);
}

TEST(Felder, SingleSpanOfFallingAndMixedTrapezoids)
{
    TARV31_DATA m;
    Schnitt_Feld f;
    f.feldbreite = 10;
    f.waende = {};
    m.make_feld_last(f, 0, 10, 3, 1);
    m.cal_feld_einfeld_c(&f, 0);
    const Schnitt_Feld_erg &r = f.erg[0];
    const double A = 10.0 * 7.0 / 6.0, x = nullstelle(A, 3, 1, 10);
    EXPECT_NEAR(r.x_max, x, 1e-9);
    EXPECT_NEAR(r.M_max, moment(A, 3, 1, 10, x), 1e-9);

    // q_e = -2 q_a: no support force at the start, the shear 0 at x = 0 and at
    // 2/3 of the span, where the moment is -2 q_a s² / 27 (magnitude kept).
    Schnitt_Feld g;
    g.feldbreite = 9;
    m.make_feld_last(g, 0, 9, 1, -2);
    m.cal_feld_einfeld_c(&g, 0);
    EXPECT_DOUBLE_EQ(g.erg[0].A, 0.0);
    EXPECT_NEAR(g.erg[0].x_max, 6.0, 1e-12);
    EXPECT_NEAR(g.erg[0].M_max, 2.0 * 81.0 / 27.0, 1e-12);
}

TEST(Felder, ClosingCorrectionOfTheSingleSpanModeClearsLineMoments)
{
    TARV31_DATA m;
    randwaende(m, 10, 6);
    m.lasten = {last(1.0, 1), last(2.0, 0)};
    ASSERT_EQ(m.cal_wandscheibenkraefte_III(), 0);
    for (QVector<Schnitt_Feld> *v : {&m.felder_x, &m.felder_y})
        for (Schnitt_Feld &f : *v)
            for (Schnitt_Feld_erg &r : f.erg)
                r.M_a = r.M_e = 7;
    m.cal_feld_korrektur(m.felder_x);
    m.cal_feld_korrektur(m.felder_y);
    for (const QVector<Schnitt_Feld> *v : {&m.felder_x, &m.felder_y})
        for (const Schnitt_Feld &f : *v)
            for (const Schnitt_Feld_erg &r : f.erg) {
                EXPECT_EQ(r.M_a, 0.0);
                EXPECT_EQ(r.M_a_korr, 0.0);
                EXPECT_EQ(r.M_e, 0.0);
                EXPECT_EQ(r.M_e_korr, 0.0);
            }
    // Load in x over the 6 m span: M_max = 2 * 36 / 8 = 9 kNm (kept).
    EXPECT_DOUBLE_EQ(m.felder_y[0].erg[1].M_max, 9.0);
}

TEST(Felder, LinesKeepIndicesThatOutliveARebuiltWallList)
{
    TARV31_DATA m;
    randwaende(m, 10, 6);
    m.lasten = {last(1.0, 1)};
    ASSERT_EQ(m.cal_wandscheibenkraefte_III(), 0);
    ASSERT_EQ(m.felder_x.size(), 2);
    const Wand *w = m.feld_wand(m.felder_x[1], 0);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->num, 2);
    // The wall table rebuilds the walls with fewer entries: the old lines
    // name no wall any more instead of pointing into freed memory.
    m.waende = {wand(0, 0, 10, 0, 1)};
    EXPECT_EQ(m.feld_wand(m.felder_x[1], 0), nullptr);
    EXPECT_EQ(m.feld_wand(m.felder_x[1], 5), nullptr);
}

TEST(Felder, ObliqueWallsBelongToNoLine)
{
    TARV31_DATA m;
    randwaende(m, 10, 6);
    m.waende.append(wand(2, 2, 5, 5));
    m.add_feld(m.waende[4]);
    EXPECT_TRUE(m.felder_x.isEmpty());
    EXPECT_TRUE(m.felder_y.isEmpty());
    m.add_feld(m.waende[1]);
    ASSERT_EQ(m.felder_x.size(), 1);
    EXPECT_EQ(m.felder_x[0].waende, QVector<int>({1}));
    EXPECT_EQ(m.felder_x[0].x0, 10.0);
    Wand fremd(0, 0, 0, 3);
    fremd.cal_richtung(0.01);
    m.add_feld(fremd); // not a wall of the model: nothing to point at
    EXPECT_EQ(m.felder_x.size(), 1);

    // The calculation puts an oblique wall that takes a share of a load at
    // its centre (3.5, 3.5), in both directions, as a line of its own: in
    // the wall-length models. The single-span model carries loads on the
    // lines of walls alone, and in the stiffness model an oblique wall has no
    // stiffness handed over for either direction.
    m.lasten = {last(1.0, 1)};
    for (int mode : {0, 1, 2, 3}) {
        m.last_verteilung = mode;
        for (Wand &w : m.waende)
            w.c = w.get_length(1.0);
        ASSERT_EQ(m.cal_wandscheibenkraefte_III(), 0) << mode;
        const bool schraeg = mode == 1 || mode == 2;
        ASSERT_EQ(m.felder_x.size(), schraeg ? 3 : 2) << mode;
        ASSERT_EQ(m.felder_y.size(), schraeg ? 3 : 2) << mode;
        if (schraeg) {
            EXPECT_EQ(m.felder_x[1].waende, QVector<int>({4})) << mode;
            EXPECT_DOUBLE_EQ(m.felder_x[1].x0, 3.5);
            EXPECT_DOUBLE_EQ(m.felder_x[0].feldbreite, 3.5);
            EXPECT_EQ(m.felder_y[1].waende, QVector<int>({4})) << mode;
            EXPECT_DOUBLE_EQ(m.felder_y[1].y0, 3.5);
            // Its line carries its force in y.
            EXPECT_DOUBLE_EQ(m.felder_x[1].erg[0].A, m.waende[4].kraefte[0].F_vyd);
        }
    }
}

TEST(Felder, LinesStandWhereTheirWallsStand)
{
    // A wall along y 8 mm out of plumb (within the 10 mm that count as
    // aligned) stands at its mid point, whichever way it was drawn.
    for (bool umgekehrt : {false, true}) {
        TARV31_DATA m;
        randwaende(m, 10, 6);
        m.waende.append(umgekehrt ? wand(4.008, 6, 4.0, 0, 5) : wand(4.0, 0, 4.008, 6, 5));
        m.lasten = {last(1.0, 1)};
        ASSERT_EQ(m.cal_wandscheibenkraefte_III(), 0);
        ASSERT_EQ(m.felder_x.size(), 3);
        EXPECT_DOUBLE_EQ(m.felder_x[1].x0, 4.004) << umgekehrt;
    }
}
