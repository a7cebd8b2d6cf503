// Walls below the plate: direction from the end points, lengths, names with
// blanks, copies and the forces a wall takes from a load case.
#include <gtest/gtest.h>

#include "model/wand.h"

// cal_richtung both stores and returns the direction. A wall counts as aligned only when the
// difference across the axis is strictly below the tolerance.
TEST(Wand, DirectionFromEndPointsWithStrictTolerance)
{
    struct Fall {
        double xe, ye;
        int richtung;
    } faelle[] = {
        {0.005, 4, WAND_Y},     // 0.005 < 0.01: counts as along y
        {0.01, 4, WAND_SCHRAEG}, // a difference equal to the tolerance is not aligned
        {4, 0.009, WAND_X},
        {3, 4, WAND_SCHRAEG},
    };
    for (const Fall &f : faelle) {
        Wand w(0, 0, f.xe, f.ye);
        EXPECT_EQ(w.cal_richtung(0.01), f.richtung) << f.xe << " " << f.ye;
        EXPECT_EQ(w.richtung, f.richtung);
    }
}

// A 3-4 wall has length 5, projections 3 and 4, and midpoint (1.5, 2). The argument scales each
// result, so get_ly(100) gives 400.
TEST(Wand, ObliqueWallHasNoStiffnessInEitherDirectionAndReadsAsY)
{
    Wand w(0, 0, 3, 4);
    w.cal_richtung(0.01);
    w.c = 500;
    EXPECT_EQ(w.get_cx(), 0.0);
    EXPECT_EQ(w.get_cy(), 0.0);
    EXPECT_EQ(w.get_string_richtung(), QString("y-Richtung"));
    EXPECT_DOUBLE_EQ(w.get_length(1.0), 5.0);
    EXPECT_DOUBLE_EQ(w.get_lx(1.0), 3.0);
    EXPECT_DOUBLE_EQ(w.get_ly(100.0), 400.0);
    EXPECT_DOUBLE_EQ(w.get_xi(1.0), 1.5);
    EXPECT_DOUBLE_EQ(w.get_ym(1.0), 2.0);
}

// l keeps the sign of the drawing direction: from x 10 to 4 it is -6. After the start moves to 8,
// cal_xe_ye puts the end at 8 - 6 = 2.
TEST(Wand, SignedLengthAndEndPointFollowTheDrawingDirection)
{
    Wand w(10, 2, 4, 2);
    w.cal_richtung(0.01);
    w.cal_l();
    EXPECT_DOUBLE_EQ(w.l, -6.0);
    w.set_xa(8);
    w.cal_xe_ye();
    EXPECT_DOUBLE_EQ(w.xe, 2.0); // left of the start point
    EXPECT_DOUBLE_EQ(w.ye, 2.0);

    Wand y(1, 5, 1, 2);
    y.cal_richtung(0.01);
    y.cal_l();
    EXPECT_DOUBLE_EQ(y.l, -3.0);
}

TEST(Wand, DefaultConstructedWallIsZero)
{
    Wand w;
    EXPECT_EQ(w.xa, 0.0);
    EXPECT_EQ(w.ye, 0.0);
    EXPECT_EQ(w.num, 0);
    EXPECT_EQ(w.richtung, 0);
    EXPECT_EQ(w.c, 0.0);
    EXPECT_TRUE(w.kraefte.isEmpty());
    EXPECT_TRUE(w.name.isEmpty());
    EXPECT_EQ(w.is_in_rect(100, 100, 200, 200, 0.2), 1);
}

// get_name with a separator replaces each blank by that character, so the name is one token on a
// blank-separated line. set_name with the same separator reverses this.
TEST(Wand, NameWithBlanksTravelsAsOneField)
{
    Wand w;
    w.set_name(QString("Wand Achse A 2"));
    const QString feld = w.get_name(0xFE);
    EXPECT_FALSE(feld.contains(' '));
    EXPECT_EQ(feld, QString("Wand") + QChar(0xFE) + "Achse" + QChar(0xFE) + "A" + QChar(0xFE) + "2");
    EXPECT_EQ(w.get_name(), QString("Wand Achse A 2")); // the stored name keeps its blanks
    Wand v;
    v.set_name(feld, 0xFE);
    EXPECT_EQ(v.get_name(), QString("Wand Achse A 2"));
}

