// Nails and staples in gypsum fibre boards: the simplified rule with the board's
// factor 0.7 and its reductions for boards thinner than 7 d, against hand
// calculations.
#include <gtest/gtest.h>

#include "checks/fermacell.h"
#include "checks/verbindungsmittel.h"
#include "tests/materials/regelwerk.h"

using namespace testregel;

TEST(Fermacell, Staple)
{
    Regelwerk r(EC_DEUTSCHLAND);
    // Staple d 1.53, f_u 800, l 50 through a 12.5 mm board into C24 t2 30: through
    // (k_t 1), 7 d = 10.71 <= 12.5. M_y = 0.3 x 800 x 1.53^2.6 = 725.118,
    // f_h,1 = 7 x 1.53^-0.7 x 12.5^0.9 = 50.470;
    // R_k = 0.7 x 2 x sqrt(2 x 725.118 x 50.470 x 1.53) = 468.50 N.
    Erg_Verbindungsmittel e{};
    EXPECT_NEAR(cal_Rk_Klammer_Fermacell(1.53, 50, 800, 0, 12.5, 30, 1150, 350, 9, 0, 0, 5, &e), 468.50, 0.01);
    EXPECT_DOUBLE_EQ(e.k_t, 1.0);
    EXPECT_NEAR(e.fh1k, 50.470, 1e-3);
    // A 10 mm board is thinner than 7 d: k_t = 10 / 10.71.
    cal_Rk_Klammer_Fermacell(1.53, 50, 800, 0, 10, 30, 1150, 350, 9, 0, 0, 5, &e);
    EXPECT_NEAR(e.k_t, 10 / 10.71, 1e-12);
}

TEST(Fermacell, Nail)
{
    Regelwerk r(DIN);
    // Nail d 2.8, f_u 600, l 60 through a 10 mm board into C24 t2 60 (point 50 deep).
    // K = 7 d = 19.6: k1 = 10 / 19.6 = 0.51020; f_h,1 = 7 x 2.8^-0.7 x 10^0.9 = 27.045,
    // f_h,2 = 0.082 x 350 x 2.8^-0.3 = 21.073; t2,req = 1.15 (2 / sqrt(1 + beta) + 2)
    // sqrt(M_y / (f_h,2 d)) = 26.80 <= 50. k_t = 0.51020, then x 10 / 19.6 (thinner than
    // 7 d) x 2.5 / 2.8 (board <= 12.5 with d > 2.5) = 0.23242.
    // M_y = 0.3 x 600 x 2.8^2.6; R_k = 0.7 x 0.23242 x sqrt(2 M_y x 27.045 x 2.8) = 102.43 N.
    Erg_Verbindungsmittel e{};
    EXPECT_NEAR(cal_Rk_Nagel_Fermacell(2.8, 60, 600, 0, 0, 10, 60, 1150, 350, 9, 0, 0, 5, &e), 102.43, 0.01);
    EXPECT_NEAR(e.k_t, (10 / 19.6) * (10 / 19.6) * (2.5 / 2.8), 1e-12);
    // d 2.5 in a 12.5 mm board: only the 7 d reductions, (12.5 / 17.5)^2 = 0.51020;
    // R_k = 0.7 x 0.51020 x sqrt(2 x 1949.47 x 7 x 2.5^-0.7 x 12.5^0.9 x 2.5) = 210.94 N.
    EXPECT_NEAR(cal_Rk_Nagel_Fermacell(2.5, 60, 600, 0, 0, 12.5, 60, 1150, 350, 9, 0, 0, 5, &e), 210.94, 0.01);
    EXPECT_NEAR(e.k_t, (12.5 / 17.5) * (12.5 / 17.5), 1e-12);
    // No record: nothing written, the same capacity.
    EXPECT_NEAR(cal_Rk_Nagel_Fermacell(2.5, 60, 600, 0, 0, 12.5, 60, 1150, 350, 9, 0, 0, 5, nullptr), 210.94, 0.01);
}
