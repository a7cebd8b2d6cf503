// Shear and moment along the span: a simple beam, the extreme of the moment
// where a couple's start breaks its slope, the correction of a remainder,
// the largest shear inside a strip under a load of changing sign, and point
// forces a little beyond the plate's edge.
#include <gtest/gtest.h>

#include "model/feldverlauf.h"

TEST(Feldverlauf, SimpleBeamUnderAUniformLoad)
{
    // 10 m, q = 2 kN/m, supports of 10 kN at both ends: V = 10 - 2 u,
    // M = 10 u - u², the largest 25 kNm at u = 5; nothing left at the end.
    Feldverlauf v(0, 10, 10, 2, 2);
    v.punktkraft(0, 10);
    v.punktkraft(10, 10);
    v.rechnen();
    EXPECT_DOUBLE_EQ(v.V_vor(0), 0);
    EXPECT_DOUBLE_EQ(v.V_nach(0), 10);
    EXPECT_DOUBLE_EQ(v.V_vor(10), -10);
    EXPECT_DOUBLE_EQ(v.V_nach(10), 0);
    EXPECT_DOUBLE_EQ(v.M(3), 21);
    EXPECT_NEAR(v.rest(), 0, 1e-12);
    const Feldverlauf::Extrem e = v.M_extrem(0, 10, 0);
    ASSERT_TRUE(e.da);
    EXPECT_NEAR(e.u, 5, 1e-12);
    EXPECT_NEAR(e.M, 25, 1e-12);
    EXPECT_DOUBLE_EQ(v.V_betrag_max(0, 10), 10);
    // Within (0, 4) the moment only rises: no extreme inside.
    EXPECT_FALSE(v.M_extrem(0, 4, 0).da);
}

TEST(Feldverlauf, ACoupleBreaksTheSlopeWhereItsWallBegins)
{
    // No load, a shear of 1 kN from 0 to 10 m; from u = 4 a couple of -2 kNm
    // per metre (a force of 4 kN across the span at the lever arm -3 m,
    // spread over 6 m): dM/du = 1 up to 4, -1 beyond. M rises to 4 kNm at
    // u = 4 and falls to -2 kNm at u = 10, the remainder.
    Feldverlauf v(0, 10, 10, 0, 0);
    v.punktkraft(0, 1);
    v.punktkraft(10, -1);
    v.kraeftepaar(10, 4, 4, -3, -3);
    v.rechnen();
    EXPECT_NEAR(v.M(4), 4, 1e-12);
    EXPECT_NEAR(v.rest(), -2, 1e-12);
    Feldverlauf::Extrem e = v.M_extrem(0, 10, 0);
    ASSERT_TRUE(e.da);
    EXPECT_NEAR(e.u, 4, 1e-12);
    EXPECT_NEAR(e.M, 4, 1e-12);
    // The remainder taken out linearly: M' = M + 0.2 u, 4.8 kNm at u = 4, 0
    // at both ends.
    e = v.M_extrem(0, 10, v.rest());
    ASSERT_TRUE(e.da);
    EXPECT_NEAR(e.M, 4.8, 1e-12);
    EXPECT_NEAR(v.M_korr(10, v.rest()), 0, 1e-12);
    EXPECT_NEAR(v.M_korr(0, v.rest()), 0, 1e-12);
}

TEST(Feldverlauf, ALoadOfChangingSignTurnsTheShearInsideTheStrip)
{
    // q from -1 at 0 to +1 kN/m at 10: V = u - u² / 10, 0 at both ends and
    // 2.5 kN at u = 5, where the load changes its sign.
    Feldverlauf v(0, 10, 10, -1, 1);
    v.rechnen();
    EXPECT_NEAR(v.V_vor(10), 0, 1e-12);
    EXPECT_NEAR(v.V_betrag_max(0, 10), 2.5, 1e-12);
    EXPECT_NEAR(v.q(2.5), -0.5, 1e-12);
    // A force of 2 kN spread over [2, 6] (0.5 kN/m) keeps the shear rising
    // (dV/du = 1.5 - u / 5 > 0) up to its end: V = 6 - 3.6 + 2 = 4.4 kN at
    // u = 6, 5 - 2.5 + 1.5 = 4.0 kN at u = 5.
    Feldverlauf w(0, 10, 10, -1, 1);
    w.streckenkraft(6, 2, 2);
    w.rechnen();
    EXPECT_NEAR(w.V_nach(6), 6 - 3.6 + 2, 1e-12);
    EXPECT_NEAR(w.V_betrag_max(0, 10), 4.4, 1e-12);
    EXPECT_NEAR(w.V_betrag_max(0, 5), 2.5 + 1.5, 1e-12);
}

TEST(Feldverlauf, LoadStaysOnThePlateWhereAWallStandsBeyondItsEdge)
{
    // A 10 m plate whose supports stand 5 mm beyond both edges: the span
    // runs from -0.005 to 10.005, the load only over the plate.
    Feldverlauf v(-0.005, 10.005, 10, 1, 1);
    v.punktkraft(-0.005, 5);
    v.punktkraft(10.005, 5);
    v.rechnen();
    EXPECT_DOUBLE_EQ(v.anfang(), -0.005);
    EXPECT_DOUBLE_EQ(v.ende(), 10.005);
    EXPECT_DOUBLE_EQ(v.q(-0.001), 0);
    EXPECT_NEAR(v.V_nach(0), 5, 1e-12);
    EXPECT_NEAR(v.V_vor(10.005), -5, 1e-12);
    EXPECT_NEAR(v.rest(), 0, 1e-12);
    EXPECT_NEAR(v.M(5), 5 * 5.005 - 12.5, 1e-12);
}