TEST(Wand, DirectionTexts)
{
    Wand w;
    // Parsing ignores case, and any unknown text gives WAND_Y.
    w.set_string_richtung("X-RICHTUNG");
    EXPECT_EQ(w.richtung, WAND_X);
    w.set_string_richtung("schräg");
    EXPECT_EQ(w.richtung, WAND_Y);
    EXPECT_EQ(w.get_string_richtung(), QString("y-Richtung"));
}

// Each call appends one force record. The copy gets a second record and an overwritten first one,
// while a keeps its single record of 10.
TEST(Wand, CopyHoldsItsOwnForces)
{
    Wand a(0, 0, 4, 0);
    a.anteil_x = 1;
    a.cal_Wandkraefte_wandlaengen(10, 0, 0);
    Wand b = a;
    b.kraefte[0].F_vxd = 99;
    b.cal_Wandkraefte_wandlaengen(1, 0, 0);
    EXPECT_EQ(a.kraefte.size(), 1);
    EXPECT_DOUBLE_EQ(a.kraefte[0].F_vxd, 10.0);
}

TEST(Wand, ForcesOfOneLoadCaseByDirection)
{
    Wand w;
    w.anteil_x = 0.5;
    w.anteil_tx = 0.1;
    w.anteil_y = 0.25;
    w.anteil_ty = -0.2;
    // F = 20 kN, M = 10 kNm: x load F ax = 10, M atx = 1, M aty = -2
    w.cal_Wandkraefte_wandlaengen(20, 10, 0);
    // y load: F ay = 5, M aty = -2, M atx = 1
    w.cal_Wandkraefte_wandlaengen(20, 10, 1);
    // Direction 2 is neither x nor y: the record is still appended, but its shear forces stay
    // zero.
    w.cal_Wandkraefte_wandlaengen(20, 10, 2);
    ASSERT_EQ(w.kraefte.size(), 3);
    const WANDKRAEFTE &x = w.kraefte[0], &y = w.kraefte[1], &z = w.kraefte[2];
    EXPECT_DOUBLE_EQ(x.F_x_wx, 10);
    EXPECT_DOUBLE_EQ(x.F_x_dMx, 1);
    // The total is the sum of its parts, 10 + 1 = 11, while the y shear of an x load is only its
    // moment part, -2.
    EXPECT_DOUBLE_EQ(x.F_vxd, 11);
    EXPECT_DOUBLE_EQ(x.F_x_dMy, 0);
    EXPECT_DOUBLE_EQ(x.F_y_wy, 0);
    EXPECT_DOUBLE_EQ(x.F_y_dMy, 0);
    EXPECT_DOUBLE_EQ(x.F_vyd, -2);
    EXPECT_DOUBLE_EQ(x.F_y_dMx, -2);
    EXPECT_DOUBLE_EQ(y.F_x_wx, 0);
    EXPECT_DOUBLE_EQ(y.F_x_dMx, 0);
    EXPECT_DOUBLE_EQ(y.F_vxd, 1);
    EXPECT_DOUBLE_EQ(y.F_x_dMy, 1);
    EXPECT_DOUBLE_EQ(y.F_y_wy, 5);
    EXPECT_DOUBLE_EQ(y.F_y_dMy, -2);
    // For the y load the totals are 5 - 2 = 3 in y and the moment part 1 in x.
    EXPECT_DOUBLE_EQ(y.F_vyd, 3);
    EXPECT_DOUBLE_EQ(y.F_y_dMx, 0);
    EXPECT_EQ(z.F_vxd, 0.0);
    EXPECT_EQ(z.F_vyd, 0.0);
}

TEST(Wand, ScaledAndTruncatedCoordinates)
{
    Wand w(1.25, -2.75, 3.5, 4.0);
    // The first argument is an offset added before scaling: (1.25 + 1) × 10 = 22.5.
    EXPECT_DOUBLE_EQ(w.get_xa(1.0, 10.0), 22.5);
    // The integer getters truncate toward zero: -27.5 becomes -27, and -2.75 becomes -2.
    EXPECT_EQ(w.iget_ya(0.0, 10.0), -27);
    EXPECT_EQ(w.iget_ya(), -2);
    // The midpoint (2.375, 0.625) times 100 is (237.5, 62.5), truncated to (237, 62).
    EXPECT_EQ(w.get_mpoint(100.0), QPoint(237, 62));
    w.add_xa(-1.25);
    w.add_ye(1.0);
    EXPECT_DOUBLE_EQ(w.xa, 0.0);
    EXPECT_DOUBLE_EQ(w.ye, 5.0);
}
