// Penetration of nails, staples and screws: the cases and codes of the
// penetration check, the thickness reduction of the simplified method and the
// checks of nails driven from both faces.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "checks/einschlag.h"
#include "checks/nagelbeidseitig.h"
#include "checks/verbindungsmittel.h"
#include "tests/materials/regelwerk.h"

using namespace testregel;
using std::pow;
using std::sqrt;

namespace {

struct Einschlag {
    int fall = -1, flag = -1;
    double t = -1;
    std::vector<int> fehler, hinweise;
};

Einschlag einschlag(int n, double d, double l, double t1, double t2)
{
    Einschlag e;
    VM_Meldung_Reset();
    e.fall = cal_t_Einschlag(n, d, l, 90, t1, t2, &e.t, &e.flag);
    const auto &m = HOLZ_VERBINDUNGSMITTEL_MESSAGES;
    e.fehler.assign(m.fehler, m.fehler + m.n_fehler);
    e.hinweise.assign(m.hinweise, m.hinweise + m.n_hinweise);
    VM_Meldung_Reset();
    return e;
}

using V = std::vector<int>;

} // namespace

TEST(Einschlag, MinimumPenetrationThatCounts)
{
    {
        Regelwerk r(EC_EMPFOHLEN);
        EXPECT_DOUBLE_EQ(cal_t_Einschlag_Grenze(3), 3);
    }
    for (Regel regel : {DIN, EC_DEUTSCHLAND}) {
        Regelwerk r(regel);
        EXPECT_DOUBLE_EQ(cal_t_Einschlag_Grenze(3), 12);
    }
}

TEST(Einschlag, SingleShearCases)
{
    Regelwerk r(EC_DEUTSCHLAND);
    // d 3, l 60 through 15 into 60: r = 45 >= 4 d and L > t2 - r: case 1, counts.
    Einschlag e = einschlag(1, 3, 60, 15, 60);
    EXPECT_EQ(e.fall, EINSCHLAG_EINSCHNITTIG);
    EXPECT_EQ(e.flag, 1);
    EXPECT_NEAR(e.t, 45, 1e-9);
    EXPECT_EQ(e.fehler, V{86});
    EXPECT_TRUE(e.hinweise.empty());
    // l 30 through 10 into 80: L = 30 <= 80 - 20, material left beyond the point:
    // case 2 with 85; the 20 mm are below 8 d = 24 (EN 1995-1-1 8.3.1.2(1)): 137.
    e = einschlag(1, 3, 30, 10, 80);
    EXPECT_EQ(e.fall, EINSCHLAG_MITTE);
    EXPECT_EQ(e.flag, 1);
    EXPECT_EQ(e.fehler, (V{85, 137}));
    // Through both members: the length in member 2 is t2.
    e = einschlag(1, 3, 100, 20, 40);
    EXPECT_EQ(e.fall, EINSCHLAG_DURCH);
    EXPECT_EQ(e.flag, 1);
    EXPECT_DOUBLE_EQ(e.t, 40);
    // Shorter than member 1: case 0, note 84, and 137 under EN.
    e = einschlag(1, 3, 10, 15, 60);
    EXPECT_EQ(e.fall, EINSCHLAG_NICHT);
    EXPECT_EQ(e.flag, 0);
    EXPECT_DOUBLE_EQ(e.t, 10);
    EXPECT_EQ(e.hinweise, V{84});
    EXPECT_EQ(e.fehler, V{137});
}

TEST(Einschlag, ShortPenetrationByRuleSet)
{
    // r = 10 with d = 3: below 4 d (code 8); it counts only where t_min = d.
    const struct {
        Regel regel;
        int flag;
        V fehler;
    } faelle[] = {
        {EC_EMPFOHLEN, 1, V{86, 8, 137}},
        {EC_DEUTSCHLAND, 0, V{86, 8, 137}},
        {DIN, 0, V{86, 8}},
    };
    for (const auto &f : faelle) {
        Regelwerk r(f.regel);
        Einschlag e = einschlag(1, 3, 25, 15, 12);
        EXPECT_EQ(e.fall, EINSCHLAG_EINSCHNITTIG) << name(f.regel);
        EXPECT_EQ(e.flag, f.flag) << name(f.regel);
        EXPECT_EQ(e.fehler, f.fehler) << name(f.regel);
    }
}

