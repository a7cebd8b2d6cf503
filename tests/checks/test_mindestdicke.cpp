// Required member thicknesses of pin fasteners and connectors, against hand
// calculations of the EN 1995-1-1 8.2 failure modes they come from.
#include <gtest/gtest.h>

#include <cmath>

#include "checks/mindestdicke.h"
#include "checks/verbindungsmittel.h"
#include "tests/materials/regelwerk.h"

using namespace testregel;
using std::pow;
using std::sqrt;

TEST(Mindestdicke, Connectors)
{
    // Fixed minimum thicknesses: max(24, 3 d) and max(24, 5 d).
    EXPECT_DOUBLE_EQ(cal_t1req_13_3_2_1(6), 24);
    EXPECT_DOUBLE_EQ(cal_t1req_13_3_2_1(10), 30);
    EXPECT_DOUBLE_EQ(cal_t2req_13_3_2_1(4), 24);
    EXPECT_DOUBLE_EQ(cal_t2req_13_3_2_1(6), 30);
    // A ring connector on a 12 mm bolt: 36 and 60.
    EXPECT_DOUBLE_EQ(cal_t1req_192(65, 25, 0, 0, 0, 0, 0, 0, 12, 400, 30, 60, 350, 350, 0, 0, 5, 5, nullptr,
                                   nullptr),
                     36);
    EXPECT_DOUBLE_EQ(cal_t2req_194(1, 65, 0, 90, 25, 0, 0, 0, 0, 0, 0, 12, 400, 30, 60, 350, 350, 0, 0, 5, 5,
                                   nullptr, nullptr),
                     60);
    EXPECT_DOUBLE_EQ(cal_treq_200(65, 26, 0, 0, 0, 0, 0, 12, 400, 60, 350, 0, 5, nullptr, nullptr), 60);
}

TEST(Mindestdicke, SideMember)
{
    for (Regel regel : {EC_EMPFOHLEN, EC_DEUTSCHLAND}) {
        Regelwerk r(regel);
        // Threaded rod M 10 as a bolt with clearance: M_y = 0.3 x 400 x 9.08^2.6 = 37181,
        // embedment with d + 1 = 11: 0.082 x 0.89 x 350 = 25.543 in both members,
        // beta = 1: t1,req = 1.15 (2 sqrt(1/2) + 2) sqrt(37181 / (25.543 x 10)) = 47.37.
        const double my = 0.3 * 400 * pow(9.08, 2.6), fh = 0.082 * 0.89 * 350;
        const double t = cal_t1req_192(10, 30, 0, 0, 0, 1, 0, 0, 0, 400, 60, 60, 350, 350, 0, 0, 5, 5, nullptr,
                                       nullptr);
        EXPECT_NEAR(t, 1.15 * (2 * sqrt(0.5) + 2) * sqrt(my / (fh * 10)), 1e-9) << name(regel);
        EXPECT_NEAR(t, 47.37, 0.01);
    }
    Regelwerk r(DIN);
    // A steel plate as member 1 needs no thickness.
    EXPECT_DOUBLE_EQ(cal_t1req_192(4, 0, 0, 0, 0, 0, 0, 0, 0, 600, 3, 60, 0, 350, 12, 0, 0, 5, nullptr, nullptr),
                     0.1);
    // A stainless SPAX of 10 mm in OSB: no yield moment under DIN, still 1.2 d.
    EXPECT_DOUBLE_EQ(cal_t1req_192(10, 11, 0, 1, 0, 0, 0, 0, 0, 600, 22, 80, 550, 350, 4, 0, 1, 5, nullptr,
                                   nullptr),
                     12);
    // The carbon-steel one needs more: M_y 30000 (table), f_h,1 = 65 x 10^-0.7 x 22^0.1.
    const double f1 = 65 * pow(10, -0.7) * pow(22, 0.1), f2 = 0.082 * 350 * pow(10, -0.3), b = f2 / f1;
    EXPECT_NEAR(cal_t1req_192(10, 11, 0, 0, 0, 0, 0, 0, 0, 600, 22, 80, 550, 350, 4, 0, 1, 5, nullptr, nullptr),
                1.15 * (2 * sqrt(b / (1 + b)) + 2) * sqrt(30000 / (f1 * 10)), 1e-9);
}

