// Small fastener and member formulas, against hand calculations.
#include "materials/vmformeln.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

TEST(VmFormeln, HoleDiameters)
{
    // Up to 15.98 the hole is d + 1 (12 gives 13). From 15.99 up to 24 it is d + 2, and above 24
    // it is d + 3 (24.001 gives 27.001).
    EXPECT_DOUBLE_EQ(cal_d_loch_nicht_vorgebohrt(12.0), 13.0);
    EXPECT_DOUBLE_EQ(cal_d_loch_nicht_vorgebohrt(15.98), 16.98);
    EXPECT_DOUBLE_EQ(cal_d_loch_nicht_vorgebohrt(15.99), 17.99);
    EXPECT_DOUBLE_EQ(cal_d_loch_nicht_vorgebohrt(24.0), 26.0);
    EXPECT_DOUBLE_EQ(cal_d_loch_nicht_vorgebohrt(24.001), 27.001);
}

TEST(VmFormeln, BothSidesAndOverlap)
{
    // The rule holds when the fourth value minus (the second minus the third) reaches 4 d: 14 -
    // (10 - 4) = 8 = 4 x 2 passes, while 13.9 gives 7.9 and fails.
    EXPECT_EQ(verbindungsmittel_2seitig_ist_zulaessig(2, 10, 4, 14), 1); // 8 <= 8
    EXPECT_EQ(verbindungsmittel_2seitig_ist_zulaessig(2, 10, 4, 13.9), 0);
    // The first value minus the third must reach 4 d: 20 - 4 = 16 = 4 x 4 passes, while 19.9 gives
    // 15.9 and fails.
    EXPECT_EQ(verbindungsmittel_uebergreifung(20, 4, 4), 1);
    EXPECT_EQ(verbindungsmittel_uebergreifung(19.9, 4, 4), 0);
    // Exactly at the limit with decimal values: 12.6 - 4.2 = 4 x 2.1 and
    // 24.4 - (20.1 - 8.1) = 4 x 3.1, whatever the binary rounding does.
    EXPECT_EQ(verbindungsmittel_uebergreifung(12.6, 2.1, 4.2), 1);
    EXPECT_EQ(verbindungsmittel_uebergreifung(12.59, 2.1, 4.2), 0);
    EXPECT_EQ(verbindungsmittel_2seitig_ist_zulaessig(3.1, 20.1, 8.1, 24.4), 1);
    EXPECT_EQ(verbindungsmittel_2seitig_ist_zulaessig(3.1, 20.1, 8.1, 24.39), 0);
}

TEST(VmFormeln, AngleFactor)
{
    // A zero second value or a near-zero third value yields the floor 1e-7 instead of a division
    // by zero.
    EXPECT_DOUBLE_EQ(cal_k_alfa_NA59(2, 0, 5, 0.5), 1e-7);
    EXPECT_DOUBLE_EQ(cal_k_alfa_NA59(2, 5, 1e-9, 0.5), 1e-7);
    // At alpha = 0 the factor is exactly 1.
    EXPECT_DOUBLE_EQ(cal_k_alfa_NA59(2, 4, 5, 0.0), 1.0);
    // alpha = 90°: 1 / (a / b) = 0.5 for a = 2, b = 1.
    EXPECT_NEAR(cal_k_alfa_NA59(2, 1, 5, M_PI / 2), 0.5, 1e-12);
    // alpha = 45°: 1 / (0.5 (2/1) + 0.5 (2/4) + 0.5) = 1 / 1.75.
    EXPECT_NEAR(cal_k_alfa_NA59(2, 1, 4, M_PI / 4), 1.0 / 1.75, 1e-12);
}