TEST(Einschlag, DoubleShearCases)
{
    for (Regel regel : ALLE) {
        Regelwerk r(regel);
        // l 65 through 20 and 40: the point ends 5 mm deep in the third member.
        Einschlag e = einschlag(2, 3, 65, 20, 40);
        EXPECT_EQ(e.fall, EINSCHLAG_DRITTES);
        EXPECT_NEAR(e.t, 5, 1e-9);
        EXPECT_EQ(e.flag, regel == EC_EMPFOHLEN ? 2 : 1) << name(regel);
        EXPECT_EQ(e.fehler[0], 87);
        EXPECT_EQ(e.fehler[1], 8);
        // Through all three: the length that counts is t1; note 88.
        e = einschlag(2, 3, 100, 20, 40);
        EXPECT_EQ(e.fall, EINSCHLAG_DURCH);
        EXPECT_EQ(e.flag, 2);
        EXPECT_DOUBLE_EQ(e.t, 20);
        EXPECT_EQ(e.hinweise, V{88});
        // The point in member 2 of a double-shear joint.
        EXPECT_EQ(einschlag(2, 3, 60, 20, 60).fall, EINSCHLAG_MITTE);
        // Shear planes 0: through both members is case 0.
        e = einschlag(0, 3, 100, 20, 40);
        EXPECT_EQ(e.fall, EINSCHLAG_NICHT);
        EXPECT_NEAR(e.t, 40, 1e-9);
    }
}

TEST(Einschlag, ReductionOfTheSimplifiedMethod)
{
    for (Regel regel : ALLE) {
        Regelwerk r(regel);
        // Nail d 3, l 60, f_u 600 through 15 mm OSB into 60 mm C24 (rho 350).
        // M_y = 0.3 x 600 x 3^2.6 = 3131.7; f_h,1 = 65 x 3^-0.7 x 15^0.1 = 39.50;
        // f_h,2 = 0.082 x 350 x 3^-0.3 = 20.64; beta = 0.5226.
        // t1,req = 1.15 (2 sqrt(beta / (1 + beta)) + 2) sqrt(M_y / (f_h,1 d)) = 18.75,
        // below 7 d = 21 of a panel: K = 21, k_t = 15 / 21.
        // t2,req = 1.15 (2 / sqrt(1 + beta) + 2) sqrt(M_y / (f_h,2 d)) = 29.61 < 45.
        const double my = 0.3 * 600 * pow(3, 2.6);
        const double f1 = 65 * pow(3, -0.7) * pow(15, 0.1), f2 = 0.082 * 350 * pow(3, -0.3), b = f2 / f1;
        const double t2req = 1.15 * (2 / sqrt(1 + b) + 2) * sqrt(my / (f2 * 3));
        double t = 0, k = 0, t1req = 0, t2r = 0;
        int flag = -1;
        VM_Meldung_Reset();
        int fall = cal_t_min_Einschlag(0, 600, 1, 3, 60, 90, 0, 0, 0, 0, 15, 60, 550, 350, 4, 0, 1, 5, nullptr,
                                       nullptr, &t, &flag, &k, &t1req, &t2r);
        EXPECT_EQ(fall, EINSCHLAG_EINSCHNITTIG) << name(regel);
        EXPECT_DOUBLE_EQ(t1req, 21.0);
        EXPECT_NEAR(t2r, t2req, 1e-9);
        EXPECT_NEAR(t2r, 29.61, 0.01);
        EXPECT_NEAR(k, 15.0 / 21.0, 1e-12);
        EXPECT_NEAR(t, 45, 1e-9);
        EXPECT_EQ(flag, 1);
        // In solid timber K is t1,req itself: 1.15 (2 sqrt(1/2) + 2) sqrt(M_y / (f_h d))
        // with f_h = 20.64 on both sides = 27.92 > 15.
        const double t1_holz = 1.15 * (2 * sqrt(0.5) + 2) * sqrt(my / (f2 * 3));
        cal_t_min_Einschlag(0, 600, 1, 3, 60, 90, 0, 0, 0, 0, 15, 60, 350, 350, 0, 0, 5, 5, nullptr, nullptr, &t,
                            &flag, &k, &t1req, &t2r);
        EXPECT_NEAR(t1req, t1_holz, 1e-9);
        EXPECT_NEAR(k, 15 / t1_holz, 1e-9);
    }
    VM_Meldung_Reset();
}