TEST(Mindestdicke, PointSideAndMiddleMembers)
{
    Regelwerk r(EC_DEUTSCHLAND);
    // Nail d 3, f_u 600 between two C24 members (f_h = 0.082 x 350 x 3^-0.3 = 20.64,
    // beta = 1), M_y = 0.3 x 600 x 3^2.6 = 3131.7.
    const double my = 0.3 * 600 * pow(3, 2.6), fh = 0.082 * 350 * pow(3, -0.3), w = sqrt(my / (fh * 3));
    // (8.6) point-side member: 1.15 (2 / sqrt 2 + 2) w = 27.92.
    EXPECT_NEAR(cal_t2req_193(3, 0, 0, 0, 0, 0, 0, 0, 0, 600, 24, 60, 350, 350, 0, 0, 5, 5, nullptr, nullptr),
                1.15 * (2 / sqrt(2.0) + 2) * w, 1e-9);
    // A plain nail whose point ends in the middle member takes the same form ...
    EXPECT_NEAR(cal_t2req_194(1, 3, 60, 90, 0, 0, 0, 0, 0, 0, 0, 0, 600, 24, 60, 350, 350, 0, 0, 5, 5, nullptr,
                              nullptr),
                1.15 * (2 / sqrt(2.0) + 2) * w, 1e-9);
    // ... one passing through it the middle-member form 1.15 x 4 / sqrt 2 w = 25.57.
    EXPECT_NEAR(cal_t2req_194(2, 3, 150, 90, 0, 0, 0, 0, 0, 0, 0, 0, 600, 24, 60, 350, 350, 0, 0, 5, 5, nullptr,
                              nullptr),
                1.15 * 4 / sqrt(2.0) * w, 1e-9);
    // A wood screw always the middle-member form, with M_y = 0.3 f_u d^2.6 here.
    EXPECT_NEAR(cal_t2req_194(1, 3, 60, 90, 5, 0, 0, 0, 0, 0, 0, 0, 600, 24, 60, 350, 350, 0, 0, 5, 5, nullptr,
                              nullptr),
                1.15 * 4 / sqrt(2.0) * w, 1e-9);
    VM_Meldung_Reset();
}

TEST(Mindestdicke, MemberBesideASteelPlate)
{
    Regelwerk r(EC_EMPFOHLEN);
    // Dowel d 12, f_u 400 in C24 along the grain: M_y = 76745.4, f_h = 25.256;
    // sqrt(M_y / (f_h d)) = 15.913. Thick plate 1.15 x 2 sqrt 2 x 15.913 = 51.76,
    // thin plate 1.15 (2 + sqrt 2) x 15.913 = 62.48.
    const double w = sqrt(0.3 * 400 * pow(12, 2.6) / (0.082 * 0.88 * 350 * 12));
    EXPECT_NEAR(cal_treq_200(12, 29, 1, 0, 0, 0, 0, 0, 400, 80, 350, 0, 5, nullptr, nullptr),
                1.15 * 2 * sqrt(2.0) * w, 1e-9);
    EXPECT_NEAR(cal_treq_201(12, 29, 1, 0, 0, 0, 0, 0, 400, 80, 350, 0, 5, nullptr, nullptr),
                1.15 * (2 + sqrt(2.0)) * w, 1e-9);
    EXPECT_NEAR(cal_treq_200(12, 29, 1, 0, 0, 0, 0, 0, 400, 80, 350, 0, 5, nullptr, nullptr), 51.76, 0.01);
    // No embedment strength (gypsum board under the dowel rule): no requirement,
    // and nothing infinite.
    EXPECT_DOUBLE_EQ(cal_treq_201(12, 29, 1, 0, 0, 0, 0, 0, 400, 12.5, 680, 5, 0, nullptr, nullptr), 0.0);
}
