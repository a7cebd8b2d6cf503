// Effective diameter of wood screws in the lateral rules (EN 1995-1-1 8.7.1):
// the smooth-shank diameter where the shank reaches 4 d into the member that
// holds the point, else 1.1 times the thread-root diameter.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "checks/wirkdurchmesser.h"

namespace {

// Wood screw 8 x 100 (d1 5.6) through 40 mm into 60 mm, at 90 degrees, single
// shear, thread length l_ef.
Parameter_Verbindungsmittel schraube(double l_ef)
{
    Parameter_Verbindungsmittel p;
    std::memset(&p, 0, sizeof p);
    p.typ = 5;
    p.d = 8;
    p.d1 = 5.6;
    p.l = 100;
    p.l_ef = l_ef;
    p.t1 = 40;
    p.t2 = 60;
    p.epsilon = 90;
    p.n_scherfugen = 1;
    return p;
}

} // namespace

TEST(Wirkdurchmesser, ShankOrThread)
{
    struct Fall {
        const char *was;
        double l_ef, t1, t2, epsilon;
        int n_scherfugen;
        double schaft, d_ef;
    };
    // Shank depth in the point's member: (l - l_ef) sin(epsilon) - the members before it,
    // at most that member's thickness; 4 d = 32.
    const Fall faelle[] = {
        {"thread of the library (0.6 l): shank ends at the rib", 60, 40, 60, 90, 1, 0, 6.16},
        {"thread length unknown: threaded", 0, 40, 60, 90, 1, 0, 6.16},
        {"fully threaded", 100, 40, 60, 90, 1, -40, 6.16},
        {"shank exactly 4 d into the rib", 28, 40, 60, 90, 1, 32, 8},
        {"shank a hair short of 4 d", 28.01, 40, 60, 90, 1, 31.99, 6.16},
        {"shank 40 deep", 20, 40, 60, 90, 1, 40, 8},
        // at 30 degrees the shank of 80 reaches 40 deep: just through the side member
        {"screw at 30 degrees", 20, 40, 60, 30, 1, 0, 6.16},
        // a shank through a rib of 20 mm fills only those 20 mm < 32
        {"shank through a thin rib", 10, 40, 20, 90, 1, 20, 6.16},
        // double shear: the point sits in the third member (thickness t1)
        {"double shear, shank into the third member", 10, 20, 30, 90, 2, 20, 6.16},
        {"double shear, shank 40 deep", 10, 40, 20, 90, 2, 30, 6.16},
        {"double shear, long shank", 0.5, 40, 10, 90, 2, 40, 8},
    };
    for (const Fall &f : faelle) {
        Parameter_Verbindungsmittel p = schraube(f.l_ef);
        p.t1 = f.t1;
        p.t2 = f.t2;
        p.epsilon = f.epsilon;
        p.n_scherfugen = f.n_scherfugen;
        EXPECT_NEAR(cal_t_Schaft_Holzschraube(&p), f.schaft, 1e-9) << f.was;
        EXPECT_NEAR(cal_d_ef_Holzschraube(&p), f.d_ef, 1e-12) << f.was;
    }
}

TEST(Wirkdurchmesser, CoreDiameter)
{
    Parameter_Verbindungsmittel p = schraube(60);
    // 1.1 d1 never above d: a core of 7.5 gives 8, not 8.25.
    p.d1 = 7.5;
    EXPECT_DOUBLE_EQ(cal_d_ef_Holzschraube(&p), 8.0);
    // A core that is not known or no core: nothing safe, 0.
    for (double d1 : {0.0, -5.6, 8.0, 9.0, std::nan("")}) {
        p.d1 = d1;
        EXPECT_EQ(cal_d_ef_Holzschraube(&p), 0.0) << d1;
    }
    // ... unless the shank governs.
    p = schraube(20);
    p.d1 = 0;
    EXPECT_DOUBLE_EQ(cal_d_ef_Holzschraube(&p), 8.0);
    // Lengths that are not numbers count as threaded.
    p = schraube(20);
    p.l = std::nan("");
    EXPECT_DOUBLE_EQ(cal_t_Schaft_Holzschraube(&p), 0.0);
    EXPECT_NEAR(cal_d_ef_Holzschraube(&p), 6.16, 1e-12);
    // Other fasteners and a missing diameter keep d.
    p = schraube(60);
    p.typ = 0;
    EXPECT_DOUBLE_EQ(cal_d_ef_Holzschraube(&p), 8.0);
    p.typ = 11; // an approved screw has its own rules
    EXPECT_DOUBLE_EQ(cal_d_ef_Holzschraube(&p), 8.0);
    p = schraube(60);
    p.d = 0;
    EXPECT_DOUBLE_EQ(cal_d_ef_Holzschraube(&p), 0.0);
}