TEST(Einschlag, PanelAndPlateSideMembers)
{
    Regelwerk r(DIN);
    double t1req = 0, t2req = 0, k = -1;
    // Gypsum board needs 10 d, fibre board 6 d (member 1 of a nail, d 2.5).
    cal_t_min_Einschlag(0, 600, 1, 2.5, 50, 90, 0, 0, 0, 0, 12.5, 60, 680, 350, 5, 0, 0, 5, nullptr, nullptr,
                        nullptr, nullptr, &k, &t1req, nullptr);
    EXPECT_GE(t1req, 25.0);
    EXPECT_NEAR(k, 12.5 / t1req, 1e-12);
    cal_t_min_Einschlag(0, 600, 1, 2.5, 50, 90, 0, 0, 0, 0, 16, 60, 800, 350, 8, 0, 0, 5, nullptr, nullptr,
                        nullptr, nullptr, nullptr, &t1req, nullptr);
    EXPECT_GE(t1req, 15.0);
    // Stainless SPAX under DIN has no yield moment: K = 1.2 d in OSB.
    cal_t_min_Einschlag(11, 600, 1, 6, 80, 90, 0, 1, 0, 0, 22, 60, 550, 350, 4, 0, 1, 5, nullptr, nullptr,
                        nullptr, nullptr, nullptr, &t1req, nullptr);
    EXPECT_NEAR(t1req, 7.2, 1e-12);
    // Nails behind a steel plate: thin (t <= d/2) 9 d, thick (t >= d) 10 d, between
    // interpolated with w = 2 t / d - 1.
    const double faelle[][2] = {{2, 36}, {4, 40}, {3, 38}};
    for (const auto &f : faelle) {
        cal_t_min_Einschlag(0, 600, 1, 4, 60, 90, 0, 0, 0, 0, f[0], 60, 0, 350, 12, 0, 0, 5, nullptr, nullptr,
                            nullptr, nullptr, &k, &t1req, &t2req);
        EXPECT_NEAR(t2req, f[1], 1e-9) << f[0];
        EXPECT_DOUBLE_EQ(t1req, 0.1);
        EXPECT_DOUBLE_EQ(k, 1.0); // 56 mm in member 2 reach t2,req
    }
    // An aluminium plate is thick only from 3^(1/3) d: 4 mm with d 4 interpolates,
    // w = 8 / (1.44225 x 4) - 1 = 0.38675: t2,req = 36 + 0.38675 x 4 = 37.547.
    cal_t_min_Einschlag(0, 600, 1, 4, 60, 90, 0, 0, 0, 0, 4, 60, 0, 350, 16, 0, 0, 5, nullptr, nullptr, nullptr,
                        nullptr, nullptr, nullptr, &t2req);
    EXPECT_NEAR(t2req, 37.547, 0.001);
    // Special nails of load class 3 count 2 mm steel as thick, whatever d.
    cal_t_min_Einschlag(22, 600, 1, 6, 60, 90, 0, 0, 0, 0, 2, 60, 0, 350, 12, 0, 0, 5, nullptr, nullptr, nullptr,
                        nullptr, nullptr, nullptr, &t2req);
    EXPECT_NEAR(t2req, 60, 1e-9);
    // Connectors, dowels and bolts are not pin fasteners of this rule.
    t1req = -5;
    EXPECT_EQ(cal_t_min_Einschlag(29, 600, 1, 12, 100, 90, 0, 0, 0, 0, 20, 60, 350, 350, 0, 0, 5, 5, nullptr,
                                  nullptr, nullptr, nullptr, nullptr, &t1req, nullptr),
              0);
    EXPECT_DOUBLE_EQ(t1req, -5);
    VM_Meldung_Reset();
}

TEST(NagelBeidseitig, TwoNailsInOneMiddleMember)
{
    Regelwerk r(DIN); // t_min = 4 d = 12
    // 60 mm nails from both 20 mm faces reach 40 mm into a 100 mm middle member:
    // 40 mm of the middle member stay untouched between them.
    EXPECT_EQ(check_Nagel_beidseitig1(20, 100, 20, 0, 60, 3), 1);
    // In a 50 mm middle member the points would cross: 12 < 50 - 40 + 1 fails.
    EXPECT_EQ(check_Nagel_beidseitig1(20, 50, 20, 0, 60, 3), 0);
    EXPECT_EQ(check_Nagel_beidseitig1(20, 50, 20, 1, 60, 3), 0);
    // Not reaching past the face: 0.
    EXPECT_EQ(check_Nagel_beidseitig1(20, 100, 20, 0, 20, 3), 0);

    double p1 = 0, p3 = 0;
    int z1 = 0, z3 = 0, f1 = 0, f2 = 0;
    EXPECT_EQ(check_Nagel_beidseitig(20, 100, 20, 0, 60, 3, 90, &p1, &z1, &f1, 60, 3, 90, &p3, &z3, &f2), 1);
    EXPECT_DOUBLE_EQ(p1, 40);
    EXPECT_DOUBLE_EQ(p3, 40);
    EXPECT_EQ(z1, 1);
    EXPECT_EQ(z3, 1);
    EXPECT_EQ(f1, 2);
    EXPECT_EQ(f2, 2);
    // The second nail does not pass its face member.
    EXPECT_EQ(check_Nagel_beidseitig(20, 100, 20, 0, 60, 3, 90, &p1, &z1, &f1, 15, 3, 90, &p3, &z3, &f2), 0);
    EXPECT_EQ(f1, 1);
    EXPECT_EQ(f2, 0);
    // The first nail passes through the middle member (z1 = 2), the second not.
    EXPECT_EQ(check_Nagel_beidseitig(20, 30, 20, 0, 80, 3, 90, &p1, &z1, &f1, 40, 3, 90, &p3, &z3, &f2), 0);
    EXPECT_EQ(z1, 2);
    EXPECT_EQ(f1, 4);
}