TEST(VmFormeln, CharringStartBehindCladding)
{
    // 10 + 25 / 1.3 = 29.23 is above 2 x 10, so the bound of 20 applies.
    EXPECT_DOUBLE_EQ(cal_ta_brand(1, 10, 20, 25, 0.65, 1, 2), 20);              // the bound 2 t_f
    EXPECT_NEAR(cal_ta_brand(1, 30, 20, 25, 0.65, 1, 2), 30 + 25 / 1.3, 1e-9); // 49.23 < 60
    // Mode 0 gives 44.23, which is 5 below the mode 1 value of 49.23.
    EXPECT_NEAR(cal_ta_brand(0, 30, 20, 25, 0.65, 1, 2), 44.23, 0.005);
    // Without a charring rate the result stays finite.
    EXPECT_DOUBLE_EQ(cal_ta_brand(0, 30, 20, 25, 0.0, 1, 2), 30);
    // With a last argument of 0, the same inputs that gave 49.23 give the bound 2 x 30 = 60.
    EXPECT_DOUBLE_EQ(cal_ta_brand(1, 30, 20, 25, 0.65, 1, 0), 60);
}

TEST(VmFormeln, ShapeFactor)
{
    // A first argument of 1 gives 1.2. With 0, sides of 100 and 200 give 1.3 in either order, and
    // 100 with 1000 gives 2.0.
    EXPECT_DOUBLE_EQ(cal_k_shape_6_1_8(1, 100, 200), 1.2);
    EXPECT_DOUBLE_EQ(cal_k_shape_6_1_8(0, 100, 200), 1.3);
    EXPECT_DOUBLE_EQ(cal_k_shape_6_1_8(0, 200, 100), 1.3);
    EXPECT_DOUBLE_EQ(cal_k_shape_6_1_8(0, 100, 1000), 2.0);
    // Zero sides give 2.0 rather than failing.
    EXPECT_DOUBLE_EQ(cal_k_shape_6_1_8(0, 0, 100), 2.0);
    EXPECT_DOUBLE_EQ(cal_k_shape_6_1_8(0, 0, 0), 2.0);
}

TEST(VmFormeln, StartingValuesOfApprovedScrews)
{
    ETA_SCHRAUBE eta;
    // Filled with 0x55 so any field the call leaves unset keeps that pattern.
    memset(&eta, 0x55, sizeof eta);
    const int unberuehrt = eta.attribut3;
    ASSERT_EQ(init_ETA_SCHRAUBE(43, &eta), 1);
    // The name is padded with spaces to 26 characters.
    EXPECT_STREQ(eta.name, "Assy                      ");
    EXPECT_EQ(strlen(eta.name), 26u);
    EXPECT_EQ(eta.attribut1, 1);
    EXPECT_EQ(eta.kopfform, 6);
    EXPECT_EQ(eta.gewinde, 2);
    EXPECT_EQ(eta.spitze, 0);
    EXPECT_EQ(eta.stahlart, 0);
    EXPECT_EQ(eta.mit_unterleg, 0);
    EXPECT_EQ(eta.attribut2, 1);
    EXPECT_EQ(eta.attribut3, unberuehrt);
    EXPECT_EQ(eta.attribut4, 1);
    const double werte[] = {eta.d, eta.dk, eta.d1, eta.l, eta.l_gew2, eta.l_ef, eta.d_unterleg, eta.epsilon};
    const double erwartet[] = {8.0, 10.0, 5.0, 100.0, 20.0, 20.0, 28.0, 90.0};
    for (int k = 0; k < 8; ++k)
        EXPECT_DOUBLE_EQ(werte[k], erwartet[k]) << k;

    // Initialising a record that already holds type 43 values overwrites the name, the head form
    // and attribut2 with the type 44 values.
    ASSERT_EQ(init_ETA_SCHRAUBE(44, &eta), 1);
    EXPECT_STREQ(eta.name, "Spax                      ");
    EXPECT_EQ(eta.kopfform, 1);
    EXPECT_EQ(eta.attribut2, 3);

    ETA_SCHRAUBE andere;
    memset(&andere, 0x55, sizeof andere);
    ETA_SCHRAUBE vorher = andere;
    // Type 13 is refused with 0, yet attribut4 is still set to 1; the memcmp after restoring it
    // shows no other byte changed.
    EXPECT_EQ(init_ETA_SCHRAUBE(13, &andere), 0);
    EXPECT_EQ(andere.attribut4, 1);
    andere.attribut4 = vorher.attribut4;
    EXPECT_EQ(memcmp(&andere, &vorher, sizeof andere), 0); // nothing else changed
    // A null record gives 0.
    EXPECT_EQ(init_ETA_SCHRAUBE(43, nullptr), 0);
}
